// The mathematics form driven as a user drives it: creation, the sought
// quantity and the Enter chains, the checks on the fields, the constant
// annuity through to its table, chart, print and back, help and leaving.
#include "mathematics/Wirtschaftsmathematik.h"
#include "mathematics/renten.h"
#include "mathematics/wimathe.h"
#include "rtl/HeldDigits.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Help.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include <functional>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

// Fixture for every test below: it builds the mathematics form through the shared topic-form
// fixture and hands it the register function, the form pointer and the quit flag that the tests
// read after leaving. Tests reach the widgets through form and the main menu through menu.
class FormMatheTest : public testsupport::TopicFormFixture<TFormMathe> {
protected:
    // The three arguments go to TopicFormFixture unchanged. MatheQuitConfirmed is later expected
    // false after creation and true once a quit question was answered "Ja".
    FormMatheTest()
        : TopicFormFixture(&RegisterWirtschaftsmathematik, FormMathe, MatheQuitConfirmed)
    {}

    // "Rentenrechnung", the sought item, then the texts into their fields
    // of a case typed anew (the area keeps what an earlier case left).
    void Constant(int sought, const QList<std::pair<TEdit*, QString>>& texts, int given = 0)
    {
        // The click has to come first. The edits and radio groups below belong to the
        // constant-annuity tab of that area, and the area must be on show before they are set.
        form->ButtonRente->Click();
        // All seven input edits of the constant tab are emptied. A figure left by an earlier case
        // would otherwise take part in this one, for example an end value when a present value is
        // now given.
        for (TEdit* e : {form->EditR1_0, form->EditR1_2, form->EditR1_5, form->EditR1_6,
                         form->EditR1_7, form->EditR1_8, form->EditR1_9})
            e->SetText(QString());
        // Payments per year back to "1". A case that needs monthly payments sets "12" after this
        // call, as the sum check and the monthly table do.
        form->ComboBoxR1_1->SetText(QStringLiteral("1"));
        // Interest periods back to "1". An earlier case may have left "3", which the check refuses
        // with its own message.
        form->ComboBoxR1_3->SetText(QStringLiteral("1"));
        // The sought item is chosen before the texts are written. The choice hides some fields and
        // writes its start value into them, so texts written earlier could be overwritten.
        form->RadioGroupGesucht->SetItemIndex(sought);
        // The group for the given value shows only for some sought items. With a value sought it
        // stays hidden and the given argument is ignored.
        if (form->RadioGroupRenten->Visible())
            form->RadioGroupRenten->SetItemIndex(given);
        // Texts last, so neither the clearing above nor the start values written by the choice
        // overwrite them. An empty text here overrides a start value, as the rate field's "" does.
        for (const auto& [edit, text] : texts)
            edit->SetText(text);
    }

    // One grid row as text, each cell trimmed. The grid pads its figures, and trimming lets the
    // expectations compare plain values such as "100,00".
    QStringList GridRow(int r) const
    {
        QStringList row;
        // Column count is read from the grid on every call. Different tables set five or six
        // columns, and the helper follows whichever table was built last.
        for (int c = 0; c < form->StringGrid->ColCount(); ++c)
            row << form->StringGrid->Cells(c, r).trimmed();
        return row;
    }
};

