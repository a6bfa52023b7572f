// One topic's form opening another's, with both topics registered as the
// program registers them: the accounting form opens the cost form through
// the menu's registry, and the two share the quit byte.
#include "costs/Kostenrechnung.h"
#include "costs/U_Kosten1.h"
#include "finance/Rechnungswesen.h"
#include "finance/U_ReWe.h"
#include "shell/ReWeQuit.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

void RegisterAccountingAndCosts()
{
    RegisterRechnungswesen();
    RegisterKostenrechnung();
}

class FormReWeTest : public testsupport::TopicFormFixture<TFormReWe> {
protected:
    FormReWeTest() : TopicFormFixture(&RegisterAccountingAndCosts, FormReWe, ReWeQuitConfirmed) {}
};

TEST_F(FormReWeTest, CostFormOpensModallyAndAConfirmedLeaveThereLetsThisFormClose)
{
    ui::DialogScript script;
    script.yes();
    bool kostenShown = false;
    QTimer::singleShot(0, qApp, [&] {
        kostenShown = FormKosten && FormKosten->isVisible();
        if (FormKosten)
            FormKosten->SpeedButtonEnde->Click();
    });
    form->ButtonKosten->Click();
    EXPECT_TRUE(kostenShown);
    EXPECT_EQ(FormKosten, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ReWeQuitConfirmed);
    EXPECT_EQ(script.texts(),
              QStringList({"Wollen Sie den Programmteil Kostenrechnung wirklich beenden?"}));
    // The shared byte lets the close box pass without a question.
    form->Close();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(script.texts().size(), 1);
}

}  // namespace
