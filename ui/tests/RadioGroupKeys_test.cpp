// A radio item whose handler hands the keys to a field: the field keeps
// them after the click or arrow key that chose the item. These tests also
// run on a real X server without a window manager.
#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/FocusGuard.h"
#include "ui/Forms.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// A click as the window system delivers it: the press gives the item the
// keys (sent events skip that step), the release checks it.
void click(QWidget* item)
{
    item->setFocus(Qt::MouseFocusReason);
    testing_ui::mousePress(item, {5, 5});
}

// A choice that shows a field and gives it the keys, as the entries do
// when a choice opens the next step: item 0 beside the choice, item 1 in
// place of the choice's panel; item 2 leaves the keys where they are.
struct ChoiceForm {
    TForm form;
    TPanel* choicePanel = new TPanel(&form);
    TRadioGroup* group = new TRadioGroup(choicePanel);
    TPanel* fieldPanel = new TPanel(&form);
    TEdit* field = new TEdit(fieldPanel);
    bool armed = false;

    ChoiceForm()
    {
        form.SetBounds(0, 0, 400, 260);
        choicePanel->SetBounds(0, 0, 400, 120);
        group->SetBounds(10, 10, 200, 100);
        group->SetItems(
            {QStringLiteral("Stück"), QStringLiteral("Prozent"), QStringLiteral("Liste")});
        group->SetItemIndex(0);
        fieldPanel->SetBounds(0, 130, 400, 60);
        field->SetBounds(10, 10, 120, 21);
        fieldPanel->Hide();
        group->OnClick = [this] {
            if (!armed || group->ItemIndex() == 2)
                return;
            if (group->ItemIndex() == 1)
                choicePanel->Hide();
            fieldPanel->Show();
            field->SetText(QStringLiteral("100"));
            ui::PlaceFocus(field);
        };
    }

    // The group shown with the item start checked and holding the keys.
    void reset(int start)
    {
        armed = false;
        fieldPanel->Hide();
        choicePanel->Show();
        group->SetItemIndex(start);
        group->Button(start)->setFocus(Qt::OtherFocusReason);
        testing_ui::processEvents();
        armed = true;
    }
};

TEST(RadioGroupKeys, AFieldGivenTheKeysByTheHandlerKeepsThem)
{
    ChoiceForm w;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&w.form));
    struct Row {
        const char* name;
        int start;
        int item;
        std::function<void()> choose;
    };
    const Row rows[] = {
        {"Klick, Panel bleibt", 2, 0, [&] { click(w.group->Button(0)); }},
        {"Klick, Panel geht", 2, 1, [&] { click(w.group->Button(1)); }},
        {"Pfeil hoch, Panel bleibt", 1, 0,
         [&] { testing_ui::pressKey(w.group->Button(1), Qt::Key_Up); }},
        {"Pfeil runter, Panel geht", 0, 1,
         [&] { testing_ui::pressKey(w.group->Button(0), Qt::Key_Down); }},
        {"Pfeil hoch, Panel geht", 2, 1,
         [&] { testing_ui::pressKey(w.group->Button(2), Qt::Key_Up); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w.reset(row.start);
        row.choose();
        testing_ui::processEvents();
        EXPECT_EQ(w.group->ItemIndex(), row.item);
        EXPECT_EQ(QApplication::focusWidget(), w.field);
        testing_ui::type(QStringLiteral("30"));
        EXPECT_EQ(w.field->Text(), QStringLiteral("30"));
    }
}

// A handler that moves no keys leaves them on the item chosen.
TEST(RadioGroupKeys, WithoutAFieldTheKeysStayOnTheItem)
{
    ChoiceForm w;
    w.group->OnClick = [] {};
    ASSERT_TRUE(testing_ui::showAndWaitActive(&w.form));
    w.group->SetItemIndex(1);
    w.group->Button(1)->setFocus(Qt::OtherFocusReason);
    testing_ui::pressKey(w.group->Button(1), Qt::Key_Down);
    EXPECT_EQ(w.group->ItemIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w.group->Button(2));
    click(w.group->Button(0));
    EXPECT_EQ(w.group->ItemIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w.group->Button(0));
}

}  // namespace
