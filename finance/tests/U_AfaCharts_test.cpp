// Depreciation charts: the unit rule, the choice of the routine, scales,
// bars and labels as recorded on a sheet.
#include "finance/U_AfaCharts.h"

#include "finance/tests/InkBox.h"
#include "shell/Kurs03.h"
#include "testsupport/LinesInChart.h"
#include "testsupport/Readability.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class AfaChartsTest : public testing::Test {
protected:
    AfaChartsTest()
    {
        sheet.resize(800, 600);
        sheet.Canvas().SetRecording(true);
    }

    void draw(void (*routine)(const AfaChartContext&))
    {
        sheet.Canvas().ClearRecord();
        refused = 0;
        routine({sheet, s, QStringLiteral(" \u20AC"), [this] { ++refused; }});
    }
    // The bars drawn in the colour of palette index colour.
    QList<ui::CanvasOp> bars(int colour)
    {
        QList<ui::CanvasOp> out;
        for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle))
            if (op.Brush.Color == TBlatt::ColorOf(colour) && op.Brush.Style == ui::bsBDiagonal)
                out << op;
        return out;
    }
    // The pixel row of y on a half with this range, as a fresh sheet maps it.
    static int upperPixel(double y, double yMax, int n)
    {
        TBlatt probe;
        probe.resize(800, 600);
        probe.SetScaleTop(0, n + 1, 0, yMax);
        return probe.YToPixel(y);
    }
    void single(double cost, int life, double rate = 0)
    {
        s = AfaState{};
        s.AfaCost = cost;
        s.AfaLife = life;
        s.AfaRate = rate;
    }
    void comparison(double cost, int life, double rate, double tax, bool loss = false)
    {
        single(cost, life, rate);
        s.CmpCost = cost;
        s.CmpLife = life;
        s.CmpRate = rate;
        s.AfaTaxRate = tax;
        s.EffLossCase = loss;
    }

    TBlatt sheet;
    AfaState s;
    int refused = 0;
};

TEST_F(AfaChartsTest, UnitIsAboutTheValueUpTo100AndATenthAbove)
{
    const double cases[][2] = {{90, 90}, {105, 10},   {100, 100},  {4, 0},      {5, 0},
                               {6, 10},  {1250, 120}, {2400, 240}, {1000, 100}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AfaChartUnit(c[0]), c[1]) << c[0];
}

TEST_F(AfaChartsTest, RoutineFollowsTheItemAndTheTaxTable)
{
    EXPECT_EQ(AfaChartRoutine(AfaItemOutput, 5), AfaChartOutput);
    EXPECT_EQ(AfaChartRoutine(AfaItemComparison, 7), AfaChartComparison);
    EXPECT_EQ(AfaChartRoutine(AfaItemComparison, 10), AfaChartTaxComparison);
    EXPECT_EQ(AfaChartRoutine(AfaItemEffect, 8), AfaChartEffect);
    EXPECT_EQ(AfaChartRoutine(-1, 4), -1);
}

TEST_F(AfaChartsTest, LinearBarsStandOnTheUnitScale)
{
    // a = 60 gives v = 90 and u = 90 (range up to 1 080); a = 70 gives
    // v = 105, u = 10 (range up to 120).
    for (auto [a, yMax] : {std::pair{60.0, 1080.0}, std::pair{70.0, 120.0}}) {
        single(a * 4, 4);
        draw(DrawLinearDepreciationChart);
        EXPECT_EQ(refused, 0);
        const auto fuchsia = bars(4);
        ASSERT_EQ(fuchsia.size(), 4);
        EXPECT_EQ(fuchsia[0].P2.y(), upperPixel(a, yMax, 4)) << a;
        EXPECT_EQ(fuchsia[0].P1.x(), sheet.XToPixel(0.75));
    }
}

TEST_F(AfaChartsTest, LongLivesThinOutTheTicks)
{
    // a = 60: u = 90; a life of 40 ticks every 18, one of 10 every 90.
    // Ticks every 18 lie closer than a label is high: every fourth is labelled.
    single(60 * 40, 40);
    draw(DrawLinearDepreciationChart);
    EXPECT_FALSE(sheet.Canvas().FindTexts(QStringLiteral("72")).isEmpty());
    EXPECT_TRUE(sheet.Canvas().FindTexts(QStringLiteral("54")).isEmpty());
    single(60 * 10, 10);
    draw(DrawLinearDepreciationChart);
    EXPECT_TRUE(sheet.Canvas().FindTexts(QStringLiteral("54")).isEmpty());
    EXPECT_FALSE(sheet.Canvas().FindTexts(QStringLiteral("180")).isEmpty());
}

