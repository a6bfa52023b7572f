// The investment form driven as a user drives it: each screen from entry
// through evaluation, tables, files, print and chart window.
#include "finance/Investition.h"
#include "finance/U_Exkurs.h"
#include "finance/U_Inv.h"
#include "finance/allg_fkt.h"
#include "finance/tests/FinanzFormFixture.h"
#include "finance/tests/GridFit.h"
#include "finance/tests/InkBox.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopBarFocusCheck.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class FormInvTest
    : public FinanceFormFixtureOf<TFormInv, FormInv, RegisterInvestition, ChartQuitConfirmed> {
protected:
    // Opens the dynamic entry for count alternatives over years.
    void startDynamicEntry(int count, int years, bool vary, const QString& rate = "10",
                           const QString& tax = "")
    {
        form->ButtonDyn->Click();
        form->SpinEditInvZahl->SetValue(count);
        form->SpinEditInvZeit->SetValue(years);
        form->RadioGroupEinAus->SetItemIndex(vary ? 1 : 0);
        form->Edit2Dyn->SetText(rate);
        form->Edit1Dyn->SetText(tax);
        form->BitBtnDynEin->Click();
    }

    // Receipts and payments of the current alternative in the entry grid.
    void enterPayments(const QString& sum, const QStringList& receipts,
                       const QString& residual = "0")
    {
        form->EditInvSumme->SetText(sum);
        form->EditInvRestwert->SetText(residual);
        for (int j = 0; j < receipts.size(); ++j) {
            form->StringGrid->SetCells(1, j + 2, receipts[j]);
            form->StringGrid->SetCells(2, j + 2, "0");
        }
    }

    // One or two static alternatives with constant figures.
    void enterStatic(TEdit* sum, const QStringList& row)
    {
        sum->SetText("100000");
        for (int c = 0; c < row.size(); ++c)
            form->StringGrid->SetCells(c + 1, 2, row[c]);
    }

    // DYNAMISCH at 10 %: two alternatives of 100 000 over five years with
    // constant surpluses of 30 000 and 40 000, entered and evaluated.
    void evaluateTwoDynamicAlternatives()
    {
        startDynamicEntry(2, 5, false);
        enterPayments("100000", {"30000"});
        form->BitBtnInvVor->Click();
        enterPayments("100000", {"40000"});
        form->ButtonInvEin->Click();
        form->BitBtnDynAus->Click();
    }

    // VERGLEICH at 8 %: the entry of count alternatives over years opened.
    void startComparisonEntry(int count, int years)
    {
        form->ButtonVergl->Click();
        form->SpinEditVerglZahl->SetValue(count);
        form->SpinEditVerglZeit->SetValue(years);
        form->Edit2Vergl->SetText("8");
        form->BitBtnVerglEin->Click();
    }

    // VERGLEICH at 8 % over five years: two alternatives of 100 000 with
    // 1 000 pieces at the given prices, the first with a residual value.
    void enterTwoComparisonAlternatives(const QString& price1, const QString& price2)
    {
        startComparisonEntry(2, 5);
        enterStatic(form->EditVerglSumme, {"1000", "20000", "30", price1});
        form->EditVerglRestwert->SetText("5000");
        form->BitBtn2->Click();
        enterStatic(form->EditVerglSumme, {"1000", "30000", "20", price2});
        form->Button1->Click();
    }

    int rowWith(int col, const QString& text) const
    {
        for (int r = 0; r < form->StringGrid->RowCount(); ++r)
            if (form->StringGrid->Cells(col, r) == text)
                return r;
        return -1;
    }
};

TEST_F(FormInvTest, CreationAndTheMenuButton)
{
    EXPECT_EQ(form->Caption(), "INVESTITIONSRECHNUNG");
    EXPECT_EQ(form->HelpFile(), programDir.filePath("qwix4.hlp"));
    EXPECT_EQ(InvForm.InvDataDir, "/home/lern/quarvel/daten/invest");
    EXPECT_EQ(InvForm.InvCurrencyParen, "(\u20AC)");
    EXPECT_DOUBLE_EQ(form->AfaMaxRate, 25);
    EXPECT_FALSE(ChartQuitConfirmed);
    for (TPanel* p :
         {form->PanelDyn, form->PanelStat, form->PanelVergl, form->PanelKV, form->PanelStringGrid})
        EXPECT_FALSE(p->Visible()) << p->Name().toStdString();
    EXPECT_TRUE(menu->ButtonByCaption("Investition")->isEnabled());
    const ChartRegistry::ChartTopic* topic = ChartRegistry::FindTopic(Module::Investition);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->name, "Investition");
    EXPECT_EQ(topic->quitConfirmed, &ChartQuitConfirmed);

    testing_ui::showActive(form);
    ui::DialogScript script;
    script.no();
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(script.last().text,
              "Wollen Sie den Programmteil Investitionsrechnung wirklich beenden?");
}

TEST_F(FormInvTest, DynamicScreenFromEntryToPrint)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(1, 5, false);
    EXPECT_TRUE(form->PanelInvEin->Visible());
    EXPECT_EQ(form->StringGrid->RowCount(), 3);  // constant: one data row
    enterPayments("100000", {"30000"});
    form->ButtonInvEin->Click();
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_TRUE(form->BitBtnDynAus->Visible());
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(InvData.GrossSurplus[1][j], 30000);

    // Evaluated with the keyboard: the focus goes into the output, never
    // onto a top button that the next Enter or Space would press.
    form->BitBtnDynAus->SetFocus();
    ASSERT_EQ(Focused(), form->BitBtnDynAus);
    testing_ui::enter();
    processEvents();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelDynAus->Visible());
    EXPECT_EQ(Focused(), form->BitBtnDynNeu) << Focused()->objectName().toStdString();
    EXPECT_FALSE(form->BitBtn4->Visible());  // no tax

    form->BitBtnDynAus1->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DYNAMISCHE INVESTITIONSRECHNUNG");
    const int cv = rowWith(1, "KAPITALWERT (SUMME BARWERTE)");
    ASSERT_GT(cv, 0);
    EXPECT_EQ(form->StringGrid->Cells(3, cv).trimmed(), "13.723,60 \u20AC");
    form->BitBtnDynAus2->Click();
    const int statisch = rowWith(1, "- statisch ");
    ASSERT_GT(statisch, 0);
    EXPECT_EQ(form->StringGrid->Cells(2, statisch).trimmed(), "3,33 J");

    // A second evaluation gives the same figures.
    form->BitBtnDynNeu->Click();
    form->BitBtnDynAus->Click();
    EXPECT_NEAR(InvData.CapitalValue[1], 13723.60, 0.01);

    form->BitBtnDynAus1->Click();
    const int width1 = form->StringGrid->ColWidths(1);
    startPrinterRecord();
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnDynDruck->Click();
    SetPrintDialogOwner(nullptr);
    EXPECT_NE(ui::Printer().Canvas().FirstText("KAPITALWERT (SUMME BARWERTE)"), nullptr);
    EXPECT_EQ(ui::Printer().Orientation(), ui::poLandscape);
    stopPrinterRecord();
    EXPECT_EQ(form->StringGrid->ColWidths(1), width1);

    script.yes();
    form->BitBtnEnde->Click();
    processEvents();
    EXPECT_TRUE(ChartQuitConfirmed);
}

TEST_F(FormInvTest, DynamicEntryStepsAndRefusals)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(3, 2, true);
    for (int alt = 1; alt <= 3; ++alt) {
        enterPayments(QString::number(100 * alt), {"80", "80"});
        form->BitBtnInvVor->Click();
    }
    EXPECT_EQ(InvData.CurrentAlternative, 3);  // stays at the last, silently
    // A figure refused names itself and gets the keys, on "<" as on
    // "Eingabe beenden".
    form->StringGrid->SetCells(1, 2, "x");
    const std::function<void()> presses[] = {[&] { form->BitBtnInvZurueck->Click(); },
                                             [&] { form->ButtonInvEin->Click(); }};
    for (const auto& press : presses) {
        script.clearShown();
        form->StringGrid->MoveTo(2, 3);
        press();
        processEvents();
        EXPECT_EQ(InvData.CurrentAlternative, 3);  // no step
        EXPECT_EQ(script.texts(),
                  QStringList{"Einzahlungen im Jahr 1 bitte als ganze Zahl eingeben!"});
        EXPECT_TRUE(form->PanelInvEin->Visible());
        EXPECT_EQ(form->StringGrid->Col(), 1);
        EXPECT_EQ(form->StringGrid->Row(), 2);
        EXPECT_TRUE(form->StringGrid->isAncestorOf(Focused()) || Focused() == form->StringGrid);
    }
    form->BitBtnDynAus->Click();
    EXPECT_EQ(script.last().text, "Erst Eingabe beenden!");
    form->StringGrid->SetCells(1, 2, "80");
    form->ButtonInvEin->Click();

    script.clearShown();
    form->Edit2Dyn->SetText("-1");
    form->BitBtnDynAus->Click();
    EXPECT_EQ(script.last().text, "Fehler bei der Eingabe des Kalkulationszinsfußes\n"
                                  "Kalkulationszinsfuß in %: eine Zahl von 0 bis unter 100");
    form->Edit2Dyn->SetText("10");
    form->Edit1Dyn->SetText("100");
    form->BitBtnDynAus->Click();
    EXPECT_EQ(script.last().text, "Fehler bei der Eingabe des Steuersatzes\nPauschaler "
                                  "Gewinnsteuersatz in %: eine Zahl von 0 bis unter 100");

    // Differing sums: the hint once per table.
    form->Edit1Dyn->SetText("40");
    form->RadioGroupAbschr->SetItemIndex(0);
    script.clearShown();
    form->BitBtnDynAus->Click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.last().text.contains("DIFFERENZINVESTITION"));
    EXPECT_DOUBLE_EQ(InvData.NetCalcRate, 6);
    EXPECT_TRUE(form->BitBtn4->Visible());
    script.clearShown();
    form->BitBtn4->Click();  // the tax note from the second evaluation on
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.last().text.endsWith("beträgt  6,00 % ."));
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              "ÜBERSCHÜSSE UNTER BERÜCKSICHTIGUNG VON GEWINNSTEUERN");
    form->BitBtnAVor->Click();
    EXPECT_EQ(InvData.CurrentAlternative, 2);
    EXPECT_EQ(form->LabelDynNr->Caption(), " 2.");
}

