// marwendo: start-up of the game program. Creates the game menu as main
// window (its folders are the start folder; it checks the currency), then
// the game chart window hidden next to it, and runs until the menu closes.

#include "games/diagramme.h"
#include "games/doraven.h"
#include "games/spmenue.h"
#include "games/quantirelo.h"
#include "games/talvo.h"
#include "ui/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ui::StartLoadingFonts();
    QApplication app(argc, argv);
    ui::PrepareProgram(QStringLiteral("Marwendo"));
    // Each game registers its menu button here; a button without an entry
    // stays disabled.
    marwendo::RegisterTalvo();
    marwendo::RegisterDoraven();
    marwendo::RegisterQuantirelo();
    marwendo::RegisterGamePrinterSetup();

    CreateForm<marwendo::TAboutBoxPlan>();
    marwendo::CreateGameChartWindow();  // hidden until a game shows a chart
    marwendo::AboutBoxPlan->Show();
    const int rc = app.exec();
    delete marwendo::AboutBoxPlan;
    return rc;
}
