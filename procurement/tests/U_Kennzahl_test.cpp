// Storage key figures: commit, average stock, the key figures, both tables
// and the key-figure file.
#include "procurement/U_Kennzahl.h"

#include "rtl/CodePage.h"
#include "rtl/Regional.h"
#include "testsupport/CleanState.h"
#include "testsupport/TestFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class KennzahlUnit : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
    }

    // One article in money mode with Wareneinsatz given directly.
    static KennzahlState directArticle(double avg, double goodsUsed, double rate)
    {
        KennzahlState s;
        s.GoodsUsedGiven = true;
        s.ArticleCount = 1;
        s.AvgStock[1] = avg;
        s.GoodsUsed[1] = goodsUsed;
        s.YearInterestPercent = rate;
        return s;
    }

    static KennzahlFields fields(std::initializer_list<const char*> texts)
    {
        KennzahlFields f;
        int i = 1;
        for (const char* t : texts)
            f.text[i++] = QString::fromUtf8(t);
        return f;
    }
};

TEST_F(KennzahlUnit, AverageStockIsTheMeanOfOpeningAndEndStocks)
{
    KennzahlState s;
    s.CurrentArticle = 2;
    s.EndStockCount[2] = 2;
    s.StockMatrix[1][2] = 100;
    s.StockMatrix[2][2] = 200;
    s.StockMatrix[3][2] = 300;
    ComputeAvgStock(s);
    EXPECT_DOUBLE_EQ(s.AvgStock[2], 200);
    EXPECT_DOUBLE_EQ(s.OpeningStock[2], 100);
    EXPECT_DOUBLE_EQ(s.LastEndStock[2], 300);
}

TEST_F(KennzahlUnit, KeyFiguresInMoneyAndQuantityMode)
{
    KennzahlState s = directArticle(200, 1800, 9);
    PrepareKeyFigures(s);
    ComputeKeyFigures(s);
    EXPECT_DOUBLE_EQ(s.Turnover[1], 9);
    EXPECT_DOUBLE_EQ(s.StorageDays[1], 40);
    EXPECT_DOUBLE_EQ(s.StockInterestPercent[1], 1);
    EXPECT_DOUBLE_EQ(s.StockInterest[1], 2);

    s = directArticle(200, 1800, 9);
    s.QuantityMode = true;
    s.PricePerUnit[1] = 5;
    PrepareKeyFigures(s);
    ComputeKeyFigures(s);
    EXPECT_DOUBLE_EQ(s.StockInterest[1], 10);
    const KennzahlTable t = StorageTable(s, QStringLiteral("ME"));
    EXPECT_EQ(t.rows[2][1], "   1.000,00 €");
    EXPECT_EQ(t.rows[2][5], "      10,00 €");

    // Without a price: no stock interest and no cost price.
    s = directArticle(200, 1800, 9);
    s.QuantityMode = true;
    s.OverheadKnown = true;
    s.Overhead[1] = 50;
    PrepareKeyFigures(s);
    ComputeKeyFigures(s);
    EXPECT_EQ(s.StockInterest[1], 0);
    EXPECT_EQ(s.StockInterestPercent[1], 0);
    EXPECT_EQ(s.CostPrice[1], 0);
    EXPECT_EQ(StorageTable(s, QStringLiteral("ME")).rows[2][1], "       200,00 ME");
}

