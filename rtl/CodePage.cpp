/*
 * Converts between Windows-1252 bytes and UTF-16 text one unit at a time. Decoding looks up only
 * bytes 0x80..0x9F in a table and passes every other byte through as its own code point. Encoding
 * reverses this with a linear search of the same table. Both the search for characters with no
 * byte and the encoder count a valid surrogate pair as one character.
 */
#include "rtl/CodePage.h"

#include <array>

namespace rtl {

namespace {

// Bytes 0x80..0x9F; all other bytes are the Unicode character of their own
// number. The undefined bytes keep their number (C1 controls).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QChar CharFromWindows1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

unsigned char CharToWindows1252(QChar c)
{
    const char16_t u = c.unicode();
    // Here the code point is the byte itself. The range 0x80..0x9F is reached only through the
    // table, which holds the undefined bytes as their own code points, so they too round-trip.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QString FirstCharNotInWindows1252(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return text.mid(i, 2);
        // A lone surrogate has no byte. A real '?' is excluded because it encodes to the same byte
        // that marks failure.
        if (c.isSurrogate() || (CharToWindows1252(c) == '?' && c != u'?'))
            return QString(c);
    }
    return {};
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = CharFromWindows1252(static_cast<unsigned char>(bytes[i]));
    return out;
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        // After a pair has been skipped, c is still the high surrogate, and a high surrogate
        // encodes to '?'.
        out += static_cast<char>(CharToWindows1252(c));
    }
    return out;
}

}  // namespace rtl
