// The frame of TFormNetz: top bar, input and output bars, the three grids,
// creation, showing, help and leaving.
#include "distribution/vernaxis.h"

#include "rtl/CurrencyText.h"
#include "rtl/Paths.h"
#include "shell/TopicLeave.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/FieldLeftForClick.h"
#include "ui/FocusGuard.h"
#include "ui/Help.h"

#include <QStyle>

// Builds the Vernaxis form in code: a top bar for leaving, help and file actions, an input bar, a
// hidden output bar, a panel for the element count and target, and a grid area with a main matrix
// grid plus a right and a bottom grid. The constructor builds the top bar, then the bars, then the
// grids. The input buttons first take the typed count, check the matrix entry and take a typed
// target, and only then run their handlers. FormCreate sets paths and window state, FormShow
// resets the Netz working state, and leaving goes through confirmLeave, which hides the panels
// once the quit question is confirmed.
TFormNetz* FormNetz = nullptr;

namespace {

// Shared question for confirmLeave, so the End button and closing the window ask the same thing.
const QString kNetzLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Vernaxis wirklich beenden?");

// Returns an empty string when AboutBox is null, so FormCreate joins onto an empty base instead of
// dereferencing null.
QString netzProgramDir()
{
    return AboutBox ? AboutBox->ProgramDir : QString();
}

QString netzDataDir()
{
    return AboutBox ? AboutBox->DataDir : QString();
}

// adjustSize runs after SetCaption so the label's width fits its text.
TLabel* netzLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* l = ui::NewControl<TLabel>(parent, name);
    l->SetCaption(caption);
    l->move(left, top);
    l->adjustSize();
    return l;
}

// All three grids start with 50-pixel default columns and fill their panel; HideNetzPanels
// restores the same 50 on the main grid.
TStringGrid* netzGrid(QWidget* parent, const QString& name)
{
    auto* g = ui::NewControl<TStringGrid>(parent, name);
    g->SetDefaultColWidth(50);
    g->SetAlign(alClient);
    return g;
}

}  // namespace

TFormNetz::TFormNetz(QWidget* owner) : TForm(owner)
{
    SetName(QStringLiteral("FormNetz"));
    SetCaption(QStringLiteral("Vernaxis"));
    SetFontName(QStringLiteral("MS Sans Serif"));
    SetFontPixelSize(11);
    SetFontBold(true);
    resize(764, 571);
    // Context 1400 is the same topic SpeedButtonHelpClick opens.
    SetHelpContext(1400);
    buildTopBar();
    buildBars();
    buildGrids();
}

TFormNetz::~TFormNetz()
{
    // Clears the global only while it still points at this form, so destroying some other instance
    // leaves a live form's pointer alone.
    if (FormNetz == this)
        FormNetz = nullptr;
}

// Round buttons sit at x 4, 31 and 58 (25 wide, 2 apart); the file buttons sit at 100, 194 and 288
// (90 wide, 4 apart).
void TFormNetz::buildTopBar()
{
    PanelTop = ui::NewPanel(this, QStringLiteral("PanelTop"), alTop, 30);
    ui::MarkTopBar(PanelTop);
    SpeedButtonEnde = ui::NewSpeedButton(PanelTop, QStringLiteral("SpeedButtonEnde"), 4, 3, 25,
                                         QStringLiteral("Zurück zum Hauptmenü"),
                                         ui::StandardIcon(QStyle::SP_ArrowBack));
    ui::ClickTakesNoField(SpeedButtonEnde);
    SpeedButtonHelp = ui::NewSpeedButton(PanelTop, QStringLiteral("SpeedButtonHelp"), 31, 3, 25,
                                         QStringLiteral("Hilfe zum aktuellen Thema"),
                                         ui::StandardIcon(QStyle::SP_DialogHelpButton));
    SpeedButton3 =
        ui::NewSpeedButton(PanelTop, QStringLiteral("SpeedButton3"), 58, 3, 25,
                           QStringLiteral("Hilfe zur Bearbeitung von Aufgaben zum aktuellen Thema"),
                           ui::StandardIcon(QStyle::SP_MessageBoxQuestion));
    ui::MarkHelpButton(SpeedButtonHelp);
    ui::MarkHelpButton(SpeedButton3);
    BitBtnNeu = ui::NewButton<TBitBtn>(PanelTop, QStringLiteral("BitBtnNeu"), QStringLiteral("Neu"),
                                       100, 3, 90);
    BitBtnNeu->SetHint(QStringLiteral("Neues Vernetzungsmatrix anlegen"));
    BitBtnOeffnen = ui::NewButton<TBitBtn>(PanelTop, QStringLiteral("BitBtnOeffnen"),
                                           QStringLiteral("Öffnen"), 194, 3, 90);
    BitBtnOeffnen->SetHint(QStringLiteral("Gespeicherte Vernetzungsmatrix öffnen"));
    BitBtnSpeichern = ui::NewButton<TBitBtn>(PanelTop, QStringLiteral("BitBtnSpeichern"),
                                             QStringLiteral("Speichern"), 288, 3, 90);
    BitBtnSpeichern->SetHint(QStringLiteral("Vernetzungsmatrix speichern"));

    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    BitBtnNeu->OnClick = [this] { BitBtnNeuClick(); };
    BitBtnOeffnen->OnClick = [this] { BitBtnOeffnenClick(); };
    BitBtnSpeichern->OnClick = [this] { BitBtnSpeichernClick(); };
}

