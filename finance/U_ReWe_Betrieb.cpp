// "Betriebliche Kennzahlen" in TFormReWe: the number of periods, the input
// grid with its Enter rule and check, the file "*.bkz", the summary, the
// key-figure and the ROI sensitivity tables, the chart and the print. The
// computation is in U_Betrieb, the charts in U_BetriebCharts.
#include "finance/FigurePrecision.h"
#include "finance/U_ReWe.h"

#include "finance/FinanzControls.h"
#include "finance/allg_fkt.h"
#include "rtl/Paths.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QStyle>

#include <algorithm>

namespace {

// Converts UTF-8 literals into memo lines. A line of " " stands for a blank line.
QStringList betriebLines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

QStringList betriebIntroMemo()
{
    return betriebLines({" ", "    Mit diesem Programm können Sie",
                         "    folgende Kennzahlen berechnen,",
                         "    für mehrere Perioden / Betriebe miteinander vergleichen und", " ",
                         "    grafisch ", " ", "    darstellen:", " ", "    - PRODUKTIVITÄT,",
                         "    - WIRTSCHAFTLICHKEIT,", "    - EIGENKAPITALRENTABILITÄT,",
                         "    - UMSATZRENTABILITÄT,", "    - RETURN ON INVESTMENT."});
}

QStringList betriebSensitivityMemo()
{
    return betriebLines(
        {" ", "Der Einfluß einzelner Faktoren auf den RETURN ON INVESTMENT kann im Rahmen einer ",
         " ", "SENSITIVITÄTSANALYSE ", " ", "ermittelt werden. ", " ",
         "Dazu wird jeweils eine der drei Größen ", " ",
         "UMSATZERLÖSE, AUFWENDUNGEN, GESAMTKAPITAL ",
         "bei Konstanz der beiden anderen Größen um bis zu ± 25 % variiert. Die sich dabei",
         "ergebende Veränderung des ROI muß als Ergebnis unsicherer Zukunftserwartungen ",
         "interpretiert und analysiert werden. ", " "});
}

// The file dialogs of "*.bkz". Fresh ones: the form's dialogs keep the
// settings of the balance file.
template <class Dialog>
Dialog betriebFileDialog()
{
    // Each call starts from the "kennzahl" folder under ReWe.ReWeDataFolder. The filter is in the
    // description|pattern form.
    Dialog d;
    d.InitialDir = rtl::JoinPath(ReWe.ReWeDataFolder, QStringLiteral("kennzahl"));
    d.DefaultExt = QStringLiteral("bkz");
    d.Filter = QStringLiteral("Betriebliche Kennzahlen|*.bkz");
    return d;
}

// The display options of the grid. The entry adds goEditing and goTabs, and closing the entry or
// loading a file goes back to exactly these.
constexpr TGridOptions kBetriebGridShown =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

}  // namespace

