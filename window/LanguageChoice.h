// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the window starts in and how the choice is kept: --lang on
// the command line for one start, else the language the user last picked in
// the window (in the settings), else Portuguese, whatever the system's language.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "translations/Language.h"

class QComboBox;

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

// The window's language selector: each language named in its own words;
// picking one switches the whole window at once and is remembered for the
// next start.
void setUpLanguageBox(QComboBox &box);
// The selector shows the language in use.
void showLanguageInUse(QComboBox &box);

}  // namespace vadorim