TEST_F(AfaChartsTest, DegressiveOneYearLifeIsOneBarOfTheCost)
{
    single(1000, 1, 25);
    draw(DrawDegressiveDepreciationChart);
    EXPECT_EQ(refused, 0);
    const auto fuchsia = bars(4);
    ASSERT_EQ(fuchsia.size(), 1);
    // The plan books 999 (the memorandum value 1 stays): the scale covers
    // the bar, u = 100.
    EXPECT_EQ(fuchsia[0].P2.y(), upperPixel(999, 1200, 1));
    QList<ui::CanvasOp> aqua;
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
        if (op.Pen.Color == TBlatt::ColorOf(12))
            aqua << op;
    // One line, whole: the tick label at its start stands left of the axis.
    ASSERT_EQ(aqua.size(), 1);
    EXPECT_EQ(aqua[0].P1, QPoint(sheet.XToPixel(0), sheet.YToPixel(1000)));
    EXPECT_EQ(aqua[0].P2, QPoint(sheet.XToPixel(1), sheet.YToPixel(1)));
    EXPECT_EQ(sheet.Canvas().Pen.Color, QColor(Qt::black));
    EXPECT_EQ(sheet.Canvas().Font.Color, QColor(Qt::black));
}

// A single method's bars are its plan's booked amounts: the last year
// takes the rest down to the memorandum value 1, also where the rate or
// the units leave everything to it.
TEST_F(AfaChartsTest, SingleMethodBarsAreThePlansAmounts)
{
    struct Case {
        const char* what;
        void (*routine)(const AfaChartContext&);
        double cost, rate;
        int life;
        QList<double> amounts;
        double top;  // of the upper half: 12 units, the scale covering every bar
    };
    const Case cases[] = {
        {"linear", DrawLinearDepreciationChart, 10000.01, 0, 3, {3333.34, 3333.34, 3332.33}, 6000},
        {"degressive at 0 %", DrawDegressiveDepreciationChart, 10000, 0, 3, {0, 0, 9999}, 12000},
        {"output, no units", DrawOutputDepreciationChart, 1000, 0, 3, {0, 0, 999}, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        single(c.cost, c.life, c.rate);
        draw(c.routine);
        ASSERT_EQ(refused, 0);
        const QList<ui::CanvasOp> drawn = bars(4);
        ASSERT_EQ(drawn.size(), c.life);
        for (int k = 0; k < c.life; ++k)
            EXPECT_EQ(drawn[k].P2.y(), upperPixel(c.amounts[k], c.top, c.life)) << k + 1;
    }
}

TEST_F(AfaChartsTest, NothingToScaleIsRefused)
{
    struct Case {
        const char* what;
        void (*routine)(const AfaChartContext&);
        double rate;
    };
    const Case cases[] = {
        {"no evaluation yet", DrawLinearDepreciationChart, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        comparison(10000, 10, c.rate, 50);
        if (c.routine == DrawLinearDepreciationChart)
            s = AfaState{};
        draw(c.routine);
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(bars(4).isEmpty());
    }
}

// The bars are the comparison tables' figures: the degressive method's
// last year takes the whole rest (13.422 € of 100.000 € at 20 % over 10
// years), its tax reduction at 40 % is 5.369 €.
TEST_F(AfaChartsTest, ComparisonBarsAreTheTablesFigures)
{
    comparison(100000, 10, 20, 40);
    draw(DrawDepreciationTaxComparisonChart);
    ASSERT_EQ(refused, 0);
    const QList<ui::CanvasOp> degressive = bars(4);
    ASSERT_EQ(degressive.size(), 20);
    EXPECT_EQ(degressive[19].P2.y(), sheet.YToPixel(5369));
    EXPECT_EQ(degressive[9].P2.y(), upperPixel(13422, 24000, 10));
    EXPECT_EQ(degressive[0].P2.y(), upperPixel(20000, 24000, 10));

    // A rate of 0: the rest of the degressive method falls in the last year
    // as the table shows; the scale covers it.
    comparison(10000, 10, 0, 50);
    draw(DrawDepreciationComparisonChart);
    ASSERT_EQ(refused, 0);
    EXPECT_EQ(bars(4)[9].P2.y(), upperPixel(10000, 12000, 10));
}

TEST_F(AfaChartsTest, ComparisonDrawsThreeSeriesAYear)
{
    comparison(10000, 10, 20, 50);
    draw(DrawDepreciationComparisonChart);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(bars(4).size(), 20);  // degressive, both halves
    EXPECT_EQ(bars(2).size(), 20);  // mixed
    EXPECT_EQ(bars(3).size(), 20);  // linear
    EXPECT_EQ(sheet.Canvas().FindTexts(QStringLiteral("gemischt")).size(), 2);
    EXPECT_FALSE(sheet.Canvas()
                     .FindTexts(QStringLiteral("Restwertentwicklung bei verschiedenen "
                                               "Abschreibungsverfahren"))
                     .isEmpty());
    // Lower half of the tax chart: reductions at 50 % on 0 … 12 × 100.
    draw(DrawDepreciationTaxComparisonChart);
    EXPECT_DOUBLE_EQ(sheet.y_max, 1200);
    const auto linear = bars(3);
    ASSERT_EQ(linear.size(), 20);
    EXPECT_EQ(linear[10].P2.y(), sheet.YToPixel(500));
    EXPECT_FALSE(sheet.Canvas()
                     .FindTexts(QStringLiteral("Steuerminderung bei verschiedenen "
                                               "Abschreibungsverfahren"))
                     .isEmpty());
}

// The loss years' bars reach below the axis: the year numbers stand under
// the lowest bar, and no text lies on the currency.
TEST_F(AfaChartsTest, EffectChartKeepsYearsOffTheBarsAndTheCurrencyOffTheTopTick)
{
    comparison(10000, 10, 20, 50, true);
    draw(DrawDepreciationEffectChart);
    ASSERT_EQ(refused, 0);
    int lowestBar = 0;
    for (int colour : {2, 3, 4})
        for (const ui::CanvasOp& bar : bars(colour))
            if (bar.P1.y() < sheet.height() / 2)  // the upper half
                lowestBar = std::max({lowestBar, bar.P1.y(), bar.P2.y()});
    const ui::TCanvas& canvas = sheet.Canvas();
    for (int k = 1; k <= 10; ++k) {
        const QList<ui::CanvasOp> years = canvas.FindTexts(QString::number(k));
        ASSERT_EQ(years.size(), 2) << k;  // once a half
        EXPECT_GT(years.first().P1.y(), lowestBar) << k;
    }
    // No tick label under the currency, the top one included, and the
    // title after the currency where that moved up into the title's row.
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(canvas, &sheet)), QStringList());
    const QList<ui::CanvasOp> currency = canvas.FindTexts(QStringLiteral(" \u20AC"));
    ASSERT_EQ(currency.size(), 2);
    for (const ui::CanvasOp& op : canvas.OpsOfKind(ui::CanvasOpKind::Text)) {
        bool number = false;
        op.Text.trimmed().toInt(&number);
        for (const ui::CanvasOp& c : currency)
            if (number)
                EXPECT_FALSE(InkBox(op).intersects(InkBox(c))) << op.Text.toStdString();
    }
}

