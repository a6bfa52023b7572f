// The six tables of the cross-impact evaluation, as texts for the form's
// main grid.
#include "distribution/U_netz.h"
#include "distribution/netzsort.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Rows and columns per element: the working count clamped to 0..NetzMaxElements, so the table
// loops stay within that range.
int netzTableCount(const NetzState& s)
{
    return std::clamp(s.working.count, 0, NetzMaxElements);
}

QString netzD(const char* pattern, std::int64_t v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

QString netzF(const char* pattern, double v)
{
    return rtl::Format(QString::fromLatin1(pattern), {v});
}

// Ranking columns show at most the first 20 characters of a name.
QString netzShortName(const QString& name)
{
    return name.left(20);
}

// An empty table of cols columns and rows rows.
NetzTable netzEmptyTable(const QString& title, int cols, int rows, int fixedRows, int fixedCols,
                         int defaultColWidth)
{
    // Every cell starts as an empty string, and every column width and row height as 0; callers
    // overwrite the ones they need.
    NetzTable t;
    t.title = title;
    t.colCount = cols;
    t.fixedRows = fixedRows;
    t.fixedCols = fixedCols;
    t.defaultColWidth = defaultColWidth;
    t.colWidths = QList<int>(cols, 0);
    t.rowHeights = QList<int>(rows, 0);
    t.rows = QList<QStringList>(rows, QStringList(cols, QString()));
    return t;
}

// Fills a row from column 0 to the right. The texts are decoded as UTF-8 so the umlauts come
// through.
void netzSetRow(NetzTable& t, int row, std::initializer_list<const char*> texts)
{
    int col = 0;
    for (const char* text : texts)
        t.rows[row][col++] = QString::fromUtf8(text);
}

void netzSetWidths(NetzTable& t, std::initializer_list<int> cols, int width)
{
    for (int c : cols)
        t.colWidths[c] = width;
}

// Share of part in whole in percent, rounded (halves to even); 0 without loops.
double netzLoopPercent(std::int64_t part, std::int64_t whole)
{
    return whole > 0 ? double(rtl::Round(double(part) * 100.0 / double(whole))) : 0.0;
}

}  // namespace

// Any value at or above UndefinedQuotient is shown as undefinedText instead of a number.
QString NetzQuotientText(const QString& pattern, double value, const QString& undefinedText)
{
    return value >= UndefinedQuotient ? undefinedText : rtl::Format(pattern, {value});
}

// Reloads the working data first, then lays out n+5 columns and n+5 rows. Column 0 holds the
// names, columns 1..n the matrix, and n+1 is a narrow spacer; each row then gets AI, AH and QI,
// and each column gets PI, PH and P below. For n = 3 that is columns 0..7, with the spacer at 4.
NetzTable MatrixTable(NetzState& s)
{
    s.LoadWorkingData();
    const int n = netzTableCount(s);
    const NetzIntensities& in = s.intensity;
    const CrossImpactData& d = s.working;
    NetzTable t = netzEmptyTable(QStringLiteral("Vernetzungsmatrix"), n + 5, n + 5, 1, 1, 50);
    t.colWidths[0] = 250;
    // Columns 1..n+3 get 45, then the spacer column and row are narrowed to 10.
    for (int c = 1; c <= n + 3; ++c)
        t.colWidths[c] = 45;
    t.colWidths[n + 1] = 10;
    t.rowHeights[n + 1] = 10;
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        t.rows[row][0] = d.names[i];
        t.rows[0][row] = d.names[i].left(3);
        // The diagonal stays empty.
        for (int j = 0; j < n; ++j)
            if (i != j)
                t.rows[row][j + 1] = netzD("%6d", d.matrix[i][j]);
        t.rows[row][n + 2] = netzD("%6d", in.AI[i]);
        t.rows[row][n + 3] = netzD("%6d", in.AH[i]);
        // An undefined quotient shows a star right-aligned in 8 characters.
        t.rows[row][n + 4] = NetzQuotientText(QStringLiteral("%8.2f"), in.QI[i],
                                              rtl::Format(QStringLiteral("%8s"), {"*"}));
        t.rows[n + 2][row] = netzD("%6d", in.PI[i]);
        t.rows[n + 3][row] = netzD("%6d", in.PH[i]);
        t.rows[n + 4][row] = netzD("%6d", in.P[i]);
    }
    t.rows[0][n + 2] = QStringLiteral("AI");
    t.rows[0][n + 3] = QStringLiteral("AH");
    t.rows[0][n + 4] = QStringLiteral("QI");
    t.rows[n + 2][0] = QStringLiteral("PASSIVINTENSITÄT Summe PI");
    t.rows[n + 3][0] = QStringLiteral("PASSIVHÄUFIGKEIT Summe PH");
    t.rows[n + 4][0] = QStringLiteral("INTENSITÄTSPRODUKT (Su AI)*(Su PI)");
    return t;
}

