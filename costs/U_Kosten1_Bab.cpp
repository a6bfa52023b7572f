// "Vollkostenrechnung" of TFormKosten: the full-cost panel with its switch
// between the sub-programs, and the cost-centre sheet
// (Betriebsabrechnungsbogen): panel, handlers, grids, drawn sheets, print
// page and "*.bab" files.
#include "costs/FigureBounds.h"
#include "costs/ResultsHeld.h"
#include "costs/U_Kosten1.h"

#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "rtl/TypedFigure.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

#include <algorithm>

namespace {

// Every routine in this file reads and writes the one full-cost state held in the global Kosten,
// so the panels, files and sheets below all share it.
FullCostState& Voll()
{
    return Kosten.KostenVoll;
}

// Both grid modes below build on these line options. The editable mode adds editing and Tab on top
// of them.
constexpr TGridOptions kBabGridLines = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;

}  // namespace

// --- building -------------------------------------------------------------------

void TFormKosten::buildFullCostPanel()
{
    // The panel starts 50 high. ButtonVKClick and the sub-program handlers set its real height
    // from the parts they show.
    PanelVoll = ui::NewPanel(this, QStringLiteral("PanelVoll"), alTop, 50);
    PanelVoll->SetBevelOuter(bvNone);
    PanelVollTitel = ui::NewPanel(PanelVoll, QStringLiteral("PanelVollTitel"), alTop, 20);
    PanelVollTitel->SetCaption(QStringLiteral("Vollkostenrechnung"));
    RadioGroupVK = ui::NewRadioGroup(
        PanelVoll, QStringLiteral("RadioGroupVK"), QString(), 4,
        {QStringLiteral("Betriebsabrechnungsbogen"), QStringLiteral("Normalkostenrechnung"),
         QStringLiteral("Kostenträgerrechnung"), QStringLiteral("Vollkosten/Deckungsbeitrag")});
    RadioGroupVK->SetHeight(30);  // room for the items' full height
    RadioGroupVK->SetAlign(alTop);
    RadioGroupVK->OnClick = [this] { RadioGroupVKClick(); };

    // The rate panel stands right under the switch, so that it shows in
    // full above whatever sub-program panel it covers.
    buildRatePanel();
    buildCostCentrePanel();
    auto placeholder = [this](const QString& name) {
        TPanel* p = ui::NewPanel(PanelVoll, name, alTop, 40);
        p->Hide();
        return p;
    };
    buildNormalCostPanel();
    buildCostUnitPanel();
    buildFullCostContributionPanel();
    // It stays hidden until ButtonVKClick opens the full-cost program.
    PanelVoll->Hide();
}

namespace {

// A kind counts as held if its trimmed name is not empty or any amount is nonzero. For example, a
// kind named "  " with all amounts 0 is not held, so lowering the count drops it without a
// question.
bool BabKindHeld(const OverheadKind& o)
{
    return !rtl::Trim(o.Name).isEmpty() || o.Total != 0 || o.Material != 0 || o.Fertigung != 0 ||
           o.Verwaltung != 0 || o.Vertrieb != 0;
}

}  // namespace

