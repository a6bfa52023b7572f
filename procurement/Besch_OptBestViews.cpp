// The result views of "Opt. Bestellmenge": the comparison and cost-detail
// toggles, another service level, the charts, the print and the sheets'
// panel. The captions of the two toggle buttons are the view state.
#include "procurement/Besch.h"

#include "procurement/OptSheetDrawing.h"
#include "procurement/U_OptBestComparison.h"
#include "procurement/U_OptBestSheets.h"
#include "procurement/U_OptBestViews.h"
#include "procurement/U_OptBest_CostTables.h"

#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"

#include <algorithm>

namespace {

constexpr quint16 kOptBestViewsChartNo = 204;

bool OptBestViewsIsShortageModel(int model)
{
    return (model >= 4 && model <= 6) || (model >= 10 && model <= 12);
}

// Layout and every cell of a table; cells the table leaves empty are cleared.
// The grid is shared with the other sub-programs: the two title rows and no
// fixed column are set each time, so a table another panel wrote with more
// title rows never greys a data row here.
void OptBestViewsFillGrid(TStringGrid& grid, const OptCostTable& t)
{
    grid.SetColCount(t.colCount);
    grid.SetRowCount(t.rowCount);
    grid.SetFixedRows(std::min(2, t.rowCount - 1));
    grid.SetFixedCols(0);
    grid.SetDefaultColWidth(t.defaultColWidth);
    for (const auto& [col, width] : t.colWidths)
        grid.SetColWidths(col, width);
    for (int r = 0; r < t.rowCount && r < t.cells.size(); ++r)
        for (int c = 0; c < t.colCount && c < t.cells.at(r).size(); ++c)
            grid.SetCells(c, r, t.cell(r, c));
}

void ShowOptResultsTooLarge()
{
    ui::ShowMessage(kOptResultsTooLarge);
}

}  // namespace

// The cost table of the model around its optimum.
void TFormBeschaffung::ShowOptCostTable()
{
    OptBestState& s = Besch.OptBest;
    if (s.OptModel < 1 || s.OptModel > 12)
        return;
    const OptCostTable t = CostTableOfModel(s);
    OptBestViewsFillGrid(*StringGrid, t);
    if (t.detailButton)
        BitBtnOptBestDetail->Show();
    if (!t.message.isEmpty())
        ui::ShowMessage(t.message);
}

void TFormBeschaffung::ShowTotalCostComparison()
{
    const OptComparison c = WriteTotalCostComparison(Besch.OptBest, PanelStringGridTitel->Caption(),
                                                     Besch.BeschCurrencySign);
    if (c.base.drawn) {
        // The input data stay in view beside the comparison.
        ui::SetAlign(BlattOptBest, alLeft);
        BlattOptBest->resize(OptSheetWidthFor(OptSheetWidth::TwoFifths, Width()),
                             BlattOptBest->height());
        BlattOptBest->show();
        DrawOptSheet(*BlattOptBest, c.base);
    } else {
        BlattOptBest->hide();
    }
    BlattOptBest1->show();
    DrawOptSheet(*BlattOptBest1, c.comparison);
    PrintList1 = c.printList1;
    if (c.writesList2)
        PrintList2 = c.printList2;
    if (!c.writesGrid)
        return;
    OptBestViewsFillGrid(*StringGrid, c.grid);
    if (!c.grid.message.isEmpty())
        ShowOptResultsTooLarge();
}

void TFormBeschaffung::BitBtnBMKostVerglClick()
{
    OptBestState& s = Besch.OptBest;
    const bool toComparison = BitBtnBMKostVergl->Caption() == kOptCaptionComparison;
    if (s.OptModel >= 7 && s.OptModel <= 12) {
        if (toComparison) {
            BitBtnBMKostVergl->SetCaption(kOptCaptionCosts);
            ShowTotalCostComparison();
            return;
        }
        BitBtnBMKostVergl->SetCaption(kOptCaptionComparison);
        BlattOptBest->hide();
        BlattOptBest1->show();
        WriteOptimumSheets();
        ShowOptCostTable();
        return;
    }
    if (s.OptModel < 1 || s.OptModel > 6)
        return;
    if (!toComparison) {
        BitBtnBMKostVergl->SetCaption(kOptCaptionComparison);
        WriteOptimumSheets();
        return;
    }
    BitBtnBMKostVergl->SetCaption(kOptCaptionOptima);
    // The comparison takes the optimum's sheet; from the base data alone
    // it is brought into view as "Optimum" would.
    if (!BlattOptBest1->isVisible()) {
        BlattOptBest->hide();
        BlattOptBest1->show();
    }
    DrawOptSheet(*BlattOptBest1, WriteCostComparisonSheet(s));
}

