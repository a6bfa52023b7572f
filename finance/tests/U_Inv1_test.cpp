// Investment data: resets, the entry transfers and the data file.
#include "finance/U_Inv1.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"
#include "testsupport/TestFiles.h"

namespace {

// An empty grid of rows x cols cells.
InvEntryTexts inv1Grid(int rows, int cols)
{
    // The tests fill the entry rows from row index 2 onward and leave rows 0 and 1 empty, so a
    // term of n entry rows needs a grid of n + 2 rows, as in
    // ConstantPaymentsFillTheTermFromOneRow.
    InvEntryTexts t;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row.append(QString());
        t.cells.append(row);
    }
    return t;
}

// Every recorded field filled with a value of its own.
InvestData inv1Filled()
{
    // Each figure is built from k = i * 100 + j, so a read value shows which alternative and year
    // it came from. For example, alternative 2, year 3 gives payments 203, receipts 1203, fixed
    // cost 4203 and output 5203. EnteredSurplus stays untouched, so its block in the file stays 0.
    InvestData d;
    d.PaymentsVary = 1;
    d.AlternativeCount = 3;
    d.InvYears = 10;
    d.InvEntryRows = 10;
    d.CalcRate = 7.5;
    d.TaxRate = 35.25;
    for (int i = 1; i <= 3; ++i) {
        d.InvestSum[i] = 100000 * i;
        d.ResidualValue[i] = 1000 * i;
        for (int j = 1; j <= 10; ++j) {
            const int k = i * 100 + j;
            // Entered as receipts and payments: no surplus typed, and the
            // surpluses those give.
            d.InvPayments[i][j] = k;
            d.InvReceipts[i][j] = k + 1000;
            // Receipts minus payments is (k + 1000) - k = 1000 in every cell, which matches this
            // stored surplus; the loader refuses a surplus that differs from it.
            d.GrossSurplus[i][j] = 1000;
            d.InvFixedCost[i][j] = k + 4000;
            d.InvOutput[i][j] = k + 5000;
            d.UnitVarCost[i][j] = k + 0.5;
            d.UnitPrice[i][j] = k + 0.125;
            // The totals are those the unit figures give.
            d.InvRevenue[i][j] = d.InvOutput[i][j] * d.UnitPrice[i][j];
            d.InvTotalCost[i][j] = d.InvOutput[i][j] * d.UnitVarCost[i][j] + d.InvFixedCost[i][j];
        }
    }
    return d;
}

// Each test gets its own temporary directory, which is removed with the fixture. German format
// settings make decimal figures use a comma, which the text assertions in the tests rely on.
class InvData1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        // A failed directory would make every later path point nowhere, so the test stops here
        // instead of failing on each file.
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// The offsets read below give the little-endian record layout. Four int32 counts come first
// (payments kind, alternatives, years, entry rows), then the two doubles at 16 and 24. After them
// come three int32 sums at 32 and three int32 residual values at 44. Then follow blocks of 30
// cells, one per alternative and year, each 120 bytes for int32 or 240 for double. They are
// payments at 56, receipts at 176, typed surpluses at 296, stored surpluses at 416, fixed cost at
// 536, output at 656, then revenue, unit cost, total cost and unit price at 776, 1016, 1256 and
// 1496.
TEST_F(InvData1, FileRoundTripByteForByte)
{
    const InvestData d = inv1Filled();
    const InvFileResult saved = SaveInvestFile(d, path("a.dyn"));
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.message, QStringLiteral("Datei wurde gespeichert"));
    const QByteArray bytes = testsupport::ReadAll(path("a.dyn"));
    ASSERT_EQ(bytes.size(), InvestRecordSize);

    auto int32At = [&](int off) { return qFromLittleEndian<qint32>(bytes.constData() + off); };
    auto doubleAt = [&](int off) { return qFromLittleEndian<double>(bytes.constData() + off); };
    // The payments kind is compared as raw bytes, which also pins its four-byte width.
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(int32At(4), 3);
    EXPECT_EQ(int32At(8), 10);
    EXPECT_EQ(int32At(12), 10);
    EXPECT_EQ(doubleAt(16), 7.5);
    EXPECT_EQ(doubleAt(24), 35.25);
    // The sums sit at 32, 36 and 40, so offset 40 is the third alternative: 100000 * 3.
    EXPECT_EQ(int32At(32 + 8), 300000);
    EXPECT_EQ(int32At(44), 1000);
    // Alternative-major: alternative 2, year 3 is the 13th cell.
    EXPECT_EQ(int32At(56 + 12 * 4), 203);
    EXPECT_EQ(int32At(176), 1101);
    // The typed-surplus block stays 0 because inv1Filled types none.
    EXPECT_EQ(int32At(296 + 29 * 4), 0);
    EXPECT_EQ(int32At(416), 1000);
    EXPECT_EQ(int32At(536), 4101);
    EXPECT_EQ(int32At(656 + 29 * 4), 5310);
    // Exact comparison of doubles works here because the file stores the same bits the product
    // gave in inv1Filled.
    EXPECT_EQ(doubleAt(776), 5101 * 101.125);
    EXPECT_EQ(doubleAt(1016 + 10 * 8), 201.5);
    EXPECT_EQ(doubleAt(1256), 5101 * 101.5 + 4101);
    EXPECT_EQ(doubleAt(1496 + 29 * 8), 310.125);

    // The stored surpluses are those of the entered receipts and payments
    // (1000 a year here); what the loader took saves byte for byte and
    // opens again the same.
    InvestData back;
    const InvFileResult loaded = LoadInvestFile(back, path("a.dyn"));
    EXPECT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.message.isEmpty());
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(back.GrossSurplus[i][j], 1000) << i << "/" << j;
    ASSERT_TRUE(SaveInvestFile(back, path("b.dyn")).ok);
    const QByteArray once = testsupport::ReadAll(path("b.dyn"));
    // The second save is compared apart from bytes 416 to 535, the stored surpluses. That block is
    // pinned by the third save, which must equal the second in full.
    EXPECT_EQ(once.left(416), bytes.left(416));
    EXPECT_EQ(once.mid(536), bytes.mid(536));
    InvestData again;
    ASSERT_TRUE(LoadInvestFile(again, path("b.dyn")).ok);
    ASSERT_TRUE(SaveInvestFile(again, path("c.dyn")).ok);
    EXPECT_EQ(testsupport::ReadAll(path("c.dyn")), once);
    EXPECT_EQ(again.GrossSurplus, back.GrossSurplus);
    // Unit prices with fractional parts survive two load and save cycles unchanged.
    EXPECT_EQ(again.UnitPrice, d.UnitPrice);
}

