// SPDX-License-Identifier: GPL-3.0-or-later
// What a view paints itself rather than QCustomPlot into its paint buffer: the
// parts of a chart that change at every tick (the live bars, the head over
// time). The view keeps their picture between repaints, redraws it only when
// they changed, and repaints only the part of the widget where they did.
//
// A self-painted plottable lies on a hidden layer, so QCustomPlot's own
// drawing leaves it out; the view paints it onto its picture the way that
// layer would into a paint buffer: clipped to its axis rect, with its own
// smoothing. For export, which draws every layer itself, the view shows the
// layer for the while.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <vector>

#include <qcustomplot.h>

// A QCustomPlot with pictures of its own beneath and above QCustomPlot's
// paint buffers, refreshed once per batch of changes.
class SelfPaintingPlot : public QCustomPlot {
    Q_OBJECT
public:
    explicit SelfPaintingPlot(QWidget *parent = nullptr) : QCustomPlot(parent) {}

protected:
    // Asks for one refresh() once the current event is handled, however often
    // it is called before: the many changes of one tick make one refresh.
    void scheduleRefresh();
    // Shows what changed since the last refresh.
    virtual void refresh() = 0;
    // A hidden layer for self-painted plottables, placed like addLayer's.
    QCPLayer *addSelfPaintedLayer(const QString &name, QCPLayer *otherLayer, LayerInsertMode insertMode);
    // The view's pictures, painted beneath the paint buffers and above them.
    virtual void paintBeneathBuffers(QCPPainter &) {}
    virtual void paintAboveBuffers(QCPPainter &) {}

    // QCustomPlot's own repaint (following a change of the device pixel
    // ratio, the background, the buffers) with the view's pictures.
    void paintEvent(QPaintEvent *event) override;
    void draw(QCPPainter *painter) override;

private:
    std::vector<QCPLayer *> selfPaintedLayers_;
    bool refreshQueued_ = false;
};

class SelfPainted {
public:
    virtual ~SelfPainted() = default;
    // Paints within `within` (widget pixels) alone, or everywhere when it is null.
    virtual void paintOnto(QCPPainter *painter, const QRect &within = QRect()) = 0;
};

template <class Plottable>
class SelfPaintedPlottable : public Plottable, public SelfPainted {
public:
    using Plottable::Plottable;

    void paintOnto(QCPPainter *painter, const QRect &within = QRect()) override
    {
        painter->save();
        // Clipped as QCustomPlot's layers clip their plottables, one pixel up.
        const QRect clip = this->clipRect().translated(0, -1);
        painter->setClipRect(within.isNull() ? clip : clip & within);
        this->applyDefaultAntialiasingHint(painter);
        this->draw(painter);
        painter->restore();
    }

protected:
    // The plot the plottable is clipped to, in the widget's pixels.
    QRect plotArea() const { return this->clipRect(); }
};

// The picture of the self-painted parts: the size of QCustomPlot's paint
// buffers (the viewport at their device pixel ratio), transparent where
// nothing is drawn.
class SelfPaintedPicture {
public:
    // The picture ready to paint on: new and transparent when the size or the
    // ratio changed, else with `erase` (widget pixels) made transparent.
    QPixmap &prepare(const QSize &size, double ratio, const QRect &erase);
    const QPixmap &pixmap() const { return pixmap_; }

private:
    QPixmap pixmap_;
};

// `area`, in pixels that may lie far outside the plot (a head millions of
// metres up) or not be finite, clipped to `plot` grown by `margin` and made
// whole pixels with `margin` around; empty when nothing of it is in the plot.
QRect clippedPixelArea(const QRectF &area, const QRect &plot, int margin);
