/*
 * Tests the decision table's rules on plain data, with no form: ETabelleState for the stored
 * values, ETabelleGrid for the typed cells and sums, and ETabelleWeightedGrid for weight times
 * points. Before each test the fixture sets German number formats and writes the headings. Cell
 * checks, evaluation and storing one cell fill the grids in the same (column, row) layout. Column
 * 2 holds weights, columns 3 to 6 points, and row 1 the sums. Saving writes the grid one cell per
 * line in a fixed number of CRLF lines. Loading refuses any file that saving could not have
 * written, and any value that typing would refuse.
 */
#include "distribution/Etabelle_Rules.h"

#include "rtl/Regional.h"
#include "testsupport/PrintQString.h"
#include "testsupport/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <utility>

namespace {

class EtabelleRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The number checks depend on the format settings. Under German settings "7,5" and
        // "60.000" are read with the German separators and refused as non-whole numbers.
        rtl::SetFormatSettings(rtl::GermanSettings());
        // Headings first, so later checks can tell input cells from heading cells.
        WriteETabelleHeadings(grid, weighted);
    }
    // Weights 50/50, A 3/1, B 2/4.
    void FillExample()
    {
        // Worked example: A's sum is 3+1=4 and B's is 2+4=6. Weighted, A gets 50·3+50·1=200 and B
        // gets 50·2+50·4=300.
        grid.at(2, 2) = "50";
        grid.at(2, 3) = "50";
        grid.at(3, 2) = "3";
        grid.at(3, 3) = "1";
        grid.at(4, 2) = "2";
        grid.at(4, 3) = "4";
    }
    ETabelleState s;
    ETabelleGrid grid;
    ETabelleWeightedGrid weighted;
};

