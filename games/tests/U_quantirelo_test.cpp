// QUANTIRELO rules: payoffs, multipliers, penalties, the loss carried
// forward, the consumer benefit, the texts of the four report tables and
// the game file.

#include "games/U_quantirelo.h"

#include "rtl/Regional.h"
#include "testsupport/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace marwendo;
using namespace marwendo::quantirelo;

namespace {

// Tests the rules of a game in which four firms choose A or B each period. The fixture writes the
// choices into an OligopolyGameState. ComputeOligopolyPeriod or ComputeOligopolyPeriods turns them
// into results before and after tax, penalties, cumulative results and the consumer benefit. The
// Show functions then render that state as grids of German text, checked cell by cell.
// CarryLossForward is tested on its own and again through the period and total tables. The game
// file is tested as bytes and on disk, and every test starts from the German number format and the
// " €" suffix that SetUp sets.
class QuantireloRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // German settings are why the expected texts group thousands with a dot ("-1.440") and
        // write decimals with a comma.
        rtl::SetFormatSettings(rtl::GermanSettings());
        g.Reset();
        // Set after Reset so the suffix is in place for titles such as "… in 1000 €".
        // NewGameDefaults expects a game reset to keep it.
        g.CurrencySuffix = QStringLiteral(" €");
    }
    // "AABB": the choices of firms 1 … 4 in this period.
    void choose(int period, const char* choices)
    {
        // The string needs at least Firms characters. 'A' sets PlaysA and any other character
        // means B; ChoiceMark is left to the computation.
        for (int f = 1; f <= Firms; ++f)
            g.at(f, period).PlaysA = choices[f - 1] == 'A';
    }
    // Reads row r across every column, so a whole table row can be compared with one QStringList.
    QStringList quantireloRow(const GameGrid& t, int r) const
    {
        QStringList cells;
        for (int c = 0; c < t.colCount; ++c)
            cells << t.cell(c, r);
        return cells;
    }
    OligopolyGameState g;
};

}  // namespace

TEST_F(QuantireloRules, NewGameDefaults)
{
    g.at(3, 7).PlaysA = false;
    g.at(3, 7).ChoiceMark = u'B';
    g.at(2, 2).CumResult = -50;
    g.ConsumerBenefit[4] = 9;
    g.CurrentPeriod = 6;
    g.LastPeriod = 8;
    g.GameHasData = true;
    // The state is filled with non-default values first, so each expectation shows something the
    // reset actually cleared, while the currency suffix survives.
    ResetOligopolyGame(g);
    EXPECT_EQ(g.CurrentPeriod, 1);
    EXPECT_EQ(g.LastPeriod, 1);
    EXPECT_FALSE(g.GameHasData);
    EXPECT_EQ(g.CurrencySuffix, QStringLiteral(" €"));
    EXPECT_TRUE(g.at(3, 7).PlaysA);
    EXPECT_EQ(g.at(3, 7).ChoiceMark, u' ');
    EXPECT_EQ(g.at(2, 2), OligopolyFirmPeriod{});
    EXPECT_EQ(g.ConsumerBenefit[4], 0);
}

