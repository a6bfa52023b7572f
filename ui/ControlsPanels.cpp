/*
 * Implements the panel-like controls: TPanel, TGroupBox, TLabel, TImage, TStatusBar, TPageControl
 * and TTabSheet. Most setters store a field and then repaint or refit, so the new value shows at
 * once. Containers call ui::Realign whenever their size or frame changes, which lays their
 * children out again. The status bar draws its sunken panels by hand. TPageControl and TTabSheet
 * share the page control's settingByCode_ flag, so OnChange runs only when the user switches tabs,
 * not when code adds, shows, hides or selects a page.
 */
#include "ui/ControlsPanels.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <QPainter>
#include <QStyle>
#include <QTabBar>

namespace {

// Maps a TAlignment to Qt's horizontal flag; taLeftJustify and any value not listed fall through
// to AlignLeft.
Qt::Alignment horizontal(TAlignment a)
{
    switch (a) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

}  // namespace

// --- TPanel -----------------------------------------------------------------------

TPanel::TPanel(QWidget* parent)
    : TClickOnRelease<TControlOf<QFrame>>(parent)
{
    resize(185, 41);
    updateFrame();
}

void TPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void TPanel::SetAlignment(TAlignment a)
{
    alignment_ = a;
    update();
}

void TPanel::SetVerticalAlignment(TVerticalAlignment a)
{
    verticalAlignment_ = a;
    update();
}

// Combines the horizontal flag with the vertical one; taVerticalCenter and any value not listed
// give AlignVCenter.
Qt::Alignment TPanel::CaptionAlignment() const
{
    switch (verticalAlignment_) {
    case taAlignTop:
        return horizontal(alignment_) | Qt::AlignTop;
    case taAlignBottom:
        return horizontal(alignment_) | Qt::AlignBottom;
    case taVerticalCenter:
        break;
    }
    return horizontal(alignment_) | Qt::AlignVCenter;
}

void TPanel::SetBevelOuter(TBevelCut b)
{
    outer_ = b;
    updateFrame();
}

void TPanel::SetBevelInner(TBevelCut b)
{
    inner_ = b;
    updateFrame();
}

void TPanel::SetBevelWidth(int w)
{
    // The bevel width is at least 1, so 0 or -3 are stored as 1.
    bevelWidth_ = std::max(1, w);
    updateFrame();
}

void TPanel::updateFrame()
{
    // The outer bevel is the frame; an inner bevel adds its width inside,
    // so the children keep clear of both bevels.
    if (outer_ == bvNone && inner_ == bvNone) {
        setFrameStyle(QFrame::NoFrame);
    } else {
        // When both bevels are set, the outer one decides between sunken and raised; the inner one
        // decides only when it is the sole bevel.
        const TBevelCut shown = outer_ != bvNone ? outer_ : inner_;
        setFrameStyle(QFrame::Panel | (shown == bvLowered ? QFrame::Sunken : QFrame::Raised));
        // Each bevel that is set counts once, so bevel width 2 with both bevels gives a line width
        // of 4, and with one bevel a line width of 2.
        setLineWidth(bevelWidth_ * ((outer_ != bvNone) + (inner_ != bvNone)));
    }
    // A new line width changes contentsRect, so the children must be laid out again inside it.
    ui::Realign(this);
    update();
}

void TPanel::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The caption is drawn on a single line inside the frame's contents, kept 2 px clear of the
    // left and right edges.
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), CaptionAlignment() | Qt::TextSingleLine, caption_);
}

void TPanel::resizeEvent(QResizeEvent* e)
{
    ui::Realign(this);
    TControlOf<QFrame>::resizeEvent(e);
}

void TPanel::mousePressEvent(QMouseEvent* e)
{
    QFrame::mousePressEvent(e);
    // The base handler runs first; OnMouseDown then gets the button, the shift state and the press
    // position in the panel's own coordinates.
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        OnMouseDown(ui::MouseButtonOf(e->button()), ui::ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
    }
}

// --- TGroupBox ---------------------------------------------------------------------

TGroupBox::TGroupBox(QWidget* parent)
    : TControlOf<QGroupBox>(parent)
{
    resize(185, 105);
}

