#pragma once
// Which field a button's click takes first (ui::TakeFieldBeforeClick).
//
// A field that a mouse press on a push button left with a figure still to
// take whose check asks (a lowered count): a box opened under the press
// would swallow its release, so the button's click takes the field first
// and the answer decides whether the click goes on.

class QWidget;

namespace ui {

void LeaveForClick(QWidget* field);

// A button that leaves its window (a topic's way back to the menu): what
// the fields show goes with the window and the leave question says so, so
// its click takes no field; a refused text would stop the leaving.
void ClickTakesNoField(QWidget* button);

}  // namespace ui
