// "Gewinnschwellenanalyse", the break-even sub-program of TFormAbsatz: its
// panel, its handlers and the output of the engine's results (in the sales
// layout) on the form.
#include "costs/absatzmittler.h"

#include "costs/BreakEvenPanel.h"
#include "costs/U_AnalyseGrid.h"

#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

// Builds the hidden break-even panel. Its output area has a row of buttons and the summary sheet
// BlattGSA. Its input area has four rows of labels and edits and an "Auswertung" button in its own
// small panel.
void TFormAbsatz::buildBreakEvenPanel()
{
    PanelGSA = ui::NewPanel(this, QStringLiteral("PanelGSA"), alTop, 180);
    PanelGSA->SetHelpContext(120);
    PanelGSA->SetBevelOuter(bvNone);
    PanelGSATitel = ui::NewPanel(PanelGSA, QStringLiteral("PanelGSATitel"), alTop, 25);
    PanelGSATitel->SetCaption(QStringLiteral("Gewinnschwellenanalyse"));

    // The output area: a row of buttons above the summary sheet, which is
    // aligned to the bottom; the print panel takes the right of the row.
    PanelGSAAus = ui::NewPanel(PanelGSA, QStringLiteral("PanelGSAAus"), alTop, 210);
    // The summary sheet has the output area as its parent, so it is shown and hidden with that
    // area.
    BlattGSA = new TBlatt(PanelGSAAus);
    BlattGSA->setObjectName(QStringLiteral("BlattGSA"));
    PanelGSADruck = ui::NewPanel(PanelGSAAus, QStringLiteral("PanelGSADruck"), alRight);
    PanelGSADruck->SetWidth(120);
    SpeedButtonDruckGSA =
        ui::NewButton<TSpeedButton>(PanelGSADruck, QStringLiteral("SpeedButtonDruckGSA"),
                                    QStringLiteral("Drucken"), 6, 0, 108, 23);
    // Buttons run left to right at 2, 114, 236, 358, 510 and 542, each starting just past the one
    // before.
    SpeedButton4 = ui::NewButton<TSpeedButton>(PanelGSAAus, QStringLiteral("SpeedButton4"),
                                               QStringLiteral("Neue Eingabe"), 2, 1, 110, 25);
    BitBtn1 = ui::NewButton<TBitBtn>(PanelGSAAus, QStringLiteral("BitBtn1"),
                                     QStringLiteral("Gesamtgrössen    "), 114, 1, 120, 25);
    BitBtn2 = ui::NewButton<TBitBtn>(PanelGSAAus, QStringLiteral("BitBtn2"),
                                     QStringLiteral("Stückgrössen      "), 236, 1, 120, 25);
    BitBtn3 = ui::NewButton<TBitBtn>(PanelGSAAus, QStringLiteral("BitBtn3"),
                                     QStringLiteral("Sensitivitätsanalyse"), 358, 1, 150, 25);
    // The information button has no caption, only an icon and a hint; it puts the sensitivity help
    // in the memo.
    BitBtn9 =
        ui::NewButton<TBitBtn>(PanelGSAAus, QStringLiteral("BitBtn9"), QString(), 510, 1, 30, 25);
    BitBtn9->SetGlyph(ui::StandardIcon(QStyle::SP_MessageBoxInformation));
    BitBtn9->SetHint(QStringLiteral("Hilfetext zur Sensitivitätsanalyse"));
    SpeedButton9 = ui::NewButton<TSpeedButton>(PanelGSAAus, QStringLiteral("SpeedButton9"),
                                               QStringLiteral("Grafik"), 542, 1, 110, 25);
    // BitBtn7Click shows the output area; SpeedButton4Click returns to the input area.
    PanelGSAAus->Hide();

    PanelGSAEin = ui::NewPanel(PanelGSA, QStringLiteral("PanelGSAEin"), alTop, 130);
    // Pointers to the form's members let the loop create each pair and store it in its field.
    // Index i gives the names Label(i+1)GSA and Edit(i+1)GSA.
    TLabel** labels[] = {&Label1GSA, &Label2GSA, &Label3GSA, &Label4GSA};
    TEdit** edits[] = {&Edit1GSA, &Edit2GSA, &Edit3GSA, &Edit4GSA};
    for (int i = 0; i < 4; ++i) {
        // Rows are 29 pixels apart, at tops 10, 39, 68 and 97; each label sits 3 pixels lower than
        // its edit.
        const int top = 10 + 29 * i;
        *labels[i] = ui::NewControl<TLabel>(PanelGSAEin, QStringLiteral("Label%1GSA").arg(i + 1));
        // Fixed size: the captions change with the currency sign.
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetBounds(24, top + 3, 270, 18);
        *edits[i] = ui::NewControl<TEdit>(PanelGSAEin, QStringLiteral("Edit%1GSA").arg(i + 1));
        (*edits[i])->SetBounds(300, top, 140, 23);
    }
    Label1GSA->SetCaption(QStringLiteral("Stückpreis in"));
    Label2GSA->SetCaption(QStringLiteral("variable Stückkosten in"));
    Label3GSA->SetCaption(QStringLiteral("Fixkosten in"));
    Label4GSA->SetCaption(QStringLiteral("Kapazitätsgrenze (Stück)"));
    PanelGSAButton = ui::NewPanel(PanelGSAEin, QStringLiteral("PanelGSAButton"), alNone);
    PanelGSAButton->SetBevelOuter(bvNone);
    // The button's panel at top 92 stands beside the last row, whose edit starts at 97.
    PanelGSAButton->SetBounds(470, 92, 150, 31);
    BitBtn7 = ui::NewButton<TBitBtn>(PanelGSAButton, QStringLiteral("BitBtn7"),
                                     QStringLiteral("Auswertung"), 2, 2, 130, 27);
    BitBtn7->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    // Enter steps through price, variable cost, fixed costs and capacity, then to the evaluate
    // button.
    Edit1GSA->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit2GSA, key); };
    Edit2GSA->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit3GSA, key); };
    Edit3GSA->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit4GSA, key); };
    Edit4GSA->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtn7, key); };
    BitBtn7->OnClick = [this] { BitBtn7Click(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    // A click on the variable-cost label runs the same handler as "Gesamtgrössen".
    Label2GSA->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    BitBtn9->OnClick = [this] { BitBtn9Click(); };
    SpeedButton9->OnClick = [this] { SpeedButton9Click(); };
    SpeedButtonDruckGSA->OnClick = [this] { SpeedButtonDruckGSAClick(); };
    // The summary follows its sheet's size.
    BlattGSA->OnResize = [this] {
        // A resize redraws the summary only while the sheet is visible and TableStep is positive;
        // otherwise it draws nothing.
        if (BlattGSA->isVisible() && Absatz.BreakEven.TableStep > 0)
            ShowBreakEvenSummary();
    };
}

// Starts the sub-program with the example figures: a unit price of 18,50, variable unit costs of
// 12, fixed costs of 640000 and a capacity of 200000 pieces. Any figures typed before are
// overwritten.
void TFormAbsatz::ButtonGSAClick()
{
    HidePanels();
    HideResults();
    PanelGSAAus->Hide();
    PanelGSA->SetHeight(PanelGSAEin->Height() + PanelGSATitel->Height() + 2);
    PanelGSA->Show();
    showMemo(SalesBreakEvenMemoText());
    PanelGSAEin->Show();
    Edit1GSA->SetText(QStringLiteral("18,50"));
    Edit2GSA->SetText(QStringLiteral("12"));
    Edit3GSA->SetText(QStringLiteral("640000"));
    Edit4GSA->SetText(QStringLiteral("200000"));
    Edit1GSA->SetFocus();
}

// Returns true when CheckSalesInputs finds nothing. Otherwise it focuses the edit at error->field
// (0 to 3, in the order of the texts) and shows the message.
bool TFormAbsatz::checkBreakEvenInputs()
{
    QStringList texts{Edit1GSA->Text(), Edit2GSA->Text(), Edit3GSA->Text(), Edit4GSA->Text()};
    const auto error = CheckSalesInputs(SalesInputMode::BreakEven, texts);
    if (!error)
        return true;
    TEdit* edits[] = {Edit1GSA, Edit2GSA, Edit3GSA, Edit4GSA};
    edits[error->field]->SetFocus();
    ui::ShowMessage(error->message);
    return false;
}

// Used by BitBtn7Click and by every table button through showBreakEvenScreen. Each table is
// therefore computed again from what the edits hold at the moment.
bool TFormAbsatz::readBreakEven()
{
    // Checked before every read: the label's click reaches the tables
    // from the entry area too, with whatever has been typed there.
    if (!checkBreakEvenInputs())
        return false;
    // Read into a copy: results the screen cannot show are no results (one
    // message, no table, the keys on the figure to correct), and the case
    // on screen stays as it was.
    BreakEvenState read = Absatz.BreakEven;
    ReadBreakEvenInputs(read, Edit1GSA->Text(), Edit2GSA->Text(), Edit3GSA->Text(),
                        Edit4GSA->Text());
    ComputeBreakEven(read);
    // An error carries the field to correct. It sets the focus and is named in the message.
    if (const auto field = BreakEvenResultsTooLarge(read, SalesBreakEvenVariant(), true)) {
        // From the output screen the edits are hidden, so only the message names the field there.
        if (PanelGSAEin->Visible()) {
            TEdit* edits[] = {Edit1GSA, Edit2GSA, Edit3GSA, Edit4GSA};
            edits[int(*field)]->SetFocus();
        }
        ui::ShowMessage(SalesBreakEvenTooLargeMessage() + BreakEvenFieldToCorrect(*field));
        return false;
    }
    // The kept state is replaced only after the check, the read, the computation and the size test
    // have all passed.
    Absatz.BreakEven = read;
    return true;
}

// Reads and checks once here and switches to the output. Print, sheet and chart are hidden first;
// BitBtn1Click reads again and shows them together with the totals.
void TFormAbsatz::BitBtn7Click()
{
    if (!readBreakEven())
        return;
    PanelGSA->SetHeight(PanelGSAAus->Height() + PanelGSATitel->Height() + 2);
    PanelGSAEin->Hide();
    PanelGSADruck->Hide();
    BlattGSA->hide();
    SpeedButton9->Hide();
    PanelGSAAus->Show();
    BitBtn1Click();
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelGSAAus);
}

