#include "ui/FocusGuard.h"

#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

// A topic form in small: a marked top bar with two sub-program buttons, an
// input panel ("Auswertung") and an output panel (a "Drucken" button ahead
// of the grid in tab order, then "Neue Eingabe").
class TFormGuarded : public TForm {
public:
    TPanel* Bar = new TPanel(this);
    TButton* Topic1 = new TButton(QStringLiteral("Thema 1"), Bar);
    TButton* Topic2 = new TButton(QStringLiteral("Thema 2"), Bar);
    TPanel* Input = new TPanel(this);
    TEdit* Edit = new TEdit(Input);
    TBitBtn* Evaluate = new TBitBtn(QStringLiteral("Auswertung"), Input);
    TPanel* Output = new TPanel(this);
    TBitBtn* Print = new TBitBtn(QStringLiteral("Drucken"), Output);
    TStringGrid* Grid = new TStringGrid(Output);
    TBitBtn* NewEntry = new TBitBtn(QStringLiteral("Neue Eingabe"), Output);
    int topicClicks = 0;

    TFormGuarded()
    {
        resize(500, 400);
        Bar->SetBounds(0, 0, 500, 30);
        Topic1->SetBounds(10, 2, 100, 25);
        Topic2->SetBounds(120, 2, 100, 25);
        ui::MarkTopBar(Bar);
        Input->SetBounds(0, 40, 500, 60);
        Edit->SetBounds(10, 10, 100, 21);
        Evaluate->SetBounds(200, 10, 100, 25);
        Output->SetBounds(0, 110, 500, 250);
        Print->SetBounds(10, 5, 80, 25);
        Grid->SetBounds(10, 40, 300, 150);
        NewEntry->SetBounds(100, 5, 100, 25);
        Output->Hide();
        Topic1->OnClick = [this] { ++topicClicks; };
        Topic2->OnClick = [this] { ++topicClicks; };
        // "Auswertung" as the topics' handlers do it: input away, output on,
        // the focus left to whatever Qt does with it.
        Evaluate->OnClick = [this] {
            Input->Hide();
            Output->Show();
        };
        NewEntry->OnClick = [this] {
            Output->Hide();
            Input->Show();
        };
    }
};

QWidget* focused()
{
    return QApplication::focusWidget();
}

TEST(FocusGuard, AFocusQtHandsToATopBarButtonGoesIntoTheScreenShown)
{
    TFormGuarded f;
    testing_ui::showActive(&f);
    f.Evaluate->SetFocus();
    testing_ui::enter();
    // Qt passes the focus on along the tab order, past the input panel...
    ASSERT_TRUE(ui::InTopBar(focused())) << focused()->objectName().toStdString();
    testing_ui::processEvents();
    // ... and once the handler is done it stands in the output: on the
    // grid, not on "Drucken", which comes first in tab order.
    EXPECT_EQ(focused(), f.Grid);
    testing_ui::enter();
    testing_ui::pressKey(focused(), Qt::Key_Space, QStringLiteral(" "));
    testing_ui::processEvents();
    EXPECT_EQ(f.topicClicks, 0);
    EXPECT_TRUE(f.Output->isVisible());

    // "Neue Eingabe" by keyboard: into the entry, on its field.
    f.NewEntry->SetFocus();
    testing_ui::enter();
    testing_ui::processEvents();
    EXPECT_EQ(focused(), f.Edit);

    // A control disabled under the focus counts as one that hid.
    f.Evaluate->SetFocus();
    f.Evaluate->SetEnabled(false);
    testing_ui::processEvents();
    EXPECT_EQ(focused(), f.Edit);
    f.Evaluate->SetEnabled(true);
}

TEST(FocusGuard, ABoxAskedAfterTheHidingDelaysTheMoveUntilItCloses)
{
    TFormGuarded f;
    testing_ui::showActive(&f);
    // The last field of an entry hides, then a box asks whether to take the
    // values over: the focus comes back to the form after the box.
    f.Evaluate->OnClick = [&f] {
        f.Input->Hide();
        f.Output->Show();
        testing_ui::ModalCloser closer;
        closer.arm();
        QMessageBox::question(&f, QStringLiteral("Frage"), QStringLiteral("Werte übernehmen?"));
    };
    f.Evaluate->SetFocus();
    testing_ui::enter();
    testing_ui::showActive(&f);  // the desktop activates the form again
    EXPECT_EQ(focused(), f.Grid) << (focused() ? focused()->objectName().toStdString() : "none");
    EXPECT_EQ(f.topicClicks, 0);
}

TEST(FocusGuard, AClickOrATabOntoATopBarButtonStays)
{
    TFormGuarded f;
    testing_ui::showActive(&f);
    f.Edit->SetFocus();
    // A click from the desktop gives the button the focus first.
    f.Topic2->setFocus(Qt::MouseFocusReason);
    testing_ui::mousePress(f.Topic2, QPoint(5, 5));
    testing_ui::processEvents();
    EXPECT_EQ(focused(), f.Topic2);
    EXPECT_EQ(f.topicClicks, 1);

    // Shift+Tab from the field goes back onto the bar and stays there.
    f.Edit->SetFocus();
    testing_ui::pressKey(f.Edit, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    testing_ui::processEvents();
    EXPECT_TRUE(ui::InTopBar(focused())) << focused()->objectName().toStdString();
}

TEST(FocusGuard, WithNothingOutsideTheBarsTheWindowKeepsTheFocus)
{
    TFormGuarded f;
    testing_ui::showActive(&f);
    f.Evaluate->SetFocus();
    f.Input->Hide();
    testing_ui::processEvents();
    EXPECT_EQ(focused(), &f);
    EXPECT_EQ(ui::FocusTargetOutsideBars(&f), nullptr);
}

TEST(FocusGuard, TargetsPreferFieldsThenTheCheckedRadioButtonThenButtons)
{
    TForm f;
    f.resize(400, 300);
    auto* bar = new TPanel(&f);
    ui::MarkTopBar(bar);
    auto* inBar = new TButton(QStringLiteral("Neu"), bar);
    auto* print = new TButton(QStringLiteral("Drucken"), &f);
    auto* choice = new TRadioGroup(&f);
    choice->SetItems({QStringLiteral("eins"), QStringLiteral("zwei")});
    choice->SetItemIndex(1);
    auto* edit = new TEdit(&f);
    f.show();
    EXPECT_TRUE(ui::InTopBar(inBar));
    EXPECT_FALSE(ui::InTopBar(print));
    EXPECT_EQ(ui::FocusTargetOutsideBars(&f), edit);
    edit->Hide();
    EXPECT_EQ(ui::FocusTargetOutsideBars(&f), choice->Button(1));
    choice->Hide();
    EXPECT_EQ(ui::FocusTargetOutsideBars(&f), print);
}

}  // namespace
