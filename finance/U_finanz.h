#pragma once
// TFormFinanz: the topic "Finanzierung". One form hosts the sub-programs,
// each in a panel that a button of the top bar opens, and shares among
// them the drawing sheet, the result grid and the explanation memo.
//
// Sub-programs built so far: "Eigenfinanzierung" (capital increase),
// "Fremdfinanzierung" (annuity loan, leasing versus credit, instalment
// credit, loan types compared) and "Abschreibungsrückflüsse"
// (financing from depreciation) and "Kennzahlen" (the balance analysis,
// BalanceScreen).
//
// Files: U_finanz.cpp holds the frame (top bar, shared result area,
// creation, leaving); each built sub-program has its panel building and
// handlers in U_finanz_<sub-program>.cpp.
#include "finance/BalanceScreen.h"
#include "finance/U_Annui.h"
#include "finance/U_Eigen.h"
#include "finance/U_LK.h"
#include "finance/U_abschr.h"
#include "finance/U_darl.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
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
    LeasingState Leasing;
    BalanceAnalysisState Bilanz;  // the finance topic's analysis

    void Reset();
};
extern FinanzState Finanz;

// The cases of the form's typed work: one per sub-program of the top bar
// (the four debt-financing choices share theirs, as "Fremdfinanzierung"
// starts all four over).
namespace finanz_case {
inline constexpr char Eigen[] = "Eigenfinanzierung";
inline constexpr char Kennzahlen[] = "Kennzahlen";
inline constexpr char Fremd[] = "Fremdfinanzierung";
inline constexpr char Selbst[] = "Abschreibungsrückflüsse";
}  // namespace finanz_case

// The topic's quit byte: set once leaving was confirmed.
extern bool FinanzQuitConfirmed;

class TFormFinanz : public TForm, public BalanceScreenControls {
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

    // --- "Fremdfinanzierung": the frame and its four sub-panels ------------------
    TPanel* PanelFremd;
    TPanel* PanelFremdTitel;
    TRadioGroup* RadioGroupFremd;

    // "Leasing - Kredit"
    TPanel* PanelLK;
    TPanel* PanelLKTitel;
    TPanel* PanelLeasingEin;
    TLabel* LabelAKosten;  // "Anschaffungskosten in " + currency
    TEdit* EditAnschaffkosten;
    TEdit* EditNutzdauer;
    TRadioGroup* RadioGroup3;
    TGroupBox* GroupBox1;  // "Kredit"
    TEdit* EditLKZinssatz;
    TEdit* EditLKDisagio;
    TEdit* EditLKLaufzeit;
    TRadioGroup* RadioGroup4;
    TGroupBox* GroupBox2;    // "Leasing"
    TLabel* LabelSoZahlung;  // "Sonderzahlung in " + currency + ":"
    TEdit* EditLKSonder;
    TEdit* EditLKMietzeit;
    TEdit* EditLKRate;
    TEdit* EditLKKaufpreis;
    TBitBtn* BitBtnLeasing;
    TPanel* PanelLeasingAus;
    TLabel* Label20;
    TLabel* LabelL1;
    TLabel* LabelLA1;
    TLabel* LabelL2;
    TLabel* LabelLA2;
    TSpeedButton* SpeedButtonLeasingNeu;
    TSpeedButton* SpeedButtonLeasingGrafik;
    TBitBtn* BitBtnLKVergl;
    TBitBtn* BitBtn4;
    TButton* ButtonLiqui;
    TPanel* PanelLeasingDruck;
    TSpeedButton* SpeedButtonLeasingDruck;
    TPanel* Panel6;
    TEdit* EditLKGewinnStSatz;
    TEdit* EditLKKalkZins;
    TBitBtn* BitBtnKalk;

    // "Annuitätendarlehen"
    TPanel* PanelAnnui;
    TPanel* PanelAnnuiTitel;
    TPanel* PanelEin;
    TLabel* Label1;  // "Kreditsumme in" + currency
    TEdit* EditSumme;
    TEdit* EditZinssatz;
    TEdit* EditKurs;
    TEdit* EditStSatz;
    TRadioGroup* RadioGroup2;
    TEdit* EditAnfang;
    TEdit* EditZeit;
    TBitBtn* BitBtnTab1;
    TPanel* PanelAus;
    TSpeedButton* SpeedButtonAnnuiNeu;
    TBitBtn* BitBtn9;
    TBitBtn* BitBtnTab2;
    TBitBtn* BitBtn5;
    TButton* ButtonKalkZins;
    TSpeedButton* SpeedButtonAnnuiGrafik;
    TPanel* PanelT1Druck;
    TSpeedButton* SpeedButtonAnnuiDruck;
    TRadioGroup* RadioGroup7;
    TPanel* PanelKalkulZins;
    TEdit* EditKalkZins;
    TBitBtn* BitBtnKalkZins;
    TLabel* LabelSumme;
    TLabel* LabelTilgung;
    TLabel* LabelLaufzeit;
    TLabel* LabelZins;
    TLabel* LabelEffZins;
    TLabel* LabelSteuer;
    TLabel* LabelKurs;
    TLabel* LabelDisagio;
    TLabel* LabelA7;
    TLabel* LabelDisanno;
    TLabel* LabelA9;
    TLabel* LabelKalkulZins;
    TLabel* LabelA10;
    bool AnnuityComputed = false;  // results shown since the form was created

