/*
 * Reads help files into numbered sections, turns a section's text into a text document and shows
 * it in a single reused viewer window. ShowHelp resolves the name against the help folder, parses
 * the file through LoadHelpFile and ParseHelpText, and hands the first section with the asked
 * context to the viewer, which lays it out with SetHelpDocument. The help folder and the viewer
 * are function-local statics shared by every call. The viewer is held by a guarded pointer, so
 * once a closed window is deleted the next ShowHelp builds and places a new one.
 */
#include "ui/Help.h"

#include "ui/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

QString& helpFolder()
{
    // Empty until SetHelpFolder runs; while empty, ResolveHelpFile leaves bare names unchanged.
    static QString folder;
    return folder;
}

// The one help window; it deletes itself when closed.
class HelpViewer : public QWidget {
public:
    HelpViewer()
    {
        // Closing deletes the window, and the guarded pointer in viewer() turns null once it is
        // gone, so ShowHelp builds a fresh window and places it again.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlag(Qt::Window);
        setObjectName(QStringLiteral("HelpViewer"));
        resize(620, 460);
        title_ = new QLabel;
        QFont f = title_->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.25);
        title_->setFont(f);
        title_->setWordWrap(true);
        body_ = new QTextBrowser;
        body_->setObjectName(QStringLiteral("HelpText"));
        auto* close = new QPushButton(QStringLiteral("Schließen"));
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(title_);
        layout->addWidget(body_, 1);
        layout->addWidget(close, 0, Qt::AlignRight);
    }

    void showSection(const QString& file, const HelpSection& s)
    {
        setWindowTitle(QStringLiteral("Hilfe – %1").arg(QFileInfo(file).fileName()));
        title_->setText(s.title);
        SetHelpDocument(body_->document(), s.text);
        body_->moveCursor(QTextCursor::Start);  // a new section is read from its top
    }

    // The window the keys go back to when the help closes.
    void setAsking(QWidget* asking)
    {
        // A null asker, or the help window itself being active when help is asked from it, keeps
        // the window noted before, so the keys still go back to the form.
        if (asking && asking != this)
            asking_ = asking;
    }

protected:
    // Escape closes the window, wherever the focus stands in it.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(e);
    }

    // Without a window manager nobody gives the keys back to the window
    // that asked: it would show no focus and take no key.
    void closeEvent(QCloseEvent* e) override
    {
        QWidget::closeEvent(e);
        // Only an accepted close hands the keys back, and only to an asker that still exists and
        // is shown; the guarded pointer is null once that window is deleted.
        if (e->isAccepted() && asking_ && asking_->isVisible()) {
            asking_->raise();
            asking_->activateWindow();
        }
    }

private:
    QPointer<QWidget> asking_;
    QLabel* title_;
    QTextBrowser* body_;
};

QPointer<HelpViewer>& viewer()
{
    static QPointer<HelpViewer> v;
    return v;
}

}  // namespace

QList<HelpSection> ParseHelpText(const QString& text)
{
    // Group 1 is the context digits and group 2 the title; a line such as "[12x] Menü" does not
    // match and counts as text of the current section.
    static const QRegularExpression header(QStringLiteral("^\\[(\\d+)\\]\\s*(.*)$"));
    QList<HelpSection> sections;
    bool unreachable = false;  // in a section whose number is no context
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Lines starting with '#' are skipped inside sections too, so a section's text never holds
        // such a line.
        if (line.startsWith(QLatin1Char('#'))) continue;
        const auto m = header.match(line);
        if (m.hasMatch()) {
            bool ok = false;
            const int context = m.captured(1).toInt(&ok);
            // A number that toInt cannot hold fails ok, and the lines up to the next header are
            // then dropped instead of being added to the section before it.
            unreachable = !ok;
            if (unreachable) continue;
            HelpSection s;
            s.context = context;
            s.title = m.captured(2).trimmed();
            sections.append(s);
        } else if (!sections.isEmpty() && !unreachable) {
            sections.last().text += line + QLatin1Char('\n');
        }
    }
    // Keeps exactly one trailing newline and drops one leading one: "\nA\n\n\n" becomes "A\n".
    for (HelpSection& s : sections) {
        while (s.text.endsWith(QStringLiteral("\n\n"))) s.text.chop(1);
        if (s.text.startsWith(QLatin1Char('\n'))) s.text.remove(0, 1);
    }
    return sections;
}

namespace {

bool indented(const QString& line)
{
    return line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'));
}

// Two or more blanks (or a tab) between two words: text set in columns.
bool hasColumns(const QString& line)
{
    static const QRegularExpression gap(QStringLiteral("\\S( {2,}|\\t)\\s*\\S"));
    return gap.match(line).hasMatch();
}

}  // namespace

