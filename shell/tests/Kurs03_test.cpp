#include "shell/Kurs03.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "rtl/SegmentClip.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <limits>

#include "testsupport/Readability.h"
#include "testsupport/RecordedLines.h"
#include "testsupport/TickReading.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

using ui::CanvasOp;
using ui::CanvasOpKind;

namespace {

// A 400 x 300 sheet recording what it draws, under German settings.
class Sheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        sheet.resize(400, 300);
        sheet.Canvas().SetRecording(true);
    }

    const QList<CanvasOp>& ops() { return sheet.Canvas().Record(); }

    // The x numbers written (right of the y axis, where no y label stands).
    QList<CanvasOp> xNumbers(const QString& number)
    {
        QList<CanvasOp> found;
        for (const CanvasOp& op : sheet.Canvas().FindTexts(number))
            if (op.P1.x() > sheet.XToPixel(0.5))
                found << op;
        return found;
    }

    bool hasLine(QPoint a, QPoint b)
    {
        for (const CanvasOp& op : ops())
            if (op.Kind == CanvasOpKind::Line && op.P1 == a && op.P2 == b)
                return true;
        return false;
    }

    // Position of the only text op with this text (fails the test otherwise).
    QPoint textAt(const QString& text)
    {
        const QList<CanvasOp> found = sheet.Canvas().FindTexts(text);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.isEmpty() ? QPoint(-999, -999) : found[0].P1;
    }

    // Box of the only text op with this text, as the canvas's font draws it.
    QRect textBox(const QString& text)
    {
        const QList<CanvasOp> found = sheet.Canvas().FindTexts(text);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        if (found.isEmpty())
            return QRect();
        const QFontMetrics metrics(ui::ToQFont(found[0].Font));
        return QRect(found[0].P1, QSize(metrics.horizontalAdvance(text), metrics.height()));
    }

    // Amounts left of the axis, the currency above them over the arrow,
    // "Jahre" on the sheet and clear of every other text.
    void expectAmountAxis(const QString& topAmount)
    {
        const int axis = sheet.XToPixel(sheet.AxisX);
        EXPECT_LT(textBox(topAmount).right(), axis - 3);
        EXPECT_LT(textBox("  \u20AC").right(), axis - 3);
        EXPECT_LT(textBox("  \u20AC").bottom(), sheet.YToPixel(sheet.y_max));
        const QRect years = textBox("Jahre");
        EXPECT_TRUE(sheet.rect().contains(years));
        for (const CanvasOp& op : sheet.Canvas().OpsOfKind(CanvasOpKind::Text)) {
            const QFontMetrics metrics(ui::ToQFont(op.Font));
            if (op.Text != "Jahre")
                EXPECT_FALSE(years.intersects(
                    QRect(op.P1, QSize(metrics.horizontalAdvance(op.Text), metrics.height()))))
                    << op.Text.toStdString();
        }
    }

    QList<CanvasOp> rects()
    {
        return sheet.Canvas().OpsOfKind(CanvasOpKind::Rectangle);
    }

    TBlatt sheet;
};

}  // namespace

TEST_F(Sheet, ScalesMapWorldToPixelsWithFivePercentMargins)
{
    sheet.SetScale(0, 100, 0, 50);
    EXPECT_EQ(sheet.AreaRight, 400);
    EXPECT_EQ(sheet.AreaBottom, 300);
    EXPECT_DOUBLE_EQ(sheet.XScale, 4);
    EXPECT_DOUBLE_EQ(sheet.YScale, 6);
    EXPECT_EQ(sheet.XToPixel(0), 20);
    EXPECT_EQ(sheet.XToPixel(100), 380);
    EXPECT_EQ(sheet.YToPixel(50), 15);
    EXPECT_EQ(sheet.YToPixel(0), 285);
    EXPECT_NEAR(sheet.PixelToX(20), 0, 1e-9);
    EXPECT_NEAR(sheet.PixelToX(380), 100, 1e-9);
    EXPECT_NEAR(sheet.PixelToY(15), 50, 1e-9);
    EXPECT_NEAR(sheet.PixelToY(285), 0, 1e-9);

    sheet.SetScaleTop(0, 100, 0, 50);
    EXPECT_EQ(sheet.AreaTop, 0);
    EXPECT_EQ(sheet.AreaBottom, 150);
    EXPECT_EQ(sheet.YToPixel(0), 142) << "7.5 + 135 = 142.5 rounds to even";
    sheet.SetScaleBottom(0, 100, 0, 50);
    EXPECT_EQ(sheet.AreaTop, 150);
    EXPECT_EQ(sheet.AreaBottom, 300);
    EXPECT_EQ(sheet.YToPixel(0), 292);
    EXPECT_NEAR(sheet.PixelToY(292), 0, 1 / (0.9 * sheet.YScale));
    EXPECT_EQ(sheet.XToPixel(0), 20) << "the area's left edge is always 0";
}

