// A game played by keyboard only: after "Eingabe beenden" and "Ausgabe" the
// panel that held the focus hides; Enter and Space then stay in the game
// instead of pressing "Neu" (which would ask to drop the game), and Tab
// goes on within the game.

#include "games/doraven.h"

#include "games/U_Doraven.h"
#include "games/diagramme.h"
#include "games/tests/GameFixture.h"
#include "ui/FocusGuard.h"

#include <QApplication>

#include <functional>

using namespace marwendo;

namespace {

class DoravenByKeyboard : public marwendo::testing::GameFormFixture<TFormDoraven> {
protected:
    void SetUp() override
    {
        GameFormFixture::SetUp();
        RegisterDoraven();
        FormDiagramm = CreateForm<TFormDiagramm>();
    }
    void TearDown() override
    {
        delete FormDiagramm;
        GameFormFixture::TearDown();
    }

    static void keyboardPress(QWidget* button)
    {
        button->setFocus(Qt::TabFocusReason);
        marwendo::testing::ProcessEvents();
        testing_ui::enter();
        marwendo::testing::ProcessEvents();
    }

    // Enter, then Space on whatever holds the focus; each time the game
    // and the screen shown must stay. Then Tab stays off the top bar.
    void enterAndSpaceKeep(const std::function<bool()>& shown)
    {
        testsupport::PressEnterThenSpace([&shown](const std::string& on, int key) {
            EXPECT_TRUE(shown()) << "after key " << key << " on " << on;
            EXPECT_EQ(doraven::Doraven.PeriodsPlayed, 1) << on;
        });
        marwendo::testing::ExpectTabStaysInGame(f->PanelMarwendoButton, "Tab");
    }

    ui::DialogScript script;
};

TEST_F(DoravenByKeyboard, EndOfEntryAndOutputKeepTheGameUnderEnterAndSpace)
{
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(3);
    f->SpeedButtonUzahl->Click();
    f->BitBtnEntscheidung->Click();
    typeCells({"100", "1000", "140", "900", "200", "800"});
    f->SpinEditPeriode->SetValue(1);
    f->RadioGroupElastizitaet->SetItemIndex(1);
    keyboardPress(f->BitBtnEinEnde);  // "Eingabe beenden"
    EXPECT_FALSE(f->PanelPeriode->isVisible());
    enterAndSpaceKeep([this] { return f->PanelEingabe->isVisible(); });

    keyboardPress(f->BitBtnAusgabe);
    EXPECT_TRUE(f->PanelTabellen->isVisible());
    enterAndSpaceKeep([this] { return f->PanelTabellen->isVisible(); });
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();

    // Saved and opened again: the opened game holds the focus, not "Öffnen".
    script.fileName(QStringLiteral("tasten"));
    marwendo::testing::PressTopBarButton(f->BitBtnSpeichern, [] { testing_ui::enter(); });
    script.fileName(QStringLiteral("tasten.dvn"));
    marwendo::testing::PressTopBarButton(f->BitBtnOeffnen, [] { testing_ui::enter(); });
    ASSERT_EQ(script.last().text, QStringLiteral("Datei wurde geöffnet!"));
    script.clearShown();
    enterAndSpaceKeep([this] { return f->PanelEingabe->isVisible(); });
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

}  // namespace
