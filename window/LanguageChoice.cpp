// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LanguageChoice.h"

#include <QComboBox>
#include <QSettings>

namespace vadorim {

namespace {

// The settings key that holds the remembered language's code, as languageCode writes it and
// languageFromCode reads it back.
const QString kLanguageKey = QStringLiteral("interface/idioma");
const QString kOption = QStringLiteral("--lang");

QSettings settings()
{
    // Each call opens the same store by organization and application name, so what
    // rememberLanguage writes a later rememberedLanguage reads.
    return QSettings(QStringLiteral("Vadorim"), QStringLiteral("vadorim"));
}

std::optional<Language> fromText(const QString &code)
{
    return languageFromCode(code.toStdString());
}

}  // namespace

Language rememberedLanguage()
{
    return fromText(settings().value(kLanguageKey).toString()).value_or(Language::Portuguese);
}

void rememberLanguage(Language language)
{
    settings().setValue(kLanguageKey, languageCode(language));
}

StartLanguage startLanguage(const QStringList &arguments)
{
    std::optional<QString> asked;
    // Starts at 1 to skip the program's name; when the option comes more than once, the last wins,
    // e.g. "--lang en --lang=pt" leaves "pt".
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        // A trailing --lang with no value still counts as asked, with an empty text to read.
        if (argument == kOption)
            asked = k + 1 < arguments.size() ? arguments[++k] : QString();
        else if (argument.startsWith(kOption + QLatin1Char('=')))
            asked = argument.mid(kOption.size() + 1);
    }
    if (!asked)
        return {rememberedLanguage(), {}};
    if (const std::optional<Language> language = fromText(*asked))
        return {language, {}};
    // Said in both languages: the user has not got one yet.
    return {std::nullopt, QStringLiteral("vadorim: --lang: '%1' não é um idioma (use pt ou en) / "
                                         "is not a language (use pt or en)")
                              .arg(*asked)};
}

void setUpLanguageBox(QComboBox &box)
{
    box.addItem(QStringLiteral("Português"), languageCode(Language::Portuguese));
    box.addItem(QStringLiteral("English"), languageCode(Language::English));
    showLanguageInUse(box);
    // activated comes only from the user's pick, not from setCurrentIndex, so showLanguageInUse
    // never switches or remembers anything.
    QObject::connect(&box, &QComboBox::activated, &box, [&box](int index) {
        const auto language = languageFromCode(box.itemData(index).toString().toStdString());
        // Picking the language already in use writes nothing to the settings.
        if (!language || *language == currentLanguage())
            return;
        useLanguage(*language);
        rememberLanguage(*language);
    });
}

void showLanguageInUse(QComboBox &box)
{
    // A language with no item leaves the selection as it is.
    const int index = box.findData(languageCode(currentLanguage()));
    if (index >= 0)
        box.setCurrentIndex(index);
}

}  // namespace vadorim
