#pragma once
// Network plan ("Netzplan"): activities numbered 1, 2, … with durations and
// successors (always of a higher number), earliest and latest times, total
// and free float, the critical path, a calendar of work days and the plan
// file "*.npd". Plain computation; the production form shows the results.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class TBlatt;

inline constexpr int ActivityListSize = 10;  // successors and predecessors
inline constexpr int ActivityNameLength = 100;
inline constexpr int ActivityRecordSize = 176;
// The longest project a calendar and a schedule list day by day.
inline constexpr int MaxProjectDays = 10000;

struct ActivityRecord {
    qint32 Nr = 0;
    QString Name;
    qint32 Duration = 0;
    qint32 SuccessorCount = 0;
    qint32 PredecessorCount = 0;
    qint32 EarliestStart = 0;   // FAZ
    qint32 EarliestFinish = 0;  // FEZ
    qint32 LatestStart = 0;     // SAZ
    qint32 LatestFinish = 0;    // SEZ
    std::array<quint16, ActivityListSize> Successors{};
    std::array<quint16, ActivityListSize> Predecessors{};

    bool operator==(const ActivityRecord&) const = default;
};

// The topic's plan; lives for the whole run (the chart redraws from it).
struct NetworkPlanState {
    QList<ActivityRecord> Activities;  // index = number - 1
    QList<qint32> FreeFloat;           // one per activity, not stored in files
    qint32 ProjectEnd = 0;             // 0 until the first computation
    QDate StartDate;                   // null until a calendar is built
    bool Error = false;                // the last computation was refused
    QString ErrorMessage;              // why, as the user is told
    QString ErrorReason;               // the same without the headline
    // The entry the refusal names: an activity's number (0: none) and its
    // duration (-1) or a successor field (0 … 9).
    int ErrorActivity = 0;
    int ErrorField = -1;

    void Reset();
};
extern NetworkPlanState NetworkPlan;

// --- entry ---------------------------------------------------------------------

// The field checks on leaving a field: the message to show, naming the
// activity, the field and what it takes, or nothing. A duration may be
// empty; a successor text (index 0 for the first) empty after trimming
// becomes "0" (normalised is set to the text the field should hold).
std::optional<QString> CheckDurationText(const QString& text, int activity);
std::optional<QString> CheckSuccessorText(const QString& text, int currentActivity, int index,
                                          QString& normalised);

// The record of activity n from the entry texts: the name cut to 100
// characters, a duration that is no whole number counts as 0, successors
// greater than 0 in edit order without gaps (a text that is no whole
// number up to 65535 counts as no successor). The times and predecessor
// lists are kept from previous.
ActivityRecord ActivityFromTexts(int n, const QString& name, const QString& duration,
                                 const QStringList& successorTexts, const ActivityRecord& previous);

// The predecessor lists from the successors, in ascending number order;
// unused entries 0. A successor that names no activity is skipped, and so
// is an eleventh predecessor: such a plan is refused by NetworkPlanIsValid.
void BuildPredecessorLists(QList<ActivityRecord>& activities);

// False for successors that name no activity or not a higher number, and
// for an activity with more than ten predecessors.
bool NetworkPlanIsValid(const QList<ActivityRecord>& activities);

// The first entry of a plan the evaluation refuses: the activity (its
// number), the field (-1 the duration, 0 … 9 a successor; -2 none of them)
// and why, as the user is told.
struct NetworkPlanFault {
    int activity = 0;
    int field = -2;
    QString reason;
};
std::optional<NetworkPlanFault> FirstNetworkPlanFault(const QList<ActivityRecord>& activities);

// Forward and backward pass, free float and ProjectEnd; sets Error and
// ErrorMessage for an invalid plan (nothing computed then), for any
// negative time or float, and for a finish after MaxProjectDays (ProjectEnd
// is 0 then, so that no calendar is built for it).
void ComputeNetworkPlan(NetworkPlanState& plan);

// --- tables (rows of texts, header first) ---------------------------------------

QList<QStringList> ActivityListRows(const QList<ActivityRecord>& activities);
QList<QStringList> NetworkTableRows(const NetworkPlanState& plan);
QList<QStringList> CriticalPathRows(const NetworkPlanState& plan);

// The columns of a table (by its title) that hold texts: names and lists
// of activity numbers. An export writes them as the text shown ("4,10"),
// never as a number.
QList<int> NetworkPlanListColumns(const QString& title);

// "Planablauf": ProjectEnd + 1 rows; row d holds day d and the text of the
// d-th work day (empty when there is none); an activity's number goes to
// FAZ/SAZ at the row after its start and to FEZ/SEZ at the row of its
// finish, each kept within 1 … ProjectEnd.
QList<QStringList> ScheduleRows(const NetworkPlanState& plan, const QStringList& workDayTexts);

// --- calendar -------------------------------------------------------------------

struct CalendarDay {
    QDate date;
    QString text;  // "Mo, 03.03.2003"
};

CalendarDay CalendarDayOf(QDate date);

// The first allowed day from date on: a Saturday not allowed moves to the
// Sunday, then a Sunday not allowed to the Monday.
QDate NextAllowedDay(QDate date, bool saturday, bool sunday);

// count work days from start.
QList<CalendarDay> WorkDays(QDate start, int count, bool saturday, bool sunday);

// Moves the chosen work days (indexes) to the holidays, each replaced by a
// new work day after the last one.
void ExcludeHolidays(QList<CalendarDay>& workDays, QList<CalendarDay>& holidays, QList<int> chosen,
                     bool saturday, bool sunday);
// The work days afresh for another start or weekend: the holidays taken
// out before stay taken out where they are still work days, and stay
// listed where they are not (to come back when those days are worked again).
void RebuildWorkDays(QList<CalendarDay>& workDays, QList<CalendarDay>& holidays, QDate start,
                     int count, bool saturday, bool sunday);
// Moves the chosen holidays back before the first later work day, dropping
// the last work day; a holiday that is a listed work day is only removed,
// one later than every work day stays.
void AddBackHolidays(QList<CalendarDay>& workDays, QList<CalendarDay>& holidays, QList<int> chosen);

// --- file "*.npd" ------------------------------------------------------------------

QByteArray EncodeNetworkPlan(const QList<ActivityRecord>& activities);
// Nothing when the bytes are no plan: a length other than 4 + 176 · count,
// a negative count, an activity not numbered by its place, a name not of
// the code page, list counts outside 0 … 10, a predecessor that names no
// activity, predecessor lists other than those the successors give,
// unused entries that are not 0, or what no entry takes (a successor not
// larger than its activity, a negative duration, more than ten
// predecessors). A plan saved while it was typed opens as it stands: a
// successor beyond the last activity, or a plan whose times cannot be
// worked out, is refused by the evaluation only. problem, when given, gets
// what is wrong, as the user is told. A save writes the predecessors of
// the successors. (The stored start and finish days are not read: every
// result is worked out afresh.)
std::optional<QList<ActivityRecord>> DecodeNetworkPlan(const QByteArray& bytes,
                                                       QString* problem = nullptr);

// Why a plan may not be saved (the loader would refuse it): what no entry
// takes, the entry it names; nothing for a plan that may be saved, also
// one still being typed.
std::optional<NetworkPlanFault> NetworkPlanSaveRefusal(const QList<ActivityRecord>& activities);

// --- chart (ChartNo 602) ----------------------------------------------------------

void DrawNetworkPlanChart(TBlatt& sheet, const NetworkPlanState& plan);
