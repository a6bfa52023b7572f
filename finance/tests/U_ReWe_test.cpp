// The accounting form driven as a user drives it: creation, each
// depreciation method through its fields, the units entry in the grid, the
// comparison with its tax table and print, the effect tables, leaving, and
// the form registered as the cost form opened from here (the real cost
// form: app/tests/TopicHandOver_test.cpp).
#include "finance/Rechnungswesen.h"
#include "finance/U_ReWe.h"
#include "finance/tests/GridFit.h"
#include "shell/ModuleNo.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class FormReWeTest : public testsupport::TopicFormFixture<TFormReWe> {
protected:
    FormReWeTest() : TopicFormFixture(&RegisterRechnungswesen, FormReWe, ReWeQuitConfirmed) {}

    // Runs after each test. The comparison print test leaves ForceLandscape set to true, so it is
    // cleared here, before the fixture's own teardown, to keep that setting out of the next test.
    void TearDown() override
    {
        ForceLandscape = false;
        TopicFormFixture::TearDown();
    }

    // Opens the panel with item chosen and evaluates these entries.
    void evaluate(int item, const QString& cost, const QString& life, const QString& rate = {},
                  const QString& tax = {}, const QString& discount = {})
    {
        form->ButtonAfa->Click();
        form->RadioGroupAfaArt->SetItemIndex(item);
        form->EditAfaEin1->SetText(cost);
        form->EditAfaEin2->SetText(life);
        // Only a null QString skips a field, so that field keeps whatever an earlier call left
        // there. An empty literal such as "" is empty but not null, and it clears the field.
        if (!rate.isNull())
            form->EditAfaEin3->SetText(rate);
        if (!tax.isNull())
            form->EditZinsAfa1->SetText(tax);
        if (!discount.isNull())
            form->EditZinsAfa2->SetText(discount);
        form->BitBtnAfaAus->Click();
    }
    // Cells are compared trimmed, so any padding the form writes around a figure does not matter.
    QString cell(int c, int r) const { return form->StringGrid->Cells(c, r).trimmed(); }
};

TEST_F(FormReWeTest, CreationBuildsTheFrameWithNoSubProgramOpen)
{
    EXPECT_EQ(form->Caption(), "Rechnungswesen");
    EXPECT_EQ(ReWe.ReWeCurrency, " \u20AC");
    EXPECT_EQ(ReWe.ReWeCurrencyLabel, "( \u20AC)");
    EXPECT_EQ(form->LabelAfaEin1->Caption(), "Anschaffungswert ( \u20AC)");
    EXPECT_EQ(ReWe.ReWeDataFolder, "/home/lern/quarvel/daten");
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix7.hlp");
    EXPECT_EQ(form->HelpContext(), 700);
    EXPECT_EQ(form->PanelAfa->HelpContext(), 710);
    // No "AfA.ini": the defaults.
    EXPECT_DOUBLE_EQ(form->AfaMaxRate, 30);
    EXPECT_DOUBLE_EQ(form->AfaRateMultiple, 3);
    // At creation none of the sub-program panels is shown, and all four entry buttons are enabled.
    for (TPanel* p : {form->PanelAfa, form->PanelBetrieb, form->PanelBilanz, form->PanelBlatt,
                      form->PanelStringGrid})
        EXPECT_FALSE(p->Visible()) << p->Name().toStdString();
    EXPECT_TRUE(form->ButtonAfa->isEnabled());
    EXPECT_TRUE(form->ButtonKosten->isEnabled());
    EXPECT_TRUE(form->ButtonBetrieb->isEnabled());
    EXPECT_TRUE(form->ButtonKennzahlen->isEnabled());
}

