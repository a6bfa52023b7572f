#pragma once
// The one drawing surface of the program: the sheet paints on a QImage
// through it, the printer's page canvas paints on a QPrinter through it.
// Pen, brush and font are plain state the callers set before drawing, the
// way the forms expect. When recording is on (off by default; tests switch
// it on), every drawing operation is also kept as a plain record in the
// caller's coordinates, so tests can assert exact positions, texts and
// colours without looking at pixels.
//
// On a device the canvas opens one painter at the first operation and keeps
// it open across all further ones, so a chart is drawn with one painter, not
// one per line or text. Whoever reads, copies, resizes or paints on the
// device otherwise calls EndPaint() first; the sheet does so for its widget
// paint, its picture and its resizes.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>

class QFont;
class QPainter;
class QPaintDevice;
class QWidget;

namespace ui {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };

// Numbered 0..7 in this order; the sheet's bar routines pass the numbers.
enum TBrushStyle {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7
};

// Brush style from its number; out-of-range numbers give bsSolid.
TBrushStyle BrushStyleFromNumber(int n);

struct TPen {
    QColor Color = Qt::black;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    QColor Color = Qt::white;
    TBrushStyle Style = bsSolid;
};

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 11;        // pixel size (in the canvas's logical units)
    bool Bold = false;
    bool Italic = false;
    QColor Color = Qt::black;
};

// The Qt font for a TFont (pixel size, substitutes installed).
QFont ToQFont(const TFont& f);

enum class CanvasOpKind {
    Text,       // TextOut: p1 = top-left reference point
    TextRect,   // TextRect: rect = box, flags = Qt alignment flags
    Line,       // p1 -> p2
    Rectangle,  // corners p1, p2 as passed; outlined with pen, filled with brush
    FillRect,   // rect filled with brush, no outline
    Polygon,    // points
    Ellipse,    // bounding corners p1, p2
    Pixel,      // p1, colour in pen.Color
    Image       // rect = target rectangle of a stretched picture
};

// One recorded drawing operation, in the caller's coordinates.
struct CanvasOp {
    CanvasOpKind Kind = CanvasOpKind::Line;
    QPoint P1;
    QPoint P2;
    QRect Rect;
    QList<QPoint> Points;
    QString Text;
    int Flags = 0;
    TPen Pen;
    TBrush Brush;
    TFont Font;
};

class TCanvas {
public:
    TCanvas();
    explicit TCanvas(QPaintDevice* device);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Paint target: either a device (the canvas's own painter stays open on
    // it between operations, see above) or an already active painter owned
    // by the caller (printing). With neither, operations are only recorded.
    // Changing the target ends the canvas's own painter.
    void SetDevice(QPaintDevice* device);
    QPaintDevice* Device() const { return device_; }
    void AttachPainter(QPainter* painter);   // nullptr detaches
    QPainter* AttachedPainter() const { return painter_; }

    // Ends the painter kept open on the device, so the device holds every
    // operation so far and is free for reading or other painters. The next
    // operation opens a new one. Const: what was drawn does not change.
    void EndPaint() const;
    bool Painting() const { return held_ != nullptr; }

    // Mapping from the caller's logical coordinates to device coordinates
    // (e.g. tenths of a millimetre to printer dots). Records keep the
    // logical coordinates. Without a transform an attached painter's own
    // transform is left as it is.
    void SetTransform(const QTransform& t) { transform_ = t; }
    void ResetTransform() { transform_.reset(); }
    std::optional<QTransform> Transform() const { return transform_; }

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Called after every operation that painted (e.g. to repaint a widget).
    std::function<void()> OnChange;

    // --- primitives (coordinates in logical units) ---
    // Text with its top-left corner at (x, y); the background behind the
    // glyphs is filled with the brush colour when the brush is solid.
    void TextOut(int x, int y, const QString& text);
    // Text inside a box; flags are Qt::Alignment / Qt::TextFlag values.
    void TextRect(const QRect& box, const QString& text, int flags);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text = QStringLiteral("Ag")) const;

    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    void Line(int x1, int y1, int x2, int y2);   // also moves the pen to (x2, y2)

    // Rectangle covering x from min to max - 1, likewise y (corners in any order).
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const QRect& r) { Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
    void FillRect(const QRect& r);
    void Polygon(const QList<QPoint>& points);
    void Ellipse(int x1, int y1, int x2, int y2);
    void SetPixel(int x, int y, const QColor& color);
    void StretchDraw(const QRect& target, const QImage& image);

    // --- recording for tests ---
    void SetRecording(bool on) { recording_ = on; }
    bool Recording() const { return recording_; }
    void ClearRecord() { record_.clear(); }
    const QList<CanvasOp>& Record() const { return record_; }

    QList<CanvasOp> OpsOfKind(CanvasOpKind kind) const;
    // Text and TextRect records whose text equals text (or contains it).
    QList<CanvasOp> FindTexts(const QString& text) const;
    QList<CanvasOp> FindTextsContaining(const QString& part) const;
    const CanvasOp* FirstText(const QString& text) const;   // nullptr if none
    QStringList Texts() const;   // all drawn texts in order

private:
    class Session;
    QPainter* heldPainter() const;
    void record(CanvasOp op);
    CanvasOp makeOp(CanvasOpKind kind) const;

    QPaintDevice* device_ = nullptr;
    QPainter* painter_ = nullptr;
    mutable std::unique_ptr<QPainter> held_;   // open on device_ between operations
    std::optional<QTransform> transform_;
    QPoint penPos_;
    bool recording_ = false;
    QList<CanvasOp> record_;
};

// Tests check every recorded drawing: a sheet hands its recording canvas
// to the check when it goes. The program sets none, so nothing happens.
using RecordedSheetCheck = std::function<void(const TCanvas& canvas, const QWidget* sheet)>;
void SetRecordedSheetCheck(RecordedSheetCheck check);
void CheckRecordedSheet(const TCanvas& canvas, const QWidget* sheet);

}  // namespace ui
