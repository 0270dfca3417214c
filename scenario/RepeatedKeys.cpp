// SPDX-License-Identifier: GPL-3.0-or-later
// A single pass over the text: a stack with one level per open object or
// array, and for each object the keys read so far, spelled out (escapes
// decoded) so that two ways of writing one key are seen as the same.

#include "scenario/RepeatedKeys.h"

#include "scenario/JsonString.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <set>
#include <vector>

namespace vadorim {

namespace {

class StringReader {
public:
    explicit StringReader(std::string_view json) : json_(json) {}

    // Reads the string whose opening quote is at `at`; returns the position
    // of its closing quote (the end of the text when there is none).
    std::size_t read(std::size_t at)
    {
        spelled_.clear();
        std::size_t k = at + 1;
        while (k < json_.size() && json_[k] != '"') {
            if (json_[k] != '\\') {
                spelled_ += json_[k++];
                continue;
            }
            if (k + 1 >= json_.size()) {
                k = json_.size();
                break;
            }
            const char escape = json_[k + 1];
            k += 2;
            switch (escape) {
            case 'b': spelled_ += '\b'; break;
            case 'f': spelled_ += '\f'; break;
            case 'n': spelled_ += '\n'; break;
            case 'r': spelled_ += '\r'; break;
            case 't': spelled_ += '\t'; break;
            case 'u': k = readUnicode(k); break;
            default: spelled_ += escape; break;  // \" \\ \/
            }
        }
        written_ = json_.substr(at + 1, std::min(k, json_.size()) - at - 1);
        return std::min(k, json_.size());
    }

    const std::string &spelled() const { return spelled_; }
    std::string_view written() const { return written_; }

private:
    // The four hex digits at `at`, or -1.
    long unit(std::size_t at) const
    {
        if (at + 4 > json_.size())
            return -1;
        long value = 0;
        for (std::size_t k = at; k < at + 4; ++k) {
            const int digit = hexDigit(json_[k]);
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // A \u escape whose digits start at `at`, joined with a following low
    // surrogate when it is a high one; returns the position after it.
    std::size_t readUnicode(std::size_t at)
    {
        const long first = unit(at);
        if (first < 0)
            return at;
        std::size_t next = at + 4;
        char32_t code = char32_t(first);
        if (first >= 0xD800 && first <= 0xDBFF && next + 1 < json_.size() && json_[next] == '\\' &&
            json_[next + 1] == 'u') {
            const long second = unit(next + 2);
            if (second >= 0xDC00 && second <= 0xDFFF) {
                code = 0x10000 + ((char32_t(first) - 0xD800) << 10) + (char32_t(second) - 0xDC00);
                next += 6;
            }
        }
        appendUtf8(spelled_, code);
        return next;
    }

    std::string_view json_;
    std::string spelled_;
    std::string_view written_;
};

struct Level {
    bool object = false;
    bool keyNext = false;  // in an object, the next string is a key
    std::set<std::string> keys;
};

}  // namespace

std::optional<std::string> firstRepeatedKey(std::string_view json)
{
    std::vector<Level> levels;
    StringReader strings(json);
    for (std::size_t k = 0; k < json.size(); ++k) {
        switch (json[k]) {
        case '{':
            levels.push_back({true, true, {}});
            break;
        case '[':
            levels.push_back({false, false, {}});
            break;
        case '}':
        case ']':
            if (!levels.empty())
                levels.pop_back();
            break;
        case ',':
            if (!levels.empty() && levels.back().object)
                levels.back().keyNext = true;
            break;
        case '"': {
            k = strings.read(k);
            // A string cut short by the end of the text is no key.
            if (k >= json.size() || levels.empty() || !levels.back().keyNext)
                break;
            Level &level = levels.back();
            level.keyNext = false;
            if (!level.keys.insert(strings.spelled()).second)
                return std::string(strings.written());
            break;
        }
        default:
            break;  // numbers, literals, colons and spaces say nothing about keys
        }
    }
    return std::nullopt;
}

}  // namespace vadorim