TEST_F(FormReWeTest, EachMethodGivesItsPlan)
{
    struct Case {
        int item;
        const char* cost;
        const char* life;
        const char* rate;
        const char* title;
        int yearRow;         // grid row of year 1
        int amountCol;       // column of the first year's amount
        const char* amount;  // first year's amount
    };
    // Worked first years. Linear: 1000 / 4 = 250. Degressive: 25 % of 1000 = 250. Mixed: 20 % of
    // 10000 = 2000. Digital: the year digits sum to 1+2+3+4 = 10, so the first year is 4/10 of
    // 1000 = 400. The titles are compared exactly, so their leading and trailing spaces matter.
    const Case cases[] = {
        {AfaItemLinear, "1000", "4", nullptr, "LINEARE ABSCHREIBUNG", 2, 2, "250,00 \u20AC"},
        {AfaItemDegressive, "1000", "4", "25", "GEOMETRISCH-DEGRESSIVE ABSCHREIBUNG", 2, 2,
         "250,00 \u20AC"},
        {AfaItemMixed, "10000", "10", "20", "GEMISCHTE ABSCHREIBUNG", 2, 2, "2.000,00 \u20AC"},
        {AfaItemDigital, "1000", "4", nullptr, " ARITHMETISCH-DEGRESSIVE (DIGITALE) ABSCHREIBUNG",
         2, 2, "400,00 \u20AC"},
        {AfaItemComparison, "10000", "10", "20", "ABSCHREIBUNGSVERFAHREN IM VERGLEICH ", 2, 3,
         "2.000,00 \u20AC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A null rate leaves the rate field as the previous case left it. The linear and digital
        // cases do not rely on it.
        evaluate(c.item, c.cost, c.life, c.rate ? QString::fromLatin1(c.rate) : QString());
        EXPECT_TRUE(form->PanelAfaAus->Visible());
        EXPECT_FALSE(form->PanelAfaEin->Visible());
        EXPECT_FALSE(form->Memo->Visible());
        EXPECT_TRUE(form->PanelStringGrid->Visible());
        EXPECT_EQ(form->PanelStringGridTitel->Caption(), QString::fromLatin1(c.title));
        // Each case checks that the output panel replaces the entry panel and the memo.
        EXPECT_EQ(cell(c.amountCol, c.yearRow), QString::fromUtf8(c.amount));
        // After evaluation, the flag indexed by the method's item is set.
        EXPECT_TRUE(ReWe.Afa.AfaMethodFlags[c.item]);
    }
    // A fresh linear plan, so the summary labels describe 1000 written off over 4 years, which is
    // 250 per year.
    evaluate(AfaItemLinear, "1000", "4");
    EXPECT_EQ(form->LabelAfaAus1->Caption().trimmed(), "1.000,00 \u20AC");
    EXPECT_EQ(form->LabelAfaAus4->Caption().trimmed(), "4 Jahre");
    EXPECT_TRUE(form->LabelAfaAus2->Visible());
    EXPECT_EQ(form->LabelAfaAus2->Caption().trimmed(), "250,00 \u20AC pro Jahr");
    EXPECT_EQ(form->ReWeSettings.first(), "Anschaffungswert:");

    // "Neue Eingabe" keeps the fields.
    form->SpeedButtonAfaNeu->Click();
    EXPECT_TRUE(form->PanelAfaEin->Visible());
    EXPECT_TRUE(form->Memo->Visible());
    EXPECT_EQ(form->EditAfaEin1->Text(), "1000");
}

TEST_F(FormReWeTest, RefusedInputShowsTheMessageAndFocusesTheField)
{
    // The script collects the texts of the dialogs shown while the test runs.
    ui::DialogScript script;
    // Life 10 gives a linear rate of 10 %. Three times that is 30 %, which equals AfaMaxRate, so
    // 31 % is refused.
    evaluate(AfaItemDegressive, "1000", "10", "31");
    EXPECT_TRUE(form->PanelAfaEin->Visible());
    EXPECT_FALSE(form->PanelAfaAus->Visible());
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].startsWith(
        "Der degressive Abschreibungssatz darf lt. EStG nicht mehr als das Dreifache (30,00 %)"));
    // The refusal text is also kept in ReWe.ReWeMessage.
    EXPECT_EQ(ReWe.ReWeMessage, script.texts()[0]);
    EXPECT_EQ(Focused(), form->EditAfaEin3);
}