TEST_F(Sheet, AxesFollowTheRangeEdgeNearestToZero)
{
    struct Case { double xMin, xMax, yMin, yMax, axisX, axisY; };
    for (const Case c : {Case{-10, 10, -5, 5, 0, 0}, Case{-10, -2, -5, 5, -2, 0},
                         Case{2, 10, 3, 8, 2, 3}, Case{-10, 10, -8, -2, 0, -2}}) {
        sheet.SetScale(c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_EQ(sheet.AxisX, c.axisX) << c.xMin << ".." << c.xMax;
        EXPECT_EQ(sheet.AxisY, c.axisY) << c.yMin << ".." << c.yMax;
    }
}

// A range below 0 reads below 0: a tick there left unlabelled by the stride
// takes its label, and a range ending one step under the axis labels its
// bottom edge.
TEST_F(Sheet, ARangeBelowZeroHasATickLabelBelowZero)
{
    struct Case {
        double yMin, yMax, step;
        const char* label;
    };
    for (const Case c : {Case{-100, 1400, 100, "-100"}, Case{-20000, 140000, 20000, "-20.000"},
                         Case{-200, 2200, 100, "-100"}}) {
        sheet.Canvas().ClearRecord();
        sheet.SetScale(0, 5, c.yMin, c.yMax);
        sheet.DrawAxes();
        sheet.DrawTicks(1, c.step);
        EXPECT_TRUE(sheet.Canvas().Texts().contains(c.label))
            << c.yMin << ": " << sheet.Canvas().Texts().join("|").toStdString();
        EXPECT_EQ(testsupport::TickLabelsOffTheirTicks(sheet), QStringList()) << c.yMin;
    }
}

TEST_F(Sheet, RangeAroundOriginHasAxesThroughItAndNoOriginLabel)
{
    sheet.SetScale(-10, 10, -5, 5);   // x -> 20 + 18 (x + 10), y -> 15 + 27 (5 - y)
    sheet.DrawAxes();
    EXPECT_TRUE(sheet.AxesDrawn);
    EXPECT_TRUE(hasLine({20, 150}, {380, 150}));
    EXPECT_TRUE(hasLine({200, 285}, {200, 15}));
    sheet.DrawTicks(2, 1);

    EXPECT_TRUE(hasLine({380, 150}, {375, 147}));   // arrow at the right end
    EXPECT_TRUE(hasLine({380, 150}, {375, 153}));
    EXPECT_TRUE(hasLine({200, 15}, {197, 20}));     // arrow at the top
    EXPECT_TRUE(hasLine({200, 15}, {203, 20}));

    const QStringList texts = sheet.Canvas().Texts();
    EXPECT_EQ(texts, (QStringList{"2", "4", "6", "8", "-2", "-4", "-6", "-8",
                                  "1", "2", "3", "4", "-1", "-2", "-3", "-4"}));
    EXPECT_FALSE(texts.contains("0"));
    EXPECT_TRUE(hasLine({236, 148}, {236, 152}));   // tick at x = 2
    EXPECT_FALSE(hasLine({200, 148}, {200, 152}));  // none at the origin

    const QList<CanvasOp> two = sheet.Canvas().FindTexts("2");
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].P1, QPoint(236 - 2, 150 + 3));   // x label right of the origin
    EXPECT_EQ(two[1].P1, QPoint(200 - 4 - sheet.Canvas().TextWidth("2"), 96 - 6));  // y label, left
    const QList<CanvasOp> minusTwo = sheet.Canvas().FindTexts("-2");
    ASSERT_EQ(minusTwo.size(), 2);
    EXPECT_EQ(minusTwo[0].P1, QPoint(164 - 4, 150 + 3));   // x label left of the origin
    EXPECT_EQ(minusTwo[1].P1, QPoint(200 - 4 - sheet.Canvas().TextWidth("-2"), 204 - 6));
}

TEST_F(Sheet, AllNegativeXPutsTheAxisRightAndTheArrowLeft)
{
    sheet.SetScale(-10, -2, -5, 5);   // x -> 20 + 45 (x + 10)
    sheet.DrawAxes();
    sheet.DrawTicks(2, 1);
    EXPECT_TRUE(hasLine({380, 285}, {380, 15}));   // vertical axis at x_max
    EXPECT_TRUE(hasLine({20, 150}, {25, 147}));    // x arrow at the left end, pointing left
    EXPECT_TRUE(hasLine({20, 150}, {25, 153}));
    EXPECT_FALSE(hasLine({380, 150}, {375, 147}));
    EXPECT_TRUE(hasLine({380, 15}, {377, 20}));    // y arrow still at the top
    EXPECT_EQ(textAt("1"), QPoint(380 + 12, 123 - 6)) << "y labels 12 pixels right of the axis";
    EXPECT_EQ(textAt("-1"), QPoint(400 - sheet.Canvas().TextWidth("-1"), 177 - 6)) << "at the edge";
    EXPECT_TRUE(testsupport::AuditSheet(sheet.Canvas(), &sheet).isEmpty());
    EXPECT_EQ(textAt("-6"), QPoint(200 - 4, 150 + 3));
    EXPECT_EQ(sheet.Canvas().FindTexts("0").size(), 0);
}

TEST_F(Sheet, AllNegativeYPutsTheAxisAtTheTopAndTheArrowDown)
{
    sheet.SetScale(-10, 10, -8, -2);   // y -> 15 + 45 (-2 - y)
    sheet.DrawAxes();
    sheet.DrawTicks(2, 1);
    EXPECT_TRUE(hasLine({20, 15}, {380, 15}));     // horizontal axis at y_max
    EXPECT_TRUE(hasLine({200, 285}, {197, 280}));  // y arrow at the bottom, pointing down
    EXPECT_TRUE(hasLine({200, 285}, {203, 280}));
    EXPECT_TRUE(hasLine({380, 15}, {375, 12}));    // x arrow at the right end
    EXPECT_EQ(textAt("2"), QPoint(236 - 2, 15 - 5)) << "x labels 5 pixels above the axis";
    EXPECT_EQ(textAt("-3"), QPoint(200 - 4 - sheet.Canvas().TextWidth("-3"), 60 - 6));
    EXPECT_EQ(sheet.Canvas().FindTexts("-2").size(), 1) << "only the x label; y starts at the axis";
}

TEST(TBlattRules, TickLabelWidthAndDecimalsFollowTheStep)
{
    rtl::SetFormatSettings(rtl::GermanSettings());   // a decimal comma, no point
    struct Case { double value, step; const char* text; };
    for (const Case c :
         {Case{0.5, 0.5, " 0,5"}, Case{1.5, 0.5, " 1,5"}, Case{-1, 0.5, "-1,0"},
          Case{0.05, 0.05, " 0,05"}, Case{250, 250, "250"}, Case{500, 250, "500"},
          Case{5, 20, " 5"}, Case{7, 1, "7"}, Case{1000, 1000, "1.000"}, Case{3, 0, "3"},
          Case{2600000, 100000, "2.600.000"}, Case{-12500, 2500, "-12.500"},
          Case{3, -1, "3"},
          // a step of no whole number keeps the decimals its ticks need
          Case{3.6, 1.2, "3,6"}, Case{5, 2.5, "5,0"}, Case{2.5, 1.25, "2,50"},
          // so does a step under 1: 0.25 apart is not "0.3, 0.5, 0.8"
          Case{0.25, 0.25, " 0,25"}, Case{0.75, 0.25, " 0,75"}, Case{1.25, 0.25, " 1,25"},
          Case{0.125, 0.125, " 0,125"}, Case{0.375, 0.125, " 0,375"}, Case{0.3, 0.1, " 0,3"},
          Case{0.15, 0.05, " 0,15"}, Case{0.075, 0.025, " 0,075"}, Case{1.0 / 3, 1.0 / 3, " 0,333"},
          Case{6.000000006e-10, 3.000000003e-10, " 0,0000000006"},
          Case{0.6000000000000001, 0.2, " 0,6"}}) {
        EXPECT_EQ(TBlatt::TickLabel(c.value, c.step), QString(c.text)) << c.value << " " << c.step;
    }
}