void TFormNetz::buildBars()
{
    // Height 78 holds three 23-high buttons at y 3, 27 and 51; the bar stays hidden until results
    // are shown.
    PanelAusgabe = ui::NewPanel(this, QStringLiteral("PanelAusgabe"), alTop, 78);
    BitBtnZurEingabe = ui::NewButton<TBitBtn>(PanelAusgabe, QStringLiteral("BitBtnZurEingabe"),
                                              QStringLiteral("Neue Eingabe"), 4, 3, 96, 23);
    BitBtnTabelle = ui::NewButton<TBitBtn>(PanelAusgabe, QStringLiteral("BitBtnTabelle"),
                                           QStringLiteral("    Tabellen"), 4, 27, 96, 23);
    BitBtnGraf1 = ui::NewButton<TBitBtn>(PanelAusgabe, QStringLiteral("BitBtnGraf1"),
                                         QStringLiteral("    Diagramme"), 4, 51, 96, 23);
    // Six evaluations are laid out in three columns, with index 0, the matrix itself, preselected.
    RadioGroupTabelle = ui::NewRadioGroup(
        PanelAusgabe, QStringLiteral("RadioGroupTabelle"),
        QStringLiteral("Tabellarische Auswertungen; "), 3,
        {QStringLiteral("Vernetzungsmatrix"), QStringLiteral("Aktiv-/Passivintensitäten"),
         QStringLiteral("Ungewichtete Quotienten/Produkte"),
         QStringLiteral("Gewichtete Quotienten/Produkte"), QStringLiteral("Rückkopplungsbilanz"),
         QStringLiteral("Zusammenfassung")});
    RadioGroupTabelle->SetFontBold(false);
    RadioGroupTabelle->SetBounds(104, 2, 590, 72);
    RadioGroupTabelle->SetItemIndex(0);
    BitBtnDruck = ui::NewButton<TBitBtn>(PanelAusgabe, QStringLiteral("BitBtnDruck"),
                                         QStringLiteral("Drucken"), 698, 27, 64, 23);
    PanelAusgabe->Hide();

    PanelEingabe = ui::NewPanel(this, QStringLiteral("PanelEingabe"), alTop, 32);
    BitBtnPeriode = ui::NewButton<TBitBtn>(PanelEingabe, QStringLiteral("BitBtnPeriode"),
                                           QStringLiteral("Einflussgrößen"), 4, 4, 130);
    BitBtnEntscheidung = ui::NewButton<TBitBtn>(PanelEingabe, QStringLiteral("BitBtnEntscheidung"),
                                                QStringLiteral("Wert der Elemente"), 138, 4, 130);
    BitBtnLoeschen = ui::NewButton<TBitBtn>(PanelEingabe, QStringLiteral("BitBtnLoeschen"),
                                            QStringLiteral("Tabelle löschen"), 272, 4, 130);
    BitBtnAusgabe = ui::NewButton<TBitBtn>(PanelEingabe, QStringLiteral("BitBtnAusgabe"),
                                           QStringLiteral("Ausgabe"), 406, 4, 130);
    PanelEingabe->Hide();

    PanelZGzahl = ui::NewPanel(this, QStringLiteral("PanelZGzahl"), alTop, 58);
    PanelZGzahl->SetCaption(
        QStringLiteral("  Wieviele Einflussgrößen (Zeilen/Spalten) soll die Tabelle umfassen?"));
    PanelZGzahl->SetAlignment(taLeftJustify);
    PanelZGzahl->SetVerticalAlignment(taAlignTop);  // the question's line, above the target row
    SpinEditZzahl = ui::NewControl<TSpinEdit>(PanelZGzahl, QStringLiteral("SpinEditZzahl"));
    SpinEditZzahl->SetMinValue(1);
    // The count ranges from 1 to NetzMaxElements and starts at 1.
    SpinEditZzahl->SetMaxValue(NetzMaxElements);
    SpinEditZzahl->SetValue(1);
    SpinEditZzahl->setGeometry(470, 4, 50, 22);
    LabelZG =
        netzLabel(PanelZGzahl, QStringLiteral("LabelZG"), QStringLiteral("Zielgröße: "), 10, 35);
    ComboBoxZG = ui::NewControl<TComboBox>(PanelZGzahl, QStringLiteral("ComboBoxZG"));
    ComboBoxZG->setGeometry(90, 31, 300, 22);
    SpeedButtonPeriode = ui::NewSpeedButton(PanelZGzahl, QStringLiteral("SpeedButtonPeriode"), 396,
                                            31, 22, QStringLiteral("Übernahme als Zielgröße"),
                                            ui::StandardIcon(QStyle::SP_DialogApplyButton));
    PanelZGzahl->Hide();

    BitBtnZurEingabe->OnClick = [this] { BitBtnZurEingabeClick(); };
    BitBtnTabelle->OnClick = [this] { BitBtnTabelleClick(); };
    BitBtnGraf1->OnClick = [this] { BitBtnGraf1Click(); };
    // Picking another evaluation reruns the table handler, so the shown table follows the choice.
    RadioGroupTabelle->OnClick = [this] { BitBtnTabelleClick(); };
    BitBtnDruck->OnClick = [this] { BitBtnDruckClick(); };
    // Every button that reads the entry takes a typed count first.
    const auto takeCount = [this] { return SpinEditZzahl->TakeCount(); };
    // Each button puts the keys where its entry goes on: the count first,
    // the matrix at its first link.
    // A target typed without the tick is taken as the tick takes it (the
    // rebuild of the matrix would put the last one taken back into the box).
    BitBtnPeriode->OnClick = [this, takeCount] {
        // The && chain stops at the first failing step: with no valid count, neither the matrix
        // check, the target nor the handler runs.
        if (!takeCount() || !MatrixEntrySound() || !takeTypedTarget())
            return;
        BitBtnPeriodeClick();
        // After this handler, focus returns to the count field.
        ui::SetFocusTo(SpinEditZzahl);
    };
    BitBtnEntscheidung->OnClick = [this, takeCount] {
        if (!takeCount() || !MatrixEntrySound() || !takeTypedTarget())
            return;
        BitBtnEntscheidungClick();
        // Focus goes to column 1 at firstEntryRow, the first link cell of the matrix.
        StringGrid->FocusCell(1, firstEntryRow());
    };
    BitBtnLoeschen->OnClick = [this] { BitBtnLoeschenClick(); };
    BitBtnAusgabe->OnClick = [this, takeCount] {
        // Output also needs TargetSound, a check the two entry buttons skip.
        if (takeCount() && MatrixEntrySound() && takeTypedTarget() && TargetSound())
            BitBtnAusgabeClick();
    };
    ownElementCount();
    // Enter (after the count is taken) goes on to the first name.
    SpinEditZzahl->OnKeyPress = [this](QChar& key) {
        // Only Enter (code 13) is handled; any other key passes through unchanged.
        if (key != QChar(13))
            return;
        // Emptying the key swallows Enter, so the spin edit does not act on it itself.
        key = QChar();
        // Only in name entry (mode 1) does focus jump to the first name cell, column 0 row 1.
        if (EditMode == 1)
            StringGrid->FocusCell(0, 1);
    };
    SpeedButtonPeriode->OnClick = [this] { SpeedButtonPeriodeClick(); };
}

