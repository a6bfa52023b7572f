#pragma once
// The list of one partner's deposits or withdrawals during the year, as the
// partnership screens enter it: entry number, date picker bounded to the
// accounting year, amount, "<" and ">", "Eingabe beenden". Used four times
// (deposits and withdrawals of the general and the limited partnership).
// Dates are stored as "dd.mm.yyyy".
#include "distribution/TopicBar.h"
#include "ui/Controls.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

struct PartnerListNames {
    const char* panel;
    const char* caption;
    const char* labelGnr;
    const char* labelNr;
    const char* picker;
    const char* amount;
    const char* back;
    const char* forward;
    const char* ok;
    const char* item;  // one entry of the list, as a refusal names it: "Einlage"
};

class TPartnerList {
public:
    // Built into parent at top, hidden.
    TPartnerList(QWidget* parent, const PartnerListNames& names, int top);

    TPanel* Panel;
    TLabel* LabelGnr;
    TLabel* LabelNr;
    TDateTimePicker* Picker;
    TEdit* Amount;
    TSpeedButton* Back;
    TSpeedButton* Forward;
    TBitBtn* Ok;

    // Runs after "Eingabe beenden" has checked and stored the entry and
    // hidden the list (a refused entry keeps the list open).
    std::function<void()> OnFinished;
    // A date refused for entry j (1-based): the message; nothing when it passes.
    std::function<std::optional<QString>(int j, const QDate& date)> CheckDate;

    bool IsOpen() const { return Panel->Visible(); }
    int Current() const { return current_; }
    // Shows entry 1 of a partner's list of count entries.
    void Open(int partner, int count, double* amounts, QString* dates);
    void Finish();
    void StepForward();
    void StepBack();
    // The accounting year: the picker is bounded to it and shows its first
    // day; a date outside it is refused.
    void SetYear(int year);

    static QString DateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
    static QDate DateOf(const QString& text)
    {
        return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    }

private:
    // The amount converts and the date passes CheckDate; false (message,
    // focus on the field) otherwise.
    bool entrySound();
    // A date outside the accounting year, or one CheckDate refuses: the
    // message naming the entry.
    std::optional<QString> dateRefusal(const QDate& date) const;
    // The picker bounded to the year, widened to a stored date shown.
    void boundPicker(const QDate& shown);
    void store();
    void showEntry();
    void amountExit();
    void pickerExit();

    double* amounts_ = nullptr;
    QString* dates_ = nullptr;
    int count_ = 0;
    int current_ = 1;
    int year_ = 2000;
    QString item_;
};

// A changed accounting year: the entries beyond a list's count hold no
// stored date; one of another year starts on the year's first day
// (firstDay). The dates in use stay as stored, and the list refuses them by
// name where they lie outside the year.
template <class Partner>
void PartnerUnusedDatesTo(Partner& p, int deposits, int withdrawals, const QDate& firstDay)
{
    const auto move = [&firstDay](auto& dates, int used) {
        for (int j = std::max(used, 0); j < int(dates.size()); ++j) {
            const QDate d = QDate::fromString(dates[j], QStringLiteral("dd.MM.yyyy"));
            if (d.isValid() && d.year() != firstDay.year())
                dates[j] = firstDay.toString(QStringLiteral("dd.MM.yyyy"));
        }
    };
    move(p.DepositDates, deposits);
    move(p.WithdrawalDates, withdrawals);
}


// The proposed accounting year: the year before the current one.
int GewinnProposedYear();
// A year typed into a year field; nothing when it is none a date can have.
std::optional<int> GewinnYearRead(const QString& text);
inline const QString GewinnYearMessage =
    QStringLiteral("Bitte ein Jahr zwischen 100 und 9999 eingeben!");

// The input panel of a partnership screen around its lists: a list opens in
// place of the partner's box (the panel 300 pixels high, the evaluation
// button hidden) and gives the place back when it is finished.
// While a list is open, the controls in locked are disabled: the partner
// count, the year the list's dates are bounded to, and the file buttons,
// which would save without the entry shown or drop it.
struct PartnerInputArea {
    TPanel* topic;
    TPanel* input;
    QWidget* partnerBox;
    QWidget* evaluate;
    std::vector<QWidget*> locked;
    void OpenList();
    void ListFinished();
};

// What sign a figure of the partnership screens may have: the profit any,
// amounts of capital, contributions, fees, shares, deposits and
// withdrawals and the interest rates none below 0.
enum class FigureSign { Any, Amount, Rate };

// The number in edit as value; an empty field counts as 0 (and shows it).
// A text that is no number, or a negative amount or rate, is refused with
// its message and the focus on the field.
bool ReadNumberField(TEdit* edit, double& value, FigureSign sign = FigureSign::Any);

// The partner box of a partnership screen and the one way of moving from
// partner to partner ("<", ">", the partner count). What the box shows
// belongs to the partner shown: before a move its number fields are
// checked (a text that does not convert is refused with the focus on it,
// and the move does not happen) and everything is stored for that partner;
// then the partner arrived at is shown from its own record. The fields'
// exit handlers stay quiet during the move: a field that the focus leaves
// then would otherwise store what it shows for the partner arrived at.
struct PartnerBox {
    std::vector<TEdit*> numbers;
    std::vector<TNotifyEvent*> exits;
    TLabel* label;
    int* current;
    std::function<void(int k)> store;
    std::function<void(int k)> show;

    // The partner shown stored; false when a number field is refused.
    bool Commit();
    // Partner k shown (k may be the current one), then focus on focus when
    // given, as Enter moves it from field to field when byEnter; false when
    // refused.
    bool MoveTo(int k, QWidget* focus = nullptr, bool byEnter = false);
};

// Opens partner k's deposits (or withdrawals) in list, closing other first;
// count and the paid-out flag as the screen shows them are taken over.
template <class Partner>
void OpenPartnerList(PartnerInputArea& area, TPartnerList& list, TPartnerList& other, int k,
                     Partner& p, bool deposits, int count, bool feePaidOut)
{
    if (other.IsOpen())
        other.Finish();
    area.OpenList();
    p.FeePaidOut = feePaidOut;
    if (deposits) {
        p.Deposits = count;
        list.Open(k, count, p.DepositAmounts.data(), p.DepositDates.data());
    } else {
        p.Withdrawals = count;
        list.Open(k, count, p.WithdrawalAmounts.data(), p.WithdrawalDates.data());
    }
}
