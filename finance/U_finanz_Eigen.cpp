// "Eigenfinanzierung", the capital increase of TFormFinanz: its panel, its
// handlers and the tables on the form's sheet. The frame of the form is in
// U_finanz.cpp, the computation in U_Eigen.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"

#include "finance/U_Druck.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"
#include "ui/FocusGuard.h"

#include <QStyle>

namespace {

// Pads a line of the explanation memo with n leading spaces. The text is read as UTF-8 so the
// umlauts in the German lines come through, and an n of 0 gives the text alone.
QString eigenBlanks(int n, const char* text)
{
    return QString(n, u' ') + QString::fromUtf8(text);
}

// Builds the explanation that showKapAgChoice hands to Memo: a blank line, the title after
// titleIndent spaces, two blank lines, the intro after introIndent spaces, the corporation line
// after corpIndent spaces and the item list after indent spaces. For "gegen Einlagen" the call
// passes 3, 7, 3, 5 and true, so the title line starts with 7 spaces and the list gains the
// rights-trading item. For "aus Gesellschaftsmitteln" it passes 4, 13, 4, 15 and false, which
// leaves that item out.
QStringList eigenMemoLines(int indent, int titleIndent, const char* title, int introIndent,
                           int corpIndent, bool withTrading)
{
    QStringList lines = {QStringLiteral(" "),
                         eigenBlanks(titleIndent, title),
                         QStringLiteral(" "),
                         QStringLiteral(" "),
                         eigenBlanks(introIndent, "Mit diesem Programm können Sie bei einer"),
                         QStringLiteral(" "),
                         eigenBlanks(corpIndent, "KAPITALERHÖHUNG DER AKTIENGESELLSCHAFT"),
                         QStringLiteral(" "),
                         eigenBlanks(indent, "folgende Größen berechnen:"),
                         QStringLiteral(" ")};
    for (const char* item : {"- Bezugsverhältnis,", "- rechnerischer Mittelkurs,",
                             "- rechnerischer Wert des Bezugsrechts,",
                             "- Bilanzkurs vor und nach der Kapitalerhöhung,",
                             "- Veränderung des gezeichneten Kapitals und der Kapitalrücklagen"})
        lines << eigenBlanks(indent, item);
    // Only the increase against contributions gets this line, because only its output offers
    // "Bezugsrechthandel"; showKapAgChoice hides BitBtnEigenA2 in the other case.
    if (withTrading)
        lines << eigenBlanks(indent, "- Abrechnungen im Bezugsrechtshandel.");
    return lines;
}

}  // namespace

