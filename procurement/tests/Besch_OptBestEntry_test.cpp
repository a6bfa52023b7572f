// The order-quantity entry as the user works it: a restriction ticked
// needs its figure, and unticking and ticking it again keeps the figure.
#include "procurement/tests/BeschFormFixture.h"

#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using OptBestEntryForm = beschtest::BeschForm;

TEST_F(OptBestEntryForm, ARestrictionTickedAgainKeepsItsFigure)
{
    // Records every dialog shown; the evaluation must show none.
    ui::DialogScript script;
    evaluateModel(4, {"12000", "100", "", "10", "20", "", "60"});
    ASSERT_TRUE(script.shown().isEmpty());
    ASSERT_TRUE(form->PanelBlattOptBest->isVisible());

    form->BitBtnOptBestNeu->Click();
    // Unticking the backorder restriction hides its figure and drops model 4 back to model 1.
    form->CheckBox3->click();
    EXPECT_FALSE(form->EditOptBestEin7->isVisible());
    EXPECT_EQ(Besch.OptBest.OptModel, 1);
    // Ticking it again shows the field with the figure it had before, not an emptied one.
    form->CheckBox3->click();
    EXPECT_TRUE(form->EditOptBestEin7->isVisible());
    EXPECT_EQ(form->EditOptBestEin7->Text(), "60");

    // The same for the capacity, also across a model with discounts.
    form->CheckBox1->click();
    // The capacity figure is typed while its box is ticked. The unticking and the discount tick
    // that follow must not lose it.
    form->EditOptBestEin3->SetText(QStringLiteral("500"));
    form->CheckBox1->click();
    form->CheckBox4->click();
    form->CheckBox1->click();
    // Backorders are still ticked here, so capacity, discounts and backorders together give model
    // 11.
    EXPECT_EQ(Besch.OptBest.OptModel, 11);
    EXPECT_EQ(form->EditOptBestEin3->Text(), "500");

    // A new case of the sub-program starts empty.
    form->ButtonOptBest->Click();
    // A new case clears the stored figure, so the field comes back empty.
    form->CheckBox3->click();
    EXPECT_EQ(form->EditOptBestEin7->Text(), "");
}

TEST_F(OptBestEntryForm, ATickedRestrictionWithoutItsFigureIsRefused)
{
    // Each case ticks a restriction but leaves its figure empty or 0. field is the number of the
    // edit that should take the focus.
    const struct {
        const char* what;
        int model;
        std::array<const char*, 7> inputs;
        int field;
        const char* message;
    } cases[] = {
        {"backorders, rate emptied",
         4,
         {"12000", "100", "", "10", "20", "", ""},
         7,
         "Der Verzugskostensatz muß größer als 0 sein.\nBitte korrigieren !"},
        {"backorders, rate 0",
         4,
         {"12000", "100", "", "10", "20", "", "0"},
         7,
         "Der Verzugskostensatz muß größer als 0 sein.\nBitte korrigieren !"},
        {"capacity empty",
         2,
         {"1000", "50", "", "10", "10", "", ""},
         3,
         "Die Kapazität des Eigenlagers muß größer als 0 sein.\nBitte korrigieren !"},
        {"capacity empty, discounts",
         8,
         {"1000", "50", "", "10", "10", "", ""},
         3,
         "Die Kapazität des Eigenlagers muß größer als 0 sein.\nBitte korrigieren !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh script for each case, so the one expected message is counted per case.
        ui::DialogScript script;
        // The discount scale only matters for model 8.
        evaluateModel(c.model, c.inputs, {"400", "9", "800", "8"});
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(Focused(), form->OptBestEdit(c.field));
        // The refusal keeps the entry panel open and shows neither the sheets nor the grid.
        EXPECT_TRUE(form->PanelOptBestEin->isVisible());
        EXPECT_FALSE(form->PanelBlattOptBest->isVisible());
        EXPECT_FALSE(form->PanelStringGrid->isVisible());
    }
}

}  // namespace
