// Key-figure charts as recorded on a sheet: the ranges they scale to, the
// curves and bars below 0, empty ranges and the refusals.
#include "finance/U_BetriebCharts.h"

#include "finance/tests/InkBox.h"
#include "shell/Kurs03.h"
#include "testsupport/LinesInChart.h"
#include "testsupport/Readability.h"

#include <QPolygon>

#include <limits>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BetriebChartsTest : public testing::Test {
protected:
    BetriebChartsTest()
    {
        sheet.resize(800, 600);
        sheet.Canvas().SetRecording(true);
    }

    // Period k (from 1): turnover, expense, equity and debt.
    void period(int k, double turnover, qint32 expense, qint32 equity, qint32 debt = 0,
                qint32 quantity = 0, qint32 factor = 0)
    {
        s.BetriebPeriodCount = std::max(s.BetriebPeriodCount, k);
        s.Umsatz[k - 1] = turnover;
        s.Gesamtaufwand[k - 1] = expense;
        s.Eigenkapital[k - 1] = equity;
        s.Fremdkapital[k - 1] = debt;
        s.Produktion[k - 1] = quantity;
        s.Faktoreinsatz[k - 1] = factor;
        ComputeBetriebKennzahlen(s);
        BetriebKennzahlenTable(s);
    }
    void draw(void (*routine)(const BetriebChartContext&))
    {
        sheet.Canvas().ClearRecord();
        refused = 0;
        routine({sheet, s, [this] { ++refused; }});
    }
    bool drawn(const QString& text) { return sheet.Canvas().FirstText(text) != nullptr; }
    // The lowest pixel row a line of the pen colour reaches.
    int lowestLine(const QColor& colour)
    {
        int lowest = -1;
        for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
            if (op.Pen.Color == colour)
                lowest = std::max({lowest, op.P1.y(), op.P2.y()});
        return lowest;
    }

    TBlatt sheet;
    BetriebState s;
    int refused = 0;
};

TEST_F(BetriebChartsTest, SensitivityChartScalesToThePeriodDrawn)
{
    period(1, 1000, 1000, 3125);    // ROI from -8 to 8 %
    period(2, 700, 700, 500);       // ROI from -35 to 35 %
    period(3, 1000, 1000, 100000);  // ROI within ±0.25 %
    struct Case {
        int k;
        double yMin, yMax;
    };
    const Case cases[] = {{1, -120, 96}, {2, -48, 48}, {3, -12, 12}};
    // The table of period 1 was the last one: the chart still takes the
    // range of the period it draws.
    s.SensitivityPeriod = 1;
    RoiSensitivityTable(s, QStringLiteral("( \u20AC)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        s.SensitivityPeriod = c.k;
        draw(DrawRoiSensitivityChart);
        EXPECT_EQ(refused, 0);
        EXPECT_DOUBLE_EQ(sheet.y_min, c.yMin);
        EXPECT_DOUBLE_EQ(sheet.y_max, c.yMax);
        EXPECT_DOUBLE_EQ(sheet.x_min, 75);
        EXPECT_DOUBLE_EQ(sheet.x_max, 130);
        EXPECT_TRUE(drawn(RoiSensitivityCaption(c.k)));
        for (const char* label : {"Umsatzvariation", "Aufwandsvariation", "Kapitalvariation"})
            EXPECT_TRUE(drawn(QString::fromLatin1(label))) << label;
        // Curves along the axis (period 3) keep their labels off the tick labels.
        EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)),
                  QStringList());
    }
}

