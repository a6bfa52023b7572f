#pragma once
// TFormBeschaffung: the topic "Beschaffung". One form hosts the
// sub-programs, each in a panel that a button of the top bar opens; below
// the visible panel lies a shared result area (explanation memo, titled
// grid, two side-by-side grids, sheets), which the sub-programs show and
// hide as they need.
//
// Sub-programs: "ABC-Analyse", "Bestellzeitpunkt", "Fremd-/Eigenlager",
// "Lagerkennzahlen", "Opt. Bestellmenge", "Dispo-Planspiele" and
// "Angebotsvergleich"; each has its panel below the top bar.
//
// Files: Besch.cpp holds the frame (top bar, shared result area, creation,
// leaving); each built sub-program has its panel building and handlers in
// Besch_<sub-program>.cpp.
#include "procurement/BeschFigures.h"
#include "procurement/U_Angebot.h"
#include "procurement/U_Bestell.h"
#include "procurement/U_Kennzahl.h"
#include "procurement/U_Lager.h"
#include "procurement/U_OptBest.h"
#include "procurement/U_beschaffungAbc.h"
#include "procurement/U_dispo.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class TBlatt;

// The topic's unit-level values. They live for the whole run: the chart
// window redraws from the order-quantity state after the form is hidden.
struct BeschState {
    QString BeschCurrencySign;  // at most 4 characters: "€"
    QString BeschDataDir;       // DataDir + "\daten\Beschaffung", set at each creation of the form
    QString StockUnitWord;      // unit word of the key-figure panel
    QString BeschMessage;       // scratch text of the handlers' messages
    OptBestState OptBest;       // "Opt. Bestellmenge"
    KennzahlState Kennzahl;     // "Lagerkennzahlen"
    AngebotState Angebot;       // "Angebotsvergleich"
    MaterialAbcState Abc;       // "ABC-Analyse"
    OrderPointState Bestell;    // "Bestellzeitpunkt"
    WarehouseState Lager;       // "Fremd-/Eigenlager"
    DispoState Dispo;           // "Dispo-Planspiele"

    // Back to the program-start state (empty texts, zero figures).
    void Reset();
};
extern BeschState Besch;

// The topic's quit byte: a confirmed leave, so that the close handler that
// follows does not ask again. The chart window's menu button sets it too.
extern bool BeschQuitConfirmed;

class TFormBeschaffung : public TForm {
public:
    explicit TFormBeschaffung(QWidget* owner = nullptr);
    ~TFormBeschaffung() override;

    // --- top bar ----------------------------------------------------------
    TPanel* PanelButton;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton5;
    TButton* ButtonABC;
    TButton* ButtonBestell;
    TButton* ButtonFremd;
    TButton* ButtonKennzahlen;
    TButton* ButtonOptBest;
    TButton* ButtonDispo;
    TButton* ButtonAngebot;
    TButton* ButtonFLoesch;  // hidden; frees the run-time entry fields

    // --- "ABC-Analyse" (Besch_ABC.cpp) ---------------------------------------
    TPanel* PanelABC;
    TPanel* PanelABCTitel;
    TPanel* PanelABCEin;
    TRadioGroup* RadioGroupABC;
    TSpeedButton* SpeedButtonABCListeDruck;
    TBitBtn* BitBtnABCStart;  // never shown; a click on an action starts it
    TPanel* PanelABCAus;
    TBitBtn* BitBtnABCNeu;    // "Auswahlmenü"
    TButton* ButtonZusammen;  // "Gesamtergebnis"
    TBitBtn* BitBtnABCGrafik;
    TButton* ButtonDetail;
    TPanel* PanelABCDetailButton;
    TButton* ButtonA;
    TButton* ButtonB;
    TButton* ButtonC;
    TSpeedButton* SpeedButtonABCDruck;
    TLabel* LabelAusgabe;
    TLabel* LabelAnteil;
    TPanel* PanelSatz;  // record entry
    TLabel* Label13;
    TLabel* LabelNr;
    TLabel* Label19;
    TLabel* Label20;
    TLabel* Label21;
    TLabel* LabelDatei;
    TEdit* Edit1Satz;       // material
    TEdit* Edit2Satz;       // consumption per period
    TEdit* Edit3Satz;       // price per piece
    TBitBtn* BitBtnSatzOk;  // "Weitere Daten "
    TBitBtn* BitBtnSatzEnde;
    TBitBtn* BitBtnESC;  // "Abbruch"

