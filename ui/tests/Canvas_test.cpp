/*
 * Checks that drawing calls on TCanvas reach the image through one painter that stays open until
 * EndPaint, and that with recording on, each call is also kept as a CanvasOp in the caller's
 * coordinates, with the pen, brush and font in force. The tests draw on white images and read
 * pixels or the colours inside a rectangle only after EndPaint. The Reference painter is set up
 * the way the canvas sets up its own, so that split fills and lines can be compared with single
 * QPainter calls pixel for pixel. A last test checks that Windows font names get pixel-sized
 * substitutes.
 */
#include "ui/Canvas.h"
#include "ui/Fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A white RGB32 image, so any pixel that is not white was put there by the canvas.
QImage whiteImage(int w = 100, int h = 60)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QColor at(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

// Colours found inside a rectangle of the image.
QSet<QRgb> coloursIn(const QImage& img, const QRect& r)
{
    // Both edges of the rectangle are included. The alpha byte is masked off so that the values
    // compare with plain RGB constants such as 0x0000FF; QRect(5, 5, 30, 30) visits x and y from 5
    // to 34.
    QSet<QRgb> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out.insert(img.pixel(x, y) & 0xFFFFFF);
    return out;
}

}  // namespace

TEST(Canvas, RecordsOperationsInCallerCoordinatesWithState)
{
    QImage img = whiteImage();
    TCanvas c(&img);
    c.SetRecording(true);
    c.Pen.Color = Qt::red;
    c.Pen.Width = 2;
    c.Brush.Style = bsBDiagonal;
    c.Font.Bold = true;
    c.Font.Color = Qt::blue;
    c.TextOut(5, 7, "Jahre");
    c.Line(1, 2, 30, 40);
    c.LineTo(50, 45);
    c.Rectangle(40, 30, 10, 20);
    c.Polygon({QPoint(1, 1), QPoint(5, 1), QPoint(3, 4)});
    c.SetPixel(9, 9, Qt::green);
    c.EndPaint();

    const QList<CanvasOp>& r = c.Record();
    // There are six operations: text, line, LineTo, rectangle, polygon and pixel.
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0].Kind, CanvasOpKind::Text);
    EXPECT_EQ(r[0].P1, QPoint(5, 7));
    EXPECT_EQ(r[0].Text, "Jahre");
    EXPECT_TRUE(r[0].Font.Bold);
    EXPECT_EQ(r[0].Font.Color, QColor(Qt::blue));
    EXPECT_EQ(r[1].Kind, CanvasOpKind::Line);
    EXPECT_EQ(r[1].P1, QPoint(1, 2));
    EXPECT_EQ(r[1].P2, QPoint(30, 40));
    EXPECT_EQ(r[1].Pen.Color, QColor(Qt::red));
    EXPECT_EQ(r[1].Pen.Width, 2);
    EXPECT_EQ(r[2].P1, QPoint(30, 40)) << "LineTo starts at the pen position";
    EXPECT_EQ(r[2].P2, QPoint(50, 45));
    EXPECT_EQ(r[3].Kind, CanvasOpKind::Rectangle);
    EXPECT_EQ(r[3].P1, QPoint(40, 30)) << "corners kept as passed";
    // Corners (40, 30) and (10, 20) give QRect(10, 20, 30, 10): the width is 40 - 10 and the
    // height is 30 - 20, as a half-open range.
    EXPECT_EQ(r[3].Rect, QRect(10, 20, 30, 10));
    EXPECT_EQ(r[3].Brush.Style, bsBDiagonal);
    EXPECT_EQ(r[4].Points.size(), 3);
    EXPECT_EQ(r[5].Kind, CanvasOpKind::Pixel);
    EXPECT_EQ(r[5].Pen.Color, QColor(Qt::green));
    EXPECT_EQ(at(img, 9, 9), QColor(Qt::green));

    EXPECT_EQ(c.Texts(), QStringList{"Jahre"});
    ASSERT_NE(c.FirstText("Jahre"), nullptr);
    EXPECT_EQ(c.FirstText("nicht da"), nullptr);
    EXPECT_EQ(c.FindTextsContaining("ahr").size(), 1);
    // Line and LineTo are both recorded as Line operations, hence two.
    EXPECT_EQ(c.OpsOfKind(CanvasOpKind::Line).size(), 2);

    // With recording off the canvas still draws, but the record keeps its six entries.
    c.SetRecording(false);
    c.Line(0, 0, 1, 1);
    EXPECT_EQ(c.Record().size(), 6);
    c.ClearRecord();
    EXPECT_TRUE(c.Record().isEmpty());
}

