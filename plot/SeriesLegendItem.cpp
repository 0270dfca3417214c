// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/SeriesLegendItem.h"

#include "plot/ChartPainting.h"

SeriesLegendItem::SeriesLegendItem(QCPLegend *legend, QString title, const ChartSeriesStyle &style)
    : QCPAbstractLegendItem(legend), title_(std::move(title)), style_(style)
{
    setSelectable(false);
    // The plot clips each element one pixel above its rectangle; a free row
    // underneath keeps the descenders of the title in view.
    setMargins(QMargins(0, 0, 0, 1));
}

void SeriesLegendItem::setTitle(const QString &title)
{
    if (title == title_)
        return;
    title_ = title;
    measuredFont_ = QFont();
    pictureRect_ = QRect();
}

QRect SeriesLegendItem::sampleRect() const
{
    const QSize size = mParentLegend->iconSize();
    return QRect(mRect.topLeft(), size).translated(0, (mRect.height() - size.height()) / 2);
}

void SeriesLegendItem::draw(QCPPainter *painter)
{
    // A picture saved, exported or printed draws the entry itself: as
    // vectors in a PDF, at the picture's own scale in a PNG.
    if (painter->modes().testFlag(QCPPainter::pmNoCaching)) {
        drawEntry(painter);
        return;
    }
    // On screen the entry never changes while its size stays: it is drawn
    // once into a picture, and every repaint copies that picture.
    // The picture covers the margins too, so no descender is cut off.
    // It is drawn at the chart's device pixel ratio, so it is as sharp as the
    // rest of the chart on a scaled display.
    const double ratio = mParentPlot->bufferDevicePixelRatio();
    if (picture_.deviceIndependentSize() != QSizeF(mOuterRect.size()) || picture_.devicePixelRatio() != ratio ||
        pictureRect_ != mRect || pictureFont_ != mFont) {
        picture_ = QPixmap(mOuterRect.size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QCPPainter entry(&picture_);
        entry.translate(-mOuterRect.topLeft());
        drawEntry(&entry);
        pictureFont_ = mFont;
        pictureRect_ = mRect;
    }
    painter->drawPixmap(mOuterRect.topLeft(), picture_);
}

void SeriesLegendItem::drawEntry(QCPPainter *painter) const
{
    painter->save();
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    const int textLeft = mRect.x() + mParentLegend->iconSize().width() + mParentLegend->iconTextPadding();
    painter->drawText(QRect(textLeft, mRect.y(), mRect.right() - textLeft + 1, mRect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, title_);
    drawSample(painter, sampleRect());
    painter->restore();
}

void SeriesLegendItem::drawSample(QCPPainter *painter, const QRect &rect) const
{
    const int middle = rect.center().y();
    if (style_.barWidthRatio > 0) {
        // A bar series: a filled box in its colour.
        painter->setPen(Qt::NoPen);
        painter->setBrush(toQColor(style_.colour));
        painter->drawRect(rect.adjusted(2, 2, -2, -2));
        return;
    }
    painter->setAntialiasing(false);
    painter->setPen(toQPen(style_.legendLine));
    painter->drawLine(QLineF(rect.left() + 1, middle, rect.right() - 1, middle));
    if (style_.pointHalfSize > 0) {
        // A small version of the point symbol in the middle of the line.
        painter->setAntialiasing(true);
        painter->setPen(toQColor(style_.colour));
        painter->setBrush(toQColor(style_.colour));
        painter->drawEllipse(QPointF(rect.center().x() + 0.5, middle + 0.5), 3.5, 3.5);
    }
}

QSize SeriesLegendItem::minimumOuterSizeHint() const
{
    // Measured once per font: the layout asks at every repaint.
    if (measuredFont_ != mFont) {
        const QFontMetrics metrics(mFont);
        titleSize_ = QSize(metrics.horizontalAdvance(title_), metrics.height());
        measuredFont_ = mFont;
    }
    const QSize icon = mParentLegend->iconSize();
    QSize size(icon.width() + mParentLegend->iconTextPadding() + titleSize_.width(),
               qMax(titleSize_.height(), icon.height()));
    size.rwidth() += mMargins.left() + mMargins.right();
    size.rheight() += mMargins.top() + mMargins.bottom();
    return size;
}