// One period computed after an untouched previous one.
TEST_F(QuantireloRules, PayoffsMultipliersPenaltiesAndConsumerBenefit)
{
    // before and after are the results before and after tax, penalty is the contract penalty, and
    // cum is the cumulative result per firm. countA is the number of A players and benefit is the
    // consumer benefit.
    struct Case {
        int period;
        const char* choices;
        std::array<int, 4> before, after, penalty, cum;
        int countA, benefit;
    };
    // The values are the combination-table payoffs scaled per period: ×1 in periods 1–3, ×3 in
    // period 5, ×5 in period 8 and ×10 in period 10. For example, AABB in period 10 gives 165 × 10
    // = 1650 before tax and 82 × 10 = 820 after tax, not half of 1650. Losses stay untaxed. A
    // penalty is charged only in periods 3 and later, and only to the A players of a period with
    // one or two A's. In period 5 ABBA, the cumulative result is 246 − 300 = −54.
    const Case cases[] = {
        {1,
         "AABB",
         {165, 165, -165, -165},
         {82, 82, -165, -165},
         {0, 0, 0, 0},
         {82, 82, -165, -165},
         2,
         0},
        {5,
         "AAAA",
         {-270, -270, -270, -270},
         {-270, -270, -270, -270},
         {0, 0, 0, 0},
         {-270, -270, -270, -270},
         4,
         1080},
        {10,
         "BBBB",
         {2700, 2700, 2700, 2700},
         {1350, 1350, 1350, 1350},
         {0, 0, 0, 0},
         {1350, 1350, 1350, 1350},
         0,
         -10800},
        // At most two "A" players: each pays the period's penalty.
        {3,
         "BABB",
         {-20, 420, -20, -20},
         {-20, 210, -20, -20},
         {0, 100, 0, 0},
         {-20, 110, -20, -20},
         1,
         -360},
        {3, "AAAB", {12, 12, 12, -252}, {6, 6, 6, -252}, {0, 0, 0, 0}, {6, 6, 6, -252}, 3, 216},
        {5,
         "ABBA",
         {495, -495, -495, 495},
         {246, -495, -495, 246},
         {300, 0, 0, 300},
         {-54, -495, -495, -54},
         2,
         0},
        {8,
         "BBBA",
         {-100, -100, -100, 2100},
         {-100, -100, -100, 1050},
         {0, 0, 0, 500},
         {-100, -100, -100, 550},
         1,
         -1800},
        {10,
         "AABB",
         {1650, 1650, -1650, -1650},
         {820, 820, -1650, -1650},
         {1000, 1000, 0, 0},
         {-180, -180, -1650, -1650},
         2,
         0},
        {2,
         "ABBB",
         {420, -20, -20, -20},
         {210, -20, -20, -20},
         {0, 0, 0, 0},
         {210, -20, -20, -20},
         1,
         -360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "period " << c.period << " " << c.choices);
        // Each case starts from a reset game, so the earlier period holds no carried loss and the
        // cumulative values equal this period's result.
        g.Reset();
        choose(c.period, c.choices);
        g.CurrentPeriod = c.period;
        ComputeOligopolyPeriod(g);
        for (int f = 1; f <= Firms; ++f) {
            const OligopolyFirmPeriod& d = g.at(f, c.period);
            EXPECT_EQ(d.ChoiceMark, QChar::fromLatin1(c.choices[f - 1])) << f;
            EXPECT_EQ(d.ResultBeforeTax, c.before[f - 1]) << f;
            EXPECT_EQ(d.ResultAfterTax, c.after[f - 1]) << f;
            EXPECT_EQ(d.ContractPenalty, c.penalty[f - 1]) << f;
            EXPECT_EQ(d.CumResult, c.cum[f - 1]) << f;
            // With no earlier period, the cumulative before-tax result is just this period's
            // before-tax result.
            EXPECT_EQ(d.CumBeforeTax, c.before[f - 1]) << f;
        }
        EXPECT_EQ(g.CountA[c.period - 1], c.countA);
        EXPECT_EQ(g.CountB[c.period - 1], Firms - c.countA);
        // The benefit is minus the sum of the firms' cumulative before-tax results. For BABB this
        // is −(−20 + 420 − 20 − 20) = −360.
        EXPECT_EQ(g.ConsumerBenefit[c.period - 1], c.benefit);
    }
}

