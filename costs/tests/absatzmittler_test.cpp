// The sales form driven as a user drives it: creation, leaving with the
// topic's quit byte, salesman versus agent and the break-even analysis
// through their tables, print and the chart window.
#include "costs/tests/AbsatzFormFixture.h"

#include "costs/Absatz.h"
#include "costs/absatzmittler.h"
#include "rtl/HeldDigits.h"
#include "rtl/Regional.h"
#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/RecordedLines.h"
#include "ui/Help.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QPointer>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

class FormAbsatzTest : public AbsatzFormFixture {};

// Creation alone must leave the quit byte down, put the currency suffix into every amount label,
// give each of the three panels its own help context and show only the salesman/agent entry with
// its memo.
TEST_F(FormAbsatzTest, CreationPreparesTheSubPrograms)
{
    EXPECT_EQ(form->Caption(), "Absatz");
    EXPECT_FALSE(AbsatzQuitConfirmed);
    EXPECT_EQ(Absatz.AbsatzCurrencySuffix, " €");
    EXPECT_EQ(Absatz.AbsatzCurrencyParen, "(€)");
    EXPECT_EQ(Absatz.AbsatzFolder, "/home/lern/quarvel/daten/absatz");
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix1.hlp");
    EXPECT_EQ(form->Label2Absmitt->Caption(), "Fixkosten in  €");
    EXPECT_EQ(form->Label4Absmitt->Caption(), "Erwartete Umsatzhöhe in  €");
    EXPECT_EQ(form->Label1GSA->Caption(), "Stückpreis in  €");
    EXPECT_EQ(form->Label2GSA->Caption(), "variable Stückkosten in  €");
    EXPECT_EQ(form->Label3GSA->Caption(), "Fixkosten in  €");
    EXPECT_EQ(form->Memo1->Lines(), AgentMemoText());
    EXPECT_EQ(form->OpenDialog1.Title, "Dateien zum Thema Absatz:");
    EXPECT_EQ(form->PanelAbsatz->HelpContext(), 110);
    EXPECT_EQ(form->PanelGSA->HelpContext(), 120);
    EXPECT_EQ(form->PanelUBR->HelpContext(), 130);
    EXPECT_FALSE(form->PanelUBR->Visible());
    // One view to start with, its explanation under it.
    EXPECT_TRUE(form->PanelAbsatz->Visible());
    EXPECT_TRUE(form->PanelAbsatzEin->Visible());
    EXPECT_FALSE(form->PanelGSA->Visible());
    EXPECT_TRUE(form->Memo1->Visible());
    EXPECT_EQ(form->Edit1Absmitt->Text(), "3000");
    EXPECT_TRUE(form->ButtonUBR->isEnabled());
    EXPECT_TRUE(form->ButtonAbsatzmittler->isEnabled());
    EXPECT_TRUE(form->ButtonGSA->isEnabled());
    EXPECT_EQ(form->SpeedButtonEnde->Hint(), "Zurück zum Hauptmenü");

    // On 800 x 600 nothing is rescaled.
    const QSize size = form->size();
    const QRect button = form->ButtonGSA->geometry();
    form->ScaleToScreen(QSize(800, 600));
    EXPECT_EQ(form->size(), size);
    EXPECT_EQ(form->ButtonGSA->geometry(), button);
}

// Figures typed into the sub-program the form opens on: a switch names it,
// as it does after a click on its button.
TEST_F(FormAbsatzTest, ASwitchNamesTheSubProgramShownOnOpening)
{
    testing_ui::showActive(form);
    form->Edit1Absmitt->SetFocus();
    form->Edit1Absmitt->selectAll();
    type(QStringLiteral("4000"));
    // Two answers are queued, one for each switch button below, and both are No.
    ui::DialogScript script;
    script.no().no();
    // Each click asks the discard question because a figure was typed. A No keeps the open entry
    // and the typed 4000, so both clicks produce the same text.
    form->ButtonGSA->Click();
    form->ButtonUBR->Click();
    const QString question = QStringLiteral(
        "Die eingegebenen Daten zu den Absatzmittlern sind nicht gespeichert und gehen "
        "verloren.\nWollen Sie trotzdem neu beginnen?");
    EXPECT_EQ(script.texts(), QStringList(2, question));
    EXPECT_TRUE(form->PanelAbsatzEin->isVisible());
    EXPECT_EQ(form->Edit1Absmitt->Text(), "4000");
}

