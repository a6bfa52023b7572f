#include "shell/TopicLeave.h"

#include "shell/menue.h"
#include "ui/Dialogs.h"

namespace {

void showMenuAgain()
{
    if (AboutBox)
        AboutBox->Show();
}

}  // namespace

bool ConfirmTopicLeave(const QString& question, bool& quitConfirmed)
{
    if (!ui::ConfirmYesNo(question))
        return false;
    quitConfirmed = true;
    return true;
}

void LeaveTopicByEndButton(TForm& form, const TConfirmLeave& confirmLeave)
{
    if (!confirmLeave())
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
