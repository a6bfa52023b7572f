// "Kostenträgerrechnung" of TFormKosten: the input and output panels of the
// cost-unit accounting, the rate panel it shares, its handlers and the
// "*.ktr" files.
#include "costs/FigureBounds.h"
#include "costs/ResultsHeld.h"
#include "costs/U_BabDeckung.h"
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

#include <cmath>

namespace {

// Every handler below reads and changes this one programme inside the global Kosten state, so
// whatever one sub-program changes, the other sees.
CostUnitProgramme& Programme()
{
    return Kosten.KostenVoll.Programme;
}

// Rate i of the programme in its field: as typed, or as the sheet worked
// it out with two decimals; a text left as filled in keeps the exact rate.
QString CostUnitRateText(const CostUnitProgramme& p, int i)
{
    // The exact text made here is compared later in BitBtnZuschlagClick and
    // BitBtnZuschlagBABClick, to tell a rate left as offered from one typed over it.
    return OverheadRateFieldText(ProgrammeRates(p)[i], !p.RateWorkedOut[i]);
}

// Ist rate i of the sheet in the same field.
QString SheetRateText(const CostCentreSheet& s, int i)
{
    return OverheadRateFieldText(IstRates(s)[i], s.IstRateTyped[i]);
}

constexpr TGridOptions kKtrGridLines = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;

QStringList CostUnitMemo()
{
    return {
        QStringLiteral("    Mit diesem Programm können Sie "),
        QStringLiteral("    - eine Kostenträgerstückrechnung (Zuschlagskalkulation) erstellen,"),
        QStringLiteral(
            "    - eine Kostenträgerzeitrechnung für das Produktionsprogramm vornehmen,"),
        QStringLiteral("    - das Betriebsergebnis (Gewinn / Verlust) ermitteln,"),
        QStringLiteral(
            "    - die Auswirkungen von Änderungen des Produktionsprogramms analysieren."),
        QStringLiteral(" "),
        QStringLiteral(
            "Wenn Sie die Datenerfassung nicht selbst vornehmen wollen, können Sie Dateien   "),
        QStringLiteral("mit entsprechenden Eingabedaten benutzen.     ")};
}

}  // namespace

// --- building -----------------------------------------------------------------------

void TFormKosten::buildRatePanel()
{
    // The rate panel is built hidden; ShowRatePanel brings it up for either sub-program, and
    // BitBtnZuschlagClick hides it once the rates are taken.
    PanelZuschlag = ui::NewPanel(PanelVoll, QStringLiteral("PanelZuschlag"), alTop, 170);
    LabelZuschlagTitel =
        ui::NewControl<TLabel>(PanelZuschlag, QStringLiteral("LabelZuschlagTitel"));
    LabelZuschlagTitel->SetCaption(QStringLiteral("ZUSCHLAGSSÄTZE"));
    LabelZuschlagTitel->SetBounds(8, 6, 300, 18);
    const char* captions[] = {"1. MATERIALGEMEINKOSTENZUSCHLAGSSATZ     (MGKZ)",
                              "2. FERTIGUNGSGEMEINKOSTENZUSCHLAGSSATZ   (FGKZ)",
                              "3. VERWALTUNGSGEMEINKOSTENZUSCHLAGSSATZ  (VwGKZ)",
                              "4. VERTRIEBSGEMEINKOSTENZUSCHLAGSSATZ    (VtGKZ)"};
    TLabel** labels[] = {&LabeltraegerEin1, &LabeltraegerEin2, &LabeltraegerEin3,
                         &LabeltraegerEin4};
    TEdit** edits[] = {&EdittraegerEin1, &EdittraegerEin2, &EdittraegerEin3, &EdittraegerEin4};
    // The four rate rows stand 28 pixels apart from a top of 30, each with its label 3 pixels
    // below the top of its edit.
    for (int i = 0; i < 4; ++i) {
        const int top = 30 + 28 * i;
        *labels[i] =
            ui::NewControl<TLabel>(PanelZuschlag, QStringLiteral("LabeltraegerEin%1").arg(i + 1));
        (*labels[i])->SetCaption(QString::fromUtf8(captions[i]));
        (*labels[i])->SetBounds(8, top + 3, 400, 18);
        *edits[i] =
            ui::NewControl<TEdit>(PanelZuschlag, QStringLiteral("EdittraegerEin%1").arg(i + 1));
        (*edits[i])->SetBounds(420, top, 110, 23);
    }
    BitBtnZuschlag = ui::NewButton<TBitBtn>(PanelZuschlag, QStringLiteral("BitBtnZuschlag"),
                                            QStringLiteral("Eingabeende"), 560, 58, 130, 27);
    BitBtnZuschlag->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    BitBtnZuschlagBAB = ui::NewButton<TBitBtn>(PanelZuschlag, QStringLiteral("BitBtnZuschlagBAB"),
                                               QStringLiteral("Zuschlag BAB"), 560, 114, 130, 27);
    // Enter walks down the four rate fields and then on to "Eingabeende" (see the KeyPress
    // handlers further down).
    EdittraegerEin1->OnKeyPress = [this](QChar& key) { EdittraegerEin1KeyPress(key); };
    EdittraegerEin2->OnKeyPress = [this](QChar& key) { EdittraegerEin2KeyPress(key); };
    EdittraegerEin3->OnKeyPress = [this](QChar& key) { EdittraegerEin3KeyPress(key); };
    EdittraegerEin4->OnKeyPress = [this](QChar& key) { EdittraegerEin4KeyPress(key); };
    BitBtnZuschlag->OnClick = [this] { BitBtnZuschlagClick(); };
    BitBtnZuschlagBAB->OnClick = [this] { BitBtnZuschlagBABClick(); };
    PanelZuschlag->Hide();
}

