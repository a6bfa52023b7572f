// The three print pages of the balance analysis as positioned items; the
// print jobs are in U_Druck.
#include "finance/U_bilanz.h"

#include "rtl/Format.h"

#include <algorithm>

namespace {

// Every row figure goes through this wrapper: the pattern is read as Latin-1 and handed with its
// arguments to rtl::Format, so "%20.2n" gives a 20-wide number with two decimals.
QString bilPageF(const char* pattern, std::initializer_list<rtl::FormatArg> args)
{
    return rtl::Format(QString::fromLatin1(pattern), args);
}

// Each page half spans x from -10 to 10 and y from yMin up to 10. The upper and lower flags are
// set as opposites, so a layout is always exactly one of the two halves.
SheetLayout bilPageHalf(bool upper, double yMin)
{
    SheetLayout l;
    l.xMin = -10;
    l.xMax = 10;
    l.yMin = yMin;
    l.yMax = 10;
    l.upperHalf = upper;
    l.lowerHalf = !upper;
    return l;
}

// With more than two companies the range reaches down to the lowest item.
void bilPageFit(SheetLayout& l, int n)
{
    if (n <= 2)
        return;
    // The search starts at the preset yMin, so fitting can only lower the range and never shrink
    // it.
    double lowest = l.yMin;
    for (const SheetItem& i : l.items)
        lowest = std::min({lowest, i.y - 1, i.kind == SheetItem::Line ? i.y2 : i.y - 1});
    l.yMin = lowest;
}

void bilPageTexts(SheetLayout& l, std::initializer_list<std::pair<const char*, double>> texts,
                  double y)
{
    // All texts of one call share the row y; only their x differs.
    for (const auto& [text, x] : texts)
        l.text(QString::fromUtf8(text), x, y);
}

// A section head: title at 9 - o, "Nr." label and three heads at 7 - o,
// three captions at 6 - o.
void bilPageHead(SheetLayout& l, double o, const char* title, const char* nr,
                 std::initializer_list<std::pair<const char*, double>> heads,
                 std::initializer_list<std::pair<const char*, double>> captions)
{
    l.text(QString::fromUtf8(title), -10, 9 - o);
    l.text(QString::fromUtf8(nr), -9, 7 - o);
    bilPageTexts(l, heads, 7 - o);
    bilPageTexts(l, captions, 6 - o);
}

// Three figures a row; the column lines at lineXs. shown(j) false: the
// row number only.
template <class Shown>
void bilPageThreeRows(SheetLayout& l, const BalanceAnalysisState& s, double o, const BilanzRow& a,
                      const BilanzRow& b, const BilanzRow& c, std::initializer_list<double> lineXs,
                      Shown shown)
{
    // Rows and column lines both depend on the company count, and o shifts the whole block down.
    // With n = 3 and o = 0, the rows sit at y 4, 3 and 2, and the lines run from 7 down to 1, one
    // unit below the last row.
    const int n = s.BilanzCount;
    l.line(-10, 5 - o, 10, 5 - o);
    for (int j = 1; j <= n; ++j) {
        const double y = 5 - j - o;
        // The row number is written even when the figures are suppressed, so every company keeps
        // its row.
        l.right(bilPageF("%6d", {j}) + QStringLiteral("."), -10, y, 1);
        // When shown(j) is false, the three figures of that company are left blank.
        if (!shown(j))
            continue;
        // The state's arrays are 0-based while company numbers start at 1, hence j - 1.
        l.right(bilPageF("%20.2n", {a[j - 1]}), -8, y, 2);
        l.right(bilPageF("%20.2n", {b[j - 1]}), -2, y, 2);
        l.right(bilPageF("%20.2n", {c[j - 1]}), 4, y, 2);
    }
    for (double x : lineXs)
        l.line(x, 7 - o, x, 4 - n - o);
}

bool bilPageAll(int)
{
    return true;
}

}  // namespace

