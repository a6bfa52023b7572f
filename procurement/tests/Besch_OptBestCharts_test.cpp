// The cost charts of "Opt. Bestellmenge" as the user opens them: evaluation,
// "Grafik", both halves, and the same drawing after a resize.
#include "procurement/tests/BeschFormFixture.h"

#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/RecordedLines.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class BeschOptCharts : public beschtest::BeschForm {
protected:
    void TearDown() override
    {
        delete FormDiagramm;
        FormDiagramm = nullptr;
        BeschForm::TearDown();
    }

    // Redraws the chart by resizing the window to w x h; what it drew.
    QList<ui::CanvasOp> drawnAt(int w, int h)
    {
        ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
        canvas.ClearRecord();
        FormDiagramm->resize(w, h);
        processEvents();
        return canvas.Record();
    }
};

bool BeschOptChartsSame(const QList<ui::CanvasOp>& a, const QList<ui::CanvasOp>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].Kind != b[i].Kind || a[i].P1 != b[i].P1 || a[i].P2 != b[i].P2 ||
            a[i].Text != b[i].Text || a[i].Pen.Color != b[i].Pen.Color)
            return false;
    return true;
}

TEST_F(BeschOptCharts, ModelOneChartShowsBothHalvesAndRedrawsTheSame)
{
    evaluateModel(1, {"12000", "10", "", "10", "10", nullptr, nullptr});
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnOptBestGrafik->Click();
    processEvents();
    ASSERT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::BeschaffungBestellmenge);
    EXPECT_EQ(FormDiagramm->ChartNo, 204);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "OPTIMALE BESTELLMENGE (GRUNDMODELL)");

    const int w = FormDiagramm->width() - 100, h = FormDiagramm->height() - 80;
    const QList<ui::CanvasOp> first = drawnAt(w, h);
    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    // Upper half: three curves in units; lower half: the total in thousands
    // (120 000 of purchase). Each redraw titles both halves.
    const qsizetype draws = canvas.FindTexts("Gesamtkosten").size();
    ASSERT_GE(draws, 1);
    EXPECT_EQ(canvas.FindTexts("Optimale Bestellmenge").size(), 2 * draws);
    for (const char* text : {"Bestellfixe Kosten", "Lagerkosten", " Fix- + Lagerkosten",
                             "Kosten in €", "Kosten in T€"})
        EXPECT_EQ(canvas.FindTexts(QString::fromUtf8(text)).size(), draws) << text;
    // Step 80: the x axis runs to 1 040 in both halves.
    TBlatt& sheet = *FormDiagramm->Blatt;
    EXPECT_EQ(sheet.x_max, 1040);
    EXPECT_EQ(sheet.AreaTop, sheet.height() / 2);

    drawnAt(w + 60, h + 40);
    EXPECT_TRUE(BeschOptChartsSame(drawnAt(w, h), first));

    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());
}

