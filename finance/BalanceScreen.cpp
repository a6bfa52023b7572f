// The handlers of the balance-analysis screen, shared by the finance and
// the accounting form. The computation is in U_bilanz, the file in
// Rdat_fkt, the print pages in U_Druck, the charts in U_bilanzCharts.
#include "finance/BalanceScreen.h"
#include "finance/FigurePrecision.h"

#include "finance/FinanzGrid.h"
#include "finance/Rdat_fkt.h"
#include "finance/U_Druck.h"
#include "finance/U_bilanzCharts.h"
#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"
#include "ui/TypedWork.h"

#include <algorithm>
#include <utility>

namespace {

// Builds the intro text for the memo, one string per literal. The literals are decoded as UTF-8
// because they contain umlauts, and the " " entries keep the blank spacing lines between the
// centred text lines.
QStringList balanceScreenMemo()
{
    QStringList out;
    for (const char* l : {" ", "               BILANZ- und ERGEBNISANALYSE", " ",
                          "       Mit diesem Programm können Sie folgende Auswertungen vornehmen:",
                          " ", " ", "                           BILANZ (Bilanzanalyse),", " ",
                          "                       ERGEBNISRECHNUNG (GuV-Analyse)", " ",
                          "          Außerdem können die Auswertungen verschiedener Unternehmen",
                          "                   und Perioden miteinander verglichen und", " ",
                          "                                  grafisch", " ",
                          "                             dargestellt werden.", " "})
        out << QString::fromUtf8(l);
    return out;
}

// Height of PanelBilanz while ButtonKennzahlenClick docks it at the top above the memo;
// clientAligned later makes the panel fill the client area.
constexpr int kBalanceIntroHeight = 75;

// Copies the data cells into cells[r][j], shifted by one for the title column and head row, so
// cells[0][0] is grid cell (1,1). Any position outside the grid's current size reads as an empty
// string: with ColCount 3, only j = 0 and 1 come from the grid and every later company is empty.
// Each row of cells must hold at least BilanzMaxCompanies entries.
template <class Cells>
void balanceReadCells(const TStringGrid& grid, Cells& cells)
{
    for (int r = 0; r < int(cells.size()); ++r)
        for (int j = 0; j < BilanzMaxCompanies; ++j)
            cells[r][j] = j + 1 < grid.ColCount() && r + 1 < grid.RowCount()
                              ? grid.Cells(j + 1, r + 1)
                              : QString();
}

// The reverse of balanceReadCells, limited to the grid's current size. Entries beyond the grid are
// dropped, and grid cells beyond the entries keep their text.
template <class Cells>
void balanceWriteCells(TStringGrid& grid, const Cells& cells)
{
    for (int r = 0; r < int(cells.size()) && r + 1 < grid.RowCount(); ++r)
        for (int j = 0; j + 1 < grid.ColCount() && j < BilanzMaxCompanies; ++j)
            grid.SetCells(j + 1, r + 1, cells[r][j]);
}

// Clears every cell, the fixed title column and head row included; layoutEntryGrid writes those
// titles again.
void balanceClearCells(TStringGrid& grid)
{
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            grid.SetCells(c, r, QString());
}

// Enter moves one row down, from the last row to the first editable row of
// the next column, and from the last cell on to next.
void balanceGridEnter(TStringGrid* grid, QWidget* next, QChar& key, int lastRow)
{
    // An output grid takes no entry keys.
    if (key != QChar(u'\r') || !grid->HasOption(goEditing))
        return;
    // Clearing the key swallows the Enter, so the grid does nothing further with it.
    key = QChar();
    // lastRow is the last row Enter reaches. The income grids pass one row less in "Einzelposten"
    // mode, so the hidden sum row is skipped.
    if (grid->Row() < lastRow) {
        grid->SetRow(grid->Row() + 1);
    } else if (grid->Col() + 1 < grid->ColCount()) {
        // Goes to the first non-fixed row of the next column. In "Summen" mode FixedRows is the
        // sum row itself, so the cursor lands on the sum row.
        grid->MoveTo(grid->Col() + 1, grid->FixedRows());
    } else if (auto* nextGrid = dynamic_cast<TStringGrid*>(next)) {
        // The next grid's entry starts at its first entry cell, wherever
        // its cursor was left.
        nextGrid->MoveTo(nextGrid->FixedCols(), nextGrid->FixedRows());
        // Focus passes to the next grid only after its cursor has been reset.
        ui::FocusByEnter(nextGrid);
    } else if (next) {
        // Any other next control, such as an end button, simply takes the focus.
        ui::FocusByEnter(next);
    }
}

// A step that opens the entry grids starts each at its first entry cell.
void balanceGridsFromTheStart(std::initializer_list<TStringGrid*> grids)
{
    // Puts each grid's cursor on its top-left entry cell, after the fixed rows and columns.
    for (TStringGrid* grid : grids)
        grid->MoveTo(grid->FixedCols(), grid->FixedRows());
}

}  // namespace

// Shift takes precedence when both keys are held. A click with neither key leaves the font
// unchanged.
void BalanceGridFontSwitch(TStringGrid* grid, TShiftState shift)
{
    if (shift & ssShift)
        grid->SetFontName(QStringLiteral("Courier New"));
    else if (shift & ssCtrl)
        grid->SetFontName(QStringLiteral("Arial"));
}

// The panel the whole screen lives in; ButtonKennzahlenClick and clientAligned later switch its
// alignment between top and client.
TPanel* NewBalancePanel(QWidget* form, int height)
{
    TPanel* p = ui::NewPanel(form, QStringLiteral("PanelBilanz"), alTop, height);
    p->SetHelpContext(330);
    p->SetBevelOuter(bvNone);
    return p;
}

// The company/period count, kept between 1 and BilanzMaxCompanies, which is the same limit
// screenCount clamps to.
TSpinEdit* NewBalanceCountSpin(QWidget* parent, int left, int top)
{
    auto* spin = ui::NewControl<TSpinEdit>(parent, QStringLiteral("SpinEditBilanz"));
    spin->SetBounds(left, top, 50, 24);
    spin->SetMinValue(1);
    spin->SetMaxValue(BilanzMaxCompanies);
    spin->SetValue(1);
    return spin;
}

