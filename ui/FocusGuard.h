#pragma once
// Top bars and where the focus goes when the control holding it hides.
//
// A form's top bar switches sub-program or starts anew ("Neu", "Öffnen").
// When the focused control hides or is disabled (an "Auswertung" replacing
// its input panel by the output, "Neue Eingabe" hiding the output), Qt
// passes the focus on along the tab order, often onto a top-bar button that
// the next Enter or Space would press, dropping the work on screen. Every
// form builds its top bar through a builder that marks it (MarkTopBar);
// the first mark installs a guard on the application that, once the
// handler has finished, moves a focus handed to a top-bar button that way
// into the form's visible output or entry (FocusTargetOutsideBars). A
// click or a Tab onto a top-bar button is the user's choice and stays.
#include <QWidget>

namespace ui {

// Marks bar as a top bar (and installs the guard once).
void MarkTopBar(QWidget* bar);
// Whether w is a marked top bar or lies in one.
bool InTopBar(const QWidget* w);

// Where the focus goes instead of a top-bar button it was handed: in
// window's tab order the first control that takes the focus by Tab, is
// shown and enabled and lies in no top bar, preferring controls that Enter
// and Space do not press: fields and grids first, then a checked radio
// button, then push buttons, then other choices. Null when there is none.
QWidget* FocusTargetOutsideBars(QWidget* window);

}  // namespace ui
