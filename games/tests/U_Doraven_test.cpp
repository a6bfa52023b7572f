// DORAVEN rules, report tables and charts.

#include "games/U_Doraven.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"

#include <gtest/gtest.h>

#include <cmath>

// Inside the game's namespace: the unity build puts the test files together.
namespace marwendo::doraven {

namespace {

class DoravenRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        ResetPriceGame(g);
    }
    // Companies with (price, quantity) in a period, decided and computed.
    void play(int period, const QList<std::pair<int, int>>& decisions, int code = 3)
    {
        g.CompanyCount = int(decisions.size());
        SetMarketParameters(g);
        g.CurrentPeriod = period;
        g.ElasticityCode[period - 1] = code;
        for (int c = 1; c <= g.CompanyCount; ++c) {
            g.at(c, period).OfferPrice = decisions[c - 1].first;
            g.at(c, period).ProductionQty = decisions[c - 1].second;
        }
        ConfirmPriceGamePeriod(g);
    }
    PriceGameState g;
};

}  // namespace

TEST_F(DoravenRules, NewGameAndMarketParameters)
{
    EXPECT_EQ(g.CompanyCount, 4);
    EXPECT_EQ(g.PeriodsPlayed, 1);
    EXPECT_EQ(g.CurrentPeriod, 0);
    EXPECT_EQ(g.TotalDemand, (std::array<int, 4>{2000, 3000, 4000, 2000}));
    EXPECT_EQ(g.ElasticityCode, (std::array<int, 4>{3, 3, 3, 3}));
    EXPECT_EQ(g.ElasticityName[2], QStringLiteral(" "));
    const std::pair<int, std::array<int, 4>> parameters[] = {
        {1, {160, 140, 130, 160}}, {2, {160, 140, 130, 160}}, {3, {130, 120, 115, 130}},
        {4, {140, 126, 120, 140}}, {5, {150, 133, 125, 150}}, {6, {160, 140, 130, 160}}};
    for (const auto& [count, expected] : parameters) {
        g.CompanyCount = count;
        SetMarketParameters(g);
        EXPECT_EQ(g.MarketParameter, expected) << count;
    }
    EXPECT_EQ(ElasticPower(0, 7.5), 1.0);
    EXPECT_DOUBLE_EQ(ElasticPower(3, 1.5), 3.375);
    EXPECT_EQ(ElasticPower(5, 1e300), 0.0);
}

TEST_F(DoravenRules, DemandSplitByPrice)
{
    play(1, {{100, 1000}, {140, 1000}, {200, 1000}});
    EXPECT_EQ(g.ElasticityName[0], QStringLiteral("mittel"));
    EXPECT_EQ(g.at(1, 1).CompanyDemand, 1517);
    EXPECT_EQ(g.at(2, 1).CompanyDemand, 379);
    EXPECT_EQ(g.at(3, 1).CompanyDemand, 104);
    EXPECT_TRUE(g.Decided[0]);

    // Above 280 the weight is divided by 3 and rounded: no demand at 300.
    play(1, {{300, 500}, {140, 500}, {150, 500}, {160, 500}});
    EXPECT_EQ(g.at(1, 1).CompanyDemand, 0);

    // All prices 0: nothing falls to anyone, whatever an earlier split gave.
    ASSERT_GT(g.at(2, 1).CompanyDemand, 0);
    play(1, {{0, 500}, {0, 500}, {0, 500}, {0, 500}}, 5);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(g.at(c, 1).CompanyDemand, 0) << c;
    EXPECT_EQ(g.at(2, 1).SoldQty, 0);
    EXPECT_EQ(g.ElasticityName[0], QStringLiteral("stark"));
}

