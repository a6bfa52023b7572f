#pragma once
// Program-start state for the tests of the game program: a fresh start
// folder as the current folder, German money settings, empty button and
// chart registries, cleared quit byte and print-layout flags, the printer
// on recording only. menu() creates the game menu as the program does.

#include "games/diagramme.h"
#include "games/spmenue.h"
#include "rtl/Regional.h"
#include "shell/drucken.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/TopBarFocusCheck.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"
#include "ui/Grid.h"
#include "ui/Help.h"
#include "ui/Printer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace marwendo::testing {

inline void ResetGameState()
{
    ClearGameButtons();
    ClearGameCharts();
    GameQuitConfirmed = false;
    ForceLandscape = FirstColLeft = SecondColLeft = false;
    SetPrintDialogOwner({});
    ui::SetHelpHandler(nullptr);
    rtl::SetFormatSettings(rtl::GermanSettings());
}

inline void ProcessEvents()
{
    testing_ui::processEvents();  // audits the screens too
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameState();
        testsupport::WatchScreens(true);
        oldDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(start_.path()));
        startDir_ = QDir::currentPath();
        ui::Printer().SetRecordingOnly(true);
        ui::Printer().Canvas().SetRecording(true);
        ui::Printer().Canvas().ClearRecord();
    }
    void TearDown() override
    {
        delete AboutBoxPlan;
        QDir::setCurrent(oldDir_);
        ResetGameState();
    }

    // The game menu as the program creates it (reads nothing but the
    // current folder and the currency).
    TAboutBoxPlan* menu()
    {
        if (!AboutBoxPlan)
            CreateForm<TAboutBoxPlan>();
        return AboutBoxPlan;
    }
    QString inStart(const QString& name) const { return QDir(startDir_).filePath(name); }

    QTemporaryDir start_;
    QString startDir_, oldDir_;
};

// Tab from the focus of a step goes on within the game: not to the top bar
// ("Neu", "Öffnen": the next Enter would ask to drop the game) and not to a
// "Drucken" that the next Enter would press.
inline void ExpectTabStaysInGame(const QWidget* topBar, const char* step)
{
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr) << step;
    testing_ui::pressKey(from, Qt::Key_Tab, QStringLiteral("\t"));
    testing_ui::processEvents();
    const QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << step;
    EXPECT_FALSE(topBar->isAncestorOf(to))
        << step << ": Tab from " << from->objectName().toStdString() << " to "
        << to->objectName().toStdString();
    EXPECT_FALSE(to->objectName().startsWith(QStringLiteral("BitBtnDruck")))
        << step << ": Tab from " << from->objectName().toStdString();
}

// A game of more companies, then one of fewer: by "Neu" or from a file.
struct CompanyCountCase {
    int before, after;
    bool opened;  // the fewer companies come from a file
};
inline constexpr CompanyCountCase kFewerCompanies[] = {
    {4, 1, false}, {6, 1, false}, {6, 2, false}, {6, 1, true}, {5, 3, true}};

// A company that the game shown does not have, asked of its company choice
// by code and by typing: the choice stays within 1 … count, the game's
// selected company is the one shown, and the title names that company.
inline void ExpectCompanyChoiceWithin(TSpinEdit* choice, int asked, int count, const int& selected,
                                      const TPanel* title)
{
    choice->SetValue(asked);
    choice->setFocus();
    choice->selectAll();
    testing_ui::type(QString::number(asked));
    testing_ui::processEvents();
    const int shown = choice->Value();
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, count);
    EXPECT_EQ(selected, shown);
    EXPECT_TRUE(title->Caption().contains(QStringLiteral("Unternehmen ") + QString::number(shown)))
        << title->Caption().toStdString();
}

// A step the game master takes with the mouse: the button takes the
// focus, then its click.
template <class Button>
void PressAsGameMaster(Button* button)
{
    button->setFocus();
    testing_ui::processEvents();
    button->Click();
    testing_ui::processEvents();
}

// The refusal of a decision cell names the cell and what it takes.
inline bool IsCellRefusal(const QString& text)
{
    return text.startsWith(QStringLiteral("Fehler bei der Eingabe (")) &&
           text.contains(QStringLiteral("):\nBitte "));
}
inline void ExpectOneCellRefusal(const QStringList& texts)
{
    ASSERT_EQ(texts.size(), 1) << texts.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(IsCellRefusal(texts.first())) << texts.first().toStdString();
}

// After a step the focus stands inside the game's steps or output, never on
// the top bar; with tabStays, Tab from it goes on within the game too.
inline void ExpectFocusOffTopBar(const QWidget* topBar, const char* step, bool tabStays = true)
{
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << step;
    EXPECT_TRUE(focus->isVisible()) << step;
    EXPECT_FALSE(topBar->isAncestorOf(focus)) << step << ": " << focus->objectName().toStdString();
    if (tabStays)
        ExpectTabStaysInGame(topBar, step);
}

// A top-bar button pressed by keyboard: the focus on it, then its click.
inline void PressTopBarButton(QWidget* button, const std::function<void()>& click)
{
    testsupport::ChooseTopBarFocus(button);
    testing_ui::processEvents();
    click();
    testing_ui::processEvents();
}

// A game form F created and shown as the menu opens it, with the menu and
// the games' data folder in place; the form is released without asking.
template <class F>
class GameFormFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        menu();
        QDir(startDir_).mkpath(QStringLiteral("daten/marwendo"));
        f = CreateForm<F>();
        testing_ui::showActive(f);
    }
    void TearDown() override
    {
        testsupport::CheckAtTearDown();  // the last screen, before the form goes
        GameQuitConfirmed = true;
        delete f;
        GameFixture::TearDown();
    }
    QString dataFile(const QString& name) const
    {
        return QDir(startDir_).filePath(QStringLiteral("daten/marwendo/") + name);
    }
    // Types each text into the focused cell, Enter after each.
    static void typeCells(const QStringList& cells)
    {
        testing_ui::processEvents();
        for (const QString& text : cells) {
            testing_ui::type(text);
            testing_ui::enter();
            testing_ui::processEvents();
        }
    }
    static QStringList row(const TStringGrid& grid, int r)
    {
        return grid.Rows(r).mid(0, grid.ColCount());
    }

    F* f = nullptr;
};

}  // namespace marwendo::testing
