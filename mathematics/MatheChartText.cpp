/*
 * Converts a curve point to sheet pixels and writes the label there, moved left by its own width
 * and up by its height when it would cross AreaRight.
 */
#include "mathematics/MatheChartText.h"

#include "shell/Kurs03.h"

void MatheCurveLabel(TBlatt& sheet, const QString& text, double x, double y)
{
    ui::TCanvas& canvas = sheet.Canvas();
    int left = sheet.XToPixel(x);
    int top = sheet.YToPixel(y);
    const int width = canvas.TextWidth(text);
    if (left + width > sheet.AreaRight) {
        left -= width;
        top -= canvas.TextHeight(text);
    }
    canvas.TextOut(left, top, text);
}
