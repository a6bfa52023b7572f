// Starting a case over never drops typed figures with one click: a
// sub-program's button, and a game's "Neue Eingabe", "Neues Spiel" or
// "Spielart wechseln" while its entry is open, ask first; "Nein" (the
// default, also Escape) keeps the work, "Ja" starts with the start values.
#include "procurement/tests/BeschFormFixture.h"

#include "rtl/Format.h"
#include "rtl/Random.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"
#include "ui/TypedWork.h"

#include <QTemporaryDir>

#include <algorithm>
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
        // A switch of the bar names the sub-program on show.
        const QString question =
            ui::InTopBar(c.button()) ? ui::SubProgramQuestion(form) : ui::StartOverQuestion();
        c.button()->Click();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, question);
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

// "Öffnen" replaces the case as a new one does, and a choice that hides a
// field holding a typed figure drops it: both ask while figures are typed.
// "Nein" keeps the case and the choice; "Ja" and a cancelled file dialog
// keep the rest of the work at stake.
TEST_F(StartOverForm, OpenAndChoicesThatDropTypedFiguresAsk)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->BitBtnKennzahlDaten->Click();
    typeInto(form->KennzahlEdit(3), QStringLiteral("200"));
    typeInto(form->KennzahlEdit(4), QStringLiteral("1800"));

    // "UMSCHLAGSHÄUFIGKEIT" hides the Wareneinsatz typed.
    script.no();
    form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(2);
    ASSERT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_EQ(form->RadioGroupKennzahlWarenEinsatz->ItemIndex(), 0);
    EXPECT_TRUE(form->KennzahlEdit(4)->isVisible());
    EXPECT_EQ(form->KennzahlEdit(4)->Text(), "1800");
    // A choice that hides nothing typed asks nothing.
    script.clearShown();
    form->RadioGroupKennzahlHaKosten->SetItemIndex(0);
    EXPECT_TRUE(script.shown().isEmpty());

    form->BitBtnKennzahlOK->Click();
    ASSERT_FALSE(form->PanelKennzahlPerioden->isVisible());
    script.clearShown();
    script.no();
    form->BitBtnKennzahlDatei->Click();
    ASSERT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 200);
    script.yes().cancel();
    form->BitBtnKennzahlDatei->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Open);
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 200);
    EXPECT_TRUE(ui::HasTypedWork(form));

    script.yes();
    form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(2);
    EXPECT_EQ(form->RadioGroupKennzahlWarenEinsatz->ItemIndex(), 2);
    EXPECT_TRUE(form->KennzahlEdit(4)->isHidden());
    // "Ja" to starting anew: the case before goes whole.
    EXPECT_FALSE(ui::HasTypedWork(form));
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 0);
    EXPECT_FALSE(form->BitBtnKennzahl->Visible());
}

