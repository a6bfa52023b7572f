#include "games/GameGridTitle.h"

#include "ui/Grid.h"

#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace marwendo {

namespace {

constexpr int kTitleGap = 8;  // between the choices on the bar and the caption

}  // namespace

TGameGridTitle::TGameGridTitle(QWidget* parent) : TPanel(parent)
{}

void TGameGridTitle::SetGrid(TStringGrid* grid)
{
    grid_ = grid;
    // Its columns change width when a table is shown or the entry ends,
    // without a new caption: the bar looks again whenever the grid paints.
    grid_->viewport()->installEventFilter(this);
    update();
}

QRect TGameGridTitle::CaptionRect() const
{
    const QRect bar = contentsRect().adjusted(2, 0, -2, 0);
    int left = bar.left();
    for (const QObject* o : children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isHidden())
            left = std::max(left, w->geometry().right() + 1 + kTitleGap);
    }
    int right = bar.right() + 1;
    if (grid_ && !grid_->isHidden()) {
        const QWidget* view = grid_->viewport();
        const int used = std::min(grid_->GridWidth(), view->width());
        right = view->mapTo(parentWidget(), QPoint(used, 0)).x() - x();
    }
    const int text = fontMetrics().horizontalAdvance(Caption());
    right = std::clamp(std::max(right, left + text), left, bar.right() + 1);
    return QRect(left, bar.top(), right - left, bar.height());
}

void TGameGridTitle::SetTitle(const QString& caption)
{
    SetCaption(caption);
    noteCaptionRect();
}

void TGameGridTitle::noteCaptionRect()
{
    setProperty("captionRect", CaptionRect());
}

void TGameGridTitle::resizeEvent(QResizeEvent* e)
{
    TPanel::resizeEvent(e);
    noteCaptionRect();
}

void TGameGridTitle::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);  // the bevels; the caption goes over the grid
    drawnAt_ = CaptionRect();
    noteCaptionRect();
    if (Caption().isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(drawnAt_, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, Caption());
}

bool TGameGridTitle::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::Show || t == QEvent::Hide || t == QEvent::Move || t == QEvent::Resize ||
        (t == QEvent::Paint && CaptionRect() != drawnAt_)) {
        noteCaptionRect();
        update();
    }
    return TPanel::eventFilter(watched, e);
}

void TGameGridTitle::childEvent(QChildEvent* e)
{
    // A choice shown or hidden on the bar moves the caption.
    if (e->added() && e->child()->isWidgetType())
        e->child()->installEventFilter(this);
    TPanel::childEvent(e);
}

}  // namespace marwendo
