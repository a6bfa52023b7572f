#include "ui/AnimateAvi.h"

#include <QFile>

#include <cstring>
#include <vector>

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

class Parser {
public:
    Parser(const QByteArray& data, AviClip& clip) : data_(data), clip_(clip) {}

    bool run()
    {
        const char* d = data_.constData();
        if (data_.size() < 12 || !is(d, "RIFF") || !is(d + 8, "AVI ")) return false;
        const qint64 end = qMin<qint64>(data_.size(), 8 + qint64(u32(d + 4)));
        return walk(12, end, 1) && !clip_.frames.isEmpty();
    }

private:
    bool walk(qint64 pos, qint64 end, int depth)
    {
        if (depth > kMaxDepth) return false;
        const char* d = data_.constData();
        while (pos + 8 <= end) {
            const char* id = d + pos;
            const qint64 size = u32(d + pos + 4);
            const qint64 body = pos + 8;
            if (body + size > end) return false;
            if (is(id, "LIST") || is(id, "RIFF")) {
                if (size < 4) return false;
                if (is(d + body, "strl")) ++streamCount_;
                if (!walk(body + 4, body + size, depth + 1)) return false;
            } else if (!chunk(id, d + body, size)) {
                return false;
            }
            pos = body + size + (size & 1);
        }
        return true;
    }

    bool chunk(const char* id, const char* p, qint64 size)
    {
        if (is(id, "avih")) {
            if (size < 40) return false;
            clip_.microSecPerFrame = int(u32(p));
            return true;
        }
        if (is(id, "strh")) {
            if (size < 8) return false;
            currentIsVideo_ = is(p, "vids");
            if (currentIsVideo_ && videoStream_ < 0) videoStream_ = streamCount_ - 1;
            return true;
        }
        if (is(id, "strf")) return currentIsVideo_ && !haveFormat_ ? format(p, size) : true;
        if (haveFormat_ && videoStream_ >= 0 && streamOf(id) == videoStream_) {
            const QByteArray kind(id + 2, 2);
            if (kind == "db" || kind == "dc") return frame(p, size);
            if (kind == "pc") return paletteChange(p, size);
        }
        return true;  // other chunks (index, junk, audio) are not needed
    }