QList<SheetLayout> StructureLiquidityPageLayouts(const BalanceAnalysisState& s)
{
    const int n = s.BilanzCount;
    // The second section starts n + 6 below the first. With n = 3, its title lands at 9 - 9 = 0
    // and its rows at -5, -6 and -7, while the first section's rows end at y 2.
    const double o = n + 6;
    SheetLayout upper = bilPageHalf(true, -5);
    bilPageHead(upper, 0, "VERMÖGENSSTRUKTUR (Aktivseite)", "Nr.",
                {{"Anlagenintensität", -7}, {"Vermögensaufbau ", -1}, {"Forderungsintensität", 5}},
                {{"Anlageverm./Gesamtvermögen", -7},
                 {"Anlageverm./Umlaufvermögen", -1},
                 {"Forderungen/Gesamtvermögen", 5}});
    // Structure and capital ratios are printed for every company without condition.
    bilPageThreeRows(upper, s, 0, s.Anlagenintensitaet, s.Vermoegensaufbau, s.Forderungsintensitaet,
                     {-8, -1.5, 4.5}, bilPageAll);
    bilPageHead(upper, o, "KAPITALSTRUKTUR (Passivseite)", "Nr. ",
                {{"Eigenkapitalanteil ", -7}, {"Anspannungsgrad", -1}, {"Verschuldungsgrad", 5}},
                {{"Eigenkap./Gesamtkapital", -7},
                 {"Fremdkap./Gesamtkapital", -1},
                 {"Fremdkap./Eigenkapital", 5}});
    bilPageThreeRows(upper, s, o, s.Eigenkapitalanteil, s.Anspannungsgrad, s.Verschuldungsgrad,
                     {-8, -1.5, 4.5}, bilPageAll);

    // The lower half starts with a lower preset bottom (-8) than the upper half (-5).
    SheetLayout lower = bilPageHalf(false, -8);
    lower.text(QStringLiteral("ANLAGENDECKUNG"), -10, 9);
    lower.text(QStringLiteral("Nr."), -9, 7);
    bilPageTexts(lower, {{"Anlagendeckung 1", -7}, {"Anlagendeckung 2", 2}}, 7);
    bilPageTexts(
        lower,
        {{"Eigenkapital/Anlagevermögen", -7}, {"(Eigenk.+langfr.Fremdk.)/Anlagevermögen", 2}}, 6);
    lower.line(-10, 5, 10, 5);
    // Asset coverage is laid out by hand, because it has two columns instead of three.
    for (int j = 1; j <= n; ++j) {
        const double y = 5 - j;
        lower.right(bilPageF("%4d", {j}) + QStringLiteral("."), -10, y, 1);
        lower.right(bilPageF("%10.2n", {s.Anlagendeckung1[j - 1]}), -4, y, 2);
        // Coverage 2 is printed only when the company has long-term or short-term liabilities;
        // otherwise the cell stays empty.
        if (s.slot(SlotLangfristigeVerb, j) != 0 || s.slot(SlotKurzfristigeVerb, j) != 0)
            lower.right(bilPageF("%10.2n", {s.Anlagendeckung2[j - 1]}), 5, y, 2);
    }
    // These two lines separate the number column from the two coverage columns.
    for (double x : {-8.0, 1.0})
        lower.line(x, 7, x, 4 - n);
    bilPageHead(lower, o, "LIQUIDITÄT", "Nr.",
                {{"Liquidität 1", -7}, {"Liquidität 2", -1}, {"Liquidität 3", 5}},
                {{"liqu.Mittel/kurzfr.Verb.", -7},
                 {"(l.M.+Ford.)/kurzfr.Verb.", -1},
                 {"Umlaufverm./kurzfr.Verb.", 5}});
    // A company's liquidity figures are printed only when it has stock, receivables or liquid
    // funds; with all three at 0, only its number appears.
    bilPageThreeRows(lower, s, o, s.Liquiditaet1, s.Liquiditaet2, s.Liquiditaet3, {-8, -1.5, 4.5},
                     [&s](int j) {
                         return s.slot(SlotVorraete, j) != 0 || s.slot(SlotForderungen, j) != 0 ||
                                s.slot(SlotLiquideMittel, j) != 0;
                     });
    // The fit runs last, once every item is placed, so it sees the lowest one.
    bilPageFit(upper, n);
    bilPageFit(lower, n);
    return {upper, lower};
}

