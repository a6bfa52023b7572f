// The finance form: creation with the depreciation settings, leaving with
// the topic's quit byte, and both sub-programs driven as a user drives
// them, through print and chart window.
#include "finance/Finanzierung.h"
#include "finance/U_finanz.h"
#include "finance/tests/FinanzFormFixture.h"
#include "rtl/Regional.h"
#include "rtl/TextFile.h"
#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/Readability.h"
#include "ui/Dialogs.h"
#include "ui/Help.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

// Fixture for the finance form; the helpers fill entries through the form's own controls as a user
// would, and the tests then read the controls, the Finanz state, recorded canvases and the
// scripted dialogs.
class FormFinanzTest : public FinanzFormFixture {
protected:
    // Fills the capital increase example with SetText and evaluates it; EditKapAgEin3 is never
    // set, and after the evaluation the test expects it to read "0" and Finanz.Eigen.J to be
    // 40000.
    void enterCapitalIncreaseExample()
    {
        form->ButtonEigen->Click();
        form->EditKapAgEin1->SetText("1000000");
        form->EditKapAgEin2->SetText("1200000");
        form->EditKapAgEin4->SetText("5");
        form->EditKapAgEin5->SetText("300");
        form->EditKapAgEin6->SetText("200");
        // Evaluating here leaves PanelEigenAus on show, so the callers can go straight on to the
        // table buttons BitBtnEigenA1 and BitBtnEigenA2.
        form->BitBtnEigenAus->Click();
    }

    // Same figures as typeDepreciationExample, evaluated with a mouse click rather than with
    // Enter.
    void enterDepreciationExample()
    {
        typeDepreciationExample();
        form->BitBtnAbschreibung->Click();
    }
    // Fills the depreciation entry without evaluating it, so callers choose how to evaluate it or
    // change a choice first.
    void typeDepreciationExample()
    {
        form->ButtonSelbst->Click();
        // Item 0 is linear: it hides the rate field EditAbschr4, and the result label 5 then reads
        // "linear ".
        form->RadioGroupAbschrArt->SetItemIndex(0);
        form->EditAbschr1->SetText("10");
        form->EditAbschr2->SetText("10000");
        form->EditAbschr3->SetText("5");
        form->EditAbschr5->SetText("0");
    }
};

// Checks the state a fresh form reads from the settings, then rebuilds the form twice to show how
// AfA.ini changes the rate limits.
TEST_F(FormFinanzTest, CreationReadsTheSettingsAndOpensNoSubProgram)
{
    EXPECT_EQ(form->Caption(), "Finanzierung");
    EXPECT_EQ(Finanz.FinanzCurrencySuffix, "  \u20AC");
    EXPECT_EQ(Finanz.FinanzDataDir, "/home/lern/quarvel/daten");
    EXPECT_EQ(form->HelpFile(), programDir.filePath("qwix3.hlp"));
    EXPECT_EQ(form->HelpContext(), 300);
    EXPECT_EQ(form->PanelEigen->HelpContext(), 310);
    EXPECT_EQ(form->PanelAbschr->HelpContext(), 320);
    EXPECT_DOUBLE_EQ(form->AfaMaxRate, 25);
    EXPECT_DOUBLE_EQ(form->AfaRateMultiple, 2);
    EXPECT_EQ(form->AfaMultipleText, "das Doppelte");
    // Six entries at creation; the depreciation evaluation raises this to 14.
    EXPECT_EQ(form->FinanzPrintList.size(), 6);
    // The currency suffix with its two leading spaces goes into the label text unchanged.
    EXPECT_EQ(form->LabelAbschrE2->Caption(), "Anschaffungswert je Maschine in   \u20AC");
    EXPECT_FALSE(FinanzQuitConfirmed);
    // No sub-program panel is on show until one of the top buttons is pressed.
    for (TPanel* p : {form->PanelEigen, form->PanelAbschr, form->PanelBilanz, form->PanelFremd,
                      form->PanelBlatt, form->PanelStringGrid})
        EXPECT_FALSE(p->Visible()) << p->Name().toStdString();
    EXPECT_FALSE(form->Memo->Visible());
    EXPECT_TRUE(form->ButtonEigen->isEnabled());
    EXPECT_TRUE(form->ButtonSelbst->isEnabled());
    EXPECT_TRUE(form->ButtonFremd->isEnabled());
    EXPECT_TRUE(form->ButtonKennzahlen->isEnabled());

    // Four lines: line 1 is kept now, the wording stays empty.
    writeAfa({"Höchstsatz", "25", "Vielfaches", "2"});
    // createForm builds a new form, so the values come from the file as it is now.
    createForm();
    EXPECT_DOUBLE_EQ(form->AfaMaxRate, 25);
    EXPECT_DOUBLE_EQ(form->AfaRateMultiple, 2);
    EXPECT_TRUE(form->AfaMultipleText.isEmpty());
    // No file: 30 and 3.
    QFile::remove(programDir.filePath("AfA.ini"));
    // 30 and 3 differ from the 25 and 2 the fixture's file gives, so the first checks show that
    // the file was read.
    createForm();
    EXPECT_DOUBLE_EQ(form->AfaMaxRate, 30);
    EXPECT_DOUBLE_EQ(form->AfaRateMultiple, 3);
}

