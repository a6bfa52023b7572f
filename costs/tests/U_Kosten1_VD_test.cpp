// "Vollkosten/Deckungsbeitrag" driven as a user drives it: a programme
// entered with its rates, quantities and prices, all five outputs, the
// fixed share, a deletion with the kept fixed costs, the print and the
// "*.vkd" files.
#include "costs/tests/VollkostenFormFixture.h"

#include "rtl/RecordFile.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>

#include "testsupport/ControlsTestSupport.h"

#include "testsupport/PrintQString.h"

namespace {

class FormKostenVDTest : public VollkostenFormFixture {
protected:
    FormKostenVDTest() : VollkostenFormFixture("VKdbr") {}

    CostUnitProgramme& P() { return Kosten.KostenVoll.Programme; }
    ContributionData& C() { return Kosten.KostenVoll.Contribution; }
    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r); }

    // Chooses an output; the bottom sheet's record starts afresh.
    void Output(int item)
    {
        form->BlattU->Canvas().ClearRecord();
        form->RadioGroupVDAus->SetItemIndex(-1);
        form->RadioGroupVDAus->SetItemIndex(item);
    }
    void Change(int item)
    {
        form->RadioGroupVDAendern->SetItemIndex(-1);
        form->RadioGroupVDAendern->SetItemIndex(item);
    }
    // Types one column of a change grid, from its first row on, and ends the entry.
    void EnterColumn(int col, int firstRow, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            form->StringGrid->SetCells(col, firstRow + i, texts[i]);
        form->BitBtnVDEinEnde->Click();
    }

    // Two products per unit (A: FM 100, FL 50; B: FM 200, FL 100), rates
    // 10/20/10/0, quantities 10 and 5, prices 250 and 400: full-cost
    // results 630 and 130, overheads 370 each.
    void TwoProducts()
    {
        Products({{"A", "100", "50", "0", "0"}, {"B", "200", "100", "0", "0"}});
        Change(0);
        EnterColumn(2, 2, {"10", "5"});
        Change(1);
        // A grid of prices is titled by its prices.
        EXPECT_EQ(form->PanelStringGridTitel->Caption(),
                  QStringLiteral("PRODUKTIONSPROGRAMM: S T Ü C K P R E I S E  in €"));
        EnterColumn(2, 1, {"250", "400"});
    }

    // Products per unit (name, FM, FL, SEK/Ft, SEK/Vt), rates 10/20/10/0,
    // evaluated, no output chosen.
    void Products(const QList<QStringList>& rows)
    {
        form->BlattU->Canvas().SetRecording(true);
        form->ButtonVK->Click();
        form->RadioGroupVK->SetItemIndex(3);
        form->SpinEditVD->SetValue(int(rows.size()));
        form->RadioGroupVD->SetItemIndex(0);
        form->BitBtnVDEin->Click();
        for (int k = 1; k <= rows.size(); ++k)
            for (int c = 0; c < 5; ++c)
                form->StringGrid->SetCells(c + 1, k, rows[k - 1][c]);
        form->BitBtnDatenEin->Click();
        form->RadioGroupVDEingabe->SetItemIndex(1);
        TEdit* edits[] = {form->EdittraegerEin1, form->EdittraegerEin2, form->EdittraegerEin3,
                          form->EdittraegerEin4};
        const char* rates[] = {"10", "20", "10", "0"};
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(QString::fromLatin1(rates[i]));
        form->BitBtnZuschlag->Click();
        form->BitBtnVDAus->Click();
    }

    // The product names the grid shows in its name row.
    QStringList ShownNames() const
    {
        QStringList names;
        for (int c = 1; c < form->StringGrid->ColCount(); ++c)
            names << Cell(c, 1).trimmed();
        return names;
    }

    static void ExpectWholeChoices(std::initializer_list<TRadioGroup*> groups)
    {
        for (TRadioGroup* g : groups)
            for (int i = 0; i < g->Items().size(); ++i)
                EXPECT_EQ(g->Button(i)->text(), g->Items()[i]);
    }

    // The result lines drawn on the bottom sheet.
    QStringList ResultLines() const { return form->BlattU->Canvas().Texts(); }
};

