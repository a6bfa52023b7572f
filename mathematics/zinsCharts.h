#pragma once
// The interest charts (chart 803, chosen by the kind of interest): the
// capital over the term, drawn on the sheet they are handed.
#include "mathematics/zins.h"

#include <QString>

#include <functional>

class TBlatt;

// Under one whole year there is no x range: noChart runs instead.
void DrawSimpleInterestChart(TBlatt& sheet, const InterestState& s, const QString& currencySuffix,
                             const std::function<void()>& noChart);
// Both draw nothing under one year.
void DrawCompoundInterestChart(TBlatt& sheet, const InterestState& s, const QString& currencySuffix);
void DrawContinuousInterestChart(TBlatt& sheet, const InterestState& s, const QString& currencySuffix);
