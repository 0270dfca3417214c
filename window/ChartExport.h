// SPDX-License-Identifier: GPL-3.0-or-later
// The chart(s) of a handout saved or printed as one picture, stacked top to
// bottom at their size on screen: PNG at a chosen scale, PDF as vectors, or a
// printer page they are fitted to.
#pragma once

#include <QSize>
#include <QString>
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

// A PNG of stackedSize() times `scale` pixels.
void saveChartsPng(const std::vector<QCustomPlot *> &charts, const QString &path, double scale);
// A one-page PDF of stackedSize() points, drawn as vectors.
void saveChartsPdf(const std::vector<QCustomPlot *> &charts, const QString &path);
// The charts on one page of `printer`, as large as its printable area allows.
void printCharts(const std::vector<QCustomPlot *> &charts, QPrinter &printer);

}  // namespace vadorim
