// "Kennzahlen" of the finance form driven as a user drives it: the
// balance and income statement grids, the evaluation with its views and
// charts, the file (also opened in the accounting topic), the refusals,
// printing, and the keys and clicks on the grids.
#include "finance/tests/FinanzFormFixture.h"

#include "finance/Rdat_fkt.h"
#include "finance/Rechnungswesen.h"
#include "finance/U_ReWe.h"
#include "finance/tests/BalanceScreenDriver.h"
#include "shell/ModuleNo.h"
#include "shell/ReWeQuit.h"
#include "shell/drucken.h"
#include "testsupport/Readability.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QDir>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class FinanzBilanzTest : public FinanzFormFixture {
protected:
    void SetUp() override
    {
        FinanzFormFixture::SetUp();
        testing_ui::showActive(form);
        ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Bilanz")));
        Finanz.FinanzDataDir = data.path();
    }

    void openBalanceGrids(int count) { OpenBalanceGrids(*form, count); }
    void enterBalanceExample(int j) { EnterBalanceExample(*form, j); }
    // count companies with the balance example, the entry ended.
    void enterBalance(int count)
    {
        openBalanceGrids(count);
        for (int j = 1; j <= count; ++j)
            enterBalanceExample(j);
        form->BitBtnBilanzEinEnde->Click();
    }
    // Umsatzerlöse per company, the entry ended.
    void enterSales(int count, const char* sales)
    {
        form->BitBtnGuV->Click();
        for (int j = 1; j <= count; ++j)
            form->StringGridGuVErtr->SetCells(j, 1, QString::fromLatin1(sales));
        form->BitBtnGUVEinEnde->Click();
    }
    static QStringList column(const TStringGrid& grid, int j)
    {
        QStringList out;
        for (int r = 0; r < grid.RowCount(); ++r)
            out << grid.Cells(j, r).trimmed();
        return out;
    }
    static int shownOf(const ui::DialogScript& script, ui::DialogKind kind)
    {
        int n = 0;
        for (const ui::DialogRecord& r : script.shown())
            n += r.kind == kind;
        return n;
    }

    // The question of a count lowered by one over a company with figures.
    static QString loweredQuestion(int from, int to)
    {
        return QStringLiteral("Die Zahl der Unternehmen / Perioden wird von %1 auf %2 "
                              "verringert:\ndie Daten von Unternehmen / Periode %1 gehen "
                              "verloren.\nWollen Sie trotzdem fortfahren?")
            .arg(from)
            .arg(to);
    }

    QTemporaryDir data;
};

