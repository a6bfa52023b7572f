// "Normalkostenrechnung" of TFormKosten: normal rates against the Ist rates
// of the evaluated cost-centre sheet, the deviations in the BAB and the
// total calculation.
#include "costs/FigureBounds.h"
#include "costs/ResultsHeld.h"
#include "costs/U_Kosten1.h"

#include "rtl/Format.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

namespace {

FullCostState& NkVoll()
{
    return Kosten.KostenVoll;
}

QStringList NormalCostMemo()
{
    return {QStringLiteral(" "),
            QStringLiteral(
                "      Mit diesem Programm können folgende Problemstellungen bearbeitet werden: "),
            QStringLiteral(" "),
            QStringLiteral(
                "    - Kalkulation auf der Basis von NORMAL-ZUSCHLAGSSÄTZEN (Vorkalkulation),"),
            QStringLiteral(" "),
            QStringLiteral(
                "    - Kalkulation auf der Basis von IST-ZUSCHLAGSSÄTZEN (Nachkalkulation),"),
            QStringLiteral(" "),
            QStringLiteral("    - Abweichungsanalyse NORMAL- / ISTKOSTEN (Über- / Unterdeckung)"),
            QStringLiteral("        im Rahmen von BAB und Gesamtkalkulation")};
}

// Ist rate i as its field offers it.
QString NormalIstFieldText(const CostCentreSheet& s, int i)
{
    return OverheadRateFieldText(IstRates(s)[i], s.IstRateTyped[i]).rightJustified(9);
}

}  // namespace

