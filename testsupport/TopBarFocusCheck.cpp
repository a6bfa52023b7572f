// The focus check of the widget tests (see TopBarFocusCheck.h).
#include "testsupport/TopBarFocusCheck.h"

#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

namespace {

// Focus record of one top-level window, kept in TopBarFocusWatch::windows_. chosen starts true, so
// a window with no top-bar arrival yet raises nothing.
struct WindowArrival {
    QPointer<QWidget> last;  // the control the focus last came to
    // While false, any top-bar arrival counts as chosen; this makes the first focus of a newly
    // shown window acceptable.
    bool had = false;        // the window had a focused control before
    // Recomputed only when the focus comes to a top-bar widget other than last. A button regaining
    // the focus keeps its earlier verdict.
    bool chosen = true;      // whether last, a top-bar button, was chosen
};

// The line edit of a field (a spin box holds one inside), else null.
QLineEdit* fieldEdit(QWidget* w)
{
    // Callers treat a null result as "not a field". A spin box is mapped to the line edit among
    // its children.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    if (qobject_cast<QAbstractSpinBox*>(w))
        return w->findChild<QLineEdit*>();
    return nullptr;
}

// Application-wide event filter that only observes key presses, key releases and focus arrivals.
// CheckTopBarFocus reads chosen() and enteredField after each step, then clears the per-step
// markers.
class TopBarFocusWatch : public QObject {
public:
    using QObject::QObject;

    // A field the user's Enter moved the focus into (from another field),
    // for the check of its selection.
    QPointer<QWidget> enteredField;

    QPointer<QWidget> clicked;  // the button a Click() of this step pressed
    QPointer<QWidget> choice;   // ChooseTopBarFocus
    QSet<QString> printed;      // lines printed in the running test

    // Reports false only when the widget is its window's last arrival and that arrival was not
    // chosen. Windows never seen, and widgets that are not the last arrival, count as chosen.
    bool chosen(QWidget* w) const
    {
        auto it = windows_.find(w->window());
        return it == windows_.end() || it->last != w || it->chosen;
    }

protected:
    // Always returns false, so every event still reaches its target.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // tabSent_ stays set until the next key release. A focus arrival with a tab reason
            // only counts as the test's Tab between the press and that release.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                tabSent_ = true;
            // A second press before the release keeps the first source. The old enteredField is
            // cleared so that only arrivals caused by this Enter are kept.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !enterFrom_) {
                QWidget* f = QApplication::focusWidget();
                if (f && fieldEdit(f)) {
                    enterFrom_ = f;
                    enteredField = nullptr;
                }
            }
            break;
        }
        // Any release ends both the Tab and the Enter window. Focus moves after it are not
        // attributed to the key.
        case QEvent::KeyRelease:
            tabSent_ = false;
            enterFrom_ = nullptr;
            break;
        case QEvent::FocusIn:
            if (watched->isWidgetType()) {
                auto* w = static_cast<QWidget*>(watched);
                arrived(w, static_cast<QFocusEvent*>(e)->reason());
                // The field the Enter was typed into does not count, for example when the focus
                // returns there after a box refused the entry.
                if (enterFrom_ && w != enterFrom_ && fieldEdit(w))
                    enteredField = w;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Creates a window's record on first sight. The record is dropped when the window is
    // destroyed, so a later window at the same address starts fresh.
    void arrived(QWidget* w, Qt::FocusReason reason)
    {
        QWidget* window = w->window();
        auto it = windows_.find(window);
        if (it == windows_.end()) {
            it = windows_.insert(window, WindowArrival{});
            connect(window, &QObject::destroyed, this, [this, window] { windows_.remove(window); });
        }
        if (ui::InTopBar(w) && it->last != w) {
            // Both conditions are needed. Qt moving the focus with a tab reason when no Tab key is
            // down, such as after a control hides, is not chosen.
            const bool byTab =
                tabSent_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
            it->chosen =
                !it->had || reason == Qt::MouseFocusReason || byTab || w == clicked || w == choice;
        }
        // The choice is consumed by its first arrival. A later, unrelated arrival on the same
        // button is therefore not excused.
        if (w == choice)
            choice = nullptr;
        it->last = w;
        it->had = true;
    }

    QHash<QWidget*, WindowArrival> windows_;
    bool tabSent_ = false;
    QPointer<QWidget> enterFrom_;  // the field an Enter under way was typed into
};

// Null until InstallTopBarFocusCheck runs, so every check returns early before installation.
TopBarFocusWatch* watch = nullptr;

