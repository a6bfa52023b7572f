// Cost charts of the order-quantity models, drawn on a recording sheet.
#include "procurement/U_OptBestCharts.h"

#include "procurement/U_OptBestChartKit.h"
#include "procurement/tests/BeschReadable.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "testsupport/RecordedLines.h"
#include "testsupport/RecordingSheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>

#include "testsupport/PrintQString.h"

namespace {

using ui::CanvasOp;
using ui::CanvasOpKind;

class OptCharts : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        sheet = testsupport::NewRecordingSheet();
        // Step 80 with costs of 5 300 at the first step: M = 41 120,
        // F = 10, lE = 4, so q* = 453,4; the purchase 4 700 brings the
        // lower half's total at the first step to 10 000.
        s.OptDemand = 41120;
        s.OptFixCost = 10;
        s.OptHoldCost = 4;
        s.OptPurchaseCost = 4700;
        s.OptCapacity = 1e9;
        s.TableStep = 80;
        s.EoqQty = s.TableOptimumQty = std::sqrt(205600.0);
    }

    OptChartContext Context()
    {
        return {*sheet, s, QStringLiteral("€"), [this] { ++refusals; }};
    }

    // Samples of a shortage model: every curve k, the totals the purchase
    // plus k.
    void FillSamples()
    {
        for (int k = 1; k <= OptSampleCount; ++k) {
            const size_t i = size_t(k - 1);
            s.SampleOrdering[i] = s.SampleHolding[i] = s.SampleBackorder[i] = k;
            s.SampleOrderHold[i] = s.SampleCostSum[i] = 3 * k;
            s.SampleTotal[i] = s.OptPurchaseCost + 3 * k;
        }
    }

    QList<CanvasOp> LinesIn(const QColor& colour) const
    {
        return testsupport::LinesIn(sheet->Canvas(), colour);
    }

    bool HasLine(QPoint a, QPoint b) const { return testsupport::HasLine(sheet->Canvas(), a, b); }

    QPoint Pixel(double x, double y) const { return {sheet->XToPixel(x), sheet->YToPixel(y)}; }

    void Restart() { sheet->Canvas().ClearRecord(); }

    std::unique_ptr<TBlatt> sheet;
    OptBestState s;
    int refusals = 0;
};

TEST(OptChartKit, AxisUnitKeepsOneDigitOfATenthAndNeverZero)
{
    using optchart::AxisUnit;
    using optchart::SmallReference;
    struct Case {
        double ref;
        SmallReference small;
        double unit;
    };
    const Case cases[] = {
        {5300, SmallReference::Tenth, 500},   {5432, SmallReference::Rounded, 500},
        {47, SmallReference::Rounded, 5},     {96, SmallReference::Tenth, 10},
        {10.4, SmallReference::Tenth, 1},     {10, SmallReference::Tenth, 1},
        {8, SmallReference::Tenth, 0.8},      {8, SmallReference::Rounded, 8},
        {0.4, SmallReference::Rounded, 0.04}, {0, SmallReference::Tenth, 0},
        {-3, SmallReference::Rounded, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AxisUnit(c.ref, c.small), c.unit) << c.ref;
}

TEST_F(OptCharts, ModelOneUpperHalfScalesByTheCostAtTheFirstStep)
{
    ASSERT_TRUE(DrawCostCurvesModel1(Context()));
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(sheet->x_max, 1040);
    EXPECT_EQ(sheet->y_max, 6000);
    EXPECT_EQ(sheet->AreaBottom, 300);
    for (const char* text : {"Optimale Bestellmenge", "Kosten in €", "Bestellmenge", "500"})
        EXPECT_NE(sheet->Canvas().FirstText(QString::fromUtf8(text)), nullptr) << text;

    // Sample 85 lies at 640: ordering cost 642,5; the label stands over
    // the falling curve.
    const CanvasOp* label = sheet->Canvas().FirstText("Bestellfixe Kosten");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->P1,
              Pixel(640, 642.5) - QPoint(0, sheet->Canvas().TextHeight(label->Text) + 1));
    EXPECT_EQ(label->Font.Color, optchart::Blue);
    ASSERT_NE(sheet->Canvas().FirstText(" Fix- + Lagerkosten"), nullptr);

    // The curves come in from 20 units above the axis, starting where they
    // cross the top of the range; 144 segments each.
    const auto ordering = LinesIn(optchart::Blue);
    ASSERT_EQ(ordering.size(), 144);
    EXPECT_EQ(ordering.first().P1.y(), Pixel(0, 6000).y());
    EXPECT_GT(ordering.first().P1.x(), Pixel(0, 6000).x());
    EXPECT_EQ(LinesIn(optchart::Red).first().P1, Pixel(0, 0));

    // The optimum: one vertical line up to the costs there.
    const double q = s.EoqQty, k = s.OptDemand / q * 10 + q / 2 * 4;
    const auto marker = LinesIn(optchart::Purple);
    ASSERT_EQ(marker.size(), 1);
    EXPECT_TRUE(HasLine(Pixel(q, 0), Pixel(q, k)));
    EXPECT_EQ(sheet->Canvas().Pen.Color, QColor(Qt::black));
}