TEST_F(InvData1, TheLastOfTwoRecordsLoads)
{
    InvestData first = inv1Filled();
    first.AlternativeCount = 1;
    InvestData second = inv1Filled();
    second.AlternativeCount = 2;
    second.InvestSum[1] = 4711;
    ASSERT_TRUE(SaveInvestFile(first, path("1.sta")).ok);
    ASSERT_TRUE(SaveInvestFile(second, path("2.sta")).ok);
    // The file holds two whole records back to back. The load below takes the values of the second
    // one (two alternatives, sum 4711), not the first.
    testsupport::WriteAll(path("two.sta"), testsupport::ReadAll(path("1.sta")) +
                                               testsupport::ReadAll(path("2.sta")));
    InvestData d;
    EXPECT_TRUE(LoadInvestFile(d, path("two.sta")).ok);
    EXPECT_EQ(d.AlternativeCount, 2);
    EXPECT_EQ(d.InvestSum[1], 4711);
    // Only whether the file is present is checked here; its content is not read.
    EXPECT_TRUE(InvestFileExists(path("two.sta")));
    EXPECT_FALSE(InvestFileExists(path("none.sta")));
}

// The static and the comparison screen write the same record: each opens
// only files of its own ending, and says whose a file of another one is.
TEST_F(InvData1, EachScreenOpensOnlyItsOwnFiles)
{
    // The ending is matched without regard to case, as ".STA" and ".Vgl" show. A file with no
    // ending or with an ending of none of the three screens gives an empty message and is left to
    // the screen. The ending "sta" belongs to STATISCH, "vgl" to VERGLEICH and "dyn" to DYNAMISCH.
    struct Case {
        const char* file;
        const char* ext;
        const char* whose;  // nullptr: opened
    };
    const Case cases[] = {
        {"/d/fall.sta", "vgl", "ist ein Fall von STATISCH, hier öffnet VERGLEICH"},
        {"/d/fall.vgl", "sta", "ist ein Fall von VERGLEICH, hier öffnet STATISCH"},
        {"/d/fall.STA", "dyn", "ist ein Fall von STATISCH, hier öffnet DYNAMISCH"},
        {"/d/fall.vgl", "vgl", nullptr},
        {"/d/fall.Vgl", "vgl", nullptr},
        {"/d/fall", "vgl", nullptr},
        {"/d/fall.txt", "sta", nullptr},
    };
    for (const Case& c : cases) {
        const QString message = InvFileOfOtherScreen(QString::fromUtf8(c.file), c.ext);
        // An empty message means the screen may open the file; otherwise the message must name the
        // owning screen and the opening one.
        if (!c.whose)
            EXPECT_TRUE(message.isEmpty()) << c.file << " " << c.ext;
        else
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.whose))) << message.toStdString();
    }
}

TEST_F(InvData1, DamagedFilesAreRefusedAndTheDataStay)
{
    // Every damaged case starts from the bytes of a well-formed record that loads, so each case
    // breaks exactly one rule.
    const QByteArray good = [&] {
        EXPECT_TRUE(SaveInvestFile(inv1Filled(), path("good.vgl")).ok);
        return testsupport::ReadAll(path("good.vgl"));
    }();
    // These helpers copy the good record and overwrite four or eight bytes at a byte offset, in
    // the file's little-endian order.
    auto withInt = [&](int off, qint32 v) {
        QByteArray b = good;
        qToLittleEndian(v, b.data() + off);
        return b;
    };
    auto withDouble = [&](int off, double v) {
        QByteArray b = good;
        qToLittleEndian(v, b.data() + off);
        return b;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QByteArray payments = good;
    // Byte 0 is the low byte of the payments kind; 2 is neither 0 nor 1.
    payments[0] = 2;
    // Random bytes of a whole record, with the counts they give.
    QByteArray random(InvestRecordSize, '\0');
    // A linear congruential step with a fixed seed gives the same bytes on every run. The top byte
    // of each state is taken, since the low bits of such a generator vary little.
    quint32 seed = 12345;
    for (char& c : random) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The offsets follow the layout traced in FileRoundTripByteForByte. For example, 36 is the
    // second alternative's sum, and 1496 + 12 * 8 is the unit price of alternative 2, year 3.
    const Case cases[] = {
        {"short", good.left(100)},
        {"empty", QByteArray()},
        {"a record and a cut-off tail", good + good.left(100)},
        {"random bytes of a record", random},
        {"no alternatives", withInt(4, 0)},
        {"four alternatives", withInt(4, 4)},
        {"eleven years", withInt(8, 11)},
        {"entry rows neither 1 nor the term", withInt(12, 3)},
        {"payments neither constant nor varying", payments},
        {"negative investment sum", withInt(32 + 4, -1)},
        {"calculation rate inf", withDouble(16, inf)},
        {"tax rate NaN", withDouble(24, nan)},
        {"revenue -inf", withDouble(776 + 8, -inf)},
        {"unit variable cost NaN", withDouble(1016 + 29 * 8, nan)},
        {"total cost inf", withDouble(1256, inf)},
        {"unit price NaN", withDouble(1496 + 8 * 8, nan)},
        // What the evaluation refuses as a rate.
        {"calculation rate 100", withDouble(16, 100)},
        {"calculation rate below 0", withDouble(16, -0.5)},
        {"tax rate 100", withDouble(24, 100)},
        // Totals that are not those of the year's unit figures.
        {"total cost changed", withDouble(1256, 999999)},
        {"revenue changed", withDouble(776, 7777)},
        {"unit price changed", withDouble(1496 + 12 * 8, 1)},
        // What the entry refuses: a negative figure other than a surplus,
        // and figures of 15 digits.
        {"residual value -1", withInt(44 + 4, -1)},
        {"payments -1", withInt(56 + 4, -1)},
        {"receipts -1", withInt(176 + 12 * 4, -1)},
        {"fixed cost -1", withInt(536 + 4, -1)},
        {"output -1", withInt(656 + 4, -1)},
        {"revenue -1", withDouble(776 + 29 * 8, -1)},
        {"unit variable cost -1", withDouble(1016, -1)},
        {"total cost -1", withDouble(1256 + 8, -1)},
        {"unit price -1", withDouble(1496, -1)},
        {"unit price 1e15", withDouble(1496 + 8, 1e15)},
        // Figures that contradict each other.
        {"a surplus typed beside payments", withInt(296 + 4, 500)},
        {"a stored surplus not the one of the payments", withInt(416 + 4, 999)},
    };
    // The target starts with values the good record does not hold: two alternatives, sum 77 and
    // output 0 against 5101 in the file. A partial take of the record would change one of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::WriteAll(path("bad.vgl"), c.bytes);
        InvestData d;
        d.AlternativeCount = 2;
        d.InvestSum[1] = 77;
        const InvFileResult r = LoadInvestFile(d, path("bad.vgl"));
        EXPECT_FALSE(r.ok);
        // The first line is the topic's, the second says what is wrong.
        const QStringList lines = r.message.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << r.message.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Datei kann nicht geladen werden!"));
        EXPECT_FALSE(lines[1].isEmpty());
        if (c.name == std::string("a surplus typed beside payments"))
            EXPECT_TRUE(lines[1].contains(QStringLiteral("zugleich")));
        if (c.name == std::string("unit price 1e15"))
            EXPECT_TRUE(lines[1].contains(QStringLiteral("zu große Beträge")));
        // A refused load leaves the data exactly as before the call.
        EXPECT_EQ(d.AlternativeCount, 2);
        EXPECT_EQ(d.InvestSum[1], 77);
        EXPECT_EQ(d.InvOutput[1][1], 0);
    }

    InvestData d;
    const InvFileResult missing = LoadInvestFile(d, path("gone.dyn"));
    EXPECT_FALSE(missing.ok);
    // The message for a missing file embeds the full path between its two fixed lines.
    EXPECT_EQ(missing.message, QStringLiteral("Datei \n") + path("gone.dyn") +
                                   QStringLiteral("\n ist nicht vorhanden !"));
    // The missing folders are not created, so the save must fail with the write message.
    const InvFileResult unwritable = SaveInvestFile(d, path("no/such/folder/x.dyn"));
    EXPECT_FALSE(unwritable.ok);
    EXPECT_EQ(unwritable.message, QStringLiteral("Fehler beim Schreiben der Datei!"));
}

