#include "finance/Rechnungswesen.h"

#include "finance/U_AfaCharts.h"
#include "finance/U_BetriebCharts.h"
#include "finance/U_ReWe.h"
#include "finance/U_bilanzCharts.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "ui/Dialogs.h"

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
    RegisterAnalysisCharts(
        ReWe.Bilanz, [] { return ReWe.ReWeCurrency; }, Module::Rechnungswesen);

    // The key-figure charts: the bars in RadioGroupReWe, the ROI sensitivity
    // by number, its period stepped by "<" and ">".
    auto betriebChart = [](void (*draw)(const BetriebChartContext&)) {
        return [draw](TBlatt& sheet) { draw({sheet, ReWe.Betrieb, [] { NoChartPossible(); }}); };
    };
    using Group = ChartRegistry::ChartGroup;
    ChartRegistry::RegisterGroupChart(Group::ReWe, 0, betriebChart(DrawProductivityChart),
                                      Module::Rechnungswesen);
    ChartRegistry::RegisterGroupChart(Group::ReWe, 1, betriebChart(DrawReturnsChart),
                                      Module::Rechnungswesen);
    ChartRegistry::RegisterChart(701, betriebChart(DrawRoiSensitivityChart));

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
    topic.steps.current = &ReWe.Betrieb.SensitivityPeriod;
    topic.steps.count = &ReWe.Betrieb.BetriebPeriodCount;
    topic.steps.redraw = betriebChart(DrawRoiSensitivityChart);
    ChartRegistry::RegisterTopic(Module::Rechnungswesen, topic);
}
