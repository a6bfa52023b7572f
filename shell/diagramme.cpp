#include "shell/diagramme.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "shell/LoanData.h"

#include <algorithm>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

// Whole years of the schedule, kept so that slots 0 … n exist.
int loanYears()
{
    return int(std::clamp<std::int64_t>(rtl::Round(LoanYears), 0, LoanSlots - 1));
}

// A blank and the text of 1 formatted as money from its third character on.
QString annuityCurrencyLabel()
{
    return QLatin1Char(' ') + rtl::Format(QStringLiteral("%1.0m"), {1}).mid(2);
}

void drawInterestRepayment(TBlatt& blatt)
{
    const int n = loanYears();
    ui::TCanvas& c = blatt.Canvas();
    c.Pen.Color = Qt::black;
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
    const QImage& picture = blatt.PictureRef();
    c.FillRect(QRect(0, 0, picture.width(), picture.height()));

    double largest = 0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, LoanRepayment[size_t(i)] + LoanInterest[size_t(i)]);
    const double top = 1.1 * largest;
    const double yMin = -double(rtl::Round(0.1 * top));
    const double yMax = double(rtl::Round(top));
    blatt.SetScale(-1, n + 1, yMin, yMax > yMin ? yMax : yMin + 1);
    c.Font.Color = Qt::black;

    double yStep = TBlatt::LeadingDigitStep(top);
    double yTickStep = double(rtl::Round(yStep));
    double labelY = 10 * yStep;
    if (yStep <= 0) {
        yStep = (blatt.y_max - blatt.y_min) / 10;
        yTickStep = 1;
        labelY = blatt.y_max;
    }
    const double xStep = std::max(1.0, TBlatt::LeadingDigitStep(n));
    blatt.DrawAxes();
    blatt.DrawTicks(double(rtl::Round(xStep)), yTickStep);
    blatt.TextAt(annuityCurrencyLabel(), 0.1, labelY);
    blatt.TextAt(QStringLiteral("Jahre"), n + 0.5, -0.3 * yStep);

    const int middle = picture.width() / 2;
    c.Font.Color = kRed;
    c.TextOut(middle - 100, 10, QStringLiteral("Tilgung"));
    c.Font.Color = kBlue;
    c.TextOut(middle + 100, 10, QStringLiteral("Zinsen"));

    for (int i = 1; i <= n + 1; ++i) {
        const double repayment = LoanRepayment[size_t(i - 1)];
        const double interest = LoanInterest[size_t(i - 1)];
        c.Pen.Color = kRed;
        c.Brush.Color = kRed;
        c.Brush.Style = ui::bsBDiagonal;
        blatt.Rect(i - 0.2, 0, i + 0.2, repayment);
        c.Pen.Color = kBlue;
        c.Brush.Color = kBlue;
        c.Brush.Style = ui::bsFDiagonal;
        blatt.Rect(i - 0.2, repayment, i + 0.2, repayment + interest);
    }
    c.Brush.Style = ui::bsClear;
}

void drawBalance(TBlatt& blatt)
{
    blatt.BarChart(loanYears(), LoanBalance);
    ui::TCanvas& c = blatt.Canvas();
    c.Font.Color = kGreen;
    blatt.Title(QStringLiteral("Restschuld"));
    c.Font.Color = Qt::black;
}

void drawOutflow(TBlatt& blatt)
{
    const int n = loanYears();
    for (int i = 0; i < n; ++i)
        LoanOutflowBeforeTax[size_t(i)] = LoanRepayment[size_t(i)] + LoanInterest[size_t(i)];
    blatt.PairedBarChart(n, LoanOutflowBeforeTax, LoanOutflowAfterTax);
    blatt.Canvas().Font.Color = Qt::black;
    blatt.Title(QStringLiteral("Liquiditätsbelastung vor und nach Steuern"));
}

}  // namespace

void DrawAnnuityLoanChart(TBlatt& blatt, int item)
{
    switch (item) {
    case 0: drawInterestRepayment(blatt); break;
    case 1: drawBalance(blatt); break;
    case 2: drawOutflow(blatt); break;
    default: break;
    }
}

ChartHelp ChartHelpFor(quint16 moduleNo)
{
    if (moduleNo >= 1 && moduleNo <= 8)
        return {QStringLiteral("qwix%1.hlp").arg(moduleNo), 100 * moduleNo};
    if (moduleNo == 9)
        return {QStringLiteral("qwix14.hlp"), 1400};
    return {QStringLiteral("qwix.hlp"), 1000};
}
