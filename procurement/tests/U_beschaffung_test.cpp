// The material file: the record layout, whole-file reads and writes, the
// record changes and the shipped example file.
#include "procurement/U_beschaffung.h"

#include "rtl/Regional.h"
#include "testsupport/TestFiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Builds a material whose value is consumption times price, the value the file writer is expected
// to store; for example 1500 and 2,5 give 3750. A test sets the value by hand where it needs a
// stale one.
TMaterialSatz UBeschMaterial(const QString& name, double consumption, double price)
{
    TMaterialSatz m;
    m.Materialart = name;
    m.Verbrauch = consumption;
    m.Bezugspreis = price;
    m.Verbrauchswert = consumption * price;
    return m;
}

// Reads the 8 bytes at the offset as a little-endian double. Going through a quint64 and memcpy
// gives the same result on any host byte order and at offsets like 260 that are not multiples of
// 8.
double UBeschDoubleAt(const QByteArray& bytes, int offset)
{
    double v = 0;
    const quint64 raw = qFromLittleEndian<quint64>(bytes.constData() + offset);
    std::memcpy(&v, &raw, sizeof v);
    return v;
}

// Fixture that sets German number formats for the expected messages and tables. It also holds a
// temporary directory that is removed with the fixture, so each test can reuse the same file
// names.
class UBeschFile : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
    // Resolves a bare file name inside the fixture's temporary directory.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(UBeschFile, RecordIsLaidOutFieldByFieldWithTheValueRecomputed)
{
    TMaterialSatz m = UBeschMaterial(QStringLiteral("Öl"), 1500, 2.5);
    m.Verbrauchswert = 1;  // stale: the writer recomputes it
    // A record is 296 bytes: a flag byte, a length byte, name characters from offset 2, three
    // padding bytes, then value, price and consumption as doubles at 260, 268 and 276, and 12
    // padding bytes to the end.
    const QByteArray b = MaterialToRecord(m).Bytes();
    ASSERT_EQ(b.size(), 296);
    EXPECT_EQ(quint8(b[0]), 0);
    // The length byte counts characters, so "Öl" is 2 even though Ö takes two bytes in UTF-8.
    EXPECT_EQ(quint8(b[1]), 2);
    EXPECT_EQ(quint8(b[2]), 0xD6);  // Windows-1252
    EXPECT_EQ(b[3], 'l');
    // 3750 is 1500 × 2,5, not the stale 1 held by the material.
    EXPECT_DOUBLE_EQ(UBeschDoubleAt(b, 260), 3750);
    EXPECT_DOUBLE_EQ(UBeschDoubleAt(b, 268), 2.5);
    EXPECT_DOUBLE_EQ(UBeschDoubleAt(b, 276), 1500);
    // The three bytes between the name field (offsets 2 to 256) and the value at 260 are written
    // as zero.
    EXPECT_EQ(b.mid(257, 3), QByteArray(3, '\0'));
    EXPECT_EQ(b.mid(284), QByteArray(12, '\0'));

    // Reading the bytes back recovers the name through the same code page and the recomputed
    // value.
    const TMaterialSatz back = MaterialFromRecord(rtl::TRecord::FromBytes(b));
    EXPECT_EQ(back.Materialart, QStringLiteral("Öl"));
    EXPECT_DOUBLE_EQ(back.Verbrauchswert, 3750);

    // Names are cut to 255 characters.
    const TMaterialSatz longName = UBeschMaterial(QString(300, QLatin1Char('x')), 1, 1);
    // A 300-character name comes back as 255 characters, the most the length byte can count.
    EXPECT_EQ(MaterialFromRecord(MaterialToRecord(longName)).Materialart.size(), 255);
}

