// "Vollkosten/Deckungsbeitrag" of TFormKosten: full cost against
// contribution margin for the production programme of the cost-unit
// accounting. It shares that sub-program's product data, entry grids,
// change operations, rate panel and file routines, and adds the fixed
// share of the overheads, the contribution tables with their result lines
// and the "*.vkd" files.
#include "costs/U_BabDeckung.h"
#include "costs/U_Kosten1.h"

#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

namespace {

// Returns the full-cost state held in the global Kosten. Every handler here reads and writes
// through it, so the programme and its contribution data last from one screen to the next.
FullCostState& VdVoll()
{
    return Kosten.KostenVoll;
}
// Returns the programme inside that same state: the product data and the flags (ProductInputValid,
// RatesEntered, QuantitiesValid, PerUnitMode, ProductDeleted, RatesFromInputPanel) that the
// handlers below test.
CostUnitProgramme& VdProgramme()
{
    return Kosten.KostenVoll.Programme;
}

// Each value is the index of one item of RadioGroupVDAendern, in the order the items are built in
// buildFullCostContributionPanel. Reordering those items without changing this enum would send
// each change to the wrong branch.
enum VdChange {
    VdQuantities = 0,
    VdPrices = 1,
    VdRates = 2,
    VdStockChanges = 3,
    VdFixedCosts = 4,
    VdAdd = 5,
    VdEdit = 6,
    VdDelete = 7
};

// The lines showFullCostContributionStart puts in the memo when the sub-program opens.
QStringList VdMemo()
{
    return {
        QStringLiteral("    Mit diesem Programm können Sie einen Vergleich zwischen"),
        QStringLiteral("    VOLLKOSTENRECHNUNG und DECKUNGSBEITRAGSRECHNUNG"),
        QStringLiteral("    vornehmen."),
        QStringLiteral("    Es werden folgende Annahmen getroffen:"),
        QStringLiteral(
            "    - Bei den Einzelkosten handelt es sich in vollem Umfang um variable Kosten."),
        QStringLiteral("    - Bei den Gemeinkosten handelt es sich (teilweise) um fixe Kosten."),
        QStringLiteral(
            "    - Die Bestandsveränderungen werden ausschließlich mit den  v a r i a b l e n"),
        QStringLiteral(
            "      Herstellungskosten (FM, FL, SEK/Ft gem. HGB 255, Abs. 2 u. 3) bewertet.")};
}

// The lines BitBtn6Click puts in the memo, explaining how deleting a record affects the fixed
// share.
QStringList VdDeletionNote()
{
    return {
        QStringLiteral(" "),
        QStringLiteral(
            "Um den Zusammenhang zwischen Sortimentsbereinigung und Fixkosten zu erfassen,"),
        QStringLiteral("müssen die entsprechenden Datensätze tatsächlich gelöscht werden."),
        QStringLiteral("Nur dann wird der Fixkostenanteil an den Gemeinkosten der"),
        QStringLiteral("gelöschten Kostenträger im Rahmen der Deckungsbeitragsrechnung "),
        QStringLiteral(
            "weiterhin berücksichtigt. Es genügt in diesem Fall nicht, bei den entsprechenden "
            "Datensätzen"),
        QStringLiteral("nur die Produktionsmenge auf 0 zu setzen."),
        QStringLiteral(" "),
        QStringLiteral("Wenn nach dem Löschen von Datensätzen andere Daten geändert werden (z.B "),
        QStringLiteral("Datensatz hinzufügen, Datensatz ändern, Fixkostenanteil ändern)"),
        QStringLiteral("geht das Programm davon aus, dass mit einem völlig neuen"),
        QStringLiteral("Produktionsprogramm gearbeitet wird. Die Fixkosten, die sich als"),
        QStringLiteral("Teil der Gemeinkosten des gelöschten Kostenträgers ergeben, werden"),
        QStringLiteral("dann nicht mehr länger berücksichtigt.")};
}

// The product-data grid, editable, the cursor in its first cell. "Eingabe"
// would show the grid afresh over the typed cells: it goes while the entry
// is open, and the count stays as the grid's rows.
void VdOpenProductEntry(TFormKosten& f)
{
    f.ShowProductEntryGrid();
    f.BitBtnVDEin->Hide();
    f.lockProgrammeCount(true);
    f.BitBtnDatenEin->Show();
    f.StringGrid->MoveTo(1, 1);
    ui::SetFocusTo(f.StringGrid);
}

// The rate panel, opened from the input panel.
void VdOpenRateEntry(TFormKosten& f)
{
    // fullCostRatesDone reads this flag to decide which panel to show again. True here sends it
    // back to PanelVDEin; RadioGroupVDAendernClick sets it false to return to PanelVDAus.
    VdProgramme().RatesFromInputPanel = true;
    f.ShowRatePanel();
    ui::SetFocusTo(f.EdittraegerEin1);
}

}  // namespace

