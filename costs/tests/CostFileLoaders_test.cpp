// Every file kind of the three topics read back: a file a save wrote
// opens, and whatever no save can have written (figures that are not
// finite or outside what the entry takes, counts out of range, texts
// outside the code page, cut or padded files, random bytes of a whole
// record's size) is refused and changes nothing.
#include "costs/U_Bab.h"
#include "costs/U_DBR.h"
#include "costs/U_Netzplan.h"
#include "costs/umsatz_Artikel.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <limits>

#include "testsupport/PrintQString.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Returns a copy of bytes with the 8 bytes at offset replaced by v in the host's byte order. The
// caller's array is not changed, so each case can start from the same good bytes. Nothing checks
// bounds: offset + 8 must lie inside bytes.
QByteArray WithDouble(QByteArray bytes, int offset, double v)
{
    std::memcpy(bytes.data() + offset, &v, 8);
    return bytes;
}

// Writes v little-endian one byte at a time, whatever the host order. For example, -100
// (0xFFFFFF9C) becomes 0x9c 0xff 0xff 0xff at offset .. offset + 3.
QByteArray WithInt32(QByteArray bytes, int offset, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((v >> (8 * i)) & 0xff);
    return bytes;
}

// Sets one byte. v is cut to a char, so values from 0x80 to 0xff come out as those raw bytes.
QByteArray WithByte(QByteArray bytes, int offset, int v)
{
    bytes[offset] = char(v);
    return bytes;
}

// The same random bytes on every run.
QByteArray RandomBytes(int size)
{
    // A fixed seed gives the same sequence on every run, so a case that fails can be repeated.
    // bounded(256) yields values from 0 to 255.
    QRandomGenerator gen(20261215);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(gen.bounded(256));
    return bytes;
}

// One malformed or accepted file: name appears in every failure message, and bytes go to the
// loader unchanged.
struct LoaderCase {
    const char* name;
    QByteArray bytes;
};

// Runs read on every case: refused, and the data read before unchanged
// (same as read from the good bytes).
void ExpectRefused(const char* kind, const QByteArray& good, const QList<LoaderCase>& cases,
                   const std::function<bool(const QByteArray&, QByteArray& state)>& read)
{
    // before is what reading the good bytes leaves behind. It is read with an empty state, so the
    // read lambdas preload nothing for it.
    QByteArray before;
    // A failing ASSERT returns only from this helper, so none of the cases run when the good file
    // itself does not open.
    ASSERT_TRUE(read(good, before)) << kind << ": the saved file opens";
    for (const LoaderCase& c : cases) {
        // Each case starts from its own copy of the good data. A refused read must leave that copy
        // equal to before, byte for byte.
        QByteArray state = before;
        EXPECT_FALSE(read(c.bytes, state)) << kind << ": " << c.name;
        EXPECT_EQ(state, before) << kind << ": " << c.name << " changed the data";
    }
}

// Load, save, load: every file the loader takes is saved again as it was
// read, and that save opens with the same data.
void ExpectReopens(const char* kind, const QList<LoaderCase>& cases,
                   const std::function<bool(const QByteArray&, QByteArray& state)>& read)
{
    // Every case is read with an empty state, so nothing is preloaded, and saved receives the
    // loader's own encoding. Reading that encoding again must give exactly the same bytes, so one
    // load already reaches a fixed point.
    for (const LoaderCase& c : cases) {
        QByteArray saved;
        ASSERT_TRUE(read(c.bytes, saved)) << kind << ": " << c.name << " opens";
        QByteArray again;
        EXPECT_TRUE(read(saved, again)) << kind << ": " << c.name << " opens after its save";
        EXPECT_EQ(again, saved) << kind << ": " << c.name << " changed on the way";
    }
}

