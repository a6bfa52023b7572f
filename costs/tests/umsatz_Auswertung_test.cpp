// The article analyses: the lists, the profit statement with its note on
// negative margins, the margin profile and its chart, the ABC curve, the
// record changes of the article file and the shipped example file.
#include "costs/umsatz_Auswertung.h"
#include "costs/umsatz_Charts.h"

#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "testsupport/LinesInChart.h"
#include "testsupport/TestFiles.h"

#include <QTemporaryDir>

#include "costs/tests/UmsatzTestArticle.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class UmsatzAuswertung : public ::testing::Test {
protected:
    // Every test here compares formatted text. SetUp switches to German settings, so thousands are
    // grouped with "." and decimals use ",".
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

TEST_F(UmsatzAuswertung, ArticleListShowsEveryRecordInFileOrder)
{
    // Turnover is 1500 × 20 = 30.000 and margin 1500 × 8 = 12.000. The quantity prints with a
    // thousands point, money with two decimals and €.
    const KostenGridTable t =
        ArticleListTable({UmsatzTestArticle("Schreibtischlampe", 1500, 20, 12),
                          UmsatzTestArticle("Tisch", 4, 250, 150)});
    EXPECT_EQ(t.title, "ARTIKELLISTE (ungeordnet)");
    // Two header rows come before the records, so an empty list still has 2 rows.
    ASSERT_EQ(t.rowCount(), 2 + 2);
    EXPECT_EQ(t.rows[1][2], "(STÜCK)");
    EXPECT_EQ(t.rows[2], (QStringList{"  1", " Schreibtischlampe", "      1.500", "       20,00 €",
                                      "        12,00 €", "         8,00 €", "        30.000,00 €",
                                      "        12.000,00 €"}));
    EXPECT_EQ(t.rows[3][0], "  2");
    EXPECT_EQ(ArticleListTable({}).rowCount(), 2);
}

TEST_F(UmsatzAuswertung, MarginRatioListRanksAndAveragesTheRatios)
{
    // Ratios 40, -10 and 0 (no turnover); turnover 1000, 500, 0; margins 400, -50, -20.
    const QList<TArtikelSatz> articles = {UmsatzTestArticle("Eins", 10, 100, 60),
                                          UmsatzTestArticle("Zwei", 50, 10, 11),
                                          UmsatzTestArticle("Drei", 10, 0, 2)};
    // The key chosen by '3' orders the records 1, 3, 2, that is, by ratio 40, 0, −10.
    const QList<AbcRankEntry> ranking =
        RankArticles(ArticleAbcSource(articles, ArticleKeyOf(QLatin1Char('3'))));
    // The three fixed rows are headers. One row per ranked record follows, then the mean row.
    const KostenGridTable t = MarginRatioTable(articles, ranking);
    EXPECT_EQ(t.fixedRows, 3);
    ASSERT_EQ(t.rowCount(), 3 + 4);
    // Record 1 holds 1000 of the 1500 turnover (66,67) and 400 of the total margin 330 (121,21).
    // The share exceeds 100 because the other margins are negative.
    EXPECT_EQ(t.rows[3], (QStringList{"  1", "  1", "Eins", "        66,67", "       121,21",
                                      "        40,00"}));
    // Rows follow the ranking, not the file order.
    EXPECT_EQ(t.rows[4][1].trimmed(), "3");
    EXPECT_EQ(t.rows[5][1].trimmed(), "2");
    EXPECT_EQ(t.rows[5][5].trimmed(), "-10,00");
    EXPECT_EQ(t.rows[6][4], "Durchschnitt:");
    EXPECT_EQ(t.rows[6][5].trimmed(), "10,00");  // (40 + 0 - 10) / 3

    // Totals not above 0 give shares of 0; an empty file has no mean row.
    const QList<TArtikelSatz> losses = {UmsatzTestArticle("Verlust", 10, 1, 2)};
    // Turnover 10 and margin −10 make the total margin not above 0, so the margin share falls back
    // to 0.
    const KostenGridTable l = MarginRatioTable(losses, {{1, 0}});
    EXPECT_EQ(l.rows[3][4].trimmed(), "0,00");
    EXPECT_EQ(MarginRatioTable({}, {}).rowCount(), 3);
}

