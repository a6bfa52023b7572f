#pragma once
// The break-even sub-program's controls, one set per topic form that
// offers it ("Kostenanalyse" of the cost and the production topic): a form
// derives from BreakEvenPanelControls, so its controls keep their names
// (form->Edit1Ana), and builds them with BuildBreakEvenPanel. The output
// routines put the engine's results (U_Analyse) on these controls.
#include "costs/U_Analyse.h"
#include "ui/Controls.h"
#include "ui/Grid.h"

class TBlatt;

struct BreakEvenPanelControls {
    TPanel* PanelAna = nullptr;
    TPanel* PanelAnaTitel = nullptr;
    TPanel* PanelAnaEin = nullptr;
    TPanel* PanelAnaAus = nullptr;
    TPanel* PanelDruckAna = nullptr;
    TLabel* Label1Ana = nullptr;
    TLabel* Label2Ana = nullptr;
    TLabel* Label3Ana = nullptr;
    TLabel* Label4Ana = nullptr;
    TEdit* Edit1Ana = nullptr;     // price
    TEdit* Edit2Ana = nullptr;     // variable cost per unit
    TEdit* Edit3Ana = nullptr;     // fixed costs
    TEdit* Edit4Ana = nullptr;     // capacity
    TBitBtn* BitBtnAna = nullptr;  // "Auswertung"
    TBitBtn* BitBtnAnaNeu = nullptr;
    TBitBtn* BitBtnAnaGesamt = nullptr;
    TBitBtn* BitBtnAnaStueck = nullptr;
    TBitBtn* BitBtnAnaSensi = nullptr;
    TBitBtn* BitBtn9 = nullptr;  // help on the sensitivity analysis
    TBitBtn* BitBtnAnaGrafik = nullptr;
    TBitBtn* BitBtnAnaDruck = nullptr;
    TBlatt* BlattAna = nullptr;  // summary

    // The edit of a refused field.
    TEdit* editOf(BreakEvenField field) const;
    // The summary sheet as wide as the output area without the print
    // panel, as high as it without the button row.
    void placeSummarySheet();
    // Draws the summary on BlattAna.
    void drawSummary(const BreakEvenSummary& summary);
    // Reads and checks the four edits and works the case out; a refusal
    // (a field, or results with more digits than held, or with rowsMustFit
    // a table row too large for its columns) shows its message, puts the
    // focus on the field and leaves state as it was. True when state holds
    // the new case.
    bool evaluateEntry(BreakEvenState& state, const BreakEvenVariant& variant,
                       bool rowsMustFit) const;
};

// Builds the panel "Kostenanalyse" on form (aligned to the top, hidden,
// with the given F1 context); the form wires the handlers.
void BuildBreakEvenPanel(QWidget* form, BreakEvenPanelControls& c, int helpContext);

// Draws summary texts on a sheet: labels with TextAt, values right-aligned
// with TextRightIn.
void DrawSheetTexts(TBlatt& sheet, const QList<BreakEvenSheetText>& texts);

// Shows a table in the shared result grid under its title panel. With
// reportTooLarge each row too large for its columns is reported by a
// message (before or after the row, as the table says).
void ShowBreakEvenTableOn(TStringGrid& grid, TPanel& gridPanel, TPanel& titlePanel,
                          const BreakEvenTable& table, bool reportTooLarge);
