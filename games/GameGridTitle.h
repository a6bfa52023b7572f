#pragma once
// The title bar of a game's grid. Its caption stands over the grid's
// columns: centred between the choices shown at the bar's left (company,
// period, "Eingabe beenden") and the grid's right edge, and further right
// only as far as a longer caption needs. On a wide window it thus stays
// with its grid instead of at the window's far edge.

#include "ui/ControlsPanels.h"

#include <QRect>

class TStringGrid;

namespace marwendo {

class TGameGridTitle : public TPanel {
public:
    explicit TGameGridTitle(QWidget* parent = nullptr);

    // The grid below the bar (a sibling of the bar); none: the caption is
    // centred on the bar.
    void SetGrid(TStringGrid* grid);
    // Where the caption is drawn, in the bar's coordinates.
    QRect CaptionRect() const;
    // The caption, and where it now stands.
    void SetTitle(const QString& caption);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Keeps the property "captionRect" at CaptionRect(), for whoever reads
    // the layout: the caption does not stand where a panel's alignment
    // would put it.
    void noteCaptionRect();

    TStringGrid* grid_ = nullptr;
    QRect drawnAt_;  // the caption's place at the last paint
};

}  // namespace marwendo
