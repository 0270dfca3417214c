// SPDX-License-Identifier: GPL-3.0-or-later
// What the design curve's chart says about the points it leaves out, worded
// in the language in use: the failure of the inputs that fails the whole
// curve, every spacing failing, some failing, or a check-day that never comes.
#pragma once

#include <QString>

#include "DesignCurveRequest.h"

// Empty when every spacing has its point.
QString designCurveNote(const vadorim::DesignCurveReport &report);