// One figure below 0 in a case that is otherwise whole and consistent:
// refused by the loader of every screen, nothing taken.
TEST_F(InvData1, EveryNegativeFigureIsRefusedOnOpening)
{
    // The base is one alternative over one year with totals only. Total cost equals the fixed cost
    // because there is no unit cost, and revenue stands without a unit price. This makes the case
    // whole for the static screen.
    const auto base = [] {
        InvestData d;
        d.AlternativeCount = 1;
        d.InvYears = 1;
        d.InvEntryRows = 1;
        d.CalcRate = 8;
        d.InvestSum[1] = 100000;
        d.InvOutput[1][1] = 1000;
        d.InvFixedCost[1][1] = 5000;
        d.InvTotalCost[1][1] = 5000;  // no unit figures: the totals stand
        d.InvRevenue[1][1] = 20000;
        return d;
    };
    struct Case {
        const char* name;
        void (*change)(InvestData&);
    };
    const Case cases[] = {
        {"investment sum", [](InvestData& d) { d.InvestSum[1] = -1; }},
        {"residual value", [](InvestData& d) { d.ResidualValue[1] = -1; }},
        {"receipts", [](InvestData& d) { d.InvReceipts[1][1] = -1; }},
        {"payments", [](InvestData& d) { d.InvPayments[1][1] = -1; }},
        {"output", [](InvestData& d) { d.InvOutput[1][1] = -1; }},
        {"fixed cost",
         [](InvestData& d) {
             // Total cost is changed along with the fixed cost so that the two stay consistent and
             // only the sign is at fault.
             d.InvFixedCost[1][1] = -1;
             d.InvTotalCost[1][1] = -1;
         }},
        {"unit cost",
         [](InvestData& d) {
             d.UnitVarCost[1][1] = -1;
             // The total stays consistent with the unit figures: 1000 * -1 + 5000 = 4000.
             d.InvTotalCost[1][1] = 4000;
         }},
        {"unit price",
         [](InvestData& d) {
             d.UnitPrice[1][1] = -1;
             // Revenue is 1000 * -1, the product of output and the negative unit price.
             d.InvRevenue[1][1] = -1000;
         }},
        {"total cost",
         [](InvestData& d) {
             // With no fixed cost and no unit figures, a total of -1 stands on its own and is
             // consistent.
             d.InvFixedCost[1][1] = 0;
             d.InvTotalCost[1][1] = -1;
         }},
        {"revenue", [](InvestData& d) { d.InvRevenue[1][1] = -1; }},
    };
    {
        // The unchanged base must load, so each refusal in the loop comes from the single changed
        // figure alone.
        InvestData sound = base();
        ASSERT_TRUE(SaveInvestFile(sound, path("sound.sta")).ok);
        InvestData d;
        ASSERT_TRUE(LoadInvestFile(d, path("sound.sta"), InvFigureKind::Static).ok);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvestData bad = base();
        c.change(bad);
        ASSERT_TRUE(SaveInvestFile(bad, path("bad.sta")).ok);
        for (InvFigureKind kind : {InvFigureKind::Static, InvFigureKind::Dynamic}) {
            InvestData d;
            // A sum of 77 differs from the file's 100000 and would show any figure taken from the
            // refused file.
            d.InvestSum[1] = 77;
            EXPECT_FALSE(LoadInvestFile(d, path("bad.sta"), kind).ok);
            EXPECT_EQ(d.InvestSum[1], 77);
        }
    }
}

