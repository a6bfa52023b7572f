// The canvas half of the readability audit: recorded texts on a sheet or a
// printed page, measured with their recorded fonts.
#include "testsupport/Readability.h"

#include "ui/Canvas.h"
#include "ui/Printer.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace testsupport {

namespace {

// A text as the reader sees it, in a space whose y grows downwards.
struct LiveText {
    QString text;
    QRect ink;    // where its glyphs are (leading and trailing blanks left out)
    QRect paint;  // what it covers: with an opaque background its blanks too
};

// The glyphs' part of a text's box.
QRect inkOf(const QFontMetrics& fm, const QRect& box, const QString& text)
{
    int lead = 0;
    while (lead < text.size() && text[lead].isSpace())
        ++lead;
    int trail = 0;
    while (trail < text.size() - lead && text[text.size() - 1 - trail].isSpace())
        ++trail;
    return box.adjusted(fm.horizontalAdvance(text.left(lead)), 0,
                        -fm.horizontalAdvance(text.right(trail)), 0);
}

// Reader space: the page's y axis points up, so it is mirrored there.
QRect toReader(const QRect& r, bool yUp)
{
    return yUp ? QTransform(1, 0, 0, -1, 0, 0).mapRect(r) : r;
}

bool isFill(const ui::CanvasOp& op)
{
    switch (op.Kind) {
    case ui::CanvasOpKind::FillRect:
    case ui::CanvasOpKind::Rectangle:
        return op.Brush.Style == ui::bsSolid;
    case ui::CanvasOpKind::Image:
        return true;
    default:
        return false;
    }
}

// Whether two texts overlap enough to be misread: more than a pixel
// across and more than a quarter of the lower text's height.
bool overlapping(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.width() > 1 && both.height() * 4 > std::min(a.height(), b.height());
}

// Where TextRect puts a text: lines as wide as their advance (the way
// the callers measure them), aligned in the box as the flags say.
QRect textRectBox(const QFontMetrics& fm, const QRect& room, int flags, const QString& text)
{
    if (flags & Qt::TextWordWrap)
        return fm.boundingRect(room, flags, text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const QSize need(width, fm.height() + (int(lines.size()) - 1) * fm.lineSpacing());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(flags), need, room);
}

// How far r reaches past the surface (0: inside).
int pastEdge(const QRect& r, const QRect& surface, QString& side)
{
    int worst = 0;
    auto check = [&](int by, const char* name) {
        if (by > worst) {
            worst = by;
            side = QString::fromLatin1(name);
        }
    };
    check(r.right() - surface.right(), "right");
    check(r.bottom() - surface.bottom(), "bottom");
    check(surface.left() - r.left(), "left");
    check(surface.top() - r.top(), "top");
    return worst;
}

// The texts left to read after ops [from, to): a later fill or the same
// text again takes an earlier one. cutBy is told of a text cut by its box.
QList<LiveText> liveTexts(const QList<ui::CanvasOp>& ops, int from, int to, const QRect& surface,
                          bool yUp,
                          const std::function<void(const QString&, const QString&, int)>& finding)
{
    QList<LiveText> live;
    for (int i = std::max(0, from); i < to; ++i) {
        const ui::CanvasOp& op = ops[i];
        if (isFill(op)) {
            // What lies past the surface is not there to be read (a sheet
            // narrowed after it was drawn keeps only its top-left part): a
            // fill takes a text whose part on the surface it covers, and
            // one wholly off the surface when it covers all of it.
            const QRect filled = toReader(op.Rect, yUp);
            const bool whole = filled.contains(surface);
            live.removeIf([&](const LiveText& t) {
                const QRect seen = t.ink & surface;
                return seen.isEmpty() ? whole : filled.contains(seen);
            });
            continue;
        }
        if (op.Kind != ui::CanvasOpKind::Text && op.Kind != ui::CanvasOpKind::TextRect)
            continue;
        if (op.Text.trimmed().isEmpty())
            continue;
        const QFontMetrics fm(ui::ToQFont(op.Font));
        const bool opaque = op.Brush.Style == ui::bsSolid;
        LiveText t{op.Text, QRect(), QRect()};
        if (op.Kind == ui::CanvasOpKind::Text) {
            const QPoint at = yUp ? QPoint(op.P1.x(), -op.P1.y()) : op.P1;
            const QRect box(at, QSize(fm.horizontalAdvance(op.Text), fm.height()));
            t.ink = inkOf(fm, box, op.Text);
            t.paint = opaque ? box : t.ink;
        } else {
            const QRect room = toReader(op.Rect, yUp);
            const QRect box = textRectBox(fm, room, op.Flags, op.Text);
            t.ink = inkOf(fm, box, op.Text);
            const int cut = std::max({t.ink.right() - room.right(), room.left() - t.ink.left(),
                                      t.ink.height() - room.height()});
            if (cut > 0)
                finding(op.Text, QStringLiteral("cut by the box it is drawn into"), cut);
            t.ink = t.ink.intersected(room);
            t.paint = (opaque ? box : t.ink).intersected(room);
        }
        // A text drawn again at its place, or one whose background covers an
        // earlier one, leaves only the newer one to read.
        live.removeIf([&](const LiveText& old) {
            return (old.text == t.text && old.ink == t.ink) || t.paint.contains(old.ink);
        });
        live.append(t);
    }
    return live;
}

}  // namespace

