// The five break-even charts, drawn on a recording sheet.
#include "costs/U_AnalyseCharts.h"

#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "testsupport/RecordedLines.h"
#include "testsupport/RecordingSheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace {

using ui::CanvasOp;
using ui::CanvasOpKind;

class BreakEvenCharts : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        sheet = testsupport::NewRecordingSheet();
    }

    // Evaluates p, kv, Kf and the capacity as the form would.
    void Evaluate(const QString& p, const QString& kv, const QString& kf, const QString& cap)
    {
        state = {};
        ASSERT_FALSE(ReadBreakEvenInputs(state, p, kv, kf, cap).has_value());
        ComputeBreakEven(state);
    }

    BreakEvenChartContext Context()
    {
        return {*sheet, state, QStringLiteral("(€)"), [this] { ++refusals; }};
    }

    const QList<CanvasOp>& Ops() const { return sheet->Canvas().Record(); }

    QList<CanvasOp> LinesIn(const QColor& colour) const
    {
        return testsupport::LinesIn(sheet->Canvas(), colour);
    }

    bool HasLine(QPoint a, QPoint b) const { return testsupport::HasLine(sheet->Canvas(), a, b); }

    QPoint Pixel(double x, double y) const { return {sheet->XToPixel(x), sheet->YToPixel(y)}; }

    std::unique_ptr<TBlatt> sheet;
    BreakEvenState state;
    int refusals = 0;
};

const QColor Purple(128, 0, 128);

// Without a break-even (a price at or below the variable cost, or no fixed
// costs) the summary says so in words and no chart marks a crossing: the
// only purple lines are the capacity's.
TEST_F(BreakEvenCharts, NoBreakEvenIsNoCrossingOnAnyChart)
{
    const QStringList cases[] = {
        {"10", "10", "500", "100"}, {"5", "10", "500", "100"}, {"10", "6", "0", "100"}};
    for (const QStringList& c : cases) {
        SCOPED_TRACE(c.join(QStringLiteral(" / ")).toStdString());
        Evaluate(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(state.BreakEvenQuantity, 0);
        const BreakEvenSummary summary = BreakEvenSummaryOf(state);
        EXPECT_TRUE(summary.printList.contains(QStringLiteral("nicht vorhanden !")));
        for (const QStringList& row : BreakEvenSensitivityTable(state).rows.mid(2))
            for (int col : {2, 4, 6})
                EXPECT_NE(row[col].trimmed(), "0") << row.join('|').toStdString();
        for (int item = 0; item < 4; ++item) {
            sheet->Canvas().ClearRecord();
            DrawBreakEvenChartItem(item, Context());
            for (const CanvasOp& op : LinesIn(Purple))
                EXPECT_EQ(op.P1.x(), Pixel(state.Capacity, 0).x()) << "item " << item;
        }
    }
}

TEST_F(BreakEvenCharts, CostChartDrawsTheCostLineAndTheMarkers)
{
    // Step 10, reference 12 * 10 * 6 + 200 = 920: tick 90, y up to 1080.
    Evaluate("10", "6", "200", "100");
    DrawBreakEvenCostChart(Context());
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(sheet->x_max, 130);
    EXPECT_EQ(sheet->y_max, 1080);

    const auto* title = sheet->Canvas().FirstText("Gewinnschwellenanalyse");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(sheet->Canvas().FirstText("Kosten (€)"), nullptr);
    EXPECT_NE(sheet->Canvas().FirstText("Menge"), nullptr);

    const auto* label = sheet->Canvas().FirstText("Kosten");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->P1, Pixel(30, 380));
    EXPECT_EQ(label->Font.Color, TBlatt::ColorOf(4));

    const auto cost = LinesIn(TBlatt::ColorOf(4));
    ASSERT_EQ(cost.size(), 12);
    EXPECT_EQ(cost.first().P1, Pixel(0, 200));
    EXPECT_EQ(cost.last().P2, Pixel(120, 920));

    // Break-even at 50 (cost 500) and the capacity line up to 11 ticks.
    const auto marks = LinesIn(Purple);
    ASSERT_EQ(marks.size(), 3);
    EXPECT_TRUE(HasLine(Pixel(50, 0), Pixel(50, 500)));
    EXPECT_TRUE(HasLine(Pixel(0, 500), Pixel(50, 500)));
    EXPECT_TRUE(HasLine(Pixel(100, 0), Pixel(100, 990)));
    EXPECT_EQ(sheet->Canvas().Pen.Color, QColor(Qt::black));
}

