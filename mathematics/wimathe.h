#pragma once
// TFormMathe: the topic "Wirtschaftsmathematik". Two areas, shown one at a
// time: the annuities ("Rentenrechnung": constant, variable, perpetual)
// and the interest calculation ("Zinsrechnung": the kinds one at a time,
// and compared). Each tab alternates an input panel and an output panel;
// all tabs share one string grid for their period tables and one memo.
//
// Files: wimathe.cpp holds the frame (top bar, areas, grid, memo, creation,
// help, leaving, the input checks on the controls); each tab has its
// panel building and handlers in wimathe_<tab>.cpp.
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "mathematics/renten.h"
#include "mathematics/zins.h"

class TBlatt;

// The topic's own values of the whole run (the annuity and interest values
// live with their computations).
struct MatheState {
    QString MatheCurrencySuffix;  // a blank and the currency sign: " €"
    void Reset();
};
extern MatheState Mathe;

// Set once leaving was confirmed, so the close that follows does not ask again.
extern bool MatheQuitConfirmed;

class TFormMathe : public TForm {
public:
    explicit TFormMathe(QWidget* owner = nullptr);
    ~TFormMathe() override;

    // --- top bar ------------------------------------------------------------
    TPanel* PanelButton;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton11;
    TButton* ButtonRente;
    TButton* ButtonZins;

    // --- areas ----------------------------------------------------------------
    TPageControl* PageControlZins;
    TTabSheet* TabSheetZTabelle;
    TTabSheet* TabSheetZvergl;
    TPanel* PanelZGem;
    TRadioGroup* RadioGroupZgem;
    TBitBtn* BitBtn1;
    TPageControl* PageControlRente;
    TTabSheet* TabSheetRgleich;
    TTabSheet* TabSheetRveraend;
    TTabSheet* TabSheetRewig;
    TStringGrid* StringGrid;
    TMemo* Memo1;

    // --- "gleichbleibende Rente" (wimathe_Rente1.cpp) -------------------------------
    TPanel* PanelR1;
    TPanel* PanelR1Ein;
    TLabel *LabelR1_0, *LabelR1_1, *LabelR1_2, *LabelR1_3, *LabelR1_4, *LabelR1_5, *LabelR1_6, *LabelR1_7,
        *LabelR1_8, *LabelR1_9;
    TEdit* EditR1_0;
    TComboBox* ComboBoxR1_1;
    TEdit* EditR1_2;
    TComboBox* ComboBoxR1_3;
    TEdit *EditR1_5, *EditR1_6, *EditR1_7, *EditR1_8, *EditR1_9;
    TBitBtn* BitBtnRente1;
    TRadioGroup* RadioGroupGesucht;
    TRadioGroup* RadioGroupRenten;
    TRadioGroup* RadioGroupZinsart;
    TPanel* PanelR1Aus;
    TPanel* Panel1A;
    TBitBtn* BitBtnR1Neu;
    TBitBtn* BitBtnR1Gr;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton1;   // hidden twin of BitBtnR1Neu
    TSpeedButton* SpeedButton10;  // hidden twin of BitBtnR1Gr
    TBlatt* BlattR1;

    // --- "veränderliche Rente" (wimathe_Rente2.cpp) ----------------------------------
    TPanel* PanelR2;
    TPanel* PanelR2Ein;
    TLabel *LabelR2_0, *LabelR2_2, *LabelR2_4, *LabelR2_5, *LabelR2_6, *LabelR2_7, *LabelR2_8, *LabelR2_9;
    TEdit *EditR2_0, *EditD, *EditG, *EditR2_2, *EditR2_5, *EditR2_6, *EditR2_7, *EditR2_8, *EditR2_9;
    TBitBtn* BitBtnRente2;
    TRadioGroup* RadioGroupR2Gesucht;
    TRadioGroup* RadioGroupR2Renten;
    TRadioGroup* RadioGroupR2Zinsart;
    TRadioGroup* RadioGroupGeo;
    TPanel* PanelR2Aus;
    TPanel* Panel2A;
    TBitBtn* BitBtnR2Neu;
    TBitBtn* BitBtnR2Gr;
    TSpeedButton* SpeedButtonmatheDruck;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButtonMatheGraph2;
    TBlatt* BlattR2;

