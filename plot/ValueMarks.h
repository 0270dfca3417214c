// SPDX-License-Identifier: GPL-3.0-or-later
// The value marks of a series: above each point its y value as text, joined to
// the point by a short black arrow. Used for the two drains, which read "0".
#pragma once

#include <QLocale>
#include <QString>
#include <span>
#include <vector>

class QCPItemLine;
class QCPItemText;
class QCPItemTracer;
class QCustomPlot;

class ValueMarks {
public:
    // `pointHalfSize` is the half-height of the point symbol the arrow stops at.
    ValueMarks(QCustomPlot &plot, int pointHalfSize);

    // One mark per point; marks of points outside the axis ranges are hidden.
    void update(std::span<const double> x, std::span<const double> y, const QLocale &locale);

    int count() const { return int(marks_.size()); }
    QString text(int index) const;

    // A value as a mark shows it: grouped thousands, at most three decimals.
    static QString format(double value, const QLocale &locale);

private:
    struct Mark {
        QCPItemTracer *anchor;  // the point itself, invisible
        QCPItemLine *arrow;
        QCPItemText *label;
    };
    Mark makeMark();
    void dropMark();

    QCustomPlot &plot_;
    int pointHalfSize_;
    std::vector<Mark> marks_;
};
