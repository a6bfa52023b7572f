// "Lagerkennzahlen" of TFormBeschaffung: the choice part with its radio
// groups, the entry panel with one article at a time, the run-time
// end-stock fields, the two tables, print and the key-figure file. The
// computation is U_Kennzahl's.
#include "procurement/Besch.h"

#include "procurement/BeschFigures.h"

#include "procurement/BeschButtons.h"
#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "rtl/TypedFigure.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"
#include "ui/TypedWork.h"

#include <QScopedValueRollback>

#include <cmath>

#include <utility>

namespace {

// Shown by stepKennzahlPeriod when "vorwärts" would go past the last article of the count; the
// entry stays on the article it shows.
const QString kKennzahlEndOfList =
    QStringLiteral("Ende der Zahl der\nArtikel/Unternehmen/Perioden erreicht!");
// The counterpart for "rückwärts" past article 1, shown by the same step when the next number
// would fall below 1.
const QString kKennzahlStartOfList =
    QStringLiteral("Anfang der Zahl der\nArtikel/Unternehmen/Perioden erreicht!");
// Asked after the last end-stock field is taken and again when the keys enter the entry panel
// while end stocks are still open.
const QString kKennzahlTakeOver = QStringLiteral("Werte übernehmen?");

// Entry rows of the entry panel, top to bottom: field number and caption.
struct KennzahlRow {
    // The number in the object names EditKennzahlEin<field> and LabelKennzahlEin<field>;
    // KennzahlEdit and KennzahlLabel find the row's widgets by it, and the Enter handler of the
    // row's field receives it.
    int field;
    // A UTF-8 literal read with QString::fromUtf8; the captions of rows 1, 4 and 9 are later
    // rebuilt with the stock unit word or the currency sign appended.
    const char* caption;
};
// The order here is the screen order, not the field order: the price (12) stands right below the
// opening stock. layoutKennzahlRows, focusFirstKennzahlField and the search for a refused figure
// in storeKennzahlPeriod all walk the rows in this order, and each field from 1 to 12 appears
// once.
const KennzahlRow kKennzahlRows[] = {
    {1, "Anfangsbestand in "},
    {12, "Preis pro ME"},
    {2, "Zahl der Endbestände (max. 12)"},
    {3, "Durchschnittlicher Lagerbestand"},
    {4, "Wareneinsatz in "},
    {5, "Anfangsbestand"},
    {6, "Zugang"},
    {7, "Endbestand"},
    {8, "Umschlagshäufigkeit"},
    {9, "Handlungskosten in "},
    {10, "Handlungskosten in %"},
    {11, "Gewinnzuschlag in %"},
};
// The top of the first row, below the step buttons and the article number label at y 38.
constexpr int kKennzahlRowTop = 58;
// Row height plus gap; with it a panel 400 pixels high holds (400 - 58) / 24 = 14 rows, so all
// twelve fit in one column, while one 250 high holds 8 and puts the rest in a second column.
constexpr int kKennzahlRowStep = 24;
// The first column's fields never start left of this; a wider label pushes them further right.
constexpr int kKennzahlEditLeft = 250;  // in the first column
constexpr int kKennzahlEditWidth = 110;
constexpr int kKennzahlBesideWidth = 80;
// The narrowest the entry panel gets, whatever columns the rows take.
constexpr int kKennzahlPanelWidth = 460;  // "bekannt" and "Berechnen" right of their field

// Joins the help lines with line breaks into the one text a message box shows.
QString KennzahlSummaryText(const QStringList& lines)
{
    return lines.join(u'\n');
}

// Selects an item without running the group's click handler.
void KennzahlSelectQuietly(TRadioGroup& group, int item)
{
    // std::exchange takes the handler out and leaves nullptr in its place, so the selection below
    // cannot run kennzahlChoiceClick or the rate dialog; the handler is put back right after.
    const TNotifyEvent click = std::exchange(group.OnClick, nullptr);
    group.SetItemIndex(item);
    group.OnClick = click;
}

}  // namespace

// --- building ---------------------------------------------------------------------

void TFormBeschaffung::buildKennzahlPanel()
{
    // The key-figure panel sits at the top of the form; its height is set again whenever the
    // choice part or the output row is swapped in, to the title plus the part shown plus 2 pixels.
    PanelKennZahl = ui::NewPanel(this, QStringLiteral("PanelKennZahl"), alTop, 300);
    PanelKennZahl->SetHelpContext(240);
    PanelKennzahlTitel =
        ui::NewPanel(PanelKennZahl, QStringLiteral("PanelKennzahlTitel"), alTop, 25);
    PanelKennzahlTitel->SetCaption(QStringLiteral("Lagerkennzahlen"));
    PanelKennzahlTitel->SetFontBold(true);
    // The choice part (buttons, count and radio groups) goes into the same panel before the output
    // row is built.
    buildKennzahlChoice();

    // The output row, with its table buttons and print, stays hidden until an evaluation replaces
    // the choice part with it.
    PanelKennzahlAus = ui::NewPanel(PanelKennZahl, QStringLiteral("PanelKennzahlAus"), alTop, 38);
    BitBtnKennzahlNeu =
        ui::NewButton<TBitBtn>(PanelKennzahlAus, QStringLiteral("BitBtnKennzahlNeu"),
                               QStringLiteral("Neue Eingabe"), 10, 6, 120, 27);
    BitBtnKennzahlNeu->SetHint(QStringLiteral("Neue Daten eingeben oder Daten ändern"));
    BitBtnUmschlag = ui::NewButton<TBitBtn>(PanelKennzahlAus, QStringLiteral("BitBtnUmschlag"),
                                            QStringLiteral("Lager"), 136, 6, 90, 27);
    BitBtnUmschlag->SetHint(QStringLiteral("Anzeige von Lagerkennzahlen"));
    BitBtnEinsatz = ui::NewButton<TBitBtn>(PanelKennzahlAus, QStringLiteral("BitBtnEinsatz"),
                                           QStringLiteral("Wirtschaftlichkeit"), 232, 6, 150, 27);
    BitBtnEinsatz->SetHint(QStringLiteral("Wirtschaftlichkeitsanalyse"));
    // Holds the interest-rate caption of an evaluation; hidden while there is none, and printed
    // only while visible.
    LabelKennzahlAus1 =
        ui::NewControl<TLabel>(PanelKennzahlAus, QStringLiteral("LabelKennzahlAus1"));
    LabelKennzahlAus1->SetLeft(400);
    LabelKennzahlAus1->SetTop(12);
    LabelKennzahlAus1->Hide();
    SpeedButtonKennzahlDrucken = ui::NewControl<TSpeedButton>(
        PanelKennzahlAus, QStringLiteral("SpeedButtonKennzahlDrucken"));
    SpeedButtonKennzahlDrucken->SetCaption(QStringLiteral("Drucken"));
    SpeedButtonKennzahlDrucken->SetHint(QStringLiteral("Tabelle drucken"));
    SpeedButtonKennzahlDrucken->SetBounds(700, 5, 84, 28);
    // Both the output row and the whole key-figure panel start hidden; ButtonKennzahlenClick shows
    // the panel with its choice part.
    PanelKennzahlAus->Hide();
    BitBtnKennzahlNeu->OnClick = [this] { BitBtnKennzahlNeuClick(); };
    BitBtnUmschlag->OnClick = [this] { BitBtnUmschlagClick(); };
    BitBtnEinsatz->OnClick = [this] { BitBtnEinsatzClick(); };
    SpeedButtonKennzahlDrucken->OnClick = [this] { SpeedButtonKennzahlDruckenClick(); };
    PanelKennZahl->Hide();

    // The entry panel is built as a child of the form, not of the key-figure panel, so it can sit
    // left-aligned below it.
    buildKennzahlEntry();

    ButtonKennzahlen->SetEnabled(true);
    // The main button runs the opening through startSubProgram with its caption text;
    // ButtonKennzahlenClick is the work it is given.
    ButtonKennzahlen->OnClick = [this] {
        startSubProgram(ButtonKennzahlen, "zu den Lagerkennzahlen",
                        [this] { ButtonKennzahlenClick(); });
    };
}

