// "Gewinnverteilung der KG" of TFormAG: the input panel with general and
// limited partners and their lists, the evaluation, the table, print and
// the "*.kg" file.
#include "distribution/F_AG.h"

#include "distribution/Gewinn_Dateien.h"
#include "rtl/CountWords.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

// Shown on its own when a limited partner is given withdrawals with no amounts typed, and as the
// first part of the question when typed amounts would be lost.
const QString kgNoWithdrawalsMessage =
    QStringLiteral("Ein Kommanditist kann keine Entnahmen tätigen.");
// Starts with a line break so that the question stands on its own line below
// kgNoWithdrawalsMessage.
const QString kgWithdrawalsGoQuestion =
    QStringLiteral("\nDie eingegebenen Entnahmen gehen verloren.\n"
                   "Soll der Gesellschafter trotzdem Kommanditist sein?");

}  // namespace

// Builds every control of the topic, ties the two entry lists, the partner box and the count spins
// to Kg, and wires exit, click and Enter handlers. Everything ends hidden; the topic appears only
// through showTopicPart in Button1Click or BitBtnKGEinClick.
void TFormAG::buildKgPanel()
{
    // The outer panel holds the title, the output bar and the input panel. It shares help context
    // 1130 with the partner box.
    PanelKG = ui::NewPanel(this, QStringLiteral("PanelKG"), alTop, 251);
    PanelKG->SetHelpContext(1130);
    PanelKGTitel = ui::NewPanel(PanelKG, QStringLiteral("PanelKGTitel"), alTop, 25);
    PanelKGTitel->SetCaption(QStringLiteral("Gewinnverteilung einer Kommanditgesellschaft"));
    // The output bar stays hidden until BitBtnKGAusClick shows it in place of PanelKGEin.
    PanelKGAus = ui::NewPanel(PanelKG, QStringLiteral("PanelKGAus"), alTop, 25);
    BitBtnKGEin = ui::NewButton<TBitBtn>(PanelKGAus, QStringLiteral("BitBtnKGEin"),
                                         QStringLiteral("Neue Eingabe"), 4, 1, 110, 23);
    BitBtnKGDruck = ui::NewButton<TBitBtn>(PanelKGAus, QStringLiteral("BitBtnKGDruck"),
                                           QStringLiteral("Drucken"), 118, 1, 110, 23);
    BitBtnKGExcel = ui::NewButton<TBitBtn>(PanelKGAus, QStringLiteral("BitBtnKGExcel"),
                                           QStringLiteral("Export "), 232, 1, 110, 23);
    PanelKGAus->Hide();

    // The rows of the input panel lie at y 4, 28 and 52 in two columns: labels at x 8 with edits
    // at 300, and labels at 404 with edits at 700.
    PanelKGEin = ui::NewPanel(PanelKG, QStringLiteral("PanelKGEin"), alTop, 225);
    LabelKGJahr = NewRowLabel(PanelKGEin, QStringLiteral("LabelKGJahr"),
                              QStringLiteral("Abrechnungsjahr: "), 8, 4);
    EditKGJahr = NewRowEdit(PanelKGEin, QStringLiteral("EditKGJahr"), 300, 4);
    NewRowLabel(PanelKGEin, QStringLiteral("LabelKG1"), QStringLiteral("Jahresgewinn: "), 8, 28);
    EditKG1 = NewRowEdit(PanelKGEin, QStringLiteral("EditKG1"), 300, 28);
    NewRowLabel(PanelKGEin, QStringLiteral("LabelKG2"),
                QStringLiteral("Zinssatz für die Verzinsung des Kapitals in % : "), 8, 52);
    EditKG2 = NewRowEdit(PanelKGEin, QStringLiteral("EditKG2"), 300, 52);
    NewRowLabel(PanelKGEin, QStringLiteral("LabelKG3"),
                QStringLiteral("Zinssatz für Entnahmen in % : "), 404, 4);
    EditKG3 = NewRowEdit(PanelKGEin, QStringLiteral("EditKG3"), 700, 4);
    NewRowLabel(PanelKGEin, QStringLiteral("LabelKG4"),
                QStringLiteral("Zinssatz für ausstehende Einlagen in % :"), 404, 28);
    EditKG4 = NewRowEdit(PanelKGEin, QStringLiteral("EditKG4"), 700, 28);
    NewRowLabel(PanelKGEin, QStringLiteral("LabelKGGanz1"), QStringLiteral("Es gibt insgesamt"),
                404, 52);
    // The partner count runs from 1 to 5 and starts at 2. Button1Click sets it back to 2 for a new
    // case.
    SpinEditKGGanz = NewRowSpin(PanelKGEin, QStringLiteral("SpinEditKGGanz"), 530, 52, 1, 5);
    SpinEditKGGanz->SetValue(2);
    NewRowLabel(PanelKGEin, QStringLiteral("LabelKGGanz2"), QStringLiteral("Gesellschafter"), 578,
                52);

    // The partner box shows one partner at a time, the one numbered by KgCurrent in LabelKGGnr.
    // "<" and ">" move through the partners via KgBox.
    PanelKGGnr = ui::NewControl<TPanel>(PanelKGEin, QStringLiteral("PanelKGGnr"));
    PanelKGGnr->SetBounds(4, 78, 782, 116);
    PanelKGGnr->SetHelpContext(1130);
    NewRowLabel(PanelKGGnr, QStringLiteral("LabelKGGnrText"), QStringLiteral("Gesellschafter: Nr."),
                4, 4);
    LabelKGGnr = NewRowLabel(PanelKGGnr, QStringLiteral("LabelKGGnr"), QStringLiteral("1"), 140, 4);
    SpeedButtonKGGnrzurueck =
        ui::NewControl<TSpeedButton>(PanelKGGnr, QStringLiteral("SpeedButtonKGGnrzurueck"));
    SpeedButtonKGGnrzurueck->SetCaption(QStringLiteral("<"));
    SpeedButtonKGGnrzurueck->SetBounds(170, 2, 25, 23);
    SpeedButtonKGGnrVor =
        ui::NewControl<TSpeedButton>(PanelKGGnr, QStringLiteral("SpeedButtonKGGnrVor"));
    SpeedButtonKGGnrVor->SetCaption(QStringLiteral(">"));
    SpeedButtonKGGnrVor->SetBounds(198, 2, 25, 23);
    NewRowLabel(PanelKGGnr, QStringLiteral("LabelKG5"),
                QStringLiteral("Eingebrachtes Kapital am Jahresanfang: "), 4, 30);
    EditKG5 = NewRowEdit(PanelKGGnr, QStringLiteral("EditKG5"), 296, 30);
    NewRowLabel(PanelKGGnr, QStringLiteral("LabelKG6"), QStringLiteral("Ausstehende Einlagen: "), 4,
                56);
    EditKG6 = NewRowEdit(PanelKGGnr, QStringLiteral("EditKG6"), 296, 56);
    // Kept as a member so that ShowKgPartner can hide this label together with the fee edit and
    // the "ausbezahlt" box.
    Label29 = NewRowLabel(PanelKGGnr, QStringLiteral("Label29"),
                          QStringLiteral("Tätigkeitsvergütung: "), 4, 82);
    EditKG7 = NewRowEdit(PanelKGGnr, QStringLiteral("EditKG7"), 180, 82);
    CheckBoxKGVerguetung =
        ui::NewControl<TCheckBox>(PanelKGGnr, QStringLiteral("CheckBoxKGVerguetung"));
    CheckBoxKGVerguetung->SetCaption(QStringLiteral("ausbezahlt"));
    CheckBoxKGVerguetung->SetBounds(272, 82, 110, 21);
    // Index 0 is "Komplementär" and index 1 is "Kommanditist". Every reader in this file derives
    // Limited from ItemIndex() == 1.
    RadioGroupKGArt = ui::NewRadioGroup(
        PanelKGGnr, QStringLiteral("RadioGroupKGArt"), QStringLiteral("Gesellschafter ist:"), 2,
        {QStringLiteral("Komplementär"), QStringLiteral("Kommanditist")});
    RadioGroupKGArt->SetBounds(396, 0, 380, 38);
    RadioGroupKGArt->SetItemIndex(0);
    NewRowLabel(PanelKGGnr, QStringLiteral("LabelKGEinZahl"),
                QStringLiteral("Anzahl der Einlagen während des Jahres: "), 396, 42);
    // Count and list button close up to their labels, so that the buttons
    // have room for their captions inside the panel.
    SpinEditKGEinZahl = NewRowSpin(PanelKGGnr, QStringLiteral("SpinEditKGEinZahl"), 620, 42, 0, 12);
    BitBtnKGEinlagen =
        ui::NewButton<TBitBtn>(PanelKGGnr, QStringLiteral("BitBtnKGEinlagen"),
                               QStringLiteral("     Eingabe Einlagen"), 664, 40, 116);
    NewRowLabel(PanelKGGnr, QStringLiteral("LabelKGEntZahl"),
                QStringLiteral("Zahl der Entnahmen während des Jahres: "), 396, 66);
    // Same range of 0 to 12 as the deposit count. BitBtnKGEntnahmenClick and RadioGroupKGArtClick
    // force it to 0 for a limited partner.
    SpinEditKGEntZahl = NewRowSpin(PanelKGGnr, QStringLiteral("SpinEditKGEntZahl"), 620, 66, 0, 12);
    BitBtnKGEntnahmen = ui::NewButton<TBitBtn>(PanelKGGnr, QStringLiteral("BitBtnKGEntnahmen"),
                                               QStringLiteral("Eingabe Entnahmen"), 664, 64, 116);
    NewRowLabel(PanelKGGnr, QStringLiteral("LabelKGAnteil"),
                QStringLiteral("Anteil des Gesellschafters am Restgewinn/Verlust: "), 396, 90);
    EditKGAnteil = NewRowEdit(PanelKGGnr, QStringLiteral("EditKGAnteil"), 692, 90);

    // Open and Save sit left below the partner box, and the evaluation button sits at its right
    // edge.
    BitBtnKGLaden = ui::NewButton<TBitBtn>(PanelKGEin, QStringLiteral("BitBtnKGLaden"),
                                           QStringLiteral("Öffnen"), 4, 197, 120);
    BitBtnKGSpeichern = ui::NewButton<TBitBtn>(PanelKGEin, QStringLiteral("BitBtnKGSpeichern"),
                                               QStringLiteral("Speichern"), 128, 197, 120);
    BitBtnKGAus = ui::NewButton<TBitBtn>(PanelKGEin, QStringLiteral("BitBtnKGAus"),
                                         QStringLiteral("Auswertung"), 660, 197, 120);

    // Both lists are built on the input panel with the same last argument. They differ only in
    // their control names, their title and the noun used in their texts.
    KgDeposits = std::make_unique<TPartnerList>(
        PanelKGEin,
        PartnerListNames{"PanelKGKapEin", "Kapitaleinlagen während des Jahres:      Nr.",
                         "LabelKGEinGnr", "LabelKGEinNr", "DateTimePickerKG1", "EditKGEin",
                         "SpeedButtoKGEinZurueck2", "SpeedButtonKGEinVor", "BitBtnKGEinOk",
                         "Einlage"},
        228);
    KgWithdrawals = std::make_unique<TPartnerList>(
        PanelKGEin,
        PartnerListNames{"PanelKGKapEnt", "Privatentnahmen während des Jahres:  Nr.",
                         "LabelKGEntGnr", "LabelKGEntNr", "DateTimePickerKG2", "EditKGEnt",
                         "SpeedButtonKGEntZurueck", "SpeedButtonKGEntvor", "BitBtnKGEntOk",
                         "Entnahme"},
        228);
    // Deposits and withdrawals of one list come in the order of their dates.
    auto dateOrder = [this](const char* what, bool deposits) {
        // j is the 1-based number of the entry being dated. The first entry has nothing before it
        // and always passes. For j = 3 the date is checked against the stored date of entry 2
        // (index 1). It passes only if it is strictly later, so an equal date is refused. A stored
        // date that does not parse also leads to the message.
        return [this, what, deposits](int j, const QDate& date) -> std::optional<QString> {
            if (j < 2)
                return std::nullopt;
            // Reads the shown partner's stored dates, so KgCurrent must be between 1 and the size
            // of the partner array whenever a list checks a date.
            const TKgGesellschafter& p = Kg.Partner[KgCurrent - 1];
            const QString previous = deposits ? p.DepositDates[j - 2] : p.WithdrawalDates[j - 2];
            const QDate before = TPartnerList::DateOf(previous);
            if (before.isValid() && date > before)
                return std::nullopt;
            return QStringLiteral("Datum muss später sein als das Datum\nder letzten ") +
                   QString::fromLatin1(what) + QStringLiteral(" vom ") + previous;
        };
    };
    KgDeposits->CheckDate = dateOrder("Einlage", true);
    KgWithdrawals->CheckDate = dateOrder("Entnahme", false);
    // The group holds the topic panel, the input panel, the partner box, the evaluation button and
    // the year, count, open and save controls. Both lists report their end to it, and Button1Click
    // calls ListFinished directly.
    KgArea = {PanelKG,
              PanelKGEin,
              PanelKGGnr,
              BitBtnKGAus,
              {SpinEditKGGanz, EditKGJahr, BitBtnKGLaden, BitBtnKGSpeichern}};
    for (TPartnerList* list : {KgDeposits.get(), KgWithdrawals.get()})
        list->OnFinished = [this] { KgArea.ListFinished(); };
    // Both panels stay hidden until Button1Click starts a case.
    PanelKGEin->Hide();
    PanelKG->Hide();
    // Each field is named with its label's text, without the trailing colon.
    for (const auto& [field, caption] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {EditKGJahr, "Abrechnungsjahr"},
             {EditKG1, "Jahresgewinn"},
             {EditKG2, "Zinssatz für die Verzinsung des Kapitals in %"},
             {EditKG3, "Zinssatz für Entnahmen in %"},
             {EditKG4, "Zinssatz für ausstehende Einlagen in %"},
             {EditKG5, "Eingebrachtes Kapital am Jahresanfang"},
             {EditKG6, "Ausstehende Einlagen"},
             {EditKG7, "Tätigkeitsvergütung"},
             {EditKGAnteil, "Anteil des Gesellschafters am Restgewinn/Verlust"}})
        NameField(field, QString::fromUtf8(caption));

    EditKGJahr->OnExit = [this] { kgYearExit(); };
    // Only a figure that reads successfully and is negative resets the capital rate to 0. A
    // refused entry leaves EditKG2 unchanged. BitBtnKGAusClick repeats this reset and also shows
    // OhgLossMessage.
    EditKG1->OnExit = [this] {
        if (readNumberField(EditKG1, Kg.P) && Kg.P < 0)
            EditKG2->SetText(QStringLiteral("0"));
    };
    // The three rates are read into Kg as they are left. These are the values that the print and
    // the file use.
    EditKG2->OnExit = [this] { readNumberField(EditKG2, Kg.iK, FigureSign::Rate); };
    EditKG3->OnExit = [this] { readNumberField(EditKG3, Kg.iE, FigureSign::Rate); };
    EditKG4->OnExit = [this] { readNumberField(EditKG4, Kg.iA, FigureSign::Rate); };
    // The per-partner fields write straight into Kg.Partner[KgCurrent - 1], so each exit stores
    // into the partner that is shown.
    EditKG5->OnExit = [this] {
        readNumberField(EditKG5, Kg.Partner[KgCurrent - 1].Capital, FigureSign::Amount);
    };
    EditKG6->OnExit = [this] {
        readNumberField(EditKG6, Kg.Partner[KgCurrent - 1].Outstanding, FigureSign::Amount);
    };
    EditKG7->OnExit = [this] {
        readNumberField(EditKG7, Kg.Partner[KgCurrent - 1].Fee, FigureSign::Amount);
    };
    EditKGAnteil->OnExit = [this] {
        readNumberField(EditKGAnteil, Kg.Partner[KgCurrent - 1].Share, FigureSign::Amount);
    };
    // Ties the four partner edits, six exit handlers (the two count spins included), the number
    // label, KgCurrent and the store and show callbacks together. KgBox.MoveTo and KgBox.Commit
    // store and show partners through StoreKgPartner and ShowKgPartner.
    KgBox = {{EditKG5, EditKG6, EditKG7, EditKGAnteil},
             {&EditKG5->OnExit, &EditKG6->OnExit, &EditKG7->OnExit, &EditKGAnteil->OnExit,
              &SpinEditKGEinZahl->OnExit, &SpinEditKGEntZahl->OnExit},
             LabelKGGnr,
             &KgCurrent,
             [this](int k) { StoreKgPartner(k); },
             [this](int k) { ShowKgPartner(k); }};
    // Reads the deposit picker's minimum date at each call, so after kgYearExit it follows the new
    // year. Only the first 10 characters of the date text are kept.
    const auto lowestDate = [this] {
        return TPartnerList::DateText(KgDeposits->Picker->MinDate()).left(10);
    };
    // Partners are numbered from 1 here, so each callback indexes k - 1.
    ownPartnerCount(SpinEditKGGanz, {.partners = &Kg.Partners,
                                     .current = &KgCurrent,
                                     .box = &KgBox,
                                     .holds =
                                         [](int k) {
                                             // A partner holds entries if capital, outstanding
                                             // deposits or fee is non-zero, or if any deposit or
                                             // withdrawal is counted. Share, kind and the paid-out
                                             // flag do not count, so a partner with only a share
                                             // of 3 counts as empty.
                                             const TKgGesellschafter& p = Kg.Partner[k - 1];
                                             return p.Capital != 0 || p.Outstanding != 0 ||
                                                    p.Fee != 0 || p.Deposits > 0 ||
                                                    p.Withdrawals > 0;
                                         },
                                     .drop =
                                         [lowestDate](int k) {
                                             // As a case started anew has it.
                                             TKgGesellschafter& p = Kg.Partner[k - 1];
                                             // Resets to defaults, with a share of 1 as
                                             // Button1Click shows it. Every date slot is filled
                                             // with the year's first day, not just the counted
                                             // ones.
                                             p = TKgGesellschafter{};
                                             p.Share = 1;
                                             p.DepositDates.fill(lowestDate());
                                             p.WithdrawalDates.fill(lowestDate());
                                         }});
    // The list getter runs at call time, so it always refers to the partner shown at that moment.
    // The flag true selects deposits and false selects withdrawals.
    ownListCount(
        SpinEditKGEinZahl, [this] { return ListOf(Kg.Partner[KgCurrent - 1], true); }, true,
        &KgCurrent, lowestDate);
    ownListCount(
        SpinEditKGEntZahl, [this] { return ListOf(Kg.Partner[KgCurrent - 1], false); }, false,
        &KgCurrent, lowestDate);
    // Leaving a count spin opens its list, just as the button next to it does.
    SpinEditKGEinZahl->OnExit = [this] { BitBtnKGEinlagenClick(); };
    SpinEditKGEntZahl->OnExit = [this] { BitBtnKGEntnahmenClick(); };
    RadioGroupKGArt->OnClick = [this] {
        // What was typed for the partner stays his: checked and stored
        // before he is shown again in his new kind. A figure his fields
        // refuse is refused first (message, keys on it) and the kind stays.
        if (!KgBox.Commit()) {
            // The radio group is set back to the stored kind with its OnClick moved out, so
            // SetItemIndex cannot re-enter this handler. The handler is put back afterwards.
            const bool limited = Kg.Partner[KgCurrent - 1].Limited;
            auto handler = std::move(RadioGroupKGArt->OnClick);
            RadioGroupKGArt->SetItemIndex(limited ? 1 : 0);
            RadioGroupKGArt->OnClick = std::move(handler);
            return;
        }
        RadioGroupKGArtClick();
    };
    SpeedButtonKGGnrVor->OnClick = [this] { SpeedButtonKGGnrVorClick(); };
    SpeedButtonKGGnrzurueck->OnClick = [this] { SpeedButtonKGGnrzurueckClick(); };
    BitBtnKGEinlagen->OnClick = [this] { BitBtnKGEinlagenClick(); };
    BitBtnKGEntnahmen->OnClick = [this] { BitBtnKGEntnahmenClick(); };
    BitBtnKGAus->OnClick = [this] { BitBtnKGAusClick(); };
    BitBtnKGEin->OnClick = [this] { BitBtnKGEinClick(); };
    BitBtnKGDruck->OnClick = [this] { BitBtnKGDruckClick(); };
    BitBtnKGExcel->OnClick = [this] { BitBtnAGExcelClick(); };
    BitBtnKGSpeichern->OnClick = [this] { BitBtnKGSpeichernClick(); };
    BitBtnKGLaden->OnClick = [this] { BitBtnKGLadenClick(); };

    // Enter in `from` moves focus to `to()`. The target is computed when the key arrives, so the
    // current visibility decides where focus goes.
    auto next = [](TEdit* from, std::function<QWidget*()> to) {
        from->OnKeyPress = [to](QChar& key) { ui::FocusOnEnter(to(), key); };
    };
    next(EditKGJahr, [this] { return EditKG1; });
    next(EditKG1, [this] { return EditKG2; });
    // Enter goes over the rates on to the first partner's capital, never
    // into the partner count (a figure typed there would become a count).
    next(EditKG2, [this] { return EditKG3; });
    next(EditKG3, [this] { return EditKG4; });
    // When the partner box is hidden, a list panel is taken to be open. Focus goes to the deposit
    // picker if that list is open, otherwise to the withdrawal picker.
    next(EditKG4, [this]() -> QWidget* {
        if (PanelKGGnr->isVisible())
            return EditKG5;
        return KgDeposits->IsOpen() ? KgDeposits->Picker : KgWithdrawals->Picker;
    });
    next(EditKG5, [this] { return EditKG6; });
    // Skips the fee field when it is hidden for a limited partner.
    next(EditKG6, [this]() -> QWidget* { return EditKG7->Visible() ? EditKG7 : EditKGAnteil; });
    next(EditKG7, [this] { return EditKGAnteil; });
    // Enter in the partner count jumps straight to the shown partner's capital.
    SpinEditKGGanz->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditKG5, key); };
    // Enter from the last field of a partner goes on to the next partner's
    // capital as it goes from field to field.
    EditKGAnteil->OnKeyPress = [this](QChar& key) {
        // Code 13 is the Enter key (carriage return). Any other key passes through untouched.
        if (key != QChar(13))
            return;
        // Clears the key so that the edit does no further handling of it.
        key = QChar();
        // With 2 partners, Enter on partner 1 stores it and shows partner 2 at its capital field.
        // On partner 2 focus goes to the evaluation button.
        if (KgCurrent < SpinEditKGGanz->Value())
            KgBox.MoveTo(KgCurrent + 1, EditKG5, true);
        else
            BitBtnKGAus->SetFocus();
    };
}