void TFormKosten::buildCostCentrePanel()
{
    // The sheet's panel holds an entry part (the count row plus the reference figures) and an
    // output bar. The handlers size and show these parts one at a time.
    PanelBAB = ui::NewPanel(PanelVoll, QStringLiteral("PanelBAB"), alTop, 120);
    PanelBAB->SetBevelOuter(bvNone);
    PanelBABEin = ui::NewPanel(PanelBAB, QStringLiteral("PanelBABEin"), alTop, 70);
    PanelBABEin->SetBevelOuter(bvNone);

    PanelBABButton = ui::NewPanel(PanelBABEin, QStringLiteral("PanelBABButton"), alTop, 62);
    LabelBabTitel = ui::NewControl<TLabel>(PanelBABButton, QStringLiteral("LabelBabTitel"));
    LabelBabTitel->SetCaption(QStringLiteral("BETRIEBSABRECHNUNGSBOGEN"));
    LabelBabTitel->SetBounds(8, 6, 300, 18);
    LabelBabAnzahl = ui::NewControl<TLabel>(PanelBABButton, QStringLiteral("LabelBabAnzahl"));
    LabelBabAnzahl->SetCaption(QStringLiteral("Wieviele Gemeinkostenarten liegen vor (max. 12): "));
    LabelBabAnzahl->SetBounds(8, 35, 330, 18);
    // The count runs from 1 to BabMaxKinds and starts at 1 before any sheet is loaded.
    SpinEditVoll1 = ui::NewControl<TSpinEdit>(PanelBABButton, QStringLiteral("SpinEditVoll1"));
    SpinEditVoll1->SetMinValue(1);
    SpinEditVoll1->SetMaxValue(BabMaxKinds);
    SpinEditVoll1->SetValue(1);
    // The rule ties the field to the sheet's kind count. "held" reads the count and "take" writes
    // it. holdsFigures and dropItem get 1-based kind numbers, so kind k is Kinds.at(k - 1). On
    // lowering, a held kind is asked about before it is reset to an empty OverheadKind.
    SpinEditVoll1->SetCountRule(
        {.held = [] { return int(Voll().Bab.OverheadKindCount); },
         .take =
             [this](int n) {
                 CostCentreSheet& s = Voll().Bab;
                 // This is worked out before the new count is stored, since it compares against
                 // the old one.
                 const bool lowered = n < s.OverheadKindCount;
                 // Any change of count means the sheet's result no longer matches, so it must be
                 // evaluated again.
                 if (s.OverheadKindCount != n)
                     s.CostCentreSheetDone = false;
                 s.OverheadKindCount = n;
                 // The closed entry beside the count keeps no row of the
                 // kinds given up.
                 if (lowered && PanelBABButton->isVisibleTo(this) &&
                     PanelStringGrid->isVisibleTo(this) && !StringGrid->HasOption(goEditing)) {
                     // The header redraw reshapes the grid to the new count; the values are then
                     // written into it from row 2 on.
                     ShowOverheadEntryHeader();
                     ShowOverheadValues();
                 }
             },
         .holdsFigures = [](int k) { return BabKindHeld(Voll().Bab.Kinds.at(k - 1)); },
         .dropItem = [](int k) { Voll().Bab.Kinds.at(k - 1) = OverheadKind{}; },
         .question = TSpinEdit::ItemsQuestion(
             QStringLiteral(
                 "Die Gemeinkostenart %1 geht mit ihren Beträgen verloren.\nFortfahren?"),
             QStringLiteral("Die Gemeinkostenarten %1 bis %2 gehen mit ihren Beträgen verloren.\n"
                            "Fortfahren?"))});
    SpinEditVoll1->SetRangeMessage(
        QStringLiteral("Bitte die Zahl der Gemeinkostenarten eingeben (%1 bis %2)!"));
    SpinEditVoll1->SetBounds(340, 31, 50, 23);
    // Enter goes on to "Eingabe" beside it, as Tab does.
    SpinEditVoll1->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnBab1, key); };
    // The four buttons stand in one row 98 apart, each 95 wide, from x 400 to 789.
    BitBtnBab1 = ui::NewButton<TBitBtn>(PanelBABButton, QStringLiteral("BitBtnBab1"),
                                        QStringLiteral("Eingabe"), 400, 30, 95, 27);
    BitBtnBab3 = ui::NewButton<TBitBtn>(PanelBABButton, QStringLiteral("BitBtnBab3"),
                                        QStringLiteral("Öffnen"), 498, 30, 95, 27);
    BitBtnBab4 = ui::NewButton<TBitBtn>(PanelBABButton, QStringLiteral("BitBtnBab4"),
                                        QStringLiteral("Speichern"), 596, 30, 95, 27);
    BitBtnBab2 = ui::NewButton<TBitBtn>(PanelBABButton, QStringLiteral("BitBtnBab2"),
                                        QStringLiteral("Auswertung"), 694, 30, 95, 27);
    BitBtnBab2->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    BitBtnBab3->SetGlyph(ui::StandardIcon(QStyle::SP_DialogOpenButton));
    BitBtnBab4->SetGlyph(ui::StandardIcon(QStyle::SP_DialogSaveButton));

    // The five reference rows need 162 pixels. The last row starts at 30 + 26 * 4 = 134 and its
    // 23-high edit ends at 157.
    PanelEingabeBAB = ui::NewPanel(PanelBABEin, QStringLiteral("PanelEingabeBAB"), alTop, 162);
    LabelBabBezug = ui::NewControl<TLabel>(PanelEingabeBAB, QStringLiteral("LabelBabBezug"));
    LabelBabBezug->SetCaption(
        QStringLiteral("BEZUGSGRÖSSEN FÜR DIE BERECHNUNG DER ZUSCHLAGSSÄTZE:"));
    LabelBabBezug->SetBounds(8, 6, 500, 18);
    // These are parallel arrays of member pointers, so the loop can create each label/edit pair
    // and store it in its member. Labels are numbered 14 to 18 and edits 11 to 15.
    TLabel** labels[] = {&LabelVoll14, &LabelVoll15, &LabelVoll16, &LabelVoll17, &LabelVoll18};
    TEdit** edits[] = {&EditVoll11, &EditVoll12, &EditVoll13, &EditVoll14, &EditVoll15};
    for (int i = 0; i < 5; ++i) {
        const int top = 30 + 26 * i;
        *labels[i] =
            ui::NewControl<TLabel>(PanelEingabeBAB, QStringLiteral("LabelVoll%1").arg(14 + i));
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetBounds(8, top + 3, 500, 18);
        *edits[i] =
            ui::NewControl<TEdit>(PanelEingabeBAB, QStringLiteral("EditVoll%1").arg(11 + i));
        (*edits[i])->SetBounds(512, top, 130, 23);
    }
    // Enter walks the reference fields in order, 11 to 15. The last one hands over to the grid's
    // first entry cell.
    EditVoll11->OnKeyPress = [this](QChar& key) { EditVoll11KeyPress(key); };
    EditVoll12->OnKeyPress = [this](QChar& key) { EditVoll12KeyPress(key); };
    EditVoll13->OnKeyPress = [this](QChar& key) { EditVoll13KeyPress(key); };
    EditVoll14->OnKeyPress = [this](QChar& key) { EditVoll14KeyPress(key); };
    EditVoll15->OnKeyPress = [this](QChar& key) { EditVoll15KeyPress(key); };

    // The print button sits right-aligned in its own 120-wide panel; the other output buttons are
    // placed from the left.
    PanelBabAus = ui::NewPanel(PanelBAB, QStringLiteral("PanelBabAus"), alTop, 36);
    TPanel* druck = ui::NewPanel(PanelBabAus, QStringLiteral("PanelBabDruck"), alRight);
    druck->SetWidth(120);
    druck->SetBevelOuter(bvNone);
    BitBtnBABDruck = ui::NewButton<TBitBtn>(druck, QStringLiteral("BitBtnBABDruck"),
                                            QStringLiteral("Drucken"), 8, 4, 105, 27);
    BitBtnBABDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtnBabNeu = ui::NewButton<TBitBtn>(PanelBabAus, QStringLiteral("BitBtnBabNeu"),
                                          QStringLiteral("Neue Eingabe"), 4, 4, 118, 27);
    BitBtnBabNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    BitBtnBab = ui::NewButton<TBitBtn>(PanelBabAus, QStringLiteral("BitBtnBab"),
                                       QStringLiteral("  BAB"), 126, 4, 100, 27);
    BitBtnBabZuschlag = ui::NewButton<TBitBtn>(PanelBabAus, QStringLiteral("BitBtnBabZuschlag"),
                                               QStringLiteral("Zuschläge"), 230, 4, 110, 27);
    BitBtnBabSelbst = ui::NewButton<TBitBtn>(PanelBabAus, QStringLiteral("BitBtnBabSelbst"),
                                             QStringLiteral("Selbstkosten"), 344, 4, 120, 27);
    // The output bar shows only after "Auswertung"; BitBtnBab2Click shows it.
    PanelBabAus->Hide();

    BitBtnBab1->OnClick = [this] { BitBtnBab1Click(); };
    BitBtnBab2->OnClick = [this] { BitBtnBab2Click(); };
    BitBtnBab3->OnClick = [this] { BitBtnBab3Click(); };
    BitBtnBab4->OnClick = [this] { BitBtnBab4Click(); };
    BitBtnBabNeu->OnClick = [this] { BitBtnBabNeuClick(); };
    BitBtnBab->OnClick = [this] { BitBtnBabClick(); };
    BitBtnBabZuschlag->OnClick = [this] { BitBtnBabZuschlagClick(); };
    BitBtnBabSelbst->OnClick = [this] { BitBtnBabSelbstClick(); };
    BitBtnBABDruck->OnClick = [this] { BitBtnBABDruckClick(); };
    PanelBAB->Hide();
}