// Covers the two sub-programmes whose data DecodeTraegerRecords and EncodeTraegerRecord read and
// write: figures given per unit, and figures given per product type.
TEST(CostFileLoaders, CostUnitFilesOfBothSubPrograms)
{
    // Two products in per-unit mode. Slot numbers start at 1, as the later loops over k = 1..2
    // also show.
    CostUnitProgramme p;
    p.PerUnitMode = true;
    p.ProductCount = 2;
    p.Slot(1).Name = QStringLiteral("Tür");
    p.Slot(1).FmUnit = 20;
    p.Slot(1).Quantity = 10;
    p.Slot(2).Name = QStringLiteral("Stuhl");
    p.Slot(2).FlUnit = 5;
    const QByteArray good = EncodeTraegerRecord(p);
    // The highest figures and the int32 extremes for quantity and stock change must still be
    // accepted. They belong in ExpectReopens, not among the refused cases.
    CostUnitProgramme largest = p;
    largest.Slot(1).FmUnit = 9999999999999.99;
    largest.Slot(1).UnitPrice = 9999999999999.99;
    largest.Slot(1).Quantity = std::numeric_limits<std::int32_t>::max();
    largest.Slot(1).StockChange = std::numeric_limits<std::int32_t>::min();
    largest.Slot(2).StockChange = std::numeric_limits<std::int32_t>::max();
    // A fuzzed file per product type: a figure far below a cent and figures
    // in slots the count leaves unused. Its save must open as it was read.
    QByteArray fuzzed(TraegerRecordSize, '\0');
    const std::pair<int, int> fuzzedBytes[] = {
        {0, 0x02},    {4, 0x0b},    {5, 0x45},    {6, 0x72},   {7, 0x7a},    {8, 0x65},
        {9, 0x75},    {10, 0x67},   {11, 0x6e},   {12, 0x69},  {13, 0x73},   {14, 0x20},
        {15, 0x31},   {55, 0x0b},   {56, 0x45},   {57, 0x72},  {58, 0x7a},   {59, 0x65},
        {60, 0x75},   {61, 0x67},   {62, 0x6e},   {63, 0x69},  {64, 0x73},   {65, 0x20},
        {66, 0x32},   {489, 0xfa},  {901, 0x33},  {905, 0x64}, {1334, 0x32}, {1338, 0x64},
        {1405, 0xff}, {1406, 0xff}, {1852, 0x32}, {1856, 0x64}};
    // Each pair is an offset and a byte value, written into an otherwise all-zero record of
    // TraegerRecordSize bytes.
    for (const auto& [at, byte] : fuzzedBytes)
        fuzzed[at] = char(byte);
    // Per product type with a revenue. The later loop compares its mode and figures across a
    // second load and save.
    CostUnitProgramme perTypeWithPrice = p;
    perTypeWithPrice.PerUnitMode = false;
    perTypeWithPrice.Slot(1).FmType = 100;
    perTypeWithPrice.Slot(1).Revenue = 1000;
    perTypeWithPrice.Slot(1).Quantity = 3;
    perTypeWithPrice.Slot(2).FlType = 7.125;
    perTypeWithPrice.Slot(2).Quantity = 7;
    // One product whose per-type figure is at the highest accepted value, with its quantity left
    // as constructed.
    CostUnitProgramme perTypeNoQuantity;
    perTypeNoQuantity.ProductCount = 1;
    perTypeNoQuantity.Slot(1).FmType = 9999999999999.99;
    CostUnitProgramme perType = perTypeNoQuantity;
    perType.Slot(1).Quantity = 3;
    // 10^13 lies just above 9999999999999.99. Encoded directly, it must be refused, which pins the
    // upper bound of the per-type figure.
    CostUnitProgramme perTypeOver = perTypeNoQuantity;
    perTypeOver.Slot(1).FmType = 1e13;
    // Offsets follow the record layout. The product count is an int32 at 0 and must lie between 1
    // and 5. The name's length byte is at 4 and the name starts at 5. Slot k of a figure array
    // lies at its base + (k - 1) * 8, so slot 15 of the array at 1732 is at 1732 + 112.
    const QList<LoaderCase> cases = {
        {"FM per unit +inf", WithDouble(good, 772, kInf)},
        {"FM per type NaN", WithDouble(good, 892, kNaN)},
        {"quantity -100", WithInt32(good, 1852, -100)},
        {"quantity below 0 in slot 2",
         WithInt32(good, 1852 + 4, std::numeric_limits<std::int32_t>::min())},
        {"price -inf in slot 15", WithDouble(good, 1732 + 14 * 8, -kInf)},
        {"count 6", WithInt32(good, 0, 6)},
        {"count -1", WithInt32(good, 0, -1)},
        {"count 0", WithInt32(good, 0, 0)},
        {"zero bytes of one record", QByteArray(TraegerRecordSize, '\0')},
        {"name longer than 50", WithByte(good, 4, 51)},
        {"name with a control character", WithByte(good, 5, 0x01)},
        {"name with a byte the code page lacks", WithByte(good, 5, 0x81)},
        {"cut by one byte", good.left(TraegerRecordSize - 1)},
        {"bytes behind the record", good + QByteArray(10, 'x')},
        {"a sound record after a damaged one", WithDouble(good, 772, kInf) + good},
        {"random bytes of one record", RandomBytes(TraegerRecordSize)},
        {"FM per unit 4·10^155, beyond what the entry takes", WithDouble(good, 772, 4e155)},
        {"price per unit of 10^13", WithDouble(good, 1732, 1e13)},
        {"FM per product type of 10^13 given so", EncodeTraegerRecord(perTypeOver)},
        {"FM per product type no quantity derives", WithDouble(good, 892, 1e30)},
    };
    // The previous data, if any, is decoded into q first, and that decode's result is ignored. The
    // new bytes are then decoded over it. state is overwritten only when the new bytes are
    // accepted, with q's re-encoding.
    auto read = [](const QByteArray& bytes, QByteArray& state) {
        CostUnitProgramme q;
        if (!state.isEmpty())
            DecodeTraegerRecords(state, q);
        if (!DecodeTraegerRecords(bytes, q))
            return false;
        state = EncodeTraegerRecord(q);
        return true;
    };
    // The kind string only labels failure messages. The same label covers both file kinds this
    // loader reads.
    ExpectRefused("ktr/vkd", good, cases, read);
    ExpectReopens(
        "ktr/vkd",
        {{"the saved file", good},
         {"the largest figures per unit, quantities and stock changes",
          EncodeTraegerRecord(largest)},
         {"given per product type with a quantity", EncodeTraegerRecord(perType)},
         {"given per product type without quantities", EncodeTraegerRecord(perTypeNoQuantity)},
         {"the fuzzed file", fuzzed},
         {"given per product type with revenues", EncodeTraegerRecord(perTypeWithPrice)}},
        read);
    CostUnitProgramme fuzzedRead;
    ASSERT_TRUE(DecodeTraegerRecords(fuzzed, fuzzedRead));
    // The fuzzed bytes leave the mode flag clear, so the programme must come back in per-type mode
    // and not per-unit mode.
    EXPECT_FALSE(fuzzedRead.PerUnitMode) << "only figures per product type";
    // Read, saved and read again: the same figures in the same mode.
    for (const QByteArray& bytes : {fuzzed, EncodeTraegerRecord(perTypeWithPrice)}) {
        CostUnitProgramme first, second;
        ASSERT_TRUE(DecodeTraegerRecords(bytes, first));
        ASSERT_TRUE(DecodeTraegerRecords(EncodeTraegerRecord(first), second));
        EXPECT_EQ(second.PerUnitMode, first.PerUnitMode);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(second.Slot(k).FmType, first.Slot(k).FmType);
            EXPECT_EQ(second.Slot(k).FlType, first.Slot(k).FlType);
            EXPECT_EQ(second.Slot(k).Quantity, first.Slot(k).Quantity);
        }
    }
}

