// SPDX-License-Identifier: GPL-3.0-or-later
// A NUL anywhere in an input's text reaches the user whole: the failing tick's
// message names the entire text with each NUL shown as \0, so that handing it
// on as a C string (what(), printf, a translation's key) cuts nothing off.
// Seeded random texts of every kind, with NULs put in at random places.
#include <gtest/gtest.h>

#include <string>

#include "tests/hardening/RandomTexts.h"
#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

std::string shown(const std::string &text)
{
    std::string out;
    for (const char c : text)
        out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

TEST(NulText, AFailingTickNamesTheWholeTextWithEachNulShown)
{
    RandomTexts texts(20260117, ',');
    for (int k = 0; k < FormControls::kInputCount; ++k) {
        const auto input = static_cast<Input>(k);
        for (int run = 0; run < 40; ++run) {
            std::string text = texts.anyText(input);
            for (int nuls = texts.between(1, 3); nuls > 0; --nuls)
                text.insert(std::size_t(texts.between(0, int(text.size()))), 1, '\0');
            SCOPED_TRACE(std::string(inputName(input)) + " " + shown(text));
            SimulationRig rig;
            rig.type(input, text);
            rig.start();
            EXPECT_EQ(rig.failingTick(), "'" + shown(text) + "' is not a valid floating point value");
        }
    }
}

}  // namespace
}  // namespace vadorim::testing
