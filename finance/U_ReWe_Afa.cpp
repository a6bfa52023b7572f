// "Abschreibungen" in TFormReWe: its panel, its handlers, the plans and
// comparisons in the form's grid, the units-of-output entry, the chart and
// the print. The computation is in U_Afa.
#include "finance/FigurePrecision.h"
#include "finance/U_ReWe.h"

#include "finance/FinanzControls.h"
#include "rtl/Rounding.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QStyle>

namespace {

// The captions of RadioGroupAfaArt. Their position is the item index that the handlers compare
// with the AfaItem constants, and AfaMemoText, AfaGridTitle and the computation receive that index
// as well, so an entry cannot move on its own.
const char* const kReWeAfaItems[AfaItemCount] = {"LINEAR",
                                                 "DEGRESSIV",
                                                 "GEMISCHT (degressiv / linear) ",
                                                 "NACH LEISTUNGSEINHEITEN  ",
                                                 "SONSTIGE VERFAHREN  ",
                                                 "VERGLEICH VERSCHIEDENER VERFAHREN",
                                                 "WIRKUNGEN AUF GEWINN UND STEUERN "};

// The six items of RadioGroupAfaWirk, each pairing a method with a profit or a loss situation. The
// index is the wirk passed to ShowDepreciationTable and ShowEffectTable, and the caption itself
// goes along through Items().value(wirk).
const char* const kReWeWirkItems[6] = {
    "- LINEAR           Gewinnsituation", "- LINEAR           Verlustsituation",
    "- DEGRESSIV   Gewinnsituation",      "- DEGRESSIV   Verlustsituation",
    "- GEMISCHT     Gewinnsituation",     "- GEMISCHT     Verlustsituation"};

// The captions of the six PanelAfa6 pairs. The first three fill the left column and the last three
// the right, so Nutzungsdauer sits beside Anschaffungswert. showAfaOutput fills the values from
// out.panel6 by the same index.
const char* const kReWeAfa6Captions[6] = {
    "Anschaffungswert:     ", "Degressiver Afa-Satz: ", "Gewinnsteuersatz:     ",
    "Nutzungsdauer:    ",     "Linearer AfA-Satz:    ", "Kalkulationszinsfuß:  "};

// Converts the first n entries of a caption table. n must not exceed the table's length, because
// there is no bound check.
QStringList reWeItems(const char* const* items, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(items[i]);
    return out;
}

// A caption label and its value label at (left, top).
void reWeLabelPair(QWidget* parent, const QString& name, int left, int top, int captionWidth,
                   int valueWidth, TLabel*& caption, TLabel*& value)
{
    // The caption label takes the name with "a" and the value label takes the plain name. The
    // value starts 4 pixels right of the caption, so left 10 with captionWidth 270 puts it at 284.
    caption = ui::NewControl<TLabel>(parent, name + QStringLiteral("a"));
    caption->SetAutoSize(false);
    caption->SetBounds(left, top, captionWidth, 18);
    value = ui::NewControl<TLabel>(parent, name);
    value->SetAutoSize(false);
    value->SetBounds(left + captionWidth + 4, top, valueWidth, 18);
}

}  // namespace