TEST_F(FinanzBilanzTest, SumsEntryEvaluationChartsAndTheFileOpenedInTheAccountingTopic)
{
    ui::DialogScript script;
    CreateChartWindow();
    ASSERT_TRUE(form->ButtonKennzahlen->isEnabled());
    form->ButtonKennzahlen->Click();
    EXPECT_TRUE(form->PanelBilanz->Visible());
    EXPECT_TRUE(form->Memo->Visible());
    EXPECT_FALSE(form->BitBtn6->Visible());

    enterBalance(3);
    form->BitBtn3->Click();  // the second entry edits the figures held
    EXPECT_EQ(form->StringGridBilAktiv->Cells(3, 1), "400");
    // A negative item is refused, not taken without its sign: the entry
    // stays open on the figure, and neither evaluation nor save takes it.
    form->StringGridBilAktiv->SetCells(3, 3, QStringLiteral("-200"));
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_EQ(script.texts(), QStringList({"Bitte Eingabedaten überprüfen!"}));
    EXPECT_TRUE(form->BitBtnBilanzEinEnde->Visible());
    EXPECT_TRUE(form->StringGridBilAktiv->hasFocus());
    EXPECT_EQ(form->StringGridBilAktiv->Col(), 3);
    EXPECT_EQ(form->StringGridBilAktiv->Row(), 3);
    for (TBitBtn* button : {form->BitBtn6, form->BitBtn2}) {
        script.clearShown();
        form->StringGridBilPassiv->SetFocus();
        button->Click();
        EXPECT_EQ(script.texts(), QStringList({"Bitte Eingabedaten überprüfen!"}))
            << button->Name().toStdString();
        EXPECT_TRUE(form->StringGridBilAktiv->hasFocus());
        EXPECT_FALSE(form->PanelBilanzAus->Visible());
    }
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Bilanz"))).isEmpty());
    form->StringGridBilAktiv->SetCells(3, 3, QStringLiteral("200"));
    script.clearShown();
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_FALSE(form->BitBtnBilanzEinEnde->Visible());
    EXPECT_TRUE(form->BitBtn6->Visible());

    // Sums only: Aufwand 800, Ertrag 1 000.
    form->BitBtnGuV->Click();
    EXPECT_TRUE(form->RadioGroupGuVEin->Visible());
    EXPECT_FALSE(form->PanelBilanzButton->Visible());
    form->RadioGroupGuVEin->SetItemIndex(1);
    form->RadioGroupGuVEin->OnClick();
    EXPECT_EQ(form->StringGridGuVAufw->FixedRows(), 7);
    for (int j = 1; j <= 3; ++j) {
        form->StringGridGuVAufw->SetCells(j, 1, QStringLiteral("55"));  // hidden by the sums
        form->StringGridGuVAufw->SetCells(j, 7, QStringLiteral("800"));
        form->StringGridGuVErtr->SetCells(j, 5, QStringLiteral("1000"));
    }
    form->BitBtnGUVEinEnde->Click();
    EXPECT_EQ(form->StringGridGuVAufw->Cells(2, 1), "0");
    EXPECT_EQ(form->RadioGroupGuVEin->ItemIndex(), 0);
    EXPECT_FALSE(form->RadioGroupGuVEin->Visible());
    EXPECT_TRUE(form->PanelBilanzButton->Visible());
    EXPECT_TRUE(Finanz.Bilanz.GuvPresent);

    form->BitBtn6->Click();
    EXPECT_TRUE(form->PanelBilanzAus->Visible());
    EXPECT_TRUE(form->BitBtn7->Visible());
    EXPECT_DOUBLE_EQ(Finanz.Bilanz.slot(SlotVorraete, 3), 200);
    form->BitBtn7->Click();
    EXPECT_TRUE(form->StringGridGuV->Visible());
    EXPECT_EQ(form->StringGridGuV->Cells(2, 14).trimmed(), "200,00");
    EXPECT_EQ(form->PanelGuVTitel->Caption(), "GEWINN- UND VERLUSTRECHNUNG (in   \u20AC)");
    form->BitBtn8->Click();
    EXPECT_TRUE(form->PanelBilGrid->Visible());
    EXPECT_EQ(form->StringGridBilAktiv->Cells(3, 9).trimmed(), "1.000,00");

    form->BitBtnAnalyse->Click();
    ASSERT_EQ(form->RadioGroupGuV->Items().size(), 8);
    ui::TCanvas& sheet = form->BlattGuv->Canvas();
    sheet.SetRecording(true);
    sheet.ClearRecord();
    form->RadioGroupGuV->SetItemIndex(4);
    form->RadioGroupGuV->OnClick();
    EXPECT_NE(sheet.FirstText(QStringLiteral("RENTABILITÄT")), nullptr);

    // "Grafik": the finance instance's charts; the sheet shows view 0 again.
    ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    chart.SetRecording(true);
    sheet.ClearRecord();
    form->SpeedButton28->Click();
    processEvents();
    EXPECT_NE(sheet.FirstText(QStringLiteral("VERMÖGENSSTRUKTUR (Aktivseite)")), nullptr);
    EXPECT_EQ(form->RadioGroupGuV->ItemIndex(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Finanzierung);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Bilanz- und Finanzierungskennzahlen");
    EXPECT_TRUE(FormDiagramm->RadioGroupGuv->isVisible());
    EXPECT_FALSE(FormDiagramm->RadioGroupBilanz->isVisible());
    // Sums only leave no expense items and no sales to chart.
    const char* texts[3] = {"Umlaufvermögen", "Aufwandsstruktur", "Leverage-Effekt"};
    for (int item : {0, 2}) {
        chart.ClearRecord();
        FormDiagramm->RadioGroupGuv->SetItemIndex(item);
        FormDiagramm->RadioGroupGuv->OnClick();
        EXPECT_NE(chart.FirstText(QString::fromUtf8(texts[item])), nullptr) << item;
    }
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());

    // Saved from the entry screen; the dialog starts without a name.
    form->SpeedButton26->Click();
    EXPECT_TRUE(form->PanelBilanzEin->Visible());
    form->SaveDialog1.FileName = QStringLiteral("alt");
    script.clearShown();
    script.fileName(QStringLiteral("drei"));
    form->BitBtn2->Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.shown()[0].fileName.isEmpty());
    EXPECT_EQ(script.shown()[0].filter, "Bilanz/Kennzahlen|*.bil");
    EXPECT_EQ(script.last().text, "Datei wurde gespeichert");
    ASSERT_TRUE(QFile::exists(data.filePath(QStringLiteral("Bilanz/drei.bil"))));

    // The accounting topic opens the file with the same grids.
    ReWeQuitConfirmed = false;
    RegisterRechnungswesen();
    QPointer<TFormReWe> rewe = CreateForm<TFormReWe>();
    ReWe.ReWeDataFolder = data.path();
    rewe->ButtonKennzahlen->Click();
    script.fileName(QStringLiteral("drei.bil"));
    rewe->BitBtn2->Click();
    EXPECT_EQ(script.last().text, "Datei wurde geladen");
    EXPECT_EQ(rewe->SpinEditBilanz->Value(), 3);
    EXPECT_TRUE(ReWe.Bilanz.GuvPresent);
    const std::pair<TStringGrid*, TStringGrid*> grids[] = {
        {form->StringGridBilAktiv, rewe->StringGridBilAktiv},
        {form->StringGridBilPassiv, rewe->StringGridBilPassiv},
        {form->StringGridGuVAufw, rewe->StringGridGuVAufw},
        {form->StringGridGuVErtr, rewe->StringGridGuVErtr}};
    for (const auto& [finance, accounting] : grids)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(column(*accounting, j), column(*finance, j)) << finance->Name().toStdString();

    // ... and the finance topic a file the accounting topic wrote.
    script.fileName(QStringLiteral("zurueck"));
    rewe->BitBtn4->Click();
    EXPECT_EQ(script.last().text, "Datei wurde gespeichert");
    form->ButtonKennzahlen->Click();
    script.fileName(QStringLiteral("zurueck.bil"));
    form->BitBtn1->Click();
    EXPECT_EQ(script.last().text, "Datei wurde geladen");
    EXPECT_EQ(form->SpinEditBilanz->Value(), 3);
    for (const auto& [finance, accounting] : grids)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(column(*finance, j), column(*accounting, j)) << finance->Name().toStdString();
    EXPECT_TRUE(Finanz.Bilanz.GuvPresent);
    ReWeQuitConfirmed = true;
    delete rewe.data();
}