// Creates the capital-increase panel with its title, a hidden output part and the entry part, then
// wires the buttons and the Enter order. Inside PanelEigenAus, the hidden sub-panels
// PanelAltAktien and PanelDivi later take turns with the button bar PanelEigenAusButton.
void TFormFinanz::buildEigenPanel()
{
    PanelEigen = ui::NewPanel(this, QStringLiteral("PanelEigen"), alTop, 250);
    PanelEigen->SetHelpContext(310);
    PanelEigen->SetBevelOuter(bvNone);
    PanelEigenTitel = ui::NewPanel(PanelEigen, QStringLiteral("PanelEigenTitel"), alTop, 25);
    PanelEigenTitel->SetCaption(QStringLiteral("Eigenfinanzierung"));

    // Output above the entry: the entry is hidden while the output is shown.
    PanelEigenAus = ui::NewPanel(PanelEigen, QStringLiteral("PanelEigenAus"), alTop, 50);
    PanelEigenAusButton =
        ui::NewPanel(PanelEigenAus, QStringLiteral("PanelEigenAusButton"), alTop, 50);
    // A right-aligned holder keeps "Drucken" at the right edge of the button bar whatever its
    // width. The other buttons sit at fixed offsets 4, 128, 272 and 426 from the left.
    TPanel* druck = ui::NewPanel(PanelEigenAusButton, QStringLiteral("PanelEigenDruck"), alRight);
    druck->SetWidth(120);
    druck->SetBevelOuter(bvNone);
    BitBtnEigenDruck = ui::NewButton<TBitBtn>(druck, QStringLiteral("BitBtnEigenDruck"),
                                              QStringLiteral("Drucken"), 6, 2, 108, 27);
    BitBtnEigenDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtnEigenNeu = ui::NewButton<TBitBtn>(PanelEigenAusButton, QStringLiteral("BitBtnEigenNeu"),
                                            QStringLiteral("Neue Eingabe"), 4, 2, 120, 27);
    BitBtnEigenNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    BitBtnEigenA1 = ui::NewButton<TBitBtn>(PanelEigenAusButton, QStringLiteral("BitBtnEigenA1"),
                                           QStringLiteral("Kapitalerhöhung"), 128, 2, 140, 27);
    BitBtnEigenA1->SetHint(QStringLiteral("Auswertung der Kapitalerhöhung"));
    BitBtnEigenA2 = ui::NewButton<TBitBtn>(PanelEigenAusButton, QStringLiteral("BitBtnEigenA2"),
                                           QStringLiteral("Bezugsrechthandel"), 272, 2, 150, 27);
    BitBtnEigenA2->SetHint(QStringLiteral("Auswertung des Bezugrechtshandels"));
    BitBtnDiviNeu =
        ui::NewButton<TBitBtn>(PanelEigenAusButton, QStringLiteral("BitBtnDiviNeu"),
                               QStringLiteral("Dividendenvorteil ändern"), 426, 2, 190, 27);
    LabelKapAgAus = ui::NewControl<TLabel>(PanelEigenAusButton, QStringLiteral("LabelKapAgAus"));
    LabelKapAgAus->SetBounds(6, 31, 400, 16);

    // Used only for the rights-trading table: BitBtnEigenA2Click shows this panel in place of the
    // button bar, and BitBtnAltAktienClick reads its edit.
    PanelAltAktien = ui::NewPanel(PanelEigenAus, QStringLiteral("PanelAltAktien"), alTop, 40);
    LabelAltAktien = ui::NewControl<TLabel>(PanelAltAktien, QStringLiteral("LabelAltAktien"));
    LabelAltAktien->SetCaption(QStringLiteral("Über wieviele alte Aktien verfügt der Aktionär ?"));
    LabelAltAktien->SetBounds(10, 12, 330, 18);
    EditAltAktien = ui::NewControl<TEdit>(PanelAltAktien, QStringLiteral("EditAltAktien"));
    EditAltAktien->SetBounds(350, 8, 120, 23);
    BitBtnAltAktien = ui::NewButton<TBitBtn>(PanelAltAktien, QStringLiteral("BitBtnAltAktien"),
                                             QStringLiteral("Eingabe beenden"), 490, 6, 140, 27);
    PanelAltAktien->Hide();

    // Opened through "Dividendenvorteil ändern". Its height of 100 is what BitBtnDiviNeuClick adds
    // to both parent panels when it opens. The two label captions are not set here.
    PanelDivi = ui::NewPanel(PanelEigenAus, QStringLiteral("PanelDivi"), alTop, 100);
    LabelDiviVorteil1 = ui::NewControl<TLabel>(PanelDivi, QStringLiteral("LabelDiviVorteil1"));
    LabelDiviVorteil1->SetBounds(10, 12, 400, 18);
    Edit1Divi = ui::NewControl<TEdit>(PanelDivi, QStringLiteral("Edit1Divi"));
    Edit1Divi->SetBounds(420, 8, 120, 23);
    LabelDiviVorteil2 = ui::NewControl<TLabel>(PanelDivi, QStringLiteral("LabelDiviVorteil2"));
    LabelDiviVorteil2->SetBounds(10, 42, 400, 18);
    Edit2Divi = ui::NewControl<TEdit>(PanelDivi, QStringLiteral("Edit2Divi"));
    Edit2Divi->SetBounds(420, 38, 120, 23);
    BitBtnDivi = ui::NewButton<TBitBtn>(PanelDivi, QStringLiteral("BitBtnDivi"),
                                        QStringLiteral("Eingabe beenden"), 560, 66, 140, 27);
    PanelDivi->Hide();
    PanelEigenAus->Hide();

    PanelEigenEin = ui::NewPanel(PanelEigen, QStringLiteral("PanelEigenEin"), alTop, 215);
    PanelEigenEin->SetHint(QStringLiteral("Ausgabe der berechneten Werte"));
    // Pointers to the members let one loop create the six numbered rows and store each control in
    // its member.
    TLabel** labels[] = {&LabelKapAgEin1, &LabelKapAgEin2, &LabelKapAgEin3,
                         &LabelKapAgEin4, &LabelKapAgEin5, &LabelKapAgEin6};
    TEdit** edits[] = {&EditKapAgEin1, &EditKapAgEin2, &EditKapAgEin3,
                       &EditKapAgEin4, &EditKapAgEin5, &EditKapAgEin6};
    for (int i = 0; i < 6; ++i) {
        // The rows are 28 pixels apart: i = 0 gives top 8, i = 3 gives 92 and i = 5 gives 148.
        // Each label sits 3 pixels lower so it lines up with the text of its edit.
        const int top = 8 + 28 * i;
        *labels[i] =
            ui::NewControl<TLabel>(PanelEigenEin, QStringLiteral("LabelKapAgEin%1").arg(i + 1));
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetBounds(10, top + 3, 330, 18);
        *edits[i] =
            ui::NewControl<TEdit>(PanelEigenEin, QStringLiteral("EditKapAgEin%1").arg(i + 1));
        (*edits[i])->SetBounds(345, top, 130, 23);
        // Only the fourth row, the one for the nominal value, gets the extra controls.
        if (i != 3)
            continue;
        // The counts of shares stand in the line of the nominal value, and
        // Tab reaches them there, in the order Enter takes.
        EditKapAgVor = ui::NewControl<TEdit>(PanelEigenEin, QStringLiteral("EditKapAgVor"));
        // Same bounds as EditKapAgEin4. RadioGroup6Click shows one of the two, so the row holds
        // either the nominal value or the count of shares before the increase.
        EditKapAgVor->SetBounds(345, top, 130, 23);
        EditKapAgVor->Hide();
        LabelKapAgNach = ui::NewControl<TLabel>(PanelEigenEin, QStringLiteral("LabelKapAgNach"));
        LabelKapAgNach->SetCaption(QStringLiteral("nach der Erhöhung"));
        LabelKapAgNach->SetBounds(480, top + 3, 120, 18);
        LabelKapAgNach->Hide();
        // Shown only for no-par shares with an increase from company funds, the one case where
        // eigenEntries marks the count after the increase as shown.
        EditKapAgNach = ui::NewControl<TEdit>(PanelEigenEin, QStringLiteral("EditKapAgNach"));
        EditKapAgNach->SetBounds(605, top, 120, 23);
        EditKapAgNach->Hide();
    }
    RadioGroupKapAg = ui::NewRadioGroup(
        PanelEigenEin, QStringLiteral("RadioGroupKapAg"), QStringLiteral("Kapitalerhöhung: "), 1,
        {QStringLiteral("gegen Einlagen"), QStringLiteral("aus Gesellschaftsmitteln")});
    RadioGroupKapAg->SetBounds(490, 6, 240, 60);
    // The start choice is the increase against contributions, and ButtonEigenClick sets it again
    // for a fresh case.
    RadioGroupKapAg->SetItemIndex(0);
    RadioGroup6 = ui::NewRadioGroup(
        PanelEigenEin, QStringLiteral("RadioGroup6"), QStringLiteral("Aktienart: "), 1,
        {QStringLiteral("Nennbetragsaktien"), QStringLiteral("Stückaktien")});
    RadioGroup6->SetBounds(490, 120, 240, 60);
    RadioGroup6->SetItemIndex(0);
    BitBtnEigenAus = ui::NewButton<TBitBtn>(PanelEigenEin, QStringLiteral("BitBtnEigenAus"),
                                            QStringLiteral("Auswertung"), 345, 180, 130, 27);
    BitBtnEigenAus->SetHint(QStringLiteral("Ausgabe der Kapitalerhöhung"));
    BitBtnEigenAus->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    RadioGroupKapAg->OnClick = [this] { RadioGroupKapAgClick(); };
    RadioGroup6->OnClick = [this] { RadioGroup6Click(); };
    BitBtnEigenAus->OnClick = [this] { BitBtnEigenAusClick(); };
    BitBtnDiviNeu->OnClick = [this] { BitBtnDiviNeuClick(); };
    BitBtnDivi->OnClick = [this] { BitBtnDiviClick(); };
    BitBtnEigenNeu->OnClick = [this] { BitBtnEigenNeuClick(); };
    BitBtnEigenA1->OnClick = [this] { BitBtnEigenA1Click(); };
    BitBtnEigenA2->OnClick = [this] { BitBtnEigenA2Click(); };
    BitBtnAltAktien->OnClick = [this] { BitBtnAltAktienClick(); };
    BitBtnEigenDruck->OnClick = [this] { BitBtnEigenDruckClick(); };

    // Each edit gets a key handler that passes the key to ui::FocusOnEnter along with the next
    // control. Because next is a function and not a control, the target is chosen when the key is
    // pressed, so it follows the visibility the alternative controls have at that moment.
    auto enter = [this](TEdit* edit, std::function<QWidget*()> next) {
        edit->OnKeyPress = [this, next](QChar& key) { ui::FocusOnEnter(next(), key); };
    };
    enter(EditKapAgEin1, [this] { return EditKapAgEin2; });
    enter(EditKapAgEin2, [this] { return EditKapAgEin3; });
    // With no-par shares EditKapAgEin4 is hidden and EditKapAgVor stands in its place, so Enter
    // goes there.
    enter(EditKapAgEin3, [this]() -> QWidget* {
        return EditKapAgEin4->Visible() ? static_cast<QWidget*>(EditKapAgEin4) : EditKapAgVor;
    });
    enter(EditKapAgEin4, [this] { return EditKapAgEin5; });
    // EditKapAgNach is visible only for no-par shares from company funds; in every other case
    // Enter skips on to EditKapAgEin5.
    enter(EditKapAgVor, [this]() -> QWidget* {
        return EditKapAgNach->Visible() ? static_cast<QWidget*>(EditKapAgNach) : EditKapAgEin5;
    });
    enter(EditKapAgNach, [this] { return EditKapAgEin5; });
    // EditKapAgEin6 is hidden for an increase from company funds, so in that case Enter goes
    // straight to "Auswertung".
    enter(EditKapAgEin5, [this]() -> QWidget* {
        return EditKapAgEin6->Visible() ? static_cast<QWidget*>(EditKapAgEin6) : BitBtnEigenAus;
    });
    enter(EditKapAgEin6, [this] { return BitBtnEigenAus; });
    enter(Edit1Divi, [this] { return Edit2Divi; });
    enter(Edit2Divi, [this] { return BitBtnDivi; });
    enter(EditAltAktien, [this] { return BitBtnAltAktien; });
}