void TGroupBox::resizeEvent(QResizeEvent* e)
{
    ui::Realign(this);
    TControlOf<QGroupBox>::resizeEvent(e);
}

// --- TLabel -------------------------------------------------------------------------

TLabel::TLabel(QWidget* parent)
    : TClickOnRelease<TControlOf<QLabel>>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel::TLabel(const QString& caption, QWidget* parent)
    : TLabel(parent)
{
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    fit();
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    fit();
}

void TLabel::SetAlignment(TAlignment a)
{
    alignment_ = a;
    setAlignment(horizontal(a) | Qt::AlignTop);
}

void TLabel::SetWordWrap(bool on)
{
    setWordWrap(on);
    fit();
}

void TLabel::fit()
{
    // With word wrap on, or with auto-size off, the label keeps the size it was given.
    if (!autoSize_ || wordWrap())
        return;
    resize(sizeHint());
}

void TLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fit();  // a new font changes the size of an auto-sized caption
}

// --- TImage -------------------------------------------------------------------------

TImage::TImage(QWidget* parent)
    : TClickOnRelease<TControlOf<QLabel>>(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resize(105, 105);
}

void TImage::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    refresh();
}

void TImage::SetStretch(bool on)
{
    stretch_ = on;
    refresh();
}

void TImage::SetCenter(bool on)
{
    center_ = on;
    setAlignment(on ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

void TImage::refresh()
{
    // A null picture clears the label. A stretched picture is scaled to the current size without
    // keeping its aspect ratio, and an unstretched one is shown at its own size.
    if (picture_.isNull())
        clear();
    else if (stretch_)
        setPixmap(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        setPixmap(picture_);
}

void TImage::resizeEvent(QResizeEvent* e)
{
    TControlOf<QLabel>::resizeEvent(e);
    // Only a stretched picture depends on the widget's size, so only a stretched picture is scaled
    // again on resize.
    if (stretch_)
        refresh();
}

// --- TStatusBar -----------------------------------------------------------------------

TStatusBar::TStatusBar(QWidget* parent)
    : TControlOf<QFrame>(parent)
{
    // The bar starts as wide as its parent at construction (200 without a parent) and is aligned
    // to the bottom.
    resize(parent ? parent->width() : 200, 19);
    SetAlign(alBottom);
}

int TStatusBar::AddPanel(int width, const QString& text, TAlignment alignment)
{
    panels_.append({width, text, alignment});
    update();
    // Returns the index of the panel just added, which the indexed getters and setters take.
    return int(panels_.size()) - 1;
}

void TStatusBar::ClearPanels()
{
    panels_.clear();
    update();
}

QString TStatusBar::PanelText(int i) const
{
    // Out-of-range indices give an empty text, width 0 or taLeftJustify, and the setters ignore
    // them.
    return i >= 0 && i < panels_.size() ? panels_[i].text : QString();
}

void TStatusBar::SetPanelText(int i, const QString& text)
{
    if (i < 0 || i >= panels_.size())
        return;
    panels_[i].text = text;
    update();
}

int TStatusBar::PanelWidth(int i) const
{
    return i >= 0 && i < panels_.size() ? panels_[i].width : 0;
}

void TStatusBar::SetPanelWidth(int i, int width)
{
    if (i < 0 || i >= panels_.size())
        return;
    panels_[i].width = width;
    update();
}

TAlignment TStatusBar::PanelAlignment(int i) const
{
    return i >= 0 && i < panels_.size() ? panels_[i].alignment : taLeftJustify;
}

void TStatusBar::SetSimplePanel(bool on)
{
    simplePanel_ = on;
    update();
}

void TStatusBar::SetSimpleText(const QString& text)
{
    simpleText_ = text;
    update();
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    auto sunken = [&](QRect r, const QString& text, TAlignment alignment = taLeftJustify) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::WindowText));
        const Qt::Alignment h = alignment == taCenter         ? Qt::AlignHCenter
                                : alignment == taRightJustify ? Qt::AlignRight
                                                              : Qt::AlignLeft;
        p.drawText(r.adjusted(3, 1, -2, -1), h | Qt::AlignVCenter | Qt::TextSingleLine, text);
    };
    const QRect all = rect().adjusted(0, 2, -1, -1);
    // In simple mode, or when there are no panels, one sunken box spans the whole bar; it shows
    // text only in simple mode.
    if (simplePanel_ || panels_.isEmpty()) {
        sunken(all, simplePanel_ ? simpleText_ : QString());
        return;
    }
    int x = all.left();
    for (int i = 0; i < panels_.size(); ++i) {
        const bool last = i == panels_.size() - 1;
        // Each panel but the last is drawn 2 px narrower than its width, which leaves a gap; the
        // last ignores its width and runs to the right edge. For example, widths 100 and 80 with
        // all spanning 0..299 give panels at x 0 (w 98) and x 100 (w 199).
        const int w = last ? std::max(0, all.right() - x) : panels_[i].width - 2;
        sunken(QRect(x, all.top(), w, all.height()), panels_[i].text, panels_[i].alignment);
        x += panels_[i].width;
    }
}

