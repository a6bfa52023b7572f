#pragma once
// TFormAbsatz: the topic "Absatz". One form hosts the sub-programs, each in
// a panel that a button of the top bar opens, and shares among them the
// explanation memo, the result grid, the two-grid area, the sheet and the
// print list.
//
// Sub-programs: "Absatzmittler" (salesman versus agent),
// "Gewinnschwellenanalyse" (break-even) and "Umsatzdeckungsbeitragsrechnung"
// (the article analysis with its article file).
//
// Files: absatzmittler.cpp holds the frame; each sub-program has its panel
// building and handlers in absatzmittler_<sub-program>.cpp (the article
// file's record panel in absatzmittler_Satz.cpp). The computation and the
// topic's state are in absatz1 and umsatz*.
#include "costs/absatz1.h"
#include "costs/umsatz_Auswertung.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QSize>
#include <QString>
#include <QStringList>

class TBlatt;

class TFormAbsatz : public TForm {
public:
    explicit TFormAbsatz(QWidget* owner = nullptr);
    ~TFormAbsatz() override;

    // --- top bar ----------------------------------------------------------
    TPanel* PanelButton;
    TSpeedButton* SpeedButtonEnde;
    TSpeedButton* SpeedButtonHelp;
    TSpeedButton* SpeedButton3;
    TButton* ButtonAbsatzmittler;
    TButton* ButtonGSA;
    TButton* ButtonUBR;

    // --- "Absatzmittler" --------------------------------------------------
    TPanel* PanelAbsatz;
    TPanel* PanelAbsatzTitel;
    TPanel* PanelAbsatzEin;
    TLabel* LabelAbsmitt;   // "Reisender"
    TLabel* Label5Absmitt;  // "Handelsvertreter"
    TLabel* Label2Absmitt;  // fixed costs
    TLabel* Label3Absmitt;  // commission
    TLabel* Label4Absmitt;  // expected turnover
    TEdit* Edit1Absmitt;    // salesman fixed costs
    TEdit* Edit2Absmitt;    // salesman commission in %
    TEdit* Edit3Absmitt;    // agent fixed costs
    TEdit* Edit4Absmitt;    // agent commission in %
    TEdit* Edit5Absmitt;    // expected turnover
    TBitBtn* BitBtnZ2;      // "Auswertung"
    TPanel* PanelAbsatzAus;
    TSpeedButton* SpeedButton5;  // "Neue Eingabe"
    TSpeedButton* SpeedButton8;  // "Grafik"
    TPanel* PanelAbsatzDruck;
    TSpeedButton* SpeedButtonDruckAbsatz;

    // --- "Gewinnschwellenanalyse" -------------------------------------------
    TPanel* PanelGSA;
    TPanel* PanelGSATitel;
    TPanel* PanelGSAEin;
    TLabel* Label1GSA;
    TLabel* Label2GSA;
    TLabel* Label3GSA;
    TLabel* Label4GSA;
    TEdit* Edit1GSA;  // price
    TEdit* Edit2GSA;  // variable cost per unit
    TEdit* Edit3GSA;  // fixed costs
    TEdit* Edit4GSA;  // capacity
    TPanel* PanelGSAButton;
    TBitBtn* BitBtn7;  // "Auswertung"
    TPanel* PanelGSAAus;
    TSpeedButton* SpeedButton4;  // "Neue Eingabe"
    TBitBtn* BitBtn1;            // totals
    TBitBtn* BitBtn2;            // unit values
    TBitBtn* BitBtn3;            // sensitivity
    TBitBtn* BitBtn9;            // help on the sensitivity analysis
    TSpeedButton* SpeedButton9;  // "Grafik"
    TPanel* PanelGSADruck;
    TSpeedButton* SpeedButtonDruckGSA;
    TBlatt* BlattGSA;  // summary

    // --- "Umsatzdeckungsbeitragsrechnung" -----------------------------------
    TPanel* PanelUBR;
    TPanel* PanelUBRTitel;
    TPanel* PanelUmsatzEin;
    TRadioGroup* RadioGroupUmsatz;
    TSpeedButton* SpeedButton2;  // help
    TBitBtn* BitBtn4;            // "Option ausführen" (hidden)
    TPanel* Panel1;
    TSpeedButton* SpeedButton1;  // "Drucken" of the article list
    TPanel* PanelUmsatzAus;
    TSpeedButton* SpeedButton11;  // "Auswahlmenü"
    TBitBtn* BitBtn8;             // "Fixkosten"
    TSpeedButton* SpeedButton13;  // "Grafik"
    TBitBtn* BitBtn10;            // "Sortiment"
    TButton* ButtonZusammen;
    TButton* ButtonDetail;
    TPanel* PanelDBUFall;
    TLabel* LabelGruppe;
    TButton* ButtonA;
    TButton* ButtonB;
    TButton* ButtonC;
    TRadioGroup* RadioGroupDBU;
    TPanel* PanelUBRDruck;
    TSpeedButton* SpeedButtonDruckUmsatz;
    // record panel of the article file
    TPanel* PanelSatz;
    TLabel* LabelSatz;  // "Datensatz Nr. "
    TLabel* LabelNr;
    TLabel* LabelDatei;
    TLabel* Label1Satz;
    TLabel* Label2Satz;
    TLabel* Label3Satz;
    TLabel* Label4Satz;
    TEdit* Edit1Satz;            // name
    TEdit* Edit2Satz;            // quantity
    TEdit* Edit3Satz;            // unit price
    TEdit* Edit4Satz;            // variable unit cost
    TBitBtn* BitBtnSatzWeiter;   // "weitere Datensätze eingeben"
    TBitBtn* BitBtnSatzEnde;     // "Datenübernahme beenden"
    TBitBtn* BitBtnSatzAbbruch;  // "Abbruch"

