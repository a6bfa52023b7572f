#include "distribution/U_AG.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "testsupport/PrintQString.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class UAgTest : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
    // The worked example: LA 244 800, balance-sheet profit 14 055 200.
    static AgState Example()
    {
        AgState s;
        s.GK = 160000000;
        s.RL = 3215200;
        s.KR = 12540000;
        s.JU = 13500000;
        s.V = 800000;
        s.ParValueShares = true;
        s.ParValue = 5;
        return s;
    }
    static QString Cell(const AgTable& t, int row, int col) { return rtl::Trim(t[row][col]); }
};

TEST_F(UAgTest, WorkedExampleWithComputedRate)
{
    AgState s = Example();
    s.DividendGiven = false;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    EXPECT_DOUBLE_EQ(s.LA, 244800);
    EXPECT_DOUBLE_EQ(s.BG, 14055200);
    EXPECT_EQ(s.Shares, 32000000);
    const AgTable t = BuildAgTable(s);
    EXPECT_EQ(s.DividendRate, 8);
    EXPECT_EQ(t[0][0], "VERTEILUNG DES ÜBERSCHUSSES");
    EXPECT_EQ(Cell(t, 4, 1), "244.800 €");
    EXPECT_EQ(Cell(t, 8, 1), "14.055.200 €");
    EXPECT_EQ(Cell(t, 9, 1), "12.800.000 €");
    EXPECT_EQ(Cell(t, 10, 1), "1.255.200 €");
    EXPECT_EQ(Cell(t, 11, 1), "0,40 €");
    EXPECT_EQ(t[12][1], "              8");
    EXPECT_EQ(Cell(t, 18, 3), "1.255.200 €");
    EXPECT_EQ(t[18][2], "            ---");
    // 160 000 000 + 12 540 000 + 3 215 200 + 800 000, then + 244 800 + 455 200
    EXPECT_EQ(Cell(t, 19, 1), "176.555.200 €");
    EXPECT_EQ(Cell(t, 19, 3), "177.255.200 €");
    EXPECT_FALSE(AgOffersDissolution(s));
}

TEST_F(UAgTest, AppropriationEdgeCases)
{
    {  // loss carried forward reduces the base; 5 % of 1 500 000 is below the gap
        AgState s;
        s.GK = 100000000;
        s.JU = 2000000;
        s.V = -500000;
        ComputeAgAppropriation(s);
        EXPECT_DOUBLE_EQ(s.LA, 75000);
        const AgTable t = BuildAgTable(s);
        EXPECT_EQ(Cell(t, 2, 1), "500.000 €");
        EXPECT_EQ(Cell(t, 3, 1), "1.500.000 €");
        EXPECT_EQ(Cell(t, 7, 1), "0 €");
    }
    {  // reserves already at 10 %: nothing more
        AgState s;
        s.GK = 1000000;
        s.RL = 60000;
        s.KR = 40000;
        s.JU = 500000;
        ComputeAgAppropriation(s);
        EXPECT_EQ(s.LA, 0);
    }
    {  // no net income: no allocations, the carry-forward stays, computed dividend 0
        AgState s;
        s.GK = 1000000;
        s.V = 3000;
        s.HV = 500;
        s.DividendGiven = false;
        ComputeAgAppropriation(s);
        EXPECT_EQ(s.HVA, 0);
        EXPECT_EQ(s.BG, 3000);
        const AgTable t = BuildAgTable(s);
        EXPECT_EQ(s.Dividend, 0);
        EXPECT_EQ(Cell(t, 6, 1), "0 €");
        EXPECT_FALSE(AgOffersDissolution(s));
    }
    {  // a loss carried forward larger than the net income: nothing allocated
        AgState s;
        s.GK = 1000000;
        s.JU = 50000;
        s.V = -80000;
        s.p5 = 20;
        s.HV = 1000;
        s.DividendGiven = false;
        ComputeAgAppropriation(s);
        EXPECT_EQ(s.LA, 0);
        EXPECT_EQ(s.OA, 0);
        EXPECT_EQ(s.HVA, 0);
        EXPECT_EQ(s.BG, -30000);
        BuildAgTable(s);
        EXPECT_EQ(s.DividendRate, 0);
    }
    {  // 8.78 % is cut to 8; no shares gives dashes
        AgState s;
        s.GK = 100000;
        s.JU = 8780;
        s.RL = 10000;
        s.DividendGiven = false;
        ComputeAgAppropriation(s);
        const AgTable t = BuildAgTable(s);
        EXPECT_EQ(s.DividendRate, 8);
        EXPECT_EQ(t[11][1], "  --- ");
        EXPECT_EQ(t[12][1], "  --- ");
    }
}