TEST_F(QuantireloRules, LossCarriedForward)
{
    struct Case {
        const char* name;
        int prevCum, before, after;
        int shown, cum;
    };
    // Columns are prevCum, before, after, shown and cum. With a loss carried and a profit no
    // larger than the loss, the profit is shown untaxed and reduces the loss (−500 + 165 = −335).
    // A larger profit wipes out the loss, and half of the excess, rounded half up, becomes both
    // the shown result and the new cumulative result. For −99 and 270, the excess is 171, half is
    // 85.5, and 86 is booked. A non-negative prevCum leaves after-tax results as they are.
    const Case cases[] = {
        {"profit exceeds the loss: the excess is taxed", -100, 300, 150, 100, 100},
        {"profit smaller than the loss: absorbed untaxed", -500, 165, 82, 165, -335},
        {"profit equal to the loss", -270, 270, 135, 0, 0},
        {"half of 65 rounds up to 33 (a half euro up)", -100, 165, 82, 33, 33},
        {"half of 171 rounds up to 86", -99, 270, 135, 86, 86},
        {"loss meets a loss", -100, -20, -20, -20, -120},
        {"no loss carried", 40, 420, 210, 210, 250},
        {"no loss carried, a loss", 0, -252, -252, -252, -252},
    };
    for (const Case& c : cases) {
        const CarriedResult r = CarryLossForward(c.prevCum, c.before, c.after);
        EXPECT_EQ(r.afterTax, c.shown) << c.name;
        EXPECT_EQ(r.cumResult, c.cum) << c.name;
    }
}

// Played through: firm 4 loses in period 1, then earns more than the loss
// as the only "A" player in period 2.
TEST_F(QuantireloRules, PeriodsInOrderAndThePeriodTable)
{
    choose(1, "AAAB");
    choose(2, "BBBA");
    // Computes periods 1 and 2 in order, so period 2 sees period 1's cumulative results as the
    // loss carried forward.
    ComputeOligopolyPeriods(g, 2);
    EXPECT_EQ(g.at(4, 1).CumResult, -252);
    EXPECT_EQ(g.at(4, 2).CumResult, 84);  // (420 − 252) × 0.5
    EXPECT_EQ(g.at(4, 2).CumBeforeTax, 168);
    EXPECT_EQ(g.at(1, 2).CumResult, 6 - 20);
    // For period 2, firms 1–3 have cumulative before-tax results of 12 − 20 = −8 each, and firm 4
    // has 168. The benefit is minus their sum, −144.
    EXPECT_EQ(g.ConsumerBenefit[1], -(3 * (12 - 20) + 168));

    // The table shows the period set as current, which ComputeOligopolyPeriods does not set here.
    g.CurrentPeriod = 2;
    const GameGrid t = ShowOligopolyPeriodResult(g);
    EXPECT_EQ(t.title, QStringLiteral("Periode 2: Periodenergebnis aller Unternehmen in 1000 €"));
    EXPECT_EQ(t.colCount, 8);
    // The seven rows are three header rows and one row per firm. Numeric cells are right-aligned
    // with leading spaces and compared exactly.
    EXPECT_EQ(t.rowCount, 7);
    EXPECT_EQ(t.fixedRows, 3);
    EXPECT_EQ(t.firstColWidth, 40);
    EXPECT_EQ(t.wideCols, (QList<QPair<int, int>>{{6, 140}, {7, 140}}));
    EXPECT_EQ(quantireloRow(t, 0), (QStringList{"U Nr.", "Stra-", "Verlust-", "Ergebnis",
                                                "Ergebnis", "Ver-", "Perioden-", "Gesamter-"}));
    EXPECT_EQ(quantireloRow(t, 1),
              (QStringList{"", "tegie", "vortrag", "vor", "nach", "trags-", "ergebnis", "gebnis"}));
    EXPECT_EQ(quantireloRow(t, 2),
              (QStringList{"", "", "", "Steuern", "Steuern", "strafe", "", "(kumuliert)"}));
    EXPECT_EQ(quantireloRow(t, 3), (QStringList{"   1", "   B", "", "   -20", "   -20", "     0",
                                                "      -20", "      -14"}));
    // Only a firm entering the period with a negative cumulative result shows a loss carried
    // forward. Firm 1 had 6, so its cell stays empty.
    EXPECT_EQ(quantireloRow(t, 6), (QStringList{"   4", "   A", "-252", "   420", "    84",
                                                "     0", "       84", "       84"}));

    // A period with a penalty shows it taken off the period result.
    choose(3, "BBBA");
    g.CurrentPeriod = 3;
    ComputeOligopolyPeriod(g);
    // Firm 4 enters period 3 with +84, so no loss is carried. The penalty of 100 is taken off the
    // after-tax 210, giving 110, and the cumulative result becomes 84 + 110 = 194.
    EXPECT_EQ(
        quantireloRow(ShowOligopolyPeriodResult(g), 6),
        (QStringList{"   4", "   A", "", "   420", "   210", "   100", "      110", "      194"}));
}