void TFormNetz::buildGrids()
{
    PanelGrid = ui::NewPanel(this, QStringLiteral("PanelGrid"), alClient);
    PanelGridTitel = ui::NewPanel(PanelGrid, QStringLiteral("PanelGridTitel"), alTop, 24);
    Panelinfo1 = ui::NewPanel(PanelGrid, QStringLiteral("Panelinfo1"), alTop, 40);
    Panelinfo1->SetAlignment(taLeftJustify);
    PanelInfoRechts = ui::NewPanel(Panelinfo1, QStringLiteral("PanelInfoRechts"), alRight);
    PanelInfoRechts->setFixedWidth(250);
    LabelAI = netzLabel(PanelInfoRechts, QStringLiteral("LabelAI"),
                        QStringLiteral("AI: Aktivintensität Summe AI"), 6, 3);
    LabelQI = netzLabel(PanelInfoRechts, QStringLiteral("LabelQI"),
                        QStringLiteral("QI: Intensitätsquote: (Su AI)/(Su PI)"), 6, 20);
    PanelH = ui::NewPanel(Panelinfo1, QStringLiteral("PanelH"), alRight);
    PanelH->setFixedWidth(190);
    LabelH = netzLabel(PanelH, QStringLiteral("LabelH"), QStringLiteral("H: Häufigkeit Summe  AH"),
                       6, 12);
    PanelAP = ui::NewPanel(PanelGrid, QStringLiteral("PanelAP"), alTop, 40);
    Label3 = netzLabel(PanelAP, QStringLiteral("Label3"), QStringLiteral("Sendestärke"), 8, 3);
    Label4 = netzLabel(PanelAP, QStringLiteral("Label4"), QStringLiteral("Empfangsstärke"), 400, 3);
    Label5 = netzLabel(PanelAP, QStringLiteral("Label5"),
                       QStringLiteral("Rangfolge: STARK ----------> SCHWACH"), 8, 20);
    Label6 = netzLabel(PanelAP, QStringLiteral("Label6"),
                       QStringLiteral("Rangfolge: STARK ----------> SCHWACH"), 400, 20);
    PanelInfo2 = ui::NewPanel(PanelGrid, QStringLiteral("PanelInfo2"), alBottom, 28);
    PanelInfo2->SetAlignment(taLeftJustify);
    PanelGridUnten = ui::NewPanel(PanelGrid, QStringLiteral("PanelGridUnten"), alBottom, 56);
    StringGridUnten = netzGrid(PanelGridUnten, QStringLiteral("StringGridUnten"));
    // The bottom grid has two rows and no fixed row, so both rows hold values.
    StringGridUnten->SetRowCount(2);
    StringGridUnten->SetFixedRows(0);
    PanelGridRechts = ui::NewPanel(PanelGrid, QStringLiteral("PanelGridRechts"), alRight);
    PanelGridRechts->setFixedWidth(110);
    StringGridRechts = netzGrid(PanelGridRechts, QStringLiteral("StringGridRechts"));
    // The right grid has two columns and no fixed column, so both columns hold values.
    StringGridRechts->SetColCount(2);
    StringGridRechts->SetFixedCols(0);
    StringGrid = netzGrid(PanelGrid, QStringLiteral("StringGrid"));
    StringGrid->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridSetEditText(c, r, v);
    };
    StringGrid->OnKeyPress = [this](QChar& key) { StringGridKeyPress(key); };
    StringGrid->OnExit = [this] { StringGridExit(); };
    StringGrid->OnSelectCell = [this](int c, int r, bool& canSelect) {
        StringGridSelectCell(c, r, canSelect);
    };
    // Tab into an entry starts at its first entry cell: the first name, or
    // the first link (the diagonal takes none).
    ui::OnFocusByTab(StringGrid, [this] {
        // Mode 1 starts at the first name (column 0, row 1); mode 2 starts at the first link; any
        // other mode leaves the cursor where it is.
        if (EditMode == 1)
            StringGrid->MoveTo(0, 1);
        else if (EditMode == 2)
            StringGrid->MoveTo(1, firstEntryRow());
    });
    PanelGrid->Hide();
    // Hides the count panel, the info panels and the side grids, and empties PanelInfo2's caption.
    hideResults();  // the input view starts without the tables' panels
}

