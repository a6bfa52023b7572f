#include "ui/AnimateAvi.h"

#include <QBuffer>
#include <QFile>

#include <cstring>

namespace ui {

namespace {

constexpr int kMaxSide = 4096;
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;  // over all frames
// A clip nests three levels (RIFF, LIST hdrl, LIST strl); deeper is damage.
constexpr int kMaxDepth = 8;

quint32 u32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 u16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint16(b[0] | b[1] << 8);
}

bool is(const char* p, const char* fourcc)
{
    return std::memcmp(p, fourcc, 4) == 0;
}

// The size and row order of a clip's frames.
struct FrameShape {
    int w = 0;
    int h = 0;
    bool topDown = false;
    // Row of the image (top first) that a stored row lands in.
    int imageRow(int stored) const { return topDown ? stored : h - 1 - stored; }
};

qint64 raw8Stride(const FrameShape& f)
{
    return (f.w + 3) & ~3;
}

qint64 rgb24Stride(const FrameShape& f)
{
    return (qint64(f.w) * 3 + 3) & ~qint64(3);
}

bool raw8(const FrameShape& f, unsigned char* indices, const char* p, qint64 size)
{
    const qint64 stride = raw8Stride(f);
    if (size < stride * f.h)
        return false;
    for (int s = 0; s < f.h; ++s)
        std::memcpy(indices + size_t(f.imageRow(s)) * size_t(f.w), p + stride * s, size_t(f.w));
    return true;
}

// RLE8 draws over the previous frame; stored row 0 is the bottom row.
// Positions stop at the frame's edge, so no count or jump can leave it.
bool rle8(const FrameShape& f, unsigned char* indices, const char* p, qint64 size)
{
    const int w = f.w, h = f.h;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    qint64 i = 0;
    int x = 0, s = 0;  // 0 <= x <= w, 0 <= s <= h
    auto row = [&]() -> unsigned char* {
        return s < h ? indices + size_t(h - 1 - s) * size_t(w) : nullptr;
    };
    while (i + 1 < size) {
        const int n = b[i], c = b[i + 1];
        i += 2;
        if (n > 0) {
            const int run = qMin(n, w - x);
            if (unsigned char* r = row())
                std::memset(r + x, c, size_t(run));
            x += run;
        } else if (c == 0) {  // end of line
            x = 0;
            s = qMin(s + 1, h);
        } else if (c == 1) {  // end of bitmap
            return true;
        } else if (c == 2) {  // move right and up
            if (i + 2 > size)
                return false;
            x = qMin(x + b[i], w);
            s = qMin(s + b[i + 1], h);
            i += 2;
        } else {  // c literal bytes, padded to a word
            if (i + c > size)
                return false;
            const int run = qMin(c, w - x);
            if (unsigned char* r = row())
                std::memcpy(r + x, b + i, size_t(run));
            x += run;
            i += c + (c & 1);
        }
    }
    return true;  // a frame may end without the end mark
}

// Draws an 8-bit frame over the indices of the previous one; a dropped
// frame (no bytes) leaves them as they are.
bool draw8(const FrameShape& f, bool rle, unsigned char* indices, const char* p, qint64 size)
{
    if (size == 0)
        return true;
    return rle ? rle8(f, indices, p, size) : raw8(f, indices, p, size);
}

// A palette change: first entry, count (0 = 256), two bytes, then RGBX.
bool changePalette(std::vector<QRgb>& palette, const char* p, qint64 size)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    const int first = b[0];
    const int count = b[1] == 0 ? 256 : b[1];
    if (4 + qint64(count) * 4 > size)
        return false;
    for (int i = 0; i < count && first + i < 256; ++i) {
        const unsigned char* e = b + 4 + 4 * i;
        palette[size_t(first + i)] = qRgb(e[0], e[1], e[2]);
    }
    return true;
}

// Reads a byte range of the source; false when it is not all there.
bool ReadAt(QIODevice& source, qint64 pos, qint64 size, QByteArray& into)
{
    into.resize(size);
    return source.seek(pos) && (size == 0 || source.read(into.data(), size) == size);
}

// Fills the chunk list of a clip, checking its structure and the size of
// every frame on the way (so a damaged clip is no clip) without keeping any
// picture or the source's bytes. RLE8 frames are read only when shown: a
// damaged one then shows as a blank area.
class Parser {
public:
    Parser(QIODevice& source, AviClip& clip) : source_(source), clip_(clip) {}