TEST_F(UAgTest, StatutoryRateRules)
{
    AgState s = Example();
    s.p10 = 30;
    AgCheck c = CheckStatutoryRate(s);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.messages, QStringList{"Der Prozentsatz muss mindestens 50% betragen!"});
    EXPECT_EQ(c.focus, AgField::AG10);

    s.p10 = 0;
    EXPECT_TRUE(CheckStatutoryRate(s).ok);

    s.p10 = 60;  // room 80 000 000 takes 60 % of 13 255 200
    s.p5 = 10;
    c = CheckStatutoryRate(s);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.textAG5, "0");
    EXPECT_EQ(s.p5, 0);

    s.GR = 80000000 - 7000000;  // room 7 000 000: at most 52,8096 %
    c = CheckStatutoryRate(s);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.messages, QStringList{"Es können höchstens noch  52,80 % eingestellt werden"});
    EXPECT_EQ(c.textAG10, " 52,80");

    s.GR = 80000000 - 1000000;  // room below 50 %
    c = CheckStatutoryRate(s);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.textAG10, "0");
    EXPECT_EQ(c.textAG5, "50");

    s.JU = 0;  // nothing to allocate: fits, and no division by the base
    c = CheckStatutoryRate(s);
    EXPECT_TRUE(c.ok);
}

TEST_F(UAgTest, EvaluationRefusals)
{
    AgState s;
    AgCheck c;
    // A share capital that shows as 0 € is refused as 0 is.
    for (double GK : {0.0, 0.0000001, 0.004}) {
        s = Example();
        s.GK = GK;
        c = CheckAgEvaluation(s);
        EXPECT_FALSE(c.ok) << GK;
        EXPECT_EQ(c.messages, QStringList{"Das Grundkapital muss größer als 0 sein!"});
        EXPECT_EQ(c.focus, AgField::AG1);
    }

    // The general meeting allocates at most the 14 055 200 € there are.
    const struct {
        double HV;
        double JU;
        const char* most;  // nothing: taken
    } meeting[] = {
        {20000000, 13500000, "14.055.200 €"},
        {14055200.01, 13500000, "14.055.200 €"},
        {14055200, 13500000, nullptr},
        {1, -100, "0 €"},
    };
    for (const auto& m : meeting) {
        s = Example();
        s.DividendGiven = false;
        s.HV = m.HV;
        s.JU = m.JU;
        c = CheckAgEvaluation(s);
        EXPECT_EQ(c.ok, !m.most) << m.HV;
        if (m.most) {
            EXPECT_EQ(c.messages, QStringList{QStringLiteral("Die Hauptversammlung kann höchstens "
                                                             "%1\nin andere Gewinnrücklagen "
                                                             "einstellen!")
                                                  .arg(QString::fromUtf8(m.most))});
            EXPECT_EQ(c.focus, AgField::AG7);
        }
    }

    s = Example();
    s.GR = 79000000;
    s.p5 = 60;  // above half the share capital after the allocation
    c = CheckAgEvaluation(s);
    EXPECT_FALSE(c.ok);
    ASSERT_EQ(c.messages.size(), 1);
    EXPECT_TRUE(c.messages[0].startsWith("Gem. AktG § 58 Abs. 2 S. 3 dürfen Vorstand und "
                                         "Aufsichtsrataufgrund"));
    EXPECT_TRUE(AgP5Notice(s));
}

