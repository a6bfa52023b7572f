#pragma once
// TFormNetz: the topic "Vernaxis", a cross-impact matrix of up to 12
// elements. The learner names the elements, picks the target, rates how
// each element acts on each other one (-3 ... 3) and gets six tables, the
// charts of the chart window and a printout; matrices go to "*.ntz" files.
// The data live in Netz (U_netz.h) and outlive the form.
//
// Files: vernaxis.cpp holds the frame (top bar, panels, grids, creation,
// help, leaving); vernaxis_Eingabe.cpp the names and matrix entry,
// vernaxis_Ausgabe.cpp the tables, print and charts, vernaxis_Datei.cpp
// "Neu", "Öffnen", "Speichern" and "Tabelle löschen".
#include "distribution/U_netz.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QStringList>

class TFormNetz : public TForm {
public:
    explicit TFormNetz(QWidget* owner = nullptr);
    ~TFormNetz() override;

    // --- top bar ------------------------------------------------------------
    TPanel* PanelTop;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton3;
    TBitBtn* BitBtnNeu;
    TBitBtn* BitBtnOeffnen;
    TBitBtn* BitBtnSpeichern;

    // --- output bar -----------------------------------------------------------
    TPanel* PanelAusgabe;
    TBitBtn* BitBtnZurEingabe;
    TBitBtn* BitBtnTabelle;
    TBitBtn* BitBtnGraf1;
    TRadioGroup* RadioGroupTabelle;
    TBitBtn* BitBtnDruck;

    // --- input bar and count ----------------------------------------------------
    TPanel* PanelEingabe;
    TBitBtn* BitBtnPeriode;
    TBitBtn* BitBtnEntscheidung;
    TBitBtn* BitBtnLoeschen;
    TBitBtn* BitBtnAusgabe;
    TPanel* PanelZGzahl;
    TSpinEdit* SpinEditZzahl;
    TLabel* LabelZG;
    TComboBox* ComboBoxZG;
    TSpeedButton* SpeedButtonPeriode;

    // --- grids ---------------------------------------------------------------------
    TPanel* PanelGrid;
    TPanel* PanelGridTitel;
    TPanel* Panelinfo1;
    TPanel* PanelInfoRechts;
    TLabel* LabelAI;
    TLabel* LabelQI;
    TPanel* PanelH;
    TLabel* LabelH;
    TPanel* PanelAP;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TStringGrid* StringGrid;
    TPanel* PanelGridRechts;
    TStringGrid* StringGridRechts;
    TPanel* PanelGridUnten;
    TStringGrid* StringGridUnten;
    TPanel* PanelInfo2;

    int EditMode = 0;  // 0 read-only, 1 names, 2 matrix values
    // The matrix cell whose typed text was refused (column and row from 1),
    // 0 when none: it keeps the keys until corrected.
    int RefusedCol = 0;
    int RefusedRow = 0;
    QString DataFolder;
    QStringList PrintHeaderLines;

    // --- handlers ---------------------------------------------------------------------
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();
    void SpeedButton3Click();
    void BitBtnNeuClick();
    void BitBtnOeffnenClick();
    void BitBtnSpeichernClick();
    void BitBtnLoeschenClick();
    void BitBtnPeriodeClick();
    void BitBtnEntscheidungClick();
    void SpeedButtonPeriodeClick();
    void StringGridSetEditText(int col, int row, const QString& value);
    void StringGridKeyPress(QChar& key);
    void StringGridExit();
    void StringGridSelectCell(int col, int row, bool& canSelect);
    // False (message, keys back on the refused cell) while a refused link
    // stands in the matrix; every control that reads the entry asks first.
    bool MatrixEntrySound();
    // False (message, keys on the target's box) while the target is none
    // of the elements: nothing is evaluated or saved against it.
    bool TargetSound();
    void BitBtnAusgabeClick();
    void BitBtnZurEingabeClick();
    void BitBtnTabelleClick();
    void BitBtnGraf1Click();
    void BitBtnDruckClick();

    void ClearNetzGrids();
    void HideNetzPanels();
    void BuildMatrixGrid();
    void ShowMatrixWithSums();
    void FillRightGrid();
    void FillBottomGrid();
    // Table 0 as the chart window's relative chart asks for it.
    void ShowMatrixTable();

private:
    void buildTopBar();
    void buildBars();
    void buildGrids();
    bool confirmLeave();
    // The working data into the target caption and list.
    void showWorkingTarget();
    // The steps of "Neu" after its question.
    void startEmptyMatrix();
    // Hides what the tables showed, so nothing of an evaluated matrix
    // stays on screen with the next one.
    void hideResults();
    // True when the save ran and succeeded.
    bool saveWithDialog();
    // While the matrix was evaluated (or opened), the question whether to
    // save it first: true when it may go (saved, or "Nein").
    bool mayDropEvaluated(const char* first, const char* second);
    void showTable(const NetzTable& t);
    // The element count is owned by its spin (TSpinEdit::SetCountRule).
    void ownElementCount();
    void elementCountTaken(int n);
    // A target typed and not yet taken by the tick is taken now, as the
    // tick takes it: false when it is refused.
    bool takeTypedTarget();
    // The matrix's first link in the order Enter goes (down the columns,
    // the diagonal takes none): column 1, row 2.
    int firstEntryRow() const { return StringGrid->RowCount() > 2 ? 2 : 1; }
};

extern TFormNetz* FormNetz;
