// The one save path: complete files replace the old one, any failure keeps
// the old file byte for byte and is reported.
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "rtl/TextFile.h"
#include "testsupport/DiskFull.h"
#include "testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using namespace rtl;
using testsupport::ReadAll;

namespace {

// Every failure case checks that the file still holds exactly these bytes.
const QByteArray kOld("old content\r\n");

// Pairs a name, used in failure messages, with a call that writes content of the given size to
// path.
struct Writer {
    const char* name;
    std::function<bool(const QString& path, int size)> write;
};

// Every way the program writes a file, each with content of a given size.
const Writer kWriters[] = {
    {"WriteFileBytes",
     [](const QString& p, int n) { return WriteFileBytes(p, QByteArray(n, 'x')); }},
    {"SaveLines", [](const QString& p, int n) { return SaveLines(p, {QString(n, u'y')}); }},
    {"WriteRecords", [](const QString& p, int n) { return WriteRecords(p, {TRecord(n)}); }},
    {"WriteFileProducedBy",
     [](const QString& p, int n) {
         // The producer fills a scratch path. Its result of true is what lets the scratch content
         // replace the target, as the failure tests below require.
         return WriteFileProducedBy(p, [n](const QString& scratch) {
             QFile f(scratch);
             // flush pushes buffered bytes to the file now, so a full disk makes this producer
             // return false instead of failing unnoticed at close.
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray(n, 'z')) == n && f.flush();
         });
     }},
};

// Hidden entries are listed too, so a leftover scratch or side file next to the target would show
// up.
QStringList FolderEntries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(SaveFile, FullDiskKeepsTheOldFileAndReportsFailure)
{
    // Small contents stay in a write buffer until the end, large ones do not:
    // both must fail before the old file is replaced.
    for (const Writer& w : kWriters) {
        for (const int size : {200, 40000}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("QwixVerz.ini"));
            testsupport::WriteAll(path, kOld);
            bool written = true;
            {
                // The inner scope ends the simulated full disk before the file is read back for
                // checking.
                testsupport::DiskFull full(100);
                written = w.write(path, size);
            }
            EXPECT_FALSE(written) << w.name << " " << size;
            EXPECT_EQ(ReadAll(path), kOld) << w.name << " " << size;
            EXPECT_EQ(FolderEntries(dir), QStringList{QStringLiteral("QwixVerz.ini")})
                << w.name << " leaves no side file";
        }
    }
}

TEST(SaveFile, CompleteContentReplacesTheOldFile)
{
    for (const Writer& w : kWriters) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        testsupport::WriteAll(path, kOld);
        ASSERT_TRUE(w.write(path, 40000)) << w.name;
        // GE rather than EQ, because SaveLines writes a line end after its text.
        EXPECT_GE(ReadAll(path).size(), 40000) << w.name;
        EXPECT_EQ(FolderEntries(dir), QStringList{QStringLiteral("a.dat")}) << w.name;
    }
}

TEST(SaveFile, ProducerFailureKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tabelle.xlsx"));
    testsupport::WriteAll(path, kOld);
    QString scratchSeen;
    EXPECT_FALSE(WriteFileProducedBy(path, [&](const QString& scratch) {
        scratchSeen = scratch;
        QFile f(scratch);
        // The && false makes the producer report failure after writing part of the content, so the
        // scratch file must not replace the target.
        return f.open(QIODevice::WriteOnly) && f.write("part") && false;
    }));
    // The scratch file has to lie in the target's own folder, where a rename can put it in place
    // of the target.
    EXPECT_EQ(QFileInfo(scratchSeen).absolutePath(), QFileInfo(path).absolutePath())
        << "beside the file";
    EXPECT_EQ(ReadAll(path), kOld);
    EXPECT_EQ(FolderEntries(dir), QStringList{QStringLiteral("Tabelle.xlsx")});
    // A target in a missing folder fails even when the producer reports success.
    EXPECT_FALSE(WriteFileProducedBy(dir.filePath(QStringLiteral("no/such/x.xlsx")),
                                     [](const QString&) { return true; }));
}

// Files the program writes new get the user's usual permissions (the
// umask), however they are made: a reserved name filled later too.
TEST(SaveFile, NewFilesGetThePermissionsOfTheUmask)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions readable =
        ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const bool open : {true, false}) {
        // A umask of 022 must give owner read-write plus group and other read, and 077 owner
        // read-write only. Every writer and a reserved-then-written file are checked under both.
        testsupport::Umask mask(open ? 022 : 077);
        const QFileDevice::Permissions expected = open ? readable : ownerOnly;
        for (const Writer& w : kWriters) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("neu.dat"));
            ASSERT_TRUE(w.write(path, 100)) << w.name;
            EXPECT_EQ(testsupport::FileMode(path), expected) << w.name << " " << open;
        }
        QTemporaryDir dir;
        const QString reserved =
            ReserveNewFile(dir.filePath(QStringLiteral("Tabelle-XXXXXX.xlsx")));
        ASSERT_FALSE(reserved.isEmpty());
        EXPECT_TRUE(QFileInfo(reserved).fileName().startsWith(QStringLiteral("Tabelle-")));
        EXPECT_NE(ReserveNewFile(dir.filePath(QStringLiteral("Tabelle-XXXXXX.xlsx"))), reserved);
        // A name reserved first and written later must still carry the umask permissions.
        ASSERT_TRUE(WriteFileBytes(reserved, QByteArray(100, 'x')));
        EXPECT_EQ(testsupport::FileMode(reserved), expected) << "reserved, then written " << open;
    }
    QTemporaryDir dir;
    EXPECT_TRUE(ReserveNewFile(dir.filePath(QStringLiteral("no/such/T-XXXXXX.xlsx"))).isEmpty());
}