QList<Finding> AuditCanvas(const ui::TCanvas& canvas, const QRect& surface, bool yUp,
                           const QString& form, const QString& control, int from, int to)
{
    QList<Finding> out;
    const QList<ui::CanvasOp>& ops = canvas.Record();
    if (to < 0 || to > ops.size())
        to = int(ops.size());
    const QString className = yUp ? QStringLiteral("page") : QStringLiteral("sheet");
    auto finding = [&](const QString& text, const QString& problem, int missing) {
        out.append({form, control, className, text, problem, missing});
    };

    const QList<LiveText> live = liveTexts(ops, from, to, surface, yUp, finding);
    for (int i = 0; i < live.size(); ++i) {
        const LiveText& t = live[i];
        QString side;
        if (const int by = pastEdge(t.ink, surface, side); by > 0)
            finding(t.text, QStringLiteral("runs past the %1 edge").arg(side), by);
        // An earlier text's glyphs under a later text's glyphs or background.
        for (int j = 0; j < i; ++j)
            if (overlapping(live[j].ink, t.paint))
                finding(t.text, QStringLiteral("overlaps \"%1\"").arg(live[j].text),
                        live[j].ink.intersected(t.paint).width());
    }
    return out;
}

namespace {

// Controls shown over a sheet: siblings stacked above it (later in their
// parent's list of children) where they overlap it, in sheet coordinates.
QList<std::pair<const QWidget*, QRect>> coverOf(const QWidget* sheet)
{
    QList<std::pair<const QWidget*, QRect>> out;
    const QWidget* parent = sheet->parentWidget();
    if (!parent || sheet->isHidden())
        return out;
    bool above = false;
    for (const QObject* o : parent->children()) {
        if (o == sheet) {
            above = true;
            continue;
        }
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!above || !w || w->isHidden() || w->isWindow())
            continue;
        const QRect over = w->geometry().intersected(sheet->geometry());
        if (!over.isEmpty())
            out.append({w, over.translated(-sheet->pos())});
    }
    return out;
}

}  // namespace

QList<Finding> AuditSheetCover(const ui::TCanvas& canvas, const QWidget* sheet, const QString& form,
                               const QString& control)
{
    QList<Finding> out;
    const QList<std::pair<const QWidget*, QRect>> cover = coverOf(sheet);
    if (cover.isEmpty())
        return out;
    const QList<LiveText> live =
        liveTexts(canvas.Record(), 0, int(canvas.Record().size()), sheet->rect(), false,
                  [](const QString&, const QString&, int) {});
    for (const LiveText& t : live) {
        const QRect seen = t.ink & sheet->rect();
        for (const auto& [w, rect] : cover) {
            const QRect hidden = seen.intersected(rect);
            if (hidden.width() > 1 && hidden.height() * 4 > seen.height())
                out.append({form, control, QStringLiteral("sheet"), t.text,
                            QStringLiteral("covered by %1").arg(w->objectName()), hidden.width()});
        }
    }
    return out;
}

QList<Finding> AuditSheet(const ui::TCanvas& canvas, const QWidget* sheet)
{
    const QWidget* window = sheet->window();
    const QString form =
        window && window != sheet
            ? (window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle())
            : QStringLiteral("(sheet)");
    const QString name =
        sheet->objectName().isEmpty() ? QStringLiteral("(sheet)") : sheet->objectName();
    QList<Finding> out = AuditCanvas(canvas, sheet->rect(), false, form, name);
    out += AuditSheetCover(canvas, sheet, form, name);
    return out;
}

QList<Finding> AuditPages(const ui::TPrinter& printer)
{
    QList<Finding> out;
    const QRect page(0, 0, printer.PageWidthMm() * 10, printer.PageHeightMm() * 10);
    const QList<int>& starts = printer.Pages();
    const int end = int(printer.Canvas().Record().size());
    for (int p = 0; p < starts.size(); ++p) {
        const int to = p + 1 < starts.size() ? starts[p + 1] : end;
        out += AuditCanvas(printer.Canvas(), page, true, QStringLiteral("printed page"),
                           QStringLiteral("page %1").arg(p + 1), starts[p], to);
    }
    return out;
}

}  // namespace testsupport
