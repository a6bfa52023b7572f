#pragma once
// TFormKosten: the topic "Kostenrechnung". One form hosts the sub-programs,
// each in a panel that a button of the top bar opens, and shares among
// them the result grid, the drawing sheets, the explanation memo, the file
// dialogs and the print list.
//
// Files: U_Kosten1.cpp holds the frame (top bar, shared result area,
// creation, leaving); each built sub-program has its panel building and
// handlers in U_Kosten1_<sub-program>.cpp.
#include "costs/BreakEvenPanel.h"
#include "costs/U_Analyse.h"
#include "costs/U_Bab.h"
#include "costs/U_DBR.h"
#include "costs/U_Kalkulation.h"
#include "shared/U_EigenFremd.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TBlatt;

// The topic's unit-level values. They live for the whole run: the chart
// window redraws from the break-even state after the form is hidden.
struct KostenState {
    QString KostenFolder;             // DataDir + "\daten\kosten", set at each creation of the form
    QString KostenCurrencySign;       // at most 4 characters: "€", "DM"
    QString KostenCurrencyParen;      // "(" + sign + ")"
    QString KostenMessage;            // scratch text of the sub-programs' messages
    BreakEvenState KostenBreakEven;   // "Kostenanalyse"
    MakeOrBuyInput KostenEigenFremd;  // "Eigen-/Fremdfertigung", kept for chart redraws
    PlantComparisonInput KostenVergleich;  // "Kostenvergleich", likewise
    FullCostState KostenVoll;              // "Vollkostenrechnung"
    DbrState KostenDbr;                    // "Deckungsbeitragsrechnung"
    TradeScheme KostenTrade;               // "Handelskalkulation", the last evaluation
    IndustryScheme KostenIndustry;         // "Industriekalkulation", the last evaluation

    // Back to the program-start state (empty texts, zero figures).
    void Reset();
};
extern KostenState Kosten;

// The explanation texts of the sub-programs, one entry per line.
enum class KostenMemo { DBR, Kostenanalyse, Vollkosten };
QStringList KostenMemoText(KostenMemo which);

// The controls of "Kostenanalyse" (PanelAna, Edit1Ana, BlattAna ...) come
// with BreakEvenPanelControls.
class TFormKosten : public TForm, public BreakEvenPanelControls {
public:
    explicit TFormKosten(QWidget* owner = nullptr);
    ~TFormKosten() override;

    // --- top bar ----------------------------------------------------------
    TPanel* PanelButton;
    TPanel* Panel3;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHilfe;
    TSpeedButton* SpeedButton3;
    TButton* ButtonDBR;
    TButton* ButtonKosten;
    TButton* ButtonVK;
    TButton* ButtonEigenFremd;
    TButton* ButtonKostenVergleich;
    TButton* ButtonHandKalk;
    TButton* ButtonInduKalk;

