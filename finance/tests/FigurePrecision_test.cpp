// Figures with more digits than a double holds: which texts count, and the
// refusal at "Auswertung" of the finance sub-programs, once, with the entry
// kept.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"
#include "finance/tests/FinanzFormFixture.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include <functional>

#include "testsupport/PrintQString.h"

namespace {

TEST(FigurePrecision, SignificantDigitsBeyondFifteen)
{
    const struct {
        const char* text;
        bool beyond;
    } cases[] = {
        {"", false},
        {"0", false},
        {"999999999999999", false},        // 15 digits
        {"1000000000000000", false},       // 10^15 is held exactly
        {"1.000.000.000.000.000", false},  // with separators
        {"123456789012345,6", true},       // 16 significant digits
        {"12345678901234567", true},
        {"-12345678901234567", true},
        {"0,000000000000000001", false},
        {"100000000000000000001", true},
        {"12,5", false},
        {"abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FigureBeyondPrecision(QString::fromUtf8(c.text)), c.beyond);
    }
}

using testing_ui::processEvents;

class FinanzPrecisionTest : public FinanzFormFixture {};

// Each sub-program with one figure of 17 digits: one message, the entry
// panel stays with the figure as typed.
TEST_F(FinanzPrecisionTest, AuswertungRefusesOnceAndKeepsTheEntry)
{
    testing_ui::showActive(form);
    TFormFinanz& f = *form;
    struct Case {
        const char* name;
        std::function<void()> open;
        TEdit* field;
        TPanel* entry;
        TBitBtn* evaluate;
    };
    const auto fremd = [&f](int item) {
        return [&f, item] {
            f.ButtonFremd->Click();
            f.RadioGroupFremd->SetItemIndex(item);
        };
    };
    const Case cases[] = {
        {"Selbstfinanzierung", [&f] { f.ButtonSelbst->Click(); }, f.EditAbschr2, f.PanelAbschrEin,
         f.BitBtnAbschreibung},
        {"Kapitalerhöhung", [&f] { f.ButtonEigen->Click(); }, f.EditKapAgEin1, f.PanelEigenEin,
         f.BitBtnEigenAus},
        {"Annuitätendarlehen", fremd(0), f.EditSumme, f.PanelEin, f.BitBtnTab1},
        {"Leasing", fremd(1), f.EditAnschaffkosten, f.PanelLeasingEin, f.BitBtnLeasing},
        {"Ratenkredit", fremd(2), f.EditKredSumme, f.PanelRateEin, f.BitBtnRaten},
        {"Darlehensformen", fremd(3), f.EditDarlSumme, f.PanelDarlEin, f.BitBtnDarl},
    };
    const QString big = QStringLiteral("12345678901234567");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        c.open();
        c.field->SetText(big);
        c.evaluate->Click();
        processEvents();
        EXPECT_EQ(script.texts(), QStringList{FiguresTooLargeMessage()});
        EXPECT_TRUE(c.entry->isVisible());
        EXPECT_EQ(c.field->Text(), big);
    }
}

}  // namespace
