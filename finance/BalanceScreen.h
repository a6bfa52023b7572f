#pragma once
// The balance-sheet and earnings analysis screen that the finance and the
// accounting form both show on their panel PanelBilanz: the controls (each
// form lays them out its own way and inherits BalanceScreenControls, so
// they read as the form's own), and BalanceScreen, the handlers that run
// the topic's BalanceAnalysisState behind them. What differs between the
// two topics comes in through BalanceScreenTopic.
#include "finance/U_bilanz.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class TBlatt;

struct BalanceScreenControls {
    TPanel* PanelBilanz = nullptr;
    // Entry: the count and the button bar.
    TPanel* PanelBilanzEin = nullptr;
    TPanel* PanelBilanzButton = nullptr;
    TSpinEdit* SpinEditBilanz = nullptr;
    TBitBtn* BitBtn3 = nullptr;    // "Eingabe Bilanzdaten"
    TBitBtn* BitBtnGuV = nullptr;  // "Eingabe GuV-Daten"
    TBitBtn* BitBtn6 = nullptr;    // "Auswertung"
    TBitBtn* BitBtnBilLoeschen = nullptr;
    TBitBtn* OpenButton = nullptr;  // the forms name these two differently
    TBitBtn* SaveButton = nullptr;
    // After the evaluation: the result views.
    TPanel* PanelBilanzAus = nullptr;
    TBitBtn* BitBtnAnalyse = nullptr;       // "Ergebnis"
    TBitBtn* BitBtn7 = nullptr;             // " GuV"
    TBitBtn* BalanceViewButton = nullptr;   // "Bilanz"
    TSpeedButton* SpeedButton26 = nullptr;  // back to the entry
    TSpeedButton* SpeedButton27 = nullptr;  // "Drucken"
    TSpeedButton* SpeedButton28 = nullptr;  // "Grafik"
    // The balance grids (entry, then results).
    TPanel* PanelBilGrid = nullptr;
    TPanel* PanelBilOben = nullptr;
    TStringGrid* StringGridBilAktiv = nullptr;
    TStringGrid* StringGridBilPassiv = nullptr;
    TBitBtn* BitBtnBilanzEinEnde = nullptr;
    // The income statement: entry grids and result grid.
    TPanel* GuvPanel = nullptr;
    TPanel* PanelGuVTitel = nullptr;
    TPanel* PanelGuVOben = nullptr;
    TPanel* PanelGuVUnten = nullptr;
    TStringGrid* StringGridGuVAufw = nullptr;
    TStringGrid* StringGridGuVErtr = nullptr;
    TRadioGroup* RadioGroupGuVEin = nullptr;
    TBitBtn* BitBtnGUVEinEnde = nullptr;
    TStringGrid* StringGridGuV = nullptr;
    // The key-figure views.
    TPanel* PanelAnalyse = nullptr;
    TRadioGroup* ViewRadioGroup = nullptr;
    TBlatt* ViewSheet = nullptr;
};

// The screen's panel: at the top of the form, help context 330, no bevel.
TPanel* NewBalancePanel(QWidget* form, int height);
// The count of companies or periods: 1 … 5, at first 1.
TSpinEdit* NewBalanceCountSpin(QWidget* parent, int left, int top);
// One button of a button bar.
struct BalanceButtonSpec {
    TBitBtn*& button;
    const char* name;
    const char* caption;
    int left, width;
};
// The buttons of a bar, 27 high at top.
void NewBalanceButtons(QWidget* parent, int top, std::initializer_list<BalanceButtonSpec> specs);
// A grid of the screen: rows 21 high, aligned as given.
TStringGrid* NewBalanceGrid(QWidget* parent, const QString& name, TAlign align);
// Shift turns the grid's font to a fixed pitch, Ctrl back.
void BalanceGridFontSwitch(TStringGrid* grid, TShiftState shift);
// "GuV-Eingabe von:" with "Einzelposten" (chosen) and "Summen".
TRadioGroup* NewGuvEntryModeGroup(QWidget* parent, int columns);