// Each of the four rankings rewrites s.ranking.names and its own array. Every column pair is
// therefore filled straight after its ranking call, before the next call reorders the names.
NetzTable IntensityRankingTable(NetzState& s)
{
    const int n = netzTableCount(s);
    NetzTable t = netzEmptyTable(QStringLiteral("Sortierte Rangfolge der Aktiv- und Passivintensitäten"), 8,
                                 n + 2, 2, 0, 50);
    netzSetWidths(t, {0, 2, 4, 6}, 150);
    netzSetRow(t, 0, {"ungewichtet", "", "gewichtet", "", "ungewichtet", "", "gewichtet", ""});
    netzSetRow(t, 1, {"ELEMENT", "AI", "ELEMENT", "AI", " ELEMENT ", "PI", "ELEMENT ", "PI"});
    const NetzRanking& r = s.ranking;
    // Pairs a ranking function with the s.ranking array it fills, so the loop reads the right
    // values after each call.
    struct Column {
        void (*rank)(NetzState&);
        const NetzPerElement<std::int32_t>* values;
    };
    const Column columns[] = {{RankByActive, &r.AI},
                              {RankByWeightedActive, &r.AIw},
                              {RankByPassive, &r.PI},
                              {RankByWeightedPassive, &r.PIw}};
    for (int c = 0; c < 4; ++c) {
        columns[c].rank(s);
        for (int k = 0; k < n; ++k) {
            t.rows[k + 2][2 * c] = netzShortName(r.names[k]);
            t.rows[k + 2][2 * c + 1] = netzD("%6d", (*columns[c].values)[k]);
        }
    }
    t.label3 = QStringLiteral("Sendestärke");
    t.label4 = QStringLiteral("Empfangsstärke");
    return t;
}

