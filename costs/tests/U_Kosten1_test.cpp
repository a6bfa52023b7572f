// The cost-accounting form: creation, leaving with the shared quit byte,
// memo, grid keys and font, and the break-even panel driven as a user
// drives it, through to the chart window and back.
#include "costs/Kostenrechnung.h"
#include "costs/U_Kosten1.h"
#include "costs/tests/AnalysisFormFixture.h"
#include "rtl/Regional.h"
#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/Readability.h"
#include "testsupport/RecordedLines.h"
#include "ui/Help.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

class FormKostenTest : public AnalysisFormFixture<TFormKosten> {
protected:
    FormKostenTest() : AnalysisFormFixture(&RegisterKostenrechnung, FormKosten, ReWeQuitConfirmed)
    {}
};

TEST_F(FormKostenTest, CreationPreparesTheSubPrograms)
{
    EXPECT_EQ(form->Caption(), "Kostenrechnung");
    EXPECT_EQ(Kosten.KostenCurrencySign, "€");
    EXPECT_EQ(Kosten.KostenCurrencyParen, "(€)");
    EXPECT_EQ(Kosten.KostenFolder, "/home/lern/quarvel/daten/kosten");
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix5.hlp");
    EXPECT_FALSE(ReWeQuitConfirmed);
    EXPECT_EQ(form->Label1Ana->Caption(), "Stückpreis in €");
    EXPECT_EQ(form->Label2Ana->Caption(), "Variable Kosten je Stück in €");
    EXPECT_EQ(form->Label3Ana->Caption(), "Fixkosten in €");
    EXPECT_EQ(form->Label4Ana->Caption(), "Kapazitätsgrenze (Stück):");

    // No sub-program is open; only the built ones can be opened.
    for (TPanel* p : {form->PanelDBR, form->PanelAna, form->PanelVoll, form->PanelEigenFremd,
                      form->PanelKV, form->PanelHkalk, form->PanelIKalk, form->PanelStringGrid})
        EXPECT_FALSE(p->Visible()) << p->Name().toStdString();
    EXPECT_FALSE(form->Memo->Visible());
    for (TButton* b : {form->ButtonKosten, form->ButtonVK, form->ButtonDBR, form->ButtonHandKalk,
                       form->ButtonInduKalk, form->ButtonEigenFremd, form->ButtonKostenVergleich})
        EXPECT_TRUE(b->isEnabled()) << b->Name().toStdString();
    EXPECT_EQ(form->PanelEigenFremd->HelpContext(), 540);
    EXPECT_EQ(form->PanelKV->HelpContext(), 550);
    EXPECT_EQ(form->PanelAna->HelpContext(), 520);
    EXPECT_EQ(form->HelpContext(), 500);
}

TEST_F(FormKostenTest, TheTopicStateIsResetWithEveryOtherState)
{
    Kosten.KostenMessage = QStringLiteral("Eingabefehler");
    Kosten.KostenBreakEven.UnitPrice = 10;
    Kosten.KostenBreakEven.TableStep = 10;
    ReWeQuitConfirmed = true;
    testsupport::ResetAllState();
    EXPECT_TRUE(Kosten.KostenFolder.isEmpty());
    EXPECT_TRUE(Kosten.KostenCurrencySign.isEmpty());
    EXPECT_TRUE(Kosten.KostenMessage.isEmpty());
    EXPECT_EQ(Kosten.KostenBreakEven.UnitPrice, 0);
    EXPECT_EQ(Kosten.KostenBreakEven.TableStep, 0);
    EXPECT_FALSE(ReWeQuitConfirmed);
    EXPECT_EQ(ChartRegistry::FindTopic(Module::Kostenrechnung), nullptr);
    ReWeQuitConfirmed = true;  // lets the form go without a question
}

TEST_F(FormKostenTest, CurrencySignComesFromTheRegionalMoneyFormat)
{
    // A form created under DM settings labels its fields with DM (the
    // cut itself is rtl::CurrencySign's).
    rtl::TFormatSettings dm = rtl::GermanSettings();
    dm.CurrencyString = QStringLiteral("DM");
    rtl::SetFormatSettings(dm);
    std::unique_ptr<TFormKosten> second(CreateForm<TFormKosten>());
    EXPECT_EQ(Kosten.KostenCurrencySign, "DM");
    EXPECT_EQ(Kosten.KostenCurrencyParen, "(DM)");
    EXPECT_EQ(second->Label3Ana->Caption(), "Fixkosten in DM");
    ReWeQuitConfirmed = true;
}

