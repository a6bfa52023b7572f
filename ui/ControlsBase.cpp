/*
 * Shared behaviour behind the controls: alignment, help contexts, fonts, key and focus handling,
 * and scaling. Alignment and help contexts are kept as dynamic properties on the widgets. One
 * application-wide event filter watches each aligned child and its parent, and lays out the parent
 * again on resizes and on show and hide. Key presses pass through FilterKeyPress, which refuses
 * characters the code page cannot hold and then runs the form's preview and the control's own
 * handlers. OnEnter and OnExit bookkeeping shares module-level state (exit depth, field left for a
 * click, a refused-focus flag), so focus moves caused by exit handlers or message boxes do not
 * count as new entries.
 */
#include "ui/ControlsBase.h"

#include "ui/Dialogs.h"
#include "ui/FieldLeftForClick.h"
#include "ui/FocusGuard.h"
#include "ui/Forms.h"

#include "rtl/CodePage.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace ui {

namespace {

// Dynamic property names. A widget without kAlign counts as alNone, and one without kHelpContext
// has context 0.
const char* const kAlign = "quarvelAlign";
const char* const kHelpContext = "quarvelHelpContext";

// Re-lays out a parent when it or one of its aligned children changes.
class AlignWatcher : public QObject {
public:
    static AlignWatcher& instance()
    {
        // Created once and parented to the application object, so it lives as long as qApp.
        static AlignWatcher* w = new AlignWatcher(qApp);
        return *w;
    }

    void watch(QWidget* w) { w->installEventFilter(this); }

