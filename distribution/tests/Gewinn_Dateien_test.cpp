/*
 * Tests the saving and loading of the three profit-distribution files: the stock corporation file
 * (AgState), the general partnership file (OhgState) and the limited partnership file (KgState).
 * Each test builds a state, writes it with the Write function, and checks the raw bytes at fixed
 * offsets with the two byte readers below. Some tests patch a sound file's bytes and expect the
 * Read function to refuse the result. A refused read must leave the caller's state exactly as it
 * was, and a refused write must leave the existing file on disk untouched.
 */
#include "distribution/Gewinn_Dateien.h"

#include "rtl/RecordFile.h"
#include "testsupport/PrintQString.h"
#include "testsupport/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace {

// Copies eight bytes at the offset into a double in the machine's own byte order. Using memcpy
// avoids an unaligned or type-punned read from the byte array.
double GewinnDoubleAt(const QByteArray& b, int offset)
{
    // Starts at zero so a failed copy cannot return an indeterminate value.
    double v = 0;
    std::memcpy(&v, b.constData() + offset, 8);
    return v;
}

// Builds a little-endian 32-bit value from four bytes, low byte first. For example, bytes 0x10
// 0x27 0 0 give 10000, and four 0xff bytes give -1.
std::int32_t GewinnInt32At(const QByteArray& b, int offset)
{
    // Each byte is made unsigned first so that a negative char does not sign-extend. The top byte
    // is widened to uint32 before the shift by 24 so the shift never lands in an int's sign bit.
    return static_cast<std::int32_t>(
        static_cast<std::uint8_t>(b[offset]) | static_cast<std::uint8_t>(b[offset + 1]) << 8 |
        static_cast<std::uint8_t>(b[offset + 2]) << 16 |
        static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[offset + 3])) << 24);
}

// The fixture gives every test its own temporary directory. It is removed when the fixture is
// destroyed, so files from one test cannot leak into another.
class GewinnDateienTest : public ::testing::Test {
protected:
    // Resolves a bare file name inside the temporary directory.
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Saved, read back, saved again: the same bytes.
    template <class State>
    QByteArray RoundTrip(const char* name, const State& s,
                         bool (*write)(const QString&, const State&, QString*),
                         bool (*read)(const QString&, State&, QString*))
    {
        // A write and a read that both succeed are not enough. The state that was read back, when
        // written again, must give byte-identical output, which shows that no field is lost or
        // altered on the way through.
        const QString a = Path(name);
        // A null reason pointer is passed, so the Write and Read functions must accept having no
        // place to put a refusal text.
        EXPECT_TRUE(write(a, s, nullptr));
        // A default-constructed state receives the read.
        State back;
        EXPECT_TRUE(read(a, back, nullptr));
        // The second file sits beside the first so that both can be compared afterwards.
        const QString b = a + ".2";
        EXPECT_TRUE(write(b, back, nullptr));
        const QByteArray bytes = testsupport::ReadAll(a);
        // EXPECT rather than ASSERT lets the caller go on checking offsets even when the round
        // trip differs.
        EXPECT_EQ(testsupport::ReadAll(b), bytes);
        return bytes;
    }
    QTemporaryDir dir;
};

