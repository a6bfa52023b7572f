// Batch-size computation: the formula in both modes, the table's step and
// rows around the optimum, the cut at too large figures, input checks.
#include "costs/U_Los.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class LotSizeTest : public ::testing::Test {
protected:
    // Set before every test because the format settings are global, and both the parsing of typed
    // texts and every expected string below depend on them.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Reads the five texts in the order demand, setup costs, holding costs, unit costs, holding
    // rate, then computes the optimum into the returned state. Every caller passes valid figures
    // for the mode it picks, so a read error fails the calling test.
    static LotSizeState Computed(LotSizeGiven given, const char* b, const char* r, const char* h,
                                 const char* k, const char* z)
    {
        LotSizeState s;
        // Texts the chosen mode does not use may be anything, such as "x" or empty, and still read
        // without an error.
        EXPECT_FALSE(ReadLotSizeInputs(s, given, QString::fromLatin1(b), QString::fromLatin1(r),
                                       QString::fromLatin1(h), QString::fromLatin1(k),
                                       QString::fromLatin1(z)));
        // ComputeLotSize works only from what the read stored in s, so it must follow a successful
        // read.
        ComputeLotSize(s);
        return s;
    }
};

TEST_F(LotSizeTest, BothModesGiveTheSameOptimum)
{
    // Demand 1200, setup costs 300 and holding costs 2 give the optimum sqrt(2 · 1200 · 300 / 2) =
    // 600. That is two lots of 600, with setup and holding costs of 600 each and 1200 in all. Unit
    // costs 10 at a rate of 20 are chosen to come to the same holding costs of 2.
    for (const LotSizeState& s :
         {Computed(LotSizeGiven::HoldingCost, "1200", "300", "2", "x", "x"),
          Computed(LotSizeGiven::UnitCostAndRate, "1200", "300", "x", "10", "20")}) {
        EXPECT_DOUBLE_EQ(s.OptimalLot, 600);
        EXPECT_DOUBLE_EQ(s.MinimumCost, 1200);
        EXPECT_DOUBLE_EQ(s.OptimalLots, 2);
    }
    // The other mode's fields are cleared.
    const LotSizeState h = Computed(LotSizeGiven::HoldingCost, "1200", "300", "2", "x", "x");
    EXPECT_EQ(h.UnitCost, 0);
    EXPECT_EQ(h.HoldingRate, 0);
}

// The cost minimum reads the same in the headline and in the optimum row,
// and every row's sum is its exact cost rounded once (a half cent in each
// of the two costs rounds once, in the sum).
TEST_F(LotSizeTest, MinimumReadsTheSameInTheHeadlineAndTheOptimumRow)
{
    // Demand, setup costs and holding costs. The first case is the one traced at the end, and the
    // last has decimals that parse only with a decimal comma.
    const char* cases[][3] = {
        {"2879", "397", "7"}, {"1200", "300", "2"}, {"1000", "123,45", "3,3"}};
    for (const auto& c : cases) {
        LotSizeState s = Computed(LotSizeGiven::HoldingCost, c[0], c[1], c[2], "x", "x");
        const LotSizeSummary summary = LotSizeSummaryOf(s);
        // The headline's figure is the list entry after this label.
        const qsizetype at = summary.printList.indexOf(QStringLiteral(" KOSTENMINIMUM :  "));
        ASSERT_GE(at, 0);
        const LotSizeTable t = LotSizeTableOf(s);
        // The optimum formatted as the lot column writes it, with two decimals and thousands dots,
        // so the optimum row can be found by its text.
        const QString optimum = rtl::Format(QStringLiteral("%.2n"), {s.OptimalLot});
        bool found = false;
        // The first two rows are headings.
        for (const QStringList& row : t.rows.mid(2)) {
            if (row[1].trimmed() == optimum) {
                found = true;
                // Column 5 is the row's total of setup and holding costs.
                EXPECT_EQ(row[5].trimmed(), summary.printList[at + 1].trimmed()) << c[0];
            }
            LotSizeState r = s;
            // The lot text is turned back into a number by dropping the thousands dots first. The
            // row's costs are recomputed on a copy so that s keeps the optimum's figures.
            ComputeLotSizeRow(r, rtl::StrToFloat(row[1].trimmed().remove(u'.')));
            // Rows other than the optimum must show the exact sum rounded once, not the sum of two
            // rounded costs.
            if (row[1].trimmed() != optimum)
                EXPECT_EQ(row[5].trimmed(),
                          rtl::Format(QStringLiteral("%.2m"), {r.SetupCosts + r.HoldingCosts}))
                    << c[0] << " " << row[1].toStdString();
        }
        EXPECT_TRUE(found) << c[0];
    }
    // 2879 / 397 / 7: each cost 2.000,0926 reads 2.000,09, the minimum 4.000,19.
    LotSizeState s = Computed(LotSizeGiven::HoldingCost, "2879", "397", "7", "x", "x");
    // Here the two rounded costs would add to 4.000,18, while the exact sum 4.000,1852 rounds to
    // 4.000,19.
    const QStringList list = LotSizeSummaryOf(s).printList;
    EXPECT_EQ(list[list.indexOf(QStringLiteral(" KOSTENMINIMUM :  ")) + 1].trimmed(),
              QString::fromUtf8("4.000,19 €"));
}

