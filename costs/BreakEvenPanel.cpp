/*
 * Builds and drives the break-even panel that topic forms share. BuildBreakEvenPanel creates the
 * panel tree once, with the output area hidden above the entry area, and ties the output area's
 * resize to placeSummarySheet. evaluateEntry reads the four edits with ReadBreakEvenInputs and
 * works the case out with ComputeBreakEven. It commits the result to the caller's state only when
 * neither the input nor the size of the results is refused, and editOf maps a refused field back
 * to its edit for the focus. drawSummary and ShowBreakEvenTableOn then put the results on the
 * sheet and on the grid.
 */
#include "costs/BreakEvenPanel.h"

#include "costs/U_AnalyseGrid.h"

#include "shell/Kurs03.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"

#include <QStyle>

void BuildBreakEvenPanel(QWidget* form, BreakEvenPanelControls& c, int helpContext)
{
    // Height 200 holds the 25-pixel title plus either the 170-pixel output area (195) or the
    // 136-pixel entry area (161).
    c.PanelAna = ui::NewPanel(form, QStringLiteral("PanelAna"), alTop, 200);
    c.PanelAna->SetHelpContext(helpContext);
    c.PanelAna->SetBevelOuter(bvNone);
    c.PanelAnaTitel = ui::NewPanel(c.PanelAna, QStringLiteral("PanelAnaTitel"), alTop, 25);
    c.PanelAnaTitel->SetCaption(QStringLiteral("Kostenanalyse"));

    // The output area stacks directly under the title; the entry area
    // below it is cut off while the output is shown.
    c.PanelAnaAus = ui::NewPanel(c.PanelAna, QStringLiteral("PanelAnaAus"), alTop, 170);
    // The print panel takes 130 pixels at the right; placeSummarySheet gives the sheet only the
    // width left of it.
    c.PanelDruckAna = ui::NewPanel(c.PanelAnaAus, QStringLiteral("PanelDruckAna"), alRight);
    c.PanelDruckAna->SetWidth(130);
    c.BitBtnAnaDruck = ui::NewButton<TBitBtn>(c.PanelDruckAna, QStringLiteral("BitBtnAnaDruck"),
                                              QStringLiteral("Drucken"), 10, 34, 110, 27);
    c.BitBtnAnaDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    c.BitBtnAnaNeu = ui::NewButton<TBitBtn>(c.PanelAnaAus, QStringLiteral("BitBtnAnaNeu"),
                                            QStringLiteral("Neue Eingabe"), 2, 2, 118, 27);
    c.BitBtnAnaGesamt = ui::NewButton<TBitBtn>(c.PanelAnaAus, QStringLiteral("BitBtnAnaGesamt"),
                                               QStringLiteral("Gesamtgrößen"), 122, 2, 118, 27);
    c.BitBtnAnaStueck = ui::NewButton<TBitBtn>(c.PanelAnaAus, QStringLiteral("BitBtnAnaStueck"),
                                               QStringLiteral("Stückgrößen"), 242, 2, 118, 27);
    c.BitBtnAnaSensi =
        ui::NewButton<TBitBtn>(c.PanelAnaAus, QStringLiteral("BitBtnAnaSensi"),
                               QStringLiteral("Sensitivitätsanalyse"), 362, 2, 150, 27);
    // This button has no caption; its icon and its hint carry its meaning.
    c.BitBtn9 =
        ui::NewButton<TBitBtn>(c.PanelAnaAus, QStringLiteral("BitBtn9"), QString(), 514, 2, 30, 27);
    c.BitBtn9->SetGlyph(ui::StandardIcon(QStyle::SP_MessageBoxInformation));
    c.BitBtn9->SetHint(QStringLiteral("Hilfetext zur Sensitivitätsanalyse"));
    c.BitBtnAnaGrafik = ui::NewButton<TBitBtn>(c.PanelAnaAus, QStringLiteral("BitBtnAnaGrafik"),
                                               QStringLiteral("Grafik"), 546, 2, 100, 27);
    c.BitBtnAnaNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    // The sheet gets no bounds here; placeSummarySheet sets them whenever the output area is
    // resized.
    c.BlattAna = new TBlatt(c.PanelAnaAus);
    c.BlattAna->setObjectName(QStringLiteral("BlattAna"));
    c.PanelAnaAus->Hide();

    c.PanelAnaEin = ui::NewPanel(c.PanelAna, QStringLiteral("PanelAnaEin"), alTop, 136);
    TLabel** labels[] = {&c.Label1Ana, &c.Label2Ana, &c.Label3Ana, &c.Label4Ana};
    TEdit** edits[] = {&c.Edit1Ana, &c.Edit2Ana, &c.Edit3Ana, &c.Edit4Ana};
    // Rows are 29 pixels apart from top 12, giving 12, 41, 70 and 99. Each label sits 3 pixels
    // lower so that its 18-pixel text lines up with the 23-pixel edit beside it.
    for (int i = 0; i < 4; ++i) {
        const int top = 12 + 29 * i;
        *labels[i] = new TLabel(c.PanelAnaEin);
        (*labels[i])->SetName(QStringLiteral("Label%1Ana").arg(i + 1));
        // Fixed size: the captions change with the currency sign.
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetBounds(24, top + 3, 270, 18);
        *edits[i] = new TEdit(c.PanelAnaEin);
        (*edits[i])->SetName(QStringLiteral("Edit%1Ana").arg(i + 1));
        (*edits[i])->SetBounds(300, top, 140, 23);
    }
    c.Label1Ana->SetCaption(QStringLiteral("Stückpreis"));
    c.Label2Ana->SetCaption(QStringLiteral("Variable Kosten je Stück"));
    c.Label3Ana->SetCaption(QStringLiteral("Fixkosten"));
    c.Label4Ana->SetCaption(QStringLiteral("Kapazitätsgrenze (Stück):"));
    c.BitBtnAna = ui::NewButton<TBitBtn>(c.PanelAnaEin, QStringLiteral("BitBtnAna"),
                                         QStringLiteral("Auswertung"), 470, 97, 130, 27);
    c.BitBtnAna->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    // The handler captures c by reference, so c must stay alive for as long as the panel can be
    // resized.
    c.PanelAnaAus->OnResize = [&c] { c.placeSummarySheet(); };
}