void TFormKosten::buildNormalCostPanel()
{
    PanelNK = ui::NewPanel(PanelVoll, QStringLiteral("PanelNK"), alTop, 200);
    PanelNK->SetBevelOuter(bvNone);

    PanelNormalEin = ui::NewPanel(PanelNK, QStringLiteral("PanelNormalEin"), alTop, 142);
    LabelNormalIst = ui::NewControl<TLabel>(PanelNormalEin, QStringLiteral("LabelNormalIst"));
    LabelNormalIst->SetCaption(QStringLiteral("Ist-Zuschlagssätze lt. BAB"));
    LabelNormalIst->SetBounds(90, 8, 190, 18);
    LabelNormalNorm = ui::NewControl<TLabel>(PanelNormalEin, QStringLiteral("LabelNormalNorm"));
    LabelNormalNorm->SetCaption(QStringLiteral("Normal-Zuschlagssätze"));
    LabelNormalNorm->SetBounds(290, 8, 190, 18);
    const char* rows[] = {"MGKZ", "FGKZ", "VwGKZ", "VtGKZ"};
    TLabel** labels[] = {&LabelNormal1, &LabelNormal2, &LabelNormal3, &LabelNormal4};
    TEdit** ist[] = {&EditNormal1a, &EditNormal2a, &EditNormal3a, &EditNormal4a};
    TEdit** normal[] = {&EditNormal1b, &EditNormal2b, &EditNormal3b, &EditNormal4b};
    for (int i = 0; i < 4; ++i) {
        const int top = 30 + 26 * i;
        *labels[i] =
            ui::NewControl<TLabel>(PanelNormalEin, QStringLiteral("LabelNormal%1").arg(i + 1));
        (*labels[i])->SetCaption(QString::fromLatin1(rows[i]));
        (*labels[i])->SetBounds(16, top + 3, 70, 18);
        *ist[i] = ui::NewControl<TEdit>(PanelNormalEin, QStringLiteral("EditNormal%1a").arg(i + 1));
        (*ist[i])->SetBounds(90, top, 120, 23);
        *normal[i] =
            ui::NewControl<TEdit>(PanelNormalEin, QStringLiteral("EditNormal%1b").arg(i + 1));
        (*normal[i])->SetBounds(290, top, 120, 23);
    }
    BitBtnNormal1 = ui::NewButton<TBitBtn>(PanelNormalEin, QStringLiteral("BitBtnNormal1"),
                                           QStringLiteral("Auswertung"), 460, 108, 120, 27);
    BitBtnNormal1->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    // Enter and Tab go down the normal rates, then down the Ist rates (which
    // the sheet fills in), then to "Auswertung".
    const QList<TEdit*> order = normalEntryOrder();
    for (TEdit* edit : order)
        edit->OnKeyPress = [this, edit](QChar& key) { normalEnter(edit, key); };
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    QWidget::setTabOrder(order.last(), BitBtnNormal1);

    PanelNormalAus = ui::NewPanel(PanelNK, QStringLiteral("PanelNormalAus"), alTop, 36);
    TPanel* druck = ui::NewPanel(PanelNormalAus, QStringLiteral("PanelNormalDruck"), alRight);
    druck->SetWidth(120);
    druck->SetBevelOuter(bvNone);
    BitBtn4 = ui::NewButton<TBitBtn>(druck, QStringLiteral("BitBtn4"), QStringLiteral("Drucken"), 8,
                                     4, 105, 27);
    BitBtn4->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtn1 = ui::NewButton<TBitBtn>(PanelNormalAus, QStringLiteral("BitBtn1"),
                                     QStringLiteral("Neue Eingabe"), 4, 4, 118, 27);
    BitBtn1->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    BitBtn3 = ui::NewButton<TBitBtn>(PanelNormalAus, QStringLiteral("BitBtn3"),
                                     QStringLiteral("Gesamtkalkulation"), 126, 4, 150, 27);
    BitBtn2 = ui::NewButton<TBitBtn>(PanelNormalAus, QStringLiteral("BitBtn2"),
                                     QStringLiteral("Kostenabweichung"), 280, 4, 150, 27);
    PanelNormalAus->Hide();

    BitBtnNormal1->OnClick = [this] { BitBtnNormal1Click(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    PanelNK->Hide();
}

QList<TEdit*> TFormKosten::normalRateEdits() const
{
    return {EditNormal1a, EditNormal2a, EditNormal3a, EditNormal4a,
            EditNormal1b, EditNormal2b, EditNormal3b, EditNormal4b};
}

QList<TEdit*> TFormKosten::normalEntryOrder() const
{
    return {EditNormal1b, EditNormal2b, EditNormal3b, EditNormal4b,
            EditNormal1a, EditNormal2a, EditNormal3a, EditNormal4a};
}

void TFormKosten::normalEnter(TEdit* edit, QChar& key)
{
    // As Tab goes: down the normal column, then down the Ist column.
    const QList<TEdit*> edits = normalEntryOrder();
    const int i = int(edits.indexOf(edit));
    ui::FocusOnEnter(i + 1 < edits.size() ? static_cast<QWidget*>(edits[i + 1]) : BitBtnNormal1,
                     key);
}

// Item "Normalkostenrechnung" of the switch: needs an evaluated sheet.
void TFormKosten::showNormalCostStart()
{
    Memo->SetLines(NormalCostMemo());
    const CostCentreSheet& bab = NkVoll().Bab;
    if (bab.CostCentreSheetDone) {
        const QList<TEdit*> ist = normalRateEdits().mid(0, 4);
        for (int i = 0; i < 4; ++i)
            ist[i]->SetText(NormalIstFieldText(bab, i));
        PanelNormalAus->Hide();
        PanelNormalEin->Show();
        PanelNK->SetHeight(PanelNormalEin->Height() + PanelVollTitel->Height() + 52);
        PanelVoll->SetHeight(PanelNK->Height() + 2);
        PanelNK->Show();
        // The step's first field: the first normal rate.
        EditNormal1b->SetFocus();
        return;
    }
    PanelBabAus->Hide();
    PanelBABEin->SetHeight(PanelEingabeBAB->Height() + PanelBABButton->Height() + 2);
    PanelBABEin->Show();
    PanelVoll->SetHeight(PanelBABEin->Height() + 50);
    ui::ShowMessage(QStringLiteral("Es liegen keine Einzelkosten und Ist-Zuschlagssätze aus dem "
                                   "BAB vor.\nBitte zunächst die Option "
                                   "\"BETRIEBSABRECHNUNGSBOGEN\" wählen!\nDort Eingabe und "
                                   "Auswertung durchführen!"));
    // Selecting the item runs the switch for the cost-centre sheet.
    RadioGroupVK->SetItemIndex(0);
}

void TFormKosten::BitBtnNormal1Click()
{
    // A rate empty, not a number or below 0 is named, in the order of the
    // entry, with the keys on it; nothing is taken.
    for (TEdit* e : normalEntryOrder()) {
        const QString refusal = normalRateRefusal(e);
        if (!refusal.isEmpty()) {
            ui::ShowMessage(refusal);
            e->SetFocus();
            return;
        }
    }
    // An Ist rate left as the sheet filled it in keeps the sheet's exact
    // rate (its field shows it rounded), so that no later use changes it,
    // and stays a worked-out rate; one typed over it reads as typed.
    CostCentreSheet& held = NkVoll().Bab;
    double* const heldIst[] = {&held.IstMGKZ, &held.IstFGKZ, &held.IstVwGKZ, &held.IstVtGKZ};
    double exactIst[4];
    bool asFilled[4];
    QStringList texts;
    for (TEdit* e : normalRateEdits()) {
        const int i = int(texts.size());
        if (i < 4) {
            exactIst[i] = *heldIst[i];
            asFilled[i] = e->Text() == NormalIstFieldText(held, i);
        }
        texts.append(e->Text());
    }
    if (!ReadNormalRates(held, NkVoll().Normal, texts))
        return;
    for (int i = 0; i < 4; ++i) {
        if (asFilled[i])
            *heldIst[i] = exactIst[i];
        else
            held.IstRateTyped[i] = true;
    }
    {
        // Worked out on a copy: a refusal leaves the results as they were.
        const CostCentreSheet& bab = NkVoll().Bab;
        NormalCostingResults normal = NkVoll().Normal;
        ComputeNormalCosts(bab, normal);
        if (RefuseResultsNotHeld(
                {ShowNormalCostSheet(bab, normal, Kosten.KostenCurrencyParen),
                 ShowTotalCalculation(bab, normal)},
                LargestFigureField({EditNormal1b, EditNormal2b, EditNormal3b, EditNormal4b})))
            return;
    }
    PanelNormalEin->Hide();
    PanelNormalAus->Show();
    PanelNK->SetHeight(PanelNormalAus->Height() + 2);
    PanelVoll->SetHeight(PanelNK->Height() + PanelVollTitel->Height() + RadioGroupVK->Height() + 2);
    HideResultPanels();
    Memo->Hide();
    ComputeNormalCosts(NkVoll().Bab, NkVoll().Normal);
    PanelStringGrid->Show();
    BitBtn2Click();
    // "Auswertung" went with the input panel; the focus goes to the output's
    // "Neue Eingabe", where Enter does no harm, not to "Drucken".
    BitBtn1->SetFocus();
}

QString TFormKosten::normalRateRefusal(TEdit* edit) const
{
    const int i = int(normalRateEdits().indexOf(edit));
    const QString name =
        (i < 4 ? QStringLiteral("Ist-Zuschlagssatz ") : QStringLiteral("Normal-Zuschlagssatz ")) +
        QStringList{"MGKZ", "FGKZ", "VwGKZ", "VtGKZ"}.value(i % 4);
    const QString text = rtl::Trim(edit->Text());
    double rate = 0;
    if (text.isEmpty())
        return QStringLiteral("Bitte den ") + name + QStringLiteral(" eingeben!");
    if (!rtl::TryStrToFloat(text, rate))
        return name + QStringLiteral(" bitte als Zahl eingeben!");
    if (rate < 0)
        return name + QStringLiteral(":\n") + figure::NegativeRefusal();
    return {};
}

void TFormKosten::BitBtn2Click()
{
    showGridTable(ShowNormalCostSheet(NkVoll().Bab, NkVoll().Normal, Kosten.KostenCurrencyParen));
}

void TFormKosten::BitBtn3Click()
{
    PanelBalken->Hide();
    showGridTable(ShowTotalCalculation(NkVoll().Bab, NkVoll().Normal));
}

void TFormKosten::BitBtn1Click()
{
    PanelNormalEin->Show();
    PanelNormalAus->Hide();
    PanelNK->SetHeight(PanelNormalEin->Height() + 2);
    PanelVoll->SetHeight(PanelNK->Height() + PanelVollTitel->Height() + RadioGroupVK->Height() + 2);
    HideResultPanels();
}
