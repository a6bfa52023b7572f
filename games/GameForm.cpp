/*
 * Builds the window shared by the games: the constructor creates the frame and top bar and wires
 * its five buttons, and PlaceGameForm then sets position, data folder and help. Unsaved work is
 * found by comparing gameImage() with the image gameKept stored, so each save, open or fresh game
 * has to end in gameKept, or the end and close questions ask again. enteredPeriods_ is a bit mask
 * of periods 1 … 32 that mayEnterDecisions reads before an entry opens again. TTwoGridGameForm
 * adds the grid panel, built by buildGridTitle and then buildGrids, because buildGrids hands its
 * grids to the titles made first.
 */
#include "games/GameForm.h"

#include "games/GameControls.h"
#include "games/spmenue.h"
#include "ui/ControlBuilders.h"
#include "ui/FocusGuard.h"
#include "ui/TypedWork.h"

namespace marwendo {

TGameForm::TGameForm(QWidget* owner, const GameFormFrame& frame)
    : TForm(owner), game_(frame.game), helpContext_(frame.helpContext)
{
    SetUpGameForm(this, frame.name, frame.caption, frame.size, frame.helpContext);
    const GameTopBar bar = NewGameTopBar(this);
    PanelMarwendoButton = bar.panel;
    SpeedButtonEnde = bar.ende;
    SpeedButtonHelp = bar.help;
    BitBtnNeu = bar.neu;
    BitBtnOeffnen = bar.oeffnen;
    BitBtnSpeichern = bar.speichern;
    SetUpGameFileDialogs(OpenDialog, SaveDialog, frame.game, frame.fileExt);

    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
    BitBtnNeu->OnClick = [this] { BitBtnNeuClick(); };
    BitBtnOeffnen->OnClick = [this] { BitBtnOeffnenClick(); };
    BitBtnSpeichern->OnClick = [this] { BitBtnSpeichernClick(); };
}

void TGameForm::PlaceGameForm()
{
    FitSmallScreen(ui::ScreenSize());
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    DataFolder = GameDataFolder();
    SetHelpFile(GameHelpFile());
}

void TGameForm::SpeedButtonHelpClick()
{
    ui::InvokeHelp(GameHelpFile(), helpContext_);
}

void TGameForm::SpeedButtonEndeClick()
{
    GameEndButton(*this, game_, unsavedGame());
}

void TGameForm::FormClose(TCloseAction& action)
{
    // The base handler runs before GameCloseQuestion, which gets the action as the base left it.
    TForm::FormClose(action);
    GameCloseQuestion(action, game_, unsavedGame());
}

void TGameForm::BitBtnSpeichernClick()
{
    // Checked before any dialog, so a refused cell never reaches gameFileRefusal or saveGame.
    if (keepRefusedEntry())
        return;
    // gameKept runs only when saveGame reports success; a cancelled save dialog leaves the game
    // counted as unsaved.
    if (saveGameChecked())
        gameKept();
}

bool TGameForm::saveGameChecked()
{
    // A non-empty refusal shows the message and returns false without calling saveGame.
    const QString wrong = gameFileRefusal();
    if (!wrong.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Das Spiel kann so nicht gespeichert werden:\n") + wrong);
        return false;
    }
    return saveGame();
}

bool TGameForm::unsavedGame() const
{
    // A game counts by what its file would hold (choosing which company or
    // period to view changes nothing); before there is a game, the
    // settings typed for it count.
    return gameHasData() ? gameImage() != keptImage_ : ui::HasTypedWork(this);
}

void TGameForm::gameKept()
{
    // Later calls to unsavedGame compare against this image until the next gameKept.
    keptImage_ = gameImage();
    ui::MarkWorkKept(this);
}

bool TGameForm::dataQuestion(bool sayDeleted)
{
    if (!unsavedGame())
        return true;
    // The box asks for the button that had the keys: kept, the game keeps
    // them there ("Neu" or "Öffnen" again); going on, the step places them.
    const ui::ClickRunning keysStay(nullptr);
    // No game yet, so only typed settings are at stake, and the question is about starting over
    // rather than saving.
    if (!gameHasData())
        return ui::ConfirmStartOver(this);
    switch (GameDataQuestion()) {
    case ui::mrYes:
        // A refused cell or a save that did not happen returns false, so the caller keeps the
        // current game.
        if (keepRefusedEntry() || !saveGameChecked())
            return false;
        gameKept();
        return true;
    case ui::mrNo:
        if (sayDeleted)
            ui::ShowMessage(QStringLiteral("Daten werden gelöscht"));
        return true;
    // Every other result, such as a cancel or Escape, keeps the game.
    default:
        return false;
    }
}

void TGameForm::decisionsEntered(int period)
{
    // Period 3 sets bit 2 (value 4); periods outside 1 … 32 are ignored, since a 32-bit mask has
    // no bit for them.
    if (period >= 1 && period <= 32)
        enteredPeriods_ |= 1u << (period - 1);
}

void TGameForm::noDecisionsEntered()
{
    enteredPeriods_ = 0;
}

void TGameForm::decisionsEnteredUpTo(int last)
{
    // Cleared first so periods above last from an earlier game do not stay set; a last below 1
    // leaves the mask empty.
    noDecisionsEntered();
    for (int p = 1; p <= last; ++p)
        decisionsEntered(p);
}

bool TGameForm::mayEnterDecisions(int period)
{
    // Periods outside 1 … 32 and periods not yet entered open without a question.
    if (period < 1 || period > 32 || !(enteredPeriods_ & (1u << (period - 1))))
        return true;
    // "Nein" keeps the keys on the control that had them; "Ja" opens the
    // entry, which takes them.
    const ui::ClickRunning keysStay(nullptr);
    return ConfirmDecisionsAgain(period);
}

void TGameForm::tabTopBarBefore(QWidget* gridPanel)
{
    const auto tabbable = [](const QWidget* w) { return bool(w->focusPolicy() & Qt::TabFocus); };
    QList<QWidget*> bar;
    QWidget* firstInGrid = nullptr;
    // Walks the whole focus chain once, from the widget after the form back to the form, keeping
    // the bar's tabbable widgets in chain order and the first tabbable widget inside gridPanel.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (!tabbable(w))
            continue;
        if (PanelMarwendoButton->isAncestorOf(w))
            bar.append(w);
        else if (!firstInGrid && gridPanel->isAncestorOf(w))
            firstInGrid = w;
    }
    if (bar.isEmpty() || !firstInGrid)
        return;
    // Qt links only controls that take the focus at all.
    QWidget* before = firstInGrid->previousInFocusChain();
    // Steps back past widgets with no focus, stopping at the form itself.
    while (before != this && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    // Each call places w right after the previous one, so the bar keeps its own order behind the
    // last widget before the grid.
    for (QWidget* w : bar) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
}

void TTwoGridGameForm::buildGridTitle(int companies, int periods, int periodLeft)
{
    PanelGrid = ui::NewPanel(this, QStringLiteral("PanelGrid"), alClient);
    PanelGrid->SetCaption(QString());
    // The panel stays hidden until the game shows it.
    PanelGrid->Hide();
    const GameGridTitle title = NewGameGridTitle(PanelGrid, companies, periods, periodLeft);
    PanelGridTitel = title.panel;
    PanelU = title.companyPanel;
    SpinEditU = title.company;
    PanelP = title.periodPanel;
    SpinEditP = title.period;
}

void TTwoGridGameForm::buildGrids()
{
    StringGrid = ui::NewControl<TStringGrid>(PanelGrid, QStringLiteral("StringGrid"));
    PanelGridTitel->SetGrid(StringGrid);
    Panel2GridTitel = ui::NewControl<TGameGridTitle>(PanelGrid, QStringLiteral("Panel2GridTitel"));
    Panel2GridTitel->Hide();
    StringGrid2 = ui::NewControl<TStringGrid>(PanelGrid, QStringLiteral("StringGrid2"));
    StringGrid2->Hide();
    Panel2GridTitel->SetGrid(StringGrid2);
    // Resizing the panel re-places the grids; the two layout methods also call placeGrids
    // directly, because they change only visibility.
    PanelGrid->OnResize = [this] { placeGrids(); };
}

void TTwoGridGameForm::OneGridLayout()
{
    twoGrids_ = false;
    Panel2GridTitel->Hide();
    StringGrid2->Hide();
    placeGrids();
}

void TTwoGridGameForm::TwoGridLayout()
{
    twoGrids_ = true;
    Panel2GridTitel->Show();
    StringGrid2->Show();
    placeGrids();
}

void TTwoGridGameForm::showGrid(const GameGrid& table)
{
    FillGrid(*StringGrid, table);
    PanelGridTitel->SetTitle(table.title);
}

void TTwoGridGameForm::showSecondGrid(const GameGrid& table)
{
    FillGrid(*StringGrid2, table);
    Panel2GridTitel->SetTitle(table.title);
}

void TTwoGridGameForm::emptyGrids()
{
    // Both grids are cleared, the hidden second one too.
    ClearGridCells(*StringGrid);
    ClearGridCells(*StringGrid2);
}

}  // namespace marwendo
