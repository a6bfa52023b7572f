// "Fremdfinanzierung" driven as a user drives it: the choice of the four
// sub-programs, the annuity loan with plan, comparison and charts, the
// instalment credit with its sheet and print, and the loan types with
// their tables and charts.
#include "finance/tests/FinanzFormFixture.h"
#include "finance/tests/GridFit.h"

#include "shell/Kurs03.h"
#include "shell/LoanData.h"
#include "shell/ModuleNo.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"

#include "testsupport/PrintQString.h"
#include "testsupport/TopBarFocusCheck.h"

#include <QFontMetrics>
#include <QSet>

#include <algorithm>

namespace {

using testing_ui::processEvents;

class FremdFinanzTest : public FinanzFormFixture {
protected:
    void SetUp() override
    {
        FinanzFormFixture::SetUp();
        testing_ui::showActive(form);
        form->ButtonFremd->Click();
    }
    void choose(int item) { form->RadioGroupFremd->SetItemIndex(item); }

    void enterAnnuity(const char* sum, const char* rate, const char* payout, const char* initial)
    {
        typeAnnuity(sum, rate, payout, initial);
        form->BitBtnTab1->Click();
    }
    void typeAnnuity(const char* sum, const char* rate, const char* payout, const char* initial)
    {
        choose(0);
        form->EditSumme->SetText(sum);
        form->EditZinssatz->SetText(rate);
        form->EditKurs->SetText(payout);
        form->EditAnfang->SetText(initial);
    }
    void enterLoanTypes(const char* sum, const char* tax = "0")
    {
        typeLoanTypes(sum, tax);
        form->BitBtnDarl->Click();
    }
    void typeLoanTypes(const char* sum, const char* tax)
    {
        choose(3);
        form->EditDarlSumme->SetText(sum);
        form->EditDarlZins->SetText("10");
        form->EditDarlSt->SetText(tax);
        form->EditDarlZeit->SetText("4");
        form->EditDarlKalk->SetText("0");
    }
    // AK 10 000, ND 5, i 10, n 5, GMZ 3, R 3 000, KP 2 000 (the rest blank).
    void typeLeasingBaseContract()
    {
        const std::pair<TEdit*, const char*> fields[] = {
            {form->EditAnschaffkosten, "10000"}, {form->EditNutzdauer, "5"},
            {form->EditLKZinssatz, "10"},        {form->EditLKLaufzeit, "5"},
            {form->EditLKMietzeit, "3"},         {form->EditLKRate, "3000"},
            {form->EditLKKaufpreis, "2000"}};
        for (const auto& [edit, text] : fields)
            edit->SetText(text);
    }
    int chartBars(const QColor& colour) const
    {
        int n = 0;
        for (const ui::CanvasOp& op : FormDiagramm->Blatt->Canvas().Record())
            if (op.Kind == ui::CanvasOpKind::Rectangle && op.Brush.Color == colour &&
                op.Brush.Style != ui::bsSolid && op.Brush.Style != ui::bsClear)
                ++n;
        return n;
    }
    void openChart(TSpeedButton* button)
    {
        CreateChartWindow();
        FormDiagramm->Blatt->Canvas().SetRecording(true);
        button->Click();
        processEvents();
    }
    void backFromChart()
    {
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
        EXPECT_TRUE(form->isVisible());
    }
};

TEST_F(FremdFinanzTest, ChoicesKeepTheirEntriesAndTheButtonBlanksThem)
{
    EXPECT_TRUE(form->PanelFremd->Visible());
    EXPECT_TRUE(form->PanelAnnui->Visible());
    EXPECT_TRUE(form->Memo->Visible());
    EXPECT_EQ(form->Memo->Lines().value(3), "ANNUITÄTENDARLEHEN (TILGUNGSDARLEHEN)");
    EXPECT_TRUE(form->RadioGroupFremd->Button(1)->isEnabled());
    EXPECT_EQ(form->EditKurs->Text(), "100");
    EXPECT_EQ(form->EditSumme->Text(), " ");
    EXPECT_EQ(form->Label1->Caption(), "Kreditsumme in   \u20AC");
    EXPECT_EQ(form->PanelFremd->HelpContext(), 340);
    EXPECT_EQ(form->PanelAnnui->HelpContext(), 341);
    EXPECT_EQ(form->PanelRate->HelpContext(), 343);
    EXPECT_EQ(form->PanelVergl->HelpContext(), 344);

    form->EditSumme->SetText("5000");
    choose(2);
    EXPECT_TRUE(form->PanelRate->Visible());
    EXPECT_FALSE(form->PanelAnnui->Visible());
    EXPECT_TRUE(form->EditKredSumme->hasFocus());
    EXPECT_EQ(form->Memo->Lines().value(1), "EFFEKTIVVERZINSUNG EINES RATENKREDITS ");
    form->EditKredSumme->SetText("7000");
    choose(0);
    EXPECT_EQ(form->EditSumme->Text(), "5000");
    choose(2);
    EXPECT_EQ(form->EditKredSumme->Text(), "7000");

    form->ButtonFremd->Click();
    EXPECT_EQ(form->EditKredSumme->Text(), " ");
    EXPECT_EQ(form->EditSumme->Text(), " ");
    EXPECT_TRUE(form->PanelRate->Visible());  // the choice stays
    EXPECT_EQ(form->RadioGroupFremd->ItemIndex(), 2);
}

TEST_F(FremdFinanzTest, AnnuityPlanComparisonChartAndBack)
{
    ui::DialogScript script;
    // Evaluated with the keyboard: the focus stays in the output, never on
    // a top button that the next Enter or Space would press.
    typeAnnuity("100000", "8", "100", "2");
    pressWithEnter(form->BitBtnTab1);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelAus->Visible());
    EXPECT_EQ(Focused(), form->BitBtn9) << Focused()->objectName().toStdString();
    EXPECT_FALSE(form->PanelEin->Visible());
    EXPECT_FALSE(form->Memo->Visible());
    EXPECT_EQ(form->LabelLaufzeit->Caption(), "20,91 Jahre");
    EXPECT_EQ(form->LabelEffZins->Caption(), "8,00 %");
    EXPECT_FALSE(form->LabelDisagio->Visible());
    EXPECT_FALSE(form->LabelA10->Visible());  // no discount rate yet
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Annuitätendarlehen");
    EXPECT_EQ(form->StringGrid->ColCount(), 7);
    EXPECT_EQ(form->StringGrid->RowCount(), 24);
    EXPECT_EQ(form->StringGrid->Cells(0, 22), "  21");
    EXPECT_EQ(form->StringGrid->Cells(4, 22).trimmed(), "0,00 \u20AC");
    EXPECT_EQ(form->FinanzPrintList.value(11), "8,00 %");