TEST_F(FormInvTest, DynamicFileSavedAndOpened)
{
    QTemporaryDir data;
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(1, 5, false);
    enterPayments("100000", {"30000"}, "10000");
    form->ButtonInvEin->Click();
    // A term changed after the entry is no case entered: no save.
    form->SpinEditInvZeit->SetValue(7);
    form->BitBtnDynSpeichern->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Eingabefehler!\nDie Laufzeit (7 Jahre) stimmt nicht mit der Eingabe "
                          "(5 Jahre) überein.\nBitte mit \"Eingabe\" die Daten dazu eingeben oder "
                          "die Laufzeit wieder auf 5 Jahre stellen."});
    EXPECT_EQ(InvData.InvYears, 5);
    form->SpinEditInvZeit->SetValue(5);
    // A cancelled save says nothing and takes nothing from the screen.
    script.clearShown();
    form->Edit2Dyn->SetText("8");
    script.cancel();
    form->BitBtnDynSpeichern->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().at(0).filter, "Dynamisch|*.dyn");
    EXPECT_DOUBLE_EQ(InvData.CalcRate, 0);
    EXPECT_TRUE(QDir(data.path()).isEmpty());
    form->Edit2Dyn->SetText("10");
    script.clearShown();
    script.fileName("projekt");
    form->BitBtnDynSpeichern->Click();
    EXPECT_EQ(script.shown().at(0).filter, "Dynamisch|*.dyn");
    EXPECT_EQ(script.last().text, "Datei wurde gespeichert");

    form->ButtonDyn->Click();  // everything reset
    EXPECT_EQ(InvData.InvestSum[1], 0);
    script.cancel();
    form->BitBtnDynLaden->Click();
    EXPECT_EQ(script.last().text, "Datei kann nicht geladen werden!");
    script.fileName("projekt.dyn");
    form->BitBtnDynLaden->Click();
    EXPECT_TRUE(form->BitBtnDynAus->Visible());
    EXPECT_EQ(form->Edit2Dyn->Text(), "10,00");
    EXPECT_EQ(form->SpinEditInvZeit->Value(), 5);
    script.clearShown();
    form->BitBtnDynAus->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_NEAR(InvData.CapitalValue[1], 19932.82, 0.01);
}

// Each screen opens only its own kind of case: a comparison file opened on
// DYNAMISCH is refused with its reason and the case on screen stays.
TEST_F(FormInvTest, TheDynamicScreenRefusesAComparisonFile)
{
    QTemporaryDir data;
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    ui::DialogScript script;
    startComparisonEntry(1, 3);
    enterStatic(form->EditVerglSumme, {"100", "1", "1,005", "2,6755"});
    form->Button1->Click();
    script.fileName("vergleich");
    form->BitBtnVerglSpeichern->Click();
    ASSERT_EQ(script.last().text, "Datei wurde gespeichert");

    startDynamicEntry(1, 2, false, "9");
    enterPayments("5000", {"3000"});
    form->ButtonInvEin->Click();
    script.clearShown();
    script.fileName("vergleich.vgl");
    form->BitBtnDynLaden->Click();
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_TRUE(script.texts().last().startsWith("Datei kann nicht geladen werden!\nDie Datei "
                                                 "(*.vgl) ist ein Fall von VERGLEICH"))
        << script.texts().last().toStdString();
    EXPECT_EQ(InvData.InvestSum[1], 5000);
    EXPECT_EQ(form->Edit2Dyn->Text(), "9");
    EXPECT_EQ(form->SpinEditInvZeit->Value(), 2);
}

// A rate with three decimals opens as saved: the field shows every digit
// held, the same case gives the same capital value, and a second save
// writes the same bytes. "Öffnen" over typed figures asks first.
TEST_F(FormInvTest, RatesWithThreeDecimalsOpenAsSaved)
{
    QTemporaryDir data;
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(1, 1, false, "7,125", "0");
    enterPayments("1000000", {"1100000"});
    form->ButtonInvEin->Click();
    form->BitBtnDynAus->Click();
    EXPECT_NEAR(InvData.CapitalValue[1], 26837.81, 0.01);  // 26.838 €
    form->BitBtnDynNeu->Click();
    script.fileName("zins");
    form->BitBtnDynSpeichern->Click();
    const QByteArray saved = testsupport::ReadAll(QDir(data.path()).filePath("zins.dyn"));
    ASSERT_EQ(saved.size(), InvestRecordSize);

    // A fresh case with a typed rate: "Nein" keeps it, "Ja" opens the file.
    form->ButtonDyn->Click();
    form->Edit2Dyn->SetFocus();
    testing_ui::type(QStringLiteral("5"));
    ASSERT_TRUE(ui::HasTypedWork(form));
    script.clearShown();
    script.fileName("zins.dyn").no();
    form->BitBtnDynLaden->Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].text, ui::OpenOverWorkQuestion());
    EXPECT_EQ(script.shown()[1].defaultButton, ui::mbNo);
    EXPECT_EQ(form->Edit2Dyn->Text(), "5");
    EXPECT_FALSE(form->BitBtnDynAus->Visible());
    script.fileName("zins.dyn").yes();
    form->BitBtnDynLaden->Click();
    EXPECT_EQ(form->Edit2Dyn->Text(), "7,125");
    EXPECT_EQ(form->Edit1Dyn->Text(), " 0,00");
    EXPECT_FALSE(ui::HasTypedWork(form));
    form->BitBtnDynAus->Click();
    EXPECT_NEAR(InvData.CapitalValue[1], 26837.81, 0.01);  // 26.838 €
    form->BitBtnDynAus1->Click();
    EXPECT_EQ(form->StringGrid->Cells(1, 1), "KALKULATIONSZINSFUSS 7,125 %");
    form->BitBtnDynNeu->Click();
    script.fileName("wieder");
    form->BitBtnDynSpeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(QDir(data.path()).filePath("wieder.dyn")), saved);

    // A rate the evaluation refuses is not saved either.
    form->Edit2Dyn->SetText("100");
    script.clearShown();
    form->BitBtnDynSpeichern->Click();
    EXPECT_EQ(script.texts(), QStringList{InvCalcRateRefusal()});
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2Dyn);
}

// Enter runs through the counts and rates of each screen as Tab does, and
// from the last one on to "Eingabe".
TEST_F(FormInvTest, EnterRunsThroughTheCountsAndRatesInScreenOrder)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    struct Screen {
        const char* name;
        TButton* button;
        QList<QWidget*> order;
    };
    const Screen screens[] = {
        {"DYNAMISCH",
         form->ButtonDyn,
         {form->SpinEditInvZahl, form->SpinEditInvZeit, form->Edit1Dyn, form->Edit2Dyn,
          form->BitBtnDynEin}},
        {"STATISCH",
         form->ButtonStat,
         {form->SpinEditStat1, form->SpinEditStat2, form->BitBtnStatEin}},
        {"VERGLEICH",
         form->ButtonVergl,
         {form->SpinEditVerglZahl, form->SpinEditVerglZeit, form->Edit2Vergl,
          form->BitBtnVerglEin}},
    };
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        sc.button->Click();
        processEvents();
        sc.order.first()->setFocus(Qt::TabFocusReason);
        processEvents();
        for (int i = 1; i < sc.order.size(); ++i) {
            testing_ui::enter();
            processEvents();
            EXPECT_EQ(Focused(), sc.order[i]) << i;
        }
        // Tab takes the same fields in the same order.
        sc.order.first()->setFocus(Qt::TabFocusReason);
        processEvents();
        for (int i = 1; i + 1 < sc.order.size(); ++i) {
            testing_ui::tab();
            processEvents();
            EXPECT_EQ(Focused(), sc.order[i]) << i;
        }
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// The payments choice while the entry is open starts the entry again: with
// typed figures at stake it asks, and "Nein" keeps the entry and the choice.
TEST_F(FormInvTest, APaymentsChoiceOverTypedFiguresAsks)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(1, 3, false);
    form->StringGrid->FocusCell(1, 2);
    testing_ui::type(QStringLiteral("50000"));
    ASSERT_TRUE(ui::HasTypedWork(form));
    script.no();
    form->RadioGroupEinAus->SetItemIndex(1);
    ASSERT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_EQ(form->RadioGroupEinAus->ItemIndex(), 0);
    EXPECT_EQ(form->StringGrid->RowCount(), 3);
    EXPECT_EQ(form->StringGrid->Cells(1, 2).trimmed(), "50000");
    script.yes();
    form->RadioGroupEinAus->SetItemIndex(1);
    EXPECT_EQ(form->StringGrid->RowCount(), 5);
}

