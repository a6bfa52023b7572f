#pragma once
// Binary records field by field at fixed offsets, little-endian, text as
// Windows-1252 short strings. A record is a byte buffer of fixed size;
// nothing is ever copied from or to a C++ struct.
// An offset outside the record throws std::out_of_range (a layout fault).
#include "rtl/SaveFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace rtl {

class TRecord {
public:
    explicit TRecord(int size = 0);  // zero-filled
    static TRecord FromBytes(const QByteArray& bytes);

    int Size() const { return static_cast<int>(bytes_.size()); }
    const QByteArray& Bytes() const { return bytes_; }

    void SetByte(int offset, std::uint8_t v);
    void SetBoolean(int offset, bool v);  // 1 byte: 0 or 1
    void SetChar(int offset, QChar c);    // 1 byte, Windows-1252
    void SetInt16(int offset, std::int16_t v);
    void SetUInt16(int offset, std::uint16_t v);
    void SetInt32(int offset, std::int32_t v);
    void SetDouble(int offset, double v);  // IEEE 754, 8 bytes
    // string[maxLen]: a length byte and maxLen bytes (1 + maxLen in all);
    // the text is cut to maxLen bytes, the bytes after it are zeroed.
    void SetShortString(int offset, int maxLen, const QString& s);

    std::uint8_t Byte(int offset) const;
    bool Boolean(int offset) const;  // any non-zero byte is true
    QChar Char(int offset) const;
    std::int16_t Int16(int offset) const;
    std::uint16_t UInt16(int offset) const;
    std::int32_t Int32(int offset) const;
    double Double(int offset) const;
    // A length byte above maxLen (a damaged file) is taken as maxLen.
    QString ShortString(int offset, int maxLen) const;
    // What a save can have written: a length byte within maxLen and text
    // bytes that are characters of the code page (no control characters,
    // none of its five undefined bytes). Loaders refuse a record without it.
    bool ShortStringSound(int offset, int maxLen) const;

private:
    char* at(int offset, int width);
    const char* at(int offset, int width) const;
    QByteArray bytes_;
};

// Whole-file reading; false when the file cannot be opened or read.
// Writing is WriteFileBytes (rtl/SaveFile.h).
bool ReadFileBytes(const QString& path, QByteArray& bytes);

// A file of fixed-size records one after another; false also when the file
// is not whole records (a cut-off last record: no save writes one).
bool ReadRecords(const QString& path, int recordSize, std::vector<TRecord>& records);
bool WriteRecords(const QString& path, const std::vector<TRecord>& records);

// Record no (1-based) of a file of whole records of record.Size() bytes
// replaced, or appended when no is one past the last; the other records
// keep their bytes. The file is rewritten whole through WriteFileBytes, so
// false (a file that is not whole records, no out of range, a failed save)
// leaves it as it was.
bool StoreRecordAt(const QString& path, int no, const TRecord& record);

// A double a save can have written for a field the entry bounds to
// [low, high]: finite and within them.
bool SoundDouble(double v, double low, double high);

}  // namespace rtl