TEST_F(GewinnDateienTest, AgFieldsAtTheirOffsets)
{
    AgState s;
    s.GK = 160000000;
    s.RL = 3215200;
    s.JU = 13500000;
    s.V = 800000;
    s.KR = 12540000;
    s.ParValue = 5;
    s.p10 = 60;
    s.Shares = 32000000;
    // State is deduced from the argument, and the function pointers must match the Write and Read
    // signatures that take a reason out-parameter.
    const QByteArray b = RoundTrip("a.ag", s, &WriteAgFile, &ReadAgFile);
    // Ninety-two bytes: eleven 8-byte doubles (offsets 0 to 80) followed by the 32-bit share count
    // at 88.
    ASSERT_EQ(b.size(), 92);
    EXPECT_EQ(GewinnDoubleAt(b, 0), 160000000);
    EXPECT_EQ(GewinnDoubleAt(b, 16), 13500000);
    EXPECT_EQ(GewinnDoubleAt(b, 56), 12540000);
    EXPECT_EQ(GewinnDoubleAt(b, 72), 60);
    EXPECT_EQ(GewinnDoubleAt(b, 80), 5);
    EXPECT_EQ(GewinnInt32At(b, 88), 32000000);

    // A statutory rate of 10 is written and read as 0.
    s.p10 = 10;
    // The two-argument call relies on the reason parameter having a default.
    ASSERT_TRUE(WriteAgFile(Path("zehn.ag"), s));
    EXPECT_EQ(GewinnDoubleAt(testsupport::ReadAll(Path("zehn.ag")), 72), 0);
    // A sound file is patched by hand so that the read side is tested on its own, apart from the
    // writer.
    QByteArray ten = b;
    const double tenValue = 10;
    std::memcpy(ten.data() + 72, &tenValue, 8);
    testsupport::WriteAll(Path("p10.ag"), ten);
    AgState read;
    ASSERT_TRUE(ReadAgFile(Path("p10.ag"), read));
    EXPECT_EQ(read.p10, 0);
    // The other fields still come through, so only the rate is mapped to 0.
    EXPECT_EQ(read.Shares, 32000000);
}

TEST_F(GewinnDateienTest, AgShareCountBeyond32BitsIsNotSaved)
{
    // The file is pre-filled with known bytes so the test can see whether a refused write touched
    // it.
    testsupport::WriteAll(Path("alt.ag"), QByteArray(92, 'x'));
    AgState s;
    // 2^32 cannot fit the 32-bit field at offset 88, so the write must be refused instead of
    // truncated.
    s.Shares = std::int64_t(1) << 32;
    EXPECT_FALSE(WriteAgFile(Path("alt.ag"), s));
    EXPECT_EQ(testsupport::ReadAll(Path("alt.ag")), QByteArray(92, 'x'));
}

TEST_F(GewinnDateienTest, PartnershipFilesHoldFivePartners)
{
    OhgState o;
    o.Year = 2025;
    o.Partners = 2;
    o.P = 30000;
    o.iK = 4;
    o.iA = 5;
    o.iE = 6;
    o.Partner[1].Capital = 50000;
    o.Partner[1].FeePaidOut = true;
    o.Partner[1].Deposits = 1;
    o.Partner[1].DepositAmounts[0] = 10000;
    o.Partner[1].DepositDates[0] = "01.04.2025";
    // Twelve is the largest withdrawal count, and the last slot of the fifth partner holds the
    // amount.
    o.Partner[4].Withdrawals = 12;
    o.Partner[4].WithdrawalAmounts[11] = 7;
    const QByteArray ob = RoundTrip("o.ohg", o, &WriteOhgFile, &ReadOhgFile);
    // 2480 = a 40-byte header + 5 partner records of 488 bytes. All five records are written
    // whatever the partner count.
    ASSERT_EQ(ob.size(), 2480);
    EXPECT_EQ(GewinnInt32At(ob, 0), 2025);
    EXPECT_EQ(GewinnInt32At(ob, 4), 2);
    // The header is year (int32), partner count (int32), then doubles at 8, 16, 24 and 32.
    EXPECT_EQ(GewinnDoubleAt(ob, 24), 5);  // outstanding rate before the withdrawal rate
    EXPECT_EQ(GewinnDoubleAt(ob, 32), 6);
    // Offset of the second partner's record.
    const int p2 = 40 + 488;
    EXPECT_EQ(GewinnDoubleAt(ob, p2), 50000);
    // The deposit count sits at +24 of the record.
    EXPECT_EQ(ob[p2 + 24], 1);
    // The paid-out flag is one byte at +28 holding 0 or 1.
    EXPECT_EQ(ob[p2 + 28], 1);
    // Bytes +29 to +31 are filler and must be written as zeros for the round trip to stay
    // byte-identical.
    EXPECT_EQ(ob.mid(p2 + 29, 3), QByteArray(3, '\0'));
    // The twelve deposit amounts start at +32, eight bytes each, up to +128.
    EXPECT_EQ(GewinnDoubleAt(ob, p2 + 32), 10000);
    // A date slot is 11 bytes: a length byte of 10 followed by the ten characters of the date.
    EXPECT_EQ(ob.mid(p2 + 128, 11), QByteArray("\x0a"
                                               "01.04.2025"));
    // The fifth record, withdrawal amounts from +260, and slot 11 at 260 + 11 * 8.
    EXPECT_EQ(GewinnDoubleAt(ob, 40 + 4 * 488 + 260 + 88), 7);

    KgState k;
    k.Year = 2025;
    k.Partners = 3;
    k.Partner[0].Share = 2;
    k.Partner[0].Fee = 1000;
    k.Partner[0].Withdrawals = 1;
    k.Partner[0].WithdrawalAmounts[0] = 5000;
    k.Partner[0].WithdrawalDates[0] = "01.10.2025";
    k.Partner[2].Limited = true;
    k.Partner[2].Outstanding = 20000;
    const QByteArray kb = RoundTrip("k.kg", k, &WriteKgFile, &ReadKgFile);
    // 2540 = 40 + 5 * 500. The limited partnership record is 12 bytes longer than the general one.
    ASSERT_EQ(kb.size(), 2540);
    EXPECT_EQ(GewinnDoubleAt(kb, 40), 2);
    EXPECT_EQ(GewinnDoubleAt(kb, 40 + 16), 1000);
    // In this record the withdrawal count is at +38, not at +24 as in the general partnership
    // record.
    EXPECT_EQ(kb[40 + 38], 1);
    EXPECT_EQ(GewinnDoubleAt(kb, 40 + 272), 5000);
    EXPECT_EQ(kb.mid(40 + 368, 11), QByteArray("\x0a"
                                               "01.10.2025"));
    // Offset of the third partner's record, which is marked as limited.
    const int p3 = 40 + 2 * 500;
    // The kind byte at +40 is 1 for a limited partner.
    EXPECT_EQ(kb[p3 + 40], 1);
    EXPECT_EQ(GewinnDoubleAt(kb, p3 + 28), 20000);
}

