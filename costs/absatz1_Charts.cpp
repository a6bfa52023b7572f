// Chart 101 of the sales topic: the salesman's and the agent's costs over
// the turnover.
#include "costs/absatz1.h"

#include "shared/ChartLines.h"

#include "shell/Kurs03.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

void AbsatzSetColour(TBlatt& b, const QColor& colour)
{
    b.Canvas().Pen.Color = colour;
    b.Canvas().Font.Color = colour;
}

// One cost line from (0, fixed) through the 12 turnover steps, ending
// where it leaves the chart; its label over the line where labelAbove
// (the other line runs under it there), else under it.
void AbsatzCostLine(TBlatt& b, const AgentComparisonState& s, double fixed, double rate,
                    const QColor& colour, const QString& label, int labelPoint, bool labelAbove)
{
    AbsatzSetColour(b, colour);
    double px = 0, py = fixed;
    for (int k = 1; k <= 12; ++k) {
        const double x = k * s.TurnoverStep, y = fixed + x * rate / 100;
        chartlines::LineInRange(b, px, py, x, y);
        if (k == labelPoint)
            chartlines::LabelByLine(b, label, 0, fixed, x, y, labelAbove);
        px = x;
        py = y;
    }
}

}  // namespace

void DrawSalesAgentCostChart(TBlatt& b, const AgentComparisonState& s, const QString& suffix,
                             const std::function<void()>& noChartPossible)
{
    const double criticalCost = s.CriticalTurnover * s.SalesmanRate / 100 + s.SalesmanFixedCost;
    const bool crossing = s.CheaperEverywhere == AgentComparisonState::Cheaper::None;
    // Without a crossing its cost is no measure: the range takes the
    // dearer cost at the end of the turnover range, so both lines show.
    const double end = 10 * s.TurnoverStep;
    const double g = crossing ? 2 * criticalCost
                              : std::max(s.SalesmanFixedCost + end * s.SalesmanRate / 100,
                                         s.AgentFixedCost + end * s.AgentRate / 100);
    // A reference below 0.5 gives a tick of 0: no range to draw in.
    const double m = g != 0 ? ChartTick(g) : 0;
    const double xMax = 10 * s.TurnoverStep;
    if (!(m > 0) || !(xMax > 0) || !std::isfinite(12 * m) || !std::isfinite(xMax)) {
        noChartPossible();
        return;
    }
    AbsatzSetColour(b, Qt::black);
    b.SetScale(0, xMax, 0, 12 * m);
    b.DrawAxes();
    b.DrawTicks(s.TurnoverStep, m);
    b.Title(QStringLiteral("Kostenvergleich: Reisender - Vertreter"));
    b.YAxisTitle(QStringLiteral("Kosten in ") + suffix);
    b.XAxisTitle(QStringLiteral("Umsatz in ") + suffix);
    // Each label on the side of its line away from the other line.
    auto salesman = [&](int k) {
        return s.SalesmanFixedCost + k * s.TurnoverStep * s.SalesmanRate / 100;
    };
    auto agent = [&](int k) { return s.AgentFixedCost + k * s.TurnoverStep * s.AgentRate / 100; };
    AbsatzCostLine(b, s, s.SalesmanFixedCost, s.SalesmanRate, Qt::blue, QStringLiteral("Reisender"),
                   3, salesman(3) >= agent(3));
    AbsatzCostLine(b, s, s.AgentFixedCost, s.AgentRate, Qt::red, QStringLiteral("Vertreter"), 8,
                   agent(8) > salesman(8));
    // Lines that do not cross above 0 get no mark of a crossing.
    if (crossing) {
        AbsatzSetColour(b, QColor(0, 128, 0));  // the darker green of the other charts
        chartlines::LineInRange(b, s.CriticalTurnover, 0, s.CriticalTurnover, criticalCost);
        chartlines::LineInRange(b, 0, criticalCost, s.CriticalTurnover, criticalCost);
    }
    AbsatzSetColour(b, Qt::black);
}