QString barButtonCaption(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

// Gives "Suite.Test" for the stderr lines, or a marker when no test is running.
QString focusCheckTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? QStringLiteral("%1.%2").arg(QString::fromUtf8(info->test_suite_name()),
                                              QString::fromUtf8(info->name()))
                : QStringLiteral("(outside a test)");
}

// Resets the per-test state at each test start. Duplicate suppression works per test, and no step
// marker carries over from an earlier test.
class TopBarFocusPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (watch) {
            watch->printed.clear();
            watch->clicked = nullptr;
            watch->choice = nullptr;
            watch->enteredField = nullptr;
        }
    }
};

}  // namespace

void InstallTopBarFocusCheck()
{
    // Installing a second time does nothing.
    if (watch)
        return;
    watch = new TopBarFocusWatch(qApp);
    qApp->installEventFilter(watch);
    // The observer records the button a Click() pressed. Its focus arrival in the same step then
    // counts as chosen, until CheckTopBarFocus clears it.
    ui::SetClickObserver([](QWidget* button) {
        if (watch)
            watch->clicked = button;
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new TopBarFocusPerTest);
}

namespace {

// Each distinct line is reported once per test. stderr is flushed at once, and ADD_FAILURE fails
// the test without stopping it.
void reportFocusFinding(const QString& line)
{
    if (watch->printed.contains(line))
        return;
    watch->printed.insert(line);
    std::fprintf(stderr, "%s | %s\n", line.toUtf8().constData(),
                 focusCheckTestName().toUtf8().constData());
    std::fflush(stderr);
    ADD_FAILURE() << line.toStdString();
}

QString focusWindowName(const QWidget* window)
{
    // Untitled windows are named by their object name.
    return window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle();
}

// Every visible, enabled button of a shown form takes the focus by Tab; an
// item of a radio group is reached through the group's one tab stop.
void checkButtonsReachable()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible top-level windows that are TForms are checked.
        if (!window->isVisible() || !dynamic_cast<TForm*>(window))
            continue;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            // Skipped buttons are: hidden, disabled, those that pass their focus to a proxy, those
            // already reachable by Tab, and radio-group items, which are reached through the
            // group's tab stop.
            if (!b->isVisibleTo(window) || !b->isEnabled() || b->focusProxy() ||
                (b->focusPolicy() & Qt::TabFocus) || dynamic_cast<TRadioGroup*>(b->parentWidget()))
                continue;
            if (!dynamic_cast<TButton*>(b) && !dynamic_cast<TSpeedButton*>(b) &&
                !dynamic_cast<TCheckBox*>(b) && !dynamic_cast<TRadioButton*>(b))
                continue;
            reportFocusFinding(
                QStringLiteral("KEYBOARD-REACH %1 | %2 | \"%3\" | Tab never reaches this button")
                    .arg(focusWindowName(window), b->objectName(), b->text()));
        }
    }
}

// A field the user's Enter reached selects its text, so typing replaces it.
void checkEnterSelects()
{
    // Taken and cleared on every check, so a finding concerns only the Enter of this step.
    QPointer<QWidget> field = watch->enteredField;
    watch->enteredField = nullptr;
    // No finding if the focus has since left the field or its window is hidden.
    if (!field || field != QApplication::focusWidget() || !field->window()->isVisible())
        return;
    const QLineEdit* edit = fieldEdit(field);
    // Empty text has nothing to select. Example: text "12" with nothing selected is reported.
    if (!edit || edit->text().isEmpty() || edit->selectedText() == edit->text())
        return;
    reportFocusFinding(
        QStringLiteral("ENTER-SELECT %1 | %2 | \"%3\" | Enter moved the focus here and left the "
                       "text unselected: the next digit is added to it")
            .arg(focusWindowName(field->window()), field->objectName(), edit->text()));
}

}  // namespace

void CheckTopBarFocus()
{
    if (!watch)
        return;
    // Reported only when the focused widget's window is visible, the widget is in the top bar, and
    // chosen() is false.
    QWidget* f = QApplication::focusWidget();
    // A window closed keeps its focus widget for the next showing; the
    // window's focus is checked when it is shown again.
    if (f && f->window()->isVisible() && ui::InTopBar(f) && !watch->chosen(f)) {
        const QWidget* window = f->window();
        const QString line =
            QStringLiteral("TOPBAR-FOCUS %1 | %2 | \"%3\" | holds the focus, and the step did not "
                           "choose it: the next Enter or Space presses it")
                .arg(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle(),
                     f->objectName(), barButtonCaption(f));
        if (!watch->printed.contains(line)) {
            watch->printed.insert(line);
            std::fprintf(stderr, "%s | %s\n", line.toUtf8().constData(),
                         focusCheckTestName().toUtf8().constData());
            std::fflush(stderr);
            ADD_FAILURE() << line.toStdString();
        }
    }
    checkButtonsReachable();
    checkEnterSelects();
    // A Click() therefore counts only for focus arrivals within its own step.
    watch->clicked = nullptr;  // the next step starts
}

