#pragma once
// Help files of our own simple format and their viewer window.
//
// Format (UTF-8 text): a line "[<context>] <title>" starts the section of
// that context number; the lines up to the next such line are its text.
// Lines before the first section and lines starting with "#" in column 1
// are comments. In a section, empty lines separate paragraphs; the lines
// of a paragraph are joined and wrapped by the viewer; a line starting
// with "- " is an item of a list (indented lines after it continue the
// item); other indented lines are kept as they are, in a fixed-width font
// (tables). Example:
//
//   [1000] Das Menü
//   Wählen Sie einen Programmteil
//   mit einer Schaltfläche.
//
//   - Absatz: ...
//
// Files keep their program names ("qwix.hlp", ...). A name without a
// folder is looked for in the current folder, then in the help folder.

#include <QList>
#include <QString>

class QWidget;

namespace ui {

struct HelpSection {
    int context = 0;
    QString title;
    QString text;
};

// False when the file cannot be read.
bool LoadHelpFile(const QString& path, QList<HelpSection>& sections);
QList<HelpSection> ParseHelpText(const QString& text);
// A section's text as the viewer shows it (HTML).
QString HelpTextToHtml(const QString& text);

// Folder for help files named without a folder (the program folder).
void SetHelpFolder(const QString& folder);
// The path ShowHelp would open for this name ('\' counts as a separator).
QString ResolveHelpFile(const QString& file);

// Shows the section in the help window (one window, not modal, reused).
// A missing file or context shows a message through the dialog service
// instead; returns false then.
bool ShowHelp(const QString& file, int context);
// Closes the help window, if open.
void HelpQuit();
// The open help window, or nullptr (for tests).
QWidget* HelpWindow();

}  // namespace ui
