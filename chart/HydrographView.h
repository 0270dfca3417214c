// The head-over-time chart on screen: draws a Hydrograph with QCustomPlot. The
// data tells the view when it changes; the view asks for one queued repaint
// and, just before painting, hands QCustomPlot only what changed: the new tail
// of each history (all of it only after the history thinned itself), the
// levels, and the axes when they have grown.
#pragma once

#include <cstdint>

#include <qcustomplot.h>

#include "Hydrograph.h"

class HydrographView : public QCustomPlot {
    Q_OBJECT
public:
    explicit HydrographView(QWidget *parent = nullptr);
    ~HydrographView() override;

    // Draws `data` from now on; nullptr detaches it. The data must outlive the
    // view or be detached first.
    void setHydrograph(Hydrograph *data);

    // What the view handed to QCustomPlot, for tests.
    QCPGraph *headGraph() const { return heads_.graph; }
    QCPGraph *checkDayGraph() const { return checkDays_.graph; }
    QCPGraph *rootZoneGraph() const { return rootZone_; }
    QCPGraph *equilibriumGraph() const { return equilibrium_; }
    QCPItemText *equilibriumLabel() const { return equilibriumLabel_; }
    // How many points were handed over in all, since the view was made.
    std::uint64_t handedPoints() const { return handedPoints_; }

private:
    // What one history's graph holds: the buckets before `settled` were
    // handed over and cannot change until the history thins itself again.
    struct HistoryLink {
        QCPGraph *graph = nullptr;
        unsigned layoutRevision = 0;
        std::size_t settled = 0;
        std::uint64_t pointCount = 0;
        bool drawn = false;
    };

    void takeChanges();
    void showHistory(HistoryLink &link, const HeadHistory &history);
    void showLevel(QCPGraph *graph, const std::optional<double> &head);
    void showLevels();

    Hydrograph *data_ = nullptr;
    HistoryLink heads_;
    HistoryLink checkDays_;
    QCPGraph *rootZone_ = nullptr;
    QCPGraph *equilibrium_ = nullptr;
    QCPItemText *equilibriumLabel_ = nullptr;
    unsigned drawnLevels_ = 0;
    unsigned drawnAxes_ = 0;
    bool levelsDrawn_ = false;
    std::uint64_t handedPoints_ = 0;
};
