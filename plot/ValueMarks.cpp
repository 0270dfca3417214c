// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ValueMarks.h"

#include <qcustomplot.h>

#include "plot/ChartPainting.h"
#include "model/NumberText.h"

namespace {

constexpr int kArrowLength = 10;  // pixels between the point symbol and the text
constexpr int kGap = 2;           // pixels left free around the arrow

}  // namespace

ValueMarks::ValueMarks(QCustomPlot &plot, int pointHalfSize)
    : plot_(plot), pointHalfSize_(pointHalfSize)
{
}

QString ValueMarks::format(double value, const QLocale &locale)
{
    // The locale's own separators, whether or not it leaves the groups out of
    // the axis labels.
    return QString::fromStdString(vadorim::formatValueMark(value, locale.decimalPoint().toStdString(),
                                                           locale.groupSeparator().toStdString()));
}

ValueMarks::Mark ValueMarks::makeMark()
{
    Mark mark{new QCPItemTracer(&plot_), new QCPItemLine(&plot_), new QCPItemText(&plot_)};
    mark.anchor->setStyle(QCPItemTracer::tsNone);
    mark.anchor->setSelectable(false);

    // The arrow runs from just under the text down to the top of the point symbol.
    const int tip = -(pointHalfSize_ + kGap);
    mark.arrow->start->setParentAnchor(mark.anchor->position);
    mark.arrow->start->setCoords(0, tip - kArrowLength);
    mark.arrow->end->setParentAnchor(mark.anchor->position);
    mark.arrow->end->setCoords(0, tip);
    mark.arrow->setPen(QPen(Qt::black, 1));
    mark.arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 6, 6));
    mark.arrow->setClipToAxisRect(false);
    mark.arrow->setSelectable(false);

    // The text centred above the arrow; a transparent mark: the text alone.
    mark.label->position->setParentAnchor(mark.anchor->position);
    mark.label->position->setCoords(0, tip - kArrowLength - kGap);
    mark.label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    mark.label->setFont(chartTextFont());
    mark.label->setColor(toQColor(chart1::kTextColour));
    mark.label->setPen(Qt::NoPen);
    mark.label->setBrush(Qt::NoBrush);
    mark.label->setPadding(QMargins());
    mark.label->setClipToAxisRect(false);
    mark.label->setSelectable(false);
    return mark;
}

void ValueMarks::dropMark()
{
    const Mark mark = marks_.back();
    marks_.pop_back();
    plot_.removeItem(mark.label);
    plot_.removeItem(mark.arrow);
    plot_.removeItem(mark.anchor);
}

void ValueMarks::update(std::span<const double> x, std::span<const double> y, const QLocale &locale)
{
    const std::size_t count = std::min(x.size(), y.size());
    while (marks_.size() > count)
        dropMark();
    while (marks_.size() < count)
        marks_.push_back(makeMark());

    const QCPRange keys = plot_.xAxis->range();
    const QCPRange values = plot_.yAxis->range();
    for (std::size_t k = 0; k < count; ++k) {
        const Mark &mark = marks_[k];
        mark.anchor->position->setCoords(x[k], y[k]);
        const bool shown = keys.contains(x[k]) && values.contains(y[k]);
        mark.arrow->setVisible(shown);
        mark.label->setVisible(shown);
        mark.label->setText(format(y[k], locale));
    }
}

QString ValueMarks::text(int index) const
{
    return marks_.at(std::size_t(index)).label->text();
}
