/*
 * Computes storage key figures per article from the entry fields or from a saved file: average
 * stock, turnover, storage days, stock interest, cost price and profit. It also lays these out as
 * two tables. CommitArticleInput stores one article's fields into KennzahlState and marks the
 * article taken. PrepareKeyFigures and ComputeKeyFigures then derive the remaining figures along
 * whichever way to the goods used is on: given, computed from stock movement, or from turnover.
 * Articles are indexed from 1. A save writes key=value lines and only happens when those lines
 * read back, and ReadKeyFigureLines refuses the whole file on the first value it does not accept.
 */
#include "procurement/U_Kennzahl.h"

#include "procurement/BeschFigures.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/RecordFile.h"
#include "rtl/TextFile.h"
#include "rtl/TypedFigure.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

// Storage days count a 360-day year: a turnover of 6 gives 360 / 6 = 60 days, and a turnover of 0
// gives 0 days instead of a division by zero.
constexpr double kKennzahlYearDays = 360;

double KennzahlDays(double turnover)
{
    return turnover == 0 ? 0 : kKennzahlYearDays / turnover;
}

QString KennzahlNumber(double v)
{
    return rtl::FloatToStr(v);
}

// Parses a trimmed decimal text with the regional settings.
bool KennzahlToFloat(const QString& text, double& v)
{
    return rtl::TryStrToFloat(rtl::Trim(text), v);
}

// V.2: the overhead rate from the amount when no rate is set.
void KennzahlDeriveOverheadRate(KennzahlState& s, int a)
{
    // Without goods used there is no base for a rate, so even a set rate is cleared.
    if (s.GoodsUsed[a] == 0) {
        s.OverheadRate[a] = 0;
        return;
    }
    // A rate already set, whether typed or derived earlier, is kept.
    if (s.OverheadRate[a] != 0)
        return;
    // In money mode the rate is overhead over goods used, so 500 over 10 000 gives 5 %. In
    // quantity mode the goods used are first valued at the price, so 500 over 20 × 250 gives 10 %.
    // Without a price the rate stays 0.
    if (!s.QuantityMode)
        s.OverheadRate[a] = s.Overhead[a] / s.GoodsUsed[a] * 100;
    else if (s.PricePerUnit[a] > 0)
        s.OverheadRate[a] = s.Overhead[a] / (s.PricePerUnit[a] * s.GoodsUsed[a]) * 100;
}

// With the average computed from the stocks and end stocks entered, the
// average is theirs: a typed or stored figure beside them never stands in
// for it. With no end stock entered the average typed counts.
void KennzahlAverageFromStocks(KennzahlState& s, int a)
{
    const int k = std::clamp(s.EndStockCount[a], 0, KennzahlMaxArticles);
    if (!s.AvgStockComputed || k < 1)
        return;
    bool entered = false;
    // Row 1 of the matrix is the opening stock, and rows 2 … k + 1 are the end stocks. Example
    // with k 3 and stocks 100, 80, 60, 40: the sum 280 over 4 gives 70. End stocks that are all 0
    // count as not entered, and the average is left alone.
    for (int j = 2; j <= k + 1; ++j)
        entered = entered || s.StockMatrix[j][a] != 0;
    if (!entered)
        return;
    double sum = 0;
    for (int j = 1; j <= k + 1; ++j)
        sum += s.StockMatrix[j][a];
    s.AvgStock[a] = sum / (k + 1);
}

void KennzahlClearTurnover(KennzahlState& s, int a)
{
    // These are the figures that need an average stock to divide by.
    s.Turnover[a] = 0;
    s.StorageDays[a] = 0;
    s.StockInterestPercent[a] = 0;
    s.StockInterest[a] = 0;
}

void KennzahlStepW(KennzahlState& s)
{
    for (int a = 1; a <= s.ArticleCount; ++a) {
        const int count = std::clamp(s.EndStockCount[a], 0, KennzahlMaxArticles);
        // The last end stock stands in row count + 1. With a count of 0, that is the opening
        // stock's row.
        s.LastEndStock[a] = s.StockMatrix[count + 1][a];
        // With the stock block its opening and last end stock count (the
        // typed ones only served the check at commit); with the average
        // typed directly the block is empty and the typed ones count.
        if (s.AvgStockComputed && count >= 1) {
            s.StockAtEnd[a] = s.LastEndStock[a];
            s.StockAtStart[a] = s.OpeningStock[a];
        }
        // The goods used follow from the stock movement and never go below 0: 200 + 500 − 150 =
        // 550. An end stock above start plus additions gives 0.
        s.GoodsUsed[a] = std::max(0.0, s.StockAtStart[a] + s.Additions[a] - s.StockAtEnd[a]);
        if (s.OverheadRate[a] == 0)
            KennzahlDeriveOverheadRate(s, a);
        if (s.AvgStock[a] == 0) {
            KennzahlClearTurnover(s, a);
        } else {
            s.Turnover[a] = s.GoodsUsed[a] / s.AvgStock[a];
            s.StorageDays[a] = KennzahlDays(s.Turnover[a]);
        }
    }
}