// The left half is in quotient order and the right half in product order. The second ranking
// overwrites names, AH and PH, so the left half must be written first.
NetzTable UnweightedRankingTable(NetzState& s)
{
    const int n = netzTableCount(s);
    NetzTable t = netzEmptyTable(
        QStringLiteral("Sortierte Rangfolge der ungewichteten Intensitätsquotienten und Intensitätsprodukte"),
        10, n + 2, 2, 0, 75);
    netzSetWidths(t, {0, 5}, 160);
    netzSetWidths(t, {1, 6}, 100);
    netzSetRow(t, 0, {"ELEMENT", "INTENSITÄTS-", "HÄUFIGKEIT", "", "", "ELEMENT", "INTENSITÄTS-", "HÄUFIGKEIT", "", ""});
    netzSetRow(t, 1, {"", "QUOTIENT", "AKTIV", "PASSIV", "AH/PH", "", "PRODUKT", "AKTIV", "PASSIV", "AH*PH"});
    const NetzRanking& r = s.ranking;
    const QString star = QStringLiteral("   *  ");
    RankByQuotient(s);
    for (int k = 0; k < n; ++k) {
        QStringList& row = t.rows[k + 2];
        row[0] = netzShortName(r.names[k]);
        // RankByQuotient stores the marker int32(UndefinedQuotient) in AI for an element without a
        // defined quotient; that row shows a star instead of QI.
        row[1] = r.AI[k] == std::int32_t(UndefinedQuotient) ? star : netzF("%6.1f", r.QI[k]);
        row[2] = netzD("%6d", r.AH[k]);
        row[3] = netzD("%6d", r.PH[k]);
        // AH/PH is computed here: AH 6 and PH 4 show 1.5, and PH 0 shows a star.
        row[4] = r.PH[k] == 0 ? star : netzF("%6.1f", double(r.AH[k]) / r.PH[k]);
    }
    RankByProduct(s);
    for (int k = 0; k < n; ++k) {
        QStringList& row = t.rows[k + 2];
        row[5] = netzShortName(r.names[k]);
        row[6] = netzD("%6d", r.P[k]);
        row[7] = netzD("%6d", r.AH[k]);
        row[8] = netzD("%6d", r.PH[k]);
        // The product is taken in 64 bits so that two large counts cannot overflow.
        row[9] = netzD("%6d", std::int64_t(r.AH[k]) * r.PH[k]);
    }
    t.label3 = QStringLiteral("Unabhängigkeitsgrad");
    t.label4 = QStringLiteral("Verflechtungsgrad");
    return t;
}

NetzTable WeightedRankingTable(NetzState& s)
{
    const int n = netzTableCount(s);
    NetzTable t = netzEmptyTable(
        QStringLiteral("Sortierte Rangfolge der gewichteten Intensitätsquotienten und Intensitätsprodukte"), 8,
        n + 2, 2, 0, 100);
    netzSetWidths(t, {0, 4}, 150);
    netzSetRow(t, 0, {"ELEMENT", "INTENSITÄTS-", "HÄUFIGKEIT", "GEW. INTENSITÄTS-", "ELEMENT", "INTENSITÄTS-",
                      "HÄUFIGKEIT", "GEW. INTENSITÄTS-"});
    netzSetRow(t, 1, {"", "QUOTIENT", "AH/PH", "QUOTIENT ", "", "PRODUKT", "AH*PH ", "PRODUKT"});
    const NetzRanking& r = s.ranking;
    // The same two halves as the unweighted table, filled from the weighted rankings.
    RankByWeightedQuotient(s);
    for (int k = 0; k < n; ++k) {
        QStringList& row = t.rows[k + 2];
        row[0] = netzShortName(r.names[k]);
        // The star follows the marker that RankByWeightedQuotient writes into r.AI when the
        // weighted quotient is undefined. The number shown is the unweighted QI it carries along.
        row[1] = r.AI[k] == std::int32_t(UndefinedQuotient) ? QStringLiteral("   *   ") : netzF("%7.1f", r.QI[k]);
        row[2] = r.PH[k] == 0 ? QStringLiteral("    *   ") : netzF("%7.1f", double(r.AH[k]) / r.PH[k]);
        // This column is starred on PH 0, not on the marker.
        row[3] = r.PH[k] == 0 ? QStringLiteral("      *    ") : netzF("%7.1f", r.QIw[k]);
    }
    RankByWeightedProduct(s);
    for (int k = 0; k < n; ++k) {
        QStringList& row = t.rows[k + 2];
        row[4] = netzShortName(r.names[k]);
        row[5] = netzD("%7d", r.P[k]);
        row[6] = netzD("%7d", std::int64_t(r.AH[k]) * r.PH[k]);
        row[7] = netzF("%9.2f", r.Pw[k]);
    }
    t.label3 = QStringLiteral("Unabhängigkeitsgrad");
    t.label4 = QStringLiteral("Verflechtungsgrad");
    return t;
}

