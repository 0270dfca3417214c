// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace vadorim {

namespace {

// The English catalogue, compiled from vadorim_en.ts and embedded.
const char *const kEnglishCatalogue = ":/i18n/vadorim_en.qm";

// Starts as Portuguese, the source language, with no translator installed.
Language current = Language::Portuguese;

// A function-local static holds the one translator. It stays empty while Portuguese is in use.
std::unique_ptr<QTranslator> &translator()
{
    static std::unique_ptr<QTranslator> installed;
    return installed;
}

}  // namespace

std::optional<Language> languageFromCode(std::string_view code)
{
    if (code == "pt")
        return Language::Portuguese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pt");
}

void useLanguage(Language language)
{
    std::unique_ptr<QTranslator> &active = translator();
    // Returns early only when the state already agrees: Portuguese with no translator, or English
    // with one.
    if (language == current && (language == Language::Portuguese) == !active)
        return;
    // The old translator is taken off the application before it is destroyed. The instance check
    // lets this run before any application exists.
    if (active) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(active.get());
        active.reset();
    }
    current = language;
    if (language == Language::Portuguese)
        return;
    auto english = std::make_unique<QTranslator>();
    // The catalogue is part of the program; failing to load it is a build fault.
    if (!english->load(QString::fromLatin1(kEnglishCatalogue)))
        qFatal("vadorim: the English translation is missing from the program");
    active = std::move(english);
    // Without an application the translator is kept but not installed, and translate() still uses
    // it directly.
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(active.get());
}

Language currentLanguage()
{
    return current;
}

QString translate(const char *context, const char *text)
{
    if (const std::unique_ptr<QTranslator> &active = translator()) {
        QString translation = active->translate(context, text);
        // A null result means the catalogue has no entry, so the Portuguese source text is
        // returned instead.
        if (!translation.isNull())
            return translation;
    }
    return QString::fromUtf8(text);
}

}  // namespace vadorim
