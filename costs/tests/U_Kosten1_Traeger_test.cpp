// The cost-unit accounting driven as a user drives it: product data per
// unit and per product type, rates typed or taken from the cost-centre
// sheet, both output tables, every change and the "*.ktr" files.
#include "costs/FigureBounds.h"
#include "costs/Kostenrechnung.h"
#include "costs/U_Kosten1.h"
#include "rtl/RecordFile.h"
#include "rtl/Regional.h"
#include "shell/ReWeQuit.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

#include "costs/tests/VollkostenFormFixture.h"
#include "testsupport/PrintQString.h"

namespace {

class FormKostenTraegerTest : public VollkostenFormFixture {
protected:
    FormKostenTraegerTest() : VollkostenFormFixture("traeger") {}

    QString KtrPath(const QString& name) const { return DataPath(name); }

    CostUnitProgramme& P() { return Kosten.KostenVoll.Programme; }
    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r); }

    // "Vollkostenrechnung" -> "Kostenträgerrechnung" -> product data typed
    // in and ended; rows: name, FM, FL, SEK/Ft, SEK/Vt.
    void EnterProducts(bool perUnit, const QList<QStringList>& products)
    {
        form->ButtonVK->Click();
        form->RadioGroupVK->SetItemIndex(2);
        form->SpinEdittraeger->SetValue(int(products.size()));
        form->RadioGroupTraeger->SetItemIndex(perUnit ? 0 : 1);
        form->BitBtntraegerEingabe->Click();
        for (int k = 1; k <= products.size(); ++k)
            for (int c = 0; c < 5; ++c)
                form->StringGrid->SetCells(c + 1, k, products[k - 1][c]);
        form->BitBtnDatenEin->Click();
    }

    void EnterRates(const QStringList& rates)
    {
        form->RadioGroupEinArt->SetItemIndex(1);
        TEdit* edits[] = {form->EdittraegerEin1, form->EdittraegerEin2, form->EdittraegerEin3,
                          form->EdittraegerEin4};
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(rates.value(i));
        form->BitBtnZuschlag->Click();
    }

    // Four products per unit, rates 10/50/20/5, evaluated.
    void FourProducts()
    {
        EnterProducts(true, {{"A", "20", "10", "2", "1"},
                             {"B", "10", "0", "0", "0"},
                             {"C", "30", "0", "0", "0"},
                             {"D", "40", "0", "0", "0"}});
        EnterRates({"10", "50", "20", "5"});
        form->BitBtntraegerAusgabe->Click();
    }

    void Change(int item) { form->RadioGroupTraegerAendern->SetItemIndex(item); }
    void Output(int item) { form->RadioGroupTraegerAus->SetItemIndex(item); }
};

TEST_F(FormKostenTraegerTest, PerUnitWithRatesFromTheCostCentreSheet)
{
    testing_ui::showActive(form);  // the focus is followed too
    // A cost-centre sheet first: FM 1000, Materialgemeinkosten 100 -> 10 %.
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(0);
    form->SpinEditVoll1->SetValue(1);
    form->BitBtnBab1->Click();
    form->EditVoll11->SetText(QStringLiteral("1000"));
    form->EditVoll12->SetText(QStringLiteral("400"));
    for (int c = 1; c <= 6; ++c)
        form->StringGrid->SetCells(c, 2,
                                   QStringList{"Strom", "300", "100", "200", "0", "0"}[c - 1]);
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();

    form->RadioGroupVK->SetItemIndex(2);
    EXPECT_TRUE(form->PanelKT->Visible());
    EXPECT_TRUE(form->BitBtntraegerEingabe->Visible());
    EXPECT_FALSE(form->BitBtntraegerAusgabe->Visible());
    form->SpinEdittraeger->SetValue(2);
    form->RadioGroupTraeger->SetItemIndex(0);
    form->BitBtntraegerEingabe->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("EINGABE: E I N Z E L K O S T E N  je Stück in €"));
    ASSERT_EQ(form->StringGrid->RowCount(), 3);
    form->StringGrid->SetCells(1, 1, QStringLiteral("Tisch"));
    form->StringGrid->SetCells(2, 1, QStringLiteral("100"));
    form->StringGrid->SetCells(3, 1, QStringLiteral("50"));
    form->StringGrid->SetCells(1, 2, QStringLiteral("Stuhl"));
    form->BitBtnDatenEin->Click();
    EXPECT_TRUE(P().ProductInputValid);
    // The figures read as the case holds them, as the grid shows them later.
    EXPECT_EQ(form->StringGrid->Cells(2, 1).trimmed(), QStringLiteral("100,00"));
    EXPECT_EQ(form->StringGrid->Cells(4, 2).trimmed(), QStringLiteral("0,00"));

    form->RadioGroupEinArt->SetItemIndex(1);
    EXPECT_TRUE(form->PanelZuschlag->Visible());
    // Rates typed are not replaced by the sheet's without a question.
    form->EdittraegerEin1->SetText(QStringLiteral("7"));
    script.clearShown();
    script.no();
    form->BitBtnZuschlagBAB->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(form->EdittraegerEin1->Text(), QStringLiteral("7"));
    script.yes();
    form->BitBtnZuschlagBAB->Click();
    EXPECT_EQ(form->EdittraegerEin1->Text(), QStringLiteral("10,00"));
    EXPECT_EQ(form->EdittraegerEin2->Text(), QStringLiteral("50,00"));
    form->BitBtnZuschlag->Click();
    EXPECT_TRUE(P().RatesEntered);
    EXPECT_FALSE(form->PanelZuschlag->Visible());

    form->BitBtntraegerAusgabe->SetFocus();
    form->BitBtntraegerAusgabe->Click();
    EXPECT_TRUE(form->PanelTraegerAus->Visible());
    // The focus goes to the output's "Neue Eingabe", never to "Drucken".
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnTraegerNeu);
    Output(1);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral(" VOLLKOSTENRECHNUNG (STÜCKGRÖSSEN)"));
    EXPECT_EQ(form->StringGrid->ColCount(), 3);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("         10,00 €"));  // MGK 10 % of 100
    EXPECT_EQ(Cell(1, 7), QStringLiteral("        185,00 €"));  // HEKO 100+10+50+25
    EXPECT_EQ(Cell(0, 3), QStringLiteral("+ MGK   10,00 %"));

    // Per unit without quantities there is no period table yet.
    script.clearShown();
    Output(2);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Erst Produktionsmengen eingeben!")});

    Change(0);
    EXPECT_TRUE(form->BitBtnEingabeEnde->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), QStringLiteral("PRODUKTIONSMENGEN"));
    form->StringGrid->SetCells(2, 2, QStringLiteral("10"));
    form->StringGrid->SetCells(2, 3, QStringLiteral("1"));
    form->BitBtnEingabeEnde->SetFocus();
    form->BitBtnEingabeEnde->Click();
    EXPECT_FALSE(form->BitBtnEingabeEnde->Visible());
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnTraegerNeu);
    Output(2);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), QStringLiteral("KOSTENTRÄGERZEITRECHNUNG  "));
    EXPECT_EQ(form->StringGrid->ColCount(), 4);
    EXPECT_EQ(Cell(1, 2), QStringLiteral("         1.000 €"));
    EXPECT_EQ(Cell(3, 2), QStringLiteral("             1.000 €"));
    Output(0);
    EXPECT_EQ(Cell(0, 2), QStringLiteral(" Produktionsmenge (Stück)"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("                 1"));
    EXPECT_TRUE(form->PanelBlatt->Visible());
}

