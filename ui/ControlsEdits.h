#pragma once
// Input controls: TEdit, TSpinEdit, TComboBox, TListBox, TMemo,
// TDateTimePicker. All take OnKeyDown/OnKeyPress/OnEnter/OnExit (see
// TWinControlOf); OnChange runs on every change of the text, by the user
// or by code, unless noted.

#include "ui/ControlsBase.h"
#include "ui/ControlsPanels.h"
#include "ui/DateTypingEdit.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>

class TEdit : public TClickOnRelease<TWinControlOf<QLineEdit>> {
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    void SelectAll() { selectAll(); }

    TNotifyEvent OnChange;

private:
    int maxLength_ = 0;
};

// Whole numbers between MinValue and MaxValue (both 0: no bounds). A value
// set from code is clamped like a typed one. A figure typed outside the
// bounds is refused with a message naming them, never turned into another
// count: a key that would make it larger than MaxValue (or give it a sign
// the bounds do not have) at once, a text below MinValue, empty or no
// number when Enter, Tab, a click elsewhere or a button's click leaves the
// field; the keys stay, the text selected. A count with a CountRule then
// shows the count the case holds again.
class TSpinEdit : public TWinControlOf<QSpinBox> {
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The message for the text shown when the field has bounds and the
    // text is no whole number within them; empty where it is taken.
    QString RangeRefusal() const;
    // The field's own words for that message: %1 the lowest, %2 the
    // highest value ("Bitte eine ganze Zahl von %1 bis %2 eingeben!").
    void SetRangeMessage(const QString& format) { rangeMessage_ = format; }
    bool LeaveInPlace() override;

    // A count of items that hold figures. The case holds its count; every
    // path by which the user changes the figure (Enter, Tab, a click
    // elsewhere, a button's click, the arrow keys, the step buttons, the
    // wheel) takes it through TakeCount.
    struct CountRule {
        std::function<int()> held;                  // the count the case holds
        std::function<void(int)> take;              // the case takes a new count
        std::function<bool(int)> holdsFigures;      // item k (from 1) holds figures
        std::function<void(int)> dropItem;          // item k (from 1) is emptied
        std::function<QString(int, int)> question;  // items first..last would go
    };
    void SetCountRule(CountRule rule);
    // A question of one text for one item (%1) and one for a range (%1, %2).
    static std::function<QString(int, int)> ItemsQuestion(const QString& one, const QString& many);
    // The count shown becomes the case's. A count lowered over items holding
    // figures asks first ("Nein" the default): "Nein" shows the held count
    // again, keeps the keys here and gives false; "Ja" empties the items
    // above the new count, so a count raised later offers them empty. False
    // also for a text the field refuses (after its message).
    bool TakeCount();

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void SetMinValue(int v);
    void SetMaxValue(int v);
    int Increment() const { return singleStep(); }
    void SetIncrement(int v) { setSingleStep(v); }
    // The value of the text; a text that is no whole number gives MinValue
    // (TryValue tells the two apart).
    int Value() const;
    bool TryValue(int& value) const;
    void SetValue(int v);
    QString Text() const { return lineEdit()->text(); }
    void SetText(const QString& t);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }

    TNotifyEvent OnChange;

protected:
    // Arrow keys, the step buttons and the wheel: the user's change.
    void stepBy(int steps) override;
    // A whole number has no blank: a Space typed over the figure offered
    // selected leaves it standing.
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void applyRange();
    int clamp(int v) const;
    // The message, then the keys back here with the text selected.
    void refuse(const QString& message);
    // A text the field cannot take stops the leaving (true after the message).
    bool refusesLeaving();
    // Leaving takes the count (false after "Nein"; the keys stay).
    bool takesCountOnLeaving();
    QString rangeMessage() const;
    CountRule countRule_;
    // The count last set or taken: shown after a refusal while the case
    // holds none yet.
    int lastTaken_ = 0;
    bool takingCount_ = false;
    int min_ = 0;
    int max_ = 0;
    QString rangeMessage_ = QStringLiteral("Bitte eine ganze Zahl von %1 bis %2 eingeben!");
    bool typingKey_ = false;       // a typed key is being handled
    mutable bool beyond_ = false;  // that key made a number outside the bounds
    bool refusing_ = false;        // a refusal's message is open
};

enum TComboBoxStyle { csDropDown, csDropDownList };

// Combo box: csDropDown has an edit line, csDropDownList only picks from
// the items. OnChange runs when the user picks an item or types (not when
// code sets ItemIndex or Text).
class TComboBox : public TWinControlOf<QComboBox> {
public:
    explicit TComboBox(QWidget* parent = nullptr);

    TComboBoxStyle Style() const { return isEditable() ? csDropDown : csDropDownList; }
    void SetStyle(TComboBoxStyle s);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemCount() const { return count(); }
    QString Item(int i) const { return itemText(i); }
    void SetItem(int i, const QString& text) { setItemText(i, text); }
    void AddItem(const QString& text) { addItem(text); }
    void DeleteItem(int i) { removeItem(i); }
    void ClearItems() { clear(); }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int i);
    QString Text() const { return currentText(); }
    void SetText(const QString& t);

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

private:
    bool settingByCode_ = false;
};

class TListBox : public TWinControlOf<QListWidget> {
public:
    explicit TListBox(QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemCount() const { return count(); }
    QString Item(int i) const;
    void SetItem(int i, const QString& text);
    void AddItem(const QString& text) { addItem(text); }
    void DeleteItem(int i) { delete takeItem(i); }
    void ClearItems() { clear(); }
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int i);
    bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void SetMultiSelect(bool on);
    bool Selected(int i) const;
    void SetSelected(int i, bool on);
    int SelCount() const { return int(selectedItems().size()); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Memo: lines of plain text, kept exactly (leading blanks too), aligned
// left, centred or right. OnClick runs on a click into the text.
// A read-only memo is an info text: it shows no cursor, so where it takes
// the focus (it has scroll bars, which the arrow keys then move) it draws
// a dotted frame while it has it; without scroll bars it takes none.
class TMemo : public TClickOnRelease<TWinControlOf<QTextEdit>> {
public:
    explicit TMemo(QWidget* parent = nullptr);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void LinesAdd(const QString& line);
    void LinesClear() { SetLines({}); }
    int LineCount() const { return int(lines_.size()); }
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    bool WordWrap() const { return lineWrapMode() != QTextEdit::NoWrap; }
    void SetWordWrap(bool on);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on);

    TNotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void applyAlignment();
    void applyFocusPolicy();
    QStringList lines_;
    TAlignment alignment_ = taLeftJustify;
    TScrollStyle scrollBars_ = ssNone;
    Qt::FocusPolicy editPolicy_ = Qt::StrongFocus;
    bool settingByCode_ = false;
};

// Date picker with lowest and highest date (dates shown as dd.MM.yyyy),
// a date typed as a whole (ui::DateTypingEdit). OnChange runs when the
// user changes the date.
class TDateTimePicker : public TWinControlOf<ui::DateTypingEdit> {
public:
    explicit TDateTimePicker(QWidget* parent = nullptr);

    // A button's click takes the typed date first (or stops at its refusal).
    bool LeaveInPlace() override;

    QDate Date() const { return date(); }
    void SetDate(const QDate& d);
    QDate MinDate() const { return minimumDate(); }
    QDate MaxDate() const { return maximumDate(); }
    void SetMinDate(const QDate& d) { setMinimumDate(d); }
    void SetMaxDate(const QDate& d) { setMaximumDate(d); }

    TNotifyEvent OnChange;

private:
    bool settingByCode_ = false;
};
