// Every sub-program switch of every topic's bar over typed work asks, naming
// the sub-program on show: "Nein" keeps it on show with its figures, "Ja"
// drops it for good, so that it comes back empty.
#include "app/tests/TopicForm.h"
#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "costs/U_Kosten1.h"
#include "costs/U_Produkt.h"
#include "costs/absatzmittler.h"
#include "distribution/F_AG.h"
#include "distribution/Gewinnverteilung.h"
#include "finance/Finanzierung.h"
#include "finance/Investition.h"
#include "finance/Rechnungswesen.h"
#include "finance/U_Inv.h"
#include "finance/U_ReWe.h"
#include "finance/U_finanz.h"
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/PrintQString.h"
#include "testsupport/StandByMenu.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"
#include "ui/TypedWork.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The topics whose bar switches between sub-programs (the others have one).
QList<TopicForm> barTopics()
{
    QList<TopicForm> topics = EveryTopicForm();
    const QStringList single{QStringLiteral("Drucker einrichten"),
                             QStringLiteral("Entscheidungstabelle"), QStringLiteral("Vernaxis")};
    topics.removeIf([&single](const TopicForm& t) { return single.contains(t.name); });
    return topics;
}

class SubProgramSwitch : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        menu = testsupport::NewStandByMenu();
        // Sub-programs make their folders below the data folder: a
        // temporary one, not the stand-by menu's made-up folder.
        ASSERT_TRUE(dataDir.isValid());
        menu->DataDir = dataDir.path();
    }
    void TearDown() override
    {
        delete FormDiagramm;
        FormDiagramm = nullptr;
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    // The sub-program buttons of the form's top bar, in their order.
    static QList<TButton*> barButtons(TForm* form)
    {
        QList<TButton*> buttons;
        for (TButton* b : form->findChildren<TButton*>())
            if (ui::InTopBar(b) && b->isEnabled() && b->isVisibleTo(form))
                buttons.append(b);
        return buttons;
    }

    // The first field of the sub-program on show that takes typing.
    static TEdit* firstField(TForm* form)
    {
        for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
            auto* edit = dynamic_cast<TEdit*>(w);
            if (edit && !ui::InTopBar(edit) && edit->isVisible() && edit->isEnabled() &&
                !edit->isReadOnly())
                return edit;
        }
        return nullptr;
    }

    // Another topic's form opened in this one's place (the accounting
    // topic's "Kostenrechnung") is never opened here.
    static bool handsOver(const TButton* b)
    {
        return b->Hint().startsWith(QStringLiteral("Übergang zum Modul"));
    }

    TAboutBox* menu = nullptr;
    QTemporaryDir dataDir;
};

