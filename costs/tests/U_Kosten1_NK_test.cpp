// "Normalkostenrechnung" driven as a user drives it: a cost-centre sheet
// evaluated through its own panel, then the rates, "Auswertung", both
// tables, print and back; the refusal without an evaluated sheet.
#include "costs/tests/VollkostenFormFixture.h"
#include "ui/TypedWork.h"

#include "shell/Kurs03.h"
#include "testsupport/ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "testsupport/PrintQString.h"

namespace {

class FormKostenNKTest : public VollkostenFormFixture {
protected:
    FormKostenNKTest() : VollkostenFormFixture("bab") {}

    void TearDown() override
    {
        ForceLandscape = false;
        VollkostenFormFixture::TearDown();
    }

    // One overhead kind charged as entered; Ist rates 10 / 40 / 15 / 20 %,
    // HEKO des Umsatzes 2000, Selbstkosten 2750.
    void EvaluateSheet()
    {
        OpenEntry(1);
        SetReferences({"1000", "500", "0", "200", "50"});
        SetKind(1, {"Strom", "1000", "100", "200", "300", "400"});
        form->BitBtnDatenEin->Click();
        form->BitBtnBab2->Click();
    }

    void SetNormalRates(const QStringList& rates)
    {
        TEdit* edits[] = {form->EditNormal1b, form->EditNormal2b, form->EditNormal3b,
                          form->EditNormal4b};
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(rates.value(i));
    }

    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r); }
    QWidget* Focused() const { return QApplication::focusWidget(); }
};

TEST_F(FormKostenNKTest, WithoutAnEvaluatedSheetBackToTheSheet)
{
    form->ButtonVK->Click();
    ASSERT_TRUE(form->RadioGroupVK->Button(1)->isEnabled());
    form->RadioGroupVK->SetItemIndex(1);
    EXPECT_EQ(script.texts(),
              QStringList{QString::fromUtf8(
                  "Es liegen keine Einzelkosten und Ist-Zuschlagssätze aus dem BAB vor.\n"
                  "Bitte zunächst die Option \"BETRIEBSABRECHNUNGSBOGEN\" wählen!\n"
                  "Dort Eingabe und Auswertung durchführen!")});
    EXPECT_EQ(form->RadioGroupVK->ItemIndex(), 0);
    EXPECT_FALSE(form->PanelNK->Visible());
    EXPECT_TRUE(form->PanelBAB->Visible());
    EXPECT_TRUE(form->BitBtnBab1->Visible());
    EXPECT_FALSE(form->BitBtnBab2->Visible());
    EXPECT_EQ(form->Memo->Lines().value(4),
              QStringLiteral("                 MATERIAL - FERTIGUNG - VERWALTUNG - VERTRIEB"));
}

