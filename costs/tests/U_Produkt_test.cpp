// The production form: creation, leaving through the chart window's byte,
// help, and its break-even analysis driven as a user drives it, through
// to the chart window (ModuleNo 6) and back.
#include "costs/Produktion.h"
#include "costs/U_KAna.h"
#include "costs/U_Netzplan.h"
#include "costs/U_Produkt.h"
#include "costs/tests/AnalysisFormFixture.h"
#include "rtl/CurrencyText.h"
#include "rtl/RecordFile.h"
#include "rtl/Regional.h"
#include "rtl/SaveFile.h"
#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/RecordedLines.h"
#include "ui/Help.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

#include "testsupport/PrintQString.h"

namespace {

// Fixture for every test here: AnalysisFormFixture is given the topic's registration routine, the
// global form pointer FormProduktion and the quit flag ChartQuitConfirmed. Tests reach the form
// through the fixture's form member and the menu through menu. The chart window lives in the
// global FormDiagramm; each test that creates it also deletes it and sets the pointer back to
// null, so no later test meets a dangling window.
class FormProduktionTest : public AnalysisFormFixture<TFormProduktion> {
protected:
    FormProduktionTest()
        : AnalysisFormFixture(&RegisterProduktion, FormProduktion, ChartQuitConfirmed)
    {}

    // The chart the button shows, as the window redraws it once it has
    // settled at a smaller size; the chart number it set.
    int ShowChartSmaller(TBitBtn* button)
    {
        // The chart window is built before the click, so the button finds a window to hand its
        // chart to. Recording starts before the click, so the first drawing is captured along with
        // the rest.
        CreateChartWindow();
        FormDiagramm->Blatt->Canvas().SetRecording(true);
        button->Click();
        testing_ui::processEvents();
        // The record is cleared after the first paint, and then the window shrinks by 100 by 80
        // pixels. The canvas therefore holds only the redraw at the smaller size, which is what
        // callers inspect.
        FormDiagramm->Blatt->Canvas().ClearRecord();
        FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
        testing_ui::processEvents();
        // Callers assert this number: 601 for the batch-size chart and 602 for the network-plan
        // chart.
        return FormDiagramm->ChartNo;
    }
};

// Checks the state right after the fixture created the form: captions built from the currency
// sign, the data folder, the help file, every output panel hidden, and one help context per
// sub-topic.
TEST_F(FormProduktionTest, CreationPreparesTheTopic)
{
    EXPECT_EQ(form->Caption(), "Produktion");
    // The bracketed form wraps the same sign, and both live in the Produktion record that the
    // other tests also read.
    EXPECT_EQ(Produktion.ProduktionCurrencySign, "€");
    EXPECT_EQ(Produktion.ProduktionCurrencyParen, "(€)");
    EXPECT_EQ(Produktion.ProduktionFolder, "/home/lern/quarvel/daten/kosten");
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix6.hlp");
    EXPECT_FALSE(ChartQuitConfirmed);
    EXPECT_EQ(form->Label1Ana->Caption(), "Stückpreis in €");
    EXPECT_EQ(form->Label2Ana->Caption(), "Variable Kosten je Stück in €");
    EXPECT_EQ(form->Label3Ana->Caption(), "Fixkosten in €");
    EXPECT_EQ(form->SpeedButtonEnde->Hint(), "Rückkehr zum Hauptauswahl");
    // The panel's name is streamed into the failure message, so a failure says which of the five
    // panels was visible.
    for (TPanel* p :
         {form->PanelAna, form->PanelLos, form->PanelNP, form->PanelStringGrid, form->PanelBlatt})
        EXPECT_FALSE(p->Visible()) << p->Name().toStdString();
    EXPECT_FALSE(form->Memo->Visible());
    // These are the contexts of the three sub-topic panels. HelpOpensTheTopicContexts checks that
    // each one exists in the shipped help file.
    EXPECT_EQ(form->PanelAna->HelpContext(), 610);
    EXPECT_EQ(form->PanelLos->HelpContext(), 620);
    EXPECT_EQ(form->PanelNP->HelpContext(), 630);

    // The menu button is enabled by the registration.
    ASSERT_NE(ChartRegistry::FindTopic(Module::Produktion), nullptr);
    EXPECT_EQ(ChartRegistry::FindTopic(Module::Produktion)->name, "Produktion");
    // This compares addresses: the registered topic points at the fixture's own flag, not at a
    // copy of its value.
    EXPECT_EQ(ChartRegistry::FindTopic(Module::Produktion)->quitConfirmed, &ChartQuitConfirmed);
}

// The settings carry the 6-character currency string "Gulden". The second form reads them while it
// is created and keeps the first four characters, "Guld". That cut sign then flows into the
// bracketed form and into the label captions.
TEST_F(FormProduktionTest, LongCurrencySignIsCutToFourCharacters)
{
    rtl::TFormatSettings s = rtl::GermanSettings();
    s.CurrencyString = QStringLiteral("Gulden");
    rtl::SetFormatSettings(s);
    // The second form writes into the same Produktion record as the first, so the first form's
    // sign is overwritten too. unique_ptr destroys the second form when the test ends.
    std::unique_ptr<TFormProduktion> second(CreateForm<TFormProduktion>());
    EXPECT_EQ(Produktion.ProduktionCurrencySign, "Guld");
    EXPECT_EQ(Produktion.ProduktionCurrencyParen, "(Guld)");
    EXPECT_EQ(second->Label3Ana->Caption(), "Fixkosten in Guld");
    // This is the same flag comeBack sets before it deletes a form. Here it is set before the
    // second form is destroyed at the end of the scope.
    ChartQuitConfirmed = true;
}

// Screen scaling is measured against 800 by 600. At that size nothing moves. At 640 by 480 the
// client height scales by 480/600 and the width by 640/800, while each control scales by 640/800
// on both axes. Integer division applies throughout: a button at x 100 and width 85 moves to x 80
// with width 68.
TEST_F(FormProduktionTest, SmallScreenShrinksFormAndControls)
{
    const QRect button = form->ButtonKosten->geometry();
    const QSize client(form->ClientWidth(), form->ClientHeight());
    form->ScaleToScreen(QSize(800, 600));
    EXPECT_EQ(form->ButtonKosten->geometry(), button);

    form->ScaleToScreen(QSize(640, 480));
    EXPECT_EQ(form->ClientHeight(), client.height() * 480 / 600);
    EXPECT_EQ(form->ClientWidth(), client.width() * 640 / 800);
    EXPECT_EQ(form->ButtonKosten->geometry(),
              QRect(button.x() * 640 / 800, button.y() * 640 / 800, button.width() * 640 / 800,
                    button.height() * 640 / 800));
}

// Every way out of the form asks the same question, whether through the end button or through
// Close. "Nein" leaves the form visible and the flag false. "Ja" hides the form, sets
// ChartQuitConfirmed and shows the menu again. The three answers give three identical question
// texts.
TEST_F(FormProduktionTest, LeavingAsksOnTheChartWindowsByte)
{
    ShowForm();
    // Each queued no or yes answers the next question in order. texts() lists every question
    // asked, so its length counts them.
    ui::DialogScript script;
    script.no();
    form->SpeedButtonEnde->Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ChartQuitConfirmed);

