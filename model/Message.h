// SPDX-License-Identifier: GPL-3.0-or-later
// A message of the program's own as data: its text, in Portuguese, with %1,
// %2, ... where the values go, and the values. The model and the analysis
// return what went wrong this way; the window and vadorim-sim word it in the
// user's language (the text is the key of its translation). Plain C++.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/TranslatableText.h"

namespace vadorim {

// The context under which the model's, the analysis's and the scenario files'
// messages are translated; their texts are marked QT_TRANSLATE_NOOP("Messages", ...).
inline constexpr const char *kMessagesContext = "Messages";

struct Message {
    std::string text;
    std::vector<std::string> values;

    // The text with its values put in, as the source language reads it.
    std::string filled() const;

    bool operator==(const Message &) const = default;
};

// Puts `values` in place of %1, %2, ... (up to %9) in `text` in one pass, so a
// value that holds "%1" itself is left as it is; any other % stays. A NUL in a
// value is put in as `\0` (see visibleText).
std::string fillMessage(const std::string &text, const std::vector<std::string> &values);

// `text` with each NUL character written as the two characters `\0`. A message
// is handed on as a C string (what(), printf's %s, a translation's key), which
// would end at a NUL the user typed; shown this way, the whole text reaches them.
std::string visibleText(std::string_view text);

}  // namespace vadorim