TEST_F(UmsatzAuswertung, ProfitStatementAndItsNoteOnNegativeMargins)
{
    // Turnover 10.000, variable costs 7.000 (records 2 and 5 lose).
    const QList<TArtikelSatz> articles = {
        UmsatzTestArticle("A", 10, 300, 100), UmsatzTestArticle("B", 10, 100, 150),
        UmsatzTestArticle("C", 10, 300, 200), UmsatzTestArticle("D", 10, 200, 100),
        UmsatzTestArticle("E", 10, 100, 150)};
    // Turnovers 3.000, 1.000, 3.000, 2.000 and 1.000 make 10.000. Less variable costs 7.000 the
    // margin is 3.000; fixed costs 1.000 leave a profit of 2.000, a 20 % return.
    const ProfitStatement p = ProfitStatementOf(articles, 1000, true);
    EXPECT_EQ(p.Grid.rows[1][1].trimmed(), "10.000 €");
    EXPECT_EQ(p.Grid.rows[3][1].trimmed(), "3.000 €");
    EXPECT_EQ(p.Grid.rows[5][0], "= Gewinn:");
    EXPECT_EQ(p.Grid.rows[6][1].trimmed(), "20,00 %");
    // B and E sell at 100 with cost 150, so the note lists records 2 and 5.
    EXPECT_EQ(p.NegativeRecords, (QList<int>{2, 5}));
    ASSERT_GE(p.Sheet.size(), 2);
    EXPECT_EQ(p.Sheet[1].Text, "Datensatznr.: 2, 5");
    // The note takes the top line of the sheet at Y 9, which pushes the ratio lines down to start
    // at Y 8.
    EXPECT_EQ(p.Sheet[1].Y, 9);
    EXPECT_EQ(p.Sheet[2].Y, 8);  // the ratio lines start below the note
    EXPECT_EQ(p.PrintList.mid(0, 6),
              (QStringList{"Die Artikel mit den folgenden Datensatznummern weisen einen", " ",
                           "negativen Deckungsbeitrag auf und mindern den Gewinn:", " ",
                           "Datensatznr.: 2, 5", " "}));
    // Fixed costs of 1.000 on a turnover of 10.000 give the 10 % minimum named in the printed
    // text.
    EXPECT_TRUE(p.PrintList.contains(
        "destens dem Anteil der Fixkosten am Umsatz entsprechen und 10,00 % betragen."));

    // Without the note the lines start at the top; a loss changes the labels.
    const ProfitStatement quiet = ProfitStatementOf(articles, 5000, false);
    // Fixed costs of 5.000 turn the result into −2.000. The note was not asked for, so no records
    // are collected.
    EXPECT_TRUE(quiet.NegativeRecords.isEmpty());
    EXPECT_EQ(quiet.Sheet[0].Y, 10);
    EXPECT_EQ(quiet.Grid.rows[5][0], "= Verlust:");
    EXPECT_EQ(quiet.Sheet[4].Text, "(= Beitrag zur Deckung der Fixkosten)");

    // All margins positive: no note even when it is asked for.
    EXPECT_TRUE(ProfitStatementOf({articles[0], articles[3]}, 0, true).NegativeRecords.isEmpty());

    // No turnover: the grid only, a return of 0.
    const ProfitStatement none =
        ProfitStatementOf({UmsatzTestArticle("Gratis", 5, 0, 1)}, 100, false);
    // Zero turnover gives a return of 0 instead of a division. Sheet and print list stay empty;
    // only the grid is built.
    EXPECT_EQ(none.ReturnOnSales, 0);
    EXPECT_TRUE(none.Sheet.isEmpty());
    EXPECT_TRUE(none.PrintList.isEmpty());
    EXPECT_EQ(none.Grid.rows[6][1].trimmed(), "0,00 %");
}

