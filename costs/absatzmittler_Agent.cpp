// "Absatzmittler", the salesman-versus-agent sub-program of TFormAbsatz:
// its panel, its handlers and the output of its results on the form.
#include "costs/absatzmittler.h"

#include "costs/BreakEvenPanel.h"
#include "costs/ResultsHeld.h"
#include "costs/U_AnalyseGrid.h"

#include "rtl/HeldDigits.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"

#include <QStyle>

// Builds the hidden sub-program panel in three parts: a title strip, an output row of buttons that
// stays hidden until an evaluation succeeds, and an input area. The input area has two columns of
// edits, the salesman's at left 300 and the agent's at left 460, with the expected turnover alone
// in the salesman's column.
void TFormAbsatz::buildAgentPanel()
{
    // The height of 160 only holds until a handler runs; every handler sets it to the title's
    // height plus that of the area it shows plus 2.
    PanelAbsatz = ui::NewPanel(this, QStringLiteral("PanelAbsatz"), alTop, 160);
    PanelAbsatz->SetHelpContext(110);
    PanelAbsatz->SetBevelOuter(bvNone);
    PanelAbsatzTitel = ui::NewPanel(PanelAbsatz, QStringLiteral("PanelAbsatzTitel"), alTop, 25);
    PanelAbsatzTitel->SetCaption(QStringLiteral("Reisender/Handelsvertreter"));

    PanelAbsatzAus = ui::NewPanel(PanelAbsatz, QStringLiteral("PanelAbsatzAus"), alTop, 34);
    // The print button gets its own right-aligned panel of width 130, so it stays at the right end
    // of the output row.
    PanelAbsatzDruck = ui::NewPanel(PanelAbsatzAus, QStringLiteral("PanelAbsatzDruck"), alRight);
    PanelAbsatzDruck->SetWidth(130);
    SpeedButtonDruckAbsatz =
        ui::NewButton<TSpeedButton>(PanelAbsatzDruck, QStringLiteral("SpeedButtonDruckAbsatz"),
                                    QStringLiteral("Drucken"), 10, 3, 110, 27);
    SpeedButton5 = ui::NewButton<TSpeedButton>(PanelAbsatzAus, QStringLiteral("SpeedButton5"),
                                               QStringLiteral("Neue Eingabe"), 4, 3, 130, 27);
    SpeedButton8 = ui::NewButton<TSpeedButton>(PanelAbsatzAus, QStringLiteral("SpeedButton8"),
                                               QStringLiteral("Grafik"), 138, 3, 110, 27);
    // BitBtnZ2Click shows the output row and hides the input area; SpeedButton5Click switches them
    // back.
    PanelAbsatzAus->Hide();

    PanelAbsatzEin = ui::NewPanel(PanelAbsatz, QStringLiteral("PanelAbsatzEin"), alTop, 124);
    // Every label goes on the input area at a height of 18; only position, width and caption
    // differ.
    auto label = [this](const QString& name, const QString& caption, int left, int top, int width) {
        TLabel* l = ui::NewControl<TLabel>(PanelAbsatzEin, name);
        // Fixed size: some captions change with the currency sign.
        l->SetAutoSize(false);
        l->SetBounds(left, top, width, 18);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [this](const QString& name, int left, int top) {
        TEdit* e = ui::NewControl<TEdit>(PanelAbsatzEin, name);
        e->SetBounds(left, top, 140, 23);
        return e;
    };
    // These two captions head the columns over the edits at left 300 and 460.
    LabelAbsmitt = label(QStringLiteral("LabelAbsmitt"), QStringLiteral("Reisender"), 300, 6, 140);
    Label5Absmitt =
        label(QStringLiteral("Label5Absmitt"), QStringLiteral("Handelsvertreter"), 460, 6, 140);
    // The row labels sit 3 pixels below their edits' tops (31/28, 60/57, 89/86), so the texts line
    // up with the edit contents.
    Label2Absmitt =
        label(QStringLiteral("Label2Absmitt"), QStringLiteral("Fixkosten in"), 24, 31, 270);
    Label3Absmitt =
        label(QStringLiteral("Label3Absmitt"), QStringLiteral("Umsatzprovision in %"), 24, 60, 270);
    Label4Absmitt = label(QStringLiteral("Label4Absmitt"),
                          QStringLiteral("Erwartete Umsatzhöhe in"), 24, 89, 270);
    // The edit numbers follow the order in which the figures are read, not the screen: Edit1 and
    // Edit2 are the salesman's fixed costs and commission, Edit3 and Edit4 the agent's, and Edit5
    // the turnover. agentTexts and the index of a check error both use this order.
    Edit1Absmitt = edit(QStringLiteral("Edit1Absmitt"), 300, 28);
    Edit3Absmitt = edit(QStringLiteral("Edit3Absmitt"), 460, 28);
    Edit2Absmitt = edit(QStringLiteral("Edit2Absmitt"), 300, 57);
    Edit4Absmitt = edit(QStringLiteral("Edit4Absmitt"), 460, 57);
    Edit5Absmitt = edit(QStringLiteral("Edit5Absmitt"), 300, 86);
    BitBtnZ2 = ui::NewButton<TBitBtn>(PanelAbsatzEin, QStringLiteral("BitBtnZ2"),
                                      QStringLiteral("Auswertung"), 620, 84, 130, 27);
    BitBtnZ2->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    // Enter moves as Tab does, row by row across both columns: the
    // salesman's and the agent's fixed costs, then both commissions.
    const std::pair<TEdit*, QWidget*> enterMoves[] = {{Edit1Absmitt, Edit3Absmitt},
                                                      {Edit3Absmitt, Edit2Absmitt},
                                                      {Edit2Absmitt, Edit4Absmitt},
                                                      {Edit4Absmitt, Edit5Absmitt},
                                                      {Edit5Absmitt, BitBtnZ2}};
    // Each lambda holds its own copy of the target pointer, because enterMoves is a local array
    // that is gone once the panel is built.
    for (const auto& [from, to] : enterMoves)
        from->OnKeyPress = [this, to = to](QChar& key) { ui::FocusOnEnter(to, key); };
    BitBtnZ2->OnClick = [this] { BitBtnZ2Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    SpeedButton8->OnClick = [this] { SpeedButton8Click(); };
    SpeedButtonDruckAbsatz->OnClick = [this] { SpeedButtonDruckAbsatzClick(); };
}

// The list index matches the edits array in BitBtnZ2Click. A check error's field therefore indexes
// straight into that array.
QStringList TFormAbsatz::agentTexts() const
{
    return {Edit1Absmitt->Text(), Edit2Absmitt->Text(), Edit3Absmitt->Text(), Edit4Absmitt->Text(),
            Edit5Absmitt->Text()};
}

// Starts the sub-program afresh. It hides the other panels and results and shows the input area
// and the memo. It then overwrites any typed figures with the example: the salesman at 3000 fixed
// costs and 10 %, the agent at 0 fixed costs and 30 %, and a turnover of 30000.
void TFormAbsatz::ButtonAbsatzmittlerClick()
{
    HidePanels();
    HideResults();
    PanelBlatt->Hide();
    PanelAbsatz->SetHeight(PanelAbsatzTitel->Height() + PanelAbsatzEin->Height() + 2);
    PanelAbsatz->Show();
    PanelAbsatzAus->Hide();
    PanelAbsatzEin->Show();
    showMemo(AgentMemoText());
    Edit1Absmitt->SetText(QStringLiteral("3000"));
    Edit2Absmitt->SetText(QStringLiteral("10"));
    Edit3Absmitt->SetText(QStringLiteral("0"));
    Edit4Absmitt->SetText(QStringLiteral("30"));
    Edit5Absmitt->SetText(QStringLiteral("30000"));
    Edit1Absmitt->SetFocus();
}

// Checks the texts first and then tries the whole evaluation on copies. Only when the results fit
// does it switch to the output and compute into Absatz.Agent, so a refused input leaves the
// earlier results untouched.
void TFormAbsatz::BitBtnZ2Click()
{
    // The list is handed to CheckSalesInputs by name; the loop below copies back into the edits
    // any text that has changed in the list.
    QStringList texts = agentTexts();
    const auto error = CheckSalesInputs(SalesInputMode::Agent, texts);
    TEdit* edits[] = {Edit1Absmitt, Edit2Absmitt, Edit3Absmitt, Edit4Absmitt, Edit5Absmitt};
    // The copy-back runs before the error branch, so the fields show the rewritten texts even when
    // an input is refused.
    for (int i = 0; i < 5; ++i)
        if (edits[i]->Text() != texts[i])
            edits[i]->SetText(texts[i]);  // an empty edit now shows its 0
    if (error) {
        // error->field is an index in agentTexts order, so the focus lands on the edit the message
        // is about.
        edits[error->field]->SetFocus();
        ui::ShowMessage(error->message);
        return;
    }
    // Results with more digits than the program holds are no results: one
    // message, and the entry stays for smaller inputs, with the focus on
    // the largest figure.
    AgentComparisonState read = Absatz.Agent;
    ReadAgentInputs(read, texts);
    TEdit* largest =
        LargestFigureField({Edit1Absmitt, Edit2Absmitt, Edit3Absmitt, Edit4Absmitt, Edit5Absmitt});
    // An empty result means the inputs cannot be shown as texts; this refuses the input just as
    // tables that are too large do.
    const auto shown = AgentTextsShown(read, texts);
    // The critical turnover is computed on a second copy, tables; the size check below reads it.
    AgentComparisonState tables = read;
    ComputeCriticalTurnover(tables);
    if (!shown || AgentCostTablesOf(tables).tooLarge) {
        ui::ShowMessage(rtl::ResultsTooLargeMessage());
        largest->SetFocus();
        return;
    }
    // When this refuses, the input area stays as it is and nothing of Absatz.Agent has been
    // changed.
    if (ui::RefuseDigitsNotHeld(*shown, largest))
        return;
    PanelAbsatz->SetHeight(PanelAbsatzTitel->Height() + PanelAbsatzAus->Height() + 2);
    PanelAbsatzEin->Hide();
    PanelAbsatzAus->Show();
    Memo1->Hide();
    // The same texts are now read into the kept state and the critical turnover computed from
    // them. Both must be done before the sheet and the tables below, which draw from Absatz.Agent.
    ReadAgentInputs(Absatz.Agent, texts);
    ComputeCriticalTurnover(Absatz.Agent);
    ui::SetAlign(Blatt, alClient);
    Panel2StringGridTitel->SetCaption(
        QStringLiteral("Kostenvergleich Reisender / Handelsvertreter"));
    Panel2Ltitel->SetCaption(QStringLiteral("Reisender"));
    Panel2Rtitel->SetCaption(QStringLiteral("Handelsvertreter"));
    Panel2StringGrid->Show();
    // The sheet comes first: it replaces PrintList, which the print button prints above the two
    // grids.
    ShowAgentComparisonSheet();
    ShowAgentCostTables();
    // "Auswertung" went with the input panel; the output's buttons take no
    // focus, so the tables do.
    ui::FocusFirstIn(Panel2StringGrid);
}

// Returns to the input area with the typed figures kept, unlike ButtonAbsatzmittlerClick, which
// writes the example back. The memo comes back because BitBtnZ2Click hid it.
void TFormAbsatz::SpeedButton5Click()
{
    HideResults();
    PanelAbsatz->SetHeight(PanelAbsatzTitel->Height() + PanelAbsatzEin->Height() + 2);
    PanelAbsatz->Show();
    PanelAbsatzAus->Hide();
    PanelAbsatzEin->Show();
    Memo1->Show();
}

void TFormAbsatz::ShowAgentComparisonSheet()
{
    PanelBlatt->Show();
    Blatt->show();
    // The scale is set before clearing and drawing, so the texts are placed in the sheet's
    // coordinates.
    Blatt->SetScale(AgentSheetXMin, AgentSheetXMax, AgentSheetYMin, AgentSheetYMax);
    Blatt->ClearArea();
    // The sheet gets the texts as typed, besides the computed state, so it shows the inputs in the
    // user's own form.
    const AgentComparisonSheet sheet = AgentComparisonSheetOf(Absatz.Agent, agentTexts());
    DrawSheetTexts(*Blatt, sheet.texts);
    PrintList = sheet.printList;
}

void TFormAbsatz::ShowAgentCostTables()
{
    // Thirteen rows each; rows a table does not hold are emptied, so no
    // figures of an earlier evaluation stay behind.
    const AgentCostTables tables = AgentCostTablesOf(Absatz.Agent);
    ShowTableInGrid(*StringGridL, tables.salesman, AgentTooLargeMessage(), AgentTableRows);
    ShowTableInGrid(*StringGridR, tables.agent, AgentTooLargeMessage(), AgentTableRows);
    StringGridL->Show();
    StringGridR->Show();
}

// Without a chart form nothing happens. Otherwise this form hides and chart 101 is shown under the
// panel's title.
void TFormAbsatz::SpeedButton8Click()
{
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart(
        {.module = Module::Absatz, .title = PanelAbsatzTitel->Caption(), .chartNo = 101});
}

void TFormAbsatz::SpeedButtonDruckAbsatzClick()
{
    // Printed in portrait, with the grid panel hidden during the print and shown again afterwards.
    ForceLandscape = false;
    Panel2StringGrid->Hide();
    {
        // Both width objects (factor 1.1) live only in this inner block, so they are destroyed
        // before the grid panel is shown again.
        const PrintColWidths wideL(*StringGridL, 1.1);
        const PrintColWidths wideR(*StringGridR, 1.1);
        // The 13 matches the thirteen rows each cost table holds.
        PrintTriplesAndTwoGrids(13, 3, Panel2StringGridTitel->Caption(), Panel2Ltitel->Caption(),
                                Panel2Rtitel->Caption(), PrintList, *StringGridL, *StringGridR);
    }
    Panel2StringGrid->Show();
}
