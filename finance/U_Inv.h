#pragma once
// TFormInv: the topic "Investition". A top bar switches between four
// screens (DYNAMISCH, STATISCH, VERGLEICH, KOSTENVERGLEICH); each has an
// input and an output panel, and one grid panel below serves as entry grid
// and as result table for all of them. The figures live in InvData
// (U_Inv1); the form moves entries there, runs the appraisals (U_InvDyn,
// U_InvStat) and writes their tables.
//
// Files: U_Inv.cpp holds the frame (top bar, grid panel with the entry
// panels, creation, open and save, leaving); each screen has its panel
// and handlers in U_Inv_<screen>.cpp.
#include "finance/U_Inv1.h"
#include "shared/U_KostenVG.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class TBlatt;
struct InvDetailView;

// The form unit's values that outlive the form.
struct InvFormState {
    QString InvDataDir;        // DataDir + "/daten/invest"
    QString InvCurrency;       // "€": after the first blank of 1 as money
    QString InvCurrencyParen;  // "(€)"
    bool TaxMessagesOn = false;
    PlantComparisonInput InvPlant;  // the last plant comparison (chart 503)

    void Reset();
};
extern InvFormState InvForm;

class TFormInv : public TForm {
public:
    explicit TFormInv(QWidget* owner = nullptr);
    ~TFormInv() override;

    // --- top bar ----------------------------------------------------------
    TPanel* PanelButton;
    TSpeedButton* BitBtnEnde;
    TSpeedButton* BitBtnHilfe;
    TSpeedButton* SpeedButton3;
    TButton* ButtonDyn;
    TButton* ButtonStat;
    TButton* ButtonVergl;
    TButton* ButtonKostenVergleich;

    // --- DYNAMISCH --------------------------------------------------------
    TPanel* PanelDyn;
    TPanel* PanelDynTitel;
    TPanel* PanelDynEin;
    TBitBtn* BitBtnDynEin;
    TBitBtn* BitBtnDynLaden;
    TBitBtn* BitBtnDynSpeichern;
    TBitBtn* BitBtnDynAus;
    TSpinEdit* SpinEditInvZahl;
    TSpinEdit* SpinEditInvZeit;
    TEdit* Edit1Dyn;  // tax rate
    TEdit* Edit2Dyn;  // calculation rate
    TRadioGroup* RadioGroupEinAus;
    TRadioGroup* RadioGroupAbschr;
    TPanel* PanelDynAus;
    TBitBtn* BitBtnDynNeu;
    TBitBtn* BitBtnDynAus1;
    TBitBtn* BitBtnDynAus2;
    TBitBtn* BitBtnDynAus3;
    TBitBtn* BitBtn4;  // "Überschüsse"
    TBitBtn* BitBtnDynGraf;
    TBitBtn* BitBtnDynDruck;
    TRadioGroup* RadioGroupExkurs;
    TLabel* LabelDynNr;   // the alternative number, "1."
    TLabel* LabelDynAlt;  // "Investitionsalternative"
    TLabel* LabelDynSumme;
    TLabel* LabelDynSummeWert;
    TLabel* LabelDynAbschr;
    TLabel* LabelDynAbschrWert;
    TLabel* LabelDynSteuer;
    TLabel* LabelDynSteuerWert;
    TLabel* LabelDynKapital;
    TLabel* LabelDynKapitalWert;

    // --- STATISCH ---------------------------------------------------------
    TPanel* PanelStat;
    TPanel* PanelStatTitel;
    TPanel* PanelStatEin;
    TBitBtn* BitBtnStatEin;
    TBitBtn* BitBtnStatLaden;
    TBitBtn* BitBtnStatSpeichern;
    TBitBtn* BitBtnStatAus;
    TSpinEdit* SpinEditStat1;
    TSpinEdit* SpinEditStat2;
    TRadioGroup* RadioGroupStatEinAus;
    TPanel* PanelStatAus;
    TBitBtn* BitBtnStatNeu;
    TBitBtn* BitBtnStatDruck;

