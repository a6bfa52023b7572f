#pragma once
// Reader for the silent AVI clips the animation control plays: one video
// stream of uncompressed 8-bit (palette) or 24-bit frames, or RLE8 frames
// (which may leave pixels of the previous frame standing).
//
// A clip keeps where its frames lie in the file and reads and decodes a
// frame only when it is asked for: asking in playing order (or for the same
// frame again) decodes one frame at most; asking for an earlier frame of an
// RLE8 clip replays it from the start.

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <memory>
#include <vector>

class QIODevice;

namespace ui {

class AviClip {
public:
    int width = 0;
    int height = 0;
    int microSecPerFrame = 0;

    int FrameCount() const { return int(layout_.frameChunk.size()); }
    bool IsEmpty() const { return layout_.frameChunk.empty(); }
    // The frame at index 0 .. FrameCount() - 1 as Format_RGB32, top row
    // first; a null image for any other index.
    QImage Frame(int index) const;

    // What the reader found (filled by LoadAviClip and ParseAviClip).
    struct Chunk {
        qint64 offset = 0;  // of the chunk's data in the source
        qint64 size = 0;    // 0: a dropped frame, the previous one stands
        bool paletteChange = false;
    };
    struct Layout {
        int bits = 0;  // 8 or 24
        bool rle = false;
        bool topDown = false;
        std::vector<QRgb> palette;    // 8 bit: the format's colours
        std::vector<Chunk> chunks;    // frames and palette changes, in source order
        std::vector<int> frameChunk;  // the chunk of each frame
    };
    void SetSource(std::shared_ptr<QIODevice> source, Layout layout);

private:
    bool replayTo(int index) const;
    const char* read(const Chunk& chunk) const;

    std::shared_ptr<QIODevice> source_;  // the file (or bytes) the chunks lie in
    Layout layout_;
    mutable QByteArray chunkData_;  // the chunk read last
    // Decoder of the 8-bit frames: replays the chunks in order.
    mutable std::vector<QRgb> palette_;
    mutable std::vector<unsigned char> indices_;
    mutable size_t nextChunk_ = 0;
    mutable int decoded_ = -1;  // the frame image_ shows
    mutable QImage image_;
};

// False (clip left empty) when the file is missing, not an AVI of the
// kinds above, or damaged.
bool LoadAviClip(const QString& path, AviClip& clip);
bool ParseAviClip(const QByteArray& data, AviClip& clip);

}  // namespace ui