// One Yes to the end question must hide the form, raise the quit byte and show the menu. The
// script's texts prove that only this one question was asked.
TEST_F(FormAbsatzTest, EndButtonYesLeavesWithoutASecondQuestion)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(AbsatzQuitConfirmed);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(script.texts(), QStringList{"Wollen Sie den Programmteil Absatz wirklich beenden?"});
}

// The close box asks the same question as the end button. No leaves everything as it was,
// including the break-even panel opened before. Yes hides the form and its break-even panel.
TEST_F(FormAbsatzTest, CloseBoxNoKeepsTheFormAndClearsTheByte)
{
    testing_ui::showActive(form);
    form->ButtonGSA->Click();
    ui::DialogScript script;
    script.no();
    form->Close();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(AbsatzQuitConfirmed);
    EXPECT_TRUE(form->PanelGSA->Visible());

    script.yes();
    form->Close();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(AbsatzQuitConfirmed);
    EXPECT_FALSE(form->PanelGSA->Visible());
    EXPECT_TRUE(menu->isVisible());
}

// The help handler records each request instead of opening help. It is reset to nullptr before the
// assertions, so a failing check cannot leave it set for later tests.
TEST_F(FormAbsatzTest, HelpButtonsAndGridFonts)
{
    QList<std::pair<QString, int>> calls;
    ui::SetHelpHandler([&](const QString& file, int context) { calls.append({file, context}); });
    form->SpeedButtonHelp->Click();
    form->SpeedButton3->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(calls, (QList<std::pair<QString, int>>{{"/opt/quarvel/qwix1.hlp", 100},
                                                     {"/opt/quarvel/qwix1.hlp", 10}}));

    // Shift on a grid switches its font to Courier New. Ctrl returns it to the form's own family.
    form->GridMouseDown(form->StringGridR, ssShift);
    EXPECT_EQ(form->StringGridR->font().family(), "Courier New");
    form->GridMouseDown(form->StringGridR, ssCtrl);
    EXPECT_EQ(form->StringGridR->font().family(), form->font().family());
}

// The help file is read from the source tree named by QUARVEL_SOURCE_DIR. Every section must carry
// text, and every context the form asks for must have a section: 100 and 10 from the two help
// buttons, and the panels' three contexts.
TEST_F(FormAbsatzTest, HelpFileHasATextForEveryContextOfTheForm)
{
    QList<ui::HelpSection> sections;
    ASSERT_TRUE(ui::LoadHelpFile(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                     QStringLiteral("/data/program/qwix1.hlp"),
                                 sections));
    QList<int> contexts;
    for (const auto& s : sections) {
        contexts.append(s.context);
        EXPECT_FALSE(s.text.trimmed().isEmpty()) << s.context;
    }
    for (int c : {100, 10, form->PanelAbsatz->HelpContext(), form->PanelGSA->HelpContext(),
                  form->PanelUBR->HelpContext()})
        EXPECT_TRUE(contexts.contains(c)) << c;
}