// Leaves the panel hidden with the entry part ready, so the next time it shows it opens at the
// entry and not at an old output.
void TFormFinanz::resetEigenScreen()
{
    PanelEigen->Hide();
    PanelEigenAus->Hide();
    PanelEigenEin->Show();
}

// Sets the output part's height, then sizes the whole panel to title plus output plus 2, the same
// margin ButtonEigenClick and BitBtnEigenNeuClick add to title plus entry. Example: a 50-pixel
// button bar and a 25-pixel title give 77.
void TFormFinanz::setEigenHeights(int ausHeight)
{
    PanelEigenAus->SetHeight(ausHeight);
    PanelEigen->SetHeight(PanelEigenTitel->Height() + PanelEigenAus->Height() + 2);
}

// Builds the list handed to startOver: every edit of the panel, the hidden ones included, each
// paired with " ".
QList<TFormFinanz::FieldStart> TFormFinanz::eigenFieldStarts() const
{
    QList<FieldStart> starts;
    for (TEdit* e :
         {EditKapAgEin1, EditKapAgEin2, EditKapAgEin3, EditKapAgEin4, EditKapAgEin5, EditKapAgEin6,
          EditKapAgVor, EditKapAgNach, Edit1Divi, Edit2Divi, EditAltAktien})
        starts.append({e, QStringLiteral(" ")});
    return starts;
}

