// Reads the decimal separator of the user's LC_NUMERIC locale without leaving
// the C library's numeric locale changed.

#include "UserLocale.h"

#include <clocale>

namespace vadorim {

std::string userDecimalSeparator()
{
    // The C library's numeric locale is put back afterwards: everything this
    // program prints goes through std::to_chars and must not follow it.
    const char *current = std::setlocale(LC_NUMERIC, nullptr);
    const std::string previous = current ? current : "C";

    std::string separator = ".";
    if (std::setlocale(LC_NUMERIC, "")) {
        const char *point = std::localeconv()->decimal_point;
        if (point && *point)
            separator = point;
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    return separator;
}

}  // namespace vadorim