    // busy_ stops re-entry: laying out a parent resizes its children, and their resize events
    // would realign the same parent again, so a nested call for a parent already being laid out
    // returns at once.
    void realign(QWidget* parent)
    {
        if (!parent || busy_.contains(parent))
            return;
        busy_.insert(parent);
        layout(parent);
        busy_.remove(parent);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        switch (e->type()) {
        // A resize lays out the widget's own aligned children. An aligned widget's new size also
        // moves its siblings, so its parent is laid out too.
        case QEvent::Resize:
            realign(w);
            if (AlignOf(w) != alNone)
                realign(w->parentWidget());
            break;
        // Showing or hiding an aligned child frees or takes space in its parent. The filter
        // returns false for every event, so each one still reaches the widget.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (AlignOf(w) != alNone)
                realign(w->parentWidget());
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;

    // Hidden widgets get no resize events; their aligned children are laid
    // out at once all the same, so a form can read sizes before it shows.
    void place(QWidget* w, int x, int y, int width, int height)
    {
        // Sizes clamp to 0 once the free area is used up. For example, a 30-pixel top child in a
        // 20-pixel-high parent leaves a client child of height 0.
        const QRect g(x, y, std::max(0, width), std::max(0, height));
        const bool changed = w->geometry() != g;
        w->setGeometry(g);
        // Only a real change recurses, so a repeated layout with the same geometry stops here.
        if (changed && !w->isVisible())
            realign(w);
    }

    void layout(QWidget* parent)
    {
        // The free area starts as the parent's contents rectangle and shrinks as each side child
        // takes its strip.
        QRect r = parent->contentsRect();
        QList<QWidget*> kids;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Windows and children hidden by their own flag take no space. The test uses isHidden,
            // not isVisible, so the children of a still hidden parent are laid out too.
            if (w && !w->isWindow() && !w->isHidden() && AlignOf(w) != alNone)
                kids.append(w);
        }
        auto each = [&](TAlign a, auto fn) {
            for (QWidget* w : kids)
                if (AlignOf(w) == a)
                    fn(w);
        };
        // Top children keep their height and take the full width. For example, tops of 40 and 25
        // in an area starting at y 0 land at y 0 and 40, and the rest starts at 65.
        each(alTop, [&](QWidget* w) {
            const int h = w->height();
            place(w, r.left(), r.top(), r.width(), h);
            r.setTop(r.top() + h);
        });
        each(alBottom, [&](QWidget* w) {
            const int h = w->height();
            // QRect::bottom() is top + height - 1, hence the +1. For example, a 30-high bottom
            // child in an area from 0 to 199 goes to y 170.
            place(w, r.left(), r.bottom() + 1 - h, r.width(), h);
            r.setBottom(r.bottom() - h);
        });
        // Left and right children span only the height that the top and bottom ones left.
        each(alLeft, [&](QWidget* w) {
            const int wd = w->width();
            place(w, r.left(), r.top(), wd, r.height());
            r.setLeft(r.left() + wd);
        });
        each(alRight, [&](QWidget* w) {
            const int wd = w->width();
            place(w, r.right() + 1 - wd, r.top(), wd, r.height());
            r.setRight(r.right() - wd);
        });
        // Client children get whatever remains, and each of them gets that same rectangle.
        each(alClient, [&](QWidget* w) { place(w, r.left(), r.top(), r.width(), r.height()); });
    }

    QSet<QWidget*> busy_;
};

}  // namespace

// Both the child and its parent are watched, so later resizes of the parent and changes of the
// child realign. A widget without a parent is not laid out here.
void SetAlign(QWidget* w, TAlign align)
{
    w->setProperty(kAlign, int(align));
    AlignWatcher::instance().watch(w);
    if (QWidget* p = w->parentWidget()) {
        AlignWatcher::instance().watch(p);
        Realign(p);
    }
}

TAlign AlignOf(const QWidget* w)
{
    // An unset property gives an invalid QVariant, which is read as alNone.
    const QVariant v = w->property(kAlign);
    return v.isValid() ? TAlign(v.toInt()) : alNone;
}

void Realign(QWidget* parent)
{
    AlignWatcher::instance().realign(parent);
}

void Resized(QWidget* w)
{
    // A visible widget's resize already reached the watcher through its event; only a hidden one
    // needs this explicit layout.
    if (w->isVisible())
        return;
    Realign(w);
    if (AlignOf(w) != alNone)
        Realign(w->parentWidget());
}

void SetHelpContext(QWidget* w, int context)
{
    w->setProperty(kHelpContext, context);
}

int HelpContextOf(const QWidget* w)
{
    return w->property(kHelpContext).toInt();
}

int EffectiveHelpContext(const QWidget* focused)
{
    // Walks up the parents and stops at the window, so a dialog takes no context from outside
    // itself. The result is 0 when nothing on the way has a context.
    for (const QWidget* w = focused; w; w = w->parentWidget()) {
        if (int c = HelpContextOf(w))
            return c;
        if (w->isWindow())
            break;
    }
    return 0;
}

void SetFontName(QWidget* w, const QString& name)
{
    QFont f = w->font();
    f.setFamily(name);
    w->setFont(f);
}

void SetFontPixelSize(QWidget* w, int pixels)
{
    QFont f = w->font();
    // Clamped to 1, so a size scaled down to 0 or below still sets a pixel font.
    f.setPixelSize(std::max(1, pixels));
    w->setFont(f);
}

void SetFontBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

void SetFontColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    // Covers the text roles that labels, edits and buttons paint with.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

void SetColor(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    // An invalid colour only turns off background filling, so the parent shows through; the
    // palette keeps its last colour.
    if (!color.isValid()) {
        w->setAutoFillBackground(false);
        return;
    }
    // Window fills plain widgets, and Base fills the inside of edits and lists.
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier)
        s |= ssShift;
    if (mods & Qt::AltModifier)
        s |= ssAlt;
    if (mods & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

TMouseButton MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    // Any button other than right or middle, extra buttons included, counts as left.
    default:
        return mbLeft;
    }
}

bool IsClickRelease(const QWidget* self, const QMouseEvent* e)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(self);
    // The event position of a scroll area is in viewport coordinates, so the test uses the
    // viewport's rectangle.
    const QWidget* surface = area ? area->viewport() : self;
    return e->button() == Qt::LeftButton && surface->rect().contains(e->position().toPoint());
}

QChar KeyCharOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar('\r');
    case Qt::Key_Escape:
        return QChar(0x1b);
    case Qt::Key_Backspace:
        return QChar('\b');
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return QChar();
    default:
        break;
    }
    const QString t = e->text();
    // Only a single printable or control character counts, so keys with empty text, such as
    // arrows, give QChar().
    if (t.size() == 1 && (t[0].isPrint() || t[0].unicode() < 0x20))
        return t[0];
    return QChar();
}

void FocusOnEnter(QWidget* next, QChar& key)
{
    // Only Enter is used up. Clearing the key keeps the control from processing it further.
    if (key != QChar(u'\r'))
        return;
    key = QChar();
    FocusByEnter(next);
}