void TFormFinanz::ButtonEigenClick()
{
    enterCase(finanz_case::Eigen);
    // Figures typed here stay unless the user starts over: the way back
    // from another sub-program shows them again.
    const bool fresh = startOver(eigenFieldStarts());
    ResetScreens();
    // The height comes from the entry part because the output part is hidden at this point.
    PanelEigen->SetHeight(PanelEigenTitel->Height() + PanelEigenEin->Height() + 2);
    PanelEigen->Show();
    PanelEigenEin->Show();
    if (fresh) {
        // A new case: the start choices, nothing computed or drawn before.
        Finanz.Eigen = CapitalIncreaseState{};
        setChoiceQuietly(RadioGroupKapAg, 0);
        setChoiceQuietly(RadioGroup6, 0);
    }
    // Called directly so the nominal-value row matches RadioGroup6 even when its choice was kept
    // from before. It also puts the focus on the first edit.
    RadioGroup6Click();
    EditKapAgEin1->SetFocus();
    showKapAgChoice();
    showMemo({QStringLiteral(" "), eigenBlanks(15, "KAPITALERHÖHUNG GEGEN EINLAGEN"),
              QStringLiteral(" "), QStringLiteral(" "),
              eigenBlanks(12, "Mit diesem Programm können Sie bei einer"), QStringLiteral(" "),
              eigenBlanks(13, "KAPITALERHÖHUNG DER AKTIENGESELLSCHAFT"), QStringLiteral(" "),
              eigenBlanks(4, "folgende Größen berechnen:"), QStringLiteral(" "),
              eigenBlanks(4, "- Bezugsverhältnis,"), eigenBlanks(4, "- rechnerischer Mittelkurs,"),
              eigenBlanks(4, "- rechnerischer Wert des Bezugsrechts,"),
              eigenBlanks(4, "- Bilanzkurs vor und nach der Kapitalerhöhung,"),
              eigenBlanks(4, "- Veränderung des gezeichneten Kapitals und der Kapitalrücklagen")});
}