QList<SheetLayout> ProfitabilityPageLayouts(const BalanceAnalysisState& s)
{
    const int n = s.BilanzCount;
    // Here the offset o places the ROI section under the profitability section, in the same way as
    // on the structure page.
    const double o = n + 6;
    SheetLayout upper = bilPageHalf(true, -5);
    bilPageHead(upper, 0, "RENTABILITÄT", "Nr. ",
                {{"Eigenkapitalrentabilität", -7},
                 {"Gesamtkapitalrentabilität", -1},
                 {"Umsatzrentabilität ", 5}},
                {{"Gewinn*100/Eigenkapital", -7},
                 {"(Gew.+Zins)*100/(Summe Kap.)", -1},
                 {"Gewinn*100/Umsatz", 5}});
    bilPageThreeRows(upper, s, 0, s.Eigenkapitalrentabilitaet, s.Gesamtkapitalrentabilitaet,
                     s.Umsatzrentabilitaet, {-8, -2, 4}, bilPageAll);
    bilPageHead(upper, o, "RETURN ON INVESTMENT (ROI)", "Nr. ",
                {{" Kapitalumschlag   *   ", -7},
                 {"Umsatzrentabilität   =  ", -1},
                 {"Return on Investment ", 5}},
                {{"Umsatz/Gesamtkapital", -7}, {"Gewinn*100/Umsatz ", -1}, {"(ROI)", 5}});
    bilPageThreeRows(upper, s, o, s.Kapitalumschlag, s.Umsatzrentabilitaet, s.Roi, {-8, -2, 4},
                     bilPageAll);

    // The Z-factor half starts with a preset bottom of -15, because it holds two blocks of rows.
    SheetLayout lower = bilPageHalf(false, -15);
    // q anchors the second Z-factor block below the first block's rows. With n = 3, q = 0: the
    // first block's rows are at 3, 2 and 1, and its column lines end at q - 1 = -1.
    const double q = 3 - n;
    bilPageHead(lower, 0, "Z-FAKTOR (KONKURSINDIKATOR)", " Nr.",
                {{"Faktor 1", -7}, {" + Faktor 2", -1}, {" + Faktor 3", 5}},
                {{"3,3 * Betriebsergebnis/ ", -7},
                 {" 1,4 * einbehalt. Gewinn/", -1},
                 {" 1,2 * Betriebsverm. /", 5}});
    // The denominators of the three factors form a third heading row, at y 5.
    bilPageTexts(lower, {{"Gesamtvermögen", -7}, {"Gesamtvermögen", -1}, {"Gesamtvermögen", 5}}, 5);
    lower.line(-10, 4, 10, 4);
    for (int j = 1; j <= n; ++j) {
        const double y = 4 - j;
        lower.right(bilPageF("%6d", {j}) + QStringLiteral("."), -10, y, 1);
        lower.right(bilPageF("%20.2n", {s.Faktor1[j - 1]}), -8, y, 2);
        lower.right(bilPageF("%20.2n", {s.Faktor2[j - 1]}), -2, y, 2);
        lower.right(bilPageF("%20.2n", {s.Faktor3[j - 1]}), 4, y, 2);
    }
    // The first block's column lines end one unit below its last row, at 4 - n - 1 = q - 1.
    for (double x : {-8.0, -2.0, 4.0})
        lower.line(x, 7, x, q - 1);
    // The second block's headings come at q - 2 to q - 4, and its top rule is at q - 5.
    bilPageTexts(lower,
                 {{" Nr.", -9}, {" + Faktor 4 ", -7}, {" + Faktor 5", -1}, {" = Z-FAKTOR", 5}},
                 q - 2);
    bilPageTexts(lower,
                 {{" 1,0 * Umsatz /        ", -7},
                  {" 0,6 * Eigenkapital /  ", -1},
                  {"bei Gewinnausschüttung", 5}},
                 q - 3);
    bilPageTexts(lower, {{" Gesamtkapital   ", -7}, {" Fremdkapital    ", -1}}, q - 4);
    // These two captions head the last two columns: the plain Z-factor at x 3.5 and the Z-factor
    // with profit distribution at x 6.
    lower.right(QStringLiteral("0 % "), 3.5, q - 4, 2);
    lower.right(QStringLiteral("100 % "), 6, q - 4, 2);
    lower.line(-10, q - 5, 10, q - 5);
    // Rows of the second block start below its rule: y = q - 5 - j. With q = 0 and n = 3, that
    // gives -6, -7 and -8.
    for (int j = 1; j <= n; ++j) {
        const double y = q - 5 - j;
        lower.right(bilPageF("%4d", {j}) + QStringLiteral("."), -10, y, 1);
        lower.right(bilPageF("%20.2n", {s.Faktor4[j - 1]}), -8, y, 2);
        lower.right(bilPageF("%20.2n", {s.Faktor5[j - 1]}), -2, y, 2);
        lower.right(bilPageF("%20.2n", {s.ZFaktor[j - 1]}), 3.5, y, 2);
        lower.right(bilPageF("%20.2n", {s.ZFaktorAusschuettung[j - 1]}), 6, y, 2);
    }
    // The second block's column lines run two units below its last row, to q - n - 7.
    for (double x : {-8.0, -2.0, 4.0})
        lower.line(x, q - 2, x, q - n - 7);
    // This extra line splits the two Z-factor columns. It starts under the percent captions, not
    // at the block's heading.
    lower.line(6.5, q - 4, 6.5, q - n - 7);
    bilPageFit(upper, n);
    bilPageFit(lower, n);
    return {upper, lower};
}

