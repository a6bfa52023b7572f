// quarvel: start-up (app/QuarvelStart.h), then runs until the menu closes.

#include "app/QuarvelStart.h"
#include "shell/menue.h"
#include "ui/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ui::StartLoadingFonts();
    QApplication app(argc, argv);
    ui::PrepareProgram(QStringLiteral("Quarvel"));
    StartQuarvel();
    const int rc = app.exec();
    delete AboutBox;
    return rc;
}
