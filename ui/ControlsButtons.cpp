#include "ui/ControlsButtons.h"

#include "ui/FocusGuard.h"
#include "ui/Forms.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

void ui::DrawFocusFrame(QWidget* w, const QRect& box)
{
    if (!w->hasFocus())
        return;
    QPainter p(w);
    QPen pen(w->palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
}

namespace {
// Round the caption of a check box or radio button, as the style measures it.
QRect choiceFocusBox(const QAbstractButton* b, QStyle::SubElement element)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect r = b->style()->subElementRect(element, &opt, b);
    return (r.isValid() ? r : b->rect()).intersected(b->rect());
}

// A radio item of a group: the group's own kind, for its focus frame.
class GroupRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Runs around the button's own handling of a key press.
    std::function<void(const std::function<void()>&)> aroundKey;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QRadioButton::paintEvent(e);
        ui::DrawFocusFrame(this, choiceFocusBox(this, QStyle::SE_RadioButtonFocusRect));
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        // The click took the field that had the keys first, as a button's
        // does; where the field refused its text, the item is not chosen
        // (also one chosen already: nothing runs behind the message).
        if (ui::FocusRefused() || !ui::TakeFieldBeforeClick(this))
            return;
        QRadioButton::mousePressEvent(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        // A copy: the handler run after the key may rebuild the group.
        if (const auto around = aroundKey)
            around([this, e] { QRadioButton::keyPressEvent(e); });
        else
            QRadioButton::keyPressEvent(e);
    }
};
}  // namespace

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

namespace {
ui::ClickObserver& clickObserver()
{
    static ui::ClickObserver observer;
    return observer;
}
}  // namespace

void ui::SetClickObserver(ClickObserver observer)
{
    clickObserver() = std::move(observer);
}

void TButton::Click()
{
    if (!isEnabled())
        return;
    if (clickObserver())
        clickObserver()(this);
    clicked();
}

void TButton::paintEvent(QPaintEvent* e)
{
    QPushButton::paintEvent(e);
    ui::DrawFocusFrame(this, rect().adjusted(4, 4, -4, -4));
}

void TButton::clicked()
{
    QPointer<TButton> self(this);
    if (!ui::TakeFieldBeforeClick(this) || !self)
        return;
    if (OnClick) {
        const ui::ClickRunning running(this);
        OnClick();
    }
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
    setFocusPolicy(Qt::TabFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(this, &QToolButton::clicked, this, [this] { clicked(); });
}

void TSpeedButton::clicked()
{
    QPointer<TSpeedButton> self(this);
    if (!OnClick || !ui::TakeFieldBeforeClick(this) || !self)
        return;
    const ui::ClickRunning running(this);
    OnClick();
}

void TSpeedButton::paintEvent(QPaintEvent* e)
{
    QToolButton::paintEvent(e);
    ui::DrawFocusFrame(this, rect().adjusted(2, 2, -2, -2));
}

void TSpeedButton::keyPressEvent(QKeyEvent* e)
{
    // Space presses it by itself; Enter too, as on a push button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (isEnabled())
            click();
        return;
    }
    QToolButton::keyPressEvent(e);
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
    if (isEnabled())
        clicked();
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

void TCheckBox::paintEvent(QPaintEvent* e)
{
    QCheckBox::paintEvent(e);
    ui::DrawFocusFrame(this, choiceFocusBox(this, QStyle::SE_CheckBoxFocusRect));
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

void TRadioButton::mousePressEvent(QMouseEvent* e)
{
    // Taken as a button's click: the field that has the keys first.
    QPointer<TRadioButton> self(this);
    if (!ui::TakeFieldBeforeClick(this) || !self)
        return;
    TWinControlOf<QRadioButton>::mousePressEvent(e);
}

void TRadioButton::paintEvent(QPaintEvent* e)
{
    QRadioButton::paintEvent(e);
    ui::DrawFocusFrame(this, choiceFocusBox(this, QStyle::SE_RadioButtonFocusRect));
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
    arrange();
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
    updateTabStop();
    if (i >= 0 && OnClick)
        OnClick();
}

void TRadioGroup::rebuild()
{
    updating_ = true;
    qDeleteAll(buttons_);
    buttons_.clear();
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new GroupRadioButton(items_[i], this);
        group_->addButton(b, i);
        b->setChecked(i == itemIndex_);
        QObject::connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !updating_)
                userChecked(i);
        });
        b->aroundKey = [this](const std::function<void()>& key) { keyOnItem(key); };
        b->show();
        b->installEventFilter(this);
        buttons_.append(b);
    }
    updating_ = false;
    updateTabStop();
    arrange();
}

void TRadioGroup::updateTabStop()
{
    const auto usable = [](const QRadioButton* b) { return b->isEnabled() && !b->isHidden(); };
    QRadioButton* stop = Button(itemIndex_);
    if (!stop || !usable(stop)) {
        stop = nullptr;
        for (QRadioButton* b : buttons_)
            if (usable(b)) {
                stop = b;
                break;
            }
    }
    for (QRadioButton* b : buttons_)
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (buttons_.contains(static_cast<QRadioButton*>(watched)))
            updateTabStop();
        break;
    default:
        break;
    }
    return TControlOf<QGroupBox>::eventFilter(watched, e);
}