// --- opening and input
// --------------------------------------------------------------------------------

void TFormAG::kgYearExit()
{
    // A year the field refuses changes nothing: the lists and dates keep the old year.
    if (!readYearField(EditKGJahr, Kg.Year))
        return;
    // Both lists get the year first, so firstDay is read from a picker that already follows it.
    KgDeposits->SetYear(Kg.Year);
    KgWithdrawals->SetYear(Kg.Year);
    const QDate firstDay = KgDeposits->Picker->MinDate();
    // Runs over the whole partner array, not just the first Kg.Partners, so every slot gets dates
    // in the new year.
    for (int k = 1; k <= int(Kg.Partner.size()); ++k) {
        TKgGesellschafter& p = Kg.Partner[k - 1];
        const bool shown = k == KgCurrent;  // its counts may not be stored yet
        // The larger of the stored and shown counts is passed. If Deposits is 1 but the spin shows
        // 3, 3 counts as used.
        PartnerUnusedDatesTo(p, std::max(p.Deposits, shown ? SpinEditKGEinZahl->Value() : 0),
                             std::max(p.Withdrawals, shown ? SpinEditKGEntZahl->Value() : 0),
                             firstDay);
    }
}

// Starts a fresh case. The order matters: fields first, then Kg.Reset, then the year, and only
// then the partner defaults, which depend on that year.
void TFormAG::Button1Click()
{
    // If startOver declines, the current case stays exactly as it was.
    if (!startOver())
        return;
    // The partner shown before belongs to the last use: nothing is stored for it.
    KgCurrent = 1;
    HideAllPanels();
    // The field defaults match the values Kg is given below: amounts 0, rates 4 and share 1.
    for (TEdit* e : {EditKG1, EditKG5, EditKG6, EditKG7, KgDeposits->Amount, KgWithdrawals->Amount})
        e->SetText(QStringLiteral("0"));
    for (TEdit* e : {EditKG2, EditKG3, EditKG4})
        e->SetText(QStringLiteral("4"));
    EditKGAnteil->SetText(QStringLiteral("1"));
    // Nothing of the case before stays: no partner, entry, kind or flag.
    Kg.Reset();
    // Kg.Reset is followed by rates of 4, the same figures EditKG2 to EditKG4 were just given.
    Kg.iK = Kg.iE = Kg.iA = 4;
    SpinEditKGGanz->SetValue(2);
    Memo->SetLines({QStringLiteral("Mit diesem Programmteil kann"),
                    QStringLiteral("die Gewinnverteilung "), QStringLiteral(" "),
                    QStringLiteral("für die Gesellschafter einer KG"), QStringLiteral(" "),
                    QStringLiteral("berechnet und ausgegeben werden.")});
    KgDeposits->Panel->Hide();
    KgWithdrawals->Panel->Hide();
    KgArea.ListFinished();
    showTopicPart(PanelKG, PanelKGEin);
    // kgYearExit reads the proposed year into Kg.Year and sets both lists' year. Only after that
    // does MinDate give the right first day for ResetKgPartners.
    EditKGJahr->SetText(QString::number(GewinnProposedYear()));
    kgYearExit();
    ResetKgPartners(Kg, TPartnerList::DateText(KgDeposits->Picker->MinDate()));
    SpinEditKGEinZahl->SetValue(0);
    SpinEditKGEntZahl->SetValue(0);
    // Two partners by default, taken from the spin just set.
    Kg.Partners = SpinEditKGGanz->Value();
    KgCurrent = 1;
    LabelKGGnr->SetCaption(QStringLiteral("1"));
    // ShowKgPartner sets the radio group to partner 1's kind. RadioGroupKGArtClick then reads that
    // kind back and shows the partner once more.
    ShowKgPartner(1);
    RadioGroupKGArtClick();
    EditKGJahr->SetFocus();
    Memo->Show();
}

