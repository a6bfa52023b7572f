// The real dialogs answered by keys, as the user answers them. These tests
// also run on a real X server without a window manager (see
// docs/design.md, "Tests on a real display"), where the server, not Qt,
// decides which window gets the keys.
#include "ui/Dialogs.h"

#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/FocusGuard.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace {

using DialogKeyStep = testing_ui::DialogKeys::Step;

// A window asking boxes, with a top bar as every form has one (its guard
// watches every focus of the program), and a field that has the focus.
struct AskingForm {
    QWidget window;
    TPanel* bar = new TPanel(&window);
    TEdit* edit = new TEdit(&window);
    TButton* button = new TButton(QStringLiteral("Weiter"), &window);

    AskingForm()
    {
        window.resize(400, 200);
        bar->SetBounds(0, 0, 400, 30);
        ui::MarkTopBar(bar);
        edit->SetBounds(10, 40, 120, 21);
        button->SetBounds(10, 80, 100, 25);
    }
};

// After any row of boxes and dialogs the window they were asked from gets
// the keys back, with the focus on the control that had it: typed keys
// reach that control.
TEST(KeysBack, AfterAnyRowOfDialogsTheWindowTakesTheKeys)
{
    QTemporaryDir folder;
    struct Row {
        const char* name;
        QList<DialogKeyStep> keys;
        std::function<void()> ask;
    };
    const auto openDialog = [&folder] {
        ui::TOpenDialog d;
        d.InitialDir = folder.path();
        d.Filter = QStringLiteral("Daten|*.dat");
        EXPECT_FALSE(d.Execute());
    };
    const auto saveDialog = [&folder] {
        ui::TSaveDialog d;
        d.InitialDir = folder.path();
        d.DefaultExt = QStringLiteral("dat");
        d.Filter = QStringLiteral("Daten|*.dat");
        EXPECT_FALSE(d.Execute());
    };
    const Row rows[] = {
        {"Öffnen, Abbrechen, dann eine Meldung",
         {{Qt::Key_Escape}, {Qt::Key_Return}},
         [&] {
             openDialog();
             ui::ShowError(QStringLiteral("Datei konnte nicht geöffnet werden!"));
         }},
        {"Speichern, Abbrechen, dann eine Frage",
         {{Qt::Key_Escape}, {Qt::Key_Escape}},
         [&] {
             saveDialog();
             ui::ConfirmYesNo(QStringLiteral("Ohne Speichern weiter?"));
         }},
        {"zwei Meldungen nacheinander",
         {{Qt::Key_Return}, {Qt::Key_Return}},
         [] {
             ui::ShowError(QStringLiteral("Der Zinssatz ist falsch gewählt"));
             ui::ShowMessage(QStringLiteral("Bitte Eingabedaten überprüfen"));
         }},
        {"Eingabebox, Meldung, Eingabebox",
         {{Qt::Key_Return, QStringLiteral("x")}, {Qt::Key_Return}, {Qt::Key_Escape}},
         [] {
             QString value = QStringLiteral("3");
             ui::InputFigure(QStringLiteral("Satz löschen"), QStringLiteral("Satznummer"), value,
                             [](const QString& t) {
                                 return t == QStringLiteral("x") ? QStringLiteral("Eingabefehler!")
                                                                 : QString();
                             });
         }},
    };
    AskingForm w;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&w.window));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w.edit->SetFocus();
        w.edit->SetText(QString());
        testing_ui::DialogKeys keys(row.keys);
        row.ask();
        EXPECT_EQ(keys.answered(), row.keys.size()) << keys.seen().join(u',').toStdString();
        EXPECT_TRUE(keys.allHadTheKeys()) << keys.seen().join(u',').toStdString();
        ASSERT_TRUE(testing_ui::waitUntil([&] {
            return QApplication::activeWindow() == &w.window;
        })) << "the window did not get the keys back";
        EXPECT_EQ(QApplication::focusWidget(), w.edit);
        testing_ui::type(QStringLiteral("7"));
        EXPECT_EQ(w.edit->Text(), QStringLiteral("7"));
    }
}