TEST_F(FormKostenVDTest, StartOffersEntryAndOpenOnly)
{
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(3);
    EXPECT_TRUE(form->PanelVD->Visible());
    EXPECT_TRUE(form->PanelVDEin->Visible());
    EXPECT_FALSE(form->PanelVDAus->Visible());
    EXPECT_TRUE(form->BitBtnVDEin->Visible());
    EXPECT_TRUE(form->BitBtnVDLaden->Visible());
    EXPECT_FALSE(form->BitBtnVDAus->Visible());
    EXPECT_FALSE(form->BitBtnVDSpeichern->Visible());
    EXPECT_TRUE(P().ContributionMode);
    EXPECT_EQ(form->Memo->Lines().value(1), "    VOLLKOSTENRECHNUNG und DECKUNGSBEITRAGSRECHNUNG");
    EXPECT_EQ(form->PanelVoll->Height(), form->PanelVD->Height() + form->PanelVollTitel->Height() +
                                             form->RadioGroupVK->Height() + 2);

    script.clearShown();
    form->BitBtnVDAusClick();
    EXPECT_EQ(script.texts(), QStringList{"Bitte erst Zuschlagssätze eingeben!"});

    // Every choice shows its whole text (a group shortens what does not fit).
    testing_ui::showActive(form);
    testing_ui::processEvents();
    ExpectWholeChoices({form->RadioGroupVD, form->RadioGroupVDEingabe});
}

TEST_F(FormKostenVDTest, NoEarlierTitleOrTableStandsOverTheChoiceMade)
{
    // A plant comparison leaves its table's title on the grid panel.
    RunPlantComparison();
    ASSERT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("Kostenvergleich von Produktionsanlagen"));

    // "PRODUKTDATEN" chosen straight away, without "Eingabe" first.
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(3);
    form->SpinEditVD->SetValue(1);
    form->RadioGroupVDEingabe->SetItemIndex(0);
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("EINGABE: E I N Z E L K O S T E N  je Stück in €"));
    for (int c = 0; c < 5; ++c)
        form->StringGrid->SetCells(c + 1, 1, QStringList{"A", "100", "50", "0", "0"}[c]);
    form->BitBtnDatenEin->Click();
    form->RadioGroupVDEingabe->SetItemIndex(1);
    TEdit* edits[] = {form->EdittraegerEin1, form->EdittraegerEin2, form->EdittraegerEin3,
                      form->EdittraegerEin4};
    for (TEdit* e : edits)
        e->SetText(QStringLiteral("10"));
    form->BitBtnZuschlag->Click();
    form->BitBtnVDAus->Click();
    // No output chosen yet: the entry grid does not stay under an empty title.
    EXPECT_FALSE(form->PanelStringGrid->Visible());

    // Per unit without quantities: the full costs per unit show, the totals
    // refuse, and the unit table must not stay under the totals' choice.
    Output(1);
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    script.clearShown();
    Output(2);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Erst Produktionsmengen eingeben!")});
    EXPECT_FALSE(form->PanelStringGrid->Visible());
}

TEST_F(FormKostenVDTest, PrintOfAnotherOutputCarriesNoEarlierResultLines)
{
    TwoProducts();
    script.input(QStringLiteral("50"));
    Output(4);
    ASSERT_FALSE(form->KostenPrintList.isEmpty());

    // The full costs in total, printed after the contribution totals.
    Output(2);
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnVDDruck->Click();
    EXPECT_NE(printer.Canvas().FirstText("VOLLKOSTENRECHNUNG (GESAMTGRÖSSEN) "), nullptr);
    for (const char* line : {"Deckungsbeitrag:", "- FIXE KOSTEN ", "= BETRIEBSERGEBNIS"})
        EXPECT_EQ(printer.Canvas().FirstText(QString::fromUtf8(line)), nullptr) << line;
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
}