void TFormBeschaffung::buildKennzahlChoice()
{
    // 246 pixels high: the button row at the top and the four rows of radio groups below it.
    PanelKennzahlEin = ui::NewPanel(PanelKennZahl, QStringLiteral("PanelKennzahlEin"), alTop, 246);
    NewBeschButtonRow(PanelKennzahlEin, 6, 27,
                      {
                          {BitBtnKennzahlDaten, "BitBtnKennzahlDaten", "Eingabe",
                           "Daten eingeben oder ändern", 10, 100},
                          {BitBtnKennzahlDatei, "BitBtnKennzahlDatei", "Öffnen",
                           "Eingegebene Daten wieder laden", 115, 100},
                          {BitBtnKennzahlSpeichern, "BitBtnKennzahlSpeichern", "Speichern",
                           "Datei kann unter einem Namen abgespeichert werden.", 220, 100},
                          {BitBtnKennzahl, "BitBtnKennzahl", "Auswertung", "Auswertung", 325, 110},
                      });
    // "Auswertung" appears only once a case is there to evaluate: after the entry ends with OK or
    // after a file is loaded.
    BitBtnKennzahl->Hide();
    LabelKennzahlPerioden =
        ui::NewControl<TLabel>(PanelKennzahlEin, QStringLiteral("LabelKennzahlPerioden"));
    LabelKennzahlPerioden->SetCaption(QStringLiteral("Zahl der Artikel/Unternehmen/Perioden:"));
    LabelKennzahlPerioden->SetLeft(445);
    LabelKennzahlPerioden->SetTop(12);
    SpinEditKennzahl =
        ui::NewControl<TSpinEdit>(PanelKennzahlEin, QStringLiteral("SpinEditKennzahl"));
    // The article count runs from 1 to 12 and starts at 1.
    SpinEditKennzahl->SetMinValue(1);
    SpinEditKennzahl->SetMaxValue(12);
    SpinEditKennzahl->SetValue(1);
    SpinEditKennzahl->SetBounds(712, 8, 60, 22);
    // A text mirror of the count at the same place, hidden; kennzahlCountTaken writes the count
    // into it and EditKennzahlPeriodenExit reads it back.
    EditKennzahlPerioden =
        ui::NewControl<TEdit>(PanelKennzahlEin, QStringLiteral("EditKennzahlPerioden"));
    EditKennzahlPerioden->SetBounds(712, 8, 60, 22);
    EditKennzahlPerioden->Hide();

    // Item 0 keeps stocks in money units, item 1 in quantity units, the only choice that shows the
    // price row.
    RadioGroupMaterial =
        ui::NewRadioGroup(PanelKennzahlEin, QStringLiteral("RadioGroupMaterial"),
                          QStringLiteral("AUSWAHL: Bestände in "), 2,
                          {QStringLiteral("Geldeinheiten"), QStringLiteral("Mengeneinheiten")});
    RadioGroupMaterial->SetBounds(10, 40, 360, 48);
    RadioGroupMaterial->SetItemIndex(0);
    RadioGroupKennzahlBestand =
        ui::NewRadioGroup(PanelKennzahlEin, QStringLiteral("RadioGroupKennzahlBestand"),
                          QStringLiteral("AUSWAHL: Durchschnittlicher Lagerbestand"), 1,
                          {QStringLiteral("LAGERBESTAND AUS ANFANGS- UND ENDBESTÄNDEN BERECHNEN"),
                           QStringLiteral("LAGERSTAND DIREKT EINGEBEN")});
    RadioGroupKennzahlBestand->SetBounds(376, 40, 412, 62);  // inside the 792-pixel design width
    RadioGroupKennzahlWarenEinsatz =
        ui::NewRadioGroup(PanelKennzahlEin, QStringLiteral("RadioGroupKennzahlWarenEinsatz"),
                          QStringLiteral("AUSWAHL: Wareneinsatz"), 3,
                          {QStringLiteral("DIREKT"), QStringLiteral("ZUGÄNGE, ENDBESTAND"),
                           QStringLiteral("UMSCHLAGSHÄUFIGKEIT")});
    RadioGroupKennzahlWarenEinsatz->SetBounds(10, 106, 560, 48);
    // A help button that only shows a fixed text about the goods-used choice.
    BitBtn1 = ui::NewButton<TBitBtn>(PanelKennzahlEin, QStringLiteral("BitBtn1"),
                                     QStringLiteral("?"), 576, 120, 26, 24);
    BitBtn1->SetHint(QStringLiteral("Hilfe zu den Auswahlmöglichkeiten"));
    RadioGroupKennzahlHaKosten =
        ui::NewRadioGroup(PanelKennzahlEin, QStringLiteral("RadioGroupKennzahlHaKosten"),
                          QStringLiteral("AUSWAHL: Handlungskosten, Gewinnzuschlag, Zinssatz"), 1,
                          {QStringLiteral("Handlungskosten in € und Gewinnzuschlag"),
                           QStringLiteral("Handlungskosten in % und Gewinnzuschlag"),
                           QStringLiteral("Handlungskosten und Gewinnzuschlag nicht bekannt")});
    RadioGroupKennzahlHaKosten->SetBounds(10, 160, 400, 80);
    BitBtn2 = ui::NewButton<TBitBtn>(PanelKennzahlEin, QStringLiteral("BitBtn2"),
                                     QStringLiteral("?"), 416, 174, 26, 24);
    BitBtn2->SetHint(QStringLiteral("Hilfe zu den Auswahlmöglichkeiten"));
    RadioGroupKennzahlZins =
        ui::NewRadioGroup(PanelKennzahlEin, QStringLiteral("RadioGroupKennzahlZins"),
                          QStringLiteral("AUSWAHL: Jahreszinsfuß"), 1,
                          {QStringLiteral("Kalkulationszinsfuß bekannt"),
                           QStringLiteral("Kalkulationszinsfuß nicht bekannt")});
    RadioGroupKennzahlZins->SetBounds(450, 160, 336, 62);

    BitBtnKennzahlDaten->OnClick = [this] { BitBtnKennzahlDatenClick(); };
    BitBtnKennzahlDatei->OnClick = [this] { BitBtnKennzahlDateiClick(); };
    BitBtnKennzahlSpeichern->OnClick = [this] { BitBtnKennzahlSpeichernClick(); };
    BitBtnKennzahl->OnClick = [this] { BitBtnKennzahlClick(); };
    // The count rule goes in before the handlers so that every later change of the count box
    // passes through it.
    ownKennzahlCount();
    EditKennzahlPerioden->OnExit = [this] { EditKennzahlPeriodenExit(); };
    // Enter in the count text moves on to "Eingabe" as it does in the spin box.
    EditKennzahlPerioden->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(BitBtnKennzahlDaten, key);
    };
    // The count box is the one the user types into: Enter goes on to "Eingabe".
    SpinEditKennzahl->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(BitBtnKennzahlDaten, key);
    };
    // Each of these four groups hides fields with its choice, so the click goes through
    // kennzahlChoiceClick, which may ask before the group's own handler runs.
    RadioGroupMaterial->OnClick = [this] {
        kennzahlChoiceClick(RadioGroupMaterial, &TFormBeschaffung::RadioGroupMaterialClick);
    };
    RadioGroupKennzahlBestand->OnClick = [this] {
        kennzahlChoiceClick(RadioGroupKennzahlBestand,
                            &TFormBeschaffung::RadioGroupKennzahlBestandClick);
    };
    RadioGroupKennzahlWarenEinsatz->OnClick = [this] {
        kennzahlChoiceClick(RadioGroupKennzahlWarenEinsatz,
                            &TFormBeschaffung::RadioGroupKennzahlWarenEinsatzClick);
    };
    RadioGroupKennzahlHaKosten->OnClick = [this] {
        kennzahlChoiceClick(RadioGroupKennzahlHaKosten,
                            &TFormBeschaffung::RadioGroupKennzahlHaKostenClick);
    };
    // The interest group hides no entry field; its handler asks for the rate itself and needs no
    // guard.
    RadioGroupKennzahlZins->OnClick = [this] { RadioGroupKennzahlZinsClick(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

void TFormBeschaffung::buildKennzahlEntry()
{
    // Left-aligned on the form; layoutKennzahlRows may widen it past this start width when a
    // second column is needed.
    PanelKennzahlPerioden = ui::NewPanel(this, QStringLiteral("PanelKennzahlPerioden"), alLeft);
    PanelKennzahlPerioden->SetWidth(kKennzahlPanelWidth);
    BitBtnKennzahlZurueck =
        ui::NewButton<TBitBtn>(PanelKennzahlPerioden, QStringLiteral("BitBtnKennzahlZurueck"),
                               QStringLiteral("<"), 10, 4, 30, 27);
    BitBtnKennzahlZurueck->SetHint(QStringLiteral("rückwärts"));
    BitBtnKennzahlVor =
        ui::NewButton<TBitBtn>(PanelKennzahlPerioden, QStringLiteral("BitBtnKennzahlVor"),
                               QStringLiteral(">"), 44, 4, 30, 27);
    BitBtnKennzahlVor->SetHint(QStringLiteral("vorwärts "));
    BitBtnKennzahlOK =
        ui::NewButton<TBitBtn>(PanelKennzahlPerioden, QStringLiteral("BitBtnKennzahlOK"),
                               QStringLiteral("Eingabe beenden"), 80, 4, 140, 27);
    BitBtnKennzahlOK->SetHint(QStringLiteral("Eingabe beenden und Daten übernehmen"));
    LabelKennzahlPeriodenTitel =
        ui::NewControl<TLabel>(PanelKennzahlPerioden, QStringLiteral("LabelKennzahlPeriodenTitel"));
    LabelKennzahlPeriodenTitel->SetCaption(QStringLiteral("Eingabe der Daten"));
    LabelKennzahlPeriodenTitel->SetLeft(232);
    LabelKennzahlPeriodenTitel->SetTop(10);
    LabelKennzahlNr =
        ui::NewControl<TLabel>(PanelKennzahlPerioden, QStringLiteral("LabelKennzahlNr"));
    LabelKennzahlNr->SetLeft(10);
    LabelKennzahlNr->SetTop(38);

    // Each row gets its label and its field, named by the row's field number; the field's Enter
    // handler learns which field it is from the captured number.
    for (const KennzahlRow& row : kKennzahlRows) {
        auto* label = ui::NewControl<TLabel>(PanelKennzahlPerioden,
                                             QStringLiteral("LabelKennzahlEin%1").arg(row.field));
        label->SetCaption(QString::fromUtf8(row.caption));
        auto* edit = ui::NewControl<TEdit>(PanelKennzahlPerioden,
                                           QStringLiteral("EditKennzahlEin%1").arg(row.field));
        // Copied so the lambda holds the number by value and needs nothing of the loop variable
        // after the loop.
        const int field = row.field;
        edit->OnKeyPress = [this, field](QChar& key) { EditKennzahlEinKeyPress(field, key); };
        // "Berechnen" belongs to the average stock row: it opens the end-stock fields from which
        // the average is worked out.
        if (field == 3) {
            BitBtnKennzahlEndBestand = ui::NewButton<TBitBtn>(
                PanelKennzahlPerioden, QStringLiteral("BitBtnKennzahlEndBestand"),
                QStringLiteral("Berechnen"), 0, 0, kKennzahlBesideWidth, 24);
            BitBtnKennzahlEndBestand->OnClick = [this] { BitBtnKennzahlEndBestandClick(); };
        }
        // "bekannt" belongs to the price row: ticking it shows the price field, unticking hides it
        // and keeps its figure.
        if (field == 12) {
            CheckBoxPreis =
                ui::NewControl<TCheckBox>(PanelKennzahlPerioden, QStringLiteral("CheckBoxPreis"));
            CheckBoxPreis->SetCaption(QStringLiteral("bekannt"));
            CheckBoxPreis->OnClick = [this] { CheckBoxPreisClick(); };
        }
    }
    // Laid out once now and again on every resize, since how many rows a column takes depends on
    // the panel's height.
    layoutKennzahlRows();
    PanelKennzahlPerioden->OnResize = [this] { layoutKennzahlRows(); };
    // Only the opening stock, the end-stock count, the overhead rate, the profit markup and the
    // price check or pass on a figure when left.
    KennzahlEdit(1)->OnExit = [this] { EditKennzahlEin1Exit(); };
    KennzahlEdit(2)->OnExit = [this] { EditKennzahlEin2Exit(); };
    KennzahlEdit(10)->OnExit = [this] { EditKennzahlEin10Exit(); };
    KennzahlEdit(11)->OnExit = [this] { EditKennzahlEin11Exit(); };
    KennzahlEdit(12)->OnExit = [this] { EditKennzahlEin12Exit(); };
    BitBtnKennzahlZurueck->OnClick = [this] { BitBtnKennzahlZurueckClick(); };
    BitBtnKennzahlVor->OnClick = [this] { BitBtnKennzahlVorClick(); };
    BitBtnKennzahlOK->OnClick = [this] { BitBtnKennzahlOKClick(); };
    // Coming back into the entry panel from open end-stock fields offers to take them over.
    PanelKennzahlPerioden->OnEnter = [this] { PanelKennzahlPeriodenEnter(); };
    PanelKennzahlPerioden->Hide();
}

// The rows the choices show, top to bottom without gaps; where the panel is
// too low for them (a small screen), the rest goes on in a second column
// and the panel widens to hold it. The field a row asks for stands right of
// its label, "bekannt" and "Berechnen" right of their field.
void TFormBeschaffung::layoutKennzahlRows()
{
    // At least one row per column, even when the panel is lower than the first row's top.
    const int perColumn =
        std::max(1, (PanelKennzahlPerioden->Height() - kKennzahlRowTop) / kKennzahlRowStep);
    // Rows hidden by the choices are skipped, so the shown rows close up without gaps and only
    // they decide the column breaks.
    QList<QList<int>> columns{{}};
    for (const KennzahlRow& row : kKennzahlRows) {
        if (KennzahlLabel(row.field)->isHidden())
            continue;
        // A full column opens the next one.
        if (columns.last().size() == perColumn)
            columns.append(QList<int>());
        columns.last().append(row.field);
    }
    int left = 0;
    for (const QList<int>& column : columns) {
        // The widest caption in this column, measured in pixels with the label's own font.
        int labelWidth = 0;
        for (int field : column)
            labelWidth = std::max(labelWidth, KennzahlLabel(field)->fontMetrics().horizontalAdvance(
                                                  KennzahlLabel(field)->Caption()));
        // First column: fields at 250 or 18 pixels past the widest caption, whichever is further
        // right; a caption 260 pixels wide gives max(250, 278) = 278. Later columns start at the
        // previous column's right edge.
        const int editLeft =
            left == 0 ? std::max(kKennzahlEditLeft, 10 + labelWidth + 8) : left + labelWidth + 18;
        // The column's right edge, widened below when a checkbox or the "Berechnen" button stands
        // beside a field.
        int right = editLeft + kKennzahlEditWidth;
        int top = kKennzahlRowTop;
        for (int field : column) {
            KennzahlLabel(field)->SetLeft(left + 10);
            KennzahlLabel(field)->SetTop(top + 3);
            KennzahlEdit(field)->SetBounds(editLeft, top, kKennzahlEditWidth, 22);
            const int besideLeft = editLeft + kKennzahlEditWidth + 8;
            if (field == 12)
                CheckBoxPreis->SetBounds(besideLeft, top, kKennzahlBesideWidth, 22);
            if (field == 3)
                BitBtnKennzahlEndBestand->SetBounds(besideLeft, top - 1, kKennzahlBesideWidth, 24);
            // The price row always reserves room for "bekannt"; the average row does so only while
            // "Berechnen" is shown.
            if (field == 12 || (field == 3 && !BitBtnKennzahlEndBestand->isHidden()))
                right = std::max(right, besideLeft + kKennzahlBesideWidth);
            top += kKennzahlRowStep;
        }
        // The next column begins where this one ended.
        left = right;
    }
    // Never narrower than 460 pixels; two columns ending at 700 give a panel 710 wide.
    PanelKennzahlPerioden->SetWidth(std::max(kKennzahlPanelWidth, left + 10));
}

// Found by object name among the entry panel's children; fields 1 to 12 exist once
// buildKennzahlEntry has run, any other number gives nullptr.
TEdit* TFormBeschaffung::KennzahlEdit(int field) const
{
    return PanelKennzahlPerioden->findChild<TEdit*>(QStringLiteral("EditKennzahlEin%1").arg(field));
}

TLabel* TFormBeschaffung::KennzahlLabel(int field) const
{
    return PanelKennzahlPerioden->findChild<TLabel*>(
        QStringLiteral("LabelKennzahlEin%1").arg(field));
}

// --- opening and the choices -------------------------------------------------------------

void TFormBeschaffung::ButtonKennzahlenClick()
{
    KennzahlState& k = Besch.Kennzahl;
    HideAllPanels();
    // Sized for title and choice part only, so the hidden output row takes no room.
    PanelKennZahl->SetHeight(PanelKennzahlTitel->Height() + PanelKennzahlEin->Height() + 2);
    EditKennzahlPerioden->SetText(QString());
    LabelKennzahlAus1->SetCaption(QString());
    // The opening choices: rate not known, overhead and markup not known, goods used typed
    // directly, average stock typed directly.
    RadioGroupKennzahlZins->SetItemIndex(1);
    RadioGroupKennzahlHaKosten->SetItemIndex(2);
    RadioGroupKennzahlWarenEinsatz->SetItemIndex(0);
    RadioGroupKennzahlBestand->SetItemIndex(1);
    Memo->SetLines(KeyFigureIntroLines());
    Memo->Show();
    // The case starts empty: the figures reset, no rate remembered for the dialog, no figure kept
    // for a hidden field.
    k.ResetKeyFigures();
    kennzahlRateOffered.clear();
    forgetKennzahlKeptFigures();
    // Every field gets a single blank rather than an empty text.
    for (int f = 1; f <= 12; ++f)
        KennzahlEdit(f)->SetText(QStringLiteral(" "));
    for (TBitBtn* b : {BitBtnKennzahlDatei, BitBtnKennzahlDaten, BitBtnKennzahlSpeichern})
        b->Show();
    PanelKennzahlAus->Hide();
    PanelKennzahlEin->Show();
    PanelKennZahl->Show();
    // Run directly to set the unit word, the price row and, through the goods-used handler, the
    // goods-used rows for the material choice as it stands.
    RadioGroupMaterialClick();
    // The count is free again, back at 1, and written into the state and its text mirror.
    lockKennzahlCount(false);
    SpinEditKennzahl->SetValue(1);
    kennzahlCountTaken(1);
    SpinEditKennzahl->SetFocus();
    KeyPriceMode = false;
    // Records the choices as shown, so a refused change later has an index to go back to.
    noteKennzahlChoices();
}

void TFormBeschaffung::forgetKennzahlKeptFigures()
{
    // Drops what the twelve fields held while hidden, so no figure of an earlier article or case
    // comes back when a choice shows its field again.
    for (int f = 1; f <= 12; ++f)
        keptFigures.erase(KennzahlEdit(f));
}

void TFormBeschaffung::noteKennzahlChoices()
{
    // The interest group is left out: its clicks do not go through kennzahlChoiceClick, which is
    // where these records are read.
    for (const TRadioGroup* g : {RadioGroupMaterial, RadioGroupKennzahlBestand,
                                 RadioGroupKennzahlWarenEinsatz, RadioGroupKennzahlHaKosten})
        KennzahlChoiceShown[g] = g->ItemIndex();
}

void TFormBeschaffung::ownKennzahlCount()
{
    // A count lowered under articles typed asks first: "Nein" keeps them
    // and the count; "Ja" drops them, so every button then sees the count
    // the box shows.
    SpinEditKennzahl->SetCountRule(
        {.held =
             [] {
                 // The count held is the larger of the count and the last article with figures, so
                 // articles typed beyond a lowered count still count as held.
                 const KennzahlState& k = Besch.Kennzahl;
                 // Example: count 3 with articles up to 5 taken gives 5, and lowering to 3 asks
                 // about articles 4 to 5.
                 return std::max(k.ArticleCount, k.LastArticleTaken());
             },
         .take = [this](int n) { kennzahlCountTaken(n); },
         .holdsFigures = [](int i) { return Besch.Kennzahl.ArticleTaken[size_t(i)]; },
         .dropItem = [](int i) { Besch.Kennzahl.DropArticlesAfter(i - 1); },
         .question =
             [](int first, int last) {
                 // One article named alone, several as a range: first 4 and last 6 give "des 4.
                 // bis 6.".
                 const QString which = first == last
                                           ? QStringLiteral("des %1.").arg(last)
                                           : QStringLiteral("des %1. bis %2.").arg(first).arg(last);
                 return QStringLiteral("Die Daten ") + which +
                        QStringLiteral(" Artikels/Unternehmens/der Periode gehen "
                                       "verloren.\nWollen Sie die Zahl trotzdem "
                                       "verringern?");
             }});
}

void TFormBeschaffung::kennzahlCountTaken(int n)
{
    // The text mirror and the state change together, so both show the count the box has taken.
    EditKennzahlPerioden->SetText(QString::number(n));
    Besch.Kennzahl.ArticleCount = n;
}

void TFormBeschaffung::EditKennzahlPeriodenExit()
{
    // A count that is not a whole number becomes 0.
    int n = 0;
    Besch.Kennzahl.ArticleCount = rtl::TryStrToInt(EditKennzahlPerioden->Text(), n) ? n : 0;
}

// The first field on screen takes the keys, its text selected: never the
// count above the entry nor a button, where a figure typed would go astray.
void TFormBeschaffung::focusFirstKennzahlField()
{
    // Nothing to focus while the entry panel is hidden.
    if (!PanelKennzahlPerioden->Visible())
        return;
    // Walked in screen order, so the price field, when shown, comes before the end-stock count.
    for (const KennzahlRow& row : kKennzahlRows) {
        TEdit* edit = KennzahlEdit(row.field);
        if (!edit->isHidden() && edit->isEnabled()) {
            ui::PlaceFocus(edit);
            return;
        }
    }
}

// The entry fields shown once the groups' choices stand as now selected
// (the rules of the groups' handlers); a field no group governs keeps its
// state.
std::array<bool, 13> TFormBeschaffung::kennzahlFieldsShownByChoices() const
{
    // Index 0 is unused; each field starts as it is now, so a field no group governs keeps its
    // visibility.
    std::array<bool, 13> shown{};
    for (int f = 1; f <= 12; ++f)
        shown[f] = !KennzahlEdit(f)->isHidden();
    // The price shows only in quantity units with "bekannt" ticked.
    shown[12] = RadioGroupMaterial->ItemIndex() == 1 && CheckBoxPreis->Checked();
    const bool compute = RadioGroupKennzahlBestand->ItemIndex() == 0;
    // Computing the average shows opening stock and end-stock count; typing it shows the average
    // field, which computing leaves as it is.
    shown[1] = shown[2] = compute;
    if (!compute)
        shown[3] = true;
    // Goods used: 0 shows the direct figure (4), 1 the stock block (5 to 7), 2 the turnover rate
    // (8).
    const int used = RadioGroupKennzahlWarenEinsatz->ItemIndex();
    shown[4] = used == 0;
    shown[5] = shown[6] = shown[7] = used == 1;
    shown[8] = used == 2;
    // Overhead: 0 shows the amount (9), 1 the rate (10); the markup (11) shows for both and hides
    // only when neither is known.
    const int overhead = RadioGroupKennzahlHaKosten->ItemIndex();
    shown[9] = overhead == 0;
    shown[10] = overhead == 1;
    shown[11] = overhead != 2;
    return shown;
}

void TFormBeschaffung::kennzahlChoiceClick(TRadioGroup* group, void (TFormBeschaffung::*handler)())
{
    // Whether work was typed before this change, read first because the handler below may change
    // what counts as typed.
    const bool typed = ui::HasTypedWork(this);
    // A field the choice hides counts as 0: a figure it held other than 0
    // goes. Asked before anything changes, so the question stands over the
    // entry as it is.
    const std::array<bool, 13> after = kennzahlFieldsShownByChoices();
    bool drops = false;
    for (int f = 1; f <= 12; ++f) {
        double v = 0;
        // Only a figure that parses and is not 0 is at stake; a blank, a single space or 0 is lost
        // by nothing.
        const bool figure = rtl::TryStrToFloat(rtl::Trim(KennzahlEdit(f)->Text()), v) && v != 0;
        // A field is dropped only when it shows now and the new choices would hide it.
        drops = drops || (!KennzahlEdit(f)->isHidden() && !after[f] && figure);
    }
    const auto previous = KennzahlChoiceShown.find(group);
    // Asked only with typed work, a figure that would go, and an earlier index recorded for this
    // group to fall back on.
    const bool asks = typed && drops && previous != KennzahlChoiceShown.end();
    // "Nein" puts the group back on its earlier item without running any handler, and nothing else
    // changes.
    if (asks && !ui::ConfirmStartOver(this)) {
        KennzahlSelectQuietly(*group, previous->second);
        return;
    }
    (this->*handler)();
    // The new index becomes the one to fall back on next time.
    KennzahlChoiceShown[group] = group->ItemIndex();
    // "Ja" to starting anew: the case before goes whole, none of its
    // articles is evaluated again.
    if (asks)
        startEmptyKennzahlCase();
    else if (typed)
        ui::MarkWorkTyped(this);
}

void TFormBeschaffung::startEmptyKennzahlCase()
{
    KennzahlState& k = Besch.Kennzahl;
    // The rate stays through the reset below, which would otherwise clear it.
    const double rate = k.YearInterestPercent;  // a choice on screen, kept as shown
    k.ResetKeyFigures();
    k.YearInterestPercent = rate;
    // The new case takes the count the box shows and starts at article 1.
    k.ArticleCount = SpinEditKennzahl->Value();
    k.CurrentArticle = 1;
    BitBtnKennzahl->Hide();
    PanelStringGrid->Hide();
    forgetKennzahlKeptFigures();
    // With the entry open, article 1 of the empty case is shown and takes the keys; with it closed
    // only the fields are blanked.
    if (PanelKennzahlPerioden->Visible()) {
        ButtonFLoeschClick();
        LabelKennzahlNr->SetCaption(QStringLiteral("1. Artikel/Unternehmen/Perioden"));
        showKennzahlPeriod();
        focusFirstKennzahlField();
    } else {
        for (int f = 1; f <= 12; ++f)
            KennzahlEdit(f)->SetText(QStringLiteral(" "));
    }
}

void TFormBeschaffung::RadioGroupMaterialClick()
{
    KennzahlState& k = Besch.Kennzahl;
    // Item 1: quantity units, "ME" as unit word, price row shown with its field following the
    // tick.
    if (RadioGroupMaterial->ItemIndex() == 1) {
        Besch.StockUnitWord = QStringLiteral("ME");
        CheckBoxPreis->Show();
        KennzahlLabel(12)->Show();
        KennzahlEdit(12)->SetVisible(CheckBoxPreis->Checked());
        k.QuantityMode = true;
    } else {
        // Money units take the currency sign as unit word and hide the whole price row.
        Besch.StockUnitWord = Besch.BeschCurrencySign;
        KennzahlEdit(12)->Hide();
        KennzahlLabel(12)->Hide();
        CheckBoxPreis->Hide();
        k.QuantityMode = false;
    }
    // Captions carry the unit word, as "Anfangsbestand in ME" in quantity units.
    KennzahlLabel(1)->SetCaption(QStringLiteral("Anfangsbestand in ") + Besch.StockUnitWord);
    KennzahlLabel(4)->SetCaption(QStringLiteral("Wareneinsatz in ") + Besch.StockUnitWord);
    // The goods-used rows are rebuilt too, since the caption of field 4 holds the unit word.
    RadioGroupKennzahlWarenEinsatzClick();
}

void TFormBeschaffung::RadioGroupKennzahlBestandClick()
{
    // Item 0 works the average out of opening and end stocks; item 1 has it typed.
    const bool compute = RadioGroupKennzahlBestand->ItemIndex() == 0;
    Besch.Kennzahl.AvgStockComputed = compute;
    // "Berechnen", the end-stock count and the labels of rows 1 and 2 follow the choice.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnKennzahlEndBestand, KennzahlEdit(2),
                                                      KennzahlLabel(1), KennzahlLabel(2)})
        w->setVisible(compute);
    // The opening stock hidden counts 0; what it held comes back with it.
    showFieldKeepingFigure(KennzahlEdit(1), compute, QStringLiteral("0"));
    // Typed directly, the average must be shown; computed, its field keeps its state and
    // "Berechnen" fills it.
    if (!compute)
        KennzahlEdit(3)->Show();
    // The rows close up to the new visibility before the focus is placed.
    layoutKennzahlRows();
    focusFirstKennzahlField();
}