TEST_F(UAgTest, FieldReading)
{
    EXPECT_EQ(ReadAgField(" ", AgField::AG7), 0.0);
    EXPECT_EQ(ReadAgField("1,5", AgField::AG1), 1.5);
    EXPECT_EQ(ReadAgField("1,5", AgField::Stueck), std::nullopt);
    EXPECT_EQ(ReadAgField("abc", AgField::AG3), std::nullopt);
    EXPECT_EQ(ReadAgField("200", AgField::Nennwert), 200.0);
}

TEST_F(UAgTest, FiguresTheFieldsCannotHoldAreRefused)
{
    const struct {
        AgField field;
        double value;
        bool refused;
    } cases[] = {
        {AgField::AG1, -1, true},       {AgField::AG2, -0.01, true},
        {AgField::AG7, -1, true},       {AgField::AG8, -1, true},
        {AgField::AG9, -1, true},       {AgField::AG6, -1, true},
        {AgField::Stueck, -1, true},    {AgField::Nennwert, -1, true},
        {AgField::AG5, 100.01, true},   {AgField::AG10, 108, true},
        {AgField::AG5, -1, true},       {AgField::AG10, 100, false},
        {AgField::AG3, -500000, false}, {AgField::AG4, -800000, false},
        {AgField::AG6, 150, false},     {AgField::AG1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgFigureRefusal(c.field, c.value).has_value(), c.refused)
            << int(c.field) << " " << c.value;
    EXPECT_EQ(AgFigureRefusal(AgField::AG10, 108),
              QStringLiteral("Der Prozentsatz darf höchstens 100% betragen!"));
}

// A table whose figures carry cents shows cents: every figure is its exact
// value rounded once, and the results are never worked out from rounded rows.
TEST_F(UAgTest, FiguresWithCentsShowTheirCentsRoundedOnce)
{
    AgState s;
    s.GK = 1000000;
    s.RL = 50000.5;
    s.JU = 100000.5;
    s.V = 1000.5;
    s.KR = 20000;
    s.GR = 30000.5;
    s.p5 = 50;
    s.p6 = 4;
    s.Shares = 100000;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    const AgTable t = BuildAgTable(s);
    const std::pair<int, const char*> upper[] = {
        {1, "100.000,50 €"}, {4, "5.000,03 €"},  {5, "47.500,24 €"}, {7, "1.000,50 €"},
        {8, "48.500,74 €"},  {9, "40.000,00 €"}, {10, "8.500,74 €"}, {11, "0,40 €"}};
    for (const auto& [row, text] : upper)
        EXPECT_EQ(Cell(t, row, 1), text) << t[row][0].toStdString();
    EXPECT_EQ(Cell(t, 16, 3), "55.000,53 €");  // 50 000,50 + 5 000,025
    EXPECT_EQ(Cell(t, 17, 3), "77.500,74 €");  // 30 000,50 + 47 500,2375
    EXPECT_EQ(Cell(t, 18, 3), "8.500,74 €");
    EXPECT_EQ(Cell(t, 19, 1), "1.101.001,50 €");
    EXPECT_EQ(Cell(t, 19, 3), "1.161.002,00 €");
    // A loss stays a loss when its cents are shown.
    AgState loss = s;
    loss.JU = -0.4;
    loss.V = 0;
    ASSERT_TRUE(CheckAgEvaluation(loss).ok);
    const AgTable l = BuildAgTable(loss);
    EXPECT_EQ(Cell(l, 8, 1), "-0,40 €");
    // Whole figures keep a whole-euro table.
    AgState whole = s;
    whole.RL = 50000;
    whole.JU = 100000;
    whole.V = 1000;
    whole.GR = 30000;
    ASSERT_TRUE(CheckAgEvaluation(whole).ok);
    EXPECT_EQ(Cell(BuildAgTable(whole), 8, 1), "48.500 €");
}

// Every "=" row and every sum of the table is what the rows above it give,
// up to the cent each row rounded once may stand off its exact value.
TEST_F(UAgTest, EverySumAgreesWithItsRows)
{
    const auto money = [](const QString& text) {
        QString t = rtl::Trim(text);
        t.remove(QStringLiteral("€"));
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return t.trimmed().toDouble();
    };
    const auto rowOf = [](const AgTable& t, const char* label, int from = 0) {
        for (int r = from; r < t.size(); ++r)
            if (rtl::Trim(t[r][0]) == rtl::Trim(QString::fromUtf8(label)))
                return r;
        ADD_FAILURE() << label;
        return 0;
    };
    const double cent = 0.0101;
    auto check = [&](const AgTable& t) {
        const auto v = [&](int row, int col = 1) { return money(t[row][col]); };
        const int adjusted = rowOf(t, "= bereinigter Jahresüberschuss");
        EXPECT_NEAR(v(adjusted), v(adjusted - 2) - v(adjusted - 1), cent);
        const int profit = rowOf(t, "= Bilanzgewinn");
        double sum = v(adjusted);
        for (int r = adjusted + 1; r < profit; ++r)
            sum += t[r][0].startsWith(u'-') ? -v(r) : v(r);
        EXPECT_NEAR(v(profit), sum, cent * (profit - adjusted));
        EXPECT_NEAR(v(profit + 2), v(profit) - v(profit + 1), cent);
        const int first = rowOf(t, "ZUSAMMENFASSUNG") + 1;
        const int equity = rowOf(t, "= Eigenkapital");
        double before = 0, after = 0;
        for (int r = first; r < equity; ++r) {
            before += v(r, 1);
            after += v(r, 3);
            if (t[r][2].contains(QRegularExpression("[0-9]")))
                EXPECT_NEAR(v(r, 3), v(r, 1) + v(r, 2), cent) << r;
        }
        EXPECT_NEAR(v(equity, 1), before, cent * (equity - first));
        EXPECT_NEAR(v(equity, 3), after, cent * (equity - first));
        EXPECT_EQ(t[equity - 1][3], t[profit + 2][1]);  // the new carry-forward
    };
    AgState s;
    s.GK = 2000000.5;
    s.RL = 100000.5;
    s.KR = 50000.5;
    s.GR = 150000.5;
    s.JU = 200000.5;
    s.V = 60000.25;
    s.HV = 10000.5;
    s.p5 = 10.125;
    s.p6 = 4;
    for (double V : {60000.25, -20000.5, 0.0}) {
        SCOPED_TRACE(V);
        AgState c = s;
        c.V = V;
        ComputeAgAppropriation(c);
        check(BuildAgTable(c));
    }
    // A dividend the reserves pay: the withdrawal is one more row of the sums.
    AgState d = s;
    d.p6 = 12.5;
    ComputeAgAppropriation(d);
    AgTable t = BuildAgTable(d);
    ASSERT_TRUE(AgOffersDissolution(d));
    ApplyAgDissolution(d, t);
    check(t);
}

TEST_F(UAgTest, DissolutionOfReserves)
{
    AgState s = Example();
    s.p6 = 10;  // 16 000 000 above a balance-sheet profit of 14 055 200
    s.GR = 20000000;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    AgTable t = BuildAgTable(s);
    ASSERT_EQ(t.size(), 20);
    ASSERT_TRUE(AgOffersDissolution(s));
    EXPECT_EQ(ApplyAgDissolution(s, t), "");
    // The withdrawal is a row of its own before the balance-sheet profit.
    ASSERT_EQ(t.size(), 21);
    EXPECT_EQ(t[8][0], "+ Entnahme aus anderen Gewinnrücklagen");
    EXPECT_EQ(Cell(t, 8, 1), "16.000.000 €");
    EXPECT_EQ(Cell(t, 9, 1), "30.055.200 €");
    EXPECT_EQ(Cell(t, 10, 1), "16.000.000 €");
    EXPECT_EQ(Cell(t, 11, 1), "14.055.200 €");
    EXPECT_EQ(Cell(t, 18, 2), "-16.000.000 €");
    EXPECT_EQ(Cell(t, 18, 3), "4.000.000 €");
    EXPECT_EQ(Cell(t, 19, 3), "14.055.200 €");

    // Reserves of 2,5 % of the share capital: with the balance-sheet
    // profit they still pay the whole 10 %.
    s.GR = 4000000;
    t = BuildAgTable(s);
    EXPECT_EQ(ApplyAgDissolution(s, t), "");
    EXPECT_EQ(Cell(t, 8, 1), "4.000.000 €");
    EXPECT_EQ(Cell(t, 9, 1), "18.055.200 €");
    EXPECT_EQ(Cell(t, 10, 1), "16.000.000 €");
    EXPECT_EQ(Cell(t, 11, 1), "2.055.200 €");
    EXPECT_EQ(Cell(t, 12, 1), "0,50 €");
    EXPECT_EQ(Cell(t, 13, 1), "10");
    EXPECT_EQ(Cell(t, 18, 3), "0 €");
    // E0 180 555 200 + JU 13 500 000 - dividend 16 000 000
    EXPECT_EQ(Cell(t, 20, 3), "178.055.200 €");

    // 20 %: 32 000 000 wanted, 18 055 200 available: 11,28 % is paid,
    // 18 048 000, and 7 200 carried forward.
    s.p6 = 20;
    t = BuildAgTable(s);
    EXPECT_EQ(ApplyAgDissolution(s, t),
              "Trotz vollständiger Auflösung der Rücklagen ist nur\nein Dividendensatz von  "
              "11,28 % möglich!");
    EXPECT_EQ(Cell(t, 9, 1), "18.055.200 €");
    EXPECT_EQ(Cell(t, 10, 1), "18.048.000 €");
    EXPECT_EQ(Cell(t, 11, 1), "7.200 €");
    EXPECT_EQ(Cell(t, 13, 1), "11,28");
}

// The rate the message names is the rate the table pays: Grundkapital
// 100 000, Jahresüberschuss 1 234,56, andere Gewinnrücklagen 1 006,07, 1 000
// Stückaktien, 10 % wanted. 2 178,90 are available (2,1789 %): 2,17 % is
// possible, a dividend of 2 170,00, 2,17 per share; 8,90 are carried forward.
TEST_F(UAgTest, TheRatePossibleIsTheRateTheTablePays)
{
    AgState s;
    s.GK = 100000;
    s.JU = 1234.56;
    s.GR = 1006.07;
    s.Shares = 1000;
    s.DividendGiven = true;
    s.p6 = 10;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    AgTable t = BuildAgTable(s);
    ASSERT_TRUE(AgOffersDissolution(s));
    EXPECT_EQ(ApplyAgDissolution(s, t),
              "Trotz vollständiger Auflösung der Rücklagen ist nur\nein Dividendensatz von   "
              "2,17 % möglich!");
    EXPECT_EQ(Cell(t, 8, 1), "1.006,07 €");
    EXPECT_EQ(Cell(t, 9, 1), "2.178,90 €");
    EXPECT_EQ(Cell(t, 10, 1), "2.170,00 €");
    EXPECT_EQ(Cell(t, 11, 1), "8,90 €");
    EXPECT_EQ(Cell(t, 12, 1), "2,17 €");
    EXPECT_EQ(Cell(t, 13, 1), "2,17");
    EXPECT_EQ(Cell(t, 19, 3), "8,90 €");

    // The rate named, typed as the given one, is paid in full.
    s.p6 = 2.17;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    t = BuildAgTable(s);
    ASSERT_TRUE(AgOffersDissolution(s));
    EXPECT_EQ(ApplyAgDissolution(s, t), "");
    EXPECT_EQ(Cell(t, 10, 1), "2.170,00 €");

    // Less than a rate of 0,01 % available: no dividend, none paid.
    s.GR = 0;
    s.JU = 5;
    s.p6 = 10;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    t = BuildAgTable(s);
    ASSERT_TRUE(AgOffersDissolution(s));
    EXPECT_EQ(ApplyAgDissolution(s, t), AgNoDividendMessage());
    EXPECT_EQ(Cell(t, 10, 1), "0,00 €");
    EXPECT_EQ(Cell(t, 13, 1), "0,00");
}

}  // namespace