    // --- VERGLEICH --------------------------------------------------------
    TPanel* PanelVergl;
    TPanel* PanelVerglTitel;
    TPanel* PanelVerglEin;
    TBitBtn* BitBtnVerglEin;
    TBitBtn* BitBtnVerglLaden;
    TBitBtn* BitBtnVerglSpeichern;
    TBitBtn* BitBtnVerglAus;
    TSpinEdit* SpinEditVerglZahl;
    TSpinEdit* SpinEditVerglZeit;
    TEdit* Edit2Vergl;  // calculation rate
    TEdit* Edit1Vergl;  // tax rate, hidden
    TRadioGroup* RadioGroupVerglEinAus;
    TPanel* PanelVerglAus;
    TBitBtn* BitBtnVerglNeu;
    TBitBtn* BitBtn1;            // "Statisch"
    TBitBtn* BitBtnverglAus1;    // "Dynamisch"
    TBitBtn* BitBtnVergl2;       // "Amortisation"
    TBitBtn* BitBtnVerglExkurs;  // "Detail"
    TBitBtn* BitBtnVerglGraf;
    TBitBtn* BitBtnVerglDruck;
    TRadioGroup* RadioGroupVerglExkurs;
    TLabel* LabelVerglNr;
    TLabel* LabelVerglAlt;
    TLabel* LabelVerglSumme;
    TLabel* LabelVerglSummeWert;
    TLabel* LabelVerglKapital;
    TLabel* LabelVerglKapitalWert;

    // --- KOSTENVERGLEICH --------------------------------------------------
    TPanel* PanelKV;
    TPanel* PanelKVTitel;
    TPanel* PanelKVEin;
    TEdit* EditKostenVergleich1;
    TEdit* EditKostenVergleich2;
    TEdit* EditKostenVergleich3;
    TEdit* EditKostenVergleich4;
    TEdit* EditKostenVergleich5;
    TBitBtn* BitBtnKostenVergleichAusgabe;
    TPanel* PanelKVAus;
    TLabel* LabelKostenVergleichAus[4];
    TBitBtn* BitBtnKostenVergleichNeu;
    TBitBtn* BitBtnKostenVergleichGrafik;
    TBitBtn* BitBtnDruck;
    TBitBtn* BitBtnExcel;

    // --- grid panel -------------------------------------------------------
    TPanel* PanelStringGrid;
    TPanel* PanelStringGridTitel;
    TBitBtn* BitBtnAzurueck;
    TBitBtn* BitBtnAVor;
    TPanel* PanelInvEin;
    TLabel* LabelInvNr;
    TEdit* EditInvSumme;
    TEdit* EditInvRestwert;
    TRadioGroup* RadioGroupDynArt;
    TBitBtn* BitBtnInvZurueck;
    TBitBtn* BitBtnInvVor;
    TButton* ButtonInvEin;
    TPanel* PanelInvStatEin;
    TLabel* LabelInvStatNr;
    TEdit* EditStatSumme;
    TRadioGroup* RadioGroupStatArt;
    TBitBtn* BitBtnStatInvZurueck;
    TBitBtn* BitBtnStatInvVor;
    TButton* ButtonInvStatEin;
    TPanel* PanelInvVerglEin;
    TLabel* LabelInvVerglNr;
    TEdit* EditVerglSumme;
    TEdit* EditVerglRestwert;
    TRadioGroup* RadioGroup1;
    TBitBtn* BitBtn3;  // "<"
    TBitBtn* BitBtn2;  // ">"
    TButton* Button1;  // "Eingabe beenden"
    TStringGrid* StringGrid;

    TMemo* Memo;
    TPanel* PanelBlatt;
    TBlatt* BlattDyn;

    double AfaMaxRate = 30;
    QStringList InvPrintLines;
    ui::TOpenDialog OpenDialog;
    ui::TSaveDialog SaveDialog;

    // --- frame routines ---------------------------------------------------
    void HideOutputs();
    void HideScreens();
    void ScaleToScreen(QSize screen);

    // --- handlers ---------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void FormHide() override;
    void MemoClick();
    void BitBtnEndeClick();
    void BitBtnHilfeClick();
    void SpeedButton3Click();
    void ButtonDynClick();
    void ButtonStatClick();
    void ButtonVerglClick();
    void ButtonKostenVergleichClick();

    // DYNAMISCH (U_Inv_Dyn.cpp)
    void BitBtnDynEinClick();
    void BitBtnDynLadenClick();
    void BitBtnDynSpeichernClick();
    void BitBtnDynAusClick();
    void BitBtnDynNeuClick();
    void RadioGroupEinAusClick();
    void RadioGroupAbschrClick();
    void RadioGroupDynArtClick();
    void BitBtnInvVorClick();
    void BitBtnInvZurueckClick();
    void ButtonInvEinClick();
    void ButtonDynAus1Click();
    void ButtonDynAus2Click();
    void BitBtn4Click();
    void BitBtnDynDruckClick();
    // method detail (U_Inv_Exkurs.cpp)
    void ButtonDynExkursClick();  // "Auswertung 3"
    void RadioGroupExkursClick();
    void BitBtnVerglExkursClick();  // "Detail"
    void RadioGroupVerglExkursClick();
    void BitBtnDynGrafClick();  // also "Grafik" of VERGLEICH
    // The method the charts draw: the comparison screen's group while that
    // screen shows, else the dynamic screen's; -1 for none.
    int ChartMethod() const;
    // The output of the visible screen for CurrentAlternative again: the
    // chart window's "<" ">" step the same counter while the form is hidden.
    void ShowAlternativeOnView();

