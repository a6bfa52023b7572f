// "Eigen-/Fremdfertigung" and "Kostenvergleich" driven as a user drives
// them: figures typed in, "Auswertung", the table, the chart window with a
// resize, back, print and export.
#include "costs/tests/KostenFormFixture.h"

#include "shared/U_KostenVGCharts.h"
#include "shell/Kurs03.h"
#include "shell/U_Excel.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"
#include "testsupport/Readability.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;

class FormKostenVergleichTest : public KostenFormFixture {
protected:
    void SetUp() override
    {
        KostenFormFixture::SetUp();
        ui::TPrinter& printer = ui::Printer();
        // Only recording is asked of the printer, and its canvas keeps a record, so printed output
        // can be read back as text instead of going to a device.
        printer.SetRecordingOnly(true);
        printer.Canvas().SetRecording(true);
        // Clearing the record here makes PrintedTexts hold only what this test printed.
        printer.Canvas().ClearRecord();
        // Every print dialog is answered with true and counted, so printJobs tells how many print
        // requests reached the dialog.
        SetPrintDialogOwner([this](QPrinter*) {
            ++printJobs;
            return true;
        });
        // The previous opener is kept so TearDown can put it back; each export hands its file path
        // to this lambda, so exported holds one entry per export.
        previousOpener = SetExcelOpener([this](const QString& path) {
            exported.append(path);
            return true;
        });
    }

    void TearDown() override
    {
        // The hooks are undone in reverse order of SetUp before the base fixture tears the form
        // down.
        SetExcelOpener(previousOpener);
        SetPrintDialogOwner(nullptr);
        ui::Printer().Canvas().SetRecording(false);
        ui::Printer().SetRecordingOnly(false);
        // ChartDrawnAndRedrawn creates the chart window; deleting it here also covers tests that
        // never opened one, where the pointer is null and the delete does nothing.
        delete FormDiagramm;
        FormDiagramm = nullptr;
        KostenFormFixture::TearDown();
    }

    // Types each text into the focused edit and moves on with Enter.
    void TypeFields(const QStringList& texts)
    {
        for (const QString& t : texts) {
            // The cast checks that Enter on the previous field moved the focus to another edit; a
            // failed ASSERT returns from this helper only, with the text being typed in the
            // message.
            auto* edit = dynamic_cast<TEdit*>(Focused());
            ASSERT_NE(edit, nullptr) << t.toStdString();
            edit->SetText(t);
            // Enter, not SetText alone, moves the focus, so the keyboard path through the fields
            // is tested as well.
            enter();
        }
    }

    // Opens the chart by its button, then resizes the window: both draws
    // must show the title.
    void ChartDrawnAndRedrawn(TBitBtn* grafik, quint16 chartNo, const QString& title)
    {
        // The window must exist before the button is clicked, and its sheet must record, or
        // FirstText has nothing to search.
        CreateChartWindow();
        FormDiagramm->Blatt->Canvas().SetRecording(true);
        grafik->Click();
        processEvents();
        // The chart replaces the form: the form is hidden while the chart window shows.
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(FormDiagramm->isVisible());
        EXPECT_EQ(FormDiagramm->ModuleNo, 5);
        EXPECT_EQ(FormDiagramm->ChartNo, chartNo);
        // The chart title is taken from the table title of the form.
        EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(),
                  form->PanelStringGridTitel->Caption());
        EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText(title), nullptr);
        // The record is cleared before the resize, so finding the title again proves that the
        // resize itself redrew the chart.
        FormDiagramm->Blatt->Canvas().ClearRecord();
        FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
        processEvents();
        EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText(title), nullptr);
    }

    void BackFromChart()
    {
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
        EXPECT_TRUE(form->isVisible());
    }

    // A label shows its whole caption.
    static void ExpectUnclipped(const TLabel* l)
    {
        // Two checks: the label is wide enough for its caption in its own font, and its right edge
        // stays inside its parent.
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->Caption()))
            << l->Name().toStdString();
        const QWidget* p = l->parentWidget();
        EXPECT_LE(l->x() + l->width(), p->width()) << l->Name().toStdString();
    }

    QStringList PrintedTexts() const { return ui::Printer().Canvas().Texts(); }

    // printJobs counts dialogs seen by the print hook, and exported lists the paths given to the
    // Excel opener.
    int printJobs = 0;
    QStringList exported;
    // The opener that was active before SetUp, restored in TearDown.
    ExcelOpener previousOpener;
};

