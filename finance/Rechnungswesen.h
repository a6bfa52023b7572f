#pragma once
// Program start: makes the topic "Rechnungswesen" known to the menu (its
// button opens TFormReWe) and to the chart window (Module::Rechnungswesen:
// the topic's name, form, quit byte and help). Called once from app/
// before the menu is created.
void RegisterRechnungswesen();