    static int streamOf(const char* id)
    {
        if (id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9') return -1;
        return (id[0] - '0') * 10 + (id[1] - '0');
    }

    bool format(const char* p, qint64 size)
    {
        if (size < 40) return false;
        const quint32 headerSize = u32(p);
        const qint32 w = qint32(u32(p + 4));
        const qint32 h = qint32(u32(p + 8));
        bits_ = u16(p + 14);
        compression_ = u32(p + 16);
        quint32 colours = u32(p + 32);
        topDown_ = h < 0;
        const qint32 absH = h < 0 ? -h : h;
        if (w <= 0 || absH <= 0 || w > kMaxSide || absH > kMaxSide) return false;
        const bool rgb8 = bits_ == 8 && compression_ == 0;
        const bool rle8 = bits_ == 8 && compression_ == 1;
        const bool rgb24 = bits_ == 24 && compression_ == 0;
        if (!rgb8 && !rle8 && !rgb24) return false;
        if (rle8 && topDown_) return false;
        clip_.width = w;
        clip_.height = absH;
        if (bits_ == 8) {
            if (colours == 0 || colours > 256) colours = 256;
            if (headerSize < 40 || headerSize + qint64(colours) * 4 > size) return false;
            palette_.assign(256, qRgb(0, 0, 0));
            const char* pal = p + headerSize;
            for (quint32 i = 0; i < colours; ++i) {
                const auto* c = reinterpret_cast<const unsigned char*>(pal + 4 * i);
                palette_[i] = qRgb(c[2], c[1], c[0]);
            }
            indices_.assign(size_t(w) * size_t(absH), 0);
        }
        haveFormat_ = true;
        return true;
    }

    bool paletteChange(const char* p, qint64 size)
    {
        if (size < 4 || bits_ != 8) return true;
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        const int first = b[0];
        const int count = b[1] == 0 ? 256 : b[1];
        if (4 + qint64(count) * 4 > size) return false;
        for (int i = 0; i < count && first + i < 256; ++i) {
            const unsigned char* e = b + 4 + 4 * i;
            palette_[size_t(first + i)] = qRgb(e[0], e[1], e[2]);
        }
        return true;
    }

    bool frame(const char* p, qint64 size)
    {
        const int w = clip_.width, h = clip_.height;
        pixels_ += qint64(w) * h;
        if (pixels_ > kMaxPixels) return false;
        if (size == 0 && !clip_.frames.isEmpty()) {  // dropped frame: repeat
            clip_.frames.append(clip_.frames.last());
            return true;
        }
        if (bits_ == 24) return rgb24Frame(p, size);
        const bool ok = compression_ == 1 ? rle8(p, size) : raw8(p, size);
        if (!ok) return false;
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            const unsigned char* src = indices_.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x) line[x] = palette_[src[x]];
        }
        clip_.frames.append(img);
        return true;
    }

    // Row of the image (top first) that a stored row lands in.
    int imageRow(int stored) const { return topDown_ ? stored : clip_.height - 1 - stored; }

    bool raw8(const char* p, qint64 size)
    {
        const int w = clip_.width, h = clip_.height;
        const qint64 stride = (w + 3) & ~3;
        if (size < stride * h) return false;
        for (int s = 0; s < h; ++s)
            std::memcpy(indices_.data() + size_t(imageRow(s)) * size_t(w), p + stride * s, size_t(w));
        return true;
    }

    bool rgb24Frame(const char* p, qint64 size)
    {
        const int w = clip_.width, h = clip_.height;
        const qint64 stride = (qint64(w) * 3 + 3) & ~qint64(3);
        if (size < stride * h) return false;
        QImage img(w, h, QImage::Format_RGB32);
        for (int s = 0; s < h; ++s) {
            const auto* src = reinterpret_cast<const unsigned char*>(p + stride * s);
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(imageRow(s)));
            for (int x = 0; x < w; ++x) line[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        }
        clip_.frames.append(img);
        return true;
    }

    // RLE8 draws over the previous frame; stored row 0 is the bottom row.
    // Positions stop at the frame's edge, so no count or jump can leave it.
    bool rle8(const char* p, qint64 size)
    {
        const int w = clip_.width, h = clip_.height;
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        qint64 i = 0;
        int x = 0, s = 0;  // 0 <= x <= w, 0 <= s <= h
        auto row = [&]() -> unsigned char* {
            return s < h ? indices_.data() + size_t(h - 1 - s) * size_t(w) : nullptr;
        };
        while (i + 1 < size) {
            const int n = b[i], c = b[i + 1];
            i += 2;
            if (n > 0) {
                const int run = qMin(n, w - x);
                if (unsigned char* r = row()) std::memset(r + x, c, size_t(run));
                x += run;
            } else if (c == 0) {  // end of line
                x = 0;
                s = qMin(s + 1, h);
            } else if (c == 1) {  // end of bitmap
                return true;
            } else if (c == 2) {  // move right and up
                if (i + 2 > size) return false;
                x = qMin(x + b[i], w);
                s = qMin(s + b[i + 1], h);
                i += 2;
            } else {              // c literal bytes, padded to a word
                if (i + c > size) return false;
                const int run = qMin(c, w - x);
                if (unsigned char* r = row()) std::memcpy(r + x, b + i, size_t(run));
                x += run;
                i += c + (c & 1);
            }
        }
        return true;  // a frame may end without the end mark
    }

    const QByteArray& data_;
    AviClip& clip_;
    int streamCount_ = 0;
    int videoStream_ = -1;
    bool currentIsVideo_ = false;
    bool haveFormat_ = false;
    int bits_ = 0;
    quint32 compression_ = 0;
    bool topDown_ = false;
    qint64 pixels_ = 0;
    std::vector<QRgb> palette_;
    std::vector<unsigned char> indices_;
};

}  // namespace

bool ParseAviClip(const QByteArray& data, AviClip& clip)
{
    clip = AviClip{};
    if (!Parser(data, clip).run()) {
        clip = AviClip{};
        return false;
    }
    return true;
}

bool LoadAviClip(const QString& path, AviClip& clip)
{
    clip = AviClip{};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A clip bigger than this is not a menu animation.
    if (f.size() > 256LL * 1024 * 1024) return false;
    return ParseAviClip(f.readAll(), clip);
}

}  // namespace ui
