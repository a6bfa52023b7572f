#include "ui/FocusGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

constexpr char kTopBarProperty[] = "topBar";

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
        if (e->type() == QEvent::FocusIn && watched->isWidgetType())
            arrived(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(e)->reason());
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
            target->setFocus(Qt::OtherFocusReason);
        else
            window->setFocus(Qt::OtherFocusReason);  // keys then press nothing
    }

    QHash<QWidget*, WindowFocus> windows_;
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

}  // namespace

void MarkTopBar(QWidget* bar)
{
    if (!bar)
        return;
    bar->setProperty(kTopBarProperty, true);
    static QPointer<TopBarFocusGuard> guard;
    if (!guard && qApp) {
        guard = new TopBarFocusGuard(qApp);
        qApp->installEventFilter(guard);
    }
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

QWidget* FocusTargetOutsideBars(QWidget* window)
{
    if (!window)
        return nullptr;
    QWidget* best = nullptr;
    int bestRank = 4;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            !w->isEnabled() || !w->isVisibleTo(window) || InTopBar(w))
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

}  // namespace ui
