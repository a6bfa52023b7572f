/*
 * Hands the menu the topic "Gewinnverteilung" with TFormAG and FormAG.
 */
#include "distribution/Gewinnverteilung.h"

#include "distribution/F_AG.h"
#include "shell/menue.h"

void RegisterGewinnverteilung()
{
    RegisterMenuTopic<TFormAG>(QStringLiteral("Gewinnverteilung"), FormAG);
}
