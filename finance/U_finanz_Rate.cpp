// "Normierter Ratenkredit" in TFormFinanz: its input and result panels,
// the sheet and its print. The computation is in U_darl.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"

#include "finance/FinanzControls.h"
#include "finance/U_Druck.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"
#include "ui/FocusGuard.h"

void TFormFinanz::buildRatePanel()
{
    // The rate panel holds three stacked parts: the title, the input panel PanelRateEin and the
    // output panel PanelRateAus. BitBtnRatenClick swaps input for output, and
    // SpeedButtonKreditNeuClick swaps them back.
    PanelRate = ui::NewPanel(PanelFremd, QStringLiteral("PanelRate"), alTop, 200);
    PanelRate->SetHelpContext(343);
    PanelRate->SetBevelOuter(bvNone);
    PanelRateTitel = ui::NewPanel(PanelRate, QStringLiteral("PanelRateTitel"), alTop, 25);
    PanelRateTitel->SetCaption(QStringLiteral("Normierter Ratenkredit"));

    PanelRateEin = ui::NewPanel(PanelRate, QStringLiteral("PanelRateEin"), alTop, 140);
    EditKredSumme =
        finanz::LabelledEdit(PanelRateEin, QStringLiteral("EditKredSumme"),
                             QStringLiteral("Kreditsumme in"), 10, 10, 200, 120, &Label14);
    Label14->SetName(QStringLiteral("Label14"));
    EditRatenZeit = finanz::LabelledEdit(PanelRateEin, QStringLiteral("EditRatenZeit"),
                                         QStringLiteral("Laufzeit in Monaten:"), 10, 40, 200, 120);
    EditGebuehr = finanz::LabelledEdit(PanelRateEin, QStringLiteral("EditGebuehr"),
                                       QStringLiteral("Bearbeitungsgebühr in %"), 10, 70, 200, 120);
    // Item 0 means the monthly interest rate is given and item 1 the monthly payment. rateEntries
    // passes "item 1" on as its last value, and the key and click handlers pick the visible field
    // by the same test.
    RadioGroup5 = ui::NewRadioGroup(
        PanelRateEin, QStringLiteral("RadioGroup5"), QStringLiteral("Gegeben ist:"), 1,
        {QStringLiteral("Monatszinssatz in %:"), QStringLiteral("Höhe der Monatsrate in")});
    RadioGroup5->SetBounds(360, 6, 250, 70);
    RadioGroup5->SetItemIndex(0);
    EditMonZins = ui::NewControl<TEdit>(PanelRateEin, QStringLiteral("EditMonZins"));
    EditMonZins->SetBounds(620, 30, 110, 23);
    EditMRate = ui::NewControl<TEdit>(PanelRateEin, QStringLiteral("EditMRate"));
    // EditMonZins and EditMRate share one place. RadioGroup5Click shows just one of them, so
    // EditMRate starts hidden to match the preset item 0.
    EditMRate->SetBounds(620, 30, 110, 23);
    EditMRate->Hide();
    BitBtnRaten = ui::NewButton<TBitBtn>(PanelRateEin, QStringLiteral("BitBtnRaten"),
                                         QStringLiteral("Auswertung"), 600, 100, 130, 27);
    BitBtnRaten->SetHint(QStringLiteral("Berechnung der Effektivverzinsung"));
    BitBtnRaten->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelRateAus = ui::NewPanel(PanelRate, QStringLiteral("PanelRateAus"), alTop, 34);
    SpeedButtonKreditNeu = finanz::CaptionSpeedButton(
        PanelRateAus, QStringLiteral("SpeedButtonKreditNeu"), QStringLiteral("Neue Eingabe"), 4, 3,
        130, QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    SpeedButtonKreditDruck = finanz::CaptionSpeedButton(
        PanelRateAus, QStringLiteral("SpeedButtonKreditDruck"), QStringLiteral("Drucken"), 640, 3,
        130, QStringLiteral("Tabelle drucken"), QStyle::SP_FileDialogDetailedView);
    // The output panel stays hidden until an evaluation has passed every check.
    PanelRateAus->Hide();

    BitBtnRaten->OnClick = [this] { BitBtnRatenClick(); };
    // The field the choice shows takes the keys, its figure selected, so
    // that a figure typed next lands there.
    RadioGroup5->OnClick = [this] {
        RadioGroup5Click();
        ui::PlaceFocus(RadioGroup5->ItemIndex() == 1 ? EditMRate : EditMonZins);
    };
    SpeedButtonKreditNeu->OnClick = [this] { SpeedButtonKreditNeuClick(); };
    SpeedButtonKreditDruck->OnClick = [this] { SpeedButtonKreditDruckClick(); };
    // Enter walks the input in order: sum, term, fee, then whichever rate field the choice shows,
    // and last the evaluation button.
    EditKredSumme->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditRatenZeit, key); };
    EditRatenZeit->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditGebuehr, key); };
    EditGebuehr->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(RadioGroup5->ItemIndex() == 1 ? EditMRate : EditMonZins, key);
    };
    EditMonZins->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnRaten, key); };
    EditMRate->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnRaten, key); };
}