// Each spec's button member receives its created button. All buttons share the given top and a
// height of 27.
void NewBalanceButtons(QWidget* parent, int top, std::initializer_list<BalanceButtonSpec> specs)
{
    for (const BalanceButtonSpec& s : specs)
        s.button = ui::NewButton<TBitBtn>(parent, QString::fromLatin1(s.name),
                                          QString::fromUtf8(s.caption), s.left, top, s.width, 27);
}

// A row height of 21 matches the height layoutEntryGrid gives to visible rows.
TStringGrid* NewBalanceGrid(QWidget* parent, const QString& name, TAlign align)
{
    auto* g = ui::NewControl<TStringGrid>(parent, name);
    g->SetDefaultRowHeight(21);
    g->SetAlign(align);
    return g;
}

// Index 0 is "Einzelposten" and is the default; the handlers treat index 1 as "Summen".
TRadioGroup* NewGuvEntryModeGroup(QWidget* parent, int columns)
{
    TRadioGroup* group = ui::NewRadioGroup(
        parent, QStringLiteral("RadioGroupGuVEin"), QStringLiteral("GuV-Eingabe von:"), columns,
        {QStringLiteral("Einzelposten"), QStringLiteral("Summen")});
    group->SetItemIndex(0);
    return group;
}

// Keeps a reference to the controls. The handlers installed in Connect capture this, so the screen
// must outlive the controls that hold them.
BalanceScreen::BalanceScreen(BalanceScreenControls& controls, BalanceScreenTopic topic)
    : c_(controls), t_(std::move(topic))
{}

void BalanceScreen::Connect()
{
    // The count rule goes on the spin edit before any handler that calls TakeCount can run.
    ownCount();
    c_.BitBtn3->OnClick = [this] { BitBtn3Click(); };
    c_.BitBtnGuV->OnClick = [this] { BitBtnGuVClick(); };
    c_.OpenButton->OnClick = [this] { ButtonLadenClick(); };
    c_.SaveButton->OnClick = [this] { ButtonSpeichernClick(); };
    c_.BitBtn6->OnClick = [this] { BitBtn6Click(); };
    c_.BitBtnBilLoeschen->OnClick = [this] { BitBtnBilLoeschenClick(); };
    c_.BitBtnAnalyse->OnClick = [this] { BitBtnAnalyseClick(); };
    c_.BalanceViewButton->OnClick = [this] { BalanceViewClick(); };
    c_.BitBtn7->OnClick = [this] { BitBtn7Click(); };
    c_.SpeedButton26->OnClick = [this] { SpeedButton26Click(); };
    c_.SpeedButton27->OnClick = [this] { SpeedButton27Click(); };
    c_.SpeedButton28->OnClick = [this] { SpeedButton28Click(); };
    c_.BitBtnBilanzEinEnde->OnClick = [this] { BitBtnBilanzEinEndeClick(); };
    c_.BitBtnGUVEinEnde->OnClick = [this] { BitBtnGUVEinEndeClick(); };
    c_.RadioGroupGuVEin->OnClick = [this] { RadioGroupGuVEinClick(); };
    c_.ViewRadioGroup->OnClick = [this] { RadioGroupGuVClick(); };

    // The key handlers capture the controls struct by reference. Enter chains assets to
    // liabilities to the balance end button, and expenses to earnings to the income end button.
    BalanceScreenControls& c = c_;
    c.StringGridBilAktiv->OnKeyPress = [&c](QChar& key) {
        balanceGridEnter(c.StringGridBilAktiv, c.StringGridBilPassiv, key, BilanzAssetRows);
    };
    c.StringGridBilPassiv->OnKeyPress = [&c](QChar& key) {
        balanceGridEnter(c.StringGridBilPassiv, c.BitBtnBilanzEinEnde, key, BilanzLiabilityRows);
    };
    c.StringGridGuVAufw->OnKeyPress = [&c](QChar& key) {
        // In "Summen" mode the last Enter row is the sum row GuvExpenseRows; otherwise it is the
        // last detail row above it.
        balanceGridEnter(c.StringGridGuVAufw, c.StringGridGuVErtr, key,
                         c.RadioGroupGuVEin->ItemIndex() == 1 ? GuvExpenseRows
                                                              : GuvExpenseRows - 1);
    };
    c.StringGridGuVErtr->OnKeyPress = [&c](QChar& key) {
        balanceGridEnter(c.StringGridGuVErtr, c.BitBtnGUVEinEnde, key,
                         c.RadioGroupGuVEin->ItemIndex() == 1 ? GuvEarningsRows
                                                              : GuvEarningsRows - 1);
    };
    // The font switch also covers StringGridGuV, the income-statement result grid.
    for (TStringGrid* g : {c.StringGridBilAktiv, c.StringGridBilPassiv, c.StringGridGuVAufw,
                           c.StringGridGuVErtr, c.StringGridGuV})
        g->OnMouseDown = [g](TMouseButton, TShiftState shift, int, int) {
            BalanceGridFontSwitch(g, shift);
        };
}

// --- grids and panels ------------------------------------------------------------

BilanzEntryGrids BalanceScreen::EntryGrids() const
{
    // A snapshot of the four grids' cells as text, taken from whatever they show. That can be the
    // result tables after showResultGrids.
    BilanzEntryGrids g;
    balanceReadCells(*c_.StringGridBilAktiv, g.assets);
    balanceReadCells(*c_.StringGridBilPassiv, g.liabilities);
    balanceReadCells(*c_.StringGridGuVAufw, g.expense);
    balanceReadCells(*c_.StringGridGuVErtr, g.earnings);
    return g;
}

