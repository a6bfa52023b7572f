// "Bestellzeitpunkt" and "Fremd-/Eigenlager" of the procurement form as the
// user drives them: figures typed with Enter, evaluation, chart, print and a
// new entry; a refused figure keeps the entry open on its field.
#include "procurement/tests/BeschFormFixture.h"

#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/RecordedLines.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include "procurement/tests/BeschPrintRecording.h"
#include "procurement/tests/BeschReadable.h"
#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class BeschBestellForm : public beschtest::BeschForm {
protected:
    void TearDown() override
    {
        delete FormDiagramm;
        FormDiagramm = nullptr;
        BeschForm::TearDown();
    }

    // Types each figure into the focused field and presses Enter.
    void typeFigures(std::initializer_list<const char*> figures)
    {
        for (const char* f : figures) {
            testing_ui::type(QString::fromUtf8(f));
            testing_ui::enter();
        }
    }

    // Opens the chart from button, checks it and comes back.
    void chartAndBack(QWidget* button, int chartNo, const char* title)
    {
        CreateChartWindow();
        static_cast<QAbstractButton*>(button)->click();
        processEvents();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(FormDiagramm->ModuleNo, Module::BeschaffungLager);
        EXPECT_EQ(FormDiagramm->ChartNo, chartNo);
        EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), QString::fromUtf8(title));
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
        EXPECT_TRUE(form->isVisible());
    }
};

TEST_F(BeschBestellForm, OrderPointFromFiguresToChartPrintAndNewEntry)
{
    form->ButtonBestell->Click();
    processEvents();
    ASSERT_EQ(Focused(), form->EditBestell1);
    EXPECT_FALSE(form->EditBestell5->isVisible());  // no shortages planned: safety stock asked
    typeFigures({"200", "10", "5", "20"});
    EXPECT_EQ(Focused(), form->BitBtnBestell);
    form->BitBtnBestell->Click();
    EXPECT_TRUE(form->PanelBestellAus->isVisible());
    // The focus stays in the output: the next Enter changes no sub-program.
    EXPECT_EQ(Focused(), form->BitBtnBestellNeu);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "BESTANDSENTWICKLUNG");
    EXPECT_EQ(form->StringGrid->Cells(1, 1).trimmed(), "220");
    EXPECT_EQ(form->StringGrid->Cells(1, 20).trimmed(), "30");
    EXPECT_TRUE(form->PrintList1.contains(QStringLiteral("         200")));

    chartAndBack(form->BitBtnBestellGrafik, 202, "Bestellzeitpunkt");

    {
        BeschPrintRecording recording;
        form->SpeedButton1->Click();
        EXPECT_TRUE(recording.printed(QStringLiteral("BESTELLZEITPUNKT")));
    }

    // A new entry keeps the figures; a wrong one is refused on its field.
    form->BitBtnBestellNeu->Click();
    EXPECT_EQ(form->EditBestell1->Text(), "200");
    // The old results and the grid's title strip do not stay under the entry.
    EXPECT_FALSE(form->Blatt->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    form->EditBestell2->SetText(QStringLiteral("x"));
    ui::DialogScript script;
    form->BitBtnBestell->Click();
    EXPECT_EQ(script.texts(), QStringList{"Der Tagesbedarf ist nicht korrekt!"});
    EXPECT_EQ(Focused(), form->EditBestell2);
    EXPECT_TRUE(form->PanelBestellEin->isVisible());
}

// Figures of seven to thirteen digits stand whole on the sheet: none runs
// past its edge or under the grid beside it.
TEST_F(BeschBestellForm, LargeFiguresStandWholeOnTheSheet)
{
    ui::DialogScript script;
    for (const auto& figures :
         {std::initializer_list<const char*>{"2500000", "50000", "5", "100000"},
          std::initializer_list<const char*>{"1000000000000", "10000000000", "5",
                                             "100000000000"}}) {
        script.yes();  // the figures typed before go
        form->ButtonBestell->Click();
        processEvents();
        typeFigures(figures);
        form->Blatt->Canvas().SetRecording(true);
        form->BitBtnBestell->Click();
        processEvents();
        ASSERT_TRUE(form->Blatt->isVisible());
        const QStringList texts = form->Blatt->Canvas().Texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
            return t.trimmed() == QString::fromUtf8(*figures.begin());
        })) << texts.join(u'|').toStdString();
        EXPECT_EQ(
            beschtest::Unreadable(testsupport::AuditSheet(form->Blatt->Canvas(), form->Blatt)),
            QStringList());
        script.clearShown();
    }
}

