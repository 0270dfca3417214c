// SPDX-License-Identifier: GPL-3.0-or-later
// One chart goes through QCustomPlot's own savePng and savePdf; several are
// composed here, each drawn by QCustomPlot into its band of the picture.

#include "ChartExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <qcustomplot.h>

namespace vadorim {

namespace {

// The messages are worded when they happen, in the language in use.
std::string failure(const QString &path)
{
    return QCoreApplication::translate("vadorim::ChartExport", "Não foi possível gravar '%1'.").arg(path).toStdString();
}

// Changes the chart data made since the last repaint reach QCustomPlot only
// when it replots, so every picture starts with one.
void takeChanges(const std::vector<QCustomPlot *> &charts)
{
    for (QCustomPlot *chart : charts)
        chart->replot(QCustomPlot::rpImmediateRefresh);
}

// Draws the charts one under the other into `painter`'s window of stackedSize().
void paintStacked(const std::vector<QCustomPlot *> &charts, QCPPainter &painter)
{
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    int top = 0;
    for (QCustomPlot *chart : charts) {
        painter.save();
        painter.translate(0, top);
        chart->toPainter(&painter, chart->width(), chart->height());
        painter.restore();
        top += chart->height();
    }
}

void checkWritten(const QString &path)
{
    const QFileInfo written(path);
    if (!written.isFile() || written.size() == 0)
        throw ChartExportError(failure(path));
}

}  // namespace

QSize stackedSize(const std::vector<QCustomPlot *> &charts)
{
    QSize size(0, 0);
    for (const QCustomPlot *chart : charts)
        size = QSize(std::max(size.width(), chart->width()), size.height() + chart->height());
    return size;
}

void saveChartsPng(const std::vector<QCustomPlot *> &charts, const QString &path, double scale)
{
    takeChanges(charts);
    if (charts.size() == 1) {
        if (!charts.front()->savePng(path, 0, 0, scale))
            throw ChartExportError(failure(path));
        return;
    }
    const QSize size = stackedSize(charts);
    QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        int top = 0;
        for (QCustomPlot *chart : charts) {
            painter.drawPixmap(0, int(top * scale), chart->toPixmap(0, 0, scale));
            top += chart->height();
        }
    }
    if (!picture.save(path, "PNG"))
        throw ChartExportError(failure(path));
}

void saveChartsPdf(const std::vector<QCustomPlot *> &charts, const QString &path)
{
    takeChanges(charts);
    if (charts.size() == 1) {
        if (!charts.front()->savePdf(path))
            throw ChartExportError(failure(path));
        checkWritten(path);
        return;
    }
    // As QCustomPlot's own savePdf: a page of one point per screen pixel.
    const QSize size = stackedSize(charts);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
    QCPPainter painter;
    if (!painter.begin(&printer))
        throw ChartExportError(failure(path));
    painter.setWindow(QRect(QPoint(0, 0), size));
    paintStacked(charts, painter);
    painter.end();
    checkWritten(path);
}

void printCharts(const std::vector<QCustomPlot *> &charts, QPrinter &printer)
{
    takeChanges(charts);
    const QSize size = stackedSize(charts);
    QCPPainter painter;
    if (size.isEmpty() || !painter.begin(&printer))
        throw ChartExportError(
            QCoreApplication::translate("vadorim::ChartExport", "Não foi possível imprimir o gráfico.").toStdString());
    // Fitted to the printable area, keeping the chart's proportions.
    const QRect area = painter.viewport();
    painter.setViewport(QRect(area.topLeft(), size.scaled(area.size(), Qt::KeepAspectRatio)));
    painter.setWindow(QRect(QPoint(0, 0), size));
    paintStacked(charts, painter);
    painter.end();
}

}  // namespace vadorim
