// SPDX-License-Identifier: GPL-3.0-or-later
// A handout's caption laid out in a band as wide as its charts: each line in
// the chart's font, wrapped at spaces (anywhere in a word wider than the
// band), black on white. Laid out once, so its height and what is drawn agree.
#pragma once

#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace vadorim {

class CaptionBlock {
public:
    // `width` in the charts' pixels; no lines, no band.
    CaptionBlock(const QStringList &lines, int width);

    // The band's height, margins included; 0 without lines.
    int height() const { return height_; }
    // The band with its text, its top left corner at `top` (pixels).
    void draw(QPainter &painter, int top) const;

private:
    std::vector<std::unique_ptr<QTextLayout>> lines_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace vadorim