void TFormKosten::buildCostUnitPanel()
{
    PanelKT = ui::NewPanel(PanelVoll, QStringLiteral("PanelKT"), alTop, 120);
    PanelKT->SetBevelOuter(bvNone);

    // The strings passed here are the object names of the controls the helper creates; the
    // returned struct hands back the controls themselves.
    const ProgrammeInput in = buildProgrammeInput(
        PanelKT, {"PaneltraegerEin", "BitBtntraegerEingabe", "BitBtntraegerLaden",
                  "BitBtntraegerSpeichern", "BitBtntraegerAusgabe", "LabelTraegerAnzahl",
                  "SpinEdittraeger", "RadioGroupTraeger", "RadioGroupEinArt"});
    PaneltraegerEin = in.panel;
    BitBtntraegerEingabe = in.entry;
    BitBtntraegerLaden = in.open;
    BitBtntraegerSpeichern = in.save;
    BitBtntraegerAusgabe = in.evaluate;
    LabelTraegerAnzahl = in.countLabel;
    SpinEdittraeger = in.count;
    // From here on, the programme's ProductCount is governed by the count rule set up in
    // ownProductCount, not by the spin edit's value alone.
    ownProductCount(SpinEdittraeger);
    RadioGroupTraeger = in.given;
    RadioGroupEinArt = in.kind;

    PanelTraegerAus = ui::NewPanel(PanelKT, QStringLiteral("PanelTraegerAus"), alTop, 150);
    TPanel* druck = ui::NewPanel(PanelTraegerAus, QStringLiteral("PanelTraegerDruck"), alRight);
    druck->SetWidth(120);
    druck->SetBevelOuter(bvNone);
    BitBtn5 = ui::NewButton<TBitBtn>(druck, QStringLiteral("BitBtn5"), QStringLiteral("Drucken"), 8,
                                     4, 105, 27);
    BitBtn5->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtnTraegerNeu = ui::NewButton<TBitBtn>(PanelTraegerAus, QStringLiteral("BitBtnTraegerNeu"),
                                              QStringLiteral("Neue Eingabe"), 4, 4, 118, 27);
    BitBtnTraegerNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    // Item indexes 0 to 2 of this group select the tables in RadioGroupTraegerAusClick; -1 shows
    // none.
    RadioGroupTraegerAus = ui::NewRadioGroup(
        PanelTraegerAus, QStringLiteral("RadioGroupTraegerAus"), QStringLiteral("Ausgabe: "), 3,
        {QStringLiteral("PRODUKTIONSPROGRAMM "), QStringLiteral("KOSTENTRÄGERSTÜCKRECHNUNG"),
         QStringLiteral("KOSTENTRÄGERZEITRECHNUNG ")});
    RadioGroupTraegerAus->SetBounds(4, 34, 660, 42);
    // Of these seven items, index 2 (rates) and index 6 (delete) are handled directly in
    // RadioGroupTraegerAendernClick; the rest go through TraegerChange.
    RadioGroupTraegerAendern = ui::NewRadioGroup(
        PanelTraegerAus, QStringLiteral("RadioGroupTraegerAendern"), QStringLiteral("Änderungen :"),
        4,
        {QStringLiteral("PRODUKTIONSMENGEN"), QStringLiteral("STÜCKPREISE/UMSATZERLÖSE"),
         QStringLiteral("ZUSCHLAGSSÄTZE"), QStringLiteral("BESTANDSVERÄNDERUNGEN"),
         QStringLiteral("DATENSATZ HINZUFÜGEN"), QStringLiteral("DATENSATZ ÄNDERN"),
         QStringLiteral("DATENSATZ LÖSCHEN")});
    RadioGroupTraegerAendern->SetBounds(4, 78, 760, 66);
    PanelTraegerAus->Hide();

    BitBtntraegerEingabe->OnClick = [this] { BitBtntraegerEingabeClick(); };
    BitBtntraegerLaden->OnClick = [this] { BitBtntraegerLadenClick(); };
    BitBtntraegerSpeichern->OnClick = [this] { BitBtntraegerSpeichernClick(); };
    BitBtntraegerAusgabe->OnClick = [this] { BitBtntraegerAusgabeClick(); };
    RadioGroupTraeger->OnClick = [this] { RadioGroupTraegerClick(); };
    RadioGroupEinArt->OnClick = [this] { RadioGroupEinArtClick(); };
    BitBtnTraegerNeu->OnClick = [this] { BitBtnTraegerNeuClick(); };
    RadioGroupTraegerAus->OnClick = [this] { RadioGroupTraegerAusClick(); };
    RadioGroupTraegerAendern->OnClick = [this] { RadioGroupTraegerAendernClick(); };
    BitBtn5->OnClick = [this] { BitBtn5Click(); };
    // PanelKT stays hidden until showCostUnitStart shows it.
    PanelKT->Hide();
}

// --- panel helpers ------------------------------------------------------------------------

TFormKosten::ProgrammeInput TFormKosten::buildProgrammeInput(TPanel* parent,
                                                             const ProgrammeInputNames& n)
{
    // Value-initialised, so any control the helper does not create stays null.
    ProgrammeInput in{};
    in.panel = ui::NewPanel(parent, QString::fromLatin1(n.panel), alTop, 112);
    auto button = [&in](const char* name, const char* caption, int left) {
        return ui::NewButton<TBitBtn>(in.panel, QString::fromLatin1(name),
                                      QString::fromUtf8(caption), left, 4, 110, 27);
    };
    in.entry = button(n.entry, "Eingabe", 4);
    in.open = button(n.open, "Öffnen", 118);
    in.save = button(n.save, "Speichern", 232);
    in.evaluate = button(n.evaluate, "Auswertung", 346);
    in.open->SetGlyph(ui::StandardIcon(QStyle::SP_DialogOpenButton));
    in.save->SetGlyph(ui::StandardIcon(QStyle::SP_DialogSaveButton));
    in.evaluate->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    in.countLabel = ui::NewControl<TLabel>(in.panel, QString::fromLatin1(n.countLabel));
    in.countLabel->SetCaption(
        QStringLiteral("Wieviele Produktarten umfaßt das Produktionsprogramm (max. 5) ? "));
    in.countLabel->SetBounds(8, 40, 440, 18);
    in.count = ui::NewControl<TSpinEdit>(in.panel, QString::fromLatin1(n.count));
    // The count runs from 1 to CostUnitMaxProducts and starts at 1, so an empty programme cannot
    // be typed in.
    in.count->SetMinValue(1);
    in.count->SetMaxValue(CostUnitMaxProducts);
    in.count->SetValue(1);
    in.count->SetBounds(456, 36, 50, 23);
    in.given = ui::NewRadioGroup(
        in.panel, QString::fromLatin1(n.given), QStringLiteral("Gegeben:"), 2,
        {QStringLiteral("Einzelkosten je Stück"), QStringLiteral("Einzelkosten je Produktart")});
    in.given->SetBounds(4, 62, 380, 44);
    // Item 0 means per-unit costs, the same mapping that showPerUnitChoice and givenChoiceClick
    // use.
    in.given->SetItemIndex(0);
    in.kind =
        ui::NewRadioGroup(in.panel, QString::fromLatin1(n.kind), QStringLiteral("Eingabe: "), 2,
                          {QStringLiteral("PRODUKTDATEN"), QStringLiteral("ZUSCHLAGSSÄTZE")});
    in.kind->SetBounds(390, 62, 330, 44);
    return in;
}

// Turns an item of the "Änderungen" group into a change kind. Items 2 and 6 and -1 have no change
// kind, because they open no grid entry.
std::optional<TFormKosten::ProgrammeChange> TFormKosten::TraegerChange(int item)
{
    switch (item) {
    case 0:
        return ProgrammeChange::Quantities;
    case 1:
        return ProgrammeChange::Prices;
    case 3:
        return ProgrammeChange::StockChanges;
    case 4:
        return ProgrammeChange::Add;
    case 5:
        return ProgrammeChange::Edit;
    default:
        return std::nullopt;
    }
}

void TFormKosten::setPerUnitMode(bool perUnit)
{
    // The mode is held in the programme first, so that showPerUnitChoice, which reads it back,
    // puts both groups on the new choice.
    Programme().PerUnitMode = perUnit;
    showPerUnitChoice();
    PanelStringGridTitel->SetCaption(
        (perUnit ? QStringLiteral("EINGABE: E I N Z E L K O S T E N  je Stück in ")
                 : QStringLiteral("EINGABE: E I N Z E L K O S T E N   je Produktart in ")) +
        Kosten.KostenCurrencySign);
}

void TFormKosten::showPerUnitChoice()
{
    // Entering quantities, opening a file or a reset can change the mode;
    // what the group shows is how the next figures are taken.
    const int item = Programme().PerUnitMode ? 0 : 1;
    // Both sub-programs' groups show the same mode; givenChoiceClick sets restoringGiven_ around
    // this call, so a click handler it may run returns at once.
    RadioGroupTraeger->SetItemIndex(item);
    RadioGroupVD->SetItemIndex(item);
}

