// SPDX-License-Identifier: GPL-3.0-or-later
// A message of the model, the analysis or a scenario file, worded in the
// language in use: its text translated, then its values put in.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "model/Message.h"

namespace vadorim {

QString worded(const Message &message);
// The same in UTF-8, for the plain C++ that puts messages together, as
// scenarioFailureText does with a scenario file's failure.
std::string wordedUtf8(const Message &message);
// A message known only by its text (the model's, the platform's English).
QString worded(const std::string &messageText);

// The translation in use as the plain C++ wording takes it (a Translator):
// the text of `context` translated, in UTF-8.
std::function<std::string(const char *context, const char *text)> translatorInUse();

}  // namespace vadorim
