// Every game saved after an evaluation and opened again in a fresh form
// shows the same figures on every output screen, and the next period played
// on the opened game gives the same figures as on the game that was saved.

#include "games/tests/GameFixture.h"
#include "games/tests/GameScreens.h"
#include "testsupport/PrintQString.h"
#include "testsupport/Readability.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <QDir>

#include <functional>
#include <memory>

using namespace marwendo;
using namespace marwendo::testing;

namespace {

struct GameCase {
    const char* game;
    QString file;
    std::function<TGameForm*()> create;
    std::function<void(TGameForm*)> play;
    std::function<Screens(TGameForm*)> screens;
    std::function<Screens(TGameForm*)> next;
};

class GameFiles : public PlayedGameFixture {
protected:
    ui::DialogScript script;
};

}  // namespace

TEST_F(GameFiles, AReopenedGameShowsTheFiguresItWasSavedWith)
{
    const GameCase cases[] = {
        {"TALVO", QStringLiteral("talvo.tav"), &fresh<TFormTalvo>, talvoPlay, talvoScreens,
         talvoNext},
        {"DORAVEN", QStringLiteral("doraven.dvn"), &fresh<TFormDoraven>, doravenPlay,
         doravenScreens, doravenNext},
        {"QUANTIRELO", QStringLiteral("quantirelo.qro"), &fresh<TFormQuantirelo>, quantireloPlay,
         quantireloScreens, quantireloNext},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        c.play(form.get());
        const Screens before = c.screens(form.get());
        ASSERT_GT(before.size(), 30);
        script.fileName(c.file);
        form->BitBtnSpeichern->Click();
        const Screens nextBefore = c.next(form.get());
        leave();

        form.reset(c.create());
        script.fileName(c.file);
        form->BitBtnOeffnen->Click();
        ASSERT_FALSE(
            script.texts().contains(QStringLiteral("Datei konnte nicht geöffnet werden!")));
        const Screens after = c.screens(form.get());
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << "line " << i;
        const Screens nextAfter = c.next(form.get());
        ASSERT_EQ(nextAfter.size(), nextBefore.size());
        for (int i = 0; i < nextBefore.size(); ++i)
            EXPECT_EQ(nextAfter[i], nextBefore[i]) << "next, line " << i;
        testsupport::CheckAtTearDown();
    }
}
