#pragma once
// TBlatt: the drawing sheet every chart and drawn table is made on. An image
// control with a world coordinate system (x to the right, y upwards) mapped
// to pixels with a 5 % margin on each side of the current area, plus axes,
// ticks, texts, figures, bars, step rules and two ready-made bar charts.
// All drawing goes to the sheet's picture through its canvas (ui::TCanvas),
// with the canvas's current pen, brush and font unless said otherwise.
//
// Picture and size: the picture always has the widget's current size. It is
// brought to that size before any drawing starts (scale operations and
// Canvas()), and on a resize of the widget; what was drawn stays in the top-
// left corner, new parts are white. After a resize OnResize is called, so the
// owner can redraw (the chart window refits and redraws its chart there).
//
// Guards of our own (the step rules alone would hang or divide by zero):
// - DrawTicks draws no ticks and no labels along an axis whose step is 0 or
//   less (or not a number); arrows are drawn all the same. A positive step
//   so small that the ticks would outnumber the area's pixels (or would no
//   longer change the value) stops after that many ticks.
// - Tick labels too wide for the room between two ticks (or of more than
//   seven whole digits) are shortened (ShortTickLabel); where they still do not
//   fit, only every n-th tick is labelled, and a label that would run past
//   the sheet's edge is left out.
// - The y tick labels stand beside the axis, away from the plot: left of it
//   (right of an axis at the right edge, all x negative), so that they cover
//   no line and no line cuts them. Where they are too wide for that room, or
//   of more than seven whole digits, they
//   are written in thousands, millions, … ("Tsd." … "Bio." above the axis's
//   top, beside it); only where even those do not fit (a sheet a few hundred
//   pixels wide) do they stand right of the axis, inside, as the x labels
//   shortened, and a line drawn later leaves them a gap.
// - A world value far outside the range maps to a pixel at most 2^22 off
//   the sheet (a 32-bit pixel would wrap around onto it), and a line to
//   such a value keeps its direction.
// - XAxisTitle moves a title that would run past the area's right edge to
//   the left, so that it ends at that edge.
// - The ready-made charts widen an empty y range (all values 0, or all
//   rounding to the same whole number) by 1 upwards. When the y range is
//   under 5 (leading-digit step 0) the y ticks come every 1 and the unit
//   and "Jahre" texts are offset by a tenth of the scaled range.

#include "ui/Canvas.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

class TBlatt : public QWidget {
    Q_OBJECT
public:
    explicit TBlatt(QWidget* parent = nullptr);
    // A recording sheet hands its record to the tests' check (ui/Canvas.h).
    ~TBlatt() override;

    // --- world range; the six published properties ---
    double x_min = 0;
    double x_max = 0;
    double y_min = 0;
    double y_max = 0;
    double x_sk = 0;  // scale steps: stored, never read by an operation
    double y_sk = 0;

    // Published text form: reading gives the value as a decimal number,
    // writing parses the text (throws the number parser's conversion error
    // on a non-number) and stores it only when it differs.
    QString Get_x_min() const;
    QString Get_x_max() const;
    QString Get_y_min() const;
    QString Get_y_max() const;
    QString Get_x_sk() const;
    QString Get_y_sk() const;
    void Set_x_min(const QString& text);
    void Set_x_max(const QString& text);
    void Set_y_min(const QString& text);
    void Set_y_max(const QString& text);
    void Set_x_sk(const QString& text);
    void Set_y_sk(const QString& text);

    // --- scale state ---
    int AreaLeft = 0;  // always 0
    int AreaTop = 0;
    int AreaRight = 0;
    int AreaBottom = 0;
    double XScale = 0;  // pixels per world unit
    double YScale = 0;
    double AxisX = 0;        // world x of the vertical axis
    double AxisY = 0;        // world y of the horizontal axis
    bool AxesDrawn = false;  // set by DrawAxes, never cleared

    // Whole sheet, upper half, lower half. x_min < x_max and y_min < y_max
    // are the caller's duty.
    void SetScale(double xMin, double xMax, double yMin, double yMax);
    void SetScaleTop(double xMin, double xMax, double yMin, double yMax);
    void SetScaleBottom(double xMin, double xMax, double yMin, double yMax);

    int XToPixel(double x) const;
    int YToPixel(double y) const;
    double PixelToX(int px) const;
    double PixelToY(int py) const;

