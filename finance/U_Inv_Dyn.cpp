// DYNAMISCH on TFormInv: its panel, the dynamic entry in the grid panel,
// open and save of "*.dyn", the evaluation, the three tables and the print.
// The computation is in U_InvDyn.
#include "finance/U_Inv.h"

#include "finance/FigurePrecision.h"
#include "finance/InvControls.h"
#include "finance/U_InvDyn.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

namespace {

// Every button is 27 high and 110 wide unless a width is given. The caption is read as UTF-8, so
// captions such as "Überschüsse" keep their umlauts.
TBitBtn* invDynButton(TPanel* parent, const char* name, const char* caption, int left, int top,
                      int width = 110)
{
    return ui::NewButton<TBitBtn>(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                                  left, top, width, 27);
}

}  // namespace

void TFormInv::buildDynPanel()
{
    // Two stacked parts sit under the title. PanelDynAus holds the results and stays hidden until
    // an evaluation; PanelDynEin holds the counts and rates. The handlers below switch between
    // them.
    PanelDyn = ui::NewPanel(this, QStringLiteral("PanelDyn"), alTop, 150);
    PanelDyn->SetHelpContext(410);
    PanelDyn->SetBevelOuter(bvNone);
    PanelDynTitel = ui::NewPanel(PanelDyn, QStringLiteral("PanelDynTitel"), alTop, 25);
    PanelDynTitel->SetCaption(QStringLiteral("DYNAMISCHE INVESTITIONSRECHNUNGSVERFAHREN"));

    PanelDynAus = ui::NewPanel(PanelDyn, QStringLiteral("PanelDynAus"), alTop, 95);
    BitBtnDynNeu = invDynButton(PanelDynAus, "BitBtnDynNeu", "Neue Eingabe", 4, 4);
    BitBtnDynAus1 = invDynButton(PanelDynAus, "BitBtnDynAus1", "Auswertung 1", 118, 4);
    BitBtnDynAus2 = invDynButton(PanelDynAus, "BitBtnDynAus2", "Auswertung 2", 232, 4);
    BitBtnDynAus3 = invDynButton(PanelDynAus, "BitBtnDynAus3", "Auswertung 3", 346, 4);
    BitBtn4 = invDynButton(PanelDynAus, "BitBtn4", "Überschüsse", 460, 4, 100);
    BitBtnDynGraf = invDynButton(PanelDynAus, "BitBtnDynGraf", "Grafik", 600, 4, 80);
    BitBtnDynDruck = invDynButton(PanelDynAus, "BitBtnDynDruck", "Drucken", 684, 4, 90);
    // Five methods in two columns, the first one chosen, built hidden. The handlers in this file
    // only ever hide it again.
    RadioGroupExkurs = ui::NewRadioGroup(
        PanelDynAus, QStringLiteral("RadioGroupExkurs"), QStringLiteral("Berechnungsmethode"), 2,
        {QStringLiteral("KAPITALWERTMETHODE"), QStringLiteral("ENDWERTBERECHNUNG "),
         QStringLiteral("ANNUITÄTENMETHODE"),
         QStringLiteral("AMORTISATIONSRECHNUNG (PAY-OFF-METHODE) "),
         QStringLiteral("INTERNE ZINFUSSMETHODE")});
    RadioGroupExkurs->SetItemIndex(0);
    RadioGroupExkurs->Hide();
    // The caption stays empty until alternativeNumber fills it when results are shown.
    LabelDynNr = InvNewLabel(PanelDynAus, QStringLiteral("LabelDynNr"), QString(), 4, 38, 30);
    LabelDynAlt = InvNewLabel(PanelDynAus, QStringLiteral("LabelDynAlt"),
                              QStringLiteral("Investitionsalternative"), 36, 38, 160);
    LabelDynSumme = InvNewLabel(PanelDynAus, QStringLiteral("LabelDynSumme"),
                                QStringLiteral("Investitionssumme: "), 4, 56, 130);
    LabelDynSummeWert =
        InvNewLabel(PanelDynAus, QStringLiteral("LabelDynSummeWert"), QString(), 136, 56, 130);
    LabelDynKapital = InvNewLabel(PanelDynAus, QStringLiteral("LabelDynKapital"),
                                  QStringLiteral("Kapitalwert: "), 4, 74, 130);
    LabelDynKapitalWert =
        InvNewLabel(PanelDynAus, QStringLiteral("LabelDynKapitalWert"), QString(), 136, 74, 130);
    LabelDynAbschr = InvNewLabel(PanelDynAus, QStringLiteral("LabelDynAbschr"),
                                 QStringLiteral("Abschreibungsverfahren: "), 280, 56, 160);
    LabelDynAbschrWert =
        InvNewLabel(PanelDynAus, QStringLiteral("LabelDynAbschrWert"), QString(), 442, 56, 330);
    LabelDynSteuer = InvNewLabel(PanelDynAus, QStringLiteral("LabelDynSteuer"),
                                 QStringLiteral("Gewinnsteuersatz: "), 280, 74, 160);
    LabelDynSteuerWert =
        InvNewLabel(PanelDynAus, QStringLiteral("LabelDynSteuerWert"), QString(), 442, 74, 100);
    PanelDynAus->Hide();

    PanelDynEin = ui::NewPanel(PanelDyn, QStringLiteral("PanelDynEin"), alTop, 120);
    BitBtnDynEin = invDynButton(PanelDynEin, "BitBtnDynEin", "Eingabe", 4, 4);
    BitBtnDynLaden = invDynButton(PanelDynEin, "BitBtnDynLaden", "Öffnen", 118, 4);
    BitBtnDynSpeichern = invDynButton(PanelDynEin, "BitBtnDynSpeichern", "Speichern", 232, 4);
    BitBtnDynAus = invDynButton(PanelDynEin, "BitBtnDynAus", "Auswertung", 346, 4);
    SpinEditInvZahl = InvNewCountSpin(PanelDynEin, QStringLiteral("SpinEditInvZahl"),
                                      "Anzahl der Investitionsalternativen:", 3, 38);
    SpinEditInvZeit = InvNewCountSpin(PanelDynEin, QStringLiteral("SpinEditInvZeit"),
                                      "Laufzeit der Investitionen in Jahren: ", 10, 64);
    ownCounts(SpinEditInvZahl, SpinEditInvZeit);
    InvNewLabel(PanelDynEin, QStringLiteral("LabelDynSteuersatz"),
                QStringLiteral("Pauschaler Gewinnsteuersatz in % : "), 4, 92, 250);
    Edit1Dyn = ui::NewControl<TEdit>(PanelDynEin, QStringLiteral("Edit1Dyn"));
    Edit1Dyn->SetBounds(256, 90, 70, 22);
    InvNewLabel(PanelDynEin, QStringLiteral("LabelDynZins"),
                QStringLiteral("Kalkulationszinsfuß in % :"), 340, 92, 170);
    Edit2Dyn = ui::NewControl<TEdit>(PanelDynEin, QStringLiteral("Edit2Dyn"));
    Edit2Dyn->SetBounds(512, 90, 70, 22);
    // Item 0 stands for constant payments and item 1 for varying ones, which is how
    // applyPaymentsGroup reads it.
    RadioGroupEinAus =
        ui::NewRadioGroup(PanelDynEin, QStringLiteral("RadioGroupEinAus"),
                          QStringLiteral("Ein-/Auszahlungen während der Laufzeit "), 2,
                          {QStringLiteral("Konstant"), QStringLiteral("Nicht konstant")});
    RadioGroupEinAus->SetBounds(340, 34, 250, 50);
    RadioGroupEinAus->SetItemIndex(0);
    // No item is set here, unlike the other two groups. The code below treats an index below 0 as
    // no depreciation kind chosen.
    RadioGroupAbschr = ui::NewRadioGroup(PanelDynEin, QStringLiteral("RadioGroupAbschr"),
                                         QStringLiteral("Abschreibungsart:"), 1,
                                         {QStringLiteral("linear"), QStringLiteral("degressiv")});
    RadioGroupAbschr->SetBounds(600, 34, 160, 62);

    BitBtnDynEin->OnClick = [this] { BitBtnDynEinClick(); };
    BitBtnDynLaden->OnClick = [this] { BitBtnDynLadenClick(); };
    BitBtnDynSpeichern->OnClick = [this] { BitBtnDynSpeichernClick(); };
    BitBtnDynAus->OnClick = [this] { BitBtnDynAusClick(); };
    BitBtnDynNeu->OnClick = [this] { BitBtnDynNeuClick(); };
    BitBtnDynAus1->OnClick = [this] { ButtonDynAus1Click(); };
    BitBtnDynAus2->OnClick = [this] { ButtonDynAus2Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    BitBtnDynDruck->OnClick = [this] { BitBtnDynDruckClick(); };
    RadioGroupEinAus->OnClick = [this] { RadioGroupEinAusClick(); };
    RadioGroupAbschr->OnClick = [this] { RadioGroupAbschrClick(); };
    // Enter runs as Tab does: the counts, then the two rates.
    SpinEditInvZahl->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(SpinEditInvZeit, key); };
    SpinEditInvZeit->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit1Dyn, key); };
    Edit1Dyn->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit2Dyn, key); };
    // The chain ends on the Eingabe button, so Enter in the calculation rate leads straight to the
    // entry.
    Edit2Dyn->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnDynEin, key); };
}

