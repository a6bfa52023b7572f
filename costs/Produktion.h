#pragma once
// Program start: makes the topic "Produktion" known to the menu (its
// button opens TFormProduktion) and to the chart window (Module::Produktion:
// the production set of the break-even charts of RadioGroupKosten, the
// topic's name, form, quit byte and help). Called once from app/ before
// the menu is created.
void RegisterProduktion();
