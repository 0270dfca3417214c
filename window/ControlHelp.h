// SPDX-License-Identifier: GPL-3.0-or-later
// The words of each of the window's controls (session/ControlWords.h), put on
// its widgets: tooltips, accessible names and caption buddies.
#pragma once

#include "session/ControlWords.h"

class QWidget;

// Sets the tooltips, accessible names and caption buddies of `window`'s controls.
void applyControlHelp(QWidget &window);