// --- the switch -------------------------------------------------------------------

void TFormKosten::ButtonVKClick()
{
    // Started afresh: no sub-program is left by the switch below.
    shownVKItem_ = -1;
    // With no sub-program chosen, the panel needs room only for its title and the switch.
    PanelVoll->SetHeight(PanelVollTitel->Height() + RadioGroupVK->Height() + 2);
    PanelBABEin->Show();
    PanelBABButton->Show();
    BitBtntraegerAusgabe->Hide();
    BitBtnBab2->Hide();
    // All shared full-cost data starts over here, so nothing from an earlier run survives into the
    // new one.
    ResetFullCostState(Voll());
    Memo->SetLines(KostenMemoText(KostenMemo::Vollkosten));
    PanelBabAus->Hide();
    PanelBABEin->Show();
    HideResultPanels();
    HideSubTopicPanels();
    PanelVoll->Show();
    // Each field gets a single space rather than an empty text. costCentreEntryDone reads a lone
    // space as 0.
    for (TEdit* e : {EditVoll11, EditVoll12, EditVoll13, EditVoll14, EditVoll15, EdittraegerEin1,
                     EdittraegerEin2, EdittraegerEin3, EdittraegerEin4})
        e->SetText(QStringLiteral(" "));
    for (TEdit* e : normalRateEdits())
        e->SetText(QStringLiteral(" "));
    Memo->Show();
    // With the item set to -1 and shownVKItem_ also -1, the call below asks nothing and hides
    // every sub-program panel. It then returns early, because no branch matches -1.
    RadioGroupVK->SetItemIndex(-1);
    RadioGroupVKClick();
}

// Maps a switch item to its work case for the typed-work bookkeeping. Items 2 and 3 share "ktr";
// any other item, -1 included, gets an empty string.
QString TFormKosten::fullCostCase(int item)
{
    // The cost-centre sheet, the normal costing on it (its rates only), and
    // the cost-unit programme shared by its two sub-programs.
    if (item == 0)
        return QStringLiteral("bab");
    if (item == 1)
        return QStringLiteral("nk");
    if (item == 2 || item == 3)
        return QStringLiteral("ktr");
    return QString();
}