// --- building -----------------------------------------------------------------------

void TFormKosten::buildFullCostContributionPanel()
{
    // PanelVD starts 120 high. refitFullCostPanel later gives it the height of whichever sub-panel
    // (input or output) is shown.
    PanelVD = ui::NewPanel(PanelVoll, QStringLiteral("PanelVD"), alTop, 120);
    PanelVD->SetBevelOuter(bvNone);

    // The shared builder creates the input controls under these names. Its result's fields are
    // taken over below, one per name.
    const ProgrammeInput in = buildProgrammeInput(
        PanelVD, {"PanelVDEin", "BitBtnVDEin", "BitBtnVDLaden", "BitBtnVDSpeichern", "BitBtnVDAus",
                  "LabelVDAnzahl", "SpinEditVD", "RadioGroupVD", "RadioGroupVDEingabe"});
    PanelVDEin = in.panel;
    BitBtnVDEin = in.entry;
    BitBtnVDLaden = in.open;
    BitBtnVDSpeichern = in.save;
    BitBtnVDAus = in.evaluate;
    LabelVDAnzahl = in.countLabel;
    SpinEditVD = in.count;
    ownProductCount(SpinEditVD);
    RadioGroupVD = in.given;
    RadioGroupVDEingabe = in.kind;

    // The output panel holds the output choice, the change choice, print and "Neue Eingabe". It
    // stays hidden until BitBtnVDAusClick.
    PanelVDAus = ui::NewPanel(PanelVD, QStringLiteral("PanelVDAus"), alTop, 168);
    BitBtnVDNeu = ui::NewButton<TBitBtn>(PanelVDAus, QStringLiteral("BitBtnVDNeu"),
                                         QStringLiteral("Neue Eingabe"), 4, 4, 118, 27);
    BitBtnVDNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    // An icon-only button that shows the deletion note (BitBtn6Click). Its hint text is its only
    // label.
    BitBtn6 =
        ui::NewButton<TBitBtn>(PanelVDAus, QStringLiteral("BitBtn6"), QString(), 126, 4, 27, 27);
    BitBtn6->SetGlyph(ui::StandardIcon(QStyle::SP_MessageBoxInformation));
    BitBtn6->SetHint(QStringLiteral("Fixkostenanteil bei Löschung von Kostenträgern"));
    Panel4 = ui::NewPanel(PanelVDAus, QStringLiteral("Panel4"), alNone);
    Panel4->SetBounds(660, 2, 120, 31);
    Panel4->SetBevelOuter(bvNone);
    BitBtnVDDruck = ui::NewButton<TBitBtn>(Panel4, QStringLiteral("BitBtnVDDruck"),
                                           QStringLiteral("Drucken"), 8, 2, 105, 27);
    BitBtnVDDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    // Items 0 to 4 are the cases RadioGroupVDAusClick switches on, and 3 and 4 are the
    // contribution outputs. Adding or reordering items changes that switch.
    RadioGroupVDAus = ui::NewRadioGroup(
        PanelVDAus, QStringLiteral("RadioGroupVDAus"), QStringLiteral("Ausgabe: "), 3,
        {QStringLiteral("PRODUKTIONSPROGRAMM"), QStringLiteral("VOLLKOSTEN je Stück"),
         QStringLiteral("VOLLKOSTEN insgesamt"), QStringLiteral("D.-BEITRAG je Stück"),
         QStringLiteral("D.-BEITRAG insgesamt")});
    RadioGroupVDAus->SetBounds(4, 34, 640, 62);
    RadioGroupVDAendern = ui::NewRadioGroup(
        PanelVDAus, QStringLiteral("RadioGroupVDAendern"),
        QStringLiteral("EINGABE / ÄNDERUNGEN:  "), 4,
        {QStringLiteral("PRODUKTIONSMENGEN"), QStringLiteral("STÜCKPREISE/UMSATZERLÖSE"),
         QStringLiteral("ZUSCHLAGSSÄTZE"), QStringLiteral("BESTANDSVERÄNDERUNGEN"),
         QStringLiteral("FIXKOSTEN"), QStringLiteral("DATENSATZ HINZUFÜGEN"),
         QStringLiteral("DATENSATZ ÄNDERN"), QStringLiteral("DATENSATZ LÖSCHEN")});
    RadioGroupVDAendern->SetBounds(4, 98, 776, 66);
    PanelVDAus->Hide();

    BitBtnVDEin->OnClick = [this] { BitBtnVDEinClick(); };
    BitBtnVDLaden->OnClick = [this] { BitBtnVDLadenClick(); };
    BitBtnVDSpeichern->OnClick = [this] { BitBtnVDSpeichernClick(); };
    BitBtnVDAus->OnClick = [this] { BitBtnVDAusClick(); };
    RadioGroupVD->OnClick = [this] { RadioGroupVDClick(); };
    RadioGroupVDEingabe->OnClick = [this] { RadioGroupVDEingabeClick(); };
    BitBtnVDNeu->OnClick = [this] { BitBtnVDNeuClick(); };
    BitBtn6->OnClick = [this] { BitBtn6Click(); };
    BitBtnVDDruck->OnClick = [this] { BitBtnVDDruckClick(); };
    RadioGroupVDAus->OnClick = [this] { RadioGroupVDAusClick(); };
    RadioGroupVDAendern->OnClick = [this] { RadioGroupVDAendernClick(); };
    // The whole panel stays hidden until showFullCostContributionStart shows it.
    PanelVD->Hide();
}