    // --- sub-program panels -----------------------------------------------
    TPanel* PanelDBR;  // contribution-margin ranking
    TPanel* PanelDBREin;
    TPanel* PanelDBRAus;
    TPanel* PanelVoll;  // full-cost accounting
    TPanel* PanelVollTitel;
    TRadioGroup* RadioGroupVK;
    TPanel* PanelBAB;  // cost-centre sheet
    TPanel* PanelBABEin;
    TPanel* PanelBABButton;
    TLabel* LabelBabTitel;
    TLabel* LabelBabAnzahl;
    TSpinEdit* SpinEditVoll1;  // number of overhead kinds
    TBitBtn* BitBtnBab1;       // "Eingabe"
    TBitBtn* BitBtnBab3;       // "Öffnen"
    TBitBtn* BitBtnBab4;       // "Speichern"
    TBitBtn* BitBtnBab2;       // "Auswertung"
    TPanel* PanelEingabeBAB;
    TLabel* LabelBabBezug;
    TLabel* LabelVoll14;
    TLabel* LabelVoll15;
    TLabel* LabelVoll16;
    TLabel* LabelVoll17;
    TLabel* LabelVoll18;
    TEdit* EditVoll11;  // Fertigungsmaterial
    TEdit* EditVoll12;  // Fertigungslöhne
    TEdit* EditVoll13;  // Bestandsveränderungen
    TEdit* EditVoll14;  // Sondereinzelkosten der Fertigung
    TEdit* EditVoll15;  // Sondereinzelkosten des Vertriebs
    TPanel* PanelBabAus;
    TBitBtn* BitBtnBabNeu;
    TBitBtn* BitBtnBab;  // "  BAB"
    TBitBtn* BitBtnBabZuschlag;
    TBitBtn* BitBtnBabSelbst;
    TBitBtn* BitBtnBABDruck;
    TPanel* PanelNK;
    TPanel* PanelKT;
    TPanel* PanelVD;
    TPanel* PaneltraegerEin;  // cost-unit accounting: input
    TBitBtn* BitBtntraegerEingabe;
    TBitBtn* BitBtntraegerLaden;
    TBitBtn* BitBtntraegerSpeichern;
    TBitBtn* BitBtntraegerAusgabe;
    TLabel* LabelTraegerAnzahl;
    TSpinEdit* SpinEdittraeger;
    TRadioGroup* RadioGroupTraeger;
    TRadioGroup* RadioGroupEinArt;
    TPanel* PanelTraegerAus;  // cost-unit accounting: output
    TBitBtn* BitBtnTraegerNeu;
    TRadioGroup* RadioGroupTraegerAus;
    TRadioGroup* RadioGroupTraegerAendern;
    TBitBtn* BitBtn5;            // "Drucken"
    TLabel* LabelZuschlagTitel;  // rate panel
    TLabel* LabeltraegerEin1;
    TLabel* LabeltraegerEin2;
    TLabel* LabeltraegerEin3;
    TLabel* LabeltraegerEin4;
    TEdit* EdittraegerEin1;
    TEdit* EdittraegerEin2;
    TEdit* EdittraegerEin3;
    TEdit* EdittraegerEin4;
    TBitBtn* BitBtnZuschlag;     // "Eingabeende"
    TBitBtn* BitBtnZuschlagBAB;  // "Zuschlag BAB"
    TPanel* PanelEigenFremd;     // make or buy
    TPanel* PanelEigenFremdEin;
    TPanel* PanelEigenFremdAus;
    TPanel* PanelKV;  // plant comparison
    TPanel* PanelKostenVergleichEin;
    TPanel* PanelKostenVergleichAus;
    TPanel* PanelHkalk;  // trade calculation
    TPanel* PanelHKalkEin;
    TPanel* PanelHKalkAus;
    TPanel* PanelIKalk;  // industrial calculation
    TPanel* PanelIKalkEin;
    TPanel* PanelIKalkAus;

    // --- shared result area -------------------------------------------------
    TPanel* PanelStringGrid;
    TPanel* PanelStringGridTitel;
    TBitBtn* BitBtnDatenEin;  // "Eingabe beenden" of the grid entries
    TBitBtn* BitBtnEingabeEnde;
    TBitBtn* BitBtnVDEinEnde;
    TPanel* PanelReport;
    TPanel* PanelEngpass;
    TBitBtn* BitBtnEngpass;
    TPanel* PanelBlattGrid;
    TBlatt* BlattGrid;
    TPanel* PanelBalken;
    TPanel* PanelZuschlag;
    TStringGrid* StringGrid;
    TPanel* PanelBlatt;
    TBlatt* Blatt;
    TPanel* PanelBlattU;
    TBlatt* BlattU;
    TMemo* Memo;
    ui::TOpenDialog OpenDialog;
    ui::TSaveDialog SaveDialog;

    // Label/value lines a print job prints above a grid.
    QStringList KostenPrintList;

    // --- frame routines -------------------------------------------------------
    void HideResultPanels();
    void hideEntryEndButtons();
    void HideSubTopicPanels();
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
    void StringGridKeyPress(QChar& key);
    void StringGridMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void PanelBlattResize();
    void BitBtn4Click();  // "Drucken" of the normal-cost output
    void BitBtn5Click();  // "Drucken" of the cost-unit output

    // "Kostenanalyse" (U_Kosten1_Analyse.cpp)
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