// isVisibleTo checks a panel against this form only, so the answer holds whether the form itself
// is shown or not. Item -1 has no entry and gives false.
bool TFormKosten::fullCostEntryOpen(int item) const
{
    auto shown = [this](const QWidget* w) { return w->isVisibleTo(this); };
    switch (item) {
    case 0:
        return shown(PanelEingabeBAB);
    case 1:
        return shown(PanelNormalEin);
    case 2:
    case 3:
        return shown(BitBtnDatenEin) || shown(BitBtnEingabeEnde) || shown(BitBtnVDEinEnde) ||
               shown(PanelZuschlag);
    default:
        return false;
    }
}

void TFormKosten::RadioGroupVKClick()
{
    // The item put back after "Nein" changes nothing on screen.
    if (restoringVKItem_)
        return;
    // A switch that leaves an open entry with typed figures asks first;
    // "Nein" keeps the sub-program and its entry as they are.
    const int item = RadioGroupVK->ItemIndex();
    // Clicking the item already shown leaves nothing behind, so no question is asked.
    const bool leavesEntry = item != shownVKItem_ && fullCostEntryOpen(shownVKItem_);
    // This is taken before the question, because a "Ja" below is what drops the typed figures.
    const bool dropsTyped = leavesEntry && ui::HasTypedWork(this, fullCostCase(shownVKItem_));
    // On "Nein" the old item is put back. The flag around it makes the handler ignore that change.
    if (leavesEntry && !confirmDropEntry(fullCostCase(shownVKItem_))) {
        restoringVKItem_ = true;
        RadioGroupVK->SetItemIndex(shownVKItem_);
        restoringVKItem_ = false;
        return;
    }
    // The figures typed into the fields of an entry dropped with "Ja" go
    // with it: the sheet's fields show what the sheet holds (nothing before
    // its first entry ended), the normal rates start empty.
    if (dropsTyped && shownVKItem_ == 0) {
        const CostCentreSheet& held = Voll().Bab;
        // The figures are in edit order: FM, FL, StockChange, SekFt and SekVt go to EditVoll11
        // through EditVoll15.
        const double figures[] = {held.FM, held.FL, held.StockChange, held.SekFt, held.SekVt};
        const QList<TEdit*> edits{EditVoll11, EditVoll12, EditVoll13, EditVoll14, EditVoll15};
        for (int i = 0; i < 5; ++i)
            edits[i]->SetText(held.OverheadInputValid ? rtl::EntryFigureText(figures[i], 0)
                                                      : QStringLiteral(" "));
    }
    // The normal rates are all the normal costing holds: dropped, nothing
    // typed is left at stake there.
    if (dropsTyped && shownVKItem_ == 1) {
        // Only the normal rate fields from the fifth on are emptied; the first four keep their
        // text.
        for (TEdit* e : normalRateEdits().mid(4))
            e->SetText(QStringLiteral(" "));
        ui::MarkWorkKept(this, fullCostCase(1));
    }
    // "Ja" gave the typed figures up: an "Öffnen" over the case left does
    // not ask about them a second time.
    if (dropsTyped)
        ui::MarkWorkKept(this, fullCostCase(shownVKItem_));
    // The new item becomes the one shown. Its work case is set, so later typing is charged to it.
    shownVKItem_ = item;
    ui::SetWorkCase(this, fullCostCase(item));
    HideResultPanels();
    for (TPanel* p : {PanelBalken, PanelBAB, PanelNK, PanelKT, PanelVD})
        p->Hide();
    // Each switch resets these programme flags, so every sub-program starts without a valid
    // product or quantity entry.
    CostUnitProgramme& p = Voll().Programme;
    p.QuantitiesValid = p.RatesEntered = p.ChangeInputValid = p.ProductInputValid = false;
    lockProgrammeCount(false);  // no product entry stays open
    Memo->Show();
    Memo->SetLines({});
    // Item 1 shows its start and returns at once. Items 2 and 3 show theirs and then return at the
    // check for item 0. Only item 0 goes on to build the sheet's start, and -1 shows nothing.
    if (RadioGroupVK->ItemIndex() == 1) {
        showNormalCostStart();
        return;
    }
    if (RadioGroupVK->ItemIndex() == 2)
        showCostUnitStart();
    if (RadioGroupVK->ItemIndex() == 3)
        showFullCostContributionStart();
    if (RadioGroupVK->ItemIndex() != 0)
        return;
    // A blank line is added under the full-cost text.
    Memo->SetLines(KostenMemoText(KostenMemo::Vollkosten) << QStringLiteral(" "));
    PanelBabAus->Hide();
    PanelEingabeBAB->Hide();
    // Only the count row is shown; PanelEingabeBAB stays hidden until "Eingabe".
    PanelBABEin->SetHeight(PanelBABButton->Height() + 2);
    PanelBABEin->Show();
    PanelBAB->SetHeight(PanelBABEin->Height() + 50);
    PanelVoll->SetHeight(PanelBAB->Height());
    PanelBABButton->Show();
    PanelBAB->Show();
    // Only "Eingabe" and "Öffnen" are offered at first. "Speichern" and "Auswertung" appear once
    // an entry has ended in costCentreEntryDone.
    BitBtnBab1->Show();
    BitBtnBab3->Show();
    BitBtnBab2->Hide();
    BitBtnBab4->Hide();
}