void KennzahlStepT(KennzahlState& s, int a)
{
    if (s.AvgStock[a] != 0) {
        // With goods used from turnover, the turnover is the given figure and the goods used
        // follow from it. Otherwise the turnover follows from the goods used.
        if (s.GoodsUsedFromTurnover)
            s.GoodsUsed[a] = s.Turnover[a] * s.AvgStock[a];
        else
            s.Turnover[a] = s.GoodsUsed[a] / s.AvgStock[a];
        s.StorageDays[a] = KennzahlDays(s.Turnover[a]);
    } else {
        KennzahlClearTurnover(s, a);
    }
    KennzahlDeriveOverheadRate(s, a);
    // Example: goods used of 10 000 at a rate of 20 % give a cost price of 12 000, and a markup of
    // 10 % then gives a profit of 1 200.
    s.CostPrice[a] = s.GoodsUsed[a] + s.GoodsUsed[a] * s.OverheadRate[a] / 100;
    s.Profit[a] = s.CostPrice[a] * s.ProfitMarkup[a] / 100;
}

void KennzahlStepV(KennzahlState& s, int a)
{
    // With goods used from turnover and no average stock, the goods used become 0 before the early
    // return.
    if (s.GoodsUsedFromTurnover)
        s.GoodsUsed[a] = s.AvgStock[a] == 0 ? 0 : s.Turnover[a] * s.AvgStock[a];
    if (s.AvgStock[a] == 0)
        return;
    // The goods used are taken again as turnover × average, also where KennzahlStepT derived the
    // turnover from them.
    s.GoodsUsed[a] = s.Turnover[a] * s.AvgStock[a];
    KennzahlDeriveOverheadRate(s, a);
    // In quantity mode with a price, the goods used are quantities and are valued at the price
    // before the overhead goes on.
    if (s.QuantityMode && s.PricePerUnit[a] > 0)
        s.CostPrice[a] = s.PricePerUnit[a] * s.GoodsUsed[a] * (s.OverheadRate[a] / 100 + 1);
    else
        s.CostPrice[a] = s.GoodsUsed[a] * s.OverheadRate[a] / 100 + s.GoodsUsed[a];
    s.Profit[a] = s.CostPrice[a] * s.ProfitMarkup[a] / 100;
    s.StorageDays[a] = KennzahlDays(s.Turnover[a]);
}

// Only what the chosen ways use counts: a hidden field may still hold what
// was typed under another choice. The figures the evaluation derives are
// cleared too, so that nothing typed stands in for them.
void KennzahlKeepChosenWays(KennzahlState& s, int i)
{
    // Choice 0 keeps the amount and choice 1 the rate. Any other value means neither is known, and
    // the markup is cleared as well.
    switch (s.OverheadChoice) {
    case 0:  // amount: the rate is derived from it
        s.OverheadRate[i] = 0;
        break;
    case 1:  // rate
        s.Overhead[i] = 0;
        break;
    default:  // neither known
        s.Overhead[i] = s.OverheadRate[i] = s.ProfitMarkup[i] = 0;
        break;
    }
    // Of the three ways to the goods used, the first one set decides, and the inputs only the
    // other ways use are cleared.
    if (s.GoodsUsedGiven) {
        s.Additions[i] = s.StockAtEnd[i] = s.Turnover[i] = 0;
    } else if (s.GoodsUsedComputed) {
        s.GoodsUsed[i] = s.Turnover[i] = 0;
    } else if (s.GoodsUsedFromTurnover) {
        s.GoodsUsed[i] = s.Additions[i] = s.StockAtEnd[i] = 0;
    }
}

QString KennzahlFmt(const char* pattern, double v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

// Average stock or Wareneinsatz: money of the quantity when a price is known,
// money as it is in money mode.
QString KennzahlAmount(const KennzahlState& s, int a, double amount, int width, const QString& unit)
{
    // Example with width 13: quantity mode with a price formats price × amount as "%13.2m". Money
    // mode formats the amount as "%15.2m". Quantity mode without a price gives "%13.2n", a space
    // and the unit.
    if (s.QuantityMode && s.PricePerUnit[a] > 0)
        return rtl::Format(QStringLiteral("%%1.2m").arg(width), {s.PricePerUnit[a] * amount});
    if (!s.QuantityMode)
        return rtl::Format(QStringLiteral("%%1.2m").arg(width + 2), {amount});
    return rtl::Format(QStringLiteral("%%1.2n").arg(width), {amount}) + QLatin1Char(' ') + unit;
}

// The turnover rate, the same in both tables: as typed where it was typed,
// else two decimals.
QString KennzahlTurnoverText(const KennzahlState& s, int a, int width)
{
    return s.GoodsUsedFromTurnover ? rtl::TypedFigureText(s.Turnover[a], 2, 'n', width)
                                   : rtl::Format(rtl::AmountPattern(width, 2), {s.Turnover[a]});
}

QString KennzahlFlag(bool on)
{
    // These are the two texts that the flag reader in ReadKeyFigureLines accepts.
    return on ? QStringLiteral("T") : QStringLiteral("F");
}

// Reads numbers written with either decimal separator.
bool KennzahlFileNumber(const QString& text, double& v)
{
    // Commas become dots and the text is parsed with a dot separator, so "1,5" and "1.5" both read
    // as 1.5 whatever the regional settings hold.
    rtl::TFormatSettings dot = rtl::FormatSettings();
    dot.DecimalSeparator = u'.';
    QString t = text;
    t.replace(u',', u'.');
    return rtl::TryStrToFloat(t, v, dot);
}

}  // namespace

