// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Wording.h"

#include "translations/Language.h"

namespace vadorim {

// The text is translated before its values go in, because the text with its %1, %2 placeholders is
// what a translation is found by; the values themselves are never translated.
QString worded(const Message &message)
{
    const QString text = translate(kMessagesContext, message.text.c_str());
    return QString::fromStdString(fillMessage(text.toStdString(), message.values));
}

std::string wordedUtf8(const Message &message)
{
    return worded(message).toStdString();
}

QString worded(const std::string &messageText)
{
    return translate(kMessagesContext, messageText.c_str());
}

// The lambda captures nothing, so each call follows the language in use at that moment.
std::function<std::string(const char *context, const char *text)> translatorInUse()
{
    return [](const char *context, const char *text) { return translate(context, text).toStdString(); };
}

}  // namespace vadorim
