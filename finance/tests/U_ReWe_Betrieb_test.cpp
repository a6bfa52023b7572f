// "Betriebliche Kennzahlen" driven as a user drives it: the periods typed
// into the grid with Enter, the check, the summary, key-figure and
// sensitivity tables, the chart window, the print and the key-figure file.
#include "finance/Rechnungswesen.h"
#include "finance/U_ReWe.h"
#include "finance/tests/BetriebTestData.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "shell/ModuleNo.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class ReWeBetriebTest : public testsupport::TopicFormFixture<TFormReWe> {
protected:
    ReWeBetriebTest() : TopicFormFixture(&RegisterRechnungswesen, FormReWe, ReWeQuitConfirmed) {}

    void TearDown() override
    {
        delete FormDiagramm;
        FormDiagramm = nullptr;
        TopicFormFixture::TearDown();
    }

    void openEntry(int count)
    {
        form->ButtonBetrieb->Click();
        form->SpinEditBetrieb->SetValue(count);
        form->BitBtnBetriebEin->Click();
    }
    // Types the cells column by column from (1, 3), each closed with Enter.
    void typeColumns(const QList<QStringList>& columns)
    {
        form->StringGrid->FocusCell(1, 3);
        for (const QStringList& column : columns)
            for (const QString& text : column)
                testing_ui::type(text + QStringLiteral("\r"));
    }
    // Periods 1 and 2: Umsatz 250 / 600, Aufwand 200 / 500, Kapital 1 000 each.
    void enterTwoPeriods()
    {
        openEntry(2);
        typeColumns({{"100", "200"}, {"50", "80"}, {"2,50", "3"}});
        // Enter in the price column wrote quantity × price.
        EXPECT_EQ(cell(4, 3), "250,00");
        EXPECT_EQ(cell(4, 4), "600,00");
        form->StringGrid->FocusCell(5, 3);
        for (const char* text : {"200", "500", "500", "400", "500", "600"})
            testing_ui::type(QString::fromLatin1(text) + QStringLiteral("\r"));
    }
    QString cell(int c, int r) const { return form->StringGrid->Cells(c, r).trimmed(); }
    static QByteArray bytesOf(const QString& path)
    {
        QByteArray bytes;
        rtl::ReadFileBytes(path, bytes);
        return bytes;
    }
};