TEST_F(FormKostenTraegerTest, PerProductTypeNeedsQuantitiesAndKeepsItsTotals)
{
    EnterProducts(false, {{"A", "1000", "500", "0", "0"}, {"B", "300", "0", "0", "0"}});
    EnterRates({"10", "0", "0", "0"});
    form->BitBtntraegerAusgabe->Click();
    script.clearShown();
    Output(1);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Erst Produktionsmengen eingeben!")});

    // The quantities derive the figures per unit; the totals typed stay,
    // also B's without a quantity, and nothing is asked.
    Change(0);
    form->StringGrid->SetCells(2, 2, QStringLiteral("10"));
    form->StringGrid->SetCells(2, 3, QStringLiteral("0"));
    script.clearShown();
    form->BitBtnEingabeEnde->Click();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(u'|').toStdString();
    EXPECT_FALSE(P().PerUnitMode);
    EXPECT_DOUBLE_EQ(P().Slot(1).FmUnit, 100);

    Output(2);
    EXPECT_EQ(Cell(1, 2), QStringLiteral("         1.000 €"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("           300 €"));
}

// A case typed per product type after a case with quantities keeps its
// mode and its totals: the quantities typed later divide them, never the
// earlier case's.
TEST_F(FormKostenTraegerTest, ANewCasePerProductTypeKeepsItsModeAndTotals)
{
    EnterProducts(true, {{"P1", "1", "2", "0", "0"}, {"P2", "3", "4", "0", "0"}});
    EnterRates({"10", "100", "8", "5"});
    form->BitBtntraegerAusgabe->Click();
    Change(0);
    form->StringGrid->SetCells(2, 2, QStringLiteral("137"));
    form->StringGrid->SetCells(2, 3, QStringLiteral("243"));
    form->BitBtnEingabeEnde->Click();
    form->BitBtnTraegerNeu->Click();
    script.clearShown();
    form->RadioGroupTraeger->SetItemIndex(1);  // the quantities convert: nothing asked
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(u'|').toStdString();
    form->BitBtntraegerEingabe->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("EINGABE: E I N Z E L K O S T E N   je Produktart in €"));
    const QStringList rows[] = {{"A", "10", "20", "0", "0"}, {"B", "30", "40", "0", "0"}};
    for (int k = 1; k <= 2; ++k)
        for (int c = 0; c < 5; ++c)
            form->StringGrid->SetCells(c + 1, k, rows[k - 1][c]);
    form->BitBtnDatenEin->Click();
    form->BitBtntraegerAusgabe->Click();
    Change(0);
    form->StringGrid->SetCells(2, 2, QStringLiteral("50"));
    form->StringGrid->SetCells(2, 3, QStringLiteral("100"));
    form->BitBtnEingabeEnde->Click();
    Output(2);
    EXPECT_EQ(Cell(0, 2), QStringLiteral(" FM"));
    EXPECT_EQ(Cell(1, 2).trimmed(), QStringLiteral("10,00 €"));
    EXPECT_EQ(Cell(2, 2).trimmed(), QStringLiteral("30,00 €"));
    EXPECT_EQ(Cell(1, 4).trimmed(), QStringLiteral("20,00 €"));
    EXPECT_EQ(Cell(2, 4).trimmed(), QStringLiteral("40,00 €"));
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 1);
    form->BitBtnTraegerNeu->Click();
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 1);
}

TEST_F(FormKostenTraegerTest, QuantityZeroPerProductTypeGivesTheMissingQuantityMessage)
{
    EnterProducts(false, {{"A", "1000", "0", "0", "0"}});
    EnterRates({"0", "0", "0", "0"});
    form->BitBtntraegerAusgabe->Click();
    Change(0);
    form->StringGrid->SetCells(2, 2, QStringLiteral("0"));
    form->BitBtnEingabeEnde->Click();
    script.clearShown();
    Output(1);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_EQ(script.texts()[0],
              QStringLiteral("Für die Berechnung der Stückgrößen fehlen die "
                             "Produktionsmengen !\nBitte Mengen und Stückpreis "
                             "eingeben oder \nKostenträgerzeitrechnung wählen !"));
    EXPECT_FALSE(form->PanelStringGrid->Visible());  // no table under the message
}