// Each "=" row of the profit statement is the difference of the rows shown
// above it: fixed costs of 60000,50 show as 60.001, the profit as 62.599.
TEST_F(UmsatzAuswertung, ProfitStatementShowsEachFigureRoundedOnceAndALossStaysALoss)
{
    struct Case {
        double quantity, price, kv, fixed;
        QStringList rows;  // turnover, variable costs, margin, fixed costs, result
        const char* label;
        double profit;
    };
    // Case 2: 50.000,50 − 30.000,49 = 20.000,01, and less 20.000,30 that is −0,29, still a loss.
    // Case 5: turnover 100,004 and fixed costs 99,996 both show 100,00, yet the profit 0,008 shows
    // as 0,01.
    const Case cases[] = {
        {10,
         1.06,
         1.04,
         0.40,
         {"10,60 €", "10,40 €", "0,20 €", "0,40 €", "-0,20 €"},
         "= Verlust:",
         -0.20},
        {1,
         50000.50,
         30000.49,
         20000.30,
         {"50.000,50 €", "30.000,49 €", "20.000,01 €", "20.000,30 €", "-0,29 €"},
         "= Verlust:",
         -0.29},
        {1000,
         200,
         77.4,
         60000.5,
         {"200.000,00 €", "77.400,00 €", "122.600,00 €", "60.000,50 €", "62.599,50 €"},
         "= Gewinn:",
         62599.5},
        // Whole figures keep a whole-euro table.
        {10, 20, 12, 30, {"200 €", "120 €", "80 €", "30 €", "50 €"}, "= Gewinn:", 50},
        // Every figure in whole euros but the profit of a cent: the table
        // shows cents.
        {10,
         10.0004,
         0,
         99.996,
         {"100,00 €", "0,00 €", "100,00 €", "100,00 €", "0,01 €"},
         "= Gewinn:",
         0.008},
    };
    for (const Case& c : cases) {
        const ProfitStatement p = ProfitStatementOf(
            {UmsatzTestArticle("Artikel", c.quantity, c.price, c.kv)}, c.fixed, false);
        QStringList shown;
        for (int r = 1; r <= 5; ++r)
            shown << p.Grid.rows[r][1].trimmed();
        EXPECT_EQ(shown, c.rows) << c.price;
        EXPECT_EQ(p.Grid.rows[5][0], c.label) << c.price;
        // Only the display is rounded; the Profit field keeps the exact value, 0,008 in the last
        // case.
        EXPECT_NEAR(p.Profit, c.profit, 1e-6);
    }
}

TEST_F(UmsatzAuswertung, MarginProfileFollowsTheRanking)
{
    // Turnover 600, 400, 0; ratios 50, -25, 0.
    const QList<TArtikelSatz> articles = {UmsatzTestArticle("Gut", 6, 100, 50),
                                          UmsatzTestArticle("Schlecht", 4, 100, 125),
                                          UmsatzTestArticle("Zugabe", 3, 0, 1)};
    // Bars follow the ranking 2, 1, 3. Record 9 has no article and gets no bar.
    const MarginProfile m = MarginProfileOf(articles, {{2, 0}, {1, 0}, {3, 0}, {9, 0}}, 100);
    ASSERT_EQ(m.Bars.size(), 3);  // record 9 is not in the file
    EXPECT_EQ(m.Bars[0].Name, "Schlecht");
    // Schlecht has 400 of the 1000 turnover, so a share of 40. Each bar's Bottom is the sum of the
    // shares before it: 40, then 40 + 60 = 100 under Zugabe, whose share is 0.
    EXPECT_DOUBLE_EQ(m.Bars[0].Share, 40);
    EXPECT_DOUBLE_EQ(m.Bars[1].Bottom, 40);
    EXPECT_DOUBLE_EQ(m.Bars[2].Bottom, 100);
    EXPECT_EQ(m.Bars[2].Share, 0);
    // The mean is (50 − 25 + 0) / 3. MinRatio is fixed costs 100 over turnover 1000, that is 10 %.
    EXPECT_DOUBLE_EQ(m.Mean, 25.0 / 3);
    EXPECT_DOUBLE_EQ(m.MinRatio, 10);
    EXPECT_EQ(m.Minimum, -25);
    // Maximum is the best ratio, 50, here. With fixed costs of 800 the minimum ratio 80 lies above
    // it and becomes the maximum.
    EXPECT_EQ(m.Maximum, 50);

    // Fixed costs above the best ratio widen the range.
    EXPECT_DOUBLE_EQ(MarginProfileOf(articles, {{1, 0}}, 800).Maximum, 80);
}

