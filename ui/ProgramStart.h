#pragma once
// What both programs do at start before their menu is created: the title
// of plain message boxes, the program's end left to the menu, Qt's own
// dialog texts in German, the font substitutes and the help viewer on F1.

#include <QString>

namespace ui {

// Call first in main, before the application object: the system's font
// configuration (some milliseconds of reading and parsing) then loads on a
// side thread while the application connects to the display.
void StartLoadingFonts();

// Call once, after the application object exists; waits for the font
// configuration started above.
void PrepareProgram(const QString& applicationName);

}  // namespace ui
