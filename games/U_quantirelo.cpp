/*
 * Computes the four-firm strategy game and builds its report tables. ComputeOligopolyPeriod counts
 * the "A" players of a period, looks up each firm's payoff by that count, scales it by the period
 * multiplier, carries it into the running results through CarryLossForward and charges the
 * contract penalty. Each period reads the cumulative values of the period before, so periods must
 * be computed in ascending order. The Show functions only read the computed state, and
 * OligopolyAfterTaxShown redoes the carry-forward so the period table matches what was booked.
 */
#include "games/U_quantirelo.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>

namespace marwendo::quantirelo {

OligopolyGameState Quantirelo;

namespace {

// One row of a payoff table in thousands: the firm's period result before and after tax.
struct QuantireloPayoff {
    std::int32_t beforeTax;
    std::int32_t afterTax;
};

// By the number of "A" players (index 0 … 4); impossible pairs are zero.
constexpr QuantireloPayoff kPayoffA[Firms + 1] = {
    {0, 0}, {420, 210}, {165, 82}, {12, 6}, {-90, -90}};
// Indexed by the number of "A" players, not "B" players, so entry 4 (no "B" player) is zero and
// entry 0 means all four play "B".
constexpr QuantireloPayoff kPayoffB[Firms + 1] = {
    {270, 135}, {-20, -20}, {-165, -165}, {-252, -252}, {0, 0}};

// Periods 5, 8 and 10 scale both payoffs, e.g. period 5 with two "A" players gives an "A" firm 165
// × 3 = 495 before and 82 × 3 = 246 after tax.
int quantireloMultiplier(int period)
{
    switch (period) {
    case 5:
        return 3;
    case 8:
        return 5;
    case 10:
        return 10;
    default:
        return 1;
    }
}

// The penalty an "A" player pays in this period while at most two play "A".
std::int32_t quantireloPenalty(int period)
{
    switch (period) {
    case 3:
        return 100;
    case 5:
        return 300;
    case 8:
        return 500;
    case 10:
        return 1000;
    default:
        return 0;
    }
}

// Puts a single mark into the pattern's one string field, so "%6s" sets the width of the grid
// cell.
QString quantireloText(const char* pattern, QChar mark)
{
    return rtl::Format(QString::fromLatin1(pattern), {QString(mark)});
}

}  // namespace

void OligopolyGameState::Reset()
{
    // The suffix is kept aside because assigning a default state would clear it.
    const QString suffix = CurrencySuffix;
    *this = OligopolyGameState{};
    CurrencySuffix = suffix;
}

void ResetOligopolyGame(OligopolyGameState& game)
{
    game.Reset();
}

void ComputeOligopolyPeriod(OligopolyGameState& game)
{
    ComputeOligopolyPeriod(game, game.CurrentPeriod);
}

void ComputeOligopolyPeriod(OligopolyGameState& game, int p)
{
    if (p < 1 || p > Periods)
        return;
    int countA = 0;
    for (int f = 1; f <= Firms; ++f) {
        OligopolyFirmPeriod& now = game.at(f, p);
        now.ChoiceMark = now.PlaysA ? u'A' : u'B';
        if (now.PlaysA)
            ++countA;
    }
    // Both counts are stored per period, and they always add up to Firms.
    game.CountA[p - 1] = countA;
    game.CountB[p - 1] = Firms - countA;

    const int multiplier = quantireloMultiplier(p);
    // The penalty depends only on the period's count of "A" players, so either every "A" player
    // pays it or none does.
    const std::int32_t penalty = countA <= 2 ? quantireloPenalty(p) : 0;
    std::int64_t sumBeforeTax = 0;
    for (int f = 1; f <= Firms; ++f) {
        OligopolyFirmPeriod& now = game.at(f, p);
        const QuantireloPayoff pay = now.PlaysA ? kPayoffA[countA] : kPayoffB[countA];
        now.ResultBeforeTax = pay.beforeTax * multiplier;
        now.ResultAfterTax = pay.afterTax * multiplier;
        const bool first = p == 1;
        // Period 1 starts from zero, and later periods build on the previous period's stored
        // values, which must already be computed.
        now.CumBeforeTax = (first ? 0 : game.at(f, p - 1).CumBeforeTax) + now.ResultBeforeTax;
        const std::int32_t prev = first ? 0 : game.at(f, p - 1).CumResult;
        now.CumResult = CarryLossForward(prev, now.ResultBeforeTax, now.ResultAfterTax).cumResult;
        now.ContractPenalty = now.PlaysA ? penalty : 0;
        // The penalty is deducted after the carry-forward, so it never reduces the taxed profit.
        now.CumResult -= now.ContractPenalty;
        sumBeforeTax += now.CumBeforeTax;
    }
    // The sum is taken over the firms' cumulative before-tax results and is kept in 64 bits before
    // it is narrowed.
    game.ConsumerBenefit[p - 1] = std::int32_t(-sumBeforeTax);
}

void ComputeOligopolyPeriods(OligopolyGameState& game, int last)
{
    for (int p = 1; p <= last && p <= Periods; ++p)
        ComputeOligopolyPeriod(game, p);
}

CarriedResult CarryLossForward(std::int32_t prevCum, std::int32_t beforeTax, std::int32_t afterTax)
{
    // Without a loss to carry, the given after-tax result is booked.
    if (prevCum >= 0)
        return {afterTax, prevCum + afterTax};
    // With a loss carried and a further loss, the table shows the before-tax loss, and the
    // after-tax value is added to the running result.
    if (beforeTax <= 0)
        return {beforeTax, prevCum + afterTax};
    // The loss carried forward absorbs the profit untaxed; only what
    // exceeds it is taxed at 50 %.
    if (beforeTax < -prevCum)
        return {beforeTax, prevCum + beforeTax};
    // Money is booked in whole euros, a half euro away from zero.
    const auto taxed = std::int32_t(rtl::AsShown((double(prevCum) + beforeTax) * 0.5, 0));
    return {taxed, taxed};
}

std::int32_t OligopolyAfterTaxShown(const OligopolyGameState& game, int firm, int p)
{
    const OligopolyFirmPeriod& now = game.at(firm, p);
    // Must use the same previous running result that ComputeOligopolyPeriod used, so period p − 1
    // has to be computed.
    const std::int32_t prev = p > 1 ? game.at(firm, p - 1).CumResult : 0;
    return CarryLossForward(prev, now.ResultBeforeTax, now.ResultAfterTax).afterTax;
}

// --- report tables ------------------------------------------------------------

GameGrid ShowChoiceOverview(const OligopolyGameState& g)
{
    GameGrid t;
    t.title = QStringLiteral("STRATEGIEÜBERSICHT");
    t.colCount = g.CurrentPeriod + 1;
    t.rowCount = Firms + 1;
    t.firstColWidth = 100;
    t.set(0, 0, QStringLiteral("Unternehmen Nr."));
    for (int k = 1; k <= g.CurrentPeriod; ++k)
        t.set(k, 0, QStringLiteral("    P ") + QString::number(k));
    for (int f = 1; f <= Firms; ++f) {
        t.set(0, f, QStringLiteral("Unternehmen ") + QString::number(f));
        // Columns run up to CurrentPeriod, but a mark is set only up to LastPeriod, so the later
        // columns stay empty.
        for (int p = 1; p <= g.CurrentPeriod && p <= g.LastPeriod; ++p)
            t.set(p, f, quantireloText("%6s", g.at(f, p).ChoiceMark));
    }
    return t;
}

GameGrid ShowChoiceCombinations(const OligopolyGameState& g)
{
    const QString& cs = g.CurrencySuffix;
    GameGrid t;
    t.title = QStringLiteral("MÖGLICHE STRATEGIEKOMBINATIONEN");
    t.colCount = 8;
    t.rowCount = 13;
    t.fixedRows = 3;
    t.fixedCols = 2;
    // Thirteen rows: three header rows, then two rows for each of the five combinations (the "A"
    // line, then the "B" line). The per-firm figures repeat kPayoffA and kPayoffB, so a change to
    // those tables has to be made here too.
    t.firstColWidth = 20;
    // Texts as the table has always shown them, odd blanks included.
    t.rows = {
        {"Nr.", "Strategie-", "Gesamt-", "Markt-", "Gewinn je", "Unternehmen", "Verlust je",
         "Konsumen-"},
        {"", "kombina-", "angebot", "preis", "vor Steu-", "nach Steu-", "Unterneh-", "tennutzen"},
        {"", "tionen", "(Stück)", "(" + cs + " )", "ern in 1000" + cs, "ern in 1000" + cs,
         "men in 1000" + cs, "1000" + cs},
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
    return t;
}

GameGrid ShowOligopolyPeriodResult(const OligopolyGameState& g)
{
    // The clamp keeps the table on a valid period even when CurrentPeriod lies outside 1 … 10.
    const int p = std::clamp(g.CurrentPeriod, 1, Periods);
    GameGrid t;
    t.title = QStringLiteral("Periode ") + QString::number(p) +
              QStringLiteral(": Periodenergebnis aller Unternehmen in 1000") + g.CurrencySuffix;
    t.colCount = 8;
    t.rowCount = Firms + 3;
    t.fixedRows = 3;
    t.firstColWidth = 40;
    t.wideCols = {{6, 140}, {7, 140}};
    t.rows = {
        {"U Nr.", "Stra-", "Verlust-", "Ergebnis", "Ergebnis", "Ver-", "Perioden-", "Gesamter-"},
        {"", "tegie", "vortrag", "vor", "nach", "trags-", "ergebnis", "gebnis"},
        {"", "", "", "Steuern", "Steuern", "strafe", "", "(kumuliert)"},
    };
    for (int f = 1; f <= Firms; ++f) {
        const OligopolyFirmPeriod& d = g.at(f, p);
        const std::int32_t carried = p > 1 ? g.at(f, p - 1).CumResult : 0;
        const std::int32_t afterTax = OligopolyAfterTaxShown(g, f, p);
        // The carried loss is shown only when negative. The period result is worked out in 64 bits
        // before it is formatted.
        t.rows.append({GameWhole("%4d", f), quantireloText("%4s", d.ChoiceMark),
                       carried < 0 ? GameWhole("%4d", carried) : QString(),
                       GameWhole("%6d", d.ResultBeforeTax), GameWhole("%6d", afterTax),
                       GameWhole("%6d", d.ContractPenalty),
                       GameWhole("%9d", std::int64_t(afterTax) - d.ContractPenalty),
                       GameWhole("%9d", d.CumResult)});
    }
    return t;
}

OligopolyTotalResult ShowOligopolyTotalResult(const OligopolyGameState& g)
{
    constexpr int firstWidth = 100;
    constexpr int colWidth = 80;
    OligopolyTotalResult r;
    GameGrid& t = r.grid;
    t.title = QStringLiteral(" ERGEBNISRECHNUNG (Gewinn/Verlust) ");
    t.colCount = 10;
    // Row 0 holds the headings and each row after it holds one period; there are at least two
    // rows.
    t.rowCount = std::max(g.LastPeriod + 1, 2);
    t.firstColWidth = firstWidth;
    t.defaultColWidth = colWidth;
    // Column 9 holds the consumer benefit, columns 1 … 4 the choices and 5 … 8 the cumulative
    // results of firms 1 … 4.
    t.wideCols = {{9, firstWidth}};
    t.set(0, 0, QStringLiteral("Spielrunde"));
    for (int f = 1; f <= Firms; ++f) {
        t.set(f, 0, QStringLiteral("    U ") + QString::number(f));
        t.set(f + Firms, 0, QStringLiteral("    U ") + QString::number(f));
    }
    for (int p = 1; p <= g.LastPeriod && p <= Periods; ++p) {
        t.set(0, p, GameWhole("%8d", p));
        for (int f = 1; f <= Firms; ++f) {
            t.set(f, p, quantireloText("%8s", g.at(f, p).ChoiceMark));
            t.set(f + Firms, p, GameWhole("%8d", g.at(f, p).CumResult));
        }
        t.set(9, p, GameWhole("%12d", g.ConsumerBenefit[p - 1]));
    }
    // The left edges come to 150, 520 and 740 pixels, and each label heads column 4, 8 or 9.
    r.info = {
        {QStringLiteral("Entscheidung"), firstWidth + 50, Firms},
        {QStringLiteral("Summe Gewinne/Verluste in 1000") + g.CurrencySuffix,
         firstWidth + 4 * colWidth + 100, 2 * Firms},
        {QStringLiteral("Konsumentennutzen in 1000") + g.CurrencySuffix, firstWidth + 8 * colWidth,
         2 * Firms + 1},
    };
    return r;
}

}  // namespace marwendo::quantirelo
