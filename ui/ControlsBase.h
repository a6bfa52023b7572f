#pragma once
// Common ground of the forms and controls: alignment inside a parent,
// help contexts, fonts in pixels, key and shift translation, and the
// TControlOf mix-in that gives every control the same property style.
//
// Style: properties are getter/setter pairs named like the class library's
// properties (`Caption()` / `SetCaption(...)`, `Left()` / `SetLeft(...)`),
// events are public std::function members (`OnClick`, `OnKeyPress`, ...)
// that the form fills with lambdas calling its handler methods.

#include "ui/FocusGuard.h"

#include <QChar>
#include <QColor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>


enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Shift state of a key or mouse event, or-ed flags.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TNotifyEvent = std::function<void()>;
// Key is the typed character; '\r' for Enter, '\x1b' for Escape, '\b' for
// Backspace. Setting it to QChar() swallows the key; setting another
// character types that one instead.
using TKeyPressEvent = std::function<void(QChar& key)>;
// Key code as Qt::Key (Enter and Return both arrive as Qt::Key_Return);
// setting it to 0 swallows the key.
using TKeyEvent = std::function<void(int& key, TShiftState shift)>;
using TMouseEvent = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;

namespace ui {

// Alignment of a child inside its parent. The parent lays out its aligned,
// visible children whenever it is resized or one of them is shown, hidden
// or resized: top ones stacked from the top in creation order, then the
// bottom ones from the bottom, then left and right ones in the remaining
// height, and the client one gets the rest.
void SetAlign(QWidget* w, TAlign align);
TAlign AlignOf(const QWidget* w);
// Lays out the aligned children of parent now.
void Realign(QWidget* parent);
// After a size change by code: a hidden widget gets no resize event, so
// its aligned children (and its parent, when it is aligned itself) are laid
// out here. Visible widgets realign through their resize events.
void Resized(QWidget* w);

// Help context of a control (0: none). F1 on a form uses the first non-zero
// context on the way from the focused control up to the form.
void SetHelpContext(QWidget* w, int context);
int HelpContextOf(const QWidget* w);
int EffectiveHelpContext(const QWidget* focused);

// Fonts as the forms give them: name, height in pixels, bold.
void SetFontName(QWidget* w, const QString& name);
void SetFontPixelSize(QWidget* w, int pixels);
void SetFontBold(QWidget* w, bool bold);
void SetFontColor(QWidget* w, const QColor& color);
// Background colour; an invalid colour returns to the parent's.
void SetColor(QWidget* w, const QColor& color);

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
TMouseButton MouseButtonOf(Qt::MouseButton button);
// The character a key press types, with Enter as '\r'; QChar() for keys
// that type nothing (arrows, F-keys).
QChar KeyCharOf(const QKeyEvent* e);

// A mouse release that completes a click: the left button let go over the
// control (for a scroll area, over its viewport, where the event comes from).
bool IsClickRelease(const QWidget* self, const QMouseEvent* e);

// Focusing a hidden or disabled control does nothing (no error), so a
// chain of Enter handlers never fails on a control that is not shown.
void SetFocusTo(QWidget* w);
// Focuses the first control inside container, in tab order, that takes the
// focus by Tab and is shown and enabled; false when there is none. For an
// output panel shown when the input panel that held the focus hides: Qt
// would pass the focus on to the next control of the window, often a top
// button that the next Enter or Space would press.
bool FocusFirstIn(QWidget* container);
// For a field's key handler: Enter moves the focus to next and is used up;
// any other key is left alone. Enter is the user's Tab: the field it
// reaches selects its whole text, so typing replaces it (FocusByEnter).
void FocusOnEnter(QWidget* next, QChar& key);
// The focus goes on to w as the user's Enter sends it (a handler that
// checks the field first and then moves on): like SetFocusTo, but a field
// selects its whole text.
void FocusByEnter(QWidget* w);

// Runs the key handlers of a control for a key press: the form's preview
// first (when it has KeyPreview on), then the control's own handlers.
// Returns the event the control should still process: nullptr when the
// key was swallowed, e itself when unchanged, or a replacement event
// (owned by holder) when a handler changed the character.
QKeyEvent* FilterKeyPress(QWidget* self, QKeyEvent* e, const TKeyEvent& onKeyDown,
                          const TKeyPressEvent& onKeyPress, std::unique_ptr<QKeyEvent>& holder);

// Tracks the focus of a control the way OnEnter/OnExit see it: changes of
// the active window (a message box opening) are not an exit, a control
// that never got the focus sees no exit, and while an exit handler runs
// the focus it puts back (or a box it shows) causes no OnEnter. Call from
// focusInEvent / focusOutEvent.
struct FocusTracker {
    bool entered = false;
    void focusIn(Qt::FocusReason reason, const TNotifyEvent& onEnter);
    void focusOut(Qt::FocusReason reason, const TNotifyEvent& onExit);
};

// OnEnter / OnExit of a container (panel, group box, radio group): the
// focus moving into it from another control of the form, or out of it to
// one. A message box or another window taking the activation is neither;
// while the exit handler runs, focus it puts back inside is no new entry.
// Runs after the controls' own OnExit / OnEnter of the same move. Declare
// it after the two events it calls, so that it goes first when the
// container is destroyed (a focus change then calls nothing).
class ContainerFocus : public QObject {
public:
    ContainerFocus(QWidget* container, TNotifyEvent* onEnter, TNotifyEvent* onExit);

private:
    void changed(QWidget* now);
    QWidget* container_;
    TNotifyEvent* onEnter_;
    TNotifyEvent* onExit_;
    bool inside_ = false;
    bool exiting_ = false;
};

// A control the keys stand in whose leaving runs checks (its OnExit, a
// typed date, a count's range). A button's click leaves it first, in place
// (the keys stay), as Tab would leave it: false where it refused its text
// (its message said so, the keys are on it, the text selected).
class LeavesInPlace {
public:
    virtual ~LeavesInPlace() = default;
    virtual bool LeaveInPlace() = 0;
};

// Every button acts on what the fields show: before its click runs, the
// control of its window that has the keys is left in place (above). False
// when that control refused its text: the click does not go on. A click
// that took the keys itself (a push button pressed by mouse or keys) finds
// the field left already.
bool TakeFieldBeforeClick(QWidget* button);

// Every text the user types feeds a file of the code page (rtl/CodePage.h):
// a character it cannot hold is refused where it is typed or pasted, with
// a message naming it; true when text held such a character.
QString CharNotHeldMessage(const QString& character);
bool RefuseCharsNotHeld(const QString& text);

// A help button ("?") opens help and changes nothing: it opens over a field
// that would refuse its text, so its click takes no field and a mouse click
// on it leaves the keys where they are.
void MarkHelpButton(QWidget* button);

// The leaving of a control with a FocusTracker, run in place: its OnExit
// as a Tab would run it; the keys staying there, the control counts as
// still entered. False when the exit said something and kept the keys.
bool LeaveTrackedInPlace(QWidget* self, FocusTracker& tracker, const TNotifyEvent& onExit);

// A mouse press that moved the focus to a control and saw an exit check
// put it back on its field: the press is not carried out (a button is not
// clicked after the check's message). Noted by the exiting control, read
// by the pressed one while the press is delivered.
void NoteFocusRefused();
bool FocusRefused();
// Called by a control after its exit handler: notes the refusal when the
// focus moved away by mouse and is back on the control.
void NoteFocusKept(const QWidget* self, Qt::FocusReason reason);

// A control with sizes of its own beyond its geometry (grid column
// widths) implements this to take part in ScaleBy.
class Scalable {
public:
    virtual ~Scalable() = default;
    virtual void ChangeScale(int m, int d) = 0;
};

// Marks widgets whose children are controls of the form (form, panel, tab
// sheet); ScaleBy descends only into those, not into the inner parts of
// composite Qt widgets.
class Container {
public:
    virtual ~Container() = default;
};

// Scales position, size and explicitly set pixel font of w and of the
// controls inside it by m/d (integer arithmetic, as the forms expect).
void ScaleWidgetTree(QWidget* w, int m, int d, bool scaleOwnGeometry);

}  // namespace ui

