// SPDX-License-Identifier: GPL-3.0-or-later
// Each chart is drawn by QCustomPlot into its band of the picture, the
// caption by CaptionBlock into the band under them. For PDF and print the
// painter is in QCustomPlot's export modes, in which every part of a chart,
// the legend's entries and the markers included, draws itself as vectors.

#include "window/ChartExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <qcustomplot.h>

#include "window/CaptionBlock.h"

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

// Draws the charts one under the other, then the caption, into `painter`'s
// window of handoutSize(), as vectors.
void paintHandout(const std::vector<QCustomPlot *> &charts, const CaptionBlock &caption, QCPPainter &painter)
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
    caption.draw(painter, top);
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

QSize handoutSize(const std::vector<QCustomPlot *> &charts, const QStringList &caption)
{
    const QSize charted = stackedSize(charts);
    return charted + QSize(0, CaptionBlock(caption, charted.width()).height());
}

void saveChartsPng(const std::vector<QCustomPlot *> &charts, const QStringList &caption, const QString &path,
                   double scale)
{
    takeChanges(charts);
    const QSize charted = stackedSize(charts);
    const CaptionBlock block(caption, charted.width());
    const QSize size = charted + QSize(0, block.height());
    QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        // Each chart as QCustomPlot's own savePng draws it at this scale.
        QPainter painter(&picture);
        int top = 0;
        for (QCustomPlot *chart : charts) {
            painter.drawPixmap(0, int(top * scale), chart->toPixmap(0, 0, scale));
            top += chart->height();
        }
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        block.draw(painter, charted.height());
    }
    if (!picture.save(path, "PNG"))
        throw ChartExportError(failure(path));
}

void saveChartsPdf(const std::vector<QCustomPlot *> &charts, const QStringList &caption, const QString &path)
{
    takeChanges(charts);
    const QSize charted = stackedSize(charts);
    const CaptionBlock block(caption, charted.width());
    const QSize size = charted + QSize(0, block.height());
    // As QCustomPlot's own savePdf: a page of one point per screen pixel.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setColorMode(QPrinter::Color);
    printer.setCreator(QCoreApplication::applicationName());
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
    QCPPainter painter;
    if (!painter.begin(&printer))
        throw ChartExportError(failure(path));
    painter.setWindow(QRect(QPoint(0, 0), size));
    paintHandout(charts, block, painter);
    painter.end();
    checkWritten(path);
}

void printCharts(const std::vector<QCustomPlot *> &charts, const QStringList &caption, QPrinter &printer)
{
    takeChanges(charts);
    const QSize charted = stackedSize(charts);
    const CaptionBlock block(caption, charted.width());
    const QSize size = charted + QSize(0, block.height());
    QCPPainter painter;
    if (charted.isEmpty() || !painter.begin(&printer))
        throw ChartExportError(
            QCoreApplication::translate("vadorim::ChartExport", "Não foi possível imprimir o gráfico.").toStdString());
    // Fitted to the printable area, keeping the picture's proportions.
    const QRect area = painter.viewport();
    painter.setViewport(QRect(area.topLeft(), size.scaled(area.size(), Qt::KeepAspectRatio)));
    painter.setWindow(QRect(QPoint(0, 0), size));
    paintHandout(charts, block, painter);
    painter.end();
}

}  // namespace vadorim
