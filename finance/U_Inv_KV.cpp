// KOSTENVERGLEICH on TFormInv: two production plants compared through the
// cost topic's plant comparison, read from this screen's five edits.
#include "finance/FigurePrecision.h"
#include "finance/U_Inv.h"

#include "shell/ModuleNo.h"
#include "shell/U_Excel.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

void TFormInv::buildKVPanel()
{
    // The height of 175 is the 25-pixel title plus the 148-pixel input panel plus 2.
    // showPlantComparison and BitBtnKostenVergleichNeuClick reset it as the panels swap.
    PanelKV = ui::NewPanel(this, QStringLiteral("PanelKV"), alTop, 175);
    PanelKV->SetHelpContext(430);
    PanelKV->SetBevelOuter(bvNone);
    PanelKVTitel = ui::NewPanel(PanelKV, QStringLiteral("PanelKVTitel"), alTop, 25);
    PanelKVTitel->SetCaption(QStringLiteral("Kostenvergleich verschiedener Produktionsanlagen"));

    PanelKVAus = ui::NewPanel(PanelKV, QStringLiteral("PanelKVAus"), alTop, 90);
    BitBtnKostenVergleichNeu =
        ui::NewButton<TBitBtn>(PanelKVAus, QStringLiteral("BitBtnKostenVergleichNeu"),
                               QStringLiteral("Neue Eingabe"), 4, 4, 110, 27);
    BitBtnKostenVergleichGrafik =
        ui::NewButton<TBitBtn>(PanelKVAus, QStringLiteral("BitBtnKostenVergleichGrafik"),
                               QStringLiteral("Grafik"), 118, 4, 90, 27);
    BitBtnDruck = ui::NewButton<TBitBtn>(PanelKVAus, QStringLiteral("BitBtnDruck"),
                                         QStringLiteral("Drucken"), 212, 4, 90, 27);
    BitBtnExcel = ui::NewButton<TBitBtn>(PanelKVAus, QStringLiteral("BitBtnExcel"),
                                         QStringLiteral("Export "), 306, 4, 90, 27);
    // The four result labels sit in two columns of two. For example, i = 3 lands at left 400 (i ≥
    // 2) and top 38 + 22·1 = 60.
    for (int i = 0; i < 4; ++i) {
        TLabel* l = ui::NewControl<TLabel>(PanelKVAus,
                                           QStringLiteral("LabelKostenVergleichAus%1").arg(i + 1));
        l->SetAutoSize(false);
        l->SetBounds(i < 2 ? 4 : 400, 38 + 22 * (i % 2), 390, 18);
        LabelKostenVergleichAus[i] = l;
    }
    PanelKVAus->Hide();

    PanelKVEin = ui::NewPanel(PanelKV, QStringLiteral("PanelKVEin"), alTop, 148);
    // Pointers to the member pointers let the loop assign the five edit members directly. Index 0
    // is the quantity, 1–2 are plant 1's costs at left 4, and 3–4 are plant 2's at left 400.
    TEdit** edits[] = {&EditKostenVergleich1, &EditKostenVergleich2, &EditKostenVergleich3,
                       &EditKostenVergleich4, &EditKostenVergleich5};
    const char* captions[] = {"Produktionsmenge: ", "Fixkosten: ", "variable Kosten je Stück: ",
                              "Fixkosten: ", "variable Kosten je Stück: "};
    const int lefts[] = {4, 4, 4, 400, 400};
    const int tops[] = {8, 62, 90, 62, 90};
    for (int i = 0; i < 5; ++i) {
        TLabel* l =
            ui::NewControl<TLabel>(PanelKVEin, QStringLiteral("LabelKostenVergleich%1").arg(i + 1));
        l->SetAutoSize(false);
        // Each label sits 2 pixels below its edit's top and 185 pixels to its left, so the two
        // line up on one row.
        l->SetBounds(lefts[i], tops[i] + 2, 180, 18);
        l->SetCaption(QString::fromUtf8(captions[i]));
        *edits[i] =
            ui::NewControl<TEdit>(PanelKVEin, QStringLiteral("EditKostenVergleich%1").arg(i + 1));
        (*edits[i])->SetBounds(lefts[i] + 185, tops[i], 110, 22);
    }
    // The plant headings go at top 40, between the quantity row at 8 and the cost rows at 62 and
    // 90.
    for (int plant = 0; plant < 2; ++plant) {
        TLabel* l =
            ui::NewControl<TLabel>(PanelKVEin, QStringLiteral("LabelAnlage%1").arg(plant + 1));
        l->SetBounds(plant == 0 ? 4 : 400, 40, 100, 18);
        l->SetCaption(QStringLiteral("Anlage %1: ").arg(plant + 1));
    }
    BitBtnKostenVergleichAusgabe =
        ui::NewButton<TBitBtn>(PanelKVEin, QStringLiteral("BitBtnKostenVergleichAusgabe"),
                               QStringLiteral("Auswertung"), 600, 116, 110, 27);

    BitBtnKostenVergleichAusgabe->OnClick = [this] { BitBtnKostenVergleichAusgabeClick(); };
    BitBtnKostenVergleichNeu->OnClick = [this] { BitBtnKostenVergleichNeuClick(); };
    BitBtnKostenVergleichGrafik->OnClick = [this] { BitBtnKostenVergleichGrafikClick(); };
    BitBtnDruck->OnClick = [this] { BitBtnDruckClick(); };
    BitBtnExcel->OnClick = [this] { BitBtnExcelClick(); };
    // Pressing Enter moves through the edits in order, and from the fifth to "Auswertung". This
    // needs the edits and that button to exist already, since each target is captured by value.
    for (int i = 0; i < 5; ++i) {
        QWidget* next = i < 4 ? static_cast<QWidget*>(*edits[i + 1])
                              : static_cast<QWidget*>(BitBtnKostenVergleichAusgabe);
        (*edits[i])->OnKeyPress = [next](QChar& key) { ui::FocusOnEnter(next, key); };
    }
}