// Every tick label DrawTicks writes reads its tick's value, whatever the
// step (the key-figure charts tick 0.25 and 0.125 apart).
TEST(TBlattRules, EveryTickLabelReadsItsTicksValue)
{
    rtl::SetFormatSettings(rtl::GermanSettings());
    for (const double step : {0.125, 0.25, 0.5, 0.1, 0.05, 0.2, 1.0, 2.5, 1.25, 1000.0, 2500.0}) {
        SCOPED_TRACE(step);
        TBlatt sheet;
        sheet.resize(500, 900);
        sheet.Canvas().SetRecording(true);
        sheet.SetScale(-1, 1, -3 * step, 12 * step);
        sheet.DrawAxes();
        sheet.DrawTicks(10, step);
        int read = 0;
        EXPECT_EQ(testsupport::TickLabelsOffTheirTicks(sheet, &read), QStringList());
        EXPECT_EQ(read, 11 + 2) << "every tick but the origin is labelled";
    }
}

// Ranges whose edges are no multiples of the step, with the axes along
// them: the ticks stand at the multiples, so "39" stands at 39, not at the
// range's edge plus one step (37,8 + 1). Both halves of a two-half chart,
// ranges below zero, axes at the right or top edge, figures in units.
TEST(TBlattRules, TickLabelsStandAtTheValuesTheyName)
{
    rtl::SetFormatSettings(rtl::GermanSettings());
    struct Case {
        double xMin, xMax, yMin, yMax, xStep, yStep;
        const char* someLabel;
    };
    const Case cases[] = {
        {0, 7000, 37800, 41900, 1000, 1000, "39.000"},     // an optimum's total cost
        {150, 1430, 37.8, 41.9, 100, 1, "39"},              // both axes off zero
        {-3.7, -0.3, -7.3, -1.9, 0.5, 1, "-3"},             // axes at the right and top edge
        {0, 13, -640000, 2.5e6, 1, 500000, "-500"},         // a loss below the x axis, "Tsd."
        {0.35, 2.45, 1.05e7, 3.15e7, 0.25, 2.5e6, "15.000"}, // eight digits: "Tsd."
        {1.5e7, 9.5e7, 0, 10, 1e7, 1, "20 Mio."},           // millions along x
    };
    for (const bool twoHalves : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(::testing::Message() << k.someLabel << (twoHalves ? " (lower half)" : ""));
            TBlatt sheet;
            sheet.resize(900, 700);
            sheet.Canvas().SetRecording(true);
            if (twoHalves) {
                // The upper half at another scale, drawn first: each half is
                // read by its own.
                sheet.SetScaleTop(0, 1, 0, 0.96);
                sheet.DrawAxes();
                sheet.DrawTicks(0.25, 0.08);
                sheet.SetScaleBottom(k.xMin, k.xMax, k.yMin, k.yMax);
            } else {
                sheet.SetScale(k.xMin, k.xMax, k.yMin, k.yMax);
            }
            sheet.DrawAxes();
            sheet.DrawTicks(k.xStep, k.yStep);
            int read = 0;
            EXPECT_EQ(testsupport::TickLabelsOffTheirTicks(sheet, &read), QStringList());
            EXPECT_GE(read, twoHalves ? 12 : 6);
            EXPECT_TRUE(sheet.Canvas().Texts().contains(QString::fromUtf8(k.someLabel)))
                << "a label in the program's format: "
                << sheet.Canvas().Texts().join(QStringLiteral(" | ")).toStdString();
        }
    }
}

// The readout of a two-half chart reads the half under the mouse; the
// sheet cleared over its whole height reads nothing until axes are drawn.
TEST(TBlattRules, ReadOutFollowsTheAreaUnderThePixel)
{
    TBlatt sheet;
    sheet.resize(400, 600);
    sheet.SetScaleTop(0, 10, 0, 100);
    sheet.DrawAxes();
    const QPoint upper(sheet.XToPixel(5), sheet.YToPixel(50));
    sheet.SetScaleBottom(0, 10, 38, 41);
    sheet.DrawAxes();
    double x = 0, y = 0;
    ASSERT_TRUE(sheet.ReadOut(200, sheet.YToPixel(40), x, y));
    EXPECT_NEAR(y, 40, 0.02);
    ASSERT_TRUE(sheet.ReadOut(upper.x(), upper.y(), x, y));
    EXPECT_NEAR(y, 50, 0.5) << "upper half, read by its own scale";
    EXPECT_NEAR(x, 5, 0.05);
    sheet.SetScale(-1, 1, -1, 1);
    sheet.ClearArea();
    EXPECT_FALSE(sheet.ReadOut(200, 100, x, y)) << "no axes: nothing to read";
}

TEST(TBlattRules, ShortTickLabelsNameTheUnitOrThePowerOfTen)
{
    rtl::SetFormatSettings(rtl::GermanSettings());
    struct Case { double value, step; const char* text; };
    for (const Case c :
         {Case{1500, 500, "1.500"}, Case{3e6, 1e6, "3 Mio."}, Case{2.5e9, 5e8, "2.500 Mio."},
          Case{2e14, 1e14, "200 Bio."}, Case{1.5e12, 5e11, "1.500 Mrd."}, Case{8e27, 4e27, "8E27"},
          Case{7.9999999999999993e27, 4e27, "8E27"}, Case{3e15, 1.5e15, "3.000 Bio."},
          Case{9e15, 1e15, "9.000 Bio."}, Case{3e16, 1.5e16, "3,0E16"},
          // the unit's step keeps the decimals its ticks need
          Case{3.75e6, 1.25e6, "3,75 Mio."}, Case{7.5e3, 2.5e3, "7,5 Tsd."},
          Case{3.75e16, 1.25e16, "3,75E16"}}) {
        EXPECT_EQ(TBlatt::ShortTickLabel(c.value, c.step), QString(c.text)) << c.value << " " << c.step;
    }
}

// Labels of ticks closer than a label needs: shortened, then only every
// n-th one, none over another or past the sheet.
TEST(TBlattRules, TickLabelsThatDoNotFitAreShortenedAndThinned)
{
    TBlatt sheet;
    sheet.resize(400, 300);
    sheet.Canvas().SetRecording(true);
    sheet.SetScale(0, 1.3e15, 0, 2.4e15);
    sheet.DrawAxes();
    sheet.DrawTicks(1e14, 1e13);
    QList<QRect> boxes;
    for (const auto& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Text)) {
        const QRect box(op.P1, QSize(sheet.Canvas().TextWidth(op.Text), sheet.Canvas().TextHeight(op.Text)));
        EXPECT_TRUE(sheet.rect().contains(box)) << op.Text.toStdString();
        for (const QRect& other : boxes)
            EXPECT_FALSE(box.adjusted(1, 1, -1, -1).intersects(other)) << op.Text.toStdString();
        boxes.append(box);
    }
    EXPECT_FALSE(sheet.Canvas().FindTexts(QStringLiteral("200 Bio.")).isEmpty());
    EXPECT_TRUE(sheet.Canvas().FindTexts(QStringLiteral("200000000000000")).isEmpty());
}

