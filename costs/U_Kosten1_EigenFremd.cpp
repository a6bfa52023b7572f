// "Eigen-/Fremdfertigung" of TFormKosten: own production against buying
// in. The panel is built in U_Kosten1_Vergleich.cpp; the figures come
// from U_EigenFremd.
#include "costs/ResultsHeld.h"
#include "costs/U_Kosten1.h"

#include "shell/drucken.h"

void TFormKosten::ButtonEigenFremdClick()
{
    // Opens the shared cost-compare screen with the fields and layout that makeOrBuyScreen
    // describes.
    openCostCompare(makeOrBuyScreen());
}

void TFormKosten::EditEigenFremd1KeyPress(QChar& key)
{
    // Enter moves down the chain: field 1, then 2, 3 and 4, then the output button, so the figures
    // can be typed without the mouse.
    ui::FocusOnEnter(EditEigenFremd2, key);
}

void TFormKosten::EditEigenFremd2KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditEigenFremd3, key);
}

void TFormKosten::EditEigenFremd3KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditEigenFremd4, key);
}

void TFormKosten::EditEigenFremd4KeyPress(QChar& key)
{
    ui::FocusOnEnter(BitBtnEigenFremdAusgabe, key);
}

bool TFormKosten::ReadMakeOrBuyInput()
{
    const CostCompareScreen s = makeOrBuyScreen();
    QStringList texts;
    // The texts are read in the order makeOrBuyScreen lists its edits. ReadMakeOrBuyTexts stores
    // them into Kosten.KostenEigenFremd, and costCompareReadDone turns its outcome into this
    // method's result.
    for (TEdit* e : s.edits)
        texts.append(e->Text());
    return costCompareReadDone(s, ReadMakeOrBuyTexts(texts, Kosten.KostenEigenFremd));
}

bool TFormKosten::ShowMakeOrBuy()
{
    // The evaluation uses the stored figures, so ReadMakeOrBuyInput has to run first.
    const MakeOrBuyOutput out = EvaluateMakeOrBuy(Kosten.KostenEigenFremd);
    if (!out.Ok) {
        ui::ShowMessage(out.Message);
        return false;
    }
    if (RefuseResultsNotHeld({out.Table}, LargestFigureField(makeOrBuyScreen().edits), out.Labels))
        return false;
    // The print list is kept so that BitBtn7Click can print these pairs together with the grid.
    KostenPrintList = out.PrintList;
    showCostCompareOutput(makeOrBuyScreen(), out.Labels, out.Table);
    return true;
}

void TFormKosten::BitBtnEigenFremdAusgabeClick()
{
    // Output follows only a successful read.
    if (ReadMakeOrBuyInput())
        ShowMakeOrBuy();
}

void TFormKosten::BitBtnEigenFremdEinClick()
{
    backToCostCompareEntry(makeOrBuyScreen());
    // The grid and Blatt are hidden so no earlier result stays under the entry.
    PanelStringGrid->Hide();
    Blatt->hide();
}

void TFormKosten::BitBtnGrafikClick()
{
    showCostCompareChart(501);
}

void TFormKosten::BitBtn7Click()
{
    // Printing happens only while a table is shown.
    if (PanelStringGrid->Visible())
        PrintPairsAndGrid(12, PanelStringGridTitel->Caption(), KostenPrintList, *StringGrid);
}
