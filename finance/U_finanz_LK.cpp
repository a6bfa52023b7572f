// "Leasing - Kredit" in TFormFinanz: its input and result panels, the
// leasing decree check, the base and the tax comparison in the form's
// grid, the charts and the print. The computation is in U_LK.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"

#include "finance/FinanzControls.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"

namespace {

// A typed tax or discount rate as typed (0,0000001, never "1E-7").
QString leasingRateText(double rate)
{
    return rtl::TypedFigureText(rate, 0);
}

}  // namespace

// Creates the leasing panel inside PanelFremd: the input part with the credit and leasing group
// boxes, then the output bar with the hidden tax-rate entry Panel6 and the rate labels. The Enter
// chain at the end links the input edits in screen order, ending at "Auswertung", and links the
// two rate edits, ending at "Eingabe beenden".
void TFormFinanz::buildLeasingPanel()
{
    PanelLK = ui::NewPanel(PanelFremd, QStringLiteral("PanelLK"), alTop, 300);
    PanelLK->SetHelpContext(342);
    PanelLK->SetBevelOuter(bvNone);
    PanelLKTitel = ui::NewPanel(PanelLK, QStringLiteral("PanelLKTitel"), alTop, 25);
    PanelLKTitel->SetCaption(QStringLiteral("Leasing - Kredit"));

    PanelLeasingEin = ui::NewPanel(PanelLK, QStringLiteral("PanelLeasingEin"), alTop, 236);
    EditAnschaffkosten = finanz::LabelledEdit(PanelLeasingEin, QStringLiteral("EditAnschaffkosten"),
                                              QStringLiteral("Anschaffungskosten in"), 10, 8, 200,
                                              110, &LabelAKosten);
    // LabelledEdit hands its label back through the last argument, and the name is set here so the
    // label carries one as the directly created controls do.
    LabelAKosten->SetName(QStringLiteral("LabelAKosten"));
    EditNutzdauer = finanz::LabelledEdit(PanelLeasingEin, QStringLiteral("EditNutzdauer"),
                                         QStringLiteral("Nutzungsdauer"), 10, 36, 200, 110);
    RadioGroup3 = ui::NewRadioGroup(PanelLeasingEin, QStringLiteral("RadioGroup3"),
                                    QStringLiteral("Abschreibungsart"), 2,
                                    {QStringLiteral("linear"), QStringLiteral("degressiv")});
    RadioGroup3->SetBounds(400, 4, 250, 50);
    // Linear depreciation is the default. leasingEntries turns item 0 into method 1 and item 1
    // into method 2.
    RadioGroup3->SetItemIndex(0);

    GroupBox1 = ui::NewControl<TGroupBox>(PanelLeasingEin, QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("Kredit"));
    GroupBox1->SetBounds(6, 64, 386, 166);
    EditLKZinssatz = finanz::LabelledEdit(GroupBox1, QStringLiteral("EditLKZinssatz"),
                                          QStringLiteral("Zinssatz in %"), 8, 22, 200, 100);
    EditLKDisagio = finanz::LabelledEdit(GroupBox1, QStringLiteral("EditLKDisagio"),
                                         QStringLiteral("Disagio in %:"), 8, 50, 200, 100);
    EditLKLaufzeit = finanz::LabelledEdit(GroupBox1, QStringLiteral("EditLKLaufzeit"),
                                          QStringLiteral("Laufzeit in Jahren"), 8, 78, 200, 100);
    RadioGroup4 = ui::NewRadioGroup(
        GroupBox1, QStringLiteral("RadioGroup4"), QStringLiteral("Tilgungsart"), 3,
        {QStringLiteral("Raten"), QStringLiteral("Annuität"), QStringLiteral("Einmalzahlung")});
    RadioGroup4->SetBounds(8, 108, 370, 50);
    // Starts on "Annuität". leasingEntries adds 1 to the index, so the credit types run 1 Raten, 2
    // Annuität, 3 Einmalzahlung.
    RadioGroup4->SetItemIndex(1);

    GroupBox2 = ui::NewControl<TGroupBox>(PanelLeasingEin, QStringLiteral("GroupBox2"));
    GroupBox2->SetCaption(QStringLiteral("Leasing"));
    GroupBox2->SetBounds(398, 58, 390, 138);
    EditLKSonder =
        finanz::LabelledEdit(GroupBox2, QStringLiteral("EditLKSonder"),
                             QStringLiteral("Sonderzahlung in"), 8, 22, 280, 90, &LabelSoZahlung);
    LabelSoZahlung->SetName(QStringLiteral("LabelSoZahlung"));
    EditLKMietzeit =
        finanz::LabelledEdit(GroupBox2, QStringLiteral("EditLKMietzeit"),
                             QStringLiteral("Grundmietzeit in Jahren"), 8, 50, 280, 90);
    EditLKRate = finanz::LabelledEdit(
        GroupBox2, QStringLiteral("EditLKRate"),
        QStringLiteral("Jährliche Leasingrate während der Grundmietzeit"), 8, 78, 280, 90);
    EditLKKaufpreis = finanz::LabelledEdit(
        GroupBox2, QStringLiteral("EditLKKaufpreis"),
        QStringLiteral("Rate oder Kaufpreis nach der Grundmietzeit"), 8, 106, 280, 90);
    BitBtnLeasing = ui::NewButton<TBitBtn>(PanelLeasingEin, QStringLiteral("BitBtnLeasing"),
                                           QStringLiteral("Auswertung"), 656, 202, 130, 27);
    BitBtnLeasing->SetHint(QStringLiteral("Berechnung von Leasing und Kredit"));
    BitBtnLeasing->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelLeasingAus = ui::NewPanel(PanelLK, QStringLiteral("PanelLeasingAus"), alTop, 92);
    // Right-aligned, like Panel6, so "Drucken" and the tax-rate entry keep to the right edge while
    // the buttons sit at fixed left offsets.
    PanelLeasingDruck = ui::NewPanel(PanelLeasingAus, QStringLiteral("PanelLeasingDruck"), alRight);
    PanelLeasingDruck->SetWidth(140);
    PanelLeasingDruck->SetBevelOuter(bvNone);
    SpeedButtonLeasingDruck = finanz::CaptionSpeedButton(
        PanelLeasingDruck, QStringLiteral("SpeedButtonLeasingDruck"), QStringLiteral("Drucken"), 4,
        3, 130, QStringLiteral("Tabelle drucken"), QStyle::SP_FileDialogDetailedView);
    // Hidden until ButtonLiquiClick. While it shows, the other buttons and the print holder are
    // hidden.
    Panel6 = ui::NewPanel(PanelLeasingAus, QStringLiteral("Panel6"), alRight);
    Panel6->SetWidth(330);
    EditLKGewinnStSatz =
        finanz::LabelledEdit(Panel6, QStringLiteral("EditLKGewinnStSatz"),
                             QStringLiteral("Gewinnsteuersatz in % :  "), 6, 4, 190, 80);
    EditLKKalkZins =
        finanz::LabelledEdit(Panel6, QStringLiteral("EditLKKalkZins"),
                             QStringLiteral("Kalkulationszinsfuß in % :"), 6, 32, 190, 80);
    BitBtnKalk = ui::NewButton<TBitBtn>(Panel6, QStringLiteral("BitBtnKalk"),
                                        QStringLiteral("Eingabe beenden"), 150, 60, 130, 27);
    BitBtnKalk->SetHint(QStringLiteral("Werte übernehmen und Eingabe beenden "));
    Panel6->Hide();
    SpeedButtonLeasingNeu = finanz::CaptionSpeedButton(
        PanelLeasingAus, QStringLiteral("SpeedButtonLeasingNeu"), QStringLiteral("Neue Eingabe"), 4,
        3, 120, QStringLiteral("Daten neu eingeben oder ändern"), QStyle::SP_ArrowLeft);
    SpeedButtonLeasingGrafik = finanz::CaptionSpeedButton(
        PanelLeasingAus, QStringLiteral("SpeedButtonLeasingGrafik"), QStringLiteral("Grafik"), 128,
        3, 100, QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    BitBtnLKVergl = ui::NewButton<TBitBtn>(PanelLeasingAus, QStringLiteral("BitBtnLKVergl"),
                                           QStringLiteral("Vergleich"), 232, 3, 100, 27);
    BitBtnLKVergl->SetHint(QStringLiteral("Anzeige der Tabelle Leasing - Kredit"));
    BitBtn4 = ui::NewButton<TBitBtn>(PanelLeasingAus, QStringLiteral("BitBtn4"),
                                     QStringLiteral("Steuern und Barwerte"), 336, 3, 170, 27);
    BitBtn4->SetHint(
        QStringLiteral("Anzeige der Tabelle zur Liquiditätsbelastung (Steuern und Barwerte)"));
    // Same bounds as BitBtn4 and wired to the same handler, but hidden from the start, so BitBtn4
    // is the one that shows.
    ButtonLiqui = ui::NewButton<TButton>(PanelLeasingAus, QStringLiteral("ButtonLiqui"),
                                         QStringLiteral("Liquiditätsbelastung"), 336, 3, 170, 27);
    ButtonLiqui->Hide();
    Label20 = ui::NewControl<TLabel>(PanelLeasingAus, QStringLiteral("Label20"));
    Label20->SetBounds(8, 38, 420, 18);
    Label20->SetCaption(QStringLiteral("Vergleich der Finanzierungsarten  LEASING - KREDIT"));
    LabelLA1 = finanz::ValueLabel(PanelLeasingAus, QStringLiteral("LabelLA1"),
                                  QStringLiteral("Gewinnsteuersatz:"), 8, 64, 130, 70, &LabelL1);
    LabelLA2 =
        finanz::ValueLabel(PanelLeasingAus, QStringLiteral("LabelLA2"),
                           QStringLiteral("Kalkulationszinsfuß:"), 230, 64, 140, 70, &LabelL2);
    LabelL1->SetName(QStringLiteral("LabelL1"));
    LabelL2->SetName(QStringLiteral("LabelL2"));
    // The rate labels show only in tax mode; BitBtnKalkClick switches them.
    for (TLabel* label : {LabelL1, LabelL2, LabelLA1, LabelLA2})
        label->Hide();
    PanelLeasingAus->Hide();

    BitBtnLeasing->OnClick = [this] { BitBtnLeasingClick(); };
    RadioGroup3->OnClick = [this] { RadioGroup3Click(); };
    RadioGroup4->OnClick = [this] { RadioGroup4Click(); };
    BitBtn4->OnClick = [this] { ButtonLiquiClick(); };
    ButtonLiqui->OnClick = [this] { ButtonLiquiClick(); };
    BitBtnKalk->OnClick = [this] { BitBtnKalkClick(); };
    BitBtnLKVergl->OnClick = [this] { BitBtnLKVerglClick(); };
    SpeedButtonLeasingNeu->OnClick = [this] { SpeedButtonLeasingNeuClick(); };
    SpeedButtonLeasingGrafik->OnClick = [this] { SpeedButtonLeasingGrafikClick(); };
    SpeedButtonLeasingDruck->OnClick = [this] { SpeedButtonLeasingDruckClick(); };
    const std::pair<TEdit*, QWidget*> chain[] = {
        {EditAnschaffkosten, EditNutzdauer}, {EditNutzdauer, EditLKZinssatz},
        {EditLKZinssatz, EditLKDisagio},     {EditLKDisagio, EditLKLaufzeit},
        {EditLKLaufzeit, EditLKSonder},      {EditLKSonder, EditLKMietzeit},
        {EditLKMietzeit, EditLKRate},        {EditLKRate, EditLKKaufpreis},
        {EditLKKaufpreis, BitBtnLeasing},    {EditLKGewinnStSatz, EditLKKalkZins},
        {EditLKKalkZins, BitBtnKalk}};
    // The init-capture copies next into the handler, because a structured binding can't be
    // captured directly before C++20; the copy also outlives the loop.
    for (const auto& [edit, next] : chain)
        edit->OnKeyPress = [next = next](QChar& key) { ui::FocusOnEnter(next, key); };
}

// Returns to the input part with the full button bar and without the tax-rate entry, restoring
// what ButtonLiquiClick hid.
void TFormFinanz::resetLeasingScreen()
{
    PanelLK->Hide();
    PanelLeasingEin->Show();
    for (QWidget* w : std::initializer_list<QWidget*>{
             BitBtn4, BitBtnLKVergl, SpeedButtonLeasingGrafik, SpeedButtonLeasingNeu})
        w->show();
    Panel6->Hide();
    PanelLeasingDruck->Show();
    PanelLeasingAus->Hide();
}

LeasingEntries TFormFinanz::leasingEntries() const
{
    // The texts go in as typed. The depreciation method maps item 0 to 1 and item 1 to 2, and the
    // credit type is the index plus one.
    return {EditAnschaffkosten->Text(),  EditNutzdauer->Text(),
            EditLKZinssatz->Text(),      EditLKDisagio->Text(),
            EditLKLaufzeit->Text(),      EditLKSonder->Text(),
            EditLKMietzeit->Text(),      EditLKRate->Text(),
            EditLKKaufpreis->Text(),     RadioGroup3->ItemIndex() == 1 ? 2 : 1,
            RadioGroup4->ItemIndex() + 1};
}

// Maps the field named by a check error to its edit, so the caller can put the focus there.
TEdit* TFormFinanz::leasingEdit(LKField field) const
{
    switch (field) {
    case LKField::Anschaffkosten:
        return EditAnschaffkosten;
    case LKField::Nutzdauer:
        return EditNutzdauer;
    case LKField::Zinssatz:
        return EditLKZinssatz;
    case LKField::Disagio:
        return EditLKDisagio;
    case LKField::Laufzeit:
        return EditLKLaufzeit;
    case LKField::Mietzeit:
        return EditLKMietzeit;
    case LKField::Sonder:
        return EditLKSonder;
    case LKField::Rate:
        return EditLKRate;
    case LKField::Kaufpreis:
        return EditLKKaufpreis;
    case LKField::GewinnStSatz:
        return EditLKGewinnStSatz;
    case LKField::KalkZins:
        return EditLKKalkZins;
    }
    return nullptr;
}

// Runs the decree check on the typed entries, then makes sure every result figure fits, and only
// then shows the hints the check collected. A decree error moves the focus to the field it names.
// A refused result sends the focus to the input panel when that is visible, else to the profit tax
// rate. That second case arises when BitBtnKalkClick comes here by way of BitBtnLeasingClick.
bool TFormFinanz::CheckLeasingDecree()
{
    QStringList hints;
    if (const auto error = LeasingDecreeError(Finanz.Leasing, leasingEntries(), &hints)) {
        ui::ShowMessage(error->message);
        leasingEdit(error->focus)->SetFocus();
        return false;
    }
    // The results are checked before the hints on them show.
    if (!leasingResultsHeld(Finanz.Leasing.LeasingTaxMode,
                            PanelLeasingEin->Visible() ? static_cast<QWidget*>(PanelLeasingEin)
                                                       : EditLKGewinnStSatz))
        return false;
    for (const QString& hint : hints)
        ui::ShowMessage(hint);
    return true;
}

// Evaluates copies of the leasing state, so Finanz.Leasing is not changed. It first evaluates the
// base comparison, then, if taxMode is set, the tax comparison, whose rate labels are checked too.
// All messages and shown texts go to a single ui::RefuseDigitsNotHeld call. Example: taxMode false
// gives one evaluation, taxMode true gives two.
bool TFormFinanz::leasingResultsHeld(bool taxMode, QWidget* focus) const
{
    // The base comparison ("Vergleich" returns to it) and, in the tax mode,
    // the tax comparison with its rate labels.
    QStringList texts;
    for (const bool tax : {false, true}) {
        if (tax && !taxMode)
            continue;
        LeasingState l = Finanz.Leasing;
        l.LeasingTaxMode = tax;
        const LeasingEvaluation ev =
            EvaluateLeasing(l, leasingEntries(), EditLKGewinnStSatz->Text(), EditLKKalkZins->Text(),
                            Finanz.FinanzCurrencySuffix, AfaMaxRate);
        texts << ev.messages << shownTexts(ev.table);
        if (tax)
            texts << leasingRateText(l.g) << leasingRateText(l.c);
    }
    return !ui::RefuseDigitsNotHeld(texts, focus);
}

// Checks and evaluates the input. CheckLeasingEntries may rewrite the disagio, the special
// payment, the rate and the purchase price. The disagio goes back to its edit before the error
// test; the other three go back only once the entries pass. The chosen methods enter the state
// only after the decree check, and then the output replaces the input.
void TFormFinanz::BitBtnLeasingClick()
{
    if (RefuseBeyondPrecision({PanelLeasingEin}))
        return;
    LeasingEntries e = leasingEntries();
    const auto error = CheckLeasingEntries(e);
    EditLKDisagio->SetText(e.disagio);
    if (error) {
        ui::ShowMessage(error->message);
        leasingEdit(error->focus)->SetFocus();
        return;
    }
    Memo->Hide();
    EditLKSonder->SetText(e.sonder);
    EditLKRate->SetText(e.rate);
    EditLKKaufpreis->SetText(e.kaufpreis);
    if (!CheckLeasingDecree())
        return;
    Finanz.Leasing.LeasingAfaMethod = e.afaMethod;
    Finanz.Leasing.LeasingCreditType = e.creditType;
    fitFremdPanel(PanelLK, PanelLKTitel, PanelLeasingAus);
    PanelLeasingEin->Hide();
    PanelLeasingAus->Show();
    EvaluateLeasingScreen();
    // "Auswertung" went with the input panel; the focus goes to the table.
    // The first button of the output ("Vergleich") evaluates again, so a
    // key there would bring the evaluation's messages back each time.
    StringGrid->SetFocus();
}

// Evaluates the live state, shows each message of the evaluation in turn and puts the table in the
// grid. The rate labels get g and c only in tax mode; otherwise they keep their earlier captions.
void TFormFinanz::EvaluateLeasingScreen()
{
    LeasingState& l = Finanz.Leasing;
    const LeasingEvaluation ev =
        EvaluateLeasing(l, leasingEntries(), EditLKGewinnStSatz->Text(), EditLKKalkZins->Text(),
                        Finanz.FinanzCurrencySuffix, AfaMaxRate);
    for (const QString& message : ev.messages)
        ui::ShowMessage(message);
    if (l.LeasingTaxMode) {
        LabelLA1->SetCaption(leasingRateText(l.g) + QStringLiteral(" %"));
        LabelLA2->SetCaption(leasingRateText(l.c) + QStringLiteral(" %"));
    }
    showResultTable(QStringLiteral("Vergleich Leasing - Kredit"), ev.table);
}

void TFormFinanz::RadioGroup3Click()
{
    // The choice goes into the state at once, even when the entries are incomplete and nothing
    // gets evaluated.
    Finanz.Leasing.LeasingAfaMethod = RadioGroup3->ItemIndex() == 1 ? 2 : 1;
    evaluateLeasingByChoice();
}

void TFormFinanz::RadioGroup4Click()
{
    Finanz.Leasing.LeasingCreditType = RadioGroup4->ItemIndex() + 1;
    evaluateLeasingByChoice();
}

void TFormFinanz::evaluateLeasingByChoice()
{
    // A choice on a form not yet filled in evaluates nothing: its field
    // messages would take the focus from where the user types next.
    LeasingEntries e = leasingEntries();
    if (CheckLeasingEntries(e))
        return;
    BitBtnLeasingClick();
}

void TFormFinanz::ButtonLiquiClick()
{
    LeasingState& l = Finanz.Leasing;
    // The tax explanation shows only when tax mode goes from off to on. Tax mode then stays on
    // until BitBtnLKVerglClick, or until BitBtnKalkClick runs with both rates at 0.
    if (!l.LeasingTaxMode) {
        ui::ShowMessage(kLeasingTaxExplanation);
        l.LeasingTaxMode = true;
    }
    // Hiding the other buttons and the print holder leaves Panel6 as the only way on from here.
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtn4, BitBtnLKVergl, SpeedButtonLeasingGrafik,
                                         SpeedButtonLeasingNeu, PanelLeasingDruck})
        w->hide();
    Panel6->Show();
    EditLKGewinnStSatz->SetFocus();
}

