#include "ui/ControlsButtons.h"

#include "ui/Forms.h"

#include <QResizeEvent>

// --- TButton, TBitBtn ---------------------------------------------------------------

TButton::TButton(QWidget* parent)
    : TWinControlOf<QPushButton>(parent)
{
    resize(75, 25);
    setAutoDefault(true);  // Enter on the focused button clicks it
    QObject::connect(this, &QPushButton::clicked, this, [this] { clicked(); });
}

TButton::TButton(const QString& caption, QWidget* parent)
    : TButton(parent)
{
    setText(caption);
}

void TButton::Click()
{
    if (isEnabled())
        clicked();
}

void TButton::clicked()
{
    QPointer<TButton> self(this);
    if (OnClick)
        OnClick();
    if (!self || modalResult_ == ui::mrNone)
        return;
    if (auto* form = dynamic_cast<TForm*>(window()))
        form->SetModalResult(modalResult_);
}

TBitBtn::TBitBtn(QWidget* parent)
    : TButton(parent)
{
}

TBitBtn::TBitBtn(const QString& caption, QWidget* parent)
    : TButton(caption, parent)
{
}

// --- TSpeedButton --------------------------------------------------------------------

TSpeedButton::TSpeedButton(QWidget* parent)
    : TControlOf<QToolButton>(parent)
{
    resize(25, 25);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void TSpeedButton::SetCaption(const QString& caption)
{
    setText(caption);
    setToolButtonStyle(icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGlyph(const QIcon& glyph)
{
    setIcon(glyph);
    setIconSize(size() - QSize(6, 6));
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetDown(bool on)
{
    setCheckable(true);
    setChecked(on);
}

void TSpeedButton::Click()
{
    if (isEnabled() && OnClick)
        OnClick();
}

// --- TCheckBox, TRadioButton -----------------------------------------------------------

TCheckBox::TCheckBox(QWidget* parent)
    : TWinControlOf<QCheckBox>(parent)
{
    resize(97, 17);
    QObject::connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (OnClick)
            OnClick();
    });
}

TCheckBox::TCheckBox(const QString& caption, QWidget* parent)
    : TCheckBox(parent)
{
    setText(caption);
}

TRadioButton::TRadioButton(QWidget* parent)
    : TWinControlOf<QRadioButton>(parent)
{
    resize(113, 17);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && OnClick)
            OnClick();
    });
}

TRadioButton::TRadioButton(const QString& caption, QWidget* parent)
    : TRadioButton(parent)
{
    setText(caption);
}

// --- TRadioGroup ---------------------------------------------------------------------------

TRadioGroup::TRadioGroup(QWidget* parent)
    : TControlOf<QGroupBox>(parent), group_(new QButtonGroup(this))
{
    resize(185, 105);
    group_->setExclusive(true);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    items_ = items;
    // The selection survives a change of the items while its item exists.
    if (itemIndex_ >= items_.size())
        itemIndex_ = int(items_.size()) - 1;
    rebuild();
}

void TRadioGroup::AddItem(const QString& item)
{
    items_.append(item);
    rebuild();
}

void TRadioGroup::SetItem(int i, const QString& text)
{
    if (i < 0 || i >= items_.size())
        return;
    items_[i] = text;
    buttons_[i]->setText(text);
}

void TRadioGroup::SetColumns(int n)
{
    columns_ = std::clamp(n, 1, 16);
    arrange();
}

QRadioButton* TRadioGroup::Button(int i) const
{
    return i >= 0 && i < buttons_.size() ? buttons_[i] : nullptr;
}

void TRadioGroup::SetItemIndex(int i)
{
    i = std::clamp(i, -1, int(items_.size()) - 1);
    if (i == itemIndex_)
        return;
    updating_ = true;
    if (i < 0) {
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_)
            b->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[i]->setChecked(true);
    }
    updating_ = false;
    itemIndex_ = i;
    if (i >= 0 && OnClick)
        OnClick();
}

void TRadioGroup::rebuild()
{
    updating_ = true;
    qDeleteAll(buttons_);
    buttons_.clear();
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        group_->addButton(b, i);
        b->setChecked(i == itemIndex_);
        QObject::connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !updating_)
                userChecked(i);
        });
        b->show();
        buttons_.append(b);
    }
    updating_ = false;
    arrange();
}

void TRadioGroup::userChecked(int i)
{
    itemIndex_ = i;
    if (OnClick)
        OnClick();
}

void TRadioGroup::arrange()
{
    if (buttons_.isEmpty())
        return;
    // Items fill a column top to bottom, then the next column.
    const int perCol = (int(buttons_.size()) + columns_ - 1) / columns_;
    const int textHeight = fontMetrics().height();
    const int buttonWidth = std::max(0, (width() - 10) / columns_);
    const int space = std::max(0, height() - textHeight - 5);
    const int buttonHeight = space / perCol;
    const int topMargin = textHeight + 1 + (space % perCol) / 2;
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setGeometry((i / perCol) * buttonWidth + 8, (i % perCol) * buttonHeight + topMargin,
                                 buttonWidth, buttonHeight);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* e)
{
    arrange();
    TControlOf<QGroupBox>::resizeEvent(e);
}