// --- screen -------------------------------------------------------------------

void TFormInv::ButtonDynClick()
{
    // When startNewCase refuses, the screen stays as it was.
    if (!startNewCase())
        return;
    HideScreens();
    HideOutputs();
    showMemo({" ",
              " ",
              "DYNAMISCHE INVESTITIONSRECHNUNG",
              QString(30, u' '),
              "Mit diesem Programm können Sie",
              " ",
              "verschiedene Investitionsalternativen anhand folgender",
              "Beurteilungsverfahren miteinander vergleichen und eine",
              " ",
              "grafische Auswertung vornehmen:",
              " ",
              " ",
              "- INTERNER ZINSFUSS,",
              "- KAPITALWERTMETHODE,",
              "- ANNUITÄTENMETHODE,",
              "- AMORTISATIONSRECHNUNG.",
              " ",
              " ",
              "Wenn Sie die Datenerfassung nicht selbst vornehmen wollen, können Sie Dateien",
              "mit entsprechenden Eingabedaten  benutzen."});
    // Counts go back to 1, and the rates and entry fields are emptied. Only Eingabe and Öffnen
    // show, because Speichern and Auswertung are shown only after an entry is finished or a file
    // is opened.
    SpinEditInvZahl->SetValue(1);
    SpinEditInvZeit->SetValue(1);
    Edit1Dyn->SetText(QString());
    Edit2Dyn->SetText(QString());
    EditInvSumme->SetText(QStringLiteral(" "));
    EditInvRestwert->SetText(QStringLiteral(" "));
    LabelDynKapitalWert->SetCaption(QStringLiteral(" "));
    BitBtnDynEin->Show();
    BitBtnDynLaden->Show();
    BitBtnDynSpeichern->Hide();
    BitBtnDynAus->Hide();
    fitScreenPanel(PanelDyn, PanelDynTitel, PanelDynEin);
    PanelDyn->Show();
    SetHelpContext(510);
    Edit1Dyn->SetFocus();
}