TEST_F(FormKostenNKTest, EqualRatesBothTablesPrintAndBack)
{
    testing_ui::showActive(form);
    EvaluateSheet();
    form->RadioGroupVK->SetItemIndex(1);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelNK->Visible());
    EXPECT_TRUE(form->PanelNormalEin->Visible());
    EXPECT_FALSE(form->PanelNormalAus->Visible());
    EXPECT_EQ(form->Memo->Lines().value(3),
              "    - Kalkulation auf der Basis von NORMAL-ZUSCHLAGSSÄTZEN (Vorkalkulation),");
    const QStringList istTexts = {"    10,00", "    40,00", "    15,00", "    20,00"};
    EXPECT_EQ(QStringList({form->EditNormal1a->Text(), form->EditNormal2a->Text(),
                           form->EditNormal3a->Text(), form->EditNormal4a->Text()}),
              istTexts);
    EXPECT_EQ(form->EditNormal1b->Text(), " ");

    // The keys start on the first normal rate; Enter goes down the normal
    // column, then down the Ist column (as Tab does), to "Auswertung".
    EXPECT_EQ(Focused(), form->EditNormal1b);
    for (const char* rate : {"10", "40", "15", "20"})
        TypeField(static_cast<TEdit*>(Focused()), QString::fromLatin1(rate));  // with Enter
    EXPECT_EQ(Focused(), form->EditNormal1a);
    for (TEdit* ist : {form->EditNormal2a, form->EditNormal3a, form->EditNormal4a}) {
        testing_ui::enter();
        EXPECT_EQ(Focused(), ist);
    }
    testing_ui::enter();
    EXPECT_EQ(Focused(), form->BitBtnNormal1);
    EXPECT_EQ(form->EditNormal2a->Text(), "    40,00");  // the Ist rates untouched
    EXPECT_EQ(form->EditNormal4b->Text(), "20");
    form->BitBtnNormal1->Click();

    EXPECT_FALSE(form->PanelNormalEin->Visible());
    EXPECT_TRUE(form->PanelNormalAus->Visible());
    // The focus stays in the output, on "Neue Eingabe": Enter there opens
    // no print dialog.
    EXPECT_EQ(Focused(), form->BitBtn1);
    EXPECT_FALSE(form->Memo->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "BETRIEBSABRECHNUNGSBOGEN ");
    ASSERT_EQ(form->StringGrid->RowCount(), 15);
    EXPECT_EQ(Cell(0, 13), " Überdeckung   (+)");
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(Cell(c, 13).trimmed(), "0") << c;
        EXPECT_EQ(Cell(c, 14), " ") << c;
    }

    form->BitBtn3->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "GESAMTKALKULATION ");
    ASSERT_EQ(form->StringGrid->RowCount(), 16);
    EXPECT_EQ(Cell(0, 15), " KOSTENÜBERDECKUNG  (+)");
    EXPECT_EQ(Cell(5, 15).trimmed(), "0");
    EXPECT_EQ(Cell(5, 2).trimmed(), "0");  // Fertigungsmaterial
    EXPECT_EQ(Cell(5, 4).trimmed(), "0");  // Fertigungslöhne
    EXPECT_EQ(Cell(1, 14).trimmed(), "2.750");

    ForceLandscape = false;
    EXPECT_TRUE(PrintsText([&] { form->BitBtn4->Click(); }, "GESAMTKALKULATION "));
    EXPECT_TRUE(ForceLandscape);

    form->BitBtn2->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "BETRIEBSABRECHNUNGSBOGEN ");

    form->BitBtn1->Click();
    EXPECT_TRUE(form->PanelNormalEin->Visible());
    EXPECT_FALSE(form->PanelNormalAus->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->EditNormal2b->Text(), "40");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(FormKostenNKTest, DeviationsByCentreAndAChangedIstRate)
{
    EvaluateSheet();
    form->RadioGroupVK->SetItemIndex(1);
    const CostCentreSheet& bab = Kosten.KostenVoll.Bab;

    // A rate that does not convert, or is empty, is named; nothing changes.
    form->EditNormal1a->SetText(QStringLiteral("11"));
    SetNormalRates({"12", "30", "abc", "20"});
    form->BitBtnNormal1->Click();
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Normal-Zuschlagssatz VwGKZ bitte als Zahl eingeben!")});
    script.clearShown();
    SetNormalRates({"12", " ", "15", "20"});
    form->BitBtnNormal1->Click();
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Bitte den Normal-Zuschlagssatz FGKZ eingeben!")});
    script.clearShown();
    EXPECT_TRUE(form->PanelNormalEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_DOUBLE_EQ(bab.IstMGKZ, 10);

    // MGKZ above the Ist rate: Überdeckung; FGKZ below: Unterdeckung. The
    // normal overheads carry cents, so both tables show cents.
    SetNormalRates({"12", "30", "15", "20"});
    form->BitBtnNormal1->Click();
    ASSERT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_EQ(Cell(2, 13).trimmed(), "20,00");
    EXPECT_EQ(Cell(2, 14), " ");
    EXPECT_EQ(Cell(3, 13), " ");
    EXPECT_EQ(Cell(3, 14).trimmed(), "-50,00");
    // The changed Ist rate shows; the actual amounts stay.
    EXPECT_EQ(Cell(2, 9).trimmed(), "11,00 %");
    EXPECT_EQ(Cell(2, 3).trimmed(), "100,00");
    EXPECT_DOUBLE_EQ(bab.IstMGKZ, 11);

    form->BitBtn3->Click();
    EXPECT_EQ(Cell(2, 3).trimmed(), "11,00 %");
    EXPECT_EQ(Cell(1, 3).trimmed(), "100,00");
    EXPECT_EQ(Cell(5, 3).trimmed(), "20,00");
    EXPECT_EQ(Cell(5, 5).trimmed(), "-50,00");
    EXPECT_EQ(Cell(0, 15), " KOSTENUNTERDECKUNG  (-)");
    EXPECT_TRUE(Cell(5, 15).trimmed().startsWith('-'));

    // Later uses of the sheet's rates take the changed one.
    form->RadioGroupVK->SetItemIndex(2);
    form->RadioGroupEinArt->SetItemIndex(1);
    form->BitBtnZuschlagBAB->Click();
    EXPECT_EQ(form->EdittraegerEin1->Text().trimmed(), "11,00");

    // Choosing the normal costing again shows the rates of the sheet.
    form->RadioGroupVK->SetItemIndex(1);
    EXPECT_EQ(form->EditNormal1a->Text(), "    11,00");
    EXPECT_EQ(form->EditNormal2b->Text(), "30");
}

// "Ja" to dropping the typed normal rates empties them: nothing typed is
// left there, so leaving the emptied entry asks nothing more.
TEST_F(FormKostenNKTest, DroppedRatesLeaveNothingToAskAbout)
{
    testing_ui::showActive(form);
    EvaluateSheet();
    form->RadioGroupVK->SetItemIndex(1);
    ASSERT_EQ(Focused(), form->EditNormal1b);
    testing_ui::type(QStringLiteral("5,55"));
    script.clearShown();
    script.yes();
    form->RadioGroupVK->SetItemIndex(0);
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    form->RadioGroupVK->SetItemIndex(1);
    EXPECT_EQ(form->EditNormal1b->Text().trimmed(), QString());
    script.clearShown();
    form->RadioGroupVK->SetItemIndex(2);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_FALSE(ui::HasTypedWork(form, QStringLiteral("nk")));
}

// An Ist rate left as the sheet filled it in (rounded in its field) keeps
// the sheet's exact rate; one typed over replaces it.
TEST_F(FormKostenNKTest, IstRatesLeftAsFilledInKeepTheSheetsExactRate)
{
    OpenEntry(1);
    SetReferences({"3000", "1000", "0", "0", "0"});
    SetKind(1, {"Strom", "1000", "1", "1", "1", "0"});
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    const CostCentreSheet& bab = Kosten.KostenVoll.Bab;
    const double exact = bab.IstMGKZ;
    ASSERT_NE(exact, 11.11);
    form->RadioGroupVK->SetItemIndex(1);
    EXPECT_EQ(form->EditNormal1a->Text().trimmed(), QStringLiteral("11,11"));
    SetNormalRates({"12", "30", "15", "20"});
    form->EditNormal2a->SetText(QStringLiteral("35"));
    form->BitBtnNormal1->Click();
    ASSERT_TRUE(form->PanelNormalAus->Visible());
    EXPECT_EQ(bab.IstMGKZ, exact);
    EXPECT_EQ(bab.IstFGKZ, 35);
}

// A rate the sheet works out reads with two decimals on every sheet, also
// where its exact figure has four (FGKZ 22,0005 %); only a rate typed over
// it reads as typed.
TEST_F(FormKostenNKTest, AWorkedOutRateReadsWithTwoDecimalsOnEverySheet)
{
    OpenEntry(1);
    SetReferences({"100000", "50000", "0", "0", "0"});
    SetKind(1, {"Gehälter", "17000,5", "6000,25", "11000,25", "0", "0"});
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    const CostCentreSheet& bab = Kosten.KostenVoll.Bab;
    ASSERT_NEAR(bab.IstFGKZ, 22.0005, 1e-12);

    // Every text that shows the FGKZ, by where it stands.
    QList<std::pair<const char*, QString>> shown;
    const auto fromSheet = [&](const char* where, const BabSheet& sheet) {
        for (const BabSheetItem& item : sheet.items)
            if (item.text.contains(QStringLiteral("22,")))
                shown.append({where, item.text});
    };
    shown.append({"BAB", CostCentreSheetTable(bab, QStringLiteral("(€)")).rows.last().value(4)});
    fromSheet("Zuschläge", OverheadRateSheet(bab));
    fromSheet("Selbstkosten", CostPriceSheet(bab, QStringLiteral("€")));
    form->RadioGroupVK->SetItemIndex(1);
    shown.append({"Ist field", form->EditNormal2a->Text()});
    SetNormalRates({"6", "22", "10", "5"});
    form->BitBtnNormal1->Click();
    shown.append({"Normal BAB", Cell(3, 9)});
    form->BitBtn3->Click();
    shown.append({"Gesamtkalkulation", Cell(2, 5)});

    form->RadioGroupVK->SetItemIndex(2);
    form->SpinEdittraeger->SetValue(1);
    form->RadioGroupTraeger->SetItemIndex(0);
    form->BitBtntraegerEingabe->Click();
    for (int c = 0; c < 5; ++c)
        form->StringGrid->SetCells(c + 1, 1, QStringList{"A", "20", "10", "2", "1"}[c]);
    form->BitBtnDatenEin->Click();
    form->RadioGroupEinArt->SetItemIndex(1);
    form->BitBtnZuschlagBAB->Click();
    shown.append({"Zuschlag BAB", form->EdittraegerEin2->Text()});
    form->BitBtnZuschlag->Click();
    const CostUnitProgramme& p = Kosten.KostenVoll.Programme;
    EXPECT_EQ(p.FGKZ, bab.IstFGKZ);  // the exact rate goes over
    CostUnitProgramme copy = p;
    shown.append({"Stückrechnung", UnitCostTable(copy).table.rows[5].value(0)});
    fromSheet("Zuschlagsleiste", ProgrammeRateStrip(p));

    QStringList where;
    for (const auto& [w, text] : shown)
        where << QString::fromUtf8(w) + QStringLiteral(": ") + text;
    ASSERT_EQ(shown.size(), 9) << where.join(u'|').toStdString();
    for (const auto& [where, text] : shown) {
        EXPECT_TRUE(text.contains(QStringLiteral("22,00"))) << where << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("22,0005"))) << where;
    }

    // Typed over in the normal costing, the rate reads as typed there and
    // on the sheets that take it.
    form->RadioGroupVK->SetItemIndex(1);
    form->EditNormal2a->SetText(QStringLiteral("22,0005"));
    form->BitBtnNormal1->Click();
    EXPECT_EQ(Cell(3, 9).trimmed(), QStringLiteral("22,0005 %"));
    EXPECT_EQ(CostCentreSheetTable(bab, QStringLiteral("(€)")).rows.last().value(4).trimmed(),
              QStringLiteral("22,0005"));
    form->BitBtn1->Click();
    EXPECT_EQ(form->EditNormal2a->Text().trimmed(), QStringLiteral("22,0005"));
}

}  // namespace
