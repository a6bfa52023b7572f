// Leasing versus credit purchase: checks and decree, the base and the tax
// comparison, the depreciation methods, the purchase option and the
// Disagio.
#include "finance/U_LK.h"

#include "finance/tests/CentModel.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/LoanData.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class LeasingTest : public testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // The base contract: AK 10 000, ND 5, linear, i 10, d 0, n 5, "Raten",
    // SZ 0, GMZ 3, R 3 000, KP 2 000.
    static LeasingEntries baseContract()
    {
        return {"10000", "5", "10", "0", "5", "0", "3", "3000", "2000", 1, 1};
    }
    LeasingEvaluation evaluate(LeasingEntries e, const QString& g = {}, const QString& c = {})
    {
        EXPECT_FALSE(CheckLeasingEntries(e));
        EXPECT_FALSE(LeasingDecreeError(l, e));
        return EvaluateLeasing(l, e, g, c, QStringLiteral("  \u20AC"), 30);
    }
    static double money(const QString& cell)
    {
        QString t = cell;
        t.remove(QStringLiteral("\u20AC")).remove('.').replace(',', '.');
        return t.trimmed().toDouble();
    }
    static QList<double> column(const FinanzTable& t, int col, QList<int> rows)
    {
        QList<double> out;
        for (int r : rows)
            out << money(t.rows.value(r).value(col));
        return out;
    }

    LeasingState l;
};

TEST_F(LeasingTest, BaseContractYearsAndBothSumsRows)
{
    const LeasingEvaluation ev = evaluate(baseContract());
    EXPECT_TRUE(ev.messages.isEmpty()) << ev.messages.join('|').toStdString();
    const FinanzTable& t = ev.table;
    EXPECT_EQ(t.colCount, 9);
    EXPECT_EQ(t.rowCount, 9);
    EXPECT_EQ(t.fixedRows, 2);
    EXPECT_EQ(t.rows[1][4], "lin. Afa");
    EXPECT_EQ(t.rows[0][6], " LEASING");
    const QList<int> years = {2, 3, 4, 6, 7};
    EXPECT_EQ(t.rows[5][0], "Summen:");
    EXPECT_EQ(t.rows[8][0], "Summen:");
    EXPECT_EQ(t.rows[6][0], "   4");
    using L = QList<double>;
    EXPECT_EQ(column(t, 1, years), L({2000, 2000, 2000, 2000, 2000}));
    EXPECT_EQ(column(t, 2, years), L({1000, 800, 600, 400, 200}));
    EXPECT_EQ(column(t, 3, years), L({3000, 2800, 2600, 2400, 2200}));
    EXPECT_EQ(column(t, 4, years), L({2000, 2000, 2000, 2000, 2000}));
    EXPECT_EQ(column(t, 5, years), L({3000, 2800, 2600, 2400, 2200}));
    EXPECT_EQ(column(t, 6, years), L({3000, 3000, 3000, 2000, 2000}));
    EXPECT_EQ(column(t, 7, years), L({0, 200, 400, -400, -200}));
    EXPECT_EQ(column(t, 8, years), L({0, 200, 400, -400, -200}));
    for (int c = 1; c < 9; ++c) {
        const double first[] = {6000, 2400, 8400, 6000, 8400, 9000, 600, 600};
        const double last[] = {10000, 3000, 13000, 10000, 13000, 13000, 0, 0};
        EXPECT_EQ(money(t.rows[5][c]), first[c - 1]) << c;
        EXPECT_EQ(money(t.rows[8][c]), last[c - 1]) << c;
    }
    EXPECT_DOUBLE_EQ(LoanYears, 5);
}

