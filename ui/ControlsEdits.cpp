/*
 * Wraps Qt's line edit, spin box, combo box, list, text edit and date edit as controls whose
 * handlers (OnChange, OnClick, OnDblClick) run from Qt signals. TSpinEdit carries most of the
 * logic: a CountRule lets the spin stand for a number of items, so lowering it may ask before
 * items are dropped, and text outside its bounds is refused. Every way out of the spin (Enter,
 * Tab, a click elsewhere, LeaveInPlace) goes first through refusesLeaving and then through
 * takesCountOnLeaving. refuse shows the message, restores the held count and puts the focus back.
 * TMemo keeps lines_ in step with its text, and settingByCode_ stops text set by code from being
 * split again.
 */
#include "ui/ControlsEdits.h"

#include "ui/Dialogs.h"
#include "ui/FieldLeftForClick.h"
#include "ui/FocusGuard.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QHideEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <climits>
#include <utility>

// --- TEdit ------------------------------------------------------------------------------

TEdit::TEdit(QWidget* parent)
    : TClickOnRelease<TWinControlOf<QLineEdit>>(parent)
{
    resize(121, 21);
    ui::InstallFocusGuard();
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
    // textEdited fires only for the user's edits, not for setText, so only typing is marked, while
    // OnChange above runs for changes by code too.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { ui::MarkWorkTyped(this); });
}

void TEdit::SetMaxLength(int n)
{
    // A negative length is stored as 0, and 0 means no limit, applied as 32767, the line edit's
    // own default. Example: SetMaxLength(-5) stores 0 and sets 32767.
    maxLength_ = std::max(0, n);
    setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

// --- TSpinEdit ----------------------------------------------------------------------------

TSpinEdit::TSpinEdit(QWidget* parent)
    : TWinControlOf<QSpinBox>(parent)
{
    resize(121, 22);
    ui::InstallFocusGuard();
    // Runs at once so that the widget's range matches min_ and max_ from the start.
    applyRange();
    QObject::connect(this, &QSpinBox::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
    // Marks typing through the inner line edit only; textChanged above also fires for steps and
    // values set by code.
    QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this] { ui::MarkWorkTyped(this); });
}

void TSpinEdit::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    ui::MarkWorkTyped(this);
    // A step is a count chosen: taken at once.
    if (!countRule_.held)
        return;
    // Comparing this count before and after TakeCount tells whether TakeCount showed a box, either
    // a refusal or the question about dropping items.
    const int boxes = ui::MessageBoxesAsked();
    TakeCount();
    // A question asked from a step button's press took the button's
    // release: the spin would go on as if the button were held (its repeat
    // timer, started once this step returns, also holds off the arrow keys).
    // The release it missed comes once the press is done.
    if (ui::MessageBoxesAsked() != boxes) {
        // Queued, so it runs after this press has been handled and the repeat timer has started; a
        // direct call would find no timer to stop.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The box took the keys meanwhile, which already let go of
                // the button's state; the repeat timer started after it is
                // stopped the way a hidden spin stops it.
                QHideEvent stop;
                // Only the base handler sees this event; the widget itself stays visible.
                QSpinBox::hideEvent(&stop);
            },
            Qt::QueuedConnection);
    }
}

void TSpinEdit::SetCountRule(CountRule rule)
{
    countRule_ = std::move(rule);
}

// Builds the question for dropped items: one gets the single index as %1, many gets the first as
// %1 and the last as %2. Example: (4, 6) gives many with 4 and 6, while (5, 5) gives one with 5.
std::function<QString(int, int)> TSpinEdit::ItemsQuestion(const QString& one, const QString& many)
{
    return [one, many](int first, int last) {
        return first == last ? one.arg(last) : many.arg(first).arg(last);
    };
}

