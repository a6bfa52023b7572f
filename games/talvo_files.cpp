// The game file of TALVO: saving, opening and the question before a game
// in memory is replaced.

#include "games/talvo.h"

#include "games/GameControls.h"
#include "games/U_Talvo.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

namespace marwendo {

using namespace marwendo::talvo;

bool TFormTalvo::saveGame()
{
    SaveDialog.InitialDir = DataFolder;
    if (!SaveDialog.Execute())
        return false;
    SaveFileName = SaveDialog.FileName;
    // The file is replaced whole: always exactly the 202 bytes of the game.
    const QByteArray bytes = MarketGameFileBytes(Talvo);
    if (!rtl::WriteFileBytes(SaveFileName, bytes)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gespeichert werden!"));
        return false;
    }
    return true;
}

QString TFormTalvo::gameFileRefusal() const
{
    if (!Talvo.GameHasData)
        return QStringLiteral("Es gibt noch kein Spiel.");
    return MarketGameFileRefusal(gameImage());
}

void TFormTalvo::BitBtnOeffnenClick()
{
    if (!dataQuestion(false))
        return;
    OpenDialog.InitialDir = DataFolder;
    if (!OpenDialog.Execute()) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!"));
        return;
    }
    // Read and checked first: a file that fails leaves the game and the
    // screen as they were (nothing to evaluate where nothing was).
    QByteArray bytes;
    if (!rtl::ReadFileBytes(OpenDialog.FileName, bytes)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!"));
        return;
    }
    const QString wrong = MarketGameFileRefusal(bytes);
    if (!wrong.isEmpty() || !MarketGameFromBytes(bytes, Talvo)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!\n") + wrong);
        return;
    }
    gameKept();
    decisionsEnteredUpTo(Talvo.LastPeriod);
    BoundCompanyChoice(*SpinEditU, Talvo.CompanyCount);
    hideGameSteps();
    PanelTabelle->Hide();
    emptyGrids();
    PanelGrid->Show();
    PanelEingabe->Show();
    TwoGridLayout();
    showOverview();
    Talvo.CurrentPeriod = Talvo.LastPeriod;
    SpinEditPeriode->SetValue(Talvo.LastPeriod);
    // Into the game shown: on "Öffnen" the next key would ask again.
    ui::SetFocusTo(StringGrid);
}

}  // namespace marwendo
