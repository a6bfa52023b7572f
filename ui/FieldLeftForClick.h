#pragma once
// A field that a mouse press on a push button left with a figure still to
// take whose check asks (a lowered count): a box opened under the press
// would swallow its release, so the button's click takes the field first
// (ui::TakeFieldBeforeClick) and the answer decides whether the click goes on.

class QWidget;

namespace ui {

void LeaveForClick(QWidget* field);

}  // namespace ui