// The file holds no depreciation kind: opened over a case with "degressiv"
// the choice on screen stays and the case takes it; after a start the
// choice is open and a taxed evaluation asks for it.
TEST_F(FormInvTest, AnOpenedFileAsksForTheDepreciationKindBeforeATaxedEvaluation)
{
    QTemporaryDir data;
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    ui::DialogScript script;
    auto evaluateFiveYears = [&](int kind) {
        startDynamicEntry(1, 5, false, "10", "40");
        enterPayments("100000", {"30000"}, "10000");
        form->ButtonInvEin->Click();
        form->RadioGroupAbschr->SetItemIndex(kind);
        script.clearShown();
        form->BitBtnDynAus->Click();
        return InvData.CapitalValue[1];
    };
    const double linear = evaluateFiveYears(0);
    const double degressive = evaluateFiveYears(1);
    ASSERT_NE(linear, degressive);
    EXPECT_EQ(form->LabelDynAbschrWert->Caption(), "geom.-degressiv mit Übergang zu linearer AfA");
    // The method reads alike on the payback table and the method details.
    form->BitBtnDynAus2->Click();
    EXPECT_EQ(form->LabelDynAbschrWert->Caption(), "geom.-degressiv mit Übergang zu linearer AfA");
    form->BitBtnDynAus3->Click();
    form->RadioGroupExkurs->SetItemIndex(0);
    EXPECT_EQ(form->LabelDynAbschrWert->Caption(), "geom.-degressiv mit Übergang zu linearer AfA");
    form->BitBtnDynNeu->Click();
    script.fileName("steuer");
    form->BitBtnDynSpeichern->Click();
    ASSERT_EQ(script.last().text, "Datei wurde gespeichert");

    // Opened over the degressive case on screen: the choice stays, and the
    // evaluation takes it without asking.
    script.clearShown();
    script.fileName("steuer.dyn");
    form->BitBtnDynLaden->Click();
    EXPECT_EQ(form->RadioGroupAbschr->ItemIndex(), 1);
    InvData.CapitalValue[1] = 0;
    script.clearShown();
    form->BitBtnDynAus->Click();
    EXPECT_FALSE(script.texts().contains("Bitte Abschreibungsart wählen!"));
    EXPECT_TRUE(form->PanelDynAus->Visible());
    EXPECT_DOUBLE_EQ(InvData.CapitalValue[1], degressive);
    EXPECT_EQ(form->LabelDynAbschrWert->Caption(), "geom.-degressiv mit Übergang zu linearer AfA");

    // In a fresh form (a new start) the same question, and linear when chosen.
    createForm();
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    form->ButtonDyn->Click();
    script.fileName("steuer.dyn");
    form->BitBtnDynLaden->Click();
    script.clearShown();
    form->BitBtnDynAus->Click();
    EXPECT_EQ(script.last().text, "Bitte Abschreibungsart wählen!");
    EXPECT_TRUE(form->PanelDynEin->Visible());
    EXPECT_EQ(Focused(), form->RadioGroupAbschr->Button(0));  // a key chooses
    testing_ui::pressKey(Focused(), Qt::Key_Space, QStringLiteral(" "));
    processEvents();
    ASSERT_EQ(form->RadioGroupAbschr->ItemIndex(), 0);
    form->BitBtnDynAus->Click();
    EXPECT_DOUBLE_EQ(InvData.CapitalValue[1], linear);
    EXPECT_EQ(form->LabelDynAbschrWert->Caption(), "linear");

    // Without taxes the kind plays no part: no question.
    form->BitBtnDynNeu->Click();
    script.fileName("steuer.dyn");
    form->BitBtnDynLaden->Click();
    form->Edit1Dyn->SetText("0");
    script.clearShown();
    form->BitBtnDynAus->Click();
    EXPECT_TRUE(form->PanelDynAus->Visible());
    EXPECT_FALSE(script.texts().contains("Bitte Abschreibungsart wählen!"));

    // A case typed in a fresh form asks the same: the panel would name no
    // kind while the tables worked one.
    createForm();
    testing_ui::showActive(form);
    startDynamicEntry(1, 1, false, "8", "30");
    enterPayments("1000", {"1500"});
    form->ButtonInvEin->Click();
    script.clearShown();
    form->BitBtnDynAus->Click();
    EXPECT_EQ(script.last().text, "Bitte Abschreibungsart wählen!");
    EXPECT_FALSE(form->PanelDynAus->Visible());
}

// The count the field shows is the count "Eingabe" and "Auswertung" take;
// lowered over an entered alternative it asks first: "Nein" keeps both
// alternatives and the count, "Ja" drops the second.
TEST_F(FormInvTest, ALowerCountAsksBeforeAButtonDropsAnAlternative)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonStat->Click();
    form->SpinEditStat1->SetValue(2);
    form->BitBtnStatEin->Click();
    enterStatic(form->EditStatSumme, {"1000", "20000", "30", "50"});
    form->BitBtnStatInvVor->Click();
    enterStatic(form->EditStatSumme, {"1000", "30000", "20", "60"});
    form->ButtonInvStatEin->Click();
    ASSERT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();

    for (TBitBtn* button : {form->BitBtnStatEin, form->BitBtnStatAus}) {
        SCOPED_TRACE(button->Caption().toStdString());
        form->SpinEditStat1->SetValue(1);
        script.clearShown();
        script.no();
        button->Click();
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts().first().startsWith(
            "Die Anzahl der Investitionsalternativen wird von 2 auf 1 verringert"));
        EXPECT_EQ(form->SpinEditStat1->Value(), 2);
        EXPECT_EQ(InvData.AlternativeCount, 2);
        EXPECT_EQ(InvData.InvestSum[2], 100000);
        EXPECT_FALSE(form->PanelStringGrid->Visible());
    }
    form->SpinEditStat1->SetValue(1);
    script.yes();
    form->BitBtnStatAus->Click();
    EXPECT_EQ(InvData.AlternativeCount, 1);
    EXPECT_EQ(InvData.InvestSum[2], 0);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "STATISCHE INVESTITIONSRECHNUNG");
    EXPECT_EQ(form->StringGrid->ColCount(), 3);  // one alternative
}

TEST_F(FormInvTest, StaticAndComparisonScreensWithTwoAlternatives)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonStat->Click();
    form->SpinEditStat1->SetValue(2);
    form->SpinEditStat2->SetValue(5);
    form->BitBtnStatEin->Click();
    EXPECT_FALSE(form->BitBtnStatEin->Visible());
    enterStatic(form->EditStatSumme, {"1000", "20000", "30", "50"});
    form->BitBtnStatInvVor->Click();
    enterStatic(form->EditStatSumme, {"1000", "30000", "20", "60"});
    form->ButtonInvStatEin->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    form->BitBtnStatAus->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "STATISCHE INVESTITIONSRECHNUNG");
    EXPECT_EQ(form->StringGrid->ColCount(), 5);
    EXPECT_EQ(form->StringGrid->Cells(0, 3).trimmed(), "1");  // constant: one year
    EXPECT_EQ(form->StringGrid->Cells(0, form->StringGrid->RowCount() - 1), "RENTABILITÄT");
    EXPECT_DOUBLE_EQ(InvData.Profitability[1], 0.0);  // profit 0: 50 000 - 50 000
    EXPECT_DOUBLE_EQ(InvData.Profitability[2], 10000 * 100 / 50000.0);

    enterTwoComparisonAlternatives("50", "60");
    form->Edit2Vergl->SetText("-2");
    form->BitBtnVerglAus->Click();
    EXPECT_EQ(script.last().text, InvCalcRateRefusal());
    EXPECT_TRUE(form->PanelVerglEin->Visible());
    form->Edit2Vergl->SetText("8");
    // Evaluated with the keyboard: the focus stays in the output.
    form->BitBtnVerglAus->SetFocus();
    ASSERT_EQ(Focused(), form->BitBtnVerglAus);
    testing_ui::enter();
    processEvents();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              "VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG");
    EXPECT_EQ(Focused(), form->BitBtnVerglNeu) << Focused()->objectName().toStdString();
    form->BitBtnverglAus1->Click();
    const double cv = InvData.CapitalValue[1];
    EXPECT_EQ(InvData.InvSurplus[1][5], InvData.InvSurplus[1][1] + 5000);
    form->BitBtn1->Click();
    form->BitBtnverglAus1->Click();
    EXPECT_DOUBLE_EQ(InvData.CapitalValue[1], cv);  // the residual value once
    form->BitBtnVergl2->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              "VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG");
    EXPECT_GT(rowWith(1, "- dynamisch "), 0);
}

