#include "games/U_Doraven.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace marwendo::doraven {

PriceGameState Doraven;

namespace {

constexpr std::int64_t kUnitCost = 100;      // variable cost and stock valuation per unit
constexpr std::int64_t kFixedCost = 20000;
constexpr double kStorageRate = 10;

}  // namespace

void ResetPriceGamePeriods(PriceGameState& game)
{
    game.PeriodsPlayed = 1;
    game.SelectedCompany = 1;
    game.CurrentPeriod = 0;
    game.TotalDemand = {2000, 3000, 4000, 2000};
    game.ElasticityCode.fill(3);
    game.MarketParameter.fill(0);
    game.Companies = {};
}

void ResetPriceGame(PriceGameState& game)
{
    game.CompanyCount = 4;
    game.ElasticityName.fill(QStringLiteral(" "));
    ResetPriceGamePeriods(game);
    game.GameHasData = false;
    game.Decided.fill(false);
}

void SetMarketParameters(PriceGameState& game)
{
    switch (game.CompanyCount) {
    case 3: game.MarketParameter = {130, 120, 115, 130}; break;
    case 4: game.MarketParameter = {140, 126, 120, 140}; break;
    case 5: game.MarketParameter = {150, 133, 125, 150}; break;
    default: game.MarketParameter = {160, 140, 130, 160}; break;
    }
}

double ElasticPower(int n, double x)
{
    double result = 1;
    for (int i = 0; i < n; ++i)
        result *= x;
    return std::isfinite(result) ? result : 0.0;
}

void SplitPriceGameDemand(PriceGameState& game)
{
    const int p = game.CurrentPeriod;
    if (p < 1 || p > MaxPeriods)
        return;
    const int code = game.ElasticityCode[p - 1];
    game.ElasticityName[p - 1] = code == 2   ? QStringLiteral("gering")
                                 : code == 3 ? QStringLiteral("mittel")
                                             : QStringLiteral("stark");
    std::array<double, MaxCompanies> weight{};
    double sum = 0;
    for (int c = 1; c <= game.CompanyCount; ++c) {
        const std::int64_t price = game.at(c, p).OfferPrice;
        double w = 0;
        if (price > 0) {
            w = ElasticPower(code, double(game.MarketParameter[p - 1]) / double(price));
            if (price == 270)
                w = double(rtl::Round(w / 2));
            else if (price > 280)
                w = double(rtl::Round(w / 3));
            else if (price == 140)
                w = double(rtl::Round(w * 1.5));
            else if (price < 140)
                w = double(rtl::Round(w * 1.75));
        }
        weight[c - 1] = w;
        sum += w;
    }
    // Without a price nothing falls to anyone: the demands of an earlier
    // split of the period would sell goods at prices no longer decided, and
    // the game opened from its file would show other results.
    if (sum <= 0) {
        for (int c = 1; c <= game.CompanyCount; ++c)
            game.at(c, p).CompanyDemand = 0;
        return;
    }
    // A company's demand is a figure shown: its share of the total rounded
    // once, a half away from zero.
    for (int c = 1; c <= game.CompanyCount; ++c)
        game.at(c, p).CompanyDemand =
            std::int64_t(rtl::AsShown(weight[c - 1] * game.TotalDemand[p - 1] / sum, 0));
}

std::int64_t ProfitTaxOf(std::int64_t gross)
{
    if (gross < 10000)
        return 0;
    const int percent = gross >= 50000 ? 50 : int(gross / 10000) * 10;
    // Money is booked in whole euros, a half euro up.
    return std::int64_t(rtl::AsShown(double(gross) * percent / 100, 0));
}

void ComputePriceGamePeriod(PriceGameState& game)
{
    const int p = game.CurrentPeriod;
    if (p < 1 || p > MaxPeriods)
        return;
    for (int c = 1; c <= game.CompanyCount; ++c) {
        DoravenPeriod& d = game.at(c, p);
        const DoravenPeriod* before = p > 1 ? &game.at(c, p - 1) : nullptr;
        d.StartStock = before ? before->FinalStock : 0;
        d.OfferQty = d.StartStock + d.ProductionQty;
        d.SoldQty = std::min(d.CompanyDemand, d.OfferQty);
        d.FinalStock = d.OfferQty - d.SoldQty;
        d.AverageStock = (d.StartStock + d.FinalStock) / 2.0;
        d.Turnover = d.SoldQty * d.OfferPrice;
        d.StockChangeValue = (d.FinalStock - d.StartStock) * kUnitCost;
        d.OutputValue = d.Turnover + d.StockChangeValue;
        d.VariableCost = d.ProductionQty * kUnitCost;
        d.StorageCost = rtl::Round(d.AverageStock * kStorageRate);
        d.FixedCost = kFixedCost;
        d.TotalCosts = d.FixedCost + d.VariableCost + d.StorageCost;
        // Nothing produced, no unit cost: 0, as a new game and the game
        // opened from its file show it, never a figure of an earlier
        // decision of the period.
        d.UnitCost = d.ProductionQty > 0
                         ? std::int64_t(rtl::AsShown(double(d.TotalCosts) / double(d.ProductionQty), 0))
                         : 0;
        d.UnitMargin = d.OfferPrice - kUnitCost;
        // Without a margin no quantity covers the fixed cost: there is no
        // break-even, and the table says so instead of showing a number.
        d.NoBreakEven = d.UnitMargin <= 0;
        d.BreakEvenQty =
            d.NoBreakEven ? 0 : std::int64_t(rtl::AsShown(double(d.FixedCost) / double(d.UnitMargin), 0));
        d.GrossResult = d.OutputValue - d.TotalCosts;
        d.ProfitTax = ProfitTaxOf(d.GrossResult);
        d.NetResult = d.GrossResult - d.ProfitTax;
        d.CumNetResult = before ? before->CumNetResult + d.NetResult : d.NetResult;
    }
    std::int64_t total = 0;
    for (int c = 1; c <= game.CompanyCount; ++c)
        total += game.at(c, p).SoldQty;
    // One division of whole numbers: the share as exact as a double holds
    // it. Where nothing is sold nobody has a share (never one of an
    // earlier decision of the period).
    for (int c = 1; c <= game.CompanyCount; ++c)
        game.at(c, p).MarketShare = total > 0 ? double(game.at(c, p).SoldQty) * 100 / double(total) : 0.0;
}

void ConfirmPriceGamePeriod(PriceGameState& game)
{
    const int p = game.CurrentPeriod;
    if (p < 1 || p > MaxPeriods)
        return;
    game.Decided[p - 1] = true;
    game.PeriodsPlayed = std::max(game.PeriodsPlayed, p);
    SplitPriceGameDemand(game);
    ComputePriceGamePeriod(game);
}

void ComputePriceGamePeriods(PriceGameState& game, int last)
{
    const int current = game.CurrentPeriod;
    for (int p = 1; p <= std::min(last, MaxPeriods); ++p) {
        game.CurrentPeriod = p;
        SplitPriceGameDemand(game);
        ComputePriceGamePeriod(game);
    }
    game.CurrentPeriod = current;
}

}  // namespace marwendo::doraven
