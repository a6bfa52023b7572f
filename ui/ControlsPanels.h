#pragma once
// Containers and display controls: TPanel, TGroupBox, TLabel, TImage,
// TStatusBar, TPageControl with TTabSheet.

#include "ui/ControlsBase.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised };

// A panel: container with bevels whose caption is drawn in the middle, or
// at the top or bottom (seen where no child covers it). Children align
// inside the bevels.
class TPanel : public TClickOnRelease<TControlOf<QFrame>>, public ui::Container {
public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TVerticalAlignment a);
    // Where the caption stands in the panel, both ways.
    Qt::Alignment CaptionAlignment() const;
    TBevelCut BevelOuter() const { return outer_; }
    TBevelCut BevelInner() const { return inner_; }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelOuter(TBevelCut b);
    void SetBevelInner(TBevelCut b);
    void SetBevelWidth(int w);

    TMouseEvent OnMouseDown;
    // The focus coming into the panel's controls and leaving them (see
    // ui::ContainerFocus).
    TNotifyEvent OnEnter, OnExit;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void updateFrame();
    QString caption_;
    TAlignment alignment_ = taCenter;
    TVerticalAlignment verticalAlignment_ = taVerticalCenter;
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
    int bevelWidth_ = 1;
    std::unique_ptr<ui::ContainerFocus> enterExit_ = std::make_unique<ui::ContainerFocus>(this, &OnEnter, &OnExit);
};

class TGroupBox : public TControlOf<QGroupBox>, public ui::Container {
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

    TNotifyEvent OnEnter, OnExit;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<ui::ContainerFocus> enterExit_ = std::make_unique<ui::ContainerFocus>(this, &OnEnter, &OnExit);
};

// A label shows its caption as plain text, from the top left; with
// AutoSize (the default) it takes the size of its text.
class TLabel : public TClickOnRelease<TControlOf<QLabel>>, public ui::Scalable {
public:
    explicit TLabel(QWidget* parent = nullptr);
    TLabel(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool on);
    // Transparent labels show the parent's background (the default); an
    // opaque one paints its Color.
    void SetTransparent(bool on) { setAutoFillBackground(!on); }

    // Scaling shrinks the label with its form; an auto-sized one then takes
    // the size of its text in the scaled font again.
    void ChangeScale(int, int) override { fit(); }

protected:
    void changeEvent(QEvent* e) override;

private:
    void fit();
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
};

class TImage : public TClickOnRelease<TControlOf<QLabel>> {
public:
    explicit TImage(QWidget* parent = nullptr);
    QPixmap Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void refresh();
    QPixmap picture_;
    bool stretch_ = false;
    bool center_ = false;
};

// Status bar: aligned to the bottom, panels of fixed pixel widths (the
// last one takes the rest), or one simple text when SimplePanel is set.
class TStatusBar : public TControlOf<QFrame> {
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    int PanelCount() const { return int(panels_.size()); }
    // Adds a panel and returns its index.
    int AddPanel(int width, const QString& text = QString(), TAlignment alignment = taLeftJustify);
    void ClearPanels();
    QString PanelText(int i) const;
    void SetPanelText(int i, const QString& text);
    int PanelWidth(int i) const;
    void SetPanelWidth(int i, int width);
    TAlignment PanelAlignment(int i) const;

    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool on);
    QString SimpleText() const { return simpleText_; }
    void SetSimpleText(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Panel {
        int width = 50;
        QString text;
        TAlignment alignment = taLeftJustify;
    };
    QVector<Panel> panels_;
    bool simplePanel_ = false;
    QString simpleText_;
};

class TTabSheet;

// Page control: one tab per sheet. OnChange runs when the user picks
// another tab (not when code sets the active page).
class TPageControl : public TControlOf<QTabWidget>, public ui::Scalable {
public:
    explicit TPageControl(QWidget* parent = nullptr);

    int PageCount() const { return count(); }
    TTabSheet* Pages(int i) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* sheet);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int i);

    void ChangeScale(int m, int d) override;

    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    bool settingByCode_ = false;
};

class TTabSheet : public TControlOf<QWidget>, public ui::Container {
public:
    explicit TTabSheet(TPageControl* pageControl);

    TPageControl* PageControl() const { return pageControl_; }
    QString Caption() const;
    void SetCaption(const QString& caption);
    bool TabVisible() const;
    void SetTabVisible(bool on);
    int PageIndex() const;

    TNotifyEvent OnShow;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TPageControl* pageControl_;
};