void TFormKosten::refitFullCostPanel(TPanel* shown)
{
    // Example: with PanelVDAus shown at 168, PanelVD becomes 170. PanelVoll then becomes 170 plus
    // its title, RadioGroupVK and 2, so the outer panel always wraps the visible part.
    PanelVD->SetHeight(shown->Height() + 2);
    PanelVoll->SetHeight(PanelVD->Height() + PanelVollTitel->Height() + RadioGroupVK->Height() + 2);
}

void TFormKosten::showFullCostContributionStart()
{
    // The start screen offers only "Eingabe" and "Laden". "Auswertung" and "Speichern" stay hidden
    // until product data exist, and both choice groups start with nothing selected.
    Memo->SetLines(VdMemo());
    startProgramme(SpinEditVD, true);
    RadioGroupVDAus->SetItemIndex(-1);
    RadioGroupVDAendern->SetItemIndex(-1);
    refitFullCostPanel(PanelVDEin);
    PanelVDAus->Hide();
    PanelVDEin->Show();
    BitBtnVDEin->Show();
    BitBtnVDLaden->Show();
    BitBtnVDAus->Hide();
    BitBtnVDSpeichern->Hide();
    RadioGroupVDEingabe->Show();
    PanelVD->Show();
}

// --- input panel ----------------------------------------------------------------------

void TFormKosten::RadioGroupVDClick()
{
    givenChoiceClick(RadioGroupVD);
}

void TFormKosten::BitBtnVDEinClick()
{
    // The count in SpinEditVD must be accepted first. RadioGroupVDClick then applies the "given"
    // choice before the entry opens.
    if (!takeProductCount(SpinEditVD))
        return;
    RadioGroupVDClick();
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtnVDAus, BitBtnVDLaden, BitBtnVDSpeichern, Memo})
        w->hide();
    // Only item 1 opens the rate panel. Item 0, or nothing selected (-1), opens the product grid.
    const bool rates = RadioGroupVDEingabe->ItemIndex() == 1;
    RadioGroupVDEingabe->Hide();
    PanelStringGrid->Show();
    if (!rates) {
        VdOpenProductEntry(*this);
        return;
    }
    // For rates the input panel gives way to the rate panel. VdOpenRateEntry marks that entry as
    // coming from the input panel.
    PanelVDEin->Hide();
    VdOpenRateEntry(*this);
}

