// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/SelfPainted.h"

#include <QPainter>
#include <cmath>

QPixmap &SelfPaintedPicture::prepare(const QSize &size, double ratio, const QRect &erase)
{
    // Each side is scaled by the ratio and rounded, so a 300×200 viewport at 1.5 needs a 450×300
    // pixmap.
    const QSize pixels = size * ratio;
    // A new size or ratio replaces the whole picture, so `erase` does not matter then: the new
    // pixmap starts fully transparent.
    if (pixmap_.size() != pixels || pixmap_.devicePixelRatio() != ratio) {
        pixmap_ = QPixmap(pixels);
        pixmap_.setDevicePixelRatio(ratio);
        pixmap_.fill(Qt::transparent);
    } else if (erase.contains(QRect(QPoint(0, 0), size))) {
        pixmap_.fill(Qt::transparent);  // far quicker than painting it clear
    } else if (!erase.isEmpty()) {
        // Clear mode replaces the pixels under the rectangle with transparency; the default
        // source-over mode would leave a transparent fill drawing nothing.
        QPainter eraser(&pixmap_);
        eraser.setCompositionMode(QPainter::CompositionMode_Clear);
        eraser.fillRect(erase, Qt::transparent);
    }
    return pixmap_;
}

QRect clippedPixelArea(const QRectF &area, const QRect &plot, int margin)
{
    const QRectF grown = QRectF(plot).adjusted(-margin, -margin, margin, margin);
    const bool finite =
        std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(area.width()) && std::isfinite(area.height());
    // An area with a non-finite coordinate falls back to the whole grown plot; a finite area far
    // above the plot meets it nowhere and gives an empty rectangle.
    const QRectF inside = finite ? area.normalized() & grown : grown;
    if (inside.isEmpty())
        return {};
    // toAlignedRect widens to whole pixels, then the margin is added again around the result.
    return inside.toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

void SelfPaintingPlot::scheduleRefresh()
{
    // While a call is queued, later calls add nothing, so one tick's many changes make a single
    // refresh.
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before refresh(), so a refresh that schedules again queues a new call.
            refreshQueued_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

QCPLayer *SelfPaintingPlot::addSelfPaintedLayer(const QString &name, QCPLayer *otherLayer, LayerInsertMode insertMode)
{
    addLayer(name, otherLayer, insertMode);
    QCPLayer *added = layer(name);
    // Hidden so QCustomPlot's buffered replots leave the layer out; draw() shows it only while it
    // draws every layer itself.
    added->setVisible(false);
    selfPaintedLayers_.push_back(added);
    return added;
}

void SelfPaintingPlot::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another scale: the buffers are drawn again at it.
    if (!qFuzzyCompare(bufferDevicePixelRatio(), devicePixelRatioF())) {
        setBufferDevicePixelRatio(devicePixelRatioF());
        // The queued replot redraws the buffers at the new ratio and repaints, so this event
        // paints nothing.
        replot(QCustomPlot::rpQueuedRefresh);
        return;
    }
    QCPPainter painter(this);
    if (!painter.isActive())
        return;
    if (mBackgroundBrush.style() != Qt::NoBrush)
        painter.fillRect(viewport(), mBackgroundBrush);
    drawBackground(&painter);
    paintBeneathBuffers(painter);
    for (const QSharedPointer<QCPAbstractPaintBuffer> &buffer : std::as_const(mPaintBuffers))
        buffer->draw(&painter);
    paintAboveBuffers(painter);
}

void SelfPaintingPlot::draw(QCPPainter *painter)
{
    // Shown only for QCustomPlot's own drawing, then hidden again, so screen repaints still leave
    // these layers out.
    for (QCPLayer *hidden : selfPaintedLayers_)
        hidden->setVisible(true);
    QCustomPlot::draw(painter);
    for (QCPLayer *hidden : selfPaintedLayers_)
        hidden->setVisible(false);
}