TEST_F(LeasingTest, TaxComparisonRunsOnTheCurrentEntries)
{
    evaluate(baseContract());
    l.LeasingTaxMode = true;
    // A changed rate after the last base table counts.
    LeasingEntries e = baseContract();
    e.rate = "3100";
    LeasingEvaluation ev = evaluate(e, "50", "0");
    EXPECT_DOUBLE_EQ(l.StL.v[0], 1550);
    ev = evaluate(baseContract(), "50", "0");
    const FinanzTable& t = ev.table;
    EXPECT_EQ(t.colCount, 9);
    EXPECT_EQ(t.rows[0][5], "LEASING");
    EXPECT_EQ(t.rows[1][1], " Zinsen/Tilgung");
    EXPECT_EQ(t.colWidths.value(0).second, 50);
    const QList<int> years = {2, 3, 4, 6, 7};
    using L = QList<double>;
    EXPECT_EQ(column(t, 2, years), L({1500, 1400, 1300, 1200, 1100}));
    EXPECT_EQ(column(t, 3, years), L({1500, 1400, 1300, 1200, 1100}));
    EXPECT_EQ(column(t, 4, years), L({1500, 1400, 1300, 1200, 1100}));
    EXPECT_EQ(column(t, 6, years), L({1500, 1500, 1500, 1000, 1000}));
    EXPECT_EQ(column(t, 7, years), L({1500, 1500, 1500, 1000, 1000}));
    EXPECT_EQ(column(t, 8, years), L({1500, 1500, 1500, 1000, 1000}));
}

