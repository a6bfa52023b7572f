#pragma once
// Program start: makes the topic "Beschaffung" known to the menu (its
// button opens TFormBeschaffung) and to the chart window (its numbers 21 to
// 29: the topic's name, form, quit byte and help; chart 204 chosen by the
// order-quantity model). Called once from app/ before the menu is created.
void RegisterBeschaffung();
