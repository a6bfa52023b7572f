#pragma once
// TFormReWe: the topic "Rechnungswesen". One form hosts the sub-programs,
// each in a panel that a button of the top bar opens, and shares among
// them the drawing sheet, the result grid with its entry bar and the
// explanation memo. "Kostenrechnung" opens the cost form modally.
//
// Sub-programs: "Abschreibungen", "Betriebliche Kennzahlen" and
// "Jahresabschlußanalyse".
//
// Files: U_ReWe.cpp holds the frame (top bar, shared result area,
// creation, leaving, the switch to the cost form); each built sub-program
// has its panel building and handlers in U_ReWe_<sub-program>.cpp.
#include "finance/BalanceScreen.h"
#include "finance/U_Afa.h"
#include "finance/U_Betrieb.h"
#include "finance/U_bilanz.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class TBlatt;

// The topic's unit-level values. They live for the whole run: the chart
// window redraws from them after the form is gone.
struct ReWeState {
    QString ReWeDataFolder;     // DataDir + "/daten"
    QString ReWeCurrency;       // " €" for "1 €"
    QString ReWeCurrencyLabel;  // "( €)"
    QString ReWeMessage;        // message of the last input check
    AfaState Afa;
    BetriebState Betrieb;         // operational key figures
    BalanceAnalysisState Bilanz;  // the accounting topic's analysis

    void Reset();
};
extern ReWeState ReWe;

class TFormReWe : public TForm, public BalanceScreenControls {
public:
    explicit TFormReWe(QWidget* owner = nullptr);
    ~TFormReWe() override;

    // --- top bar ----------------------------------------------------------
    TPanel* PanelF_Button;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton3;
    TButton* ButtonAfa;
    TButton* ButtonBetrieb;
    TButton* ButtonKennzahlen;
    TButton* ButtonKosten;

    // --- "Abschreibungen" -------------------------------------------------
    TPanel* PanelAfa;
    TPanel* PanelAbschrTitel;
    TPanel* PanelAfaEin;
    TLabel* LabelAfaEin1;
    TLabel* LabelAfaEin2;
    TLabel* LabelAfaEin3;
    TEdit* EditAfaEin1;
    TEdit* EditAfaEin2;
    TEdit* EditAfaEin3;
    TBitBtn* BitBtnAfaAus;
    TBitBtn* BitBtnLE;
    TPanel* PanelAfaZins;
    TEdit* EditZinsAfa1;
    TEdit* EditZinsAfa2;
    TRadioGroup* RadioGroupAfaArt;
    TPanel* PanelAfaAus;
    TSpeedButton* SpeedButtonAfaNeu;
    TBitBtn* BitBtn5;
    TSpeedButton* SpeedButtonAfaGrafik;
    TBitBtn* BitBtnAfaSteuer;
    TSpeedButton* SpeedButtonAfaDruck;
    TLabel* LabelAfaAus1a;
    TLabel* LabelAfaAus1;
    TLabel* LabelAfaAus4a;
    TLabel* LabelAfaAus4;
    TLabel* LabelAfaAus3a;
    TLabel* LabelAfaAus3;
    TLabel* LabelAfaAus2a;
    TLabel* LabelAfaAus2;
    TPanel* PanelAfa6;
    // LabelAfa61 … LabelAfa66 (captions) and LabelAfa61a … LabelAfa66a (values).
    TLabel* LabelAfa6[6];
    TLabel* LabelAfa6a[6];
    TRadioGroup* RadioGroupAfaWirk;

    // --- "Jahresabschlußanalyse" (BalanceScreenControls, and these names) ---
    TEdit* EditBilanz1;          // invisible: carries the count
    TBitBtn* BitBtn2;            // "Öffnen"
    TBitBtn* BitBtn4;            // "Speichern"
    TBitBtn* BitBtn1;            // "Bilanz"
    TPanel* PanelGUV;            // the income statement
    TRadioGroup* RadioGroupGuv;  // the key-figure views ...
    TBlatt* BlattGuV;            // ... and their sheet
    ui::TOpenDialog OpenDialog1;
    ui::TSaveDialog SaveDialog1;

    // --- "Betriebliche Kennzahlen" ------------------------------------------
    TPanel* PanelBetrieb;
    TPanel* PanelBetriebTitel;
    TPanel* PanelBetriebEin;
    TSpinEdit* SpinEditBetrieb;
    TBitBtn* BitBtnBetriebEin;  // "Eingabe"
    TPanel* PanelBetriebButton;
    TBitBtn* BitBtnlBetriebLaden;     // "Öffnen"
    TBitBtn* BitBtnBetriebSpeichern;  // "Speichern"
    TBitBtn* BitBtnBetriebAus;        // "Auswertung"
    TPanel* PanelBetriebAus;
    TSpeedButton* SpeedButtonBetriebNeu;      // "Neue Eingabe"
    TBitBtn* BitBtnBetriebZusamen;            // "Datenübersicht"
    TBitBtn* BitBtnBetriebAus1;               // "Kennzahlen"
    TBitBtn* BitBtn8;                         // "Sensitivitätsanalyse"
    TSpeedButton* SpeedButtonlBetriebGrafik;  // "Grafik"
    TSpeedButton* SpeedButtonlBetriebDruck;   // "Drucken"
    TBitBtn* BitBtBetrMinus;                  // "<" on PanelBetrZahl
    TBitBtn* BitBtnBetrPlus;                  // ">"
    TBitBtn* BitBtn9;                         // explanation of the sensitivity analysis