void TFormInv::applyPaymentsGroup(TRadioGroup* group, TSpinEdit* term)
{
    // Varying payments take one entry row per year of the term. Constant payments take a single
    // row that stands for every year, so a term of 10 gives 10 rows or 1.
    InvData.PaymentsVary = group->ItemIndex() == 1 ? 1 : 0;
    InvData.InvEntryRows = InvData.PaymentsVary ? term->Value() : 1;
}

// --- entry ----------------------------------------------------------------------

void TFormInv::BitBtnDynEinClick()
{
    // The counts reach InvData only after lowerCountsRefused lets them pass, so a refusal leaves
    // the case untouched.
    if (lowerCountsRefused(SpinEditInvZahl, SpinEditInvZeit, RadioGroupEinAus))
        return;
    BitBtnDynAus->Hide();
    BitBtnDynSpeichern->Hide();
    BitBtnDynLaden->Hide();
    InvData.AlternativeCount = SpinEditInvZahl->Value();
    InvData.InvYears = SpinEditInvZeit->Value();
    applyPaymentsGroup(RadioGroupEinAus, SpinEditInvZeit);
    InvData.CurrentAlternative = 1;
    Memo->Hide();
    // ClearUnusedDynamic gets the new entry row count. SpreadConstantYears runs only for varying
    // payments with ConstantEntryHeld set. Both run before the grid is built from InvData.
    ClearUnusedDynamic(InvData, InvData.InvEntryRows);
    if (InvData.PaymentsVary && InvData.ConstantEntryHeld)
        SpreadConstantYears(InvData);
    LabelInvNr->SetCaption(alternativeNumber());
    setupDynamicGrid();
    showDynamicEntry();
    orderEntryTabs(EditInvRestwert, RadioGroupDynArt, BitBtnInvZurueck, BitBtnInvVor, ButtonInvEin);
    PanelInvEin->Show();
    PanelStringGrid->Show();
    // The counts stay locked during the entry and are released in ButtonInvEinClick.
    lockCounts(true);
    EditInvSumme->SetFocus();
}

