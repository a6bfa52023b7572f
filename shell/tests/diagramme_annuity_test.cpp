// The chart window's own annuity-loan charts, checked in the canvas record.

#include "shell/diagramme.h"
#include "shell/LoanData.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

using ui::CanvasOp;
using ui::CanvasOpKind;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

class AnnuityChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        ClearLoanData();
        sheet.resize(800, 500);
        sheet.Canvas().SetRecording(true);
    }
    void TearDown() override { ClearLoanData(); }

    // A 3-year loan of 2979 at 10 %: each year pays 1200; slot 3 is the
    // zero year after the last payment.
    static void fillThreeYearLoan()
    {
        LoanYears = 3;
        LoanRepayment = {900, 990, 1089};
        LoanInterest = {300, 210, 111};
        LoanBalance = {2079, 1089, 0};
        LoanOutflowAfterTax = {1050, 1095, 1145};
    }

    QList<CanvasOp> rectsIn(const QColor& colour)
    {
        QList<CanvasOp> out;
        for (const CanvasOp& op : sheet.Canvas().OpsOfKind(CanvasOpKind::Rectangle))
            if (op.Pen.Color == colour)
                out.append(op);
        return out;
    }

    QPoint textAt(const QString& text)
    {
        const CanvasOp* op = sheet.Canvas().FirstText(text);
        return op ? op->P1 : QPoint(-999, -999);
    }

    QPoint world(double x, double y) const { return {sheet.XToPixel(x), sheet.YToPixel(y)}; }

    TBlatt sheet;
};

}  // namespace

TEST_F(AnnuityChart, InterestRepaymentStacksBarsOnTheScaleOfTheLargestPayment)
{
    fillThreeYearLoan();
    DrawAnnuityLoanChart(sheet, 0);

    // top = 1.1 * 1200 = 1320; y step = leading-digit step of 1320 = 100.
    EXPECT_DOUBLE_EQ(sheet.x_min, -1);
    EXPECT_DOUBLE_EQ(sheet.x_max, 4);
    EXPECT_DOUBLE_EQ(sheet.y_min, -132);
    EXPECT_DOUBLE_EQ(sheet.y_max, 1320);
    EXPECT_TRUE(sheet.AxesDrawn);

    // Year step 1: labels 1 … 3 on the x axis; 3 bars (the zero year after
    // the last payment gets none).
    for (const char* label : {"1", "2", "3"})
        EXPECT_NE(sheet.Canvas().FirstText(QString::fromLatin1(label)), nullptr) << label;
    EXPECT_EQ(sheet.Canvas().FirstText(QStringLiteral("4")), nullptr);
    const QList<CanvasOp> red = rectsIn(kRed);
    const QList<CanvasOp> blue = rectsIn(kBlue);
    ASSERT_EQ(red.size(), 3);
    ASSERT_EQ(blue.size(), 3);
    const double repayment[] = {900, 990, 1089};
    const double interest[] = {300, 210, 111};
    for (int i = 1; i <= 3; ++i) {
        const CanvasOp& r = red[i - 1];
        EXPECT_EQ(r.P1, world(i - 0.2, 0)) << i;
        EXPECT_EQ(r.P2, world(i + 0.2, repayment[i - 1])) << i;
        EXPECT_EQ(r.Brush.Style, ui::bsBDiagonal);
        const CanvasOp& b = blue[i - 1];
        EXPECT_EQ(b.P1, world(i - 0.2, repayment[i - 1])) << i;
        EXPECT_EQ(b.P2, world(i + 0.2, repayment[i - 1] + interest[i - 1])) << i;
        EXPECT_EQ(b.Brush.Style, ui::bsFDiagonal);
    }

    // The currency above the amounts over the axis's arrow; "Jahre" at
    // n + 0.5 below the year numbers.
    const CanvasOp* currency = sheet.Canvas().FirstText(QStringLiteral(" €"));
    ASSERT_NE(currency, nullptr);
    const QFontMetrics metrics(ui::ToQFont(currency->Font));
    EXPECT_EQ(currency->P1.x() + metrics.horizontalAdvance(currency->Text), world(0, 0).x() - 4);
    EXPECT_LT(currency->P1.y() + metrics.height(), world(0, 1320).y());
    EXPECT_EQ(textAt(QStringLiteral("Jahre")).x(), world(3.5, 0).x());
    EXPECT_GE(textAt(QStringLiteral("Jahre")).y(), world(3.5, -30).y());
    EXPECT_GE(textAt(QStringLiteral("Jahre")).y(),
              textAt(QStringLiteral("1")).y() + sheet.Canvas().TextHeight());
    const CanvasOp* tilgung = sheet.Canvas().FirstText(QStringLiteral("Tilgung"));
    const CanvasOp* zinsen = sheet.Canvas().FirstText(QStringLiteral("Zinsen"));
    ASSERT_TRUE(tilgung && zinsen);
    EXPECT_EQ(tilgung->P1, QPoint(300, 10));
    EXPECT_EQ(tilgung->Font.Color, kRed);
    EXPECT_EQ(zinsen->P1, QPoint(500, 10));
    EXPECT_EQ(zinsen->Font.Color, kBlue);
    EXPECT_EQ(sheet.Canvas().Brush.Style, ui::bsClear);
}