// Each level's label stands at its own line in both halves, also where
// the two levels lie close together (1000 / 10 / 2 / 5: the reorder level
// at 25, the safety stock at 5): a label moved off its line names another.
TEST_F(BeschBestellForm, LevelLabelsStandAtTheirOwnLines)
{
    ui::DialogScript script;
    CreateChartWindow();
    for (const auto& figures : {std::initializer_list<const char*>{"600", "20", "10", "100"},
                                std::initializer_list<const char*>{"1000", "10", "2", "5"}}) {
        SCOPED_TRACE(*figures.begin());
        script.yes();  // the figures typed before go
        form->ButtonBestell->Click();
        processEvents();
        typeFigures(figures);
        form->BitBtnBestell->Click();
        FormDiagramm->Blatt->Canvas().SetRecording(true);
        FormDiagramm->Blatt->Canvas().ClearRecord();
        form->BitBtnBestellGrafik->Click();
        processEvents();
        ASSERT_EQ(FormDiagramm->ChartNo, 202);
        const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
        struct Level {
            const char* label;
            QColor colour;
        };
        for (const Level& level : {Level{"Meldebestand", QColor(Qt::red)},
                                   Level{"Mindestbestand", QColor(0xC0, 0xC0, 0xC0)}}) {
            const QList<ui::CanvasOp> lines = testsupport::LinesIn(chart, level.colour);
            ASSERT_FALSE(lines.isEmpty()) << level.label;
            int labels = 0;
            for (const ui::CanvasOp& text : chart.OpsOfKind(ui::CanvasOpKind::Text)) {
                if (text.Text != QString::fromUtf8(level.label))
                    continue;
                ++labels;
                const int h = QFontMetrics(ui::ToQFont(text.Font)).height();
                // The line of the label's half: the label above it or just
                // under it, never a label's height away.
                const bool atItsLine = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
                    const int left = std::min(l.P1.x(), l.P2.x());
                    const int right = std::max(l.P1.x(), l.P2.x());
                    return text.P1.x() >= left - 2 && text.P1.x() <= right &&
                           text.P1.y() >= l.P1.y() - 2 * h && text.P1.y() <= l.P1.y() + h;
                });
                EXPECT_TRUE(atItsLine)
                    << level.label << " at " << text.P1.x() << "," << text.P1.y();
            }
            EXPECT_GE(labels, 2) << level.label;  // one per half, each drawing
        }
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
        script.clearShown();
    }
}

