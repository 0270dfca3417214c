// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/Hydrograph.h"

#include "chart/HydrographStyle.h"

Hydrograph::Hydrograph(std::size_t maxBuckets)
    : heads_(maxBuckets), checkDays_(maxBuckets), days_(hydrograph::kInitialDays), headRange_(hydrograph::kInitialHead)
{
    showDays();
}

void Hydrograph::addHead(const HeadHistory::Point &point)
{
    if (!heads_.append(point))
        return;
    days_.cover(point.x);
    coverHead(point.y);
    changed(showDays());
}

void Hydrograph::addCheckDay(double day, double head)
{
    if (!checkDays_.append(day, head))
        return;
    days_.cover(day);
    coverHead(head);
    changed(showDays());
}

void Hydrograph::coverHead(double head)
{
    if (headRange_.cover(head))
        ++axesRevision_;
}

void Hydrograph::startRun()
{
    heads_.clear();
    checkDays_.clear();
    days_.reset();
    headRange_.reset();
    daysInView_.startRun();
    // What the levels and the reference need stays in view of the new run too.
    if (rootZone_)
        headRange_.cover(*rootZone_);
    if (equilibrium_)
        headRange_.cover(equilibrium_->head);
    coverReference();
    showDays();
    changed(true);
}

void Hydrograph::setReference(std::shared_ptr<const Reference> reference)
{
    if (reference == reference_)
        return;
    reference_ = std::move(reference);
    coverReference();
    showDays();
    ++levelsRevision_;
    changed(true);
}

void Hydrograph::coverReference()
{
    if (!reference_)
        return;
    const HeadHistory &heads = reference_->heads;
    if (!heads.empty()) {
        days_.cover(heads.lastX());
        headRange_.cover(heads.lowestY());
        headRange_.cover(heads.highestY());
    }
    if (reference_->equilibrium)
        headRange_.cover(reference_->equilibrium->head);
}

void Hydrograph::setRootZone(std::optional<double> head)
{
    if (head == rootZone_)
        return;
    rootZone_ = head;
    if (head)
        coverHead(*head);
    ++levelsRevision_;
    changed(false);
}

void Hydrograph::setSoilSurface(std::optional<double> head)
{
    if (head == soilSurface_)
        return;
    soilSurface_ = head;
    ++levelsRevision_;
    changed(false);
}

void Hydrograph::setEquilibrium(std::optional<Level> level)
{
    if (level == equilibrium_)
        return;
    equilibrium_ = std::move(level);
    if (equilibrium_)
        coverHead(equilibrium_->head);
    ++levelsRevision_;
    changed(false);
}

void Hydrograph::setIrrigationInterval(std::optional<double> days)
{
    if (days == interval_)
        return;
    interval_ = days;
    if (showDays())
        changed(true);
}

void Hydrograph::showWholeRun()
{
    daysInView_.showWholeRun();
    if (showDays())
        changed(true);
}

void Hydrograph::showLastCycles()
{
    daysInView_.showLastCycles();
    if (showDays())
        changed(true);
}

void Hydrograph::chooseDays(DaysInView::Range range)
{
    if (daysInView_.choose(range) && showDays())
        changed(true);
}

bool Hydrograph::showDays()
{
    // The current day is the last head's: a check-day marker comes with the
    // head of the same tick.
    const DaysInView::Range shown =
        daysInView_.range({{days_.lower(), days_.upper()}, heads_.lastX(), interval_});
    if (shown == shownDays_)
        return false;
    shownDays_ = shown;
    return true;
}

void Hydrograph::changed(bool axesToo)
{
    if (axesToo)
        ++axesRevision_;
    tracker_.mark();
}
