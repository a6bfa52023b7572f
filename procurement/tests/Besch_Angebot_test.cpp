// "Angebotsvergleich" as the user drives it: entry, refusal, comparison,
// print and export.
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"

#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include "procurement/tests/BeschPrintRecording.h"
#include "procurement/tests/BeschReadable.h"
#include "testsupport/PrintQString.h"

namespace {

class AngebotForm : public testsupport::TopicFormFixture<TFormBeschaffung> {
protected:
    AngebotForm() : TopicFormFixture(RegisterBeschaffung, FormBeschaffung, BeschQuitConfirmed) {}

    void typeOffer(const QStringList& values)
    {
        for (int i = 0; i < 7; ++i)
            form->AngebotEdit(i + 1)->SetText(values[i]);
    }
};

TEST_F(AngebotForm, TwoOffersComparedPrintedAndExported)
{
    ui::DialogScript script;
    form->ButtonAngebot->Click();
    EXPECT_EQ(form->PanelAngebot->Height(), 27);
    EXPECT_EQ(form->Memo->Lines().value(1), "Mit diesem Programm können Sie");
    EXPECT_EQ(form->AngebotEdit(4)->Text(), "0");
    EXPECT_EQ(Focused(), form->BitBtnAngebotEin1);

    // Nothing to print or export yet.
    form->BitBtnDruck->Click();
    form->BitBtnExcel->Click();
    EXPECT_TRUE(script.shown().isEmpty());

    form->BitBtnAngebotEin1->Click();
    EXPECT_EQ(form->PanelAngebot->Height(), 270);
    EXPECT_EQ(Focused(), form->AngebotEdit(1));
    typeOffer({"12,5", "15,6", "5", "10", "2", "56", "23,89"});
    form->BitBtnAngebotEinEnde->Click();
    EXPECT_EQ(script.last().text,
              "Bestellmenge (Stück):\nFehler bei der Eingabe!\nBitte überprüfen!");
    EXPECT_TRUE(form->PanelAngebotEin->Visible());
    EXPECT_FALSE(Besch.Angebot.OfferEntered[1]);
    form->AngebotEdit(1)->SetText(QStringLiteral("1000"));
    form->BitBtnAngebotEinEnde->Click();
    EXPECT_FALSE(form->PanelAngebotEin->Visible());
    EXPECT_EQ(form->PanelAngebot->Height(), 27);
    // The button went with the entry: the next offer takes the focus.
    EXPECT_EQ(Focused(), form->BitBtnAngebotEin2);

    // Offer 2 was never entered: it shows its own zeros, not offer 1's values.
    form->BitBtnAngebotEin2->Click();
    EXPECT_EQ(form->AngebotEdit(2)->Text(), "0");
    typeOffer({"1000", "15,6", "5", "10", "2", "56", "23,89"});
    form->CheckBoxAngebot1->SetChecked(true);
    // An emptied field reads 0 when it is left; Enter walks to the end button.
    form->AngebotEdit(7)->SetFocus();
    form->AngebotEdit(7)->SetText(QString());
    testing_ui::enter();
    EXPECT_EQ(Focused(), form->BitBtnAngebotEinEnde);
    EXPECT_EQ(form->AngebotEdit(7)->Text(), "0");
    form->AngebotEdit(7)->SetText(QStringLiteral("23,89"));
    form->BitBtnAngebotEinEnde->Click();

    form->BitBtnAngebotAusgabe->Click();
    EXPECT_TRUE(form->PanelGrid1->Visible());
    EXPECT_EQ(form->PanelGrid1Titel->Caption(), "Angebotsvergleich");
    EXPECT_EQ(form->StringGrid1->Cells(1, 10).trimmed(), "16.132,29 €");
    EXPECT_EQ(form->StringGrid1->Cells(2, 10).trimmed(), "25.065,63 €");
    EXPECT_EQ(form->StringGrid1->Cells(3, 11), "   ---   ");

    // Print: first column left during the job only.
    {
        bool firstLeft = false;
        BeschPrintRecording print([&firstLeft] { firstLeft = FirstColLeft; });
        form->BitBtnDruck->Click();
        EXPECT_TRUE(firstLeft);
        EXPECT_FALSE(FirstColLeft);
        EXPECT_TRUE(print.printed(QStringLiteral(" = Einstandspreis")));
    }

    QString opened;
    SetExcelOpener([&opened](const QString& path) {
        opened = path;
        return true;
    });
    form->BitBtnExcel->Click();
    SetExcelOpener(nullptr);
    EXPECT_TRUE(opened.endsWith(QStringLiteral(".xlsx")));

    // The offers outlive the sub-program.
    form->ButtonAngebot->Click();
    form->BitBtnAngebotAusgabe->Click();
    EXPECT_EQ(form->StringGrid1->Cells(2, 10).trimmed(), "25.065,63 €");
}

// Moving to another offer or to the table without "Eingabe beenden" keeps
// what was typed with the offer it was typed for; each offer shows its own
// figures and boxes. A field that does not convert keeps the entry on its
// offer.
TEST_F(AngebotForm, TypedFiguresStayWithTheirOfferOnEveryMove)
{
    ui::DialogScript script;
    form->ButtonAngebot->Click();
    form->BitBtnAngebotEin1->Click();
    typeOffer({"1000", "15,6", "5", "10", "2", "56", "23,89"});
    form->CheckBoxAngebot1->SetChecked(true);
    form->AngebotEdit(7)->SetFocus();
    form->AngebotEdit(7)->end(false);       // the user puts the cursor after the figure
    testing_ui::type(QStringLiteral("1"));  // typed, not confirmed: "23,891"

    form->BitBtnAngebotEin2->Click();
    EXPECT_EQ(Besch.Angebot.CurrentOffer, 2);
    for (int f = 1; f <= 7; ++f)
        EXPECT_EQ(form->AngebotEdit(f)->Text(), "0") << f;
    EXPECT_FALSE(form->CheckBoxAngebot1->Checked());
    EXPECT_EQ(Focused(), form->AngebotEdit(1));
    typeOffer({"500", "20", "0", "0", "0", "10", "5"});
    form->CheckBoxAngebot2->SetChecked(true);

    form->BitBtnAngebotEin1->Click();
    EXPECT_EQ(form->AngebotEdit(1)->Text(), "1000");
    EXPECT_EQ(form->AngebotEdit(7)->Text(), "23,891");
    EXPECT_TRUE(form->CheckBoxAngebot1->Checked());
    EXPECT_FALSE(form->CheckBoxAngebot2->Checked());
    form->BitBtnAngebotEin2->Click();
    EXPECT_EQ(form->AngebotEdit(1)->Text(), "500");
    EXPECT_TRUE(form->CheckBoxAngebot2->Checked());

    // A bad field: the entry stays on offer 2 with what was typed.
    form->AngebotEdit(2)->SetText(QStringLiteral("x"));
    form->BitBtnAngebotEin3->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Listenpreis:\nFehler bei der Eingabe!\nBitte überprüfen!"});
    EXPECT_EQ(Besch.Angebot.CurrentOffer, 2);
    EXPECT_EQ(form->AngebotEdit(2)->Text(), "x");
    EXPECT_EQ(Focused(), form->AngebotEdit(2));
    EXPECT_EQ(Besch.Angebot.OfferListPrice[2], 20);
    form->AngebotEdit(2)->SetText(QStringLiteral("21"));

    // The table straight from the open entry takes offer 2 as typed.
    form->BitBtnAngebotAusgabe->Click();
    ASSERT_TRUE(form->PanelGrid1->Visible());
    EXPECT_EQ(form->StringGrid1->Cells(1, 1).trimmed(), "1000");
    EXPECT_EQ(form->StringGrid1->Cells(1, 8).trimmed(), "8.989,34 €");
    EXPECT_EQ(form->StringGrid1->Cells(2, 2).trimmed(), "10.500,00 €");
    EXPECT_EQ(form->StringGrid1->Cells(2, 9).trimmed(), "525,00 €");
    EXPECT_EQ(form->StringGrid1->Cells(3, 11), "   ---   ");
}

// An order of a billion pieces at a billion each: every amount of the
// comparison stands whole in its column.
TEST_F(AngebotForm, AmountsInTheTrillionsStayWhole)
{
    ui::DialogScript script;
    form->ButtonAngebot->Click();
    form->BitBtnAngebotEin1->Click();
    typeOffer({"100000", "10000000", "5", "10", "2", "56", "23,89"});
    form->BitBtnAngebotEinEnde->Click();
    form->BitBtnAngebotAusgabe->Click();
    EXPECT_EQ(form->StringGrid1->Cells(1, 5).trimmed(), "1.050.000.000.000,00 €");
    EXPECT_EQ(beschtest::Unreadable(testsupport::AuditWindow(form)), QStringList());
}

}  // namespace
