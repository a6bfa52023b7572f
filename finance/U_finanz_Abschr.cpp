// "Abschreibungsrückflüsse", financing from depreciation in TFormFinanz:
// its panel, its handlers, the year table in the form's grid, the chart
// and the print. The computation is in U_abschr.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"

#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"

#include <QStyle>

namespace {

// Puts n spaces before the text so that the explanation memo can centre or indent its lines. The
// text is read as UTF-8 because several memo lines carry umlauts.
QString abschrBlanks(int n, const char* text)
{
    return QString(n, u' ') + QString::fromUtf8(text);
}

// Captions of the seven result labels. They are in the same order as the seven strings that
// MachineStockResultValues returns. BitBtnAbschreibungClick walks both lists by index 0 to 6, so
// the two must stay aligned and seven long.
const char* const kAbschrResultCaptions[7] = {"Maschinenzahl im 1. Jahr (Erstausstattung):",
                                              "Anschaffungswert je Maschine in ",
                                              "Nutzungsdauer:",
                                              "Abschreibungssatz (%):",
                                              "Jährliche Preissteigerungsrate für Maschinen :",
                                              "Abschreibungsart:",
                                              "Abschreibungsgrundlage:"};

}  // namespace

// The title, the output part and the input part are stacked top-aligned inside PanelAbschr, and
// only one of the two lower parts is shown at a time. The handlers size PanelAbschr to the shown
// part's height plus 28, which is room for the 25-pixel title.
void TFormFinanz::buildAbschrPanel()
{
    PanelAbschr = ui::NewPanel(this, QStringLiteral("PanelAbschr"), alTop, 250);
    PanelAbschr->SetHelpContext(320);
    PanelAbschr->SetBevelOuter(bvNone);
    PanelAbschrTitel = ui::NewPanel(PanelAbschr, QStringLiteral("PanelAbschrTitel"), alTop, 25);
    PanelAbschrTitel->SetCaption(QStringLiteral("Finanzierung aus Abschreibungsrückflüssen"));

    PanelAbschrAus = ui::NewPanel(PanelAbschr, QStringLiteral("PanelAbschrAus"), alTop, 150);
    PanelAbschrAusButton =
        ui::NewPanel(PanelAbschrAus, QStringLiteral("PanelAbschrAusButton"), alTop, 32);
    // The three bar buttons share a top of 2, a height of 27 and a width of 130. Only the left
    // position, caption, hint and icon differ, so "Drucken" at 640 sits apart from the other two
    // at 4 and 138.
    auto speed = [this](const QString& name, const QString& caption, int left, const QString& hint,
                        QStyle::StandardPixmap icon) {
        TSpeedButton* b = ui::NewSpeedButton(PanelAbschrAusButton, name, left, 2, 27, hint,
                                             ui::StandardIcon(icon));
        b->SetCaption(caption);
        b->SetWidth(130);
        return b;
    };
    SpeedButtonAbschrNeu =
        speed(QStringLiteral("SpeedButtonAbschrNeu"), QStringLiteral("Neue Eingabe"), 4,
              QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    SpeedButtonAbschrGrafik =
        speed(QStringLiteral("SpeedButtonAbschrGrafik"), QStringLiteral("Grafik"), 138,
              QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    SpeedButtonAbschrDruck =
        speed(QStringLiteral("SpeedButtonAbschrDruck"), QStringLiteral("Drucken"), 640,
              QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogDetailedView);
    // Items 0 to 3 fill the left column and items 4 to 6 the right one, 26 pixels apart from top
    // 38. For example, i = 5 gives column 1, top 38 + 26 = 64 and left 400, so its value label
    // starts at 692.
    for (int i = 0; i < 7; ++i) {
        // Two columns of label pairs under the button bar.
        const int column = i < 4 ? 0 : 1;
        const int top = 38 + 26 * (i < 4 ? i : i - 4);
        const int left = column == 0 ? 8 : 400;
        TLabel* caption = ui::NewControl<TLabel>(
            PanelAbschrAus, QStringLiteral("LabelAbschrAus%1").arg((i + 1) * 10));
        caption->SetAutoSize(false);
        caption->SetBounds(left, top, 290, 18);
        caption->SetCaption(QString::fromUtf8(kAbschrResultCaptions[i]));
        TLabel* value =
            ui::NewControl<TLabel>(PanelAbschrAus, QStringLiteral("LabelAbschrAus%1").arg(i + 1));
        value->SetAutoSize(false);
        // The right column's values run to the panel's edge:
        // "Wiederbeschaffungswert" is the longest.
        value->SetBounds(left + 292, top, column == 0 ? 100 : 200, 18);
        LabelAbschrAusCaption[i] = caption;
        LabelAbschrAus[i] = value;
    }
    // The output part stays hidden until an evaluation has passed its checks.
    PanelAbschrAus->Hide();

    PanelAbschrEin = ui::NewPanel(PanelAbschr, QStringLiteral("PanelAbschrEin"), alTop, 190);
    BitBtnAbschreibung =
        ui::NewButton<TBitBtn>(PanelAbschrEin, QStringLiteral("BitBtnAbschreibung"),
                               QStringLiteral("Auswertung"), 600, 150, 130, 27);
    BitBtnAbschreibung->SetHint(QStringLiteral("Berechnung der Finanzierung"));
    BitBtnAbschreibung->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    // These hold the addresses of the member pointers, so that one loop can create the five
    // label/edit pairs and store each one in its named member.
    TLabel** labels[] = {&LabelAbschrE1, &LabelAbschrE2, &LabelAbschrE3, &LabelAbschrE4,
                         &LabelAbschrE5};
    TEdit** edits[] = {&EditAbschr1, &EditAbschr2, &EditAbschr3, &EditAbschr4, &EditAbschr5};
    const char* captions[] = {
        "Maschinenzahl im 1. Jahr (Erstausstattung):", "Anschaffungswert je Maschine in ",
        "Nutzungsdauer (max. 20 Jahre):", "Abschreibungssatz (%):",
        "Jährliche Preissteigerungsrate für Maschinen (max. 20 %):"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 30 pixels apart, so the fifth row (i = 4) sits at 130. Each label sits 3 pixels
        // lower than its edit so that the texts line up.
        const int top = 10 + 30 * i;
        *labels[i] =
            ui::NewControl<TLabel>(PanelAbschrEin, QStringLiteral("LabelAbschrE%1").arg(i + 1));
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetBounds(10, top + 3, 370, 18);
        (*labels[i])->SetCaption(QString::fromUtf8(captions[i]));
        *edits[i] =
            ui::NewControl<TEdit>(PanelAbschrEin, QStringLiteral("EditAbschr%1").arg(i + 1));
        (*edits[i])->SetBounds(385, top, 110, 23);
    }
    RadioGroupAbschrArt = ui::NewRadioGroup(
        PanelAbschrEin, QStringLiteral("RadioGroupAbschrArt"), QStringLiteral("Abschreibungsart"),
        1, {QStringLiteral("Linear"), QStringLiteral("Degressiv")});
    RadioGroupAbschrArt->SetBounds(520, 6, 210, 60);
    // These are the start choices: degressive, on the purchase value. ButtonSelbstClick restores
    // them quietly for a fresh case.
    RadioGroupAbschrArt->SetItemIndex(1);
    RadioGroupAbschrGrundlage = ui::NewRadioGroup(
        PanelAbschrEin, QStringLiteral("RadioGroupAbschrGrundlage"),
        QStringLiteral("Abschreibungsgrundlage"), 1,
        {QStringLiteral("Anschaffungswert "), QStringLiteral("Wiederbeschaffungswert ")});
    RadioGroupAbschrGrundlage->SetBounds(520, 74, 210, 60);
    RadioGroupAbschrGrundlage->SetItemIndex(0);

    RadioGroupAbschrArt->OnClick = [this] { RadioGroupAbschrArtClick(); };
    RadioGroupAbschrGrundlage->OnClick = [this] { RadioGroupAbschrGrundlageClick(); };
    BitBtnAbschreibung->OnClick = [this] { BitBtnAbschreibungClick(); };
    SpeedButtonAbschrNeu->OnClick = [this] { SpeedButtonAbschrNeuClick(); };
    SpeedButtonAbschrGrafik->OnClick = [this] { SpeedButtonAbschrGrafikClick(); };
    SpeedButtonAbschrDruck->OnClick = [this] { SpeedButtonAbschrDruckClick(); };
    EditAbschr1->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditAbschr2, key); };
    EditAbschr2->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditAbschr3, key); };
    // Enter in the life field skips the rate field while the linear method hides it.
    EditAbschr3->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(EditAbschr4->Visible() ? EditAbschr4 : EditAbschr5, key);
    };
    EditAbschr4->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditAbschr5, key); };
    EditAbschr5->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnAbschreibung, key); };
}

