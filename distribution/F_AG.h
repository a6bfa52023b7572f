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
#include "distribution/F_AG_Liste.h"
#include "distribution/U_AG.h"
#include "distribution/U_KG.h"
#include "distribution/U_OHG.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QStringList>

#include <functional>
#include <memory>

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

    // --- general partnership ---------------------------------------------------------
    TPanel* PanelOHG;
    TPanel* PanelOHGTitel;
    TPanel* PanelOHGAus;
    TBitBtn* BitBtnOHGEin;
    TBitBtn* BitBtnOHG;
    TBitBtn* BitBtn3;
    TPanel* PanelOHGEin;
    TLabel* LabelJahr;
    TEdit* EditOHGJahr;
    TEdit* EditOHGGewinn;
    TEdit* EditOHGZinsKap;
    TEdit* EditOHGZinsEntn;
    TEdit* EditOHGausZins;
    TSpinEdit* SpinEditOHGGanz;
    TPanel* PanelGnr;
    TLabel* LabelGnr;
    TSpeedButton* SpeedButtonZurueck;
    TSpeedButton* SpeedButtonVor;
    TEdit* EditOHGKap;
    TEdit* EditOHGausstehendeEinlagen;
    TEdit* EditOHGVerg;
    TCheckBox* CheckBoxVerguetung;
    TSpinEdit* SpinEditOHGEinzahl;
    TBitBtn* Einlagen;
    TSpinEdit* SpinEditOHGEntzahl;
    TBitBtn* BitBtnEntnahmen;
    TBitBtn* BitBtnLaden;
    TBitBtn* BitBtnSpeichern;
    TBitBtn* BitBtnOHGAusgabe;
    std::unique_ptr<TPartnerList> OhgDeposits;     // PanelEinlagen
    std::unique_ptr<TPartnerList> OhgWithdrawals;  // PanelEntnahme
    PartnerInputArea OhgArea;
    int OhgCurrent = 1;
    PartnerBox OhgBox;

    // --- limited partnership ---------------------------------------------------------
    TPanel* PanelKG;
    TPanel* PanelKGTitel;
    TPanel* PanelKGAus;
    TBitBtn* BitBtnKGEin;
    TBitBtn* BitBtnKGDruck;
    TBitBtn* BitBtnKGExcel;
    TPanel* PanelKGEin;
    TLabel* LabelKGJahr;
    TEdit* EditKGJahr;
    TEdit* EditKG1;
    TEdit* EditKG2;
    TEdit* EditKG3;
    TEdit* EditKG4;
    TSpinEdit* SpinEditKGGanz;
    TPanel* PanelKGGnr;
    TLabel* LabelKGGnr;
    TSpeedButton* SpeedButtonKGGnrzurueck;
    TSpeedButton* SpeedButtonKGGnrVor;
    TEdit* EditKG5;
    TEdit* EditKG6;
    TLabel* Label29;
    TEdit* EditKG7;
    TCheckBox* CheckBoxKGVerguetung;
    TRadioGroup* RadioGroupKGArt;
    TEdit* EditKGAnteil;
    TSpinEdit* SpinEditKGEinZahl;
    TBitBtn* BitBtnKGEinlagen;
    TSpinEdit* SpinEditKGEntZahl;
    TBitBtn* BitBtnKGEntnahmen;
    TBitBtn* BitBtnKGLaden;
    TBitBtn* BitBtnKGSpeichern;
    TBitBtn* BitBtnKGAus;
    std::unique_ptr<TPartnerList> KgDeposits;     // PanelKGKapEin
    std::unique_ptr<TPartnerList> KgWithdrawals;  // PanelKGKapEnt
    PartnerInputArea KgArea;
    int KgCurrent = 1;
    PartnerBox KgBox;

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

    // --- general partnership handlers --------------------------------------------------
    void ButtonOHGClick();
    void SpeedButtonVorClick();
    void SpeedButtonZurueckClick();
    void EinlagenClick();
    void BitBtnEntnahmenClick();
    void BitBtnOHGAusgabeClick();
    void BitBtnOHGEinClick();
    void BitBtnOHGClick();
    void BitBtnSpeichernClick();
    void BitBtnLadenClick();
    void StoreOhgPartner(int k);
    void ShowOhgPartner(int k);

    // --- limited partnership handlers ----------------------------------------------------
    void Button1Click();
    void RadioGroupKGArtClick();
    void SpeedButtonKGGnrVorClick();
    void SpeedButtonKGGnrzurueckClick();
    void BitBtnKGEinlagenClick();
    void BitBtnKGEntnahmenClick();
    void BitBtnKGAusClick();
    void BitBtnKGEinClick();
    void BitBtnKGDruckClick();
    void BitBtnKGSpeichernClick();
    void BitBtnKGLadenClick();
    void StoreKgPartner(int k);
    void ShowKgPartner(int k);

