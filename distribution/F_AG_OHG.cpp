// "Gewinnverteilung der OHG" of TFormAG: the input panel with partners and
// their deposit and withdrawal lists, the evaluation, the table, print and
// the "*.ohg" file.
#include "distribution/F_AG.h"

#include "distribution/Gewinn_Dateien.h"
#include "rtl/CountWords.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QSignalBlocker>

#include <algorithm>

// Builds the OHG topic panel and its controls, then ties them into OhgArea, OhgBox and the
// handlers; the controls must exist before those structures capture their pointers.
void TFormAG::buildOhgPanel()
{
    PanelOHG = ui::NewPanel(this, QStringLiteral("PanelOHG"), alTop, 251);
    PanelOHG->SetHelpContext(1120);
    PanelOHGTitel = ui::NewPanel(PanelOHG, QStringLiteral("PanelOHGTitel"), alTop, 25);
    PanelOHGTitel->SetCaption(QStringLiteral("Gewinnverteilung bei einer OHG"));
    PanelOHGAus = ui::NewPanel(PanelOHG, QStringLiteral("PanelOHGAus"), alTop, 25);
    BitBtnOHGEin = ui::NewButton<TBitBtn>(PanelOHGAus, QStringLiteral("BitBtnOHGEin"),
                                          QStringLiteral("Neue Eingabe"), 4, 1, 110, 23);
    BitBtnOHG = ui::NewButton<TBitBtn>(PanelOHGAus, QStringLiteral("BitBtnOHG"),
                                       QStringLiteral("Drucken"), 118, 1, 110, 23);
    BitBtn3 = ui::NewButton<TBitBtn>(PanelOHGAus, QStringLiteral("BitBtn3"),
                                     QStringLiteral("Export "), 232, 1, 110, 23);
    // The output bar with new input, print and export stays hidden until an evaluation shows it.
    PanelOHGAus->Hide();

    PanelOHGEin = ui::NewPanel(PanelOHG, QStringLiteral("PanelOHGEin"), alTop, 225);
    LabelJahr = NewRowLabel(PanelOHGEin, QStringLiteral("LabelJahr"),
                            QStringLiteral("Abrechnungsjahr: "), 8, 4);
    EditOHGJahr = NewRowEdit(PanelOHGEin, QStringLiteral("EditOHGJahr"), 300, 4);
    NewRowLabel(PanelOHGEin, QStringLiteral("LabelOHGGewinn"), QStringLiteral("Jahresgewinn: "), 8,
                28);
    EditOHGGewinn = NewRowEdit(PanelOHGEin, QStringLiteral("EditOHGGewinn"), 300, 28);
    NewRowLabel(PanelOHGEin, QStringLiteral("LabelOHGZinsKap"),
                QStringLiteral("Zinssatz für die Verzinsung des Kapitals in % : "), 8, 52);
    EditOHGZinsKap = NewRowEdit(PanelOHGEin, QStringLiteral("EditOHGZinsKap"), 300, 52);
    NewRowLabel(PanelOHGEin, QStringLiteral("LabelOHGZinsEntn"),
                QStringLiteral("Zinssatz für Entnahmen in % : "), 404, 4);
    EditOHGZinsEntn = NewRowEdit(PanelOHGEin, QStringLiteral("EditOHGZinsEntn"), 700, 4);
    NewRowLabel(PanelOHGEin, QStringLiteral("LabelOHGausZins"),
                QStringLiteral("Zinssatz für ausstehende Einlagen in % :"), 404, 28);
    EditOHGausZins = NewRowEdit(PanelOHGEin, QStringLiteral("EditOHGausZins"), 700, 28);
    NewRowLabel(PanelOHGEin, QStringLiteral("LabelOHGGanz1"), QStringLiteral("Es gibt insgesamt"),
                404, 52);
    // The partner count allows 1 to 5 partners and starts at 2.
    SpinEditOHGGanz = NewRowSpin(PanelOHGEin, QStringLiteral("SpinEditOHGGanz"), 530, 52, 1, 5);
    SpinEditOHGGanz->SetValue(2);
    NewRowLabel(PanelOHGEin, QStringLiteral("LabelOHGGanz2"), QStringLiteral("Gesellschafter"), 578,
                52);

    PanelGnr = ui::NewControl<TPanel>(PanelOHGEin, QStringLiteral("PanelGnr"));
    PanelGnr->SetBounds(4, 80, 782, 112);
    PanelGnr->SetHelpContext(1120);
    NewRowLabel(PanelGnr, QStringLiteral("LabelOHGGnr"), QStringLiteral("Gesellschafter: Nr."), 4,
                4);
    LabelGnr = NewRowLabel(PanelGnr, QStringLiteral("LabelGnr"), QStringLiteral("1"), 140, 4);
    SpeedButtonZurueck =
        ui::NewControl<TSpeedButton>(PanelGnr, QStringLiteral("SpeedButtonZurueck"));
    SpeedButtonZurueck->SetCaption(QStringLiteral("<"));
    SpeedButtonZurueck->SetBounds(170, 2, 25, 23);
    SpeedButtonVor = ui::NewControl<TSpeedButton>(PanelGnr, QStringLiteral("SpeedButtonVor"));
    SpeedButtonVor->SetCaption(QStringLiteral(">"));
    SpeedButtonVor->SetBounds(198, 2, 25, 23);
    NewRowLabel(PanelGnr, QStringLiteral("LabelOHGKap"),
                QStringLiteral("Eingebrachtes Kapital am Jahresanfang: "), 4, 30);
    EditOHGKap = NewRowEdit(PanelGnr, QStringLiteral("EditOHGKap"), 296, 30);
    NewRowLabel(PanelGnr, QStringLiteral("LabelOHGAusst"), QStringLiteral("Ausstehende Einlagen: "),
                4, 56);
    EditOHGausstehendeEinlagen =
        NewRowEdit(PanelGnr, QStringLiteral("EditOHGausstehendeEinlagen"), 296, 56);
    NewRowLabel(PanelGnr, QStringLiteral("LabelOHGVerg"), QStringLiteral("Tätigkeitsvergütung: "),
                4, 82);
    EditOHGVerg = NewRowEdit(PanelGnr, QStringLiteral("EditOHGVerg"), 180, 82);
    CheckBoxVerguetung = ui::NewControl<TCheckBox>(PanelGnr, QStringLiteral("CheckBoxVerguetung"));
    CheckBoxVerguetung->SetCaption(QStringLiteral("ausbezahlt"));
    CheckBoxVerguetung->SetBounds(272, 82, 110, 21);
    NewRowLabel(PanelGnr, QStringLiteral("LabelOHGEinzahl"),
                QStringLiteral("Anzahl der Einlagen während des Jahres: "), 396, 30);
    // Each partner may have 0 to 12 deposits, and likewise 0 to 12 withdrawals.
    SpinEditOHGEinzahl = NewRowSpin(PanelGnr, QStringLiteral("SpinEditOHGEinzahl"), 640, 30, 0, 12);
    Einlagen = ui::NewButton<TBitBtn>(PanelGnr, QStringLiteral("Einlagen"),
                                      QStringLiteral("    Eingabe Einlagen"), 396, 82, 180);
    NewRowLabel(PanelGnr, QStringLiteral("LabelOHGEntzahl"),
                QStringLiteral("Zahl der Entnahmen während des Jahres: "), 396, 56);
    SpinEditOHGEntzahl = NewRowSpin(PanelGnr, QStringLiteral("SpinEditOHGEntzahl"), 640, 56, 0, 12);
    BitBtnEntnahmen = ui::NewButton<TBitBtn>(PanelGnr, QStringLiteral("BitBtnEntnahmen"),
                                             QStringLiteral("Eingabe Entnahmen"), 590, 82, 180);

    BitBtnLaden = ui::NewButton<TBitBtn>(PanelOHGEin, QStringLiteral("BitBtnLaden"),
                                         QStringLiteral("Öffnen"), 4, 196, 120);
    BitBtnSpeichern = ui::NewButton<TBitBtn>(PanelOHGEin, QStringLiteral("BitBtnSpeichern"),
                                             QStringLiteral("Speichern"), 128, 196, 120);
    BitBtnOHGAusgabe = ui::NewButton<TBitBtn>(PanelOHGEin, QStringLiteral("BitBtnOHGAusgabe"),
                                              QStringLiteral("Auswertung"), 660, 196, 120);

    // Both lists sit at top 228 in the input panel; with height 66 they end at 294, which fits
    // only once OpenList has grown the panel to 300.
    OhgDeposits = std::make_unique<TPartnerList>(
        PanelOHGEin,
        PartnerListNames{"PanelEinlagen", "Kapitaleinlagen während des Jahres:      Nr.",
                         "LabelEinGnr", "LabelEinNr", "DateTimePickerOHG1", "EditOHGEinBetrag",
                         "SpeedButtonEinZurueck", "SpeedButtonEinVor", "BitBtnOKEinl", "Einlage"},
        228);
    OhgWithdrawals = std::make_unique<TPartnerList>(
        PanelOHGEin,
        PartnerListNames{"PanelEntnahme", "Privatentnahmen während des Jahres:  Nr.", "LabelEntGnr",
                         "LabelEntNr", "DateTimePickerOHG2", "EditOHGEntBetrag",
                         "SpeedButtonEntZurueck", "SpeedButtonEntVor", "BitBtnOKEntn", "Entnahme"},
        228);
    // The locked controls are the partner count, the year and the open and save buttons; OpenList
    // disables them while a list is open.
    OhgArea = {PanelOHG,
               PanelOHGEin,
               PanelGnr,
               BitBtnOHGAusgabe,
               {SpinEditOHGGanz, EditOHGJahr, BitBtnLaden, BitBtnSpeichern}};
    // Finishing either list gives the partner box, the evaluation button and the original height
    // back.
    for (TPartnerList* list : {OhgDeposits.get(), OhgWithdrawals.get()})
        list->OnFinished = [this] { OhgArea.ListFinished(); };
    // A move checks the three partner figures and silences five exit handlers, including the two
    // count spins', while StoreOhgPartner and ShowOhgPartner carry the data.
    OhgBox = {{EditOHGKap, EditOHGausstehendeEinlagen, EditOHGVerg},
              {&EditOHGKap->OnExit, &EditOHGausstehendeEinlagen->OnExit, &EditOHGVerg->OnExit,
               &SpinEditOHGEinzahl->OnExit, &SpinEditOHGEntzahl->OnExit},
              LabelGnr,
              &OhgCurrent,
              [this](int k) { StoreOhgPartner(k); },
              [this](int k) { ShowOhgPartner(k); }};
    PanelOHGEin->Hide();
    PanelOHG->Hide();
    for (const auto& [field, caption] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {EditOHGJahr, "Abrechnungsjahr"},
             {EditOHGGewinn, "Jahresgewinn"},
             {EditOHGZinsKap, "Zinssatz für die Verzinsung des Kapitals in %"},
             {EditOHGZinsEntn, "Zinssatz für Entnahmen in %"},
             {EditOHGausZins, "Zinssatz für ausstehende Einlagen in %"},
             {EditOHGKap, "Eingebrachtes Kapital am Jahresanfang"},
             {EditOHGausstehendeEinlagen, "Ausstehende Einlagen"},
             {EditOHGVerg, "Tätigkeitsvergütung"}})
        NameField(field, QString::fromUtf8(caption));

    EditOHGJahr->OnExit = [this] { ohgYearExit(); };
    // The profit may be negative; the three rates are read as Rate.
    EditOHGGewinn->OnExit = [this] { readNumberField(EditOHGGewinn, Ohg.P); };
    EditOHGZinsKap->OnExit = [this] { readNumberField(EditOHGZinsKap, Ohg.iK, FigureSign::Rate); };
    EditOHGZinsEntn->OnExit = [this] {
        readNumberField(EditOHGZinsEntn, Ohg.iE, FigureSign::Rate);
    };
    EditOHGausZins->OnExit = [this] { readNumberField(EditOHGausZins, Ohg.iA, FigureSign::Rate); };
    // The partner figures are written into the partner at OhgCurrent as soon as the focus leaves,
    // which is why MoveTo clears these handlers during a move.
    EditOHGKap->OnExit = [this] {
        readNumberField(EditOHGKap, Ohg.Partner[OhgCurrent - 1].Capital, FigureSign::Amount);
    };
    EditOHGausstehendeEinlagen->OnExit = [this] {
        readNumberField(EditOHGausstehendeEinlagen, Ohg.Partner[OhgCurrent - 1].Outstanding,
                        FigureSign::Amount);
    };
    EditOHGVerg->OnExit = [this] {
        readNumberField(EditOHGVerg, Ohg.Partner[OhgCurrent - 1].Fee, FigureSign::Amount);
    };
    // A partner counts as holding data when any of its three figures is nonzero or it has deposits
    // or withdrawals; drop resets it to a default record.
    ownPartnerCount(SpinEditOHGGanz,
                    {.partners = &Ohg.Partners,
                     .current = &OhgCurrent,
                     .box = &OhgBox,
                     .holds =
                         [](int k) {
                             const TOhgGesellschafter& p = Ohg.Partner[k - 1];
                             return p.Capital != 0 || p.Outstanding != 0 || p.Fee != 0 ||
                                    p.Deposits > 0 || p.Withdrawals > 0;
                         },
                     .drop = [](int k) { Ohg.Partner[k - 1] = TOhgGesellschafter{}; }});
    ownListCount(
        SpinEditOHGEinzahl, [this] { return ListOf(Ohg.Partner[OhgCurrent - 1], true); }, true,
        &OhgCurrent, [] { return QString(); });
    ownListCount(
        SpinEditOHGEntzahl, [this] { return ListOf(Ohg.Partner[OhgCurrent - 1], false); }, false,
        &OhgCurrent, [] { return QString(); });
    SpeedButtonVor->OnClick = [this] { SpeedButtonVorClick(); };
    SpeedButtonZurueck->OnClick = [this] { SpeedButtonZurueckClick(); };
    Einlagen->OnClick = [this] { EinlagenClick(); };
    BitBtnEntnahmen->OnClick = [this] { BitBtnEntnahmenClick(); };
    BitBtnOHGAusgabe->OnClick = [this] { BitBtnOHGAusgabeClick(); };
    BitBtnOHGEin->OnClick = [this] { BitBtnOHGEinClick(); };
    BitBtnOHG->OnClick = [this] { BitBtnOHGClick(); };
    BitBtn3->OnClick = [this] { BitBtnAGExcelClick(); };
    BitBtnSpeichern->OnClick = [this] { BitBtnSpeichernClick(); };
    BitBtnLaden->OnClick = [this] { BitBtnLadenClick(); };

    // to is called when Enter arrives, not when the handler is set, so the target can depend on
    // what is visible at that moment.
    auto next = [](TEdit* from, std::function<QWidget*()> to) {
        from->OnKeyPress = [to](QChar& key) { ui::FocusOnEnter(to(), key); };
    };
    next(EditOHGJahr, [this] { return EditOHGGewinn; });
    next(EditOHGGewinn, [this] { return EditOHGZinsKap; });
    next(EditOHGZinsKap, [this] { return EditOHGZinsEntn; });
    next(EditOHGZinsEntn, [this] { return EditOHGausZins; });
    // Enter goes on to the first partner's capital, never into the partner
    // count (a figure typed there would become a count).
    next(EditOHGausZins, [this]() -> QWidget* {
        // PanelGnr is the box OpenList hides, so while a list is open Enter goes to that list's
        // date picker instead.
        if (PanelGnr->isVisible())
            return EditOHGKap;
        return OhgDeposits->IsOpen() ? OhgDeposits->Picker : OhgWithdrawals->Picker;
    });
    SpinEditOHGGanz->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditOHGKap, key); };
    next(EditOHGKap, [this] { return EditOHGausstehendeEinlagen; });
    next(EditOHGausstehendeEinlagen, [this] { return EditOHGVerg; });
    // Enter from the last field of a partner goes on to the next partner's
    // capital as it goes from field to field.
    EditOHGVerg->OnKeyPress = [this](QChar& key) {
        // Only Enter is handled here; it is cleared before the move.
        if (key != QChar(13))
            return;
        key = QChar();
        // Example: with 3 partners and partner 2 shown, Enter commits partner 2 and shows partner
        // 3 with focus on capital; from partner 3 it goes to "Auswertung".
        if (OhgCurrent < SpinEditOHGGanz->Value())
            OhgBox.MoveTo(OhgCurrent + 1, EditOHGKap, true);
        else
            BitBtnOHGAusgabe->SetFocus();
    };
}