// The cost-centre sheet, read by DecodeBabRecord. Its kind count must lie between 1 and 12, as the
// zero-filled refusal text below states.
TEST(CostFileLoaders, CostCentreSheetFile)
{
    CostCentreSheet s;
    s.OverheadKindCount = 2;
    s.Kinds[0].Name = QStringLiteral("Strom");
    s.Kinds[0].Total = 300;
    s.Kinds[1].Name = QStringLiteral("Miete");
    s.Kinds[1].Total = 1200;
    const QByteArray good = EncodeBabRecord(s);
    // Per-kind arrays of doubles start at 616 (totals) and 712. Kind 12 is at base + 11 * 8.
    // BabAmountLimit itself is refused, while 9999999999999.99 is accepted in ExpectReopens.
    const QList<LoaderCase> cases = {
        {"total +inf", WithDouble(good, 616, kInf)},
        {"material NaN", WithDouble(good, 712, kNaN)},
        {"sales -inf in kind 12", WithDouble(good, 1000 + 11 * 8, -kInf)},
        {"count 0", WithInt32(good, 0, 0)},
        {"count 13", WithInt32(good, 0, 13)},
        {"name longer than 50", WithByte(good, 4, 51)},
        {"name with a control character", WithByte(good, 5, 0x1f)},
        {"cut by one byte", good.left(BabRecordSize - 1)},
        {"two records", good + good},
        {"random bytes of one record", RandomBytes(BabRecordSize)},
        // What the entry refuses as too large for the sheet.
        {"total 10^27", WithDouble(good, 616, 1e27)},
        {"total at the limit", WithDouble(good, 616, BabAmountLimit)},
        {"key 1e308 in kind 12", WithDouble(good, 712 + 11 * 8, 1e308)},
    };
    // Same preload-then-decode pattern as the cost-unit reader. state changes only when the new
    // bytes are accepted.
    auto read = [](const QByteArray& bytes, QByteArray& state) {
        CostCentreSheet q;
        if (!state.isEmpty())
            DecodeBabRecord(state, q);
        if (!DecodeBabRecord(bytes, q))
            return false;
        state = EncodeBabRecord(q);
        return true;
    };
    ExpectRefused("bab", good, cases, read);
    ExpectReopens("bab",
                  {{"the saved file", good},
                   {"the largest amounts",
                    WithDouble(WithDouble(good, 616, 9999999999999.99), 712, 9999999999999.99)},
                   {"twelve kinds", WithInt32(good, 0, 12)}},
                  read);
}

