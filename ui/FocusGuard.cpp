#include "ui/FocusGuard.h"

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

constexpr char kTypedTextProperty[] = "ui.typedText";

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

// Watches every focus arrival. A top-bar button that gets the focus
// because the control before it hid, was disabled or went (Qt's own move,
// or the window coming back after a box with that control gone) was not
// chosen: once the events of the handler have run, its window's focus goes
// to FocusTargetOutsideBars. The mark lasts while the focus stays, so a
// box shown by the handler only delays the move until its window is back.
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
        case QEvent::FocusIn:
            if (watched->isWidgetType()) {
                auto* w = static_cast<QWidget*>(watched);
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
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
                    OfferText(w);
                    return true;
                }
                if (reason == Qt::ActiveWindowFocusReason && !TextTypedByUser(w))
                    // The window has the keys again (after a box, a dialog,
                    // another window): a figure the program put into the
                    // field meanwhile is offered for typing over.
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
    };

    void arrived(QWidget* w, Qt::FocusReason reason)
    {
        QWidget* window = w->window();
        auto it = windows_.find(window);
        if (it == windows_.end()) {
            it = windows_.insert(window, WindowFocus{});
            connect(window, &QObject::destroyed, this, [this, window] { windows_.remove(window); });
        }
        WindowFocus& f = *it;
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

void PlaceFocus(QWidget* w)
{
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    OfferText(w);
}

void OfferText(QWidget* w)
{
    QLineEdit* line = lineOf(w);
    if (!line)
        return;
    if (TextTypedByUser(w)) {
        line->deselect();
        line->end(false);
    } else {
        selectTextWhole(w);
    }
}

void PlaceFocusSelected(QWidget* w)
{
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    selectTextWhole(w);
}

bool TextTypedByUser(const QWidget* field)
{
    const QLineEdit* line = lineOf(field);
    if (!line)
        return false;
    const QVariant typed = line->property(kTypedTextProperty);
    return typed.isValid() && typed.toString() == line->text();
}

void TrackTypedText(QLineEdit* line)
{
    if (!line)
        return;
    installGuard();
    QObject::connect(line, &QLineEdit::textEdited, line, [line] { NoteTextTyped(line); });
    // Whichever of the two signals comes first: a text that is not the one
    // typed last was set by the program.
    QObject::connect(line, &QLineEdit::textChanged, line, [line](const QString& text) {
        const QVariant typed = line->property(kTypedTextProperty);
        if (typed.isValid() && typed.toString() != text)
            line->setProperty(kTypedTextProperty, QVariant());
    });
}

void NoteTextTyped(QLineEdit* line)
{
    if (line)
        line->setProperty(kTypedTextProperty, line->text());
}

namespace {
QPointer<QWidget>& runningClick()
{
    static QPointer<QWidget> button;
    return button;
}
}  // namespace

QWidget* ButtonClickRunning()
{
    return runningClick();
}

ClickRunning::ClickRunning(QWidget* button) : outer_(runningClick())
{
    runningClick() = button;
}

ClickRunning::~ClickRunning()
{
    runningClick() = outer_;
}

void MoveFocusOffButton(QWidget* button)
{
    if (!button)
        return;
    QWidget* window = button->window();
    if (window->focusWidget() != button)
        return;
    if (QWidget* target = FocusTargetOutsideBars(window, button))
        PlaceFocus(target);
    else
        window->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