    // The world values at a pixel by the scale of the area it lies in (the
    // upper or the lower half of a two-half chart, or the whole sheet),
    // whichever scale was set last. Only an area whose axes were drawn
    // reads; elsewhere false (nothing to read there).
    bool ReadOut(int px, int py, double& x, double& y) const;
    // The world range of the area pixel row py lies in, as ReadOut finds it.
    bool RangeAt(int py, double& yMin, double& yMax) const;

    // --- area and axes ---
    void ClearArea();
    void DrawAxes();
    void DrawTicks(double xStep, double yStep);
    // Ticks stand at whole multiples of their step (the one at the axis
    // left out), so each label names the value at its tick, also where the
    // axis runs along a range edge that is no multiple of the step.
    // The tick's value in the program's number format (the regional decimal
    // and thousands separators), as many decimals as the step needs to tell
    // its ticks apart (0.25 -> "1,25", 2.5 -> "5,0", 2500 -> "2.500").
    static QString TickLabel(double value, double step);
    // A tick label in thousands ("Tsd."), millions ("Mio."), "Mrd.", "Bio."
    // or, for steps from 10^16 on, as the value over the step's power of ten
    // ("8E27"); used where TickLabel's labels do not fit their axis.
    static QString ShortTickLabel(double value, double step);
    void XAxisTitle(const QString& text);
    void YAxisTitle(const QString& text);
    // The y caption right of the axis, above its top (where no value is
    // drawn over it), and higher where the topmost y tick label DrawTicks
    // wrote last reaches up there. It never leaves the current area's margin.
    void YAxisTitleClear(const QString& text);
    // Title, then the y caption as YAxisTitleClear puts it; the title's first
    // letter starts after the caption (which may stand in the title's row).
    void TitleAndYCaption(const QString& title, const QString& yCaption);

    // --- text (top-left reference point) ---
    // A label stands on a clear ground: where a line or a fill drawn before
    // in the current area lies under it, its box is cleared first; a line
    // drawn after it leaves a gap there, and a fill drawn after it keeps its
    // box clear (the label is written again on top).
    void TextAt(const QString& text, double x, double y);
    void BoldTextAt(const QString& text, double x, double y);
    // The same for a text placed in pixels (px, py: its top-left corner),
    // in the canvas's font.
    void LabelOut(int px, int py, const QString& text);
    // Centred over the area by the length rule; its first letter never left
    // of leftLimit (pixels), so that it keeps clear of a caption at the top
    // of the y axis.
    void Title(const QString& text, int leftLimit = 0);
    // The text Title wrote last (without its outer blanks): what the chart
    // is called where nothing else names it.
    const QString& LastTitle() const { return lastTitle_; }
    void TextRightIn(const QString& text, double x, double y, double w);

    // --- figures ---
    void PlotPoint(double x, double y);
    // A line leaves a gap where it would cross a y tick label or the y
    // caption written in the current area (a reference line at a tick's
    // height, a curve along the axis would strike the text through).
    void Line(double x1, double y1, double x2, double y2);
    void Rect(double x1, double y1, double x2, double y2);
    // style: brush style number 0..7 (ui::TBrushStyle).
    void Bar(const QColor& colour, int style, double x, double y1, double y2, double w);
    void Bar3D(const QColor& colour, int style, double x, double yBase, double yTop, double w);

    // --- palette and step rules ---
    static QColor ColorOf(int i);
    // A colour for a text on the white sheet: a light one (yellow, silver)
    // darkened until it reads; a darker one as it is.
    static QColor TextColourOnWhite(const QColor& c);
    // A whole number (64 bits: a range of a few billions gives a step past
    // the 32-bit limit).
    static std::int64_t NiceStepInt(double x);
    static double NiceStep(double x);
    static int LabelStep(double x);
    static std::int64_t RoundUpLeading(double x);
    // v / 10 rounded to one significant digit (3456 -> 300, 48 -> 5).
    // A value that is not finite gives 0 here and in RoundUpLeading: no step.
    static double LeadingDigitStep(double v);

    // --- amounts over years (the ready-made charts and the annuity loan's
    // interest and repayment chart); call DrawTicks with a y step of 0 first ---
    // The y ticks DrawTicks would set at yStep, their amounts right-aligned
    // left of the axis, where the first bar leaves them room, in thousands,
    // millions or billions when whole ones are wider than that room; the
    // currency, after that unit, above the amounts over the axis's arrow.
    void AmountAxis(double yStep, const QString& currency);
    // "Jahre" at (x, y) or lower, below the year numbers DrawTicks wrote one
    // every xStep; where the sheet ends below them, on their line after the
    // last one.
    void YearsCaption(double x, double y, double xStep);