TEST_F(EtabelleRulesTest, CellChecksWhileTyping)
{
    const QString weightRange = "Zahl muss zwischen 1 und 100 liegen!";
    const QString pointsRange = "Zahl muss zwischen 1 und 10 liegen!";
    const QString notNatural = "Bitte natürliche Zahl eingeben!";
    struct Case {
        int col;
        const char* text;
        std::optional<QString> message;
    };
    // Column 2 takes 1 to 100 and columns 3 to 6 take 1 to 10. "0" and blanks pass without a
    // message, "-" alone is not a natural number, and "-5" or a number too large for an int fails
    // the range check. Columns 0 and 1 take any text.
    const Case cases[] = {
        {3, "1", std::nullopt},     {3, "12", pointsRange},          {3, "10", std::nullopt},
        {2, "-", notNatural},       {2, "-5", weightRange},          {2, "0", std::nullopt},
        {5, "0", std::nullopt},     {2, "100", std::nullopt},        {2, "101", weightRange},
        {2, "999999", weightRange}, {2, "99999999999", weightRange}, {6, "x", notNatural},
        {2, "  ", std::nullopt},    {1, "Preis", std::nullopt},      {0, "abc", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckETabelleCellText(c.col, c.text), c.message) << c.col << " " << c.text;
}

TEST_F(EtabelleRulesTest, EvaluationGivesSumsAndWeightedPoints)
{
    FillExample();
    // A blank cell is read as 0 rather than refused.
    grid.at(5, 4) = " ";  // a cleared cell counts as 0
    ASSERT_FALSE(EvaluateETabelle(s, grid, weighted));
    EXPECT_TRUE(s.DecisionDataEntered);
    // Row 1 gets the column sums, right-aligned in six characters: 50+50=100, 3+1=4, 2+4=6, and 0
    // for column 5.
    EXPECT_EQ(grid.at(2, 1), "   100");
    EXPECT_EQ(grid.at(3, 1), "     4");
    EXPECT_EQ(grid.at(4, 1), "     6");
    EXPECT_EQ(grid.at(5, 1), "     0");
    // Per criterion: 50·3=150 and 50·1=50. Their total, 200, goes into row 1 of the weighted grid,
    // and B's total is 300.
    EXPECT_EQ(weighted.at(0, 2), "  150");
    EXPECT_EQ(weighted.at(0, 3), "   50");
    EXPECT_EQ(weighted.at(0, 1), "   200");
    EXPECT_EQ(weighted.at(1, 1), "   300");
    EXPECT_EQ(s.WeightedPoints[1][1], 200);
}

// Whatever the check while typing refuses stays in its cell and is refused
// at "Ende Eingabe" with the same message: text as much as a number out of
// range. The first such cell (criteria in order, weight before A..D) gets
// the cursor, and nothing is taken.
TEST_F(EtabelleRulesTest, EvaluationRefusesWhatTheEntryRefuses)
{
    const QString weightRange = "Zahl muss zwischen 1 und 100 liegen!";
    const QString pointsRange = "Zahl muss zwischen 1 und 10 liegen!";
    const QString notNatural = "Bitte natürliche Zahl eingeben!";
    struct Case {
        ETabelleCell cell;
        const char* text;
        QString message;
    };
    const Case cases[] = {
        {{4, 3}, "7,5", notNatural},     // points of B, criterion 2
        {{3, 2}, "abc", notNatural},     //
        {{5, 2}, "60.000", notNatural},  // the thousands point is no whole number here
        {{2, 3}, "500", weightRange},    //
        {{2, 3}, "viel", notNatural},    // text in a weight as a weight out of range
        {{2, 2}, "-", notNatural},       //
        {{6, 13}, "12", pointsRange},    // the last cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // State, grid and headings are rebuilt for each case, so only the one changed cell can be
        // refused.
        s.Reset();
        grid = {};
        WriteETabelleHeadings(grid, weighted);
        FillExample();
        grid.at(c.cell.col, c.cell.row) = c.text;
        const auto err = EvaluateETabelle(s, grid, weighted);
        ASSERT_TRUE(err);
        EXPECT_EQ(err->message, c.message);
        EXPECT_EQ(err->cell, c.cell);
        EXPECT_EQ(grid.at(c.cell.col, c.cell.row), c.text);
        EXPECT_FALSE(s.DecisionDataEntered);
        // A refused evaluation stores no weight and writes no sums.
        EXPECT_EQ(s.Weights[0], 0);
        EXPECT_EQ(grid.at(2, 1), "");
    }
    // Two refused cells: criteria in order, the weight before the points.
    FillExample();
    grid.at(4, 5) = "12";
    grid.at(2, 5) = "x";
    grid.at(3, 7) = "-5";
    // Criterion row 5 comes before row 7, and within row 5 the weight in column 2 comes before the
    // points in column 4, so (2,5) is reported.
    EXPECT_EQ(EvaluateETabelle(s, grid, weighted)->cell, (ETabelleCell{2, 5}));
}

TEST_F(EtabelleRulesTest, EnterStoresCellAndWalksTheGrid)
{
    FillExample();
    // Storing points before the weight gives 3·0=0. Storing the weight afterwards updates the cell
    // to 150.
    StoreETabelleCell(s, grid, weighted, {3, 2});  // points before weight: 3 * 0
    EXPECT_EQ(weighted.at(0, 2), "     0");
    StoreETabelleCell(s, grid, weighted, {2, 2});
    EXPECT_EQ(weighted.at(0, 2), "   150");
    // Storing one cell updates the input sums but leaves the weighted total row blank until
    // evaluation.
    EXPECT_EQ(weighted.at(0, 1), " ");
    EXPECT_EQ(grid.at(2, 1), "    50");
    EXPECT_EQ(grid.at(3, 1), "     3");

    // Enter goes along the row as Tab does, then to the next criterion's name.
    EXPECT_EQ(NextETabelleCell({2, 5}), (ETabelleCell{3, 5}));
    // Column 6 is the last of a row. Row 13 is the last criterion, so its last cell has no
    // successor.
    EXPECT_EQ(NextETabelleCell({6, 5}), (ETabelleCell{1, 6}));
    EXPECT_EQ(NextETabelleCell({6, 13}), std::nullopt);
}

TEST_F(EtabelleRulesTest, ClearBlanksInputAndValues)
{
    FillExample();
    grid.at(1, 2) = "Preis";
    ASSERT_FALSE(EvaluateETabelle(s, grid, weighted));
    ClearETabelle(s, grid, weighted);
    EXPECT_FALSE(s.DecisionDataEntered);
    // Clearing blanks inputs, sums and weighted totals to " " but keeps the row and column
    // headings.
    EXPECT_EQ(grid.at(1, 2), " ");
    EXPECT_EQ(grid.at(3, 2), " ");
    EXPECT_EQ(grid.at(2, 1), " ");
    EXPECT_EQ(weighted.at(1, 1), " ");
    EXPECT_EQ(grid.at(0, 2), "    1");
    EXPECT_EQ(grid.at(3, 0), "  A");
    EXPECT_EQ(s.WeightedPoints[1][1], 0);
}

TEST_F(EtabelleRulesTest, FileRoundTripAndStaleSums)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.eta");
    FillExample();
    grid.at(1, 2) = "Qualität";
    // The stale sum is saved as it stands, loaded unchanged, and only replaced once evaluation
    // runs.
    grid.at(3, 1) = "  999";  // stale sum in the file
    ASSERT_TRUE(SaveETabelleFile(path, grid));
    const QByteArray bytes = testsupport::ReadAll(path);
    EXPECT_EQ(bytes.count("\r\n"), ETabelleFileLines);
    // The criterion is written as a single byte of the file's code page rather than as UTF-8.
    EXPECT_TRUE(bytes.contains("Qualit\xe4t\r\n"));

    ETabelleGrid loaded;
    ETabelleWeightedGrid loadedWeighted;
    ASSERT_TRUE(LoadETabelleFile(path, loaded, loadedWeighted));
    EXPECT_EQ(loaded.cells, grid.cells);
    ASSERT_FALSE(EvaluateETabelle(s, loaded, loadedWeighted));
    EXPECT_EQ(loaded.at(3, 1), "     4");
    EXPECT_EQ(loadedWeighted.at(1, 1), "   300");

    // Saving a loaded grid and loading it again is stable: a second save writes the same bytes.
    ASSERT_TRUE(SaveETabelleFile(path, loaded));
    ASSERT_TRUE(LoadETabelleFile(path, grid, weighted));
    const QByteArray again = testsupport::ReadAll(path);
    ASSERT_TRUE(SaveETabelleFile(path, grid));
    EXPECT_EQ(testsupport::ReadAll(path), again);
}

