/*
 * Registers the topic "Wirtschaftsmathematik" with the menu and the chart window at program start.
 * Charts 801 and 802 draw from the shared Annuity state. Chart 803 picks one of three interest
 * charts from the form's selected kind of interest, and those draw from the shared Interest state;
 * all of them use Mathe's currency suffix. The topic entry ties the window's show, close, quit and
 * help actions to FormMathe, and each lambda checks FormMathe for null before using it.
 */
#include "mathematics/Wirtschaftsmathematik.h"

#include "mathematics/renten.h"
#include "mathematics/rentenCharts.h"
#include "mathematics/wimathe.h"
#include "mathematics/zins.h"
#include "mathematics/zinsCharts.h"
#include "rtl/Format.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

namespace {

// The period number of the table's first row: the chart's x step.
int matheFirstPeriod()
{
    // Cell (0, 2) holds the period number of the first table row; without a form this stays 1.
    int period = 1;
    // The reset makes the fallback 1 whatever a failed parse left in period.
    if (FormMathe && !rtl::TryStrToInt(FormMathe->StringGrid->Cells(0, 2), period))
        period = 1;
    return period;
}

}  // namespace

void RegisterWirtschaftsmathematik()
{
    RegisterMenuTopic<TFormMathe>(QStringLiteral("Wirtschaftsmathematik"), FormMathe);

    ChartRegistry::RegisterChart(801, [](TBlatt& sheet) {
        DrawAnnuityChart(sheet, Annuity, Mathe.MatheCurrencySuffix, matheFirstPeriod(), [] { NoChartPossible(); });
    });

    ChartRegistry::RegisterChart(802, [](TBlatt& sheet) {
        DrawVariableAnnuityChart(sheet, Annuity, Mathe.MatheCurrencySuffix, [] { NoChartPossible(); });
    });

    // 803 by the form's kind of interest.
    ChartRegistry::RegisterChartSelector(803, [] {
        // The index 0, 1 or 2 selects one of the variants registered below; -1 stands for no form.
        return FormMathe ? FormMathe->RadioGroupVerzinsungsart->ItemIndex() : -1;
    });
    ChartRegistry::RegisterChartVariant(803, 0, [](TBlatt& sheet) {
        DrawSimpleInterestChart(sheet, Interest, Mathe.MatheCurrencySuffix, [] { NoChartPossible(); });
    });
    ChartRegistry::RegisterChartVariant(803, 1, [](TBlatt& sheet) {
        DrawCompoundInterestChart(sheet, Interest, Mathe.MatheCurrencySuffix);
    });
    ChartRegistry::RegisterChartVariant(803, 2, [](TBlatt& sheet) {
        DrawContinuousInterestChart(sheet, Interest, Mathe.MatheCurrencySuffix);
    });

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Wirtschaftsmathematik");
    topic.showForm = [] {
        if (FormMathe)
            FormMathe->Show();
    };
    topic.closeForm = [] {
        if (FormMathe)
            FormMathe->Close();
    };
    // The chart window asks this function before quitting the topic.
    topic.quitConfirmed = &MatheQuitConfirmed;
    topic.help = {QStringLiteral("qwix8.hlp"), 800};
    ChartRegistry::RegisterTopic(Module::Wirtschaftsmathematik, topic);
}