// --- grid helpers --------------------------------------------------------------------

void TFormKosten::SetGridEditable()
{
    // goTabs lets Tab move from cell to cell inside the grid instead of leaving it.
    StringGrid->SetOptions(kBabGridLines | goRangeSelect | goEditing | goTabs);
}

void TFormKosten::SetGridReadOnly()
{
    // ShowOverheadValues and BitBtnBab4Click read the lack of goEditing as a closed entry.
    StringGrid->SetOptions(kBabGridLines | goRangeSelect);
}

// Copies the whole grid row by row, so cells[r][c] is column c of row r, fixed cells included.
QList<QStringList> TFormKosten::gridCells() const
{
    QList<QStringList> rows;
    for (int r = 0; r < StringGrid->RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < StringGrid->ColCount(); ++c)
            row.append(StringGrid->Cells(c, r));
        rows.append(row);
    }
    return rows;
}

// The counts are set before widths and cells, so that every column and row written below exists.
void TFormKosten::setGridShape(const KostenGridTable& t)
{
    StringGrid->SetColCount(t.colCount);
    StringGrid->SetRowCount(t.rowCount());
    StringGrid->SetFixedRows(t.fixedRows);
    StringGrid->SetFixedCols(t.fixedCols);
    StringGrid->SetDefaultColWidth(t.defaultColWidth);
    // Only the first colWidths.size() columns get their own width; the rest keep the default.
    for (int c = 0; c < t.colWidths.size(); ++c)
        StringGrid->SetColWidths(c, t.colWidths[c]);
    writeGridRows(t, 0);
    // A new table starts at its first entry cell, whichever screen left
    // the shared grid's cursor where: a Tab into it lands there.
    if (t.fixedCols < t.colCount && t.fixedRows < t.rowCount())
        StringGrid->MoveTo(t.fixedCols, t.fixedRows);
}

// The rows written stop at the smaller of the table's and the grid's row counts. For example, a
// 5-row table on a 4-row grid writes rows fromRow to 3. value(c) gives an empty cell where a table
// row is shorter than colCount.
void TFormKosten::writeGridRows(const KostenGridTable& t, int fromRow)
{
    const int rows = std::min(t.rowCount(), StringGrid->RowCount());
    for (int r = fromRow; r < rows; ++r)
        for (int c = 0; c < t.colCount; ++c)
            StringGrid->SetCells(c, r, t.rows[r].value(c));
    // A width the table gives is the least a column gets.
    StringGrid->WidenColsToText();
}

// --- cost-centre sheet routines --------------------------------------------------------

void TFormKosten::ShowOverheadEntryHeader()
{
    // The header table is built as for an open entry (editable true), and setGridShape gives the
    // grid its size and every row.
    const KostenGridTable t = OverheadEntryTable(Voll().Bab, true, Kosten.KostenCurrencyParen);
    setGridShape(t);
}

void TFormKosten::ShowOverheadValues()
{
    const bool editable = StringGrid->HasOption(goEditing);
    // Rows 0 and 1 are left as they are. The values follow the grid's current mode, so an open and
    // a closed entry each get their own form of the table.
    writeGridRows(OverheadEntryTable(Voll().Bab, editable, Kosten.KostenCurrencyParen), 2);
}

// The order matters: the grid must be editable before the values are written, since
// ShowOverheadValues reads that option.
void TFormKosten::ShowOverheadEntry()
{
    ShowOverheadEntryHeader();
    SetGridEditable();
    ShowOverheadValues();
}

// The free function of the same name stores the grid's figures in the sheet and returns the first
// refused cell, if any.
bool TFormKosten::ReadOverheadGrid()
{
    // A cell the reference fields would refuse is refused too: the message,
    // the entry stays open with the cursor on that cell.
    const QList<QStringList> cells = gridCells();
    const std::optional<BabCellRef> refused = ::ReadOverheadGrid(Voll().Bab, cells);
    if (!refused)
        return true;
    // The entry is reopened for editing, because a refusal can also come from Save or entry end on
    // a grid that is read-only.
    SetGridEditable();
    StringGrid->MoveTo(refused->col, refused->row);
    ui::ShowMessage(OverheadCellRefusal(cells, *refused));
    StringGrid->SetFocus();
    return false;
}

void TFormKosten::ShowCostCentreSheet()
{
    // The evaluated sheet shows in the shared grid under the table's own title.
    const KostenGridTable t = CostCentreSheetTable(Voll().Bab, Kosten.KostenCurrencyParen);
    PanelStringGridTitel->SetCaption(t.title);
    setGridShape(t);
}

void TFormKosten::showBlattSheet(const BabSheet& sheet)
{
    // The drawing sheet fills the client area while it is shown.
    ui::SetAlign(PanelBlatt, alClient);
    PanelBlatt->Show();
    drawBlattItems(sheet);
}

void TFormKosten::drawBlattItems(const BabSheet& sheet)
{
    drawSheetItems(*Blatt, sheet);
}

