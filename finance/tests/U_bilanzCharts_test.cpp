// Balance-analysis charts: units, ranges, step lines and refusals as
// recorded on a sheet.
#include "finance/U_bilanzCharts.h"

#include "finance/tests/InkBox.h"
#include "shell/Kurs03.h"
#include "testsupport/LinesInChart.h"
#include "testsupport/Readability.h"
#include "testsupport/RecordedLines.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class BilanzChartsTest : public testing::Test {
protected:
    BilanzChartsTest()
    {
        sheet.resize(800, 600);
        sheet.Canvas().SetRecording(true);
    }
    void draw(void (*routine)(const BilanzChartContext&))
    {
        sheet.Canvas().ClearRecord();
        refused = 0;
        messages.clear();
        routine({sheet, s, QStringLiteral(" \u20AC"), [this] { ++refused; },
                 [this](const QString& m) { messages << m; }});
    }
    // Company j with current assets split 1 : 1 : 1 and the given returns.
    void company(int j, double currentAssets, double equityReturn = 10, double roi = 5)
    {
        s.BilanzCount = std::max(s.BilanzCount, j);
        for (int slot : {SlotVorraete, SlotForderungen, SlotLiquideMittel})
            s.BilanzSlots[slot][j - 1] = currentAssets / 3;
        s.Eigenkapitalrentabilitaet[j - 1] = equityReturn;
        s.Verschuldungsgrad[j - 1] = 1.5;
        s.Roi[j - 1] = roi;
    }

    TBlatt sheet;
    BalanceAnalysisState s;
    int refused = 0;
    QStringList messages;
};

TEST_F(BilanzChartsTest, UnitRules)
{
    EXPECT_DOUBLE_EQ(BilanzChartUnit(350, true), 35);
    EXPECT_DOUBLE_EQ(BilanzChartUnit(35, true), 3.5);
    EXPECT_DOUBLE_EQ(BilanzChartUnit(35), 4);
    EXPECT_DOUBLE_EQ(BilanzChartUnit(8), 0.8);
    EXPECT_DOUBLE_EQ(BilanzChartUnit(2500), 200);  // 2.5 rounds to 2
    EXPECT_DOUBLE_EQ(BilanzChartUnit(0), 0);
}

TEST_F(BilanzChartsTest, CurrentAssetsOfOneCompany)
{
    company(1, 350);
    draw(DrawCurrentAssetsChart);
    EXPECT_EQ(refused, 0);
    EXPECT_DOUBLE_EQ(sheet.x_max, 2);
    EXPECT_DOUBLE_EQ(sheet.y_max, 420);
    EXPECT_NE(sheet.Canvas().FirstText("Liqu.Mittel"), nullptr);
    s = {};
    draw(DrawCurrentAssetsChart);
    EXPECT_EQ(refused, 1);
}

TEST_F(BilanzChartsTest, LeverageHalvesAndTheirStepLines)
{
    company(1, 300, -37.4);
    draw(DrawEquityReturnChart);
    // Lower half from the tick under the loss (steps of 10) up to 12 × 1.
    EXPECT_DOUBLE_EQ(sheet.y_min, -40);
    EXPECT_DOUBLE_EQ(sheet.y_max, 12);
    // One company: the step runs from 0.5 to 1.5 and carries no label.
    QList<ui::CanvasOp> blue;
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
        if (op.Pen.Color == TBlatt::ColorOf(0))
            blue << op;
    ASSERT_EQ(blue.size(), 1);
    EXPECT_EQ(blue[0].P1, QPoint(sheet.XToPixel(0.5), sheet.YToPixel(-37.4)));
    EXPECT_EQ(blue[0].P2.x(), sheet.XToPixel(1.5));
    EXPECT_EQ(sheet.Canvas().FirstText("Eigenkapitalrentabilität"), nullptr);

    company(2, 300, 20);
    company(3, 300, 30);
    draw(DrawLeverageChart);
    EXPECT_EQ(refused, 0);
    // Gearings of 1.5 under a step of 10: the curve's label on the chart,
    // not a step above it.
    const QList<ui::CanvasOp> labels = sheet.Canvas().FindTexts("Verschuldungsgrad");
    ASSERT_EQ(labels.size(), 2);  // the y caption and the curve's label
    EXPECT_EQ(labels[1].P1.x(), sheet.XToPixel(1.5));
    EXPECT_GT(labels[1].P1.y(), sheet.YToPixel(sheet.y_max));
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)), QStringList());
    s.Verschuldungsgrad = {};
    draw(DrawLeverageChart);
    EXPECT_EQ(refused, 1);
}

