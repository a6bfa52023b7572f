#pragma once
// Buttons and choices: TButton, TBitBtn, TSpeedButton, TCheckBox,
// TRadioButton, TRadioGroup.

#include "ui/ControlsBase.h"
#include "ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

// A push button. Enter or Space on the focused button clicks it. A button
// with a ModalResult sets that result on its form when clicked (which
// closes a modal form), after OnClick. Every click, also Click() by code,
// first leaves the field that has the keys (ui::TakeFieldBeforeClick); a
// field that refuses its text stops the click.
class TButton : public TWinControlOf<QPushButton> {
public:
    explicit TButton(QWidget* parent = nullptr);
    TButton(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    ui::TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(ui::TModalResult r) { modalResult_ = r; }
    // Runs the click as a user's click does.
    void Click();

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void clicked();
    ui::TModalResult modalResult_ = ui::mrNone;
};

namespace ui {
// The focus frame of a focused choice or tool-bar button, drawn over what
// the style drew (the style shows none there, or only after a Tab): a
// dotted line round box.
void DrawFocusFrame(QWidget* w, const QRect& box);

// Tests learn which button a Click() pressed (a click by code leaves the
// focus where it was, where the user's click would have moved it onto the
// button). The program sets none.
using ClickObserver = std::function<void(QWidget* button)>;
void SetClickObserver(ClickObserver observer);
}  // namespace ui

// A button with a picture (Glyph) beside its caption.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(QWidget* parent = nullptr);
    TBitBtn(const QString& caption, QWidget* parent);
    void SetGlyph(const QIcon& glyph) { setIcon(glyph); }
};

// A tool-bar button: caption or picture. Tab reaches it and Enter or Space
// presses it, but a click leaves the focus where it is; the field there is
// left in place before the click acts (ui::TakeFieldBeforeClick).
class TSpeedButton : public TControlOf<QToolButton> {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetGlyph(const QIcon& glyph);
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool on) { setAutoRaise(on); }
    bool Down() const { return isChecked(); }
    void SetDown(bool on);
    void Click();

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void clicked();
};

// Check box; OnClick runs whenever Checked changes, by the user or by code.
class TCheckBox : public TWinControlOf<QCheckBox> {
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    TCheckBox(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool on) { setChecked(on); }

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Single radio button; OnClick runs when it becomes checked.
class TRadioButton : public TWinControlOf<QRadioButton> {
public:
    explicit TRadioButton(QWidget* parent = nullptr);
    TRadioButton(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool on) { setChecked(on); }

    TNotifyEvent OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// Radio group: a framed caption with one radio button per item, arranged
// in Columns (filled top to bottom, then the next column). ItemIndex -1
// means no item is selected. Selecting an item, by the user or by setting
// ItemIndex from code, runs OnClick once; setting the index it already has,
// or -1, runs nothing. Columns are equally wide while every item fits; in a
// narrower group they are sized by their items, and an item that still
// does not fit is shortened with "…" and shows its whole text as tool tip.
// Tab comes to the checked item only (to the first usable one while none
// is checked) and goes on past the group; the arrow keys move among items.
// OnClick of an item chosen by an arrow key runs once the key has given
// that item the keys, so a field the handler gives them to keeps them.
class TRadioGroup : public TControlOf<QGroupBox> {
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);
    void SetItem(int i, const QString& text);
    void ClearItems() { SetItems({}); }
    int Columns() const { return columns_; }
    void SetColumns(int n);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    // The button of an item (to enable or hide single items).
    QRadioButton* Button(int i) const;

    TNotifyEvent OnClick;
    // The focus coming to the group's items and leaving them.
    TNotifyEvent OnEnter, OnExit;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rebuild();
    void arrange();
    void userChecked(int i);
    void keyOnItem(const std::function<void()>& key);
    void updateTabStop();

    QStringList items_;
    QList<QRadioButton*> buttons_;
    QButtonGroup* group_;
    int columns_ = 1;
    int itemIndex_ = -1;
    bool updating_ = false;
    bool inKey_ = false;
    bool clickAfterKey_ = false;
    std::unique_ptr<ui::ContainerFocus> enterExit_ = std::make_unique<ui::ContainerFocus>(this, &OnEnter, &OnExit);
};
