// "Jahresabschlußanalyse" driven as a user drives it: the count, the
// balance and income statement grids, the analysis with its result grids
// and views, and the balance file saved, cleared and opened again.
#include "finance/Rechnungswesen.h"
#include "finance/U_ReWe.h"
#include "finance/tests/BalanceScreenDriver.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "testsupport/Readability.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class ReWeBilanzTest : public testsupport::TopicFormFixture<TFormReWe> {
protected:
    ReWeBilanzTest() : TopicFormFixture(&RegisterRechnungswesen, FormReWe, ReWeQuitConfirmed) {}

    // Opens the panel and the balance grids for count companies.
    void openBalanceGrids(int count) { OpenBalanceGrids(*form, count); }
    // The balance example in column j (Gesamtvermögen 1 000, Eigenkapital 450).
    void enterBalanceExample(int j) { EnterBalanceExample(*form, j); }
    // Material and Zinsen against Umsatz: Überschuss = sales - material - 10.
    void enterGuv(int j, const char* material, const char* sales)
    {
        form->StringGridGuVAufw->SetCells(j, 1, QString::fromLatin1(material));
        form->StringGridGuVAufw->SetCells(j, 4, QStringLiteral("10"));
        form->StringGridGuVErtr->SetCells(j, 1, QString::fromLatin1(sales));
    }
    QStringList column(const TStringGrid& grid, int j) const
    {
        QStringList out;
        for (int r = 0; r < grid.RowCount(); ++r)
            out << grid.Cells(j, r).trimmed();
        return out;
    }
};