TEST_F(SubProgramSwitch, EverySwitchOverTypedFiguresAsksNamingTheCaseAndYesDropsIt)
{
    for (const TopicForm& t : barTopics()) {
        SCOPED_TRACE(t.name.toStdString());
        t.registerTopic();
        TForm* form = t.create();
        testing_ui::showActive(form);
        const QList<TButton*> buttons = barButtons(form);
        ASSERT_GE(buttons.size(), 2);
        for (TButton* a : buttons) {
            if (handsOver(a))
                continue;
            SCOPED_TRACE(a->Caption().toStdString());
            a->Click();
            testing_ui::processEvents();
            TEdit* field = firstField(form);
            if (!field)
                continue;  // a sub-program that starts with a choice only
            // A figure the field takes (a year field takes years only).
            const QString typed = field->objectName().contains(QStringLiteral("Jahr"))
                                      ? QStringLiteral("2030")
                                      : QStringLiteral("7");
            field->SetFocus();
            field->selectAll();
            testing_ui::type(typed);
            ASSERT_EQ(field->Text(), typed);
            const QString question = ui::SubProgramOnShow(form);

            // "Nein" before every button of the bar, its own too: nothing changes.
            for (TButton* b : buttons) {
                SCOPED_TRACE(b->Caption().toStdString());
                ui::DialogScript script;
                script.no();
                b->Click();
                testing_ui::processEvents();
                ASSERT_EQ(script.shown().size(), 1);
                EXPECT_TRUE(
                    script.last().text.startsWith(QStringLiteral("Die eingegebenen Daten zu")))
                    << script.last().text.toStdString();
                EXPECT_TRUE(script.last().text.endsWith(
                    QStringLiteral("sind nicht gespeichert und gehen verloren.\nWollen Sie "
                                   "trotzdem neu beginnen?")));
                EXPECT_TRUE(field->isVisible());
                EXPECT_EQ(field->Text(), typed);
                EXPECT_EQ(ui::SubProgramOnShow(form), question);
            }

            // "Ja" drops it: back again, the sub-program starts empty and
            // nothing more is asked.
            TButton* other = nullptr;
            for (TButton* b : buttons)
                if (b != a && !handsOver(b) && !other)
                    other = b;
            ASSERT_TRUE(other);
            {
                ui::DialogScript script;
                script.yes();
                other->Click();
                testing_ui::processEvents();
                EXPECT_EQ(script.shown().size(), 1);
            }
            {
                ui::DialogScript script;  // nothing is asked
                a->Click();
                testing_ui::processEvents();
                EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join("|").toStdString();
                TEdit* again = firstField(form);
                ASSERT_TRUE(again);
                EXPECT_NE(again->Text(), typed) << again->objectName().toStdString();
                EXPECT_FALSE(ui::HasAnyTypedWork(form));
            }
        }
        t.release();
    }
}

// The sub-program a topic opens on is named as one a click chose: a switch
// over figures typed there names it too.
TEST_F(SubProgramSwitch, TheSubProgramShownOnOpeningIsNamedByTheQuestion)
{
    for (const TopicForm& t : barTopics()) {
        SCOPED_TRACE(t.name.toStdString());
        t.registerTopic();
        TForm* form = t.create();
        testing_ui::showActive(form);
        if (TEdit* field = firstField(form)) {
            SCOPED_TRACE(field->objectName().toStdString());
            field->SetFocus();
            field->selectAll();
            testing_ui::type(field->objectName().contains(QStringLiteral("Jahr"))
                                 ? QStringLiteral("2030")
                                 : QStringLiteral("7"));
            for (TButton* b : barButtons(form)) {
                if (handsOver(b))
                    continue;
                SCOPED_TRACE(b->Caption().toStdString());
                ui::DialogScript script;
                script.no();
                b->Click();
                testing_ui::processEvents();
                ASSERT_EQ(script.shown().size(), 1);
                EXPECT_TRUE(
                    script.last().text.startsWith(QStringLiteral("Die eingegebenen Daten zu")))
                    << script.last().text.toStdString();
                EXPECT_TRUE(field->isVisible());
            }
        }
        t.release();
    }
}

// The question names the sub-program on show, in the words of its bar.
TEST_F(SubProgramSwitch, TheQuestionNamesTheSubProgramItDrops)
{
    RegisterFinanzierung();
    FormFinanz = CreateForm<TFormFinanz>();
    testing_ui::showActive(FormFinanz);
    FormFinanz->ButtonEigen->Click();
    FormFinanz->EditKapAgEin1->SetFocus();
    testing_ui::type(QStringLiteral("1000"));
    ui::DialogScript script;
    script.no();
    FormFinanz->ButtonSelbst->Click();
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral(
                  "Die eingegebenen Daten zur Eigenfinanzierung sind nicht gespeichert und gehen "
                  "verloren.\nWollen Sie trotzdem neu beginnen?")});
    EXPECT_EQ(script.last().text, ui::StartOverQuestion(QStringLiteral("zur Eigenfinanzierung")));
    FinanzQuitConfirmed = true;
    delete FormFinanz;
    FormFinanz = nullptr;
}

}  // namespace