void TFormKosten::RadioGroupVDEingabeClick()
{
    const int item = RadioGroupVDEingabe->ItemIndex();
    // Nothing selected, for example after the group is cleared elsewhere, starts no entry.
    if (item < 0)
        return;
    if (!takeProductCount(SpinEditVD)) {
        // A refused count clears the choice, so no kind stays selected while no entry is open.
        RadioGroupVDEingabe->SetItemIndex(-1);
        return;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtnVDAus, BitBtnVDLaden, BitBtnVDSpeichern, Memo})
        w->hide();
    PanelStringGrid->Show();
    if (item == 0) {
        RadioGroupVDEingabe->Hide();
        VdOpenProductEntry(*this);
        return;
    }
    // The rate panel takes the input panel's place, as from "Eingabe".
    PanelStringGrid->Hide();
    PanelVDEin->Hide();
    VdOpenRateEntry(*this);
}

void TFormKosten::fullCostEntryDone()
{
    // There are four outcomes. A refused count changes nothing; an empty grid closes the entry
    // without reading; a bad cell keeps the entry open; only a successful read reaches the end of
    // this method.
    if (productCountRefused(SpinEditVD))
        return;
    // With no product data in the grid the entry just closes. "Eingabe" returns and the count is
    // unlocked again, with nothing read into the programme.
    if (!gridHoldsProductData()) {
        BitBtnDatenEin->Hide();
        BitBtnVDEin->Show();
        lockProgrammeCount(false);
        return;
    }
    if (!ReadProductGrid(VdProgramme(), gridCells())) {
        // The entry stays open as it was, the keys on the cell refused.
        refuseProgrammeCell(QStringLiteral("Eingabefehler!"));
        return;
    }
    // The figures as the case holds them, as every later showing reads them.
    ShowProductGrid(false);
    BitBtnDatenEin->Hide();
    lockProgrammeCount(false);
    // After a successful read "Auswertung" and "Speichern" are offered besides a new entry or
    // load.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroupVDEingabe, BitBtnVDEin, BitBtnVDAus,
                                                      BitBtnVDLaden, BitBtnVDSpeichern})
        w->show();
}

void TFormKosten::fullCostRatesDone()
{
    // The entry goes back to the panel it was opened from: the input panel from "Eingabe" or the
    // entry kind, the output panel from the change "ZUSCHLAGSSÄTZE".
    TPanel* shown = VdProgramme().RatesFromInputPanel ? PanelVDEin : PanelVDAus;
    shown->Show();
    refitFullCostPanel(shown);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnVDAus, BitBtnVDLaden, BitBtnVDSpeichern,
                                                      RadioGroupVDAendern})
        w->show();
    PanelStringGrid->Hide();
    // No output stays selected over rates that have just changed. The user picks one again, and
    // RadioGroupVDAusClick recomputes it.
    RadioGroupVDAus->SetItemIndex(-1);
    RadioGroupVDAus->Show();
    BitBtnVDEin->Show();
    focusAfterRates(VdProgramme().RatesFromInputPanel, BitBtnVDAus);
}