TEST_F(ReWeBilanzTest, ThreeCompaniesThroughAnalysisViewsAndTheFile)
{
    QTemporaryDir data;
    ReWe.ReWeDataFolder = data.path();
    QDir(data.path()).mkpath(QStringLiteral("Bilanz"));
    ui::DialogScript script;

    EXPECT_TRUE(form->ButtonKennzahlen->isEnabled());
    openBalanceGrids(3);
    EXPECT_TRUE(form->PanelBilGrid->Visible());
    EXPECT_EQ(form->StringGridBilAktiv->ColCount(), 4);
    EXPECT_EQ(form->StringGridBilAktiv->Cells(0, 3), "Vorräte");
    for (int j = 1; j <= 3; ++j)
        enterBalanceExample(j);
    form->StringGridBilAktiv->SetCells(3, 6, QString());  // company 3: no Sonstige Aktiva
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_EQ(form->StringGridBilAktiv->Cells(3, 6), "0");
    EXPECT_TRUE(form->BitBtn6->Visible());
    EXPECT_EQ(testsupport::Lines(testsupport::AuditWindow(form)),
              QStringList());  // "Auswertung" whole

    form->BitBtnGuV->Click();
    EXPECT_TRUE(form->PanelGUV->Visible());
    EXPECT_EQ(form->StringGridGuVAufw->Cells(0, 7).trimmed(), "Summe Aufwand");
    enterGuv(1, "1900", "2000");
    enterGuv(2, "2100", "2000");
    form->BitBtnGUVEinEnde->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_TRUE(ReWe.Bilanz.GuvPresent);

    form->BitBtn6->Click();
    EXPECT_TRUE(form->PanelBilanzAus->Visible());
    EXPECT_TRUE(form->BitBtn7->Visible());
    EXPECT_EQ(form->StringGridBilAktiv->RowCount(), 10);
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 9).trimmed(), "1.000,00");
    EXPECT_EQ(form->StringGridBilAktiv->Cells(3, 9).trimmed(), "900,00");
    EXPECT_EQ(form->StringGridBilPassiv->Cells(1, 1).trimmed(), "450,00");
    EXPECT_DOUBLE_EQ(ReWe.Bilanz.Roi[0], 9);

    form->BitBtnAnalyse->Click();
    EXPECT_TRUE(form->PanelAnalyse->Visible());
    ASSERT_EQ(form->RadioGroupGuv->Items().size(), 8);
    ui::TCanvas& canvas = form->BlattGuV->Canvas();
    canvas.SetRecording(true);
    const char* titles[8] = {"VERMÖGENSSTRUKTUR (Aktivseite)",
                             "KAPITALSTRUKTUR (Passivseite)",
                             "ANLAGENDECKUNG",
                             "LIQUIDITÄT",
                             "RENTABILITÄT",
                             "RETURN ON INVESTMENT (ROI)",
                             "Z-FAKTOR (KONKURSINDIKATOR)",
                             "SONSTIGE KENNZAHLEN"};
    for (int view = 0; view < 8; ++view) {
        canvas.ClearRecord();
        form->RadioGroupGuv->SetItemIndex(view);
        form->RadioGroupGuv->OnClick();
        EXPECT_NE(canvas.FirstText(QString::fromUtf8(titles[view])), nullptr) << view;
        EXPECT_NE(canvas.FirstText("Bilanz- und Ergebnisanalyse"), nullptr);
    }
    // "Drucken" under the views: the three pages, the last one recorded.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    printer.Canvas().ClearRecord();
    form->SpeedButton27->Click();
    EXPECT_NE(printer.Canvas().FirstText("SONSTIGE KENNZAHLEN"), nullptr);
    EXPECT_FALSE(ForceLandscape);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    form->BitBtn7->Click();
    EXPECT_TRUE(form->StringGridGuV->Visible());
    EXPECT_EQ(form->StringGridGuV->Cells(1, 14).trimmed(), "90,00");
    EXPECT_EQ(form->StringGridGuV->Cells(2, 14).trimmed(), "-110,00");
    EXPECT_EQ(form->PanelGuVTitel->Caption(), "GEWINN- UND VERLUSTRECHNUNG (in  \u20AC)");

    // Back to the entry, save, clear, open: the same grids.
    form->SpeedButton26->Click();
    EXPECT_TRUE(form->PanelBilanzEin->Visible());
    const QStringList assets2 = column(*form->StringGridBilAktiv, 2);
    const QStringList earnings1 = column(*form->StringGridGuVErtr, 1);
    script.fileName(QStringLiteral("drei"));
    form->BitBtn4->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde gespeichert");
    EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("Bilanz/drei.bil"))));
    form->BitBtnBilLoeschen->Click();
    EXPECT_TRUE(form->StringGridBilAktiv->Cells(2, 1).isEmpty());
    EXPECT_EQ(ReWe.Bilanz.BilanzCount, 0);
    // Nothing left to evaluate or clear: both buttons go, the keys to the count.
    processEvents();
    EXPECT_FALSE(form->BitBtn6->Visible());
    EXPECT_FALSE(form->BitBtnBilLoeschen->Visible());
    EXPECT_TRUE(form->SpinEditBilanz->hasFocus());
    script.fileName(QStringLiteral("drei.bil"));
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde geladen");
    EXPECT_TRUE(form->BitBtnBilLoeschen->Visible());
    EXPECT_EQ(ReWe.Bilanz.BilanzCount, 3);
    EXPECT_EQ(form->SpinEditBilanz->Value(), 3);
    EXPECT_EQ(column(*form->StringGridBilAktiv, 2), assets2);
    EXPECT_EQ(column(*form->StringGridGuVErtr, 1), earnings1);
    EXPECT_TRUE(form->BitBtn6->Visible());

    // Evaluated after the open, the balance shows liabilities beside the
    // assets at half the width, as after a typed entry.
    form->BitBtn6->Click();
    form->BalanceViewButton->Click();
    processEvents();
    EXPECT_GT(form->PanelBilGrid->Width(), 600);
    EXPECT_EQ(form->StringGridBilPassiv->Width(), form->PanelBilGrid->Width() / 2);
    EXPECT_EQ(form->StringGridBilPassiv->Cells(1, 1).trimmed(), "450,00");
}

// Entry ended and evaluated with the keyboard: the focus goes from
// "Auswertung" into the output ("Ergebnis", its first button that takes the
// focus), never onto a top button that the next Enter or Space would press.
TEST_F(ReWeBilanzTest, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    ui::DialogScript script;  // nothing may be asked
    openBalanceGrids(1);
    enterBalanceExample(1);
    form->BitBtnBilanzEinEnde->SetFocus();
    testing_ui::enter();
    testing_ui::processEvents();
    ASSERT_EQ(Focused(), form->BitBtn6);
    testing_ui::enter();
    testing_ui::processEvents();
    EXPECT_TRUE(form->PanelBilanzAus->Visible());
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 9).trimmed(), "1.000,00");
    EXPECT_EQ(Focused(), form->BitBtnAnalyse) << Focused()->objectName().toStdString();
    EXPECT_TRUE(script.texts().isEmpty());
}

