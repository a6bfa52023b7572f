/*
 * Finds and starts outside programs: a lookup that prefers the running program's own folder over
 * the PATH, and a blocking run that shares the caller's console. Nothing is passed as arguments.
 */
#include "ui/Process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace ui {

QString FindProgram(const QStringList& names, const QString& ownFolder)
{
    const QString own = ownFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ownFolder;
    // Every name is tried in the own folder before any name is tried on the PATH, so a copy
    // shipped beside the program wins even over an earlier name found on the PATH.
    for (const QString& name : names) {
        const QString found = QStandardPaths::findExecutable(name, {own});
        if (!found.isEmpty()) return found;
    }
    for (const QString& name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

bool RunAndWait(const QString& program, const QString& workFolder)
{
    if (program.isEmpty()) return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(workFolder);
    // The program talks to the user itself; its output is not ours to read.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    // Both waits use -1, so the caller blocks until the program has started and ended. The exit
    // code is not examined: any program that started counts as true.
    if (!process.waitForStarted(-1)) return false;
    process.waitForFinished(-1);
    return true;
}

}  // namespace ui