// Dates the entry would not take are refused as it refuses them: the
// reason names the partner, the entry and what is wrong, and nothing is read.
TEST_F(GewinnDateienTest, DatesTheEntryRefusesAreRefusedWithTheirReason)
{
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        // When set, the general partnership reads the file and only the limited partnership
        // refuses it.
        bool kgOnly;  // the limited partnership takes each date later than the one before
        const char* why;
    };
    // Each expected reason is compared to the exact text, including the line break in the ordering
    // message.
    const Case cases[] = {
        {"a date of the year before", "01.04.2024", "01.05.2025", false,
         "Gesellschafter 2, Einlage 1: Das Datum 01.04.2024 liegt nicht im Abrechnungsjahr "
         "2025."},
        {"no date of the calendar", "01.04.2025", "31.02.2025", false,
         "Gesellschafter 2, Einlage 2: \"31.02.2025\" ist kein gültiges Datum."},
        {"dates out of order", "01.05.2025", "01.04.2025", true,
         "Gesellschafter 2, Einlage 2: Datum muss später sein als das Datum\nder letzten Einlage "
         "vom 01.05.2025"},
    };
    // Both partnerships: partner 2's two deposits. "Speichern" refuses the
    // case with the reason "Öffnen" gives for a file that holds it (made
    // from a sound file with the dates put in).
    const auto refusals = [this](auto state, auto write, auto read, int datesAt, const Case& c,
                                 const char* name) {
        // The lambda is generic so one body serves both partnership types. It writes a sound state
        // with two dated deposits, then overwrites only the date text in the bytes.
        state.Year = 2025;
        state.Partners = 2;
        state.Partner[1].Deposits = 2;
        state.Partner[1].DepositDates[0] = QStringLiteral("01.04.2025");
        state.Partner[1].DepositDates[1] = QStringLiteral("01.05.2025");
        EXPECT_TRUE(write(Path(name), state, nullptr));
        QByteArray bytes = testsupport::ReadAll(Path(name));
        // datesAt is the length byte of the first date slot, so +1 is its text. The second slot's
        // text begins 11 bytes further on, at +12.
        bytes.replace(datesAt + 1, 10, c.first);
        bytes.replace(datesAt + 12, 10, c.second);
        testsupport::WriteAll(Path(name), bytes);
        // A fresh state with an odd year shows whether a refused read changed anything.
        auto mine = decltype(state){};
        mine.Year = 1999;
        QString readWhy;
        const bool taken = read(Path(name), mine, &readWhy);
        EXPECT_EQ(mine.Year, taken ? 2025 : 1999);  // a refused file changes nothing
        state.Partner[1].DepositDates[0] = QString::fromLatin1(c.first);
        state.Partner[1].DepositDates[1] = QString::fromLatin1(c.second);
        QString writeWhy;
        // Saving the same dates must succeed or fail as the read did, and it must give the
        // identical reason text.
        EXPECT_EQ(write(Path(name), state, &writeWhy), taken);
        EXPECT_EQ(writeWhy, readWhy);
        // An empty string means the file was taken, which is what the loop expects in the cases
        // that are not refused.
        return taken ? QString() : readWhy;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The general partnership's dates start at +128 of the second record and the limited
        // partnership's at +140.
        EXPECT_EQ(refusals(OhgState{}, &WriteOhgFile, &ReadOhgFile, 40 + 488 + 128, c, "d.ohg"),
                  c.kgOnly ? QString() : QString::fromUtf8(c.why));
        EXPECT_EQ(refusals(KgState{}, &WriteKgFile, &ReadKgFile, 40 + 500 + 140, c, "d.kg"),
                  QString::fromUtf8(c.why));
    }
    // A partner who does not take part keeps whatever his record holds.
    OhgState o;
    o.Year = 2025;
    // With a count of 1, the partner at index 1 takes no part, so the impossible date in his
    // record is neither checked on write nor on read.
    o.Partners = 1;
    o.Partner[1].Deposits = 1;
    o.Partner[1].DepositDates[0] = QStringLiteral("31.02.2024");
    ASSERT_TRUE(WriteOhgFile(Path("e.ohg"), o));
    OhgState read;
    EXPECT_TRUE(ReadOhgFile(Path("e.ohg"), read));
}