// The scale is set before the area is cleared and drawn on, so that every item is placed in the
// sheet's own coordinates.
void TFormKosten::drawSheetItems(TBlatt& target, const BabSheet& sheet)
{
    target.show();
    target.SetScale(sheet.xMin, sheet.xMax, sheet.yMin, sheet.yMax);
    target.ClearArea();
    if (!sheet.title.isEmpty())
        target.Title(sheet.title);
    ui::TFont& font = target.Canvas().Font;
    for (const BabSheetItem& i : sheet.items) {
        font.Bold = i.bold;
        switch (i.kind) {
        case BabSheetItem::Kind::Text:
            target.TextAt(i.text, i.x, i.y);
            break;
        case BabSheetItem::Kind::RightIn:
            // A right-aligned text that would start left of its left limit is drawn from the limit
            // instead. For example, if the right edge maps to pixel 300, a 120-wide text would
            // start at 180; with the limit at pixel 200 it is drawn starting at 200.
            if (i.leftLimit && target.XToPixel(i.x + i.width) - target.Canvas().TextWidth(i.text) <
                                   target.XToPixel(*i.leftLimit))
                target.TextAt(i.text, *i.leftLimit, i.y);
            else
                target.TextRightIn(i.text, i.x, i.y, i.width);
            break;
        case BabSheetItem::Kind::Line:
            target.Line(i.x, i.y, i.x2, i.y2);
            break;
        }
    }
    // Bold is reset so that later drawing on the same canvas does not inherit the last item's
    // weight.
    font.Bold = false;
}

void TFormKosten::DrawOverheadRateSheet()
{
    // Drawing the rate sheet marks the sheet as done.
    showBlattSheet(OverheadRateSheet(Voll().Bab));
    Voll().Bab.CostCentreSheetDone = true;
}

void TFormKosten::DrawCostPriceSheet()
{
    showBlattSheet(CostPriceSheet(Voll().Bab, Kosten.KostenCurrencySign));
}

namespace {

// The items are the same as on screen, placed with the printer's scale and calls. Bold is not
// applied on paper.
void PrintBabSheetItems(const BabSheet& sheet)
{
    PrintTitle(sheet.title);
    for (const BabSheetItem& i : sheet.items) {
        switch (i.kind) {
        case BabSheetItem::Kind::Text:
            PrintTextAt(i.text, i.x, i.y);
            break;
        case BabSheetItem::Kind::RightIn:
            // The room from the left limit to the right edge, in millimetres times 10, is checked
            // against the text's width on the printer canvas. Too little room falls back to
            // writing at the limit.
            if (i.leftLimit && (PrintXToMm(i.x + i.width) - PrintXToMm(*i.leftLimit)) * 10 <
                                   ui::Printer().Canvas().TextWidth(i.text))
                PrintTextAt(i.text, *i.leftLimit, i.y);
            else
                PrintTextRightIn(i.text, i.x, i.y, i.width);
            break;
        case BabSheetItem::Kind::Line:
            PrintLine(i.x, i.y, i.x2, i.y2);
            break;
        }
    }
}

}  // namespace

// Both sheets go on one landscape page, the rates on the upper part and the cost prices below. A
// page that does not begin returns before anything is marked done.
void TFormKosten::PrintOverheadRatePage()
{
    const BabSheet rates = OverheadRateSheet(Voll().Bab);
    if (!BeginPrintPage(ui::poLandscape, rates.title))
        return;
    SetPrintScaleTop(rates.xMin, rates.xMax, rates.yMin, rates.yMax);
    PrintBabSheetItems(rates);
    Voll().Bab.CostCentreSheetDone = true;
    const BabSheet costs = CostPriceSheet(Voll().Bab, Kosten.KostenCurrencySign, true);
    SetPrintScaleBottom(costs.xMin, costs.xMax, costs.yMin, costs.yMax);
    PrintBabSheetItems(costs);
    EndPrintPage();
}

namespace {

// Each dialog opens in the "bab" folder under the cost folder with an empty file name, so no name
// from the last use is offered.
void PrepareBabDialog(ui::TFileDialog& d)
{
    d.InitialDir = rtl::JoinPath(Kosten.KostenFolder, QStringLiteral("bab"));
    d.DefaultExt = QStringLiteral("bab");
    d.Filter = QStringLiteral("Betriebsabrechnungsbogen|*.bab");
    d.FileName.clear();
}

}  // namespace

void TFormKosten::SaveCostCentreFile()
{
    PrepareBabDialog(SaveDialog);
    // A cancelled dialog says nothing and changes nothing.
    if (!SaveDialog.Execute())
        return;
    // The whole sheet is written as one record. The work counts as kept only if the write
    // succeeded.
    const bool saved = rtl::WriteFileBytes(SaveDialog.FileName, EncodeBabRecord(Voll().Bab));
    if (saved)
        ui::MarkWorkKept(this);
    ui::ShowMessage(saved ? QStringLiteral("Datei wurde gespeichert!")
                          : QStringLiteral("Fehler beim Speichern!"));
}

