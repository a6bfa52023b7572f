/*
 * Keeps each window's typed-work marks as dynamic properties on its top-level widget, so any
 * control of the window reaches the same state. The state is a list of marked case names and the
 * name of the case on screen. Controls mark a case; the confirm and switch functions ask before
 * work is dropped and clear the marks once the user agrees. Sub-programs of a bar are remembered
 * in a hidden child object of the window, holding each one seen by name and the one on show.
 */
#include "ui/TypedWork.h"

#include "ui/Dialogs.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

// The window keeps the names of its cases that hold typed work, and the
// name of the case on screen.
constexpr const char* kTypedCasesProperty = "ui.typedCases";
// A window without these properties reads an invalid QVariant, which converts to an empty list and
// an empty string. A fresh window therefore has case "" and no marks.
constexpr const char* kWorkCaseProperty = "ui.workCase";

QWidget* windowOf(QWidget* w)
{
    return w ? w->window() : nullptr;
}

const QWidget* windowOf(const QWidget* w)
{
    return w ? w->window() : nullptr;
}

QStringList typedCases(const QWidget* window)
{
    // With no window every query answers "nothing typed", so callers never need a null check.
    return window ? window->property(kTypedCasesProperty).toStringList() : QStringList{};
}

}  // namespace

void SetWorkCase(QWidget* anyControlOfWindow, const QString& caseName)
{
    if (QWidget* w = windowOf(anyControlOfWindow))
        w->setProperty(kWorkCaseProperty, caseName);
}

QString WorkCase(const QWidget* anyControlOfWindow)
{
    const QWidget* w = windowOf(anyControlOfWindow);
    return w ? w->property(kWorkCaseProperty).toString() : QString{};
}

bool HasTypedWork(const QWidget* window)
{
    return HasTypedWork(window, WorkCase(window));
}

bool HasTypedWork(const QWidget* window, const QString& caseName)
{
    return typedCases(windowOf(window)).contains(caseName);
}

bool HasAnyTypedWork(const QWidget* window)
{
    return !typedCases(windowOf(window)).isEmpty();
}

void MarkWorkTyped(QWidget* anyControlOfWindow)
{
    MarkWorkTyped(anyControlOfWindow, WorkCase(anyControlOfWindow));
}

void MarkWorkTyped(QWidget* anyControlOfWindow, const QString& caseName)
{
    if (QWidget* w = windowOf(anyControlOfWindow)) {
        QStringList cases = typedCases(w);
        // The name is added only once and the property is written only on a change, so marking on
        // every keystroke costs one lookup.
        if (!cases.contains(caseName)) {
            cases.append(caseName);
            w->setProperty(kTypedCasesProperty, cases);
        }
    }
}

void MarkWorkKept(QWidget* anyControlOfWindow)
{
    MarkWorkKept(anyControlOfWindow, WorkCase(anyControlOfWindow));
}

void MarkWorkKept(QWidget* anyControlOfWindow, const QString& caseName)
{
    if (QWidget* w = windowOf(anyControlOfWindow)) {
        QStringList cases = typedCases(w);
        // removeAll reports how many entries it took out; an unmarked case leaves the property
        // untouched.
        if (cases.removeAll(caseName) > 0)
            w->setProperty(kTypedCasesProperty, cases);
    }
}

void MarkAllWorkKept(QWidget* anyControlOfWindow)
{
    if (QWidget* w = windowOf(anyControlOfWindow))
        w->setProperty(kTypedCasesProperty, QStringList{});
}

QString WorkLostLine(const QString& about)
{
    // For example, about "zur Eigenfinanzierung" gives "Die eingegebenen Daten zur
    // Eigenfinanzierung sind nicht gespeichert und gehen verloren."
    const QString data = about.isEmpty() ? QStringLiteral("Die eingegebenen Daten")
                                         : QStringLiteral("Die eingegebenen Daten ") + about;
    return data + QStringLiteral(" sind nicht gespeichert und gehen verloren.");
}

QString StartOverQuestion(const QString& about)
{
    return WorkLostLine(about) + QStringLiteral("\nWollen Sie trotzdem neu beginnen?");
}

QString OpenOverWorkQuestion()
{
    return WorkLostLine() + QStringLiteral("\nWollen Sie trotzdem die Datei öffnen?");
}

