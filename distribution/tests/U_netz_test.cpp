// Intensities, feedback loops and the tables of the cross-impact matrix.
#include "distribution/U_netz.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

// One directed link, the acting element first and the receiving one second; the strength is
// narrowed to std::int8_t when it is stored.
struct NetzLink {
    int from, to, strength;  // elements counted from 1
};

// Sets only the count, the names "Element 1" to "Element n" and the given links in working.matrix.
// A link is written even when it names an element beyond n, and OnlyTheElementsInUseCount relies
// on that to show that evaluation ignores such links.
NetzState netzStateOf(int n, std::initializer_list<NetzLink> links)
{
    NetzState s;
    s.working.count = n;
    for (int i = 0; i < n; ++i)
        s.working.names[i] = QStringLiteral("Element %1").arg(i + 1);
    for (const NetzLink& l : links)
        s.working.matrix[l.from - 1][l.to - 1] = std::int8_t(l.strength);
    return s;
}

// Every path, as a learner would trace it: the plain depth-first search.
NetzLoops netzLoopsByPaths(const CrossImpactData& d)
{
    // For each start element, follows every simple path that leaves start. Whenever the current
    // element links back to start, one loop through start is counted, so count[start] is the
    // number of simple cycles through start. A strength of 0 means no link.
    NetzLoops loops;
    const int n = d.count;
    // One onPath array serves every start; each step clears what it set, so the array is all false
    // again when a start is done.
    std::array<bool, NetzMaxElements> onPath{};
    for (int start = 0; start < n; ++start) {
        std::function<void(int, int)> walk = [&](int current, int negatives) {
            // The test current != start keeps the diagonal from counting as a loop. The parity of
            // negative links gives the sign: 1->2 of 2 and 2->1 of -1 hold one negative link, an
            // odd number, so the loop is negative.
            if (current != start && d.matrix[current][start] != 0) {
                const int all = negatives + (d.matrix[current][start] < 0);
                ++loops.count[start];
                ++(all % 2 ? loops.negative : loops.positive)[start];
            }
            for (int k = 0; k < n; ++k) {
                // start is never stepped onto, because reaching it is counted above as a closed
                // loop rather than followed further.
                if (k == start || onPath[k] || d.matrix[current][k] == 0)
                    continue;
                onPath[k] = true;
                walk(k, negatives + (d.matrix[current][k] < 0));
                onPath[k] = false;
            }
        };
        walk(start, 0);
        // The balance is negative minus positive, so it is above 0 when more of the loops through
        // start are negative.
        loops.balance[start] = loops.negative[start] - loops.positive[start];
    }
    return loops;
}

