#include "procurement/ChartText.h"

#include "shell/Kurs03.h"

#include <algorithm>

void YAxisTitleAbove(TBlatt& sheet, const QString& text)
{
    ui::TCanvas& c = sheet.Canvas();
    const int top = std::max(sheet.AreaTop, sheet.YToPixel(sheet.y_max) - c.TextHeight(text));
    c.TextOut(sheet.XToPixel(sheet.AxisX) + 5, top, text);
}

QRect ChartLabels::Add(const QString& text, double x, double y)
{
    ui::TCanvas& c = sheet_.Canvas();
    const int w = c.TextWidth(text);
    const int h = c.TextHeight(text);
    // Between the row of the title and caption and the tick labels under
    // the x axis; short of the sheet's right edge.
    const int minTop = sheet_.YToPixel(sheet_.y_max) + h + 1;
    const int maxTop = std::max(minTop, sheet_.YToPixel(sheet_.AxisY) + 2 - h);
    const int maxLeft = std::max(0, sheet_.width() - 2 - w);
    const int px = sheet_.XToPixel(x);
    const int py = sheet_.YToPixel(y);
    auto fit = [&](int left, int top) {
        return QRect(std::clamp(left, 0, maxLeft), std::clamp(top, minTop, maxTop), w, h);
    };
    auto free = [&](const QRect& r) {
        return std::none_of(placed_.begin(), placed_.end(),
                            [&r](const QRect& p) { return p.intersects(r); });
    };
    // Where TextAt would put it, then above its point; where another label
    // is in the way, shifted along its line to either side, never up or
    // down to another label's row: a label away from its line names
    // another line.
    QList<QRect> candidates{fit(px, py), fit(px, py - h)};
    // Just above or below a label in the way, while that is still at the
    // point (it touches the band a label's height either side of it).
    const QRect home = fit(px, py);
    // Never with that label between it and its point: it would read as
    // naming the other label's line.
    for (const QRect& p : placed_) {
        const QRect above = fit(px, p.top() - h - 1), below = fit(px, p.bottom() + 2);
        const auto near = [&](const QRect& r) {
            return r.top() <= home.top() + h && r.bottom() >= home.top() - h;
        };
        if (near(above) && home.top() < p.top())
            candidates.append(above);
        if (near(below) && home.top() > p.top())
            candidates.append(below);
    }
    for (int k = 1; k <= 6; ++k)
        for (int side : {-1, 1})
            for (int top : {py, py - h})
                candidates.append(fit(px + side * k * (w / 2 + 4), top));
    const auto chosen = std::find_if(candidates.begin(), candidates.end(), free);
    const QRect at = chosen != candidates.end() ? *chosen : candidates.first();
    sheet_.LabelOut(at.left(), at.top(), text);
    placed_.append(at);
    return at;
}