    // --- "Bestellzeitpunkt" and "Fremd-/Eigenlager" (Besch_Bestell.cpp) -------
    TPanel* PanelBestell;
    TPanel* PanelBestellTitel;
    TPanel* PanelBestellEin;
    TLabel* LabelBestell1;
    TLabel* LabelBestell2;
    TLabel* LabelBestell3;
    TLabel* LabelBestell4;
    TLabel* LabelBestell5;
    TEdit* EditBestell1;  // order quantity
    TEdit* EditBestell2;  // daily demand
    TEdit* EditBestell3;  // lead time
    TEdit* EditBestell4;  // safety stock
    TEdit* EditBestell5;  // service level
    TRadioGroup* RadioGroupBestell;
    TBitBtn* BitBtnBestell;
    TPanel* PanelBestellAus;
    TBitBtn* BitBtnBestellNeu;
    TBitBtn* BitBtnBestellGrafik;
    TSpeedButton* SpeedButton1;
    TPanel* PanelLager;
    TPanel* PanelLagerTitel;
    TPanel* PanelLagerEin;
    TLabel* LabelLagerEin1;
    TLabel* LabelLagerEin2;
    TLabel* LabelLagerEin3;
    TLabel* LabelLagerEin4;
    TLabel* LabelLagerEin5;
    TEdit* EditLagerEin1;
    TEdit* EditLagerEin2;
    TEdit* EditLagerEin3;
    TEdit* EditLagerEin4;
    TEdit* EditLagerEin5;
    TBitBtn* BitBtnLager;
    TPanel* PanelLagerAus;
    TBitBtn* BitBtnLagerNeu;
    TBitBtn* BitBtnLagerGraf;
    TSpeedButton* SpeedButton4;

    // --- "Dispo-Planspiele" (Besch_Dispo.cpp) --------------------------------
    TPanel* PanelDispo;
    TPanel* PanelDispoTitel;
    TPanel* PanelDispoWahl;  // choice of the game
    TRadioGroup* RadioGroupDispo;
    TBitBtn* BitBtnDispoStart;
    TPanel* PanelDispo1Ein;
    TRadioGroup* RadioGroupDispo1Ein;     // holding cost, or price and rate
    TRadioGroup* RadioGroupDispo1Zufall;  // demands typed or drawn
    TBitBtn* BitBtnDispo1;                // "Auswertung"
    TPanel* PanelDispo1Aus;
    TLabel* LabelDispo1Aus1;
    TLabel* LabelDispo1Aus1a;
    TLabel* LabelDispo1Aus2;
    TLabel* LabelDispo1Aus2a;
    TBitBtn* BitBtnDispo1Neu;
    TBitBtn* BitBtnArt1;
    TBitBtn* BitBtnStFelder;  // "Eingabe Bestellungen"
    TButton* ButtonD1Tab;
    TButton* ButtonD1Ges;
    TSpeedButton* SpeedButton3;  // "Drucken"
    TPanel* PanelDispo2Ein;
    TRadioGroup* RadioGroupDispo2Ein;
    TRadioGroup* RadioGroupDispo2Zufall;
    TBitBtn* BitBtnDispo2;  // "Auswertung"
    TPanel* PanelDispo2Aus;
    TLabel* LabelDispo2Aus1;
    TLabel* LabelDispo2Aus1a;
    TLabel* LabelDispo2Aus2;
    TLabel* LabelDispo2Aus2a;
    TLabel* LabelDispo2Aus3;
    TLabel* LabelDispo2Aus3a;
    TBitBtn* BitBtnDispo2Neu;
    TBitBtn* BitBtnArt2;
    TBitBtn* BitBtn2STFelder;  // "Eingabe Bestellung", then "Optimum"
    TButton* ButtonD2Tab;
    TButton* ButtonD2Ges;
    TSpeedButton* SpeedButton2;          // "Drucken"
    TPanel* PanelBedarfEin;              // shown while run-time fields are open
    TEdit* Dispo1Edit(int field) const;  // EditDispo1Ein1 … 5
    TEdit* Dispo2Edit(int field) const;  // EditDispo2Ein0 … 6
    // Set while an order field of the second game is taken: its field
    // hiding or a box then is no new exit.
    bool DispoEntryGuard2 = false;
    TPanel* PanelG1;
    TPanel* PanelG2;
    TPanel* PanelG3;

