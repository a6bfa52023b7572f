// STATISCH on TFormInv, and the static entry it shares with VERGLEICH:
// the grid, "<" ">", "Eingabe beenden", the evaluation, open, save and
// print. The computation is in U_InvStat.
#include "finance/FigurePrecision.h"
#include "finance/U_Inv.h"

#include "finance/InvControls.h"
#include "finance/U_InvStat.h"
#include "rtl/Format.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

namespace {

// All buttons on the static panels share top 4 and height 27, with a width of 110 unless one is
// given. The caption is read as UTF-8 because captions such as "Öffnen" carry umlauts.
TBitBtn* invStatButton(TPanel* parent, const char* name, const char* caption, int left,
                       int width = 110)
{
    return ui::NewButton<TBitBtn>(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                                  left, 4, width, 27);
}

}  // namespace

void TFormInv::buildStatPanel()
{
    // The output panel (36 high) starts hidden. The input panel (95 high) is the one fitted and
    // shown when the screen opens.
    PanelStat = ui::NewPanel(this, QStringLiteral("PanelStat"), alTop, 120);
    PanelStat->SetHelpContext(420);
    PanelStat->SetBevelOuter(bvNone);
    PanelStatTitel = ui::NewPanel(PanelStat, QStringLiteral("PanelStatTitel"), alTop, 25);
    PanelStatTitel->SetCaption(QStringLiteral("STATISCHE INVESTITIONSRECHNUNGSVERFAHREN"));

    PanelStatAus = ui::NewPanel(PanelStat, QStringLiteral("PanelStatAus"), alTop, 36);
    BitBtnStatNeu = invStatButton(PanelStatAus, "BitBtnStatNeu", "Neue Eingabe", 4);
    BitBtnStatDruck = invStatButton(PanelStatAus, "BitBtnStatDruck", "Drucken", 684, 90);
    PanelStatAus->Hide();

    PanelStatEin = ui::NewPanel(PanelStat, QStringLiteral("PanelStatEin"), alTop, 95);
    BitBtnStatEin = invStatButton(PanelStatEin, "BitBtnStatEin", "Eingabe", 4);
    BitBtnStatLaden = invStatButton(PanelStatEin, "BitBtnStatLaden", "Öffnen", 118);
    BitBtnStatSpeichern = invStatButton(PanelStatEin, "BitBtnStatSpeichern", "Speichern", 232);
    BitBtnStatAus = invStatButton(PanelStatEin, "BitBtnStatAus", "Auswertung", 346);
    SpinEditStat1 = InvNewCountSpin(PanelStatEin, QStringLiteral("SpinEditStat1"),
                                    "Anzahl der Investitionsalternativen:", 3, 40);
    SpinEditStat2 = InvNewCountSpin(PanelStatEin, QStringLiteral("SpinEditStat2"),
                                    "Laufzeit der Investitionen in Jahren: ", 10, 66);
    ownCounts(SpinEditStat1, SpinEditStat2);
    RadioGroupStatEinAus =
        ui::NewRadioGroup(PanelStatEin, QStringLiteral("RadioGroupStatEinAus"),
                          QStringLiteral("Ein-/Auszahlungen während der Laufzeit "), 2,
                          {QStringLiteral("Konstant"), QStringLiteral("Nicht konstant")});
    // The payment mode defaults to "Konstant" (item 0).
    RadioGroupStatEinAus->SetBounds(340, 38, 250, 50);
    RadioGroupStatEinAus->SetItemIndex(0);

    BitBtnStatEin->OnClick = [this] { BitBtnStatEinClick(); };
    BitBtnStatLaden->OnClick = [this] { BitBtnStatLadenClick(); };
    BitBtnStatSpeichern->OnClick = [this] { BitBtnStatspeichernClick(); };
    BitBtnStatAus->OnClick = [this] { BitBtnStatAusClick(); };
    BitBtnStatNeu->OnClick = [this] { BitBtnStatNeuClick(); };
    BitBtnStatDruck->OnClick = [this] { BitBtnStatDruckClick(); };
    RadioGroupStatEinAus->OnClick = [this] { RadioGroupStatEinAusClick(); };
    // Enter walks from the alternative count to the term and on to "Eingabe".
    SpinEditStat1->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(SpinEditStat2, key); };
    SpinEditStat2->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnStatEin, key); };
}

