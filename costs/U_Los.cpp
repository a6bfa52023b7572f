/*
 * Works out the optimal lot size from typed figures and presents it as a summary, a table and a
 * chart, all sharing one LotSizeState. ReadLotSizeInputs fills the given figures, ComputeLotSize
 * sets the optimum and the minimum, and LotSizeSummaryOf reads them. LotSizeTableOf then sets
 * TableStep, which DrawLotSizeChart needs, so the table must be built before the chart is drawn.
 * ComputeLotSizeRow is the one place a lot's costs are computed; the optimum, the table rows and
 * each chart point all go through it and overwrite the state's row fields.
 */
#include "costs/U_Los.h"

#include "shared/ChartLines.h"

#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"
#include "shell/Kurs03.h"

#include <cmath>

namespace {

// Formats one number with a Latin-1 pattern through rtl::Format.
QString LosFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// A non-negative number, or false.
bool ReadLotSizeValue(const QString& text, double& target)
{
    double v = 0;
    // The negated comparison also rejects NaN, since NaN >= 0 is false; on failure target keeps
    // its old value.
    if (!rtl::TryStrToFloat(text, v) || !(v >= 0))
        return false;
    target = v;
    return true;
}

// A positive number, or false: the holding costs divide the set-up costs.
bool ReadLotSizeDivisor(const QString& text, double& target)
{
    double v = 0;
    // Zero is refused because ComputeLotSize and the table divide by this figure.
    if (!ReadLotSizeValue(text, v) || v == 0)
        return false;
    target = v;
    return true;
}

// Any value of a table row above this ends the table and marks it too large.
constexpr double kLotSizeTableLimit = 999999999.9;

}  // namespace

// Fields are read in order: demand, then set-up costs, then either unit cost and rate or the
// holding cost. The first bad field returns its message and field. Figures read before it are
// already written into s.
std::optional<LotSizeInputError> ReadLotSizeInputs(LotSizeState& s, LotSizeGiven given,
                                                   const QString& demand, const QString& setupCost,
                                                   const QString& holdingCost,
                                                   const QString& unitCost,
                                                   const QString& holdingRate)
{
    if (!ReadLotSizeValue(demand, s.Demand))
        return LotSizeInputError{QStringLiteral("Eingabefehler beim Bedarf!"),
                                 LotSizeField::Demand};
    if (!ReadLotSizeValue(setupCost, s.SetupCost))
        return LotSizeInputError{QStringLiteral("Eingabefehler bei den Fixkosten!"),
                                 LotSizeField::SetupCost};
    if (given == LotSizeGiven::UnitCostAndRate) {
        // A zero HoldingCost is what makes ComputeLotSize, ComputeLotSizeRow and the summary take
        // the unit-cost-and-rate branch.
        s.HoldingCost = 0;
        if (!ReadLotSizeDivisor(unitCost, s.UnitCost))
            return LotSizeInputError{QStringLiteral("Eingabefehler bei den Herstellkosten!"),
                                     LotSizeField::UnitCost};
        if (!ReadLotSizeDivisor(holdingRate, s.HoldingRate))
            return LotSizeInputError{
                QStringLiteral("Eingabefehler beim Lager- und Zinskostensatz!"),
                LotSizeField::HoldingRate};
    } else {
        s.UnitCost = 0;
        s.HoldingRate = 0;
        if (!ReadLotSizeDivisor(holdingCost, s.HoldingCost))
            return LotSizeInputError{QStringLiteral("Eingabefehler bei den Lager- und Zinskosten!"),
                                     LotSizeField::HoldingCost};
    }
    return std::nullopt;
}

void ComputeLotSize(LotSizeState& s)
{
    const double b = s.Demand, r = s.SetupCost;
    if (s.HoldingCost != 0) {
        // Example: demand 1000, set-up 50, holding 1 gives sqrt(100000) = 316.23 pieces and a
        // minimum cost of sqrt(100000) = 316.23.
        s.OptimalLot = std::sqrt(2 * r * b / s.HoldingCost);
        s.MinimumCost = std::sqrt(2 * r * b * s.HoldingCost);
    } else {
        // The rate is a percentage, so kz/100 is the holding cost per piece and 200 is 2 × 100.
        // For a unit cost of 10 at 10 %, kz = 100 and the lot is again 316.23.
        const double kz = s.UnitCost * s.HoldingRate;
        s.OptimalLot = kz != 0 ? std::sqrt(200 * b * r / kz) : 0;
        s.MinimumCost = std::sqrt(200 * b * r * kz) / 100;
    }
    // Example: 1000 / 316.23 = 3.16 lots per period; a zero optimum gives 0 lots rather than a
    // division by zero.
    s.OptimalLots = s.OptimalLot != 0 ? b / s.OptimalLot : 0;
    // The minimum is the optimum row's cost, worked out as every row is, so
    // the headline and the row read the same figure.
    if (s.OptimalLot > 0 && std::isfinite(s.OptimalLot)) {
        // Works on a copy so that s keeps its own row fields. At 316.23 the row gives set-up costs
        // of 158.11, holding costs of 158.11 and 316.23 in total.
        LotSizeState optimum = s;
        ComputeLotSizeRow(optimum, s.OptimalLot);
        s.MinimumCost = optimum.TotalCosts;
    }
}

