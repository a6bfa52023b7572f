#pragma once
// The chart window of the program (TFormDiagramm, FormDiagramm): created
// hidden before the first topic opens, alive for the rest of the run. A topic
// hides its form and calls ShowChart with its module number, the title
// and either a radio group of chart choices or a chart number. From then
// on the window redraws by itself on every resize, through the visible
// radio group or by ChartNo. Everything it knows of a topic (chart
// routines, name, form, quit byte, help, step buttons, the topic
// controls it reads) the topic registered in shell/ChartRegistry.h.
//
// Closing state: the window keeps its own flag for "closing itself" (set only
// while its main-menu button closes it). ChartQuitConfirmed stays the quit
// byte that some topics share with the window; the window's close box never
// reads it, so a byte those topics left set cannot let a later close slip
// through without the question.

#include "shell/ChartRegistry.h"
#include "shell/ChartWindowBase.h"
#include "shell/Kurs03.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

// Quit byte of the window, shared with the topics that take it as theirs;
// cleared when the window is created.
extern bool ChartQuitConfirmed;

// What a topic asks the window to show.
struct ChartRequest {
    quint16 module = 0;     // calling topic (shell/ModuleNo.h)
    QString title{};        // caption of the title panel
    quint16 chartNo = 0;    // chart redrawn by number when no group is given
    std::optional<ChartRegistry::ChartGroup> group{};  // chart chosen in this group
    int item = -1;          // the group's item to select first; -1 keeps it
    bool steps = false;     // shows "<" and ">"
};

class TFormDiagramm : public TChartWindowBase {
public:
    explicit TFormDiagramm(QWidget* owner = nullptr);
    ~TFormDiagramm() override;

    quint16 ModuleNo = 0;   // calling topic
    quint16 ChartNo = 0;    // chart redrawn when no radio group is visible

    // Title bar, sheet, status bar and save dialog: TChartWindowBase.
    TSpeedButton* SpeedButtonDynZ = nullptr;
    TSpeedButton* SpeedButtonDynV = nullptr;
    TButton* ButtonGrafNr = nullptr;

    TPanel* PanelGrafikTitel = nullptr;
    TRadioGroup* RadioGroupGrafik = nullptr;
    TComboBox* ComboBoxGrafik = nullptr;
    TBitBtn* BitBtnDetail = nullptr;

    TRadioGroup* RadioGroupAnnui = nullptr;
    TRadioGroup* RadioGroupGuv = nullptr;
    TRadioGroup* RadioGroupBilanz = nullptr;
    TRadioGroup* RadioGroupInv = nullptr;
    TRadioGroup* RadioGroupKosten = nullptr;
    TRadioGroup* RadioGroupReWe = nullptr;

    // Sets title and numbers, shows the group and step buttons asked for,
    // shows the window and draws the chart.
    void ShowChart(const ChartRequest& request);
    // Fits the sheet to the window, clears it and redraws the current chart.
    void anpassen() override;
    // Tells the user that no chart can be drawn from these data: on the
    // sheet at every redraw, in a message once per chart choice (ShowChart,
    // an item, the list, a step or "Detail" chosen).
    void NoChartPossible();

    // --- handlers ---
    void FormCreate() override;
    void FormShow() override;
    void FormHide() override;
    void FormClose(TCloseAction& action) override;
    void ButtonGrafNrClick();   // the redraw dispatch
    void RadioGroupAnnuiClick();
    void RadioGroupGuvClick();
    void RadioGroupBilanzClick();
    void RadioGroupInvClick();
    void RadioGroupKostenClick();
    void RadioGroupReWeClick();
    void RadioGroupGrafikClick();
    void ComboBoxGrafikChange();
    void BitBtnDetailClick();
    void SpeedButtonDynVClick();
    void SpeedButtonDynZClick();
    void SpeedButtonzurueckClick();
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();

private:
    void buildControls();
    // Runs a handler for a choice of the user: the chart may refuse anew.
    void userChoice(void (TFormDiagramm::*handler)());
    QWidget* groupWidget(ChartRegistry::ChartGroup group) const;
    TRadioGroup* radioGroup(ChartRegistry::ChartGroup group) const;
    // Draws the chosen item's chart; a group shown without a chosen item
    // asks for one on the sheet.
    void drawGroup(ChartRegistry::ChartGroup group);
    void askForChoice();
    const ChartRegistry::ChartTopic* topic() const;
    void hideChartChoices();
    void step(int direction);
    QString leaveQuestion() const;
    // What a confirmed leave does besides closing the window itself.
    void leaveTopic();

    bool built_ = false;
    bool closingItself_ = false;
    bool holdRedraw_ = false;   // no redraws while the window is being left or prepared
    bool refusalShown_ = false; // "keine Grafik möglich" told for the current chart choice
};

extern TFormDiagramm* FormDiagramm;

// Creates FormDiagramm hidden (before the first topic opens); it is
// destroyed when the application quits.
TFormDiagramm* CreateChartWindow();

// The window's NoChartPossible, for the topics' chart routines.
void NoChartPossible();

// The window's own annuity-loan charts, drawn on blatt from the shared loan
// data (shell/LoanData.h): item 0 "Zinsen/Tilgung", 1 "Restschuld",
// 2 "Liquiditätsbelastung vor/nach Steuern"; other items draw nothing.
// The topic that owns the loan data registers them for RadioGroupAnnui,
// with AnnuityLoanCaption as the group's caption.
//
// Guards of our own: years are taken within 0 … 49, so the n + 1 bar
// positions stay inside the fifty slots. "Zinsen/Tilgung" with no repayment
// and interest (an empty y range) gets the range 0 … 1, and a y step that
// comes out 0 (amounts of 5 or less) gives ticks every 1 with the currency
// label at the top of the range, as the ready-made charts of the sheet do.
void DrawAnnuityLoanChart(TBlatt& blatt, int item);
QString AnnuityLoanCaption();
// Registers the three annuity charts as items 0 … 2 of RadioGroupAnnui
// for moduleNo, under variant of the group's selector.
void RegisterAnnuityLoanCharts(quint16 moduleNo, int variant = ChartRegistry::AnyVariant);
