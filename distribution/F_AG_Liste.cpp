/*
 * Drives a hidden panel that walks one partner's list of dated amounts one entry at a time, and
 * writes into the caller's arrays passed to Open. Open sets those arrays, the count and position
 * 1, then shows the entry. "<", ">" and "Eingabe beenden" each run entrySound and then store
 * before they move or hide, and dateRefusal is the single year-and-CheckDate test behind every
 * date check. The same file holds the shared number-field reader, PartnerBox moves that keep exit
 * handlers quiet, year reading, and the resize of the input area while a list is open.
 */
#include "distribution/F_AG_Liste.h"

#include "distribution/PartnerInterest.h"

#include "rtl/Format.h"
#include "rtl/TypedFigure.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"

#include <QLineEdit>

#include <utility>

// Lays every control out at fixed pixel positions inside a 782 by 66 panel; all object names come
// from n, so each of the four lists gets distinct names.
TPartnerList::TPartnerList(QWidget* parent, const PartnerListNames& n, int top)
    : item_(QString::fromUtf8(n.item))
{
    Panel = ui::NewControl<TPanel>(parent, QString::fromLatin1(n.panel));
    Panel->SetBounds(4, top, 782, 66);
    NewRowLabel(Panel, QString::fromLatin1(n.panel) + QStringLiteral("Titel"),
                QString::fromUtf8(n.caption), 8, 3);
    LabelNr = NewRowLabel(Panel, QString::fromLatin1(n.labelNr), QStringLiteral("1"), 300, 3);
    LabelGnr = NewRowLabel(Panel, QString::fromLatin1(n.labelGnr),
                           QStringLiteral("Gesellschafter Nr. 1"), 360, 3);
    NewRowLabel(Panel, QString::fromLatin1(n.picker) + QStringLiteral("Label"),
                QStringLiteral("Datum: "), 8, 33);
    Picker = ui::NewControl<TDateTimePicker>(Panel, QString::fromLatin1(n.picker));
    Picker->SetBounds(60, 32, 110, 22);
    NewRowLabel(Panel, QString::fromLatin1(n.amount) + QStringLiteral("Label"),
                QStringLiteral("Betrag:"), 190, 33);
    Amount = ui::NewControl<TEdit>(Panel, QString::fromLatin1(n.amount));
    Amount->SetBounds(250, 32, 110, 22);
    Back = ui::NewControl<TSpeedButton>(Panel, QString::fromLatin1(n.back));
    Back->SetCaption(QStringLiteral("<"));
    Back->SetBounds(380, 31, 25, 25);
    Forward = ui::NewControl<TSpeedButton>(Panel, QString::fromLatin1(n.forward));
    Forward->SetCaption(QStringLiteral(">"));
    Forward->SetBounds(408, 31, 25, 25);
    Ok = ui::NewButton<TBitBtn>(Panel, QString::fromLatin1(n.ok), QStringLiteral("Eingabe beenden"),
                                450, 31, 140);
    // The panel stays hidden until Open: IsOpen reads its visibility, and both exit handlers do
    // nothing while it is hidden.
    Panel->Hide();
    NameField(Amount, QStringLiteral("Betrag"));
    NameField(Picker, QStringLiteral("Datum"));

    Picker->OnExit = [this] { pickerExit(); };
    Amount->OnExit = [this] { amountExit(); };
    Picker->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Amount, key); };
    // Enter in the amount goes to ">" while later entries remain, otherwise to Ok. For example,
    // with count 3 and current 3, it goes to Ok.
    Amount->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(current_ < count_ ? static_cast<QWidget*>(Forward) : Ok, key);
    };
    Forward->OnClick = [this] { StepForward(); };
    Back->OnClick = [this] { StepBack(); };
    Ok->OnClick = [this] { Finish(); };
}

void TPartnerList::SetYear(int year)
{
    year_ = year;
    // An invalid date bounds the picker to exactly the year, so MinDate is then January 1 of
    // year_.
    boundPicker(QDate());
    Picker->SetDate(Picker->MinDate());
}

