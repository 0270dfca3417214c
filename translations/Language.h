// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: Portuguese, the language its texts are
// written in and the default, or English from the embedded translation. One
// choice for the whole process; the window and vadorim-sim make it at start and
// the window again when the user picks another. QtCore only.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace vadorim {

enum class Language { Portuguese, English };

// "pt" and "en", as --lang takes them; nothing for any other text.
std::optional<Language> languageFromCode(std::string_view code);
QString languageCode(Language language);

// Makes `language` the one every text is shown in. With an application object
// its translation is installed there too, which sends every widget a
// LanguageChange event.
void useLanguage(Language language);
Language currentLanguage();

// A text of the program's own in the language in use: the translation of
// `text` under `context`, or `text` itself (in UTF-8) when there is none, as
// for Portuguese or for the platform's English messages. Works without an
// application object, as in vadorim-sim. lupdate finds the calls by this name.
QString translate(const char *context, const char *text);

}  // namespace vadorim