    script.no();
    // Close goes through the same question as the button. processEvents lets the close event run
    // before visibility is checked.
    form->Close();
    testing_ui::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ChartQuitConfirmed);

    script.yes();
    form->SpeedButtonEnde->Click();
    testing_ui::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ChartQuitConfirmed);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(script.texts(),
              QStringList(3, "Wollen Sie den Programmteil Produktion wirklich beenden?"));
}

TEST_F(FormProduktionTest, HelpOpensTheTopicContexts)
{
    QList<ui::HelpSection> sections;
    // The help file is loaded from the source tree named by QUARVEL_SOURCE_DIR. If the variable is
    // unset or loading fails, the ASSERT ends the test.
    ASSERT_TRUE(ui::LoadHelpFile(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                     QStringLiteral("/data/program/qwix6.hlp"),
                                 sections));
    QList<int> contexts;
    for (const auto& s : sections) {
        contexts.append(s.context);
        EXPECT_FALSE(s.text.trimmed().isEmpty()) << s.context;
    }
    // 600 is the topic's context, 610 to 630 are the sub-topic panels, and 10 is the one
    // SpeedButton3 opens.
    for (int c : {600, 610, 620, 630, 10})
        EXPECT_TRUE(contexts.contains(c)) << c;

    QList<QPair<QString, int>> calls;
    // The handler records each request instead of opening help. It is reset to nullptr below so
    // that later tests get the normal behaviour.
    ui::SetHelpHandler([&](const QString& file, int context) { calls.append({file, context}); });
    // Expected order: the help button gives 600, SpeedButton3 gives 10, and HelpRequested after
    // ButtonKosten gives 610, the context of the cost-analysis panel.
    form->SpeedButtonHilfe->Click();
    form->SpeedButton3->Click();
    ShowForm();
    form->ButtonKosten->Click();
    form->HelpRequested();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(calls, (QList<QPair<QString, int>>{{"/opt/quarvel/qwix6.hlp", 600},
                                                 {"/opt/quarvel/qwix6.hlp", 10},
                                                 {"/opt/quarvel/qwix6.hlp", 610}}));
}

TEST_F(FormProduktionTest, BreakEvenTablesShowNumbersAndNoTooLargeMessage)
{
    ui::DialogScript script;
    // Arguments are price, variable cost per piece, fixed cost and capacity. At capacity, revenue
    // is 1,000,000 × 200,000 = 200,000,000,000, which must appear in full in the last of the 13
    // rows, with no message asked.
    Evaluate("1000000", "1", "1", "200000");
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(form->StringGrid->RowCount(), 13);
    EXPECT_EQ(form->StringGrid->Cells(6, 12), "200.000.000.000,00");
}

// The value big is 10^15 and is used for price, fixed cost and capacity, so revenue at capacity
// would be 10^30. The evaluation refuses exactly once, with the price field's message. The output
// panel stays hidden and focus returns to the price field.
TEST_F(FormProduktionTest, BreakEvenBeyondThePrecisionHeldIsRefusedOnce)
{
    ShowForm();
    ui::DialogScript script;
    const QString big = "1000000000000000";
    Evaluate(big, "1", big, big);
    EXPECT_EQ(script.texts(), QStringList(1, BreakEvenTooLargeMessage(BreakEvenField::Price)));
    EXPECT_FALSE(form->PanelAnaAus->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1Ana);
}

TEST_F(FormProduktionTest, SummaryPrintListCarriesTheSheetLabels)
{
    // Worked case: the margin is 10 − 6 = 4 per piece. Break-even is 200 / 4 = 50 pieces, and
    // revenue there is 50 × 10 = 500. At the capacity of 100 pieces the profit is 100 × 4 − 200 =
    // 200. "@" closes the list.
    Evaluate("10", "6", "200", "100");
    EXPECT_EQ(form->ProduktionPrintList,
              QStringList({"Stückpreis: ", "     10,00 €", "Variable Stückkosten: ", "      6,00 €",
                           "Fixkosten: ", "    200,00 €", "Kapazitätsgrenze (Stück): ",
                           "         100", "Gewinnschwelle (Stück)  : ", "          50",
                           "Umsatz bei der Gewinnschwelle: ", "    500,00 €",
                           "Gewinnmaximum:          100 Stück erbringen 200,00 € Gewinn.", "@"}));

    // A price of 5 is below the variable cost of 6, so there is no break-even point. The smallest
    // loss is at 0 pieces and equals the fixed cost of 200. mid(8) skips the four label and value
    // pairs of the inputs.
    Evaluate("5", "6", "200", "100");
    EXPECT_EQ(form->ProduktionPrintList.mid(8),
              QStringList({"Gewinnschwelle : ", "nicht vorhanden !",
                           "Verlustminimum: 0 Stück erbringen 200,00 € Verlust.", "@"}));
    // The cost topic's print labels are untouched.
    EXPECT_EQ(BreakEvenSummaryOf(KAnaBreakEven).printList.value(0), "Stückpreis:");
}

TEST_F(FormProduktionTest, PrintingLeavesLandscapeSet)
{
    Evaluate("10", "6", "200", "100");
    ui::TPrinter& printer = ui::Printer();
    // The printer only records: nothing reaches a device, and the page's text operations can be
    // searched afterwards.
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    // A dialog owner that returns true lets the print go ahead without a user at the dialog.
    SetPrintDialogOwner([](QPrinter*) { return true; });
    // The flag is cleared first, so the true expected after the click can only come from this
    // print.
    ForceLandscape = false;
    form->BitBtnAnaDruck->Click();

    EXPECT_TRUE(ForceLandscape);
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    const ui::TCanvas& page = printer.Canvas();
    EXPECT_NE(page.FirstText("GESAMTGRÖSSEN"), nullptr);
    EXPECT_NE(page.FirstText("Kapazitätsgrenze (Stück): "), nullptr);
    EXPECT_NE(page.FirstText("Gewinnmaximum:          100 Stück erbringen 200,00 € Gewinn."),
              nullptr);
    // The global print settings are restored, so no later test starts with landscape forced, a
    // dialog owner set or recording on.
    ForceLandscape = false;
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
}

