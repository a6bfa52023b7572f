#pragma once
// QUANTIRELO, the strategy game on an oligopoly market: four firms play ten
// periods and each chooses strategy "A" or "B" per period. A firm's payoff
// depends on how many firms play "A" and on its own choice; payoffs grow in
// periods 5, 8 and 10, a loss is carried forward against later profits
// before tax, and "A" players pay a contract penalty in periods 3, 5, 8 and
// 10 while at most two firms play "A". This unit holds the game, computes a
// period and builds the four report tables; the form TFormQuantirelo drives
// it. Amounts are in thousands of the currency.

#include "games/GameGrid.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace marwendo::quantirelo {

inline constexpr int Firms = 4;
inline constexpr int Periods = 10;

// One firm in one period.
struct OligopolyFirmPeriod {
    bool PlaysA = true;       // decision, saved
    QChar ChoiceMark = u' ';  // 'A' / 'B' once chosen or computed
    std::int32_t ResultBeforeTax = 0;
    std::int32_t ResultAfterTax = 0;
    std::int32_t ContractPenalty = 0;
    std::int32_t CumBeforeTax = 0;
    std::int32_t CumResult = 0;  // after tax, loss carry-forward and penalties

    bool operator==(const OligopolyFirmPeriod&) const = default;
};

struct OligopolyGameState {
    int CurrentPeriod = 1;  // 1 … 10
    int LastPeriod = 1;     // highest period chosen so far; saved
    bool GameHasData = false;
    QString CurrencySuffix;  // " " + currency symbol, set by the form
    std::array<std::array<OligopolyFirmPeriod, Periods>, Firms> Firm{};
    std::array<int, Periods> CountA{};
    std::array<int, Periods> CountB{};
    std::array<std::int32_t, Periods> ConsumerBenefit{};

    // firm 1 … 4, period 1 … 10
    OligopolyFirmPeriod& at(int firm, int period) { return Firm[firm - 1][period - 1]; }
    const OligopolyFirmPeriod& at(int firm, int period) const { return Firm[firm - 1][period - 1]; }

    // A new game (ResetOligopolyGame); CurrencySuffix stays.
    void Reset();
};

// The game in memory.
extern OligopolyGameState Quantirelo;

void ResetOligopolyGame(OligopolyGameState& game);

// Computes CurrentPeriod (or the given period) for every firm from the
// previous period's running values, so periods go in ascending order.
// Computing a period again gives the same result.
void ComputeOligopolyPeriod(OligopolyGameState& game);
void ComputeOligopolyPeriod(OligopolyGameState& game, int period);
// Periods 1 … last in ascending order; CurrentPeriod stays.
void ComputeOligopolyPeriods(OligopolyGameState& game, int last);

// A period's result after tax against the running result before it: a
// loss carried forward absorbs a profit untaxed, what exceeds the loss is
// taxed at 50 % (a half away from zero). afterTax is what the period table shows,
// cumResult the new running result before any penalty.
struct CarriedResult {
    std::int32_t afterTax;
    std::int32_t cumResult;
};
CarriedResult CarryLossForward(std::int32_t prevCum, std::int32_t beforeTax, std::int32_t afterTax);
// The result after tax of the period table for a computed period.
std::int32_t OligopolyAfterTaxShown(const OligopolyGameState& game, int firm, int period);

// The game file "*.qro": 41 bytes, no header: the last period (byte), then
// for firm 1 … 4 and within it period 1 … 10 one byte, 1 for "A" and 0 for
// "B". All ten periods are written.
inline constexpr int OligopolyGameFileSize = 41;
QByteArray OligopolyGameFileBytes(const OligopolyGameState& game);
// Takes a game from a file of exactly 41 bytes: a new game (the currency
// suffix kept) holding the saved choices, periods 1 … 10 computed,
// CurrentPeriod the last period, GameHasData set. False, and the game
// unchanged, when the size is another, the last period is not 1 … 10 or a
// choice byte is not 0 or 1.
bool OligopolyGameFromBytes(const QByteArray& bytes, OligopolyGameState& game);
// What is wrong with a file's bytes, in words; empty where they are taken.
QString OligopolyGameFileRefusal(const QByteArray& bytes);
// The file on disk: saving replaces it whole or leaves it as it was
// (false); opening is false, the game unchanged, when the file cannot be
// read or is refused as above.
bool SaveOligopolyGame(const QString& path, const OligopolyGameState& game);
bool OpenOligopolyGame(const QString& path, OligopolyGameState& game);

// Report tables.
GameGrid ShowChoiceOverview(const OligopolyGameState& game);
GameGrid ShowChoiceCombinations(const OligopolyGameState& game);
GameGrid ShowOligopolyPeriodResult(const OligopolyGameState& game);

// A label of the information line above the grid, left edge in pixels,
// and the last grid column of the group it heads (a print puts it there).
struct OligopolyInfoLabel {
    QString caption;
    int left = 0;
    int overCol = 0;
};
struct OligopolyTotalResult {
    GameGrid grid;
    QList<OligopolyInfoLabel> info;
};
OligopolyTotalResult ShowOligopolyTotalResult(const OligopolyGameState& game);

}  // namespace marwendo::quantirelo