bool TFormKosten::openProgrammeChange(ProgrammeChange change)
{
    CostUnitProgramme& p = Programme();
    // The cursor starts at cell (2,2). Prices start in row 1, an added product at (1,1), and the
    // edited programme in column 1 of row 2.
    int col = 2, row = 2;
    switch (change) {
    case ProgrammeChange::Quantities:
        SetGridEditable();
        showCostUnitGrid(QuantityEntryTable(p));
        break;
    case ProgrammeChange::Prices:
        // PricesGiven is set as soon as the price entry opens, before any price is read.
        p.PricesGiven = true;
        SetGridEditable();
        showCostUnitGrid(PriceEntryTable(p, Kosten.KostenCurrencySign));
        row = 1;
        break;
    case ProgrammeChange::StockChanges:
        SetGridEditable();
        showCostUnitGrid(StockChangeEntryTable(p, Kosten.KostenCurrencyParen));
        break;
    case ProgrammeChange::Add:
        // A full programme refuses the addition with a message; the grid and the cursor stay where
        // they were.
        if (!openAddProductEntry())
            return false;
        col = 1, row = 1;
        break;
    case ProgrammeChange::Edit:
        SetGridEditable();
        ShowProductionProgramme();
        PanelStringGridTitel->SetCaption(QStringLiteral("Datensatz ändern"));
        col = 1;
        break;
    }
    StringGrid->MoveTo(col, row);
    StringGrid->SetFocus();
    return true;
}

bool TFormKosten::readProgrammeChange(std::optional<ProgrammeChange> change)
{
    CostUnitProgramme& p = Programme();
    // All three flags start true, so only the reader for this change can fail the read; with no
    // change the read always succeeds.
    p.QuantitiesValid = p.ChangeInputValid = p.PriceInputValid = true;
    const QList<QStringList> cells = gridCells();
    if (change) {
        switch (*change) {
        case ProgrammeChange::Quantities:
            ReadQuantities(p, cells);
            break;
        case ProgrammeChange::Prices:
            ReadPrices(p, cells);
            break;
        case ProgrammeChange::StockChanges:
            ReadStockChanges(p, cells);
            break;
        case ProgrammeChange::Add:
            // Nothing to read when there was no free slot.
            if (addSlot_ > 0)
                ReadAddedProduct(p, addSlot_, cells);
            break;
        case ProgrammeChange::Edit:
            ReadProductionProgramme(p, cells);
            break;
        }
    }
    // Any one flag left false refuses the whole change.
    if (!(p.QuantitiesValid && p.ChangeInputValid && p.PriceInputValid)) {
        // The entry stays open, the keys on the cell refused.
        refuseProgrammeCell(QStringLiteral("Bitte Eingabe kontrollieren!"));
        return false;
    }
    return true;
}

void TFormKosten::refuseProgrammeCell(const QString& message)
{
    const std::optional<BabCellRef> cell = Programme().RefusedCell;
    // A cell refused for a negative value gets the common negative message instead of the caller's
    // text.
    QString text = cell && cell->negative ? figure::NegativeRefusal() : message;
    if (cell) {
        // The cursor is put on the refused cell before the message, so the user lands on it once
        // the message is closed.
        StringGrid->MoveTo(cell->col, cell->row);
        // The message names the cell by its column and row heads.
        const QString column = rtl::Trim(StringGrid->Cells(cell->col, 0));
        const QString row = rtl::Trim(StringGrid->Cells(0, cell->row));
        // The cell is only named when both its column head and its row head have text.
        if (!column.isEmpty() && !row.isEmpty())
            text += QStringLiteral("\nSpalte „%1“, Zeile „%2“").arg(column, row);
    }
    ui::ShowMessage(text);
    StringGrid->SetFocus();
}

void TFormKosten::refitCostUnitPanel(TPanel* shown)
{
    // The outer panel grows with the inner one: the shown panel plus the title and the switch
    // group, with 2 pixels to spare.
    PanelKT->SetHeight(shown->Height() + 2);
    PanelVoll->SetHeight(PanelKT->Height() + PanelVollTitel->Height() + RadioGroupVK->Height() + 2);
}

void TFormKosten::showCostUnitGrid(const KostenGridTable& t)
{
    // A table without a title leaves the caption as it was.
    if (!t.title.isEmpty())
        PanelStringGridTitel->SetCaption(t.title);
    setGridShape(t);
}

bool TFormKosten::gridHoldsProductEntry() const
{
    // True only while the grid can be edited and its head is the product head, whatever the number
    // of its rows.
    return StringGrid->HasOption(goEditing) && gridShowsProductHead();
}

bool TFormKosten::gridShowsProductHead() const
{
    // The product grid's head; its rows may not match the count any more.
    const KostenGridTable t = ProductGridTable(Programme());
    // Only the column count and the head row are compared; a row count that differs from the
    // programme is what productCountRefused looks for.
    if (StringGrid->ColCount() != t.colCount)
        return false;
    for (int c = 0; c < t.colCount; ++c)
        if (StringGrid->Cells(c, 0) != t.rows[0][c])
            return false;
    return true;
}

bool TFormKosten::productCountRefused(TSpinEdit* count)
{
    // The count changed while the entry was open: the grid has other rows.
    if (!gridHoldsProductEntry() || gridHoldsProductData())
        return false;
    // Row 0 is the head, so the rows of products are one fewer than the grid's rows.
    const int rows = StringGrid->RowCount() - 1;
    ui::ShowMessage(QStringLiteral("Die Zahl der Produktarten (%1) passt nicht zu den %2 "
                                   "Zeilen der Eingabe.\nBitte %2 Produktarten einstellen!")
                        .arg(Programme().ProductCount)
                        .arg(rows));
    // lockProgrammeCount disabled the count while the entry was open; it is enabled again so the
    // user can set it back.
    count->SetEnabled(true);
    count->SetFocus();
    return true;
}

namespace {

bool ProductSlotHeld(const ProductSlot& s)
{
    // A slot counts as held if it has a name that is not blank or any figure other than 0; only
    // such slots make the count rule ask before dropping them.
    return !rtl::Trim(s.Name).isEmpty() || s.Quantity != 0 || s.UnitPrice != 0 || s.Revenue != 0 ||
           s.FmUnit != 0 || s.FlUnit != 0 || s.SekFtUnit != 0 || s.SekVtUnit != 0 ||
           s.FmType != 0 || s.FlType != 0 || s.SekFtType != 0 || s.SekVtType != 0 ||
           s.StockChange != 0;
}

}  // namespace

void TFormKosten::ownProductCount(TSpinEdit* count)
{
    count->SetCountRule(
        {.held = [] { return int(Programme().ProductCount); },
         .take =
             [this](int n) {
                 CostUnitProgramme& p = Programme();
                 // The count before the change is kept so that the code below can tell whether the
                 // programme grew or shrank.
                 const std::int32_t before = p.ProductCount;
                 p.ProductCount = n;
                 // Both sub-programs show the one programme's count.
                 showProductCount();
                 // Products added by the count have no figures yet: the entry is
                 // not done. Set back to the products entered, it is done again.
                 if (p.ProductCount > before && p.ProductInputValid) {
                     productsEnteredCount_ = before;
                     p.ProductInputValid = false;
                 } else if (p.ProductCount < before && productsEnteredCount_ > 0 &&
                            p.ProductCount <= productsEnteredCount_) {
                     p.ProductInputValid = true;
                     productsEnteredCount_ = 0;
                 }
                 // A product list on screen shows the programme's products only.
                 if (n < before && PanelStringGrid->Visible() && gridShowsProductHead())
                     ShowProductGrid(false);
             },
         .holdsFigures = [](int k) { return ProductSlotHeld(Programme().Slot(k)); },
         .dropItem = [](int k) { Programme().Slot(k) = ProductSlot{}; },
         .question = TSpinEdit::ItemsQuestion(
             QStringLiteral("Die Produktart %1 geht mit ihren Daten verloren.\nFortfahren?"),
             QStringLiteral("Die Produktarten %1 bis %2 gehen mit ihren Daten verloren.\n"
                            "Fortfahren?"))});
    // The range message gets the spin edit's bounds filled in for %1 and %2.
    count->SetRangeMessage(QStringLiteral("Bitte die Zahl der Produktarten eingeben (%1 bis %2)!"));
}

