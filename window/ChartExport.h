// SPDX-License-Identifier: GPL-3.0-or-later
// A handout saved or printed as one picture: the chart(s) stacked top to
// bottom at their size on screen, and the caption's lines under them, as
// wide as the charts (CaptionBlock). PNG at a chosen scale, PDF as vectors,
// or a printer page they are fitted to.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

class QCustomPlot;
class QPrinter;

namespace vadorim {

// A picture that could not be written; the message names the file.
class ChartExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Widest chart by the sum of their heights, in pixels on screen.
QSize stackedSize(const std::vector<QCustomPlot *> &charts);
// The whole picture: stackedSize() with the caption's band under it.
QSize handoutSize(const std::vector<QCustomPlot *> &charts, const QStringList &caption);

// A PNG of handoutSize() times `scale` pixels.
void saveChartsPng(const std::vector<QCustomPlot *> &charts, const QStringList &caption, const QString &path,
                   double scale);
// A one-page PDF of handoutSize() points, drawn as vectors.
void saveChartsPdf(const std::vector<QCustomPlot *> &charts, const QStringList &caption, const QString &path);
// The picture on one page of `printer`, as large as its printable area allows.
void printCharts(const std::vector<QCustomPlot *> &charts, const QStringList &caption, QPrinter &printer);

}  // namespace vadorim
