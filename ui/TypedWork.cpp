#include "ui/TypedWork.h"

#include "ui/Dialogs.h"

#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

constexpr const char* kTypedWorkProperty = "ui.typedWork";

QWidget* windowOf(QWidget* w)
{
    return w ? w->window() : nullptr;
}

}  // namespace

bool HasTypedWork(const QWidget* window)
{
    return window && window->window()->property(kTypedWorkProperty).toBool();
}

void MarkWorkTyped(QWidget* anyControlOfWindow)
{
    if (QWidget* w = windowOf(anyControlOfWindow))
        w->setProperty(kTypedWorkProperty, true);
}

void MarkWorkKept(QWidget* anyControlOfWindow)
{
    if (QWidget* w = windowOf(anyControlOfWindow))
        w->setProperty(kTypedWorkProperty, false);
}

QString StartOverQuestion()
{
    return QStringLiteral("Die eingegebenen Daten sind nicht gespeichert und gehen verloren.\n"
                          "Wollen Sie trotzdem neu beginnen?");
}

bool ConfirmStartOver(QWidget* anyControlOfWindow, const QString& question)
{
    if (!HasTypedWork(anyControlOfWindow))
        return true;
    const QString text = question.isEmpty() ? StartOverQuestion() : question;
    if (MessageDlgDefault(text, mtConfirmation, mbYesNo, mbNo) != mrYes)
        return false;
    MarkWorkKept(anyControlOfWindow);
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