// State right after the fixture builds the form, before any area has been chosen.
TEST_F(FormMatheTest, CreationPreparesBothAreasHidden)
{
    // Every money caption below is built with this euro suffix, so its value is checked first.
    EXPECT_EQ(Mathe.MatheCurrencySuffix, " €");
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix8.hlp");
    EXPECT_FALSE(MatheQuitConfirmed);
    EXPECT_EQ(form->LabelR1_0->Caption(), "Rente (regelmäßig wiederkehrende Zahlung) in €:");
    EXPECT_EQ(form->LabelR1_8->Caption(), "Endwert (Endkapital) in €:");
    EXPECT_EQ(form->LabelR3_7->Caption(), "Barwert (Anfangskapital) in €:");
    EXPECT_EQ(form->LabelR2_0->Caption(), "Jahresrente in €:");
    EXPECT_EQ(form->LabelZ2_4->Caption(), "Endkapital in €:");
    EXPECT_EQ(form->RadioGroupGeo->Items().value(0), "als €-Betrag");
    EXPECT_EQ(form->ComboBoxR3_1->Items(), QStringList({"1", "2", "4", "12"}));
    EXPECT_EQ(form->ComboBoxZ1_1->Items(), QStringList({"1", "2", "4", "12", "360"}));
    // Both areas, the mixed-interest panel, the grid and the memo start hidden. They show only
    // once an area button or an evaluation brings them up.
    for (QWidget* w :
         std::initializer_list<QWidget*>{form->PageControlRente, form->PageControlZins,
                                         form->PanelZGem, form->StringGrid, form->Memo1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // The annuity defaults that the later Enter chains and tables start from.
    EXPECT_EQ(Annuity.PaymentTiming, 1);
    EXPECT_TRUE(Annuity.EndValueWanted);
    // The menu's button is there.
    EXPECT_TRUE(menu->ButtonByCaption("Wirtschaftsmathematik")->isEnabled());
}

// Each sought item of the constant tab hides its own set of edits. The Enter key then walks only
// the fields that are shown.
TEST_F(FormMatheTest, SoughtQuantityShowsTheFieldsAndEnterWalksThem)
{
    form->ButtonRente->Click();
    // The area opens with the focus on the payment edit, so a user can start typing at once.
    ASSERT_EQ(Focused(), form->EditR1_0);
    struct Case {
        int sought;
        QList<TEdit*> hidden;
    };
    // Each sought index is paired with the edits it hides; index 1 is not exercised. EditR1_9 is
    // hidden in all four cases while the given-value choice stays at its first item.
    const Case cases[] = {
        {0, {form->EditR1_8, form->EditR1_9}},
        {2, {form->EditR1_0, form->EditR1_9}},
        {3, {form->EditR1_2, form->EditR1_9}},
        {4, {form->EditR1_5, form->EditR1_6, form->EditR1_7, form->EditR1_9}},
    };
    // The same form is reused for each case without resetting. This also shows that one choice
    // restores the fields an earlier choice hid.
    for (const Case& c : cases) {
        form->RadioGroupGesucht->SetItemIndex(c.sought);
        for (TEdit* e : {form->EditR1_0, form->EditR1_2, form->EditR1_5, form->EditR1_6,
                         form->EditR1_7, form->EditR1_8, form->EditR1_9})
            EXPECT_EQ(e->Visible(), !c.hidden.contains(e))
                << c.sought << " " << e->Name().toStdString();
    }
    // After the loop the last choices have written their start values. The term choice leaves the
    // years empty, and the rate choice leaves "0" in the rate.
    EXPECT_TRUE(form->EditR1_5->Text().isEmpty());
    EXPECT_EQ(form->EditR1_2->Text(), "0");

    // Term sought, present value given: from the interest periods to the value.
    form->RadioGroupRenten->SetItemIndex(1);
    // With the term sought, switching the given value to item 1 brings EditR1_9 in. EndValueWanted
    // still reads true, so that flag does not follow this choice.
    EXPECT_TRUE(form->EditR1_9->Visible());
    EXPECT_TRUE(Annuity.EndValueWanted);
    // The Enter walk starts on the interest-period combo. It is the last field before the value
    // fields in this layout.
    form->ComboBoxR1_3->SetFocus();
    enter();
    EXPECT_EQ(Focused(), form->EditR1_9);
    // From the last shown field, Enter goes on to "Auswertung" and not back to the first field.
    enter();
    EXPECT_EQ(Focused(), form->BitBtnRente1);
    // Rate sought: payment, payments a year, interest periods, then the term.
    form->RadioGroupGesucht->SetItemIndex(3);
    ASSERT_EQ(Focused(), form->EditR1_0);
    enter();
    EXPECT_EQ(Focused(), form->ComboBoxR1_1);
    enter();
    EXPECT_EQ(Focused(), form->ComboBoxR1_3);
    enter();
    EXPECT_EQ(Focused(), form->EditR1_5);
    // Three Enters from the years pass the term's other two fields and end on EditR1_9. The
    // given-value choice made above still shows that edit.
    enter();
    enter();
    enter();
    EXPECT_EQ(Focused(), form->EditR1_9);
}

// The checks run on "Auswertung". Each message names the field to correct and puts the focus
// there, except the sum check, which names no single field.
TEST_F(FormMatheTest, ChecksNameTheFieldAndTheSumCheckMovesNoFocus)
{
    // Created before any click, the script records every dialog the form shows and answers it, so
    // each message can be compared as text.
    ui::DialogScript script;
    // "2,5" years: the term field takes whole numbers only. The rate is left empty on purpose, to
    // show that an empty rate becomes "0" rather than an error.
    Constant(0, {{form->EditR1_0, "100"}, {form->EditR1_2, ""}, {form->EditR1_5, "2,5"}});
    form->BitBtnRente1->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Laufzeit in Jahren: nur ganze Zahlen zulässig.\n   Bitte korrigieren !"});
    EXPECT_EQ(Focused(), form->EditR1_5);
    // The refused text is selected, so typing replaces it straight away.
    EXPECT_EQ(form->EditR1_5->selectedText(), "2,5");  // offered for a new try
    EXPECT_EQ(form->EditR1_2->Text(), "0");  // empty, so "0"
    // The input panel stays on show: a refused check produces no result panel.
    EXPECT_TRUE(form->PanelR1Ein->Visible());

    script.clearShown();
    // "3" is not an entry of the interest-period combo's list. The check refuses it with the
    // choice message and gives the combo the focus.
    form->ComboBoxR1_3->SetText("3");
    form->BitBtnRente1->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Wählen Sie aus der Zahl der Verzinsungen eine Möglichkeit aus!"});
    EXPECT_EQ(Focused(), form->ComboBoxR1_3);

    // 12 x 100 over one year cannot repay 1 300.
    script.clearShown();
    // Rate sought with a present value given: 100 paid twelve times in one year sums to 1 200,
    // which is below the present value of 1 300, so no rate can make the payments repay it.
    Constant(3, {{form->EditR1_0, "100"}, {form->EditR1_5, "1"}, {form->EditR1_9, "1300"}}, 1);
    form->ComboBoxR1_1->SetText("12");
    // The focus is put on the button first, so the assertion below proves the sum check leaves it
    // there and moves it to no field.
    form->BitBtnRente1->SetFocus();
    form->BitBtnRente1->Click();
    EXPECT_EQ(script.texts(),
              QStringList{
                  "Summe der Rente ist geringer als der Barwert!\n             Bitte korrigieren"});
    EXPECT_EQ(Focused(), form->BitBtnRente1);
    EXPECT_TRUE(form->PanelR1Ein->Visible());
}

// Refused inputs each show one message. The form then stays on its input panel, with no result
// panel and no table.
TEST_F(FormMatheTest, RefusalsKeepTheInputPanel)
{
    ui::DialogScript script;
    // Only a rate and a term.
    Constant(0, {{form->EditR1_2, "5"}, {form->EditR1_5, "10"}});
    form->BitBtnRente1->Click();
    EXPECT_EQ(script.texts(), QStringList{AnnuityMoreInputMessage()});
    // An end value below the payments' sum has no rate.
    script.clearShown();
    // Rate sought: 10 years of 100 pay in 1 000, which is more than the end value of 900. No
    // non-negative rate reaches it, so the case counts as not solvable.
    Constant(3, {{form->EditR1_0, "100"}, {form->EditR1_5, "10"}, {form->EditR1_8, "900"}});
    form->BitBtnRente1->Click();
    EXPECT_EQ(script.texts(), QStringList{AnnuityNotSolvableMessage()});
    EXPECT_TRUE(form->PanelR1Ein->Visible());
    EXPECT_FALSE(form->PanelR1Aus->Visible());
    EXPECT_FALSE(form->StringGrid->Visible());
}

// A solved term too long for a table gives a message. The summary is still shown, but no table and
// no chart term.
TEST_F(FormMatheTest, ASolvedTermTooLongForATableShowsTheSummaryOnly)
{
    // A tiny payment against a large end value: thousands of periods.
    ui::DialogScript script;
    // Term sought with a payment of 1 at 0,01 % toward 1 000 000. The term this needs runs to
    // thousands of periods.
    Constant(4, {{form->EditR1_0, "1"}, {form->EditR1_2, "0,01"}, {form->EditR1_8, "1000000"}});
    form->BitBtnRente1->Click();
    EXPECT_EQ(script.texts(), QStringList{AnnuityTermTooLongMessage()});
    EXPECT_TRUE(form->PanelR1Aus->Visible());
    EXPECT_FALSE(form->StringGrid->Visible());
    // ChartTerm stays 0 when no table is built, so the chart gets no periods to draw.
    EXPECT_EQ(Annuity.ChartTerm, 0);
    // Entry 12 of the summary pairs is the term's label, so the summary still carries the term
    // that was solved.
    EXPECT_EQ(form->SummaryPairs.value(12), "Laufzeit: ");
}

// As a user: the figures typed, "Auswertung", the summary and the table,
// the chart shown, resized and left, the print, leaving.
TEST_F(FormMatheTest, UserRunsAConstantAnnuityToTheChartAndBack)
{
    // CreateChartWindow sets FormDiagramm. The test deletes it and nulls the pointer at the end,
    // because the chart window is its own top-level window.
    CreateChartWindow();
    // Recording on both canvases lets the test search for the texts drawn on them instead of
    // reading pixels.
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BlattR1->Canvas().SetRecording(true);
    form->ButtonRente->Click();
    ASSERT_EQ(Focused(), form->EditR1_0);
    // The figures are typed key by key into the focused field, with Enter moving on, as a user
    // fills the form.
    type("100");
    enter();
    // An Enter on an untouched combo keeps its "1" and only moves on.
    enter();  // one payment a year
    type("5");
    enter();
    enter();  // one interest period
    type("10");
    enter();
    // The two Enters after the years pass the months and days fields, which stay empty. The third
    // reaches "Auswertung".
    enter();
    enter();
    ASSERT_EQ(Focused(), form->BitBtnRente1);
    // Item 1 of the timing group asks for payments in arrears. The table below shows no interest
    // in year 1 for that reason.
    form->RadioGroupZinsart->SetItemIndex(1);
    // The script is set up after the typing. Any dialog shown from here on would be recorded, and
    // the end of the test expects none.
    ui::DialogScript script;  // nothing may be asked
    form->BitBtnRente1->Click();
    processEvents();

    // A successful evaluation swaps the input panel for the result panel and puts the focus on
    // "Neue Eingabe".
    EXPECT_TRUE(form->PanelR1Aus->isVisible());
    EXPECT_EQ(Focused(), form->BitBtnR1Neu);
    EXPECT_EQ(form->Panel1A->Caption(), "ENDKAPITALENTWICKLUNG");
    const ui::TCanvas& sheet = form->BlattR1->Canvas();
    // 100 a year at 5 % for 10 years: in arrears 100·(1,05^10 − 1)/0,05 = 1 257,79, and in advance
    // 1 257,79·1,05 = 1 320,68. Both are written on the sheet.
    for (const char* text : {"Rententermine pro Jahr: ", "Jahresrente: ", "  100,00 €",
                             "Zinssatz pro Jahr (%): ", "        10 Jahre  0 Monate  0 Tage",
                             "1.257,79 € (bei nachschüssiger Rentenzahlung)",
                             "1.320,68 € (bei vorschüssiger Rentenzahlung)"})
        EXPECT_NE(sheet.FirstText(text), nullptr) << text;
    // The summary gives both timings, the table below it one: named on
    // screen and on paper.
    EXPECT_NE(sheet.FirstText("bei nachschüssiger Rentenzahlung"), nullptr);
    // The summary is kept as label/value pairs, 16 strings here. The last pair names the timing
    // the table uses, so the printed page says it as the screen does.
    ASSERT_EQ(form->SummaryPairs.size(), 16);
    EXPECT_EQ(form->SummaryPairs.mid(14),
              QStringList({"Tabelle: ", "bei nachschüssiger Rentenzahlung"}));

    TStringGrid* g = form->StringGrid;
    EXPECT_TRUE(g->isVisible());
    // Twelve rows: a heading row, a second row, then the ten years in rows 2 to 11.
    EXPECT_EQ(g->RowCount(), 12);
    EXPECT_EQ(g->ColCount(), 5);
    EXPECT_EQ(GridRow(0),
              QStringList({"JAHR", "ANFANGSKAPITAL", "JAHRESRENTE", "JAHRESZINSEN", "ENDKAPITAL"}));
    EXPECT_EQ(GridRow(2), QStringList({"1", "0,00", "100,00", "0,00", "100,00"}));
    // Year 2 starts with 100, gets 100 more and 5 % of 100 as interest: 100 + 100 + 5 = 205.
    EXPECT_EQ(GridRow(3), QStringList({"2", "100,00", "100,00", "5,00", "205,00"}));
    // The end capital of the last year matches the arrears figure in the summary.
    EXPECT_EQ(GridRow(11).value(4), "1.257,79");

    // The chart: numbers written, drawn, drawn again after a resize.
    form->BitBtnR1Gr->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Wirtschaftsmathematik);
    EXPECT_EQ(FormDiagramm->ChartNo, 801);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(),
              "RENTENRECHNUNG (GLEICHBLEIBENDE RENTEN)");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kapital  €"), nullptr);
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Perioden"), nullptr);
    // The record is cleared before the resize. The texts found afterwards can then only come from
    // the redraw that the resize causes.
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    // At least two hits: the title and the label drawn at the curve.
    EXPECT_GE(FormDiagramm->Blatt->Canvas().FindTexts("Kapitalentwicklung").size(),
              2);  // title and curve

    // The handler records the file and context that the chart's help button asks for. It is reset
    // to nullptr at once, so no later test opens help.
    QList<std::pair<QString, int>> opened;
    ui::SetHelpHandler([&](const QString& file, int context) { opened.append({file, context}); });
    FormDiagramm->SpeedButtonHelp->Click();
    ui::SetHelpHandler(nullptr);
    // The chart window asks for the same help file as the form, with context 800.
    EXPECT_EQ(opened, (QList<std::pair<QString, int>>{{"/opt/quarvel/qwix8.hlp", 800}}));

    // "zurück" hides the chart and shows the form again.
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());

    // The print: summary and table, landscape.
    ui::TPrinter& printer = ui::Printer();
    // The printer only records, and the accepting print-dialog callback stands in for a user
    // pressing OK. Both are undone after the print, so the next test starts with the normal
    // printer.
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->SpeedButton4->Click();
    // This print forces landscape and sets it on the printer.
    EXPECT_TRUE(ForceLandscape);
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    EXPECT_NE(printer.Canvas().FirstText("ENDKAPITALENTWICKLUNG"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("Rententermine pro Jahr: "), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("ENDKAPITAL"), nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // "Neue Eingabe" keeps the figures.
    form->BitBtnR1Neu->Click();
    EXPECT_TRUE(form->PanelR1Ein->isVisible());
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(form->EditR1_0->Text(), "100");
    // Nothing was asked from the evaluation through to here.
    EXPECT_TRUE(script.shown().isEmpty());

    // Leaving from the chart window asks once.
    form->BitBtnRente1->Click();
    form->BitBtnR1Gr->Click();
    processEvents();
    script.yes();
    FormDiagramm->SpeedButtonEnde->Click();
    processEvents();
    // Leaving from the chart asks exactly once, naming the module. It ends the module and hides
    // the form as well.
    EXPECT_EQ(script.texts(),
              QStringList{"Wollen Sie den Programmteil Wirtschaftsmathematik wirklich beenden?"});
    EXPECT_TRUE(MatheQuitConfirmed);
    EXPECT_FALSE(form->isVisible());
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

// A term between two payments (half a year, one and a half years, five
// years and 15 days of yearly payments): no figure is shown for it; the
// entry stays as typed, with the focus on the part of the term to correct
// (constant and variable tab).
TEST_F(FormMatheTest, ATermBetweenTwoPaymentsIsRefusedOnTheTerm)
{
    ui::DialogScript script;
    Constant(0, {{form->EditR1_0, "1000"},
                 {form->EditR1_2, "5"},
                 {form->EditR1_5, "0"},
                 {form->EditR1_6, "6"}});
    form->BitBtnRente1->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{AnnuityTermOffPeriodsMessage(1)});
    EXPECT_TRUE(form->PanelR1Ein->isVisible());
    EXPECT_FALSE(form->StringGrid->isVisible());
    EXPECT_EQ(Focused(), form->EditR1_6);
    // The months stay as typed, so the user corrects them rather than retyping.
    EXPECT_EQ(form->EditR1_6->Text(), "6");
    // Monthly payments make six whole periods of it.
    script.clearShown();
    // With twelve payments a year the same six months are six whole periods. The grid has 2 + 6 =
    // 8 rows.
    form->ComboBoxR1_1->SetText("12");
    form->BitBtnRente1->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(form->PanelR1Aus->isVisible());
    EXPECT_EQ(form->StringGrid->RowCount(), 8);
    // Five years and 15 days of quarterly payments: the days to correct.
    form->BitBtnR1Neu->Click();
    script.clearShown();
    form->ComboBoxR1_1->SetText("4");
    form->EditR1_5->SetText("5");
    form->EditR1_6->SetText("0");
    // Five years and 15 days with four payments a year leaves 15 days that are not a whole
    // quarter. The focus goes to the days.
    form->EditR1_7->SetText("15");
    form->BitBtnRente1->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{AnnuityTermOffPeriodsMessage(4)});
    EXPECT_EQ(Focused(), form->EditR1_7);

    script.clearShown();
    // The tab is set and its change handler is called by hand. That is how the tests switch tabs
    // throughout.
    form->PageControlRente->SetActivePage(form->TabSheetRveraend);
    form->PageControlRenteChange();
    form->EditR2_0->SetText("1000");
    form->EditR2_2->SetText("5");
    // One year and six months on the variable tab, with yearly payments by default, is again off
    // the payments. The same message and focus rule hold there.
    form->EditR2_5->SetText("1");
    form->EditR2_6->SetText("6");
    form->BitBtnRente2->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{AnnuityTermOffPeriodsMessage(1)});
    EXPECT_TRUE(form->PanelR2Ein->isVisible());
    EXPECT_EQ(Focused(), form->EditR2_6);
}