// Leaves the input part as the shown one, so the next opening of the sub-program starts at the
// entries.
void TFormFinanz::resetAbschrScreen()
{
    PanelAbschr->Hide();
    PanelAbschrAus->Hide();
    PanelAbschrEin->Show();
}

// All five fields start as a single blank. startOver asks the user only when a field holds a
// figure of their own.
QList<TFormFinanz::FieldStart> TFormFinanz::abschrFieldStarts() const
{
    QList<FieldStart> starts;
    for (TEdit* e : {EditAbschr1, EditAbschr2, EditAbschr3, EditAbschr4, EditAbschr5})
        starts.append({e, QStringLiteral(" ")});
    return starts;
}

void TFormFinanz::ButtonSelbstClick()
{
    // The case is entered before startOver, so that the question and the typed-work marks belong
    // to this sub-program and not to the one shown before.
    enterCase(finanz_case::Selbst);
    // Figures typed here stay unless the user starts over.
    const bool fresh = startOver(abschrFieldStarts());
    ResetScreens();
    PanelAbschr->SetHeight(PanelAbschrEin->Height() + 28);
    PanelAbschr->Show();
    // The choices are set quietly so that RadioGroupAbschrArtClick does not ask again about the
    // rate field. Because no handler runs, showAbschrArt and RadioGroupAbschrGrundlageClick follow
    // in both cases to copy the shown choices into Finanz.Abschr.
    if (fresh) {
        // A new case starts with the start choices: degressive, on the
        // purchase value.
        setChoiceQuietly(RadioGroupAbschrArt, 1);
        setChoiceQuietly(RadioGroupAbschrGrundlage, 0);
    }
    showAbschrArt();
    RadioGroupAbschrGrundlageClick();
    EditAbschr1->SetFocus();
    showMemo(
        {QStringLiteral(" "), abschrBlanks(11, "FINANZIERUNG AUS ABSCHREIBUNGSRÜCKFLÜSSEN"),
         QStringLiteral(" "), QStringLiteral(" "),
         abschrBlanks(3, "Mit diesem Programm können Sie den"), QStringLiteral(" "),
         abschrBlanks(17, "KAPAZITÄTSERWEITERUNGSEFFEKT"), QStringLiteral(" "),
         abschrBlanks(20, "(Lohmann-Ruchti-Effekt)"), abschrBlanks(24, "berechnen und"),
         abschrBlanks(27, "grafisch"), abschrBlanks(26, "darstellen."), QStringLiteral(" "),
         abschrBlanks(3,
                      "Finanzierungsgrundlage dieses Kapazitätserweiterungseffekts sind liquide"),
         abschrBlanks(
             3, "Mittel, die durch Abschreibungen freigesetzt werden (KAPITALFREISETZUNGSEFFEKT)."),
         abschrBlanks(
             3, "Diese Finanzierungsform wird als FINANZIERUNG AUS ABSCHREIBUNGEN bezeichnet."),
         abschrBlanks(
             3, "Je nach Höhe der bilanziellen und kalkulatorischen Abschreibungen kann es sich"),
         abschrBlanks(
             3,
             "dabei sowohl um eine UMFINANZIERUNG als auch um eine SELBSTFINANZIERUNG handeln.")});
}

