// The article record byte by byte, the file checks on reading, the derived
// figures and the articles as records of the ABC engine.
#include "costs/umsatz_Artikel.h"

#include "rtl/Regional.h"

#include <QFile>
#include <QTemporaryDir>

#include "costs/tests/UmsatzTestArticle.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// With quantity 4, price 2,5 and cost 1 the derived figures are turnover 10, unit margin 1,5,
// margin 6 and ratio 60. Each of them, and the group letter and share set by hand, is pinned to a
// fixed offset in the 344-byte record.
TEST(UmsatzArtikel, RecordLayoutFieldByField)
{
    TArtikelSatz a = UmsatzTestArticle("Möbel", 4, 2.5, 1);
    a.GroupLetter = QLatin1Char('B');
    a.Share = 12.5;
    const rtl::TRecord r = ArticleToRecord(a);
    const QByteArray& b = r.Bytes();
    ASSERT_EQ(b.size(), 344);
    EXPECT_EQ(b[0], 0);
    // Byte 1 holds the name's length, 5 for "Möbel". The name starts at byte 2, so its second
    // letter lands at byte 3 as a single byte.
    EXPECT_EQ(b[1], 5);
    EXPECT_EQ(quint8(b[3]), 0xF6);  // ö in Windows-1252
    // The three bytes between the name field and the turnover at 260 stay zero.
    EXPECT_EQ(b.mid(257, 3), QByteArray(3, '\0'));
    // 10.0 little-endian at the turnover
    EXPECT_EQ(b.mid(260, 8), QByteArray::fromHex("0000000000002440"));
    EXPECT_EQ(b[284], 'B');
    // Quantity and variable cost are both 4 here (4 × 1), so offsets 276 and 320 read the same
    // value.
    EXPECT_EQ(r.Double(276), 4);
    EXPECT_EQ(r.Double(288), 12.5);
    EXPECT_EQ(r.Double(296), 1);
    EXPECT_EQ(r.Double(304), 1.5);
    EXPECT_EQ(r.Double(312), 6);
    EXPECT_EQ(r.Double(320), 4);
    EXPECT_EQ(r.Double(328), 60);
    EXPECT_EQ(r.Double(336), 60);
    // Read back, written again: the same bytes.
    EXPECT_EQ(ArticleToRecord(ArticleFromRecord(r)).Bytes(), b);
}

TEST(UmsatzArtikel, MarginRatioIsZeroWithoutTurnover)
{
    // With price 0 the margin is 0 − 10 × 2 = −20. With no turnover to divide by, both ratios stay
    // 0 instead of coming from a division by zero.
    const TArtikelSatz free = UmsatzTestArticle("Zugabe", 10, 0, 2);
    EXPECT_EQ(free.Margin, -20);
    EXPECT_EQ(free.MarginRatio, 0);
    EXPECT_EQ(free.MarginRatio2, 0);
}

TEST(UmsatzArtikel, ReadingChecksTheFileAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("gut.udb"));
    QList<TArtikelSatz> articles;
    for (int i = 1; i <= 20; ++i)
        articles.append(UmsatzTestArticle("Teil", i, 10, 4));
    // Twenty records are written in order; the last one has quantity 20.
    ASSERT_TRUE(WriteArticleFile(good, articles));
    const ArticleFileRead read = ReadArticleFile(good);
    EXPECT_FALSE(read.Error);
    ASSERT_EQ(read.Articles.size(), 20);
    // The twentieth record read back has quantity 20, so the file order is kept.
    EXPECT_EQ(read.Articles[19].Quantity, 20);

    // A missing file gives the plain read error, not the structure message.
    EXPECT_EQ(ReadArticleFile(dir.filePath(QStringLiteral("fehlt.udb"))).Error,
              QStringLiteral("Fehler beim Lesen der Datei"));

    const QString broken = dir.filePath(QStringLiteral("kaputt.udb"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 345 bytes is one more than a record, so the length check refuses the whole file and no
    // articles come back.
    f.write(QByteArray(345, '\0'));
    f.close();
    const ArticleFileRead bad = ReadArticleFile(broken);
    EXPECT_EQ(bad.Error, QStringLiteral("Datei kann nicht gelesen werden\nDateistruktur falsch!\n"
                                        "Die Länge der Datei ist kein Vielfaches der Länge eines "
                                        "Artikelsatzes (344 Bytes)."));
    EXPECT_TRUE(bad.Articles.isEmpty());

    const QString empty = dir.filePath(QStringLiteral("leer.udb"));
    // An empty list writes a zero-length file, which is a multiple of 344 and reads as no articles
    // with no error.
    ASSERT_TRUE(WriteArticleFile(empty, {}));
    const ArticleFileRead none = ReadArticleFile(empty);
    EXPECT_FALSE(none.Error);
    EXPECT_TRUE(none.Articles.isEmpty());
}

// A file whose stored turnover and margin were changed: the articles read
// carry what quantity, price and cost give, whatever the file stored.
TEST(UmsatzArtikel, StoredDerivedFiguresThatContradictTheRecordRefuseTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("geaendert.udb"));
    // Each stored figure that follows from quantity, price and cost, changed.
    const std::pair<int, double> changes[] = {{260, 7777}, {304, 1},  {312, -12345},
                                              {320, 2},    {328, 99}, {336, 99}};
    for (const auto& [offset, value] : changes) {
        // Each pass starts from a fresh record (quantity 100, price 50, cost 30) and changes one
        // offset only, so every offset is shown to be checked on its own.
        rtl::TRecord r = ArticleToRecord(UmsatzTestArticle("A1", 100, 50, 30));
        r.SetDouble(offset, value);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.Bytes());
        f.close();
        const ArticleFileRead read = ReadArticleFile(path);
        // The refusal names record 1, the only record in the file; streaming the offset identifies
        // which change failed.
        EXPECT_EQ(read.Error, QStringLiteral("Datei kann nicht gelesen werden\nDateistruktur "
                                             "falsch!\nDatensatz 1: Umsatz und Deckungsbeiträge "
                                             "passen nicht zu Absatz, Preis und Kosten."))
            << offset;
        EXPECT_TRUE(read.Articles.isEmpty()) << offset;
    }
}

