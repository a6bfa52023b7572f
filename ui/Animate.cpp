/*
 * Plays a loaded AVI clip as a loop of frame indices. A QTimer calls Step, and the timer runs only
 * while the control is active, loaded and visible; showing and hiding the control re-run that
 * test. paintEvent decodes just the current frame, centred.
 */
#include "ui/Animate.h"

#include <QPainter>

TAnimate::TAnimate(QWidget* parent) : TControlOf<QWidget>(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

void TAnimate::SetFileName(const QString& path)
{
    fileName_ = path;
    ui::LoadAviClip(path, clip_);  // failure leaves the clip empty: blank area
    // Clamps the start frame to an index, e.g. StartFrame 5 on a 3-frame clip gives index 2; an
    // empty clip gives 0.
    current_ = qBound(0, startFrame_ - 1, qMax(0, clip_.FrameCount() - 1));
    updateTimer();
    update();
}

void TAnimate::SetActive(bool active)
{
    if (active && !active_) current_ = qBound(0, startFrame_ - 1, qMax(0, lastIndex()));
    active_ = active;
    updateTimer();
    update();
}

void TAnimate::SetStartFrame(int frame)
{
    startFrame_ = qMax(1, frame);
}

int TAnimate::lastIndex() const
{
    const int count = clip_.FrameCount();
    // StopFrame 0 means the last frame; StopFrame 10 on 4 frames gives index 3. An empty clip
    // gives -1, which callers clamp with qMax(0, ...).
    return stopFrame_ > 0 ? qMin(stopFrame_, count) - 1 : count - 1;
}

void TAnimate::Step()
{
    if (!Loaded()) return;
    const int first = qBound(0, startFrame_ - 1, qMax(0, lastIndex()));
    current_ = current_ >= lastIndex() ? first : current_ + 1;
    update();
}

void TAnimate::updateTimer()
{
    // Runs only while active, loaded and on screen.
    if (active_ && Loaded() && isVisible()) {
        // 40000 µs per frame gives 40 ms; an unknown rate uses 66 ms, and 10 ms is the floor.
        const int ms = clip_.microSecPerFrame > 0 ? clip_.microSecPerFrame / 1000 : 66;
        timer_.start(qMax(10, ms));
    } else {
        timer_.stop();
    }
}

void TAnimate::paintEvent(QPaintEvent*)
{
    if (!Loaded()) return;
    // Decoded here, when shown: playing in order decodes one frame per step.
    const QImage frame = clip_.Frame(current_);
    QPainter p(this);
    p.drawImage((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}

void TAnimate::showEvent(QShowEvent*)
{
    updateTimer();
}

void TAnimate::hideEvent(QHideEvent*)
{
    updateTimer();
}
