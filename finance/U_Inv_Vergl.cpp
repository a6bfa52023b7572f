// VERGLEICH on TFormInv: static figures evaluated by the static methods and,
// through the surpluses derived from them, by the dynamic ones.
#include "finance/FigurePrecision.h"
#include "finance/U_Inv.h"

#include "finance/InvControls.h"
#include "finance/U_InvDyn.h"
#include "finance/U_InvStat.h"
#include "rtl/Format.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/FocusGuard.h"

#include <QApplication>
#include <QPushButton>

namespace {

// Title put on the grid after every static table; printing takes it from that caption.
const QString kVerglTitle = QStringLiteral("VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG");

// Every button in a row sits at top 4 with height 27. The callers space them 104 apart, 100 wide
// with a 4-pixel gap, as at 118, 222 and 326.
TBitBtn* invVerglButton(TPanel* parent, const char* name, const char* caption, int left,
                        int width = 100)
{
    return ui::NewButton<TBitBtn>(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                                  left, 4, width, 27);
}

}  // namespace

// Creates the comparison screen with a title, an output panel hidden at first and an entry panel,
// then wires the handlers. ButtonVerglClick and the other handlers use the controls created here.
void TFormInv::buildVerglPanel()
{
    PanelVergl = ui::NewPanel(this, QStringLiteral("PanelVergl"), alTop, 150);
    PanelVergl->SetHelpContext(400);
    PanelVergl->SetBevelOuter(bvNone);
    PanelVerglTitel = ui::NewPanel(PanelVergl, QStringLiteral("PanelVerglTitel"), alTop, 25);
    PanelVerglTitel->SetCaption(QStringLiteral("VERGLEICH STATISCHE / DYNAMISCHE VERFAHREN"));

    PanelVerglAus = ui::NewPanel(PanelVergl, QStringLiteral("PanelVerglAus"), alTop, 80);
    BitBtnVerglNeu = invVerglButton(PanelVerglAus, "BitBtnVerglNeu", "Neue Eingabe", 4, 110);
    BitBtn1 = invVerglButton(PanelVerglAus, "BitBtn1", "Statisch", 118);
    BitBtnverglAus1 = invVerglButton(PanelVerglAus, "BitBtnverglAus1", "Dynamisch", 222);
    BitBtnVergl2 = invVerglButton(PanelVerglAus, "BitBtnVergl2", "Amortisation", 326);
    BitBtnVerglExkurs = invVerglButton(PanelVerglAus, "BitBtnVerglExkurs", "Detail", 430, 80);
    BitBtnVerglGraf = invVerglButton(PanelVerglAus, "BitBtnVerglGraf", "Grafik", 514, 80);
    BitBtnVerglDruck = invVerglButton(PanelVerglAus, "BitBtnVerglDruck", "Drucken", 684, 90);
    // The method group is hidden at the start and again by hideComparisonDetail; printing passes
    // it to addMethodPrintLines.
    RadioGroupVerglExkurs = ui::NewRadioGroup(
        PanelVerglAus, QStringLiteral("RadioGroupVerglExkurs"),
        QStringLiteral("Berechnungsmethode"), 2,
        {QStringLiteral("KAPITALWERTMETHODE"), QStringLiteral("ENDWERTBERECHNUNG "),
         QStringLiteral("ANNUITÄTENMETHODE"),
         QStringLiteral("AMORTISATIONSRECHNUNG (PAY-OFF-METHODE) "),
         QStringLiteral("INTERNE ZINFUSSMETHODE")});
    RadioGroupVerglExkurs->Hide();
    // The print routine adds an alternative heading only while this label is visible.
    LabelVerglNr = InvNewLabel(PanelVerglAus, QStringLiteral("LabelVerglNr"), QString(), 4, 38, 30);
    LabelVerglAlt = InvNewLabel(PanelVerglAus, QStringLiteral("LabelVerglAlt"),
                                QStringLiteral("Investitionsalternative"), 36, 38, 160);
    LabelVerglSumme = InvNewLabel(PanelVerglAus, QStringLiteral("LabelVerglSumme"),
                                  QStringLiteral("Investitionssumme: "), 200, 38, 130);
    LabelVerglSummeWert =
        InvNewLabel(PanelVerglAus, QStringLiteral("LabelVerglSummeWert"), QString(), 332, 38, 120);
    LabelVerglKapital = InvNewLabel(PanelVerglAus, QStringLiteral("LabelVerglKapital"),
                                    QStringLiteral("Kapitalwert: "), 200, 58, 130);
    LabelVerglKapitalWert = InvNewLabel(PanelVerglAus, QStringLiteral("LabelVerglKapitalWert"),
                                        QString(), 332, 58, 120);
    PanelVerglAus->Hide();

    PanelVerglEin = ui::NewPanel(PanelVergl, QStringLiteral("PanelVerglEin"), alTop, 120);
    BitBtnVerglEin = invVerglButton(PanelVerglEin, "BitBtnVerglEin", "Eingabe", 4, 110);
    BitBtnVerglLaden = invVerglButton(PanelVerglEin, "BitBtnVerglLaden", "Öffnen", 118, 110);
    BitBtnVerglSpeichern =
        invVerglButton(PanelVerglEin, "BitBtnVerglSpeichern", "Speichern", 232, 110);
    BitBtnVerglAus = invVerglButton(PanelVerglEin, "BitBtnVerglAus", "Auswertung", 346, 110);
    SpinEditVerglZahl = InvNewCountSpin(PanelVerglEin, QStringLiteral("SpinEditVerglZahl"),
                                        "Anzahl der Investitionsalternativen:", 3, 40);
    SpinEditVerglZeit = InvNewCountSpin(PanelVerglEin, QStringLiteral("SpinEditVerglZeit"),
                                        "Laufzeit der Investitionen in Jahren: ", 10, 66);
    ownCounts(SpinEditVerglZahl, SpinEditVerglZeit);
    InvNewLabel(PanelVerglEin, QStringLiteral("LabelVerglZins"),
                QStringLiteral("Kalkulationszinsfuß in % :"), 4, 94, 250);
    Edit2Vergl = ui::NewControl<TEdit>(PanelVerglEin, QStringLiteral("Edit2Vergl"));
    Edit2Vergl->SetBounds(256, 92, 70, 22);
    // The hidden field holds the tax rate: a loaded file fills it and saving reads it back.
    Edit1Vergl = ui::NewControl<TEdit>(PanelVerglEin, QStringLiteral("Edit1Vergl"));
    Edit1Vergl->SetBounds(340, 92, 70, 22);
    Edit1Vergl->Hide();
    RadioGroupVerglEinAus =
        ui::NewRadioGroup(PanelVerglEin, QStringLiteral("RadioGroupVerglEinAus"),
                          QStringLiteral("Ein-/Auszahlungen während der Laufzeit "), 2,
                          {QStringLiteral("Konstant"), QStringLiteral("Nicht konstant")});
    RadioGroupVerglEinAus->SetBounds(340, 38, 250, 50);
    // Payments start as constant, which means one entry row.
    RadioGroupVerglEinAus->SetItemIndex(0);

    BitBtnVerglEin->OnClick = [this] { BitBtnVerglEinClick(); };
    BitBtnVerglLaden->OnClick = [this] { BitBtnVerglLadenClick(); };
    BitBtnVerglSpeichern->OnClick = [this] { BitBtnVerglSpeichernClick(); };
    BitBtnVerglAus->OnClick = [this] { BitBtnVerglAusClick(); };
    BitBtnVerglNeu->OnClick = [this] { BitBtnVerglNeuClick(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtnverglAus1->OnClick = [this] { BitBtnverglAus1Click(); };
    BitBtnVergl2->OnClick = [this] { BitBtnVergl2Click(); };
    BitBtnVerglDruck->OnClick = [this] { BitBtnVerglDruckClick(); };
    RadioGroupVerglEinAus->OnExit = [this] { RadioGroupVerglEinAusExit(); };
    // Enter moves through count, years and rate to the Eingabe button.
    SpinEditVerglZahl->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(SpinEditVerglZeit, key);
    };
    SpinEditVerglZeit->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit2Vergl, key); };
    Edit2Vergl->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnVerglEin, key); };
}

