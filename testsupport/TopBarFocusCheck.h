#pragma once
// Focus check of the widget tests: after every step a test drives, the
// focus must not stand on a top-bar button (ui/FocusGuard.h) that the step
// did not choose, since the user's next Enter or Space would press it and
// leave the sub-program.
//
// The check watches every focus arrival on a top-bar button. Chosen are: a
// mouse press on it (testing_ui::mousePress), a Tab or Shift+Tab the test
// sends (testing_ui::tab, pressKey), a Click() on that button in the same
// step, an explicit ChooseTopBarFocus, the first focus of a window just
// shown, and the same button getting the focus back when its window is
// active again. Any other arrival (Qt passing the focus on from a control
// that hid or was disabled, a form's code focusing the button) is not.
//
// It runs with the readability audit: after each testing_ui::processEvents()
// while a fixture watches the screens (testsupport::CleanState, the game
// fixtures). A finding is a line on stderr starting with "TOPBAR-FOCUS"
// (form | button | caption | test) and fails the running test.
//
// With it run two keyboard checks: every visible, enabled button of a shown
// form takes the focus by Tab (an item of a radio group through the group),
// else a line starting with "KEYBOARD-REACH"; and a field the test's Enter
// moved the focus into from another field (also past a box: a refusal that
// then moves on) has its whole text selected, else a line starting with
// "ENTER-SELECT".
#include <functional>
#include <string>

class QWidget;

namespace testsupport {

// Installs the watch; the widget tests' main calls it once.
void InstallTopBarFocusCheck();
// The check itself (CheckWatchedScreens calls it while screens are watched).
void CheckTopBarFocus();
// Keys on an output grid: when the focus stands on a grid that takes no
// entry (no goEditing), Enter, Space, Delete and a digit are sent to it;
// they must change no cell of a visible grid of its window, show or hide
// no panel there and raise no box. A change is a line on stderr starting
// with "OUTPUT-GRID-KEY" and fails the running test. It runs with the
// focus check.
void CheckOutputGridKeys();

// A test that puts the focus on a top-bar button on purpose does it here.
void ChooseTopBarFocus(QWidget* button);

// Enter, then Space, sent to whatever holds the focus (which must not be a
// top-bar button; Space is not sent to a field, where it types), the events
// processed after each; kept(on, key) then
// checks that the screen and its work are still there (on: the name of the
// control the key went to).
void PressEnterThenSpace(const std::function<void(const std::string& on, int key)>& kept);

}  // namespace testsupport
