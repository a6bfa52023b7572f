// The method detail of TFormInv: "Auswertung 3" on DYNAMISCH and "Detail" on
// VERGLEICH show the chosen method year by year for one alternative (tables
// of U_Exkurs), with the text below on the sheet; "<" ">" step through the
// alternatives, "Drucken" adds the final value or payback lines.
#include "finance/U_Inv.h"

#include "finance/U_Exkurs.h"
#include "finance/U_InvDyn.h"
#include "finance/U_InvStat.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "ui/Dialogs.h"

#include <algorithm>

namespace {

// The height of an output panel with and without its method group below.
constexpr int kInvDynOutputHeight = 95;
// Both heights also serve as the y position at which placeMethodGroups puts each method group, so
// the group starts right where the panel's fixed part ends.
constexpr int kInvVerglOutputHeight = 80;
// The method group holds three rows of items, each as high as a radio button.
constexpr int kInvMethodGroupHeight = 82;

}  // namespace

// The panel grows only while the method group is shown: 95 alone, 95 + 82 + 4 = 181 with the
// group. Call it after showing or hiding the group, since the outer panel is then refitted around
// the new height.
void TFormInv::fitDynOutput()
{
    PanelDynAus->SetHeight(kInvDynOutputHeight +
                           (RadioGroupExkurs->isHidden() ? 0 : kInvMethodGroupHeight + 4));
    fitScreenPanel(PanelDyn, PanelDynTitel, PanelDynAus);
}

// The VERGLEICH counterpart: 80 without the group, 80 + 82 + 4 = 166 with it.
void TFormInv::fitVerglOutput()
{
    PanelVerglAus->SetHeight(kInvVerglOutputHeight +
                             (RadioGroupVerglExkurs->isHidden() ? 0 : kInvMethodGroupHeight + 4));
    fitScreenPanel(PanelVergl, PanelVerglTitel, PanelVerglAus);
}

// Both chart buttons go to the same handler, which uses ChartMethod to read whichever method group
// belongs to the visible screen.
void TFormInv::placeMethodGroups()
{
    RadioGroupExkurs->SetBounds(4, kInvDynOutputHeight, 776, kInvMethodGroupHeight);
    RadioGroupVerglExkurs->SetBounds(4, kInvVerglOutputHeight, 776, kInvMethodGroupHeight);
    BitBtnDynAus3->SetEnabled(true);
    BitBtnVerglExkurs->SetEnabled(true);
    BitBtnDynAus3->OnClick = [this] { ButtonDynExkursClick(); };
    BitBtnVerglExkurs->OnClick = [this] { BitBtnVerglExkursClick(); };
    RadioGroupExkurs->OnClick = [this] { RadioGroupExkursClick(); };
    RadioGroupVerglExkurs->OnClick = [this] { RadioGroupVerglExkursClick(); };
    BitBtnDynGraf->OnClick = [this] { BitBtnDynGrafClick(); };
    BitBtnVerglGraf->OnClick = [this] { BitBtnDynGrafClick(); };
}

// The table into the grid and its text onto the sheet below.
void TFormInv::showDetail(const InvDetailView& v)
{
    showTable(v.table);
    // The sheet panel is hidden by the callers beforehand and comes back only when the view
    // carries sheet texts.
    PanelBlatt->SetVisible(!v.sheet.texts.isEmpty());
    BlattDyn->setVisible(!v.sheet.texts.isEmpty());
    if (v.sheet.texts.isEmpty())
        return;
    // The geometry is set before the scale so that the view's xMin..xMax and yMin..yMax map onto
    // the panel's current size. The area is cleared before the texts are drawn, and update
    // repaints once at the end.
    BlattDyn->setGeometry(PanelBlatt->contentsRect());
    BlattDyn->SetScale(v.sheet.xMin, v.sheet.xMax, v.sheet.yMin, v.sheet.yMax);
    BlattDyn->Canvas().Font.Color = Qt::black;
    BlattDyn->ClearArea();
    for (const InvSheetText& t : v.sheet.texts)
        BlattDyn->TextAt(t.text, t.x, t.y);
    BlattDyn->update();
}

// --- DYNAMISCH ------------------------------------------------------------------

void TFormInv::ButtonDynExkursClick()
{
    // The stepping and chart buttons appear together with the group. The refit has to follow the
    // Show, because fitDynOutput reads whether the group is hidden.
    RadioGroupExkurs->Show();
    BitBtnAzurueck->Show();
    BitBtnAVor->Show();
    BitBtnDynGraf->Show();
    fitDynOutput();
    // Each opening of the detail starts at the first alternative, then fills the view for whatever
    // method is already selected.
    InvData.CurrentAlternative = 1;
    RadioGroupExkursClick();
}

void TFormInv::RadioGroupExkursClick()
{
    // ItemIndex is -1 while no method is chosen. The number label is then blanked, the grid
    // hidden, and the value labels neither updated nor shown.
    const int item = RadioGroupExkurs->ItemIndex();
    LabelDynNr->SetCaption(item < 0 ? QStringLiteral(" ") : alternativeNumber());
    // PanelBlatt is hidden first; showDetail shows it again only when this method's view has sheet
    // texts.
    PanelBlatt->Hide();
    const InvDetailView v = ShowDetailTable(InvData, InvDetail, item);
    showDetail(v);
    if (item < 0) {
        PanelStringGrid->Hide();
        return;
    }
    const int a = InvData.CurrentAlternative;
    LabelDynSummeWert->SetCaption(rtl::Format(QStringLiteral("%14.0m"), {InvData.InvestSum[a]}));
    LabelDynKapital->SetCaption(v.valueCaption);
    LabelDynKapitalWert->SetCaption(v.valueText);
    // Without a tax head, the depreciation and tax labels keep whatever captions they had before.
    if (v.taxHead) {
        LabelDynAbschrWert->SetCaption(v.depreciationText);
        LabelDynSteuerWert->SetCaption(v.taxText);
    }
    for (TLabel* l : {LabelDynNr, LabelDynAlt, LabelDynSumme, LabelDynSummeWert, LabelDynKapital,
                      LabelDynKapitalWert})
        l->Show();
}

