// "Kostenvergleich" of the discount models as the user reaches it: figures,
// "Auswertung", the comparison on the sheets and in the grid, its print
// and the way back.
#include "procurement/tests/BeschFormFixture.h"
#include "procurement/tests/BeschPrintRecording.h"

#include "procurement/U_OptBestComparison.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// The discount scale as the user types it, with comma decimals: from 400 pieces the price is 9,5,
// and from 800 pieces it is 9.
const std::array<const char*, 4> kCmpScale{"400", "9,5", "800", "9"};

class BeschComparison : public beschtest::BeschForm {
protected:
    // The base SetUp runs first because it creates the form. Recording on both sheets then starts
    // before any evaluation, so drawnOn sees everything drawn since the last ClearRecord.
    void SetUp() override
    {
        BeschForm::SetUp();
        form->BlattOptBest->Canvas().SetRecording(true);
        form->BlattOptBest1->Canvas().SetRecording(true);
    }

    // True only if exactly this text, leading and trailing blanks included, was drawn on the
    // sheet.
    bool drawnOn(TBlatt* sheet, const char* text) const
    {
        return sheet->Canvas().FirstText(QString::fromUtf8(text)) != nullptr;
    }
};

TEST_F(BeschComparison, Model7ShowsTheAlternativesAndPrintsThem)
{
    evaluateModel(7, {"1000", "100", nullptr, "10", "20", nullptr, nullptr}, kCmpScale);
    ASSERT_TRUE(form->BitBtnBMKostVergl->Visible());
    // The evaluation has already drawn on this sheet, so clearing it makes the checks below see
    // only what the comparison draws.
    form->BlattOptBest1->Canvas().ClearRecord();
    form->BitBtnBMKostVergl->Click();

    // The same button toggles: while the comparison is shown its caption reads "Kosten", and a
    // second click leads back.
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Kosten");
    EXPECT_FALSE(form->BlattOptBest->isVisible());
    EXPECT_TRUE(form->BlattOptBest1->isVisible());
    // 9.845,00 € is the total at 800 pieces: the 9.000 purchase at price 9 plus 845 of costs.
    for (const char* text : {"VERGLEICH DER GESAMTKOSTEN",
                             " 1. Alternative: Bestellmenge = Mindestmenge der 2. Rabattstufe",
                             " 3. Alternative: Optimum der Grundstufe",
                             "OPTIMALE BESTELLMENGE (Stück) : ", "      800,00", "  9.845,00 €"})
        EXPECT_TRUE(drawnOn(form->BlattOptBest1, text)) << text;

    // The grid has two header rows and one row for each of the three alternatives, so 5 rows;
    // Cells takes the column first, then the row.
    TStringGrid& grid = *form->StringGrid;
    EXPECT_EQ(grid.ColCount(), 7);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.ColWidths(0), 40);
    EXPECT_EQ(grid.Cells(6, 0), " GESAMTKOSTEN    ");
    EXPECT_EQ(grid.Cells(0, 4), " 3");
    EXPECT_EQ(grid.Cells(6, 2), "       9.845,00 €");
    EXPECT_EQ(form->PrintList1.value(0), "OPTIMALE BESTELLMENGE BEI RABATTSTAFFELUNG");

    {
        // The braces end the print recording before the way back is clicked.
        BeschPrintRecording print;
        form->SpeedButtonOptBestDruck->click();
        EXPECT_TRUE(
            print.printed(" 2. Alternative: Bestellmenge = Mindestmenge der 1. Rabattstufe"));
        EXPECT_TRUE(print.printed("       9.845,00 €"));
    }

    // Back to the optimum's sheets.
    form->BlattOptBest1->Canvas().ClearRecord();
    form->BitBtnBMKostVergl->Click();
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Kostenvergleich");
    // The record was cleared just before, so this shows the comparison was not drawn again.
    EXPECT_FALSE(drawnOn(form->BlattOptBest1, "VERGLEICH DER GESAMTKOSTEN"));
    EXPECT_TRUE(drawnOn(form->BlattOptBest1, " OPTIMALE BESTELLMENGE            :  "));
}

TEST_F(BeschComparison, Model12KeepsItsInputsBesideTheComparison)
{
    // At a width of 1000 the left sheet must be 1000 / 5 * 2 = 400.
    form->resize(1000, 700);
    evaluateModel(12, {"1000", "100", "500", "10", "20", "30", "60"}, kCmpScale);
    form->BitBtnBMKostVergl->Click();
    EXPECT_TRUE(form->BlattOptBest->isVisible());
    EXPECT_TRUE(form->BlattOptBest1->isVisible());
    EXPECT_EQ(form->BlattOptBest->width(), form->Width() / 5 * 2);
    EXPECT_TRUE(drawnOn(form->BlattOptBest, "Rabattstufe 2: Stückpreis je Mengeneinheit :"));
    EXPECT_TRUE(drawnOn(form->BlattOptBest1, "K O S T E N V E R G L E I C H"));
    EXPECT_TRUE(drawnOn(form->BlattOptBest1, "KOSTEN FREMDLAGER :"));

    BeschPrintRecording print;
    form->SpeedButtonOptBestDruck->click();
    EXPECT_TRUE(print.printed("Kapazitätsgrenze des Eigenlagers (Stück) :"));
    EXPECT_TRUE(print.printed("KOSTEN FREMDLAGER :"));
}

TEST_F(BeschComparison, TooLargeResultsSayItOnce)
{
    // A base-level optimum of ten thousand million pieces.
    ui::DialogScript script;
    // With these inputs the formatted figures no longer fit on the screen.
    evaluateModel(7, {"1000000000000", "100000000", nullptr, "10", "20", nullptr, nullptr},
                  {"20000000000", "9,5", "30000000000", "9"});
    // Only the messages raised by the comparison click are counted.
    script.clearShown();
    form->BitBtnBMKostVergl->Click();
    EXPECT_EQ(script.texts(), QStringList{kOptResultsTooLarge});
    EXPECT_EQ(script.last().text,
              "Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
              "Beginnen Sie erneut mit kleineren Eingabedaten !");
    EXPECT_TRUE(drawnOn(form->BlattOptBest1, "VERGLEICH DER GESAMTKOSTEN"));
    // The sheet still gets its title, but the grid row of the first alternative stays empty.
    EXPECT_EQ(form->StringGrid->Cells(0, 2), "");
}

}  // namespace
