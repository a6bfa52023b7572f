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
#include <QFile>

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

// A file "Öffnen" refuses says what is wrong with it and leaves the game
// and the screen as they were: with no game before, nothing to evaluate.
// "Speichern" never writes a file "Öffnen" would refuse.
TEST_F(GameFiles, ARefusedFileSaysWhatIsWrongAndLeavesNothingBehind)
{
    struct RefusedCase {
        const char* game;
        QString file;
        int size;
        std::function<TGameForm*()> create;
        std::function<bool()> hasGame;
        QString wrong;
        bool saveRefused;  // a game never played saves no file "Öffnen" refuses
    };
    const RefusedCase cases[] = {
        {"TALVO", QStringLiteral("zeros.tav"), 202, &fresh<TFormTalvo>,
         [] { return talvo::Talvo.GameHasData; },
         QStringLiteral("Die Zahl der Unternehmen (0) liegt nicht zwischen 1 und 6."), true},
        {"DORAVEN", QStringLiteral("zeros.dvn"), 100, &fresh<TFormDoraven>,
         [] { return doraven::Doraven.GameHasData; },
         QStringLiteral("Die Datei hat 100 Bytes; eine DORAVEN-Datei hat"), true},
        {"QUANTIRELO", QStringLiteral("zeros.qro"), 100, &fresh<TFormQuantirelo>,
         [] { return quantirelo::Quantirelo.GameHasData; },
         QStringLiteral("Die Datei hat 100 Bytes; eine QUANTIRELO-Datei hat"), false},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        const QString path = inStart(QStringLiteral("daten/marwendo/") + c.file);
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(c.size, '\0'));
        }
        script.clearShown();
        script.fileName(path);
        form->BitBtnOeffnen->Click();
        testing_ui::processEvents();
        ASSERT_EQ(script.shown().size(), 2);  // the dialog, then the message
        EXPECT_TRUE(script.texts().value(1).startsWith(
            QStringLiteral("Datei konnte nicht geöffnet werden!\n") + c.wrong))
            << script.texts().value(1).toStdString();
        EXPECT_FALSE(c.hasGame());
        // Nothing of a game shows: no step to evaluate one.
        for (const char* name : {"PanelEingabe", "PanelGrid", "PanelTabelle", "PanelAusgabe"})
            if (auto* panel = form->findChild<QWidget*>(QString::fromLatin1(name)))
                EXPECT_FALSE(panel->isVisible()) << name;
        if (c.saveRefused) {
            // A save dialog opened would find no answer queued and stop the test.
            script.clearShown();
            form->BitBtnSpeichern->Click();
            testing_ui::processEvents();
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_TRUE(script.texts().first().startsWith(
                QStringLiteral("Das Spiel kann so nicht gespeichert werden:\n")))
                << script.texts().first().toStdString();
        }
        leave();
    }
}