// Builds the title, the count row with its buttons, and the output button row. At 63 the panel
// holds the title (25), the entry row (36) and 2.
void TFormReWe::buildBetriebPanel()
{
    PanelBetrieb = ui::NewPanel(this, QStringLiteral("PanelBetrieb"), alTop, 63);
    PanelBetrieb->SetHelpContext(720);
    PanelBetrieb->SetBevelOuter(bvNone);
    PanelBetriebTitel = ui::NewPanel(PanelBetrieb, QStringLiteral("PanelBetriebTitel"), alTop, 25);
    PanelBetriebTitel->SetCaption(QStringLiteral("Betriebliche Kennzahlen"));

    PanelBetriebEin = ui::NewPanel(PanelBetrieb, QStringLiteral("PanelBetriebEin"), alTop, 36);
    auto* countLabel = ui::NewControl<TLabel>(PanelBetriebEin, QStringLiteral("LabelBetrieb1"));
    countLabel->SetCaption(QStringLiteral("Perioden / Betriebe:"));
    countLabel->SetBounds(6, 10, 140, 18);
    SpinEditBetrieb = ui::NewControl<TSpinEdit>(PanelBetriebEin, QStringLiteral("SpinEditBetrieb"));
    SpinEditBetrieb->SetBounds(150, 6, 50, 24);
    // The count runs from 1 to BetriebMaxPeriods. The count rule is installed right after the
    // range is set.
    SpinEditBetrieb->SetMinValue(1);
    SpinEditBetrieb->SetMaxValue(BetriebMaxPeriods);
    SpinEditBetrieb->SetValue(1);
    ownBetriebCount();
    // Enter on the count moves the focus to this button.
    BitBtnBetriebEin = ui::NewButton<TBitBtn>(PanelBetriebEin, QStringLiteral("BitBtnBetriebEin"),
                                              QStringLiteral("Eingabe"), 210, 4, 100, 27);
    // Holds "Öffnen", "Speichern" and "Auswertung". BitBtnBetriebEinClick hides all three together
    // while the grid entry is open.
    PanelBetriebButton =
        ui::NewPanel(PanelBetriebEin, QStringLiteral("PanelBetriebButton"), alNone);
    PanelBetriebButton->SetBounds(314, 2, 400, 32);
    PanelBetriebButton->SetBevelOuter(bvNone);
    BitBtnlBetriebLaden =
        ui::NewButton<TBitBtn>(PanelBetriebButton, QStringLiteral("BitBtnlBetriebLaden"),
                               QStringLiteral("Öffnen"), 0, 2, 90, 27);
    BitBtnBetriebSpeichern =
        ui::NewButton<TBitBtn>(PanelBetriebButton, QStringLiteral("BitBtnBetriebSpeichern"),
                               QStringLiteral("Speichern"), 94, 2, 100, 27);
    BitBtnBetriebAus =
        ui::NewButton<TBitBtn>(PanelBetriebButton, QStringLiteral("BitBtnBetriebAus"),
                               QStringLiteral("Auswertung"), 198, 2, 120, 27);
    BitBtnBetriebAus->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelBetriebAus = ui::NewPanel(PanelBetrieb, QStringLiteral("PanelBetriebAus"), alTop, 34);
    SpeedButtonBetriebNeu = finanz::CaptionSpeedButton(
        PanelBetriebAus, QStringLiteral("SpeedButtonBetriebNeu"), QStringLiteral("Neue Eingabe"), 4,
        2, 120, QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    // Spec holds a reference to the member pointer, so the loop assigns the form's member itself.
    struct Spec {
        TBitBtn*& button;
        const char* name;
        const char* caption;
        int left, width;
    };
    const Spec aus[] = {
        {BitBtnBetriebZusamen, "BitBtnBetriebZusamen", "Datenübersicht", 128, 120},
        {BitBtnBetriebAus1, "BitBtnBetriebAus1", "Kennzahlen", 252, 100},
        {BitBtn8, "BitBtn8", "Sensitivitätsanalyse", 356, 150},
    };
    for (const Spec& s : aus)
        s.button = ui::NewButton<TBitBtn>(PanelBetriebAus, QString::fromLatin1(s.name),
                                          QString::fromUtf8(s.caption), s.left, 2, s.width, 27);
    SpeedButtonlBetriebGrafik = finanz::CaptionSpeedButton(
        PanelBetriebAus, QStringLiteral("SpeedButtonlBetriebGrafik"), QStringLiteral("Grafik"), 510,
        2, 110, QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    SpeedButtonlBetriebDruck = finanz::CaptionSpeedButton(
        PanelBetriebAus, QStringLiteral("SpeedButtonlBetriebDruck"), QStringLiteral("Drucken"), 660,
        2, 120, QStringLiteral("Tabelle drucken"), QStyle::SP_FileDialogDetailedView);
    // Shown only by BitBtnBetriebAusClick, in place of the entry row.
    PanelBetriebAus->Hide();

    BitBtnBetriebEin->OnClick = [this] { BitBtnBetriebEinClick(); };
    SpinEditBetrieb->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnBetriebEin, key); };
    BitBtnlBetriebLaden->OnClick = [this] { BitBtnlBetriebLadenClick(); };
    BitBtnBetriebSpeichern->OnClick = [this] { BitBtnBetriebSpeichernClick(); };
    BitBtnBetriebAus->OnClick = [this] { BitBtnBetriebAusClick(); };
    SpeedButtonBetriebNeu->OnClick = [this] { SpeedButtonBetriebNeuClick(); };
    BitBtnBetriebZusamen->OnClick = [this] { BitBtnBetriebZusamenClick(); };
    BitBtnBetriebAus1->OnClick = [this] { BitBtnBetriebAus1Click(); };
    BitBtn8->OnClick = [this] { BitBtn8Click(); };
    SpeedButtonlBetriebGrafik->OnClick = [this] { SpeedButtonlBetriebGrafikClick(); };
    SpeedButtonlBetriebDruck->OnClick = [this] { SpeedButtonlBetriebDruckClick(); };
    // Stays hidden until ButtonBetriebClick.
    PanelBetrieb->Hide();
}