    bool run()
    {
        if (!ReadAt(source_, 0, 12, buf_) || !is(buf_.constData(), "RIFF") ||
            !is(buf_.constData() + 8, "AVI "))
            return false;
        const qint64 end = qMin<qint64>(source_.size(), 8 + qint64(u32(buf_.constData() + 4)));
        return walk(12, end, 1) && !layout_.frameChunk.empty();
    }

    AviClip::Layout takeLayout() { return std::move(layout_); }

private:
    bool walk(qint64 pos, qint64 end, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        while (pos + 8 <= end) {
            if (!ReadAt(source_, pos, 8, buf_))
                return false;
            char id[4];
            std::memcpy(id, buf_.constData(), 4);
            const qint64 size = u32(buf_.constData() + 4);
            const qint64 body = pos + 8;
            if (body + size > end)
                return false;
            if (is(id, "LIST") || is(id, "RIFF")) {
                if (size < 4 || !ReadAt(source_, body, 4, buf_))
                    return false;
                if (is(buf_.constData(), "strl"))
                    ++streamCount_;
                if (!walk(body + 4, body + size, depth + 1))
                    return false;
            } else if (!chunk(id, body, size)) {
                return false;
            }
            pos = body + size + (size & 1);
        }
        return true;
    }

    // The chunk's data, read into the buffer.
    const char* data(qint64 body, qint64 size)
    {
        return ReadAt(source_, body, size, buf_) ? buf_.constData() : nullptr;
    }

    bool chunk(const char* id, qint64 body, qint64 size)
    {
        if (is(id, "avih")) {
            const char* p = size >= 40 ? data(body, 4) : nullptr;
            if (!p)
                return false;
            clip_.microSecPerFrame = int(u32(p));
            return true;
        }
        if (is(id, "strh")) {
            const char* p = size >= 8 ? data(body, 4) : nullptr;
            if (!p)
                return false;
            currentIsVideo_ = is(p, "vids");
            if (currentIsVideo_ && videoStream_ < 0)
                videoStream_ = streamCount_ - 1;
            return true;
        }
        if (is(id, "strf")) {
            if (!currentIsVideo_ || haveFormat_)
                return true;
            const char* p = data(body, size);
            return p && format(p, size);
        }
        if (haveFormat_ && videoStream_ >= 0 && streamOf(id) == videoStream_) {
            const QByteArray kind(id + 2, 2);
            if (kind == "db" || kind == "dc")
                return frame(body, size);
            if (kind == "pc")
                return paletteChange(body, size);
        }
        return true;  // other chunks (index, junk, audio) are not needed
    }

    static int streamOf(const char* id)
    {
        if (id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9')
            return -1;
        return (id[0] - '0') * 10 + (id[1] - '0');
    }

    bool format(const char* p, qint64 size)
    {
        if (size < 40)
            return false;
        const quint32 headerSize = u32(p);
        const qint32 w = qint32(u32(p + 4));
        const qint32 h = qint32(u32(p + 8));
        const int bits = u16(p + 14);
        const quint32 compression = u32(p + 16);
        quint32 colours = u32(p + 32);
        const bool topDown = h < 0;
        const qint32 absH = h < 0 ? -h : h;
        if (w <= 0 || absH <= 0 || w > kMaxSide || absH > kMaxSide)
            return false;
        const bool rgb8 = bits == 8 && compression == 0;
        const bool rle8 = bits == 8 && compression == 1;
        const bool rgb24 = bits == 24 && compression == 0;
        if (!rgb8 && !rle8 && !rgb24)
            return false;
        if (rle8 && topDown)
            return false;
        clip_.width = w;
        clip_.height = absH;
        shape_ = {w, absH, topDown};
        layout_.bits = bits;
        layout_.rle = rle8;
        layout_.topDown = topDown;
        if (bits == 8) {
            if (colours == 0 || colours > 256)
                colours = 256;
            if (headerSize < 40 || headerSize + qint64(colours) * 4 > size)
                return false;
            layout_.palette.assign(256, qRgb(0, 0, 0));
            const char* pal = p + headerSize;
            for (quint32 i = 0; i < colours; ++i) {
                const auto* c = reinterpret_cast<const unsigned char*>(pal + 4 * i);
                layout_.palette[i] = qRgb(c[2], c[1], c[0]);
            }
        }
        haveFormat_ = true;
        return true;
    }

    bool paletteChange(qint64 body, qint64 size)
    {
        if (size < 4 || layout_.bits != 8)
            return true;
        std::vector<QRgb> check(256);
        const char* p = data(body, size);
        if (!p || !changePalette(check, p, size))
            return false;
        layout_.chunks.push_back({body, size, true});
        return true;
    }

    bool frame(qint64 body, qint64 size)
    {
        pixels_ += qint64(shape_.w) * shape_.h;
        if (pixels_ > kMaxPixels)
            return false;
        std::vector<int>& frames = layout_.frameChunk;
        const bool dropped = size == 0 && !frames.empty();  // the previous frame stands
        if (layout_.bits == 24) {
            if (dropped) {
                frames.push_back(frames.back());
                return true;
            }
            if (size < rgb24Stride(shape_) * shape_.h)
                return false;
        } else if (!dropped && !layout_.rle && size < raw8Stride(shape_) * shape_.h) {
            return false;
        }
        layout_.chunks.push_back({body, size, false});
        frames.push_back(int(layout_.chunks.size()) - 1);
        return true;
    }

    QIODevice& source_;
    AviClip& clip_;
    AviClip::Layout layout_;
    FrameShape shape_;
    QByteArray buf_;
    int streamCount_ = 0;
    int videoStream_ = -1;
    bool currentIsVideo_ = false;
    bool haveFormat_ = false;
    qint64 pixels_ = 0;
};

// Reads the clip from the source, which it keeps for the frames.
bool ReadClip(std::shared_ptr<QIODevice> source, AviClip& clip)
{
    clip = AviClip{};
    Parser parser(*source, clip);
    if (!parser.run()) {
        clip = AviClip{};
        return false;
    }
    clip.SetSource(std::move(source), parser.takeLayout());
    return true;
}

}  // namespace