TEST_F(BreakEvenCharts, SmallReferenceGivesTickBelowOne)
{
    // Reference 7.5: tick 0.8 and a y range up to 9.6.
    Evaluate("1", "0", "7,5", "10");
    DrawBreakEvenCostChart(Context());
    EXPECT_EQ(refusals, 0);
    EXPECT_DOUBLE_EQ(sheet->y_max, 9.6);
}

TEST_F(BreakEvenCharts, ZeroReferenceValuesAreRefused)
{
    // No costs at all: nothing to scale the cost chart by; the charts
    // with the revenue line take their scale from it.
    Evaluate("5", "0", "0", "100");
    DrawBreakEvenCostChart(Context());
    EXPECT_EQ(refusals, 1);
    DrawBreakEvenProfitChart(Context());
    DrawBreakEvenTotalsAndUnitsChart(Context());
    EXPECT_EQ(refusals, 1);

    // Fixed costs 0: no break-even, so no sensitivity chart.
    refusals = 0;
    sheet->Canvas().ClearRecord();
    Evaluate("8", "6", "0", "100");
    DrawBreakEvenSensitivityChart(Context());
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(sheet->Canvas().OpsOfKind(CanvasOpKind::Line).isEmpty());

    // Profit exactly 0 at twelve steps: the lower half of the profit chart.
    refusals = 0;
    Evaluate("10", "6", "480", "100");
    DrawBreakEvenProfitChart(Context());
    EXPECT_EQ(refusals, 1);
}

TEST_F(BreakEvenCharts, OverflowingInputsAreRefusedByEveryChart)
{
    // Price 1, variable cost 1e300, capacity 1e10: the cost reference is
    // infinite. The charts over it refuse once each and return; the unit
    // costs (1e300 at every quantity) still have a finite scale.
    Evaluate("1", "1e300", "0", "10000000000");
    for (int item : {0, 1, 3}) {
        refusals = 0;
        DrawBreakEvenChartItem(item, Context());
        EXPECT_EQ(refusals, 1) << item;
    }
    refusals = 0;
    DrawBreakEvenUnitCostChart(Context());
    EXPECT_EQ(refusals, 0);

    // A break-even that overflows: no sensitivity chart either.
    refusals = 0;
    Evaluate("1e-300", "0", "1e300", "100");
    DrawBreakEvenSensitivityChart(Context());
    EXPECT_EQ(refusals, 1);
}

TEST_F(BreakEvenCharts, ProfitChartDrawsCostsRevenueAndProfitLine)
{
    Evaluate("10", "6", "200", "100");
    DrawBreakEvenProfitChart(Context());
    EXPECT_EQ(refusals, 0);
    EXPECT_NE(sheet->Canvas().FirstText("Kosten/Umsatz (€)"), nullptr);
    EXPECT_NE(sheet->Canvas().FirstText("Umsatz"), nullptr);
    // The scale reaches the revenue at twelve steps (1200): every segment
    // of it stands inside the plot.
    EXPECT_EQ(LinesIn(TBlatt::ColorOf(2)).size(), 12);

    // Upper half (drawn last): tick 100, y up to 1200.
    EXPECT_EQ(sheet->AreaTop, 0);
    EXPECT_EQ(sheet->y_max, 1200);
    // Lower half: g2 = 12 * 10 * 4 - 200 = 280, tick 30, ticks every 120;
    // the loss of 200 at 0 stands above the tick at -240, the scale ends at
    // -360.
    sheet->SetScaleBottom(0, 130, -360, 360);
    // Twelve segments; one may leave a gap for a tick label it passes.
    const auto profit = LinesIn(TBlatt::ColorOf(6));
    ASSERT_GE(profit.size(), 12);
    EXPECT_EQ(profit.first().P1, Pixel(0, -200));
    const auto* label = sheet->Canvas().FirstText("Gewinn/Verlust");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->P1, Pixel(30, -80));
    EXPECT_NE(sheet->Canvas().FirstText("Gewinn/Verlust (€)"), nullptr);
    EXPECT_EQ(sheet->Canvas().Pen.Color, QColor(Qt::black));
    EXPECT_EQ(sheet->Canvas().Font.Color, QColor(Qt::black));
}