bool TFormKosten::LoadCostCentreFile()
{
    PrepareBabDialog(OpenDialog);
    // This message stands when the dialog is cancelled.
    QString message = QStringLiteral("Datei nicht geladen");
    bool ok = false;
    if (OpenDialog.Execute()) {
        // A file no save can have written keeps the working data.
        QByteArray bytes;
        const bool read = rtl::ReadFileBytes(OpenDialog.FileName, bytes);
        // The bytes are decoded only after a successful read. A failed decode gets the record's
        // own refusal text; a failed read gets the fixed reading error.
        ok = read && DecodeBabRecord(bytes, Voll().Bab);
        message = ok     ? QStringLiteral("Datei wurde geladen")
                  : read ? BabRecordRefusal(bytes)
                         : QStringLiteral("Fehler beim Laden:\nDie Datei konnte nicht gelesen "
                                          "werden.");
    }
    if (ok) {
        // The count field follows the loaded sheet, so that the count taken next is the file's.
        SpinEditVoll1->SetValue(Voll().Bab.OverheadKindCount);
        forgetReferenceFigures();
        ui::MarkWorkKept(this);
    }
    ui::ShowMessage(message);
    return ok;
}

// The file holds no reference figures: those of the case shown before are
// not its own, in the figures or in their entry; the sheet awaits them and
// an evaluation.
void TFormKosten::forgetReferenceFigures()
{
    // All reference figures and stock figures go back to 0, and the entry and evaluation are
    // marked not done. ReferenceFiguresAsked makes costCentreEntryDone insist on a figure.
    CostCentreSheet& s = Voll().Bab;
    s.FM = s.FL = s.SekFt = s.SekVt = s.StockChange = 0;
    s.StockDecrease = s.StockIncrease = 0;
    s.OverheadInputValid = false;
    s.CostCentreSheetDone = false;
    s.ReferenceFiguresAsked = true;
    // Here the fields are emptied rather than given a space, which is what the all-empty check in
    // costCentreEntryDone looks for.
    for (TEdit* e : {EditVoll11, EditVoll12, EditVoll13, EditVoll14, EditVoll15})
        e->SetText(QString());
}

bool TFormKosten::takeOverheadKindCount()
{
    // The spin edit's count rule applies the count, with its question on dropping kinds. A false
    // return stops every caller.
    return SpinEditVoll1->TakeCount();
}

// --- handlers -------------------------------------------------------------------------

void TFormKosten::BitBtnBab1Click()
{
    // A count that is refused or not confirmed leaves the screen unchanged.
    if (!takeOverheadKindCount())
        return;
    PanelStringGridTitel->SetCaption(QStringLiteral("Betriebsabrechnungsbogen"));
    Memo->Hide();
    // The panels grow to fit the five reference rows, and the count row gives way to them.
    PanelBABEin->SetHeight(PanelEingabeBAB->Height() + 2);
    PanelBAB->SetHeight(PanelBABEin->Height() + 20);
    PanelVoll->SetHeight(PanelVollTitel->Height() + PanelBAB->Height() + 20);
    PanelBABButton->Hide();
    BitBtnDatenEin->Show();
    PanelEingabeBAB->Show();
    PanelStringGrid->Show();
    ShowOverheadEntry();
    EditVoll11->SetFocus();
}

void TFormKosten::EditVoll11KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditVoll12, key);
}

void TFormKosten::EditVoll12KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditVoll13, key);
}

void TFormKosten::EditVoll13KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditVoll14, key);
}

void TFormKosten::EditVoll14KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditVoll15, key);
}

void TFormKosten::EditVoll15KeyPress(QChar& key)
{
    // Only Enter moves on. The grid's cursor is first put on column 1, row 2, the first entry cell
    // under the header.
    if (key != QChar(u'\r'))
        return;
    StringGrid->MoveTo(1, 2);
    ui::FocusOnEnter(StringGrid, key);
}

// The steps run in order: reference figures, then the grid, then a trial evaluation. Each one
// keeps the entry open and places the focus where the refusal lies.
void TFormKosten::costCentreEntryDone()
{
    CostCentreSheet& s = Voll().Bab;
    // A file holds no reference figures: with none typed since it was
    // opened they are asked for; once one is typed, an empty one counts 0.
    if (s.ReferenceFiguresAsked) {
        const QList<TEdit*> edits{EditVoll11, EditVoll12, EditVoll13, EditVoll14, EditVoll15};
        // After a file is opened, all five fields being empty means no figures were typed yet.
        if (std::all_of(edits.begin(), edits.end(),
                        [](TEdit* e) { return rtl::Trim(e->Text()).isEmpty(); })) {
            ui::ShowMessage(QStringLiteral("Die Datei enthält keine Bezugsgrößen.\n"
                                           "Bitte erst Bezugsgrößen eingeben!"));
            EditVoll11->SetFocus();
            return;
        }
    }
    QStringList texts;
    for (TEdit* e : {EditVoll11, EditVoll12, EditVoll13, EditVoll14, EditVoll15}) {
        // An empty field or a lone space counts as 0. For example, EditVoll13 holding " " is read
        // as "0", and the field shows it.
        if (e->Text().isEmpty() || e->Text() == QStringLiteral(" "))
            e->SetText(QStringLiteral("0"));
        texts.append(e->Text());
    }
    // The figures are stored in the sheet, and OverheadInputValid says whether all of them were
    // taken.
    ReadReferenceFigures(s, texts);
    if (!s.OverheadInputValid) {
        // The entry stays open, the focus on the figure refused.
        ui::ShowMessage(ReferenceFigureRefusal(texts));
        const QList<TEdit*> edits{EditVoll11, EditVoll12, EditVoll13, EditVoll14, EditVoll15};
        // If the refused index does not name one of the five fields, the focus goes to EditVoll11.
        edits.value(RefusedReferenceFigure(texts), EditVoll11)->SetFocus();
        return;
    }
    if (!ReadOverheadGrid())
        return;
    if (costCentreResultsRefused()) {
        StringGrid->SetFocus();
        return;
    }
    // With all taken, the entry closes: the grid is read-only and the reference fields go away.
    SetGridReadOnly();
    s.ReferenceFiguresAsked = false;
    PanelEingabeBAB->Hide();
    PanelBABEin->SetHeight(PanelBABButton->Height() + 2);
    PanelBABButton->Show();
    PanelVoll->SetHeight(PanelBABEin->Height() + 50);
    BitBtnBab3->Show();
    // Saving and evaluating are offered only from here on.
    BitBtnBab4->Show();
    BitBtnBab2->Show();
    BitBtnBab2->SetFocus();
    BitBtnDatenEin->Hide();
}

