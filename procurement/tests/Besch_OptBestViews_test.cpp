// The result views of "Opt. Bestellmenge" as the user drives them: the
// comparison and cost-detail toggles, another service level, the charts
// and the print.
#include "procurement/tests/BeschFormFixture.h"
#include "procurement/tests/BeschReadable.h"

#include "shell/Kurs03.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Model 6 whose capacity binds: M = 1000, F = 50, C = 200, p = 10,
// rE = 10 %, rF = 20 %, rV = 30 %.
const std::array<const char*, 7> kViewsModel6{"1000", "50", "200", "10", "10", "20", "30"};
const std::array<const char*, 7> kViewsDiscount{"1000", "100", "500", "10", "20", "30", "60"};
const std::array<const char*, 4> kViewsScale{"400", "9,5", "800", "9"};

class BeschViews : public beschtest::BeschForm {
protected:
    void SetUp() override
    {
        BeschForm::SetUp();
        form->BlattOptBest->Canvas().SetRecording(true);
        form->BlattOptBest1->Canvas().SetRecording(true);
    }

    // Prints with every dialog answered alike; the texts of each job in turn.
    QStringList printed(bool confirm = true)
    {
        ui::TPrinter& printer = ui::Printer();
        printer.SetRecordingOnly(true);
        printer.Canvas().SetRecording(true);
        printer.Canvas().ClearRecord();
        QStringList texts;
        // A job asks before it begins: what stands recorded is the last job's.
        SetPrintDialogOwner([&](QPrinter*) {
            texts += printer.Canvas().Texts();
            printer.Canvas().ClearRecord();
            return confirm;
        });
        form->SpeedButtonOptBestDruck->click();
        SetPrintDialogOwner(nullptr);
        texts += printer.Canvas().Texts();
        printer.Canvas().SetRecording(false);
        printer.SetRecordingOnly(false);
        return texts;
    }
};