void KennzahlState::DropArticlesAfter(int n)
{
    // Every per-article array and every stock-matrix row is cleared from index n + 1 up to
    // KennzahlMaxArticles. An n below 0 starts at 1, and an n at or above the maximum clears
    // nothing.
    for (int i = std::max(n + 1, 1); i <= KennzahlMaxArticles; ++i) {
        EndStockCount[size_t(i)] = 0;
        for (KennzahlArray* a :
             {&AvgStock,        &GoodsUsed,    &StockInterest,       &OverheadRate,
              &ProfitMarkup,    &Overhead,     &EnteredOverheadRate, &EnteredProfitMarkup,
              &EnteredOverhead, &Turnover,     &StorageDays,         &StockInterestPercent,
              &CostPrice,       &Profit,       &PricePerUnit,        &OpeningStock,
              &LastEndStock,    &StockAtStart, &StockAtEnd,          &Additions})
            (*a)[size_t(i)] = 0;
        for (KennzahlArray& row : StockMatrix)
            row[size_t(i)] = 0;
        ArticleTaken[size_t(i)] = false;
    }
}

int KennzahlState::LastArticleTaken() const
{
    // This is the highest index taken, not a count, so articles below it may still be untaken. It
    // is 0 when none is taken.
    for (int i = KennzahlMaxArticles; i >= 1; --i)
        if (ArticleTaken[size_t(i)])
            return i;
    return 0;
}

void KennzahlState::ResetKeyFigures()
{
    // Only the mode and choice flags survive. Counts, figures, taken marks and the year interest
    // rate all return to their defaults. The copy is needed because the assignment overwrites the
    // flags too.
    const KennzahlState old = *this;
    *this = KennzahlState{};
    QuantityMode = old.QuantityMode;
    AvgStockComputed = old.AvgStockComputed;
    GoodsUsedGiven = old.GoodsUsedGiven;
    GoodsUsedComputed = old.GoodsUsedComputed;
    GoodsUsedFromTurnover = old.GoodsUsedFromTurnover;
    OverheadKnown = old.OverheadKnown;
    OverheadChoice = old.OverheadChoice;
}

QStringList KeyFigureIntroLines()
{
    return {
        QStringLiteral(" "),
        QStringLiteral("Mit diesem Programm können Sie folgende Lagerkennzahlen berechnen:"),
        QStringLiteral(" "),
        QStringLiteral("- durchschnittlicher Lagerbestand,"),
        QStringLiteral("- Umschlagshäufigkeit,"),
        QStringLiteral("- durchschnittliche Lagerdauer,"),
        QStringLiteral("- Lagerzinssatz und Lagerzinsen."),
        QStringLiteral(" "),
        QStringLiteral("Außerdem können die Auswirkungen auf das Betriebsergebnis bei Veränderung"),
        QStringLiteral("einzelner Lagerkennzahlen miteinander verglichen werden."),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(
            "Wenn Sie die Datenerfassung nicht selbst vornehmen wollen, können Sie Dateien   "),
        QStringLiteral("mit entsprechenden Eingabedaten benutzen.            ")};
}

// --- entry ----------------------------------------------------------------------