TEST_F(FormProduktionTest, UserRunsABreakEvenAnalysisToTheChartAndBack)
{
    using testing_ui::enter;
    using testing_ui::type;
    ShowForm();
    // The cost button shows the explanatory memo and moves focus to the first input field, where
    // the typing below begins.
    form->ButtonKosten->Click();
    EXPECT_TRUE(form->Memo->isVisible());
    EXPECT_EQ(form->Memo->Lines(), ProduktionMemoText(ProduktionMemo::Kostenanalyse));
    ASSERT_EQ(QApplication::focusWidget(), form->Edit1Ana);
    // Each Enter moves on like Tab. After the fourth value, focus rests on the evaluate button, so
    // the next Enter evaluates.
    for (const char* text : {"10", "6", "200", "100"}) {
        type(QString::fromLatin1(text));
        enter();
    }
    ASSERT_EQ(QApplication::focusWidget(), form->BitBtnAna);
    // No answer is queued here, so any question asked from now on would appear in shown(), which
    // the test later expects to be empty.
    ui::DialogScript script;  // nothing may be asked
    enter();
    testing_ui::processEvents();

    EXPECT_FALSE(form->Memo->isVisible());
    EXPECT_TRUE(form->PanelAnaAus->isVisible());
    // The focus stays in the output, on "Neue Eingabe": the next Enter
    // changes no sub-topic and prints nothing.
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnAnaNeu)
        << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "GESAMTGRÖSSEN");
    // Row 7 is the break-even row from the case above: 50 pieces, 500 revenue against 500 total
    // cost (200 fixed plus 300 variable), and profit 0.
    EXPECT_EQ(form->StringGrid->Rows(7),
              QStringList({"      50", "   50,00", "         200", "         100", "         300",
                           "             500", "             500", "             200",
                           "               0"}));
    // The per-piece view shows its figures without the currency sign in the cells.
    form->BitBtnAnaStueck->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "STÜCKGRÖSSEN");
    EXPECT_FALSE(form->StringGrid->Cells(3, 7).contains(QStringLiteral("€")));
    form->BitBtnAnaSensi->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "SENSITIVITÄTSANALYSE");

    // The chart window must exist before the chart button is clicked, and recording starts first
    // so the first drawing is kept.
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnAnaGrafik->Click();
    testing_ui::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Produktion);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), " Kostenanalyse");
    EXPECT_TRUE(FormDiagramm->RadioGroupKosten->Visible());
    EXPECT_EQ(FormDiagramm->RadioGroupKosten->Caption(), "Produktion");
    // The y caption uses the bracketed currency sign from the Produktion record.
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kosten (€)"), nullptr);

    QList<std::pair<QString, int>> opened;
    // Help asked for from the chart window opens the topic's own context, 600, not that of a
    // sub-topic.
    ui::SetHelpHandler([&](const QString& file, int context) { opened.append({file, context}); });
    FormDiagramm->SpeedButtonHelp->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(opened, (QList<std::pair<QString, int>>{{"/opt/quarvel/qwix6.hlp", 600}}));

    // Choosing item 3 switches the chart. The record is cleared and the window resized, so the
    // search finds "Gesamtgrößen" only if it is drawn again in the redraw.
    FormDiagramm->RadioGroupKosten->SetItemIndex(3);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    testing_ui::processEvents();
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Gesamtgrößen"), nullptr);

    // The back button hides the chart window and shows the form again.
    FormDiagramm->SpeedButtonzurueck->Click();
    testing_ui::processEvents();
    EXPECT_TRUE(form->isVisible());

    // "Neue Eingabe" reopens the entry with the previous figures kept: the fixed cost still reads
    // 200.
    form->BitBtnAnaNeu->Click();
    EXPECT_TRUE(form->PanelAnaEin->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->Edit3Ana->Text().trimmed(), "200");
    EXPECT_TRUE(script.shown().isEmpty());

    // Leaving from the chart window closes the form without its question.
    form->BitBtnAnaGrafik->Click();
    testing_ui::processEvents();
    // The flag is cleared first, so the single question counted is the one the chart window's end
    // button asks.
    ChartQuitConfirmed = false;
    script.yes();
    FormDiagramm->SpeedButtonEnde->Click();
    testing_ui::processEvents();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(menu->isVisible());
    // The test owns the chart window it created. Deleting it and nulling the global keeps later
    // tests from reaching a freed window.
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

TEST_F(FormProduktionTest, UserComputesTheOptimalBatchSizeInBothModes)
{
    using testing_ui::enter;
    using testing_ui::type;
    ShowForm();
    // Button1 opens the batch-size sub-topic. With radio item 0, the manufacturing cost and the
    // rate are asked for, and the holding-cost field stays hidden.
    form->Button1->Click();
    EXPECT_TRUE(form->PanelLos->isVisible());
    EXPECT_EQ(form->Memo->Lines().value(2), "    OPTIMALE LOSGRÖSSE");
    EXPECT_EQ(form->LabelLosEin2->Caption(), "Fixe Kosten (Rüstkosten) je Fertigungslos (€) :");
    EXPECT_EQ(form->RadioGroupLosEin->Items().value(1), "LAGER-/ZINSKOSTEN JE STÜCK (€)");
    // Item 0: manufacturing cost and rate are asked for.
    EXPECT_FALSE(form->EditLosEin3->isVisible());
    EXPECT_TRUE(form->EditLosEin4->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), form->EditLosEin1);
    // The inputs are demand 1200, set-up cost 300, manufacturing cost 10 and rate 20 %. Holding
    // cost per piece is therefore 10 × 20 % = 2. The optimum is √(2 × 1200 × 300 / 2) = 600, and
    // the total cost there is 1200 / 600 × 300 + 600 / 2 × 2 = 1,200.
    for (const char* text : {"1200", "300", "10", "20"}) {
        type(QString::fromLatin1(text));
        enter();
    }
    ASSERT_EQ(QApplication::focusWidget(), form->BitBtnLosAus);
    ui::DialogScript script;  // nothing may be asked
    form->Blatt->Canvas().SetRecording(true);
    enter();
    testing_ui::processEvents();

    EXPECT_FALSE(form->Memo->isVisible());
    EXPECT_TRUE(form->PanelLosAus->isVisible());
    EXPECT_FALSE(form->PanelLosEin->isVisible());
    // The focus stays in the output: the next Enter changes no sub-topic.
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnLosNeu);
    const ui::TCanvas& sheet = form->Blatt->Canvas();
    for (const char* text : {"Herstellkosten je Stück :", "Lagerkostensatz je Periode (%) :",
                             "      600,00 Mengeneinheiten", "  1.200,00 €", "        2,00"})
        EXPECT_NE(sheet.FirstText(text), nullptr) << text;
    // The print list for this sub-topic opens with its title, followed by the "@" marker.
    EXPECT_EQ(form->ProduktionPrintList.mid(0, 2), QStringList({"Optimale Losgröße", "@"}));
    TStringGrid* g = form->StringGrid;
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Optimale Losgröße");
    // Column 1 runs in steps of 120: row 2 holds 120, row 6 the optimum 600, and row 12 holds
    // 1,320.
    EXPECT_EQ(g->RowCount(), 13);
    EXPECT_EQ(g->Cells(1, 2).trimmed(), "120,00");
    EXPECT_EQ(g->Cells(1, 6).trimmed(), "600,00");
    EXPECT_EQ(g->Cells(1, 12).trimmed(), "1.320,00");

    // Printing leaves every column as wide as before, and landscape set.
    QList<int> widths;
    // Column widths are taken before printing. Each print must put them back exactly.
    for (int c = 0; c < 6; ++c)
        widths << g->ColWidths(c);
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    ForceLandscape = false;
    // Three prints in a row: widths that drifted a little with each print would show up here.
    for (int i = 0; i < 3; ++i)
        form->BitBtnLosDruck->Click();
    EXPECT_TRUE(ForceLandscape);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(g->ColWidths(c), widths[c]) << c;
    ForceLandscape = false;
    SetPrintDialogOwner(nullptr);
    printer.SetRecordingOnly(false);

    // Chart 601 in the chart window, redrawn after a resize.
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    // The chart button hides the form and hands chart 601 to the chart window, tagged with this
    // topic's module number.
    form->BitBtnLosGrafik->Click();
    testing_ui::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Produktion);
    EXPECT_EQ(FormDiagramm->ChartNo, 601);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), " Optimale Losgrösse");
    // Clearing and then resizing leaves only the redraw, so each label below must be drawn again
    // at the new size.
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    testing_ui::processEvents();
    for (const char* text : {"Rüstkosten", "Lagerkosten", "Summe Rüst- u. Lagerkosten",
                             "Kosten in €", "Losgröße in Stück"})
        EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText(QString::fromUtf8(text)), nullptr)
            << text;
    FormDiagramm->SpeedButtonzurueck->Click();
    testing_ui::processEvents();
    EXPECT_TRUE(form->isVisible());

    // "Neue Eingabe" keeps the texts; item 1 asks for the holding costs.
    form->BitBtnLosNeu->Click();
    EXPECT_TRUE(form->PanelLosEin->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->EditLosEin1->Text().trimmed(), "1200");
    form->RadioGroupLosEin->SetItemIndex(1);
    EXPECT_TRUE(form->EditLosEin3->isVisible());
    EXPECT_FALSE(form->EditLosEin5->isVisible());
    form->EditLosEin3->SetText(QStringLiteral("2"));
    // Enter from the set-up field skips hidden fields and lands on EditLosEin3, which is now
    // visible.
    form->EditLosEin2->SetFocus();
    enter();
    EXPECT_EQ(QApplication::focusWidget(), form->EditLosEin3);
    form->BitBtnLosAus->Click();
    EXPECT_EQ(g->Cells(1, 6).trimmed(), "600,00");
    EXPECT_NE(sheet.FirstText("Lager-/Zinskosten je Stück und Periode :"), nullptr);
    EXPECT_TRUE(script.shown().isEmpty());

    // Holding costs 0 give no optimum: refused like a wrong figure.
    form->BitBtnLosNeu->Click();
    form->EditLosEin3->SetText(QStringLiteral("0"));
    form->BitBtnLosAus->Click();
    EXPECT_EQ(script.texts(), QStringList{"Eingabefehler bei den Lager- und Zinskosten!"});
    EXPECT_EQ(QApplication::focusWidget(), form->EditLosEin3);
    EXPECT_TRUE(form->PanelLosEin->isVisible());

    // Demand 0: an optimum of 0, for which no chart can be drawn.
    script.clearShown();
    form->EditLosEin3->SetText(QStringLiteral("2"));
    form->EditLosEin1->SetText(QStringLiteral("0"));
    form->BitBtnLosAus->Click();
    EXPECT_EQ(g->Cells(1, 2).trimmed(), "0,00");
    script.ok();
    form->BitBtnLosGrafik->Click();
    testing_ui::processEvents();
    EXPECT_EQ(script.shown().size(), 1);
    // The chart window created for chart 601 is still alive and is freed here.
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

