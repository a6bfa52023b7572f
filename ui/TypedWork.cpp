#include "ui/TypedWork.h"

#include "ui/Dialogs.h"

#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

// The window keeps the names of its cases that hold typed work, and the
// name of the case on screen.
constexpr const char* kTypedCasesProperty = "ui.typedCases";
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
        if (cases.removeAll(caseName) > 0)
            w->setProperty(kTypedCasesProperty, cases);
    }
}

void MarkAllWorkKept(QWidget* anyControlOfWindow)
{
    if (QWidget* w = windowOf(anyControlOfWindow))
        w->setProperty(kTypedCasesProperty, QStringList{});
}

QString StartOverQuestion()
{
    return QStringLiteral("Die eingegebenen Daten sind nicht gespeichert und gehen verloren.\n"
                          "Wollen Sie trotzdem neu beginnen?");
}

bool ConfirmStartOver(QWidget* anyControlOfWindow, const QString& question)
{
    return ConfirmStartOverOf(anyControlOfWindow, WorkCase(anyControlOfWindow), question);
}

bool ConfirmStartOverOf(QWidget* anyControlOfWindow, const QString& caseName,
                        const QString& question)
{
    if (!HasTypedWork(anyControlOfWindow, caseName))
        return true;
    const QString text = question.isEmpty() ? StartOverQuestion() : question;
    if (MessageDlgDefault(text, mtConfirmation, mbYesNo, mbNo) != mrYes)
        return false;
    MarkWorkKept(anyControlOfWindow, caseName);
    return true;
}

std::function<void()> StartOverClick(QWidget* anyControlOfWindow, std::function<void()> start)
{
    return [anyControlOfWindow, start = std::move(start)] {
        if (ConfirmStartOver(anyControlOfWindow))
            start();
    };
}

}  // namespace ui
