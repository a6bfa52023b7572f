// The ABC analysis of materials: classification by the 75/95 rule with its
// two fix-ups, the order of equal values, the group tables and sentences,
// the guard, the summary and the curve.
#include "procurement/U_beschaffungAbc.h"
#include "procurement/U_beschaffungCharts.h"
#include "procurement/tests/BeschReadable.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"

#include <climits>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// One material per value, consumption 1 each unless given.
QList<TMaterialSatz> UBeschAbcMaterials(std::initializer_list<double> values, double consumption = 1)
{
    QList<TMaterialSatz> list;
    int k = 0;
    for (double v : values) {
        TMaterialSatz m;
        m.Materialart = QStringLiteral("Material %1").arg(++k);
        m.Verbrauch = consumption;
        m.Bezugspreis = v / consumption;
        m.Verbrauchswert = v;
        list.append(m);
    }
    return list;
}

class UBeschAbc : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    MaterialAbcStep whole(const QList<TMaterialSatz>& materials)
    {
        s.Abc.Ranking = RankMaterials(materials);
        return RunAbcStep(materials, s, 0);
    }
    static QString letters(const KostenGridTable& g)
    {
        QString out;
        for (int r = 3; r < g.rowCount(); ++r)
            out += g.rows[r][0].trimmed();
        return out;
    }
    MaterialAbcState s;
};

TEST_F(UBeschAbc, LettersFollowTheRuleAndItsFixUps)
{
    struct Case {
        std::initializer_list<double> values;
        const char* letters;
    };
    const Case cases[] = {
        {{50, 30, 10, 5, 3, 2}, "ABBBCC"},  // cumulative 50, 80, 90, 95, 98, 100
        {{80, 10, 6, 4}, "ABCC"},           // rank 1 above 75 % is A
        {{97, 3}, "AB"},                    // rank 2 is never C
        {{754, 146, 100}, "ABC"},           // 75,4 % still A
        {{759, 200, 41}, "ABC"},            // 75,9 % cut to 75: A; 95,9 % cut to 95: B
        {{0, 0, 0}, "AAA"},                 // no total value: every share 0
    };
    for (const Case& c : cases) {
        const QList<TMaterialSatz> materials = UBeschAbcMaterials(c.values);
        const MaterialAbcStep step = whole(materials);
        EXPECT_EQ(letters(step.Grid), QString::fromLatin1(c.letters));
    }
}

