#pragma once
// Starting an outside program: directly (no shell, no command line built
// from text), in a given working folder, waiting for its end.

#include <QString>
#include <QStringList>

namespace ui {

// The first of the names found as an executable file in ownFolder, then on
// the PATH; empty when none is found. ownFolder defaults to the folder of
// the running program.
QString FindProgram(const QStringList& names, const QString& ownFolder = QString());

// Starts program with no arguments in workFolder and waits (no time-out)
// until it ends. False when it cannot be started.
bool RunAndWait(const QString& program, const QString& workFolder);

}  // namespace ui
