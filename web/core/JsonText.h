// SPDX-License-Identifier: GPL-3.0-or-later
// A JSON text written piece by piece, for what the core hands the page as
// plain data: strings escaped so that any byte a user typed (a quote, a
// control character, a NUL) comes out as valid JSON, numbers with 17
// significant digits so JSON.parse gives back the very double, and a number
// that is not finite written as null, which JSON has in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vadorim::web {

class JsonText {
public:
    JsonText &beginObject();
    JsonText &endObject();
    JsonText &beginArray();
    JsonText &endArray();
    // The name of the next member of the object being written.
    JsonText &key(std::string_view name);

    JsonText &string(std::string_view value);
    JsonText &number(double value);
    JsonText &integer(std::int64_t value);
    JsonText &boolean(bool value);
    JsonText &null();
    // The value, or null when there is none.
    JsonText &number(const std::optional<double> &value);

    const std::string &text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    // A comma before every value but the first of its object or array.
    void beforeValue();

    std::string text_;
    bool needsComma_ = false;
};

// `value` as a JSON string literal, quotes included.
std::string jsonString(std::string_view value);

}  // namespace vadorim::web