// Builds PanelAfa from a title bar, the output part and the entry part, all aligned to the top.
// The output part is built first and starts hidden, and the handlers show either it or the entry
// part.
void TFormReWe::buildAfaPanel()
{
    PanelAfa = ui::NewPanel(this, QStringLiteral("PanelAfa"), alTop, 250);
    PanelAfa->SetHelpContext(710);
    PanelAfa->SetBevelOuter(bvNone);
    PanelAbschrTitel = ui::NewPanel(PanelAfa, QStringLiteral("PanelAbschrTitel"), alTop, 25);
    PanelAbschrTitel->SetCaption(QStringLiteral("Abschreibungsverfahren"));
    buildAfaOutputPart();

    PanelAfaEin = ui::NewPanel(PanelAfa, QStringLiteral("PanelAfaEin"), alTop, 196);
    RadioGroupAfaArt = ui::NewRadioGroup(PanelAfaEin, QStringLiteral("RadioGroupAfaArt"),
                                         QStringLiteral("Abschreibungsart:"), 3,
                                         reWeItems(kReWeAfaItems, AfaItemCount));
    RadioGroupAfaArt->SetAlign(alBottom);
    RadioGroupAfaArt->SetHeight(86);
    // The first method is preselected. RadioGroupAfaArtClick still clamps an index of -1 to 0.
    RadioGroupAfaArt->SetItemIndex(0);

    PanelAfaZins = ui::NewPanel(PanelAfaEin, QStringLiteral("PanelAfaZins"), alRight);
    PanelAfaZins->SetWidth(260);
    PanelAfaZins->SetBevelOuter(bvNone);
    EditZinsAfa1 = finanz::LabelledEdit(PanelAfaZins, QStringLiteral("EditZinsAfa1"),
                                        QStringLiteral("Gewinnsteuersatz: "), 4, 10, 150, 80);
    EditZinsAfa2 = finanz::LabelledEdit(PanelAfaZins, QStringLiteral("EditZinsAfa2"),
                                        QStringLiteral("Kalkulationszinsfuß: "), 4, 40, 150, 80);
    // These are only the defaults at build time. ButtonAfaClick blanks both fields, and
    // BitBtnAfaAusClick writes back whatever the check leaves in the tax and discount entries.
    EditZinsAfa1->SetText(QStringLiteral("35"));
    EditZinsAfa2->SetText(QStringLiteral("28"));

    EditAfaEin1 =
        finanz::LabelledEdit(PanelAfaEin, QStringLiteral("EditAfaEin1"),
                             QStringLiteral("Anschaffungswert "), 10, 10, 210, 110, &LabelAfaEin1);
    EditAfaEin2 = finanz::LabelledEdit(PanelAfaEin, QStringLiteral("EditAfaEin2"),
                                       QStringLiteral("Nutzungsdauer (max. 50 Jahre)"), 10, 40, 210,
                                       110, &LabelAfaEin2);
    EditAfaEin3 = finanz::LabelledEdit(PanelAfaEin, QStringLiteral("EditAfaEin3"),
                                       QStringLiteral("Abschreibungssatz (%)"), 10, 70, 210, 110,
                                       &LabelAfaEin3);
    BitBtnAfaAus = ui::NewButton<TBitBtn>(PanelAfaEin, QStringLiteral("BitBtnAfaAus"),
                                          QStringLiteral("Auswertung"), 350, 8, 150, 27);
    BitBtnAfaAus->SetHint(QStringLiteral("Übergang zur Auswertung"));
    BitBtnAfaAus->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    BitBtnLE = ui::NewButton<TBitBtn>(PanelAfaEin, QStringLiteral("BitBtnLE"),
                                      QStringLiteral("Leistungseinheiten"), 350, 40, 150, 27);
    BitBtnLE->SetHint(QStringLiteral("Eingabe der Leistungseinheiten"));

    RadioGroupAfaArt->OnClick = [this] { RadioGroupAfaArtClick(); };
    BitBtnAfaAus->OnClick = [this] { BitBtnAfaAusClick(); };
    BitBtnLE->OnClick = [this] { BitBtnLEClick(); };
    // Enter in a field moves the focus on along the column, so the figures can be typed without
    // the mouse.
    EditAfaEin1->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditAfaEin2, key); };
    EditAfaEin2->OnKeyPress = [this](QChar& key) {
        // Enter on the life first offers a rate for it, so the rate field already holds the
        // suggestion when the focus reaches it.
        if (key == QChar(u'\r'))
            suggestRate();
        // The next field the method shows: its rate, else the tax rates
        // of the effect on taxes, else "Auswertung".
        QWidget* next = BitBtnAfaAus;
        if (EditAfaEin3->Visible())
            next = EditAfaEin3;
        else if (PanelAfaZins->Visible())
            next = EditZinsAfa1;
        ui::FocusOnEnter(next, key);
    };
    EditAfaEin3->OnKeyPress = [this](QChar& key) {
        // Only the comparison and the effect show the tax and discount rates, so only they
        // continue to EditZinsAfa1 after the rate. Every other item goes straight to "Auswertung".
        const int item = RadioGroupAfaArt->ItemIndex();
        const bool rates = item == AfaItemComparison || item == AfaItemEffect;
        ui::FocusOnEnter(rates ? static_cast<QWidget*>(EditZinsAfa1) : BitBtnAfaAus, key);
    };
    EditZinsAfa1->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditZinsAfa2, key); };
    EditZinsAfa2->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnAfaAus, key); };
    // Tab runs as Enter does: the entry's column, then the two rates beside
    // it, then the buttons.
    QWidget::setTabOrder(EditAfaEin3, EditZinsAfa1);
    QWidget::setTabOrder(EditZinsAfa1, EditZinsAfa2);
    QWidget::setTabOrder(EditZinsAfa2, BitBtnAfaAus);
}