private:
    void buildTopBar();
    void buildResultArea();
    void buildAgPanel();
    void buildOhgPanel();
    void buildKgPanel();
    // The partnership print: year label, profit and rates, then the grid in two blocks.
    void printPartnership(const QString& yearCaption, int year, double P, double iK, double iE,
                          double iA);
    // The result rows into the grid, sized to them first.
    void showRows(const QList<QStringList>& rows);
    void showGridFromItsStart();
    // A sub-program's button starts its case over: asked first while typed
    // figures are at stake; false when the user keeps them.
    bool startOver();
    // Results that would show more digits than the program holds: the
    // message once, the focus on focus, true (the entry stays).
    bool refuseDigitsNotHeld(const QList<QStringList>& rows, TEdit* focus);
    // Leaving a number field: blank becomes "0"; false (message, focus back)
    // when the text does not convert, or an amount or rate is negative.
    bool readNumberField(TEdit* edit, double& value, FigureSign sign = FigureSign::Any);
    // A year field: false (message, focus back) for a year no date can have.
    bool readYearField(TEdit* edit, int& year);
    // A case its file check refuses (a date outside the accounting year
    // after the year changed, ...) is neither evaluated nor saved: the
    // message names partner and entry, the keys go to focus; true then.
    bool refuseCase(const std::optional<QString>& refusal, TEdit* focus);
    // The partner count and the list counts of the partner shown are owned
    // by their spins (TSpinEdit::SetCountRule): a count lowered over typed
    // figures asks, "Ja" empties what is given up.
    struct PartnerCount {
        int* partners;
        int* current;
        PartnerBox* box;
        std::function<bool(int k)> holds;  // partner k (from 1) holds figures
        std::function<void(int k)> drop;   // partner k emptied
    };
    void ownPartnerCount(TSpinEdit* spin, const PartnerCount& c);
    struct PartnerList {
        int* count;
        double* amounts;
        QString* dates;
    };
    // The count of a partner's deposits or withdrawals; partner: the one shown.
    void ownListCount(TSpinEdit* spin, std::function<PartnerList()> list, bool deposits,
                      const int* partner, std::function<QString()> emptyDate);
    template <class Partner>
    static PartnerList ListOf(Partner& p, bool deposits)
    {
        return deposits ? PartnerList{&p.Deposits, p.DepositAmounts.data(), p.DepositDates.data()}
                        : PartnerList{&p.Withdrawals, p.WithdrawalAmounts.data(),
                                      p.WithdrawalDates.data()};
    }
    void ohgYearExit();
    void kgYearExit();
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
    // Opens with the dialog; true when a file was read (the outcome told,
    // a refusal with what read gives as its reason, a success with what
    // done says of the case read).
    bool openFile(const QString& folder, const QString& ext, const QString& filter,
                  const std::function<bool(const QString&, QString*)>& read,
                  const std::function<QString()>& done);

    // Reads every AG field into Ag (the number of shares from EditStueck);
    // the first figure a field cannot hold gets its message and the focus,
    // and false comes back.
    bool readAgInputs();
    void applyAgCheck(const AgCheck& check);
    void showAgTable(const AgTable& table);
    void showAgValues();
};

extern TFormAG* FormAG;
