// "Optimale Losgröße" of TFormProduktion: its panel, its handlers and the
// output of the batch-size results (U_Los) on the form.
#include "costs/U_Produkt.h"

#include "costs/ResultsHeld.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

// Builds the lot-size topic as one top-docked PanelLos with a title, an output bar (PanelLosAus)
// and the entry area (PanelLosEin). PanelLos and PanelLosAus start hidden. The 240 height here is
// only a start: Button1Click sets it to entry plus title plus 2, and BitBtnLosAusClick sets it to
// output plus title plus 2.
void TFormProduktion::buildLotSizePanel()
{
    PanelLos = ui::NewPanel(this, QStringLiteral("PanelLos"), alTop, 240);
    PanelLos->SetHelpContext(620);
    PanelLos->SetBevelOuter(bvNone);
    PanelLos->Hide();
    PanelLosTitel = ui::NewPanel(PanelLos, QStringLiteral("PanelLosTitel"), alTop, 25);
    PanelLosTitel->SetCaption(QStringLiteral("Optimale Losgröße"));

    PanelLosAus = ui::NewPanel(PanelLos, QStringLiteral("PanelLosAus"), alTop, 36);
    BitBtnLosNeu = ui::NewButton<TBitBtn>(PanelLosAus, QStringLiteral("BitBtnLosNeu"),
                                          QStringLiteral("Neue Eingabe"), 4, 4, 130, 27);
    BitBtnLosNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    BitBtnLosGrafik = ui::NewButton<TBitBtn>(PanelLosAus, QStringLiteral("BitBtnLosGrafik"),
                                             QStringLiteral("Grafik"), 138, 4, 110, 27);
    BitBtnLosDruck = ui::NewButton<TBitBtn>(PanelLosAus, QStringLiteral("BitBtnLosDruck"),
                                            QStringLiteral("Drucken"), 252, 4, 110, 27);
    BitBtnLosDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    PanelLosAus->Hide();

    PanelLosEin = ui::NewPanel(PanelLos, QStringLiteral("PanelLosEin"), alTop, 210);
    // Pointers to the member pointers, so the loop below can create each label and edit straight
    // into its named field.
    TLabel** labels[] = {&LabelLosEin1, &LabelLosEin2, &LabelLosEin3, &LabelLosEin4, &LabelLosEin5};
    TEdit** edits[] = {&EditLosEin1, &EditLosEin2, &EditLosEin3, &EditLosEin4, &EditLosEin5};
    // The holding costs share the row of the manufacturing cost: only one
    // of the two modes shows its fields.
    const int rows[] = {0, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        // Rows 0 to 3 give tops of 8, 35, 62 and 89. Fields 3 and 4 both sit at 62, and the radio
        // group at 118 starts below the last row, which ends at 112.
        const int top = 8 + 27 * rows[i];
        *labels[i] = new TLabel(PanelLosEin);
        (*labels[i])->SetName(QStringLiteral("LabelLosEin%1").arg(i + 1));
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetBounds(10, top + 3, 420, 18);
        *edits[i] = new TEdit(PanelLosEin);
        (*edits[i])->SetName(QStringLiteral("EditLosEin%1").arg(i + 1));
        (*edits[i])->SetBounds(440, top, 130, 23);
    }
    // Item 0 is the cost-and-rate mode and item 1 the holding-cost mode. RadioGroupLosEinClick and
    // BitBtnLosAusClick both treat only index 1 as "holding cost given".
    RadioGroupLosEin = ui::NewRadioGroup(
        PanelLosEin, QStringLiteral("RadioGroupLosEin"), QStringLiteral("Gegeben:"), 1,
        {QStringLiteral("HERSTELLKOSTEN JE STÜCK und LAGERKOSTENSATZ (%)"),
         QStringLiteral("LAGER-/ZINSKOSTEN JE STÜCK")});
    RadioGroupLosEin->SetBounds(10, 118, 560, 80);
    RadioGroupLosEin->SetItemIndex(0);
    BitBtnLosAus = ui::NewButton<TBitBtn>(PanelLosEin, QStringLiteral("BitBtnLosAus"),
                                          QStringLiteral("Auswertung"), 600, 171, 130, 27);
    BitBtnLosAus->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    EditLosEin1->OnKeyPress = [this](QChar& key) { EditLosEin1KeyPress(key); };
    EditLosEin2->OnKeyPress = [this](QChar& key) { EditLosEin2KeyPress(key); };
    EditLosEin3->OnKeyPress = [this](QChar& key) { EditLosEin3KeyPress(key); };
    EditLosEin4->OnKeyPress = [this](QChar& key) { EditLosEin4KeyPress(key); };
    EditLosEin5->OnKeyPress = [this](QChar& key) { EditLosEin5KeyPress(key); };
    RadioGroupLosEin->OnClick = [this] { RadioGroupLosEinClick(); };
    BitBtnLosAus->OnClick = [this] { BitBtnLosAusClick(); };
    BitBtnLosNeu->OnClick = [this] { BitBtnLosNeuClick(); };
    BitBtnLosGrafik->OnClick = [this] { BitBtnLosGrafikClick(); };
    BitBtnLosDruck->OnClick = [this] { BitBtnLosDruckClick(); };
}

