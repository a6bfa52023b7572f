#pragma once
// The topic "Absatz": registers its form with the menu and its charts
// (ModuleNo 1) with the chart window.
void RegisterAbsatz();