QString CommitArticleInput(KennzahlState& s, const KennzahlFields& in)
{
    // A current article out of range returns an empty message and leaves the state, including its
    // input flag, untouched.
    const int i = s.CurrentArticle;
    if (i < 1 || i > KennzahlMaxArticles)
        return {};
    s.KennzahlInputOk = true;
    QString message;
    bool ok = true;
    // Field 1 is the opening stock, 2 the end-stock count, 3 … 11 the figures in the order of
    // targets and 12 the price. Reading stops at the first field refused, but the fields read
    // before it are already stored.
    double v = 0;
    // No stock, use, rate or cost is below 0: a negative one gives key
    // figures no store has.
    if ((ok = KennzahlToFloat(in.text[1], v) && v >= 0)) {
        // The opening stock of the stock block is one figure, wherever it
        // is kept: a corrected one never stands beside the one before.
        s.StockMatrix[1][i] = v;
        s.OpeningStock[i] = v;
        if (!in.openingIsStockBlock)
            s.StockAtStart[i] = v;
    }
    int count = 0;
    // The count is stored as typed here. The functions that use it clamp it to 0 …
    // KennzahlMaxArticles.
    if (ok && (ok = rtl::TryStrToInt(rtl::Trim(in.text[2]), count)))
        s.EndStockCount[i] = count;
    if (ok) {
        double* const targets[] = {&s.AvgStock[i],  &s.GoodsUsed[i],    &s.StockAtStart[i],
                                   &s.Additions[i], &s.StockAtEnd[i],   &s.Turnover[i],
                                   &s.Overhead[i],  &s.OverheadRate[i], &s.ProfitMarkup[i]};
        for (int f = 3; ok && f <= 11; ++f) {
            // Without the way through additions the opening stock is field 1's.
            if (f == 5 && !in.openingIsStockBlock)
                continue;
            QString text = in.text[f];
            // A visible average field left blank reads as 0 instead of failing the parse.
            if (f == 3 && in.avgStockVisible && rtl::Trim(text).isEmpty())
                text = QStringLiteral("0");
            if ((ok = KennzahlToFloat(text, v) && v >= 0))
                *targets[f - 3] = v;
        }
        if (ok) {
            if (!in.priceVisible)
                s.PricePerUnit[i] = 0;
            else if ((ok = KennzahlToFloat(in.text[12], v) && v >= 0))
                s.PricePerUnit[i] = v;
        }
        if (ok) {
            // These steps run only after every field has been read. First the inputs of ways not
            // chosen are dropped, then the stock block may set the average. Last, the entered
            // overhead, rate and markup are kept apart from the working figures that the
            // evaluation overwrites.
            KennzahlKeepChosenWays(s, i);
            KennzahlAverageFromStocks(s, i);
            s.EnteredOverhead[i] = s.Overhead[i];
            s.EnteredOverheadRate[i] = s.OverheadRate[i];
            s.EnteredProfitMarkup[i] = s.ProfitMarkup[i];
        }
    }
    if (!ok) {
        s.KennzahlInputOk = false;
        message = QStringLiteral("Eingabe nicht korrekt.\nBitte überprüfen!");
    }
    // This check runs even after a read failure, and then its message replaces the earlier one.
    // Example: start 100, additions 50 and end 200 are refused, since 150 < 200 would leave
    // nothing used.
    if (s.GoodsUsedComputed && s.StockAtStart[i] + s.Additions[i] < s.StockAtEnd[i]) {
        s.KennzahlInputOk = false;
        message =
            QStringLiteral("Endbestand zu groß \noder Zugänge zu klein!\n  Bitte korrigieren !");
    }
    // An overhead amount wins over a rate, because the evaluation derives the rate from the
    // amount.
    if (s.Overhead[i] > 0)
        s.OverheadRate[i] = 0;
    // An article counts as taken only when both checks passed.
    if (s.KennzahlInputOk)
        s.ArticleTaken[i] = true;
    return message;
}

int FirstArticleNotTaken(const KennzahlState& s)
{
    // Returns 0 when every article up to ArticleCount is taken.
    for (int i = 1; i <= std::min(s.ArticleCount, KennzahlMaxArticles); ++i)
        if (!s.ArticleTaken[i])
            return i;
    return 0;
}

KennzahlFields ArticleFieldTexts(const KennzahlState& s, int i)
{
    KennzahlFields f;
    // The field texts mirror CommitArticleInput. Overhead, rate and markup come from the entered
    // copies, so a rate derived during evaluation never shows in the fields as if typed.
    f.text[1] = rtl::EntryFigureText(s.StockMatrix[1][i], 0);
    f.text[2] = QString::number(s.EndStockCount[i]);
    const double values[] = {
        s.AvgStock[i],        s.GoodsUsed[i],           s.StockAtStart[i],
        s.Additions[i],       s.StockAtEnd[i],          s.Turnover[i],
        s.EnteredOverhead[i], s.EnteredOverheadRate[i], s.EnteredProfitMarkup[i],
        s.PricePerUnit[i]};
    for (int k = 0; k < 10; ++k)
        f.text[3 + k] = rtl::EntryFigureText(values[k], 0);
    f.priceVisible = s.PricePerUnit[i] > 0;
    return f;
}

// --- computation -----------------------------------------------------------------

void ComputeAvgStock(KennzahlState& s)
{
    const int i = s.CurrentArticle;
    if (i < 1 || i > KennzahlMaxArticles)
        return;
    // Unlike KennzahlAverageFromStocks, this always averages, even when all end stocks are 0, and
    // it also records the opening and last end stock.
    const int k = std::clamp(s.EndStockCount[i], 0, KennzahlMaxArticles);
    s.OpeningStock[i] = s.StockMatrix[1][i];
    s.LastEndStock[i] = s.StockMatrix[k + 1][i];
    double sum = 0;
    for (int j = 1; j <= k + 1; ++j)
        sum += s.StockMatrix[j][i];
    s.AvgStock[i] = sum / (k + 1);
}