// The y tick labels of charts from small decimals to 13-digit figures, on
// the chart window's sheet at 1280, 1024 and 800 pixels: each stands beside
// the axis, outside the plot, whole on the sheet, in the program's number
// format (its unit above the axis where it needs one) and reads its tick's
// value; a line drawn afterwards from the axis at a tick's height, as the
// first day of a stock line or a guide to a crossing, is drawn whole.
TEST(TBlattRules, YTickLabelsStandOutsideThePlotInTheProgramsFormat)
{
    rtl::SetFormatSettings(rtl::GermanSettings());
    struct Case {
        double xMin, xMax, yMin, yMax, xStep, yStep;
    };
    const Case cases[] = {
        {0, 10, 20, 22.4, 0.5, 0.4},                // "20,4" … "22,0"
        {0, 10, 0, 9.6, 1, 1.6},                    // "1,6", "4,8", "8,0"
        {0, 40, 0, 3e6, 1, 2e5},                    // 7 digits
        {0, 40, -1e6, 3.5e6, 1, 5e5},               // below the x axis too
        {-2000, 20000, -1.5e9, 1.5e10, 2000, 1.5e9}, // 11 digits, axis inside
        {0, 40, 0, 1.2e13, 1, 1e12},                // 13 digits
        {-10, -1, 0, 2.4e7, 1, 2e6},                // axis at the right edge
    };
    for (const int width : {1280, 1024, 800}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(::testing::Message() << width << ": y " << k.yMin << " … " << k.yMax);
            TBlatt sheet;
            sheet.resize(width, 700);
            ui::TCanvas& c = sheet.Canvas();
            c.SetRecording(true);
            sheet.SetScale(k.xMin, k.xMax, k.yMin, k.yMax);
            sheet.DrawAxes();
            sheet.DrawTicks(k.xStep, k.yStep);
            const qsizetype ticksDone = c.Record().size();
            const int axis = sheet.XToPixel(sheet.AxisX);
            const bool right = sheet.AxisX == sheet.x_max;
            QList<double> ticks;
            for (double y = sheet.AxisY + k.yStep; y < k.yMax - k.yStep / 10; y += k.yStep)
                ticks << y;
            for (double y = sheet.AxisY - k.yStep; y > k.yMin + k.yStep / 10; y -= k.yStep)
                ticks << y;
            const double farX = right ? sheet.x_min : sheet.x_max;
            for (double y : ticks)
                sheet.Line(sheet.AxisX, y, farX, y);

            for (double y : ticks) {
                const QPoint from(axis, sheet.YToPixel(y)), to(sheet.XToPixel(farX), from.y());
                EXPECT_TRUE(testsupport::HasLine(c, from, to)) << "line at " << y << " drawn whole";
            }
            const QList<CanvasOp> texts = c.OpsOfKind(CanvasOpKind::Text);
            const QStringList units{"Tsd.", "Mio.", "Mrd.", "Bio."};
            double unit = 1;
            for (const CanvasOp& op : texts)
                if (units.contains(op.Text))
                    unit = std::pow(1000.0, units.indexOf(op.Text) + 1);
            int labels = 0;
            static const QRegularExpression german(
                QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{3})*(,[0-9]+)?( (Tsd|Mio|Mrd|Bio)\\.)?$"));
            for (const CanvasOp& op : texts) {
                const QRect box(op.P1, QSize(c.TextWidth(op.Text), c.TextHeight(op.Text)));
                EXPECT_TRUE(sheet.rect().contains(box)) << op.Text.toStdString();
                if (units.contains(op.Text))
                    continue;
                EXPECT_TRUE(german.match(op.Text.trimmed()).hasMatch()) << op.Text.toStdString();
                const bool yLabel = right ? box.left() > axis : box.right() < axis;
                if (!yLabel)
                    continue;
                ++labels;
                EXPECT_LE(right ? axis + 12 - box.left() : box.right() - (axis - 4), 0)
                    << op.Text.toStdString();
                double value = 0;
                ASSERT_TRUE(rtl::TryStrToFloat(QString(op.Text).remove(u'.'), value))
                    << op.Text.toStdString();
                const double tick = std::round(sheet.PixelToY(op.P1.y() + 6) / k.yStep) * k.yStep;
                EXPECT_NEAR(value * unit, tick, k.yStep * 1e-6) << op.Text.toStdString();
            }
            EXPECT_GE(labels, 4);
            EXPECT_EQ(testsupport::TickLabelsStruckThrough(c), QStringList());
            for (qsizetype i = ticksDone; i < c.Record().size(); ++i)
                EXPECT_NE(c.Record()[i].Kind, CanvasOpKind::FillRect) << "no label box cleared";
            EXPECT_TRUE(testsupport::AuditSheet(c, &sheet).isEmpty());
        }
    }
}

// Values far outside the range (a gearing of billions on a scale of a few
// units) stay off the sheet, in their direction, instead of wrapping around.
TEST_F(Sheet, FarValuesStayOffTheSheetInTheirDirection)
{
    sheet.SetScale(0, 10, 0, 10);  // x -> 20 + 36 x, y -> 15 + 27 (10 - y)
    EXPECT_LT(sheet.YToPixel(1e12), 0);
    EXPECT_GT(sheet.YToPixel(-1e12), 300);
    EXPECT_GT(sheet.XToPixel(1e15), 400);
    EXPECT_LT(sheet.XToPixel(-1e300), 0);
    sheet.Line(5, 5, 5, 1e12);     // straight up, off the top
    sheet.Line(0, 0, 1e15, 1e15);  // the diagonal, on beyond the corner
    const QList<CanvasOp> lines = sheet.Canvas().OpsOfKind(CanvasOpKind::Line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].P1, QPoint(200, 150));
    EXPECT_EQ(lines[0].P2.x(), 200);
    EXPECT_LT(lines[0].P2.y(), 0);
    EXPECT_EQ(lines[1].P1, QPoint(20, 285));
    const QPoint d = lines[1].P2 - lines[1].P1;
    EXPECT_GT(d.x(), 400);
    EXPECT_NEAR(double(-d.y()) / d.x(), 27.0 / 36.0, 1e-3) << "the diagonal's slope";
}