void TFormBeschaffung::RadioGroupKennzahlWarenEinsatzClick()
{
    KennzahlState& k = Besch.Kennzahl;
    const int item = RadioGroupKennzahlWarenEinsatz->ItemIndex();
    // Exactly one of the three flags is true for items 0 to 2.
    k.GoodsUsedGiven = item == 0;
    k.GoodsUsedComputed = item == 1;
    k.GoodsUsedFromTurnover = item == 2;
    const QString zero = QStringLiteral("0");
    // A hidden way counts 0; what its fields held comes back with it.
    auto setRow = [&](int field, bool visible, bool clear) {
        KennzahlLabel(field)->SetVisible(visible);
        if (clear || visible)
            showFieldKeepingFigure(KennzahlEdit(field), visible, zero);
        else
            KennzahlEdit(field)->SetVisible(false);
    };
    if (item == 0) {
        // Direct: only the goods-used amount, the stock block and turnover counting 0.
        KennzahlLabel(4)->SetCaption(QStringLiteral("Wareneinsatz in ") + Besch.StockUnitWord);
        setRow(4, true, false);
        for (int f : {5, 6, 7, 8})
            setRow(f, false, true);
    } else if (item == 1) {
        // From stocks: row 4 becomes a heading over fields 5 to 7, its own field hidden and
        // counting 0.
        KennzahlLabel(4)->SetCaption(QStringLiteral("Wareneinsatz in ") + Besch.StockUnitWord +
                                     QStringLiteral(" berechnen aus:"));
        KennzahlLabel(4)->Show();
        showFieldKeepingFigure(KennzahlEdit(4), false, zero);
        for (int f : {5, 6, 7})
            setRow(f, true, false);
        setRow(8, false, true);
    } else if (item == 2) {
        // From the turnover rate: only field 8 shows.
        setRow(4, false, true);
        for (int f : {5, 6, 7})
            setRow(f, false, true);
        setRow(8, true, false);
    }
    layoutKennzahlRows();
    // With the entry closed no focus is placed.
    if (!PanelKennzahlPerioden->Visible())
        return;
    // In money units the first field in screen order takes the keys.
    if (!k.QuantityMode) {
        focusFirstKennzahlField();
        return;
    }
    // In quantity units the keys go to the opening stock, else the price if ticked, else the
    // end-stock count, then "Berechnen", last the average stock.
    if (KennzahlEdit(1)->Visible())
        KennzahlEdit(1)->SetFocus();
    else if (CheckBoxPreis->Checked())
        KennzahlEdit(12)->SetFocus();
    else if (KennzahlEdit(2)->Visible())
        KennzahlEdit(2)->SetFocus();
    else if (BitBtnKennzahlEndBestand->Visible())
        BitBtnKennzahlEndBestand->SetFocus();
    else
        KennzahlEdit(3)->SetFocus();
}

