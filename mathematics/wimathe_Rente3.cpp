// "ewige Rente": the perpetual annuity's panels and handlers.
#include "mathematics/renten.h"
#include "mathematics/wimathe.h"
#include "mathematics/wimathe_Build.h"
#include "mathematics/MatheValidate.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"

// Builds the perpetual-annuity tab on TabSheetRewig: the input panel PanelR3Ein, which is shown,
// and the result panel PanelR3Aus, which starts hidden. EvaluatePerpetualAnnuity and
// SpeedButton5Click swap the two panels.
void TFormMathe::buildPerpetualTab()
{
    using namespace matheui;
    QWidget* tab = TabSheetRewig;
    PanelR3 = Header(tab, QStringLiteral("PanelR3"), QStringLiteral("RENTENRECHNUNG (EWIGE RENTE)"));
    PanelR3Ein = ui::NewPanel(tab, QStringLiteral("PanelR3Ein"), alTop, 250);
    QWidget* in = PanelR3Ein;
    LabelR3_0 = Label(in, QStringLiteral("LabelR3_0"), QStringLiteral("Rente (regelmäßig wiederkehrende Zahlung) in"), 8, 8);
    EditR3_0 = Edit(in, QStringLiteral("EditR3_0"), 318, 8);
    LabelR3_1 = Label(in, QStringLiteral("LabelR3_1"), QStringLiteral("Zahl der Rentenzahlungen pro Jahr:"), 8, 36);
    // The counts the input check accepts (no daily payments).
    ComboBoxR3_1 = Choice(in, QStringLiteral("ComboBoxR3_1"), Counts4(), 318, 36);
    LabelR3_2 = Label(in, QStringLiteral("LabelR3_2"), QStringLiteral("Zinssatz pro Zinsperiode (%):"), 8, 64);
    EditR3_2 = Edit(in, QStringLiteral("EditR3_2"), 318, 64);
    LabelR3_3 = Label(in, QStringLiteral("LabelR3_3"), QStringLiteral("Zahl der Zinsperioden pro Jahr:"), 8, 92);
    ComboBoxR3_3 = Choice(in, QStringLiteral("ComboBoxR3_3"), Counts4(), 318, 92);
    LabelR3_7 = Label(in, QStringLiteral("LabelR3_7"), QStringLiteral("Barwert (Anfangskapital) "), 8, 120);
    Editr3_7 = Edit(in, QStringLiteral("Editr3_7"), 318, 120);
    BitBtnRente3 = ui::NewButton<TBitBtn>(in, QStringLiteral("BitBtnRente3"), QStringLiteral("Auswertung"), 318, 160, 120, 28);
    // The item order (present value, payment, rate) must match the sought[] array in
    // RadioGroupR3GesuchtClick.
    RadioGroupR3Gesucht = Group(in, QStringLiteral("RadioGroupR3Gesucht"), QStringLiteral("Gesucht:"),
                                {QStringLiteral("Barwert"), QStringLiteral("Rente"), QStringLiteral("Zinssatz")}, 450, 4,
                                330, 84);
    RadioGroupR3Zinsart = Group(in, QStringLiteral("RadioGroupR3Zinsart"), QStringLiteral("Zeitpunkt der Rentenzahlungen:"),
                                TimingItems(), 450, 92, 330, 50, 2);
    RadioGroupR3Gesucht->SetItemIndex(0);
    RadioGroupR3Zinsart->SetItemIndex(0);
    // Every input of this tab shares help context 823.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelR3Ein, EditR3_0, ComboBoxR3_1, EditR3_2, ComboBoxR3_3, Editr3_7})
        ui::SetHelpContext(w, 823);

    PanelR3Aus = ui::NewPanel(tab, QStringLiteral("PanelR3Aus"), alTop, 250);
    Panel3A = ui::NewPanel(PanelR3Aus, QStringLiteral("Panel3A"), alTop, 34);
    BitBtnR3Neu = ui::NewButton<TBitBtn>(Panel3A, QStringLiteral("BitBtnR3Neu"), QStringLiteral("Neue Eingabe"), 8, 4, 120);
    SpeedButton2 = ui::NewButton<TSpeedButton>(Panel3A, QStringLiteral("SpeedButton2"), QStringLiteral("Drucken"), 136, 4, 90);
    // SpeedButton5 is tiny and hidden. It runs the same handler as BitBtnR3Neu.
    SpeedButton5 = ui::NewButton<TSpeedButton>(Panel3A, QStringLiteral("SpeedButton5"), QStringLiteral("Neue Eingabe"), 0, 0, 10);
    SpeedButton5->Hide();
    // The callback redraws from summaryR3_ under PerpetualTitle(), so a repaint shows the problem
    // solved last.
    BlattR3 = ResultSheet(PanelR3Aus, QStringLiteral("BlattR3"),
                          [this] { drawSummary(*BlattR3, summaryR3_, -3, PerpetualTitle()); });
    PanelR3Aus->Hide();

    RadioGroupR3Gesucht->OnClick = [this] { RadioGroupR3GesuchtClick(); };
    RadioGroupR3Zinsart->OnClick = [this] { RadioGroupR3ZinsartClick(); };
    BitBtnR3Neu->OnClick = SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    BitBtnRente3->OnClick = [this] { BitBtnRente3Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    EditR3_0->OnKeyPress = [this](QChar& k) { EditR3_0KeyPress(k); };
    ComboBoxR3_1->OnKeyPress = [this](QChar& k) { ComboBoxR3_1KeyPress(k); };
    EditR3_2->OnKeyPress = [this](QChar& k) { EditR3_2KeyPress(k); };
    ComboBoxR3_3->OnKeyPress = [this](QChar& k) { ComboBoxR3_3KeyPress(k); };
    Editr3_7->OnKeyPress = [this](QChar& k) { Editr3_7KeyPress(k); };
}

void TFormMathe::RadioGroupR3GesuchtClick()
{
    if (revertingChoice_)
        return;
    const int item = RadioGroupR3Gesucht->ItemIndex();
    // The entries follow the group's item order: 0 is the present value, 1 the payment and 2 the
    // rate.
    TEdit* const sought[] = {Editr3_7, EditR3_0, EditR3_2};
    // An index outside 0 to 2 skips the check. The show() calls below then show all three fields,
    // because item differs from each of 0, 1 and 2.
    if (item >= 0 && item < 3 && !choiceMayDrop(RadioGroupR3Gesucht, {sought[item]}))
        return;
    // A hidden field is reset to "0", so EvaluatePerpetualAnnuity reads 0 for the sought quantity
    // rather than an old entry.
    const auto show = [](TLabel* l, TEdit* e, bool on) {
        l->setVisible(on);
        e->setVisible(on);
        if (!on)
            e->SetText(QStringLiteral("0"));
    };
    show(LabelR3_7, Editr3_7, item != 0);
    show(LabelR3_0, EditR3_0, item != 1);
    show(LabelR3_2, EditR3_2, item != 2);
    // When the payment is sought, its field is hidden and focus goes to the payments-per-year box
    // instead.
    EditR3_0->Visible() ? EditR3_0->SetFocus() : ComboBoxR3_1->SetFocus();
}

void TFormMathe::RadioGroupR3ZinsartClick()
{
    // The mapping is the same as in the variable tab: index 1 gives timing 2, and any other index
    // gives 1.
    Annuity.PaymentTiming = RadioGroupR3Zinsart->ItemIndex() == 1 ? 2 : 1;
}

void TFormMathe::BitBtnRente3Click()
{
    EvaluatePerpetualAnnuity();
    RadioGroupR3ZinsartClick();
    Memo1->Hide();
}

void TFormMathe::EvaluatePerpetualAnnuity()
{
    if (!ValidateMatheInput(MathePerpetualAnnuity))
        return;
    const auto number = [](const QString& text) {
        double v = 0;
        rtl::TryStrToFloat(text, v);
        return v;
    };
    PerpetualEntries e;
    e.payment = number(EditR3_0->Text());
    e.rate = number(EditR3_2->Text());
    e.presentValue = number(Editr3_7->Text());
    // The combo box texts go through the float reader and are truncated. For example, "12" gives
    // 12.0, which becomes 12.
    e.paymentsPerYear = int(number(ComboBoxR3_1->Text()));
    e.interestPeriodsPerYear = int(number(ComboBoxR3_3->Text()));
    // Each refusal is shown. Only PerpetualInputOk decides whether solving goes on.
    for (const QString& message : ReadPerpetualAnnuityInput(Annuity, e))
        ui::ShowMessage(message);
    if (!Annuity.PerpetualInputOk)
        return;
    // Solved before the panels switch: a rate without solution keeps the input.
    if (!SolvePerpetualAnnuity(Annuity)) {
        ui::ShowMessage(AnnuityNotSolvableMessage());
        return;
    }
    const QList<AnnuitySummaryLine> summary = PerpetualSummary(Annuity);
    // A perpetual annuity has no period table, so only the summary lines are checked.
    if (refuseDigitsNotHeld(summary, nullptr, PanelR3Ein))
        return;
    PanelR3Ein->Hide();
    PanelR3Aus->Show();
    summaryR3_ = summary;
    // The printed pairs start with the title and a blank entry, followed by the summary pairs.
    // SpeedButton2Click prints them.
    SummaryPairs = QStringList{PerpetualTitle(), QStringLiteral(" ")} + AnnuitySummaryPairs(summaryR3_);
    drawSummary(*BlattR3, summaryR3_, -3, PerpetualTitle());
    BitBtnR3Neu->SetFocus();
}

void TFormMathe::SpeedButton2Click()
{
    // ForceLandscape is a member that is set before printing and not reset here.
    ForceLandscape = true;
    PrintPairs(15, Panel3A->Caption(), SummaryPairs);
}

void TFormMathe::SpeedButton5Click()
{
    // StringGrid is shared with the other tabs and is hidden on the way back to input.
    PanelR3Aus->Hide();
    StringGrid->Hide();
    PanelR3Ein->Show();
    EditR3_0->Visible() ? EditR3_0->SetFocus() : ComboBoxR3_1->SetFocus();
}

void TFormMathe::EditR3_0KeyPress(QChar& key)
{
    EnterTo(key, {ComboBoxR3_1});
}

void TFormMathe::ComboBoxR3_1KeyPress(QChar& key)
{
    // EditR3_2 is hidden when the rate is sought, so ComboBoxR3_3 is listed after it.
    EnterTo(key, {EditR3_2, ComboBoxR3_3});
}

void TFormMathe::EditR3_2KeyPress(QChar& key)
{
    EnterTo(key, {ComboBoxR3_3});
}

void TFormMathe::ComboBoxR3_3KeyPress(QChar& key)
{
    // Editr3_7 is hidden when the present value is sought, so the evaluation button follows it.
    EnterTo(key, {Editr3_7, BitBtnRente3});
}

void TFormMathe::Editr3_7KeyPress(QChar& key)
{
    EnterTo(key, {BitBtnRente3});
}
