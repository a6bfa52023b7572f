// ABC classification: ranking order, the 75/95 rule with its fix-ups, both
// sales instances, group passes, summary texts and the overflow stop.
#include "shared/umsatz.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

#include <algorithm>
#include <vector>

namespace {

// One article record, read back through the AbcSource interface: a name, the ranking key and a
// quantity.
struct UmsatzTestRecord {
    QString Name;
    double Key = 0;
    double Quantity = 0;
};

class UmsatzTestSource : public AbcSource {
public:
    std::vector<UmsatzTestRecord> Records;

    // Record numbers run from 1, so record no maps to Records[no - 1].
    int Count() const override { return int(Records.size()); }
    QString Name(int no) const override { return Records[no - 1].Name; }
    double Key(int no) const override { return Records[no - 1].Key; }
    double Quantity(int no) const override { return Records[no - 1].Quantity; }
};

// Builds articles named Artikel1, Artikel2 … with the given keys, each with a quantity of 10.
UmsatzTestSource UmsatzKeys(std::initializer_list<double> keys)
{
    UmsatzTestSource s;
    int i = 0;
    for (double k : keys)
        s.Records.push_back({QStringLiteral("Artikel%1").arg(++i), k, 10});
    return s;
}

// Ranks the source, then classifies the whole list into a fresh state and returns one letter per
// ranked place.
QString UmsatzLetters(const AbcInstance& inst, const AbcSource& source)
{
    AbcState state;
    state.Ranking = RankArticles(source);
    ClassifyAbcList(inst, source, state, QStringLiteral("€"));
    return state.Letters;
}

class UmsatzAbc : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

TEST_F(UmsatzAbc, LettersFollowTheRuleAndItsFixUps)
{
    struct Case {
        const char* what;
        std::initializer_list<double> keys;  // already in falling order
        const char* letters;
    };
    // The cases show a place staying A while the running share S is at most 75, B while at most
    // 95, then C, with S first cut to a whole number: 759/200/41 gives S of 75.9 and 95.9, cut to
    // 75 and 95, so A, B, C. By the fix-ups a lone record becomes A, and 80/20 turns from B, C
    // into A, B.
    const Case cases[] = {
        {"one record: C by the rule, A by the first fix-up", {40}, "A"},
        {"80/20: both fix-ups", {80, 20}, "AB"},
        {"50/30/20", {50, 30, 20}, "ABC"},
        {"70/25/5: S = 95 is not above 95", {70, 25, 5}, "ABC"},
        {"S 75.9 and 95.9 are cut to 75 and 95", {759, 200, 41}, "ABC"},
        {"S = 96 at place 3 gives C", {50, 30, 16, 4}, "ABCC"},
        {"a first share of exactly 75", {75, 15, 10}, "ABC"},
        {"total 0: every share 0", {0, 0, 0}, "AAA"},
    };
    for (const Case& c : cases) {
        const UmsatzTestSource source = UmsatzKeys(c.keys);
        EXPECT_EQ(UmsatzLetters(TurnoverAbcInstance(), source), QString::fromLatin1(c.letters))
            << c.what;
    }
}

TEST_F(UmsatzAbc, TotalTestDiffersBetweenInstances)
{
    // Margins with a negative total give negative shares; the running share
    // still ends at 100, so the formulas, not "all A", decide.
    EXPECT_EQ(UmsatzLetters(MarginAbcInstance(), UmsatzKeys({100, -200})), QStringLiteral("AB"));
    // The total is −30, so the shares are −166.7, −66.7 and 333.3 and the running share goes
    // −166.7, −233.3, 100, giving A, A, C.
    EXPECT_EQ(UmsatzLetters(MarginAbcInstance(), UmsatzKeys({50, 20, -100})),
              QStringLiteral("AAC"));
    // The turnover test T > 0 fails: every share is 0.
    EXPECT_EQ(UmsatzLetters(TurnoverAbcInstance(), UmsatzKeys({100, -200})), QStringLiteral("AA"));
}

TEST_F(UmsatzAbc, RankingKeepsTheQuicksortOrderOfEqualKeys)
{
    // Keys 1, 2, 2 rank falling, with the two 2s as record 3 before record 2, the order the
    // quicksort leaves them in, not the input order.
    const QList<AbcRankEntry> r = RankArticles(UmsatzKeys({1, 2, 2}));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].RecordNo, 3);
    EXPECT_EQ(r[1].RecordNo, 2);
    EXPECT_EQ(r[2].RecordNo, 1);
    EXPECT_EQ(r[2].Key, 1);
}