TEST_F(ReWeBetriebTest, TwoPeriodsThroughTablesChartAndPrint)
{
    ui::DialogScript script;
    CreateChartWindow();
    EXPECT_TRUE(form->ButtonBetrieb->isEnabled());
    form->ButtonBetrieb->Click();
    EXPECT_TRUE(form->PanelBetrieb->Visible());
    EXPECT_EQ(form->PanelBetrieb->HelpContext(), 720);
    EXPECT_TRUE(form->Memo->Visible());
    EXPECT_EQ(form->Memo->Lines().value(9), "    - PRODUKTIVITÄT,");
    EXPECT_FALSE(form->BitBtnBetriebAus->Visible());

    enterTwoPeriods();
    EXPECT_EQ(form->StringGrid->RowCount(), 5);
    EXPECT_EQ(form->StringGrid->ColCount(), 8);
    EXPECT_EQ(cell(3, 0), "Stückpreis");
    // From the last cell on to "Eingabe beenden".
    EXPECT_EQ(Focused(), form->BitBtnGridEingabeEnde);
    form->BitBtnGridEingabeEnde->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_FALSE(form->StringGrid->HasOption(goEditing));
    EXPECT_FALSE(form->PanelStringGridEingabe->Visible());
    EXPECT_TRUE(form->BitBtnBetriebSpeichern->Visible());

    form->BitBtnBetriebAus->Click();
    EXPECT_TRUE(form->PanelBetriebAus->Visible());
    EXPECT_FALSE(form->PanelBetriebEin->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              "Betriebliche Kennzahlen: ZUSAMMENFASSUNG DER EINGABEDATEN");
    EXPECT_EQ(cell(2, 3), "600");
    EXPECT_EQ(cell(2, 5), "100");
    EXPECT_EQ(cell(1, 8), "1.000");

    form->BitBtnBetriebAus1->Click();
    EXPECT_EQ(cell(1, 3), "2,000");
    EXPECT_EQ(cell(3, 4), "25,000");
    EXPECT_EQ(cell(6, 3), "5,000");
    EXPECT_EQ(cell(6, 4), "10,000");

    form->BitBtn8->Click();
    EXPECT_TRUE(form->PanelBetrZahl->Visible());
    EXPECT_EQ(form->PanelBetrZahl->Caption(), "SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 1");
    // Its own title, not the one of the table shown before.
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              "Betriebliche Kennzahlen: SENSITIVITÄTSANALYSE DES ROI");
    EXPECT_EQ(cell(2, 2), "-1,25");  // 75 % of the turnover
    EXPECT_EQ(cell(2, 7), "5,00");
    form->BitBtBetrMinus->Click();
    EXPECT_EQ(ReWe.Betrieb.SensitivityPeriod, 1);
    form->BitBtnBetrPlus->Click();
    form->BitBtnBetrPlus->Click();
    EXPECT_EQ(ReWe.Betrieb.SensitivityPeriod, 2);
    EXPECT_EQ(form->PanelBetrZahl->Caption(), "SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 2");
    EXPECT_EQ(cell(2, 7), "10,00");

    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    canvas.SetRecording(true);
    const QString chart1 = QStringLiteral("SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 1");
    const QString chart2 = QStringLiteral("SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 2");
    form->SpeedButtonlBetriebGrafik->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(FormDiagramm->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Rechnungswesen);
    EXPECT_EQ(FormDiagramm->ChartNo, 701);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Betriebliche Kennzahlen");
    EXPECT_TRUE(FormDiagramm->SpeedButtonDynV->Visible());
    EXPECT_NE(canvas.FirstText(chart2), nullptr);
    canvas.ClearRecord();
    FormDiagramm->SpeedButtonDynV->Click();  // at the last period: nothing
    EXPECT_EQ(ReWe.Betrieb.SensitivityPeriod, 2);
    EXPECT_TRUE(canvas.Texts().isEmpty());
    FormDiagramm->SpeedButtonDynZ->Click();
    EXPECT_EQ(ReWe.Betrieb.SensitivityPeriod, 1);
    EXPECT_NE(canvas.FirstText(chart1), nullptr);
    canvas.ClearRecord();
    FormDiagramm->SpeedButtonDynV->Click();
    EXPECT_NE(canvas.FirstText(chart2), nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->PanelBetrZahl->Visible());

    // From the summary the key-figure table comes first, then the bar charts:
    // with no chart chosen yet the sheet asks for one.
    form->BitBtnBetriebZusamen->Click();
    canvas.ClearRecord();
    form->SpeedButtonlBetriebGrafik->Click();
    processEvents();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Auswertung der betrieblichen Kennzahlen ");
    EXPECT_FALSE(FormDiagramm->RadioGroupReWe->isHidden());
    EXPECT_EQ(FormDiagramm->RadioGroupReWe->ItemIndex(), -1);
    EXPECT_EQ(canvas.Texts().value(canvas.Texts().size() - 1), "Bitte Grafik auswählen! ");
    EXPECT_FALSE(FormDiagramm->SpeedButtonDynV->Visible());
    const char* barTitles[2] = {"Produktivität", "Eigenkapital- und Umsatzrentabilität"};
    for (int item = 0; item < 2; ++item) {
        canvas.ClearRecord();
        FormDiagramm->RadioGroupReWe->SetItemIndex(item);
        FormDiagramm->RadioGroupReWe->OnClick();
        EXPECT_NE(canvas.FirstText(QString::fromUtf8(barTitles[item])), nullptr) << item;
    }
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();

    // Straight from the summary to the sensitivity table: still its chart.
    form->BitBtnBetriebZusamen->Click();
    form->BitBtn8->Click();
    form->SpeedButtonlBetriebGrafik->Click();
    processEvents();
    EXPECT_EQ(FormDiagramm->ChartNo, 701);
    EXPECT_TRUE(FormDiagramm->RadioGroupReWe->isHidden());
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->PanelBetrZahl->Visible());
    form->BitBtnBetrPlus->Click();

    // Printed in landscape with widths × 1.2; the exact widths come back.
    QList<int> widths;
    for (int c = 0; c < form->StringGrid->ColCount(); ++c)
        widths << form->StringGrid->ColWidths(c);
    bool landscape = false;
    QList<int> printedWidths;
    SetPrintDialogOwner([&](QPrinter*) {
        landscape = ForceLandscape;
        for (int c = 0; c < form->StringGrid->ColCount(); ++c)
            printedWidths << form->StringGrid->ColWidths(c);
        return true;
    });
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    printer.Canvas().ClearRecord();
    form->SpeedButtonlBetriebDruck->Click();
    EXPECT_NE(printer.Canvas().FirstText("SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 2"),
              nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
    EXPECT_TRUE(landscape);
    EXPECT_FALSE(ForceLandscape);
    EXPECT_EQ(printedWidths, (QList<int>{90, 150, 90, 150, 90, 150, 90}));
    for (int c = 0; c < widths.size(); ++c)
        EXPECT_EQ(form->StringGrid->ColWidths(c), widths[c]) << c;
    EXPECT_TRUE(form->StringGrid->Visible());

    // The period bar leaves with the sub-program; the figures typed and not
    // saved go only after "Ja".
    script.yes();
    form->ButtonAfa->Click();
    EXPECT_FALSE(form->PanelBetrZahl->Visible());
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion(
                                  QStringLiteral("zu den betrieblichen Kennzahlen"))});
}