TEST_F(DoravenRules, PeriodAccount)
{
    play(1, {{100, 1000}, {140, 1000}, {200, 1000}});
    const DoravenPeriod& d = g.at(2, 1);   // demand 379 of 1000 produced
    EXPECT_EQ(d.SoldQty, 379);
    EXPECT_EQ(d.FinalStock, 621);
    EXPECT_EQ(d.Turnover, 379 * 140);
    EXPECT_EQ(d.StockChangeValue, 62100);
    EXPECT_EQ(d.VariableCost, 100000);
    EXPECT_EQ(d.StorageCost, 3105);   // mean stock 310.5 × 10
    EXPECT_EQ(d.TotalCosts, 123105);
    EXPECT_EQ(d.UnitCost, 123);
    EXPECT_EQ(d.UnitMargin, 40);
    EXPECT_EQ(d.BreakEvenQty, 500);
    EXPECT_EQ(d.GrossResult, 53060 + 62100 - 123105);
    EXPECT_NEAR(d.MarketShare, 379.0 / (1000 + 379 + 104) * 100, 1e-9);

    // Period 2 starts from period 1's stock; selling it lowers the stock value.
    g.at(2, 2).OfferPrice = 140;
    g.at(2, 2).ProductionQty = 0;
    g.at(1, 2).OfferPrice = 100;  // margin 0: no break-even
    g.at(1, 2).ProductionQty = 0;
    g.CurrentPeriod = 2;
    ConfirmPriceGamePeriod(g);
    EXPECT_EQ(g.PeriodsPlayed, 2);
    const DoravenPeriod& e = g.at(2, 2);
    EXPECT_EQ(e.StartStock, 621);
    EXPECT_LT(e.StockChangeValue, 0);
    EXPECT_EQ(e.UnitCost, 0);   // nothing produced: no unit cost
    EXPECT_EQ(e.FixedCost, 20000);
    EXPECT_GT(e.StorageCost, 0);
    EXPECT_TRUE(g.at(1, 2).NoBreakEven);
    EXPECT_FALSE(e.NoBreakEven);
    EXPECT_EQ(e.CumNetResult, d.NetResult + e.NetResult);
}

// A price at or below the unit variable cost leaves no break-even; the
// table says so in words beside the loss, never a quantity of 0.
TEST_F(DoravenRules, NoBreakEvenWhereThePriceDoesNotCoverTheVariableCost)
{
    play(1, {{90, 300}, {150, 400}, {200, 500}});
    EXPECT_EQ(g.at(1, 1).NetResult, -23000);
    const PriceGameTables t = ShowNetProfitBreakEven(g);
    EXPECT_EQ(t.first.cell(1, 1).trimmed(), QStringLiteral("-23.000"));
    EXPECT_EQ(t.second.cell(1, 1), QStringLiteral("nicht vorhanden"));
    EXPECT_EQ(t.second.cell(1, 2).trimmed(), QStringLiteral("400"));  // 20000 / 50
    EXPECT_EQ(t.second.cell(1, 3).trimmed(), QStringLiteral("200"));  // 20000 / 100
    EXPECT_EQ(t.second.cell(2, 1).trimmed(), QStringLiteral("0"));    // a period not played

    // A later price with a margin gives the break-even back.
    play(2, {{120, 0}, {150, 0}, {200, 0}});
    EXPECT_EQ(ShowNetProfitBreakEven(g).second.cell(2, 1).trimmed(), QStringLiteral("1.000"));
    EXPECT_EQ(ShowNetProfitBreakEven(g).second.cell(1, 1), QStringLiteral("nicht vorhanden"));
}

TEST_F(DoravenRules, TaxBrackets)
{
    const std::pair<std::int64_t, std::int64_t> taxes[] =
        {{-5000, 0},    {9999, 0},      {10000, 1000},  {19999, 2000},
         {25000, 5000}, {49999, 20000}, {50000, 25000}, {80000, 40000},
         {10005, 1001}, {50001, 25001}};  // a half euro of tax is booked up
    for (const auto& [gross, tax] : taxes)
        EXPECT_EQ(ProfitTaxOf(gross), tax) << gross;
}

TEST_F(DoravenRules, LargeDecisionsDoNotWrap)
{
    play(1, {{65535, 65535}, {65535, 65535}});
    EXPECT_EQ(g.at(1, 1).OfferQty, 65535);
    EXPECT_EQ(g.at(1, 1).VariableCost, 6553500);
    g.CurrentPeriod = 2;
    g.at(1, 2).ProductionQty = 65535;
    ConfirmPriceGamePeriod(g);
    EXPECT_GT(g.at(1, 2).OfferQty, 65535);
}

