/*
 * Tests the help subsystem. ParseHelpText and LoadHelpFile split a help text into numbered
 * sections, each with a context, title and body. SetHelpDocument lays a body into a QTextDocument,
 * and ShowHelp, HelpWindow and HelpQuit manage the single viewer window. The helpers read a
 * section straight from the file and reduce a document to its blocks, with a flag for fixed pitch,
 * so that what is shown can be compared with the file line by line. Shipped files are found
 * through the QUARVEL_SOURCE_DIR environment variable. Viewer tests close with HelpQuit and then
 * deliver deferred deletes, so the next test starts with no viewer.
 */
#include "ui/Dialogs.h"
#include "ui/Help.h"
#include "testsupport/PrintQString.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// If the open fails, the ASSERT returns only from this void helper and the calling test goes on.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString shipped(const char* name)
{
    // If the variable is unset, the path starts at /data/program/ and the loads that use it fail.
    return qEnvironmentVariable("QUARVEL_SOURCE_DIR") + QStringLiteral("/data/program/") + QLatin1String(name);
}

// The lines of a section as they stand in the file, read without the parser.
QStringList fileLines(const QString& path, const QString& header)
{
    QFile f(path);
    // A missing file gives a marker line, so the comparison fails visibly instead of matching an
    // empty section.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing>")};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // If the header is absent, indexOf gives -1 and mid(0) keeps the whole file.
    lines = lines.mid(lines.indexOf(header) + 1);
    // The section ends at the next header line or '#' line.
    const auto next = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QLatin1Char('[')) || l.startsWith(QLatin1Char('#'));
    });
    lines.erase(next, lines.end());
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// One shown block: its text and whether any of its fragments uses a fixed-pitch font.
struct ShownLine {
    QString text;
    bool fixedPitch;
};

QList<ShownLine> shownLines(const QTextDocument* doc)
{
    QList<ShownLine> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        bool fixed = false;
        // A block with even one fixed-pitch fragment counts as fixed.
        for (auto it = b.begin(); !it.atEnd(); ++it) fixed = fixed || it.fragment().charFormat().fontFixedPitch();
        out.append({b.text(), fixed});
    }
    return out;
}

QStringList texts(const QList<ShownLine>& lines)
{
    QStringList out;
    for (const ShownLine& l : lines) out << l.text;
    return out;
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

    // A number beyond any context opens nothing, not context 0, and its
    // text does not run into the section before.
    const auto big = ParseHelpText(QStringLiteral("[5] Fünf\nf\n[99999999999] Zu groß\nz\n[0] Null\nn\n"));
    ASSERT_EQ(big.size(), 2);
    EXPECT_EQ(big[0].text, QStringLiteral("f\n"));
    EXPECT_EQ(big[1].context, 0);
    EXPECT_EQ(big[1].text, QStringLiteral("n\n"));
}

TEST(HelpFile, LinesShowAsWrittenOnlyTablesInAFixedFont)
{
    QTextDocument doc;
    // Markup such as <b> is shown literally. Indented lines under "1." and "-" items keep their
    // spaces in a proportional font. Only the indented block after "Tabelle:", indices 8 to 10, is
    // fixed pitch.
    SetHelpDocument(&doc, QStringLiteral("Eins <b>zwei</b>\nzwei\n\n1. Schritt\n   weiter\n- A\n  weiter\n"
                                         "Tabelle:\n  Spalte  1\n  Sp a    2\n          b\n"));
    const QList<ShownLine> lines = shownLines(&doc);
    const QStringList expected{"Eins <b>zwei</b>", "zwei", "", "1. Schritt", "   weiter", "- A", "  weiter",
                               "Tabelle:", "  Spalte  1", "  Sp a    2", "          b"};
    ASSERT_EQ(texts(lines), expected);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].fixedPitch, i >= 8) << lines[i].text.toStdString();

    // The shipped tables keep their columns.
    QList<HelpSection> sections;
    ASSERT_TRUE(LoadHelpFile(shipped("qwix5.hlp"), sections));
    const auto analysis = std::find_if(sections.begin(), sections.end(), [](const HelpSection& h) { return h.context == 520; });
    ASSERT_NE(analysis, sections.end());
    SetHelpDocument(&doc, analysis->text);
    // (its indented lines are all tables, the formula lines as well)
    const QList<ShownLine> analysis520 = shownLines(&doc);
    ASSERT_EQ(texts(analysis520).filter(QStringLiteral("x Kapazitätsgrenze - Fixkosten")).size(), 1);
    // In section 520, a line is fixed pitch exactly when it starts with a space.
    for (const ShownLine& l : analysis520)
        EXPECT_EQ(l.fixedPitch, l.text.startsWith(QLatin1Char(' '))) << l.text.toStdString();
}

