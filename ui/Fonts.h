#pragma once
// Font names the forms and sheets use ("Arial", "MS Sans Serif", ...) are
// mapped to installed look-alikes, so text has the same width everywhere.

#include <QFont>
#include <QString>

namespace ui {

// Registers the substitutes; safe to call more than once. The program's
// main and the test mains call it at start; the canvas calls it lazily.
void InstallFontSubstitutes();

// A font of the given family with a size in pixels (not points); its
// family() is the installed look-alike's name ("Liberation Sans" for "Arial").
QFont MakePixelFont(const QString& name, int pixelSize, bool bold = false, bool italic = false);

}  // namespace ui