TEST_F(BetriebChartsTest, SensitivityOfALossRunsBelowTheAxis)
{
    period(1, 800, 1000, 1000);
    s.SensitivityPeriod = 1;
    draw(DrawRoiSensitivityChart);
    EXPECT_DOUBLE_EQ(sheet.y_max, 60);  // expense at 75 %: ROI 5
    EXPECT_DOUBLE_EQ(sheet.y_min, -48);
    const int axis = sheet.YToPixel(0);
    // Capital varied: the loss over 110 % of the capital, below the axis.
    EXPECT_GT(sheet.Canvas().FirstText("Kapitalvariation")->P1.y(), axis);
    EXPECT_EQ(lowestLine(TBlatt::ColorOf(2)), sheet.YToPixel(-45));
    // The turnover curve reaches 0 at 125 %: that last segment is left out.
    int segments = 0;
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
        segments += op.Pen.Color == TBlatt::ColorOf(4);
    EXPECT_EQ(segments, 9);
}

TEST_F(BetriebChartsTest, ChartsWithoutFiguresRefuse)
{
    period(1, 0, 0, 0);
    s.SensitivityPeriod = 1;
    for (auto routine : {DrawProductivityChart, DrawReturnsChart, DrawRoiSensitivityChart}) {
        draw(routine);
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(sheet.Canvas().Texts().isEmpty());
    }
}

TEST_F(BetriebChartsTest, ChartsOfFiguresThatAreNotFiniteRefuse)
{
    // A turnover of 1e308: every return is infinite, and so is the turnover
    // varied to 125 %.
    period(1, 1e308, 8000, 50000, 30000);
    s.SensitivityPeriod = 1;
    for (auto routine : {DrawReturnsChart, DrawRoiSensitivityChart}) {
        draw(routine);
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(sheet.Canvas().Texts().isEmpty());
    }
    s.MaxProduktivitaet = std::numeric_limits<double>::infinity();
    draw(DrawProductivityChart);
    EXPECT_EQ(refused, 1);
}

TEST_F(BetriebChartsTest, ProductivityBarsInTwoHalves)
{
    period(1, 250, 200, 500, 500, 100, 50);  // P 2, W 1.25
    period(2, 600, 500, 400, 600, 200, 80);  // P 2.5, W 1.2
    draw(DrawProductivityChart);
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(drawn("Produktivität"));
    EXPECT_TRUE(drawn("Wirtschaftlichkeit"));
    // The lower half was drawn last: 0 … 12 × 0.125 (a tenth of the largest 1.25).
    EXPECT_DOUBLE_EQ(sheet.y_min, 0);
    EXPECT_DOUBLE_EQ(sheet.y_max, 1.5);
    int fronts = 0;
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle))
        fronts += op.Brush.Style == ui::bsBDiagonal;
    EXPECT_EQ(fronts, 4);

    // No productivity: the upper half stays empty, the lower one is drawn.
    period(1, 250, 200, 500, 500, 0, 0);
    period(2, 600, 500, 400, 600, 0, 0);
    draw(DrawProductivityChart);
    EXPECT_FALSE(drawn("Produktivität"));
    EXPECT_TRUE(drawn("Wirtschaftlichkeit"));
}

TEST_F(BetriebChartsTest, NegativeFiguresGetAPositiveUnitAndRoomBelowZero)
{
    // A loss in every period: negative returns, a negative efficiency of
    // the negative turnover.
    period(1, -100, 200, 500, 500, -100, 50);
    period(2, 100, 400, 1000, 0, -50, 50);
    draw(DrawReturnsChart);
    EXPECT_EQ(refused, 0);
    EXPECT_LT(sheet.y_min, 0);
    EXPECT_GT(sheet.y_max, 0);
    EXPECT_GT(sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle).size(), 0);
    EXPECT_TRUE(drawn("Eigenkapitalrentab."));
    // Both labels come after the last bar, readable over any bar they reach.
    const QList<ui::CanvasOp>& ops = sheet.Canvas().Record();
    int lastBar = -1, firstLabel = -1;
    for (int i = 0; i < ops.size(); ++i) {
        if (ops[i].Kind == ui::CanvasOpKind::Rectangle || ops[i].Kind == ui::CanvasOpKind::Polygon)
            lastBar = i;
        if (firstLabel < 0 && ops[i].Kind == ui::CanvasOpKind::Text &&
            ops[i].Text.contains(QStringLiteral("rentab.")))
            firstLabel = i;
    }
    EXPECT_GT(firstLabel, lastBar);
    EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
    EXPECT_TRUE(testsupport::HasTickBelowZero(sheet));

    draw(DrawProductivityChart);
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(drawn("Produktivität"));
    EXPECT_LT(sheet.y_min, 0);  // lower half: the negative efficiency
    EXPECT_GT(sheet.y_max, 0);
    EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
    EXPECT_TRUE(testsupport::HasTickBelowZero(sheet));
}