// An alternative in use without figures of the kind the screen evaluates
// is no case: refused on opening.
TEST_F(InvData1, AnAlternativeWithoutFiguresIsRefusedOnOpening)
{
    // The case holds a typed surplus equal to the stored one with no receipts or payments, which
    // is a consistent dynamic entry for alternative 1 only. Alternative 2 stays empty.
    InvestData d;
    d.AlternativeCount = 2;
    d.InvYears = 1;
    d.InvEntryRows = 1;
    d.InvestSum[1] = 100000;
    d.EnteredSurplus[1][1] = 30000;
    d.GrossSurplus[1][1] = 30000;
    ASSERT_TRUE(SaveInvestFile(d, path("one.dyn")).ok);
    InvestData back;
    EXPECT_FALSE(LoadInvestFile(back, path("one.dyn"), InvFigureKind::Dynamic).ok);
    d.AlternativeCount = 1;
    ASSERT_TRUE(SaveInvestFile(d, path("one.dyn")).ok);
    EXPECT_TRUE(LoadInvestFile(back, path("one.dyn"), InvFigureKind::Dynamic).ok);
    // The static methods compare costs and revenues: a dynamic case is no
    // static one, nor the other way round.
    EXPECT_FALSE(LoadInvestFile(back, path("one.dyn"), InvFigureKind::Static).ok);
    // Adding static figures to the dynamic alternative makes it both kinds at once, which neither
    // screen accepts.
    d.InvOutput[1][1] = 1000;
    d.InvRevenue[1][1] = 20000;
    ASSERT_TRUE(SaveInvestFile(d, path("both.dyn")).ok);
    for (const InvFigureKind kind : {InvFigureKind::Static, InvFigureKind::Dynamic})
        EXPECT_FALSE(LoadInvestFile(back, path("both.dyn"), kind).ok);
    // With the surpluses cleared, only the static figures remain. The case then opens as static
    // and is refused as dynamic with its own message.
    d.EnteredSurplus[1][1] = d.GrossSurplus[1][1] = 0;
    ASSERT_TRUE(SaveInvestFile(d, path("one.sta")).ok);
    EXPECT_TRUE(LoadInvestFile(back, path("one.sta"), InvFigureKind::Static).ok);
    const InvFileResult asDynamic = LoadInvestFile(back, path("one.sta"), InvFigureKind::Dynamic);
    EXPECT_FALSE(asDynamic.ok);
    EXPECT_TRUE(asDynamic.message.contains("keine Ein- und Auszahlungen"))
        << asDynamic.message.toStdString();
    // A screen saves only what it opens again.
    const InvFileResult saved = SaveInvestFile(d, path("never.dyn"), InvFigureKind::Dynamic);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.message.startsWith("Datei wird nicht gespeichert!"))
        << saved.message.toStdString();
    // A refused save leaves no file behind.
    EXPECT_FALSE(QFile::exists(path("never.dyn")));
    EXPECT_TRUE(SaveInvestFile(d, path("fine.sta"), InvFigureKind::Static).ok);
}

// A static entry ended holds the rows it showed: years a varying entry
// left behind before the change to "Konstant" are not saved with the case.
TEST_F(InvData1, AStaticEntryEndsWithTheRowsItShowed)
{
    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 3;
    // A varying entry shows one row per year of the term, here rows 2 to 4 for years 1 to 3.
    ApplyPaymentsVary(d, true);
    d.CurrentAlternative = 1;
    InvEntryTexts t = inv1Grid(5, 7);
    t.sum = QStringLiteral("1000");
    for (int row = 2; row <= 4; ++row)
        t.cells[row] = QStringList{"", "100", "500", "2", "9", "", ""};
    // A store that is not refused returns an empty refusal, so the false result means accepted.
    ASSERT_FALSE(StoreStaticEntry(d, t, InvStaticKind::UnitFigures, InvStaticScreen::Static));
    ASSERT_EQ(d.InvOutput[1][3], 100);
    // Switching to constant payments and finishing the entry keeps year 1 and clears years 2 and 3
    // of the static figures.
    ApplyPaymentsVary(d, false);
    FinishEntry(d, false);
    EXPECT_EQ(d.InvOutput[1][1], 100);
    EXPECT_DOUBLE_EQ(d.InvTotalCost[1][1], 700);
    for (int j = 2; j <= 3; ++j) {
        EXPECT_EQ(d.InvOutput[1][j], 0) << j;
        EXPECT_EQ(d.InvFixedCost[1][j], 0) << j;
        EXPECT_DOUBLE_EQ(d.UnitPrice[1][j], 0) << j;
        EXPECT_DOUBLE_EQ(d.InvRevenue[1][j], 0) << j;
    }
}