// --- opening and input
// ------------------------------------------------------------------------------

void TFormAG::ohgYearExit()
{
    // A refused year leaves both lists bounded to the previous year.
    if (!readYearField(EditOHGJahr, Ohg.Year))
        return;
    OhgDeposits->SetYear(Ohg.Year);
    OhgWithdrawals->SetYear(Ohg.Year);
    // After SetYear the picker's minimum is January 1 of Ohg.Year.
    const QDate firstDay = OhgDeposits->Picker->MinDate();
    for (int k = 1; k <= int(Ohg.Partner.size()); ++k) {
        TOhgGesellschafter& p = Ohg.Partner[k - 1];
        const bool shown = k == OhgCurrent;  // its counts may not be stored yet
        // For the partner shown, the larger of the stored count and its spin is used. For example,
        // stored 2 and spin 4 keep dates 1 to 4 as they are, and only later dates of another year
        // move to firstDay.
        PartnerUnusedDatesTo(p, std::max(p.Deposits, shown ? SpinEditOHGEinzahl->Value() : 0),
                             std::max(p.Withdrawals, shown ? SpinEditOHGEntzahl->Value() : 0),
                             firstDay);
    }
}

void TFormAG::ButtonOHGClick()
{
    // When startOver refuses, nothing of the current case is touched.
    if (!startOver())
        return;
    // The partner shown before belongs to the last use: nothing is stored for it.
    OhgCurrent = 1;
    HideAllPanels();
    // The list amount fields are reset too, so an opened list never shows an amount from the
    // previous case before its first entry is shown.
    for (TEdit* e : {EditOHGGewinn, EditOHGKap, EditOHGVerg, OhgDeposits->Amount,
                     OhgWithdrawals->Amount, EditOHGausstehendeEinlagen})
        e->SetText(QStringLiteral("0"));
    for (TEdit* e : {EditOHGZinsKap, EditOHGZinsEntn, EditOHGausZins})
        e->SetText(QStringLiteral("4"));
    // Nothing of the case before stays: no partner, entry, date or flag.
    Ohg.Reset();
    SpinEditOHGGanz->SetValue(2);
    // Matches the "4" just written into the three rate fields.
    Ohg.iK = Ohg.iE = Ohg.iA = 4;
    Memo->SetLines({QStringLiteral("Mit diesem Programmteil kann"),
                    QStringLiteral("die Gewinnverteilung "), QStringLiteral(" "),
                    QStringLiteral("für die Gesellschafter einer OHG"), QStringLiteral(" "),
                    QStringLiteral("berechnet und ausgegeben werden.")});
    OhgDeposits->Panel->Hide();
    OhgWithdrawals->Panel->Hide();
    // Restores the layout and re-enables the locked controls in case a list was open.
    OhgArea.ListFinished();
    showTopicPart(PanelOHG, PanelOHGEin);
    EditOHGJahr->SetText(QString::number(GewinnProposedYear()));
    // Bounds both pickers to the proposed year.
    ohgYearExit();
    OhgCurrent = 1;
    SpinEditOHGEinzahl->SetValue(0);
    SpinEditOHGEntzahl->SetValue(0);
    // The record count follows the spin's 2 set above.
    Ohg.Partners = SpinEditOHGGanz->Value();
    LabelGnr->SetCaption(QStringLiteral("1"));
    // Fills the partner fields from the record that Reset just cleared.
    ShowOhgPartner(1);
    EditOHGJahr->SetFocus();
    Memo->Show();
}