TEST_F(LeasingTest, PresentValuesDiscountAllButTheSpecialPayment)
{
    l.LeasingTaxMode = true;
    LeasingEntries e = baseContract();
    e.sonder = "1500";
    evaluate(e, "0", "10");
    EXPECT_NEAR(l.PVL.v[0], 3000 / 1.1 + 1500, 1e-9);
    EXPECT_NEAR(l.PVL.v[1], 3000 / 1.21, 1e-9);
    EXPECT_NEAR(l.PVC.v[0], 3000 / 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(l.LG, 10500);
}

TEST_F(LeasingTest, DecreeAndCreditRefusals)
{
    struct Case {
        const char* nd;
        const char* gmz;
        const char* kp;
        const char* n;
        const char* i;
        LKField field;
        const char* start;  // the message's beginning; nullptr: accepted
    };
    const Case cases[] = {
        {"5", "3", "1999", "5", "10", LKField::Kaufpreis,
         "Bei Leasingverträgen mit Mietverlängerungsoption"},
        {"5", "4", "1999", "5", "10", LKField::Kaufpreis, "Bei Leasingverträgen mit Kaufoption"},
        {"5", "1", "2000", "5", "10", LKField::Mietzeit, "Die Grundmietzeit darf nicht weniger"},
        {"5", "5", "2000", "5", "10", LKField::Mietzeit, "Die Grundmietzeit darf nicht weniger"},
        {"5", "2", "9000", "5", "10", LKField::Mietzeit, nullptr},
        {"15", "6", "9000", "5", "10", LKField::Mietzeit, nullptr},
        {"15", "5", "9000", "5", "10", LKField::Mietzeit, "Die Grundmietzeit"},
        {"15", "14", "9000", "5", "10", LKField::Mietzeit, nullptr},
        {"25", "10", "9000", "5", "10", LKField::Mietzeit, nullptr},
        {"25", "22", "9000", "5", "10", LKField::Mietzeit, nullptr},
        {"25", "23", "9000", "5", "10", LKField::Mietzeit, "Die Grundmietzeit"},
        {"5", "3", "2000", "0", "10", LKField::Laufzeit, "Laufzeit bzw. Zinssatz des Kredits"},
        {"5", "3", "2000", "1", "0", LKField::Laufzeit, "Laufzeit bzw. Zinssatz des Kredits"},
        {"5", "3", "2000", "5", "100", LKField::Laufzeit, "Laufzeit bzw. Zinssatz des Kredits"},
        {"50", "20", "9000", "5", "10", LKField::Mietzeit, nullptr},
    };
    for (const Case& c : cases) {
        LeasingEntries e = baseContract();
        e.nutzdauer = c.nd;
        e.mietzeit = c.gmz;
        e.kaufpreis = c.kp;
        e.laufzeit = c.n;
        e.zinssatz = c.i;
        const std::string label =
            std::string(c.nd) + "/" + c.gmz + "/" + c.kp + "/" + c.n + "/" + c.i;
        ASSERT_FALSE(CheckLeasingEntries(e)) << label;
        const auto error = LeasingDecreeError(l, e);
        if (!c.start) {
            EXPECT_FALSE(error) << label;
            continue;
        }
        ASSERT_TRUE(error) << label;
        EXPECT_TRUE(error->message.startsWith(QString::fromUtf8(c.start))) << label;
        EXPECT_EQ(error->focus, c.field) << label;
    }
}

TEST_F(LeasingTest, FieldChecksWithMessageAndFocus)
{
    struct Case {
        LeasingEntries e;
        LKField field;
        const char* message;
    };
    auto with = [](auto change) {
        LeasingEntries e = baseContract();
        change(e);
        return e;
    };
    const Case cases[] = {
        {with([](LeasingEntries& e) { e.anschaffkosten = "x"; }), LKField::Anschaffkosten,
         "Bitte die Anschaffungskosten richtig wählen!"},
        {with([](LeasingEntries& e) { e.nutzdauer = "51"; }), LKField::Nutzdauer,
         "Die Nutzungsdauer darf nicht mehr als 50 Jahre betragen. Bitte korrigieren !"},
        {with([](LeasingEntries& e) { e.disagio = "11"; }), LKField::Disagio,
         "Ein Disagio von mehr als 10% wird\nvon den Finanzämtern i.d.R. nicht anerkannt.\nBitte "
         "korrigieren"},
        {with([](LeasingEntries& e) { e.laufzeit = "x"; }), LKField::Laufzeit,
         "Laufzeit bzw. Zinssatz des Kredits sind nicht richtig gewählt !\nBitte korrigieren ! "},
        {with([](LeasingEntries& e) { e.laufzeit = "2,5"; }), LKField::Laufzeit, nullptr},
        {with([](LeasingEntries& e) { e.laufzeit = "-2"; }), LKField::Laufzeit, nullptr},
        {with([](LeasingEntries& e) { e.laufzeit = "6"; }), LKField::Laufzeit,
         "Die Laufzeit des Kredits darf nicht größer\nals die Nutzungsdauer des "
         "Leasing-Gegenstandes "
         "sein.\nBitte korrigieren !"},
        {with([](LeasingEntries& e) { e.mietzeit = "3,5"; }), LKField::Mietzeit,
         "Grundmietzeit nicht richtig. Bitte korrigieren"},
        {with([](LeasingEntries& e) { e.sonder = "-1"; }), LKField::Sonder,
         "Bitte die Sonderzahlung richtig wählen!"},
        {with([](LeasingEntries& e) { e.rate = "viel"; }), LKField::Rate,
         "Bitte die Leasingrate richtig wählen!"},
        {with([](LeasingEntries& e) { e.kaufpreis = "-5"; }), LKField::Kaufpreis,
         "Bitte Rate oder Kaufpreis nach der Grundmietzeit richtig wählen!"},
    };
    for (const Case& c : cases) {
        LeasingEntries e = c.e;
        const auto error = CheckLeasingEntries(e);
        ASSERT_TRUE(error) << int(c.field);
        EXPECT_EQ(error->focus, c.field);
        if (c.message) {
            EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        }
    }
    LeasingEntries e = baseContract();
    e.sonder = " ";
    e.kaufpreis = "";
    e.disagio = " ";
    EXPECT_FALSE(CheckLeasingEntries(e));
    EXPECT_EQ(e.sonder, "0");
    EXPECT_EQ(e.kaufpreis, "0");
    EXPECT_EQ(e.disagio, "0");

    QString g = "viel", c = " ";
    EXPECT_EQ(CheckLeasingTaxRates(g, c)->focus, LKField::GewinnStSatz);
    EXPECT_EQ(c, "0");
    g = "-30";  // a tax rate lies within 0 … 100 %
    EXPECT_EQ(CheckLeasingTaxRates(g, c)->focus, LKField::GewinnStSatz);
    g = "30";
    c = "101";
    EXPECT_EQ(CheckLeasingTaxRates(g, c)->message,
              "Zinssatz nicht richtig gewählt. Bitte korrigieren!");
}

TEST_F(LeasingTest, PurchaseOptionMessageRatesAndExpenses)
{
    LeasingEntries e = baseContract();
    e.nutzdauer = "10";
    e.mietzeit = "6";
    e.kaufpreis = "4000";
    const LeasingEvaluation ev = evaluate(e);
    EXPECT_EQ(ev.messages, QStringList{kLeasingPurchaseOptionMessage});
    EXPECT_TRUE(l.LeasingPurchaseOption);
    EXPECT_DOUBLE_EQ(LeasingPayment(l, 7), 4000);
    EXPECT_DOUBLE_EQ(LeasingPayment(l, 8), 0);
    for (int j = 7; j <= 10; ++j)
        EXPECT_DOUBLE_EQ(LeasingExpense(l, j), 1000) << j;
    // Said once; again after a contract without the option.
    EXPECT_TRUE(evaluate(e).messages.isEmpty());
    evaluate(baseContract());
    EXPECT_EQ(evaluate(e).messages.size(), 1);
    // The tax table leaves the rate cell empty after the purchase.
    l.LeasingTaxMode = true;
    const FinanzTable t = evaluate(e, "30", "5").table;
    EXPECT_FALSE(t.rows[9][5].isEmpty());  // year 7
    EXPECT_TRUE(t.rows[10][5].isEmpty());  // year 8
}

// The special payment's yearly share is its exact part of the basic term,
// so years alike read alike and each difference is rounded once: 500 over
// 6 years beside an expense of 1.000,00 is 1.083,33 each year; with
// declining balance and one payment year 6 is 2.083,333 - 504,21.
TEST_F(LeasingTest, SpecialPaymentSharesAreExact)
{
    struct Case {
        int afaMethod, creditType;
        int firstYear;
        QStringList differences;  // UNTERSCHIED Aufwand from firstYear on
    };
    const Case cases[] = {
        {1, 2, 4, {"1.083,33", "1.083,33", "1.083,33"}},
        {2, 3, 6, {"1.579,12"}},
    };
    for (const Case& c : cases) {
        l = LeasingState{};
        const FinanzTable t = evaluate({"10000", "10", "7,5", "0", "3", "500", "6", "2000", "1000",
                                        c.afaMethod, c.creditType})
                                  .table;
        for (int k = 0; k < c.differences.size(); ++k)
            EXPECT_EQ(t.rows[c.firstYear + k + 1][8].trimmed(),
                      c.differences[k] + QString::fromUtf8(" \u20AC"))
                << c.afaMethod << " year " << c.firstYear + k;
    }
}

TEST_F(LeasingTest, DisagioSpreadOverTheTermAndItsHintOnce)
{
    LeasingEntries e = baseContract();
    e.anschaffkosten = "9500";
    e.disagio = "5";
    LeasingEvaluation ev = evaluate(e);
    EXPECT_DOUBLE_EQ(l.C, 10000);
    EXPECT_DOUBLE_EQ(l.Dis, 500);
    EXPECT_DOUBLE_EQ(l.Delta.v[0], 100);
    EXPECT_DOUBLE_EQ(l.Delta.v[4], 100);
    ASSERT_EQ(ev.messages.size(), 1);
    EXPECT_TRUE(ev.messages[0].contains(" auf 10.000,00  \u20AC\n"));
    EXPECT_TRUE(ev.messages[0].contains(
        " beträgt 500,00   \u20AC und der jährliche Anteil 100,00  \u20AC."));
    EXPECT_EQ(ev.table.colCount, 10);
    EXPECT_EQ(ev.table.rows[1][4], " Disagio");
    EXPECT_TRUE(evaluate(e).messages.isEmpty());
    evaluate(baseContract());  // d = 0 clears the flag
    EXPECT_EQ(evaluate(e).messages.size(), 1);
}

TEST_F(LeasingTest, DegressiveDepreciationSwitchesToStraightLine)
{
    LeasingEntries e = baseContract();
    e.afaMethod = 2;
    e.nutzdauer = "10";
    e.mietzeit = "6";
    e.kaufpreis = "1000";
    QStringList hints;
    ASSERT_FALSE(CheckLeasingEntries(e));
    ASSERT_FALSE(LeasingDecreeError(l, e, &hints));
    EXPECT_EQ(hints, QStringList{kLeasingDegressiveHint});
    l.AK = 10000;
    l.ND = 10;
    l.GMZ = 6;
    l.LeasingAfaMethod = 2;
    RunDepreciation(l, 30);
    // Each year booked to the cent; the straight line over the rest of
    // 823,54 gives its last year the cent left.
    const double expected[] = {3000,   2100,   1470,   1029,   720.3,
                               504.21, 352.95, 274.51, 274.51, 274.52};
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(l.E.v[size_t(k)], expected[k], 1e-9) << k + 1;
    EXPECT_NEAR(l.E.sumN, 10000, 1e-9);
    l.ND = 5;
    RunDepreciation(l, 30);
    EXPECT_NEAR(l.E.v[0], 3000, 1e-9);  // 300 / 5 = 60 is capped
}

TEST_F(LeasingTest, CreditKinds)
{
    l.AK = 10000;
    l.ND = 5;
    l.GMZ = 3;
    l.n = 1;
    l.i = 10;
    l.LeasingCreditType = 3;
    RunCreditSchedule(l);
    EXPECT_DOUBLE_EQ(l.Z.v[0], 1000);
    EXPECT_DOUBLE_EQ(l.Z.v[1], 0);
    EXPECT_DOUBLE_EQ(l.T.v[0], 10000);
    // An interest-free annuity repays in equal parts.
    l.i = 0;
    l.n = 4;
    l.LeasingCreditType = 2;
    RunCreditSchedule(l);
    for (int j = 0; j < 4; ++j)
        EXPECT_DOUBLE_EQ(l.T.v[size_t(j)], 2500);
    EXPECT_DOUBLE_EQ(l.T.v[4], 0);
}

TEST_F(LeasingTest, AllAmountsZeroIsAPurchaseOption)
{
    LeasingEntries e = baseContract();
    e.anschaffkosten = "0";
    e.rate = "0";
    e.kaufpreis = "0";
    const LeasingEvaluation ev = evaluate(e);
    EXPECT_TRUE(l.LeasingPurchaseOption);
    EXPECT_EQ(ev.messages, QStringList{kLeasingPurchaseOptionMessage});
}

}  // namespace