TEST_F(FinanzBilanzTest, SaveAndEvaluationWithoutBalanceEntryAreRefused)
{
    ui::DialogScript script;
    const QString missing =
        QStringLiteral("Für Unternehmen / Periode 1 fehlen die Bilanzdaten.\nBitte Eingabe prüfen");
    form->ButtonKennzahlen->Click();
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts(), QStringList({missing}));
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Bilanz"))).isEmpty());

    // Only an income statement: neither evaluated nor saved; the balance
    // entry opens with the keys on its first cell.
    form->ButtonKennzahlen->Click();
    form->SpinEditBilanz->SetValue(2);
    enterSales(2, "500");
    ASSERT_TRUE(form->BitBtn6->Visible());
    script.clearShown();
    form->BitBtn6->Click();
    EXPECT_EQ(script.texts(), QStringList({missing}));
    EXPECT_FALSE(form->PanelBilanzAus->Visible());
    EXPECT_TRUE(form->StringGridBilAktiv->hasFocus());
    EXPECT_EQ(form->StringGridBilAktiv->Col(), 1);
    EXPECT_EQ(form->StringGridBilAktiv->Row(), 1);
    script.clearShown();
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts(), QStringList({missing}));
    EXPECT_DOUBLE_EQ(Finanz.Bilanz.Kapitalumschlag[0], 0);
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Bilanz"))).isEmpty());

    // A cancelled save of a complete entry says so (and writes nothing).
    enterBalance(1);
    script.clearShown();
    script.cancel();
    form->BitBtn2->Click();
    ASSERT_EQ(script.shown().size(), 2);  // the dialog, then the message
    EXPECT_EQ(script.last().text, "Speichern abgebrochen");
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Bilanz"))).isEmpty());

    // A figure with more digits than the file holds would open as another
    // one: refused before the dialog.
    form->StringGridBilAktiv->SetCells(1, 2, QStringLiteral("1234567890123456"));
    script.clearShown();
    form->BitBtn2->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.last().text.contains("zu groß"));
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Bilanz"))).isEmpty());
}