// The rates are checked and written back as the check leaves them, even on error. Tax mode follows
// the rates: g 0 with c 0 turns it off and hides the labels, and any nonzero rate turns it on. The
// final BitBtnLeasingClick runs the whole input check and evaluation again with these rates.
void TFormFinanz::BitBtnKalkClick()
{
    QString g = EditLKGewinnStSatz->Text();
    QString c = EditLKKalkZins->Text();
    const auto error = CheckLeasingTaxRates(g, c);
    EditLKGewinnStSatz->SetText(g);
    EditLKKalkZins->SetText(c);
    if (error) {
        ui::ShowMessage(error->message);
        leasingEdit(error->focus)->SetFocus();
        return;
    }
    double gv = 0, cv = 0;
    rtl::TryStrToFloat(g, gv);
    rtl::TryStrToFloat(c, cv);
    // The trial gets the tax mode the new rates imply before it is stored, so it checks with the
    // same mode the evaluation will then use.
    if (!leasingResultsHeld(cv != 0 || gv != 0, EditLKGewinnStSatz))
        return;
    Panel6->Hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtn4, BitBtnLKVergl, SpeedButtonLeasingGrafik,
                                         SpeedButtonLeasingNeu, PanelLeasingDruck})
        w->show();
    LeasingState& l = Finanz.Leasing;
    l.LeasingTaxMode = cv != 0 || gv != 0;
    for (TLabel* label : {LabelL1, LabelL2, LabelLA1, LabelLA2})
        label->SetVisible(l.LeasingTaxMode);
    BitBtnLeasingClick();
}

