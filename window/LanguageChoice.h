// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the window starts in and how the choice is kept: --lang on
// the command line for one start, else the language the user last picked in
// the window (in the settings), else Portuguese, whatever the system's language.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "translations/Language.h"

namespace vadorim {

// The language picked last in the window; Portuguese when none was, or when
// the settings hold something this program does not know.
Language rememberedLanguage();
void rememberLanguage(Language language);

// The language to start in, from the program's arguments (the first is the
// program): "--lang pt|en" or "--lang=pt|en" overrides the remembered one. An
// unknown or missing value gives the message to print instead.
struct StartLanguage {
    std::optional<Language> language;
    QString error;  // set when language is not
};
StartLanguage startLanguage(const QStringList &arguments);

}  // namespace vadorim
