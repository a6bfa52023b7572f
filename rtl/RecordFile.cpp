/*
 * Reads and writes fixed-size binary records as byte buffers, field by field. Each accessor goes
 * through at(), which checks offset and width against the buffer before any byte is touched; PutLE
 * and GetLE then move integers byte by byte in little-endian order whatever the host's order.
 * Doubles travel as their 64-bit pattern, characters and short strings through the Windows-1252
 * conversions. The file functions read whole files into memory and split or splice them by record
 * size, leaving the writing to WriteFileBytes.
 */
#include "rtl/RecordFile.h"

#include "rtl/CodePage.h"

#include <QFile>

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace rtl {

namespace {

template <typename U>
void PutLE(char* p, U v)
{
    // Byte i takes bits 8i to 8i+7: the uint16 0x1234 is written as 0x34, then 0x12.
    for (size_t i = 0; i < sizeof(U); ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

template <typename U>
U GetLE(const char* p)
{
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        v |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(p[i])) << (8 * i));
    return v;
}

}  // namespace

// A negative size gives an empty record, on which every field access throws.
TRecord::TRecord(int size) : bytes_(size < 0 ? 0 : size, '\0')
{}

TRecord TRecord::FromBytes(const QByteArray& bytes)
{
    TRecord r;
    // The bytes are taken at any length; Size() follows them.
    r.bytes_ = bytes;
    return r;
}

char* TRecord::at(int offset, int width)
{
    // A field must lie wholly inside the buffer: offset 6 with width 4 fails on an 8-byte record.
    if (offset < 0 || width < 0 || offset + width > bytes_.size())
        throw std::out_of_range("record field outside the record");
    return bytes_.data() + offset;
}

const char* TRecord::at(int offset, int width) const
{
    if (offset < 0 || width < 0 || offset + width > bytes_.size())
        throw std::out_of_range("record field outside the record");
    return bytes_.constData() + offset;
}

void TRecord::SetByte(int offset, std::uint8_t v)
{
    *at(offset, 1) = static_cast<char>(v);
}
void TRecord::SetBoolean(int offset, bool v)
{
    SetByte(offset, v ? 1 : 0);
}
void TRecord::SetChar(int offset, QChar c)
{
    SetByte(offset, CharToWindows1252(c));
}
void TRecord::SetInt16(int offset, std::int16_t v)
{
    // The signed value is cast to the unsigned type of equal width so PutLE shifts its two's
    // complement bits: -2 is stored as FE FF.
    PutLE(at(offset, 2), static_cast<std::uint16_t>(v));
}
void TRecord::SetUInt16(int offset, std::uint16_t v)
{
    PutLE(at(offset, 2), v);
}
void TRecord::SetInt32(int offset, std::int32_t v)
{
    PutLE(at(offset, 4), static_cast<std::uint32_t>(v));
}
void TRecord::SetDouble(int offset, double v)
{
    // bit_cast keeps the exact IEEE bits, the sign of zero included.
    PutLE(at(offset, 8), std::bit_cast<std::uint64_t>(v));
}

void TRecord::SetShortString(int offset, int maxLen, const QString& s)
{
    if (maxLen < 0 || maxLen > 255)
        throw std::out_of_range("short string longer than 255");
    char* p = at(offset, 1 + maxLen);
    // The cut is made after conversion, so maxLen counts code page bytes.
    const QByteArray text = ToWindows1252(s).left(maxLen);
    // The whole field is zeroed first, so a shorter text leaves no bytes of an earlier, longer one
    // behind.
    std::memset(p, 0, static_cast<size_t>(1 + maxLen));
    p[0] = static_cast<char>(text.size());
    std::memcpy(p + 1, text.constData(), static_cast<size_t>(text.size()));
}

std::uint8_t TRecord::Byte(int offset) const
{
    return static_cast<std::uint8_t>(*at(offset, 1));
}
bool TRecord::Boolean(int offset) const
{
    return Byte(offset) != 0;
}
QChar TRecord::Char(int offset) const
{
    return CharFromWindows1252(Byte(offset));
}
std::int16_t TRecord::Int16(int offset) const
{
    return static_cast<std::int16_t>(GetLE<std::uint16_t>(at(offset, 2)));
}
std::uint16_t TRecord::UInt16(int offset) const
{
    return GetLE<std::uint16_t>(at(offset, 2));
}
std::int32_t TRecord::Int32(int offset) const
{
    return static_cast<std::int32_t>(GetLE<std::uint32_t>(at(offset, 4)));
}
double TRecord::Double(int offset) const
{
    return std::bit_cast<double>(GetLE<std::uint64_t>(at(offset, 8)));
}

QString TRecord::ShortString(int offset, int maxLen) const
{
    if (maxLen < 0 || maxLen > 255)
        throw std::out_of_range("short string longer than 255");
    const char* p = at(offset, 1 + maxLen);
    // With maxLen 10 and a length byte of 200, ten bytes are read.
    const int len = std::min<int>(static_cast<unsigned char>(p[0]), maxLen);
    return FromWindows1252(QByteArray(p + 1, len));
}

bool TRecord::ShortStringSound(int offset, int maxLen) const
{
    if (maxLen < 0 || maxLen > 255)
        throw std::out_of_range("short string longer than 255");
    const char* p = at(offset, 1 + maxLen);
    const int len = static_cast<unsigned char>(p[0]);
    // Unlike ShortString, a length byte above maxLen is not clipped but refused.
    if (len > maxLen)
        return false;
    for (int i = 1; i <= len; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        // The five byte values that Windows-1252 leaves unassigned.
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (b < 0x20 || b == 0x7F || undefined)
            return false;
    }
    return true;
}

bool SoundDouble(double v, double low, double high)
{
    // isfinite comes first so an infinity cannot pass when a bound is itself infinite.
    return std::isfinite(v) && v >= low && v <= high;
}

bool ReadFileBytes(const QString& path, QByteArray& bytes)
{
    // bytes is emptied first, so every false return leaves it empty.
    bytes.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.readAll();
    // readAll reports no failure itself; the device's error state is checked after it.
    if (f.error() != QFileDevice::NoError) {
        bytes.clear();
        return false;
    }
    return true;
}

bool ReadRecords(const QString& path, int recordSize, std::vector<TRecord>& records)
{
    records.clear();
    if (recordSize <= 0)
        return false;
    QByteArray bytes;
    // An empty file gives true and no records; a file of 25 bytes with recordSize 10 gives false.
    if (!ReadFileBytes(path, bytes) || bytes.size() % recordSize != 0)
        return false;
    const qsizetype count = bytes.size() / recordSize;
    records.reserve(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        records.push_back(TRecord::FromBytes(bytes.mid(i * recordSize, recordSize)));
    return true;
}

bool WriteRecords(const QString& path, const std::vector<TRecord>& records)
{
    QByteArray bytes;
    for (const TRecord& r : records)
        bytes += r.Bytes();
    return WriteFileBytes(path, bytes);
}

bool StoreRecordAt(const QString& path, int no, const TRecord& record)
{
    const int size = record.Size();
    QByteArray bytes;
    if (size <= 0 || !ReadFileBytes(path, bytes) || bytes.size() % size != 0)
        return false;
    const qsizetype count = bytes.size() / size;
    // A file of 3 records accepts no 1 to 4, 4 appending; an empty file accepts only 1.
    if (no < 1 || no > count + 1)
        return false;
    if (no == count + 1)
        bytes += record.Bytes();
    else
        bytes.replace(qsizetype(no - 1) * size, size, record.Bytes());
    return WriteFileBytes(path, bytes);
}

}  // namespace rtl