// Goes back to the base comparison: both rates and the tax mode are cleared before evaluating
// again.
void TFormFinanz::BitBtnLKVerglClick()
{
    LeasingState& l = Finanz.Leasing;
    l.c = 0;
    l.g = 0;
    l.LeasingTaxMode = false;
    EvaluateLeasingScreen();
}

void TFormFinanz::SpeedButtonLeasingNeuClick()
{
    // Resizes to the input first. BitBtnLKVerglClick leaves the state at the base comparison, so
    // the next evaluation starts without tax mode.
    fitFremdPanel(PanelLK, PanelLKTitel, PanelLeasingEin);
    BitBtnLKVerglClick();
    HideOutputPanels();
    PanelLeasingAus->Hide();
    PanelLeasingEin->Show();
}

void TFormFinanz::SpeedButtonLeasingGrafikClick()
{
    // Without a chart form nothing happens and this form stays shown.
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart(
        {.module = Module::Finanzierung,
         .title = QStringLiteral("Vergleich der Finanzierungsarten  LEASING - KREDIT"),
         .chartNo = 303});
}

void TFormFinanz::SpeedButtonLeasingDruckClick()
{
    // The grid prints at 0.9 of its column widths; the screen keeps its own.
    ForceLandscape = true;
    {
        // The inner block ends narrow before ForceLandscape is reset, so the column widths change
        // only for the duration of the print.
        const PrintColWidths narrow(*StringGrid, 0.9);
        PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
    }
    ForceLandscape = false;
}