TEST_F(FormKostenTraegerTest, StockChangesPricesAndBadEntries)
{
    FourProducts();
    Change(0);
    for (int r = 2; r <= 5; ++r)
        form->StringGrid->SetCells(2, r, QStringLiteral("10"));
    // No programme produces a negative quantity: refused, the entry stays.
    form->StringGrid->SetCells(2, 3, QStringLiteral("-100"));
    script.clearShown();
    form->BitBtnEingabeEnde->Click();
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_EQ(script.texts()[0].section(QLatin1Char('\n'), 0, 0), figure::NegativeRefusal());
    EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("\nSpalte „")));
    EXPECT_TRUE(form->BitBtnEingabeEnde->Visible());
    EXPECT_TRUE(form->StringGrid->HasOption(goEditing));
    EXPECT_EQ(form->StringGrid->Row(), 3) << "the cursor on the quantity refused";
    form->StringGrid->SetCells(2, 3, QStringLiteral("10"));
    form->BitBtnEingabeEnde->Click();
    EXPECT_EQ(P().Slot(2).Quantity, 10);

    Change(3);
    form->StringGrid->SetCells(2, 2, QStringLiteral("-500"));
    form->StringGrid->SetCells(2, 3, QStringLiteral("500"));
    form->StringGrid->SetCells(2, 4, QStringLiteral("1,5"));
    script.clearShown();
    form->BitBtnEingabeEnde->Click();
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_EQ(script.texts()[0].section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Bitte Eingabe kontrollieren!"));
    EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("\nSpalte „")));
    EXPECT_TRUE(form->BitBtnEingabeEnde->Visible());
    form->StringGrid->SetCells(2, 4, QStringLiteral("0"));
    form->BitBtnEingabeEnde->Click();
    EXPECT_FALSE(form->BitBtnEingabeEnde->Visible());
    EXPECT_DOUBLE_EQ(P().Slot(1).HekoSales, P().Slot(1).HekoProduction + 500);
    EXPECT_DOUBLE_EQ(P().Slot(2).HekoSales, P().Slot(2).HekoProduction - 500);

    Change(1);
    EXPECT_EQ(Cell(2, 0), QStringLiteral("Stückpreis "));
    form->StringGrid->SetCells(2, 1, QStringLiteral("100"));
    form->BitBtnEingabeEnde->Click();
    Output(2);
    ASSERT_EQ(form->StringGrid->RowCount(), 17);
    EXPECT_EQ(Cell(0, 9), QStringLiteral("- Mehrbestand "));
    // Figures with cents (A's SEK, the rates) make the table show cents.
    EXPECT_EQ(Cell(2, 9), QStringLiteral("        500,00 €"));
    EXPECT_EQ(Cell(1, 8), QStringLiteral("        500,00 €"));
    EXPECT_EQ(Cell(1, 15), QStringLiteral("      1.000,00 €"));
}

// The last product stays: a programme holds one at least, as its count.
TEST_F(FormKostenTraegerTest, TheLastProductIsNotDeleted)
{
    EnterProducts(true, {{"A", "20", "10", "2", "1"}});
    EnterRates({"10", "50", "20", "5"});
    form->BitBtntraegerAusgabe->Click();
    script.clearShown();
    Change(6);
    ASSERT_EQ(script.shown().size(), 1) << "no number asked";
    EXPECT_EQ(script.last().text, QString::fromUtf8("Das Programm braucht mindestens ein Produkt.\n"
                                                    "Keine Löschung durchgeführt !"));
    EXPECT_EQ(P().ProductCount, 1);
    EXPECT_EQ(P().Slot(1).Name, QStringLiteral("A"));
}

TEST_F(FormKostenTraegerTest, AddIntoTheGapRefuseTheSixthAndDelete)
{
    FourProducts();
    // The number is asked in front of the programme as it stands, whatever
    // table was on show, and the message names the product that went.
    Output(1);
    QStringList behind;
    script.onShown = [&](const ui::DialogRecord& r) {
        if (r.kind != ui::DialogKind::Input || !form->PanelStringGrid->isVisibleTo(form))
            return;
        behind << form->PanelStringGridTitel->Caption();
        for (int c = 1; c < form->StringGrid->ColCount(); ++c)
            behind << Cell(c, 1).trimmed();
    };
    script.input(QStringLiteral("2"));
    Change(6);
    script.onShown = nullptr;
    EXPECT_EQ(behind, QStringList({"Produktionsprogramm", "A", "B", "C", "D"}));
    EXPECT_EQ(script.last().text, QStringLiteral("Der Datensatz Nr. 2 (B) wurde gelöscht."));
    EXPECT_EQ(P().ProductCount, 3);
    EXPECT_EQ(P().Slot(2).Name, QStringLiteral("C"));
    EXPECT_EQ(P().Slot(3).Name, QStringLiteral("D"));
    EXPECT_TRUE(P().Slot(4).Name.isEmpty());
    EXPECT_TRUE(form->RadioGroupTraegerAendern->Visible());

    for (const QString& answer : {QString(), QStringLiteral("zwei"), QStringLiteral("9")}) {
        // Refused once, asked again as typed; Cancel then deletes nothing.
        script.clearShown();
        script.input(answer).cancel();
        Change(6);
        ASSERT_EQ(script.shown().size(), 4);
        EXPECT_EQ(script.shown()[1].text,
                  QStringLiteral("Der gewünschte Datensatz ist nicht auffindbar !"));
        EXPECT_EQ(script.shown()[2].inputDefault, answer);
        EXPECT_EQ(script.last().text, QStringLiteral("Löschung abgebrochen"));
        EXPECT_EQ(P().ProductCount, 3);
    }
    script.cancel();
    Change(6);
    EXPECT_EQ(script.last().text, QStringLiteral("Löschung abgebrochen"));

    Output(1);
    Change(4);  // slot 4, after the last product
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), QStringLiteral("Datensatz hinzufügen"));
    EXPECT_EQ(P().ProductCount, 4);
    EXPECT_EQ(form->SpinEdittraeger->Value(), 4);
    EXPECT_EQ(Cell(1, 0), QStringLiteral("                   4"));
    form->StringGrid->SetCells(1, 1, QStringLiteral("E"));
    form->StringGrid->SetCells(1, 2, QStringLiteral("5"));
    form->BitBtnEingabeEnde->Click();
    EXPECT_EQ(P().Slot(4).Name, QStringLiteral("E"));

    Change(4);
    form->StringGrid->SetCells(1, 1, QStringLiteral("F"));
    form->StringGrid->SetCells(1, 2, QStringLiteral("6"));
    form->BitBtnEingabeEnde->Click();
    EXPECT_EQ(P().ProductCount, 5);

    script.clearShown();
    Change(4);
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral(
                  "Das Produktionsprogramm umfaßt bereits fünf Produkte.\nKapazität erschöpft !")});
    // Refused before anything went: both choices over the table shown.
    EXPECT_TRUE(form->RadioGroupTraegerAendern->isVisibleTo(form));
    EXPECT_TRUE(form->RadioGroupTraegerAus->isVisibleTo(form));
    EXPECT_FALSE(form->BitBtnEingabeEnde->isVisibleTo(form));
    EXPECT_EQ(form->RadioGroupTraegerAendern->ItemIndex(), -1);
    EXPECT_EQ(P().ProductCount, 5);

    Change(5);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), QStringLiteral("Datensatz ändern"));
    form->StringGrid->SetCells(5, 1, QStringLiteral("G"));
    form->BitBtnEingabeEnde->Click();
    EXPECT_EQ(P().Slot(5).Name, QStringLiteral("G"));
}