TEST_F(KennzahlUnit, OnlyTheChosenOverheadFieldCounts)
{
    // Amount 180 and rate 20 both stand in the fields (one of them hidden,
    // left from the other choice): the choice decides which one counts.
    struct Case {
        int choice;
        double overhead, rate, markup;  // stored after the commit
        double hkz, costPrice, profit;  // evaluated
        QStringList economyTail;        // the last four cells
    };
    const Case cases[] = {
        {0, 180, 0, 5, 10, 1980, 99, {"10,00", "     1.980,00 €", " 5,00", "        99,00 €"}},
        {1, 0, 20, 5, 20, 2160, 108, {"20,00", "     2.160,00 €", " 5,00", "       108,00 €"}},
        {2, 0, 0, 0, 0, 1800, 0, {" ", " ", " ", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        KennzahlState s = directArticle(200, 1800, 0);
        s.OverheadChoice = c.choice;
        s.OverheadKnown = c.choice != 2;
        s.CurrentArticle = 1;
        EXPECT_EQ(CommitArticleInput(
                      s, fields({"0", "0", "200", "1800", "0", "0", "0", "0", "180", "20", "5"})),
                  "");
        EXPECT_TRUE(s.KennzahlInputOk);
        EXPECT_EQ(s.EnteredOverhead[1], c.overhead);
        EXPECT_EQ(s.EnteredOverheadRate[1], c.rate);
        EXPECT_EQ(s.EnteredProfitMarkup[1], c.markup);
        PrepareKeyFigures(s);
        const KennzahlTable t = EconomyTable(s, QStringLiteral("€"));
        EXPECT_DOUBLE_EQ(s.OverheadRate[1], c.hkz);
        EXPECT_DOUBLE_EQ(s.CostPrice[1], c.costPrice);
        EXPECT_DOUBLE_EQ(s.Profit[1], c.profit);
        EXPECT_EQ(t.rows[2].mid(4), c.economyTail);
        // What the file holds opens to the same figures.
        KennzahlState reopened;
        ASSERT_TRUE(ReadKeyFigureLines(reopened, KeyFigureFileLines(s)));
        EXPECT_EQ(reopened.EnteredOverhead[1], c.overhead);
        EXPECT_EQ(reopened.EnteredOverheadRate[1], c.rate);
    }
}

TEST_F(KennzahlUnit, NoRateLeavesTheInterestColumnBlank)
{
    KennzahlState s = directArticle(200, 1800, 0);
    s.OverheadKnown = true;
    s.OverheadChoice = 0;
    s.CurrentArticle = 1;
    EXPECT_EQ(CommitArticleInput(
                  s, fields({"0", "0", "200", "1800", "0", "0", "0", "0", "180", "0", "5"})),
              "");
    PrepareKeyFigures(s);
    EconomyTable(s, QStringLiteral("€"));
    // No rate: the last column of the storage table stays blank.
    EXPECT_EQ(StorageTable(s, QStringLiteral("€")).rows[2][5], " ");
    EXPECT_EQ(InterestRateCaption(s), "");
    s.YearInterestPercent = 9;
    EXPECT_EQ(InterestRateCaption(s), "JAHRESZINSSATZ:   9,00 %");
}

TEST_F(KennzahlUnit, CommitRefusesBadFieldsAndTooLargeEndStock)
{
    KennzahlState s;
    s.CurrentArticle = 1;
    EXPECT_EQ(CommitArticleInput(s, fields({"0", "1", "x"})),
              "Eingabe nicht korrekt.\nBitte überprüfen!");
    EXPECT_FALSE(s.KennzahlInputOk);
    // An empty visible average field counts as 0.
    EXPECT_EQ(CommitArticleInput(s, fields({"0", "1", "", "0", "0", "0", "0", "0", "0", "0", "0"})),
              "");
    // No stock, use, turnover or cost below 0 (a negative stock gave a
    // negative turnover and storage time).
    for (int field : {1, 3, 4, 5, 6, 7, 8, 9}) {
        KennzahlFields f = fields({"0", "1", "100", "0", "0", "0", "0", "0", "0", "0", "0"});
        f.text[field] = QStringLiteral("-5000");
        // The second opening stock is read only on the way through additions.
        f.openingIsStockBlock = field == 5;
        s.AvgStock[1] = 7;
        EXPECT_EQ(CommitArticleInput(s, f), "Eingabe nicht korrekt.\nBitte überprüfen!") << field;
        EXPECT_FALSE(s.KennzahlInputOk);
    }
    s.GoodsUsedComputed = true;
    EXPECT_EQ(
        CommitArticleInput(s, fields({"0", "1", "5", "0", "10", "5", "20", "0", "0", "0", "0"})),
        "Endbestand zu groß \noder Zugänge zu klein!\n  Bitte korrigieren !");
    EXPECT_FALSE(s.KennzahlInputOk);
}

// With the average computed from the stocks, the average is theirs: typed
// beside entered end stocks, or stored so in a file, it is computed anew;
// with no end stock entered the one typed stands.
TEST_F(KennzahlUnit, AnAverageBesideItsStocksIsTheirs)
{
    KennzahlState s;
    s.AvgStockComputed = true;
    s.GoodsUsedGiven = true;
    s.CurrentArticle = 1;
    const KennzahlFields typed =
        fields({"100", "2", "999", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(CommitArticleInput(s, typed), "");
    EXPECT_EQ(s.AvgStock[1], 999);  // no end stock entered
    s.StockMatrix[2][1] = 200;
    s.StockMatrix[3][1] = 300;
    EXPECT_EQ(CommitArticleInput(s, typed), "");
    EXPECT_EQ(s.AvgStock[1], 200);

    s.ArticleCount = 1;
    QStringList lines = KeyFigureFileLines(s);
    lines.replaceInStrings(QStringLiteral("lagerbestand(1)=200"),
                           QStringLiteral("lagerbestand(1)=999"));
    KennzahlState loaded;
    ASSERT_TRUE(ReadKeyFigureLines(loaded, lines));
    EXPECT_EQ(loaded.AvgStock[1], 200);
    EXPECT_EQ(KeyFigureFileLines(loaded), KeyFigureFileLines(s));
}

// The tables keep no size rule of their own (the evaluation refuses digits
// not held before it shows one): large figures stand whole, money with
// thousands points.
TEST_F(KennzahlUnit, LargeResultsStandWholeWithThousandsPoints)
{
    KennzahlState s = directArticle(999999999999, 5000, 0);
    s.ArticleCount = 2;
    s.AvgStock[2] = 1;
    s.GoodsUsed[2] = 1e9;
    PrepareKeyFigures(s);
    ComputeKeyFigures(s);
    const KennzahlTable storage = StorageTable(s, QStringLiteral("€"));
    EXPECT_EQ(storage.rows.size(), 4);
    EXPECT_EQ(storage.message, "");
    EXPECT_EQ(storage.rows[2][1].trimmed(), "999.999.999.999,00 €");
    EXPECT_EQ(storage.rows[3][2].trimmed(), "1.000.000.000,00");
    const KennzahlTable economy = EconomyTable(s, QStringLiteral("€"));
    EXPECT_EQ(economy.message, "");
    EXPECT_EQ(economy.rows[3][3].trimmed(), "1.000.000.000,00 €");
}

// The turnover rate reads the same in both tables: as typed where it was
// typed, else with two decimals; days and per cent with thousands points.
TEST_F(KennzahlUnit, TurnoverReadsAlikeInBothTables)
{
    struct Case {
        const char* what;
        bool typedRate;
        double avg, goodsUsed, turnover;
        QStringList storage;  // turnover, days, interest per cent
        const char* economy;  // turnover
    };
    const Case cases[] = {
        {"worked out", false, 56.83, 1120, 0, {"19,71", "18,27", "0,08"}, "19,71"},
        {"typed 0,005", true, 100, 0, 0.005, {"0,005", "72.000,00", "300,00"}, "0,005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KennzahlState s = directArticle(c.avg, c.goodsUsed, 1.5);
        s.GoodsUsedGiven = !c.typedRate;
        s.GoodsUsedFromTurnover = c.typedRate;
        s.Turnover[1] = c.turnover;
        PrepareKeyFigures(s);
        ComputeKeyFigures(s);
        const KennzahlTable storage = StorageTable(s, QStringLiteral("€"));
        QStringList shown;
        for (int col : {2, 3, 4})
            shown << storage.rows[2][col].trimmed();
        EXPECT_EQ(shown, c.storage);
        EXPECT_EQ(EconomyTable(s, QStringLiteral("€")).rows[2][2].trimmed(), c.economy);
    }
}

TEST_F(KennzahlUnit, GoodsUsedFromAdditionsWithAndWithoutTheStockBlock)
{
    struct Case {
        const char* name;
        bool stockBlock;    // average from opening and end stocks 100, 200, 300
        double typedStart;  // "Anfangsbestand" as committed
        double typedEnd;    // "Endbestand" as committed
        double goodsUsed;
        double turnover;
    };
    const Case cases[] = {
        // The block's 100 and 300 count, whatever the fields held.
        {"block", true, 0, 0, 1200, 6},
        // Average 200 typed: the block is empty, the typed stocks count.
        {"typed average", false, 100, 300, 1200, 6},
        {"never below 0", false, 100, 2000, 0, 0},
    };
    for (const Case& c : cases) {
        KennzahlState s;
        s.GoodsUsedComputed = true;
        s.ArticleCount = 1;
        s.CurrentArticle = 1;
        s.AvgStockComputed = c.stockBlock;
        if (c.stockBlock) {
            s.EndStockCount[1] = 2;
            s.StockMatrix[1][1] = 100;
            s.StockMatrix[2][1] = 200;
            s.StockMatrix[3][1] = 300;
            ComputeAvgStock(s);
        } else {
            s.AvgStock[1] = 200;
        }
        s.StockAtStart[1] = c.typedStart;
        s.StockAtEnd[1] = c.typedEnd;
        s.Additions[1] = 1400;
        PrepareKeyFigures(s);
        EXPECT_DOUBLE_EQ(s.GoodsUsed[1], c.goodsUsed) << c.name;
        EXPECT_DOUBLE_EQ(s.Turnover[1], c.turnover) << c.name;
    }
}

// --- file ------------------------------------------------------------------------

class KennzahlFile : public KennzahlUnit {
protected:
    static KennzahlState example()
    {
        KennzahlState s;
        s.ArticleCount = 3;
        s.AvgStockComputed = true;
        s.GoodsUsedGiven = true;
        s.AvgStock[3] = 1250.5;
        s.GoodsUsed[1] = 1800;
        s.EndStockCount[1] = 2;
        s.StockMatrix[1][1] = s.OpeningStock[1] = 100;
        s.StockMatrix[2][1] = 200;
        s.StockMatrix[3][1] = 300;
        s.AvgStock[1] = 200;
        s.OverheadChoice = 0;
        s.OverheadKnown = true;
        s.EnteredOverhead[1] = s.Overhead[1] = 180;
        s.EnteredProfitMarkup[1] = s.ProfitMarkup[1] = 5;
        s.YearInterestPercent = 9;
        return s;
    }
    QTemporaryDir dir;
};

TEST_F(KennzahlFile, LinesInTheirOrderWithRegionalSeparator)
{
    const QStringList lines = KeyFigureFileLines(example());
    EXPECT_EQ(lines.mid(0, 7),
              QStringList({"durchlaeufe=3", "Mengeneinheit=F", "lagerbestandberechnen=T",
                           "wareneinsatzberechnen=F", "we_vorhanden=T", "endwert(1)=2",
                           "lagerbestand(1)=200"}));
    EXPECT_EQ(lines[5 + 20 + 1], "lagerbestand(3)=1250,5");
    EXPECT_EQ(lines[5 + 30], "bestand(1,1)=100");
    EXPECT_EQ(lines[5 + 30 + 13 * 3 - 1], "bestand(13,3)=0");
    EXPECT_EQ(lines.mid(5 + 30 + 39, 4), QStringList({"we_umschlag=F", "handlungskostenart=0",
                                                      "zinssatz=9", "handlungskosten(1)=180"}));
}

TEST_F(KennzahlFile, SavedReloadedAndSavedAgainByteExact)
{
    const QString first = dir.filePath(QStringLiteral("a.lkz"));
    const QString second = dir.filePath(QStringLiteral("b.lkz"));
    ASSERT_TRUE(SaveKeyFigureFile(example(), first));
    KennzahlState loaded;
    ASSERT_TRUE(LoadKeyFigureFile(loaded, first));
    EXPECT_EQ(loaded.ArticleCount, 3);
    EXPECT_EQ(loaded.AvgStock[3], 1250.5);
    EXPECT_EQ(loaded.OverheadRate[1], 0);
    EXPECT_EQ(loaded.Overhead[1], 180);
    EXPECT_EQ(loaded.YearInterestPercent, 9);
    EXPECT_TRUE(loaded.OverheadKnown);
    ASSERT_TRUE(SaveKeyFigureFile(loaded, second));
    const QByteArray bytes = testsupport::ReadAll(first);
    EXPECT_EQ(bytes, testsupport::ReadAll(second));
    EXPECT_TRUE(bytes.startsWith("durchlaeufe=3\r\nMengeneinheit=F\r\n"));
}

// An evaluated case in each way to the Wareneinsatz and each overhead
// choice, saved with its derived figures: what opens saves again to a file
// that opens to the same data.
TEST_F(KennzahlFile, EvaluatedCasesOpenSaveAndOpenToTheSameData)
{
    for (int goods = 0; goods < 3; ++goods)
        for (int overhead = 0; overhead < 3; ++overhead) {
            SCOPED_TRACE(goods * 10 + overhead);
            KennzahlState s = example();
            s.GoodsUsedGiven = goods == 0;
            s.GoodsUsedComputed = goods == 1;
            s.GoodsUsedFromTurnover = goods == 2;
            s.OverheadChoice = overhead;
            s.OverheadKnown = overhead != 2;
            s.Turnover[2] = 4;
            s.AvgStock[2] = 50;
            s.Additions[2] = 700;
            s.EnteredOverheadRate[2] = s.OverheadRate[2] = 12;
            PrepareKeyFigures(s);
            ComputeKeyFigures(s);
            const QString first = dir.filePath(QStringLiteral("1.lkz"));
            const QString second = dir.filePath(QStringLiteral("2.lkz"));
            ASSERT_TRUE(SaveKeyFigureFile(s, first));
            KennzahlState once, twice;
            ASSERT_TRUE(LoadKeyFigureFile(once, first));
            ASSERT_TRUE(SaveKeyFigureFile(once, second));
            ASSERT_TRUE(LoadKeyFigureFile(twice, second));
            EXPECT_EQ(KeyFigureFileLines(twice), KeyFigureFileLines(once));
        }
}

// A case the loader would refuse (an overhead rate of 100 %, opening
// stocks that disagree) is not written: no file that does not open.
TEST_F(KennzahlFile, NothingIsSavedThatWouldNotOpen)
{
    const QString path = dir.filePath(QStringLiteral("nein.lkz"));
    for (int broken = 0; broken < 2; ++broken) {
        SCOPED_TRACE(broken);
        KennzahlState s = example();
        ASSERT_TRUE(KeyFigureFileReadsBack(s));
        if (broken == 0)
            s.EnteredOverheadRate[1] = 100;
        else
            s.OpeningStock[2] = s.StockMatrix[1][2] + 1;
        EXPECT_FALSE(KeyFigureFileReadsBack(s));
        EXPECT_FALSE(SaveKeyFigureFile(s, path));
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(KennzahlFile, OtherDecimalSettingAndOlderFilesLoad)
{
    KennzahlState s = example();
    QStringList lines = KeyFigureFileLines(s);
    for (QString& l : lines)
        l = l.section(u'=', 0, 0) + u'=' + l.section(u'=', 1).replace(u',', u'.');
    // An older file: the specified lines only, and no unit line second.
    lines = lines.mid(0, 5 + 30 + 39);
    lines.swapItemsAt(1, 2);
    // The case on screen had other choices and figures: none of them stays.
    KennzahlState loaded = example();
    loaded.GoodsUsedGiven = false;
    loaded.GoodsUsedFromTurnover = true;
    loaded.ProfitMarkup[1] = loaded.EnteredProfitMarkup[1] = 7;
    ASSERT_TRUE(ReadKeyFigureLines(loaded, lines));
    EXPECT_EQ(loaded.AvgStock[3], 1250.5);
    EXPECT_FALSE(loaded.QuantityMode);
    EXPECT_TRUE(loaded.GoodsUsedGiven);
    EXPECT_FALSE(loaded.GoodsUsedFromTurnover);
    EXPECT_FALSE(loaded.OverheadKnown);  // not in the file: not known
    EXPECT_EQ(loaded.OverheadChoice, 2);
    EXPECT_EQ(loaded.Overhead[1], 0);
    EXPECT_EQ(loaded.ProfitMarkup[1], 0);
    EXPECT_EQ(loaded.YearInterestPercent, 0);

    // Neither of the two older ways: the file was saved with the third.
    lines.replaceInStrings(QStringLiteral("we_vorhanden=T"), QStringLiteral("we_vorhanden=F"));
    ASSERT_TRUE(ReadKeyFigureLines(loaded, lines));
    EXPECT_TRUE(loaded.GoodsUsedFromTurnover);
}

TEST_F(KennzahlFile, BadFilesChangeNothing)
{
    const QStringList good = KeyFigureFileLines(example());
    auto replaced = [&](const QString& from, const QString& to) {
        QStringList l = good;
        l.replaceInStrings(from, to);
        return l;
    };
    QStringList missingStock = good;
    missingStock.removeAll(QStringLiteral("bestand(13,3)=0"));
    const QList<QStringList> bad = {
        missingStock,
        replaced("durchlaeufe=3", "durchlaeufe=13"),
        replaced("durchlaeufe=3", "durchlaeufe=0"),
        replaced("endwert(1)=2", "endwert(1)=13"),
        replaced("endwert(1)=2", "endwert(1)=-1"),
        replaced("lagerbestand(3)=1250,5", "lagerbestand(3)=viel"),
        replaced("lagerbestand(3)=1250,5", "lagerbestand(3)=INF"),
        replaced("lagerbestand(3)=1250,5", "lagerbestand(3)=NAN"),
        replaced("lagerbestand(3)=1250,5", "lagerbestand(3)=1e999"),
        replaced("bestand(2,1)=200", "bestand(2,1)=-1e400"),
        // No stock, use or cost below 0: the entry takes none.
        replaced("bestand(1,1)=100", "bestand(1,1)=-100"),
        replaced("lagerbestand(3)=1250,5", "lagerbestand(3)=-5000"),
        replaced("wareneinsatz(1)=1800", "wareneinsatz(1)=-1800"),
        replaced("handlungskosten(1)=180", "handlungskosten(1)=-180"),
        replaced("zinssatz=9", "zinssatz=-9"),
        // Figures past the digits held: a save never writes them.
        replaced("lagerbestand(3)=1250,5", "lagerbestand(3)=1,23456789012346E16"),
        replaced("bestand(2,1)=200", "bestand(2,1)=1E20"),
        replaced("zinssatz=9", "zinssatz=1000000000000000"),
        replaced("zinssatz=9", "zinssatz=INF"),
        replaced("hkz(1)=0", "hkz(1)=100"),
        replaced("hkz(1)=0", "hkz(1)=-1"),
        replaced("gewinnzuschlag(1)=5", "gewinnzuschlag(1)=-5"),
        replaced("handlungskostenart=0", "handlungskostenart=3"),
        replaced("Mengeneinheit=F", "Mengeneinheit=X"),
        replaced("lagerbestandberechnen=T", "lagerbestandberechnen=1"),
        replaced("wareneinsatzberechnen=F", "wareneinsatzberechnen=T"),  // two ways at once
        good.mid(0, good.size() / 2),                                    // cut off
        {},
        // Figures that contradict each other: the opening stock kept twice,
        // a price per unit where the stocks are money.
        replaced("anfangsbestand(1)=100", "anfangsbestand(1)=999"),
        replaced("preisproME(1)=0", "preisproME(1)=5"),
    };
    // Every figure of an article at -1.
    for (const char* key : {"lagerbestand(1)", "wareneinsatz(1)", "zukaeufe(1)", "umschlag(1)",
                            "lagerdauer(1)", "anfangsbestand(1)", "ab(1)", "eb(1)", "preisproME(1)",
                            "bestand(3,1)", "handlungskosten(1)", "hkz(1)", "gewinnzuschlag(1)"}) {
        QStringList l = good;
        for (QString& line : l)
            if (line.startsWith(QLatin1String(key) + u'='))
                line = QLatin1String(key) + QStringLiteral("=-1");
        ASSERT_NE(l, good) << key;
        KennzahlState s;
        EXPECT_FALSE(ReadKeyFigureLines(s, l)) << key;
    }
    for (const QStringList& lines : bad) {
        KennzahlState s;
        s.AvgStock[1] = 77;
        EXPECT_FALSE(ReadKeyFigureLines(s, lines)) << lines.join(u'|').toStdString();
        EXPECT_EQ(s.AvgStock[1], 77);
        EXPECT_EQ(s.ArticleCount, 0);
    }
}

// Bytes no save writes: control characters, bytes outside the code page,
// random bytes; the state stays as it was.
TEST_F(KennzahlFile, FilesOfBytesNoSaveWritesAreRefused)
{
    const QString file = dir.filePath(QStringLiteral("k.lkz"));
    ASSERT_TRUE(SaveKeyFigureFile(example(), file));
    const QByteArray good = testsupport::ReadAll(file);
    QRandomGenerator gen(7);
    QByteArray random(1000, '\0');
    for (char& c : random)
        c = char(gen.bounded(256));
    const QByteArray bad[] = {
        QByteArray(good).replace("lagerbestand(3)=1250,5", "lagerbestand(3)=1250,5\x01"),
        QByteArray(good).replace("Mengeneinheit=F", "Mengeneinheit=F\x81"),
        QByteArray(good).replace("we_vorhanden=T", QByteArray("we_vorhanden=T\0", 15)),
        random,
        good.left(good.size() / 3),
    };
    for (const QByteArray& bytes : bad) {
        testsupport::WriteAll(file, bytes);
        KennzahlState s;
        s.AvgStock[1] = 77;
        EXPECT_FALSE(LoadKeyFigureFile(s, file)) << bytes.left(60).toStdString();
        EXPECT_EQ(s.AvgStock[1], 77);
    }
    testsupport::WriteAll(file, good);
    KennzahlState s;
    EXPECT_TRUE(LoadKeyFigureFile(s, file));
}

}  // namespace