// Builds the output part: the button row, four caption/value pairs for a single method's figures,
// RadioGroupAfaWirk for the effect, and PanelAfa6 for the six summary pairs. Everything starts
// hidden, and showDepreciationTable decides what appears.
void TFormReWe::buildAfaOutputPart()
{
    PanelAfaAus = ui::NewPanel(PanelAfa, QStringLiteral("PanelAfaAus"), alTop, 105);
    // Every speed button of the row sits at top 2 with width 120. Only the name, the caption, the
    // left edge, the hint and the icon differ.
    auto speed = [this](const QString& name, const QString& caption, int left, const QString& hint,
                        QStyle::StandardPixmap icon) {
        return finanz::CaptionSpeedButton(PanelAfaAus, name, caption, left, 2, 120, hint, icon);
    };
    SpeedButtonAfaNeu =
        speed(QStringLiteral("SpeedButtonAfaNeu"), QStringLiteral("Neue Eingabe"), 4,
              QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    BitBtn5 = ui::NewButton<TBitBtn>(PanelAfaAus, QStringLiteral("BitBtn5"),
                                     QStringLiteral("Tabelle"), 128, 2, 110, 27);
    BitBtn5->SetHint(QStringLiteral("Abschreibungstabelle"));
    SpeedButtonAfaGrafik =
        speed(QStringLiteral("SpeedButtonAfaGrafik"), QStringLiteral("Grafik"), 242,
              QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    BitBtnAfaSteuer = ui::NewButton<TBitBtn>(PanelAfaAus, QStringLiteral("BitBtnAfaSteuer"),
                                             QStringLiteral("Steuer"), 366, 2, 110, 27);
    BitBtnAfaSteuer->SetHint(QStringLiteral("Tabelle zur Steuersituation"));
    SpeedButtonAfaDruck =
        speed(QStringLiteral("SpeedButtonAfaDruck"), QStringLiteral("Drucken"), 660,
              QStringLiteral("Tabelle drucken"), QStyle::SP_FileDialogDetailedView);

    // From top to bottom the pairs are cost (36), life (54), rate (72) and amount (90). Their
    // numbers do not follow their position.
    reWeLabelPair(PanelAfaAus, QStringLiteral("LabelAfaAus1"), 10, 36, 270, 220, LabelAfaAus1a,
                  LabelAfaAus1);
    reWeLabelPair(PanelAfaAus, QStringLiteral("LabelAfaAus4"), 10, 54, 270, 220, LabelAfaAus4a,
                  LabelAfaAus4);
    reWeLabelPair(PanelAfaAus, QStringLiteral("LabelAfaAus3"), 10, 72, 270, 220, LabelAfaAus3a,
                  LabelAfaAus3);
    reWeLabelPair(PanelAfaAus, QStringLiteral("LabelAfaAus2"), 10, 90, 270, 220, LabelAfaAus2a,
                  LabelAfaAus2);
    LabelAfaAus1a->SetCaption(QStringLiteral("Anschaffungswert:"));
    LabelAfaAus4a->SetCaption(QStringLiteral("Nutzungsdauer: "));
    // The results sit below the button row.
    LabelAfaAus2->SetHeight(14);
    LabelAfaAus2a->SetHeight(14);

    // Three columns of six items make two rows. Its height of 60 is what showDepreciationTable
    // subtracts from 165 for every item that does not show it.
    RadioGroupAfaWirk =
        ui::NewRadioGroup(PanelAfaAus, QStringLiteral("RadioGroupAfaWirk"),
                          QStringLiteral("Abschreibungsart: "), 3, reWeItems(kReWeWirkItems, 6));
    RadioGroupAfaWirk->SetAlign(alBottom);
    RadioGroupAfaWirk->SetHeight(60);
    RadioGroupAfaWirk->SetItemIndex(0);
    RadioGroupAfaWirk->Hide();

    // Placed by hand at top 31, so it covers the rows of the four label pairs.
    // showDepreciationTable hides those labels whenever this panel is shown.
    PanelAfa6 = ui::NewPanel(PanelAfaAus, QStringLiteral("PanelAfa6"), alNone);
    PanelAfa6->SetBounds(0, 31, 792, 72);
    PanelAfa6->SetBevelOuter(bvNone);
    for (int i = 0; i < 6; ++i) {
        // Example: i = 4 gives left 400 and top 4 + 22 * 1 = 26, the middle row of the right
        // column.
        const int left = i < 3 ? 10 : 400;
        const int top = 4 + 22 * (i % 3);
        reWeLabelPair(PanelAfa6, QStringLiteral("LabelAfa6%1").arg(i + 1), left, top, 160, 200,
                      LabelAfa6[i], LabelAfa6a[i]);
        // The caption label carries the plain name, the value the "a".
        LabelAfa6[i]->SetName(QStringLiteral("LabelAfa6%1").arg(i + 1));
        LabelAfa6a[i]->SetName(QStringLiteral("LabelAfa6%1a").arg(i + 1));
        // Only the caption is set here. The values come from out.panel6 in showAfaOutput.
        LabelAfa6[i]->SetCaption(QString::fromUtf8(kReWeAfa6Captions[i]));
    }
    PanelAfa6->Hide();
    PanelAfaAus->Hide();

    SpeedButtonAfaNeu->OnClick = [this] { SpeedButtonAfaNeuClick(); };
    BitBtn5->OnClick = [this] { BitBtn5Click(); };
    SpeedButtonAfaGrafik->OnClick = [this] { SpeedButtonAfaGrafikClick(); };
    BitBtnAfaSteuer->OnClick = [this] { BitBtnAfaSteuerClick(); };
    SpeedButtonAfaDruck->OnClick = [this] { SpeedButtonAfaDruckClick(); };
    RadioGroupAfaWirk->OnClick = [this] { RadioGroupAfaWirkClick(); };
}

// PanelAfa is always sized as this title plus whichever part is shown plus 2.
int TFormReWe::afaTitleHeight() const
{
    return PanelAbschrTitel->Height();
}

// Leaves the entry part as the part to appear the next time PanelAfa is shown.
void TFormReWe::resetAfaPanel()
{
    PanelAfa->Hide();
    PanelAfaAus->Hide();
    PanelAfaEin->Show();
}

// Starts a new case after the user confirms. The state is replaced, the field texts are blanked
// and the method layout is rebuilt for the item still selected.
void TFormReWe::ButtonAfaClick()
{
    if (!ui::ConfirmStartOver(this))
        return;
    // A new case: no figure of the one before, the yearly units included.
    ReWe.Afa = AfaState{};
    // With no earlier suggestion held, suggestRate only fills a field that is blank.
    lastSuggestedRate_.clear();
    HideOutputPanels();
    ResetPanels();
    PanelAfaAus->Hide();
    PanelAfaEin->Show();
    PanelAfa->Show();
    for (TEdit* e : {EditAfaEin1, EditAfaEin2, EditAfaEin3, EditZinsAfa1, EditZinsAfa2})
        e->SetText(QStringLiteral(" "));
    ClearAfaMethodFlags(ReWe.Afa);
    // This sets the flag of the current item and shows its fields. It has to run before the height
    // below, which depends on PanelAfaEin.
    RadioGroupAfaArtClick();
    // With the build sizes this is 25 + 196 + 2 = 223.
    PanelAfa->SetHeight(afaTitleHeight() + PanelAfaEin->Height() + 2);
    Memo->Show();
}

void TFormReWe::RadioGroupAfaArtClick()
{
    // An index of -1, meaning no selection, becomes 0, so the flag index and the switch stay
    // valid.
    const int item = std::max(0, RadioGroupAfaArt->ItemIndex());
    AfaState& s = ReWe.Afa;
    // Exactly one method flag is set: all are cleared here and the one for item is set below.
    ClearAfaMethodFlags(s);
    // Every widget that only some methods need is hidden first. The switch then shows the ones for
    // item, for example five for the comparison and only PanelAfaZins for the effect.
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtnAfaSteuer, BitBtnLE, PanelAfa6, PanelAfaZins,
                                         LabelAfaAus2a, LabelAfaAus2, EditAfaEin3, LabelAfaEin3})
        w->hide();
    LabelAfaEin2->SetCaption(QStringLiteral("Nutzungsdauer (max. 50 Jahre)"));
    PanelAfaEin->Show();
    s.AfaMethodFlags[item] = true;
    // Later tables whose own title is empty keep this caption, and the print uses it as its
    // heading.
    PanelStringGridTitel->SetCaption(AfaGridTitle(item));
    switch (item) {
    case AfaItemLinear:
        LabelAfaAus2a->Show();
        LabelAfaAus2->Show();
        break;
    case AfaItemDegressive:
    case AfaItemMixed:
        EditAfaEin3->Show();
        LabelAfaEin3->Show();
        break;
    case AfaItemOutput:
        BitBtnLE->Show();
        break;
    case AfaItemComparison:
        PanelAfaZins->Show();
        PanelAfa6->Show();
        EditAfaEin3->Show();
        LabelAfaEin3->Show();
        BitBtnAfaSteuer->Show();
        break;
    case AfaItemEffect:
        PanelAfaZins->Show();
        break;
    default:
        break;
    }
    showMemo(AfaMemoText(item));
    EditAfaEin1->SetFocus();
}