TEST_F(UBeschAbc, WholeListLayoutAndRows)
{
    QList<TMaterialSatz> materials = UBeschAbcMaterials({30, 50, 10, 5, 3, 2}, 10);
    materials[1].Materialart = QStringLiteral("Hydraulikzylinder doppelt wirkend");
    s.AbcGroupDone = {true, true, true};
    const MaterialAbcStep step = whole(materials);
    const KostenGridTable& g = step.Grid;
    EXPECT_EQ(step.Ausgabe, "Gesamte Materialliste nach fallenden Verbrauchswerten sortiert");
    EXPECT_EQ(step.Anteil, " ");
    EXPECT_EQ(g.colCount, 9);
    EXPECT_EQ(g.fixedRows, 3);
    EXPECT_EQ(g.rowCount(), 6 + 3);
    EXPECT_EQ(g.colWidths.mid(0, 3), (QList<int>{50, 50, 50}));
    EXPECT_EQ(g.colWidths.mid(5), (QList<int>{75, 150, 75, 85}));
    EXPECT_EQ(g.rows[0][8], "kumul.");
    EXPECT_EQ(g.rows[2][8], "brauch %");
    EXPECT_EQ(g.rows[3], (QStringList{"   A", "  1", "  2", "Hydraulikzylinder doppelt wirkend",
                                      "      50,00 €", "  50,0", "       50,00 €", "  50,0", "    16,7"}));
    EXPECT_EQ(g.rows[4][6], "       80,00 €");
    EXPECT_EQ(s.MaterialCount, 6);
    EXPECT_EQ(s.AbcGroupDone, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(s.Abc.Letters, "ABBBCC");
}

TEST_F(UBeschAbc, EqualValuesKeepTheSortsOrder)
{
    // The quicksort with the middle pivot leaves records 3, 4, 2 before 1.
    const QList<TMaterialSatz> materials = UBeschAbcMaterials({5, 10, 10, 10});
    QList<int> order;
    for (const AbcRankEntry& e : RankMaterials(materials))
        order << e.RecordNo;
    EXPECT_EQ(order, (QList<int>{3, 4, 2, 1}));
    const MaterialAbcStep step = whole(materials);
    EXPECT_EQ(step.Grid.rows[3][2].trimmed(), "3");
    EXPECT_EQ(step.Grid.rows[6][2].trimmed(), "1");
}

TEST_F(UBeschAbc, GroupTablesShowTheirMembersWithOverallRanks)
{
    const QList<TMaterialSatz> materials = UBeschAbcMaterials({50, 30, 10, 5, 3, 2}, 10);
    whole(materials);
    const MaterialAbcStep b = RunAbcStep(materials, s, 2);
    EXPECT_EQ(b.Ausgabe, "Materialien der Gruppe B nach fallenden Verbrauchswerten sortiert");
    EXPECT_EQ(b.Anteil, "GRUPPE B:   50,0% aller Materialien machen   45,0% des Gesamtverbrauchswertes aus !");
    ASSERT_EQ(b.Grid.rowCount(), 3 + 3);
    EXPECT_EQ(b.Grid.rows[3][1].trimmed(), "2");  // overall rank
    EXPECT_EQ(b.Grid.rows[5][1].trimmed(), "4");
    EXPECT_EQ(b.Grid.rows[3][7].trimmed(), "80,0");  // running over all ranks
    EXPECT_EQ(s.AbcGroupDone, (std::array<bool, 3>{false, true, false}));

    // 97/3: group C has no rows and its sentence carries 0,0 twice.
    const QList<TMaterialSatz> two = UBeschAbcMaterials({97, 3});
    whole(two);
    const MaterialAbcStep c = RunAbcStep(two, s, 3);
    EXPECT_EQ(c.Grid.rowCount(), 3);
    EXPECT_EQ(c.Anteil, "GRUPPE C:    0,0% aller Materialien machen    0,0% des Gesamtverbrauchswertes aus !");
}

TEST_F(UBeschAbc, GuardStopsTheListAndClearsTheGroupFlags)
{
    const QList<TMaterialSatz> materials = UBeschAbcMaterials({20e9, 5, 1e10});
    s.AbcGroupDone = {true, true, true};
    s.Abc.GroupShares.fill(33);
    const MaterialAbcStep step = whole(materials);
    ASSERT_TRUE(step.Overflow);
    EXPECT_EQ(*step.Overflow, "  Bei mindestens einem Datensatz passen \ndie Ergebnisse nicht auf den "
                              "Bildschirm. \nLöschen oder ändern Sie bitte diesen Datensatz !");
    EXPECT_EQ(step.Grid.rowCount(), 3);  // the first rank already overflows
    EXPECT_EQ(s.AbcGroupDone, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(s.Abc.GroupShares[AbcValueA], 0);
}

TEST_F(UBeschAbc, SummaryAddsUpTheGroupsAndLaysOutTheTable)
{
    const QList<TMaterialSatz> materials = UBeschAbcMaterials({50, 30, 10, 5, 3, 2});
    whole(materials);
    for (int mode = 1; mode <= 3; ++mode)
        RunAbcStep(materials, s, mode);
    const SheetLayout l = ShowAbcSummary(s);
    const auto& g = s.Abc.GroupShares;
    EXPECT_DOUBLE_EQ(g[AbcValueA], 50);
    EXPECT_NEAR(g[AbcQuantityB], 50, 1e-9);
    EXPECT_DOUBLE_EQ(g[AbcValueUpToB], 95);
    EXPECT_NEAR(g[AbcQuantityUpToB], 100.0 * 4 / 6, 1e-9);
    EXPECT_NEAR(g[AbcValueUpToC], 100, 1e-9);
    EXPECT_NEAR(g[AbcQuantityUpToC], 100, 1e-9);

    EXPECT_EQ(l.xMin, -10);
    EXPECT_EQ(l.yMax, 5);
    EXPECT_EQ(l.items.first().kind, SheetItem::Caption);
    EXPECT_EQ(l.items.first().text, "ABC-ANALYSE");
    QStringList rowB;
    for (const SheetItem& it : l.items)
        if (it.kind == SheetItem::RightText && it.y == 0)
            rowB << it.text.trimmed();
    EXPECT_EQ(rowB, (QStringList{"50,0", "66,7", "45,0", "95,0"}));
}

TEST_F(UBeschAbc, CurveRunsThroughTheGroupMarksWithDottedGuides)
{
    std::array<double, 10> g{};
    // A steep A line, as a few dear materials give: 2 % of the quantity.
    g[AbcValueA] = 70, g[AbcQuantityA] = 2, g[AbcValueB] = 25, g[AbcQuantityB] = 48;
    g[AbcValueC] = 5, g[AbcQuantityC] = 50, g[AbcQuantityUpToB] = 50, g[AbcValueUpToB] = 95;
    g[AbcQuantityUpToC] = 100, g[AbcValueUpToC] = 100;
    TBlatt sheet;
    sheet.resize(600, 400);
    sheet.Canvas().SetRecording(true);
    DrawAbcCurve(sheet, g);
    ui::TCanvas& c = sheet.Canvas();
    EXPECT_NE(c.FirstText("ABC-Analyse"), nullptr);
    EXPECT_NE(c.FirstText(" % des Gesamtverbrauchswertes"), nullptr);
    ASSERT_NE(c.FirstText("B-Güter"), nullptr);
    EXPECT_EQ(c.FirstText("B-Güter")->Font.Color, QColor(Qt::red));
    EXPECT_EQ(c.FirstText("C-Güter")->Font.Color, QColor(Qt::magenta));

    int dotted = 0, thick = 0;
    for (const ui::CanvasOp& op : c.Record()) {
        if (op.Kind != ui::CanvasOpKind::Line)
            continue;
        if (op.Pen.Style == ui::psDot) {
            ++dotted;
            EXPECT_EQ(op.Pen.Color, QColor(Qt::black));
        }
        thick += op.Pen.Width == 2;
    }
    EXPECT_GE(dotted, 6);  // the guides, then the ticks drawn again
    EXPECT_EQ(thick, 3);  // the three group lines, none broken by a tick label
    EXPECT_EQ(c.Pen.Style, ui::psSolid);
    // The y labels stand left of the axis, where no group line runs.
    const int axis = sheet.XToPixel(0);
    for (const char* label : {"5", "50", "100"}) {
        // The leftmost of the label's texts is the y axis's (the x axis
        // has one of the same number further right).
        int right = INT_MAX;
        for (const ui::CanvasOp& op : c.Record())
            if (op.Kind == ui::CanvasOpKind::Text && op.Text == QLatin1String(label))
                right = std::min(right, op.P1.x() + c.TextWidth(op.Text));
        EXPECT_LT(right, axis) << label;
    }
    // The captions clear of the tick labels, all on the sheet.
    EXPECT_EQ(beschtest::Unreadable(testsupport::AuditSheet(c, &sheet)), QStringList());
}

}  // namespace