// Typed figures read as typed in the summary, on screen and on paper.
TEST_F(LotSizeTest, SummaryShowsTypedFiguresAsTyped)
{
    // Holding-cost mode with more than two decimals in the setup and holding costs; the unused
    // texts are left empty.
    const LotSizeState h = Computed(LotSizeGiven::HoldingCost, "1200,5", "33,335", "2,675", "", "");
    const LotSizeState k =
        Computed(LotSizeGiven::UnitCostAndRate, "1200", "300", "", "9,875", "8,1255");
    QStringList shown;
    for (const LotSizeState& s : {h, k})
        for (const QString& t : LotSizeSummaryOf(s).printList)
            shown << t.trimmed();
    // Each figure must appear as typed: 33,335 and 8,1255 keep all their decimals, while the
    // demand 1200,5 is padded to two decimals with a thousands dot.
    for (const char* typed : {"1.200,50", "33,335 €", "2,675 €", "9,875 €", "8,1255"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(typed))) << typed;
}

TEST_F(LotSizeTest, InputErrorsNameTheirFieldAndRefuseNegativeFiguresAndZeroDivisors)
{
    // One refused input: the mode, the five texts in reading order, the expected message and the
    // field that gets the focus.
    struct Case {
        LotSizeGiven given;
        const char* texts[5];
        const char* message;
        LotSizeField field;
    };
    // Fields a mode does not read hold "x" or "1" so that only the field under test can be at
    // fault. A blank setup text is refused like a letter, and each of the three divisors is
    // refused at zero, including "0,0".
    const Case cases[] = {
        {LotSizeGiven::HoldingCost,
         {"a", "1", "1", "1", "1"},
         "Eingabefehler beim Bedarf!",
         LotSizeField::Demand},
        {LotSizeGiven::HoldingCost,
         {"-5", "1", "1", "1", "1"},
         "Eingabefehler beim Bedarf!",
         LotSizeField::Demand},
        {LotSizeGiven::HoldingCost,
         {"1", " ", "1", "1", "1"},
         "Eingabefehler bei den Fixkosten!",
         LotSizeField::SetupCost},
        {LotSizeGiven::HoldingCost,
         {"1", "1", "-2", "1", "1"},
         "Eingabefehler bei den Lager- und Zinskosten!",
         LotSizeField::HoldingCost},
        {LotSizeGiven::UnitCostAndRate,
         {"1", "1", "x", "-1", "1"},
         "Eingabefehler bei den Herstellkosten!",
         LotSizeField::UnitCost},
        {LotSizeGiven::UnitCostAndRate,
         {"1", "1", "x", "1", "z"},
         "Eingabefehler beim Lager- und Zinskostensatz!",
         LotSizeField::HoldingRate},
        // The holding costs divide: 0 gives no optimum.
        {LotSizeGiven::HoldingCost,
         {"1200", "300", "0", "1", "1"},
         "Eingabefehler bei den Lager- und Zinskosten!",
         LotSizeField::HoldingCost},
        {LotSizeGiven::UnitCostAndRate,
         {"1200", "300", "x", "0", "20"},
         "Eingabefehler bei den Herstellkosten!",
         LotSizeField::UnitCost},
        {LotSizeGiven::UnitCostAndRate,
         {"1200", "300", "x", "10", "0,0"},
         "Eingabefehler beim Lager- und Zinskostensatz!",
         LotSizeField::HoldingRate},
    };
    for (const Case& c : cases) {
        LotSizeState s;
        const auto e =
            ReadLotSizeInputs(s, c.given, QString::fromLatin1(c.texts[0]),
                              QString::fromLatin1(c.texts[1]), QString::fromLatin1(c.texts[2]),
                              QString::fromLatin1(c.texts[3]), QString::fromLatin1(c.texts[4]));
        // ReadLotSizeInputs returns an empty result on success; ASSERT stops before an empty one
        // is dereferenced.
        ASSERT_TRUE(e) << c.message;
        EXPECT_EQ(e->message, QString::fromUtf8(c.message));
        EXPECT_EQ(e->focus, c.field) << c.message;
    }
}

