// SPDX-License-Identifier: GPL-3.0-or-later
// Converting typed texts to numbers and the time to text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/FloatChecks.h"
#include "model/ModelError.h"
#include "model/NumberText.h"

namespace vadorim {
namespace {

struct ParseCase {
    std::string text;
    std::string separator;
    std::optional<long double> value;  // empty: the text must be refused
};

std::string refusal(const std::string &text)
{
    return "'" + text + "' is not a valid floating point value";
}

TEST(ParseFloat, AcceptsTheTypedGrammarAndRefusesEverythingElse)
{
    const ParseCase cases[] = {
        {"38", ",", 38.0L},
        {"0,5", ",", 0.5L},
        {"0.5", ".", 0.5L},
        {"0.5", ",", std::nullopt},   // the other locale's separator
        {"0,5", ".", std::nullopt},
        {"  38  ", ",", 38.0L},       // spaces around
        {"\t38", ",", std::nullopt},  // a tab is not a space
        {"38\t", ",", std::nullopt},
        {"+7", ",", 7.0L},
        {"-7", ",", -7.0L},
        {"- 7", ",", std::nullopt},
        {"1e1", ",", 10.0L},
        {"1E1", ",", 10.0L},
        {"2,5e-1", ",", 0.25L},
        {"5E", ",", 5.0L},            // an exponent without digits reads as none
        {"5e+", ",", 5.0L},
        {"5e-", ",", 5.0L},
        {",", ",", 0.0L},             // a lone separator is 0
        {"-,", ",", 0.0L},
        {"7,", ",", 7.0L},
        {",25", ",", 0.25L},
        {",e3", ",", 0.0L},
        {"", ",", std::nullopt},
        {"   ", ",", std::nullopt},
        {"-", ",", std::nullopt},
        {"+", ",", std::nullopt},
        {"e5", ",", std::nullopt},
        {"E", ",", std::nullopt},
        {"1 000", ",", std::nullopt},  // no thousands separator of any kind
        {"1.000,5", ",", std::nullopt},
        {"1,,5", ",", std::nullopt},
        {"1e5e5", ",", std::nullopt},
        {"NAN", ",", std::nullopt},
        {"INF", ",", std::nullopt},
        {"-inf", ",", std::nullopt},
        {"0x10", ",", std::nullopt},
        {"1e0000000000000000000000000002", ",", 100.0L},  // leading zeros never reach 500
        {"1e499", ",", 1e499L},
        {"1e500", ",", 1e500L},         // the digit that reaches 500 is still read
        {"1e5000", ",", std::nullopt},  // the digit after it is left over
        {"1e4999", ",", std::nullopt},  // read whole, but beyond the wide format
        {"1e-4999", ",", 0.0L},         // too small is silently 0
        {"-0", ",", -0.0L},
        {"0003", ",", 3.0L},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text [" + c.text + "] separator [" + c.separator + "]");
        if (c.value) {
            EXPECT_EQ(parseFloat(c.text, c.separator), *c.value);
        } else {
            try {
                parseFloat(c.text, c.separator);
                ADD_FAILURE() << "accepted";
            } catch (const ModelError &e) {
                EXPECT_EQ(e.what(), refusal(c.text));
            }
        }
    }
}

TEST(ParseFloat, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(parseFloat("-0", ",")));
    EXPECT_FALSE(std::signbit(parseFloat("0", ",")));
}

TEST(ParseFloat, RoundsLongMantissasCorrectlyInTheWideFormat)
{
    // A thousand digits must neither be cut nor crash the conversion.
    const std::string thousandNines(1000, '9');
    EXPECT_EQ(parseFloat(thousandNines + "e-1000", ","), 1.0L);
    EXPECT_EQ(parseFloat("0," + std::string(400, '0') + "1e401", ","), 1.0L);
    // 0.1 is not a double: the wide result keeps more of it than a double would.
    EXPECT_NE(parseFloat("0,1", ","), static_cast<long double>(0.1));
    EXPECT_EQ(static_cast<double>(parseFloat("0,1", ",")), 0.1);
}

TEST(ParseFloat, ReadsAMultiByteSeparator)
{
    EXPECT_EQ(parseFloat("1\u066B5", "\u066B"), 1.5L);
    EXPECT_THROW(parseFloat("1.5", "\u066B"), ModelError);
}

TEST(StoreDouble, RefusesWhatConvertsButDoesNotFitADouble)
{
    EXPECT_THROW(
        {
            try {
                storeDouble(parseFloat("1e400", ","));
            } catch (const ModelError &e) {
                EXPECT_STREQ(e.what(), "Floating point overflow");
                throw;
            }
        },
        ModelError);
    EXPECT_THROW(storeDouble(-1e309L), ModelError);
    // Just below DBL_MAX + half an ulp still rounds to DBL_MAX.
    EXPECT_EQ(storeDouble(0x1.fffffffffffff7fep1023L), 0x1.fffffffffffffp1023);
    EXPECT_THROW(storeDouble(0x1.fffffffffffff8p1023L), ModelError);
    // Too small for a double is rounded, possibly to 0, without failing.
    EXPECT_EQ(storeDouble(1e-400L), 0.0);
}

TEST(RoundToInt64, TiesGoToTheEvenNeighbour)
{
    const struct {
        long double value;
        std::int64_t rounded;
    } cases[] = {
        {40.5L, 40}, {41.5L, 42}, {-40.5L, -40}, {0.5L, 0}, {1.5L, 2}, {2.4999L, 2}, {152.0L, 152},
        {0x1.fffffffffffffffcp62L, INT64_C(0x7fffffffffffffff)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(roundToInt64(c.value), c.rounded);
    }
    EXPECT_THROW(roundToInt64(0x1p63L), ModelError);
    EXPECT_THROW(roundToInt64(0x1.fffffffffffffffep62L), ModelError);  // 2^63 - 0.5 rounds up to 2^63
    EXPECT_THROW(roundToInt64(-0x1p63L), ModelError);
}

struct FormatCase {
    double value;
    std::string separator;
    std::string text;
};

TEST(FormatFloat, UsesFifteenDigitsAndFixedNotationWhereItFits)
{
    const FormatCase cases[] = {
        {0.0, ",", "0"},
        {0.01, ",", "0,01"},
        {0.01, ".", "0.01"},
        {1.0, ",", "1"},
        {38.0, ",", "38"},
        {-2.5, ",", "-2,5"},
        {0.1 + 0.2, ",", "0,3"},  // 0.30000000000000004 has 17 digits
        {0.82 + 1e-15, ",", "0,820000000000001"},
        {2.99999999999998, ",", "2,99999999999998"},
        {123456789012345.0, ",", "123456789012345"},
        {999999999999999.0, ",", "999999999999999"},
        {1e15, ",", "1E15"},
        {9999999999999999.0, ",", "1E16"},  // rounds up to 16 digits before the notation is chosen
        {1.5e20, ",", "1,5E20"},
        {0.0001, ",", "0,0001"},
        {0.00012345, ",", "0,00012345"},
        {0.00001, ",", "1E-5"},
        {-1.25e-7, ",", "-1,25E-7"},
        {1e-300, ",", "1E-300"},
        {1.7976931348623157e308, ",", "1,79769313486232E308"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatFloat(c.value, c.separator).view(), c.text);
    }
}

TEST(FormatFloat, AccumulatedTimeShowsItsRoundingError)
{
    double t = 0;
    for (int tick = 1; tick < 83; ++tick)
        t = storeDouble(t + 0.01L);
    EXPECT_EQ(formatFloat(t, ",").view(), "0,820000000000001");
}

TEST(FormatValueMark, RoundsToThreeDecimalsAndGroupsTheThousands)
{
    struct Case {
        double value;
        std::string decimal;
        std::string text;
    };
    const Case cases[] = {
        {0.0, ",", "0"},
        {-0.0, ".", "0"},
        {-0.0004, ".", "0"},  // rounds to -0.000
        {0.0005, ".", "0.001"},  // the double lies just above 0.0005
        {0.1234, ".", "0.123"},
        {2.5, ",", "2,5"},
        {38.0, ",", "38"},
        {999.9996, ",", "1.000"},  // rounding carries into a new group
        {1234.5, ".", "1,234.5"},
        {1234.5, ",", "1.234,5"},
        {-1000.0, ".", "-1,000"},
        {-123456.7891, ",", "-123.456,789"},
        {1e15, ".", "1,000,000,000,000,000"},
        {1e22, ".", "10,000,000,000,000,000,000,000"},  // exactly a double
        {std::numeric_limits<double>::infinity(), ".", "inf"},
        {std::numeric_limits<double>::quiet_NaN(), ",", "nan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatValueMark(c.value, c.decimal, groupSeparatorBeside(c.decimal)), c.text);
    }

    // The largest double, all 309 of its digits in groups of three.
    const std::string largest = formatValueMark(std::numeric_limits<double>::max(), ".", ",");
    EXPECT_EQ(largest.size(), 309u + 102u);
    EXPECT_EQ(largest.substr(0, 23), "179,769,313,486,231,570");
}

TEST(FormatInteger, WritesPlainDecimals)
{
    EXPECT_EQ(formatInteger(0).view(), "0");
    EXPECT_EQ(formatInteger(2).view(), "2");
    EXPECT_EQ(formatInteger(-2147483647 - 1).view(), "-2147483648");
}

}  // namespace
}  // namespace vadorim