// Tab from the last asset row goes on into the liabilities, and from their
// last row to "Eingabe beenden".
TEST_F(ReWeBilanzTest, TabGoesFromTheAssetsThroughTheLiabilitiesToTheEnd)
{
    ui::DialogScript script;
    openBalanceGrids(1);
    form->StringGridBilAktiv->FocusCell(1, BilanzAssetRows);  // "Sonstige Aktiva"
    processEvents();
    testing_ui::type(QStringLiteral("100"));  // a figure being typed there
    testing_ui::tab();
    processEvents();
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, BilanzAssetRows), "100");
    EXPECT_TRUE(form->StringGridBilPassiv->isAncestorOf(Focused()) ||
                Focused() == form->StringGridBilPassiv)
        << Focused()->objectName().toStdString();
    form->StringGridBilPassiv->FocusCell(1, BilanzLiabilityRows);
    processEvents();
    testing_ui::tab();
    processEvents();
    EXPECT_EQ(Focused(), form->BitBtnBilanzEinEnde) << Focused()->objectName().toStdString();
}

TEST_F(ReWeBilanzTest, RefusalsAndWarnings)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->EditBilanz1->SetText(QStringLiteral("0"));  // typed while the spin edit keeps the focus
    form->BitBtn3->Click();
    EXPECT_EQ(script.texts().last(),
              "Die Zahl der Unternehmen / Perioden darf höchstens 5 sein.\nBitte korrigieren");
    EXPECT_FALSE(form->PanelBilGrid->Visible());

    openBalanceGrids(2);
    enterBalanceExample(1);
    enterBalanceExample(2);
    form->StringGridBilAktiv->SetCells(2, 6, QStringLiteral("-100"));  // last asset negative ...
    form->StringGridBilPassiv->SetCells(2, 3, QStringLiteral("x"));    // ... liabilities checked
    script.clearShown();
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_EQ(script.texts(),
              QStringList({"Bitte Eingabedaten überprüfen!",
                           "Unternehmen / Periode 2, Sonstige Passiva: \"x\" ist keine "
                           "Zahl.\nBitte Eingabe prüfen"}));
    EXPECT_TRUE(form->BitBtnBilanzEinEnde->Visible());
    // The keys on the refused cell.
    EXPECT_TRUE(form->StringGridBilPassiv->hasFocus());
    EXPECT_EQ(form->StringGridBilPassiv->Col(), 2);
    EXPECT_EQ(form->StringGridBilPassiv->Row(), 3);
    form->StringGridBilPassiv->SetCells(2, 3, QStringLiteral("50"));
    form->BitBtnBilanzEinEnde->Click();  // the negative item is still refused
    EXPECT_TRUE(form->BitBtnBilanzEinEnde->Visible());
    EXPECT_TRUE(form->StringGridBilAktiv->hasFocus());
    form->StringGridBilAktiv->SetCells(2, 6, QStringLiteral("100"));
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_FALSE(form->BitBtnBilanzEinEnde->Visible());

    // Without an income statement: four views and no " GuV".
    form->BitBtn6->Click();
    EXPECT_FALSE(form->BitBtn7->Visible());
    EXPECT_EQ(form->StringGridBilAktiv->Cells(2, 8).trimmed(), "100,00");
    form->BitBtnAnalyse->Click();
    EXPECT_EQ(form->RadioGroupGuv->Items().size(), 4);

    // A file that does not fit changes nothing.
    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("kurz.bil")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(100, '\0'));
    bad.close();
    form->SpeedButton26->Click();
    script.fileName(bad.fileName());
    form->BitBtn2->Click();
    EXPECT_EQ(script.texts().last(),
              "Datei konnte nicht richtig gelesen werden\nDie Datei ist keine Bilanzdatei: ihre "
              "Länge von 100 Bytes ist kein Vielfaches von 1164 Bytes.");
    EXPECT_EQ(ReWe.Bilanz.BilanzCount, 2);
    EXPECT_EQ(form->StringGridBilAktiv->Cells(1, 1), "400");
}