TEdit* BreakEvenPanelControls::editOf(BreakEvenField field) const
{
    switch (field) {
    case BreakEvenField::Price:
        return Edit1Ana;
    case BreakEvenField::VariableCost:
        return Edit2Ana;
    case BreakEvenField::FixedCost:
        return Edit3Ana;
    case BreakEvenField::Capacity:
        return Edit4Ana;
    }
    // Returns nullptr for any value outside the four named fields.
    return nullptr;
}

bool BreakEvenPanelControls::evaluateEntry(BreakEvenState& state, const BreakEvenVariant& variant,
                                           bool rowsMustFit) const
{
    // The work is done on a copy, so a refusal leaves the caller's state exactly as it was.
    BreakEvenState read = state;
    if (const auto error = ReadBreakEvenInputs(read, Edit1Ana->Text(), Edit2Ana->Text(),
                                               Edit3Ana->Text(), Edit4Ana->Text())) {
        // An input error need not name a field; only one that does moves the focus.
        if (error->focus)
            editOf(*error->focus)->SetFocus();
        ui::ShowMessage(error->message);
        return false;
    }
    ComputeBreakEven(read);
    // Results the screen cannot show are no results: one message, no
    // table, and the entry stays with the keys on the figure to correct.
    if (const auto field = BreakEvenResultsTooLarge(read, variant, rowsMustFit)) {
        editOf(*field)->SetFocus();
        ui::ShowMessage(BreakEvenTooLargeMessage(*field));
        return false;
    }
    // The state is committed only after both the input check and the size check have passed.
    state = read;
    return true;
}

void BreakEvenPanelControls::placeSummarySheet()
{
    // The sheet starts 2 pixels below the button row: the buttons at top 2 with height 27 give 31,
    // which leaves 170 - 31 = 139 pixels of sheet at the built height.
    const int top = BitBtnAnaNeu->Top() + BitBtnAnaNeu->Height() + 2;
    BlattAna->setGeometry(0, top, PanelAnaAus->Width() - PanelDruckAna->Width(),
                          PanelAnaAus->Height() - top);
}

void BreakEvenPanelControls::drawSummary(const BreakEvenSummary& summary)
{
    BlattAna->show();
    // The world range is fixed by the summary constants, so the texts keep their relative places
    // at any pixel size.
    BlattAna->SetScale(BreakEvenSummaryXMin, BreakEvenSummaryXMax, BreakEvenSummaryYMin,
                       BreakEvenSummaryYMax);
    BlattAna->ClearArea();
    DrawSheetTexts(*BlattAna, summary.texts);
}

void DrawSheetTexts(TBlatt& sheet, const QList<BreakEvenSheetText>& texts)
{
    for (const BreakEvenSheetText& t : texts) {
        if (t.rightAligned)
            sheet.TextRightIn(t.text, t.x, t.y, t.boxWidth);
        else
            sheet.TextAt(t.text, t.x, t.y);
    }
}

void ShowBreakEvenTableOn(TStringGrid& grid, TPanel& gridPanel, TPanel& titlePanel,
                          const BreakEvenTable& t, bool reportTooLarge)
{
    // Figures with digits the program does not hold are no result: the
    // table is refused once, and no grid stands under the title.
    if (t.beyondPrecision) {
        // Hiding the grid and blanking the title leave no table from an earlier case standing.
        gridPanel.Hide();
        titlePanel.SetCaption(QString());
        ui::ShowMessage(BreakEvenTooLargeMessage());
        return;
    }
    titlePanel.SetCaption(t.title);
    gridPanel.Show();
    // One report for the table, at its first row that does not fit.
    BreakEvenTable shown = t;
    // Without reporting, the row list is emptied and ShowTableInGrid gets an empty message. With
    // reporting, only the first too-large row is kept: rows 4 and 9 become just row 4.
    if (!reportTooLarge)
        shown.tooLargeRows.clear();
    else if (shown.tooLargeRows.size() > 1)
        shown.tooLargeRows = {shown.tooLargeRows.first()};
    ShowTableInGrid(grid, shown, reportTooLarge ? BreakEvenTooLargeMessage() : QString());
}