    // "Vollkostenrechnung": the switch and the cost-centre sheet (U_Kosten1_Bab.cpp)
    void ButtonVKClick();
    void RadioGroupVKClick();
    void BitBtnDatenEinClick();
    void BitBtnBab1Click();
    void BitBtnBab2Click();
    void BitBtnBab3Click();
    void BitBtnBab4Click();
    void BitBtnBabNeuClick();
    void BitBtnBabClick();
    void BitBtnBabZuschlagClick();
    void BitBtnBabSelbstClick();
    void BitBtnBABDruckClick();
    // Enter moves on: 11 -> 12 -> 13 -> 14 -> 15 -> grid.
    void EditVoll11KeyPress(QChar& key);
    void EditVoll12KeyPress(QChar& key);
    void EditVoll13KeyPress(QChar& key);
    void EditVoll14KeyPress(QChar& key);
    void EditVoll15KeyPress(QChar& key);
    void ShowOverheadEntryHeader();
    void ShowOverheadValues();
    void ShowOverheadEntry();
    bool ReadOverheadGrid();
    void ShowCostCentreSheet();
    void DrawOverheadRateSheet();
    void DrawCostPriceSheet();
    void PrintOverheadRatePage();
    void SaveCostCentreFile();
    bool LoadCostCentreFile();  // true when a sheet was read
    void SetGridEditable();
    void SetGridReadOnly();

    // "Normalkostenrechnung" (U_Kosten1_NK.cpp)
    TPanel* PanelNormalEin;
    TLabel* LabelNormalIst;
    TLabel* LabelNormalNorm;
    TLabel* LabelNormal1;
    TLabel* LabelNormal2;
    TLabel* LabelNormal3;
    TLabel* LabelNormal4;
    TEdit* EditNormal1a;  // Ist rates lt. BAB
    TEdit* EditNormal2a;
    TEdit* EditNormal3a;
    TEdit* EditNormal4a;
    TEdit* EditNormal1b;  // normal rates
    TEdit* EditNormal2b;
    TEdit* EditNormal3b;
    TEdit* EditNormal4b;
    TBitBtn* BitBtnNormal1;  // "Auswertung"
    TPanel* PanelNormalAus;
    TBitBtn* BitBtn1;  // "Neue Eingabe"
    TBitBtn* BitBtn2;  // "Kostenabweichung"
    TBitBtn* BitBtn3;  // "Gesamtkalkulation"
    TBitBtn* BitBtn4;  // "Drucken"
    void BitBtnNormal1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // "Kostenträgerrechnung" (U_Kosten1_Traeger.cpp)
    void RadioGroupTraegerClick();
    void BitBtntraegerEingabeClick();
    void RadioGroupEinArtClick();
    void EdittraegerEin1KeyPress(QChar& key);
    void EdittraegerEin2KeyPress(QChar& key);
    void EdittraegerEin3KeyPress(QChar& key);
    void EdittraegerEin4KeyPress(QChar& key);
    void BitBtnZuschlagClick();
    void BitBtnZuschlagBABClick();
    void BitBtntraegerAusgabeClick();
    void BitBtntraegerLadenClick();
    void BitBtntraegerSpeichernClick();
    void RadioGroupTraegerAusClick();
    void RadioGroupTraegerAendernClick();
    void BitBtnEingabeEndeClick();
    void BitBtnTraegerNeuClick();
    void ShowProductGrid(bool editable);
    // The editable product grid under the entry title of the current mode.
    void ShowProductEntryGrid();
    // Locks (or frees) the product counts of both sub-programs.
    void lockProgrammeCount(bool locked);
    void ShowProductionProgramme();
    void ShowUnitCostTable();
    void ShowPeriodCostTable();
    void ShowRatePanel();
    void DeleteProductRecord();
    // The "*.ktr" pair; other cost-unit files bind the same routines to
    // their folder, extension, filter and buttons.
    struct CostUnitFileKind {
        QString folder;  // below KostenFolder
        QString extension;
        QString filter;
        QList<QWidget*> showOnSave;
    };
    CostUnitFileKind CostUnitFile() const;
    void SaveCostUnitFile(const CostUnitFileKind& kind);
    bool LoadCostUnitFile(const CostUnitFileKind& kind);  // true when a file was read