// Mix-in with the properties every control has; Base is the Qt widget.
template <class Base>
class TControlOf : public Base {
public:
    using Base::Base;

    QString Name() const { return this->objectName(); }
    void SetName(const QString& name) { this->setObjectName(name); }

    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    // Sizes set through these realign aligned children at once, also while
    // hidden (Qt's resize() of a hidden widget realigns when it is shown).
    void SetLeft(int v) { this->move(v, this->y()); }
    void SetTop(int v) { this->move(this->x(), v); }
    void SetWidth(int v) { this->resize(v, this->height()); ui::Resized(this); }
    void SetHeight(int v) { this->resize(this->width(), v); ui::Resized(this); }
    void SetBounds(int l, int t, int w, int h) { this->setGeometry(l, t, w, h); ui::Resized(this); }
    int ClientWidth() const { return this->contentsRect().width(); }
    int ClientHeight() const { return this->contentsRect().height(); }

    // Own visibility flag (a control inside a hidden panel stays Visible).
    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool v) { this->setVisible(v); }
    void Show() { this->setVisible(true); }
    void Hide() { this->setVisible(false); }
    bool Enabled() const { return this->isEnabled(); }
    void SetEnabled(bool v) { this->setEnabled(v); }

    TAlign Align() const { return ui::AlignOf(this); }
    void SetAlign(TAlign a) { ui::SetAlign(this, a); }

    // Hints show as tool tips.
    QString Hint() const { return this->toolTip(); }
    void SetHint(const QString& h) { this->setToolTip(h); }

    int HelpContext() const { return ui::HelpContextOf(this); }
    void SetHelpContext(int c) { ui::SetHelpContext(this, c); }

    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }

    void SetFocus() { ui::SetFocusTo(this); }
    bool Focused() const { return this->hasFocus(); }

    QString FontName() const { return this->font().family(); }
    int FontPixelSize() const { return this->font().pixelSize(); }
    bool FontBold() const { return this->font().bold(); }
    void SetFontName(const QString& n) { ui::SetFontName(this, n); }
    void SetFontPixelSize(int px) { ui::SetFontPixelSize(this, px); }
    void SetFontBold(bool b) { ui::SetFontBold(this, b); }
    void SetFontColor(const QColor& c) { ui::SetFontColor(this, c); }
    void SetColor(const QColor& c) { ui::SetColor(this, c); }

    // Runs after every size change (aligned children are placed already).
    TNotifyEvent OnResize;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        Base::resizeEvent(e);
        if (OnResize)
            OnResize();
    }