// Takes the kind shown in the radio group into the current partner. If the partner becomes limited
// while a withdrawal count is set, that count is dropped.
void TFormAG::RadioGroupKGArtClick()
{
    TKgGesellschafter& p = Kg.Partner[KgCurrent - 1];
    p.Limited = RadioGroupKGArt->ItemIndex() == 1;
    const int withdrawals = SpinEditKGEntZahl->Value();
    if (p.Limited && withdrawals > 0) {
        // Withdrawals typed for the partner go with the switch: asked first,
        // "Nein" (the default, Escape) keeps him a general partner.
        const bool typed =
            std::any_of(p.WithdrawalAmounts.begin(), p.WithdrawalAmounts.begin() + withdrawals,
                        [](double amount) { return amount != 0; });
        if (typed) {
            if (ui::MessageDlgDefault(kgNoWithdrawalsMessage + kgWithdrawalsGoQuestion,
                                      ui::mtConfirmation, ui::mbYesNo, ui::mbNo) != ui::mrYes) {
                // Answering "Nein" undoes the change. ShowKgPartner puts the radio group back to
                // "Komplementär" without running this handler.
                p.Limited = false;
                ShowKgPartner(KgCurrent);
                return;
            }
        } else {
            ui::ShowMessage(kgNoWithdrawalsMessage);
        }
        // Blocking the spin's signals keeps the count change from reaching the spin's handlers a
        // second time. Focus then goes to the count.
        const QSignalBlocker quiet(SpinEditKGEntZahl);  // asked above already
        SpinEditKGEntZahl->SetValue(0);
        p.Withdrawals = 0;
        SpinEditKGEntZahl->SetFocus();
    }
    ShowKgPartner(KgCurrent);
}