struct BalanceScreenTopic {
    BalanceAnalysisState* state = nullptr;
    quint16 module = 0;                   // the chart window's ModuleNo for "Grafik"
    std::function<QString()> dataFolder;  // the files live in its folder "Bilanz"
    std::function<QString()> currency;    // in the income statement's title
    ui::TOpenDialog* openDialog = nullptr;
    ui::TSaveDialog* saveDialog = nullptr;
    // The accounting form carries the count in an invisible edit, which the
    // balance entry checks; without one the spin edit's value is the count.
    TEdit* countEdit = nullptr;
    // The form around the screen.
    TForm* form = nullptr;                     // hidden while the charts show
    std::function<void()> resetForm;           // all panels to their starting state
    std::function<void()> hideOutputPanels;    // the form's output panels
    std::function<void()> clearTopicData;      // what the form clears with the data
    std::function<TMemo*()> memo;              // the explanation memo
    std::function<TStringGrid*()> resultGrid;  // the form's general grid
    // Saving: the messages, and whether the dialog starts without a name.
    // A cancelled dialog says nothing.
    QString savedText = QStringLiteral("Datei wurde gespeichert");
    QString failedText;
    QString cancelledText;  // a cancelled save dialog
    bool clearSaveFileName = false;
    // The save takes the balance as the grids show it (absolute values);
    // saving and evaluating refuse balance cells that hold no number.
    bool balanceFromGrids = false;
    // "Grafik" draws the first key-figure view on the screen's sheet again.
    bool redrawViewForCharts = false;
};

class BalanceScreen {
public:
    BalanceScreen(BalanceScreenControls& controls, BalanceScreenTopic topic);

    // Connects the laid-out controls to the handlers below.
    void Connect();

    void ButtonKennzahlenClick();  // opens the screen with everything cleared
    void BitBtn3Click();           // balance entry
    void BitBtnBilanzEinEndeClick();
    void BitBtnGuVClick();  // income statement entry
    void RadioGroupGuVEinClick();
    void BitBtnGUVEinEndeClick();
    void BitBtn6Click();        // evaluation
    void SpeedButton26Click();  // back to the entry with the values kept
    void BalanceViewClick();
    void BitBtn7Click();  // income statement view
    void BitBtnAnalyseClick();
    void RadioGroupGuVClick();
    void SpeedButton28Click();  // charts
    void SpeedButton27Click();  // print
    void ButtonLadenClick();
    void ButtonSpeichernClick();
    void BitBtnBilLoeschenClick();
    // The case goes for good (a switch answered "Ja"): the next opening
    // starts empty.
    void Drop();

    BilanzEntryGrids EntryGrids() const;
    void SetEntryGrids(const BilanzEntryGrids& g);

private:
    int screenCount() const;
    void clientAligned();
    void clearGrids();
    void layoutEntryGrid(TStringGrid* grid, int rows, int count, const QStringList& titles,
                         int defaultWidth);
    void layoutBalanceEntryGrids(int count);
    void setupGuvGrids();
    void fillInputGrids();
    void showResultGrids();
    void drawView();
    // "Auswertung": results that would show digits not held are refused.
    bool refuseResultsNotHeld();
    // A negative figure (every one but the Bestandsänderungen) is refused:
    // the focus goes to its cell where that grid is shown.
    void focusNegativeCell(const BilanzEntryGrids& g, int count, bool balance, bool guv);
    bool refuseNegativeCells(const BilanzEntryGrids& g, int count);
    // The count of companies is its spin's (TSpinEdit::CountRule), held in
    // BilanzIndex: a lower one over companies holding figures asks first,
    // "Ja" empties their columns in the grids and the slots.
    void ownCount();
    // A count the program sets (a new screen, a file): shown and held.
    void showCount(int count);
    // Figures in the entry grids' columns from .. to - 1 (grid columns).
    bool gridsHoldFigures(int from, int to) const;
    // A cell the entry cannot take (or a company without a balance): its
    // message, and the keys on it, the entry opened for it where needed.
    bool refuseCell(const BilanzEntryGrids& g, int count, bool balance, bool guv);
    void prepareFileDialog(ui::TFileDialog& dialog);

    BalanceScreenControls& c_;
    BalanceScreenTopic t_;
};
