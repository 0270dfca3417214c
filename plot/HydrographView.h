// SPDX-License-Identifier: GPL-3.0-or-later
// The head-over-time chart on screen: draws a Hydrograph with QCustomPlot. The
// data tells the view when it changes; the view queues one refresh for the
// changes of a batch and then hands QCustomPlot only what changed: the new
// tail of each history (all of it only after the history thinned itself), the
// levels, and the axes when they have grown. The heads, the run's and the
// reference's, go over as their history reduced to the plot's pixel columns
// (HistoryColumns): drawing them costs the same after an hour as after a
// minute, and the line covers in every column what the full line covers.
// The curves have pictures of their own (the heads', the check-day
// markers'), which the view paints itself: while the axes and levels stay, a
// tick redraws only the curves that changed, not the title, legend, axes and
// levels around them, and repaints only the part of the plot where they grew.
// Its titles are drawn in the language in use, and again when it changes.
//
// The time axis shows the days the data says are on show. The mouse wheel
// zooms it and a drag moves it (QCustomPlot's own range zoom and drag, along
// time only); the view hands the range they make to the data, which keeps it
// from then on, and a double-click asks the data for the whole run again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <qcustomplot.h>

#include "chart/DaysGestures.h"
#include "chart/HistoryColumns.h"
#include "chart/Hydrograph.h"
#include "chart/HydrographLegend.h"
#include "plot/SelfPainted.h"
#include "plot/TitledChart.h"

class HydrographView : public SelfPaintingPlot {
    Q_OBJECT
public:
    explicit HydrographView(QWidget *parent = nullptr);
    ~HydrographView() override;

    // Draws `data` from now on; nullptr detaches it. The data must outlive the
    // view or be detached first.
    void setHydrograph(Hydrograph *data);

    // Keeps the title clear of buttons standing over the ends of its row, in pixels.
    void reserveTitleEnds(int left, int right);
    // Where the title row lies, in the view's pixels (known once laid out).
    QRect titleRow() const;

    // What the view handed to QCustomPlot, for tests.
    QCPGraph *headGraph() const { return headGraph_; }
    QCPGraph *checkDayGraph() const { return checkDays_.graph; }
    QCPGraph *rootZoneGraph() const { return rootZone_; }
    QCPGraph *soilSurfaceGraph() const { return soilSurface_; }
    QCPGraph *equilibriumGraph() const { return equilibrium_; }
    QCPItemText *equilibriumLabel() const { return equilibriumLabel_; }
    QCPGraph *referenceHeadGraph() const { return referenceHeads_; }
    QCPGraph *referenceEquilibriumGraph() const { return referenceEquilibrium_; }
    QCPTextElement *title() const { return title_; }
    int titleRowHeight() const { return ::titleRowHeight(title_); }
    // How many points were handed over in all, since the view was made.
    std::uint64_t handedPoints() const { return handedPoints_; }
    // Refreshes after changes of the data: of the curves alone, or of everything.
    int curveRefreshes() const { return curveRefreshes_; }
    int wholeRefreshes() const { return wholeRefreshes_; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintAboveBuffers(QCPPainter &painter) override;

private:
    // The constructor's steps, in the order it takes them.
    void setUpWidget();
    // Returns the layer of the curves, which the view paints itself.
    QCPLayer *arrangeLayers();
    void addTitleAndLegendRows();
    void styleLegend();
    void addCurves(QCPLayer *curveLayer);
    void addLevels();
    void addEquilibriumLabel();
    void connectReplots();
    void connectGestures();
    // The title stays centred on its row while that keeps it clear of the
    // row's reserved ends; otherwise it is centred between them.
    void fitTitle();

    // What one history's graph holds: the buckets before `settled` were
    // handed over and cannot change until the history thins itself again.
    struct HistoryLink {
        QCPGraph *graph = nullptr;
        unsigned layoutRevision = 0;
        std::size_t settled = 0;
        std::uint64_t pointCount = 0;
        bool drawn = false;
    };

    void refresh() override;
    // Hands over what changed; true when more than the curves did.
    bool takeChanges();
    void showHistory(HistoryLink &link, const HeadHistory &history);
    // The heads reduced to the plot's columns over the days on the axis, the
    // run's and the reference's; each follows the axis and the plot's width.
    void showHeads();
    void showReferenceHeads();
    int plotColumns() const;
    void showLevel(QCPGraph *graph, const std::optional<double> &head);
    void showLevels();
    // The legend's entries as the data lists them, in its order.
    void showLegend();
    QCPGraph *legendGraph(hydrograph::LegendEntry entry) const;
    void showReference();
    void showTitles();

    // The data the curves gained since the last repaint, in plot coordinates.
    struct Grown {
        double left = 0, right = 0, bottom = 0, top = 0;
        bool any = false;
        bool everywhere = false;  // handed over afresh
        void include(const QCPGraphData &point)
        {
            left = any ? std::min(left, point.key) : point.key;
            right = any ? std::max(right, point.key) : point.key;
            bottom = any ? std::min(bottom, point.value) : point.value;
            top = any ? std::max(top, point.value) : point.value;
            any = true;
        }
    };

    Hydrograph *data_ = nullptr;
    QCPGraph *headGraph_ = nullptr;
    HistoryColumns headColumns_;
    // How many of headColumns_'s points the head graph holds.
    std::size_t shownHeads_ = 0;
    HistoryLink checkDays_;
    QCPGraph *rootZone_ = nullptr;
    QCPGraph *soilSurface_ = nullptr;
    QCPGraph *equilibrium_ = nullptr;
    QCPItemText *equilibriumLabel_ = nullptr;
    QCPGraph *referenceHeads_ = nullptr;
    QCPGraph *referenceEquilibrium_ = nullptr;
    // The reference whose heads referenceHeads_ holds, kept alive so a new
    // one is never taken for it.
    std::shared_ptr<const Hydrograph::Reference> drawnReference_;
    HistoryColumns referenceColumns_;
    QCPTextElement *title_ = nullptr;
    std::optional<TitleClearance> titleClearance_;
    // The wheel, drag and double-click over the data's days.
    std::optional<DaysGestures> gestures_;
    double dragStartX_ = 0;  // where the drag began, in the view's pixels
    unsigned drawnLevels_ = 0;
    unsigned drawnAxes_ = 0;
    bool levelsDrawn_ = false;
    std::uint64_t handedPoints_ = 0;
    // The curves, on a layer hidden from QCustomPlot, and their pictures:
    // the heads' and, above it, the check-day markers'.
    SelfPainted *headCurve_ = nullptr;
    SelfPainted *markerCurve_ = nullptr;
    SelfPaintedPicture headPicture_;
    SelfPaintedPicture markerPicture_;
    // The heads' picture is drawn again whole, or only in a strip of the plot
    // (widget pixels) where the line changed; null when it did not.
    bool headsStale_ = true;
    QRect headStrip_;
    bool markersStale_ = true;
    Grown grown_;
    int curveRefreshes_ = 0;
    int wholeRefreshes_ = 0;
};