TEST_F(DoravenRules, FeedbackShowsOneCompanyAndTheMarketTotals)
{
    g.CurrencySuffix = QStringLiteral(" €");
    play(1, {{100, 1000}, {140, 1000}, {200, 1000}});
    g.SelectedCompany = 2;
    const marwendo::GameGrid t = ShowPriceGameFeedback(g);
    EXPECT_EQ(t.title, QStringLiteral(" Periode 1 Marktinformationen für Unternehmen 2"));
    EXPECT_EQ(t.rows[0].last(), QStringLiteral("Preis ( € )"));
    EXPECT_EQ(t.rows[1], (QStringList{"Unternehmen 1", " ", " ", " ", " ", "   100"}));
    EXPECT_EQ(t.rows[2], (QStringList{"Unternehmen 2", " 1.000", "   379", "   621", "   379", "   140"}));
    EXPECT_EQ(t.rows[4], (QStringList{"Summe", " 3.000", " 2.000", " 1.000", " 1.483", " "}));
    EXPECT_EQ(t.rows[5], (QStringList{" NE-elastizität", " ", " ", " ", " ", "mittel"}));

    const PriceGameTables master = ShowPriceGameMasterTable(g);
    EXPECT_EQ(master.info, QStringLiteral("Nachfrageelastizität in Periode 1 mittel"));
    EXPECT_EQ(master.first.rows[0].last(), QStringLiteral("Gesamtgewinn"));
    const marwendo::GameGrid split = ShowDemandSplit(g);
    EXPECT_EQ(split.cell(0, 4), QStringLiteral("Gesamtnachfrage"));
    EXPECT_EQ(split.cell(1, 4), QStringLiteral(" 2.000"));
    EXPECT_EQ(split.cell(2, 5), QStringLiteral("      "));
    const PriceGameTables result = ShowResultTables(g);
    EXPECT_EQ(result.second.title, QStringLiteral(" GEWINN- UND VERLUSTRECHNUNG in ( € )"));
    EXPECT_EQ(result.second.cell(0, 2), QStringLiteral("± Bestandsänderung"));
    EXPECT_EQ(result.first.cell(6, 1), QStringLiteral("     140"));
    const PriceGameTables shares = ShowTurnoverShareCost(g);
    EXPECT_EQ(shares.first.rows[1].mid(0, 3), (QStringList{QString(), "Umsatz", "    %"}));
}