    // No discount rate yet: message and the rate panel; 0 counts as none.
    form->BitBtnTab2->Click();
    EXPECT_EQ(script.last().text, "Erst KalkulationsZinssatz eingeben");
    EXPECT_TRUE(form->PanelKalkulZins->Visible());
    EXPECT_FALSE(form->PanelT1Druck->Visible());
    EXPECT_TRUE(form->EditKalkZins->hasFocus());
    form->EditKalkZins->SetText("0");
    form->BitBtnKalkZins->Click();
    EXPECT_FALSE(form->LabelKalkulZins->Visible());
    form->BitBtnTab2->Click();
    EXPECT_EQ(script.shown().size(), 2);
    form->EditKalkZins->SetText("8");
    form->BitBtnKalkZins->Click();
    EXPECT_EQ(form->LabelKalkulZins->Caption(), "8,00 %");
    EXPECT_TRUE(form->LabelA10->Visible());
    form->BitBtnTab2->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Barwertvergleich");
    EXPECT_EQ(form->StringGrid->Cells(0, 23), "Summen");
    EXPECT_GE(form->StringGrid->ColWidths(0), 40);  // the given width stays the least
    EXPECT_EQ(CellsCutOff(*form->StringGrid), QStringList());
    // The sum of the present values as shown (each rounded to the cent).
    EXPECT_EQ(form->StringGrid->Cells(2, 23).trimmed(), "99.999,99 \u20AC");
    EXPECT_EQ(form->LabelKalkulZins->Caption(), "8,00 %");

