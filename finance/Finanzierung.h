#pragma once
// Program start: makes the topic "Finanzierung" known to the menu (its
// button opens TFormFinanz) and to the chart window (Module::Finanzierung:
// the machine-stock chart 301, the topic's name, form, quit byte and help).
// Called once from app/ before the menu is created.
void RegisterFinanzierung();
