// The balance file: the record field by field, the last complete record,
// refused counts and short files.
#include "finance/Rdat_fkt.h"

#include "rtl/RecordFile.h"

#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// The bytes of record with one value replaced (no save writes it).
QByteArray bilRecordWith(const TBilanzDatei& record, int slot, int company, double v)
{
    rtl::TRecord r = rtl::TRecord::FromBytes(EncodeBilanzDatei(record));
    r.SetDouble(4 + 40 * slot + 8 * company, v);
    return r.Bytes();
}

// The bytes of record with every value but the reserved slot's replaced.
QByteArray bilRecordOfEvery(const TBilanzDatei& record, double v)
{
    rtl::TRecord r = rtl::TRecord::FromBytes(EncodeBilanzDatei(record));
    for (int k = 0; k < BilanzSlotCount; ++k)
        for (int j = 0; j < BilanzMaxCompanies; ++j)
            if (k != SlotReserved)
                r.SetDouble(4 + 40 * k + 8 * j, v);
    return r.Bytes();
}

class BilanzFileTest : public testing::Test {
protected:
    BilanzFileTest()
    {
        s.BilanzCount = 3;
        for (int k = 0; k < BilanzSlotCount; ++k)
            for (int j = 0; j < BilanzMaxCompanies; ++j)
                s.BilanzSlots[k][j] = k * 10 + j + 0.5;
        // The sums and results are those of the items, as a save writes them.
        for (int j = 1; j <= BilanzMaxCompanies; ++j) {
            BilanzBalanceSums(s, j);
            BilanzGuvSums(s, j);
        }
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    BalanceAnalysisState s;
};

TEST_F(BilanzFileTest, RecordIsWrittenFieldByFieldAndReadBack)
{
    ASSERT_TRUE(WriteBilanzFile(path("a.bil"), s));
    QByteArray bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(path("a.bil"), bytes));
    ASSERT_EQ(bytes.size(), 1164);
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    EXPECT_EQ(r.Int32(0), 3);
    EXPECT_DOUBLE_EQ(r.Double(764), s.BilanzSlots[SlotUeberschuss][0]);  // slot 19, company 1
    EXPECT_DOUBLE_EQ(r.Double(4 + 40 * 14), 140.5);                      // slot 14, company 1
    EXPECT_DOUBLE_EQ(r.Double(4 + 40 * 28 + 32), 284.5);                 // slot 28, company 5
    for (int j = 0; j < 5; ++j)
        EXPECT_DOUBLE_EQ(r.Double(4 + 40 * 13 + 8 * j), 0);  // slot 13 written as zeros

    BalanceAnalysisState loaded;
    ASSERT_TRUE(ReadBilanzFile(path("a.bil"), loaded));
    EXPECT_EQ(loaded.BilanzCount, 3);
    EXPECT_TRUE(loaded.GuvPresent);
    s.BilanzSlots[SlotReserved] = {};
    EXPECT_EQ(loaded.BilanzSlots, s.BilanzSlots);
    // Saved again, the same bytes.
    ASSERT_TRUE(WriteBilanzFile(path("b.bil"), loaded));
    QByteArray again;
    ASSERT_TRUE(rtl::ReadFileBytes(path("b.bil"), again));
    EXPECT_EQ(again, bytes);
}

TEST_F(BilanzFileTest, LastCompleteRecordWinsAndBadFilesChangeNothing)
{
    TBilanzDatei first = BilanzRecordOf(s);
    TBilanzDatei second = first;
    second.count = 1;  // a save from an untouched screen
    second.slot = {};  // nothing typed
    const QByteArray two = EncodeBilanzDatei(first) + EncodeBilanzDatei(second);
    const auto decoded = DecodeBilanzFile(two);
    ASSERT_TRUE(decoded);
    BalanceAnalysisState t;
    ApplyBilanzRecord(t, *decoded);
    EXPECT_EQ(t.BilanzCount, 1);
    EXPECT_FALSE(t.GuvPresent);
    // Fifteen digits are taken, 10^15 (sixteen) is not.
    EXPECT_TRUE(DecodeBilanzFile(bilRecordWith(first, SlotSachanlagen, 0, 999999999999999.0)));
    EXPECT_FALSE(DecodeBilanzFile(bilRecordWith(first, SlotSachanlagen, 0, 1e15)));
    // The slot no one fills may carry any bytes of an older writer.
    EXPECT_TRUE(DecodeBilanzFile(
        bilRecordWith(first, SlotReserved, 2, std::numeric_limits<double>::quiet_NaN())));

    TBilanzDatei badCount = first;
    badCount.count = 6;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"count 6", EncodeBilanzDatei(badCount)},
        {"zero-filled, count 0", QByteArray(BilanzRecordSize, '\0')},
        {"count -1",
         [&] {
             TBilanzDatei r = first;
             r.count = -1;
             return EncodeBilanzDatei(r);
         }()},
        {"shorter than a record", EncodeBilanzDatei(first).left(1163)},
        {"two records and a cut-off tail", two + "tail"},
        {"every value +inf", bilRecordOfEvery(first, std::numeric_limits<double>::infinity())},
        {"NaN in one value",
         bilRecordWith(first, SlotUmsatzerloese, 4, std::numeric_limits<double>::quiet_NaN())},
        {"-inf in one value",
         bilRecordWith(first, SlotSachanlagen, 0, -std::numeric_limits<double>::infinity())},
        // Figures no evaluation can show with the digits held.
        {"Sachanlagen 1e300", bilRecordWith(first, SlotSachanlagen, 0, 1e300)},
        {"Umsatzerlöse 1e20", bilRecordWith(first, SlotUmsatzerloese, 1, 1e20)},
        {"Kurzfristige Verbindlichkeiten -1e23",
         bilRecordWith(first, SlotKurzfristigeVerb, 2, -1e23)},
        {"random bytes of a record",
         [] {
             QByteArray b(BilanzRecordSize, '\0');
             quint32 seed = 4711;
             for (char& c : b) {
                 seed = seed * 1103515245u + 12345u;
                 c = char(seed >> 24);
             }
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(path("bad.bil"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        BalanceAnalysisState kept = s;
        QString why;
        EXPECT_FALSE(ReadBilanzFile(path("bad.bil"), kept, &why));
        EXPECT_FALSE(why.isEmpty());  // the message says what is wrong
        EXPECT_EQ(kept.BilanzSlots, s.BilanzSlots);
        EXPECT_EQ(kept.BilanzCount, 3);
    }
    EXPECT_FALSE(ReadBilanzFile(path("missing.bil"), s));
}

}  // namespace
