// The cost-unit programme of "Kostenträgerrechnung" and
// "Vollkosten/Deckungsbeitrag" driven as a user drives it: "Gegeben:"
// switched with typed costs converts them by the quantities (or asks where
// none is known), the rates of "Zuschlag BAB" need an evaluated sheet, a
// case keeps the mode it was given in, the normal rates of a dropped entry
// go, and a figure below 0 is refused with the entry open.
#include "costs/FigureBounds.h"
#include "costs/tests/VollkostenFormFixture.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "testsupport/PrintQString.h"

namespace {

class CostProgrammeChoicesTest : public VollkostenFormFixture {
protected:
    CostProgrammeChoicesTest() : VollkostenFormFixture("VKdbr") {}

    CostUnitProgramme& Programme() { return Kosten.KostenVoll.Programme; }
    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r).trimmed(); }
    static QWidget* Focused() { return QApplication::focusWidget(); }

    // "Vollkosten/Deckungsbeitrag", count 2, P1 10/20/3/4 and P2 11/21/5/6
    // per unit, rates 10/100/8/5.
    void EnterIssueCase()
    {
        form->ButtonVK->Click();
        form->RadioGroupVK->SetItemIndex(3);
        form->SpinEditVD->SetValue(2);
        form->BitBtnVDEin->Click();
        const QList<QStringList> rows = {{"P1", "10", "20", "3", "4"},
                                         {"P2", "11", "21", "5", "6"}};
        for (int k = 1; k <= 2; ++k)
            for (int c = 0; c < 5; ++c)
                form->StringGrid->SetCells(c + 1, k, rows[k - 1][c]);
        form->BitBtnDatenEin->Click();
        form->RadioGroupVDEingabe->SetItemIndex(1);
        TypeRates({"10", "100", "8", "5"});
        form->BitBtnZuschlag->Click();
    }

    void TypeRates(const QStringList& rates)
    {
        TEdit* edits[] = {form->EdittraegerEin1, form->EdittraegerEin2, form->EdittraegerEin3,
                          form->EdittraegerEin4};
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(rates.value(i));
    }

    // "Auswertung" -> "VOLLKOSTEN je Stück": the SEKO row of both products.
    QStringList UnitCostPrices()
    {
        form->BitBtnVDAus->Click();
        form->RadioGroupVDAus->SetItemIndex(1);
        QStringList seko;
        for (int r = 0; r < form->StringGrid->RowCount(); ++r)
            if (Cell(0, r).startsWith(QStringLiteral("= SEKO")))
                seko << Cell(1, r) << Cell(2, r);
        form->BitBtnVDNeu->Click();
        return seko;
    }
};

TEST_F(CostProgrammeChoicesTest, GivenSwitchKeepsTheCostsOrAsks)
{
    EnterIssueCase();
    ASSERT_TRUE(Programme().RatesEntered);
    // P1: 10 + 1 + 20 + 20 + 3 = 54, + 4,32 + 2,70 + 4 = 65,02.
    const QStringList typed = UnitCostPrices();
    ASSERT_EQ(typed.value(0), "65,02 €");

    // No quantity to convert by: asked; "Nein" keeps costs and choice.
    script.no();
    form->RadioGroupVD->SetItemIndex(1);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.last().text.contains(QStringLiteral("Produkt 1 \u201EP1\u201C")));
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(form->RadioGroupVD->ItemIndex(), 0);
    EXPECT_TRUE(Programme().PerUnitMode);
    EXPECT_EQ(UnitCostPrices(), typed);

    // With quantities 100 / 200 the costs go over per product type and
    // come back as typed, without a question.
    form->BitBtnVDAus->Click();
    form->RadioGroupVDAendern->SetItemIndex(0);
    form->StringGrid->SetCells(2, 2, QStringLiteral("100"));
    form->StringGrid->SetCells(2, 3, QStringLiteral("200"));
    form->BitBtnVDEinEnde->Click();
    form->BitBtnVDNeu->Click();
    script.clearShown();
    form->RadioGroupVD->SetItemIndex(1);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(Programme().PerUnitMode);
    EXPECT_EQ(Programme().Slot(2).FlType, 4200);
    form->RadioGroupVD->SetItemIndex(0);
    EXPECT_EQ(Programme().Slot(2).FlUnit, 21);
    EXPECT_EQ(UnitCostPrices(), typed);
    form->RadioGroupVD->SetItemIndex(1);
    EXPECT_EQ(UnitCostPrices(), typed) << "per product type the same case";
}

