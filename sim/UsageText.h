// SPDX-License-Identifier: GPL-3.0-or-later
// The text --help prints: every option, the output columns and the exit
// statuses, in Portuguese, the source language; main prints it translated.
#pragma once

namespace vadorim {

const char *usageText();

}  // namespace vadorim
