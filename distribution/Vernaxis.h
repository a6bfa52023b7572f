#pragma once
// Program start: makes the topic "Vernaxis" known to the menu (its button
// opens TFormNetz) and to the chart window (Module::Vernaxis: the element,
// absolute and relative charts, chart 900, the element list and "Detail",
// the topic's name, form, quit byte, help and the rebuild of its tables
// when the window hides). Called once from app/ before the menu is created.
void RegisterVernaxis();
