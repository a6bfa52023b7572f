#pragma once
// Results whose texts would show more digits than the program holds are no
// results. Every evaluation gathers the texts it is about to show (grid rows,
// sheet lines, summaries) and asks here before it shows any: with one that
// shows digits not held, the message comes once, nothing is shown, the entry
// stays as typed and the focus goes back into it.
#include <QList>
#include <QStringList>

class QWidget;

namespace ui {

// True when one of texts or of rows' cells shows digits not held, after the
// message, with the focus on focus (on its first field when it is a panel).
bool RefuseDigitsNotHeld(const QStringList& texts, QWidget* focus);
bool RefuseDigitsNotHeld(const QList<QStringList>& rows, QWidget* focus,
                         const QStringList& lines = {});

}  // namespace ui
