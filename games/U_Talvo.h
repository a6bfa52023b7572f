#pragma once
// TALVO, the trading game: one to six companies over ten periods sell the
// same article at 10 a box on a market whose demand changes at random. Each
// period a company orders goods (delivered one period later, cheaper the
// more it orders) and may place a rush order that covers a shortfall at
// once. This unit holds the game, computes a period for all companies and
// builds the report tables; the form TFormTalvo drives it.
//
// Quantities and amounts are computed in 32 bits. Order quantities and
// demands are kept within 0 … 65535, what the game file holds; the input
// routines refuse anything else.

#include "games/GameGrid.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

namespace marwendo::talvo {

inline constexpr int MaxCompanies = 6;
inline constexpr int MaxPeriods = 10;
inline constexpr int MaxQuantity = 65535;   // largest order or demand

// One company in one period.
struct TalvoPeriod {
    int OrderQty = 0;          // decision, saved
    bool RushOrder = true;     // decision "J", saved
    QChar RushMark = u' ';     // 'J' / 'N' once the period is computed
    int PriceTier = 0;         // unit price of the period's order: 8, 7, 6 or 5
    int OpeningStock = 0;
    int DeliveryQty = 0;
    int RushQty = 0;
    int RushCost = 0;
    int SupplyQty = 0;
    int SalesQty = 0;
    int EndStock = 0;
    int ShortQty = 0;
    double MeanStock = 0;
    int StockCost = 0;
    double MeanUnitCost = 0;   // moving average purchase price of the stock
    int GoodsCost = 0;
    int OrderFee = 0;
    int AdvertCost = 0;
    int AdminCost = 0;
    int SalesRevenue = 0;
    int PeriodCost = 0;
    std::int32_t PeriodProfit = 0;
    std::int32_t CumProfit = 0;

    bool operator==(const TalvoPeriod&) const = default;
};

struct MarketGameState {
    int CompanyCount = 1;      // 1 … 6
    int CurrentPeriod = 0;     // 1 … 10; 0 until the company count is confirmed
    int LastPeriod = 1;        // highest period chosen so far; saved
    int SelectedCompany = 1;   // shown by the per-company tables
    bool GameHasData = false;
    QString CurrencySuffix;    // " " + currency symbol, set by the form
    std::array<int, MaxPeriods> MarketDemand{};
    std::array<std::array<TalvoPeriod, MaxPeriods>, MaxCompanies> Companies{};

    // company 1 … 6, period 1 … 10
    TalvoPeriod& at(int company, int period) { return Companies[company - 1][period - 1]; }
    const TalvoPeriod& at(int company, int period) const { return Companies[company - 1][period - 1]; }
    int demand(int period) const { return MarketDemand[period - 1]; }

    // A new game (ResetMarketGame); CurrencySuffix stays.
    void Reset();
};

// The game in memory.
extern MarketGameState Talvo;

void ResetMarketGame(MarketGameState& game);

// Draws the demand of periods 1 … 10 from the program's random sequence
// (the form seeds it from the clock once per game; tests seed it).
void GenerateMarketDemand(MarketGameState& game);

// The game master's answer to the demand question of CurrentPeriod: a whole
// number 0 … 65535 becomes the demand; anything else leaves it.
bool TakeDemandAnswer(MarketGameState& game, const QString& answer);
// The message for an answer the demand refuses; empty where it is taken.
QString DemandAnswerRefusal(const QString& answer);
// The question itself, through the dialog service's box for a figure: a
// refused answer gets its message and the box asks again with it as typed;
// Cancel leaves the demand.
void AskMarketDemand(MarketGameState& game);

// Computes CurrentPeriod (or the given period) for every company from the
// previous period's results; computing a period twice gives the same result.
void ComputeMarketPeriod(MarketGameState& game);
void ComputeMarketPeriod(MarketGameState& game, int period);
// Periods 1 … last in ascending order; CurrentPeriod stays.
void ComputeMarketPeriods(MarketGameState& game, int last);

// The unit price of an order of this size.
int PriceTierOf(int orderQty);

// Report tables.
struct TwoGameGrids {
    GameGrid first;
    GameGrid second;
};
GameGrid ShowOrderInput(const MarketGameState& game);
TwoGameGrids ShowOrderOverview(const MarketGameState& game);
GameGrid ShowMarketFeedback(const MarketGameState& game);
GameGrid ShowMarketMasterTable(const MarketGameState& game);
GameGrid ShowStockAccount(const MarketGameState& game);
GameGrid ShowProfitAccount(const MarketGameState& game);
TwoGameGrids ShowStocksAndProfits(const MarketGameState& game);
TwoGameGrids ShowSalesAndCosts(const MarketGameState& game);

// The game file "*.tav": 202 bytes, little-endian, no header: company
// count, last period, ten demands (UInt16), then for company 1 … 6 and
// period 1 … 10 the rush byte and the order (UInt16). All six companies
// are written whatever the count.
inline constexpr int MarketGameFileSize = 202;
QByteArray MarketGameFileBytes(const MarketGameState& game);
// Takes a game from a file of exactly 202 bytes: a new game holding the
// saved decisions (the currency suffix kept), periods 1 … last computed,
// CurrentPeriod the last period, GameHasData set. False, and game
// unchanged, when the size is another (bytes after the record too), the
// company count is not 1 … 6, the last period not 1 … 10 or a rush byte
// not 0 or 1.
bool MarketGameFromBytes(const QByteArray& bytes, MarketGameState& game);
// What is wrong with a file's bytes, in words for the game master; empty
// where MarketGameFromBytes takes them.
QString MarketGameFileRefusal(const QByteArray& bytes);

// The rush decision as the grids show it: "    J" or "    N".
QString RushText(bool rushOrder);

}  // namespace marwendo::talvo
