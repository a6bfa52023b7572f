#include "ui/FocusGuard.h"

#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QApplication>
#include <QMessageBox>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

// A note raised by "Auswertung" (a tax hint, sums that differ): once it
// is closed, Enter and Space must not raise it again and again.
TEST(FocusGuard, ABoxFromAButtonsClickLeavesTheFocusOffThatButton)
{
    struct Case {
        const char* name;
        bool handlerPlacesFocus;  // on the grid, after the box
        bool scripted;            // else a real box, closed as the user does
        bool tableAfterBox = false;  // the handler shows its table after the box
    };
    const Case cases[] = {
        {"nothing placed", false, true},
        {"placed by the handler", true, true},
        {"real box", false, false},
        {"real box before the table", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormGuarded f;
        testing_ui::showActive(&f);
        // With the table still to come, nothing but buttons stands beside
        // "Auswertung" while the box is open.
        if (c.tableAfterBox)
            f.Edit->Hide();
        else
            f.Output->Show();
        int notes = 0;
        f.Evaluate->OnClick = [&] {
            ++notes;
            if (!c.scripted) {
                testing_ui::ModalCloser closer;
                closer.arm();
                ui::ShowMessage(QStringLiteral("Hinweis"));
            } else {
                ui::ShowMessage(QStringLiteral("Hinweis"));
            }
            if (c.handlerPlacesFocus)
                f.Grid->SetFocus();
            if (c.tableAfterBox)
                f.Output->Show();
        };
        std::unique_ptr<ui::DialogScript> script;
        if (c.scripted)
            script = std::make_unique<ui::DialogScript>();
        f.Evaluate->SetFocus();
        testing_ui::enter();
        testing_ui::processEvents();
        if (!c.scripted)
            testing_ui::showActive(&f);  // the desktop activates the form again
        EXPECT_EQ(focused(), c.handlerPlacesFocus || c.tableAfterBox ? static_cast<QWidget*>(f.Grid)
                                                                       : f.Edit);
        testing_ui::enter();
        testing_ui::pressKey(focused(), Qt::Key_Space, QStringLiteral(" "));
        testing_ui::processEvents();
        EXPECT_EQ(notes, 1);
    }
}

// Where the program puts the focus into a field, a figure the program put
// there (a start value, a drawn, computed or loaded figure) is offered
// selected, so that typing replaces it ("0,00" typed over with 250 gives
// 250, not "0,00250"); a figure the user typed there keeps its cursor at
// the end, to be corrected.
TEST(FocusGuard, AFocusPlacedByTheProgramSelectsOnlyAFigureTheUserDidNotType)
{
    TFormGuarded f;
    testing_ui::showActive(&f);
    const std::function<void()> placements[] = {
        [&] { ui::FocusFirstIn(f.Input); },
        [&] { f.Edit->SetFocus(); },
        [&] {  // the guard, after "Neue Eingabe" hid the focused button
            f.Input->Hide();
            f.Output->Show();
            f.NewEntry->SetFocus();
            testing_ui::enter();
            testing_ui::processEvents();
        },
        [&] {  // Qt passing the focus on from a control that hid
            f.Topic2->SetFocus();
            f.Topic2->Hide();
            f.Topic2->Show();
        },
        [&] {  // the window getting the keys back (after a box) with the field focused
            f.Edit->SetFocus();
            QWidget other;
            testing_ui::showActive(&other);
            other.hide();
            testing_ui::showActive(&f);
        },
    };
    int n = 0;
    for (const auto& place : placements) {
        SCOPED_TRACE(n++);
        // Set by the program.
        f.Edit->SetText(QStringLiteral("0,00"));
        f.Evaluate->SetFocus();
        place();
        ASSERT_EQ(focused(), f.Edit);
        EXPECT_EQ(f.Edit->selectedText(), QStringLiteral("0,00"));
        testing_ui::type(QStringLiteral("250"));
        EXPECT_EQ(f.Edit->Text(), QStringLiteral("250"));
        // Typed by the user (the typing above): kept, the cursor at the end.
        f.Evaluate->SetFocus();
        f.Edit->selectAll();  // left from an earlier Tab
        place();
        ASSERT_EQ(focused(), f.Edit);
        EXPECT_FALSE(f.Edit->hasSelectedText());
        EXPECT_EQ(f.Edit->cursorPosition(), 3);
        testing_ui::type(QStringLiteral("0"));
        EXPECT_EQ(f.Edit->Text(), QStringLiteral("2500"));
    }
    // The user's Tab selects the whole text either way.
    f.Evaluate->SetFocus();
    f.Edit->SetFocus();
    testing_ui::pressKey(f.Edit, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    testing_ui::tab();
    EXPECT_EQ(focused(), f.Edit);
    EXPECT_TRUE(f.Edit->hasSelectedText());
}

// The same for a spin edit, an editable combo box and a grid's open cell
// (a grid closes its cell editor when the focus leaves: typing into the cell
// then starts it anew).
TEST(FocusGuard, SpinEditsCombosAndGridCellsFollowTheSameRule)
{
    TFormGuarded f;
    auto* spin = new TSpinEdit(f.Input);
    spin->SetBounds(320, 10, 60, 21);
    auto* combo = new TComboBox(f.Input);
    combo->SetBounds(390, 10, 100, 21);
    f.Grid->SetOptions(f.Grid->Options() | goEditing);
    f.Grid->SetColCount(3);
    f.Grid->SetRowCount(3);
    testing_ui::showActive(&f);
    struct Field {
        const char* name;
        QWidget* widget;
        std::function<void(const QString&)> setByProgram;
        std::function<QString()> text;
        bool keepsEditor = true;
    };
    const Field fields[] = {
        {"spin", spin, [&](const QString& t) { spin->SetText(t); }, [&] { return spin->Text(); }},
        {"combo", combo, [&](const QString& t) { combo->SetText(t); },
         [&] { return combo->Text(); }},
        {"grid", f.Grid,
         [&](const QString& t) {
             f.Grid->SetCells(1, 1, t);
             f.Grid->MoveTo(1, 1);
             f.Grid->SetEditorMode(true);
         },
         [&] { return f.Grid->Cells(1, 1); }, false},
    };
    f.Output->Show();
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        f.Evaluate->SetFocus();
        field.setByProgram(QStringLiteral("10"));
        f.Evaluate->SetFocus();
        ui::SetFocusTo(field.widget);
        testing_ui::type(QStringLiteral("12"));
        EXPECT_EQ(field.text(), QStringLiteral("12"));  // not 1012
        if (!field.keepsEditor)
            continue;
        f.Evaluate->SetFocus();
        ui::SetFocusTo(field.widget);
        testing_ui::type(QStringLiteral("3"));
        EXPECT_EQ(field.text(), QStringLiteral("123"));  // typed by the user: goes on
    }
    // A Space on a spin edit's figure offered selected leaves it standing.
    spin->SetValue(4);
    f.Evaluate->SetFocus();
    ui::SetFocusTo(spin);
    testing_ui::type(QStringLiteral(" "));
    EXPECT_EQ(spin->Text(), QStringLiteral("4"));
}

// Enter is the user's Tab: the field it reaches selects its text, so what
// is typed replaces it (a "0,00" typed over with 2 gives 2, not "0,002").
TEST(FocusGuard, EnterFromFieldToFieldSelectsLikeTab)
{
    TFormGuarded f;
    auto* first = new TEdit(f.Input);
    first->SetBounds(120, 10, 60, 21);
    testing_ui::showActive(&f);
    first->OnKeyPress = [&f](QChar& key) { ui::FocusOnEnter(f.Edit, key); };
    const std::function<void()> moves[] = {
        [] { testing_ui::enter(); },
        [&f] { ui::FocusByEnter(f.Edit); },  // a handler that checked the field first
    };
    for (const auto& move : moves) {
        f.Edit->SetText(QStringLiteral("0,00"));
        first->SetFocus();
        move();
        ASSERT_EQ(focused(), f.Edit);
        EXPECT_EQ(f.Edit->selectedText(), QStringLiteral("0,00"));
        testing_ui::type(QStringLiteral("2"));
        EXPECT_EQ(f.Edit->Text(), QStringLiteral("2"));
    }
    // A spin box selects its figure the same way.
    auto* spin = new TSpinEdit(f.Input);
    spin->SetBounds(320, 10, 60, 21);
    spin->show();
    spin->SetValue(4);
    first->OnKeyPress = [spin](QChar& key) { ui::FocusOnEnter(spin, key); };
    first->SetFocus();
    testing_ui::enter();
    ASSERT_EQ(focused(), spin);
    testing_ui::type(QStringLiteral("5"));
    EXPECT_EQ(spin->Value(), 5);
}

}  // namespace

namespace {

// Qt gives a window just shown the first control in tab order, often the
// back button of its top bar, which the next Enter would press: the first
// other control gets the focus (a field of the screen, else a bar's push
// button). A Tab onto the back button still reaches it.
TEST(FocusGuard, AWindowShownDoesNotStartOnItsBackButton)
{
    for (const bool withField : {true, false}) {
        SCOPED_TRACE(withField);
        TForm f;
        f.resize(400, 200);
        auto* bar = new TPanel(&f);
        bar->SetBounds(0, 0, 400, 30);
        auto* back = new TSpeedButton(bar);
        back->SetBounds(2, 2, 25, 25);
        auto* topic = new TButton(QStringLiteral("Neu"), bar);
        topic->SetBounds(40, 2, 100, 25);
        ui::MarkTopBar(bar);
        auto* edit = new TEdit(&f);
        edit->SetBounds(10, 50, 100, 21);
        edit->setVisible(withField);
        testing_ui::showActive(&f);
        EXPECT_EQ(focused(), withField ? static_cast<QWidget*>(edit) : topic);
        back->setFocus(Qt::OtherFocusReason);
        testing_ui::pressKey(back, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        testing_ui::tab();
        EXPECT_EQ(focused(), back);
    }
}

}  // namespace
