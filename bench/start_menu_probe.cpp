// Probe of the start benchmark: starts quarvel as its main does and ends
// once the menu has painted.

#include "FirstPaint.h"
#include "app/QuarvelStart.h"
#include "ui/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ui::StartLoadingFonts();
    QApplication app(argc, argv);
    ExitAfterFirstPaint probe;
    ui::PrepareProgram(QStringLiteral("Quarvel"));
    StartQuarvel();
    return app.exec();
}
