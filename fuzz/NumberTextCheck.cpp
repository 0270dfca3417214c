// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/NumberTextCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "model/FloatChecks.h"
#include "model/ModelError.h"
#include "model/NumberText.h"
#include "fuzz/ReferenceNumber.h"

namespace vadorim::fuzz {

namespace {

// Same value bit for bit: equal, and the same sign for zeros (no NaN ever comes out).
bool sameValue(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

std::string describe(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// The time box shows a double rounded to 15 significant digits; reading that
// text back must give the same number as rounding it independently.
std::string checkFormatRoundTrip(double value, std::string_view separator)
{
    const NumberString shown = formatFloat(value, separator);
    long double reread = 0;
    try {
        reread = parseFloat(shown.view(), separator);
    } catch (const ModelError &failure) {
        return "formatted text [" + std::string(shown.view()) + "] does not read back: " + failure.what();
    }
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    const long double expected = std::strtold(rounded, nullptr);
    if (reread != expected)
        return "formatted text [" + std::string(shown.view()) + "] reads back as " + describe(reread) +
               ", expected " + describe(expected);
    return {};
}

}  // namespace

std::string checkNumberText(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    // U+066B, the Arabic decimal separator, stands for the separators that take two bytes.
    const std::string_view separatorText = data[0] == '.' ? "." : data[0] == 0xd9 ? "\xd9\xab" : ",";
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    const ReferenceReading expected = referenceReading(text, separatorText);

    long double value = 0;
    std::string message;
    bool accepted = true;
    try {
        value = parseFloat(text, separatorText);
    } catch (const ModelError &failure) {
        accepted = false;
        message = failure.what();
    }

    std::ostringstream difference;
    if (accepted != expected.accepted) {
        difference << "separator '" << separatorText << "': parser " << (accepted ? "accepted" : "refused")
                   << " the text, reference " << (expected.accepted ? "accepted" : "refused") << " it";
        if (accepted)
            difference << " (parser value " << describe(value) << ")";
        else
            difference << " (reference value " << describe(expected.value) << ")";
        return difference.str();
    }
    if (!accepted) {
        // A message travels as a C string (what()); the whole of it must
        // match, a NUL typed into the box included (shown as \0).
        if (message != expected.message)
            return "messages differ: [" + message + "] against [" + expected.message + "]";
        return {};
    }
    if (!sameValue(value, expected.value))
        return "values differ: " + describe(value) + " against " + describe(expected.value);

    // A value that fits a double is what the model stores and may show.
    if (std::fabs(value) < kDoubleOverflowThreshold)
        return checkFormatRoundTrip(static_cast<double>(value), separatorText);
    return {};
}

}  // namespace vadorim::fuzz
