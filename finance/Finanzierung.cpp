/*
 * Registers the finance topic with the menu and the chart window at program start. Charts are
 * registered as drawing callbacks that read the global Finanz state when the chart window draws,
 * so they show whatever the form last computed. Selectors pick among variants (the annuity group,
 * leasing 303) at that moment too. The topic entry ties the window back to FormFinanz for show,
 * close, quit and help.
 */
#include "finance/Finanzierung.h"

#include "finance/U_abschr.h"
#include "finance/U_bilanzCharts.h"
#include "finance/U_finanz.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "ui/Dialogs.h"

namespace {

// The annuity group draws the annuity loan while its results are on the
// form, else the loan-type schedule.
bool finanzAnnuityResultVisible()
{
    // Without FormFinanz this counts as no results shown, so the selector chooses the loan-type
    // schedule.
    return FormFinanz && FormFinanz->PanelAus->Visible();
}

void registerLoanCharts()
{
    using Draw = void (*)(TBlatt&, const LoanTypesState&, const QString&, const QString&,
                          const LoanChartRefusal&);
    const Draw charts[3] = {DrawLoanInterestRepaymentChart, DrawLoanBalanceChart,
                            DrawLoanLiquidityChart};
    // Selector 0 draws the annuity loan charts registered next; 1 draws the three loan-type charts
    // that the loop registers under variant 1.
    ChartRegistry::RegisterGroupSelector(ChartRegistry::ChartGroup::Annui,
                                         [] { return finanzAnnuityResultVisible() ? 0 : 1; });
    RegisterAnnuityLoanCharts(Module::Finanzierung, 0);
    for (int item = 0; item < 3; ++item) {
        ChartRegistry::RegisterGroupChart(
            ChartRegistry::ChartGroup::Annui, item,
            [draw = charts[item]](TBlatt& sheet) {
                // Read at draw time; with no chart window the caption is empty.
                const QString caption =
                    FormDiagramm ? FormDiagramm->RadioGroupAnnui->Caption() : QString();
                draw(sheet, Finanz.Darl, caption, Finanz.FinanzCurrencySuffix,
                     [](const QString& message) { ui::ShowMessage(message); });
            },
            Module::Finanzierung, 1);
    }
}

}  // namespace

void RegisterFinanzierung()
{
    RegisterMenuTopic<TFormFinanz>(QStringLiteral("Finanzierung"), FormFinanz);

    ChartRegistry::RegisterChart(301, [](TBlatt& sheet) {
        DrawMachineStockChart(sheet, Finanz.Abschr, [] { NoChartPossible(); });
    });

    registerLoanCharts();
    // The balance analysis: the accounting topic registers its own number.
    RegisterAnalysisCharts(
        Finanz.Bilanz, [] { return Finanz.FinanzCurrencySuffix; }, ChartRegistry::AnyModule);
    // Tax mode picks variant 1, the chart with taxes; otherwise variant 0 is drawn.
    ChartRegistry::RegisterChartSelector(303, [] { return Finanz.Leasing.LeasingTaxMode ? 1 : 0; });
    ChartRegistry::RegisterChartVariant(303, 0, [](TBlatt& sheet) {
        DrawLeasingCreditChart(sheet, Finanz.Leasing, Finanz.FinanzCurrencySuffix,
                               [] { NoChartPossible(); });
    });
    ChartRegistry::RegisterChartVariant(303, 1, [](TBlatt& sheet) {
        DrawLeasingCreditTaxChart(sheet, Finanz.Leasing, Finanz.FinanzCurrencySuffix,
                                  [] { NoChartPossible(); });
    });

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Finanzierung");
    topic.showForm = [] {
        if (FormFinanz)
            FormFinanz->Show();
    };
    topic.closeForm = [] {
        if (FormFinanz)
            FormFinanz->Close();
    };
    topic.quitConfirmed = &FinanzQuitConfirmed;
    topic.help = {QStringLiteral("qwix3.hlp"), 300};
    topic.groupCaption = [](ChartRegistry::ChartGroup group) {
        if (group != ChartRegistry::ChartGroup::Annui)
            return QString();
        if (finanzAnnuityResultVisible())
            return AnnuityLoanCaption();
        if (!FormFinanz)
            return QString();
        // An item index outside the list, such as -1 with none chosen, gives an empty caption.
        const TRadioGroup* types = FormFinanz->RadioGroupDarlehenArt;
        return types->Items().value(types->ItemIndex());
    };
    ChartRegistry::RegisterTopic(Module::Finanzierung, topic);
}
