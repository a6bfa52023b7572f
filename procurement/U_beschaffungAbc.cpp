/*
 * Adapts the shared ABC engine to the material list. MaterialAbcInstance sets the engine's
 * switches and texts, and MaterialAbcSource shows it the materials, keyed by consumption value.
 * RunAbcStep runs one step: mode 0 classifies the whole list, and modes 1 to 3 show group A, B or
 * C. Each step swaps the engine's two header rows for the three of MaterialAbcGrid. ShowAbcSummary
 * builds the group sums in s.Abc and places the summary on a sheet, and the ranking and letters
 * stay in MaterialAbcState from one step to the next.
 */
#include "procurement/U_beschaffungAbc.h"

#include "rtl/Format.h"
#include "shared/umsatz.h"

namespace {

QString MaterialAbcFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QStringList MaterialAbcRow(const AbcRowValues& v)
{
    // Nine cells in the order of MaterialAbcGrid's nine columns: letter, rank, record number,
    // name, key, share, cumulative key, cumulative share, cumulative quantity share.
    return {rtl::Format(QStringLiteral("%4s"), {QString(v.Letter)}),
            rtl::Format(QStringLiteral("%3d"), {v.Place}), rtl::Format(QStringLiteral("%3d"), {v.RecordNo}),
            v.Name, MaterialAbcFmt("%13.2m", v.Key), MaterialAbcFmt("%6.1n", v.Share),
            MaterialAbcFmt("%14.2m", v.CumKey), MaterialAbcFmt("%6.1n", v.CumShare),
            MaterialAbcFmt("%8.1n", v.CumQuantityShare)};
}

KostenGridTable MaterialAbcGrid(const QList<QStringList>& engineRows)
{
    KostenGridTable g;
    g.colCount = 9;
    g.fixedRows = 3;
    g.defaultColWidth = 150;
    // Nine widths, one for each column, in the same order as the rows MaterialAbcRow writes.
    g.colWidths = {50, 50, 50, 150, 150, 75, 150, 75, 85};
    g.rows.append({QStringLiteral("Gruppe"), QStringLiteral("Rang"), QStringLiteral("Satz"),
                   QStringLiteral("Material-"), QStringLiteral("Verbrauchswert   "), QStringLiteral(" "),
                   QStringLiteral("kumulierte     "), QString(), QStringLiteral("kumul.")});
    g.rows.append({QString(), QString(), QStringLiteral("Nr."), QStringLiteral("art"),
                   QStringLiteral("je Materialart   "), QStringLiteral(" "),
                   QStringLiteral("Verbrauchswerte  "), QString(), QStringLiteral("Mengenver-")});
    g.rows.append({QString(), QString(), QString(), QString(), QString(), QStringLiteral("%"), QString(),
                   QStringLiteral("%"), QStringLiteral("brauch %")});
    // The engine's grid starts with its own two header rows.
    g.rows += engineRows.mid(2);
    return g;
}

}  // namespace

AbcInstance MaterialAbcInstance()
{
    AbcInstance i;
    // Turnover key mode with no negative total and without counting quantity; the engine reads
    // these switches on every pass.
    i.TurnoverKey = true;
    i.NegativeTotalAllowed = false;
    i.ZeroQuantityClearsM = false;
    i.CountsQuantity = false;
    i.ListTitle = QStringLiteral("Gesamte Materialliste nach fallenden Verbrauchswerten sortiert");
    i.GroupTitle = QStringLiteral("Materialien der Gruppe %1 nach fallenden Verbrauchswerten sortiert");
    i.GroupLinePattern =
        QStringLiteral("GRUPPE %1: %2% aller Materialien machen %3% des Gesamtverbrauchswertes aus !");
    i.GroupQuantityFormat = QStringLiteral("%6.1n");
    i.OverflowMessage = QStringLiteral("  Bei mindestens einem Datensatz passen \n"
                                       "die Ergebnisse nicht auf den Bildschirm. \n"
                                       "Löschen oder ändern Sie bitte diesen Datensatz !");
    i.SummaryTitle = QStringLiteral("ABC-ANALYSE");
    i.CurveCaption = QStringLiteral(" % des Gesamtverbrauchswertes");
    i.WriteRow = MaterialAbcRow;
    i.GroupRowsShowRank = true;
    return i;
}

QList<AbcRankEntry> RankMaterials(const QList<TMaterialSatz>& materials)
{
    return RankArticles(MaterialAbcSource(materials));
}

MaterialAbcStep RunAbcStep(const QList<TMaterialSatz>& materials, MaterialAbcState& s, int mode)
{
    const AbcInstance inst = MaterialAbcInstance();
    const MaterialAbcSource source(materials);
    // Refreshed at every step, so the count always matches the list this step used.
    s.MaterialCount = int(materials.size());
    MaterialAbcStep step;
    if (mode == 0) {
        const AbcPass pass = ClassifyAbcList(inst, source, s.Abc, QString());
        step.Grid = MaterialAbcGrid(pass.Grid.rows);
        step.Overflow = pass.Overflow;
        step.Ausgabe = inst.ListTitle;
        step.Anteil = QStringLiteral(" ");
        // A new whole list gives new letters, so every group shown before is marked as not shown.
        s.AbcGroupDone = {};
        return step;
    }
    // Mode 1 gives 'A', 2 gives 'B', 3 gives 'C'. Here mode must be 1 to 3, because AbcGroupDone
    // has three entries indexed by mode - 1.
    const QChar letter(QLatin1Char(char('A' + mode - 1)));
    const AbcPass pass = ShowAbcGroup(inst, source, s.Abc, letter, QString());
    step.Grid = MaterialAbcGrid(pass.Grid.rows);
    // The group title's %1 takes the letter, e.g. "… der Gruppe B …".
    step.Ausgabe = inst.GroupTitle.arg(letter);
    step.Anteil = pass.GroupLine;
    s.AbcGroupDone[mode - 1] = true;
    return step;
}

SheetLayout ShowAbcSummary(MaterialAbcState& s)
{
    // Fills s.Abc.GroupShares, which the layout on the next line reads, so the order of the two
    // calls matters.
    BuildAbcSummary(MaterialAbcInstance(), s.Abc);
    // The printed table's items; on the sheet its heading is the title.
    SheetLayout l = AbcSummaryLayout(s.Abc.GroupShares);
    // World coordinates of the summary sheet, matching the range the header gives.
    l.xMin = -10;
    l.xMax = 10;
    l.yMin = -2;
    l.yMax = 5;
    l.upperHalf = false;
    l.items.first().kind = SheetItem::Caption;
    return l;
}