TEST_F(FormKostenVDTest, AllOutputsFixedShareDeletionAndPrint)
{
    TwoProducts();
    ASSERT_TRUE(P().QuantitiesValid);
    ASSERT_TRUE(P().PriceInputValid);

    Output(0);
    EXPECT_EQ(Cell(1, 1), "A");
    testing_ui::showActive(form);
    testing_ui::processEvents();
    ExpectWholeChoices({form->RadioGroupVDAus, form->RadioGroupVDAendern});
    Output(1);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), " VOLLKOSTENRECHNUNG (STÜCKGRÖSSEN)");
    Output(2);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "VOLLKOSTENRECHNUNG (GESAMTGRÖSSEN) ");
    EXPECT_EQ(form->StringGrid->Cells(1, 16), "           630 €");

    // Contribution per unit at a fixed share of 50 %: the first dialog offers 0.
    script.clearShown();
    script.input(QStringLiteral("50"));
    Output(3);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().caption, "Fixe Kosten: (% der Gemeinkosten)");
    EXPECT_EQ(script.last().inputDefault, "0");
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DECKUNGSBEITRAGSRECHNUNG (STÜCKGRÖSSEN)");
    EXPECT_EQ(Cell(0, 8), "     var. Gemeinkosten");
    EXPECT_EQ(Cell(1, 8), "         18,50 €");
    EXPECT_EQ(Cell(1, 9), "         81,50 €");
    EXPECT_EQ(Cell(2, 9), "         63,00 €");

    // Totals: the operating result equals the full-cost result, 760.
    script.input(QStringLiteral("50"));
    Output(4);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DECKUNGSBEITRAGSRECHNUNG (GESAMTGRÖSSEN)");
    EXPECT_EQ(form->StringGrid->ColCount(), 4);
    EXPECT_EQ(Cell(3, 12), "               1.130");
    EXPECT_TRUE(form->PanelBlattU->Visible());
    EXPECT_TRUE(ResultLines().contains(
        QStringLiteral("Umsatz bei der Gewinnschwelle:              1.473 €")))
        << ResultLines().join('|').toStdString();
    const ui::CanvasOp* result =
        form->BlattU->Canvas().FirstText(QStringLiteral("= BETRIEBSERGEBNIS"));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->Font.Bold);
    const ui::CanvasOp* share =
        form->BlattU->Canvas().FirstText(QStringLiteral("( = 50,00 % der Gemeinkosten)"));
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->Font.Bold);
    EXPECT_EQ(form->KostenPrintList.value(11), "     760 €");

    // Printed in landscape with the result triples; landscape is cleared again.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnVDDruck->Click();
    EXPECT_FALSE(ForceLandscape);
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    EXPECT_NE(printer.Canvas().FirstText("= BETRIEBSERGEBNIS"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("DECKUNGSBEITRAGSRECHNUNG (GESAMTGRÖSSEN)"), nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // The small button explains what a deletion does to the fixed costs.
    form->BitBtn6->Click();
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->Memo->Lines().value(2),
              "müssen die entsprechenden Datensätze tatsächlich gelöscht werden.");

    // Deleting B keeps its fixed overheads (185) in the contribution result.
    script.clearShown();
    script.input(QStringLiteral("2"));
    Change(7);
    EXPECT_EQ(script.last().text, "Der Datensatz Nr. 2 (B) wurde gelöscht.");
    EXPECT_TRUE(P().ProductDeleted);
    EXPECT_TRUE(form->RadioGroupVDAendern->Visible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());

    script.clearShown();
    script.cancel();  // re-enters the current share
    Output(4);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].text,
              "Wenn der bisherige Fixkostenanteil von  50 % geändert wird, werden die "
              "Fix-\n kosten des aus dem Sortiment gestrichenen Artikels nicht mehr "
              "berücksichtigt ! \n Aus dem Sortiment gestrichen: B");
    EXPECT_TRUE(
        script.shown()[2].text.startsWith("  Sie haben eine Sortimentsbereinigung vorgenommen."));
    EXPECT_EQ(script.shown()[2].text.count('\n'), 7);
    EXPECT_TRUE(script.shown()[2].text.endsWith("\n  Aus dem Sortiment gestrichen: B"));
    EXPECT_DOUBLE_EQ(C().FixedCosts, 370);
    EXPECT_DOUBLE_EQ(C().OperatingResult, 630 - 185);
    EXPECT_TRUE(ResultLines().contains(QStringLiteral("- FIXE KOSTEN ")));

    // Another change asks first; No leaves data, kept costs and the screen
    // as they were: the result sheet under its chosen output.
    const QString title = form->PanelStringGridTitel->Caption();
    script.clearShown();
    script.no();
    Change(0);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Confirmation);
    EXPECT_TRUE(
        script.last().text.startsWith("Achtung! Nach Datenänderung wird der Fixkostenanteil\n"));
    EXPECT_TRUE(P().ProductDeleted);
    EXPECT_EQ(P().ProductCount, 1);
    EXPECT_FALSE(form->BitBtnVDEinEnde->Visible());
    EXPECT_TRUE(form->RadioGroupVDAus->Visible());
    EXPECT_EQ(form->RadioGroupVDAus->ItemIndex(), 4);
    EXPECT_TRUE(form->PanelBlattU->isVisible());
    EXPECT_TRUE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), title);
    EXPECT_TRUE(form->BitBtnVDNeu->isVisible());
    EXPECT_EQ(form->RadioGroupVDAendern->ItemIndex(), -1);
    script.cancel();
    Output(4);
    EXPECT_DOUBLE_EQ(C().FixedCosts, 370);

    // "FIXKOSTEN": Yes, then a new share; the kept costs are dropped.
    script.clearShown();
    script.yes();
    script.input(QStringLiteral("40"));
    Change(4);
    EXPECT_FALSE(P().ProductDeleted);
    script.clearShown();
    script.cancel();
    Output(4);
    EXPECT_EQ(script.texts().size(), 1);          // the share dialog only
    EXPECT_DOUBLE_EQ(C().FixedCosts, 370 * 0.4);  // A alone
    EXPECT_FALSE(C().FixedCostsKept);
}