namespace {

// The booked columns of the tax table add up to their sums rows to the
// cent, with a tax rate and a discount rate that give fractions of a cent;
// the tax savings, the payments after them and the present values (no
// booked amounts) sum exact, rounded once.
TEST_F(LeasingTest, TaxTableSumsAreThoseOfTheYearsShown)
{
    l.LeasingTaxMode = true;
    const LeasingEvaluation out = evaluate(baseContract(), "33,3", "7,125");
    const FinanzTable& t = out.table;
    // Years 1 … 3 in rows 2 … 4, their sums in row 5; years 4, 5 in rows 6,
    // 7 and the sums of all five in row 8.
    ASSERT_GE(t.rows.size(), 9);
    for (int col = 1; col < t.colCount; ++col) {
        SCOPED_TRACE(col);
        double lease = 0, all = 0;
        for (int r : {2, 3, 4})
            lease += money(t.rows[r].value(col));
        all = lease;
        for (int r : {6, 7})
            all += money(t.rows[r].value(col));
        const bool booked = col == 1 || col == 5;
        EXPECT_NEAR(lease, money(t.rows[5].value(col)), booked ? 1e-6 : 0.015 + 1e-9);
        EXPECT_NEAR(all, money(t.rows[8].value(col)), booked ? 1e-6 : 0.025 + 1e-9);
    }
    const double pvc = l.PVC.v[0] + l.PVC.v[1] + l.PVC.v[2] + l.PVC.v[3] + l.PVC.v[4];
    EXPECT_EQ(t.rows[8][4], rtl::Format(QStringLiteral("%18.2m"), {pvc}));
}

// A tax saving is the expense's true share, never rounded before it is
// subtracted or summed: 3.500,80 - 1.108,555 is 2.392,25.
TEST_F(LeasingTest, TaxFiguresAreTrueValuesRoundedOnce)
{
    l.LeasingTaxMode = true;
    const LeasingEvaluation out = evaluate(
        {"10000,55", "4", "7,5", "2", "4", "500,25", "3", "3000,55", "2600,05", 1, 2}, "35", "6,5");
    const FinanzTable& t = out.table;
    const auto cell = [&t](int row, int col) {
        return t.rows[row][col].trimmed().remove(QString::fromUtf8(" \u20AC"));
    };
    // Years 1 … 3 in rows 2 … 4, their sums in row 5; year 4 in row 6, the
    // sums over the life in row 7.
    EXPECT_EQ(cell(2, 7), "2.392,25");
    EXPECT_EQ(cell(3, 7), "1.892,00");
    EXPECT_EQ(cell(7, 6), "4.235,68");
    EXPECT_EQ(cell(7, 7), "7.866,27");
    EXPECT_EQ(cell(6, 2), "967,30");
    EXPECT_EQ(cell(6, 3), "2.079,49");
    // 0,35 × (1.982,46 + 10.000,55 + 204,09) = 4.265,485 with the interest
    // booked to the cent and the Disagio of the booked credit; the rows as
    // shown add up to 4.265,48, which the sum is not.
    EXPECT_EQ(cell(7, 2), "4.265,49");
    EXPECT_EQ(cell(7, 3), "7.921,62");
}

// The contract: 100 000 over 5 years at 8 %, annuity, linear;
// special payment 10 000, basic term 4, rate 22 000, price 20 000. Every
// column of the plan adds up to its sums rows as shown, and each year's
// payment is its repayment plus its interest as they read.
TEST_F(LeasingTest, AnnuityPlanClosesAndAddsUpAsShown)
{
    const LeasingEvaluation ev =
        evaluate({"100000", "5", "8", "0", "5", "10000", "4", "22000", "20000", 1, 2});
    const FinanzTable& t = ev.table;
    const QList<int> first = {2, 3, 4, 5}, last = {7};
    for (int col = 1; col < t.colCount; ++col) {
        SCOPED_TRACE(col);
        double lease = 0;
        for (int r : first)
            lease += money(t.rows[r].value(col));
        EXPECT_NEAR(lease, money(t.rows[6].value(col)), 1e-6);
        EXPECT_NEAR(lease + money(t.rows[7].value(col)), money(t.rows[8].value(col)), 1e-6);
    }
    for (int r : {2, 3, 4, 5, 7})
        EXPECT_NEAR(money(t.rows[r][3]), money(t.rows[r][1]) + money(t.rows[r][2]), 1e-6) << r;
    EXPECT_EQ(t.rows[2][3].trimmed(), QString::fromUtf8("25.045,65 \u20AC"));
    EXPECT_EQ(t.rows[8][1].trimmed(), QString::fromUtf8("100.000,00 \u20AC"));
}

}  // namespace