void TFormInv::setupDynamicGrid()
{
    PanelStringGridTitel->SetCaption(
        QStringLiteral("Entweder Ein- und Auszahlungen oder Überschüsse eingeben !"));
    StringGrid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goEditing |
                           goTabs);
    StringGrid->SetColCount(4);
    // Two fixed header rows put year j in grid row j + 1. Three entry rows make a grid of 5 rows,
    // with the years in rows 2 to 4. All four columns are built here; applyDynamicKind narrows
    // them afterwards.
    StringGrid->SetRowCount(InvData.InvEntryRows + 2);
    StringGrid->SetFixedRows(2);
    StringGrid->SetFixedCols(1);
    StringGrid->SetDefaultColWidth(150);
    StringGrid->SetColWidths(0, 50);
    clearGrid();
    const QString& paren = InvForm.InvCurrencyParen;
    StringGrid->SetRows(0,
                        {QStringLiteral("Jahr"), QStringLiteral("Einzahlungen"),
                         QStringLiteral("Auszahlungen"), QStringLiteral("Ein- und Auszahlungs-")});
    StringGrid->SetRows(
        1, {QStringLiteral(" "), paren, paren, QStringLiteral("überschüsse ") + paren});
    for (int j = 1; j <= InvData.InvEntryRows; ++j)
        StringGrid->SetCells(0, j + 1, rtl::Format(QStringLiteral("%3d"), {j}));
    resetEntryCells(4);
    applyDynamicKind();
}

void TFormInv::RadioGroupDynArtClick()
{
    // The kind on view so far gives the columns shown from now on their
    // figures: nothing typed goes.
    const bool toSurpluses = RadioGroupDynArt->ItemIndex() == 1;
    InvEntryTexts t = entryTexts(EditInvSumme, EditInvRestwert);
    if (kindChoiceRefused(
            RadioGroupDynArt,
            CheckDynamicCells(InvData, t,
                              toSurpluses ? InvDynamicKind::Payments : InvDynamicKind::Surpluses),
            EditInvSumme, EditInvRestwert))
        return;
    ConvertDynamicKind(t, InvData.InvEntryRows,
                       toSurpluses ? InvDynamicKind::Surpluses : InvDynamicKind::Payments);
    writeEntryTexts(t, EditInvSumme, EditInvRestwert);
    applyDynamicKind();
}

void TFormInv::applyDynamicKind()
{
    // Only the columns of the chosen kind take entries; a hidden column
    // keeps its texts for the entry.
    if (PanelInvEin->Visible() || !entryCells_.isEmpty())
        entryCells_ = entryTexts(EditInvSumme, EditInvRestwert).cells;
    // For surpluses all four columns remain but the first three are fixed, so only the surplus
    // column takes input. For payments the surplus column is dropped.
    if (RadioGroupDynArt->ItemIndex() == 1) {
        StringGrid->SetColCount(4);
        StringGrid->SetFixedCols(3);
    } else {
        StringGrid->SetColCount(3);
        StringGrid->SetFixedCols(1);
    }
    showEntryCells();
}

bool TFormInv::storeDynamicEntry()
{
    InvEntryTexts t = entryTexts(EditInvSumme, EditInvRestwert);
    const InvRefusal refused = StoreDynamicEntry(
        InvData, t,
        RadioGroupDynArt->ItemIndex() == 1 ? InvDynamicKind::Surpluses : InvDynamicKind::Payments);
    // The texts go back to the screen whether or not the store was refused, and a refusal is then
    // shown against them.
    writeEntryTexts(t, EditInvSumme, EditInvRestwert);
    if (refused)
        showEntryRefusal(*refused, EditInvSumme, EditInvRestwert, RadioGroupDynArt);
    return !refused;
}

