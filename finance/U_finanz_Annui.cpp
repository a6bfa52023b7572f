// "Annuitätendarlehen" in TFormFinanz: its input and result panels, the
// repayment plan and the present-value comparison in the form's grid,
// the discount rate, the chart and the print. The computation is in U_Annui.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"

#include "finance/FinanzControls.h"
#include "rtl/Format.h"
#include "shell/LoanData.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"
#include "ui/FocusGuard.h"

namespace {

// The chart window's loan schedule, put back when an evaluation computed
// aside is refused.
class AnnuiLoanDataKept {
public:
    // The member initializers copy the seven chart-window loan globals when the object is made.
    // The destructor writes them all back when the scope ends, on every return path, so trial
    // computations cannot leave refused figures behind for the chart.
    ~AnnuiLoanDataKept()
    {
        LoanYears = years_;
        LoanAnnuity = annuity_;
        LoanRepayment = repayment_;
        LoanInterest = interest_;
        LoanBalance = balance_;
        LoanOutflowAfterTax = after_;
        LoanOutflowBeforeTax = before_;
    }

private:
    double years_ = LoanYears, annuity_ = LoanAnnuity;
    LoanYearArray repayment_ = LoanRepayment, interest_ = LoanInterest, balance_ = LoanBalance,
                  after_ = LoanOutflowAfterTax, before_ = LoanOutflowBeforeTax;
};

}  // namespace