void TFormInv::ButtonKostenVergleichClick()
{
    // If startNewCase refuses, the current screen stays as it is.
    if (!startNewCase())
        return;
    HideScreens();
    HideOutputs();
    // Every entry restarts at "0", and the panel height goes back to the input layout's 175.
    for (TEdit* e : {EditKostenVergleich1, EditKostenVergleich2, EditKostenVergleich3,
                     EditKostenVergleich4, EditKostenVergleich5})
        e->SetText(QStringLiteral("0"));
    showMemo({"Mit diesem Programm können Sie", "für verschiedene Produktionsanlagen", " ",
              "eine Kostenvergleichsrechnung", " ", "durchführen und ausgeben lassen."});
    PanelKVEin->Show();
    PanelKV->SetHeight(175);
    PanelKV->Show();
    EditKostenVergleich1->SetFocus();
}

void TFormInv::BitBtnKostenVergleichAusgabeClick()
{
    // The raw entries are checked against the allowed precision before anything is read into the
    // plant figures.
    if (RefuseBeyondPrecision({PanelKVEin}))
        return;
    // The edits are listed in the same order as the texts, so read.FocusField indexes both alike.
    const QList<TEdit*> edits{EditKostenVergleich1, EditKostenVergleich2, EditKostenVergleich3,
                              EditKostenVergleich4, EditKostenVergleich5};
    QStringList texts;
    for (TEdit* e : edits)
        texts.append(e->Text());
    const CostCompareRead read = ReadPlantComparisonTexts(texts, InvForm.InvPlant);
    // All messages are shown first. The focus step runs whenever a field is named, independent of
    // read.Ok.
    for (const QString& m : read.Messages)
        ui::ShowMessage(m);
    // A refused figure gets the focus, the entry stays open.
    if (read.FocusField >= 0)
        edits.value(read.FocusField)->SetFocus();
    if (!read.Ok)
        return;
    showPlantComparison(QStringLiteral("Kostenvergleich von Produktionsanlagen"));
}

void TFormInv::showPlantComparison(const QString& title)
{
    // A failed evaluation shows its message and leaves the input panel in place. The same happens
    // when a result exceeds the precision check.
    const PlantComparisonOutput out = EvaluatePlantComparison(InvForm.InvPlant);
    if (!out.Ok) {
        ui::ShowMessage(out.Message);
        return;
    }
    if (RefuseResultsBeyondPrecision(QList<InvGridTable>{out.Table}, out.Labels, PanelKVEin))
        return;
    Memo->Hide();
    PanelKVEin->Hide();
    PanelKVAus->Show();
    // value(i) yields an empty caption for any label the output does not supply.
    for (int i = 0; i < 4; ++i)
        LabelKostenVergleichAus[i]->SetCaption(out.Labels.value(i));
    showTable(out.Table);
    PanelStringGridTitel->SetCaption(title);
    // The height fits the output layout: 90 + 27 = 117.
    PanelKV->SetHeight(PanelKVAus->Height() + 27);
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelKVAus);
}

void TFormInv::BitBtnKostenVergleichNeuClick()
{
    PanelKVAus->Hide();
    PanelKVEin->Show();
    HideOutputs();
    // This gives 148 + 27 = 175, the same height ButtonKostenVergleichClick sets.
    PanelKV->SetHeight(PanelKVEin->Height() + 27);
}

void TFormInv::BitBtnKostenVergleichGrafikClick()
{
    // The investment form stays in view behind the chart window.
    FormDiagramm->ShowChart(
        {.module = Module::Investition, .title = PanelStringGridTitel->Caption(), .chartNo = 503});
}

void TFormInv::BitBtnDruckClick()
{
    // Printing needs the result grid to be on view. The print list is rebuilt from the four result
    // label captions each time.
    if (!PanelStringGrid->Visible())
        return;
    InvPrintLines = PlantComparisonPrintList(
        {LabelKostenVergleichAus[0]->Caption(), LabelKostenVergleichAus[1]->Caption(),
         LabelKostenVergleichAus[2]->Caption(), LabelKostenVergleichAus[3]->Caption()});
    PrintPairsAndGrid(9, PanelStringGridTitel->Caption(), InvPrintLines, *StringGrid);
}

void TFormInv::BitBtnExcelClick()
{
    // The export uses the same guard and the same grid title as printing.
    if (PanelStringGrid->Visible())
        ExportGridToExcel(*StringGrid, PanelStringGridTitel->Caption());
}