// Writes back only within each grid's current size, as balanceWriteCells does.
void BalanceScreen::SetEntryGrids(const BilanzEntryGrids& g)
{
    balanceWriteCells(*c_.StringGridBilAktiv, g.assets);
    balanceWriteCells(*c_.StringGridBilPassiv, g.liabilities);
    balanceWriteCells(*c_.StringGridGuVAufw, g.expense);
    balanceWriteCells(*c_.StringGridGuVErtr, g.earnings);
}

// The count edit's number (1 when it holds none in range), else the spin edit's.
int BalanceScreen::screenCount() const
{
    int count = 1;
    if (t_.countEdit)
        BilanzCountValid(t_.countEdit->Text(), count);
    else
        count = std::clamp(c_.SpinEditBilanz->Value(), 1, BilanzMaxCompanies);
    return count;
}

// Every step that leaves the intro screen calls this, so the panel takes the whole client area and
// the memo goes away.
void BalanceScreen::clientAligned()
{
    c_.PanelBilanz->SetAlign(alClient);
    t_.memo()->Hide();
}

// Clears the topic's result grid and all five grids here, titles included.
void BalanceScreen::clearGrids()
{
    for (TStringGrid* g : {t_.resultGrid(), c_.StringGridBilAktiv, c_.StringGridBilPassiv,
                           c_.StringGridGuV, c_.StringGridGuVAufw, c_.StringGridGuVErtr})
        balanceClearCells(*g);
}

// An entry grid: titles down column 0, "%5d" heads, editable with tabs.
// The rows beyond those shown keep their cells (the sum rows of the
// income statement): they are only made 0 high.
void BalanceScreen::layoutEntryGrid(TStringGrid* grid, int rows, int count,
                                    const QStringList& titles, int defaultWidth)
{
    // Column 0 holds the titles, so a count of 3 gives 4 columns. There is one head row plus one
    // row per title.
    grid->SetColCount(count + 1);
    grid->SetRowCount(titles.size() + 1);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetDefaultColWidth(defaultWidth);
    grid->SetColWidths(0, 200);
    // Only rows below the given rows value are 21 high; the others are 0 high but keep their
    // cells. For example, the income grids laid out with GuvExpenseRows show rows 0 to
    // GuvExpenseRows−1 and hide the sum row GuvExpenseRows.
    for (int r = 0; r <= titles.size(); ++r)
        grid->SetRowHeights(r, r < rows ? 21 : 0);
    grid->SetOption(goEditing, true);
    grid->SetOption(goTabs, true);
    grid->SetCells(0, 0, QStringLiteral("Periode/Unternehmen"));
    // Heads are the company numbers right-aligned to five places, for example "    1".
    for (int j = 1; j <= count; ++j)
        grid->SetCells(j, 0, rtl::Format(QStringLiteral("%5d"), {j}));
    for (int r = 0; r < titles.size(); ++r)
        grid->SetCells(0, r + 1, titles[r]);
}

void BalanceScreen::layoutBalanceEntryGrids(int count)
{
    layoutEntryGrid(c_.StringGridBilAktiv, BilanzAssetRows + 1, count, BilanzAssetTitles(), 100);
    layoutEntryGrid(c_.StringGridBilPassiv, BilanzLiabilityRows + 1, count, BilanzLiabilityTitles(),
                    100);
}

void BalanceScreen::setupGuvGrids()
{
    c_.PanelBilGrid->Hide();
    c_.GuvPanel->Show();
    c_.PanelGuVOben->Show();
    c_.PanelGuVUnten->Show();
    c_.StringGridGuV->Hide();
    const int count = screenCount();
    // The entry runs on the count on show, both as the index and as the count.
    t_.state->BilanzIndex = t_.state->BilanzCount = count;
    // The stored income statement (zeros on a fresh screen).
    BilanzEntryGrids g = EntryGrids();
    // Only the income part is replaced from the stored slots. The balance grids keep what they
    // show, so typed balance figures survive.
    const BilanzEntryGrids stored = BilanzGridsFromSlots(*t_.state);
    g.expense = stored.expense;
    g.earnings = stored.earnings;
    SetEntryGrids(g);
    // Applies the entry mode to the fresh grids: sum-row height, fixed rows and cursor position.
    RadioGroupGuVEinClick();
    c_.StringGridGuVErtr->SetFocus();
    // The focus ends in the expense grid.
    c_.StringGridGuVAufw->SetFocus();
}

void BalanceScreen::fillInputGrids()
{
    const BalanceAnalysisState& s = *t_.state;
    // A state that holds no companies still gets one column.
    const int count = std::max<int>(s.BilanzCount, 1);
    c_.PanelBilanzAus->Hide();
    c_.PanelBilGrid->Hide();
    c_.GuvPanel->Hide();
    // Unlike BitBtnGuVClick, the income grids are laid out with their sum rows visible, so detail
    // and sum rows both show in this view.
    layoutBalanceEntryGrids(count);
    layoutEntryGrid(c_.StringGridGuVAufw, GuvExpenseRows + 1, count, GuvExpenseTitles(), 120);
    layoutEntryGrid(c_.StringGridGuVErtr, GuvEarningsRows + 1, count, GuvEarningsTitles(), 120);
    // Fills the laid-out grids from the state's slots, not from what the grids showed before.
    SetEntryGrids(BilanzGridsFromSlots(s));
    if (t_.countEdit)
        t_.countEdit->SetText(QString::number(count));
    c_.StringGridGuV->Hide();
    c_.PanelBilanzEin->Show();
}

// The balance result grids from the analysis state.
void BalanceScreen::showResultGrids()
{
    // The result tables overwrite the entry grids in place and make them read-only. EntryGrids
    // read afterwards returns this result text.
    FillFinanzGrid(*c_.StringGridBilAktiv, BalanceAssetsTable(*t_.state), 1);
    FillFinanzGrid(*c_.StringGridBilPassiv, BalanceLiabilitiesTable(*t_.state), 1);
    for (TStringGrid* grid : {c_.StringGridBilAktiv, c_.StringGridBilPassiv})
        grid->SetOption(goEditing, false);
}

