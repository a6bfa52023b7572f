// The three print pages of the balance analysis: positions, the mended
// ranges for many companies, and what an analysis without an income
// statement prints.
#include "finance/U_Druck.h"
#include "finance/U_bilanz.h"

#include "rtl/Regional.h"
#include "shell/drucken.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Fixture around one BalanceAnalysisState that the page-layout builders read; German format
// settings make figures come out as "2,50".
class BilanzPagesTest : public testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Compares trimmed texts on both sides, so padded cells still match; returns the first match
    // or nullptr.
    static const SheetItem* find(const SheetLayout& l, const QString& text)
    {
        for (const SheetItem& i : l.items)
            if (i.text.trimmed() == text.trimmed())
                return &i;
        return nullptr;
    }
    // Starts at 100, so an empty layout gives 100; a Line item also counts its second end y2.
    static double lowest(const SheetLayout& l)
    {
        double y = 100;
        for (const SheetItem& i : l.items)
            y = std::min({y, i.y, i.kind == SheetItem::Line ? i.y2 : i.y});
        return y;
    }
    // Gives the first n companies the same stock of 100, short-term liabilities of 50 and factor
    // values; the Z-factor values 2.5 and 2.2 come back on the page as "2,50" and "2,20".
    void companies(int n)
    {
        s.BilanzCount = n;
        for (int j = 0; j < n; ++j) {
            s.BilanzSlots[SlotVorraete][j] = 100;
            s.BilanzSlots[SlotKurzfristigeVerb][j] = 50;
            s.Faktor2[j] = 0.3;
            s.ZFaktor[j] = 2.5;
            s.ZFaktorAusschuettung[j] = 2.2;
        }
    }
    BalanceAnalysisState s;
};

TEST_F(BilanzPagesTest, OneCompanyStandsWhereThePageSays)
{
    companies(1);
    const QList<SheetLayout> page1 = StructureLiquidityPageLayouts(s);
    ASSERT_EQ(page1.size(), 2);
    EXPECT_TRUE(page1[0].upperHalf);
    EXPECT_DOUBLE_EQ(page1[0].yMin, -5);
    EXPECT_DOUBLE_EQ(page1[1].yMin, -8);
    // Heading positions are read through find without a null check, so each heading must be
    // present.
    EXPECT_DOUBLE_EQ(find(page1[0], "KAPITALSTRUKTUR (Passivseite)")->y, 2);
    // The capital-structure row: number at y -3.
    int rowsAtMinus3 = 0;
    // Counts right-aligned items on y -3; the test expects four of them for one company.
    for (const SheetItem& i : page1[0].items)
        rowsAtMinus3 += i.kind == SheetItem::RightText && i.y == -3;
    EXPECT_EQ(rowsAtMinus3, 4);
    EXPECT_DOUBLE_EQ(find(page1[1], "LIQUIDITÄT")->y, 2);
    // Z-factor: "0 %" and "100 %" columns hold Retained and Distributed.
    const SheetLayout lower2 = ProfitabilityPageLayouts(s)[1];
    EXPECT_NE(find(lower2, "2,50"), nullptr);
    EXPECT_NE(find(lower2, "2,20"), nullptr);
}

TEST_F(BilanzPagesTest, ManyCompaniesStayInsideTheirHalf)
{
    companies(5);
    // Every half of all three pages must keep its lowest item or rule end at or above its own
    // yMin.
    for (const QList<SheetLayout>& page :
         {StructureLiquidityPageLayouts(s), ProfitabilityPageLayouts(s), OtherFiguresPageLayouts(s)})
        for (const SheetLayout& half : page)
            EXPECT_GE(lowest(half), half.yMin);
    companies(2);
    EXPECT_DOUBLE_EQ(StructureLiquidityPageLayouts(s)[0].yMin, -5);  // the page's own range
}

TEST_F(BilanzPagesTest, WithoutIncomeStatementTheFiguresAreZeroAndStars)
{
    companies(2);
    const SheetLayout page3 = OtherFiguresPageLayouts(s)[0];
    // Only the first half of page three is searched; with no income statement entered it must hold
    // six "****" cells.
    int stars = 0;
    for (const SheetItem& i : page3.items)
        stars += i.text.trimmed() == "****";
    EXPECT_EQ(stars, 6);

    // Each page is a job of its own, with the title.
    ui::TPrinter& p = ui::Printer();
    // Recording-only mode with a recording canvas lets the test read back the printed texts.
    p.SetRecordingOnly(true);
    p.Canvas().SetRecording(true);
    ForceLandscape = false;
    const std::pair<void (*)(const BalanceAnalysisState&), const char*> pages[] = {
        {PrintStructureLiquidityPage, "LIQUIDITÄT"},
        {PrintProfitabilityPage, "Z-FAKTOR (KONKURSINDIKATOR)"},
        {PrintOtherFiguresPage, "SONSTIGE KENNZAHLEN"}};
    for (const auto& [print, section] : pages) {
        // The record is cleared before each page, so each count belongs to that page alone.
        p.Canvas().ClearRecord();
        print(s);
        EXPECT_EQ(p.Canvas().FindTexts("Bilanz- und Ergebnisanalyse").size(), 1);
        EXPECT_EQ(p.Canvas().FindTexts(QString::fromUtf8(section)).size(), 1) << section;
    }
    // Recording is switched off again so later tests print normally.
    p.Canvas().SetRecording(false);
    p.SetRecordingOnly(false);
}

}  // namespace
