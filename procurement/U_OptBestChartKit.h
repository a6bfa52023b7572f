#pragma once
// Pieces the order-quantity cost charts share: the axis unit of the upper
// halves, the range of the lower halves, both frames and the curves drawn
// sample by sample. Sample k (1 … 144) lies at s + (k - 1) * s / 12 for
// the table step s; every chart spans 0 to 13 * s with a tick every s.
#include "procurement/ChartText.h"
#include "procurement/U_OptBest.h"
#include "procurement/U_OptBestCharts.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace optchart {

inline const QColor Black(0, 0, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Green(0, 128, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Purple(128, 0, 128);
inline const QColor Fuchsia(255, 0, 255);
inline const QColor Aqua(0, 255, 255);

void SetColour(TBlatt& sheet, const QColor& colour);

inline double SampleX(double step, int k)
{
    return step + (k - 1) * step / 12;
}

// What a reference value of 10 or less gives, where one significant digit
// of a tenth cannot be taken.
enum class SmallReference {
    Tenth,    // a tenth of the reference
    Rounded,  // the reference rounded (a tenth of it when that gives 0)
};

// Tick unit of an upper half: a tenth of ref with one significant digit
// (5 300 gives 500, 47 gives 5); 0 when ref is not positive.
double AxisUnit(double ref, SmallReference small);

// Upper half from 0 to 12 * unit with its axes, ticks, title and captions;
// false (nothing drawn) when step or unit cannot scale.
bool UpperFrame(const OptChartContext& c, double step, double unit);

// The y range of a lower half, in the unit shown.
struct LowerScale {
    double div = 1;  // 1000 when the chart shows thousands
    double floor = 0;
    double max = 0;
    double nice = 0;  // step of half the range; a tick every tenth of it
    // The capacity lines of the lower halves end and are labelled a part of
    // a tick below the top: a part of nice would put them below the floor.
    double tick() const { return nice / 10; }
    double y(double raw) const { return raw / div; }
    bool thousands() const { return div != 1; }
};

// floorRaw to maxRaw, in thousands when maxRaw exceeds threshold; none
// when maxRaw is not positive (nothing to draw). A maximum not above the
// floor is raised by a tenth of the larger of the two.
std::optional<LowerScale> LowerScaleFor(double maxRaw, double floorRaw, double threshold);

// The y caption of a lower half, before the currency sign.
struct LowerCaption {
    const char* thousands;  // e.g. "Kosten in T"
    const char* units;      // e.g. "  Kosten in "
};

// Lower half with its axes, ticks, title and caption; false when the step
// cannot scale.
bool LowerFrame(const OptChartContext& c, double step, const LowerScale& l,
                const LowerCaption& caption);

// One cost curve over the samples.
struct Curve {
    QColor colour;
    std::span<const double> values;  // sample k at k - 1
    double startX = 0;               // previous point before sample 1
    double startY = 0;
    QString label;
    int labelAt = 0;  // sample of the label; 0: none
    bool drawn = true;
    // At a discount quantity passed between two samples the curve
    // restarts at (quantity, restartY[level]), unless a curve drawn before
    // it in the same sample moved the start there already.
    bool restarts = false;
    std::array<double, 3> restartY{};
    double optimumY = 0;  // value at the optimum, when the run inserts it
};

struct CurveRun {
    double step = 0;
    double div = 1;
    bool insertOptimum = false;  // segments across optQty pass through it
    double optQty = 0;
    std::array<double, 3> discountQty{};  // levels 1 and 2; 0: none
};

// Draws the curves drawn, sample by sample in the order given; their
// labels go among the chart's labels.
void DrawCurves(TBlatt& sheet, const CurveRun& run, std::vector<Curve>& curves,
                ChartLabels& labels);

// Optimum marker: up from floor to top at q, and across from the y axis
// when across is set.
void Marker(TBlatt& sheet, const QColor& colour, double q, double floor, double top,
            bool across = true);

// Refuses through the context and returns false.
bool Refuse(const OptChartContext& c);

}  // namespace optchart