void AviClip::SetSource(std::shared_ptr<QIODevice> source, Layout layout)
{
    source_ = std::move(source);
    layout_ = std::move(layout);
    chunkData_.clear();
    palette_.clear();
    indices_.clear();
    nextChunk_ = 0;
    decoded_ = -1;
    image_ = QImage();
}

const char* AviClip::read(const Chunk& chunk) const
{
    return source_ && ReadAt(*source_, chunk.offset, chunk.size, chunkData_)
               ? chunkData_.constData()
               : nullptr;
}

QImage AviClip::Frame(int index) const
{
    if (index < 0 || index >= FrameCount())
        return QImage();
    if (index != decoded_) {
        if (!replayTo(index)) {
            decoded_ = -1;  // the next frame starts afresh
            return QImage();
        }
        decoded_ = index;
    }
    return image_;
}

bool AviClip::replayTo(int index) const
{
    const FrameShape shape{width, height, layout_.topDown};
    const size_t target = size_t(layout_.frameChunk[size_t(index)]);
    if (image_.size() != QSize(width, height))
        image_ = QImage(width, height, QImage::Format_RGB32);
    if (layout_.bits == 24) {
        const char* data = read(layout_.chunks[target]);
        if (!data)
            return false;
        const qint64 stride = rgb24Stride(shape);
        for (int s = 0; s < height; ++s) {
            const auto* src = reinterpret_cast<const unsigned char*>(data + stride * s);
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(shape.imageRow(s)));
            for (int x = 0; x < width; ++x)
                line[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        }
        return true;
    }
    // 8 bit: each frame draws over the one before, so an earlier frame
    // than the one decoded replays the clip from its first chunk.
    if (decoded_ < 0 || index < decoded_) {
        palette_ = layout_.palette;
        indices_.assign(size_t(width) * size_t(height), 0);
        nextChunk_ = 0;
    }
    for (; nextChunk_ <= target; ++nextChunk_) {
        const Chunk& c = layout_.chunks[nextChunk_];
        const char* data = c.size > 0 ? read(c) : "";
        // RLE8 frames are checked here, when read.
        const bool ok =
            data && (c.paletteChange ? changePalette(palette_, data, c.size)
                                     : draw8(shape, layout_.rle, indices_.data(), data, c.size));
        if (!ok)
            return false;
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        const unsigned char* src = indices_.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            line[x] = palette_[src[x]];
    }
    return true;
}

bool ParseAviClip(const QByteArray& data, AviClip& clip)
{
    auto source = std::make_shared<QBuffer>();
    source->setData(data);
    return source->open(QIODevice::ReadOnly) && ReadClip(std::move(source), clip);
}

bool LoadAviClip(const QString& path, AviClip& clip)
{
    clip = AviClip{};
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    // A clip bigger than this is not a menu animation.
    if (file->size() > 256LL * 1024 * 1024)
        return false;
    return ReadClip(std::move(file), clip);
}

}  // namespace ui