private:
    int tag_ = 0;
};

// Mix-in for controls whose OnClick runs when a click ends (see
// ui::IsClickRelease): panels, labels, images, edits, memos. The control's
// own release handling goes first; OnClick does not run when it deleted
// the control.
template <class Base>
class TClickOnRelease : public Base {
public:
    using Base::Base;

    TNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QPointer<QWidget> alive(this);
        Base::mouseReleaseEvent(e);
        if (alive && OnClick && ui::IsClickRelease(this, e))
            OnClick();
    }
};

// Mix-in for controls that take the keyboard focus: OnKeyDown / OnKeyPress
// see each key first (after the form's preview), OnEnter / OnExit the
// focus coming and going within the form.
template <class Base>
class TWinControlOf : public TControlOf<Base>, public ui::LeavesInPlace {
public:
    using TControlOf<Base>::TControlOf;

    bool LeaveInPlace() override { return ui::LeaveTrackedInPlace(this, focus_, OnExit); }

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        std::unique_ptr<QKeyEvent> holder;
        QPointer<QWidget> guard(this);
        QKeyEvent* k = ui::FilterKeyPress(this, e, OnKeyDown, OnKeyPress, holder);
        if (!k || !guard)
            return;  // swallowed (the event stays accepted)
        const ui::TypingRunning typing(this);
        Base::keyPressEvent(k);
        if (k != e)
            e->setAccepted(k->isAccepted());
    }
    void focusInEvent(QFocusEvent* e) override
    {
        Base::focusInEvent(e);
        focus_.focusIn(e->reason(), OnEnter);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        focus_.focusOut(e->reason(), OnExit);
        ui::NoteFocusKept(this, e->reason());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (ui::FocusRefused())
            return;
        Base::mousePressEvent(e);
    }

    ui::FocusTracker focus_;
};
