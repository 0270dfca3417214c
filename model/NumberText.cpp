// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "model/DoubleChars.h"
#include "model/ModelError.h"

namespace vadorim {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void notAFloat(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    // A NUL as the two characters \0: the message travels as a C string
    // (what()), which would end at it.
    for (const char c : text) {
        if (c == '\0')
            message += "\\0";
        else
            message += c;
    }
    message += kNotAFloatSuffix;
    throw ModelError(message);
}

// strtold in the "C" locale, whatever locale the process runs under: the
// text handed to it has already been normalised to a point separator.
long double convertNormalised(const char *normalised)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    return strtold_l(normalised, nullptr, cLocale);
}

}  // namespace

long double parseFloat(std::string_view text, std::string_view decimalSeparator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ')
            ++i;
    };

    skipSpaces();

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    const std::size_t integerStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);

    bool hasSeparator = false;
    std::string_view fractionDigits;
    if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
        hasSeparator = true;
        i += decimalSeparator.size();
        const std::size_t fractionStart = i;
        while (i < n && isDigit(text[i]))
            ++i;
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }

    // The mantissa needs at least a digit or the separator.
    if (integerDigits.empty() && !hasSeparator)
        notAFloat(text);

    int exponent = 0;
    bool negativeExponent = false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Digits are taken while the exponent is below 500; one more is left over.
        while (i < n && isDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
    }

    skipSpaces();
    if (i != n)
        notAFloat(text);

    // Rebuild the number as "[-]digits.digitse[-]exponent" for strtold, which
    // rounds it correctly to the wide format. Typed numbers are short, so the
    // text is built on the stack; only a very long one goes to the heap.
    char exponentText[8];
    const auto exponentEnd = std::to_chars(exponentText, exponentText + sizeof exponentText, exponent).ptr;
    const std::string_view parts[] = {
        negative ? "-" : "",
        integerDigits.empty() ? std::string_view("0") : integerDigits,
        ".",
        fractionDigits.empty() ? std::string_view("0") : fractionDigits,
        negativeExponent ? "e-" : "e",
        std::string_view(exponentText, exponentEnd - exponentText),
    };
    std::size_t length = 0;
    for (std::string_view part : parts)
        length += part.size();
    char onStack[96];
    std::string onHeap;
    char *normalised = onStack;
    if (length >= sizeof onStack) {
        onHeap.resize(length);
        normalised = onHeap.data();
    }
    char *cursor = normalised;
    for (std::string_view part : parts)
        cursor = std::copy(part.begin(), part.end(), cursor);
    *cursor = '\0';

    const long double value = convertNormalised(normalised);
    if (std::isinf(value))
        notAFloat(text);
    return value;
}

void NumberString::append(std::string_view part)
{
    const std::size_t room = chars_.size() - size_;
    const std::size_t count = std::min(room, part.size());
    std::copy_n(part.data(), count, chars_.data() + size_);
    size_ += count;
}

NumberString formatFloat(double value, std::string_view decimalSeparator)
{
    NumberString out;
    if (std::isnan(value)) {
        out.append("NAN");
        return out;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-INF" : "INF");
        return out;
    }
    if (value == 0.0) {
        out.append('0');
        return out;
    }

    // 15 significant digits, correctly rounded: "d.dddddddddddddde[+-]x".
    char scientific[40];
    const auto written = doubleToChars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific, 14);
    const std::string_view text(scientific, written.ptr - scientific);

    const bool negative = text.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

    char digits[15];
    std::size_t digitCount = 0;
    for (std::size_t k = mantissaStart; k < e; ++k)
        if (isDigit(text[k]))
            digits[digitCount++] = text[k];
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;
    const std::string_view significant(digits, digitCount);

    if (negative)
        out.append('-');

    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const std::size_t integerCount = static_cast<std::size_t>(exponent) + 1;
            out.append(significant.substr(0, integerCount));
            for (std::size_t k = significant.size(); k < integerCount; ++k)
                out.append('0');
            if (significant.size() > integerCount) {
                out.append(decimalSeparator);
                out.append(significant.substr(integerCount));
            }
        } else {
            out.append('0');
            out.append(decimalSeparator);
            for (int k = -1; k > exponent; --k)
                out.append('0');
            out.append(significant);
        }
        return out;
    }

    out.append(significant.substr(0, 1));
    if (significant.size() > 1) {
        out.append(decimalSeparator);
        out.append(significant.substr(1));
    }
    out.append('E');
    if (exponent < 0)
        out.append('-');
    char exponentText[8];
    const auto end = std::to_chars(exponentText, exponentText + sizeof exponentText, std::abs(exponent)).ptr;
    out.append(std::string_view(exponentText, end - exponentText));
    return out;
}

std::string formatValueMark(double value, std::string_view decimalSeparator, std::string_view groupSeparator)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    // 1e308 written out in full takes 309 digits before the point.
    char fixed[320];
    const auto written = doubleToChars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, 3);
    std::string_view text(fixed, written.ptr - fixed);
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view decimals = text.substr(point + 1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.remove_suffix(1);
    if (whole == "0" && decimals.empty())
        return "0";

    std::string out;
    if (negative)
        out += '-';
    for (std::size_t k = 0; k < whole.size(); ++k) {
        if (k > 0 && (whole.size() - k) % 3 == 0)
            out += groupSeparator;
        out += whole[k];
    }
    if (!decimals.empty()) {
        out += decimalSeparator;
        out += decimals;
    }
    return out;
}

std::string_view groupSeparatorBeside(std::string_view decimalSeparator)
{
    return decimalSeparator == "," ? "." : ",";
}

NumberString formatInteger(std::int32_t value)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    NumberString out;
    out.append(std::string_view(text, end - text));
    return out;
}

}  // namespace vadorim