// The help button asks for a context that depends on the area and tab on show. Every context the
// form can ask for must have text in the help file.
TEST_F(FormMatheTest, HelpByTabAndATextForEveryContext)
{
    QList<int> contexts;
    ui::SetHelpHandler([&](const QString&, int context) { contexts.append(context); });
    form->SpeedButtonHelp->Click();
    form->ButtonRente->Click();
    for (TTabSheet* t : {form->TabSheetRgleich, form->TabSheetRveraend, form->TabSheetRewig}) {
        form->PageControlRente->SetActivePage(t);
        form->SpeedButtonHelp->Click();
    }
    form->SpeedButton11->Click();
    ui::SetHelpHandler(nullptr);
    // Before an area is chosen, help gives 800. The three annuity tabs give 821 to 823, and
    // SpeedButton11 gives 10.
    EXPECT_EQ(contexts, QList<int>({800, 821, 822, 823, 10}));

    QList<ui::HelpSection> sections;
    // The help file is read from the source tree named by QUARVEL_SOURCE_DIR, not from the
    // installed path the form uses.
    ASSERT_TRUE(ui::LoadHelpFile(
        qEnvironmentVariable("QUARVEL_SOURCE_DIR") + "/data/program/qwix8.hlp", sections));
    QList<int> inFile;
    // Only sections with non-blank text count, so a context that is present but empty fails.
    for (const auto& s : sections)
        if (!s.text.trimmed().isEmpty())
            inFile.append(s.context);
    // The list holds more contexts than were asked for above, so contexts this test does not open
    // are also required to have text.
    for (int c : {800, 810, 811, 812, 813, 820, 821, 822, 823, 10})
        EXPECT_TRUE(inFile.contains(c)) << c;
}

// A switch between "Rentenrechnung" and "Zinsrechnung" over typed figures
// asks, naming the area on show: "Nein" keeps it with its figures, "Ja"
// drops them, and the area comes back with the form's start values. An
// area with nothing typed comes and goes without a question.
TEST_F(FormMatheTest, AnAreaSwitchOverTypedFiguresAsksAndYesEmptiesIt)
{
    ui::DialogScript script;
    // A round trip through both areas with nothing typed shows no question.
    form->ButtonRente->Click();
    form->ButtonZins->Click();
    form->ButtonRente->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
    processEvents();
    form->EditR1_0->SetFocus();
    type(QStringLiteral("100"));
    // The "Nein" is queued before the click that asks.
    script.no();
    form->ButtonZins->Click();
    EXPECT_EQ(script.texts(),
              QStringList{ui::StartOverQuestion(QStringLiteral("zur Rentenrechnung"))});
    // After "Nein" the annuity area is still on show, with its figure.
    EXPECT_EQ(form->EditR1_0->Text(), QStringLiteral("100"));
    EXPECT_TRUE(form->EditR1_0->isVisible());

    // With "Ja" the switch goes through, and the interest area's capital edit becomes reachable.
    script.yes();
    form->ButtonZins->Click();
    ASSERT_TRUE(form->EditZ1_0->isVisible());
    form->EditZ1_0->SetFocus();
    type(QStringLiteral("2000"));
    script.clearShown();
    script.yes();
    form->ButtonRente->Click();
    EXPECT_EQ(script.texts(),
              QStringList{ui::StartOverQuestion(QStringLiteral("zur Zinsrechnung"))});
    // Returning to the annuities after "Ja" finds the payment empty: the earlier "Ja" dropped it.
    EXPECT_EQ(form->EditR1_0->Text(), QString());
    script.clearShown();
    // The interest area's figure was dropped by the last "Ja", so switching back asks nothing.
    form->ButtonZins->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_NE(form->EditZ1_0->Text(), QStringLiteral("2000"));
    EXPECT_EQ(form->ComboBoxZ1_1->Text(), QStringLiteral("1"));
    // The interest area is back at its start values: one interest period and "0" in EditD.
    EXPECT_EQ(form->EditD->Text(), QStringLiteral("0"));
}