TEST_F(FormProduktionTest, BatchSizeChartKeepsItsCurvesAndLabelsReadable)
{
    // Typical figures: the set-up and total cost curves start far above
    // the chart's top and the set-up cost curve falls at its label.
    ShowForm();
    form->Button1->Click();
    // The inputs are demand 12000, set-up 250, manufacturing cost 40 and rate 12 %. Holding cost
    // is 4.8 per piece and the optimum is √1,250,000, about 1,118 pieces.
    for (const char* text : {"12000", "250", "40", "12"}) {
        testing_ui::type(QString::fromLatin1(text));
        testing_ui::enter();
    }
    ui::DialogScript script;  // nothing may be asked
    form->BitBtnLosAus->Click();
    // The chart as last drawn (the window redraws it as it settles).
    ASSERT_EQ(ShowChartSmaller(form->BitBtnLosGrafik), 601);
    TBlatt& b = *FormDiagramm->Blatt;
    const ui::TCanvas& chart = b.Canvas();

    // No curve runs above the top of the y axis into the title's row.
    const int top = b.YToPixel(b.y_max);
    for (int colour : {4, 2, 5})
        for (const ui::CanvasOp& line : testsupport::LinesIn(chart, TBlatt::ColorOf(colour)))
            EXPECT_GE(std::min(line.P1.y(), line.P2.y()), top) << colour;
    // No curve strikes a label or the y caption through.
    EXPECT_EQ(testsupport::TextsStruckThrough(chart, {QStringLiteral("Rüstkosten"),
                                                      QStringLiteral("Lagerkosten"),
                                                      QStringLiteral("Summe Rüst- u. Lagerkosten"),
                                                      QStringLiteral("Kosten in €")}),
              QStringList());
    EXPECT_TRUE(script.shown().isEmpty());
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

TEST_F(FormProduktionTest, BatchTableTooLargeIsRefusedBeforeAnythingIsShown)
{
    ShowForm();
    form->Button1->Click();
    // Item 1 with demand 1, set-up cost 1 and holding cost 2 gives a complete table: row 12 is
    // filled.
    form->RadioGroupLosEin->SetItemIndex(1);
    form->EditLosEin1->SetText(QStringLiteral("1"));
    form->EditLosEin2->SetText(QStringLiteral("1"));
    form->EditLosEin3->SetText(QStringLiteral("2"));
    form->BitBtnLosAus->Click();
    EXPECT_FALSE(form->StringGrid->Cells(1, 12).isEmpty());

    // A table that would end early is no result: refused before anything
    // is shown, the entry open with the keys on the largest figure.
    ui::DialogScript script;
    form->BitBtnLosNeu->Click();
    // A holding cost of 10^9 with the same demand and set-up cost is refused with the table-size
    // message. The entry stays open, no output panel appears, and focus sits on the field with the
    // largest figure.
    form->EditLosEin3->SetText(QStringLiteral("1000000000"));
    form->BitBtnLosAus->Click();
    EXPECT_EQ(script.texts(), QStringList({LotSizeTooLargeMessage()}));
    EXPECT_TRUE(form->PanelLosEin->Visible());
    EXPECT_FALSE(form->PanelLosAus->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(QApplication::focusWidget(), form->EditLosEin3);

    // A negative figure is refused with the field's message.
    form->BitBtnLosNeu->Click();
    // A negative holding cost gets the field's own input-error message rather than the table-size
    // one.
    form->EditLosEin3->SetText(QStringLiteral("-2"));
    form->BitBtnLosAus->Click();
    EXPECT_EQ(script.texts().last(), "Eingabefehler bei den Lager- und Zinskosten!");
    EXPECT_TRUE(form->PanelLosEin->Visible());
}

TEST_F(FormProduktionTest, UserEntersANetworkPlanToTheCalendarChartAndFile)
{
    ShowForm();
    form->ButtonNetzplan->Click();
    // The network-plan button switches the shared data folder to the Netzplan subfolder.
    EXPECT_EQ(Produktion.ProduktionFolder, "/home/lern/quarvel/daten/Netzplan");
    EXPECT_TRUE(form->Memo->isVisible());
    form->BitBtnEingabe->Click();
    EXPECT_TRUE(form->PanelEingabe->isVisible());
    EXPECT_EQ(form->EditNr->Text(), "1");
    struct Entry {
        const char* name;
        const char* duration;
        QStringList successors;
    };
    // Gaps in a successor list are allowed: Bau's empty first and third edits are skipped, so its
    // list holds only 4.
    const Entry entries[] = {{"Planung", "3", {"2", "3"}},
                             {"Bau", "4", {"", "4", ""}},
                             {"Einkauf", "2", {"4"}},
                             {"Abnahme", "1", {}}};
    for (int i = 0; i < 4; ++i) {
        form->EditBezeichnung->SetText(QString::fromUtf8(entries[i].name));
        form->EditDauer->SetText(QString::fromLatin1(entries[i].duration));
        // value(k) returns an empty string past the end of a list, which clears any text left in
        // the remaining successor edits.
        for (int k = 0; k < ActivityListSize; ++k)
            form->SuccessorEdits[k]->SetText(entries[i].successors.value(k));
        // BitBtnVor is pressed only between entries, so four entries give exactly four activities.
        if (i < 3)
            form->BitBtnVor->Click();
    }
    EXPECT_EQ(form->ActivityCount, 4);
    form->BitBtnEingabeEnde->Click();
    ui::DialogScript script;  // nothing may be asked until the file dialogs
    form->BitBtn5->Click();
    EXPECT_TRUE(form->PanelNetzplanAusgabe->isVisible());

    TStringGrid* g = form->StringGrid;
    form->ButtonListe->Click();
    // A list row holds the number, name, duration, predecessors and successors. Bau's predecessor
    // 1 comes from Planung's successor list.
    EXPECT_EQ(g->Rows(2), QStringList({"2", "Bau", "4", "1", "4"}));
    form->BitBtnTabelle->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Netzplan");
    // Planung runs over days 0–3, Bau 3–7, Einkauf 3–5 and Abnahme 7–8. Einkauf therefore shows
    // earliest 3–5, latest 5–7, and 2 days in each float column.
    EXPECT_EQ(g->Rows(3), QStringList({"3", "Einkauf", "3", "5", "5", "7", "2", "2"}));
    // A column widened for its heading leaves clear room before its right edge.
    EXPECT_GE(g->ColWidths(6) - g->fontMetrics().horizontalAdvance("Puffer gesamt"), 8);
    form->BitBtnKritWeg->Click();
    // The critical path is Planung, Bau, Abnahme: three rows under the header, ending with
    // activity 4.
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(0, 3), "4");
    EXPECT_TRUE(form->BitBtnDiagramm->isVisible());

    // Calendar from Friday 7 March 2003, weekends off, Monday a holiday.
    form->DateTimePicker1->SetDate(QDate(2003, 3, 7));
    NetworkPlan.StartDate = QDate(2003, 3, 7);
    form->BitBtnBeginn->Click();
    EXPECT_EQ(form->ListBoxArbeitstage->ItemCount(), 8);
    EXPECT_EQ(form->ListBoxArbeitstage->Item(1), "Mo, 10.03.2003");
    // Moving Monday 10 March to the holidays shifts the list, so Tuesday becomes the second work
    // day.
    form->ListBoxArbeitstage->SetSelected(1, true);
    form->SpeedButton1->Click();
    EXPECT_EQ(form->ListBoxFeiertag->Items(), QStringList({"Mo, 10.03.2003"}));
    EXPECT_EQ(form->ListBoxArbeitstage->Item(1), "Di, 11.03.2003");
    form->BitBtnFeiertagEnde->SetFocus();
    form->BitBtnFeiertagEnde->Click();
    EXPECT_TRUE(form->BitBtnPlanablauf->isVisible());
    // The date entry's panel went; its focus stays in the output, on the
    // schedule it shows.
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnPlanablauf);
    form->BitBtnPlanablauf->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Planablauf");
    // Nine rows are a header and 8 days: Friday 7, 11–14 and 17–19 March. The eighth day is
    // therefore Wednesday 19.
    EXPECT_EQ(g->RowCount(), 9);
    EXPECT_EQ(g->Rows(1), QStringList({"         1", "Fr, 07.03.2003", "1", "", "1", ""}));
    EXPECT_EQ(g->Cells(1, 8), "Mi, 19.03.2003");
    EXPECT_TRUE(script.shown().isEmpty());

    // Chart 602.
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnDiagramm->Click();
    testing_ui::processEvents();
    // The diagram button hands chart 602 to the chart window, which marks the critical path.
    EXPECT_EQ(FormDiagramm->ChartNo, 602);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Netzplan");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("kritischer Weg"), nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    testing_ui::processEvents();
    delete FormDiagramm;
    FormDiagramm = nullptr;

    // Save, reopen, save again: the same bytes.
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("bau.npd"));
    const QString second = dir.filePath(QStringLiteral("bau2.npd"));
    // fileName answers the next file dialog. A saved plan of four activities is 4 bytes followed
    // by 4 records of 176 bytes.
    script.fileName(first);
    form->BitBtn3->Click();
    QByteArray bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(first, bytes));
    EXPECT_EQ(bytes.size(), 4 + 4 * 176);
    script.fileName(first);
    form->BitBtn2->Click();
    // Reopening reports the record count and shows the first activity in the entry fields.
    EXPECT_EQ(script.texts().last(), "4 Datensätze gelesen!");
    EXPECT_EQ(form->EditBezeichnung->Text(), "Planung");
    script.fileName(second);
    form->BitBtn3->Click();
    QByteArray again;
    ASSERT_TRUE(rtl::ReadFileBytes(second, again));
    // Saving the reopened plan must reproduce the first file byte for byte.
    EXPECT_EQ(again, bytes);

    // A damaged file is refused and the plan stays.
    QFile damaged(second);
    ASSERT_TRUE(damaged.open(QIODevice::Append));
    damaged.write("x");
    damaged.close();
    script.fileName(second);
    form->BitBtn2->Click();
    EXPECT_TRUE(script.texts().last().startsWith("Datei konnte nicht gelesen werden!\nDie Länge"));
    EXPECT_EQ(form->ActivityCount, 4);

    // A plan stopped half-way (activity 2 naming 9 of 4) is saved and opened
    // as it stands; only "Auswertung" refuses it, naming the entry.
    form->BitBtnEingabe->Click();
    // One BitBtnVor from the first activity reaches activity 2, whose second successor edit gets 9
    // in a plan of four.
    form->BitBtnVor->Click();
    form->SuccessorEdits[1]->SetText(QStringLiteral("9"));
    form->BitBtnEingabeEnde->Click();
    const QString halfWay = dir.filePath(QStringLiteral("halb.npd"));
    script.fileName(halfWay);
    form->BitBtn3->Click();
    EXPECT_EQ(script.texts().last(), "Datei gespeichert!");
    QByteArray halfBytes;
    ASSERT_TRUE(rtl::ReadFileBytes(halfWay, halfBytes));
    // Offset 4 + 176 skips the lead bytes and the first record. 136 + 2 bytes into the second
    // record is the byte that holds the successor 9.
    EXPECT_EQ(quint8(halfBytes[4 + 176 + 136 + 2]), 9);
    form->ButtonNetzplan->Click();
    script.fileName(halfWay);
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts().last(), "4 Datensätze gelesen!");
    ASSERT_EQ(NetworkPlan.Activities[1].SuccessorCount, 2);
    EXPECT_EQ(NetworkPlan.Activities[1].Successors[1], 9);
    // The evaluation names the activity and the bad successor, reopens the entry at activity 2 and
    // puts focus on its second successor edit.
    form->BitBtn5->Click();
    EXPECT_EQ(script.texts().last(),
              "Netzplan kann nicht berechnet werden!\n"
              "Tätigkeit 2: Nachfolger 9 gibt es nicht, der Plan hat nur 4 Tätigkeiten.");
    EXPECT_TRUE(form->PanelEingabe->isVisible());
    EXPECT_EQ(form->EditNr->Text(), "2");
    EXPECT_EQ(QApplication::focusWidget(), form->SuccessorEdits[1]);
}

