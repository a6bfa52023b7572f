#pragma once
// Charts of the article analysis, drawn on the sheet they are handed: the
// ABC curve of an instance and the margin profile of the assortment.
#include "costs/umsatz_Auswertung.h"

#include <QString>

#include <array>
#include <functional>

class TBlatt;

// The ABC curve from the group shares of the last summary (order of
// AbcShareIndex); yCaption is the instance's curve caption.
void DrawAbcCurve(TBlatt& sheet, const QString& yCaption, const std::array<double, 10>& shares);

// Chart 102; refuses through noChartPossible when the turnover total is
// not above 0.
void DrawMarginProfileChart(TBlatt& sheet, const MarginProfile& profile,
                            const std::function<void()>& noChartPossible);