TEST_F(GewinnDateienTest, UnsoundFilesChangeNothing)
{
    OhgState o;
    o.Year = 2025;
    o.Partners = 2;
    o.Partner[0].Deposits = 1;
    o.Partner[0].DepositDates[0] = "01.04.2025";
    ASSERT_TRUE(WriteOhgFile(Path("gut.ohg"), o));
    const QByteArray good = testsupport::ReadAll(Path("gut.ohg"));
    struct Case {
        const char* what;
        int offset;
        QByteArray bytes;
    };
    // Each case overwrites bytes of the sound file at a header or first-record offset.
    const Case cases[] = {
        {"no partner", 4, QByteArray("\0\0\0\0", 4)},
        {"six partners", 4, QByteArray("\x06\0\0\0", 4)},
        {"13 deposits", 40 + 24, QByteArray("\x0d\0", 2)},
        {"unreadable used date", 40 + 128,
         QByteArray("\x0a"
                    "xx.04.2025")},
    };
    OhgState mine;
    mine.Year = 1999;
    for (const Case& c : cases) {
        // Each case starts again from an unaltered copy so that earlier patches do not pile up.
        QByteArray bad = good;
        bad.replace(c.offset, c.bytes.size(), c.bytes);
        testsupport::WriteAll(Path("bad.ohg"), bad);
        EXPECT_FALSE(ReadOhgFile(Path("bad.ohg"), mine)) << c.what;
        // The state is reused across all cases, so any one refused read that wrote into it would
        // show here.
        EXPECT_EQ(mine.Year, 1999) << c.what;
    }
    // One byte short of the fixed 2480.
    testsupport::WriteAll(Path("kurz.ohg"), good.left(2479));
    EXPECT_FALSE(ReadOhgFile(Path("kurz.ohg"), mine));
    // A file that does not exist is refused like a damaged one.
    EXPECT_FALSE(ReadOhgFile(Path("fehlt.ohg"), mine));

    KgState k;
    k.Year = 2025;
    k.Partners = 2;
    ASSERT_TRUE(WriteKgFile(Path("gut.kg"), k));
    QByteArray kind = testsupport::ReadAll(Path("gut.kg"));
    // Only 0 and 1 are written to the kind byte of the first record, so 2 must be refused.
    kind[40 + 40] = 2;
    testsupport::WriteAll(Path("art.kg"), kind);
    k.Year = 1999;
    EXPECT_FALSE(ReadKgFile(Path("art.kg"), k));
    EXPECT_EQ(k.Year, 1999);
    AgState a;
    // One byte short of the 92-byte layout.
    testsupport::WriteAll(Path("kurz.ag"), QByteArray(91, '\0'));
    a.GK = 7;
    EXPECT_FALSE(ReadAgFile(Path("kurz.ag"), a));
    EXPECT_EQ(a.GK, 7);
}