InstalmentEntries TFormFinanz::rateEntries() const
{
    // The values go to InstalmentEntries by position, so their order has to follow its members.
    return {EditKredSumme->Text(), EditRatenZeit->Text(), EditGebuehr->Text(),
            EditMonZins->Text(),   EditMRate->Text(),     RadioGroup5->ItemIndex() == 1};
}

TEdit* TFormFinanz::rateEdit(RateField field) const
{
    switch (field) {
    case RateField::KredSumme:
        return EditKredSumme;
    case RateField::RatenZeit:
        return EditRatenZeit;
    case RateField::Gebuehr:
        return EditGebuehr;
    case RateField::MonZins:
        return EditMonZins;
    case RateField::MRate:
        return EditMRate;
    }
    // Reached only for a RateField value outside the five listed.
    return nullptr;
}

void TFormFinanz::BitBtnRatenClick()
{
    // When RefuseBeyondPrecision turns the input panel down, nothing is read and nothing changes.
    if (RefuseBeyondPrecision({PanelRateEin}))
        return;
    InstalmentEntries e = rateEntries();
    const auto error = CheckInstalmentEntries(e);
    // The fee text is written back before the error test. Whatever CheckInstalmentEntries put into
    // e.fee shows in the field even when another entry is refused.
    EditGebuehr->SetText(e.fee);
    if (error) {
        ui::ShowMessage(error->message);
        // error->focus names the entry at fault; rateEdit maps it to its edit, which takes the
        // focus.
        rateEdit(error->focus)->SetFocus();
        return;
    }
    // Computed aside: a sheet with digits not held is refused, the last
    // results stay for the print.
    InstalmentState c = Finanz.Rate;
    ComputeInstalmentCredit(c, e);
    const SheetLayout layout = InstalmentCreditLayout(c);
    if (ui::RefuseDigitsNotHeld(shownTexts(layout), PanelRateEin))
        return;
    Memo->Hide();
    // fitFremdPanel receives the output panel here and the input panel in
    // SpeedButtonKreditNeuClick, so the rate panel is sized for the part about to be shown.
    fitFremdPanel(PanelRate, PanelRateTitel, PanelRateAus);
    PanelRateEin->Hide();
    PanelRateAus->Show();
    Finanz.Rate = c;
    showSheetLayout(layout);
    // "Auswertung" went with the input panel; keep the focus in the output,
    // off the choice of the sub-program that Space would press again.
    if (!ui::FocusFirstIn(PanelRateAus))
        setFocus();
}

void TFormFinanz::SpeedButtonKreditNeuClick()
{
    // Nothing here clears the edits: the last entries come back for changing.
    HideOutputPanels();
    fitFremdPanel(PanelRate, PanelRateTitel, PanelRateEin);
    PanelRateAus->Hide();
    PanelRateEin->Show();
}

void TFormFinanz::RadioGroup5Click()
{
    // The click handler calls this before it moves the focus, so the field it focuses is already
    // visible.
    const bool paymentGiven = RadioGroup5->ItemIndex() == 1;
    EditMonZins->SetVisible(!paymentGiven);
    EditMRate->SetVisible(paymentGiven);
}

void TFormFinanz::SpeedButtonKreditDruckClick()
{
    // The page carries the sheet shown: its rows at the same places. Asked
    // first like every print of the grids: a cancel prints nothing.
    ForceLandscape = false;
    // The layout is rebuilt from Finanz.Rate, the results last accepted, not from what the edits
    // hold now.
    PrintAskedSheetPage(InstalmentCreditLayout(Finanz.Rate));
}