namespace {

// A given dividend rate reads as typed in the rate row; the dividend uses it.
TEST_F(UAgTest, AGivenRateReadsAsTyped)
{
    const std::pair<double, const char*> cases[] = {
        {7.125, "7,125"}, {7, "7"}, {7.5, "7,5"}, {8.1255, "8,1255"}};
    for (const auto& [rate, text] : cases) {
        AgState s = Example();
        s.DividendGiven = true;
        s.p6 = rate;
        ASSERT_TRUE(CheckAgEvaluation(s).ok);
        const AgTable t = BuildAgTable(s);
        EXPECT_EQ(Cell(t, 12, 1), text);
        EXPECT_DOUBLE_EQ(s.Dividend, rate * s.GK / 100);
    }
}

}  // namespace

namespace {

// A limit the program offers is one its check takes when typed back: the
// statutory rate's room and the rate the reserves can still pay, each cut
// to two decimals, never rounded up past what fits.
TEST_F(UAgTest, OfferedLimitsAreTakenWhenTypedBack)
{
    struct RateCase {
        const char* name;
        double GK, RL, KR, JU, GR;
        const char* offered;
    };
    const RateCase rates[] = {
        {"exact 51,1579 %", 100000, 0, 0, 12345.67, 44000, " 51,15"},
        {"exact 52,8096 %", 160000000, 3215200, 12540000, 13500000, 73000000, " 52,80"},
        {"exact 50,0000 %", 100000, 10000, 0, 10000, 45000, " 50,00"},
    };
    for (const RateCase& r : rates) {
        SCOPED_TRACE(r.name);
        AgState s;
        s.GK = r.GK;
        s.RL = r.RL;
        s.KR = r.KR;
        s.JU = r.JU;
        s.GR = r.GR;
        s.Shares = 1000;
        s.p10 = 60;
        AgCheck c = CheckStatutoryRate(s);
        ASSERT_FALSE(c.ok);
        EXPECT_EQ(c.textAG10, r.offered);
        ASSERT_TRUE(c.textAG10 && rtl::TryStrToFloat(rtl::Trim(*c.textAG10), s.p10));
        c = CheckStatutoryRate(s);
        EXPECT_TRUE(c.ok) << c.messages.join(u'|').toStdString();
        EXPECT_TRUE(CheckAgEvaluation(s).ok);
    }

    // 18 060 000 of 160 000 000 is 11,2875 %: the message offers 11,28,
    // the table pays it, and typed as the given rate it is paid in full.
    AgState s = Example();
    s.DividendGiven = true;
    s.p6 = 20;
    s.GR = 4004800;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    AgTable t = BuildAgTable(s);
    ASSERT_TRUE(AgOffersDissolution(s));
    EXPECT_EQ(ApplyAgDissolution(s, t),
              "Trotz vollständiger Auflösung der Rücklagen ist nur\nein Dividendensatz von  "
              "11,28 % möglich!");
    EXPECT_EQ(Cell(t, 13, 1), "11,28");
    s.p6 = 11.28;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    t = BuildAgTable(s);
    ASSERT_TRUE(AgOffersDissolution(s));
    EXPECT_EQ(ApplyAgDissolution(s, t), "");
    EXPECT_EQ(Cell(t, 13, 1), "11,28");
}

// A computed rate of many digits reads with thousands points.
TEST_F(UAgTest, AComputedRateReadsWithThousandsPoints)
{
    AgState s;
    s.GK = 0.4;
    s.RL = 1;
    s.JU = 1430000;
    s.Shares = 1000;
    s.DividendGiven = false;
    ASSERT_TRUE(CheckAgEvaluation(s).ok);
    const AgTable t = BuildAgTable(s);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3}){2,}$"))
                    .match(Cell(t, 12, 1))
                    .hasMatch())
        << Cell(t, 12, 1).toStdString();
}

}  // namespace