void FocusByEnter(QWidget* w)
{
    // isVisibleTo(window) checks the whole chain of ancestors, so a control inside a hidden panel
    // is skipped silently.
    if (!w || !w->isEnabled() || !w->isVisibleTo(w->window()))
        return;
    PlaceFocus(w);
}

void SetFocusTo(QWidget* w)
{
    if (!w || !w->isEnabled() || !w->isVisibleTo(w->window()))
        return;
    PlaceFocus(w);
}

bool FocusFirstIn(QWidget* container)
{
    if (!container)
        return false;
    // The focus chain runs round the whole window; the part of it inside
    // container is what Tab would visit there. A tool-bar button only when
    // nothing else is there (it is reached by Tab, but a panel's entry or
    // "Neue Eingabe" is where the work goes on).
    QWidget* speedButton = nullptr;
    for (QWidget* w = container->nextInFocusChain(); w && w != container;
         w = w->nextInFocusChain()) {
        // Skips widgets outside container, widgets Tab does not reach, and widgets that hand their
        // focus to a proxy.
        if (!container->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (w->isEnabled() && w->isVisibleTo(w->window())) {
            // The first tool button is only remembered, and any later focusable widget still wins
            // over it.
            if (qobject_cast<QToolButton*>(w)) {
                if (!speedButton)
                    speedButton = w;
                continue;
            }
            PlaceFocus(w);
            return true;
        }
    }
    if (!speedButton)
        return false;
    PlaceFocus(speedButton);
    return true;
}

QString CharNotHeldMessage(const QString& character)
{
    return QStringLiteral("Das Zeichen „%1“ kann nicht gespeichert werden.\n"
                          "Bitte ein anderes Zeichen verwenden.")
        .arg(character);
}

bool RefuseCharsNotHeld(const QString& text)
{
    // An empty result means every character fits. Otherwise the first character that does not fit
    // is named in the message.
    const QString c = rtl::FirstCharNotInWindows1252(text);
    if (c.isEmpty())
        return false;
    ShowMessage(CharNotHeldMessage(c));
    return true;
}

namespace {

// The key goes into a text the user edits: a line (also a spin box's, a
// combo box's, a grid's cell editor) or a memo that is not read-only.
bool typesIntoText(const QWidget* self)
{
    QWidget* f = QApplication::focusWidget();
    // Falls back to self when the application's focus widget is neither self nor related to it by
    // ancestry.
    if (!f || (f != self && !self->isAncestorOf(f) && !f->isAncestorOf(self)))
        f = const_cast<QWidget*>(self);
    if (const auto* line = qobject_cast<const QLineEdit*>(f))
        return !line->isReadOnly();
    // An editable combo box keeps the keys itself and hands them to its line.
    if (const auto* combo = qobject_cast<const QComboBox*>(f))
        return combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(f))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(f))
        return !text->isReadOnly();
    return false;
}

}  // namespace

QKeyEvent* FilterKeyPress(QWidget* self, QKeyEvent* e, const TKeyEvent& onKeyDown,
                          const TKeyPressEvent& onKeyPress, std::unique_ptr<QKeyEvent>& holder)
{
    if (typesIntoText(self)) {
        // A paste checks the clipboard text, a Ctrl chord checks nothing, and any other key checks
        // its own text. A refused character swallows the key before any handler sees it.
        const QString typed = e->matches(QKeySequence::Paste)
                                  ? QGuiApplication::clipboard()->text()
                                  : (e->modifiers() & Qt::ControlModifier ? QString() : e->text());
        if (RefuseCharsNotHeld(typed))
            return nullptr;
    }
    auto* form = dynamic_cast<TForm*>(self->window());
    // guard becomes null when a handler deletes the control, and every step after a handler checks
    // it and stops.
    QPointer<QWidget> guard(self);
    const TShiftState shift = ShiftOf(e->modifiers());
    // Without a form, F1 goes on like any other key.
    if (e->key() == Qt::Key_F1 && form) {
        form->HelpRequested();
        return nullptr;
    }

    // Keypad Enter is folded into Return, so handlers test one code.
    int code = e->key() == Qt::Key_Enter ? int(Qt::Key_Return) : e->key();
    if (form && form->KeyPreview()) {
        form->FormKeyDown(code, shift);
        if (!guard)
            return nullptr;
    }
    if (code != 0 && onKeyDown)
        onKeyDown(code, shift);
    if (!guard || code == 0)
        return nullptr;

    const QChar original = KeyCharOf(e);
    // Keys that type no character stop here and reach the control unchanged.
    if (original.isNull())
        return e;
    QChar key = original;
    if (form && form->KeyPreview()) {
        form->FormKeyPress(key);
        if (!guard)
            return nullptr;
    }
    if (!key.isNull() && onKeyPress)
        onKeyPress(key);
    if (!guard || key.isNull())
        return nullptr;
    if (key == original)
        return e;
    // A changed character becomes a new event with key code 0 and the new text. holder owns it, so
    // it lives until the caller has processed it.
    holder = std::make_unique<QKeyEvent>(QEvent::KeyPress, 0, e->modifiers(), QString(key));
    return holder.get();
}

