// The report tables of DORAVEN as texts.

#include "games/U_Doraven.h"

#include "rtl/Format.h"

#include <algorithm>
#include <functional>

namespace marwendo::doraven {

namespace {

QString doravenCompany(int c)
{
    return QStringLiteral("Unternehmen ") + QString::number(c);
}

using DoravenValue = std::function<QString(const DoravenPeriod&)>;

// "Unternehmen Nr." and the four periods over one value per company.
GameGrid companiesOverPeriods(const PriceGameState& g, const QString& title, const DoravenValue& value)
{
    // set takes the column first and then the row. Row 0 is the header, column 0 the company
    // names, and row c holds company c. All MaxPeriods periods are filled, played or not.
    GameGrid t;
    t.title = title;
    t.colCount = 1 + MaxPeriods;
    t.rowCount = g.CompanyCount + 1;
    t.defaultColWidth = 75;
    t.set(0, 0, QStringLiteral("Unternehmen Nr."));
    for (int k = 1; k <= MaxPeriods; ++k)
        t.set(k, 0, QStringLiteral("Periode ") + QString::number(k));
    for (int c = 1; c <= g.CompanyCount; ++c) {
        t.set(0, c, doravenCompany(c));
        for (int k = 1; k <= MaxPeriods; ++k)
            t.set(k, c, value(g.at(c, k)));
    }
    return t;
}

// Two values per period side by side under two header rows.
GameGrid companiesOverPeriodPairs(const PriceGameState& g, const QString& title, const QString& firstCaption,
                                  const QString& secondCaption, const DoravenValue& first,
                                  const DoravenValue& second)
{
    GameGrid t;
    t.title = title;
    // Period k takes columns 2k − 1 and 2k. Example: period 2 takes columns 3 and 4. Row 0 repeats
    // the period name over both columns, row 1 holds the two captions, and company c sits in row c
    // + 1.
    t.colCount = 1 + 2 * MaxPeriods;
    t.rowCount = g.CompanyCount + 2;
    t.fixedRows = 2;
    t.defaultColWidth = 75;
    t.set(0, 0, QStringLiteral("Unternehmen Nr."));
    for (int k = 1; k <= MaxPeriods; ++k) {
        const QString period = QStringLiteral("Periode ") + QString::number(k);
        t.set(2 * k - 1, 0, period);
        t.set(2 * k, 0, period);
        t.set(2 * k - 1, 1, firstCaption);
        t.set(2 * k, 1, secondCaption);
    }
    for (int c = 1; c <= g.CompanyCount; ++c) {
        t.set(0, c + 1, doravenCompany(c));
        for (int k = 1; k <= MaxPeriods; ++k) {
            t.set(2 * k - 1, c + 1, first(g.at(c, k)));
            t.set(2 * k, c + 1, second(g.at(c, k)));
        }
    }
    return t;
}

// Formats the given whole-number field with GameWhole, in "%8d" unless another pattern is given.
DoravenValue whole(std::int64_t DoravenPeriod::*field, const char* pattern = "%8d")
{
    return [field, pattern](const DoravenPeriod& d) { return GameWhole(pattern, d.*field); };
}

// A period outside 1 … MaxPeriods is read as the nearer end, so a game at period 0 shows period
// 1's data. The titles still show the raw CurrentPeriod.
int shownPeriod(const PriceGameState& g)
{
    return std::clamp(g.CurrentPeriod, 1, MaxPeriods);
}

}  // namespace

// Rows are appended whole rather than set cell by cell: two header rows, then one row per company
// for the shown period.
GameGrid ShowPriceInput(const PriceGameState& g)
{
    const int p = shownPeriod(g);
    GameGrid t;
    t.title = QStringLiteral("Entscheidungseingabe in Periode ") + QString::number(g.CurrentPeriod);
    t.colCount = 3;
    // At least three rows: one company gives 3 and four companies give 6.
    t.rowCount = std::max(g.CompanyCount + 2, 3);
    t.fixedRows = 2;
    t.defaultColWidth = 100;
    t.rows.append({QStringLiteral("Unternehmen Nr."), QStringLiteral("Angebotspreise"), QStringLiteral("Produktions-")});
    t.rows.append({QString(), QStringLiteral("in") + g.CurrencySuffix, QStringLiteral("mengen in Stück")});
    for (int c = 1; c <= g.CompanyCount; ++c)
        // Decision cells are typed into: plain digits, as the game master types them.
        t.rows.append({doravenCompany(c), rtl::Format(QStringLiteral("%6d"), {g.at(c, p).OfferPrice}),
                       rtl::Format(QStringLiteral("%6d"), {g.at(c, p).ProductionQty})});
    return t;
}

PriceGameTables ShowPriceQuantityOverview(const PriceGameState& g)
{
    PriceGameTables t;
    t.first = companiesOverPeriods(g, QStringLiteral("Angebotspreise in") + g.CurrencySuffix,
                                   whole(&DoravenPeriod::OfferPrice, "%6d"));
    t.second = companiesOverPeriods(g, QStringLiteral("Produktionsmengen in Stück"),
                                    whole(&DoravenPeriod::ProductionQty, "%6d"));
    return t;
}

// Extends the plain grid by two rows after the companies, the total demand and the elasticity name
// of each period.
GameGrid ShowDemandSplit(const PriceGameState& g)
{
    GameGrid t = companiesOverPeriods(g, QStringLiteral("Nachfrageverteilung"),
                                      whole(&DoravenPeriod::CompanyDemand, "%6d"));
    t.rowCount = g.CompanyCount + 3;
    t.firstColWidth = 150;
    t.set(0, g.CompanyCount + 1, QStringLiteral("Gesamtnachfrage"));
    t.set(0, g.CompanyCount + 2, QStringLiteral("Nachfrageelastizität"));
    for (int k = 1; k <= MaxPeriods; ++k) {
        std::int64_t sum = 0;
        // The total runs over every company slot up to MaxCompanies, not only the CompanyCount
        // rows shown above it.
        for (int c = 1; c <= MaxCompanies; ++c)
            sum += g.at(c, k).CompanyDemand;
        t.set(k, g.CompanyCount + 1, GameWhole("%6d", sum));
        t.set(k, g.CompanyCount + 2, rtl::Format(QStringLiteral("%6s"), {g.ElasticityName[k - 1]}));
    }
    return t;
}

// The selected company sees its own quantities. The others show only their price, but the totals
// row adds up every company's figures.
GameGrid ShowPriceGameFeedback(const PriceGameState& g)
{
    const int p = shownPeriod(g);
    GameGrid t;
    t.title = QStringLiteral(" Periode ") + QString::number(g.CurrentPeriod)
              + QStringLiteral(" Marktinformationen für Unternehmen ") + QString::number(g.SelectedCompany);
    t.colCount = 6;
    // Rows: the header, one per company, the totals and the elasticity.
    t.rowCount = g.CompanyCount + 3;
    t.defaultColWidth = 75;
    t.rows.append({QStringLiteral("Unternehmen Nr."), QStringLiteral("Angebot"), QStringLiteral("Nachfrage"),
                   QStringLiteral("Überhang"), QStringLiteral("Absatz"),
                   QStringLiteral("Preis (") + g.CurrencySuffix + QStringLiteral(" )")});
    // The totals run over every company, including those whose cells stay blank.
    std::int64_t offer = 0, demand = 0, sold = 0;
    for (int c = 1; c <= g.CompanyCount; ++c) {
        const DoravenPeriod& d = g.at(c, p);
        offer += d.OfferQty;
        demand += d.CompanyDemand;
        sold += d.SoldQty;
        if (c == g.SelectedCompany)
            t.rows.append({doravenCompany(c), GameWhole("%6d", d.OfferQty), GameWhole("%6d", d.CompanyDemand),
                           GameWhole("%6d", d.OfferQty - d.CompanyDemand), GameWhole("%6d", d.SoldQty),
                           GameWhole("%6d", d.OfferPrice)});
        else
            t.rows.append({doravenCompany(c), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                           QStringLiteral(" "), GameWhole("%6d", d.OfferPrice)});
    }
    t.rows.append({QStringLiteral("Summe"), GameWhole("%6d", offer), GameWhole("%6d", demand),
                   GameWhole("%6d", offer - demand), GameWhole("%6d", sold), QStringLiteral(" ")});
    t.rows.append({QStringLiteral(" NE-elastizität"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                   QStringLiteral(" "), rtl::Format(QStringLiteral("%6s"), {g.ElasticityName[p - 1]})});
    return t;
}

// One row per company for the shown period. The elasticity goes into info above the grid rather
// than into a row.
PriceGameTables ShowPriceGameMasterTable(const PriceGameState& g)
{
    const int p = shownPeriod(g);
    PriceGameTables t;
    GameGrid& m = t.first;
    m.title = QStringLiteral(" Spielleiterübersicht für Periode ") + QString::number(g.CurrentPeriod);
    t.info = QStringLiteral("Nachfrageelastizität in Periode ") + QString::number(g.CurrentPeriod)
             + QStringLiteral(" ") + g.ElasticityName[p - 1];
    m.colCount = 7;
    m.rowCount = g.CompanyCount + 1;
    m.defaultColWidth = 75;
    m.firstColWidth = 75;
    // The two profit columns get 120 instead of the default 75.
    m.wideCols = {{5, 120}, {6, 120}};
    m.rows.append({QStringLiteral("U Nr."), QStringLiteral("Angebot"), QStringLiteral("Nachfrage"),
                   QStringLiteral("Absatz"), QStringLiteral("Preis"), QStringLiteral("Gewinn/Verlust"),
                   QStringLiteral("Gesamtgewinn")});
    for (int c = 1; c <= g.CompanyCount; ++c) {
        const DoravenPeriod& d = g.at(c, p);
        m.rows.append({GameWhole("%6d", c), GameWhole("%8d", d.OfferQty), GameWhole("%8d", d.CompanyDemand),
                       GameWhole("%8d", d.SoldQty), GameWhole("%8d", d.OfferPrice),
                       GameWhole("%8d", d.NetResult), GameWhole("%8d", d.CumNetResult)});
    }
    return t;
}

// The stock grid has two halves of five columns, starting at columns 0 and 5. The left half holds
// the stock rows, the right half only the price row 1. The account grid lists the profit and loss
// lines of the selected company.
PriceGameTables ShowResultTables(const PriceGameState& g)
{
    const int c = g.SelectedCompany;
    PriceGameTables t;
    t.info = QStringLiteral("LAGERBESTÄNDE (Stück) und PREISE (") + g.CurrencySuffix + QStringLiteral(" )");
    GameGrid& stock = t.first;
    stock.title = QStringLiteral("Ergebnistabelle für Unternehmen ") + QString::number(c);
    stock.colCount = 10;
    // Rows: the header, five stock rows and the average-stock row 6.
    stock.rowCount = 7;
    stock.defaultColWidth = 75;
    stock.firstColWidth = 120;
    for (int half = 0; half < 2; ++half) {
        stock.set(5 * half, 0, QStringLiteral("Periode"));
        for (int k = 1; k <= MaxPeriods; ++k)
            stock.set(5 * half + k, 0, QStringLiteral("    ") + QString::number(k));
    }
    const std::pair<const char*, std::int64_t DoravenPeriod::*> stockRows[] = {
        {"Anfangsbestand", &DoravenPeriod::StartStock}, {"+ Produktion", &DoravenPeriod::ProductionQty},
        {"Angebot", &DoravenPeriod::OfferQty},          {"- Absatzmenge", &DoravenPeriod::SoldQty},
        {"= Endbestand", &DoravenPeriod::FinalStock},
    };
    // The bound 5 must match the number of stockRows entries and rowCount.
    for (int r = 0; r < 5; ++r) {
        stock.set(0, r + 1, QString::fromUtf8(stockRows[r].first));
        for (int k = 1; k <= MaxPeriods; ++k)
            stock.set(k, r + 1, GameWhole("%8d", g.at(c, k).*stockRows[r].second));
    }
    stock.set(0, 6, QStringLiteral("mittl. Bestand in") + g.CurrencySuffix);
    stock.set(5, 1, QStringLiteral("Preise"));
    for (int k = 1; k <= MaxPeriods; ++k) {
        // The average stock is scaled by 100 and shown without decimals.
        stock.set(k, 6, rtl::Format(QStringLiteral("%8.0n"), {g.at(c, k).AverageStock * 100}));
        stock.set(5 + k, 1, GameWhole("%8d", g.at(c, k).OfferPrice));
    }

    GameGrid& account = t.second;
    account.title = QStringLiteral(" GEWINN- UND VERLUSTRECHNUNG in (") + g.CurrencySuffix + QStringLiteral(" )");
    account.colCount = 5;
    // Rows: the header and the eleven account lines.
    account.rowCount = 12;
    account.defaultColWidth = 75;
    account.firstColWidth = 120;
    account.set(0, 0, QStringLiteral("Periode"));
    for (int k = 1; k <= MaxPeriods; ++k)
        account.set(k, 0, QStringLiteral("    ") + QString::number(k));
    const std::pair<const char*, std::int64_t DoravenPeriod::*> accountRows[] = {
        {"Umsatzerlöse", &DoravenPeriod::Turnover},         {"± Bestandsänderung", &DoravenPeriod::StockChangeValue},
        {"= Leistung", &DoravenPeriod::OutputValue},        {"var. Kosten", &DoravenPeriod::VariableCost},
        {"+ Fixkosten", &DoravenPeriod::FixedCost},         {"+ Lagerkosten", &DoravenPeriod::StorageCost},
        {"= Kosten ", &DoravenPeriod::TotalCosts},          {"Bruttoergebnis", &DoravenPeriod::GrossResult},
        {"- Steuern", &DoravenPeriod::ProfitTax},           {"Nettoergebnis", &DoravenPeriod::NetResult},
        {"Gesamtgewinn", &DoravenPeriod::CumNetResult},
    };
    // The bound 11 must match the number of accountRows entries and rowCount.
    for (int r = 0; r < 11; ++r) {
        account.set(0, r + 1, QString::fromUtf8(accountRows[r].first));
        for (int k = 1; k <= MaxPeriods; ++k)
            account.set(k, r + 1, GameWhole("%8d", g.at(c, k).*accountRows[r].second));
    }
    return t;
}

PriceGameTables ShowTurnoverShareCost(const PriceGameState& g)
{
    PriceGameTables t;
    // Turnover and market share per period side by side. The share keeps one decimal, the turnover
    // none.
    t.first = companiesOverPeriodPairs(
        g,
        QStringLiteral(" Entwicklung der Umsätze in") + g.CurrencySuffix
            + QStringLiteral(" und der Marktanteile (in % der Gesamtmenge) "),
        QStringLiteral("Umsatz"), QStringLiteral("    %"), whole(&DoravenPeriod::Turnover),
        [](const DoravenPeriod& d) { return rtl::Format(QStringLiteral("%8.1f"), {d.MarketShare}); });
    t.second = companiesOverPeriods(g, QStringLiteral(" Entwicklung der Gesamtkosten in") + g.CurrencySuffix,
                                    whole(&DoravenPeriod::TotalCosts));
    return t;
}

PriceGameTables ShowNetProfitBreakEven(const PriceGameState& g)
{
    PriceGameTables t;
    t.first = companiesOverPeriods(g, QStringLiteral("Entwicklung der Nettogewinne in") + g.CurrencySuffix,
                                   whole(&DoravenPeriod::NetResult));
    t.second = companiesOverPeriods(g, QStringLiteral("Entwicklung der Gewinnschwelle (Stück)"),
                                    [](const DoravenPeriod& d) {
                                        return d.NoBreakEven ? QStringLiteral("nicht vorhanden")
                                                             : GameWhole("%8d", d.BreakEvenQty);
                                    });
    return t;
}

PriceGameTables ShowPriceCostMargin(const PriceGameState& g)
{
    PriceGameTables t;
    t.first = companiesOverPeriods(g, QStringLiteral("Entwicklung der Preise in") + g.CurrencySuffix,
                                   whole(&DoravenPeriod::OfferPrice));
    // Unit cost and unit margin per period side by side, both whole numbers.
    t.second = companiesOverPeriodPairs(
        g, QStringLiteral(" Kosten- und Deckungsbeitragsentwicklung je Stück in") + g.CurrencySuffix,
        QStringLiteral("Kosten"), QStringLiteral("   db"), whole(&DoravenPeriod::UnitCost),
        whole(&DoravenPeriod::UnitMargin));
    return t;
}

}  // namespace marwendo::doraven