// The evaluation runs on a copy, so a refusal leaves the working sheet untouched. The result table
// and the text of every item on both pages are checked.
bool TFormKosten::costCentreResultsRefused()
{
    // The sheet and both of its pages worked out on a copy.
    CostCentreSheet sheet = Voll().Bab;
    ComputeCostCentreSheet(sheet);
    QStringList lines;
    for (const BabSheet& page :
         {OverheadRateSheet(sheet), CostPriceSheet(sheet, Kosten.KostenCurrencySign)})
        for (const BabSheetItem& item : page.items)
            lines.append(item.text);
    return RefuseResultsNotHeld({CostCentreSheetTable(sheet, Kosten.KostenCurrencyParen)}, nullptr,
                                lines);
}

// The count field may have changed since the entry ended; taking it first keeps the evaluated
// sheet and the field in step.
void TFormKosten::BitBtnBab2Click()
{
    // The count the field shows is the sheet's.
    if (!takeOverheadKindCount())
        return;
    PanelBAB->SetHeight(PanelBabAus->Height());
    PanelBABEin->Hide();
    PanelVoll->SetHeight(PanelBAB->Height() + PanelVollTitel->Height() + RadioGroupVK->Height() +
                         2);
    PanelBabAus->Show();
    // Unlike the trial in costCentreResultsRefused, this evaluation works on the shared sheet
    // itself.
    ComputeCostCentreSheet(Voll().Bab);
    ShowCostCentreSheet();
    // "Auswertung" went with the input panel; the focus goes to the output's
    // "Neue Eingabe", where Enter does no harm, not to "Drucken".
    BitBtnBabNeu->SetFocus();
}

// The confirmation comes before the file dialog, and only a loaded sheet goes on. BitBtnBab1Click
// then reopens the entry with the loaded count, which is already in the field.
void TFormKosten::BitBtnBab3Click()
{
    // A loaded sheet opens in its entry, ready for the reference figures;
    // without one, the screen and the sheet stay as they were. Typed work
    // is not replaced without a question.
    if (!ui::ConfirmStartOver(this) || !LoadCostCentreFile())
        return;
    PanelStringGridTitel->SetCaption(QStringLiteral("Betriebsabrechnungsbogen"));
    Memo->Hide();
    BitBtnBab1Click();
}

void TFormKosten::BitBtnBab4Click()
{
    // The open entry is what is saved; a closed one was read when it ended.
    if (StringGrid->HasOption(goEditing) && !ReadOverheadGrid())
        return;
    if (!StringGrid->HasOption(goEditing) && !takeOverheadKindCount())
        return;
    // After the save attempt the grid is read-only, whether a file was written or not.
    SaveCostCentreFile();
    SetGridReadOnly();
}

void TFormKosten::BitBtnBabNeuClick()
{
    // The switch item is unchanged, so no question is asked and the sheet's start screen is built
    // again.
    RadioGroupVKClick();
}

void TFormKosten::BitBtnBabClick()
{
    // This goes back from a drawn sheet to the evaluated table in the grid.
    PanelStringGrid->Show();
    PanelBlatt->Hide();
}

void TFormKosten::BitBtnBabZuschlagClick()
{
    PanelBalken->Hide();
    PanelStringGrid->Hide();
    // Drawing the rates also marks the sheet done, and the button beside it is shown.
    DrawOverheadRateSheet();
    BitBtnZuschlagBAB->Show();
}

void TFormKosten::BitBtnBabSelbstClick()
{
    PanelBalken->Hide();
    PanelStringGrid->Hide();
    DrawCostPriceSheet();
}

void TFormKosten::BitBtnBABDruckClick()
{
    // ForceLandscape is set here and not reset. A visible drawn sheet prints both sheets on one
    // page; otherwise the grid prints under its title.
    ForceLandscape = true;
    if (PanelBlatt->Visible())
        PrintOverheadRatePage();
    else
        PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
}