// Returns a null QString when the life gives no suggestion. Callers test isNull, not isEmpty.
QString TFormReWe::suggestedRate()
{
    return AfaRateSuggestion(ReWe.Afa, RadioGroupAfaArt->ItemIndex(), EditAfaEin2->Text(),
                             AfaSettings{AfaMaxRate, AfaRateMultiple, AfaMultipleText});
}

void TFormReWe::suggestRate()
{
    // A rate the user typed stays: the suggestion fills a blank field or
    // replaces only the suggestion given before.
    const QString rate = suggestedRate();
    const QString shown = rtl::Trim(EditAfaEin3->Text());
    // Example: a blank field gets the suggestion. A typed "20" stays when the last suggestion was
    // "25". A field still showing "25" takes the new suggestion. A null suggestion changes
    // nothing.
    if (rate.isNull() || (!shown.isEmpty() && shown != rtl::Trim(lastSuggestedRate_)))
        return;
    EditAfaEin3->SetText(rate);
    lastSuggestedRate_ = rate;
}

// --- units of output -------------------------------------------------------------

void TFormReWe::BitBtnLEClick()
{
    // Example: a life of 0, or one above AfaMaxOutputLife, is refused, and the focus goes back to
    // the life before any panel changes.
    const int life = AfaOutputEntryLife(EditAfaEin2->Text());
    if (life < 1 || life > AfaMaxOutputLife) {
        ui::ShowMessage(QStringLiteral("Fehler bei der Nutzungsdauer\nNutzungsdauer: eine ganze "
                                       "Zahl von 1 bis %1 Jahre")
                            .arg(AfaMaxOutputLife));
        EditAfaEin2->SetFocus();
        return;
    }
    PanelAfaEin->Hide();
    // The explanation gives way to the entry of the yearly units.
    Memo->Hide();
    // The life is held in the state as well, and the entry grid gets one row per year of it.
    ReWe.Afa.AfaLife = life;
    ui::ShowMessage(AfaOutputEntryMessage(life));
    PanelStringGridEingabe->SetCaption(QStringLiteral("Eingabe der Jahresleistungen"));
    PanelStringGridEingabe->Show();
    showGridTable(PanelStringGridTitel->Caption(), AfaOutputEntryGrid(ReWe.Afa, life), 1,
                  /*entry=*/true);
    StringGrid->SetOption(goEditing, true);
    StringGrid->SetFocus();
    // Column 1, row 0 holds the first year. afaGridEntryDone uses the same mapping, row year - 1.
    StringGrid->FocusCell(1, 0);
}