// A choice that hides a field and writes its start value over it asks
// first where the user typed a figure there: "Nein" (the default) keeps the
// choice as it was with the figure, "Ja" drops it. Each area is a case of
// its own: figures typed in one do not make the other's choices ask.
TEST_F(FormMatheTest, EveryChoiceThatDropsATypedFigureAsksFirst)
{
    // Returns a step that opens the annuity area on the given tab. The cases can then run it when
    // their turn comes, after the earlier cases changed the form.
    const auto rentenTab = [this](TTabSheet* tab) {
        return [this, tab] {
            form->ButtonRente->Click();
            form->PageControlRente->SetActivePage(tab);
            form->PageControlRenteChange();
        };
    };
    const auto zinsTab = [this](TTabSheet* tab) {
        return [this, tab] {
            form->ButtonZins->Click();
            form->PageControlZins->SetActivePage(tab);
            form->PageControlZinsChange();
        };
    };
    // For each case: how to show it, the choice that drops the field, the field and the start
    // value the choice writes there.
    struct Case {
        const char* what;
        std::function<void()> show;
        TRadioGroup* group;
        int item;
        TEdit* field;
        // "" where the choice empties the field, "0" where it writes a zero. The term fields are
        // the ones that are emptied.
        QString dropped;  // the text the choice leaves there
    };
    const Case cases[] = {
        {"payment sought", rentenTab(form->TabSheetRgleich), form->RadioGroupGesucht, 2,
         form->EditR1_0, "0"},
        {"rate sought", rentenTab(form->TabSheetRgleich), form->RadioGroupGesucht, 3,
         form->EditR1_2, "0"},
        {"term sought", rentenTab(form->TabSheetRgleich), form->RadioGroupGesucht, 4,
         form->EditR1_5, ""},
        {"present value given", rentenTab(form->TabSheetRgleich), form->RadioGroupRenten, 1,
         form->EditR1_8, "0"},
        {"change in percent", rentenTab(form->TabSheetRveraend), form->RadioGroupGeo, 1,
         form->EditD, "0"},
        {"first payment sought", rentenTab(form->TabSheetRveraend), form->RadioGroupR2Gesucht, 2,
         form->EditR2_0, "0"},
        {"perpetual payment sought", rentenTab(form->TabSheetRewig), form->RadioGroupR3Gesucht, 1,
         form->EditR3_0, "0"},
        {"initial capital sought", zinsTab(form->TabSheetZTabelle), form->RadioGroupZ1Gesucht, 0,
         form->EditZ1_0, "0"},
        {"term compared sought", zinsTab(form->TabSheetZvergl), form->RadioGroupZ2Gesucht, 3,
         form->EditZ2_5, ""},
    };
    ui::DialogScript script;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case shows its own tab first. An earlier case may have left another area or tab on
        // show.
        c.show();
        // The given value shows once a quantity other than a value is sought.
        if (c.group == form->RadioGroupRenten)
            form->RadioGroupGesucht->SetItemIndex(2);
        processEvents();
        // The index is read before the choice, so that "Nein" can be checked to restore it.
        const int before = c.group->ItemIndex();
        ASSERT_TRUE(c.field->isVisible());
        // Emptied first, so the field holds only what is typed next. The question depends on typed
        // figures.
        c.field->SetText(QString());
        c.field->SetFocus();
        type(QStringLiteral("77"));
        script.clearShown();
        script.no();
        c.group->SetItemIndex(c.item);
        processEvents();
        // "Nein" asks once, with "Nein" as the default button. It leaves the choice, the text and
        // the field's visibility unchanged.
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, ui::StartOverQuestion());
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_EQ(c.group->ItemIndex(), before);
        EXPECT_EQ(c.field->Text(), "77");
        EXPECT_TRUE(c.field->isVisible());

        script.clearShown();
        script.yes();
        // The same choice with "Ja" goes through and writes the field's start value over the 77.
        c.group->SetItemIndex(c.item);
        processEvents();
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_EQ(c.group->ItemIndex(), c.item);
        EXPECT_EQ(c.field->Text(), c.dropped);
        // Back to the start: nothing typed is left to ask about.
        script.clearShown();
        // Back to the earlier choice asks nothing, because "Ja" dropped the typed figure. The next
        // case starts without a pending question.
        c.group->SetItemIndex(before);
        // The given-value group is put back behind the payment-sought item, so the next case sees
        // the constant tab as it started.
        if (c.group == form->RadioGroupRenten)
            form->RadioGroupGesucht->SetItemIndex(0);
        EXPECT_TRUE(script.shown().isEmpty());
    }

    // Figures typed in the annuities go only with the switch's "Ja"; the
    // interest area's choices then drop nothing and ask nothing.
    script.clearShown();
    rentenTab(form->TabSheetRgleich)();
    form->EditR1_0->SetFocus();
    type(QStringLiteral("1000"));
    script.clearShown();
    script.yes();
    // Figures typed in the annuities are dropped with the switch's "Ja", so exactly one question
    // is recorded.
    zinsTab(form->TabSheetZTabelle)();
    EXPECT_EQ(script.shown().size(), 1);
    // These choices on the interest tab drop nothing typed, so the count stays at one.
    form->RadioGroupZ1Gesucht->SetItemIndex(2);
    form->RadioGroupZ1Gesucht->SetItemIndex(1);
    // The annuity area has nothing left to ask about, and its payment is empty.
    form->ButtonRente->Click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(form->EditR1_0->Text(), "");
}