// Evaluated with the keyboard: the focus goes from "Auswertung" into the
// output, never onto a top button that the next Enter or Space would press.
TEST_F(ReWeBetriebTest, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    ui::DialogScript script;  // nothing may be asked
    enterTwoPeriods();
    ASSERT_EQ(Focused(), form->BitBtnGridEingabeEnde);
    testing_ui::enter();
    processEvents();
    // The entry ended in the grid, which keeps the focus; on to "Auswertung".
    EXPECT_EQ(Focused(), form->StringGrid);
    form->BitBtnBetriebAus->SetFocus();
    testing_ui::enter();
    processEvents();
    EXPECT_TRUE(form->PanelBetriebAus->Visible());
    EXPECT_EQ(cell(2, 3), "600");
    // The speed buttons of the output take no focus; "Datenübersicht" is
    // its first button that does.
    EXPECT_EQ(Focused(), form->BitBtnBetriebZusamen) << Focused()->objectName().toStdString();
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST_F(ReWeBetriebTest, OnePeriodWithAPriceInCents)
{
    ui::DialogScript script;
    openEntry(1);
    EXPECT_EQ(form->StringGrid->RowCount(), 4);
    typeColumns({{"3"}, {"0"}, {"19,99"}});
    EXPECT_EQ(cell(4, 3), "59,97");
    form->StringGrid->FocusCell(5, 3);
    for (const char* text : {"50", "0", "0"})
        testing_ui::type(QString::fromLatin1(text) + QStringLiteral("\r"));
    form->BitBtnGridEingabeEnde->Click();
    EXPECT_TRUE(script.texts().isEmpty());

    form->BitBtnBetriebAus->Click();
    EXPECT_EQ(form->StringGrid->ColCount(), 2);
    EXPECT_EQ(cell(1, 3), "59,97");  // with its cents
    form->BitBtnBetriebAus1->Click();
    EXPECT_EQ(form->StringGrid->RowCount(), 4);
    EXPECT_EQ(cell(1, 3), "0,000");  // no factor input: no productivity
    EXPECT_EQ(cell(6, 3), "0,000");  // no capital: no ROI
    form->BitBtn8->Click();
    form->BitBtnBetrPlus->Click();
    form->BitBtBetrMinus->Click();
    EXPECT_EQ(ReWe.Betrieb.SensitivityPeriod, 1);
    EXPECT_EQ(form->PanelBetrZahl->Caption(), "SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 1");
    EXPECT_EQ(cell(2, 7), "entfällt");
}

// A period with a loss at every variation: the ROI axis runs at the top of
// the chart, and the title stands clear of the axis labels.
TEST_F(ReWeBetriebTest, SensitivityChartOfALossKeepsTitleOffTheAxisLabels)
{
    ui::DialogScript script;
    openEntry(1);
    typeColumns({{"9000000"}, {"5000"}, {"100"}});
    form->StringGrid->FocusCell(5, 3);
    for (const char* text : {"2000000000", "2000000000", "1000000000"})
        testing_ui::type(QString::fromLatin1(text) + QStringLiteral("\r"));
    form->BitBtnGridEingabeEnde->Click();
    ASSERT_TRUE(script.texts().isEmpty());
    form->BitBtnBetriebAus->Click();
    form->BitBtnBetriebAus1->Click();
    form->BitBtn8->Click();
    EXPECT_EQ(cell(2, 2), "-44,17");

    CreateChartWindow();
    ui::TCanvas& sheet = FormDiagramm->Blatt->Canvas();
    sheet.SetRecording(true);
    form->SpeedButtonlBetriebGrafik->Click();
    processEvents();
    ASSERT_TRUE(FormDiagramm->isVisible());
    ASSERT_NE(sheet.FirstText(QStringLiteral("SENSITIVITÄTSANALYSE:     Periode / Betrieb Nr. 1")),
              nullptr);
    EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet, FormDiagramm->Blatt)),
              QStringList());
}

