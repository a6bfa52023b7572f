// "Darlehensformen im Vergleich" in TFormFinanz: its input and result
// panels, the schedule of the chosen loan type or the comparison of all
// four in the form's grid, the charts and the print. The computation and
// the charts are in U_darl.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"

#include "finance/FinanzControls.h"
#include "shell/LoanData.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"

void TFormFinanz::buildVerglPanel()
{
    // Input and output panels both live in PanelVergl; the handlers below keep only one of them
    // visible at a time.
    PanelVergl = ui::NewPanel(PanelFremd, QStringLiteral("PanelVergl"), alTop, 200);
    PanelVergl->SetHelpContext(344);
    PanelVergl->SetBevelOuter(bvNone);
    PanelVerglTitel = ui::NewPanel(PanelVergl, QStringLiteral("PanelVerglTitel"), alTop, 25);
    PanelVerglTitel->SetCaption(QStringLiteral("Darlehensformen im Vergleich"));

    PanelDarlEin = ui::NewPanel(PanelVergl, QStringLiteral("PanelDarlEin"), alTop, 170);
    // The edits stand 30 pixels apart, at tops 10, 40, 70, 100 and 130; the out parameter returns
    // the first edit's label, which is named afterwards.
    EditDarlSumme =
        finanz::LabelledEdit(PanelDarlEin, QStringLiteral("EditDarlSumme"),
                             QStringLiteral("Darlehenssumme in"), 10, 10, 220, 120, &LabelB1e);
    LabelB1e->SetName(QStringLiteral("LabelB1e"));
    EditDarlZins = finanz::LabelledEdit(PanelDarlEin, QStringLiteral("EditDarlZins"),
                                        QStringLiteral("Zinssatz in %:"), 10, 40, 220, 120);
    EditDarlSt = finanz::LabelledEdit(PanelDarlEin, QStringLiteral("EditDarlSt"),
                                      QStringLiteral("Steuersatz in %"), 10, 70, 220, 120);
    EditDarlZeit = finanz::LabelledEdit(PanelDarlEin, QStringLiteral("EditDarlZeit"),
                                        QStringLiteral("Laufzeit in Jahre:"), 10, 100, 220, 120);
    EditDarlKalk =
        finanz::LabelledEdit(PanelDarlEin, QStringLiteral("EditDarlKalk"),
                             QStringLiteral("Kalkulationszinssatz in %:"), 10, 130, 220, 120);
    // Same top of 130 as the last edit, so Auswertung sits on its row at the right.
    BitBtnDarl = ui::NewButton<TBitBtn>(PanelDarlEin, QStringLiteral("BitBtnDarl"),
                                        QStringLiteral("Auswertung"), 600, 130, 130, 27);
    BitBtnDarl->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelDarlAus = ui::NewPanel(PanelVergl, QStringLiteral("PanelDarlAus"), alTop, 150);
    SpeedButtonDarlNeu = finanz::CaptionSpeedButton(
        PanelDarlAus, QStringLiteral("SpeedButtonDarlNeu"), QStringLiteral("Neue Eingabe"), 4, 3,
        130, QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    SpeedButtonDarlGrafik = finanz::CaptionSpeedButton(
        PanelDarlAus, QStringLiteral("SpeedButtonDarlGrafik"), QStringLiteral("Grafik"), 138, 3,
        130, QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    SpeedButtonDarlDruck = finanz::CaptionSpeedButton(
        PanelDarlAus, QStringLiteral("SpeedButtonDarlDruck"), QStringLiteral("Drucken"), 640, 3,
        130, QStringLiteral("Tabelle drucken"), QStyle::SP_FileDialogDetailedView);
    // value is a reference to the form's label pointer, so the loop stores each new label in the
    // member even though the Row itself is const.
    struct Row {
        TLabel*& value;
        const char* name;
        const char* caption;
        int top;
    };
    const Row rows[] = {{LabelDarSumme, "LabelDarSumme", "Darlehenssumme:", 38},
                        {LabelBZins, "LabelBZins", "Zinssatz:", 58},
                        {LabelBSteuer, "LabelBSteuer", "Steuersatz: ", 78},
                        {LabelBLaufZeit, "LabelBLaufZeit", "Laufzeit:", 98},
                        {LabelBKalkZins, "LabelBKalkZins", "Kalkulationszinssatz:", 118}};
    // Labels run 20 pixels apart, from 38 to 118, to the left of the radio group at 320.
    for (const Row& r : rows)
        r.value = finanz::ValueLabel(PanelDarlAus, QString::fromLatin1(r.name),
                                     QString::fromUtf8(r.caption), 8, r.top, 150, 150);
    // The item order fixes LoanTypeNo as index plus one: Abzahlungsdarlehen gives 1 and Vergleich,
    // at index 4, gives 5.
    RadioGroupDarlehenArt = ui::NewRadioGroup(
        PanelDarlAus, QStringLiteral("RadioGroupDarlehenArt"), QStringLiteral("Darlehensart"), 3,
        {QStringLiteral("Abzahlungsdarlehen"), QStringLiteral("Annuitätendarlehen"),
         QStringLiteral("Festdarlehen mit jährlicher Zinszahlung"),
         QStringLiteral("Festdarlehen mit Zinseszins"), QStringLiteral("Vergleich")});
    RadioGroupDarlehenArt->SetBounds(320, 36, 462, 90);
    RadioGroupDarlehenArt->SetItemIndex(0);
    PanelDarlAus->Hide();

    BitBtnDarl->OnClick = [this] { BitBtnDarlClick(); };
    RadioGroupDarlehenArt->OnClick = [this] { RadioGroupDarlehenArtClick(); };
    SpeedButtonDarlNeu->OnClick = [this] { SpeedButtonDarlNeuClick(); };
    SpeedButtonDarlGrafik->OnClick = [this] { SpeedButtonDarlGrafikClick(); };
    // Print reuses SpeedButtonAbschrDruckClick instead of a handler of its own.
    SpeedButtonDarlDruck->OnClick = [this] { SpeedButtonAbschrDruckClick(); };
    // Enter goes down the fields in the order they stand, as Tab does.
    EditDarlSumme->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditDarlZins, key); };
    EditDarlZins->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditDarlSt, key); };
    EditDarlSt->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditDarlZeit, key); };
    EditDarlZeit->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditDarlKalk, key); };
    // Enter in the last field moves the focus to Auswertung and not back to the first edit.
    EditDarlKalk->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnDarl, key); };
}