// Enter is this program's Tab: on every tab and for every sought quantity
// it walks the fields shown in the order Tab takes, up to "Auswertung".
TEST_F(FormMatheTest, EnterWalksTheFieldsInTheOrderOfTab)
{
    struct Tab {
        const char* what;
        std::function<void()> show;
        QWidget* panel;
        TRadioGroup* sought;
        QWidget* evaluate;
    };
    // Same two-step helpers as in the previous test: each returns a step that opens the area and
    // tab when called.
    const auto rente = [this](TTabSheet* tab) {
        return [this, tab] {
            form->ButtonRente->Click();
            form->PageControlRente->SetActivePage(tab);
            form->PageControlRenteChange();
        };
    };
    const auto zins = [this](TTabSheet* tab) {
        return [this, tab] {
            form->ButtonZins->Click();
            form->PageControlZins->SetActivePage(tab);
            form->PageControlZinsChange();
        };
    };
    // Each tab names the panel holding its inputs, its sought group and its "Auswertung" button.
    const Tab tabs[] = {
        {"constant", rente(form->TabSheetRgleich), form->PanelR1Ein, form->RadioGroupGesucht,
         form->BitBtnRente1},
        {"variable", rente(form->TabSheetRveraend), form->PanelR2Ein, form->RadioGroupR2Gesucht,
         form->BitBtnRente2},
        {"perpetual", rente(form->TabSheetRewig), form->PanelR3Ein, form->RadioGroupR3Gesucht,
         form->BitBtnRente3},
        {"interest kinds", zins(form->TabSheetZTabelle), form->PanelZ1Ein,
         form->RadioGroupZ1Gesucht, form->BitBtnZ1},
        {"interest compared", zins(form->TabSheetZvergl), form->PanelZ2Ein,
         form->RadioGroupZ2Gesucht, form->BitBtnZ2},
    };
    // Only edits and combos are fields here. Labels, radio groups and buttons are not stops of the
    // Enter walk.
    const auto isField = [](QWidget* w) {
        return dynamic_cast<TEdit*>(w) || dynamic_cast<TComboBox*>(w);
    };
    // An Enter that reached "Auswertung" too early would ask; nothing may.
    ui::DialogScript script;
    for (const Tab& tab : tabs) {
        // Every item of the tab's sought group is walked, since each hides other fields.
        for (int item = 0; item < tab.sought->Items().size(); ++item) {
            SCOPED_TRACE(testing::Message() << tab.what << " item " << item);
            tab.show();
            tab.sought->SetItemIndex(item);
            processEvents();
            // The fields shown, in the order Tab takes them.
            QList<QWidget*> order;
            // Following nextInFocusChain from the form until it returns gives the Tab order. The
            // filter keeps visible fields of this panel, and the duplicate check drops a widget
            // the chain passes twice.
            for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
                if (tab.panel->isAncestorOf(w) && w->isVisible() && isField(w) &&
                    !order.contains(w))
                    order.append(w);
            ASSERT_FALSE(order.isEmpty());
            // "Auswertung" is the last stop, after the last field.
            order.append(tab.evaluate);
            // The first field is focused directly, so the walk starts there whatever the previous
            // round left focused.
            ui::SetFocusTo(order.first());
            processEvents();
            for (int i = 1; i < order.size(); ++i) {
                enter();
                processEvents();
                QWidget* f = Focused();
                // A focused widget inside the expected one is accepted as well.
                EXPECT_TRUE(f == order[i] || order[i]->isAncestorOf(f))
                    << "step " << i << ": " << (f ? f->objectName().toStdString() : "none")
                    << " instead of " << order[i]->objectName().toStdString();
            }
        }
    }
    // An Enter that reached "Auswertung" early would have shown a check message, so an empty
    // script proves none did.
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(FormMatheTest, LeavingAsksOnceAndTheGridFontSwitches)
{
    // A Shift mouse-down on the grid switches it to Courier New and a Ctrl mouse-down to Arial.
    // The handler is called directly, with cell 1/1.
    form->StringGridMouseDown(mbLeft, ssShift, 1, 1);
    EXPECT_EQ(form->StringGrid->FontName(), "Courier New");
    form->StringGridMouseDown(mbLeft, ssCtrl, 1, 1);
    EXPECT_EQ(form->StringGrid->FontName(), "Arial");

    ui::DialogScript script;
    // "Nein" to the quit question keeps the form open.
    script.no();
    form->SpeedButtonEnde->Click();
    EXPECT_TRUE(form->isVisible());
    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(MatheQuitConfirmed);
    EXPECT_TRUE(menu->isVisible());
    // Two clicks, two questions: each leave attempt asks once. After "Ja" the menu is shown again.
    EXPECT_EQ(script.shown().size(), 2);
}

// At 792 by 560 every text of the input panels must show in full.
TEST_F(FormMatheTest, EveryTextShowsInFullAt800x600)
{
    form->resize(792, 560);
    // Every visible control of an input panel: within the form, no label
    // running into a field, every radio item in full.
    const auto check = [&](TPanel* p) {
        // Events are processed first, so the panel's layout has settled before geometries are
        // read.
        processEvents();
        const QList<QWidget*> children =
            p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* a : children) {
            if (!a->isVisible())
                continue;
            QRect ra = a->geometry();
            // A label is measured by the width its text needs, not by its set geometry. That
            // catches text cut off or running into a field.
            if (auto* l = qobject_cast<QLabel*>(a))
                ra.setWidth(l->sizeHint().width());
            EXPECT_LE(ra.right(), p->width()) << a->objectName().toStdString();
            if (auto* g = dynamic_cast<TRadioGroup*>(a)) {
                // Each radio button must carry its full item text, so no item is shortened.
                for (int i = 0; i < g->Items().size(); ++i)
                    EXPECT_EQ(g->Button(i)->text(), g->Items()[i]) << g->Name().toStdString();
            }
            for (QWidget* b : children) {
                // Labels are checked only against non-labels, so two labels touching each other
                // are not counted.
                if (a != b && b->isVisible() && qobject_cast<QLabel*>(a) &&
                    !qobject_cast<QLabel*>(b)) {
                    EXPECT_FALSE(ra.intersects(b->geometry()))
                        << a->objectName().toStdString() << " / " << b->objectName().toStdString();
                }
            }
        }
    };
    form->ButtonRente->Click();
    const std::pair<TTabSheet*, TPanel*> annuity[] = {{form->TabSheetRgleich, form->PanelR1Ein},
                                                      {form->TabSheetRveraend, form->PanelR2Ein},
                                                      {form->TabSheetRewig, form->PanelR3Ein}};
    for (const auto& [tab, panel] : annuity) {
        form->PageControlRente->SetActivePage(tab);
        form->PageControlRenteChange();
        // Both sought groups end on item 2, whichever tab is on show. The panels are then checked
        // with the fields that this item shows.
        for (int sought : {0, 2})
            for (TRadioGroup* g : {form->RadioGroupGesucht, form->RadioGroupR2Gesucht})
                g->SetItemIndex(sought);
        check(panel);
    }
    // The click handler is called directly here. The resulting interest area is checked the same
    // way as the annuity panels.
    form->ButtonZinsClick();
    const std::pair<TTabSheet*, TPanel*> interest[] = {{form->TabSheetZTabelle, form->PanelZ1Ein},
                                                       {form->TabSheetZvergl, form->PanelZ2Ein}};
    for (const auto& [tab, panel] : interest) {
        form->PageControlZins->SetActivePage(tab);
        form->PageControlZinsChange();
        check(panel);
    }
}

// The variable annuity with a change in percent, evaluated, shown as chart 802 and refused when
// the change is too large.
TEST_F(FormMatheTest, VariableTabFromFiguresToChart802)
{
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BlattR2->Canvas().SetRecording(true);
    form->ButtonRente->Click();
    form->PageControlRente->SetActivePage(form->TabSheetRveraend);
    form->PageControlRenteChange();
    // Item 1 makes the change a percentage. The percent edit EditG shows, and the amount edit
    // EditD hides.
    form->RadioGroupGeo->SetItemIndex(1);
    EXPECT_TRUE(form->EditG->Visible());
    EXPECT_FALSE(form->EditD->Visible());
    form->EditR2_0->SetText("1000");
    form->EditG->SetText("2");
    form->EditR2_2->SetText("5");
    form->EditR2_5->SetText("10");
    form->RadioGroupR2Zinsart->SetItemIndex(1);
    ui::DialogScript script;
    form->BitBtnRente2->Click();
    processEvents();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(form->PanelR2Aus->isVisible());
    EXPECT_EQ(form->Panel2A->Caption(), "ENDKAPITALENTWICKLUNG");
    // 1 000 rising 2 % a year at 5 % for 10 years: in arrears 1 000·(1,05^10 − 1,02^10)/(0,05 −
    // 0,02) = 13 663,34, and in advance ·1,05 = 14 346,51.
    EXPECT_NE(form->BlattR2->Canvas().FirstText("13.663,34 € (bei nachschüssiger Rentenzahlung)"),
              nullptr);
    EXPECT_NE(form->BlattR2->Canvas().FirstText("14.346,51 € (bei vorschüssiger Rentenzahlung)"),
              nullptr);
    EXPECT_EQ(form->StringGrid->ColCount(), 5);
    // The table keeps the constant tab's layout: five columns, and 2 + 10 rows for ten years.
    EXPECT_EQ(form->StringGrid->RowCount(), 12);
    EXPECT_EQ(GridRow(11).value(4), "13.663,34");
    EXPECT_NE(form->BlattR2->Canvas().FirstText("bei nachschüssiger Rentenzahlung"), nullptr);
    // As on the constant tab, the summary ends with the table's timing pair.
    EXPECT_EQ(form->SummaryPairs.mid(form->SummaryPairs.size() - 2),
              QStringList({"Tabelle: ", "bei nachschüssiger Rentenzahlung"}));

    form->BitBtnR2Gr->Click();
    processEvents();
    EXPECT_EQ(FormDiagramm->ChartNo, 802);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "RENTENRECHNUNG (VERÄNDERLICHE RENTE)");
    // The variable chart writes its axis caption as "Kapital in €", while the constant chart
    // writes "Kapital  €".
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kapital in €"), nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());

    // A change too large for the payment: the message, the input stays.
    form->BitBtnR2Neu->Click();
    // Back to a change as an amount: 1 200 against a first payment of 1 000 is refused, and the
    // input panel stays.
    form->RadioGroupGeo->SetItemIndex(0);
    form->EditD->SetText("1200");
    form->BitBtnRente2->Click();
    EXPECT_EQ(script.texts(), QStringList{VariableChangeTooLargeMessage()});
    EXPECT_TRUE(form->PanelR2Ein->Visible());
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

