#include "shell/TopicLeave.h"

#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include "testsupport/ControlsTestSupport.h"

#include <gtest/gtest.h>

// The end button's question: with nothing typed it is the topic's own, "Ja"
// first; with typed work it says the work is lost and Enter and Escape
// ("Nein") keep the form and its figures.
TEST(TopicLeave, TypedWorkMakesNoTheDefaultAndSaysItIsLost)
{
    const QString question = QStringLiteral("Wollen Sie den Programmteil wirklich beenden?");
    TForm form;
    auto* edit = new TEdit(&form);
    testing_ui::showActive(&form);
    bool quit = false;
    const TConfirmLeave confirm = [&] { return ConfirmTopicLeave(question, quit); };

    {
        ui::DialogScript script;
        script.no();
        LeaveTopicByEndButton(form, confirm);
        EXPECT_EQ(script.last().text, question);
        EXPECT_NE(script.last().defaultButton, ui::mbNo);
    }

    edit->setFocus();
    testing_ui::type(QStringLiteral("40"));
    ASSERT_TRUE(ui::HasTypedWork(&form));
    {
        ui::DialogScript script;
        script.no().yes();
        LeaveTopicByEndButton(form, confirm);
        EXPECT_TRUE(form.isVisible()) << "Nein keeps the form";
        EXPECT_FALSE(quit);
        EXPECT_EQ(script.last().text, TypedWorkLostLine() + QLatin1Char('\n') + question);
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);

        LeaveTopicByEndButton(form, confirm);
        EXPECT_TRUE(quit);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(ui::HasAnyTypedWork(&form)) << "left: nothing stays at stake";
    }
}