// Hides the memo, reads the inputs, then shows the summary and the table chosen through the member
// pointer. The summary is drawn before the table, and it replaces PrintList, which the print
// button prints with the grid.
void TFormAbsatz::showBreakEvenScreen(const QString& title, void (TFormAbsatz::*showTable)())
{
    // Every table button hides the memo, also the one the sensitivity
    // help left over the grid.
    Memo1->Hide();
    if (!readBreakEven())
        return;
    PanelGSADruck->Show();
    BlattGSA->show();
    SpeedButton9->Show();
    PanelStringGrid->Show();
    PanelStringGridTitel->SetCaption(title);
    ShowBreakEvenSummary();
    (this->*showTable)();
}

// The totals table, which is also the first screen after an evaluation.
void TFormAbsatz::BitBtn1Click()
{
    showBreakEvenScreen(QStringLiteral("Gesamtgrößen"), &TFormAbsatz::ShowBreakEvenTotals);
}

void TFormAbsatz::BitBtn2Click()
{
    showBreakEvenScreen(QStringLiteral("Stückgrößen"), &TFormAbsatz::ShowBreakEvenUnits);
}

void TFormAbsatz::BitBtn3Click()
{
    showBreakEvenScreen(QStringLiteral("Sensitivitätsanalyse"),
                        &TFormAbsatz::ShowBreakEvenSensitivity);
}