// Hooks Blatt's resize to redraw the lot-size summary, but only while the topic panel, its output
// bar and the sheet panel are all on screen. Assigning OnResize replaces whatever handler Blatt
// held before.
void TFormProduktion::connectLotSizeSheet()
{
    // The summary is drawn again at the sheet's new size.
    Blatt->OnResize = [this] {
        if (PanelLos->Visible() && PanelLosAus->Visible() && PanelBlatt->Visible())
            ShowLotSizeSummary();
    };
}

// Opens the topic with the cost data folder below AboutBox's data directory, when there is an
// AboutBox. It hides other output, blanks all five edits to a single space and shows the entry
// area.
void TFormProduktion::Button1Click()
{
    Produktion.ProduktionFolder =
        rtl::JoinPath(AboutBox ? AboutBox->DataDir : QString(), QStringLiteral("daten\\kosten"));
    showMemo(ProduktionMemoText(ProduktionMemo::Losgroesse));
    HideOutputPanels();
    ResetTopicPanels();
    PanelLos->SetHeight(PanelLosEin->Height() + PanelLosTitel->Height() + 2);
    for (TEdit* e : {EditLosEin1, EditLosEin2, EditLosEin3, EditLosEin4, EditLosEin5})
        e->SetText(QStringLiteral(" "));
    PanelLos->Show();
    // The radio index is not reset here, so this call brings the visible fields in line with
    // whichever mode was last chosen.
    RadioGroupLosEinClick();
    EditLosEin1->SetFocus();
}

void TFormProduktion::RadioGroupLosEinClick()
{
    // Exactly one mode's fields are visible: field 3 alone for holding cost, or fields 4 and 5 for
    // unit cost and rate. Fields 1 and 2 are always shown.
    const bool holdingGiven = RadioGroupLosEin->ItemIndex() == 1;
    LabelLosEin3->SetVisible(holdingGiven);
    EditLosEin3->SetVisible(holdingGiven);
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelLosEin4, EditLosEin4, LabelLosEin5, EditLosEin5})
        w->setVisible(!holdingGiven);
}

void TFormProduktion::EditLosEin1KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditLosEin2, key);
}

void TFormProduktion::EditLosEin2KeyPress(QChar& key)
{
    // Enter on field 2 follows the visible mode: field 3 ends at Auswertung, while field 4 goes on
    // to field 5 and then Auswertung.
    ui::FocusOnEnter(EditLosEin3->Visible() ? EditLosEin3 : EditLosEin4, key);
}

void TFormProduktion::EditLosEin3KeyPress(QChar& key)
{
    ui::FocusOnEnter(BitBtnLosAus, key);
}

void TFormProduktion::EditLosEin4KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditLosEin5, key);
}

void TFormProduktion::EditLosEin5KeyPress(QChar& key)
{
    ui::FocusOnEnter(BitBtnLosAus, key);
}

