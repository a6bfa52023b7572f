// Going back over a played game the way a game master does: keys on the
// focused control, "Neue Eingabe", the decisions of every period from the
// last one back stepped through without typing and the entry ended again. No figure of any
// output screen changes, and no output grid takes a key or marks a cell.

#include "games/tests/GameFixture.h"
#include "games/tests/GameScreens.h"
#include "testsupport/PrintQString.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <QDir>
#include <QImage>

#include <functional>
#include <memory>

using namespace marwendo;
using namespace marwendo::testing;

namespace {

// Enter, then Space, on whatever holds the focus.
void enterAndSpace()
{
    testing_ui::processEvents();
    for (const auto& [key, text] : {std::pair{int(Qt::Key_Return), QStringLiteral("\r")},
                                    std::pair{int(Qt::Key_Space), QStringLiteral(" ")}}) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return;
        testing_ui::pressKey(focus, key, text);
        testing_ui::processEvents();
    }
}

// The played period's entry opens again: the game master says so.
void enterPlayedPeriodAgain(TBitBtn* entscheidung)
{
    ui::DialogScript::current()->yes();
    entscheidung->Click();
}

// Enter in every cell of the entry until the entry ends (the focus leaves
// the grid), typing nothing.
void stepThroughEntry(const TStringGrid* grid)
{
    testing_ui::processEvents();
    for (int i = 0; i < 2 * grid->RowCount() + 2 && grid->HasOption(goEditing); ++i) {
        testing_ui::enter();
        testing_ui::processEvents();
    }
}

void talvoRevisit(TGameForm* form)
{
    auto* f = static_cast<TFormTalvo*>(form);
    for (int p = talvo::Talvo.LastPeriod; p >= 1; --p) {
        f->BitBtnTabelle->Click();
        enterAndSpace();
        f->BitBtnZurueck->Click();
        enterAndSpace();
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->SetValue(p);
        f->SpeedButtonPeriode->Click();
        enterPlayedPeriodAgain(f->BitBtnEntscheidung);
        stepThroughEntry(f->StringGrid);
        enterAndSpace();
    }
    // On to the last period again, whose feedback the screens show.
    f->BitBtnPeriode->Click();
    f->SpinEditPeriode->SetValue(talvo::Talvo.LastPeriod);
    f->SpeedButtonPeriode->Click();
}

// The elasticity items doravenPlay chose for periods 1 to 3.
constexpr int kDoravenPlayedElasticity[] = {1, 2, 0};

// From the master overview of each period, the last first, back to its
// decisions; the game master confirms the elasticity the period was played
// with.
void doravenRevisit(TGameForm* form)
{
    auto* f = static_cast<TFormDoraven*>(form);
    for (int p = doraven::Doraven.PeriodsPlayed; p >= 1; --p) {
        f->BitBtnAusgabe->Click();
        enterAndSpace();
        f->RadioGroupTabellen->SetItemIndex(0);
        f->SpinEditP->SetValue(p);
        f->BitBtnZurEingabe->Click();
        enterPlayedPeriodAgain(f->BitBtnEntscheidung);
        stepThroughEntry(f->StringGrid);
        f->RadioGroupElastizitaet->SetItemIndex(kDoravenPlayedElasticity[p - 1]);
        f->BitBtnEinEnde->Click();
        enterAndSpace();
    }
}

void quantireloRevisit(TGameForm* form)
{
    auto* f = static_cast<TFormQuantirelo*>(form);
    for (int p = quantirelo::Quantirelo.LastPeriod; p >= 1; --p) {
        f->BitBtnAusgabe->Click();
        enterAndSpace();
        f->BitBtnZurEingabe->Click();
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->SetValue(p);
        f->SpeedButtonPeriode->Click();
        enterPlayedPeriodAgain(f->BitBtnEntscheidung);
        stepThroughEntry(f->StringGrid);
        enterAndSpace();
    }
}

struct RevisitCase {
    const char* game;
    std::function<TGameForm*()> create;
    std::function<void(TGameForm*)> play;
    std::function<Screens(TGameForm*)> screens;
    std::function<void(TGameForm*)> revisit;
    std::function<QByteArray()> decisions;  // what the game file holds
};

class GameRevisit : public PlayedGameFixture {
protected:
    static std::vector<RevisitCase> cases()
    {
        return {
            {"TALVO", &fresh<TFormTalvo>, talvoPlay, talvoScreens, talvoRevisit,
             [] { return talvo::MarketGameFileBytes(talvo::Talvo); }},
            {"DORAVEN", &fresh<TFormDoraven>, doravenPlay, doravenScreens, doravenRevisit,
             [] { return doraven::PriceGameFileBytes(doraven::Doraven); }},
            {"QUANTIRELO", &fresh<TFormQuantirelo>, quantireloPlay, quantireloScreens,
             quantireloRevisit,
             [] { return quantirelo::OligopolyGameFileBytes(quantirelo::Quantirelo); }},
        };
    }
};

// The screen a line of the record belongs to: the last title above it.
QString screenOf(const Screens& screens, int line)
{
    for (int i = line; i >= 0; --i)
        if (screens[i].size() == 1)
            return screens[i].first();
    return QString();
}

}  // namespace

TEST_F(GameRevisit, GoingBackOverEveryPeriodChangesNoFigure)
{
    ui::DialogScript script;
    for (const RevisitCase& c : cases()) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        c.play(form.get());
        const Screens before = c.screens(form.get());
        const QByteArray decisions = c.decisions();
        c.revisit(form.get());
        EXPECT_EQ(c.decisions(), decisions);
        const Screens after = c.screens(form.get());
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << screenOf(before, i).toStdString();
        leave();
    }
}

// Every output grid: Enter, Space, Delete and a digit change no cell and no
// decision, and the grid with the focus shows no solid cell that nobody
// chose.
TEST_F(GameRevisit, OutputGridsTakeNoKeysAndMarkNoCell)
{
    for (const RevisitCase& c : cases()) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        c.play(form.get());
        const QByteArray decisions = c.decisions();
        int grids = 0;
        OnEachGrid = [&](TStringGrid& grid) {
            ++grids;
            const QString name =
                grid.window()->windowTitle() + QStringLiteral(" ") + grid.objectName();
            EXPECT_FALSE(grid.HasOption(goEditing)) << name.toStdString();
            QList<QStringList> cells;
            for (int r = 0; r < grid.RowCount(); ++r)
                cells.append(grid.Rows(r));
            grid.setFocus();
            testing_ui::processEvents();
            const QImage shot = grid.viewport()->grab().toImage();
            const QRgb highlight = grid.palette().color(QPalette::Highlight).rgb();
            int marked = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    marked += shot.pixel(x, y) == highlight;
            EXPECT_EQ(marked, 0) << name.toStdString();
            for (const auto& [key, text] : {std::pair{int(Qt::Key_Return), QStringLiteral("\r")},
                                            std::pair{int(Qt::Key_Space), QStringLiteral(" ")},
                                            std::pair{int(Qt::Key_Delete), QString()},
                                            std::pair{int(Qt::Key_7), QStringLiteral("7")}}) {
                testing_ui::pressKey(&grid, key, text);
                testing_ui::processEvents();
            }
            EXPECT_FALSE(grid.EditorMode()) << name.toStdString();
            for (int r = 0; r < grid.RowCount(); ++r)
                EXPECT_EQ(grid.Rows(r), cells.value(r)) << name.toStdString() << " row " << r;
        };
        c.screens(form.get());
        OnEachGrid = nullptr;
        EXPECT_GE(grids, 3);
        EXPECT_EQ(c.decisions(), decisions);
        leave();
    }
}