TEST_F(OptCharts, LowerHalvesSwitchToThousandsAboveTheirThreshold)
{
    struct Case {
        int model;
        double max;
        bool thousands;
        const char* caption;
    };
    const Case cases[] = {
        {1, 10000, false, "  Kosten in €"}, {1, 10000.01, true, "Kosten in T€"},
        {2, 10000, false, "Kosten in €"},   {2, 10000.01, true, "Kosten in T€"},
        {3, 10000, false, "  Kosten in €"}, {3, 10000.01, true, "  Kosten in T€"},
        {4, 100000, false, "Kosten in €"},  {4, 100000.01, true, "Kosten in T€"},
        {5, 10000, false, "  Kosten in €"}, {5, 10000.01, true, "  Kosten in T€"},
    };
    bool (*const lower[])(const OptChartContext&) = {DrawTotalCostModel1, DrawTotalCostModel2,
                                                     DrawTotalCostModel3, DrawTotalCostModel4,
                                                     DrawTotalCostModel5};
    for (const Case& c : cases) {
        SetUp();
        s.OptModel = quint16(c.model);
        s.OptPurchaseCost = 4700;
        FillSamples();
        if (c.model <= 2)
            s.OptPurchaseCost = c.max - 5300;  // the total at the first step
        else
            s.SampleTotal[100] = c.max;
        ASSERT_TRUE(lower[c.model - 1](Context())) << c.model;
        const double div = c.thousands ? 1000 : 1;
        EXPECT_DOUBLE_EQ(sheet->y_max, c.max / div) << c.model << " " << c.max;
        EXPECT_DOUBLE_EQ(sheet->y_min, s.OptPurchaseCost / div) << c.model;
        EXPECT_NE(sheet->Canvas().FirstText(QString::fromUtf8(c.caption)), nullptr)
            << c.model << " " << c.max;
        EXPECT_EQ(sheet->AreaTop, 300);
    }
}

TEST_F(OptCharts, ModelTwoWithABindingCapacityShowsOneCurveAndTheCapacity)
{
    s.OptModel = 2;
    s.OptCapacity = 300;
    s.TableStep = 30;
    ASSERT_TRUE(DrawCostCurvesModel2(Context()));
    const double unit = sheet->y_max / 12;
    EXPECT_TRUE(LinesIn(optchart::Blue).isEmpty());
    EXPECT_TRUE(LinesIn(optchart::Red).isEmpty());
    // The first two segments lie wholly above the chart and are left out;
    // the curve ends at the capacity (sample 109 at 300), where the store
    // can take no more.
    EXPECT_EQ(LinesIn(optchart::Green).size(), 107);
    ASSERT_NE(sheet->Canvas().FirstText("Fix- + Lagerkosten"), nullptr);
    EXPECT_EQ(LinesIn(optchart::Purple).size(), 1);
    EXPECT_TRUE(HasLine(Pixel(300, 0), Pixel(300, 10 * unit)));

    Restart();
    ASSERT_TRUE(DrawTotalCostModel2(Context()));
    const double tick = TBlatt::NiceStep((sheet->y_max - sheet->y_min) / 2) / 10;
    const double top = sheet->y_max - tick / 1.8;
    const auto red = LinesIn(optchart::Red);
    ASSERT_EQ(red.size(), 1);
    EXPECT_TRUE(HasLine(Pixel(300, sheet->y_min), Pixel(300, top)));
    // The label sits early on the curve, before the capacity.
    const CanvasOp* label = sheet->Canvas().FirstText("Gesamtkosten");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->P1.x(), sheet->XToPixel(optchart::SampleX(30, 15)));
}

