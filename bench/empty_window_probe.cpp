// Probe of the start benchmark: the floor, an empty Qt Widgets window of the
// menu's size, ended once it has painted.

#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ExitAfterFirstPaint probe;
    QWidget window;
    window.resize(492, 523);
    window.show();
    return app.exec();
}