// Reads all partner fields into partner k. Both spins go through TakeCount first; their results
// are not checked here.
void TFormAG::StoreKgPartner(int k)
{
    TKgGesellschafter& p = Kg.Partner[k - 1];
    SpinEditKGEinZahl->TakeCount();
    SpinEditKGEntZahl->TakeCount();
    p.Share = NumberOrZero(EditKGAnteil);
    p.Capital = NumberOrZero(EditKG5);
    p.Outstanding = NumberOrZero(EditKG6);
    p.Fee = NumberOrZero(EditKG7);
    p.FeePaidOut = CheckBoxKGVerguetung->Checked();
    p.Limited = RadioGroupKGArt->ItemIndex() == 1;
    p.Deposits = SpinEditKGEinZahl->Value();
    p.Withdrawals = SpinEditKGEntZahl->Value();
    // A count of 0 clears that partner's amounts. The dates stay as they are.
    if (p.Deposits == 0)
        p.DepositAmounts.fill(0);
    if (p.Withdrawals == 0)
        p.WithdrawalAmounts.fill(0);
}

// Works on a copy of the partner, so nothing here changes Kg.
void TFormAG::ShowKgPartner(int k)
{
    // A limited partner draws no fee: it is hidden and not counted, but kept
    // for a switch back to "Komplementär".
    const TKgGesellschafter p = Kg.Partner[k - 1];
    for (QWidget* w : std::initializer_list<QWidget*>{EditKG7, CheckBoxKGVerguetung, Label29})
        w->setVisible(!p.Limited);
    EditKGAnteil->SetText(rtl::EntryFigureText(p.Share, 0));
    EditKG5->SetText(rtl::EntryFigureText(p.Capital, 0));
    EditKG6->SetText(rtl::EntryFigureText(p.Outstanding, 0));
    EditKG7->SetText(rtl::EntryFigureText(p.Fee, 0));
    CheckBoxKGVerguetung->SetChecked(p.FeePaidOut);
    // The radio group is set only when it differs from the partner's kind. Its OnClick is moved
    // out meanwhile, so RadioGroupKGArtClick does not run.
    if (RadioGroupKGArt->ItemIndex() != (p.Limited ? 1 : 0)) {
        auto handler = std::move(RadioGroupKGArt->OnClick);
        RadioGroupKGArt->SetItemIndex(p.Limited ? 1 : 0);
        RadioGroupKGArt->OnClick = std::move(handler);
    }
    // The counts are set without a signal blocker.
    SpinEditKGEinZahl->SetValue(p.Deposits);
    SpinEditKGEntZahl->SetValue(p.Withdrawals);
}