// The finance form's registration is global: a menu built later sees it, and the chart registry
// holds a topic for the module.
TEST_F(FormFinanzTest, RegistrationEnablesTheMenuButtonAndTheChartTopic)
{
    // A second menu, built while the finance form exists, enables its "Finanzierung" button.
    std::unique_ptr<TAboutBox> second(CreateForm<TAboutBox>());
    EXPECT_TRUE(second->ButtonByCaption("Finanzierung")->isEnabled());
    // Sets the global AboutBox to the fixture's menu, which outlives second; second is deleted
    // when the test ends.
    AboutBox = menu;
    const ChartRegistry::ChartTopic* topic = ChartRegistry::FindTopic(Module::Finanzierung);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->name, "Finanzierung");
    // The topic holds the address of the same flag the form sets on leaving, not a copy of it.
    EXPECT_EQ(topic->quitConfirmed, &FinanzQuitConfirmed);
    EXPECT_EQ(topic->help.file, "qwix3.hlp");
    EXPECT_EQ(topic->help.context, 300);
}

// 800 wide is the reference width: at 800x600 nothing moves; a narrower screen scales every
// coordinate by width/800.
TEST_F(FormFinanzTest, SmallScreenScalesByWidthOver800)
{
    const QRect button = form->ButtonSelbst->geometry();
    form->ScaleToScreen(QSize(800, 600));
    EXPECT_EQ(form->ButtonSelbst->geometry(), button);
    // Integer scaling truncates: x 101 gives 101*640/800 = 64640/800 = 80.8, so 80.
    form->ScaleToScreen(QSize(640, 480));
    EXPECT_EQ(form->ButtonSelbst->geometry(),
              QRect(button.x() * 640 / 800, button.y() * 640 / 800, button.width() * 640 / 800,
                    button.height() * 640 / 800));
}

// Leaving by the close box and by the end button both ask the same question, and only "Ja" hides
// the form and sets FinanzQuitConfirmed.
TEST_F(FormFinanzTest, LeavingAsksOnceAndNoToTheCloseBoxKeepsTheForm)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    // Queues "Nein" as the answer to the next dialog.
    script.no();
    form->Close();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(FinanzQuitConfirmed);

    // Queues "Ja", then leaves through SpeedButtonEnde instead of the close box.
    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(FinanzQuitConfirmed);
    EXPECT_TRUE(menu->isVisible());
    // Exactly two texts: each attempt to leave asked once, not twice.
    EXPECT_EQ(script.texts(),
              QStringList(2, "Wollen Sie den Programmteil Finanzierung wirklich beenden?"));
}

// The capital increase from entry through table, rights trading and print, with screen and printer
// canvases recorded for comparison.
TEST_F(FormFinanzTest, CapitalIncreaseTablesAndTheirPrint)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonEigen->Click();
    EXPECT_TRUE(form->Memo->Visible());
    // A click on the memo hides it again.
    form->MemoClick();
    EXPECT_FALSE(form->Memo->Visible());

    // "Drucken" before any table prints nothing and says so.
    enterCapitalIncreaseExample();
    // The example is valid, so evaluating it shows no dialog.
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelEigenAus->Visible());
    EXPECT_FALSE(form->PanelEigenEin->Visible());
    EXPECT_EQ(form->EditKapAgEin3->Text(), "0");
    EXPECT_DOUBLE_EQ(Finanz.Eigen.J, 40000);
    // From here the printer canvas records what is drawn, until stopPrinterRecord.
    startPrinterRecord();
    // The evaluation alone is no table, so this print shows the message and draws nothing.
    form->BitBtnEigenDruck->Click();
    EXPECT_EQ(script.texts(), QStringList{"Bitte erst eine Tabelle anzeigen!"});
    EXPECT_TRUE(ui::Printer().Canvas().Record().isEmpty());

    // Records what the sheet draws, so its texts can be checked and compared with the print.
    form->Blatt->Canvas().SetRecording(true);
    form->BitBtnEigenA1->Click();
    EXPECT_TRUE(form->PanelBlatt->Visible());
    // Each table sets its own print code, and the print button prints by that code: 100 here, 101
    // for rights trading, 103 for the company funds variant.
    EXPECT_EQ(Finanz.Eigen.EigenPrintCode, 100);
    EXPECT_NE(form->Blatt->Canvas().FirstText("Nennwert je Aktie ( \u20AC )"), nullptr);
    EXPECT_NE(form->Blatt->Canvas().FirstText("Kapitalerhöhung gegen Einlagen"), nullptr);

    // Rights trading for 7 shares at 5 : 1.
    form->BitBtnEigenA2->Click();
    EXPECT_TRUE(form->PanelAltAktien->Visible());
    EXPECT_FALSE(form->PanelBlatt->Visible());
    // A negative count of shares held is refused with a message.
    form->EditAltAktien->SetText("-1");
    form->BitBtnAltAktien->Click();
    EXPECT_EQ(script.last().text, "Eingabe nicht korrekt, bitte korrigieren!");
    form->EditAltAktien->SetText("7");
    // Clears the record so the sheet's texts below hold only the rights trading table.
    form->Blatt->Canvas().ClearRecord();
    // Ended with the keyboard: the focus goes back to this output's own
    // button, never to "Drucken" or a top button that one key would press.
    pressWithEnter(form->BitBtnAltAktien);
    EXPECT_FALSE(form->PanelAltAktien->Visible());
    EXPECT_TRUE(form->PanelEigenAusButton->Visible());
    EXPECT_EQ(Focused(), form->BitBtnEigenA2) << Focused()->objectName().toStdString();
    EXPECT_EQ(Finanz.Eigen.EigenPrintCode, 101);
    const QStringList screen = form->Blatt->Canvas().Texts();
    EXPECT_TRUE(screen.contains("Kauf             BEZUGSRECHTSSPITZEN "));
    // "Verkauf" after the heading where the sheet is too narrow for its place.
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(form->Blatt->Canvas(), form->Blatt)),
              QStringList());

    // Printing the table on show gives the same texts as the screen, in landscape; the global
    // ForceLandscape is left false.
    ui::Printer().Canvas().ClearRecord();
    form->BitBtnEigenDruck->Click();
    EXPECT_EQ(ui::Printer().Orientation(), ui::poLandscape);
    EXPECT_FALSE(ForceLandscape);
    EXPECT_EQ(ui::Printer().Canvas().Texts(), screen);
    stopPrinterRecord();
}