TEST_F(UmsatzAuswertung, MarginProfileChartDrawsBarsOrRefuses)
{
    TBlatt sheet;
    sheet.resize(600, 400);
    // Recording keeps every drawing operation, so texts and shapes can be inspected afterwards.
    sheet.Canvas().SetRecording(true);
    int refused = 0;
    const QList<TArtikelSatz> articles = {UmsatzTestArticle("Gut", 6, 100, 50),
                                          UmsatzTestArticle("Schlecht", 4, 100, 125)};
    // The callback counts refusals; with turnover present it must not be called.
    DrawMarginProfileChart(sheet, MarginProfileOf(articles, {{1, 0}, {2, 0}}, 100),
                           [&] { ++refused; });
    EXPECT_EQ(refused, 0);
    const QStringList texts = sheet.Canvas().Texts();
    for (const char* t :
         {"Gut", "Schlecht", " mittlerer-DB", "Mindest-DB", "kumulierte Umsatzanteile in %"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // One rectangle per bar, and there are two articles.
    EXPECT_EQ(sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle).size(), 2);

    // Without turnover nothing is divided by 0.
    sheet.Canvas().ClearRecord();
    // With zero turnover the chart calls the refusal callback once and draws no text.
    DrawMarginProfileChart(sheet,
                           MarginProfileOf({UmsatzTestArticle("Gratis", 5, 0, 1)}, {{1, 0}}, 100),
                           [&] { ++refused; });
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(sheet.Canvas().Texts().isEmpty());
}

TEST_F(UmsatzAuswertung, MarginProfileChartWritesOverItsBarsAndLines)
{
    // Two thin bars at the top, the lower one the longer: the upper one's
    // name lies on the lower one's bar.
    TBlatt sheet;
    sheet.resize(800, 600);
    sheet.Canvas().SetRecording(true);
    // Breit takes 10.000 of the 10.020 turnover, so the other two bars are thin. Lang's ratio is
    // 50 and Kurz's 20, so their bars differ in length.
    const QList<TArtikelSatz> articles = {UmsatzTestArticle("Breit", 100, 100, 80),
                                          UmsatzTestArticle("Lang", 1, 10, 5),
                                          UmsatzTestArticle("Kurz", 1, 10, 8)};
    DrawMarginProfileChart(sheet, MarginProfileOf(articles, {{1, 0}, {2, 0}, {3, 0}}, 100), [] {});
    const QList<ui::CanvasOp>& ops = sheet.Canvas().Record();
    qsizetype lastFigure = -1, firstText = ops.size();
    // The scan finds the index of the last rectangle or red line and of the first text.
    for (qsizetype i = 0; i < ops.size(); ++i) {
        const ui::CanvasOp& op = ops[i];
        if (op.Kind == ui::CanvasOpKind::Rectangle ||
            (op.Kind == ui::CanvasOpKind::Line && op.Pen.Color == QColor(Qt::red)))
            lastFigure = i;
        if (op.Kind == ui::CanvasOpKind::Text && firstText == ops.size())
            firstText = i;
    }
    // Every bar and red line is drawn before any text, so the texts end up painted over them.
    EXPECT_LT(lastFigure, firstText);

    // The title stands right of the y caption, not over it.
    const ui::CanvasOp* caption = sheet.Canvas().FirstText("kumulierte Umsatzanteile in %");
    const ui::CanvasOp* title = nullptr;
    for (const ui::CanvasOp& op : ops)
        if (op.Kind == ui::CanvasOpKind::Text && op.Text.contains("Profil des Sortiments"))
            title = &op;
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(title, nullptr);
    // The title must start past the caption's right edge, that is, its x plus its text width.
    EXPECT_GT(title->P1.x(), caption->P1.x() + sheet.Canvas().TextWidth(caption->Text));
}

TEST_F(UmsatzAuswertung, AbcCurveDrawsTheThreeSegments)
{
    TBlatt sheet;
    sheet.resize(600, 400);
    sheet.Canvas().SetRecording(true);
    std::array<double, 10> g{};
    // A holds 75 % of the value with 20 % of the quantity, B 20 with 30 and C 5 with 50. The
    // running sums reach 95 at 50 % of the quantity and 100 at 100.
    g[AbcValueA] = 75, g[AbcQuantityA] = 20, g[AbcValueB] = 20, g[AbcQuantityB] = 30;
    g[AbcValueC] = 5, g[AbcQuantityC] = 50;
    g[AbcQuantityUpToB] = 50, g[AbcValueUpToB] = 95, g[AbcQuantityUpToC] = 100,
    g[AbcValueUpToC] = 100;
    DrawAbcCurve(sheet, QStringLiteral(" % des Gesamtumsatzes"), g);
    const QStringList texts = sheet.Canvas().Texts();
    for (const char* t : {"ABC-Analyse", "A-Güter", "B-Güter", "C-Güter", " % des Gesamtumsatzes",
                          " % der Gesamtmenge aller Artikel"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

// The ABC curve of the contribution margins takes every line and label into
// its range: a negative margin takes the running share past 100 %, a
// negative total takes the lines below 0, with a labelled tick there.
TEST_F(UmsatzAuswertung, AbcCurveOfMarginsKeepsLinesAndLabelsOnItsAxis)
{
    struct Case {
        const char* what;
        QList<TArtikelSatz> articles;
        bool belowZero;
    };
    // Case 1 margins are 30.005, 0,025, −2.000 and 6.296,50, a total of 34.301,525. Before C the
    // running sum is 36.301,525, which is 105,8 % of the total. Case 2 has margins 5 and −10, a
    // total of −5.
    const Case cases[] = {
        {"one negative margin: 105,8 % before C",
         {UmsatzTestArticle("Alpha", 1000, 50.005, 20), UmsatzTestArticle("Beta", 5, 0.335, 0.33),
          UmsatzTestArticle("Gamma", 200, 60, 70), UmsatzTestArticle("Delta", 7, 1000, 100.5)},
         false},
        {"a negative total",
         {UmsatzTestArticle("Gut", 1, 10, 5), UmsatzTestArticle("Schlecht", 1, 10, 20)},
         true},
        {"all margins positive",
         {UmsatzTestArticle("Eins", 10, 10, 5), UmsatzTestArticle("Zwei", 5, 10, 8)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArticleAbcSource source(c.articles, ArticleAbcSource::KeyField::Margin);
        AbcState state;
        state.Ranking = RankArticles(source);
        const AbcInstance inst = MarginAbcInstance();
        ClassifyAbcList(inst, source, state, QStringLiteral(" €"));
        // The three group passes and the summary fill state.GroupShares, which the curve then
        // draws.
        for (const QChar letter : {u'A', u'B', u'C'})
            ShowAbcGroup(inst, source, state, letter, QStringLiteral(" €"));
        BuildAbcSummary(inst, state);
        // Two sheet sizes check the labels at different scales.
        for (const QSize size : {QSize(1280, 900), QSize(1000, 620)}) {
            TBlatt sheet;
            sheet.resize(size);
            sheet.Canvas().SetRecording(true);
            DrawAbcCurve(sheet, inst.CurveCaption, state.GroupShares);
            EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
            // Only the negative total needs a labelled tick below 0.
            EXPECT_EQ(testsupport::HasTickBelowZero(sheet), c.belowZero);
            // Pixel y grows downward, so top is the pixel of y_max. Each label's box must lie
            // between top and bottom, with one pixel of slack at the top.
            const int top = sheet.YToPixel(sheet.y_max), bottom = sheet.YToPixel(sheet.y_min);
            const QStringList labels{QStringLiteral("A-Güter"), QStringLiteral("B-Güter"),
                                     QStringLiteral("C-Güter"), inst.CurveCaption};
            for (const QString& label : labels) {
                const ui::CanvasOp* op = sheet.Canvas().FirstText(label);
                ASSERT_NE(op, nullptr) << label.toStdString();
                EXPECT_GE(op->P1.y(), top - 1) << label.toStdString();
                EXPECT_LE(op->P1.y() + sheet.Canvas().TextHeight(op->Text), bottom)
                    << label.toStdString();
            }
        }
    }
}

// Halves of a cent are decided on the typed figures: 5 × (0,335 − 0,33)
// is 0,025, shown 0,03, wherever it stands; the record holds 0,025.
TEST_F(UmsatzAuswertung, HalfCentsAreDecidedOnTheTypedFigures)
{
    // 5 × 0,005 is exactly 0,025 on the typed decimals, and the record stores 0,025 at the margin
    // offset.
    const TArtikelSatz eins = UmsatzTestArticle("Eins", 5, 0.335, 0.33);
    EXPECT_EQ(eins.Margin, 0.025);
    EXPECT_EQ(eins.UnitMargin, 0.005);
    EXPECT_EQ(eins.Turnover, 1.675);
    EXPECT_EQ(ArticleToRecord(eins).Double(312), 0.025);
    const auto trimmed = [](const QStringList& row) {
        QStringList t;
        for (const QString& cell : row)
            t << cell.trimmed();
        return t;
    };
    // Unit margin 0,005 shows as 0,01, turnover 1,675 as 1,68 and margin 0,025 as 0,03, so a half
    // cent rounds up. The price keeps its third decimal.
    EXPECT_EQ(trimmed(ArticleListTable({eins}).rows[2]),
              (QStringList{"1", "Eins", "5", "0,335 €", "0,33 €", "0,01 €", "1,68 €", "0,03 €"}));
    const ProfitStatement one = ProfitStatementOf({eins}, 0, false);
    QStringList shown;
    for (int r = 1; r <= 5; ++r)
        shown << one.Grid.rows[r][1].trimmed();
    // Variable costs are 5 × 0,33 = 1,65. With fixed costs of 0 the result equals the margin,
    // 0,03.
    EXPECT_EQ(shown, (QStringList{"1,68 €", "1,65 €", "0,03 €", "0,00 €", "0,03 €"}));
    EXPECT_EQ(one.Grid.rows[5][0], "= Gewinn:");

    const QList<TArtikelSatz> four = {UmsatzTestArticle("Alpha", 1000, 50.005, 20), eins,
                                      UmsatzTestArticle("Gamma", 200, 60, 70),
                                      UmsatzTestArticle("Delta", 7, 1000, 100.5)};
    // The price 50,005 shows three decimals, while the cost 20 shows two.
    EXPECT_EQ(trimmed(ArticleListTable(four).rows[2]).mid(3, 2),
              (QStringList{"50,005 €", "20,00 €"}));
    // Turnover 50.005 + 1,675 + 12.000 + 7.000 = 69.006,675 and variable costs 20.000 + 1,65 +
    // 14.000 + 703,50 = 34.705,15. The margin 34.301,525 shows as 34.301,53, and 34.301,525 −
    // 34.302 = −0,475 shows as −0,48, a loss.
    const ProfitStatement loss = ProfitStatementOf(four, 34302, false);
    shown.clear();
    for (int r = 1; r <= 5; ++r)
        shown << loss.Grid.rows[r][1].trimmed();
    EXPECT_EQ(shown,
              (QStringList{"69.006,68 €", "34.705,15 €", "34.301,53 €", "34.302,00 €", "-0,48 €"}));
    EXPECT_EQ(loss.Grid.rows[5][0], "= Verlust:");

    // The margin list: each row and the running sum rounded once.
    const ArticleAbcSource source(four, ArticleAbcSource::KeyField::Margin);
    AbcState state;
    state.Ranking = RankArticles(source);
    const AbcPass pass = ClassifyAbcList(MarginAbcInstance(), source, state, QStringLiteral(" €"));
    QStringList margins, running;
    // Data rows start at 2. Column 4 holds each margin and column 6 the running sum.
    for (int r = 2; r < pass.Grid.rows.size(); ++r) {
        margins << pass.Grid.rows[r][4].trimmed();
        running << pass.Grid.rows[r][6].trimmed();
    }
    EXPECT_EQ(margins, (QStringList{"30.005,00", "6.296,50", "0,03", "-2.000,00"}));
    // 30.005 + 6.296,50 + 0,025 = 36.301,525 shows as 36.301,53. The sum is rounded from the exact
    // figures, not from the rounded rows.
    EXPECT_EQ(running, (QStringList{"30.005,00", "36.301,50", "36.301,53", "34.301,53"}));
}

TEST_F(UmsatzAuswertung, PassesLeaveLetterAndShareInTheArticles)
{
    // The list is not const because the classification writes letter and share back into these
    // articles.
    QList<TArtikelSatz> articles = {UmsatzTestArticle("Klein", 1, 200, 0),
                                    UmsatzTestArticle("Groß", 1, 800, 0)};
    AbcState state;
    const ArticleAbcSource source(articles, ArticleAbcSource::KeyField::Turnover);
    state.Ranking = RankArticles(source);
    ClassifyAbcList(TurnoverAbcInstance(), source, state, QStringLiteral(" €"));
    EXPECT_EQ(articles[1].GroupLetter, QLatin1Char('A'));
    // Groß has 800 of the 1000 turnover, 80 % and group A; Klein's 20 % falls in B.
    EXPECT_DOUBLE_EQ(articles[1].Share, 80);
    EXPECT_EQ(articles[0].GroupLetter, QLatin1Char('B'));
    EXPECT_DOUBLE_EQ(articles[0].Share, 20);
}

TEST_F(UmsatzAuswertung, RecordsAreStoredAndDeletedInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("laden.udb"));
    ASSERT_TRUE(WriteArticleFile(path, {}));
    const TArtikelSatz one = UmsatzTestArticle("Eins", 1, 10, 5);
    const TArtikelSatz two = UmsatzTestArticle("Zwei", 2, 20, 5);
    const TArtikelSatz three = UmsatzTestArticle("Drei", 3, 30, 5);
    // Record numbers count from 1. Storing at one past the end appends; storing at an existing
    // number overwrites that record in place.
    EXPECT_TRUE(StoreArticleRecord(path, 1, one));
    EXPECT_TRUE(StoreArticleRecord(path, 2, three));
    EXPECT_TRUE(StoreArticleRecord(path, 2, two));  // replaced
    EXPECT_TRUE(StoreArticleRecord(path, 3, three));
    // With three records stored, number 5 would leave a gap, so it is refused.
    EXPECT_FALSE(StoreArticleRecord(path, 5, one));  // no gap
    EXPECT_EQ(testsupport::ReadAll(path), ArticleToRecord(one).Bytes() +
                                              ArticleToRecord(two).Bytes() +
                                              ArticleToRecord(three).Bytes());

    // Deleting record 2 moves record 3 up, so the file shrinks by one record.
    EXPECT_TRUE(DeleteArticleRecord(path, 2));
    EXPECT_EQ(testsupport::ReadAll(path),
              ArticleToRecord(one).Bytes() + ArticleToRecord(three).Bytes());
    // Only two records remain, so 3 is out of range; 0 is refused too.
    EXPECT_FALSE(DeleteArticleRecord(path, 3));
    EXPECT_FALSE(DeleteArticleRecord(path, 0));

    // A damaged file is left alone.
    testsupport::WriteAll(path, QByteArray(100, 'x'));
    // 100 bytes is not a multiple of 344, so store and delete both refuse and leave the bytes
    // untouched.
    EXPECT_FALSE(StoreArticleRecord(path, 1, one));
    EXPECT_FALSE(DeleteArticleRecord(path, 1));
    EXPECT_EQ(testsupport::ReadAll(path), QByteArray(100, 'x'));
}

TEST_F(UmsatzAuswertung, ShippedExampleHoldsAllThreeGroupsAndTwoLosses)
{
    // The example file is found under the source directory taken from the environment.
    const ArticleFileRead read = ReadArticleFile(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                                 QStringLiteral("/data/daten/absatz/demodb.dat"));
    ASSERT_FALSE(read.Error);
    ASSERT_GE(read.Articles.size(), 10);
    int losses = 0;
    for (const TArtikelSatz& a : read.Articles) {
        TArtikelSatz derived = a;
        DeriveArticleFigures(derived);
        // Recomputing the derived figures must change no byte, so every shipped record already
        // matches its quantity, price and cost.
        EXPECT_EQ(ArticleToRecord(derived).Bytes(), ArticleToRecord(a).Bytes())
            << a.Name.toStdString();
        losses += a.Margin < 0;
    }
    EXPECT_EQ(losses, 2);
    // For both keys, the letters A, B and C must all appear in the classification.
    for (const ArticleAbcSource::KeyField key :
         {ArticleAbcSource::KeyField::Turnover, ArticleAbcSource::KeyField::Margin}) {
        const ArticleAbcSource source(read.Articles, key);
        AbcState state;
        state.Ranking = RankArticles(source);
        ClassifyAbcList(key == ArticleAbcSource::KeyField::Turnover ? TurnoverAbcInstance()
                                                                    : MarginAbcInstance(),
                        source, state, QStringLiteral(" €"));
        for (const char* letter : {"A", "B", "C"})
            EXPECT_TRUE(state.Letters.contains(QString::fromLatin1(letter))) << letter;
    }
}

}  // namespace
