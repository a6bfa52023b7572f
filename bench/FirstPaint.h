#pragma once
// For the probes of the start benchmark: once the first window has painted
// and the paint has gone to the screen, write "painted" to standard output
// and end the process on the spot (the peak memory then is the start's).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

class ExitAfterFirstPaint : public QObject {
public:
    ExitAfterFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint) {
            seen_ = true;
            // Queued: runs after the window's paint has been flushed.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};
