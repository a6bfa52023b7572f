#pragma once
// Reads the tick labels of a recorded chart against their ticks, as a
// reader does: each label's figure (times its unit, "Tsd." … "Bio.", in the
// label or above the axis) against the world value where its tick mark
// stands, by the scale of the area the mark lies in (TBlatt::ReadOut, so
// both halves of a two-half chart are read). For chart tests of any topic.
#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cmath>

namespace testsupport {

namespace tickreading {

// The unit a label or a caption names (1 where none).
inline double UnitOf(const QString& text)
{
    const QStringList units{"Tsd.", "Mio.", "Mrd.", "Bio."};
    for (int i = 0; i < units.size(); ++i)
        if (text.contains(units[i]))
            return std::pow(1000.0, i + 1);
    return 1;
}

// The figure of a label without its unit; false for a text that is none.
inline bool FigureOf(QString text, double& value)
{
    for (const char* unit : {"Tsd.", "Mio.", "Mrd.", "Bio."})
        text.remove(QString::fromLatin1(unit));
    text = text.trimmed();
    text.remove(rtl::FormatSettings().ThousandSeparator);
    return !text.isEmpty() && (text[0].isDigit() || text[0] == u'-') &&
           rtl::TryStrToFloat(text, value);
}

}  // namespace tickreading

// The labels that name another value than their tick's (off by more than
// one and a half pixels), as "label at value"; and the number of labels
// read in *read.
inline QStringList TickLabelsOffTheirTicks(TBlatt& sheet, int* read = nullptr)
{
    using ui::CanvasOp;
    using ui::CanvasOpKind;
    ui::TCanvas& c = sheet.Canvas();
    const QList<CanvasOp> lines = c.OpsOfKind(CanvasOpKind::Line);
    const QList<CanvasOp> texts = c.OpsOfKind(CanvasOpKind::Text);
    auto box = [&c](const CanvasOp& t) {
        return QRect(t.P1, QSize(c.TextWidth(t.Text), c.TextHeight(t.Text)));
    };
    auto isLabel = [](const CanvasOp& t) {
        double v = 0;
        return tickreading::FigureOf(t.Text, v);
    };
    QStringList off;
    int count = 0;
    auto check = [&](const CanvasOp& label, int px, int py, bool xAxis, double unit) {
        double figure = 0, value = 0, wx = 0, wy = 0, nx = 0, ny = 0;
        if (!tickreading::FigureOf(label.Text, figure) || !sheet.ReadOut(px, py, wx, wy) ||
            !sheet.ReadOut(px + 1, py + 1, nx, ny))
            return;
        ++count;
        value = xAxis ? wx : wy;
        const double pixel = xAxis ? std::abs(nx - wx) : std::abs(ny - wy);
        figure *= tickreading::UnitOf(label.Text) > 1 ? tickreading::UnitOf(label.Text) : unit;
        if (std::abs(figure - value) > 1.5 * pixel)
            off << QStringLiteral("%1 at %2").arg(label.Text.trimmed()).arg(value, 0, 'g', 12);
    };
    for (const CanvasOp& mark : lines) {
        const QPoint a = mark.P1, b = mark.P2;
        if (a.x() == b.x() && std::abs(a.y() - b.y()) == 4) {
            // An x tick: its label 2 (right of the axis) or 4 pixels left
            // of the mark, 3 under the axis or 5 above it, or moved over the
            // axis off a line (its bottom 3 above it).
            const int axis = (a.y() + b.y()) / 2;
            for (const CanvasOp& t : texts)
                if ((t.P1.x() == a.x() - 2 || t.P1.x() == a.x() - 4) &&
                    (t.P1.y() == axis + 3 || t.P1.y() == axis - 5 ||
                     t.P1.y() + c.TextHeight(t.Text) == axis - 2))
                    check(t, a.x(), axis, true, 1);
        } else if (a.y() == b.y() && std::abs(a.x() - b.x()) == 4) {
            // A y tick: its label 6 pixels above it, beside the axis.
            const int axis = (a.x() + b.x()) / 2;
            const CanvasOp* unitText = nullptr;
            for (const CanvasOp& t : texts)
                if (tickreading::UnitOf(t.Text) > 1 && std::abs(box(t).center().x() - axis) < 60 &&
                    box(t).top() < a.y() && (!unitText || box(t).top() > box(*unitText).top()) &&
                    !isLabel(t))
                    unitText = &t;
            for (const CanvasOp& t : texts) {
                const QRect r = box(t);
                const bool beside = (r.right() < axis && axis - r.right() <= 8) ||
                                    (r.left() > axis && r.left() - axis <= 14);
                if (t.P1.y() == a.y() - 6 && beside)
                    check(t, axis, a.y(), false,
                          unitText ? tickreading::UnitOf(unitText->Text) : 1);
            }
        }
    }
    if (read)
        *read = count;
    return off;
}

}  // namespace testsupport