// An input box offers its preset selected: what is typed replaces it, also
// where the box asks again with a refused text.
TEST(KeysBack, AnInputBoxTakesTypingAsAReplacement)
{
    AskingForm w;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&w.window));
    {
        testing_ui::DialogKeys keys({{Qt::Key_Return, QStringLiteral("400")}});
        QString demand = QStringLiteral("495");
        EXPECT_TRUE(
            ui::InputQuery(QStringLiteral("Nachfrage"), QStringLiteral("Nachfrage"), demand));
        EXPECT_TRUE(keys.allHadTheKeys());
        EXPECT_EQ(demand, QStringLiteral("400"));
    }
    {
        testing_ui::DialogKeys keys({{Qt::Key_Return, QStringLiteral("75,0090")},
                                     {Qt::Key_Return},
                                     {Qt::Key_Return, QStringLiteral("90")}});
        QString level = QStringLiteral("75,00");
        EXPECT_TRUE(
            ui::InputFigure(QStringLiteral("Servicegrad"), QStringLiteral("Servicegrad in %"),
                            level, [](const QString& t) {
                                return t.size() > 5 ? QStringLiteral("Eingabefehler!") : QString();
                            }));
        EXPECT_TRUE(keys.allHadTheKeys());
        EXPECT_EQ(level, QStringLiteral("90"));
    }
}

// The start-over question keeps the work on Enter and on Escape.
TEST(KeysBack, TheStartOverQuestionKeepsTheWorkOnEnterAndEscape)
{
    AskingForm w;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&w.window));
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        w.edit->SetFocus();
        testing_ui::type(QStringLiteral("5"));
        ASSERT_TRUE(ui::HasTypedWork(&w.window));
        testing_ui::DialogKeys keys({DialogKeyStep{key}});
        EXPECT_FALSE(ui::ConfirmStartOver(&w.window));
        EXPECT_TRUE(keys.allHadTheKeys());
        EXPECT_TRUE(ui::HasTypedWork(&w.window));
        EXPECT_TRUE(
            testing_ui::waitUntil([&] { return QApplication::activeWindow() == &w.window; }));
    }
}

// After a box the keys go back to the control that had them: a button
// whose click asked a box and changed nothing else on screen ("Speichern"
// and its message, the end question answered "Nein", a step past the last
// entity, "Neu" answered by Escape) keeps them, so a key meant for it does
// not type into a field.
TEST(KeysBack, AButtonWhoseBoxChangedNothingKeepsTheKeys)
{
    QTemporaryDir folder;
    AskingForm w;
    auto* end = new TSpeedButton(w.bar);
    end->SetBounds(2, 2, 25, 25);
    auto* fresh = new TButton(QStringLiteral("Neu"), w.bar);
    fresh->SetBounds(40, 2, 80, 25);
    auto* save = new TButton(QStringLiteral("Speichern"), w.bar);
    save->SetBounds(130, 2, 80, 25);
    end->OnClick = [] { ui::ConfirmYesNo(QStringLiteral("Wollen Sie wirklich beenden?")); };
    fresh->OnClick = [] {
        ui::MessageDlg(QStringLiteral("Daten speichern?"), ui::mtConfirmation, ui::mbYesNoCancel);
    };
    save->OnClick = [&folder] {
        ui::TSaveDialog d;
        d.InitialDir = folder.path();
        d.DefaultExt = QStringLiteral("dat");
        d.Filter = QStringLiteral("Daten|*.dat");
        if (d.Execute())
            ui::ShowMessage(QStringLiteral("Datei gespeichert!"));
    };
    w.button->OnClick = [] { ui::ShowMessage(QStringLiteral("Ende der Zahl erreicht!")); };
    struct Press {
        const char* name;
        QWidget* button;
        QList<DialogKeyStep> keys;
    };
    const Press presses[] = {
        {"Ende, Nein", end, {{Qt::Key_Escape}}},
        {"Neu, Escape", fresh, {{Qt::Key_Escape}}},
        {"Speichern, Meldung", save, {{Qt::Key_Return, QStringLiteral("fall")}, {Qt::Key_Return}}},
        {"Schritt nach dem letzten", w.button, {{Qt::Key_Return}}},
    };
    ASSERT_TRUE(testing_ui::showAndWaitActive(&w.window));
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        w.edit->SetText(QStringLiteral("11"));
        p.button->setFocus(Qt::TabFocusReason);
        testing_ui::DialogKeys keys(p.keys);
        testing_ui::pressKey(p.button, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(keys.answered(), p.keys.size()) << keys.seen().join(u',').toStdString();
        EXPECT_TRUE(keys.allHadTheKeys()) << keys.seen().join(u',').toStdString();
        ASSERT_TRUE(testing_ui::waitUntil([&] {
            return QApplication::activeWindow() == &w.window;
        })) << "the window did not get the keys back";
        testing_ui::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), p.button);
        testing_ui::type(QStringLiteral("7"));
        EXPECT_EQ(w.edit->Text(), QStringLiteral("11"));
    }
}

}  // namespace