TEST_F(FormKostenTest, SmallScreenShrinksFormAndControls)
{
    const QRect button = form->ButtonKosten->geometry();
    const int sheetFont = form->BlattAna->Canvas().Font.Size;
    form->ScaleToScreen(QSize(800, 600));
    EXPECT_EQ(form->size(), QSize(792, 540));
    EXPECT_EQ(form->ButtonKosten->geometry(), button);
    EXPECT_EQ(form->BlattAna->Canvas().Font.Size, sheetFont);

    form->ScaleToScreen(QSize(640, 480));
    EXPECT_EQ(form->ClientHeight(), 540 * 480 / 600);
    EXPECT_EQ(form->ClientWidth(), 792 * 640 / 800);
    EXPECT_EQ(form->ButtonKosten->geometry(),
              QRect(button.x() * 640 / 800, button.y() * 640 / 800, button.width() * 640 / 800,
                    button.height() * 640 / 800));
    // The summary's texts shrink with it.
    EXPECT_EQ(form->BlattAna->Canvas().Font.Size, sheetFont * 640 / 800);
}

TEST_F(FormKostenTest, EndButtonAsksOnceAndReturnsToTheMenu)
{
    ShowForm();
    ui::DialogScript script;
    script.no();
    form->SpeedButtonEnde->Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ReWeQuitConfirmed);

    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ReWeQuitConfirmed);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(script.texts(),
              QStringList(2, "Wollen Sie den Programmteil Kostenrechnung wirklich beenden?"));
}

TEST_F(FormKostenTest, CloseBoxNoKeepsTheFormAndClearsTheByte)
{
    ShowForm();
    ui::DialogScript script;
    script.no();
    form->Close();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ReWeQuitConfirmed);
    EXPECT_FALSE(menu->isVisible());

    // The next close asks again.
    script.yes();
    form->Close();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ReWeQuitConfirmed);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(script.shown().size(), 2);
}

TEST_F(FormKostenTest, HelpButtonsOpenContextsFiveHundredAndTen)
{
    QList<QPair<QString, int>> calls;
    ui::SetHelpHandler([&](const QString& file, int context) { calls.append({file, context}); });
    form->SpeedButtonHilfe->Click();
    form->SpeedButton3->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(calls, (QList<QPair<QString, int>>{{"/opt/quarvel/qwix5.hlp", 500},
                                                 {"/opt/quarvel/qwix5.hlp", 10}}));
}

TEST_F(FormKostenTest, HelpFileHasATextForEveryContextOfTheForm)
{
    QList<ui::HelpSection> sections;
    ASSERT_TRUE(ui::LoadHelpFile(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                     QStringLiteral("/data/program/qwix5.hlp"),
                                 sections));
    QList<int> contexts;
    for (const auto& s : sections) {
        contexts.append(s.context);
        EXPECT_FALSE(s.text.trimmed().isEmpty()) << s.context;
    }
    QList<int> used{form->HelpContext(), 10};
    for (TPanel* p : {form->PanelDBR, form->PanelAna, form->PanelEigenFremd, form->PanelKV,
                      form->PanelHkalk, form->PanelIKalk})
        used.append(p->HelpContext());
    for (int c : used)
        EXPECT_TRUE(contexts.contains(c)) << c;

    // F1 in the break-even entry opens its context.
    ShowForm();
    form->ButtonKosten->Click();
    int opened = 0;
    ui::SetHelpHandler([&](const QString&, int context) { opened = context; });
    form->HelpRequested();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(opened, 520);
}