// One "Eingabe von" group serves every alternative of an entry: stepping
// shows each alternative in the kind it was entered in, and storing it again
// keeps its figures.
TEST_F(FormInvTest, EachStaticAlternativeKeepsItsEntryKind)
{
    struct Screen {
        const char* name;
        std::function<void()> start;
        TEdit* sum;
        TRadioGroup* kind;
        TBitBtn *back, *next, *evaluate;
        TButton* finish;
    };
    const Screen screens[] = {
        {"STATISCH",
         [&] {
             form->ButtonStat->Click();
             form->SpinEditStat1->SetValue(2);
             form->SpinEditStat2->SetValue(1);
             form->BitBtnStatEin->Click();
         },
         form->EditStatSumme, form->RadioGroupStatArt, form->BitBtnStatInvZurueck,
         form->BitBtnStatInvVor, form->BitBtnStatAus, form->ButtonInvStatEin},
        {"VERGLEICH", [&] { startComparisonEntry(2, 1); }, form->EditVerglSumme, form->RadioGroup1,
         form->BitBtn3, form->BitBtn2, form->BitBtnVerglAus, form->Button1},
    };
    testing_ui::showActive(form);
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        ui::DialogScript script;
        s.start();
        s.kind->SetItemIndex(0);
        // Unit figures whose totals (22,5 and 37,5) the grid rounds.
        s.sum->SetText("1000");
        for (int c = 1; c <= 4; ++c)
            form->StringGrid->SetCells(c, 2, QStringList{"5", "10", "2,5", "7,5"}[c - 1]);
        s.next->Click();
        s.kind->SetItemIndex(1);
        ASSERT_EQ(form->StringGrid->FixedCols(), 5);
        s.sum->SetText("2000");
        form->StringGrid->SetCells(5, 2, "300");
        form->StringGrid->SetCells(6, 2, "400");
        s.back->Click();
        EXPECT_EQ(s.kind->ItemIndex(), 0);
        EXPECT_EQ(form->StringGrid->ColCount(), 5);
        EXPECT_EQ(form->StringGrid->Cells(3, 2).trimmed(), "2,5");
        s.next->Click();
        EXPECT_EQ(s.kind->ItemIndex(), 1);
        EXPECT_EQ(form->StringGrid->Cells(5, 2).trimmed(), "300");
        s.finish->Click();
        s.evaluate->Click();
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
        EXPECT_EQ(InvData.InvFixedCost[1][1], 10);
        EXPECT_DOUBLE_EQ(InvData.UnitVarCost[1][1], 2.5);
        EXPECT_DOUBLE_EQ(InvData.UnitPrice[1][1], 7.5);
        EXPECT_DOUBLE_EQ(InvData.InvTotalCost[1][1], 22.5);
        EXPECT_DOUBLE_EQ(InvData.InvRevenue[1][1], 37.5);
        EXPECT_DOUBLE_EQ(InvData.MeanProfit[1], 15);
        EXPECT_DOUBLE_EQ(InvData.InvTotalCost[2][1], 300);
        EXPECT_DOUBLE_EQ(InvData.MeanProfit[2], 100);
    }
}

// A hint on the way to a table leaves the focus on the table, placed by the
// form itself: the platform moves it off the button while the box is still
// open, when the table is not shown yet. Neither Enter nor Space brings the
// hint back.
TEST_F(FormInvTest, AHintOnTheWayToATableLeavesTheFocusOnTheTable)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(2, 3, false, "10", "40");
    form->RadioGroupAbschr->SetItemIndex(0);
    enterPayments("100000", {"50000"});
    form->BitBtnInvVor->Click();
    enterPayments("150000", {"80000"});
    form->ButtonInvEin->Click();
    form->BitBtnDynAus->Click();
    for (TBitBtn* b : {form->BitBtnDynAus1, form->BitBtnDynAus2, form->BitBtn4}) {
        SCOPED_TRACE(b->Caption().toStdString());
        processEvents();
        script.clearShown();
        b->setFocus(Qt::TabFocusReason);
        b->Click();
        EXPECT_EQ(Focused(), form->StringGrid);
        ASSERT_EQ(script.texts().size(), 1);
        processEvents();
        testsupport::PressEnterThenSpace(
            [&](const std::string& on, int) { EXPECT_EQ(script.texts().size(), 1) << on; });
    }
}

TEST_F(FormInvTest, PlantComparisonJudgesOnlyTheFiguresOnScreen)
{
    ui::DialogScript script;
    form->ButtonKostenVergleich->Click();
    auto run = [&](const char* quantity, const char* variable2) {
        const char* texts[] = {quantity, "640000", "153", "13000", variable2};
        TEdit* edits[] = {form->EditKostenVergleich1, form->EditKostenVergleich2,
                          form->EditKostenVergleich3, form->EditKostenVergleich4,
                          form->EditKostenVergleich5};
        for (int i = 0; i < 5; ++i)
            edits[i]->SetText(QString::fromLatin1(texts[i]));
        script.clearShown();
        form->BitBtnKostenVergleichAusgabe->Click();
        return script.texts();
    };
    EXPECT_EQ(run("100", "153"),
              QStringList{"Bei gleichen variablen Kosten kein Vergleich möglich"});
    EXPECT_EQ(run("abc", "246"),
              QStringList{"Fehler bei der Eingabe\nBitte kontrollieren!\nProduktionsmenge: eine "
                          "ganze Zahl von 0 bis 2.147.483.647"});
}

// A negative cost is refused on its field; a plant cheaper at every
// quantity is named, with no critical quantity, and its chart draws no
// crossing.
TEST_F(FormInvTest, PlantComparisonRefusesNegativeCostsAndNamesTheCheaperPlant)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    form->ButtonKostenVergleich->Click();
    TEdit* edits[] = {form->EditKostenVergleich1, form->EditKostenVergleich2,
                      form->EditKostenVergleich3, form->EditKostenVergleich4,
                      form->EditKostenVergleich5};
    const char* texts[] = {"1000", "-5000", "5", "10000", "8"};
    for (int i = 0; i < 5; ++i)
        edits[i]->SetText(QString::fromLatin1(texts[i]));
    form->BitBtnKostenVergleichAusgabe->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Fehler bei der Eingabe\nBitte kontrollieren!\nAnlage "
                                          "1, Fixkosten: eine Zahl ab 0"});
    EXPECT_TRUE(form->PanelKVEin->Visible());
    EXPECT_FALSE(form->PanelKVAus->Visible());
    EXPECT_EQ(QApplication::focusWidget(), form->EditKostenVergleich2);

    form->EditKostenVergleich2->SetText("4000");
    script.clearShown();
    form->BitBtnKostenVergleichAusgabe->Click();
    processEvents();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->LabelKostenVergleichAus[0]->Caption(),
              "Anlage 1 ist bei jeder Stückzahl kostengünstiger.");
    EXPECT_EQ(form->LabelKostenVergleichAus[1]->Caption(),
              "Eine kritische Stückzahl gibt es nicht.");
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnKostenVergleichGrafik->Click();
    processEvents();
    EXPECT_GE(FormDiagramm->Blatt->x_max, 1000);
    EXPECT_GE(FormDiagramm->Blatt->x_min, -FormDiagramm->Blatt->x_max);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    FormDiagramm->Hide();
}

TEST_F(FormInvTest, PlantComparisonTableChartPrintAndExport)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    form->ButtonKostenVergleich->Click();
    QStringList exported;
    const ExcelOpener previous = SetExcelOpener([&](const QString& path) {
        exported.append(path);
        return true;
    });
    form->BitBtnExcel->Click();
    form->BitBtnDruck->Click();  // before the table: nothing
    EXPECT_TRUE(exported.isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());

    form->EditKostenVergleich1->SetText("100");
    form->EditKostenVergleich2->SetText("640000");
    form->EditKostenVergleich3->SetText("153");
    form->EditKostenVergleich4->SetText("13000");
    form->EditKostenVergleich5->SetText("246");
    // Evaluated with the keyboard: the focus stays in the output.
    form->BitBtnKostenVergleichAusgabe->SetFocus();
    ASSERT_EQ(Focused(), form->BitBtnKostenVergleichAusgabe);
    testing_ui::enter();
    processEvents();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Kostenvergleich von Produktionsanlagen");
    EXPECT_EQ(Focused(), form->BitBtnKostenVergleichNeu) << Focused()->objectName().toStdString();
    EXPECT_EQ(form->StringGrid->RowCount(), 21);
    EXPECT_TRUE(form->LabelKostenVergleichAus[0]->Caption().startsWith("Kritische Stückzahl: "));

    form->BitBtnExcel->Click();
    EXPECT_EQ(exported.size(), 1);
    SetExcelOpener(previous);

    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnKostenVergleichGrafik->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Investition);
    EXPECT_EQ(FormDiagramm->ChartNo, 503);
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Vergleich von Produktionsanlagen"), nullptr);
    FormDiagramm->Hide();

    startPrinterRecord();
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnDruck->Click();
    SetPrintDialogOwner(nullptr);
    EXPECT_NE(ui::Printer().Canvas().FirstText("Kostenvergleich von Produktionsanlagen"), nullptr);
    stopPrinterRecord();
}

