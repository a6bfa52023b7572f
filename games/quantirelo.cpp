/*
 * Runs a QUANTIRELO game on its form. It builds three bars (entry, output, period choice) and a
 * grid panel with an optional three-label info line, all working on the shared Quantirelo game.
 * "Entscheidung" opens the current period's column for strategy marks. Four grid events (typing,
 * cell change, Enter, leaving the grid) check each mark, keep a refused one open, and on a clean
 * exit recompute the periods and show the overview. The output bar shows period and total results.
 * Printing with the info line copies its captions into an extra heading row of a separate grid.
 */
#include "games/quantirelo.h"

#include "games/GameControls.h"
#include "games/U_quantirelo.h"
#include "games/spmenue.h"
#include "rtl/CurrencyText.h"
#include "rtl/Format.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <algorithm>

namespace marwendo {

using namespace marwendo::quantirelo;

// Names the live form. The destructor clears it only while it still names that form, so destroying
// an older form leaves a newer one's pointer in place.
TFormQuantirelo* FormQuantirelo = nullptr;

namespace {

// Height of the info line. placeGridPanel reserves it under the title, and placeInfoLabels centres
// the labels vertically within it.
constexpr int kQuantireloInfoHeight = 25;
// hideGrid restores this width before every table, so no table inherits the widths of the one
// before.
constexpr int kQuantireloColWidth = 80;
// One name serves the form options and the game-button registration.
const QString kQuantireloGame = QStringLiteral("QUANTIRELO");

}  // namespace

TFormQuantirelo::TFormQuantirelo(QWidget* owner)
    : TGameForm(owner, {QStringLiteral("FormQuantirelo"),
                        QStringLiteral("Planspiel QUANTIRELO"),
                        {779, 480},
                        300,
                        kQuantireloGame,
                        QStringLiteral("qro")})
{
    FormQuantirelo = this;
    buildControls();
    tabTopBarBefore(PanelGrid);
}

TFormQuantirelo::~TFormQuantirelo()
{
    if (FormQuantirelo == this)
        FormQuantirelo = nullptr;
}

void TFormQuantirelo::buildControls()
{
    PanelEingabe = NewGameBar(this, QStringLiteral("PanelEingabe"), 34);
    BitBtnPeriode = NewGameButton(PanelEingabe, QStringLiteral("BitBtnPeriode"),
                                  QStringLiteral("Periodennummer"),
                                  QStringLiteral("Periodennummer auswählen"), 4, 4);
    BitBtnEntscheidung = NewGameButton(
        PanelEingabe, QStringLiteral("BitBtnEntscheidung"), QStringLiteral("Entscheidung"),
        QStringLiteral("Eingabe der Unternehmensentscheidungen"), 128, 4);
    BitBtnRueckmeldung = NewGameButton(
        PanelEingabe, QStringLiteral("BitBtnRueckmeldung"), QStringLiteral("Rückmeldung"),
        QStringLiteral("Rückmeldung der Ergebnisse an die einzelnen Unternehmen"), 252, 4);
    BitBtnNachfrage = NewGameButton(
        PanelEingabe, QStringLiteral("BitBtnNachfrage"), QStringLiteral("Strategiekombinationen"),
        QStringLiteral("Übersicht über Gewinne /Verluste bei verschiedenen Strategiekombinationen"),
        376, 4, 160);
    BitBtnAusgabe =
        NewGameButton(PanelEingabe, QStringLiteral("BitBtnAusgabe"), QStringLiteral("Auswertung"),
                      QStringLiteral("Ausgabe verschiedener Auswertungstabellen"), 540, 4);
    BitBtnDruck1 = NewGameButton(PanelEingabe, QStringLiteral("BitBtnDruck1"),
                                 QStringLiteral("Drucken"), QString(), 664, 4, 100);

    // Only one of the entry and output bars shows at a time: BitBtnAusgabeClick swaps to output,
    // BitBtnZurEingabeClick swaps back.
    PanelAusgabe = NewGameBar(this, QStringLiteral("PanelAusgabe"), 34);
    BitBtnZurEingabe =
        NewGameButton(PanelAusgabe, QStringLiteral("BitBtnZurEingabe"),
                      QStringLiteral("Neue Eingabe"), QStringLiteral("Eingabe neuer Daten"), 4, 4);
    BitBtnPeriodeErg = NewGameButton(
        PanelAusgabe, QStringLiteral("BitBtnPeriodeErg"), QStringLiteral("Periodenergebnis"),
        QStringLiteral("Ergebnisse (Gewinn/Verlust) der aktuellen Periode"), 128, 4, 130);
    BitBtnGesamtErg = NewGameButton(PanelAusgabe, QStringLiteral("BitBtnGesamtErg"),
                                    QStringLiteral("Gesamtergebnis"),
                                    QStringLiteral("Gesamtergebnis aller Perioden"), 262, 4, 130);
    BitBtnDruck2 = NewGameButton(PanelAusgabe, QStringLiteral("BitBtnDruck2"),
                                 QStringLiteral("Drucken"), QString(), 396, 4, 100);

    PanelPeriode = NewGameBar(this, QStringLiteral("PanelPeriode"), 34);
    PanelPeriode->SetCaption(QStringLiteral("  Periode auswählen: "));
    PanelPeriode->SetAlignment(taLeftJustify);
    // The period field runs from 1 to Periods and starts at 1.
    SpinEditPeriode = NewGameSpin(PanelPeriode, QStringLiteral("SpinEditPeriode"), 1, Periods, 1,
                                  QRect(160, 5, 50, 24));
    SpeedButtonPeriode =
        NewGameConfirmButton(PanelPeriode, QStringLiteral("SpeedButtonPeriode"), 216,
                             QStringLiteral("Periodennummer bestätigen"), SpinEditPeriode);
    RefuseUntakenPeriodNumbers(SpinEditPeriode);
    buildGridPanel();

    BitBtnPeriode->OnClick = [this] { BitBtnPeriodeClick(); };
    SpeedButtonPeriode->OnClick = [this] { SpeedButtonPeriodeClick(); };
    BitBtnEntscheidung->OnClick = [this] { BitBtnEntscheidungClick(); };
    BitBtnRueckmeldung->OnClick = [this] { BitBtnRueckmeldungClick(); };
    BitBtnNachfrage->OnClick = [this] { BitBtnNachfrageClick(); };
    BitBtnAusgabe->OnClick = [this] { BitBtnAusgabeClick(); };
    BitBtnDruck1->OnClick = [this] { BitBtnDruck1Click(); };
    BitBtnZurEingabe->OnClick = [this] { BitBtnZurEingabeClick(); };
    BitBtnPeriodeErg->OnClick = [this] { BitBtnPeriodeErgClick(); };
    BitBtnGesamtErg->OnClick = [this] { BitBtnGesamtErgClick(); };
    // Both print buttons share one handler; it prints whatever the grid panel currently shows.
    BitBtnDruck2->OnClick = [this] { BitBtnDruck1Click(); };
    BitBtnEinEnde->OnClick = [this] { BitBtnEinEndeClick(); };
    // Typing, cell changes, Enter and leaving the grid together carry the strategy entry and its
    // refusals.
    StringGrid->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridSetEditText(c, r, v);
    };
    StringGrid->OnKeyPress = [this](QChar& key) { StringGridKeyPress(key); };
    StringGrid->OnSelectCell = [this](int c, int r, bool& canSelect) {
        StringGridSelectCell(c, r, canSelect);
    };
    StringGrid->OnExit = [this] { StringGridExit(); };
}