// A plan opened while the list of another plan stands under the buttons:
// the list shows the opened plan's activities, not those of the one before.
TEST_F(FormProduktionTest, OpenedPlanReplacesTheListOfThePlanBefore)
{
    ShowForm();
    ui::DialogScript script;
    form->ButtonNetzplan->Click();
    form->BitBtnEingabe->Click();
    auto enter = [&](const char* name, const char* duration, const QStringList& succ) {
        form->EditBezeichnung->SetText(QString::fromUtf8(name));
        form->EditDauer->SetText(QString::fromLatin1(duration));
        for (int k = 0; k < ActivityListSize; ++k)
            form->SuccessorEdits[k]->SetText(succ.value(k));
    };
    // A two-activity plan, Start followed by Ende, is typed and saved to zwei.npd before the
    // second plan is typed.
    enter("Start", "3", {"2"});
    form->BitBtnVor->Click();
    enter("Ende", "5", {});
    form->BitBtnEingabeEnde->Click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zwei.npd"));
    script.fileName(path);
    form->BitBtn3->Click();

    // Another plan of three activities, its list on screen.
    form->BitBtnEingabe->Click();
    // One BitBtnVor past the second activity adds a third, so the list shown has a header and
    // three rows.
    form->BitBtnVor->Click();
    enter("Extra", "7", {});
    form->BitBtnEingabeEnde->Click();
    TStringGrid* g = form->StringGrid;
    ASSERT_EQ(g->RowCount(), 4);

    script.fileName(path);
    // Opening the two-activity file while the three-row list is on screen must rebuild it: 3 rows,
    // the first without a predecessor.
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts().last(), "2 Datensätze gelesen!");
    ASSERT_TRUE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Tätigkeiten");
    EXPECT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Rows(1), QStringList({"1", "Start", "3", "", "2"}));
    EXPECT_EQ(g->Rows(2), QStringList({"2", "Ende", "5", "1", ""}));
}