TEST_F(ReWeBilanzTest, GrafikOffersTheChartsOfTheDataAndDrawsEachItem)
{
    ui::DialogScript script;
    CreateChartWindow();
    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    canvas.SetRecording(true);
    openBalanceGrids(3);
    for (int j = 1; j <= 3; ++j)
        enterBalanceExample(j);
    form->BitBtnBilanzEinEnde->Click();
    form->BitBtnGuV->Click();
    enterGuv(1, "1900", "2000");
    enterGuv(2, "1500", "2500");
    enterGuv(3, "2100", "2000");
    form->BitBtnGUVEinEnde->Click();
    form->BitBtn6->Click();

    form->SpeedButton28->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Rechnungswesen);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Bilanz- und Finanzierungskennzahlen");
    EXPECT_TRUE(FormDiagramm->RadioGroupGuv->isVisible());
    EXPECT_FALSE(FormDiagramm->RadioGroupBilanz->isVisible());
    EXPECT_EQ(FormDiagramm->RadioGroupGuv->ItemIndex(), -1);
    // Not a blank sheet: it asks for a choice (at every redraw).
    ASSERT_FALSE(canvas.Texts().isEmpty());
    EXPECT_EQ(canvas.Texts().count("Bitte Grafik auswählen! "), canvas.Texts().size());
    const char* texts[6] = {"Umlaufvermögen",    "Aufwandsstruktur",     "Leverage-Effekt",
                            "Umsatz und Gewinn", "Return on Investment", "ISO-ROI-Kurve"};
    for (int item = 0; item < 6; ++item) {
        canvas.ClearRecord();
        FormDiagramm->RadioGroupGuv->SetItemIndex(item);
        FormDiagramm->RadioGroupGuv->OnClick();
        EXPECT_NE(canvas.FirstText(QString::fromUtf8(texts[item])), nullptr) << item;
    }
    canvas.ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    EXPECT_NE(canvas.FirstText("ISO-ROI-Kurve"), nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());

    // Balance data only: two charts.
    form->ButtonKennzahlen->Click();
    form->SpinEditBilanz->SetValue(1);
    form->BitBtn3->Click();
    enterBalanceExample(1);
    form->BitBtnBilanzEinEnde->Click();
    form->BitBtn6->Click();
    form->SpeedButton28->Click();
    processEvents();
    EXPECT_TRUE(FormDiagramm->RadioGroupBilanz->isVisible());
    EXPECT_FALSE(FormDiagramm->RadioGroupGuv->isVisible());
    canvas.ClearRecord();
    FormDiagramm->RadioGroupBilanz->SetItemIndex(1);
    FormDiagramm->RadioGroupBilanz->OnClick();
    EXPECT_NE(canvas.FirstText("Leverage-Effekt"), nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();

    // Expenses entered as sums only: every item is 0, no structure to draw.
    openBalanceGrids(1);
    enterBalanceExample(1);
    form->BitBtnBilanzEinEnde->Click();
    form->BitBtnGuV->Click();
    form->RadioGroupGuVEin->SetItemIndex(1);
    form->RadioGroupGuVEin->OnClick();
    form->StringGridGuVAufw->SetCells(1, 7, QStringLiteral("733"));
    form->StringGridGuVErtr->SetCells(1, 5, QStringLiteral("1000"));
    form->BitBtnGUVEinEnde->Click();
    form->BitBtn6->Click();
    EXPECT_DOUBLE_EQ(ReWe.Bilanz.slot(SlotSummeAufwand, 1), 733);
    form->SpeedButton28->Click();
    processEvents();
    script.clearShown();
    FormDiagramm->RadioGroupGuv->SetItemIndex(1);
    FormDiagramm->RadioGroupGuv->OnClick();
    EXPECT_EQ(script.texts().value(0), "Mit diesen Daten keine Grafik möglich!");
    EXPECT_EQ(canvas.FirstText("Aufwandsstruktur"), nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

// The last company's expenses are tiny beside the first one's: the names of
// its parts stand above the x axis, none across it.
TEST_F(ReWeBilanzTest, ExpenseNamesOfAThinLastBarStayAboveTheAxis)
{
    ui::DialogScript script;
    CreateChartWindow();
    openBalanceGrids(2);
    for (int j = 1; j <= 2; ++j)
        enterBalanceExample(j);
    form->BitBtnBilanzEinEnde->Click();
    form->BitBtnGuV->Click();
    enterGuv(1, "300000000000000", "900000000000000");
    enterGuv(2, "300000", "800000");
    form->StringGridGuVAufw->SetCells(2, 2, QStringLiteral("200000"));
    form->BitBtnGUVEinEnde->Click();
    form->BitBtn6->Click();
    form->SpeedButton28->Click();
    processEvents();
    TBlatt& sheet = *FormDiagramm->Blatt;
    ui::TCanvas& canvas = sheet.Canvas();
    canvas.SetRecording(true);
    FormDiagramm->RadioGroupGuv->SetItemIndex(1);
    FormDiagramm->RadioGroupGuv->OnClick();
    const int axis = sheet.YToPixel(0);
    for (const char* name : {"  Material", "  Personal", "  Zinsen"}) {
        const ui::CanvasOp* op = canvas.FirstText(QString::fromLatin1(name));
        ASSERT_NE(op, nullptr) << name;
        EXPECT_LE(op->P1.y() + canvas.TextHeight(op->Text), axis) << name;
    }
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

// Fixed assets of a hundred trillion beside small current assets: on a screen of
// 1024 x 768 the asset-structure figure stands whole, not cut at its box.
TEST_F(ReWeBilanzTest, LargeRatioOfTheAssetStructureStandsWholeOnASmallScreen)
{
    ui::DialogScript script;
    form->resize(1024, 768);
    processEvents();
    openBalanceGrids(2);
    for (int j = 1; j <= 2; ++j)
        enterBalanceExample(j);
    form->StringGridBilAktiv->SetCells(1, 1, QStringLiteral("100000000000000"));
    form->BitBtnBilanzEinEnde->Click();
    form->BitBtn6->Click();
    form->BitBtnAnalyse->Click();
    ui::TCanvas& canvas = form->BlattGuV->Canvas();
    canvas.SetRecording(true);
    form->RadioGroupGuv->SetItemIndex(0);
    form->RadioGroupGuv->OnClick();
    processEvents();
    ASSERT_TRUE(canvas.Texts().filter(QStringLiteral("250.000.000.000,25")).size() == 1);
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(canvas, form->BlattGuV)), QStringList());

    // On paper the figure stays clear of the column rules too: each page of
    // the three documents is looked at when its document ends.
    const QString figure = QStringLiteral("250.000.000.000,25");
    int figuresPrinted = 0;
    QStringList crossings;
    ui::SetRecordedDocumentCheck([&](const ui::TPrinter& p) {
        testsupport::Report(testsupport::AuditPages(p));
        const ui::TCanvas& paper = p.Canvas();
        for (const ui::CanvasOp& text : paper.Record()) {
            if (text.Kind != ui::CanvasOpKind::Text || text.Text.trimmed() != figure)
                continue;
            ++figuresPrinted;
            const int right = text.P1.x() + paper.TextWidth(text.Text);
            const int left = right - paper.TextWidth(figure);
            for (const ui::CanvasOp& rule : paper.Record())
                if (rule.Kind == ui::CanvasOpKind::Line && rule.P1.x() == rule.P2.x() &&
                    rule.P1.x() > left && rule.P1.x() < right &&
                    std::min(rule.P1.y(), rule.P2.y()) <= text.P1.y() &&
                    std::max(rule.P1.y(), rule.P2.y()) >= text.P1.y())
                    crossings << QStringLiteral("rule at %1 in %2..%3")
                                     .arg(rule.P1.x())
                                     .arg(left)
                                     .arg(right);
        }
    });
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    form->SpeedButton27->Click();
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
    ui::SetRecordedDocumentCheck(
        [](const ui::TPrinter& p) { testsupport::Report(testsupport::AuditPages(p)); });
    EXPECT_EQ(figuresPrinted, 1);
    EXPECT_EQ(crossings, QStringList());
}

}  // namespace