void BalanceScreen::drawView()
{
    // Draws the view named by AnalysisView, so callers set that value first.
    DrawSheetLayout(*c_.ViewSheet, ShowAnalysisSheet(*t_.state));
}

void BalanceScreen::prepareFileDialog(ui::TFileDialog& dialog)
{
    // The dialog starts in the "Bilanz" folder under the topic's data folder and offers .bil
    // files.
    dialog.InitialDir = rtl::JoinPath(t_.dataFolder(), QStringLiteral("Bilanz"));
    dialog.DefaultExt = QStringLiteral("bil");
    dialog.Filter = QStringLiteral("Bilanz/Kennzahlen|*.bil");
}

void BalanceScreen::focusNegativeCell(const BilanzEntryGrids& g, int count, bool balance, bool guv)
{
    // With no negative cell this does nothing.
    const std::optional<BilanzCellRef> cell = FirstNegativeBilanzCell(g, count, balance, guv);
    if (!cell)
        return;
    TStringGrid* grids[] = {c_.StringGridBilAktiv, c_.StringGridBilPassiv, c_.StringGridGuVAufw,
                            c_.StringGridGuVErtr};
    // The grid index runs 0 to 3 in the order assets, liabilities, expenses, earnings. The company
    // and row are used directly as grid column and row.
    TStringGrid* grid = grids[cell->grid];
    // A hidden grid is not focused, so the warning stands without a cursor move.
    if (!grid->isVisible())
        return;
    grid->MoveTo(cell->company, cell->row);
    grid->SetFocus();
}

bool BalanceScreen::refuseNegativeCells(const BilanzEntryGrids& g, int count)
{
    // Checks both the balance and the income part over count companies. It warns and focuses the
    // first negative cell it finds.
    if (!FirstNegativeBilanzCell(g, count, true, true))
        return false;
    ui::ShowMessage(BilanzNegativeWarning());
    focusNegativeCell(g, count, true, true);
    return true;
}

// Looks at columns from to to−1, cut at each grid's ColCount, and at rows from 1, so the head row
// is skipped. The title column is skipped too when from is at least 1.
bool BalanceScreen::gridsHoldFigures(int from, int to) const
{
    for (TStringGrid* g : {c_.StringGridBilAktiv, c_.StringGridBilPassiv, c_.StringGridGuVAufw,
                           c_.StringGridGuVErtr})
        for (int c = from; c < std::min(to, g->ColCount()); ++c)
            for (int r = 1; r < g->RowCount(); ++r) {
                const QString cell = g->Cells(c, r).trimmed();
                double v = 0;
                // A cell counts as a figure when it is non-blank and not a number equal to 0. So
                // "0" and " 0.0 " count as empty, while "12" or "abc" count as figures.
                if (!cell.isEmpty() && !(rtl::TryStrToFloat(cell, v) && v == 0))
                    return true;
            }
    return false;
}

// Installs the spin edit's count rule. held reports the count taken so far (BilanzIndex), take
// applies a new count, holdsFigures and dropItem work on one company column j, and question words
// the prompt for the columns to be dropped.
void BalanceScreen::ownCount()
{
    // Company j holds figures when its grid column or the state's data for it holds any.
    const auto holdsFigures = [this](int j) {
        return gridsHoldFigures(j, j + 1) || BilanzCompanyHoldsFigures(*t_.state, j);
    };
    c_.SpinEditBilanz->SetCountRule(
        {.held = [this] { return int(t_.state->BilanzIndex); },
         .take =
             [this](int n) {
                 BalanceAnalysisState& s = *t_.state;
                 // Raising the count only records it. Lowering it also cuts the data: from 5 to 3,
                 // BilanzCount becomes at most 3 and each grid keeps 4 columns, the titles plus 3
                 // companies.
                 const bool lowered = n < s.BilanzIndex;
                 s.BilanzIndex = n;
                 if (t_.countEdit)
                     t_.countEdit->SetText(QString::number(n));
                 if (!lowered)
                     return;
                 // The companies given up are gone from every grid on show
                 // and from what an evaluation or a save reads.
                 s.BilanzCount = std::min<int>(s.BilanzCount, n);
                 for (TStringGrid* g : {c_.StringGridBilAktiv, c_.StringGridBilPassiv,
                                        c_.StringGridGuVAufw, c_.StringGridGuVErtr})
                     if (g->ColCount() > n + 1)
                         g->SetColCount(n + 1);
                 // When the remaining columns still hold figures, the panel is marked as typed
                 // work, so a later start-over asks first.
                 if (gridsHoldFigures(1, n + 1))
                     ui::MarkWorkTyped(c_.PanelBilanz);
             },
         .holdsFigures = holdsFigures,
         .dropItem =
             [this](int j) {
                 // Clears rows from 1 down, so the company's head in row 0 stays.
                 for (TStringGrid* g : {c_.StringGridBilAktiv, c_.StringGridBilPassiv,
                                        c_.StringGridGuVAufw, c_.StringGridGuVErtr})
                     if (j < g->ColCount())
                         for (int r = 1; r < g->RowCount(); ++r)
                             g->SetCells(j, r, QString());
                 DropBilanzCompany(*t_.state, j);
             },
         .question =
             [this, holdsFigures](int first, int last) {
                 // Named are the companies whose figures go.
                 int from = first, to = last;
                 // Narrows first to last down to the outermost companies that hold figures. With
                 // first 3, last 6 and figures in 4 and 5, the message names 4 to 5; with figures
                 // only in 5, from stops at 5, to comes down to 5, and one company is named.
                 while (from < to && !holdsFigures(from))
                     ++from;
                 while (to > from && !holdsFigures(to))
                     --to;
                 const QString lost =
                     from == to ? QStringLiteral("die Daten von Unternehmen / Periode %1").arg(from)
                                : QStringLiteral("die Daten der Unternehmen / Perioden %1 bis %2")
                                      .arg(from)
                                      .arg(to);
                 // The old count is BilanzIndex and the new one is first−1, so first is the first
                 // company dropped: going from 6 to 3 gives first = 4.
                 return QStringLiteral("Die Zahl der Unternehmen / Perioden wird von %1 auf %2 "
                                       "verringert:\n%3 gehen verloren.\nWollen Sie trotzdem "
                                       "fortfahren?")
                     .arg(t_.state->BilanzIndex)
                     .arg(first - 1)
                     .arg(lost);
             }});
}