void PrepareKeyFigures(KennzahlState& s)
{
    s.ArticleCount = std::clamp(s.ArticleCount, 0, KennzahlMaxArticles);
    // The steps depend on the way to the goods used. Computed runs KennzahlStepW over all articles
    // first, then T and V per article. Given or from turnover runs T and V per article. A final
    // pass then runs T and V for every article, after clearing rate, markup, cost price and profit
    // when overhead is unknown.
    if (s.GoodsUsedComputed) {
        KennzahlStepW(s);
        for (int a = 1; a <= s.ArticleCount; ++a) {
            KennzahlStepT(s, a);
            KennzahlStepV(s, a);
        }
    }
    if (s.GoodsUsedGiven || s.GoodsUsedFromTurnover)
        for (int a = 1; a <= s.ArticleCount; ++a) {
            KennzahlStepT(s, a);
            KennzahlStepV(s, a);
        }
    for (int a = 1; a <= s.ArticleCount; ++a) {
        if (!s.OverheadKnown) {
            s.OverheadRate[a] = 0;
            s.ProfitMarkup[a] = 0;
            s.CostPrice[a] = 0;
            s.Profit[a] = 0;
        }
        KennzahlStepT(s, a);
        KennzahlStepV(s, a);
    }
}

void ComputeKeyFigures(KennzahlState& s)
{
    s.ArticleCount = std::clamp(s.ArticleCount, 0, KennzahlMaxArticles);
    for (int a = 1; a <= s.ArticleCount; ++a) {
        const bool priced = s.PricePerUnit[a] > 0;
        // Without an average stock there is no turnover, storage time or interest.
        if (s.AvgStock[a] == 0) {
            KennzahlClearTurnover(s, a);
        } else {
            if (s.GoodsUsedFromTurnover)
                s.GoodsUsed[a] = s.Turnover[a] * s.AvgStock[a];
            else
                s.Turnover[a] = s.GoodsUsed[a] / s.AvgStock[a];
            s.StorageDays[a] = KennzahlDays(s.Turnover[a]);
            // Interest scales the year rate to the storage days: 8 % over 45 days gives 8 × 45 /
            // 360 = 1 %, and an average of 20 000 in money then yields 200. In quantity mode the
            // average is valued at the price, and without a price both interest and rate are 0.
            s.StockInterestPercent[a] =
                s.YearInterestPercent * s.StorageDays[a] / kKennzahlYearDays;
            if (!s.QuantityMode) {
                s.StockInterest[a] = s.AvgStock[a] * s.StockInterestPercent[a] / 100;
            } else if (priced) {
                s.StockInterest[a] =
                    s.PricePerUnit[a] * s.AvgStock[a] * s.StockInterestPercent[a] / 100;
            } else {
                s.StockInterest[a] = 0;
                s.StockInterestPercent[a] = 0;
            }
        }
        // This is the derivation of KennzahlDeriveOverheadRate, except that goods used of 0 leave
        // a set rate standing.
        if (s.OverheadRate[a] == 0 && s.GoodsUsed[a] != 0) {
            if (!s.QuantityMode)
                s.OverheadRate[a] = s.Overhead[a] / s.GoodsUsed[a] * 100;
            else if (priced)
                s.OverheadRate[a] = s.Overhead[a] / (s.PricePerUnit[a] * s.GoodsUsed[a]) * 100;
        }
        // In quantity mode without a price the cost price is 0, as there is nothing to value the
        // quantity at.
        if (s.QuantityMode)
            s.CostPrice[a] =
                priced ? s.PricePerUnit[a] * s.GoodsUsed[a] * (s.OverheadRate[a] / 100 + 1) : 0;
        else
            s.CostPrice[a] = s.GoodsUsed[a] * s.OverheadRate[a] / 100 + s.GoodsUsed[a];
        s.Profit[a] = s.CostPrice[a] * s.ProfitMarkup[a] / 100;
    }
}

// --- tables ----------------------------------------------------------------------------

QString InterestRateCaption(const KennzahlState& s)
{
    // The caption is empty when no positive year rate is set.
    if (s.YearInterestPercent <= 0)
        return {};
    return QStringLiteral("JAHRESZINSSATZ: ") +
           rtl::TypedFigureText(s.YearInterestPercent, 2, 'f', 6) + QStringLiteral(" %");
}

KennzahlTable StorageTable(const KennzahlState& s, const QString& unit)
{
    KennzahlTable t;
    t.cols = 6;
    // Two title rows stand above one row per article. Column 0, the number, is 30 wide, and the
    // other columns take the default width.
    t.rowCount = s.ArticleCount + 2;
    t.fixedRows = 2;
    t.defaultWidth = 120;
    t.colWidths = {{0, 30}};
    t.rows = {{QStringLiteral("NR."), QStringLiteral("durchschn."), QStringLiteral("UMSCHLAGS-"),
               QStringLiteral("LAGERDAUER"), QStringLiteral("LAGERZINSSATZ"),
               QStringLiteral("LAGERZINSEN je")},
              {QString(), QStringLiteral("LAGERBESTAND"), QStringLiteral("HÄUFIGKEIT"),
               QStringLiteral("(TAGE)"), QStringLiteral("(%)"), QStringLiteral("Umschlag ")}};
    for (int a = 1; a <= std::min(s.ArticleCount, KennzahlMaxArticles); ++a) {
        t.rows.append({rtl::Format(QStringLiteral("%2d"), {a}),
                       KennzahlAmount(s, a, s.AvgStock[a], 13, unit),
                       KennzahlTurnoverText(s, a, 13), KennzahlFmt("%13.2n", s.StorageDays[a]),
                       KennzahlFmt("%13.2n", s.StockInterestPercent[a]),
                       s.YearInterestPercent > 0 ? KennzahlFmt("%13.2m", s.StockInterest[a])
                                                 : QStringLiteral(" ")});
    }
    return t;
}