// Costs in the trillions (with cents: the most digits a figure holds): the
// table's columns take the whole figures.
TEST_F(FormInvTest, PlantComparisonTableShowsLargeCostsWhole)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonKostenVergleich->Click();
    form->EditKostenVergleich1->SetText("1000000");
    form->EditKostenVergleich2->SetText("1000000000000");
    form->EditKostenVergleich3->SetText("20");
    form->EditKostenVergleich4->SetText("20000");
    form->EditKostenVergleich5->SetText("1000000");
    form->BitBtnKostenVergleichAusgabe->Click();
    processEvents();
    ASSERT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->StringGrid->Cells(1, 1).trimmed(), "1.000.003.000.000,00 €");
    EXPECT_EQ(CellsCutOff(*form->StringGrid), QStringList());
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// Two plants whose cost lines end almost together: both line labels stay
// readable beside each other in the chart.
TEST_F(FormInvTest, PlantChartLabelsOfCloseLinesKeepApart)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    form->ButtonKostenVergleich->Click();
    form->EditKostenVergleich1->SetText("100");
    form->EditKostenVergleich2->SetText("1000");
    form->EditKostenVergleich3->SetText("10");
    form->EditKostenVergleich4->SetText("1100");
    form->EditKostenVergleich5->SetText("9,99");
    form->BitBtnKostenVergleichAusgabe->Click();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnKostenVergleichGrafik->Click();
    processEvents();
    const ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    const QList<ui::CanvasOp> plant1 = canvas.FindTexts(QStringLiteral("Anlage 1"));
    const QList<ui::CanvasOp> plant2 = canvas.FindTexts(QStringLiteral("Anlage 2"));
    ASSERT_FALSE(plant1.isEmpty());
    ASSERT_FALSE(plant2.isEmpty());
    EXPECT_FALSE(InkBox(plant1.last()).intersects(InkBox(plant2.last())));
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(FormInvTest, EnterInTheFirstDataRowFillsTheEmptyCellsBelow)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(1, 3, true);
    TStringGrid& g = *form->StringGrid;
    g.SetCells(1, 3, "7");
    g.SetCells(1, 4, QString());  // the entry shows 0 in every cell; this one is cleared
    g.MoveTo(1, 2);
    g.SetCells(1, 2, "5");
    QChar key(u'\r');
    form->StringGridKeyPress(key);
    EXPECT_EQ(g.Cells(1, 3), "7");  // typed before: kept
    EXPECT_EQ(g.Cells(1, 4), "5");
    EXPECT_EQ(g.Row(), 3);
    g.MoveTo(1, 4);
    key = QChar(u'\r');
    form->StringGridKeyPress(key);  // last row: on to the next column
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 2);

    // Leaving the grid panel ends the entry.
    form->EditInvSumme->SetText("1000");
    form->EditInvSumme->SetFocus();
    form->Edit1Dyn->SetFocus();
    processEvents();
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(InvData.GrossSurplus[1][3], 5);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(FormInvTest, DynamicMethodDetailThroughTheAlternatives)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    evaluateTwoDynamicAlternatives();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();

    form->BitBtnDynAus3->Click();
    EXPECT_TRUE(form->RadioGroupExkurs->Visible());
    EXPECT_TRUE(form->BitBtnAVor->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "BERECHNUNGEN ZUR KAPITALWERTMETHODE");
    EXPECT_EQ(form->LabelDynNr->Caption(), " 1.");
    EXPECT_EQ(form->LabelDynKapital->Caption(), "Kapitalwert:");
    EXPECT_TRUE(form->LabelDynKapitalWert->Visible());
    EXPECT_FALSE(form->PanelBlatt->Visible());
    // The group lies below the labels, inside its panel.
    EXPECT_GE(form->RadioGroupExkurs->Top(), form->LabelDynKapital->Top() + 18);
    EXPECT_LE(form->RadioGroupExkurs->Top() + form->RadioGroupExkurs->Height(),
              form->PanelDynAus->Height());
    // Its three rows each as high as a radio button: the first one stays
    // clear of the group's frame.
    for (int i = 0; i < 5; ++i) {
        const QRadioButton* item = form->RadioGroupExkurs->Button(i);
        EXPECT_GE(item->height(), item->sizeHint().height()) << i;
    }

    const QString titles[] = {
        "BERECHNUNGEN ZUR KAPITALWERTMETHODE", "BERECHNUNGEN ZUR ENDWERTBERECHNUNG",
        "BERECHNUNGEN ZUR ANNUITÄTENMETHODE", "AMORTISATIONSRECHNUNG (PAY-OFF-METHODE)",
        "BERECHNUNGEN ZUM INTERNEN ZINSFUSS"};
    for (int item : {4, 3, 2, 1, 0}) {
        form->RadioGroupExkurs->SetItemIndex(item);
        EXPECT_EQ(form->PanelStringGridTitel->Caption(), titles[item]);
        EXPECT_TRUE(form->PanelStringGrid->Visible()) << item;
    }

    form->BlattDyn->Canvas().SetRecording(true);
    form->RadioGroupExkurs->SetItemIndex(1);
    EXPECT_TRUE(form->PanelBlatt->Visible());
    EXPECT_NE(
        form->BlattDyn->Canvas().FirstText(
            "Bei einem Kalkulationszinsfuß von 10,00 % beträgt das Endkapital einschließlich"),
        nullptr);
    EXPECT_EQ(form->LabelDynKapital->Caption(), "Endwert:");
    form->BitBtnAVor->Click();
    EXPECT_EQ(InvData.CurrentAlternative, 2);
    EXPECT_EQ(form->LabelDynNr->Caption(), " 2.");
    EXPECT_EQ(form->StringGrid->Cells(1, 3).trimmed(), "40.000");
    form->BitBtnAVor->Click();  // the last one: stays
    EXPECT_EQ(InvData.CurrentAlternative, 2);

    // Print with the final value lines, then with the payback periods.
    startPrinterRecord();
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnDynDruck->Click();
    EXPECT_TRUE(form->InvPrintLines.contains(FinalValueLines(InvData, InvDetail).at(1)));
    form->RadioGroupExkurs->SetItemIndex(3);
    form->BitBtnDynDruck->Click();
    SetPrintDialogOwner(nullptr);
    stopPrinterRecord();
    const int at = form->InvPrintLines.indexOf("Dynamische Amortisationszeit");
    ASSERT_GT(at, 0);
    EXPECT_EQ(form->InvPrintLines.at(at + 1), DynamicPaybackText(InvData, 2, "%12.2n"));
    EXPECT_TRUE(form->InvPrintLines.at(at + 1).endsWith(" Jahre"));

    form->BitBtnDynAus1->Click();
    EXPECT_FALSE(form->RadioGroupExkurs->Visible());
    EXPECT_FALSE(form->PanelBlatt->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DYNAMISCHE INVESTITIONSRECHNUNG");
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// After a method detail, "Neue Eingabe" and "Auswertung" show the plain
// output: no "Grafik" of the method left behind, which drew a method no
// longer on screen and came back to a table the user had not asked for.
TEST_F(FormInvTest, NewEntryAfterAMethodDetailLeavesNoChartButton)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    evaluateTwoDynamicAlternatives();
    form->BitBtnDynAus3->Click();
    form->RadioGroupExkurs->SetItemIndex(InvInternalRateMethod);
    form->BitBtnAVor->Click();
    ASSERT_TRUE(form->BitBtnDynGraf->Visible());
    pressWithEnter(form->BitBtnDynGraf);
    FormDiagramm->SpeedButtonzurueckClick();
    processEvents();
    ASSERT_TRUE(form->isVisible());

    pressWithEnter(form->BitBtnDynNeu);
    EXPECT_FALSE(form->BitBtnDynGraf->Visible());
    form->BitBtnDynAus->Click();
    processEvents();
    EXPECT_FALSE(form->BitBtnDynGraf->Visible());
    EXPECT_FALSE(form->RadioGroupExkurs->Visible());
    // No caption of a method without its value.
    EXPECT_FALSE(form->LabelDynKapital->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());

    // The detail again: its own value under its own caption.
    form->BitBtnDynAus3->Click();
    EXPECT_EQ(form->LabelDynKapital->Caption(), "Interner Zinsfuß:");
    EXPECT_EQ(form->LabelDynKapitalWert->Caption(),
              rtl::Format("%14.2n", {InvData.InternalRate[1]}) + " %");
    EXPECT_TRUE(form->BitBtnDynGraf->Visible());
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// Alternatives of different sums: behind the hint of "Auswertung 1" and
// "Auswertung 2" after an internal-rate detail no "Interner Zinsfuß:"
// stands without its value, whether the form was left in the detail or a
// new case was begun on DYNAMISCH.
TEST_F(FormInvTest, NoMethodCaptionWithoutItsValueBehindTheSumsHint)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    QStringList behindHint;
    script.onShown = [&](const ui::DialogRecord&) {
        if (form->LabelDynKapital->isVisible())
            behindHint << form->LabelDynKapital->Caption() + "|" +
                              form->LabelDynKapitalWert->Caption().trimmed();
    };
    const auto evaluateDifferentSums = [this] {
        startDynamicEntry(2, 3, false);
        enterPayments("1000", {"600"});
        form->BitBtnInvVor->Click();
        enterPayments("1200", {"600"});
        form->ButtonInvEin->Click();
        form->BitBtnDynAus->Click();
    };
    for (const bool newCase : {false, true}) {
        for (TButton* output : {form->BitBtnDynAus1, form->BitBtnDynAus2}) {
            evaluateDifferentSums();
            form->BitBtnDynAus3->Click();
            form->RadioGroupExkurs->SetItemIndex(InvInternalRateMethod);
            ASSERT_EQ(form->LabelDynKapital->Caption(), "Interner Zinsfuß:");
            if (newCase)
                evaluateDifferentSums();
            script.clearShown();
            behindHint.clear();
            output->Click();
            processEvents();
            ASSERT_EQ(script.shown().size(), 1) << script.texts().join('|').toStdString();
            EXPECT_TRUE(script.last().text.contains("Investitionssummen"))
                << script.last().text.toStdString();
            EXPECT_TRUE(behindHint.isEmpty()) << newCase << behindHint.join(", ").toStdString();
            EXPECT_FALSE(form->LabelDynKapital->Visible());
        }
    }
}