// Sets the spin edit, the count edit and BilanzIndex to the same number. BilanzCount is left as it
// is.
void BalanceScreen::showCount(int count)
{
    c_.SpinEditBilanz->SetValue(count);
    if (t_.countEdit)
        t_.countEdit->SetText(QString::number(count));
    t_.state->BilanzIndex = count;
}

bool BalanceScreen::refuseCell(const BilanzEntryGrids& g, int count, bool balance, bool guv)
{
    // With no refused cell nothing is shown and false comes back.
    const std::optional<BilanzCellRef> cell = FirstRefusedBilanzCell(g, count, balance, guv);
    if (!cell)
        return false;
    ui::ShowMessage(BilanzRefusedCellMessage(g, *cell));
    TStringGrid* grids[] = {c_.StringGridBilAktiv, c_.StringGridBilPassiv, c_.StringGridGuVAufw,
                            c_.StringGridGuVErtr};
    TStringGrid* grid = grids[cell->grid];
    // The cell is open for typing only in a visible, editable grid that has the cell's column.
    const bool open =
        grid->isVisible() && grid->HasOption(goEditing) && cell->company < grid->ColCount();
    // A balance refused from the button bar is entered again, with the
    // count on show.
    if (!open && cell->grid <= 1)
        BitBtn3Click();
    // The focus moves only when the column exists in the grid.
    if (grid->isVisible() && cell->company < grid->ColCount())
        grid->FocusCell(cell->company, cell->row);
    return true;
}

// --- handlers --------------------------------------------------------------------

void BalanceScreen::ButtonKennzahlenClick()
{
    // Typed figures stay unless the user starts over: the way back from
    // another sub-program keeps them without a question (nothing is lost),
    // with the buttons that work on them; the button of the screen on show
    // starts it over after asking.
    // Coming from elsewhere, the screen's own figures decide (the work
    // mark may be another sub-program's).
    const bool onScreen = c_.PanelBilanz->Visible();
    // On the intro screen the user decides through ConfirmStartOver. Coming from elsewhere, only
    // figures in any company column of the grids decide.
    const bool fresh = onScreen ? ui::ConfirmStartOver(c_.PanelBilanz)
                                : !gridsHoldFigures(1, BilanzMaxCompanies + 1);
    // The count is locked during an income statement entry only.
    c_.SpinEditBilanz->SetEnabled(true);
    t_.resetForm();
    // A fresh start clears the state data, the income flag and every grid.
    if (fresh) {
        ClearBilanzData(*t_.state);
        t_.state->GuvPresent = false;
        clearGrids();
    }
    c_.PanelBilanzAus->Hide();
    c_.PanelBilanzEin->Show();
    // These come back later: BitBtn6 and BitBtnBilLoeschen below when figures are kept, the others
    // through their own steps.
    for (QWidget* w :
         std::initializer_list<QWidget*>{c_.BitBtn6, c_.BitBtnBilLoeschen, c_.StringGridGuVAufw,
                                         c_.StringGridGuV, c_.PanelAnalyse})
        w->hide();
    // Also after an income statement entry left open: the bar comes back.
    c_.RadioGroupGuVEin->Hide();
    c_.PanelBilanz->SetAlign(alTop);
    c_.PanelBilanz->SetHeight(kBalanceIntroHeight);
    c_.PanelBilanzButton->Show();
    c_.PanelBilanz->Show();
    // A fresh start shows count 1; kept figures bring back the input grids and the buttons that
    // work on them.
    if (fresh) {
        showCount(1);
    } else {
        // The grids may show the evaluation's tables: the entry grids are
        // laid out again from the figures held, row by row.
        fillInputGrids();
        c_.BitBtn6->Show();
        c_.BitBtnBilLoeschen->Show();
    }
    // The memo text is set again on each visit.
    c_.SpinEditBilanz->SetFocus();
    TMemo* memo = t_.memo();
    memo->SetLines(balanceScreenMemo());
    memo->Show();
}

void BalanceScreen::BitBtn3Click()
{
    // The entry-mode group belongs only to the income entry.
    c_.RadioGroupGuVEin->Hide();
    // A false TakeCount stops the step before anything on screen changes.
    if (!c_.SpinEditBilanz->TakeCount())
        return;
    int count = screenCount();
    // With a count edit, its text must be a valid count, or the entry does not open.
    if (t_.countEdit && !BilanzCountValid(t_.countEdit->Text(), count)) {
        // Below 1 is refused as well: no company leaves nothing to enter.
        ui::ShowMessage(BilanzCountMessage());
        c_.SpinEditBilanz->SetFocus();
        return;
    }
    // BilanzIndex and BilanzCount both take the count before the grids are laid out from it.
    t_.state->BilanzIndex = count;
    c_.BitBtnBilLoeschen->Show();
    clientAligned();
    c_.BitBtn6->Show();
    c_.GuvPanel->Hide();
    c_.PanelBilGrid->Show();
    // The entry uses an upper height of 230; BalanceViewClick uses 280 for the results.
    c_.PanelBilOben->SetHeight(230);
    c_.BitBtnBilanzEinEnde->Show();
    c_.PanelBilanzEin->Hide();
    t_.state->BilanzCount = count;
    layoutEntryGrid(c_.StringGridBilAktiv, BilanzAssetRows + 1, count, BilanzAssetTitles(), 100);
    layoutEntryGrid(c_.StringGridBilPassiv, BilanzLiabilityRows + 1, count, BilanzLiabilityTitles(),
                    100);
    c_.StringGridBilAktiv->Show();
    c_.StringGridBilPassiv->Show();
    // The cursors start at the first entry cell, wherever they were left.
    balanceGridsFromTheStart({c_.StringGridBilAktiv, c_.StringGridBilPassiv});
    c_.StringGridBilPassiv->SetFocus();
    c_.StringGridBilAktiv->SetFocus();
}