    // --- "Opt. Bestellmenge" ------------------------------------------------
    TPanel* PanelOptBest;
    TPanel* PanelOptBestTitel;
    TPanel* PanelOptBestAus;
    TPanel* PanelOptBestEin;
    TPanel* PanelBlattOptBest;
    TBlatt* BlattOptBest1;  // "Optimum"
    TBlatt* BlattOptBest;   // "Basisdaten"
    TPanel* PanelRabatt;
    TBitBtn* BitBtnOptBest;  // "Auswertung"
    TGroupBox* GroupBoxFall;
    TCheckBox* CheckBox1;  // capacity of the own store limited
    TCheckBox* CheckBox2;  // outside store
    TCheckBox* CheckBox3;  // planned shortages
    TCheckBox* CheckBox4;  // discounts
    TLabel* LabelOptBestEin1;
    TLabel* LabelOptBestEin2;
    TLabel* LabelOptBestEin3;
    TLabel* LabelOptBestEin4;
    TLabel* LabelOptBestEin5;
    TLabel* LabelOptBestEin6;
    TLabel* LabelOptBestEin7;
    TEdit* EditOptBestEin1;
    TEdit* EditOptBestEin2;
    TEdit* EditOptBestEin3;
    TEdit* EditOptBestEin4;
    TEdit* EditOptBestEin5;
    TEdit* EditOptBestEin6;
    TEdit* EditOptBestEin7;
    TBitBtn* BitBtnOptBestNeu;
    TBitBtn* BitBtnOptBestGrafik;
    TBitBtn* BitBtnEin;     // "Basisdaten"
    TBitBtn* BitBtnGesamt;  // "Optimum"
    TBitBtn* BitBtnOptBestServicegrad;
    TBitBtn* BitBtnOptBestDetail;
    TBitBtn* BitBtnBMKostVergl;
    TPanel* PanelOptBestDruck;
    TSpeedButton* SpeedButtonOptBestDruck;
    TLabel* LabelRabatt;
    TLabel* LabelRabatt0;
    TLabel* LabelRabatt0a;
    TLabel* LabelRabattStufe1;
    TLabel* LabelRabattStufe2;
    TEdit* EditRabatt1;
    TEdit* EditRabatt1a;
    TEdit* EditRabatt2;
    TEdit* EditRabatt2a;

