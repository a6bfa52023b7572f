#pragma once
// Program start: makes the topic "Wirtschaftsmathematik" known to the menu
// (its button opens TFormMathe) and to the chart window
// (Module::Wirtschaftsmathematik: the annuity charts 801 and 802, the interest charts 803, the topic's name,
// form, quit byte and help). Called once from app/ before the menu is created.
void RegisterWirtschaftsmathematik();
