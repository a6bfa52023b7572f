#pragma once
// Program start: makes the topic "Kostenrechnung" known to the menu (its
// button opens TFormKosten) and to the chart window (ModuleNo 5: the
// break-even charts of RadioGroupKosten, the topic's name, form and quit
// byte). Called once from app/ before the menu is created.
void RegisterKostenrechnung();