// The period bar over the sensitivity table: "<", ">" and the explanation.
void TFormReWe::buildBetriebZahlBar()
{
    // PanelBetrZahl has to exist before this runs, because all three buttons are placed on it.
    BitBtBetrMinus = ui::NewButton<TBitBtn>(PanelBetrZahl, QStringLiteral("BitBtBetrMinus"),
                                            QStringLiteral("<"), 4, 3, 40, 27);
    BitBtnBetrPlus = ui::NewButton<TBitBtn>(PanelBetrZahl, QStringLiteral("BitBtnBetrPlus"),
                                            QStringLiteral(">"), 48, 3, 40, 27);
    BitBtn9 =
        ui::NewButton<TBitBtn>(PanelBetrZahl, QStringLiteral("BitBtn9"), QString(), 92, 3, 27, 27);
    BitBtn9->SetGlyph(ui::StandardIcon(QStyle::SP_DialogHelpButton));
    ui::MarkHelpButton(BitBtn9);
    BitBtBetrMinus->OnClick = [this] { BitBtBetrMinusClick(); };
    BitBtnBetrPlus->OnClick = [this] { BitBtnBetrPlusClick(); };
    BitBtn9->OnClick = [this] { BitBtn9Click(); };
}

// While the grid entry is open, the count and "Eingabe" (which would lay
// the grid out anew) cannot be used; "Eingabe beenden" takes the figures.
void TFormReWe::setBetriebEntryOpen(bool open)
{
    SpinEditBetrieb->SetEnabled(!open);
    BitBtnBetriebEin->SetEnabled(!open);
}

// "Speichern" and "Auswertung" appear only once figures have been entered or loaded.
void TFormReWe::resetBetriebPanel()
{
    setBetriebEntryOpen(false);
    PanelBetrieb->Hide();
    PanelBetriebAus->Hide();
    BitBtnBetriebSpeichern->Hide();
    BitBtnBetriebAus->Hide();
    PanelBetriebButton->Show();
    PanelBetriebEin->Show();
    // The period bar belongs to the sensitivity table only; the other
    // sub-programs share the grid panel.
    PanelBetrZahl->Hide();
}

// Example: PanelBetriebAus gives 34 + 25 + 2 = 61.
int TFormReWe::betriebHeight(TPanel* part) const
{
    return part->Height() + PanelBetriebTitel->Height() + 2;
}

// Builds the grid from the state, so it shows the figures currently held, and opens it as an entry
// grid with one fixed column.
void TFormReWe::showBetriebInputGrid()
{
    showGridTable(PanelStringGridTitel->Caption(),
                  BetriebInputGrid(ReWe.Betrieb, ReWe.ReWeCurrencyLabel), 1,
                  /*entry=*/true);
}

void TFormReWe::showBetriebTable(const BetriebTable& t)
{
    Memo->Hide();
    showGridTable(t.title, t.table, 1);
}

