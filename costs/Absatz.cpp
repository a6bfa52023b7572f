#include "costs/Absatz.h"

#include "costs/absatzmittler.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

void RegisterAbsatz()
{
    RegisterMenuTopic<TFormAbsatz>(QStringLiteral("Absatz"), FormAbsatz);

    ChartRegistry::RegisterChart(101, [](TBlatt& sheet) {
        DrawSalesAgentCostChart(sheet, Absatz.Agent, Absatz.AbsatzCurrencySuffix,
                                [] { NoChartPossible(); });
    });
    for (int item = 0; item < 5; ++item)
        ChartRegistry::RegisterGroupChart(
            ChartRegistry::ChartGroup::Kosten, item,
            [item](TBlatt& sheet) {
                DrawBreakEvenChartItem(item, {sheet, Absatz.BreakEven, Absatz.AbsatzCurrencyParen,
                                              [] { NoChartPossible(); },
                                              SalesBreakEvenChartVariant()});
            },
            Module::Absatz);

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Absatz");
    topic.showForm = [] {
        if (FormAbsatz)
            FormAbsatz->Show();
    };
    topic.closeForm = [] {
        if (FormAbsatz)
            FormAbsatz->Close();
    };
    topic.quitConfirmed = &AbsatzQuitConfirmed;
    topic.help = {QStringLiteral("qwix1.hlp"), 100};
    topic.groupCaption = [](ChartRegistry::ChartGroup group) {
        return group == ChartRegistry::ChartGroup::Kosten ? QStringLiteral("Absatz") : QString();
    };
    ChartRegistry::RegisterTopic(Module::Absatz, topic);
}