// The same period is computed twice with different choices. The second result must not keep the
// first penalty or add to the first cumulative result.
TEST_F(QuantireloRules, ComputingAgainReplacesThePenalty)
{
    choose(3, "ABBB");
    g.CurrentPeriod = 3;
    ComputeOligopolyPeriod(g);
    EXPECT_EQ(g.at(1, 3).ContractPenalty, 100);
    EXPECT_EQ(g.at(1, 3).CumResult, 110);
    choose(3, "AAAB");
    ComputeOligopolyPeriod(g);
    EXPECT_EQ(g.at(1, 3).ContractPenalty, 0);
    EXPECT_EQ(g.at(1, 3).CumResult, 6);
    // The state is copied after a computation, so the next call can be shown to change nothing:
    // recomputing a period is idempotent.
    const OligopolyGameState once = g;
    ComputeOligopolyPeriod(g);
    EXPECT_EQ(g.Firm, once.Firm);
    EXPECT_EQ(g.ConsumerBenefit, once.ConsumerBenefit);
}

TEST_F(QuantireloRules, ChoiceOverviewShowsPeriodsUpToTheLastChosen)
{
    choose(1, "ABAB");
    ComputeOligopolyPeriods(g, 2);
    g.CurrentPeriod = 3;
    g.LastPeriod = 2;
    g.at(2, 3).ChoiceMark = u'A';  // not yet chosen: stays empty
    // There are columns up to CurrentPeriod (P 1–P 3), but marks are shown only up to LastPeriod.
    // Firm 2 in period 2 shows A from the default PlaysA.
    const GameGrid t = ShowChoiceOverview(g);
    EXPECT_EQ(t.title, QStringLiteral("STRATEGIEÜBERSICHT"));
    EXPECT_EQ(t.colCount, 4);
    EXPECT_EQ(t.rowCount, 5);
    EXPECT_EQ(t.fixedRows, 1);
    EXPECT_EQ(t.firstColWidth, 100);
    EXPECT_EQ(quantireloRow(t, 0),
              (QStringList{"Unternehmen Nr.", "    P 1", "    P 2", "    P 3"}));
    EXPECT_EQ(quantireloRow(t, 2), (QStringList{"Unternehmen 2", "     B", "     A", ""}));
    EXPECT_EQ(quantireloRow(t, 4), (QStringList{"Unternehmen 4", "     B", "     A", ""}));
}

