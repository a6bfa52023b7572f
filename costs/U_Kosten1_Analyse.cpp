// "Kostenanalyse", the break-even sub-program of TFormKosten: its panel,
// its handlers and the output of its results on the form. The frame of
// the form (top bar, shared result area, leaving) is in U_Kosten1.cpp.
#include "costs/U_Kosten1.h"

#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

void TFormKosten::buildAnalysisPanel()
{
    PanelAna = ui::NewPanel(this, QStringLiteral("PanelAna"), alTop, 200);
    PanelAna->SetHelpContext(520);
    PanelAna->SetBevelOuter(bvNone);
    PanelAnaTitel = ui::NewPanel(PanelAna, QStringLiteral("PanelAnaTitel"), alTop, 25);
    PanelAnaTitel->SetCaption(QStringLiteral("Kostenanalyse"));

    // The output area stacks directly under the title; the entry area
    // below it is cut off while the output is shown.
    PanelAnaAus = ui::NewPanel(PanelAna, QStringLiteral("PanelAnaAus"), alTop, 170);
    PanelDruckAna = ui::NewPanel(PanelAnaAus, QStringLiteral("PanelDruckAna"), alRight);
    PanelDruckAna->SetWidth(130);
    BitBtnAnaDruck = ui::NewButton<TBitBtn>(PanelDruckAna, QStringLiteral("BitBtnAnaDruck"),
                                        QStringLiteral("Drucken"), 10, 34, 110, 27);
    BitBtnAnaDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtnAnaNeu = ui::NewButton<TBitBtn>(PanelAnaAus, QStringLiteral("BitBtnAnaNeu"),
                                      QStringLiteral("Neue Eingabe"), 2, 2, 118, 27);
    BitBtnAnaGesamt = ui::NewButton<TBitBtn>(PanelAnaAus, QStringLiteral("BitBtnAnaGesamt"),
                                         QStringLiteral("Gesamtgrößen"), 122, 2, 118, 27);
    BitBtnAnaStueck = ui::NewButton<TBitBtn>(PanelAnaAus, QStringLiteral("BitBtnAnaStueck"),
                                         QStringLiteral("Stückgrößen"), 242, 2, 118, 27);
    BitBtnAnaSensi = ui::NewButton<TBitBtn>(PanelAnaAus, QStringLiteral("BitBtnAnaSensi"),
                                        QStringLiteral("Sensitivitätsanalyse"), 362, 2, 150, 27);
    BitBtn9 = ui::NewButton<TBitBtn>(PanelAnaAus, QStringLiteral("BitBtn9"), QString(), 514, 2, 30, 27);
    BitBtn9->SetGlyph(ui::StandardIcon(QStyle::SP_MessageBoxInformation));
    BitBtn9->SetHint(QStringLiteral("Hilfetext zur Sensitivitätsanalyse"));
    BitBtnAnaGrafik = ui::NewButton<TBitBtn>(PanelAnaAus, QStringLiteral("BitBtnAnaGrafik"),
                                         QStringLiteral("Grafik"), 546, 2, 100, 27);
    BitBtnAnaNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    BlattAna = new TBlatt(PanelAnaAus);
    BlattAna->setObjectName(QStringLiteral("BlattAna"));
    PanelAnaAus->Hide();

    PanelAnaEin = ui::NewPanel(PanelAna, QStringLiteral("PanelAnaEin"), alTop, 136);
    TLabel** labels[] = {&Label1Ana, &Label2Ana, &Label3Ana, &Label4Ana};
    TEdit** edits[] = {&Edit1Ana, &Edit2Ana, &Edit3Ana, &Edit4Ana};
    for (int i = 0; i < 4; ++i) {
        const int top = 12 + 29 * i;
        *labels[i] = new TLabel(PanelAnaEin);
        (*labels[i])->SetName(QStringLiteral("Label%1Ana").arg(i + 1));
        // Fixed size: the captions change with the currency sign.
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetBounds(24, top + 3, 270, 18);
        *edits[i] = new TEdit(PanelAnaEin);
        (*edits[i])->SetName(QStringLiteral("Edit%1Ana").arg(i + 1));
        (*edits[i])->SetBounds(300, top, 140, 23);
    }
    Edit1Ana->OnKeyPress = [this](QChar& key) { Edit1AnaKeyPress(key); };
    Edit2Ana->OnKeyPress = [this](QChar& key) { Edit2AnaKeyPress(key); };
    Edit3Ana->OnKeyPress = [this](QChar& key) { Edit3AnaKeyPress(key); };
    Edit4Ana->OnKeyPress = [this](QChar& key) { Edit4AnaKeyPress(key); };
    Label1Ana->SetCaption(QStringLiteral("Stückpreis"));
    Label2Ana->SetCaption(QStringLiteral("Variable Kosten je Stück"));
    Label3Ana->SetCaption(QStringLiteral("Fixkosten"));
    Label4Ana->SetCaption(QStringLiteral("Kapazitätsgrenze (Stück):"));
    BitBtnAna = ui::NewButton<TBitBtn>(PanelAnaEin, QStringLiteral("BitBtnAna"),
                                   QStringLiteral("Auswertung"), 470, 97, 130, 27);
    BitBtnAna->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    BitBtnAna->OnClick = [this] { BitBtnAnaClick(); };
    BitBtnAnaNeu->OnClick = [this] { BitBtnAnaNeuClick(); };
    BitBtnAnaGesamt->OnClick = [this] { BitBtnAnaGesamtClick(); };
    BitBtnAnaStueck->OnClick = [this] { BitBtnAnaStueckClick(); };
    BitBtnAnaSensi->OnClick = [this] { BitBtnAnaSensiClick(); };
    BitBtn9->OnClick = [this] { BitBtn9Click(); };
    BitBtnAnaGrafik->OnClick = [this] { BitBtnAnaGrafikClick(); };
    BitBtnAnaDruck->OnClick = [this] { BitBtnAnaDruckClick(); };
    // The summary sheet follows its panel and is drawn again at its new size.
    PanelAnaAus->OnResize = [this] {
        placeSummarySheet();
    };
    BlattAna->OnResize = [this] {
        if (PanelAnaAus->Visible() && Kosten.KostenBreakEven.TableStep > 0)
            ShowBreakEvenSummary();
    };
}

