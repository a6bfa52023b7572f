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
#include <string>
#include <utility>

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

// A note raised by "Auswertung" before the table it leads to (a tax hint,
// sums that differ): once it is closed, Enter and Space on the new screen
// must not raise it again and again. A box after which nothing was shown
// or hidden (a note, a question answered "Nein") leaves the keys on the
// button that had them.
TEST(FocusGuard, ABoxFromAButtonsClickLeavesTheFocusOffThatButtonOnlyWhereTheStepMovedOn)
{
    struct Case {
        const char* name;
        bool handlerPlacesFocus;  // on the grid, after the box
        bool scripted;            // else a real box, closed as the user does
        bool tableAfterBox;       // the handler shows its table after the box
    };
    const Case cases[] = {
        {"the step stays", false, true, false},
        {"the step stays, real box", false, false, false},
        {"placed by the handler", true, true, false},
        {"table after the box", false, true, true},
        {"table after a real box", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormGuarded f;
        testing_ui::showActive(&f);
        f.Output->Show();
        f.Grid->Hide();
        if (c.tableAfterBox)
            f.Edit->Hide();  // the table is the one place for the keys then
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
            if (c.tableAfterBox)
                f.Grid->Show();
            if (c.handlerPlacesFocus)
                f.Edit->SetFocus();
        };
        std::unique_ptr<ui::DialogScript> script;
        if (c.scripted)
            script = std::make_unique<ui::DialogScript>();
        f.Evaluate->SetFocus();
        testing_ui::enter();
        testing_ui::processEvents();
        if (!c.scripted)
            testing_ui::showActive(&f);  // the desktop activates the form again
        const bool movedOn = c.handlerPlacesFocus || c.tableAfterBox;
        EXPECT_EQ(focused(), c.tableAfterBox        ? static_cast<QWidget*>(f.Grid)
                             : c.handlerPlacesFocus ? static_cast<QWidget*>(f.Edit)
                                                    : f.Evaluate);
        if (!movedOn)
            continue;
        testing_ui::enter();
        testing_ui::pressKey(focused(), Qt::Key_Space, QStringLiteral(" "));
        testing_ui::processEvents();
        EXPECT_EQ(notes, 1);
    }
}

// One field of each kind the user types into, alone in the entry of a
// small form (so the guard and FocusFirstIn pick it): a line, a spin edit,
// an editable combo box, a grid's cell.
struct FieldKind {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<QString(QWidget*)> text;
    // Runs check on every change the user types (a cell: its edit text).
    std::function<void(QWidget*, std::function<void()> check)> checkTyping;
};

const FieldKind kFieldKinds[] = {
    {"edit", [](QWidget* p) { return new TEdit(p); },
     [](QWidget* w) { return static_cast<TEdit*>(w)->Text(); },
     [](QWidget* w, std::function<void()> check) { static_cast<TEdit*>(w)->OnChange = check; }},
    {"spin",
     [](QWidget* p) {
         auto* spin = new TSpinEdit(p);
         spin->SetMaxValue(100000);
         return spin;
     },
     [](QWidget* w) { return static_cast<TSpinEdit*>(w)->Text(); },
     [](QWidget* w, std::function<void()> check) { static_cast<TSpinEdit*>(w)->OnChange = check; }},
    {"combo", [](QWidget* p) { return new TComboBox(p); },
     [](QWidget* w) { return static_cast<TComboBox*>(w)->Text(); },
     [](QWidget* w, std::function<void()> check) { static_cast<TComboBox*>(w)->OnChange = check; }},
    {"grid",
     [](QWidget* p) {
         auto* grid = new TStringGrid(p);
         grid->SetOptions(grid->Options() | goEditing);
         grid->SetColCount(3);
         grid->SetRowCount(3);
         grid->MoveTo(1, 1);
         return grid;
     },
     [](QWidget* w) { return static_cast<TStringGrid*>(w)->Cells(1, 1); },
     [](QWidget* w, std::function<void()> check) {
         static_cast<TStringGrid*>(w)->OnSetEditText = [check](int, int, const QString&) {
             check();
         };
     }},
};

// TFormGuarded with the field of one kind in place of the entry's edit.
struct OneFieldForm {
    TFormGuarded form;
    QWidget* field;
    explicit OneFieldForm(const FieldKind& kind) : field(kind.make(form.Input))
    {
        form.Edit->Hide();
        field->setGeometry(10, 5, 160, 50);
        form.Input->setFixedHeight(60);
        QWidget::setTabOrder(field, form.Evaluate);
    }
};