// "Löschen" drops the last activity wherever the entry stands: one that
// holds entries is named and asked about, "Nein" keeps it; an empty one
// goes without a question.
TEST_F(FormProduktionTest, DeletingTheLastActivityAsksWhenItHoldsEntries)
{
    ShowForm();
    ui::DialogScript script;
    form->ButtonNetzplan->Click();
    form->BitBtnEingabe->Click();
    // Start gets successor 2 and Ende a duration of 5. BitBtnZurueck then steps back to activity
    // 1, which shows that deletion still targets the last activity.
    form->EditBezeichnung->SetText(QStringLiteral("Start"));
    form->SuccessorEdits[0]->SetText(QStringLiteral("2"));
    form->BitBtnVor->Click();
    form->EditBezeichnung->SetText(QStringLiteral("Ende"));
    form->EditDauer->SetText(QStringLiteral("5"));
    form->BitBtnZurueck->Click();
    // "Nein" keeps the named activity with its duration. "Ja" removes it, leaving one activity.
    script.no();
    form->BitBtnLoeschen->Click();
    EXPECT_EQ(
        script.texts().last(),
        "Die letzte Tätigkeit (Nr. 2, Ende) wird gelöscht.\nWollen Sie sie wirklich löschen?");
    EXPECT_EQ(form->ActivityCount, 2);
    EXPECT_EQ(NetworkPlan.Activities[1].Duration, 5);
    script.yes();
    form->BitBtnLoeschen->Click();
    EXPECT_EQ(form->ActivityCount, 1);
    // BitBtnVor creates an empty second activity. Deleting it asks nothing, and the count goes
    // back to 1.
    form->BitBtnVor->Click();
    script.clearShown();
    form->BitBtnLoeschen->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(form->ActivityCount, 1);
}

// A deletion changes the plan opened: the switch to another sub-program
// asks as for a changed name, with the entry open or closed; an empty
// activity past the end goes without making the plan changed.
TEST_F(FormProduktionTest, ASwitchAfterADeletionAsksNamingThePlan)
{
    ShowForm();
    ui::DialogScript script;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drei.npd"));
    QList<ActivityRecord> saved;
    // Three activities, T1 to T3, each lasting 2, are chained by successors 2 and 3. They are
    // written straight to the file.
    for (int i = 1; i <= 3; ++i)
        saved << ActivityFromTexts(i, QStringLiteral("T%1").arg(i), QStringLiteral("2"),
                                   {i < 3 ? QString::number(i + 1) : QString()}, {});
    ASSERT_TRUE(rtl::WriteFileBytes(path, EncodeNetworkPlan(saved)));
    const QString question = ui::StartOverQuestion(QStringLiteral("zum Netzplan"));
    // Both passes reopen the file first, so each pass starts from the same three activities and
    // differs only in whether the entry is closed.
    for (const bool closeEntry : {false, true}) {
        SCOPED_TRACE(closeEntry ? "entry closed" : "entry open");
        form->ButtonNetzplan->Click();
        script.fileName(path);
        form->BitBtn2->Click();
        form->BitBtnEingabe->Click();
        form->BitBtnVor->Click();
        form->BitBtnVor->Click();
        // Three BitBtnVor presses from activity 1 reach an empty fourth activity. Deleting it
        // leaves the opened plan unchanged, as HasTypedWork confirms.
        form->BitBtnVor->Click();  // an empty fourth activity
        form->BitBtnLoeschen->Click();
        ASSERT_EQ(form->ActivityCount, 3);
        EXPECT_FALSE(ui::HasTypedWork(form)) << "the plan is the one opened";
        script.clearShown();
        script.yes();
        // Deleting T3 with "Ja" changes the opened plan, which is what makes the later switch ask.
        form->BitBtnLoeschen->Click();
        ASSERT_EQ(form->ActivityCount, 2);
        if (closeEntry)
            form->BitBtnEingabeEnde->Click();

        script.clearShown();
        script.no();
        // The switch to the batch-size sub-topic asks the start-over question for the plan. "Nein"
        // keeps the network plan on screen with its two activities, and "Ja" goes on to the
        // batch-size panel.
        form->Button1->Click();
        EXPECT_EQ(script.texts(), QStringList{question});
        EXPECT_TRUE(form->PanelNP->isVisible());
        EXPECT_EQ(form->ActivityCount, 2) << "\"Nein\" keeps the plan as it stands";
        script.yes();
        form->Button1->Click();
        EXPECT_TRUE(form->PanelLos->isVisible());
    }
}