// Builds the annuity sub-panel inside PanelFremd. It has a title, an input part and an output
// part, and fitFremdPanel sizes it to the part shown.
void TFormFinanz::buildAnnuiPanel()
{
    PanelAnnui = ui::NewPanel(PanelFremd, QStringLiteral("PanelAnnui"), alTop, 220);
    PanelAnnui->SetHelpContext(341);
    PanelAnnui->SetBevelOuter(bvNone);
    PanelAnnuiTitel = ui::NewPanel(PanelAnnui, QStringLiteral("PanelAnnuiTitel"), alTop, 25);
    PanelAnnuiTitel->SetCaption(QStringLiteral("Annuitätendarlehen"));

    PanelEin = ui::NewPanel(PanelAnnui, QStringLiteral("PanelEin"), alTop, 170);
    // LabelledEdit hands back its caption label through &Label1. The label is named afterwards so
    // that it can be found as "Label1".
    EditSumme = finanz::LabelledEdit(PanelEin, QStringLiteral("EditSumme"),
                                     QStringLiteral("Kreditsumme in"), 10, 10, 220, 120, &Label1);
    Label1->SetName(QStringLiteral("Label1"));
    EditZinssatz = finanz::LabelledEdit(PanelEin, QStringLiteral("EditZinssatz"),
                                        QStringLiteral("Zinssatz in % :"), 10, 40, 220, 120);
    EditKurs = finanz::LabelledEdit(PanelEin, QStringLiteral("EditKurs"),
                                    QStringLiteral("Auszahlungskurs in % :"), 10, 70, 220, 120);
    EditStSatz = finanz::LabelledEdit(PanelEin, QStringLiteral("EditStSatz"),
                                      QStringLiteral("Steuersatz in % :"), 10, 100, 220, 120);
    RadioGroup2 = ui::NewRadioGroup(
        PanelEin, QStringLiteral("RadioGroup2"), QStringLiteral("Auswahl:"), 1,
        {QStringLiteral("Anfangstilgung in % :"), QStringLiteral("Laufzeit in Jahre :")});
    RadioGroup2->SetBounds(390, 6, 220, 70);
    RadioGroup2->SetItemIndex(0);
    // The two given-quantity fields sit beside the two choice items. Only the initial-repayment
    // field shows at the start, matching item 0.
    EditAnfang = ui::NewControl<TEdit>(PanelEin, QStringLiteral("EditAnfang"));
    EditAnfang->SetBounds(620, 22, 110, 23);
    EditZeit = ui::NewControl<TEdit>(PanelEin, QStringLiteral("EditZeit"));
    EditZeit->SetBounds(620, 46, 110, 23);
    EditZeit->Hide();
    BitBtnTab1 = ui::NewButton<TBitBtn>(PanelEin, QStringLiteral("BitBtnTab1"),
                                        QStringLiteral("Auswertung"), 600, 130, 130, 27);
    BitBtnTab1->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelAus = ui::NewPanel(PanelAnnui, QStringLiteral("PanelAus"), alTop, 190);
    SpeedButtonAnnuiNeu = finanz::CaptionSpeedButton(
        PanelAus, QStringLiteral("SpeedButtonAnnuiNeu"), QStringLiteral("Neue Eingabe"), 4, 3, 120,
        QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    BitBtn9 = ui::NewButton<TBitBtn>(PanelAus, QStringLiteral("BitBtn9"),
                                     QStringLiteral("Tilgungsplan"), 128, 3, 115, 27);
    BitBtnTab2 = ui::NewButton<TBitBtn>(PanelAus, QStringLiteral("BitBtnTab2"),
                                        QStringLiteral("Barwertvergleich"), 247, 3, 135, 27);
    // BitBtn5 and ButtonKalkZins share the same place and the same handler; the TButton stays
    // hidden.
    BitBtn5 = ui::NewButton<TBitBtn>(PanelAus, QStringLiteral("BitBtn5"),
                                     QStringLiteral("Kalkulationszinssatz"), 386, 3, 160, 27);
    ButtonKalkZins =
        ui::NewButton<TButton>(PanelAus, QStringLiteral("ButtonKalkZins"),
                               QStringLiteral("Kalkulationszinssatz"), 386, 3, 160, 27);
    ButtonKalkZins->Hide();
    SpeedButtonAnnuiGrafik = finanz::CaptionSpeedButton(
        PanelAus, QStringLiteral("SpeedButtonAnnuiGrafik"), QStringLiteral("Grafik"), 550, 3, 100,
        QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    // The print button sits in its own panel so that it can be hidden while a discount rate is
    // being asked for, as BitBtnTab2Click does.
    PanelT1Druck = ui::NewPanel(PanelAus, QStringLiteral("PanelT1Druck"), alNone);
    PanelT1Druck->SetBounds(656, 1, 120, 31);
    PanelT1Druck->SetBevelOuter(bvNone);
    SpeedButtonAnnuiDruck = finanz::CaptionSpeedButton(
        PanelT1Druck, QStringLiteral("SpeedButtonAnnuiDruck"), QStringLiteral("Drucken"), 2, 2, 110,
        QStringLiteral("Tabelle drucken"), QStyle::SP_FileDialogDetailedView);

    // value is a reference to the member pointer, so the loop below assigns the member itself.
    // caption is non-null only for the third column, whose caption labels are kept so they can be
    // shown and hidden.
    struct Row {
        TLabel*& value;
        TLabel** caption;
        const char* name;
        const char* text;
        int left, top;
    };
    constexpr int kThird = 516;
    // In each column the rows are 22 pixels apart. The left and middle columns start at 8 and 290,
    // and the third starts at kThird.
    const Row rows[] = {
        {LabelSumme, nullptr, "LabelSumme", "Kreditsumme:", 8, 40},
        {LabelKurs, nullptr, "LabelKurs", "Auszahlungskurs:", 8, 62},
        {LabelZins, nullptr, "LabelZins", "Zinssatz:", 8, 84},
        {LabelSteuer, nullptr, "LabelSteuer", "Steuersatz:", 8, 106},
        {LabelTilgung, nullptr, "LabelTilgung", "Anfangstilgung:", 290, 40},
        {LabelLaufzeit, nullptr, "LabelLaufzeit", "Laufzeit:", 290, 62},
        {LabelEffZins, nullptr, "LabelEffZins", "Effektivzinssatz:", 290, 84},
        {LabelDisagio, &LabelA7, "LabelDisagio", "Disagio: ", kThird, 40},
        {LabelDisanno, &LabelA9, "LabelDisanno", "Disagio pro Jahr: ", kThird, 62},
        {LabelKalkulZins, &LabelA10, "LabelKalkulZins", "Kalkulationszinssatz", kThird, 84},
    };
    // The third column holds the widest amounts (a disagio of a sum in the
    // quadrillions with its cents and "€"); the second only rates and years.
    for (const Row& r : rows)
        r.value =
            finanz::ValueLabel(PanelAus, QString::fromLatin1(r.name), QString::fromUtf8(r.text),
                               r.left, r.top, r.left == kThird ? 128 : 120,
                               r.left == kThird ? 136
                               : r.left == 290  ? 96
                                                : 140,
                               r.caption);
    LabelA7->SetName(QStringLiteral("LabelA7"));
    LabelA9->SetName(QStringLiteral("LabelA9"));
    LabelA10->SetName(QStringLiteral("LabelA10"));
    // Shown once a discount rate has been entered.
    LabelA10->Hide();
    LabelKalkulZins->Hide();
    // Item 0 spreads the disagio over the term and item 1 deducts it in the year of payout.
    // BitBtnTab1Click and RadioGroup7Click read it as DisagioOverTerm = (index 0).
    RadioGroup7 = ui::NewRadioGroup(PanelAus, QStringLiteral("RadioGroup7"),
                                    QStringLiteral("Steuerliche Behandlung des Disagios: "), 2,
                                    {QStringLiteral("Abschreibung über die Laufzeit"),
                                     QStringLiteral("Werbungskosten im Jahr der Auszahlung")});
    RadioGroup7->SetBounds(8, 132, 500, 48);
    RadioGroup7->SetItemIndex(0);
    // The rate entry overlays the lower right of the output part, under the third label column.
    PanelKalkulZins = ui::NewPanel(PanelAus, QStringLiteral("PanelKalkulZins"), alNone);
    PanelKalkulZins->SetBounds(516, 108, 270, 78);
    auto* kalkCaption = ui::NewControl<TLabel>(PanelKalkulZins, QStringLiteral("LabelKalkZinsEin"));
    kalkCaption->SetBounds(6, 6, 170, 18);
    kalkCaption->SetCaption(QStringLiteral("Kalkulationszinssatz in %:"));
    auto* kalkNote = ui::NewControl<TLabel>(PanelKalkulZins, QStringLiteral("LabelKalkZinsArt"));
    kalkNote->SetBounds(6, 26, 190, 18);
    kalkNote->SetCaption(QStringLiteral("(Abzinsungssatz, Diskontsatz)"));
    EditKalkZins = ui::NewControl<TEdit>(PanelKalkulZins, QStringLiteral("EditKalkZins"));
    EditKalkZins->SetBounds(196, 4, 66, 23);
    BitBtnKalkZins = ui::NewButton<TBitBtn>(PanelKalkulZins, QStringLiteral("BitBtnKalkZins"),
                                            QStringLiteral("Eingabe beenden"), 120, 46, 142, 27);
    PanelKalkulZins->Hide();
    PanelAus->Hide();

    BitBtnTab1->OnClick = [this] { BitBtnTab1Click(); };
    BitBtn9->OnClick = [this] { BitBtn9Click(); };
    RadioGroup7->OnClick = [this] { RadioGroup7Click(); };
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
    BitBtn5->OnClick = [this] { ButtonKalkZinsClick(); };
    ButtonKalkZins->OnClick = [this] { ButtonKalkZinsClick(); };
    BitBtnKalkZins->OnClick = [this] { BitBtnKalkZinsClick(); };
    BitBtnTab2->OnClick = [this] { BitBtnTab2Click(); };
    SpeedButtonAnnuiNeu->OnClick = [this] { SpeedButtonAnnuiNeuClick(); };
    SpeedButtonAnnuiGrafik->OnClick = [this] { SpeedButtonAnnuiGrafikClick(); };
    SpeedButtonAnnuiDruck->OnClick = [this] { SpeedButtonAnnuiDruckClick(); };
    EditSumme->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditZinssatz, key); };
    EditZinssatz->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditKurs, key); };
    EditKurs->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditStSatz, key); };
    // Enter in the tax field goes to whichever given field is visible.
    EditStSatz->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(RadioGroup2->ItemIndex() == 1 ? EditZeit : EditAnfang, key);
    };
    EditAnfang->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnTab1, key); };
    EditZeit->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnTab1, key); };
    EditKalkZins->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnKalkZins, key); };
}

