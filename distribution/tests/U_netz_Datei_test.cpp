// The "*.ntz" file: layout, round trip, refused files, failed writes.
#include "distribution/U_netz.h"

#include "testsupport/DiskFull.h"
#include "testsupport/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// Five elements in use, but all twelve names and links filled.
NetzState netzDateiSample()
{
    // Only five elements are counted, yet all twelve names and off-diagonal links are set, so the
    // tests show that unused entries are saved and read too. The links run from −3 to 3.
    NetzState s;
    s.working.count = 5;
    s.working.target = QStringLiteral("Gewinn");
    for (int i = 0; i < NetzMaxElements; ++i) {
        s.working.names[i] = QStringLiteral("Größe %1").arg(i + 1);
        for (int j = 0; j < NetzMaxElements; ++j)
            if (i != j)
                s.working.matrix[i][j] = std::int8_t((i * 5 + j) % 7 - 3);
    }
    // The target has to match the name of an element in use, here element 5.
    s.working.names[4] = QStringLiteral("Gewinn");  // the target is an element
    return s;
}

class NetzDatei : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// Layout: a 4-byte little-endian count at 0, the target as a length byte plus up to 40 characters
// at 4, twelve such 41-byte names from 45, and 144 signed links row by row from 537 (matrix[i][j]
// at 537 + 12i + j), followed by 3 zero bytes, making 684 in all.
TEST_F(NetzDatei, RecordLayoutFieldByField)
{
    NetzState s = netzDateiSample();
    s.working.names[11] = QString(45, QLatin1Char('x'));  // cut to 40
    const QString file = path("a.ntz");
    ASSERT_TRUE(WriteNetzFile(s, file));
    EXPECT_EQ(s.committed, s.working);  // saving commits
    const QByteArray b = testsupport::ReadAll(file);
    ASSERT_EQ(b.size(), 684);
    EXPECT_EQ(b.left(4), QByteArray::fromHex("05000000"));
    EXPECT_EQ(b.mid(4, 7), QByteArray("\x06Gewinn"));
    EXPECT_EQ(b.mid(45, 8), QByteArray("\x07Gr\xf6\xdf"
                                       "e 1"));  // Windows-1252
    EXPECT_EQ(quint8(b[45 + 11 * 41]), 40);
    EXPECT_EQ(b[537], 0);                     // diagonal
    EXPECT_EQ(qint8(b[537 + 1]), 1 % 7 - 3);  // element 1 on element 2
    EXPECT_EQ(qint8(b[537 + 12 * 11 + 10]), (11 * 5 + 10) % 7 - 3);
    EXPECT_EQ(b.right(3), QByteArray(3, '\0'));
}

TEST_F(NetzDatei, OpenRestoresAllTwelveNamesAndLinksAndSavesTheSameBytes)
{
    NetzState written = netzDateiSample();
    ASSERT_TRUE(WriteNetzFile(written, path("a.ntz")));

    NetzState read;
    ASSERT_TRUE(ReadNetzFile(read, path("a.ntz")));
    EXPECT_EQ(read.working.count, 5);
    EXPECT_EQ(read.working.names, written.working.names);
    EXPECT_EQ(read.working.matrix, written.working.matrix);
    EXPECT_EQ(read.committed, written.committed);

    ASSERT_TRUE(WriteNetzFile(read, path("b.ntz")));
    EXPECT_EQ(testsupport::ReadAll(path("b.ntz")), testsupport::ReadAll(path("a.ntz")));
}

// A default state saves a count of 1. Byte 537 + 13 is matrix[1][1], which reading forces back to
// 0, and a second save and open keeps the data unchanged.
TEST_F(NetzDatei, AnUntouchedEntrySavesOneElementAndTheDiagonalIsZero)
{
    // Saved before any element was typed: one element, as the entry holds.
    NetzState blank;
    ASSERT_TRUE(WriteNetzFile(blank, path("blank.ntz")));
    NetzState reopened;
    ASSERT_TRUE(ReadNetzFile(reopened, path("blank.ntz")));
    EXPECT_EQ(reopened.committed.count, 1);

    NetzState s = netzDateiSample();
    s.working.target = s.working.names[0];
    QByteArray b = NetzRecordBytes(s.working);
    b[537 + 13] = 2;  // element 2 on itself
    testsupport::WriteAll(path("c.ntz"), b);
    NetzState read;
    ASSERT_TRUE(ReadNetzFile(read, path("c.ntz")));
    EXPECT_EQ(read.working.count, 5);
    EXPECT_EQ(read.working.matrix[1][1], 0);
    // Saved and opened again: the same data.
    const NetzState opened = read;
    ASSERT_TRUE(WriteNetzFile(read, path("d.ntz")));
    NetzState again;
    ASSERT_TRUE(ReadNetzFile(again, path("d.ntz")));
    EXPECT_EQ(again.committed, opened.committed);
    EXPECT_EQ(again.working, opened.working);
}