// A choice that hides a field with a typed figure and shows it again
// gives the figure back, whatever happened in between (an evaluation reads
// the hidden field as 0).
TEST_F(StartOverForm, ChoicesGiveHiddenFiguresBack)
{
    ui::DialogScript script;
    struct Case {
        const char* what;
        std::function<TEdit*()> type;  // opens the case and types; the field typed
        std::function<void()> hide, show;
    };
    const Case cases[] = {
        {"order point, shortages planned",
         [&] {
             form->ButtonBestell->Click();
             typeInto(form->EditBestell4, QStringLiteral("20"));
             return form->EditBestell4;
         },
         [&] { form->RadioGroupBestell->SetItemIndex(0); },
         [&] { form->RadioGroupBestell->SetItemIndex(1); }},
        {"order quantity, capacity unticked and evaluated",
         [&] {
             form->ButtonOptBest->Click();
             form->CheckBox1->click();
             typeInto(form->EditOptBestEin3, QStringLiteral("380"));
             return form->EditOptBestEin3;
         },
         [&] {
             form->CheckBox1->click();
             form->BitBtnOptBest->Click();  // refused: nothing else typed
         },
         [&] { form->CheckBox1->click(); }},
        {"known demand, cost per unit or rate",
         [&] {
             form->ButtonDispo->Click();
             form->RadioGroupDispo->SetItemIndex(0);
             form->BitBtnDispoStart->Click();
             typeInto(form->Dispo1Edit(3), QStringLiteral("1,5"));
             return form->Dispo1Edit(3);
         },
         [&] { form->RadioGroupDispo1Ein->SetItemIndex(1); },
         [&] { form->RadioGroupDispo1Ein->SetItemIndex(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.yes();  // the case before goes
        TEdit* field = c.type();
        const QString typed = field->Text();
        c.hide();
        EXPECT_TRUE(field->isHidden());
        c.show();
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->Text(), typed);
        script.clearShown();
    }
}

// The game stays after "Nein" (or Escape) to "Neue Eingabe" during the
// order entry: the click took the typed order as Tab would, and the keys go
// back to the next order field, not into the grid.
TEST_F(StartOverForm, KeptGameGivesTheKeysBackToTheOrderField)
{
    ui::DialogScript script;
    form->ButtonDispo->Click();
    form->RadioGroupDispo->SetItemIndex(0);
    form->BitBtnDispoStart->Click();
    rtl::SetRandSeed(5);
    form->Dispo1Edit(1)->SetText(QStringLiteral("3"));
    form->Dispo1Edit(2)->SetText(QStringLiteral("50"));
    form->Dispo1Edit(3)->SetText(QStringLiteral("0,5"));
    form->RadioGroupDispo1Zufall->SetItemIndex(1);
    form->BitBtnDispo1->Click();
    form->BitBtnStFelder->Click();
    typeInto(Field(1), QStringLiteral("2000"));
    script.no();
    form->BitBtnDispo1Neu->Click();
    testing_ui::processEvents();
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_EQ(Focused(), Field(2));
    EXPECT_EQ(Field(1)->Text(), "2000");
}

// A game whose entry fields are gone (played to its end, its results on
// show) still holds the typed orders: "Spielart wechseln" and "Neu" ask.
TEST_F(StartOverForm, AGamePlayedToItsEndAsksBeforeItGoes)
{
    playDispo2Order();
    form->ButtonFLoeschClick();  // no entry field left, as after the last period
    ASSERT_FALSE(Field(1));
    for (TBitBtn* button : {form->BitBtnArt2, form->BitBtnDispo2Neu}) {
        SCOPED_TRACE(button->objectName().toStdString());
        ui::DialogScript script;
        script.no();
        button->Click();
        EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
        EXPECT_TRUE(ui::HasTypedWork(form));
    }
    ui::DialogScript script;
    script.yes();
    form->BitBtnArt2->Click();
    EXPECT_TRUE(form->PanelDispoWahl->isVisible());
    EXPECT_FALSE(ui::HasTypedWork(form));
}

// Enter goes on in the order of the screen, as Tab does: from each field
// shown to the next one below it or right of it on its row, in every entry
// of the procurement form and with each choice that changes its fields.
TEST_F(StartOverForm, EnterFollowsTheScreenInEveryEntry)
{
    ui::DialogScript script;
    struct Case {
        const char* what;
        std::function<QWidget*()> open;  // opens the entry; its panel
    };
    const Case cases[] = {
        {"order point, safety stock",
         [&] {
             form->ButtonBestell->Click();
             return form->PanelBestellEin;
         }},
        {"order point, service level",
         [&] {
             form->ButtonBestell->Click();
             form->RadioGroupBestell->SetItemIndex(0);
             return form->PanelBestellEin;
         }},
        {"own and outside store",
         [&] {
             form->ButtonFremd->Click();
             return form->PanelLagerEin;
         }},
        {"order quantity, every restriction",
         [&] {
             openModel(12);
             return form->PanelOptBest;
         }},
        {"offers",
         [&] {
             form->ButtonAngebot->Click();
             form->BitBtnAngebotEin1->Click();
             return form->PanelAngebotEin;
         }},
        {"known demand, rate",
         [&] {
             form->ButtonDispo->Click();
             form->RadioGroupDispo->SetItemIndex(0);
             form->BitBtnDispoStart->Click();
             form->RadioGroupDispo1Ein->SetItemIndex(1);
             return form->PanelDispo1Ein;
         }},
        {"forecast game, rate",
         [&] {
             form->ButtonDispo->Click();
             form->RadioGroupDispo->SetItemIndex(1);
             form->BitBtnDispoStart->Click();
             form->RadioGroupDispo2Ein->SetItemIndex(1);
             return form->PanelDispo2Ein;
         }},
        {"key figures, from the stocks and additions, overhead known",
         [&] {
             // Tall enough for one column of rows (a low one continues in a
             // second column, read column by column).
             form->resize(form->width(), 900);
             form->ButtonKennzahlen->Click();
             form->RadioGroupKennzahlBestand->SetItemIndex(0);
             form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(1);
             form->RadioGroupKennzahlHaKosten->SetItemIndex(0);
             form->BitBtnKennzahlDaten->Click();
             return form->PanelKennzahlPerioden;
         }},
    };
    auto at = [&](const QWidget* w) { return w->mapTo(form, QPoint()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.yes();  // whatever the case before held goes
        QWidget* panel = c.open();
        testing_ui::processEvents();
        QList<TEdit*> fields;
        for (TEdit* e : panel->findChildren<TEdit*>())
            if (e->isVisible() && e->isEnabled())
                fields << e;
        std::sort(fields.begin(), fields.end(), [&](const QWidget* a, const QWidget* b) {
            const QPoint pa = at(a), pb = at(b);
            return std::abs(pa.y() - pb.y()) > 4 ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        ASSERT_GE(fields.size(), 2);
        for (TEdit* f : fields)
            if (rtl::Trim(f->Text()).isEmpty() || f->Text() == QStringLiteral("0"))
                f->SetText(QStringLiteral("1"));
        // Enter from field to field; where it reaches a button on the way
        // (one the row asks for, as "Berechnen"), on from the next field.
        fields[0]->SetFocus();
        testing_ui::processEvents();
        for (int i = 0; i + 1 < fields.size(); ++i) {
            testing_ui::enter();
            QWidget* next = Focused();
            ASSERT_NE(next, nullptr) << fields[i]->objectName().toStdString();
            if (dynamic_cast<TEdit*>(next)) {
                ASSERT_EQ(next, fields[i + 1]) << fields[i]->objectName().toStdString() << " -> "
                                               << next->objectName().toStdString();
                continue;
            }
            EXPECT_TRUE(at(next).y() > at(fields[i]).y() + 4 ||
                        (std::abs(at(next).y() - at(fields[i]).y()) <= 4 &&
                         at(next).x() > at(fields[i]).x()))
                << fields[i]->objectName().toStdString() << " -> "
                << next->objectName().toStdString();
            fields[i + 1]->SetFocus();
            testing_ui::processEvents();
        }
        script.clearShown();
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
