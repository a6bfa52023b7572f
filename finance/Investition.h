#pragma once
// Registers the topic "Investition" with the menu and the chart window.
void RegisterInvestition();