TEST_F(FinanzBilanzTest, AfterAnIncomeStatementTheClearedScreenEvaluatesTheBalanceOnly)
{
    ui::DialogScript script;
    CreateChartWindow();
    // An income statement entry left by "Kennzahlen": the intro with its bar.
    form->ButtonKennzahlen->Click();
    form->BitBtnGuV->Click();
    form->ButtonKennzahlen->Click();
    EXPECT_TRUE(form->PanelBilanzButton->Visible());
    EXPECT_FALSE(form->RadioGroupGuVEin->Visible());
    EXPECT_TRUE(form->Memo->isVisible());

    for (const bool byClearButton : {false, true}) {
        enterBalance(3);
        enterSales(3, "2000");
        ASSERT_TRUE(Finanz.Bilanz.GuvPresent);
        if (byClearButton) {
            form->BitBtnBilLoeschen->Click();
            EXPECT_FALSE(form->BitBtn6->Visible());
            EXPECT_TRUE(form->StringGridGuVErtr->Cells(1, 1).isEmpty());
            form->BitBtn3->Click();
            for (int j = 1; j <= 3; ++j)
                enterBalanceExample(j);
            form->BitBtnBilanzEinEnde->Click();
        } else {
            enterBalance(3);  // "Kennzahlen" first
        }
        form->BitBtn6->Click();
        EXPECT_FALSE(form->BitBtn7->Visible()) << byClearButton;
        EXPECT_FALSE(Finanz.Bilanz.GuvPresent);
        form->BitBtnAnalyse->Click();
        EXPECT_EQ(form->RadioGroupGuV->Items().size(), 4);
        form->SpeedButton28->Click();
        processEvents();
        EXPECT_TRUE(FormDiagramm->RadioGroupBilanz->isVisible());
        EXPECT_FALSE(FormDiagramm->RadioGroupGuv->isVisible());
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
    }
}

TEST_F(FinanzBilanzTest, OpeningFiles)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    script.cancel();
    form->BitBtn1->Click();
    EXPECT_EQ(script.last().text, "Datei wurde nicht geladen");

    // Four companies: GuvPresent follows the earnings entered, also where
    // they equal the expense (a result of 0).
    for (const double sales : {0.0, 30.0}) {
        BalanceAnalysisState s;
        s.BilanzCount = 4;
        s.BilanzSlots[SlotSachanlagen] = {10, 20, 30, 40, 0};
        s.BilanzSlots[SlotUmsatzerloese][3] = sales;
        s.BilanzSlots[SlotMaterialaufwand][3] = 30;
        BilanzGuvSums(s, 4);
        ASSERT_TRUE(WriteBilanzFile(data.filePath(QStringLiteral("Bilanz/vier.bil")), s));
        form->ButtonKennzahlen->Click();
        script.fileName(QStringLiteral("vier.bil"));
        form->BitBtn1->Click();
        EXPECT_EQ(script.last().text, "Datei wurde geladen");
        EXPECT_EQ(form->SpinEditBilanz->Value(), 4);
        EXPECT_EQ(form->StringGridBilAktiv->ColCount(), 5);
        EXPECT_EQ(form->StringGridBilAktiv->Cells(4, 1), "40");
        EXPECT_TRUE(form->BitBtn6->Visible());
        EXPECT_FALSE(form->Memo->Visible());
        EXPECT_EQ(Finanz.Bilanz.GuvPresent, sales != 0);
    }

    // A count beyond five, or an item the entry refuses (a negative one;
    // the Bestandsänderungen keep their sign), changes nothing.
    TBilanzDatei record;
    record.count = 9;
    const auto writeRecord = [&](const char* name) {
        QFile bad(data.filePath(QStringLiteral("Bilanz/") + QString::fromLatin1(name)));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(EncodeBilanzDatei(record));
    };
    writeRecord("neun.bil");
    record.count = 1;
    record.slot[SlotSachanlagen][0] = -400000;
    writeRecord("negativ.bil");
    record.slot[SlotSachanlagen][0] = 400000;
    record.slot[SlotPersonalaufwand][4] = -1;
    writeRecord("negativ5.bil");
    // A result other than the items give contradicts them.
    record.slot[SlotPersonalaufwand][4] = 0;
    record.slot[SlotUeberschuss][0] = 30;
    writeRecord("ergebnis.bil");
    record.slot[SlotUeberschuss][0] = 0;
    for (const char* name : {"neun.bil", "negativ.bil", "negativ5.bil", "ergebnis.bil"}) {
        script.fileName(QString::fromLatin1(name));
        form->BitBtn1->Click();
        // The message says what is wrong.
        EXPECT_TRUE(script.last().text.startsWith("Datei konnte nicht richtig gelesen werden\n"))
            << name;
        EXPECT_GT(script.last().text.size(), 45) << name;
        EXPECT_EQ(Finanz.Bilanz.BilanzCount, 4);
        EXPECT_EQ(form->StringGridBilAktiv->Cells(4, 1), "40");
    }
    record.slot[SlotPersonalaufwand][4] = 0;
    record.slot[SlotBestandsaenderungen][0] = -30;
    record.slot[SlotSummeErtrag][0] = -30;
    record.slot[SlotUeberschuss][0] = -30;
    writeRecord("bestand.bil");
    script.fileName(QStringLiteral("bestand.bil"));
    form->BitBtn1->Click();
    EXPECT_EQ(script.last().text, "Datei wurde geladen");
    EXPECT_EQ(form->StringGridGuVErtr->Cells(1, 2), "-30");
}