void TFormReWe::afaGridEntryDone()
{
    // StoreAfaUnits returns 0 when every year is accepted, otherwise the 1-based year it refused.
    // Column 1 is cut to RowCount cells. Example: a refusal in year 3 puts the focus on row 2.
    if (const int year =
            StoreAfaUnits(ReWe.Afa, StringGrid->Cols(1).mid(0, StringGrid->RowCount()))) {
        ui::ShowMessage(AfaUnitsRefusal(year));
        // The entry stays open with the keys on the refused year.
        StringGrid->FocusCell(1, year - 1);
        return;
    }
    PanelStringGridEingabe->Hide();
    PanelAfaEin->Show();
    // With editing off, StringGridKeyPress no longer moves the focus on Enter.
    StringGrid->SetOption(goEditing, false);
}

// --- evaluation --------------------------------------------------------------------

AfaEntries TFormReWe::afaEntries() const
{
    return {EditAfaEin1->Text(), EditAfaEin2->Text(), EditAfaEin3->Text(), EditZinsAfa1->Text(),
            EditZinsAfa2->Text()};
}

// Maps a field that a check names to its edit. It returns null only for a value outside the enum.
TEdit* TFormReWe::afaEdit(AfaField field) const
{
    switch (field) {
    case AfaField::Cost:
        return EditAfaEin1;
    case AfaField::Life:
        return EditAfaEin2;
    case AfaField::Rate:
        return EditAfaEin3;
    case AfaField::Tax:
        return EditZinsAfa1;
    case AfaField::Discount:
        return EditZinsAfa2;
    }
    return nullptr;
}