    openChart(form->SpeedButtonAnnuiGrafik);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Finanzierung);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Annuitätendarlehen");
    EXPECT_FALSE(FormDiagramm->RadioGroupAnnui->isHidden());
    EXPECT_EQ(FormDiagramm->RadioGroupAnnui->Caption(), "Annuitätendarlehen: ");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Tilgung"), nullptr);
    backFromChart();
    form->SpeedButtonAnnuiNeu->Click();
    EXPECT_TRUE(form->PanelEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->EditSumme->Text(), "100000");
}

// A term of 20,91 years: year 21 pays the rest. In each chart its bars
// stand before the x axis's arrow, and the outflow chart shows that year
// before and after tax.
TEST_F(FremdFinanzTest, AnnuityChartsKeepTheLastYearsBarsBeforeTheArrow)
{
    ui::DialogScript script;
    enterAnnuity("100000", "8", "100", "2");
    openChart(form->SpeedButtonAnnuiGrafik);
    TBlatt& sheet = *FormDiagramm->Blatt;
    // Interest and repayment, balance, outflow before (red) and after tax.
    for (int item : {2, 1, 0}) {
        SCOPED_TRACE(item);
        sheet.Canvas().ClearRecord();
        FormDiagramm->RadioGroupAnnui->Button(item)->click();
        processEvents();
        const int arrowBase = sheet.XToPixel(sheet.x_max) - 5;
        QSet<int> redYears;
        int rightmost = 0;
        for (const ui::CanvasOp& op : sheet.Canvas().OpsOfKind(ui::CanvasOpKind::Rectangle)) {
            if (op.Brush.Style == ui::bsSolid || op.Brush.Style == ui::bsClear ||
                op.Rect.height() <= 0)
                continue;
            if (op.Brush.Color == QColor(Qt::red))
                redYears.insert(op.Rect.left());
            rightmost = std::max(rightmost, op.Rect.right());
        }
        ASSERT_GT(rightmost, 0);
        EXPECT_LT(rightmost, arrowBase);
        if (item != 1)
            EXPECT_EQ(redYears.size(), 21);
    }
    backFromChart();
}

TEST_F(FremdFinanzTest, AnnuityDisagioTreatmentAndRefusals)
{
    ui::DialogScript script;
    enterAnnuity("100000", "8", "89,99", "2");
    EXPECT_TRUE(script.last().text.startsWith("Ein Disagio von mehr als 10 %"));
    EXPECT_TRUE(form->EditKurs->hasFocus());
    EXPECT_FALSE(form->PanelAus->Visible());
    form->EditKurs->SetText("95");
    form->EditAnfang->SetText("0,1");
    form->BitBtnTab1->Click();
    EXPECT_EQ(script.last().text,
              "Die Laufzeit darf höchstens 49 Jahre betragen.\nBitte korrigieren !");
    EXPECT_TRUE(form->EditAnfang->hasFocus());

    form->RadioGroup2->SetItemIndex(1);
    EXPECT_TRUE(form->EditZeit->Visible());
    EXPECT_EQ(form->EditAnfang->Text(), "0");
    form->EditZeit->SetText("0,4");
    form->BitBtnTab1->Click();
    EXPECT_EQ(script.last().text, "Laufzeit falsch gewählt.\nBitte korrigieren !");
    EXPECT_TRUE(form->EditZeit->hasFocus());
    script.clearShown();
    form->EditStSatz->SetText("40");
    form->EditZeit->SetText("10");
    form->BitBtnTab1->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->StringGrid->ColCount(), 8);
    EXPECT_TRUE(form->LabelDisanno->Visible());
    EXPECT_EQ(form->LabelDisanno->Caption(), "500,00 \u20AC");
    EXPECT_EQ(form->StringGrid->Cells(4, 3).trimmed(), "500,00 \u20AC");
    EXPECT_EQ(form->StringGrid->Cells(4, 12).trimmed(), "5.000,00 \u20AC");

    // Deducted in year 1: the grid is rebuilt at once.
    form->RadioGroup7->SetItemIndex(1);
    EXPECT_EQ(form->StringGrid->Cells(4, 2).trimmed(), "5.000,00 \u20AC");
    EXPECT_TRUE(form->StringGrid->Cells(4, 3).isEmpty());
    EXPECT_FALSE(form->LabelDisanno->Visible());
    EXPECT_GT(form->LabelEffZins->Caption(), "8,00 %");
}