    // --- "ewige Rente" (wimathe_Rente3.cpp) ------------------------------------------
    TPanel* PanelR3;
    TPanel* PanelR3Ein;
    TLabel *LabelR3_0, *LabelR3_1, *LabelR3_2, *LabelR3_3, *LabelR3_7;
    TEdit* EditR3_0;
    TComboBox* ComboBoxR3_1;
    TEdit* EditR3_2;
    TComboBox* ComboBoxR3_3;
    TEdit* Editr3_7;
    TBitBtn* BitBtnRente3;
    TRadioGroup* RadioGroupR3Gesucht;
    TRadioGroup* RadioGroupR3Zinsart;
    TPanel* PanelR3Aus;
    TPanel* Panel3A;
    TBitBtn* BitBtnR3Neu;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton5;
    TBlatt* BlattR3;

    // --- "Verzinsungsarten einzeln" / "im Vergleich" (wimathe_Zins.cpp) -------------
    TPanel* PanelZ1;
    TPanel* PanelZ1Ein;
    TLabel *LabelZ1_0, *LabelZ1_1, *LabelZ1_2, *LabelZ1_3, *LabelZ1_4, *LabelZ1_5, *LabelZ1_6, *LabelZ1_7;
    TEdit* EditZ1_0;
    TComboBox* ComboBoxZ1_1;
    TEdit *EditZ1_2, *EditZ1_4, *EditZ1_5, *EditZ1_6, *EditZ1_7;
    TBitBtn* BitBtnZ1;
    TRadioGroup* RadioGroupVerzinsungsart;
    TRadioGroup* RadioGroupZ1Gesucht;
    TRadioGroup* RadioGroupZart;
    TPanel* PanelZ1Aus;
    TPanel* PanelZ1A;
    TBitBtn* BitBtnZ1Neu;
    TBitBtn* BitBtnZ1Gr;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton13;
    TBlatt* BlattZ1;
    TPanel* PanelZ2;
    TPanel* PanelZ2Ein;
    TLabel *LabelZ2_0, *LabelZ2_2, *LabelZ2_3, *LabelZ2_4, *LabelZ2_5, *LabelZ2_6, *LabelZ2_7;
    TEdit *EditZ2_0, *EditZ2_4, *EditZ2_2, *EditZ2_5, *EditZ2_6, *EditZ2_7;
    TComboBox* ComboBoxZ2_1;
    TComboBox* ComboBoxZ2_3;
    TBitBtn* BitBtnZ2;
    TBitBtn* BitBtnDaten;
    TRadioGroup* RadioGroupZ2Gesucht;
    TRadioGroup* RadioGroup3;
    TPanel* PanelZ2Aus;
    TPanel* PanelZ2A;
    TBitBtn* BitBtnZ2Neu;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton9;

    // Label/value lines of the last summary, for printing.
    QStringList SummaryPairs;

    // Checks the fields of a tab (MatheValidate.h) on these controls: empty
    // edits get "0", a failure shows its message and focuses its field.
    bool ValidateMatheInput(int mode);

    // --- handlers: frame -------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void FormHide() override;
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();
    void SpeedButton11Click();
    void ButtonRenteClick();
    void ButtonZinsClick();
    void PageControlRenteChange();
    void PageControlZinsChange();
    void PageControlZinsResize();
    void StringGridMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void Memo1Click();

