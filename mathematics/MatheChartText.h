#pragma once
// Texts the mathematics charts write beside their curves.
#include <QString>

class TBlatt;

// The curve's label with its top-left corner at the curve's point (x, y);
// where it would run past the sheet's right edge it ends at the point
// instead, above it, on the side of a rising curve that stays empty.
void MatheCurveLabel(TBlatt& sheet, const QString& text, double x, double y);