TEST(TBlattRules, StepRules)
{
    EXPECT_EQ(TBlatt::LabelStep(30), 2);
    EXPECT_EQ(TBlatt::LabelStep(10), 1);
    EXPECT_EQ(TBlatt::LabelStep(50), 2) << "2.5 rounds to even";
    EXPECT_EQ(TBlatt::LabelStep(70), 4) << "3.5 rounds to even";

    EXPECT_EQ(TBlatt::NiceStepInt(37), 100);
    EXPECT_EQ(TBlatt::NiceStepInt(5), 20);
    EXPECT_EQ(TBlatt::NiceStepInt(0.3), 10) << "at least 10";
    EXPECT_EQ(TBlatt::NiceStepInt(0), 10);
    // Ranges of billions (a gearing of 1111111111) give steps past 2^31.
    EXPECT_EQ(TBlatt::NiceStepInt(1111111111.0), 3000000000);
    EXPECT_EQ(TBlatt::NiceStepInt(1e15), 2000000000000000);
    EXPECT_DOUBLE_EQ(TBlatt::NiceStep(37), 100);
    EXPECT_DOUBLE_EQ(TBlatt::NiceStep(5), 20);
    EXPECT_DOUBLE_EQ(TBlatt::NiceStep(0.3), 1);

    EXPECT_EQ(TBlatt::RoundUpLeading(345), 400);
    EXPECT_EQ(TBlatt::RoundUpLeading(11), 20);
    EXPECT_EQ(TBlatt::RoundUpLeading(0), 0);

    EXPECT_DOUBLE_EQ(TBlatt::LeadingDigitStep(3456), 300);
    EXPECT_DOUBLE_EQ(TBlatt::LeadingDigitStep(48), 5);
    EXPECT_DOUBLE_EQ(TBlatt::LeadingDigitStep(330), 30);
    EXPECT_DOUBLE_EQ(TBlatt::LeadingDigitStep(3), 0) << "ranges under 5 give 0";

    // Values no caller passes must still return.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TBlatt::RoundUpLeading(inf);
    TBlatt::LeadingDigitStep(inf);
    TBlatt::LeadingDigitStep(nan);
}

TEST(TBlattRules, PaletteWrapsAtSixteen)
{
    EXPECT_EQ(TBlatt::ColorOf(0), QColor(0, 0, 255));
    EXPECT_EQ(TBlatt::ColorOf(1), QColor(0, 128, 0));
    EXPECT_EQ(TBlatt::ColorOf(9), QColor(128, 128, 0));
    EXPECT_EQ(TBlatt::ColorOf(13), QColor(128, 128, 128));
    EXPECT_EQ(TBlatt::ColorOf(15), QColor(0, 0, 0));
    EXPECT_EQ(TBlatt::ColorOf(18), QColor(255, 0, 0));
}

TEST_F(Sheet, TitleAndCaptionsSitWhereTheRulesPutThem)
{
    testsupport::ExemptRunningTest("each text at its rule's place, over each other");
    sheet.SetScale(0, 10, 0, 10);   // x -> 20 + 36 x, y -> 15 + 27 (10 - y)
    ui::TCanvas& c = sheet.Canvas();
    c.Font.Size = 15;
    sheet.Title("Tilgungen");   // 9 characters: 4 * 10 pixels left of the centre
    ASSERT_EQ(ops().size(), 1);
    EXPECT_EQ(ops()[0].P1, QPoint(200 - 40, 15));
    EXPECT_TRUE(ops()[0].Font.Bold);
    EXPECT_EQ(ops()[0].Font.Size, 18);
    EXPECT_FALSE(c.Font.Bold);
    EXPECT_EQ(c.Font.Size, 15);
    sheet.Title("Tilgungen", 190);  // kept clear of a caption ending at 190
    EXPECT_EQ(ops().last().P1, QPoint(190, 15));

    sheet.BoldTextAt("fett", 5, 5);
    EXPECT_EQ(ops().last().P1, QPoint(200, 150));
    EXPECT_TRUE(ops().last().Font.Bold);
    EXPECT_EQ(ops().last().Font.Size, 18);
    EXPECT_EQ(c.Font.Size, 15);

    sheet.XAxisTitle(" Jahre");
    EXPECT_EQ(ops().last().P1, QPoint(380 - 40, 285 - 16));
    // Too long for the 60 pixels right of that place: it ends at the edge.
    const QString longTitle = QStringLiteral("Kapitalumschlagshäufigkeit");
    ASSERT_GT(c.TextWidth(longTitle), 60);
    sheet.XAxisTitle(longTitle);
    EXPECT_EQ(ops().last().P1, QPoint(400 - c.TextWidth(longTitle), 285 - 16));
    sheet.YAxisTitle("EUR");
    EXPECT_EQ(ops().last().P1, QPoint(20 + 5, 15));
    sheet.TextAt("Text", 2.5, 5);
    EXPECT_EQ(ops().last().P1, QPoint(110, 150));

    sheet.TextRightIn("12,50", 1, 10, 4);
    const CanvasOp& box = ops().last();
    EXPECT_EQ(box.Kind, CanvasOpKind::TextRect);
    EXPECT_EQ(box.Rect, QRect(56, 15, 144, c.TextHeight()));
    EXPECT_EQ(box.Flags, int(Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine));
}