namespace {

// An independent model of "Steuern und Barwerte" for linear depreciation,
// worked in whole units so that halves are decided on the typed figures:
// money in cents, rates in millionths of a per cent. The credit is the cost
// over (1 - Disagio) booked to the cent, interest the rate times the booked
// balance rounded once, the last year takes the rest; depreciation, special
// payment and purchase price are spread in cents with the last year taking
// the rest; the Disagio's and the special payment's yearly shares are
// their exact parts of their terms.
struct LkModelCase {
    qint64 cost;  // cents
    int life;
    qint64 rate, disagio;  // millionths of a per cent
    int term, creditType;  // 1 "Raten", 2 "Annuität"
    qint64 special;        // cents
    int leaseTerm;
    qint64 lease, price;   // cents
    qint64 tax;            // millionths of a per cent
    long double discount;  // per cent
};

constexpr qint64 kLkPerCent = 100000000;  // a rate's units in 1

qint64 lkModelShare(qint64 total, int count, int k)
{
    const qint64 share = centmodel::Round(total, count);
    return k < count ? share : total - share * (count - 1);
}

// The rows of the years and of both sums rows, in table order, columns
// 1 … 8 (an empty text where no rate is due).
QList<QStringList> LkModelTaxTable(const LkModelCase& c)
{
    // Credit need: cost / (1 - d) to the cent, in whole units.
    const qint64 credit = centmodel::Round(c.cost * kLkPerCent, kLkPerCent - c.disagio);
    const qint64 dis = credit - c.cost;
    const long double q = 1 + c.rate / (long double)kLkPerCent;
    const long double qn = std::pow(q, (long double)c.term);
    const qint64 annuity = centmodel::Near(credit * qn * (q - 1) / (qn - 1));
    const qint64 instalment = centmodel::Round(credit, c.term);
    const bool option = c.price * c.life >= c.cost * (c.life - c.leaseTerm);
    const long double v = 1 + c.discount / 100;
    // Exact figures in units of 1 / (term × leaseTerm × kLkPerCent) cents.
    const qint64 per = qint64(c.term) * c.leaseTerm * kLkPerCent;
    struct Sums {
        qint64 pay = 0, stC = 0, oC = 0, lease = 0, stL = 0, oL = 0;
        long double pvC = 0, pvL = 0;
    } basic, life;
    QList<QStringList> rows;
    qint64 balance = credit;
    const auto sumsRow = [&](const Sums& s) {
        return QStringList{centmodel::Money(s.pay),
                           centmodel::Money(centmodel::Round(s.stC, per)),
                           centmodel::Money(centmodel::Round(s.oC, per)),
                           centmodel::Money(centmodel::Near(s.pvC)),
                           centmodel::Money(s.lease),
                           centmodel::Money(centmodel::Round(s.stL, per)),
                           centmodel::Money(centmodel::Round(s.oL, per)),
                           centmodel::Money(centmodel::Near(s.pvL))};
    };
    for (int j = 1; j <= c.life; ++j) {
        const qint64 z = centmodel::Round(balance * c.rate, kLkPerCent);
        qint64 t = 0;
        if (c.creditType == 2 && j <= c.term)
            t = j == c.term ? balance : annuity - z;
        else if (c.creditType == 1)
            t = j >= c.term ? balance : std::min(instalment, balance);
        balance -= t;
        const qint64 pay = t + z;
        const qint64 afa = lkModelShare(c.cost, c.life, j);
        const qint64 expenseUnits = ((z + afa) * c.term + (j <= c.term ? dis : 0)) * c.leaseTerm;
        const qint64 stC = expenseUnits * c.tax;
        const qint64 oC = pay * per - stC;
        const qint64 leasePay = j == 1                            ? c.lease + c.special
                                : j <= c.leaseTerm                ? c.lease
                                : j == c.leaseTerm + 1 || !option ? c.price
                                                                  : 0;
        // In units of 1 / leaseTerm cents.
        const qint64 leaseExpense =
            j <= c.leaseTerm
                ? c.special + c.lease * c.leaseTerm
                : c.leaseTerm * (option
                                     ? lkModelShare(c.price, c.life - c.leaseTerm, j - c.leaseTerm)
                                     : c.price);
        const qint64 stL = leaseExpense * c.term * c.tax;
        const qint64 oL = leasePay * per - stL;
        const long double vj = std::pow(v, (long double)j);
        const long double pvC = oC / (long double)per / vj;
        const long double pvL = j == 1 ? (c.lease * (long double)per - stL) / per / v + c.special
                                       : oL / (long double)per / vj;
        const bool noRate = option && j > c.leaseTerm + 1;
        rows.append(
            {centmodel::Money(pay), centmodel::Money(centmodel::Round(stC, per)),
             centmodel::Money(centmodel::Round(oC, per)), centmodel::Money(centmodel::Near(pvC)),
             noRate ? QString() : centmodel::Money(leasePay),
             centmodel::Money(centmodel::Round(stL, per)),
             centmodel::Money(centmodel::Round(oL, per)), centmodel::Money(centmodel::Near(pvL))});
        for (Sums* s : {&basic, &life}) {
            if (s == &basic && j > c.leaseTerm)
                continue;
            s->pay += pay;
            s->stC += stC;
            s->oC += oC;
            s->pvC += pvC;
            s->lease += leasePay;
            s->stL += stL;
            s->oL += oL;
            s->pvL += pvL;
        }
        if (j == c.leaseTerm)
            rows.append(sumsRow(basic));
    }
    rows.append(sumsRow(life));
    return rows;
}

}  // namespace

