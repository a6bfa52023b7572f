#include "ui/Help.h"

#include "ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

namespace {

QString& helpFolder()
{
    static QString folder;
    return folder;
}

// The one help window; it deletes itself when closed.
class HelpViewer : public QWidget {
public:
    HelpViewer()
    {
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
        body_->setHtml(HelpTextToHtml(s.text));
    }

private:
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
    static const QRegularExpression header(QStringLiteral("^\\[(\\d+)\\]\\s*(.*)$"));
    QList<HelpSection> sections;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QLatin1Char('#'))) continue;
        const auto m = header.match(line);
        if (m.hasMatch()) {
            HelpSection s;
            s.context = m.captured(1).toInt();
            s.title = m.captured(2).trimmed();
            sections.append(s);
        } else if (!sections.isEmpty()) {
            sections.last().text += line + QLatin1Char('\n');
        }
    }
    for (HelpSection& s : sections) {
        while (s.text.endsWith(QStringLiteral("\n\n"))) s.text.chop(1);
        if (s.text.startsWith(QLatin1Char('\n'))) s.text.remove(0, 1);
    }
    return sections;
}

QString HelpTextToHtml(const QString& text)
{
    enum Block { None, Paragraph, List, Table } block = None;
    QString html;
    auto open = [&](Block b) {
        if (block == b) return;
        static const char* const closeTags[] = {"", "</p>", "</ul>", "</pre>"};
        static const char* const openTags[] = {"", "<p>", "<ul>", "<pre>"};
        html += QLatin1String(closeTags[block]);
        html += QLatin1String(openTags[b]);
        block = b;
    };
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const bool indented = raw.startsWith(QLatin1Char(' ')) || raw.startsWith(QLatin1Char('\t'));
        if (line.isEmpty()) {
            open(None);
        } else if (line.startsWith(QStringLiteral("- "))) {
            open(List);
            html += QStringLiteral("<li>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</li>");
        } else if (indented && block == List) {
            html.chop(5);  // continues the item: reopen its </li>
            html += QLatin1Char(' ') + line.toHtmlEscaped() + QStringLiteral("</li>");
        } else if (indented) {
            if (block == Table) html += QLatin1Char('\n');
            open(Table);
            html += raw.toHtmlEscaped();
        } else {
            if (block == Paragraph) html += QLatin1Char(' ');
            open(Paragraph);
            html += line.toHtmlEscaped();
        }
    }
    open(None);
    return html;
}

bool LoadHelpFile(const QString& path, QList<HelpSection>& sections)
{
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
        ShowMessage(QStringLiteral("Die Hilfedatei \"%1\" wurde nicht gefunden.").arg(name));
        return false;
    }
    for (const HelpSection& s : sections) {
        if (s.context != context) continue;
        if (!viewer()) viewer() = new HelpViewer;
        viewer()->showSection(path, s);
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

void HelpQuit()
{
    if (viewer()) viewer()->close();
}

QWidget* HelpWindow()
{
    return viewer();
}

}  // namespace ui
