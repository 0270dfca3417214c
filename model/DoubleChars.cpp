// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DoubleChars.h"

#include <algorithm>
#include <cstdio>
#include <locale.h>
#include <string>
#include <system_error>

namespace vadorim {

namespace {

// printf's conversion for a to_chars format, with the precision taken as an argument.
const char *printfConversion(std::chars_format format)
{
    switch (format) {
    case std::chars_format::scientific: return "%.*e";
    case std::chars_format::fixed: return "%.*f";
    case std::chars_format::general: return "%.*g";
    default: return nullptr;
    }
}

// The calling thread's locale is "C" while one of these lives: a program that
// has called setlocale (Qt does, at start) would otherwise print its own mark.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

std::to_chars_result copied(char *first, char *last, const char *text, std::size_t length)
{
    if (length > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    return {std::copy_n(text, length, first), std::errc{}};
}

}  // namespace

std::to_chars_result doubleToCharsByPrintf(char *first, char *last, double value, std::chars_format format,
                                           int precision)
{
    const char *conversion = printfConversion(format);
    if (conversion == nullptr)
        return {first, std::errc::invalid_argument};
    const CLocaleScope cLocale;
    // Most texts fit on the stack; a fixed text of a huge value is the exception.
    char onStack[128];
    const int length = std::snprintf(onStack, sizeof onStack, conversion, precision, value);
    if (length < 0)
        return {first, std::errc::invalid_argument};
    if (static_cast<std::size_t>(length) < sizeof onStack)
        return copied(first, last, onStack, static_cast<std::size_t>(length));
    std::string onHeap(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(onHeap.data(), onHeap.size(), conversion, precision, value);
    return copied(first, last, onHeap.data(), static_cast<std::size_t>(length));
}

std::to_chars_result doubleToChars(char *first, char *last, double value, std::chars_format format, int precision)
{
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (printfConversion(format) == nullptr)
        return {first, std::errc::invalid_argument};
    return std::to_chars(first, last, value, format, precision);
#else
    return doubleToCharsByPrintf(first, last, value, format, precision);
#endif
}

std::string typedLengthText(double value)
{
    char digits[48];
    const auto written = doubleToChars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    return std::string(digits, written.ptr);
}

}  // namespace vadorim
