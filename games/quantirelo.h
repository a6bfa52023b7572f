#pragma once
// The game master's screen for QUANTIRELO (TFormQuantirelo,
// FormQuantirelo): a new game or a saved one, per period the period number
// and the four firms' choices "A" or "B", the table of possible strategy
// combinations, the period result as feedback, the period and total
// results as evaluation, printing the shown table, and the game file
// "*.qro". The rules and report tables are in U_quantirelo; the game menu
// opens the form modally.

#include "games/GameForm.h"
#include "games/GameGrid.h"
#include "games/GameGridTitle.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QPoint>
#include <QSet>
#include <QString>

#include <array>

namespace marwendo {

class TFormQuantirelo : public TGameForm {
public:
    explicit TFormQuantirelo(QWidget* owner = nullptr);
    ~TFormQuantirelo() override;

    TPanel* PanelEingabe = nullptr;
    TBitBtn* BitBtnPeriode = nullptr;
    TBitBtn* BitBtnEntscheidung = nullptr;
    TBitBtn* BitBtnRueckmeldung = nullptr;
    TBitBtn* BitBtnNachfrage = nullptr;  // "Strategiekombinationen"
    TBitBtn* BitBtnAusgabe = nullptr;    // "Auswertung"
    TBitBtn* BitBtnDruck1 = nullptr;

    TPanel* PanelAusgabe = nullptr;
    TBitBtn* BitBtnZurEingabe = nullptr;
    TBitBtn* BitBtnPeriodeErg = nullptr;
    TBitBtn* BitBtnGesamtErg = nullptr;
    TBitBtn* BitBtnDruck2 = nullptr;

    TPanel* PanelPeriode = nullptr;
    TSpinEdit* SpinEditPeriode = nullptr;
    TSpeedButton* SpeedButtonPeriode = nullptr;

    TPanel* PanelGrid = nullptr;
    TGameGridTitle* PanelGridTitel = nullptr;
    TBitBtn* BitBtnEinEnde = nullptr;
    TPanel* Panelinfo1 = nullptr;
    TLabel* LabelInfo1 = nullptr;
    TLabel* LabelInfo2 = nullptr;
    TLabel* LabelInfo3 = nullptr;
    TStringGrid* StringGrid = nullptr;

    // --- handlers ---
    void FormCreate() override;
    void FormShow() override;
    void BitBtnNeuClick() override;
    void BitBtnPeriodeClick();
    void SpeedButtonPeriodeClick();
    void BitBtnEntscheidungClick();
    void StringGridSetEditText(int col, int row, const QString& value);
    void StringGridKeyPress(QChar& key);
    void StringGridExit();
    void StringGridSelectCell(int col, int row, bool& canSelect);
    // The first strategy cell of the entry whose text is refused, and back
    // to it with the message (true) while there is one.
    QString choiceRefusal(int col, int row) const;
    QPoint firstRefusedChoice() const;
    bool keepRefusedEntry() override;
    void BitBtnEinEndeClick();
    void BitBtnNachfrageClick();
    void BitBtnRueckmeldungClick();
    void BitBtnAusgabeClick();
    void BitBtnZurEingabeClick();
    void BitBtnPeriodeErgClick();
    void BitBtnGesamtErgClick();
    void BitBtnDruck1Click();
    void BitBtnOeffnenClick() override;

private:
    void buildControls();
    void buildGridPanel();
    void placeGridPanel();
    // The information line's labels at their places, moved left only as far
    // as the line needs to hold them.
    void placeInfoLabels();
    void hideGrid();
    void showGrid(const GameGrid& table);
    void showChoiceOverview();
    // The shown grid with the information line's captions as a header row
    // over their column groups, for the print.
    void fillPrintGrid(TStringGrid& printed) const;
    bool saveGame() override;
    QByteArray gameImage() const override;
    QString gameFileRefusal() const override;
    bool gameHasData() const override;

    bool rewritingCell_ = false;
    QSet<int> editedChoices_;        // rows of the entry's column the game master typed in
    std::array<int, 3> infoLeft_{};  // where the table puts the information labels
    std::array<int, 3> infoCol_{};   // the last column of the group each heads
};

extern TFormQuantirelo* FormQuantirelo;

// Registers the menu's "QUANTIRELO" button (call at program start).
void RegisterQuantirelo();

}  // namespace marwendo