TEST_F(AnnuityChart, BalanceAndOutflowUseTheReadyMadeChartsWithTheirTitles)
{
    fillThreeYearLoan();
    DrawAnnuityLoanChart(sheet, 1);
    const CanvasOp* title = sheet.Canvas().FirstText(QStringLiteral("Restschuld"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Font.Color, QColor(0, 128, 0));
    EXPECT_EQ(sheet.Canvas().Font.Color, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(sheet.y_max, 2287);   // Round(1.1 * 2079)

    sheet.Canvas().ClearRecord();
    LoanOutflowBeforeTax[3] = 77;  // slot n: the rest of a broken term (none here)
    DrawAnnuityLoanChart(sheet, 2);
    EXPECT_DOUBLE_EQ(LoanOutflowBeforeTax[0], 1200);
    EXPECT_DOUBLE_EQ(LoanOutflowBeforeTax[2], 1200);
    EXPECT_DOUBLE_EQ(LoanOutflowBeforeTax[3], 0);
    EXPECT_NE(sheet.Canvas().FirstText(QStringLiteral("Liquiditätsbelastung vor und nach Steuern")),
              nullptr);
    EXPECT_DOUBLE_EQ(sheet.y_max, 1320);
}

TEST_F(AnnuityChart, EmptyOrTinyAmountsStillGiveAUsableScale)
{
    struct Case {
        const char* name;
        double repayment;
        double yMax;
    };
    // No payments at all: empty range widened to 0 … 1. Amounts up to 5:
    // leading-digit step 0, ticks every 1 instead.
    for (const Case& k : {Case{"empty", 0, 1}, Case{"tiny", 4, 4}}) {
        ClearLoanData();
        sheet.Canvas().ClearRecord();
        LoanYears = 2;
        LoanRepayment = {k.repayment, k.repayment};
        DrawAnnuityLoanChart(sheet, 0);
        EXPECT_LT(sheet.y_min, sheet.y_max) << k.name;
        EXPECT_DOUBLE_EQ(sheet.y_max, k.yMax) << k.name;
        EXPECT_LT(textAt(QStringLiteral(" €")).y(), world(0, sheet.y_max).y()) << k.name;
    }
    // The tiny case labels its y ticks 1 … 3 (the top of the range stays bare).
    for (const char* label : {"1", "3"})
        EXPECT_GE(sheet.Canvas().FindTexts(QString::fromLatin1(label)).size(), 1) << label;
}

TEST_F(AnnuityChart, YearsBeyondTheFiftySlotsAreCut)
{
    LoanYears = 80;
    LoanRepayment.fill(10);
    DrawAnnuityLoanChart(sheet, 0);
    // 49 whole years and the rest in the last slot; the axis runs a year
    // further, so that the last bar stands before its arrow.
    EXPECT_DOUBLE_EQ(sheet.x_max, 51);
    EXPECT_EQ(rectsIn(kRed).size(), 50);
}

TEST_F(AnnuityChart, AmountsStandLeftOfTheAxisInUnitsThatFitAndNoTextCoversAnother)
{
    struct Case {
        const char* name;
        int years;
        double payment;  // each year, the first half repayment
        QString caption;
    };
    // A payment of 10 000 puts a tick at 10 000, where the currency stood;
    // the most the plan takes (99 999 999.9 a year, 49 years) needs thousands.
    const Case cases[] = {
        {"tick at 10 000", 20, 10000, QStringLiteral(" €")},
        {"largest, longest", 49, 99999999.9, QStringLiteral("Tsd. €")},
        {"largest, one year (eight digits)", 1, 99999999.9, QStringLiteral("Tsd. €")},
        {"tiny amounts, no room under the axis", 3, 4, QStringLiteral(" €")},
    };
    for (const Case& k : cases) {
        ClearLoanData();
        sheet.Canvas().ClearRecord();
        LoanYears = k.years;
        for (int i = 0; i < k.years; ++i) {
            LoanRepayment[size_t(i)] = k.payment / 2;
            LoanInterest[size_t(i)] = k.payment / 2;
        }
        DrawAnnuityLoanChart(sheet, 0);
        EXPECT_NE(sheet.Canvas().FirstText(k.caption), nullptr) << k.name;
        const int axis = world(0, 0).x();
        QList<std::pair<QString, QRect>> boxes;
        for (const CanvasOp& op : sheet.Canvas().OpsOfKind(CanvasOpKind::Text)) {
            const QFontMetrics metrics(ui::ToQFont(op.Font));
            boxes.append({op.Text, QRect(op.P1, QSize(metrics.horizontalAdvance(op.Text),
                                                      metrics.height()))});
        }
        for (int a = 0; a < boxes.size(); ++a) {
            const auto& [text, box] = boxes[a];
            EXPECT_TRUE(sheet.rect().contains(box)) << k.name << ": " << text.toStdString();
            // Amounts end left of the axis, clear of the bars.
            if (text.front().isDigit() && box.top() < world(0, 0).y() - 6)
                EXPECT_LT(box.right(), axis) << k.name << ": " << text.toStdString();
            for (int b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(box.intersects(boxes[b].second))
                    << k.name << ": " << text.toStdString() << " / "
                    << boxes[b].first.toStdString();
        }
    }
}
