// Fixed print tables by code, on the printer's recorded page.
#include "finance/U_Druck.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class DruckByCode : public ::testing::Test {
protected:
    // Every test reads back the recorded canvas, so the record starts empty, in German number
    // format, on a fixed page and font, with bold off so that a bold caption is known to come from
    // the code under test.
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        ui::TPrinter& p = ui::Printer();
        p.SetRecordingOnly(true);
        p.SetPaperSizeMm(QSizeF(200, 280));
        p.SetFontName(QStringLiteral("Arial"));
        p.SetFontSize(10);
        p.Canvas().Font.Bold = false;
        p.Canvas().SetRecording(true);
        p.Canvas().ClearRecord();
        ForceLandscape = false;
    }
    // Clears the global landscape flag and stops recording, so later tests and other suites print
    // normally.
    void TearDown() override
    {
        ForceLandscape = false;
        ui::Printer().Canvas().SetRecording(false);
        ui::Printer().SetRecordingOnly(false);
    }

    // Builds a valid case of 1 000 000 to 1 200 000 capital, par value 5 (200 000 old shares),
    // prices 300 and 200. The checks must pass first because they fill the state that
    // ComputeCapitalIncrease reads; noPar only flips parValue.
    static CapitalIncreaseState example(bool noPar)
    {
        CapitalIncreaseEntries e;
        e.k0 = "1000000";
        e.k1 = "1200000";
        e.ek = "0";
        e.n = "5";
        e.ka = "300";
        e.kn = "200";
        e.parValue = !noPar;
        e.sharesBefore = "200000";
        CapitalIncreaseState s;
        EXPECT_FALSE(CheckCapitalIncreaseEntries(e, s));
        s.AgainstContributions = true;
        s.Caption = QStringLiteral("Kapitalerhöhung gegen Einlagen");
        ComputeCapitalIncrease(s);
        return s;
    }

    static ui::TCanvas& page() { return ui::Printer().Canvas(); }
    // Lines carry no text, so the layout's texts are kept in item order to compare one to one with
    // the texts recorded on the page.
    static QStringList layoutTexts(const SheetLayout& l)
    {
        QStringList texts;
        for (const SheetItem& it : l.items)
            if (it.kind != SheetItem::Line)
                texts << it.text;
        return texts;
    }
};

TEST_F(DruckByCode, Code100CaptionBoldAndValuePerShareByKind)
{
    CapitalIncreaseState s = example(false);
    // Code 100 prints the capital increase table on one portrait page; the caption alone is bold,
    // and the font size is back at 10 afterwards.
    PrintTableByCode(100, s);
    EXPECT_EQ(ui::Printer().Orientation(), ui::poPortrait);
    EXPECT_EQ(ui::Printer().Pages().size(), 1);
    const ui::CanvasOp* caption = page().FirstText("Kapitalerhöhung gegen Einlagen");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->Font.Bold);
    EXPECT_FALSE(page().FirstText("Kurse ")->Font.Bold);
    EXPECT_NE(page().FirstText("Nennwert je Aktie ( \u20AC )"), nullptr);
    EXPECT_EQ(page().FindTexts("             5").size(), 3);
    EXPECT_EQ(ui::Printer().FontSize(), 10);

    page().ClearRecord();
    // The same table for no-par shares labels the row "Wert je Aktie" in place of "Nennwert je
    // Aktie".
    PrintTableByCode(100, example(true));
    EXPECT_NE(page().FirstText("Wert je Aktie ( \u20AC )"), nullptr);
    EXPECT_EQ(page().FirstText("Nennwert je Aktie ( \u20AC )"), nullptr);
}

TEST_F(DruckByCode, Code101MatchesTheScreenAndLandscapeIsForced)
{
    CapitalIncreaseState s = example(false);
    s.S = 7;
    // ForceLandscape overrides the orientation; the recorded texts must equal the rights trading
    // layout's texts, in the same order.
    ForceLandscape = true;
    PrintTableByCode(101, s);
    EXPECT_EQ(ui::Printer().Orientation(), ui::poLandscape);
    EXPECT_EQ(page().Texts(), layoutTexts(RightsTradingTable(s)));
}

TEST_F(DruckByCode, Code104AndCodesWithoutTable)
{
    const double shares[10] = {70, 10, 20, 20, 10, 70, 30, 90, 100, 100};
    // Code 104 prints an ABC analysis from the ten share values and takes no capital increase
    // state.
    PrintTableByCode(104, {}, shares);
    EXPECT_NE(page().FirstText("ABC-ANALYSE"), nullptr);
    // Row A: the group's share and the cumulative one are the same.
    EXPECT_EQ(page().FindTexts(rtl::Format("%13.1n", {10.0})).size(), 3);  // A twice, C once
    EXPECT_EQ(page().FindTexts(rtl::Format("%13.1n", {70.0})).size(), 3);

    // Codes 0 and 102 print no text but still leave exactly one page.
    for (qint32 code : {0, 102}) {
        page().ClearRecord();
        PrintTableByCode(code, example(false));
        EXPECT_TRUE(page().Texts().isEmpty()) << code;
        EXPECT_EQ(ui::Printer().Pages().size(), 1) << code;
    }
}

}  // namespace