void TFormQuantirelo::buildGridPanel()
{
    PanelGrid = ui::NewPanel(this, QStringLiteral("PanelGrid"), alClient);
    PanelGrid->SetCaption(QString());
    PanelGrid->Hide();
    PanelGridTitel = ui::NewControl<TGameGridTitle>(PanelGrid, QStringLiteral("PanelGridTitel"));
    // Sits on the grid title. It is shown only while a strategy column takes input and hidden
    // again by hideGrid and BitBtnEinEndeClick.
    BitBtnEinEnde = NewGameButton(PanelGridTitel, QStringLiteral("BitBtnEinEnde"),
                                  QStringLiteral("Eingabe beenden"), QString(), 4, 0, 130);
    BitBtnEinEnde->Hide();
    Panelinfo1 = ui::NewControl<TPanel>(PanelGrid, QStringLiteral("Panelinfo1"));
    Panelinfo1->SetCaption(QString());
    Panelinfo1->Hide();
    LabelInfo1 = ui::NewControl<TLabel>(Panelinfo1, QStringLiteral("LabelInfo1"));
    LabelInfo2 = ui::NewControl<TLabel>(Panelinfo1, QStringLiteral("LabelInfo2"));
    LabelInfo3 = ui::NewControl<TLabel>(Panelinfo1, QStringLiteral("LabelInfo3"));
    StringGrid = ui::NewControl<TStringGrid>(PanelGrid, QStringLiteral("StringGrid"));
    StringGrid->SetDefaultColWidth(kQuantireloColWidth);
    PanelGridTitel->SetGrid(StringGrid);
    // Every resize lays out the title, the info line and the grid again.
    PanelGrid->OnResize = [this] { placeGridPanel(); };
}