void TFormInv::showDynamicEntry()
{
    InvEntryTexts t = entryTexts(EditInvSumme, EditInvRestwert);
    ShowDynamicEntry(InvData, t);
    writeEntryTexts(t, EditInvSumme, EditInvRestwert);
    // Each alternative is shown in the kind it was entered in; an empty one
    // takes the kind on view.
    if (const auto kind = EnteredKind(InvData, InvData.CurrentAlternative)) {
        setChoice(RadioGroupDynArt, *kind == InvDynamicKind::Surpluses ? 1 : 0);
        applyDynamicKind();
    }
    toFirstEntryCell();
}

void TFormInv::stepDynamicEntry(int direction)
{
    // The entry on view is stored before the step. A refused store or a refused step leaves the
    // same alternative on screen.
    if (!storeDynamicEntry() || !stepAlternative(direction))
        return;
    LabelInvNr->SetCaption(alternativeNumber());
    showDynamicEntry();
    EditInvSumme->SetFocus();
}

void TFormInv::BitBtnInvVorClick()
{
    stepDynamicEntry(1);
}

void TFormInv::BitBtnInvZurueckClick()
{
    stepDynamicEntry(-1);
}

void TFormInv::ButtonInvEinClick()
{
    if (!storeDynamicEntry())
        return;
    // While an alternative is still empty, it is shown and the entry goes on instead of closing.
    if (emptyAlternativeShown(FirstEmptyDynamicAlternative(InvData), LabelInvNr, EditInvSumme,
                              [this] { showDynamicEntry(); }))
        return;
    lockCounts(false);
    PanelStringGrid->Hide();
    PanelInvEin->Hide();
    BitBtnDynAus->Show();
    BitBtnDynSpeichern->Show();
    BitBtnDynLaden->Show();
    BitBtnDynSpeichern->SetFocus();
    // The payments group is read once more before FinishEntry. The grid returns to four columns
    // with only the year fixed and editing off.
    applyPaymentsGroup(RadioGroupEinAus, SpinEditInvZeit);
    StringGrid->SetColCount(4);
    StringGrid->SetFixedCols(1);
    StringGrid->SetOption(goEditing, false);
    FinishEntry(InvData, true);
}

void TFormInv::RadioGroupEinAusClick()
{
    // Outside an entry the choice takes effect with the next "Eingabe".
    if (PanelStringGrid->Visible() && PanelInvEin->Visible() &&
        !entryRestartRefused(RadioGroupEinAus))
        BitBtnDynEinClick();
}

void TFormInv::RadioGroupAbschrClick()
{
    // With no item the value caption is blanked and DepreciationMethod keeps its value. Otherwise
    // linear gives method 1 and degressiv method 2.
    const int item = RadioGroupAbschr->ItemIndex();
    if (item < 0) {
        LabelDynAbschrWert->SetCaption(QStringLiteral(" "));
        return;
    }
    InvData.DepreciationMethod = item + 1;
    InvData.DepreciationText = DepreciationWording(InvData.DepreciationMethod);
    LabelDynAbschr->Show();
    LabelDynAbschrWert->Show();
}

// --- open and save ------------------------------------------------------------------

void TFormInv::BitBtnDynLadenClick()
{
    if (!openInvestFile(QStringLiteral("Dynamisch"), QStringLiteral("dyn"), InvFigureKind::Dynamic))
        return;
    // Edit2Dyn holds the calculation rate and Edit1Dyn the tax rate, matching their labels.
    // applyPaymentsGroup reads the spin values just set, so the entry rows follow the opened term.
    RadioGroupEinAus->SetItemIndex(InvData.PaymentsVary ? 1 : 0);
    SpinEditInvZahl->SetValue(InvData.AlternativeCount);
    SpinEditInvZeit->SetValue(InvData.InvYears);
    Edit2Dyn->SetText(InvRateText(InvData.CalcRate));
    Edit1Dyn->SetText(InvRateText(InvData.TaxRate));
    applyPaymentsGroup(RadioGroupEinAus, SpinEditInvZeit);
    // The file holds no depreciation kind: the choice on screen stays, and
    // the case takes it.
    RadioGroupAbschrClick();
    BitBtnDynAus->Show();
    BitBtnDynSpeichern->Show();
    InvData.InvSurplus = InvData.GrossSurplus;
}