// Every line drawn stays inside the plot, whichever line is the highest,
// and a loss has tick labels below 0 to be read against.
TEST_F(BreakEvenCharts, EveryLineInsideThePlotAndALossReadable)
{
    const char* cases[][4] = {{"7,5", "2,5", "12", "20"},
                              {"18,50", "12", "640000", "200000"},
                              {"10", "6", "200", "100"},
                              {"1,5", "1", "14", "100"},
                              {"2", "6", "100", "100"}};
    for (const auto& c : cases) {
        for (int item : {0, 1, 3}) {
            sheet->Canvas().ClearRecord();
            refusals = 0;
            Evaluate(c[0], c[1], c[2], c[3]);
            DrawBreakEvenChartItem(item, Context());
            ASSERT_EQ(refusals, 0) << c[0] << " item " << item;
            const BreakEvenState& s = state;
            const double end = 12 * s.TableStep;
            // The upper half (or the whole sheet) is the scale left set.
            const double highest =
                item == 0 ? s.FixedCost + end * s.VariableUnitCost
                          : std::max(s.FixedCost + end * s.VariableUnitCost, end * s.UnitPrice);
            EXPECT_GE(sheet->y_max, highest) << c[0] << " item " << item;
            // Twelve segments, none left out above the top (item 3 adds
            // the price line of its lower half).
            if (item == 0)
                EXPECT_GE(LinesIn(TBlatt::ColorOf(4)).size(), 12) << c[0];
            else
                EXPECT_GE(LinesIn(TBlatt::ColorOf(2)).size(), item == 3 ? 13 : 12)
                    << c[0] << " item " << item;
        }
        // The profit chart's lower half: a tick label below 0 under a loss.
        const BreakEvenState& s = state;
        sheet->Canvas().ClearRecord();
        DrawBreakEvenProfitChart(Context());
        const double lowest = std::min(
            -s.FixedCost, 12 * s.TableStep * (s.UnitPrice - s.VariableUnitCost) - s.FixedCost);
        if (lowest < 0) {
            bool negativeLabel = false;
            for (const ui::CanvasOp& op : sheet->Canvas().OpsOfKind(CanvasOpKind::Text))
                negativeLabel = negativeLabel || op.Text.trimmed().startsWith(u'-');
            EXPECT_TRUE(negativeLabel) << c[0];
        }
    }
}

TEST_F(BreakEvenCharts, UnitCostCurveStartsHighOnlyOnTheWholeSheet)
{
    // Unit cost at the first step 200 / 10 + 6 = 26 above p = 10: tick 3.
    Evaluate("10", "6", "200", "100");
    DrawBreakEvenUnitCostChart(Context());
    EXPECT_EQ(sheet->y_max, 36);
    const double x1 = 10.0 / 12;
    // The curve comes in through the top of the range: from there on all
    // of it is drawn (but for the gap at the y caption it crosses there),
    // nothing above it.
    const auto curve = LinesIn(TBlatt::ColorOf(4));
    ASSERT_FALSE(curve.isEmpty());
    EXPECT_LE(curve.first().P1.y(), sheet->YToPixel(36) + sheet->Canvas().TextHeight() + 1);
    EXPECT_EQ(curve.last().P2, Pixel(120, 200.0 / 120 + 6));
    for (const auto& op : curve)
        EXPECT_GE(std::min(op.P1.y(), op.P2.y()), sheet->YToPixel(36));
    EXPECT_NE(sheet->Canvas().FirstText("Stückkosten"), nullptr);
    EXPECT_NE(sheet->Canvas().FirstText("Preis"), nullptr);

    // The lower half of the combined chart leaves out every segment that
    // starts at or above its top, the first one from 20 ticks included.
    sheet->Canvas().ClearRecord();
    DrawBreakEvenTotalsAndUnitsChart(Context());
    EXPECT_EQ(refusals, 0);
    EXPECT_NE(sheet->Canvas().FirstText("Gesamtgrößen"), nullptr);
    EXPECT_NE(sheet->Canvas().FirstText("Stückgrößen"), nullptr);
    EXPECT_EQ(sheet->Canvas().Pen.Color, QColor(Qt::black));
    sheet->SetScaleBottom(0, 130, 0, 36);
    EXPECT_FALSE(HasLine(Pixel(x1, 60), Pixel(x1, 200 / x1 + 6)));
    for (const auto& op : LinesIn(TBlatt::ColorOf(4))) {
        if (op.P1.y() >= sheet->AreaTop) {  // lower half
            EXPECT_GT(op.P1.y(), sheet->YToPixel(36));
        }
    }
}

