#include "games/GameForm.h"

#include "games/GameControls.h"
#include "games/spmenue.h"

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
    GameEndButton(*this, game_);
}

void TGameForm::FormClose(TCloseAction& action)
{
    TForm::FormClose(action);
    GameCloseQuestion(action, game_);
}

}  // namespace marwendo