TEST_F(FormInvTest, ComparisonDetailByTheMethodGroup)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    enterTwoComparisonAlternatives("80", "90");
    form->BitBtnVerglAus->Click();

    form->BitBtnVerglExkurs->Click();  // no method chosen yet
    EXPECT_TRUE(form->RadioGroupVerglExkurs->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->LabelVerglNr->Caption(), " ");
    // The final value stands there, under its own caption.
    EXPECT_EQ(form->LabelVerglKapital->Caption(), "Endwert: ");
    EXPECT_EQ(form->LabelVerglKapitalWert->Caption().trimmed(),
              rtl::Format("%14.2m", {InvDetail.FinalValue[1]}).trimmed());
    form->RadioGroupVerglExkurs->SetItemIndex(4);
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "BERECHNUNGEN ZUM INTERNEN ZINSFUSS");
    EXPECT_EQ(form->LabelVerglKapital->Caption(), "Interner Zinsfuß: ");
    EXPECT_EQ(form->LabelVerglSummeWert->Caption().trimmed(), "100.000 \u20AC");
    EXPECT_EQ(form->LabelVerglNr->Caption(), " 1.");
    const double irr1 = InvData.InternalRate[1];
    form->BitBtnAVor->Click();
    EXPECT_EQ(form->LabelVerglNr->Caption(), " 2.");
    EXPECT_EQ(form->LabelVerglKapitalWert->Caption(),
              rtl::Format("%14.2n", {InvData.InternalRate[2]}) + " %");
    // "Detail" again rebuilds the surpluses: the residual value goes in once.
    form->BitBtnVerglExkurs->Click();
    EXPECT_DOUBLE_EQ(InvData.InternalRate[1], irr1);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// After the method detail of one alternative, the outputs of the whole
// comparison show no method group, chart button, steps or figures of that
// alternative, on the screen or in the print, and the screen panel shrinks
// back to the buttons.
TEST_F(FormInvTest, ComparisonOutputsLeaveTheMethodDetailBehind)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    enterTwoComparisonAlternatives("80", "90");
    form->BitBtnVerglAus->Click();
    processEvents();
    const int outputHeight = form->PanelVergl->Height();
    TBitBtn* outputs[] = {form->BitBtn1, form->BitBtnverglAus1, form->BitBtnVergl2};
    // The final value and the payback periods of alternative 2 write their
    // note under the table.
    for (const int method : {InvFinalValueMethod, InvPaybackMethod})
        for (TBitBtn* output : outputs) {
            SCOPED_TRACE(output->Caption().toStdString());
            form->BitBtnVerglExkurs->Click();
            form->RadioGroupVerglExkurs->SetItemIndex(method);
            form->BitBtnAVor->Click();
            processEvents();
            ASSERT_TRUE(form->LabelVerglKapitalWert->Visible());
            ASSERT_TRUE(form->PanelBlatt->Visible());
            output->Click();
            processEvents();
            for (QWidget* w : std::initializer_list<QWidget*>{
                     form->RadioGroupVerglExkurs, form->BitBtnVerglGraf, form->LabelVerglNr,
                     form->LabelVerglAlt, form->BitBtnAzurueck, form->BitBtnAVor,
                     form->LabelVerglKapital, form->LabelVerglKapitalWert, form->PanelBlatt})
                EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_EQ(form->PanelVergl->Height(), outputHeight);

            startPrinterRecord();
            SetPrintDialogOwner([](QPrinter*) { return true; });
            form->BitBtnVerglDruck->Click();
            SetPrintDialogOwner(nullptr);
            EXPECT_EQ(ui::Printer().Canvas().FirstText("Endwert: "), nullptr);
            EXPECT_EQ(ui::Printer().Canvas().FirstText(" 2. Investitionsalternative"), nullptr);
            stopPrinterRecord();
        }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// Surpluses of two billion a year: their running sums in the payback table
// go on past the range of one surplus.
TEST_F(FormInvTest, PaybackTableSumsLargeSurplusesWhole)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startDynamicEntry(1, 3, false);
    enterPayments("1000000000", {"2000000000"});
    form->ButtonInvEin->Click();
    form->BitBtnDynAus->Click();
    form->BitBtnDynAus2->Click();
    const int year3 = rowWith(0, QStringLiteral("  3"));
    ASSERT_GE(year3, 0);
    EXPECT_EQ(form->StringGrid->Cells(2, year3).trimmed(), "6.000.000.000 €");
    EXPECT_EQ(InvData.StaticPayback[1], 0.5);
}

// VERGLEICH with figures whose yearly surplus (over three billion) goes
// beyond the whole numbers the surpluses hold: the dynamic outputs refuse
// instead of showing wrapped-around figures, and the static table stays.
TEST_F(FormInvTest, ComparisonRefusesSurplusesTooLargeToHold)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startComparisonEntry(1, 3);
    enterStatic(form->EditVerglSumme, {"2000000", "500000000", "300", "1800"});
    form->Button1->Click();
    form->BitBtnVerglAus->Click();
    for (TBitBtn* output : {form->BitBtnverglAus1, form->BitBtnVergl2, form->BitBtnVerglExkurs}) {
        SCOPED_TRACE(output->Caption().toStdString());
        script.clearShown();
        output->Click();
        processEvents();
        EXPECT_EQ(script.texts(), QStringList{"Eingabe bitte überprüfen!"});
        EXPECT_EQ(form->PanelStringGridTitel->Caption(),
                  "VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG");
        EXPECT_EQ(form->StringGrid->Cells(1, 0).trimmed(), "ALTERNATIVE");
        EXPECT_FALSE(form->RadioGroupVerglExkurs->isVisible());
    }
}

// Depreciation and imputed interest reaching the costs leave no cash cost:
// the dynamic view names both and shows no result, never the revenue as
// surplus; costs above them are computed as before.
TEST_F(FormInvTest, ComparisonRefusesCostsCoveredByDepreciationAndInterest)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startComparisonEntry(1, 5);
    enterStatic(form->EditVerglSumme, {"1000", "1000", "20", "80"});
    form->Button1->Click();
    form->BitBtnVerglAus->Click();
    EXPECT_EQ(form->StringGrid->Cells(2, 3).trimmed(), "59.000");  // the static profit
    for (TBitBtn* output : {form->BitBtnverglAus1, form->BitBtnVergl2, form->BitBtnVerglExkurs}) {
        SCOPED_TRACE(output->Caption().toStdString());
        script.clearShown();
        output->Click();
        processEvents();
        ASSERT_EQ(script.texts().size(), 1);
        const QString message = script.texts().first();
        EXPECT_TRUE(message.contains("a + z = 24.000 \u20AC")) << message.toStdString();
        EXPECT_TRUE(message.contains("Kosten (21.000 \u20AC)")) << message.toStdString();
        EXPECT_EQ(form->PanelStringGridTitel->Caption(),
                  "VERGLEICH STATISCHE / DYNAMISCHE INVESTITIONSRECHNUNG");
        EXPECT_EQ(form->StringGrid->Cells(1, 0).trimmed(), "ALTERNATIVE");
        EXPECT_FALSE(form->RadioGroupVerglExkurs->isVisible());
    }
    // Costs of 24.001: a cash cost of 1, computed.
    form->BitBtnVerglNeu->Click();
    form->BitBtnVerglEin->Click();
    enterStatic(form->EditVerglSumme, {"1000", "4001", "20", "80"});
    form->Button1->Click();
    form->BitBtnVerglAus->Click();
    script.clearShown();
    form->BitBtnverglAus1->Click();
    processEvents();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DYNAMISCHE INVESTITIONSRECHNUNG");
    EXPECT_EQ(InvData.InvSurplus[1][1], 79999);
}

// A typed rate reads as typed wherever it is shown: 33,125 % tax, never
// 33,13.
TEST_F(FormInvTest, ATypedTaxRateShowsAsTyped)
{
    ui::DialogScript script;
    startDynamicEntry(1, 2, false, "10", "33,125");
    enterPayments("1000", {"700"});
    form->ButtonInvEin->Click();
    form->RadioGroupAbschr->SetItemIndex(0);
    form->BitBtnDynAus->Click();
    form->BitBtnDynAus1->Click();
    EXPECT_EQ(form->LabelDynSteuerWert->Caption().trimmed(), "33,125");
    form->BitBtnDynAus3->Click();
    form->RadioGroupExkurs->SetItemIndex(InvAnnuityMethod);
    EXPECT_EQ(form->LabelDynSteuerWert->Caption().trimmed(), "33,125 %");
}