// The table of SensitivityPeriod under its own title; the period goes on
// the period bar.
void TFormReWe::showBetriebSensitivity()
{
    // Built for ReWe.Betrieb.SensitivityPeriod. The title of the table goes on the period bar, and
    // the grid has a title of its own.
    const BetriebTable t = RoiSensitivityTable(ReWe.Betrieb, ReWe.ReWeCurrencyLabel);
    PanelBetrZahl->SetCaption(t.title);
    Memo->Hide();
    showGridTable(RoiSensitivityGridTitle(), t.table, 1);
}

// --- handlers ----------------------------------------------------------------------

void TFormReWe::ButtonBetriebClick()
{
    // Starts a new case after the user confirms: the panels are reset, the count goes back to 1
    // and the held figures are cleared.
    if (!ui::ConfirmStartOver(this))
        return;
    HideOutputPanels();
    ResetPanels();
    PanelBetrieb->SetHeight(betriebHeight(PanelBetriebEin));
    BitBtnlBetriebLaden->Show();
    BitBtnBetriebEin->Show();
    PanelBetriebEin->Show();
    PanelBetrieb->Show();
    SpinEditBetrieb->SetValue(1);
    SpinEditBetrieb->SetFocus();
    ClearBetriebData(ReWe.Betrieb);
    showMemo(betriebIntroMemo());
}

void TFormReWe::ownBetriebCount()
{
    // A raised count takes effect with the next "Eingabe"; a lowered one
    // drops the periods beyond it at once.
    SpinEditBetrieb->SetCountRule(
        {.held = [] { return int(ReWe.Betrieb.BetriebPeriodCount); },
         .take =
             [this](int n) {
                 // Nothing is dropped while no count is held, or when the count is raised.
                 // Example: with 4 held, lowering to 2 drops periods 3 and 4, holds 2 and marks
                 // the work as typed.
                 BetriebState& s = ReWe.Betrieb;
                 if (s.BetriebPeriodCount == 0 || n > s.BetriebPeriodCount)
                     return;
                 LowerBetriebCount(s, n);
                 s.BetriebPeriodCount = n;
                 ui::MarkWorkTyped(this);
                 // The figures on show beside the count are those of the
                 // periods kept (the entry is closed while the count can change).
                 if (PanelStringGrid->Visible() && PanelBetriebEin->Visible() &&
                     !StringGrid->HasOption(goEditing))
                     showBetriebInputGrid();
             },
         .holdsFigures = [](int k) { return BetriebFirstPeriodLost(ReWe.Betrieb, k - 1) == k; },
         .dropItem = nullptr,
         .question =
             [](int first, int last) {
                 // first - 1 is the new count and last the old one. Example: going from 5 to 2
                 // with period 3 empty names "4 bis 5".
                 const int lost = BetriebFirstPeriodLost(ReWe.Betrieb, first - 1);
                 const QString periods = lost == last
                                             ? QString::number(last)
                                             : QStringLiteral("%1 bis %2").arg(lost).arg(last);
                 return QStringLiteral("Die Anzahl der Perioden/Betriebe wird von %1 auf %2 "
                                       "verringert:\ndie Daten der Periode/des Betriebs %3 gehen "
                                       "verloren.\nWollen Sie trotzdem fortfahren?")
                     .arg(last)
                     .arg(first - 1)
                     .arg(periods);
             }});
}

// True when the shown count may be used. A count raised without a new "Eingabe" is refused for
// every caller except the entry. Example: 3 held and 5 shown refuses "Auswertung" and "Speichern".
bool TFormReWe::betriebCountTaken(bool entry)
{
    if (!SpinEditBetrieb->TakeCount())
        return false;
    const int shown = SpinEditBetrieb->Value();
    const int held = ReWe.Betrieb.BetriebPeriodCount;
    if (shown <= held || held == 0 || entry)
        return true;
    ui::ShowMessage(QStringLiteral("Die Anzahl der Perioden/Betriebe (%1) stimmt nicht mit "
                                   "der Eingabe (%2) überein.\nBitte mit \"Eingabe\" die "
                                   "Daten dazu eingeben oder die Anzahl wieder auf %2 "
                                   "stellen.")
                        .arg(shown)
                        .arg(held));
    ui::SetFocusTo(SpinEditBetrieb);
    return false;
}

