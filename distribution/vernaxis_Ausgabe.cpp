// The evaluation of TFormNetz: the output bar, the six tables, print and
// the way into the chart window.
#include "distribution/vernaxis.h"

#include "distribution/netzsort.h"

#include "rtl/Format.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"

// Fixed rows and columns drop to 0 before the new sizes are set and come back after them, so a
// smaller table can be sized while the previous table's fixed counts still stand.
void TFormNetz::showTable(const NetzTable& t)
{
    PanelGridTitel->SetCaption(t.title);
    StringGrid->SetOption(goEditing, false);
    StringGrid->SetFixedCols(0);
    StringGrid->SetFixedRows(0);
    StringGrid->SetColCount(t.colCount);
    StringGrid->SetRowCount(t.rowCount());
    StringGrid->SetFixedRows(t.fixedRows);
    StringGrid->SetFixedCols(t.fixedCols);
    StringGrid->SetDefaultColWidth(t.defaultColWidth);
    StringGrid->SetDefaultRowHeight(t.rowHeight);
    for (int c = 0; c < t.colCount; ++c)
        StringGrid->SetColWidths(c, t.colWidths.value(c) > 0 ? t.colWidths[c] : t.defaultColWidth);
    for (int r = 0; r < t.rowCount(); ++r) {
        StringGrid->SetRowHeights(r, t.rowHeights.value(r) > 0 ? t.rowHeights[r] : t.rowHeight);
        StringGrid->SetRows(r, t.rows[r]);
    }
    // Loop counts run to ten digits and headings are bold: no text is cut.
    StringGrid->WidenColsToText();
    // An empty label text leaves the caption the previous table set.
    if (!t.label3.isEmpty())
        Label3->SetCaption(t.label3);
    if (!t.label4.isEmpty())
        Label4->SetCaption(t.label4);
    Panelinfo1->SetCaption(QStringLiteral("ZIELGRÖSSE: ") + Netz.working.target);
    Panelinfo1->Show();
}

// showWorkingTarget runs before showTable, so the target list and caption match the working data
// that MatrixTable read.
void TFormNetz::ShowMatrixTable()
{
    PanelInfoRechts->Show();
    PanelH->Show();
    ClearNetzGrids();
    const NetzTable t = MatrixTable(Netz);
    showWorkingTarget();
    showTable(t);
    PanelGrid->Show();
}

void TFormNetz::BitBtnAusgabeClick()
{
    HideNetzPanels();
    // From here on, "Neu" and "Öffnen" ask whether to save first (mayDropEvaluated).
    Netz.CrossImpactEvaluated = true;
    PanelEingabe->Hide();
    PanelZGzahl->Hide();
    PanelAusgabe->Show();
    // This shows whichever table the radio group has chosen, not always the matrix.
    BitBtnTabelleClick();
    StringGrid->SetOption(goEditing, false);
    StringGrid->SetOption(goTabs, true);
    // "Ausgabe" went with the input bar: the focus goes to "Tabellen" of the
    // output, which shows the table chosen again, not on to "Neu" of the top
    // bar, which one key would press.
    BitBtnTabelle->SetFocus();
}

void TFormNetz::BitBtnZurEingabeClick()
{
    HideNetzPanels();
    PanelAusgabe->Hide();
    PanelEingabe->Show();
    ui::FocusFirstIn(PanelEingabe);
}

void TFormNetz::BitBtnTabelleClick()
{
    HideNetzPanels();
    Label5->Show();
    Label6->Show();
    // Tables 1 to 3 share these steps: build from Netz, show the info panel, then fill the grid.
    const auto ranked = [this](NetzTable (*build)(NetzState&)) {
        const NetzTable t = build(Netz);
        PanelAP->Show();
        showTable(t);
    };
    switch (RadioGroupTabelle->ItemIndex()) {
    case 0:
        // Both rankings are computed in Netz before the matrix table is built from it.
        RankByQuotient(Netz);
        RankByProduct(Netz);
        ShowMatrixTable();
        break;
    case 1:
        ranked(IntensityRankingTable);
        break;
    case 2:
        ranked(UnweightedRankingTable);
        break;
    case 3:
        ranked(WeightedRankingTable);
        break;
    case 4: {
        // The feedback table shows no second label pair, and its verdict goes under the grid.
        Label5->Hide();
        Label6->Hide();
        const NetzTable t = FeedbackBalanceTable(Netz);
        PanelAP->Show();
        showTable(t);
        PanelInfo2->SetCaption(t.verdict);
        PanelInfo2->Show();
        break;
    }
    case 5: {
        // The four tables are built only for what they leave in Netz, and their results are
        // dropped. QuietTables is set while they run and cleared before SummaryTable reads Netz.
        Netz.QuietTables = true;
        UnweightedRankingTable(Netz);
        WeightedRankingTable(Netz);
        FeedbackBalanceTable(Netz);
        IntensityRankingTable(Netz);
        Netz.QuietTables = false;
        showTable(SummaryTable(Netz));
        PanelAP->Hide();
        break;
    }
    default:
        break;
    }
    PanelGrid->Show();
}

void TFormNetz::BitBtnGraf1Click()
{
    // Table 0 is forced first, so the grid and Netz hold the matrix table when the chart window
    // opens and this form hides.
    RadioGroupTabelle->SetItemIndex(0);
    BitBtnTabelleClick();
    Hide();
    Netz.DetailIndex = 0;
    FormDiagramm->PanelGrafikTitel->SetCaption(QString());
    FormDiagramm->ShowChart({.module = Module::Vernaxis,
                             .title = QStringLiteral("Vernaxis"),
                             .chartNo = 900,
                             .group = ChartRegistry::ChartGroup::Grafik,
                             .item = 0});
}

void TFormNetz::BitBtnDruckClick()
{
    // These print settings are set before PrintLinesAndGrid, which is the call that reads them.
    ForceLandscape = true;
    FirstColLeft = true;
    PrintHeaderLines.clear();
    PrintHeaderLines << QStringLiteral("ZIELGRÖSSE: ") + Netz.working.target << QStringLiteral(" ");
    // Right-aligns the first caption in 50 characters and the second in the width given, for
    // example "%100s" for tables 1 to 3.
    const auto pair = [](TLabel* a, TLabel* b, const char* widthB) {
        return rtl::Format(QStringLiteral("%50s"), {a->Caption()}) +
               rtl::Format(QString::fromLatin1(widthB), {b->Caption()});
    };
    switch (RadioGroupTabelle->ItemIndex()) {
    case 0:
        PrintHeaderLines << QStringLiteral("AI: Aktivitätsintensität")
                         << QStringLiteral("AH: Aktivitätshäufigkeit")
                         << QStringLiteral("QI: Intensitätsquote (Summe AI)/(Summe PI)");
        break;
    case 1:
    case 2:
    case 3:
        // Tables 1 to 3 show all four labels, so both pairs go on the page.
        PrintHeaderLines << pair(Label3, Label4, "%100s") << pair(Label5, Label6, "%100s");
        break;
    case 4:
        // Table 4 hides Label5 and Label6, so only the first pair is printed.
        PrintHeaderLines << pair(Label3, Label4, "%80s");
        // The page carries the verdict the screen shows under the table.
        if (!PanelInfo2->Caption().trimmed().isEmpty())
            PrintHeaderLines << QStringLiteral(" ") << PanelInfo2->Caption().trimmed();
        break;
    default:
        break;
    }
    // The page title is the caption that showTable last set.
    PrintLinesAndGrid(PanelGridTitel->Caption(), PrintHeaderLines, *StringGrid);
}