TEST_F(NetzDatei, AnUnsoundFileChangesNothing)
{
    const QByteArray good = NetzRecordBytes(netzDateiSample().working);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each copy breaks one rule: a count over 12 or below 1, a link of 4 or −4, a name length of
    // 41, a target length of 200, a control byte, or 0x8D, which is undefined in Windows-1252.
    QByteArray tooMany = good, strongLink = good, weakLink = good, longName = good,
               longTarget = good;
    QByteArray negative = good, controlName = good, undefinedTarget = good;
    tooMany[0] = 13;
    strongLink[537 + 5] = 4;
    weakLink[537 + 140] = char(-4);
    longName[45 + 3 * 41] = 41;
    longTarget[4] = char(200);
    negative.replace(0, 4, QByteArray(4, '\xff'));
    controlName[45 + 11 * 41 + 2] = '\x07';  // within the twelfth name
    undefinedTarget[4 + 1] = '\x8d';
    // A fixed seed keeps the random record the same on every run.
    std::mt19937 gen(3);
    QByteArray random(NetzRecordSize, '\0');
    for (char& c : random)
        c = char(gen() & 0xff);
    QByteArray noElements = good;
    noElements[0] = 0;
    const Case cases[] = {{"short", good.left(683)},
                          {"zero-filled", QByteArray(NetzRecordSize, '\0')},
                          {"no elements", noElements},
                          {"one byte more", good + '\0'},
                          {"two records", good + good},
                          {"empty", QByteArray()},
                          {"13 elements", tooMany},
                          {"-1 elements", negative},
                          {"link 4", strongLink},
                          {"link -4", weakLink},
                          {"name of 41", longName},
                          {"target of 200", longTarget},
                          {"name with a control byte", controlName},
                          {"target with an undefined byte", undefinedTarget},
                          {"random bytes", random}};
    NetzState s = netzDateiSample();
    s.CommitWorkingData();
    s.working.names[0] = QStringLiteral("in Arbeit");
    // Working and committed differ here, so the checks below show that a failed read touches
    // neither of them.
    const NetzState before = s;
    for (const Case& c : cases) {
        testsupport::WriteAll(path("bad.ntz"), c.bytes);
        EXPECT_FALSE(ReadNetzFile(s, path("bad.ntz"))) << c.what;
        EXPECT_EQ(s.working, before.working) << c.what;
        EXPECT_EQ(s.committed, before.committed) << c.what;
    }
    EXPECT_FALSE(ReadNetzFile(s, path("missing.ntz")));
}

TEST_F(NetzDatei, AFailedWriteKeepsTheOldFile)
{
    NetzState s = netzDateiSample();
    ASSERT_TRUE(WriteNetzFile(s, path("a.ntz")));
    const QByteArray old = testsupport::ReadAll(path("a.ntz"));
    s.working.count = 7;
    {
        // While DiskFull is in effect the write must fail and leave the earlier file's bytes as
        // they were.
        testsupport::DiskFull full(100);
        EXPECT_FALSE(WriteNetzFile(s, path("a.ntz")));
    }
    EXPECT_EQ(testsupport::ReadAll(path("a.ntz")), old);
    EXPECT_FALSE(WriteNetzFile(s, path("no/such/folder/a.ntz")));
}

}  // namespace

// A target that is none of the elements in use is neither written nor read,
// with the same reason; a blank target (none chosen yet) is.
TEST_F(NetzDatei, ATargetThatIsNoElementIsNeitherSavedNorOpened)
{
    // "Gewinn" is element 5, so with a count of 4 it lies outside the elements in use and is
    // refused; a blank target is allowed.
    const struct {
        const char* target;
        int count;
        bool taken;
    } cases[] = {
        {"Unbekannt", 5, false},
        {"Gewinn", 4, false},  // element 5 is beyond the count
        {"Gewinn", 5, true},
        {" ", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        NetzState s = netzDateiSample();
        s.working.target = QString::fromUtf8(c.target);
        s.working.count = c.count;
        QString writeWhy;
        EXPECT_EQ(WriteNetzFile(s, path("z.ntz"), &writeWhy), c.taken);
        EXPECT_EQ(QFile::exists(path("z.ntz")), c.taken);
        // The raw record is written even where WriteNetzFile refused it, so that reading is tested
        // on the same data and gives the same reason.
        testsupport::WriteAll(path("z.ntz"), NetzRecordBytes(s.working));
        NetzState read;
        QString readWhy;
        EXPECT_EQ(ReadNetzFile(read, path("z.ntz"), &readWhy), c.taken);
        EXPECT_EQ(readWhy, writeWhy);
        if (!c.taken)
            EXPECT_EQ(readWhy, QStringLiteral("Die Zielgröße \"%1\" ist keines der Elemente der "
                                              "Tabelle.")
                                   .arg(QString::fromUtf8(c.target)));
        QFile::remove(path("z.ntz"));
    }
}