namespace {

// One scale for the balance's verdict and the summary's class: the share of
// the leading kind of loops, as the verdict shows it (whole percent), picks
// the band. Every share from 50 up has its band, so the two never disagree.
struct NetzStabilityBand {
    double atLeast;
    const char* verdictStable;
    const char* verdictUnstable;
    const char* classStable;
    const char* classUnstable;
};

// The bands are searched from the top, and the first whose atLeast the shown share reaches wins,
// so they must stay in descending order. A share of 90 misses 98 and lands in the 85 band.
const NetzStabilityBand netzStabilityBands[] = {
    {98, " System völlig stabil  ", " System völlig instabil", "   völlig stabil    ",
     " völlig instabil  "},
    {85, " System äußerst stabil ", " System äußerst inststabil", "  äußerst stabil    ",
     " äußerst instabil "},
    {75, " System sehr stabil  ", " System sehr instabil ", "  sehr stabil       ",
     "  sehr instabil   "},
    {65, " System ziemlich stabil ", " System ziemlich instabil", "   ziemlich stabil  ",
     "ziemlich instabil "},
    {55, " System etwas stabil  ", " System etwas instabil ", "     etwas stabil   ",
     "  etwas instabil  "},
    {50, " System relativ ausgeglichen", " System relativ ausgeglichen", "relativ ausgeglichen",
     "relativ ausgeglichen"},
};

QString netzShareShown(double share)
{
    return netzF("%3.0f", share);
}

// The band of a share as shown; a share below 50 (never the leading kind)
// counts as balanced.
const NetzStabilityBand& netzBandOf(double share)
{
    // The share is formatted and parsed back, so the band is chosen from the same whole number the
    // verdict prints. A share just under a threshold that rounds up to it takes the higher band.
    const double shown = netzShareShown(share).trimmed().toDouble();
    for (const NetzStabilityBand& band : netzStabilityBands)
        if (shown >= band.atLeast)
            return band;
    // Reached only when no band matched, that is, a shown share below 50: the last, balanced band
    // is used.
    return netzStabilityBands[std::size(netzStabilityBands) - 1];
}

}  // namespace

// Both shares 0 means no loops and gives an empty verdict. Otherwise a negative-loop share of 50 %
// or more counts as stabilising and is the share shown; below that, the positive share is shown.
// Negative 70 and positive 30 pick the 65 band, "ziemlich stabil".
QString StabilityVerdict(double negativeShare, double positiveShare)
{
    if (negativeShare == 0 && positiveShare == 0)
        return {};
    // Exactly 50 % negative counts as stable and falls in the balanced band.
    const bool stable = negativeShare >= 50;
    const double share = stable ? negativeShare : positiveShare;
    const NetzStabilityBand& band = netzBandOf(share);
    QString text = stable ? QStringLiteral(" Negative (= stabilisierende) Rückkopplungen:")
                          : QStringLiteral(" Positive (= destabilisierende) Rückkopplungen:");
    return text + netzShareShown(share) + QLatin1Char('%') +
           QString::fromUtf8(stable ? band.verdictStable : band.verdictUnstable);
}

// Takes the signed value that FeedbackBalanceTable stores: positive when the negative-loop share
// leads, negative when the positive share leads. -80 picks the 75 band and its unstable text.
QString StabilityClass(double v)
{
    if (v == 0)
        return QStringLiteral("keine Rückkopplung");
    const NetzStabilityBand& band = netzBandOf(std::abs(v));
    return QString::fromUtf8(v > 0 ? band.classStable : band.classUnstable);
}

