// The nine charts of DORAVEN on the game chart window's sheet.

#include "games/U_Doraven.h"

#include "games/diagramme.h"
#include "shell/Kurs03.h"
#include "ui/ControlsEdits.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace marwendo::doraven {

namespace {

using DoravenSeries = std::function<double(const DoravenPeriod&)>;

QColor companyColour(int company)
{
    static const QColor colours[] = {
        Qt::red,          Qt::blue, QColor(255, 0, 255), QColor(0, 128, 0), QColor(128, 128, 128),
        QColor(128, 0, 0)};
    return colours[std::clamp(company, 1, MaxCompanies) - 1];
}

DoravenSeries field(std::int64_t DoravenPeriod::*value)
{
    return [value](const DoravenPeriod& d) { return double(d.*value); };
}

struct DoravenRange {
    double lo = 0, top = 0, step = 1;  // top: the highest value shown
    double hi = 0;                     // the sheet's top, a step above it
};

// The range of the series over periods 1 … CurrentPeriod, with 0 in it; the
// tick step a tenth of it rounded up at its leading digit (whole numbers
// unless the values are real). A step that comes out 0 becomes 1, an empty
// range 0 … 10: the sheet needs both to draw ticks and axes. One step above
// the highest value keeps the title and the axis caption clear of the
// curves, the legends and the period labels of an axis at the top.
DoravenRange doravenRange(const QList<std::pair<int, DoravenSeries>>& series, bool realValues)
{
    const PriceGameState& g = Doraven;
    DoravenRange r;
    for (const auto& [company, value] : series)
        for (int p = 1; p <= std::clamp(g.CurrentPeriod, 0, MaxPeriods); ++p) {
            r.hi = std::max(r.hi, value(g.at(company, p)));
            r.lo = std::min(r.lo, value(g.at(company, p)));
        }
    if (r.hi == r.lo)
        r.hi = r.lo + 10;
    const double tenth = realValues ? (r.hi - r.lo) / 10 : double(std::int64_t(r.hi - r.lo) / 10);
    r.step = double(TBlatt::RoundUpLeading(tenth));
    if (r.step <= 0)
        r.step = 1;
    r.top = r.hi;
    r.hi = r.top + r.step;
    // A loss gets a tick below it, never the bottom edge for a line.
    if (r.lo < 0) {
        const double bottom = std::floor(r.lo / r.step) * r.step;
        r.lo = bottom < r.lo ? bottom : bottom - r.step;
    }
    return r;
}

// Legend k of n at k × step above 0; when the highest one would rise above
// the highest value (a range mostly below 0), the legends run down from
// there instead: a legend that would stand on the horizontal axis goes just
// under it, and the legends close up where the room down to the lowest
// value would not hold them a step apart.
QList<double> legendYs(TBlatt& blatt, const DoravenRange& r, int n)
{
    QList<double> ys;
    if (n * r.step <= r.top) {
        for (int k = 1; k <= n; ++k)
            ys.append(k * r.step);
        return ys;
    }
    const int textHeight = blatt.Canvas().TextHeight();
    const int axis = blatt.YToPixel(0);
    // A legend's reference point is the top of its text.
    const auto onAxis = [&](int top) { return top <= axis && top + textHeight + 2 > axis; };
    const int first = onAxis(blatt.YToPixel(r.top)) ? axis + 3 : blatt.YToPixel(r.top);
    const int stepPx = blatt.YToPixel(r.top - r.step) - blatt.YToPixel(r.top);
    const int room = blatt.YToPixel(r.lo) - textHeight - first;
    const int gap = n > 1 ? std::min(stepPx, std::max(textHeight + 2, room / (n - 1))) : stepPx;
    int top = first;
    for (int k = 1; k <= n; ++k, top += gap) {
        if (onAxis(top))
            top = axis + 3;
        ys.append(blatt.PixelToY(top));
    }
    return ys;
}

void drawFrame(TBlatt& blatt, const DoravenRange& r, const QString& title, const QString& yCaption)
{
    ui::TCanvas& c = blatt.Canvas();
    c.Pen.Color = Qt::black;
    c.Font.Color = Qt::black;
    blatt.SetScale(0, 4.5, r.lo, r.hi);
    blatt.DrawAxes();
    blatt.DrawTicks(1, r.step);
    // The caption above the highest tick label, the title right of it: on
    // the line below the title it covered the top label.
    blatt.TitleAndYCaption(title, yCaption);
    blatt.XAxisTitle(QStringLiteral("Periode"));
}

void drawSeries(TBlatt& blatt, int company, const DoravenSeries& value, const QColor& colour,
                const QString& legend, double legendY)
{
    const PriceGameState& g = Doraven;
    ui::TCanvas& c = blatt.Canvas();
    c.Pen.Color = colour;
    c.Font.Color = colour;
    for (int e = 1; e < std::min(g.CurrentPeriod, MaxPeriods); ++e)
        blatt.Line(e, value(g.at(company, e)), e + 1, value(g.at(company, e + 1)));
    blatt.TextAt(legend, 0.3, legendY);
    c.Pen.Color = Qt::black;
    c.Font.Color = Qt::black;
}

void allCompaniesChart(TBlatt& blatt, const DoravenSeries& value, bool realValues,
                       const QString& title, const QString& yCaption)
{
    const PriceGameState& g = Doraven;
    QList<std::pair<int, DoravenSeries>> series;
    for (int k = 1; k <= g.CompanyCount; ++k)
        series.append({k, value});
    const DoravenRange r = doravenRange(series, realValues);
    drawFrame(blatt, r, title, yCaption);
    const QList<double> legends = legendYs(blatt, r, g.CompanyCount);
    for (int k = 1; k <= g.CompanyCount; ++k)
        drawSeries(blatt, k, value, companyColour(k),
                   QStringLiteral("Unternehmen ") + QString::number(k), legends[k - 1]);
}

void oneCompanyChart(TBlatt& blatt, int company, const DoravenSeries& blueValue,
                     const QString& blueLegend, const DoravenSeries& redValue,
                     const QString& redLegend, const QString& title, const QString& yCaption)
{
    company = std::clamp(company, 1, MaxCompanies);
    const DoravenRange r = doravenRange({{company, blueValue}, {company, redValue}}, false);
    drawFrame(blatt, r, title, yCaption);
    const QList<double> legends = legendYs(blatt, r, 2);
    drawSeries(blatt, company, blueValue, Qt::blue, blueLegend, legends[0]);
    drawSeries(blatt, company, redValue, Qt::red, redLegend, legends[1]);
}

QString inCurrency(const char* text)
{
    return QString::fromUtf8(text) + Doraven.CurrencySuffix;
}

}  // namespace