void TFormReWe::BitBtnAfaAusClick()
{
    // Figures typed beyond the precision held are refused before anything is checked or computed.
    if (RefuseBeyondPrecision({PanelAfaEin}))
        return;
    const int item = RadioGroupAfaArt->ItemIndex();
    // A rate the screen does not show (WIRKUNGEN) is the one the life
    // suggests, also when its Enter was never pressed: no refusal may
    // name a field the user cannot see.
    AfaEntries e = afaEntries();
    if (EditAfaEin3->isHidden()) {
        // Taken for this evaluation only: the hidden field keeps what the
        // user typed for the other items.
        const QString rate = suggestedRate();
        if (!rate.isNull())
            e.rate = rate;
    }
    // The error, if any, carries the message and, optionally, the field to focus.
    const std::optional<AfaInputError> error = CheckAfaEntries(
        ReWe.Afa, item, e, AfaSettings{AfaMaxRate, AfaRateMultiple, AfaMultipleText});
    // These are written back on the error path too, so the fields show what the check did with the
    // two rates.
    EditZinsAfa1->SetText(e.tax);
    EditZinsAfa2->SetText(e.discount);
    if (error) {
        ReWe.ReWeMessage = error->message;
        ui::ShowMessage(ReWe.ReWeMessage);
        if (error->focus)
            afaEdit(*error->focus)->SetFocus();  // a hidden field keeps the focus where it is
        return;
    }
    // Every table the buttons could show is built and checked here, before any output appears. A
    // refusal leaves the entry panel as it is.
    if (refuseAfaResultsNotHeld())
        return;
    // The table is filled first, and the panels are swapped after it.
    showDepreciationTable();
    PanelAfaEin->Hide();
    Memo->Hide();
    PanelAfaAus->Show();
    PanelStringGrid->Show();
}