// A rate field shows the figure held: reading it back gives that figure.
TEST_F(InvData1, RateTextsReadBackAsTheRateHeld)
{
    struct Case {
        double rate;
        const char* text;
    };
    // The text has at least two decimals and as many more as the rate needs. Short results are
    // padded on the left to five characters, so 7.13 shows as " 7,13" and 35.5 as "35,50".
    const Case cases[] = {{7.125, "7,125"},   {7.13, " 7,13"},         {7, " 7,00"},
                          {0, " 0,00"},       {35.5, "35,50"},         {99.999, "99,999"},
                          {0.0625, "0,0625"}, {0.0000001, "0,0000001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InvRateText(c.rate), QString::fromUtf8(c.text));
        double back = 0;
        // The padding is trimmed before parsing, and parsing with the German settings must give
        // back the exact double.
        ASSERT_TRUE(rtl::TryStrToFloat(rtl::Trim(InvRateText(c.rate)), back));
        EXPECT_EQ(back, c.rate);
    }
    // The accepted range includes 0 and excludes 100; a negative rate is refused.
    EXPECT_TRUE(InvRateInRange(0));
    EXPECT_TRUE(InvRateInRange(99.999));
    EXPECT_FALSE(InvRateInRange(100));
    EXPECT_FALSE(InvRateInRange(-0.001));
}

// A case whose figures carry three decimals opens as saved: rates, unit
// figures and totals entered as such, and saves back byte for byte.
TEST_F(InvData1, ThreeDecimalFiguresOpenAsSaved)
{
    InvestData d;
    d.AlternativeCount = 2;
    d.InvYears = 2;
    d.InvEntryRows = 2;
    d.PaymentsVary = 1;
    d.CalcRate = 7.125;
    d.TaxRate = 33.333;
    d.InvestSum[1] = 1000;
    d.InvOutput[1][1] = 3;
    d.InvFixedCost[1][1] = 10;
    d.UnitVarCost[1][1] = 2.125;
    d.UnitPrice[1][1] = 4.375;
    // The total is 3 * 2.125 + 10 = 16.375, and revenue below is 13.125; both are exact in binary,
    // so exact comparisons hold.
    d.InvTotalCost[1][1] = 3 * 2.125 + 10;
    d.InvRevenue[1][1] = 3 * 4.375;
    d.InvTotalCost[2][2] = 1234.567;  // entered as totals
    d.InvRevenue[2][2] = 2345.678;
    ASSERT_TRUE(SaveInvestFile(d, path("a.sta")).ok);
    InvestData back;
    ASSERT_TRUE(LoadInvestFile(back, path("a.sta")).ok);
    EXPECT_EQ(back.CalcRate, 7.125);
    EXPECT_EQ(back.TaxRate, 33.333);
    EXPECT_EQ(back.UnitVarCost, d.UnitVarCost);
    EXPECT_EQ(back.InvTotalCost, d.InvTotalCost);
    EXPECT_EQ(back.InvRevenue, d.InvRevenue);
    ASSERT_TRUE(SaveInvestFile(back, path("b.sta")).ok);
    EXPECT_EQ(testsupport::ReadAll(path("b.sta")), testsupport::ReadAll(path("a.sta")));

    // Shown in the entry grid and stored again, the figures stay.
    back.CurrentAlternative = 2;
    InvEntryTexts t = inv1Grid(4, 7);
    ShowStaticEntry(back, t);
    // The grid has four rows, so this reads column 5, total cost, of grid row 3, which is year 2.
    // The figure keeps all three decimals.
    EXPECT_EQ(rtl::Trim(t.cell(5, 3)), QStringLiteral("1234,567"));
    // Storing the shown totals of alternative 2 again must not round them.
    StoreStaticEntry(back, t, InvStaticKind::Totals, InvStaticScreen::Static);
    EXPECT_EQ(back.InvInputOk, 1);
    EXPECT_EQ(back.InvTotalCost[2][2], 1234.567);
    EXPECT_EQ(back.InvRevenue[2][2], 2345.678);
    back.CurrentAlternative = 1;
    t = inv1Grid(4, 7);
    ShowStaticEntry(back, t);
    // Alternative 1 was entered as unit figures and is stored back as such; its unit cost and
    // total stay exact.
    StoreStaticEntry(back, t, InvStaticKind::UnitFigures, InvStaticScreen::Static);
    EXPECT_EQ(back.UnitVarCost[1][1], 2.125);
    EXPECT_EQ(back.InvTotalCost[1][1], 3 * 2.125 + 10);
}

// Whatever the static entry stores, both kinds and rows with empty or zero
// cells among them, saves to a file that opens again as stored.
TEST_F(InvData1, WhatTheStaticEntryStoresOpensAgain)
{
    // Each entry is a pair of rows in the static column order: year, output, fixed cost, unit
    // cost, unit price, total cost, revenue. The pairs mix full rows, empty rows, zero cells and
    // rows holding only totals.
    const QList<QStringList> rowsOf[] = {
        {{"", "100", "1000", "2,5", "5", "", ""}, {"", "0", "500", "1", "3", "", ""}},
        {{"", "100", "1000", "2,5", "5", "", ""}, {"", "", "", "", "", "", ""}},
        {{"", "0", "0", "0", "0", "1234,567", "2345,678"}, {"", "7", "", "", "", "99", "0"}},
        {{"", "3", "10", "0,125", "0", "", "12"}, {"", "1", "0", "0", "2,5", "", ""}},
    };
    for (const InvStaticKind kind : {InvStaticKind::UnitFigures, InvStaticKind::Totals})
        for (const QList<QStringList>& rows : rowsOf) {
            SCOPED_TRACE(rows.value(0).join(u'|').toStdString());
            InvestData d;
            d.AlternativeCount = 2;
            d.InvYears = 2;
            ApplyPaymentsVary(d, true);
            // Both alternatives get the same rows, so the file holds two used alternatives of the
            // chosen kind.
            for (int alt = 1; alt <= 2; ++alt) {
                d.CurrentAlternative = alt;
                InvEntryTexts t = inv1Grid(4, 7);
                t.sum = QStringLiteral("1000");
                t.cells[2] = rows[0];
                t.cells[3] = rows[1];
                StoreStaticEntry(d, t, kind, InvStaticScreen::Static);
            }
            FinishEntry(d, false);
            ASSERT_TRUE(SaveInvestFile(d, path("e.sta")).ok);
            InvestData back;
            ASSERT_TRUE(LoadInvestFile(back, path("e.sta")).ok);
            // Only totals and revenue are compared, as these are the figures a reopened case must
            // keep whatever kind stored them.
            EXPECT_EQ(back.InvTotalCost, d.InvTotalCost);
            EXPECT_EQ(back.InvRevenue, d.InvRevenue);
        }
}

// The record holds no depreciation kind: an opened file does not take the
// one of the case before, whatever that was.
TEST_F(InvData1, AnOpenedFileLeavesTheDepreciationKindUnchosen)
{
    ASSERT_TRUE(SaveInvestFile(inv1Filled(), path("a.dyn")).ok);
    InvestData d;
    // A depreciation kind and text are set before loading to show that the loader replaces them
    // with the unchosen value.
    d.DepreciationMethod = 2;
    d.DepreciationText = QStringLiteral("geom.-degressiv mit Übergang zu linearer AfA");
    ASSERT_TRUE(LoadInvestFile(d, path("a.dyn")).ok);
    EXPECT_EQ(d.DepreciationMethod, InvDepreciationUnchosen);
    EXPECT_TRUE(d.DepreciationText.isEmpty());

    // A refused file keeps the kind with the rest of the case.
    testsupport::WriteAll(path("b.dyn"), QByteArray(10, 'x'));
    d.DepreciationMethod = 2;
    EXPECT_FALSE(LoadInvestFile(d, path("b.dyn")).ok);
    EXPECT_EQ(d.DepreciationMethod, 2);
}

TEST_F(InvData1, DynamicEntryStoresAndShowsTheCells)
{
    InvestData d;
    d.AlternativeCount = 2;
    d.InvYears = 3;
    ApplyPaymentsVary(d, true);
    d.CurrentAlternative = 2;
    // The dynamic columns are year, receipts, payments and surplus.
    InvEntryTexts t = inv1Grid(5, 4);
    // A blank sum is stored as 0 and the field is rewritten as "0".
    t.sum = QStringLiteral(" ");
    t.residual = QStringLiteral("500");
    t.cells[2] = QStringList{"1", "1000", "400", ""};
    t.cells[3] = QStringList{"2", "", "", "777"};  // payments kind: surplus column ignored
    // The cell "x" does not parse, so receipts of year 3 keep the 9 set below. The surplus becomes
    // 9 - 100 = -91, and the failed cell leaves InvInputOk at 0.
    t.cells[4] = QStringList{"3", "x", "100", ""};
    d.InvReceipts[2][3] = 9;  // kept when its cell fails
    StoreDynamicEntry(d, t, InvDynamicKind::Payments);

    EXPECT_EQ(d.InvInputOk, 0);
    EXPECT_EQ(t.sum, QStringLiteral("0"));
    EXPECT_EQ(d.InvestSum[2], 0);
    EXPECT_EQ(d.ResidualValue[2], 500);
    // The surplus of year 1 is receipts minus payments: 1000 - 400 = 600. It is shown
    // right-aligned in a fixed width.
    EXPECT_EQ(d.InvSurplus[2][1], 600);
    EXPECT_EQ(t.cells[2][3], QStringLiteral("           600"));
    EXPECT_EQ(t.cells[3][1], QStringLiteral("0"));
    EXPECT_EQ(t.cells[3][2], QStringLiteral("0"));
    EXPECT_EQ(d.EnteredSurplus[2][2], 0);
    EXPECT_EQ(d.InvSurplus[2][2], 0);
    EXPECT_EQ(d.InvReceipts[2][3], 9);
    EXPECT_EQ(d.InvSurplus[2][3], -91);

    // Surpluses typed directly; receipts and payments go to 0, and the
    // payments stored before do not overwrite the typed surplus.
    t.cells[4][1] = QStringLiteral("5");
    // An empty surplus cell is stored as 0 and shown back as "0".
    t.cells[3][3] = QString();
    t.cells[4][3] = QStringLiteral("-250");
    StoreDynamicEntry(d, t, InvDynamicKind::Surpluses);
    EXPECT_EQ(d.InvInputOk, 1);
    EXPECT_EQ(d.InvReceipts[2][1], 0);
    EXPECT_EQ(d.InvSurplus[2][2], 0);
    EXPECT_EQ(t.cells[3][3], QStringLiteral("0"));
    EXPECT_EQ(d.InvSurplus[2][3], -250);

    InvEntryTexts shown = inv1Grid(5, 4);
    ShowDynamicEntry(d, shown);
    // The show step pads the residual value and the surplus cells to the same fixed width as the
    // store.
    EXPECT_EQ(shown.residual, QStringLiteral("           500"));
    EXPECT_EQ(shown.cells[4][3], QStringLiteral("          -250"));

    // A negative investment sum is refused on every entry screen, and so is
    // a negative residual value; the surpluses keep their signs.
    for (InvStaticScreen screen : {InvStaticScreen::Static, InvStaticScreen::Comparison}) {
        InvEntryTexts st = inv1Grid(5, 7);
        st.sum = QStringLiteral("-1");
        StoreStaticEntry(d, st, InvStaticKind::UnitFigures, screen);
        EXPECT_EQ(d.InvInputOk, 0);
    }
    t.sum = QStringLiteral("-1");
    StoreDynamicEntry(d, t, InvDynamicKind::Surpluses);
    EXPECT_EQ(d.InvInputOk, 0);
    t.sum = QStringLiteral("0");
    t.residual = QStringLiteral("-10");
    // A refusal names its message and the field it concerns, so the screen can point at it. The
    // residual value already held, 500, stays.
    const InvRefusal refused = StoreDynamicEntry(d, t, InvDynamicKind::Surpluses);
    EXPECT_EQ(d.InvInputOk, 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, QStringLiteral("Restwert darf nicht negativ sein!"));
    EXPECT_EQ(refused->place, InvEntryRefusal::Place::Residual);
    EXPECT_EQ(d.ResidualValue[2], 500);
}

TEST_F(InvData1, ConstantPaymentsFillTheTermFromOneRow)
{
    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 5;
    // With constant payments, the entry has one row whatever the term.
    ApplyPaymentsVary(d, false);
    EXPECT_EQ(d.InvEntryRows, 1);
    d.CurrentAlternative = 1;
    InvEntryTexts t = inv1Grid(d.InvEntryRows + 2, 4);
    t.sum = QStringLiteral("100000");
    t.cells[2] = QStringList{"1", "50000", "20000", ""};
    StoreDynamicEntry(d, t, InvDynamicKind::Payments);
    EXPECT_EQ(d.InvInputOk, 1);
    // Finishing with constant payments copies the single row to every year of the term. This gives
    // 50000 - 20000 = 30000 in years 1 to 5, while year 6, beyond the term, stays 0.
    FinishEntry(d, true);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(d.InvSurplus[1][j], 30000) << j;
        EXPECT_EQ(d.GrossSurplus[1][j], 30000) << j;
    }
    EXPECT_EQ(d.InvSurplus[1][6], 0);
}