// A sum of 10^12 at 90 % (larger sums give amounts with digits not held):
// the amounts of the third column stand whole with
// their "€" at 1024 x 768 (the audit reads every label); a rate asked for
// and not given goes with its output at "Neue Eingabe".
TEST_F(FremdFinanzTest, AnnuityOfATrillionAndTheRateAskedFor)
{
    ui::DialogScript script;
    form->resize(1024, 768);
    form->EditStSatz->SetText("30");
    enterAnnuity("1000000000000", "8", "90", "2");
    processEvents();
    EXPECT_EQ(form->LabelDisagio->Caption(), "100.000.000.000,00 \u20AC");
    EXPECT_EQ(form->LabelDisanno->Caption(), "4.761.904.761,90 \u20AC");
    for (TLabel* l : {form->LabelSumme, form->LabelDisagio, form->LabelDisanno}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->Caption()), l->width());
        EXPECT_LE(l->geometry().right(), form->PanelAus->width());
    }

    form->BitBtnTab2->Click();
    EXPECT_EQ(script.last().text, "Erst KalkulationsZinssatz eingeben");
    EXPECT_TRUE(form->PanelKalkulZins->Visible());
    // A rate typed and not confirmed is the rate "Barwertvergleich" takes;
    // a refused one stops it with the keys on the field.
    script.clearShown();
    form->EditKalkZins->SetText("sechs");
    form->BitBtnTab2->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Eingabefehler beim Kalkulationssatz\nBitte korrigieren"});
    EXPECT_TRUE(form->EditKalkZins->hasFocus());
    script.clearShown();
    form->EditKalkZins->SetText("6");
    form->BitBtnTab2->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_FALSE(form->PanelKalkulZins->Visible());
    EXPECT_DOUBLE_EQ(Finanz.Annui.DiscountRate, 6);
    form->SpeedButtonAnnuiNeu->Click();
    form->BitBtnTab1->Click();
    EXPECT_TRUE(form->PanelAus->Visible());
    EXPECT_FALSE(form->PanelKalkulZins->Visible());
    EXPECT_TRUE(form->PanelT1Druck->Visible());
}

// A plan too large for its table is told once: the focus the evaluation
// leaves is not on "Tilgungsplan", whose key would tell it again.
TEST_F(FremdFinanzTest, APlanTooLargeIsToldOnce)
{
    ui::DialogScript script;
    typeAnnuity("10000000", "8", "100", "2");
    pressWithEnter(form->BitBtnTab1);
    const auto told = [&] { return script.texts().filter(QStringLiteral("zu groß")).size(); };
    ASSERT_EQ(told(), 1);
    EXPECT_TRUE(form->PanelAus->Visible());
    EXPECT_NE(Focused(), form->BitBtn9);
    testsupport::PressEnterThenSpace(
        [&](const std::string& on, int) { EXPECT_EQ(told(), 1) << on; });
    EXPECT_TRUE(form->PanelAus->Visible());
}