// A figure below 0 is refused with the entry open and the keys on it,
// never taken without its sign (a degressive -1 % is no plan at 1 %).
TEST_F(FormReWeTest, NegativeFiguresAreRefusedOnTheirField)
{
    struct Case {
        const char* what;
        int item;
        const char *cost, *life, *rate, *tax, *discount;
        TEdit* TFormReWe::*field;
    };
    // Each case breaks exactly one field. "100,01" shows that a tax rate above 100 is refused as
    // well, and figures use the decimal comma.
    const Case cases[] = {
        {"degressive rate -1", AfaItemDegressive, "1000", "10", "-1", "", "",
         &TFormReWe::EditAfaEin3},
        {"cost -1000", AfaItemLinear, "-1000", "10", "", "", "", &TFormReWe::EditAfaEin1},
        {"life -10", AfaItemDigital, "1000", "-10", "", "", "", &TFormReWe::EditAfaEin2},
        {"tax rate -1", AfaItemComparison, "1000", "10", "20", "-1", "8", &TFormReWe::EditZinsAfa1},
        {"tax rate 100,01", AfaItemEffect, "1000", "10", "20", "100,01", "8",
         &TFormReWe::EditZinsAfa1},
        {"discount -1", AfaItemComparison, "1000", "10", "20", "40", "-1",
         &TFormReWe::EditZinsAfa2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new script for each case, so the size of 1 counts only this case's dialog.
        ui::DialogScript script;
        evaluate(c.item, c.cost, c.life, c.rate, c.tax, c.discount);
        EXPECT_TRUE(form->PanelAfaEin->Visible());
        EXPECT_FALSE(form->PanelAfaAus->Visible());
        EXPECT_EQ(script.texts().size(), 1);
        EXPECT_EQ(Focused(), form->*c.field);
    }
}

// Enter in the life field writes the rate the life suggests and moves the focus on.
TEST_F(FormReWeTest, EnterInTheLifeFieldWritesTheRate)
{
    form->ButtonAfa->Click();
    form->RadioGroupAfaArt->SetItemIndex(AfaItemLinear);
    form->EditAfaEin2->SetFocus();
    form->EditAfaEin2->SetText("1");
    testing_ui::enter();
    // Life 1 gives 100 / 1 = 100 %. Linear needs no rate entry, so the focus skips to Auswertung.
    EXPECT_EQ(form->EditAfaEin3->Text(), "100,00");
    EXPECT_EQ(Focused(), form->BitBtnAfaAus);

    form->RadioGroupAfaArt->SetItemIndex(AfaItemDegressive);
    form->EditAfaEin2->SetFocus();
    form->EditAfaEin2->SetText("20");
    testing_ui::enter();
    // Life 20 gives 100 / 20 = 5 %, times 3 = 15 %, still under 30. The focus stays on the rate so
    // it can be edited.
    EXPECT_EQ(form->EditAfaEin3->Text(), "15,00");
    EXPECT_EQ(Focused(), form->EditAfaEin3);
}

// Enter and Tab run through the comparison's fields in the same order:
// the entry's column, then the two rates beside it, then "Auswertung"; the
// effect on taxes, without a rate field, from the life to the two rates.
TEST_F(FormReWeTest, EnterAndTabTakeTheFieldsInTheSameOrder)
{
    // The form must be shown and active for simulated Enter and Tab keys to reach the focused
    // widget.
    testing_ui::showActive(form);
    form->ButtonAfa->Click();
    for (const int item : {AfaItemComparison, AfaItemEffect})
        for (const bool byTab : {false, true}) {
            SCOPED_TRACE(byTab ? "Tab" : "Enter");
            form->RadioGroupAfaArt->SetItemIndex(item);
            QList<QWidget*> order{form->EditAfaEin1,  form->EditAfaEin2,  form->EditAfaEin3,
                                  form->EditZinsAfa1, form->EditZinsAfa2, form->BitBtnAfaAus};
            // The effect on taxes hides the rate field, so it drops out of the expected order.
            if (item == AfaItemEffect)
                order.removeOne(form->EditAfaEin3);
            form->EditAfaEin1->SetFocus();
            // Events are processed so that the focus change has landed before the first key is
            // sent.
            processEvents();
            for (int i = 1; i < order.size(); ++i) {
                if (byTab)
                    testing_ui::tab();
                else
                    testing_ui::enter();
                processEvents();
                // The index is printed so that a failure shows which step of the chain went wrong.
                EXPECT_EQ(Focused(), order[i]) << i;
            }
        }
}

TEST_F(FormReWeTest, UnitsAreEnteredInTheGridAndRefusedAboveTheLimit)
{
    ui::DialogScript script;
    form->ButtonAfa->Click();
    form->RadioGroupAfaArt->SetItemIndex(AfaItemOutput);
    // A value the last year's share of 300 units can book down to 1 €.
    form->EditAfaEin1->SetText("2000");
    form->EditAfaEin2->SetText("3");
    // Life 3 opens a units grid of one row per year.
    form->BitBtnLE->Click();
    EXPECT_TRUE(form->PanelStringGridEingabe->Visible());
    EXPECT_EQ(form->StringGrid->RowCount(), 3);
    // The entry bar and the grid are in front, the grid with the focus.
    EXPECT_FALSE(form->Memo->Visible());
    for (QWidget* w :
         std::initializer_list<QWidget*>{form->BitBtnGridEingabeEnde, form->StringGrid}) {
        // The point at each widget's centre, in form coordinates, must belong to the widget or a
        // child of it, so nothing covers it.
        const QPoint centre = w->mapTo(form, w->rect().center());
        EXPECT_TRUE(w->isAncestorOf(form->childAt(centre)) || form->childAt(centre) == w)
            << w->objectName().toStdString();
    }
    EXPECT_TRUE(form->StringGrid->isAncestorOf(Focused()) || Focused() == form->StringGrid);
    form->StringGrid->SetCells(1, 0, "100");
    form->StringGrid->SetCells(1, 1, "500001");
    form->StringGrid->SetCells(1, 2, "300");
    form->BitBtnGridEingabeEnde->Click();
    // The refusal names year 2 for grid row 1, because rows count from 0 and years from 1.
    EXPECT_EQ(script.texts().last(), AfaUnitsRefusal(2));
    EXPECT_TRUE(form->PanelStringGridEingabe->Visible());
    // The refused year's units stay at 0 and are not stored.
    EXPECT_EQ(ReWe.Afa.AfaUnits[1], 0);
    // The keys on the refused year's cell, its text kept.
    EXPECT_EQ(form->StringGrid->Row(), 1);
    EXPECT_EQ(form->StringGrid->Col(), 1);
    EXPECT_TRUE(form->StringGrid->isAncestorOf(Focused()) || Focused() == form->StringGrid);
    EXPECT_EQ(form->StringGrid->Cells(1, 1), "500001");

    // 500000 passes where 500001 did not, so the limit is inclusive.
    form->StringGrid->SetCells(1, 1, "500000");
    form->BitBtnGridEingabeEnde->Click();
    EXPECT_FALSE(form->PanelStringGridEingabe->Visible());
    EXPECT_TRUE(form->PanelAfaEin->Visible());
    EXPECT_EQ(ReWe.Afa.AfaUnits[1], 500000);

    form->BitBtnAfaAus->Click();
    // Total: 100 + 500000 + 300 = 500400. The grid prints it with a dot as thousands separator.
    EXPECT_EQ(ReWe.Afa.AfaUnitsTotal, 500400);
    EXPECT_EQ(cell(4, 5), "500.400");
    EXPECT_EQ(form->LabelAfaAus2a->Caption(), " Gesamtleistung:");

    // A life outside 1 … 10 opens no entry.
    form->SpeedButtonAfaNeuClick();
    form->EditAfaEin2->SetText("11");
    form->BitBtnLE->Click();
    EXPECT_EQ(script.texts().last(),
              "Fehler bei der Nutzungsdauer\nNutzungsdauer: eine ganze Zahl von 1 bis 10 Jahre");
    EXPECT_EQ(Focused(), form->EditAfaEin2);
}

// WIRKUNGEN shows no rate field: its rate is the one the life suggests,
// whether or not Enter was pressed in the life field, and for the life on
// screen, not an earlier one.
TEST_F(FormReWeTest, TheHiddenRateFollowsTheLifeWithoutEnter)
{
    ui::DialogScript script;
    struct Case {
        const char* earlierLife;  // confirmed with Enter before; empty: never
        const char* life;
        double rate;
    };
    for (const Case& c :
         {Case{"", "20", 15}, Case{"", "10", 30}, Case{"20", "50", 6}, Case{"50", "25", 12}}) {
        SCOPED_TRACE(c.life);
        form->ButtonAfa->Click();
        form->RadioGroupAfaArt->SetItemIndex(AfaItemEffect);
        ASSERT_TRUE(form->EditAfaEin3->isHidden());
        form->EditAfaEin1->SetText("10000");
        form->EditZinsAfa1->SetText("35");
        form->EditZinsAfa2->SetText("8");
        // A non-empty earlier life is typed and confirmed with Enter before the life on screen
        // replaces it.
        if (*c.earlierLife) {
            form->EditAfaEin2->SetFocus();
            form->EditAfaEin2->SetText(c.earlierLife);
            testing_ui::enter();
        }
        form->EditAfaEin2->SetText(c.life);
        form->BitBtnAfaAus->Click();
        // No dialog may appear. On failure, the joined texts show which one did.
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
        EXPECT_TRUE(form->PanelAfaAus->Visible());
        EXPECT_DOUBLE_EQ(ReWe.Afa.AfaRate, c.rate);
        // Cleared so the next case starts with no dialogs counted.
        script.clearShown();
    }
}

TEST_F(FormReWeTest, ComparisonSwitchesBetweenItsTablesAndPrintsWiderColumns)
{
    evaluate(AfaItemComparison, "10000", "10", "20", "40", "5");
    // The comparison table has 7 columns, the tax table 10, and BitBtn5 returns to the 7-column
    // table.
    EXPECT_EQ(form->StringGrid->ColCount(), 7);
    EXPECT_TRUE(form->PanelAfa6->Visible());
    EXPECT_TRUE(form->BitBtnAfaSteuer->Visible());
    EXPECT_EQ(form->LabelAfa6a[0]->Caption().trimmed(), "10.000,00 \u20AC");
    form->BitBtnAfaSteuer->Click();
    EXPECT_EQ(form->StringGrid->ColCount(), 10);
    EXPECT_EQ(form->StringGrid->Cells(2, 0).trimmed(), "AB-");
    EXPECT_EQ(CellsCutOff(*form->StringGrid), QStringList());  // "DEGRESSIVE", "SCHREIBUNG" whole
    form->BitBtn5->Click();
    EXPECT_EQ(form->StringGrid->ColCount(), 7);

    // The column widths are saved before printing so the test can check that printing leaves the
    // grid as it was.
    QList<int> widths;
    for (int c = 0; c < 7; ++c)
        widths << form->StringGrid->ColWidths(c);
    ui::TPrinter& printer = ui::Printer();
    // The printer and its canvas are set to record, and the print dialog hook answers true as if
    // confirmed, so the printed texts can be searched afterwards.
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    printer.Canvas().ClearRecord();
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->SpeedButtonAfaDruck->Click();
    EXPECT_NE(printer.Canvas().FirstText("ABSCHREIBUNGSVERFAHREN IM VERGLEICH "), nullptr);
    // The hooks are reset so that later tests print under the default settings.
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
    // Printing the comparison switches ForceLandscape on; TearDown clears it again.
    EXPECT_TRUE(ForceLandscape);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(form->StringGrid->ColWidths(c), widths[c]) << c;
    EXPECT_TRUE(form->PanelStringGrid->Visible());
}

// The comparison and the effect show six summary pairs where a single
// method shows its four labels: only the pairs of the view on screen are
// visible, none with the values of an earlier plan beneath them.
TEST_F(FormReWeTest, SummaryPairsAndSingleMethodLabelsTakeTurns)
{
    const QList<TLabel*> single = {form->LabelAfaAus1a, form->LabelAfaAus1,  form->LabelAfaAus4a,
                                   form->LabelAfaAus4,  form->LabelAfaAus3a, form->LabelAfaAus3};
    struct Case {
        int item;
        bool summary;
    };
    // The views alternate between single methods and summaries, so each view follows one of the
    // other kind. Any label left behind by the previous plan would show up here.
    for (const Case& c :
         {Case{AfaItemLinear, false}, Case{AfaItemComparison, true}, Case{AfaItemDegressive, false},
          Case{AfaItemEffect, true}, Case{AfaItemLinear, false}}) {
        SCOPED_TRACE(c.item);
        // Every case gets the same figures, so only the method differs.
        evaluate(c.item, "10000", "10", "20", "40", "5");
        ASSERT_TRUE(form->PanelAfaAus->Visible());
        EXPECT_EQ(form->PanelAfa6->Visible(), c.summary);
        for (TLabel* l : single)
            EXPECT_EQ(l->Visible(), !c.summary) << l->Name().toStdString();
    }
}

TEST_F(FormReWeTest, EffectTableFollowsEachSituation)
{
    evaluate(AfaItemEffect, "10000", "10", "20", "40", "0");
    EXPECT_TRUE(form->RadioGroupAfaWirk->Visible());
    // The effect table has 8 columns.
    EXPECT_EQ(form->StringGrid->ColCount(), 8);
    for (int wirk = 0; wirk < 6; ++wirk) {
        form->RadioGroupAfaWirk->SetItemIndex(wirk);
        // After SetItemIndex, OnClick is called explicitly, so the table rebuild runs through the
        // handler a click uses.
        form->RadioGroupAfaWirk->OnClick();
        EXPECT_EQ(form->PanelStringGridTitel->Caption(),
                  "WIRKUNG AUF GEWINN und STEUERN :  " + form->RadioGroupAfaWirk->Items()[wirk]);
        // The odd situations are the loss cases, and their header cell changes with them.
        EXPECT_EQ(ReWe.Afa.EffLossCase, wirk % 2 == 1);
        EXPECT_EQ(cell(4, 0), wirk % 2 ? "GuV vor" : "Gewinn vor");
    }
    form->RadioGroupAfaWirk->SetItemIndex(0);
    form->RadioGroupAfaWirk->OnClick();
    // Back to the first situation, where the figure is checked with the discount 0 entered above.
    EXPECT_EQ(cell(4, 2), "3.500 \u20AC");
}

// A degressive rate equal to the linear one: the bars of the first years
// are equally high. The names of the comparison charts, with and without
// the taxes, stand clear of every bar.
TEST_F(FormReWeTest, ComparisonChartsKeepTheirNamesOffTheBars)
{
    CreateChartWindow();
    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    canvas.SetRecording(true);
    // For a ten-year life, the degressive rate of 10 equals the linear 100 / 10 = 10 %. The large
    // cost tests the label placement with big amounts.
    evaluate(AfaItemComparison, "100000000000", "10", "10", "40", "8");
    for (bool taxes : {false, true}) {
        // The second pass draws the chart of the tax table.
        if (taxes)
            form->BitBtnAfaSteuer->Click();
        form->SpeedButtonAfaGrafik->Click();
        processEvents();
        // One drawing at one size: the record of a redraw after a resize.
        canvas.ClearRecord();
        FormDiagramm->resize(FormDiagramm->width() - 20, FormDiagramm->height());
        processEvents();
        QList<QRect> bars;
        for (const ui::CanvasOp& op : canvas.Record())
            if (op.Kind == ui::CanvasOpKind::Rectangle)
                bars << QRect(op.P1, op.P2).normalized().adjusted(1, 1, -1, -1);
        ASSERT_FALSE(bars.isEmpty());
        for (const ui::CanvasOp& op : canvas.Record()) {
            if (op.Kind != ui::CanvasOpKind::Text ||
                !QStringList({"degressiv", "gemischt", "linear"}).contains(op.Text))
                continue;
            // A name's box starts at its drawing point and takes the size the canvas measures for
            // the text.
            const QRect name(op.P1, QSize(canvas.TextWidth(op.Text), canvas.TextHeight(op.Text)));
            for (const QRect& bar : bars)
                EXPECT_FALSE(name.intersects(bar)) << op.Text.toStdString() << " taxes " << taxes;
        }
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
    }
}

TEST_F(FormReWeTest, GrafikDrawsTheChartOfEachMethodAndRedrawsOnResize)
{
    CreateChartWindow();
    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    canvas.SetRecording(true);
    // Showing a chart hides this form and shows the chart window with module, chart number and
    // title set. The record is cleared first so that only this drawing is searched.
    auto showChart = [&] {
        canvas.ClearRecord();
        form->SpeedButtonAfaGrafik->Click();
        processEvents();
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(FormDiagramm->isVisible());
        EXPECT_EQ(FormDiagramm->ModuleNo, Module::Rechnungswesen);
        EXPECT_EQ(FormDiagramm->ChartNo, 702);
        EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Abschreibungen");
    };
    auto drawn = [&](const QString& title) { return canvas.FirstText(title) != nullptr; };
    auto back = [&] {
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
        EXPECT_TRUE(form->isVisible());
    };
    struct Case {
        int item;
        const char* rate;
        const char* title;
    };
    const Case cases[] = {
        {AfaItemLinear, nullptr, "Lineare Abschreibungsbeträge"},
        {AfaItemDegressive, "20", "Degressive Abschreibungsbeträge"},
        {AfaItemMixed, "20", "Abschreibungsbeträge bei gemischter Abschreibung"},
        {AfaItemDigital, nullptr, "Abschreibungsbeträge bei digitaler Abschreibung"},
        {AfaItemComparison, "20", "Abschreibungsbeträge bei verschiedenen Abschreibungsverfahren"},
        {AfaItemEffect, "20",
         "Verlust/Gewinn vor Steuern bei verschiedenen Abschreibungsverfahren"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        evaluate(c.item, "10000", "10", c.rate ? QString::fromLatin1(c.rate) : QString(), "40",
                 "5");
        showChart();
        EXPECT_TRUE(drawn(QString::fromUtf8(c.title)));
        canvas.ClearRecord();
        // The record is cleared and the window resized, so finding the title again proves the
        // chart was redrawn at the new size.
        FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
        processEvents();
        EXPECT_TRUE(drawn(QString::fromUtf8(c.title)));
        back();
    }

    // The comparison draws the tax chart while the tax table is shown.
    evaluate(AfaItemComparison, "10000", "10", "20", "40", "5");
    form->BitBtnAfaSteuer->Click();
    showChart();
    EXPECT_TRUE(drawn("Steuerminderung bei verschiedenen Abschreibungsverfahren"));
    back();
    form->BitBtn5->Click();
    showChart();
    EXPECT_TRUE(drawn("Restwertentwicklung bei verschiedenen Abschreibungsverfahren"));
    back();

    // Rate 0: the table writes everything off in the last year; the chart
    // shows that figure.
    ui::DialogScript script;
    // A rate of 0 must not produce the message that no chart is possible.
    evaluate(AfaItemDegressive, "10000", "10", "0");
    showChart();
    EXPECT_FALSE(script.texts().contains("Mit diesen Daten keine Grafik möglich!"));
    EXPECT_TRUE(drawn("Degressive Abschreibungsbeträge"));
    back();
}

TEST_F(FormReWeTest, EndButtonAsksOnceAndTheCloseBoxAsksAgainAfterNo)
{
    ui::DialogScript script;
    // The first question is answered no: the form stays and the shared flag stays false.
    script.no();
    form->SpeedButtonEnde->Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(ReWeQuitConfirmed);
    script.no();
    // The close box asks the same question again after an earlier no.
    form->Close();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    script.yes();
    // A yes hides the form and sets ReWeQuitConfirmed.
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ReWeQuitConfirmed);
    // Three answers, three identical questions: neither the end button nor the close box skips
    // one.
    EXPECT_EQ(script.texts(),
              QStringList({"Wollen Sie den Programmteil Rechnungswesen wirklich beenden?",
                           "Wollen Sie den Programmteil Rechnungswesen wirklich beenden?",
                           "Wollen Sie den Programmteil Rechnungswesen wirklich beenden?"}));
}

TEST_F(FormReWeTest, CostButtonOpensTheRegisteredCostFormModallyInItsPlace)
{
    // Nothing registered under the cost form's caption: nothing opens.
    form->ButtonKosten->Click();
    EXPECT_TRUE(form->isVisible());

    TForm* costForm = nullptr;
    // The cost form is registered under its caption, and costForm is handed in by reference to
    // receive the opened form.
    RegisterMenuTopic<TForm>(QStringLiteral("Kostenrechnung"), costForm);
    bool shownModally = false;
    bool thisFormHidden = false;
    // The click runs the cost form modally and returns only once it closes. This zero-delay timer
    // fires inside that modal loop, records what is shown, and closes the form.
    QTimer::singleShot(0, qApp, [&] {
        shownModally = costForm && costForm->isVisible() && costForm->IsModal();
        thisFormHidden = !form->isVisible();
        ReWeQuitConfirmed = true;  // what a confirmed leave there leaves behind
        if (costForm)
            costForm->Close();
    });
    ui::DialogScript script;
    form->ButtonKosten->Click();
    EXPECT_TRUE(shownModally);
    EXPECT_TRUE(thisFormHidden);
    // After the modal form closes, the registered pointer is back to nullptr.
    EXPECT_EQ(costForm, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The shared byte lets the close box pass without a question.
    form->Close();
    processEvents();
    // No question is asked this time, so the script stays empty.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(script.texts().isEmpty());
    // The registration is removed so later tests find nothing under this caption.
    UnregisterMenuTopic(QStringLiteral("Kostenrechnung"));
}

}  // namespace

namespace {

// The depreciation method flipped over typed figures and back: the figures
// stay, and the plan is the typed case's.
TEST_F(FormReWeTest, MethodsFlippedOverTypedFiguresGiveTheTypedCase)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    // The whole grid is taken as one row per line, cells joined with '|', so two plans compare
    // cell by cell.
    const auto plan = [this] {
        QStringList cells;
        for (int r = 0; r < form->StringGrid->RowCount(); ++r)
            cells << form->StringGrid->Rows(r).join(QLatin1Char('|'));
        return cells;
    };
    form->ButtonAfa->Click();
    form->RadioGroupAfaArt->SetItemIndex(AfaItemDegressive);
    form->EditAfaEin1->SetFocus();
    // Typing the cost, Enter, the life and Enter leaves the focus on the rate holding the rate the
    // life suggests.
    testing_ui::type("10000\r5\r");
    form->EditAfaEin3->SetFocus();
    // The backspaces erase that suggested rate before 20 is typed.
    testing_ui::type("\b\b\b\b\b\b20");
    form->BitBtnAfaAus->Click();
    ASSERT_TRUE(form->PanelAfaAus->Visible());
    const QStringList typed = plan();
    form->SpeedButtonAfaNeu->Click();
    // Every other method is flipped through over the typed figures, ending back on degressive.
    for (int item :
         {AfaItemLinear, AfaItemEffect, AfaItemOutput, AfaItemComparison, AfaItemDegressive})
        form->RadioGroupAfaArt->SetItemIndex(item);
    EXPECT_EQ(form->EditAfaEin1->Text(), "10000");
    EXPECT_EQ(form->EditAfaEin3->Text(), "20");
    form->BitBtnAfaAus->Click();
    // The plan must match the typed one exactly, and no dialog may be left pending.
    EXPECT_EQ(plan(), typed);
    EXPECT_EQ(script.pending(), 0);
}

}  // namespace