// Every figure of the tax comparison against the model above: the
// contract of the kind with cents and halves, an annuity credit
// without Disagio with a rent extension, and instalments with a purchase
// option.
TEST_F(LeasingTest, TaxTableMatchesAnIndependentModel)
{
    struct Case {
        LeasingEntries entries;
        QString tax, discount;
        LkModelCase model;
    };
    const Case cases[] = {
        {{"10000,55", "4", "7,5", "2", "4", "500,25", "3", "3000,55", "2600,05", 1, 2},
         "35",
         "6,5",
         {1000055, 4, 7500000, 2000000, 4, 2, 50025, 3, 300055, 260005, 35000000, 6.5L}},
        {{"12345,67", "5", "6,25", "0", "5", "0", "3", "3500,55", "2469,15", 1, 2},
         "40",
         "8",
         {1234567, 5, 6250000, 0, 5, 2, 0, 3, 350055, 246915, 40000000, 8}},
        {{"1000,05", "4", "5", "1", "3", "100,01", "3", "300,50", "400,05", 1, 1},
         "50",
         "5",
         {100005, 4, 5000000, 1000000, 3, 1, 10001, 3, 30050, 40005, 50000000, 5}},
        {{"2000,10", "5", "2,5", "0,5", "5", "0", "2", "700,25", "1200,03", 1, 1},
         "37,5",
         "0",
         {200010, 5, 2500000, 500000, 5, 1, 0, 2, 70025, 120003, 37500000, 0}},
    };
    for (const Case& c : cases) {
        l = LeasingState{};
        l.LeasingTaxMode = true;
        const FinanzTable t = evaluate(c.entries, c.tax, c.discount).table;
        const QList<QStringList> model = LkModelTaxTable(c.model);
        ASSERT_EQ(t.rows.size(), model.size() + 2) << c.entries.anschaffkosten.toStdString();
        for (int r = 0; r < model.size(); ++r)
            for (int col = 1; col <= 8; ++col)
                EXPECT_EQ(t.rows[r + 2].value(col).trimmed().remove(QString::fromUtf8(" \u20AC")),
                          model[r][col - 1])
                    << c.entries.anschaffkosten.toStdString() << " row " << r + 2 << " column "
                    << col;
    }
}