// Gives a double's eight bytes in the machine's byte order, ready to patch into a file.
QByteArray GewinnDoubleBytes(double v)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);
    return b;
}

// A fixed seed makes the bytes the same on every run, because mt19937's sequence is fixed by the
// standard. The size equals the file size, so only the content is unsound.
QByteArray GewinnRandomBytes(int size, unsigned seed)
{
    std::mt19937 gen(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(gen() & 0xff);
    return b;
}

// What no save writes, for each of the three files: refused, nothing read.
TEST_F(GewinnDateienTest, EveryLoaderRefusesWhatNoSaveWrites)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    AgState a;
    a.GK = 1000000;
    a.JU = 50000;
    a.ParValue = 5;
    OhgState o;
    o.Year = 2025;
    o.Partners = 2;
    o.Partner[0].Deposits = 1;
    o.Partner[0].DepositDates[0] = "01.04.2025";
    KgState k;
    k.Year = 2025;
    k.Partners = 2;
    k.Partner[1].Limited = true;
    ASSERT_TRUE(WriteAgFile(Path("gut.ag"), a));
    ASSERT_TRUE(WriteOhgFile(Path("gut.ohg"), o));
    ASSERT_TRUE(WriteKgFile(Path("gut.kg"), k));
    const QByteArray ag = testsupport::ReadAll(Path("gut.ag"));
    const QByteArray ohg = testsupport::ReadAll(Path("gut.ohg"));
    const QByteArray kg = testsupport::ReadAll(Path("gut.kg"));
    // The array is taken by value, so the sound original stays intact and each case gets its own
    // patched copy.
    const auto at = [](QByteArray bytes, int offset, const QByteArray& with) {
        return bytes.replace(offset, with.size(), with);
    };
    const int p1 = 40;             // first partner record
    const int p5o = 40 + 4 * 488;  // fifth partner of a general partnership
    struct Case {
        const char* kind;
        const char* what;
        QByteArray bytes;
    };
    // These cases cover non-finite doubles, negative figures, out-of-range rates and counts, flag
    // bytes other than 0 or 1, bad date text, wrong lengths and noise. Each one is something the
    // writer refuses to produce.
    const Case cases[] = {
        {"ag", "share capital +inf", at(ag, 0, GewinnDoubleBytes(inf))},
        {"ag", "net income NaN", at(ag, 16, GewinnDoubleBytes(nan))},
        {"ag", "par value -inf", at(ag, 80, GewinnDoubleBytes(-inf))},
        {"ag", "par value 2,5", at(ag, 80, GewinnDoubleBytes(2.5))},
        {"ag", "par value 1e300", at(ag, 80, GewinnDoubleBytes(1e300))},
        {"ag", "cut off", ag.left(91)},
        {"ag", "share capital -1", at(ag, 0, GewinnDoubleBytes(-1))},
        {"ag", "other revenue reserves -1", at(ag, 64, GewinnDoubleBytes(-1))},
        {"ag", "statutory rate 108", at(ag, 72, GewinnDoubleBytes(108))},
        {"ag", "statutory rate 30", at(ag, 72, GewinnDoubleBytes(30))},
        {"ag", "reserve rate 100,01", at(ag, 32, GewinnDoubleBytes(100.01))},
        {"ag", "share count -1", at(ag, 88, QByteArray(4, '\xff'))},
        {"ag", "one byte more", ag + '\0'},
        {"ohg", "profit +inf", at(ohg, 8, GewinnDoubleBytes(inf))},
        {"ohg", "capital rate NaN", at(ohg, 16, GewinnDoubleBytes(nan))},
        {"ohg", "negative rate", at(ohg, 32, GewinnDoubleBytes(-1))},
        {"ohg", "year 0", at(ohg, 0, QByteArray(4, '\0'))},
        {"ohg", "partner count -1", at(ohg, 4, QByteArray(4, '\xff'))},
        {"ohg", "fifth partner's capital -inf", at(ohg, p5o, GewinnDoubleBytes(-inf))},
        {"ohg", "capital -100000,5", at(ohg, p1, GewinnDoubleBytes(-100000.5))},
        {"ohg", "fee -1", at(ohg, p1 + 8, GewinnDoubleBytes(-1))},
        {"ohg", "withdrawal amount -1", at(ohg, p1 + 260, GewinnDoubleBytes(-1))},
        {"ohg", "deposit amount NaN", at(ohg, p1 + 32 + 8 * 11, GewinnDoubleBytes(nan))},
        {"ohg", "paid-out flag 2", at(ohg, p1 + 28, QByteArray("\x02"))},
        {"ohg", "unused date with a control byte", at(ohg, p5o + 356, QByteArray("\x03a\x01b"))},
        {"ohg", "unused date with an undefined byte", at(ohg, p5o + 128, QByteArray("\x01\x81"))},
        {"ohg", "date of 11 characters", at(ohg, p1 + 128 + 11, QByteArray("\x0b"))},
        {"ohg", "cut off", ohg.left(2479)},
        {"ohg", "random bytes", GewinnRandomBytes(2480, 1)},
        {"kg", "share +inf", at(kg, p1, GewinnDoubleBytes(inf))},
        {"kg", "limited partner's share -1", at(kg, p1 + 500, GewinnDoubleBytes(-1))},
        {"kg", "capital -1", at(kg, p1 + 8, GewinnDoubleBytes(-1))},
        {"kg", "outstanding NaN", at(kg, p1 + 500 + 28, GewinnDoubleBytes(nan))},
        {"kg", "withdrawal rate -4", at(kg, 32, GewinnDoubleBytes(-4))},
        {"kg", "year 10000", at(kg, 0, QByteArray("\x10\x27\0\0", 4))},
        {"kg", "paid-out flag 255", at(kg, p1 + 24, QByteArray("\xff"))},
        {"kg", "kind 2", at(kg, p1 + 40, QByteArray("\x02"))},
        {"kg", "withdrawals 13", at(kg, p1 + 38, QByteArray("\x0d\0", 2))},
        {"kg", "a withdrawal of a limited partner",
         at(at(kg, p1 + 1000 + 40, QByteArray("\x01")), p1 + 1000 + 38, QByteArray("\x01\0", 2))},
        {"kg", "cut off", kg.left(2539)},
        {"kg", "random bytes", GewinnRandomBytes(2540, 2)},
    };
    // The file kind decides which Read function and which untouched fields are checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.what);
        const QString path = Path("bad.") + QString::fromLatin1(c.kind);
        testsupport::WriteAll(path, c.bytes);
        if (QByteArray(c.kind) == "ag") {
            AgState mine;
            mine.GK = 7;
            EXPECT_FALSE(ReadAgFile(path, mine));
            // GK must keep its preset value, and JU its default of 0, so a refused read wrote
            // nothing.
            EXPECT_EQ(mine.GK, 7);
            EXPECT_EQ(mine.JU, 0);
        } else if (QByteArray(c.kind) == "ohg") {
            OhgState mine;
            mine.Year = 1999;
            EXPECT_FALSE(ReadOhgFile(path, mine));
            EXPECT_EQ(mine.Year, 1999);
            EXPECT_EQ(mine.Partner[0].Deposits, 0);
        } else {
            KgState mine;
            mine.Year = 1999;
            EXPECT_FALSE(ReadKgFile(path, mine));
            EXPECT_EQ(mine.Year, 1999);
            EXPECT_FALSE(mine.Partner[1].Limited);
        }
    }
    // The sound files themselves are read.
    AgState ra;
    OhgState ro;
    KgState rk;
    EXPECT_TRUE(ReadAgFile(Path("gut.ag"), ra));
    EXPECT_TRUE(ReadOhgFile(Path("gut.ohg"), ro));
    EXPECT_TRUE(ReadKgFile(Path("gut.kg"), rk));
}

}  // namespace