void TPartnerList::boundPicker(const QDate& shown)
{
    // Widened first, so that the new bounds never cross the old ones. A
    // stored date outside the year widens them so that it shows as stored.
    Picker->SetMinDate(QDate(100, 1, 1));
    Picker->SetMaxDate(QDate(9999, 12, 31));
    // Example: with year 2023 and a shown date of 15.06.2022, the bounds become 15.06.2022 to
    // 31.12.2023, so the stored date stays selectable.
    QDate first(year_, 1, 1);
    QDate last(year_, 12, 31);
    if (shown.isValid()) {
        first = std::min(first, shown);
        last = std::max(last, shown);
    }
    Picker->SetMinDate(first);
    Picker->SetMaxDate(last);
}

std::optional<QString> TPartnerList::dateRefusal(const QDate& date) const
{
    // Inside the year, the date is refused only by CheckDate, called with the 1-based entry
    // number; without CheckDate it passes.
    if (date.year() == year_)
        return CheckDate ? CheckDate(current_, date) : std::nullopt;
    // Outside the year the message names the partner caption, item_ and the entry number, whatever
    // CheckDate would say.
    return LabelGnr->Caption() + QStringLiteral(", ") + item_ + QStringLiteral(" Nr. ") +
           QString::number(current_) + QStringLiteral(": Das Datum ") + DateText(date) +
           QStringLiteral(" liegt nicht im Abrechnungsjahr ") + QString::number(year_) +
           QStringLiteral(".\nBitte ein Datum des Jahres ") + QString::number(year_) +
           QStringLiteral(" eingeben!");
}

// The arrays are not owned and must hold at least count entries; entries are addressed as current_
// - 1.
void TPartnerList::Open(int partner, int count, double* amounts, QString* dates)
{
    amounts_ = amounts;
    dates_ = dates;
    count_ = count;
    current_ = 1;
    LabelGnr->SetCaption(QStringLiteral("Gesellschafter Nr. ") + QString::number(partner));
    // Resized so that a longer partner number is not cut off.
    LabelGnr->adjustSize();
    Panel->Show();
    showEntry();
}

void TPartnerList::store()
{
    // Guards the array access: before Open, or with an index outside 1..count_, nothing is
    // written.
    if (!amounts_ || current_ < 1 || current_ > count_)
        return;
    double v = 0;
    // The amount is written only when the trimmed text parses, but the picker's date is always
    // written.
    if (rtl::TryStrToFloat(rtl::Trim(Amount->Text()), v))
        amounts_[current_ - 1] = v;
    dates_[current_ - 1] = DateText(Picker->Date());
}

void TPartnerList::showEntry()
{
    if (!amounts_ || current_ < 1 || current_ > count_)
        return;
    Amount->SetText(rtl::EntryFigureText(amounts_[current_ - 1], 0));
    // A new entry starts at the year's first day; a stored date shows as
    // stored, also one the year no longer holds (the year was changed
    // under it): that one is refused by name until a date of the year is
    // typed, never moved into the year unasked.
    const QDate d = DateOf(dates_[current_ - 1]);
    boundPicker(d);
    Picker->SetDate(d.isValid() ? d : Picker->MinDate());
    LabelNr->SetCaption(QString::number(current_));
    // Only a stored date from another year is announced here; dateRefusal always returns a message
    // for such a date.
    if (d.isValid() && d.year() != year_)
        if (const auto refusal = dateRefusal(d))
            ui::ShowMessage(*refusal);
    Picker->SetFocus();
}

bool TPartnerList::entrySound()
{
    double v = 0;
    // The amount is checked first, so a refused amount stops here and the date is not tested.
    if (!ReadNumberField(Amount, v, FigureSign::Amount))
        return false;
    if (const auto message = dateRefusal(Picker->Date())) {
        ui::ShowMessage(*message);
        Picker->SetFocus();
        return false;
    }
    return true;
}

void TPartnerList::StepForward()
{
    // The entry shown is checked and stored before the next one shows.
    if (!entrySound())
        return;
    store();
    // At the last entry ">" still checks and stores, then shows the same entry again.
    if (current_ < count_)
        ++current_;
    showEntry();
}

void TPartnerList::StepBack()
{
    if (!entrySound())
        return;
    store();
    // At entry 1 "<" likewise stores and reshows entry 1.
    if (current_ > 1)
        --current_;
    showEntry();
}

void TPartnerList::Finish()
{
    // The entry shown is checked as "<" and ">" check it: a refused amount
    // or date is never dropped.
    if (!entrySound())
        return;
    store();
    // Hidden before OnFinished runs, so IsOpen is already false inside the callback and exit
    // handlers triggered by focus changes return early.
    Panel->Hide();
    if (OnFinished)
        OnFinished();
}