namespace {
bool isWindowSwitch(Qt::FocusReason reason)
{
    // Activation moves to another window or a popup are not focus moves within the form.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
}  // namespace

namespace {
// Exit handlers running now. While one runs, the focus changes it causes
// (a message box taking and giving back the activation, the handler
// putting the focus back) are not entries of their own.
int g_exitDepth = 0;
}  // namespace

void FocusTracker::focusIn(Qt::FocusReason reason, const TNotifyEvent& onEnter)
{
    if (entered)
        return;
    // While an exit handler runs, focus coming back only marks the control entered, with no
    // OnEnter. A window switch is ignored, so the later real focus-in still counts as an entry.
    if (g_exitDepth > 0) {
        if (!isWindowSwitch(reason))
            entered = true;  // focus put back by the check: no new OnEnter
        return;
    }
    // A window switch enters too when this control became the form's
    // focused one meanwhile (first activation, focus set while inactive).
    entered = true;
    if (onEnter)
        onEnter();
}

void FocusTracker::focusOut(Qt::FocusReason reason, const TNotifyEvent& onExit)
{
    // A window switch keeps the control entered, so coming back from a message box gives no
    // OnEnter; a control that was never entered sees no exit.
    if (isWindowSwitch(reason) || !entered)
        return;
    entered = false;
    if (!onExit)
        return;
    // The depth is shared by all controls, so focus changes caused by the handler reach the depth
    // branch in focusIn.
    ++g_exitDepth;
    onExit();
    --g_exitDepth;
}

ContainerFocus::ContainerFocus(QWidget* container, TNotifyEvent* onEnter, TNotifyEvent* onExit)
    : container_(container), onEnter_(onEnter), onExit_(onExit)
{
    // Hears every focus change of the application; changed drops those in other windows.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { changed(now); });
}

void ContainerFocus::changed(QWidget* now)
{
    if (!now || now->window() != container_->window())
        return;  // another window took the activation
    const bool inside = container_->isAncestorOf(now);
    // Only crossings of the container's border count; moves that stay inside or stay outside are
    // ignored.
    if (inside == inside_)
        return;
    inside_ = inside;
    if (exiting_)
        return;  // the exit handler put the focus back
    if (inside) {
        if (*onEnter_)
            (*onEnter_)();
        return;
    }
    if (!*onExit_)
        return;
    // The exit handler may destroy this object, and self shows whether its members can still be
    // touched.
    QPointer<ContainerFocus> self(this);
    exiting_ = true;
    (*onExit_)();
    if (!self)
        return;
    exiting_ = false;
    // Focus put back while a message box still held the activation arrives
    // only later; it is no entry either.
    const QWidget* f = container_->window()->focusWidget();
    if (f && container_->isAncestorOf(f))
        inside_ = true;
}

bool LeaveTrackedInPlace(QWidget* self, FocusTracker& tracker, const TNotifyEvent& onExit)
{
    // A control that was not entered has no exit to run and passes.
    if (!tracker.entered)
        return true;
    const int boxes = StoppingBoxesAsked();
    QPointer<QWidget> alive(self);
    tracker.focusOut(Qt::TabFocusReason, onExit);
    // A control deleted by its own exit counts as passed.
    if (!alive)
        return true;
    const QWidget* now = self->window()->focusWidget();
    const bool keysHere = now && (now == self || self->isAncestorOf(now));
    if (!keysHere)
        return true;  // the exit moved the keys on
    tracker.entered = true;
    // False only when the exit asked a stopping box and the keys stayed on the control.
    return StoppingBoxesAsked() == boxes;
}

namespace {
// Set by LeaveForClick and used up by the next TakeFieldBeforeClick; QPointer clears itself when
// the field is destroyed.
QPointer<QWidget> g_leftForClick;
constexpr const char* kHelpButtonProperty = "ui.helpButton";
}  // namespace

void LeaveForClick(QWidget* field)
{
    g_leftForClick = field;
}

void ClickTakesNoField(QWidget* button)
{
    button->setProperty("takesNoField", true);
}

void MarkHelpButton(QWidget* button)
{
    button->setProperty(kHelpButtonProperty, true);
    // A mouse click then no longer takes the focus, so the field keeps the keys, while Tab still
    // reaches the button.
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocusPolicy(Qt::TabFocus);
}

bool TakeFieldBeforeClick(QWidget* button)
{
    // While a dialog shows, clicks go through without leaving any field.
    if (!button || DialogShowing())
        return true;
    QWidget* window = button->window();
    if (button->property("takesNoField").toBool() ||
        button->property(kHelpButtonProperty).toBool()) {
        g_leftForClick = nullptr;
        return true;
    }
    // The field is taken and cleared in one step, so it is left at most once, and only when it is
    // in the button's own window.
    if (QPointer<QWidget> left = std::exchange(g_leftForClick, nullptr);
        left && left->window() == window) {
        if (auto* field = dynamic_cast<LeavesInPlace*>(left.data())) {
            QPointer<QWidget> alive(button);
            if (!field->LeaveInPlace() || !alive)
                return false;
        }
    }
    QWidget* focused = window->focusWidget();
    // Nothing to leave when the keys are on the button, inside it, or on a hidden widget.
    if (!focused || focused == button || button->isAncestorOf(focused) ||
        !focused->isVisibleTo(window))
        return true;
    // The nearest ancestor that implements LeavesInPlace decides. The click goes on only when it
    // accepts its text and the button still exists.
    for (QWidget* w = focused; w && w != window; w = w->parentWidget())
        if (auto* field = dynamic_cast<LeavesInPlace*>(w)) {
            QPointer<QWidget> alive(button);
            return field->LeaveInPlace() && alive;
        }
    return true;
}

namespace {
bool g_focusRefused = false;
}  // namespace

void NoteFocusRefused()
{
    if (g_focusRefused)
        return;
    // The flag is set once and cleared by the next zero-timer pass of the event loop.
    g_focusRefused = true;
    // The press that caused it is delivered right after the focus change.
    QTimer::singleShot(0, qApp, [] { g_focusRefused = false; });
}

bool FocusRefused()
{
    return g_focusRefused;
}

void NoteFocusKept(const QWidget* self, Qt::FocusReason reason)
{
    const QWidget* now = self->window()->focusWidget();
    // Counts only a loss of focus caused by the mouse that ended with the focus back on this
    // control or inside it.
    if (reason == Qt::MouseFocusReason && (now == self || self->isAncestorOf(now)))
        NoteFocusRefused();
}

void ScaleWidgetTree(QWidget* w, int m, int d, bool scaleOwnGeometry)
{
    // A divisor of 0 skips the scaling.
    if (d == 0)
        return;
    if (scaleOwnGeometry) {
        const QRect g = w->geometry();
        // Each value is truncated by integer division; with m 3 and d 2, x 15 becomes 22 and width
        // 75 becomes 112.
        w->setGeometry(g.x() * m / d, g.y() * m / d, g.width() * m / d, g.height() * m / d);
    }
    // Only a font the widget set itself with a pixel size is scaled; inherited fonts come from the
    // parent.
    if (w->testAttribute(Qt::WA_SetFont) && w->font().pixelSize() > 0)
        SetFontPixelSize(w, w->font().pixelSize() * m / d);
    if (auto* s = dynamic_cast<Scalable*>(w))
        s->ChangeScale(m, d);
    if (!dynamic_cast<Container*>(w))
        return;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isWindow())
            ScaleWidgetTree(c, m, d, true);
    }
    // Done last, so aligned children are placed from their scaled sizes inside the scaled
    // contents.
    Realign(w);
}

}  // namespace ui