TEST_F(FremdFinanzTest, InstalmentCreditSheetAndItsPrint)
{
    ui::DialogScript script;
    choose(2);
    form->EditKredSumme->SetText("10000");
    form->EditRatenZeit->SetText("0,4");
    form->BitBtnRaten->Click();
    EXPECT_EQ(script.last().text, "Die Laufzeit ist falsch gewählt\nBitte korrigieren");
    EXPECT_TRUE(form->EditRatenZeit->hasFocus());
    script.clearShown();
    form->EditRatenZeit->SetText("12");
    form->EditMonZins->SetText("0,5");
    form->Blatt->Canvas().SetRecording(true);
    form->BitBtnRaten->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->EditGebuehr->Text(), "0");
    EXPECT_TRUE(form->PanelRateAus->Visible());
    EXPECT_TRUE(form->PanelBlatt->Visible());
    const QStringList screen = form->Blatt->Canvas().Texts();
    EXPECT_TRUE(screen.contains("  12 Monatsraten zu je"));
    EXPECT_TRUE(screen.contains("effektiver Jahreszinssatz:"));
    const ui::CanvasOp* rate = form->Blatt->Canvas().FirstText("effektiver Jahreszinssatz:");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->Font.Color, QColor(Qt::red));

    // Asked first, like every print of the form: a cancel prints nothing.
    ForceLandscape = true;
    startPrinterRecord();
    script.cancel();
    form->SpeedButtonKreditDruck->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Print);
    EXPECT_TRUE(ui::Printer().Canvas().Texts().isEmpty());
    script.ok();
    form->SpeedButtonKreditDruck->Click();
    EXPECT_EQ(ui::Printer().Orientation(), ui::poPortrait);
    const QStringList paper = ui::Printer().Canvas().Texts();
    stopPrinterRecord();
    for (const char* text : {"Kreditsumme:", "  12 Monatsraten zu je",
                             "Rückzahlungssumme:", "effektiver Jahreszinssatz:"})
        EXPECT_TRUE(paper.contains(QString::fromUtf8(text))) << text;

    form->SpeedButtonKreditNeu->Click();
    EXPECT_TRUE(form->PanelRateEin->Visible());
    EXPECT_FALSE(form->PanelBlatt->Visible());
    form->RadioGroup5->SetItemIndex(1);
    EXPECT_TRUE(form->EditMRate->Visible());
    EXPECT_FALSE(form->EditMonZins->Visible());
    // The field the choice shows has the keys: a figure typed at once lands there.
    EXPECT_TRUE(form->EditMRate->hasFocus());
    form->RadioGroup5->SetItemIndex(0);
    EXPECT_TRUE(form->EditMonZins->hasFocus());
    EXPECT_EQ(form->RadioGroup5->Items().value(1), "Höhe der Monatsrate in   \u20AC");
}

TEST_F(FremdFinanzTest, LoanTypesTablesChartsAndResize)
{
    ui::DialogScript script;
    // Evaluated with the keyboard: the focus goes to the loan kinds of the
    // output, never onto a top button.
    typeLoanTypes("10000", "0");
    pressWithEnter(form->BitBtnDarl);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelDarlAus->Visible());
    EXPECT_TRUE(form->RadioGroupDarlehenArt->isAncestorOf(Focused()))
        << Focused()->objectName().toStdString();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Abzahlungsdarlehen");
    EXPECT_EQ(form->StringGrid->RowCount(), 7);
    EXPECT_EQ(form->StringGrid->Cells(1, 2).trimmed(), "2.500,00 \u20AC");
    EXPECT_EQ(form->LabelBLaufZeit->Caption(), "4 Jahre");
    EXPECT_DOUBLE_EQ(LoanYears, 4);

    // Each type rebuilds the table at once; "Vergleich" has no chart.
    form->RadioGroupDarlehenArt->SetItemIndex(3);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Festdarlehen mit Zinseszins");
    EXPECT_EQ(form->StringGrid->Cells(3, 5).trimmed(), "14.641,00 \u20AC");
    form->RadioGroupDarlehenArt->SetItemIndex(4);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Vergleich");
    EXPECT_FALSE(form->SpeedButtonDarlGrafik->Visible());
    EXPECT_EQ(form->StringGrid->Cells(0, 2), " Summe Zinsen");
    form->RadioGroupDarlehenArt->SetItemIndex(1);
    EXPECT_TRUE(form->SpeedButtonDarlGrafik->Visible());

    openChart(form->SpeedButtonDarlGrafik);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Darlehensformen im Vergleich");
    EXPECT_EQ(FormDiagramm->RadioGroupAnnui->Caption(), "Annuitätendarlehen");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Annuitätendarlehen: Zins und Tilgung"),
              nullptr);
    EXPECT_GT(chartBars(Qt::blue), 0);
    EXPECT_EQ(chartBars(Qt::blue) % 4, 0);
    for (int item : {1, 2}) {
        FormDiagramm->Blatt->Canvas().ClearRecord();
        FormDiagramm->RadioGroupAnnui->SetItemIndex(item);
        processEvents();
        EXPECT_FALSE(FormDiagramm->Blatt->Canvas().Texts().isEmpty()) << item;
    }
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText(
                  "Annuitätendarlehen: Liquiditätsbelastung vor und nach Steuern"),
              nullptr);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Liquiditätsbelastung nach Steuern"),
              nullptr);
    // The steps end in the year after the term, before the axis's arrow.
    const int arrow = FormDiagramm->Blatt->XToPixel(FormDiagramm->Blatt->x_max);
    for (const ui::CanvasOp& op : FormDiagramm->Blatt->Canvas().Record())
        if (op.Kind == ui::CanvasOpKind::Line && op.Pen.Color != Qt::black)
            EXPECT_LT(std::max(op.P1.x(), op.P2.x()), arrow);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    backFromChart();

    startPrinterRecord();
    script.ok();  // the print dialog
    form->SpeedButtonDarlDruck->Click();
    EXPECT_EQ(ui::Printer().Orientation(), ui::poLandscape);
    EXPECT_NE(ui::Printer().Canvas().FirstText("Kalkulationszinssatz:"), nullptr);
    stopPrinterRecord();
}