// "Zuschlag BAB" hands the rates over as the sheet works them out: the
// field shows them with two decimals, and the rates in use are the sheet's
// own, not the two decimals the field shows.
TEST_F(FormKostenTraegerTest, RatesOfTheSheetGoOverUnrounded)
{
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(0);
    form->SpinEditVoll1->SetValue(3);
    form->BitBtnBab1->Click();
    const QStringList references{"10000", "20000", "500", "1000", "700"};
    TEdit* edits[] = {form->EditVoll11, form->EditVoll12, form->EditVoll13, form->EditVoll14,
                      form->EditVoll15};
    for (int i = 0; i < 5; ++i)
        edits[i]->SetText(references[i]);
    const QList<QStringList> kinds{{"Hilfsstoffe", "1004", "1", "9", "0", "0"},
                                   {"Energie", "2004", "1", "9", "0", "0"},
                                   {"Gehälter", "3004,5", "1", "9", "2", "3"}};
    for (int k = 0; k < 3; ++k)
        for (int c = 1; c <= 6; ++c)
            form->StringGrid->SetCells(c, k + 2, kinds[k][c - 1]);
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    const CostCentreSheet& bab = Kosten.KostenVoll.Bab;
    ASSERT_TRUE(bab.CostCentreSheetDone);

    form->RadioGroupVK->SetItemIndex(2);
    form->SpinEdittraeger->SetValue(1);
    form->RadioGroupTraeger->SetItemIndex(0);
    form->BitBtntraegerEingabe->Click();
    for (int c = 0; c < 5; ++c)
        form->StringGrid->SetCells(c + 1, 1, QStringList{"A", "20", "10", "2", "1"}[c]);
    form->BitBtnDatenEin->Click();
    form->RadioGroupEinArt->SetItemIndex(1);
    form->BitBtnZuschlagBAB->Click();
    EXPECT_EQ(form->EdittraegerEin1->Text(), QStringLiteral("5,01"));
    form->BitBtnZuschlag->Click();
    ASSERT_TRUE(P().RatesEntered);
    EXPECT_EQ(P().MGKZ, bab.IstMGKZ);
    EXPECT_EQ(P().FGKZ, bab.IstFGKZ);
    EXPECT_EQ(P().VwGKZ, bab.IstVwGKZ);
    EXPECT_EQ(P().VtGKZ, bab.IstVtGKZ);
}

TEST_F(FormKostenTraegerTest, BlankRatesLeaveTheRatePanelOpen)
{
    EnterProducts(true, {{"A", "1", "1", "1", "1"}});
    form->RadioGroupEinArt->SetItemIndex(1);
    script.clearShown();
    form->BitBtnZuschlag->Click();  // the edits hold a blank
    EXPECT_TRUE(form->PanelZuschlag->Visible());
    EXPECT_FALSE(P().RatesEntered);
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Bitte den Zuschlagssatz MGKZ eingeben!")});
    form->BitBtntraegerAusgabe->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Bitte erst Zuschlagssätze eingeben!"));
}

