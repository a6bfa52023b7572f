// A count of items that hold figures: every path that lowers it asks, "Nein"
// (the default) keeps the count and every figure, "Ja" empties the items
// given up so that nothing of them is left, also once the count is raised.
#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QWidget>

#include <array>

#include <gtest/gtest.h>

namespace {

enum class CountPath {
    TypedEnter,
    TypedTab,
    TypedClickElsewhere,
    TypedSpeedButton,
    ArrowKey,
    StepButton,
    Save
};

const char* countPathName(CountPath p)
{
    switch (p) {
    case CountPath::TypedEnter:
        return "typed + Enter";
    case CountPath::TypedTab:
        return "typed + Tab";
    case CountPath::TypedClickElsewhere:
        return "typed + click on a push button";
    case CountPath::TypedSpeedButton:
        return "typed + tool button";
    case CountPath::ArrowKey:
        return "arrow key";
    case CountPath::StepButton:
        return "step button";
    case CountPath::Save:
        return "save";
    }
    return "";
}

// A case of three items with figures; the count lives in the case.
struct CountedCase {
    int count = 3;
    std::array<int, 5> figures{10000, 20000, 30000, 0, 0};

    int sum() const
    {
        int s = 0;
        for (int k = 0; k < count; ++k)
            s += figures[k];
        return s;
    }
};

struct CountForm {
    QWidget window;
    TSpinEdit* spin = new TSpinEdit(&window);
    TEdit* next = new TEdit(&window);
    TButton* push = new TButton(QStringLiteral("Auswertung"), &window);
    TSpeedButton* speed = new TSpeedButton(&window);
    CountedCase c;
    QStringList asked;   // the items each question named
    int evaluated = -1;  // the sum a button's click saw

    CountForm()
    {
        window.resize(400, 200);
        spin->SetBounds(10, 10, 80, 22);
        spin->SetMinValue(1);
        spin->SetMaxValue(5);
        spin->SetValue(3);
        next->SetBounds(10, 50, 80, 21);
        push->SetBounds(200, 10, 90, 25);
        speed->SetBounds(200, 50, 25, 25);
        speed->SetCaption(QStringLiteral("✓"));
        push->OnClick = [this] { evaluated = c.sum(); };
        speed->OnClick = [this] { evaluated = c.sum(); };
        spin->SetCountRule({.held = [this] { return c.count; },
                            .take = [this](int n) { c.count = n; },
                            .holdsFigures = [this](int k) { return c.figures[k - 1] != 0; },
                            .dropItem = [this](int k) { c.figures[k - 1] = 0; },
                            .question =
                                [this](int first, int last) {
                                    asked << QStringLiteral("%1-%2").arg(first).arg(last);
                                    return QStringLiteral(
                                               "Die Daten des %1. bis %2. gehen verloren.")
                                        .arg(first)
                                        .arg(last);
                                }});
    }

    void typeCount(const QString& text)
    {
        spin->setFocus(Qt::TabFocusReason);
        testing_ui::processEvents();
        spin->selectAll();
        testing_ui::type(text);
    }

    void clickStepDown()
    {
        QStyleOptionSpinBox opt;
        opt.initFrom(spin);
        opt.subControls = QStyle::SC_SpinBoxDown;
        opt.stepEnabled = QAbstractSpinBox::StepDownEnabled | QAbstractSpinBox::StepUpEnabled;
        const QRect down =
            spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, spin);
        testing_ui::mousePress(spin, down.center());
    }

