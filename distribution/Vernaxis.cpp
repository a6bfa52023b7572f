/*
 * Wires the global cross-impact state Netz and the form FormNetz into the menu and the chart
 * registry. The registered charts draw from Netz through the chart functions, and the element
 * chart uses the element picked in the chart window's list. Every access to FormNetz or
 * FormDiagramm checks the pointer first.
 */
#include "distribution/Vernaxis.h"

#include "distribution/U_netzCharts.h"
#include "distribution/netzsort.h"
#include "distribution/vernaxis.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

namespace {

// Passed to the relative charts as beforeDraw, so the form's matrix table is rebuilt after their
// rankings.
void vernaxisRebuildMatrixTable()
{
    if (FormNetz)
        FormNetz->ShowMatrixTable();
}

void vernaxisNoChart()
{
    NoChartPossible();
}

// Leaves s.ranking in product order before the bars are drawn.
void vernaxisIntensityBars(TBlatt& sheet)
{
    RankByQuotient(Netz);
    RankByProduct(Netz);
    DrawIntensityBars(sheet, Netz);
}

// The element chosen in the window's list; none chosen draws element 1.
int vernaxisChosenElement()
{
    // ItemIndex 0 gives element 1, and having no selection or no window also gives 1.
    const int item = FormDiagramm ? FormDiagramm->ComboBoxGrafik->ItemIndex() : -1;
    return item < 0 ? 1 : item + 1;
}

}  // namespace

void RegisterVernaxis()
{
    RegisterMenuTopic<TFormNetz>(QStringLiteral("Vernaxis"), FormNetz);

    using G = ChartRegistry::ChartGroup;
    ChartRegistry::RegisterGroupChart(
        G::Grafik, 0, [](TBlatt& sheet) { DrawElementImpacts(sheet, Netz, vernaxisChosenElement()); },
        Module::Vernaxis);
    ChartRegistry::RegisterGroupChart(G::Grafik, 1, vernaxisIntensityBars, Module::Vernaxis);
    ChartRegistry::RegisterGroupChart(
        G::Grafik, 2,
        [](TBlatt& sheet) { DrawRelativeIntensities(sheet, Netz, vernaxisRebuildMatrixTable, vernaxisNoChart); },
        Module::Vernaxis);
    ChartRegistry::RegisterChart(900, vernaxisIntensityBars);

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Vernaxis");
    topic.showForm = [] {
        if (FormNetz)
            FormNetz->Show();
    };
    topic.closeForm = [] {
        if (FormNetz)
            FormNetz->Close();
    };
    topic.quitConfirmed = &Netz.NetzQuitConfirmed;
    // The form reset its working data when shown again: the tables are
    // rebuilt from the committed copy.
    topic.chartHidden = [] {
        if (!FormNetz)
            return;
        // Runs in this order: back to input, then output, a fresh ComputeIntensities, and finally
        // the table.
        FormNetz->BitBtnZurEingabeClick();
        FormNetz->BitBtnAusgabeClick();
        ComputeIntensities(Netz);
        FormNetz->BitBtnTabelleClick();
    };
    topic.help = {QStringLiteral("qwix14.hlp"), 1400};
    topic.choices.listItem = 0;
    topic.choices.listItems = [] { return FormNetz ? FormNetz->ComboBoxZG->Items() : QStringList(); };
    topic.choices.listText = [] { return FormNetz ? FormNetz->ComboBoxZG->Text() : QString(); };
    topic.choices.detailItem = 2;
    topic.choices.detail = [](TBlatt& sheet) {
        // DetailIndex is incremented before drawing and reset once it reaches the count. Repeated
        // presses therefore draw 1, 2, ..., count, then 1 again.
        ++Netz.DetailIndex;
        DrawRelativeIntensitiesDetail(sheet, Netz, vernaxisRebuildMatrixTable, vernaxisNoChart);
        if (Netz.DetailIndex >= Netz.working.count)
            Netz.DetailIndex = 0;
    };
    ChartRegistry::RegisterTopic(Module::Vernaxis, topic);
}