// The field order must match AnnuityEntries' aggregate order. The last flag is true when the term,
// not the initial repayment, is given.
AnnuityEntries TFormFinanz::annuiEntries() const
{
    return {EditSumme->Text(),  EditKurs->Text(), EditZinssatz->Text(),         EditStSatz->Text(),
            EditAnfang->Text(), EditZeit->Text(), RadioGroup2->ItemIndex() == 1};
}

TEdit* TFormFinanz::annuiEdit(AnnuiField field) const
{
    switch (field) {
    case AnnuiField::Summe:
        return EditSumme;
    case AnnuiField::Kurs:
        return EditKurs;
    case AnnuiField::Zinssatz:
        return EditZinssatz;
    case AnnuiField::StSatz:
        return EditStSatz;
    case AnnuiField::Anfang:
        return EditAnfang;
    case AnnuiField::Zeit:
        return EditZeit;
    case AnnuiField::KalkZins:
        return EditKalkZins;
    }
    return nullptr;
}

void TFormFinanz::BitBtnTab1Click()
{
    if (RefuseBeyondPrecision({PanelEin}))
        return;
    AnnuityEntries e = annuiEntries();
    const auto error = CheckAnnuityEntries(e);
    // The checked texts go back into the fields before any message. The initial repayment is
    // written only while its field is the given one, and the term is always written.
    EditKurs->SetText(e.payout);
    EditStSatz->SetText(e.tax);
    if (RadioGroup2->ItemIndex() == 0)
        EditAnfang->SetText(e.initial);
    EditZeit->SetText(e.term);
    if (error) {
        ui::ShowMessage(error->message);
        annuiEdit(error->focus)->SetFocus();
        return;
    }
    // Computed aside with both treatments of the disagio (its choice in
    // the output redraws the plan): no text may show digits not held.
    {
        // The kept loan schedule is restored when this block closes, both after a refusal and
        // after a pass. The real figures are written afterwards by BitBtn9Click.
        const AnnuiLoanDataKept kept;
        AnnuityState a = Finanz.Annui;
        QStringList texts;
        // Both treatments are tried. RadioGroup7Click later redraws the plan without any check, so
        // its other choice must already be known to fit.
        for (const bool overTerm : {true, false}) {
            a.DisagioOverTerm = overTerm;
            ComputeAnnuityTerms(a, annuiEntries());
            texts << AnnuityTermText(a) << shownTexts(BuildAnnuityRepaymentPlan(a).table);
            SearchAnnuityEffectiveRate(a);
            const AnnuityResultTexts r = AnnuityResults(a);
            texts << r.printList << r.disagio << r.disagioPerYear;
        }
        if (ui::RefuseDigitsNotHeld(texts, PanelEin))
            return;
    }
    Memo->Hide();
    fitFremdPanel(PanelAnnui, PanelAnnuiTitel, PanelAus);
    PanelEin->Hide();
    // The real state takes the shown disagio choice before BitBtn9Click builds the plan from it.
    // The trial above changed only a copy.
    Finanz.Annui.DisagioOverTerm = RadioGroup7->ItemIndex() == 0;
    PanelAus->Show();
    BitBtn9Click();
    // "Auswertung" went with the input panel; keep the focus in the output,
    // but not on "Tilgungsplan" when the plan did not fit: a key there would
    // bring the same message back. The disagio choice redraws no plan then.
    if (PanelStringGrid->Visible())
        ui::FocusFirstIn(PanelAus);
    else
        ui::FocusFirstIn(RadioGroup7);
}