void TFormAG::StoreOhgPartner(int k)
{
    TOhgGesellschafter& p = Ohg.Partner[k - 1];
    // Both counts go through TakeCount first, and its result is not checked here; the spin values
    // are read right after.
    SpinEditOHGEinzahl->TakeCount();
    SpinEditOHGEntzahl->TakeCount();
    p.Capital = NumberOrZero(EditOHGKap);
    p.Outstanding = NumberOrZero(EditOHGausstehendeEinlagen);
    p.Fee = NumberOrZero(EditOHGVerg);
    p.Deposits = SpinEditOHGEinzahl->Value();
    p.Withdrawals = SpinEditOHGEntzahl->Value();
    p.FeePaidOut = CheckBoxVerguetung->Checked();
    // A count of 0 clears that partner's amounts, while its dates stay as they are.
    if (p.Deposits == 0)
        p.DepositAmounts.fill(0);
    if (p.Withdrawals == 0)
        p.WithdrawalAmounts.fill(0);
}

void TFormAG::ShowOhgPartner(int k)
{
    // A copy, so setting the spin values below cannot act on the record being read.
    const TOhgGesellschafter p = Ohg.Partner[k - 1];
    EditOHGKap->SetText(rtl::EntryFigureText(p.Capital, 0));
    EditOHGausstehendeEinlagen->SetText(rtl::EntryFigureText(p.Outstanding, 0));
    EditOHGVerg->SetText(rtl::EntryFigureText(p.Fee, 0));
    CheckBoxVerguetung->SetChecked(p.FeePaidOut);
    SpinEditOHGEinzahl->SetValue(p.Deposits);
    SpinEditOHGEntzahl->SetValue(p.Withdrawals);
}

