#pragma once
// Draws the texts of one order-quantity result sheet on a TBlatt, as wide
// and as large as the sheet lets them be read.
#include "procurement/U_OptBestSheets.h"

namespace ui {
struct TFont;
}
class TBlatt;

// How a sheet's texts are drawn on a sheet width pixels wide: the right
// end of its world range and the font's pixel size. A sheet whose lines
// fit as it is keeps both. Otherwise the range ends sooner (the texts move
// apart to the right, never closer together) and, where that alone does
// not part a label from its value or keep a line on the sheet, the font
// gets smaller, down to smallest.
struct OptSheetFit {
    double xMax = 0;
    int fontSize = 0;
};
OptSheetFit FitOptSheet(const OptSheet& sheet, int width, const ui::TFont& font, int smallest = 8);

// Sets the sheet's range, clears it and draws its texts as FitOptSheet
// says; the sheet draws them again whenever it is resized. A sheet not
// drawn leaves the TBlatt as it is.
void DrawOptSheet(TBlatt& blatt, const OptSheet& sheet);
