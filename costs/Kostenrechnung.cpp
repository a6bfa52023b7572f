/*
 * Registers the cost-accounting topic with the menu and the chart window. It adds a menu entry for
 * TFormKosten, then five Kosten group chart items drawn from the break-even data, then two
 * numbered charts, each falling back to NoChartPossible. Last, it registers a topic record holding
 * the form callbacks, the quit flag, the help file and the group caption.
 */
#include "costs/Kostenrechnung.h"

#include "costs/U_AnalyseCharts.h"
#include "costs/U_Kosten1.h"
#include "shared/U_KostenVGCharts.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

void RegisterKostenrechnung()
{
    RegisterMenuTopic<TFormKosten>(QStringLiteral("Kostenrechnung"), FormKosten);

    // Each of items 0 to 4 captures its own index, so its lambda draws only that break-even item.
    for (int item = 0; item < 5; ++item)
        ChartRegistry::RegisterGroupChart(
            ChartRegistry::ChartGroup::Kosten, item,
            [item](TBlatt& sheet) {
                DrawBreakEvenChartItem(item, {sheet, Kosten.KostenBreakEven, Kosten.KostenCurrencyParen,
                                              [] { NoChartPossible(); }});
            },
            Module::Kostenrechnung);

    ChartRegistry::RegisterChart(501, [](TBlatt& sheet) {
        DrawMakeOrBuyChart(sheet, Kosten.KostenEigenFremd, [] { NoChartPossible(); });
    });
    ChartRegistry::RegisterChart(504, [](TBlatt& sheet) {
        DrawPlantComparisonChart(sheet, Kosten.KostenVergleich, [] { NoChartPossible(); });
    });

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Kostenrechnung");
    topic.showForm = [] {
        // FormKosten may not exist yet, in which case showing or closing does nothing.
        if (FormKosten)
            FormKosten->Show();
    };
    topic.closeForm = [] {
        if (FormKosten)
            FormKosten->Close();
    };
    // The topic reads the shared flag defined in ReWeQuit.cpp through this pointer.
    topic.quitConfirmed = &ReWeQuitConfirmed;
    topic.help = {QStringLiteral("qwix5.hlp"), 500};
    topic.groupCaption = [](ChartRegistry::ChartGroup group) {
        return group == ChartRegistry::ChartGroup::Kosten ? QStringLiteral("Kostenrechnung") : QString();
    };
    ChartRegistry::RegisterTopic(Module::Kostenrechnung, topic);
}