TEST_F(LotSizeTest, StepIsAFifthOfTheLeadingDigitsValue)
{
    // Each pair is an optimum and its table step: the leading digit times its place value, divided
    // by five. So 457,3 gives 400 / 5 = 80, and 54321 gives 50000 / 5 = 10000. Below 10, and at 0,
    // the step is 1, so 9,9 steps by 1 rather than 1,8.
    const std::pair<double, double> cases[] = {
        {457.3, 80},
        {600, 120},
        {99, 18},
        {10, 2},
        {9.9, 1},
        {0, 1},
        {1234, 200},
        {54321, 10000},
        {2e9, 4e8},
        // An optimum of 1000 that a root leaves a hair below it.
        {999.9999999999999, 200},
    };
    for (auto [xopt, step] : cases)
        EXPECT_DOUBLE_EQ(LotSizeTableStep(xopt), step) << xopt;
}

TEST_F(LotSizeTest, TableRowsRunAroundTheOptimum)
{
    // Optimum 600 with step 120: the table lists eleven lots, the multiples of 120 from 120 to
    // 1320, with the optimum as the fifth.
    LotSizeState s = Computed(LotSizeGiven::HoldingCost, "1200", "300", "2", "x", "x");
    const LotSizeTable t = LotSizeTableOf(s);
    EXPECT_FALSE(t.tooLarge);
    // Two heading rows followed by the lot rows.
    ASSERT_EQ(t.rows.size(), LotSizeTableRowCount);
    EXPECT_EQ(t.rows[0].value(5), " Summe LAGER-/ZINS-");
    QStringList lots;
    for (int r = 2; r < t.rows.size(); ++r)
        lots << t.rows[r][1].trimmed();
    EXPECT_EQ(lots, QStringList({"120,00", "240,00", "360,00", "480,00", "600,00", "720,00",
                                 "840,00", "960,00", "1.080,00", "1.200,00", "1.320,00"}));
    // Row number, lot, number of lots, setup costs, holding costs and their sum, each padded to
    // its column width. At the optimum the setup and holding costs are equal.
    EXPECT_EQ(t.rows[6], QStringList({"   5", "            600,00", "              2,00",
                                      "                600,00 €", "                600,00 €",
                                      "              1.200,00 €"}));

    // An optimum on a multiple of the step is not listed twice; one below
    // 10 steps by 1.
    LotSizeState small = Computed(LotSizeGiven::HoldingCost, "8", "1", "1", "x", "x");
    // 2 · 8 · 1 / 1 = 16, whose root is 4. That is below 10, so the step is 1 and the optimum
    // coincides with the fourth row.
    ASSERT_DOUBLE_EQ(small.OptimalLot, 4);
    const LotSizeTable ts = LotSizeTableOf(small);
    QStringList smallLots;
    for (int r = 2; r < ts.rows.size(); ++r)
        smallLots << ts.rows[r][1].trimmed();
    EXPECT_EQ(smallLots, QStringList({"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00",
                                      "8,00", "9,00", "10,00", "11,00"}));

    // Optima of 100 and 60 whose roots land a hair below and above them:
    // the steps and rows of 100 and 60, the optimum listed once.
    const struct {
        // Demand, setup and holding costs as typed, and the first six lots expected.
        const char *b, *r, *h;
        QStringList lots;
    } hairs[] = {
        {"100", "3,5", "0,07", {"20,00", "40,00", "60,00", "80,00", "100,00", "120,00"}},
        {"100", "6,3", "0,35", {"12,00", "24,00", "36,00", "48,00", "60,00", "72,00"}},
    };
    // In exact numbers sqrt(2 · 100 · 3,5 / 0,07) = 100 and sqrt(2 · 100 · 6,3 / 0,35) = 60,
    // giving steps 20 and 12.
    for (const auto& c : hairs) {
        LotSizeState h = Computed(LotSizeGiven::HoldingCost, c.b, c.r, c.h, "x", "x");
        const LotSizeTable th = LotSizeTableOf(h);
        QStringList lots;
        // Only the first six lot rows are compared.
        for (int r = 2; r < 8; ++r)
            lots << th.rows[r][1].trimmed();
        EXPECT_EQ(lots, c.lots) << c.r;
    }
}

TEST_F(LotSizeTest, TableEndsAtTheFirstRowTooLarge)
{
    // Holding costs of a thousand million per piece give an optimum of about 0,0000447. That is
    // below the first lot of 1, so the optimum row comes first.
    LotSizeState s = Computed(LotSizeGiven::HoldingCost, "1", "1", "1000000000", "x", "x");
    const LotSizeTable t = LotSizeTableOf(s);
    EXPECT_TRUE(t.tooLarge);
    // The optimum, batch size 1 (holding costs 500.000.000) and batch
    // size 2, whose holding costs pass the limit.
    ASSERT_EQ(t.rows.size(), 2 + 3);
    // The last row kept is the one that passed the limit: lot 2 with holding costs of 2 / 2 ·
    // 1.000.000.000.
    EXPECT_EQ(t.rows[4][4].trimmed(), "1.000.000.000,00 €");
}

}  // namespace