// Evaluates in three stages. It parses into a copy, works out a trial result on a second copy and
// checks it, and only after every check passes does it replace Produktion.Los and show the output.
// Each refusal returns before any panel changes, so the entry stays as typed.
void TFormProduktion::BitBtnLosAusClick()
{
    const auto given = RadioGroupLosEin->ItemIndex() == 1 ? LotSizeGiven::HoldingCost
                                                          : LotSizeGiven::UnitCostAndRate;
    // Read into a copy: a refused entry leaves the case as it was.
    LotSizeState read = Produktion.Los;
    const auto error =
        ReadLotSizeInputs(read, given, EditLosEin1->Text(), EditLosEin2->Text(),
                          EditLosEin3->Text(), EditLosEin4->Text(), EditLosEin5->Text());
    if (error) {
        TEdit* edits[] = {EditLosEin1, EditLosEin2, EditLosEin3, EditLosEin4, EditLosEin5};
        ui::ShowMessage(error->message);
        // error->focus is cast to an index into the five edits in entry order, and the refused
        // field gets the focus back.
        edits[int(error->focus)]->SetFocus();
        return;
    }
    {
        // The summary and the table worked out first: nothing shown if refused.
        LotSizeState worked = read;
        // The trial is computed on worked, but the state committed later is read. read is computed
        // again on Produktion.Los after the checks.
        ComputeLotSize(worked);
        const LotSizeTable lots = LotSizeTableOf(worked);
        KostenGridTable table;
        table.rows = lots.rows;
        TEdit* largest =
            LargestFigureField({EditLosEin1, EditLosEin2, EditLosEin3, EditLosEin4, EditLosEin5});
        // The check gets the trial table's rows, the field holding the largest figure and the
        // trial summary's print list. A true result ends the evaluation.
        if (RefuseResultsNotHeld({table}, largest, LotSizeSummaryOf(worked).printList))
            return;
        // A table cut short is no result either.
        if (lots.tooLarge) {
            largest->SetFocus();
            ui::ShowMessage(LotSizeTooLargeMessage());
            return;
        }
    }
    Memo->Hide();
    PanelLosEin->Hide();
    PanelLosAus->Show();
    PanelLos->SetHeight(PanelLosAus->Height() + PanelLosTitel->Height() + 2);
    // Produktion.Los changes only here, after both the results check and the size check have
    // passed.
    Produktion.Los = read;
    ComputeLotSize(Produktion.Los);
    ShowLotSizeSummary();
    ShowLotSizeTable();
    // The entry's button went with its panel; the focus stays in the
    // output, not on a top button that the next Enter would press.
    BitBtnLosNeu->SetFocus();
}

// Returns to the entry area with the edits still holding their last texts. Unlike Button1Click,
// nothing is blanked and no field takes the focus.
void TFormProduktion::BitBtnLosNeuClick()
{
    HideOutputPanels();
    PanelLosEin->Show();
    PanelLosAus->Hide();
    PanelLos->SetHeight(PanelLosEin->Height() + PanelLosTitel->Height() + 2);
}

void TFormProduktion::BitBtnLosGrafikClick()
{
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::Produktion,
                             .title = QStringLiteral(" Optimale Losgrösse"),
                             .chartNo = 601});
}

void TFormProduktion::BitBtnLosDruckClick()
{
    // Landscape stays set for the jobs that follow. The money columns are
    // widened for paper and get their exact widths back afterwards.
    ForceLandscape = true;
    // Indexed directly by column number, so slots 0 and 1 stay unused. Example: a 125 px money
    // column prints at 125*3/2 = 187 px in integer arithmetic and is set back to exactly 125.
    int saved[6] = {};
    for (int c = 2; c <= 5; ++c) {
        saved[c] = StringGrid->ColWidths(c);
        StringGrid->SetColWidths(c, saved[c] * 3 / 2);
    }
    PrintPairsAndGrid(10, PanelStringGridTitel->Caption(), ProduktionPrintList, *StringGrid);
    for (int c = 2; c <= 5; ++c)
        StringGrid->SetColWidths(c, saved[c]);
}

// Docks the sheet at the top with 150 px and redraws it from Produktion.Los. It also replaces
// ProduktionPrintList, which BitBtnLosDruckClick prints with the grid.
void TFormProduktion::ShowLotSizeSummary()
{
    ui::SetAlign(PanelBlatt, alTop);
    PanelBlatt->SetHeight(150);
    PanelBlatt->Show();
    Blatt->SetScale(-10, 10, 1, 10);
    Blatt->ClearArea();
    const LotSizeSummary summary = LotSizeSummaryOf(Produktion.Los);
    DrawSheetTexts(*Blatt, summary.texts);
    ProduktionPrintList = summary.printList;
}

void TFormProduktion::ShowLotSizeTable()
{
    const LotSizeTable table = LotSizeTableOf(Produktion.Los);
    PanelStringGridTitel->SetCaption(QStringLiteral("Optimale Losgröße"));
    StringGrid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    // The row count is fixed whatever the table holds. Column 0 is 50 px, column 1 is 100 px, and
    // columns 2 to 5 take the 125 px default that printing widens.
    StringGrid->SetRowCount(LotSizeTableRowCount);
    StringGrid->SetColCount(6);
    StringGrid->SetFixedRows(2);
    StringGrid->SetFixedCols(1);
    StringGrid->SetDefaultColWidth(125);
    StringGrid->SetColWidths(0, 50);
    StringGrid->SetColWidths(1, 100);
    // A table cut short by too large figures leaves no rows of the last one.
    ClearGrid(*StringGrid);
    // Rows past table.rows stay cleared. value(c) yields an empty text for a cell that a row
    // lacks, instead of reading past its end.
    for (int r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < 6; ++c)
            StringGrid->SetCells(c, r, table.rows[r].value(c));
    PanelStringGrid->Show();
    if (table.tooLarge)
        ui::ShowMessage(LotSizeTooLargeMessage());
}