// Each deletion asks for a number in front of the programme as it stands,
// deletes the product shown under it and names it; the notes on the kept
// fixed costs name every product deleted. A change answered "Ja" gives
// them up, and its grid has its own title.
TEST_F(FormKostenVDTest, DeletionsShowTheProgrammeAsItStands)
{
    Products({{"Alpha", "100", "50", "0", "0"},
              {"Beta", "200", "100", "0", "0"},
              {"Gamma", "50", "20", "0", "0"}});
    Change(0);
    EnterColumn(2, 2, {"10", "5", "20"});
    Output(0);
    ASSERT_EQ(ShownNames(), QStringList({"Alpha", "Beta", "Gamma"}));
    script.input(QStringLiteral("50"));
    Output(4);

    struct Step {
        const char* answer;
        QStringList behindQuestion;  // the names shown while the number is asked
        const char* message;
        QStringList behindMessage;  // and while the deletion is reported
    };
    const Step steps[] = {
        {"1",
         {"Alpha", "Beta", "Gamma"},
         "Der Datensatz Nr. 1 (Alpha) wurde gelöscht.",
         {"Beta", "Gamma"}},
        {"2", {"Beta", "Gamma"}, "Der Datensatz Nr. 2 (Gamma) wurde gelöscht.", {"Beta"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.answer);
        QList<QStringList> behind;
        QString title;
        script.onShown = [&](const ui::DialogRecord&) {
            behind << (form->PanelStringGrid->isVisibleTo(form) ? ShownNames() : QStringList());
            title = form->PanelStringGridTitel->Caption();
        };
        script.clearShown();
        script.input(QString::fromLatin1(step.answer));
        Change(7);
        script.onShown = nullptr;
        EXPECT_EQ(behind, (QList<QStringList>{step.behindQuestion, step.behindMessage}));
        EXPECT_EQ(title, "Produktionsprogramm");
        EXPECT_EQ(script.last().text, QString::fromUtf8(step.message));
    }
    Output(0);
    EXPECT_EQ(ShownNames(), QStringList{"Beta"});

    const QString deleted = QStringLiteral("Aus dem Sortiment gestrichen: Alpha, Gamma");
    script.clearShown();
    script.cancel();
    Output(4);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_TRUE(script.shown()[0].text.endsWith("berücksichtigt ! \n " + deleted));
    EXPECT_TRUE(script.shown()[2].text.endsWith("\n  " + deleted));

    // "DATENSATZ HINZUFÜGEN" after "Ja": no note of the deletion is left,
    // and the entry is titled as what it is.
    script.clearShown();
    script.yes();
    Change(5);
    EXPECT_FALSE(P().ProductDeleted);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Datensatz hinzufügen");
    form->StringGrid->SetCells(1, 1, QStringLiteral("Delta"));
    form->BitBtnVDEinEnde->Click();
    script.clearShown();
    script.cancel();
    Output(4);
    EXPECT_EQ(script.shown().size(), 1) << script.texts().join('|').toStdString();
}

TEST_F(FormKostenVDTest, ShareZeroAndHundredAndNoBreakEven)
{
    TwoProducts();
    // 0 %: all overheads variable, the result is the contribution.
    script.input(QStringLiteral("0"));
    Output(4);
    EXPECT_DOUBLE_EQ(C().FixedCosts, 0);
    EXPECT_DOUBLE_EQ(C().OperatingResult, C().TotalContribution);
    // The next dialog offers 0 again; re-entering it counts as a change.
    script.clearShown();
    script.input(QStringLiteral("0"));
    Output(4);
    EXPECT_EQ(script.last().inputDefault, "0");

    // 100 %: contribution per unit = price - direct costs.
    script.input(QStringLiteral("100"));
    Output(3);
    EXPECT_EQ(Cell(1, 9), "        100,00 €");  // 250 - 100 - 50

    // No prices, no revenue: no break-even line, wide figures.
    Change(1);
    EnterColumn(2, 1, {"0", "0"});
    script.input(QStringLiteral("50"));
    Output(4);
    const QStringList lines = ResultLines();
    EXPECT_FALSE(lines.join('|').contains("Gewinnschwelle"));
    // fixed costs and result as "%20.0m" without a break-even revenue
    EXPECT_TRUE(lines.contains(QStringLiteral("               370 €")))
        << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("            -3.740 €")))
        << lines.join('|').toStdString();
    EXPECT_EQ(form->KostenPrintList.value(0), "Deckungsbeitrag:");
}

