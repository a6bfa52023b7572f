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
#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace ui {

// Marks bar as a top bar (and installs the guard once).
void MarkTopBar(QWidget* bar);
// Whether w is a marked top bar or lies in one.
bool InTopBar(const QWidget* w);

// Where the focus goes instead of a top-bar button it was handed: in
// window's tab order the first control that takes the focus by Tab, is
// shown and enabled and lies in no top bar and is not except, preferring
// controls that Enter and Space do not press: fields and grids first, then
// a checked radio button, then push buttons, then other choices. Null when
// there is none.
QWidget* FocusTargetOutsideBars(QWidget* window, const QWidget* except = nullptr);

// The program (not the user's Tab) puts the focus on w. A field offers a
// figure it shows selected, so that typing replaces it: a start value, a
// drawn, computed, proposed, loaded or stored figure; only a text the user
// typed there himself (TextTypedByUser) keeps its cursor at the end, to be
// corrected. Every focus the platform layer places goes through here
// (SetFocusTo, FocusFirstIn, the guard, the window getting the keys back
// after a box); a field Qt passes the focus on to from a control that hid
// gets it the same way.
void PlaceFocus(QWidget* w);
// The rule of PlaceFocus for a field that has the focus already.
void OfferText(QWidget* w);

// Whether the text a field (line edit, spin box, editable combo box, or a
// grid's open cell editor) shows is what the user typed there: set by his
// edits, gone once the program sets another text. The controls keep it
// with TrackTypedText on their line; NoteTextTyped marks a text a control
// put in on the user's behalf (the key that opened a grid cell).
bool TextTypedByUser(const QWidget* field);
void TrackTypedText(QLineEdit* line);
void NoteTextTyped(QLineEdit* line);
// The user's Enter moves the focus on to w (ui::FocusByEnter): as PlaceFocus,
// but a field selects its whole text, as the user's Tab does.
void PlaceFocusSelected(QWidget* w);

// A message box raised while a button's click ran has closed and the
// handler is done (the dialog service queues this call): when the focus of
// the button's window still stands on that button, the next Enter or Space
// would raise the same box again, so the focus goes where
// FocusTargetOutsideBars chooses (but not to that button), else to the
// window. A handler that placed the focus elsewhere keeps its choice.
void MoveFocusOffButton(QWidget* button);

// The button whose click handler runs now (the innermost), or null; a
// button marks its click with a ClickRunning for the handler's time.
QWidget* ButtonClickRunning();
class ClickRunning {
public:
    explicit ClickRunning(QWidget* button);
    ~ClickRunning();
    ClickRunning(const ClickRunning&) = delete;
    ClickRunning& operator=(const ClickRunning&) = delete;

private:
    QPointer<QWidget> outer_;
};

}  // namespace ui