void TFormAG::SpeedButtonVorClick()
{
    // At the last partner ">" still commits through MoveTo with the same number, reshowing that
    // partner without moving the focus.
    if (OhgCurrent < SpinEditOHGGanz->Value())
        OhgBox.MoveTo(OhgCurrent + 1, EditOHGKap);
    else
        OhgBox.MoveTo(OhgCurrent);
}

void TFormAG::SpeedButtonZurueckClick()
{
    // At partner 1 "<" still commits and reshows partner 1.
    OhgBox.MoveTo(std::max(OhgCurrent - 1, 1));
}

void TFormAG::EinlagenClick()
{
    // The list opens only when the count is accepted and above 0; OpenPartnerList first finishes
    // the other list, and that check can refuse.
    if (SpinEditOHGEinzahl->TakeCount() && SpinEditOHGEinzahl->Value() > 0)
        OpenPartnerList(OhgArea, *OhgDeposits, *OhgWithdrawals, OhgCurrent,
                        Ohg.Partner[OhgCurrent - 1], true, SpinEditOHGEinzahl->Value(),
                        CheckBoxVerguetung->Checked());
}

void TFormAG::BitBtnEntnahmenClick()
{
    if (SpinEditOHGEntzahl->TakeCount() && SpinEditOHGEntzahl->Value() > 0)
        OpenPartnerList(OhgArea, *OhgWithdrawals, *OhgDeposits, OhgCurrent,
                        Ohg.Partner[OhgCurrent - 1], false, SpinEditOHGEntzahl->Value(),
                        CheckBoxVerguetung->Checked());
}

