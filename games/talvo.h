#pragma once
// The game master's screen for TALVO (TFormTalvo, FormTalvo): a new game
// or a saved one, the company count, per period the period number, the
// demand and every company's decisions, the feedback per company, the five
// evaluation tables, printing, and the game file "*.tav". The rules and
// report tables are in U_Talvo; the game menu opens the form modally.

#include "games/GameForm.h"
#include "games/GameGrid.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QHash>
#include <QString>

namespace marwendo {

class TFormTalvo : public TTwoGridGameForm {
public:
    explicit TFormTalvo(QWidget* owner = nullptr);
    ~TFormTalvo() override;

    int ShownTable = 0;  // -1 feedback, 0 master overview, 1 … 4 the evaluation tables

    TPanel* PanelTabelle = nullptr;
    TBitBtn* BitBtnZurueck = nullptr;  // "Neue Eingabe"
    TBitBtn* BitBtnAusgabe = nullptr;  // hidden
    TBitBtn* BitBtnDruck1 = nullptr;
    TRadioGroup* RadioGroupTabellen = nullptr;

    TPanel* PanelEingabe = nullptr;
    TBitBtn* BitBtnPeriode = nullptr;
    TBitBtn* BitBtnNachfrage = nullptr;
    TBitBtn* BitBtnEntscheidung = nullptr;
    TBitBtn* BitBtnRueckmeldung = nullptr;
    TBitBtn* BitBtnTabelle = nullptr;
    TBitBtn* BitBtnDruck2 = nullptr;

    TPanel* PanelZahl = nullptr;
    TSpinEdit* SpinEditZahl = nullptr;
    TSpeedButton* SpeedButtonUzahl = nullptr;

    TPanel* PanelPeriode = nullptr;
    TSpinEdit* SpinEditPeriode = nullptr;
    TSpeedButton* SpeedButtonPeriode = nullptr;

    TBitBtn* BitBtnEinEnde = nullptr;

    // --- handlers ---
    void FormCreate() override;
    void FormShow() override;
    void BitBtnNeuClick() override;
    void SpeedButtonUzahlClick();
    void BitBtnPeriodeClick();
    void SpeedButtonPeriodeClick();
    void BitBtnNachfrageClick();
    void BitBtnEntscheidungClick();
    void StringGridSetEditText(int col, int row, const QString& value);
    void StringGridKeyPress(QChar& key);
    void StringGridExit();
    void BitBtnEinEndeClick();
    void BitBtnRueckmeldungClick();
    void BitBtnTabelleClick();
    void BitBtnAusgabeClick();
    void BitBtnZurueckClick();
    void SpinEditUChange();
    void SpinEditPChange();
    void StringGrid2KeyPress(QChar& key);
    void StringGrid2Exit();
    void BitBtnDruck1Click();
    void BitBtnOeffnenClick() override;

private:
    void buildControls();
    void buildInputPanels();
    void buildGridPanel();
    // Two grids share the grid panel half and half.
    void placeGrids() override;
    void showTwoGrids(const GameGrid& first, const GameGrid& second);
    void stopInput();
    // Every period played, in order: a period's figures rest on all the
    // periods before it, and a changed decision changes the later ones.
    void computePlayed();
    bool saveGame() override;
    QByteArray gameImage() const override;
    QString gameFileRefusal() const override;
    bool gameHasData() const override;
    void showOverview();
    // The steps of a game in memory give way to the company count of a new
    // one, and every step gives way to the overview of an opened game.
    void hideGameSteps();

    // The decision grid takes input; its order cells hold whole numbers.
    bool entryOpen() const;
    // The period number typed becomes the game's period; a number the field
    // does not hold is refused there (false). done: the choice closes.
    bool takeTypedPeriod(bool done = true);
    // An order cell holds a text the game refuses: the message, the entry
    // stays open on that cell with the text as typed, and true.
    bool keepRefusedEntry() override;
    // What a decision cell takes, for a text it refuses (orders: a whole
    // number; rush orders: "J" or "N"); empty where it is taken.
    QString orderCellRefusal(int col, int row) const;
    QPoint firstRefusedOrderCell() const;
    void returnToRefusedOrderCell(QPoint cell);
    void StringGridSelectCell(int col, int row, bool& canSelect);

    bool rewritingCell_ = false;
    // The order a cell held when its editing began: a text refused on the
    // way leaves that order, not a part typed before it.
    QHash<int, int> orderBeforeEdit_;
};

extern TFormTalvo* FormTalvo;

// Registers the menu's "TALVO" button (call at program start).
void RegisterTalvo();

}  // namespace marwendo
