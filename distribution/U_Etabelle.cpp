// TFormETabelle: top bar, explanation, the two grids, input with its checks
// and Enter walk, evaluation, clearing, files, print, help and leaving.
#include "distribution/U_Etabelle.h"

#include "ui/FocusGuard.h"
#include <algorithm>

#include "distribution/TopicBar.h"
#include "rtl/Paths.h"
#include "shell/TopicLeave.h"
#include "shell/TopicState.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/Help.h"
#include "ui/TypedWork.h"

#include <QVariant>

// Shared state of the decision table, read and changed by the Store, Evaluate and Clear calls
// below and reset by the registered reset.
ETabelleState ETabelle;
// Passed to ConfirmTopicLeave and TopicCloseAllowed; cleared in FormCreate and by the state reset.
bool ETabelleQuitConfirmed = false;
// Cleared by the destructor only while it still points at that form.
TFormETabelle* FormETabelle = nullptr;

namespace {

// The comma expression calls RegisterStateReset during static initialization and leaves a bool to
// hold the call; the reset clears both the table state and the leave confirmation.
const bool etabelleResetRegistered = (RegisterStateReset([] {
                                          ETabelle.Reset();
                                          ETabelleQuitConfirmed = false;
                                      }),
                                      true);

// The criterion name of the first criterion: where every entry starts.
constexpr int etabelleFirstEntryCol = 1;
// Row 2 is the first row below the two fixed heading rows; column 1 holds the criterion name,
// beside fixed column 0.
constexpr int etabelleFirstEntryRow = 2;

const QString etabelleLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Entscheidungstabelle wirklich beenden?");

// Without AboutBox the folder is an empty string, and the paths joined from it rest on that.
QString etabelleFolder(bool program)
{
    if (!AboutBox)
        return QString();
    return program ? AboutBox->ProgramDir : AboutBox->DataDir;
}

// Three lines, of which the middle one is the same for the clearing and the opening question.
QString etabelleQuestion(const char* first, const char* third)
{
    return QString::fromUtf8(first) + QLatin1Char('\n') +
           QStringLiteral("die aktuellen Daten verloren.") + QLatin1Char('\n') +
           QString::fromUtf8(third);
}

// The file name is cleared, so each dialog starts with no name filled in; both dialogs show only
// *.eta files.
void etabellePrepareDialog(ui::TFileDialog& dialog, const QString& folder)
{
    dialog.InitialDir = folder;
    dialog.DefaultExt = QStringLiteral("eta");
    dialog.FileName.clear();
    dialog.Filter = QStringLiteral("Entscheidungstabelle|*.eta");
}

}  // namespace

// Memo1 shows the explanation until ButtonTabelleClick hides it and shows the hidden table panel
// in its place.
TFormETabelle::TFormETabelle(QWidget* owner) : TForm(owner)
{
    SetName(QStringLiteral("FormETabelle"));
    SetCaption(QStringLiteral("Enscheidungstabelle"));
    SetFontName(QStringLiteral("Arial"));
    SetFontPixelSize(11);
    SetFontBold(true);
    resize(800, 600);
    SetHelpContext(900);
    buildTopBar();
    Memo1 = ui::NewControl<TMemo>(this, QStringLiteral("Memo1"));
    Memo1->SetAlign(alClient);
    Memo1->SetFontName(QStringLiteral("MS Sans Serif"));
    Memo1->SetFontPixelSize(13);
    Memo1->SetAlignment(taCenter);
    Memo1->SetReadOnly(true);
    Memo1->SetLines({QString(), QString(), QStringLiteral("Mit diesem Programm können Sie eine"),
                     QString(), QStringLiteral("ENTSCHEIDUNGSBEWERTUNGSTABELLE"), QString(),
                     QStringLiteral("für maximal"), QString(),
                     QStringLiteral("4 Entscheidungsalternativen und 12 Entscheidungskriterien,"),
                     QString(), QStringLiteral("erstellen.")});
    buildTable();
}

// The check keeps a newer form's pointer from being cleared by an older form's destruction.
TFormETabelle::~TFormETabelle()
{
    if (FormETabelle == this)
        FormETabelle = nullptr;
}