// A loss in period 1 and a profit in period 2: the names of the returns
// stand beside the bars, not on them.
TEST_F(ReWeBetriebTest, ReturnsChartKeepsItsNamesOffTheBars)
{
    ui::DialogScript script;
    CreateChartWindow();
    openEntry(2);
    typeColumns({{"9000000", "1200"}, {"5000", "6000"}, {"100", "10"}});
    form->StringGrid->FocusCell(5, 3);
    for (const char* text : {"2000000000", "2000000000", "1000000000", "11000", "5000", "7000"})
        testing_ui::type(QString::fromLatin1(text) + QStringLiteral("\r"));
    form->BitBtnGridEingabeEnde->Click();
    ASSERT_TRUE(script.texts().isEmpty());
    form->BitBtnBetriebAus->Click();
    form->SpeedButtonlBetriebGrafik->Click();
    processEvents();
    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    canvas.SetRecording(true);
    canvas.ClearRecord();
    FormDiagramm->RadioGroupReWe->SetItemIndex(1);
    FormDiagramm->RadioGroupReWe->OnClick();
    QList<QRect> bars;
    for (const ui::CanvasOp& op : canvas.Record())
        if (op.Kind == ui::CanvasOpKind::Rectangle)
            bars << QRect(op.P1, op.P2).normalized();
    ASSERT_FALSE(bars.isEmpty());
    for (const char* name : {"Eigenkapitalrentab.", " Umsatzrentab."}) {
        const ui::CanvasOp* op = canvas.FirstText(QString::fromLatin1(name));
        ASSERT_NE(op, nullptr) << name;
        const QRect label(op->P1, QSize(canvas.TextWidth(op->Text), canvas.TextHeight(op->Text)));
        for (const QRect& bar : bars)
            EXPECT_FALSE(label.intersects(bar)) << name;
    }
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

TEST_F(ReWeBetriebTest, RefusedGridShowsTheMessagesAndStaysOpen)
{
    ui::DialogScript script;
    struct Case {
        const char* quantity;
        const char* factor;
        const char* price;
        const char* turnover;
        const char* expense;
        QStringList messages;  // each refusal names its cell and what it needs
    };
    const Case cases[] = {
        {"100",
         "50",
         "2,50",
         "300",
         "0",
         {"Absatzmenge*Preis <> Umsatz\nBitte zu berechnende Größe auf 0 setzen!\n"
          "Eingabe überprüfen!"}},
        {"100",
         "1,5",
         "2,50",
         "0",
         "0",
         {"Faktoreinsatz (Periode/Betrieb 1): bitte als ganze Zahl eingeben!\n"
          "Eingabe überprüfen!"}},
        {"100",
         "50",
         "zwei",
         "0",
         "0",
         {"Stückpreis (Periode/Betrieb 1): keine gültige Zahl!\nEingabe überprüfen!"}},
        {"100",
         "50",
         "2,50",
         "0",
         "596,25",
         {"Gesamtaufwand (Periode/Betrieb 1): bitte in ganzen Euro (ohne Cent) eingeben!\n"
          "Eingabe überprüfen!"}},
        // Whole euros beyond what the column holds: the largest one is named.
        {"100",
         "50",
         "2,50",
         "0",
         "3000000000",
         {"Gesamtaufwand (Periode/Betrieb 1): höchstens 2.147.483.647!\nEingabe überprüfen!"}},
        // Figures that overflow: a turnover computed far beyond the bound,
        // one typed so large that its returns are infinite.
        {"1000",
         "50",
         "1e305",
         "0",
         "0",
         {"Stückpreis (Periode/Betrieb 1): höchstens 999.999.999!\nEingabe überprüfen!"}},
        {"1000",
         "50",
         "0",
         "1e308",
         "0",
         {"Umsatz/Erträge (Periode/Betrieb 1): höchstens 999.999.999!\nEingabe überprüfen!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnover);
        script.clearShown();
        openEntry(1);
        for (int col = 1; col <= 7; ++col)
            form->StringGrid->SetCells(col, 3, QStringLiteral("0"));
        form->StringGrid->SetCells(1, 3, QString::fromLatin1(c.quantity));
        form->StringGrid->SetCells(2, 3, QString::fromLatin1(c.factor));
        form->StringGrid->SetCells(3, 3, QString::fromLatin1(c.price));
        form->StringGrid->SetCells(4, 3, QString::fromLatin1(c.turnover));
        form->StringGrid->SetCells(5, 3, QString::fromUtf8(c.expense));
        form->BitBtnGridEingabeEnde->Click();
        EXPECT_EQ(script.texts(), c.messages);
        EXPECT_TRUE(form->StringGrid->HasOption(goEditing));
        EXPECT_TRUE(form->PanelStringGridEingabe->Visible());
        EXPECT_FALSE(form->BitBtnBetriebAus->Visible());
    }
    // Capital below 0 is refused on its cell: the entry stays open there.
    script.clearShown();
    openEntry(1);
    const char* capitalCase[] = {"100", "50", "2,50", "0", "200", "-100000", "-100000"};
    for (int col = 1; col <= 7; ++col)
        form->StringGrid->SetCells(col, 3, QString::fromLatin1(capitalCase[col - 1]));
    form->BitBtnGridEingabeEnde->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Eigenkapital (Periode/Betrieb 1): darf nicht negativ "
                                          "sein!\nEingabe überprüfen!"});
    EXPECT_TRUE(form->PanelStringGridEingabe->Visible());
    EXPECT_EQ(QApplication::focusWidget(), form->StringGrid);
    EXPECT_EQ(form->StringGrid->Col(), 6);
    EXPECT_EQ(form->StringGrid->Row(), 3);
    EXPECT_EQ(ReWe.Betrieb.Eigenkapital[0], 0);

    // Umsatz 0 beside price and quantity: the turnover is computed.
    form->StringGrid->SetCells(6, 3, QStringLiteral("0"));
    form->StringGrid->SetCells(7, 3, QStringLiteral("0"));
    form->StringGrid->SetCells(1, 3, QStringLiteral("100"));
    form->StringGrid->SetCells(4, 3, QStringLiteral("0"));
    form->StringGrid->SetCells(2, 3, QStringLiteral("50"));
    form->StringGrid->SetCells(3, 3, QStringLiteral("2,50"));
    script.clearShown();
    form->BitBtnGridEingabeEnde->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_DOUBLE_EQ(ReWe.Betrieb.Umsatz[0], 250);
}

TEST_F(ReWeBetriebTest, FileIsSavedOpenedAgainAndARefusedFileChangesNothing)
{
    QTemporaryDir data;
    ReWe.ReWeDataFolder = data.path();
    const QString folder = data.filePath(QStringLiteral("kennzahl"));
    ui::DialogScript script;

    // No folder yet: the save fails and says so.
    enterTwoPeriods();
    form->BitBtnGridEingabeEnde->Click();
    script.fileName(QStringLiteral("zwei"));
    form->BitBtnBetriebSpeichern->Click();
    EXPECT_EQ(script.texts().last(), "Datei konnte nicht geschrieben werden!\nDie Datei lässt "
                                     "sich an dieser Stelle nicht schreiben.");
    const ui::DialogRecord& dialog = script.shown()[script.shown().size() - 2];
    EXPECT_EQ(dialog.kind, ui::DialogKind::Save);
    EXPECT_EQ(dialog.initialDir, folder);
    EXPECT_EQ(dialog.filter, "Betriebliche Kennzahlen|*.bkz");
    EXPECT_EQ(dialog.defaultExt, "bkz");

    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("kennzahl")));
    script.fileName(QStringLiteral("zwei"));
    form->BitBtnBetriebSpeichern->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde gespeichert!");
    const QString path = QDir(folder).filePath(QStringLiteral("zwei.bkz"));
    EXPECT_EQ(QFileInfo(path).size(), BetriebRecordSize);
    // A cancel says nothing.
    script.clearShown();
    script.cancel();
    form->BitBtnBetriebSpeichern->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.texts().last().isEmpty());

    // A fresh screen, then the file: the grid shows both periods again.
    form->ButtonBetrieb->Click();
    EXPECT_EQ(ReWe.Betrieb.BetriebPeriodCount, 0);
    script.fileName(path);
    form->BitBtnlBetriebLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei geladen!");
    EXPECT_EQ(form->SpinEditBetrieb->Value(), 2);
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_FALSE(form->Memo->Visible());
    EXPECT_EQ(cell(5, 4), "500");
    EXPECT_EQ(cell(4, 3), "250,00");
    EXPECT_TRUE(form->BitBtnBetriebAus->Visible());
    EXPECT_FALSE(form->StringGrid->HasOption(goEditing));

    // Count 9 at offset 0, or figures that overflow (1 000 pieces at 1e305,
    // turnover 1e308): refused, the loaded data stay.
    QByteArray countNine = bytesOf(path);
    countNine[0] = 9;
    TBetriebDatei negative = BetriebRecordOf(ReWe.Betrieb);
    negative.Eigenkapital[0] = negative.Fremdkapital[0] = -100000;
    TBetriebDatei huge = BetriebRecordOf(ReWe.Betrieb);
    huge.Stueckpreis[0] = 0;
    huge.Umsatz[0] = 1e300;
    TBetriebDatei hugePrice = BetriebRecordOf(ReWe.Betrieb);
    hugePrice.Produktion[0] = 0;
    hugePrice.Umsatz[0] = 0;
    hugePrice.Stueckpreis[0] = 1e300;
    // Each refusal says what is wrong.
    const std::pair<QByteArray, const char*> badFiles[] = {
        {countNine, "Die Zahl der Perioden/Betriebe muss zwischen 1 und 5 liegen."},
        {EncodeBetriebDatei(OverflowingBetriebRecord()),
         "Stückpreis (Periode/Betrieb 1) ist negativ oder zu groß."},
        {EncodeBetriebDatei(negative),
         "Eigenkapital (Periode/Betrieb 1) ist negativ oder zu groß."},
        {EncodeBetriebDatei(huge), "Umsatz/Erträge (Periode/Betrieb 1) ist negativ oder zu groß."},
        {EncodeBetriebDatei(hugePrice), "Stückpreis (Periode/Betrieb 1) ist negativ oder zu groß."},
    };
    for (const auto& [bytes, why] : badFiles) {
        const QString bad = QDir(folder).filePath(QStringLiteral("falsch.bkz"));
        ASSERT_TRUE(rtl::WriteFileBytes(bad, bytes));
        script.fileName(bad);
        form->BitBtnlBetriebLaden->Click();
        EXPECT_EQ(script.texts().last(),
                  QStringLiteral("Datei konnte nicht gelesen werden!\n") + QString::fromUtf8(why));
        EXPECT_EQ(ReWe.Betrieb.BetriebPeriodCount, 2);
        EXPECT_DOUBLE_EQ(ReWe.Betrieb.Umsatz[0], 250);
        EXPECT_EQ(ReWe.Betrieb.BetriebFileName, path);
    }
    script.cancel();
    form->BitBtnlBetriebLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde nicht geladen!");

    // Typed figures not saved: "Öffnen" asks first, "Nein" keeps them.
    form->BitBtnBetriebEin->Click();
    form->StringGrid->FocusCell(5, 3);
    testing_ui::type(QStringLiteral("333\r"));
    form->BitBtnGridEingabeEnde->Click();
    ASSERT_TRUE(ui::HasTypedWork(form));
    script.clearShown();
    script.fileName(path).no();
    form->BitBtnlBetriebLaden->Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].defaultButton, ui::mbNo);
    EXPECT_EQ(ReWe.Betrieb.Gesamtaufwand[0], 333);
    EXPECT_TRUE(ui::HasTypedWork(form));
    script.fileName(path).yes();
    form->BitBtnlBetriebLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei geladen!");
    EXPECT_EQ(ReWe.Betrieb.Gesamtaufwand[0], 200);
    EXPECT_FALSE(ui::HasTypedWork(form));

    // Saved again from the loaded data: the same bytes.
    script.fileName(QStringLiteral("wieder"));
    form->BitBtnBetriebSpeichern->Click();
    EXPECT_EQ(bytesOf(QDir(folder).filePath(QStringLiteral("wieder.bkz"))), bytesOf(path));
}