void DrawPriceGameProfitChart(TBlatt& blatt)
{
    allCompaniesChart(blatt, field(&DoravenPeriod::GrossResult), false,
                      QStringLiteral("Gewinnentwicklung für alle Unternehmen"),
                      inCurrency("Gewinn in "));
}

void DrawPriceGamePriceChart(TBlatt& blatt)
{
    allCompaniesChart(blatt, field(&DoravenPeriod::OfferPrice), false,
                      QStringLiteral("Preisentwicklung für alle Unternehmen"),
                      inCurrency("Preis in "));
}

void DrawPriceGameUnitCostChart(TBlatt& blatt)
{
    allCompaniesChart(blatt, field(&DoravenPeriod::UnitCost), false,
                      QStringLiteral("Stückkostenentwicklung für alle Unternehmen"),
                      inCurrency("Stückkosten in "));
}

void DrawPriceGameMarginChart(TBlatt& blatt)
{
    allCompaniesChart(blatt, field(&DoravenPeriod::UnitMargin), false,
                      QStringLiteral("Deckungsbeitragsentwicklung für alle Unternehmen"),
                      inCurrency("Deckungsbeitrag je Stück in "));
}

void DrawPriceGameTurnoverChart(TBlatt& blatt)
{
    allCompaniesChart(blatt, field(&DoravenPeriod::Turnover), false,
                      QStringLiteral("Umsatzentwicklung für alle Unternehmen"),
                      inCurrency("Umsatz in "));
}

void DrawPriceGameShareChart(TBlatt& blatt)
{
    allCompaniesChart(
        blatt, [](const DoravenPeriod& d) { return d.MarketShare; }, true,
        QStringLiteral("Marktanteil in % für alle Unternehmen"),
        QStringLiteral("Marktanteil in % "));
}

void DrawPriceGameTotalCostChart(TBlatt& blatt)
{
    allCompaniesChart(blatt, field(&DoravenPeriod::TotalCosts), false,
                      inCurrency("Gesamtkosten in ") + QStringLiteral(" für alle Unternehmen"),
                      inCurrency("Gesamtkosten in "));
}

void DrawCompanyPriceCostChart(TBlatt& blatt, int company)
{
    oneCompanyChart(blatt, company, field(&DoravenPeriod::OfferPrice), inCurrency("Preis in "),
                    field(&DoravenPeriod::UnitCost), inCurrency("Stückkosten in "),
                    QStringLiteral("Preis und Stückkosten des Unternehmens ") +
                        QString::number(company),
                    inCurrency("Preis/Stückkosten in "));
}

void DrawCompanyTurnoverCostChart(TBlatt& blatt, int company)
{
    oneCompanyChart(blatt, company, field(&DoravenPeriod::Turnover), inCurrency("Umsatz in "),
                    field(&DoravenPeriod::TotalCosts), inCurrency("Kosten in "),
                    QStringLiteral("Umsatz und Kosten des Unternehmens ") +
                        QString::number(company),
                    inCurrency("Umsatz/Kosten in "));
}

void RegisterPriceGameCharts()
{
    const auto spinValue = [](TSpinEdit* TFormDiagramm::*spin) {
        return FormDiagramm ? (FormDiagramm->*spin)->Value() : 1;
    };
    RegisterGameChart(10, 0, DrawPriceGameProfitChart);
    RegisterGameChart(11, 0, DrawPriceGameTurnoverChart);
    RegisterGameChart(11, 1, DrawPriceGameShareChart);
    RegisterGameChart(11, 2, DrawPriceGameTotalCostChart);
    RegisterGameChart(11, 3, [spinValue](TBlatt& b) {
        DrawCompanyTurnoverCostChart(b, spinValue(&TFormDiagramm::SpinEditDoravenU));
    });
    RegisterGameChart(12, 0, DrawPriceGamePriceChart);
    RegisterGameChart(12, 1, DrawPriceGameUnitCostChart);
    RegisterGameChart(12, 2, DrawPriceGameMarginChart);
    RegisterGameChart(12, 3, [spinValue](TBlatt& b) {
        DrawCompanyPriceCostChart(b, spinValue(&TFormDiagramm::SpinEditDoravenU1));
    });
}

}  // namespace marwendo::doraven