class NetzTables : public ::testing::Test {
protected:
    // German settings give the tables a decimal comma, as in "   2,0" further down.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

TEST(NetzIntensities, SumsCountsQuotientsAndProducts)
{
    // A single link 1->2 of -3. AI sums the absolute strengths and AH counts the links of the
    // acting element, and PI and PH do the same for the receiving one, so each side gets 3 and 1.
    // QI = AI/PI is undefined for element 1 (PI 0) and 0 for element 2 (AI 0). P = AI*PI is 0 for
    // both.
    NetzState lone = netzStateOf(3, {{1, 2, -3}});
    ComputeIntensities(lone);
    const NetzIntensities& a = lone.intensity;
    EXPECT_EQ(a.AI[0], 3);
    EXPECT_EQ(a.AH[0], 1);
    EXPECT_EQ(a.PI[1], 3);
    EXPECT_EQ(a.PH[1], 1);
    EXPECT_EQ(a.QI[0], UndefinedQuotient);
    EXPECT_EQ(a.QI[1], 0);
    EXPECT_EQ(a.P[0], 0);
    EXPECT_EQ(a.P[1], 0);
    // Element 3 acts on nothing and nothing acts on it.
    EXPECT_EQ(a.AI[2] + a.PI[2] + a.P[2], 0);
    EXPECT_EQ(a.QI[2], UndefinedQuotient);
    EXPECT_EQ(a.QIw[2], UndefinedQuotient);

    // Element 1 acts with 2 and |-1| (AI 3, AH 2) and receives 3 and 1 (PI 4, PH 2). That gives QI
    // 3/4 and P 12. The weighted sums AIw = 3*2 = 6 and PIw = 4*2 = 8 give the same 0.75, and Pw =
    // 12*2*2/100 = 0.48.
    NetzState s = netzStateOf(3, {{1, 2, 2}, {1, 3, -1}, {2, 1, 3}, {3, 1, 1}});
    ComputeIntensities(s);
    const NetzIntensities& b = s.intensity;
    EXPECT_EQ(b.AI[0], 3);
    EXPECT_EQ(b.AH[0], 2);
    EXPECT_EQ(b.PI[0], 4);
    EXPECT_EQ(b.PH[0], 2);
    EXPECT_DOUBLE_EQ(b.QI[0], 0.75);
    EXPECT_EQ(b.P[0], 12);
    EXPECT_EQ(b.AIw[0], 6);
    EXPECT_EQ(b.PIw[0], 8);
    EXPECT_DOUBLE_EQ(b.QIw[0], 0.75);
    EXPECT_DOUBLE_EQ(b.Pw[0], 12.0 * 2 * 2 / 100);
}

TEST(NetzIntensities, OnlyTheElementsInUseCount)
{
    // Links 1->3 and 3->2 touch element 3, which lies beyond the count of 2. Neither link adds to
    // AI of element 1 or PI of element 2, and element 3 gets nothing.
    NetzState s = netzStateOf(2, {{1, 2, 1}, {1, 3, 3}, {3, 2, 2}});
    ComputeIntensities(s);
    EXPECT_EQ(s.intensity.AI[0], 1);
    EXPECT_EQ(s.intensity.PI[1], 1);
    EXPECT_EQ(s.intensity.AI[2], 0);
}

TEST(NetzLoopsSearch, CountsAsEveryPathWouldAndByParityOfNegativeLinks)
{
    struct Case {
        NetzState s;
        std::vector<std::int64_t> count, negative;
    };
    // The cases are a two-element loop with one negative link, a positive triangle, two 2-cycles
    // that share element 2 (which lies on both), and a chain with no way back.
    const Case cases[] = {
        {netzStateOf(2, {{1, 2, 2}, {2, 1, -1}}), {1, 1}, {1, 1}},
        {netzStateOf(3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}}), {1, 1, 1}, {0, 0, 0}},
        {netzStateOf(3, {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}, {3, 2, 1}}), {1, 2, 1}, {0, 0, 0}},
        {netzStateOf(3, {{1, 2, 1}, {2, 3, -2}}), {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const NetzLoops loops = FindFeedbackLoops(c.s.working);
        for (int i = 0; i < c.s.working.count; ++i) {
            EXPECT_EQ(loops.count[i], c.count[i]) << "element " << i + 1;
            EXPECT_EQ(loops.negative[i], c.negative[i]) << "element " << i + 1;
            // positive is count minus negative, and balance = negative - positive = 2*negative -
            // count.
            EXPECT_EQ(loops.positive[i], c.count[i] - c.negative[i]);
            EXPECT_EQ(loops.balance[i], 2 * c.negative[i] - c.count[i]);
        }
    }

    // Random matrices of every density against the path search.
    std::mt19937 random(35);
    // n runs from 1 to 8 and density from 0 to 3. Each off-diagonal link is drawn with chance
    // (density+1)/4 and a strength from -3 to 3, where 0 again means no link.
    for (int round = 0; round < 40; ++round) {
        const int n = 1 + round % 8;
        NetzState s = netzStateOf(n, {});
        const int density = round % 4;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i != j && int(random() % 4) <= density)
                    s.working.matrix[i][j] = std::int8_t(int(random() % 7) - 3);
        const NetzLoops fast = FindFeedbackLoops(s.working);
        const NetzLoops slow = netzLoopsByPaths(s.working);
        EXPECT_EQ(fast.count, slow.count) << "round " << round;
        EXPECT_EQ(fast.negative, slow.negative) << "round " << round;
        EXPECT_EQ(fast.balance, slow.balance) << "round " << round;
    }
}

TEST(NetzLoopsSearch, FullyLinkedTwelveWithNegativeLinksCountsInFull)
{
    // Every element acts on every other with -1, so a loop is negative exactly when it has an odd
    // number of links. Each element lies on 46910270 + 61594841 = 108505111 loops.
    NetzState s = netzStateOf(12, {});
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            if (i != j)
                s.working.matrix[i][j] = -1;
    const NetzLoops loops = FindFeedbackLoops(s.working);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(loops.negative[i], 46910270);
        EXPECT_EQ(loops.positive[i], 61594841);
        EXPECT_EQ(loops.count[i], 108505111);
    }
}