// The order must match LoanTypesEntries' fields: sum, interest, tax, term and discount rate.
LoanTypesEntries TFormFinanz::darlEntries() const
{
    return {EditDarlSumme->Text(), EditDarlZins->Text(), EditDarlSt->Text(), EditDarlZeit->Text(),
            EditDarlKalk->Text()};
}

// Turns the field named by a CheckLoanTypesEntries error into its edit; a value outside the five
// cases returns nullptr.
TEdit* TFormFinanz::darlEdit(DarlField field) const
{
    switch (field) {
    case DarlField::Summe:
        return EditDarlSumme;
    case DarlField::Zins:
        return EditDarlZins;
    case DarlField::Steuer:
        return EditDarlSt;
    case DarlField::Zeit:
        return EditDarlZeit;
    case DarlField::Kalk:
        return EditDarlKalk;
    }
    return nullptr;
}

void TFormFinanz::BitBtnDarlClick()
{
    // Input holding more digits than the precision allows is refused before any checking or
    // computing.
    if (RefuseBeyondPrecision({PanelDarlEin}))
        return;
    LoanTypesEntries e = darlEntries();
    const auto error = CheckLoanTypesEntries(e);
    // Whatever CheckLoanTypesEntries left in e.tax and e.discount is written back before the error
    // test, so the edits show it even when another field is refused.
    EditDarlSt->SetText(e.tax);
    EditDarlKalk->SetText(e.discount);
    if (error) {
        // One fault, one box: the field's message asks for the correction.
        ui::ShowMessage(error->message);
        darlEdit(error->focus)->SetFocus();
        return;
    }
    // Every view of the output (the four types and their comparison),
    // computed aside: none may show digits not held.
    {
        // A copy, so the five trial runs leave Finanz.Darl untouched: types 1 to 4 yield
        // schedules, type 5 the comparison table.
        LoanTypesState l = Finanz.Darl;
        ReadLoanTypesEntries(l, e);
        const LoanTypesTexts labels = LoanTypesResultTexts(e);
        QStringList texts = {labels.summe, labels.zins, labels.steuer, labels.laufzeit,
                             labels.kalkZins};
        for (int type = 1; type <= 5; ++type) {
            l.LoanTypeNo = type;
            ComputeLoanType(l);
            texts << shownTexts(type == 5 ? LoanComparisonTable(l) : LoanScheduleTable(l));
        }
        // If any of these texts would show digits that are not held, the input panel stays on
        // screen and nothing is shown.
        if (ui::RefuseDigitsNotHeld(texts, PanelDarlEin))
            return;
    }
    // The output panel must be visible before RadioGroupDarlehenArtClick, which reads the chosen
    // type into Finanz.Darl; EvaluateLoanTypes is called explicitly because that handler computes
    // only when the result grid is already visible.
    Memo->Hide();
    fitFremdPanel(PanelVergl, PanelVerglTitel, PanelDarlAus);
    PanelDarlEin->Hide();
    PanelDarlAus->Show();
    RadioGroupDarlehenArtClick();
    EvaluateLoanTypes();
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelDarlAus);
}