// The tables and figures are reached only by keyboard and button clicks, with the sheet's canvas
// recording what it draws.
TEST_F(FormAbsatzTest, UserComparesSalesmanAndAgentTypingFigures)
{
    testing_ui::showActive(form);
    form->Blatt->Canvas().SetRecording(true);
    form->ButtonAbsatzmittler->Click();
    EXPECT_TRUE(form->Memo1->isVisible());
    ASSERT_EQ(Focused(), form->Edit1Absmitt);
    EXPECT_EQ(form->Edit5Absmitt->Text(), "30000");
    ui::DialogScript script;  // nothing may be asked
    // Five Enters walk the five entry fields and end on BitBtnZ2. The sixth Enter presses it.
    for (int i = 0; i < 5; ++i)
        enter();
    ASSERT_EQ(Focused(), form->BitBtnZ2);
    enter();
    processEvents();

    EXPECT_FALSE(form->Memo1->isVisible());
    EXPECT_TRUE(form->PanelAbsatzAus->isVisible());
    EXPECT_TRUE(form->Panel2StringGrid->isVisible());
    // The output's buttons take no focus: it goes to the first table, not
    // to a top button that the next Enter would press.
    EXPECT_EQ(Focused(), form->StringGridL);
    // The asserted values fit a salesman at 3000 fixed plus 10 % and an agent at 0 fixed plus 30
    // %: 3000 + 0.1·U = 0.3·U gives U = 15,000. The table then counts turnovers in steps of 2,000,
    // so rows 1 to 12 run from 2,000 to 24,000, and 30 % of 24,000 is 7,200.
    EXPECT_DOUBLE_EQ(Absatz.Agent.CriticalTurnover, 15000);
    EXPECT_EQ(Absatz.Agent.TurnoverStep, 2000);
    TStringGrid* l = form->StringGridL;
    TStringGrid* r = form->StringGridR;
    EXPECT_EQ(l->RowCount(), 13);
    EXPECT_EQ(l->Cells(0, 1).trimmed(), "2.000 €");
    EXPECT_EQ(l->Cells(0, 12).trimmed(), "24.000 €");
    EXPECT_EQ(r->Cells(3, 12).trimmed(), "7.200 €");
    EXPECT_EQ(form->Panel2Rtitel->Caption(), "Handelsvertreter");
    EXPECT_NE(form->Blatt->Canvas().FirstText("Kritischer Umsatz: "), nullptr);
    // At the expected turnover of 30,000 the same figures give 3000 + 3000 = 6,000 and 0.3 ·
    // 30,000 = 9,000. These are the values the print list holds at 25 and 26.
    EXPECT_EQ(form->PrintList.value(25).trimmed(), "6.000 €");
    EXPECT_EQ(form->PrintList.value(26).trimmed(), "9.000 €");

    // A wider sheet gets the comparison again at its new size.
    form->Blatt->Canvas().ClearRecord();
    form->resize(form->width() + 120, form->height());
    processEvents();
    EXPECT_NE(form->Blatt->Canvas().FirstText("Gesamtkosten :"), nullptr);

    // New figures typed in: salesman 4000 fixed, so U_krit 20,000 and a
    // step of 4,000.
    form->SpeedButton5->Click();
    EXPECT_TRUE(form->PanelAbsatzEin->isVisible());
    form->Edit1Absmitt->SetFocus();
    // retype leaves the focus on the next field, as the four retypes in the break-even run end on
    // BitBtn7. Four Enters therefore reach the evaluate button and the fifth presses it. 4000 /
    // (0.3 − 0.1) = 20,000.
    retype("4000");
    for (int i = 0; i < 4; ++i)
        enter();
    enter();
    processEvents();
    EXPECT_DOUBLE_EQ(Absatz.Agent.CriticalTurnover, 20000);
    EXPECT_EQ(l->Cells(0, 1).trimmed(), "4.000 €");
    EXPECT_EQ(l->Cells(1, 1).trimmed(), "4.000 €");
    // The script queued no answers, and this check proves that neither evaluation asked anything.
    EXPECT_TRUE(script.shown().isEmpty());
}