// A gearing in the billions (equity of 1 against debt of 1 111 111 111,22)
// beside one of 1,11: the half keeps its way up, each company's step on its
// own side of the axis within the range, and tick labels that can be read.
TEST_F(BilanzChartsTest, LeverageAtAGearingInTheBillions)
{
    company(1, 300);
    company(2, 300);
    s.Verschuldungsgrad[0] = 1111111111.22;
    s.Verschuldungsgrad[1] = 500.0 / 450;
    draw(DrawLeverageChart);
    EXPECT_EQ(refused, 0);
    EXPECT_LT(sheet.y_min, 0);
    EXPECT_GT(sheet.y_max, s.Verschuldungsgrad[0]);
    const int axis = sheet.YToPixel(0);
    QList<ui::CanvasOp> flat;  // the companies' horizontal steps
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
        if (op.Pen.Color == TBlatt::ColorOf(0) && op.P1.y() == op.P2.y())
            flat << op;
    ASSERT_EQ(flat.size(), 2);
    EXPECT_GT(flat[0].P1.y(), sheet.YToPixel(sheet.y_max));
    EXPECT_LT(flat[0].P1.y(), axis);
    EXPECT_LE(flat[1].P1.y(), axis);  // 1,11 lies on the axis at this scale
    EXPECT_GT(flat[1].P1.y(), sheet.YToPixel(s.Verschuldungsgrad[0] / 2));
    int tickLabels = 0;
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Text))
        if (op.P1.x() < sheet.XToPixel(0.5) && op.P1.y() < axis - 10 && !op.Text.isEmpty() &&
            op.Text.trimmed().at(0).isDigit())
            ++tickLabels;
    EXPECT_GE(tickLabels, 3);
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)), QStringList());
}

// Every line inside its chart, a loss over ticks below 0, round tick
// labels: a loss of 30.000 beside a profit, expenses of 800.001, and a
// return of 24,44 % where 12 units reach 24.
TEST_F(BilanzChartsTest, EveryLineInsideItsChart)
{
    company(1, 300, 24.44);
    company(2, 300, 5);
    s.BilanzSlots[SlotUmsatzerloese][0] = 1000000;
    s.BilanzSlots[SlotUmsatzerloese][1] = 800000;
    s.BilanzSlots[SlotUeberschuss][0] = 200000;
    s.BilanzSlots[SlotUeberschuss][1] = -30000;
    for (int j = 0; j < 2; ++j) {
        s.BilanzSlots[SlotSummeAufwand][j] = 800001;
        s.BilanzSlots[SlotMaterialaufwand][j] = 500000;
        s.BilanzSlots[SlotPersonalaufwand][j] = 300001;
    }
    const std::pair<const char*, void (*)(const BilanzChartContext&)> charts[] = {
        {"sales and profit", DrawSalesProfitChart}, {"expenses", DrawExpenseStructureChart},
        {"equity return", DrawEquityReturnChart},   {"leverage", DrawLeverageChart},
        {"return on investment", DrawRoiChart},     {"current assets", DrawCurrentAssetsChart},
    };
    for (const auto& [name, chart] : charts) {
        SCOPED_TRACE(name);
        draw(chart);
        EXPECT_EQ(refused, 0);
        EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
        for (const QString& text : sheet.Canvas().Texts())
            EXPECT_FALSE(text.endsWith("001")) << text.toStdString();
        EXPECT_EQ(testsupport::TextsStruckThrough(sheet.Canvas(), {"Jahre/Betriebe"}),
                  QStringList());
    }
    draw(DrawSalesProfitChart);
    EXPECT_TRUE(testsupport::HasTickBelowZero(sheet));
}

// A loss (Umsatz 700.000, Aufwand 800.000, Zins 20.000, Kapital 900.000):
// return on sales -14,29 %, ROI -8,89 %, turnover 0,78. The axis ticks in
// round steps down below the loss, a dozen labels rather than sixty, and
// both captions and the title read clear of each other and of the bars;
// likewise bars of about the same height keep their names apart.
TEST_F(BilanzChartsTest, ReturnOnInvestmentWithALoss)
{
    struct Case {
        double sales, roi, turnover;
    };
    for (const Case c : {Case{-100000.0 / 7000, -80000.0 / 9000, 7.0 / 9}, Case{0.8, 0.75, 0.78},
                         Case{250, 120, 3.5}}) {
        SCOPED_TRACE(c.sales);
        s = {};
        company(1, 300, 10, c.roi);
        s.Umsatzrentabilitaet[0] = c.sales;
        s.Kapitalumschlag[0] = c.turnover;
        draw(DrawRoiChart);
        ASSERT_EQ(refused, 0);
        EXPECT_LE(sheet.y_min, std::min(c.sales, 0.0));
        EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
        int tickLabels = 0;
        for (const QString& text : sheet.Canvas().Texts())
            if (!text.trimmed().isEmpty() &&
                (text.trimmed().at(0).isDigit() || text.trimmed().startsWith(u'-')))
                ++tickLabels;
        EXPECT_LE(tickLabels, 20);
        if (c.sales < 0)
            EXPECT_TRUE(testsupport::HasTickBelowZero(sheet));
        for (const char* text : {" ROI, U-rentab.(%)", " Kap.umschl.", "Return on Investment",
                                 "Ums.Rentab.", "Kapitalumschl."})
            EXPECT_NE(sheet.Canvas().FirstText(QString::fromUtf8(text)), nullptr) << text;
        EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)),
                  QStringList());
    }
}