void BalanceScreen::BitBtnBilanzEinEndeClick()
{
    BalanceAnalysisState& s = *t_.state;
    BilanzEntryGrids g = EntryGrids();
    // The grids are written back from g after the check, so any change the check makes in g shows
    // on screen.
    const int warnings = CheckBilanzGrids(s, g.assets, g.liabilities, s.BilanzIndex);
    SetEntryGrids(g);
    // The negative warning shows before the refused-cell check. A refused cell then stops the step
    // with its own message and focus.
    if (warnings > 0)
        ui::ShowMessage(BilanzNegativeWarning());
    if (refuseCell(g, s.BilanzIndex, true, false))
        return;
    // Negative items keep the entry open, with the cursor on the first of them.
    if (warnings > 0) {
        focusNegativeCell(g, s.BilanzIndex, true, false);
        return;
    }
    // Only after every check passes does the entry close and the state take the grids.
    c_.BitBtnBilanzEinEnde->Hide();
    c_.PanelBilanzEin->Show();
    for (TStringGrid* grid : {c_.StringGridBilAktiv, c_.StringGridBilPassiv})
        grid->SetOption(goEditing, false);
    c_.BitBtnBilLoeschen->Show();
    c_.BitBtn6->Show();
    c_.BitBtn6->SetFocus();
    ReadBilanzGridsRaw(s, g);
}

void BalanceScreen::BitBtnGuVClick()
{
    // The count must be taken before the income grids are sized from it.
    if (!c_.SpinEditBilanz->TakeCount())
        return;
    clientAligned();
    c_.PanelBilanzButton->Hide();
    // The count stays on show during the entry but cannot change it.
    c_.SpinEditBilanz->SetEnabled(false);
    c_.BitBtnGUVEinEnde->Show();
    c_.GuvPanel->Show();
    c_.PanelGuVTitel->Hide();
    c_.RadioGroupGuVEin->Show();
    c_.StringGridGuVAufw->Show();
    c_.StringGridGuVErtr->Show();
    const int count = screenCount();
    // The sum rows are laid out 0 high; RadioGroupGuVEinClick shows them in "Summen" mode.
    layoutEntryGrid(c_.StringGridGuVAufw, GuvExpenseRows, count, GuvExpenseTitles(), 120);
    layoutEntryGrid(c_.StringGridGuVErtr, GuvEarningsRows, count, GuvEarningsTitles(), 120);
    setupGuvGrids();
}

void BalanceScreen::RadioGroupGuVEinClick()
{
    // "Summen": only the sum rows can be edited; "Einzelposten" hides them.
    const bool sums = c_.RadioGroupGuVEin->ItemIndex() == 1;
    // In "Summen" mode the sum row shows, and FixedRows set to the sum row's index fixes every
    // detail row above it, so only the sum row takes typing. The income entry's Enter move to
    // FixedRows then lands on it.
    c_.StringGridGuVAufw->SetRowHeights(GuvExpenseRows, sums ? 21 : 0);
    c_.StringGridGuVErtr->SetRowHeights(GuvEarningsRows, sums ? 21 : 0);
    c_.StringGridGuVAufw->SetFixedRows(sums ? GuvExpenseRows : 1);
    c_.StringGridGuVErtr->SetFixedRows(sums ? GuvEarningsRows : 1);
    balanceGridsFromTheStart({c_.StringGridGuVAufw, c_.StringGridGuVErtr});
    c_.StringGridGuVAufw->SetFocus();
}

void BalanceScreen::BitBtnGUVEinEndeClick()
{
    BalanceAnalysisState& s = *t_.state;
    BilanzEntryGrids g = EntryGrids();
    // Figures entered as sums replace the detail rows, which are zeroed for the companies in use.
    // The mode returns to "Einzelposten" before the check.
    if (c_.RadioGroupGuVEin->ItemIndex() == 1) {
        ZeroGuvDetailRows(g, s.BilanzIndex);
        SetEntryGrids(g);
        c_.RadioGroupGuVEin->SetItemIndex(0);
        RadioGroupGuVEinClick();
    }
    // The check follows the same order as BitBtnBilanzEinEndeClick: write back, warn, refuse, then
    // focus a negative cell.
    const int warnings = CheckGuvGrids(s, g.expense, g.earnings, s.BilanzIndex);
    SetEntryGrids(g);
    if (warnings > 0)
        ui::ShowMessage(BilanzNegativeWarning());
    if (refuseCell(g, s.BilanzIndex, false, true))
        return;
    if (warnings > 0) {
        focusNegativeCell(g, s.BilanzIndex, false, true);
        return;
    }
    c_.BitBtnGUVEinEnde->Hide();
    c_.PanelBilanzButton->Show();
    // The count can change again once the income entry is closed.
    c_.SpinEditBilanz->SetEnabled(true);
    for (TStringGrid* grid : {c_.StringGridGuVAufw, c_.StringGridGuVErtr})
        grid->SetOption(goEditing, false);
    c_.RadioGroupGuVEin->Hide();
    // The state takes the income figures only after every check passes.
    ReadGuvGridsForSave(s, g);
    c_.BitBtnBilLoeschen->Show();
    c_.BitBtn6->Show();
    c_.BitBtn6->SetFocus();
}