void TFormInv::BitBtnDynSpeichernClick()
{
    // Both rates are checked before the save starts. The lambda copies counts, payments kind and
    // rates into InvData only when saveInvestFile calls it, and a rate that does not read is
    // stored as 0.
    if (countsDifferFromCase(SpinEditInvZahl, SpinEditInvZeit, RadioGroupEinAus))
        return;
    if (!rateSavable(Edit2Dyn, InvCalcRateRefusal()) || !rateSavable(Edit1Dyn, InvTaxRateRefusal()))
        return;
    saveInvestFile(
        QStringLiteral("Dynamisch"), QStringLiteral("dyn"), InvFigureKind::Dynamic, [this] {
            InvData.AlternativeCount = SpinEditInvZahl->Value();
            InvData.InvYears = SpinEditInvZeit->Value();
            applyPaymentsGroup(RadioGroupEinAus, SpinEditInvZeit);
            for (auto [edit, rate] :
                 {std::pair{Edit2Dyn, &InvData.CalcRate}, std::pair{Edit1Dyn, &InvData.TaxRate}}) {
                double v = 0;
                *rate = readRate(edit, v) ? v : 0;
            }
        });
}

// --- evaluation -------------------------------------------------------------------

void TFormInv::BitBtnDynAusClick()
{
    // The checks run in this order: entry closed, counts unchanged, calculation rate, tax rate in
    // range, then a depreciation kind when taxed.
    if (PanelStringGrid->Visible()) {
        ui::ShowMessage(QStringLiteral("Erst Eingabe beenden!"));
        return;
    }
    if (countsDifferFromCase(SpinEditInvZahl, SpinEditInvZeit, RadioGroupEinAus))
        return;
    double rate = 0;
    if (!takeCalcRate(Edit2Dyn, rate))
        return;
    // CalcRate is stored before the tax rate is checked, so a refused tax rate still leaves the
    // new calculation rate in InvData.
    InvData.CalcRate = rate;
    double tax = 0;
    if (!readRate(Edit1Dyn, tax) || !InvRateInRange(tax)) {
        ui::ShowMessage(InvTaxRateRefusal());
        Edit1Dyn->SetFocus();
        return;
    }
    // Taxes bring in the depreciation, whose kind the user chooses (a new
    // case and an opened file alike).
    if (tax > 0 && RadioGroupAbschr->ItemIndex() < 0) {
        ui::ShowMessage(QStringLiteral("Bitte Abschreibungsart wählen!"));
        ui::FocusFirstIn(RadioGroupAbschr);  // on "linear": a key chooses
        return;
    }
    InvData.TaxRate = tax;
    RadioGroupAbschrClick();
    EvaluateDynamic(InvData, AfaMaxRate);
    // The tables are built once only to check their precision. A refusal ends here with the input
    // panel still showing.
    if (refuseDynamicResultsNotHeld())
        return;

    const bool taxed = InvData.TaxRate > 0;
    BitBtn4->SetVisible(taxed);
    LabelDynSteuer->SetVisible(taxed);
    LabelDynSteuerWert->SetVisible(taxed);
    // Without taxes the depreciation plays no part in the results.
    LabelDynAbschr->SetVisible(taxed);
    LabelDynAbschrWert->SetVisible(taxed);
    // Without taxes BitBtn4 is hidden, and Grafik moves left from 600 to 500 into the gap it
    // leaves, since BitBtn4 spans 460 to 560.
    BitBtnDynGraf->SetLeft(taxed ? 600 : 500);
    if (!taxed)
        LabelDynSteuerWert->SetCaption(QStringLiteral(" "));
    HideOutputs();
    PanelDynEin->Hide();
    // The tables the evaluation passes through speak once: the tax note
    // (from the second evaluation on) and the hint on differing sums.
    if (InvData.TaxActive && InvForm.TaxMessagesOn)
        ui::ShowMessage(ExplainTaxesText(InvData.NetCalcRate));
    warnDifferentSums();
    InvForm.TaxMessagesOn = true;
    InvData.CurrentAlternative = 1;
    LabelDynNr->SetCaption(alternativeNumber());
    showDynamicOutputPanel();
    PanelStringGrid->Hide();
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelDynAus);
}

