// Probe of the start benchmark: the floor of a window that shows text (the
// font system starts with the first text drawn), ended once it has painted.

#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ExitAfterFirstPaint probe;
    QLabel window(QStringLiteral("Bitte eine Schaltfläche drücken!"));
    window.resize(492, 523);
    window.show();
    return app.exec();
}
