// The game file of QUANTIRELO: saving, opening and the question before a
// game in memory is replaced.

#include "games/GameControls.h"
#include "games/U_quantirelo.h"
#include "games/quantirelo.h"
#include "rtl/RecordFile.h"

#include <algorithm>

namespace marwendo {

using namespace marwendo::quantirelo;

QByteArray TFormQuantirelo::gameImage() const
{
    return OligopolyGameFileBytes(Quantirelo);
}

QString TFormQuantirelo::gameFileRefusal() const
{
    OligopolyGameState saved = Quantirelo;
    saved.CurrentPeriod = std::max(saved.CurrentPeriod, 1);
    saved.LastPeriod = std::max(saved.LastPeriod, 1);
    return OligopolyGameFileRefusal(OligopolyGameFileBytes(saved));
}

bool TFormQuantirelo::gameHasData() const
{
    return Quantirelo.GameHasData;
}

bool TFormQuantirelo::saveGame()
{
    SaveDialog.InitialDir = DataFolder;
    // A cancelled dialog says nothing and changes nothing.
    if (!SaveDialog.Execute())
        return false;
    SaveFileName = SaveDialog.FileName;
    Quantirelo.CurrentPeriod = std::max(Quantirelo.CurrentPeriod, 1);
    Quantirelo.LastPeriod = std::max(Quantirelo.LastPeriod, 1);
    // Replaced whole or not at all: a failed save leaves the old file.
    if (!SaveOligopolyGame(SaveFileName, Quantirelo)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gespeichert werden!"));
        return false;
    }
    ui::ShowMessage(QStringLiteral("Datei wurde gespeichert!"));
    return true;
}

void TFormQuantirelo::BitBtnOeffnenClick()
{
    // After "No" the game in memory is given up, but it is replaced only
    // by a file that was read whole.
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
    if (!OligopolyGameFromBytes(bytes, Quantirelo)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!\n") +
                        OligopolyGameFileRefusal(bytes));
        return;
    }
    SaveFileName = OpenDialog.FileName;
    // An entry still running ends: the overview shown next takes no input.
    StringGrid->SetEditorMode(false);
    StringGrid->SetOption(goEditing, false);
    StringGrid->SetOption(goTabs, false);
    // Nor does the information line of a result table stay over it.
    hideGrid();
    PanelGrid->Show();
    gameKept();
    decisionsEnteredUpTo(Quantirelo.LastPeriod);
    showChoiceOverview();
    ui::ShowMessage(QStringLiteral("Datei wurde geöffnet!"));
    ComputeOligopolyPeriod(Quantirelo);
    PanelAusgabe->Hide();
    PanelPeriode->Hide();
    PanelEingabe->Show();
    PanelGrid->Show();
    // Into the game shown: on "Öffnen" the next key would ask again.
    ui::SetFocusTo(StringGrid);
}

}  // namespace marwendo