TEST_F(Sheet, FiguresBarsAndAreaFills)
{
    sheet.SetScaleBottom(0, 10, 0, 10);
    ui::TCanvas& c = sheet.Canvas();
    c.Brush.Color = Qt::yellow;
    sheet.ClearArea();
    EXPECT_EQ(ops().last().Kind, CanvasOpKind::FillRect);
    EXPECT_EQ(ops().last().Rect, QRect(0, 150, 400, 150));
    EXPECT_EQ(ops().last().Brush.Color, QColor(Qt::white));
    EXPECT_EQ(c.Brush.Color, QColor(Qt::yellow)) << "colour restored";
    EXPECT_EQ(c.Brush.Style, ui::bsClear);

    sheet.SetScale(0, 10, 0, 10);   // x -> 20 + 36 x, y -> 15 + 27 (10 - y)
    sheet.DrawAxes();
    EXPECT_EQ(c.Brush.Color, QColor(Qt::white));
    EXPECT_EQ(c.Brush.Style, ui::bsSolid) << "texts after the axes get a white background";

    c.Pen.Color = Qt::magenta;
    sheet.PlotPoint(5, 5);
    EXPECT_EQ(ops().last().Kind, CanvasOpKind::Pixel);
    EXPECT_EQ(ops().last().P1, QPoint(200, 150));
    EXPECT_EQ(ops().last().Pen.Color, QColor(Qt::magenta));
    EXPECT_EQ(sheet.PictureRef().pixelColor(200, 150), QColor(Qt::magenta));

    sheet.Rect(1, 2, 3, 4);
    EXPECT_EQ(ops().last().P1, QPoint(56, 231));
    EXPECT_EQ(ops().last().P2, QPoint(128, 177));

    sheet.Bar(TBlatt::ColorOf(2), 5, 1, 0, 5, 2);
    EXPECT_EQ(ops().last().P1, QPoint(56, 285));
    EXPECT_EQ(ops().last().P2, QPoint(128, 150));
    EXPECT_EQ(ops().last().Brush.Style, ui::bsBDiagonal);
    EXPECT_EQ(ops().last().Brush.Color, QColor(255, 0, 0));
    EXPECT_EQ(ops().last().Pen.Color, QColor(255, 0, 0));

    c.ClearRecord();
    sheet.Bar3D(TBlatt::ColorOf(0), 6, 5, 0, 5, 2);   // X 200, half width 236 - 200
    ASSERT_EQ(ops().size(), 3);
    EXPECT_EQ(ops()[0].Kind, CanvasOpKind::Rectangle);
    EXPECT_EQ(ops()[0].P1, QPoint(164, 285));
    EXPECT_EQ(ops()[0].P2, QPoint(236, 150));
    EXPECT_EQ(ops()[1].Points, (QList<QPoint>{{236, 285}, {246, 275}, {246, 140}, {236, 150}}));
    EXPECT_EQ(ops()[2].Points, (QList<QPoint>{{236, 150}, {246, 140}, {174, 140}, {164, 150}}));
    EXPECT_EQ(ops()[2].Brush.Style, ui::bsCross);
    EXPECT_EQ(ops()[2].Brush.Color, QColor(0, 0, 255));
}

TEST_F(Sheet, BarChartOfThreeYearsStepsYearsByOne)
{
    const std::array<double, 50> values{100, 200, 300, 400};
    sheet.BarChart(3, values);
    // Entry 3 holds a value (a broken term's rest): it counts for the range
    // and gets the fourth bar, before the arrow. y range 0 .. 1.1 * 400 =
    // 440, y step 40; x range -1 .. 5.
    EXPECT_DOUBLE_EQ(sheet.y_max, 440);
    EXPECT_DOUBLE_EQ(sheet.x_max, 5);
    const QStringList texts = sheet.Canvas().Texts();
    for (const char* year : {"1", "2", "3", "4"})
        EXPECT_TRUE(texts.contains(year)) << year;
    EXPECT_TRUE(texts.contains("40"));
    EXPECT_TRUE(texts.contains("400"));
    expectAmountAxis("400");

    const QList<CanvasOp> bars = rects();
    ASSERT_EQ(bars.size(), 4);
    EXPECT_EQ(bars[3].P1, QPoint(sheet.XToPixel(3.75), sheet.YToPixel(0)));
    EXPECT_EQ(bars[3].P2, QPoint(sheet.XToPixel(4.25), sheet.YToPixel(400)));
    EXPECT_LT(bars[3].Rect.right(), sheet.XToPixel(sheet.x_max) - 5);

    // Without a value in entry 3 the axis ends after year 3, and year 4
    // gets nothing.
    sheet.Canvas().ClearRecord();
    const std::array<double, 50> whole{100, 200, 300};
    sheet.BarChart(3, whole);
    EXPECT_DOUBLE_EQ(sheet.y_max, 330);
    EXPECT_DOUBLE_EQ(sheet.x_max, 4);
    EXPECT_FALSE(sheet.Canvas().Texts().contains("4"));
    EXPECT_EQ(rects().size(), 3);
    expectAmountAxis("300");
    EXPECT_EQ(bars[0].Pen.Color, QColor(0, 128, 0));
    EXPECT_EQ(bars[0].Brush.Style, ui::bsBDiagonal);
    EXPECT_EQ(sheet.Canvas().Brush.Style, ui::bsClear);
    EXPECT_EQ(sheet.Canvas().Pen.Color, QColor(Qt::black));
}

TEST_F(Sheet, PairedBarChartDrawsTwoSeriesAndLinesForZeros)
{
    const std::array<double, 50> first{10, 20, 30};
    const std::array<double, 50> second{0, 5};
    sheet.PairedBarChart(2, first, second);
    // 1.1 * 30: entry n holds a value, so it sets the range too and gets
    // its bar before the arrow.
    EXPECT_DOUBLE_EQ(sheet.y_max, 33);
    EXPECT_DOUBLE_EQ(sheet.x_max, 4);
    EXPECT_TRUE(sheet.Canvas().Texts().contains("30"));  // y step 3
    expectAmountAxis("30");

    const QList<CanvasOp> bars = rects();
    ASSERT_EQ(bars.size(), 4);   // red 1, 2, 3 and blue 2
    EXPECT_EQ(bars[0].P1, QPoint(sheet.XToPixel(0.75), sheet.YToPixel(0)));
    EXPECT_EQ(bars[0].P2, QPoint(sheet.XToPixel(1), sheet.YToPixel(10)));
    EXPECT_EQ(bars[0].Brush.Style, ui::bsBDiagonal);
    EXPECT_EQ(bars[0].Pen.Color, QColor(255, 0, 0));
    EXPECT_EQ(bars[0].Pen.Width, 2);
    EXPECT_EQ(bars[2].P2, QPoint(sheet.XToPixel(2.25), sheet.YToPixel(5)));
    EXPECT_EQ(bars[2].Brush.Style, ui::bsFDiagonal);
    EXPECT_EQ(bars[2].Pen.Color, QColor(0, 0, 255));
    EXPECT_TRUE(hasLine({sheet.XToPixel(1), sheet.YToPixel(0)},
                        {sheet.XToPixel(1.25), sheet.YToPixel(0)}));   // zero in year 1
    EXPECT_EQ(sheet.Canvas().Pen.Width, 1);
    EXPECT_EQ(sheet.Canvas().Brush.Style, ui::bsClear);
}

// Outflows after taxes below 0 (a tax saving larger than the payment):
// the bars of the loss stand over a tick below 0.
TEST_F(Sheet, PairedBarChartReadsALossBelowZero)
{
    const std::array<double, 50> before{12000, 11000, 10000};
    const std::array<double, 50> after{-250, 6000, 5800};
    sheet.PairedBarChart(3, before, after);
    EXPECT_LE(sheet.y_min, -275);
    const QStringList texts = sheet.Canvas().Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) {
        return t.trimmed().startsWith("-");
    })) << texts.join("|").toStdString();
    EXPECT_EQ(testsupport::TickLabelsOffTheirTicks(sheet), QStringList());
}

