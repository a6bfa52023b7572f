#pragma once
// Readability audit of the widget tests: finds what a reader cannot read.
//
// On a window (AuditWindow), walking the form's controls as the user sees
// them (hidden controls, controls of hidden containers, empty texts and
// zero-size controls are left out):
//  - a caption wider or taller than the room its control gives it: labels
//    (not word-wrapped ones), buttons, check boxes, radio items (a radio
//    group's item counts with its whole text, also where the group shortens
//    it with "…"), group and radio-group titles, panel captions (a caption
//    that children cover completely is the design's and not checked);
//  - a control lying partly outside its parent (fields across a panel's
//    bottom edge), and the window larger than the screen it is audited for;
//  - a grid cell, fixed header cells too, wider than its column: a number
//    always counts; a text does not where the form marks the column as one
//    whose fixed width is meant to be shorter than its texts, with the
//    dynamic property kShortTextColumns on the grid (a list of column
//    numbers, or true for every column), e.g.
//        grid->setProperty("shortTextColumns", QVariantList{0});
//    and a grid whose rows or columns run past the part of it that is
//    visible, where no scroll bar can bring them in;
//  - two sibling controls with text lying over each other (caption over
//    caption, a button or field over a caption, field over field), and a
//    control covering its container's title or part of its caption.
//
// On a recorded canvas (AuditCanvas: a sheet's picture, AuditPages: the
// pages of the recording-only printer): a text running past the sheet's or
// page's edge, a text cut by the box it is drawn into, and two texts whose
// boxes overlap; on a sheet also a text under a sibling control stacked
// above the sheet (AuditSheetCover). Texts erased by a later fill (a cleared chart area) or
// drawn over by the same text at the same place no longer count; a fill
// erases what it covers of a text's part on the surface, so a sheet drawn
// wide, narrowed and drawn anew leaves only the new drawing. The canvas
// records no rotation, so every text is measured upright.
//
// Where it runs (the hooks are installed by the test main of every widget
// test program, testsupport/QtTestMain.cpp):
//  - after every testing_ui::processEvents() while a fixture watches the
//    screens (testsupport::CleanState and the game fixtures do): all
//    visible forms, so every screen a test switches to is audited;
//  - in the tear-down of the topic fixtures (TopicFormFixture, the finance
//    and game fixtures), before the form goes: the visible forms once more;
//    in testsupport::CleanState's tear-down: the chart window's sheet;
//  - when a sheet whose canvas records goes (form sheets, the chart tests'
//    sheets);
//  - when the recording-only printer ends a document: each page;
//  - when a DialogScript records a message box: the box's lines.
// A test that draws something unreadable on purpose (texts placed by their
// rules only to check the places, an edge case of a step rule) calls
// ExemptRunningTest: its findings are still printed, marked "(exempt)".
//
// Mode: each finding is printed as one line on stderr starting with
// "READABILITY" (form | control (class) | "text" | what is wrong | missing
// pixels | test), and fails the running test (kReadabilityFailsTests; the
// environment variable READABILITY_FAIL=0 turns failing off for one run,
// READABILITY_FAIL=1 on).

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;
namespace ui {
class TCanvas;
class TPrinter;
}  // namespace ui

namespace testsupport {

// The switch: whether a finding fails the test it appears in.
inline constexpr bool kReadabilityFailsTests = true;

// The grid property that marks columns whose texts may be cut (see above).
inline constexpr char kShortTextColumns[] = "shortTextColumns";

struct Finding {
    QString form;       // window title (object name without one)
    QString control;    // object name of the control (or sheet, or page)
    QString className;  // class of the control
    QString text;       // the text concerned
    QString problem;    // what is wrong
    int missing = 0;    // pixels (on a page: tenths of a millimetre)

    // The report line, "READABILITY form | control (class) | ...".
    QString Line() const;
};

// The report lines of findings (a test that expects none compares them
// with an empty list, so that a failure names each finding).
QStringList Lines(const QList<Finding>& findings);

// A window's findings; with a valid screen size also a window larger than
// that screen.
QList<Finding> AuditWindow(const QWidget* window, QSize screen = QSize());
// Every visible form (top-level TForm) of the application.
QList<Finding> AuditOpenWindows();

// The recorded texts of canvas ops [from, to) (to -1: to the end) drawn on
// surface. yUp: the canvas's y axis points up (printer pages: a text's
// reference point is its top-left corner, the text goes down from it);
// form and control name the sheet or page in the findings.
QList<Finding> AuditCanvas(const ui::TCanvas& canvas, const QRect& surface, bool yUp,
                           const QString& form, const QString& control, int from = 0, int to = -1);
// A sheet's picture: the canvas drawn on a widget of the picture's size,
// and its texts under a control shown over the sheet (AuditSheetCover).
QList<Finding> AuditSheet(const ui::TCanvas& canvas, const QWidget* sheet);
// The sheet's texts a sibling control stacked above it covers (a grid or
// panel laid over the sheet's right part hides the figures there).
QList<Finding> AuditSheetCover(const ui::TCanvas& canvas, const QWidget* sheet, const QString& form,
                               const QString& control);
// Each page of the printer's last recorded document.
QList<Finding> AuditPages(const ui::TPrinter& printer);

// A message box as the dialog service lays it out on a screen of this size
// (ui::MessageBoxLines): a line wider than the box's room, and a box taller
// than the screen (the question at the end of its text would not show).
// Every box a DialogScript answers is audited at 800 x 600.
QList<Finding> AuditMessageBox(const QString& caption, const QString& text, QSize screen);

// Whether findings fail the running test (the constant, or READABILITY_FAIL).
bool ReadabilityFails();
// Prints each finding once per test; fails the running test when
// ReadabilityFails() and the test is not exempt.
void Report(const QList<Finding>& findings);

// Screens are audited after each testing_ui::processEvents() while on.
void WatchScreens(bool on);
void CheckWatchedScreens();
// The tear-down check of the topic fixtures, before their form goes: the
// visible forms.
void CheckAtTearDown();
// A sheet that outlives the test (the chart window's): its recorded texts
// are audited and the record cleared, so the next test starts afresh.
void CheckLastingSheet(ui::TCanvas& canvas, const QWidget* sheet);

// From here to the end of the running test (its fixture's sheets going
// too) findings are printed with "(exempt)" and fail nothing; why: for the
// reader of the test.
void ExemptRunningTest(const char* why);

// Installs the sheet and printer hooks and the per-test bookkeeping; the
// widget tests' main calls it once.
void InstallReadabilityHooks();

}  // namespace testsupport