void BalanceScreen::BitBtn6Click()
{
    // Any figure beyond the held precision stops the step before the count or the grids are
    // touched.
    if (RefuseBeyondPrecision({c_.StringGridBilAktiv, c_.StringGridBilPassiv, c_.StringGridGuVAufw,
                               c_.StringGridGuVErtr}))
        return;
    BalanceAnalysisState& s = *t_.state;
    // The count on show, a lower one over typed companies asked first.
    if (!c_.SpinEditBilanz->TakeCount())
        return;
    const int count = screenCount();
    const BilanzEntryGrids g = EntryGrids();
    // Refused cells are checked in the balance part only; negative cells in both parts.
    if (refuseCell(g, count, true, false) || refuseNegativeCells(g, count))
        return;
    // The state holds the run's results from here on, even if the next check stops the step. The
    // grids still show the entry.
    RunBalanceAnalysis(s, g, count);
    if (refuseResultsNotHeld())
        return;
    c_.RadioGroupGuVEin->Hide();
    c_.PanelGuVTitel->Show();
    clientAligned();
    c_.PanelBilanzEin->Hide();
    c_.PanelBilanzAus->Show();
    c_.GuvPanel->Hide();
    c_.PanelBilGrid->Hide();
    // The entry grids turn into the result grids.
    showResultGrids();
    // The income result grid and its button are set up only when the state has an income
    // statement.
    if (s.GuvPresent) {
        FillFinanzGrid(*c_.StringGridGuV, GuvResultTable(s), 1);
        c_.StringGridGuV->SetColWidths(0, 200);
        c_.PanelGuVTitel->SetCaption(GuvResultTitle(t_.currency()));
    }
    c_.BitBtn7->SetVisible(s.GuvPresent);
    c_.PanelBilanzAus->Show();
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(c_.PanelBilanzAus);
}

bool BalanceScreen::refuseResultsNotHeld()
{
    // The result grids, every key-figure view and the printed pages.
    BalanceAnalysisState& s = *t_.state;
    // Collects every result table, and the text of every view and printed page, for one precision
    // check.
    QList<FinanzTable> tables{BalanceAssetsTable(s), BalanceLiabilitiesTable(s)};
    if (s.GuvPresent)
        tables << GuvResultTable(s);
    QStringList lines;
    const int view = s.AnalysisView;
    // Walks every analysis view by setting AnalysisView in turn. The number of views depends on
    // GuvPresent.
    for (int v = 0; v < AnalysisViewItems(s.GuvPresent).size(); ++v) {
        s.AnalysisView = v;
        for (const SheetItem& item : ShowAnalysisSheet(s).items)
            lines << item.text;
    }
    // The user's view is restored after the walk.
    s.AnalysisView = view;
    for (const auto& pages : {StructureLiquidityPageLayouts(s), ProfitabilityPageLayouts(s),
                              OtherFiguresPageLayouts(s)})
        for (const SheetLayout& half : pages)
            for (const SheetItem& item : half.items)
                lines << item.text;
    // The entry stays as typed, with the focus in it.
    QWidget* entry = c_.PanelBilGrid->isVisible() ? static_cast<QWidget*>(c_.StringGridBilAktiv)
                     : c_.GuvPanel->isVisible()   ? static_cast<QWidget*>(c_.StringGridGuVAufw)
                                                  : static_cast<QWidget*>(c_.PanelBilanzEin);
    // entry is a balance grid when the balance entry is on show, the expense grid when the income
    // entry is, and otherwise the input panel.
    return RefuseResultsBeyondPrecision(tables, lines, entry);
}

void BalanceScreen::BitBtnAnalyseClick()
{
    c_.GuvPanel->Hide();
    c_.PanelBilGrid->Hide();
    c_.PanelAnalyse->Show();
    // The view list depends on GuvPresent, and the screen always starts at the first view.
    c_.ViewRadioGroup->SetItems(AnalysisViewItems(t_.state->GuvPresent));
    c_.ViewRadioGroup->SetItemIndex(0);
    c_.ViewSheet->show();
    t_.state->AnalysisView = 0;
    drawView();
}

void BalanceScreen::RadioGroupGuVClick()
{
    // An index of −1, when no item is picked, maps to view 0.
    t_.state->AnalysisView = std::max(0, c_.ViewRadioGroup->ItemIndex());
    drawView();
}

void BalanceScreen::BalanceViewClick()
{
    t_.hideOutputPanels();
    // The result grids get the taller upper panel, and the entry's end button stays hidden.
    c_.PanelBilOben->SetHeight(280);
    c_.PanelBilGrid->Show();
    c_.BitBtnBilanzEinEnde->Hide();
    // The result tables are refilled from the state each time the view opens.
    showResultGrids();
    c_.StringGridBilAktiv->Show();
    c_.StringGridBilPassiv->Show();
}

void BalanceScreen::BitBtn7Click()
{
    c_.PanelAnalyse->Hide();
    c_.PanelBilGrid->Hide();
    c_.GuvPanel->Show();
    // Only the income result grid shows; the entry halves of the panel are hidden.
    c_.PanelGuVOben->Hide();
    c_.PanelGuVUnten->Hide();
    c_.StringGridGuV->Show();
}

void BalanceScreen::SpeedButton26Click()
{
    c_.PanelAnalyse->Hide();
    c_.StringGridGuVAufw->Hide();
    c_.StringGridGuV->Hide();
    c_.PanelBilanzAus->Hide();
    c_.PanelBilanzEin->Show();
    // The input grids are rebuilt from the state, not from what the grids showed.
    fillInputGrids();
}

void BalanceScreen::SpeedButton27Click()
{
    const BalanceAnalysisState& s = *t_.state;
    // The key-figure pages print in portrait, and only while the analysis sheet is visible.
    ForceLandscape = false;
    if (c_.ViewSheet->isVisible()) {
        PrintStructureLiquidityPage(s);
        PrintProfitabilityPage(s);
        PrintOtherFiguresPage(s);
    }
    // Set for the grids and left set afterwards.
    ForceLandscape = s.BilanzCount > 4;
    // More than four companies print the grids in landscape: BilanzCount 5 gives landscape, 4
    // gives portrait.
    if (c_.PanelBilGrid->Visible())
        PrintTwoGrids(QStringLiteral("Bilanz"), *c_.StringGridBilAktiv, *c_.StringGridBilPassiv);
    if (c_.GuvPanel->Visible())
        PrintGridTitled(QStringLiteral("Gewinn- und Verlustrechnung"), *c_.StringGridGuV);
}