namespace {

// The screen opens without "Auswertung" and "Löschen" while it holds no
// figures, whatever another sub-program of the form holds; a balance with
// no figure is refused with a message; a cancelled save says so.
TEST_F(ReWeBilanzTest, NoEvaluationWithoutFiguresAndACancelledSaveIsTold)
{
    QTemporaryDir data;
    ReWe.ReWeDataFolder = data.path();
    QDir(data.path()).mkpath(QStringLiteral("Bilanz"));
    ui::DialogScript script;
    ui::MarkWorkTyped(form);  // typed work of another sub-program: the switch asks
    script.yes();
    form->ButtonKennzahlen->Click();
    EXPECT_FALSE(form->BitBtn6->Visible());
    EXPECT_FALSE(form->BitBtnBilLoeschen->Visible());

    form->BitBtn3->Click();
    script.clearShown();
    form->BitBtnBilanzEinEnde->Click();
    EXPECT_EQ(script.texts(), QStringList{"Für Unternehmen / Periode 1 fehlen die "
                                          "Bilanzdaten.\nBitte Eingabe prüfen"});
    EXPECT_TRUE(form->BitBtnBilanzEinEnde->Visible());
    EXPECT_TRUE(form->StringGridBilAktiv->hasFocus());

    enterBalanceExample(1);
    form->BitBtnBilanzEinEnde->Click();
    script.clearShown();
    script.cancel();
    form->BitBtn4->Click();
    EXPECT_EQ(script.last().text, "Datei wurde nicht gespeichert!");
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("Bilanz"))).isEmpty());
}

}  // namespace
