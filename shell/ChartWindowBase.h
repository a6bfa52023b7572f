#pragma once
// What both programs' chart windows share: the title bar with back, end,
// help, print, copy and save buttons, the sheet filling the client area,
// the status bar with the mouse position in world coordinates, the
// small-screen rule, and the print, clipboard and bitmap-file handlers.
//
// A window builds in three steps: this constructor (title bar), its own
// panels below the title bar, then BuildSheetArea (status bar and sheet).
// It wires its own back, end and help buttons.
//
// By keyboard: every title button is reached by Tab (a click on a speed
// button still leaves the focus where it was), Enter or Space on one
// presses it, Escape does what "zurück" does, and the window opens with the
// focus on "zurück".

#include "shell/Kurs03.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

#include <QSize>

class TChartWindowBase : public TForm {
public:
    explicit TChartWindowBase(QWidget* owner = nullptr);

    TPanel* PanelDiagrammTitel = nullptr;
    TSpeedButton* SpeedButtonzurueck = nullptr;
    TSpeedButton* SpeedButtonEnde = nullptr;
    TSpeedButton* SpeedButtonHelp = nullptr;
    TBitBtn* BitBtnSpeichern = nullptr;
    TBitBtn* BitBtnKopie = nullptr;
    TSpeedButton* SpeedButtonDrucken = nullptr;

    TPanel* PanelBlatt = nullptr;
    TBlatt* Blatt = nullptr;
    TStatusBar* StatusBarDia = nullptr;
    ui::TSaveDialog SaveDialog;

    // Hides the sheet, fits it to the client area, clears it and redraws
    // the current chart; run on every resize of the window or the sheet panel.
    virtual void anpassen() = 0;

    // The small-screen rule of the topic forms with the controls scaled by
    // screen width / 800, then the top-left corner and maximised.
    // FormCreate passes the real screen.
    void FitToScreen(QSize screen);

    // F1 does what the help button does, wherever the focus is.
    void HelpRequested() override;
    // The focus on "zurück"; each window's FormShow ends with it.
    void FormShow() override;
    void FormActivate() override;
    void FormResize() override;
    void PanelBlattResize();
    void SpeedButtonDruckenClick();
    void BitBtnKopieClick();
    void BitBtnSpeichernClick();
    void BlattMouseMove(int x, int y);
    // Mouse over the status bar; also when a chart opens, whose values the
    // last chart's readout would misstate.
    void Panel1MouseMove();

protected:
    void BuildSheetArea();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showReadout(int panel, const QString& text);
    void fitStatusPanels();
    void placeTitleButtons();
};
