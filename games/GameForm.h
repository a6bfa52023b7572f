#pragma once
// The frame every game form shares: name, caption, font, size and help
// context, the top bar (end, help, "Neu", "Öffnen", "Speichern") wired to
// the game's handlers, the game file dialogs, the end question, the close
// question and the game's help.

#include "games/GameGrid.h"
#include "games/GameGridTitle.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace marwendo {

struct GameFormFrame {
    QString name;     // "FormTalvo"
    QString caption;  // "Planspiel TALVO"
    QSize size;
    int helpContext = 0;
    QString game;     // "TALVO": end question and file dialogs
    QString fileExt;  // "tav"
};

class TGameForm : public TForm {
public:
    QString DataFolder;  // DataDir + "\daten\marwendo": start of the file dialogs

    TPanel* PanelMarwendoButton = nullptr;
    TSpeedButton* SpeedButtonEnde = nullptr;
    TSpeedButton* SpeedButtonHelp = nullptr;
    TBitBtn* BitBtnNeu = nullptr;
    TBitBtn* BitBtnOeffnen = nullptr;
    TBitBtn* BitBtnSpeichern = nullptr;

    ui::TOpenDialog OpenDialog;
    ui::TSaveDialog SaveDialog;
    QString SaveFileName;

    // --- handlers ---
    void FormClose(TCloseAction& action) override;
    void SpeedButtonHelpClick();
    void SpeedButtonEndeClick();
    virtual void BitBtnNeuClick() = 0;
    virtual void BitBtnOeffnenClick() = 0;
    void BitBtnSpeichernClick();

    // Played since the game was last saved, opened or started, or (before
    // there is a game) settings typed for one.
    bool unsavedGame() const;

protected:
    // Builds the frame and the top bar; the game builds its own bars below.
    TGameForm(QWidget* owner, const GameFormFrame& frame);
    // Every game starts maximized at the top left (or fitted to a small
    // screen), its file dialogs in the games' data folder, with the game help.
    void PlaceGameForm();
    // The save dialog and the game file; true when the game was saved.
    virtual bool saveGame() = 0;
    // A decision cell of an open entry holds a text the game refuses: the
    // message, the entry stays open on that cell, and true. Nothing is
    // saved over such a cell (the file would hold the figure it replaced).
    virtual bool keepRefusedEntry() { return false; }
    // The game as its file holds it, and whether there is a game at all.
    virtual QByteArray gameImage() const = 0;
    virtual bool gameHasData() const = 0;
    // What "Öffnen" would refuse in the file of the game as it stands, in
    // words; empty where the file can be written.
    virtual QString gameFileRefusal() const { return {}; }
    // The game saved through its save dialog, never as a file "Öffnen"
    // refuses: that is said instead, and nothing is written (false).
    bool saveGameChecked();
    // The game as it stands now counts as kept: after a save, an open, or a
    // new game that holds nothing typed yet.
    void gameKept();
    // Before a new or opened game replaces one that is not saved: "Ja"
    // saves it first, and a save that did not happen keeps it; "Abbrechen"
    // and Escape keep it; true to go on. A game with nothing to save but
    // typed settings asks whether to start over ("Nein" keeps them). With
    // sayDeleted, going on unsaved says "Daten werden gelöscht".
    bool dataQuestion(bool sayDeleted);
    // The periods whose decisions were entered (an opened game: every
    // period up to its last one): an entry of one of them again replaces
    // what the companies had their feedback for.
    void decisionsEntered(int period);
    void noDecisionsEntered();
    void decisionsEnteredUpTo(int last);
    // Before the decision entry of a period opens: true unless its
    // decisions were entered before and the game master keeps them ("Nein",
    // the default, and Escape).
    bool mayEnterDecisions(int period);
    // Puts the top bar's buttons in the tab order right before the first
    // control of gridPanel: Tab from the grid, the last control of a
    // screen, then goes on to the game's own bars instead of "Neu".
    void tabTopBarBefore(QWidget* gridPanel);

private:
    QString game_;
    int helpContext_ = 0;
    QByteArray keptImage_;        // the game when it was last kept
    quint32 enteredPeriods_ = 0;  // bit p - 1: period p entered
};

// A game form whose grid panel holds the grid title with the company and
// period choices, the grid, and below it, hidden until a table needs it, a
// second title and grid.
class TTwoGridGameForm : public TGameForm {
public:
    TPanel* PanelGrid = nullptr;
    TGameGridTitle* PanelGridTitel = nullptr;
    TPanel* PanelU = nullptr;
    TSpinEdit* SpinEditU = nullptr;
    TPanel* PanelP = nullptr;
    TSpinEdit* SpinEditP = nullptr;
    TStringGrid* StringGrid = nullptr;
    TGameGridTitle* Panel2GridTitel = nullptr;
    TStringGrid* StringGrid2 = nullptr;

    // The grid layouts: one grid over the grid panel, or two.
    void OneGridLayout();
    void TwoGridLayout();

protected:
    using TGameForm::TGameForm;

    // The hidden grid panel and its title; what the game puts on the title
    // or between title and grid comes next, then buildGrids.
    void buildGridTitle(int companies, int periods, int periodLeft);
    void buildGrids();
    // Places title and grids in the grid panel (on every resize).
    virtual void placeGrids() = 0;
    void showGrid(const GameGrid& table);
    void showSecondGrid(const GameGrid& table);
    void emptyGrids();

    bool twoGrids_ = false;
};

}  // namespace marwendo
