/*
 * Registers the topic's name, form class and form variable with the menu.
 */
#include "distribution/Entscheidungstabelle.h"

#include "distribution/U_Etabelle.h"
#include "shell/menue.h"

void RegisterEntscheidungstabelle()
{
    RegisterMenuTopic<TFormETabelle>(QStringLiteral("Entscheidungstabelle"), FormETabelle);
}