// --- creation and showing --------------------------------------------------------

void TFormNetz::FormCreate()
{
    // The suffix is a space plus the money text of one from its third character on; for a text "1
    // X", mid(2) gives "X" and the suffix is " X".
    Netz.NetzCurrencySuffix = QStringLiteral(" ") + rtl::MoneyTextOfOne().mid(2);
    DataFolder = rtl::JoinPath(netzDataDir(), QStringLiteral("daten\\vernaxis"));
    SetHelpFile(rtl::JoinPath(netzProgramDir(), QStringLiteral("qwix14.hlp")));
    PanelGrid->SetAlign(alClient);
    // Both side grids take the main grid's column width, 50 at this point, so their columns line
    // up with it.
    StringGridRechts->SetDefaultColWidth(StringGrid->DefaultColWidth());
    StringGridUnten->SetDefaultColWidth(StringGrid->DefaultColWidth());
    PrintHeaderLines.clear();
    // The quit flag starts unset, so the first attempt to leave asks the question.
    Netz.NetzQuitConfirmed = false;
    SetLeft(0);
    SetTop(0);
    // The position is set to 0,0 before maximizing, so a restored window opens at the top-left
    // corner.
    SetWindowState(wsMaximized);
    // The base FormCreate runs last, after all fields are set.
    TForm::FormCreate();
}

