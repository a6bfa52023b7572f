#pragma once
// Draws the texts of one order-quantity result sheet on a TBlatt.
#include "procurement/U_OptBestSheets.h"

class TBlatt;

// Sets the sheet's range, clears it and draws its texts; a sheet not drawn
// leaves the TBlatt as it is.
void DrawOptSheet(TBlatt& blatt, const OptSheet& sheet);
