// The charts of the two cost comparisons: a crossing only where the lines
// meet above 0, its guides drawn whole from the axis, none where one way is
// cheaper at every quantity, and no chart where the figures leave no range.
#include "shared/U_KostenVGCharts.h"

#include "rtl/Regional.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"
#include "testsupport/Readability.h"
#include "testsupport/RecordedLines.h"
#include "testsupport/TickReading.h"

#include <QRegularExpression>

#include <limits>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class KostenVGChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        sheet.resize(1024, 700);
        sheet.Canvas().SetRecording(true);
    }

    QPoint at(double x, double y) const { return {sheet.XToPixel(x), sheet.YToPixel(y)}; }

    // The crossing's guides, from the axes to (x, y), each drawn whole.
    void expectCrossingAt(double x, double y)
    {
        const QList<ui::CanvasOp> red = testsupport::LinesIn(sheet.Canvas(), Qt::red);
        ASSERT_EQ(red.size(), 2);
        EXPECT_EQ(red[0].P1, at(0, y));
        EXPECT_EQ(red[0].P2, at(x, y));
        EXPECT_EQ(red[1].P1, at(x, 0));
        EXPECT_EQ(red[1].P2, at(x, y));
        EXPECT_GT(x, 0);
        EXPECT_LT(x, sheet.x_max);
        EXPECT_LT(y, sheet.y_max);
    }

    void expectReadable()
    {
        int read = 0;
        EXPECT_EQ(testsupport::TickLabelsOffTheirTicks(sheet, &read), QStringList());
        EXPECT_GE(read, 8);
        EXPECT_EQ(testsupport::TickLabelsStruckThrough(sheet.Canvas()), QStringList());
        EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)),
                  QStringList());
    }

    TBlatt sheet;
    int refused = 0;
    std::function<void()> refuse = [this] { ++refused; };
};

TEST_F(KostenVGChart, PlantComparisonMarksACrossingOnlyWhereTheLinesMeetAboveZero)
{
    struct Case {
        PlantComparisonInput in;  // quantity, fixed 1, fixed 2, variable 1, variable 2
        bool meet;
    };
    const Case cases[] = {
        {{5000, 640000, 13000, 153, 246}, true},
        {{1000, 1e10, 4000, 5, 8}, true},        // meet at 3.333.332.000
        {{100, 1000, 2000000, 5, 5.01}, false},  // meet at -199.900.000
        {{1000, 4000, 10000, 5, 8}, false},
        {{10, 500, 500, 3, 2}, false},  // meet at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.FixedCost1);
        sheet.Canvas().ClearRecord();
        DrawPlantComparisonChart(sheet, c.in, refuse);
        ASSERT_EQ(refused, 0);
        const double x =
            (c.in.FixedCost1 - c.in.FixedCost2) / (c.in.VariableCost2 - c.in.VariableCost1);
        if (c.meet) {
            expectCrossingAt(x, c.in.VariableCost1 * x + c.in.FixedCost1);
        } else {
            EXPECT_TRUE(testsupport::LinesIn(sheet.Canvas(), Qt::red).isEmpty());
            EXPECT_GE(sheet.x_max, c.in.Quantity) << "the chart runs over the quantity asked for";
        }
        EXPECT_NE(sheet.Canvas().FirstText(QStringLiteral("Anlage 1")), nullptr);
        EXPECT_NE(sheet.Canvas().FirstText(QStringLiteral("Anlage 2")), nullptr);
        // The axis runs to the highest line, not to a power of ten past it
        // (1000 / 4000 / 10000 / 5 / 8: 34.000 at the end, axis to 40.000).
        const double top = std::max({c.in.FixedCost1, c.in.FixedCost2,
                                     sheet.x_max * c.in.VariableCost1 + c.in.FixedCost1,
                                     sheet.x_max * c.in.VariableCost2 + c.in.FixedCost2});
        EXPECT_LE(top, sheet.y_max);
        EXPECT_GT(top, 0.7 * sheet.y_max);
        expectReadable();
    }
}

TEST_F(KostenVGChart, MakeOrBuyMarksACrossingOnlyWhereTheLinesMeetAboveZero)
{
    struct Case {
        MakeOrBuyInput in;  // quantity, fixed, own variable, bought-in
        bool meet;
    };
    const Case cases[] = {
        {{5000, 23000, 153, 246}, true},
        {{10, 1e10, 5, 8}, true},          // meet at 3.333.333.333,3
        {{100, 2000000, 5.01, 5}, false},  // meet at -200.000.000
        {{10, 0, 153, 246}, false},        // meet at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.FixedCostOwn);
        sheet.Canvas().ClearRecord();
        DrawMakeOrBuyChart(sheet, c.in, refuse);
        ASSERT_EQ(refused, 0);
        const double x = c.in.FixedCostOwn / (c.in.VariableCostBuy - c.in.VariableCostOwn);
        if (c.meet) {
            expectCrossingAt(x, c.in.VariableCostBuy * x);
        } else {
            EXPECT_TRUE(testsupport::LinesIn(sheet.Canvas(), Qt::red).isEmpty());
            EXPECT_GE(sheet.x_max, c.in.Quantity);
        }
        expectReadable();
    }
}