TEST_F(FormKostenVDTest, VkdSavedReopenedSavedAgainMatchesTheCostUnitRecord)
{
    TwoProducts();
    form->BitBtnVDNeu->Click();
    EXPECT_TRUE(form->PanelVDEin->Visible());
    script.clearShown();
    script.fileName(DataPath("zwei.vkd"));
    form->BitBtnVDSpeichern->Click();
    EXPECT_EQ(script.last().text, "Datei wurde gespeichert!");
    const ui::DialogRecord& save = script.shown().value(0);
    EXPECT_EQ(save.defaultExt, "vkd");
    EXPECT_EQ(save.filter, "Vollkosten/Deckungsbeitrag|*.vkd");
    EXPECT_TRUE(save.initialDir.endsWith("kosten\\VKdbr") ||
                save.initialDir.endsWith("kosten/VKdbr"))
        << save.initialDir.toStdString();
    QByteArray saved;
    ASSERT_TRUE(rtl::ReadFileBytes(DataPath("zwei.vkd"), saved));
    EXPECT_EQ(saved, EncodeTraegerRecord(P()));

    // A fresh start, the file opened: both spin edits follow its count.
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(3);
    EXPECT_EQ(P().Slot(1).Name, QString());
    script.fileName(DataPath("zwei.vkd"));
    form->BitBtnVDLaden->Click();
    EXPECT_EQ(script.last().text, "Datei wurde geöffnet!");
    EXPECT_EQ(form->SpinEditVD->Value(), 2);
    EXPECT_EQ(form->SpinEdittraeger->Value(), 2);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "Produktdaten");
    EXPECT_EQ(Cell(1, 2), "B");
    EXPECT_TRUE(form->BitBtnVDAus->Visible());
    script.fileName(DataPath("wieder.vkd"));
    form->BitBtnVDSpeichern->Click();
    QByteArray again;
    ASSERT_TRUE(rtl::ReadFileBytes(DataPath("wieder.vkd"), again));
    EXPECT_EQ(again, saved);

    // A record with a count outside 0..5 changes nothing.
    QByteArray bad = saved;
    bad[0] = 7;
    QFile f(DataPath("kaputt.vkd"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bad);
    f.close();
    form->SpinEditVD->SetValue(1);
    P().ProductCount = 2;
    script.fileName(DataPath("kaputt.vkd"));
    form->BitBtnVDLaden->Click();
    EXPECT_TRUE(script.last().text.startsWith("Fehler beim Öffnen der Datei!\n"));
    EXPECT_EQ(P().ProductCount, 2);
    EXPECT_EQ(P().Slot(2).Name, "B");
    EXPECT_EQ(form->SpinEditVD->Value(), 1);
}