TEST(Canvas, RectangleCoversHalfOpenRangeWithOutlineInside)
{
    QImage img = whiteImage();
    TCanvas c(&img);
    c.Pen.Color = Qt::black;
    c.Brush.Color = Qt::yellow;
    // Reversed corners still cover pixels 10..29 by 5..24, with the outline inside that range, so
    // (30, 24) and (29, 25) stay white.
    c.Rectangle(30, 25, 10, 5);   // corners in reverse order
    c.EndPaint();
    EXPECT_EQ(at(img, 10, 5), QColor(Qt::black));
    EXPECT_EQ(at(img, 29, 24), QColor(Qt::black));
    EXPECT_EQ(at(img, 30, 24), QColor(Qt::white));
    EXPECT_EQ(at(img, 29, 25), QColor(Qt::white));
    EXPECT_EQ(at(img, 20, 15), QColor(Qt::yellow));

    c.Brush.Color = Qt::red;
    // QRect(50, 10, 5, 5) fills columns 50 to 54 only.
    c.FillRect(QRect(50, 10, 5, 5));
    c.EndPaint();
    EXPECT_EQ(at(img, 54, 14), QColor(Qt::red));
    EXPECT_EQ(at(img, 55, 14), QColor(Qt::white));
}

TEST(Canvas, HatchedAndClearBrushesLeaveTheBackground)
{
    QImage img = whiteImage();
    TCanvas c(&img);
    c.Pen.Style = psClear;
    c.Brush.Color = Qt::blue;
    // The pen is clear, so only the brush paints; each hatch style must leave both blue lines and
    // white gaps.
    for (int style = bsHorizontal; style <= bsDiagCross; ++style) {
        img.fill(Qt::white);
        c.Brush.Style = BrushStyleFromNumber(style);
        c.Rectangle(0, 0, 40, 40);
        c.EndPaint();
        const QSet<QRgb> seen = coloursIn(img, QRect(5, 5, 30, 30));
        EXPECT_TRUE(seen.contains(0x0000FF)) << style;
        EXPECT_TRUE(seen.contains(0xFFFFFF)) << style;
    }
    img.fill(Qt::white);
    c.Brush.Style = bsClear;
    c.Rectangle(0, 0, 40, 40);
    c.EndPaint();
    EXPECT_EQ(coloursIn(img, QRect(0, 0, 40, 40)), QSet<QRgb>{0xFFFFFF});

    // Numbers outside the known styles, such as 8 and -1, fall back to bsSolid.
    EXPECT_EQ(BrushStyleFromNumber(0), bsSolid);
    EXPECT_EQ(BrushStyleFromNumber(5), bsBDiagonal);
    EXPECT_EQ(BrushStyleFromNumber(8), bsSolid);
    EXPECT_EQ(BrushStyleFromNumber(-1), bsSolid);
}

TEST(Canvas, TextBackgroundOpaqueOnlyWithSolidBrush)
{
    QImage img = whiteImage(200, 40);
    TCanvas c(&img);
    c.Font.Size = 20;
    c.Brush.Color = Qt::yellow;
    c.Brush.Style = bsSolid;
    c.TextOut(10, 5, "....");
    c.EndPaint();
    // Between the dots' glyphs, the cell background is filled.
    EXPECT_TRUE(coloursIn(img, QRect(10, 5, c.TextWidth("...."), 5)).contains(0xFFFF00));

    img.fill(Qt::white);
    c.Brush.Style = bsClear;
    c.TextOut(10, 5, "....");
    c.EndPaint();
    // With a clear brush no text background is painted anywhere.
    EXPECT_FALSE(coloursIn(img, QRect(0, 0, 200, 40)).contains(0xFFFF00));
}

TEST(Canvas, TextRectAlignsInsideTheBox)
{
    QImage img = whiteImage(200, 40);
    TCanvas c(&img);
    c.SetRecording(true);
    c.Brush.Style = bsClear;
    c.Font.Size = 16;
    // The box is one text line high, so bottom alignment leaves the text in the box.
    const QRect box(10, 5, 150, c.TextHeight());
    c.TextRect(box, "W", Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine);
    c.EndPaint();
    ASSERT_EQ(c.Record().size(), 1);
    EXPECT_EQ(c.Record()[0].Rect, box);
    EXPECT_EQ(c.Record()[0].Flags, int(Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine));
    // Ink only in the right part of the box.
    EXPECT_EQ(coloursIn(img, QRect(0, 0, 120, 40)), QSet<QRgb>{0xFFFFFF});
    EXPECT_GT(coloursIn(img, QRect(120, 5, 40, box.height())).size(), 1);
}

