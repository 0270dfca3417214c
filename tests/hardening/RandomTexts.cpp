// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/RandomTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vadorim::testing {

using Input = FormControls::Input;

namespace {

// Formats value with the precision passed as the '*' argument of the format, so "%.*f" with
// precision 2 and 3.14159 gives "3.14"; the result is copied out of a 512-character buffer.
std::string printed(const char *format, int precision, double value)
{
    char text[512];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

}  // namespace

// Every '.' becomes the current separator, so with ',' the text "0.125" becomes "0,125"; with '.'
// the text comes back unchanged.
std::string RandomTexts::withSeparator(std::string text) const
{
    std::replace(text.begin(), text.end(), '.', separator_);
    return text;
}

// Each side is padded on its own with one to three spaces at odds 0.1, so about one text in a
// hundred gets spaces on both sides.
std::string RandomTexts::padded(std::string text)
{
    if (chance(0.1))
        text.insert(0, static_cast<std::size_t>(between(1, 3)), ' ');
    if (chance(0.1))
        text.append(static_cast<std::size_t>(between(1, 3)), ' ');
    return text;
}

std::string RandomTexts::sensibleText(Input input)
{
    struct Range {
        double low, high;
    };
    Range range{};
    // Each input gets its own range; the draw below is uniform within it.
    switch (input) {
    case Input::L:
        // Mostly ordinary spacings; now and then one of under half a metre
        // (one or two grid steps) or a very wide one.
        range = chance(0.1) ? Range{0.0, 0.5} : chance(0.02) ? Range{1e3, 2e4} : Range{0.0, 200.0};
        break;
    case Input::K: range = {-0.5, 3.0}; break;
    case Input::R: range = {0.0, 200.0}; break;
    case Input::mi: range = {0.0, 60.0}; break;
    case Input::TR: range = {-1.0, 15.0}; break;
    case Input::D: range = {-1.0, 5.0}; break;
    case Input::P: range = {-1.0, 5.0}; break;
    case Input::N: range = {-1.0, 10.0}; break;
    }
    const double value = uniform(range.low, range.high);
    const int digits = between(0, 4);
    // With 0 to 4 decimals, a value of 12.345 at 2 decimals prints as "12.35" (then "12,35" with a
    // comma). When no decimals are drawn, half the time 0 is printed instead of the value, so a
    // bare "0" comes up often.
    return padded(withSeparator(printed("%.*f", digits, digits == 0 && chance(0.5) ? 0.0 : value)));
}

std::string RandomTexts::wideText()
{
    // Mantissa and exponent are written separately, so magnitudes past the
    // range of a double on either side stay exact texts.
    const int exponent = between(-330, 330);
    const double mantissa = uniform(1.0, 10.0) * (chance(0.3) ? -1.0 : 1.0);
    std::string text;
    // Exponents past 40 in magnitude always take the mantissa-and-exponent form; smaller ones take
    // it 60% of the time and otherwise are printed in fixed notation.
    if (chance(0.6) || std::abs(exponent) > 40) {
        text = printed("%.*f", between(0, 20), mantissa);
        text += chance(0.5) ? 'e' : 'E';
        if (exponent >= 0 && chance(0.3))
            text += '+';
        // With leading zeros, exponent -3 is written "-000" then "3", giving "e-0003".
        if (chance(0.2))
            text += exponent < 0 ? "-000" : "000";  // leading zeros in the exponent
        else if (exponent < 0)
            text += '-';
        text += std::to_string(std::abs(exponent));
    } else {
        // Fixed notation keeps at most 30 decimals, so an exponent such as -35 prints as zeros
        // with the mantissa's sign, e.g. "-0.000…0".
        text = printed("%.*f", between(0, 30), mantissa * std::pow(10.0, exponent));
    }
    return padded(withSeparator(text));
}

std::string RandomTexts::extremeText()
{
    static const std::vector<std::string> texts = {
        "1e308", "-1e308", "1.7976931348623157e308", "-1.7976931348623157e308", "2.5e307", "1e300",
        "4.9406564584124654e-324", "-4.9e-324", "2.2250738585072014e-308", "1e-300", "0", "-0", "0.0",
    };
    // An index drawn uniformly from 0 to size - 1 picks one entry; its '.' is then swapped for the
    // separator.
    return withSeparator(texts[static_cast<std::size_t>(between(0, static_cast<int>(texts.size()) - 1))]);
}

std::string RandomTexts::edgeText(Input input)
{
    static const std::vector<std::string> spacings = {"0.125", "0.13", "0.2", "0.375", "38", "1000", "100000.25"};
    static const std::vector<std::string> factors = {"0", "1e-300", "-1e-300", "0.5", "1e308"};
    static const std::vector<std::string> recharges = {"1e308", "1e300", "10", "0", "-1e308"};
    static const std::vector<std::string> porosities = {"1e-300", "0.4", "5", "100"};
    static const std::vector<std::string> days = {"0", "-1", "1e-300", "7", "1e308", "-1e308"};
    static const std::vector<std::string> depths = {"0", "1", "1e308", "-1e308"};
    // Every enumerator is covered below. TR and N share the day edges, and D and P share the depth
    // edges.
    const std::vector<std::string> *pool = &factors;
    switch (input) {
    case Input::L: pool = &spacings; break;
    case Input::K: pool = &factors; break;
    case Input::R: pool = &recharges; break;
    case Input::mi: pool = &porosities; break;
    case Input::TR:
    case Input::N: pool = &days; break;
    case Input::D:
    case Input::P: pool = &depths; break;
    }
    return withSeparator((*pool)[static_cast<std::size_t>(between(0, static_cast<int>(pool->size()) - 1))]);
}

std::string RandomTexts::beyondDoubleText()
{
    static const std::vector<std::string> texts = {
        "1e309", "-1e309", "1.8e308", "1e400", "-2e4000", "1e4931", "1e4933", "1e4999",
        "1e5000", "1e-5000", "9e99999", "1.797693134862316e308",
    };
    return withSeparator(texts[static_cast<std::size_t>(between(0, static_cast<int>(texts.size()) - 1))]);
}

std::string RandomTexts::garbageText()
{
    static const std::vector<std::string> texts = {
        "", " ", "   ", "\t", "\t38", "38\t", "-", "+", "+-1", "--1", "e", "E5", "e-3", "NAN", "nan",
        "INF", "-INF", "Infinity", "0x10", "1 000", "1.000,5", "1,,5", "1..5", "1e5e5", "5e+-1",
        "3 4", "1'000", "\xe2\x88\x92" "1", "\xc2\xa0" "38", "abc", "38m", "\n", "1e", ".", ",", "-,",
    };
    // The four kinds are equally likely.
    switch (between(0, 3)) {
    case 0:
        // Entries from the list are returned as written, without withSeparator, so they stay the
        // same under either separator.
        return texts[static_cast<std::size_t>(between(0, static_cast<int>(texts.size()) - 1))];
    case 1: {
        // A short run of characters that numbers are made of.
        static const std::string alphabet = " \t+-eE0123456789,.xXnaNI";
        std::string text;
        // Zero to twelve characters, so the result may be empty.
        for (int k = between(0, 12); k > 0; --k)
            text += alphabet[static_cast<std::size_t>(between(0, static_cast<int>(alphabet.size()) - 1))];
        return text;
    }
    case 2:
        // A pasted wall of digits.
        return std::string(static_cast<std::size_t>(between(300, 1200)), static_cast<char>('0' + between(0, 9)));
    default: {
        // A number written with the other locale's separator.
        std::string text = printed("%.*f", 2, uniform(0.0, 50.0));
        // The opposite separator is used: when separator_ is ',', "12.34" keeps its point, and
        // when it is '.', the text becomes "12,34".
        std::replace(text.begin(), text.end(), '.', separator_ == '.' ? ',' : '.');
        return text;
    }
    }
}

std::string RandomTexts::anyText(Input input)
{
    // One uniform draw sets the odds: 60% sensible, 10% wide, 10% extreme, 4% beyond a double, 16%
    // garbage. edgeText is never picked from here.
    const double pick = uniform(0.0, 1.0);
    if (pick < 0.6)
        return sensibleText(input);
    if (pick < 0.7)
        return wideText();
    if (pick < 0.8)
        return extremeText();
    if (pick < 0.84)
        return beyondDoubleText();
    return garbageText();
}

}  // namespace vadorim::testing
