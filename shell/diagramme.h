#pragma once
// The chart window of the program (TFormDiagramm, FormDiagramm): created
// hidden at start next to the menu, alive for the whole run. A topic sets
// ModuleNo (calling topic) and ChartNo (chart to redraw), shows a radio group
// of chart choices when it needs one, shows the window and draws on Blatt.
// From then on the window redraws by itself on every resize, through the
// visible radio group or by ChartNo; the routines come from the topics
// through shell/ChartRegistry.h.

#include "shell/Kurs03.h"

#include <QString>
#include <QtGlobal>

// The window's own annuity-loan charts, drawn on blatt from the shared loan
// data (shell/LoanData.h): item 0 "Zinsen/Tilgung", 1 "Restschuld",
// 2 "Liquiditätsbelastung vor/nach Steuern"; other items draw nothing.
//
// Guards of our own: years are taken within 0 … 49, so the n + 1 bar
// positions stay inside the fifty slots. "Zinsen/Tilgung" with no repayment
// and interest (an empty y range) gets the range 0 … 1, and a y step that
// comes out 0 (amounts of 5 or less) gives ticks every 1 with the currency
// label at the top of the range, as the ready-made charts of the sheet do.
void DrawAnnuityLoanChart(TBlatt& blatt, int item);

// The help file (without folder) and context the chart window opens for a
// calling topic: "qwix<n>.hlp" at 100·n for topics 1 … 8, "qwix14.hlp" at
// 1400 for 9, "qwix.hlp" at 1000 for every other number.
struct ChartHelp {
    QString file;
    int context = 0;
};
ChartHelp ChartHelpFor(quint16 moduleNo);