// A refused entry focuses the field that caused it, for ordinary and for no-par shares from
// company funds.
TEST_F(FormFinanzTest, CapitalIncreaseChecksFocusTheirField)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonEigen->Click();
    // A value that is not a number gets the same message as a too small capital.
    form->EditKapAgEin1->SetText("abc");
    form->BitBtnEigenAus->Click();
    EXPECT_EQ(script.last().text,
              "Das gezeichnete Kapital muß > 50000 EURO sein   !.\nBitte korrigieren");
    EXPECT_TRUE(form->EditKapAgEin1->hasFocus());

    // No-par shares from company funds: the count after the increase is asked.
    form->RadioGroup6->SetItemIndex(1);
    // Item 1 of RadioGroupKapAg gives the "aus Gesellschaftsmitteln" table: the counts before and
    // after are asked, while EditKapAgEin6 and the rights trading button are hidden.
    form->RadioGroupKapAg->SetItemIndex(1);
    EXPECT_TRUE(form->EditKapAgVor->Visible());
    EXPECT_TRUE(form->EditKapAgNach->Visible());
    EXPECT_FALSE(form->EditKapAgEin6->Visible());
    EXPECT_FALSE(form->BitBtnEigenA2->Visible());
    form->EditKapAgEin1->SetText("1000000");
    form->EditKapAgEin2->SetText("1200000");
    form->EditKapAgEin5->SetText("300");
    // A count of 0 is refused; the message names the field and the field gets the focus.
    form->EditKapAgVor->SetText("0");
    form->BitBtnEigenAus->Click();
    EXPECT_EQ(script.last().text,
              "Eingabefehler!\nZahl der Aktien vor der Erhöhung: eine Zahl über 0");
    EXPECT_TRUE(form->EditKapAgVor->hasFocus());
    form->EditKapAgVor->SetText("1000");
    form->EditKapAgNach->SetText("1000");
    form->BitBtnEigenAus->Click();
    EXPECT_EQ(form->LabelKapAgAus->Caption(), "Kapitalerhöhung aus Gesellschaftsmitteln");
    form->BitBtnEigenA1->Click();
    // This variant's table prints under its own code, 103.
    EXPECT_EQ(Finanz.Eigen.EigenPrintCode, 103);
}