void TFormInv::ButtonVerglClick()
{
    // A refused new case leaves the current screen as it is.
    if (!startNewCase())
        return;
    HideScreens();
    HideOutputs();
    showMemo({" ", "VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG", " ",
              "Mit diesem Programm können Sie ", " ",
              "verschiedene Investitionsalternativen anhand folgender",
              "Beurteilungsverfahren miteinander vergleichen:", " ",
              "STATISCHE VERFAHREN                         DYNAMISCHE VERFAHREN", " ",
              "KOSTENVERGLEICH                                       KAPITALWERTMEHTODE ",
              "GEWINNVERGLEICH                                       INTERNE ZINSFUSSMETHODE,",
              "RENTABILITÄTSVERGLEICH                  ANNUITÄTENMETHODE,",
              "AMORTISATIONSRECHNUNG                     AMORTISATIONSRECHNUNG"});
    LabelVerglKapital->SetCaption(QStringLiteral("Kapitalwert: "));
    RadioGroupVerglExkurs->Hide();
    BitBtnVerglGraf->Hide();
    // Counts go back to 1 and the rates to empty. Speichern and Auswertung stay hidden until an
    // entry or a loaded file offers them again.
    SpinEditVerglZahl->SetValue(1);
    SpinEditVerglZeit->SetValue(1);
    Edit2Vergl->SetText(QString());
    Edit1Vergl->SetText(QString());
    EditVerglSumme->SetText(QStringLiteral(" "));
    EditVerglRestwert->SetText(QStringLiteral(" "));
    LabelVerglNr->Hide();
    BitBtnVerglSpeichern->Hide();
    BitBtnVerglAus->Hide();
    BitBtnVerglEin->Show();
    BitBtnVerglLaden->Show();
    fitScreenPanel(PanelVergl, PanelVerglTitel, PanelVerglEin);
    PanelVergl->Show();
    Edit2Vergl->SetFocus();
}