void TFormReWe::BitBtnBetriebEinClick()
{
    if (!betriebCountTaken(true))
        return;
    HideOutputPanels();
    Memo->Hide();
    // Clamped to 1..BetriebMaxPeriods, whatever the spin edit holds.
    ReWe.Betrieb.BetriebPeriodCount = std::clamp(SpinEditBetrieb->Value(), 1, BetriebMaxPeriods);
    PanelStringGridEingabe->SetCaption(QStringLiteral("Dateneingabe"));
    PanelStringGridEingabe->Show();
    PanelStringGridTitel->SetCaption(QStringLiteral("Betriebliche Kennzahlen"));
    PanelBetriebButton->Hide();
    setBetriebEntryOpen(true);
    StringGrid->SetOptions(kBetriebGridShown | goEditing | goTabs);
    showBetriebInputGrid();
    // Period k is in grid row k + 2, so row 3 is the first period.
    StringGrid->FocusCell(1, 3);
}

void TFormReWe::betriebGridEntryDone()
{
    QList<QStringList> rows;
    // Only the rows of the periods held are read, from row 3 on.
    for (int k = 1; k <= ReWe.Betrieb.BetriebPeriodCount; ++k)
        rows << StringGrid->Rows(k + 2);
    const BetriebReadResult read = ReadBetriebInputGrid(ReWe.Betrieb, rows);
    if (!read.ok) {
        // One box: what is wrong, on which cell, then the request.
        ui::ShowMessage(read.message.isEmpty()
                            ? QStringLiteral("Eingabe überprüfen!")
                            : read.message + QStringLiteral("\nEingabe überprüfen!"));
        // The entry stays open on the refused figure.
        if (read.period > 0)
            StringGrid->FocusCell(read.col, read.period + 2);
        return;
    }
    // Accepted figures close the entry: the file and evaluation buttons come back and editing
    // ends.
    PanelBetriebButton->Show();
    PanelStringGridEingabe->Hide();
    setBetriebEntryOpen(false);
    BitBtnBetriebSpeichern->Show();
    BitBtnBetriebAus->Show();
    StringGrid->SetOptions(kBetriebGridShown);
}

// Enter moves down a column. From the last row it goes to the first non-fixed row of the next
// column, and from the last cell it hands the focus to "Eingabe beenden" and swallows the key.
// Both entry grids use this handler.
void TFormReWe::StringGridKeyPress(QChar& key)
{
    // Only the entry grids move on Enter; the result tables stay as they are.
    if (key != QChar(u'\r') || !StringGrid->HasOption(goEditing))
        return;
    const int c = StringGrid->Col();
    const int r = StringGrid->Row();
    // In the Betrieb grid, Enter in column 3 rewrites column 4 from columns 1 and 3 of that row.
    if (PanelBetrieb->Visible() && c == 3)
        StringGrid->SetCells(4, r,
                             BetriebTurnoverCell(StringGrid->Cells(1, r), StringGrid->Cells(3, r)));
    if (r < StringGrid->RowCount() - 1) {
        StringGrid->SetRow(r + 1);
    } else if (c < StringGrid->ColCount() - 1) {
        // Example: with rows 0..5, Enter in row 5 of column 1 goes to column 2 at the first row
        // below the fixed ones.
        StringGrid->MoveTo(c + 1, StringGrid->FixedRows());
    } else if (BitBtnGridEingabeEnde->Visible()) {
        StringGrid->SetEditorMode(false);
        key = QChar();
        ui::SetFocusTo(BitBtnGridEingabeEnde);
    }
}

// Shift turns the grid's font to a fixed pitch, Ctrl back.
void TFormReWe::StringGridMouseDown(TShiftState shift)
{
    if (shift & ssShift)
        StringGrid->SetFontName(QStringLiteral("Courier New"));
    else if (shift & ssCtrl)
        StringGrid->SetFontName(QStringLiteral("Arial"));
}