TEST_F(OptCharts, ModelThreeDrawsTheCapacityAndTheOutsideStoreOptimum)
{
    s.OptModel = 3;
    FillSamples();
    s.OptCapacity = 400;
    s.TableOptimumQty = 500;
    s.OutsideOptimumCost = 1234;
    ASSERT_TRUE(DrawCostCurvesModel3(Context()));
    EXPECT_TRUE(HasLine(Pixel(400, 0), Pixel(400, 6000)));
    const CanvasOp* capacity = sheet->Canvas().FirstText(QString::fromUtf8(" Lagerkapazität"));
    ASSERT_NE(capacity, nullptr);
    EXPECT_EQ(capacity->P1, Pixel(400, 5000));
    EXPECT_TRUE(HasLine(Pixel(500, 0), Pixel(500, 1234)));
    EXPECT_TRUE(HasLine(Pixel(0, 1234), Pixel(500, 1234)));
    // The curves start at twice their first sample, the holding at 0.
    EXPECT_EQ(LinesIn(optchart::Blue).first().P1, Pixel(0, 2));
    EXPECT_EQ(LinesIn(optchart::Green).first().P1, Pixel(0, 6));

    Restart();
    ASSERT_TRUE(DrawTotalCostModel3(Context()));
    EXPECT_TRUE(HasLine(Pixel(500, 4700), Pixel(500, 1234 + 4700)));
    // The capacity stands inside the chart, labelled just below its top.
    const CanvasOp* below = sheet->Canvas().FirstText(QString::fromUtf8(" Lagerkapazität"));
    ASSERT_NE(below, nullptr);
    EXPECT_GT(below->P1.y(), sheet->YToPixel(sheet->y_max));
    EXPECT_LT(below->P1.y(), sheet->YToPixel(sheet->y_max - (sheet->y_max - sheet->y_min) / 3));
}

TEST_F(OptCharts, ShortageModelsLeaveOutTheBackorderAtFullServiceAndTheMarkerWhenGiven)
{
    struct Case {
        int model;
        double level;
        bool given;
        bool backorder;
        bool marker;
    };
    const Case cases[] = {
        {4, 90, false, true, true}, {4, 100, false, false, true}, {4, 90, true, true, false},
        {5, 95, false, true, true}, {5, 100, true, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        s.OptModel = quint16(c.model);
        FillSamples();
        s.TableStartValue = c.level;
        s.ServiceLevelGiven = c.given;
        s.CapStock = 1;  // far below the capacity: it does not bind
        s.OptimumCostSum = 777;
        s.OptimumTotalCost = 5555;
        DrawOptBestCharts(c.model, Context());
        EXPECT_EQ(refusals, 0);
        // The lower half's curves run close over the axis, where the label
        // "Bestellfixe Kosten" stands on its clear ground: lines keep clear
        // of it, and the segments under it are left out. With the backorder
        // curve its label stands there too, beside it along its line.
        const int underLabel = c.backorder ? 75 : 60;
        EXPECT_EQ(LinesIn(optchart::Purple).size(), c.backorder ? 144 - underLabel : 0)
            << c.model << c.level;
        EXPECT_EQ(LinesIn(optchart::Fuchsia).size(), c.marker ? 2 : 0) << c.model << c.given;
        const QColor lowerMarker = c.model == 4 ? optchart::Red : optchart::Green;
        // Besides the holding curve of the upper half, in the same colour.
        EXPECT_EQ(LinesIn(lowerMarker).size(), 144 - underLabel + (c.marker ? 2 : 0)) << c.model;
        EXPECT_EQ(sheet->Canvas().FindTexts("Verzugskosten").size(), c.backorder ? 1 : 0);
    }
}

TEST_F(OptCharts, ModelFiveWithABindingCapacityShowsTheSumAlone)
{
    s.OptModel = 5;
    FillSamples();
    s.OptCapacity = s.CapStock = 300;
    s.TableStartValue = 80;
    DrawOptBestCharts(5, Context());
    // The lower total only; lines keep clear of the labels over the curves
    // (15 and 28 segments under them are left out). The optimum at the
    // capacity is marked on both halves (up and across), as it lies on
    // the curves.
    EXPECT_EQ(LinesIn(optchart::Blue).size(), 144 - 15);
    EXPECT_FALSE(LinesIn(optchart::Fuchsia).isEmpty());
    EXPECT_TRUE(LinesIn(optchart::Purple).isEmpty());
    EXPECT_EQ(LinesIn(optchart::Red).size(), 144 - 28);
    EXPECT_FALSE(LinesIn(optchart::Green).isEmpty());
    const CanvasOp* sum = sheet->Canvas().FirstText("Summe Fix+Lager+Verzug");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->P1.x(), Pixel(optchart::SampleX(80, 30), 0).x());
}