TEST_F(InvData1, StaticEntryKeepsUnitFiguresThroughItsOwnRounding)
{
    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 1;
    ApplyPaymentsVary(d, false);
    d.CurrentAlternative = 1;
    InvEntryTexts t = inv1Grid(3, 7);
    // A sum with cents is refused by its own message, never cut; the field
    // keeps what was typed.
    t.sum = QStringLiteral("1000,6");
    // Output 333 at unit cost 2.5 plus fixed cost 100 gives total cost 932.5. Output 333 at unit
    // price 4 gives revenue 1332.
    t.cells[2] = QStringList{"1", "333", "100", "2,5", "4", "", ""};
    for (const InvStaticScreen screen : {InvStaticScreen::Static, InvStaticScreen::Comparison}) {
        const InvRefusal refused = StoreStaticEntry(d, t, InvStaticKind::UnitFigures, screen);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->message, "Investitionssumme bitte als ganze Zahl eingeben!");
        EXPECT_EQ(refused->place, InvEntryRefusal::Place::Sum);
        EXPECT_EQ(t.sum, "1000,6");
    }
    // Ten billion is beyond the largest int32, so the sum is refused with the limit in its
    // message.
    t.sum = QStringLiteral("10000000000");
    const InvRefusal tooLarge =
        StoreStaticEntry(d, t, InvStaticKind::UnitFigures, InvStaticScreen::Static);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->message,
              "Investitionssumme ist zu groß!\nErlaubt sind ganze Zahlen bis 2.147.483.647.");
    t.sum = QStringLiteral("1001");
    StoreStaticEntry(d, t, InvStaticKind::UnitFigures, InvStaticScreen::Static);
    EXPECT_EQ(d.InvestSum[1], 1001);
    EXPECT_EQ(rtl::Trim(t.sum), QStringLiteral("1001"));
    // The grid shows whole numbers, so 932.5 is shown as 933 while the data keep 932.5.
    EXPECT_EQ(t.cells[2][5], QStringLiteral("         933"));  // 932,5 as shown
    EXPECT_EQ(t.cells[2][6], QStringLiteral("        1332"));
    EXPECT_DOUBLE_EQ(d.InvTotalCost[1][1], 932.5);
    EXPECT_DOUBLE_EQ(d.InvRevenue[1][1], 1332);

    // Reading the shown total back (the next store) keeps the unit figures.
    StoreStaticEntry(d, t, InvStaticKind::UnitFigures, InvStaticScreen::Static);
    EXPECT_DOUBLE_EQ(d.UnitVarCost[1][1], 2.5);
    EXPECT_EQ(d.InvFixedCost[1][1], 100);
    EXPECT_EQ(t.cells[2][3], QStringLiteral("2,5"));

    // Going back to the alternative shows the decimals it keeps.
    InvEntryTexts shown = inv1Grid(3, 7);
    ShowStaticEntry(d, shown);
    EXPECT_EQ(shown.cells[2][3].trimmed(), QStringLiteral("2,5"));
    EXPECT_EQ(shown.cells[2][5].trimmed(), QStringLiteral("932,5"));  // the total held
    // The alternative counts as entered in unit figures because its totals are those the unit
    // figures give.
    EXPECT_EQ(EnteredStaticKind(d, 1), InvStaticKind::UnitFigures);

    // Stored as totals with the shown totals unchanged: the unit figures
    // stand and their totals keep the decimals.
    StoreStaticEntry(d, shown, InvStaticKind::Totals, InvStaticScreen::Static);
    EXPECT_DOUBLE_EQ(d.UnitVarCost[1][1], 2.5);
    EXPECT_DOUBLE_EQ(d.InvTotalCost[1][1], 932.5);
    EXPECT_DOUBLE_EQ(d.InvRevenue[1][1], 1332);
    EXPECT_EQ(EnteredStaticKind(d, 1), InvStaticKind::UnitFigures);

    // A total typed over the computed one drops the unit cost and fixed cost.
    t.cells[2][5] = QStringLiteral("1200");
    t.cells[2][6] = QStringLiteral("1500");
    StoreStaticEntry(d, t, InvStaticKind::Totals, InvStaticScreen::Static);
    EXPECT_EQ(d.UnitVarCost[1][1], 0);
    EXPECT_EQ(d.InvFixedCost[1][1], 0);
    EXPECT_EQ(d.UnitPrice[1][1], 0);
    EXPECT_EQ(t.cells[2][2], QString());
    EXPECT_EQ(t.cells[2][3], QString());
    EXPECT_EQ(t.cells[2][4], QString());
    EXPECT_DOUBLE_EQ(d.InvTotalCost[1][1], 1200);
    EXPECT_DOUBLE_EQ(d.InvRevenue[1][1], 1500);
    EXPECT_EQ(EnteredStaticKind(d, 1), InvStaticKind::Totals);
}