// A case corrected after its first evaluation, saved, reopened and
// evaluated unchanged gives the corrected figures, with its income
// statement also where the earnings equal the expense.
TEST_F(FinanzBilanzTest, ACorrectedCaseReopensAsCorrected)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    enterBalance(1);
    form->BitBtnGuV->Click();
    form->StringGridGuVAufw->SetCells(1, 1, QStringLiteral("2000,5"));
    form->StringGridGuVErtr->SetCells(1, 1, QStringLiteral("2000,5"));
    form->BitBtnGUVEinEnde->Click();
    form->BitBtn6->Click();
    ASSERT_TRUE(form->PanelBilanzAus->Visible());
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 9).trimmed(), "1.000,00");

    form->SpeedButton26->Click();
    form->BitBtn3->Click();
    form->StringGridBilAktiv->SetCells(1, 1, QStringLiteral("500,25"));
    form->BitBtnBilanzEinEnde->Click();
    form->BitBtn6->Click();
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 9).trimmed(), "1.100,25");
    form->SpeedButton26->Click();
    script.fileName(QStringLiteral("korrigiert"));
    form->BitBtn2->Click();
    ASSERT_TRUE(QFile::exists(data.filePath(QStringLiteral("Bilanz/korrigiert.bil"))));

    form->BitBtnBilLoeschen->Click();
    script.fileName(QStringLiteral("korrigiert.bil"));
    form->BitBtn1->Click();
    EXPECT_EQ(script.last().text, "Datei wurde geladen");
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 1), "500,25");
    form->BitBtn6->Click();
    ASSERT_TRUE(form->PanelBilanzAus->Visible());
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 9).trimmed(), "1.100,25");
    EXPECT_EQ(form->StringGridBilPassiv->Cells(1, 1).trimmed(), "550,25");
    EXPECT_TRUE(form->BitBtn7->Visible());
    form->BitBtn7->Click();
    EXPECT_EQ(form->StringGridGuV->Cells(1, 1).trimmed(), "2.000,50");
    EXPECT_EQ(form->StringGridGuV->Cells(1, 14).trimmed(), "0,00");
}

// Each step that opens the entry grids, and Enter from one grid into the
// next, starts at the grid's first entry cell, wherever its cursor was left.
TEST_F(FinanzBilanzTest, EnterIntoAGridStartsAtItsFirstEntryCell)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    enterBalance(2);
    form->BitBtn6->Click();
    form->SpeedButton26->Click();
    form->StringGridBilAktiv->MoveTo(2, 5);
    form->StringGridBilPassiv->MoveTo(2, 3);
    form->BitBtn3->Click();
    EXPECT_TRUE(form->StringGridBilAktiv->hasFocus());
    EXPECT_EQ(form->StringGridBilAktiv->Col(), 1);
    EXPECT_EQ(form->StringGridBilAktiv->Row(), 1);
    EXPECT_EQ(form->StringGridBilPassiv->Col(), 1);
    EXPECT_EQ(form->StringGridBilPassiv->Row(), 1);

    // From the last asset cell on to the liabilities, left at their last cell.
    form->StringGridBilPassiv->MoveTo(2, 3);
    form->StringGridBilAktiv->MoveTo(2, BilanzAssetRows);
    form->StringGridBilAktiv->SetFocus();
    testing_ui::enter();
    processEvents();
    EXPECT_TRUE(form->StringGridBilPassiv->hasFocus());
    EXPECT_EQ(form->StringGridBilPassiv->Col(), 1);
    EXPECT_EQ(form->StringGridBilPassiv->Row(), 1);

    form->BitBtnBilanzEinEnde->Click();
    form->StringGridGuVAufw->MoveTo(2, 4);
    form->BitBtnGuV->Click();
    EXPECT_TRUE(form->StringGridGuVAufw->hasFocus());
    EXPECT_EQ(form->StringGridGuVAufw->Col(), 1);
    EXPECT_EQ(form->StringGridGuVAufw->Row(), 1);
}