TEST_F(FormKostenVergleichTest, MakeOrBuyFromTheKeysToChartPrintAndExport)
{
    form->ButtonEigenFremd->Click();
    EXPECT_TRUE(form->PanelEigenFremd->Visible());
    EXPECT_EQ(form->PanelEigenFremd->Height(), 175);
    EXPECT_TRUE(form->Memo->isVisible());
    EXPECT_EQ(form->Memo->Lines().value(1), "für verschiedene Produktionsanlagen");
    EXPECT_EQ(form->EditEigenFremd3->Text(), "0");
    // Opening the sub-program puts the keys on the first figure.
    ASSERT_EQ(Focused(), form->EditEigenFremd1);
    // The script is created before any input, so shown() covers every dialog the evaluation could
    // raise; an empty list means none appeared.
    ui::DialogScript script;
    TypeFields({"5000", "23000", "153", "246"});
    // After the fourth Enter the focus sits on the evaluation button, so one more key would
    // evaluate.
    EXPECT_EQ(Focused(), form->BitBtnEigenFremdAusgabe);
    form->BitBtnEigenFremdAusgabe->Click();
    EXPECT_TRUE(script.shown().isEmpty());

    EXPECT_FALSE(form->Memo->isVisible());
    EXPECT_FALSE(form->PanelEigenFremdEin->Visible());
    EXPECT_TRUE(form->PanelEigenFremdAus->Visible());
    EXPECT_EQ(form->PanelEigenFremd->Height(), form->PanelEigenFremdAus->Height() + 27);
    // Critical quantity = fixed cost / (bought-in − own variable cost) = 23000 / (246 − 153) =
    // 23000 / 93 ≈ 247.3.
    EXPECT_EQ(form->LabelEigenFremdAus1->Caption(), "Kritische Stückzahl:           247,3");
    EXPECT_EQ(form->LabelEigenfremdAus3->Caption(),
              "Kosten Eigenfertigung: 5.000 Stück kosten    788.000,00 €");
    for (const TLabel* l : {form->LabelEigenFremdAus1, form->LabelEigenFremdAus2,
                            form->LabelEigenfremdAus3, form->LabelEigenfremdAus4})
        ExpectUnclipped(l);
    EXPECT_TRUE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Vergleich Eigenfertigung / Fremdbezug");
    // One header row and 20 quantity rows, from 50 to 1000.
    ASSERT_EQ(form->StringGrid->RowCount(), 21);
    EXPECT_EQ(form->StringGrid->Cells(0, 1), "     50");
    EXPECT_EQ(form->StringGrid->Cells(0, 20), "  1.000");
    // Column 2 is the bought-in cost: 1000 × 246 = 246000.
    EXPECT_EQ(form->StringGrid->Cells(2, 20), "   246.000,00 €");

    ChartDrawnAndRedrawn(form->BitBtnGrafik, 501, "Vergleich Eigen- / Fremdfertigung");
    // The x range reaches the last table quantity of 1000 and starts below zero.
    EXPECT_DOUBLE_EQ(FormDiagramm->Blatt->x_min, -100);
    EXPECT_DOUBLE_EQ(FormDiagramm->Blatt->x_max, 1000);
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    // Both labels on the sheet, though the bought-in line leaves it at the top.
    for (const char* label : {"Fremdfertigung", "Eigenfertigung"}) {
        const ui::CanvasOp* op = chart.FirstText(label);
        ASSERT_NE(op, nullptr) << label;
        // A label above the sheet would have a negative y.
        EXPECT_GE(op->P1.y(), 0) << label;
    }
    EXPECT_NE(chart.FirstText("Stückzahl x"), nullptr);
    BackFromChart();

    // Landscape is left as it was.
    ForceLandscape = true;
    form->BitBtn7->Click();
    EXPECT_TRUE(ForceLandscape);
    ForceLandscape = false;
    EXPECT_EQ(printJobs, 1);
    const QStringList printed = PrintedTexts();
    EXPECT_TRUE(printed.contains("Vergleich Eigenfertigung / Fremdbezug"))
        << printed.join('|').toStdString();
    EXPECT_TRUE(printed.contains("Kosten bei Fremdbezug: "));
    // BitBtn8 is the export button of this panel; one click gives one path.
    form->BitBtn8->Click();
    EXPECT_EQ(exported.size(), 1);

    // "Neue Eingabe" keeps the figures; without a table print and export do nothing.
    form->BitBtnEigenFremdEin->Click();
    EXPECT_TRUE(form->PanelEigenFremdEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelEigenFremd->Height(), form->PanelEigenFremdEin->Height() + 27);
    EXPECT_EQ(form->EditEigenFremd2->Text(), "23000");
    // The handlers are called directly; unchanged counts show they do nothing once the table is
    // hidden.
    form->BitBtn7Click();
    form->BitBtn8Click();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(exported.size(), 1);
}