    // The break-even routines on this form's controls.
    void ShowBreakEvenSummary();
    void ShowBreakEvenTotals();
    void ShowBreakEvenUnits();
    void ShowBreakEvenSensitivity();

private:
    // frame
    void buildTopBar();
    void buildSubProgramPanels();
    void buildResultArea();
    void alignPanels();
    void showMemo(const QStringList& lines);
    // Asks the leave question; true on Yes (the byte is set then).
    bool confirmLeave();
    // The click of a top-bar button that starts a sub-program afresh: asks
    // first while typed work of the case on screen or of the full-cost
    // cases would go.
    // A button of the top bar: every switch passes ui::SwitchSubProgram.
    std::function<void()> topBarClick(const QString& name, const QString& about,
                                      std::function<void()> start);
    // Before an open entry of the case with typed figures goes.
    bool confirmDropEntry(const QString& caseName);
    bool restoringDbrItem_ = false;
    // The bottleneck entry's texts as the program put them on screen: an
    // entry left unchanged drops nothing typed.
    QStringList dbrBottleneckShown_;
    QStringList dbrBottleneckTexts() const;
    bool confirmDropBottleneckEntry();
    // An open product entry of the action bar (add or change): the
    // programme before it and the cells as the entry showed them. Leaving
    // it another way than "Eingabe beenden" asks when a cell was typed in,
    // and puts the programme back as it was.
    std::optional<DbrState> dbrBeforeEntry_;
    QList<QStringList> dbrEntryShown_;
    void openDbrProductEntry(const DbrState& before);
    bool dropDbrProductEntry();
    // The typed-work case of a full-cost item, and whether its entry is
    // open with figures not read yet.
    static QString fullCostCase(int item);
    bool fullCostEntryOpen(int item) const;
    // The button that ends the current grid entry, or nullptr.
    QWidget* entryEndButton() const;
    // Enter in an edit moves the focus to next.

    // "Kostenanalyse"
    void buildAnalysisPanel();
    // "Vollkostenrechnung"
    void buildFullCostPanel();
    void buildCostCentrePanel();
    void showBlattSheet(const BabSheet& sheet);
    void drawBlattItems(const BabSheet& sheet);
    // The grid's cells as rows of texts.
    QList<QStringList> gridCells() const;
    // Shape and head of a table in the grid; rows after the head are left alone.
    void setGridShape(const KostenGridTable& t);
    void writeGridRows(const KostenGridTable& t, int fromRow);
    // Branches of the shared "Eingabe beenden".
    void costCentreEntryDone();
    void forgetReferenceFigures();
    // The kind count the spin shows becomes the sheet's; a count lowered
    // over kinds holding figures asks first ("Nein" keeps them and stops).
    bool takeOverheadKindCount();
    // Every count of the form is owned by its spin (TSpinEdit::SetCountRule):
    // the question, its default and the dropping of the items given up.
    void ownProductCount(TSpinEdit* count);
    bool takeProductCount(TSpinEdit* count);
    bool takeDbrCount();
    void focusAfterRates(bool inputPanel, TBitBtn* evaluate);
    void costUnitEntryDone();
    void showCostUnitStart();
    // "Normalkostenrechnung"
    void buildNormalCostPanel();
    void showNormalCostStart();
    QList<TEdit*> normalRateEdits() const;  // 1a..4a, 1b..4b
    // The rate fields in the order Enter and Tab take them.
    QList<TEdit*> normalEntryOrder() const;
    // Why a rate field's text is not taken (empty, not a number, below 0).
    QString normalRateRefusal(TEdit* edit) const;
    void normalEnter(TEdit* edit, QChar& key);
    // "Kostenträgerrechnung"
    void buildCostUnitPanel();
    void buildRatePanel();
    void showCostUnitGrid(const KostenGridTable& t);
    void refitCostUnitPanel(TPanel* shown);
    bool gridHoldsProductData() const;
    bool gridHoldsProductEntry() const;
    bool gridShowsProductHead() const;
    void reopenRateEntry();
    bool productCountRefused(TSpinEdit* count);
    int addSlot_ = 0;  // slot of the product being added, 0 for none
    // The full-cost sub-program on screen (item of RadioGroupVK), and a
    // switch back to it under way.
    int shownVKItem_ = -1;
    bool restoringVKItem_ = false;