TEST_F(AfaChartsTest, EffectChartWritesMixedBesideItsBarAndClearOfTheCaption)
{
    const struct {
        double rate;
        bool loss;
    } cases[] = {{20, true}, {20, false}, {30, true}, {30, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.rate << (k.loss ? " loss" : " profit"));
        comparison(10000, 10, k.rate, 50, k.loss);
        draw(DrawDepreciationEffectChart);
        ASSERT_EQ(refused, 0);
        const QList<ui::CanvasOp> labels = sheet.Canvas().FindTexts(QStringLiteral("gemischt"));
        ASSERT_EQ(labels.size(), 2);
        for (const ui::CanvasOp& label : labels) {
            for (const ui::CanvasOp& caption : sheet.Canvas().FindTexts(QStringLiteral(" Jahre")))
                EXPECT_FALSE(InkBox(label).intersects(InkBox(caption)));
            for (const ui::CanvasOp& bar : bars(2))
                EXPECT_FALSE(InkBox(label).intersects(QRect(bar.P1, bar.P2).normalized()));
        }
    }
}

TEST_F(AfaChartsTest, EffectChartLabelsSwapWithTheSituation)
{
    // K 10 000, n 10, r 20 %: loss situation R 15 000, S 14 250, first
    // degressive result -1 250: the bottom is the tick below it (steps of 200).
    comparison(10000, 10, 20, 50, true);
    draw(DrawDepreciationEffectChart);
    EXPECT_EQ(refused, 0);
    EXPECT_DOUBLE_EQ(sheet.y_min, -1400);
    EXPECT_GT(sheet.y_max, 0);
    auto xOf = [&](const char* text) {
        return sheet.Canvas().FindTexts(QString::fromLatin1(text)).last().P1.x();
    };
    EXPECT_EQ(xOf("degressiv"), sheet.XToPixel(0.75));
    EXPECT_EQ(xOf("linear"), sheet.XToPixel(4.75));
    // Right of the last mixed bar (10.2 to 10.4), off its hatching.
    EXPECT_EQ(xOf("gemischt"), sheet.XToPixel(10.4) + 6);

    comparison(10000, 10, 20, 50, false);
    draw(DrawDepreciationEffectChart);
    EXPECT_DOUBLE_EQ(sheet.y_min, 0);
    EXPECT_EQ(xOf("linear"), sheet.XToPixel(0.75));
    EXPECT_EQ(xOf("degressiv"), sheet.XToPixel(4.75));
    // Profit situation: linear result 3 500 a year, after tax 1 750.
    const auto linear = bars(3);
    ASSERT_EQ(linear.size(), 20);
    EXPECT_EQ(linear[10].P2.y(), sheet.YToPixel(1750));
}