void TFormQuantirelo::placeGridPanel()
{
    const QRect area = PanelGrid->contentsRect();
    PanelGridTitel->setGeometry(area.x(), area.y(), area.width(), GameTitleHeight);
    int top = area.y() + GameTitleHeight;
    if (!Panelinfo1->isHidden()) {
        Panelinfo1->setGeometry(area.x(), top, area.width(), kQuantireloInfoHeight);
        top += kQuantireloInfoHeight;
        placeInfoLabels();
    }
    // The grid takes what is left below. For example, with a content height of 400 and the info
    // line shown, the grid gets 400 − GameTitleHeight − 25, never less than 0.
    StringGrid->setGeometry(area.x(), top, area.width(), std::max(0, area.bottom() + 1 - top));
}

void TFormQuantirelo::hideGrid()
{
    // The next step's grid takes no choices until "Entscheidung" asks again.
    BitBtnEinEnde->Hide();
    PanelGrid->Hide();
    Panelinfo1->Hide();
    StringGrid->SetDefaultColWidth(kQuantireloColWidth);
    placeGridPanel();
}

void TFormQuantirelo::showGrid(const GameGrid& table)
{
    FillGrid(*StringGrid, table);
    PanelGridTitel->SetTitle(table.title);
}

void TFormQuantirelo::showChoiceOverview()
{
    showGrid(ShowChoiceOverview(Quantirelo));
}

// --- creation, leaving -------------------------------------------------------------

void TFormQuantirelo::FormCreate()
{
    PlaceGameForm();
    // The game holds its currency suffix as a space followed by the currency text.
    Quantirelo.CurrencySuffix = QStringLiteral(" ") + rtl::CurrencyFromThirdCharacter();
    placeGridPanel();
    // A freshly created form has nothing to save until a step sets GameHasData.
    Quantirelo.GameHasData = false;
    TForm::FormCreate();
}

void TFormQuantirelo::FormShow()
{
    // Every showing of the form starts from a reset game with no decisions marked.
    ResetOligopolyGame(Quantirelo);
    noDecisionsEntered();
    gameKept();
    TForm::FormShow();
}

// --- the course of a game -------------------------------------------------------------

void TFormQuantirelo::BitBtnNeuClick()
{
    // Asked first: a save that did not happen leaves the screen as it was.
    if (!dataQuestion(true))
        return;
    PanelEingabe->Hide();
    PanelAusgabe->Hide();
    PanelPeriode->Hide();
    hideGrid();
    SpinEditPeriode->SetValue(1);
    ResetOligopolyGame(Quantirelo);
    noDecisionsEntered();
    // The new game counts as data at once and its period is computed, so it can be saved and
    // viewed before any entry.
    Quantirelo.GameHasData = true;
    ComputeOligopolyPeriod(Quantirelo);
    // A new game of all "A" holds nothing typed: leaving it asks nothing.
    gameKept();
    PanelEingabe->Show();
    // Into the steps of the new game: on "Neu" the next key would ask to
    // drop it.
    ui::FocusFirstIn(PanelEingabe);
}

void TFormQuantirelo::BitBtnPeriodeClick()
{
    hideGrid();
    // The field offers the last period reached, not the current one.
    OfferPeriod(*SpinEditPeriode, Quantirelo.LastPeriod);
    PanelEingabe->Hide();
    PanelPeriode->Show();
    // The period is the game's, set by the program: the field placed in
    // focus offers it selected, so the number typed replaces it.
    ui::SetFocusTo(SpinEditPeriode);
}