// Recomputes the loops from the working data into s.loops, sums them over all elements and ranks
// twice. It also sets s.StabilityValue, which SummaryTable reads as it is left here.
NetzTable FeedbackBalanceTable(NetzState& s)
{
    const int n = netzTableCount(s);
    s.loops = FindFeedbackLoops(s.working);
    const NetzLoops& l = s.loops;
    std::int64_t total = 0, negative = 0, positive = 0, balance = 0;
    for (int i = 0; i < n; ++i) {
        total += l.count[i];
        negative += l.negative[i];
        positive += l.positive[i];
        balance += l.balance[i];
    }
    // Loop counts of a large matrix times 100 leave 32 bits: shares in floating point.
    const double negativeShare = total > 0 ? double(negative) * 100.0 / double(total) : 0.0;
    const double positiveShare = total > 0 ? double(positive) * 100.0 / double(total) : 0.0;

    NetzTable t = netzEmptyTable(QStringLiteral("Rückkopplungsbilanz"), 10, n + 3, 2, 0, 50);
    netzSetWidths(t, {0, 6}, 150);
    netzSetWidths(t, {7, 8, 9}, 90);
    netzSetRow(t, 0, {"ELEMENT", "Insge-", "Negativ", "", "Positiv", "", "ELEMENT", "RÜCK-", "KOPPLUNGS-", "ZAHL"});
    netzSetRow(t, 1, {"", "samt", "Zahl", "%", "Zahl", "%", " ", "Negativ", "Positiv", "SALDO"});
    const NetzRanking& r = s.ranking;
    // Key 1 ranks by loop count, for the left half.
    s.LoopSortKey = 1;
    RankByLoops(s);
    for (int k = 0; k < n; ++k) {
        QStringList& row = t.rows[k + 2];
        row[0] = netzShortName(r.names[k]);
        row[1] = netzD("%6d", r.loopCount[k]);
        row[2] = netzD("%6d", r.negative[k]);
        row[3] = netzF("%6.0f", netzLoopPercent(r.negative[k], r.loopCount[k]));
        row[4] = netzD("%6d", r.positive[k]);
        row[5] = netzF("%6.0f", netzLoopPercent(r.positive[k], r.loopCount[k]));
    }
    // Key 0 ranks by balance, for the right half. It stays set for later RankByLoops calls, such
    // as the one in SummaryTable.
    s.LoopSortKey = 0;
    RankByLoops(s);
    for (int k = 0; k < n; ++k) {
        QStringList& row = t.rows[k + 2];
        row[6] = netzShortName(r.names[k]);
        row[7] = netzD("%9d", r.negative[k]);
        row[8] = netzD("%9d", r.positive[k]);
        row[9] = netzD("%9d", r.balance[k]);
    }
    // The last row replaces all ten cells with the totals and shares.
    QStringList& sum = t.rows[n + 2];
    sum = QStringList{QStringLiteral("GESAMTSYSTEM"), netzD("%6d", total),      netzD("%6d", negative),
                      netzF("%6.0f", negativeShare),  netzD("%6d", positive),   netzF("%6.0f", positiveShare),
                      QStringLiteral("GESAMTSYSTEM"), netzD("%9d", negative),   netzD("%9d", positive),
                      netzD("%9d", balance)};
    s.StabilityValue = 0;
    // When the negative share leads it is stored as is; when the positive share leads it is stored
    // negated. Negative 40 and positive 60 give -60, and no loops leaves 0.
    if (negativeShare != 0 || positiveShare != 0)
        s.StabilityValue = negativeShare >= 50 ? negativeShare : -positiveShare;
    // QuietTables drops only the verdict text; StabilityValue is still set.
    if (!s.QuietTables)
        t.verdict = StabilityVerdict(negativeShare, positiveShare);
    t.label3 = QStringLiteral("RÜCKKOPPLUNGEN");
    t.label4 = QStringLiteral("STABILTÄTSWIRKUNG DER ELEMENTE");
    return t;
}