void TFormInv::ButtonStatClick()
{
    // A new case starts with both counts at 1. Only "Eingabe" and "Öffnen" are offered;
    // "Speichern" and "Auswertung" come back once an entry is finished or a file has been opened.
    if (!startNewCase())
        return;
    HideScreens();
    HideOutputs();
    showMemo({" ", " ", "STATISCHE INVESTITIONSRECHNUNG", " ", "Mit diesem Programm können Sie",
              " ", "verschiedene Investitionsalternativen anhand folgender ",
              "Beurteilungsverfahren miteinander vergleichen: ", " ", " ",
              "- KOSTENVERGLEICHSRECHNUNG,", "- GEWINNVERGLEICHSRECHUNG,",
              "- RENTABILITÄTSVERGLEICHSRECHNUNG.", " ", " ",
              "Wenn Sie die Datenerfassung nicht selbst vornehmen wollen, können Sie Dateien",
              "mit entsprechenden Eingabedaten benutzen. "});
    SpinEditStat1->SetValue(1);
    SpinEditStat2->SetValue(1);
    BitBtnStatEin->Show();
    BitBtnStatLaden->Show();
    BitBtnStatSpeichern->Hide();
    BitBtnStatAus->Hide();
    EditStatSumme->SetText(QStringLiteral(" "));
    fitScreenPanel(PanelStat, PanelStatTitel, PanelStatEin);
    PanelStat->Show();
    SetHelpContext(520);
}

// --- the static entry (both screens) ------------------------------------------------

QList<TBitBtn*> TFormInv::entryScreenButtons(bool comparison) const
{
    // Both callers hide or show all four buttons together, so the order in this list does not
    // matter.
    if (comparison)
        return {BitBtnVerglAus, BitBtnVerglSpeichern, BitBtnVerglLaden, BitBtnVerglEin};
    return {BitBtnStatAus, BitBtnStatSpeichern, BitBtnStatLaden, BitBtnStatEin};
}

void TFormInv::startStaticEntry(bool comparison)
{
    TSpinEdit* count = comparison ? SpinEditVerglZahl : SpinEditStat1;
    TSpinEdit* term = comparison ? SpinEditVerglZeit : SpinEditStat2;
    for (TBitBtn* b : entryScreenButtons(comparison))
        b->Hide();
    // The counts go into InvData first, because the payments group, the clearing of unused
    // alternatives and the grid size below all read them.
    InvData.AlternativeCount = count->Value();
    InvData.InvYears = term->Value();
    applyPaymentsGroup(comparison ? RadioGroupVerglEinAus : RadioGroupStatEinAus, term);
    InvData.CurrentAlternative = 1;
    Memo->Hide();
    // VERGLEICH clears its unused alternatives up to InvEntryRows, and STATISCH through the static
    // clear. Either way the entry then starts at alternative 1.
    if (comparison)
        ClearUnusedDynamic(InvData, InvData.InvEntryRows);
    else
        ClearUnusedStatic(InvData);
    (comparison ? LabelInvVerglNr : LabelInvStatNr)->SetCaption(alternativeNumber());
    // The grid is shaped before showStaticEntry writes the first alternative's figures into it.
    setupStaticGrid(comparison);
    showStaticEntry(comparison);
    if (comparison)
        orderEntryTabs(EditVerglRestwert, RadioGroup1, BitBtn3, BitBtn2, Button1);
    else
        orderEntryTabs(EditStatSumme, RadioGroupStatArt, BitBtnStatInvZurueck, BitBtnStatInvVor,
                       ButtonInvStatEin);
    (comparison ? PanelInvVerglEin : PanelInvStatEin)->Show();
    PanelStringGrid->Show();
    // Counts are locked during the entry; finishStaticEntry unlocks them.
    lockCounts(true);
    (comparison ? EditVerglSumme : EditStatSumme)->SetFocus();
}