bool ConfirmStartOver(QWidget* anyControlOfWindow, const QString& question)
{
    return ConfirmStartOverOf(anyControlOfWindow, WorkCase(anyControlOfWindow), question);
}

bool ConfirmStartOverOf(QWidget* anyControlOfWindow, const QString& caseName,
                        const QString& question)
{
    // An unmarked case starts over without a question.
    if (!HasTypedWork(anyControlOfWindow, caseName))
        return true;
    const QString text = question.isEmpty() ? StartOverQuestion() : question;
    if (MessageDlgDefault(text, mtConfirmation, mbYesNo, mbNo) != mrYes)
        return false;
    // Only this case's mark goes; marks of other cases stay.
    MarkWorkKept(anyControlOfWindow, caseName);
    return true;
}

std::function<void()> StartOverClick(QWidget* anyControlOfWindow, std::function<void()> start)
{
    // The work case is read when the button is clicked, not when the handler is made, so it
    // follows later SetWorkCase calls.
    return [anyControlOfWindow, start = std::move(start)] {
        if (ConfirmStartOver(anyControlOfWindow))
            start();
    };
}

namespace {

// The sub-programs a window's bar has switched to, by name, and the one on show.
class SubProgramBook : public QObject {
public:
    using QObject::QObject;
    // Keyed by name: inserting a sub-program again replaces its earlier entry, including its drop.
    QHash<QString, SubProgram> known;
    QString onShow;
};

SubProgramBook* findSubProgramBook(const QWidget* window)
{
    // No meta-object of its own: found by its type among the children.
    if (window)
        for (QObject* child : window->children())
            if (auto* book = dynamic_cast<SubProgramBook*>(child))
                return book;
    return nullptr;
}

SubProgramBook* subProgramBook(QWidget* window)
{
    if (!window)
        return nullptr;
    if (SubProgramBook* book = findSubProgramBook(window))
        return book;
    // Made a child of the window, so it lives and dies with the window; later calls find this one
    // instead of making another.
    return new SubProgramBook(window);
}

}  // namespace

bool SwitchSubProgram(QWidget* anyControlOfWindow, const SubProgram& sub)
{
    QWidget* w = windowOf(anyControlOfWindow);
    SubProgramBook* book = subProgramBook(w);
    if (!book)
        return true;
    book->known.insert(sub.name, sub);
    // A mark in any case of the window triggers the question, not only one in the case on show.
    if (HasAnyTypedWork(w)) {
        // Before the first switch onShow is "", which usually finds no entry; the default
        // SubProgram then has no drop and nothing runs.
        const SubProgram shown = book->known.value(book->onShow);
        if (MessageDlgDefault(SubProgramQuestion(w), mtConfirmation, mbYesNo, mbNo) != mrYes)
            return false;
        // All marks are cleared before the shown sub-program's figures are dropped.
        MarkAllWorkKept(w);
        if (shown.drop)
            shown.drop();
    }
    book->onShow = sub.name;
    // From here on, typing marks the new sub-program's case.
    SetWorkCase(w, sub.name);
    return true;
}

std::function<void()> SubProgramClick(QWidget* anyControlOfWindow, SubProgram sub,
                                      std::function<void()> start)
{
    // Known from the start, so that the question names it whichever way
    // it came on show.
    if (SubProgramBook* book = subProgramBook(windowOf(anyControlOfWindow)))
        book->known.insert(sub.name, sub);
    return [anyControlOfWindow, sub = std::move(sub), start = std::move(start)] {
        if (SwitchSubProgram(anyControlOfWindow, sub))
            start();
    };
}

QString SubProgramOnShow(const QWidget* anyControlOfWindow)
{
    const QWidget* w = windowOf(anyControlOfWindow);
    const SubProgramBook* book = findSubProgramBook(w);
    // Only looks the book up, so asking never adds a child to the window.
    return book ? book->onShow : QString();
}

QString SubProgramQuestion(const QWidget* anyControlOfWindow)
{
    const SubProgramBook* book = findSubProgramBook(windowOf(anyControlOfWindow));
    return StartOverQuestion(book ? book->known.value(book->onShow).about : QString());
}

}  // namespace ui