void TFormQuantirelo::SpeedButtonPeriodeClick()
{
    // Clamped into 1..Periods: a 0 becomes 1, and a number above Periods becomes Periods.
    // LastPeriod below only ever grows.
    Quantirelo.CurrentPeriod = std::clamp(SpinEditPeriode->Value(), 1, Periods);
    PanelPeriode->Hide();
    PanelEingabe->Show();
    Quantirelo.LastPeriod = std::max(Quantirelo.LastPeriod, Quantirelo.CurrentPeriod);
    // The steps of the game, not a top button that one key would press.
    ui::SetFocusTo(BitBtnEntscheidung);
}

void TFormQuantirelo::BitBtnEntscheidungClick()
{
    // A period played is entered again only when the game master says so.
    if (!mayEnterDecisions(std::max(Quantirelo.CurrentPeriod, 1)))
        return;
    hideGrid();
    PanelGrid->Show();
    Quantirelo.CurrentPeriod = std::max(Quantirelo.CurrentPeriod, 1);
    showChoiceOverview();
    Quantirelo.LastPeriod = std::max(Quantirelo.LastPeriod, Quantirelo.CurrentPeriod);
    // Only the current period's column takes input.
    StringGrid->SetColCount(Quantirelo.CurrentPeriod + 1);
    // These leave exactly one editable column. For period 3 the grid has 4 columns, columns 0 to 2
    // are fixed, and column 3 takes the marks.
    StringGrid->SetFixedCols(Quantirelo.CurrentPeriod);
    // Rows marked as edited in an earlier entry must not count as emptied in this one.
    editedChoices_.clear();
    StringGrid->SetOptions(StringGrid->Options() | goEditing | goTabs);
    StringGrid->FocusCell(Quantirelo.CurrentPeriod, 1);
    PanelEingabe->Hide();
    BitBtnEinEnde->Show();
}

void TFormQuantirelo::StringGridSetEditText(int col, int row, const QString& value)
{
    // Skips the handler's own rewrite and cells outside the range. Row r is firm r and column c is
    // period c.
    if (rewritingCell_ || col < 1 || col > Periods || row < 1 || row > Firms)
        return;
    // A text the cell refuses stays as typed, to be refused when the cell is
    // left; the strategy held stays until "A" or "B" is typed.
    editedChoices_.insert(row);
    if (!StrategyRefusal(value).isEmpty())
        return;
    // Only the first non-blank character counts, upper-cased. For example, " b" becomes "B" if
    // StrategyRefusal lets it through.
    const QString text = value.trimmed().left(1).toUpper();
    OligopolyFirmPeriod& choice = Quantirelo.at(row, col);
    // Any accepted mark other than "A" counts as not playing A, and the mark itself is kept.
    choice.PlaysA = text == QStringLiteral("A");
    choice.ChoiceMark = text[0];
    // The flag makes SetEditText and the cell-change check ignore this rewrite. %4s pads the mark
    // to four characters.
    rewritingCell_ = true;
    StringGrid->SetCells(col, row, rtl::Format(QStringLiteral("%4s"), {text}));
    rewritingCell_ = false;
}

QString TFormQuantirelo::choiceRefusal(int col, int row) const
{
    // There is no refusal outside an open entry, outside the current period's column, or outside
    // the firm rows.
    if (!StringGrid->HasOption(goEditing) || col != Quantirelo.CurrentPeriod || row < 1 ||
        row > Firms)
        return {};
    // A cell not chosen yet shows blank; one the game master emptied is refused.
    const QString text = StringGrid->Cells(col, row);
    if (text.trimmed().isEmpty() && !editedChoices_.contains(row))
        return {};
    return StrategyRefusal(text);
}

QPoint TFormQuantirelo::firstRefusedChoice() const
{
    // Rows are scanned from the top, so the highest firm with a refused text is corrected first.
    for (int row = 1; row <= Firms; ++row)
        if (!choiceRefusal(Quantirelo.CurrentPeriod, row).isEmpty())
            return {Quantirelo.CurrentPeriod, row};
    return {-1, -1};
}