// The file holds no rates: opened over a case with rates of its own, the
// evaluation asks for them again.
TEST_F(FormKostenVDTest, OpenedFileAsksForRatesInsteadOfTakingThoseOfTheCaseBefore)
{
    TwoProducts();
    form->BitBtnVDNeu->Click();
    script.fileName(DataPath("raten.vkd"));
    form->BitBtnVDSpeichern->Click();

    form->RadioGroupVDEingabe->SetItemIndex(-1);
    form->RadioGroupVDEingabe->SetItemIndex(1);
    for (TEdit* e : {form->EdittraegerEin1, form->EdittraegerEin2, form->EdittraegerEin3,
                     form->EdittraegerEin4})
        e->SetText(QStringLiteral("30"));
    form->BitBtnZuschlag->Click();
    ASSERT_TRUE(P().RatesEntered);
    script.fileName(DataPath("raten.vkd"));
    form->BitBtnVDLaden->Click();
    script.clearShown();
    form->BitBtnVDAus->Click();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Bitte erst Zuschlagssätze eingeben!")});
    EXPECT_FALSE(form->PanelVDAus->Visible());
}

// A programme entered in the cost-unit accounting is evaluated here
// without typing it again.
TEST_F(FormKostenVDTest, ProgrammeOfTheCostUnitAccountingIsKept)
{
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    form->SpinEdittraeger->SetValue(3);
    form->BitBtntraegerEingabe->Click();
    for (int k = 1; k <= 3; ++k)
        form->StringGrid->SetCells(1, k, QStringLiteral("P%1").arg(k));
    form->BitBtnDatenEin->Click();

    form->RadioGroupVK->SetItemIndex(3);
    EXPECT_EQ(form->SpinEditVD->Value(), 3);
    EXPECT_EQ(P().ProductCount, 3);
    form->BitBtnVDEin->Click();
    EXPECT_EQ(Cell(1, 3), "P3");
}

}  // namespace
