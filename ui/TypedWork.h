#pragma once
// Work the user typed and has not saved. A field, spin edit or grid cell the
// user types into marks its window; opening or saving a case, and starting a
// new one, clears the mark. A button that starts a case over (a
// sub-program's own button, "Neu", "Löschen", a table button) asks first
// while the mark stands, so one click never drops typed figures.
//
// A window may keep several cases side by side (sub-programs whose figures
// stay while another is shown). Each has its own mark: the form names the
// case now on screen (SetWorkCase), typing marks that case, and an open, a
// save or a new case clears the mark of its own case only. A window that
// names no case has the one case "".
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ui {

// The case that typing in this window marks from now on.
void SetWorkCase(QWidget* anyControlOfWindow, const QString& caseName);
QString WorkCase(const QWidget* anyControlOfWindow);

// The current case (or the named one) holds typed work.
bool HasTypedWork(const QWidget* window);
bool HasTypedWork(const QWidget* window, const QString& caseName);
// Any case of the window holds typed work (leaving the window drops all).
bool HasAnyTypedWork(const QWidget* window);

// Called by the controls on a user's edit; a form may call it for changes
// of its own that count as typed (a choice that rewrites the case).
void MarkWorkTyped(QWidget* anyControlOfWindow);
void MarkWorkTyped(QWidget* anyControlOfWindow, const QString& caseName);
// After an open, a save, or a case started over: nothing typed is at stake
// in the current case (or the named one); other cases keep their marks.
void MarkWorkKept(QWidget* anyControlOfWindow);
void MarkWorkKept(QWidget* anyControlOfWindow, const QString& caseName);
// Every case of the window: after leaving it, nothing is at stake.
void MarkAllWorkKept(QWidget* anyControlOfWindow);

// The question asked before typed work is dropped.
QString StartOverQuestion();

// True when nothing typed is at stake, or the user confirms question (or
// StartOverQuestion()) with "Ja"; "Nein" is the default button and Escape
// answers "Nein", so the work stays. Confirmed, the mark is cleared.
bool ConfirmStartOver(QWidget* anyControlOfWindow, const QString& question = {});
// The same for a named case (a switch that drops another case's figures).
bool ConfirmStartOverOf(QWidget* anyControlOfWindow, const QString& caseName,
                        const QString& question = {});

// The click handler of a button that starts a case over: start runs only
// where ConfirmStartOver lets it.
std::function<void()> StartOverClick(QWidget* anyControlOfWindow, std::function<void()> start);

}  // namespace ui