void TFormBeschaffung::BitBtnOptBestDetailClick()
{
    OptBestState& s = Besch.OptBest;
    if (BitBtnBMKostVergl->Caption() == kOptCaptionCosts)
        BitBtnBMKostVerglClick();
    const bool toTotals = BitBtnOptBestDetail->Caption() == kOptCaptionTotal;
    BitBtnOptBestDetail->SetCaption(toTotals ? kOptCaptionStock : kOptCaptionTotal);
    s.CostGridOutput = !toTotals;
    if (OptBestViewsIsShortageModel(s.OptModel)) {
        ShowOptCostTable();
        return;
    }
    if (s.OptModel != 3 && s.OptModel != 9)
        return;  // models 7 and 8: one layout, the caption alone changes
    // Columns 5 to 7 from the rows of the table; the chart samples stay.
    const OptDetailColumns d = OptDetailColumnsFor(s, toTotals, StringGrid->RowCount() - 2);
    for (int c = 0; c < 3; ++c) {
        StringGrid->SetCells(5 + c, 0, d.heads[c][0]);
        StringGrid->SetCells(5 + c, 1, d.heads[c][1]);
        for (int i = 0; i < d.cells[c].size(); ++i)
            StringGrid->SetCells(5 + c, i + 2, d.cells[c].at(i));
    }
}

void TFormBeschaffung::BitBtnOptBestServicegradClick()
{
    OptBestState& s = Besch.OptBest;
    if (!OptBestViewsIsShortageModel(s.OptModel))
        return;
    // A cancelled box answers its default: the table for the optimum's level.
    // A text the box refuses gets its message and is asked for again.
    QString text = rtl::Trim(rtl::Format(QStringLiteral("%5.2f"), {s.OptServiceLevel}));
    ui::InputFigure(QStringLiteral("Servicegrad"), QStringLiteral("Gewünschter Servicegrad in %"),
                    text, [](const QString& typed) {
                        return ReadServiceLevel(typed) ? QString()
                                                       : QStringLiteral("Eingabe nicht korrekt!");
                    });
    const std::optional<double> level = ReadServiceLevel(text);
    if (!level)
        return;
    // The table for this level belongs to the optimum view.
    if (BitBtnBMKostVergl->Caption() == kOptCaptionCosts)
        BitBtnBMKostVerglClick();
    s.TableStartValue = *level;
    ComputeOptimum(s);
    if (s.OptModel == 12)
        SolveModel12OutsideStore(s);
    s.ServiceLevelGiven = true;
    s.CostGridOutput = false;
    BitBtnOptBestDetail->SetCaption(kOptCaptionStock);
    ShowOptCostTable();
}

void TFormBeschaffung::BitBtnOptBestGrafikClick()
{
    // Both views of the table run at the level of the table on screen, so
    // that the components above and the totals below belong together; the
    // components pass only fills samples, the grid ends in the totals.
    BitBtnOptBestDetail->SetCaption(kOptCaptionTotal);
    if (OptBestViewsIsShortageModel(Besch.OptBest.OptModel)) {
        Besch.OptBest.CostGridOutput = true;
        CostTableOfModel(Besch.OptBest);
        BitBtnOptBestDetailClick();
    }
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::BeschaffungBestellmenge,
                             .title = PanelStringGridTitel->Caption(),
                             .chartNo = kOptBestViewsChartNo});
}

void TFormBeschaffung::SpeedButtonOptBestDruckClick()
{
    const OptPrintJob job =
        OptPrintJobFor(Besch.OptBest, BitBtnBMKostVergl->Caption(), BitBtnOptBestDetail->Caption());
    const QString title = PanelStringGridTitel->Caption();
    const QStringList joined = PrintList1 + PrintList2;
    const QStringList& single = job.lists == OptPrintLists::Joined  ? joined
                                : job.lists == OptPrintLists::List2 ? PrintList2
                                                                    : PrintList1;
    const std::vector<int>& c = job.columns;
    ForceLandscape = true;
    switch (job.kind) {
    case OptPrintKind::PairsAndGrid:
        PrintPairsAndGrid(c[0], title, single, *StringGrid);
        break;
    case OptPrintKind::PairsSideBySideAndGrid:
        PrintPairsSideBySideAndGrid(c[0], c[1], title, PrintList1, PrintList2, *StringGrid);
        break;
    case OptPrintKind::PairsBesideValuesAndGrid:
        PrintPairsBesideValuesAndGrid(c[0], c[1], c[2], c[3], title, PrintList1, PrintList2,
                                      *StringGrid);
        break;
    case OptPrintKind::PairsBesideTriplesAndGrid:
        PrintPairsBesideTriplesAndGrid(c[0], c[1], c[2], title, PrintList1, PrintList2,
                                       *StringGrid);
        break;
    case OptPrintKind::QuadColumnsPortraitThenGrid:
        PrintQuadColumnsPortrait(c[0], c[1], c[2], title, single);
        PrintGrid(*StringGrid);
        break;
    case OptPrintKind::StaggeredPairsAndGrid:
        PrintStaggeredPairsAndGrid(c[0], c[1], title, PrintList1, PrintList2, *StringGrid);
        break;
    case OptPrintKind::QuadColumnsAndGrid:
        PrintQuadColumnsAndGrid(c[0], c[1], c[2], title, single, *StringGrid);
        break;
    case OptPrintKind::TriplesAndGrid:
        PrintTriplesAndGrid(c[0], c[1], title, single, *StringGrid);
        break;
    case OptPrintKind::QuadsAndGrid:
        PrintQuadsAndGrid(c[0], c[1], c[2], title, single, *StringGrid);
        break;
    case OptPrintKind::None:
        break;
    }
    ForceLandscape = false;
}

void TFormBeschaffung::PanelBlattOptBestResize()
{
    BlattOptBest->resize(PanelBlattOptBest->Width() / 2, BlattOptBest->height());
}