    // Lowers the count from 3 to 2 by the path.
    void lower(CountPath path)
    {
        switch (path) {
        case CountPath::TypedEnter:
            typeCount(QStringLiteral("2"));
            testing_ui::enter();
            break;
        case CountPath::TypedTab:
            typeCount(QStringLiteral("2"));
            testing_ui::tab();
            break;
        case CountPath::TypedClickElsewhere:
            typeCount(QStringLiteral("2"));
            testing_ui::mousePress(push, QPoint(10, 10));
            break;
        case CountPath::TypedSpeedButton:
            typeCount(QStringLiteral("2"));
            testing_ui::mousePress(speed, QPoint(12, 12));
            break;
        case CountPath::ArrowKey:
            spin->setFocus(Qt::TabFocusReason);
            testing_ui::pressKey(spin, Qt::Key_Down);
            break;
        case CountPath::StepButton:
            clickStepDown();
            break;
        case CountPath::Save:
            // A save reads the count the field shows, whatever has the keys.
            typeCount(QStringLiteral("2"));
            if (spin->TakeCount())
                evaluated = c.sum();
            break;
        }
        testing_ui::processEvents();
    }
};

const CountPath kCountPaths[] = {CountPath::TypedEnter,
                                 CountPath::TypedTab,
                                 CountPath::TypedClickElsewhere,
                                 CountPath::TypedSpeedButton,
                                 CountPath::ArrowKey,
                                 CountPath::StepButton,
                                 CountPath::Save};

bool clickGoesOn(CountPath p)
{
    return p == CountPath::TypedClickElsewhere || p == CountPath::TypedSpeedButton ||
           p == CountPath::Save;
}

}  // namespace

TEST(CountRule, EveryPathAsksWithNeinTheDefaultAndNeinKeepsEveryFigure)
{
    for (const CountPath path : kCountPaths) {
        SCOPED_TRACE(countPathName(path));
        ui::DialogScript script;
        script.no();
        CountForm f;
        ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
        f.lower(path);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_EQ(f.asked, QStringList{QStringLiteral("3-3")});
        EXPECT_EQ(f.c.count, 3);
        EXPECT_EQ(f.spin->Value(), 3);
        EXPECT_EQ(f.c.figures[2], 30000);
        EXPECT_EQ(f.evaluated, -1);  // the click stops at "Nein"
        EXPECT_TRUE(f.spin->hasFocus());
    }
}

TEST(CountRule, JaDropsTheItemsForGoodAndTheClickGoesOn)
{
    for (const CountPath path : kCountPaths) {
        SCOPED_TRACE(countPathName(path));
        ui::DialogScript script;
        script.yes();
        CountForm f;
        ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
        f.lower(path);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(f.c.count, 2);
        EXPECT_EQ(f.c.sum(), 30000);
        EXPECT_EQ(f.evaluated, clickGoesOn(path) ? 30000 : -1);
        // Raised again, the third item is offered empty.
        f.spin->setFocus(Qt::TabFocusReason);
        testing_ui::pressKey(f.spin, Qt::Key_Up);
        testing_ui::processEvents();
        EXPECT_EQ(f.c.count, 3);
        EXPECT_EQ(f.c.figures[2], 0);
        EXPECT_EQ(f.c.sum(), 30000);
        EXPECT_EQ(script.shown().size(), 1);  // a raised count asks nothing
    }
}

// The question opens from the step button's press and takes its release,
// as a modal box does on a real display: the spin does not go on as if
// the button were still held, and the arrow keys step it at once.
TEST(CountRule, AQuestionFromTheStepButtonLeavesTheArrowKeysWorking)
{
    ui::DialogScript script;
    script.yes();
    CountForm f;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    QStyleOptionSpinBox opt;
    opt.initFrom(f.spin);
    opt.subControls = QStyle::SC_SpinBoxDown;
    opt.stepEnabled = QAbstractSpinBox::StepDownEnabled | QAbstractSpinBox::StepUpEnabled;
    const QRect down = f.spin->style()->subControlRect(QStyle::CC_SpinBox, &opt,
                                                       QStyle::SC_SpinBoxDown, f.spin);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(down.center()),
                      f.spin->mapToGlobal(QPointF(down.center())), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.spin, &press);  // no release: the box had it
    const auto waitPastRepeat = [] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 800)
            testing_ui::processEvents();
    };
    waitPastRepeat();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(f.c.count, 2);  // no step repeated behind the question
    EXPECT_EQ(f.spin->Value(), 2);
    f.spin->setFocus(Qt::TabFocusReason);
    testing_ui::processEvents();
    testing_ui::pressKey(f.spin, Qt::Key_Up);
    waitPastRepeat();
    EXPECT_EQ(f.spin->Value(), 3);
    EXPECT_EQ(f.c.count, 3);
}