// A file whose derived figures an earlier save worked in binary
// (0,02499999999999991 for 5 × 0,335 − 5 × 0,33) reads, with the figures
// worked on the typed decimals.
TEST(UmsatzArtikel, FiguresWorkedInBinaryByAnEarlierSaveRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("frueher.udb"));
    struct Typed {
        double quantity, price, cost;
    };
    // In each case the plain double products can fall a hair off the decimal result; the last case
    // also has a negative margin, 7 × (0,1 − 0,3).
    const Typed cases[] = {{5, 0.335, 0.33}, {3, 1000000.01, 1000000}, {7, 0.1, 0.3}};
    for (const Typed& c : cases) {
        TArtikelSatz a = UmsatzTestArticle("Alt", c.quantity, c.price, c.cost);
        // The derived fields are overwritten with plain double arithmetic, as the earlier save
        // stored them. The reader must accept figures that differ from the decimal ones only by
        // binary rounding.
        a.Turnover = c.quantity * c.price;
        a.VariableCost = c.quantity * c.cost;
        a.UnitMargin = c.price - c.cost;
        a.Margin = a.Turnover - a.VariableCost;
        a.MarginRatio = a.MarginRatio2 = a.Margin * 100 / a.Turnover;
        ASSERT_TRUE(WriteArticleFile(path, {a}));
        const ArticleFileRead read = ReadArticleFile(path);
        ASSERT_FALSE(read.Error) << c.price << ": " << read.Error->toStdString();
        // The article read carries the margin recomputed from quantity, price and cost, not the
        // stored binary one.
        EXPECT_EQ(read.Articles[0].Margin,
                  UmsatzTestArticle("Alt", c.quantity, c.price, c.cost).Margin);
    }
    // Exact equality holds only because the derivation works on the typed decimals: margin 0,025
    // here and unit margin 0,01 below.
    EXPECT_EQ(UmsatzTestArticle("Alt", 5, 0.335, 0.33).Margin, 0.025);
    EXPECT_EQ(UmsatzTestArticle("Alt", 3, 1000000.01, 1000000).UnitMargin, 0.01);
}

TEST(UmsatzArtikel, ArticlesRankByTurnoverOrMargin)
{
    // The classification formats its text with the regional settings, so German settings are set
    // before it runs.
    rtl::SetFormatSettings(rtl::GermanSettings());
    // Turnover 100, 300, 600; margins 50, -30, 120.
    const QList<TArtikelSatz> articles = {UmsatzTestArticle("Eins", 10, 10, 5),
                                          UmsatzTestArticle("Zwei", 30, 10, 11),
                                          UmsatzTestArticle("Drei", 60, 10, 8)};
    const ArticleAbcSource byTurnover(articles, ArticleAbcSource::KeyField::Turnover);
    const ArticleAbcSource byMargin(articles, ArticleAbcSource::KeyField::Margin);
    // By turnover the order is 3, 2, 1 (600, 300, 100). By margin it is 3, 1, 2 (120, 50, −30),
    // with the loss last and its key kept negative.
    const QList<AbcRankEntry> t = RankArticles(byTurnover);
    const QList<AbcRankEntry> m = RankArticles(byMargin);
    EXPECT_EQ((QList<int>{t[0].RecordNo, t[1].RecordNo, t[2].RecordNo}), (QList<int>{3, 2, 1}));
    EXPECT_EQ((QList<int>{m[0].RecordNo, m[1].RecordNo, m[2].RecordNo}), (QList<int>{3, 1, 2}));
    EXPECT_EQ(m[2].Key, -30);

    AbcState state;
    state.Ranking = m;
    // The ranking reaches the classification through the state, which gets one letter per ranked
    // place.
    ClassifyAbcList(MarginAbcInstance(), byMargin, state, QStringLiteral("€"));
    // Shares 85.7, 35.7, -21.4: both fix-ups apply (S = 121.4 at place 2), S ends at 100.
    EXPECT_EQ(state.Letters, QStringLiteral("ABC"));
}

}  // namespace