// Enter moves from field to field as Tab does: in the salesman/agent entry
// row by row across both columns.
TEST_F(FormAbsatzTest, EnterFollowsTheOrderOfTab)
{
    testing_ui::showActive(form);
    ui::DialogScript script;  // nothing may be asked
    // Each entry names the button that opens the entry, its first field and how many fields follow
    // before the evaluate button.
    struct Entry {
        const char* name;
        TButton* open;
        TEdit* first;
        int fields;
    };
    const Entry entries[] = {
        {"Reisender/Handelsvertreter", form->ButtonAbsatzmittler, form->Edit1Absmitt, 5},
        {"Gewinnschwellenanalyse", form->ButtonGSA, form->Edit1GSA, 4}};
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        e.open->Click();
        e.first->SetFocus();
        // The tab round is recorded from the first field and cut to the fields plus the button
        // after them. The focus is then set back on the first field so that the Enter walk starts
        // from the same place.
        const QStringList tabs = testing_ui::tabRound().mid(0, e.fields + 1);
        e.first->SetFocus();
        QStringList enters{Focused()->objectName()};
        for (int i = 0; i < e.fields; ++i) {
            testing_ui::enter();
            enters << Focused()->objectName();
        }
        EXPECT_EQ(enters, tabs);
    }
}

// Each refused figure names its field in the message and leaves the focus there: the negative
// agent fixed cost at Edit3, the turnover below 1,000 at Edit5. Neither evaluation opens the
// output.
TEST_F(FormAbsatzTest, AgentInputsAreCheckedWithTheFocusOnTheirField)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    EvaluateAgent({"3000", "10", "-1", "30", "30000"});
    EXPECT_EQ(Focused(), form->Edit3Absmitt);
    EvaluateAgent({"3000", "10", "0", "30", "999,99"});
    EXPECT_EQ(Focused(), form->Edit5Absmitt);
    EXPECT_EQ(script.texts(), (QStringList{"Fixkosten des Handelsvertreters: Nur positive "
                                           "Eingaben erlaubt!",
                                           "Der Umsatz muß mindestens 1000  € betragen !\n"
                                           "                Bitte korrigieren"}));
    EXPECT_FALSE(form->PanelAbsatzAus->Visible());
    EXPECT_TRUE(form->PanelAbsatzEin->Visible());

    // An empty salesman fixed cost is taken as 0 and written back into the field. It asks nothing,
    // since the count of shown dialogs stays at two.
    EvaluateAgent({"", "10", "0", "30", "1000"});
    EXPECT_EQ(form->Edit1Absmitt->Text(), "0");
    EXPECT_TRUE(form->PanelAbsatzAus->Visible());
    EXPECT_EQ(script.shown().size(), 2);
}

// Rows too large for the tables refuse the evaluation: no table of this
// case or the last, the entry open with the keys on the largest figure.
TEST_F(FormAbsatzTest, AnOverflowIsRefusedBeforeAnythingIsShown)
{
    testing_ui::showActive(form);
    // A first, valid evaluation puts tables on screen. The refusal that follows must also hide
    // them and not leave the last case's results showing.
    EvaluateAgent({"3000", "10", "0", "30", "30000"});
    ui::DialogScript script;
    // Only the size check speaks. The entry stays open and the focus goes to the turnover field,
    // the largest figure of this input.
    EvaluateAgent({"0", "0", "0", "10", "30000000000"});
    EXPECT_EQ(script.texts(), QStringList{rtl::ResultsTooLargeMessage()});
    EXPECT_TRUE(form->PanelAbsatzEin->Visible());
    EXPECT_FALSE(form->PanelAbsatzAus->Visible());
    EXPECT_FALSE(form->Panel2StringGrid->Visible());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit5Absmitt);
}

