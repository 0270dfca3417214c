// SPDX-License-Identifier: GPL-3.0-or-later
// Picks the locale variable that governs numbers and asks QLocale for its
// decimal separator. Nothing here touches the C library's locale.

#include "userlocale/UserLocale.h"

#include <QLocale>
#include <QString>
#include <cstdlib>

namespace vadorim {

std::string numericLocaleName(const EnvironmentLookup &environment)
{
    // An empty variable counts as unset.
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = environment(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

std::string decimalSeparatorOfLocale(std::string_view name)
{
    // language[_territory][.codeset][@modifier]: the codeset and the modifier
    // do not change the separator.
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX")
        return ".";
    // Qt falls back to its C locale for a name it cannot read.
    const QLocale locale(QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())));
    if (locale.language() == QLocale::C)
        return ".";
    return locale.decimalPoint().toStdString();
}

std::string userDecimalSeparator()
{
    return decimalSeparatorOfLocale(numericLocaleName([](const char *variable) { return std::getenv(variable); }));
}

}  // namespace vadorim
