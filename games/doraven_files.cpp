// The game file of DORAVEN on its form: saving, opening and the question
// before a game in memory is replaced.

#include "games/doraven.h"

#include "games/GameControls.h"
#include "games/U_Doraven.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

namespace marwendo {

bool TFormDoraven::saveGame()
{
    if (!doraven::Doraven.GameHasData)
        return false;
    SaveDialog.InitialDir = DataFolder;
    // A cancelled dialog says nothing and changes nothing.
    if (!SaveDialog.Execute())
        return false;
    SaveFileName = SaveDialog.FileName;
    // The file is replaced whole, or not at all.
    if (!rtl::WriteFileBytes(SaveFileName, PriceGameFileBytes(doraven::Doraven))) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gespeichert werden!"));
        return false;
    }
    ui::ShowMessage(QStringLiteral("Datei wurde gespeichert!"));
    return true;
}

QString TFormDoraven::gameFileRefusal() const
{
    if (!doraven::Doraven.GameHasData)
        return QStringLiteral("Es gibt noch kein Spiel.");
    return doraven::PriceGameFileRefusal(gameImage());
}

QByteArray TFormDoraven::gameImage() const
{
    return PriceGameFileBytes(doraven::Doraven);
}

bool TFormDoraven::gameHasData() const
{
    return doraven::Doraven.GameHasData;
}

void TFormDoraven::BitBtnOeffnenClick()
{
    if (!dataQuestion(false))
        return;
    OpenDialog.InitialDir = DataFolder;
    if (!OpenDialog.Execute()) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!"));
        return;
    }
    // Read and checked first: a file that fails leaves the game as it was.
    QByteArray bytes;
    if (!rtl::ReadFileBytes(OpenDialog.FileName, bytes)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!"));
        return;
    }
    if (!PriceGameFromBytes(bytes, doraven::Doraven)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!\n") +
                        doraven::PriceGameFileRefusal(bytes));
        return;
    }
    SaveFileName = OpenDialog.FileName;
    gameKept();
    decisionsEnteredUpTo(doraven::Doraven.PeriodsPlayed);
    SpinEditZahl->SetValue(doraven::Doraven.CompanyCount);
    BoundCompanyChoice(*SpinEditU, doraven::Doraven.CompanyCount);
    InputMode = 0;
    ShownTable = 0;
    hidePanels();
    // The period choice starts again at the opened game's period with no
    // elasticity chosen, so that confirming it keeps what the file holds.
    SpinEditPeriode->SetValue(doraven::Doraven.CurrentPeriod);
    RadioGroupElastizitaet->SetItemIndex(-1);
    // The company count of the opened game stands; confirming another one
    // would wipe it.
    PanelZahl->Hide();
    PanelTabellen->Hide();
    emptyGrids();
    TwoGridLayout();
    const doraven::PriceGameTables overview = ShowPriceQuantityOverview(doraven::Doraven);
    showTables(overview.first, QString(), overview.second);
    PanelGrid->Show();
    ui::ShowMessage(QStringLiteral("Datei wurde geöffnet!"));
    PanelEingabe->Show();
    // Into the opened game: on "Öffnen" the next key would ask again.
    ui::SetFocusTo(StringGrid);
}

}  // namespace marwendo
