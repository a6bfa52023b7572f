// The order-quantity charts draw the costs of the model their table
// computes: the outside store's rate beyond the capacity, nothing for an
// order the own store cannot hold.
#include "procurement/U_OptBest.h"
#include "procurement/U_OptBestChartKit.h"
#include "procurement/U_OptBestCharts.h"
#include "procurement/U_OptBest_CostTables.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "testsupport/RecordedLines.h"
#include "testsupport/RecordingSheet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

class OptChartModel : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Evaluates the model from the texts (OptField order) and builds its table.
    OptCostTable evaluate(int model, bool outside, std::array<QString, OptFieldCount> texts)
    {
        s.OptModel = quint16(model);
        s.OutsideStoreOn = outside;
        EXPECT_FALSE(CheckOptInputs(s, texts).has_value());
        EvaluateOptModel(s);
        return CostTableOfModel(s);
    }

    // The sample at quantity q, which must lie on the sample grid.
    static size_t SampleAt(const OptBestState& s, double q)
    {
        const double k = (q - s.TableStep) / (s.TableStep / 12);
        EXPECT_DOUBLE_EQ(k, std::round(k)) << q;
        return size_t(std::lround(k));
    }

    OptBestState s;
};

// Own and outside store (3600 / 100 / 10 / 20 %, capacity 400, outside
// 30 %): the curve's lowest point is the optimum of the table, and at
// 800 it reads what the table's row reads.
TEST_F(OptChartModel, OutsideStoreCurvesAreTheTablesCosts)
{
    const OptCostTable table =
        evaluate(3, true, {"3600", "100", "400", "10", "20", "30", "", "", "", "", ""});
    ASSERT_TRUE(table.detailButton);
    EXPECT_NEAR(s.OutsideOptimumCost, 1224.81, 0.005);
    double lowest = HUGE_VAL;
    for (const double v : s.SampleOrderHold)
        lowest = std::min(lowest, v);
    EXPECT_GE(lowest, s.OutsideOptimumCost - 1e-9);

    bool found = false;
    for (int row = 2; row < table.rowCount; ++row)
        if (table.cell(row, 1).trimmed() == "800") {
            found = true;
            EXPECT_EQ(table.cell(row, 7).trimmed(), "1.350,00 €");
        }
    ASSERT_TRUE(found);
    EXPECT_NEAR(s.SampleOrderHold[SampleAt(s, 800)], 1350, 1e-9);
    EXPECT_NEAR(s.SampleTotal[SampleAt(s, 800)], 1350 + s.OptPurchaseCost, 1e-6);
}

