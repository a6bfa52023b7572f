/*
 * Builds the sales-analysis outputs from the article list: the unordered article grid, the
 * margin-ratio ranking table, the profit statement with its sheet text and print lines, and the
 * margin profile bars. Totals come from ArticleTotalsOf, which sums on the decimals, and shares
 * are worked from those decimal totals rather than from summed doubles. The ranking functions take
 * AbcRankEntry lists whose RecordNo is 1-based into the same article list, and they skip entries
 * outside it. The global Umsatz state is returned to its defaults through a reset registered at
 * static initialisation.
 */
#include "costs/umsatz_Auswertung.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"
#include "shell/TopicState.h"

#include <algorithm>

// Shared analysis state; Reset replaces it whole with a default-constructed UmsatzState, so every
// member returns to its initial value.
UmsatzState Umsatz;

void UmsatzState::Reset()
{
    *this = UmsatzState{};
}

namespace {

// The comma expression runs RegisterStateReset when this namespace-scope constant is initialised,
// so the reset is hooked in without any call from elsewhere; the bool itself is never read.
const bool umsatzResetRegistered = (RegisterStateReset([] { Umsatz.Reset(); }), true);

// The pattern is a Latin-1 C string; rtl::Format receives exactly one value to fill it.
QString AuswertungFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QString AuswertungFmtInt(const char* pattern, int value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// Two decimals in a 20-wide field, then a space and a percent sign.
QString AuswertungPercent(double value)
{
    return AuswertungFmt("%20.2n", value) + QStringLiteral(" %");
}

}  // namespace

// '2' selects the margin and '3' the margin ratio; every other character, including '1', falls
// through to turnover.
ArticleAbcSource::KeyField ArticleKeyOf(QChar sortKey)
{
    if (sortKey == QLatin1Char('2'))
        return ArticleAbcSource::KeyField::Margin;
    if (sortKey == QLatin1Char('3'))
        return ArticleAbcSource::KeyField::MarginRatio;
    return ArticleAbcSource::KeyField::Turnover;
}

// Two header rows, then one row per article numbered from 1. ArticleRecordFault runs each row of
// this table through rtl::AsShownDigitsNotHeld checks, so changing a format here changes which
// files can be read.
KostenGridTable ArticleListTable(const QList<TArtikelSatz>& articles)
{
    KostenGridTable g;
    g.title = QStringLiteral("ARTIKELLISTE (ungeordnet)");
    g.colCount = 8;
    g.fixedRows = 2;
    g.defaultColWidth = 140;
    g.colWidths = {30, 140, 90, 110, 120, 125};
    g.rows.append({QStringLiteral("NR."), QStringLiteral(" ARTIKEL"), QStringLiteral(" ABSATZ"),
                   QStringLiteral("VERKAUFSPREIS"), QStringLiteral("VARIABLE KOSTEN "),
                   QStringLiteral("DECKUNGSBEITRAG"), QStringLiteral("   UMSATZ"),
                   QStringLiteral("DECKUNGSBEITRAG")});
    g.rows.append({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("(STÜCK)"),
                   QStringLiteral(" JE STÜCK  "), QStringLiteral(" JE STÜCK "),
                   QStringLiteral("  "), QStringLiteral(" "), QStringLiteral(" JE ARTIKEL")});
    for (int no = 1; no <= articles.size(); ++no) {
        const TArtikelSatz& a = articles[no - 1];
        // Quantity shows no decimals. The unit margin, turnover and margin are rounded to two
        // places by the pattern.
        g.rows.append({AuswertungFmtInt("%3d", no), QStringLiteral(" ") + a.Name,
                       // Price and cost as typed, the figures worked from them rounded.
                       AuswertungFmt("%11.0n", a.Quantity),
                       rtl::TypedFigureText(a.UnitPrice, 2, 'm', 14),
                       rtl::TypedFigureText(a.VariableUnitCost, 2, 'm', 15),
                       AuswertungFmt("%15.2m", a.UnitMargin), AuswertungFmt("%19.2m", a.Turnover),
                       AuswertungFmt("%19.2m", a.Margin)});
    }
    return g;
}

KostenGridTable MarginRatioTable(const QList<TArtikelSatz>& articles,
                                 const QList<AbcRankEntry>& ranking)
{
    KostenGridTable g;
    g.title = QStringLiteral("UMSATZ-DECKUNGSBEITRAGS-ANALYSE(Gesamte Artikelliste nach fallenden "
                             "umsatzbezogenen Deckungsbeiträgen sortiert)");
    g.colCount = 6;
    g.fixedRows = 3;
    g.defaultColWidth = 120;
    g.colWidths = {70, 70};
    g.rows.append({QStringLiteral("Rang"), QStringLiteral("Satz"), QStringLiteral("  Artikel "),
                   QStringLiteral("Umsatzanteil"), QStringLiteral("Deckungsbeitrags-"),
                   QStringLiteral("Umsatzbezogener")});
    g.rows.append({QString(), QStringLiteral("Nr."), QString(),
                   QStringLiteral("     je Artikel     "), QStringLiteral("Anteil je Artikel   "),
                   QStringLiteral("Deckungsbeitrag")});
    g.rows.append({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                   QStringLiteral(" % "), QStringLiteral(" % "),
                   QStringLiteral(" (DB*100/U)  %  ")});

    // Each share is an article's figure as a percentage of the decimal total. The guard on each
    // total gives 0 instead of dividing by a zero or negative total.
    const ArticleTotals totals = ArticleTotalsOf(articles);
    const double turnover = totals.Turnover.Value(), margin = totals.Margin.Value();
    // The sum of ratios and the place counter count only the rows actually appended. For example,
    // a ranking of three with one RecordNo out of range averages over 2, not 3.
    double ratios = 0;
    int place = 0;
    for (const AbcRankEntry& e : ranking) {
        if (e.RecordNo < 1 || e.RecordNo > articles.size())
            continue;
        const TArtikelSatz& a = articles[e.RecordNo - 1];
        ratios += a.MarginRatio;
        g.rows.append(
            {AuswertungFmtInt("%3d", ++place), AuswertungFmtInt("%3d", e.RecordNo), a.Name,
             AuswertungFmt("%13.2n",
                           turnover > 0 ? PercentOf(rtl::Decimal(a.Turnover), totals.Turnover) : 0),
             AuswertungFmt("%13.2n", margin > 0 ? PercentOf(rtl::Decimal(a.Margin), totals.Margin) : 0),
             AuswertungFmt("%13.2n", a.MarginRatio)});
    }
    // The average row appears only when at least one ranked article was listed, so an empty
    // ranking never divides by zero.
    if (place > 0) {
        const QString blank = QStringLiteral(" ");
        g.rows.append({blank, blank, blank, blank, QStringLiteral("Durchschnitt:"),
                       AuswertungFmt("%13.2n", ratios / place)});
    }
    return g;
}

ProfitStatement ProfitStatementOf(const QList<TArtikelSatz>& articles, double fixedCosts,
                                  bool showNegativeMargins)
{
    ProfitStatement p;
    // Worked on the typed decimals, so a half cent reads as it is.
    const ArticleTotals totals = ArticleTotalsOf(articles);
    // The profit is worked on decimals. For example, a margin total of 150,50 against fixed costs
    // of 200 gives −49,50, which then takes the "= Verlust:" label.
    const rtl::Decimal profit = totals.Margin - rtl::Decimal(fixedCosts);
    p.Turnover = totals.Turnover.Value();
    p.VariableCost = totals.VariableCost.Value();
    p.Profit = profit.Value();
    const double u = p.Turnover;
    const double margin = totals.Margin.Value();
    // Return on sales is 0 when the turnover is not above 0.
    p.ReturnOnSales = u > 0 ? PercentOf(profit, totals.Turnover) : 0;

    KostenGridTable& g = p.Grid;
    g.title = QStringLiteral("DECKUNGSBEITRAGSRECHNUNG MIT UMSATZBEZUG  /  GEWINNERMITTLUNG");
    g.colCount = 2;
    g.fixedRows = 1;
    g.defaultColWidth = 150;
    g.colWidths = {150, 200};
    // Each figure is its exact value rounded once; cents as soon as one of
    // them carries cents, so a loss of cents never reads as a profit.
    const QString pattern =
        rtl::MoneyDecimals({u, p.VariableCost, margin, fixedCosts, p.Profit}) == 0
            ? QStringLiteral("%23.0m")
            : QStringLiteral("%23.2m");
    // All amount rows share one pattern, so they have the same width and the same number of
    // decimals.
    const auto amount = [&](double v) { return rtl::Format(pattern, {v}); };
    g.rows.append({QStringLiteral("GEWINNERMITTLUNG"), QStringLiteral(" ")});
    g.rows.append({QStringLiteral("Gesamtumsatz:"), amount(u)});
    g.rows.append({QStringLiteral("- Variable Kosten:"), amount(p.VariableCost)});
    g.rows.append({QStringLiteral("= Deckungsbeitrag:"), amount(margin)});
    g.rows.append({QStringLiteral("- Fixkosten:"), amount(fixedCosts)});
    // The label is decided on rtl::AsShown of the profit at two places, not on the raw double, so
    // it agrees with the amount printed beside it.
    g.rows.append(
        {rtl::AsShown(p.Profit, 2) > 0 ? QStringLiteral("= Gewinn:") : QStringLiteral("= Verlust:"),
         amount(p.Profit)});
    g.rows.append({QStringLiteral("Umsatzrentabilität:"),
                   AuswertungFmt("%23.2n", p.ReturnOnSales) + QStringLiteral(" %")});

    const QString blank = QStringLiteral(" ");
    // y0 is the sheet row where the percentage block starts. The block then runs downward from y0
    // to y0−5. It starts at 10 when there is no negative list, and at 8 when the negative list
    // takes rows 10 and 9.
    double y0 = 10;
    // Negative records are collected only when the flag is set; the numbers are 1-based positions
    // in the list.
    if (showNegativeMargins) {
        for (int no = 1; no <= articles.size(); ++no)
            if (articles[no - 1].Margin < 0)
                p.NegativeRecords.append(no);
    }
    // On the sheet, x −15 holds label text and x 0 holds the percentage values.
    if (!p.NegativeRecords.isEmpty()) {
        p.Sheet.append(
            {-15, 10,
             QStringLiteral("Die Artikel mit den folgenden Datensatznummern weisen einen "
                            "negativen Deckungsbeitrag auf und mindern den Gewinn:")});
        p.PrintList << QStringLiteral("Die Artikel mit den folgenden Datensatznummern weisen einen")
                    << blank
                    << QStringLiteral("negativen Deckungsbeitrag auf und mindern den Gewinn:")
                    << blank;
        QStringList numbers;
        for (int no : p.NegativeRecords)
            numbers << QString::number(no);
        const QString line = QStringLiteral("Datensatznr.: ") + numbers.join(QStringLiteral(", "));
        p.Sheet.append({-15, 9, line});
        p.PrintList << line << blank;
        y0 = 8;
    }
    // The percentage block needs a positive turnover, because each share divides by it. With zero
    // turnover, the sheet holds at most the negative-record lines.
    if (u > 0) {
        const double v = PercentOf(totals.VariableCost, totals.Turnover);
        const double d = PercentOf(totals.Margin, totals.Turnover);
        const double f = PercentOf(rtl::Decimal(fixedCosts), totals.Turnover);
        const QString vLabel = QStringLiteral("Anteil der variablen Kosten am Umsatz: ");
        const QString dLabel =
            QStringLiteral("Anteil des Deckungsbeitrags am Umsatz (DB * 100 / U): ");
        // The bracket uses the same shown-profit test as the profit label, so the wording and the
        // label never disagree.
        const QString bracket =
            rtl::AsShown(p.Profit, 2) > 0
                ? QStringLiteral("(= Beitrag zur Deckung der Fixkosten und zur Gewinnerzielung)")
                : QStringLiteral("(= Beitrag zur Deckung der Fixkosten)");
        const QString fLabel = QStringLiteral("Anteil der Fixkosten am Umsatz: ");
        // A narrower field than AuswertungPercent, because the value sits inside a sentence.
        const QString fShort = AuswertungFmt("%5.2n", f);
        p.Sheet.append({-15, y0, vLabel});
        p.Sheet.append({0, y0, AuswertungPercent(v)});
        p.Sheet.append({-15, y0 - 1, dLabel});
        p.Sheet.append({0, y0 - 1, AuswertungPercent(d)});
        p.Sheet.append({-15, y0 - 2, bracket});
        p.Sheet.append({-15, y0 - 3, fLabel});
        p.Sheet.append({0, y0 - 3, AuswertungPercent(f)});
        p.Sheet.append(
            {-15, y0 - 4,
             QStringLiteral("Zur Deckung aller Kosten muß der Anteil des Deckungsbeitrags "
                            "am Umsatz mindestens dem Anteil der Fixkosten am Umsatz "
                            "entsprechen")});
        p.Sheet.append({-15, y0 - 5,
                        QStringLiteral("und ") + fShort +
                            QStringLiteral(" % betragen. Bei einem geringeren DB-Anteil entsteht "
                                           "ein Verlust. ")});
        // The print list repeats the sheet text in the same order, but breaks the long sentence at
        // different points and puts blank lines between the groups.
        p.PrintList << vLabel << AuswertungPercent(v) << dLabel << AuswertungPercent(d) << bracket
                    << blank << fLabel << AuswertungPercent(f)
                    << QStringLiteral("Zur Deckung aller Kosten muß der Anteil des "
                                      "Deckungsbeitrags am Umsatz min-")
                    << blank
                    << QStringLiteral(
                           "destens dem Anteil der Fixkosten am Umsatz entsprechen und ") +
                           fShort + QStringLiteral(" % betragen.")
                    << blank
                    << QStringLiteral("Bei einem geringeren DB-Anteil entsteht ein Verlust. ")
                    << blank;
    }
    return p;
}

// The bars are stacked in ranking order. Bottom is the running sum of earlier shares; for example,
// shares of 50, 30 and 20 give bottoms of 0, 50 and 80.
MarginProfile MarginProfileOf(const QList<TArtikelSatz>& articles,
                              const QList<AbcRankEntry>& ranking, double fixedCosts)
{
    MarginProfile m;
    const rtl::Decimal turnover = ArticleTotalsOf(articles).Turnover;
    m.Turnover = turnover.Value();
    const double u = m.Turnover;
    double bottom = 0, ratios = 0;
    for (const AbcRankEntry& e : ranking) {
        if (e.RecordNo < 1 || e.RecordNo > articles.size())
            continue;
        const TArtikelSatz& a = articles[e.RecordNo - 1];
        MarginProfileBar bar;
        bar.Bottom = bottom;
        bar.Share = u > 0 ? PercentOf(rtl::Decimal(a.Turnover), turnover) : 0;
        bar.Ratio = a.MarginRatio;
        // Bar names are cut to their first 9 characters.
        bar.Name = a.Name.left(9);
        bottom += bar.Share;
        ratios += bar.Ratio;
        m.Maximum = std::max(m.Maximum, bar.Ratio);
        m.Minimum = std::min(m.Minimum, bar.Ratio);
        m.Bars.append(bar);
    }
    // The mean is taken over the bars actually built, and is 0 when none were.
    m.Mean = m.Bars.isEmpty() ? 0 : ratios / m.Bars.size();
    // MinRatio is the fixed costs as a percentage of turnover. Maximum is raised to cover it, so
    // the scale includes that line even when every article's ratio lies below it.
    m.MinRatio = u > 0 ? PercentOf(rtl::Decimal(fixedCosts), turnover) : 0;
    m.Maximum = std::max(m.Maximum, m.MinRatio);
    return m;
}

// The leading spaces in these lines indent the memo text.
QStringList ArticleMemoText()
{
    return {QStringLiteral(" "),
            QStringLiteral("     Mit der Option BEISPIELDATEN können die Auswertungs- und "
                           "Analysemöglichkeiten"),
            QStringLiteral("     für einen vorgegegebenen und nicht veränderbaren "
                           "Beispieldatenbestand "),
            QStringLiteral("     angezeigt werden.")};
}