// The order is: the count, the precision of the typed figures, the computation, and then the
// precision of every result. Only after all of them does the output appear.
void TFormReWe::BitBtnBetriebAusClick()
{
    if (!betriebCountTaken(false))
        return;
    if (RefuseBeyondPrecision({PanelBetriebEin, StringGrid}))
        return;
    ComputeBetriebKennzahlen(ReWe.Betrieb);
    if (refuseBetriebResultsNotHeld())
        return;
    HideOutputPanels();
    PanelBetrieb->SetHeight(betriebHeight(PanelBetriebAus));
    PanelBetriebEin->Hide();
    PanelBetriebAus->Show();
    showBetriebTable(BetriebSummaryTable(ReWe.Betrieb, ReWe.ReWeCurrencyLabel));
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelBetriebAus);
}

// Steps SensitivityPeriod through every period to build each table, then restores the period the
// user was on. No label lines are checked.
bool TFormReWe::refuseBetriebResultsNotHeld()
{
    // The summary, the key figures and the sensitivity table of every period.
    BetriebState& s = ReWe.Betrieb;
    QList<FinanzTable> tables{BetriebSummaryTable(s, ReWe.ReWeCurrencyLabel).table,
                              BetriebKennzahlenTable(s).table};
    const int period = s.SensitivityPeriod;
    for (s.SensitivityPeriod = 1; s.SensitivityPeriod <= s.BetriebPeriodCount;
         ++s.SensitivityPeriod)
        tables << RoiSensitivityTable(s, ReWe.ReWeCurrencyLabel).table;
    s.SensitivityPeriod = period;
    return RefuseResultsBeyondPrecision(tables, {}, StringGrid);
}

// Back to the entry row with the figures kept. The period bar goes too.
void TFormReWe::SpeedButtonBetriebNeuClick()
{
    HideOutputPanels();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnBetriebSpeichern, BitBtnBetriebAus,
                                                      PanelBetrZahl, PanelBetriebAus})
        w->hide();
    PanelBetrieb->SetHeight(betriebHeight(PanelBetriebEin));
    PanelBetriebEin->Show();
}

void TFormReWe::BitBtnBetriebZusamenClick()
{
    PanelBetrZahl->Hide();
    showBetriebTable(BetriebSummaryTable(ReWe.Betrieb, ReWe.ReWeCurrencyLabel));
}

void TFormReWe::BitBtnBetriebAus1Click()
{
    PanelBetrZahl->Hide();
    showBetriebTable(BetriebKennzahlenTable(ReWe.Betrieb));
}

void TFormReWe::BitBtn8Click()
{
    HideOutputPanels();
    PanelBetrZahl->Show();
    // The analysis always opens at the first period.
    ReWe.Betrieb.SensitivityPeriod = 1;
    showBetriebSensitivity();
}

void TFormReWe::BitBtnBetrPlusClick()
{
    BetriebState& s = ReWe.Betrieb;
    // The period stops at the count here, and at 1 in the "<" handler.
    if (s.SensitivityPeriod >= s.BetriebPeriodCount)
        return;
    ++s.SensitivityPeriod;
    showBetriebSensitivity();
}

void TFormReWe::BitBtBetrMinusClick()
{
    BetriebState& s = ReWe.Betrieb;
    if (s.SensitivityPeriod <= 1)
        return;
    --s.SensitivityPeriod;
    showBetriebSensitivity();
}

void TFormReWe::BitBtn9Click()
{
    // The explanation replaces the grid, and the period bar stays.
    PanelStringGrid->Hide();
    showMemo(betriebSensitivityMemo());
}