TEST_F(Sheet, GuardsKeepZeroStepsAndEmptyRangesFinite)
{
    sheet.SetScale(-10, 10, -5, 5);
    sheet.DrawTicks(0, -1);
    EXPECT_TRUE(sheet.Canvas().Texts().isEmpty());
    EXPECT_EQ(sheet.Canvas().OpsOfKind(CanvasOpKind::Line).size(), 4) << "arrows only";

    sheet.Canvas().ClearRecord();
    sheet.DrawTicks(1e-300, std::numeric_limits<double>::quiet_NaN());   // returns, bounded
    EXPECT_LE(sheet.Canvas().Texts().size(), 2 * 400);

    const std::array<double, 50> zeros{};
    sheet.Canvas().ClearRecord();
    sheet.BarChart(3, zeros);
    EXPECT_LT(sheet.y_min, sheet.y_max);
    EXPECT_TRUE(std::isfinite(sheet.YScale));
    for (const CanvasOp& op : ops())
        EXPECT_TRUE(QRect(0, 0, 400, 300).contains(op.P1)) << op.Text.toStdString();

    sheet.PairedBarChart(3, zeros, zeros);
    EXPECT_TRUE(std::isfinite(sheet.YScale));
    const std::array<double, 50> small{1, 2, 3};   // range under 5: step 0 by the rule
    sheet.Canvas().ClearRecord();
    sheet.BarChart(3, small);   // y 0 .. 3: ticks at 1 and 2, texts a tenth of the range off
    EXPECT_EQ(sheet.Canvas().Texts(), (QStringList{"1", "2", "3", "1", "2", "  \u20AC", "Jahre"}));
    EXPECT_TRUE(sheet.rect().contains(textBox("Jahre")));
    sheet.BarChart(3, std::span<const double>(small.data(), 2));   // shorter than n + 1
    EXPECT_EQ(rects().last().P2.y(), sheet.YToPixel(2));
}

TEST_F(Sheet, PublishedPropertiesAreTexts)
{
    sheet.Set_x_min("1,5");
    EXPECT_DOUBLE_EQ(sheet.x_min, 1.5);
    EXPECT_EQ(sheet.Get_x_min(), "1,5");
    sheet.Set_y_sk("0");
    EXPECT_EQ(sheet.Get_y_sk(), "0");
    EXPECT_THROW(sheet.Set_x_max("zehn"), rtl::EConvertError);
    EXPECT_DOUBLE_EQ(sheet.x_max, 0);
}

// The canvas keeps its painter open on the picture between operations;
// whatever shows, copies or reallocates the picture sees all of them.
TEST_F(Sheet, PaintCopyAndResizeSeeEveryOperation)
{
    ui::TCanvas& c = sheet.Canvas();
    c.Brush.Style = ui::bsSolid;
    const QRect box(10, 10, 20, 20);
    c.Brush.Color = Qt::red;
    c.FillRect(box);
    EXPECT_TRUE(c.Painting());
    const QImage shown = sheet.grab().toImage();
    EXPECT_FALSE(c.Painting()) << "the widget's paint ends the painter first";
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(Qt::red));

    c.Brush.Color = Qt::blue;
    c.FillRect(box);
    EXPECT_EQ(sheet.Picture().pixelColor(15, 15), QColor(Qt::blue));
    EXPECT_FALSE(sheet.PictureRef().paintingActive());

    c.Brush.Color = Qt::green;
    c.FillRect(box);
    sheet.resize(420, 310);
    ui::TCanvas& again = sheet.Canvas();   // the picture follows the size here
    EXPECT_EQ(sheet.PictureRef().size(), QSize(420, 310));
    EXPECT_EQ(sheet.PictureRef().pixelColor(15, 15), QColor(Qt::green)) << "kept over the resize";
    again.FillRect(QRect(410, 300, 5, 5));
    EXPECT_EQ(sheet.PictureRef().pixelColor(412, 302), QColor(Qt::green)) << "drawing goes to the new picture";
}

TEST_F(Sheet, PictureFollowsTheSheetSizeAndReportsResizeAndMouse)
{
    sheet.SetScale(0, 10, 0, 10);
    sheet.Canvas().SetPixel(5, 5, Qt::red);
    int resized = 0;
    sheet.OnResize = [&] { ++resized; };
    QPoint mouse;
    sheet.OnMouseMove = [&](int x, int y) { mouse = QPoint(x, y); };
    sheet.show();
    sheet.resize(500, 200);
    EXPECT_GE(resized, 1);
    EXPECT_EQ(sheet.PictureRef().size(), QSize(500, 200));
    EXPECT_EQ(sheet.PictureRef().pixelColor(5, 5), QColor(Qt::red)) << "old drawing kept";
    EXPECT_EQ(sheet.PictureRef().pixelColor(450, 100), QColor(Qt::white));

    const QImage copy = sheet.Picture();
    sheet.Canvas().SetPixel(5, 5, Qt::blue);
    EXPECT_EQ(copy.pixelColor(5, 5), QColor(Qt::red)) << "Picture() is a copy";

    sheet.SetScale(0, 10, 0, 10);
    EXPECT_EQ(sheet.AreaRight, 500);

    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), QPointF(30, 40), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&sheet, &move);
    EXPECT_EQ(mouse, QPoint(30, 40));

    // Hidden sheets follow their size lazily, when drawing starts.
    TBlatt hidden;
    hidden.resize(120, 80);
    hidden.SetScale(0, 1, 0, 1);
    EXPECT_EQ(hidden.PictureRef().size(), QSize(120, 80));
}