// A case corrected after its first evaluation, saved, opened again and
// evaluated unchanged gives the corrected figures.
TEST_F(ReWeBetriebTest, ACorrectedCaseReopensAsCorrected)
{
    QTemporaryDir data;
    ReWe.ReWeDataFolder = data.path();
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("kennzahl")));
    ui::DialogScript script;
    enterTwoPeriods();
    form->BitBtnGridEingabeEnde->Click();
    form->BitBtnBetriebAus->Click();
    ASSERT_TRUE(form->PanelBetriebAus->Visible());
    EXPECT_DOUBLE_EQ(ReWe.Betrieb.Gewinn[0], 50);

    form->SpeedButtonBetriebNeu->Click();
    form->BitBtnBetriebEin->Click();
    form->StringGrid->FocusCell(5, 3);
    testing_ui::type(QStringLiteral("150\r"));
    form->BitBtnGridEingabeEnde->Click();
    form->BitBtnBetriebAus->Click();
    EXPECT_DOUBLE_EQ(ReWe.Betrieb.Gewinn[0], 100);
    form->SpeedButtonBetriebNeu->Click();
    script.fileName(QStringLiteral("korrigiert"));
    form->BitBtnBetriebSpeichern->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde gespeichert!");

    form->ButtonBetrieb->Click();
    script.fileName(data.filePath(QStringLiteral("kennzahl/korrigiert.bkz")));
    form->BitBtnlBetriebLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei geladen!");
    EXPECT_EQ(cell(5, 3), "150");
    form->BitBtnBetriebAus->Click();
    EXPECT_DOUBLE_EQ(ReWe.Betrieb.Gewinn[0], 100);
    EXPECT_DOUBLE_EQ(ReWe.Betrieb.Gewinn[1], 100);
}

}  // namespace

