// Starting a game over or leaving it, in every game: a game not saved is
// never dropped by one key (Enter presses the keeping button, Escape
// answers as "Abbrechen" or "Nein"), and a new game confirmed holds
// nothing of the old one, also after a game file was opened.

#include "games/tests/GameFixture.h"
#include "games/tests/GameScreens.h"
#include "testsupport/PrintQString.h"

#include <array>
#include <functional>

using namespace marwendo;
using namespace marwendo::testing;

namespace {

const QString kDataQuestion = QStringLiteral("Bei der Eröffnung eines neuen Spiels\ngehen die "
                                             "aktuellen Daten verloren\nAktuelle Daten speichern?");

struct StartOverCase {
    const char* game;
    const char* fileExt;
    std::function<TGameForm*()> create;
    std::function<void(TGameForm*)> play;
    std::function<QByteArray()> image;       // what the game file holds
    std::function<QByteArray()> freshImage;  // a game never played
    // The choices of the form a new game starts from; empty when they hold.
    std::function<QString(TGameForm*)> startValues;
    // The first step of a new game: it has the keys after "Neu".
    std::function<QWidget*(TGameForm*)> firstStep;
};

QString spinAt(const TSpinEdit* spin, int value)
{
    return spin->Value() == value
               ? QString()
               : spin->objectName() + QStringLiteral(" ") + QString::number(spin->Value());
}

class GameStartOver : public PlayedGameFixture {
protected:
    static std::vector<StartOverCase> cases()
    {
        return {
            {"TALVO", "tav", &fresh<TFormTalvo>, talvoPlay,
             [] { return talvo::MarketGameFileBytes(talvo::Talvo); },
             [] {
                 talvo::MarketGameState s;
                 talvo::ResetMarketGame(s);
                 return talvo::MarketGameFileBytes(s);
             },
             [](TGameForm* form) {
                 auto* f = static_cast<TFormTalvo*>(form);
                 return spinAt(f->SpinEditZahl, 4) + spinAt(f->SpinEditPeriode, 1) +
                        spinAt(f->SpinEditU, 1) + spinAt(f->SpinEditP, 1);
             },
             [](TGameForm* form) { return static_cast<TFormTalvo*>(form)->SpinEditZahl; }},
            {"DORAVEN", "dvn", &fresh<TFormDoraven>, doravenPlay,
             [] { return doraven::PriceGameFileBytes(doraven::Doraven); },
             [] {
                 doraven::PriceGameState s;
                 doraven::ResetPriceGame(s);
                 return doraven::PriceGameFileBytes(s);
             },
             [](TGameForm* form) {
                 auto* f = static_cast<TFormDoraven*>(form);
                 QString wrong = spinAt(f->SpinEditZahl, 4) + spinAt(f->SpinEditPeriode, 1) +
                                 spinAt(f->SpinEditU, 1) + spinAt(f->SpinEditP, 1);
                 if (f->RadioGroupElastizitaet->ItemIndex() != -1)
                     wrong += QStringLiteral(" elasticity chosen");
                 return wrong;
             },
             [](TGameForm* form) { return static_cast<TFormDoraven*>(form)->SpinEditZahl; }},
            {"QUANTIRELO", "qro", &fresh<TFormQuantirelo>, quantireloPlay,
             [] { return quantirelo::OligopolyGameFileBytes(quantirelo::Quantirelo); },
             [] {
                 quantirelo::OligopolyGameState s;
                 quantirelo::ResetOligopolyGame(s);
                 return quantirelo::OligopolyGameFileBytes(s);
             },
             [](TGameForm* form) {
                 return spinAt(static_cast<TFormQuantirelo*>(form)->SpinEditPeriode, 1);
             },
             [](TGameForm* form) { return static_cast<TFormQuantirelo*>(form)->PanelEingabe; }},
        };
    }

    // After "Neu" the keys stand in the new game's first step, whatever
    // dialogs came before.
    static void expectKeysInFirstStep(const StartOverCase& c, TGameForm* form)
    {
        testing_ui::processEvents();
        QWidget* step = c.firstStep(form);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == step || (focus && step->isAncestorOf(focus)))
            << (focus ? focus->objectName().toStdString() : std::string("none"));
    }

