#include "procurement/OptSheetDrawing.h"

#include "shell/Kurs03.h"
#include "ui/Canvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int kOptSheetGap = 4;  // pixels between a label and its value

// A text's glyphs relative to its anchor pixel: the left edge of a label,
// the right edge of a value's box.
struct OptSheetInk {
    double at = 0;  // world offset of the anchor from the range's left end
    int lo = 0;
    int hi = 0;
    double y = 0;
    double box = 0;  // box width of a value (0: a label)
};

OptSheetInk OptSheetInkOf(const OptSheetText& t, double xMin, const QFontMetrics& fm)
{
    qsizetype lead = 0;
    while (lead < t.text.size() && t.text[lead].isSpace())
        ++lead;
    qsizetype trail = 0;
    while (trail < t.text.size() - lead && t.text[t.text.size() - 1 - trail].isSpace())
        ++trail;
    const int full = fm.horizontalAdvance(t.text);
    const int before = fm.horizontalAdvance(t.text.left(lead));
    const int after = fm.horizontalAdvance(t.text.right(trail));
    if (t.rightAligned)
        return {t.x + t.boxWidth - xMin, before - full, -after, t.y, t.boxWidth};
    return {t.x - xMin, before, full - after, t.y, 0};
}

// The pixels per world unit that part every line's texts and keep them on
// the sheet, at least minimum; none when there are none at this font.
std::optional<double> OptSheetScale(const QList<OptSheetInk>& inks, int width, double minimum)
{
    const double margin = 0.05 * width;
    double lower = minimum;
    double upper = std::numeric_limits<double>::infinity();
    for (const OptSheetInk& t : inks) {
        // Right edge: margin + u * at + hi <= width - 1; left edge likewise.
        const double right = width - 1 - margin - t.hi;
        const double left = -t.lo - margin;
        if (t.at > 0) {
            upper = std::min(upper, right / t.at);
            lower = std::max(lower, left / t.at);
        } else if (right < 0 || left > 0) {
            return std::nullopt;
        }
        if (t.box > 0)
            lower = std::max(lower, -t.lo / t.box);
        for (const OptSheetInk& o : inks)
            if (o.y == t.y && o.at > t.at)
                lower = std::max(lower, (t.hi - o.lo + kOptSheetGap) / (o.at - t.at));
    }
    if (lower > upper)
        return std::nullopt;
    return lower;
}

}  // namespace

OptSheetFit FitOptSheet(const OptSheet& sheet, int width, const ui::TFont& font, int smallest)
{
    const double span = sheet.xMax - sheet.xMin;
    OptSheetFit fit{sheet.xMax, font.Size};
    if (width <= 0 || !(span > 0))
        return fit;
    const double u0 = 0.9 * width / span;
    for (int size = font.Size; size >= std::min(smallest, font.Size); --size) {
        ui::TFont f = font;
        f.Size = size;
        const QFontMetrics fm(ui::ToQFont(f));
        QList<OptSheetInk> inks;
        for (const OptSheetText& t : sheet.texts)
            if (!t.text.trimmed().isEmpty())
                inks.append(OptSheetInkOf(t, sheet.xMin, fm));
        if (const std::optional<double> u = OptSheetScale(inks, width, u0)) {
            return {sheet.xMin + 0.9 * width / *u, size};
        }
    }
    fit.fontSize = std::min(smallest, font.Size);
    return fit;
}

void DrawOptSheet(TBlatt& blatt, const OptSheet& sheet)
{
    if (!sheet.drawn)
        return;
    ui::TCanvas& c = blatt.Canvas();
    const OptSheetFit fit = FitOptSheet(sheet, blatt.width(), c.Font);
    blatt.SetScale(sheet.xMin, fit.xMax, sheet.yMin, sheet.yMax);
    blatt.ClearArea();
    const int size = c.Font.Size;
    c.Font.Size = fit.fontSize;
    for (const OptSheetText& t : sheet.texts) {
        if (t.rightAligned)
            blatt.TextRightIn(t.text, t.x, t.y, t.boxWidth);
        else
            blatt.TextAt(t.text, t.x, t.y);
    }
    c.Font.Size = size;
    // A sheet is drawn for the width it has; a new width draws it anew.
    blatt.OnResize = [&blatt, sheet] { DrawOptSheet(blatt, sheet); };
}