void TFormKosten::BitBtnVDAusClick()
{
    if (!takeProductCount(SpinEditVD))
        return;
    const CostUnitProgramme& p = VdProgramme();
    // The message follows RatesEntered. Example: product data complete but no rates gives "Bitte
    // erst Zuschlagssätze eingeben!"; rates entered but product input invalid gives "Bitte erst
    // Eingabe vervollständigen!".
    if (!p.ProductInputValid || !p.RatesEntered) {
        ui::ShowMessage(p.RatesEntered ? QStringLiteral("Bitte erst Eingabe vervollständigen!")
                                       : QStringLiteral("Bitte erst Zuschlagssätze eingeben!"));
        return;
    }
    // A further shared check runs before any panel changes. Here it gets nullptr, where
    // BitBtnVDEinEndeClick passes the grid.
    if (costUnitResultsRefused(nullptr))
        return;
    Memo->Hide();
    HideResultPanels();
    refitFullCostPanel(PanelVDAus);
    PanelStringGridTitel->SetCaption(QStringLiteral("Produktionsprogramm"));
    PanelVDEin->Hide();
    PanelVDAus->Show();
    RadioGroupVDAus->Show();
    // The output chosen shows the grid; without a choice yet the entry grid
    // would stand there under an empty title.
    RadioGroupVDAusClick();
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelVDAus);
}

void TFormKosten::BitBtnVDLadenClick()
{
    // The shared open routine reads a *.vkd file through the file kind below. If it returns false,
    // nothing on the panel changes.
    if (!openProgrammeFile(FullCostFile(), BitBtnVDAus))
        return;
    // The file holds no rates: their entry must be at hand.
    BitBtnVDEin->Show();
    RadioGroupVDEingabe->SetItemIndex(-1);
    RadioGroupVDEingabe->Show();
}

void TFormKosten::BitBtnVDSpeichernClick()
{
    // The count must be accepted before the programme is written.
    if (!takeProductCount(SpinEditVD))
        return;
    saveProgrammeFile(FullCostFile());
}

TFormKosten::CostUnitFileKind TFormKosten::FullCostFile() const
{
    // Name, extension, dialog filter and the two buttons handed to the shared file routines. The
    // filter limits the dialog to *.vkd files.
    return {QStringLiteral("VKdbr"),
            QStringLiteral("vkd"),
            QStringLiteral("Vollkosten/Deckungsbeitrag|*.vkd"),
            {BitBtnVDSpeichern, BitBtnVDAus}};
}

// --- output panel ---------------------------------------------------------------------

void TFormKosten::ShowUnitContributionScreen()
{
    // Margins are computed afresh before the table is built, so a fixed share just asked for in
    // RadioGroupVDAusClick is counted.
    ComputeContributionMargins(VdProgramme(), VdVoll().Contribution);
    const UnitCostResult r = UnitContributionTable(VdProgramme(), VdVoll().Contribution);
    // A message means the table is refused. Title and column count are still set first, so the
    // refused grid keeps the table's header and width.
    if (!r.message.isEmpty()) {
        PanelStringGridTitel->SetCaption(r.table.title);
        StringGrid->SetColCount(r.table.colCount);
        refuseCostUnitTable(r.message);
        return;
    }
    SetGridReadOnly();
    showCostUnitGrid(r.table);
    PanelStringGrid->Show();
}

void TFormKosten::ShowTotalContributionScreen()
{
    ComputeContributionMargins(VdProgramme(), VdVoll().Contribution);
    const TotalContributionResult r = TotalContributionTable(VdProgramme(), VdVoll().Contribution);
    // Unlike the unit screen, a message here is only a notice: table, result sheet and print list
    // are still shown.
    if (!r.message.isEmpty()) {
        PanelStringGridTitel->SetCaption(
            QStringLiteral("VOLLKOSTENRECHNUNG / DECKUNGSBEITRAGSRECHNUNG"));
        ui::ShowMessage(r.message);
    }
    SetGridReadOnly();
    showCostUnitGrid(r.table);
    PanelBlattU->Show();
    drawSheetItems(*BlattU, r.resultSheet);
    // BitBtnVDDruckClick prints these result lines above the grid.
    KostenPrintList = r.printList;
    PanelStringGrid->Show();
}