    // --- "Lagerkennzahlen" (Besch_Kennzahl.cpp) -------------------------------
    TPanel* PanelKennZahl;
    TPanel* PanelKennzahlTitel;
    TPanel* PanelKennzahlEin;  // choice part
    TBitBtn* BitBtnKennzahlDaten;
    TBitBtn* BitBtnKennzahlDatei;
    TBitBtn* BitBtnKennzahlSpeichern;
    TBitBtn* BitBtnKennzahl;  // "Auswertung"
    TLabel* LabelKennzahlPerioden;
    TSpinEdit* SpinEditKennzahl;
    TEdit* EditKennzahlPerioden;
    TRadioGroup* RadioGroupMaterial;
    TRadioGroup* RadioGroupKennzahlBestand;
    TRadioGroup* RadioGroupKennzahlWarenEinsatz;
    TRadioGroup* RadioGroupKennzahlHaKosten;
    TRadioGroup* RadioGroupKennzahlZins;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TPanel* PanelKennzahlAus;  // output part
    TBitBtn* BitBtnKennzahlNeu;
    TBitBtn* BitBtnUmschlag;
    TBitBtn* BitBtnEinsatz;
    TLabel* LabelKennzahlAus1;
    TSpeedButton* SpeedButtonKennzahlDrucken;
    TPanel* PanelKennzahlPerioden;  // entry panel
    TBitBtn* BitBtnKennzahlZurueck;
    TBitBtn* BitBtnKennzahlVor;
    TBitBtn* BitBtnKennzahlOK;
    TLabel* LabelKennzahlPeriodenTitel;
    TLabel* LabelKennzahlNr;
    TCheckBox* CheckBoxPreis;
    TBitBtn* BitBtnKennzahlEndBestand;       // "Berechnen"
    TEdit* KennzahlEdit(int field) const;    // EditKennzahlEin1 … 12
    TLabel* KennzahlLabel(int field) const;  // LabelKennzahlEin1 … 12
    bool KeyPriceMode = false;               // the last evaluation had a price in every period
    bool KeyEndStocksTaken = false;          // the end stocks of the shown period were taken over
    // Set while a run-time field is taken (the field hiding or a box then
    // is no new exit): the end-stock fields share it with the order fields
    // of the first inventory game.
    bool DispoEntryGuard1 = false;

    // --- "Angebotsvergleich" (Besch_Angebot.cpp) ------------------------------
    TPanel* PanelAngebot;
    TPanel* PanelAngebotButton;
    TBitBtn* BitBtnAngebotEin1;
    TBitBtn* BitBtnAngebotEin2;
    TBitBtn* BitBtnAngebotEin3;
    TBitBtn* BitBtnAngebotAusgabe;
    TBitBtn* BitBtnDruck;
    TBitBtn* BitBtnExcel;
    TPanel* PanelAngebotEin;
    TCheckBox* CheckBoxAngebot1;  // packing in %
    TCheckBox* CheckBoxAngebot2;  // transport in %
    TBitBtn* BitBtnAngebotEinEnde;
    TEdit* AngebotEdit(int field) const;  // EditAngebot1 … 7

    // --- shared result area -------------------------------------------------
    TMemo* Memo;
    TMemo* MemoLinks;
    TMemo* MemoCenter;
    TPanel* PanelStringGrid;
    TPanel* PanelStringGridTitel;
    TStringGrid* StringGrid;
    TPanel* Panel2Grid;
    TPanel* PanelGridL;
    TPanel* PanelLGridTitel;
    TStringGrid* StringGridL;
    TPanel* PanelRGrid;
    TPanel* PanelRGridTitel;
    TStringGrid* StringGridR;
    TPanel* PanelGrid1;
    TPanel* PanelGrid1Titel;
    TStringGrid* StringGrid1;
    TPanel* PanelBlatt;
    TBlatt* BlattL;
    TBlatt* BlattR;
    TBlatt* Blatt;
    TBlatt* Blatt1;
    TBlatt* BlattABC;
    TPanel* PanelDispoBlatt;
    TBlatt* BlattDispo;
    TListBox* ListBoxABC;
    ui::TOpenDialog OpenDialogABC;
    ui::TSaveDialog SaveDialogABC;

    // Label/value lines the print jobs print (entries 2k and 2k + 1 form
    // one line); the second list of the order-quantity print.
    QStringList PrintList1;
    QStringList PrintList2;

    // --- frame routines -------------------------------------------------------
    void HideAllPanels();
    void HideOutputs();
    void ClearAllGrids();
    void ButtonFLoeschClick();
    // Creation step 1 for a screen of this size (FormCreate passes the
    // real one): shrinks the form and its controls below 800 x 600.
    void ScaleToScreen(QSize screen);

    // --- handlers ---------------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void FormHide() override;
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();
    void SpeedButton5Click();
    void MemoClick();
    void PanelBlattResize();
    void Panel2GridResize();
    // Shift+press: "Courier New"; Ctrl+press: the form's font again.
    void GridMouseDown(TStringGrid* grid, TShiftState shift);