// The entry of each alternative begins in the first year's first open cell,
// where Enter from the edits above lands: not in the column where typing
// through the last alternative, or the last table, left the grid's cursor.
TEST_F(FormInvTest, EachEntryBeginsInItsFirstCell)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    const auto expectFirstCell = [this](int col) {
        EXPECT_EQ(form->StringGrid->Col(), col);
        EXPECT_EQ(form->StringGrid->Row(), 2);
    };
    form->ButtonVergl->Click();
    form->SpinEditVerglZahl->SetValue(2);
    form->Edit2Vergl->SetText("8");
    form->BitBtnVerglEin->Click();
    expectFirstCell(1);
    enterStatic(form->EditVerglSumme, {"1000", "80000", "30", "80"});
    form->StringGrid->SetCol(4);  // typed through the row
    form->BitBtn2->Click();
    expectFirstCell(1);
    enterStatic(form->EditVerglSumme, {"1000", "90000", "20", "90"});
    form->Button1->Click();
    form->BitBtnVerglAus->Click();
    form->BitBtnVergl2->Click();
    form->StringGrid->SetCol(3);  // a cell of the payback table chosen

    form->BitBtnVerglNeu->Click();
    form->BitBtnVerglEin->Click();
    expectFirstCell(1);
    form->BitBtn2->Click();
    expectFirstCell(1);

    startDynamicEntry(2, 3, true);
    expectFirstCell(1);
    form->StringGrid->SetCol(2);
    form->BitBtnInvVor->Click();
    expectFirstCell(1);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(FormInvTest, MethodChartsInTheChartWindow)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    evaluateTwoDynamicAlternatives();
    form->BitBtnDynAus3->Click();
    form->RadioGroupExkurs->SetItemIndex(4);

    TBlatt& sheet = *FormDiagramm->Blatt;
    sheet.Canvas().SetRecording(true);
    form->BitBtnDynGraf->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Investitionsrechnung");
    EXPECT_TRUE(FormDiagramm->RadioGroupInv->Visible());
    EXPECT_EQ(FormDiagramm->RadioGroupInv->Caption(), "Investitionen");
    EXPECT_EQ(FormDiagramm->RadioGroupInv->Items().at(1), "Vergleich (Kapitalwertfunktionen)");
    EXPECT_TRUE(FormDiagramm->SpeedButtonDynV->Visible());
    EXPECT_NE(sheet.Canvas().FirstText("Investition 1: Interner Zinsfuß"), nullptr);

    sheet.Canvas().ClearRecord();
    FormDiagramm->RadioGroupInv->SetItemIndex(1);
    EXPECT_NE(sheet.Canvas().FirstText("Kapitalwertfunktion"), nullptr);
    // The curves end at the x axis's arrow, also where the table of rates
    // goes on past the chart's range.
    for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
        EXPECT_LE(std::max(op.P1.x(), op.P2.x()), sheet.XToPixel(sheet.x_max));
    FormDiagramm->RadioGroupInv->SetItemIndex(0);
    sheet.Canvas().ClearRecord();
    FormDiagramm->SpeedButtonDynVClick();
    EXPECT_EQ(InvData.CurrentAlternative, 2);
    EXPECT_NE(sheet.Canvas().FirstText("Investition 2: Interner Zinsfuß"), nullptr);
    sheet.Canvas().ClearRecord();
    FormDiagramm->SpeedButtonDynVClick();  // the last one: drawn again
    EXPECT_EQ(InvData.CurrentAlternative, 2);
    EXPECT_NE(sheet.Canvas().FirstText("Investition 2: Interner Zinsfuß"), nullptr);
    sheet.Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 40, FormDiagramm->height() - 30);
    processEvents();
    EXPECT_NE(sheet.Canvas().FirstText("Investition 2: Interner Zinsfuß"), nullptr);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();

    FormDiagramm->SpeedButtonzurueckClick();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(FormDiagramm->isVisible());

    // Another method: the other caption of item 1.
    form->RadioGroupExkurs->SetItemIndex(0);
    form->BitBtnDynGraf->Click();
    EXPECT_EQ(FormDiagramm->RadioGroupInv->Items().at(1), "Kapitalwertfunktion (Vergleich)");
    EXPECT_EQ(FormDiagramm->RadioGroupInv->ItemIndex(), 0);
    FormDiagramm->SpeedButtonzurueckClick();

    // VERGLEICH without a chosen method refuses.
    enterTwoComparisonAlternatives("80", "90");
    form->BitBtnVerglAus->Click();
    form->BitBtnVerglExkurs->Click();
    form->BitBtnVerglGraf->Click();
    EXPECT_EQ(script.last().text, "Bitte erst Methode auswählen!");
    EXPECT_TRUE(form->isVisible());
    form->RadioGroupVerglExkurs->SetItemIndex(1);
    sheet.Canvas().ClearRecord();
    form->BitBtnVerglGraf->Click();
    EXPECT_NE(sheet.Canvas().FirstText("Investition 1: Endwertentwicklung"), nullptr);
}

// VERGLEICH, one alternative of 150 000 over three years: its debt at the
// start lies above every later value of the charts, and still no coloured
// line of a method chart starts above the top of the chart's range.
TEST_F(FormInvTest, DebtLinesStartInsideTheMethodCharts)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    startComparisonEntry(1, 3);
    enterStatic(form->EditVerglSumme, {"1000", "40000", "20", "80"});
    form->EditVerglSumme->SetText("150000");
    form->Button1->Click();
    form->BitBtnVerglAus->Click();
    form->BitBtnVerglExkurs->Click();

    TBlatt& sheet = *FormDiagramm->Blatt;
    sheet.Canvas().SetRecording(true);
    const auto linesAboveTheTop = [&sheet] {
        QStringList above;
        for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line))
            if (op.Pen.Color != QColor(Qt::black) &&
                std::min(op.P1.y(), op.P2.y()) < sheet.YToPixel(sheet.y_max))
                above << QStringLiteral("%1: y %2")
                             .arg(op.Pen.Color.name())
                             .arg(std::min(op.P1.y(), op.P2.y()));
        return above;
    };
    // The charts on the whole sheet: each method's chart of the alternative,
    // and the comparisons of the capital value method and of the rates.
    for (int method : {0, 2, 4}) {
        SCOPED_TRACE(method);
        form->RadioGroupVerglExkurs->SetItemIndex(method);
        sheet.Canvas().ClearRecord();
        form->BitBtnVerglGraf->Click();
        processEvents();
        EXPECT_EQ(linesAboveTheTop(), QStringList());
        if (method != 2) {
            sheet.Canvas().ClearRecord();
            FormDiagramm->RadioGroupInv->SetItemIndex(1);
            processEvents();
            EXPECT_EQ(linesAboveTheTop(), QStringList());
            FormDiagramm->RadioGroupInv->SetItemIndex(0);
        }
        FormDiagramm->SpeedButtonzurueckClick();
        processEvents();
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// Three alternatives over two years whose debts run alike: the labels of
// the second and third stand at the same year on the comparison charts,
// and still apart.
TEST_F(FormInvTest, ComparisonChartLabelsOfTheSameYearKeepApart)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    startComparisonEntry(3, 2);
    for (const char* sum : {"100000", "102000", "104000"}) {
        enterStatic(form->EditVerglSumme, {"1000", "30000", "30", "80"});
        form->EditVerglSumme->SetText(QString::fromLatin1(sum));
        form->BitBtn2->Click();
    }
    form->Button1->Click();
    form->BitBtnVerglAus->Click();
    form->BitBtnVerglExkurs->Click();
    TBlatt& sheet = *FormDiagramm->Blatt;
    sheet.Canvas().SetRecording(true);
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        form->RadioGroupVerglExkurs->SetItemIndex(method);
        form->BitBtnVerglGraf->Click();
        sheet.Canvas().ClearRecord();
        FormDiagramm->RadioGroupInv->SetItemIndex(1);
        processEvents();
        const QList<ui::CanvasOp> second = sheet.Canvas().FindTexts(QStringLiteral(" Nr. 2"));
        const QList<ui::CanvasOp> third = sheet.Canvas().FindTexts(QStringLiteral(" Nr. 3"));
        ASSERT_FALSE(second.isEmpty());
        ASSERT_FALSE(third.isEmpty());
        EXPECT_FALSE(InkBox(second.last()).intersects(InkBox(third.last())));
        FormDiagramm->RadioGroupInv->SetItemIndex(0);
        FormDiagramm->SpeedButtonzurueckClick();
        processEvents();
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// The chart window's "<" ">" step the alternative on view: back on the
// form, the number, the table and the print all show the chart's last one.
TEST_F(FormInvTest, TheChartWindowsStepsCarryOverToTheFormAndItsPrint)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    CreateChartWindow();
    const auto chartSteps = [](std::initializer_list<int> steps) {
        for (int step : steps)
            step > 0 ? FormDiagramm->SpeedButtonDynVClick() : FormDiagramm->SpeedButtonDynZClick();
        FormDiagramm->SpeedButtonzurueckClick();
        processEvents();
    };
    const auto printed = [](const QString& text) {
        const QStringList texts = ui::Printer().Canvas().Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const QString& t) { return t.trimmed() == text; });
    };

    evaluateTwoDynamicAlternatives();
    form->BitBtnDynAus3->Click();
    form->RadioGroupExkurs->SetItemIndex(InvInternalRateMethod);
    form->BitBtnDynGraf->Click();
    chartSteps({+1});
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->LabelDynNr->Caption(), " 2.");
    EXPECT_EQ(form->StringGrid->Cells(1, 3).trimmed(), "40.000");  // year 1 of alternative 2
    EXPECT_EQ(form->LabelDynKapitalWert->Caption(),
              rtl::Format("%14.2n", {InvData.InternalRate[2]}) + " %");

    startPrinterRecord();
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnDynDruck->Click();
    EXPECT_EQ(form->InvPrintLines.value(0), " 2. Investitionsalternative");
    EXPECT_TRUE(printed("40.000"));
    EXPECT_FALSE(printed("30.000"));
    form->BitBtnAzurueck->Click();  // the form's "<" moves on from there
    EXPECT_EQ(form->LabelDynNr->Caption(), " 1.");
    form->BitBtnDynGraf->Click();
    chartSteps({+1, -1});
    EXPECT_EQ(form->LabelDynNr->Caption(), " 1.");
    ui::Printer().Canvas().ClearRecord();
    form->BitBtnDynDruck->Click();
    EXPECT_EQ(form->InvPrintLines.value(0), " 1. Investitionsalternative");
    EXPECT_TRUE(printed("30.000"));

    // VERGLEICH: the same counter behind "Detail".
    enterTwoComparisonAlternatives("80", "90");
    form->BitBtnVerglAus->Click();
    form->BitBtnVerglExkurs->Click();
    form->RadioGroupVerglExkurs->SetItemIndex(0);
    const QString second = [this] {
        form->BitBtnAVor->Click();
        const QString year1 = form->StringGrid->Cells(1, 3);
        form->BitBtnAzurueck->Click();
        return year1;
    }();
    form->BitBtnVerglGraf->Click();
    chartSteps({+1});
    EXPECT_EQ(form->LabelVerglNr->Caption(), " 2.");
    EXPECT_EQ(form->StringGrid->Cells(1, 3), second);
    ui::Printer().Canvas().ClearRecord();
    form->BitBtnVerglDruck->Click();
    SetPrintDialogOwner(nullptr);
    stopPrinterRecord();
    EXPECT_EQ(form->InvPrintLines.value(0), " 2. Investitionsalternative");
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