TEST_F(QuantireloRules, CombinationTableCellByCell)
{
    // The table is fixed text and does not depend on the game state.
    const GameGrid t = ShowChoiceCombinations(g);
    EXPECT_EQ(t.title, QStringLiteral("MÖGLICHE STRATEGIEKOMBINATIONEN"));
    EXPECT_EQ(t.colCount, 8);
    EXPECT_EQ(t.rowCount, 13);
    EXPECT_EQ(t.fixedRows, 3);
    EXPECT_EQ(t.fixedCols, 2);
    EXPECT_EQ(t.firstColWidth, 20);
    // The table has three header rows, then two rows per combination. The first row holds the A
    // players' figures and the second the B players'. Cells are compared exactly, stray spaces
    // included.
    const QList<QStringList> expected = {
        {"Nr.", "Strategie-", "Gesamt-", "Markt-", "Gewinn je", "Unternehmen", "Verlust je",
         "Konsumen-"},
        {"", "kombina-", "angebot", "preis", "vor Steu-", "nach Steu-", "Unterneh-", "tennutzen"},
        {"", "tionen", "(Stück)", "( € )", "ern in 1000 €", "ern in 1000 €", "men in 1000 €",
         "1000 €"},
        {"1", "4 mal A", "20 400", "200", "---", "---", "90", "360"},
        {"", "0 mal B", "", "", "---", "---", "---", ""},
        {"2", "3 mal A ", " 18 200", "220 ", "12", "6", " ---", "216"},
        {"", "1 mal B ", "", "", "---", "---", "252", ""},
        {"3", "2 mal A ", "16 000", "250", " 165", "82", "---", "0"},
        {"", "2 mal B", "", "", "---", "---", "165", ""},
        {"4", "1 mal A", "13 800", "300", "420", "210", "---", "-360"},
        {"", "3 mal B", "", "", "---", "---", "20 ", ""},
        {"5", "0 mal A", "11 600", "400", "---", "---", "---", "-1 080"},
        {"", "4 mal B", "", "", "270", "135", "---", ""},
    };
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(quantireloRow(t, r), expected[r]) << "row " << r;
}

TEST_F(QuantireloRules, TotalResultRowsAndInformationLine)
{
    choose(1, "AABB");
    choose(2, "BBBB");
    choose(3, "ABBB");
    g.LastPeriod = 3;
    // Computing all three periods fills the cumulative results and benefits that the total table
    // reads back.
    ComputeOligopolyPeriods(g, 3);
    const OligopolyTotalResult r = ShowOligopolyTotalResult(g);
    const GameGrid& t = r.grid;
    EXPECT_EQ(t.title, QStringLiteral(" ERGEBNISRECHNUNG (Gewinn/Verlust) "));
    EXPECT_EQ(t.colCount, 10);
    // The four rows are one header and one row per period up to LastPeriod.
    EXPECT_EQ(t.rowCount, 4);
    EXPECT_EQ(t.firstColWidth, 100);
    // The columns are the period, four choices, four cumulative results and the consumer benefit.
    // For period 3, the cumulative before-tax results are 855, 415, 85 and 85, whose sum 1440 is
    // negated to −1.440.
    EXPECT_EQ(t.wideCols, (QList<QPair<int, int>>{{9, 100}}));
    EXPECT_EQ(quantireloRow(t, 0),
              (QStringList{"Spielrunde", "    U 1", "    U 2", "    U 3", "    U 4", "    U 1",
                           "    U 2", "    U 3", "    U 4", ""}));
    // Firm 3: a loss, then the excess of a profit over it taxed half
    // (32,5 booked as 33), then −20.
    EXPECT_EQ(quantireloRow(t, 3),
              (QStringList{"       3", "       A", "       B", "       B", "       B", "     327",
                           "     197", "      33", "      33", "      -1.440"}));
    EXPECT_EQ(g.at(1, 2).CumResult, 82 + 135);
    EXPECT_EQ(g.at(1, 3).CumResult, 217 + 210 - 100);
    // Each info entry pairs a caption with its left position, placed above the table's column
    // groups.
    ASSERT_EQ(r.info.size(), 3);
    EXPECT_EQ(r.info[0].caption, QStringLiteral("Entscheidung"));
    EXPECT_EQ(r.info[0].left, 150);
    EXPECT_EQ(r.info[1].caption, QStringLiteral("Summe Gewinne/Verluste in 1000 €"));
    EXPECT_EQ(r.info[1].left, 520);
    EXPECT_EQ(r.info[2].caption, QStringLiteral("Konsumentennutzen in 1000 €"));
    EXPECT_EQ(r.info[2].left, 740);

    // A new game still has a row for period 1.
    g.Reset();
    // After a reset, LastPeriod is 1, so the table still has the header plus one period row.
    EXPECT_EQ(ShowOligopolyTotalResult(g).grid.rowCount, 2);
}

