#pragma once
// What quarvel does at start, between creating the application object and
// running its event loop: the topics register, the menu is created (it
// reads the folder file and checks the currency) and shows; the chart
// window follows when the first topic opens. The start benchmark runs the
// same.

void StartQuarvel();
