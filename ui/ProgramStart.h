#pragma once
// What both programs do at start before their menu is created: the title
// of plain message boxes, the program's end left to the menu, Qt's own
// dialog texts in German, the font substitutes and the help viewer on F1.

#include <QString>

namespace ui {

// Call once, after the application object exists.
void PrepareProgram(const QString& applicationName);

}  // namespace ui