// --- evaluation
// ----------------------------------------------------------------------------------------

void TFormAG::BitBtnOHGAusgabeClick()
{
    Memo->Hide();
    // Checks run in a fixed order: the partner box, year, partner count, profit, rates, the case
    // as a whole, computation, distribution refusal and the width of the table's digits. The first
    // refusal stops the evaluation.
    if (!OhgBox.Commit() || !readYearField(EditOHGJahr, Ohg.Year))
        return;
    // The count through its rule: a lowered one has asked and dropped.
    if (!SpinEditOHGGanz->TakeCount())
        return;
    if (!readNumberField(EditOHGGewinn, Ohg.P))
        return;
    if (Ohg.P < 0) {
        // With a loss, the capital rate field is set to 0 before the rates are read, so iK is
        // stored as 0; the evaluation continues after the message.
        EditOHGZinsKap->SetText(QStringLiteral("0"));
        ui::ShowMessage(OhgLossMessage);
    }
    if (!readNumberField(EditOHGZinsKap, Ohg.iK, FigureSign::Rate) ||
        !readNumberField(EditOHGZinsEntn, Ohg.iE, FigureSign::Rate) ||
        !readNumberField(EditOHGausZins, Ohg.iA, FigureSign::Rate))
        return;
    if (refuseCase(OhgFileRefusal(Ohg), EditOHGJahr))
        return;
    if (const auto error = ComputeOhgDistribution(Ohg)) {
        ui::ShowMessage(*error);
        return;
    }
    if (const auto refusal = OhgRefusalOf(Ohg)) {
        ui::ShowMessage(refusal->message);
        if (refusal->rateText.isEmpty()) {
            EditOHGVerg->SetFocus();  // no rate helps: the fees must come down
            return;
        }
        // The refusal supplies a rate text, which is put into the capital rate field for the user
        // to confirm.
        EditOHGZinsKap->SetText(refusal->rateText);
        EditOHGZinsKap->SetFocus();
        return;
    }
    // The rows are built before any panel changes, so a refusal on digits leaves the input panel
    // showing.
    const QList<QStringList> rows = BuildOhgTable(Ohg);
    if (refuseDigitsNotHeld(rows, EditOHGGewinn))
        return;
    HideAllPanels();
    PanelGridTitel->SetCaption(QStringLiteral("Gewinnverteilung der OHG"));
    showTopicPart(PanelOHG, PanelOHGAus);
    // 14 columns at 100 pixels each, except the first at 50 and the second at 125.
    StringGrid->SetColCount(14);
    StringGrid->SetDefaultColWidth(100);
    StringGrid->SetColWidths(0, 50);
    StringGrid->SetColWidths(1, 125);
    showRows(rows);
    showResultGrid();
    BitBtnOHGEin->SetFocus();
}

