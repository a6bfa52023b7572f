// "Handelskalkulation" driven as a user drives it: figures typed into the
// edits, each direction evaluated, the grid read back, print and export.
#include "costs/tests/KostenFormFixture.h"

#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;

// Each test starts from a fresh form supplied by the fixture and drives it only through edits,
// buttons and radio groups, so the assertions read back what a user would see.
class FormKostenHKalkTest : public KostenFormFixture {
protected:
    // The worked example typed in field by field.
    void TypeExample()
    {
        // The array order is the typing order; afterwards the test expects the focus on EditUSt,
        // which the example never fills.
        const std::pair<TEdit*, const char*> fields[] = {
            {form->EditLEPn, "100"}, {form->EditER, "20"},    {form->EditES, "2"},
            {form->EditBK, "5"},     {form->EditHK, "30"},    {form->EditGEW, "20"},
            {form->EditVS, "2"},     {form->EditVerPro, "3"}, {form->EditVR, "6"},
        };
        // Structured bindings split each pair into the edit and its Latin-1 text; the figures use
        // a comma as decimal sign where one is needed.
        for (const auto& [edit, text] : fields)
            TypeField(edit, QString::fromLatin1(text));
    }

    // Rows of the result grid: label and amount.
    QString Label(int r) const { return form->StringGrid->Cells(1, r); }
    // Column 1 holds the label and column 3 the amount; trimming lets the comparison ignore
    // padding around the formatted figure.
    QString Amount(int r) const { return form->StringGrid->Cells(3, r).trimmed(); }
};