// Typical figures: the ordering and total costs of the first quantities
// lie far above the upper half, and the ordering costs fall at their label.
TEST_F(BeschOptCharts, ModelOneCurvesStayInsideTheUpperHalfAndClearOfTheirLabels)
{
    ui::DialogScript script;  // nothing may be asked
    evaluateModel(1, {"12000", "250", "", "40", "12", nullptr, nullptr});
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnOptBestGrafik->Click();
    processEvents();
    ASSERT_EQ(FormDiagramm->ChartNo, 204);
    drawnAt(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    // The upper half's caption stands over its axis's top.
    const ui::CanvasOp* caption = chart.FirstText(QStringLiteral("Kosten in €"));
    ASSERT_NE(caption, nullptr);
    const int top = caption->P1.y() + chart.TextHeight(caption->Text);
    for (const QColor& colour : {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)})
        for (const ui::CanvasOp& line : testsupport::LinesIn(chart, colour))
            EXPECT_GE(std::min(line.P1.y(), line.P2.y()), top) << colour.name().toStdString();
    EXPECT_EQ(testsupport::TextsStruckThrough(
                  chart, {QStringLiteral("Bestellfixe Kosten"), QStringLiteral("Lagerkosten"),
                          QStringLiteral(" Fix- + Lagerkosten"), QStringLiteral("Kosten in €")}),
              QStringList());
    EXPECT_TRUE(script.shown().isEmpty());
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

// Model 10 after another service level and the comparison: the charts of
// that level, without the optimum's marker, and the same after a resize.
TEST_F(BeschOptCharts, DiscountModelChartAfterAServiceLevelAndTheComparison)
{
    ui::DialogScript script;
    evaluateModel(10, {"1000", "100", "", "10", "20", nullptr, "60"}, {"400", "9,5", "800", "9"});
    form->BitBtnOptBestDetail->Click();
    script.input(QStringLiteral("90"));
    form->BitBtnOptBestServicegrad->Click();
    form->BitBtnBMKostVergl->Click();
    CreateChartWindow();
    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    canvas.SetRecording(true);
    form->BitBtnOptBestGrafik->Click();
    processEvents();
    EXPECT_FALSE(
        script.texts().contains(QString::fromUtf8("Mit diesen Daten keine Grafik möglich!")));
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(),
              "OPTIMALE BESTELLMENGE MIT VERZUGSMENGEN UND RABATTSTAFFELUNG");

    const int w = FormDiagramm->width() - 100, h = FormDiagramm->height() - 80;
    const QList<ui::CanvasOp> first = drawnAt(w, h);
    const qsizetype draws = canvas.FindTexts(" Gesamtkosten").size();
    ASSERT_GE(draws, 1);
    for (const char* text : {"Fixkosten", "Lagerkosten", "Verzugskosten", "Summe Fix+Lager+Verzug"})
        EXPECT_EQ(canvas.FindTexts(QString::fromUtf8(text)).size(), draws) << text;
    // A level the user gave: neither marker nor split at the optimum (each
    // drawing leaves out the 10 segments that run under a label: lines keep
    // clear of labels).
    EXPECT_TRUE(testsupport::LinesIn(canvas, QColor(255, 0, 0)).isEmpty());
    EXPECT_EQ(testsupport::LinesIn(canvas, QColor(0, 0, 255)).size(), (2 * 144 - 10) * draws);

    drawnAt(w + 60, h + 40);
    EXPECT_TRUE(BeschOptChartsSame(drawnAt(w, h), first));
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());
}

// After another service level both halves belong to that level: at every
// sample the lower chart's total is the upper chart's cost sum plus the
// purchase at one of the model's prices.
TEST_F(BeschOptCharts, BothHalvesShowTheServiceLevelEntered)
{
    struct ChartCase {
        int model;
        std::array<const char*, 7> inputs;
        std::array<const char*, 4> scale;
    };
    const std::array<const char*, 4> scale{"400", "9,5", "800", "9"};
    const ChartCase cases[] = {
        {4, {"1000", "50", nullptr, "10", "10", nullptr, "30"}, {}},
        {5, {"1000", "50", "200", "10", "10", nullptr, "30"}, {}},
        {6, {"1000", "50", "200", "10", "10", "20", "30"}, {}},
        {10, {"1000", "100", nullptr, "10", "20", nullptr, "60"}, scale},
        {11, {"1000", "100", "500", "10", "20", nullptr, "60"}, scale},
        {12, {"1000", "100", "500", "10", "20", "30", "60"}, scale},
    };
    CreateChartWindow();
    const OptBestState& s = Besch.OptBest;
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.model);
        ui::DialogScript script;
        evaluateModel(c.model, c.inputs, c.scale);
        ASSERT_NE(s.TableStartValue, 90);
        script.input(QStringLiteral("90"));
        form->BitBtnOptBestServicegrad->Click();
        form->BitBtnOptBestGrafik->Click();
        processEvents();
        ASSERT_TRUE(FormDiagramm->isVisible());
        EXPECT_EQ(form->BitBtnOptBestDetail->Caption(), "Lagerkosten");

        std::vector<double> purchases{s.OptDemand * s.OptPrice};
        if (c.model >= 10)
            purchases.insert(purchases.end(),
                             {s.OptDemand * s.DiscountPrice1, s.OptDemand * s.DiscountPrice2});
        for (int k = 0; k < OptSampleCount; ++k) {
            if (std::isnan(s.SampleTotal[k]))
                continue;  // an order the own store cannot hold
            const double purchase = s.SampleTotal[k] - s.SampleCostSum[k];
            const bool atAPrice = std::any_of(purchases.begin(), purchases.end(), [&](double p) {
                return std::abs(purchase - p) <= 1e-6 * std::max(1.0, p);
            });
            EXPECT_TRUE(atAPrice) << "sample " << k + 1 << ": " << purchase;
            if (!atAPrice)
                break;
        }
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
    }
}

}  // namespace
