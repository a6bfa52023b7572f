// The perpetual annuity: both regimes, the three sought quantities,
// refused rates and the summary.
#include "mathematics/renten.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Each test gets its own fixture, so the state starts empty per test and every solve below
// replaces it.
class RentenEwigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Expected summary strings use German grouping and decimal comma, as in 10.500,00 €.
        rtl::SetFormatSettings(rtl::GermanSettings());
        s = AnnuityState{};
    }

    // A zero entry marks the quantity sought, e.g. solve(0, 5, 10000) seeks the payment. Any
    // refusal from reading yields false, and the solver is not run.
    bool solve(double R, double i, double B, int m = 1, int k = 1)
    {
        if (!ReadPerpetualAnnuityInput(s, {R, i, B, m, k}).isEmpty())
            return false;
        return SolvePerpetualAnnuity(s);
    }

    AnnuityState s;
};

TEST_F(RentenEwigTest, PresentValuesOfBothRegimes)
{
    struct Case {
        double R, i;
        int m, k;
        double advance, arrears;
    };
    // Row one: 500 / 5 % = 10000 in arrears, plus the first payment 500 in advance = 10500.
    const Case cases[] = {
        {500, 5, 1, 1, 10500, 10000},
        {500, 2.5, 1, 2, 10376.54, 9876.54},
        {100, 6, 12, 1, 100 * 12.39 / 0.06, 100 * 12.33 / 0.06},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(solve(c.R, c.i, 0, c.m, c.k));
        EXPECT_NEAR(s.PerpetualValueAdvance, c.advance, 0.005) << c.m << " " << c.k;
        EXPECT_NEAR(s.PerpetualValueArrears, c.arrears, 0.005) << c.m << " " << c.k;
    }
}

TEST_F(RentenEwigTest, PaymentAndRateInvertThePresentValue)
{
    // In advance, 10000 × 0,05 / 1,05 = 476,19, since the payment is made before interest accrues.
    ASSERT_TRUE(solve(0, 5, 10000));
    EXPECT_NEAR(s.PaymentAdvance, 476.19, 0.005);
    EXPECT_NEAR(s.PaymentArrears, 500, 1e-9);
    ASSERT_TRUE(solve(500, 0, 10000));
    // In advance, 500 / (10000 − 500) = 5,263 %.
    EXPECT_NEAR(s.RateAdvance, 5.263, 0.0005);
    EXPECT_NEAR(s.RateArrears, 5, 1e-9);
    // 100 × 12,33 / 0,06 = 20550, the arrears value at 6 % from the first table, inverted.
    ASSERT_TRUE(solve(100, 0, 20550, 12, 1));
    EXPECT_NEAR(s.RateArrears, 6, 1e-9);

    // Round trips in every regime.
    for (auto [m, k] : {std::pair{1, 1}, std::pair{1, 4}, std::pair{12, 4}, std::pair{2, 1}}) {
        ASSERT_TRUE(solve(250, 1.5, 0, m, k));
        // Copied out because the next solve overwrites the state.
        const double advance = s.PerpetualValueAdvance, arrears = s.PerpetualValueArrears;
        ASSERT_TRUE(solve(250, 0, advance, m, k));
        EXPECT_NEAR(s.RateAdvance, 1.5, 1e-9) << m << " " << k;
        ASSERT_TRUE(solve(250, 0, arrears, m, k));
        EXPECT_NEAR(s.RateArrears, 1.5, 1e-9) << m << " " << k;
    }
}

TEST_F(RentenEwigTest, TooFewInputsAndRatesWithoutSolutionAreRefused)
{
    // With only the payment given, the rate and present value are both zero, so input is refused.
    EXPECT_EQ(ReadPerpetualAnnuityInput(s, {500, 0, 0, 1, 1}), QStringList{PerpetualMoreInputMessage()});
    EXPECT_FALSE(s.PerpetualInputOk);
    // In advance the first payment alone would exceed the present value.
    EXPECT_FALSE(solve(500, 0, 500));
    // m > k: the equivalent payment outgrows the present value.
    EXPECT_FALSE(solve(1000, 0, 5000, 12, 1));
}

TEST_F(RentenEwigTest, SummaryByCase)
{
    ASSERT_TRUE(solve(500, 5, 0));
    QList<AnnuitySummaryLine> lines = PerpetualSummary(s);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[4].label, "Laufzeit :          EWIG");
    EXPECT_EQ(lines[4].kind, AnnuitySummaryLine::Label);
    EXPECT_EQ(lines[5].value, "10.500,00 € (bei vorschüssiger Rentenzahlung)");
    QStringList pairs = AnnuitySummaryPairs(lines);
    EXPECT_EQ(pairs.mid(8, 2), QStringList({"Laufzeit :          EWIG", " "}));

    ASSERT_TRUE(solve(0, 5, 10000));
    lines = PerpetualSummary(s);
    EXPECT_EQ(lines[4].label, "Rentenenbarwert: ");
    EXPECT_EQ(lines[6].value, "  500,00 € (bei nachschüssiger Rentenzahlung)");

    ASSERT_TRUE(solve(500, 0, 10000));
    lines = PerpetualSummary(s);
    // When the rate is sought, the summary order changes and the term opens it.
    EXPECT_EQ(lines[0].label, "Laufzeit:          EWIG");
    EXPECT_EQ(lines[5].value, "     5,263 (bei vorschüssiger Rentenzahlung)");
}

}  // namespace