// Typical figures: the stock falls from the first day on, and a safety
// stock draws its level in silver.
TEST_F(BeschBestellForm, OrderPointChartLabelsReadOnTheirLines)
{
    ui::DialogScript script;  // nothing may be asked
    form->ButtonBestell->Click();
    processEvents();
    typeFigures({"600", "20", "10", "100"});
    form->BitBtnBestell->Click();
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnBestellGrafik->Click();
    processEvents();
    ASSERT_EQ(FormDiagramm->ChartNo, 202);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    EXPECT_EQ(testsupport::TextsStruckThrough(chart, {QStringLiteral("  Lagerbestand")}),
              QStringList());
    const ui::CanvasOp* safety = chart.FirstText("Mindestbestand");
    ASSERT_NE(safety, nullptr);
    EXPECT_LE(qGray(safety->Font.Color.rgb()), 128) << safety->Font.Color.name().toStdString();
    // Both levels end at the x axis's arrow in either half, never past it.
    TBlatt& b = *FormDiagramm->Blatt;
    for (const QColor colour : {QColor(Qt::red), QColor(0xC0, 0xC0, 0xC0)}) {
        const QList<ui::CanvasOp> levels = testsupport::LinesIn(chart, colour);
        ASSERT_FALSE(levels.isEmpty()) << colour.name().toStdString();
        for (const ui::CanvasOp& line : levels)
            EXPECT_LE(std::max(line.P1.x(), line.P2.x()), b.XToPixel(b.x_max))
                << colour.name().toStdString();
    }
    EXPECT_TRUE(script.shown().isEmpty());
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

// "ServiceGrad < 100%: Ja" shows the service level: it takes the keys with
// its preset selected, so a level typed at once replaces it; "Nein" gives
// them to the safety stock it shows again.
TEST_F(BeschBestellForm, TheFieldAChoiceShowsTakesTheKeys)
{
    ui::DialogScript script;
    form->ButtonBestell->Click();
    processEvents();
    form->RadioGroupBestell->SetItemIndex(0);
    processEvents();
    ASSERT_EQ(Focused(), form->EditBestell5);
    EXPECT_EQ(form->EditBestell5->selectedText(), "100");
    testing_ui::type(QStringLiteral("30"));
    EXPECT_EQ(form->EditBestell5->Text(), "30");
    form->RadioGroupBestell->SetItemIndex(1);
    processEvents();
    EXPECT_EQ(Focused(), form->EditBestell4);
}

TEST_F(BeschBestellForm, WarehouseFromFiguresToChartPrintAndNewEntry)
{
    form->ButtonFremd->Click();
    processEvents();
    ASSERT_EQ(Focused(), form->EditLagerEin1);
    form->EditLagerEin3->SetText(QString());
    typeFigures({"5000", "2", "1000", "6", "2000"});
    EXPECT_EQ(Focused(), form->BitBtnLager);
    form->BitBtnLager->Click();
    EXPECT_TRUE(form->PanelLagerAus->isVisible());
    EXPECT_EQ(Besch.Lager.CriticalQty, 1000);
    EXPECT_EQ(form->PanelLGridTitel->Caption(), "Kosten bei Eigenlagerung");
    EXPECT_EQ(form->PanelRGridTitel->Caption(), "Kosten bei Fremdlagerung");
    EXPECT_EQ(form->StringGridL->Cells(0, 13).trimmed(), "2.400");
    EXPECT_TRUE(form->PrintList1.contains(QStringLiteral("      9.000 €")));

    chartAndBack(form->BitBtnLagerGraf, 203, "Fremdlager / Eigenlager");

    {
        BeschPrintRecording recording;
        form->SpeedButton4->Click();
        EXPECT_TRUE(recording.printed(QStringLiteral("Kosten bei Fremdlagerung")));
        EXPECT_FALSE(ForceLandscape);
    }

    form->BitBtnLagerNeu->Click();
    EXPECT_TRUE(form->PanelLagerEin->isVisible());
    EXPECT_EQ(Focused(), form->EditLagerEin1);
    EXPECT_EQ(form->EditLagerEin4->Text(), "6");
    EXPECT_FALSE(form->PanelBlatt->isVisible());
    EXPECT_FALSE(form->Panel2Grid->isVisible());
}

// Outside storage dearer per piece: the scale covers it, so both lines run
// to the last quantity under the title (the scale once came from the own
// store alone and the outside store's line left the chart at the top).
TEST_F(BeschBestellForm, StorageChartLinesStayInsideTheChart)
{
    ui::DialogScript script;  // nothing may be asked
    form->ButtonFremd->Click();
    processEvents();
    form->EditLagerEin3->SetText(QString());
    typeFigures({"20000", "2", "0", "6", "8000"});
    form->BitBtnLager->Click();
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnLagerGraf->Click();
    processEvents();
    ASSERT_EQ(FormDiagramm->ChartNo, 203);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    TBlatt& b = *FormDiagramm->Blatt;
    const ui::CanvasOp* title =
        b.Canvas().FirstText(QStringLiteral("Kostenvergleich: Eigenlager - Fremdlager"));
    ASSERT_NE(title, nullptr);
    // The title is drawn a fifth larger than the sheet's font.
    const int top = title->P1.y() + b.Canvas().TextHeight(title->Text) * 6 / 5;
    ASSERT_FALSE(testsupport::LinesIn(b.Canvas(), Qt::darkGreen).isEmpty());
    for (const QColor colour : {QColor(Qt::blue), QColor(Qt::darkGreen)})
        for (const ui::CanvasOp& line : testsupport::LinesIn(b.Canvas(), colour))
            EXPECT_GE(std::min(line.P1.y(), line.P2.y()), top) << colour.name().toStdString();
    const int lastX = b.XToPixel(12 * Besch.Lager.QtyStep);
    for (const QColor colour : {QColor(Qt::blue), QColor(Qt::darkGreen)}) {
        int right = 0;
        for (const ui::CanvasOp& line : testsupport::LinesIn(b.Canvas(), colour))
            right = std::max({right, line.P1.x(), line.P2.x()});
        EXPECT_NEAR(right, lastX, 1) << colour.name().toStdString();
    }
    EXPECT_TRUE(script.shown().isEmpty());
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

}  // namespace

namespace {

// Shortages run below 0: the axis reaches down to a tick of its own, and
// the stock line stays inside the plot.
TEST_F(BeschBestellForm, ShortageReachesATickBelowZero)
{
    ui::DialogScript script;
    form->ButtonBestell->Click();
    form->RadioGroupBestell->SetItemIndex(0);
    form->EditBestell1->SetFocus();
    processEvents();
    typeFigures({"200", "10", "5", "92,5"});
    form->BitBtnBestell->Click();
    ASSERT_EQ(Besch.Bestell.ShortageQty, 15);
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnBestellGrafik->Click();
    processEvents();
    ASSERT_EQ(FormDiagramm->ChartNo, 202);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 10, FormDiagramm->height());
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    EXPECT_NE(chart.FirstText("-18"), nullptr);
    const TBlatt& sheet = *FormDiagramm->Blatt;
    for (const ui::CanvasOp& line : testsupport::LinesIn(chart, QColor(Qt::blue)))
        for (const QPoint p : {line.P1, line.P2})
            EXPECT_LE(p.y(), sheet.YToPixel(-18) + 1) << p.x() << "," << p.y();
}

}  // namespace