bool TFormKosten::takeProductCount(TSpinEdit* count)
{
    // A count that is refused, or that the user declines at the question, makes callers stop
    // before they act.
    return count->TakeCount();
}

void TFormKosten::lockProgrammeCount(bool locked)
{
    // While a product entry is open its rows are the count.
    SpinEdittraeger->SetEnabled(!locked);
    // Both sub-programs' counts are locked together, since they share the one programme.
    SpinEditVD->SetEnabled(!locked);
}

bool TFormKosten::gridHoldsProductData() const
{
    const KostenGridTable t = ProductGridTable(Programme());
    // Unlike gridShowsProductHead, the row count must match too, so a grid left from another count
    // is not read as product data.
    if (StringGrid->RowCount() != t.rowCount() || StringGrid->ColCount() != t.colCount)
        return false;
    for (int c = 0; c < t.colCount; ++c)
        if (StringGrid->Cells(c, 0) != t.rows[0][c])
            return false;
    return true;
}

void TFormKosten::ShowProductGrid(bool editable)
{
    showCostUnitGrid(ProductGridTable(Programme()));
    if (editable)
        SetGridEditable();
    else
        SetGridReadOnly();
    // Once the product grid has been shown, startProgramme keeps the programme's products and
    // count instead of resetting them to the spin edit.
    Programme().KeepProductData = true;
}

void TFormKosten::ShowProductEntryGrid()
{
    // Reached from "Eingabe" or straight from the "Eingabe: " group: either
    // way the grid gets the entry title of the mode it is typed in.
    setPerUnitMode(Programme().PerUnitMode);
    ShowProductGrid(true);
}

void TFormKosten::ShowProductionProgramme()
{
    showCostUnitGrid(ProductionProgrammeTable(Programme(), Kosten.KostenCurrencyParen));
    PanelBlattU->Hide();
    // The rate strip is drawn in a 50-pixel panel under the grid, in place of the sheet's lower
    // panel.
    ui::SetAlign(PanelBlatt, alBottom);
    PanelBlatt->SetHeight(50);
    PanelBlatt->Show();
    drawBlattItems(ProgrammeRateStrip(Programme()));
}

void TFormKosten::ShowUnitCostTable()
{
    // A table that cannot be worked out comes back with a message instead of figures.
    const UnitCostResult r = UnitCostTable(Programme());
    if (!r.message.isEmpty()) {
        // The grid takes the refused table's column count before it is hidden.
        StringGrid->SetColCount(r.table.colCount);
        refuseCostUnitTable(r.message);
        return;
    }
    SetGridReadOnly();
    showCostUnitGrid(r.table);
    PanelStringGrid->Show();
}

void TFormKosten::refuseCostUnitTable(const QString& message)
{
    // The grid goes before the message: the table chosen has no figures
    // yet, and the one shown before must not stand under the new choice.
    PanelStringGrid->Hide();
    ui::ShowMessage(message);
}

void TFormKosten::ShowPeriodCostTable()
{
    SetGridReadOnly();
    showCostUnitGrid(PeriodCostTable(Programme()));
    // The contribution margins are worked out from the same programme right after the period table
    // is shown.
    ComputeContributionMargins(Programme(), Kosten.KostenVoll.Contribution);
}

void TFormKosten::reopenRateEntry()
{
    // The rates in use, as held, offered for a change: typing replaces them.
    const CostUnitProgramme& p = Programme();
    TEdit* const fields[] = {EdittraegerEin1, EdittraegerEin2, EdittraegerEin3, EdittraegerEin4};
    // The fields get the rates in their offered form, so that BitBtnZuschlagClick can tell an
    // untouched field from a changed one.
    for (int i = 0; i < 4; ++i)
        fields[i]->SetText(CostUnitRateText(p, i));
    EdittraegerEin1->SetFocus();
}

void TFormKosten::ShowRatePanel()
{
    // The outer panel is sized for the rate panel before that panel is shown.
    PanelVoll->SetHeight(PanelZuschlag->Height() + PanelVollTitel->Height() +
                         RadioGroupVK->Height() + 2);
    PanelZuschlag->Show();
}

void TFormKosten::startProgramme(const TSpinEdit* count, bool contributionMode)
{
    CostUnitProgramme& p = Programme();
    p.ContributionMode = contributionMode;
    // A fresh start forgets any stored count of entered products, so an earlier count change
    // cannot mark this entry done.
    productsEnteredCount_ = 0;
    // A kept programme keeps its count, whichever sub-program changed it last.
    if (p.KeepProductData)
        showProductCount();
    // A kept programme is reset with its own count; otherwise the spin edit's value sets the size.
    ResetCostUnitState(Kosten.KostenVoll, p.KeepProductData ? p.ProductCount : count->Value());
    showPerUnitChoice();
}

void TFormKosten::showProductCount()
{
    // The spin edits cannot show 0 (an emptied programme); the count stays.
    const std::int32_t count = Programme().ProductCount;
    // The held count is written back after the spin edits are set, so it stays as it was, 0
    // included, whatever the spin edits did with it.
    SpinEditVD->SetValue(count);
    SpinEdittraeger->SetValue(count);
    Programme().ProductCount = count;
}

void TFormKosten::showCostUnitStart()
{
    Memo->SetLines(CostUnitMemo());
    startProgramme(SpinEdittraeger, false);
    // Neither output nor change group has a choice on a fresh start, so no table or entry opens
    // until the user picks one.
    RadioGroupTraegerAendern->SetItemIndex(-1);
    RadioGroupTraegerAus->SetItemIndex(-1);
    PanelTraegerAus->Hide();
    PaneltraegerEin->Show();
    BitBtntraegerEingabe->Show();
    BitBtntraegerLaden->Show();
    BitBtntraegerAusgabe->Hide();
    BitBtntraegerSpeichern->Hide();
    RadioGroupEinArt->Show();
    // The outer panels are sized to the input panel, the only one shown at the start.
    refitCostUnitPanel(PaneltraegerEin);
    PanelKT->Show();
}

// --- input panel -----------------------------------------------------------------------------

void TFormKosten::RadioGroupTraegerClick()
{
    givenChoiceClick(RadioGroupTraeger);
}

