/*
 * Registers the procurement topic at program start: its menu entry, the charts 201 to 204, and one
 * chart topic that covers every module from BeschaffungLager to BeschaffungLast. Chart 204 has no
 * single drawing. Its selector returns the current order-quantity model, and one variant for each
 * model from 1 to 12 draws that model's charts from the shared order-quantity state and currency
 * sign.
 */
#include "procurement/Beschaffung.h"

#include "procurement/Besch.h"
#include "procurement/U_BestellCharts.h"
#include "procurement/U_LagerCharts.h"
#include "procurement/U_OptBestCharts.h"
#include "procurement/U_beschaffungCharts.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

namespace {
// The order-quantity charts, one variant per model.
constexpr quint16 kOptBestChartNo = 204;
}  // namespace

void RegisterBeschaffung()
{
    RegisterMenuTopic<TFormBeschaffung>(QStringLiteral("Beschaffung"), FormBeschaffung);

    // The ABC curve, the stock chart of the order point, the warehouse costs.
    ChartRegistry::RegisterChart(201, [](TBlatt& sheet) { DrawAbcCurve(sheet, Besch.Abc.Abc.GroupShares); });
    ChartRegistry::RegisterChart(202, [](TBlatt& sheet) { DrawStockLevelChart(sheet, Besch.Bestell); });
    ChartRegistry::RegisterChart(203, [](TBlatt& sheet) {
        DrawStorageCostChart(sheet, Besch.Lager, Besch.BeschCurrencySign);
    });
    ChartRegistry::RegisterChartSelector(kOptBestChartNo, [] { return int(Besch.OptBest.OptModel); });
    // Each lambda captures its own model number, so variant k always draws model k, whichever
    // variant the selector picks later.
    for (int model = 1; model <= 12; ++model)
        ChartRegistry::RegisterChartVariant(kOptBestChartNo, model, [model](TBlatt& sheet) {
            DrawOptBestCharts(model, {sheet, Besch.OptBest, Besch.BeschCurrencySign,
                                      [] { NoChartPossible(); }});
        });

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Beschaffung");
    // The form pointer is read when the lambda runs, not when it is registered; while there is no
    // form, showing and closing do nothing.
    topic.showForm = [] {
        if (FormBeschaffung)
            FormBeschaffung->Show();
    };
    topic.closeForm = [] {
        if (FormBeschaffung)
            FormBeschaffung->Close();
    };
    topic.quitConfirmed = &BeschQuitConfirmed;
    topic.help = {QStringLiteral("qwix.hlp"), 1000};
    ChartRegistry::RegisterTopicRange(Module::BeschaffungLager, Module::BeschaffungLast, topic);
}