TEST_F(QuantireloRules, GameFileByteForByte)
{
    g.LastPeriod = 3;
    choose(1, "AABB");
    choose(2, "BBBB");
    choose(3, "ABBB");
    g.at(4, 10).PlaysA = false;  // later periods are written as the game holds them
    QByteArray expected(OligopolyGameFileSize, '\1');
    expected[0] = 3;
    for (const auto& [firm, period] :
         {std::pair{3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 10}})
        expected[1 + (firm - 1) * 10 + (period - 1)] = 0;
    // The file has one byte for the last period, then one byte per firm and period, firm by firm,
    // with 1 for A and 0 for B. Periods after LastPeriod are written as well.
    const QByteArray bytes = OligopolyGameFileBytes(g);
    EXPECT_EQ(bytes, expected);

    OligopolyGameState read;
    read.CurrencySuffix = QStringLiteral(" €");
    read.at(1, 1).PlaysA = false;
    // The target starts with a non-default choice, so the expectations show that loading
    // overwrites every choice while keeping the currency suffix.
    ASSERT_TRUE(OligopolyGameFromBytes(bytes, read));
    EXPECT_EQ(OligopolyGameFileBytes(read), bytes);
    EXPECT_TRUE(read.GameHasData);
    EXPECT_EQ(read.LastPeriod, 3);
    EXPECT_EQ(read.CurrentPeriod, 3);
    EXPECT_EQ(read.CurrencySuffix, QStringLiteral(" €"));
    // Every period is computed, the totals show the three periods played.
    ComputeOligopolyPeriods(g, Periods);
    // Loading computes every period, so the result matches g after ComputeOligopolyPeriods(g,
    // Periods).
    EXPECT_EQ(read.Firm, g.Firm);
    EXPECT_EQ(read.ConsumerBenefit, g.ConsumerBenefit);
    EXPECT_EQ(ShowOligopolyTotalResult(read).grid.rowCount, 4);
}

TEST_F(QuantireloRules, GameFileThatNoSaveWritesIsRefused)
{
    choose(2, "ABAB");
    g.LastPeriod = 2;
    g.GameHasData = true;
    ComputeOligopolyPeriods(g, 2);
    const OligopolyGameState before = g;
    // A valid record has the right size, a last period from 1 to 10, and every choice byte 0 or 1.
    QByteArray good(OligopolyGameFileSize, '\0');
    good[0] = 5;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Only what a save writes: one record, each choice 0 or 1.
    const auto changed = [&](int offset, char value) {
        QByteArray b = good;
        b[offset] = value;
        return b;
    };
    QByteArray random(OligopolyGameFileSize, '\0');
    std::uint32_t seed = 4711;
    for (char& b : random) {
        // A fixed linear congruential step fills the bytes the same way on every run. Its higher
        // bits are used for each byte.
        seed = seed * 1103515245u + 12345u;
        b = char(seed >> 16);
    }
    random[0] = 4;  // a last period that fits: the choices still give it away
    const Case refused[] = {
        {"empty", QByteArray()},          {"40 bytes", good.left(40)},
        {"two records", good + good},     {"42 bytes", good + '\1'},
        {"last period 0", changed(0, 0)}, {"last period 11", changed(0, 11)},
        {"choice byte 2", changed(2, 2)}, {"choice byte 255 of firm 4", changed(40, char(255))},
        {"random bytes", random},
    };
    // A refused file must leave the game as it was: choices, results and LastPeriod unchanged.
    for (const Case& c : refused) {
        EXPECT_FALSE(OligopolyGameFromBytes(c.bytes, g)) << c.name;
        EXPECT_EQ(g.Firm, before.Firm) << c.name;
        EXPECT_EQ(g.LastPeriod, 2) << c.name;
    }

    // 1 is "A", 0 is "B".
    QByteArray read = good;
    // Only firm 1 in period 1 becomes A. The rest of the zero-filled record is B, and loading also
    // sets ChoiceMark.
    read[1] = 1;
    ASSERT_TRUE(OligopolyGameFromBytes(read, g));
    EXPECT_EQ(g.LastPeriod, 5);
    EXPECT_TRUE(g.at(1, 1).PlaysA);
    EXPECT_FALSE(g.at(1, 2).PlaysA);
    EXPECT_EQ(g.at(1, 2).ChoiceMark, u'B');
    EXPECT_EQ(OligopolyGameFileBytes(g), read);
}