void TFormKosten::givenChoiceClick(TRadioGroup* given)
{
    // While the group is being put back to the held mode, a click this causes does nothing.
    if (restoringGiven_)
        return;
    // The choice is made for the count shown.
    if (!takeProductCount(given == RadioGroupTraeger ? SpinEdittraeger : SpinEditVD)) {
        restoringGiven_ = true;
        showPerUnitChoice();
        restoringGiven_ = false;
        return;
    }
    CostUnitProgramme& p = Programme();
    const bool perUnit = given->ItemIndex() == 0;
    // An open product entry takes its cells as the choice says (its title
    // follows); figures held are converted by the quantities, or asked for.
    const bool entryOpen = gridHoldsProductData() && StringGrid->HasOption(goEditing);
    if (perUnit != p.PerUnitMode && !entryOpen) {
        // Products whose figures cannot be converted between per-unit and per-type costs are
        // listed, and the switch needs a "Ja" for them; "Nein" is the default.
        const QList<int> losing = ProductsWithoutConversion(p);
        if (!losing.isEmpty() &&
            ui::MessageDlgDefault(GivenSwitchQuestion(p, losing), ui::mtConfirmation, ui::mbYesNo,
                                  ui::mbNo) != ui::mrYes) {
            restoringGiven_ = true;
            showPerUnitChoice();
            restoringGiven_ = false;
            return;
        }
        SwitchPerUnitMode(p, perUnit);
        // A product list on screen is redrawn read-only with the converted figures.
        if (gridHoldsProductData())
            ShowProductGrid(false);
    }
    setPerUnitMode(perUnit);
}

void TFormKosten::BitBtntraegerEingabeClick()
{
    if (!takeProductCount(SpinEdittraeger))
        return;
    // Runs the given-choice handler first, so the mode and the entry title are settled before the
    // entry opens.
    RadioGroupTraegerClick();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtntraegerAusgabe, BitBtntraegerLaden,
                                                      BitBtntraegerSpeichern, Memo})
        w->hide();
    RadioGroupEinArtClick();
}

void TFormKosten::RadioGroupEinArtClick()
{
    // With a refused count the "Eingabe" group is cleared, so no choice appears as made.
    if (!takeProductCount(SpinEdittraeger)) {
        RadioGroupEinArt->SetItemIndex(-1);
        return;
    }
    // Item 1 means rates. RatesFromInputPanel makes BitBtnZuschlagClick return to the input panel
    // afterwards.
    if (RadioGroupEinArt->ItemIndex() == 1) {
        PanelStringGrid->Hide();
        Programme().RatesFromInputPanel = true;
        BitBtntraegerEingabe->Hide();
        PaneltraegerEin->Hide();
        ShowRatePanel();
        ui::SetFocusTo(EdittraegerEin1);
        return;
    }
    // Chosen straight from the group as from "Eingabe": nothing that would
    // replace or pass over the typed cells stays at hand.
    for (QWidget* w : std::initializer_list<QWidget*>{Memo, BitBtntraegerAusgabe,
                                                      BitBtntraegerLaden, BitBtntraegerSpeichern})
        w->hide();
    PanelStringGrid->Show();
    ShowProductEntryGrid();
    BitBtntraegerEingabe->Hide();
    RadioGroupEinArt->Hide();
    // While the product grid is open its rows define the count, so both counts are locked until
    // costUnitEntryDone.
    lockProgrammeCount(true);
    BitBtnDatenEin->Show();
    // The cursor starts in the first data cell, past the head row and the first column.
    StringGrid->MoveTo(1, 1);
    ui::SetFocusTo(StringGrid);
}

void TFormKosten::costUnitEntryDone()
{
    // A count changed during the entry stops everything here; the entry stays open.
    if (productCountRefused(SpinEdittraeger))
        return;
    // Without product data in the grid there is nothing to read; only the entry controls go and
    // the count is unlocked.
    if (!gridHoldsProductData()) {
        BitBtnDatenEin->Hide();
        lockProgrammeCount(false);
        return;
    }
    if (!ReadProductGrid(Programme(), gridCells())) {
        // The entry stays open as it was, the keys on the cell refused:
        // nothing that would pass over it comes back.
        refuseProgrammeCell(QStringLiteral("Eingabefehler!"));
        return;
    }
    // The figures as the case holds them, as every later showing reads them.
    ShowProductGrid(false);
    BitBtnDatenEin->Hide();
    lockProgrammeCount(false);
    RadioGroupTraegerAendern->SetItemIndex(-1);
    RadioGroupTraegerAendern->Show();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtntraegerEingabe, RadioGroupEinArt,
                                                      BitBtntraegerAusgabe, BitBtntraegerLaden,
                                                      BitBtntraegerSpeichern})
        w->show();
}

void TFormKosten::EdittraegerEin1KeyPress(QChar& key)
{
    ui::FocusOnEnter(EdittraegerEin2, key);
}

void TFormKosten::EdittraegerEin2KeyPress(QChar& key)
{
    ui::FocusOnEnter(EdittraegerEin3, key);
}

void TFormKosten::EdittraegerEin3KeyPress(QChar& key)
{
    ui::FocusOnEnter(EdittraegerEin4, key);
}

void TFormKosten::EdittraegerEin4KeyPress(QChar& key)
{
    // The last rate field hands the focus to "Eingabeende".
    ui::FocusOnEnter(BitBtnZuschlag, key);
}

void TFormKosten::BitBtnZuschlagClick()
{
    CostUnitProgramme& p = Programme();
    // All four or none: a rate that is empty, does not convert, or is below
    // 0 (a surcharge, which may well exceed 100 %) is named, keeps the
    // panel open with the keys on it and takes nothing.
    const std::pair<TEdit*, double*> rates[] = {{EdittraegerEin1, &p.MGKZ},
                                                {EdittraegerEin2, &p.FGKZ},
                                                {EdittraegerEin3, &p.VwGKZ},
                                                {EdittraegerEin4, &p.VtGKZ}};
    // The sheet's Ist rates are read up front, to recognise a field that still shows them as
    // filled in by "Zuschlag BAB".
    const CostCentreSheet& bab = Kosten.KostenVoll.Bab;
    const std::array<double, 4> sheet = IstRates(bab);
    static const char* const names[] = {"MGKZ", "FGKZ", "VwGKZ", "VtGKZ"};
    // Rates are first read into local arrays; the programme is only changed after all four fields
    // pass.
    double read[4] = {};
    std::array<bool, 4> workedOut{};
    for (int i = 0; i < 4; ++i) {
        TEdit* edit = rates[i].first;
        const QString text = rtl::Trim(edit->Text());
        const QString name = QStringLiteral("Zuschlagssatz ") + QLatin1String(names[i]);
        QString refusal;
        // The checks run in order: empty, not a finite number, then below 0. The first field that
        // fails stops the whole read.
        if (text.isEmpty())
            refusal = QStringLiteral("Bitte den ") + name + QStringLiteral(" eingeben!");
        else if (!rtl::TryStrToFloat(text, read[i]) || !std::isfinite(read[i]))
            refusal = name + QStringLiteral(" bitte als Zahl eingeben!");
        else if (read[i] < 0)
            refusal = name + QStringLiteral(":\n") + figure::NegativeRefusal();
        if (!refusal.isEmpty()) {
            ui::ShowMessage(refusal);
            edit->SetFocus();
            return;
        }
        // A rate left as it was offered keeps its exact value and where it
        // came from: the one in use, or the sheet's as "Zuschlag BAB"
        // filled it in.
        if (text == CostUnitRateText(p, i)) {
            read[i] = *rates[i].second;
            workedOut[i] = p.RateWorkedOut[i];
        } else if (bab.CostCentreSheetDone && text == SheetRateText(bab, i)) {
            read[i] = sheet[i];
            workedOut[i] = !bab.IstRateTyped[i];
        }
    }
    // The programme is copied as a whole before the rates are set, so a refusal can restore it,
    // flags included.
    const CostUnitProgramme before = p;
    for (int i = 0; i < 4; ++i)
        *rates[i].second = read[i];
    p.RateWorkedOut = workedOut;
    // Rates that make the tables show digits not held stay in their panel.
    if (costUnitResultsRefused(LargestFigureField(
            {EdittraegerEin1, EdittraegerEin2, EdittraegerEin3, EdittraegerEin4}))) {
        // Restoring the copy undoes the new rates and their worked-out flags.
        p = before;
        return;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtnTraegerNeu, BitBtnVDNeu, RadioGroupEinArt,
                                         RadioGroupVDEingabe, BitBtnVDEin, BitBtntraegerEingabe})
        w->show();
    PanelZuschlag->Hide();
    p.RatesEntered = true;
    // When the switch stands on item 3, fullCostRatesDone goes on from here and the cost-unit
    // panels are left as they are.
    if (RadioGroupVK->ItemIndex() == 3) {
        fullCostRatesDone();
        return;
    }
    // The panel that opened the rate entry comes back: the input panel through "Eingabe", the
    // output panel through "Änderungen".
    TPanel* shown = p.RatesFromInputPanel ? PaneltraegerEin : PanelTraegerAus;
    shown->Show();
    refitCostUnitPanel(shown);
    BitBtntraegerAusgabe->Show();
    BitBtntraegerLaden->Show();
    BitBtntraegerSpeichern->Show();
    RadioGroupTraegerAendern->SetItemIndex(-1);
    RadioGroupTraegerAendern->Show();
    PanelStringGrid->Hide();
    RadioGroupTraegerAus->SetItemIndex(-1);
    RadioGroupTraegerAus->Show();
    focusAfterRates(p.RatesFromInputPanel, BitBtntraegerAusgabe);
}