// A smaller count drops the grids' columns beyond it: with typed figures
// there it asks; "Nein" keeps the columns and sets the count back.
TEST_F(FinanzBilanzTest, ASmallerCountAsksBeforeTypedColumnsGo)
{
    ui::DialogScript script;
    openBalanceGrids(3);
    form->StringGridBilAktiv->SetFocus();
    form->StringGridBilAktiv->MoveTo(3, 1);
    testing_ui::type("300\r");
    for (TBitBtn* entry : {form->BitBtn3, form->BitBtnGuV}) {
        script.clearShown();
        form->SpinEditBilanz->SetValue(2);
        script.no();
        entry->Click();
        ASSERT_EQ(script.shown().size(), 1) << entry->Name().toStdString();
        EXPECT_EQ(script.last().text, loweredQuestion(3, 2));
        EXPECT_EQ(form->SpinEditBilanz->Value(), 3);
        EXPECT_EQ(form->StringGridBilAktiv->ColCount(), 4);
        EXPECT_EQ(form->StringGridBilAktiv->Cells(3, 1), "300");
    }
    script.clearShown();
    form->SpinEditBilanz->SetValue(4);  // more columns drop nothing
    form->BitBtn3->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(form->StringGridBilAktiv->Cells(3, 1), "300");
    form->SpinEditBilanz->SetValue(2);
    script.yes();
    form->BitBtn3->Click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(form->StringGridBilAktiv->ColCount(), 3);
}

// "Öffnen" over typed figures asks as a new case does ("Nein" the
// default): "Nein" keeps them without a file dialog; a cancelled dialog
// leaves them at stake.
TEST_F(FinanzBilanzTest, OpeningOverTypedFiguresAsks)
{
    ui::DialogScript script;
    BalanceAnalysisState s;
    s.BilanzCount = 1;
    s.BilanzSlots[SlotSachanlagen] = {10, 0, 0, 0, 0};
    ASSERT_TRUE(WriteBilanzFile(data.filePath(QStringLiteral("Bilanz/eins.bil")), s));
    openBalanceGrids(1);
    form->StringGridBilAktiv->SetFocus();
    form->StringGridBilAktiv->MoveTo(1, 1);
    testing_ui::type("777\r");
    ASSERT_TRUE(ui::HasTypedWork(form));
    // Enter after a typed figure goes one row down.
    EXPECT_EQ(form->StringGridBilAktiv->Row(), 2);

    script.no();
    form->BitBtn1->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 1), "777");

    script.yes().cancel();
    form->BitBtn1->Click();
    EXPECT_EQ(script.last().text, "Datei wurde nicht geladen");
    EXPECT_TRUE(ui::HasTypedWork(form));

    script.clearShown();
    script.yes().fileName(QStringLiteral("eins.bil"));
    form->BitBtn1->Click();
    EXPECT_EQ(script.last().text, "Datei wurde geladen");
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 1), "10");
    EXPECT_FALSE(ui::HasTypedWork(form));
    script.clearShown();
    script.fileName(QStringLiteral("eins.bil"));
    form->BitBtn1->Click();               // nothing typed: no question
    EXPECT_EQ(script.shown().size(), 2);  // the dialog and its message
}

TEST_F(FinanzBilanzTest, PrintingTheKeyFigurePagesAndTheBalanceGrids)
{
    ui::DialogScript script;
    ui::TPrinter& printer = ui::Printer();
    startPrinterRecord();

    // Five companies from "Ergebnis": the pages in portrait, no dialog,
    // and the landscape flag left set.
    enterBalance(5);
    enterSales(5, "2000");
    form->BitBtn6->Click();
    form->BitBtnAnalyse->Click();
    ForceLandscape = false;
    script.clearShown();
    form->SpeedButton27->Click();
    EXPECT_EQ(shownOf(script, ui::DialogKind::Print), 0);
    EXPECT_NE(printer.Canvas().FirstText(QStringLiteral("SONSTIGE KENNZAHLEN")), nullptr);
    EXPECT_EQ(printer.Orientation(), ui::poPortrait);
    EXPECT_TRUE(ForceLandscape);

    // Two companies from "   Bilanz": one grid job in portrait.
    enterBalance(2);
    form->BitBtn6->Click();
    form->BitBtn8->Click();
    script.clearShown();
    script.ok();
    form->SpeedButton27->Click();
    EXPECT_EQ(shownOf(script, ui::DialogKind::Print), 1);
    EXPECT_NE(printer.Canvas().FirstText(QStringLiteral("Bilanz")), nullptr);
    EXPECT_EQ(printer.Canvas().FindTexts(QStringLiteral("SONSTIGE KENNZAHLEN")).size(), 0);
    EXPECT_EQ(printer.Orientation(), ui::poPortrait);
    EXPECT_FALSE(ForceLandscape);
    stopPrinterRecord();
}