// The depreciation example evaluated by Enter, then its grid, print, chart window and the way back
// to a new entry.
TEST_F(FormFinanzTest, DepreciationGridChartAndPrint)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    // Evaluated with the keyboard: the output's speed buttons take no
    // focus, so the table keeps it rather than a top button.
    typeDepreciationExample();
    pressWithEnter(form->BitBtnAbschreibung);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelAbschrAus->Visible());
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_EQ(Focused(), form->StringGrid) << Focused()->objectName().toStdString();
    const TStringGrid& g = *form->StringGrid;
    // Row 7 holds year 5, so year n stands in row n + 2; year 30 is in row 32, and the grid has
    // rows 0 to 32, 33 in all.
    EXPECT_EQ(g.ColCount(), 9);
    EXPECT_EQ(g.RowCount(), 33);
    EXPECT_EQ(g.Cells(1, 1), " Maschinen-");
    EXPECT_EQ(g.Cells(1, 7), "    20");  // year 5
    EXPECT_EQ(g.Cells(6, 7), "    10");
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Finanzierung aus Abschreibungsrückflüssen");
    // 20,00 is the linear rate of the example; the rate cap test's message shows twice that,
    // 40,00.
    EXPECT_EQ(form->LabelAbschrAus[3]->Caption(), "    20,00");
    EXPECT_EQ(form->LabelAbschrAus[5]->Caption(), "linear ");
    EXPECT_EQ(form->FinanzPrintList.size(), 14);

    startPrinterRecord();
    // The print button opens a print dialog first; this queues its OK.
    script.ok();  // the print dialog
    form->SpeedButtonAbschrDruck->Click();
    EXPECT_EQ(ui::Printer().Orientation(), ui::poLandscape);
    EXPECT_NE(ui::Printer().Canvas().FirstText("Nutzungsdauer:"), nullptr);
    stopPrinterRecord();

    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    // The chart hides the form and shows the chart window with the form's table title.
    form->SpeedButtonAbschrGrafik->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, 3);
    EXPECT_EQ(FormDiagramm->ChartNo, 301);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(),
              "Finanzierung aus Abschreibungsrückflüssen");
    EXPECT_DOUBLE_EQ(FormDiagramm->Blatt->y_max, 24);
    // Counts the recorded diagonal-cross rectangles, which the test takes as the chart's bars.
    auto bars = [] {
        int n = 0;
        for (const ui::CanvasOp& op : FormDiagramm->Blatt->Canvas().Record())
            if (op.Kind == ui::CanvasOpKind::Rectangle && op.Brush.Style == ui::bsDiagCross)
                ++n;
        return n;
    };
    // Each drawing has one bar per year (the window may draw more than once).
    EXPECT_GT(bars(), 0);
    // A multiple of 30, as each drawing has one bar for each of the 30 years.
    EXPECT_EQ(bars() % 30, 0);
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Entwicklung des Maschinenbestandes"),
              nullptr);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    // A smaller window draws again, and the bars must still come in whole sets of 30.
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    EXPECT_GT(bars(), 0);
    EXPECT_EQ(bars() % 30, 0);
    // Year 30's bar and number stand before the x axis's arrow; the caption
    // "Jahre" stands under the axis, where no bar covers it.
    TBlatt& sheet = *FormDiagramm->Blatt;
    const ui::CanvasOp* caption = sheet.Canvas().FirstText(QStringLiteral("Jahre"));
    ASSERT_NE(caption, nullptr);
    // Pixel y grows downwards, so a caption below the pixel of y = 0 stands under the axis.
    EXPECT_GT(caption->P1.y(), sheet.YToPixel(0));
    for (const ui::CanvasOp& op : sheet.Canvas().Record())
        if (op.Kind == ui::CanvasOpKind::Rectangle && op.Brush.Style == ui::bsDiagCross)
            EXPECT_LT(op.Rect.right(), sheet.XToPixel(sheet.x_max) - 5);
    EXPECT_NE(sheet.Canvas().FirstText(QStringLiteral("30")), nullptr);

    // The chart window's back button shows the form again.
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    // "Neu" shows the entry again with the figures typed before.
    form->SpeedButtonAbschrNeu->Click();
    EXPECT_TRUE(form->PanelAbschrEin->Visible());
    EXPECT_EQ(form->EditAbschr2->Text(), "10000");
}

// The result labels stand whole at both screen sizes, the longest value
// ("Wiederbeschaffungswert") included.
TEST_F(FormFinanzTest, DepreciationResultLabelsStandWhole)
{
    // Both screen sizes are checked with the longest result text on show.
    for (const QSize size : {QSize(1280, 1024), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        // A new form for each size, so ScaleToScreen never works on a form already scaled.
        createForm();
        form->ScaleToScreen(size);
        form->resize(size);
        testing_ui::showActive(form);
        ui::DialogScript script;
        typeDepreciationExample();
        // Item 1 gives the result label 6 its text "Wiederbeschaffungswert", the longest checked.
        form->RadioGroupAbschrGrundlage->SetItemIndex(1);
        form->BitBtnAbschreibung->Click();
        processEvents();
        ASSERT_EQ(form->LabelAbschrAus[6]->Caption(), "Wiederbeschaffungswert");
        for (int i = 0; i < 7; ++i)
            for (TLabel* l : {form->LabelAbschrAusCaption[i], form->LabelAbschrAus[i]}) {
                SCOPED_TRACE(l->objectName().toStdString());
                // The text's width in the label's own font fits the label, and the label ends
                // inside its panel.
                EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->Caption()), l->width());
                EXPECT_LE(l->geometry().right(), form->PanelAbschrAus->width());
            }
    }
}

// A degressive rate is capped both by AfaRateMultiple times the linear rate and by AfaMaxRate; the
// smaller cap, 25, decides here.
TEST_F(FormFinanzTest, DepreciationRateCapFromTheSettings)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonSelbst->Click();
    EXPECT_TRUE(form->EditAbschr4->Visible());  // degressive at first
    form->EditAbschr1->SetText("10");
    form->EditAbschr2->SetText("10000");
    form->EditAbschr3->SetText("5");
    // 30 is above the 25 % maximum, so the evaluation is refused.
    form->EditAbschr4->SetText("30");
    form->BitBtnAbschreibung->Click();
    // 40,00 is 2 times the linear 20,00; the text joins both caps as the form builds it.
    EXPECT_EQ(
        script.texts(),
        QStringList{"Der Abschreibungssatz darf nicht höher als \ndas Doppelte der lineare "
                    "Abschreibung (40,00) sein\nund maximal  25,0 % betragen\nBitte korrigieren"});
    EXPECT_TRUE(form->EditAbschr4->hasFocus());
    // 25 is within both caps: the evaluation shows no further dialog.
    form->EditAbschr4->SetText("25");
    form->BitBtnAbschreibung->Click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(form->EditAbschr5->Text(), "0");
    EXPECT_EQ(form->LabelAbschrAus[5]->Caption(), "degressiv");
}

}  // namespace

