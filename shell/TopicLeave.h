#pragma once
// How every topic form is left. The end button asks the topic's question;
// "Ja" sets the topic's quit byte, closes the form and shows the menu again,
// and the close handler that follows sees the byte and does not ask twice.
// A close from the title bar asks itself; "Nein" clears the byte and keeps
// the form. Each form keeps its own confirmLeave (its question, its byte and
// whatever else a confirmed leave does) and hands it in.
#include "ui/Forms.h"

#include <QString>
#include <functional>

using TConfirmLeave = std::function<bool()>;

// Asks question; on "Ja" sets quitConfirmed and answers true. While typed
// work of the topic is at stake (ui/TypedWork.h: a mark on the leaving form,
// or on any window of the program when the form is not known), the question
// first says it will be lost and "Nein" is its default, so Enter and Escape
// keep the work; a confirmed leave clears those marks.
bool ConfirmTopicLeave(const QString& question, bool& quitConfirmed);

// The first line of the leave question while typed work is at stake.
QString TypedWorkLostLine();

// The end button: closes form and shows the menu once confirmLeave agrees.
void LeaveTopicByEndButton(TForm& form, const TConfirmLeave& confirmLeave);

// For FormClose: true when the form may close (the menu is shown again when
// this close asked); false leaves action at caNone and the byte cleared.
bool TopicCloseAllowed(bool& quitConfirmed, const TConfirmLeave& confirmLeave,
                       TCloseAction& action);
