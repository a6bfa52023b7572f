#include "finance/Rechnungswesen.h"

#include "costs/ReWeQuit.h"
#include "finance/U_AfaCharts.h"
#include "finance/U_ReWe.h"
#include "finance/U_bilanzCharts.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "ui/Dialogs.h"

#include <vector>

void RegisterRechnungswesen()
{
    RegisterMenuTopic<TFormReWe>(QStringLiteral("Rechnungswesen"), FormReWe);

    // The depreciation charts follow the method chosen on the form; the
    // comparison draws the tax chart while the grid holds the tax table.
    ChartRegistry::RegisterChartSelector(702, [] {
        if (!FormReWe)
            return -1;
        return AfaChartRoutine(FormReWe->RadioGroupAfaArt->ItemIndex(),
                               FormReWe->StringGrid->ColCount());
    });
    for (int routine = AfaChartLinear; routine <= AfaChartEffect; ++routine)
        ChartRegistry::RegisterChartVariant(702, routine, [routine](TBlatt& sheet) {
            DrawAfaChart(routine, {sheet, ReWe.Afa, ReWe.ReWeCurrency, [] { NoChartPossible(); }});
        });

    // The balance-analysis charts of this topic's analysis.
    using Draw = void (*)(const BilanzChartContext&);
    auto analysisChart = [](std::initializer_list<Draw> routines) {
        return [routines = std::vector<Draw>(routines)](TBlatt& sheet) {
            const BilanzChartContext c{sheet, ReWe.Bilanz, ReWe.ReWeCurrency,
                                       [] { NoChartPossible(); },
                                       [](const QString& text) { ui::ShowMessage(text); }};
            for (Draw draw : routines)
                draw(c);
        };
    };
    using G = ChartRegistry::ChartGroup;
    const std::initializer_list<Draw> guvItems[6] = {
        {DrawCurrentAssetsChart}, {DrawExpenseStructureChart},
        {DrawEquityReturnChart, DrawLeverageChart}, {DrawSalesProfitChart},
        {DrawRoiChart}, {DrawIsoRoiCurve}};
    for (int item = 0; item < 6; ++item)
        ChartRegistry::RegisterGroupChart(G::Guv, item, analysisChart(guvItems[item]),
                                          Module::Rechnungswesen);
    ChartRegistry::RegisterGroupChart(G::Bilanz, 0, analysisChart({DrawCurrentAssetsChart}),
                                      Module::Rechnungswesen);
    ChartRegistry::RegisterGroupChart(G::Bilanz, 1,
                                      analysisChart({DrawEquityReturnChart, DrawLeverageChart}),
                                      Module::Rechnungswesen);

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Rechnungswesen");
    topic.showForm = [] {
        if (FormReWe)
            FormReWe->Show();
    };
    topic.closeForm = [] {
        if (FormReWe)
            FormReWe->Close();
    };
    topic.quitConfirmed = &ReWeQuitConfirmed;
    topic.help = {QStringLiteral("qwix7.hlp"), 700};
    ChartRegistry::RegisterTopic(Module::Rechnungswesen, topic);
}
