// SPDX-License-Identifier: GPL-3.0-or-later
// Doubles as decimal text: the snprintf path that a build without a
// floating-point std::to_chars runs (WebAssembly) writes exactly what
// std::to_chars writes, whatever the value, the format, the room given and the
// locale the program has set.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

#include "model/DoubleChars.h"

namespace vadorim {
namespace {

struct Written {
    std::string text;
    std::errc error;
    std::size_t length;  // where the result's ptr points, from the start
    bool operator==(const Written &) const = default;
};

template <class Writer>
Written write(Writer writer, double value, std::chars_format format, int precision, std::size_t room = 400)
{
    std::string buffer(room, '#');
    const std::to_chars_result result = writer(buffer.data(), buffer.data() + room, value, format, precision);
    const std::size_t length = static_cast<std::size_t>(result.ptr - buffer.data());
    return {result.ec == std::errc{} ? buffer.substr(0, length) : std::string(), result.ec, length};
}

Written byPrintf(double value, std::chars_format format, int precision, std::size_t room = 400)
{
    return write(&doubleToCharsByPrintf, value, format, precision, room);
}

Written byStandard(double value, std::chars_format format, int precision, std::size_t room = 400)
{
    return write([](char *first, char *last, double v, std::chars_format f, int p) {
        return std::to_chars(first, last, v, f, p);
    }, value, format, precision, room);
}

struct FormatCase {
    std::chars_format format;
    int precision;
    const char *name;
};

// The three the program writes (the time's 15 digits, the CSV's 17, the
// spacing's centimetres) and a few around them.
constexpr FormatCase kFormats[] = {
    {std::chars_format::scientific, 14, "%.14e"}, {std::chars_format::general, 17, "%.17g"},
    {std::chars_format::fixed, 2, "%.2f"},        {std::chars_format::scientific, 0, "%.0e"},
    {std::chars_format::general, 1, "%.1g"},      {std::chars_format::fixed, 0, "%.0f"},
    {std::chars_format::general, 6, "%.6g"},      {std::chars_format::fixed, 20, "%.20f"},
};

TEST(DoubleChars, PrintfWritesWhatToCharsWritesForEdgeValues)
{
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.01, 0.125, 0.375, 2.5, 3.5, 0.005, 1.005, 33.485, 33.495,
        0.49368244783706244, 100000, 1e15, 1e-5, 99999.995, 9.999999999999995e14, 0.30000000000000004,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
    };
    for (const FormatCase &format : kFormats) {
        for (const double value : values) {
            SCOPED_TRACE(std::string(format.name) + " of " + byStandard(value, std::chars_format::general, 17).text);
            EXPECT_EQ(byPrintf(value, format.format, format.precision),
                      byStandard(value, format.format, format.precision));
        }
    }
}

TEST(DoubleChars, PrintfWritesWhatToCharsWritesForRandomDoubles)
{
    // Every bit pattern is as likely, so every exponent is met, and halfway
    // cases come from short decimals.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> cents(0, 10'000'000);
    for (int k = 0; k < 20000; ++k) {
        const double anyBits = std::bit_cast<double>(random());
        const double decimal = cents(random) / 1000.0 + 0.0005;
        for (const double value : {anyBits, decimal}) {
            for (const FormatCase &format : kFormats) {
                const Written expected = byStandard(value, format.format, format.precision, 400);
                if (expected != byPrintf(value, format.format, format.precision, 400)) {
                    ADD_FAILURE() << format.name << " of " << std::bit_cast<std::uint64_t>(value) << ": expected "
                                  << expected.text << ", got " << byPrintf(value, format.format, format.precision).text;
                    return;
                }
            }
        }
    }
}

TEST(DoubleChars, ATextWithoutRoomIsRefusedAsToCharsRefusesIt)
{
    const struct {
        double value;
        FormatCase format;
        std::size_t room;
    } cases[] = {
        {0.1, {std::chars_format::scientific, 14, "%.14e"}, 20},  // exactly the 20 characters it needs
        {0.1, {std::chars_format::scientific, 14, "%.14e"}, 19},
        {-0.1, {std::chars_format::scientific, 14, "%.14e"}, 20},
        {1e300, {std::chars_format::fixed, 2, "%.2f"}, 304},      // longer than snprintf's stack buffer
        {1e300, {std::chars_format::fixed, 2, "%.2f"}, 303},
        {33.49, {std::chars_format::fixed, 2, "%.2f"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.format.name) + " in " + std::to_string(c.room));
        EXPECT_EQ(byPrintf(c.value, c.format.format, c.format.precision, c.room),
                  byStandard(c.value, c.format.format, c.format.precision, c.room));
    }
}

TEST(DoubleChars, HexIsRefused)
{
    for (const auto writer : {&doubleToChars, &doubleToCharsByPrintf}) {
        char text[64];
        EXPECT_EQ(writer(text, text + sizeof text, 1.5, std::chars_format::hex, 3).ec, std::errc::invalid_argument);
    }
}

// A process that has called setlocale with a Portuguese locale, as Qt does at
// start, still gets a point.
TEST(DoubleChars, PrintfIgnoresTheLocaleTheProgramSet)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vadorim-doublechars-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i pt_BR -f UTF-8 '" + (folder / "pt_BR.UTF-8").string() + "' >/dev/null 2>&1";
    const bool built = std::system(command.c_str()) == 0;
    ASSERT_TRUE(built) << "localedef could not build pt_BR.UTF-8 (package locales)";
    setenv("LOCPATH", folder.c_str(), 1);
    locale_t portuguese{};
    {
#if defined(__SANITIZE_ADDRESS__)
        // glibc's newlocale keeps the search path LOCPATH gives it and never
        // frees it; that is the library's, not ours, so the leak check skips it.
        __lsan::ScopedDisabler glibcKeepsTheLocalePath;
#endif
        portuguese = newlocale(LC_ALL_MASK, "pt_BR.UTF-8", locale_t{});
    }
    unsetenv("LOCPATH");
    ASSERT_NE(portuguese, locale_t{});
    const locale_t before = uselocale(portuguese);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const std::string inThatLocale = probe;
    const Written written = byPrintf(0.5, std::chars_format::scientific, 14);
    const Written spacing = byPrintf(33.49, std::chars_format::fixed, 2);
    EXPECT_EQ(uselocale(before), portuguese) << "the locale in use must be given back";
    freelocale(portuguese);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(inThatLocale, "0,5") << "the locale must write a comma, or this test shows nothing";
    EXPECT_EQ(written.text, "5.00000000000000e-01");
    EXPECT_EQ(spacing.text, "33.49");
}

}  // namespace
}  // namespace vadorim