// At the largest inputs the fields take, every text stays on the sheet and
// clear of every other, and every line inside its range.
TEST_F(BreakEvenCharts, LargestInputsKeepTextsApartAndLinesInRange)
{
    Evaluate("1e15", "1", "1e15", "1e15");
    for (int item = 0; item < 5; ++item) {
        SCOPED_TRACE(item);
        sheet->Canvas().ClearRecord();
        DrawBreakEvenChartItem(item, Context());
        QList<QRect> boxes;
        for (const auto& op : sheet->Canvas().OpsOfKind(CanvasOpKind::Text)) {
            const QRect box(op.P1, QSize(sheet->Canvas().TextWidth(op.Text),
                                         sheet->Canvas().TextHeight(op.Text)));
            EXPECT_TRUE(sheet->rect().contains(box)) << op.Text.toStdString();
            // A tick label is read as a number: no dozens of digits.
            if (op.Text.trimmed().front().isDigit())
                EXPECT_LE(op.Text.trimmed().size(), 12) << op.Text.toStdString();
            for (const QRect& other : boxes)
                EXPECT_FALSE(box.adjusted(1, 1, -1, -1).intersects(other)) << op.Text.toStdString();
            boxes.append(box);
        }
        for (const auto& op : sheet->Canvas().OpsOfKind(CanvasOpKind::Line))
            EXPECT_TRUE(sheet->rect().contains(op.P1) && sheet->rect().contains(op.P2));
    }
    EXPECT_EQ(refusals, 0);
}

TEST_F(BreakEvenCharts, SensitivityChartDrawsThreeSeries)
{
    // x_BE = 50: y range NiceStepInt(50) = 100, x from 50 to 170.
    Evaluate("10", "6", "200", "100");
    DrawBreakEvenSensitivityChart(Context());
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(sheet->x_min, 50);
    EXPECT_EQ(sheet->x_max, 170);
    EXPECT_EQ(sheet->y_max, TBlatt::NiceStepInt(50));
    EXPECT_NE(sheet->Canvas().FirstText("Variation in %"), nullptr);
    EXPECT_NE(sheet->Canvas().FirstText("Gewinnschwelle (Stück)"), nullptr);

    // Fixed costs: ten segments, labelled at 60 % (break-even 30).
    EXPECT_EQ(LinesIn(TBlatt::ColorOf(4)).size(), 10);
    const auto* fix = sheet->Canvas().FirstText("Fixkostenvariation");
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->P1, Pixel(60, 30));

    // Price: 50 % is below kv (negative, stands at 15 Y), 60 % equals kv
    // (no point); from 70 % on the curve falls and its segments are drawn,
    // the first one with a gap where it crosses the y caption.
    const double Y = sheet->y_max;
    const auto lines = sheet->Canvas().OpsOfKind(CanvasOpKind::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& op) {
        return op.P2 == Pixel(80, 100) && op.P1.x() < op.P2.x() && op.P1.y() < op.P2.y();
    }));
    for (const auto& op : sheet->Canvas().OpsOfKind(CanvasOpKind::Line))
        EXPECT_NE(op.P1, Pixel(50, 15 * Y));
    const auto* price = sheet->Canvas().FirstText("Preisvariation");
    ASSERT_NE(price, nullptr);
    // Over the falling curve, its bottom-left corner at the point.
    EXPECT_EQ(price->P1, Pixel(80, 100) - QPoint(0, sheet->Canvas().TextHeight(price->Text) + 1));
}

TEST_F(BreakEvenCharts, VariantsMoveTheCostLabelAndNarrowTheSensitivityRange)
{
    Evaluate("10", "6", "200", "100");
    BreakEvenChartContext c = Context();
    c.variant.costLabelPoint = 8;
    c.variant.sensitivityXMax = 160;
    DrawBreakEvenCostChart(c);
    const auto* label = sheet->Canvas().FirstText("Kosten");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->P1, Pixel(80, 680));
    DrawBreakEvenSensitivityChart(c);
    EXPECT_EQ(sheet->x_max, 160);
}

TEST_F(BreakEvenCharts, ChartItemsFollowTheRadioGroupOrder)
{
    Evaluate("10", "6", "200", "100");
    const char* titles[] = {"Gewinnschwellenanalyse", "Gewinnschwellenanalyse",
                            "Gewinnschwellenanalyse", "Gesamtgrößen", "Sensitivitätsanalyse"};
    const char* captions[] = {"Kosten (€)", "Kosten/Umsatz (€)", "Stückkosten/Preis (€)",
                              "Kosten/Umsatz (€)", "Gewinnschwelle (Stück)"};
    for (int item = 0; item < 5; ++item) {
        sheet->Canvas().ClearRecord();
        DrawBreakEvenChartItem(item, Context());
        EXPECT_NE(sheet->Canvas().FirstText(titles[item]), nullptr) << item;
        EXPECT_NE(sheet->Canvas().FirstText(captions[item]), nullptr) << item;
    }
    EXPECT_EQ(refusals, 0);
}

}  // namespace