// Terms, labels and print list of the current entries; the effective rate
// comes from the plan last built.
void TFormFinanz::showAnnuityResults()
{
    // Sets AnnuityComputed, which the chart button reads, and recomputes the terms from the
    // fields. BitBtn9Click and BitBtnTab2Click both call this first.
    AnnuityState& a = Finanz.Annui;
    PanelEin->Hide();
    PanelAus->Show();
    AnnuityComputed = true;
    ComputeAnnuityTerms(a, annuiEntries());
    LabelLaufzeit->SetCaption(AnnuityTermText(a));
}

void TFormFinanz::BitBtn9Click()
{
    AnnuityState& a = Finanz.Annui;
    showAnnuityResults();
    // The plan is built before SearchAnnuityEffectiveRate, because the effective rate comes from
    // the plan last built.
    const AnnuityPlan plan = BuildAnnuityRepaymentPlan(a);
    // When the plan is too large the grid is hidden. RadioGroup7Click tests that visibility, so a
    // changed disagio choice does not try to redraw it.
    if (plan.tooLarge) {
        PanelStringGrid->Hide();
        ui::ShowMessage(kAnnuityPlanTooLarge);
    } else {
        showResultTable(QStringLiteral("Annuitätendarlehen"), plan.table);
    }
    SearchAnnuityEffectiveRate(a);
    const AnnuityResultTexts r = AnnuityResults(a);
    LabelSumme->SetCaption(r.summe);
    LabelKurs->SetCaption(r.kurs);
    LabelTilgung->SetCaption(r.tilgung);
    LabelZins->SetCaption(r.zins);
    LabelSteuer->SetCaption(r.steuer);
    LabelEffZins->SetCaption(r.effZins);
    LabelDisagio->SetVisible(a.HasDisagio);
    LabelA7->SetVisible(a.HasDisagio);
    LabelDisagio->SetCaption(r.disagio);
    const bool perYear = a.HasDisagio && a.DisagioOverTerm;
    LabelDisanno->SetVisible(perYear);
    LabelA9->SetVisible(perYear);
    // While the disagio is deducted in the year of payout, the discount-rate label and its caption
    // are hidden, even if a rate was confirmed before.
    if (a.HasDisagio && !a.DisagioOverTerm) {
        LabelA10->Hide();
        LabelKalkulZins->Hide();
    }
    LabelDisanno->SetCaption(r.disagioPerYear);
    // The whole print list is replaced by this evaluation's label/value pairs for
    // SpeedButtonAnnuiDruckClick.
    FinanzPrintList = r.printList;
}