TEST(HelpViewer, CostExerciseHelpLooksLikeTheFile)
{
    DialogScript script;
    ASSERT_TRUE(ShowHelp(shipped("qwix5.hlp"), 10));
    auto* body = HelpWindow()->findChild<QTextBrowser*>();
    ASSERT_NE(body, nullptr);
    const QStringList file = fileLines(shipped("qwix5.hlp"), QStringLiteral("[10] Hinweise zur Bearbeitung von Aufgaben"));
    ASSERT_GE(file.size(), 8);
    // The viewer shows the file's lines joined by '\n', with no trailing newline.
    EXPECT_EQ(body->toPlainText(), file.join(QLatin1Char('\n')));
    const QList<ShownLine> lines = shownLines(body->document());
    EXPECT_EQ(texts(lines), file);
    EXPECT_EQ(lines[7].text, QStringLiteral("   wie sich die Ergebnisse ändern."));
    for (const ShownLine& l : lines) EXPECT_FALSE(l.fixedPitch) << l.text.toStdString();

    // A longer section starts at its top as well.
    HelpWindow()->resize(300, 200);
    ASSERT_TRUE(ShowHelp(shipped("qwix5.hlp"), 520));
    QCoreApplication::processEvents();
    EXPECT_EQ(body->textCursor().position(), 0);
    EXPECT_GT(body->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(body->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(script.shown().isEmpty());
    HelpQuit();
    // HelpQuit's deletion is deferred, so posted DeferredDelete events are delivered to make it
    // happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HelpFile, ShippedMenuHelpHasContext1000)
{
    QList<HelpSection> s;
    ASSERT_TRUE(LoadHelpFile(shipped("qwix.hlp"), s));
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
    // The second call reuses the window and replaces its text, and the section's trailing newline
    // is not shown.
    EXPECT_EQ(first->findChild<QTextBrowser*>()->toPlainText(), QStringLiteral("Hilfe zu Kosten"));
    EXPECT_TRUE(script.shown().isEmpty());

    // A folder with a help file's name exists but cannot be read, which gives the "kann nicht
    // gelesen werden" message rather than "nicht gefunden".
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("qwix1.hlp")));  // there, but no file to read

    EXPECT_FALSE(ShowHelp(QStringLiteral("qwix5.hlp"), 500));
    EXPECT_FALSE(ShowHelp(QStringLiteral("qwix1.hlp"), 100));
    EXPECT_FALSE(ShowHelp(QStringLiteral("qwix.hlp"), 42));
    EXPECT_FALSE(ShowHelp(QString(), 42));
    // Each failing call shows one box, in call order. An empty file name gives the "no help for
    // this window" text.
    EXPECT_EQ(script.texts(),
              (QStringList{QStringLiteral("Die Hilfedatei \"qwix5.hlp\" wurde nicht gefunden."),
                           QStringLiteral("Die Hilfedatei \"qwix1.hlp\" kann nicht gelesen werden."),
                           QStringLiteral("Das Hilfethema 42 ist in der Hilfedatei \"qwix.hlp\" nicht vorhanden."),
                           QStringLiteral("Zu diesem Fenster gibt es keine Hilfe.")}));

    HelpQuit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindow(), nullptr);
    HelpQuit();  // nothing open: no harm
    SetHelpFolder(QString());
}