    // --- shared result area -------------------------------------------------
    TMemo* Memo1;
    TPanel* PanelStringGrid;
    TPanel* PanelStringGridTitel;
    TStringGrid* StringGrid;
    TPanel* PanelBlatt;
    TBlatt* Blatt;
    TPanel* PanelGruppe;
    TPanel* Panel2StringGrid;
    TPanel* Panel2StringGridTitel;
    TPanel* PanelLinks;
    TPanel* Panel2Ltitel;
    TStringGrid* StringGridL;
    TPanel* PanelRechts;
    TPanel* Panel2Rtitel;
    TStringGrid* StringGridR;
    ui::TOpenDialog OpenDialog1;
    ui::TSaveDialog SaveDialog1;

    // What the print button of the current screen prints above its grids.
    QStringList PrintList;

    // --- frame routines -------------------------------------------------------
    void HideResults();
    void HidePanels();
    // Creation step 1 for a screen of this size (FormCreate passes the real
    // one): shrinks the form and its controls below 800 x 600.
    void ScaleToScreen(QSize screen);

    // --- handlers ---------------------------------------------------------------
    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void FormHide() override;
    void SpeedButtonEndeClick();
    void SpeedButtonHelpClick();
    void SpeedButton3Click();
    void GridMouseDown(TStringGrid* grid, TShiftState shift);

    // "Absatzmittler" (absatzmittler_Agent.cpp)
    void ButtonAbsatzmittlerClick();
    void BitBtnZ2Click();
    void SpeedButton5Click();
    void SpeedButton8Click();
    void SpeedButtonDruckAbsatzClick();
    void ShowAgentComparisonSheet();
    void ShowAgentCostTables();

    // "Gewinnschwellenanalyse" (absatzmittler_GSA.cpp)
    void ButtonGSAClick();
    void BitBtn7Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton4Click();
    void BitBtn9Click();
    void SpeedButton9Click();
    void SpeedButtonDruckGSAClick();
    void ShowBreakEvenSummary();
    void ShowBreakEvenTotals();
    void ShowBreakEvenUnits();
    void ShowBreakEvenSensitivity();

    // "Umsatzdeckungsbeitragsrechnung" (absatzmittler_UBR.cpp)
    void ButtonUBRClick();
    void RadioGroupUmsatzClick();
    void BitBtn4Click();
    void SpeedButton2Click();
    void RadioGroupDBUClick();
    void ButtonDetailClick();
    void ButtonAClick();
    void ButtonBClick();
    void ButtonCClick();
    void ButtonZusammenClick();
    void SpeedButton11Click();
    void BitBtn8Click();
    void SpeedButton1Click();
    void SpeedButtonDruckUmsatzClick();
    void SpeedButton13Click();
    void BitBtn10Click();
    // False after the message when the example could not be copied.
    bool CopyDemoToTemp();
    // True when a file was chosen and reads as an article file. A cancelled
    // dialog says cancelMessage, a refused file its own message: one each.
    bool
    OpenArticleFile(const QString& cancelMessage = QStringLiteral("Datei wurde nicht geöffnet!"));
    void ShowArticleList();
    void AskFixedCosts();
    void RunAnalysis();
    void RunTurnoverAnalysis();
    void RunMarginAnalysis();
    void RunMarginRatioAnalysis();
    void ShowMarginRatioList();
    void ShowProfitSheet();

    // the article file's records (absatzmittler_Satz.cpp)
    void NewArticleFile();
    void AppendArticle();
    void ChangeArticle();
    void DeleteArticle();
    // Checks the record panel and writes it as record LabelNr; false after
    // the message.
    bool SaveArticleEntry();
    void BitBtnSatzWeiterClick();
    void BitBtnSatzEndeClick();
    void BitBtnSatzAbbruchClick();

private:
    // frame
    void buildTopBar();
    void buildResultArea();
    void alignPanels();
    void showMemo(const QStringList& lines);
    // Asks the leave question; on Yes hides the results and sets the byte.
    bool confirmLeave();
    // Enter in an edit moves the focus to next.

    // "Absatzmittler"
    void buildAgentPanel();
    QStringList agentTexts() const;
    // "Gewinnschwellenanalyse"
    void buildBreakEvenPanel();
    // The input check of the break-even entry; false after its message.
    bool checkBreakEvenInputs();
    bool readBreakEven();
    void showBreakEvenTable(const BreakEvenTable& table);
    // What the three table buttons share: check, read, compute, summary.
    void showBreakEvenScreen(const QString& title, void (TFormAbsatz::*showTable)());

    // "Umsatzdeckungsbeitragsrechnung"
    void buildArticlePanel();
    void buildRecordPanel();
    // The article file in use; false after the message when it cannot be read.
    bool readArticles(QList<TArtikelSatz>& articles);
    void showGridTable(const KostenGridTable& table);
    void runAbcPass(const AbcInstance& instance);
    void showAbcSummary(const AbcInstance& instance);
    void runGroup(int group);
    bool summaryShown() const;
    void startAnalysis();
    bool askFixedCostFigure(const QString& caption, const QString& prompt);
    // A file chosen if none is assigned yet; false when there still is none.
    bool ensureArticleFile();
    // The record panel for record no of a file of count records.
    void showRecordPanel(int no, const TArtikelSatz& article);
    void closeRecordPanel();
    // The summary or profit texts drawn last, drawn again at a new size.
    void redrawArticleSheet();
    QList<AbcSheetText> articleSheet_;
};

extern TFormAbsatz* FormAbsatz;