// Break-even evaluated with the keyboard: the focus stays in the output,
// never on a top button that the next Enter or Space would press.
TEST_F(FormKostenTest, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    ShowForm();
    ui::DialogScript script;  // nothing may be asked
    form->ButtonKosten->Click();
    ASSERT_EQ(Focused(), form->Edit1Ana);
    for (const char* text : {"10", "6", "200", "100"}) {
        testing_ui::type(QString::fromLatin1(text));
        testing_ui::enter();
    }
    ASSERT_EQ(Focused(), form->BitBtnAna);
    testing_ui::enter();
    testing_ui::processEvents();
    EXPECT_TRUE(form->PanelAnaAus->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "GESAMTGRÖSSEN");
    // On "Neue Eingabe", not on "Drucken": one key must not print.
    EXPECT_EQ(Focused(), form->BitBtnAnaNeu) << Focused()->objectName().toStdString();
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST_F(FormKostenTest, SummaryFollowsTheWidthOfItsPanel)
{
    ShowForm();
    Evaluate("10", "6", "200", "100");
    form->BlattAna->Canvas().SetRecording(true);
    form->resize(form->width() + 200, form->height());
    processEvents();
    EXPECT_EQ(form->BlattAna->width(), form->PanelAnaAus->width() - form->PanelDruckAna->width());
    EXPECT_NE(form->BlattAna->Canvas().FirstText("Fixkosten: "), nullptr);
}

TEST_F(FormKostenTest, ExplanationShowsOnOpeningAndHidesOnClick)
{
    ShowForm();
    form->ButtonKosten->Click();
    EXPECT_TRUE(form->Memo->isVisible());
    EXPECT_EQ(form->Memo->Lines(), KostenMemoText(KostenMemo::Kostenanalyse));
    EXPECT_EQ(form->Memo->Lines().value(3), "    KOSTEN- und LEISTUNGSTABELLEN");
    EXPECT_EQ(form->Memo->Alignment(), taCenter);

    form->MemoClick();
    EXPECT_FALSE(form->Memo->isVisible());

    // The sensitivity help replaces the table by its own text.
    Evaluate("10", "6", "200", "100");
    form->BitBtn9->Click();
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_TRUE(form->Memo->isVisible());
    EXPECT_EQ(form->Memo->Lines(), BreakEvenSensitivityExplanation());
    EXPECT_EQ(form->Memo->Lines().value(4), "SENSITIVITÄTSANALYSE");

    // Opening the sub-program again shows its own text.
    form->ButtonKosten->Click();
    EXPECT_EQ(form->Memo->Lines(), KostenMemoText(KostenMemo::Kostenanalyse));
}

// Enter goes along the rows, as Tab does.
TEST_F(FormKostenTest, EnterWalksAlongTheRowsToTheEntryEndButton)
{
    ShowForm();
    TStringGrid* g = form->StringGrid;
    form->PanelDBR->Show();
    form->PanelStringGrid->Show();
    form->BitBtnDatenEin->Show();
    g->SetColCount(3);
    g->SetRowCount(3);
    g->SetFixedCols(1);
    g->SetFixedRows(1);
    g->SetOptions(g->Options() | goEditing | goTabs);

    g->FocusCell(1, 1);
    enter();
    EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(2, 1));
    enter();
    EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(1, 2));
    g->FocusCell(1, 1);
    testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(2, 1));
    g->FocusCell(2, 2);
    enter();
    EXPECT_EQ(Focused(), form->BitBtnDatenEin);

    // With the bottleneck entry shown, its button ends the entry.
    form->PanelEngpass->Show();
    g->FocusCell(2, 2);
    enter();
    EXPECT_EQ(Focused(), form->BitBtnEngpass);

    // A read-only grid ignores Enter.
    g->SetOptions(g->Options() & ~unsigned(goEditing));
    g->FocusCell(1, 1);
    enter();
    EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(1, 1));
}

TEST_F(FormKostenTest, ShiftAndCtrlClickSwitchTheGridFont)
{
    form->StringGridMouseDown(mbLeft, ssShift, 5, 5);
    EXPECT_EQ(form->StringGrid->FontName(), "Courier New");
    form->StringGridMouseDown(mbLeft, ssCtrl, 5, 5);
    EXPECT_EQ(form->StringGrid->FontName(), "Arial");
    form->StringGridMouseDown(mbLeft, ssShift | ssCtrl, 5, 5);
    EXPECT_EQ(form->StringGrid->FontName(), "Arial");
}

