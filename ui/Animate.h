#pragma once
// Animation control: plays an AVI clip (see AnimateAvi.h) centred in its
// area, frames StartFrame..StopFrame (counted from 1) in a loop. A file
// that is missing or cannot be read leaves the area blank; no message.

#include "ui/AnimateAvi.h"
#include "ui/ControlsBase.h"

#include <QTimer>
#include <QWidget>

class TAnimate : public TControlOf<QWidget> {
public:
    explicit TAnimate(QWidget* parent = nullptr);

    QString FileName() const { return fileName_; }
    // Loads the clip at once; the shown frame goes back to StartFrame.
    void SetFileName(const QString& path);
    bool Loaded() const { return !clip_.IsEmpty(); }

    bool Active() const { return active_; }
    void SetActive(bool active);

    int StartFrame() const { return startFrame_; }
    void SetStartFrame(int frame);
    // 0: the clip's last frame.
    int StopFrame() const { return stopFrame_; }
    void SetStopFrame(int frame) { stopFrame_ = frame; }
    int FrameCount() const { return clip_.FrameCount(); }
    // The frame shown now, counted from 1 (0 when nothing is loaded).
    int CurrentFrame() const { return Loaded() ? current_ + 1 : 0; }
    // Advances by one frame as the timer does (for tests and the timer).
    void Step();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    int lastIndex() const;
    void updateTimer();

    QString fileName_;
    ui::AviClip clip_;
    QTimer timer_;
    bool active_ = false;
    int startFrame_ = 1;
    int stopFrame_ = 0;
    int current_ = 0;  // index of the frame shown
};
