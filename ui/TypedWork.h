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

// The line every question before dropped work starts with; about names the
// case ("zur Eigenfinanzierung"), empty for the case on screen.
QString WorkLostLine(const QString& about = {});
// The question asked before typed work is dropped (the case named by about).
QString StartOverQuestion(const QString& about = {});
// The question before an opened file replaces typed figures not saved.
QString OpenOverWorkQuestion();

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

// A sub-program of a topic's bar: the case typing marks while it is on
// show, the words that name it in the question ("zur Eigenfinanzierung"),
// and what empties it (figures a form keeps while another sub-program is on
// show; none where starting it again starts it empty).
struct SubProgram {
    QString name;
    QString about;
    std::function<void()> drop;
};

// Every switch of a topic's bar passes here, to another sub-program or to
// the one on show again: while the window holds typed or evaluated work not
// saved (a deletion counts), the question names the sub-program on show;
// "Nein" (the default, also Escape) keeps it on show with all it holds, and
// false is returned. "Ja" drops it for good (its drop runs, every mark of
// the window goes) and sub becomes the case on show.
bool SwitchSubProgram(QWidget* anyControlOfWindow, const SubProgram& sub);
// The click of a bar button: start runs only where SwitchSubProgram lets it.
std::function<void()> SubProgramClick(QWidget* anyControlOfWindow, SubProgram sub,
                                      std::function<void()> start);
// The sub-program on show ("" before the first switch).
QString SubProgramOnShow(const QWidget* anyControlOfWindow);
// The question a switch asks now: it names the sub-program on show.
QString SubProgramQuestion(const QWidget* anyControlOfWindow);

}  // namespace ui