    // "Deckungsbeitragsrechnung"
    void buildDbrPanels();
    void buildDbrResultPanels();
    void dbrEntryDone();
    void showGridTable(const KostenGridTable& table);
    // After the message when the cost-centre sheet would show digits not held.
    bool costCentreResultsRefused();
    // The same for the cost-unit programme's tables.
    bool costUnitResultsRefused(QWidget* focus);
    // The same for the contribution reports.
    bool dbrResultsRefused(bool withBottleneck, QWidget* focus);
    bool dbrResultsRefused(DbrState state, bool withBottleneck, QWidget* focus);
    void showDbrCount();
    void showDbrNotes(const DbrNotes& notes);
    void placeNotesUnderGrid();

    // "Handelskalkulation"
    void buildTradePanel();
    QList<TEdit*> tradeEdits() const;
    QWidget* tradeEntryFocus() const;
    void tradeExitCheck(TEdit* edit);
    // A refusal of a calculation field named by the field's label.
    static QString namedByLabel(const TEdit* edit, const QString& message);
    void tradeEnter(TEdit* edit, QChar& key);

public:
    // "Deckungsbeitragsrechnung" (U_Kosten1_DBR.cpp)
    TPanel* PanelDBRTitel;
    TLabel* LabelDBRZahl;
    TSpinEdit* SpinEditDBRZahl;
    TBitBtn* BitBtnDBREin;
    TBitBtn* BitBtnDBRLaden;
    TBitBtn* BitBtnDBRSpeichern;
    TBitBtn* BitBtnDBRAus;
    TBitBtn* BitBtnDBRNeu;
    TRadioGroup* RadioGroupDBR;
    TPanel* PanelDruckDBR;
    TBitBtn* BitBtnDBRDruck;
    TLabel* LabelEngpass1;
    TLabel* LabelEngpass2;
    TEdit* EditEngpass;
    TRadioGroup* RadioGroupDBRReport;
    TButton* Button1;  // "Engpässe verändern"

    void ButtonDBRClick();
    void BitBtnDBREinClick();
    void BitBtnDBRAusClick();
    void BitBtnDBRNeuClick();
    void BitBtnDBRSpeichernClick();
    void BitBtnDBRLadenClick();
    void RadioGroupDBRClick();
    void EditEngpassKeyPress(QChar& key);
    void BitBtnEngpassClick();
    void RadioGroupDBRReportClick();
    void Button1Click();
    void BitBtnDBRDruckClick();

    // The routines of the sub-program on this form's controls.
    void SetupDbrGrid();
    void ShowDbrGrid();
    // Reads the entry grid; a refused cell gets the focus (after the
    // caller's message: refusedCell keeps it until then).
    void ReadDbrGridCells();
    void focusDbrRefusedCell();
    DbrCell dbrRefusedCell_;
    void OpenDbrGridForEntry();
    void ShowDbrProductList();
    bool AddProduct();
    void DeleteProduct();
    void ShowContributionResult();
    void ShowBottleneckEntry();
    void ShowAbsoluteRanking();
    void ShowRelativeRanking();
    void ShowProgrammeAbsolute();
    void ShowProgrammeRelative();
    void ShowResultComparison();
    void SaveDbrFile();
    bool LoadDbrFile();  // true when a file was read

    // "Eigen-/Fremdfertigung" (U_Kosten1_EigenFremd.cpp)
    TPanel* PanelEigenFremdTitel;
    TLabel* LabelEigenfertigung;
    TLabel* LabelFremdfertigung;
    TEdit* EditEigenFremd1;  // Stückzahl
    TEdit* EditEigenFremd2;  // own fixed costs
    TEdit* EditEigenFremd3;  // own variable cost per unit
    TEdit* EditEigenFremd4;  // bought-in cost per unit
    TBitBtn* BitBtnEigenFremdAusgabe;
    TLabel* LabelEigenFremdAus1;
    TLabel* LabelEigenFremdAus2;
    TLabel* LabelEigenfremdAus3;
    TLabel* LabelEigenfremdAus4;
    TBitBtn* BitBtnEigenFremdEin;  // "Neue Eingabe"
    TBitBtn* BitBtnGrafik;
    TBitBtn* BitBtn7;  // "Drucken"
    TBitBtn* BitBtn8;  // "Export "