bool TFormInv::refuseDynamicResultsNotHeld()
{
    // The tables of all alternatives and the tax table of each.
    const QString& cur = InvForm.InvCurrency;
    // The payoff table is checked with false, the same flag showPayoffTable passes on this screen.
    // The tax tables are added only when taxes are active.
    QList<InvGridTable> tables{DynamicResultTable(InvData, cur), PayoffTable(InvData, false)};
    if (InvData.TaxActive)
        for (int alt = 1; alt <= InvAlternativesInUse(InvData); ++alt)
            tables << TaxTable(InvData, alt);
    return RefuseResultsBeyondPrecision(tables, {}, Edit1Dyn);
}

void TFormInv::showDynamicOutputPanel()
{
    // Only values of CurrentAlternative are shown. The capital value labels are hidden, and
    // fitDynOutput sizes the panel last.
    LabelDynSummeWert->SetCaption(
        rtl::Format(QStringLiteral("%14.0m"), {InvData.InvestSum[InvData.CurrentAlternative]}));
    LabelDynAbschrWert->SetCaption(RadioGroupAbschr->ItemIndex() < 0 ? QStringLiteral(" ")
                                                                     : InvData.DepreciationText);
    LabelDynSteuerWert->SetCaption(
        InvData.TaxActive ? rtl::TypedFigureText(InvData.TaxRate, 2, 'f', 8) : QStringLiteral(" "));
    LabelDynKapital->Hide();
    LabelDynKapitalWert->Hide();
    PanelDynAus->Show();
    fitDynOutput();
}

void TFormInv::BitBtnDynNeuClick()
{
    // "Grafik" belongs to the method detail: left standing, it would draw a
    // method that is no longer on screen after the next evaluation.
    RadioGroupExkurs->Hide();
    BitBtnDynGraf->Hide();
    BitBtnAzurueck->Hide();
    BitBtnAVor->Hide();
    PanelDynAus->Hide();
    HideOutputs();
    PanelDynEin->Show();
    fitScreenPanel(PanelDyn, PanelDynTitel, PanelDynEin);
}

// --- tables -----------------------------------------------------------------------

bool TFormInv::warnDifferentSums()
{
    // The return tells callers whether a box was shown, so they can give the grid its focus back.
    const auto hint = DifferentSumsWarning(InvData);
    if (hint)
        ui::ShowMessage(*hint);
    return hint.has_value();
}

void TFormInv::focusTableAfterBox(bool boxShown)
{
    // The grid gets the focus back only after a box, and only when it is on screen.
    if (boxShown && PanelStringGrid->Visible())
        StringGrid->SetFocus();
}

bool TFormInv::showTaxTable()
{
    // The returned flag reports whether the tax note box appeared.
    const bool note = InvData.TaxActive && InvForm.TaxMessagesOn;
    if (note)
        ui::ShowMessage(ExplainTaxesText(InvData.NetCalcRate));
    RunTaxStep(InvData, AfaMaxRate);
    // With taxes active the tax table starts at alternative 1 and shows the step buttons;
    // otherwise the first evaluation table is shown instead. Either way CurrentAlternative ends at
    // 1.
    if (InvData.TaxActive) {
        InvData.CurrentAlternative = 1;
        showTaxTableRows();
        BitBtnAzurueck->Show();
        BitBtnAVor->Show();
    } else {
        ButtonDynAus1Click();
    }
    InvData.CurrentAlternative = 1;
    LabelDynNr->SetCaption(alternativeNumber());
    showDynamicOutputPanel();
    return note;
}

void TFormInv::showTaxTableRows()
{
    showTable(TaxTable(InvData, InvData.CurrentAlternative));
    // UseNetSurplus runs after showTable, so the table is built from the figures as they were
    // before it.
    UseNetSurplus(InvData);
    LabelDynSummeWert->SetCaption(
        rtl::Format(QStringLiteral("%14.0m"), {InvData.InvestSum[InvData.CurrentAlternative]}));
}

// The tables of all alternatives have no value of one alternative above them.
void TFormInv::hideValueLabels()
{
    for (TLabel* l : {LabelDynSumme, LabelDynSummeWert, LabelDynKapital, LabelDynKapitalWert,
                      LabelDynNr, LabelDynAlt, LabelVerglSumme, LabelVerglSummeWert,
                      LabelVerglKapital, LabelVerglKapitalWert, LabelVerglNr, LabelVerglAlt})
        l->Hide();
}