void BalanceScreen::SpeedButton28Click()
{
    BalanceAnalysisState& s = *t_.state;
    // The charts always start from view 0.
    s.AnalysisView = 0;
    if (t_.redrawViewForCharts) {
        // When the topic asks for it, the visible sheet is redrawn and the group is reset so both
        // show view 0.
        c_.ViewRadioGroup->SetItemIndex(0);  // the group names the view the sheet shows
        drawView();
    } else
        ShowAnalysisSheet(s);
    // The form is hidden before the chart window opens.
    t_.form->Hide();
    ShowAnalysisChartWindow(t_.module, s.GuvPresent,
                            QStringLiteral("Bilanz- und Finanzierungskennzahlen"));
}

void BalanceScreen::ButtonLadenClick()
{
    // An opened file replaces typed figures: asked as a new case asks.
    const bool typed = ui::HasTypedWork(c_.PanelBilanz);
    if (!ui::ConfirmStartOver(c_.PanelBilanz))
        return;
    // The figures stay at stake until a file replaces them.
    const auto keepTyped = [this, typed] {
        if (typed)
            ui::MarkWorkTyped(c_.PanelBilanz);
    };
    c_.RadioGroupGuVEin->Hide();
    ui::TOpenDialog& dialog = *t_.openDialog;
    prepareFileDialog(dialog);
    dialog.FileName.clear();
    if (!dialog.Execute()) {
        keepTyped();
        ui::ShowMessage(QStringLiteral("Datei wurde nicht geladen"));
        return;
    }
    // A file that cannot be read changes nothing; nor does one with a
    // figure the entry refuses (a negative item).
    BalanceAnalysisState loaded = *t_.state;
    QString why;
    if (!ReadBilanzFile(dialog.FileName, loaded, &why)) {
        keepTyped();
        ui::ShowMessage(QStringLiteral("Datei konnte nicht richtig gelesen werden\n") + why);
        return;
    }
    *t_.state = loaded;
    // The loaded count goes on show first; SpeedButton26Click then rebuilds the input grids from
    // the loaded state.
    showCount(t_.state->BilanzCount);
    SpeedButton26Click();
    clientAligned();
    // Figures just loaded count as kept work, not typed work.
    ui::MarkWorkKept(c_.PanelBilanz);
    ui::ShowMessage(QStringLiteral("Datei wurde geladen"));
    c_.BitBtnBilLoeschen->Show();
    c_.BitBtn6->Show();
}

void BalanceScreen::ButtonSpeichernClick()
{
    BalanceAnalysisState& s = *t_.state;
    // The count on show, a lower one over typed companies asked first.
    if (!c_.SpinEditBilanz->TakeCount())
        return;
    const int count = screenCount();
    // Refused balance cells and negative cells in both parts stop the save before the dialog
    // opens.
    if (refuseCell(EntryGrids(), count, true, false) || refuseNegativeCells(EntryGrids(), count))
        return;
    // A figure with digits the file cannot hold would open as another one.
    QStringList figures;
    // Collects every data cell of the four grids, hidden sum rows included.
    for (const TStringGrid* g : {c_.StringGridBilAktiv, c_.StringGridBilPassiv,
                                 c_.StringGridGuVAufw, c_.StringGridGuVErtr})
        for (int c = 1; c < g->ColCount(); ++c)
            for (int r = 1; r < g->RowCount(); ++r)
                figures << g->Cells(c, r);
    // The focus target is the asset grid only while the balance grid panel is on show.
    if (ui::RefuseDigitsNotHeld(figures, c_.PanelBilGrid->isVisible()
                                             ? static_cast<QWidget*>(c_.StringGridBilAktiv)
                                             : nullptr))
        return;
    // What is written is what "Öffnen" takes: checked before the dialog.
    BalanceAnalysisState toSave = s;
    toSave.BilanzCount = count;
    const BilanzEntryGrids g = EntryGrids();
    if (t_.balanceFromGrids)
        ReadBalanceGrids(toSave, g);
    ReadGuvGridsForSave(toSave, g);
    QString why;
    // The record must survive an encode and decode round trip, and no slot may be negative. The
    // message gives the decoder's reason, or the negative warning when the decoder gave none.
    if (!DecodeBilanzFile(EncodeBilanzDatei(BilanzRecordOf(toSave)), &why) ||
        !BilanzSlotsNotNegative(toSave)) {
        ui::ShowMessage(QStringLiteral("Die Datei kann so nicht gespeichert werden.\n") +
                        (why.isEmpty() ? BilanzNegativeWarning() : why));
        return;
    }
    ui::TSaveDialog& dialog = *t_.saveDialog;
    prepareFileDialog(dialog);
    // Whether the previous file name is offered again depends on the topic.
    if (t_.clearSaveFileName)
        dialog.FileName.clear();
    // A cancel changes nothing: the grids are read only for a save that
    // goes ahead.
    if (!dialog.Execute()) {
        if (!t_.cancelledText.isEmpty())
            ui::ShowMessage(t_.cancelledText);
        return;
    }
    c_.RadioGroupGuVEin->Hide();
    // The state is replaced only after the dialog is confirmed.
    s = toSave;
    clientAligned();
    const bool saved = WriteBilanzFile(dialog.FileName, s);
    // The work counts as kept only after a successful write.
    if (saved)
        ui::MarkWorkKept(c_.PanelBilanz);
    ui::ShowMessage(saved ? t_.savedText : t_.failedText);
}

void BalanceScreen::BitBtnBilLoeschenClick()
{
    // A declined question leaves the figures and buttons as they are.
    if (!ui::ConfirmStartOver(c_.PanelBilanz))
        return;
    Drop();
}

void BalanceScreen::Drop()
{
    // The topic's own data is cleared first, when the topic supplies a callback for it.
    if (t_.clearTopicData)
        t_.clearTopicData();
    ClearBilanzData(*t_.state);
    clearGrids();
    t_.state->GuvPresent = false;
    // Nothing is left to evaluate or clear; the keys go to the count.
    c_.BitBtn6->Hide();
    c_.BitBtnBilLoeschen->Hide();
    c_.SpinEditBilanz->SetFocus();
}