// "Öffnen" over activities typed and not saved asks as a new start does:
// "Nein" (also Escape) keeps them; a cancelled or failed open leaves them
// at stake; an opened plan is no typed work.
TEST_F(FormProduktionTest, OpeningAPlanOverTypedActivitiesAsksFirst)
{
    ShowForm();
    ui::DialogScript script;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.npd"));
    QList<ActivityRecord> saved(1);
    saved[0] = ActivityFromTexts(1, QStringLiteral("Alt"), QStringLiteral("2"), {}, {});
    ASSERT_TRUE(rtl::WriteFileBytes(path, EncodeNetworkPlan(saved)));

    form->ButtonNetzplan->Click();
    ASSERT_TRUE(form->Memo->isVisible());
    // Before anything is typed, opening asks no question. The cancelled file dialog leaves the
    // explanatory memo in place.
    script.cancel();
    form->BitBtn2->Click();
    EXPECT_TRUE(form->Memo->isVisible()) << "a cancelled open keeps the explanation";
    script.clearShown();

    form->BitBtnEingabe->Click();
    ASSERT_EQ(QApplication::focusWidget(), form->EditBezeichnung);
    testing_ui::type(QStringLiteral("Umbau"));
    form->BitBtnEingabeEnde->Click();
    ASSERT_TRUE(ui::HasTypedWork(form));

    // After "Umbau" is typed, opening first asks the start-over question, with "Nein" as the
    // default button. Answering "Nein" keeps the typed activity.
    script.no();
    form->BitBtn2->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(NetworkPlan.Activities.value(0).Name, "Umbau");

    script.clearShown();
    // Two dialogs are shown, the question and the cancelled file dialog, and the typed work is
    // still at stake.
    script.yes().cancel();
    form->BitBtn2->Click();
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(NetworkPlan.Activities.value(0).Name, "Umbau");
    EXPECT_TRUE(ui::HasTypedWork(form)) << "a cancelled open keeps the work at stake";

    script.clearShown();
    // "Ja" followed by a file replaces the typed work with the opened plan, which no longer counts
    // as typed work.
    script.yes().fileName(path);
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts().last(), "1 Datensatz gelesen!");
    EXPECT_EQ(NetworkPlan.Activities.value(0).Name, "Alt");
    EXPECT_FALSE(ui::HasTypedWork(form));
    script.clearShown();
    script.fileName(path);
    form->BitBtn2->Click();
    // With nothing typed, a second open shows only the file dialog and the read message.
    EXPECT_EQ(script.shown().size(), 2) << "nothing typed: no question";
}

// Enter moves from field to field as Tab does, in every entry of the form.
TEST_F(FormProduktionTest, EnterFollowsTheOrderOfTab)
{
    ShowForm();
    ui::DialogScript script;
    struct Entry {
        const char* name;
        std::function<void()> open;
        TEdit* first;
        // fields counts Enter presses. The walk visits fields + 1 widgets, starting with the first
        // field.
        int fields;  // Enter steps from the first field to the last
    };
    const Entry entries[] = {
        {"Kostenanalyse", [this] { form->ButtonKosten->Click(); }, form->Edit1Ana, 3},
        {"Losgröße", [this] { form->Button1->Click(); }, form->EditLosEin1, 3},
        {"Netzplan",
         [this] {
             form->ButtonNetzplan->Click();
             form->BitBtnEingabe->Click();
         },
         form->EditBezeichnung, 11},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        e.open();
        e.first->SetFocus();
        // tabRound moves the focus, so the first field is focused again before the Enter walk
        // starts.
        const QStringList tabs = testing_ui::tabRound().mid(0, e.fields + 1);
        e.first->SetFocus();
        QStringList enters{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < e.fields; ++i) {
            testing_ui::enter();
            enters << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(enters, tabs);
    }
}

TEST_F(FormProduktionTest, NetworkPlanListCalendarAndLimitsFollowWhatIsShown)
{
    ShowForm();
    ui::DialogScript script;
    form->ButtonNetzplan->Click();
    form->BitBtnEingabe->Click();
    auto enterActivity = [&](const char* name, const char* duration, const QStringList& succ) {
        form->EditBezeichnung->SetText(QString::fromUtf8(name));
        form->EditDauer->SetText(QString::fromLatin1(duration));
        for (int k = 0; k < ActivityListSize; ++k)
            form->SuccessorEdits[k]->SetText(succ.value(k));
    };
    enterActivity("Planung", "3", {"2"});
    form->BitBtnVor->Click();
    enterActivity("Abnahme", "2", {});
    form->BitBtnEingabeEnde->Click();
    // The last activity's row shows what was stored with it.
    TStringGrid* g = form->StringGrid;
    // Abnahme's predecessor 1 is derived from Planung's successor list when the entry closes.
    EXPECT_EQ(g->Rows(2), QStringList({"2", "Abnahme", "2", "1", ""}));

    form->BitBtn5->Click();
    form->DateTimePicker1->SetDate(QDate(2003, 3, 7));  // a Friday
    NetworkPlan.StartDate = QDate(2003, 3, 7);
    form->BitBtnBeginn->Click();
    EXPECT_EQ(form->ListBoxArbeitstage->Item(1), "Mo, 10.03.2003");
    // Date and weekend boxes rebuild the list at once, and the schedule
    // uses the date shown.
    static_cast<QDateEdit*>(form->DateTimePicker1)->setDate(QDate(2003, 3, 14));
    EXPECT_EQ(form->ListBoxArbeitstage->Item(0), "Fr, 14.03.2003");
    EXPECT_EQ(form->ListBoxArbeitstage->Item(1), "Mo, 17.03.2003");
    // Ticking Saturday makes 15 March a work day, so it takes the second place in the list.
    form->CheckBoxSa->SetChecked(true);
    EXPECT_EQ(form->ListBoxArbeitstage->Item(1), "Sa, 15.03.2003");
    // Ending the calendar shows the schedule it gives; "Neue Eingabe" and
    // "Auswertung" show the activities: the output area is never empty.
    form->BitBtnFeiertagEnde->Click();
    EXPECT_TRUE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Planablauf");
    EXPECT_EQ(g->Cells(1, 1), "Fr, 14.03.2003");
    EXPECT_EQ(NetworkPlan.StartDate, QDate(2003, 3, 14));
    // "Neue Eingabe" followed by "Auswertung" shows the activities list again, with the stored
    // predecessor still in Abnahme's row.
    form->BitBtnEingabeNeu->Click();
    form->BitBtn5->Click();
    EXPECT_TRUE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Tätigkeiten");
    EXPECT_EQ(g->Rows(2), QStringList({"2", "Abnahme", "2", "1", ""}));
    EXPECT_TRUE(script.shown().isEmpty());

    // Too long a project, typed or opened, is refused by the evaluation with
    // the limit named.
    const QString tooLong = QStringLiteral("Netzplan kann nicht berechnet werden!\nDie "
                                           "Projektdauer darf höchstens 10.000 Tage betragen.");
    // The entry reopens at Abnahme, whose duration becomes 9998. With Planung's 3 days, the
    // project is 10,001 days long.
    form->BitBtnEingabeNeu->Click();
    form->BitBtnEingabe->Click();
    // 3 days of "Planung" before 9.998 of "Abnahme": each within its
    // field's bound, the project one day too long.
    enterActivity("Abnahme", "9998", {});
    form->BitBtnEingabeEnde->Click();
    form->BitBtn5->Click();
    EXPECT_EQ(script.texts().last(), tooLong);
    EXPECT_FALSE(form->PanelNetzplanAusgabe->isVisible());

    QList<ActivityRecord> acts(2);
    // 2147483647 is the largest 32-bit signed value, so this plan's length passes the 10,000-day
    // limit by far. BuildPredecessorLists fills each activity's predecessors from the successor
    // lists before the file is written.
    acts[0] = ActivityFromTexts(1, QStringLiteral("A"), QStringLiteral("2147483647"), {"2"}, {});
    acts[1] = ActivityFromTexts(2, QStringLiteral("B"), QStringLiteral("1"), {}, {});
    BuildPredecessorLists(acts);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.npd"));
    ASSERT_TRUE(rtl::WriteFileBytes(path, EncodeNetworkPlan(acts)));
    // Typed and saved, it opens as it stands; the evaluation refuses it.
    script.fileName(path);
    // Opening reports both records and keeps the plan. Only the evaluation refuses it, with the
    // same limit message as for the typed plan.
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts().last(), "2 Datensätze gelesen!");
    form->BitBtn5->Click();
    EXPECT_EQ(script.texts().last(), tooLong);
    EXPECT_FALSE(form->PanelNetzplanAusgabe->isVisible());
}

