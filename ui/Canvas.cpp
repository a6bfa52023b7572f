#include "ui/Canvas.h"

#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace ui {

TBrushStyle BrushStyleFromNumber(int n)
{
    return (n >= bsSolid && n <= bsDiagCross) ? static_cast<TBrushStyle>(n) : bsSolid;
}

QFont ToQFont(const TFont& f)
{
    return MakePixelFont(f.Name, f.Size, f.Bold, f.Italic);
}

namespace {

Qt::PenStyle qtPenStyle(TPenStyle s)
{
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psClear: return Qt::NoPen;
    case psSolid: break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle qtBrushStyle(TBrushStyle s)
{
    switch (s) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    case bsSolid: break;
    }
    return Qt::SolidPattern;
}

// Corners in any order -> rectangle covering [min, max) in both directions.
QRect halfOpenRect(int x1, int y1, int x2, int y2)
{
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    return QRect(l, t, r - l, b - t);
}

// Qt's raster engine hands every fill of about a hundred pixel rows or more
// that it cannot do as a plain rectangle (patterns, outlines, long lines) to
// its thread pool. For a bar that hand-over costs many times the drawing and
// stalls on a busy machine, so on images such fills go in bands of fewer
// rows (patterns are anchored to the image, the bands join seamlessly) and
// solid outlines and straight lines as plain rectangles, pixel for pixel
// what the painter would draw.
constexpr int kBandRows = 64;

}  // namespace