// Small items at the top of the expense bar (interest, extraordinary
// expenses) keep their names apart beside it, each still by its part.
TEST_F(FinanzBilanzTest, ExpenseStructureNamesOfThinPartsStandApart)
{
    ui::DialogScript script;
    CreateChartWindow();
    enterBalance(1);
    form->BitBtnGuV->Click();
    const char* expenses[6] = {"300000", "250000", "60000", "20000", "40000", "5000"};
    for (int r = 0; r < 6; ++r)
        form->StringGridGuVAufw->SetCells(1, r + 1, QString::fromLatin1(expenses[r]));
    form->StringGridGuVErtr->SetCells(1, 1, QStringLiteral("750000"));
    form->BitBtnGUVEinEnde->Click();
    form->BitBtn6->Click();
    ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    chart.SetRecording(true);
    form->SpeedButton28->Click();
    processEvents();
    chart.ClearRecord();
    FormDiagramm->RadioGroupGuv->SetItemIndex(1);
    FormDiagramm->RadioGroupGuv->OnClick();
    const ui::CanvasOp* interest = chart.FirstText(QStringLiteral("  Zinsen"));
    const ui::CanvasOp* extra = chart.FirstText(QStringLiteral("  a.o.Aufw."));
    ASSERT_NE(interest, nullptr);
    ASSERT_NE(extra, nullptr);
    EXPECT_GE(interest->P1.y() - extra->P1.y(), chart.TextHeight(extra->Text));
    EXPECT_TRUE(testsupport::AuditSheet(chart, FormDiagramm->Blatt).isEmpty());
}

TEST_F(FinanzBilanzTest, EnterWalksThroughTheGridsAndShiftOrCtrlClickSwitchesTheFont)
{
    openBalanceGrids(2);
    TStringGrid* passiv = form->StringGridBilPassiv;
    passiv->SetFocus();
    passiv->MoveTo(1, BilanzLiabilityRows);
    QChar key(u'\r');
    passiv->OnKeyPress(key);
    EXPECT_EQ(passiv->Col(), 2);
    EXPECT_EQ(passiv->Row(), 1);
    passiv->MoveTo(2, BilanzLiabilityRows);
    key = QChar(u'\r');
    passiv->OnKeyPress(key);
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnBilanzEinEnde);

    for (TStringGrid* grid : {form->StringGrid, form->StringGridBilAktiv, form->StringGridGuV}) {
        grid->OnMouseDown(mbLeft, ssShift, 0, 0);
        EXPECT_EQ(grid->FontName(), "Courier New") << grid->Name().toStdString();
        grid->OnMouseDown(mbLeft, ssCtrl, 0, 0);
        EXPECT_EQ(grid->FontName(), "Arial");
    }
}

}  // namespace

namespace {

// Going to another sub-program and back keeps the typed figures without a
// question: nothing is lost. The screen's own button asks before it starts
// A switch over a balance typed and not saved asks, naming it; "Nein" keeps
// it, "Ja" drops it for good: back again, the entry starts empty. A balance
// held in a file comes back as it was, without a question.
TEST_F(FinanzBilanzTest, ASwitchOverTheBalanceAsksAndYesDropsItForGood)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    openBalanceGrids(1);
    enterBalanceExample(1);
    ui::MarkWorkTyped(form);  // as typing the example does
    form->BitBtnBilanzEinEnde->Click();
    ASSERT_TRUE(ui::HasTypedWork(form));
    const QString typed = form->StringGridBilAktiv->Cells(1, 1);
    ASSERT_FALSE(typed.trimmed().isEmpty());

    script.clearShown();
    script.no();
    form->ButtonEigen->Click();
    EXPECT_EQ(script.texts(),
              QStringList{ui::StartOverQuestion(QStringLiteral("zu den Kennzahlen"))});
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 1), typed);
    EXPECT_TRUE(form->PanelBilanz->Visible());

    // Saved and evaluated, it comes back without a question, each figure in
    // its own row.
    const auto column = [](const TStringGrid* g) {
        QStringList cells;
        for (int r = 1; r < g->RowCount(); ++r)
            cells << g->Cells(1, r);
        return cells;
    };
    const QStringList assets = column(form->StringGridBilAktiv);
    const QStringList liabilities = column(form->StringGridBilPassiv);
    ui::MarkWorkKept(form);
    form->BitBtn6->Click();
    form->ButtonEigen->Click();
    form->ButtonKennzahlen->Click();
    EXPECT_EQ(script.shown().size(), 1) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->BitBtn6->Visible());
    form->BitBtn3->Click();
    EXPECT_EQ(column(form->StringGridBilAktiv), assets);
    EXPECT_EQ(column(form->StringGridBilPassiv), liabilities);
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_EQ(script.shown().size(), 1) << script.texts().join('|').toStdString();

    ui::MarkWorkTyped(form);
    script.yes();
    form->ButtonEigen->Click();
    EXPECT_EQ(script.shown().size(), 2);
    form->ButtonKennzahlen->Click();
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(form->StringGridBilAktiv->Cells(1, 1).trimmed().isEmpty());
    EXPECT_FALSE(form->BitBtn6->Visible());
    EXPECT_EQ(form->SpinEditBilanz->Value(), 1);
}