TEST_F(FormKostenTraegerTest, SaveReopenAndRefuseBadFiles)
{
    FourProducts();
    Change(0);
    for (int r = 2; r <= 5; ++r)
        form->StringGrid->SetCells(2, r, QString::number(r));
    form->BitBtnEingabeEnde->Click();
    form->BitBtnTraegerNeu->Click();
    Output(1);  // the grid holds an output table now
    form->BitBtnTraegerNeu->Click();
    script.fileName(KtrPath("vier.ktr"));
    form->BitBtntraegerSpeichern->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde gespeichert!"));
    QByteArray saved;
    ASSERT_TRUE(rtl::ReadFileBytes(KtrPath("vier.ktr"), saved));
    ASSERT_EQ(saved.size(), TraegerRecordSize);
    EXPECT_EQ(P().Slot(1).Name, QStringLiteral("A"));  // the output table was not read back

    // A second record behind the first: the last one counts.
    CostUnitProgramme other = P();
    other.ProductCount = 1;
    other.Slot(1).Name = QStringLiteral("Zweiter");
    {
        QFile f(KtrPath("zwei.ktr"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saved + EncodeTraegerRecord(other));
    }
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    // The title another screen left on the shared grid goes.
    form->PanelStringGridTitel->SetCaption(QStringLiteral("Betriebsabrechnungsbogen"));
    script.fileName(KtrPath("zwei.ktr"));
    form->BitBtntraegerLaden->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde geöffnet!"));
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), QStringLiteral("Produktdaten"));
    EXPECT_EQ(P().ProductCount, 1);
    EXPECT_EQ(form->SpinEdittraeger->Value(), 1);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("Zweiter"));
    EXPECT_TRUE(form->BitBtntraegerAusgabe->Visible());

    script.fileName(KtrPath("vier.ktr"));
    form->BitBtntraegerLaden->Click();
    EXPECT_EQ(P().ProductCount, 4);
    script.fileName(KtrPath("wieder.ktr"));
    form->BitBtntraegerSpeichern->Click();
    QByteArray again;
    ASSERT_TRUE(rtl::ReadFileBytes(KtrPath("wieder.ktr"), again));
    EXPECT_EQ(again, saved);

    QByteArray badCount = saved;
    badCount[0] = 6;
    const QMap<QString, QByteArray> bad = {{"zaehler.ktr", badCount},
                                           {"kurz.ktr", saved.left(1971)}};
    for (auto it = bad.begin(); it != bad.end(); ++it) {
        QFile f(KtrPath(it.key()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(it.value());
        f.close();
        script.fileName(KtrPath(it.key()));
        form->BitBtntraegerLaden->Click();
        // The message says what is wrong.
        EXPECT_TRUE(
            script.last().text.startsWith(QStringLiteral("Fehler beim Öffnen der Datei!\n")))
            << it.key().toStdString();
        EXPECT_TRUE(script.last().text.contains(
            it.key() == "kurz.ktr" ? QStringLiteral("1971 Bytes") : QStringLiteral("(6)")))
            << script.last().text.toStdString();
        EXPECT_EQ(P().ProductCount, 4);
        EXPECT_EQ(P().Slot(4).Name, QStringLiteral("D"));
    }

    script.cancel();
    form->BitBtntraegerLaden->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei \nkonnte nicht geladen werden"));
}

// Quantities keep a case per product type in its mode; every later visit
// of the input shows "Gegeben:" as the figures are taken, in both
// sub-programs that share the programme.
TEST_F(FormKostenTraegerTest, GivenChoiceAlwaysShowsHowTheFiguresAreTaken)
{
    EnterProducts(false, {{"A", "1000", "500", "0", "0"}});
    EnterRates({"10", "0", "0", "0"});
    form->BitBtntraegerAusgabe->Click();
    Change(0);
    form->StringGrid->SetCells(2, 2, QStringLiteral("10"));
    form->BitBtnEingabeEnde->Click();
    ASSERT_FALSE(P().PerUnitMode);
    form->BitBtnTraegerNeu->Click();
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 1);

    // "Vollkostenrechnung" again starts an empty programme per unit.
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    form->RadioGroupEinArt->SetItemIndex(0);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("EINGABE: E I N Z E L K O S T E N  je Stück in €"));
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 0);
    form->StringGrid->SetCells(1, 1, QStringLiteral("B"));
    form->StringGrid->SetCells(2, 1, QStringLiteral("7"));
    form->BitBtnDatenEin->Click();
    EXPECT_DOUBLE_EQ(P().Slot(1).FmUnit, 7);
    form->RadioGroupVK->SetItemIndex(3);
    EXPECT_EQ(form->RadioGroupVD->ItemIndex(), 0);

    // Chosen per product type, the grid and the figures follow the choice;
    // B's 7 per unit has no quantity to convert by: asked, and "Ja" drops it.
    form->RadioGroupVK->SetItemIndex(2);
    script.yes();
    form->RadioGroupTraeger->SetItemIndex(1);
    EXPECT_EQ(P().Slot(1).FmUnit, 0);
    form->RadioGroupTraegerClick();
    form->BitBtntraegerEingabe->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("EINGABE: E I N Z E L K O S T E N   je Produktart in €"));
    EXPECT_EQ(form->RadioGroupVD->ItemIndex(), 1);
}

// A file holds neither the mode nor which figures were given: opening it
// takes them from its figures, never from the case on screen, and the
// quantities it holds count as entered.
TEST_F(FormKostenTraegerTest, OpenedFileTakesItsModeAndQuantitiesFromItsFigures)
{
    FourProducts();
    Change(0);
    for (int r = 2; r <= 5; ++r)
        form->StringGrid->SetCells(2, r, QString::number(r));
    form->BitBtnEingabeEnde->Click();
    Output(2);
    const QList<QStringList> periodTable = [this] {
        QList<QStringList> rows;
        for (int r = 0; r < form->StringGrid->RowCount(); ++r)
            rows << form->StringGrid->Rows(r);
        return rows;
    }();
    form->BitBtnTraegerNeu->Click();
    script.fileName(KtrPath("mengen.ktr"));
    form->BitBtntraegerSpeichern->Click();

    // A per-product-type programme without quantities, saved too.
    form->ButtonVK->Click();
    EnterProducts(false, {{"X", "500", "0", "0", "0"}, {"Y", "300", "0", "0", "0"}});
    script.fileName(KtrPath("art.ktr"));
    form->BitBtntraegerSpeichern->Click();

    // Opened over the per-product-type case: per unit, quantities given.
    // Opened from the product entry, the rates' entry is at hand again.
    form->RadioGroupEinArt->SetItemIndex(0);
    ASSERT_FALSE(form->RadioGroupEinArt->Visible());
    script.fileName(KtrPath("mengen.ktr"));
    form->BitBtntraegerLaden->Click();
    EXPECT_TRUE(form->RadioGroupEinArt->Visible());
    EXPECT_TRUE(form->BitBtntraegerEingabe->Visible());
    EXPECT_TRUE(P().PerUnitMode);
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 0);
    EnterRates({"10", "50", "20", "5"});
    form->BitBtntraegerAusgabe->Click();
    script.clearShown();
    Output(2);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    ASSERT_EQ(form->StringGrid->RowCount(), periodTable.size());
    for (int r = 0; r < periodTable.size(); ++r)
        EXPECT_EQ(form->StringGrid->Rows(r), periodTable[r]) << r;

    // Opened over the per-unit case: per product type, no quantities.
    form->BitBtnTraegerNeu->Click();
    script.fileName(KtrPath("art.ktr"));
    form->BitBtntraegerLaden->Click();
    EXPECT_FALSE(P().PerUnitMode);
    EXPECT_FALSE(P().QuantitiesGiven);
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 1);
    EXPECT_EQ(Cell(2, 1).trimmed(), QStringLiteral("500,00"));

    // A cancelled save says nothing and changes nothing.
    script.clearShown();
    script.cancel();
    form->BitBtntraegerSpeichern->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);
    EXPECT_EQ(Cell(2, 1).trimmed(), QStringLiteral("500,00"));
}