KennzahlTable EconomyTable(KennzahlState& s, const QString& unit)
{
    // The table recomputes the key figures first, so calling it changes the state it is handed.
    ComputeKeyFigures(s);
    KennzahlTable t;
    t.cols = 8;
    t.rowCount = s.ArticleCount + 2;
    t.fixedRows = 2;
    t.defaultWidth = 150;
    t.colWidths = {{0, 30}, {2, 75}, {4, 75}, {6, 75}};
    t.rows = {{QStringLiteral("NR."), QStringLiteral("durchschn."), QStringLiteral("UMSCHLAG"),
               QStringLiteral("WARENEINSATZ"), QStringLiteral("HKZ"),
               QStringLiteral("SELBSTKOSTEN"), QStringLiteral("GEWINN"), QStringLiteral("GEWINN")},
              {QString(), QStringLiteral("LAGERBESTAND"), QString(), QString(),
               QStringLiteral("(%)"), QString(), QStringLiteral("(%)"), QString()}};
    for (int a = 1; a <= s.ArticleCount; ++a) {
        QStringList row = {
            rtl::Format(QStringLiteral("%2d"), {a}), KennzahlAmount(s, a, s.AvgStock[a], 15, unit),
            KennzahlTurnoverText(s, a, 8), KennzahlAmount(s, a, s.GoodsUsed[a], 15, unit)};
        // Without a positive rate the four overhead and profit columns stay blank.
        if (s.OverheadRate[a] > 0)
            // A rate typed reads as typed; one worked out from the amount
            // shows two decimals.
            row << (s.Overhead[a] > 0 ? KennzahlFmt("%5.2f", s.OverheadRate[a])
                                      : rtl::TypedFigureText(s.OverheadRate[a], 2, 'f', 5))
                << KennzahlFmt("%15.2m", s.CostPrice[a])
                << rtl::TypedFigureText(s.ProfitMarkup[a], 2, 'f', 5)
                << KennzahlFmt("%15.2m", s.Profit[a]);
        else
            row << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ")
                << QStringLiteral(" ");
        t.rows.append(row);
    }
    return t;
}

// --- file ------------------------------------------------------------------------------

QStringList KeyFigureFileLines(const KennzahlState& s)
{
    const int n = std::clamp(s.ArticleCount, 0, KennzahlMaxArticles);
    // Mengeneinheit must stay the second line, because ReadKeyFigureLines looks for it only there.
    // The per-article figures follow, then the 13 stock rows of each article, then the keys added
    // by later saves.
    QStringList lines = {
        QStringLiteral("durchlaeufe=%1").arg(n),
        QStringLiteral("Mengeneinheit=") + KennzahlFlag(s.QuantityMode),
        QStringLiteral("lagerbestandberechnen=") + KennzahlFlag(s.AvgStockComputed),
        QStringLiteral("wareneinsatzberechnen=") + KennzahlFlag(s.GoodsUsedComputed),
        QStringLiteral("we_vorhanden=") + KennzahlFlag(s.GoodsUsedGiven)};
    for (int i = 1; i <= n; ++i) {
        lines << QStringLiteral("endwert(%1)=%2").arg(i).arg(s.EndStockCount[i]);
        const std::pair<const char*, double> values[] = {
            {"lagerbestand", s.AvgStock[i]},
            {"wareneinsatz", s.GoodsUsed[i]},
            {"zukaeufe", s.Additions[i]},
            {"umschlag", s.Turnover[i]},
            {"lagerdauer", s.StorageDays[i]},
            {"anfangsbestand", s.OpeningStock[i]},
            {"ab", s.StockAtStart[i]},
            {"eb", s.StockAtEnd[i]},
            // A price kept from quantity units is no part of a case in money.
            {"preisproME", s.QuantityMode ? s.PricePerUnit[i] : 0}};
        for (const auto& [key, v] : values)
            lines << QStringLiteral("%1(%2)=").arg(QLatin1String(key)).arg(i) + KennzahlNumber(v);
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 13; ++j)
            lines << QStringLiteral("bestand(%1,%2)=").arg(j).arg(i) +
                         KennzahlNumber(s.StockMatrix[j][i]);
    // Values the lines above do not hold.
    lines << QStringLiteral("we_umschlag=") + KennzahlFlag(s.GoodsUsedFromTurnover)
          << QStringLiteral("handlungskostenart=%1").arg(s.OverheadChoice)
          << QStringLiteral("zinssatz=") + KennzahlNumber(s.YearInterestPercent);
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("handlungskosten(%1)=").arg(i) +
                     KennzahlNumber(s.EnteredOverhead[i])
              << QStringLiteral("hkz(%1)=").arg(i) + KennzahlNumber(s.EnteredOverheadRate[i])
              << QStringLiteral("gewinnzuschlag(%1)=").arg(i) +
                     KennzahlNumber(s.EnteredProfitMarkup[i]);
    return lines;
}