void TFormInv::setupStaticGrid(bool comparison)
{
    PanelStringGridTitel->SetCaption(
        comparison
            ? QStringLiteral("Entweder Fixkosten und Stückgrößen oder Gesamtgrößen eingeben !")
            : QStringLiteral("Entweder Fixkosten u. Stückgrößen oder Gesamtgrößen eingeben !"));
    StringGrid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goEditing |
                           goTabs);
    StringGrid->SetColCount(7);
    // Two header rows sit above the years. With InvEntryRows = 10, the grid has 12 rows and years
    // 1..10 fill rows 2..11 of column 0.
    StringGrid->SetRowCount(InvData.InvEntryRows + 2);
    StringGrid->SetFixedRows(2);
    StringGrid->SetFixedCols(1);
    StringGrid->SetDefaultColWidth(100);
    StringGrid->SetColWidths(0, 50);
    clearGrid();
    const QString& paren = InvForm.InvCurrencyParen;
    StringGrid->SetRows(0, {QStringLiteral("Jahr"), QStringLiteral("Produktion"),
                            QStringLiteral("Fixkosten"), QStringLiteral("var. Stück-"),
                            QStringLiteral("Stückpreis"), QStringLiteral("Gesamtkosten"),
                            QStringLiteral("Gesamterlöse")});
    // Row 1 of column 0 is left empty on STATISCH and gets a space on VERGLEICH.
    StringGrid->SetRows(1, {comparison ? QStringLiteral(" ") : QString(),
                            QStringLiteral("Absatzmenge"), paren, QStringLiteral("kosten ") + paren,
                            paren, paren, paren});
    for (int j = 1; j <= InvData.InvEntryRows; ++j)
        StringGrid->SetCells(0, j + 1, rtl::Format(QStringLiteral("%3d"), {j}));
    // All 7 columns are reset first; applyStaticKind then narrows the grid to the columns of the
    // chosen kind.
    resetEntryCells(7);
    applyStaticKind(comparison ? RadioGroup1 : RadioGroupStatArt);
}

void TFormInv::applyStaticKind(TRadioGroup* kind)
{
    // The current cells are captured before the column count changes, and written back afterwards
    // with showEntryCells.
    entryCells_ = entryTexts(EditStatSumme, nullptr).cells;
    // "Gesamtgrößen" leaves only the two totals open.
    if (kind->ItemIndex() == 1) {
        StringGrid->SetColCount(7);
        StringGrid->SetFixedCols(5);
    } else {
        StringGrid->SetColCount(5);
        StringGrid->SetFixedCols(1);
    }
    showEntryCells();
}

bool TFormInv::storeStaticEntry(bool comparison)
{
    TEdit* sum = comparison ? EditVerglSumme : EditStatSumme;
    TEdit* residual = comparison ? EditVerglRestwert : nullptr;
    TRadioGroup* kind = comparison ? RadioGroup1 : RadioGroupStatArt;
    // StoreStaticEntry may change the texts. They are written back even when it refuses, and the
    // return is true only when nothing was refused.
    InvEntryTexts t = entryTexts(sum, residual);
    const InvRefusal refused = StoreStaticEntry(
        InvData, t, kind->ItemIndex() == 1 ? InvStaticKind::Totals : InvStaticKind::UnitFigures,
        comparison ? InvStaticScreen::Comparison : InvStaticScreen::Static);
    writeEntryTexts(t, sum, residual);
    if (refused)
        showEntryRefusal(*refused, sum, residual, kind);
    return !refused;
}