// Returns true when at least one value in the gathered tables or label lines would show more
// digits than are held.
bool TFormReWe::refuseAfaResultsNotHeld()
{
    // Every table the output's buttons can show for this entry, so that
    // none of them turns out to show digits not held after "Auswertung".
    const int item = RadioGroupAfaArt->ItemIndex();
    QList<AfaOutput> outs;
    // The effect builds one output for each of the six situations. The comparison adds its tax
    // table. Each label text goes into the check with the tables.
    if (item == AfaItemEffect) {
        for (int wirk = 0; wirk < RadioGroupAfaWirk->Items().size(); ++wirk)
            outs << ShowDepreciationTable(ReWe.Afa, item, wirk,
                                          RadioGroupAfaWirk->Items().value(wirk));
    } else {
        outs << ShowDepreciationTable(ReWe.Afa, item);
        if (item == AfaItemComparison)
            outs << FillTaxComparisonTable(ReWe.Afa);
    }
    QList<FinanzTable> tables;
    QStringList lines;
    for (const AfaOutput& o : outs) {
        tables << o.table;
        lines << o.cost << o.life << o.value2 << o.value3 << o.panel6 << o.pairs;
    }
    return RefuseResultsBeyondPrecision(tables, lines, PanelAfaEin);
}

// Resets the output part to the single-method layout, shows the widgets of the current item, sizes
// PanelAfa and fills the labels and grid from a fresh output. Both "Auswertung" and "Tabelle" call
// it.
void TFormReWe::showDepreciationTable()
{
    const int item = RadioGroupAfaArt->ItemIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelAfa6, LabelAfaAus2a, LabelAfaAus2,
                                                      RadioGroupAfaWirk, BitBtnAfaSteuer})
        w->hide();
    LabelAfaAus2a->SetCaption(QStringLiteral(" Abschreibungsbetrag:"));
    LabelAfaAus3a->SetCaption(QStringLiteral(" Abschreibungssatz: "));
    // 165 - 60 = 105, the build height, for every item without the situation group. The effect
    // gets the full 165 below.
    PanelAfaAus->SetHeight(165 - RadioGroupAfaWirk->Height());
    // The six summary pairs of the comparison and the effect take the place
    // of the single method's labels: those, with their values of an earlier
    // plan, give way.
    const bool summary = item == AfaItemComparison || item == AfaItemEffect;
    for (TLabel* l :
         {LabelAfaAus1a, LabelAfaAus1, LabelAfaAus4a, LabelAfaAus4, LabelAfaAus3a, LabelAfaAus3})
        l->SetVisible(!summary);
    if (item == AfaItemLinear || item == AfaItemOutput) {
        LabelAfaAus2a->Show();
        LabelAfaAus2->Show();
    } else if (item == AfaItemComparison) {
        PanelAfaZins->Show();
        PanelAfa6->Show();
        BitBtnAfaSteuer->Show();
    } else if (item == AfaItemEffect) {
        PanelAfaZins->Show();
        PanelAfa6->Show();
        PanelAfaAus->SetHeight(165);
        RadioGroupAfaWirk->Show();
    }
    // Example for the effect: 25 + 165 + 2 = 192.
    PanelAfa->SetHeight(afaTitleHeight() + PanelAfaAus->Height() + 2);
    // Cleared before showAfaOutput, which puts in the pairs of the new output that the print uses.
    ReWeSettings.clear();
    // Items().value returns an empty caption for an index out of range, so the clamp keeps both
    // arguments consistent.
    const int wirk = std::max(0, RadioGroupAfaWirk->ItemIndex());
    showAfaOutput(
        ShowDepreciationTable(ReWe.Afa, item, wirk, RadioGroupAfaWirk->Items().value(wirk)));
    BitBtn5->Show();
}