// Layout used below: the count is an int32 at 0. Prices are at 3844, variable costs at 3964,
// bottleneck units at 4084, each product's double 8 bytes after the previous one, and quantities
// are int32 from 4204.
TEST(CostFileLoaders, ContributionRankingFile)
{
    DbrState s;
    s.Count = 2;
    s.Products[0].Name = QStringLiteral("Tisch");
    s.Products[0].Price = 250;
    s.Products[0].VarCost = 150;
    s.Products[0].BottleneckUnits = 2;
    s.Products[0].Quantity = 400;
    s.Products[1].Name = QStringLiteral("Stuhl");
    s.Products[1].Price = 60;
    const QByteArray good = DbrFileBytes(s);
    // The turnover case takes price 10^10 × quantity 10^6 = 10^16, which is beyond the digits
    // held. Negative figures are refused even in slot 5, above the count of 2.
    const QList<LoaderCase> cases = {
        {"price +inf", WithDouble(good, 3844, kInf)},
        {"variable cost NaN", WithDouble(good, 3964, kNaN)},
        {"bottleneck units below 0", WithDouble(good, 4084, -1)},
        {"bottleneck units +inf", WithDouble(good, 4084 + 8, kInf)},
        {"count 6", WithInt32(good, 0, 6)},
        {"count -1", WithInt32(good, 0, -1)},
        {"no products", WithInt32(good, 0, 0)},
        {"zero bytes of one record", QByteArray(DbrRecordSize, '\0')},
        {"name with a control character", WithByte(good, 5, 0x02)},
        {"cut by one byte", good.left(DbrRecordSize - 1)},
        {"bytes behind the record", good + QByteArray(10, 'x')},
        {"random bytes of one record", RandomBytes(DbrRecordSize)},
        // Figures whose reports the entry refuses: digits not held.
        {"price of 17 digits", WithDouble(good, 3844, 12345678901234567.0)},
        {"price of 10^15", WithDouble(good, 3844, 1e15)},
        {"variable cost of 10^23", WithDouble(good, 3964, 1e23)},
        {"price of 1e20", WithDouble(good, 3844 + 8, 1e20)},
        {"price of 1e308", WithDouble(good, 3844, 1e308)},
        {"bottleneck units of 1e20", WithDouble(good, 4084, 1e20)},
        {"turnover beyond the digits held", WithInt32(WithDouble(good, 3844, 1e10), 4204, 1000000)},
        // Figures that cannot be negative, as the entry refuses them.
        {"quantity -1", WithInt32(good, 4204, -1)},
        {"price -1", WithDouble(good, 3844 + 8, -1)},
        {"variable cost -1", WithDouble(good, 3964, -1)},
        {"a negative figure in a slot above the count", WithDouble(good, 3844 + 4 * 8, -1)},
    };
    // TakeDbrFile takes the target first and the bytes second, unlike the other decoders.
    // Otherwise it follows the same preload-then-decode pattern.
    auto read = [](const QByteArray& bytes, QByteArray& state) {
        DbrState q;
        if (!state.isEmpty())
            TakeDbrFile(q, state);
        if (!TakeDbrFile(q, bytes))
            return false;
        state = DbrFileBytes(q);
        return true;
    };
    ExpectRefused("dbr", good, cases, read);
    ExpectReopens("dbr",
                  {{"the saved file", good},
                   {"the largest figures held and the largest quantity",
                    WithInt32(WithDouble(good, 3844 + 8, 9999999999999.99), 4204, 2147483647)},
                   {"one product, as a deletion left it before", WithInt32(good, 0, 1)}},
                  read);
}