// At the last partner the box stays on it and only moves focus to the evaluation button.
void TFormAG::SpeedButtonKGGnrVorClick()
{
    if (KgCurrent < SpinEditKGGanz->Value())
        KgBox.MoveTo(KgCurrent + 1, EditKG5);
    else
        KgBox.MoveTo(KgCurrent, BitBtnKGAus);
}

// Never goes below partner 1.
void TFormAG::SpeedButtonKGGnrzurueckClick()
{
    KgBox.MoveTo(std::max(KgCurrent - 1, 1));
}

// The deposit list opens only if the count is accepted, is above 0 and the list is not open yet.
// The other list and the paid-out flag are passed along with it.
void TFormAG::BitBtnKGEinlagenClick()
{
    if (SpinEditKGEinZahl->TakeCount() && SpinEditKGEinZahl->Value() > 0 && !KgDeposits->IsOpen())
        OpenPartnerList(KgArea, *KgDeposits, *KgWithdrawals, KgCurrent, Kg.Partner[KgCurrent - 1],
                        true, SpinEditKGEinZahl->Value(), CheckBoxKGVerguetung->Checked());
}

void TFormAG::BitBtnKGEntnahmenClick()
{
    if (!SpinEditKGEntZahl->TakeCount() || SpinEditKGEntZahl->Value() == 0 ||
        KgWithdrawals->IsOpen())
        return;
    // The kind shown in the radio group decides, not the stored Limited. A limited partner gets
    // the message and a count of 0, and no list opens.
    if (RadioGroupKGArt->ItemIndex() == 1) {
        ui::ShowMessage(kgNoWithdrawalsMessage);
        const QSignalBlocker quiet(SpinEditKGEntZahl);
        SpinEditKGEntZahl->SetValue(0);
        Kg.Partner[KgCurrent - 1].Withdrawals = 0;
        return;
    }
    OpenPartnerList(KgArea, *KgWithdrawals, *KgDeposits, KgCurrent, Kg.Partner[KgCurrent - 1],
                    false, SpinEditKGEntZahl->Value(), CheckBoxKGVerguetung->Checked());
}