    // STATISCH (U_Inv_Stat.cpp)
    void BitBtnStatEinClick();
    void BitBtnStatLadenClick();
    void BitBtnStatspeichernClick();
    void BitBtnStatAusClick();
    void BitBtnStatNeuClick();
    void RadioGroupStatEinAusClick();
    void RadioGroupStatArtClick();
    void BitBtnStatInvVorClick();
    void BitBtnStatInvZurueckClick();
    void ButtonInvStatEinClick();
    void BitBtnStatDruckClick();

    // VERGLEICH (U_Inv_Vergl.cpp)
    void BitBtnVerglEinClick();
    void BitBtnVerglLadenClick();
    void BitBtnVerglSpeichernClick();
    void BitBtnVerglAusClick();
    void BitBtnVerglNeuClick();
    void RadioGroupVerglEinAusExit();
    void RadioGroup1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Button1Click();
    void BitBtn1Click();
    void BitBtnverglAus1Click();
    void BitBtnVergl2Click();
    void BitBtnVerglDruckClick();

    // KOSTENVERGLEICH (U_Inv_KV.cpp)
    void BitBtnKostenVergleichAusgabeClick();
    void BitBtnKostenVergleichNeuClick();
    void BitBtnKostenVergleichGrafikClick();
    void BitBtnDruckClick();
    void BitBtnExcelClick();

    // grid panel
    void BitBtnAVorClick();
    void BitBtnAzurueckClick();
    void StringGridKeyPress(QChar& key);

private:
    // frame
    void buildTopBar();
    void buildGridPanel();
    void showMemo(const QStringList& lines);
    bool confirmLeave();
    // A screen button starts a new case: asked first while typed figures
    // are at stake; then every figure and choice is at its start value, so
    // nothing of the case before (typed, opened or computed) comes along.
    bool startNewCase();
    void fitScreenPanel(TPanel* screen, TPanel* title, TPanel* part);
    // The grid table into StringGrid under its title.
    void showTable(const InvGridTable& t);
    void clearGrid();
    // Entry grid texts out of and back into StringGrid.
    InvEntryTexts entryTexts(TEdit* sum, TEdit* residual) const;
    void writeEntryTexts(const InvEntryTexts& t, TEdit* sum, TEdit* residual);
    // An alternative's entry begins at its first year's first open cell,
    // not where the last table or alternative left the grid's cursor; so
    // does the grid reached by Enter or Tab from the fields above it.
    void toFirstEntryCell();
    // Tab in an entry: its edits, then the grid, then the kind of entry,
    // "<", ">" and "Eingabe beenden". The grid serves every entry, so its
    // place is set when an entry starts.
    void orderEntryTabs(QWidget* lastEdit, TRadioGroup* kind, QWidget* back, QWidget* next,
                        QWidget* done);
    void enterGridOnEnter(QChar& key);
    // A refused figure: its message, and the keys on its edit or cell (the
    // kind of entry that edits the cell comes on view first).
    void showEntryRefusal(const InvEntryRefusal& r, TEdit* sum, TEdit* residual, TRadioGroup* kind);
    // A kind of entry chosen while a cell of the kind on view holds a
    // figure the entry refuses: the choice goes back and the refusal is
    // shown, with the keys on the cell. False when nothing is refused.
    bool kindChoiceRefused(TRadioGroup* kind, const InvRefusal& refused, TEdit* sum,
                           TEdit* residual);
    // "Eingabe beenden" with an alternative in use left without figures:
    // said, and that alternative comes on view. False when there is none.
    bool emptyAlternativeShown(int alt, TLabel* number, TEdit* sum,
                               const std::function<void()>& show);
    // The counts cannot change while an entry is open.
    void lockCounts(bool locked);
    // "Auswertung" and "Speichern": the counts and the payments choice on
    // screen must be those of the case entered (a change takes effect with
    // "Eingabe"); else "Eingabefehler!" naming what differs and the ways
    // on, with the keys on what differs.
    // The counts the fields show, taken by a button: a count or term lower
    // than the case's over figures asks first; "Nein" puts the fields back
    // and returns true (the click stops). Lower without figures lost, or
    // after "Ja", the case takes them.
    // Each screen's counts are owned by their spins (TSpinEdit::SetCountRule).
    void ownCounts(TSpinEdit* count, TSpinEdit* term);
    // The counts shown taken, and "Konstant" chosen over per-year figures
    // asked like a lowered term: true when "Nein" kept the case.
    bool lowerCountsRefused(TSpinEdit* count, TSpinEdit* term, TRadioGroup* payments);
    bool constantChoiceRefused(TRadioGroup* payments);
    bool countsDifferFromCase(TSpinEdit* count, TSpinEdit* term, TRadioGroup* payments);
    // A choice set by the program, without its handler.
    static void setChoice(TRadioGroup* group, int item);
    // The entry's cells of every column: the kind of entry narrows the
    // grid, and the columns it hides keep their texts here.
    void resetEntryCells(int width);
    void showEntryCells();  // into the columns the grid shows
    QList<QStringList> entryCells_;
    // Steps CurrentAlternative by direction within 1..AlternativeCount;
    // false at the ends.
    bool stepAlternative(int direction);
    QString alternativeNumber() const;
    // "<" ">" of the grid panel on an output.
    void stepOutput(int direction);
    // Open and save of the screen's file kind ("Dynamisch", "dyn").
    void prepareFileDialog(ui::TFileDialog& dialog, const QString& kind, const QString& ext);
    bool openInvestFile(const QString& kind, const QString& ext, InvFigureKind figures);
    // takeScreen copies the screen's counts and rates into the data once
    // the dialog went ahead: a cancel changes nothing.
    void saveInvestFile(const QString& kind, const QString& ext, InvFigureKind figures,
                        const std::function<void()>& takeScreen);
    // A payments choice made while the entry is open starts the entry
    // again, which drops what was typed since the last store: asked first
    // while typed work is at stake. On "Nein" the choice goes back and
    // true is returned.
    bool entryRestartRefused(TRadioGroup* group);
    // Reads a rate edit: empty counts as "0"; false when it does not convert.
    static bool readRate(TEdit* edit, double& value);
    // The calculation rate an evaluation takes: none left empty (that is no
    // rate of 0 %), one that reads within the range; else said, the keys on
    // the field, and false.
    static bool takeCalcRate(TEdit* edit, double& value);
    // A rate typed that no evaluation would take (an empty one may still
    // be filled in): said, the keys on the field, and true.
    static bool calcRateTypedWrong(TEdit* edit);
    // A rate the evaluation would refuse is not saved either: refusal is
    // shown and the field takes the focus.
    static bool rateSavable(TEdit* edit, const QString& refusal);
    // The "Ein-/Auszahlungen während der Laufzeit " group with the term.
    void applyPaymentsGroup(TRadioGroup* group, TSpinEdit* term);