// A file of zero bytes of the right length is no programme a save wrote:
// each loader says why, as the cost-centre sheet's does.
TEST(CostFileLoaders, ZeroFilledFilesAreRefusedByName)
{
    // Only the cost-centre text starts with "Fehler beim Laden:\n". The other two loaders return
    // the bare reason.
    EXPECT_EQ(BabRecordRefusal(QByteArray(BabRecordSize, '\0')),
              QString::fromUtf8("Fehler beim Laden:\nDie Zahl der Gemeinkostenarten (0) liegt "
                                "nicht zwischen 1 und 12."));
    EXPECT_EQ(TraegerRecordsRefusal(QByteArray(TraegerRecordSize, '\0')),
              QString::fromUtf8("Die Zahl der Produktarten (0) liegt nicht zwischen 1 und 5."));
    DbrState dbr;
    QString why;
    // The optional third argument receives the reason for the refusal.
    EXPECT_FALSE(TakeDbrFile(dbr, QByteArray(DbrRecordSize, '\0'), &why));
    EXPECT_EQ(why, QString::fromUtf8("Die Zahl der Produkte (0) liegt nicht zwischen 1 und 5."));
}

TEST(CostFileLoaders, NetworkPlanFile)
{
    // Activity 1 lists 2 as its successor, and BuildPredecessorLists then fills in the predecessor
    // lists from the successors. The encoding therefore holds both directions.
    QList<ActivityRecord> acts(2);
    acts[0] = ActivityFromTexts(1, QStringLiteral("Planung"), QStringLiteral("3"), {"2"}, {});
    acts[1] = ActivityFromTexts(2, QStringLiteral("Abnahme"), QStringLiteral("1"), {}, {});
    BuildPredecessorLists(acts);
    const QByteArray good = EncodeNetworkPlan(acts);
    // A 4-byte activity count comes first, followed by fixed-size records. Record offsets used
    // below: number at 0, name length at 4, name from 5, duration at 108, successor count at 112,
    // times at 120 and 128, successor bytes from 136, predecessor bytes from 156.
    const int second = 4 + ActivityRecordSize;
    const QList<LoaderCase> cases = {
        {"count 3 for two records", WithInt32(good, 0, 3)},
        {"count -1", WithInt32(good, 0, -1)},
        {"activity numbered 5 at place 2", WithInt32(good, second, 5)},
        {"name longer than 100", WithByte(good, 4 + 4, 101)},
        {"name with a control character", WithByte(good, 4 + 5, 0x07)},
        {"successor count 11", WithInt32(good, 4 + 112, 11)},
        {"successor not larger than its activity", WithByte(good, 4 + 136, 1)},
        {"predecessor naming no activity", WithByte(good, second + 156, 9)},
        {"unused successor entry not 0", WithByte(good, 4 + 136 + 2, 2)},
        {"cut by one byte", good.left(good.size() - 1)},
        {"random bytes of a two-activity file", RandomBytes(good.size())},
        {"duration -5, which the entry refuses", WithInt32(good, 4 + 108, -5)},
        // The second activity's predecessor left out of its stored list:
        // the lists contradict the successors.
        {"predecessor lists the successors do not give",
         WithInt32(WithByte(good, second + 156, 0), second + 116, 0)},
    };
    // No preload here: the decoder returns a plan or nothing, and state is set only when it
    // returns a plan.
    auto read = [](const QByteArray& bytes, QByteArray& state) {
        const auto plan = DecodeNetworkPlan(bytes);
        if (!plan)
            return false;
        state = EncodeNetworkPlan(*plan);
        return true;
    };
    ExpectRefused("npd", good, cases, read);
    // Accepted here: durations up to MaxProjectDays and even two of 2·10^9 days, a successor 3
    // that is not yet typed, extreme stored times, and a file of count 0, which the other loaders
    // refuse.
    ExpectReopens(
        "npd",
        {{"the saved plan", good},
         {"durations 0 and the longest a plan may take",
          WithInt32(WithInt32(good, 4 + 108, 0), second + 108, MaxProjectDays)},
         // Typed, saved and refused only by the evaluation.
         {"two of 2 000 000 000 days",
          WithInt32(WithInt32(good, 4 + 108, 2000000000), second + 108, 2000000000)},
         {"a successor not typed yet", WithInt32(WithByte(good, second + 136, 3), second + 112, 1)},
         {"times of a damaged save at the ends of the range",
          WithInt32(WithInt32(good, 4 + 120, -2147483647 - 1), 4 + 128, 2147483647)},
         {"no activities", WithInt32(QByteArray(4, '\0'), 0, 0)}},
        read);
    // A plan saved before its predecessor lists were built writes those
    // its successors give.
    QList<ActivityRecord> unbuilt = acts;
    // Clears every predecessor list. Decoding their encoding must still yield acts, so the loader
    // rebuilds the lists from the successors, and a file saved without them reopens equal.
    for (ActivityRecord& a : unbuilt) {
        a.PredecessorCount = 0;
        a.Predecessors.fill(0);
    }
    const auto plan = DecodeNetworkPlan(EncodeNetworkPlan(unbuilt));
    ASSERT_TRUE(plan);
    EXPECT_EQ(*plan, acts);
}

