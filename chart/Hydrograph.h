// SPDX-License-Identifier: GPL-3.0-or-later
// The head-over-time chart as data: the mid-spacing head after every tick of
// the run, the head at each check-day snapshot, the root-zone level, the soil
// surface, and the settled check-day head once the analysis knows it, with
// axes that grow in steps, and the days on show (the whole run, the last
// cycles, or a range the user chose). A run kept for comparison (its heads and
// its settled check-day head) may stand beside the run, drawn faded. Nothing
// here draws; like TChart it tells one listener when it goes from drawn to
// changed, so a view repaints once for the changes of a batch.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "chart/ChangeTracker.h"
#include "chart/DaysInView.h"
#include "chart/HeadHistory.h"
#include "chart/SteppedAxis.h"

class Hydrograph {
public:
    struct Level {
        double head;        // m
        std::string label;  // shown beside the line
        friend bool operator==(const Level &, const Level &) = default;
    };

    // A run kept to compare the current one with: its heads as its history
    // held them, and its settled check-day head as it was on show.
    struct Reference {
        HeadHistory heads;
        std::optional<Level> equilibrium;
    };

    explicit Hydrograph(std::size_t maxBuckets = HeadHistory::kDefaultMaxBuckets);
    Hydrograph(const Hydrograph &) = delete;
    Hydrograph &operator=(const Hydrograph &) = delete;

    // The head after a tick, at the day the tick belongs to (x the day, y the
    // head, with the tick's h0 and irrigation count for the exported table).
    void addHead(const HeadHistory::Point &point);
    void addHead(double day, double head) { addHead(HeadHistory::Point{day, head}); }
    // The head of the tick that took the check-day snapshot.
    void addCheckDay(double day, double head);
    // A new run: the heads and markers go, the axes start again. The levels
    // and the reference stay: they belong to the inputs and to the comparison,
    // not to the run.
    void startRun();

    // The root-zone level, P / 3, as the model draws it; none before a tick.
    void setRootZone(std::optional<double> head);
    // The soil surface, P, as the model holds it; none before a tick. Unlike the
    // other levels it does not stretch the head axis: it shows once the heads
    // come near it, and a run far below it keeps its scale.
    void setSoilSurface(std::optional<double> head);
    // The settled check-day head; none while it is unknown.
    void setEquilibrium(std::optional<Level> level);
    // The irrigation interval TR of the last tick, in days; none in rain mode
    // and before a tick. The last cycles are counted in it.
    void setIrrigationInterval(std::optional<double> days);

    // What the time axis shows (see DaysInView): the whole run, the last
    // cycles, or a range the user zoomed or dragged to.
    void showWholeRun();
    void showLastCycles();
    void chooseDays(DaysInView::Range range);
    DaysInView::Mode daysMode() const { return daysInView_.mode(); }
    // The days on show along the time axis, as the mode makes them.
    const DaysInView::Range &shownDays() const { return shownDays_; }

    // The run to compare with; none clears it. Both axes cover it whole, so
    // the two runs are seen side by side from the start.
    void setReference(std::shared_ptr<const Reference> reference);
    const std::shared_ptr<const Reference> &reference() const { return reference_; }

    const HeadHistory &heads() const { return heads_; }
    const HeadHistory &checkDays() const { return checkDays_; }
    const std::optional<double> &rootZone() const { return rootZone_; }
    const std::optional<double> &soilSurface() const { return soilSurface_; }
    const std::optional<Level> &equilibrium() const { return equilibrium_; }
    const std::optional<double> &irrigationInterval() const { return interval_; }
    // The whole run's time axis, whatever is on show.
    const SteppedAxis &days() const { return days_; }
    const SteppedAxis &headRange() const { return headRange_; }

    // Bumped when the levels, the reference or the axes change, so a view can tell what it
    // has not drawn yet (the histories carry their own counts).
    unsigned levelsRevision() const { return levelsRevision_; }
    unsigned axesRevision() const { return axesRevision_; }

    // Called once whenever the chart goes from drawn to changed.
    void setChangeListener(std::function<void()> listener) { tracker_.setListener(std::move(listener)); }
    // The listener hears of the changes made between these once, at the
    // outermost release (or at a flush): the session holds it over a handler.
    void holdNotices() { tracker_.hold(); }
    void releaseNotices() { tracker_.release(); }
    void flushNotices() { tracker_.flush(); }
    bool changed() const { return tracker_.changed(); }
    void clearChanged() { tracker_.clear(); }

private:
    void coverHead(double head);
    void coverReference();
    // Works out the days on show again; true when they moved.
    bool showDays();
    void changed(bool axesToo);

    ChangeTracker tracker_;
    HeadHistory heads_;
    HeadHistory checkDays_;
    std::optional<double> rootZone_;
    std::optional<double> soilSurface_;
    std::optional<Level> equilibrium_;
    std::shared_ptr<const Reference> reference_;
    SteppedAxis days_;
    SteppedAxis headRange_;
    std::optional<double> interval_;
    DaysInView daysInView_;
    DaysInView::Range shownDays_;
    unsigned levelsRevision_ = 0;
    unsigned axesRevision_ = 0;
};