TEST_F(NetzTables, FeedbackBalanceVerdictsAndSummaryClasses)
{
    struct Case {
        NetzState s;
        double stability;
        QString verdict;
        QString summaryClass;
        QString systemText;
    };
    NetzState allNegative = netzStateOf(12, {});
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            if (i != j)
                allNegative.working.matrix[i][j] = -1;
    // Expected stability is +100 when all loops are negative, -100 when all are positive, and 0
    // without loops. In the all-negative twelve, the positive share 61594841/108505111 = 56.77%
    // prevails; it is given negated and shown rounded as 57%. NaN skips the check for the
    // six-element case.
    Case cases[] = {
        {netzStateOf(2, {{1, 2, 2}, {2, 1, -1}}), 100,
         QStringLiteral(" Negative (= stabilisierende) Rückkopplungen:100% System völlig stabil  "),
         QStringLiteral("   völlig stabil    "), QStringLiteral("Neg. Rückkopplung:100%")},
        {netzStateOf(3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}}), -100,
         QStringLiteral(" Positive (= destabilisierende) Rückkopplungen:100% System völlig instabil"),
         QStringLiteral(" völlig instabil  "), QStringLiteral("Pos. Rückkopplung:100%")},
        {netzStateOf(3, {{1, 2, 1}, {2, 3, 1}}), 0, QString(), QStringLiteral("keine Rückkopplung"), QString()},
        {allNegative, -61594841.0 * 100 / 108505111,
         QStringLiteral(" Positive (= destabilisierende) Rückkopplungen: 57% System etwas instabil "),
         QStringLiteral("  etwas instabil  "), QStringLiteral("Pos. Rückkopplung: 57%")},
        // Preis, Absatz, Umsatz, Kosten, Qualität, Werbung.
        {netzStateOf(6, {{1, 2, -3}, {1, 3, 2}, {2, 3, 3}, {2, 4, 2}, {3, 5, 1}, {3, 6, 2},
                         {4, 1, 2}, {5, 1, 1}, {5, 2, 2}, {5, 4, 1}, {6, 2, 2}, {6, 4, 1}}),
         std::nan(""),
         QStringLiteral(" Positive (= destabilisierende) Rückkopplungen: 61% System etwas instabil "),
         QStringLiteral("  etwas instabil  "), QStringLiteral("Pos. Rückkopplung: 61%")},
    };
    for (Case& c : cases) {
        ComputeIntensities(c.s);
        const NetzTable balance = FeedbackBalanceTable(c.s);
        if (!std::isnan(c.stability))
            EXPECT_NEAR(c.s.StabilityValue, c.stability, 1e-9);
        EXPECT_EQ(balance.verdict, c.verdict);
        // Building the balance table leaves LoopSortKey at 0.
        EXPECT_EQ(c.s.LoopSortKey, 0);
        const NetzTable summary = SummaryTable(c.s);
        // Column 2 of summary row 15 holds the stability class and row 14 the short system text,
        // which is empty when there are no loops.
        EXPECT_EQ(summary.rows[15][2], c.summaryClass);
        EXPECT_EQ(summary.rows[14][2], c.systemText);
    }
    EXPECT_NEAR(cases[3].s.StabilityValue, -56.77, 0.005);
}

TEST_F(NetzTables, FeedbackBalanceRowsAndTotals)
{
    // Two loops: 1-2 with one negative link and 2-3 all positive. Element 2 lies on both, and
    // elements 1 and 3 on one each. The total row therefore counts 4, with 2 negative and 2
    // positive, 50% each, balance 0; the tie gives a stability of 50.
    NetzState s = netzStateOf(3, {{1, 2, 1}, {2, 1, -1}, {2, 3, 1}, {3, 2, 1}});
    FeedbackBalanceTable(s);
    s.QuietTables = true;
    const NetzTable t = FeedbackBalanceTable(s);
    EXPECT_TRUE(t.verdict.isEmpty());  // quiet: no verdict, the value still set
    EXPECT_DOUBLE_EQ(s.StabilityValue, 50);
    // Two heading rows, three elements and the total row.
    ASSERT_EQ(t.rowCount(), 6);
    // By count: element 2 (two loops) first; by balance: 1 (one negative) first.
    EXPECT_EQ(t.rows[2][0], QStringLiteral("Element 2"));
    EXPECT_EQ(t.rows[2][1], QStringLiteral("     2"));
    // Element 2 has one negative loop out of two, which is 50%.
    EXPECT_EQ(t.rows[2][3], QStringLiteral("    50"));
    EXPECT_EQ(t.rows[2][6], QStringLiteral("Element 1"));
    // Columns 6 to 9 rank by balance: name, negative, positive, balance. Element 1 comes first
    // with balance 1 - 0 = 1.
    EXPECT_EQ(t.rows[2][9], QStringLiteral("        1"));
    EXPECT_EQ(t.rows[5], (QStringList{"GESAMTSYSTEM", "     4", "     2", "    50", "     2", "    50",
                                      "GESAMTSYSTEM", "        2", "        2", "        0"}));
}