TEST_F(FremdFinanzTest, LoanTypesRefusalsAndTheChartsOfSumZero)
{
    ui::DialogScript script;
    choose(3);
    form->EditDarlSumme->SetText("10000");
    form->EditDarlZins->SetText("10");
    form->EditDarlZeit->SetText("51");
    form->BitBtnDarl->Click();
    // One fault, one box.
    EXPECT_EQ(script.texts(),
              (QStringList{"Die Laufzeit darf höchstens 50 Jahre betragen.\nBitte korrigieren !"}));
    EXPECT_TRUE(form->EditDarlZeit->hasFocus());
    EXPECT_EQ(form->EditDarlSt->Text(), "0");
    script.clearShown();

    enterLoanTypes("0");
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    openChart(form->SpeedButtonDarlGrafik);
    EXPECT_TRUE(script.texts().contains("Annuität = 0\nKeine Grafik möglich"));
    FormDiagramm->RadioGroupAnnui->SetItemIndex(1);
    processEvents();
    EXPECT_TRUE(script.texts().contains("Darlehenssumme = 0\nKeine Grafik möglich"));
}

TEST_F(FremdFinanzTest, LeasingBaseAndTaxComparisonChartAndPrint)
{
    ui::DialogScript script;
    choose(1);
    EXPECT_TRUE(form->PanelLK->Visible());
    EXPECT_TRUE(form->EditAnschaffkosten->hasFocus());
    EXPECT_EQ(form->LabelSoZahlung->Caption(), "Sonderzahlung in   \u20AC:");
    // A choice on the blank form evaluates nothing and takes no focus:
    // the figures typed next go where the user put them.
    for (TRadioGroup* choice : {form->RadioGroup3, form->RadioGroup4}) {
        form->EditNutzdauer->SetFocus();
        choice->SetItemIndex(choice == form->RadioGroup3 ? 1 : 0);
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
        EXPECT_TRUE(form->PanelLeasingEin->Visible());
        EXPECT_TRUE(form->EditNutzdauer->hasFocus());
    }
    form->RadioGroup3->SetItemIndex(0);
    typeLeasingBaseContract();
    // Evaluated with the keyboard: the focus goes to the table, where
    // Enter and Space neither evaluate again nor leave.
    pressWithEnter(form->BitBtnLeasing);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->EditLKSonder->Text(), "0");
    EXPECT_TRUE(form->PanelLeasingAus->Visible());
    EXPECT_EQ(Focused(), form->StringGrid) << Focused()->objectName().toStdString();
    testing_ui::enter();
    testing_ui::pressKey(Focused(), Qt::Key_Space, QStringLiteral(" "));
    processEvents();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Focused(), form->StringGrid);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Vergleich Leasing - Kredit");
    const TStringGrid& g = *form->StringGrid;
    EXPECT_EQ(g.RowCount(), 9);
    EXPECT_EQ(g.Cells(6, 6).trimmed(), "2.000,00 \u20AC");  // leasing in year 4
    EXPECT_EQ(g.Cells(7, 6).trimmed(), "-400,00 \u20AC");
    EXPECT_EQ(g.Cells(6, 5).trimmed(), "9.000,00 \u20AC");

    form->BitBtn4->Click();
    EXPECT_TRUE(script.last().text.startsWith(" Für einen genauen Vergleich"));
    EXPECT_TRUE(form->Panel6->Visible());
    EXPECT_FALSE(form->BitBtnLKVergl->Visible());
    EXPECT_TRUE(form->EditLKGewinnStSatz->hasFocus());
    form->EditLKGewinnStSatz->SetText("50");
    form->EditLKKalkZins->SetText("0");
    // Ended with the keyboard: the focus stays in the output.
    pressWithEnter(form->BitBtnKalk);
    EXPECT_FALSE(form->Panel6->Visible());
    EXPECT_EQ(Focused(), form->StringGrid) << Focused()->objectName().toStdString();
    EXPECT_TRUE(form->LabelLA1->Visible());
    EXPECT_EQ(form->LabelLA1->Caption(), "50 %");
    EXPECT_EQ(form->LabelLA2->Caption(), "0 %");
    EXPECT_EQ(g.Cells(2, 2).trimmed(), "1.500,00 \u20AC");
    EXPECT_EQ(g.Cells(6, 6).trimmed(), "1.000,00 \u20AC");
    EXPECT_EQ(g.Cells(0, 5), "Summen:");
    EXPECT_EQ(CellsCutOff(g), QStringList());

    openChart(form->SpeedButtonLeasingGrafik);
    EXPECT_EQ(FormDiagramm->ChartNo, 303);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(),
              "Vergleich der Finanzierungsarten  LEASING - KREDIT");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("Liquiditätsbelastung nach Steuern"),
              nullptr);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText(" Leasing"), nullptr);
    backFromChart();

    form->BitBtnLKVergl->Click();
    EXPECT_EQ(g.Cells(1, 1), " Tilgung");
    QList<int> widths;
    for (int c = 0; c < g.ColCount(); ++c)
        widths << g.ColWidths(c);
    startPrinterRecord();
    script.ok();  // the print dialog
    form->SpeedButtonLeasingDruck->Click();
    EXPECT_EQ(ui::Printer().Orientation(), ui::poLandscape);
    EXPECT_NE(ui::Printer().Canvas().FirstText("Vergleich Leasing - Kredit"), nullptr);
    stopPrinterRecord();
    EXPECT_FALSE(ForceLandscape);
    for (int c = 0; c < g.ColCount(); ++c)
        EXPECT_EQ(g.ColWidths(c), widths[c]) << c;
}