TEST_F(FormKostenHKalkTest, ForwardBackwardAndMixed)
{
    // The script collects the text of every dialog raised while it lives, so an empty texts() list
    // means no message box appeared.
    ui::DialogScript script;
    form->ButtonHandKalk->Click();
    EXPECT_TRUE(form->PanelHkalk->Visible());
    EXPECT_EQ(form->PanelHkalk->Height(), 226);
    EXPECT_EQ(form->Memo->Lines().value(2), "Handelskalkulationen");
    EXPECT_EQ(Focused(), form->EditLEPn);
    EXPECT_FALSE(form->EditLVPb->Visible());
    EXPECT_FALSE(form->RadioGroupHGemischt->Visible());

    TypeExample();
    // Enter on EditUSt moves the focus to the evaluation button, which is then clicked directly.
    EXPECT_EQ(Focused(), form->EditUSt);
    enter();
    EXPECT_EQ(Focused(), form->BitBtnHKalkAusgabe);
    form->BitBtnHKalkAusgabe->Click();
    // Joining the collected texts with '|' puts any unexpected message into the failure output.
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->PanelHkalk->Height(), 26);
    EXPECT_EQ(form->PanelHKalkAus->Caption(), "Handelskalkulation vorwärts");
    EXPECT_EQ(form->StringGrid->RowCount(), 17);
    EXPECT_EQ(Label(14), "= Zielverkaufspreis");
    EXPECT_EQ(Amount(14), "136,95 €");
    EXPECT_EQ(Label(16), "= Listenverkaufspreis, netto");
    EXPECT_EQ(Amount(16), "145,69 €");
    EXPECT_EQ(Focused(), form->BitBtnHEingabe);

    // Print without landscape, export of the grid as shown.
    ForceLandscape = true;
    // The flag is set beforehand so the next check can show that printing this grid clears it
    // instead of keeping landscape.
    EXPECT_TRUE(PrintsText([&] { form->BitBtn11->Click(); }, "Handelskalkulation vorwärts"));
    EXPECT_FALSE(ForceLandscape);

    // Exactly one file is expected to be opened, and it must carry the .xlsx extension.
    const QStringList opened = ExportedFiles([&] { form->BitBtn12->Click(); });
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.value(0).endsWith(QStringLiteral(".xlsx")));

    // Backwards from that list price to LEP 100.
    form->BitBtnHEingabe->Click();
    EXPECT_EQ(form->EditHK->Text(), "30");
    // Index 1 selects the backward direction, which hides the net purchase price edit but keeps
    // its text.
    form->RadioGroupHKalkArt->SetItemIndex(1);
    EXPECT_FALSE(form->EditLEPn->Visible());
    EXPECT_EQ(form->EditLEPn->Text(), "100") << "kept for the way back";
    EXPECT_EQ(Focused(), form->EditER);
    // The list price is typed with more decimals than the grid showed (145,69), so working
    // backwards lands on 100,00 € in row 1.
    TypeField(form->EditLVPb, QString::fromLatin1("145,6928"));
    form->BitBtnHKalkAusgabe->Click();
    EXPECT_EQ(form->PanelHKalkAus->Caption(), "Handelskalkulation rückwärts");
    EXPECT_EQ(Amount(1), "100,00 €");

    // Mixed, profit as the balancing item.
    form->BitBtnHEingabe->Click();
    // Index 2 is the mixed direction: GEW and USt are hidden and RadioGroupHGemischt chooses the
    // balancing item.
    form->RadioGroupHKalkArt->SetItemIndex(2);
    EXPECT_TRUE(form->RadioGroupHGemischt->Visible());
    EXPECT_FALSE(form->EditGEW->Visible());
    EXPECT_FALSE(form->EditUSt->Visible());
    TypeField(form->EditLEPn, QString::fromLatin1("100"));
    form->BitBtnHKalkAusgabe->Click();
    EXPECT_EQ(form->PanelHKalkAus->Caption(), "Handelskalkulation gemischt");
    EXPECT_EQ(Label(10), "+ Gewinn");
    // Column 2 holds the figure without the currency sign; profit is derived here rather than
    // typed.
    EXPECT_EQ(form->StringGrid->Cells(2, 10).trimmed(), "20,00");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(FormKostenHKalkTest, RefusalsKeepTheEntryOpen)
{
    ui::DialogScript script;
    form->ButtonHandKalk->Click();
    TypeField(form->EditLEPn, QString::fromLatin1("100"));
    TypeField(form->EditVS, QString::fromLatin1("40"));
    TypeField(form->EditVerPro, QString::fromLatin1("60"));
    // 40 plus 60 gives exactly 100 percent, which forward evaluation refuses while leaving the
    // entry panel open and the grid hidden.
    form->BitBtnHKalkAusgabe->Click();
    EXPECT_EQ(script.texts().last(),
              "Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen 100%");
    EXPECT_TRUE(form->PanelHKalkEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());

    // Exit checks: an empty field becomes "0", a wrong text keeps the focus;
    // an empty HK is an error.
    form->EditER->SetFocus();
    // Blank text counts as empty, and leaving the field writes "0" into it.
    form->EditER->SetText(QStringLiteral("  "));
    form->EditES->SetFocus();
    EXPECT_EQ(form->EditER->Text(), "0");
    form->EditES->SetText(QStringLiteral("zwei"));
    form->EditBK->SetFocus();
    EXPECT_EQ(script.texts().last(), "Lieferskonto in %:\nFehler bei der Eingabe");
    EXPECT_EQ(Focused(), form->EditES);
    form->EditES->SetText(QStringLiteral("2"));
    form->EditHK->SetFocus();
    form->EditHK->SetText(QString());
    form->EditGEW->SetFocus();
    // Unlike ER, an empty HK is refused on exit, so the focus stays in HK.
    EXPECT_EQ(Focused(), form->EditHK);
    // "Auswertung" clicked with the keys still in the field leaves it first:
    // its exit check refuses the text and the click stops there.
    form->EditHK->SetText(QStringLiteral("abc"));
    // The click first triggers the exit check of the focused edit, and its refusal stops the
    // evaluation.
    form->BitBtnHKalkAusgabe->Click();
    EXPECT_EQ(script.texts().last(), "Handlungskosten in %:\nFehler bei der Eingabe");
    EXPECT_EQ(Focused(), form->EditHK);
    EXPECT_TRUE(form->PanelHKalkEin->Visible());
}

TEST_F(FormKostenHKalkTest, BackwardsRefusesDeductionsOfAHundredPercentAndMore)
{
    ui::DialogScript script;
    form->ButtonHandKalk->Click();
    form->RadioGroupHKalkArt->SetItemIndex(1);
    // LEPn is absent because the backward direction hides it; 50 plus 60 gives 110 percent.
    const std::pair<TEdit*, const char*> fields[] = {
        {form->EditER, "20"}, {form->EditES, "2"},      {form->EditBK, "5"},
        {form->EditHK, "30"}, {form->EditGEW, "20"},    {form->EditVR, "6"},
        {form->EditVS, "50"}, {form->EditVerPro, "60"}, {form->EditLVPb, "145,693"},
    };
    for (const auto& [edit, text] : fields)
        TypeField(edit, QString::fromLatin1(text));
    form->BitBtnHKalkAusgabe->Click();
    // Totals above 100 percent get their own wording ("über 100%"), distinct from the exactly-100
    // case.
    EXPECT_EQ(script.texts().last(),
              "Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen über 100%");
    EXPECT_TRUE(form->PanelHKalkEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
}

}  // namespace