TEST_F(InvData1, TheStaticEntryKindFollowsTheFigures)
{
    struct Case {
        const char* name;
        qint32 output, fixed;
        double unitCost, price, total, revenue;
        std::optional<InvStaticKind> kind;
    };
    // A case with all figures 0 has no kind. The unit-figure kind holds when total cost and
    // revenue match the unit figures, including their whole-number rounding: 3 * 2.5 = 7.5 shows
    // as 8 and 3 * 0.5 = 1.5 shows as 2. Totals without unit figures, or a revenue off the product
    // (1000 * 9 = 9000, not 9500), give the totals kind.
    const Case cases[] = {
        {"nothing entered", 0, 0, 0, 0, 0, 0, std::nullopt},
        {"unit figures", 1000, 5000, 2.5, 9, 7500, 9000, InvStaticKind::UnitFigures},
        {"unit figures, totals as shown", 3, 0, 2.5, 0.5, 8, 2, InvStaticKind::UnitFigures},
        {"totals only", 0, 0, 0, 0, 7500, 9000, InvStaticKind::Totals},
        {"output with totals", 1000, 0, 0, 0, 7500, 9000, InvStaticKind::Totals},
        {"revenue of its own", 1000, 5000, 2.5, 9, 7500, 9500, InvStaticKind::Totals},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InvestData d;
        d.AlternativeCount = 2;
        d.InvYears = 3;
        // The kind is the second alternative's own, from any year of the term.
        d.InvOutput[2][3] = c.output;
        d.InvFixedCost[2][3] = c.fixed;
        d.UnitVarCost[2][3] = c.unitCost;
        d.UnitPrice[2][3] = c.price;
        d.InvTotalCost[2][3] = c.total;
        d.InvRevenue[2][3] = c.revenue;
        // Alternative 1 holds only a total, so it is of the totals kind in every case. This shows
        // the kind is judged per alternative.
        d.InvTotalCost[1][1] = 100;
        EXPECT_EQ(EnteredStaticKind(d, 2), c.kind);
        EXPECT_EQ(EnteredStaticKind(d, 1), InvStaticKind::Totals);
    }
}