void TFormFinanz::RadioGroupKapAgClick()
{
    // From company funds no new shares are sold: a typed issue price goes
    // only when the user says so.
    if (RadioGroupKapAg->ItemIndex() == 1 && !startOver({{EditKapAgEin6, QStringLiteral("0")}})) {
        setChoiceQuietly(RadioGroupKapAg, 0);
        return;
    }
    showKapAgChoice();
}

// Makes the state, the output caption, the rows and the memo follow RadioGroupKapAg. The two flags
// in the state are always set to opposite values, and evaluateCapitalIncrease later copies the
// caption set here into the state.
void TFormFinanz::showKapAgChoice()
{
    CapitalIncreaseState& s = Finanz.Eigen;
    const bool fromFunds = RadioGroupKapAg->ItemIndex() == 1;
    s.AgainstContributions = !fromFunds;
    s.FromCompanyFunds = fromFunds;
    if (!fromFunds) {
        LabelKapAgAus->SetCaption(QStringLiteral("Kapitalerhöhung gegen Einlagen"));
        LabelKapAgEin6->Show();
        EditKapAgEin6->Show();
        BitBtnEigenA2->Show();
        EditKapAgNach->Hide();
        LabelKapAgNach->Hide();
        Memo->SetLines(eigenMemoLines(3, 7, "KAPITALERHÖHUNG GEGEN EINLAGEN", 3, 5, true));
    } else {
        LabelKapAgAus->SetCaption(QStringLiteral("Kapitalerhöhung aus Gesellschaftsmitteln"));
        LabelKapAgEin6->Hide();
        EditKapAgEin6->Hide();
        // The edit is hidden but set to "0", so eigenEntries still reads a number for kn when the
        // increase comes from company funds.
        EditKapAgEin6->SetText(QStringLiteral("0"));
        BitBtnEigenA2->Hide();
        // Under company funds the count after the increase is asked only for no-par shares. For
        // par-value shares the fourth row keeps the nominal value.
        const bool noPar = RadioGroup6->ItemIndex() == 1;
        LabelKapAgNach->SetVisible(noPar);
        EditKapAgNach->SetVisible(noPar);
        Memo->SetLines(
            eigenMemoLines(4, 13, "KAPITALERHÖHUNG AUS GESELLSCHAFTSMITTELN", 4, 15, false));
    }
}