namespace {

// While the grid entry is open, the count and "Eingabe" cannot drop the
// typed rows: both are disabled until "Eingabe beenden" takes them; then
// "Eingabe" opens the grid again with the figures kept.
TEST_F(ReWeBetriebTest, CountAndEingabeAreLockedDuringTheEntry)
{
    ui::DialogScript script;
    openEntry(2);
    EXPECT_FALSE(form->BitBtnBetriebEin->Enabled());
    EXPECT_FALSE(form->SpinEditBetrieb->Enabled());
    form->StringGrid->FocusCell(1, 3);
    testing_ui::type(QStringLiteral("2000"));
    EXPECT_FALSE(form->BitBtnBetriebEin->Enabled());
    form->StringGrid->FocusCell(1, 3);
    typeColumns({{"100", "200"}, {"50", "80"}, {"2,50", "3"}});
    form->StringGrid->FocusCell(5, 3);
    for (const char* text : {"200", "500", "500", "400", "500", "600"})
        testing_ui::type(QString::fromLatin1(text) + QStringLiteral("\r"));
    form->BitBtnGridEingabeEnde->Click();
    EXPECT_TRUE(form->BitBtnBetriebEin->Enabled());
    EXPECT_TRUE(form->SpinEditBetrieb->Enabled());
    form->BitBtnBetriebEin->Click();
    EXPECT_EQ(cell(1, 3), "100");
    EXPECT_FALSE(form->SpinEditBetrieb->Enabled());
    // Another sub-program and back: the controls work again.
    script.yes();
    form->ButtonBetrieb->Click();
    EXPECT_TRUE(form->BitBtnBetriebEin->Enabled());
    EXPECT_TRUE(form->SpinEditBetrieb->Enabled());
}

}  // namespace