void TFormBeschaffung::RadioGroupKennzahlHaKostenClick()
{
    KennzahlState& k = Besch.Kennzahl;
    const int item = RadioGroupKennzahlHaKosten->ItemIndex();
    // The index itself is kept in the state, and a loaded file sets the group back from it.
    k.OverheadChoice = item;
    auto setRow = [&](int field, bool visible) {
        KennzahlLabel(field)->SetVisible(visible);
        showFieldKeepingFigure(KennzahlEdit(field), visible, QStringLiteral("0"));
    };
    if (item == 0) {
        // The overhead amount is always in money, whatever the stock unit.
        KennzahlLabel(9)->SetCaption(QStringLiteral("Handlungskosten in ") +
                                     Besch.BeschCurrencySign);
        setRow(9, true);
        setRow(10, false);
        setRow(11, true);
        k.OverheadKnown = true;
    } else if (item == 1) {
        setRow(9, false);
        setRow(10, true);
        setRow(11, true);
        k.OverheadKnown = true;
    } else if (item == 2) {
        for (int f : {9, 10, 11})
            setRow(f, false);
        k.OverheadKnown = false;
        // Not known: amount and rate go to 0 for every article up to the count, capped at
        // KennzahlMaxArticles.
        for (int a = 1; a <= std::min(k.ArticleCount, KennzahlMaxArticles); ++a) {
            k.Overhead[a] = 0;
            k.OverheadRate[a] = 0;
        }
    }
    layoutKennzahlRows();
    focusFirstKennzahlField();
}

