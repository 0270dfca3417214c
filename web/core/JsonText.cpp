// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/JsonText.h"

#include <charconv>
#include <cmath>

#include "model/DoubleChars.h"

namespace vadorim::web {

namespace {

void appendEscaped(std::string &out, std::string_view value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

}  // namespace

std::string jsonString(std::string_view value)
{
    std::string out;
    out.reserve(value.size() + 2);
    appendEscaped(out, value);
    return out;
}

void JsonText::beforeValue()
{
    if (needsComma_)
        text_ += ',';
    needsComma_ = true;
}

JsonText &JsonText::beginObject()
{
    beforeValue();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

JsonText &JsonText::endObject()
{
    text_ += '}';
    needsComma_ = true;
    return *this;
}

JsonText &JsonText::beginArray()
{
    beforeValue();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

JsonText &JsonText::endArray()
{
    text_ += ']';
    needsComma_ = true;
    return *this;
}

JsonText &JsonText::key(std::string_view name)
{
    beforeValue();
    appendEscaped(text_, name);
    text_ += ':';
    // The member's value follows the colon directly.
    needsComma_ = false;
    return *this;
}

JsonText &JsonText::string(std::string_view value)
{
    beforeValue();
    appendEscaped(text_, value);
    return *this;
}

JsonText &JsonText::number(double value)
{
    if (!std::isfinite(value))
        return null();
    beforeValue();
    char digits[32];
    const auto written = doubleToChars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
    text_.append(digits, written.ptr);
    return *this;
}

JsonText &JsonText::number(const std::optional<double> &value)
{
    return value ? number(*value) : null();
}

JsonText &JsonText::integer(std::int64_t value)
{
    beforeValue();
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, written.ptr);
    return *this;
}

JsonText &JsonText::boolean(bool value)
{
    beforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonText &JsonText::null()
{
    beforeValue();
    text_ += "null";
    return *this;
}

}  // namespace vadorim::web
