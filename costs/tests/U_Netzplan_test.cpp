// Network plan computation: the passes and floats on the examples, refused
// plans, entry texts, tables, calendar and holidays, and the plan file.
#include "costs/U_Netzplan.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "shell/U_Excel.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Activities from (duration, successors) in number order, lists rebuilt.
QList<ActivityRecord> NetzplanOf(const QList<std::pair<int, QList<int>>>& spec)
{
    // Activity i+1 is named "T" with its number and gets its duration and successor numbers as
    // typed texts, so the entry parsing is part of every plan built here.
    QList<ActivityRecord> acts;
    for (int i = 0; i < spec.size(); ++i) {
        QStringList succ;
        for (int s : spec[i].second)
            succ << QString::number(s);
        acts.append(ActivityFromTexts(i + 1, QStringLiteral("T%1").arg(i + 1),
                                      QString::number(spec[i].first), succ, {}));
    }
    // Predecessor lists are derived from the successors only after all activities exist, since a
    // successor can name a later activity.
    BuildPredecessorLists(acts);
    return acts;
}

// The five times compared per activity; the defaulted equality lets a whole list be checked in one
// expectation.
struct NetzplanTimes {
    // Earliest start and finish, latest start and finish, and free float.
    int es, ef, ls, lf, ff;
    bool operator==(const NetzplanTimes&) const = default;
};

// Free float is kept in the plan state beside the activities, at the same index.
QList<NetzplanTimes> TimesOf(const NetworkPlanState& p)
{
    QList<NetzplanTimes> t;
    for (int i = 0; i < p.Activities.size(); ++i) {
        const ActivityRecord& a = p.Activities[i];
        t.append(
            {a.EarliestStart, a.EarliestFinish, a.LatestStart, a.LatestFinish, p.FreeFloat[i]});
    }
    return t;
}

