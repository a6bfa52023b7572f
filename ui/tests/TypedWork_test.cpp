#include "ui/TypedWork.h"

#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"

#include "testsupport/ControlsTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// What the user types marks the window; what code writes does not. A
// confirmed start-over clears the mark, a refused one keeps it.
TEST(TypedWork, UserTypingMarksAndOnlyConfirmedStartOverClears)
{
    QWidget window;
    auto* edit = new TEdit(&window);
    auto* spin = new TSpinEdit(&window);
    auto* grid = new TStringGrid(&window);
    grid->SetOptions(grid->Options() | goEditing);
    testing_ui::showActive(&window);

    edit->SetText(QStringLiteral("100"));
    spin->SetValue(3);
    grid->SetCells(1, 1, QStringLiteral("7"));
    EXPECT_FALSE(ui::HasTypedWork(&window)) << "text set by code is no typed work";
    EXPECT_TRUE(ui::ConfirmStartOver(edit)) << "nothing at stake: no question";

    struct Typing {
        const char* name;
        std::function<void()> type;
    };
    const Typing typings[] = {
        {"field", [&] { edit->setFocus(); testing_ui::type(QStringLiteral("5")); }},
        {"spin edit", [&] { spin->setFocus(); testing_ui::pressKey(spin, Qt::Key_Up); }},
        {"spin edit text", [&] { spin->setFocus(); testing_ui::type(QStringLiteral("4")); }},
        {"grid cell", [&] { grid->setFocus(); testing_ui::type(QStringLiteral("7")); }},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(t.name);
        ui::MarkWorkKept(&window);
        t.type();
        EXPECT_TRUE(ui::HasTypedWork(spin));

        ui::DialogScript script;
        script.no().yes();
        EXPECT_FALSE(ui::ConfirmStartOver(grid));
        EXPECT_TRUE(ui::HasTypedWork(&window)) << "refused: the work stays at stake";
        EXPECT_TRUE(ui::ConfirmStartOver(grid));
        EXPECT_FALSE(ui::HasTypedWork(&window));
        EXPECT_EQ(script.last().text, ui::StartOverQuestion());
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    }
}

// On the real box Enter presses "Nein" and Escape answers "Nein": the work
// is only dropped by a deliberate "Ja".
TEST(TypedWorkProduction, EnterAndEscapeKeepTheWork)
{
    QWidget window;
    auto* edit = new TEdit(&window);
    testing_ui::showActive(&window);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        ui::MarkWorkTyped(edit);
        QString defaultText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (box->defaultButton())
                defaultText = box->defaultButton()->text();
            testing_ui::pressKey(box, key);
        });
        EXPECT_FALSE(ui::ConfirmStartOver(edit));
        EXPECT_EQ(defaultText, QStringLiteral("Nein"));
        EXPECT_TRUE(ui::HasTypedWork(edit));
    }
}

// Cases side by side in one window: typing marks the case on screen, an
// open or save of one case leaves the other's mark, and a switch that drops
// the other case asks for that one.
TEST(TypedWork, EachCaseOfAWindowKeepsItsOwnMark)
{
    QWidget window;
    auto* edit = new TEdit(&window);
    testing_ui::showActive(&window);

    ui::SetWorkCase(edit, QStringLiteral("bab"));
    edit->setFocus();
    testing_ui::type(QStringLiteral("5"));
    ui::SetWorkCase(edit, QStringLiteral("ktr"));
    EXPECT_FALSE(ui::HasTypedWork(&window)) << "the case on screen holds nothing typed";
    EXPECT_TRUE(ui::HasAnyTypedWork(&window));

    testing_ui::type(QStringLiteral("7"));
    ui::MarkWorkKept(edit);  // the cost-unit case was saved
    EXPECT_TRUE(ui::HasTypedWork(&window, QStringLiteral("bab")));
    EXPECT_TRUE(ui::ConfirmStartOver(edit)) << "nothing at stake in the saved case";

    ui::DialogScript script;
    script.no().yes();
    EXPECT_FALSE(ui::ConfirmStartOverOf(edit, QStringLiteral("bab")));
    EXPECT_TRUE(ui::ConfirmStartOverOf(edit, QStringLiteral("bab")));
    EXPECT_FALSE(ui::HasAnyTypedWork(&window));
    EXPECT_EQ(script.shown().size(), 2);
}

// A figure box asks again with the text as typed until the text is taken;
// Cancel keeps what was there.
TEST(TypedWork, FigureBoxRefusesOnceAndAsksAgainWithTheTypedText)
{
    const auto refusal = [](const QString& t) {
        return t == QStringLiteral("abc") ? QStringLiteral("Bitte Zahl eingeben!") : QString{};
    };
    QString value = QStringLiteral("200");
    {
        ui::DialogScript script;
        script.input(QStringLiteral("abc")).input(QStringLiteral("300"));
        EXPECT_TRUE(ui::InputFigure(QStringLiteral("Fixkosten"), QStringLiteral("Höhe"), value, refusal));
        ASSERT_EQ(script.shown().size(), 3);
        EXPECT_EQ(script.shown()[1].text, QStringLiteral("Bitte Zahl eingeben!"));
        EXPECT_EQ(script.shown()[2].inputDefault, QStringLiteral("abc"));
    }
    EXPECT_EQ(value, QStringLiteral("300"));
    {
        ui::DialogScript script;
        script.input(QStringLiteral("abc")).cancel();
        EXPECT_FALSE(ui::InputFigure(QStringLiteral("Fixkosten"), QStringLiteral("Höhe"), value, refusal));
    }
    EXPECT_EQ(value, QStringLiteral("300"));
}