// Switches the fourth row between the nominal value (item 0) and the counts of shares (item 1).
// The caption carries the currency suffix from Finanz, so it is rebuilt on each call. Whether
// EditKapAgNach shows depends on both groups, which is why both this handler and showKapAgChoice
// set it.
void TFormFinanz::RadioGroup6Click()
{
    if (RadioGroup6->ItemIndex() == 0) {
        LabelKapAgEin4->SetCaption(QStringLiteral("Nennwert der Aktien in ") +
                                   Finanz.FinanzCurrencySuffix);
        EditKapAgEin4->Show();
        EditKapAgVor->Hide();
        EditKapAgNach->Hide();
        LabelKapAgNach->Hide();
    } else {
        LabelKapAgEin4->SetCaption(QStringLiteral("Zahl der Aktien vor der Erhöhung"));
        EditKapAgEin4->Hide();
        EditKapAgVor->Show();
        const bool fromFunds = RadioGroupKapAg->ItemIndex() == 1;
        EditKapAgNach->SetVisible(fromFunds);
        LabelKapAgNach->SetVisible(fromFunds);
    }
    EditKapAgEin1->SetFocus();
}

// Reads all eight edits as typed text, hidden ones included. Which of them count is left to the
// check, through parValue, againstContributions and sharesAfterShown. Example: no-par shares
// ("Stückaktien") from company funds give parValue false, againstContributions false and
// sharesAfterShown true.
CapitalIncreaseEntries TFormFinanz::eigenEntries() const
{
    CapitalIncreaseEntries e;
    e.k0 = EditKapAgEin1->Text();
    e.k1 = EditKapAgEin2->Text();
    e.ek = EditKapAgEin3->Text();
    e.n = EditKapAgEin4->Text();
    e.ka = EditKapAgEin5->Text();
    e.kn = EditKapAgEin6->Text();
    e.sharesBefore = EditKapAgVor->Text();
    e.sharesAfter = EditKapAgNach->Text();
    e.parValue = RadioGroup6->ItemIndex() == 0;
    e.againstContributions = RadioGroupKapAg->ItemIndex() == 0;
    e.sharesAfterShown = !e.parValue && !e.againstContributions;
    return e;
}

// Turns the field named in a check error into its edit so the caller can put the focus there.
TEdit* TFormFinanz::eigenEdit(EigenField field) const
{
    switch (field) {
    case EigenField::K0:
        return EditKapAgEin1;
    case EigenField::K1:
        return EditKapAgEin2;
    case EigenField::EK:
        return EditKapAgEin3;
    case EigenField::N:
        return EditKapAgEin4;
    case EigenField::Ka:
        return EditKapAgEin5;
    case EigenField::Kn:
        return EditKapAgEin6;
    case EigenField::SharesBefore:
        return EditKapAgVor;
    case EigenField::SharesAfter:
        return EditKapAgNach;
    }
    return nullptr;
}

// Runs the checks on copies and only then commits them. CheckCapitalIncreaseEntries may rewrite
// e.ek, and that text is written back even when an error follows, so the field shows it as the
// check left it. capitalIncreaseHeld then builds the table without any dividend effect. Only when
// both steps pass does Finanz.Eigen take the checked state.
void TFormFinanz::BitBtnEigenAusClick()
{
    if (RefuseBeyondPrecision({PanelEigenEin}))
        return;
    CapitalIncreaseEntries e = eigenEntries();
    CapitalIncreaseState checked = Finanz.Eigen;
    const auto error = CheckCapitalIncreaseEntries(e, checked);
    EditKapAgEin3->SetText(e.ek);
    if (error) {
        ui::ShowMessage(error->message);
        eigenEdit(error->focus)->SetFocus();
        return;
    }
    if (!capitalIncreaseHeld(checked, 0, 0, PanelEigenEin))
        return;
    Finanz.Eigen = checked;
    Memo->Hide();
    PanelEigenEin->Hide();
    setEigenHeights(PanelEigenAusButton->Height());
    PanelEigenAus->Show();
    // A new evaluation starts without a dividend effect. The zeros go into the edits as well,
    // because BitBtnDiviClick reads its figures from there and is the step that performs the
    // computation.
    CapitalIncreaseState& s = Finanz.Eigen;
    s.HasDividendEffect = false;
    s.VT = s.NT = 0;
    Edit1Divi->SetText(QStringLiteral("0"));
    Edit2Divi->SetText(QStringLiteral("0"));
    BitBtnDiviClick();
    showKapAgChoice();
    // BitBtnDiviClick has already computed the state by this point, so the B tested here comes
    // from that evaluation.
    BitBtnDiviNeu->SetVisible(s.B != 0);
}

