// "Kostenanalyse" of TFormProduktion: the shared break-even engine and
// panel on the production topic's own state (U_KAna), with its variant of
// tables, print list and charts. The frame of the form is in U_Produkt.cpp.
#include "costs/U_KAna.h"
#include "costs/U_Produkt.h"

#include "rtl/Paths.h"
#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"

void TFormProduktion::buildAnalysisPanel()
{
    BuildBreakEvenPanel(this, *this, 610);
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
        if (PanelAnaAus->Visible() && KAnaBreakEven.TableStep > 0)
            ShowBreakEvenSummary();
    };
}

void TFormProduktion::ButtonKostenClick()
{
    Produktion.ProduktionFolder =
        rtl::JoinPath(AboutBox ? AboutBox->DataDir : QString(), QStringLiteral("daten\\kosten"));
    Memo->SetLines(ProduktionMemoText(ProduktionMemo::Kostenanalyse));
    HideOutputPanels();
    ResetTopicPanels();
    PanelAna->SetHeight(PanelAnaEin->Height() + PanelAnaTitel->Height() + 2);
    for (TEdit* e : {Edit1Ana, Edit2Ana, Edit3Ana, Edit4Ana})
        e->SetText(QStringLiteral(" "));
    PanelAna->Show();
    Edit1Ana->SetFocus();
    Memo->Show();
}

void TFormProduktion::BitBtnAnaClick()
{
    if (!evaluateEntry(KAnaBreakEven, ProduktionBreakEvenVariant(), false))
        return;
    Memo->Hide();
    PanelAna->SetHeight(PanelAnaAus->Height() + PanelAnaTitel->Height() + 2);
    PanelAnaAus->Show();
    // Cut off under the output anyway; hidden so Tab cannot reach it.
    PanelAnaEin->Hide();
    ShowBreakEvenSummary();
    ShowBreakEvenTotals();
    // "Auswertung" went with the input panel; the focus goes to the output's
    // "Neue Eingabe", not to "Drucken" (first in the panel), which one key
    // would press.
    BitBtnAnaNeu->SetFocus();
}

void TFormProduktion::BitBtnAnaNeuClick()
{
    HideOutputPanels();
    PanelAna->SetHeight(PanelAnaEin->Height() + PanelAnaTitel->Height() + 2);
    PanelAnaAus->Hide();
    PanelAnaEin->Show();
    Edit1Ana->SetFocus();
}

void TFormProduktion::Edit1AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(Edit2Ana, key);
}

void TFormProduktion::Edit2AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(Edit3Ana, key);
}

void TFormProduktion::Edit3AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(Edit4Ana, key);
}

void TFormProduktion::Edit4AnaKeyPress(QChar& key)
{
    ui::FocusOnEnter(BitBtnAna, key);
}

void TFormProduktion::BitBtnAnaGesamtClick()
{
    Memo->Hide();
    ShowBreakEvenTotals();
}

void TFormProduktion::BitBtnAnaStueckClick()
{
    Memo->Hide();
    ShowBreakEvenUnits();
}

void TFormProduktion::BitBtnAnaSensiClick()
{
    Memo->Hide();
    ShowBreakEvenSensitivity();
}

void TFormProduktion::BitBtn9Click()
{
    PanelStringGrid->Hide();
    showMemo(BreakEvenSensitivityExplanation());
}

void TFormProduktion::BitBtnAnaGrafikClick()
{
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::Produktion,
                             .title = QStringLiteral(" Kostenanalyse"),
                             .group = ChartRegistry::ChartGroup::Kosten});
}

void TFormProduktion::BitBtnAnaDruckClick()
{
    // A refused table leaves no grid on the screen: nothing to print.
    if (!PanelStringGrid->Visible())
        return;
    // Landscape stays set for the jobs that follow.
    ForceLandscape = true;
    PrintPairsAndGrid(10, PanelStringGridTitel->Caption(), ProduktionPrintList, *StringGrid);
}

void TFormProduktion::ShowBreakEvenSummary()
{
    const BreakEvenSummary summary =
        BreakEvenSummaryOf(KAnaBreakEven, ProduktionBreakEvenVariant());
    drawSummary(summary);
    ProduktionPrintList = summary.printList;
}

// Rows too large for their columns are written without a message.
void TFormProduktion::ShowBreakEvenTotals()
{
    ShowBreakEvenTableOn(*StringGrid, *PanelStringGrid, *PanelStringGridTitel,
                         BreakEvenTotalsTable(KAnaBreakEven, ProduktionBreakEvenVariant()), false);
}

void TFormProduktion::ShowBreakEvenUnits()
{
    ShowBreakEvenTableOn(*StringGrid, *PanelStringGrid, *PanelStringGridTitel,
                         BreakEvenUnitsTable(KAnaBreakEven, ProduktionBreakEvenVariant()), false);
}

void TFormProduktion::ShowBreakEvenSensitivity()
{
    ShowBreakEvenTableOn(*StringGrid, *PanelStringGrid, *PanelStringGridTitel,
                         BreakEvenSensitivityTable(KAnaBreakEven), false);
}