bool TFormInv::showDynamicTable()
{
    // Hidden before the hint: behind it no caption of the last method
    // detail may stand without its value.
    hideValueLabels();
    // With taxes the results are computed again over the full term, InvYears, before the table is
    // built.
    const bool hint = warnDifferentSums();
    if (InvData.TaxActive) {
        ClearUnusedDynamic(InvData, InvData.InvYears);
        ComputeDynamicResults(InvData);
        LabelDynSteuerWert->SetCaption(rtl::TypedFigureText(InvData.TaxRate, 2, 'n', 6));
        LabelDynAbschrWert->SetCaption(DepreciationWording(InvData.DepreciationMethod));
    }
    showTable(DynamicResultTable(InvData, InvForm.InvCurrency));
    if (InvData.TaxActive)
        UseNetSurplus(InvData);
    return hint;
}

void TFormInv::showPayoffTable()
{
    // On the dynamic screen both panels show and the table gets false, as
    // refuseDynamicResultsNotHeld checked it; elsewhere it gets true. The tax labels are set
    // before hideValueLabels, which leaves them alone.
    const bool dynamicScreen = PanelDynAus->Visible() && PanelDyn->Visible();
    if (dynamicScreen && InvData.TaxActive) {
        LabelDynSteuerWert->SetCaption(rtl::TypedFigureText(InvData.TaxRate, 2, 'n', 6));
        LabelDynAbschrWert->SetCaption(DepreciationWording(InvData.DepreciationMethod));
    }
    hideValueLabels();
    showTable(PayoffTable(InvData, !dynamicScreen));
}

void TFormInv::ButtonDynAus1Click()
{
    // The method detail and Grafik go before the table of all alternatives appears.
    RadioGroupExkurs->Hide();
    BitBtnDynGraf->Hide();
    HideOutputs();
    fitDynOutput();
    focusTableAfterBox(showDynamicTable());
}

void TFormInv::ButtonDynAus2Click()
{
    RadioGroupExkurs->Hide();
    BitBtnDynGraf->Hide();
    HideOutputs();
    fitDynOutput();
    hideValueLabels();
    // The hint comes before the table, and whether it appeared decides the refocus.
    const bool hint = warnDifferentSums();
    showPayoffTable();
    focusTableAfterBox(hint);
}

void TFormInv::BitBtn4Click()
{
    // The tax table is no method table: "<" ">" step its rows.
    RadioGroupExkurs->Hide();
    BitBtnDynGraf->Hide();
    // CurrentAlternative is 0 while the results are recomputed over the whole term; showTaxTable
    // then sets it to 1.
    InvData.CurrentAlternative = 0;
    ClearUnusedDynamic(InvData, InvData.InvYears);
    ComputeDynamicResults(InvData);
    focusTableAfterBox(showTaxTable());
}

// --- print -------------------------------------------------------------------------

void TFormInv::BitBtnDynDruckClick()
{
    InvPrintLines.clear();
    // The alternative heading prints only while its label is visible.
    if (LabelDynNr->Visible()) {
        InvPrintLines << rtl::Format(QStringLiteral("%2d"), {InvData.CurrentAlternative}) +
                             QStringLiteral(". Investitionsalternative")
                      << QString();
    }
    const std::pair<TLabel*, TLabel*> pairs[] = {{LabelDynSumme, LabelDynSummeWert},
                                                 {LabelDynAbschr, LabelDynAbschrWert},
                                                 {LabelDynSteuer, LabelDynSteuerWert},
                                                 {LabelDynKapital, LabelDynKapitalWert}};
    // A caption and its value print as two lines, and only for captions visible on a visible
    // output panel.
    for (const auto& [caption, value] : pairs)
        if (caption->Visible() && PanelDynAus->Visible())
            InvPrintLines << caption->Caption() << value->Caption();
    addMethodPrintLines(RadioGroupExkurs);
    ForceLandscape = true;
    // wide lives to the end of the method, so both print calls below run within its scope.
    const PrintColWidths wide(*StringGrid, 1.2);
    // Without label lines only the titled grid prints; otherwise the caption and value lines print
    // together with the grid.
    if (InvPrintLines.isEmpty())
        PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
    else
        PrintPairsAndGrid(10, PanelStringGridTitel->Caption(), InvPrintLines, *StringGrid);
}