void TFormBeschaffung::RadioGroupKennzahlZinsClick()
{
    KennzahlState& k = Besch.Kennzahl;
    // Item 0 means the rate is known, item 1 that it is not.
    if (RadioGroupKennzahlZins->ItemIndex() != 0) {
        // Not evaluated while not known, but offered again when it is.
        if (k.YearInterestPercent > 0)
            kennzahlRateOffered = rtl::EntryFigureText(k.YearInterestPercent, 0);
        // A rate not known counts 0 in the evaluation.
        k.YearInterestPercent = 0;
        return;
    }
    // Read as the fields read a figure; "bekannt" stands only with a rate.
    QString answer = kennzahlRateOffered.isEmpty() ? QStringLiteral("0") : kennzahlRateOffered;
    double rate = 0;
    // The dialog's check accepts only a number above 0 and names the error for any other text.
    const bool given =
        ui::InputFigure(QStringLiteral("Kalkulationszinsfuß"),
                        QStringLiteral("Bitte Zinssatz eingeben"), answer, [](const QString& text) {
                            double v = 0;
                            return rtl::TryStrToFloat(rtl::Trim(text), v) && v > 0
                                       ? QString()
                                       : QStringLiteral("Eingabe nicht korrekt!");
                        });
    // Cancelled, or no positive figure: the group goes back to "nicht bekannt" without running its
    // handler again, so the dialog does not reopen.
    if (!given || !rtl::TryStrToFloat(rtl::Trim(answer), rate) || !(rate > 0)) {
        KennzahlSelectQuietly(*RadioGroupKennzahlZins, 1);
        k.YearInterestPercent = 0;
        return;
    }
    // The rate counts and its trimmed text is what the dialog offers next time.
    k.YearInterestPercent = rate;
    kennzahlRateOffered = rtl::Trim(answer);
}

void TFormBeschaffung::CheckBoxPreisClick()
{
    // The price typed goes with the tick and comes back with it; a price
    // shown again takes the keys.
    const bool shown = CheckBoxPreis->Checked();
    // Hidden, the price counts as an empty text rather than 0, and what it held is kept for the
    // next tick.
    showFieldKeepingFigure(KennzahlEdit(12), shown, QString());
    // The price takes the keys only when the tick itself had the focus and the entry is open.
    if (shown && PanelKennzahlPerioden->Visible() && CheckBoxPreis->hasFocus())
        KennzahlEdit(12)->SetFocus();
}

void TFormBeschaffung::BitBtn1Click()
{
    // A fixed help text about the three ways of giving goods used.
    ui::ShowMessage(KennzahlSummaryText(
        {QStringLiteral("    AUSWAHL: Wareneinsatz  "), QStringLiteral(" "),
         QStringLiteral("    Berücksichtigung des Wareneinsatzes (Lagerabgang):"),
         QStringLiteral("    DIREKT:"),
         QStringLiteral("    - WARENEINSATZ IST BEKANNT UND KANN DIREKT EINGEGEBEN"),
         QStringLiteral("      WERDEN"), QStringLiteral("    ZUGÄNGE, ENDBESTAND"),
         QStringLiteral("    - WARENEINSATZ IST NICHT BEKANNT. ES LIEGEN ABER DATEN"),
         QStringLiteral("      AUS DEM RECHNUNGWESEN VOR  "),
         QStringLiteral("      (ANFANGSBESTAND, ZUGÄNGE, ENDBESTAND)"),
         QStringLiteral("      MIT DEREN HILFE DER WARENEINSATZ"),
         QStringLiteral("      BERECHNET WERDEN KANN "), QStringLiteral("    UMSCHLAGSHÄUFIGKEIT:"),
         QStringLiteral("    - DER WARENEINSATZ IST NICHT BEKANNT. ES LIEGT ABER"),
         QStringLiteral("      DIE UMSCHLAGSHÄUFIGKEIT VOR, MIT DEREN HILFE DER"),
         QStringLiteral("      WARENEINSATZ BERECHNET WERDEN KANN")}));
}

void TFormBeschaffung::BitBtn2Click()
{
    // A fixed help text on what overhead, markup and rate make possible.
    ui::ShowMessage(KennzahlSummaryText(
        {QStringLiteral("    AUSWAHL: Handlungskosten, Gewinnzuschlag, Zinssatz "),
         QStringLiteral(" "),
         QStringLiteral("    Wenn Handlungskosten und Gewinnzuschlag bekannt sind, können die "),
         QStringLiteral(
             "    kalkulierten Selbstkosten und der kalkulierte Gewinn ermittelt werden."),
         QStringLiteral(" "),
         QStringLiteral("    Wenn der Kalkulationszinsfuß bekannt ist, können Lagerzinssatz und "),
         QStringLiteral("    Lagerzinsen berechnet werden.")}));
}

// --- entry panel --------------------------------------------------------------------------

KennzahlFields TFormBeschaffung::kennzahlFields() const
{
    // A snapshot of the twelve texts and of which fields show, handed to the state's commit.
    KennzahlFields f;
    for (int i = 1; i <= 12; ++i)
        f.text[i] = KennzahlEdit(i)->Text();
    // The average counts only while visible, the price only while its field shows.
    f.avgStockVisible = KennzahlEdit(3)->Visible();
    f.priceVisible = KennzahlEdit(12)->Visible();
    // True when goods used come from opening stock, additions and closing stock.
    f.openingIsStockBlock = RadioGroupKennzahlWarenEinsatz->ItemIndex() == 1;
    return f;
}

bool TFormBeschaffung::storeKennzahlPeriod()
{
    KennzahlFields f = kennzahlFields();
    // A visible average left blank shows 0 in its field.
    if (f.avgStockVisible && rtl::Trim(f.text[3]).isEmpty())
        KennzahlEdit(3)->SetText(QStringLiteral("0"));
    // An empty message means the article was accepted.
    const QString message = CommitArticleInput(Besch.Kennzahl, f);
    if (!message.isEmpty()) {
        // The entry stays open on the first figure it refused, named by
        // its caption.
        int refused = 0;
        // The first shown field in screen order whose text is not a number of 0 or more is the one
        // named and focused; none found leaves the message alone.
        for (const KennzahlRow& row : kKennzahlRows) {
            const TEdit* edit = KennzahlEdit(row.field);
            double v = 0;
            if (!edit->isHidden() && !(rtl::TryStrToFloat(rtl::Trim(edit->Text()), v) && v >= 0)) {
                refused = row.field;
                break;
            }
        }
        // Named by its caption with a colon added: "Zugang" gives "Zugang:", while a caption
        // already ending in ":" stays as it is.
        QString name = refused ? KennzahlLabel(refused)->Caption().trimmed() : QString();
        if (!name.isEmpty() && !name.endsWith(u':'))
            name += u':';
        ui::ShowMessage(name.isEmpty() ? message : name + QLatin1Char('\n') + message);
        if (refused)
            KennzahlEdit(refused)->SetFocus();
        return false;
    }
    // A figure past the digits held would come back cut when the article is
    // shown again: refused here, while the field still shows it as typed.
    if (Besch.Kennzahl.KennzahlInputOk &&
        refuseUnheldFigures({KennzahlEdit(1), KennzahlEdit(2), KennzahlEdit(3), KennzahlEdit(4),
                             KennzahlEdit(5), KennzahlEdit(6), KennzahlEdit(7), KennzahlEdit(8),
                             KennzahlEdit(9), KennzahlEdit(10), KennzahlEdit(11),
                             KennzahlEdit(12)})) {
        // Cleared so the caller and the state both see the article as refused.
        Besch.Kennzahl.KennzahlInputOk = false;
        return false;
    }
    return Besch.Kennzahl.KennzahlInputOk;
}