// The perpetual annuity shows both timings in its summary and prints them.
TEST_F(FormMatheTest, PerpetualTabShowsBothTimingsAndPrintsThePairs)
{
    form->BlattR3->Canvas().SetRecording(true);
    form->ButtonRente->Click();
    form->PageControlRente->SetActivePage(form->TabSheetRewig);
    form->PageControlRenteChange();
    // The perpetual tab opens with the focus on its payment edit.
    ASSERT_EQ(Focused(), form->EditR3_0);
    type("500");
    enter();
    // The Enters pass the combos between the typed fields. With the present value sought, the walk
    // ends on "Auswertung".
    enter();
    type("5");
    enter();
    enter();
    EXPECT_EQ(Focused(), form->BitBtnRente3);  // the present value is sought
    ui::DialogScript script;
    form->BitBtnRente3->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(form->PanelR3Aus->Visible());
    const ui::TCanvas& sheet = form->BlattR3->Canvas();
    // 500 a year at 5 % forever: 500/0,05 = 10 000 in arrears, and 10 000 + 500 = 10 500 in
    // advance.
    for (const char* text : {"Rentenrechnung Ewige Rente", "Laufzeit :          EWIG",
                             "10.500,00 € (bei vorschüssiger Rentenzahlung)",
                             "10.000,00 € (bei nachschüssiger Rentenzahlung)"})
        EXPECT_NE(sheet.FirstText(text), nullptr) << text;
    // The summary pairs begin with the title and a blank value, so title and pairs print as one
    // list.
    EXPECT_EQ(form->SummaryPairs.mid(0, 2), QStringList({"Rentenrechnung Ewige Rente", " "}));

    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    // This tab prints from SpeedButton2, also in landscape. The present value's label appears on
    // paper.
    form->SpeedButton2->Click();
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    EXPECT_NE(printer.Canvas().FirstText("Rentenbarwert: "), nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // A rate from a present value no larger than the first payment: refused.
    // The rate typed goes with the choice: "Ja" to the question.
    form->BitBtnR3Neu->Click();
    // Choosing the rate as sought drops the typed rate. The queued "Ja" lets that happen, and the
    // rate reads "0".
    script.yes();
    form->RadioGroupR3Gesucht->SetItemIndex(2);
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_EQ(form->EditR3_2->Text(), "0");
    script.clearShown();
    // A present value of 500 against a payment of 500 has no rate, and the case counts as not
    // solvable.
    form->EditR3_0->SetText("500");
    form->Editr3_7->SetText("500");
    form->BitBtnRente3->Click();
    EXPECT_EQ(script.texts(), QStringList{AnnuityNotSolvableMessage()});
    EXPECT_TRUE(form->PanelR3Ein->Visible());
}

// Compound interest with the term sought. The term is not whole, so the form asks whether to
// compute mixed interest. Chart 803 is shown, then a refused case.
TEST_F(FormMatheTest, CompoundInterestWithTheMixedChoiceToChart803)
{
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BlattZ1->Canvas().SetRecording(true);
    ASSERT_TRUE(form->ButtonZins->isEnabled());
    form->ButtonZins->Click();
    EXPECT_TRUE(form->PageControlZins->Visible());
    // Item 1 of the kind group is compound interest; the panel caption says so.
    form->RadioGroupVerzinsungsart->SetItemIndex(1);
    EXPECT_EQ(form->PanelZ1->Caption(), "ZINSESZINS - RECHNUNG");
    // With item 3 sought, the term edit hides and the term is computed.
    form->RadioGroupZ1Gesucht->SetItemIndex(3);
    EXPECT_FALSE(form->EditZ1_5->Visible());
    form->EditZ1_0->SetText("1000");
    form->EditZ1_4->SetText("1500");
    form->EditZ1_2->SetText("5");
    ui::DialogScript script;
    // 1 000 to 1 500 at 5 %: ln 1,5 / ln 1,05 ≈ 8,31 years. The part year makes the form offer the
    // choice panel with its memo.
    form->BitBtnZ1->Click();
    processEvents();
    // The term 8.31 years: pure or mixed?
    EXPECT_TRUE(form->PanelZGem->Visible());
    EXPECT_TRUE(form->Memo1->Visible());
    EXPECT_EQ(form->Memo1->Lines().value(8), "                   GEMISCHTE VERZINSUNG");
    // Item 1 of the choice group with BitBtn1 picks mixed interest. The caption then names the
    // mixed calculation.
    form->RadioGroupZgem->SetItemIndex(1);
    form->BitBtn1->Click();
    processEvents();
    EXPECT_FALSE(form->PanelZGem->Visible());
    EXPECT_TRUE(form->PanelZ1Aus->isVisible());
    EXPECT_EQ(form->PanelZ1->Caption(), "GEMISCHTE ZINSRECHNUNG");
    EXPECT_NE(
        form->BlattZ1->Canvas().FirstText("Zeitpunkt der Verzinsung:                nachschüssig"),
        nullptr);
    // Two heading rows and nine year rows for the 8,31 years. The last row ends at the 1 500
    // sought.
    EXPECT_EQ(form->StringGrid->RowCount(), 2 + 9);
    EXPECT_EQ(GridRow(10).value(4), "1.500,00");
    EXPECT_TRUE(script.shown().isEmpty());

    form->BitBtnZ1Gr->Click();
    processEvents();
    EXPECT_EQ(FormDiagramm->ChartNo, 803);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Wirtschaftsmathematik - Zinsrechnung ");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kapitalentwicklung bei Zinseszinsen"),
              nullptr);
    // Cleared before the resize, so the check below proves the title is drawn again.
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 60, FormDiagramm->height() - 40);
    processEvents();
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Kapitalentwicklung bei Zinseszinsen"),
              nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    delete FormDiagramm;
    FormDiagramm = nullptr;

    // Back at the entry, the panel names the kind chosen, not the last
    // result; a refused case does not bring that back.
    form->BitBtnZ1Neu->Click();
    EXPECT_EQ(form->PanelZ1->Caption(), "ZINSESZINS - RECHNUNG");
    // An initial capital far above the final 1 500 is refused with the capital-order message. The
    // caption stays that of the chosen kind.
    form->EditZ1_0->SetText("1000000000000000");
    form->BitBtnZ1->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{InterestCapitalOrderMessage()});
    EXPECT_TRUE(form->PanelZ1Ein->isVisible());
    EXPECT_EQ(form->PanelZ1->Caption(), "ZINSESZINS - RECHNUNG");
}

// Every path through the choices of "Verzinsungsarten einzeln" ends with
// the result of the choices on screen: 1000 at 5 % for 10 years, the final
// capital sought; again after "Neue Eingabe". A kind that ignores a choice
// does not offer it: simple interest no timing, continuous interest no
// timing and no count of interest periods (an invalid count left there is
// no error).
TEST_F(FormMatheTest, TheInterestChoicesShownAreTheOnesComputed)
{
    // Simple, Compound and Continuous equal 0, 1 and 2, the button indices of the kind group. The
    // two timings map to timing buttons 0 and 1 below.
    enum Step { Simple, Compound, Continuous, InAdvance, InArrears };
    struct Path {
        QList<Step> steps;
        const char* finalCapital;
        const char* timingLine;  // compound interest only
    };
    // 1 000 at 5 % for 10 years: compound in arrears 1 628,89, in advance 1 000/0,95^10 = 1
    // 670,18; simple 1 500,00; continuous 1 000·e^0,5 = 1 648,72.
    const Path paths[] = {
        {{Compound, InAdvance}, "1.670,18 €", "vorschüssig"},
        {{Compound, InAdvance, Simple, Compound}, "1.670,18 €", "vorschüssig"},
        {{Compound, InAdvance, Continuous, Compound}, "1.670,18 €", "vorschüssig"},
        {{Compound, InAdvance, InArrears}, "1.628,89 €", "nachschüssig"},
        {{Continuous, Compound, InArrears}, "1.628,89 €", "nachschüssig"},
        {{Compound, InAdvance, Simple}, "1.500,00 €", nullptr},
        {{Compound, InAdvance, Continuous}, "1.648,72 €", nullptr},
        {{Compound, InArrears, Continuous}, "1.648,72 €", nullptr},
    };
    ui::DialogScript script;
    for (const Path& path : paths) {
        SCOPED_TRACE(path.finalCapital);
        ui::MarkWorkKept(form);
        form->ButtonZins->Click();
        form->RadioGroupVerzinsungsart->SetItemIndex(0);
        // The timing starts in arrears before each path, so a path that ends on in advance has
        // really changed it.
        form->RadioGroupZart->SetItemIndex(1);
        form->EditZ1_0->SetText("1000");
        form->EditZ1_2->SetText("5");
        form->EditZ1_5->SetText("10");
        for (const Step step : path.steps) {
            if (step == InAdvance || step == InArrears)
                form->RadioGroupZart->Button(step == InAdvance ? 0 : 1)->click();
            else
                form->RadioGroupVerzinsungsart->Button(int(step))->click();
            processEvents();
        }
        const bool compound = form->RadioGroupVerzinsungsart->ItemIndex() == 1;
        const bool continuous = form->RadioGroupVerzinsungsart->ItemIndex() == 2;
        // Only compound interest shows the timing group, and only continuous interest disables the
        // count of interest periods.
        EXPECT_EQ(form->RadioGroupZart->Visible(), compound);
        EXPECT_EQ(form->ComboBoxZ1_1->isEnabled(), !continuous);
        if (continuous)
            form->ComboBoxZ1_1->SetText("7");
        // Round two runs after "Neue Eingabe" and must give the same capital. The recording is
        // restarted each round, so only that round's drawing is searched.
        for (int round = 0; round < 2; ++round) {
            form->BlattZ1->Canvas().SetRecording(true);
            form->BlattZ1->Canvas().ClearRecord();
            form->BitBtnZ1->Click();
            processEvents();
            EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
            ASSERT_TRUE(form->PanelZ1Aus->isVisible());
            EXPECT_EQ(form->SummaryPairs.value(2), "Endkapital: ");
            EXPECT_EQ(form->SummaryPairs.value(3).trimmed(), path.finalCapital) << round;
            if (path.timingLine) {
                EXPECT_NE(form->BlattZ1->Canvas().FirstText(
                              QStringLiteral("Zeitpunkt der Verzinsung:                ") +
                              path.timingLine),
                          nullptr);
                // The printed page says it as the screen does.
                EXPECT_EQ(form->SummaryPairs.mid(form->SummaryPairs.size() - 2),
                          QStringList({"Zeitpunkt der Verzinsung: ", path.timingLine}));
            } else {
                // Without compound interest no timing is named anywhere in the summary.
                EXPECT_FALSE(form->SummaryPairs.join(" ").contains("schüssig"));
            }
            form->BitBtnZ1Neu->Click();
            processEvents();
        }
        // The count is put back to "1", so the next path starts from a valid count.
        form->ComboBoxZ1_1->SetText("1");
    }

    // Continuous interest: Enter goes from the initial capital to the rate.
    form->RadioGroupVerzinsungsart->SetItemIndex(2);
    form->EditZ1_0->SetFocus();
    enter();
    // With continuous interest, Enter skips the disabled count and goes from the capital to the
    // rate.
    EXPECT_EQ(Focused(), form->EditZ1_2);
    // The initial capital sought: the keys go to the rate, past the count.
    form->RadioGroupZ1Gesucht->SetItemIndex(0);
    // Choosing the initial capital as sought puts the focus on the rate, past the disabled count.
    EXPECT_EQ(Focused(), form->EditZ1_2);

    // The comparison credits interest at the end of each year and says so.
    form->PageControlZins->SetActivePage(form->TabSheetZvergl);
    form->PageControlZinsChange();
    // The comparison tab fixes the timing at item 1 and disables the group.
    EXPECT_EQ(form->RadioGroup3->ItemIndex(), 1);
    EXPECT_FALSE(form->RadioGroup3->isEnabled());
}