// Returns false only when the text is refused or the user declines dropping items. A missing rule,
// a nested call while a box is up, or text that is not a number all return true.
bool TSpinEdit::TakeCount()
{
    if (!countRule_.held || takingCount_ || refusing_)
        return true;
    // Resets takingCount_ on every return path.
    const QScopedValueRollback<bool> taking(takingCount_, true);
    if (const QString message = RangeRefusal(); !message.isEmpty()) {
        refuse(message);
        return false;
    }
    int n = 0;
    if (!TryValue(n))
        return true;  // a spin without bounds and no number: nothing to take
    // Example: bounds 1..9 with 12 held; the spin shows 9, so n is 9, which equals clamp(12), and
    // the 12 the case holds is kept.
    const int held = countRule_.held();
    // A file may hold a count the spin cannot show: shown clamped, it stays.
    if (n == held || (held > 0 && n == clamp(held)))
        return true;
    if (n < held) {
        // Items beyond the spin's bounds are none the case can hold.
        const int last = min_ == max_ ? held : std::min(held, std::max(min_, max_));
        // With no holdsFigures test, figures starts true and the question is asked on every drop;
        // the loop stops at the first item that holds figures.
        bool figures = !countRule_.holdsFigures;
        for (int k = n + 1; k <= last && !figures; ++k)
            figures = countRule_.holdsFigures(k);
        if (figures && countRule_.question &&
            !ui::ConfirmDropping(countRule_.question(n + 1, last))) {
            // Declined: the spin goes back to the held count, and neither take nor lastTaken_
            // changes.
            SetValue(held);
            if (isVisible() && isEnabled())
                ui::PlaceFocus(this);
            return false;
        }
        // Items given up are gone: a count raised later offers them empty.
        if (countRule_.dropItem)
            for (int k = n + 1; k <= last; ++k)
                countRule_.dropItem(k);
    }
    // take runs for raised counts as well as dropped ones, and lastTaken_ remembers the count
    // accepted, which refuse falls back on.
    if (countRule_.take)
        countRule_.take(n);
    lastTaken_ = n;
    return true;
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    // Any space makes the input Invalid before the base validator can accept it.
    if (input.contains(QLatin1Char(' ')))
        return QValidator::Invalid;
    const QValidator::State state = QSpinBox::validate(input, pos);
    // beyond_ is noted only inside a key press and only when bounds exist. Example: bounds 1..9
    // and typed "12" is Invalid but a whole number, and "-" with bounds 0..9 is a sign; both note
    // beyond_.
    if (state == QValidator::Invalid && typingKey_ && min_ != max_) {
        bool whole = false;
        const QString typed = input.trimmed();
        typed.toInt(&whole);
        // A sign where the bounds have none is a count beyond them too.
        const bool sign = typed.startsWith(QLatin1Char('-')) && std::min(min_, max_) >= 0;
        if (whole || sign)
            beyond_ = true;  // refused with the bounds once the key is done
    }
    return state;
}

QString TSpinEdit::RangeRefusal() const
{
    // A spin without bounds, or one that is read-only, never refuses its text.
    if (min_ == max_ || isReadOnly())
        return {};
    bool whole = false;
    const int v = lineEdit()->text().trimmed().toInt(&whole);
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Empty or non-numeric text is refused too. Example: bounds 1..9 and text "" gives the range
    // message.
    if (whole && v >= lo && v <= hi)
        return {};
    return rangeMessage();
}

QString TSpinEdit::rangeMessage() const
{
    // %1 is the lower bound and %2 the upper, whichever order min_ and max_ were set in.
    return rangeMessage_.arg(std::min(min_, max_)).arg(std::max(min_, max_));
}

void TSpinEdit::refuse(const QString& message)
{
    // While the message is up, TakeCount and refusesLeaving return at once, so anything the box
    // sets off does not start another refusal.
    refusing_ = true;
    ui::ShowMessage(message);
    refusing_ = false;
    // A count shows what the case holds, never a figure it refused.
    if (countRule_.held) {
        const int held = countRule_.held();
        // A positive held count wins; otherwise the last count taken is shown again.
        SetValue(held > 0 ? held : lastTaken_);
    }
    // A new try: the text offered to be typed over.
    ui::PlaceFocus(this);
}

bool TSpinEdit::refusesLeaving()
{
    // Returns true only when it refused; the caller then keeps the keys in the spin.
    if (refusing_ || ui::DialogShowing() || !isVisible() || !isEnabled())
        return false;
    const QString message = RangeRefusal();
    if (message.isEmpty())
        return false;
    refuse(message);
    return true;
}

void TSpinEdit::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter is swallowed when the text is refused or dropping is declined; otherwise the spin
    // handles it as usual.
    if (enter && (refusesLeaving() || !takesCountOnLeaving()))
        return;
    typingKey_ = true;
    beyond_ = false;
    // The key's handlers, OnChange among them, may delete the spin; after that no member may be
    // touched.
    QPointer<TSpinEdit> self(this);
    TWinControlOf<QSpinBox>::keyPressEvent(e);
    if (!self)
        return;
    typingKey_ = false;
    // Reads and clears beyond_, so the next key starts clean; the message comes after the key, not
    // from inside validate.
    if (std::exchange(beyond_, false))
        refuse(rangeMessage());
}

bool TSpinEdit::focusNextPrevChild(bool next)
{
    // Returning true tells Qt the move was handled, so Tab stays on the spin.
    if (refusesLeaving() || !takesCountOnLeaving())
        return true;
    return TWinControlOf<QSpinBox>::focusNextPrevChild(next);
}