TEST_F(FormKostenVergleichTest, PlantComparisonToChartPrintAndExport)
{
    form->ButtonKostenVergleich->Click();
    ASSERT_EQ(Focused(), form->EditKostenVergleich1);
    ui::DialogScript script;
    // Order of the fields: quantity, fixed cost 1, variable cost 1, fixed cost 2, variable cost 2.
    TypeFields({"5000", "640000", "153", "13000", "246"});
    EXPECT_EQ(Focused(), form->BitBtnKostenVergleichAusgabe);
    form->BitBtnKostenVergleichAusgabe->Click();
    EXPECT_TRUE(script.shown().isEmpty());

    // (640000 − 13000) / (246 − 153) = 627000 / 93 ≈ 6741.9.
    EXPECT_EQ(form->LabelKostenVergleichAus1->Caption(), "Kritische Stückzahl:         6.741,9");
    EXPECT_EQ(form->LabelKostenVergleichAus4->Caption(),
              "Anlage 2: 5.000 Stück kosten  1.243.000,00 €");
    for (const TLabel* l : {form->LabelKostenVergleichAus1, form->LabelKostenVergleichAus2,
                            form->LabelKostenVergleichAus3, form->LabelKostenVergleichAus4})
        ExpectUnclipped(l);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Kostenvergleich von Produktionsanlagen");
    EXPECT_EQ(form->StringGrid->Cells(0, 0), "  Produktionsmenge");
    // The first column is wide enough for its header text in the grid's font.
    EXPECT_GE(form->StringGrid->ColWidths(0),
              form->StringGrid->fontMetrics().horizontalAdvance("  Produktionsmenge"));
    // Rows run in steps of 1000, from 1000 to 20000.
    EXPECT_EQ(form->StringGrid->Cells(0, 1), "   1.000");
    EXPECT_EQ(form->StringGrid->Cells(0, 20), "  20.000");

    ChartDrawnAndRedrawn(form->BitBtnKostenVergleichGrafik, 504,
                         "Vergleich von Produktionsanlagen");
    EXPECT_DOUBLE_EQ(FormDiagramm->Blatt->x_min, -2000);
    EXPECT_DOUBLE_EQ(FormDiagramm->Blatt->x_max, 20000);
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Anlage 1"), nullptr);
    BackFromChart();

    form->BitBtnDruck->Click();
    EXPECT_EQ(printJobs, 1);
    // Each printed line: a left-column result and the right-column one beside it.
    EXPECT_EQ(form->KostenPrintList, (QStringList{form->LabelKostenVergleichAus1->Caption(),
                                                  form->LabelKostenVergleichAus3->Caption(),
                                                  form->LabelKostenVergleichAus2->Caption(),
                                                  form->LabelKostenVergleichAus4->Caption()}));
    // The right-column caption reaches the printed page as well as the print list.
    EXPECT_TRUE(PrintedTexts().contains(form->LabelKostenVergleichAus3->Caption()));
    // The right-hand results stand clear of the long left-hand ones.
    EXPECT_EQ(testsupport::Lines(testsupport::AuditPages(ui::Printer())), QStringList());
    form->BitBtnExcel->Click();
    EXPECT_EQ(exported.size(), 1);

    form->BitBtnKostenVergleichNeu->Click();
    EXPECT_TRUE(form->PanelKostenVergleichEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->EditKostenVergleich4->Text(), "13000");
    form->BitBtnDruckClick();
    form->BitBtnExcelClick();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(exported.size(), 1);
}