TEST_F(DoravenRules, ChartsWithoutLinesInPeriodOneAndRangesBelowZero)
{
    TBlatt blatt;
    blatt.resize(600, 400);
    blatt.Canvas().SetRecording(true);
    g.CurrencySuffix = QStringLiteral(" €");
    play(1, {{100, 1000}, {140, 1000}, {200, 1000}});
    Doraven = g;
    DrawPriceGameProfitChart(blatt);
    EXPECT_TRUE(blatt.Canvas().FirstText(QStringLiteral("Unternehmen 3")));
    EXPECT_TRUE(blatt.Canvas().FirstText(QStringLiteral("Gewinnentwicklung für alle Unternehmen")));
    EXPECT_LT(blatt.y_min, 0);   // losses extend the axis below 0
    // Company lines are drawn in the companies' colours, axes in black.
    const auto companyLines = [&] {
        int n = 0;
        for (const ui::CanvasOp& op : blatt.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
            n += op.Pen.Color != QColor(Qt::black) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(companyLines(), 0);

    g.CurrentPeriod = 2;
    for (int c = 1; c <= 3; ++c)
        g.at(c, 2) = g.at(c, 1);
    ConfirmPriceGamePeriod(g);
    Doraven = g;
    blatt.Canvas().ClearRecord();
    DrawPriceGameProfitChart(blatt);
    EXPECT_EQ(companyLines(), 3);
    // The lowest loss lies above the bottom edge, a tick below it.
    double lowest = 0;
    for (int c = 1; c <= 3; ++c)
        lowest = std::min({lowest, double(g.at(c, 1).GrossResult), double(g.at(c, 2).GrossResult)});
    EXPECT_LT(blatt.y_min, lowest);
    // Losses only: every legend stays on the chart.
    for (int k = 1; k <= 3; ++k) {
        const ui::CanvasOp* legend = blatt.Canvas().FirstText(QStringLiteral("Unternehmen ") + QString::number(k));
        ASSERT_TRUE(legend) << k;
        EXPECT_GE(legend->P1.y(), blatt.YToPixel(blatt.y_max)) << k;
        EXPECT_LE(legend->P1.y(), blatt.YToPixel(blatt.y_min)) << k;
    }

    // An all-zero series still gets a range and ticks.
    ResetPriceGame(Doraven);
    Doraven.CompanyCount = 2;
    Doraven.CurrentPeriod = 1;
    blatt.Canvas().ClearRecord();
    DrawPriceGameShareChart(blatt);
    EXPECT_EQ(blatt.y_min, 0);
    EXPECT_EQ(blatt.y_max, 12);  // a step above the highest value, 10
    EXPECT_TRUE(blatt.Canvas().FirstText(QStringLiteral("Unternehmen 2")));

    // A range under 10 ticks every 1.
    Doraven.at(1, 1).OfferPrice = 7;
    blatt.Canvas().ClearRecord();
    DrawCompanyPriceCostChart(blatt, 1);
    EXPECT_EQ(blatt.y_max, 8);
    const ui::CanvasOp* title =
        blatt.Canvas().FirstText(QStringLiteral("Preis und Stückkosten des Unternehmens 1"));
    const ui::CanvasOp* caption =
        blatt.Canvas().FirstText(QStringLiteral("Preis/Stückkosten in  €"));
    ASSERT_TRUE(title && caption);
    // The long title and the axis caption each have a line of their own,
    // the caption above the title's.
    EXPECT_LE(caption->P1.y() + blatt.Canvas().TextHeight(caption->Text), title->P1.y());
    EXPECT_TRUE(blatt.Canvas().FirstText(QStringLiteral("Stückkosten in  €")));
    ResetPriceGame(Doraven);
}

TEST_F(DoravenRules, GameFileFieldByField)
{
    play(1, {{100, 1000}, {140, 900}});
    g.CurrentPeriod = 2;
    g.at(1, 2).OfferPrice = 150;
    g.at(2, 2).ProductionQty = 300;
    ConfirmPriceGamePeriod(g);
    g.CurrentPeriod = 3;
    g.ElasticityCode[2] = 5;
    g.at(2, 3).OfferPrice = 65535;
    g.at(2, 3).ProductionQty = 0x1234;
    ConfirmPriceGamePeriod(g);
    const QByteArray bytes = PriceGameFileBytes(g);
    ASSERT_EQ(bytes.size(), PriceGameFileSize);
    const auto at = [&](int offset) { return quint8(bytes[offset]); };
    EXPECT_EQ(at(0), 3);   // periods played
    EXPECT_EQ(at(1), 2);   // companies
    EXPECT_EQ((QList<int>{at(2), at(3), at(4), at(5)}), (QList<int>{3, 3, 5, 3}));
    // (company, period) at 6 + ((c - 1) * 4 + p - 1) * 2, prices 48 bytes later.
    EXPECT_EQ((QList<int>{at(6), at(7)}), (QList<int>{1000 & 0xFF, 1000 >> 8}));
    EXPECT_EQ((QList<int>{at(6 + 6 * 2), at(7 + 6 * 2)}), (QList<int>{0x34, 0x12}));   // company 2, period 3
    EXPECT_EQ((QList<int>{at(54), at(55)}), (QList<int>{100, 0}));
    EXPECT_EQ((QList<int>{at(54 + 4 * 2), at(55 + 4 * 2)}), (QList<int>{140, 0}));     // company 2, period 1
    EXPECT_EQ((QList<int>{at(54 + 6 * 2), at(55 + 6 * 2)}), (QList<int>{0xFF, 0xFF}));
    EXPECT_EQ(bytes.mid(6 + 8 * 2, 48 - 8 * 2), QByteArray(32, '\0'));   // companies 3 … 6

    // Read back: a new game with the same decisions and results; no period
    // counts as decided until it is confirmed again.
    PriceGameState loaded;
    loaded.CurrencySuffix = QStringLiteral(" €");
    loaded.at(5, 4).OfferPrice = 99;   // nothing of an earlier game stays
    ASSERT_TRUE(PriceGameFromBytes(bytes, loaded));
    EXPECT_TRUE(loaded.GameHasData);
    EXPECT_EQ(loaded.CurrencySuffix, QStringLiteral(" €"));
    EXPECT_EQ(loaded.CurrentPeriod, 3);
    EXPECT_EQ(loaded.Decided, (std::array<bool, 4>{}));
    EXPECT_EQ(loaded.MarketParameter, g.MarketParameter);
    for (int c = 1; c <= MaxCompanies; ++c)
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(loaded.at(c, p), g.at(c, p)) << c << "/" << p;
    EXPECT_EQ(loaded.at(5, 4).OfferPrice, 0);
    EXPECT_EQ(loaded.at(1, 4), DoravenPeriod{});   // not played: nothing computed
    EXPECT_EQ(PriceGameFileBytes(loaded), bytes);
}

TEST_F(DoravenRules, GameFileThatDoesNotFitIsRefused)
{
    play(1, {{120, 500}, {150, 400}, {180, 300}});
    const QByteArray good = PriceGameFileBytes(g);
    const auto changed = [&](int offset, char value) {
        QByteArray b = good;
        b[offset] = value;
        return b;
    };
    QByteArray random(PriceGameFileSize, '\0');
    std::uint32_t seed = 815;
    for (char& b : random) {
        seed = seed * 1103515245u + 12345u;
        b = char(seed >> 16);
    }
    random[0] = 2;  // counts that fit: the codes still give it away
    random[1] = 3;
    const std::pair<const char*, QByteArray> bad[] = {
        {"short", good.left(101)},       {"long", good + '\0'},
        {"no companies", changed(1, 0)}, {"seven companies", changed(1, 7)},
        {"no period", changed(0, 0)},    {"period 5", changed(0, 5)},
        {"code 4", changed(3, 4)},       {"code 0", changed(5, 0)},
        {"empty", QByteArray()},         {"two records", good + good},
        {"random bytes", random},
    };
    for (const auto& [what, bytes] : bad) {
        PriceGameState kept = g;
        EXPECT_FALSE(PriceGameFromBytes(bytes, kept)) << what;
        EXPECT_EQ(PriceGameFileBytes(kept), good) << what;
        EXPECT_EQ(kept.at(2, 1), g.at(2, 1)) << what;
    }
}

// Whatever the loader takes, a save writes back so that it opens again with
// the same data: the extremes of every field the entry allows.
TEST_F(DoravenRules, GameFileOpenedSavedAndOpenedAgainKeepsItsData)
{
    const auto file = [](int played, int companies, std::array<int, 4> codes, std::int64_t price,
                         std::int64_t quantity) {
        PriceGameState s;
        s.PeriodsPlayed = played;
        s.CompanyCount = companies;
        s.ElasticityCode = codes;
        for (int c = 1; c <= companies; ++c)
            for (int p = 1; p <= played; ++p)
                s.at(c, p) = {.OfferPrice = price + c + p, .ProductionQty = quantity + c * p};
        return PriceGameFileBytes(s);
    };
    const std::pair<const char*, QByteArray> accepted[] = {
        {"one company, one period", file(1, 1, {2, 3, 3, 3}, 100, 500)},
        {"six companies, four periods", file(4, 6, {5, 2, 3, 5}, 140, 1000)},
        {"largest prices and quantities", file(4, 3, {3, 3, 3, 3}, 65525, 65500)},
        {"nothing entered", file(2, 2, {3, 5, 3, 3}, -2, -4)},
        {"a saved game", PriceGameFileBytes([this] {
             play(1, {{100, 1000}, {140, 900}, {200, 800}});
             return g;
         }())},
    };
    for (const auto& [what, bytes] : accepted) {
        PriceGameState first, second;
        ASSERT_TRUE(PriceGameFromBytes(bytes, first)) << what;
        const QByteArray saved = PriceGameFileBytes(first);
        EXPECT_EQ(saved, bytes) << what;
        ASSERT_TRUE(PriceGameFromBytes(saved, second)) << what;
        EXPECT_EQ(second.CompanyCount, first.CompanyCount) << what;
        EXPECT_EQ(second.PeriodsPlayed, first.PeriodsPlayed) << what;
        EXPECT_EQ(second.ElasticityCode, first.ElasticityCode) << what;
        EXPECT_EQ(second.Companies, first.Companies) << what;
    }
}

}  // namespace marwendo::doraven

namespace marwendo::doraven {

// Every whole figure of the report tables is grouped by thousands, losses
// too, whatever its column's width.
TEST_F(DoravenRules, ReportFiguresCarryThousandsPoints)
{
    play(1, {{1000, 400000}, {140, 1000}, {200, 1000}});
    const DoravenPeriod& d = g.at(1, 1);
    ASSERT_LT(d.NetResult, -999);
    const GameGrid master = ShowPriceGameMasterTable(g).first;
    EXPECT_EQ(master.cell(5, 1).trimmed(), rtl::Format(QStringLiteral("%.0n"), {d.NetResult}));
    EXPECT_TRUE(master.cell(5, 1).contains(u'.')) << master.cell(5, 1).toStdString();
    EXPECT_EQ(master.cell(1, 1).trimmed(), QStringLiteral("400.000"));
    EXPECT_EQ(GameWhole("%8d", -347675), QStringLiteral("-347.675"));
    EXPECT_EQ(GameWhole("%4d", 7), QStringLiteral("   7"));
}

}  // namespace marwendo::doraven