// A loss hangs both bars of its period below the axis: the period's number
// under the axis stays clear of them, in every period.
TEST_F(BetriebChartsTest, PeriodNumbersStandBesideTheReturnBars)
{
    period(1, 600, 500, 400, 600);
    period(2, 700, 500, 500, 600);
    period(3, 300, 900, 400, 600);
    period(4, 800, 500, 500, 600);
    period(5, 200, 900, 400, 600);
    draw(DrawReturnsChart);
    ASSERT_EQ(refused, 0);
    QList<QRect> bars;
    for (const ui::CanvasOp& op : sheet.Canvas().Record()) {
        if (op.Kind == ui::CanvasOpKind::Rectangle)
            bars << QRect(op.P1, op.P2).normalized();
        if (op.Kind == ui::CanvasOpKind::Polygon)
            bars << QPolygon(QList<QPoint>(op.Points)).boundingRect();
    }
    ASSERT_FALSE(bars.isEmpty());
    for (const char* k : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(k);
        const ui::CanvasOp* number = nullptr;
        for (const ui::CanvasOp& op : sheet.Canvas().FindTexts(QString::fromLatin1(k)))
            if (op.P1.y() > sheet.YToPixel(0))
                number = &op;
        ASSERT_NE(number, nullptr);
        const QRect box = InkBox(*number);
        for (const QRect& bar : bars)
            EXPECT_FALSE(box.intersects(bar)) << bar.x() << "," << bar.y();
    }
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)), QStringList());
}

// The returns chart with losses: every bar (its depth too) below the
// title, at the sizes of a small screen and of paper, and a labelled tick
// below 0 however far the largest return lies above the losses.
TEST_F(BetriebChartsTest, ReturnBarsStayUnderTheTitleAndLossesGetATickBelowZero)
{
    const struct {
        const char* name;
        std::vector<std::array<qint32, 2>> periods;  // expense, equity (turnover 10 000)
    } cases[] = {
        {"three periods", {{12000, 5000}, {9000, 5000}, {15000, 5000}}},
        {"180.000 %", {{14000, 10000}, {8200, 1}}},
    };
    for (const auto& c : cases) {
        for (const QSize size : {QSize(800, 600), QSize(1000, 470), QSize(640, 380)}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " " << size.width() << "x" << size.height());
            s = {};
            for (size_t k = 0; k < c.periods.size(); ++k)
                period(int(k) + 1, 10000, c.periods[k][0], c.periods[k][1], c.periods[k][1]);
            sheet.resize(size);
            draw(DrawReturnsChart);
            ASSERT_EQ(refused, 0);
            const ui::CanvasOp* title =
                sheet.Canvas().FirstText("Eigenkapital- und Umsatzrentabilität");
            ASSERT_NE(title, nullptr);
            const QRect titleBox = InkBox(*title);
            for (const ui::CanvasOp& op : sheet.Canvas().Record()) {
                QRect bar;
                if (op.Kind == ui::CanvasOpKind::Rectangle)
                    bar = QRect(op.P1, op.P2).normalized();
                else if (op.Kind == ui::CanvasOpKind::Polygon)
                    bar = QPolygon(QList<QPoint>(op.Points)).boundingRect();
                else
                    continue;
                EXPECT_FALSE(bar.intersects(titleBox)) << bar.y();
            }
            EXPECT_TRUE(testsupport::HasTickBelowZero(sheet));
            EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
            EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)),
                      QStringList());
        }
    }
}

}  // namespace