void TSpinEdit::focusOutEvent(QFocusEvent* e)
{
    // A click elsewhere leaves the field like Tab: a text it cannot take
    // keeps the keys here (and the click is not carried out).
    const bool byUser =
        e->reason() == Qt::MouseFocusReason || e->reason() == Qt::ShortcutFocusReason;
    // A press on a push button: its click takes the count (the box the
    // count may ask would swallow the press's release).
    const bool pressOnButton = e->reason() == Qt::MouseFocusReason && countRule_.held &&
                               qobject_cast<QPushButton*>(QApplication::focusWidget());
    // Kept: only QWidget's handler runs, skipping the leave handling of TWinControlOf and
    // QSpinBox.
    if (byUser && (refusesLeaving() || (!pressOnButton && !takesCountOnLeaving()))) {
        QWidget::focusOutEvent(e);
        ui::NoteFocusKept(this, e->reason());
        return;
    }
    if (pressOnButton) {
        ui::LeaveForClick(this);
        // The field's exit handler runs with the click too, after the count:
        // one that took the count now would ask under the press.
        if (OnExit) {
            QSpinBox::focusOutEvent(e);
            return;
        }
    }
    TWinControlOf<QSpinBox>::focusOutEvent(e);
}

bool TSpinEdit::takesCountOnLeaving()
{
    // Without a rule, while a dialog shows, or when hidden or disabled, leaving takes nothing and
    // is allowed.
    if (!countRule_.held || ui::DialogShowing() || !isVisible() || !isEnabled())
        return true;
    return TakeCount();
}

bool TSpinEdit::LeaveInPlace()
{
    if (refusesLeaving() || !takesCountOnLeaving())
        return false;
    return TWinControlOf<QSpinBox>::LeaveInPlace();
}

int TSpinEdit::clamp(int v) const
{
    // Equal bounds mean no bounds, so the value passes unchanged.
    return min_ == max_ ? v : std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

void TSpinEdit::applyRange()
{
    if (min_ == max_)
        setRange(INT_MIN, INT_MAX);  // no bounds
    else
        setRange(std::min(min_, max_), std::max(min_, max_));
}

void TSpinEdit::SetMinValue(int v)
{
    min_ = v;
    applyRange();
}

void TSpinEdit::SetMaxValue(int v)
{
    max_ = v;
    applyRange();
}

bool TSpinEdit::TryValue(int& value) const
{
    bool ok = false;
    const int v = lineEdit()->text().trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

int TSpinEdit::Value() const
{
    // Text that is not a number reads as min_.
    int v = min_;
    TryValue(v);
    return v;
}

void TSpinEdit::SetValue(int v)
{
    // A value set by code counts as taken, so a later refusal can show it again.
    lastTaken_ = clamp(v);
    setValue(lastTaken_);
}

void TSpinEdit::SetText(const QString& t)
{
    bool ok = false;
    // A number goes through SetValue and is clamped; any other text is put into the line edit as
    // it is.
    const int v = t.trimmed().toInt(&ok);
    if (ok)
        SetValue(v);
    else
        lineEdit()->setText(t);
}

// --- TComboBox ------------------------------------------------------------------------------

TComboBox::TComboBox(QWidget* parent)
    : TWinControlOf<QComboBox>(parent)
{
    resize(145, 21);
    setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        if (OnClick)
            OnClick();
        if (OnChange)
            OnChange();
    });
    // QComboBox starts out not editable, so this call really makes it editable and connects its
    // line edit.
    SetStyle(csDropDown);
}

void TComboBox::SetStyle(TComboBoxStyle s)
{
    // Nothing changes when editability already matches. Each switch to editable makes a new line
    // edit, which gets its own connection below.
    if ((s == csDropDown) == isEditable())
        return;
    setEditable(s == csDropDown);
    if (QLineEdit* line = lineEdit()) {
        ui::InstallFocusGuard();
        QObject::connect(line, &QLineEdit::textEdited, this, [this] {
            if (OnChange)
                OnChange();
        });
    }
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void TComboBox::SetItems(const QStringList& items)
{
    // Editable text survives new items, and no item is selected afterwards.
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(text);
}

void TComboBox::SetItemIndex(int i)
{
    // An index out of range clears the selection.
    setCurrentIndex(i >= 0 && i < count() ? i : -1);
}

void TComboBox::SetText(const QString& t)
{
    if (isEditable())
        setEditText(t);
    else
        setCurrentIndex(findText(t));
}

// --- TListBox -----------------------------------------------------------------------------------

TListBox::TListBox(QWidget* parent)
    : TWinControlOf<QListWidget>(parent)
{
    resize(121, 97);
    // itemClicked comes from the mouse only, so a row changed by the keys does not run OnClick.
    QObject::connect(this, &QListWidget::itemClicked, this, [this] {
        if (OnClick)
            OnClick();
    });
    QObject::connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (OnDblClick)
            OnDblClick();
    });
}

QStringList TListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(item(i)->text());
    return items;
}

void TListBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
}