namespace {

// The top buttons that start their sub-program over: with a figure typed
// they ask first ("Nein" the default); "Nein" keeps figures and choices,
// "Ja" gives the start texts and choices. Nothing typed: no question.
TEST_F(FormFinanzTest, StartingOverAsksForTypedFiguresAndThenHoldsNothingOld)
{
    testing_ui::showActive(form);
    TFormFinanz& f = *form;
    // choose moves the case's choice off startItem, so a reset can be seen in the choice.
    struct Case {
        const char* name;
        TButton* button;
        std::function<void()> choose;  // after the button: a case's choices
        TEdit* field;
        TRadioGroup* choice;
        int startItem;
    };
    const Case cases[] = {
        {"Eigenfinanzierung", f.ButtonEigen, [&f] { f.RadioGroup6->SetItemIndex(1); },
         f.EditKapAgEin5, f.RadioGroup6, 0},
        {"Abschreibungsrückflüsse", f.ButtonSelbst,
         [&f] { f.RadioGroupAbschrArt->SetItemIndex(0); }, f.EditAbschr2, f.RadioGroupAbschrArt, 1},
        {"Fremdfinanzierung", f.ButtonFremd,
         [&f] {
             f.RadioGroupFremd->SetItemIndex(2);
             f.RadioGroup5->SetItemIndex(1);
         },
         f.EditKredSumme, f.RadioGroup5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        // Opens the sub-program; the figure is then typed in the focused field so that it counts
        // as typed work.
        c.button->Click();
        c.choose();
        c.field->SetFocus();
        testing_ui::type("4711");
        script.no();
        c.button->Click();
        ASSERT_EQ(script.shown().size(), 1);
        // The question is the one of the sub-program on show; its text holds the start of
        // SubProgramOnShow's name.
        EXPECT_EQ(script.last().text, ui::SubProgramQuestion(form));
        EXPECT_TRUE(script.last().text.contains(ui::SubProgramOnShow(form).left(5)));
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_EQ(c.field->Text().trimmed(), "4711");
        // "Nein" also left the choice where choose put it.
        EXPECT_NE(c.choice->ItemIndex(), c.startItem);

        script.yes();
        c.button->Click();
        EXPECT_EQ(script.shown().size(), 2);
        // After "Ja" the field reads its start text, a single space, and the choice is back at
        // startItem.
        EXPECT_EQ(c.field->Text(), " ");
        EXPECT_EQ(c.choice->ItemIndex(), c.startItem);
        c.button->Click();  // nothing typed: no question
        EXPECT_EQ(script.shown().size(), 2);
    }
    // The reset of the debt financing sub-program kept the sub-program chosen in RadioGroupFremd.
    EXPECT_EQ(f.RadioGroupFremd->ItemIndex(), 2);  // the choice of sub-program stays
    EXPECT_TRUE(f.EditMonZins->Visible());
}

// A switch over a case typed and evaluated asks, naming it: "Nein" keeps it
// on show as it stands, "Ja" drops it, and it comes back empty.
TEST_F(FormFinanzTest, ASwitchOverAnEvaluatedCaseAsksAndYesDropsIt)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonFremd->Click();
    form->RadioGroupFremd->SetItemIndex(2);
    form->EditKredSumme->SetFocus();
    // Each Enter moves to the next field; the double Enter leaves one field as it was.
    testing_ui::type("10000\r12\r\r0,5");
    form->BitBtnRaten->Click();
    ASSERT_TRUE(form->PanelRateAus->Visible());
    // Forgets the dialogs so far, so texts() holds only the switch's question.
    script.clearShown();
    script.no();
    form->ButtonEigen->Click();
    EXPECT_EQ(script.texts(),
              QStringList{ui::StartOverQuestion(QStringLiteral("zur Fremdfinanzierung"))});
    // "Nein" keeps the evaluated result on show and the capital increase closed.
    EXPECT_TRUE(form->PanelRateAus->Visible());
    EXPECT_FALSE(form->PanelEigen->Visible());
    EXPECT_EQ(form->EditKredSumme->Text().trimmed(), "10000");

    script.yes();
    form->ButtonEigen->Click();
    EXPECT_TRUE(form->PanelEigen->Visible());
    script.clearShown();
    // The dropped case holds nothing typed, so the way back asks nothing and shows the start text.
    form->ButtonFremd->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->EditKredSumme->Text(), " ");
}