// The comparison runs 1 000 at 5 % for 10 years and 6 months and lists the four final capitals
// side by side.
TEST_F(FormMatheTest, ComparisonShowsTheFourFinalCapitals)
{
    form->ButtonZins->Click();
    form->PageControlZins->SetActivePage(form->TabSheetZvergl);
    form->PageControlZinsChange();
    form->EditZ2_0->SetText("1000");
    form->EditZ2_2->SetText("5");
    form->EditZ2_5->SetText("10");
    form->EditZ2_6->SetText("6");
    ui::DialogScript script;
    form->BitBtnZ2->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(form->PanelZ2A->Caption(), "ZUSAMMENFASSENDE ÜBERSICHT");
    // Simple 1 000·(1 + 0,05·10,5) = 1 525,00; compound 1,05^10,5 gives 1 669,12; mixed 1
    // 628,89·1,025 = 1 669,62; continuous e^0,525 gives 1 690,46.
    EXPECT_EQ(GridRow(3),
              QStringList({"ENDKAPITAL", "1.525,00 €", "1.669,12 €", "1.669,62 €", "1.690,46 €"}));
    // The tabs end with the output bar: no empty panel between it and the
    // table, also after a resize; "Neue Eingabe" gives the input its room.
    for (const QSize size : {QSize(1280, 1024), QSize(1024, 768)}) {
        form->resize(size);
        processEvents();
        // Bottom of the output bar and bottom of the page control, both mapped to form coordinates
        // for two window sizes.
        const int barBottom =
            form->PanelZ2Aus->mapTo(form, QPoint(0, form->PanelZ2Aus->height())).y();
        const int pageBottom =
            form->PageControlZins->mapTo(form, QPoint(0, form->PageControlZins->height())).y();
        // Up to 6 pixels between bar and page bottom, and up to 2 pixels between page bottom and
        // the grid, so no empty panel shows between them.
        EXPECT_LE(pageBottom - barBottom, 6) << size.width();
        EXPECT_LE(form->StringGrid->mapTo(form, QPoint()).y() - pageBottom, 2) << size.width();
    }
    form->BitBtnZ2Neu->Click();
    // "Neue Eingabe" gives the page control back its input height of 225.
    EXPECT_EQ(form->PageControlZins->Height(), 225);
    form->BitBtnZ2->Click();

    // "Anfangskapital" sought with the final capital missing too.
    form->BitBtnZ2Neu->Click();
    // Initial capital sought with the final capital emptied as well: the missing-input message is
    // shown, and the focus goes to that field.
    form->RadioGroupZ2Gesucht->SetItemIndex(0);
    form->EditZ2_4->SetText("");
    form->BitBtnZ2->Click();
    EXPECT_EQ(script.texts().last(), InterestMissingMessage());
    EXPECT_EQ(Focused(), form->EditZ2_4);
}

}  // namespace

namespace {

// Adds helpers that run one table case per call, plus column-width checks. The table tests can
// then chain cases of different tabs.
class FormMatheTableTest : public FormMatheTest {
protected:
    // Comparison of 1 000 at 5 % over the given years, evaluated at once. Later fields are left as
    // the previous case had them.
    void Comparison(const QString& years)
    {
        form->ButtonZins->Click();
        form->PageControlZins->SetActivePage(form->TabSheetZvergl);
        form->PageControlZinsChange();
        form->EditZ2_0->SetText("1000");
        form->EditZ2_2->SetText("5");
        form->EditZ2_5->SetText(years);
        form->BitBtnZ2->Click();
    }

    // Variable annuity of 1 000 at 5 % over the given years, evaluated at once. The change stays
    // as it was.
    void Variable(const QString& years)
    {
        form->ButtonRente->Click();
        form->PageControlRente->SetActivePage(form->TabSheetRveraend);
        form->PageControlRenteChange();
        form->EditR2_0->SetText("1000");
        form->EditR2_2->SetText("5");
        form->EditR2_5->SetText(years);
        form->BitBtnRente2->Click();
    }

    // One interest kind, 0 to 2 as in the kind group, with 5 % and the given years. The capital
    // defaults to 1 000, and the evaluation runs at once.
    void Interest(int kind, const QString& years, const QString& capital = "1000")
    {
        form->ButtonZins->Click();
        form->PageControlZins->SetActivePage(form->TabSheetZTabelle);
        form->PageControlZinsChange();
        form->RadioGroupVerzinsungsart->SetItemIndex(kind);
        form->EditZ1_0->SetText(capital);
        form->EditZ1_2->SetText("5");
        form->EditZ1_5->SetText(years);
        form->BitBtnZ1->Click();
    }

    // Column widths in column order, read after each table, so a table left from an earlier case
    // shows up in the widths.
    QList<int> Widths() const
    {
        QList<int> w;
        for (int c = 0; c < form->StringGrid->ColCount(); ++c)
            w << form->StringGrid->ColWidths(c);
        return w;
    }