TEST_F(UmsatzAbc, MoreThanFifteenRecordsAreAllClassified)
{
    UmsatzTestSource source;
    for (int i = 1; i <= 20; ++i)
        source.Records.push_back({QStringLiteral("A%1").arg(i), double(i), 1});
    AbcState state;
    state.Ranking = RankArticles(source);
    const AbcPass pass = ClassifyAbcList(TurnoverAbcInstance(), source, state, QStringLiteral("€"));
    EXPECT_EQ(state.Letters.size(), 20);
    EXPECT_FALSE(state.Letters.contains(QLatin1Char(' ')));
    // 22 grid rows are the two fixed header rows plus one per record, with no cap at fifteen.
    EXPECT_EQ(pass.Grid.rowCount(), 22);
    // The smallest key comes last with the running share at 100, so it is C.
    EXPECT_EQ(state.Letters.back(), QLatin1Char('C'));
}

TEST_F(UmsatzAbc, WholeListRowsAndGrid)
{
    UmsatzTestSource source;
    // Turnovers 500, 300 and 200 of 1000 total; Schrankwand, record 2, ranks first with 50,0 %.
    source.Records = {{QStringLiteral("Kleinteil"), 200, 60},
                      {QStringLiteral("Schrankwand"), 500, 10},
                      {QStringLiteral("Tisch"), 300, 30}};
    AbcState state;
    state.Ranking = RankArticles(source);
    const AbcPass pass = ClassifyAbcList(TurnoverAbcInstance(), source, state, QStringLiteral("€"));
    EXPECT_FALSE(pass.Overflow);
    EXPECT_EQ(
        pass.Grid.title,
        QStringLiteral("UMSATZANALYSE (Gesamte Artikelliste nach fallenden Umsätzen sortiert)"));
    EXPECT_EQ(pass.Grid.fixedRows, 2);
    EXPECT_EQ(pass.Grid.colCount, 9);
    EXPECT_EQ(pass.Grid.rows[1][4], QStringLiteral("  in €"));
    ASSERT_EQ(pass.Grid.rowCount(), 5);
    // Place 1 shows letter, rank, record number 2, the name cut to nine characters, turnover and
    // share, cumulative turnover and share, then the cumulative quantity share 10 / 100 = 10,0.
    EXPECT_EQ(pass.Grid.rows[2],
              (QStringList{QStringLiteral("   A"), QStringLiteral("  1"), QStringLiteral("  2"),
                           QStringLiteral("Schrankwa"), QStringLiteral("              500,00"),
                           QStringLiteral("   50,0"), QStringLiteral("              500,00"),
                           QStringLiteral("   50,0"), QStringLiteral("        10,0")}));
    // The cumulative quantity share of the last row reaches 100,0.
    EXPECT_EQ(pass.Grid.rows[4][8], QStringLiteral("       100,0"));

    const AbcPass margin = ClassifyAbcList(MarginAbcInstance(), source, state, QStringLiteral("€"));
    EXPECT_EQ(margin.Grid.rows[0][4], QStringLiteral(" D.-beitrag je Artikel "));
    // Column 8 shows the cumulative quantity share M.
    EXPECT_EQ(margin.Grid.rows[3][8], QStringLiteral(" 40,0"));
    EXPECT_EQ(margin.Grid.rows[3][4], QStringLiteral("          300,00"));
}

TEST_F(UmsatzAbc, OverflowStopsThePassAndKeepsOnlyTheWrittenRows)
{
    // Every key fits; the twelfth takes the cumulative key above the limit.
    UmsatzTestSource source;
    // Each 9e9 key fits on its own, but twelve of them push the running key past the limit, so the
    // grid holds the two headers and 11 written rows, 13 in all.
    for (int i = 1; i <= 12; ++i)
        source.Records.push_back({QStringLiteral("Gross%1").arg(i), 9e9, 1});
    AbcState state;
    state.Ranking = RankArticles(source);
    const AbcPass pass = ClassifyAbcList(TurnoverAbcInstance(), source, state, QStringLiteral("€"));
    ASSERT_TRUE(pass.Overflow);
    EXPECT_TRUE(pass.Overflow->startsWith(QStringLiteral("Bei mindestens einem Datensatz \n")));
    EXPECT_EQ(pass.Grid.rowCount(), 13);

    // A key above the limit stops at place 1; later places stay blank.
    const UmsatzTestSource big = UmsatzKeys({2e10, 1});
    state.Ranking = RankArticles(big);
    const AbcPass stopped = ClassifyAbcList(TurnoverAbcInstance(), big, state, QStringLiteral("€"));
    ASSERT_TRUE(stopped.Overflow);
    EXPECT_EQ(stopped.Grid.rowCount(), 2);
    // Places the pass never reached keep a blank letter.
    EXPECT_EQ(state.Letters, QStringLiteral("A "));
}

