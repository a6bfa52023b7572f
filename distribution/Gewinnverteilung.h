#pragma once
// Program start: makes the topic "Gewinnverteilung" known to the menu (its
// button opens TFormAG). The topic draws no charts. Called once from app/
// before the menu is created.
void RegisterGewinnverteilung();