    // --- constant annuity --------------------------------------------------------
    void RadioGroupGesuchtClick();
    void RadioGroupRentenClick();
    void RadioGroupZinsartClick();
    void BitBtnRente1Click();
    void EvaluateConstantAnnuity();
    void SpeedButton1Click();   // "Neue Eingabe"
    void SpeedButton4Click();   // "Drucken"
    void SpeedButton10Click();  // "Grafik"
    void EditR1_0KeyPress(QChar& key);
    void ComboBoxR1_1KeyPress(QChar& key);
    void EditR1_2KeyPress(QChar& key);
    void ComboBoxR1_3KeyPress(QChar& key);
    void EditR1_5KeyPress(QChar& key);
    void EditR1_6KeyPress(QChar& key);
    void EditR1_7KeyPress(QChar& key);
    void EditR1_8KeyPress(QChar& key);

    // --- variable annuity ----------------------------------------------------------
    void RadioGroupR2GesuchtClick();
    void RadioGroupR2RentenClick();
    void RadioGroupR2ZinsartClick();
    void RadioGroupGeoClick();
    void BitBtnRente2Click();
    void EvaluateVariableAnnuity();
    void SpeedButton3Click();             // "Neue Eingabe"
    void SpeedButtonmatheDruckClick();    // "Drucken"
    void SpeedButtonMatheGraph2Click();   // "Grafik"
    void EditR2_0KeyPress(QChar& key);
    void EditDKeyPress(QChar& key);
    void EditR2_2KeyPress(QChar& key);
    void EditR2_5KeyPress(QChar& key);
    void EditR2_6KeyPress(QChar& key);
    void EditR2_7KeyPress(QChar& key);
    void EditR2_8KeyPress(QChar& key);

    // --- perpetual annuity ------------------------------------------------------------
    void RadioGroupR3GesuchtClick();
    void RadioGroupR3ZinsartClick();
    void BitBtnRente3Click();
    void EvaluatePerpetualAnnuity();
    void SpeedButton5Click();  // "Neue Eingabe"
    void SpeedButton2Click();  // "Drucken"
    void EditR3_0KeyPress(QChar& key);
    void ComboBoxR3_1KeyPress(QChar& key);
    void EditR3_2KeyPress(QChar& key);
    void ComboBoxR3_3KeyPress(QChar& key);
    void Editr3_7KeyPress(QChar& key);

    // --- interest -------------------------------------------------------------------------
    void RadioGroupVerzinsungsartClick();
    void RadioGroupZ1GesuchtClick();
    void RadioGroupZ2GesuchtClick();
    void RadioGroupZartClick();
    void RadioGroupZgemClick();
    void SpeedButton7Click();   // "Neue Eingabe"
    void SpeedButton9Click();
    void BitBtnZ1Click();
    void BitBtn1Click();        // OK of the mixed-interest choice
    void SpeedButton6Click();   // "Drucken"
    void SpeedButton13Click();  // "Grafik"
    void BitBtnZ2Click();
    void SpeedButton8Click();   // "Drucken" of the comparison
    void EvaluateInterest(int kind);  // 0 simple, 1 compound, 2 continuous
    void EvaluateInterestComparison();
    void EditZ1_0KeyPress(QChar& key);
    void ComboBoxZ1_1KeyPress(QChar& key);
    void EditZ1_2KeyPress(QChar& key);
    void EditZ1_4KeyPress(QChar& key);
    void EditZ1_5KeyPress(QChar& key);
    void EditZ1_6KeyPress(QChar& key);
    void EditZ1_7KeyPress(QChar& key);
    void EditZ2_0KeyPress(QChar& key);
    void EditZ2_4KeyPress(QChar& key);
    void EditZ2_2KeyPress(QChar& key);
    void EditZ2_5KeyPress(QChar& key);
    void EditZ2_6KeyPress(QChar& key);
    void EditZ2_7KeyPress(QChar& key);