bool TFormQuantirelo::keepRefusedEntry()
{
    const QPoint cell = firstRefusedChoice();
    if (cell.x() < 0)
        return false;
    const QString refusal = choiceRefusal(cell.x(), cell.y());
    // The refusal is found once and handed on as a checker that returns it for any text.
    ReturnToRefusedCell(*StringGrid, cell, [refusal](const QString&) { return refusal; });
    return true;
}

void TFormQuantirelo::StringGridSelectCell(int, int, bool& canSelect)
{
    // Leaving a strategy cell by Tab, arrow or click: its text is taken or refused.
    const QString refusal =
        rewritingCell_ ? QString() : choiceRefusal(StringGrid->Col(), StringGrid->Row());
    if (refusal.isEmpty())
        return;
    // Blocks the move, says why, and reopens the editor on the same cell.
    canSelect = false;
    ui::ShowMessage(
        RefusedCellMessage(*StringGrid, {StringGrid->Col(), StringGrid->Row()}, refusal));
    StringGrid->SetEditorMode(true);
}

void TFormQuantirelo::StringGridKeyPress(QChar& key)
{
    // Only Enter counts, and only while a column takes input.
    if (key != u'\r' || !StringGrid->HasOption(goEditing))
        return;
    const int col = StringGrid->Col(), row = StringGrid->Row();
    if (const QString refusal = choiceRefusal(col, row); !refusal.isEmpty()) {
        ReturnToRefusedCell(*StringGrid, {col, row}, [refusal](const QString&) { return refusal; });
        key = QChar();
        return;
    }
    // Enter moves one row down. On the last row it ends the entry as the button would, and
    // swallows the key.
    if (row < StringGrid->RowCount() - 1) {
        StringGrid->MoveTo(StringGrid->Col(), row + 1);
    } else {
        BitBtnEinEndeClick();
        key = QChar();
    }
}

void TFormQuantirelo::StringGridExit()
{
    // Leaving a grid that shows a result table changes nothing.
    if (!StringGrid->HasOption(goEditing))
        return;
    // A refused text keeps the entry open instead of closing it.
    if (firstRefusedChoice().x() >= 0) {
        // The entry stays open on the refused text.
        KeepRefusedEntryWhenFocusSettles(*StringGrid, this, [this] { keepRefusedEntry(); });
        return;
    }
    StringGrid->SetEditorMode(false);
    StringGrid->SetOption(goEditing, false);
    // The overview shown next takes no entry: Tab leaves it at once.
    StringGrid->SetOption(goTabs, false);
    editedChoices_.clear();
    decisionsEntered(Quantirelo.CurrentPeriod);
    // Every period up to LastPeriod is recomputed so the later ones follow the change. Then
    // CurrentPeriod moves to LastPeriod: after period 2 of 4 is corrected, the overview stands at
    // period 4.
    ComputeOligopolyPeriods(Quantirelo, Quantirelo.LastPeriod);
    Quantirelo.CurrentPeriod = Quantirelo.LastPeriod;
    showChoiceOverview();
}

void TFormQuantirelo::BitBtnEinEndeClick()
{
    // While a text is refused, the button leaves the grid open on it.
    if (keepRefusedEntry())
        return;
    StringGridExit();
    PanelEingabe->Show();
    // After the entry, the keys go to "Strategiekombinationen".
    BitBtnNachfrage->SetFocus();
    BitBtnEinEnde->Hide();
}

void TFormQuantirelo::BitBtnNachfrageClick()
{
    hideGrid();
    PanelGrid->Show();
    showGrid(ShowChoiceCombinations(Quantirelo));
}

void TFormQuantirelo::BitBtnRueckmeldungClick()
{
    hideGrid();
    PanelGrid->Show();
    // The periods before it too: its result starts from theirs.
    ComputeOligopolyPeriods(Quantirelo, Quantirelo.CurrentPeriod);
    showGrid(ShowOligopolyPeriodResult(Quantirelo));
}

void TFormQuantirelo::BitBtnAusgabeClick()
{
    hideGrid();
    // Opening the output marks the game as data and lifts both periods to at least 1, so the
    // result tables have a period to show.
    Quantirelo.GameHasData = true;
    PanelEingabe->Hide();
    Quantirelo.CurrentPeriod = std::max(Quantirelo.CurrentPeriod, 1);
    Quantirelo.LastPeriod = std::max(Quantirelo.LastPeriod, 1);
    PanelAusgabe->Show();
    ui::SetFocusTo(BitBtnPeriodeErg);
}

