// SPDX-License-Identifier: GPL-3.0-or-later
// How the plain C++ wording reads a text of the program's own in the language
// in use: the window passes its Qt translation, the page its English table.
#pragma once

#include <functional>
#include <string>

namespace vadorim {

// `text` (Portuguese, as QT_TRANSLATE_NOOP marks it under `context`)
// translated, in UTF-8; the text itself when there is no translation. An
// empty Translator leaves every text in Portuguese.
using Translator = std::function<std::string(const char *context, const char *text)>;

// `text` of `context` as `translate` words it.
inline std::string translatedText(const Translator &translate, const char *context, const char *text)
{
    return translate ? translate(context, text) : std::string(text);
}

}  // namespace vadorim