TEST_F(FormAbsatzTest, AgentPrintWidensTheColumnsAndRestoresThemExactly)
{
    EvaluateAgent({"3000", "10", "0", "30", "30000"});
    // Widths that 1.1 and back would not give again.
    form->StringGridL->SetColWidths(1, 113);
    form->StringGridR->SetColWidths(2, 117);
    // All four columns of both grids are taken before printing, eight widths in all, and compared
    // one by one afterwards.
    QList<int> before;
    for (TStringGrid* g : {form->StringGridL, form->StringGridR})
        for (int c = 0; c < 4; ++c)
            before << g->ColWidths(c);

    // The printer only records and the print dialog owner accepts at once, so the print runs
    // without a real device. Each of these settings is undone after the page is checked.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    // The flag is raised before printing and expected down after it, so the agent print consumes
    // it.
    ForceLandscape = true;
    form->SpeedButtonDruckAbsatz->Click();
    const ui::TCanvas& page = printer.Canvas();
    EXPECT_FALSE(ForceLandscape);
    EXPECT_NE(page.FirstText("KOSTENVERGLEICH "), nullptr);
    EXPECT_NE(page.FirstText("Handelsvertreter"), nullptr);
    EXPECT_NE(page.FirstText(" Summe Kosten"), nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    QList<int> after;
    for (TStringGrid* g : {form->StringGridL, form->StringGridR})
        for (int c = 0; c < 4; ++c)
            after << g->ColWidths(c);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(form->Panel2StringGrid->Visible());
}

TEST_F(FormAbsatzTest, AgentChartIsRedrawnAfterAResize)
{
    testing_ui::showActive(form);
    EvaluateAgent({"3000", "10", "0", "30", "30000"});
    // The chart window must exist before SpeedButton8 hands over to it. The form hides while the
    // chart shows, under module Absatz and chart number 101.
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->SpeedButton8->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Absatz);
    EXPECT_EQ(FormDiagramm->ChartNo, 101);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Reisender/Handelsvertreter");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kostenvergleich: Reisender - Vertreter"),
              nullptr);

    // The record is cleared so that the axis label found after shrinking the window proves it was
    // drawn again.
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kosten in  €"), nullptr);

    // The back button brings the form up again.
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());
}