void TFormETabelle::buildTopBar()
{
    // The 30-pixel panel fits the 25-pixel buttons at top 3.
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 30);
    const TopicBarButtons bar = NewTopicBarButtons(PanelButton);
    SpeedButtonEnde = bar.ende;
    SpeedButtonHelp = bar.help;
    SpeedButton3 = bar.tasks;
    // At x 100 the button starts after the three bar buttons, the last of which ends at 83.
    ButtonTabelle =
        ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonTabelle"),
                               QStringLiteral("Entscheidungsbewertungstabelle"), 100, 3, 230);
    ButtonTabelle->SetHint(QStringLiteral("Aufruf der Entscheidungsbewertungstabelle"));

    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    ButtonTabelle->OnClick = [this] { ButtonTabelleClick(); };
}

void TFormETabelle::buildTable()
{
    PanelTabelle = ui::NewPanel(this, QStringLiteral("PanelTabelle"), alClient);
    PanelTabelleTitel = ui::NewPanel(PanelTabelle, QStringLiteral("PanelTabelleTitel"), alTop, 32);
    BitBtnEingabe = ui::NewButton<TBitBtn>(PanelTabelleTitel, QStringLiteral("BitBtnEingabe"),
                                           QStringLiteral("Eingabe"), 4, 4, 100);
    BitBtnLaden = ui::NewButton<TBitBtn>(PanelTabelleTitel, QStringLiteral("BitBtnLaden"),
                                         QStringLiteral("Öffnen"), 108, 4, 100);
    BitBtnSpeichern = ui::NewButton<TBitBtn>(PanelTabelleTitel, QStringLiteral("BitBtnSpeichern"),
                                             QStringLiteral("Speichern"), 212, 4, 100);
    BitBtnGridLoeschen =
        ui::NewButton<TBitBtn>(PanelTabelleTitel, QStringLiteral("BitBtnGridLoeschen"),
                               QStringLiteral("Löschen"), 316, 4, 100);
    SpeedButton6 = ui::NewControl<TSpeedButton>(PanelTabelleTitel, QStringLiteral("SpeedButton6"));
    SpeedButton6->SetCaption(QStringLiteral("Drucken"));
    SpeedButton6->SetBounds(690, 4, 90, 25);

    PanelUeber = ui::NewPanel(PanelTabelle, QStringLiteral("PanelUeber"), alTop, 52);
    NewRowLabel(PanelUeber, QStringLiteral("Label1"), QStringLiteral("Gewichtung "), 282, 0);
    NewRowLabel(PanelUeber, QStringLiteral("Label2"), QStringLiteral("der Kriterien"), 282, 14);
    NewRowLabel(PanelUeber, QStringLiteral("Label3"), QStringLiteral("(max. 100)"), 282, 28);
    NewRowLabel(PanelUeber, QStringLiteral("Label4"), QStringLiteral("ENTSCHEIDUNGSALTERNATIVEN"),
                365, 0);
    NewRowLabel(PanelUeber, QStringLiteral("Label5"), QStringLiteral("Punkte"), 420, 21);
    NewRowLabel(PanelUeber, QStringLiteral("Label6"), QStringLiteral("ENTSCHEIDUNGSALTERNATIVEN"),
                572, 0);
    NewRowLabel(PanelUeber, QStringLiteral("Label7"), QStringLiteral("Punkte * Gewichtung"), 600,
                21);
    BitBtnEndeEin = ui::NewButton<TBitBtn>(PanelUeber, QStringLiteral("BitBtnEndeEin"),
                                           QStringLiteral("Ende Eingabe"), 4, 12, 110);
    // Shown only while entering, by setEditing(true).
    BitBtnEndeEin->Hide();

    PanelGrids = ui::NewPanel(PanelTabelle, QStringLiteral("PanelGrids"), alClient);
    StringGrid1 = ui::NewControl<TStringGrid>(PanelGrids, QStringLiteral("StringGrid1"));
    // Two fixed rows hold the headings and fixed column 0 the row numbers, leaving criterion name,
    // weight and points to edit.
    StringGrid1->SetColCount(ETabelleCols);
    StringGrid1->SetRowCount(ETabelleRows);
    StringGrid1->SetFixedRows(2);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetDefaultColWidth(50);
    StringGrid1->SetAlign(alLeft);
    StringGrid1->SetWidth(566);
    // The criteria keep the width the headings above are laid out for: a
    // longer name shows whole in the cell editor and on the printed page.
    StringGrid1->setProperty("shortTextColumns", QVariantList{1});
    // One column per alternative for the weighted points, with no fixed column because
    // StringGrid1's rows serve as labels.
    StringGrid2 = ui::NewControl<TStringGrid>(PanelGrids, QStringLiteral("StringGrid2"));
    StringGrid2->SetColCount(ETabelleAlternatives);
    StringGrid2->SetRowCount(ETabelleRows);
    StringGrid2->SetFixedRows(2);
    StringGrid2->SetFixedCols(0);
    StringGrid2->SetDefaultColWidth(50);
    StringGrid2->SetAlign(alClient);
    // Kept hidden and filled only when printing.
    StringGridDruck = ui::NewControl<TStringGrid>(this, QStringLiteral("StringGridDruck"));
    StringGridDruck->Hide();
    PanelTabelle->Hide();

    // The text is checked while it is typed, so an out-of-range figure is reported at once.
    StringGrid1->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGrid1SetEditText(c, r, v);
    };
    StringGrid1->OnKeyDown = [this](int& key, TShiftState) { StringGrid1KeyDown(key); };
    // A cell left any way (Tab, arrows, mouse, the grid left) counts in the
    // sums as Enter counts it; a refused figure keeps the keys on its cell.
    StringGrid1->OnSelectCell = [this](int, int, bool& canSelect) {
        // refuseCurrentCell shows a message and refocuses the cell, which can select a cell again;
        // the flag lets that pass without a second refusal.
        if (refusing_)
            return;
        if (refuseCurrentCell()) {
            // Refusing the selection keeps the cursor on the refused figure.
            canSelect = false;
            return;
        }
        storeCurrentCell();
    };
    // Leaving the grid stores the cell without the refusal check.
    StringGrid1->OnExit = [this] { storeCurrentCell(); };
    // Tab into the entry starts at its first entry cell.
    ui::OnFocusByTab(StringGrid1, [this] {
        // Only during entry; outside it, a Tab keeps the grid's own cell.
        if (StringGrid1->HasOption(goEditing))
            StringGrid1->MoveTo(etabelleFirstEntryCol, etabelleFirstEntryRow);
    });
    BitBtnEingabe->OnClick = [this] { BitBtnEingabeClick(); };
    BitBtnLaden->OnClick = [this] { BitBtnLadenClick(); };
    BitBtnSpeichern->OnClick = [this] { BitBtnSpeichernClick(); };
    BitBtnGridLoeschen->OnClick = [this] { BitBtnGridLoeschenClick(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    BitBtnEndeEin->OnClick = [this] { BitBtnEndeEinClick(); };
}

// --- creation, help, leaving ------------------------------------------------------

void TFormETabelle::ScaleToScreen(QSize screen)
{
    FitSmallScreen(screen);
}

void TFormETabelle::FormCreate()
{
    // Scaling and maximizing come before the data folder and the help file are set from AboutBox's
    // folders.
    ScaleToScreen(ui::ScreenSize());
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    DataFolder = rtl::JoinPath(etabelleFolder(false), QStringLiteral("daten/Etabelle"));
    SetHelpFile(rtl::JoinPath(etabelleFolder(true), QStringLiteral("qwix9.hlp")));
    Memo1->Show();
    // Each new form asks again before leaving.
    ETabelleQuitConfirmed = false;
    TForm::FormCreate();
}

void TFormETabelle::SpeedButtonHelpClick()
{
    // The help file is set again before each call; context 900 is the form's own help context.
    SetHelpFile(rtl::JoinPath(etabelleFolder(true), QStringLiteral("qwix9.hlp")));
    ui::InvokeHelp(HelpFile(), 900);
}

void TFormETabelle::SpeedButton3Click()
{
    // Context 10 is the help on the exercises.
    ui::InvokeHelp(HelpFile(), 10);
}

bool TFormETabelle::confirmLeave()
{
    return ConfirmTopicLeave(etabelleLeaveQuestion, ETabelleQuitConfirmed);
}

void TFormETabelle::SpeedButtonEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormETabelle::FormClose(TCloseAction& action)
{
    // The base FormClose runs only when leaving is allowed; otherwise the action set by
    // TopicCloseAllowed stands.
    if (TopicCloseAllowed(
            ETabelleQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

// --- grids -----------------------------------------------------------------------------

ETabelleGrid TFormETabelle::inputCells() const
{
    // Copies every cell, fixed headings included, so the Store, Evaluate and Clear calls work on
    // the whole grid.
    ETabelleGrid g;
    for (int c = 0; c < ETabelleCols; ++c)
        for (int r = 0; r < ETabelleRows; ++r)
            g.at(c, r) = StringGrid1->Cells(c, r);
    return g;
}

ETabelleWeightedGrid TFormETabelle::weightedCells() const
{
    ETabelleWeightedGrid g;
    for (int c = 0; c < ETabelleAlternatives; ++c)
        for (int r = 0; r < ETabelleRows; ++r)
            g.at(c, r) = StringGrid2->Cells(c, r);
    return g;
}

// The first loop keeps the accepted texts in storedCells_ for Escape; the second writes only the
// StringGrid1 cells that differ; the third writes every StringGrid2 cell.
void TFormETabelle::showCells(const ETabelleGrid& grid, const ETabelleWeightedGrid& weighted)
{
    // Escape goes back to the last text a cell took; a refused one (left in
    // the cell by a click elsewhere) is not kept for it.
    for (int c = 0; c < ETabelleCols; ++c)
        for (int r = 0; r < ETabelleRows; ++r)
            if (!CheckETabelleCellText(c, grid.at(c, r)))
                storedCells_.at(c, r) = grid.at(c, r);
    for (int c = 0; c < ETabelleCols; ++c)
        for (int r = 0; r < ETabelleRows; ++r)
            if (StringGrid1->Cells(c, r) != grid.at(c, r))
                StringGrid1->SetCells(c, r, grid.at(c, r));
    for (int c = 0; c < ETabelleAlternatives; ++c)
        for (int r = 0; r < ETabelleRows; ++r)
            StringGrid2->SetCells(c, r, weighted.at(c, r));
}

void TFormETabelle::ButtonTabelleClick()
{
    // Without a confirmed start-over nothing changes.
    if (!ui::ConfirmStartOver(this))
        return;
    // The new table starts as the first one does: not in input.
    StringGrid1->SetEditorMode(false);
    setEditing(false);
    // The same widths that the print grid uses for its first three columns.
    StringGrid1->SetColWidths(0, 25);
    StringGrid1->SetColWidths(1, 250);
    StringGrid1->SetColWidths(2, 75);
    // Cleared first, so BitBtnGridLoeschenClick clears without asking, because it asks only when
    // data was entered.
    ETabelle.DecisionDataEntered = false;
    BitBtnGridLoeschenClick();
    ETabelleGrid grid = inputCells();
    ETabelleWeightedGrid weighted = weightedCells();
    // The headings are written into the copies and reach the grids only through showCells.
    WriteETabelleHeadings(grid, weighted);
    showCells(grid, weighted);
    // The cursor moves to the first entry cell, then the view scrolls back to the top-left corner.
    StringGrid1->MoveTo(etabelleFirstEntryCol, etabelleFirstEntryRow);
    StringGrid1->SetLeftCol(0);
    StringGrid1->SetTopRow(0);
    Memo1->Hide();
    PanelTabelle->Show();
    StringGrid1->SetFocus();
}

void TFormETabelle::setEditing(bool on)
{
    // During entry the title buttons (files, clear, print) and the weighted grid are hidden, and
    // "Ende Eingabe" is the way out.
    StringGrid1->SetOption(goEditing, on);
    StringGrid1->SetOption(goTabs, on);
    PanelTabelleTitel->SetVisible(!on);
    BitBtnEndeEin->SetVisible(on);
    StringGrid2->SetVisible(!on);
}

void TFormETabelle::BitBtnEingabeClick()
{
    // The entry starts at its first entry cell, wherever the last one ended.
    setEditing(true);
    StringGrid1->FocusCell(etabelleFirstEntryCol, etabelleFirstEntryRow);
}

void TFormETabelle::storeCurrentCell()
{
    // Outside entry, leaving a cell or the grid changes nothing.
    if (!StringGrid1->HasOption(goEditing))
        return;
    ETabelleGrid grid = inputCells();
    ETabelleWeightedGrid weighted = weightedCells();
    // The store may change both copies, for example the sums; showCells then puts them on screen.
    StoreETabelleCell(ETabelle, grid, weighted, {StringGrid1->Col(), StringGrid1->Row()});
    showCells(grid, weighted);
}

namespace {

// A refusal names its cell: the weight or an alternative's points of a
// criterion (by its name where one is typed).
QString etabelleNamedRefusal(const QString& message, const TStringGrid* grid, int col, int row)
{
    // Columns 3 to 6 are alternatives A to D; the clamp keeps the index within the four letters
    // for any other column. Row 2 names criterion 1, because of the two heading rows.
    static const char* const alternatives = "ABCD";
    const QString what =
        col == 2
            ? QStringLiteral("Gewicht")
            : QStringLiteral("Punkte %1").arg(QLatin1Char(alternatives[std::clamp(col - 3, 0, 3)]));
    const QString name = rtl::Trim(grid->Cells(1, row));
    return message + QStringLiteral("\nZelle: ") + what + QStringLiteral(", Kriterium ") +
           QString::number(row - 1) +
           (name.isEmpty() ? QString() : QStringLiteral(" (") + name + QStringLiteral(")"));
}

}  // namespace

// True means the current cell holds a refused text: the message has been shown and the focus is
// back on that cell.
bool TFormETabelle::refuseCurrentCell()
{
    if (!StringGrid1->HasOption(goEditing))
        return false;
    const int col = StringGrid1->Col();
    const int row = StringGrid1->Row();
    const auto message = CheckETabelleCellText(col, StringGrid1->Cells(col, row));
    if (!message)
        return false;
    refusing_ = true;
    ui::ShowMessage(etabelleNamedRefusal(*message, StringGrid1, col, row));
    StringGrid1->FocusCell(col, row);
    refusing_ = false;
    return true;
}

// The message comes while typing but the text stays; the cell is refused only when it is left or
// Enter is pressed.
void TFormETabelle::StringGrid1SetEditText(int col, int row, const QString& value)
{
    const auto message = CheckETabelleCellText(col, value);
    if (!message)
        return;
    ui::ShowMessage(etabelleNamedRefusal(*message, StringGrid1, col, row));
    StringGrid1->MoveTo(col, row);
    StringGrid1->SetFocus();
}

void TFormETabelle::StringGrid1KeyDown(int& key)
{
    if (!StringGrid1->HasOption(goEditing))
        return;
    // Escape with the editor open puts back the last accepted text and recounts the sums from it;
    // key 0 swallows the key.
    if (key == Qt::Key_Escape && StringGrid1->EditorMode()) {
        // Escape takes the typing back: the cell reads as before.
        const int col = StringGrid1->Col();
        const int row = StringGrid1->Row();
        StringGrid1->SetEditorMode(false);
        StringGrid1->SetCells(col, row, storedCells_.at(col, row));
        storeCurrentCell();
        key = 0;
        return;
    }
    if (key != Qt::Key_Return)
        return;
    // The cell is taken before storing, because the next cell is counted from it.
    const ETabelleCell cell{StringGrid1->Col(), StringGrid1->Row()};
    if (refuseCurrentCell()) {
        // A refused cell swallows Enter, so the cursor stays.
        key = 0;
        return;
    }
    storeCurrentCell();
    // After the last entry cell the focus goes to "Ende Eingabe".
    if (const auto next = NextETabelleCell(cell))
        StringGrid1->MoveTo(next->col, next->row);
    else
        BitBtnEndeEin->SetFocus();
}

void TFormETabelle::reopenInputAt(const ETabelleCellError& error)
{
    // The message comes first; the entry then opens on the named cell.
    ui::ShowMessage(
        etabelleNamedRefusal(error.message, StringGrid1, error.cell.col, error.cell.row));
    setEditing(true);
    StringGrid1->FocusCell(error.cell.col, error.cell.row);
}

void TFormETabelle::BitBtnEndeEinClick()
{
    // Closing the editor first puts the last typed text into the cells that are read next.
    StringGrid1->SetEditorMode(false);
    ETabelleGrid grid = inputCells();
    ETabelleWeightedGrid weighted = weightedCells();
    // A number out of range was only reported while typing: the input stays
    // open on it rather than entering the result.
    if (const auto error = EvaluateETabelle(ETabelle, grid, weighted)) {
        reopenInputAt(*error);
        return;
    }
    // Only an evaluation without error ends entry and shows the weighted grid with the results.
    setEditing(false);
    showCells(grid, weighted);
}

void TFormETabelle::clearTable()
{
    ETabelleGrid grid = inputCells();
    ETabelleWeightedGrid weighted = weightedCells();
    ClearETabelle(ETabelle, grid, weighted);
    showCells(grid, weighted);
    // The cleared grid counts as kept work, so it raises no question about typed work.
    ui::MarkWorkKept(this);
}

void TFormETabelle::BitBtnGridLoeschenClick()
{
    // Enter and Escape keep the table: only "Ja" clears it.
    if (ETabelle.DecisionDataEntered &&
        ui::MessageDlgDefault(
            etabelleQuestion("Beim Löschen der Tabelle gehen", "Wollen Sie wirklich löschen?"),
            ui::mtWarning, ui::mbYesNo, ui::mbNo) != ui::mrYes)
        return;
    clearTable();
}

// --- files and print -------------------------------------------------------------------------

bool TFormETabelle::saveWithDialog()
{
    // A table "Öffnen" would refuse is not saved: the entry opens on the
    // refused cell, as "Ende Eingabe" does.
    StringGrid1->SetEditorMode(false);
    // The refused cell is searched in the grid as shown, and the cells are read again for saving
    // after the dialog.
    if (const auto error = FirstRefusedETabelleCell(inputCells())) {
        reopenInputAt(*error);
        return false;
    }
    ui::TSaveDialog dialog;
    etabellePrepareDialog(dialog, DataFolder);
    if (!dialog.Execute())
        return false;
    if (!SaveETabelleFile(dialog.FileName, inputCells())) {
        ui::ShowError(QStringLiteral("Datei konnte nicht gespeichert werden!"));
        return false;
    }
    // After a save, neither evaluated data nor typed work is at stake for opening or clearing.
    ETabelle.DecisionDataEntered = false;
    ui::MarkWorkKept(this);
    return true;
}

void TFormETabelle::BitBtnSpeichernClick()
{
    saveWithDialog();
}

void TFormETabelle::loadTableFile()
{
    ui::TOpenDialog dialog;
    etabellePrepareDialog(dialog, DataFolder);
    if (!dialog.Execute())
        return;
    ETabelleGrid grid = inputCells();
    ETabelleWeightedGrid weighted = weightedCells();
    QString why;
    // why receives the reason, which is shown under "Datei nicht geladen".
    if (!LoadETabelleFile(dialog.FileName, grid, weighted, &why)) {
        ui::ShowMessage(QStringLiteral("Datei nicht geladen\n") + why);
        return;
    }
    showCells(grid, weighted);
    ui::MarkWorkKept(this);
    // The opened table is evaluated as "Ende Eingabe" does, and entry reopens on a refused cell.
    BitBtnEndeEinClick();
    // The table is the file's: nothing on screen is lost by the next opening.
    ETabelle.DecisionDataEntered = false;
}

void TFormETabelle::BitBtnLadenClick()
{
    // Evaluated or typed since the last open or save: at stake.
    if (ETabelle.DecisionDataEntered || ui::HasTypedWork(this)) {
        // Yes means "save first": a save that did not happen stops the
        // opening. Enter and Escape answer "Abbrechen" and keep the table.
        const ui::TModalResult answer = ui::MessageDlgDefault(
            etabelleQuestion("Beim Öffnen einer Tabelle gehen", "Wollen Sie zuerst speichern?"),
            ui::mtWarning, ui::mbYesNoCancel, ui::mbCancel);
        // "Abbrechen", or a save that failed or was cancelled, stops the opening; "Nein" opens
        // without saving.
        if (answer == ui::mrCancel || (answer == ui::mrYes && !saveWithDialog()))
            return;
    }
    loadTableFile();
}

void TFormETabelle::SpeedButton6Click()
{
    // The print grid joins the input columns and the weighted columns: 16 rows, of which 3 are
    // fixed heading rows.
    const ETabellePrintGrid p = BuildETabellePrintGrid(inputCells(), weightedCells());
    StringGridDruck->SetColCount(ETabelleCols + ETabelleAlternatives);
    StringGridDruck->SetRowCount(16);
    StringGridDruck->SetFixedRows(3);
    StringGridDruck->SetColWidths(0, 25);
    StringGridDruck->SetColWidths(1, 250);
    StringGridDruck->SetColWidths(2, 75);
    for (int c = 0; c < StringGridDruck->ColCount(); ++c)
        for (int r = 0; r < StringGridDruck->RowCount(); ++r)
            StringGridDruck->SetCells(c, r, p.at(c, r));
    // The three print flags hold only for this call and are reset right after it.
    ForceLandscape = true;
    FirstColLeft = true;
    SecondColLeft = true;
    PrintGridTitled(QStringLiteral("Entscheidungsbewertungstabelle"), *StringGridDruck);
    ForceLandscape = false;
    FirstColLeft = false;
    SecondColLeft = false;
}
