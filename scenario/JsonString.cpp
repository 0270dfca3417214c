// SPDX-License-Identifier: GPL-3.0-or-later
// A first look goes as far as the closing quote or the first escape,
// checking the UTF-8 on the way; a string with escapes is then read again
// from its start, spelling them out. Where a fault is reported follows the
// reader these files were always read with, byte for byte; the words are ours.

#include "scenario/JsonString.h"

#include "text/TranslatableText.h"
#include "text/Utf8Text.h"

namespace vadorim {

namespace {

// What is wrong where the reading stopped; %1 is the line, %2 the column.
constexpr const char *kIllegalEscape = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: uma barra invertida “\\” seguida do que o "
                "JSON não aceita (escreva “\\\\” para uma barra)");
constexpr const char *kIllegalUtf8 = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: um texto que não está em UTF-8 (salve o "
                "arquivo em UTF-8)");
constexpr const char *kUnterminatedString = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: um texto entre aspas não se fecha antes do "
                "fim do arquivo");

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isHighSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool isLowSurrogate(char32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

JsonString fault(const char *what, std::size_t at)
{
    return {{}, 0, JsonFault{what, at}};
}

// `text` (UTF-8) as a standard JSON string.
std::string standardString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// The characters of a string with escapes, in UTF-8, pairing the halves of
// a surrogate pair escaped one after the other.
class SpelledString {
public:
    void add(char32_t code)
    {
        if (isLowSurrogate(code) && high_ != 0) {
            appendUtf8(text_, 0x10000 + ((high_ - 0xD800) << 10) + (code - 0xDC00));
            high_ = 0;
            return;
        }
        settleHigh();
        if (isHighSurrogate(code))
            high_ = code;
        else if (isLowSurrogate(code))
            text_ += '?';
        else
            appendUtf8(text_, code);
    }

    const std::string &text()
    {
        settleHigh();
        return text_;
    }

private:
    void settleHigh()
    {
        if (high_ != 0)
            text_ += '?';
        high_ = 0;
    }

    std::string text_;
    char32_t high_ = 0;  // a high half waiting for its low one
};

// The escape whose backslash is at `k`, which is moved past it; none, with
// `k` where the reading stopped, when it is no escape.
std::optional<char32_t> escape(std::string_view text, std::size_t &k)
{
    if (++k >= text.size())
        return std::nullopt;
    const char escaped = text[k++];
    switch (escaped) {
    case 'b': return U'\b';
    case 'f': return U'\f';
    case 'n': return U'\n';
    case 'r': return U'\r';
    case 't': return U'\t';
    case 'u': break;
    default: return char32_t(static_cast<unsigned char>(escaped));  // \" \\ \/ and any other
    }
    if (k + 4 > text.size())
        return std::nullopt;
    char32_t code = 0;
    for (const std::size_t end = k + 4; k < end; ++k) {
        const int digit = hexDigit(text[k]);
        if (digit < 0)
            return std::nullopt;
        code = code * 16 + char32_t(digit);
    }
    return code;
}

}  // namespace

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

JsonString readJsonString(std::string_view text, std::size_t start, JsonStringRole role)
{
    const std::size_t size = text.size();
    std::size_t k = start;
    bool escaped = false;
    while (k < size && text[k] != '"') {
        if (text[k] == '\\') {
            escaped = true;
            break;
        }
        const std::optional<Utf8Char> c = utf8CharAt(text, k);
        if (!c)
            return fault(kIllegalUtf8, k);
        k += c->length;
    }
    // The quote that ends a string is never the last byte of a document.
    if (k + 1 >= size)
        return fault(kUnterminatedString, k + 1);
    if (!escaped) {
        std::string_view plain = text.substr(start, k - start);
        if (role == JsonStringRole::Value && plain.starts_with(kByteOrderMark))
            plain.remove_prefix(kByteOrderMark.size());
        return {standardString(plain), k + 1, std::nullopt};
    }

    SpelledString spelled;
    k = start;
    while (k < size && text[k] != '"') {
        if (text[k] == '\\') {
            const std::optional<char32_t> code = escape(text, k);
            if (!code)
                return fault(kIllegalEscape, k);
            spelled.add(*code);
            continue;
        }
        const std::optional<Utf8Char> c = utf8CharAt(text, k);
        if (!c)
            return fault(kIllegalUtf8, k);
        spelled.add(c->code);
        k += c->length;
    }
    if (k + 1 >= size)
        return fault(kUnterminatedString, k + 1);
    return {standardString(spelled.text()), k + 1, std::nullopt};
}

}  // namespace vadorim