// --- evaluation
// ------------------------------------------------------------------------------------------

void TFormAG::BitBtnKGAusClick()
{
    // The kind shown counts as chosen.
    Kg.Partner[KgCurrent - 1].Limited = RadioGroupKGArt->ItemIndex() == 1;
    // The count through its rule: a lowered one has asked and dropped.
    if (!SpinEditKGGanz->TakeCount())
        return;
    // Any message from CheckKgKinds stops the evaluation before the partner box is committed.
    if (const auto kinds = CheckKgKinds(Kg)) {
        ui::ShowMessage(*kinds);
        return;
    }
    // The memo is hidden before the checks and stays hidden even when one of them refuses.
    Memo->Hide();
    if (!KgBox.Commit() || !readYearField(EditKGJahr, Kg.Year))
        return;
    // A share of 0 counts the same for every partner, shown or stored; the
    // field shows what counts.
    for (int i = 0; i < Kg.Partners; ++i)
        Kg.Partner[i].Share = KgShareForEvaluation(Kg.Partner[i].Share, Kg.Partner[i].Limited);
    // The loop above changes only the first Kg.Partners shares. The field shows the share that now
    // counts for the current partner.
    EditKGAnteil->SetText(rtl::EntryFigureText(Kg.Partner[KgCurrent - 1].Share, 0));
    if (!readNumberField(EditKG1, Kg.P))
        return;
    // A loss does not stop the evaluation. It sets the capital rate field to 0 and shows a
    // message, so the read that follows gives iK = 0.
    if (Kg.P < 0) {
        EditKG2->SetText(QStringLiteral("0"));
        ui::ShowMessage(OhgLossMessage);
    }
    if (!readNumberField(EditKG2, Kg.iK, FigureSign::Rate) ||
        !readNumberField(EditKG3, Kg.iE, FigureSign::Rate) ||
        !readNumberField(EditKG4, Kg.iA, FigureSign::Rate))
        return;
    // The same refusal check as Save, with focus on the year.
    if (refuseCase(KgFileRefusal(Kg), EditKGJahr))
        return;
    // On an error, focus goes to the share field only when the error names the share.
    if (const auto error = ComputeKgDistribution(Kg)) {
        ui::ShowMessage(error->message);
        if (error->focusShare)
            EditKGAnteil->SetFocus();
        return;
    }
    // The refusal carries a rate text, which replaces EditKG2 before the message appears.
    if (const auto refusal = KgRefusalOf(Kg)) {
        EditKG2->SetText(refusal->rateText);
        EditKG2->SetFocus();
        ui::ShowMessage(refusal->message);
        return;
    }
    // This check comes only after the distribution has been computed into Kg.
    if (KgDeposits->IsOpen() || KgWithdrawals->IsOpen()) {
        ui::ShowMessage(QStringLiteral("Bitte erst Eingabe beenden!"));
        return;
    }
    // A table whose figures have more digits than the grid can hold is refused, and focus goes to
    // the profit field.
    const KgTable table = BuildKgTable(Kg);
    if (refuseDigitsNotHeld(table.rows, EditKG1))
        return;
    HideAllPanels();
    PanelGridTitel->SetCaption(QStringLiteral("Gewinnverteilung der KG"));
    showTopicPart(PanelKG, PanelKGAus);
    if (const auto notice = KgFeeNotice(Kg))
        ui::ShowMessage(*notice);
    // The grid gets 13 columns, 100 wide by default, with columns 0, 1 and 10 set apart.
    StringGrid->SetColCount(13);
    StringGrid->SetDefaultColWidth(100);
    StringGrid->SetColWidths(0, 50);
    StringGrid->SetColWidths(1, 125);
    StringGrid->SetColWidths(10, 150);
    showRows(table.rows);
    // The table's messages are shown after its rows are filled but before the grid is shown.
    for (const QString& m : table.messages)
        ui::ShowMessage(m);
    showResultGrid();
    BitBtnKGEin->SetFocus();
}