void TFormQuantirelo::BitBtnZurEingabeClick()
{
    hideGrid();
    PanelAusgabe->Hide();
    PanelEingabe->Show();
    ui::FocusFirstIn(PanelEingabe);
}

void TFormQuantirelo::BitBtnPeriodeErgClick()
{
    hideGrid();
    PanelGrid->Show();
    // Results are computed over all Periods, not only the ones reached.
    ComputeOligopolyPeriods(Quantirelo, Periods);
    showGrid(ShowOligopolyPeriodResult(Quantirelo));
    // Into the result: Tab from its button went on to "Drucken".
    ui::SetFocusTo(StringGrid);
}

void TFormQuantirelo::BitBtnGesamtErgClick()
{
    hideGrid();
    PanelGrid->Show();
    ComputeOligopolyPeriods(Quantirelo, Periods);
    const OligopolyTotalResult total = ShowOligopolyTotalResult(Quantirelo);
    showGrid(total.grid);
    // Up to three info captions are shown. Each label keeps its wanted left edge and the column it
    // stands over; placeInfoLabels uses the edge and fillPrintGrid uses the column.
    TLabel* const labels[] = {LabelInfo1, LabelInfo2, LabelInfo3};
    for (int i = 0; i < 3 && i < total.info.size(); ++i) {
        labels[i]->SetCaption(total.info[i].caption);
        labels[i]->adjustSize();
        infoLeft_[std::size_t(i)] = total.info[i].left;
        infoCol_[std::size_t(i)] = total.info[i].overCol;
    }
    Panelinfo1->Show();
    placeGridPanel();
    ui::SetFocusTo(StringGrid);
}

void TFormQuantirelo::placeInfoLabels()
{
    constexpr int gap = 8;
    TLabel* const labels[] = {LabelInfo1, LabelInfo2, LabelInfo3};
    // From the last label back: each ends inside the line and before the
    // one after it.
    int end = Panelinfo1->contentsRect().right() + 1 - gap;
    for (int i = 2; i >= 0; --i) {
        TLabel* label = labels[i];
        // A label that would not fit is pushed left, but never past 0.
        const int left = std::max(0, std::min(infoLeft_[std::size_t(i)], end - label->width()));
        label->move(left, (kQuantireloInfoHeight - label->height()) / 2);
        end = left - gap;
    }
}

void TFormQuantirelo::BitBtnDruck1Click()
{
    if (PanelGrid->isHidden())
        return;
    // Landscape is chosen when the grid is wider than 750.
    ForceLandscape = StringGrid->GridWidth() > 750;
    if (Panelinfo1->isHidden()) {
        PrintGridTitled(PanelGridTitel->Caption(), *StringGrid);
        return;
    }
    // The page is read without the screen: the headings over the column
    // groups go with it.
    TStringGrid printed;
    fillPrintGrid(printed);
    PrintGridTitled(PanelGridTitel->Caption(), printed);
}

void TFormQuantirelo::fillPrintGrid(TStringGrid& printed) const
{
    const int cols = StringGrid->ColCount();
    printed.SetColCount(cols);
    // The copy gains one more fixed row at the top, so screen cell (c, r) lands at (c, r + 1).
    printed.SetRowCount(StringGrid->RowCount() + 1);
    printed.SetFixedRows(StringGrid->FixedRows() + 1);
    printed.SetFixedCols(StringGrid->FixedCols());
    for (int c = 0; c < cols; ++c) {
        printed.SetColWidths(c, StringGrid->ColWidths(c));
        for (int r = 0; r < StringGrid->RowCount(); ++r)
            printed.SetCells(c, r + 1, StringGrid->Cells(c, r));
    }
    // Each caption ends over the last column of its group and reaches left
    // over the blank cells of that row.
    const TLabel* const labels[] = {LabelInfo1, LabelInfo2, LabelInfo3};
    // Row 0 of the copy takes each caption in its stored column.
    for (int i = 0; i < 3; ++i)
        printed.SetCells(infoCol_[std::size_t(i)], 0, labels[i]->Caption());
}

void RegisterQuantirelo()
{
    // Hands the game name and the form pointer to the game menu.
    RegisterGameButton(kQuantireloGame, FormQuantirelo);
}

}  // namespace marwendo