// A field the program gives the keys to for a new step offers its text
// selected, whoever typed it: a figure typed in an earlier step is replaced
// by what is typed now (a period 2 typed over with 3 gives 3, not 23).
TEST(FocusGuard, AFieldGivenTheKeysForANewStepTakesTypingAsAReplacement)
{
    struct Placement {
        const char* name;
        std::function<void(OneFieldForm&)> place;
    };
    const Placement placements[] = {
        {"SetFocus", [](OneFieldForm& o) { ui::SetFocusTo(o.field); }},
        {"FocusFirstIn", [](OneFieldForm& o) { ui::FocusFirstIn(o.form.Input); }},
        {"Enter from another field", [](OneFieldForm& o) { ui::FocusByEnter(o.field); }},
        {"the guard, after \"Neue Eingabe\" hid the focused button",
         [](OneFieldForm& o) {
             o.form.Input->Hide();
             o.form.Output->Show();
             o.form.NewEntry->SetFocus();
             testing_ui::enter();
             testing_ui::processEvents();
         }},
        {"Qt passing the focus on from a control that hid",
         [](OneFieldForm& o) {
             o.form.Topic2->SetFocus();
             o.form.Topic2->Hide();
             o.form.Topic2->Show();
         }},
        {"the window getting the keys back on a field that did not have them",
         [](OneFieldForm& o) {
             QWidget other;
             testing_ui::showActive(&other);
             o.field->setFocus(Qt::OtherFocusReason);  // Qt's own, while a box holds the keys
             other.hide();
             testing_ui::showActive(&o.form);
         }},
    };
    for (const FieldKind& kind : kFieldKinds) {
        for (const Placement& p : placements) {
            SCOPED_TRACE(std::string(kind.name) + ", " + p.name);
            OneFieldForm o(kind);
            testing_ui::showActive(&o.form);
            // An earlier step: the user types 12 and goes on by Tab.
            ui::SetFocusTo(o.field);
            testing_ui::type(QStringLiteral("12"));
            ASSERT_EQ(kind.text(o.field), QStringLiteral("12"));
            testing_ui::tab();
            ASSERT_NE(focused(), o.field);
            // The new step.
            p.place(o);
            ASSERT_TRUE(focused() == o.field || o.field->isAncestorOf(focused()));
            testing_ui::type(QStringLiteral("3"));
            EXPECT_EQ(kind.text(o.field), QStringLiteral("3"));
        }
    }
}

// A box that comes up while the user types in a field (a note) and gives
// the keys back to that field leaves the typing where it was: "7" + box +
// "5" gives "75". After a refusal, the program puts the keys into the
// refused field for a new try (also the field's own check of the key just
// typed): typing replaces the refused text.
// Real boxes, answered by Enter once they hold the keys (on a real display
// the server decides).
TEST(FocusGuard, ABoxThatInterruptsTheTypingLetsItGoOn)
{
    struct Case {
        const char* name;
        bool checkOfTheKey;  // else the box comes after the key
        std::function<void(OneFieldForm&)> afterBox;
        const char* expected;
    };
    const Case cases[] = {
        {"the keys simply come back", false, [](OneFieldForm&) {}, "75"},
        // The check of the key refused it and put the keys back: a new try.
        {"the field's own check of the key", true, [](OneFieldForm& o) { ui::SetFocusTo(o.field); },
         "5"},
        {"a refusal puts them into the field again", false,
         [](OneFieldForm& o) { ui::SetFocusTo(o.field); }, "5"},
        {"a refusal that moves on by Enter", false,
         [](OneFieldForm& o) { ui::FocusByEnter(o.field); }, "5"},
    };
    for (const FieldKind& kind : kFieldKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            OneFieldForm o(kind);
            ASSERT_TRUE(testing_ui::showAndWaitActive(&o.form));
            ui::SetFocusTo(o.field);
            const auto box = [&] { ui::ShowMessage(QStringLiteral("Hinweis")); };
            bool checked = false;
            if (c.checkOfTheKey)
                kind.checkTyping(o.field, [&] {
                    if (std::exchange(checked, true))
                        return;
                    box();
                    c.afterBox(o);
                });
            {
                testing_ui::DialogKeys keys({testing_ui::DialogKeys::Step{Qt::Key_Return}});
                testing_ui::type(QStringLiteral("7"));
                if (!c.checkOfTheKey) {
                    box();
                    c.afterBox(o);
                }
                EXPECT_TRUE(keys.allHadTheKeys()) << keys.seen().join(u',').toStdString();
                EXPECT_EQ(keys.answered(), 1);
            }
            ASSERT_TRUE(testing_ui::waitUntil([&] {
                return QApplication::activeWindow() == &o.form;
            })) << "the form did not get the keys back";
            testing_ui::processEvents();
            ASSERT_TRUE(focused() == o.field || o.field->isAncestorOf(focused()));
            testing_ui::type(QStringLiteral("5"));
            EXPECT_EQ(kind.text(o.field), QString::fromLatin1(c.expected));
        }
    }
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