TEST_F(InvData1, LaterRowsTakeYearOneForTheFirstAlternativeOnly)
{
    for (int alt : {1, 2}) {
        SCOPED_TRACE(alt);
        InvestData d;
        d.AlternativeCount = 2;
        d.InvYears = 3;
        ApplyPaymentsVary(d, true);
        d.CurrentAlternative = alt;
        InvEntryTexts t = inv1Grid(5, 7);
        t.sum = QStringLiteral("50000");
        t.residual = QStringLiteral("5000");
        // Year 1 is full. Year 2 has output 200 and fixed cost "0", and year 3 is empty.
        t.cells[2] = QStringList{"1", "100", "1000", "3", "12", "", ""};
        t.cells[3] = QStringList{"2", "200", "0", "", "", "", ""};
        t.cells[4] = QStringList{"3", "", "", "", "", "", ""};
        StoreStaticEntry(d, t, InvStaticKind::UnitFigures, InvStaticScreen::Comparison);
        EXPECT_EQ(d.InvInputOk, 1);
        EXPECT_EQ(d.ResidualValue[alt], 5000);
        EXPECT_EQ(d.InvOutput[alt][2], 200);
        if (alt == 1) {
            // On the comparison screen, empty or zero cells of alternative 1's later years take
            // year 1's figures. So year 2 gets fixed cost 1000 despite the typed 0, and its total
            // is 200 * 3 + 1000 = 1600.
            EXPECT_EQ(d.InvFixedCost[1][2], 1000);
            EXPECT_EQ(d.InvOutput[1][3], 100);
            EXPECT_DOUBLE_EQ(d.UnitPrice[1][3], 12);
            EXPECT_DOUBLE_EQ(d.InvTotalCost[1][2], 1600);
        } else {
            // The second alternative's later rows keep exactly what was typed.
            EXPECT_EQ(d.InvFixedCost[2][2], 0);
            EXPECT_EQ(d.InvOutput[2][3], 0);
            EXPECT_DOUBLE_EQ(d.UnitPrice[2][3], 0);
        }
    }
}

TEST_F(InvData1, ResetsAndClearingOfUnusedData)
{
    InvestData d = inv1Filled();
    d.AlternativeCount = 2;
    // The dynamic figures of alternatives beyond the count and years beyond the given 4 are
    // cleared. Alternative 3's static output of 5301 stays.
    ClearUnusedDynamic(d, 4);
    EXPECT_EQ(d.InvestSum[3], 0);
    EXPECT_EQ(d.InvReceipts[3][1], 0);
    EXPECT_EQ(d.InvReceipts[1][4], 1104);
    EXPECT_EQ(d.InvReceipts[1][5], 0);
    EXPECT_EQ(d.GrossSurplus[2][5], 0);
    EXPECT_EQ(d.InvOutput[3][1], 5301);  // static data untouched

    // The static clearing removes alternative 3 and keeps alternative 2 up to year 10, the term of
    // the filled case.
    ClearUnusedStatic(d);
    EXPECT_EQ(d.InvOutput[3][1], 0);
    EXPECT_EQ(d.UnitPrice[3][10], 0);
    EXPECT_EQ(d.InvOutput[2][10], 5210);

    d = inv1Filled();
    // Resetting the static data clears the static figures and the investment sums but keeps the
    // stored surpluses.
    ResetStaticData(d);
    EXPECT_EQ(d.InvOutput[1][1], 0);
    EXPECT_EQ(d.InvestSum[1], 0);
    EXPECT_EQ(d.GrossSurplus[1][1], 1000);  // the dynamic snapshot stays
    // Resetting the dynamic data clears the surpluses and sets the depreciation method to 1.
    ResetDynamicData(d);
    EXPECT_EQ(d.GrossSurplus[1][1], 0);
    EXPECT_EQ(d.DepreciationMethod, 1);
}

// Static figures no table can hold: a unit figure or its product with the
// output reaching 10^15; a sum beyond the whole numbers held does not convert.
TEST_F(InvData1, StaticFiguresBeyondThePrecisionHeld)
{
    // The limit is 10^15 for a unit figure or for its product with the output. For example, 10^6 *
    // 10^10 = 10^16 is beyond it, while 1000 * 9.99 * 10^11 = 9.99 * 10^14 is held.
    const struct {
        const char* name;
        qint32 output;
        double unitPrice;
        bool beyond;
    } cases[] = {
        {"small", 1000, 50, false},
        {"unit price of 10^15", 0, 1e15, true},
        {"product beyond", 1000000, 1e10, true},
        {"product just held", 1000, 9.99e11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InvestData d;
        d.AlternativeCount = 1;
        d.InvYears = 1;
        d.InvOutput[1][1] = c.output;
        d.UnitPrice[1][1] = c.unitPrice;
        EXPECT_EQ(StaticFiguresBeyondPrecision(d), c.beyond);
    }

    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 1;
    d.CurrentAlternative = 1;
    d.InvestSum[1] = 5;
    InvEntryTexts t = inv1Grid(3, 7);
    // A 17-digit sum does not convert to a whole number held, so the entry fails and the sum of 5
    // already held stays.
    t.sum = QStringLiteral("12345678901234567");
    StoreStaticEntry(d, t, InvStaticKind::UnitFigures, InvStaticScreen::Static);
    EXPECT_EQ(d.InvInputOk, 0);
    EXPECT_EQ(d.InvestSum[1], 5);
}

}  // namespace