// Every ranking call reorders s.ranking, so each lambda reads its first and last place right after
// its own call. The loop and stability rows use s.loops and s.StabilityValue as they stand.
NetzTable SummaryTable(NetzState& s)
{
    const int n = netzTableCount(s);
    NetzTable t = netzEmptyTable(QStringLiteral("Zusammenfassende Übersicht"), 3, 16, 2, 1, 225);
    netzSetWidths(t, {0, 1, 2}, 225);
    const NetzRanking& r = s.ranking;
    // With no elements, last is 0, so index 0 is still read.
    const int last = std::max(n - 1, 0);
    auto highestLowest = [&](void (*rank)(NetzState&)) {
        rank(s);
        return std::pair{r.names[0], r.names[last]};
    };
    auto quotient = [&](void (*rank)(NetzState&)) {
        rank(s);
        int first = last;
        for (int k = 0; k < n; ++k)
            if (r.AI[k] != std::int32_t(UndefinedQuotient)) {
                first = k;
                break;
            }
        return std::pair{r.names[first], r.names[last]};
    };
    // The lowest product names another element than the highest quotient.
    auto product = [&](void (*rank)(NetzState&), const QString& highestQuotient) {
        rank(s);
        QString lowest = r.names[last];
        // With a single element there is no other name, so the same name stays.
        if (n > 1 && lowest == highestQuotient)
            lowest = r.names[n - 2];
        return std::pair{r.names[0], lowest};
    };

    // Ranks by whatever LoopSortKey holds, which is balance after FeedbackBalanceTable has reset
    // it to 0.
    RankByLoops(s);
    const QString strongestNegative = r.names[0];
    const QString strongestPositive = r.names[last];
    const auto active = highestLowest(RankByActive);
    const auto activeW = highestLowest(RankByWeightedActive);
    const auto passive = highestLowest(RankByPassive);
    const auto passiveW = highestLowest(RankByWeightedPassive);
    const auto quot = quotient(RankByQuotient);
    const auto quotW = quotient(RankByWeightedQuotient);
    // Needs quot and quotW ranked already, so that their top names can be avoided.
    const auto prod = product(RankByProduct, quot.first);
    const auto prodW = product(RankByWeightedProduct, quotW.first);

    QString systemText;
    // The sign of StabilityValue picks the text and the printed share; 0 leaves the cell empty.
    if (s.StabilityValue > 0)
        systemText = QStringLiteral("Neg. Rückkopplung:") + netzF("%3.0f", s.StabilityValue) + QLatin1Char('%');
    else if (s.StabilityValue < 0)
        systemText = QStringLiteral("Pos. Rückkopplung:") + netzF("%3.0f", -s.StabilityValue) + QLatin1Char('%');

    auto row = [](const char* label, const QString& a = {}, const QString& b = {}) {
        return QStringList{QString::fromUtf8(label), a, b};
    };
    // Sixteen rows, matching the row count given to netzEmptyTable, replace its empty rows.
    t.rows = {row("", QStringLiteral("UNGEWICHTET"), QStringLiteral("GEWICHTET")),
              row("SENDESTÄRKE"),
              row("Höchste Aktivintensität", active.first, activeW.first),
              row("Niedrigste Aktivintensität", active.second, activeW.second),
              row("EMPFANGSSTÄRKE"),
              row("Höchste Passivintensität", passive.first, passiveW.first),
              row("Niedrigste Passivintensität", passive.second, passiveW.second),
              row("VERFLECHTUNGSGRAD"),
              row("Höchstes Intensitätsprodukt", prod.first, prodW.first),
              row("Niedrigstes Intensitätsprodukt", prod.second, prodW.second),
              row("UNABHÄNGIGKEITSGRAD"),
              row("Höchster Intensitätsquotient", quot.first, quotW.first),
              row("Niedrigster Intensitätsquotient", quot.second, quotW.second),
              row("STABILITÄT / INSTABILITÄT", QStringLiteral("Elemente"), QStringLiteral("Gesamtsystem")),
              row("Max. neg. Rückkopplung", strongestNegative, systemText),
              row("Instabil:Max. pos. Rückkopplung", strongestPositive, StabilityClass(s.StabilityValue))};
    return t;
}