TEST(HelpViewer, PlaceBesideOrCentredOverTheAskingWindow)
{
    // Worked cases for a 620x460 window on 1280x1024. Right of x=600 fits, since 600+620=1220.
    // From x=700 there is no room on the right, so it goes left at 700-620=80. Centring gives
    // ((1280-620)/2, (1024-460)/2) = (330, 282). At y=800 it would run past 1024, so y drops to
    // 1024-460=564.
    const QRect area(0, 0, 1280, 1024);
    const QSize help(620, 460);
    struct Case {
        const char* name;
        QRect asking;
        QPoint at;
    };
    const Case cases[] = {
        {"room on the right", {0, 0, 600, 400}, {600, 0}},
        {"room on the left only", {700, 100, 580, 400}, {80, 100}},
        {"no room beside: centred over it", {0, 0, 1280, 1024}, {330, 282}},
        {"beside, but kept above the bottom", {0, 800, 400, 200}, {400, 564}},
        {"no window asked: centred on the screen", {}, {330, 282}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpWindowPlace(c.asking, help, area), c.at) << c.name;
}

// The help window opens beside the window that asked, not in the screen's
// corner over its top bar; asked again it comes back to the front where
// the user left it, also from the task bar.
TEST(HelpViewer, OpensBesideTheAskingWindowAndComesToTheFront)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("qwix.hlp")),
              "[1000] Menü\nHilfe zum Menü\n[500] Kosten\nHilfe\n");
    QWidget topic;
    topic.setGeometry(10, 10, 150, 300);
    topic.show();
    // Making topic active lets ShowHelp treat it as the asking window.
    QApplication::setActiveWindow(&topic);
    ASSERT_TRUE(ShowHelp(dir.filePath(QStringLiteral("qwix.hlp")), 1000));
    QWidget* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    const QScreen* screen = topic.screen();
    // The position must equal HelpWindowPlace for the asking frame within the screen's available
    // geometry.
    EXPECT_EQ(help->pos(),
              HelpWindowPlace(topic.frameGeometry(), help->size(), screen->availableGeometry()));
    EXPECT_GE(help->x(), topic.frameGeometry().right()) << "beside the window that asked";

    // Moved and minimized by hand; the next ShowHelp must restore it in place and, once events
    // run, make it active.
    help->move(50, 60);
    help->showMinimized();
    QApplication::setActiveWindow(&topic);
    ASSERT_TRUE(ShowHelp(dir.filePath(QStringLiteral("qwix.hlp")), 500));
    EXPECT_EQ(HelpWindow(), help);
    EXPECT_FALSE(help->isMinimized());
    EXPECT_EQ(help->pos(), QPoint(50, 60));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), help);
    HelpQuit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HelpViewer, EscapeClosesTheWindowWhereverTheFocusStands)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("qwix.hlp")), "[1000] Menü\nHilfe zum Menü\n");
    SetHelpFolder(dir.path());
    // Runs twice: once with focus on the child named "HelpText", and once, with the empty string,
    // on the push button.
    for (const char* focus : {"HelpText", ""}) {
        SCOPED_TRACE(focus);
        ASSERT_TRUE(ShowHelp(QStringLiteral("qwix.hlp"), 1000));
        QWidget* viewer = HelpWindow();
        ASSERT_NE(viewer, nullptr);
        // On the text, or on the "Schließen" button.
        QWidget* target = *focus ? viewer->findChild<QWidget*>(QLatin1String(focus))
                                 : static_cast<QWidget*>(viewer->findChild<QPushButton*>());
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // Escape leads to a deferred delete, so delivering those events empties HelpWindow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(HelpWindow(), nullptr);
    }
    SetHelpFolder(QString());
}
