// SPDX-License-Identifier: GPL-3.0-or-later
// A failure of the run told plainly, for a student: the box it names, a short
// quote of what was typed there, and what is wrong with it in everyday words
// ("L (m): deve ser maior que 0"). The window and vadorim-sim show the tick's
// messages as the original program did ("Floating point overflow"); the page
// shows this register instead, worded in its own language. Plain C++.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormControls.h"
#include "model/Message.h"
#include "session/Translator.h"

namespace vadorim {

// The context the plain texts are translated under; they are marked
// QT_TRANSLATE_NOOP("PlainMessages", ...).
inline constexpr const char *kPlainMessagesContext = "PlainMessages";

// A quote of a typed text keeps at most this many characters, an ellipsis
// standing for the rest, so a pasted megabyte is never echoed whole.
inline constexpr std::size_t kQuoteLength = 40;

// What is known of a failure when it is shown.
struct FailureFacts {
    std::string message;                       // the failure as the window shows it
    std::optional<FormControls::Input> input;  // the box the run failed on, if one
    std::string boxText;                       // that box's text
    std::string decimalSeparator;              // the separator in force
    bool separatorAutomatic = false;           // taken from the browser's language, not chosen
};

struct PlainFailure {
    std::optional<FormControls::Input> box;  // the box the message names
    // Portuguese, under kPlainMessagesContext; a value is worded too when its
    // context in `valueContexts` (one per value) is not null: a box's caption
    // (the window's context) or a message of the program's own (kMessagesContext).
    Message message;
    std::vector<const char *> valueContexts;
};

// The failure in the plain register.
PlainFailure plainFailure(const FailureFacts &facts);

// True for the messages the tick takes from the platform (a text that is not
// a number, an overflow, a division by zero, an axis turned around), which
// the plain register rewords; a message of the program's own is plain already.
bool platformMessage(std::string_view message);

// The plain failure in the language of `translate`, its values put in.
std::string wordedPlainFailure(const PlainFailure &failure, const Translator &translate);

// `text` cut to kQuoteLength characters (UTF-8 code points, never half of
// one), its last one an ellipsis when cut.
std::string quotedText(std::string_view text);

}  // namespace vadorim
