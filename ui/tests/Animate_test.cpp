#include "ui/Animate.h"
#include "ui/AnimateAvi.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

using namespace ui;

namespace {

QString shippedClip()
{
    return qEnvironmentVariable("QUARVEL_SOURCE_DIR") + QStringLiteral("/data/program/mini.avi");
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

QByteArray le16(quint16 v)
{
    return le32(v).left(2);
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray out = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2) out += '\0';
    return out;
}

QByteArray list(const char* kind, const QByteArray& body)
{
    return chunk("LIST", QByteArray(kind, 4) + body);
}

// A one-stream AVI with the given frame format and frame chunks; a palette
// change chunk (its body) goes before the frame of the given index.
QByteArray makeAvi(int w, int h, int bits, int compression, const QList<QRgb>& palette,
                   const QList<QByteArray>& frames,
                   std::pair<int, QByteArray> paletteChange = {-1, {}})
{
    QByteArray avih = le32(50000) + QByteArray(12, '\0') + le32(quint32(frames.size()))
                      + QByteArray(12, '\0') + le32(quint32(w)) + le32(quint32(h))
                      + QByteArray(16, '\0');
    QByteArray strh = QByteArray("vids") + QByteArray(52, '\0');
    QByteArray strf = le32(40) + le32(quint32(w)) + le32(quint32(h)) + le16(1) + le16(quint16(bits))
                      + le32(quint32(compression)) + QByteArray(12, '\0')
                      + le32(quint32(palette.size())) + le32(0);
    for (QRgb c : palette)
        strf += QByteArray(1, char(qBlue(c))) + char(qGreen(c)) + char(qRed(c)) + '\0';
    QByteArray movi;
    for (int i = 0; i < frames.size(); ++i) {
        if (i == paletteChange.first)
            movi += chunk("00pc", paletteChange.second);
        movi += chunk(compression ? "00dc" : "00db", frames[i]);
    }
    const QByteArray body = QByteArray("AVI ")
                            + list("hdrl", chunk("avih", avih)
                                               + list("strl", chunk("strh", strh) + chunk("strf", strf)))
                            + list("movi", movi);
    return QByteArray("RIFF") + le32(quint32(body.size())) + body;
}

QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v) b += char(x);
    return b;
}

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255),
           kWhite = qRgb(255, 255, 255);

}  // namespace

TEST(AviClip, ShippedAnimation)
{
    AviClip clip;
    ASSERT_TRUE(LoadAviClip(shippedClip(), clip));
    EXPECT_EQ(clip.width, 200);
    EXPECT_EQ(clip.height, 148);
    EXPECT_EQ(clip.FrameCount(), 121);
    EXPECT_EQ(clip.microSecPerFrame / 1000, 66);
    EXPECT_EQ(clip.Frame(0).pixel(0, 0), kWhite);
    EXPECT_NE(clip.Frame(0), clip.Frame(30));  // the chart turns
    // Later frames draw only what changed; the turn is smooth, so every
    // step (and the step from the last frame back to the first) is small.
    for (int i = 0; i < clip.FrameCount(); ++i) {
        const QImage a = clip.Frame(i);
        const QImage b = clip.Frame((i + 1) % clip.FrameCount());
        ASSERT_EQ(a.size(), QSize(200, 148)) << "frame " << i << " decodes";
        int changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) changed += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_LT(changed, 200 * 148 / 4) << "frame " << i;
    }
}

// The committed clip is what the generator in tools/ writes.
TEST(AviClip, ShippedAnimationMatchesItsGenerator)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 not installed";
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("mini.avi"));
    QProcess gen;
    gen.start(python, {qEnvironmentVariable("QUARVEL_SOURCE_DIR") + QStringLiteral("/tools/make_mini_avi.py"), out});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0);
    QFile a(out), b(shippedClip());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll());
}

TEST(AviClip, UncompressedFrames)
{
    // 8 bit: 3 x 2, rows padded to 4 bytes, bottom row stored first.
    AviClip clip;
    ASSERT_TRUE(ParseAviClip(
        makeAvi(3, 2, 8, 0, {kRed, kGreen, kBlue}, {bytes({0, 1, 2, 0, 2, 2, 2, 0})}), clip));
    ASSERT_EQ(clip.FrameCount(), 1);
    EXPECT_EQ(clip.Frame(0).pixel(0, 1), kRed);
    EXPECT_EQ(clip.Frame(0).pixel(2, 1), kBlue);
    EXPECT_EQ(clip.Frame(0).pixel(1, 0), kBlue);

    // 24 bit: 1 x 2, BGR, each row padded to 4 bytes.
    ASSERT_TRUE(ParseAviClip(
        makeAvi(1, 2, 24, 0, {}, {bytes({0, 0, 255, 0, 255, 0, 0, 0})}), clip));
    EXPECT_EQ(clip.Frame(0).pixel(0, 1), kRed);
    EXPECT_EQ(clip.Frame(0).pixel(0, 0), kBlue);
}

