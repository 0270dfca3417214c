// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON the page parses: any byte a user can type comes out escaped into
// valid JSON, and numbers read back as the very doubles.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "web/core/JsonText.h"

namespace vadorim::web {
namespace {

// NUL, the other bytes below 0x20 and the quote and backslash come out escaped, while 0x7f and
// UTF-8 bytes pass through raw. The NUL case is built with an explicit length of 8 so the string
// keeps the NUL.
TEST(JsonText, EscapesWhatJsonDoesNotTakeAsItIs)
{
    const struct {
        std::string text;
        const char *json;
    } cases[] = {
        {"38", R"("38")"},
        {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"},
        {"line\nbreak\r\ttab", R"("line\nbreak\r\ttab")"},
        {std::string("nul\0here", 8), R"("nul\u0000here")"},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {"Espaçamento ≥ 100 km", "\"Espaçamento ≥ 100 km\""},  // UTF-8 passes through
        {"", R"("")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(jsonString(c.text), c.json);
    }
}

// Each finite double is written with 17 significant digits and no trailing zeros, so 0.1 gives
// 0.10000000000000001 and 0 gives 0. Negative zero keeps its sign. Infinities and NaN become null,
// which JSON has in place of such numbers.
TEST(JsonText, NumbersReadBackExactlyAndWhatIsNotANumberIsNull)
{
    const struct {
        double value;
        const char *json;
    } cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {0.1, "0.10000000000000001"},
        {33.49, "33.490000000000002"},
        {1e300, "1.0000000000000001e+300"},
        {5e-324, "4.9406564584124654e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        JsonText json;
        json.number(c.value);
        EXPECT_EQ(json.text(), c.json);
    }
}

TEST(JsonText, MembersAndElementsAreSeparatedByCommas)
{
    JsonText json;
    json.beginObject();
    // An empty optional writes null. The writer puts the comma itself between siblings, never
    // right after an opening bracket or a key.
    json.key("a").beginArray().integer(1).number(std::optional<double>()).boolean(false).endArray();
    json.key("b").beginObject().endObject();
    json.key("c").beginArray().beginObject().key("d").null().endObject().beginObject().endObject().endArray();
    json.key("e").string("x");
    json.endObject();
    EXPECT_EQ(json.text(), R"({"a":[1,null,false],"b":{},"c":[{"d":null},{}],"e":"x"})");
}

}  // namespace
}  // namespace vadorim::web
