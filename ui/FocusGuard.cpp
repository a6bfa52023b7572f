#include "ui/FocusGuard.h"

#include "ui/Dialogs.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace ui {

namespace {

constexpr char kTopBarProperty[] = "topBar";

// The line a field shows its text in: a line edit itself, the line of a
// spin box or an editable combo box, a grid's open cell editor.
QLineEdit* lineOf(const QWidget* w)
{
    if (!w)
        return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(const_cast<QWidget*>(w)))
        return edit;
    if (qobject_cast<const QDateTimeEdit*>(w))
        return nullptr;  // a date is changed by its sections
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return w->findChild<QLineEdit*>();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
        const auto edits = area->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        for (QLineEdit* edit : edits)
            if (!edit->isHidden())
                return edit;
    }
    return nullptr;
}

// A field's whole text selected, the cursor at its end (as Tab leaves it).
void selectTextWhole(QWidget* w)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        if (!qobject_cast<QDateTimeEdit*>(w))
            spin->selectAll();
        return;
    }
    if (QLineEdit* edit = lineOf(w))
        edit->selectAll();
}

// How the latest focus arrival came.
Qt::FocusReason& lastFocusReason()
{
    static Qt::FocusReason reason = Qt::OtherFocusReason;
    return reason;
}

// Watches every focus arrival. A top-bar button that gets the focus
// because the control before it hid, was disabled or went (Qt's own move,
// or the window coming back after a box with that control gone) was not
// chosen: once the events of the handler have run, its window's focus goes
// to FocusTargetOutsideBars. The mark lasts while the focus stays, so a
// box shown by the handler only delays the move until its window is back.
// It also keeps, per window, the field that had the keys when a box (or
// another window) took them.
class TopBarFocusGuard : public QObject {
public:
    explicit TopBarFocusGuard(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            tabKey_ = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            break;
        }
        case QEvent::KeyRelease:
            tabKey_ = false;
            break;
        case QEvent::Hide:
            // A window shown again starts a new step.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                if (auto it = windows_.find(static_cast<QWidget*>(watched)); it != windows_.end())
                    it->keysLeftLine = nullptr;
            break;
        case QEvent::FocusOut:
            if (watched->isWidgetType() &&
                static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason)
                keysLeft(static_cast<QWidget*>(watched));
            break;
        case QEvent::FocusIn:
            if (watched->isWidgetType()) {
                auto* w = static_cast<QWidget*>(watched);
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
                lastFocusReason() = reason;
                if (firstFocusOnSpeedButton(w, reason)) {
                    // Qt picks a window's first focus in tab order, often the
                    // back or end button of its top bar, which the next
                    // Enter would press: the first other control gets it.
                    if (QWidget* other = firstFocusNotSpeed(w->window())) {
                        PlaceFocus(other);
                        return true;
                    }
                }
                if (passedOnIntoField(w, reason)) {
                    // Delivered as a focus the program placed (also the
                    // focus a dialog hands its field as it opens).
                    QFocusEvent placed(QEvent::FocusIn, Qt::OtherFocusReason);
                    QApplication::sendEvent(w, &placed);
                    selectTextWhole(w);
                    return true;
                }
                if (reason == Qt::ActiveWindowFocusReason && !typingGoesOn(w))
                    // The window has the keys again (after a box, a dialog,
                    // another window) on a field the typing did not stand
                    // in, or whose text the program set meanwhile.
                    selectTextWhole(w);
                arrived(w, reason);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct WindowFocus {
        QPointer<QWidget> last;  // the control that had the focus before
        bool had = false;        // some control had it (last null: it went)
        bool unchosen = false;   // the focus stands on a top-bar button nobody chose
        bool pending = false;    // a check is queued
        // The field whose line had the keys when the window lost them, and
        // its text then.
        QPointer<QLineEdit> keysLeftLine;
        QString keysLeftText;
    };

    WindowFocus& entry(QWidget* window)
    {
        auto it = windows_.find(window);
        if (it == windows_.end()) {
            it = windows_.insert(window, WindowFocus{});
            connect(window, &QObject::destroyed, this, [this, window] { windows_.remove(window); });
        }
        return *it;
    }

    void keysLeft(QWidget* w)
    {
        WindowFocus& f = entry(w->window());
        f.keysLeftLine = w->window()->isVisible() ? lineOf(w) : nullptr;
        f.keysLeftText = f.keysLeftLine ? f.keysLeftLine->text() : QString();
    }

    // The keys come back to the field that had them, its text unchanged:
    // a box interrupted the typing there (once).
    bool typingGoesOn(QWidget* w)
    {
        WindowFocus& f = entry(w->window());
        QLineEdit* line = lineOf(w);
        const bool same = line && f.keysLeftLine == line && f.keysLeftText == line->text();
        f.keysLeftLine = nullptr;
        return same;
    }

    void arrived(QWidget* w, Qt::FocusReason reason)
    {
        QWidget* window = w->window();
        WindowFocus& f = entry(window);
        if (!InTopBar(w)) {
            f.unchosen = false;
        } else if (f.last != w) {
            // Back to the same button (the window active again) keeps its mark.
            const bool beforeGone =
                f.had && (!f.last || !f.last->isVisibleTo(window) || !f.last->isEnabled());
            f.unchosen = beforeGone && reason != Qt::MouseFocusReason;
        }
        f.last = w;
        f.had = true;
        if (f.unchosen && !f.pending) {
            f.pending = true;
            QPointer<QWidget> guarded(window);
            QMetaObject::invokeMethod(
                this, [this, guarded] { recheck(guarded); }, Qt::QueuedConnection);
        }
    }

    void recheck(QWidget* window)
    {
        if (!window)
            return;
        auto it = windows_.find(window);
        if (it == windows_.end())
            return;
        it->pending = false;
        QWidget* focused = QApplication::focusWidget();
        // The handler may have placed the focus itself, or a box holds it.
        if (!it->unchosen || !focused || focused->window() != window || !InTopBar(focused))
            return;
        if (QWidget* target = FocusTargetOutsideBars(window))
            PlaceFocus(target);
        else
            window->setFocus(Qt::OtherFocusReason);  // keys then press nothing
    }

    bool firstFocusOnSpeedButton(QWidget* w, Qt::FocusReason reason) const
    {
        if (reason != Qt::ActiveWindowFocusReason || !qobject_cast<QToolButton*>(w) || !InTopBar(w))
            return false;
        const auto it = windows_.find(w->window());
        return it == windows_.end() || !it->had;
    }

    static QWidget* firstFocusNotSpeed(QWidget* window)
    {
        if (QWidget* target = FocusTargetOutsideBars(window))
            return target;
        for (QWidget* c = window->nextInFocusChain(); c && c != window; c = c->nextInFocusChain())
            if (c->window() == window && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() &&
                c->isEnabled() && c->isVisibleTo(window) && !qobject_cast<QToolButton*>(c))
                return c;
        return nullptr;
    }

    // Qt hands the focus on from a control that hid or was disabled as if
    // by Tab (and a dialog its first field as it opens): the field gets it
    // as placed by the program (PlaceFocus's rule), not as by the user's Tab.
    bool passedOnIntoField(const QWidget* w, Qt::FocusReason reason) const
    {
        if (tabKey_ || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
            return false;
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            return combo->isEditable();
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
    }

    QHash<QWidget*, WindowFocus> windows_;
    bool tabKey_ = false;  // a Tab or Shift+Tab of the user is under way
};

// Lower is better; see FocusTargetOutsideBars.
int targetRank(const QWidget* w)
{
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (!button)
        return 0;
    if (qobject_cast<const QRadioButton*>(w) && button->isChecked())
        return 1;
    if (qobject_cast<const QPushButton*>(w))
        return 2;
    return 3;
}

void installGuard()
{
    static QPointer<TopBarFocusGuard> guard;
    if (!guard && qApp) {
        guard = new TopBarFocusGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

}  // namespace

void MarkTopBar(QWidget* bar)
{
    if (!bar)
        return;
    bar->setProperty(kTopBarProperty, true);
    installGuard();
}

bool InTopBar(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(kTopBarProperty).toBool())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

QWidget* FocusTargetOutsideBars(QWidget* window, const QWidget* except)
{
    if (!window)
        return nullptr;
    QWidget* best = nullptr;
    int bestRank = 4;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            !w->isEnabled() || !w->isVisibleTo(window) || InTopBar(w) || w == except)
            continue;
        const int rank = targetRank(w);
        if (rank < bestRank) {
            best = w;
            bestRank = rank;
            if (rank == 0)
                break;
        }
    }
    return best;
}

namespace {
// The line of the field a key is being typed into (the innermost), or null,
// and how many stopping boxes had been asked when that key came.
struct TypingLine {
    QPointer<QWidget> line;
    int stopsBefore = 0;
};

TypingLine& typingLine()
{
    static TypingLine typing;
    return typing;
}
}  // namespace

TypingRunning::TypingRunning(QWidget* field)
    : outer_(typingLine().line), outerStops_(typingLine().stopsBefore)
{
    typingLine() = {lineOf(field), StoppingBoxesAsked()};
}

TypingRunning::~TypingRunning()
{
    typingLine() = {outer_, outerStops_};
}

bool TypingRunning::Refused(const QWidget* field)
{
    const QLineEdit* line = lineOf(field);
    return line && line == typingLine().line && StoppingBoxesAsked() != typingLine().stopsBefore;
}

void PlaceFocus(QWidget* w)
{
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    // The field's own handler of the key being typed puts the keys back
    // without a box: the typing goes on. After its box it is a new try.
    if (const QLineEdit* line = lineOf(w);
        line && line == typingLine().line && StoppingBoxesAsked() == typingLine().stopsBefore)
        return;
    selectTextWhole(w);
}

void InstallFocusGuard()
{
    installGuard();
}

Qt::FocusReason LastFocusReason()
{
    return lastFocusReason();
}

namespace {

// The innermost click running, and the controls its window offered the
// keys to (shown, enabled, reached by Tab) when it began.
struct RunningClick {
    QPointer<QWidget> button;
    QList<const QWidget*> stops;
};

RunningClick& runningClick()
{
    static RunningClick click;
    return click;
}

QList<const QWidget*> tabStops(const QWidget* window)
{
    QList<const QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->isEnabled() && w->isVisibleTo(window))
            stops << w;
    return stops;
}

}  // namespace