TEST_F(UmsatzAbc, GroupPassesAndSummary)
{
    UmsatzTestSource source;
    // Turnover 50/30/20 and quantities 10/30/60 of 100 pieces give A, B, C by the rule.
    source.Records = {{QStringLiteral("Eins"), 50, 10},
                      {QStringLiteral("Zwei"), 30, 30},
                      {QStringLiteral("Drei"), 20, 60}};
    const AbcInstance inst = TurnoverAbcInstance();
    AbcState state;
    state.Ranking = RankArticles(source);
    ClassifyAbcList(inst, source, state, QStringLiteral("€"));

    const AbcPass b = ShowAbcGroup(inst, source, state, QLatin1Char('B'), QStringLiteral("€"));
    EXPECT_EQ(
        b.Grid.title,
        QStringLiteral("UMSATZANALYSE (Artikel der Gruppe B nach fallenden Umsätzen sortiert)"));
    ASSERT_EQ(b.Grid.rowCount(), 3);
    // Member count in "Rang", cumulative columns over all places so far.
    EXPECT_EQ(b.Grid.rows[2][1], QStringLiteral("  1"));
    EXPECT_EQ(b.Grid.rows[2][2], QStringLiteral("  2"));
    EXPECT_EQ(b.Grid.rows[2][7], QStringLiteral("   80,0"));
    EXPECT_EQ(b.Grid.rows[2][8], QStringLiteral("        40,0"));
    EXPECT_EQ(
        b.GroupLine,
        QStringLiteral("GRUPPE B:  30,00% aller Artikel machen   30,0% des Gesamtumsatzes aus !"));

    ShowAbcGroup(inst, source, state, QLatin1Char('A'), QStringLiteral("€"));
    ShowAbcGroup(inst, source, state, QLatin1Char('C'), QStringLiteral("€"));
    const AbcSummary s = BuildAbcSummary(inst, state);
    // GroupShares fill in as each group is shown: up to B, 40 quantity and 80 value; up to C, 100
    // of each.
    EXPECT_DOUBLE_EQ(state.GroupShares[AbcQuantityUpToB], 40);
    EXPECT_DOUBLE_EQ(state.GroupShares[AbcValueUpToB], 80);
    EXPECT_DOUBLE_EQ(state.GroupShares[AbcQuantityUpToC], 100);
    EXPECT_DOUBLE_EQ(state.GroupShares[AbcValueUpToC], 100);
    ASSERT_EQ(s.PrintQuads.size(), 7);
    // Row 5 of PrintQuads is group B: the letter padded with 32 spaces, then its quantity share.
    EXPECT_EQ(s.PrintQuads[5][0], QStringLiteral("B") + QString(32, QLatin1Char(' ')) +
                                      QStringLiteral("           30,0"));
    EXPECT_EQ(s.PrintQuads[5][3], QStringLiteral("           80,0"));
    // Row of C on the sheet: label and four boxes at y 2.
    const auto c = std::find_if(s.Sheet.begin(), s.Sheet.end(),
                                [](const AbcSheetText& t) { return t.Y == 2 && t.X == -10; });
    ASSERT_NE(c, s.Sheet.end());
    EXPECT_TRUE(c->RightInBox);
    EXPECT_EQ(c->Text, QStringLiteral("          100,0"));

    const AbcInstance margin = MarginAbcInstance();
    const AbcPass ma = ShowAbcGroup(margin, source, state, QLatin1Char('A'), QStringLiteral("€"));
    // For the margin instance the group sentence is the grid's title.
    EXPECT_EQ(ma.Grid.title, QStringLiteral("GRUPPE A:   10,0 % aller Artikel machen   50,0 % des "
                                            "Gesamtdeckungsbeitrags aus ! "));
    const AbcSummary ms = BuildAbcSummary(margin, state);
    ASSERT_EQ(ms.PrintLines.size(), 7);
    EXPECT_EQ(
        ms.PrintLines[4],
        QStringLiteral("    A             10,0           10,0           50,0           50,0"));
}

