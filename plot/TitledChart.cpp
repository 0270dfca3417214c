// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/TitledChart.h"

#include <algorithm>

#include <qcustomplot.h>

#include "plot/ChartPainting.h"

QCPTextElement *addTitleAndLegendRows(QCustomPlot &plot)
{
    // Title, then the legend in one row, then the plot.
    QFont titleFont = chartTextFont();
    titleFont.setBold(true);
    // Row 0 is inserted above the existing plot row, which moves down.
    plot.plotLayout()->insertRow(0);
    auto *title = new QCPTextElement(&plot, QString(), titleFont);
    title->setLayer(QStringLiteral("legend"));
    plot.plotLayout()->addElement(0, 0, title);
    // The legend keeps its own width, centred under the title.
    plot.axisRect()->insetLayout()->take(plot.legend);
    auto *legendRow = new QCPLayoutGrid;
    plot.plotLayout()->insertRow(1);
    plot.plotLayout()->addElement(1, 0, legendRow);
    // Empty cells on both sides keep their default stretch; the legend's column gets a tiny
    // factor, so it stays near its minimum width and sits centred.
    legendRow->addElement(0, 0, new QCPLayoutElement(&plot));
    legendRow->addElement(0, 1, plot.legend);
    legendRow->addElement(0, 2, new QCPLayoutElement(&plot));
    legendRow->setColumnStretchFactor(1, 0.001);
    legendRow->setColumnSpacing(0);
    // Both new rows get a tiny stretch, so they keep their minimum height and the plot row takes
    // the rest.
    plot.plotLayout()->setRowStretchFactor(0, 0.001);
    plot.plotLayout()->setRowStretchFactor(1, 0.001);
    plot.plotLayout()->setRowSpacing(0);
    return title;
}

void styleOneRowLegend(QCPLegend *legend)
{
    legend->setVisible(true);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    // Filled columns first with no wrap, every entry stays in one row.
    legend->setWrap(0);
    legend->setFont(chartTextFont());
    legend->setTextColor(toQColor(chart1::kTextColour));
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setIconSize(24, 10);
    legend->setRowSpacing(0);
    legend->setColumnSpacing(12);
    legend->setMargins(QMargins(4, 0, 4, 0));
    legend->setSelectableParts(QCPLegend::spNone);
    // At most one line of the chart's text plus four pixels high.
    legend->setMaximumSize(QWIDGETSIZE_MAX, QFontMetrics(chartTextFont()).height() + 4);
}

void styleGridAxis(QCPAxis *axis)
{
    styleAxisTextAndLines(axis);
    axis->setTickLength(0, 4);
    axis->setSubTickLength(0, 2);
    axis->grid()->setPen(QPen(QColor(225, 225, 225), 1));
    axis->grid()->setSubGridVisible(false);
    axis->ticker()->setTickCount(6);
}

int titleRowHeight(const QCPTextElement *title)
{
    return QFontMetrics(title->font()).height() + title->margins().top() + title->margins().bottom();
}

// The title's own margins, kept to restore once the centred text is clear again.
TitleClearance::TitleClearance(QCPTextElement *title) : title_(title), margins_(title->margins()) {}

void TitleClearance::setReserved(int left, int right)
{
    left_ = left;
    right_ = right;
}

void TitleClearance::fit(int plotWidth)
{
    const int text = QFontMetrics(title_->font()).horizontalAdvance(title_->text());
    // With plotWidth 600 and a 200-pixel title, start is 200; with left_ 250 it is not clear, so
    // the left margin becomes 250 and the right the larger of its own and right_.
    const int start = (plotWidth - text) / 2;
    const bool clear = start >= left_ && start + text <= plotWidth - right_;
    QMargins margins = margins_;
    if (!clear) {
        margins.setLeft(std::max(margins.left(), left_));
        margins.setRight(std::max(margins.right(), right_));
    }
    // Set only when they differ, so a fit that changes nothing leaves the title untouched.
    if (margins != title_->margins())
        title_->setMargins(margins);
}