// Only a switch to linear asks anything; a switch to degressive just shows the rate field. A
// refusal puts the choice back quietly, so this handler is not re-entered and the rate field stays
// visible with its figure.
void TFormFinanz::RadioGroupAbschrArtClick()
{
    // The linear method has no rate to enter: a typed degressive rate goes
    // only when the user says so.
    if (RadioGroupAbschrArt->ItemIndex() == 0 && !startOver({{EditAbschr4, QStringLiteral("0")}})) {
        setChoiceQuietly(RadioGroupAbschrArt, 1);
        return;
    }
    showAbschrArt();
}

// Besides showing or hiding the rate field, this writes the method into Finanz.Abschr.Degressive.
// It forces the rate text to "0" for the linear method, so abschrEntries then reads a zero rate.
void TFormFinanz::showAbschrArt()
{
    const bool linear = RadioGroupAbschrArt->ItemIndex() == 0;
    Finanz.Abschr.Degressive = !linear;
    LabelAbschrE4->SetVisible(!linear);
    EditAbschr4->SetVisible(!linear);
    if (linear)
        EditAbschr4->SetText(QStringLiteral("0"));
}

void TFormFinanz::RadioGroupAbschrGrundlageClick()
{
    Finanz.Abschr.ReplacementBasis = RadioGroupAbschrGrundlage->ItemIndex() == 1;
}

// These are the raw texts and choices. Checking them is left to CheckDepreciationEntries.
DepreciationEntries TFormFinanz::abschrEntries() const
{
    DepreciationEntries e;
    e.count = EditAbschr1->Text();
    e.value = EditAbschr2->Text();
    e.life = EditAbschr3->Text();
    e.rate = EditAbschr4->Text();
    e.priceRise = EditAbschr5->Text();
    e.degressive = RadioGroupAbschrArt->ItemIndex() == 1;
    e.replacementBasis = RadioGroupAbschrGrundlage->ItemIndex() == 1;
    return e;
}

