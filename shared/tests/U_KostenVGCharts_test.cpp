// The charts of the two cost comparisons: a crossing only where the lines
// meet above 0, its guides drawn whole from the axis, none where one way is
// cheaper at every quantity, and no chart where the figures leave no range.
#include "shared/U_KostenVGCharts.h"

#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "testsupport/Readability.h"
#include "testsupport/RecordedLines.h"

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