void TFormInv::showStaticEntry(bool comparison)
{
    TEdit* sum = comparison ? EditVerglSumme : EditStatSumme;
    TEdit* residual = comparison ? EditVerglRestwert : nullptr;
    InvEntryTexts t = entryTexts(sum, residual);
    ShowStaticEntry(InvData, t);
    writeEntryTexts(t, sum, residual);
    // Each alternative is shown, and stored again, in the kind it was
    // entered in; an empty one takes the kind on view.
    TRadioGroup* kindGroup = comparison ? RadioGroup1 : RadioGroupStatArt;
    // An alternative with nothing entered yields no kind, and the group keeps its current choice.
    if (const auto kind = EnteredStaticKind(InvData, InvData.CurrentAlternative)) {
        setChoice(kindGroup, *kind == InvStaticKind::Totals ? 1 : 0);
        applyStaticKind(kindGroup);
    }
    // After the alternative is shown, the focus goes to the first entry cell.
    toFirstEntryCell();
}

bool TFormInv::finishStaticEntry(bool comparison)
{
    // The alternative on view is stored first. If any alternative is still empty,
    // emptyAlternativeShown moves to it through showStaticEntry, and the entry stays open with
    // false returned.
    if (!storeStaticEntry(comparison))
        return false;
    if (emptyAlternativeShown(FirstEmptyStaticAlternative(InvData),
                              comparison ? LabelInvVerglNr : LabelInvStatNr,
                              comparison ? EditVerglSumme : EditStatSumme,
                              [this, comparison] { showStaticEntry(comparison); }))
        return false;
    lockCounts(false);
    PanelStringGrid->Hide();
    (comparison ? PanelInvVerglEin : PanelInvStatEin)->Hide();
    TBitBtn* save = comparison ? BitBtnVerglSpeichern : BitBtnStatSpeichern;
    for (TBitBtn* b : entryScreenButtons(comparison))
        b->Show();
    save->SetFocus();
    applyPaymentsGroup(comparison ? RadioGroupVerglEinAus : RadioGroupStatEinAus,
                       comparison ? SpinEditVerglZeit : SpinEditStat2);
    // The grid is hidden and the four screen buttons return before FinishEntry is called, with the
    // focus on "Speichern".
    FinishEntry(InvData, false);
    return true;
}

void TFormInv::BitBtnStatEinClick()
{
    // The entry starts only when lowerCountsRefused lets the new counts stand.
    if (!lowerCountsRefused(SpinEditStat1, SpinEditStat2, RadioGroupStatEinAus))
        startStaticEntry(false);
}

void TFormInv::RadioGroupStatArtClick()
{
    convertStaticKind(RadioGroupStatArt);
}

void TFormInv::convertStaticKind(TRadioGroup* kind)
{
    // The kind on view so far gives the columns shown from now on their
    // figures: nothing typed goes.
    const bool comparison = kind == RadioGroup1;
    // The group already shows the new choice. The cells are therefore checked under the opposite
    // kind, the one they were typed in. For example, switching to totals checks them as unit
    // figures, then ConvertStaticKind derives the totals from them.
    const bool toTotals = kind->ItemIndex() == 1;
    InvEntryTexts t = entryTexts(EditStatSumme, nullptr);
    if (kindChoiceRefused(
            kind,
            CheckStaticCells(InvData, t,
                             toTotals ? InvStaticKind::UnitFigures : InvStaticKind::Totals,
                             comparison ? InvStaticScreen::Comparison : InvStaticScreen::Static),
            comparison ? EditVerglSumme : EditStatSumme, comparison ? EditVerglRestwert : nullptr))
        return;
    ConvertStaticKind(t, InvData.InvEntryRows,
                      toTotals ? InvStaticKind::Totals : InvStaticKind::UnitFigures);
    writeEntryTexts(t, EditStatSumme, nullptr);
    applyStaticKind(kind);
}

// During an open entry a new choice restarts the entry, rebuilding the grid, unless
// entryRestartRefused stops it.
void TFormInv::RadioGroupStatEinAusClick()
{
    // Outside an entry the choice takes effect with the next "Eingabe".
    if (PanelStringGrid->Visible() && PanelInvStatEin->Visible() &&
        !entryRestartRefused(RadioGroupStatEinAus))
        startStaticEntry(false);
}