// Maps a checker's error field to the edit that takes the focus. nullptr is returned only for a
// value outside the enumeration.
TEdit* TFormFinanz::abschrEdit(AbschrField field) const
{
    switch (field) {
    case AbschrField::Count:
        return EditAbschr1;
    case AbschrField::Value:
        return EditAbschr2;
    case AbschrField::Life:
        return EditAbschr3;
    case AbschrField::Rate:
        return EditAbschr4;
    case AbschrField::PriceRise:
        return EditAbschr5;
    }
    return nullptr;
}

void TFormFinanz::BitBtnAbschreibungClick()
{
    // Entries with more digits than a figure can hold are refused before anything is checked or
    // computed.
    if (RefuseBeyondPrecision({PanelAbschrEin}))
        return;
    DepreciationEntries e = abschrEntries();
    const QList<AbschrInputError> errors =
        CheckDepreciationEntries(e, AfaSettings{AfaMaxRate, AfaRateMultiple, AfaMultipleText});
    // The rate and price-rise texts are copied back from e before any message. The field then
    // shows the text that was checked, and the later abschrEntries calls read that text.
    EditAbschr4->SetText(e.rate);
    EditAbschr5->SetText(e.priceRise);
    if (!errors.isEmpty()) {
        // Each error is shown in turn and moves the focus to its field, so the last error's field
        // ends up with the focus.
        for (const AbschrInputError& error : errors) {
            ui::ShowMessage(error.message);
            abschrEdit(error.focus)->SetFocus();
        }
        return;
    }
    // Computed aside: labels and table must show only digits held.
    {
        // The trial runs on a copy of Finanz.Abschr. A refused result therefore leaves the state
        // that the chart window draws from exactly as it was.
        DepreciationState s = Finanz.Abschr;
        s.Degressive = e.degressive;
        s.ReplacementBasis = e.replacementBasis;
        EvaluateDepreciationFinancing(s, abschrEntries());
        if (ui::RefuseDigitsNotHeld(
                MachineStockResultValues(s, abschrEntries(), Finanz.FinanzCurrencySuffix) +
                    shownTexts(MachineStockTable(s)),
                PanelAbschrEin))
            return;
    }
    // Only after the trial passed does the screen switch. The choices are then synced into
    // Finanz.Abschr and the same evaluation is run on the real state.
    Memo->Hide();
    PanelAbschr->SetHeight(PanelAbschrAus->Height() + 28);
    PanelAbschrEin->Hide();
    PanelAbschrAus->Show();
    RadioGroupAbschrGrundlageClick();
    showAbschrArt();
    DepreciationState& s = Finanz.Abschr;
    EvaluateDepreciationFinancing(s, abschrEntries());

    const QStringList values =
        MachineStockResultValues(s, abschrEntries(), Finanz.FinanzCurrencySuffix);
    // The print list is rebuilt as 14 entries, a caption followed by its value for each of the
    // seven results. Any earlier content, such as the lines of "AfA.ini", is replaced.
    FinanzPrintList.clear();
    for (int i = 0; i < 7; ++i) {
        LabelAbschrAus[i]->SetCaption(values[i]);
        FinanzPrintList << LabelAbschrAusCaption[i]->Caption() << values[i];
    }
    fillMachineStockGrid();
    // "Auswertung" went with the input panel; keep the focus in the output,
    // whose buttons take none: the table does.
    ui::FocusFirstIn(PanelStringGrid);
}

void TFormFinanz::fillMachineStockGrid()
{
    // The grid takes the sub-program's title, which the print later reads from
    // PanelStringGridTitel.
    showResultTable(PanelAbschrTitel->Caption(), MachineStockTable(Finanz.Abschr));
}

// Goes back to the input part with the typed figures kept. Only the output panels are hidden.
void TFormFinanz::SpeedButtonAbschrNeuClick()
{
    HideOutputPanels();
    PanelAbschr->SetHeight(PanelAbschrEin->Height() + 28);
    PanelAbschrAus->Hide();
    PanelAbschrEin->Show();
    EditAbschr1->SetFocus();
}

void TFormFinanz::SpeedButtonAbschrGrafikClick()
{
    // Without a chart window nothing happens. Otherwise this form is hidden while the chart shows.
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart(
        {.module = Module::Finanzierung, .title = PanelAbschrTitel->Caption(), .chartNo = 301});
}

void TFormFinanz::SpeedButtonAbschrDruckClick()
{
    // Landscape is forced only for this one print and switched off again afterwards. The annuity
    // print also calls this handler, so it prints the same way with its own FinanzPrintList.
    ForceLandscape = true;
    PrintPairsAndGrid(10, PanelStringGridTitel->Caption(), FinanzPrintList, *StringGrid);
    ForceLandscape = false;
}
