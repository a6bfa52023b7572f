#pragma once
// The chart window of marwendo (marwendo::TFormDiagramm, FormDiagramm):
// created hidden at start next to the menu, alive for the whole run. A game
// writes GameChart (10, 11 or 12), hides its form and shows the window:
// 10 draws the profit chart at once, 11 and 12 show a radio group whose
// items choose the chart. The window redraws on every resize.
//
// The chart routines and the game form behind the window are registered
// (RegisterGameChart, RegisterChartGame), so the window does not depend on
// the game; anything not registered draws nothing and does nothing.
//
// Closing: CloseHandled is cleared whenever the window is shown, so the
// close box asks the end question every time; "No" keeps the window.

#include "shell/ChartWindowBase.h"
#include "ui/Controls.h"

#include <QtGlobal>

#include <functional>

namespace marwendo {

using GameChartRoutine = std::function<void(TBlatt&)>;

// chart 10 (item ignored), or chart group 11 / 12 with item 0 … 3.
void RegisterGameChart(quint16 chart, int item, GameChartRoutine routine);
// The game form behind the window: shown by the back button, closed by a
// confirmed end; unsaved tells the end question whether the game is saved.
void RegisterChartGame(std::function<void()> showForm, std::function<void()> closeForm,
                       std::function<bool()> unsaved = {});
void ClearGameCharts();   // tests

class TFormDiagramm : public TChartWindowBase {
public:
    explicit TFormDiagramm(QWidget* owner = nullptr);
    ~TFormDiagramm() override;

    quint16 GameChart = 0;     // 10, 11 or 12; any other value shows no chart
    bool CloseHandled = false;

    TBitBtn* BitBtnGrafNeu = nullptr;   // invisible: its click redraws
    TPanel* PanelDoraven = nullptr;
    TRadioGroup* RadioGroupDoraven = nullptr;
    TSpinEdit* SpinEditDoravenU = nullptr;
    TPanel* PanelDoraven1 = nullptr;
    TRadioGroup* RadioGroupDoraven11 = nullptr;
    TSpinEdit* SpinEditDoravenU1 = nullptr;

    // Hides the sheet, fits it to the client area, clears it, redraws.
    void anpassen() override;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    void BitBtnGrafNeuClick();
    void RadioGroupDoravenClick();
    void SpinEditDoravenUChange();
    void RadioGroupDoraven11Click();
    void SpinEditDoravenU1Change();
    void SpeedButtonzurueckClick();
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();

private:
    void buildControls();
    // The end question; true when the user confirmed the end.
    bool endConfirmed();
    void leaveForMenu();

    bool built_ = false;
};

extern TFormDiagramm* FormDiagramm;

// Creates FormDiagramm hidden (start-up, next to the menu); it is destroyed
// when the application quits.
TFormDiagramm* CreateGameChartWindow();

}  // namespace marwendo
