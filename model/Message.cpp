// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Message.h"

namespace vadorim {

std::string fillMessage(const std::string &text, const std::vector<std::string> &values)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '%' && k + 1 < text.size() && text[k + 1] >= '1' && text[k + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[k + 1] - '1');
            if (index < values.size()) {
                out += visibleText(values[index]);
                ++k;
                continue;
            }
        }
        out += text[k];
    }
    return out;
}

std::string visibleText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

std::string Message::filled() const
{
    return fillMessage(text, values);
}

}  // namespace vadorim