    // "ABC-Analyse" (Besch_ABC.cpp)
    void ButtonABCClick();
    void RadioGroupABCClick();
    void BitBtnABCStartClick();
    void SpeedButtonABCneuClick();
    void ButtonDetailClick();
    void ButtonAClick();
    void ButtonBClick();
    void ButtonCClick();
    void ButtonZusammenClick();
    void SpeedButtonABCgrafikClick();
    void SpeedButtonABCDruckClick();
    void SpeedButtonABCListeDruckClick();
    void BitBtnSatzOkClick();
    void BitBtnSatzEndeClick();
    void BitBtnESCClick();
    // The material file's operations on the panel.
    void AssignMaterialFile(const QString& name);
    void NewMaterialFile();
    void AppendMaterial();
    bool SaveMaterialEntry();
    void ChangeMaterial();
    void showAbcChoice();
    void DeleteMaterial();
    bool CopyDemoMaterialFile();
    void ListMaterials();

    // "Bestellzeitpunkt", "Fremd-/Eigenlager" (Besch_Bestell.cpp)
    void ButtonBestellClick();
    void RadioGroupBestellClick();
    void BitBtnBestellClick();
    void BitBtnBestellNeuClick();
    void BitBtnBestellGrafikClick();
    void SpeedButton1Click();
    void ButtonFremdClick();
    void BitBtnLagerClick();
    void BitBtnLagerNeuClick();
    void BitBtnLagerGrafClick();
    void SpeedButton4Click();
    void EvaluateWarehouseComparison();

    // "Opt. Bestellmenge" (Besch_OptBest.cpp)
    void ButtonOptBestClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void EditOptBestEinKeyPress(int field, QChar& key);  // field 1 … 7
    void EditRabatt1KeyPress(QChar& key);
    void EditRabatt1aKeyPress(QChar& key);
    void EditRabatt2KeyPress(QChar& key);
    void EditRabatt2aKeyPress(QChar& key);
    void BitBtnOptBestClick();
    void BitBtnOptBestNeuClick();
    void BitBtnEinClick();     // "Basisdaten"
    void BitBtnGesamtClick();  // "Optimum"
    // The model's result sheets and print lists from the state.
    void WriteOptimumSheets();
    // Result views (Besch_OptBestViews.cpp).
    void BitBtnBMKostVerglClick();         // "Kostenvergleich" / "Kosten" / "Optima"
    void BitBtnOptBestDetailClick();       // "Gesamtkosten" / "Lagerkosten"
    void BitBtnOptBestServicegradClick();  // "Servicegrad"
    void BitBtnOptBestGrafikClick();       // "Grafik"
    void SpeedButtonOptBestDruckClick();   // "Drucken"
    void PanelBlattOptBestResize();
    // The model's cost table in StringGrid, and the total-cost comparison of
    // models 7 to 12; both come from the cost-table unit.
    void ShowOptCostTable();
    void ShowTotalCostComparison();
    // The model of the four boxes applied to the input panel; the first
    // field it shows anew (or null).
    QWidget* SetupOptModel();
    void focusOptFieldShown(QWidget* shown);
    TEdit* OptBestEdit(int field) const;    // 1 … 7
    TLabel* OptBestLabel(int field) const;  // 1 … 7

