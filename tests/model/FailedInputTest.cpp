// SPDX-License-Identifier: GPL-3.0-or-later
// A failing tick names the input to blame when one value alone is: a text
// that does not read, nothing to divide by, an axis turned around. When the
// failure comes from several inputs together, none is named.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/model/SimulationFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

TEST(FailedInput, TheTickNamesTheInputWhoseValueFailedIt)
{
    struct Typed {
        Input input;
        const char *text;
    };
    struct Case {
        const char *name;
        std::vector<Typed> typed;
        const char *message;
        std::optional<Input> blamed;
    };
    const Case cases[] = {
        {"a text that does not read", {{Input::K, "abc"}}, "'abc' is not a valid floating point value", Input::K},
        {"a spacing too wide", {{Input::L, "1e300"}}, nullptr, Input::L},
        {"zero porosity", {{Input::mi, "0"}}, "Floating point division by zero", Input::mi},
        {"zero porosity and nothing to move", {{Input::mi, "0"}, {Input::K, "0"}},
         "Invalid floating point operation", Input::mi},
        {"zero spacing", {{Input::L, "0"}}, "Floating point division by zero", Input::L},
        {"negative spacing", {{Input::L, "-5"}}, "Axis Maximum Value must be >= Minimum", Input::L},
        {"drains above the surface", {{Input::P, "-3"}}, "Axis Maximum Value must be >= Minimum", Input::P},
        {"a layer above the drains, deeper than the surface", {{Input::D, "-3"}},
         "Axis Minimum Value must be <= Maximum", Input::D},
        {"both negative", {{Input::P, "-3"}, {Input::D, "-5"}}, nullptr, Input::P},
        {"an overflow of several inputs together", {{Input::K, "1e308"}, {Input::D, "1e10"}}, nullptr,
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimulationRig rig;
        rig.start(3);
        ASSERT_FALSE(rig.simulation.failedInput());
        for (const Typed &t : c.typed)
            rig.type(t.input, t.text);
        const std::string message = rig.failingTick();
        if (c.message) {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_EQ(rig.simulation.failedInput(), c.blamed) << message;
        // Mended, the next tick goes through and blames nobody.
        rig.type(Input::L, "38");
        rig.type(Input::K, "0,5");
        rig.type(Input::mi, "5");
        rig.type(Input::D, "1");
        rig.type(Input::P, "1");
        rig.run(1);
        EXPECT_FALSE(rig.simulation.failedInput());
    }
}

}  // namespace
}  // namespace vadorim::testing