// "Konstant" means the same payments in every year: switching to "Nicht
// konstant" starts from them, whether an evaluation ran or not, and no
// evaluation writes into the payments.
TEST_F(FormInvTest, SwitchingToVaryingPaymentsStartsFromTheConstantOnes)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    for (bool evaluated : {false, true}) {
        SCOPED_TRACE(evaluated ? "after an evaluation" : "without an evaluation");
        ui::MarkWorkKept(form);  // each round starts a case of its own
        startDynamicEntry(1, 5, false);
        form->EditInvSumme->SetText("100000");
        form->StringGrid->SetCells(1, 2, "50000");
        form->StringGrid->SetCells(2, 2, "20000");
        form->ButtonInvEin->Click();
        if (evaluated) {
            form->BitBtnDynAus->Click();
            for (int j = 2; j <= 5; ++j) {
                EXPECT_EQ(InvData.InvPayments[1][j], 0) << j;  // as typed: one row
                EXPECT_DOUBLE_EQ(InvData.PaymentsAsExpense[1][j], 20000) << j;
            }
            form->BitBtnDynNeu->Click();
        }
        form->RadioGroupEinAus->SetItemIndex(1);
        form->BitBtnDynEin->Click();
        ASSERT_EQ(form->StringGrid->RowCount(), 7);
        for (int row = 2; row <= 6; ++row) {
            EXPECT_EQ(form->StringGrid->Cells(1, row).trimmed(), "50000") << row;
            EXPECT_EQ(form->StringGrid->Cells(2, row).trimmed(), "20000") << row;
        }
        form->ButtonInvEin->Click();
        form->BitBtnDynAus->Click();
        EXPECT_NEAR(InvData.CapitalValue[1], 13723.60, 0.01);

        // And back: "Konstant" takes year 1 of the varying entry once the
        // later years' figures may go.
        form->BitBtnDynNeu->Click();
        form->BitBtnDynEin->Click();
        form->StringGrid->SetCells(1, 3, "0");
        form->ButtonInvEin->Click();
        form->BitBtnDynAus->Click();
        form->BitBtnDynNeu->Click();
        form->RadioGroupEinAus->SetItemIndex(0);
        script.clearShown();
        script.yes();
        form->BitBtnDynEin->Click();
        ASSERT_EQ(script.texts().size(), 1);  // the later years' payments go
        EXPECT_TRUE(script.texts()[0].startsWith("Bei konstanten Ein-/Auszahlungen"));
        script.clearShown();
        EXPECT_EQ(form->StringGrid->RowCount(), 3);
        EXPECT_EQ(form->StringGrid->Cells(1, 2).trimmed(), "50000");
        form->ButtonInvEin->Click();
        form->BitBtnDynAus->Click();
        EXPECT_NEAR(InvData.CapitalValue[1], 13723.60, 0.01);
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    }
}

// The entry kinds beside the edits are read whole, none cut to "…".
TEST_F(FormInvTest, EntryKindItemsAreShownWhole)
{
    testing_ui::showActive(form);
    for (TRadioGroup* g : {form->RadioGroupDynArt, form->RadioGroupStatArt, form->RadioGroup1})
        for (int i = 0; i < g->Items().size(); ++i)
            EXPECT_EQ(g->Button(i)->text(), g->Items().at(i)) << g->Name().toStdString();
}

TEST_F(FormInvTest, LeavingTheComparisonPaymentsGroupStartsTheEntry)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonVergl->Click();
    form->SpinEditVerglZeit->SetValue(4);
    form->RadioGroupVerglEinAus->Button(1)->setFocus();
    processEvents();
    form->RadioGroupVerglEinAus->SetItemIndex(1);
    form->SpinEditVerglZahl->SetFocus();
    processEvents();
    ASSERT_TRUE(form->PanelInvVerglEin->Visible());
    EXPECT_EQ(form->StringGrid->RowCount(), 6);  // four years
    EXPECT_FALSE(form->BitBtnVerglEin->Visible());

    // Through the group again without a change: what was typed stays.
    form->EditVerglSumme->SetText("5000");
    form->RadioGroupVerglEinAus->Button(1)->setFocus();
    processEvents();
    form->EditVerglSumme->SetFocus();
    processEvents();
    EXPECT_EQ(form->EditVerglSumme->Text(), "5000");
    // Another choice: the entry starts again with one row.
    form->RadioGroupVerglEinAus->Button(0)->setFocus();
    form->RadioGroupVerglEinAus->SetItemIndex(0);
    form->EditVerglSumme->SetFocus();
    processEvents();
    EXPECT_EQ(form->StringGrid->RowCount(), 3);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

}  // namespace

namespace {

// A screen button while typed figures are at stake asks first; "Nein" (also
// Escape and Enter) keeps the entry, "Ja" starts a case of start values.
TEST_F(FormInvTest, ScreenButtonsAskBeforeTypedFiguresGoAndStartEmpty)
{
    testing_ui::showActive(form);
    const struct {
        const char* name;
        TButton* button;
    } buttons[] = {{"DYNAMISCH", form->ButtonDyn},
                   {"STATISCH", form->ButtonStat},
                   {"VERGLEICH", form->ButtonVergl},
                   {"KOSTENVERGLEICH", form->ButtonKostenVergleich}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        ui::DialogScript script;
        startDynamicEntry(2, 3, true);
        form->EditInvSumme->SetFocus();
        form->EditInvSumme->selectAll();
        testing_ui::type(QStringLiteral("100000"));
        form->RadioGroupDynArt->SetItemIndex(1);
        script.no();
        b.button->Click();
        ASSERT_EQ(script.texts(), QStringList{ui::StartOverQuestion(
                                      QStringLiteral("zur dynamischen Investitionsrechnung"))});
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_TRUE(form->PanelInvEin->Visible());
        EXPECT_EQ(form->EditInvSumme->Text(), "100000");

        script.yes();
        b.button->Click();
        EXPECT_EQ(script.texts().size(), 2);
        EXPECT_FALSE(ui::HasTypedWork(form));
        EXPECT_FALSE(form->PanelInvEin->Visible());
        EXPECT_EQ(InvData.InvestSum[1], 0);
        EXPECT_EQ(InvData.AlternativeCount, 0);
        EXPECT_EQ(form->RadioGroupDynArt->ItemIndex(), 0);
        EXPECT_EQ(form->RadioGroupEinAus->ItemIndex(), 0);
        // Nothing typed: the next button asks nothing.
        b.button->Click();
        EXPECT_EQ(script.texts().size(), 2);
    }
}

// A new case after an opened file holds nothing of the file: alternative 2,
// entered as surpluses there, is empty and in the start kind.
TEST_F(FormInvTest, ANewCaseAfterAnOpenedFileHoldsNoneOfItsFigures)
{
    QTemporaryDir data;
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    ui::DialogScript script;
    EXPECT_EQ(form->RadioGroupDynArt->ItemIndex(), 0);
    startDynamicEntry(2, 3, true);
    enterPayments("100000", {"40000", "40000", "40000"});
    form->BitBtnInvVor->Click();
    form->EditInvSumme->SetText("90000");
    form->RadioGroupDynArt->SetItemIndex(1);
    form->RadioGroupDynArt->OnClick();
    for (int j = 0; j < 3; ++j)
        form->StringGrid->SetCells(3, j + 2, QStringList{"30000", "35000", "-5000"}[j]);
    form->ButtonInvEin->Click();
    script.fileName("alt.dyn");
    form->BitBtnDynSpeichern->Click();
    form->ButtonDyn->Click();
    script.fileName("alt.dyn");
    form->BitBtnDynLaden->Click();
    ASSERT_EQ(InvData.EnteredSurplus[2][1], 30000);

    form->ButtonDyn->Click();
    EXPECT_EQ(form->RadioGroupDynArt->ItemIndex(), 0);
    startDynamicEntry(2, 3, true);
    form->EditInvSumme->SetText("100000");
    form->BitBtnInvVor->Click();
    EXPECT_EQ(form->LabelInvNr->Caption().trimmed(), "2.");
    EXPECT_EQ(form->EditInvSumme->Text().trimmed(), "0");
    EXPECT_EQ(form->RadioGroupDynArt->ItemIndex(), 0);
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c < form->StringGrid->ColCount(); ++c)
            EXPECT_TRUE(QStringList({"", "0"}).contains(form->StringGrid->Cells(c, r).trimmed()))
                << c << "," << r << ": " << form->StringGrid->Cells(c, r).toStdString();
    for (int j = 1; j <= InvMaxYears; ++j)
        EXPECT_EQ(InvData.EnteredSurplus[2][j], 0);
}

}  // namespace