    // --- ready-made charts; entry i - 1 belongs to year i, entries 0 .. n
    // are read (positions beyond the arrays are drawn as 0); year n + 1 is
    // drawn only where it holds a value, the x axis then a year longer ---
    void PairedBarChart(int n, std::span<const double> first, std::span<const double> second);
    void BarChart(int n, std::span<const double> values);

    // --- picture and canvas ---
    // The canvas keeps its painter open while a chart is drawn; the widget's
    // paint, Picture(), PictureRef() and resizes end it first, so they see
    // every operation.
    ui::TCanvas& Canvas();
    QImage Picture() const;  // a copy of the picture (print, clipboard, file)
    const QImage& PictureRef() const;
    // Brings the picture to the widget's size (see above).
    void EnsurePicture();

    std::function<void()> OnResize;                 // after the picture followed a resize
    std::function<void(int x, int y)> OnMouseMove;  // pixel position over the sheet

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setArea(int top, int bottom, double xMin, double xMax, double yMin, double yMax);
    // XToPixel and YToPixel before rounding (and before a value far off the
    // sheet is held at kFarPixel).
    long double exactXPixel(double x) const;
    long double exactYPixel(double y) const;
    void setFontStyle(bool bold, int size);
    QString unitLabel() const;
    // Scale and axes of a ready-made chart; the last year that gets a bar.
    int chartFrame(int n, std::span<const double> a, std::span<const double> b, double& yTop,
                   double& yBot);
    void chartYStep(double yTop, double yBot, double& yStep, double& yTickStep) const;
    // Tick labels: {pixels the widest one needs, pixels between two ticks}.
    std::pair<int, int> tickLabelNeed(double step, bool xAxis, bool shortened);
    // The labels of the y ticks at values, after the marks.
    void yTickLabels(const QList<double>& values, double step, bool shortened);
    // Labels of values in the first unit (ones, "Tsd.", "Mio.", "Mrd.",
    // "Bio.") whose widest label fits room pixels, or in the last one.
    struct UnitLabels {
        QStringList labels;
        QString unit;  // empty for ones
        bool fits = false;
    };
    UnitLabels unitLabels(const QList<double>& values, double step, int room);
    bool tickLabelsFit(double step, bool xAxis, bool shortened);
    int tickLabelStride(double step, bool xAxis, bool shortened);

    // The scales of the areas drawn on since the whole sheet was last
    // scaled; a new scale replaces those it overlaps.
    struct ScaledArea {
        int top, bottom, right;
        double xMin, xMax, yMin, yMax, xScale, yScale;
        bool axes = false;
    };
    QList<ScaledArea> scaledAreas_;

    QImage picture_;
    ui::TCanvas canvas_;
    int yLabelsTop_ = 0;  // top edge of the highest y tick label DrawTicks wrote last
    // The tick labels DrawTicks and the y caption YAxisTitle(Clear) wrote
    // in the current area: lines leave them free.
    QList<QRect> axisTextBoxes_;
    // Labels (LabelOut) and what was drawn under them in the current area.
    struct SheetLabel {
        QRect letters;  // the box of its letters
        QPoint at;      // where it is written
        QString text;
        ui::TFont font;
    };
    QList<SheetLabel> labels_;
    QList<QLine> drawnLines_;
    QList<QRect> drawnFills_;
    // The x tick labels under the axis, and the x caption: a line running
    // just under the axis through a label moves it over the axis where that
    // is free, so that the line stays whole and the label stands off it.
    // A label or a fill placed later where a moved one stands takes the
    // place: the number goes back under the axis, the line there cut
    // around it.
    struct XTickLabel {
        QRect box;
        QRect under;  // its place under the axis
        QString text;
        ui::TFont font;
        int axis;
        bool moved = false;
    };
    QList<XTickLabel> xTickLabels_;
    QRect xCaptionBox_;
    void moveXLabelsOffLine(const QPoint& a, const QPoint& b);
    void xLabelsBackUnder(const QRect& taken);
    void forgetDrawn();
    void clearGround(const QRect& box);
    // A fill just drawn over box: the labels under it are written again.
    void keepLabelsOver(const QRect& fill);
    QString lastTitle_;
};