    ui::DialogScript script;
};

}  // namespace

TEST_F(GameStartOver, AGameNotSavedIsKeptByEnterAndEscapeAndANewOneHoldsNothingOfIt)
{
    for (const StartOverCase& c : cases()) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        c.play(form.get());
        const QByteArray played = c.image();
        ASSERT_NE(played, c.freshImage());

        // "Neu" and "Öffnen": Enter and Escape answer "Abbrechen" and keep
        // the game; only a chosen "Ja" saves it first.
        for (TBitBtn* button : {form->BitBtnNeu, form->BitBtnOeffnen}) {
            SCOPED_TRACE(button->Caption().toStdString());
            script.clearShown();
            script.cancel();
            // Pressed by keyboard: the keys stay on the button.
            testsupport::ChooseTopBarFocus(button);
            testing_ui::processEvents();
            button->Click();
            testing_ui::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), button);
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(script.last().text, kDataQuestion);
            EXPECT_EQ(script.last().buttons, ui::mbYesNoCancel);
            EXPECT_EQ(script.last().defaultButton, ui::mbCancel);
            EXPECT_EQ(c.image(), played);
        }

        // The end button and the close box say the game is not saved;
        // Enter and Escape answer "Nein".
        script.clearShown();
        script.no().no();
        form->SpeedButtonEnde->Click();
        form->close();
        ASSERT_EQ(script.shown().size(), 2);
        for (const ui::DialogRecord& r : script.shown()) {
            EXPECT_TRUE(r.text.startsWith(
                QStringLiteral("Das Spiel ist nicht gespeichert und geht verloren.\n")))
                << r.text.toStdString();
            EXPECT_EQ(r.defaultButton, ui::mbNo);
        }
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(GameQuitConfirmed);
        EXPECT_EQ(c.image(), played);

        // "Nein" drops it: the new game starts from the start values.
        script.clearShown();
        script.no();
        form->BitBtnNeu->Click();
        EXPECT_EQ(script.texts().value(0), kDataQuestion);
        EXPECT_EQ(c.image(), c.freshImage());
        EXPECT_EQ(c.startValues(form.get()), QString());
        expectKeysInFirstStep(c, form.get());
        if (auto* grids = dynamic_cast<TTwoGridGameForm*>(form.get()))
            for (const TStringGrid* grid : {grids->StringGrid, grids->StringGrid2})
                for (int r = 1; r < grid->RowCount(); ++r)
                    for (int col = 1; col < grid->ColCount(); ++col)
                        EXPECT_EQ(grid->Cells(col, r).trimmed(), QString())
                            << grid->objectName().toStdString() << " " << col << "," << r;
        // Nothing typed yet: leaving asks the plain question.
        script.clearShown();
        script.no();
        form->SpeedButtonEnde->Click();
        EXPECT_TRUE(script.last().text.startsWith(QStringLiteral("Wollen Sie den Programmteil")));
        leave();
    }
}

TEST_F(GameStartOver, AfterAnOpenedFileANewGameHoldsNothingOfIt)
{
    for (const StartOverCase& c : cases()) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        c.play(form.get());
        const QByteArray played = c.image();
        script.fileName(QStringLiteral("alt"));
        form->BitBtnSpeichern->Click();
        const QString file =
            QDir(form->DataFolder).filePath(QStringLiteral("alt.") + QLatin1String(c.fileExt));

        // Saved: neither "Neu" nor opening the file asks, nor does leaving.
        script.clearShown();
        form->BitBtnNeu->Click();
        script.fileName(file);
        form->BitBtnOeffnen->Click();
        EXPECT_EQ(c.image(), played);
        for (const ui::DialogRecord& r : script.shown())
            EXPECT_NE(r.text, kDataQuestion);
        EXPECT_FALSE(form->unsavedGame());

        // The opened game, "Neu": a game of the start values.
        script.clearShown();
        form->BitBtnNeu->Click();
        EXPECT_EQ(script.texts(), QStringList{});
        EXPECT_EQ(c.image(), c.freshImage());
        EXPECT_EQ(c.startValues(form.get()), QString());
        expectKeysInFirstStep(c, form.get());
        leave();
    }
}