void TFormBeschaffung::showKennzahlPeriod()
{
    const KennzahlState& k = Besch.Kennzahl;
    // The texts the state holds for the article now current.
    const KennzahlFields f = ArticleFieldTexts(k, k.CurrentArticle);
    forgetKennzahlKeptFigures();  // what a choice hid belongs to the article before
    // Fields 1 to 11 take their texts; the price follows with its tick, hidden and emptied when
    // the article has none.
    for (int i = 1; i <= 11; ++i)
        KennzahlEdit(i)->SetText(f.text[i]);
    if (f.priceVisible) {
        KennzahlEdit(12)->SetText(f.text[12]);
        KennzahlEdit(12)->Show();
        CheckBoxPreis->SetChecked(true);
    } else {
        KennzahlEdit(12)->SetText(QString());
        KennzahlEdit(12)->Hide();
        CheckBoxPreis->SetChecked(false);
    }
}

void TFormBeschaffung::BitBtnKennzahlDatenClick()
{
    KennzahlState& k = Besch.Kennzahl;
    Memo->Hide();
    // The choice buttons go while the entry is open; OK brings them back.
    PanelKennzahlPerioden->SetAlign(alLeft);
    for (TBitBtn* b :
         {BitBtnKennzahlSpeichern, BitBtnKennzahl, BitBtnKennzahlDaten, BitBtnKennzahlDatei})
        b->Hide();
    // The entry begins at article 1 with the count the box shows.
    const int n = SpinEditKennzahl->Value();
    EditKennzahlPerioden->SetText(QString::number(n));
    k.ArticleCount = n;
    k.CurrentArticle = 1;
    // The three handlers set visibility and state flags from the choices before any figure is
    // shown.
    RadioGroupKennzahlBestandClick();
    RadioGroupKennzahlHaKostenClick();
    RadioGroupKennzahlWarenEinsatzClick();
    LabelKennzahlNr->SetCaption(QStringLiteral("1") +
                                QStringLiteral(". Artikel/Unternehmen/Perioden"));
    // All twelve texts of article 1, the price included.
    const KennzahlFields f = ArticleFieldTexts(k, 1);
    for (int i = 1; i <= 12; ++i)
        KennzahlEdit(i)->SetText(f.text[i]);
    forgetKennzahlKeptFigures();  // the fields show the case's figures
    // The price field shows only in quantity units and only with a price to show.
    if (f.priceVisible && k.QuantityMode)
        KennzahlEdit(12)->Show();
    PanelKennzahlPerioden->Show();
    // "bekannt" ticked when article 1 has a price other than 0.
    CheckBoxPreis->SetChecked(k.PricePerUnit[1] != 0);
    if (CheckBoxPreis->Checked() && k.QuantityMode)
        KennzahlEdit(12)->Show();
    // The count stands while its entry is open: "OK" ends the entry.
    lockKennzahlCount(true);
    // After an evaluation in which every article had a price, the entry opens on the price.
    if (KeyPriceMode)
        ui::PlaceFocus(KennzahlEdit(12));
    else
        focusFirstKennzahlField();
}

void TFormBeschaffung::lockKennzahlCount(bool locked)
{
    // The spin box and its text mirror lock and unlock together.
    SpinEditKennzahl->SetEnabled(!locked);
    EditKennzahlPerioden->SetEnabled(!locked);
}

void TFormBeschaffung::BitBtnKennzahlVorClick()
{
    stepKennzahlPeriod(+1);
}

void TFormBeschaffung::BitBtnKennzahlZurueckClick()
{
    stepKennzahlPeriod(-1);
}

void TFormBeschaffung::stepKennzahlPeriod(int step)
{
    KennzahlState& k = Besch.Kennzahl;
    ButtonFLoeschClick();
    // A refused article keeps the entry where it is.
    if (!storeKennzahlPeriod())
        return;
    const int next = k.CurrentArticle + step;
    // Past either end the message tells so and the article stays.
    if (next < 1 || next > k.ArticleCount) {
        ui::ShowMessage(step > 0 ? kKennzahlEndOfList : kKennzahlStartOfList);
        // The keys stay in the entry, on the way that is left: never on the
        // count above it, which the next figure typed would change.
        (step > 0 ? BitBtnKennzahlOK : BitBtnKennzahlVor)->SetFocus();
        return;
    }
    // The average rows are set from the choice before the next article's figures are shown.
    RadioGroupKennzahlBestandClick();
    // The article number changes only after the current one was stored.
    k.CurrentArticle = next;
    LabelKennzahlNr->SetCaption(QString::number(next) +
                                QStringLiteral(". Artikel/Unternehmen/Perioden"));
    showKennzahlPeriod();
    // The panel takes the focus first, then the first field of the new article.
    PanelKennzahlPerioden->setFocus();
    focusFirstKennzahlField();
}

void TFormBeschaffung::BitBtnKennzahlOKClick()
{
    // A refused article keeps the entry open.
    if (!storeKennzahlPeriod())
        return;
    // The three handlers bring the state flags in line with the choices before the entry closes.
    RadioGroupKennzahlBestandClick();
    RadioGroupKennzahlHaKostenClick();
    RadioGroupKennzahlWarenEinsatzClick();
    PanelKennzahlPerioden->Hide();
    // With the entry closed the count may change again.
    lockKennzahlCount(false);
    for (TBitBtn* b :
         {BitBtnKennzahlSpeichern, BitBtnKennzahlDatei, BitBtnKennzahl, BitBtnKennzahlDaten})
        b->Show();
    // The keys go to "Auswertung", shown again with the other buttons.
    BitBtnKennzahl->SetFocus();
}

// --- end stocks -------------------------------------------------------------------------------

void TFormBeschaffung::BitBtnKennzahlEndBestandClick()
{
    KennzahlState& k = Besch.Kennzahl;
    // The end stocks count as not taken until takeOverEndStocks runs.
    KeyEndStocksTaken = false;
    // The article is stored first, so the end-stock count typed in field 2 reaches EndStockCount.
    const bool ok = storeKennzahlPeriod();
    // The average is emptied; the take-over fills it again from the end stocks.
    KennzahlEdit(3)->SetText(QString());
    const int count = k.EndStockCount[k.CurrentArticle];
    // With no end-stock count or a refused article the keys go back to field 2.
    if (count <= 0 || !ok) {
        ui::ShowMessage(QStringLiteral("Erst Zahl der Endbestände eintragen"));
        KennzahlEdit(2)->SetFocus();
        return;
    }
    Memo->Hide();
    BitBtnKennzahlEndBestand->Hide();
    // The number of fields comes from field 2's text: 1 when it is no whole number, and never
    // outside 1 to KennzahlMaxArticles.
    int fields = 1;
    if (!rtl::TryStrToInt(rtl::Trim(KennzahlEdit(2)->Text()), fields))
        fields = 1;
    fields = std::clamp(fields, 1, KennzahlMaxArticles);
    // Beside the entry panel, from 35 pixels below the key-figure panel's
    // bottom edge (the top bar lies above that panel). Where the panel is
    // too wide for that (its rows in two columns on a small screen), they
    // stay on the form: below the rows they would cover, as far as the
    // form's height lets them.
    ui::Realign(this);
    // A label of 150 and a field of 75 need 225 pixels plus a margin, so left never goes past the
    // form width minus 230; a panel 460 wide on a 1000-pixel form gives 485.
    const int left = std::max(0, std::min(PanelKennzahlPerioden->Width() + 25, Width() - 230));
    // Lowered below every shown widget of the entry panel that reaches right of left, with 8
    // pixels to spare.
    int firstTop = PanelKennZahl->y() + PanelKennZahl->Height() + 35;
    for (const QWidget* w :
         PanelKennzahlPerioden->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w->x() + w->width() > left)
            firstTop = std::max(firstTop, PanelKennzahlPerioden->y() + w->y() + w->height() + 8);
    // Raised as far as needed for the last field to fit: a form 600 high with 12 fields allows at
    // most 600 - 2 - 240 = 358.
    firstTop = std::max(0, std::min(firstTop, Height() - 2 - fields * 20));
    // One label and one field per end stock, 20 pixels apart, named la_j and ed_j; widgets of
    // those names that already exist are reused.
    for (int j = 1; j <= fields; ++j) {
        const int top = firstTop + (j - 1) * 20;
        auto* label = findChild<TLabel*>(QStringLiteral("la_%1").arg(j));
        if (!label) {
            label = ui::NewControl<TLabel>(this, QStringLiteral("la_%1").arg(j));
            label->SetCaption(QStringLiteral("Endbestand Periode Nr. %1").arg(j));
        }
        label->SetBounds(left, top, 150, 20);
        label->Show();
        label->raise();
        auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(j));
        // The handlers are set when the field is created here.
        if (!edit) {
            edit = ui::NewControl<TEdit>(this, QStringLiteral("ed_%1").arg(j));
            edit->OnKeyPress = [this, j](QChar& key) { EditFeld3KeyPress(j, key); };
            edit->OnExit = [this, j] { EditFeld3Exit(j); };
            // The arrow keys move on as Enter does.
            edit->OnKeyDown = [this, j](int& key, TShiftState) {
                if (key != Qt::Key_Up && key != Qt::Key_Down)
                    return;
                key = 0;
                takeEndStock(j);
            };
        }
        edit->SetBounds(left + 150, top, 75, 20);
        // Row 1 of StockMatrix holds the opening stock, so end stock j stands in row j + 1.
        edit->SetText(rtl::EntryFigureText(k.StockMatrix[j + 1][k.CurrentArticle], 0));
        edit->Show();
        edit->raise();
    }
    // The guard starts cleared, so the first end stock taken is not ignored.
    DispoEntryGuard1 = false;
    if (auto* first = findChild<TEdit*>(QStringLiteral("ed_1")))
        first->SetFocus();
}

void TFormBeschaffung::EditFeld3KeyPress(int field, QChar& key)
{
    // Only Enter takes the figure; it is cleared so the field receives no character.
    if (key != QChar(u'\r'))
        return;
    key = QChar();
    takeEndStock(field);
}

// Leaving an end-stock field by Tab, Shift+Tab or a click takes it as
// Enter does, the last one with the question whether to take them over.
void TFormBeschaffung::EditFeld3Exit(int field)
{
    // A hidden or blank field takes nothing when left.
    const auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field));
    if (edit && !edit->isHidden() && !rtl::Trim(edit->Text()).isEmpty())
        takeEndStock(field);
}

