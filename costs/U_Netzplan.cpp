/*
 * Critical-path planning for a list of numbered activities: entry texts are checked and turned
 * into activity records, predecessor lists are derived from the typed successors, and a forward
 * and a backward pass give earliest and latest times plus free float. The results feed text
 * tables, a day-by-day schedule on a work-day calendar with holidays, a fixed-record binary file,
 * and a bar chart. All of it rests on successors always carrying larger numbers than their
 * activity, so every predecessor sits earlier in the list and each pass needs one sweep.
 * ComputeNetworkPlan reads the Predecessors lists, so BuildPredecessorLists must have filled them
 * from the successors first. The global NetworkPlan is the state these steps share.
 */
#include "costs/U_Netzplan.h"

#include "rtl/Format.h"
#include "rtl/RecordFile.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "shell/TopicState.h"

#include <algorithm>
#include <cmath>

// Shared by entry, evaluation, tables and chart; the registration below returns it to its
// defaults.
NetworkPlanState NetworkPlan;

// Assigning a default-constructed state resets every field at once, activities and error texts
// included, so a field added later is reset without touching this.
void NetworkPlanState::Reset()
{
    *this = NetworkPlanState{};
}

namespace {

// The comma expression calls RegisterStateReset during static initialisation and stores true; the
// variable exists only so that call happens.
const bool networkPlanResetRegistered = (RegisterStateReset([] { NetworkPlan.Reset(); }), true);

// A whole number in the text (blanks around it allowed).
std::optional<qint64> NetzplanWholeNumber(const QString& text)
{
    bool ok = false;
    // toLongLong fails on an empty text, a fraction or a value outside 64 bits, so " 12 " gives 12
    // while "2.5" and "" give nullopt.
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

bool NetzplanBlank(const QString& text)
{
    // Only an empty text or exactly one blank counts as blank; two blanks are not blank, fail as a
    // number and get the whole-number message.
    return text.isEmpty() || text == QStringLiteral(" ");
}

// Takes at most the list's capacity even when count is larger, as a predecessor count can be, and
// skips zeros: {3, 5, 0} with count 3 gives "3,5".
QString NetzplanJoined(const std::array<quint16, ActivityListSize>& list, int count)
{
    QStringList parts;
    for (int i = 0; i < std::min(count, ActivityListSize); ++i)
        if (list[i] != 0)
            parts << QString::number(list[i]);
    return parts.join(QLatin1Char(','));
}

QStringList NetzplanTimesRow(const NetworkPlanState& plan, int i)
{
    // Total float is LatestStart minus EarliestStart in 64 bits so extreme times cannot wrap;
    // FreeFloat.value gives 0 when the plan has not been computed and the list is shorter.
    const ActivityRecord& a = plan.Activities[i];
    return {QString::number(a.Nr),
            a.Name,
            QString::number(a.EarliestStart),
            QString::number(a.EarliestFinish),
            QString::number(a.LatestStart),
            QString::number(a.LatestFinish),
            QString::number(qint64(a.LatestStart) - a.EarliestStart),
            QString::number(plan.FreeFloat.value(i))};
}

QStringList NetzplanTimesHeader()
{
    // Column order matches NetzplanTimesRow, which the network and critical-path tables both use.
    return {QStringLiteral("Nr."),           QStringLiteral("Vorgang"),    QStringLiteral("FAZ"),
            QStringLiteral("FEZ"),           QStringLiteral("SAZ"),        QStringLiteral("SEZ"),
            QStringLiteral("Puffer gesamt"), QStringLiteral("Puffer frei")};
}

// Record layout of the plan file.
constexpr int kNpdNr = 0;
// Byte offsets inside one activity record; each list holds ActivityListSize 16-bit entries,
// written at offset + 2 * k, so the successors fill the bytes up to the predecessors' offset.
constexpr int kNpdName = 4;
constexpr int kNpdDuration = 108;
constexpr int kNpdSuccessorCount = 112;
constexpr int kNpdPredecessorCount = 116;
constexpr int kNpdEarliestStart = 120;
constexpr int kNpdEarliestFinish = 124;
constexpr int kNpdLatestStart = 128;
constexpr int kNpdLatestFinish = 132;
constexpr int kNpdSuccessors = 136;
constexpr int kNpdPredecessors = 156;

}  // namespace

// --- entry ---------------------------------------------------------------------

std::optional<QString> CheckDurationText(const QString& text, int activity)
{
    // A blank duration is accepted here; ActivityFromTexts then stores 0 for it, because it fails
    // as a number there.
    if (NetzplanBlank(text))
        return std::nullopt;
    const auto v = NetzplanWholeNumber(text);
    QString reason;
    // Checks run in this order, so "2.5" gets the whole-number message, "-3" the positive-number
    // one, and only a valid non-negative number can be too long.
    if (!v || *v > INT32_MAX || *v < INT32_MIN)
        reason = QStringLiteral("Bitte ganze Zahl eingeben");
    else if (*v < 0)
        reason = QStringLiteral("Bitte positive Zahl eingeben");
    // No plan holding a longer activity can be worked out.
    else if (*v > MaxProjectDays)
        reason = QStringLiteral("Die Dauer ist zu lang.");
    else
        return std::nullopt;
    return reason + QStringLiteral("\nTätigkeit %1, Dauer: eine ganze Zahl von 0 bis %2 Tage")
                        .arg(activity)
                        .arg(rtl::Format(QStringLiteral("%.0n"), {double(MaxProjectDays)}));
}

std::optional<QString> CheckSuccessorText(const QString& text, int currentActivity, int index,
                                          QString& normalised)
{
    // A blank successor is handed back as "0", meaning no successor; any other text is handed back
    // untrimmed.
    normalised = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    const auto v = NetzplanWholeNumber(normalised);
    QString reason;
    // The lists hold 16-bit numbers: a larger one would wrap.
    if (!v || *v < 0 || *v > 65535)
        reason = QStringLiteral("Bitte natürliche Zahl eingeben");
    else if (*v > 0 && *v <= currentActivity)
        reason = QStringLiteral("Nachfolger muss größere Zahl sein");
    else
        return std::nullopt;
    return reason +
           QStringLiteral("\nTätigkeit %1, %2. Nachfolger: 0 oder eine ganze Zahl von %3 bis %4")
               .arg(currentActivity)
               .arg(index + 1)
               .arg(currentActivity + 1)
               .arg(rtl::Format(QStringLiteral("%.0n"), {65535.0}));
}

ActivityRecord ActivityFromTexts(int n, const QString& name, const QString& duration,
                                 const QStringList& successorTexts, const ActivityRecord& previous)
{
    // Starting from the previous record keeps its computed times and predecessor lists; only
    // number, name, duration and successors are replaced.
    ActivityRecord a = previous;
    a.Nr = n;
    a.Name = name.left(ActivityNameLength);
    const auto d = NetzplanWholeNumber(duration);
    // A duration that does not parse becomes 0 without a message; refusing it is
    // CheckDurationText's task.
    a.Duration = d && *d >= INT32_MIN && *d <= INT32_MAX ? qint32(*d) : 0;
    a.Successors.fill(0);
    a.SuccessorCount = 0;
    // Successors are packed to the front: for the texts "0", "5", "7" the list becomes {5, 7, 0,
    // …} with count 2, which is the packing the file decoder insists on. Their order relative to n
    // is not checked here.
    for (int i = 0; i < std::min(int(successorTexts.size()), ActivityListSize); ++i) {
        const auto s = NetzplanWholeNumber(successorTexts[i]);
        if (s && *s > 0 && *s <= 65535)
            a.Successors[a.SuccessorCount++] = quint16(*s);
    }
    return a;
}

// Clears all predecessor lists, then for every activity j appends j + 1 to each of its successors,
// so predecessors come out in ascending order: 1→3 and 2→3 give activity 3 the list {1, 2}.
// Successors beyond the plan, typed ahead, are skipped.
void BuildPredecessorLists(QList<ActivityRecord>& activities)
{
    for (ActivityRecord& a : activities) {
        a.PredecessorCount = 0;
        a.Predecessors.fill(0);
    }
    const int count = int(activities.size());
    for (int j = 0; j < count; ++j) {
        const ActivityRecord& a = activities[j];
        for (int k = 0; k < std::clamp(a.SuccessorCount, 0, ActivityListSize); ++k) {
            const int s = a.Successors[k];
            if (s < 1 || s > count)
                continue;
            ActivityRecord& succ = activities[s - 1];
            // The count keeps rising past the list's capacity without writing, so an overfull list
            // shows as PredecessorCount above ActivityListSize; the fault check reports it and the
            // encoder clamps it.
            if (succ.PredecessorCount < ActivityListSize)
                succ.Predecessors[succ.PredecessorCount] = quint16(j + 1);
            ++succ.PredecessorCount;
        }
    }
}

// Stricter than the typing check: every successor must lie after its own activity and within the
// plan, and every predecessor within 1 … count.
bool NetworkPlanIsValid(const QList<ActivityRecord>& activities)
{
    const int count = int(activities.size());
    for (int j = 0; j < count; ++j) {
        const ActivityRecord& a = activities[j];
        if (a.SuccessorCount < 0 || a.SuccessorCount > ActivityListSize || a.PredecessorCount < 0 ||
            a.PredecessorCount > ActivityListSize)
            return false;
        for (int k = 0; k < a.SuccessorCount; ++k)
            if (a.Successors[k] <= j + 1 || a.Successors[k] > count)
                return false;
        for (int k = 0; k < a.PredecessorCount; ++k)
            if (a.Predecessors[k] < 1 || a.Predecessors[k] > count)
                return false;
    }
    return true;
}

namespace {

const char* const kPlanRefused = "Netzplan kann nicht berechnet werden!\n";

void RefusePlan(NetworkPlanState& plan, const QString& reason)
{
    // ErrorReason holds the reason alone, ErrorMessage the same reason under the refusal headline.
    plan.Error = true;
    plan.ErrorReason = reason;
    plan.ErrorMessage = QString::fromUtf8(kPlanRefused) + reason;
}

QString CheckInputsReason()
{
    return QStringLiteral("Bitte Eingaben kontrollieren!");
}

}  // namespace

namespace {

// The first entry of the plan that is refused: with typed, what no entry
// takes (a plan being typed may name successors still to come); otherwise
// all the evaluation refuses before it computes.
std::optional<NetworkPlanFault> NetzplanFault(const QList<ActivityRecord>& activities, bool typed)
{
    // This count text appears only in the message for a successor that does not exist.
    const int count = int(activities.size());
    const QString plan = count == 1 ? QStringLiteral("der Plan hat nur 1 Tätigkeit")
                                    : QStringLiteral("der Plan hat nur %1 Tätigkeiten").arg(count);
    for (int j = 0; j < count; ++j) {
        const ActivityRecord& a = activities[j];
        const int n = j + 1;
        // Field codes in the faults: -2 marks a list as a whole, -1 the duration, and a value k ≥
        // 0 the k-th successor. An overfull predecessor list is reported separately below, since
        // BuildPredecessorLists can produce one legitimately.
        if (a.SuccessorCount < 0 || a.SuccessorCount > ActivityListSize || a.PredecessorCount < 0)
            return NetworkPlanFault{n, -2,
                                    QStringLiteral("Tätigkeit %1: Die Nachfolgerliste ist "
                                                   "beschädigt.")
                                        .arg(n)};
        if (a.Duration < 0)
            return NetworkPlanFault{
                n, -1, QStringLiteral("Tätigkeit %1: Die Dauer darf nicht negativ sein.").arg(n)};
        for (int k = 0; k < a.SuccessorCount; ++k) {
            if (a.Successors[k] <= n)
                return NetworkPlanFault{n, k,
                                        QStringLiteral("Tätigkeit %1: Nachfolger %2 muss eine "
                                                       "größere Nummer als %1 haben.")
                                            .arg(n)
                                            .arg(a.Successors[k])};
            // While typing, a successor beyond the last activity may still be entered later, so
            // only the evaluation refuses it.
            if (!typed && a.Successors[k] > count)
                return NetworkPlanFault{n, k,
                                        QStringLiteral("Tätigkeit %1: Nachfolger %2 gibt es "
                                                       "nicht, %3.")
                                            .arg(n)
                                            .arg(a.Successors[k])
                                            .arg(plan)};
        }
        if (a.PredecessorCount > ActivityListSize)
            return NetworkPlanFault{n, -2,
                                    QStringLiteral("Tätigkeit %1 hat %2 Vorgänger, erlaubt sind\n"
                                                   "höchstens %3 Vorgänger je Tätigkeit.")
                                        .arg(n)
                                        .arg(a.PredecessorCount)
                                        .arg(ActivityListSize)};
        for (int k = 0; k < a.PredecessorCount; ++k)
            if (a.Predecessors[k] < 1 || a.Predecessors[k] > count)
                return NetworkPlanFault{
                    n, -2,
                    QStringLiteral("Tätigkeit %1: Die Vorgänger passen nicht zu den Nachfolgern.")
                        .arg(n)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<NetworkPlanFault> FirstNetworkPlanFault(const QList<ActivityRecord>& activities)
{
    // The evaluation's check, where successors must already exist.
    return NetzplanFault(activities, false);
}

void ComputeNetworkPlan(NetworkPlanState& plan)
{
    QList<ActivityRecord>& acts = plan.Activities;
    const int count = int(acts.size());
    // Clearing the error state first keeps an earlier refusal from lingering; an empty plan
    // returns without an error and leaves times and ProjectEnd as they were.
    plan.Error = false;
    plan.ErrorMessage.clear();
    plan.ErrorReason.clear();
    plan.ErrorActivity = 0;
    plan.ErrorField = -1;
    if (count == 0)
        return;
    if (const auto fault = FirstNetworkPlanFault(acts)) {
        RefusePlan(plan, fault->reason);
        plan.ErrorActivity = fault->activity;
        plan.ErrorField = fault->field;
        return;
    }
    // 64-bit sums: a huge duration gives an error, not a wrapped time.
    bool overflow = false;
    // Clamps a 64-bit time into 32 bits and flags the overflow, so later steps work on bounded
    // values while the plan is still refused below.
    auto narrow = [&overflow](qint64 v) {
        if (v > INT32_MAX || v < INT32_MIN)
            overflow = true;
        return qint32(std::clamp<qint64>(v, INT32_MIN, INT32_MAX));
    };
    // Forward pass: each predecessor has a smaller number, so its EarliestFinish is final when
    // activity i is reached. With predecessors finishing at 3 and 5, the start is 5 and a duration
    // of 2 finishes at 7. The first activity always starts at 0.
    for (int i = 0; i < count; ++i) {
        ActivityRecord& a = acts[i];
        qint64 start = 0;
        if (i > 0)
            for (int k = 0; k < a.PredecessorCount; ++k)
                start = std::max<qint64>(start, acts[a.Predecessors[k] - 1].EarliestFinish);
        a.EarliestStart = narrow(start);
        a.EarliestFinish = narrow(qint64(a.EarliestStart) + a.Duration);
    }
    // The project end is taken from the last activity's earliest finish.
    plan.ProjectEnd = acts.last().EarliestFinish;
    // Backward pass in reverse order, so every successor's LatestStart is already set. The last
    // activity ends at its own earliest finish, an activity without successors at the project end,
    // others at the smallest successor start: starts 8 and 6 give a finish of 6 and, with duration
    // 2, a start of 4.
    for (int i = count - 1; i >= 0; --i) {
        ActivityRecord& a = acts[i];
        qint64 finish = plan.ProjectEnd;
        if (i == count - 1) {
            finish = a.EarliestFinish;
        } else if (a.SuccessorCount > 0) {
            finish = acts[a.Successors[0] - 1].LatestStart;
            for (int k = 1; k < a.SuccessorCount; ++k)
                finish = std::min<qint64>(finish, acts[a.Successors[k] - 1].LatestStart);
        }
        a.LatestFinish = narrow(finish);
        a.LatestStart = narrow(qint64(a.LatestFinish) - a.Duration);
    }
    // Free float is the earliest successor start minus the own earliest finish: finishing at 5
    // with successors starting at 7 and 9 gives 2. The last activity and activities without
    // successors keep 0.
    plan.FreeFloat = QList<qint32>(count, 0);
    for (int i = 0; i < count - 1; ++i) {
        const ActivityRecord& a = acts[i];
        if (a.SuccessorCount == 0 || a.Successors[0] == 0)
            continue;
        qint64 first = acts[a.Successors[0] - 1].EarliestStart;
        for (int k = 1; k < a.SuccessorCount; ++k)
            first = std::min<qint64>(first, acts[a.Successors[k] - 1].EarliestStart);
        plan.FreeFloat[i] = narrow(first - a.EarliestFinish);
    }
    // Any negative time or free float refuses the plan with the request to check the inputs.
    bool negative = overflow;
    qint32 lastFinish = 0;
    for (int i = 0; i < count; ++i) {
        const ActivityRecord& a = acts[i];
        negative = negative || a.EarliestStart < 0 || a.EarliestFinish < 0 || a.LatestStart < 0 ||
                   a.LatestFinish < 0 || plan.FreeFloat[i] < 0;
        // The length limit uses the largest earliest finish, not only the last activity's.
        lastFinish = std::max(lastFinish, a.EarliestFinish);
    }
    // A calendar and a schedule list every day of the project: a longer
    // one would take hours and more memory than there is.
    if (overflow || lastFinish > MaxProjectDays) {
        // Zeroing the project end leaves the schedule and its day rows empty for a refused plan;
        // the activities keep their computed times.
        plan.ProjectEnd = 0;
        RefusePlan(plan, QStringLiteral("Die Projektdauer darf höchstens %1 Tage betragen.")
                             .arg(rtl::Format(QStringLiteral("%.0n"), {double(MaxProjectDays)})));
        return;
    }
    // Checked after the length, so an overlong plan reports its length rather than the general
    // request.
    if (negative)
        RefusePlan(plan, CheckInputsReason());
}

// --- tables ---------------------------------------------------------------------

QList<QStringList> ActivityListRows(const QList<ActivityRecord>& activities)
{
    // One header row, then one row per activity; NetzplanJoined clamps counts beyond the list
    // capacity.
    QList<QStringList> rows{{QStringLiteral("Nr."), QStringLiteral("Vorgang"),
                             QStringLiteral("Dauer"), QStringLiteral("Vorgänger"),
                             QStringLiteral("Nachfolger")}};
    for (const ActivityRecord& a : activities)
        rows.append({QString::number(a.Nr), a.Name, QString::number(a.Duration),
                     NetzplanJoined(a.Predecessors, a.PredecessorCount),
                     NetzplanJoined(a.Successors, a.SuccessorCount)});
    return rows;
}

QList<int> NetworkPlanListColumns(const QString& title)
{
    // Indices into the rows built here: name, predecessors and successors of the activity list;
    // the date and the four time columns of the schedule, whose cells hold comma lists.
    if (title == QStringLiteral("Tätigkeiten"))
        return {1, 3, 4};
    if (title == QStringLiteral("Planablauf"))
        return {1, 2, 3, 4, 5};
    // The activities' names, which may read as numbers.
    return {1};
}

QList<QStringList> NetworkTableRows(const NetworkPlanState& plan)
{
    QList<QStringList> rows{NetzplanTimesHeader()};
    for (int i = 0; i < plan.Activities.size(); ++i)
        rows.append(NetzplanTimesRow(plan, i));
    return rows;
}

QList<QStringList> CriticalPathRows(const NetworkPlanState& plan)
{
    QList<QStringList> rows{NetzplanTimesHeader()};
    for (int i = 0; i < plan.Activities.size(); ++i) {
        const ActivityRecord& a = plan.Activities[i];
        // Critical means neither total nor free float: an activity with equal earliest and latest
        // start and free float 0.
        if (a.LatestStart == a.EarliestStart && plan.FreeFloat.value(i) == 0)
            rows.append(NetzplanTimesRow(plan, i));
    }
    return rows;
}

QList<QStringList> ScheduleRows(const NetworkPlanState& plan, const QStringList& workDayTexts)
{
    // One row per project day, 1 … ProjectEnd; a negative end gives none. A day without a calendar
    // text gets an empty date.
    const int end = std::max(0, plan.ProjectEnd);
    QList<QStringList> rows{{QStringLiteral("Nr."), QStringLiteral("Datum"), QStringLiteral("FAZ"),
                             QStringLiteral("FEZ"), QStringLiteral("SAZ"), QStringLiteral("SEZ")}};
    for (int d = 1; d <= end; ++d)
        rows.append({rtl::Format(QStringLiteral("%10d"), {d}), workDayTexts.value(d - 1), QString(),
                     QString(), QString(), QString()});
    if (end == 0)
        return rows;
    // Times in 64 bits: a time at the end of the range plus one does not wrap.
    auto put = [&rows, end](qint64 row, int col, qint32 nr) {
        // Clamping puts a time of 0 into day 1 and one past the end into the last day; activities
        // sharing a cell are joined with ", ".
        QString& cell = rows[int(std::clamp<qint64>(row, 1, end))][col];
        if (!cell.isEmpty())
            cell += QStringLiteral(", ");
        cell += QString::number(nr);
    };
    for (const ActivityRecord& a : plan.Activities) {
        // Start times count the days already done, so a start of 0 falls on day 1, while a finish
        // of 3 means the end of day 3 and is entered as is.
        put(qint64(a.EarliestStart) + 1, 2, a.Nr);
        put(a.EarliestFinish, 3, a.Nr);
        put(qint64(a.LatestStart) + 1, 4, a.Nr);
        put(a.LatestFinish, 5, a.Nr);
    }
    return rows;
}

// --- calendar -------------------------------------------------------------------

CalendarDay CalendarDayOf(QDate date)
{
    return {date, rtl::ShortDayDateText(date)};
}

QDate NextAllowedDay(QDate date, bool saturday, bool sunday)
{
    // Saturday is checked before Sunday, so with both excluded a Saturday moves two days to
    // Monday; with only Sunday excluded a Saturday stays.
    if (!saturday && date.dayOfWeek() == Qt::Saturday)
        date = date.addDays(1);
    if (!sunday && date.dayOfWeek() == Qt::Sunday)
        date = date.addDays(1);
    return date;
}

QList<CalendarDay> WorkDays(QDate start, int count, bool saturday, bool sunday)
{
    QList<CalendarDay> days;
    QDate day = start;
    // Each day is the next allowed one after the previous, so the list holds count allowed dates
    // in ascending order.
    for (int i = 0; i < count; ++i) {
        day = NextAllowedDay(day, saturday, sunday);
        days.append(CalendarDayOf(day));
        day = day.addDays(1);
    }
    return days;
}

void ExcludeHolidays(QList<CalendarDay>& workDays, QList<CalendarDay>& holidays, QList<int> chosen,
                     bool saturday, bool sunday)
{
    // Working from the highest index down means removing a day never shifts an index still to be
    // removed.
    std::sort(chosen.begin(), chosen.end());
    for (int k = int(chosen.size()) - 1; k >= 0; --k) {
        const int i = chosen[k];
        if (i < 0 || i >= workDays.size())
            continue;
        // One day after the current last day is appended for every day taken out, so the work-day
        // list keeps its length; the removed days join the holidays in descending order, unsorted.
        const QDate next = NextAllowedDay(workDays.last().date.addDays(1), saturday, sunday);
        workDays.append(CalendarDayOf(next));
        holidays.append(workDays.takeAt(i));
    }
}

void RebuildWorkDays(QList<CalendarDay>& workDays, QList<CalendarDay>& holidays, QDate start,
                     int count, bool saturday, bool sunday)
{
    // Holidays are reapplied to the rebuilt days; those no longer on a work day, because they lie
    // beyond the range or on an excluded weekday, stay listed, and the list ends sorted by date.
    const QList<CalendarDay> kept = holidays;
    holidays.clear();
    workDays = WorkDays(start, count, saturday, sunday);
    QList<int> chosen;
    for (int i = 0; i < workDays.size(); ++i)
        for (const CalendarDay& h : kept)
            if (h.date == workDays[i].date)
                chosen << i;
    ExcludeHolidays(workDays, holidays, chosen, saturday, sunday);
    for (const CalendarDay& h : kept) {
        bool listed = false;
        for (const CalendarDay& d : holidays)
            listed = listed || d.date == h.date;
        if (!listed)
            holidays.append(h);
    }
    std::sort(holidays.begin(), holidays.end(),
              [](const CalendarDay& a, const CalendarDay& b) { return a.date < b.date; });
}

void AddBackHolidays(QList<CalendarDay>& workDays, QList<CalendarDay>& holidays, QList<int> chosen)
{
    std::sort(chosen.begin(), chosen.end());
    // Descending indices keep the remaining indices valid. A holiday already back among the work
    // days is only dropped from the list; otherwise it is inserted before the first later work day
    // and the last work day goes, keeping the length. A holiday after all work days matches no day
    // and stays a holiday.
    for (int k = int(chosen.size()) - 1; k >= 0; --k) {
        const int i = chosen[k];
        if (i < 0 || i >= holidays.size())
            continue;
        const QDate date = holidays[i].date;
        for (int w = 0; w < workDays.size(); ++w) {
            if (workDays[w].date == date) {
                holidays.removeAt(i);
                break;
            }
            if (workDays[w].date > date) {
                workDays.insert(w, holidays.takeAt(i));
                workDays.removeLast();
                break;
            }
        }
    }
}

// --- file ---------------------------------------------------------------------------

QByteArray EncodeNetworkPlan(const QList<ActivityRecord>& plan)
{
    // The predecessors written are those of the successors written, also
    // when the plan is saved in the middle of an activity's entry.
    QList<ActivityRecord> activities = plan;
    // Predecessors are rebuilt on a copy, so the caller's records stay untouched.
    BuildPredecessorLists(activities);
    // A 4-byte count heads the file, followed by one fixed-size record per activity, which gives
    // the length the decoder checks.
    rtl::TRecord head(4);
    head.SetInt32(0, qint32(activities.size()));
    QByteArray bytes = head.Bytes();
    for (const ActivityRecord& a : activities) {
        rtl::TRecord r(ActivityRecordSize);
        r.SetInt32(kNpdNr, a.Nr);
        r.SetShortString(kNpdName, ActivityNameLength, a.Name);
        r.SetInt32(kNpdDuration, a.Duration);
        r.SetInt32(kNpdSuccessorCount, a.SuccessorCount);
        // An activity named by more successors than the list holds keeps
        // the ten it holds; the evaluation refuses such a plan.
        r.SetInt32(kNpdPredecessorCount, std::clamp(a.PredecessorCount, 0, ActivityListSize));
        r.SetInt32(kNpdEarliestStart, a.EarliestStart);
        r.SetInt32(kNpdEarliestFinish, a.EarliestFinish);
        r.SetInt32(kNpdLatestStart, a.LatestStart);
        r.SetInt32(kNpdLatestFinish, a.LatestFinish);
        for (int k = 0; k < ActivityListSize; ++k) {
            // Every list slot is written, zeros after the count included, as the decoder requires.
            r.SetUInt16(kNpdSuccessors + 2 * k, a.Successors[k]);
            r.SetUInt16(kNpdPredecessors + 2 * k, a.Predecessors[k]);
        }
        bytes += r.Bytes();
    }
    return bytes;
}

std::optional<NetworkPlanFault> NetworkPlanSaveRefusal(const QList<ActivityRecord>& activities)
{
    // The plan as the file will hold it, checked as the loader checks it.
    // A plan is kept as it stands while it is typed: a successor not typed
    // yet, or times that cannot be worked out, wait for "Auswertung".
    QList<ActivityRecord> saved = activities;
    // The typing check, so successors still to be typed do not block a save.
    BuildPredecessorLists(saved);
    return NetzplanFault(saved, true);
}

std::optional<QList<ActivityRecord>> DecodeNetworkPlan(const QByteArray& bytes, QString* problem)
{
    // The reason is stored only when the caller passes somewhere to put it.
    const auto refuse = [problem](const QString& why) -> std::optional<QList<ActivityRecord>> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString damaged = QStringLiteral("Tätigkeit %1: Der Datensatz ist beschädigt.");
    if (bytes.size() < 4)
        return refuse(QStringLiteral("Die Datei ist zu kurz für einen Netzplan."));
    const qint32 count = rtl::TRecord::FromBytes(bytes.left(4)).Int32(0);
    // The expected length is computed in 64 bits, so a huge count read from the header cannot
    // wrap: 3 activities need exactly 4 + 3 × ActivityRecordSize bytes.
    if (count < 0 || qint64(bytes.size()) != 4 + qint64(ActivityRecordSize) * count)
        return refuse(QStringLiteral("Die Länge der Datei passt nicht zur Zahl der Tätigkeiten; "
                                     "sie ist kein Netzplan oder beschädigt."));
    QList<ActivityRecord> acts;
    for (int i = 0; i < count; ++i) {
        const rtl::TRecord r =
            rtl::TRecord::FromBytes(bytes.mid(4 + i * ActivityRecordSize, ActivityRecordSize));
        ActivityRecord a;
        a.Nr = r.Int32(kNpdNr);
        a.Name = r.ShortString(kNpdName, ActivityNameLength);
        a.Duration = r.Int32(kNpdDuration);
        a.SuccessorCount = r.Int32(kNpdSuccessorCount);
        a.PredecessorCount = r.Int32(kNpdPredecessorCount);
        a.EarliestStart = r.Int32(kNpdEarliestStart);
        a.EarliestFinish = r.Int32(kNpdEarliestFinish);
        a.LatestStart = r.Int32(kNpdLatestStart);
        a.LatestFinish = r.Int32(kNpdLatestFinish);
        for (int k = 0; k < ActivityListSize; ++k) {
            a.Successors[k] = r.UInt16(kNpdSuccessors + 2 * k);
            a.Predecessors[k] = r.UInt16(kNpdPredecessors + 2 * k);
        }
        // Only what the entry and a save write: the activity's own number,
        // a name of the code page, lists packed to the front with zeros
        // after them.
        if (a.Nr != i + 1)
            return refuse(
                QStringLiteral("Der %1. Datensatz trägt die Nummer %2.").arg(i + 1).arg(a.Nr));
        // The name's bytes are checked as well as its decoded text.
        if (!r.ShortStringSound(kNpdName, ActivityNameLength))
            return refuse(
                QStringLiteral("Tätigkeit %1: Die Bezeichnung ist kein lesbarer Text.").arg(i + 1));
        if (a.SuccessorCount < 0 || a.SuccessorCount > ActivityListSize || a.PredecessorCount < 0 ||
            a.PredecessorCount > ActivityListSize)
            return refuse(damaged.arg(i + 1));
        for (int k = a.SuccessorCount; k < ActivityListSize; ++k)
            if (a.Successors[k] != 0)
                return refuse(damaged.arg(i + 1));
        for (int k = a.PredecessorCount; k < ActivityListSize; ++k)
            if (a.Predecessors[k] != 0)
                return refuse(damaged.arg(i + 1));
        // Predecessors outside the plan are refused before any list is rebuilt from the
        // successors.
        for (int k = 0; k < a.PredecessorCount; ++k)
            if (a.Predecessors[k] < 1 || a.Predecessors[k] > count)
                return refuse(damaged.arg(i + 1));
        acts.append(a);
    }
    // What no entry takes is refused here, before anything is taken: a
    // successor not larger than its activity, a negative duration, more
    // predecessors than the lists hold. A successor beyond the last
    // activity is a plan saved while it was typed.
    if (const auto fault = NetworkPlanSaveRefusal(acts))
        return refuse(fault->reason);
    // The predecessors follow from the successors: a file whose stored
    // lists name others contradicts itself.
    QList<ActivityRecord> built = acts;
    BuildPredecessorLists(built);
    // Stored and rebuilt predecessors are compared as sorted sets, so stored {2, 1} matches
    // rebuilt {1, 2}.
    for (int i = 0; i < count; ++i) {
        const ActivityRecord& stored = acts[i];
        const ActivityRecord& own = built[i];
        const int n = std::min(own.PredecessorCount, ActivityListSize);
        if (stored.PredecessorCount != n)
            return std::nullopt;
        QList<int> a, b;
        for (int k = 0; k < n; ++k) {
            a << stored.Predecessors[k];
            b << own.Predecessors[k];
        }
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b)
            return refuse(
                QStringLiteral("Tätigkeit %1: Die Vorgänger passen nicht zu den Nachfolgern.")
                    .arg(i + 1));
    }
    // The rebuilt lists hold the same numbers in ascending order.
    return built;
}

// --- chart ------------------------------------------------------------------------------

namespace {

// The time grid's step: every 5 days, or every 10, 25, 50, 100, ... days
// where the day numbers of a long plan would run into each other (and
// the lines into a black area).
int NetzplanGridStep(TBlatt& b, int projectEnd)
{
    // The label width uses the widest day number, at least that of 5. Steps run 5, 10, 25, 50, 50,
    // 100, 250, 500, …; the first whose pixel spacing clears that width plus 6, or which reaches
    // the project end, is used, so the loop always stops.
    const int widest = b.Canvas().TextWidth(QString::number(std::max(projectEnd, 5)));
    const int steps[] = {5, 10, 25, 50};
    for (int scale = 1;; scale *= 10) {
        for (int s : steps) {
            const int step = s * scale;
            if (b.XToPixel(step) - b.XToPixel(0) >= widest + 6 || step >= projectEnd)
                return step;
        }
    }
}

}  // namespace

void DrawNetworkPlanChart(TBlatt& b, const NetworkPlanState& plan)
{
    const QList<ActivityRecord>& acts = plan.Activities;
    const int count = int(acts.size());
    // At least 15 rows and 50 days, so a short plan is not drawn with huge bars.
    const int rowsTop = std::max(count, 15);
    const double xMax = std::max(plan.ProjectEnd, 50);
    ui::TCanvas& c = b.Canvas();
    // y runs from the legend row at -1, via the day numbers at 0.5, to the activity rows 1 …
    // rowsTop.
    b.SetScale(-1, xMax, -1, rowsTop + 1);
    // The activity numbers stand left of the bars and of the connectors'
    // stubs 10 pixels before them: a long plan gets the room they need.
    const int numberRoom = c.TextWidth(QString::number(count)) + 14;
    double xMin = -1;
    if (b.XToPixel(0) - b.XToPixel(-1) < numberRoom) {
        const int width = b.XToPixel(xMax) - b.XToPixel(-1);
        // Solves for the xMin that leaves numberRoom pixels left of day 0 over the same width:
        // xMax 100, width 600 and numberRoom 30 give xMin = -3000 / 570 ≈ -5.26.
        xMin = -xMax * numberRoom / std::max(1, width - numberRoom);
        b.SetScale(xMin, xMax, -1, rowsTop + 1);
    }
    b.ClearArea();
    c.Pen.Color = Qt::black;
    c.Font.Color = Qt::black;
    b.Title(QStringLiteral("Netzplan"));

    const int gridStep = NetzplanGridStep(b, plan.ProjectEnd);
    // Grid lines stand at multiples of the step up to the project end, and there is always at
    // least one.
    for (int t = gridStep; t <= std::max(plan.ProjectEnd, gridStep); t += gridStep) {
        c.Pen.Color = Qt::black;
        b.Line(t, 1, t, rowsTop);
        c.Brush.Style = ui::bsClear;
        // A number that would run past the sheet's right edge is left out.
        const QString day = QString::number(t);
        if (b.XToPixel(t) + c.TextWidth(day) <= b.width())
            b.TextAt(day, t, 0.5);
    }

    // Activity 1 is drawn in the top row.
    auto rowOf = [rowsTop](int i) { return double(rowsTop - i); };  // i 0-based
    for (int i = 0; i < count; ++i) {
        const ActivityRecord& a = acts[i];
        const double y = rowOf(i);
        c.Font.Color = Qt::black;
        c.Brush.Style = ui::bsClear;
        b.TextAt(QString::number(a.Nr), xMin, y + 0.25);
        // Every activity gets a cross-hatched duration bar from its earliest start; one with no
        // total float also gets a diagonal overlay and a thin red line, the others a light grey
        // float bar from the earliest finish that is LatestStart − EarliestStart long.
        b.Bar(Qt::gray, ui::bsDiagCross, a.EarliestStart, y - 0.25, y + 0.25, a.Duration);
        if (a.LatestStart == a.EarliestStart) {
            b.Bar(Qt::gray, ui::bsFDiagonal, a.EarliestStart, y - 0.25, y + 0.25, a.Duration);
            b.Bar(Qt::red, ui::bsSolid, a.EarliestStart, y - 0.05, y + 0.05, a.Duration);
        } else {
            b.Bar(QColor(192, 192, 192), ui::bsBDiagonal, a.EarliestFinish, y - 0.25, y + 0.25,
                  double(a.LatestStart) - a.EarliestStart);
        }
    }

    // Swatches two days wide, and at least 20 pixels wide on a long plan,
    // where two days would leave no swatch to see.
    const double e = std::round(xMax / 3);
    // Converts 20 pixels to days at the current scale; on a short plan, where two days are wider,
    // two days are used.
    const double swatch = std::max(2.0, b.PixelToX(b.XToPixel(0) + 20) - b.PixelToX(b.XToPixel(0)));
    const double textAfter = swatch + swatch / 4;
    b.Bar(QColor(192, 192, 192), ui::bsBDiagonal, 0, -0.75, -0.25, swatch);
    b.Bar(Qt::gray, ui::bsDiagCross, e, -0.75, -0.25, swatch);
    b.Bar(Qt::red, ui::bsSolid, 2 * e, -0.55, -0.45, swatch);
    c.Font.Color = Qt::black;
    c.Brush.Style = ui::bsClear;
    b.TextAt(QStringLiteral("Gesamtpuffer"), textAfter, -0.25);
    b.TextAt(QStringLiteral("Tätigkeitsdauer"), e + textAfter, -0.25);
    b.TextAt(QStringLiteral("kritischer Weg"), 2 * e + textAfter, -0.25);

    // Connectors: 10 pixels beside the bars' ends.
    c.Pen.Color = Qt::blue;
    // Moves an x value by a number of pixels, so the connectors keep a fixed on-screen offset at
    // any scale.
    auto shifted = [&b](double x, int pixels) { return b.PixelToX(b.XToPixel(x) + pixels); };
    for (int i = 0; i < count; ++i) {
        const ActivityRecord& a = acts[i];
        // No connector starts from an activity ending at the project end or from one with no
        // successors.
        if (a.LatestFinish >= plan.ProjectEnd || a.SuccessorCount <= 0)
            continue;
        const double y = rowOf(i);
        // Each connector leaves the latest finish 10 pixels to the right and drops half a row.
        // Each successor gets a stub 10 pixels left of its earliest start; the vertical line
        // stands at the stub of the last listed successor and reaches the row of the
        // highest-numbered one, the lowest on the sheet.
        const double right = shifted(a.LatestFinish, 10);
        b.Line(a.LatestFinish, y, right, y);
        b.Line(right, y, right, y - 0.5);
        double stubLeft = 0;
        int highest = 0;
        for (int k = 0; k < a.SuccessorCount && k < ActivityListSize; ++k) {
            const int s = a.Successors[k];
            if (s < 1 || s > count)
                continue;
            const double ys = rowOf(s - 1);
            stubLeft = shifted(acts[s - 1].EarliestStart, -10);
            b.Line(acts[s - 1].EarliestStart, ys, stubLeft, ys);
            highest = std::max(highest, s);
        }
        if (highest == 0)
            continue;
        b.Line(stubLeft, rowOf(highest - 1), stubLeft, y - 0.5);
        b.Line(stubLeft, y - 0.5, right, y - 0.5);
    }
    c.Pen.Color = Qt::black;
}
