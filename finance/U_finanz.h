#pragma once
// TFormFinanz: the topic "Finanzierung". One form hosts the sub-programs,
// each in a panel that a button of the top bar opens, and shares among
// them the drawing sheet, the result grid and the explanation memo.
//
// Sub-programs built so far: "Eigenfinanzierung" (capital increase) and
// "Abschreibungsrückflüsse" (financing from depreciation). The panels of
// "Kennzahlen" and "Fremdfinanzierung" exist, stay hidden and empty, and
// their buttons stay disabled until they are built.
//
// Files: U_finanz.cpp holds the frame (top bar, shared result area,
// creation, leaving); each built sub-program has its panel building and
// handlers in U_finanz_<sub-program>.cpp.
#include "finance/U_Annui.h"
#include "finance/U_Eigen.h"
#include "finance/U_darl.h"
#include "finance/U_abschr.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class TBlatt;

// The topic's unit-level values. They live for the whole run: the chart
// window redraws from the year arrays, the print reads the capital increase.
struct FinanzState {
    QString FinanzDataDir;         // DataDir + "\daten"
    QString FinanzCurrencySuffix;  // "  €" for "1 €"
    CapitalIncreaseState Eigen;
    DepreciationState Abschr;
    AnnuityState Annui;
    InstalmentState Rate;
    LoanTypesState Darl;

    void Reset();
};
extern FinanzState Finanz;

// The topic's quit byte: set once leaving was confirmed.
extern bool FinanzQuitConfirmed;

class TFormFinanz : public TForm {
public:
    explicit TFormFinanz(QWidget* owner = nullptr);
    ~TFormFinanz() override;

    // --- top bar ----------------------------------------------------------
    TPanel* PanelF_Button;
    TPanel* Panel2;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton3;
    TButton* ButtonEigen;
    TButton* ButtonKennzahlen;
    TButton* ButtonFremd;
    TButton* ButtonSelbst;

    // --- "Eigenfinanzierung" ----------------------------------------------
    TPanel* PanelEigen;
    TPanel* PanelEigenTitel;
    TPanel* PanelEigenEin;
    TLabel* LabelKapAgEin1;
    TLabel* LabelKapAgEin2;
    TLabel* LabelKapAgEin3;
    TLabel* LabelKapAgEin4;
    TLabel* LabelKapAgEin5;
    TLabel* LabelKapAgEin6;
    TEdit* EditKapAgEin1;
    TEdit* EditKapAgEin2;
    TEdit* EditKapAgEin3;
    TEdit* EditKapAgEin4;
    TEdit* EditKapAgEin5;
    TEdit* EditKapAgEin6;
    TEdit* EditKapAgVor;
    TLabel* LabelKapAgNach;
    TEdit* EditKapAgNach;
    TRadioGroup* RadioGroupKapAg;
    TRadioGroup* RadioGroup6;
    TBitBtn* BitBtnEigenAus;
    TPanel* PanelEigenAus;
    TPanel* PanelEigenAusButton;
    TBitBtn* BitBtnEigenNeu;
    TBitBtn* BitBtnEigenA1;
    TBitBtn* BitBtnEigenA2;
    TBitBtn* BitBtnDiviNeu;
    TBitBtn* BitBtnEigenDruck;
    TLabel* LabelKapAgAus;
    TPanel* PanelAltAktien;
    TLabel* LabelAltAktien;
    TEdit* EditAltAktien;
    TBitBtn* BitBtnAltAktien;
    TPanel* PanelDivi;
    TLabel* LabelDiviVorteil1;
    TLabel* LabelDiviVorteil2;
    TEdit* Edit1Divi;
    TEdit* Edit2Divi;
    TBitBtn* BitBtnDivi;