TEST_F(BeschViews, ModelSixFromSheetsToComparisonAndPrint)
{
    evaluateModel(6, kViewsModel6);
    // Both sheets readable at the form's width: labels apart from their values.
    for (TBlatt* sheet : {form->BlattOptBest, form->BlattOptBest1})
        EXPECT_EQ(beschtest::Unreadable(testsupport::AuditSheet(sheet->Canvas(), sheet)),
                  QStringList())
            << sheet->objectName().toStdString();
    ui::TCanvas& optimum = form->BlattOptBest1->Canvas();
    EXPECT_NE(form->BlattOptBest->Canvas().FirstText("Das Fremdlager wird in Anspruch genommen."),
              nullptr);
    EXPECT_NE(optimum.FirstText("      331,66"), nullptr);
    EXPECT_TRUE(form->BitBtnBMKostVergl->Visible());
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Kostenvergleich");

    optimum.ClearRecord();
    form->BitBtnBMKostVergl->Click();
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Optima");
    EXPECT_NE(optimum.FirstText("K O S T E N V E R G L E I C H"), nullptr);
    EXPECT_NE(optimum.FirstText("        4,59"), nullptr);
    optimum.ClearRecord();
    form->BitBtnBMKostVergl->Click();
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Kostenvergleich");
    EXPECT_EQ(optimum.FirstText("K O S T E N V E R G L E I C H"), nullptr);
    EXPECT_NE(optimum.FirstText("FREMDLAGER (Stück) :"), nullptr);

    // The list in rows of four, landscape cleared after; twice the same.
    ForceLandscape = false;
    const QStringList page = printed();
    EXPECT_FALSE(ForceLandscape);
    for (const char* text :
         {"OPTIMALE BESTELLMENGE MIT FEHLMENGEN BEI EIGEN- UND FREMDLAGERUNG",
          "EIGENLAGER (Stück) :", "      273,86", "       39,00", "K O S T E N V E R G L E I C H"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(printed(), page);
    EXPECT_EQ(form->PrintList1.size(), 120);

    // Cancelled: nothing printed, landscape cleared all the same.
    EXPECT_TRUE(printed(false).isEmpty());
    EXPECT_FALSE(ForceLandscape);
}

TEST_F(BeschViews, ComparisonFromTheBaseDataComesIntoView)
{
    evaluateModel(6, kViewsModel6);
    form->BitBtnEin->Click();
    ASSERT_FALSE(form->BlattOptBest1->isVisible());
    form->BitBtnBMKostVergl->Click();
    EXPECT_TRUE(form->BlattOptBest1->isVisible());
    EXPECT_FALSE(form->BlattOptBest->isVisible());
    EXPECT_NE(form->BlattOptBest1->Canvas().FirstText("K O S T E N V E R G L E I C H"), nullptr);
}

TEST_F(BeschViews, ServiceLevelAskedCheckedAndTakenInTheOptimumView)
{
    evaluateModel(6, kViewsModel6);
    OptBestState& s = Besch.OptBest;
    const double start = s.TableStartValue;
    ui::DialogScript script;

    // No number, above 100: the message once, the box again with the text
    // as typed; a level in range then counts, never one read from the rest.
    for (const char* answer : {"neunzig", "101", "75,00 90"}) {
        script.clearShown();
        script.input(QString::fromUtf8(answer));
        script.input(QStringLiteral("90"));
        form->BitBtnOptBestServicegrad->Click();
        ASSERT_EQ(script.shown().size(), 3) << answer;
        EXPECT_EQ(script.shown()[1].text, "Eingabe nicht korrekt!") << answer;
        EXPECT_EQ(script.shown()[2].inputDefault, QString::fromUtf8(answer));
        EXPECT_EQ(s.TableStartValue, 90) << answer;
    }
    evaluateModel(6, kViewsModel6);
    EXPECT_EQ(s.TableStartValue, start);
    EXPECT_FALSE(s.ServiceLevelGiven);
    EXPECT_TRUE(s.CostGridOutput);
    EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Gesamtkosten");

    // Cancelled: the table for the offered default level, in totals.
    const QStringList components = form->StringGrid->Rows(2);
    script.clearShown();
    script.cancel();
    form->BitBtnOptBestServicegrad->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().inputDefault, "72,06");
    EXPECT_EQ(script.last().caption, "Servicegrad");
    EXPECT_EQ(script.last().text, "Gewünschter Servicegrad in %");
    EXPECT_EQ(s.TableStartValue, 72.06);
    EXPECT_TRUE(s.ServiceLevelGiven);
    EXPECT_FALSE(s.CostGridOutput);
    EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Lagerkosten");
    EXPECT_NE(form->StringGrid->Rows(2), components);

    // A level in range: the table turns to totals; the optimum stays drawn.
    form->BlattOptBest1->Canvas().ClearRecord();
    script.input(QStringLiteral("90"));
    form->BitBtnOptBestServicegrad->Click();
    EXPECT_EQ(s.TableStartValue, 90);
    EXPECT_TRUE(s.ServiceLevelGiven);
    EXPECT_FALSE(s.CostGridOutput);
    EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Lagerkosten");
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Kostenvergleich");
    EXPECT_TRUE(form->BlattOptBest1->Canvas().Texts().isEmpty());

    // Models 7 to 12 leave their comparison first.
    evaluateModel(10, kViewsDiscount, kViewsScale);
    form->BitBtnBMKostVergl->Click();
    ASSERT_EQ(form->BitBtnBMKostVergl->Caption(), "Kosten");
    script.input(QStringLiteral("80"));
    form->BitBtnOptBestServicegrad->Click();
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Kostenvergleich");
    EXPECT_EQ(s.TableStartValue, 80);
}

TEST_F(BeschViews, EveryEvaluationStartsInTheOptimumWithComponents)
{
    evaluateModel(8, kViewsDiscount, kViewsScale);
    form->BitBtnBMKostVergl->Click();
    form->BitBtnOptBestDetail->Click();
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(),
              "Kostenvergleich");  // the detail toggle came back first
    EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Lagerkosten");
    form->BitBtnBMKostVergl->Click();
    form->BitBtnOptBestNeu->Click();
    form->BitBtnOptBest->Click();
    EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), "Kostenvergleich");
    EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Gesamtkosten");
    EXPECT_FALSE(printed().isEmpty());  // the optimum's job, lists and all
}

TEST_F(BeschViews, DetailToggleRewritesOnlyTheTableAndGrafikLeavesTotals)
{
    // Model 8: the caption alone.
    evaluateModel(8, kViewsDiscount, kViewsScale);
    OptBestState& s = Besch.OptBest;
    const QString headBefore = form->StringGrid->Cells(5, 0);
    form->BitBtnOptBestDetail->Click();
    EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Lagerkosten");
    EXPECT_EQ(form->StringGrid->Cells(5, 0), headBefore);

    // Model 9 binding: columns 5 to 7 from the table's rows, samples kept.
    evaluateModel(9, kViewsDiscount, kViewsScale);
    form->StringGrid->SetRowCount(13);
    form->StringGrid->SetColCount(8);
    s.RowOrderingCost.fill(100);
    s.RowOwnStoreCost.fill(0);
    s.RowOutsideStoreCost.fill(0);
    s.RowPurchaseCost.fill(9000);
    s.SampleTotal.fill(7);
    form->BitBtnOptBestDetail->Click();
    EXPECT_EQ(form->StringGrid->Cells(5, 0), "SUMME BESTELLFIXE");
    EXPECT_EQ(form->StringGrid->Cells(7, 12), "     9.100,00 €");
    form->BitBtnOptBestDetail->Click();
    EXPECT_EQ(form->StringGrid->Cells(7, 1), "    LAGER ");
    EXPECT_EQ(s.SampleTotal[0], 7);
    EXPECT_EQ(s.SampleTotal[10], 7);

    // "Grafik" on model 6 leaves the totals and opens chart 204.
    evaluateModel(6, kViewsModel6);
    CreateChartWindow();
    ui::DialogScript script;  // a message of the chart window is recorded, not shown
    form->BitBtnOptBestGrafik->Click();
    testing_ui::processEvents();
    EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Lagerkosten");
    EXPECT_FALSE(s.CostGridOutput);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, 25);
    EXPECT_EQ(FormDiagramm->ChartNo, 204);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(),
              "OPTIMALE BESTELLMENGE MIT FEHLMENGEN BEI EIGEN- UND FREMDLAGERUNG");
}

}  // namespace

