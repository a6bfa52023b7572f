// A deposit date typed into the list's date field as a person types it,
// with or without dots: the date typed is the date the evaluation uses.
#include "distribution/F_AG.h"
#include "distribution/Gewinnverteilung.h"
#include "rtl/Format.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

class GewinnDepositDateTest : public testsupport::TopicFormFixture<TFormAG> {
protected:
    GewinnDepositDateTest() : TopicFormFixture(&RegisterGewinnverteilung, FormAG, AGQuitConfirmed)
    {}

    QString Cell(int c, int r) const { return rtl::Trim(form->StringGrid->Cells(c, r)); }
};

TEST_F(GewinnDepositDateTest, OhgDepositDateTypedIsTheDateUsed)
{
    for (const char* typed : {"15.07.2026", "15072026"}) {
        SCOPED_TRACE(typed);
        ui::DialogScript script;
        script.yes();  // the case before is dropped
        form->ButtonOHG->Click();
        form->EditOHGJahr->SetText(QStringLiteral("2026"));
        form->EditOHGJahr->OnExit();
        form->EditOHGGewinn->SetText(QStringLiteral("30000"));
        form->EditOHGKap->SetText(QStringLiteral("10000"));
        testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 1);
        form->Einlagen->Click();
        ASSERT_EQ(Focused(), form->OhgDeposits->Picker);
        script.clearShown();
        type(QString::fromLatin1(typed));
        enter();
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
        EXPECT_EQ(form->OhgDeposits->Picker->Date(), QDate(2026, 7, 15));
        EXPECT_EQ(Focused(), form->OhgDeposits->Amount);
        type(QStringLiteral("10000"));
        enter();
        form->OhgDeposits->Ok->Click();
        EXPECT_EQ(Ohg.Partner[0].DepositDates[0], "15.07.2026");
        form->BitBtnOHGAusgabe->Click();
        processEvents();
        ASSERT_TRUE(form->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
        EXPECT_EQ(Cell(3, 3), "(15.07.2026)");
        // 4 % of 10 000 a year, and of the deposit for the 165 days after 15 July.
        EXPECT_EQ(Cell(4, 2), "583,33 €");
    }
}

}  // namespace
