#pragma once
// The ABC curve of the materials, drawn on the sheet it is handed from the
// group shares it is handed (engine's AbcShareIndex order).
#include <array>

class TBlatt;

void DrawAbcCurve(TBlatt& sheet, const std::array<double, 10>& shares);
