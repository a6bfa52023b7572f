#pragma once
// Controls every game form builds alike: the top bar with end, help and the
// game file buttons, hidden bars of buttons, spin edits, the game file
// dialogs, and emptying a grid.

#include "games/GameGridTitle.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace marwendo {

struct GameTopBar {
    TPanel* panel = nullptr;  // PanelMarwendoButton
    TSpeedButton* ende = nullptr;
    TSpeedButton* help = nullptr;
    TBitBtn* neu = nullptr;
    TBitBtn* oeffnen = nullptr;
    TBitBtn* speichern = nullptr;
};

// Name, caption, font (Arial 11 px bold), size and help context every game
// form starts with.
void SetUpGameForm(TForm* form, const QString& name, const QString& caption, QSize size,
                   int helpContext);

// The top bar of a game form: "Zurück zum Hauptmenü", help, "Neu",
// "Öffnen", "Speichern".
GameTopBar NewGameTopBar(QWidget* form);
// A bar below the top bar, without caption, hidden until the game shows it.
TPanel* NewGameBar(QWidget* parent, const QString& name, int height);
TBitBtn* NewGameButton(QWidget* parent, const QString& name, const QString& caption,
                       const QString& hint, int left, int top, int width = 120);
TSpinEdit* NewGameSpin(QWidget* parent, const QString& name, int min, int max, int value,
                       const QRect& at);
// The tick that confirms the number of the spin edit beside it; Tab or
// Enter reaches it from the spin edit and Enter or Space presses it, so the
// keyboard alone can confirm.
TSpeedButton* NewGameConfirmButton(QWidget* parent, const QString& name, int left,
                                   const QString& hint, TSpinEdit* spin);
// A period number typed that the field cannot take (not a whole number of
// 1 … its largest value) is refused with its message as it is typed,
// never dropped without a word; the field keeps what it showed.
void RefuseUntakenPeriodNumbers(TSpinEdit* spin);
QString PeriodNumberRefusal(int max);
// The period number the field holds (1 … its largest value) into period;
// a field left empty is refused with the message and the keys on it (false).
bool TakeTypedPeriodNumber(TSpinEdit& spin, int& period);
// The period the game is at, offered in its field as the program's figure:
// placed in focus it is typed over, also where the game master typed the
// same number there before.
void OfferPeriod(TSpinEdit& spin, int period);
// "Die Entscheidungen der Periode <p> wurden bereits eingegeben." with the
// question whether to enter them again: true on "Ja" ("Nein" is the default,
// and Escape answers it).
bool ConfirmDecisionsAgain(int period);
// "<GAME>-Datei öffnen" / "<GAME>-Datei speichern", filter
// "<GAME>-Dateien|*.<ext>".
void SetUpGameFileDialogs(ui::TOpenDialog& open, ui::TSaveDialog& save, const QString& game,
                          const QString& ext);
void ClearGridCells(TStringGrid& grid);
// Bounds a company choice to the companies of the game shown, 1 to count,
// and brings its value within them. A spin edit whose bounds are equal has
// none, so the box itself is held to them: with one company it offers
// company 1 only.
void BoundCompanyChoice(TSpinEdit& spin, int count);
// The company a bounded choice names: its value within 1 to count, written
// back when the text named another.
int ChosenCompany(TSpinEdit& spin, int count);
// Enter in a decision grid of two columns: column 1 moves to column 2,
// column 2 to column 1 of the next row. False in column 2 of the last
// row, where the entry ends.
bool MoveToNextDecisionCell(TStringGrid& grid);

// A figure in a decision cell: a whole number 0 … max, read as the entry
// fields read it (no thousands points). What the cell takes, for a text it
// refuses (an emptied cell among them); empty where it is taken.
QString DecisionFigureRefusal(const QString& text, int max);
bool TakeDecisionFigure(const QString& text, int max, int& value);
// The message for a decision cell's text; empty where it is taken.
using DecisionRefusal = std::function<QString(const QString&)>;
// A strategy cell takes "A" or "B" (first letter, either case); anything
// else, an emptied cell among it, is refused.
QString StrategyRefusal(const QString& text);
// The message for a refused decision cell: "Fehler bei der Eingabe", the
// cell named by its grid's row and column headers, and what it takes.
QString RefusedCellMessage(const TStringGrid& grid, QPoint cell, const QString& refusal);
// The first cell of the columns cols, rows firstRow … lastRow, whose text
// is refused; (-1, -1) where none is.
QPoint FirstRefusedDecisionCell(const TStringGrid& grid, const QList<int>& cols, int firstRow,
                                int lastRow, int max);
QPoint FirstRefusedDecisionCell(const TStringGrid& grid, const QList<int>& cols, int firstRow,
                                int lastRow, const DecisionRefusal& refusal);
// Back to a refused cell for its correction: the message, the cell current
// and focused with its text as typed in the editor.
void ReturnToRefusedCell(TStringGrid& grid, QPoint cell, int max);
void ReturnToRefusedCell(TStringGrid& grid, QPoint cell, const DecisionRefusal& refusal);
// The decision grid lost the focus while a cell holds a refused text. A
// button of the game that took the focus says so when it is pressed; where
// nothing does, keep runs once the focus has settled (it names the cell).
void KeepRefusedEntryWhenFocusSettles(TStringGrid& grid, QObject* context,
                                      std::function<void()> keep);

inline constexpr int GameTitleHeight = 25;

// The title bar of a game's grid (its caption over the grid), and on its
// left, hidden, the company choice "Nummer des Unternehmens: " (PanelU,
// SpinEditU 1 … companies) and the period choice "Periode: " (PanelP,
// SpinEditP 1 … periods) at periodLeft.
struct GameGridTitle {
    TGameGridTitle* panel = nullptr;  // PanelGridTitel
    TPanel* companyPanel = nullptr;
    TSpinEdit* company = nullptr;
    TPanel* periodPanel = nullptr;
    TSpinEdit* period = nullptr;
};
GameGridTitle NewGameGridTitle(QWidget* gridPanel, int companies, int periods, int periodLeft);

// The end question "Wollen Sie den Programmteil <game> wirklich beenden?";
// with a game not saved it says so first, and Enter and Escape answer
// "Nein": one key never drops a game. True on "Ja".
bool ConfirmGameEnd(const QString& game, bool unsaved);
// The game's end button: Yes sets GameQuitConfirmed and closes the form.
void GameEndButton(TForm& form, const QString& game, bool unsaved);
// The game's close handler: asks unless the leave was confirmed; No keeps
// the form open.
void GameCloseQuestion(TCloseAction& action, const QString& game, bool unsaved);
// The warning before a game in memory is lost: "Ja" saves first, "Nein"
// drops it, "Abbrechen" (the default: Enter, and Escape) keeps it.
ui::TModalResult GameDataQuestion();

}  // namespace marwendo