    // Every text of the grid within its column, as the grid draws it.
    void ExpectEveryTextFits() const
    {
        const TStringGrid& g = *form->StringGrid;
        const QFontMetrics metrics(g.font());
        for (int c = 0; c < g.ColCount(); ++c)
            for (int r = 0; r < g.RowCount(); ++r)
                EXPECT_LE(metrics.horizontalAdvance(g.Cells(c, r)) + 2, g.ColWidths(c))
                    << c << "/" << r << " " << g.Cells(c, r).toStdString();
    }
};

// Each table sets its own widths and column count, whatever table came before. The printed heads
// of the monthly table must not overlap.
TEST_F(FormMatheTableTest, EachTableSetsItsOwnColumnsAndPrintsItsHeadsApart)
{
    ui::DialogScript script;
    Comparison("10");
    // The comparison sets five columns of 150.
    EXPECT_EQ(Widths(), QList<int>({150, 150, 150, 150, 150}));

    // The monthly table after the comparison: its own widths, the last
    // column whole.
    Constant(0, {{form->EditR1_0, "100"}, {form->EditR1_2, "0,5"}, {form->EditR1_5, "10"}});
    form->ComboBoxR1_1->SetText("12");
    form->ComboBoxR1_3->SetText("12");
    form->BitBtnRente1->Click();
    ASSERT_EQ(form->StringGrid->ColCount(), 6);
    EXPECT_EQ(GridRow(0).mid(4), QStringList({"ENDKAPITAL", "MONATSZINSEN"}));
    // The first column is narrow at 66, and the rest keep 150 from the earlier table.
    EXPECT_EQ(Widths(), QList<int>({66, 150, 150, 150, 150, 150}));
    ExpectEveryTextFits();

    // On paper the two heads stand apart.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->SpeedButton4->Click();
    const ui::CanvasOp* end = printer.Canvas().FirstText("ENDKAPITAL");
    const ui::CanvasOp* month = printer.Canvas().FirstText("MONATSZINSEN");
    ASSERT_TRUE(end && month);
    // The end of the "ENDKAPITAL" text, its x plus its width in the font it was printed with, must
    // lie left of where "MONATSZINSEN" starts.
    EXPECT_LT(end->P1.x() + QFontMetrics(ui::ToQFont(end->Font)).horizontalAdvance(end->Text),
              month->P1.x());
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // The variable table has five columns, the simple-interest table six
    // with its narrow first column, whatever came before.
    Comparison("10");
    Variable("10");
    EXPECT_EQ(Widths(), QList<int>({66, 150, 150, 150, 150}));
    Interest(0, "3");
    EXPECT_EQ(Widths(), QList<int>({50, 150, 150, 150, 150, 150}));
    // Simple interest on 1 000 at 5 % for 3 years: 1 000·1,15 = 1 150,00 in the last row.
    EXPECT_EQ(GridRow(4).value(5), "1.150,00");
    ExpectEveryTextFits();
    EXPECT_TRUE(script.shown().isEmpty());

    // Figures of more digits than the program holds are refused once, the
    // entry stays; the largest it holds read whole.
    form->BitBtnZ1Neu->Click();
    // Twenty-one digits are more than the program holds. The message is shown once, and the entry
    // stays as typed.
    form->EditZ1_0->SetText("100000000000000000000");
    form->BitBtnZ1->Click();
    EXPECT_EQ(script.texts(), QStringList{rtl::ResultsTooLargeMessage()});
    EXPECT_TRUE(form->PanelZ1Ein->isVisible());
    EXPECT_EQ(form->EditZ1_0->Text(), "100000000000000000000");
    // 999 999 999 999 is accepted: ·1,15 gives 1 149 999 999 998,85, shown in full and within its
    // column.
    form->EditZ1_0->SetText("999999999999");
    form->BitBtnZ1->Click();
    EXPECT_TRUE(form->PanelZ1Aus->isVisible());
    EXPECT_EQ(GridRow(4).value(5), "1.149.999.999.998,85");
    ExpectEveryTextFits();
}

// The largest int as a term must answer at once, with a message and no table on any tab.
TEST_F(FormMatheTableTest, TheLongestTermAnswersAtOnceAndNoTableGoesBeyondItsBound)
{
    // The largest value of a 32-bit int, typed as the term in years.
    const QString most = "2147483647";
    ui::DialogScript script;
    // Simple interest: the summary, no table, no chart.
    Interest(0, most);
    // Simple interest still gives its summary, but its table is too large. The grid and the chart
    // button stay hidden.
    EXPECT_EQ(script.texts(), QStringList{InterestTableTooLargeMessage()});
    EXPECT_TRUE(form->PanelZ1Aus->isVisible());
    EXPECT_FALSE(form->StringGrid->isVisible());
    EXPECT_FALSE(form->BitBtnZ1Gr->isVisible());
    // Entry 9 of the summary is the term's value, written back in full.
    EXPECT_EQ(form->SummaryPairs.value(9).trimmed(), "2147483647 Jahre  0 Monate  0 Tage");
    // A table that fits brings the chart button back.
    form->BitBtnZ1Neu->Click();
    // Three years fit a table, and the chart button shows again.
    form->EditZ1_5->SetText("3");
    form->BitBtnZ1->Click();
    EXPECT_TRUE(form->StringGrid->isVisible());
    EXPECT_TRUE(form->BitBtnZ1Gr->isVisible());

    // Every other tab with a term: a message, no table. Capitals beyond
    // what a number holds are no solution ("INF" is no result).
    struct Case {
        const char* what;
        std::function<void()> run;
        QString message;
    };
    // Compound, continuous and comparison capitals overflow over this term and count as not
    // solvable. The two annuities report a term too long.
    const Case cases[] = {
        {"compound", [&] { Interest(1, most); }, AnnuityNotSolvableMessage()},
        {"continuous", [&] { Interest(2, most); }, AnnuityNotSolvableMessage()},
        {"comparison", [&] { Comparison(most); }, AnnuityNotSolvableMessage()},
        {"constant annuity",
         [&] {
             Constant(0, {{form->EditR1_0, "100"}, {form->EditR1_2, "5"}, {form->EditR1_5, most}});
             form->BitBtnRente1->Click();
         },
         AnnuityTermTooLongMessage()},
        {"variable annuity", [&] { Variable(most); }, AnnuityTermTooLongMessage()},
    };
    // Each case clears the script first, so each shows exactly its own single message.
    for (const Case& c : cases) {
        script.clearShown();
        c.run();
        EXPECT_EQ(script.texts(), QStringList{c.message}) << c.what;
        EXPECT_FALSE(form->StringGrid->isVisible()) << c.what;
    }
}

// The label at the end of the curve must lie wholly on the sheet, from its left edge to the end of
// its text.
TEST_F(FormMatheTableTest, TheCurveLabelStaysOnTheSheetWhereTheCurveEnds)
{
    CreateChartWindow();
    TBlatt& sheet = *FormDiagramm->Blatt;
    sheet.Canvas().SetRecording(true);
    // Terms whose labelled point is the last one, at the sheet's right edge.
    const std::pair<const char*, std::function<void()>> charts[] = {
        {"simple interest, 3 years",
         [&] {
             Interest(0, "3");
             form->BitBtnZ1Gr->Click();
         }},
        {"constant annuity, 5 years",
         [&] {
             Constant(0, {{form->EditR1_0, "100"}, {form->EditR1_2, "5"}, {form->EditR1_5, "5"}});
             form->BitBtnRente1->Click();
             form->BitBtnR1Gr->Click();
         }},
    };
    for (const auto& [what, open] : charts) {
        open();
        processEvents();
        const QList<ui::CanvasOp> labels = sheet.Canvas().FindTexts("Kapitalentwicklung");
        ASSERT_FALSE(labels.isEmpty()) << what;
        // The last hit is taken, so a title drawn earlier with the same text does not stand in for
        // the curve's label.
        const ui::CanvasOp& label = labels.last();
        const int width = QFontMetrics(ui::ToQFont(label.Font)).horizontalAdvance(label.Text);
        EXPECT_GE(label.P1.x(), 0) << what;
        // Start and end of the label, measured in its font, lie within 0 and the sheet width.
        EXPECT_LE(label.P1.x() + width, sheet.width()) << what;
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
        // Cleared after going back, so the next chart's labels are not mixed with these.
        sheet.Canvas().ClearRecord();
    }
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

// Small end capitals such as 3,45 or 4,89 must still be drawn below the top of the chart's scale.
TEST_F(FormMatheTableTest, SmallCapitalsStayUnderTheTopOfTheirChart)
{
    CreateChartWindow();
    TBlatt& sheet = *FormDiagramm->Blatt;
    sheet.Canvas().SetRecording(true);
    // The step rules round these capitals' steps down: 12 steps would stay
    // under the largest capital.
    const std::pair<const char*, std::function<void()>> charts[] = {
        {"simple interest, 3,45 at the end",
         [&] {
             Interest(0, "3", "3");
             form->BitBtnZ1Gr->Click();
         }},
        {"simple interest, 13,80 at the end",
         [&] {
             Interest(0, "3", "12");
             form->BitBtnZ1Gr->Click();
         }},
        {"compound interest, 4,89 at the end",
         [&] {
             Interest(1, "10", "3");
             form->BitBtnZ1Gr->Click();
         }},
        {"constant annuity, 13,21 at the end",
         [&] {
             Constant(0, {{form->EditR1_0, "1"}, {form->EditR1_2, "5"}, {form->EditR1_5, "10"}});
             form->BitBtnRente1->Click();
             form->BitBtnR1Gr->Click();
         }},
    };
    for (const auto& [what, open] : charts) {
        sheet.Canvas().ClearRecord();
        open();
        processEvents();
        int curves = 0;
        // Blue lines are taken as the curve. Their highest point must not lie above the pixel of
        // y_max, the top of the scale.
        for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Line)) {
            if (op.Pen.Color != QColor(Qt::blue))
                continue;
            ++curves;
            // Pixel y grows downward, so the smaller y of a segment is its higher end. That end
            // must be at or below the top's pixel.
            EXPECT_GE(std::min(op.P1.y(), op.P2.y()), sheet.YToPixel(sheet.y_max)) << what;
        }
        // At least one blue line per chart, so the check cannot pass with no curve drawn.
        EXPECT_GT(curves, 0) << what;
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
    }
    // The chart window built for this test is deleted and its pointer nulled, so no later test
    // finds it.
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

}  // namespace
