// SPDX-License-Identifier: GPL-3.0-or-later
// A steady clock's reading in milliseconds, as the session's reports and the
// request bookkeeping take their times.
#pragma once

#include <chrono>

inline std::chrono::milliseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}