// "Eingabeende" went with the rate panel: the focus goes where the next
// key does no harm, the evaluation of the input panel or the output's
// "Neue Eingabe", not onto "Drucken" (first in the output panel).
void TFormKosten::focusAfterRates(bool inputPanel, TBitBtn* evaluate)
{
    // On the input panel the focus goes to the evaluation button; otherwise it goes into the
    // output, depending on which item the switch stands on.
    if (inputPanel)
        evaluate->SetFocus();
    else if (RadioGroupVK->ItemIndex() == 3)
        ui::FocusFirstIn(PanelVDAus);
    else
        focusCostUnitOutput();
}

void TFormKosten::BitBtnZuschlagBABClick()
{
    CostUnitProgramme& p = Programme();
    const CostCentreSheet& bab = Kosten.KostenVoll.Bab;
    // Without an evaluated sheet there are no rates to take: the typed
    // ones stay.
    if (!bab.CostCentreSheetDone) {
        ui::ShowMessage(QStringLiteral("Es wurde noch kein Betriebsabrechnungsbogen ausgewertet.\n"
                                       "Die Zuschlagssätze bleiben unverändert."));
        EdittraegerEin1->SetFocus();
        return;
    }
    // Rates typed into the fields are not replaced without a question;
    // "Nein" keeps them.
    bool typed = false;
    TEdit* const fields[] = {EdittraegerEin1, EdittraegerEin2, EdittraegerEin3, EdittraegerEin4};
    const std::array<double, 4> held = ProgrammeRates(p);
    for (int i = 0; i < 4; ++i) {
        const QString text = rtl::Trim(fields[i]->Text());
        double rate = 0;
        // A field counts as untouched if its number equals the held rate or its text is the
        // offered one. Example: a held rate of 20 with "20" in the field is not typed.
        const bool asHeld =
            (rtl::TryStrToFloat(text, rate) && rate == held[i]) || text == CostUnitRateText(p, i);
        const bool asSheet = text == SheetRateText(bab, i);
        // A field counts as typed only if it is not empty and matches neither the held rate nor
        // the sheet's rate.
        typed = typed || (!text.isEmpty() && !asHeld && !asSheet);
    }
    if (typed &&
        ui::MessageDlgDefault(QStringLiteral("Die eingegebenen Zuschlagssätze werden durch die des "
                                             "Betriebsabrechnungsbogens ersetzt.\nFortfahren?"),
                              ui::mtConfirmation, ui::mbYesNo, ui::mbNo) != ui::mrYes)
        return;
    // The sheet's Ist rates are taken exactly. The fields then show them as the programme offers
    // them, so a later "Eingabeende" keeps the exact values.
    p.MGKZ = bab.IstMGKZ;
    p.FGKZ = bab.IstFGKZ;
    p.VwGKZ = bab.IstVwGKZ;
    p.VtGKZ = bab.IstVtGKZ;
    for (int i = 0; i < 4; ++i) {
        p.RateWorkedOut[i] = !bab.IstRateTyped[i];
        fields[i]->SetText(CostUnitRateText(p, i));
    }
}

bool TFormKosten::costUnitResultsRefused(QWidget* focus)
{
    // Every table of the output worked out on a copy.
    CostUnitProgramme p = Programme();
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    QList<KostenGridTable> tables{ProductionProgrammeTable(p, Kosten.KostenCurrencyParen)};
    // The same conditions as in RadioGroupTraegerAusClick decide which tables are checked: unit
    // costs when per-unit or with quantities, period costs unless per-unit without quantities.
    if (p.PerUnitMode || p.QuantitiesValid)
        tables << UnitCostTable(p).table;
    if (!(p.PerUnitMode && !p.QuantitiesValid))
        tables << PeriodCostTable(p);
    QStringList lines;
    // The lines of the rate strip are checked along with the tables, since the strip is shown
    // under the programme.
    for (const BabSheetItem& item : ProgrammeRateStrip(p).items)
        lines << item.text;
    return RefuseResultsNotHeld(tables, focus, lines);
}

void TFormKosten::BitBtntraegerAusgabeClick()
{
    if (!takeProductCount(SpinEdittraeger))
        return;
    const CostUnitProgramme& p = Programme();
    if (!p.ProductInputValid || !p.RatesEntered) {
        ui::ShowMessage(p.RatesEntered ? QStringLiteral("Bitte erst Eingabe beenden!")
                                       : QStringLiteral("Bitte erst Zuschlagssätze eingeben!"));
        return;
    }
    // No focus field is passed here, since the figures were checked when they were entered.
    if (costUnitResultsRefused(nullptr))
        return;
    Memo->Hide();
    PanelKT->SetHeight(PanelTraegerAus->Height() + 2);
    // The outer panel is sized from the output panel and the switch group, with 25 pixels for the
    // title.
    PanelVoll->SetHeight(PanelTraegerAus->Height() + RadioGroupVK->Height() + 25);
    PaneltraegerEin->Hide();
    PanelTraegerAus->Show();
    RadioGroupTraegerAus->SetItemIndex(-1);
    RadioGroupTraegerAus->Show();
    // With no item chosen the handler hides the grid and shows no table; it also ends a change
    // entry that is still open.
    RadioGroupTraegerAusClick();
    // "Auswertung" went with the input panel; the focus goes to the output's
    // "Neue Eingabe", not to "Drucken" (first in the panel).
    focusCostUnitOutput();
}

void TFormKosten::BitBtntraegerLadenClick()
{
    // The file holds no rates: their entry must be at hand, also when the
    // product entry had hidden it.
    if (openProgrammeFile(CostUnitFile(), BitBtntraegerAusgabe)) {
        BitBtntraegerEingabe->Show();
        RadioGroupEinArt->SetItemIndex(-1);
        RadioGroupEinArt->Show();
    }
}