    // "Normierter Ratenkredit"
    TPanel* PanelRate;
    TPanel* PanelRateTitel;
    TPanel* PanelRateEin;
    TLabel* Label14;  // "Kreditsumme in" + currency + ":"
    TEdit* EditKredSumme;
    TEdit* EditRatenZeit;
    TEdit* EditGebuehr;
    TRadioGroup* RadioGroup5;
    TEdit* EditMonZins;
    TEdit* EditMRate;
    TBitBtn* BitBtnRaten;
    TPanel* PanelRateAus;
    TSpeedButton* SpeedButtonKreditNeu;
    TSpeedButton* SpeedButtonKreditDruck;

    // "Darlehensformen im Vergleich"
    TPanel* PanelVergl;
    TPanel* PanelVerglTitel;
    TPanel* PanelDarlEin;
    TLabel* LabelB1e;  // "Darlehenssumme in " + currency
    TEdit* EditDarlSumme;
    TEdit* EditDarlZins;
    TEdit* EditDarlSt;
    TEdit* EditDarlZeit;
    TEdit* EditDarlKalk;
    TBitBtn* BitBtnDarl;
    TPanel* PanelDarlAus;
    TLabel* LabelDarSumme;
    TLabel* LabelBZins;
    TLabel* LabelBSteuer;
    TLabel* LabelBLaufZeit;
    TLabel* LabelBKalkZins;
    TRadioGroup* RadioGroupDarlehenArt;
    TSpeedButton* SpeedButtonDarlNeu;
    TSpeedButton* SpeedButtonDarlGrafik;
    TSpeedButton* SpeedButtonDarlDruck;

    // --- "Kennzahlen" (BalanceScreenControls, and these names) -------------
    TLabel* Label21;
    TLabel* Label37;
    TBitBtn* BitBtn1;  // "Öffnen"
    TBitBtn* BitBtn2;  // "Speichern"
    TBitBtn* BitBtn8;  // "   Bilanz"
    TLabel* Label22;
    TPanel* Panel5;
    TPanel* PanelBilUnten;
    TPanel* PanelGuV;            // the income statement
    TRadioGroup* RadioGroupGuV;  // the key-figure views ...
    TBlatt* BlattGuv;            // ... and their sheet
    ui::TOpenDialog OpenDialog1;
    ui::TSaveDialog SaveDialog1;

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

    // "Fremdfinanzierung" (U_finanz_Fremd.cpp)
    void ButtonFremdClick();
    void RadioGroupFremdClick();
    void ShowFremdSubScreen();

    // "Annuitätendarlehen" (U_finanz_Annui.cpp)
    void BitBtnTab1Click();
    void BitBtn9Click();
    void RadioGroup7Click();
    void RadioGroup2Click();
    void ButtonKalkZinsClick();
    void BitBtnKalkZinsClick();
    void BitBtnTab2Click();
    void SpeedButtonAnnuiNeuClick();
    void SpeedButtonAnnuiGrafikClick();
    void SpeedButtonAnnuiDruckClick();

    // "Leasing - Kredit" (U_finanz_LK.cpp)
    void BitBtnLeasingClick();
    bool CheckLeasingDecree();
    void EvaluateLeasingScreen();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void ButtonLiquiClick();
    void BitBtnKalkClick();
    void BitBtnLKVerglClick();
    void SpeedButtonLeasingNeuClick();
    void SpeedButtonLeasingGrafikClick();
    void SpeedButtonLeasingDruckClick();

    // "Normierter Ratenkredit" (U_finanz_Rate.cpp)
    void BitBtnRatenClick();
    void SpeedButtonKreditNeuClick();
    void RadioGroup5Click();
    void SpeedButtonKreditDruckClick();