TEST_F(FormKostenTest, EachInputErrorShowsItsMessageAndFocusesItsField)
{
    ShowForm();
    struct Case {
        QStringList texts;
        QString message;
        TEdit* focus;
    };
    const Case cases[] = {
        {{"zehn", "6", "200", "100"},
         "Eingabefehler beim Preis\nBitte korrigieren!",
         form->Edit1Ana},
        {{"10", "", "200", "100"},
         "Eingabefehler bei den var. Kosten\nBitte korrigieren!",
         form->Edit2Ana},
        {{"10", "6", "2x", "100"},
         "Eingabefehler bei den Fixkosten\nBitte korrigieren!",
         form->Edit3Ana},
        {{"10", "6", "200", " "},
         "Eingabefehler bei der Kapazität\nBitte korrigieren!",
         form->Edit4Ana},
    };
    for (const auto& c : cases) {
        ui::DialogScript script;
        Evaluate(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        EXPECT_EQ(script.texts(), QStringList{c.message});
        EXPECT_EQ(Focused(), c.focus) << c.message.toStdString();
        EXPECT_FALSE(form->PanelAnaAus->Visible());
        EXPECT_TRUE(form->Memo->Visible());
    }

    // Capacity below 10: the message, the focus on the capacity refused.
    ui::DialogScript script;
    form->ButtonKosten->Click();
    form->Edit1Ana->SetText("10");
    form->Edit2Ana->SetText("6");
    form->Edit3Ana->SetText("200");
    form->Edit4Ana->SetText("9,9");
    form->BitBtnAna->SetFocus();
    form->BitBtnAna->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Die Kapazitätsgrenze muß mindestens 10 Mengeneinheiten betragen !\n"
                          "  Bitte korrigieren ! "});
    EXPECT_EQ(Focused(), form->Edit4Ana);
    EXPECT_FALSE(form->PanelAnaAus->Visible());
}

// Rows too large for the screen refuse the evaluation: one message, no
// summary or table of this case or the last, the entry open with the keys
// on the figure to correct.
TEST_F(FormKostenTest, RowsTooLargeForTheScreenRefuseTheEvaluation)
{
    ShowForm();
    Evaluate("10", "6", "200", "100");
    ASSERT_TRUE(form->PanelAnaAus->isVisible());
    form->BitBtnAnaNeu->Click();
    const struct {
        const char *p, *kv, *kf, *cap;
        TEdit* focus;
        BreakEvenField field;
    } cases[] = {{"10", "6", "0,000001", "99999999", form->Edit4Ana, BreakEvenField::Capacity},
                 {"1000000", "1", "1", "200000", form->Edit4Ana, BreakEvenField::Capacity},
                 {"1", "1", "50000000", "100", form->Edit3Ana, BreakEvenField::FixedCost}};
    for (const auto& c : cases) {
        ui::DialogScript script;
        form->Edit1Ana->SetText(c.p);
        form->Edit2Ana->SetText(c.kv);
        form->Edit3Ana->SetText(c.kf);
        form->Edit4Ana->SetText(c.cap);
        form->BitBtnAna->Click();
        EXPECT_EQ(script.texts(), QStringList(1, BreakEvenTooLargeMessage(c.field))) << c.kf;
        EXPECT_FALSE(form->PanelAnaAus->isVisible()) << c.kf;
        EXPECT_FALSE(form->PanelStringGrid->isVisible()) << c.kf;
        EXPECT_TRUE(form->PanelAnaEin->isVisible()) << c.kf;
        EXPECT_EQ(Focused(), c.focus) << c.kf;
        EXPECT_EQ(form->Edit4Ana->Text(), c.cap);
    }
}

// The largest inputs, after the cost-centre sheet's entry left its cells in
// the shared grid: results with more digits than the program holds are no
// results. One message, the entry stays for smaller inputs, and no summary,
// table or grid shows figures the program does not have.
TEST_F(FormKostenTest, ResultsBeyondThePrecisionHeldAreRefusedOnce)
{
    ShowForm();
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(0);
    form->SpinEditVoll1->SetValue(2);
    form->BitBtnBab1->Click();
    form->StringGrid->SetCells(1, 1, "Alpha");

    ui::DialogScript script;
    const QString big = "1000000000000000";
    Evaluate(big, "1", big, big);
    EXPECT_EQ(script.texts(), QStringList(1, BreakEvenTooLargeMessage(BreakEvenField::Price)));
    EXPECT_FALSE(form->PanelAnaAus->isVisible());
    EXPECT_TRUE(form->PanelAnaEin->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(Focused(), form->Edit1Ana);

    // A fixed cost alone that big leaves the profit maximum beyond them too.
    script.clearShown();
    form->Edit1Ana->SetText("10");
    form->Edit2Ana->SetText("6");
    form->Edit3Ana->SetText("100000000000000");
    form->Edit4Ana->SetText("100");
    form->BitBtnAna->Click();
    EXPECT_EQ(script.texts(), QStringList(1, BreakEvenTooLargeMessage(BreakEvenField::FixedCost)));
    EXPECT_FALSE(form->PanelAnaAus->isVisible());

    // Inputs within the precision held show their results.
    script.clearShown();
    form->Edit3Ana->SetText("200");
    form->BitBtnAna->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_TRUE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "GESAMTGRÖSSEN");
}