    // DYNAMISCH
    void buildDynPanel();
    void setupDynamicGrid();
    void applyDynamicKind();               // the grid's open columns by the kind of entry
    bool storeDynamicEntry();              // false: refused, said and focused
    void stepDynamicEntry(int direction);  // "<" ">" of the entry
    void showDynamicEntry();
    // Each tells whether a message box was shown on the way.
    bool showTaxTable();
    void showTaxTableRows();
    void hideValueLabels();
    bool showDynamicTable();
    void showPayoffTable();
    bool warnDifferentSums();
    // After a box shown on a table's way the table takes the focus: on the
    // button that raised the box, the next Enter or Space would raise it again.
    void focusTableAfterBox(bool boxShown);
    void showDynamicOutputPanel();
    // "Auswertung": results that would show digits not held are refused.
    bool refuseDynamicResultsNotHeld();

    // STATISCH and VERGLEICH
    void buildStatPanel();
    void buildVerglPanel();
    void setupStaticGrid(bool comparison);
    bool storeStaticEntry(bool comparison);  // false: refused, said and focused
    void stepStaticEntry(bool comparison, int direction);
    void showStaticEntry(bool comparison);
    void applyStaticKind(TRadioGroup* kind);    // the grid's open columns by the kind
    void convertStaticKind(TRadioGroup* kind);  // a kind chosen by the user
    void startStaticEntry(bool comparison);
    // "Auswertung", "Speichern", "Öffnen", "Eingabe" of the screen.
    QList<TBitBtn*> entryScreenButtons(bool comparison) const;
    bool finishStaticEntry(bool comparison);
    // The outputs of the whole comparison take away what the method detail
    // showed of one alternative.
    void hideComparisonDetail();
    // The surpluses of the static figures and the dynamic results; false
    // (with the message) when the figures give surpluses too large to hold.
    bool comparisonSurpluses();
    bool prepareComparisonDynamics();

    // method detail
    void placeMethodGroups();
    void fitDynOutput();
    void fitVerglOutput();
    void showDetail(const InvDetailView& v);
    // The final value or payback lines of the chosen method, when the
    // group shows.
    void addMethodPrintLines(TRadioGroup* methods);

    // KOSTENVERGLEICH
    void buildKVPanel();
    void showPlantComparison(const QString& title);
};

extern TFormInv* FormInv;
