#pragma once
// Program start: makes the topic "Kostenrechnung" known to the menu (its
// button opens TFormKosten) and to the chart window (Module::Kostenrechnung:
// the break-even charts of RadioGroupKosten, the topic's name, form, quit
// byte and help). Called once from app/ before the menu is created.
void RegisterKostenrechnung();