TEST(AviClip, Rle8DrawsOverThePreviousFrame)
{
    const QList<QRgb> pal{kWhite, kRed, kGreen, kBlue};
    // Frame 1: bottom row 4 x red, top row literal 1,2,3,0 (absolute mode).
    const QByteArray f1 = bytes({4, 1, 0, 0, 0, 4, 1, 2, 3, 0, 0, 0, 0, 1});
    // Frame 2: move 2 right and 1 up, then one green pixel; rest stays.
    const QByteArray f2 = bytes({0, 2, 2, 1, 1, 2, 0, 1});
    AviClip clip;
    ASSERT_TRUE(ParseAviClip(makeAvi(4, 2, 8, 1, pal, {f1, f2, QByteArray()}), clip));
    ASSERT_EQ(clip.FrameCount(), 3);  // an empty chunk repeats the frame
    const QImage a = clip.Frame(0);
    const QImage b = clip.Frame(1);
    EXPECT_EQ(a.pixel(3, 1), kRed);
    EXPECT_EQ(a.pixel(0, 0), kRed);
    EXPECT_EQ(a.pixel(2, 0), kBlue);
    EXPECT_EQ(b.pixel(2, 0), kGreen);
    EXPECT_EQ(b.pixel(1, 0), a.pixel(1, 0));
    EXPECT_EQ(b.pixel(0, 1), kRed);
    EXPECT_EQ(clip.Frame(2), b);
}

// Frames become pictures when asked for: any order of asking gives the
// pictures of the playing order, palette changes included.
TEST(AviClip, FramesAskedInAnyOrderAreThoseOfThePlay)
{
    AviClip clip;
    ASSERT_TRUE(LoadAviClip(shippedClip(), clip));
    QList<QImage> played;
    for (int i = 0; i < clip.FrameCount(); ++i)
        played << clip.Frame(i);
    for (int i : {120, 0, 60, 59, 61, 61, 3, 120})
        EXPECT_EQ(clip.Frame(i), played[i]) << "frame " << i;
    EXPECT_TRUE(clip.Frame(-1).isNull());
    EXPECT_TRUE(clip.Frame(121).isNull());

    // Colour 1 turns from red to green before the second frame.
    const QByteArray fill = bytes({2, 1, 0, 0, 2, 1, 0, 1});  // 2 x 2 of colour 1
    const QByteArray unchanged = bytes({0, 1});
    const QByteArray toGreen = bytes({1, 1, 0, 0, 0, 255, 0, 0});
    AviClip changing;
    ASSERT_TRUE(ParseAviClip(makeAvi(2, 2, 8, 1, {kWhite, kRed}, {fill, unchanged}, {1, toGreen}),
                             changing));
    EXPECT_EQ(changing.Frame(1).pixel(0, 0), kGreen);
    EXPECT_EQ(changing.Frame(0).pixel(0, 0), kRed);
    EXPECT_EQ(changing.Frame(1).pixel(1, 1), kGreen);
}

TEST(AviClip, MissingOrDamagedFilesGiveNoClip)
{
    QFile f(shippedClip());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    QByteArray wrongFormat = makeAvi(2, 2, 16, 0, {}, {QByteArray(8, '\0')});
    QByteArray shortFrame = makeAvi(4, 4, 8, 0, {kRed}, {QByteArray(3, '\0')});
    QByteArray hugeSize = good;
    hugeSize.replace(4, 4, le32(0xFFFFFFF0u));  // RIFF size beyond the data is clipped...
    QByteArray badChunk = good.left(good.indexOf("movi") + 4) + QByteArray("00dc") + le32(0x7FFFFFFF);
    AviClip clip;
    for (const QByteArray& bad : {good.left(2000), QByteArray("RIFF"), QByteArray(500, 'x'),
                                  wrongFormat, shortFrame, badChunk}) {
        EXPECT_FALSE(ParseAviClip(bad, clip));
        EXPECT_TRUE(clip.IsEmpty());
    }
    EXPECT_TRUE(ParseAviClip(hugeSize, clip));  // ...so a wrong total size alone does no harm
    EXPECT_FALSE(LoadAviClip(QStringLiteral("/nonexistent/mini.avi"), clip));
}