void TRadioGroup::userChecked(int i)
{
    itemIndex_ = i;
    updateTabStop();
    // An arrow key checks the new item before it gives it the keys: the
    // handler runs once the key is done, so a field it hands the keys to
    // keeps them.
    if (inKey_) {
        clickAfterKey_ = true;
        return;
    }
    if (OnClick)
        OnClick();
}

void TRadioGroup::keyOnItem(const std::function<void()>& key)
{
    inKey_ = true;
    clickAfterKey_ = false;
    key();
    inKey_ = false;
    if (std::exchange(clickAfterKey_, false) && OnClick)
        OnClick();
}

namespace {

// Width a radio button needs to show text whole, and what of it is not text.
struct ItemWidth {
    int whole = 0;
    int chrome = 0;
};

ItemWidth itemWidth(const QRadioButton* b, const QString& text)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    // Measured as the button measures its own text for its size hint.
    const QSize textSize = b->style()->itemTextRect(b->fontMetrics(), QRect(), Qt::TextShowMnemonic, false, text).size();
    const int whole = b->style()->sizeFromContents(QStyle::CT_RadioButton, &opt, textSize, b).width();
    return {whole, whole - textSize.width()};
}

// Column widths for a group too narrow for equal columns. With room for
// every column's longest item, the wide columns get what they need and
// the others share the rest equally; without, the narrow columns keep
// what they need and the wide ones share the rest.
QVector<int> columnWidths(const QVector<int>& need, int avail)
{
    const int n = int(need.size());
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    int sum = 0;
    for (int w : need)
        sum += w;
    const bool room = sum <= avail;
    // Room: widest first; no room: narrowest first.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return room ? need[a] > need[b] : need[a] < need[b]; });
    QVector<int> widths(n);
    int rest = avail;
    for (int k = 0; k < n; ++k) {
        const int i = order[k];
        const int share = rest / (n - k);
        if (room ? need[i] <= share : need[i] > share) {
            for (int j = k; j < n; ++j)
                widths[order[j]] = rest / (n - k);
            break;
        }
        widths[i] = need[i];
        rest -= need[i];
    }
    return widths;
}

}  // namespace

void TRadioGroup::arrange()
{
    if (buttons_.isEmpty())
        return;
    // Items fill a column top to bottom, then the next column.
    const int count = int(buttons_.size());
    const int perCol = (count + columns_ - 1) / columns_;
    const int usedCols = (count + perCol - 1) / perCol;
    const int textHeight = fontMetrics().height();
    const int avail = std::max(0, width() - 10);
    // The rows start below the frame's top line, which the style may draw
    // lower than the title's height: a row over it would be crossed by it.
    const int top = std::max(textHeight, contentsRect().top()) + 1;
    const int space = std::max(0, height() - top - 4);
    const int buttonHeight = space / perCol;
    const int topMargin = top + (space % perCol) / 2;

    QVector<ItemWidth> itemWidths(count);
    QVector<int> need(usedCols, 0);
    for (int i = 0; i < count; ++i) {
        itemWidths[i] = itemWidth(buttons_[i], items_[i]);
        need[i / perCol] = std::max(need[i / perCol], itemWidths[i].whole);
    }
    // Equal columns while every item fits its column; a narrow group sizes
    // its columns by their items and shortens what still does not fit.
    const int equal = avail / columns_;
    QVector<int> widths(usedCols, equal);
    if (*std::max_element(need.begin(), need.end()) > equal)
        widths = columnWidths(need, avail);
    QVector<int> lefts(usedCols, 8);
    for (int c = 1; c < usedCols; ++c)
        lefts[c] = lefts[c - 1] + widths[c - 1];

    for (int i = 0; i < count; ++i) {
        QRadioButton* b = buttons_[i];
        const int c = i / perCol;
        b->setGeometry(lefts[c], (i % perCol) * buttonHeight + topMargin, widths[c], buttonHeight);
        // A shortened item shows its whole text as a tool tip.
        const QString& whole = items_[i];
        if (itemWidths[i].whole > widths[c]) {
            const int room = std::max(0, widths[c] - itemWidths[i].chrome);
            b->setText(b->fontMetrics().elidedText(whole, Qt::ElideRight, room));
            b->setToolTip(whole);
        } else {
            b->setText(whole);
            if (b->toolTip() == whole)
                b->setToolTip(QString());
        }
    }
}

void TRadioGroup::changeEvent(QEvent* e)
{
    TControlOf<QGroupBox>::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        arrange();  // the items' widths change with the font
}

void TRadioGroup::resizeEvent(QResizeEvent* e)
{
    arrange();
    TControlOf<QGroupBox>::resizeEvent(e);
}
