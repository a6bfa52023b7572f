// Print dispatch, detail columns and service-level check of the
// order-quantity result views.
#include "procurement/U_OptBestViews.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class OptViews : public ::testing::Test {
protected:
    // The formatted cells below expect German number settings, such as "10.102,50 €".
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

// One row of the dispatch: the model, whether its capacity binds, the two
// captions, and the job with its columns and lists.
struct OptViewsPrintRow {
    int model;
    bool binds;
    const char* comparison;
    const char* detail;
    OptPrintKind kind;
    std::vector<int> columns;
    OptPrintLists lists;
};

TEST_F(OptViews, PrintJobPerModelCaseAndView)
{
    using K = OptPrintKind;
    using L = OptPrintLists;
    const char* cmp = "Kostenvergleich";
    const char* total = "Gesamtkosten";
    // Unknown captions or models give K::None: model 12 with "Optima" and model 13 both print
    // nothing.
    const OptViewsPrintRow rows[] = {
        {1, false, cmp, total, K::PairsAndGrid, {11}, L::List1},
        {2, true, cmp, total, K::PairsSideBySideAndGrid, {11, 12}, L::List1And2},
        {3, false, cmp, total, K::PairsSideBySideAndGrid, {11, 12}, L::List1And2},
        {3, true, cmp, total, K::PairsBesideValuesAndGrid, {11, 3, 4, 4}, L::List1And2},
        {4, false, cmp, "Lagerkosten", K::PairsAndGrid, {15}, L::List1},
        {5, false, cmp, total, K::PairsSideBySideAndGrid, {11, 12}, L::List1And2},
        {5, true, cmp, total, K::PairsBesideTriplesAndGrid, {11, 9, 3}, L::List1And2},
        {6, false, cmp, total, K::PairsSideBySideAndGrid, {11, 14}, L::List1And2},
        {6, true, "Optima", total, K::QuadColumnsPortraitThenGrid, {9, 13, 17}, L::List1},
        {7, false, "Kosten", total, K::PairsAndGrid, {11}, L::List1},
        {7, false, cmp, total, K::PairsSideBySideAndGrid, {11, 13}, L::List1And2},
        {8, true, "Kosten", total, K::PairsAndGrid, {11}, L::List1},
        {8, true, cmp, "Lagerkosten", K::PairsBesideTriplesAndGrid, {11, 9, 2}, L::List1And2},
        {8, false, cmp, total, K::StaggeredPairsAndGrid, {11, 12}, L::List1And2},
        {9, true, "Kosten", total, K::PairsAndGrid, {11}, L::List1},
        {9, false, cmp, total, K::PairsSideBySideAndGrid, {11, 12}, L::List1And2},
        {9, true, cmp, total, K::QuadColumnsAndGrid, {12, 16, 20}, L::List2},
        {10, false, "Kosten", "Lagerkosten", K::PairsAndGrid, {11}, L::Joined},
        {10, false, "Kosten", total, K::PairsSideBySideAndGrid, {11, 14}, L::List1And2},
        {11, true, "Kosten", total, K::PairsAndGrid, {11}, L::List1},
        {11, false, cmp, "Lagerkosten", K::PairsAndGrid, {11}, L::Joined},
        {11, false, cmp, total, K::PairsSideBySideAndGrid, {11, 12}, L::List1And2},
        {11, true, cmp, "Lagerkosten", K::TriplesAndGrid, {12, 4}, L::Joined},
        {11, true, cmp, total, K::PairsBesideTriplesAndGrid, {12, 7, 3}, L::List1And2},
        {12, false, cmp, total, K::PairsSideBySideAndGrid, {11, 14}, L::List1And2},
        {12, false, cmp, "Lagerkosten", K::PairsAndGrid, {11}, L::Joined},
        {12, false, "Kosten", total, K::PairsAndGrid, {11}, L::List1},
        {12, true, cmp, total, K::QuadsAndGrid, {12, 4, 4}, L::Joined},
        {12, true, "Kosten", "Lagerkosten", K::QuadsAndGrid, {12, 4, 4}, L::Joined},
        {12, false, "Optima", total, K::None, {}, L::List1},
        {13, false, cmp, total, K::None, {}, L::List1},
    };
    for (const OptViewsPrintRow& row : rows) {
        OptBestState s;
        s.OptModel = quint16(row.model);
        s.OptCapacity = 100;
        // The quantity each model compares the capacity with.
        const double decisive = row.binds ? 150 : 100;
        // Every quantity a model might compare with the capacity gets the same value, so the
        // outcome does not depend on which field a model reads.
        s.EoqQty = s.EoqStock = s.OptQty = s.OptMaxStock = decisive;
        // CapExceeded is kept in step with the quantities so that both signals agree.
        s.CapExceeded = row.binds;
        const OptPrintJob job =
            OptPrintJobFor(s, QString::fromUtf8(row.comparison), QString::fromUtf8(row.detail));
        const std::string where = std::to_string(row.model) + (row.binds ? " binds, " : " fits, ") +
                                  row.comparison + ", " + row.detail;
        EXPECT_EQ(job.kind, row.kind) << where;
        EXPECT_EQ(job.columns, row.columns) << where;
        // For K::None the lists field carries no meaning and is left unchecked.
        if (row.kind != K::None)
            EXPECT_EQ(job.lists, row.lists) << where;
    }
}