// Set-up costs are the lot count times the cost per set-up. Holding costs apply to the average
// stock lot/2, priced either per piece or as unit cost × rate %. Example: a lot of 200 with the
// figures above gives 5 lots, 250 + 100 = 350.
void ComputeLotSizeRow(LotSizeState& s, double lot)
{
    s.LotQuantity = lot;
    s.LotsPerPeriod = lot != 0 ? s.Demand / lot : 0;
    s.SetupCosts = s.LotsPerPeriod * s.SetupCost;
    s.HoldingCosts =
        s.HoldingCost != 0 ? lot / 2 * s.HoldingCost : lot / 2 * s.UnitCost * s.HoldingRate / 100;
    s.TotalCosts = s.SetupCosts + s.HoldingCosts;
}

double LotSizeTableStep(double optimalLot)
{
    // Decided on the optimum the typed figures give: a root that lands a
    // hair below 1000 steps as 1000 does.
    const double v = rtl::Int(rtl::AsShown(optimalLot, 6));
    // One fifth of the leading digit's value; an optimum below 10 steps by 1.
    double unit = 10;
    // The unit climbs by tens to the power of ten just below v, but never above 1e8.
    while (unit < 1e8 && v > unit * 10 - 0.1)
        unit *= 10;
    // Example: v = 316 gives unit 100 and step 3 × 2 × 10 = 60. v = 50 gives unit 10 and step 10.
    // v = 7 gives 0, so the step is raised to 1.
    const double step = rtl::Int(v / unit) * 2 * (unit / 10);
    return step >= 1 ? step : 1;
}

LotSizeSummary LotSizeSummaryOf(const LotSizeState& s)
{
    LotSizeSummary r;
    // The title goes to printList followed by "@". Every later row adds its label and value as a
    // pair, and places both on the same y.
    r.texts.append({QStringLiteral("Optimale Losgröße"), -10, 10, false, 0});
    r.printList << QStringLiteral("Optimale Losgröße") << QStringLiteral("@");
    auto row = [&](const QString& label, const QString& value, double y) {
        r.texts.append({label, -9, y, false, 0});
        r.texts.append({value, 0, y, true, 4});
        r.printList << label << value;
    };
    // Typed figures read as typed.
    const auto typed = [](double v, char kind) { return rtl::TypedFigureText(v, 2, kind, 12); };
    // Given figures take y 9 down to 6, results take 4 to 2, and y 5 is always left free between
    // them.
    row(QStringLiteral("Gesamtbedarf je Periode in Stück :"), typed(s.Demand, 'n'), 9);
    row(QStringLiteral("Fixe Kosten (Rüstkosten) je Fertigungslos :"), typed(s.SetupCost, 'm'), 8);
    if (s.HoldingCost != 0) {
        row(QStringLiteral("Lager-/Zinskosten je Stück und Periode :"), typed(s.HoldingCost, 'm'),
            7);
    } else {
        row(QStringLiteral("Herstellkosten je Stück :"), typed(s.UnitCost, 'm'), 7);
        row(QStringLiteral("Lagerkostensatz je Periode (%) :"), typed(s.HoldingRate, 'n'), 6);
    }
    row(QStringLiteral(" OPTIMALE LOSGRÖSSE :  "),
        LosFmt("%12.2n", s.OptimalLot) + QStringLiteral(" Mengeneinheiten"), 4);
    row(QStringLiteral(" KOSTENMINIMUM :  "), LosFmt("%12.2m", s.MinimumCost), 3);
    row(QStringLiteral(" ZAHL DER LOSE JE PERIODE :  "), LosFmt("%12.2n", s.OptimalLots), 2);
    return r;
}

