// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve on screen: the settled check-day head against the drain
// spacing (in rain, the check-day head of the one fall), with the root-zone
// line, the largest spacing that meets the criterion as a labelled vertical
// line, and the spacing typed into L as a dot. It shows what it is handed and
// computes nothing; while a new curve is computed the one on show is faded
// under a note that says so. Its words follow the language in use.
#pragma once

#include <QPointF>
#include <QString>
#include <QVector>
#include <optional>

#include <qcustomplot.h>

#include "plot/TitledChart.h"

class DesignCurveView : public QCustomPlot {
    Q_OBJECT
public:
    explicit DesignCurveView(QWidget *parent = nullptr);

    // The curve's points (x: spacing, y: head; m) in the order of their
    // spacings, the spacing axis from 0 to `lastSpacing`, and the root-zone
    // line's height, none when not known.
    void setCurve(const QVector<QCPGraphData> &points, double lastSpacing, std::optional<double> rootZone);
    // Rain: the heads are the check-day heads of the one fall, not an equilibrium.
    void setRain(bool rain);
    // The largest spacing that meets, m, and its figure as the panel writes it.
    void setLargestSpacing(std::optional<double> spacing, const QString &figure);
    // The spacing typed into L and its check-day head, m.
    void setCurrent(std::optional<QPointF> spacingAndHead);
    // A note over the plot (why points are missing), worded by the caller.
    void setNote(const QString &note);
    // A new curve is being computed: the one on show is faded, and said to be.
    void setComputing(bool computing);
    bool computing() const { return computing_; }

    // What the view handed to QCustomPlot, for tests.
    QCPGraph *curveGraph() const { return curve_; }
    QCPGraph *rootZoneGraph() const { return rootZone_; }
    QCPGraph *currentGraph() const { return current_; }
    QCPItemLine *largestSpacingLine() const { return largestLine_; }
    QCPItemText *largestSpacingLabel() const { return largestLabel_; }
    QCPItemText *noteLabel() const { return note_; }
    QCPItemText *computingLabel() const { return computingLabel_; }
    QCPTextElement *title() const { return title_; }

    // Keeps the title clear of buttons standing over the ends of its row, in pixels.
    void reserveTitleEnds(int left, int right);
    int titleRowHeight() const { return ::titleRowHeight(title_); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void addGraphs();
    void addItems();
    void showTitles();
    // The head axis from 0 to a little above everything drawn.
    void fitHeadAxis();
    void showRootZone();

    QCPTextElement *title_ = nullptr;
    std::optional<TitleClearance> titleClearance_;
    QCPGraph *curve_ = nullptr;
    QCPGraph *rootZone_ = nullptr;
    QCPGraph *current_ = nullptr;
    QCPItemLine *largestLine_ = nullptr;
    QCPItemText *largestLabel_ = nullptr;
    QCPItemText *note_ = nullptr;
    QCPItemRect *fade_ = nullptr;
    QCPItemText *computingLabel_ = nullptr;
    std::optional<double> rootZoneHead_;
    std::optional<double> largestSpacing_;
    QString largestFigure_;
    double lastSpacing_ = 100;
    bool rain_ = false;
    bool computing_ = false;
};