    // --- "Abschreibungsrückflüsse" ------------------------------------------
    TPanel* PanelAbschr;
    TPanel* PanelAbschrTitel;
    TPanel* PanelAbschrEin;
    TLabel* LabelAbschrE1;
    TLabel* LabelAbschrE2;
    TLabel* LabelAbschrE3;
    TLabel* LabelAbschrE4;
    TLabel* LabelAbschrE5;
    TEdit* EditAbschr1;
    TEdit* EditAbschr2;
    TEdit* EditAbschr3;
    TEdit* EditAbschr4;
    TEdit* EditAbschr5;
    TRadioGroup* RadioGroupAbschrArt;
    TRadioGroup* RadioGroupAbschrGrundlage;
    TBitBtn* BitBtnAbschreibung;
    TPanel* PanelAbschrAus;
    TPanel* PanelAbschrAusButton;
    TSpeedButton* SpeedButtonAbschrNeu;
    TSpeedButton* SpeedButtonAbschrGrafik;
    TSpeedButton* SpeedButtonAbschrDruck;
    // Caption labels LabelAbschrAus10 … 70 and their values LabelAbschrAus1 … 7.
    TLabel* LabelAbschrAusCaption[7];
    TLabel* LabelAbschrAus[7];

    // --- sub-programs still to come (empty, hidden) -------------------------
    TPanel* PanelBilanz;  // "Kennzahlen"
    TPanel* PanelFremd;   // "Fremdfinanzierung"
    TPanel* PanelAnalyse;
    TPanel* PanelBilGrid;
    TPanel* PanelGuV;

    // --- shared result area -------------------------------------------------
    TPanel* PanelBlatt;
    TBlatt* Blatt;
    TPanel* PanelStringGrid;
    TPanel* PanelStringGridTitel;
    TStringGrid* StringGrid;
    TMemo* Memo;

    // First the lines of "AfA.ini", later the label/value pairs of a print.
    QStringList FinanzPrintList;
    double AfaMaxRate = 30;
    double AfaRateMultiple = 3;
    QString AfaMultipleText;

    // --- frame routines -------------------------------------------------------
    void HideOutputPanels();
    void ResetScreens();
    static void ClearGridCells(TStringGrid& grid);
    // Creation step 1 for a screen of this size (FormCreate passes the real one).
    void ScaleToScreen(QSize screen);

    // --- handlers ---------------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void FormHide() override;
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();
    void SpeedButton3Click();
    void MemoClick();

    // "Eigenfinanzierung" (U_finanz_Eigen.cpp)
    void ButtonEigenClick();
    void RadioGroupKapAgClick();
    void RadioGroup6Click();
    void BitBtnEigenAusClick();
    void BitBtnDiviNeuClick();
    void BitBtnDiviClick();
    void BitBtnEigenNeuClick();
    void BitBtnEigenA1Click();
    void BitBtnEigenA2Click();
    void BitBtnAltAktienClick();
    void BitBtnEigenDruckClick();

    // "Abschreibungsrückflüsse" (U_finanz_Abschr.cpp)
    void ButtonSelbstClick();
    void RadioGroupAbschrArtClick();
    void RadioGroupAbschrGrundlageClick();
    void BitBtnAbschreibungClick();
    void SpeedButtonAbschrNeuClick();
    void SpeedButtonAbschrGrafikClick();
    void SpeedButtonAbschrDruckClick();

private:
    // frame
    void buildTopBar();
    void buildPlaceholderPanels();
    void buildResultArea();
    void showMemo(const QStringList& lines);
    // Shows the grid panel with this title and fills the grid from t.
    void showResultTable(const QString& title, const FinanzTable& t);
    bool confirmLeave();
    // Enter in an edit moves the focus to next.

    // "Eigenfinanzierung"
    void buildEigenPanel();
    void resetEigenScreen();
    CapitalIncreaseEntries eigenEntries() const;
    TEdit* eigenEdit(EigenField field) const;
    void evaluateCapitalIncrease();
    void showEigenSheet(const SheetLayout& layout);
    void setEigenHeights(int ausHeight);
    std::optional<SheetLayout> eigenSheet_;  // redrawn when the sheet resizes

    // "Abschreibungsrückflüsse"
    void buildAbschrPanel();
    void resetAbschrScreen();
    DepreciationEntries abschrEntries() const;
    TEdit* abschrEdit(AbschrField field) const;
    void fillMachineStockGrid();
};

extern TFormFinanz* FormFinanz;