TEST_F(CostProgrammeChoicesTest, RatesOfTheSheetNeedAnEvaluatedSheet)
{
    testing_ui::showActive(form);  // the focus is followed too
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    form->RadioGroupEinArt->SetItemIndex(1);
    TypeRates({"10", "100", "8", "5"});
    form->BitBtnZuschlagBAB->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.last().text.startsWith(
        QStringLiteral("Es wurde noch kein Betriebsabrechnungsbogen ausgewertet.")));
    EXPECT_EQ(form->EdittraegerEin2->Text(), "100");
    EXPECT_TRUE(form->PanelZuschlag->Visible());

    // A rate below 0 is refused, none is taken, the keys on it.
    form->EdittraegerEin3->SetText(QStringLiteral("-1"));
    script.clearShown();
    form->BitBtnZuschlag->Click();
    EXPECT_EQ(script.texts(), QStringList{"Zuschlagssatz VwGKZ:\n" + figure::NegativeRefusal()});
    EXPECT_EQ(Focused(), form->EdittraegerEin3);
    EXPECT_EQ(Programme().MGKZ, 0);
    EXPECT_FALSE(Programme().RatesEntered);
}

TEST_F(CostProgrammeChoicesTest, CaseKeepsItsModeThroughTheSheetAndItsFile)
{
    // Count 2 per product type, A 0/20/0/0, B 30/40/0/0.
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    form->SpinEdittraeger->SetValue(2);
    form->RadioGroupTraeger->SetItemIndex(1);
    form->BitBtntraegerEingabe->Click();
    const QList<QStringList> rows = {{"A", "0", "20", "0", "0"}, {"B", "30", "40", "0", "0"}};
    for (int k = 1; k <= 2; ++k)
        for (int c = 0; c < 5; ++c)
            form->StringGrid->SetCells(c + 1, k, rows[k - 1][c]);
    form->BitBtnDatenEin->Click();
    ASSERT_TRUE(Programme().ProductInputValid);

    script.fileName(DataPath(QStringLiteral("art.vkd")));
    form->BitBtntraegerSpeichern->Click();

    form->RadioGroupVK->SetItemIndex(0);
    form->RadioGroupVK->SetItemIndex(2);
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 1);
    EXPECT_FALSE(Programme().PerUnitMode);
    EXPECT_EQ(Programme().Slot(2).FmType, 30);

    // The file opens per product type again.
    Programme() = CostUnitProgramme{};
    script.fileName(DataPath(QStringLiteral("art.vkd")));
    form->BitBtntraegerLaden->Click();
    EXPECT_EQ(form->RadioGroupTraeger->ItemIndex(), 1);
    EXPECT_EQ(Programme().Slot(1).FlType, 20);
    EXPECT_EQ(Cell(3, 2), "40,00");
}

TEST_F(CostProgrammeChoicesTest, EntriesRefuseNegativeFiguresAndDroppedRatesGo)
{
    testing_ui::showActive(form);
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    form->SpinEdittraeger->SetValue(1);
    form->BitBtntraegerEingabe->Click();
    const QStringList row{"A", "10", "-500", "0", "0"};
    for (int c = 0; c < 5; ++c)
        form->StringGrid->SetCells(c + 1, 1, row[c]);
    form->BitBtnDatenEin->Click();
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_EQ(script.texts()[0].section(QLatin1Char('\n'), 0, 0), figure::NegativeRefusal());
    EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("\nSpalte „")));
    EXPECT_TRUE(form->BitBtnDatenEin->Visible()) << "the entry stays open";
    EXPECT_EQ(form->StringGrid->Col(), 3);
    EXPECT_EQ(form->StringGrid->Row(), 1);
    EXPECT_EQ(Programme().Slot(1).FlUnit, 0);

    // Normal costing: a typed normal rate of an entry left with "Ja" goes.
    form->RadioGroupVK->SetItemIndex(0);
    OpenEntry(1);
    SetReferences({"1000", "400", "0", "0", "0"});
    SetKind(1, {"Strom", "300", "100", "200", "0", "0"});
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    form->RadioGroupVK->SetItemIndex(1);
    ASSERT_TRUE(form->PanelNormalEin->Visible());
    form->EditNormal1b->SetFocus();
    testing_ui::type(QStringLiteral("12"));
    form->EditNormal2b->SetText(QStringLiteral("-1"));
    script.clearShown();
    form->BitBtnNormal1->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Normal-Zuschlagssatz FGKZ:\n" + figure::NegativeRefusal()});
    EXPECT_EQ(Focused(), form->EditNormal2b);
    script.yes();
    form->RadioGroupVK->SetItemIndex(0);
    form->RadioGroupVK->SetItemIndex(1);
    EXPECT_EQ(form->EditNormal1b->Text().trimmed(), QString());

    // The sheet's entry reopened, FM typed over and left with "Ja": its
    // field shows the FM the sheet holds again.
    script.yes();  // the normal costing's case keeps its mark until saved or left
    form->RadioGroupVK->SetItemIndex(0);
    form->BitBtnBab1->Click();
    form->EditVoll11->SetFocus();
    testing_ui::type(QStringLiteral("5000"));
    script.yes();
    form->RadioGroupVK->SetItemIndex(2);
    form->RadioGroupVK->SetItemIndex(0);
    form->BitBtnBab1->Click();
    EXPECT_EQ(form->EditVoll11->Text(), QStringLiteral("1000"));
}

}  // namespace