TEST_F(FormKostenTest, PrintingTakesSummaryAndTableOnALandscapePage)
{
    Evaluate("10", "6", "200", "100");
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    ForceLandscape = false;
    form->BitBtnAnaDruck->Click();

    EXPECT_FALSE(ForceLandscape);
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    const ui::TCanvas& page = printer.Canvas();
    EXPECT_NE(page.FirstText("GESAMTGRÖSSEN"), nullptr);
    EXPECT_NE(page.FirstText("Gewinnschwelle (Stück):"), nullptr);
    EXPECT_NE(page.FirstText("Gewinnmaximum (Umsatz):"), nullptr);
    EXPECT_NE(page.FirstText(" DECKUNGS-"), nullptr);

    // The full-cost print buttons leave landscape set for later jobs.
    form->BitBtn5Click();
    EXPECT_TRUE(ForceLandscape);
    EXPECT_NE(page.FirstText("GESAMTGRÖSSEN"), nullptr);
    ForceLandscape = false;
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
}

// A first look as a user: figures typed into the edits, buttons pressed,
// the grid and the sheet read, a chart shown, resized and left again.
TEST_F(FormKostenTest, UserRunsABreakEvenAnalysisToTheChartAndBack)
{
    ShowForm();
    form->BlattAna->Canvas().SetRecording(true);
    form->ButtonKosten->Click();
    ASSERT_EQ(Focused(), form->Edit1Ana);
    type("10");
    enter();
    EXPECT_EQ(Focused(), form->Edit2Ana);
    type("6");
    enter();
    type("200");
    enter();
    type("100");
    enter();
    ASSERT_EQ(Focused(), form->BitBtnAna);
    ui::DialogScript script;  // nothing may be asked
    enter();
    processEvents();

    EXPECT_FALSE(form->Memo->isVisible());
    EXPECT_TRUE(form->PanelAnaAus->isVisible());
    EXPECT_TRUE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "GESAMTGRÖSSEN");
    TStringGrid* g = form->StringGrid;
    EXPECT_EQ(g->RowCount(), 13);
    EXPECT_EQ(g->Rows(7), QStringList({"      50", "   50,00", "       200 €", "       100 €",
                                       "       300 €", "           500 €", "           500 €",
                                       "           200 €", "             0 €"}));

    const ui::TCanvas& sheet = form->BlattAna->Canvas();
    for (const char* text : {"Stückpreis: ", "     10,00 €", "Gewinnschwelle (Stück)  : ",
                             "          50", "Umsatz bei der Gewinnschwelle: ", "    500,00 €",
                             "Gewinnmaximum:          100 Stück erbringen 200,00 € Gewinn."})
        EXPECT_NE(sheet.FirstText(text), nullptr) << text;
    EXPECT_EQ(form->KostenPrintList.value(8), "Gewinnschwelle (Stück):");

    form->BitBtnAnaStueck->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "STÜCKGRÖSSEN");
    EXPECT_EQ(g->Cells(7, 2), "     -");
    form->BitBtnAnaSensi->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "SENSITIVITÄTSANALYSE");
    EXPECT_EQ(g->Cells(2, 7), "              50");

    // The chart window: the group's last item is drawn, then item 3 is
    // chosen and drawn again after a resize.
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnAnaGrafik->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, 5);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Kostenanalyse");
    EXPECT_TRUE(FormDiagramm->RadioGroupKosten->Visible());
    EXPECT_EQ(FormDiagramm->RadioGroupKosten->Caption(), "Kostenrechnung");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kosten (€)"), nullptr);

    // The window's help opens the topic's file at its context.
    QList<std::pair<QString, int>> opened;
    ui::SetHelpHandler([&](const QString& file, int context) { opened.append({file, context}); });
    FormDiagramm->SpeedButtonHelp->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(opened, (QList<std::pair<QString, int>>{{"/opt/quarvel/qwix5.hlp", 500}}));

    FormDiagramm->RadioGroupKosten->SetItemIndex(3);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Gesamtgrößen"), nullptr);
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Stückgrößen"), nullptr);

    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_FALSE(FormDiagramm->isVisible());
    EXPECT_TRUE(form->isVisible());

    // "Neue Eingabe" keeps the figures.
    form->BitBtnAnaNeu->Click();
    EXPECT_TRUE(form->PanelAnaEin->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->Edit3Ana->Text().trimmed(), "200");
    EXPECT_TRUE(script.shown().isEmpty());

    delete FormDiagramm;
    FormDiagramm = nullptr;
}