// Loads the current entries into the live state and computes it in place. The method does not set
// VT or NT itself; its callers set them before calling it.
void TFormFinanz::evaluateCapitalIncrease()
{
    CapitalIncreaseState& s = Finanz.Eigen;
    LoadCapitalIncreaseInputs(eigenEntries(), s);
    // The kind of increase follows the radio group (the book-value rate
    // after the increase depends on it).
    s.AgainstContributions = RadioGroupKapAg->ItemIndex() == 0;
    s.FromCompanyFunds = !s.AgainstContributions;
    s.Caption = LabelKapAgAus->Caption();
    ComputeCapitalIncrease(s);
}

// Trial run of the computation with the given dividend figures on a copy of checked, so
// Finanz.Eigen stays untouched. It picks the table by the same test BitBtnEigenA1Click uses. It
// returns false when ui::RefuseDigitsNotHeld refuses the shown texts of that table, and focus is
// passed along for that call.
bool TFormFinanz::capitalIncreaseHeld(const CapitalIncreaseState& checked, double VT, double NT,
                                      QWidget* focus) const
{
    CapitalIncreaseState s = checked;
    ClearCapitalIncreaseState(s);
    s.VT = VT;
    s.NT = NT;
    s.HasDividendEffect = VT != 0 || NT != 0;
    LoadCapitalIncreaseInputs(eigenEntries(), s);
    s.AgainstContributions = RadioGroupKapAg->ItemIndex() == 0;
    s.FromCompanyFunds = !s.AgainstContributions;
    ComputeCapitalIncrease(s);
    const SheetLayout table =
        UsesNoNewSharesTable(s) ? CapitalIncreaseNoNewSharesTable(s) : CapitalIncreaseTable(s);
    return !ui::RefuseDigitsNotHeld(shownTexts(table), focus);
}

// Opens the dividend entry in place of the button bar; 100 is the height PanelDivi was built with.
// BitBtnDiviClick undoes the growth by setting the heights from the button bar again.
void TFormFinanz::BitBtnDiviNeuClick()
{
    HideOutputPanels();
    PanelEigen->SetHeight(PanelEigen->Height() + 100);
    PanelEigenAus->SetHeight(PanelEigenAus->Height() + 100);
    PanelDivi->Show();
    PanelEigenAusButton->Hide();
    ui::PlaceFocus(Edit1Divi);
}

// Validates both dividend figures and then computes with them. A blank or single-space field
// counts as 0, and an unparsable or negative value stops at that field. Example: Edit1Divi "" and
// Edit2Divi "-1" give Edit1Divi "0", then the message with the focus on Edit2Divi.
// BitBtnEigenAusClick also reaches this method with both fields set to "0".
void TFormFinanz::BitBtnDiviClick()
{
    double values[2] = {0, 0};
    TEdit* edits[] = {Edit1Divi, Edit2Divi};
    for (int k = 0; k < 2; ++k) {
        if (edits[k]->Text().isEmpty() || edits[k]->Text() == QStringLiteral(" "))
            edits[k]->SetText(QStringLiteral("0"));
        if (!rtl::TryStrToFloat(edits[k]->Text(), values[k]) || values[k] < 0) {
            ui::ShowMessage(EigenDividendMessage());
            edits[k]->SetFocus();
            return;
        }
    }
    // The trial uses the state as committed. If it refuses, the dividend panel stays open and
    // nothing changes.
    if (!capitalIncreaseHeld(Finanz.Eigen, values[0], values[1], Edit1Divi))
        return;
    CapitalIncreaseState& s = Finanz.Eigen;
    PanelDivi->Hide();
    // The state is cleared before VT and NT are set, so nothing from the earlier evaluation is
    // mixed in; evaluateCapitalIncrease then recomputes from the edits.
    ClearCapitalIncreaseState(s);
    PanelEigenAusButton->Show();
    s.VT = values[0];
    s.NT = values[1];
    s.HasDividendEffect = s.VT != 0 || s.NT != 0;
    PanelEigenEin->Hide();
    setEigenHeights(PanelEigenAusButton->Height());
    PanelEigenAus->Show();
    BitBtnEigenA1->SetFocus();
    evaluateCapitalIncrease();
}

