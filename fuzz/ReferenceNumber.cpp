// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/ReferenceNumber.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace vadorim::fuzz {

namespace {

// Where the reader is in the grammar.
enum class Stage { LeadingSpaces, Sign, Integer, Fraction, ExponentSign, Exponent, TrailingSpaces };

ReferenceReading refused(std::string_view text)
{
    ReferenceReading reading;
    // A NUL is shown as the two characters \0, so the message is never cut short.
    reading.message.append(1, '\'');
    for (const char c : text)
        c == '\0' ? reading.message.append("\\0") : reading.message.append(1, c);
    reading.message.append("' is not a valid floating point value");
    return reading;
}

}  // namespace

ReferenceReading referenceReading(std::string_view text, std::string_view separator)
{
    Stage stage = Stage::LeadingSpaces;
    std::string sign;
    std::string integerDigits;
    std::string fractionDigits;
    bool sawSeparator = false;
    std::string exponentSign;
    std::string exponentDigits;
    int exponentValue = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The separator is matched whole; a byte of it alone is just a stray character.
        const bool separatorHere = !separator.empty() && text.compare(i, separator.size(), separator) == 0;
        const bool digit = c >= '0' && c <= '9';
        const bool space = c == ' ';
        const bool signChar = c == '+' || c == '-';
        const bool exponentChar = c == 'e' || c == 'E';
        const bool mantissaSoFar = !integerDigits.empty() || sawSeparator;

        switch (stage) {
        case Stage::LeadingSpaces:
            if (space)
                continue;
            stage = Stage::Sign;
            [[fallthrough]];
        case Stage::Sign:
            stage = Stage::Integer;
            if (signChar) {
                sign = std::string(1, c);
                continue;
            }
            [[fallthrough]];
        case Stage::Integer:
            if (digit) {
                integerDigits += c;
                continue;
            }
            if (separatorHere) {
                sawSeparator = true;
                stage = Stage::Fraction;
                i += separator.size() - 1;
                continue;
            }
            [[fallthrough]];
        case Stage::Fraction:
            if (digit && stage == Stage::Fraction) {
                fractionDigits += c;
                continue;
            }
            if (exponentChar) {
                if (!mantissaSoFar)
                    return refused(text);
                stage = Stage::ExponentSign;
                continue;
            }
            if (space) {
                stage = Stage::TrailingSpaces;
                continue;
            }
            return refused(text);
        case Stage::ExponentSign:
            stage = Stage::Exponent;
            if (signChar) {
                exponentSign = std::string(1, c);
                continue;
            }
            [[fallthrough]];
        case Stage::Exponent:
            // A digit is taken only while the exponent read so far is under 500.
            if (digit && exponentValue < 500) {
                exponentDigits += c;
                exponentValue = exponentValue * 10 + (c - '0');
                continue;
            }
            if (space) {
                stage = Stage::TrailingSpaces;
                continue;
            }
            return refused(text);
        case Stage::TrailingSpaces:
            if (space)
                continue;
            return refused(text);
        }
    }

    if (integerDigits.empty() && !sawSeparator)
        return refused(text);

    // "[sign]int.frac[e[sign]digits]", with a 0 for a missing integer part.
    std::string normalised = sign;
    normalised += integerDigits.empty() ? "0" : integerDigits;
    normalised += '.';
    normalised += fractionDigits;
    if (!exponentDigits.empty())
        normalised += "e" + exponentSign + exponentDigits;

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char *end = nullptr;
    const long double value = strtold_l(normalised.c_str(), &end, cLocale);
    if (end != normalised.c_str() + normalised.size() || std::isinf(value) || std::isnan(value))
        return refused(text);

    ReferenceReading reading;
    reading.accepted = true;
    reading.value = value;
    return reading;
}

}  // namespace vadorim::fuzz