// With figures typed on two sub-programs in turn, each switch names the
// case it drops: the user answering for one never loses the other unasked.
TEST_F(FormFinanzTest, EachSwitchNamesTheCaseItDrops)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonEigen->Click();
    form->EditKapAgEin1->SetFocus();
    // Six figures with one field left by a double Enter, then evaluation and the first table.
    testing_ui::type("1000000\r1200000\r\r5\r300\r200");
    form->BitBtnEigenAus->Click();
    form->BitBtnEigenA1->Click();
    ASSERT_TRUE(form->PanelBlatt->Visible());
    script.clearShown();
    script.no();
    form->ButtonSelbst->Click();
    EXPECT_EQ(script.texts(),
              QStringList{ui::StartOverQuestion(QStringLiteral("zur Eigenfinanzierung"))});
    // "Nein" kept every typed figure of the capital increase, the last one included.
    EXPECT_EQ(form->EditKapAgEin1->Text().trimmed(), "1000000");
    EXPECT_EQ(form->EditKapAgEin6->Text().trimmed(), "200");

    script.yes();
    form->ButtonSelbst->Click();
    ASSERT_TRUE(form->PanelAbschr->Visible());
    form->EditAbschr1->SetFocus();
    testing_ui::type("10");
    script.clearShown();
    script.no();
    form->ButtonEigen->Click();
    // The second switch names the depreciation case, which holds only the one typed figure.
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion(
                                  QStringLiteral("zu den Abschreibungsrückflüssen"))});
    EXPECT_EQ(form->EditAbschr1->Text().trimmed(), "10");
    script.yes();
    form->ButtonEigen->Click();
    // The capital increase was dropped by the first "Ja", text and computed state alike: K1 is
    // back to 0.
    EXPECT_EQ(form->EditKapAgEin1->Text(), " ") << "dropped with the first \"Ja\"";
    EXPECT_DOUBLE_EQ(Finanz.Eigen.K1, 0);
    script.clearShown();
    // The depreciation case was dropped by the second "Ja", so this switch asks nothing.
    form->ButtonSelbst->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(form->EditAbschr1->Text(), " ");
}

// A choice that hides an entry asks before a typed figure of it goes:
// "Nein" keeps the figure and the choice before, "Ja" takes the choice.
TEST_F(FormFinanzTest, AChoiceThatHidesATypedFigureAsks)
{
    // For each sub-program, a choice that hides a typed field asks first; the case names the
    // field, the choice and the item that hides it.
    testing_ui::showActive(form);
    TFormFinanz& f = *form;
    struct Case {
        const char* name;
        TButton* button;
        std::function<void()> before;
        TEdit* field;
        TRadioGroup* choice;
        int item;  // the choice that hides the field
    };
    const Case cases[] = {
        {"Ausgabekurs, aus Gesellschaftsmitteln", f.ButtonEigen, [] {}, f.EditKapAgEin6,
         f.RadioGroupKapAg, 1},
        {"Abschreibungssatz, linear", f.ButtonSelbst, [] {}, f.EditAbschr4, f.RadioGroupAbschrArt,
         0},
        {"Anfangstilgung, Laufzeit gegeben", f.ButtonFremd,
         [&f] { f.RadioGroupFremd->SetItemIndex(0); }, f.EditAnfang, f.RadioGroup2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        c.button->Click();
        c.before();
        // The choice's item before the flip, to check that "Nein" restores it.
        const int start = c.choice->ItemIndex();
        c.field->SetFocus();
        // Selects the start text, so the typed figure replaces it and the field reads exactly
        // "25".
        c.field->selectAll();
        testing_ui::type("25");
        script.no();
        // Queued "Nein": the choice goes back to start and the field stays on show with its
        // figure.
        c.choice->SetItemIndex(c.item);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, ui::StartOverQuestion());
        EXPECT_EQ(c.choice->ItemIndex(), start);
        EXPECT_TRUE(c.field->Visible());
        EXPECT_EQ(c.field->Text(), "25");

        script.yes();
        // With "Ja" the choice is taken, and the hidden field is set to "0", not to the start text
        // " ".
        c.choice->SetItemIndex(c.item);
        EXPECT_EQ(script.shown().size(), 2);
        EXPECT_EQ(c.choice->ItemIndex(), c.item);
        EXPECT_FALSE(c.field->Visible());
        EXPECT_EQ(c.field->Text(), "0");
        // The field's "0" is no typed figure, so flipping back and forth asks nothing.
        c.choice->SetItemIndex(start);  // nothing typed goes: no question
        c.choice->SetItemIndex(c.item);
        EXPECT_EQ(script.shown().size(), 2);
    }
}