void SetHelpDocument(QTextDocument* doc, const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The trailing newline that ParseHelpText leaves would otherwise add an empty last paragraph;
    // "A\n" gives the single line "A".
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    // A table is a run of indented lines of which one at least has columns.
    QList<bool> table(lines.size(), false);
    for (qsizetype first = 0; first < lines.size();) {
        qsizetype end = first;
        while (end < lines.size() && indented(lines[end])) ++end;
        // hasColumns needs a non-blank before the gap, so leading indentation alone never makes a
        // table.
        const bool columns = std::any_of(lines.begin() + first, lines.begin() + end, hasColumns);
        for (qsizetype i = first; i < end; ++i) table[i] = columns;
        // A line that is not indented is a run of length zero, so the scan steps past it by one.
        // For the lines "a", "  x  y", "  z" the run covers the last two lines; "x  y" has a gap,
        // so both get the fixed font.
        first = end == first ? first + 1 : end;
    }
    QTextCharFormat plain;
    QTextCharFormat fixed;
    fixed.setFontFamilies(QStringList{QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    fixed.setFontFixedPitch(true);

    doc->clear();
    QTextCursor cursor(doc);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QTextCharFormat& format = table[i] ? fixed : plain;
        // A cleared document still holds one empty block, so the first line takes that block's
        // format instead of opening a second block.
        if (i == 0)
            cursor.setBlockCharFormat(format);
        else
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(lines[i], format);
    }
}

bool LoadHelpFile(const QString& path, QList<HelpSection>& sections)
{
    // Cleared first, so a failed open leaves an empty list.
    sections.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    sections = ParseHelpText(QString::fromUtf8(f.readAll()));
    return true;
}

void SetHelpFolder(const QString& folder)
{
    helpFolder() = folder;
}

QString ResolveHelpFile(const QString& file)
{
    QString path = file;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only a bare relative name that is missing in the current folder gets the help folder. With
    // folder "/opt/p", "qwix.hlp" becomes "/opt/p/qwix.hlp"; "docs\qwix.hlp" becomes
    // "docs/qwix.hlp" and stays in place.
    if (QFileInfo(path).isRelative() && !path.contains(QLatin1Char('/'))
        && !QFileInfo::exists(path) && !helpFolder().isEmpty())
        path = QDir(helpFolder()).filePath(path);
    return path;
}

bool ShowHelp(const QString& file, int context)
{
    if (file.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Zu diesem Fenster gibt es keine Hilfe."));
        return false;
    }
    const QString path = ResolveHelpFile(file);
    const QString name = QFileInfo(path).fileName();
    QList<HelpSection> sections;
    if (!LoadHelpFile(path, sections)) {
        // Existence tells the two messages apart: if the file is there, it was the open that
        // failed.
        if (QFileInfo::exists(path))
            ShowMessage(QStringLiteral("Die Hilfedatei \"%1\" kann nicht gelesen werden.").arg(name));
        else
            ShowMessage(QStringLiteral("Die Hilfedatei \"%1\" wurde nicht gefunden.").arg(name));
        return false;
    }
    // With several sections of one context, the first in the file is shown.
    for (const HelpSection& s : sections) {
        if (s.context != context) continue;
        if (!viewer()) {
            // The active window is taken before the viewer exists; placing happens only for a new
            // window, so a reused one stays where it is.
            QWidget* asking = QApplication::activeWindow();
            viewer() = new HelpViewer;
            const QScreen* screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
            const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
            viewer()->move(HelpWindowPlace(asking ? asking->frameGeometry() : QRect(),
                                           viewer()->size(), area));
        }
        viewer()->setAsking(QApplication::activeWindow());
        viewer()->showSection(path, s);
        // Clears only the minimized bit, so a maximized window stays maximized.
        viewer()->setWindowState(viewer()->windowState() & ~Qt::WindowMinimized);
        viewer()->show();
        viewer()->raise();
        viewer()->activateWindow();
        return true;
    }
    ShowMessage(QStringLiteral("Das Hilfethema %1 ist in der Hilfedatei \"%2\" nicht vorhanden.")
                    .arg(context)
                    .arg(name));
    return false;
}

QPoint HelpWindowPlace(const QRect& asking, const QSize& help, const QRect& area)
{
    const auto centredOver = [&](const QRect& r) {
        return QPoint(r.x() + (r.width() - help.width()) / 2,
                      r.y() + (r.height() - help.height()) / 2);
    };
    QPoint at;
    // Example: area x 0–1919, asking window right edge 1000, help width 620. Since 1919 − 1000 =
    // 919 ≥ 620, the window opens at x 1001, with its top level with the asker's top.
    if (!asking.isValid())
        at = centredOver(area);
    else if (area.right() - asking.right() >= help.width())
        at = QPoint(asking.right() + 1, asking.top());
    else if (asking.left() - area.left() >= help.width())
        at = QPoint(asking.left() - help.width(), asking.top());
    else
        at = centredOver(asking);
    // Inside the area; a window larger than it keeps its top-left corner there.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - help.width())));
    // bottom() is inclusive, hence the +1: with area top 0 and bottom 1079, a 460-high window
    // starts at most at y 620.
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - help.height())));
    return at;
}

void HelpQuit()
{
    // close() runs closeEvent, so the asking window gets the keys back here too.
    if (viewer()) viewer()->close();
}

QWidget* HelpWindow()
{
    // Converts the guarded pointer; the result is null when no viewer was made or it has been
    // deleted.
    return viewer();
}

}  // namespace ui
