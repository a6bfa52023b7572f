#pragma once
// The game master's screen for DORAVEN (TFormDoraven, FormDoraven): a new
// game or a saved one, the company count, per period the period number, the
// demand elasticity and every company's price and production quantity, the
// demand split, the feedback per company, the five evaluation tables, the
// charts in the game chart window, printing, and the game file "*.dvn". The
// rules, report tables and charts are in U_Doraven; the game menu opens the
// form modally.

#include "games/GameForm.h"
#include "games/GameGrid.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QHash>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace marwendo {

class TFormDoraven : public TTwoGridGameForm {
public:
    explicit TFormDoraven(QWidget* owner = nullptr);
    ~TFormDoraven() override;

    int InputMode = 0;   // 1 while the decision grid takes prices and quantities
    int ShownTable = 0;  // 0 none, 1 feedback, 2 master overview, 3 result tables

    TPanel* PanelEingabe = nullptr;
    TBitBtn* BitBtnPeriode = nullptr;
    TBitBtn* BitBtnEntscheidung = nullptr;
    TBitBtn* BitBtnNachfrage = nullptr;
    TBitBtn* BitBtnRueckmeldung = nullptr;
    TBitBtn* BitBtnAusgabe = nullptr;  // "Auswertung"
    TBitBtn* BitBtnDruck1 = nullptr;

    TPanel* PanelZahl = nullptr;
    TSpinEdit* SpinEditZahl = nullptr;
    TSpeedButton* SpeedButtonUzahl = nullptr;

    TPanel* PanelTabellen = nullptr;
    TBitBtn* BitBtnZurEingabe = nullptr;  // "Neue Eingabe"
    TBitBtn* BitBtnGraphik = nullptr;
    TBitBtn* BitBtnAnzeige = nullptr;  // hidden
    TBitBtn* BitBtnDruck2 = nullptr;
    TRadioGroup* RadioGroupTabellen = nullptr;

    TPanel* PanelPeriode = nullptr;
    TSpinEdit* SpinEditPeriode = nullptr;
    TBitBtn* BitBtnEinEnde = nullptr;  // "Eingabe beenden"
    TRadioGroup* RadioGroupElastizitaet = nullptr;

    TPanel* Panelinfo1 = nullptr;

    // --- handlers ---
    void FormCreate() override;
    void BitBtnNeuClick() override;
    void SpeedButtonUzahlClick();
    void BitBtnPeriodeClick();
    void BitBtnEntscheidungClick();
    void SpeedButtonPeriodeClick();  // "Eingabe beenden"
    void SpinEditPeriodeChange();
    void StringGridSetEditText(int col, int row, const QString& value);
    void StringGridKeyPress(QChar& key);
    void StringGridExit();
    void BitBtnNachfrageClick();
    void BitBtnRueckmeldungClick();
    void SpinEditUChange();
    void BitBtnAusgabeClick();
    void BitBtnAnzeigeClick();  // also RadioGroupTabellenClick
    void SpinEditPChange();
    void BitBtnZurEingabeClick();
    void BitBtnGraphikClick();
    void BitBtnDruck1Click();  // both print buttons
    void BitBtnOeffnenClick() override;

private:
    void buildControls();
    void buildInputPanels();
    void buildGridPanel();
    // Of two grids the first is 200 pixels high, or as high as its rows.
    void placeGrids() override;
    void hidePanels();
    // The period panel at the game's period with that period's elasticity.
    void showPeriodChoice();
    // The period number and elasticity of the period panel become the
    // game's; a number the field does not hold is refused there (false).
    bool takeTypedPeriod();
    // The company and period choices and the information line, which belong
    // to the feedback and the tables only.
    void hideGridChoices();
    void showTables(const GameGrid& first, const QString& info, const GameGrid& second);
    void stopInput();
    // "Nachfrageverteilung" and "Rückmeldung" need the period's decisions.
    bool periodDecided();
    bool saveGame() override;
    QByteArray gameImage() const override;
    QString gameFileRefusal() const override;
    bool gameHasData() const override;

    // The decision cells of the period on screen: price and quantity of
    // every company.
    QPoint firstRefusedDecision() const;
    // A decision cell holds a text the game refuses: the message, the entry
    // stays open on that cell with the text as typed, and true.
    bool keepRefusedEntry() override;
    void StringGridSelectCell(int col, int row, bool& canSelect);

    bool rewritingCell_ = false;
    // The figure a cell held when its editing began: a text refused on the
    // way leaves that figure, not a part typed before it.
    QHash<int, std::int64_t> decisionBeforeEdit_;
};

extern TFormDoraven* FormDoraven;

// Registers the menu's "DORAVEN" button, the nine charts and this form as
// the game behind the chart window (call at program start).
void RegisterDoraven();

}  // namespace marwendo
