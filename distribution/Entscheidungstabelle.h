#pragma once
// Program start: makes the topic "Entscheidungstabelle" known to the menu
// (its button opens TFormETabelle). The topic draws no charts. Called once
// from app/ before the menu is created.
void RegisterEntscheidungstabelle();
