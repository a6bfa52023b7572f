#pragma once
// Controls the topic forms of this folder share: the three picture buttons
// every top bar starts with (back to the menu, help on the topic, help on
// the exercises) and the controls of one input row.
#include "ui/Controls.h"

#include <functional>

struct TopicBarButtons {
    TSpeedButton* ende;
    TSpeedButton* help;
    TSpeedButton* tasks;
};

// Named SpeedButtonEnde, SpeedButtonHelp and SpeedButton3, with their hints.
TopicBarButtons NewTopicBarButtons(QWidget* bar);

// A label 3 pixels below the row's top, an edit, a count spin edit; and the
// number in an edit, 0 when it holds none.
TLabel* NewRowLabel(QWidget* parent, const QString& name, const QString& caption, int left,
                    int top);
TEdit* NewRowEdit(QWidget* parent, const QString& name, int left, int top, int width = 85);
TSpinEdit* NewRowSpin(QWidget* parent, const QString& name, int left, int top, int min, int max);
double NumberOrZero(const TEdit* edit);

// The caption a refusal names its field by (its label's text, without the
// colon); a refusal message with the field named on its second line.
void NameField(QWidget* field, const QString& caption);
QString NamedRefusal(const QString& message, const QWidget* field);