// Figures of 10 to 14 digits: the labels of both axes read in the
// program's format, with thousands points and, from eight digits on, in
// "Tsd." … "Bio." as every chart writes them (never "18000000000000").
TEST_F(KostenVGChart, LargeFiguresAreLabelledInUnitsWithThousandsPoints)
{
    static const QRegularExpression label(
        QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{3}){0,2}(,[0-9]+)?( (Tsd|Mio|Mrd|Bio)\\.)?$"));
    const PlantComparisonInput plants[] = {
        {1000, 1e10, 4000, 5, 8},
        {100000, 1.8e13, 2e12, 1e6, 1.1e6},
        {5000, 640000, 13000, 153, 246},
    };
    for (const PlantComparisonInput& in : plants) {
        SCOPED_TRACE(in.FixedCost1);
        sheet.Canvas().ClearRecord();
        DrawPlantComparisonChart(sheet, in, refuse);
        ASSERT_EQ(refused, 0);
        for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Text)) {
            const QString t = op.Text.trimmed();
            if (!t.isEmpty() && t[0].isDigit())
                EXPECT_TRUE(label.match(t).hasMatch()) << t.toStdString();
        }
        expectReadable();
    }
    sheet.Canvas().ClearRecord();
    DrawMakeOrBuyChart(sheet, {10, 1e10, 5, 8}, refuse);
    expectReadable();
}

// A range over every line drawn: from a multiple of its step below the
// lowest value (a loss has ticks below the axis and lies above the bottom
// edge) to one above the highest, 0 always inside.
TEST(ChartRange, TheRangeHoldsEveryLineWithTicksOnBothSidesOfZero)
{
    struct Case {
        QList<double> values;
        double lo, hi, step;
    };
    const Case cases[] = {
        {{-640000, 1360000}, -800000, 1400000, 200000},
        {{-640000, 2000000}, -1000000, 2500000, 500000},  // the top on a step: one more
        {{100, 275}, 0, 300, 50},
        {{-3, -0.5}, -3.5, 0, 0.5},
        {{38800, 41200}, 0, 45000, 5000},
    };
    for (const Case& c : cases) {
        chartlines::RangeOverLines lines;
        for (double v : c.values)
            lines.Take(v);
        ASSERT_TRUE(lines.Range().ok());
        const chartlines::ChartRange r = lines.Range();
        ASSERT_TRUE(r.ok());
        EXPECT_DOUBLE_EQ(r.lo, c.lo) << c.values.first();
        EXPECT_DOUBLE_EQ(r.hi, c.hi) << c.values.first();
        EXPECT_DOUBLE_EQ(r.step, c.step) << c.values.first();
    }
    // Without 0: a total cost from 38.800 to 41.200 over its own range.
    chartlines::RangeOverLines cost(false);
    cost.TakeLine(38800, 41200);
    EXPECT_DOUBLE_EQ(cost.Range().lo, 38500);
    EXPECT_DOUBLE_EQ(cost.Range().hi, 41500);
    EXPECT_DOUBLE_EQ(cost.Range().step, 500);
    chartlines::RangeOverLines none;
    none.Take(0);
    EXPECT_FALSE(none.Range().ok());
    chartlines::RangeOverLines overflow;
    overflow.TakeLine(1, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(overflow.Range().ok());
}

// A label at the right end of the range stands whole on the area.
TEST_F(KostenVGChart, ALabelAtTheRightEndStandsWhole)
{
    sheet.SetScale(0, 10, 0, 10);
    sheet.DrawAxes();
    chartlines::LabelInRange(sheet, QStringLiteral("Kapitalvariation"), 10, 5);
    const ui::CanvasOp* t = sheet.Canvas().FirstText(QStringLiteral("Kapitalvariation"));
    ASSERT_NE(t, nullptr);
    EXPECT_LE(t->P1.x() + sheet.Canvas().TextWidth(t->Text), sheet.AreaRight - 2);
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)), QStringList());
}

// Figures that give no crossing to show, or costs beyond any scale step,
// give no chart rather than a range made of an overflowed step.
TEST_F(KostenVGChart, NoChartWithoutARange)
{
    DrawMakeOrBuyChart(sheet, {10, 1e300, 0, 1}, refuse);
    DrawMakeOrBuyChart(sheet, {10, 100, 5, 5}, refuse);
    DrawPlantComparisonChart(sheet, {10, 1e15, 0, 1, 2}, refuse);
    DrawPlantComparisonChart(sheet, {10, 0, 1e300, 1, 2}, refuse);
    EXPECT_EQ(refused, 4);
    EXPECT_TRUE(sheet.Canvas().Record().isEmpty());
}

}  // namespace