// --- VERGLEICH ------------------------------------------------------------------

void TFormInv::BitBtnVerglExkursClick()
{
    // If comparisonSurpluses returns false, nothing on the screen changes.
    if (!comparisonSurpluses())
        return;
    LabelVerglNr->Show();
    LabelVerglAlt->Show();
    HideOutputs();
    RadioGroupVerglExkurs->Show();
    BitBtnAzurueck->Show();
    BitBtnAVor->Show();
    BitBtnVerglGraf->Show();
    fitVerglOutput();
    InvData.CurrentAlternative = 1;
    RadioGroupVerglExkursClick();
}

void TFormInv::RadioGroupVerglExkursClick()
{
    const int item = RadioGroupVerglExkurs->ItemIndex();
    // The captions are indexed by method item, and items 2 and 3 share the same caption. An item
    // of 5 or more leaves the caption as it was.
    static const QString captions[] = {
        QStringLiteral("Kapitalwert: "), QStringLiteral("Endwert: "),
        QStringLiteral("Kalkulationszinsfuß: "), QStringLiteral("Kalkulationszinsfuß: "),
        QStringLiteral("Interner Zinsfuß: ")};
    LabelVerglNr->SetCaption(item < 0 ? QStringLiteral(" ") : alternativeNumber());
    PanelBlatt->Hide();
    if (item >= 0 && item < 5)
        LabelVerglKapital->SetCaption(captions[item]);
    else if (item < 0)  // the final value is what shows then
        LabelVerglKapital->SetCaption(captions[1]);
    const InvDetailView v = ShowDetailTable(InvData, InvDetail, item);
    showDetail(v);
    // Unlike the DYNAMISCH handler, a missing method does not return here: the sum and value
    // labels still show, under the "Endwert" caption.
    if (item < 0)
        PanelStringGrid->Hide();
    // The index is clamped before InvestSum is read. For example, a CurrentAlternative of 0, as
    // the static evaluation leaves it, reads alternative 1.
    const int a = std::clamp(InvData.CurrentAlternative, 1, InvMaxAlternatives);
    LabelVerglSummeWert->SetCaption(rtl::Format(QStringLiteral("%14.0m"), {InvData.InvestSum[a]}));
    LabelVerglKapitalWert->SetCaption(v.valueText);
    for (TLabel* l : {LabelVerglSumme, LabelVerglSummeWert, LabelVerglKapital,
                      LabelVerglKapitalWert})
        l->Show();
}

// --- charts ---------------------------------------------------------------------

int TFormInv::ChartMethod() const
{
    // The group is chosen by which screen is visible, so one handler serves both chart buttons.
    return (PanelVergl->Visible() ? RadioGroupVerglExkurs : RadioGroupExkurs)->ItemIndex();
}

void TFormInv::BitBtnDynGrafClick()
{
    const int method = ChartMethod();
    if (method < 0) {
        ui::ShowMessage(QStringLiteral("Bitte erst Methode auswählen!"));
        return;
    }
    // The investment form is hidden only when a chart window exists to take its place.
    if (!FormDiagramm)
        return;
    Hide();
    // The internal rate method relabels the chart group's second item, so that item reads as a
    // comparison of net present value functions.
    FormDiagramm->RadioGroupInv->SetItem(1, method == InvInternalRateMethod
                                                ? QStringLiteral("Vergleich (Kapitalwertfunktionen)")
                                                : QStringLiteral("Kapitalwertfunktion (Vergleich)"));
    FormDiagramm->ShowChart({.module = Module::Investition,
                             .title = QStringLiteral("Investitionsrechnung"),
                             .group = ChartRegistry::ChartGroup::Inv,
                             .item = 0,
                             .steps = true});
}

// --- print ------------------------------------------------------------------------

void TFormInv::addMethodPrintLines(TRadioGroup* methods)
{
    // Nothing is added while the method group is hidden. Only the final value and payback methods
    // contribute lines; every other item adds none.
    if (methods->isHidden())
        return;
    const int a = std::clamp(InvData.CurrentAlternative, 1, InvMaxAlternatives);
    const QString pattern = QStringLiteral("%12.2n");
    switch (methods->ItemIndex()) {
    case InvFinalValueMethod:
        // Each final value line is followed by an "@" entry in the print list.
        for (const QString& line : FinalValueLines(InvData, InvDetail))
            InvPrintLines << line << QStringLiteral("@");
        break;
    case InvPaybackMethod:
        // Heading and value alternate, with both payback texts formatted with the "%12.2n" pattern
        // for the clamped alternative.
        InvPrintLines << QStringLiteral("Statische Amortisationszeit")
                      << StaticPaybackText(InvData, a, pattern)
                      << QStringLiteral("Dynamische Amortisationszeit")
                      << DynamicPaybackText(InvData, a, pattern);
        break;
    default: break;
    }
}