// Puts one output on screen. An empty cost leaves the four single-method pairs as they are, show2
// decides the amount pair, and at most six summary values are taken. An empty title keeps the grid
// title.
void TFormReWe::showAfaOutput(const AfaOutput& out)
{
    if (!out.cost.isEmpty()) {
        LabelAfaAus1->SetCaption(out.cost);
        LabelAfaAus4->SetCaption(out.life);
        LabelAfaAus3a->SetCaption(out.caption3);
        LabelAfaAus3->SetCaption(out.value3);
        if (out.show2) {
            LabelAfaAus2a->SetCaption(out.caption2);
            LabelAfaAus2->SetCaption(out.value2);
        }
    }
    for (int i = 0; i < 6 && i < out.panel6.size(); ++i)
        LabelAfa6a[i]->SetCaption(out.panel6[i]);
    // The print takes its caption/value pairs from here, so they always belong to the table shown
    // last.
    ReWeSettings = out.pairs;
    showGridTable(out.title.isEmpty() ? PanelStringGridTitel->Caption() : out.title, out.table,
                  out.table.fixedCols);
}

// Only the comparison shows this button.
void TFormReWe::BitBtnAfaSteuerClick()
{
    showAfaOutput(FillTaxComparisonTable(ReWe.Afa));
}

void TFormReWe::RadioGroupAfaWirkClick()
{
    // Does nothing while the group is hidden, which is the case for every item except the effect.
    if (!RadioGroupAfaWirk->Visible())
        return;
    const int wirk = std::max(0, RadioGroupAfaWirk->ItemIndex());
    showAfaOutput(ShowEffectTable(ReWe.Afa, wirk, RadioGroupAfaWirk->Items().value(wirk)));
}

// --- output buttons -------------------------------------------------------------------

void TFormReWe::SpeedButtonAfaNeuClick()
{
    // Goes back to the entry with the typed fields and ReWe.Afa kept, unlike ButtonAfaClick.
    HideOutputPanels();
    PanelAfa->SetHeight(afaTitleHeight() + PanelAfaEin->Height() + 2);
    PanelAfaAus->Hide();
    PanelAfaEin->Show();
    Memo->Show();
}

// Rebuilds the item's table from the state, for example after the tax table has replaced it.
void TFormReWe::BitBtn5Click()
{
    showDepreciationTable();
}

void TFormReWe::SpeedButtonAfaGrafikClick()
{
    // Without a diagram form nothing happens and this form stays visible. Otherwise this form is
    // hidden before the chart is shown.
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::Rechnungswesen,
                             .title = QStringLiteral("Abschreibungen"),
                             .chartNo = 702});
}

void TFormReWe::SpeedButtonAfaDruckClick()
{
    ForceLandscape = true;  // stays set
    // Only the comparison's grid is printed with widened columns. Every other item prints at the
    // grid's own widths.
    const bool widen = RadioGroupAfaArt->ItemIndex() == AfaItemComparison;
    if (!widen) {
        PrintPairsAndGrid(7, PanelStringGridTitel->Caption(), ReWeSettings, *StringGrid);
        return;
    }
    // The grid is hidden while its column widths are scaled by 1.2. The scope ends the
    // PrintColWidths object before the grid is shown again.
    PanelStringGrid->Hide();
    {
        const PrintColWidths wide(*StringGrid, 1.2);
        PrintPairsAndGrid(7, PanelStringGridTitel->Caption(), ReWeSettings, *StringGrid);
    }
    PanelStringGrid->Show();
}