    void ButtonEigenFremdClick();
    void EditEigenFremd1KeyPress(QChar& key);
    void EditEigenFremd2KeyPress(QChar& key);
    void EditEigenFremd3KeyPress(QChar& key);
    void EditEigenFremd4KeyPress(QChar& key);
    void BitBtnEigenFremdAusgabeClick();
    void BitBtnEigenFremdEinClick();
    void BitBtnGrafikClick();
    void BitBtn7Click();
    // Reads the edits into Kosten.KostenEigenFremd; true when the evaluation may run.
    bool ReadMakeOrBuyInput();
    // Result lines, print list and table; false (after its message) when
    // no critical quantity can be given.
    bool ShowMakeOrBuy();

    // "Kostenvergleich" (U_Kosten1_KV.cpp)
    TPanel* PanelKVTitel;
    TLabel* LabelAnlage1;
    TLabel* LabelAnlage2;
    TEdit* EditKostenVergleich1;  // Produktionsmenge
    TEdit* EditKostenVergleich2;  // plant 1: fixed costs
    TEdit* EditKostenVergleich3;  // plant 1: variable cost per unit
    TEdit* EditKostenVergleich4;  // plant 2: fixed costs
    TEdit* EditKostenVergleich5;  // plant 2: variable cost per unit
    TBitBtn* BitBtnKostenVergleichAusgabe;
    TLabel* LabelKostenVergleichAus1;
    TLabel* LabelKostenVergleichAus2;
    TLabel* LabelKostenVergleichAus3;
    TLabel* LabelKostenVergleichAus4;
    TBitBtn* BitBtnKostenVergleichNeu;
    TBitBtn* BitBtnKostenVergleichGrafik;
    TBitBtn* BitBtnDruck;
    TBitBtn* BitBtnExcel;

    void ButtonKostenVergleichClick();
    void EditKostenVergleich1KeyPress(QChar& key);
    void EditKostenVergleich2KeyPress(QChar& key);
    void EditKostenVergleich3KeyPress(QChar& key);
    void EditKostenVergleich4KeyPress(QChar& key);
    void EditKostenVergleich5KeyPress(QChar& key);
    void BitBtnKostenVergleichAusgabeClick();
    void BitBtnKostenVergleichNeuClick();
    void BitBtnKostenVergleichGrafikClick();
    void BitBtnDruckClick();
    void BitBtnExcelClick();
    bool ReadPlantComparisonInput();
    bool ShowPlantComparison();

    // "Vollkosten/Deckungsbeitrag" (U_Kosten1_VD.cpp); it shares the
    // product data, grids, rate panel and files of "Kostenträgerrechnung".
    TPanel* PanelVDEin;
    TLabel* LabelVDAnzahl;
    TSpinEdit* SpinEditVD;
    TRadioGroup* RadioGroupVD;
    TRadioGroup* RadioGroupVDEingabe;
    TBitBtn* BitBtnVDEin;
    TBitBtn* BitBtnVDLaden;
    TBitBtn* BitBtnVDSpeichern;
    TBitBtn* BitBtnVDAus;
    TPanel* PanelVDAus;
    TBitBtn* BitBtnVDNeu;
    TRadioGroup* RadioGroupVDAus;
    TRadioGroup* RadioGroupVDAendern;
    TBitBtn* BitBtn6;  // fixed share after a deletion, explained
    TPanel* Panel4;
    TBitBtn* BitBtnVDDruck;