TEST_F(EtabelleRulesTest, ShortOrMissingFileLeavesGridUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.eta");
    QByteArray shortFile;
    for (int i = 0; i < ETabelleFileLines - 1; ++i)
        shortFile += "x\r\n";
    // Fixed seed, so the random file is the same on every run.
    std::mt19937 gen(4);
    QByteArray random(ETabelleFileLines * 6, '\0');
    for (char& c : random)
        c = char(gen() & 0xff);
    // What no save writes: another number of lines, bytes that are no
    // characters of the code page, random bytes.
    const std::pair<const char*, QByteArray> files[] = {
        {"97 lines", shortFile},
        {"99 lines", shortFile + "x\r\nx\r\n"},
        {"a control byte", shortFile + "\x01\r\n"},
        {"an undefined byte", shortFile + "\x9d\r\n"},
        {"random bytes", random},
        {"the last line cut", shortFile + "x"},
        {"text in every cell", shortFile + "x\r\n"},
    };
    FillExample();
    const ETabelleGrid before = grid;
    for (const auto& [what, bytes] : files) {
        testsupport::WriteAll(path, bytes);
        // Every malformed file, and below the missing one, is refused without touching the grid.
        EXPECT_FALSE(LoadETabelleFile(path, grid, weighted)) << what;
        EXPECT_EQ(grid.cells, before.cells) << what;
    }
    grid = before;
    EXPECT_FALSE(LoadETabelleFile(dir.filePath("none.eta"), grid, weighted));
    EXPECT_EQ(grid.cells, before.cells);
}

TEST_F(EtabelleRulesTest, PrintGridHoldsBothGridsAndTheSums)
{
    FillExample();
    ASSERT_FALSE(EvaluateETabelle(s, grid, weighted));
    // The print grid places the input columns and the weighted columns side by side, with the sums
    // in its last row.
    const ETabellePrintGrid p = BuildETabellePrintGrid(grid, weighted);
    EXPECT_EQ(p.at(0, 0), " ");
    EXPECT_EQ(p.at(2, 0), "Gewichtung");
    EXPECT_EQ(p.at(9, 0), "ENTSCHEIDUNGSALTERNATIVEN");
    EXPECT_EQ(p.at(1, 1), " Entscheidungskriterien ");
    EXPECT_EQ(p.at(7, 3), "  150");
    EXPECT_EQ(p.at(3, 15), "     4");
    EXPECT_EQ(p.at(8, 15), "   300");
}

// A file whose weight or points the entry would refuse is no table: the
// saved example with one cell changed, as a hand or another program leaves it.
TEST_F(EtabelleRulesTest, LoaderRefusesWhatTheEntryRefuses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.eta");
    FillExample();
    grid.at(1, 2) = "Preis";
    ASSERT_TRUE(SaveETabelleFile(path, grid));
    const ETabelleGrid before = grid;
    // Splitting on '\n' leaves a '\r' on each line. The replacement line below adds it back, so
    // the file stays CRLF.
    const QList<QByteArray> saved = testsupport::ReadAll(path).split('\n');
    struct Case {
        ETabelleCell cell;
        const char* text;
        bool loads;
    };
    const Case cases[] = {
        {{3, 2}, "abc", false},   {{4, 3}, "60.000", false}, {{2, 2}, "500", false},
        {{5, 4}, "7,5", false},   {{2, 13}, "-3", false},    {{6, 13}, "11", false},
        {{3, 2}, " 10 ", true},   {{2, 2}, "100", true},     {{5, 4}, " ", true},
        {{1, 2}, "60.000", true},  // a criterion is a name
        {{3, 1}, "abc", true},     // a sum is written anew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QList<QByteArray> lines = saved;
        // The file holds one cell per line, column by column, so cell (col,row) is line
        // col·ETabelleRows+row.
        lines[c.cell.col * ETabelleRows + c.cell.row] = QByteArray(c.text) + "\r";
        testsupport::WriteAll(path, lines.join('\n'));
        grid = before;
        ETabelleGrid loaded = before;
        // A marker cell: a refused load must leave the target grid exactly as it was.
        loaded.at(2, 2) = "unchanged";
        EXPECT_EQ(LoadETabelleFile(path, loaded, weighted), c.loads);
        if (c.loads) {
            EXPECT_EQ(loaded.at(c.cell.col, c.cell.row), c.text);
            // An accepted file must also evaluate without error. " 10 " is read with its spaces,
            // and the sum cell is recomputed.
            EXPECT_FALSE(EvaluateETabelle(s, loaded, weighted));
        } else {
            EXPECT_EQ(loaded.at(2, 2), "unchanged");
        }
    }
}

}  // namespace