// A file holds no rates: opened over a case whose rates were entered, the
// evaluation asks for them instead of computing the file's programme with
// the rates of the case shown before.
TEST_F(FormKostenTraegerTest, OpenedFileAsksForRatesInsteadOfTakingThoseOfTheCaseBefore)
{
    testing_ui::showActive(form);  // the focus is followed too
    FourProducts();
    form->BitBtnTraegerNeu->Click();
    script.fileName(KtrPath("raten.ktr"));
    form->BitBtntraegerSpeichern->Click();

    // Another case's rates, then the file opened over it.
    EnterRates({"30", "30", "30", "30"});
    ASSERT_TRUE(P().RatesEntered);
    script.fileName(KtrPath("raten.ktr"));
    form->BitBtntraegerLaden->Click();
    script.clearShown();
    form->BitBtntraegerAusgabe->Click();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Bitte erst Zuschlagssätze eingeben!")});
    EXPECT_FALSE(form->PanelTraegerAus->Visible());

    // The rate entry comes up empty: one click on "Eingabeende" takes no
    // rates of the case before.
    form->RadioGroupEinArt->SetItemIndex(1);
    for (TEdit* e : {form->EdittraegerEin1, form->EdittraegerEin2, form->EdittraegerEin3,
                     form->EdittraegerEin4})
        EXPECT_EQ(e->Text(), QString()) << e->objectName().toStdString();
    form->BitBtnZuschlag->Click();
    EXPECT_FALSE(P().RatesEntered);
    EXPECT_EQ(P().MGKZ, 0);

    // With the rates typed again, the evaluation runs; the focus waits on
    // "Auswertung", not on a button that prints or discards.
    EnterRates({"10", "50", "20", "5"});
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtntraegerAusgabe);
    form->BitBtntraegerAusgabe->Click();
    EXPECT_TRUE(form->PanelTraegerAus->Visible());

    // Rates changed from the output: the focus goes to "Neue Eingabe".
    form->RadioGroupTraegerAendern->SetItemIndex(2);
    form->BitBtnZuschlag->Click();
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnTraegerNeu);
}

// The entry takes what its file can give back: a cost of 10^13 or more (per
// unit or per product type) is refused like a text, and the largest one
// taken is saved and opened again.
TEST_F(FormKostenTraegerTest, EntryTakesOnlyFiguresItsFileOpensAgain)
{
    for (bool perUnit : {true, false}) {
        SCOPED_TRACE(perUnit ? "per unit" : "per product type");
        script.clearShown();
        EnterProducts(perUnit, {{"A", "4e155", "0", "0", "0"}});
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_EQ(script.texts()[0].section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("Eingabefehler!"));
        EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("\nSpalte „")));
        EXPECT_FALSE(P().ProductInputValid);
        form->StringGrid->SetCells(2, 1, QStringLiteral("9999999999999,99"));
        form->BitBtnDatenEin->Click();
        ASSERT_TRUE(P().ProductInputValid);
        script.fileName(KtrPath("gross.ktr"));
        form->BitBtntraegerSpeichern->Click();
        script.fileName(KtrPath("gross.ktr"));
        form->BitBtntraegerLaden->Click();
        EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde geöffnet!"));
    }
}

// The count is locked while the product grid is open; the grid's rows are
// the count.
TEST_F(FormKostenTraegerTest, TheCountIsLockedWhileItsEntryIsOpen)
{
    testing_ui::showActive(form);
    struct Case {
        int item;
        TSpinEdit* TFormKosten::*count;
        TBitBtn* TFormKosten::*entry;
    };
    const Case cases[] = {{2, &TFormKosten::SpinEdittraeger, &TFormKosten::BitBtntraegerEingabe},
                          {3, &TFormKosten::SpinEditVD, &TFormKosten::BitBtnVDEin}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        form->ButtonVK->Click();
        form->RadioGroupVK->SetItemIndex(c.item);
        (form->*c.count)->SetValue(1);
        (form->*c.entry)->Click();
        for (int col = 0; col < 5; ++col)
            form->StringGrid->SetCells(col + 1, 1, QStringList{"A", "100", "50", "0", "0"}[col]);
        // The count is locked while its entry is open, in both sub-programs;
        // "Eingabe" is not at hand to show the grid afresh.
        EXPECT_FALSE(form->SpinEdittraeger->isEnabled());
        EXPECT_FALSE(form->SpinEditVD->isEnabled());
        EXPECT_FALSE((form->*c.entry)->isVisible());
        // A spin changed under the open entry all the same is no count taken.
        (form->*c.count)->SetValue(5);
        EXPECT_EQ(P().ProductCount, 1);
        (form->*c.count)->SetValue(1);
        script.clearShown();
        form->BitBtnDatenEin->Click();
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_FALSE(form->BitBtnDatenEin->Visible());
        EXPECT_EQ(P().Slot(1).FmUnit, 100);
        EXPECT_TRUE((form->*c.count)->isEnabled());
        EXPECT_TRUE((form->*c.entry)->isVisible());
    }
}

// "Zuschlagssätze" of the changes offers the rates in use, with the digits
// they hold, set by the program and focused, so typing replaces them.
TEST_F(FormKostenTraegerTest, ReopenedRateEntryOffersTheRatesHeld)
{
    testing_ui::showActive(form);
    EnterProducts(true, {{"A", "20", "10", "2", "1"}});
    EnterRates({"7,125", "50", "20", "5"});
    form->BitBtntraegerAusgabe->Click();
    form->EdittraegerEin1->SetText(QStringLiteral("99"));  // a leftover text
    Change(2);
    EXPECT_TRUE(form->PanelZuschlag->Visible());
    EXPECT_EQ(form->EdittraegerEin1->Text(), QStringLiteral("7,125"));
    EXPECT_EQ(form->EdittraegerEin2->Text(), QStringLiteral("50,00"));
    EXPECT_EQ(QApplication::focusWidget(), form->EdittraegerEin1);
}