TEST_F(OptViews, DetailColumnsOfTheOutsideStoreModels)
{
    OptBestState s;
    s.OptModel = 3;
    s.OptPurchaseCost = 10000;
    // Only rows 1 to 11 are filled; row 0 stays at its default.
    for (int i = 1; i <= 11; ++i) {
        s.RowOrderingCost[i] = 100;
        s.RowOwnStoreCost[i] = i;
        s.RowOutsideStoreCost[i] = 0.5;
        s.RowPurchaseCost[i] = 9000;
    }
    const OptDetailColumns totals = OptDetailColumnsFor(s, true, 11);
    EXPECT_EQ(totals.heads[0][0], "SUMME BESTELLFIXE");
    EXPECT_EQ(totals.heads[2][1], "     ");
    EXPECT_EQ(totals.cells[0].size(), 11);
    // Cell 1 comes from row 2: ordering cost 100 + own store cost 2 + outside store cost 0,5 =
    // 102,50.
    EXPECT_EQ(totals.cells[0].at(1), "       102,50 €");
    // For model 3 the purchase column shows OptPurchaseCost (10000) rather than the per-row 9000,
    // and the total is 102,50 + 10.000,00.
    EXPECT_EQ(totals.cells[1].at(1), "    10.000,00 €");
    EXPECT_EQ(totals.cells[2].at(1), "    10.102,50 €");
    s.OptModel = 9;
    // Model 9 uses the per-row purchase cost of 9000 instead.
    EXPECT_EQ(OptDetailColumnsFor(s, true, 11).cells[1].at(0), "     9.000,00 €");

    // Components; a shorter table takes only its rows.
    const OptDetailColumns parts = OptDetailColumnsFor(s, false, 4);
    EXPECT_EQ(parts.heads[1][1], "  FREMDLAGER ");
    // Each cell is the row's own store cost plus 0,5 of outside store cost, so row 1 gives 1 + 0,5
    // = 1,50.
    EXPECT_EQ(parts.cells[2], (QStringList{"         1,50 €", "         2,50 €", "         3,50 €",
                                           "         4,50 €"}));
}

TEST_F(OptViews, ServiceLevelIsANumberFromZeroToHundred)
{
    // The accepted range includes both 0 and 100. A leading blank and a German decimal comma are
    // accepted, while empty text, words and values outside the range all give no value.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"90", 90},
        {" 75,00", 75},
        {"0", 0},
        {"100", 100},
        {"100,01", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"neunzig", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadServiceLevel(QString::fromUtf8(text)), expected) << text;
}

}  // namespace