// --- entry ----------------------------------------------------------------------------

// The rate field stays open beside the entry: a rate typed wrong is
// refused when the entry starts and ends, not first at "Auswertung".
void TFormInv::BitBtnVerglEinClick()
{
    // The rate is checked first; because of the short-circuit, counts are not checked while the
    // rate is wrong.
    if (!calcRateTypedWrong(Edit2Vergl) &&
        !lowerCountsRefused(SpinEditVerglZahl, SpinEditVerglZeit, RadioGroupVerglEinAus))
        startStaticEntry(true);
}

// Leaving the "Ein-/Auszahlungen" group starts the entry. An open entry is
// started again only when the group asks for other rows: a restart drops
// what was typed since the last store. A press on a button is that
// button's click: it takes the choice by its own checks and goes on.
void TFormInv::RadioGroupVerglEinAusExit()
{
    // Exits of the group from a screen that is not shown do nothing.
    if (!PanelVergl->Visible() || !PanelVerglEin->Visible())
        return;
    const QWidget* now = QApplication::focusWidget();
    // Focus moved by keyboard onto a button still starts the entry here; only a mouse press on a
    // button is left to that button.
    if (ui::LastFocusReason() == Qt::MouseFocusReason && qobject_cast<const QPushButton*>(now))
        return;
    // Varying payments need one row per year, constant ones a single row. For example, 10 years
    // with "Nicht konstant" need a grid of 12 rows, and a grid of that size is already the one
    // wanted.
    const int rows = RadioGroupVerglEinAus->ItemIndex() == 1 ? SpinEditVerglZeit->Value() : 1;
    if (PanelStringGrid->Visible() && PanelInvVerglEin->Visible() &&
        StringGrid->RowCount() == rows + 2)
        return;
    if (PanelStringGrid->Visible() && PanelInvVerglEin->Visible() &&
        entryRestartRefused(RadioGroupVerglEinAus))
        return;
    BitBtnVerglEinClick();
}

void TFormInv::RadioGroup1Click()
{
    convertStaticKind(RadioGroup1);
}