void TFormNetz::FormShow()
{
    // Each showing starts without an evaluation, with tables not quiet and loop sorting on key 0.
    Netz.CrossImpactEvaluated = false;
    Netz.QuietTables = false;
    Netz.LoopSortKey = 0;
    Netz.ResetWorking();
    TForm::FormShow();
}

// --- help and leaving -----------------------------------------------------------------

void TFormNetz::SpeedButtonHelpClick()
{
    ui::InvokeHelp(HelpFile(), 1400);
}

void TFormNetz::SpeedButton3Click()
{
    // Topic 10 is help on working through tasks, unlike the topic help 1400.
    ui::InvokeHelp(HelpFile(), 10);
}

bool TFormNetz::confirmLeave()
{
    // The confirmed flag goes to ConfirmTopicLeave; on refusal no panel is hidden and the caller
    // gets false.
    if (!ConfirmTopicLeave(kNetzLeaveQuestion, Netz.NetzQuitConfirmed))
        return false;
    HideNetzPanels();
    return true;
}

void TFormNetz::SpeedButtonEndeClick()
{
    // The End button and FormClose both confirm through confirmLeave, so leaving either way hides
    // the same panels.
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormNetz::FormClose(TCloseAction& action)
{
    // The base FormClose runs only when TopicCloseAllowed lets it; otherwise the action it set
    // stands.
    if (TopicCloseAllowed(
            Netz.NetzQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

// --- panels and grids ------------------------------------------------------------------

void TFormNetz::ClearNetzGrids()
{
    // Empties every cell, fixed headers included, of all three grids, while row and column counts
    // stay as they are.
    for (TStringGrid* g : {StringGrid, StringGridRechts, StringGridUnten})
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                g->SetCells(c, r, QString());
}

void TFormNetz::hideResults()
{
    HideNetzPanels();
    PanelInfo2->SetCaption(QString());
}

void TFormNetz::HideNetzPanels()
{
    // Hides nine panels; the top bar, the input bar and the output bar are left as they are.
    for (TPanel* p : {PanelGrid, PanelGridRechts, PanelGridUnten, Panelinfo1, PanelInfo2,
                      PanelInfoRechts, PanelH, PanelZGzahl, PanelAP})
        p->Hide();
    // Resets the main grid's column width to the 50 it was created with, undoing any width a table
    // view set.
    StringGrid->SetDefaultColWidth(50);
}
