#include "distribution/TopicBar.h"

#include "ui/ControlBuilders.h"

#include <QStyle>

TopicBarButtons NewTopicBarButtons(QWidget* bar)
{
    TopicBarButtons b;
    b.ende = ui::NewSpeedButton(bar, QStringLiteral("SpeedButtonEnde"), 4, 3, 25,
                                QStringLiteral("Zurück zum Hauptmenü"),
                                ui::StandardIcon(QStyle::SP_ArrowBack));
    b.help = ui::NewSpeedButton(bar, QStringLiteral("SpeedButtonHelp"), 31, 3, 25,
                                QStringLiteral("Hilfe zum aktuellen Thema"),
                                ui::StandardIcon(QStyle::SP_DialogHelpButton));
    b.tasks =
        ui::NewSpeedButton(bar, QStringLiteral("SpeedButton3"), 58, 3, 25,
                           QStringLiteral("Hilfe zur Bearbeitung von Aufgaben zum aktuellen Thema"),
                           ui::StandardIcon(QStyle::SP_MessageBoxQuestion));
    return b;
}
