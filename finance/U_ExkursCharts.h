#pragma once
// The investment charts: for each dynamic method one chart of the
// alternative on view and one comparing all alternatives, drawn on the sheet
// they are handed from the results of the appraisal and the working arrays
// the method's detail table left (U_Exkurs). They store nothing.
#include "finance/U_Exkurs.h"

#include <QString>

#include <functional>

class TBlatt;

struct InvChartContext {
    TBlatt& sheet;
    const InvestData& data;
    const InvDetailData& detail;
    QString currency;                       // "€": in the y captions
    std::function<void()> noChartPossible;  // the chart window's refusal
};

// The chart of a method (InvDetailMethod) and an item of the chart window's
// group: 0 the alternative on view, 1 the comparison. Others draw nothing.
void DrawInvestChart(int method, int item, const InvChartContext& c);

void DrawCapitalValueMethodChart(const InvChartContext& c);
void DrawFinalValueChart(const InvChartContext& c);
void DrawAnnuityMethodChart(const InvChartContext& c);
void DrawPaybackChart(const InvChartContext& c);
void DrawInternalRateChart(const InvChartContext& c);
void DrawCapitalValueBalanceComparisonChart(const InvChartContext& c);
void DrawFinalValueComparisonChart(const InvChartContext& c);
void DrawAnnuityMethodComparisonChart(const InvChartContext& c);
void DrawPaybackComparisonChart(const InvChartContext& c);
void DrawCapitalValueFunctionChart(const InvChartContext& c);

// The rounded top of a value range from its largest value (about a tenth
// of it, one or two leading digits; halves round to even) and the bottom
// from its smallest; the y range is twelve times these.
double InvChartTop(double largest);
double InvChartBottom(double smallest);