void TFormKosten::placeSummarySheet()
{
    // As wide as the output area without the print panel, as high as it
    // without the button row.
    const int top = BitBtnAnaNeu->Top() + BitBtnAnaNeu->Height() + 2;
    BlattAna->setGeometry(0, top, PanelAnaAus->Width() - PanelDruckAna->Width(),
                          PanelAnaAus->Height() - top);
}

void TFormKosten::ButtonKostenClick()
{
    Memo->SetLines(KostenMemoText(KostenMemo::Kostenanalyse));
    BitBtnDatenEin->Hide();
    HideResultPanels();
    HideSubTopicPanels();
    PanelAna->SetHeight(PanelAnaEin->Height() + PanelAnaTitel->Height() + 2);
    for (TEdit* e : {Edit1Ana, Edit2Ana, Edit3Ana, Edit4Ana})
        e->SetText(QStringLiteral(" "));
    PanelAna->Show();
    Edit1Ana->SetFocus();
    Memo->Show();
}

TEdit* TFormKosten::editOf(BreakEvenField field) const
{
    switch (field) {
    case BreakEvenField::Price: return Edit1Ana;
    case BreakEvenField::VariableCost: return Edit2Ana;
    case BreakEvenField::FixedCost: return Edit3Ana;
    case BreakEvenField::Capacity: return Edit4Ana;
    }
    return nullptr;
}

void TFormKosten::BitBtnAnaClick()
{
    const auto error = ReadBreakEvenInputs(Kosten.KostenBreakEven, Edit1Ana->Text(), Edit2Ana->Text(),
                                           Edit3Ana->Text(), Edit4Ana->Text());
    if (error) {
        if (error->focus)
            editOf(*error->focus)->SetFocus();
        ui::ShowMessage(error->message);
        return;
    }
    Memo->Hide();
    PanelAna->SetHeight(PanelAnaAus->Height() + PanelAnaTitel->Height() + 2);
    PanelAnaAus->Show();
    // Cut off under the output anyway; hidden so Tab cannot reach it.
    PanelAnaEin->Hide();
    ComputeBreakEven(Kosten.KostenBreakEven);
    ShowBreakEvenSummary();
    PanelStringGrid->Show();
    ShowBreakEvenTotals();
}