void TFormReWe::SpeedButtonlBetriebGrafikClick()
{
    // The sensitivity table charts itself; the bar charts scale by the
    // extremes that the key-figure table keeps.
    const bool sensitivity = PanelBetrZahl->Visible();
    // This works only while the text equals the title the summary table is shown under. Any other
    // text skips the switch to the key figures.
    if (!sensitivity &&
        PanelStringGridTitel->Caption() ==
            QLatin1String("Betriebliche Kennzahlen: ZUSAMMENFASSUNG DER EINGABEDATEN"))
        BitBtnBetriebAus1Click();
    if (!FormDiagramm)
        return;
    Hide();
    const QString title = QStringLiteral("Betriebliche Kennzahlen");
    // The sensitivity table has a chart of its own, drawn in steps. Every other table opens the
    // ReWe chart group.
    if (sensitivity)
        FormDiagramm->ShowChart(
            {.module = Module::Rechnungswesen, .title = title, .chartNo = 701, .steps = true});
    else
        FormDiagramm->ShowChart({.module = Module::Rechnungswesen,
                                 .title = title,
                                 .group = ChartRegistry::ChartGroup::ReWe});
}

void TFormReWe::SpeedButtonlBetriebDruckClick()
{
    // Unlike the Afa print, landscape is turned off again afterwards. The period bar's caption
    // heads the sensitivity table.
    ForceLandscape = true;
    StringGrid->Hide();
    {
        const PrintColWidths wide(*StringGrid, 1.2);
        PrintGridTitled(PanelBetrZahl->Visible() ? PanelBetrZahl->Caption()
                                                 : PanelStringGridTitel->Caption(),
                        *StringGrid);
    }
    ForceLandscape = false;
    StringGrid->Show();
}

// --- the file "*.bkz" -------------------------------------------------------------------

void TFormReWe::BitBtnlBetriebLadenClick()
{
    // A cancelled dialog leaves the state untouched and only reports it.
    auto dialog = betriebFileDialog<ui::TOpenDialog>();
    if (!dialog.Execute()) {
        ui::ShowMessage(QStringLiteral("Datei wurde nicht geladen!"));
        return;
    }
    // Typed figures not saved go only on the user's "Ja".
    const bool atStake = ui::HasTypedWork(this);
    if (!ui::ConfirmStartOver(this, ui::OpenOverWorkQuestion()))
        return;
    Memo->Hide();
    BetriebState& s = ReWe.Betrieb;
    // On failure the previous file name is restored along with everything else.
    const QString previous = s.BetriebFileName;
    s.BetriebFileName = dialog.FileName;
    // A file that cannot be read changes nothing, what is at stake included.
    QString why;
    if (!LoadBetriebFile(s, &why)) {
        s.BetriebFileName = previous;
        if (atStake)
            ui::MarkWorkTyped(this);
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gelesen werden!\n") + why);
        return;
    }
    // The count follows the loaded data, so betriebCountTaken finds the shown and held counts
    // equal.
    SpinEditBetrieb->SetValue(s.BetriebPeriodCount);
    PanelStringGridTitel->SetCaption(QStringLiteral(" "));
    // The loaded figures count as entered: shown, not open for editing.
    PanelStringGridEingabe->Hide();
    StringGrid->SetOptions(kBetriebGridShown);
    showBetriebInputGrid();
    BitBtnBetriebSpeichern->Show();
    BitBtnBetriebAus->Show();
    ui::MarkWorkKept(this);
    ui::ShowMessage(QStringLiteral("Datei geladen!"));
}

void TFormReWe::BitBtnBetriebSpeichernClick()
{
    // A count raised without a new entry also blocks saving.
    if (!betriebCountTaken(false))
        return;
    auto dialog = betriebFileDialog<ui::TSaveDialog>();
    if (!dialog.Execute())
        return;  // a cancel says nothing and changes nothing
    // The name is stored before writing and stays even when the write fails.
    ReWe.Betrieb.BetriebFileName = dialog.FileName;
    QString why;
    const bool saved = SaveBetriebFile(ReWe.Betrieb, &why);
    if (saved)
        ui::MarkWorkKept(this);
    ui::ShowMessage(saved ? QStringLiteral("Datei wurde gespeichert!")
                          : QStringLiteral("Datei konnte nicht geschrieben werden!\n") + why);
}
