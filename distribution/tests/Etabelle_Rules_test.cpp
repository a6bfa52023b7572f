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
        rtl::SetFormatSettings(rtl::GermanSettings());
        WriteETabelleHeadings(grid, weighted);
    }
    // Weights 50/50, A 3/1, B 2/4.
    void FillExample()
    {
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
    grid.at(5, 4) = "abc";  // no number: counts as 0
    ASSERT_FALSE(EvaluateETabelle(s, grid, weighted));
    EXPECT_TRUE(s.DecisionDataEntered);
    EXPECT_EQ(grid.at(2, 1), "   100");
    EXPECT_EQ(grid.at(3, 1), "     4");
    EXPECT_EQ(grid.at(4, 1), "     6");
    EXPECT_EQ(grid.at(5, 1), "     0");
    EXPECT_EQ(weighted.at(0, 2), "  150");
    EXPECT_EQ(weighted.at(0, 3), "   50");
    EXPECT_EQ(weighted.at(0, 1), "   200");
    EXPECT_EQ(weighted.at(1, 1), "   300");
    EXPECT_EQ(s.WeightedPoints[1][1], 200);
}

TEST_F(EtabelleRulesTest, EvaluationStopsAtFirstOutOfRangeCell)
{
    FillExample();
    grid.at(4, 5) = "12";
    grid.at(2, 7) = "-5";
    const auto err = EvaluateETabelle(s, grid, weighted);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "Zahl muss zwischen 1 und 10 liegen!");
    EXPECT_EQ(err->cell, (ETabelleCell{4, 5}));
    EXPECT_FALSE(s.DecisionDataEntered);
    EXPECT_EQ(s.Weights[0], 0);
    EXPECT_EQ(grid.at(2, 1), "");
}

TEST_F(EtabelleRulesTest, EnterStoresCellAndWalksTheGrid)
{
    FillExample();
    StoreETabelleCell(s, grid, weighted, {3, 2});  // points before weight: 3 * 0
    EXPECT_EQ(weighted.at(0, 2), "     0");
    StoreETabelleCell(s, grid, weighted, {2, 2});
    EXPECT_EQ(weighted.at(0, 2), "   150");
    EXPECT_EQ(weighted.at(0, 1), " ");
    EXPECT_EQ(grid.at(2, 1), "    50");
    EXPECT_EQ(grid.at(3, 1), "     3");

    EXPECT_EQ(NextETabelleCell({2, 5}), (ETabelleCell{2, 6}));
    EXPECT_EQ(NextETabelleCell({2, 13}), (ETabelleCell{3, 2}));
    EXPECT_EQ(NextETabelleCell({6, 13}), std::nullopt);
}

TEST_F(EtabelleRulesTest, ClearBlanksInputAndValues)
{
    FillExample();
    grid.at(1, 2) = "Preis";
    ASSERT_FALSE(EvaluateETabelle(s, grid, weighted));
    ClearETabelle(s, grid, weighted);
    EXPECT_FALSE(s.DecisionDataEntered);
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
    grid.at(3, 1) = "  999";  // stale sum in the file
    ASSERT_TRUE(SaveETabelleFile(path, grid));
    const QByteArray bytes = testsupport::ReadAll(path);
    EXPECT_EQ(bytes.count("\r\n"), ETabelleFileLines);
    EXPECT_TRUE(bytes.contains("Qualit\xe4t\r\n"));

    ETabelleGrid loaded;
    ETabelleWeightedGrid loadedWeighted;
    ASSERT_TRUE(LoadETabelleFile(path, loaded, loadedWeighted));
    EXPECT_EQ(loaded.cells, grid.cells);
    ASSERT_FALSE(EvaluateETabelle(s, loaded, loadedWeighted));
    EXPECT_EQ(loaded.at(3, 1), "     4");
    EXPECT_EQ(loadedWeighted.at(1, 1), "   300");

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
    };
    FillExample();
    const ETabelleGrid before = grid;
    for (const auto& [what, bytes] : files) {
        testsupport::WriteAll(path, bytes);
        EXPECT_FALSE(LoadETabelleFile(path, grid, weighted)) << what;
        EXPECT_EQ(grid.cells, before.cells) << what;
    }
    testsupport::WriteAll(path, shortFile + "x\r\n");
    EXPECT_TRUE(LoadETabelleFile(path, grid, weighted));  // 98 lines of text
    grid = before;
    EXPECT_FALSE(LoadETabelleFile(dir.filePath("none.eta"), grid, weighted));
    EXPECT_EQ(grid.cells, before.cells);
}

TEST_F(EtabelleRulesTest, PrintGridHoldsBothGridsAndTheSums)
{
    FillExample();
    ASSERT_FALSE(EvaluateETabelle(s, grid, weighted));
    const ETabellePrintGrid p = BuildETabellePrintGrid(grid, weighted);
    EXPECT_EQ(p.at(0, 0), " ");
    EXPECT_EQ(p.at(2, 0), "Gewichtung");
    EXPECT_EQ(p.at(9, 0), "ENTSCHEIDUNGSALTERNATIVEN");
    EXPECT_EQ(p.at(1, 1), " Entscheidungskriterien ");
    EXPECT_EQ(p.at(7, 3), "  150");
    EXPECT_EQ(p.at(3, 15), "     4");
    EXPECT_EQ(p.at(8, 15), "   300");
}

}  // namespace
