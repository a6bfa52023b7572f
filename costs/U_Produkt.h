#pragma once
// TFormProduktion: the topic "Produktion". Its top bar opens three
// sub-programs, each a panel of the form: "Kostenanalyse" (the shared
// break-even engine on this topic's own state, U_KAna), "Optimale
// Losgröße" and "Netzplan". They share the result grid, the sheet, the
// explanation memo, the file dialogs and the print list.
//
// Files: U_Produkt.cpp holds the frame (top bar, shared result area,
// creation, leaving); each sub-program has its panel and handlers in
// U_Produkt_<sub-program>.cpp.
#include "costs/BreakEvenPanel.h"
#include "costs/U_Analyse.h"
#include "costs/U_Los.h"
#include "costs/U_Netzplan.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

class TBlatt;

// The topic's unit-level values; they live for the whole run.
struct ProduktionState {
    QString ProduktionFolder;         // DataDir + "\daten\kosten" (or "\daten\Netzplan")
    QString ProduktionCurrencySign;   // at most 4 characters: "€", "DM"
    QString ProduktionCurrencyParen;  // "(" + sign + ")"
    LotSizeState Los;                 // "Optimale Losgröße"; the chart redraws from it

    // Back to the program-start state.
    void Reset();
};
extern ProduktionState Produktion;

// The explanation texts of the sub-programs, one entry per line.
enum class ProduktionMemo { Kostenanalyse, Losgroesse, Netzplan };
QStringList ProduktionMemoText(ProduktionMemo which);

// The controls of "Kostenanalyse" (PanelAna, Edit1Ana, BlattAna ...) come
// with BreakEvenPanelControls.
class TFormProduktion : public TForm, public BreakEvenPanelControls {
public:
    explicit TFormProduktion(QWidget* owner = nullptr);
    ~TFormProduktion() override;

    // --- top bar ----------------------------------------------------------
    TPanel* PanelButton;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHilfe;
    TSpeedButton* SpeedButton3;
    TButton* ButtonKosten;    // "Kostenanalyse"
    TButton* Button1;         // "Optimale Losgröße"
    TButton* ButtonNetzplan;  // "Netzplan"

    // --- "Optimale Losgröße" -------------------------------------------------
    TPanel* PanelLos;
    TPanel* PanelLosTitel;
    TPanel* PanelLosEin;
    TLabel* LabelLosEin1;  // demand
    TLabel* LabelLosEin2;  // set-up costs
    TLabel* LabelLosEin3;  // holding costs per unit
    TLabel* LabelLosEin4;  // manufacturing cost per unit
    TLabel* LabelLosEin5;  // holding-cost rate
    TEdit* EditLosEin1;
    TEdit* EditLosEin2;
    TEdit* EditLosEin3;
    TEdit* EditLosEin4;
    TEdit* EditLosEin5;
    TRadioGroup* RadioGroupLosEin;  // "Gegeben:"
    TBitBtn* BitBtnLosAus;          // "Auswertung"
    TPanel* PanelLosAus;
    TBitBtn* BitBtnLosNeu;
    TBitBtn* BitBtnLosGrafik;
    TBitBtn* BitBtnLosDruck;

    // --- "Netzplan" -------------------------------------------------------------
    TPanel* PanelNP;
    TPanel* PanelNPTitel;
    TPanel* PanelNetzPlanEin;
    TBitBtn* BitBtnEingabe;  // "Eingabe"
    TBitBtn* BitBtn2;        // "Öffnen"
    TBitBtn* BitBtn3;        // "Speichern"
    TBitBtn* BitBtn5;        // "Auswertung"
    TPanel* PanelEingabe;
    TEdit* EditNr;
    TEdit* EditBezeichnung;
    TEdit* EditDauer;
    TEdit* SuccessorEdits[ActivityListSize];  // Edit1 … Edit10
    TBitBtn* BitBtnVor;
    TBitBtn* BitBtnZurueck;
    TBitBtn* BitBtnEingabeEnde;
    TBitBtn* BitBtnLoeschen;
    TPanel* PanelNetzplanAusgabe;
    TBitBtn* BitBtnEingabeNeu;
    TButton* ButtonListe;
    TBitBtn* BitBtnTabelle;
    TBitBtn* BitBtnKritWeg;
    TBitBtn* BitBtnBeginn;
    TBitBtn* BitBtnPlanablauf;
    TBitBtn* BitBtnDiagramm;
    TBitBtn* BitBtnNetzplanDruck;
    TBitBtn* BitBtnNetzplanExcel;
    TPanel* PanelBeginn;
    TDateTimePicker* DateTimePicker1;
    TCheckBox* CheckBoxSa;
    TCheckBox* CheckBoxSo;
    TListBox* ListBoxArbeitstage;
    TListBox* ListBoxFeiertag;
    TSpeedButton* SpeedButton1;  // exclude as work day
    TSpeedButton* SpeedButton2;  // add back as work day
    TBitBtn* BitBtnFeiertagEnde;
    // The calendar entries behind the two lists, with their dates.
    QList<CalendarDay> WorkDayEntries;
    QList<CalendarDay> HolidayEntries;