void TFormKosten::BitBtntraegerSpeichernClick()
{
    if (!takeProductCount(SpinEdittraeger))
        return;
    saveProgrammeFile(CostUnitFile());
}

bool TFormKosten::openProgrammeFile(const CostUnitFileKind& kind, TBitBtn* evaluate)
{
    // Typed work is not replaced by a file without a question; without a
    // file read, the programme on screen stays as it is.
    if (!ui::ConfirmStartOver(this) || !LoadCostUnitFile(kind))
        return false;
    HideResultPanels();
    Memo->Hide();
    PanelStringGrid->Show();
    ShowProductGrid(false);
    // The grid shows the file's product data, whatever screen titled it before.
    PanelStringGridTitel->SetCaption(QStringLiteral("Produktdaten"));
    // A loaded programme counts as entered, so the evaluation only waits for the rates.
    Programme().ProductInputValid = true;
    // The file holds no rates and no fixed share: those of the case shown
    // before are not its own, neither in the figures nor in the entry.
    CostUnitProgramme& p = Programme();
    p.RatesEntered = false;
    // The rates are zeroed and the fields emptied, so nothing from the case before passes for the
    // file's own rates.
    p.MGKZ = p.FGKZ = p.VwGKZ = p.VtGKZ = 0;
    Kosten.KostenVoll.Contribution.FixedCostShare = 0;
    for (TEdit* rate : {EdittraegerEin1, EdittraegerEin2, EdittraegerEin3, EdittraegerEin4})
        rate->SetText(QString());
    evaluate->Show();
    return true;
}

void TFormKosten::saveProgrammeFile(const CostUnitFileKind& kind)
{
    // The grid may hold an output table by now; the product data in memory
    // are current then, and reading the table into them would spoil them.
    if (gridHoldsProductData() && !ReadProductGrid(Programme(), gridCells())) {
        ui::ShowMessage(QStringLiteral("Bitte Eingaben überprüfen!"));
        return;
    }
    SaveCostUnitFile(kind);
}

// --- output panel ----------------------------------------------------------------------------

void TFormKosten::RadioGroupTraegerAusClick()
{
    // An entry that does not end shows no output.
    if (BitBtnEingabeEnde->Visible()) {
        BitBtnEingabeEndeClick();
        if (BitBtnEingabeEnde->Visible())
            return;
    }
    CostUnitProgramme& p = Programme();
    PanelStringGridTitel->SetCaption(QString());
    PanelBlatt->Hide();
    PanelBlattU->Hide();
    // Unit and period costs are worked out again each time, so whichever table is chosen shows the
    // current programme.
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    switch (RadioGroupTraegerAus->ItemIndex()) {
    case 0:
        PanelStringGrid->Show();
        PanelStringGridTitel->SetCaption(QStringLiteral("Produktionsprogramm"));
        SetGridReadOnly();
        ShowProductionProgramme();
        break;
    case 1:
        PanelStringGrid->Show();
        // Unit costs need either per-unit figures or valid quantities; otherwise the grid is
        // hidden and a message says why.
        if (p.PerUnitMode || p.QuantitiesValid)
            ShowUnitCostTable();
        else
            refuseCostUnitTable(QStringLiteral("Erst Produktionsmengen eingeben!"));
        break;
    case 2:
        if (p.PerUnitMode && !p.QuantitiesValid) {
            refuseCostUnitTable(QStringLiteral("Erst Produktionsmengen eingeben!"));
        } else {
            PanelStringGrid->Show();
            ShowPeriodCostTable();
        }
        break;
    default:
        PanelStringGrid->Hide();
        break;
    }
}

void TFormKosten::RadioGroupTraegerAendernClick()
{
    if (BitBtnEingabeEnde->Visible()) {
        BitBtnEingabeEndeClick();
        if (BitBtnEingabeEnde->Visible())
            return;
    }
    CostUnitProgramme& p = Programme();
    // A refused addition leaves the screen as it was.
    if (TraegerChange(RadioGroupTraegerAendern->ItemIndex()) == ProgrammeChange::Add &&
        programmeFull()) {
        RadioGroupTraegerAendern->SetItemIndex(-1);
        return;
    }
    PanelBlatt->Hide();
    PanelBlattU->Hide();
    RadioGroupTraegerAendern->Hide();
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    RadioGroupTraegerAus->SetItemIndex(-1);
    const int item = RadioGroupTraegerAendern->ItemIndex();
    // Items 0 to 5 bring up the grid; case 2 below hides it again for the rate panel.
    if (item >= 0 && item <= 5)
        PanelStringGrid->Show();
    switch (item) {
    case 2:
        RadioGroupTraegerAus->Hide();
        PanelStringGrid->Hide();
        // Rates reopened from the output return to the output panel once "Eingabeende" takes them.
        p.RatesFromInputPanel = false;
        ShowRatePanel();
        reopenRateEntry();
        return;
    case 6:
        // After a deletion the groups come back with no choice made, and the output refreshes with
        // none chosen.
        DeleteProductRecord();
        RadioGroupTraegerAendern->SetItemIndex(-1);
        RadioGroupTraegerAendern->Show();
        RadioGroupTraegerAus->Show();
        RadioGroupTraegerAusClick();
        return;
    default:
        break;
    }
    const std::optional<ProgrammeChange> change = TraegerChange(item);
    if (!change)
        return;
    PanelStringGrid->Show();
    RadioGroupTraegerAus->Hide();
    BitBtnTraegerNeu->Hide();
    BitBtnEingabeEnde->Show();
    openProgrammeChange(*change);
}

bool TFormKosten::programmeFull()
{
    // FirstFreeSlot returns 0 when no slot is free, which counts as full.
    if (FirstFreeSlot(Programme()) != 0)
        return false;
    ui::ShowMessage(QStringLiteral("Das Produktionsprogramm umfaßt bereits fünf Produkte.\n"
                                   "Kapazität erschöpft !"));
    return true;
}

bool TFormKosten::openAddProductEntry()
{
    CostUnitProgramme& p = Programme();
    if (programmeFull())
        return false;
    addSlot_ = FirstFreeSlot(p);
    // A free slot past the current count raises the count by one, so the product being added is
    // counted.
    if (addSlot_ > p.ProductCount) {
        p.ProductCount = std::min(p.ProductCount + 1, 12);
        showProductCount();
    }
    SetGridEditable();
    showCostUnitGrid(AddProductTable(p, addSlot_, Kosten.KostenCurrencyParen));
    return true;
}