void TPartnerList::amountExit()
{
    // Exit handlers can fire while the panel is being hidden; this guard stops them writing or
    // warning then.
    if (!Panel->isVisible())
        return;
    double v = 0;
    if (!ReadNumberField(Amount, v, FigureSign::Amount))
        return;
    // The amount is written on exit without waiting for store; a date is only warned about on exit
    // and is written by store alone.
    if (amounts_ && current_ >= 1 && current_ <= count_)
        amounts_[current_ - 1] = v;
}

void TPartnerList::pickerExit()
{
    if (!Panel->isVisible())
        return;
    if (const auto message = dateRefusal(Picker->Date())) {
        ui::ShowMessage(*message);
        Picker->SetFocus();
    }
}

// An empty field is rewritten as "0" before parsing. Refusals are tried in order: no number, too
// large, then negative for Rate or Amount; FigureSign::Any accepts negatives. value is left
// untouched on refusal.
bool ReadNumberField(TEdit* edit, double& value, FigureSign sign)
{
    if (rtl::Trim(edit->Text()).isEmpty())
        edit->SetText(QStringLiteral("0"));
    double v = 0;
    QString refusal;
    if (!rtl::TryStrToFloat(rtl::Trim(edit->Text()), v))
        refusal = QStringLiteral("Fehler bei der Eingabe!");
    else if (const auto tooLarge = FigureTooLargeRefusal(v))
        refusal = *tooLarge;
    else if (v < 0 && sign == FigureSign::Rate)
        refusal = QStringLiteral("Zinssatz muss positiv sein!");
    else if (v < 0 && sign == FigureSign::Amount)
        refusal = QStringLiteral("Der Betrag darf nicht negativ sein!");
    if (!refusal.isEmpty()) {
        ui::ShowMessage(NamedRefusal(refusal, edit));
        edit->SetFocus();
        return false;
    }
    value = v;
    return true;
}

bool PartnerBox::Commit()
{
    // Every figure of a partner is an amount or a share: none below 0.
    for (TEdit* e : numbers) {
        // The first refused field ends the loop, so store is not called and nothing of the partner
        // is written.
        double v = 0;
        if (!ReadNumberField(e, v, FigureSign::Amount))
            return false;
    }
    store(*current);
    return true;
}

bool PartnerBox::MoveTo(int k, QWidget* focus, bool byEnter)
{
    if (!Commit())
        return false;
    // Each handler is taken out and cleared, keeping the same index order as exits, so that show
    // and the focus change below run with no exit handler set.
    std::vector<TNotifyEvent> kept;
    kept.reserve(exits.size());
    for (TNotifyEvent* e : exits)
        kept.push_back(std::exchange(*e, nullptr));
    *current = k;
    label->SetCaption(QString::number(k));
    show(k);
    if (focus && byEnter) {
        // A synthetic carriage return goes through the same FocusOnEnter call that the fields'
        // Enter handlers use.
        QChar enter(u'\r');
        ui::FocusOnEnter(focus, enter);
    } else if (focus) {
        ui::SetFocusTo(focus);
    }
    // Handlers are restored only after focus has moved, so the focus change itself also stays
    // quiet.
    for (std::size_t i = 0; i < exits.size(); ++i)
        *exits[i] = std::move(kept[i]);
    return true;
}

int GewinnProposedYear()
{
    // Run in 2024, this proposes 2023.
    return QDate::currentDate().year() - 1;
}

std::optional<int> GewinnYearRead(const QString& text)
{
    int year = 0;
    // Accepts 100 to 9999, the same range as the picker's widest bounds in boundPicker and as
    // GewinnYearMessage.
    if (!rtl::TryStrToInt(rtl::Trim(text), year) || year < 100 || year > 9999)
        return std::nullopt;
    return year;
}

void PartnerInputArea::OpenList()
{
    partnerBox->hide();
    evaluate->hide();
    for (QWidget* w : locked)
        w->setEnabled(false);
    // The input panel grows to 300 and the topic stays 26 pixels taller, at 326.
    input->SetHeight(300);
    topic->SetHeight(input->Height() + 26);
}

void PartnerInputArea::ListFinished()
{
    // Back to 225, which makes the topic 251.
    input->SetHeight(225);
    topic->SetHeight(input->Height() + 26);
    partnerBox->show();
    evaluate->show();
    for (QWidget* w : locked)
        w->setEnabled(true);
}