QWidget* ButtonClickRunning()
{
    return runningClick().button;
}

ClickRunning::ClickRunning(QWidget* button)
    : outer_(runningClick().button), outerStops_(runningClick().stops)
{
    runningClick() = {button, button ? tabStops(button->window()) : QList<const QWidget*>{}};
}

ClickRunning::~ClickRunning()
{
    runningClick() = {outer_, outerStops_};
}

void FocusAfterBoxOfClick()
{
    const RunningClick click = runningClick();
    QWidget* button = click.button;
    if (!button)
        return;
    // Queued: the handler goes on after the box (it may place the focus
    // itself, or show the table the box came before).
    QMetaObject::invokeMethod(
        button,
        [button, atStart = click.stops] {
            QWidget* window = button->window();
            if (window->focusWidget() != button || tabStops(window) == atStart)
                return;  // placed elsewhere, or the step did not move on
            if (QWidget* target = FocusTargetOutsideBars(window, button))
                PlaceFocus(target);
            else
                window->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

namespace {

class TabEntryCall : public QObject {
public:
    TabEntryCall(QWidget* w, std::function<void()> onTab) : QObject(w), onTab_(std::move(onTab))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                onTab_();
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onTab_;
};

}  // namespace

void OnFocusByTab(QWidget* w, std::function<void()> onTab)
{
    new TabEntryCall(w, std::move(onTab));
}

}  // namespace ui