TEST_F(FormKostenTraegerTest, NoEarlierTitleOrTableStandsOverTheChoiceMade)
{
    // A plant comparison leaves its table's title on the grid panel.
    RunPlantComparison();
    ASSERT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("Kostenvergleich von Produktionsanlagen"));

    // "PRODUKTDATEN" chosen straight away, without "Eingabe" first.
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    form->SpinEdittraeger->SetValue(1);
    form->RadioGroupEinArt->SetItemIndex(0);
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("EINGABE: E I N Z E L K O S T E N  je Stück in €"));
    for (int c = 0; c < 5; ++c)
        form->StringGrid->SetCells(c + 1, 1, QStringList{"A", "100", "50", "0", "0"}[c]);
    form->BitBtnDatenEin->Click();
    EnterRates({"10", "50", "20", "5"});
    form->BitBtntraegerAusgabe->Click();

    // The unit table, then the period table that needs quantities first:
    // the unit table must not stay under the period choice.
    Output(1);
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    script.clearShown();
    Output(2);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Erst Produktionsmengen eingeben!")});
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    // "Drucken" does not print the unit table hidden under the refused choice.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    int printJobs = 0;
    SetPrintDialogOwner([&printJobs](QPrinter*) { return ++printJobs, true; });
    form->BitBtn5->Click();
    EXPECT_EQ(printJobs, 0);
    EXPECT_EQ(printer.Canvas().FirstText(QStringLiteral("+ MGK   10,00 %")), nullptr);
    Output(1);
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    form->BitBtn5->Click();
    EXPECT_EQ(printJobs, 1);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
}

// "Eingabe:" chosen by the arrow keys: the rate panel's first field takes
// the keys at once, its text selected, in both sub-programs.
TEST_F(FormKostenTraegerTest, RatesChosenByArrowKeyTakeTheKeysAtOnce)
{
    testing_ui::showActive(form);
    struct Case {
        int item;
        TRadioGroup* TFormKosten::*kind;
    };
    for (const Case& c :
         {Case{2, &TFormKosten::RadioGroupEinArt}, Case{3, &TFormKosten::RadioGroupVDEingabe}}) {
        SCOPED_TRACE(c.item);
        ui::MarkAllWorkKept(form);  // the case before goes without a question
        form->ButtonVK->Click();
        form->RadioGroupVK->SetItemIndex(c.item);
        TRadioGroup* kind = form->*c.kind;
        kind->SetItemIndex(0);
        if (c.item == 3) {  // VD: a product entry ended first
            form->StringGrid->SetCells(1, 1, QStringLiteral("A"));
            form->BitBtnDatenEin->Click();
            kind->SetItemIndex(0);
        } else {
            form->StringGrid->SetCells(1, 1, QStringLiteral("A"));
            form->BitBtnDatenEin->Click();
        }
        form->EdittraegerEin1->SetText(QStringLiteral("7"));
        kind->Button(0)->setFocus();
        testing_ui::processEvents();
        testing_ui::pressKey(kind->Button(0), Qt::Key_Right);
        testing_ui::processEvents();
        ASSERT_TRUE(form->PanelZuschlag->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), form->EdittraegerEin1);
        testing_ui::type(QStringLiteral("20"));
        EXPECT_EQ(form->EdittraegerEin1->Text(), QStringLiteral("20"));
    }
}

// A refused cell keeps the entry open as it was: "Eingabe", "Öffnen" and
// "Auswertung" stay away until the entry ends, in both sub-programs.
TEST_F(FormKostenTraegerTest, ARefusedCellBringsNoButtonBackThatPassesOverTheEntry)
{
    testing_ui::showActive(form);
    struct Case {
        int item;
        TBitBtn* TFormKosten::*entry;
        TBitBtn* TFormKosten::*open;
        TBitBtn* TFormKosten::*evaluate;
    };
    for (const Case& c :
         {Case{2, &TFormKosten::BitBtntraegerEingabe, &TFormKosten::BitBtntraegerLaden,
               &TFormKosten::BitBtntraegerAusgabe},
          Case{3, &TFormKosten::BitBtnVDEin, &TFormKosten::BitBtnVDLaden,
               &TFormKosten::BitBtnVDAus}}) {
        SCOPED_TRACE(c.item);
        ui::MarkAllWorkKept(form);
        form->ButtonVK->Click();
        form->RadioGroupVK->SetItemIndex(c.item);
        (form->*c.entry)->Click();
        form->StringGrid->SetCells(1, 1, QStringLiteral("A"));
        form->StringGrid->SetCells(2, 1, QStringLiteral("abc"));
        script.clearShown();
        form->BitBtnDatenEin->Click();
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_EQ(script.texts()[0].section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("Eingabefehler!"));
        EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("\nSpalte „")));
        EXPECT_TRUE(form->BitBtnDatenEin->isVisible());
        for (TBitBtn* TFormKosten::*b : {c.entry, c.open, c.evaluate})
            EXPECT_FALSE((form->*b)->isVisible());
        EXPECT_FALSE(form->SpinEdittraeger->isEnabled());
        EXPECT_EQ(form->StringGrid->Cells(2, 1), QStringLiteral("abc"));
        form->StringGrid->SetCells(2, 1, QStringLiteral("12"));
        form->BitBtnDatenEin->Click();
        EXPECT_FALSE(form->BitBtnDatenEin->isVisible());
        EXPECT_TRUE((form->*c.entry)->isVisible());
        EXPECT_TRUE(form->SpinEdittraeger->isEnabled());
    }
}

}  // namespace

