#pragma once
// DORAVEN, the price game: several companies over four periods decide per
// period their selling price and production quantity; the game master sets
// the demand elasticity of each period. The period's market demand is split
// among the companies by their prices; each sells what it offers up to its
// share, stores the rest and gets a profit-and-loss account with stock
// valuation, a profit tax in brackets, market shares and break-even
// figures. This unit holds the game, computes it, builds the report tables
// and draws the nine charts of the game chart window.
//
// Quantities and amounts are computed in 64 bits, so nothing wraps; prices
// and quantities are kept within 0 … 65535, what the game file holds.

#include "games/GameGrid.h"

#include <QString>

#include <array>
#include <cstdint>

class TBlatt;

namespace marwendo::doraven {

inline constexpr int MaxCompanies = 6;
inline constexpr int MaxPeriods = 4;
inline constexpr int MaxDecision = 65535;   // largest price or quantity

// One company in one period.
struct DoravenPeriod {
    std::int64_t OfferPrice = 0;      // decision
    std::int64_t ProductionQty = 0;   // decision
    std::int64_t CompanyDemand = 0;
    std::int64_t StartStock = 0;
    std::int64_t OfferQty = 0;
    std::int64_t SoldQty = 0;
    std::int64_t FinalStock = 0;
    double AverageStock = 0;
    std::int64_t StorageCost = 0;
    std::int64_t FixedCost = 0;
    std::int64_t VariableCost = 0;
    std::int64_t Turnover = 0;
    std::int64_t StockChangeValue = 0;
    std::int64_t OutputValue = 0;
    std::int64_t TotalCosts = 0;
    std::int64_t UnitCost = 0;
    std::int64_t UnitMargin = 0;
    std::int64_t BreakEvenQty = 0;
    bool NoBreakEven = false;  // the price does not cover the unit variable cost
    std::int64_t GrossResult = 0;
    std::int64_t ProfitTax = 0;
    std::int64_t NetResult = 0;
    std::int64_t CumNetResult = 0;
    double MarketShare = 0;   // per cent of the period's sales

    bool operator==(const DoravenPeriod&) const = default;
};

struct PriceGameState {
    int CompanyCount = 4;
    int CurrentPeriod = 0;     // 1 … 4; 0 until the first decision
    int PeriodsPlayed = 1;     // highest confirmed period; saved
    int SelectedCompany = 1;
    bool GameHasData = false;
    QString CurrencySuffix;    // " " + currency symbol, set by the form
    std::array<bool, MaxPeriods> Decided{};
    std::array<int, MaxPeriods> ElasticityCode{3, 3, 3, 3};   // 2 "gering", 3 "mittel", 5 "stark"
    std::array<QString, MaxPeriods> ElasticityName{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                                   QStringLiteral(" ")};
    std::array<int, MaxPeriods> MarketParameter{};   // reference price by the company count
    std::array<int, MaxPeriods> TotalDemand{2000, 3000, 4000, 2000};
    std::array<std::array<DoravenPeriod, MaxPeriods>, MaxCompanies> Companies{};

    // company 1 … 6, period 1 … 4
    DoravenPeriod& at(int company, int period) { return Companies[company - 1][period - 1]; }
    const DoravenPeriod& at(int company, int period) const { return Companies[company - 1][period - 1]; }
};

// The game in memory.
extern PriceGameState Doraven;

// A new game; the currency suffix stays.
void ResetPriceGame(PriceGameState& game);
// Periods, demands, elasticities, parameters and every company value back
// to a new game's (what confirming the company count does); the company
// count, the data flag and the confirmed periods stay.
void ResetPriceGamePeriods(PriceGameState& game);
void SetMarketParameters(PriceGameState& game);
// x to the whole power n >= 0; a result that is no finite number gives 0.
double ElasticPower(int n, double x);
// The company demands of CurrentPeriod from the prices.
void SplitPriceGameDemand(PriceGameState& game);
// Every other value of CurrentPeriod, then the market shares.
void ComputePriceGamePeriod(PriceGameState& game);
// Marks CurrentPeriod decided, splits the demand and computes the period.
void ConfirmPriceGamePeriod(PriceGameState& game);
// Splits and computes periods 1 … last in ascending order, as opening a
// game does; CurrentPeriod stays.
void ComputePriceGamePeriods(PriceGameState& game, int last);
// The tax on a result before tax, by bracket.
std::int64_t ProfitTaxOf(std::int64_t grossResult);

// The game file "*.dvn": 102 bytes, little-endian, no header: periods
// played, company count, the four elasticity codes (bytes), then for
// company 1 … 6 and within it period 1 … 4 the production quantities
// (UInt16) from offset 6 and the prices (UInt16) from offset 54. All six
// companies are written whatever the count.
inline constexpr int PriceGameFileSize = 102;
QByteArray PriceGameFileBytes(const PriceGameState& game);
// Takes a game from a file of exactly 102 bytes: a new game (the currency
// suffix kept) holding the saved decisions, the periods played computed
// (the later ones left at zero), CurrentPeriod the last one played, no
// period marked decided, GameHasData set. False, and the game unchanged, when the size is another, the company
// count is not 1 … 6, the periods played not 1 … 4 or a code not 2, 3 or 5.
bool PriceGameFromBytes(const QByteArray& bytes, PriceGameState& game);
// What is wrong with a file's bytes, in words; empty where they are taken.
QString PriceGameFileRefusal(const QByteArray& bytes);

// Report tables (information line: the text below the first title).
struct PriceGameTables {
    GameGrid first;
    QString info;
    GameGrid second;
};
GameGrid ShowPriceInput(const PriceGameState& game);
PriceGameTables ShowPriceQuantityOverview(const PriceGameState& game);
GameGrid ShowDemandSplit(const PriceGameState& game);
GameGrid ShowPriceGameFeedback(const PriceGameState& game);
PriceGameTables ShowPriceGameMasterTable(const PriceGameState& game);
PriceGameTables ShowResultTables(const PriceGameState& game);
PriceGameTables ShowTurnoverShareCost(const PriceGameState& game);
PriceGameTables ShowNetProfitBreakEven(const PriceGameState& game);
PriceGameTables ShowPriceCostMargin(const PriceGameState& game);

// The charts, drawn from the game in memory on the sheet they are handed.
// A value range under 10 ticks every 1; an all-zero range shows 0 … 10.
// The legends stand at 1, 2, … ticks above 0, or run down from the top
// when they would not fit there.
void DrawPriceGameProfitChart(TBlatt& blatt);
void DrawPriceGamePriceChart(TBlatt& blatt);
void DrawPriceGameUnitCostChart(TBlatt& blatt);
void DrawPriceGameMarginChart(TBlatt& blatt);
void DrawPriceGameTurnoverChart(TBlatt& blatt);
void DrawPriceGameShareChart(TBlatt& blatt);
void DrawPriceGameTotalCostChart(TBlatt& blatt);
void DrawCompanyPriceCostChart(TBlatt& blatt, int company);
void DrawCompanyTurnoverCostChart(TBlatt& blatt, int company);
// Registers the nine charts with the game chart window (10, 11/0 … 3,
// 12/0 … 3); the one-company charts read the window's spin edits.
void RegisterPriceGameCharts();

}  // namespace marwendo::doraven