TEST_F(FormKostenVergleichTest, RefusedEntriesStayInTheEntryArea)
{
    const QString wordsFirst = QStringLiteral("Fehler bei der Eingabe\nBitte kontrollieren!\n");
    const QString equal = QStringLiteral("Bei gleichen variablen Kosten kein Vergleich möglich");
    const QString tooLarge = QStringLiteral(
        "Die kritische Stückzahl ist zu groß und passt nicht auf den Bildschirm !\n"
        "Beginnen Sie nochmal mit kleineren Eingabewerten !");
    struct Case {
        const char* name;
        QStringList texts;  // quantity, fixed, own variable, bought-in
        QStringList messages;
    };
    const Case cases[] = {
        // After the first message nothing else is judged: the stored costs
        // are not those on screen.
        {"decimal quantity",
         {"12,5", "23000", "153", "246"},
         {wordsFirst + "Stückzahl: eine ganze Zahl von 0 bis 2.147.483.647"}},
        {"bad cost",
         {"10", "x", "153", "246"},
         {wordsFirst + "Eigenfertigung, Fixkosten: eine Zahl ab 0"}},
        {"equal variable costs", {"10", "23000", "153", "153"}, {equal}},
        {"critical quantity too large", {"10", "1e15", "153", "154"}, {tooLarge}},
    };
    for (const Case& c : cases) {
        // Each case opens the sub-program again, so no case starts from the state of the last one.
        form->ButtonEigenFremd->Click();
        TEdit* edits[] = {form->EditEigenFremd1, form->EditEigenFremd2, form->EditEigenFremd3,
                          form->EditEigenFremd4};
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(c.texts[i]);
        ui::DialogScript script;
        form->BitBtnEigenFremdAusgabe->Click();
        EXPECT_EQ(script.texts(), c.messages) << c.name;
        EXPECT_TRUE(form->PanelEigenFremdEin->Visible()) << c.name;
        EXPECT_FALSE(form->PanelEigenFremdAus->Visible()) << c.name;
        EXPECT_FALSE(form->PanelStringGrid->isVisible()) << c.name;
        // A refused field has the keys.
        if (c.messages.first().startsWith(wordsFirst)) {
            // For "10" the quantity was accepted, so the refused field is the fixed cost;
            // otherwise it is the quantity.
            EXPECT_EQ(Focused(), c.texts[0] == "10" ? form->EditEigenFremd2 : form->EditEigenFremd1)
                << c.name;
        }
    }
}

TEST_F(FormKostenVergleichTest, PlantComparisonJudgesOnlyTheFiguresOnScreen)
{
    ui::DialogScript script;
    form->ButtonKostenVergleich->Click();
    // Sets all five fields, clears earlier dialogs and evaluates, so each call returns only the
    // messages of that run.
    auto run = [&](const char* quantity, const char* variable2) {
        const char* texts[] = {quantity, "23000", "153", "0", variable2};
        TEdit* edits[] = {form->EditKostenVergleich1, form->EditKostenVergleich2,
                          form->EditKostenVergleich3, form->EditKostenVergleich4,
                          form->EditKostenVergleich5};
        for (int i = 0; i < 5; ++i)
            edits[i]->SetText(QString::fromLatin1(texts[i]));
        script.clearShown();
        form->BitBtnKostenVergleichAusgabe->Click();
        return script.texts();
    };
    EXPECT_EQ(run("10", "153"),
              QStringList{"Bei gleichen variablen Kosten kein Vergleich möglich"});
    // After the equal-cost refusal, a bad quantity with different costs gives only the input
    // error, so nothing carries over from the earlier run.
    EXPECT_EQ(run("abc", "246"),
              QStringList{"Fehler bei der Eingabe\nBitte kontrollieren!\nProduktionsmenge: eine "
                          "ganze Zahl von 0 bis 2.147.483.647"});
    EXPECT_EQ(Focused(), form->EditKostenVergleich1);
}

TEST_F(FormKostenVergleichTest, NegativeAndZeroCriticalQuantitiesStillChart)
{
    // The window is created once and reused by both charts in this test.
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    // Bought in below the own variable cost: the lines meet below 0 only, so
    // buying in is cheaper everywhere; table and chart run over the quantity.
    form->ButtonEigenFremd->Click();
    // Critical quantity = 1000 / (10 − 20) = −100, below zero.
    for (const auto& [edit, text] : {std::pair{form->EditEigenFremd1, "100"},
                                     {form->EditEigenFremd2, "1000"},
                                     {form->EditEigenFremd3, "20"},
                                     {form->EditEigenFremd4, "10"}})
        edit->SetText(QString::fromLatin1(text));
    form->BitBtnEigenFremdAusgabe->Click();
    EXPECT_EQ(form->LabelEigenFremdAus1->Caption(),
              "Fremdbezug ist bei jeder Stückzahl kostengünstiger.");
    EXPECT_EQ(form->LabelEigenFremdAus2->Caption(), "Eine kritische Stückzahl gibt es nicht.");
    // The table starts at 10 for the quantity of 100 asked for, not at the critical quantity.
    EXPECT_EQ(form->StringGrid->Cells(0, 1), "   10");
    form->BitBtnGrafik->Click();
    processEvents();
    EXPECT_GE(FormDiagramm->Blatt->x_max, 100) << "the chart reaches the quantity asked for";
    BackFromChart();

    // Equal fixed costs: the plants meet at 0, so plant 1 is cheaper at every
    // quantity; table and chart run over the quantity.
    form->ButtonKostenVergleich->Click();
    // Equal fixed costs of 500 give (500 − 500) / (3 − 2) = 0.
    for (const auto& [edit, text] : {std::pair{form->EditKostenVergleich1, "10"},
                                     {form->EditKostenVergleich2, "500"},
                                     {form->EditKostenVergleich3, "2"},
                                     {form->EditKostenVergleich4, "500"},
                                     {form->EditKostenVergleich5, "3"}})
        edit->SetText(QString::fromLatin1(text));
    form->BitBtnKostenVergleichAusgabe->Click();
    EXPECT_EQ(form->StringGrid->Cells(0, 1), "   1");
    EXPECT_EQ(form->StringGrid->Cells(0, 20), "  20");
    form->BitBtnKostenVergleichGrafik->Click();
    processEvents();
    EXPECT_GE(FormDiagramm->Blatt->x_max, 10);
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Anlage 2"), nullptr);
    BackFromChart();
}

}  // namespace