TEST(Canvas, TransformMapsDrawingButRecordKeepsLogicalCoordinates)
{
    QImage img = whiteImage(200, 200);
    TCanvas c(&img);
    c.SetRecording(true);
    // Logical units with y upwards (as page units are), 2 device pixels each.
    QTransform t;
    t.translate(0, 200);
    t.scale(2, -2);
    c.SetTransform(t);
    c.SetPixel(10, 20, Qt::red);
    c.EndPaint();
    EXPECT_EQ(c.Record()[0].P1, QPoint(10, 20));
    EXPECT_EQ(at(img, 20, 160), QColor(Qt::red));

    // Text stays upright: with its top-left at logical (10, 90) = device
    // (20, 20), its ink lies below device row 20, not above.
    c.Brush.Style = bsClear;
    // Logical (10, 90) is device (20, 20). Rows 0 to 18 must stay white and the ink lies in rows
    // 20 to 41.
    c.Font.Size = 10;   // 20 device pixels
    c.TextOut(10, 90, "H");
    c.EndPaint();
    EXPECT_EQ(coloursIn(img, QRect(0, 0, 200, 19)), QSet<QRgb>{0xFFFFFF});
    EXPECT_GT(coloursIn(img, QRect(20, 20, 20, 22)).size(), 1);
}

TEST(Canvas, AttachedPainterKeepsItsStateAndRecordOnlyCanvasWorks)
{
    QImage img = whiteImage();
    QPainter p(&img);
    p.setPen(Qt::green);
    TCanvas c;
    // The canvas draws with its own pen on the attached painter and leaves that painter's green
    // pen as it found it.
    c.AttachPainter(&p);
    c.Pen.Color = Qt::red;
    c.Line(0, 0, 10, 0);
    EXPECT_EQ(p.pen().color(), QColor(Qt::green));
    p.end();
    EXPECT_EQ(at(img, 5, 0), QColor(Qt::red));

    // A canvas with no device still records both calls.
    TCanvas recordOnly;
    recordOnly.SetRecording(true);
    recordOnly.TextOut(1, 2, "x");
    recordOnly.StretchDraw(QRect(0, 0, 10, 10), img);
    EXPECT_EQ(recordOnly.Record().size(), 2);
}

TEST(Canvas, KeepsOnePainterOpenUntilEndPaint)
{
    QImage img = whiteImage();
    TCanvas c(&img);
    // The painter opens only at the first drawing call.
    EXPECT_FALSE(c.Painting());
    c.Line(0, 0, 10, 0);
    c.TextOut(0, 20, "x");
    EXPECT_TRUE(c.Painting());
    EXPECT_TRUE(img.paintingActive());
    c.EndPaint();
    EXPECT_FALSE(img.paintingActive());
    EXPECT_EQ(at(img, 5, 0), QColor(Qt::black));

    c.Line(0, 5, 10, 5);
    QImage other = whiteImage();
    // Switching devices ends the painter on the old image, so its line is already there.
    c.SetDevice(&other);
    EXPECT_FALSE(img.paintingActive()) << "a new device ends the painter on the old one";
    EXPECT_EQ(at(img, 5, 5), QColor(Qt::black));
    c.Line(0, 5, 10, 5);
    c.SetDevice(nullptr);
    EXPECT_FALSE(other.paintingActive());
}

namespace {

// A painter set up the way the canvas sets one up, on a white image.
struct Reference {
    QImage img = whiteImage(160, 420);
    QPainter p{&img};
    Reference(const TPen& pen, const TBrush& brush)
    {
        const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                       Qt::NoPen};
        QPen qp(pen.Color);
        qp.setWidth(pen.Width);
        qp.setStyle(styles[pen.Style]);
        // Flat caps and miter joins are used here. The style tables below are indexed by the pen
        // and brush style values, so their order must follow those enums.
        qp.setCapStyle(Qt::FlatCap);
        qp.setJoinStyle(Qt::MiterJoin);
        p.setPen(qp);
        const Qt::BrushStyle brushes[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern,
                                          Qt::VerPattern, Qt::FDiagPattern, Qt::BDiagPattern,
                                          Qt::CrossPattern, Qt::DiagCrossPattern};
        p.setBrush(QBrush(brush.Color, brushes[brush.Style]));
    }
};

}  // namespace