// Returns to the input with every value kept.
void TFormAG::BitBtnKGEinClick()
{
    HideAllPanels();
    showTopicPart(PanelKG, PanelKGEin);
    EditKG1->SetFocus();
}

// Prints with the year label's caption and the case's figures from Kg.
void TFormAG::BitBtnKGDruckClick()
{
    printPartnership(LabelKGJahr->Caption(), Kg.Year, Kg.P, Kg.iK, Kg.iE, Kg.iA);
}

// --- the "*.kg" file
// ---------------------------------------------------------------------------------------

void TFormAG::BitBtnKGSpeichernClick()
{
    // What is saved is what the fields show, and only what they can hold.
    if (!KgBox.Commit() || !readYearField(EditKGJahr, Kg.Year) || !readNumberField(EditKG1, Kg.P) ||
        !readNumberField(EditKG2, Kg.iK, FigureSign::Rate) ||
        !readNumberField(EditKG3, Kg.iE, FigureSign::Rate) ||
        !readNumberField(EditKG4, Kg.iA, FigureSign::Rate))
        return;
    // The count through its rule: a lowered one has asked and dropped.
    if (!SpinEditKGGanz->TakeCount())
        return;
    // The same refusal check as the evaluation uses, with focus on the year.
    if (refuseCase(KgFileRefusal(Kg), EditKGJahr))
        return;
    // WriteKgFile writes from Kg, which the reads above have just filled from the fields.
    saveFile(QStringLiteral("Daten/KG"), QStringLiteral("kg"), QStringLiteral("KG-Dateien|*.kg"),
             [](const QString& path) { return WriteKgFile(path, Kg); });
}

