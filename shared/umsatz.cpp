/*
 * Ranks the records of an AbcSource by key, marks each place A, B or C by its running share of the
 * key total, and builds the list grids, group lines and summary tables from that. RankArticles
 * fills AbcState::Ranking. ClassifyAbcList then writes one letter per place into
 * AbcState::Letters. ShowAbcGroup reads those letters back for one group and stores that group's
 * value and quantity shares, which BuildAbcSummary turns into the summary table. Totals and
 * running sums are kept as rtl::Decimal and become doubles only for display and the letter rule.
 * Each pass starts from a fresh SetupAbcGrid and picks its row layout through UmsatzRow.
 */
#include "shared/umsatz.h"

#include "rtl/ExactDecimal.h"

#include "rtl/Format.h"
#include "rtl/RankSort.h"

#include <cmath>

namespace {

// Formats one double with a Latin-1 pattern through rtl::Format; every money and percentage cell
// of the rows and summaries goes through it.
QString UmsatzFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QString UmsatzFmtInt(const char* pattern, int value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// Sums and shares are worked on the decimals of the keys, so a running
// sum reads as its rows add up and a half decides on the exact value.
struct UmsatzTotals {
    rtl::Decimal Key;
    rtl::Decimal Quantity;
};

// Adds key and quantity of every record in the file, numbers 1 through Count, whether or not the
// record is in the ranking.
UmsatzTotals UmsatzSum(const AbcSource& source)
{
    UmsatzTotals t;
    for (int no = 1; no <= source.Count(); ++no) {
        t.Key += rtl::Decimal(source.Key(no));
        t.Quantity += rtl::Decimal(source.Quantity(no));
    }
    return t;
}

// Returns PercentOf(key, total), or 0 when the total fails the instance's test. The turnover
// instance needs a total above zero; the margin instance accepts any nonzero total, so a margin
// total of -200 still gives each record a share.
double UmsatzShare(const AbcInstance& inst, const rtl::Decimal& key, const rtl::Decimal& total)
{
    const double t = total.Value();
    const bool usable = inst.NegativeTotalAllowed ? t != 0 : t > 0;
    return usable ? PercentOf(key, total) : 0;
}

// The 75/95 rule on the running share; Int cuts toward zero.
QChar UmsatzLetter(int place, double share, double cumShare)
{
    // The band comes from the whole part of the running share. 75.9 truncates to 75 and stays A,
    // 95.7 truncates to 95 and is B, and only 96 and up is C.
    const double whole = std::trunc(cumShare);
    QChar letter = whole <= 75  ? QLatin1Char('A')
                   : whole > 95 ? QLatin1Char('C')
                                : QLatin1Char('B');
    // At place 1 the running share equals the record's own share. Below 75 it already gives A, and
    // above 75 this line forces A, so place 1 is always A, even at 80 %.
    if (place == 1 && share > 75)
        letter = QLatin1Char('A');
    // This test uses the untruncated running share, so 95.5 and 98 both make place 2 B. Together
    // with the rule above, place 2 is never C.
    if (place == 2 && cumShare > 95)
        letter = QLatin1Char('B');
    return letter;
}

// A row writer set on the instance wins; otherwise TurnoverKey picks between the turnover and
// margin layouts.
QStringList UmsatzRow(const AbcInstance& inst, const AbcRowValues& v)
{
    if (inst.WriteRow)
        return inst.WriteRow(v);
    return inst.TurnoverKey ? WriteTurnoverAbcRow(v) : WriteMarginAbcRow(v);
}

// Upper limits for one record's key and for the running key. A classifying pass that meets a
// larger value stops with the instance's OverflowMessage.
constexpr double UmsatzMaxKey = 9999999999.9;
constexpr double UmsatzMaxCumKey = 99999999999.9;

// Index of the group's value share in GroupShares: A gives 0, B 2 and C 4, matching AbcValueA/B/C,
// with the quantity share at the next index. letter must be A, B or C.
int UmsatzShareSlot(QChar letter)
{
    return 2 * (letter.unicode() - 'A');
}

}  // namespace

// Turnover settings: only a positive total yields shares, a zero quantity total clears M, group
// lines keep the list title, and the summary prints as four-cell rows.
AbcInstance TurnoverAbcInstance()
{
    AbcInstance i;
    i.TurnoverKey = true;
    i.NegativeTotalAllowed = false;
    i.ZeroQuantityClearsM = true;
    i.CountsQuantity = false;
    i.ListTitle =
        QStringLiteral("UMSATZANALYSE (Gesamte Artikelliste nach fallenden Umsätzen sortiert)");
    i.GroupTitle =
        QStringLiteral("UMSATZANALYSE (Artikel der Gruppe %1 nach fallenden Umsätzen sortiert)");
    i.GroupLinePattern =
        QStringLiteral("GRUPPE %1: %2% aller Artikel machen %3% des Gesamtumsatzes aus !");
    i.GroupQuantityFormat = QStringLiteral("%6.2n");
    i.GroupLineReplacesTitle = false;
    i.OverflowMessage = QStringLiteral("Bei mindestens einem Datensatz \n"
                                       "passen die Ergebnisse nicht auf den Bildschirm. \n"
                                       "Löschen oder ändern Sie bitte diesen Datensatz !");
    i.SummaryTitle = QStringLiteral("UMSATZANALYSE");
    i.SummaryValueHeading = QStringLiteral(" Anteil am Gesamtumsatz (%)");
    i.SummaryPrintsQuads = true;
    i.CurveCaption = QStringLiteral(" % des Gesamtumsatzes");
    return i;
}

// Margin settings: a negative total still yields shares, the group line replaces the grid title,
// and the summary prints as formatted lines.
AbcInstance MarginAbcInstance()
{
    AbcInstance i;
    i.TurnoverKey = false;
    i.NegativeTotalAllowed = true;
    i.ZeroQuantityClearsM = false;
    i.CountsQuantity = true;
    i.ListTitle = QStringLiteral(
        "DECKUNGSBEITRAGSANALYSE(Gesamte Artikelliste nach fallenden Deckungsbeiträgen sortiert)");
    i.GroupTitle = QStringLiteral(
        "DECKUNGSBEITRAGSANALYSE(Artikel der Gruppe %1 nach fallenden Deckungsbeiträgen sortiert)");
    i.GroupLinePattern = QStringLiteral(
        "GRUPPE %1: %2 % aller Artikel machen %3 % des Gesamtdeckungsbeitrags aus ! ");
    i.GroupQuantityFormat = QStringLiteral("%6.1n");
    i.GroupLineReplacesTitle = true;
    i.OverflowMessage = QStringLiteral("  Bei mindestens einem Datensatz passen die Ergebnisse\n"
                                       " nicht auf den Bildschirm. \n"
                                       " Löschen oder ändern Sie bitte diesen Datensatz ! ");
    i.SummaryTitle = QStringLiteral("DECKUNGSBEITRAGSANALYSE");
    i.SummaryValueHeading = QStringLiteral(" Anteil am Gesamtdeckungsbeitrag (%)");
    i.SummaryPrintsQuads = false;
    i.CurveCaption = QStringLiteral(" % des gesamten Deckungsbeitrags");
    return i;
}

// Hands the inclusive range lo..hi to rtl::SortRankItems, ordered by each entry's Key; each
// RecordNo moves with its key.
void SortRankingDescending(std::span<AbcRankEntry> ranking, int lo, int hi)
{
    rtl::SortRankItems(ranking, lo, hi, [](const AbcRankEntry& e) { return e.Key; });
}

// Entries are appended for record numbers 1 through Count; with no records the sort is called with
// hi = -1 on an empty span.
QList<AbcRankEntry> RankArticles(const AbcSource& source)
{
    QList<AbcRankEntry> ranking;
    for (int no = 1; no <= source.Count(); ++no)
        ranking.append({no, source.Key(no)});
    SortRankingDescending(std::span<AbcRankEntry>(ranking.data(), ranking.size()), 0,
                          int(ranking.size()) - 1);
    return ranking;
}

// Both header rows count as fixed rows, so a pass's data rows start at row 2. The currency suffix
// goes into the second header of the key column and of the cumulated key column.
KostenGridTable SetupAbcGrid(const AbcInstance& inst, const QString& currencySuffix)
{
    KostenGridTable g;
    g.colCount = 9;
    g.fixedRows = 2;
    g.defaultColWidth = 150;
    g.colWidths = {60, 50, 40, 75, 150, 70, 150, 70, 90};
    const bool t = inst.TurnoverKey;
    // Only the key and cumulated key headings differ between the turnover and margin kinds.
    g.rows.append(
        {QStringLiteral("Gruppe"), QStringLiteral("Rang"), QStringLiteral("Satz"),
         QStringLiteral(" Artikel "),
         t ? QStringLiteral(" Umsatz je Artikel ") : QStringLiteral(" D.-beitrag je Artikel "),
         QStringLiteral(" "),
         t ? QStringLiteral(" kumulierte Umsätze  ") : QStringLiteral(" kumulierte D.-beiträge"),
         QStringLiteral(" "), QStringLiteral(" kum. Mengen-")});
    g.rows.append({QString(), QStringLiteral(" "), QStringLiteral("Nr. "), QStringLiteral(" "),
                   QStringLiteral("  in ") + currencySuffix, QStringLiteral(" in %"),
                   QStringLiteral(" in ") + currencySuffix, QStringLiteral(" in %"),
                   QStringLiteral(" anteile in %")});
    return g;
}

// Nine cells in grid column order. The name is cut to 9 characters, and money cells take 20 places
// with two decimals.
QStringList WriteTurnoverAbcRow(const AbcRowValues& v)
{
    return {rtl::Format(QStringLiteral("%4s"), {QString(v.Letter)}),
            UmsatzFmtInt("%3d", v.Place),
            UmsatzFmtInt("%3d", v.RecordNo),
            v.Name.left(9),
            UmsatzFmt("%20.2n", v.Key),
            UmsatzFmt("%7.1n", v.Share),
            UmsatzFmt("%20.2n", v.CumKey),
            UmsatzFmt("%7.1n", v.CumShare),
            UmsatzFmt("%12.1n", v.CumQuantityShare)};
}

// The last column shows M, the cumulative quantity share, as its heading says.
QStringList WriteMarginAbcRow(const AbcRowValues& v)
{
    // Same nine columns as the turnover row, with 16 places for money and 5 for each percentage.
    return {rtl::Format(QStringLiteral("%4s"), {QString(v.Letter)}),
            UmsatzFmtInt("%3d", v.Place),
            UmsatzFmtInt("%3d", v.RecordNo),
            v.Name.left(9),
            UmsatzFmt("%16.2n", v.Key),
            UmsatzFmt("%5.1n", v.Share),
            UmsatzFmt("%16.2n", v.CumKey),
            UmsatzFmt("%5.1n", v.CumShare),
            UmsatzFmt("%5.1n", v.CumQuantityShare)};
}

// Each place's letter depends on the running share up to that place, so the letters follow the
// order in state.Ranking.
AbcPass ClassifyAbcList(const AbcInstance& inst, const AbcSource& source, AbcState& state,
                        const QString& currencySuffix)
{
    const int n = int(state.Ranking.size());
    // One blank per place. Places after an overflow stop stay blank, and no group pass matches
    // them.
    state.Letters = QString(n, QLatin1Char(' '));
    // Clears indexes 0 to 5 only; the four cumulated shares are left as they were.
    for (int k = AbcValueA; k <= AbcQuantityC; ++k)
        state.GroupShares[k] = 0;

    AbcPass pass;
    pass.Grid = SetupAbcGrid(inst, currencySuffix);
    pass.Grid.title = inst.ListTitle;
    // The totals cover every record of the source, so they form the denominator of every share in
    // this pass.
    const UmsatzTotals total = UmsatzSum(source);
    rtl::Decimal cumKeyExact, cumQuantity;
    double cumQuantityShare = 0;
    for (int place = 1; place <= n; ++place) {
        const int no = state.Ranking[place - 1].RecordNo;
        const double key = source.Key(no);
        // The running key is summed exactly and converted once per row, so the cumulated column
        // matches the sum of the key column above it.
        cumKeyExact += rtl::Decimal(key);
        const double cumKey = cumKeyExact.Value();
        const double share = UmsatzShare(inst, rtl::Decimal(key), total.Key);
        const double cumShare = UmsatzShare(inst, cumKeyExact, total.Key);
        const QChar letter = UmsatzLetter(place, share, cumShare);
        state.Letters[place - 1] = letter;
        // The record is marked before the overflow test, so an overflowing record keeps its letter
        // and share even though its row is never written.
        source.SetScratch(no, letter, share);
        cumQuantity += rtl::Decimal(source.Quantity(no));
        // When the total quantity is zero or below, M is never computed and stays 0 on every row.
        if (total.Quantity.Value() > 0)
            cumQuantityShare = PercentOf(cumQuantity, total.Quantity);
        else if (inst.ZeroQuantityClearsM)
            cumQuantityShare = 0;
        // Stopping returns only the rows already written: an overflow at place 5 leaves four data
        // rows.
        if (key > UmsatzMaxKey || cumKey > UmsatzMaxCumKey) {
            pass.Overflow = inst.OverflowMessage;
            return pass;
        }
        pass.Grid.rows.append(UmsatzRow(inst, {letter, place, no, source.Name(no), key, share,
                                               cumKey, cumShare, cumQuantityShare}));
    }
    return pass;
}

// Lists, in ranking order, the places whose stored letter equals letter. It uses the letters from
// ClassifyAbcList and does not reapply the 75/95 rule.
AbcPass ShowAbcGroup(const AbcInstance& inst, const AbcSource& source, AbcState& state,
                     QChar letter, const QString& currencySuffix)
{
    const int slot = UmsatzShareSlot(letter);
    double& valueShare = state.GroupShares[slot];
    double& quantityShare = state.GroupShares[slot + 1];
    // Both shares restart at 0, so a group without members reports 0 % in its line and in the
    // summary.
    valueShare = 0;
    quantityShare = 0;

    AbcPass pass;
    pass.Grid = SetupAbcGrid(inst, currencySuffix);
    pass.Grid.title = inst.GroupTitle.arg(letter);
    const UmsatzTotals total = UmsatzSum(source);
    const bool quantities = total.Quantity.Value() > 0;
    rtl::Decimal cumKeyExact, cumQuantity, memberKeys, memberQuantity;
    int members = 0;
    // Bounded by both lists, so a Letters string shorter than the ranking is never read past its
    // end.
    const int n = std::min<int>(state.Ranking.size(), state.Letters.size());
    for (int place = 1; place <= n; ++place) {
        const int no = state.Ranking[place - 1].RecordNo;
        const double key = source.Key(no);
        // The running sums advance at every place, member or not, so a group row shows the
        // cumulated key and shares of the whole list up to that place.
        cumKeyExact += rtl::Decimal(key);
        const double cumKey = cumKeyExact.Value();
        const double share = UmsatzShare(inst, rtl::Decimal(key), total.Key);
        const double cumShare = UmsatzShare(inst, cumKeyExact, total.Key);
        cumQuantity += rtl::Decimal(source.Quantity(no));
        const double cumQuantityShare = quantities ? PercentOf(cumQuantity, total.Quantity) : 0;
        if (state.Letters[place - 1] != letter)
            continue;
        source.SetScratch(no, letter, share);
        memberKeys += rtl::Decimal(key);
        memberQuantity += rtl::Decimal(source.Quantity(no));
        // Recomputed after each member, so after the loop the shares cover all members. B members
        // with keys 30 and 20 out of a total of 200 give 25 %.
        valueShare = UmsatzShare(inst, memberKeys, total.Key);
        quantityShare = quantities ? PercentOf(memberQuantity, total.Quantity) : 0;
        ++members;
        pass.Grid.rows.append(
            UmsatzRow(inst, {letter, inst.GroupRowsShowRank ? place : members, no, source.Name(no),
                             key, share, cumKey, cumShare, cumQuantityShare}));
    }
    // The pattern's %1 gets the letter, %2 the quantity share in the instance's format and %3 the
    // value share with one decimal.
    pass.GroupLine = inst.GroupLinePattern.arg(letter)
                         .arg(rtl::Format(inst.GroupQuantityFormat, {quantityShare}))
                         .arg(UmsatzFmt("%6.1n", valueShare));
    if (inst.GroupLineReplacesTitle)
        pass.Grid.title = pass.GroupLine;
    return pass;
}

// Row r reads the quantity share at index 1 + 2r and the value share at 2r, and keeps its own
// running sums, so the stored cumulated shares are never read. An index beyond the span counts as
// 0. Quantity shares of 10 for A and 20 for B give row B a cumulated 30.
std::array<std::array<double, 4>, 3> AbcSummaryRows(std::span<const double> shares)
{
    const auto share = [&](size_t i) { return i < shares.size() ? shares[i] : 0.0; };
    std::array<std::array<double, 4>, 3> rows{};
    double quantitySoFar = 0;
    double valueSoFar = 0;
    for (size_t r = 0; r < 3; ++r) {
        const double quantity = share(AbcQuantityA + 2 * r);
        const double value = share(AbcValueA + 2 * r);
        quantitySoFar += quantity;
        valueSoFar += value;
        rows[r] = {quantity, quantitySoFar, value, valueSoFar};
    }
    return rows;
}

// The six per-group shares come only from ShowAbcGroup. Any group not shown since the last
// ClassifyAbcList reads 0 here and adds nothing to the cumulated cells.
AbcSummary BuildAbcSummary(const AbcInstance& inst, AbcState& state)
{
    auto& g = state.GroupShares;
    g[AbcQuantityUpToB] = g[AbcQuantityA] + g[AbcQuantityB];
    g[AbcValueUpToB] = g[AbcValueA] + g[AbcValueB];
    g[AbcQuantityUpToC] = g[AbcQuantityA] + g[AbcQuantityB] + g[AbcQuantityC];
    g[AbcValueUpToC] = g[AbcValueA] + g[AbcValueB] + g[AbcValueC];

    const std::array<std::array<double, 4>, 3> values = AbcSummaryRows(g);
    // X positions of the four figure columns. Their headings sit at y 5, and rows A, B and C at y
    // 4, 3 and 2.
    const std::array<double, 4> boxX{-14, -10, -6, -2};

    AbcSummary s;
    s.Sheet.append({-15, 10, inst.SummaryTitle});
    s.Sheet.append({-15, 8, QStringLiteral("(Tabellarische Zusammenfassung der Ergebnisse)")});
    s.Sheet.append({-15, 6, QStringLiteral("Gruppe      Anteil an der Artikelgesamtzahl (%)")});
    s.Sheet.append({-4, 6, inst.SummaryValueHeading});
    const std::array<QString, 4> columnHeads{
        QStringLiteral("je Gruppe"), QStringLiteral(" kumuliert"), QStringLiteral("  je Gruppe"),
        QStringLiteral("  kumuliert")};
    for (int c = 0; c < 4; ++c)
        s.Sheet.append({boxX[c], 5, columnHeads[c], true});
    for (int r = 0; r < 3; ++r) {
        const QString letter(QChar(QLatin1Char('A' + r)));
        const double y = 4 - r;
        s.Sheet.append({-15, y, QStringLiteral("  ") + letter + QStringLiteral("  ")});
        for (int c = 0; c < 4; ++c)
            s.Sheet.append({boxX[c], y, UmsatzFmt("%15.1n", values[r][c]), true});
    }

    // The screen sheet is built the same way for both kinds. Only the print form switches between
    // four cells per row and one formatted line per row.
    if (inst.SummaryPrintsQuads) {
        const QString blank = QStringLiteral(" ");
        s.PrintQuads.append({inst.SummaryTitle, blank, blank, blank});
        s.PrintQuads.append({QStringLiteral("(Tabellarische Zusammenfassung der Ergebnisse)"),
                             blank, blank, blank});
        s.PrintQuads.append({QStringLiteral("Gruppe Anteil an der Artikelgesamtzahl (%)"), blank,
                             blank, inst.SummaryValueHeading});
        s.PrintQuads.append({QStringLiteral("                       je Gruppe"),
                             QStringLiteral(" kumuliert "), QStringLiteral("je Gruppe "),
                             QStringLiteral("kumuliert")});
        for (int r = 0; r < 3; ++r) {
            // Group letter followed by 32 blanks, placed in front of the first figure of each
            // printed row.
            const QString label =
                QString(QChar(QLatin1Char('A' + r))) + QString(32, QLatin1Char(' '));
            s.PrintQuads.append(
                {label + UmsatzFmt("%15.1n", values[r][0]), UmsatzFmt("%15.1n", values[r][1]),
                 UmsatzFmt("%15.1n", values[r][2]), UmsatzFmt("%15.1n", values[r][3])});
        }
    } else {
        s.PrintLines.append(inst.SummaryTitle);
        s.PrintLines.append(QStringLiteral("(Tabellarische Zusammenfassung der Ergebnisse)"));
        s.PrintLines.append(rtl::Format(QStringLiteral("%7s%30s%30s"),
                                        {QStringLiteral("Gruppe"),
                                         QStringLiteral(" Anteil an der Artikelgesamtzahl (%)"),
                                         inst.SummaryValueHeading}));
        s.PrintLines.append(rtl::Format(
            QStringLiteral("%7s%16s%16s%16s%16s"),
            {QStringLiteral(" "), QStringLiteral("je Gruppe"), QStringLiteral(" kumuliert "),
             QStringLiteral("  je Gruppe "), QStringLiteral("   kumuliert   ")}));
        for (int r = 0; r < 3; ++r) {
            const QString label =
                QStringLiteral("  ") + QChar(QLatin1Char('A' + r)) + QStringLiteral("  ");
            s.PrintLines.append(
                rtl::Format(QStringLiteral("%7s%15.1n%15.1n%15.1n%15.1n"),
                            {label, values[r][0], values[r][1], values[r][2], values[r][3]}));
        }
    }
    return s;
}

// Builds the procurement summary from the same AbcSummaryRows figures. Rows A, B and C sit at y 1,
// 0 and -1, and the four figures are right-aligned in boxes of width 4 at x -7, -3, 1 and 5.
SheetLayout AbcSummaryLayout(std::span<const double> shares)
{
    SheetLayout l{-10, 10, -15, 6, true};
    const std::array<std::array<double, 4>, 3> values = AbcSummaryRows(shares);
    l.text(QStringLiteral("ABC-ANALYSE"), -9, 5);
    l.text(QStringLiteral("(Tabellarische Zusammenfassung der Ergebnisse)"), -9, 4);
    l.text(QStringLiteral("Gruppe"), -9, 3);
    l.right(QStringLiteral("Anteil an der Gesamtmenge (%)"), -7, 3, 8);
    l.right(QStringLiteral("Anteil am Gesamtverbrauchswert (%)"), 1, 3, 8);
    l.right(QStringLiteral("je Gruppe"), -7, 2, 4);
    l.right(QStringLiteral("kumuliert"), -3, 2, 4);
    l.right(QStringLiteral("je Gruppe"), 1, 2, 4);
    l.right(QStringLiteral("kumuliert"), 5, 2, 4);
    for (int r = 0; r < 3; ++r) {
        const double y = 1 - r;
        l.text(QStringLiteral("  ") + QChar(QLatin1Char('A' + r)) + QStringLiteral("    "), -9, y);
        const double xs[] = {-7, -3, 1, 5};
        for (int k = 0; k < 4; ++k)
            l.right(rtl::Format(QStringLiteral("%13.1n"), {values[r][k]}), xs[k], y, 4);
    }
    return l;
}