    void RadioGroupVDClick();
    void BitBtnVDEinClick();
    void RadioGroupVDEingabeClick();
    void BitBtnVDAusClick();
    void BitBtnVDLadenClick();
    void BitBtnVDSpeichernClick();
    void RadioGroupVDAusClick();
    void RadioGroupVDAendernClick();
    void BitBtnVDEinEndeClick();
    void BitBtnVDNeuClick();
    void BitBtnVDDruckClick();
    void BitBtn6Click();
    void ShowUnitContributionScreen();
    void ShowTotalContributionScreen();
    CostUnitFileKind FullCostFile() const;

private:
    // Both comparisons (U_Kosten1_Vergleich.cpp).
    struct CostCompareScreen {
        TPanel* panel;
        TPanel* entry;
        TPanel* output;
        QList<TEdit*> edits;    // edit order, the quantity first
        QList<TLabel*> labels;  // result lines 1 .. 4
    };
    CostCompareScreen makeOrBuyScreen() const;
    CostCompareScreen plantComparisonScreen() const;
    void buildMakeOrBuyPanel();
    void buildPlantComparisonPanel();
    void openCostCompare(const CostCompareScreen& s);
    // Shows the messages of a read; true when it may go on.
    bool costCompareReadDone(const CostCompareScreen& s, const CostCompareRead& r);
    void showCostCompareOutput(const CostCompareScreen& s, const QStringList& labels,
                               const KostenGridTable& table);
    void backToCostCompareEntry(const CostCompareScreen& s);
    void showCostCompareChart(quint16 chartNo);
    // "Vollkosten/Deckungsbeitrag"
    void buildFullCostContributionPanel();
    void showFullCostContributionStart();
    void fullCostEntryDone();
    void fullCostRatesDone();
    void refitFullCostPanel(TPanel* shown);
    // Opens the entry of a product in the first free slot; false (after
    // its message) when all five are taken.
    bool openAddProductEntry();
    // True, after the message, when no product can be added.
    bool programmeFull();
    // The items of a drawn sheet on target, bold ones in bold.
    void drawSheetItems(TBlatt& target, const BabSheet& sheet);

    // What the two programme sub-programs share (U_Kosten1_Traeger.cpp):
    // the input panel, the entry grid's title, the changes of the programme.
    struct ProgrammeInputNames {
        const char *panel, *entry, *open, *save, *evaluate, *countLabel, *count, *given, *kind;
    };
    struct ProgrammeInput {
        TPanel* panel;
        TBitBtn *entry, *open, *save, *evaluate;
        TLabel* countLabel;
        TSpinEdit* count;
        TRadioGroup* given;  // "Gegeben:"
        TRadioGroup* kind;   // "Eingabe: "
    };
    ProgrammeInput buildProgrammeInput(TPanel* parent, const ProgrammeInputNames& names);
    void setPerUnitMode(bool perUnit);
    // A click of either "Gegeben:" group: the figures held go over into the
    // mode chosen (or, where they cannot, the user is asked; "Nein" keeps
    // figures and choice); an open entry takes its cells in the mode chosen.
    void givenChoiceClick(TRadioGroup* given);
    bool restoringGiven_ = false;
    // The count of a product entry that ended valid, while a count raised
    // over it awaits the new products; 0 when none.
    std::int32_t productsEnteredCount_ = 0;
    // Both "Gegeben:" groups show the mode the figures are taken in.
    void showPerUnitChoice();
    // The output panel's first key: "Neue Eingabe" (or the output choice).
    void focusCostUnitOutput();
    // A table that cannot be shown yet: the message, and no grid under it.
    void refuseCostUnitTable(const QString& message);
    // "Öffnen" and "Speichern" of either sub-program.
    bool openProgrammeFile(const CostUnitFileKind& kind, TBitBtn* evaluate);  // true when read
    void saveProgrammeFile(const CostUnitFileKind& kind);
    // Choosing either sub-program: count, mode and the reset of the programme.
    void startProgramme(const TSpinEdit* count, bool contributionMode);
    // Both count boxes show the products held.
    void showProductCount();
    enum class ProgrammeChange { Quantities, Prices, StockChanges, Add, Edit };
    // The change of an item of RadioGroupTraegerAendern / RadioGroupVDAendern.
    static std::optional<ProgrammeChange> TraegerChange(int item);
    static std::optional<ProgrammeChange> VdChange(int item);
    // Opens the change's entry grid with the cursor in its first cell;
    // false (after its message) when nothing opened.
    bool openProgrammeChange(ProgrammeChange change);
    // Reads the change's entry grid (nothing for none); false, after the
    // message, when a cell did not convert.
    // False when the user does not go on with a switch that drops costs.
    // After a read of an entry grid failed: the message (a negative figure
    // named as such), the cursor on the cell refused, the keys in the grid.
    void refuseProgrammeCell(const QString& message);
    bool readProgrammeChange(std::optional<ProgrammeChange> change);

public:
    // "Handelskalkulation" (U_Kosten1_HKalk.cpp)
    TPanel* PanelHKalkTitel;
    TBitBtn* BitBtnHKalkAusgabe;
    TRadioGroup* RadioGroupHKalkArt;
    TRadioGroup* RadioGroupHGemischt;
    TLabel* LabelLEPn;
    TLabel* LabelER;
    TLabel* LabelES;
    TLabel* LabelBK;
    TLabel* LabelHK;
    TLabel* LabelGEW;
    TLabel* LabelVS;
    TLabel* LabelVerPro;
    TLabel* LabelVR;
    TLabel* LabelUSt;
    TLabel* LabelLVPb;
    TEdit* EditLEPn;
    TEdit* EditER;
    TEdit* EditES;
    TEdit* EditBK;
    TEdit* EditHK;
    TEdit* EditGEW;
    TEdit* EditVS;
    TEdit* EditVerPro;
    TEdit* EditVR;
    TEdit* EditUSt;
    TEdit* EditLVPb;
    TBitBtn* BitBtnHEingabe;
    TPanel* Panel6;
    TBitBtn* BitBtn11;  // "Drucken"
    TBitBtn* BitBtn12;  // "Export "