void TFormKosten::RadioGroupVDAusClick()
{
    // An entry that does not end shows no output.
    if (BitBtnVDEinEnde->Visible()) {
        // Ending the entry runs its own read. If the end button is still visible afterwards, the
        // read was refused and the output waits.
        BitBtnVDEinEndeClick();
        if (BitBtnVDEinEnde->Visible())
            return;
    }
    CostUnitProgramme& p = VdProgramme();
    Memo->Hide();
    PanelStringGridTitel->SetCaption(QString());
    // Only the contribution totals print result lines above their table:
    // no other output prints the lines an earlier one left behind.
    KostenPrintList.clear();
    PanelStringGrid->Show();
    Panel4->Show();
    PanelBlatt->Hide();
    PanelBlattU->Hide();
    // Unit costs, period costs and margins are recomputed before every output, so each table
    // reflects the current programme.
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    ComputeContributionMargins(p, VdVoll().Contribution);
    const int item = RadioGroupVDAus->ItemIndex();
    // Both contribution outputs ask for the fixed share first. Their screens then compute the
    // margins again with the answer.
    if (item == 3 || item == 4)
        AskFixedCostShare(p, VdVoll().Contribution);
    // Example: PerUnitMode true and QuantitiesValid false allows the per-unit tables (1, 3) but
    // refuses the totals (2, 4). PerUnitMode false and QuantitiesValid false is the reverse. Valid
    // quantities allow all of them.
    const bool unitsPossible = p.PerUnitMode || p.QuantitiesValid;
    const bool totalsPossible = !(p.PerUnitMode && !p.QuantitiesValid);
    const QString noQuantities = QStringLiteral("Erst Produktionsmengen eingeben!");
    switch (item) {
    case 0:
        SetGridReadOnly();
        ShowProductionProgramme();
        break;
    case 1:
        if (unitsPossible)
            ShowUnitCostTable();
        else
            refuseCostUnitTable(noQuantities);
        break;
    case 2:
        if (totalsPossible)
            ShowPeriodCostTable();
        else
            refuseCostUnitTable(noQuantities);
        break;
    case 3:
        if (unitsPossible)
            ShowUnitContributionScreen();
        else
            refuseCostUnitTable(noQuantities);
        break;
    case 4:
        if (totalsPossible)
            ShowTotalContributionScreen();
        else
            refuseCostUnitTable(noQuantities);
        break;
    default:
        // Nothing selected (-1) hides the grid. This is what callers that clear the choice before
        // calling this method end up showing.
        PanelStringGrid->Hide();
        break;
    }
}

void TFormKosten::RadioGroupVDAendernClick()
{
    const int item = RadioGroupVDAendern->ItemIndex();
    if (item < 0)
        return;
    CostUnitProgramme& p = VdProgramme();
    // A step refused or cancelled leaves the screen as it was: asked and
    // checked before anything goes.
    if (p.ProductDeleted && item != VdDelete) {
        const QString question =
            QStringList{QStringLiteral("Achtung! Nach Datenänderung wird der Fixkostenanteil"),
                        QStringLiteral("an den Gemeinkosten des gelöschten Kostenträgers nicht"),
                        QStringLiteral("länger berücksichtigt."),
                        QStringLiteral("Soll die Änderung trotzdem vorgenommen werden?")}
                .join(u'\n');
        if (!ui::ConfirmYesNo(question)) {
            RadioGroupVDAendern->SetItemIndex(-1);
            return;
        }
        p.ProductDeleted = false;
    }
    // Adding to a full programme is refused before any control is hidden.
    if (item == VdAdd && programmeFull()) {
        RadioGroupVDAendern->SetItemIndex(-1);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroupVDAendern, RadioGroupVDAus, Memo,
                                                      BitBtnVDNeu, Panel4, PanelBlatt, PanelBlattU})
        w->hide();

    // Costs are computed from the current programme before any change opens.
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    PanelStringGrid->Show();
    // Quantities, prices, stock changes, add and edit open through the shared change routine and
    // end through BitBtnVDEinEnde. Rates, fixed costs and delete have no mapping and are handled
    // in the switch.
    if (const std::optional<ProgrammeChange> change = VdChange(item))
        openProgrammeChange(*change);
    switch (item) {
    case VdRates:
        PanelStringGrid->Hide();
        // False makes fullCostRatesDone return to the output panel instead of the input panel.
        p.RatesFromInputPanel = false;
        ShowRatePanel();
        reopenRateEntry();
        break;
    case VdFixedCosts:
        AskFixedCostShare(p, VdVoll().Contribution);
        break;
    case VdDelete:
        DeleteProductRecord();
        break;
    default:
        break;
    }
    RadioGroupVDAus->SetItemIndex(-1);
    if (VdChange(item))
        BitBtnVDEinEnde->Show();
    // Fixed costs and delete are done at once, with no end button. The choice groups come back
    // cleared, and the output call with nothing selected hides the grid.
    if (item == VdFixedCosts || item == VdDelete) {
        RadioGroupVDAendern->SetItemIndex(-1);
        RadioGroupVDAus->SetItemIndex(-1);
        RadioGroupVDAendern->Show();
        RadioGroupVDAus->Show();
        RadioGroupVDAusClick();
        BitBtnVDNeu->Show();
    }
}