void TFormFinanz::RadioGroup7Click()
{
    Finanz.Annui.DisagioOverTerm = RadioGroup7->ItemIndex() == 0;
    if (PanelStringGrid->Visible())
        BitBtn9Click();
}

void TFormFinanz::RadioGroup2Click()
{
    // The figure no longer given is hidden and goes: a typed one only when
    // the user says so.
    // Either way the field the choice shows takes the keys, its figure
    // selected, so that a figure typed next lands there.
    const bool termGiven = RadioGroup2->ItemIndex() == 1;
    // termGiven drops the initial repayment, and the other choice drops the term. On refusal the
    // old choice returns quietly and its field, still shown, takes the keys.
    if (!startOver({{termGiven ? EditAnfang : EditZeit, QStringLiteral("0")}})) {
        setChoiceQuietly(RadioGroup2, termGiven ? 0 : 1);
        ui::PlaceFocus(termGiven ? EditAnfang : EditZeit);
        return;
    }
    showAnnuiGiven();
    ui::PlaceFocus(termGiven ? EditZeit : EditAnfang);
}

void TFormFinanz::showAnnuiGiven()
{
    const bool termGiven = RadioGroup2->ItemIndex() == 1;
    EditAnfang->SetVisible(!termGiven);
    EditZeit->SetVisible(termGiven);
}

// Opens the rate entry over the output part. The rate is taken only by BitBtnKalkZinsClick or by a
// comparison.
void TFormFinanz::ButtonKalkZinsClick()
{
    PanelKalkulZins->Show();
    EditKalkZins->SetFocus();
}