// The figures the form offers: the critical turnover lies between the
// labels' points, so the other line runs close by each label.
TEST_F(FormAbsatzTest, AgentChartKeepsEachLabelClearOfBothLines)
{
    testing_ui::showActive(form);
    ui::DialogScript script;  // nothing may be asked
    EvaluateAgent({"3000", "10", "0", "30", "30000"});
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->SpeedButton8->Click();
    processEvents();
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    ASSERT_NE(chart.FirstText("Vertreter"), nullptr);
    // No drawn line may cross either curve label. An empty list from TextsStruckThrough means both
    // stay readable.
    EXPECT_EQ(testsupport::TextsStruckThrough(
                  chart, {QStringLiteral("Reisender"), QStringLiteral("Vertreter")}),
              QStringList());
    EXPECT_TRUE(script.shown().isEmpty());
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

// The largest figures the tables show: the critical turnover's level line
// leaves its tick label readable.
TEST_F(FormAbsatzTest, AgentChartAtTheLargestFiguresKeepsItsTickLabelsReadable)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    // The large figure is in the salesman's fixed cost only. The ASSERT stops the test if the
    // evaluation refused it, printing the refusal text.
    EvaluateAgent({"100000000", "10", "0", "30", "30000"});  // about the most the tables show
    ASSERT_TRUE(script.texts().isEmpty()) << script.texts().join(" ").toStdString();
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->SpeedButton8->Click();
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    EXPECT_EQ(testsupport::TickLabelsStruckThrough(chart), QStringList());
    QStringList tickLabels;
    // Texts starting with a digit are taken as tick labels. A turnover label and the cost label
    // 150 together show that both axes carry ticks.
    for (const ui::CanvasOp& op : chart.OpsOfKind(ui::CanvasOpKind::Text))
        if (op.Text.trimmed().front().isDigit())
            tickLabels << op.Text.trimmed();
    // Both axes are labelled: the turnovers and the costs.
    EXPECT_TRUE(tickLabels.contains("900000000") || tickLabels.contains("900 Mio."))
        << tickLabels.join(" | ").toStdString();
    EXPECT_TRUE(tickLabels.contains("150")) << tickLabels.join(" | ").toStdString();
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

// The break-even analysis is run by keyboard, then every table and the sensitivity help are
// visited by their buttons.
TEST_F(FormAbsatzTest, UserRunsTheBreakEvenAnalysisThroughEveryTable)
{
    testing_ui::showActive(form);
    form->BlattGSA->Canvas().SetRecording(true);
    form->ButtonGSA->Click();
    ASSERT_EQ(Focused(), form->Edit1GSA);
    ui::DialogScript script;  // nothing may be asked
    retype("18,50");
    retype("12");
    retype("640000");
    retype("200000");
    ASSERT_EQ(Focused(), form->BitBtn7);
    enter();
    processEvents();

    EXPECT_FALSE(form->Memo1->isVisible());
    EXPECT_TRUE(form->PanelGSAAus->isVisible());
    EXPECT_FALSE(form->PanelGSAEin->isVisible());
    EXPECT_TRUE(form->SpeedButton9->isVisible());
    // The focus stays in the output ("Neue Eingabe" takes none), not on a
    // top button that the next Enter would press.
    EXPECT_EQ(Focused(), form->BitBtn1);
    // The row of buttons stands whole above the summary sheet, "Drucken" too.
    for (QWidget* b :
         std::initializer_list<QWidget*>{form->SpeedButton4, form->SpeedButtonDruckGSA}) {
        // Each button's rectangle is mapped into PanelGSAAus, so its bottom can be compared with
        // the top of BlattGSA in the same coordinates. It must also fit inside its own parent.
        const QRect r(b->mapTo(form->PanelGSAAus, QPoint(0, 0)), b->size());
        EXPECT_LE(r.bottom(), form->BlattGSA->y() - 1) << b->objectName().toStdString();
        EXPECT_LE(b->geometry().bottom(), b->parentWidget()->height() - 1)
            << b->objectName().toStdString();
    }
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Gesamtgrößen");
    TStringGrid* g = form->StringGrid;
    // The totals table has two fixed rows above eleven data rows and no fixed column.
    EXPECT_EQ(g->RowCount(), 2 + 11);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(g->ColWidths(1), 70);
    EXPECT_EQ(g->Cells(0, 3).trimmed(), "20.000");
    const ui::TCanvas& sheet = form->BlattGSA->Canvas();
    EXPECT_NE(sheet.FirstText("Gewinnschwelle (Stück):"), nullptr);
    // The summary's result sentence appears on the sheet only when the profit at capacity is
    // positive, so the expected text is chosen on that condition.
    EXPECT_NE(sheet.FirstText(Absatz.BreakEven.ProfitAtCapacity > 0
                                  ? SalesBreakEvenSummaryOf(Absatz.BreakEven).resultSentence
                                  : QString()),
              nullptr);

    form->BitBtn2->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Stückgrößen");
    // The cell is compared untrimmed, so the padding around the dash is part of the check.
    EXPECT_EQ(g->Cells(3, 2), "      -       ");

    // The sensitivity help, then a table: the memo gives way to the grid.
    form->BitBtn9->Click();
    EXPECT_TRUE(form->Memo1->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    form->BitBtn3->Click();
    EXPECT_FALSE(form->Memo1->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Sensitivitätsanalyse");
    // The sensitivity table has 13 rows, and its last row is the 150 % step.
    EXPECT_EQ(g->RowCount(), 13);
    EXPECT_EQ(g->Cells(0, 12), "      150 %");

    // "Neue Eingabe" keeps the figures; the label's click shows the totals.
    form->SpeedButton4->Click();
    EXPECT_TRUE(form->PanelGSAEin->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->Edit3GSA->Text(), "640000");
    form->Label2GSA->OnClick();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Gesamtgrößen");
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(FormAbsatzTest, BreakEvenInputsAreCheckedWithTheFocusOnTheirField)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    // A negative price is refused at Edit1. A capacity of 9,5 is refused at Edit4, whose message
    // asks for at least 10 units.
    EvaluateBreakEven({"-1", "12", "640000", "200000"});
    EXPECT_EQ(Focused(), form->Edit1GSA);
    EvaluateBreakEven({"18,50", "12", "640000", "9,5"});
    EXPECT_EQ(Focused(), form->Edit4GSA);
    EXPECT_EQ(script.texts(), (QStringList{"Stückpreis: Nur positive Eingaben erlaubt!",
                                           "Die Kapazitätsgrenze muß mindestens\n"
                                           "   10 Mengeneinheiten betragen !\n"
                                           "        Bitte korrigieren! "}));
    EXPECT_FALSE(form->PanelGSAAus->Visible());

    // The label's click checks too.
    form->Label2GSA->OnClick();
    EXPECT_EQ(script.shown().size(), 3);
    EXPECT_FALSE(form->PanelStringGrid->Visible());
}

TEST_F(FormAbsatzTest, ABreakEvenWithRowsTooLargeIsRefusedBeforeAnythingIsShown)
{
    testing_ui::showActive(form);
    EvaluateBreakEven({"18,50", "12", "640000", "200000"});
    ui::DialogScript script;
    // With a price of 1,000,000 and a capacity of 200,000 the turnover at capacity would be
    // 200,000,000,000. The message names the capacity as the field to correct, and the focus is
    // put there.
    EvaluateBreakEven({"1000000", "1", "1", "200000"});
    EXPECT_EQ(script.texts(), QStringList{SalesBreakEvenTooLargeMessage() +
                                          BreakEvenFieldToCorrect(BreakEvenField::Capacity)});
    EXPECT_TRUE(form->PanelGSAEin->Visible());
    EXPECT_FALSE(form->PanelGSAAus->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit4GSA);
}

// Figures beyond the digits the program holds give no result: refused once
// at "Auswertung", the entry stays with what was typed and the focus in it,
// and no summary or table shows digits the program does not have.
TEST_F(FormAbsatzTest, FiguresBeyondThePrecisionHeldAreRefusedOnceAtTheEvaluation)
{
    testing_ui::showActive(form);
    // The cases differ in how the figure is entered, which panel and field must hold it and which
    // message refuses it. typed is empty when the field must hold the shared 17-digit figure.
    struct Case {
        const char* name;
        std::function<void()> evaluate;
        TPanel* entry;
        TEdit* edit;  // holding the large figure
        QString message;
        QString typed = {};  // the large figure, when not large
    };
    // 12345678901234567 is odd and above 2^53, so a double cannot hold it exactly.
    const QString large = QStringLiteral("12345678901234567");
    const QList<Case> cases = {
        {"break-even fixed costs",
         [&] {
             EvaluateBreakEven({"18,50", "12", large, "200000"});
         },
         form->PanelGSAEin, form->Edit3GSA,
         SalesBreakEvenTooLargeMessage() + BreakEvenFieldToCorrect(BreakEvenField::FixedCost)},
        {"salesman's fixed costs",
         [&] {
             EvaluateAgent({large, "10", "0", "30", "30000"});
         },
         form->PanelAbsatzEin, form->Edit1Absmitt, rtl::ResultsTooLargeMessage()},
        {"expected turnover",
         [&] {
             EvaluateAgent({"3000", "10", "0", "30", large});
         },
         form->PanelAbsatzEin, form->Edit5Absmitt, rtl::ResultsTooLargeMessage()},
        {"a 16-digit expected turnover",
         [&] {
             EvaluateAgent({"3000", "10", "0", "30", "1000000000000001"});
         },
         form->PanelAbsatzEin, form->Edit5Absmitt, rtl::ResultsTooLargeMessage(),
         QStringLiteral("1000000000000001")},
        {"16 digits of the salesman's costs",
         [&] {
             EvaluateAgent({"999999999999999", "10", "0", "100", "30000"});
         },
         form->PanelAbsatzEin, form->Edit1Absmitt, rtl::ResultsTooLargeMessage(),
         QStringLiteral("999999999999999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own script, so exactly one message per evaluation is checked.
        ui::DialogScript script;
        c.evaluate();
        EXPECT_EQ(script.texts(), QStringList{c.message});
        EXPECT_TRUE(c.entry->Visible());
        // The field must still show the digits as typed, not a rounded value.
        EXPECT_EQ(c.edit->Text(), c.typed.isEmpty() ? large : c.typed);
        // The focus only has to be somewhere inside the entry panel, not on one particular field.
        EXPECT_TRUE(c.entry->isAncestorOf(Focused()));
        EXPECT_FALSE(form->PanelStringGrid->Visible());
        EXPECT_FALSE(form->Panel2StringGrid->Visible());
    }
}

// The figures the form offers: at 120 % the fixed-cost line runs just under
// the variable-cost curve, and the price curve falls steeply at 80 %.
TEST_F(FormAbsatzTest, SensitivityChartKeepsItsLabelsClearOfTheCurves)
{
    testing_ui::showActive(form);
    ui::DialogScript script;  // nothing may be asked
    EvaluateBreakEven({"18,50", "12", "640000", "200000"});
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->SpeedButton9->Click();
    processEvents();
    FormDiagramm->Blatt->Canvas().ClearRecord();
    // Index 4 is the sensitivity chart, as marks[4] in BreakEvenChartsAndPrint shows. The record
    // is cleared before switching, so only that chart is checked.
    FormDiagramm->RadioGroupKosten->SetItemIndex(4);
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    ASSERT_NE(chart.FirstText("Sensitivitätsanalyse"), nullptr);
    // No curve may run through any of the three variation labels.
    EXPECT_EQ(testsupport::TextsStruckThrough(chart, {QStringLiteral("Fixkostenvariation"),
                                                      QStringLiteral("var. Kostenvariation"),
                                                      QStringLiteral("Preisvariation")}),
              QStringList());
    EXPECT_TRUE(script.shown().isEmpty());
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

TEST_F(FormAbsatzTest, BreakEvenChartsAndPrint)
{
    testing_ui::showActive(form);
    EvaluateBreakEven({"18,50", "12", "640000", "200000"});

    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->SpeedButtonDruckGSA->Click();
    // The break-even print expects the flag down and the page in landscape orientation.
    EXPECT_FALSE(ForceLandscape);
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    EXPECT_NE(printer.Canvas().FirstText("Gesamtgrößen"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("Kapazitätsgrenze:"), nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->SpeedButton9->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Absatz);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Gewinnschwellenanalyse");
    EXPECT_TRUE(FormDiagramm->RadioGroupKosten->Visible());
    EXPECT_EQ(FormDiagramm->RadioGroupKosten->Caption(), "Absatz");
    // Each mark is a text that only the chart of that radio index draws. marks is indexed by the
    // item number.
    const char* marks[] = {"Kosten (€)", "Gewinn/Verlust (€)", "Stückkosten/Preis (€)",
                           "Gesamtgrößen", "Sensitivitätsanalyse"};
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText(marks[0]), nullptr);
    // The loop ends on item 0, so the first chart is also checked after a switch and not only on
    // opening.
    for (int item : {1, 2, 3, 4, 0}) {
        FormDiagramm->Blatt->Canvas().ClearRecord();
        FormDiagramm->RadioGroupKosten->SetItemIndex(item);
        processEvents();
        EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText(marks[item]), nullptr) << item;
    }

    QList<std::pair<QString, int>> opened;
    ui::SetHelpHandler([&](const QString& file, int context) { opened.append({file, context}); });
    FormDiagramm->SpeedButtonHelp->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(opened, (QList<std::pair<QString, int>>{{"/opt/quarvel/qwix1.hlp", 100}}));

    // Leaving for the menu from the chart window closes the form unasked.
    AbsatzQuitConfirmed = false;
    ui::DialogScript script;
    script.yes();
    FormDiagramm->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(AbsatzQuitConfirmed);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(menu->isVisible());
}

// After an agent evaluation, ResetAllState must clear the topic's figures, lower the quit byte and
// remove the topic's chart registry entry.
TEST_F(FormAbsatzTest, TheTopicStateIsResetWithEveryOtherState)
{
    EvaluateAgent({"3000", "10", "0", "30", "30000"});
    AbsatzQuitConfirmed = true;
    testsupport::ResetAllState();
    EXPECT_TRUE(Absatz.AbsatzCurrencySuffix.isEmpty());
    EXPECT_EQ(Absatz.Agent.TurnoverStep, 0);
    EXPECT_FALSE(AbsatzQuitConfirmed);
    EXPECT_EQ(ChartRegistry::FindTopic(Module::Absatz), nullptr);
}

}  // namespace
