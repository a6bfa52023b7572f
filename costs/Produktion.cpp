/*
 * Registers the production topic with the menu and the chart window. It uses the same five Kosten
 * group chart items as the cost topic, but under Module::Produktion, fed by KAnaBreakEven and the
 * production chart variant. It then registers lot-size and network-plan charts, and a topic
 * record.
 */
#include "costs/Produktion.h"

#include "costs/U_KAna.h"
#include "costs/U_Netzplan.h"
#include "costs/U_Produkt.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

void RegisterProduktion()
{
    RegisterMenuTopic<TFormProduktion>(QStringLiteral("Produktion"), FormProduktion);

    for (int item = 0; item < 5; ++item)
        ChartRegistry::RegisterGroupChart(
            ChartRegistry::ChartGroup::Kosten, item,
            [item](TBlatt& sheet) {
                // The fifth argument picks this topic's break-even variant, which sets it apart
                // from the cost topic's otherwise identical items.
                DrawBreakEvenChartItem(
                    item, {sheet, KAnaBreakEven, Produktion.ProduktionCurrencyParen,
                           [] { NoChartPossible(); }, ProduktionBreakEvenChartVariant()});
            },
            Module::Produktion);

    ChartRegistry::RegisterChart(601, [](TBlatt& sheet) {
        DrawLotSizeChart(sheet, Produktion.Los, Produktion.ProduktionCurrencySign,
                         [] { NoChartPossible(); });
    });

    // The network-plan chart is given no NoChartPossible fallback.
    ChartRegistry::RegisterChart(602,
                                 [](TBlatt& sheet) { DrawNetworkPlanChart(sheet, NetworkPlan); });

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Produktion");
    topic.showForm = [] {
        if (FormProduktion)
            FormProduktion->Show();
    };
    topic.closeForm = [] {
        if (FormProduktion)
            FormProduktion->Close();
    };
    // This topic uses ChartQuitConfirmed, not the ReWeQuit flag.
    topic.quitConfirmed = &ChartQuitConfirmed;
    topic.help = {QStringLiteral("qwix6.hlp"), 600};
    topic.groupCaption = [](ChartRegistry::ChartGroup group) {
        return group == ChartRegistry::ChartGroup::Kosten ? QStringLiteral("Produktion")
                                                          : QString();
    };
    ChartRegistry::RegisterTopic(Module::Produktion, topic);
}
