#pragma once
// Help files of our own simple format and their viewer window.
//
// Format (UTF-8 text): a line "[<context>] <title>" starts the section of
// that context number; the lines up to the next such line are its text.
// A number too big for a context starts a section nobody can open. Lines
// before the first section and lines starting with "#" in column 1 are
// comments. The viewer shows a section's lines as written: line breaks,
// leading blanks and list numbering stay, long lines wrap at the window's
// edge. The text is in the window's proportional font; only a table, a
// block of indented lines laid out in columns (two or more blanks between
// two words of a line), keeps a fixed-width font so its columns line up.
// Example:
//
//   [1000] Das Menü
//   Wählen Sie einen Programmteil
//   mit einer Schaltfläche:
//
//   1. Kostenrechnung: ...
//      und weiter
//
//     Stückpreis   Erlös je Stück
//     Fixkosten    Kosten unabhängig von der Menge
//
// Files keep their program names ("qwix.hlp", ...). A name without a
// folder is looked for in the current folder, then in the help folder.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QTextDocument;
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
// Puts a section's text into the document as the viewer shows it: one
// paragraph per line.
void SetHelpDocument(QTextDocument* doc, const QString& text);

// Folder for help files named without a folder (the program folder).
void SetHelpFolder(const QString& folder);
// The path ShowHelp would open for this name ('\' counts as a separator).
QString ResolveHelpFile(const QString& file);

// Shows the section in the help window (one window, not modal, reused,
// brought to the front). A new window opens beside the window that asked
// (the active one), else centred over it (HelpWindowPlace); Escape or
// "Schließen" closes it. A missing or
// unreadable file or a missing context shows a message through the dialog
// service instead; returns false then.
bool ShowHelp(const QString& file, int context);
// Top-left corner of a help window of this size: to the right of the
// window that asked, else to its left, where the screen area has room for
// it beside; else centred over that window. Always within the area (as far
// as the size allows); without a window that asked, centred in the area.
QPoint HelpWindowPlace(const QRect& asking, const QSize& help, const QRect& area);
// Closes the help window, if open.
void HelpQuit();
// The open help window, or nullptr (for tests).
QWidget* HelpWindow();

}  // namespace ui
