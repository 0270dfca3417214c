// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Utf8Text.h"

namespace vadorim {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Reading byte(at) needs at < text.size(). An ASCII byte is its own character. For any other lead
// byte, its range sets the length and the payload bits, and each continuation byte then shifts in
// six more bits. For example, E2 82 AC gives 2, then (2 << 6) | 2 = 130, then (130 << 6) | 0x2C =
// 0x20AC.
std::optional<Utf8Char> utf8CharAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return Utf8Char{lead, 1};

    // The length the lead byte announces, the bits it carries, and the range
    // the second byte must fall in so that the code is neither overlong, nor a
    // surrogate, nor past U+10FFFF.
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only start overlong two-byte forms. Stray
    // continuation bytes (80 to BF) and F5 and above fall to the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return std::nullopt;
    }
    // Checking the length before the loop keeps every continuation read inside text.
    if (text.size() - at < length)
        return std::nullopt;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(byte(at + k)))
            return std::nullopt;
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    return Utf8Char{code, length};
}

// The code's range picks the byte count. U+FFFD, for example, becomes EF BF BD: 0xE0 | 0xF, then
// 0x80 | 0x3F, then 0x80 | 0x3D.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

std::string wellFormedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // A byte that starts no character advances k by one only. So a cut-short E2 82 at the end of
    // the text yields two replacements, one per byte.
    for (std::size_t k = 0; k < text.size();) {
        if (const std::optional<Utf8Char> c = utf8CharAt(text, k)) {
            out.append(text.substr(k, c->length));
            k += c->length;
        } else {
            appendUtf8(out, kReplacementCharacter);
            ++k;
        }
    }
    return out;
}

// Counts every byte that is not a continuation byte. This equals the character count only for
// well-formed input.
std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += isContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

}  // namespace vadorim