// Maps a RadioGroupVDAendern index to the shared change kind. Indices 2, 4 and 7, and any other
// value including -1, give nullopt.
std::optional<TFormKosten::ProgrammeChange> TFormKosten::VdChange(int item)
{
    switch (item) {
    case VdQuantities:
        return ProgrammeChange::Quantities;
    case VdPrices:
        return ProgrammeChange::Prices;
    case VdStockChanges:
        return ProgrammeChange::StockChanges;
    case VdAdd:
        return ProgrammeChange::Add;
    case VdEdit:
        return ProgrammeChange::Edit;
    default:
        return std::nullopt;
    }
}

void TFormKosten::BitBtnVDEinEndeClick()
{
    // The change read uses the item still selected. A refused read returns with the end button
    // still visible, which RadioGroupVDAusClick checks.
    if (!readProgrammeChange(VdChange(RadioGroupVDAendern->ItemIndex())))
        return;
    if (costUnitResultsRefused(StringGrid))
        return;
    PanelVoll->SetHeight(PanelVollTitel->Height() + RadioGroupVK->Height() + PanelVDAus->Height() +
                         2);
    BitBtnVDEinEnde->Hide();
    SetGridReadOnly();
    RadioGroupVDAendern->SetItemIndex(-1);
    RadioGroupVDAus->SetItemIndex(-1);
    RadioGroupVDAendern->Show();
    RadioGroupVDAus->Show();
    for (QWidget* w : std::initializer_list<QWidget*>{Panel4, BitBtnVDSpeichern, BitBtnVDAus})
        w->show();
    // With both choices cleared this output call hides the grid, and the screen waits for a new
    // output choice.
    RadioGroupVDAusClick();
    BitBtnVDNeu->Show();
    // "Eingabe beenden" went; keep the focus in the output.
    ui::FocusFirstIn(PanelVDAus);
}

void TFormKosten::BitBtnVDNeuClick()
{
    HideResultPanels();
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtnVDSpeichern, BitBtnVDAus, RadioGroupVDEingabe})
        w->show();
    RadioGroupVDEingabe->SetItemIndex(-1);
    // Output item 0 is preselected, so the next "Auswertung" opens on the production programme.
    // The programme data are kept, which is why "Auswertung" and "Speichern" are offered at once.
    RadioGroupVDAus->SetItemIndex(0);
    RadioGroupVDAendern->SetItemIndex(-1);
    refitFullCostPanel(PanelVDEin);
    BitBtnVDEinEnde->Hide();
    PanelStringGridTitel->SetCaption(QString());
    PanelVDAus->Hide();
    PanelVDEin->Show();
    showPerUnitChoice();
}

void TFormKosten::BitBtnVDDruckClick()
{
    // As for the cost-unit print: no grid on the screen, nothing to print.
    if (!PanelStringGrid->Visible())
        return;
    // Landscape is forced only for this print and reset right after it. Other prints keep their
    // own orientation.
    ForceLandscape = true;
    PrintTriplesAndGrid(15, 5, PanelStringGridTitel->Caption(), KostenPrintList, *StringGrid);
    ForceLandscape = false;
}

void TFormKosten::BitBtn6Click()
{
    // All result panels are hidden, so the note stands alone in the memo. The output choice stays
    // selected.
    PanelBlattU->Hide();
    PanelBlatt->Hide();
    PanelStringGrid->Hide();
    showMemo(VdDeletionNote());
}
