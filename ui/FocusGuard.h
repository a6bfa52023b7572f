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
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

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

// The program (not the user's Tab) puts the focus on w for a new step. A
// field (line edit, spin box, editable combo box, a grid's open cell)
// selects its whole text, whoever typed it, so that typing replaces it.
// Every focus the platform layer places goes through here (SetFocusTo,
// FocusByEnter, FocusFirstIn, the guard); a field Qt passes the focus on to
// from a control that hid gets it the same way, and so does a field that
// gets the keys back with its window, unless typing there goes on
// (below).
//
// Typing goes on only where a box (or another window) took the keys while
// the field had them, and they come back to the same field with the same
// text: the cursor stays where it was ("7," + box + "5" gives "7,5"). A
// field the program puts the focus into after the box for a new try (a
// refusal on Enter, at the exit, at "Auswertung", or of the key just typed
// there: a grid cell checked as the user types) or whose text it set
// meanwhile is a new step.
void PlaceFocus(QWidget* w);

// The controls that take typing call this once (the rules of the fields
// above need the application's guard).
void InstallFocusGuard();

// How the control that has the keys got them (the latest arrival of the
// focus): an OnExit tells a press on a button from a Tab by it.
Qt::FocusReason LastFocusReason();

// Runs onTab whenever w gets the keys by Tab or Shift+Tab (not by a click
// or by the program): an entry grid is entered at its first entry cell.
void OnFocusByTab(QWidget* w, std::function<void()> onTab);

// A message box asked while a button's click ran has closed (the dialog
// service calls this while the handler still runs). Once the handler is
// done: when the click moved the step on (its window offers the keys other
// controls than before: a table shown, an entry hidden) and the focus
// still stands on that button, the next Enter or Space would raise the
// same box over the new screen, so the focus goes where
// FocusTargetOutsideBars chooses (but not to that button), else to the
// window. Where the click changed none of them (a note, a question
// answered "Nein", a save that ended in a message), the keys stay on the
// button that had them. A handler that placed the focus elsewhere keeps
// its choice.
void FocusAfterBoxOfClick();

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
    QList<const QWidget*> outerStops_;
};

// A key typed into a field is being handled (its checks of the text run
// inside it); a field marks the key with a TypingRunning on itself.
class TypingRunning {
public:
    explicit TypingRunning(QWidget* field);
    ~TypingRunning();
    TypingRunning(const TypingRunning&) = delete;
    TypingRunning& operator=(const TypingRunning&) = delete;

    // The key being typed into field raised a box that stopped it (its
    // check refused the text).
    static bool Refused(const QWidget* field);

private:
    QPointer<QWidget> outer_;
    int outerStops_ = 0;
};

}  // namespace ui