// Typical figures with the break-even point between the labels' points:
// the revenue line runs just under the cost line where "Kosten" stands,
// and the unit cost curve falls steeply where its label stands.
TEST_F(FormKostenTest, BreakEvenChartsKeepTheCurveLabelsClearOfTheLines)
{
    ShowForm();
    ui::DialogScript script;  // nothing may be asked
    Evaluate("120", "70", "200000", "10000");
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnAnaGrafik->Click();
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    // "Kosten/Umsatz und Gewinn/Verlust", "Stückkosten" and "Gesamtgrößen
    // und Stückgrößen".
    const QStringList labels = {QStringLiteral("Kosten"), QStringLiteral("Umsatz"),
                                QStringLiteral("Stückkosten"), QStringLiteral("Preis")};
    for (int item : {1, 2, 3}) {
        SCOPED_TRACE(item);
        FormDiagramm->Blatt->Canvas().ClearRecord();
        FormDiagramm->RadioGroupKosten->Button(item)->click();
        processEvents();
        ASSERT_NE(chart.FirstText(item == 2 ? "Stückkosten" : "Umsatz"), nullptr);
        EXPECT_EQ(testsupport::TextsStruckThrough(chart, labels), QStringList());
    }
    EXPECT_TRUE(script.shown().isEmpty());
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

// The charts of the largest inputs: no level line strikes a tick label
// through, and "Umsatz" stands by its line, which leaves the chart at the
// top close to the y axis.
TEST_F(FormKostenTest, BreakEvenChartsAtTheLargestInputsKeepLabelsReadableAndByTheirLines)
{
    ShowForm();
    ui::DialogScript script;  // the rows too large are reported
    const QString big = "1000000000000000";
    Evaluate(big, "1", big, big);
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnAnaGrafik->Click();
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    // The window opens at the first item: each other one, then back to it.
    for (int item : {1, 2, 3, 0}) {
        SCOPED_TRACE(item);
        FormDiagramm->Blatt->Canvas().ClearRecord();
        FormDiagramm->RadioGroupKosten->Button(item)->click();
        processEvents();
        ASSERT_FALSE(chart.OpsOfKind(ui::CanvasOpKind::Text).isEmpty());
        EXPECT_EQ(testsupport::TickLabelsStruckThrough(chart), QStringList());
        const ui::CanvasOp* label = chart.FirstText("Umsatz");
        if (!label)
            continue;
        const QPointF centre =
            QRectF(label->P1, QSizeF(chart.TextWidth(label->Text), chart.TextHeight(label->Text)))
                .center();
        double nearest = 1e9;
        for (const ui::CanvasOp& line : testsupport::LinesIn(chart, TBlatt::ColorOf(2))) {
            const QPointF a = line.P1, b = line.P2, d = b - a;
            const double len2 = QPointF::dotProduct(d, d);
            const double t =
                len2 > 0 ? std::clamp(QPointF::dotProduct(centre - a, d) / len2, 0.0, 1.0) : 0.0;
            const QPointF off = centre - (a + t * d);
            nearest = std::min(nearest, std::hypot(off.x(), off.y()));
        }
        EXPECT_LT(nearest, 40) << "Umsatz at " << label->P1.x() << "," << label->P1.y();
    }
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

TEST_F(FormKostenTest, ChartWindowLeavesTheTopicThroughTheSharedByte)
{
    ShowForm();
    Evaluate("10", "6", "200", "100");
    CreateChartWindow();
    form->BitBtnAnaGrafik->Click();
    processEvents();
    ReWeQuitConfirmed = false;
    ui::DialogScript script;
    script.yes();
    FormDiagramm->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_EQ(script.shown().size(), 1);  // the form closes without asking
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ReWeQuitConfirmed);
    EXPECT_TRUE(menu->isVisible());
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

}  // namespace