class NetzplanTest : public ::testing::Test {
protected:
    // German settings make dates read as "Fr, 07.03.2003" and numbers carry thousands dots, as the
    // expected texts need.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

TEST_F(NetzplanTest, FourActivityExample)
{
    NetworkPlanState p;
    // Activity 1 (3 days) leads to 2 (4) and 3 (2), and both lead to 4 (1). Forward, 2 and 3 start
    // at 3, and 4 starts at max(7, 5) = 7, ending at 8. Backward, 3 may start at 7 − 2 = 5, so its
    // total float is 2. Its free float is 4's start 7 minus its own finish 5, also 2.
    p.Activities = NetzplanOf({{3, {2, 3}}, {4, {4}}, {2, {4}}, {1, {}}});
    ComputeNetworkPlan(p);
    EXPECT_FALSE(p.Error);
    EXPECT_EQ(p.ProjectEnd, 8);
    EXPECT_EQ(TimesOf(p), (QList<NetzplanTimes>{
                              {0, 3, 0, 3, 0}, {3, 7, 3, 7, 0}, {3, 5, 5, 7, 2}, {7, 8, 7, 8, 0}}));
    // A heading row, then the critical activities 1, 2 and 4 in order.
    const auto crit = CriticalPathRows(p);
    ASSERT_EQ(crit.size(), 4);
    EXPECT_EQ(crit[1].value(0), "1");
    EXPECT_EQ(crit[2].value(0), "2");
    EXPECT_EQ(crit[3].value(0), "4");
    // Number, name, earliest start and finish, latest start and finish, total float and free
    // float, with times as computed rather than as calendar days.
    EXPECT_EQ(NetworkTableRows(p)[3], QStringList({"3", "T3", "3", "5", "5", "7", "2", "2"}));
    // Columns are number, name, duration, predecessors and successors, with lists joined by
    // commas. Activity 4's predecessors come from the rebuild.
    EXPECT_EQ(ActivityListRows(p.Activities)[4], QStringList({"4", "T4", "1", "2,3", ""}));
    EXPECT_EQ(ActivityListRows(p.Activities)[1], QStringList({"1", "T1", "3", "", "2,3"}));
}

// The lists "2,3" and "4,10" go into a workbook as the texts shown, the
// other figures as numbers; other tables keep every figure a number.
TEST_F(NetzplanTest, ExportWritesListsAsTheirTexts)
{
    // Ten activities, so that a successor list can hold a two-digit number.
    QList<std::pair<int, QList<int>>> spec(10, {1, {}});
    spec[0] = {3, {2, 3}};
    spec[1] = {4, {4, 10}};
    const QList<QStringList> rows = ActivityListRows(NetzplanOf(spec));
    // Under German settings "4,10" and "2,3" would read as the decimals 4,1 and 2,3. So for a
    // title whose text columns include column 4, the cells must keep the texts.
    for (const char* title : {"Tätigkeiten", "Netzplan"}) {
        ExcelGridSource grid;
        grid.RowCount = int(rows.size());
        grid.ColCount = 5;
        grid.FixedRows = 1;
        // The callback takes column then row, while the cells come back indexed by row then
        // column.
        grid.Cell = [&rows](int c, int r) { return rows[r][c]; };
        grid.TextCols = NetworkPlanListColumns(QString::fromUtf8(title));
        const auto cells = GridToExcelCells(grid, rtl::GermanSettings());
        const bool lists = grid.TextCols.contains(4);
        EXPECT_TRUE(grid.TextCols.contains(1));
        EXPECT_EQ(cells[2][4], lists ? ExcelCell::OfText("4,10") : ExcelCell::OfNumber(4.1));
        EXPECT_EQ(cells[1][4], lists ? ExcelCell::OfText("2,3") : ExcelCell::OfNumber(2.3));
        // The duration column stays a number in both tables.
        EXPECT_EQ(cells[2][2], ExcelCell::OfNumber(4));
    }
    // Under this title columns 1 to 5 are all kept as text.
    EXPECT_EQ(NetworkPlanListColumns("Planablauf"), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(NetzplanTest, SixActivityExampleTakesOnlyItsOwnPredecessors)
{
    NetworkPlanState p;
    // Activity 3 takes 50 days on the way to 4. Activity 5 has only 1 and 2 before it, so it
    // starts at 2, not at 51, and 6 starts at max(52, 3) = 52.
    p.Activities = NetzplanOf({{1, {2, 3, 5}}, {1, {5}}, {50, {4}}, {1, {6}}, {1, {6}}, {1, {}}});
    ComputeNetworkPlan(p);
    EXPECT_FALSE(p.Error);
    EXPECT_EQ(p.ProjectEnd, 53);
    QList<int> es;
    for (const auto& a : p.Activities)
        es << a.EarliestStart;
    EXPECT_EQ(es, QList<int>({0, 1, 1, 51, 2, 52}));
    // Backward, 6 may start at 52, so 5 may start at 51 and 2 at 51 − 1 = 50, and both have total
    // float 49. Only 5 has free float, 52 − 3 = 49, because 5 starts right after 2 finishes.
    EXPECT_EQ(p.Activities[4].LatestStart, 51);
    EXPECT_EQ(p.Activities[1].LatestStart, 50);
    EXPECT_EQ(p.Activities[1].LatestStart - p.Activities[1].EarliestStart, 49);
    EXPECT_EQ(p.Activities[4].LatestStart - p.Activities[4].EarliestStart, 49);
    EXPECT_EQ(p.FreeFloat[1], 0);
    EXPECT_EQ(p.FreeFloat[4], 49);
}

TEST_F(NetzplanTest, RefusedPlansSetTheErrorFlagWithoutReadingOutOfRange)
{
    // A refused plan: a label for failure output, the activities as built by NetzplanOf, and the
    // reason expected after the headline.
    struct Case {
        const char* what;
        QList<std::pair<int, QList<int>>> spec;
        const char* reason;
    };
    QList<std::pair<int, QList<int>>> eleven;
    // Activities 1 to 11 all lead to 12, giving it one predecessor more than the ten allowed.
    for (int i = 0; i < 11; ++i)
        eleven.append(std::pair<int, QList<int>>{1, {12}});
    eleven.append(std::pair<int, QList<int>>{1, {}});
    // One pointer is shared by the too-long cases, so the check below can pick them out by
    // comparing pointers.
    const char* tooLong = "Die Projektdauer darf höchstens 10.000 Tage betragen.";
    // 2147483647 is the largest int, so these cases need sums of durations that do not wrap. 6000
    // + 4001 passes 10.000 by one day, and a 20000-day activity beside the main path is refused as
    // well.
    const Case cases[] = {
        {"negative duration",
         {{3, {2}}, {-5, {3}}, {1, {}}},
         "Tätigkeit 2: Die Dauer darf nicht negativ sein."},
        {"successor naming no activity",
         {{3, {7}}, {1, {}}},
         "Tätigkeit 1: Nachfolger 7 gibt es nicht, der Plan hat nur 2 Tätigkeiten."},
        {"successor not higher",
         {{3, {2}}, {1, {2}}, {1, {}}},
         "Tätigkeit 2: Nachfolger 2 muss eine größere Nummer als 2 haben."},
        {"eleven predecessors", eleven,
         "Tätigkeit 12 hat 11 Vorgänger, erlaubt sind\nhöchstens 10 Vorgänger je Tätigkeit."},
        {"largest duration", {{1, {2}}, {2147483647, {}}}, tooLong},
        {"two of 2 000 000 000 days in a row", {{2000000000, {2}}, {2000000000, {}}}, tooLong},
        {"the largest durations in a row and beside",
         {{2147483647, {2, 3}}, {2147483647, {3}}, {2147483647, {}}},
         tooLong},
        {"sum past the limit", {{6000, {2}}, {4001, {}}}, tooLong},
        {"long side branch", {{1, {2, 3}}, {20000, {}}, {1, {}}}, tooLong},
    };
    for (const Case& c : cases) {
        NetworkPlanState p;
        // A refused too-long plan must reset this to 0 rather than keep it.
        p.ProjectEnd = 8;  // of an earlier plan
        p.Activities = NetzplanOf(c.spec);
        ComputeNetworkPlan(p);
        EXPECT_TRUE(p.Error) << c.what;
        EXPECT_EQ(p.ErrorMessage, QStringLiteral("Netzplan kann nicht berechnet werden!\n") +
                                      QString::fromUtf8(c.reason))
            << c.what;
        if (c.reason == tooLong) {
            EXPECT_EQ(p.ProjectEnd, 0) << c.what;
        }
    }
    // The limit itself is a plan.
    NetworkPlanState p;
    // 4000 + 6000 reaches the limit exactly and is accepted.
    p.Activities = NetzplanOf({{4000, {2}}, {6000, {}}});
    ComputeNetworkPlan(p);
    EXPECT_FALSE(p.Error);
    EXPECT_EQ(p.ProjectEnd, MaxProjectDays);
    // The rebuild kept ten predecessors and wrote nothing past them.
    const QList<ActivityRecord> acts = NetzplanOf(eleven);
    // The count still records all 11 predecessors, so the evaluation can refuse the plan; the
    // tenth stored entry is activity 10.
    EXPECT_EQ(acts[11].PredecessorCount, 11);
    EXPECT_EQ(acts[11].Predecessors[9], 10);
}

TEST_F(NetzplanTest, TimesAtTheEndsOfTheirRangeGiveTablesWithoutWrapping)
{
    // Times as a damaged file can hold them, before any evaluation.
    NetworkPlanState p;
    // Starts are set directly to the ends of the int range, without any evaluation.
    p.Activities = NetzplanOf({{1, {2}}, {1, {}}});
    p.Activities[0].EarliestStart = INT32_MIN;
    p.Activities[0].LatestStart = INT32_MAX;
    p.Activities[1].EarliestStart = INT32_MAX;
    p.Activities[1].LatestStart = INT32_MAX;
    p.ProjectEnd = 2;
    // The total float INT32_MAX − INT32_MIN is 4294967295, which does not fit in an int, so the
    // table must compute it without wrapping.
    EXPECT_EQ(NetworkTableRows(p)[1].value(6), "4294967295");
    // Starts are placed within the days 1 to ProjectEnd, here 1 and 2.
    const QList<QStringList> schedule = ScheduleRows(p, {});
    EXPECT_EQ(schedule[1].value(2), "1") << "a start before day 1 stands at day 1";
    EXPECT_EQ(schedule[2].value(2), "2") << "a start after the end stands at the end";
    // Evaluated, they are counted afresh.
    ComputeNetworkPlan(p);
    EXPECT_FALSE(p.Error);
    // After evaluation activity 1 lies on the critical path with no float.
    EXPECT_EQ(NetworkTableRows(p)[1].value(6), "0");
}

TEST_F(NetzplanTest, EntryTextsAndFieldChecks)
{
    // A 120-character name, a duration with a decimal comma, and six successor texts of which only
    // "5" is a usable number.
    const ActivityRecord a = ActivityFromTexts(2, QString(120, u'x'), QStringLiteral("4,5"),
                                               {"", "5", " ", "abc", "70000", "-3"}, {});
    EXPECT_EQ(a.Nr, 2);
    // Names are cut to 100 characters.
    EXPECT_EQ(a.Name.size(), 100);
    // A duration that is not a whole number becomes 0.
    EXPECT_EQ(a.Duration, 0);
    EXPECT_EQ(a.SuccessorCount, 1);
    EXPECT_EQ(a.Successors[0], 5);
    // Blank, non-numeric, too large and negative successor texts are left out, so the slot after 5
    // stays 0.
    EXPECT_EQ(a.Successors[1], 0);

    // A refusal gives its reason, then the activity, the field and what it
    // takes.
    const QString duration =
        QStringLiteral("\nTätigkeit 4, Dauer: eine ganze Zahl von 0 bis 10.000 Tage");
    // An empty result means the text is accepted: a blank, and 10000 as the largest duration.
    EXPECT_EQ(CheckDurationText(QStringLiteral(" "), 4), std::nullopt);
    EXPECT_EQ(CheckDurationText(QStringLiteral("10000"), 4), std::nullopt);
    // Fractions, figures too large for an integer, negatives and one day over 10000 each get their
    // own reason.
    const std::pair<const char*, const char*> durations[] = {
        {"2,5", "Bitte ganze Zahl eingeben"},
        {"1000000000000000", "Bitte ganze Zahl eingeben"},
        {"-2", "Bitte positive Zahl eingeben"},
        {"10001", "Die Dauer ist zu lang."},
    };
    for (const auto& [typed, reason] : durations)
        EXPECT_EQ(CheckDurationText(QString::fromLatin1(typed), 4),
                  QString::fromUtf8(reason) + duration)
            << typed;
    const QString successor =
        QStringLiteral("\nTätigkeit 2, 3. Nachfolger: 0 oder eine ganze Zahl von 3 bis 65.535");
    // CheckSuccessorText writes the text to keep into this out parameter.
    QString text;
    // A blank successor is accepted and stored as "0", meaning no successor.
    EXPECT_EQ(CheckSuccessorText(QStringLiteral("  "), 2, 2, text), std::nullopt);
    EXPECT_EQ(text, "0");
    // Checked for activity 2's third successor: numbers not above 2, numbers above 65535 and texts
    // that are not numbers are all refused.
    const std::pair<const char*, const char*> successors[] = {
        {"2", "Nachfolger muss größere Zahl sein"},
        {"1", "Nachfolger muss größere Zahl sein"},
        {"65536", "Bitte natürliche Zahl eingeben"},
        {"x", "Bitte natürliche Zahl eingeben"},
    };
    for (const auto& [typed, reason] : successors)
        EXPECT_EQ(CheckSuccessorText(QString::fromLatin1(typed), 2, 2, text),
                  QString::fromUtf8(reason) + successor)
            << typed;
    // 3, the smallest number above the activity's own, is accepted.
    EXPECT_EQ(CheckSuccessorText(QStringLiteral("3"), 2, 2, text), std::nullopt);
}

// A weekend box ticked or cleared gives other work days but keeps the
// holidays taken out: still out where they are work days, kept in their
// list where they are not, and out again once those days are worked.
TEST_F(NetzplanTest, TheWeekendChoiceKeepsTheHolidaysTakenOut)
{
    // Here Saturday is worked, so the seven days run Friday 7, Saturday 8, then Monday 10 onward,
    // with Sunday skipped.
    QList<CalendarDay> days = WorkDays(QDate(2003, 3, 7), 7, true, false);  // from Friday
    QList<CalendarDay> holidays;
    // Holidays are chosen by index into the current day list.
    ExcludeHolidays(days, holidays, {1, 2}, true, false);  // Saturday 8th and Monday 10th
    ASSERT_EQ(holidays.size(), 2);

    // With Saturday no longer a work day, the 8th is simply not listed but stays in the holiday
    // list. Monday 10 stays out, and Tuesday 18 fills the seventh place.
    RebuildWorkDays(days, holidays, QDate(2003, 3, 7), 7, false, false);  // Saturday not worked
    QStringList texts;
    for (const auto& d : days)
        texts << d.text;
    EXPECT_EQ(texts,
              QStringList({"Fr, 07.03.2003", "Di, 11.03.2003", "Mi, 12.03.2003", "Do, 13.03.2003",
                           "Fr, 14.03.2003", "Mo, 17.03.2003", "Di, 18.03.2003"}));
    ASSERT_EQ(holidays.size(), 2);
    EXPECT_EQ(holidays[0].text, "Sa, 08.03.2003");
    EXPECT_EQ(holidays[1].text, "Mo, 10.03.2003");

    // Once Saturdays are worked again, the 8th is left out of the days again, so the second day is
    // still Tuesday 11.
    RebuildWorkDays(days, holidays, QDate(2003, 3, 7), 7, true, false);  // and worked again
    EXPECT_EQ(days[1].text, "Di, 11.03.2003");
    EXPECT_EQ(holidays.size(), 2);
}

TEST_F(NetzplanTest, CalendarSkipsWeekendsAndMovesHolidays)
{
    // 7 work days from Friday 7 March 2003.
    QList<CalendarDay> days = WorkDays(QDate(2003, 3, 7), 7, false, false);
    QStringList texts;
    for (const auto& d : days)
        texts << d.text;
    // Saturday 8 and Sunday 9 are skipped.
    EXPECT_EQ(texts,
              QStringList({"Fr, 07.03.2003", "Mo, 10.03.2003", "Di, 11.03.2003", "Mi, 12.03.2003",
                           "Do, 13.03.2003", "Fr, 14.03.2003", "Mo, 17.03.2003"}));
    // With Saturdays worked, three days are Friday, Saturday and Monday, with Sunday still
    // skipped.
    EXPECT_EQ(WorkDays(QDate(2003, 3, 7), 3, true, false).last().text, "Mo, 10.03.2003");

    QList<CalendarDay> holidays;
    // Taking out Monday 10 keeps the list at seven days by adding Tuesday 18 at its end.
    ExcludeHolidays(days, holidays, {1}, false, false);
    EXPECT_EQ(days.size(), 7);
    EXPECT_EQ(days[1].text, "Di, 11.03.2003");
    EXPECT_EQ(days.last().text, "Di, 18.03.2003");
    ASSERT_EQ(holidays.size(), 1);
    EXPECT_EQ(holidays[0].text, "Mo, 10.03.2003");

    // Here the index counts into the holiday list. Restoring Monday 10 puts it back in order and
    // drops the extra last day.
    AddBackHolidays(days, holidays, {0});
    EXPECT_TRUE(holidays.isEmpty());
    EXPECT_EQ(days[1].text, "Mo, 10.03.2003");
    EXPECT_EQ(days.last().text, "Mo, 17.03.2003");

    // A holiday that is a listed work day again is only dropped.
    holidays = {CalendarDayOf(QDate(2003, 3, 11))};
    AddBackHolidays(days, holidays, {0});
    EXPECT_TRUE(holidays.isEmpty());
    EXPECT_EQ(days.size(), 7);
}

TEST_F(NetzplanTest, ScheduleRowsPutStartsAfterTheirDay)
{
    NetworkPlanState p;
    p.Activities = NetzplanOf({{3, {2, 3}}, {4, {4}}, {2, {4}}, {1, {}}});
    ComputeNetworkPlan(p);
    // The calendar texts fill the date column for days 1 and 2; later days have none.
    const auto rows = ScheduleRows(p, {"a", "b"});
    // A heading and one row per day up to the project end of 8.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0], QStringList({"Nr.", "Datum", "FAZ", "FEZ", "SAZ", "SEZ"}));
    // A start at time t stands on day t + 1, so activity 1, starting at 0, is on day 1 for both
    // its earliest and latest start.
    EXPECT_EQ(rows[1], QStringList({"         1", "a", "1", "", "1", ""}));
    // Finishes stand on their own day: activity 1, finishing at 3, is on day 3.
    EXPECT_EQ(rows[3].value(3), "1");
    // Activities 2 and 3 both start at 3, so day 4 lists both, joined by a comma and a space.
    EXPECT_EQ(rows[4].value(2), "2, 3");
    EXPECT_EQ(rows[3].value(1), "");  // no calendar entry for day 3
    // Activity 4 starts at 7 and finishes at 8, so both stand on day 8.
    EXPECT_EQ(rows[8], QStringList({"         8", "", "4", "4", "4", "4"}));
}

TEST_F(NetzplanTest, PlanFileRoundTripsAndRefusesDamage)
{
    QList<ActivityRecord> acts = NetzplanOf({{3, {2, 3}}, {4, {4}}, {2, {4}}, {1, {}}});
    acts[0].Name = QStringLiteral("Fundament gießen");
    // The file holds a four-byte count, low byte first, then 176 bytes per activity.
    const QByteArray bytes = EncodeNetworkPlan(acts);
    ASSERT_EQ(bytes.size(), 4 + 4 * 176);
    EXPECT_EQ(bytes.mid(0, 4), QByteArray("\x04\x00\x00\x00", 4));
    // Within a record the name's length byte sits at offset 4 with its characters after it, so the
    // 14th character, "ß", lands at offset 18.
    EXPECT_EQ(quint8(bytes[4 + 4]), 16);                 // name length
    EXPECT_EQ(quint8(bytes[4 + 4 + 14]), 0xDF);          // "ß" in Windows-1252
    EXPECT_EQ(quint8(bytes[4 + 108]), 3);                // duration
    // Successors start at offset 136 and predecessors at 156, two bytes each with the low byte
    // first. Ten of each fill the record to 176.
    EXPECT_EQ(quint8(bytes[4 + 136 + 2]), 3);            // second successor
    EXPECT_EQ(quint8(bytes[4 + 176 * 3 + 156 + 2]), 3);  // activity 4's second predecessor

    // Decoding and encoding again must give back the same activities and the same bytes.
    const auto back = DecodeNetworkPlan(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, acts);
    EXPECT_EQ(EncodeNetworkPlan(*back), bytes);
    // A count of zero with no records is a valid, empty plan.
    ASSERT_TRUE(DecodeNetworkPlan(QByteArray("\0\0\0\0", 4)));
    EXPECT_TRUE(DecodeNetworkPlan(QByteArray("\0\0\0\0", 4))->isEmpty());

    QByteArray badSuccessor = bytes;
    badSuccessor[4 + 136] = 1;  // activity 1 as its own successor
    QByteArray badCount = bytes;
    badCount[4 + 112] = 11;
    QByteArray negative = bytes;
    negative[3] = char(0x80);
    // Each damaged copy must be refused: one byte short, one byte extra, a count of 5 over four
    // records, an activity naming itself as successor, and 11 in the field at offset 112. So must
    // a count with its top bit set, and two bytes too few to hold a count.
    for (const QByteArray& bad : {bytes.left(bytes.size() - 1), bytes + QByteArray(1, '\0'),
                                  QByteArray("\x05\0\0\0", 4) + bytes.mid(4), badSuccessor,
                                  badCount, negative, QByteArray("\1\0", 2)})
        EXPECT_FALSE(DecodeNetworkPlan(bad)) << bad.size();

    // What no entry takes is refused before the file is taken, with the
    // reason; and a save refuses it the same, naming the entry.
    QList<std::pair<int, QList<int>>> crowded(11, {1, {12}});
    crowded.append(std::pair<int, QList<int>>{1, {}});
    // The save check names the activity, the field and the reason.
    struct Refused {
        QList<std::pair<int, QList<int>>> spec;
        int activity, field;
        const char* reason;
    };
    // Field 1 is the second successor slot, which names activity 2 itself. In these cases −2
    // stands for the predecessor count and −1 for the duration.
    const Refused refused[] = {
        {{{3, {2}}, {4, {3, 2}}, {1, {4}}, {1, {}}},
         2,
         1,
         "Tätigkeit 2: Nachfolger 2 muss eine größere Nummer als 2 haben."},
        {crowded, 12, -2,
         "Tätigkeit 12 hat 11 Vorgänger, erlaubt sind\nhöchstens 10 Vorgänger je Tätigkeit."},
        {{{3, {2}}, {-1, {}}}, 2, -1, "Tätigkeit 2: Die Dauer darf nicht negativ sein."},
    };
    for (const Refused& r : refused) {
        const QList<ActivityRecord> plan = NetzplanOf(r.spec);
        const auto fault = NetworkPlanSaveRefusal(plan);
        ASSERT_TRUE(fault) << r.reason;
        EXPECT_EQ(fault->activity, r.activity);
        EXPECT_EQ(fault->field, r.field);
        EXPECT_EQ(fault->reason, QString::fromUtf8(r.reason));
        QString problem;
        // A plan the save check would refuse, written anyway, is refused on opening with the same
        // reason.
        EXPECT_FALSE(DecodeNetworkPlan(EncodeNetworkPlan(plan), &problem));
        EXPECT_EQ(problem, QString::fromUtf8(r.reason));
    }
    // The round-trip plan has nothing to refuse.
    EXPECT_FALSE(NetworkPlanSaveRefusal(acts));
}

// A plan stopped half-way is kept as it stands: successors not typed yet
// and times that cannot be worked out yet go into the file and come back;
// only the evaluation refuses them.
TEST_F(NetzplanTest, PlanBeingTypedIsSavedAndOpenedAsItStands)
{
    struct HalfTyped {
        QList<std::pair<int, QList<int>>> spec;
        const char* evaluation;  // the evaluation's refusal
    };
    const HalfTyped cases[] = {
        // Activity 2 naming 9 of 4, activity 4 naming 13.
        {{{3, {2}}, {4, {3, 9}}, {1, {4}}, {1, {13}}},
         "Tätigkeit 2: Nachfolger 9 gibt es nicht, der Plan hat nur 4 Tätigkeiten."},
        // Activity 2 ends after the last activity typed so far: its latest
        // start would be negative.
        {{{3, {2, 3}}, {40, {}}, {1, {}}}, "Bitte Eingaben kontrollieren!"},
        // Days that only the evaluation counts.
        {{{2000000000, {2}}, {2000000000, {}}},
         "Die Projektdauer darf höchstens 10.000 Tage "
         "betragen."},
    };
    // Each half-typed plan passes the save check and comes back from the file unchanged; only the
    // evaluation refuses it.
    for (const HalfTyped& c : cases) {
        const QList<ActivityRecord> plan = NetzplanOf(c.spec);
        EXPECT_FALSE(NetworkPlanSaveRefusal(plan)) << c.evaluation;
        const QByteArray bytes = EncodeNetworkPlan(plan);
        QString problem;
        const auto back = DecodeNetworkPlan(bytes, &problem);
        ASSERT_TRUE(back) << problem.toStdString();
        EXPECT_EQ(*back, plan);
        EXPECT_EQ(EncodeNetworkPlan(*back), bytes);
        NetworkPlanState p;
        p.Activities = *back;
        ComputeNetworkPlan(p);
        EXPECT_TRUE(p.Error);
        // ErrorReason holds the reason alone, without the headline that ErrorMessage puts in front
        // of it.
        EXPECT_EQ(p.ErrorReason, QString::fromUtf8(c.evaluation));
    }
}

TEST_F(NetzplanTest, ChartShowsBarsFloatsAndTheCriticalPath)
{
    NetworkPlanState p;
    p.Activities = NetzplanOf({{3, {2, 3}}, {4, {4}}, {2, {4}}, {1, {}}});
    ComputeNetworkPlan(p);
    // A sheet of 800 by 600 with a recording canvas, so the drawing calls can be inspected
    // afterwards.
    TBlatt sheet;
    sheet.resize(800, 600);
    sheet.EnsurePicture();
    sheet.Canvas().SetRecording(true);
    DrawNetworkPlanChart(sheet, p);
    // The title, the legend texts and the activity numbers must each be drawn at least once.
    for (const char* text :
         {"Netzplan", "Gesamtpuffer", "Tätigkeitsdauer", "kritischer Weg", "5", "1", "4"})
        EXPECT_NE(sheet.Canvas().FirstText(QString::fromUtf8(text)), nullptr) << text;
    // Three critical activities get a red band, plus the legend's swatch.
    int red = 0;
    for (const auto& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle))
        red += op.Brush.Color == QColor(Qt::red) ? 1 : 0;
    // Activities 1, 2 and 4, plus the legend swatch.
    EXPECT_EQ(red, 4);
    // Activity 3 (float 2) gets its float bar; activities 1, 2 and 3 connect.
    int blue = 0;
    for (const auto& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
        blue += op.Pen.Color == QColor(Qt::blue) ? 1 : 0;
    EXPECT_GT(blue, 0);
}

}  // namespace