// --- TPageControl, TTabSheet ------------------------------------------------------------------

TPageControl::TPageControl(QWidget* parent)
    : TControlOf<QTabWidget>(parent)
{
    resize(289, 193);
    // currentChanged also fires for tab switches made by code; settingByCode_ is raised around
    // those, so OnChange reports only the user's switches.
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!settingByCode_ && OnChange)
            OnChange();
    });
}

TTabSheet* TPageControl::Pages(int i) const
{
    // Gives null for a page that is not a TTabSheet.
    return dynamic_cast<TTabSheet*>(widget(i));
}

TTabSheet* TPageControl::ActivePage() const
{
    return dynamic_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* sheet)
{
    SetActivePageIndex(indexOf(sheet));
}

void TPageControl::SetActivePageIndex(int i)
{
    // An index out of range is ignored, including the -1 that indexOf gives for a sheet not in
    // this control.
    if (i < 0 || i >= count())
        return;
    settingByCode_ = true;
    setCurrentIndex(i);
    settingByCode_ = false;
}

void TPageControl::ChangeScale(int m, int d)
{
    // The sheets are laid out by the tab widget; their controls scale.
    for (int i = 0; i < count(); ++i) {
        QWidget* sheet = widget(i);
        for (QObject* o : sheet->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow())
                ui::ScaleWidgetTree(c, m, d, true);
    }
}

TTabSheet::TTabSheet(TPageControl* pageControl)
    : pageControl_(pageControl)
{
    // Adding the first tab makes it current and emits currentChanged; the flag keeps that from
    // reaching OnChange.
    pageControl_->settingByCode_ = true;
    pageControl_->addTab(this, QString());
    pageControl_->settingByCode_ = false;
}

QString TTabSheet::Caption() const
{
    return pageControl_->tabText(PageIndex());
}

void TTabSheet::SetCaption(const QString& caption)
{
    pageControl_->setTabText(PageIndex(), caption);
}

bool TTabSheet::TabVisible() const
{
    return pageControl_->isTabVisible(PageIndex());
}

void TTabSheet::SetTabVisible(bool on)
{
    pageControl_->settingByCode_ = true;
    // Hiding the current tab can move the selection to another tab, and the flag keeps that switch
    // silent.
    pageControl_->setTabVisible(PageIndex(), on);
    pageControl_->settingByCode_ = false;
}

int TTabSheet::PageIndex() const
{
    // indexOf takes a non-const pointer, hence the const_cast; the result is -1 when the sheet has
    // been taken out of the control.
    return pageControl_->indexOf(const_cast<TTabSheet*>(this));
}

void TTabSheet::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring a minimized window, so
    // OnShow runs only for shows caused inside the application, for example when its tab becomes
    // current.
    if (OnShow && !e->spontaneous())
        OnShow();
}

void TTabSheet::resizeEvent(QResizeEvent* e)
{
    // The sheet lays out its children again whenever the tab widget resizes it.
    ui::Realign(this);
    TControlOf<QWidget>::resizeEvent(e);
}