TEST_F(UBeschFile, FilesReloadByteExactAndBrokenFilesAreRefused)
{
    const QString file = path("lager.abc");
    ASSERT_TRUE(WriteMaterialFile(
        file, {UBeschMaterial("Blech", 10, 4.25), UBeschMaterial("Schraube", 900, 0.1)}));
    const QByteArray written = testsupport::ReadAll(file);
    // Two records take exactly 2 × 296 bytes, so the file has no header.
    EXPECT_EQ(written.size(), 2 * 296);
    const MaterialFileRead read = ReadMaterialFile(file);
    ASSERT_FALSE(read.Error);
    ASSERT_EQ(read.Materials.size(), 2);
    EXPECT_EQ(read.Materials[1].Materialart, QStringLiteral("Schraube"));
    // Saving the list that was just read reproduces the file byte for byte.
    ASSERT_TRUE(WriteMaterialFile(file, read.Materials));
    EXPECT_EQ(testsupport::ReadAll(file), written);

    // Bytes beyond the fields of a record written elsewhere survive a change
    // of another record.
    QByteArray foreign = written;
    // Byte 284 is in the padding after record 1's consumption, where the writer itself puts zero.
    foreign[284] = 'A';
    testsupport::WriteAll(file, foreign);
    // Storing record 2 leaves all 296 bytes of record 1 as they were, including the foreign
    // padding byte.
    ASSERT_TRUE(StoreMaterialRecord(file, 2, UBeschMaterial("Mutter", 5, 1)));
    EXPECT_EQ(testsupport::ReadAll(file).left(296), foreign.left(296));

    // Each error is the common read message, a newline, and then the reason.
    EXPECT_EQ(ReadMaterialFile(path("fehlt.abc")).Error,
              MaterialReadError + "\nDie Datei lässt sich nicht öffnen.");
    // 300 bytes is not a multiple of 296, so the file is refused before any record is read.
    testsupport::WriteAll(file, QByteArray(300, '\0'));
    EXPECT_EQ(ReadMaterialFile(file).Error,
              MaterialReadError + "\nDie Länge der Datei ist kein Vielfaches der Länge eines "
                                  "Materialsatzes (296 Bytes).");
    // An empty file counts as a material file with no records, not as an error.
    testsupport::WriteAll(file, QByteArray());
    EXPECT_FALSE(ReadMaterialFile(file).Error);
    EXPECT_TRUE(ReadMaterialFile(file).Materials.isEmpty());
}

