#include "costs/Kostenrechnung.h"

#include "costs/ReWeQuit.h"
#include "costs/U_AnalyseCharts.h"
#include "costs/U_Kosten1.h"
#include "shell/ChartRegistry.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

namespace {

constexpr quint16 kModuleNo = 5;

void DrawKostenChart(int item)
{
    if (!FormDiagramm)
        return;
    DrawBreakEvenChartItem(item, {*FormDiagramm->Blatt, KostenBreakEven, KostenCurrencyParen,
                                  [] { NoChartPossible(); }});
}

} // namespace

void RegisterKostenrechnung()
{
    RegisterMenuTopic<TFormKosten>(QStringLiteral("Kostenrechnung"), FormKosten);

    for (int item = 0; item < 5; ++item)
        ChartRegistry::RegisterGroupChart(ChartRegistry::ChartGroup::Kosten, item,
                                          [item] { DrawKostenChart(item); }, kModuleNo);

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Kostenrechnung");
    topic.showForm = [] {
        if (FormKosten)
            FormKosten->Show();
    };
    topic.closeForm = [] {
        if (FormKosten)
            FormKosten->Close();
    };
    topic.quitConfirmed = &ReWeQuitConfirmed;
    ChartRegistry::RegisterTopic(kModuleNo, topic);
}
