#include "ui/Dialogs.h"
#include "ui/Help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace ui;

namespace {
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}
}  // namespace

TEST(HelpFile, SectionsByContext)
{
    const auto s = ParseHelpText(QStringLiteral(
        "# Kommentar\nvorher\n[1000] Das Menü\r\nZeile 1\r\n\r\nZeile 2\r\n\r\n[10] Übungen\n# nicht\nText\n"));
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].context, 1000);
    EXPECT_EQ(s[0].title, QStringLiteral("Das Menü"));
    EXPECT_EQ(s[0].text, QStringLiteral("Zeile 1\n\nZeile 2\n"));
    EXPECT_EQ(s[1].context, 10);
    EXPECT_EQ(s[1].text, QStringLiteral("Text\n"));
}

TEST(HelpFile, ParagraphsAndListsForTheViewer)
{
    EXPECT_EQ(HelpTextToHtml(QStringLiteral(
                  "Eins\nzwei <3>\n\n- A: a\n  weiter\n- B\nDrei\n  Spalte  1\n  Sp      2\n")),
              QStringLiteral("<p>Eins zwei &lt;3&gt;</p><ul><li>A: a weiter</li><li>B</li></ul>"
                             "<p>Drei</p><pre>  Spalte  1\n  Sp      2</pre>"));
}

TEST(HelpFile, ShippedMenuHelpHasContext1000)
{
    QList<HelpSection> s;
    ASSERT_TRUE(LoadHelpFile(qEnvironmentVariable("QUARVEL_SOURCE_DIR")
                                 + QStringLiteral("/data/program/qwix.hlp"), s));
    const auto it = std::find_if(s.begin(), s.end(), [](const HelpSection& h) { return h.context == 1000; });
    ASSERT_NE(it, s.end());
    EXPECT_FALSE(it->text.trimmed().isEmpty());
}

TEST(HelpViewer, ShowsOneWindowAndReportsMissingFileOrContext)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("qwix.hlp")),
              "[1000] Menü\nHilfe zum Menü\n[500] Kosten\nHilfe zu Kosten\n");
    SetHelpFolder(dir.path());
    DialogScript script;

    ASSERT_TRUE(ShowHelp(dir.path() + QStringLiteral("\\qwix.hlp"), 1000));  // '\' as separator
    QWidget* first = HelpWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    ASSERT_TRUE(ShowHelp(QStringLiteral("qwix.hlp"), 500));  // bare name: help folder
    EXPECT_EQ(HelpWindow(), first);
    EXPECT_EQ(first->findChild<QTextBrowser*>()->toPlainText(), QStringLiteral("Hilfe zu Kosten"));
    EXPECT_TRUE(script.shown().isEmpty());

    EXPECT_FALSE(ShowHelp(QStringLiteral("qwix5.hlp"), 500));
    EXPECT_FALSE(ShowHelp(QStringLiteral("qwix.hlp"), 42));
    EXPECT_FALSE(ShowHelp(QString(), 42));
    EXPECT_EQ(script.texts(),
              (QStringList{QStringLiteral("Die Hilfedatei \"qwix5.hlp\" wurde nicht gefunden."),
                           QStringLiteral("Das Hilfethema 42 ist in der Hilfedatei \"qwix.hlp\" nicht vorhanden."),
                           QStringLiteral("Zu diesem Fenster gibt es keine Hilfe.")}));

    HelpQuit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindow(), nullptr);
    HelpQuit();  // nothing open: no harm
    SetHelpFolder(QString());
}