namespace {

// Costs whose scale step would not fit a whole number give no chart
// rather than a range made of an overflowed step.
TEST(KostenVGCharts, CostsBeyondAScaleStepAreRefused)
{
    // The drawing functions are called on a bare sheet, without the form, so their refusal can be
    // counted alone.
    TBlatt sheet;
    sheet.resize(400, 300);
    int refused = 0;
    // The callback is the refusal path; each refused chart raises the count by one.
    DrawMakeOrBuyChart(sheet, {10, 1e300, 0, 1}, [&] { ++refused; });
    DrawPlantComparisonChart(sheet, {10, 0, 1e300, 1, 2}, [&] { ++refused; });
    EXPECT_EQ(refused, 2);
    // Ordinary figures draw without calling the callback, so the count stays at 2.
    DrawMakeOrBuyChart(sheet, {5000, 23000, 153, 246}, [&] { ++refused; });
    EXPECT_EQ(refused, 2);
    // The range holds every line drawn: "Fremdfertigung" ends at 246.000.
    EXPECT_GE(sheet.y_max, 246000);
    // An upper bound of ten times the highest line end keeps the scale from growing far beyond the
    // data.
    EXPECT_LE(sheet.y_max, 2460000);
}

// Make-or-buy and plant comparison evaluated with the keyboard: the focus
// goes to "Neue Eingabe" of the output, never onto a top button that the
// next Enter or Space would press.
TEST_F(FormKostenVergleichTest, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    struct Case {
        // Pointers to members let one loop drive both sub-programs through the same steps.
        TButton* TFormKosten::*open;
        QList<TEdit * TFormKosten::*> edits;
        QStringList texts;
        TBitBtn* TFormKosten::*evaluate;
        TBitBtn* TFormKosten::*first;
    };
    const Case cases[] = {
        {&TFormKosten::ButtonEigenFremd,
         {&TFormKosten::EditEigenFremd1, &TFormKosten::EditEigenFremd2,
          &TFormKosten::EditEigenFremd3, &TFormKosten::EditEigenFremd4},
         {"10", "23000", "153", "246"},
         &TFormKosten::BitBtnEigenFremdAusgabe,
         &TFormKosten::BitBtnEigenFremdEin},
        {&TFormKosten::ButtonKostenVergleich,
         {&TFormKosten::EditKostenVergleich1, &TFormKosten::EditKostenVergleich2,
          &TFormKosten::EditKostenVergleich3, &TFormKosten::EditKostenVergleich4,
          &TFormKosten::EditKostenVergleich5},
         {"10", "23000", "153", "0", "246"},
         &TFormKosten::BitBtnKostenVergleichAusgabe,
         &TFormKosten::BitBtnKostenVergleichNeu},
    };
    ui::DialogScript script;  // nothing may be asked
    for (const Case& c : cases) {
        (form->*c.open)->Click();
        for (int i = 0; i < c.edits.size(); ++i)
            (form->*c.edits[i])->SetText(c.texts[i]);
        (form->*c.evaluate)->SetFocus();
        ASSERT_EQ(Focused(), form->*c.evaluate);
        testing_ui::enter();
        processEvents();
        EXPECT_TRUE(form->PanelStringGrid->isVisible());
        // The object name of the focused widget is printed when the focus lands elsewhere.
        EXPECT_EQ(Focused(), form->*c.first) << Focused()->objectName().toStdString();
        // "Neue Eingabe" by key: the focus goes to the first field.
        testing_ui::enter();
        processEvents();
        EXPECT_EQ(Focused(), form->*c.edits[0]) << Focused()->objectName().toStdString();
    }
    // A single script covers both cases: no dialog may appear in either run.
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
}

}  // namespace
