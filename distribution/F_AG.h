#pragma once
// TFormAG: the topic "Gewinnverteilung" with three sub-programs, one shown
// at a time: "Jahresüberschuss AG" (appropriation of a stock corporation's
// net income), "Gewinnverteilung der OHG" and "Gewinnverteilung der KG".
// Each has a title, an input panel with its files and an output bar; all
// share the result grid. The values live in Ag, Ohg and Kg and outlive the
// form; the computation is in U_AG, U_OHG and U_KG, the files in
// Gewinn_Dateien.
//
// Files: F_AG.cpp holds the frame (top bar, result area, panel switching,
// print, export, help, leaving, file dialogs); F_AG_AG.cpp, F_AG_OHG.cpp
// and F_AG_KG.cpp one sub-program each.
#include "distribution/U_AG.h"
#include "distribution/U_KG.h"
#include "distribution/U_OHG.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QStringList>

#include <functional>

extern AgState Ag;
extern OhgState Ohg;
extern KgState Kg;
extern bool AGQuitConfirmed;

class TFormAG : public TForm {
public:
    explicit TFormAG(QWidget* owner = nullptr);
    ~TFormAG() override;

    // --- top bar ----------------------------------------------------------------
    TPanel* PanelButton;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton3;
    TButton* ButtonAG;
    TButton* ButtonOHG;
    TButton* Button1;

    // --- stock corporation -------------------------------------------------------
    TPanel* PanelAG;
    TPanel* PanelAGTitel;
    TPanel* PanelAGAus;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtnAGDruck;
    TBitBtn* BitBtnAGExcel;
    TPanel* PanelAGEin;
    TRadioGroup* RadioGroupAktienArt;
    TRadioGroup* RadioGroupDivi;
    TEdit* EditAG1;
    TEdit* EditAG2;
    TEdit* EditAG3;
    TEdit* EditAG4;
    TEdit* EditAG5;
    TEdit* EditAG6;
    TEdit* EditAG7;
    TEdit* EditAG8;
    TEdit* EditAG9;
    TEdit* EditAG10;
    TEdit* EditNennwert;
    TEdit* EditStueck;
    TLabel* LabelAG6;
    TLabel* LabelNennwert;
    TLabel* LabelStueck;
    TBitBtn* BitBtnAGLaden;
    TBitBtn* BitBtnAGspeichern;
    TBitBtn* BitBtnAGAus;

    // --- general and limited partnership -------------------------------------------
    TPanel* PanelOHG;
    TPanel* PanelKG;

    // --- result area -----------------------------------------------------------------
    TPanel* PanelGrid;
    TPanel* PanelGridTitel;
    TStringGrid* StringGrid;
    TMemo* Memo;

    // Label/value lines of the partnership prints.
    QStringList PrintList;

    // --- frame handlers ------------------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void FormHide() override;
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();
    void SpeedButton3Click();
    void HideAllPanels();
    void ClearResultGrid();
    void BitBtnAGDruckClick();
    void BitBtnAGExcelClick();

    // --- stock corporation handlers ---------------------------------------------------------
    void ButtonAGClick();
    void RadioGroupAktienArtClick();
    void RadioGroupDiviClick();
    void BitBtnAGAusClick();
    void BitBtn1Click();
    void BitBtnAGspeichernClick();
    void BitBtnAGLadenClick();
    // Leaving a field: blank becomes "0", the number is stored, a text that
    // does not convert is refused.
    void AgFieldExit(AgField field);
    TEdit* AgEdit(AgField field) const;

private:
    void buildTopBar();
    void buildResultArea();
    void buildAgPanel();
    bool confirmLeave();
    // Topic panel and its input panel (or output bar) shown, the topic
    // panel as high as what it shows plus its title.
    void showTopicPart(TPanel* topic, TPanel* part);
    void showResultGrid();
    // The save or open dialog of one kind of file: false when cancelled.
    bool chooseFile(bool save, const QString& folder, const QString& ext, const QString& filter,
                    QString& path);
    // Saves with the dialog, tells the outcome.
    void saveFile(const QString& folder, const QString& ext, const QString& filter,
                  const std::function<bool(const QString&)>& write);
    // Opens with the dialog; true when a file was read (the outcome told).
    bool openFile(const QString& folder, const QString& ext, const QString& filter,
                  const std::function<bool(const QString&)>& read, const QString& done);

    // Reads every AG field into Ag (the number of shares from EditStueck);
    // the first field that does not convert is returned.
    std::optional<AgField> readAgInputs();
    void applyAgCheck(const AgCheck& check);
    void showAgTable();
    void showAgValues();
};

extern TFormAG* FormAG;