// Tall fills and straight lines reach the image in pieces; every piece must
// land where one painter call would have put it.
TEST(Canvas, TallFillsAndStraightLinesMatchOnePainterCall)
{
    struct Case {
        TPen pen;
        TBrush brush;
    };
    // With alpha 100, any pixel painted twice where pieces meet would differ from the reference.
    const QColor translucent(0, 0, 255, 100);
    const Case cases[] = {
        {{Qt::red, 1, psSolid}, {Qt::blue, bsSolid}},
        {{Qt::red, 0, psSolid}, {Qt::blue, bsBDiagonal}},
        {{Qt::red, 1, psSolid}, {Qt::blue, bsCross}},
        {{Qt::red, 1, psSolid}, {Qt::blue, bsClear}},
        {{Qt::red, 2, psSolid}, {Qt::green, bsFDiagonal}},
        {{Qt::red, 3, psSolid}, {Qt::green, bsClear}},
        {{Qt::red, 4, psSolid}, {Qt::green, bsSolid}},
        {{Qt::red, 5, psSolid}, {Qt::green, bsCross}},
        {{Qt::red, 1, psDash}, {Qt::green, bsDiagCross}},
        {{Qt::red, 1, psClear}, {Qt::green, bsHorizontal}},
        {{translucent, 1, psSolid}, {translucent, bsSolid}},
        {{translucent, 1, psSolid}, {Qt::magenta, bsVertical}},
    };
    for (const Case& k : cases) {
        const auto what = [&] {
            return QStringLiteral("pen %1/%2/%3 brush %4")
                .arg(k.pen.Color.name(QColor::HexArgb)).arg(k.pen.Width).arg(k.pen.Style)
                .arg(k.brush.Style).toStdString();
        };
        QImage img = whiteImage(160, 420);
        TCanvas c(&img);
        c.Pen = k.pen;
        c.Brush = k.brush;
        Reference ref(k.pen, k.brush);

        // Each canvas rectangle is paired with the reference rectangle it must equal. adjusted(0,
        // 0, -1, -1) brings QPainter's stroked rectangle down to the half-open area the canvas
        // covers: (37, 409, 3, 7) becomes QRect(3, 7, 34, 402).
        c.Rectangle(37, 409, 3, 7);   // corners in reverse order, 402 rows
        ref.p.drawRect(QRect(3, 7, 34, 402).adjusted(0, 0, -1, -1));
        // (50, 13, 51, 400) is 1 column by 387 rows.
        c.Rectangle(50, 13, 51, 400);   // one column wide
        ref.p.drawRect(QRect(50, 13, 1, 387).adjusted(0, 0, -1, -1));
        c.Rectangle(10, 415, 150, 416);   // one row high
        ref.p.drawRect(QRect(10, 415, 140, 1).adjusted(0, 0, -1, -1));
        c.Rectangle(110, 370, 113, 372);   // smaller than a wide pen
        ref.p.drawRect(QRect(110, 370, 3, 2).adjusted(0, 0, -1, -1));
        c.FillRect(QRect(60, 3, 23, 301));
        ref.p.fillRect(QRect(60, 3, 23, 301), ref.p.brush());
        const QLine lines[] = {{90, 400, 90, 5}, {95, 5, 95, 400}, {100, 10, 150, 10},
                               {150, 20, 100, 20}, {120, 30, 120, 30}, {100, 40, 150, 300},
                               {60, 410, 140, 410}};
        for (const QLine& l : lines) {
            c.Line(l.x1(), l.y1(), l.x2(), l.y2());
            ref.p.drawLine(l);
        }
        c.Rectangle(100, 350, 140, 350);   // degenerate: a line
        ref.p.drawLine(QPoint(100, 350), QPoint(140, 350));
        c.EndPaint();
        ref.p.end();
        // The whole image must match for every pen and brush pair.
        EXPECT_TRUE(img == ref.img) << what();
    }
}

TEST(Fonts, WindowsNamesRenderWithPixelSizedSubstitutes)
{
    // Without the substitutes installed, the Windows names would not resolve to Liberation Sans.
    InstallFontSubstitutes();
    for (const char* name : {"Arial", "MS Sans Serif"}) {
        const QFont f = MakePixelFont(name, 11, true);
        const QFontInfo info(f);
        EXPECT_EQ(info.family(), "Liberation Sans") << name;
        EXPECT_EQ(info.pixelSize(), 11) << name;
        EXPECT_TRUE(info.bold()) << name;
    }
    TFont tf;
    tf.Name = "Arial";
    tf.Size = 20;
    // TFont Size is taken as pixels: 20 gives a 20-pixel font.
    EXPECT_EQ(QFontInfo(ToQFont(tf)).pixelSize(), 20);
}