void TFormFinanz::RadioGroupDarlehenArtClick()
{
    SpeedButtonDarlGrafik->Show();
    // Index 0 to 4 becomes type 1 to 5; with no selection, ItemIndex -1 gives 0.
    Finanz.Darl.LoanTypeNo = RadioGroupDarlehenArt->ItemIndex() + 1;
    if (Finanz.Darl.LoanTypeNo == 5)
        SpeedButtonDarlGrafik->Hide();
    // Results are recomputed only while the result grid is visible, that is after an evaluation
    // has been shown.
    if (PanelStringGrid->Visible())
        EvaluateLoanTypes();
}

// Fills the result labels, reads the entries into Finanz.Darl, keeps the term in LoanYears and the
// print list for printing, then shows either the comparison or the schedule.
void TFormFinanz::EvaluateLoanTypes()
{
    LoanTypesState& l = Finanz.Darl;
    const LoanTypesEntries e = darlEntries();
    const LoanTypesTexts texts = LoanTypesResultTexts(e);
    LabelDarSumme->SetCaption(texts.summe);
    LabelBZins->SetCaption(texts.zins);
    LabelBSteuer->SetCaption(texts.steuer);
    LabelBLaufZeit->SetCaption(texts.laufzeit);
    LabelBKalkZins->SetCaption(texts.kalkZins);
    ReadLoanTypesEntries(l, e);
    LoanYears = l.N;
    FinanzPrintList = texts.printList;
    ComputeLoanType(l);
    if (l.LoanTypeNo == 5) {
        showResultTable(QStringLiteral("Vergleich"), LoanComparisonTable(l));
        return;
    }
    const int item = RadioGroupDarlehenArt->ItemIndex();
    // The schedule's title is the caption of the chosen item, or a single blank when no item is
    // selected.
    const QString title =
        item >= 0 ? RadioGroupDarlehenArt->Items().value(item) : QStringLiteral(" ");
    showResultTable(title, LoanScheduleTable(l));
}

// Back to input: outputs are hidden and the panel is fitted to the input part before that part is
// shown and the sum field gets the focus.
void TFormFinanz::SpeedButtonDarlNeuClick()
{
    HideOutputPanels();
    fitFremdPanel(PanelVergl, PanelVerglTitel, PanelDarlEin);
    PanelDarlAus->Hide();
    PanelDarlEin->Show();
    EditDarlSumme->SetFocus();
}

void TFormFinanz::SpeedButtonDarlGrafikClick()
{
    LoanTypesState& l = Finanz.Darl;
    // No chart is drawn for the comparison, while cell (0,3) of the grid is empty, or when
    // FormDiagramm does not exist.
    if (l.LoanTypeNo == 5 || StringGrid->Cells(0, 3).isEmpty() || !FormDiagramm)
        return;
    LoanYears = l.N;
    Hide();
    // Item 3 is "Festdarlehen mit Zinseszins"; the flag is set only for that type and cleared for
    // every other.
    l.CompoundBulletChart = RadioGroupDarlehenArt->ItemIndex() == 3;
    FormDiagramm->ShowChart({.module = Module::Finanzierung,
                             .title = QStringLiteral("Darlehensformen im Vergleich"),
                             .group = ChartRegistry::ChartGroup::Annui,
                             .item = 0});
}