QStringList KeyFigureTexts(const KennzahlState& s)
{
    QStringList texts;
    for (const QString& line : KeyFigureFileLines(s)) {
        double v = 0;
        // Only the part after the first "=" is read. Lines whose value does not read as a number
        // add nothing, and the others give two decimals.
        if (KennzahlFileNumber(line.section(u'=', 1), v))
            texts << QString::number(v, 'f', 2);
    }
    return texts;
}

bool KeyFigureFileReadsBack(const KennzahlState& s)
{
    // Reads into a copy, so the state handed in stays as it is.
    KennzahlState probe = s;
    return ReadKeyFigureLines(probe, KeyFigureFileLines(s));
}

bool SaveKeyFigureFile(const KennzahlState& s, const QString& path)
{
    // No file is written that opening it would refuse.
    return KeyFigureFileReadsBack(s) && rtl::SaveLines(path, KeyFigureFileLines(s));
}

bool ReadKeyFigureLines(KennzahlState& target, const QStringList& lines)
{
    // Lines without "=" are skipped, and of duplicate keys the first one wins.
    QHash<QString, QString> values;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        if (!values.contains(key))
            values.insert(key, line.mid(eq + 1));
    }
    // A flag is "T" or "F" as a save writes it; a missing one is off.
    auto flag = [&](const QString& key, bool& v) {
        const QString t = values.value(key, QStringLiteral("F"));
        v = t == QLatin1String("T");
        // A value other than "T" or "F" refuses the file, while a missing key reads as "F".
        return v || t == QLatin1String("F");
    };
    auto whole = [&](const QString& key, int& v) {
        return values.contains(key) && rtl::TryStrToInt(values.value(key), v);
    };
    auto number = [&](const QString& key, double& v) {
        // A number must be present and readable, and it must pass both rtl::SoundDouble over the
        // full double range and BeschFigureHeld.
        return values.contains(key) && KennzahlFileNumber(values.value(key), v) &&
               rtl::SoundDouble(v, -std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::max()) &&
               BeschFigureHeld(v);
    };
    // A value newer files hold: absent, it stays cleared; present, it must
    // be one the entry takes.
    auto optionalNumber = [&](const QString& key, double& v, double low, double high) {
        return !values.contains(key) || (number(key, v) && v >= low && v <= high);
    };

    // Nothing of the case on screen stays: what the file does not hold is
    // cleared, not taken from the case before.
    KennzahlState s = target;
    // The work happens on a copy that reaches target only at the end, so a refused file leaves
    // target as it was.
    s.ResetKeyFigures();
    s.QuantityMode = false;
    if (!whole(QStringLiteral("durchlaeufe"), s.ArticleCount) || s.ArticleCount < 1 ||
        s.ArticleCount > KennzahlMaxArticles)
        return false;
    // Quantity mode is off unless the second line is Mengeneinheit, so a file with that key on any
    // other line is read in money mode. A value other than "T" or "F" there refuses the file.
    if (lines.size() > 1 && lines[1].section(u'=', 0, 0) == QLatin1String("Mengeneinheit")) {
        const QString unit = lines[1].section(u'=', 1);
        if (unit != QLatin1String("T") && unit != QLatin1String("F"))
            return false;
        s.QuantityMode = unit == QLatin1String("T");
    }
    if (!flag(QStringLiteral("lagerbestandberechnen"), s.AvgStockComputed) ||
        !flag(QStringLiteral("wareneinsatzberechnen"), s.GoodsUsedComputed) ||
        !flag(QStringLiteral("we_vorhanden"), s.GoodsUsedGiven) ||
        !flag(QStringLiteral("we_umschlag"), s.GoodsUsedFromTurnover))
        return false;
    // The three ways to the Wareneinsatz are one choice. Older files lack
    // the third: it is the one chosen when neither of the others is.
    if (!values.contains(QStringLiteral("we_umschlag")))
        s.GoodsUsedFromTurnover = !s.GoodsUsedGiven && !s.GoodsUsedComputed;
    // Exactly one of the three ways must be on, so none or two refuse the file.
    if (int(s.GoodsUsedGiven) + int(s.GoodsUsedComputed) + int(s.GoodsUsedFromTurnover) != 1)
        return false;

    for (int i = 1; i <= s.ArticleCount; ++i) {
        // Each end-stock count must lie in 0 … KennzahlMaxArticles, the range the averaging clamps
        // to.
        if (!whole(QStringLiteral("endwert(%1)").arg(i), s.EndStockCount[i]) ||
            s.EndStockCount[i] < 0 || s.EndStockCount[i] > KennzahlMaxArticles)
            return false;
        const std::pair<const char*, double*> fields[] = {
            {"lagerbestand", &s.AvgStock[i]},  {"wareneinsatz", &s.GoodsUsed[i]},
            {"zukaeufe", &s.Additions[i]},     {"umschlag", &s.Turnover[i]},
            {"lagerdauer", &s.StorageDays[i]}, {"anfangsbestand", &s.OpeningStock[i]},
            {"ab", &s.StockAtStart[i]},        {"eb", &s.StockAtEnd[i]},
            {"preisproME", &s.PricePerUnit[i]}};
        // The entry takes no stock, use or price below 0.
        for (const auto& [key, dest] : fields)
            if (!number(QStringLiteral("%1(%2)").arg(QLatin1String(key)).arg(i), *dest) ||
                *dest < 0)
                return false;
        // A price per unit exists only where the stocks are quantities.
        if (!s.QuantityMode && s.PricePerUnit[i] != 0)
            return false;
    }
    for (int i = 1; i <= s.ArticleCount; ++i) {
        for (int j = 1; j <= 13; ++j)
            if (!number(QStringLiteral("bestand(%1,%2)").arg(j).arg(i), s.StockMatrix[j][i]) ||
                s.StockMatrix[j][i] < 0)
                return false;
        // The opening stock is one figure, written twice; older saves left
        // the second at 0 until the end stocks were taken over. Two figures
        // that disagree are no case the entry had on screen.
        if (s.OpeningStock[i] != 0 && s.OpeningStock[i] != s.StockMatrix[1][i])
            return false;
        // After the check, the opening stock follows the stock block. An anfangsbestand of 0
        // beside a bestand(1,i) of 120 becomes 120, while 100 beside 120 was refused above.
        s.OpeningStock[i] = s.StockMatrix[1][i];
    }

    // Older files lack the overhead, the markup and the rate: then overhead
    // and markup are "nicht bekannt" and no rate is taken, never the values
    // of the case on screen.
    s.OverheadChoice = 2;
    if (values.contains(QStringLiteral("handlungskostenart")) &&
        (!whole(QStringLiteral("handlungskostenart"), s.OverheadChoice) || s.OverheadChoice < 0 ||
         s.OverheadChoice > 2))
        return false;
    s.OverheadKnown = s.OverheadChoice != 2;
    const double most = std::numeric_limits<double>::max();
    if (!optionalNumber(QStringLiteral("zinssatz"), s.YearInterestPercent, 0, most))
        return false;
    for (int i = 1; i <= s.ArticleCount; ++i) {
        // hkz may reach 100 in optionalNumber's range, so exactly 100 is refused on its own.
        double overhead = 0, rate = 0, markup = 0;
        // The entry takes a rate below 100 % and no negative markup.
        if (!optionalNumber(QStringLiteral("handlungskosten(%1)").arg(i), overhead, 0, most) ||
            !optionalNumber(QStringLiteral("hkz(%1)").arg(i), rate, 0, 100) || rate == 100 ||
            !optionalNumber(QStringLiteral("gewinnzuschlag(%1)").arg(i), markup, 0, most))
            return false;
        s.Overhead[i] = overhead;
        s.OverheadRate[i] = rate;
        s.ProfitMarkup[i] = markup;
        // These are the finishing steps of CommitArticleInput in the same order, so a loaded
        // article ends up as if it had been entered and committed.
        KennzahlKeepChosenWays(s, i);
        // A stored average beside the stocks it comes from is theirs.
        KennzahlAverageFromStocks(s, i);
        if (s.Overhead[i] > 0)
            s.OverheadRate[i] = 0;
        s.EnteredOverhead[i] = s.Overhead[i];
        s.EnteredOverheadRate[i] = s.OverheadRate[i];
        s.EnteredProfitMarkup[i] = s.ProfitMarkup[i];
        s.ArticleTaken[i] = true;
    }
    target = s;
    return true;
}

namespace {

// A save writes text of the code page in lines: no control characters
// but the line ends, none of the code page's five undefined bytes.
bool KeyFigureBytesSound(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Carriage return and line feed are the only bytes below 0x20 let through. 0x7F and the
        // five listed bytes refuse the file.
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if ((b < 0x20 && b != '\r' && b != '\n') || b == 0x7F || undefined)
            return false;
    }
    return true;
}

}  // namespace

bool LoadKeyFigureFile(KennzahlState& s, const QString& path)
{
    QByteArray bytes;
    QStringList lines;
    // The raw bytes are checked before the file is read as lines, so a file with such a byte is
    // refused before anything is parsed.
    return rtl::ReadFileBytes(path, bytes) && KeyFigureBytesSound(bytes) &&
           rtl::LoadLines(path, lines) && ReadKeyFigureLines(s, lines);
}