    // "Lagerkennzahlen" (Besch_Kennzahl.cpp)
    void ButtonKennzahlenClick();
    // The article count is owned by its spin (TSpinEdit::SetCountRule).
    void ownKennzahlCount();
    void kennzahlCountTaken(int n);
    void EditKennzahlPeriodenExit();
    void RadioGroupMaterialClick();
    void RadioGroupKennzahlBestandClick();
    void RadioGroupKennzahlWarenEinsatzClick();
    void RadioGroupKennzahlHaKostenClick();
    void RadioGroupKennzahlZinsClick();
    void CheckBoxPreisClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtnKennzahlDatenClick();
    void BitBtnKennzahlVorClick();
    void BitBtnKennzahlZurueckClick();
    void BitBtnKennzahlOKClick();
    void BitBtnKennzahlEndBestandClick();
    void EditFeld3KeyPress(int field, QChar& key);
    void EditFeld3Exit(int field);
    void takeEndStock(int field);
    void PanelKennzahlPeriodenEnter();
    void EditKennzahlEin1Exit();
    void EditKennzahlEin2Exit();
    void EditKennzahlEin10Exit();
    void EditKennzahlEin11Exit();
    void EditKennzahlEin12Exit();
    void EditKennzahlEinKeyPress(int field, QChar& key);
    void BitBtnKennzahlClick();
    void BitBtnKennzahlNeuClick();
    void BitBtnUmschlagClick();
    void BitBtnEinsatzClick();
    void SpeedButtonKennzahlDruckenClick();
    void BitBtnKennzahlSpeichernClick();
    void BitBtnKennzahlDateiClick();

    // "Dispo-Planspiele" (Besch_Dispo.cpp, run-time fields Besch_DispoFields.cpp)
    void ButtonDispoClick();
    void RadioGroupDispoClick();
    void BitBtnDispoStartClick();
    void RadioGroupDispo1EinClick();
    void RadioGroupDispo2EinClick();
    void RadioGroupDispo1ZufallClick();
    void RadioGroupDispo2ZufallClick();
    void BitBtnDispo1Click();
    void BitBtnDispo2Click();
    void ButtonFelderClick();  // the run-time demand fields
    void EditFeldKeyPress(int field, QChar& key);
    void EditFeldExit(int field);
    QString dispoDemandRefusal(int field, const QString& text) const;
    bool takeDispoDemand(int field);
    void ButtonSTFelderClick();  // order fields of the first game
    void EditFeld1KeyPress(int field, QChar& key);
    void EditFeld1Exit(int field);
    void Button2STFelderClick();  // order fields of the second game, then "Optimum"
    void EditFeld2KeyPress(int field, QChar& key);
    void EditFeld2Exit(int field);
    void ButtonD1TabClick();
    void ButtonD1GesClick();
    void ButtonD2TabClick();
    void ButtonD2GesClick();
    void BitBtnDispo1NeuClick();
    void BitBtnDispo2NeuClick();
    void BitBtnArt1Click();
    void BitBtnArt2Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void ShowDispo2Rules();

    // "Angebotsvergleich" (Besch_Angebot.cpp)
    void ButtonAngebotClick();
    void BitBtnAngebotEinClick(int offer);  // "Angebot 1" … "Angebot 3"
    void BitBtnAngebotEinEndeClick();
    void BitBtnAngebotAusgabeClick();
    bool storeOpenOffer();
    // True (after the one message of results not held, the field focused)
    // when a field shown holds a figure that would show, with its cents,
    // more digits than the program holds.
    bool refuseUnheldFigures(std::initializer_list<TEdit*> edits);
    void showOfferFields(int offer);
    void BitBtnDruckClick();
    void BitBtnExcelClick();

    // A sub-program's button starts its case over: with figures typed and
    // not saved only after "Ja" to the start-over question.
    void startSubProgram(const TButton* button, const char* about,
                         const std::function<void()>& open);
    // "Neue Eingabe", "Neues Spiel", "Spielart wechseln" of the games drop
    // a game whose entry is open (fields on the grid) only after "Ja".
    void leaveDispoGame(const std::function<void()>& leave);

private:
    void buildTopBar();
    void buildSubProgramPanels();
    void buildResultArea();
    void alignPanels();
    bool confirmLeave();

    void buildBestellPanel();
    void buildLagerPanel();

    // "ABC-Analyse"
    void buildAbcPanel();
    void buildAbcOutputs();
    void buildRecordPanel();
    enum class MaterialChoice { Chosen, Cancelled, Refused };
    MaterialChoice chooseMaterialFile();
    bool materialFileReady();
    bool readMaterials(QList<TMaterialSatz>& materials);
    void showAbcOutputArea();
    void runAbcStep(int mode);
    void runMissingAbcGroups();
    void showMaterialGrid(const KostenGridTable& table);
    void showRecordPanel(int no, const TMaterialSatz& m);