// One painting session: the attached painter or the canvas's own painter on
// the device, its state saved before and restored after the operation.
class TCanvas::Session {
public:
    explicit Session(const TCanvas& c) : p_(c.painter_ ? c.painter_ : c.heldPainter())
    {
        if (!p_)
            return;
        p_->save();
        onChange_ = c.OnChange;
        if (c.transform_)
            p_->setTransform(*c.transform_);
        p_->setRenderHint(QPainter::Antialiasing, false);
        p_->setRenderHint(QPainter::TextAntialiasing, true);
        QPen pen(c.Pen.Color);
        pen.setWidth(c.Pen.Width);
        pen.setStyle(qtPenStyle(c.Pen.Style));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p_->setPen(pen);
        p_->setBrush(QBrush(c.Brush.Color, qtBrushStyle(c.Brush.Style)));
        p_->setBackgroundMode(Qt::TransparentMode);
        p_->setFont(ToQFont(c.Font));
    }
    ~Session()
    {
        if (!p_)
            return;
        p_->restore();
        if (onChange_)
            onChange_();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QPainter* operator->() { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // r filled with brush, as fillRect does.
    void fill(const QRect& r, const QBrush& brush)
    {
        if (!splitsFills() || (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255)) {
            p_->fillRect(r, brush);
            return;
        }
        for (int y = r.top(); y <= r.bottom(); y += kBandRows)
            p_->fillRect(QRect(r.left(), y, r.width(), std::min(kBandRows, r.bottom() + 1 - y)), brush);
    }

    // A line from a to b, as drawLine with the current pen.
    void line(QPoint a, QPoint b)
    {
        if (!solidPen() || (a.x() != b.x() && a.y() != b.y())) {
            p_->drawLine(a, b);
            return;
        }
        // A straight line covers its pixels from the lower end up to, not
        // including, the higher one, and across it the pen's width with half
        // of it (rounded down) before the line. Of a line of length 0 a thin
        // pen draws its one pixel, a wider one nothing.
        const int w = penWidth(), h = w / 2;
        const QColor c = p_->pen().color();
        if (a == b) {
            if (w == 1)
                p_->fillRect(QRect(a, QSize(1, 1)), c);
        } else if (a.y() == b.y()) {
            p_->fillRect(QRect(std::min(a.x(), b.x()), a.y() - h, std::abs(a.x() - b.x()), w), c);
        } else {
            p_->fillRect(QRect(a.x() - h, std::min(a.y(), b.y()), w, std::abs(a.y() - b.y())), c);
        }
    }

    // The outline of a rectangle (size at least 1 x 1) lying inside it, as
    // drawRect(r.adjusted(0, 0, -1, -1)) strokes it with the current pen.
    void outline(const QRect& r)
    {
        if (p_->pen().style() == Qt::NoPen)
            return;
        // A wide pen strokes a rectangle of one column or row in its own way.
        const bool thinRect = r.width() < 2 || r.height() < 2;
        if (!solidPen() || (thinRect && penWidth() > 1)) {
            p_->setBrush(Qt::NoBrush);
            p_->drawRect(r.adjusted(0, 0, -1, -1));
            return;
        }
        // Each side is a straight line of the pen's width (see line()); the
        // corners are filled.
        const int w = penWidth(), h = w / 2;
        const QColor c = p_->pen().color();
        const QRect outer(QPoint(r.left() - h, r.top() - h),
                          QPoint(r.right() - h + w - 1, r.bottom() - h + w - 1));
        const QRect hole(QPoint(r.left() - h + w, r.top() - h + w),
                         QPoint(r.right() - h - 1, r.bottom() - h - 1));
        if (hole.isEmpty()) {
            p_->fillRect(outer, c);
            return;
        }
        p_->fillRect(QRect(outer.left(), outer.top(), outer.width(), hole.top() - outer.top()), c);
        p_->fillRect(QRect(outer.left(), hole.bottom() + 1, outer.width(), outer.bottom() - hole.bottom()), c);
        p_->fillRect(QRect(outer.left(), hole.top(), hole.left() - outer.left(), hole.height()), c);
        p_->fillRect(QRect(hole.right() + 1, hole.top(), outer.right() - hole.right(), hole.height()), c);
    }

    // Text pen and, for a solid brush, an opaque background behind the glyphs.
    // Under a canvas transform text is laid out in device space (so a mapping
    // that flips y, as page units do, still gives upright text); the returned
    // transform maps the caller's points there.
    QTransform prepareText(const TCanvas& c)
    {
        QTransform map;
        if (c.transform_) {
            map = *c.transform_;
            p_->resetTransform();
            TFont f = c.Font;
            const double scale = std::sqrt(std::abs(map.determinant()));
            f.Size = std::max(1, int(std::lround(f.Size * scale)));
            p_->setFont(ToQFont(f));
        }
        p_->setPen(QPen(c.Font.Color));
        if (c.Brush.Style == bsSolid) {
            p_->setBackgroundMode(Qt::OpaqueMode);
            p_->setBackground(QBrush(c.Brush.Color));
        }
        return map;
    }

private:
    // An image's painter without scaling: fills may be split up (see above).
    bool splitsFills() const
    {
        return p_->paintEngine() && p_->paintEngine()->type() == QPaintEngine::Raster
            && p_->worldTransform().type() <= QTransform::TxTranslate;
    }

    // A solid opaque pen on an unscaled image: its straight strokes can be
    // drawn as plain rectangles.
    bool solidPen() const
    {
        const QPen& pen = p_->pen();
        return splitsFills() && pen.style() == Qt::SolidLine && pen.color().alpha() == 255;
    }

    int penWidth() const { return std::max(1, p_->pen().width()); }

    QPainter* p_ = nullptr;
    std::function<void()> onChange_;
};

TCanvas::TCanvas() = default;
TCanvas::TCanvas(QPaintDevice* device) : device_(device) {}

TCanvas::~TCanvas()
{
    EndPaint();
}

void TCanvas::SetDevice(QPaintDevice* device)
{
    EndPaint();
    device_ = device;
}

void TCanvas::AttachPainter(QPainter* painter)
{
    EndPaint();
    painter_ = painter;
}

void TCanvas::EndPaint() const
{
    held_.reset();   // ends the painter
}

// The painter kept open on the device, opened on first use; nullptr without
// a device or when the device cannot be painted on (then nothing is drawn).
QPainter* TCanvas::heldPainter() const
{
    if (!held_ && device_) {
        auto p = std::make_unique<QPainter>();
        if (!p->begin(device_))
            return nullptr;
        held_ = std::move(p);
    }
    return held_.get();
}

CanvasOp TCanvas::makeOp(CanvasOpKind kind) const
{
    CanvasOp op;
    op.Kind = kind;
    op.Pen = Pen;
    op.Brush = Brush;
    op.Font = Font;
    return op;
}

void TCanvas::record(CanvasOp op)
{
    if (recording_)
        record_.append(std::move(op));
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    CanvasOp op = makeOp(CanvasOpKind::Text);
    op.P1 = QPoint(x, y);
    op.Text = text;
    record(op);
    penPos_ = QPoint(x + TextWidth(text), y);
    Session s(*this);
    if (!s)
        return;
    const QTransform map = s.prepareText(*this);
    const QFontMetrics fm(s->font());
    const QPoint at = map.map(QPoint(x, y));
    s->drawText(QPoint(at.x(), at.y() + fm.ascent()), text);
}

void TCanvas::TextRect(const QRect& box, const QString& text, int flags)
{
    CanvasOp op = makeOp(CanvasOpKind::TextRect);
    op.Rect = box;
    op.Text = text;
    op.Flags = flags;
    record(op);
    Session s(*this);
    if (!s)
        return;
    const QRect devBox = s.prepareText(*this).mapRect(box);
    s->setClipRect(devBox);
    s->drawText(devBox, flags, text);
}

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const
{
    Q_UNUSED(text);
    return QFontMetrics(ToQFont(Font)).height();
}

void TCanvas::LineTo(int x, int y)
{
    CanvasOp op = makeOp(CanvasOpKind::Line);
    op.P1 = penPos_;
    op.P2 = QPoint(x, y);
    record(op);
    Session s(*this);
    if (s)
        s.line(penPos_, QPoint(x, y));
    penPos_ = QPoint(x, y);
}

void TCanvas::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    CanvasOp op = makeOp(CanvasOpKind::Rectangle);
    op.P1 = QPoint(x1, y1);
    op.P2 = QPoint(x2, y2);
    op.Rect = halfOpenRect(x1, y1, x2, y2);
    record(op);
    Session s(*this);
    if (!s)
        return;
    const QRect r = op.Rect;
    if (r.width() <= 0 || r.height() <= 0) {
        // Degenerate: what is left of the outline is a line.
        s.line(QPoint(r.left(), r.top()), QPoint(r.left() + r.width(), r.top() + r.height()));
        return;
    }
    // The outline lies inside the rectangle, so a bar ends on the pixel its
    // coordinates name. As drawRect does, the brush leaves the last column
    // and row to the outline.
    if (Brush.Style != bsClear)
        s.fill(r.adjusted(0, 0, -1, -1), s->brush());
    s.outline(r);
}

void TCanvas::FillRect(const QRect& r)
{
    CanvasOp op = makeOp(CanvasOpKind::FillRect);
    op.Rect = r;
    record(op);
    Session s(*this);
    if (s)
        s.fill(r, QBrush(Brush.Color, qtBrushStyle(Brush.Style)));
}

void TCanvas::Polygon(const QList<QPoint>& points)
{
    CanvasOp op = makeOp(CanvasOpKind::Polygon);
    op.Points = points;
    record(op);
    Session s(*this);
    if (s && !points.isEmpty())
        s->drawPolygon(points.constData(), int(points.size()));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    CanvasOp op = makeOp(CanvasOpKind::Ellipse);
    op.P1 = QPoint(x1, y1);
    op.P2 = QPoint(x2, y2);
    op.Rect = halfOpenRect(x1, y1, x2, y2);
    record(op);
    Session s(*this);
    if (s)
        s->drawEllipse(op.Rect.adjusted(0, 0, -1, -1));
}

void TCanvas::SetPixel(int x, int y, const QColor& color)
{
    CanvasOp op = makeOp(CanvasOpKind::Pixel);
    op.P1 = QPoint(x, y);
    op.Pen.Color = color;
    record(op);
    Session s(*this);
    if (!s)
        return;
    s->setPen(QPen(color, 0));
    s->drawPoint(x, y);
}

void TCanvas::StretchDraw(const QRect& target, const QImage& image)
{
    CanvasOp op = makeOp(CanvasOpKind::Image);
    op.Rect = target;
    record(op);
    Session s(*this);
    if (s)
        s->drawImage(target, image);
}

QList<CanvasOp> TCanvas::OpsOfKind(CanvasOpKind kind) const
{
    QList<CanvasOp> out;
    for (const CanvasOp& op : record_)
        if (op.Kind == kind)
            out.append(op);
    return out;
}

static bool isText(const CanvasOp& op)
{
    return op.Kind == CanvasOpKind::Text || op.Kind == CanvasOpKind::TextRect;
}

QList<CanvasOp> TCanvas::FindTexts(const QString& text) const
{
    QList<CanvasOp> out;
    for (const CanvasOp& op : record_)
        if (isText(op) && op.Text == text)
            out.append(op);
    return out;
}

QList<CanvasOp> TCanvas::FindTextsContaining(const QString& part) const
{
    QList<CanvasOp> out;
    for (const CanvasOp& op : record_)
        if (isText(op) && op.Text.contains(part))
            out.append(op);
    return out;
}

const CanvasOp* TCanvas::FirstText(const QString& text) const
{
    for (const CanvasOp& op : record_)
        if (isText(op) && op.Text == text)
            return &op;
    return nullptr;
}

QStringList TCanvas::Texts() const
{
    QStringList out;
    for (const CanvasOp& op : record_)
        if (isText(op))
            out.append(op.Text);
    return out;
}

namespace {

RecordedSheetCheck& recordedSheetCheck()
{
    static RecordedSheetCheck check;
    return check;
}

}  // namespace

void SetRecordedSheetCheck(RecordedSheetCheck check)
{
    recordedSheetCheck() = std::move(check);
}

void CheckRecordedSheet(const TCanvas& canvas, const QWidget* sheet)
{
    if (recordedSheetCheck() && canvas.Recording())
        recordedSheetCheck()(canvas, sheet);
}

}  // namespace ui