void TFormAG::BitBtnKGLadenClick()
{
    // If the file is not read, the fields stay as they were. The record message is built from
    // Kg.Partners after the read.
    if (!openFile(
            QStringLiteral("Daten/KG"), QStringLiteral("kg"), QStringLiteral("KG-Dateien|*.kg"),
            [](const QString& path, QString* why) { return ReadKgFile(path, Kg, why); },
            // One record per partner, as the entry counts them.
            [] { return rtl::RecordsReadMessage(Kg.Partners); }))
        return;
    // KgCurrent must be 1 before kgYearExit, which reads the count spins for the partner it
    // numbers.
    KgCurrent = 1;
    SpinEditKGGanz->SetValue(Kg.Partners);
    EditKGJahr->SetText(QString::number(Kg.Year));
    // Reads the year back from the field into Kg.Year and fills every partner's unused dates
    // within that year.
    kgYearExit();
    EditKG1->SetText(rtl::EntryFigureText(Kg.P, 0));
    EditKG2->SetText(rtl::EntryFigureText(Kg.iK, 0));
    EditKG3->SetText(rtl::EntryFigureText(Kg.iE, 0));
    EditKG4->SetText(rtl::EntryFigureText(Kg.iA, 0));
    LabelKGGnr->SetCaption(QStringLiteral("1"));
    ShowKgPartner(1);
    // The list amount edits show partner 1's first deposit and first withdrawal.
    KgDeposits->Amount->SetText(rtl::EntryFigureText(Kg.Partner[0].DepositAmounts[0], 0));
    KgWithdrawals->Amount->SetText(rtl::EntryFigureText(Kg.Partner[0].WithdrawalAmounts[0], 0));
}