// The summary as shown: the four columns of rows A, B, C read back from the
// sheet, both print forms and the procurement page; each "kumuliert" cell is
// the exact running sum of the group shares rounded once, so group C ends at
// 100,0 as the detail list does, and every place reads the same.
TEST_F(UmsatzAbc, SummaryCumulatesTheExactSharesRoundedOnce)
{
    // Reads a shown figure: its last word, thousands points dropped and the decimal comma turned
    // into a point.
    const auto number = [](QString text) {
        text = text.trimmed().split(u' ', Qt::SkipEmptyParts).last();
        return text.remove(u'.').replace(u',', u'.').toDouble();
    };
    using Rows = std::array<std::array<double, 4>, 3>;
    Rows expected{};
    const auto expectCumulated = [&](const Rows& rows, const char* where) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_DOUBLE_EQ(rows[r][c], expected[r][c])
                    << where << " row " << r << " column " << c;
    };
    // value A, quantity A, value B, quantity B, value C, quantity C
    const std::array<double, 6> cases[] = {
        {33.34, 12.36, 33.34, 12.36, 33.32, 75.28},
        {74.96, 10.04, 20.04, 20.04, 5.0, 69.92},
        {50.0, 10.0, 30.0, 30.0, 20.0, 60.0},
    };
    for (const auto& shares : cases) {
        AbcState state;
        std::copy(shares.begin(), shares.end(), state.GroupShares.begin());
        double quantitySoFar = 0, valueSoFar = 0;
        // Each share is rounded once and each cumulative cell is the exact running sum rounded
        // once: values 33.34, 33.34, 33.32 each show 33,3, yet C's cumulative value reads 100,0,
        // not the 99,9 of summing the rounded shares.
        for (int r = 0; r < 3; ++r) {
            quantitySoFar += shares[1 + 2 * r];
            valueSoFar += shares[2 * r];
            expected[r] = {rtl::AsShown(shares[1 + 2 * r], 1), rtl::AsShown(quantitySoFar, 1),
                           rtl::AsShown(shares[2 * r], 1), rtl::AsShown(valueSoFar, 1)};
        }
        EXPECT_EQ(expected[2][1], 100.0);
        EXPECT_EQ(expected[2][3], 100.0);
        const AbcSummary s = BuildAbcSummary(TurnoverAbcInstance(), state);
        const AbcSummary m = BuildAbcSummary(MarginAbcInstance(), state);
        const SheetLayout page = AbcSummaryLayout(state.GroupShares);
        Rows sheet{}, quads{}, lines{}, printed{};
        // Column positions on the screen sheet and on the procurement page, both ordered as
        // quantity share, cumulative quantity, value share, cumulative value.
        const double sheetX[] = {-14, -10, -6, -2};
        const double pageX[] = {-7, -3, 1, 5};
        for (int r = 0; r < 3; ++r) {
            // A margin print line is the letter followed by the four figures, so word c + 1 holds
            // column c.
            const QStringList words = m.PrintLines[4 + r].split(u' ', Qt::SkipEmptyParts);
            ASSERT_EQ(words.size(), 5);
            for (int c = 0; c < 4; ++c) {
                for (const AbcSheetText& t : s.Sheet)
                    if (t.Y == 4 - r && t.X == sheetX[c])
                        sheet[r][c] = number(t.Text);
                for (const SheetItem& t : page.items)
                    if (t.kind == SheetItem::RightText && t.y == 1 - r && t.x == pageX[c])
                        printed[r][c] = number(t.text);
                quads[r][c] = number(s.PrintQuads[4 + r][c]);
                lines[r][c] = number(words[c + 1]);
            }
        }
        expectCumulated(sheet, "sheet");
        expectCumulated(quads, "print");
        expectCumulated(lines, "margin print");
        expectCumulated(printed, "procurement page");
        // Beyond matching the expected figures, all four places must agree with one another cell
        // by cell.
        EXPECT_EQ(sheet, quads);
        EXPECT_EQ(sheet, lines);
        EXPECT_EQ(sheet, printed);
    }
}

}  // namespace