// Enter, this program's Tab, takes the fields of every entry in the order
// Tab takes them, which is the order they stand in on the screen.
TEST_F(FormFinanzTest, EnterTakesTheFieldsInTheOrderOfTab)
{
    // Enter and Tab are both walked from each entry's first field; up to the first control that is
    // no edit field, the edit fields met must match in order.
    testing_ui::showActive(form);
    ui::DialogScript script;
    TFormFinanz& f = *form;
    // Opens debt financing and picks the sub-program by its item in RadioGroupFremd.
    const auto fremd = [&f](int item) {
        f.ButtonFremd->Click();
        f.RadioGroupFremd->SetItemIndex(item);
    };
    struct Case {
        const char* name;
        std::function<void()> open;
        TEdit* first;
    };
    const Case cases[] = {
        {"Nennbetragsaktien", [&f] { f.ButtonEigen->Click(); }, f.EditKapAgEin1},
        {"Stückaktien",
         [&f] {
             f.ButtonEigen->Click();
             f.RadioGroup6->SetItemIndex(1);
         },
         f.EditKapAgEin1},
        {"Stückaktien aus Gesellschaftsmitteln",
         [&f] {
             f.ButtonEigen->Click();
             f.RadioGroup6->SetItemIndex(1);
             f.RadioGroupKapAg->SetItemIndex(1);
         },
         f.EditKapAgEin1},
        {"Dividendenvorteil",
         [&f, this] {
             enterCapitalIncreaseExample();
             f.BitBtnDiviNeu->Click();
         },
         f.Edit1Divi},
        {"Abschreibungsrückflüsse", [&f] { f.ButtonSelbst->Click(); }, f.EditAbschr1},
        {"linear",
         [&f] {
             f.ButtonSelbst->Click();
             f.RadioGroupAbschrArt->SetItemIndex(0);
         },
         f.EditAbschr1},
        {"Annuitätendarlehen", [&] { fremd(0); }, f.EditSumme},
        {"Laufzeit gegeben",
         [&] {
             fremd(0);
             f.RadioGroup2->SetItemIndex(1);
         },
         f.EditSumme},
        {"Leasing - Kredit", [&] { fremd(1); }, f.EditAnschaffkosten},
        {"Normierter Ratenkredit", [&] { fremd(2); }, f.EditKredSumme},
        {"Monatsrate gegeben",
         [&] {
             fremd(2);
             f.RadioGroup5->SetItemIndex(1);
         },
         f.EditKredSumme},
        {"Darlehensformen im Vergleich", [&] { fremd(3); }, f.EditDarlSumme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        c.first->SetFocus();
        QStringList byEnter;
        QWidget* end = nullptr;
        // Collects the fields Enter visits until the focus leaves the edit fields; 20 presses
        // bound the walk.
        for (int i = 0; i < 20 && !end; ++i) {
            if (dynamic_cast<TEdit*>(Focused())) {
                byEnter << Focused()->objectName();
                testing_ui::enter();
            } else {
                end = Focused();
            }
        }
        ASSERT_NE(end, nullptr);
        // At least two fields, so the walk shows an order and not only a start.
        EXPECT_GE(byEnter.size(), 2);
        c.first->SetFocus();
        QStringList byTab;
        // Tab also stops on controls that are no edit fields, so only edit fields are collected,
        // up to the control where Enter ended; 40 presses bound the walk.
        for (int i = 0; i < 40 && Focused() != end; ++i) {
            if (dynamic_cast<TEdit*>(Focused()))
                byTab << Focused()->objectName();
            testing_ui::tab();
        }
        EXPECT_EQ(byEnter, byTab);
    }
    // No case asked a question while being opened.
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(FormFinanzTest, EnterMovesToTheNextVisibleField)
{
    testing_ui::showActive(form);
    form->ButtonEigen->Click();
    testing_ui::type("1000000\r");
    EXPECT_TRUE(form->EditKapAgEin2->hasFocus());
    // The second Enter passes EditKapAgEin3 without typing, so the focus lands on EditKapAgEin4.
    testing_ui::type("1200000\r\r");
    EXPECT_TRUE(form->EditKapAgEin4->hasFocus());
    form->RadioGroup6->SetItemIndex(1);  // no-par shares: the count of shares instead
    form->EditKapAgEin3->SetFocus();
    // With no-par shares Enter from EditKapAgEin3 goes to the count EditKapAgVor, which is on show
    // now.
    testing_ui::type("\r");
    EXPECT_TRUE(form->EditKapAgVor->hasFocus());
    testing_ui::type("\r");
    EXPECT_TRUE(form->EditKapAgEin5->hasFocus());
    EXPECT_EQ(form->EditKapAgEin1->Text().trimmed(), "1000000");

    ui::DialogScript script;
    script.yes();  // the typed case goes with the switch
    form->ButtonSelbst->Click();
    form->RadioGroupAbschrArt->SetItemIndex(0);  // linear: no rate field
    EXPECT_FALSE(form->EditAbschr4->Visible());
    // The hidden rate field reads "0".
    EXPECT_EQ(form->EditAbschr4->Text(), "0");
    form->EditAbschr3->SetFocus();
    // Enter passes the hidden EditAbschr4 and goes to EditAbschr5.
    testing_ui::type("\r");
    EXPECT_TRUE(form->EditAbschr5->hasFocus());
    testing_ui::type("\r");
    // From the last field Enter goes to the evaluate button, not to another field.
    EXPECT_TRUE(form->BitBtnAbschreibung->hasFocus());
}

}  // namespace

namespace {

// Every choice of the finance entries flipped there and back over typed
// figures: the figures come back (or "Nein" to the start-over question
// keeps them and the choice), and the evaluation is the typed case's.
TEST_F(FormFinanzTest, ChoicesFlippedOverTypedFiguresGiveTheTypedCase)
{
    // For each case: type and evaluate, keep the result, type it again and flip the choices,
    // evaluate again; the two results must match.
    testing_ui::showActive(form);
    TFormFinanz& f = *form;
    struct Case {
        const char* name;
        std::function<void()> type;      // opens the entry, types the case
        std::function<void()> flip;      // the choices there and back
        std::function<void()> evaluate;  // "Auswertung"
        std::function<QString()> result;
        bool typedBefore = false;  // the sub-program holds the last case's figures
        bool asks = false;         // a flip hides a typed figure: "Nein" keeps it
    };
    const auto typeRate = [&f] {
        f.ButtonFremd->Click();
        f.RadioGroupFremd->SetItemIndex(2);
        f.EditKredSumme->SetFocus();
        // Enter moves through the fields; the rate is typed with a decimal comma.
        testing_ui::type("10000\r12\r2\r0,5");
    };
    // The instalment result read from Finanz.Rate, which the evaluation fills.
    const auto rateResult = [] {
        const InstalmentState& c = Finanz.Rate;
        return QStringLiteral("%1 %2 %3").arg(c.R).arg(c.im).arg(c.r);
    };
    const auto typeEigen = [&f] {
        f.ButtonEigen->Click();
        f.EditKapAgEin1->SetFocus();
        testing_ui::type("1000000\r1200000\r500000\r5\r300\r200");
    };
    const auto eigenResult = [] {
        const CapitalIncreaseState& s = Finanz.Eigen;
        // The capital increase result as five values from Finanz.Eigen.
        return QStringLiteral("%1 %2 %3 %4 %5").arg(s.A).arg(s.J).arg(s.BR).arg(s.M).arg(s.BKn);
    };
    const auto typeAbschr = [&f] {
        f.ButtonSelbst->Click();
        f.EditAbschr1->SetFocus();
        testing_ui::type("10\r10000\r5\r30\r2");
    };
    const auto abschrResult = [] {
        const DepreciationState& s = Finanz.Abschr;
        QStringList out;
        // Years 1 to 10 of N and W, and d, from Finanz.Abschr.
        for (int i = 1; i <= 10; ++i)
            out << QString::number(s.N[i]) << QString::number(s.W[i]);
        return out.join(QLatin1Char(' ')) + QStringLiteral(" d=%1").arg(s.d);
    };
    const Case cases[] = {
        {"Ratenkredit: Monatsrate and back, another debt financing and back", typeRate,
         [&f] {
             f.RadioGroup5->SetItemIndex(1);
             f.RadioGroup5->SetItemIndex(0);
             f.RadioGroupFremd->SetItemIndex(0);
             f.RadioGroupFremd->SetItemIndex(2);
         },
         [&f] { f.BitBtnRaten->Click(); }, rateResult},
        {"Ratenkredit after Neue Eingabe", typeRate,
         [&f] {
             f.BitBtnRaten->Click();
             f.SpeedButtonKreditNeu->Click();
             f.RadioGroup5->SetItemIndex(1);
             f.RadioGroup5->SetItemIndex(0);
         },
         [&f] { f.BitBtnRaten->Click(); }, rateResult, true},
        {"Eigenfinanzierung: Stückaktien and back, company funds refused by Nein", typeEigen,
         [&f] {
             f.RadioGroup6->SetItemIndex(1);
             f.RadioGroup6->SetItemIndex(0);
             f.RadioGroupKapAg->SetItemIndex(1);  // "Nein": the issue price stays
         },
         [&f] { f.BitBtnEigenAus->Click(); }, eigenResult, false, true},
        {"Abschreibungsrückflüsse: linear refused by Nein, Wiederbeschaffungswert and back",
         typeAbschr,
         [&f] {
             f.RadioGroupAbschrArt->SetItemIndex(0);  // "Nein": the rate stays
             f.RadioGroupAbschrGrundlage->SetItemIndex(1);
             f.RadioGroupAbschrGrundlage->SetItemIndex(0);
         },
         [&f] { f.BitBtnAbschreibung->Click(); }, abschrResult, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        // The case before goes with the switch (or the start over).
        if (c.typedBefore || ui::HasAnyTypedWork(form))
            script.yes();
        c.type();
        c.evaluate();
        const QString typed = c.result();
        // c.type now presses the same sub-program button over the evaluated case, which asks to
        // start over.
        script.yes();  // the typed case starts over
        c.type();
        // No answer left queued: every question the steps were to ask was asked.
        EXPECT_EQ(script.pending(), 0);
        // A flip that hides a typed figure asks, and "Nein" keeps the figure and the choice.
        if (c.asks)
            script.no();
        c.flip();
        EXPECT_EQ(script.pending(), 0);
        c.evaluate();
        // The flips left neither the figures nor the evaluation changed.
        EXPECT_EQ(c.result(), typed);
    }
    // Each switch dropped the case before; the last one stands as typed.
    EXPECT_EQ(f.EditMonZins->Text(), " ");
    EXPECT_EQ(f.EditKapAgEin6->Text(), " ");
    EXPECT_EQ(f.EditAbschr4->Text(), "30");
}

}  // namespace

namespace {

// "Bezugsrechthandel" asks for the shares held in a new step: the count
// typed before is offered selected, so typing replaces it (2, then 7: 7).
TEST_F(FormFinanzTest, TheSharesHeldAreTypedOverInTheNextStep)
{
    // Rights trading is opened twice; the second count is typed over the first, the step offering
    // the last count selected.
    testing_ui::showActive(form);
    ui::DialogScript script;
    enterCapitalIncreaseExample();
    for (const char* held : {"2", "7"}) {
        SCOPED_TRACE(held);
        form->BitBtnEigenA2->Click();
        // Opening the step puts the focus in the count field.
        ASSERT_TRUE(form->EditAltAktien->hasFocus());
        testing_ui::type(QString::fromLatin1(held) + QStringLiteral("\r"));
        testing_ui::processEvents();
        // The field holds only the newly typed count, so the earlier one was replaced, not added
        // to.
        EXPECT_EQ(form->EditAltAktien->Text(), QString::fromLatin1(held));
        form->BitBtnAltAktien->Click();
        // The evaluation stores the count typed as the integer S.
        EXPECT_EQ(Finanz.Eigen.S, QString::fromLatin1(held).toInt());
    }
}

}  // namespace