TEST_F(OptCharts, ChartsWithoutCostsAreRefusedAndSmallCostsStillScale)
{
    // No costs at all: refused once, the lower half left alone.
    s.OptDemand = 0;
    s.OptHoldCost = 0;
    s.OptPurchaseCost = 0;
    DrawOptBestCharts(1, Context());
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(sheet->Canvas().OpsOfKind(CanvasOpKind::Line).isEmpty());

    // Costs of 8 at the first step: a unit of 0,8 where the rule has none.
    refusals = 0;
    s.OptDemand = 40;       // 40 / 80 * 10 = 5
    s.OptHoldCost = 0.075;  // 80 / 2 * 0,075 = 3
    ASSERT_TRUE(DrawCostCurvesModel1(Context()));
    EXPECT_DOUBLE_EQ(sheet->y_max, 12 * 0.8);

    // A lower half whose maximum equals its floor still gets a range.
    s.OptDemand = 0;
    s.OptHoldCost = 0;
    s.OptPurchaseCost = 5000;
    FillSamples();
    s.SampleTotal.fill(5000);
    ASSERT_TRUE(DrawTotalCostModel4(Context()));
    EXPECT_EQ(sheet->y_min, 5000);
    EXPECT_EQ(sheet->y_max, 5500);
    EXPECT_EQ(refusals, 0);
}

// Both halves of every model leave each text readable: the y captions clear
// of the top tick labels, curve labels off the tick labels, on the sheet
// and apart from each other.
TEST_F(OptCharts, EveryModelsTextsCanBeRead)
{
    FillSamples();
    s.OptCapacity = 400;
    s.TableStartValue = 90;
    for (int model = 1; model <= 5; ++model) {
        sheet->Canvas().ClearRecord();
        DrawOptBestCharts(model, Context());
        EXPECT_EQ(beschtest::Unreadable(testsupport::AuditSheet(sheet->Canvas(), sheet.get())),
                  QStringList())
            << model;
    }
}

// --- models 6 to 12 ---------------------------------------------------------------------

// Step 120: samples at 120, 130, … 1 550. The optimum 455 lies between
// samples 34 and 35, the first discount quantity 305 between 19 and 20.
class OptDiscountCharts : public OptCharts {
protected:
    void SetUp() override
    {
        OptCharts::SetUp();
        s.TableStep = 120;
        s.OptDemand = 1000;
        s.OptHoldRate = 10;
        s.BasePrice = s.OptPrice = 10;
        s.DiscountQty1 = 305;
        s.DiscountPrice1 = 9;
        s.DiscountQty2 = 2000;
        s.DiscountPrice2 = 8;
        s.OptQty = s.CapOptQty = s.OutOptQty = s.TableOptimumQty = 455;
        s.OptPointOrdering = 500;
        s.OptPointHolding = s.OptPointShortHolding = 400;
        s.OptPointShortage = 300;
        s.OptimumCostSum = 1200;
        s.OptimumTotalCost = 9100;
        s.MinQtyCost = {0, 111, 0};
        s.MinQtyHoldingPart = {0, 222, 0};
        s.MinQtyShortagePart = {0, 33, 0};
        s.MinQtyCostAtService = {0, 444, 0};
        FillSamples();
        for (double& total : s.SampleTotal)
            total += 4300;  // a purchase of 9 000 and more
        s.CurveMaxSum = 432;
        s.CurveMaxTotal = s.SampleTotal.back();
        s.CurveMinPurchase = 8000;
        s.TableStartValue = 90;
    }
};