namespace {

// What the output-grid keys must leave alone: every visible grid's cells,
// which panels show, how many boxes were asked.
struct ScreenState {
    // One entry per grid column, as "name:cell|cell|...".
    QStringList cells;
    QStringList panels;
    // Number of boxes the current DialogScript has shown; 0 when there is none.
    int boxes = 0;

    // Compares all three members, order included.
    bool operator==(const ScreenState&) const = default;
};

ScreenState screenState(const QWidget* window)
{
    ScreenState s;
    // Only children visible within the window are listed, so showing or hiding a panel changes the
    // panels list.
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (const auto* grid = dynamic_cast<const TStringGrid*>(w)) {
            for (int c = 0; c < grid->ColCount(); ++c)
                s.cells << grid->objectName() + QLatin1Char(':') + grid->Cols(c).join(u'|');
        } else if (dynamic_cast<const TPanel*>(w)) {
            s.panels << w->objectName();
        }
    }
    if (const ui::DialogScript* script = ui::DialogScript::current())
        s.boxes = int(script->shown().size());
    return s;
}

TStringGrid* focusedOutputGrid()
{
    QWidget* f = QApplication::focusWidget();
    if (!f || !f->window()->isVisible())
        return nullptr;
    // Walks up from the focused widget, which may be a child of the grid. The nearest grid
    // decides, and an editing grid returns null.
    for (QWidget* w = f; w && !w->isWindow(); w = w->parentWidget())
        if (auto* grid = dynamic_cast<TStringGrid*>(w))
            return grid->HasOption(goEditing) ? nullptr : grid;
    return nullptr;
}

}  // namespace

void CheckOutputGridKeys()
{
    // Guards against a re-entrant call while the keys are being sent: such a call finds no grid
    // and returns.
    static bool running = false;
    TStringGrid* grid = running ? nullptr : focusedOutputGrid();
    if (!grid)
        return;
    running = true;
    // A key may close the window or delete the grid; the loop stops once either is gone.
    const QPointer<QWidget> window(grid->window());
    const QPointer<TStringGrid> alive(grid);
    const ScreenState before = screenState(window);
    const struct {
        int key;
        const char* text;
        const char* name;
    } keys[] = {{Qt::Key_Return, "\r", "Enter"},
                {Qt::Key_Space, " ", "Space"},
                {Qt::Key_Delete, "", "Entf"},
                {Qt::Key_5, "5", "5"}};
    // Each key is compared with the snapshot taken before any key. The first change is reported,
    // and the remaining keys are not sent.
    for (const auto& k : keys) {
        if (!alive || !window)
            break;
        testing_ui::pressKey(grid, k.key, QString::fromLatin1(k.text));
        // A key that destroys the window is not reported; the next pass then leaves the loop.
        if (!window || screenState(window) == before)
            continue;
        const QString line =
            QStringLiteral("OUTPUT-GRID-KEY %1 | %2 | %3 changed the results screen")
                .arg(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle(),
                     alive ? alive->objectName() : QStringLiteral("(gone)"), QLatin1String(k.name));
        std::fprintf(stderr, "%s | %s\n", line.toUtf8().constData(),
                     focusCheckTestName().toUtf8().constData());
        std::fflush(stderr);
        ADD_FAILURE() << line.toStdString();
        break;
    }
    running = false;
}

void ChooseTopBarFocus(QWidget* button)
{
    if (watch)
        watch->choice = button;
    // choice is set before setFocus so that the resulting arrival sees w == choice.
    button->setFocus(Qt::OtherFocusReason);
}

void PressEnterThenSpace(const std::function<void(const std::string& on, int key)>& kept)
{
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Space, " "}};
    for (const auto& k : keys) {
        QWidget* focused = QApplication::focusWidget();
        // On failure ASSERT_TRUE returns from this function, and the remaining keys are not sent.
        ASSERT_TRUE(focused);
        const std::string on = focused->objectName().toStdString();
        EXPECT_FALSE(ui::InTopBar(focused)) << on;
        // In a field Space is typing, not a press: Enter selected the
        // field's text, and what is typed replaces it.
        if (k.key != Qt::Key_Space || !fieldEdit(focused))
            testing_ui::pressKey(focused, k.key, QString::fromLatin1(k.text));
        // Lets the key's effects, such as focus moves and boxes, happen before kept checks the
        // screen.
        testing_ui::processEvents();
        kept(on, k.key);
    }
}

}  // namespace testsupport