bool TFormFinanz::takeDiscountRate()
{
    // The text is read into a copy of the state and written back to the field as the reader left
    // it. Finanz.Annui is replaced as a whole only after both the check and the digit test pass.
    QString text = EditKalkZins->Text();
    AnnuityState rated = Finanz.Annui;
    const auto error = ReadAnnuityDiscountRate(rated, text);
    EditKalkZins->SetText(text);
    if (error) {
        ui::ShowMessage(error->message);
        EditKalkZins->SetFocus();
        return false;
    }
    // The test uses the same "%4.2n" text, with two decimals, that the label will show.
    if (ui::RefuseDigitsNotHeld(
            {rtl::Format(QStringLiteral("%4.2n"), {rated.DiscountRate}) + QStringLiteral(" %")},
            EditKalkZins))
        return false;
    Finanz.Annui = rated;
    return true;
}

void TFormFinanz::BitBtnKalkZinsClick()
{
    if (!takeDiscountRate())
        return;
    const AnnuityState& a = Finanz.Annui;
    // Once a rate is taken, the print button returns and the rate label shows. If the reader did
    // not mark the rate as entered, the label is cleared and hidden again.
    PanelT1Druck->Show();
    PanelKalkulZins->Hide();
    LabelKalkulZins->Show();
    LabelA10->Show();
    LabelKalkulZins->SetCaption(rtl::Format(QStringLiteral("%4.2n"), {a.DiscountRate}) +
                                QStringLiteral(" %"));
    if (!a.DiscountRateEntered) {
        LabelKalkulZins->Hide();
        LabelKalkulZins->SetCaption(QString());
        LabelA10->Hide();
    }
}

void TFormFinanz::BitBtnTab2Click()
{
    AnnuityState& a = Finanz.Annui;
    // A rate typed into the open rate field and not yet confirmed counts.
    if (PanelKalkulZins->Visible() && !rtl::Trim(EditKalkZins->Text()).isEmpty() &&
        !takeDiscountRate())
        return;
    if (!a.DiscountRateEntered) {
        ui::ShowMessage(QStringLiteral("Erst KalkulationsZinssatz eingeben"));
        PanelT1Druck->Hide();
        PanelKalkulZins->Show();
        EditKalkZins->SetFocus();
        return;
    }
    // The comparison writes no loan schedule: checked before it shows, the
    // rate asked for again when it is refused.
    if (ui::RefuseDigitsNotHeld(shownTexts(AnnuityPresentValueTable(a)), nullptr)) {
        PanelT1Druck->Hide();
        PanelKalkulZins->Show();
        EditKalkZins->SetFocus();
        return;
    }
    // The results are refreshed before the table replaces the plan in the grid. The effective rate
    // label is updated from the last plan's search.
    showAnnuityResults();
    SearchAnnuityEffectiveRate(a);
    LabelEffZins->SetCaption(AnnuityResults(a).effZins);
    PanelKalkulZins->Hide();
    LabelA10->Show();
    LabelKalkulZins->Show();
    LabelKalkulZins->SetCaption(rtl::Format(QStringLiteral("%4.2n"), {a.DiscountRate}) +
                                QStringLiteral(" %"));
    showResultTable(QStringLiteral("Barwertvergleich"), AnnuityPresentValueTable(a));
}

void TFormFinanz::SpeedButtonAnnuiNeuClick()
{
    HideOutputPanels();
    fitFremdPanel(PanelAnnui, PanelAnnuiTitel, PanelEin);
    // A rate asked for and not given goes with the output it was asked for.
    PanelKalkulZins->Hide();
    // The print panel is shown again because BitBtnTab2Click may have hidden it while asking for a
    // rate.
    PanelT1Druck->Show();
    PanelAus->Hide();
    PanelEin->Show();
}

void TFormFinanz::SpeedButtonAnnuiGrafikClick()
{
    // If nothing has been shown yet, a full evaluation is run first. If that is refused,
    // AnnuityComputed stays false and no chart opens.
    if (!AnnuityComputed)
        BitBtnTab1Click();
    if (!AnnuityComputed || !FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::Finanzierung,
                             .title = QStringLiteral("Annuitätendarlehen"),
                             .group = ChartRegistry::ChartGroup::Annui,
                             .item = 0});
}

// Prints in landscape, using the grid title and the FinanzPrintList that BitBtn9Click filled.
void TFormFinanz::SpeedButtonAnnuiDruckClick()
{
    // The same print as the other tables of the form's grid.
    SpeedButtonAbschrDruckClick();
}