    // --- shared result area -------------------------------------------------
    TPanel* PanelStringGrid;
    TPanel* PanelStringGridTitel;
    TPanel* PanelStringGridEingabe;
    TBitBtn* BitBtnGridEingabeEnde;
    TPanel* PanelBetrZahl;
    TStringGrid* StringGrid;
    TPanel* PanelBlatt;
    TBlatt* Blatt;
    TMemo* Memo;

    double AfaMaxRate = 30;
    double AfaRateMultiple = 3;
    QString AfaMultipleText;
    // First the lines of "AfA.ini", later the label/value pairs of a print.
    QStringList ReWeSettings;

    // --- frame routines -------------------------------------------------------
    void HideOutputPanels();
    void ResetPanels();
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
    void ButtonKostenClick();
    void BitBtnGridEingabeEndeClick();

    // "Abschreibungen" (U_ReWe_Afa.cpp)
    void ButtonAfaClick();
    void RadioGroupAfaArtClick();
    void BitBtnLEClick();
    void BitBtnAfaAusClick();
    void SpeedButtonAfaNeuClick();
    void BitBtn5Click();
    void BitBtnAfaSteuerClick();
    void RadioGroupAfaWirkClick();
    void SpeedButtonAfaGrafikClick();
    void SpeedButtonAfaDruckClick();

    // "Jahresabschlußanalyse" (U_ReWe_Bilanz.cpp; the handlers are BalanceScreen's)
    void ButtonKennzahlenClick();

    // "Betriebliche Kennzahlen" (U_ReWe_Betrieb.cpp)
    void ButtonBetriebClick();
    void BitBtnBetriebEinClick();
    void BitBtnBetriebAusClick();
    void SpeedButtonBetriebNeuClick();
    void BitBtnBetriebZusamenClick();
    void BitBtnBetriebAus1Click();
    void BitBtn8Click();
    void BitBtnBetrPlusClick();
    void BitBtBetrMinusClick();
    void BitBtn9Click();
    void SpeedButtonlBetriebGrafikClick();
    void SpeedButtonlBetriebDruckClick();
    void BitBtnlBetriebLadenClick();
    void BitBtnBetriebSpeichernClick();
    void StringGridKeyPress(QChar& key);
    void StringGridMouseDown(TShiftState shift);

private:
    // frame
    void buildTopBar();
    void buildResultArea();
    void showMemo(const QStringList& lines);
    // Shows the grid panel with this title and fills the grid from t.
    void showGridTable(const QString& title, const FinanzTable& t, int fixedCols,
                       bool entry = false);
    bool confirmLeave();

    // "Abschreibungen"
    void buildAfaPanel();
    void buildAfaOutputPart();
    void resetAfaPanel();
    AfaEntries afaEntries() const;
    TEdit* afaEdit(AfaField field) const;
    // The rate field gets the rate the life suggests (Enter in the life
    // field) unless it holds a rate the user typed.
    void suggestRate();
    QString suggestedRate();
    QString lastSuggestedRate_{};
    void showAfaOutput(const AfaOutput& out);
    void showDepreciationTable();
    // "Auswertung": the results of the entry refused when they would show
    // digits not held.
    bool refuseAfaResultsNotHeld();
    bool refuseBetriebResultsNotHeld();
    // The count the field shows, taken by a button: a lower one over periods
    // with figures asks first ("Nein" puts the count back and stops the
    // click); entry: a higher one opens the entry, otherwise it is refused.
    // The count is owned by its spin (TSpinEdit::SetCountRule).
    void ownBetriebCount();
    bool betriebCountTaken(bool entry);
    void afaGridEntryDone();
    int afaTitleHeight() const;

    // "Betriebliche Kennzahlen"
    void buildBetriebPanel();
    void buildBetriebZahlBar();
    void resetBetriebPanel();
    void setBetriebEntryOpen(bool open);
    int betriebHeight(TPanel* part) const;
    void betriebGridEntryDone();
    void showBetriebInputGrid();
    void showBetriebTable(const BetriebTable& t);
    void showBetriebSensitivity();

    // "Jahresabschlußanalyse"
    void buildBilanzPanel();
    void buildBilanzGrids();
    std::unique_ptr<BalanceScreen> bilanzScreen_;
};

extern TFormReWe* FormReWe;
