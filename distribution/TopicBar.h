#pragma once
// The three picture buttons every topic form of this folder starts its top
// bar with: back to the menu, help on the topic, help on the exercises.
#include "ui/Controls.h"

struct TopicBarButtons {
    TSpeedButton* ende;
    TSpeedButton* help;
    TSpeedButton* tasks;
};

// Named SpeedButtonEnde, SpeedButtonHelp and SpeedButton3, with their hints.
TopicBarButtons NewTopicBarButtons(QWidget* bar);
