/*
 * Tests text files written in Windows-1252 with CRLF after every line, the last one included, and
 * read back to the same lines. Lines split on CRLF, LF or CR. A failed load clears the list and a
 * failed save returns false, and the string list also round-trips through a file.
 */
#include "rtl/RecordFile.h"
#include "rtl/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace rtl;

TEST(TextFile, WritesCrLfInWindows1252AndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    const QStringList lines = {QStringLiteral("Größe=12,5"), QString(),
                               QStringLiteral("Preis 3 €")};
    ASSERT_TRUE(SaveLines(path, lines));
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, QByteArray("Gr\xF6\xDF"
                                "e=12,5\r\n\r\nPreis 3 \x80\r\n"));
    QStringList back;
    ASSERT_TRUE(LoadLines(path, back));
    EXPECT_EQ(back, lines);
}

TEST(TextFile, LineEnds)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    // A trailing line end adds no empty line, so a lone LF is one empty line, and LF followed by
    // CRLF counts as two breaks.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextFile, FailuresAreReported)
{
    QTemporaryDir dir;
    QStringList lines = {QStringLiteral("stale")};
    // A failed load still empties the list, so stale lines never pass for file content.
    EXPECT_FALSE(LoadLines(dir.filePath(QStringLiteral("missing.txt")), lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(
        SaveLines(dir.filePath(QStringLiteral("no/such/folder/x.txt")), {QStringLiteral("x")}));
    EXPECT_FALSE(SaveLines(dir.path(), {QStringLiteral("x")}));  // a folder is no file
}

TEST(TextFile, StringListLoadsAndSaves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.ini"));
    TStringList list;
    list.Add(QStringLiteral("Arial"));
    list.Add(QStringLiteral("8"));
    ASSERT_TRUE(list.SaveToFile(path));
    TStringList back;
    ASSERT_TRUE(back.LoadFromFile(path));
    // Each Add became one line in the file, so exactly two lines come back.
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back[1], QStringLiteral("8"));
}