LotSizeTable LotSizeTableOf(LotSizeState& s)
{
    LotSizeTable t;
    t.rows = {{QStringLiteral(" NR."), QStringLiteral(" LOSGRÖSSE"), QStringLiteral(" ZAHL DER "),
               QStringLiteral(" RÜSTKOSTEN"), QStringLiteral(" LAGER-/ZINS-"),
               QStringLiteral(" Summe LAGER-/ZINS-")},
              {QStringLiteral(" "), QStringLiteral(" (STÜCK)"), QStringLiteral(" FERTIGUNGSLOSE"),
               QStringLiteral(" "), QStringLiteral(" KOSTEN"), QStringLiteral(" RÜSTKOSTEN")}};
    // This stores the step DrawLotSizeChart uses for its scale.
    s.TableStep = LotSizeTableStep(s.OptimalLot);
    const double step = s.TableStep;
    const double xopt = s.OptimalLot;
    // The rows around it are placed by the optimum the typed figures give,
    // so a root a hair beside a step never doubles or skips that step.
    const double xoptShown = rtl::AsShown(xopt, 6);
    int number = 0;
    auto addRow = [&](double lot) {
        ComputeLotSizeRow(s, lot);
        ++number;
        t.rows.append({rtl::Format(QStringLiteral("%4d"), {number}), LosFmt("%18.2n", lot),
                       LosFmt("%18.2n", s.LotsPerPeriod), LosFmt("%24.2m", s.SetupCosts),
                       LosFmt("%24.2m", s.HoldingCosts), LosFmt("%24.2m", s.TotalCosts)});
    };

    // Example: with optimum 316.23 and step 60, rows 1 to 5 are 60 to 300, row 6 is 316.23, and
    // rows 7 to 11 are 360 to 600.
    double lot = step;
    // At most ten rows go below the optimum, so the optimum row is at most row 11.
    while (lot < xoptShown && number < 10) {
        addRow(lot);
        lot += step;
    }
    addRow(xopt);
    // This starts at the first multiple of the step above the shown optimum.
    lot = (std::floor(xoptShown / step) + 1) * step;
    while (number < 11) {
        addRow(lot);
        lot += step;
        const double biggest =
            std::max({lot, s.LotsPerPeriod, s.SetupCosts, s.HoldingCosts, s.TotalCosts});
        // The row that broke the limit has already been added when tooLarge is set.
        if (!(biggest <= kLotSizeTableLimit)) {
            t.tooLarge = true;
            break;
        }
    }
    return t;
}

QString LotSizeTooLargeMessage()
{
    return QStringLiteral("Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
                          "Beginnen Sie nochmal mit kleineren Eingabewerten !");
}

void DrawLotSizeChart(TBlatt& b, const LotSizeState& state, const QString& currencySign,
                      const std::function<void()>& noChartPossible)
{
    // Rows are computed on a copy, so the caller's state is not touched.
    LotSizeState s = state;
    const double step = s.TableStep;
    // A missing TableStep (table not built) or a zero, negative or infinite minimum calls
    // noChartPossible and draws nothing.
    if (!(s.MinimumCost > 0) || !std::isfinite(s.MinimumCost) || !(step > 0) ||
        !std::isfinite(13 * step)) {
        noChartPossible();
        return;
    }
    const double m = double(TBlatt::NiceStepInt(s.MinimumCost) / 10);
    if (m <= 0) {
        noChartPossible();
        return;
    }
    auto colour = [&b](const QColor& c) {
        b.Canvas().Pen.Color = c;
        b.Canvas().Font.Color = c;
    };
    colour(Qt::black);
    // The x axis runs to 13 steps and the y axis to ten y-steps m.
    b.SetScale(0, 13 * step, 0, 10.0 * m);
    b.DrawAxes();
    b.DrawTicks(step, m);
    b.Title(QStringLiteral("Optimale Losgröße"));
    b.YAxisTitle(QStringLiteral("Kosten in ") + currencySign);
    b.XAxisTitle(QStringLiteral("Losgröße in Stück"));

    struct Curve {
        int colourIndex;
        double startY;
        double LotSizeState::*value;
        QString label;
        int labelPoint;
    };
    // Each entry gives a pen colour index, a starting height, the row field to plot, a label and
    // the sample point where the label goes.
    const Curve curves[] = {
        {4, 20.0 * m, &LotSizeState::SetupCosts, QStringLiteral("Rüstkosten"), 90},
        {2, 0, &LotSizeState::HoldingCosts, QStringLiteral("Lagerkosten"), 90},
        {5, 20.0 * m, &LotSizeState::TotalCosts, QStringLiteral("Summe Rüst- u. Lagerkosten"), 78},
    };
    for (const Curve& c : curves) {
        colour(TBlatt::ColorOf(c.colourIndex));
        double px = 0, py = c.startY;
        for (int j = 1; j <= 144; ++j) {
            // Samples run from one step to step + 143/12 step, which is just under the axis end.
            // Example with step 60: 60 to 775.
            const double x = step + (j - 1) * step / 12;
            ComputeLotSizeRow(s, x);
            const double y = s.*c.value;
            // The set-up and total costs start above the chart: their
            // curves begin at its top.
            chartlines::LineInRange(b, px, py, x, y);
            if (j == c.labelPoint)
                chartlines::LabelBesideCurve(b, c.label, x, y, y < py);
            px = x;
            py = y;
        }
    }
    // The optimum row is recomputed so that the red marker rises from the axis to its total cost.
    ComputeLotSizeRow(s, s.OptimalLot);
    colour(Qt::red);
    b.Line(s.OptimalLot, 0, s.OptimalLot, s.TotalCosts);
    colour(Qt::black);
}