// Capacity limits without an outside store (models 2 and 8): the table
// has no row beyond the capacity, the samples no cost there, and neither
// half of the chart draws right of the capacity.
TEST_F(OptChartModel, NoCostIsDrawnForOrdersTheStoreCannotHold)
{
    struct Case {
        int model;
        std::array<QString, OptFieldCount> texts;
    };
    const Case cases[] = {
        {2, {"3600", "50", "700", "10", "10", "", "", "", "", "", ""}},
        {8, {"2000", "50", "380", "6", "10", "", "", "400", "5", "800", "4,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const OptCostTable table = evaluate(c.model, false, c.texts);
        const double C = s.OptCapacity;
        for (int row = 2; row < table.rowCount; ++row) {
            double q = 0;
            if (rtl::TryStrToFloat(table.cell(row, 1).trimmed(), q)) {
                EXPECT_LE(q, C) << row;
            }
        }
        bool feasibleSeen = false;
        for (int k = 1; k <= OptSampleCount; ++k) {
            const double x = optchart::SampleX(s.TableStep, k);
            feasibleSeen = feasibleSeen || x <= C;
            if (c.model == 8)
                EXPECT_EQ(std::isnan(s.SampleTotal[size_t(k - 1)]), x > C) << x;
        }
        EXPECT_TRUE(feasibleSeen);

        for (bool upper : {true, false}) {
            auto sheet = testsupport::NewRecordingSheet();
            const OptChartContext context{*sheet, s, QStringLiteral("€"), {}};
            if (upper)
                ASSERT_TRUE(c.model == 2 ? DrawCostCurvesModel2(context)
                                         : DrawCostCurvesModel8(context));
            else
                ASSERT_TRUE(c.model == 2 ? DrawTotalCostModel2(context)
                                         : DrawTotalCostModel8(context));
            const int capacityX = sheet->XToPixel(C);
            int curveLines = 0;
            for (const QColor& colour :
                 {optchart::Blue, optchart::Green, optchart::Purple, optchart::Red}) {
                for (const ui::CanvasOp& line : testsupport::LinesIn(sheet->Canvas(), colour)) {
                    // Markers are vertical or start at the y axis.
                    if (line.P1.x() == line.P2.x() || line.P1.x() == sheet->XToPixel(0))
                        continue;
                    ++curveLines;
                    EXPECT_LE(std::max(line.P1.x(), line.P2.x()), capacityX + 1)
                        << (upper ? "upper" : "lower");
                }
            }
            EXPECT_GT(curveLines, 0);
        }
    }
}

// A money cell as a figure: "1.350,00 €" gives 1350.
double OptMoneyCell(const QString& cell)
{
    QString t = cell;
    t.remove(QStringLiteral("€")).remove(u'.').replace(u',', u'.');
    return t.trimmed().toDouble();
}

// Every sum of a cost table is its exact value rounded once: the parts as
// shown add up to it within their rounding, never more (the outside store
// of model 9 at 800 is 151,88 and the row 895,63).
TEST_F(OptChartModel, RowSumsAreTheirExactValuesRoundedOnce)
{
    const std::array<QString, OptFieldCount> discountCase{"1000", "100", "500", "10",  "20", "30",
                                                          "",     "400", "9,5", "800", "9"};
    const OptCostTable table = evaluate(9, true, discountCase);
    bool found = false;
    for (int row = 2; row < table.rowCount; ++row) {
        const QStringList& r = table.cells[row];
        if (r.value(1).trimmed().isEmpty())
            continue;
        EXPECT_NEAR(OptMoneyCell(r[4]) + OptMoneyCell(r[5]) + OptMoneyCell(r[6]),
                    OptMoneyCell(r[7]), 0.0201)
            << r.join(u'|').toStdString();
        const int i = row - 1;
        EXPECT_EQ(r[7].trimmed(), rtl::Format("%.2m", {s.RowOrderingCost[i] + s.RowOwnStoreCost[i] +
                                                       s.RowOutsideStoreCost[i]}));
        if (r[1].trimmed() == "800,00") {
            found = true;
            EXPECT_EQ(r[6].trimmed(), "151,88 €");
            EXPECT_EQ(r[7].trimmed(), "895,63 €");
        }
    }
    EXPECT_TRUE(found);

    for (int model : {7, 8}) {
        OptBestState fresh;
        s = fresh;
        const OptCostTable t = evaluate(model, false, discountCase);
        for (int row = 2; row < t.rowCount; ++row) {
            const QStringList& r = t.cells[row];
            if (r.value(1).trimmed().isEmpty())
                continue;
            EXPECT_NEAR(OptMoneyCell(r[3]) + OptMoneyCell(r[4]), OptMoneyCell(r[5]), 0.0151)
                << model << " " << r.join(u'|').toStdString();
            EXPECT_NEAR(OptMoneyCell(r[5]) + OptMoneyCell(r[6]), OptMoneyCell(r[7]), 0.0151)
                << model << " " << r.join(u'|').toStdString();
        }
    }
}

// Every model: where a table row's quantity lies on the chart's sample
// grid, the chart's sample is the row's last figure (the total, or the sum
// of the costs where the row shows no purchase).
TEST_F(OptChartModel, EveryChartSampleOnARowIsTheRowsCost)
{
    const QString scale[4] = {"400", "9,5", "800", "9"};
    for (int model = 1; model <= 12; ++model) {
        SCOPED_TRACE(model);
        const int m = model - 1;
        const bool capacity = (m % 6) % 3 >= 1, outside = (m % 6) % 3 == 2;
        const bool shortage = (m % 6) >= 3, discount = m >= 6;
        std::array<QString, OptFieldCount> texts{"1000",
                                                 "100",
                                                 capacity ? "500" : "",
                                                 "10",
                                                 "20",
                                                 outside ? "30" : "",
                                                 shortage ? "60" : ""};
        if (discount)
            for (int i = 0; i < 4; ++i)
                texts[size_t(int(OptField::Rabatt1) + i)] = scale[i];
        OptBestState fresh;
        s = fresh;
        const OptCostTable table = evaluate(model, outside, texts);
        if (model <= 2)
            continue;  // models 1 and 2 draw their own curves (above)
        const bool plainSum = model == 9 ? outside : model == 3 && table.detailButton;
        const SampleArray& samples = plainSum                         ? s.SampleOrderHold
                                     : (shortage && s.CostGridOutput) ? s.SampleCostSum
                                                                      : s.SampleTotal;
        int compared = 0;
        for (int row = 2; row < table.rowCount; ++row) {
            const QStringList& r = table.cells[row];
            double q = 0;
            if (!rtl::TryStrToFloat(r.value(1).trimmed().remove(u'.'), q))
                continue;
            const double k = (q - s.TableStep) / (s.TableStep / 12);
            if (k < 0 || k >= OptSampleCount || k != std::round(k))
                continue;
            const QString last = r.value(table.colCount - 1);
            const double shown = OptMoneyCell(last);
            const double tolerance = last.contains(u',') ? 0.02 : 1.0;
            EXPECT_NEAR(samples[size_t(k)], shown, tolerance) << "row " << row << " at " << q;
            ++compared;
        }
        EXPECT_GT(compared, 0);
    }
}

}  // namespace

namespace {

// One figure reads the same wherever it stands: the optimum row of the
// table is the headline's cost, and a quantity's cost sum is the same in
// the components and the totals view (each the exact value rounded once).
class OptOneFigure : public OptChartModel {};

QString OptRowCell(const OptCostTable& t, const QString& qty, int col)
{
    for (int row = 2; row < t.rowCount; ++row)
        if (t.cell(row, 1).trimmed() == qty)
            return t.cell(row, col).trimmed();
    return QStringLiteral("no row ") + qty;
}

TEST_F(OptOneFigure, OptimumRowReadsAsTheHeadline)
{
    // Model 1: ordering and holding cost are 158,1139 each at the optimum.
    OptCostTable t = evaluate(1, false, {"1000", "50", "", "10", "10", "", "", "", "", "", ""});
    EXPECT_EQ(rtl::Format("%.2m", {s.EoqCost}), "316,23 €");
    EXPECT_EQ(OptRowCell(t, rtl::Format("%.0f", {s.EoqQty}), 5), "316,23 €");

    // Model 3 with the outside store.
    s = OptBestState{};
    t = evaluate(3, true, {"3600", "100", "400", "10", "20", "30", "", "", "", "", ""});
    EXPECT_EQ(rtl::Format("%.2m", {s.OutCost}), "1.224,81 €");
    EXPECT_EQ(OptRowCell(t, rtl::Format("%.0f", {s.OutQty}), 7), "1.224,81 €");
}

TEST_F(OptOneFigure, ACostSumReadsTheSameInBothViews)
{
    const std::array<QString, OptFieldCount> model11{"1000", "100", "500", "10",  "20", "",
                                                     "60",   "400", "9,5", "800", "9"};
    evaluate(11, false, model11);
    s.CostGridOutput = true;
    const OptCostTable parts = CostTableOfModel(s);
    s.CostGridOutput = false;
    const OptCostTable totals = CostTableOfModel(s);
    const QString inParts = OptRowCell(parts, "600", 7);
    EXPECT_EQ(inParts, OptRowCell(totals, "600", 4));
    EXPECT_TRUE(inParts.startsWith("594,1")) << inParts.toStdString();
}

}  // namespace

namespace {

// The cost curves of the shortage models with a capacity: at every
// quantity the cost of the table's rule, the optimum on the curve and its
// lowest point, no cost the store cannot hold.
class OptCapacityCurves : public OptChartModel {
protected:
    // Every sample against the optimum: none cheaper, none NaN (the store
    // holds its full stock at every quantity).
    void expectOptimumLowest(const SampleArray& samples, double optimum)
    {
        for (int k = 1; k <= OptSampleCount; ++k) {
            const double v = samples[size_t(k - 1)];
            EXPECT_FALSE(std::isnan(v)) << optchart::SampleX(s.TableStep, k);
            EXPECT_GE(v, optimum - 1e-6) << optchart::SampleX(s.TableStep, k);
        }
    }
};

TEST_F(OptCapacityCurves, Model11CurvesPassTheOptimum)
{
    const std::array<QString, OptFieldCount> texts{"1000", "100", "500", "10",  "20", "",
                                                   "60",   "400", "9,5", "800", "9"};
    for (bool parts : {false, true}) {
        SCOPED_TRACE(parts);
        s = OptBestState{};
        evaluate(11, false, texts);
        s.CostGridOutput = parts;
        const OptCostTable table = CostTableOfModel(s);
        EXPECT_DOUBLE_EQ(s.CapOptQty, 800);
        const SampleArray& samples = parts ? s.SampleCostSum : s.SampleTotal;
        const double optimum = parts ? s.OptimumCostSum : s.OptimumTotalCost;
        EXPECT_NEAR(optimum, parts ? 710 : 9710, 1e-6);
        // Without the purchase the discount makes larger orders dearer: only
        // the total has its lowest point at the optimum.
        expectOptimumLowest(samples, parts ? -HUGE_VAL : optimum);
        // Every row on the sample grid, the optimum among them, is its sample.
        int compared = 0;
        bool optimumSeen = false;
        for (int row = 2; row < table.rowCount; ++row) {
            double q = 0;
            if (!rtl::TryStrToFloat(table.cell(row, 1).trimmed().remove(u'.'), q))
                continue;
            const double k = (q - s.TableStep) / (s.TableStep / 12);
            if (k < 0 || k >= OptSampleCount || k != std::round(k))
                continue;
            EXPECT_NEAR(samples[size_t(k)], OptMoneyCell(table.cell(row, table.colCount - 1)),
                        0.006)
                << q;
            optimumSeen = optimumSeen || q == 800;
            ++compared;
        }
        EXPECT_TRUE(optimumSeen);
        EXPECT_GT(compared, 5);
    }
}

TEST_F(OptCapacityCurves, Model5CurveEndsNowhereBelowItsOptimum)
{
    evaluate(5, false, {"1000", "50", "200", "10", "10", "", "30", "", "", "", ""});
    ASSERT_EQ(s.CapStock, s.OptCapacity);
    s.CostGridOutput = false;
    CostTableOfModel(s);
    EXPECT_EQ(rtl::Format("%.2m", {s.OptimumTotalCost}), "10.283,18 €");
    expectOptimumLowest(s.SampleTotal, s.OptimumTotalCost);
    s.CostGridOutput = true;
    CostTableOfModel(s);
    expectOptimumLowest(s.SampleCostSum, s.OptimumCostSum);

    // A level given: no sample where its stock exceeds the store.
    s.ServiceLevelGiven = true;
    s.TableStartValue = 80;
    s.CostGridOutput = false;
    const OptCostTable table = CostTableOfModel(s);
    for (int k = 1; k <= OptSampleCount; ++k) {
        const double q = optchart::SampleX(s.TableStep, k);
        EXPECT_EQ(std::isnan(s.SampleTotal[size_t(k - 1)]), q * 0.8 > 200 * (1 + 1e-12)) << q;
    }
    // Nor a row: the table ends with the order that fills the store.
    double last = 0;
    for (int row = 2; row < table.rowCount; ++row) {
        double q = 0;
        ASSERT_TRUE(rtl::TryStrToFloat(table.cell(row, 1).trimmed().remove(u'.'), q)) << row;
        EXPECT_LE(q * 0.8, 200 + 0.5) << q;
        last = q;
    }
    EXPECT_EQ(last, 250);
}

}  // namespace

namespace {

// The upper halves of the discount models scale from their largest cost
// sum: the scale covers it, however its leading digit rounds (a sum of
// 1.400 once got ticks up to 1.200).
TEST_F(OptChartModel, UpperScaleCoversTheLargestSum)
{
    const QString scale[4] = {"400", "9,5", "800", "9"};
    int roundedDown = 0;
    for (int model = 7; model <= 12; ++model) {
        SCOPED_TRACE(model);
        const int m = model - 1;
        const bool capacity = (m % 6) % 3 >= 1, outside = (m % 6) % 3 == 2;
        const bool shortage = (m % 6) >= 3;
        for (int demand = 500; demand <= 12000; demand += 500) {
            std::array<QString, OptFieldCount> texts{QString::number(demand),
                                                     "100",
                                                     capacity ? "500" : "",
                                                     "10",
                                                     "20",
                                                     outside ? "30" : "",
                                                     shortage ? "60" : ""};
            for (int i = 0; i < 4; ++i)
                texts[size_t(int(OptField::Rabatt1) + i)] = scale[i];
            s = OptBestState{};
            evaluate(model, outside, texts);
            double largest = 0;
            for (const double v : s.SampleOrderHold)
                if (std::isfinite(v))
                    largest = std::max(largest, v);
            // Models 9 to 12 scale from the sum of the component view.
            const double reference = model <= 8 ? largest : s.CurveMaxSum;
            const double lead = reference / std::pow(10.0, std::floor(std::log10(reference)));
            roundedDown += lead >= 1.25 && lead < 1.5;
            auto sheet = testsupport::NewRecordingSheet();
            const OptChartContext context{*sheet, s, QStringLiteral("€"), {}};
            using Upper = bool (*)(const OptChartContext&);
            const Upper upper[] = {DrawCostCurvesModel7,  DrawCostCurvesModel8,
                                   DrawCostCurvesModel9,  DrawCostCurvesModel10,
                                   DrawCostCurvesModel11, DrawCostCurvesModel12};
            ASSERT_TRUE(upper[model - 7](context));
            EXPECT_GE(sheet->y_max, reference) << demand;
        }
    }
    EXPECT_GT(roundedDown, 0);
}

}  // namespace