void TFormAG::BitBtnOHGEinClick()
{
    HideAllPanels();
    showTopicPart(PanelOHG, PanelOHGEin);
    EditOHGGewinn->SetFocus();
}

void TFormAG::BitBtnOHGClick()
{
    // Prints with the values stored in Ohg by the last evaluation.
    printPartnership(LabelJahr->Caption(), Ohg.Year, Ohg.P, Ohg.iK, Ohg.iE, Ohg.iA);
}

// --- the "*.ohg" file
// ------------------------------------------------------------------------------------

void TFormAG::BitBtnSpeichernClick()
{
    // What is saved is what the fields show, and only what they can hold.
    if (!OhgBox.Commit() || !readYearField(EditOHGJahr, Ohg.Year) ||
        !readNumberField(EditOHGGewinn, Ohg.P) ||
        !readNumberField(EditOHGZinsKap, Ohg.iK, FigureSign::Rate) ||
        !readNumberField(EditOHGZinsEntn, Ohg.iE, FigureSign::Rate) ||
        !readNumberField(EditOHGausZins, Ohg.iA, FigureSign::Rate))
        return;
    // The count through its rule: a lowered one has asked and dropped.
    if (!SpinEditOHGGanz->TakeCount())
        return;
    // The case is checked as a whole only after every field has been read into Ohg.
    if (refuseCase(OhgFileRefusal(Ohg), EditOHGJahr))
        return;
    saveFile(QStringLiteral("Daten/OHG"), QStringLiteral("ohg"),
             QStringLiteral("OHG-Dateien|*.ohg"),
             [](const QString& path) { return WriteOhgFile(path, Ohg); });
}