void TFormInv::stepStaticEntry(bool comparison, int direction)
{
    // The figures on view are stored under their own number before stepping. A refused store or a
    // refused step leaves the current alternative on view.
    if (!storeStaticEntry(comparison) || !stepAlternative(direction))
        return;
    (comparison ? LabelInvVerglNr : LabelInvStatNr)->SetCaption(alternativeNumber());
    showStaticEntry(comparison);
    (comparison ? EditVerglSumme : EditStatSumme)->SetFocus();
}

void TFormInv::BitBtnStatInvVorClick()
{
    stepStaticEntry(false, 1);
}

void TFormInv::BitBtnStatInvZurueckClick()
{
    stepStaticEntry(false, -1);
}

void TFormInv::ButtonInvStatEinClick()
{
    finishStaticEntry(false);
}

// --- evaluation, files, print ------------------------------------------------------

void TFormInv::BitBtnStatAusClick()
{
    // An open entry, shown by the visible grid, blocks the evaluation.
    if (PanelStringGrid->Visible()) {
        ui::ShowMessage(QStringLiteral("Erst Eingabe beenden!"));
        return;
    }
    if (countsDifferFromCase(SpinEditStat1, SpinEditStat2, RadioGroupStatEinAus))
        return;
    if (StaticFiguresBeyondPrecision(InvData)) {
        ui::ShowMessage(FiguresTooLargeMessage());
        return;
    }
    // The evaluation runs with CurrentAlternative at 0. Code elsewhere in the class clamps it back
    // to 1 before indexing.
    InvData.CurrentAlternative = 0;
    ComputeStaticResults(InvData);
    const InvGridTable table = StaticTable(InvData, InvForm.InvCurrency);
    // Results beyond the precision check keep the input panel; otherwise the output panel replaces
    // it and is refitted.
    if (RefuseResultsBeyondPrecision(QList<InvGridTable>{table}, {}, PanelStatEin))
        return;
    HideOutputs();
    PanelStatEin->Hide();
    PanelStatAus->Show();
    fitScreenPanel(PanelStat, PanelStatTitel, PanelStatAus);
    showTable(table);
}

void TFormInv::BitBtnStatNeuClick()
{
    HideOutputs();
    PanelStatAus->Hide();
    PanelStatEin->Show();
    fitScreenPanel(PanelStat, PanelStatTitel, PanelStatEin);
}

void TFormInv::BitBtnStatDruckClick()
{
    // ForceLandscape is set before printing, so the wide static table goes out in landscape.
    ForceLandscape = true;
    PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
}

void TFormInv::BitBtnStatLadenClick()
{
    // After a successful open, the counts and payment mode on screen take the file's values, and
    // "Auswertung" and "Speichern" become available.
    if (!openInvestFile(QStringLiteral("Statisch"), QStringLiteral("sta"), InvFigureKind::Static))
        return;
    RadioGroupStatEinAus->SetItemIndex(InvData.PaymentsVary ? 1 : 0);
    SpinEditStat1->SetValue(InvData.AlternativeCount);
    SpinEditStat2->SetValue(InvData.InvYears);
    applyPaymentsGroup(RadioGroupStatEinAus, SpinEditStat2);
    BitBtnStatAus->Show();
    BitBtnStatSpeichern->Show();
}

void TFormInv::BitBtnStatspeichernClick()
{
    // Saving is refused while the spin edits differ from the case in memory. The callback copies
    // the counts and payment mode into InvData.
    if (countsDifferFromCase(SpinEditStat1, SpinEditStat2, RadioGroupStatEinAus))
        return;
    saveInvestFile(QStringLiteral("Statisch"), QStringLiteral("sta"), InvFigureKind::Static,
                   [this] {
                       InvData.AlternativeCount = SpinEditStat1->Value();
                       InvData.InvYears = SpinEditStat2->Value();
                       applyPaymentsGroup(RadioGroupStatEinAus, SpinEditStat2);
                   });
}