TEST_F(OptDiscountCharts, ModelSevenSplitsAtTheOptimumAndRestartsAtTheDiscount)
{
    s.OptModel = 7;
    s.SampleOrderHold[4] = 5432;  // one significant digit of a tenth: 500
    ASSERT_TRUE(DrawCostCurvesModel7(Context()));
    EXPECT_EQ(sheet->y_max, 6000);
    EXPECT_EQ(sheet->x_max, 1560);

    // Ordering: one segment more, through the optimum point (42 segments
    // under a label are left out: lines keep clear of labels).
    EXPECT_EQ(LinesIn(optchart::Blue).size(), 145 - 42);
    EXPECT_TRUE(HasLine(Pixel(450, 34), Pixel(455, 500)));
    EXPECT_TRUE(HasLine(Pixel(455, 500), Pixel(460, 35)));
    // Holding restarts at the discount quantity with the discounted price;
    // the sum goes on from there at its previous value.
    EXPECT_TRUE(HasLine(Pixel(305, 305 / 2.0 * 0.1 * 9), Pixel(310, 20)));
    EXPECT_TRUE(HasLine(Pixel(305, 57), Pixel(310, 60)));
    EXPECT_TRUE(HasLine(Pixel(455, 0), Pixel(455, 1200)));
    EXPECT_TRUE(HasLine(Pixel(0, 1200), Pixel(455, 1200)));
    EXPECT_EQ(LinesIn(optchart::Purple).size(), 2);

    // Below the second discount the floor is the purchase at the first.
    Restart();
    ASSERT_TRUE(DrawTotalCostModel7(Context()));
    EXPECT_EQ(sheet->y_min, 9000);
    EXPECT_TRUE(HasLine(Pixel(455, 9000), Pixel(455, 9100)));
    // The floor's level line runs whole from the axis: the tick label
    // "9100" stands left of it.
    EXPECT_TRUE(HasLine(Pixel(0, 9100), Pixel(455, 9100)));
    EXPECT_EQ(LinesIn(optchart::Blue).size(), 145);
    // At or above it the floor drops by a tenth of a tick.
    s.DiscountQty2 = 400;
    Restart();
    ASSERT_TRUE(DrawTotalCostModel7(Context()));
    const double nice = TBlatt::NiceStep((s.SampleTotal.back() - 8000) / 2);
    EXPECT_DOUBLE_EQ(sheet->y_min, 8000 - nice / 10);
}

TEST_F(OptDiscountCharts, ModelEightAtTheCapacityDrawsTheSumAloneFromTheDiscountCost)
{
    s.OptModel = 8;
    s.OptCapacity = 455;
    ASSERT_TRUE(DrawCostCurvesModel8(Context()));
    EXPECT_TRUE(LinesIn(optchart::Blue).isEmpty());
    EXPECT_TRUE(LinesIn(optchart::Green).isEmpty());
    EXPECT_TRUE(HasLine(Pixel(305, 111), Pixel(310, 60)));
    const CanvasOp* sum = sheet->Canvas().FirstText("Summe Fix+Lager");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->P1.x(), sheet->XToPixel(optchart::SampleX(120, 30)));
    EXPECT_NE(sheet->Canvas().FirstText(QString::fromUtf8(" Kapazität")), nullptr);
}

TEST_F(OptDiscountCharts, CapacityLineOnlyWellInsideTheChart)
{
    const double inside[] = {180.01, 1079.99};
    const double outside[] = {180, 1080, 5000};
    for (int model : {6, 8, 9, 11, 12}) {
        for (double C : inside) {
            SetUp();
            s.OptCapacity = C;
            DrawOptBestCharts(model, Context());
            const auto labels = sheet->Canvas().FindTexts(QString::fromUtf8(" Kapazität"));
            ASSERT_EQ(labels.size(), 2) << model << " " << C;
            // The lower one just below the top of the lower half.
            EXPECT_GT(labels[1].P1.y(), sheet->YToPixel(sheet->y_max)) << model;
            EXPECT_LT(labels[1].P1.y(),
                      sheet->YToPixel(sheet->y_max - (sheet->y_max - sheet->y_min) / 3))
                << model;
        }
        for (double C : outside) {
            SetUp();
            s.OptCapacity = C;
            DrawOptBestCharts(model, Context());
            EXPECT_TRUE(sheet->Canvas().FindTexts(QString::fromUtf8(" Kapazität")).isEmpty())
                << model << " " << C;
        }
    }
}