    void ButtonHandKalkClick();
    void RadioGroupHKalkArtClick();
    void RadioGroupHGemischtClick();
    void BitBtnHKalkAusgabeClick();
    void BitBtnHEingabeClick();
    void BitBtn11Click();
    // The form's export of the shown grid.
    void BitBtn8Click();

    // "Industriekalkulation" (U_Kosten1_IKalk.cpp)
    TPanel* PanelIKalkTitel;
    TBitBtn* BitBtnAusgabe;  // "Auswertung"
    TRadioGroup* RadioGroupKalkArt;
    TRadioGroup* RadioGroupGemischt;
    TRadioGroup* RadioGroupMGK;
    TRadioGroup* RadioGroupMK1;
    TRadioGroup* RadioGroupFGK1;
    TRadioGroup* RadioGroupMK2;
    TRadioGroup* RadioGroupFGK2;
    TLabel* LabelFertigung1;
    TLabel* LabelFertigung2;
    TLabel *LabelFM, *LabelMGK, *LabelMK1, *LabelMK1a, *LabelMK1b, *LabelFEK1, *LabelFGK1;
    TLabel *LabelMK2, *LabelMk2a, *LabelMK2b, *LabelFEK2, *LabelFGK2;
    TLabel *LabelSKF, *LabelVWGK, *LabelVGK, *LabelSKV, *LabelGZ, *LabelVP, *LabelKS, *LabelKR,
        *LabelLVP;
    TEdit *EditFM, *EditMGK, *EditMK1, *EditMK1a, *EditMK1b, *EditFEK1, *EditFGK1;
    TEdit *EditMK2, *EditMk2a, *EditMK2b, *EditFEK2, *EditFGK2;
    TEdit *EditSKF, *EditVWGK, *EditVGK, *EditSKV, *EditGZ, *EditVP, *EditKS, *EditKR, *EditLVP;
    TBitBtn* BitBtnIEingabe;  // "Neue Eingabe"
    TPanel* Panel7;
    TBitBtn* BitBtn13;  // "Drucken"
    TBitBtn* BitBtn14;  // "Export "

    void ButtonInduKalkClick();
    void RadioGroupKalkArtClick();
    void RadioGroupGemischtClick();
    void RadioGroupMK1Click();
    void RadioGroupMK2Click();
    void BitBtnAusgabeClick();
    void BitBtnIEingabeClick();
    void BitBtn13Click();

private:
    void buildIndustryPanel();
    QList<TEdit*> industryEdits() const;
    bool industryWholeField(const TEdit* edit) const;
    QWidget* industryEntryFocus() const;
    void industryMachineSwitch(TRadioGroup* group, TLabel* label, TEdit* rate,
                               const QList<QWidget*>& timeControls);
    void industryExitCheck(TEdit* edit);
    void industryEnter(TEdit* edit, QChar& key);
};

extern TFormKosten* FormKosten;