TEST(NetzStabilityClass, EveryBandOfTheScale)
{
    // Sample values across the whole scale, including close neighbours such as 98 and 97.4 or
    // -54.6 and -52.5. The texts are padded differently per band, so they are compared spaces and
    // all.
    const std::pair<double, const char*> cases[] = {
        {98, "   völlig stabil    "}, {97.4, "  äußerst stabil    "}, {75, "  sehr stabil       "},
        {65, "   ziemlich stabil  "}, {55, "     etwas stabil   "},  {50, "relativ ausgeglichen"},
        {0, "keine Rückkopplung"},   {-98, " völlig instabil  "},   {-85, " äußerst instabil "},
        {-75, "  sehr instabil   "},  {-65, "ziemlich instabil "},   {-61, "  etwas instabil  "},
        {-55, "  etwas instabil  "},   {-54.6, "  etwas instabil  "},   {-52.5, "relativ ausgeglichen"},
        {-50, "relativ ausgeglichen"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(StabilityClass(value), QString::fromUtf8(text)) << value;
}

TEST_F(NetzTables, MatrixTableOfOneElementIsSixBySixWithAnEmptyDiagonal)
{
    NetzState s = netzStateOf(1, {});
    s.working.names[0] = QStringLiteral("Umsatz");
    // The names are committed before MatrixTable is built. The heading shows the name shortened to
    // "Ums", and the grid has an empty diagonal cell.
    s.CommitWorkingData();
    ComputeIntensities(s);
    const NetzTable t = MatrixTable(s);
    ASSERT_EQ(t.rowCount(), 6);
    EXPECT_EQ(t.colCount, 6);
    EXPECT_EQ(t.rows[0], (QStringList{"", "Ums", "", "AI", "AH", "QI"}));
    EXPECT_EQ(t.rows[1][0], QStringLiteral("Umsatz"));
    EXPECT_EQ(t.rows[1][1], QString());
    // With no passive link, QI is undefined and shown as a star.
    EXPECT_EQ(t.rows[1][5], QStringLiteral("       *"));
    // Column 2 and row 2 have no heading and are 10 wide and high.
    EXPECT_EQ(t.colWidths[2], 10);
    EXPECT_EQ(t.rowHeights[2], 10);
    EXPECT_EQ(t.rows[3][0], QStringLiteral("PASSIVINTENSITÄT Summe PI"));
}

TEST_F(NetzTables, RankingTablesMarkUndefinedQuotients)
{
    // Element 1 acts with 3 and receives nothing. Element 2 receives |-3|+2 = 5 for a QI of 1/5,
    // and element 3 receives 1 for a QI of 2/1, shown as 2,0.
    NetzState s = netzStateOf(3, {{1, 2, -3}, {2, 3, 1}, {3, 2, 2}});
    ComputeIntensities(s);
    const NetzTable unweighted = UnweightedRankingTable(s);
    // Element 1 has no passive link: placed by its AI 3 and starred.
    EXPECT_EQ(unweighted.rows[2][0], QStringLiteral("Element 1"));
    EXPECT_EQ(unweighted.rows[2][1], QStringLiteral("   *  "));
    EXPECT_EQ(unweighted.rows[2][4], QStringLiteral("   *  "));
    EXPECT_EQ(unweighted.rows[3][1], QStringLiteral("   2,0"));
    const NetzTable weighted = WeightedRankingTable(s);
    EXPECT_EQ(weighted.rows[2][1], QStringLiteral("   *   "));
    EXPECT_EQ(weighted.rows[2][3], QStringLiteral("      *    "));
    const NetzTable summary = SummaryTable(s);
    // The highest quotient skips the undefined one.
    EXPECT_EQ(summary.rows[11][1], QStringLiteral("Element 3"));
}

}  // namespace