// During the income statement entry the count stays on show, locked.
TEST_F(FinanzBilanzTest, CountIsLockedDuringTheIncomeStatementEntry)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    enterBalance(2);
    form->BitBtnGuV->Click();
    EXPECT_FALSE(form->SpinEditBilanz->Enabled());
    form->StringGridGuVErtr->SetCells(1, 1, QStringLiteral("1000"));
    form->StringGridGuVErtr->SetCells(2, 1, QStringLiteral("1000"));
    form->BitBtnGUVEinEnde->Click();
    EXPECT_TRUE(form->SpinEditBilanz->Enabled());
}

}  // namespace

namespace {

// A refused cell gets the keys and is named; a company the count adds
// without figures is named as missing; a lowered count asks at every
// button that takes it, and "Nein" keeps every figure.
TEST_F(FinanzBilanzTest, RefusalsNameTheCellAndLoweredCountsAsk)
{
    ui::DialogScript script;
    openBalanceGrids(1);
    const char* typed[] = {"100", "200", "300", "400", "500", "600"};
    for (int r = 0; r < 6; ++r)
        form->StringGridBilAktiv->SetCells(1, r + 1, QString::fromLatin1(typed[r]));
    form->StringGridBilPassiv->SetCells(1, 1, QStringLiteral("700"));
    form->StringGridBilPassiv->SetCells(1, 2, QStringLiteral("abc"));
    form->StringGridBilPassiv->SetCells(1, 3, QStringLiteral("300"));
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Unternehmen / Periode 1, kurzfristige verbindlichkeiten: \"abc\" ist "
                          "keine Zahl.\nBitte Eingabe prüfen"});
    EXPECT_TRUE(form->StringGridBilPassiv->hasFocus());
    EXPECT_EQ(form->StringGridBilPassiv->Col(), 1);
    EXPECT_EQ(form->StringGridBilPassiv->Row(), 2);
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 6), "600");

    // Two companies typed, the count raised to 3: company 3 is missing.
    openBalanceGrids(2);
    EnterBalanceExample(*form, 1);
    EnterBalanceExample(*form, 2);
    form->BitBtnBilanzEinEnde->Click();
    form->SpinEditBilanz->SetValue(3);
    script.clearShown();
    form->BitBtn6->Click();
    EXPECT_EQ(script.texts(), QStringList{"Für Unternehmen / Periode 3 fehlen die "
                                          "Bilanzdaten.\nBitte Eingabe prüfen"});
    EXPECT_TRUE(form->StringGridBilAktiv->hasFocus());
    EXPECT_EQ(form->StringGridBilAktiv->Col(), 3);
    EXPECT_EQ(form->StringGridBilAktiv->Cells(2, 1), "400");

    // Back to two, evaluated; then 1 typed: "Auswertung" asks, "Nein"
    // keeps both companies.
    form->SpinEditBilanz->SetValue(2);
    form->BitBtn3->Click();
    form->BitBtnBilanzEinEnde->Click();
    ui::MarkWorkTyped(form);  // the figures as typed by the user
    form->SpinEditBilanz->SetValue(1);
    script.clearShown();
    script.no();
    form->BitBtn6->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, loweredQuestion(2, 1));
    EXPECT_EQ(form->SpinEditBilanz->Value(), 2);
    EXPECT_FALSE(form->PanelBilanzAus->Visible());
    form->BitBtn6->Click();
    EXPECT_EQ(Finanz.Bilanz.BilanzCount, 2);
    EXPECT_DOUBLE_EQ(Finanz.Bilanz.slot(SlotGesamtvermoegen, 2), 1000);

    // "Speichern" asks alike.
    form->SpeedButton26->Click();
    form->SpinEditBilanz->SetValue(1);
    script.clearShown();
    script.no();
    form->BitBtn2->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, loweredQuestion(2, 1));
    EXPECT_EQ(form->SpinEditBilanz->Value(), 2);
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Bilanz"))).isEmpty());
}

}  // namespace