TEST(CostFileLoaders, ArticleFileOfTheSalesAnalysis)
{
    // The temporary directory holds artikel.udb and the fall and gespeichert files that the read
    // lambda overwrites for each case.
    QTemporaryDir dir;
    TArtikelSatz a;
    a.Name = QStringLiteral("Tisch");
    a.Quantity = 400;
    a.UnitPrice = 250;
    a.VariableUnitCost = 150;
    // DeriveArticleFigures fills in the stored turnover and margin figures. The loader compares
    // them with the figures they derive from.
    DeriveArticleFigures(a);
    TArtikelSatz b = a;
    b.Name = QStringLiteral("Stuhl");
    b.Quantity = 2000;
    b.UnitPrice = 60;
    b.VariableUnitCost = 70;
    DeriveArticleFigures(b);
    const QString path = dir.filePath(QStringLiteral("artikel.udb"));
    ASSERT_TRUE(WriteArticleFile(path, {a, b}));
    QByteArray good;
    ASSERT_TRUE(rtl::ReadFileBytes(path, good));
    // 100 × 9999999999.99 ≈ 10^12 is the largest turnover used. This write replaces artikel.udb,
    // but good has already been read.
    TArtikelSatz largest = a;  // the largest figures the record panel takes
    largest.Quantity = 100;
    largest.UnitPrice = 9999999999.99;
    largest.VariableUnitCost = 9999999999.99;
    DeriveArticleFigures(largest);
    ASSERT_TRUE(WriteArticleFile(path, {largest}));
    ASSERT_FALSE(ReadArticleFile(path).Error);
    // Figures the record panel refuses, with what follows from them.
    auto figures = [](double quantity, double price, double variableCost) {
        TArtikelSatz f;
        f.Name = QStringLiteral("Groß");
        f.Quantity = quantity;
        f.UnitPrice = price;
        f.VariableUnitCost = variableCost;
        DeriveArticleFigures(f);
        return ArticleToRecord(f).Bytes();
    };

    // Record offsets used: name from 2, turnover at 260, price at 268, quantity at 276, group
    // letter at 284, margin at 312. The second record starts at 344, with its variable cost at
    // +296 and its margin ratio at +328. 1e6 × 1e10 = 10^16 exceeds the digits held. A quantity of
    // 1.5 is refused because only whole quantities are taken.
    const QList<LoaderCase> cases = {
        {"price +inf", WithDouble(good, 268, kInf)},
        {"quantity NaN", WithDouble(good, 276, kNaN)},
        {"quantity 1,5", WithDouble(good, 276, 1.5)},
        {"variable cost -inf", WithDouble(good, 344 + 296, -kInf)},
        {"turnover NaN", WithDouble(good, 260, kNaN)},
        {"name with a control character", WithByte(good, 2, 0x03)},
        {"group letter not A, B, C or blank", WithByte(good, 284, 'Q')},
        {"cut by one byte", good.left(good.size() - 1)},
        {"random bytes of three records", RandomBytes(3 * ArticleRecordSize)},
        {"quantity and price of 1e20", good + figures(1e20, 1e20, 0)},
        {"price of 17 digits", figures(1, 12345678901234567.0, 0)},
        {"quantity of 10^15", figures(1e15, 1, 0)},
        {"variable cost of -10^23", figures(1, 0, -1e23)},
        {"overflowing figures", figures(1e200, 1e200, -1e200)},
        {"turnover beyond the digits held", figures(1e6, 1e10, 0)},
        {"quantity -1", good + figures(-1, 10, 5)},
        {"price -1", good + figures(10, -1, 0)},
        {"variable cost -1", figures(10, 5, -1)},
        {"stored turnover and margin that do not follow",
         WithDouble(WithDouble(good, 260, 7777), 312, -12345)},
        {"a stored margin ratio that does not follow", WithDouble(good, 344 + 328, 12.5)},
        {"a record of nothing after two articles", good + QByteArray(ArticleRecordSize, '\0')},
    };
    // artikel.udb still holds the largest record, because the read lambda writes only to its own
    // two file names.
    QByteArray largestBytes;
    ASSERT_TRUE(rtl::ReadFileBytes(path, largestBytes));
    // The articles read are written again as the program writes its file.
    auto read = [&dir](const QByteArray& bytes, QByteArray& state) {
        const QString file = dir.filePath(QStringLiteral("fall.udb"));
        if (!rtl::WriteFileBytes(file, bytes))
            return false;
        const ArticleFileRead read = ReadArticleFile(file);
        if (read.Error) {
            EXPECT_TRUE(
                read.Error->startsWith("Datei kann nicht gelesen werden\nDateistruktur falsch!\n"));
            EXPECT_TRUE(read.Articles.isEmpty());
            return false;
        }
        const QString saved = dir.filePath(QStringLiteral("gespeichert.udb"));
        return WriteArticleFile(saved, read.Articles) && rtl::ReadFileBytes(saved, state);
    };
    ExpectRefused("udb", good, cases, read);
    ExpectReopens("udb", {{"the saved file", good}, {"the largest figures held", largestBytes}},
                  read);
}

}  // namespace
