/*
 * Simulates a stock and ordering game: for each period and company, ComputeMarketPeriod turns the
 * order quantity, the rush-order flag and the one market demand shared by all companies into
 * stock, supply, sales, costs and profit. A period reads the previous period's results, so periods
 * must be computed in ascending order, as ComputeMarketPeriods does. Demand comes from
 * GenerateMarketDemand or from the game master through AskMarketDemand. The decisions are saved as
 * one fixed-size record, and loading it recomputes every period played. The Show functions lay the
 * state out as GameGrid tables for the screens.
 */
#include "games/U_Talvo.h"

#include "rtl/Format.h"
#include "rtl/Random.h"
#include "rtl/RecordFile.h"
#include "rtl/Rounding.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <functional>

namespace marwendo::talvo {

// The one game state that the game's screens work on.
MarketGameState Talvo;

namespace {

// The game's fixed prices and amounts: sale price per unit, period 1's opening stock and unit
// cost, the fee for any order, the flat rush charge, the unit price of rush goods, the least rush
// quantity and the administration cost per period.
constexpr int kSellingPrice = 10;
constexpr int kFirstStock = 500;
constexpr double kFirstUnitCost = 6.0;
constexpr int kOrderFee = 50;
constexpr int kRushCharge = 200;
constexpr int kRushUnitPrice = 10;
constexpr int kLeastRushQty = 100;
constexpr int kAdminCost = 100;

QString companyName(int c)
{
    return QStringLiteral("Unternehmen ") + QString::number(c);
}

// Periods 1 … CurrentPeriod as columns, header "Periode" or the first
// column's caption, then one row per label.
GameGrid periodColumns(const MarketGameState& g, const QString& corner, int rows, int firstColWidth)
{
    // Only periods 1 … CurrentPeriod get columns, so the tables grow as the game goes on. With
    // CurrentPeriod 0 the grid is just the caption column.
    GameGrid t;
    t.colCount = g.CurrentPeriod + 1;
    t.rowCount = rows;
    t.firstColWidth = firstColWidth;
    t.set(0, 0, corner);
    for (int k = 1; k <= g.CurrentPeriod; ++k)
        t.set(k, 0, QStringLiteral("   P ") + QString::number(k));
    return t;
}

using PeriodText = std::function<QString(const TalvoPeriod&, int period)>;

// One company's account: a row per label, a column per period.
GameGrid companyAccount(const MarketGameState& g, const QString& title, int firstColWidth,
                        const QList<std::pair<QString, PeriodText>>& lines)
{
    // One row per label plus the header row.
    GameGrid t = periodColumns(g, QStringLiteral("Periode"), int(lines.size()) + 1, firstColWidth);
    t.title = title;
    // Accounts always show the selected company, whatever company the caller looks at.
    const int c = g.SelectedCompany;
    for (int i = 0; i < lines.size(); ++i) {
        t.set(0, i + 1, lines[i].first);
        for (int p = 1; p <= g.CurrentPeriod; ++p)
            t.set(p, i + 1, lines[i].second(g.at(c, p), p));
    }
    return t;
}

// All companies' development of one value: a row per company.
GameGrid companiesByPeriod(const MarketGameState& g, const QString& title, const PeriodText& text)
{
    // Row 0 holds the period headers and row c holds company c, so rowCount is CompanyCount + 1.
    GameGrid t = periodColumns(g, QStringLiteral("Unternehmen Nr."), g.CompanyCount + 1, 100);
    t.title = title;
    for (int c = 1; c <= g.CompanyCount; ++c) {
        t.set(0, c, companyName(c));
        for (int p = 1; p <= g.CurrentPeriod; ++p)
            t.set(p, c, text(g.at(c, p), p));
    }
    return t;
}

}  // namespace

// The whole state goes back to its defaults except the currency suffix. It is saved first because
// the assignment would overwrite it.
void MarketGameState::Reset()
{
    const QString suffix = CurrencySuffix;
    *this = MarketGameState{};
    CurrencySuffix = suffix;
}

void ResetMarketGame(MarketGameState& game)
{
    game.Reset();
}

void GenerateMarketDemand(MarketGameState& game)
{
    // Period 1 starts at 250 plus a random amount. Each later period is derived from the one
    // before it.
    game.MarketDemand[0] = 250 + rtl::Random(250);
    // Each step moves the previous demand by a random percentage from 20 upward, down when r ≥ 0.5
    // and up otherwise, then clamps it to 250 … 500. Example: 400 at 25 % gives 300 or 500, and
    // 450 up by 25 % gives 562.5, which rounds to 563 and is clamped to 500.
    for (int p = 2; p <= MaxPeriods; ++p) {
        const double r = rtl::RandomReal();
        const int change = 20 + rtl::Random(11);
        const int before = game.MarketDemand[p - 2];
        // before * change is an integer product, but the division is in double, so the step can
        // have a fraction: 333 × 21 = 6993 gives 69.93.
        const double step = double(before * change) / 100;
        // A demand is a figure like any other: a half rounds away from zero.
        int next = int(rtl::AsShown(r >= 0.5 ? before - step : before + step, 0));
        next = std::clamp(next, 250, 500);
        game.MarketDemand[p - 1] = next;
    }
}

namespace {

// Accepts a whole number from 0 to MaxQuantity, with surrounding blanks ignored. It writes into
// value even when it returns false.
bool talvoDemandOf(const QString& answer, int& value)
{
    return rtl::TryStrToInt(answer.trimmed(), value) && value >= 0 && value <= MaxQuantity;
}

}  // namespace

// Stores the demand only when the current period is in range and the answer is valid. Otherwise it
// returns false and the demand stays as it was.
bool TakeDemandAnswer(MarketGameState& game, const QString& answer)
{
    int value = 0;
    if (game.CurrentPeriod < 1 || game.CurrentPeriod > MaxPeriods || !talvoDemandOf(answer, value))
        return false;
    game.MarketDemand[game.CurrentPeriod - 1] = value;
    return true;
}

// An empty result means the answer is accepted, which is how AskMarketDemand's dialog uses it as
// its check.
QString DemandAnswerRefusal(const QString& answer)
{
    int value = 0;
    if (talvoDemandOf(answer, value))
        return {};
    return QStringLiteral("Fehler bei der Eingabe!\nDie Nachfrage ist eine ganze Zahl von 0 bis ") +
           QString::number(MaxQuantity) + QStringLiteral(".");
}

// The dialog starts with the period's present demand, so confirming it unchanged keeps the random
// figure. The answer is stored only when InputFigure returns true.
void AskMarketDemand(MarketGameState& game)
{
    if (game.CurrentPeriod < 1 || game.CurrentPeriod > MaxPeriods)
        return;
    QString answer = QString::number(game.demand(game.CurrentPeriod));
    if (ui::InputFigure(QStringLiteral("Eingabe der Nachfrage"),
                        QStringLiteral("Zufallszahl übernehmen oder ändern:"), answer,
                        DemandAnswerRefusal))
        TakeDemandAnswer(game, answer);
}

// The unit price of an order by quantity: below 200 it is 8, 200 … 399 is 7, 400 … 699 is 6, and
// 700 or more is 5. Example: 400 falls into the third tier and gives 6. ComputeMarketPeriod
// charges the tier when the goods arrive a period later.
int PriceTierOf(int orderQty)
{
    if (orderQty < 200)
        return 8;
    if (orderQty < 400)
        return 7;
    if (orderQty < 700)
        return 6;
    return 5;
}

void ComputeMarketPeriod(MarketGameState& game)
{
    ComputeMarketPeriod(game, game.CurrentPeriod);
}

// In ascending order because each period reads the previous period's end stock, order, tier,
// shortfall and cumulative profit. A last of 0 or less computes nothing, and a last above
// MaxPeriods stops at MaxPeriods.
void ComputeMarketPeriods(MarketGameState& game, int last)
{
    for (int p = 1; p <= std::min(last, MaxPeriods); ++p)
        ComputeMarketPeriod(game, p);
}

// A period outside 1 … MaxPeriods is ignored. Only companies 1 … CompanyCount are computed.
void ComputeMarketPeriod(MarketGameState& game, int p)
{
    if (p < 1 || p > MaxPeriods)
        return;
    const int demand = game.demand(p);
    for (int c = 1; c <= game.CompanyCount; ++c) {
        TalvoPeriod& now = game.at(c, p);
        // Period 1 has no predecessor, so it opens with kFirstStock, receives no delivery, costs
        // kFirstUnitCost per unit, pays no advertising and starts the cumulative profit with its
        // own profit.
        const TalvoPeriod* before = p > 1 ? &game.at(c, p - 1) : nullptr;
        now.PriceTier = PriceTierOf(now.OrderQty);
        now.OpeningStock = before ? before->EndStock : kFirstStock;
        // An order arrives one period after it is placed.
        now.DeliveryQty = before ? before->OrderQty : 0;
        now.RushMark = now.RushOrder ? u'J' : u'N';

        const int onHand = now.OpeningStock + now.DeliveryQty;
        // A rush delivery happens only when it is flagged and the stock on hand falls short of
        // demand. It brings at least kLeastRushQty: with 450 on hand and a demand of 480 the gap
        // is 30, but 100 are delivered and the flat 200 is charged. A flagged rush that is not
        // needed costs nothing.
        if (now.RushOrder && onHand < demand) {
            now.RushCost = kRushCharge;
            now.RushQty = std::max(demand - onHand, kLeastRushQty);
        } else {
            now.RushCost = 0;
            now.RushQty = 0;
        }
        now.SupplyQty = onHand + now.RushQty;
        // Sales are capped by supply, and the rest of the demand is recorded as the shortfall.
        const bool covered = now.SupplyQty >= demand;
        now.SalesQty = covered ? demand : now.SupplyQty;
        now.ShortQty = covered ? 0 : demand - now.SupplyQty;
        now.EndStock = now.SupplyQty - now.SalesQty;

        // Mean stock is the average of opening and end stock, and storage costs 2 per unit of it,
        // rounded. Example: 500 and 101 give 300.5, which gives 601.
        now.MeanStock = (now.OpeningStock + now.EndStock) / 2.0;
        now.StockCost = int(rtl::Round(2 * now.MeanStock));
        if (!before) {
            now.MeanUnitCost = kFirstUnitCost;
        } else if (now.SupplyQty > 0) {
            // A weighted average cost: opening stock at the previous period's mean cost, the
            // delivery at the tier of the order that produced it, and rush goods at
            // kRushUnitPrice. Example: 100 at 6.0 plus 300 at tier 7 gives (600 + 2100) / 400 =
            // 6.75.
            now.MeanUnitCost = (now.OpeningStock * before->MeanUnitCost + double(now.DeliveryQty) * before->PriceTier
                                + double(now.RushQty) * kRushUnitPrice)
                               / now.SupplyQty;
        } else {
            // With no supply at all, the cost falls back to kFirstUnitCost so that nothing is
            // divided by zero.
            now.MeanUnitCost = kFirstUnitCost;
        }
        // Money is booked in whole euros, a half euro up.
        now.GoodsCost = int(rtl::AsShown(now.SalesQty * now.MeanUnitCost, 0));
        // The fee is charged only in a period that orders something.
        now.OrderFee = now.OrderQty > 0 ? kOrderFee : 0;
        // Advertising costs one per unit short in the previous period.
        now.AdvertCost = before ? before->ShortQty : 0;
        now.AdminCost = kAdminCost;
        now.SalesRevenue = now.SalesQty * kSellingPrice;
        now.PeriodCost = now.GoodsCost + now.AdminCost + now.StockCost + now.AdvertCost + now.OrderFee + now.RushCost;
        now.PeriodProfit = now.SalesRevenue - now.PeriodCost;
        now.CumProfit = before ? before->CumProfit + now.PeriodProfit : now.PeriodProfit;
    }
}

// --- game file ----------------------------------------------------------------

namespace {

// Each company and period takes three bytes, the rush flag and then the order quantity, stored
// company by company after the header at 22. Example: company 1, period 2 starts at 25.
int talvoEntryOffset(int company, int period)
{
    return 22 + ((company - 1) * MaxPeriods + (period - 1)) * 3;
}

}  // namespace

// Byte 0 holds the company count and byte 1 the last period. Two bytes per period of demand follow
// from offset 2, then every company slot up to MaxCompanies, used or not. Quantities are clamped
// to 0 … MaxQuantity so that they fit the two bytes.
QByteArray MarketGameFileBytes(const MarketGameState& game)
{
    rtl::TRecord r(MarketGameFileSize);
    r.SetByte(0, std::uint8_t(game.CompanyCount));
    r.SetByte(1, std::uint8_t(game.LastPeriod));
    for (int p = 1; p <= MaxPeriods; ++p)
        r.SetUInt16(2 + (p - 1) * 2, std::uint16_t(std::clamp(game.demand(p), 0, MaxQuantity)));
    for (int c = 1; c <= MaxCompanies; ++c) {
        for (int p = 1; p <= MaxPeriods; ++p) {
            const TalvoPeriod& d = game.at(c, p);
            r.SetBoolean(talvoEntryOffset(c, p), d.RushOrder);
            r.SetUInt16(talvoEntryOffset(c, p) + 1, std::uint16_t(std::clamp(d.OrderQty, 0, MaxQuantity)));
        }
    }
    return r.Bytes();
}

QString MarketGameFileRefusal(const QByteArray& bytes)
{
    // A save writes the one record and nothing else (it replaces the file
    // whole), as the other games' files hold theirs.
    if (bytes.size() != MarketGameFileSize)
        return QStringLiteral("Die Datei hat %1 Bytes; eine TALVO-Datei hat %2.")
            .arg(bytes.size())
            .arg(MarketGameFileSize);
    // The checks run in order (size, company count, periods, rush bytes), and the first one that
    // fails gives the message.
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const int count = r.Byte(0);
    const int last = r.Byte(1);
    if (count < 1 || count > MaxCompanies)
        return QStringLiteral("Die Zahl der Unternehmen (%1) liegt nicht zwischen 1 und %2.")
            .arg(count)
            .arg(MaxCompanies);
    if (last < 1 || last > MaxPeriods)
        return QStringLiteral(
                   "Die Zahl der gespielten Perioden (%1) liegt nicht zwischen 1 und %2.")
            .arg(last)
            .arg(MaxPeriods);
    // A save writes the rush decision as 0 or 1; any other byte is damage.
    for (int c = 1; c <= MaxCompanies; ++c)
        for (int p = 1; p <= MaxPeriods; ++p)
            if (r.Byte(talvoEntryOffset(c, p)) > 1)
                return QStringLiteral("Der Eilauftrag von Unternehmen %1 in Periode %2 ist "
                                      "weder J noch N.")
                    .arg(c)
                    .arg(p);
    return {};
}

// Validation runs first, and the file is read into a fresh state, so a refused file leaves game
// untouched. Only the currency suffix is carried over.
bool MarketGameFromBytes(const QByteArray& bytes, MarketGameState& game)
{
    if (!MarketGameFileRefusal(bytes).isEmpty())
        return false;
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const int count = r.Byte(0);
    const int last = r.Byte(1);
    MarketGameState read;
    read.CurrencySuffix = game.CurrencySuffix;
    read.CompanyCount = count;
    read.LastPeriod = last;
    for (int p = 1; p <= MaxPeriods; ++p)
        read.MarketDemand[p - 1] = r.UInt16(2 + (p - 1) * 2);
    for (int c = 1; c <= MaxCompanies; ++c) {
        for (int p = 1; p <= MaxPeriods; ++p) {
            read.at(c, p).RushOrder = r.Boolean(talvoEntryOffset(c, p));
            read.at(c, p).OrderQty = r.UInt16(talvoEntryOffset(c, p) + 1);
        }
    }
    // Every period played is computed as the evaluation computes it, so
    // that each screen of the opened game shows its true figures.
    ComputeMarketPeriods(read, last);
    // The loaded game continues at its last played period.
    read.CurrentPeriod = last;
    read.GameHasData = true;
    // The caller's state is replaced only after every period has been computed.
    game = read;
    return true;
}

// J for a rush order, N otherwise, with leading blanks for the column.
QString RushText(bool rushOrder)
{
    return rushOrder ? QStringLiteral("    J") : QStringLiteral("    N");
}

// --- report tables ------------------------------------------------------------

GameGrid ShowOrderInput(const MarketGameState& g)
{
    // Period 0 is shown as period 1, so the input rows always have a period to read.
    GameGrid t;
    t.title = QStringLiteral("Bestellmengen für die Periode ") + QString::number(g.CurrentPeriod);
    t.colCount = 3;
    t.rowCount = g.CompanyCount + 1;
    t.rows.append({QString(), QStringLiteral("Bestellmengen"), QStringLiteral("Eilaufträge")});
    for (int c = 1; c <= g.CompanyCount; ++c) {
        const TalvoPeriod& d = g.at(c, std::max(g.CurrentPeriod, 1));
        t.rows.append({companyName(c), QString::number(d.OrderQty), RushText(d.RushOrder)});
    }
    return t;
}

TwoGameGrids ShowOrderOverview(const MarketGameState& g)
{
    TwoGameGrids two;
    // Columns run up to LastPeriod rather than CurrentPeriod. There are at least two columns, so a
    // game with no period played still has one empty period column.
    const auto build = [&g](const QString& title, const std::function<QString(const TalvoPeriod&)>& text) {
        GameGrid t;
        t.title = title;
        t.colCount = std::max(g.LastPeriod + 1, 2);
        t.rowCount = g.CompanyCount + 1;
        for (int k = 1; k <= g.LastPeriod; ++k)
            t.set(k, 0, QStringLiteral("  P ") + QString::number(k));
        for (int c = 1; c <= g.CompanyCount; ++c) {
            t.set(0, c, companyName(c));
            for (int k = 1; k <= g.LastPeriod; ++k)
                t.set(k, c, text(g.at(c, k)));
        }
        return t;
    };
    two.first = build(QStringLiteral("Bestellmengen"), [](const TalvoPeriod& d) { return QString::number(d.OrderQty); });
    two.second = build(QStringLiteral("Eilaufträge"), [](const TalvoPeriod& d) { return RushText(d.RushOrder); });
    return two;
}

// Only the selected company's figures are shown. A CurrentPeriod of 0 is shown as period 1.
GameGrid ShowMarketFeedback(const MarketGameState& g)
{
    const int p = std::max(g.CurrentPeriod, 1);
    const int c = g.SelectedCompany;
    GameGrid t;
    t.title = QStringLiteral(" Periode ") + QString::number(p) + QStringLiteral(": Marktinformationen für Unternehmen ")
              + QString::number(c);
    t.colCount = 6;
    t.rowCount = 3;
    t.fixedRows = 2;
    const QString boxes = QStringLiteral("(Kästen)");
    t.rows.append({QStringLiteral(" "), QStringLiteral("Angebot"), QStringLiteral("Nachfrage"),
                   QStringLiteral("Überhang"), QStringLiteral("Absatz"), QStringLiteral("Vormonats-")});
    t.rows.append({QStringLiteral(" "), boxes, boxes, boxes, boxes, QStringLiteral("  gewinn")});
    const TalvoPeriod& d = g.at(c, p);
    // The previous period's profit, or 0 in period 1, where there is none.
    const std::int64_t lastProfit = p > 1 ? g.at(c, p - 1).PeriodProfit : 0;
    // The surplus is supply minus demand, widened to 64 bits before subtracting and negative when
    // demand was not met.
    t.rows.append({companyName(c), GameWhole("%6d", d.SupplyQty), GameWhole("%6d", g.demand(p)),
                   GameWhole("%6d", std::int64_t(d.SupplyQty) - g.demand(p)), GameWhole("%6d", d.SalesQty),
                   GameWhole("%6d", lastProfit) + g.CurrencySuffix});
    return t;
}

GameGrid ShowMarketMasterTable(const MarketGameState& g)
{
    const int p = std::max(g.CurrentPeriod, 1);
    GameGrid t;
    t.title = QStringLiteral(" Spielleiterübersicht für Periode ") + QString::number(p);
    t.colCount = 9;
    t.rowCount = g.CompanyCount + 2;
    // The two header rows split each caption over two lines.
    t.fixedRows = 2;
    t.firstColWidth = 80;
    t.rows.append({QStringLiteral("U Nr."), QStringLiteral("Angebot "), QStringLiteral("Nachfrage"),
                   QStringLiteral("Absatz"), QStringLiteral("Einst.-"), QStringLiteral("Gewinn/"),
                   QStringLiteral("Gesamt-"), QStringLiteral("Bestell-"), QStringLiteral("Eillie-")});
    t.rows.append({QString(), QString(), QString(), QString(), QStringLiteral("preis"), QStringLiteral("Verlust"),
                   QStringLiteral("gewinn"), QStringLiteral("menge"), QStringLiteral("ferung")});
    for (int c = 1; c <= g.CompanyCount; ++c) {
        const TalvoPeriod& d = g.at(c, p);
        // The mean unit cost keeps two decimals in money format. Every other figure is a whole
        // number.
        t.rows.append({QString::number(c), GameWhole("%8d", d.SupplyQty), GameWhole("%8d", g.demand(p)),
                       GameWhole("%8d", d.SalesQty), rtl::Format(QStringLiteral("%8.2m"), {d.MeanUnitCost}),
                       GameWhole("%8d", d.PeriodProfit), GameWhole("%8d", d.CumProfit), GameWhole("%8d", d.OrderQty),
                       rtl::Format(QStringLiteral("%4s"), {QString(d.RushMark)})});
    }
    return t;
}

GameGrid ShowStockAccount(const MarketGameState& g)
{
    // Wraps an int32 field as a PeriodText that ignores the period argument.
    const auto value = [](std::int32_t TalvoPeriod::*field) {
        return PeriodText([field](const TalvoPeriod& d, int) { return GameWhole("%4d", d.*field); });
    };
    const QString title = QStringLiteral(" Unternehmen ") + QString::number(g.SelectedCompany)
                          + QStringLiteral("   LAGERBESTÄNDE (Stück), LAGERKOSTEN (") + g.CurrencySuffix
                          + QStringLiteral(" ), WARENEINSATZ (") + g.CurrencySuffix + QStringLiteral(" )");
    // The demand row uses the period argument, because demand belongs to the period and not to the
    // company. The first column is 100 wide.
    return companyAccount(
        g, title, 100,
        {{QStringLiteral("Nachfrage"), [&g](const TalvoPeriod&, int p) { return GameWhole("%4d", g.demand(p)); }},
         {QStringLiteral("Anfangsbestand"), value(&TalvoPeriod::OpeningStock)},
         {QStringLiteral("+ Liefermenge"), value(&TalvoPeriod::DeliveryQty)},
         {QStringLiteral("+ Eillieferung"), value(&TalvoPeriod::RushQty)},
         {QStringLiteral("= Angebot"), value(&TalvoPeriod::SupplyQty)},
         {QStringLiteral("- Absatzmenge"), value(&TalvoPeriod::SalesQty)},
         {QStringLiteral("= Endbestand"), value(&TalvoPeriod::EndStock)},
         {QStringLiteral("Fehlmenge"), value(&TalvoPeriod::ShortQty)},
         {QStringLiteral("Lagerkosten"), value(&TalvoPeriod::StockCost)},
         {QStringLiteral("mittl. Einst.preis"),
          [](const TalvoPeriod& d, int) { return rtl::Format(QStringLiteral("%4.2n"), {d.MeanUnitCost}); }},
         {QStringLiteral("Wareneinsatz"), value(&TalvoPeriod::GoodsCost)}});
}

GameGrid ShowProfitAccount(const MarketGameState& g)
{
    // The same wrapper as in ShowStockAccount, with a 150-wide first column for the longer cost
    // labels.
    const auto value = [](std::int32_t TalvoPeriod::*field) {
        return PeriodText([field](const TalvoPeriod& d, int) { return GameWhole("%4d", d.*field); });
    };
    const QString title = QStringLiteral(" Unternehmen ") + QString::number(g.SelectedCompany)
                          + QStringLiteral("   ERGEBNISRECHNUNG (Gewinn/Verlust) ");
    return companyAccount(g, title, 150,
                          {{QStringLiteral("Umsatz"), value(&TalvoPeriod::SalesRevenue)},
                           {QStringLiteral("Wareneinsatz"), value(&TalvoPeriod::GoodsCost)},
                           {QStringLiteral("+ Bestellkosten"), value(&TalvoPeriod::OrderFee)},
                           {QStringLiteral("+ Eilkosten"), value(&TalvoPeriod::RushCost)},
                           {QStringLiteral("+ Werbekosten"), value(&TalvoPeriod::AdvertCost)},
                           {QStringLiteral("+ Lagerkosten"), value(&TalvoPeriod::StockCost)},
                           {QStringLiteral("+ Verwaltungskosten"), value(&TalvoPeriod::AdminCost)},
                           {QStringLiteral("= Gesamtkosten"), value(&TalvoPeriod::PeriodCost)},
                           {QStringLiteral("Gewinn/Verlust"), value(&TalvoPeriod::PeriodProfit)},
                           {QStringLiteral("Summe Gew./Verlust"), value(&TalvoPeriod::CumProfit)}});
}

// Returns two grids, average stock shown without decimals and profit per period, each with one row
// per company and one column per period played.
TwoGameGrids ShowStocksAndProfits(const MarketGameState& g)
{
    return {companiesByPeriod(g, QStringLiteral("Entwicklung der durchschnittlichen Lagerbestände (Stück)"),
                              [](const TalvoPeriod& d, int) { return rtl::Format(QStringLiteral("%4.0n"), {d.MeanStock}); }),
            companiesByPeriod(g, QStringLiteral(" Entwicklung der Gewinne (") + g.CurrencySuffix + QStringLiteral(" )"),
                              [](const TalvoPeriod& d, int) { return GameWhole("%4d", d.PeriodProfit); })};
}

TwoGameGrids ShowSalesAndCosts(const MarketGameState& g)
{
    // Turnover and total cost per company and period, as two grids.
    return {companiesByPeriod(g, QStringLiteral("Entwicklung der Umsätze"),
                              [](const TalvoPeriod& d, int) { return GameWhole("%4d", d.SalesRevenue); }),
            companiesByPeriod(g, QStringLiteral(" Entwicklung der Kosten (") + g.CurrencySuffix + QStringLiteral(" )"),
                              [](const TalvoPeriod& d, int) { return GameWhole("%4d", d.PeriodCost); })};
}

}  // namespace marwendo::talvo
