#pragma once
// Work the user typed and has not saved. A field, spin edit or grid cell the
// user types into marks its window; opening or saving a case, and starting a
// new one, clears the mark. A button that starts a case over (a
// sub-program's own button, "Neu", "Löschen", a table button) asks first
// while the mark stands, so one click never drops typed figures.
#include <QString>

#include <functional>

class QWidget;

namespace ui {

bool HasTypedWork(const QWidget* window);
// Called by the controls on a user's edit; a form may call it for changes
// of its own that count as typed (a choice that rewrites the case).
void MarkWorkTyped(QWidget* anyControlOfWindow);
// After an open, a save, or a case started over: nothing typed is at stake.
void MarkWorkKept(QWidget* anyControlOfWindow);

// The question asked before typed work is dropped.
QString StartOverQuestion();

// True when nothing typed is at stake, or the user confirms question (or
// StartOverQuestion()) with "Ja"; "Nein" is the default button and Escape
// answers "Nein", so the work stays. Confirmed, the mark is cleared.
bool ConfirmStartOver(QWidget* anyControlOfWindow, const QString& question = {});

// The click handler of a button that starts a case over: start runs only
// where ConfirmStartOver lets it.
std::function<void()> StartOverClick(QWidget* anyControlOfWindow, std::function<void()> start);

}  // namespace ui