// The picker belongs to the form, which goes when the topic is left; the
// start date lives for the run. Every visit shows today before the first
// calendar and the kept date after it, and builds the work days from it.
TEST_F(FormProduktionTest, NetworkPlanStartDateIsTodayOrTheKeptDateOnEveryVisit)
{
    ui::DialogScript script;
    // planToCalendar enters one two-day activity, evaluates, and opens the calendar, whose picker
    // shows the start date.
    auto planToCalendar = [this] {
        form->ButtonNetzplan->Click();
        form->BitBtnEingabe->Click();
        form->EditBezeichnung->SetText(QStringLiteral("Bau"));
        form->EditDauer->SetText(QStringLiteral("2"));
        form->BitBtnEingabeEnde->Click();
        form->BitBtn5->Click();
        form->BitBtnBeginn->Click();
    };
    // comeBack sets the quit flag, deletes the form and creates a new one through the global
    // pointer, the way leaving and re-entering the topic would. The start date survives because it
    // lives in NetworkPlan, not in the form.
    auto comeBack = [this] {
        ChartQuitConfirmed = true;
        delete form.data();
        FormProduktion = CreateForm<TFormProduktion>();
        form = FormProduktion;
        ShowForm();
    };
    const QDate today = QDate::currentDate();
    ShowForm();
    planToCalendar();
    EXPECT_EQ(form->DateTimePicker1->Date(), today);
    comeBack();
    planToCalendar();
    EXPECT_EQ(form->DateTimePicker1->Date(), today);
    // The first work day is today, unless today is a Saturday or Sunday (dayOfWeek 6 or 7) while
    // weekends are off.
    EXPECT_TRUE(form->ListBoxArbeitstage->Item(0).endsWith(today.toString("dd.MM.yyyy")) ||
                today.dayOfWeek() >= 6);

    // Ending the calendar after this edit keeps 7 March 2003 for the run, so the next visit shows
    // it, followed by Monday 10 March.
    static_cast<QDateEdit*>(form->DateTimePicker1)->setDate(QDate(2003, 3, 7));
    form->BitBtnFeiertagEnde->Click();
    comeBack();
    planToCalendar();
    EXPECT_EQ(form->DateTimePicker1->Date(), QDate(2003, 3, 7));
    EXPECT_EQ(form->ListBoxArbeitstage->Item(0), "Fr, 07.03.2003");
    EXPECT_EQ(form->ListBoxArbeitstage->Item(1), "Mo, 10.03.2003");
    // The output's "Startdatum" went with its panel; the focus is on the date.
    EXPECT_EQ(QApplication::focusWidget(), form->DateTimePicker1);
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST_F(FormProduktionTest, LongNetworkPlanChartKeepsItsDayNumbersAndLegendReadable)
{
    ShowForm();
    ui::DialogScript script;  // nothing may be asked
    form->ButtonNetzplan->Click();
    form->BitBtnEingabe->Click();
    struct Entry {
        const char* name;
        const char* duration;
        QStringList successors;
    };
    // Durations 5, 10, 9000 and 2, with Einkauf on the longest path, give a project of 5 + 9000 +
    // 2 = 9,007 days. That crowds the time grid with day numbers.
    const Entry entries[] = {{"Planung", "5", {"2", "3"}},
                             {"Bau", "10", {"4"}},
                             {"Einkauf", "9000", {"4"}},
                             {"Abnahme", "2", {}}};
    for (int i = 0; i < 4; ++i) {
        form->EditBezeichnung->SetText(QString::fromUtf8(entries[i].name));
        form->EditDauer->SetText(QString::fromLatin1(entries[i].duration));
        for (int k = 0; k < ActivityListSize; ++k)
            form->SuccessorEdits[k]->SetText(entries[i].successors.value(k));
        if (i < 3)
            form->BitBtnVor->Click();
    }
    form->BitBtnEingabeEnde->Click();
    form->BitBtn5->Click();
    form->BitBtnKritWeg->Click();
    ASSERT_EQ(ShowChartSmaller(form->BitBtnDiagramm), 602);
    TBlatt& b = *FormDiagramm->Blatt;
    ui::TCanvas& chart = b.Canvas();

    // The day numbers under the time grid stand apart and on the sheet (the
    // window may have drawn the chart more than once: each place counts once).
    QMap<int, QString> days;
    // Numeric texts right of the x origin are day numbers. Numeric texts left of it are activity
    // numbers and must end 10 pixels before the origin. Keying the QMap on x counts each place
    // once when the chart was drawn more than once.
    for (const ui::CanvasOp& op : chart.OpsOfKind(ui::CanvasOpKind::Text)) {
        bool number = false;
        op.Text.toInt(&number);
        if (number && op.P1.x() > b.XToPixel(0))
            days.insert(op.P1.x(), op.Text);
        // The activity numbers end before the connectors' stubs left of the bars.
        if (number && op.P1.x() < b.XToPixel(0))
            EXPECT_LE(op.P1.x() + chart.TextWidth(op.Text), b.XToPixel(0) - 10)
                << op.Text.toStdString();
    }
    ASSERT_FALSE(days.isEmpty());
    // The QMap iterates in ascending x. freeFrom is the right edge of the previous number, so each
    // next number must start at or after it and end within the sheet.
    int freeFrom = 0;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        EXPECT_GE(it.key(), freeFrom) << it.value().toStdString();
        freeFrom = it.key() + chart.TextWidth(it.value());
        EXPECT_LE(freeFrom, b.width()) << it.value().toStdString();
    }
    // The grid's lines leave white between them.
    QList<int> gridX;
    // Vertical black lines right of the origin are the grid lines. Each x is kept once, the list
    // is sorted, and neighbouring lines must be at least 4 pixels apart.
    for (const ui::CanvasOp& line : chart.OpsOfKind(ui::CanvasOpKind::Line))
        if (line.Pen.Color == QColor(Qt::black) && line.P1.x() == line.P2.x() &&
            line.P1.x() > b.XToPixel(0) && !gridX.contains(line.P1.x()))
            gridX.append(line.P1.x());
    std::sort(gridX.begin(), gridX.end());
    for (int i = 1; i < gridX.size(); ++i)
        EXPECT_GE(gridX[i] - gridX[i - 1], 4) << i;
    // The legend's swatches can be seen: the red one is the last red bar.
    QRect swatch;
    // The red-filled rectangle drawn last is taken as the legend swatch. A width of at least 10
    // pixels keeps it visible.
    for (const ui::CanvasOp& op : chart.OpsOfKind(ui::CanvasOpKind::Rectangle))
        if (op.Brush.Color == QColor(Qt::red))
            swatch = op.Rect;
    EXPECT_GE(swatch.width(), 10);
    EXPECT_TRUE(script.shown().isEmpty());
    // The chart window ShowChartSmaller created is freed here.
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

}  // namespace