QString TListBox::Item(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

void TListBox::SetItem(int i, const QString& text)
{
    if (QListWidgetItem* it = item(i))
        it->setText(text);
}

void TListBox::SetItemIndex(int i)
{
    setCurrentRow(i >= 0 && i < count() ? i : -1);
}

void TListBox::SetMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int i) const
{
    const QListWidgetItem* it = item(i);
    return it && it->isSelected();
}

void TListBox::SetSelected(int i, bool on)
{
    if (QListWidgetItem* it = item(i))
        it->setSelected(on);
}

// --- TMemo -----------------------------------------------------------------------------------------

TMemo::TMemo(QWidget* parent)
    : TClickOnRelease<TWinControlOf<QTextEdit>>(parent)
{
    resize(185, 89);
    // Saved before SetScrollBars may switch the policy to NoFocus, so applyFocusPolicy can restore
    // it.
    editPolicy_ = focusPolicy();
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    SetScrollBars(ssNone);
    QObject::connect(this, &QTextEdit::textChanged, this, [this] {
        if (settingByCode_)
            return;
        // Typed by the user: the lines follow the text.
        const QString text = toPlainText();
        // Empty text means no lines rather than one empty line, and split keeps empty lines: "a\n"
        // gives "a" and "".
        lines_ = text.isEmpty() ? QStringList() : text.split(QChar('\n'));
        if (OnChange)
            OnChange();
    });
}

QStringList TMemo::Lines() const
{
    return lines_;
}

void TMemo::SetLines(const QStringList& lines)
{
    settingByCode_ = true;
    lines_ = lines;
    // Replacing the text loses the alignment, so it is applied again; OnChange runs once, after
    // the flag is cleared.
    setPlainText(lines.join(QChar('\n')));
    applyAlignment();
    settingByCode_ = false;
    if (OnChange)
        OnChange();
}

void TMemo::LinesAdd(const QString& line)
{
    QStringList lines = lines_;
    lines.append(line);
    SetLines(lines);
}

void TMemo::SetText(const QString& t)
{
    SetLines(t.isEmpty() ? QStringList() : t.split(QChar('\n')));
}

void TMemo::SetAlignment(TAlignment a)
{
    alignment_ = a;
    applyAlignment();
}

void TMemo::applyAlignment()
{
    Qt::Alignment align = Qt::AlignLeft;
    if (alignment_ == taCenter)
        align = Qt::AlignHCenter;
    else if (alignment_ == taRightJustify)
        align = Qt::AlignRight;
    // SetLines calls this with the flag already set, so it is restored rather than cleared.
    const bool was = settingByCode_;
    settingByCode_ = true;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(align);
    cursor.mergeBlockFormat(format);
    settingByCode_ = was;
}

void TMemo::SetReadOnly(bool on)
{
    setReadOnly(on);
    applyFocusPolicy();
}

void TMemo::applyFocusPolicy()
{
    // A read-only memo without scroll bars takes no focus; with scroll bars it keeps the focus so
    // the keys can scroll, and paintEvent then draws the frame.
    setFocusPolicy(isReadOnly() && scrollBars_ == ssNone ? Qt::NoFocus : editPolicy_);
    viewport()->update();
}

void TMemo::paintEvent(QPaintEvent* e)
{
    TClickOnRelease<TWinControlOf<QTextEdit>>::paintEvent(e);
    if (!isReadOnly() || !hasFocus())
        return;
    QPainter p(viewport());
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
}

void TMemo::focusInEvent(QFocusEvent* e)
{
    TClickOnRelease<TWinControlOf<QTextEdit>>::focusInEvent(e);
    // paintEvent reads hasFocus, so the viewport is repainted to show or remove the dotted frame.
    viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* e)
{
    TClickOnRelease<TWinControlOf<QTextEdit>>::focusOutEvent(e);
    viewport()->update();
}

void TMemo::SetScrollBars(TScrollStyle s)
{
    scrollBars_ = s;
    applyFocusPolicy();
    const bool vert = s == ssVertical || s == ssBoth;
    const bool horz = s == ssHorizontal || s == ssBoth;
    setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool on)
{
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

// --- TDateTimePicker ----------------------------------------------------------------------------------

TDateTimePicker::TDateTimePicker(QWidget* parent)
    : TWinControlOf<ui::DateTypingEdit>(parent)
{
    resize(186, 21);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    QObject::connect(this, &QDateEdit::dateChanged, this, [this] {
        // A date set through SetDate runs no OnChange.
        if (!settingByCode_ && OnChange)
            OnChange();
    });
}

bool TDateTimePicker::LeaveInPlace()
{
    // When the typed date is refused, the base LeaveInPlace never runs.
    return TakeTypedDate() && TWinControlOf<ui::DateTypingEdit>::LeaveInPlace();
}

void TDateTimePicker::SetDate(const QDate& d)
{
    DropTyped();
    settingByCode_ = true;
    setDate(d);
    settingByCode_ = false;
}