// RLE8 frames are read when shown: one cut short shows as a blank area,
// the frames before it play.
TEST(AviClip, CutRle8FrameIsBlankWhenShown)
{
    const QByteArray fill = bytes({2, 1, 0, 0, 2, 1, 0, 1});  // 2 x 2 red
    const QByteArray cut = bytes({0, 9, 1});                 // 9 literal bytes, 1 there
    AviClip clip;
    ASSERT_TRUE(ParseAviClip(makeAvi(2, 2, 8, 1, {kWhite, kRed}, {fill, cut, fill}), clip));
    ASSERT_EQ(clip.FrameCount(), 3);
    EXPECT_EQ(clip.Frame(0).pixel(1, 1), kRed);
    EXPECT_TRUE(clip.Frame(1).isNull());
    EXPECT_TRUE(clip.Frame(2).isNull()) << "it draws over the cut one";
    EXPECT_EQ(clip.Frame(0).pixel(1, 1), kRed);
}

// RLE8 jumps and runs that leave the frame draw nothing there; the pixels
// inside stay as the previous frame left them.
TEST(AviClip, Rle8PositionsStayInsideTheFrame)
{
    const QList<QRgb> pal{kWhite, kRed};
    const QByteArray fill = bytes({2, 1, 0, 0, 2, 1, 0, 1});  // 2 x 2 red
    const struct {
        const char* what;
        QByteArray frame;
        bool bottomRowWhite;
    } cases[] = {
        {"run past the right edge", bytes({200, 0, 0, 1}), true},
        {"literal past the right edge", bytes({0, 9}) + QByteArray(10, '\0') + bytes({0, 1}), true},
        {"jump past both edges, then a run", bytes({0, 2, 255, 255, 4, 0, 0, 1}), false},
        {"lines past the top, then a run", bytes({0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1}), false},
        // Enough jumps to carry an unbounded position past the int range.
        {"endless jumps, then a run",
         QByteArray::fromRawData("\0\2\377\377", 4).repeated(8'500'000) + bytes({2, 0}), false},
    };
    for (const auto& c : cases) {
        AviClip clip;
        ASSERT_TRUE(ParseAviClip(makeAvi(2, 2, 8, 1, pal, {fill, c.frame}), clip)) << c.what;
        ASSERT_EQ(clip.FrameCount(), 2) << c.what;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(clip.Frame(1).pixel(x, y), c.bottomRowWhite && y == 1 ? kWhite : kRed)
                    << c.what << " at " << x << "," << y;
    }
}

// Chunks nested deeper than any clip nests them are damage, not a reason
// to run out of stack.
TEST(AviClip, DeeplyNestedListsGiveNoClip)
{
    const int levels = 500000;  // 6 MB, deeper than a stack holds unbounded recursion
    QByteArray nested;
    nested.reserve(12 * levels);
    for (int i = 0; i < levels; ++i)
        nested += QByteArray("LIST") + le32(quint32(4 + 12 * (levels - 1 - i))) + QByteArray("deep");
    const QByteArray body = QByteArray("AVI ") + nested;
    AviClip clip;
    const QByteArray file = QByteArray("RIFF") + le32(quint32(body.size())) + body;
    EXPECT_FALSE(ParseAviClip(file, clip));
    EXPECT_TRUE(clip.IsEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mini.avi"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();
    TAnimate anim;  // a damaged clip is no animation: a blank area
    anim.SetFileName(path);
    anim.SetActive(true);
    EXPECT_FALSE(anim.Loaded());
    EXPECT_EQ(anim.CurrentFrame(), 0);
}

TEST(TAnimate, PlaysFromStartToStopFrameAndStaysBlankWithoutFile)
{
    TAnimate blank;
    blank.SetFileName(QStringLiteral("/nonexistent/mini.avi"));
    blank.SetActive(true);
    blank.Step();
    EXPECT_FALSE(blank.Loaded());
    EXPECT_EQ(blank.CurrentFrame(), 0);

    TAnimate anim;
    anim.resize(200, 148);
    anim.SetStopFrame(121);
    anim.SetFileName(shippedClip());
    ASSERT_TRUE(anim.Loaded());
    EXPECT_EQ(anim.CurrentFrame(), 1);
    for (int i = 0; i < 120; ++i) anim.Step();
    EXPECT_EQ(anim.CurrentFrame(), 121);
    anim.Step();
    EXPECT_EQ(anim.CurrentFrame(), 1);  // loops
    anim.SetStopFrame(3);
    anim.SetStartFrame(2);
    anim.SetActive(true);
    EXPECT_EQ(anim.CurrentFrame(), 2);
    anim.Step();
    anim.Step();
    EXPECT_EQ(anim.CurrentFrame(), 2);
}
