/*
 * Tests path joining and folder creation on a file system where letter case matters. JoinPath
 * turns backslashes into slashes and drops doubled and trailing separators. Where a part already
 * exists on disk in another letter case, it takes that spelling, so ForceDirectories with
 * differently cased names ends in one folder. An exact spelling on disk wins over a case-folded
 * match.
 */
#include "rtl/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace rtl;

TEST(Paths, JoinsWithSlashes)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    EXPECT_EQ(JoinPath(base, QStringLiteral("a.dat")), base + QStringLiteral("/a.dat"));
    EXPECT_EQ(JoinPath(base + u'/', QStringLiteral("\\daten\\AG")),
              base + QStringLiteral("/daten/AG"));
    EXPECT_EQ(JoinPath(base, QStringLiteral("x//y/")), base + QStringLiteral("/x/y"));
    // An empty base leaves the relative part as it is instead of putting a slash in front.
    EXPECT_EQ(JoinPath(QString(), QStringLiteral("rel/f")), QStringLiteral("rel/f"));
    EXPECT_EQ(JoinPath(QStringLiteral("/"), QStringLiteral("tmp")), QStringLiteral("/tmp"));
}

TEST(Paths, FolderNamesInOtherLetterCasesMeetInOneFolder)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    ASSERT_TRUE(ForceDirectories(JoinPath(base, QStringLiteral("\\daten\\Beschaffung"))));
    const QString other = JoinPath(base, QStringLiteral("\\Daten\\beschaffung\\x.dat"));
    // daten/Beschaffung already exists, so both parts are matched regardless of case; x.dat is not
    // on disk and keeps its own spelling.
    EXPECT_EQ(other, base + QStringLiteral("/daten/Beschaffung/x.dat"));
    ASSERT_TRUE(ForceDirectories(JoinPath(base, QStringLiteral("DATEN\\AG"))));
    EXPECT_EQ(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("daten")});
    EXPECT_TRUE(DirectoryExists(base + QStringLiteral("/daten/AG")));
}

TEST(Paths, ExactSpellingWinsOverOtherCases)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    // Two folders that differ only in case can stand side by side here, and each exact spelling
    // maps to itself.
    ASSERT_TRUE(QDir(base).mkdir(QStringLiteral("Daten")));
    ASSERT_TRUE(QDir(base).mkdir(QStringLiteral("daten")));
    EXPECT_EQ(JoinPath(base, QStringLiteral("daten")), base + QStringLiteral("/daten"));
    EXPECT_EQ(JoinPath(base, QStringLiteral("Daten")), base + QStringLiteral("/Daten"));
    EXPECT_EQ(JoinPath(base, QStringLiteral("DATEN")),
              base + QStringLiteral("/Daten"));  // first sorted
}

TEST(Paths, ExistenceChecks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("demoABC.dat"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_TRUE(DirectoryExists(dir.path()));
    EXPECT_FALSE(DirectoryExists(file));
    // FileExists finds a file whose name differs only in case because JoinPath looks the name up
    // on disk.
    EXPECT_TRUE(FileExists(JoinPath(dir.path(), QStringLiteral("DEMOabc.DAT"))));
    EXPECT_FALSE(ForceDirectories(file + QStringLiteral("/sub")));  // a file stands in the way
    // An empty path makes ForceDirectories fail.
    EXPECT_FALSE(ForceDirectories(QString()));
}