void TFormInv::BitBtn2Click()
{
    // Steps the static entry by +1; BitBtn3Click steps it by −1.
    stepStaticEntry(true, 1);
}

void TFormInv::BitBtn3Click()
{
    stepStaticEntry(true, -1);
}

void TFormInv::Button1Click()
{
    if (!calcRateTypedWrong(Edit2Vergl))
        finishStaticEntry(true);
}

// --- evaluation and outputs -----------------------------------------------------------

void TFormInv::BitBtnVerglAusClick()
{
    // A rate of 100 % or more, or below 0, is no calculation rate.
    double rate = 0;
    // The rate is filled only when it is taken; a refusal ends the evaluation here.
    if (!takeCalcRate(Edit2Vergl, rate))
        return;
    if (countsDifferFromCase(SpinEditVerglZahl, SpinEditVerglZeit, RadioGroupVerglEinAus))
        return;
    // The rate goes into InvData before the precision check and the computation, both of which
    // read it from there.
    InvData.CalcRate = rate;
    if (StaticFiguresBeyondPrecision(InvData)) {
        ui::ShowMessage(FiguresTooLargeMessage());
        return;
    }
    // Alternative 0 is the overall view. Its label caption "0." stays hidden after
    // hideComparisonDetail, so printing adds no alternative line.
    InvData.CurrentAlternative = 0;
    ComputeStaticResults(InvData);
    const InvGridTable table = StaticTable(InvData, InvForm.InvCurrency);
    // The results are checked before any panel is switched, so a refusal leaves the entry panel in
    // view.
    if (RefuseResultsBeyondPrecision(QList<InvGridTable>{table}, {}, PanelVerglEin))
        return;
    HideOutputs();
    PanelVerglEin->Hide();
    PanelVerglAus->Show();
    hideComparisonDetail();
    LabelVerglNr->SetCaption(QStringLiteral("0."));
    showTable(table);
    PanelStringGridTitel->SetCaption(kVerglTitle);
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelVerglAus);
}

// Rebuilds the static table from the results stored at Auswertung without computing again;
// comparisonSurpluses falls back to it as well.
void TFormInv::BitBtn1Click()
{
    HideOutputs();
    hideComparisonDetail();
    showTable(StaticTable(InvData, InvForm.InvCurrency));
    PanelStringGridTitel->SetCaption(kVerglTitle);
}

void TFormInv::hideComparisonDetail()
{
    // The Kapitalwert caption is reset because other views may relabel it, and fitVerglOutput then
    // re-lays the output.
    for (QWidget* w : std::initializer_list<QWidget*>{
             RadioGroupVerglExkurs, BitBtnVerglGraf, LabelVerglNr, LabelVerglAlt, BitBtnAzurueck,
             BitBtnAVor, LabelVerglSumme, LabelVerglSummeWert, LabelVerglKapital,
             LabelVerglKapitalWert})
        w->hide();
    LabelVerglKapital->SetCaption(QStringLiteral("Kapitalwert: "));
    fitVerglOutput();
}

// Returns false after a message and a fall-back to the static table; returns true once the dynamic
// results are computed.
bool TFormInv::comparisonSurpluses()
{
    // Costs that hold no cash part give no surplus: the dynamic view says
    // so and shows no result; the static table stays in view.
    if (const auto covered = FirstCostsCovered(InvData)) {
        ui::ShowMessage(CostsCoveredMessage(*covered));
        BitBtn1Click();
        return false;
    }
    // Fresh surpluses each time: the residual value goes in once.
    if (!SurplusFromStaticData(InvData)) {
        // No dynamic results of wrapped-around figures: the static table,
        // which holds them whole, stays in view.
        ui::ShowMessage(QStringLiteral("Eingabe bitte überprüfen!"));
        BitBtn1Click();
        return false;
    }
    ComputeDynamicResults(InvData);
    return true;
}

bool TFormInv::prepareComparisonDynamics()
{
    // Detail is hidden first, so a refusal also leaves the static table without detail.
    hideComparisonDetail();
    return comparisonSurpluses();
}