// The effect chart names every series in the comparison's colours, also
// for an asset of one year: "degressiv" fuchsia, "gemischt" red, "linear"
// silver, as its bars.
TEST_F(AfaChartsTest, EffectChartNamesEverySeriesInTheComparisonsColours)
{
    const std::pair<const char*, int> names[] = {{"degressiv", 4}, {"gemischt", 2}, {"linear", 3}};
    for (const int life : {1, 10}) {
        for (const bool loss : {false, true}) {
            if (life == 1 && loss)
                continue;  // one year leaves no loss situation to draw
            SCOPED_TRACE(testing::Message() << life << (loss ? " loss" : " profit"));
            comparison(10000, life, 20, 50, loss);
            draw(DrawDepreciationEffectChart);
            ASSERT_EQ(refused, 0);
            for (const auto& [text, colour] : names) {
                const QList<ui::CanvasOp> labels =
                    sheet.Canvas().FindTexts(QString::fromLatin1(text));
                ASSERT_EQ(labels.size(), 2) << text;
                for (const ui::CanvasOp& label : labels)
                    EXPECT_EQ(label.Font.Color, TBlatt::ColorOf(colour)) << text;
                EXPECT_EQ(bars(colour).size(), 2 * life) << text;
            }
            EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)),
                      QStringList());
            EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
        }
    }
    // The comparison chart draws them so.
    comparison(10000, 10, 20, 50);
    draw(DrawDepreciationComparisonChart);
    for (const auto& [text, colour] : names)
        EXPECT_EQ(sheet.Canvas().FindTexts(QString::fromLatin1(text)).first().Font.Color,
                  TBlatt::ColorOf(colour))
            << text;
}

// The effect chart's range holds its bars without a tall empty band above
// them, and its names lie on no bar (a loss's bars of year 1 included).
TEST_F(AfaChartsTest, EffectChartFitsItsBarsAndNamesThemOffTheBars)
{
    const struct {
        double cost;
        int life;
        double rate;
        bool loss;
    } cases[] = {{10000, 10, 20, true},  {1000, 5, 30, true},  {1001.05, 7, 30, true},
                 {10000, 10, 20, false}, {1000, 5, 30, false}, {1000, 3, 30, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.cost << " / " << k.life << " / " << k.rate
                                        << (k.loss ? " loss" : " profit"));
        comparison(k.cost, k.life, k.rate, 50, k.loss);
        // The upper half alone: its range and names.
        draw(DrawDepreciationEffectChart);
        ASSERT_EQ(refused, 0);
        QList<QRect> barBoxes;
        for (int colour : {2, 3, 4})
            for (const ui::CanvasOp& bar : bars(colour))
                barBoxes << QRect(bar.P1, bar.P2).normalized();
        for (const char* name : {"linear", "degressiv", "gemischt"})
            for (const ui::CanvasOp& label : sheet.Canvas().FindTexts(QString::fromLatin1(name)))
                for (const QRect& bar : barBoxes)
                    EXPECT_FALSE(InkBox(label).intersects(bar)) << name;
        EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)),
                  QStringList());
        EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
        // The lower half is the sheet's last scale: its top lies within a
        // third of its range above its largest bar.
        double largest = 0;
        for (int colour : {2, 3, 4})
            for (const ui::CanvasOp& bar : bars(colour))
                for (const QPoint p : {bar.P1, bar.P2}) {
                    double x = 0, y = 0;
                    if (p.y() > sheet.height() / 2 && sheet.ReadOut(p.x(), p.y(), x, y))
                        largest = std::max(largest, y);
                }
        EXPECT_LE(sheet.y_max - largest, (sheet.y_max - sheet.y_min) / 3);
    }
}

}  // namespace