void TFormKosten::DeleteProductRecord()
{
    CostUnitProgramme& p = Programme();
    // The last product stays: a programme holds one at least, as its count.
    if (p.ProductCount <= 1) {
        ui::ShowMessage(QStringLiteral("Das Programm braucht mindestens ein Produkt.\n"
                                       "Keine Löschung durchgeführt !"));
        return;
    }
    // The numbers asked for are those of the programme as it stands, not
    // those of a table shown before an earlier deletion.
    SetGridReadOnly();
    PanelStringGridTitel->SetCaption(QStringLiteral("Produktionsprogramm"));
    ShowProductionProgramme();
    PanelStringGrid->Show();
    // The offered answer is one past the last record, a number the check below refuses, so
    // accepting it unchanged deletes nothing.
    QString answer = rtl::IntToStr(p.ProductCount + 1);
    // A number of no record is refused and asked again as typed.
    const auto refusal = [&p](const QString& typed) {
        int k = 0;
        // Only whole numbers from 1 to the product count pass; anything else is refused and the
        // dialog asks again.
        if (!rtl::TryStrToInt(rtl::Trim(typed), k) || k < 1 || k > p.ProductCount)
            return QStringLiteral("Der gewünschte Datensatz ist nicht auffindbar !");
        return QString();
    };
    if (!ui::InputFigure(QStringLiteral("Satz löschen"),
                         QStringLiteral("Nr. des zu löschenden Datensatzes"), answer, refusal)) {
        ui::ShowMessage(QStringLiteral("Löschung abgebrochen"));
        return;
    }
    int k = 0;
    // Text that does not parse falls back to one past the count, which the range check right after
    // refuses.
    if (!rtl::TryStrToInt(rtl::Trim(answer), k))
        k = p.ProductCount + 1;
    if (k < 1 || k > p.ProductCount) {
        ui::ShowMessage(QStringLiteral("Der gewünschte Datensatz ist nicht auffindbar !"));
        return;
    }
    // The message names the product that went, as the table showed it.
    const QString name = p.Slot(k).Name.trimmed();
    DeleteCostUnitProduct(p, k);
    // The spin edits follow the smaller count, and the programme table is redrawn without the
    // product.
    showProductCount();
    ShowProductionProgramme();
    ui::ShowMessage(
        QStringLiteral("Der Datensatz Nr. ") + rtl::Format(QStringLiteral("%1d"), {k}) +
        (name.isEmpty() ? QString() : QStringLiteral(" (") + name + QStringLiteral(")")) +
        QStringLiteral(" wurde gelöscht."));
    // The deletion marks the work as typed, so ConfirmStartOver asks before a file replaces it.
    ui::MarkWorkTyped(this);
}

void TFormKosten::BitBtnEingabeEndeClick()
{
    // A refused read leaves the change entry open; refused results then keep it open as well, with
    // the focus on the grid.
    if (!readProgrammeChange(TraegerChange(RadioGroupTraegerAendern->ItemIndex())))
        return;
    if (costUnitResultsRefused(StringGrid))
        return;
    BitBtnEingabeEnde->Hide();
    SetGridReadOnly();
    RadioGroupTraegerAendern->SetItemIndex(-1);
    RadioGroupTraegerAus->SetItemIndex(-1);
    RadioGroupTraegerAendern->Show();
    RadioGroupTraegerAus->Show();
    RadioGroupTraegerAusClick();
    refitCostUnitPanel(PanelTraegerAus);
    BitBtnTraegerNeu->Show();
    // "Eingabe beenden" went; the focus goes to the output's "Neue Eingabe",
    // not to "Drucken" (first in the panel).
    focusCostUnitOutput();
}

void TFormKosten::focusCostUnitOutput()
{
    // isVisibleTo checks visibility within the form, so the hidden "Neue Eingabe" during a change
    // entry is passed over for the output group.
    if (BitBtnTraegerNeu->isVisibleTo(this))
        BitBtnTraegerNeu->SetFocus();
    else
        ui::FocusFirstIn(RadioGroupTraegerAus);
}

void TFormKosten::BitBtnTraegerNeuClick()
{
    HideResultPanels();
    RadioGroupEinArt->SetItemIndex(-1);
    RadioGroupTraegerAus->SetItemIndex(-1);
    RadioGroupTraegerAendern->SetItemIndex(-1);
    PanelKT->SetHeight(PaneltraegerEin->Height() + 2);
    // Unlike other resizes, no 2-pixel margin is added for the outer panel here.
    PanelVoll->SetHeight(PanelKT->Height() + PanelVollTitel->Height() + RadioGroupVK->Height());
    BitBtnEingabeEnde->Hide();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtntraegerEingabe, BitBtntraegerLaden,
                                                      BitBtntraegerSpeichern, BitBtntraegerAusgabe,
                                                      RadioGroupEinArt})
        w->show();
    PanelStringGridTitel->SetCaption(QString());
    PanelTraegerAus->Hide();
    PaneltraegerEin->Show();
    // The groups show the programme's held mode again, whatever a declined switch may have left on
    // them.
    showPerUnitChoice();
}

// --- files ---------------------------------------------------------------------------------

TFormKosten::CostUnitFileKind TFormKosten::CostUnitFile() const
{
    // Folder, extension, filter, and the controls shown after a successful save.
    return {QStringLiteral("traeger"),
            QStringLiteral("ktr"),
            QStringLiteral("Kostenträger|*.ktr"),
            {BitBtntraegerSpeichern, BitBtntraegerAusgabe}};
}

namespace {

void PrepareCostUnitDialog(ui::TFileDialog& d, const TFormKosten::CostUnitFileKind& kind)
{
    // Dialogs start in the kind's folder under the cost folder, with no file name carried over
    // from the last use.
    d.InitialDir = rtl::JoinPath(Kosten.KostenFolder, kind.folder);
    d.DefaultExt = kind.extension;
    d.Filter = kind.filter;
    d.FileName.clear();
}

}  // namespace

void TFormKosten::SaveCostUnitFile(const CostUnitFileKind& kind)
{
    PrepareCostUnitDialog(SaveDialog, kind);
    // A cancelled dialog says nothing and changes nothing.
    if (!SaveDialog.Execute())
        return;
    // The file gets the programme's encoded record; a failed write leaves the work marked as
    // before.
    if (!rtl::WriteFileBytes(SaveDialog.FileName, EncodeTraegerRecord(Programme()))) {
        ui::ShowMessage(QStringLiteral("Fehler beim Speichern!"));
        return;
    }
    // Only a successful write marks the work as kept, so a later start-over does not ask about it.
    ui::MarkWorkKept(this);
    ui::ShowMessage(QStringLiteral("Datei wurde gespeichert!"));
    for (QWidget* w : kind.showOnSave)
        w->show();
}

bool TFormKosten::LoadCostUnitFile(const CostUnitFileKind& kind)
{
    PrepareCostUnitDialog(OpenDialog, kind);
    // A cancelled open is reported too, and nothing is loaded.
    if (!OpenDialog.Execute()) {
        ui::ShowMessage(QStringLiteral("Datei ") + OpenDialog.FileName +
                        QStringLiteral("\nkonnte nicht geladen werden"));
        return false;
    }
    // The message says what is wrong with a file that is not taken.
    QByteArray bytes;
    if (!rtl::ReadFileBytes(OpenDialog.FileName, bytes)) {
        ui::ShowMessage(QStringLiteral("Fehler beim Öffnen der Datei!\n"
                                       "Die Datei konnte nicht gelesen werden."));
        return false;
    }
    // The decode writes into the held programme; a refused file is explained by
    // TraegerRecordsRefusal from the same bytes.
    if (!DecodeTraegerRecords(bytes, Programme())) {
        ui::ShowMessage(QStringLiteral("Fehler beim Öffnen der Datei!\n") +
                        TraegerRecordsRefusal(bytes));
        return false;
    }
    // The count read from the file is also stored as the previous count.
    Programme().PreviousProductCount = Programme().ProductCount;
    showProductCount();
    // The mode comes from the file, not from the case shown before.
    showPerUnitChoice();
    ui::MarkWorkKept(this);
    ui::ShowMessage(QStringLiteral("Datei wurde geöffnet!"));
    return true;
}