TEST_F(FremdFinanzTest, LeasingTaxTableFollowsChangedEntries)
{
    ui::DialogScript script;
    choose(1);
    typeLeasingBaseContract();
    form->BitBtnLeasing->Click();
    form->BitBtn4->Click();
    form->EditLKGewinnStSatz->SetText("50");
    form->BitBtnKalk->Click();
    // Away and back: the entries stay, the tax table follows a new rate.
    choose(0);
    choose(1);
    EXPECT_TRUE(form->PanelLeasingEin->Visible());
    form->EditLKRate->SetText("3100");
    form->BitBtnLeasing->Click();
    EXPECT_EQ(form->StringGrid->Cells(5, 2).trimmed(), "3.100,00 \u20AC");
    EXPECT_EQ(form->StringGrid->Cells(6, 2).trimmed(), "1.550,00 \u20AC");
    // "Neue Eingabe" goes back to the base comparison.
    form->SpeedButtonLeasingNeu->Click();
    EXPECT_FALSE(Finanz.Leasing.LeasingTaxMode);
    EXPECT_TRUE(form->PanelLeasingEin->Visible());
    form->EditLKKaufpreis->SetText("-1");
    form->BitBtnLeasing->Click();
    EXPECT_EQ(script.last().text,
              "Bitte Rate oder Kaufpreis nach der Grundmietzeit richtig wählen!");
    EXPECT_TRUE(form->EditLKKaufpreis->hasFocus());
    // "Fremdfinanzierung" blanks the leasing fields too.
    form->ButtonFremd->Click();
    EXPECT_EQ(form->EditLKRate->Text(), " ");
}

TEST_F(FremdFinanzTest, EnterMovesThroughTheFields)
{
    // Typed in the order the fields stand, each figure lands in its field.
    choose(3);
    form->EditDarlSumme->SetFocus();
    form->EditDarlSumme->selectAll();
    testing_ui::type("100000\r8\r30\r10\r6\r");
    EXPECT_TRUE(form->BitBtnDarl->hasFocus());
    EXPECT_EQ(form->EditDarlSumme->Text(), "100000");
    EXPECT_EQ(form->EditDarlZins->Text(), "8");
    EXPECT_EQ(form->EditDarlSt->Text(), "30");
    EXPECT_EQ(form->EditDarlZeit->Text(), "10");
    EXPECT_EQ(form->EditDarlKalk->Text(), "6");

    choose(0);
    form->RadioGroup2->SetItemIndex(1);
    form->EditStSatz->SetFocus();
    testing_ui::type("\r");
    EXPECT_TRUE(form->EditZeit->hasFocus());
    testing_ui::type("\r");
    EXPECT_TRUE(form->BitBtnTab1->hasFocus());
}