TEST_F(OptDiscountCharts, LowerHalvesSwitchToThousandsAbove100000)
{
    struct Case {
        int model;
        double max;
        const char* caption;
    };
    const Case cases[] = {
        {6, 100000, "Kosten in €"},    {6, 100000.01, "Kosten in T€"},
        {7, 100000, "  Kosten in €"},  {7, 100000.01, "  Kosten in T€"},
        {10, 100000, "  Kosten in €"}, {10, 100000.01, "  Kosten in T€"},
        {12, 99999.5, "Kosten in €"},  {12, 100000.01, "Kosten in T€"},
    };
    bool (*const lower[])(const OptChartContext&) = {
        DrawTotalCostModel6,  DrawTotalCostModel7,  DrawTotalCostModel8, DrawTotalCostModel9,
        DrawTotalCostModel10, DrawTotalCostModel11, DrawTotalCostModel12};
    for (const Case& c : cases) {
        SetUp();
        s.SampleTotal[50] = s.CurveMaxTotal = c.max;
        ASSERT_TRUE(lower[c.model - 6](Context())) << c.model;
        EXPECT_NE(sheet->Canvas().FirstText(QString::fromUtf8(c.caption)), nullptr)
            << c.model << " " << c.max;
        EXPECT_EQ(sheet->y_max > 1000, c.max <= 100000) << c.model << " " << c.max;
    }
}

TEST_F(OptDiscountCharts, ShortageModelsFollowTheServiceLevel)
{
    // purple, blue, red: what lines keeping clear of the labels change in
    // the count of their segments (one under a label left out: -1; one a
    // label splits in two: +1).
    struct Case {
        int model;
        double level;
        bool given;
        int purple = 0, blue = 0, red = 0;
    };
    const Case cases[] = {
        {6, 90, false, 1, 1},       {6, 100, true},          {10, 90, false, -9, -9, 1},
        {10, 100, false, 0, -9, 1}, {10, 80, true, -9, -9},  {11, 100, false, 0, -9},
        {11, 90, true, -9, -9},     {12, 100, false, 0, -9}, {12, 95, true, -9, -9}};
    for (const Case& c : cases) {
        SetUp();
        s.OptModel = quint16(c.model);
        s.TableStartValue = c.level;
        s.ServiceLevelGiven = c.given;
        s.OptCapacity = 1e6;
        DrawOptBestCharts(c.model, Context());
        EXPECT_EQ(refusals, 0);
        const auto what = [&c] { return std::to_string(c.model) + " " + std::to_string(c.level); };
        const bool split = c.model != 6 && !c.given;
        // Model 6's upper curves start above the chart: their first 24
        // segments lie wholly above it and are left out.
        const int above = c.model == 6 ? 24 : 0;
        EXPECT_EQ(LinesIn(optchart::Purple).size(),
                  c.level < 100 ? 144 + split - above + c.purple : 0)
            << what();
        EXPECT_EQ(sheet->Canvas().FindTexts("Verzugskosten").size(), c.level < 100 ? 1 : 0);
        if (c.model == 6) {
            // Markers blue above, green below; the curves never split.
            EXPECT_EQ(LinesIn(optchart::Blue).size(), 288 - above + (c.given ? 0 : 2) + c.blue)
                << what();
            EXPECT_EQ(LinesIn(optchart::Green).size(), 144 - above + (c.given ? 0 : 2)) << what();
        } else {
            // Without the optimum neither marker nor split.
            EXPECT_EQ(LinesIn(optchart::Red).size(), (c.given ? 0 : 4) + c.red) << what();
            EXPECT_EQ(LinesIn(optchart::Blue).size(), (c.given ? 288 : 290) + c.blue) << what();
        }
    }
}

TEST_F(OptDiscountCharts, EveryModelsTextsCanBeRead)
{
    s.OptCapacity = 400;
    for (int model = 6; model <= 12; ++model) {
        sheet->Canvas().ClearRecord();
        s.OptModel = quint16(model);
        DrawOptBestCharts(model, Context());
        EXPECT_EQ(beschtest::Unreadable(testsupport::AuditSheet(sheet->Canvas(), sheet.get())),
                  QStringList())
            << model;
    }
}

TEST_F(OptDiscountCharts, ChartsWithoutCostsAreRefused)
{
    s.SampleOrderHold.fill(0);
    DrawOptBestCharts(7, Context());
    EXPECT_EQ(refusals, 1);
    s.CurveMaxSum = 0;
    DrawOptBestCharts(10, Context());
    EXPECT_EQ(refusals, 2);
    // The upper half drawn, the lower without totals.
    s.CurveMaxSum = 432;
    s.CurveMaxTotal = 0;
    DrawOptBestCharts(10, Context());
    EXPECT_EQ(refusals, 3);
}

}  // namespace