void TFormBeschaffung::takeEndStock(int field)
{
    // Ignored while a take is running: the message box or the focus moving on would fire this
    // field's exit again.
    if (DispoEntryGuard1)
        return;
    // Cleared on every return, including the early ones.
    const QScopedValueRollback<bool> running(DispoEntryGuard1, true);
    KennzahlState& k = Besch.Kennzahl;
    auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field));
    if (!edit)
        return;
    double v = 0;
    // A text that is not a number, or a negative one, is refused and keeps the keys.
    if (!rtl::TryStrToFloat(rtl::Trim(edit->Text()), v) || v < 0) {
        ui::ShowMessage(QStringLiteral("Endbestand Periode Nr. %1:\nEingabefehler!").arg(field));
        edit->SetFocus();
        return;
    }
    // End stock field goes into row field + 1, past the opening stock's row.
    k.StockMatrix[field + 1][k.CurrentArticle] = v;
    // The count is read again from field 2, the same way as when the fields were built.
    int fields = 1;
    if (!rtl::TryStrToInt(rtl::Trim(KennzahlEdit(2)->Text()), fields))
        fields = 1;
    fields = std::clamp(fields, 1, KennzahlMaxArticles);
    // After the last field the keys wrap to the first.
    const int next = field < fields ? field + 1 : 1;
    if (auto* e = findChild<TEdit*>(QStringLiteral("ed_%1").arg(next)))
        ui::FocusByEnter(e);
    // Only the last field asks; "Nein" leaves the fields open.
    if (field >= fields && ui::ConfirmYesNo(kKennzahlTakeOver))
        takeOverEndStocks();
}

void TFormBeschaffung::takeOverEndStocks()
{
    KennzahlState& k = Besch.Kennzahl;
    // The article is stored again; refused, the end-stock fields stay open.
    if (!storeKennzahlPeriod())
        return;
    // The end stocks typed into the fields count, whatever the commit read.
    ComputeAvgStock(k);
    // Written with two decimals and trimmed: 1234.5 shows "1234.50".
    KennzahlEdit(3)->SetText(
        rtl::Trim(rtl::Format(QStringLiteral("%10.2f"), {k.AvgStock[k.CurrentArticle]})));
    KeyEndStocksTaken = true;
    // The closing stock (7) takes the last end stock's text, the count clamped to the fields that
    // exist.
    const int count = k.EndStockCount[k.CurrentArticle];
    if (auto* last = findChild<TEdit*>(
            QStringLiteral("ed_%1").arg(std::clamp(count, 1, KennzahlMaxArticles))))
        KennzahlEdit(7)->SetText(last->Text());
    // Every end-stock field and label goes, up to KennzahlMaxArticles.
    for (int j = 1; j <= KennzahlMaxArticles; ++j)
        for (const QString& name : {QStringLiteral("ed_%1").arg(j), QStringLiteral("la_%1").arg(j)})
            if (auto* w = findChild<QWidget*>(name))
                w->hide();
    // The keys go to the average the stocks gave, where Enter goes on.
    if (KennzahlEdit(3)->Visible()) {
        ui::FocusByEnter(KennzahlEdit(3));
        return;
    }
    // Without a visible average the keys go to the first visible field from 4 to 11.
    for (int field = 4; field <= 11; ++field)
        if (KennzahlEdit(field)->Visible()) {
            ui::FocusByEnter(KennzahlEdit(field));
            return;
        }
}

void TFormBeschaffung::PanelKennzahlPeriodenEnter()
{
    // Asks only while end-stock fields exist, are not yet taken, and the key-figure panel is
    // shown.
    if (findChild<TEdit*>(QStringLiteral("ed_1")) && !KeyEndStocksTaken &&
        PanelKennZahl->Visible() && ui::ConfirmYesNo(kKennzahlTakeOver))
        takeOverEndStocks();
}

// --- field checks and Enter -----------------------------------------------------------------

void TFormBeschaffung::EditKennzahlEin1Exit()
{
    // The opening stock is copied into the stock block's opening field (5).
    KennzahlEdit(5)->SetText(KennzahlEdit(1)->Text());
    // The average the stocks gave follows a changed opening stock, as the
    // evaluation works it from them.
    const KennzahlState& k = Besch.Kennzahl;
    double opening = 0;
    // The average is redone only when it is computed, its end stocks were taken, the article is in
    // range with at least one end stock, and the opening stock is a finite number of 0 or more.
    if (!k.AvgStockComputed || !KeyEndStocksTaken || k.CurrentArticle < 1 ||
        k.CurrentArticle > KennzahlMaxArticles || k.EndStockCount[k.CurrentArticle] < 1 ||
        !rtl::TryStrToFloat(rtl::Trim(KennzahlEdit(1)->Text()), opening) ||
        !std::isfinite(opening) || opening < 0)
        return;
    // Worked on a copy: only the average shown changes, the state keeps its opening stock until
    // the article is stored.
    KennzahlState stocks = k;
    stocks.StockMatrix[1][k.CurrentArticle] = opening;
    ComputeAvgStock(stocks);
    KennzahlEdit(3)->SetText(
        rtl::Trim(rtl::Format(QStringLiteral("%10.2f"), {stocks.AvgStock[k.CurrentArticle]})));
}

void TFormBeschaffung::EditKennzahlEin2Exit()
{
    int n = 0;
    // 1 to 12 end stocks pass; anything else keeps the keys on the field.
    if (rtl::TryStrToInt(rtl::Trim(KennzahlEdit(2)->Text()), n) && n >= 1 && n <= 12)
        return;
    ui::ShowMessage(QStringLiteral("Zahl muß zwischen 1 und 12 liegen!"));
    KennzahlEdit(2)->SetFocus();
}

void TFormBeschaffung::EditKennzahlEin10Exit()
{
    double v = 0;
    // A rate strictly between 0 and 100 passes and sets the current article's overhead amount to
    // 0.
    if (rtl::TryStrToFloat(rtl::Trim(KennzahlEdit(10)->Text()), v) && v > 0 && v < 100) {
        const int i = Besch.Kennzahl.CurrentArticle;
        if (i >= 1 && i <= KennzahlMaxArticles)
            Besch.Kennzahl.Overhead[i] = 0;
        return;
    }
    ui::ShowMessage(QStringLiteral("Zahl muß zwischen 0 und 100 liegen!"));
    KennzahlEdit(10)->SetFocus();
}

void TFormBeschaffung::EditKennzahlEin11Exit()
{
    double v = 0;
    // The markup must be above 0; 0 is refused like text.
    if (rtl::TryStrToFloat(rtl::Trim(KennzahlEdit(11)->Text()), v) && v > 0)
        return;
    ui::ShowMessage(QStringLiteral("Zahl muß positiv sein!"));
    KennzahlEdit(11)->SetFocus();
}

void TFormBeschaffung::EditKennzahlEin12Exit()
{
    KennzahlState& k = Besch.Kennzahl;
    const int i = k.CurrentArticle;
    if (i < 1 || i > KennzahlMaxArticles)
        return;
    // A price the field cannot take is refused with a word, never
    // replaced by 0 without one.
    const QString text = rtl::Trim(KennzahlEdit(12)->Text());
    double v = 0;
    // An empty text leaves v at 0, so the article gets price 0.
    if (text.isEmpty() || (rtl::TryStrToFloat(text, v) && v >= 0)) {
        k.PricePerUnit[i] = v;  // nothing typed yet: no price
        return;
    }
    // The field is named with what it takes: its exit may come from a
    // click anywhere.
    ui::ShowMessage(QStringLiteral("Eingabe nicht korrekt.\nBitte überprüfen!\n") +
                    KennzahlLabel(12)->Caption().trimmed() + QStringLiteral(": eine Zahl ab 0"));
    KennzahlEdit(12)->SetFocus();
}

void TFormBeschaffung::EditKennzahlEinKeyPress(int field, QChar& key)
{
    if (key != QChar(u'\r'))
        return;
    // The first visible field in the range, or nullptr when none is.
    auto visibleEdit = [this](int from, int to) -> QWidget* {
        for (int f = from; f <= to; ++f)
            if (KennzahlEdit(f)->Visible())
                return KennzahlEdit(f);
        return nullptr;
    };
    // The first candidate that exists and is not hidden.
    auto firstOf = [](std::initializer_list<QWidget*> candidates) -> QWidget* {
        for (QWidget* w : candidates)
            if (w && !w->isHidden())
                return w;
        return nullptr;
    };
    QWidget* next = nullptr;
    // The next stop after each field: from 2 with a computed average it is "Berechnen", from 11
    // always "vorwärts", from any other field the next visible field, else "vorwärts".
    switch (field) {
    case 1:
        next = CheckBoxPreis->Checked() && !KennzahlEdit(12)->isHidden()
                   ? KennzahlEdit(12)
                   : firstOf({KennzahlEdit(2), BitBtnKennzahlEndBestand, KennzahlEdit(3)});
        break;
    case 12:
        next = firstOf({KennzahlEdit(2), BitBtnKennzahlEndBestand, KennzahlEdit(3)});
        break;
    case 2:
        next = firstOf({BitBtnKennzahlEndBestand, visibleEdit(3, 11), KennzahlEdit(1)});
        break;
    case 3:
        next = firstOf({visibleEdit(4, 11), KennzahlEdit(1)});
        break;
    case 11:
        next = BitBtnKennzahlVor;
        break;
    default:
        next = firstOf({visibleEdit(field + 1, 11), BitBtnKennzahlVor});
        break;
    }
    ui::FocusOnEnter(next, key);
}

// --- evaluation and output ----------------------------------------------------------------------