TEST_F(FremdFinanzTest, AnnuityChartKeepsEveryTextApartUpToTheLargestLoans)
{
    // A payment of 10 000 a year (a tick at 10 000), the longest term with
    // the largest sum, the largest payment.
    struct Case {
        const char* sum;
        const char* rate;
        const char* initial;
    };
    const Case cases[] = {
        {"100000", "8", "2"}, {"9999999", "20", "0,0026"}, {"9999999", "99,99", "100"}};
    ui::DialogScript script;
    for (const Case& k : cases) {
        enterAnnuity(k.sum, k.rate, "100", k.initial);
        openChart(form->SpeedButtonAnnuiGrafik);
        TBlatt& sheet = *FormDiagramm->Blatt;
        // The texts of the last drawing: after the last fill of the whole sheet.
        QList<std::pair<QString, QRect>> boxes;
        for (const ui::CanvasOp& op : sheet.Canvas().Record()) {
            if (op.Kind == ui::CanvasOpKind::FillRect && op.Rect == sheet.rect())
                boxes.clear();
            if (op.Kind != ui::CanvasOpKind::Text)
                continue;
            const QFontMetrics metrics(ui::ToQFont(op.Font));
            boxes.append({op.Text, QRect(op.P1, QSize(metrics.horizontalAdvance(op.Text),
                                                      metrics.height()))});
        }
        ASSERT_FALSE(boxes.isEmpty()) << k.sum;
        for (int a = 0; a < boxes.size(); ++a) {
            EXPECT_TRUE(sheet.rect().contains(boxes[a].second))
                << k.sum << ": " << boxes[a].first.toStdString();
            for (int b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].second.intersects(boxes[b].second))
                    << k.sum << ": " << boxes[a].first.toStdString() << " / "
                    << boxes[b].first.toStdString();
        }
        backFromChart();
        form->SpeedButtonAnnuiNeu->Click();
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
}

}  // namespace

namespace {

// The first flip from "Anfangstilgung" to "Laufzeit" by a click on the item
// asks as every later one does: "Nein" keeps the typed 2,5 as the initial
// repayment, "Ja" drops it; the term field never shows it. Either way the
// field shown takes the keys, so a figure typed next is not lost.
TEST_F(FremdFinanzTest, FirstFlipToTheTermAsksLikeLaterOnes)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonFremd->Click();
    choose(0);
    form->EditAnfang->SetFocus();
    testing_ui::type("2,5");
    script.no();
    form->RadioGroup2->Button(1)->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 0);
    EXPECT_EQ(form->EditAnfang->Text(), "2,5");
    EXPECT_TRUE(form->EditAnfang->Visible());
    EXPECT_TRUE(form->EditAnfang->hasFocus());
    EXPECT_EQ(form->EditAnfang->selectedText(), "2,5");
    script.yes();
    form->RadioGroup2->Button(1)->click();
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 1);
    EXPECT_TRUE(form->EditZeit->Visible());
    EXPECT_NE(form->EditZeit->Text().trimmed(), "2,5");
    EXPECT_EQ(form->EditAnfang->Text(), "0");
    EXPECT_TRUE(form->EditZeit->hasFocus());
    testing_ui::type("20");
    EXPECT_EQ(form->EditZeit->Text(), "20");

    // Back to the initial repayment ("Ja" drops the typed term): its field
    // takes the keys with its figure selected.
    script.yes();
    form->RadioGroup2->Button(0)->click();
    EXPECT_EQ(script.shown().size(), 3);
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 0);
    EXPECT_TRUE(form->EditAnfang->hasFocus());
    testing_ui::type("3");
    EXPECT_EQ(form->EditAnfang->Text(), "3");
}

}  // namespace