void TFormAG::BitBtnLadenClick()
{
    // The reader fills Ohg and sets why on failure; the message counts one record per partner.
    if (!openFile(
            QStringLiteral("Daten/OHG"), QStringLiteral("ohg"), QStringLiteral("OHG-Dateien|*.ohg"),
            [](const QString& path, QString* why) { return ReadOhgFile(path, Ohg, why); },
            // One record per partner, as the entry counts them.
            [] { return rtl::RecordsReadMessage(Ohg.Partners); }))
        return;
    // The count spin is set from the file before any partner is shown.
    const int partners = Ohg.Partners;
    OhgCurrent = 1;
    SpinEditOHGGanz->SetValue(partners);
    EditOHGJahr->SetText(QString::number(Ohg.Year));
    // Bounds the pickers to the loaded year and moves unused dates of another year to its first
    // day.
    ohgYearExit();
    EditOHGGewinn->SetText(rtl::EntryFigureText(Ohg.P, 0));
    EditOHGZinsKap->SetText(rtl::EntryFigureText(Ohg.iK, 0));
    EditOHGZinsEntn->SetText(rtl::EntryFigureText(Ohg.iE, 0));
    EditOHGausZins->SetText(rtl::EntryFigureText(Ohg.iA, 0));
    LabelGnr->SetCaption(QStringLiteral("1"));
    ShowOhgPartner(1);
    // Presets the deposit list's amount from partner 1's first deposit; opening the list shows its
    // entry anew.
    OhgDeposits->Amount->SetText(rtl::EntryFigureText(Ohg.Partner[0].DepositAmounts[0], 0));
}