void TFormBeschaffung::showBeschTable(TStringGrid* grid, const BeschTable& table)
{
    grid->Show();
    // The grid takes the table's shape and widths before any cell is written.
    grid->SetColCount(table.cols);
    grid->SetRowCount(table.rowCount);
    grid->SetFixedCols(table.fixedCols);
    grid->SetFixedRows(table.fixedRows);
    grid->SetDefaultColWidth(table.defaultWidth);
    for (const auto& [col, width] : table.colWidths)
        grid->SetColWidths(col, width);
    // Every cell is cleared first, so a shorter table leaves nothing of the one before.
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, r, QString());
    for (int r = 0; r < table.rows.size(); ++r)
        grid->SetRows(r, table.rows[r]);
    grid->WidenColsToText();  // amounts up to the tables' overflow bounds stay whole
    // The table's message comes after it is on screen.
    if (!table.message.isEmpty())
        ui::ShowMessage(table.message);
}

void TFormBeschaffung::BitBtnKennzahlClick()
{
    KennzahlState& k = Besch.Kennzahl;
    // Figures still in the open entry are not yet stored, so the evaluation waits for OK.
    if (PanelKennzahlPerioden->Visible()) {
        ui::ShowMessage(QStringLiteral("Bitte erst Eingabe beenden!"));
        BitBtnKennzahlOK->SetFocus();
        return;
    }
    // Nothing is evaluated while the count box holds a count it has not taken or an article has no
    // figures.
    if (!SpinEditKennzahl->TakeCount() || refuseKennzahlArticleNotTaken())
        return;
    // The figures and both tables as they would be shown: refused whole
    // when one shows digits not held, the entry kept.
    KennzahlState probe = k;
    PrepareKeyFigures(probe);
    ComputeKeyFigures(probe);
    if (ui::RefuseDigitsNotHeld(KeyFigureTexts(k) +
                                    BeschTextsOf(StorageTable(probe, Besch.StockUnitWord)) +
                                    BeschTextsOf(EconomyTable(probe, Besch.StockUnitWord)),
                                BitBtnKennzahlDaten))
        return;
    Memo->Hide();
    // The handlers bring the state flags in line with the choices before the real evaluation.
    RadioGroupKennzahlBestandClick();
    RadioGroupKennzahlWarenEinsatzClick();
    RadioGroupKennzahlHaKostenClick();
    // Sized for title and output row.
    PanelKennZahl->SetHeight(PanelKennzahlTitel->Height() + PanelKennzahlAus->Height() + 2);
    PanelKennzahlEin->Hide();
    PanelKennzahlAus->Show();
    // The accepted figures are worked out on the state itself.
    PrepareKeyFigures(k);
    ComputeKeyFigures(k);
    // The storage table is shown first.
    BitBtnUmschlagClick();
    // True only when every article up to the count has a price above 0; in money units the flag is
    // left as it was.
    if (k.QuantityMode) {
        KeyPriceMode = true;
        for (int a = 1; a <= std::min(k.ArticleCount, KennzahlMaxArticles); ++a)
            KeyPriceMode = KeyPriceMode && k.PricePerUnit[a] > 0;
    }
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelKennzahlAus);
}

void TFormBeschaffung::BitBtnKennzahlNeuClick()
{
    PanelStringGrid->Hide();
    // Back to the choice part with the grid hidden; the case stays as entered.
    PanelKennZahl->SetHeight(PanelKennzahlTitel->Height() + PanelKennzahlEin->Height() + 2);
    PanelKennzahlAus->Hide();
    PanelKennzahlEin->Show();
    // The output row held the focus; the next key starts the entry.
    BitBtnKennzahlDaten->SetFocus();
}

void TFormBeschaffung::BitBtnUmschlagClick()
{
    const KennzahlState& k = Besch.Kennzahl;
    PanelStringGridTitel->SetCaption(QStringLiteral("LAGERKENNZAHLEN"));
    PanelStringGrid->Show();
    // No rate: no line of an earlier evaluation stays on screen or in print.
    const QString rate = InterestRateCaption(k);
    LabelKennzahlAus1->SetCaption(rate);
    LabelKennzahlAus1->SetVisible(!rate.isEmpty());
    showBeschTable(StringGrid, StorageTable(k, Besch.StockUnitWord));
}

void TFormBeschaffung::BitBtnEinsatzClick()
{
    showBeschTable(StringGrid, EconomyTable(Besch.Kennzahl, Besch.StockUnitWord));
}

void TFormBeschaffung::SpeedButtonKennzahlDruckenClick()
{
    // Landscape only for this print, reset afterwards.
    ForceLandscape = true;
    PrintList1 = {LabelKennzahlAus1->Visible() ? LabelKennzahlAus1->Caption() : QString(),
                  QStringLiteral("@")};
    PrintPairsAndGrid(8, PanelStringGridTitel->Caption(), PrintList1, *StringGrid);
    ForceLandscape = false;
}

// --- the key-figure file ---------------------------------------------------------------------

void TFormBeschaffung::setupKennzahlFileDialog(ui::TFileDialog& d) const
{
    // The files live in the subfolder "Kennzahlen" of the data folder, with extension lkz.
    d.InitialDir = rtl::JoinPath(Besch.BeschDataDir, QStringLiteral("Kennzahlen"));
    d.Title = QStringLiteral("Lagerkennzahlen");
    d.FileName.clear();
    d.DefaultExt = QStringLiteral("lkz");
    d.Filter = QStringLiteral("Lagerkennzahlen|*.lkz");
}

// An article nobody typed has no figures to evaluate or save: named, and
// the entry offered for it.
bool TFormBeschaffung::refuseKennzahlArticleNotTaken()
{
    // 0 means every article up to the count was taken.
    const int missing = FirstArticleNotTaken(Besch.Kennzahl);
    if (missing == 0)
        return false;
    ui::ShowMessage(QStringLiteral("Der %1. Artikel/Unternehmen/Perioden ist nicht "
                                   "eingegeben!\nBitte eingeben oder die Zahl verringern.")
                        .arg(missing));
    BitBtnKennzahlDaten->SetFocus();
    return true;
}

void TFormBeschaffung::BitBtnKennzahlSpeichernClick()
{
    // Saving follows the same two checks as the evaluation.
    if (!SpinEditKennzahl->TakeCount() || refuseKennzahlArticleNotTaken())
        return;
    // A figure past the digits held would be written cut: refused as the
    // evaluation refuses it, before the dialog.
    if (ui::RefuseDigitsNotHeld(KeyFigureTexts(Besch.Kennzahl), BitBtnKennzahlDaten))
        return;
    // A case the file could not read back as it is is not written.
    if (!KeyFigureFileReadsBack(Besch.Kennzahl)) {
        ui::ShowMessage(QStringLiteral("Die Daten passen nicht zusammen und werden nicht "
                                       "gespeichert.\nBitte Eingabe überprüfen!"));
        ui::SetFocusTo(BitBtnKennzahlDaten);
        return;
    }
    setupKennzahlFileDialog(SaveDialogABC);
    // Cancelled, nothing is saved.
    if (!SaveDialogABC.Execute())
        return;
    if (!SaveKeyFigureFile(Besch.Kennzahl, SaveDialogABC.FileName)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gespeichert werden!"));
        return;
    }
    // The work counts as kept once the file is written.
    ui::MarkWorkKept(this);
    ui::ShowMessage(QStringLiteral("Datei wurde gespeichert!"));
    // The case is kept: the keys go on to its evaluation, not back to a
    // button whose next Enter would save again.
    ui::SetFocusTo(BitBtnKennzahl->Visible() ? static_cast<QWidget*>(BitBtnKennzahl)
                                             : BitBtnKennzahlDaten);
}

void TFormBeschaffung::BitBtnKennzahlDateiClick()
{
    KennzahlState& k = Besch.Kennzahl;
    // A file replaces the case as "Neu" does: typed work is dropped only on
    // "Ja", and stays at stake when no file replaced it.
    const bool typed = ui::HasTypedWork(this);
    // "Nein" leaves the case untouched.
    if (!ui::ConfirmStartOver(this))
        return;
    // Puts the typed mark back when no file replaced the case.
    auto keepTyped = [this, typed] {
        if (typed)
            ui::MarkWorkTyped(this);
    };
    setupKennzahlFileDialog(OpenDialogABC);
    if (!OpenDialogABC.Execute()) {
        keepTyped();
        return;
    }
    if (!LoadKeyFigureFile(k, OpenDialogABC.FileName)) {
        ui::ShowMessage(QString::fromUtf8(KennzahlFileRefused));
        keepTyped();
        return;
    }
    // The groups' handlers write their choices into the state as they are
    // selected one after the other: the choices come from the file's copy,
    // and the file's data stand when all groups show them.
    ui::MarkWorkKept(this);
    forgetKennzahlKeptFigures();
    // A copy of the file's state, since each group set below may run its handler and write into
    // the state.
    const KennzahlState loaded = k;
    RadioGroupMaterial->SetItemIndex(loaded.QuantityMode ? 1 : 0);
    EditKennzahlPerioden->SetText(QString::number(loaded.ArticleCount));
    SpinEditKennzahl->SetValue(loaded.ArticleCount);
    RadioGroupKennzahlBestand->SetItemIndex(loaded.AvgStockComputed ? 0 : 1);
    // Direct gives item 0, from stocks item 1, anything else item 2.
    RadioGroupKennzahlWarenEinsatz->SetItemIndex(loaded.GoodsUsedGiven      ? 0
                                                 : loaded.GoodsUsedComputed ? 1
                                                                            : 2);
    RadioGroupKennzahlHaKosten->SetItemIndex(loaded.OverheadChoice);
    // The file's figures are put back after every group has been set.
    k = loaded;
    // The file's rate is the one evaluated: the group shows it as known
    // without asking for it again.
    KennzahlSelectQuietly(*RadioGroupKennzahlZins, k.YearInterestPercent != 0 ? 0 : 1);
    // The loaded choices become the ones to fall back on.
    noteKennzahlChoices();
    BitBtnKennzahl->Show();
    BitBtnKennzahl->SetFocus();
}