// Returns to the input area with the typed figures kept, and hides the grid, the sheet and the
// output's print and chart controls.
void TFormAbsatz::SpeedButton4Click()
{
    PanelStringGrid->Hide();
    PanelBlatt->Hide();
    PanelGSA->SetHeight(PanelGSAEin->Height() + PanelGSATitel->Height() + 2);
    PanelGSADruck->Hide();
    BlattGSA->hide();
    SpeedButton9->Hide();
    PanelGSAAus->Hide();
    PanelGSAEin->Show();
    Edit1GSA->SetFocus();
}

// The explanation takes the grid's place; the next table button hides the memo again.
void TFormAbsatz::BitBtn9Click()
{
    PanelStringGrid->Hide();
    showMemo(BreakEvenSensitivityExplanation());
}

void TFormAbsatz::SpeedButton9Click()
{
    if (!FormDiagramm)
        return;
    Hide();
    // This chart is chosen by its group in the chart registry rather than by a chart number.
    FormDiagramm->ShowChart({.module = Module::Absatz,
                             .title = PanelGSATitel->Caption(),
                             .group = ChartRegistry::ChartGroup::Kosten});
}

void TFormAbsatz::SpeedButtonDruckGSAClick()
{
    // Landscape holds only for this print and is switched off afterwards, so other prints of the
    // form start in portrait.
    ForceLandscape = true;
    PrintPairsAndGrid(14, PanelStringGridTitel->Caption(), PrintList, *StringGrid);
    ForceLandscape = false;
}

// Runs from the table screen and from a resize. It scales, clears and redraws the sheet from the
// kept state, and replaces PrintList with the summary's print entries.
void TFormAbsatz::ShowBreakEvenSummary()
{
    BlattGSA->show();
    BlattGSA->SetScale(SalesSummaryXMin, SalesSummaryXMax, SalesSummaryYMin, SalesSummaryYMax);
    BlattGSA->ClearArea();
    const BreakEvenSummary summary = SalesBreakEvenSummaryOf(Absatz.BreakEven);
    DrawSheetTexts(*BlattGSA, summary.texts);
    PrintList = summary.printList;
}

// The common path of the three table buttons; each table is built from Absatz.BreakEven as it was
// committed by readBreakEven.
void TFormAbsatz::showBreakEvenTable(const BreakEvenTable& t)
{
    PanelStringGrid->Show();
    // Only the rows written: a table that ended early leaves none of an
    // earlier table behind.
    ShowTableInGrid(*StringGrid, t, SalesBreakEvenTooLargeMessage());
}

void TFormAbsatz::ShowBreakEvenTotals()
{
    // Totals, units and sensitivity each pass the sales variant, the same one readBreakEven checks
    // the results against.
    showBreakEvenTable(BreakEvenTotalsTable(Absatz.BreakEven, SalesBreakEvenVariant()));
}

void TFormAbsatz::ShowBreakEvenUnits()
{
    showBreakEvenTable(BreakEvenUnitsTable(Absatz.BreakEven, SalesBreakEvenVariant()));
}

void TFormAbsatz::ShowBreakEvenSensitivity()
{
    showBreakEvenTable(BreakEvenSensitivityTable(Absatz.BreakEven, SalesBreakEvenVariant()));
}
