#include "shell/TopicLeave.h"

#include "shell/menue.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QWidget>

namespace {

// The form the end button leaves, while its question runs.
QWidget* g_leavingForm = nullptr;

// Where typed work of the topic may stand: the form the end button leaves;
// for a close box or a quit from the chart window, every window of the
// program (only one topic is open at a time; the menu types nothing).
QList<QWidget*> windowsAtStake()
{
    if (g_leavingForm)
        return {g_leavingForm->window()};
    return QApplication::topLevelWidgets();
}

void showMenuAgain()
{
    if (AboutBox)
        AboutBox->Show();
}

}  // namespace

QString TypedWorkLostLine()
{
    return ui::WorkLostLine();
}

bool ConfirmTopicLeave(const QString& question, bool& quitConfirmed)
{
    QList<QWidget*> typed;
    for (QWidget* w : windowsAtStake())
        if (ui::HasAnyTypedWork(w))
            typed.append(w);
    if (typed.isEmpty()) {
        if (!ui::ConfirmYesNo(question))
            return false;
    } else {
        const QString text = TypedWorkLostLine() + QLatin1Char('\n') + question;
        if (ui::MessageDlgDefault(text, ui::mtConfirmation, ui::mbYesNo, ui::mbNo) != ui::mrYes)
            return false;
        for (QWidget* w : typed)
            ui::MarkAllWorkKept(w);
    }
    quitConfirmed = true;
    return true;
}

void LeaveTopicByEndButton(TForm& form, const TConfirmLeave& confirmLeave)
{
    QWidget* const before = g_leavingForm;
    g_leavingForm = &form;
    const bool confirmed = confirmLeave();
    g_leavingForm = before;
    if (!confirmed)
        return;
    form.Close();
    showMenuAgain();
}

bool TopicCloseAllowed(bool& quitConfirmed, const TConfirmLeave& confirmLeave,
                       TCloseAction& action)
{
    if (quitConfirmed)
        return true;
    if (!confirmLeave()) {
        quitConfirmed = false;
        action = caNone;
        return false;
    }
    showMenuAgain();
    return true;
}
