// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells about each of its controls: the tooltip a user reads,
// the name a screen reader speaks, and the caption that labels it. One row per
// control, the input boxes' from the inputs' table; the window applies them
// all at creation.
#pragma once

#include <span>
#include <string_view>

class QWidget;

struct ControlHelp {
    std::string_view control;  // the control's object name
    std::string_view caption;  // its caption's object name, empty when it has none
    const char *name;          // accessible name, untranslated
    const char *toolTip;       // tooltip, untranslated; also the caption's
};

// Every control of the window, in tab order, the chart included.
std::span<const ControlHelp> controlHelp();

// Sets the tooltips, accessible names and caption buddies of `window`'s controls.
void applyControlHelp(QWidget &window);