void TFormKosten::BitBtnAnaNeuClick()
{
    HideResultPanels();
    PanelAna->SetHeight(PanelAnaEin->Height() + PanelAnaTitel->Height() + 2);
    PanelAnaAus->Hide();
    PanelAnaEin->Show();
    Edit1Ana->SetFocus();
}

void TFormKosten::Edit1AnaKeyPress(QChar& key) { focusOnEnter(Edit2Ana, key); }

void TFormKosten::Edit2AnaKeyPress(QChar& key) { focusOnEnter(Edit3Ana, key); }

void TFormKosten::Edit3AnaKeyPress(QChar& key) { focusOnEnter(Edit4Ana, key); }

void TFormKosten::Edit4AnaKeyPress(QChar& key) { focusOnEnter(BitBtnAna, key); }

void TFormKosten::BitBtnAnaGesamtClick()
{
    Memo->Hide();
    ShowBreakEvenTotals();
}

void TFormKosten::BitBtnAnaStueckClick()
{
    Memo->Hide();
    ShowBreakEvenUnits();
}

void TFormKosten::BitBtnAnaSensiClick()
{
    Memo->Hide();
    ShowBreakEvenSensitivity();
}

void TFormKosten::BitBtn9Click()
{
    PanelStringGrid->Hide();
    showMemo(BreakEvenSensitivityExplanation());
}

void TFormKosten::BitBtnAnaGrafikClick()
{
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::Kostenrechnung,
                             .title = QStringLiteral("Kostenanalyse"),
                             .group = ChartRegistry::ChartGroup::Kosten});
}

void TFormKosten::BitBtnAnaDruckClick()
{
    ForceLandscape = true;
    PrintPairsAndGrid(14, PanelStringGridTitel->Caption(), KostenPrintList, *StringGrid);
    ForceLandscape = false;
}

void TFormKosten::ShowBreakEvenSummary()
{
    BlattAna->show();
    BlattAna->SetScale(BreakEvenSummaryXMin, BreakEvenSummaryXMax, BreakEvenSummaryYMin,
                       BreakEvenSummaryYMax);
    BlattAna->ClearArea();
    const BreakEvenSummary summary = BreakEvenSummaryOf(Kosten.KostenBreakEven);
    for (const BreakEvenSheetText& t : summary.texts) {
        if (t.rightAligned)
            BlattAna->TextRightIn(t.text, t.x, t.y, t.boxWidth);
        else
            BlattAna->TextAt(t.text, t.x, t.y);
    }
    KostenPrintList = summary.printList;
}

void TFormKosten::showTable(const BreakEvenTable& t)
{
    StringGrid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    StringGrid->SetColCount(t.colCount);
    StringGrid->SetRowCount(t.rowCount());
    StringGrid->SetFixedRows(t.fixedRows);
    StringGrid->SetFixedCols(t.fixedCols);
    StringGrid->SetDefaultColWidth(t.defaultColWidth);
    for (int c = 0; c < t.colWidths.size(); ++c)
        StringGrid->SetColWidths(c, t.colWidths[c]);
    PanelStringGridTitel->SetCaption(t.title);
    PanelStringGrid->Show();
    for (int r = 0; r < t.rowCount(); ++r) {
        const bool tooLarge = t.tooLargeRows.contains(r);
        if (tooLarge && t.reportBeforeRow)
            ui::ShowMessage(BreakEvenTooLargeMessage());
        for (int c = 0; c < t.colCount; ++c)
            StringGrid->SetCells(c, r, t.rows[r].value(c));
        if (tooLarge && !t.reportBeforeRow)
            ui::ShowMessage(BreakEvenTooLargeMessage());
    }
}

void TFormKosten::ShowBreakEvenTotals() { showTable(BreakEvenTotalsTable(Kosten.KostenBreakEven)); }

void TFormKosten::ShowBreakEvenUnits() { showTable(BreakEvenUnitsTable(Kosten.KostenBreakEven)); }

void TFormKosten::ShowBreakEvenSensitivity() { showTable(BreakEvenSensitivityTable(Kosten.KostenBreakEven)); }