// Whatever the record panel cannot have written is refused as a whole
// file, never shown as materials.
TEST_F(UBeschFile, FilesNoSaveWritesAreRefused)
{
    // A valid record produced by the writer; each broken case below changes one field of a copy of
    // it.
    const QByteArray good = MaterialToRecord(UBeschMaterial("Blech", 10, 4.25)).Bytes();
    // Writes a double into a copy at the given offset in the record's little-endian layout, so one
    // figure can be damaged without touching the others.
    auto withDouble = [&good](int offset, double v) {
        QByteArray b = good;
        quint64 raw = 0;
        std::memcpy(&raw, &v, sizeof raw);
        qToLittleEndian(raw, b.data() + offset);
        return b;
    };
    // Overwrites a single byte in a copy, used for the flag at offset 0, a name character at 3 and
    // padding at 290.
    auto withByte = [&good](int offset, char v) {
        QByteArray b = good;
        b[offset] = v;
        return b;
    };
    // Fills a buffer with bytes from a fixed seed, so each random case has the same content on
    // every run.
    auto random = [](int size, quint32 seed) {
        QRandomGenerator gen(seed);
        QByteArray b(size, '\0');
        for (char& c : b)
            c = char(gen.bounded(256));
        return b;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each refusal says why, after the topic's message.
    const QString price = "Datensatz 1: Der Bezugspreis ist keine Zahl ab 0.";
    const QString consumption =
        "Datensatz 1: Der Verbrauch ist keine ganze Stückzahl von 0 bis 2.147.483.647.";
    const QString value = "Datensatz 1: Der Verbrauchswert passt nicht zu Verbrauch und "
                          "Bezugspreis.";
    const QString digits = "Datensatz 1: Die Zahlen haben mehr Stellen, als das Programm "
                           "darstellt.";
    const QString name = "Datensatz 1: Die Materialart ist kein lesbarer Text.";
    const QString length = "Die Länge der Datei ist kein Vielfaches der Länge eines "
                           "Materialsatzes (296 Bytes).";
    // Each case has a label for the failure output, the file content and the expected reason text.
    const struct {
        const char* what;
        QByteArray bytes;
        // Random content can trip any field check first, so an empty reason only requires some
        // record-numbered reason.
        QString why;  // empty: any reason after the message
    } cases[] = {
        {"price inf", withDouble(268, inf), price},
        {"price NaN", withDouble(268, nan), price},
        {"consumption NaN", withDouble(276, nan), consumption},
        {"consumption not whole", withDouble(276, 10.5), consumption},
        {"consumption beyond a whole number the entry takes", withDouble(276, 1e10), consumption},
        {"value inf", withDouble(260, inf), value},
        {"value not the product", withDouble(260, 43), value},
        {"price with 17 digits",
         MaterialToRecord(UBeschMaterial("Blech", 10, 12345678901234567.0)).Bytes(), digits},
        {"value past 15 digits", MaterialToRecord(UBeschMaterial("Blech", 2e9, 1e7)).Bytes(),
         digits},
        {"flag neither 0 nor 1", withByte(0, 2),
         "Datensatz 1: Das Kennzeichen des Datensatzes ist weder 0 noch 1."},
        {"negative consumption", MaterialToRecord(UBeschMaterial("Blech", -5, 2)).Bytes(),
         consumption},
        {"negative price", MaterialToRecord(UBeschMaterial("Blech", 5, -2)).Bytes(), price},
        {"name with a control character", withByte(3, '\x07'), name},
        {"name with a byte outside the code page", withByte(3, char(0x81)), name},
        {"second record damaged", good + withDouble(268, -inf),
         "Datensatz 2: Der Bezugspreis ist keine Zahl ab 0."},
        {"truncated record", good + good.left(200), length},
        {"16 records", good.repeated(16), "Die Datei hat mehr als 15 Datensätze."},
        {"a record of nothing", QByteArray(296, '\0'),
         "Datensatz 1 ist leer: keine Materialart, kein Verbrauch, kein Bezugspreis."},
        {"a record of nothing after a sound one", good + QByteArray(296, '\0'),
         "Datensatz 2 ist leer: keine Materialart, kein Verbrauch, kein Bezugspreis."},
        {"random 888 bytes (three records)", random(888, 1), {}},
        {"random 888 bytes, another draw", random(888, 2), {}},
        {"random 296 bytes", random(296, 3), {}},
        {"random 1000 bytes", random(1000, 4), length},
    };
    // The same file is overwritten for each case.
    const QString file = path("kaputt.abc");
    for (const auto& c : cases) {
        testsupport::WriteAll(file, c.bytes);
        const MaterialFileRead read = ReadMaterialFile(file);
        // Every case must be refused.
        ASSERT_TRUE(read.Error) << c.what;
        // With no fixed reason, only the prefix naming a record is checked.
        if (c.why.isEmpty())
            EXPECT_TRUE(read.Error->startsWith(MaterialReadError + "\nDatensatz ")) << c.what;
        else
            EXPECT_EQ(*read.Error, MaterialReadError + "\n" + c.why) << c.what;
        // A refused file yields no materials at all; in the "second record damaged" case the sound
        // first record is not returned either.
        EXPECT_TRUE(read.Materials.isEmpty()) << c.what;
        // The copy function refuses exactly the files the reader refuses.
        EXPECT_FALSE(CopyMaterialFile(file, path("abctemp.dat"))) << c.what;
    }
    // What a save writes reads, and saved again reads the same: 15 records,
    // a flag left by a delete, figures of 0, bytes after the fields, the
    // largest figures the entry takes.
    const QByteArray zero = MaterialToRecord(UBeschMaterial("Blech", 0, 0)).Bytes();
    const QByteArray largest = MaterialToRecord(UBeschMaterial("Blech", 2147483647, 4.65)).Bytes() +
                               MaterialToRecord(UBeschMaterial("Öl", 1, 9999999999999.99)).Bytes();
    // Flag byte 1 stands for a record a delete left behind, and byte 290 lies in the padding. Each
    // of these files must be accepted.
    for (const QByteArray& sound :
         {good.repeated(15), withByte(0, 1), zero, withByte(290, 'x'), largest}) {
        testsupport::WriteAll(file, sound);
        const MaterialFileRead read = ReadMaterialFile(file);
        EXPECT_FALSE(read.Error) << sound.size();
        // Saving what was read and reading it again must give the same fields, so a save never
        // changes a file the reader accepts.
        ASSERT_TRUE(WriteMaterialFile(path("wieder.abc"), read.Materials));
        const MaterialFileRead again = ReadMaterialFile(path("wieder.abc"));
        ASSERT_FALSE(again.Error) << sound.size();
        ASSERT_EQ(again.Materials.size(), read.Materials.size());
        // EXPECT_EQ on the doubles requires identical values, which is stricter than the
        // near-equality of EXPECT_DOUBLE_EQ.
        for (qsizetype i = 0; i < read.Materials.size(); ++i) {
            const TMaterialSatz &a = read.Materials[i], &b = again.Materials[i];
            EXPECT_EQ(b.Materialart, a.Materialart);
            EXPECT_EQ(b.Verbrauch, a.Verbrauch);
            EXPECT_EQ(b.Bezugspreis, a.Bezugspreis);
            EXPECT_EQ(b.Verbrauchswert, a.Verbrauchswert);
        }
    }
}

TEST_F(UBeschFile, RecordsAreStoredAndDeletedThroughTheScratchFile)
{
    const QString file = path("lager.abc");
    const QString scratch = path("temp.dat");
    const TMaterialSatz m[4] = {UBeschMaterial("Eins", 1, 1), UBeschMaterial("Zwei", 2, 2),
                                UBeschMaterial("Drei", 3, 3), UBeschMaterial("Vier", 4, 4)};
    // The test starts from a file with zero records.
    ASSERT_TRUE(WriteMaterialFile(file, {}));
    // Record numbers count from 1; storing at count + 1 appends a record, and storing at a number
    // already present replaces that record.
    EXPECT_TRUE(StoreMaterialRecord(file, 1, m[0]));
    EXPECT_TRUE(StoreMaterialRecord(file, 2, m[3]));
    EXPECT_TRUE(StoreMaterialRecord(file, 2, m[1]));   // replaced
    // The file has two records here, so record 4 would leave a gap at 3; the store is refused and
    // the file is not changed.
    EXPECT_FALSE(StoreMaterialRecord(file, 4, m[2]));  // no gap
    EXPECT_TRUE(StoreMaterialRecord(file, 3, m[2]));
    EXPECT_TRUE(StoreMaterialRecord(file, 4, m[3]));
    // Builds the expected file bytes by concatenating the records of the chosen materials, by
    // index into m.
    auto bytes = [&](std::initializer_list<int> which) {
        QByteArray b;
        for (int i : which)
            b += MaterialToRecord(m[i]).Bytes();
        return b;
    };
    EXPECT_EQ(testsupport::ReadAll(file), bytes({0, 1, 2, 3}));

    // Record 2 of 4: 1, 3, 4 become 1, 2, 3.
    EXPECT_TRUE(DeleteMaterialRecord(file, scratch, 2));
    // After a delete, the material file and the scratch file hold the same remaining records,
    // closed up without a gap.
    EXPECT_EQ(testsupport::ReadAll(file), bytes({0, 2, 3}));
    EXPECT_EQ(testsupport::ReadAll(scratch), bytes({0, 2, 3}));
    // With three records, 0 is below the range and 4 and 21 are beyond it; each delete is refused
    // and changes nothing.
    for (int no : {0, 4, 21})
        EXPECT_FALSE(DeleteMaterialRecord(file, scratch, no)) << no;
    EXPECT_EQ(testsupport::ReadAll(file), bytes({0, 2, 3}));

    // The scratch file cannot be written: the material file stays whole.
    EXPECT_FALSE(DeleteMaterialRecord(file, path("fehlt/temp.dat"), 1));
    // When the scratch file cannot be created, the delete fails before the material file is
    // touched.
    EXPECT_EQ(testsupport::ReadAll(file), bytes({0, 2, 3}));

    // A file that is no material file is left alone.
    testsupport::WriteAll(file, QByteArray(100, 'x'));
    // 100 bytes is not a multiple of 296, so both store and delete refuse the file and leave its
    // bytes alone.
    EXPECT_FALSE(StoreMaterialRecord(file, 1, m[0]));
    EXPECT_FALSE(DeleteMaterialRecord(file, scratch, 1));
    EXPECT_EQ(testsupport::ReadAll(file), QByteArray(100, 'x'));
}

TEST_F(UBeschFile, ShippedExampleCopiesUnchanged)
{
    // The example file's path is built from the QUARVEL_SOURCE_DIR environment variable.
    const QString demo = qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                         QStringLiteral("/data/daten/Beschaffung/ABC/demoABC.dat");
    const MaterialFileRead read = ReadMaterialFile(demo);
    ASSERT_FALSE(read.Error);
    EXPECT_GE(read.Materials.size(), 6);
    // The example must stay within the record limit the reader enforces; the 16-record case is
    // refused.
    EXPECT_LE(read.Materials.size(), MaxMaterialRecords);
    for (const TMaterialSatz& m : read.Materials) {
        // The example is expected to contain only live records whose value equals consumption
        // times price.
        EXPECT_EQ(m.Flag, 0);
        EXPECT_DOUBLE_EQ(m.Verbrauchswert, m.Verbrauch * m.Bezugspreis)
            << m.Materialart.toStdString();
    }
    const QByteArray before = testsupport::ReadAll(demo);
    // The copy must be byte-exact and must leave the source unchanged.
    ASSERT_TRUE(CopyMaterialFile(demo, path("abctemp.dat")));
    EXPECT_EQ(testsupport::ReadAll(path("abctemp.dat")), before);
    EXPECT_EQ(testsupport::ReadAll(demo), before);

    // A failed copy from a missing source leaves the earlier copy in place.
    EXPECT_FALSE(CopyMaterialFile(path("fehlt.dat"), path("abctemp.dat")));
    EXPECT_EQ(testsupport::ReadAll(path("abctemp.dat")), before);
}

// 3 × 0,145 is 0,435, shown 0,44: the value is worked on the typed
// decimals, in the record and from a file an earlier save wrote in binary
// (0,43499999999999994).
TEST_F(UBeschFile, ConsumptionValueDecidesHalvesOnTheTypedFigures)
{
    // The value is worked from the decimal figures, so it equals the literal 0,435 exactly rather
    // than the binary product 3 × 0.145.
    EXPECT_EQ(MaterialValueOf(3, 0.145), 0.435);
    const TMaterialSatz m = UBeschMaterial(QStringLiteral("Schraube"), 3, 0.145);
    const QByteArray exact = MaterialToRecord(m).Bytes();
    EXPECT_EQ(UBeschDoubleAt(exact, 260), 0.435);
    QByteArray binary = exact;
    // Simulates a file from an earlier save by writing the binary product, 0,43499999999999994, at
    // the value offset.
    const double product = 3 * 0.145;
    std::memcpy(binary.data() + 260, &product, sizeof product);
    // Both files must read as 0,435 and display 0,44 €. Rounding the binary product to two
    // decimals would show 0,43.
    for (const QByteArray& bytes : {exact, binary}) {
        testsupport::WriteAll(path("m.abc"), bytes);
        const MaterialFileRead read = ReadMaterialFile(path("m.abc"));
        ASSERT_FALSE(read.Error);
        EXPECT_EQ(read.Materials.value(0).Verbrauchswert, 0.435);
        // Row 2 is the first material below the two header rows, and column 4 holds its value.
        EXPECT_EQ(MaterialListTable(read.Materials).rows[2][4].trimmed(), "0,44 €");
    }
}

TEST_F(UBeschFile, UnorderedListShowsEveryRecord)
{
    // An empty list still has its two fixed header rows and no material rows.
    const KostenGridTable empty = MaterialListTable({});
    EXPECT_EQ(empty.rowCount(), 2);
    EXPECT_EQ(empty.fixedRows, 2);
    EXPECT_EQ(empty.rows[0][4], QStringLiteral("VERBRAUCHSWERT PRO"));
    EXPECT_EQ(empty.rows[1][2], QStringLiteral("PERIODE (STÜCK) "));

    const KostenGridTable t = MaterialListTable({UBeschMaterial("Stahlblech 2 mm", 1500, 2.5)});
    ASSERT_EQ(t.rowCount(), 3);
    // The columns are number, name, consumption with a thousands dot, price, and value in euro;
    // 1500 × 2,50 gives 3.750,00.
    EXPECT_EQ(t.rows[2], (QStringList{" 1", "Stahlblech 2 mm", "         1.500", "        2,50 €",
                                      "        3.750,00 €"}));
}

}  // namespace