// Only an upper half is built here; the page has a single layout.
QList<SheetLayout> OtherFiguresPageLayouts(const BalanceAnalysisState& s)
{
    const int n = s.BilanzCount;
    SheetLayout upper = bilPageHalf(true, -5);
    upper.text(QStringLiteral("SONSTIGE KENNZAHLEN"), -10, 8);
    upper.text(QStringLiteral(" Nr."), -9, 6);
    bilPageTexts(upper, {{"Vorräte ", -7}, {"Personalaufwand", -1}, {"Abschreibungen", 5}}, 6);
    bilPageTexts(upper, {{"in % ", -7}, {"in % ", -1}, {"in % ", 5}}, 5);
    bilPageTexts(upper, {{"vom Umsatz ", -7}, {"vom Umsatz ", -1}, {"vom Umsatz ", 5}}, 4);
    upper.line(-10, 3, 10, 3);
    // Each entry in items is printed in the column with the same index in xs, and xs also places
    // the column lines.
    const int items[3] = {SlotVorraete, SlotPersonalaufwand, SlotAbschreibungen};
    const double xs[3] = {-8, -2, 4};
    for (int j = 1; j <= n; ++j) {
        const double y = 3 - j;
        upper.right(bilPageF("%6d", {j}) + QStringLiteral("."), -10, y, 1);
        // Each company's sales are read once and serve as the divisor for all three percentages.
        const double sales = s.slot(SlotUmsatzerloese, j);
        // With zero sales, "****" stands in each cell and no division is done. Otherwise the
        // figure is the item's percent of sales, for example stock 50 on sales 200 prints 25,00.
        for (int c = 0; c < 3; ++c)
            upper.right(sales != 0 ? bilPageF("%20.2n", {s.slot(items[c], j) * 100 / sales})
                                   : bilPageF("%20s", {QStringLiteral("****")}),
                        xs[c], y, 2);
    }
    // The column lines run from the heading at 6 down to one unit below the last row, at 3 - n -
    // 1.
    for (double x : xs)
        upper.line(x, 6, x, 2 - n);
    bilPageFit(upper, n);
    return {upper};
}