    // --- shared result area -------------------------------------------------
    TPanel* PanelStringGrid;
    TPanel* PanelStringGridTitel;
    TStringGrid* StringGrid;
    TPanel* PanelBlatt;
    TBlatt* Blatt;
    TMemo* Memo;
    ui::TOpenDialog OpenDialog;
    ui::TSaveDialog SaveDialog;

    // Label/value pairs a print job prints above a grid.
    QStringList ProduktionPrintList;

    // The network plan's current activity and number of activities.
    qint32 CurrentActivity = 0;
    qint32 ActivityCount = 0;

    // --- frame routines -------------------------------------------------------
    void ClearGrid(TStringGrid& grid);
    void HideOutputPanels();
    void ResetTopicPanels();
    // Creation step 1 for a screen of this size (FormCreate passes the
    // real one): shrinks the form and its controls below 800 x 600.
    void ScaleToScreen(QSize screen);

    // --- handlers ---------------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void FormHide() override;
    void SpeedButtonEndeClick();
    void SpeedButtonHilfeClick();
    void SpeedButton3Click();
    void MemoClick();

    // "Kostenanalyse" (U_Produkt_Analyse.cpp)
    void ButtonKostenClick();
    void BitBtnAnaClick();
    void BitBtnAnaNeuClick();
    // Enter moves on: price -> variable cost -> fixed costs -> capacity -> "Auswertung".
    void Edit1AnaKeyPress(QChar& key);
    void Edit2AnaKeyPress(QChar& key);
    void Edit3AnaKeyPress(QChar& key);
    void Edit4AnaKeyPress(QChar& key);
    void BitBtnAnaGesamtClick();
    void BitBtnAnaStueckClick();
    void BitBtnAnaSensiClick();
    void BitBtn9Click();
    void BitBtnAnaGrafikClick();
    void BitBtnAnaDruckClick();

    // "Optimale Losgröße" (U_Produkt_Los.cpp)
    void Button1Click();
    void RadioGroupLosEinClick();
    // Enter moves on: demand -> set-up costs -> holding costs (or
    // manufacturing cost -> rate) -> "Auswertung".
    void EditLosEin1KeyPress(QChar& key);
    void EditLosEin2KeyPress(QChar& key);
    void EditLosEin3KeyPress(QChar& key);
    void EditLosEin4KeyPress(QChar& key);
    void EditLosEin5KeyPress(QChar& key);
    void BitBtnLosAusClick();
    void BitBtnLosNeuClick();
    void BitBtnLosGrafikClick();
    void BitBtnLosDruckClick();
    void ShowLotSizeSummary();
    void ShowLotSizeTable();

    // "Netzplan" (U_Produkt_Netzplan.cpp)
    void ButtonNetzplanClick();
    void BitBtnEingabeClick();
    void BitBtnVorClick();
    void BitBtnZurueckClick();
    void BitBtnLoeschenClick();
    void BitBtnEingabeEndeClick();
    void BitBtn5Click();
    void BitBtnEingabeNeuClick();
    void ButtonListeClick();
    void BitBtnTabelleClick();
    void BitBtnKritWegClick();
    void BitBtnBeginnClick();
    void rebuildWorkDays();  // the work-day list from the date and boxes shown
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtnFeiertagEndeClick();
    void BitBtnPlanablaufClick();
    void BitBtnDiagrammClick();
    void BitBtnNetzplanDruckClick();
    void BitBtnNetzplanExcelClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void EditDauerExit();
    void SuccessorEditExit(int i);
    void StoreActivity(int n);
    void ShowActivity(int n);
    void ShowActivityList();

    void ShowBreakEvenSummary();
    void ShowBreakEvenTotals();
    void ShowBreakEvenUnits();
    void ShowBreakEvenSensitivity();

private:
    // frame
    void buildTopBar();
    void buildResultArea();
    void buildLotSizePanel();
    void connectLotSizeSheet();  // after the result area exists
    void buildNetworkPlanPanel();
    void showGridRows(const QString& title, const QList<QStringList>& rows, int defaultWidth,
                      const QList<int>& widths);
    void showWorkDayLists();
    // Opens the entry at the activity a refusal names, the keys on its
    // field (-1 the duration, 0 … 9 a successor, else the name).
    void showRefusedActivity(int activity, int field);
    void alignPanels();
    void showMemo(const QStringList& lines);
    // Asks the leave question; true on Yes (the byte is set then).
    bool confirmLeave();
    // Enter in an edit moves the focus to next.

    // "Kostenanalyse"
    void buildAnalysisPanel();
};

extern TFormProduktion* FormProduktion;
