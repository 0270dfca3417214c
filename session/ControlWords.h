// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells about each of its controls, and the page about the
// same controls: the tooltip a user reads, the name a screen reader speaks,
// the caption that labels it and the text on it or on the caption (the
// layout writes the same; a window test holds it to this table). One row per control, named by the window's
// object names, in the window's tab order, the input boxes' from the inputs'
// table. Portuguese, translated under the window's context ("TForm1").
#pragma once

#include <span>
#include <string_view>

struct ControlHelp {
    std::string_view control;  // the control's object name
    std::string_view caption;  // its caption's object name, empty when it has none
    const char *name;          // accessible name, untranslated
    const char *toolTip;       // tooltip, untranslated; also the caption's
    // The text the layout writes on the control, or on its caption when it has
    // one, untranslated; none for a control without one.
    const char *text = nullptr;
};

// Every control of the window, in tab order, the chart included.
std::span<const ControlHelp> controlHelp();
