// "Kostenanalyse", the break-even sub-program of TFormKosten: its panel,
// its handlers and the output of its results on the form. The frame of
// the form (top bar, shared result area, leaving) is in U_Kosten1.cpp.
#include "costs/U_Kosten1.h"

#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"

void TFormKosten::buildAnalysisPanel()
{
    BuildBreakEvenPanel(this, *this, 520);
    Edit1Ana->OnKeyPress = [this](QChar& key) { Edit1AnaKeyPress(key); };
    Edit2Ana->OnKeyPress = [this](QChar& key) { Edit2AnaKeyPress(key); };
    Edit3Ana->OnKeyPress = [this](QChar& key) { Edit3AnaKeyPress(key); };
    Edit4Ana->OnKeyPress = [this](QChar& key) { Edit4AnaKeyPress(key); };
    BitBtnAna->OnClick = [this] { BitBtnAnaClick(); };
    BitBtnAnaNeu->OnClick = [this] { BitBtnAnaNeuClick(); };
    BitBtnAnaGesamt->OnClick = [this] { BitBtnAnaGesamtClick(); };
    BitBtnAnaStueck->OnClick = [this] { BitBtnAnaStueckClick(); };
    BitBtnAnaSensi->OnClick = [this] { BitBtnAnaSensiClick(); };
    BitBtn9->OnClick = [this] { BitBtn9Click(); };
    BitBtnAnaGrafik->OnClick = [this] { BitBtnAnaGrafikClick(); };
    BitBtnAnaDruck->OnClick = [this] { BitBtnAnaDruckClick(); };
    // The summary is drawn again at the sheet's new size.
    BlattAna->OnResize = [this] {
        if (PanelAnaAus->Visible() && Kosten.KostenBreakEven.TableStep > 0)
            ShowBreakEvenSummary();
    };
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

void TFormKosten::BitBtnAnaClick()
{
    if (!evaluateEntry(Kosten.KostenBreakEven, {}, true))
        return;
    Memo->Hide();
    PanelAna->SetHeight(PanelAnaAus->Height() + PanelAnaTitel->Height() + 2);
    PanelAnaAus->Show();
    // Cut off under the output anyway; hidden so Tab cannot reach it.
    PanelAnaEin->Hide();
    ShowBreakEvenSummary();
    PanelStringGrid->Show();
    ShowBreakEvenTotals();
    // "Auswertung" went with the input panel; the focus goes to the output's
    // "Neue Eingabe", not to "Drucken" (first in the panel), which one key
    // would press.
    BitBtnAnaNeu->SetFocus();
}

void TFormKosten::BitBtnAnaNeuClick()
{
    HideResultPanels();
    PanelAna->SetHeight(PanelAnaEin->Height() + PanelAnaTitel->Height() + 2);
    PanelAnaAus->Hide();
    PanelAnaEin->Show();
    Edit1Ana->SetFocus();
}

void TFormKosten::Edit1AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(Edit2Ana, key);
}

void TFormKosten::Edit2AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(Edit3Ana, key);
}

void TFormKosten::Edit3AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(Edit4Ana, key);
}

void TFormKosten::Edit4AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(BitBtnAna, key);
}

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
    // A refused table leaves no grid on the screen: nothing to print.
    if (!PanelStringGrid->Visible())
        return;
    ForceLandscape = true;
    PrintPairsAndGrid(14, PanelStringGridTitel->Caption(), KostenPrintList, *StringGrid);
    ForceLandscape = false;
}

void TFormKosten::ShowBreakEvenSummary()
{
    const BreakEvenSummary summary = BreakEvenSummaryOf(Kosten.KostenBreakEven);
    drawSummary(summary);
    KostenPrintList = summary.printList;
}

void TFormKosten::ShowBreakEvenTotals()
{
    ShowBreakEvenTableOn(*StringGrid, *PanelStringGrid, *PanelStringGridTitel,
                         BreakEvenTotalsTable(Kosten.KostenBreakEven), true);
}

void TFormKosten::ShowBreakEvenUnits()
{
    ShowBreakEvenTableOn(*StringGrid, *PanelStringGrid, *PanelStringGridTitel,
                         BreakEvenUnitsTable(Kosten.KostenBreakEven), true);
}

void TFormKosten::ShowBreakEvenSensitivity()
{
    ShowBreakEvenTableOn(*StringGrid, *PanelStringGrid, *PanelStringGridTitel,
                         BreakEvenSensitivityTable(Kosten.KostenBreakEven), true);
}
