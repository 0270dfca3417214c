// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hydrograph.h"

#include "HydrographStyle.h"

Hydrograph::Hydrograph(std::size_t maxBuckets)
    : heads_(maxBuckets), checkDays_(maxBuckets), days_(hydrograph::kInitialDays), headRange_(hydrograph::kInitialHead)
{
}

void Hydrograph::addHead(const HeadHistory::Point &point)
{
    if (!heads_.append(point))
        return;
    const bool grew = days_.cover(point.x);
    coverHead(point.y);
    changed(grew);
}

void Hydrograph::addCheckDay(double day, double head)
{
    if (!checkDays_.append(day, head))
        return;
    const bool grew = days_.cover(day);
    coverHead(head);
    changed(grew);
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
    // What the levels need stays in view of the new run too.
    if (rootZone_)
        headRange_.cover(*rootZone_);
    if (equilibrium_)
        headRange_.cover(equilibrium_->head);
    coverReference();
    changed(true);
}

void Hydrograph::setReference(std::shared_ptr<const Reference> reference)
{
    if (reference == reference_)
        return;
    reference_ = std::move(reference);
    coverReference();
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

void Hydrograph::changed(bool axesToo)
{
    if (axesToo)
        ++axesRevision_;
    tracker_.mark();
}