// Goes back to the entry part. The typed figures and both radio choices stay as they were.
void TFormFinanz::BitBtnEigenNeuClick()
{
    HideOutputPanels();
    PanelEigen->SetHeight(PanelEigenTitel->Height() + PanelEigenEin->Height() + 2);
    PanelEigenAus->Hide();
    PanelEigenEin->Show();
    EditKapAgEin1->SetFocus();
}

void TFormFinanz::showSheetLayout(const SheetLayout& layout)
{
    // Besides being drawn on Blatt, the layout is kept in sheetLayout_.
    sheetLayout_ = layout;
    PanelBlatt->Show();
    DrawSheetLayout(*Blatt, layout);
}

// The print code chosen here tells BitBtnEigenDruckClick which table to print. The table is picked
// by the same UsesNoNewSharesTable test capitalIncreaseHeld applies.
void TFormFinanz::BitBtnEigenA1Click()
{
    CapitalIncreaseState& s = Finanz.Eigen;
    if (UsesNoNewSharesTable(s)) {
        s.EigenPrintCode = 103;
        showSheetLayout(CapitalIncreaseNoNewSharesTable(s));
    } else {
        s.EigenPrintCode = 100;
        showSheetLayout(CapitalIncreaseTable(s));
    }
}

void TFormFinanz::BitBtnEigenA2Click()
{
    // When a is 0, only the message shows and the output stays as it is.
    if (Finanz.Eigen.a == 0) {
        ui::ShowMessage(EigenNoNewSharesMessage());
        return;
    }
    // Ask for the shares held in place of the button bar.
    PanelBlatt->Hide();
    // Grows the output part by the height of PanelAltAktien before the swap, so the panel has room
    // for the question.
    setEigenHeights(PanelEigenAusButton->Height() + PanelAltAktien->Height());
    PanelEigenAusButton->Hide();
    PanelAltAktien->Show();
    // A new step: the count held before is offered selected, typing replaces it.
    ui::PlaceFocus(EditAltAktien);
}

// A text that is not an integer becomes -1 and so gets the same message as a negative count, while
// 0 is accepted. The table is computed on a copy with S set to the count. Only when the table's
// figures are held does the copy become Finanz.Eigen, with print code 101.
void TFormFinanz::BitBtnAltAktienClick()
{
    int held = -1;
    if (!rtl::TryStrToInt(EditAltAktien->Text(), held))
        held = -1;
    if (held < 0) {
        ui::ShowMessage(EigenSharesHeldMessage());
        EditAltAktien->SetFocus();
        return;
    }
    CapitalIncreaseState trading = Finanz.Eigen;
    trading.S = held;
    ComputeCapitalIncrease(trading);
    const SheetLayout table = RightsTradingTable(trading);
    if (ui::RefuseDigitsNotHeld(shownTexts(table), EditAltAktien))
        return;
    PanelAltAktien->Hide();
    PanelEigenAusButton->Show();
    setEigenHeights(PanelEigenAusButton->Height());
    CapitalIncreaseState& s = Finanz.Eigen;
    s = trading;
    s.EigenPrintCode = 101;
    showSheetLayout(table);
    // "Eingabe beenden" went with its panel; the focus goes back to the
    // button of this output, not to "Drucken", which one key would press.
    BitBtnEigenA2->SetFocus();
}

// The code is 100, 101 or 103, whichever was set by the table shown last. ForceLandscape is on
// only for the duration of the print.
void TFormFinanz::BitBtnEigenDruckClick()
{
    // Before any table there is nothing to print.
    if (Finanz.Eigen.EigenPrintCode == 0) {
        ui::ShowMessage(EigenPrintFirstMessage());
        return;
    }
    ForceLandscape = true;
    PrintTableByCode(Finanz.Eigen.EigenPrintCode, Finanz.Eigen);
    ForceLandscape = false;
}