// A field whose exit handler takes the count (it opens what the count
// lists) asks with the click, not under the press, whose release a box
// would take: after "Ja" the exit runs and the click goes on.
TEST(CountRule, AnExitThatTakesTheCountAsksWithTheClick)
{
    ui::DialogScript script;
    script.yes();
    CountForm f;
    int exits = 0;
    f.spin->OnExit = [&] {
        if (f.spin->TakeCount())
            ++exits;
    };
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    f.typeCount(QStringLiteral("2"));
    // On a display the press gives the button the keys before it arrives.
    f.push->setFocus(Qt::MouseFocusReason);
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, f.push->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.push, &press);
    EXPECT_TRUE(script.shown().isEmpty()) << "no box under the press";
    QMouseEvent release(QEvent::MouseButtonRelease, at, f.push->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.push, &release);
    testing_ui::processEvents();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(f.c.count, 2);
    EXPECT_EQ(f.evaluated, 30000);
}

TEST(CountRule, ACountBeingTypedOrGivingUpEmptyItemsAsksNothing)
{
    ui::DialogScript script;
    CountForm f;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    // "1" on its way to "4" is no lowering.
    f.typeCount(QStringLiteral("4"));
    f.spin->selectAll();
    testing_ui::type(QStringLiteral("1"));
    EXPECT_TRUE(script.shown().isEmpty());
    testing_ui::type(QStringLiteral("\b4\r"));
    EXPECT_EQ(f.c.count, 4);
    EXPECT_TRUE(script.shown().isEmpty());
    // Item 4 holds nothing: lowering over it only takes the count.
    f.typeCount(QStringLiteral("3"));
    testing_ui::enter();
    EXPECT_EQ(f.c.count, 3);
    EXPECT_TRUE(script.shown().isEmpty());
}

// A count refused, at once for a key beyond the bounds or at Enter for a
// text below them, names the bounds and shows the count the case holds
// again, offered to be typed over; nothing is asked and the case keeps it.
TEST(CountRule, ARefusedCountShowsTheCountTheCaseHolds)
{
    const QString bounds = QStringLiteral("Bitte eine ganze Zahl von 1 bis 5 eingeben!");
    struct Case {
        const char* typed;  // over the count shown, selected
        bool refused;
        const char* field;
        int count;
    };
    const Case cases[] = {
        {"10", true, "3", 3},  // "1" on its way, the "0" beyond
        {"9", true, "3", 3},
        {"-", true, "3", 3},  // a sign the bounds do not have
        {"0\r", true, "3", 3},
        {"\b\r", true, "3", 3},
        {"4\r", false, "4", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::DialogScript script;
        CountForm f;
        ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
        f.typeCount(QString::fromLatin1(c.typed));
        testing_ui::processEvents();
        EXPECT_EQ(script.texts(), c.refused ? QStringList{bounds} : QStringList{});
        EXPECT_EQ(f.spin->Text(), QString::fromLatin1(c.field));
        EXPECT_EQ(f.c.count, c.count);
        EXPECT_TRUE(f.spin->hasFocus());
        if (c.refused)
            EXPECT_EQ(f.spin->findChild<QLineEdit*>()->selectedText(),
                      QString::fromLatin1(c.field));
        // Typing goes on over the count shown: taken as typed.
        testing_ui::type(QStringLiteral("5\r"));
        EXPECT_EQ(f.c.count, 5);
        EXPECT_EQ(script.shown().size(), c.refused ? 1 : 0);
    }
}
