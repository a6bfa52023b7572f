#pragma once
// The annuity chart: the capital period by period, from the last period
// table, drawn on the sheet it is handed.
#include "mathematics/renten.h"

#include <QString>

#include <functional>

class TBlatt;

// "Kapitalentwicklung" over "Perioden" (chart 801). xStep: the period
// number of the table's first row. Under one period noChart runs instead.
void DrawAnnuityChart(TBlatt& sheet, const AnnuityState& s, const QString& currencySuffix, int xStep,
                      const std::function<void()>& noChart);
// The same curve for the variable annuity (chart 802), year by year.
void DrawVariableAnnuityChart(TBlatt& sheet, const AnnuityState& s, const QString& currencySuffix,
                              const std::function<void()>& noChart);
