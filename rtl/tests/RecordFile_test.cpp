/*
 * Tests fixed-size records held as raw bytes. Typed setters and getters write and read fields at
 * byte offsets, least significant byte first. A short string is a length byte followed by one byte
 * per character. Record files hold whole records back to back, and a failed read leaves the vector
 * empty.
 */
#include "rtl/RecordFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace rtl;

namespace {
// A record with every field kind: 1 + 1 + 1 + 2 + 2 + 4 + 8 + 256 bytes,
// placed at offsets the way a packed record file lays them out.
constexpr int kSize = 280;
// Each field kind is filled once, back to back, so a wrong width in any setter shifts every later
// field and breaks the byte-for-byte checks.
TRecord Sample()
{
    TRecord r(kSize);
    r.SetByte(0, 200);
    r.SetBoolean(1, true);
    r.SetChar(2, u'B');
    r.SetInt16(3, -2);
    r.SetUInt16(5, 65535);
    r.SetInt32(7, -123456789);
    r.SetDouble(11, 1234.5);
    r.SetShortString(19, 255, QStringLiteral("Größe €"));
    return r;
}
}  // namespace

TEST(RecordFile, RecordWrittenAndReadBackIsByteForByteEqual)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.dat"));
    const TRecord r = Sample();
    ASSERT_TRUE(WriteRecords(path, {r, r}));
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    // The two records are written with nothing between them, so the file is exactly twice the
    // record size.
    ASSERT_EQ(bytes.size(), 2 * kSize);
    EXPECT_EQ(bytes.left(kSize), r.Bytes());

    std::vector<TRecord> back;
    ASSERT_TRUE(ReadRecords(path, kSize, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Bytes(), r.Bytes());
    const TRecord& b = back[0];
    EXPECT_EQ(b.Byte(0), 200);
    EXPECT_TRUE(b.Boolean(1));
    EXPECT_EQ(b.Char(2), u'B');
    EXPECT_EQ(b.Int16(3), -2);
    EXPECT_EQ(b.UInt16(5), 65535);
    EXPECT_EQ(b.Int32(7), -123456789);
    EXPECT_EQ(b.Double(11), 1234.5);
    EXPECT_EQ(b.ShortString(19, 255), QStringLiteral("Größe €"));
}

TEST(RecordFile, LittleEndianLayout)
{
    const QByteArray bytes = Sample().Bytes();
    EXPECT_EQ(bytes.mid(3, 2), QByteArray("\xFE\xFF", 2));
    EXPECT_EQ(bytes.mid(7, 4), QByteArray("\xEB\x32\xA4\xF8", 4));         // -123456789
    EXPECT_EQ(bytes.mid(11, 8), QByteArray("\0\0\0\0\0\x4A\x93\x40", 8));  // 1234.5
    EXPECT_EQ(bytes.mid(19, 8), QByteArray("\x07Gr\xF6\xDF"
                                           "e \x80"));
    // The unused rest of the 256-byte string field stays zero after the seven characters.
    EXPECT_EQ(bytes.mid(27, 248), QByteArray(248, '\0'));
}

TEST(RecordFile, ShortStringsAreCutAndDamagedLengthsClamped)
{
    TRecord r(11);
    r.SetShortString(0, 10, QStringLiteral("AAAAAAAAAAAAAAAA"));
    EXPECT_EQ(r.Byte(0), 10);
    EXPECT_EQ(r.ShortString(0, 10), QStringLiteral("AAAAAAAAAA"));
    r.SetShortString(0, 10, QStringLiteral("kurz"));
    EXPECT_EQ(r.Bytes(), QByteArray("\x04kurz\0\0\0\0\0\0", 11));  // rest zeroed
    r.SetByte(0, 250);  // a length beyond the field, as in a damaged file
    // Reading clamps the stored length to the field's capacity of 10, so a damaged length byte
    // never reads past the field.
    EXPECT_EQ(r.ShortString(0, 10).size(), 10);
}

// A length byte beyond the field makes the string unsound, as does any of the sample bytes written
// into its text. SoundDouble accepts only finite values from lo to hi, with both ends included.
TEST(RecordFile, ShortStringsAndDoublesNoSaveWritesAreNotSound)
{
    TRecord r(11);
    r.SetShortString(0, 10, QStringLiteral("Größe €"));
    EXPECT_TRUE(r.ShortStringSound(0, 10));
    const struct {
        int at;
        std::uint8_t byte;
    } damages[] = {{0, 11}, {0, 255}, {2, 0x00}, {2, 0x0A}, {2, 0x7F}, {2, 0x81}, {2, 0x9D}};
    for (const auto& d : damages) {
        TRecord damaged = r;
        damaged.SetByte(d.at, d.byte);
        EXPECT_FALSE(damaged.ShortStringSound(0, 10)) << int(d.at) << " " << int(d.byte);
    }
    EXPECT_TRUE(SoundDouble(0.0, 0.0, 1e9));
    EXPECT_TRUE(SoundDouble(1e9, 0.0, 1e9));
    for (double bad : {-1e-9, 1e9 + 1, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(SoundDouble(bad, 0.0, 1e9)) << bad;
}

TEST(RecordFile, FieldsOutsideTheRecordThrow)
{
    TRecord r(8);
    EXPECT_THROW(r.SetDouble(1, 1.0), std::out_of_range);
    EXPECT_THROW(r.Int32(-1), std::out_of_range);
    // Capacity 8 needs 9 bytes once the length byte is counted, one more than the record holds;
    // capacity 7 fits exactly.
    EXPECT_THROW(r.SetShortString(0, 8, QStringLiteral("x")), std::out_of_range);
    EXPECT_NO_THROW(r.SetShortString(0, 7, QStringLiteral("x")));
}

TEST(RecordFile, OnlyWholeRecordsAreReadAndFailuresAreReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.dat"));
    ASSERT_TRUE(WriteFileBytes(path, QByteArray(20, 'x')));
    std::vector<TRecord> records;
    ASSERT_TRUE(ReadRecords(path, 10, records));
    EXPECT_EQ(records.size(), 2u);
    ASSERT_TRUE(WriteFileBytes(path, QByteArray(25, 'x')));
    // 25 bytes is no whole number of 10-byte records, so the read fails instead of dropping the
    // tail, and it clears the two records left from before.
    EXPECT_FALSE(ReadRecords(path, 10, records));
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(ReadRecords(dir.filePath(QStringLiteral("missing.dat")), 10, records));
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(WriteRecords(dir.filePath(QStringLiteral("no/such/x.dat")), {TRecord(4)}));
}
