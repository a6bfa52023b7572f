// Starting a case over never drops typed figures with one click: a
// sub-program's button, and a game's "Neue Eingabe", "Neues Spiel" or
// "Spielart wechseln" while its entry is open, ask first; "Nein" (the
// default, also Escape) keeps the work, "Ja" starts with the start values.
#include "procurement/tests/BeschFormFixture.h"

#include "rtl/Random.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "testsupport/ControlsTestSupport.h"
#include "testsupport/PrintQString.h"

namespace {

class StartOverForm : public beschtest::BeschForm {
protected:
    // The ABC panel makes its folder below the data folder: keep it in a
    // temporary one, not in the stand-by menu's made-up folder.
    void SetUp() override
    {
        BeschForm::SetUp();
        ASSERT_TRUE(dataDir.isValid());
        Besch.BeschDataDir = dataDir.path();
    }
    QTemporaryDir dataDir;

    // Types text into field as the user does (it marks the window).
    void typeInto(TEdit* field, const QString& text)
    {
        field->SetFocus();
        field->selectAll();
        testing_ui::type(text);
        ASSERT_EQ(field->Text(), text);
    }
    TEdit* Field(int i) const { return form->findChild<TEdit*>(QStringLiteral("ed_%1").arg(i)); }

    // The forecast game, 4 plan periods, its first order typed and taken.
    void playDispo2Order()
    {
        form->ButtonDispo->Click();
        form->RadioGroupDispo->SetItemIndex(1);
        form->BitBtnDispoStart->Click();
        rtl::SetRandSeed(20);
        const char* inputs[] = {"3", "4", "100", "1", "0", "0", "1000"};
        for (int f = 0; f <= 6; ++f)
            form->Dispo2Edit(f)->SetText(QString::fromLatin1(inputs[f]));
        form->RadioGroupDispo2Zufall->SetItemIndex(1);
        form->BitBtnDispo2->Click();
        form->BitBtn2STFelder->Click();
        typeInto(Field(1), QStringLiteral("300"));
        testing_ui::enter();
        ASSERT_TRUE(Field(2)->isVisible());
    }
};

TEST_F(StartOverForm, ButtonsThatStartOverAskWhileFiguresAreTyped)
{
    struct Case {
        const char* what;
        std::function<TEdit*()> type;       // opens the case and types; the field typed
        std::function<TButton*()> button;   // the button that starts over
        std::function<bool()> startValues;  // the new case after "Ja"
    };
    const Case cases[] = {
        {"order quantity, its own button",
         [&] {
             form->ButtonOptBest->Click();
             typeInto(form->EditOptBestEin1, QStringLiteral("12000"));
             return form->EditOptBestEin1;
         },
         [&] { return form->ButtonOptBest; },
         [&] { return form->EditOptBestEin1->Text().isEmpty() && !form->CheckBox3->Checked(); }},
        {"order quantity, another sub-program",
         [&] {
             form->ButtonOptBest->Click();
             form->CheckBox3->click();
             typeInto(form->EditOptBestEin7, QStringLiteral("60"));
             return form->EditOptBestEin7;
         },
         [&] { return form->ButtonABC; },
         [&] { return form->PanelABC->isVisible() && !form->PanelOptBest->isVisible(); }},
        {"order point",
         [&] {
             form->ButtonBestell->Click();
             typeInto(form->EditBestell1, QStringLiteral("500"));
             return form->EditBestell1;
         },
         [&] { return form->ButtonBestell; }, [&] { return form->EditBestell1->Text().isEmpty(); }},
        {"own and outside store",
         [&] {
             form->ButtonFremd->Click();
             typeInto(form->EditLagerEin3, QStringLiteral("250"));
             return form->EditLagerEin3;
         },
         [&] { return form->ButtonFremd; }, [&] { return form->EditLagerEin3->Text() == "0"; }},
        {"offers",
         [&] {
             form->ButtonAngebot->Click();
             form->BitBtnAngebotEin1->Click();
             typeInto(form->AngebotEdit(2), QStringLiteral("15,6"));
             return form->AngebotEdit(2);
         },
         [&] { return form->ButtonAngebot; },
         [&] {
             return form->AngebotEdit(2)->Text() == "0" && !form->PanelAngebotEin->isVisible();
         }},
        {"key figures",
         [&] {
             form->ButtonKennzahlen->Click();
             form->BitBtnKennzahlDaten->Click();
             typeInto(form->KennzahlEdit(3), QStringLiteral("200"));
             return form->KennzahlEdit(3);
         },
         [&] { return form->ButtonKennzahlen; },
         [&] { return !form->PanelKennzahlPerioden->isVisible(); }},
        {"forecast game, top button",
         [&] {
             playDispo2Order();
             return Field(2);
         },
         [&] { return form->ButtonDispo; }, [&] { return !Field(2); }},
        {"forecast game, new game",
         [&] {
             playDispo2Order();
             return Field(2);
         },
         [&] { return form->BitBtnDispo2Neu; }, [&] { return form->PanelDispo2Ein->isVisible(); }},
        {"forecast game, other game",
         [&] {
             playDispo2Order();
             return Field(2);
         },
         [&] { return form->BitBtnArt2; }, [&] { return form->PanelDispoWahl->isVisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::DialogScript script;
        TEdit* field = c.type();
        const QString typed = field->Text();
        script.clearShown();

        script.no();
        c.button()->Click();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, ui::StartOverQuestion());
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->Text(), typed);
        EXPECT_FALSE(c.startValues());

        script.yes();
        c.button()->Click();
        EXPECT_EQ(script.shown().size(), 2);
        EXPECT_TRUE(c.startValues());
        EXPECT_FALSE(ui::HasTypedWork(form));
    }
}

// Nothing typed, or the work saved or played out: no question.
TEST_F(StartOverForm, NothingAtStakeAsksNothing)
{
    ui::DialogScript script;
    form->ButtonOptBest->Click();
    form->EditOptBestEin1->SetText(QStringLiteral("12000"));  // written, not typed
    form->ButtonBestell->Click();
    form->ButtonDispo->Click();
    form->RadioGroupDispo->SetItemIndex(1);
    form->BitBtnDispoStart->Click();
    form->BitBtnDispo2Neu->Click();
    EXPECT_TRUE(script.shown().isEmpty());
}

}  // namespace
