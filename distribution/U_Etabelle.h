#pragma once
// TFormETabelle: the topic "Entscheidungstabelle", a weighted decision table
// of up to 12 criteria and the alternatives A to D. The learner names the
// criteria, weights them, gives points per alternative and gets the sums
// and the weighted points; tables go to "*.eta" files and to the printer.
// The values live in ETabelle (they outlive the form); the computation is
// in Etabelle_Rules.
#include "distribution/Etabelle_Rules.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QStringList>

extern ETabelleState ETabelle;
extern bool ETabelleQuitConfirmed;

class TFormETabelle : public TForm {
public:
    explicit TFormETabelle(QWidget* owner = nullptr);
    ~TFormETabelle() override;

    // --- top bar ----------------------------------------------------------------
    TPanel* PanelButton;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton3;
    TButton* ButtonTabelle;

    TMemo* Memo1;

    // --- the table --------------------------------------------------------------
    TPanel* PanelTabelle;
    TPanel* PanelTabelleTitel;
    TBitBtn* BitBtnEingabe;
    TBitBtn* BitBtnLaden;
    TBitBtn* BitBtnSpeichern;
    TBitBtn* BitBtnGridLoeschen;
    TSpeedButton* SpeedButton6;
    TPanel* PanelUeber;
    TBitBtn* BitBtnEndeEin;
    TPanel* PanelGrids;
    TStringGrid* StringGrid1;
    TStringGrid* StringGrid2;
    TStringGrid* StringGridDruck;

    QString DataFolder;

    // --- handlers ---------------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void ScaleToScreen(QSize screen);
    void ButtonTabelleClick();
    void BitBtnEingabeClick();
    void StringGrid1SetEditText(int col, int row, const QString& value);
    void StringGrid1KeyDown(int& key);
    void BitBtnEndeEinClick();
    void BitBtnSpeichernClick();
    void BitBtnLadenClick();
    void BitBtnGridLoeschenClick();
    void SpeedButton6Click();
    void SpeedButtonHelpClick();
    void SpeedButton3Click();
    void SpeedButtonEndeClick();

private:
    void buildTopBar();
    void buildTable();
    bool confirmLeave();
    // The grids' texts to and from the rules' copy.
    ETabelleGrid inputCells() const;
    ETabelleWeightedGrid weightedCells() const;
    void showCells(const ETabelleGrid& grid, const ETabelleWeightedGrid& weighted);
    void setEditing(bool on);
    // The cell the cursor stands on counted in the sums (during the entry).
    void storeCurrentCell();
    // A refused figure in the cell the cursor stands on: the message again,
    // the keys stay on it; true then.
    bool refuseCurrentCell();
    // The cells as last stored: Escape in a cell puts its text back.
    ETabelleGrid storedCells_;
    bool refusing_ = false;
    // Input opened on a cell whose number is out of range.
    void reopenInputAt(const ETabelleCellError& error);
    // True when a file was written.
    bool saveWithDialog();
    void loadTableFile();
    void clearTable();
};

extern TFormETabelle* FormETabelle;