namespace {

TEST_F(BeschViews, SheetWidthsBesideEachOtherAndAlone)
{
    form->resize(1000, 700);
    evaluateModel(12, kViewsDiscount, kViewsScale);
    EXPECT_EQ(form->BlattOptBest->width(), form->Width() / 5 * 2);
    form->PanelBlattOptBest->SetWidth(form->PanelBlattOptBest->Width() - 100);
    testing_ui::processEvents();
    EXPECT_EQ(form->BlattOptBest->width(), form->PanelBlattOptBest->Width() / 2);
    // The base data alone fill the panel, also after a resize.
    form->BitBtnEin->Click();
    form->resize(900, 700);
    testing_ui::processEvents();
    EXPECT_EQ(form->BlattOptBest->width(), form->PanelBlattOptBest->contentsRect().width());
    // Model 1 has one sheet, filling the panel.
    evaluateModel(1, {"1000", "50", nullptr, "10", "10"});
    EXPECT_FALSE(form->BlattOptBest1->isVisible());
    EXPECT_EQ(form->BlattOptBest->width(), form->PanelBlattOptBest->contentsRect().width());
}

}  // namespace

namespace {

// "Opt. Bestellmenge" opens the entry afresh, also over the results of an
// earlier evaluation, straight away or after another sub-program.
TEST_F(BeschViews, OpeningAgainShowsTheEntryNotTheLastResults)
{
    QTemporaryDir data;  // the ABC analysis makes its folder on opening
    Besch.BeschDataDir = data.path();
    for (TButton* between : {static_cast<TButton*>(nullptr), form->ButtonABC}) {
        evaluateModel(12, kViewsDiscount, kViewsScale);
        form->BitBtnBMKostVergl->Click();
        ASSERT_TRUE(form->PanelBlattOptBest->isVisible());
        if (between)
            between->Click();
        form->ButtonOptBest->Click();
        testing_ui::processEvents();
        EXPECT_TRUE(form->PanelOptBestEin->isVisible()) << !!between;
        for (QWidget* result : std::initializer_list<QWidget*>{
                 form->PanelOptBestAus, form->PanelBlattOptBest, form->PanelStringGrid})
            EXPECT_FALSE(result->isVisible()) << result->objectName().toStdString() << !!between;
        EXPECT_EQ(form->PanelOptBest->Height(),
                  form->PanelOptBestTitel->Height() + form->PanelOptBestEin->Height() + 2);
        EXPECT_EQ(Focused(), form->EditOptBestEin1);
    }
}

// The evaluation fills the grid with the cost table around the optimum.
TEST_F(BeschViews, EvaluationShowsTheCostTableAroundTheOptimum)
{
    evaluateModel(1, {"12000", "10", "", "10", "10", nullptr, nullptr});
    ASSERT_TRUE(form->StringGrid->isVisible());
    QStringList quantities;
    for (int row = 2; row < form->StringGrid->RowCount(); ++row)
        if (!form->StringGrid->Cells(0, row).trimmed().isEmpty())
            quantities << form->StringGrid->Cells(1, row).trimmed();
    EXPECT_EQ(quantities, (QStringList{"80", "160", "240", "320", "400", "480", "490", "560", "640",
                                       "720", "800"}));
    EXPECT_EQ(form->StringGrid->Cells(0, 8).trimmed(), "7");
}

// Evaluated with the keyboard: the focus goes into the output ("Neue
// Eingabe"), never onto a top button that the next Enter or Space would press.
TEST_F(BeschViews, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    openModel(6);
    for (int field = 1; field <= 7; ++field)
        form->OptBestEdit(field)->SetText(QString::fromLatin1(kViewsModel6[field - 1]));
    form->BitBtnOptBest->SetFocus();
    ASSERT_EQ(Focused(), form->BitBtnOptBest);
    testing_ui::enter();
    testing_ui::processEvents();
    EXPECT_TRUE(form->PanelOptBestAus->Visible());
    EXPECT_TRUE(form->StringGrid->Visible());
    EXPECT_EQ(Focused(), form->BitBtnOptBestNeu) << Focused()->objectName().toStdString();
}

}  // namespace