    // "Opt. Bestellmenge"
    void buildOptBestPanel();
    void buildOptBestInputs();
    void buildOptBestOutputs();
    void hideOptResults();
    bool refuseOptTexts();  // true after the one message: results not held  // the result parts of
                            // "Opt. Bestellmenge", for a new entry
    void buildDiscountPanel();
    // What fields 3, 6 and 7 held when a model hid them (index field - 1):
    // ticking the restriction again brings the figure back.
    QString optHiddenText[7];

    // "Dispo-Planspiele"
    void buildDispoPanel();
    void buildDispoInputs();
    void buildDispoOutputs();
    void showDispoCostChoice(int game);
    void startDispo1Game();
    void startDispo2Game();
    void makeDispoOrderFields(int col, int firstRow, int count, bool secondGame);
    TEdit* dispoOrderField(int field, int periods, int& q);
    bool dispoOrderFieldTyped(int field) const;
    void takeDispo1Order(int field);
    void takeDispo2Order(int field);
    bool dispoOrderTaken(TEdit* edit, int field, int periods, const QList<DispoCell>& cells);
    // byEnter: the user's Enter moves on to it (its text selected).
    void showDispoOrderField(int field, bool byEnter = false);
    void offerDispoOrdersAgain(int periods);
    // A choice that hides a field keeps what it held and gives it back when
    // the field shows again: switching back and forth drops no figure.
    void showFieldKeepingFigure(TEdit* field, bool visible, const QString& hiddenValue);
    std::map<const TEdit*, QString> keptFigures;
    bool dispoDemandFieldHolds(int field) const;
    void showDispoSummary(const DispoSummary& summary);
    void hideDispoFields();
    QStringList dispoDemandAccepted;  // per demand field: the text taken with Enter
    DispoSummary dispoSheet;          // what BlattDispo shows, to redraw on a resize

    void buildAngebotPanel();

    // "Lagerkennzahlen"
    void buildKennzahlPanel();
    void buildKennzahlChoice();
    void buildKennzahlEntry();
    KennzahlFields kennzahlFields() const;
    // A choice that hides fields holding typed figures asks first; "Nein"
    // brings the choice and the figures back.
    void kennzahlChoiceClick(TRadioGroup* group, void (TFormBeschaffung::*handler)());
    std::map<const TRadioGroup*, int> KennzahlChoiceShown;
    QString kennzahlRateOffered;  // the rate typed last: the box offers it again
    void noteKennzahlChoices();
    void startEmptyKennzahlCase();
    // What the choices hid of the fields belongs to the case on screen only.
    void forgetKennzahlKeptFigures();
    bool storeKennzahlPeriod();         // StorePeriodValues with its message
    void showKennzahlPeriod();          // ShowPeriodValues
    void stepKennzahlPeriod(int step);  // ">" +1, "<" -1
    void takeOverEndStocks();
    void focusFirstKennzahlField();
    void lockKennzahlCount(bool locked);
    bool refuseKennzahlArticleNotTaken();
    std::array<bool, 13> kennzahlFieldsShownByChoices() const;
    void layoutKennzahlRows();
    void setupKennzahlFileDialog(ui::TFileDialog& d) const;
    void showBeschTable(TStringGrid* grid, const BeschTable& table);
    QWidget* optBestFieldWidget(OptField field) const;
};

extern TFormBeschaffung* FormBeschaffung;

// The texts a sheet or a table would show, for the check of digits held.
QStringList BeschTextsOf(const SheetLayout& layout);
QStringList BeschTextsOf(const KostenGridTable& table);
QStringList BeschTextsOf(const BeschTable& table);
// Of the fields shown, the one with the largest figure: where the user
// starts to mend an entry whose results are too large.
TEdit* LargestBeschFigureField(const QList<TEdit*>& fields);