namespace {

// Over typed products a count typed and not confirmed is the count each
// button and choice takes: raised, the new products await their figures;
// lowered, it asks first ("Nein" keeps the count and every figure); after
// "Ja" the products given up are gone, also when the count is raised again.
TEST_F(FormKostenTraegerTest, ButtonsTakeTheCountShownAndALowerCountAsks)
{
    struct Case {
        int item;  // of "Vollkostenrechnung"
        TSpinEdit* TFormKosten::*count;
        std::function<void(TFormKosten*)> press;
        bool asksOnToo = false;  // the given choice asks about its conversion next
    };
    const Case cases[] = {
        {2, &TFormKosten::SpinEdittraeger,
         [](TFormKosten* f) { f->BitBtntraegerEingabe->Click(); }},
        {2, &TFormKosten::SpinEdittraeger,
         [](TFormKosten* f) { f->BitBtntraegerAusgabe->Click(); }},
        {2, &TFormKosten::SpinEdittraeger,
         [](TFormKosten* f) { f->RadioGroupEinArt->SetItemIndex(0); }},
        {2, &TFormKosten::SpinEdittraeger,
         [](TFormKosten* f) { f->RadioGroupTraeger->SetItemIndex(1); }, true},
        {3, &TFormKosten::SpinEditVD, [](TFormKosten* f) { f->BitBtnVDEin->Click(); }},
        {3, &TFormKosten::SpinEditVD, [](TFormKosten* f) { f->BitBtnVDAus->Click(); }},
        {3, &TFormKosten::SpinEditVD,
         [](TFormKosten* f) { f->RadioGroupVDEingabe->SetItemIndex(0); }},
        {3, &TFormKosten::SpinEditVD, [](TFormKosten* f) { f->RadioGroupVD->SetItemIndex(1); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-program " << c.item << ", case " << (&c - cases));
        EnterProducts(
            true,
            {{"A", "20", "10", "2", "1"}, {"B", "10", "0", "0", "0"}, {"C", "30", "0", "0", "0"}});
        form->RadioGroupVK->SetItemIndex(c.item);
        TSpinEdit* count = form->*c.count;
        ASSERT_EQ(count->Value(), 3);
        ASSERT_EQ(P().ProductCount, 3);

        count->SetText(QStringLiteral("2"));
        script.clearShown();
        script.no();
        c.press(form);
        ASSERT_FALSE(script.shown().isEmpty());
        EXPECT_EQ(script.shown().front().text,
                  QStringLiteral("Die Produktart 3 geht mit ihren Daten verloren.\nFortfahren?"));
        EXPECT_EQ(script.shown().front().defaultButton, ui::mbNo);
        EXPECT_EQ(count->Value(), 3);
        EXPECT_EQ(P().ProductCount, 3);
        EXPECT_EQ(P().Slot(3).Name, QStringLiteral("C"));
        EXPECT_EQ(P().Slot(3).FmUnit, 30);
        EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 0) << "the choice as it was";
        EXPECT_EQ(form->RadioGroupVD->ItemIndex(), 0);

        count->SetText(QStringLiteral("2"));
        script.yes();
        if (c.asksOnToo)
            script.no();
        c.press(form);
        EXPECT_EQ(P().ProductCount, 2);
        EXPECT_TRUE(P().Slot(3).Name.isEmpty());
        EXPECT_EQ(P().Slot(3).FmUnit, 0);
        EXPECT_EQ(P().Slot(2).Name, QStringLiteral("B"));
        EXPECT_EQ(form->SpinEdittraeger->Value(), 2);
        EXPECT_EQ(form->SpinEditVD->Value(), 2);
    }
}

// "Speichern" takes a lowered count as every button does: after "Ja" the
// product list on screen shows the products kept, also when the save
// dialog is then cancelled.
TEST_F(FormKostenTraegerTest, SaveTakesALoweredCountAndTheListFollows)
{
    EnterProducts(
        true,
        {{"A", "20", "10", "2", "1"}, {"B", "10", "0", "0", "0"}, {"C", "30", "0", "0", "0"}});
    ASSERT_TRUE(form->BitBtntraegerSpeichern->Visible());
    const auto listNames = [this] {
        QStringList names;
        for (int r = 1; r < form->StringGrid->RowCount(); ++r)
            names << Cell(1, r).trimmed();
        return names;
    };
    ASSERT_TRUE(listNames().contains("C"));
    form->SpinEdittraeger->SetText(QStringLiteral("2"));
    script.clearShown();
    script.yes();
    script.cancel();
    form->BitBtntraegerSpeichern->Click();
    ASSERT_EQ(script.shown().size(), 2);  // the question, then the save dialog
    EXPECT_EQ(P().ProductCount, 2);
    EXPECT_EQ(form->SpinEdittraeger->Value(), 2);
    EXPECT_FALSE(listNames().contains("C"));
    EXPECT_TRUE(listNames().contains("B"));
}

// A count raised and not confirmed is taken: the new product has no figures,
// so there is nothing to evaluate until its entry ends.
TEST_F(FormKostenTraegerTest, ARaisedCountIsTakenAndAwaitsItsProducts)
{
    EnterProducts(true, {{"A", "20", "10", "2", "1"}, {"B", "10", "0", "0", "0"}});
    EnterRates({"10", "50", "20", "5"});
    form->SpinEdittraeger->SetText(QStringLiteral("3"));
    script.clearShown();
    form->BitBtntraegerAusgabe->Click();
    EXPECT_EQ(P().ProductCount, 3);
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Bitte erst Eingabe beenden!")});
    EXPECT_TRUE(P().Slot(3).Name.isEmpty());

    form->SpinEdittraeger->SetText(QStringLiteral("x"));
    script.clearShown();
    form->BitBtntraegerEingabe->Click();
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Bitte die Zahl der Produktarten eingeben (1 bis 5)!")});
    EXPECT_EQ(P().ProductCount, 3);

    // Set back to the products entered, there is something to evaluate again.
    form->SpinEdittraeger->SetText(QStringLiteral("2"));
    script.clearShown();
    form->BitBtntraegerAusgabe->Click();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(" | ").toStdString();
    EXPECT_EQ(P().ProductCount, 2);
    EXPECT_TRUE(form->PanelTraegerAus->Visible());
}

}  // namespace
