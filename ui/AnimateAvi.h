#pragma once
// Reader for the silent AVI clips the animation control plays: one video
// stream of uncompressed 8-bit (palette) or 24-bit frames, or RLE8 frames
// (which may leave pixels of the previous frame standing).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace ui {

struct AviClip {
    int width = 0;
    int height = 0;
    int microSecPerFrame = 0;
    QList<QImage> frames;  // Format_RGB32, top row first
};

// False (clip left empty) when the file is missing, not an AVI of the
// kinds above, or damaged.
bool LoadAviClip(const QString& path, AviClip& clip);
bool ParseAviClip(const QByteArray& data, AviClip& clip);

}  // namespace ui