namespace {

// Lines keep clear of labels and labels stand on a clear ground, in either
// order: a line drawn after the tick labels or a label leaves a gap there,
// a label over a line drawn before gets its box cleared, and a bar drawn
// over a label keeps the label's box clear (the label is written again).
TEST_F(Sheet, LinesKeepClearOfLabelsAndLabelsStandOnAClearGround)
{
    const auto crosses = [](const CanvasOp& line, const QRect& box) {
        const auto [t0, t1] =
            rtl::StretchInside(line.P1.x(), line.P1.y(), line.P2.x(), line.P2.y(), box.left(),
                               box.right(), box.top() + 1, box.bottom() - 1);
        return t0 < t1;
    };
    const auto lastIndex = [this](CanvasOpKind kind, const QString& text = QString()) {
        for (qsizetype i = ops().size() - 1; i >= 0; --i)
            if (ops()[i].Kind == kind && (text.isNull() || ops()[i].Text == text))
                return i;
        return qsizetype(-1);
    };
    const auto clearedUnder = [this](qsizetype from, qsizetype to, const QRect& box) {
        for (qsizetype i = from + 1; i < to; ++i)
            if (ops()[i].Kind == CanvasOpKind::FillRect && ops()[i].Brush.Color == Qt::white &&
                ops()[i].Rect.contains(box.adjusted(0, 1, 0, -1)))
                return true;
        return false;
    };
    sheet.SetScale(0, 10, -20, 100);
    sheet.DrawAxes();
    sheet.DrawTicks(1, 10);
    const qsizetype ticksDone = ops().size();

    // A steep line through the x tick number 3 (the after-tax line of a
    // liquidity chart running down through the years).
    sheet.Line(3.05, -20, 3.1, 100);
    const QRect three = textBox("3");
    for (qsizetype i = ticksDone; i < ops().size(); ++i)
        EXPECT_FALSE(ops()[i].Kind == CanvasOpKind::Line && crosses(ops()[i], three));

    // A level line, then its label over the stock line drawn before it.
    sheet.Line(0, 70, 10, 70);
    const qsizetype levelDrawn = lastIndex(CanvasOpKind::Line);
    sheet.TextAt(QStringLiteral("Meldebestand"), 2, 72);
    const QRect level = textBox(QStringLiteral("Meldebestand"));
    ASSERT_TRUE(crosses(ops()[levelDrawn], level));
    EXPECT_TRUE(clearedUnder(levelDrawn, lastIndex(CanvasOpKind::Text, "Meldebestand"), level));

    // A label, then hatched bars over it: the label stays on clear ground.
    sheet.Canvas().Font.Color = Qt::blue;
    sheet.TextAt(QStringLiteral("Zinsen"), 5, 40);
    sheet.Bar(Qt::blue, ui::bsFDiagonal, 4.5, 0, 80, 2);
    const qsizetype bar = lastIndex(CanvasOpKind::Rectangle);
    const QList<CanvasOp> written = sheet.Canvas().FindTexts(QStringLiteral("Zinsen"));
    ASSERT_EQ(written.size(), 2);
    const qsizetype again = lastIndex(CanvasOpKind::Text, "Zinsen");
    EXPECT_GT(again, bar);
    const QFontMetrics metrics(ui::ToQFont(written[1].Font));
    EXPECT_TRUE(clearedUnder(bar, again,
                             QRect(written[1].P1, QSize(metrics.horizontalAdvance("Zinsen"),
                                                        metrics.height()))));
    EXPECT_EQ(written[1].Font.Color, QColor(Qt::blue));

    // A line drawn after a label leaves a gap there, too.
    const qsizetype beforeLine = ops().size();
    sheet.Line(0, 38, 10, 38);
    const QRect zinsen(written[1].P1,
                       QSize(metrics.horizontalAdvance("Zinsen"), metrics.height()));
    for (qsizetype i = beforeLine; i < ops().size(); ++i)
        EXPECT_FALSE(ops()[i].Kind == CanvasOpKind::Line && crosses(ops()[i], zinsen));
}

}  // namespace

namespace {

// A line just under the axis (a small loss beside large amounts) would run
// through the x tick numbers: they go over the axis, the line stays whole
// and reads, and every number still names its tick. Where the place over
// the axis is taken (a line runs there too) the number stays, with a gap.
TEST_F(Sheet, ALineJustUnderTheAxisMovesTheTickNumbersOverIt)
{
    sheet.SetScale(0, 10, -1000, 10000);
    sheet.DrawAxes();
    sheet.DrawTicks(1, 1000);
    const int axis = sheet.YToPixel(0);
    const double under = sheet.PixelToY(axis + 8);
    sheet.Canvas().Pen.Color = Qt::red;
    sheet.Line(0, under, 10, under);
    const QList<CanvasOp> lines = testsupport::LinesIn(sheet.Canvas(), Qt::red);
    ASSERT_EQ(lines.size(), 1);  // whole, no gaps
    for (const QString number : {"1", "5", "9"}) {
        const QList<CanvasOp> written = xNumbers(number);
        ASSERT_EQ(written.size(), 2) << number.toStdString();  // under, then over
        EXPECT_LT(written[1].P1.y(), axis);
    }
    int read = 0;
    EXPECT_EQ(testsupport::TickLabelsOffTheirTicks(sheet, &read), QStringList());
    EXPECT_GE(read, 9 + 10);
    EXPECT_EQ(testsupport::TickLabelsStruckThrough(sheet.Canvas()), QStringList());
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)), QStringList());

    // A line over the axis first: the numbers under it stay and the line
    // under the axis leaves them gaps.
    sheet.Canvas().ClearRecord();
    sheet.SetScale(0, 10, -1000, 10000);
    sheet.DrawAxes();
    sheet.DrawTicks(1, 1000);
    sheet.Canvas().Pen.Color = Qt::blue;
    const double over = sheet.PixelToY(axis - 8);
    sheet.Line(0, over, 10, over);
    sheet.Canvas().Pen.Color = Qt::red;
    sheet.Line(0, under, 10, under);
    EXPECT_EQ(xNumbers("5").size(), 1);
    EXPECT_GT(testsupport::LinesIn(sheet.Canvas(), Qt::red).size(), 5);
    EXPECT_EQ(testsupport::TickLabelsStruckThrough(sheet.Canvas()), QStringList());

}

// A line a pixel below the x numbers misses them on screen, but a printer
// draws the digits a little larger: they go over the axis too.
TEST_F(Sheet, ALineJustBelowTheTickNumbersMovesThemOverTheAxisToo)
{
    sheet.SetScale(0, 10, -1000, 10000);
    sheet.DrawAxes();
    sheet.DrawTicks(1, 1000);
    const int axis = sheet.YToPixel(0);
    const QList<CanvasOp> five = xNumbers("5");
    ASSERT_EQ(five.size(), 1);
    sheet.Canvas().Font = five[0].Font;
    const int below = five[0].P1.y() + sheet.Canvas().TextHeight(QStringLiteral("5")) + 1;
    sheet.Canvas().Pen.Color = Qt::red;
    sheet.Line(0, sheet.PixelToY(below), 10, sheet.PixelToY(below));
    ASSERT_EQ(testsupport::LinesIn(sheet.Canvas(), Qt::red).size(), 1);
    ASSERT_EQ(xNumbers("5").size(), 2);
    EXPECT_LT(xNumbers("5")[1].P1.y(), axis);
}

}  // namespace