    // "Darlehensformen im Vergleich" (U_finanz_Darl.cpp)
    void BitBtnDarlClick();
    void RadioGroupDarlehenArtClick();
    void SpeedButtonDarlNeuClick();
    void SpeedButtonDarlGrafikClick();
    void EvaluateLoanTypes();

    // "Kennzahlen" (U_finanz_Bilanz.cpp; the handlers are BalanceScreen's)
    void ButtonKennzahlenClick();

private:
    // frame
    void buildTopBar();
    void buildResultArea();
    void showMemo(const QStringList& lines);
    // Shows the grid panel with this title and fills the grid from t.
    void showResultTable(const QString& title, const FinanzTable& t);
    bool confirmLeave();
    // A top button that starts its sub-program over, or a choice that
    // hides an entry, sets these fields to their start texts. Where one
    // holds a figure the user typed, it asks first (ui::ConfirmStartOver);
    // false: the user keeps the work and the fields keep their texts.
    // Each sub-program is a case of its own (ui::SetWorkCase): a save or a
    // start over in one leaves the others' marks.
    struct FieldStart {
        TEdit* edit;
        QString text;
    };
    bool startOver(const QList<FieldStart>& fields);
    // The fields back at their start texts, nothing typed in them.
    void dropFields(const QList<FieldStart>& fields);
    QList<FieldStart> eigenFieldStarts() const;
    QList<FieldStart> abschrFieldStarts() const;
    QList<FieldStart> fremdFieldStarts() const;
    // A choice back to its start item without running its click handler.
    static void setChoiceQuietly(TRadioGroup* group, int item);
    // Shows the sheet with this drawn table; it is redrawn when the sheet resizes.
    void showSheetLayout(const SheetLayout& layout);
    // The texts a table or a sheet shows, for the refusal of results with
    // digits not held (ui::RefuseDigitsNotHeld) before anything is shown.
    static QStringList shownTexts(const FinanzTable& t);
    static QStringList shownTexts(const SheetLayout& l);
    std::optional<SheetLayout> sheetLayout_;

    // "Eigenfinanzierung"
    void buildEigenPanel();
    void resetEigenScreen();
    // The kind of increase shows its fields (no question).
    void showKapAgChoice();
    CapitalIncreaseEntries eigenEntries() const;
    TEdit* eigenEdit(EigenField field) const;
    void evaluateCapitalIncrease();
    // The capital increase as the entries and the dividend figures give it,
    // computed aside: false (after the refusal, focus on focus) when its
    // table would show digits not held.
    bool capitalIncreaseHeld(const CapitalIncreaseState& checked, double VT, double NT,
                             QWidget* focus) const;
    void setEigenHeights(int ausHeight);

    // "Abschreibungsrückflüsse"
    void buildAbschrPanel();
    void resetAbschrScreen();
    // The depreciation method shows its fields (no question).
    void showAbschrArt();
    DepreciationEntries abschrEntries() const;
    TEdit* abschrEdit(AbschrField field) const;
    void fillMachineStockGrid();

    // "Fremdfinanzierung"
    void buildFremdPanel();
    void buildAnnuiPanel();
    // The given quantity (initial repayment or term) shows its field.
    void showAnnuiGiven();
    void buildLeasingPanel();
    void resetLeasingScreen();
    // A choice of method or repayment evaluates a form whose entries pass.
    void evaluateLeasingByChoice();
    // The table of an evaluation in this tax mode, computed aside: false
    // (after the refusal) when it or its hints would show digits not held.
    bool leasingResultsHeld(bool taxMode, QWidget* focus) const;
    LeasingEntries leasingEntries() const;
    TEdit* leasingEdit(LKField field) const;
    void buildRatePanel();
    void buildVerglPanel();
    void resetFremdScreen();
    // The sub-panel's height to its title and the shown part, the frame's to it.
    void fitFremdPanel(TPanel* sub, TPanel* title, TPanel* shown);
    AnnuityEntries annuiEntries() const;
    TEdit* annuiEdit(AnnuiField field) const;
    void showAnnuityResults();
    // The discount rate the field shows, confirmed: false after a refusal
    // (the keys on the field).
    bool takeDiscountRate();
    InstalmentEntries rateEntries() const;
    TEdit* rateEdit(RateField field) const;
    LoanTypesEntries darlEntries() const;
    TEdit* darlEdit(DarlField field) const;

    // The case typing marks from now on.
    void enterCase(const char* name);

    // "Kennzahlen"
    void buildBilanzPanel();
    void buildBilanzGrids();
    void resetBilanzScreen();
    std::unique_ptr<BalanceScreen> bilanzScreen_;
};

extern TFormFinanz* FormFinanz;