void TFormInv::BitBtnverglAus1Click()
{
    if (prepareComparisonDynamics())
        focusTableAfterBox(showDynamicTable());
}

void TFormInv::BitBtnVergl2Click()
{
    if (prepareComparisonDynamics())
        showPayoffTable();
}

// Back to entry with the typed counts and rates kept, unlike ButtonVerglClick, which resets them.
void TFormInv::BitBtnVerglNeuClick()
{
    LabelVerglNr->Hide();
    LabelVerglAlt->Hide();
    RadioGroupVerglExkurs->Hide();
    BitBtnVerglGraf->Hide();
    LabelVerglKapital->SetCaption(QStringLiteral("Kapitalwert: "));
    HideOutputs();
    PanelVerglAus->Hide();
    PanelVerglEin->Show();
    fitScreenPanel(PanelVergl, PanelVerglTitel, PanelVerglEin);
}

void TFormInv::BitBtnVerglDruckClick()
{
    // The lines are gathered fresh from what is visible: alternative heading, caption/value pairs
    // and method lines. If nothing is gathered, the grid is printed with its title alone.
    InvPrintLines.clear();
    if (LabelVerglNr->Visible())
        InvPrintLines << rtl::Format(QStringLiteral("%2d"), {InvData.CurrentAlternative}) +
                             QStringLiteral(". Investitionsalternative")
                      << QString();
    for (const auto& [caption, value] : {std::pair{LabelVerglSumme, LabelVerglSummeWert},
                                         std::pair{LabelVerglKapital, LabelVerglKapitalWert}})
        if (caption->Visible())
            InvPrintLines << caption->Caption() << value->Caption();
    addMethodPrintLines(RadioGroupVerglExkurs);
    ForceLandscape = true;
    if (InvPrintLines.isEmpty())
        PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
    else
        PrintPairsAndGrid(10, PanelStringGridTitel->Caption(), InvPrintLines, *StringGrid);
}

// --- files ------------------------------------------------------------------------------

void TFormInv::BitBtnVerglLadenClick()
{
    // A failed open changes no control.
    if (!openInvestFile(QStringLiteral("Vergleich"), QStringLiteral("vgl"), InvFigureKind::Static))
        return;
    RadioGroupVerglEinAus->SetItemIndex(InvData.PaymentsVary ? 1 : 0);
    SpinEditVerglZahl->SetValue(InvData.AlternativeCount);
    SpinEditVerglZeit->SetValue(InvData.InvYears);
    Edit2Vergl->SetText(InvRateText(InvData.CalcRate));
    Edit1Vergl->SetText(InvRateText(InvData.TaxRate));
    // Runs after the years are set, because it receives the years control.
    applyPaymentsGroup(RadioGroupVerglEinAus, SpinEditVerglZeit);
    BitBtnVerglAus->Show();
    BitBtnVerglSpeichern->Show();
    BitBtnVerglEin->Show();
    // The working surplus starts from the stored gross surplus.
    InvData.InvSurplus = InvData.GrossSurplus;
}

void TFormInv::BitBtnVerglSpeichernClick()
{
    // Saving is refused when the counts differ from the case or the rate cannot be saved.
    if (countsDifferFromCase(SpinEditVerglZahl, SpinEditVerglZeit, RadioGroupVerglEinAus) ||
        !rateSavable(Edit2Vergl, InvCalcRateRefusal()))
        return;
    saveInvestFile(QStringLiteral("Vergleich"), QStringLiteral("vgl"), InvFigureKind::Static,
                   [this] {
                       InvData.AlternativeCount = SpinEditVerglZahl->Value();
                       InvData.InvYears = SpinEditVerglZeit->Value();
                       applyPaymentsGroup(RadioGroupVerglEinAus, SpinEditVerglZeit);
                       for (auto [edit, rate] : {std::pair{Edit2Vergl, &InvData.CalcRate},
                                                 std::pair{Edit1Vergl, &InvData.TaxRate}}) {
                           double v = 0;
                           *rate = readRate(edit, v) ? v : 0;
                       }
                   });
}
