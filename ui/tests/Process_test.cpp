/*
 * Checks how FindProgram picks a program among candidate names, looking in a given own folder
 * before the folders on PATH, and how RunAndWait starts a program in a work folder and blocks
 * until it ends. Each test builds small shell scripts in temporary folders with writeScript. The
 * lookup test replaces PATH and puts the saved value back at its end.
 */
#include "ui/Process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ui;

namespace {
// A small executable shell script (the program under test starts it
// directly; the #! line picks the interpreter).
void writeScript(const QString& path, const QByteArray& body)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    // Without the owner execute bit the script could not be started directly.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}
}  // namespace

TEST(Process, OwnFolderFirstThenPath)
{
    QTemporaryDir own, onPath;
    writeScript(onPath.filePath(QStringLiteral("steuer")), "exit 0\n");
    writeScript(onPath.filePath(QStringLiteral("steuer.exe")), "exit 0\n");
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(onPath.path()));
    // Only PATH holds a match, and of the two names there the first candidate, steuer, is
    // returned.
    EXPECT_EQ(FindProgram({"steuer", "steuer.exe"}, own.path()), onPath.filePath("steuer"));
    writeScript(own.filePath(QStringLiteral("steuer.exe")), "exit 0\n");
    // A match in the own folder wins over PATH even though it carries only the second candidate
    // name.
    EXPECT_EQ(FindProgram({"steuer", "steuer.exe"}, own.path()), own.filePath("steuer.exe"));
    qputenv("PATH", "/nonexistent");
    QFile::remove(own.filePath(QStringLiteral("steuer.exe")));
    EXPECT_EQ(FindProgram({"steuer", "steuer.exe"}, own.path()), QString());
    qputenv("PATH", oldPath);
}

TEST(Process, RunsInTheWorkFolderAndWaitsForTheEnd)
{
    QTemporaryDir bin, work;
    const QString prog = bin.filePath(QStringLiteral("steuer"));
    // Sleeps first: the file only exists afterwards if we waited.
    writeScript(prog, "sleep 0.3\npwd > ergebnis.txt\n");
    ASSERT_TRUE(RunAndWait(prog, work.path()));
    QFile out(work.filePath(QStringLiteral("ergebnis.txt")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which pwd can print differently.
    EXPECT_EQ(QDir(QString::fromLocal8Bit(out.readAll().trimmed())).canonicalPath(),
              QDir(work.path()).canonicalPath());

    // A missing program, an empty program name and a missing work folder each make RunAndWait
    // return false.
    EXPECT_FALSE(RunAndWait(bin.filePath(QStringLiteral("fehlt")), work.path()));
    EXPECT_FALSE(RunAndWait(QString(), work.path()));
    EXPECT_FALSE(RunAndWait(prog, work.filePath(QStringLiteral("kein_ordner"))));
}