// "Umsatz" and "Gewinn" stand by their own steps: clear of each other, of
// the title and of both lines, however close or far apart the lines run.
TEST_F(BilanzChartsTest, SalesAndProfitNamesStandClearOfLinesAndEachOther)
{
    const struct {
        double sales1, profit1, sales2, profit2;
    } cases[] = {
        {1001, 301, 10000, -30000}, {1000, 990, 1200, 1100}, {50000, -20000, 60000, 40000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sales1 << " / " << c.profit1);
        s = {};
        company(1, 300);
        company(2, 300);
        s.BilanzSlots[SlotUmsatzerloese][0] = c.sales1;
        s.BilanzSlots[SlotUeberschuss][0] = c.profit1;
        s.BilanzSlots[SlotUmsatzerloese][1] = c.sales2;
        s.BilanzSlots[SlotUeberschuss][1] = c.profit2;
        draw(DrawSalesProfitChart);
        ASSERT_EQ(refused, 0);
        const ui::CanvasOp* sales = sheet.Canvas().FirstText("Umsatz");
        const ui::CanvasOp* profit = sheet.Canvas().FirstText("Gewinn");
        const ui::CanvasOp* title = sheet.Canvas().FirstText("Umsatz und Gewinn");
        ASSERT_TRUE(sales && profit && title);
        EXPECT_FALSE(InkBox(*sales).intersects(InkBox(*profit)));
        for (const ui::CanvasOp* label : {sales, profit})
            EXPECT_FALSE(InkBox(*label).intersects(InkBox(*title))) << label->Text.toStdString();
        EXPECT_EQ(testsupport::TextsStruckThrough(sheet.Canvas(), {"Umsatz", "Gewinn"}),
                  QStringList());
        EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)),
                  QStringList());
    }
}

// A company at a loss (ROI -5 %) beside one at 10 %: every curve stays
// under the top tick of 100, clear of the title.
TEST_F(BilanzChartsTest, IsoRoiCurvesStayUnderTheTitle)
{
    company(1, 300, 10, -5);
    company(2, 300, 10, 10);
    draw(DrawIsoRoiCurve);
    ASSERT_TRUE(messages.isEmpty());
    const int top = sheet.YToPixel(100);
    int curves = 0;
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line)) {
        if (op.Pen.Color == QColor(Qt::black))
            continue;
        ++curves;
        EXPECT_GE(std::min(op.P1.y(), op.P2.y()), top);
    }
    EXPECT_GT(curves, 100);
    // The return on sales is the y axis, the turnover the x axis.
    const ui::CanvasOp* yCaption =
        sheet.Canvas().FirstText(QString::fromUtf8("Umsatzrentabilität in %"));
    const ui::CanvasOp* xCaption =
        sheet.Canvas().FirstText(QString::fromUtf8("Kapitalumschlagshäufigkeit"));
    ASSERT_TRUE(yCaption && xCaption);
    EXPECT_LT(yCaption->P1.y(), sheet.YToPixel(80));
    EXPECT_GT(xCaption->P1.y(), sheet.YToPixel(20));
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet)), QStringList());
}

TEST_F(BilanzChartsTest, IsoRoiRefusesAZeroRoi)
{
    company(1, 300, 10, 9);
    company(2, 300, 10, 0);
    draw(DrawIsoRoiCurve);
    EXPECT_EQ(messages, QStringList{"Keine ROI-Grafik möglich!"});
    s.Roi[1] = 4;
    draw(DrawIsoRoiCurve);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_NE(sheet.Canvas().FirstText("ISO-ROI-Kurve"), nullptr);
    EXPECT_FALSE(sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line).isEmpty());
}

}  // namespace