TEST_F(QuantireloRules, GameFileOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spiel.qro"));
    choose(1, "BABA");
    g.LastPeriod = 1;
    ASSERT_TRUE(SaveOligopolyGame(path, g));
    EXPECT_EQ(testsupport::ReadAll(path), OligopolyGameFileBytes(g));

    // A folder that does not exist: nothing saved, and said so.
    g.LastPeriod = 4;
    // The failed save at LastPeriod 4 must not touch the earlier file. Reopening it later still
    // gives LastPeriod 1.
    EXPECT_FALSE(SaveOligopolyGame(dir.filePath(QStringLiteral("fehlt/spiel.qro")), g));
    testsupport::WriteAll(dir.filePath(QStringLiteral("kurz.qro")), QByteArray(20, '\1'));

    OligopolyGameState read;
    // A short file and a missing file both fail and leave the target's choices at their defaults.
    EXPECT_FALSE(OpenOligopolyGame(dir.filePath(QStringLiteral("kurz.qro")), read));
    EXPECT_FALSE(OpenOligopolyGame(dir.filePath(QStringLiteral("keine.qro")), read));
    EXPECT_EQ(read.Firm, OligopolyGameState{}.Firm);
    ASSERT_TRUE(OpenOligopolyGame(path, read));
    EXPECT_EQ(read.LastPeriod, 1);
    EXPECT_EQ(read.at(1, 1).ChoiceMark, u'B');
    EXPECT_EQ(read.at(2, 1).ChoiceMark, u'A');
}

// Whatever the loader takes, a save writes back so that it opens again with
// the same choices: every last period and both choices in every place.
TEST_F(QuantireloRules, GameFileOpenedSavedAndOpenedAgainKeepsItsData)
{
    // The helper builds a file filled with one byte value, with a single 0 (B) placed at firmB and
    // periodB.
    const auto file = [](int last, char fill, int firmB, int periodB) {
        QByteArray b(OligopolyGameFileSize, fill);
        b[0] = char(last);
        b[1 + (firmB - 1) * Periods + (periodB - 1)] = 0;
        return b;
    };
    const std::pair<const char*, QByteArray> accepted[] = {
        {"first period, all A", file(1, 1, 1, 10)},
        {"tenth period, all B", file(10, 0, 4, 10)},
        {"fifth period, one B", file(5, 1, 3, 2)},
        {"a saved game", OligopolyGameFileBytes([this] {
             choose(1, "AABB");
             choose(2, "BABA");
             g.LastPeriod = 2;
             return g;
         }())},
    };
    // Load, save and load again. The saved bytes must equal the input, and the second load must
    // give the same choices, results and consumer benefit.
    for (const auto& [what, bytes] : accepted) {
        OligopolyGameState first, second;
        ASSERT_TRUE(OligopolyGameFromBytes(bytes, first)) << what;
        const QByteArray saved = OligopolyGameFileBytes(first);
        EXPECT_EQ(saved, bytes) << what;
        ASSERT_TRUE(OligopolyGameFromBytes(saved, second)) << what;
        EXPECT_EQ(second.LastPeriod, first.LastPeriod) << what;
        EXPECT_EQ(second.Firm, first.Firm) << what;
        EXPECT_EQ(second.ConsumerBenefit, first.ConsumerBenefit) << what;
    }
}
