// "Kostenvergleich" of TFormKosten: two production plants compared. The
// panel is built in U_Kosten1_Vergleich.cpp; the figures come from
// U_KostenVG.
#include "costs/ResultsHeld.h"
#include "costs/U_Kosten1.h"

#include "shell/drucken.h"

// Opens the comparison through the plant-comparison screen description, the same one the read,
// output and reset handlers build for themselves.
void TFormKosten::ButtonKostenVergleichClick()
{
    openCostCompare(plantComparisonScreen());
}

void TFormKosten::EditKostenVergleich1KeyPress(QChar& key)
{
    // Enter on a figure field moves the focus down the five fields; the last one hands it to the
    // output button.
    ui::FocusOnEnter(EditKostenVergleich2, key);
}

void TFormKosten::EditKostenVergleich2KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditKostenVergleich3, key);
}

void TFormKosten::EditKostenVergleich3KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditKostenVergleich4, key);
}

void TFormKosten::EditKostenVergleich4KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditKostenVergleich5, key);
}

void TFormKosten::EditKostenVergleich5KeyPress(QChar& key)
{
    ui::FocusOnEnter(BitBtnKostenVergleichAusgabe, key);
}

bool TFormKosten::ReadPlantComparisonInput()
{
    // The texts are collected in the order of the screen's edits, so each text lines up with the
    // field it came from.
    const CostCompareScreen s = plantComparisonScreen();
    QStringList texts;
    for (TEdit* e : s.edits)
        texts.append(e->Text());
    // The read fills Kosten.KostenVoll's sibling Kosten.KostenVergleich, and costCompareReadDone
    // turns that result, together with the screen, into the handler's answer.
    return costCompareReadDone(s, ReadPlantComparisonTexts(texts, Kosten.KostenVergleich));
}

bool TFormKosten::ShowPlantComparison()
{
    const PlantComparisonOutput out = EvaluatePlantComparison(Kosten.KostenVergleich);
    if (!out.Ok) {
        ui::ShowMessage(out.Message);
        return false;
    }
    // Results that would show digits the figures do not hold are refused; the screen's largest
    // figure field is passed along with the refusal.
    if (RefuseResultsNotHeld({out.Table}, LargestFigureField(plantComparisonScreen().edits),
                             out.Labels))
        return false;
    showCostCompareOutput(plantComparisonScreen(), out.Labels, out.Table);
    return true;
}

void TFormKosten::BitBtnKostenVergleichAusgabeClick()
{
    // The output is only shown after a successful read, so a refused input never reaches the
    // evaluation.
    if (ReadPlantComparisonInput())
        ShowPlantComparison();
}

void TFormKosten::BitBtnKostenVergleichNeuClick()
{
    backToCostCompareEntry(plantComparisonScreen());
    HideResultPanels();
}

void TFormKosten::BitBtnKostenVergleichGrafikClick()
{
    showCostCompareChart(504);
}

void TFormKosten::BitBtnDruckClick()
{
    // Printing needs the result grid on screen; without it the button does nothing.
    if (!PanelStringGrid->Visible())
        return;
    // The print list takes the four output labels as they currently read, so it always matches the
    // comparison on screen.
    KostenPrintList = PlantComparisonPrintList(
        {LabelKostenVergleichAus1->Caption(), LabelKostenVergleichAus2->Caption(),
         LabelKostenVergleichAus3->Caption(), LabelKostenVergleichAus4->Caption()});
    PrintPairsAndGrid(9, PanelStringGridTitel->Caption(), KostenPrintList, *StringGrid);
}

void TFormKosten::BitBtnExcelClick()
{
    BitBtn8Click();
}