// "Periodennummer" shows the period choice: the keys go to its field, so
// the period typed next is the one chosen.
TEST_F(GameStartOver, ThePeriodChoiceTakesTheKeys)
{
    struct PeriodCase {
        const char* game;
        std::function<TGameForm*()> create;
        std::function<void(TGameForm*)> play;
        std::function<std::array<QWidget*, 3>(TGameForm*)> steps;  // button, field, tick
    };
    const PeriodCase cases[] = {
        {"TALVO", &fresh<TFormTalvo>, talvoPlay,
         [](TGameForm* form) {
             auto* f = static_cast<TFormTalvo*>(form);
             return std::array<QWidget*, 3>{f->BitBtnPeriode, f->SpinEditPeriode,
                                            f->SpeedButtonPeriode};
         }},
        {"DORAVEN", &fresh<TFormDoraven>, doravenPlay,
         [](TGameForm* form) {
             auto* f = static_cast<TFormDoraven*>(form);
             return std::array<QWidget*, 3>{f->BitBtnPeriode, f->SpinEditPeriode, f->BitBtnEinEnde};
         }},
        {"QUANTIRELO", &fresh<TFormQuantirelo>, quantireloPlay,
         [](TGameForm* form) {
             auto* f = static_cast<TFormQuantirelo*>(form);
             return std::array<QWidget*, 3>{f->BitBtnPeriode, f->SpinEditPeriode,
                                            f->SpeedButtonPeriode};
         }},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        c.play(form.get());
        const auto [button, field, tick] = c.steps(form.get());
        button->setFocus(Qt::TabFocusReason);
        testing_ui::processEvents();
        testing_ui::enter();
        testing_ui::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), field)
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("none"));
        // Enter, the user's Tab, goes on to the tick that confirms the
        // period, and Enter presses it.
        testing_ui::type(QStringLiteral("2"));
        testing_ui::enter();
        testing_ui::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), tick);
        testing_ui::enter();
        testing_ui::processEvents();
        EXPECT_FALSE(field->isVisible());
        leave();
    }
}

// Once a period's entry ends, its grid shows the overview and takes no
// entry: Tab leaves it at once instead of walking its cells.
TEST_F(GameStartOver, TabLeavesTheOverviewShownAfterTheEntry)
{
    const std::pair<const char*, std::function<std::pair<TGameForm*, TStringGrid*>()>> cases[] = {
        {"TALVO",
         [] {
             auto* f = static_cast<TFormTalvo*>(fresh<TFormTalvo>());
             f->BitBtnNeu->Click();
             f->SpinEditZahl->SetValue(4);
             f->SpeedButtonUzahl->Click();
             talvoPeriod(f, 1, {"100", "j", "300", "n", "0", "j", "600", "n"});
             return std::pair<TGameForm*, TStringGrid*>{f, f->StringGrid};
         }},
        {"DORAVEN",
         [] {
             auto* f = static_cast<TFormDoraven*>(fresh<TFormDoraven>());
             f->BitBtnNeu->Click();
             f->SpinEditZahl->SetValue(3);
             f->SpeedButtonUzahl->Click();
             doravenPeriod(f, 1, 1, {"100", "1000", "140", "900", "200", "800"});
             return std::pair<TGameForm*, TStringGrid*>{f, f->StringGrid};
         }},
        {"QUANTIRELO",
         [] {
             auto* f = static_cast<TFormQuantirelo*>(fresh<TFormQuantirelo>());
             f->BitBtnNeu->Click();
             quantireloPeriod(f, 1, {"A", "A", "B", "B"});
             return std::pair<TGameForm*, TStringGrid*>{f, f->StringGrid};
         }},
    };
    for (const auto& [game, play] : cases) {
        SCOPED_TRACE(game);
        const auto [played, grid] = play();
        form.reset(played);
        ASSERT_TRUE(grid->isVisible());
        grid->SetRow(1);
        grid->SetCol(1);
        grid->setFocus(Qt::TabFocusReason);
        testing_ui::processEvents();
        testing_ui::pressKey(grid, Qt::Key_Tab, QStringLiteral("\t"));
        testing_ui::processEvents();
        EXPECT_NE(QApplication::focusWidget(), grid);
        leave();
    }
}