namespace {

// A count typed over two entered periods is the count a button takes: a
// lower one asks first ("Nein" keeps both periods and the count), "Ja"
// drops the period above it; a higher one is no case entered.
TEST_F(ReWeBetriebTest, ALowerCountAsksBeforeAButtonDropsAPeriod)
{
    ui::DialogScript script;
    enterTwoPeriods();
    form->BitBtnGridEingabeEnde->Click();
    ASSERT_TRUE(form->BitBtnBetriebAus->Visible());

    form->SpinEditBetrieb->SetValue(1);
    script.no();
    form->BitBtnBetriebAus->Click();
    EXPECT_TRUE(script.texts().last().startsWith(
        "Die Anzahl der Perioden/Betriebe wird von 2 auf 1 verringert"));
    EXPECT_EQ(form->SpinEditBetrieb->Value(), 2);
    EXPECT_EQ(ReWe.Betrieb.BetriebPeriodCount, 2);
    EXPECT_DOUBLE_EQ(ReWe.Betrieb.Umsatz[1], 600);
    EXPECT_FALSE(form->PanelBetriebAus->Visible());

    form->SpinEditBetrieb->SetValue(3);
    script.clearShown();
    form->BitBtnBetriebAus->Click();
    EXPECT_TRUE(script.texts().last().startsWith(
        "Die Anzahl der Perioden/Betriebe (3) stimmt nicht mit der Eingabe (2) überein."));
    EXPECT_FALSE(form->PanelBetriebAus->Visible());

    form->SpinEditBetrieb->SetValue(1);
    script.yes();
    form->BitBtnBetriebAus->Click();
    EXPECT_TRUE(form->PanelBetriebAus->Visible());
    EXPECT_EQ(ReWe.Betrieb.BetriebPeriodCount, 1);
    EXPECT_EQ(form->StringGrid->ColCount(), 2);  // one period evaluated
    EXPECT_DOUBLE_EQ(ReWe.Betrieb.Umsatz[1], 0);
}

// What the screen shows after a "Ja": a switch over the open entry leaves
// no entry bar over the next sub-program's table, with or without typed
// figures, and a lowered count leaves no row of the periods given up.
TEST_F(ReWeBetriebTest, AfterJaTheScreenShowsTheCaseAsItStands)
{
    ui::DialogScript script;
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "nothing typed");
        openEntry(2);
        if (typed)
            typeColumns({{"100"}});
        ASSERT_TRUE(form->PanelStringGridEingabe->Visible());
        script.clearShown();
        script.yes();
        form->ButtonAfa->Click();
        EXPECT_EQ(script.shown().size(), typed ? 1 : 0);
        form->RadioGroupAfaArt->SetItemIndex(0);
        form->EditAfaEin1->SetText(QStringLiteral("1000"));
        form->EditAfaEin2->SetText(QStringLiteral("5"));
        form->BitBtnAfaAus->Click();
        processEvents();
        ASSERT_TRUE(form->PanelStringGrid->Visible());
        EXPECT_FALSE(form->PanelStringGridEingabe->isVisibleTo(form));
        EXPECT_NE(Focused(), form->BitBtnGridEingabeEnde);
        script.clearShown();
        testing_ui::enter();
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
        ui::MarkAllWorkKept(form);
    }

    // The count lowered by Enter, "Ja": the list beside it keeps period 1.
    enterTwoPeriods();
    form->BitBtnGridEingabeEnde->Click();
    ASSERT_EQ(form->StringGrid->RowCount(), 5);
    form->SpinEditBetrieb->SetFocus();
    form->SpinEditBetrieb->selectAll();
    testing_ui::type(QStringLiteral("1"));
    script.clearShown();
    script.yes();
    testing_ui::enter();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(ReWe.Betrieb.BetriebPeriodCount, 1);
    EXPECT_EQ(form->StringGrid->RowCount(), 4);
    EXPECT_EQ(cell(1, 3), "100");
}

}  // namespace