    // Enter moves the focus to the first visible, enabled control of candidates.
    static void EnterTo(QChar& key, std::initializer_list<QWidget*> candidates);

private:
    // frame
    void buildTopBar();
    void buildAreas();
    bool confirmLeave();
    void showSummary();
    // Summary lines on a sheet of the scale's y range, with an optional title.
    static void drawSummary(TBlatt& sheet, const QList<AnnuitySummaryLine>& lines, double yMin,
                            const QString& title = QString());
    // Writes a table into the grid with its own column widths: column 0
    // firstColWidth, every other column kTableColWidth, each wider where a
    // text of the table needs it.
    void showTable(const AnnuityPeriodTable& table, int rowCount, int firstColWidth);
    // The choice of "Gegeben" on the constant and the variable tab, once
    // confirmed.
    void showConstantGiven();
    void showVariableGiven();
    // Shows which of end and present value is given, the other set to "0".
    void showGivenValue(const TRadioGroup* given, TLabel* endLabel, TEdit* endEdit, TLabel* presentLabel,
                        TEdit* presentEdit);
    // A solved term longer than a table shows: no table, no chart, a message.
    void dropTooLongTerm();
    // Results that would show more digits than the program holds: the message
    // once, the focus on the first field of the entry, true (the entry stays).
    bool refuseDigitsNotHeld(const QList<AnnuitySummaryLine>& lines,
                             const AnnuityPeriodTable* table, QWidget* entry);
    // Enter after the term: to the given value while it shows, else to the evaluation.
    static void EnterToGivenOr(QChar& key, const TRadioGroup* given, TEdit* endEdit, TEdit* presentEdit,
                               QWidget* evaluate);
    void printSummaryAndGrid(const QString& title);
    void showMatheChart(const QString& title, int chartNo);

    // tabs
    void buildConstantTab();
    void buildVariableTab();
    void buildPerpetualTab();
    void buildInterestTabs();
    void resetAnnuityInputs();
    void resetInterestInputs();
    QList<TEdit*> annuityEdits() const;
    QList<TComboBox*> annuityCombos() const;
    QList<TEdit*> interestEdits() const;
    QList<TComboBox*> interestCombos() const;
    // The annuity (or interest) fields hold a figure besides the start
    // values the form writes itself.
    bool holdsAreaFigures(bool annuity) const;
    // Before a choice hides an entry and writes its start value over it:
    // true when none of dropped holds a typed figure, or the user confirms
    // dropping it; otherwise the choice goes back to the item it had, and
    // false.
    bool choiceMayDrop(TRadioGroup* group, const QList<TEdit*>& dropped);
    // The value field a choice of "Gegeben" writes "0" into.
    static QList<TEdit*> givenValueDropped(const TRadioGroup* given, TEdit* endEdit,
                                           TEdit* presentEdit);
    // The fields of the area on screen (annuities or interest).
    QList<TEdit*> areaEdits() const;
    // 225, or with the comparison's output just its tabs, title and bar.
    int zinsPageHeight() const;
    bool readInterest(bool comparison);
    // InterestTiming as the choices on screen give it: 1 in advance (and
    // simple interest), 2 in arrears, 3 continuous.
    int shownInterestTiming() const;
    // The caption of "Verzinsungsarten einzeln" by the kind chosen.
    void showInterestKindCaption();
    // The first field of "Verzinsungsarten einzeln" that is shown and enabled.
    void focusInterestEntry();
    void showInterestResult(int kind);
    InterestSummary zinsSummary_;  // drawn again when BlattZ1 resizes

    // The item each choice showed last, and a choice being set back.
    QHash<const TRadioGroup*, int> shownItem_;
    bool revertingChoice_ = false;

    QList<AnnuitySummaryLine> summary_;   // drawn again when BlattR1 resizes
    QList<AnnuitySummaryLine> summaryR2_; // ... BlattR2
    QList<AnnuitySummaryLine> summaryR3_; // ... BlattR3
};

extern TFormMathe* FormMathe;
