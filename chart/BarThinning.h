// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts a bar series down to what a screen can show. Bars rise from y = 0, so in
// each pixel column only the highest and the lowest bar can be seen: keeping
// those two (in x order) leaves the drawn outline exactly as it was, while a
// curve of 40001 points shrinks to about two bars per pixel column.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>

// Hands `take(x, y)` the bars worth drawing, in ascending x. `columnWidth` is
// the width of one pixel column in x units; columns are counted from x[0].
// When it is not a positive finite number every bar is handed over.
template <class Emit>
void thinBars(std::span<const double> x, std::span<const double> y, double columnWidth, Emit take)
{
    const std::size_t count = x.size() < y.size() ? x.size() : y.size();
    if (!(columnWidth > 0) || !std::isfinite(columnWidth)) {
        for (std::size_t k = 0; k < count; ++k)
            take(x[k], y[k]);
        return;
    }
    std::size_t k = 0;
    while (k < count) {
        const double column = std::floor((x[k] - x[0]) / columnWidth);
        std::size_t highest = k;
        std::size_t lowest = k;
        std::size_t next = k + 1;
        for (; next < count && std::floor((x[next] - x[0]) / columnWidth) == column; ++next) {
            if (y[next] > y[highest])
                highest = next;
            if (y[next] < y[lowest])
                lowest = next;
        }
        const std::size_t first = lowest < highest ? lowest : highest;
        const std::size_t second = lowest < highest ? highest : lowest;
        take(x[first], y[first]);
        if (second != first)
            take(x[second], y[second]);
        k = next;
    }
}
