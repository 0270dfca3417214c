// SPDX-License-Identifier: GPL-3.0-or-later
// The − and + steps beside the input boxes: multiples of a round step over the
// typical range, written with the separator in force.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/DefaultInputs.h"
#include "model/InputStep.h"

namespace vadorim {
namespace {

using enum FormControls::Input;

// Fills every slot with its default text in the given separator, taking the slot's index as the
// Input value. This relies on the enum's values running from 0 in slot order, so each test starts
// from a complete, readable table.
InputTexts defaults(std::string_view separator)
{
    InputTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = defaultInputText(static_cast<FormControls::Input>(k), separator);
    return texts;
}

TEST(InputStep, IsTheRoundNumberNearestATenthOfTheTypicalRange)
{
    const struct {
        FormControls::Input input;
        double step;
    } cases[] = {
        {L, 10}, {K, 0.5}, {R, 10}, {mi, 1}, {TR, 1}, {D, 1}, {P, 0.2},
        {N, 1},  // its range runs up to TR, typically 15 days
    };
    for (const auto &c : cases) {
        // The trace prints the input's integer value, so a failing case shows which input it was.
        SCOPED_TRACE(static_cast<int>(c.input));
        EXPECT_DOUBLE_EQ(inputStep(c.input), c.step);
    }
}

// One steppedText call and its expected outcome. A nullopt expected means the call must return no
// text at all. A set tr replaces TR's text only for cases where N's upper end depends on it.
struct StepCase {
    const char *what;
    FormControls::Input input;
    std::string text;
    StepDirection direction;
    std::string separator;
    std::optional<std::string> expected;  // empty: no step
    std::optional<std::string> tr = std::nullopt;  // TR's text, when it matters
};

TEST(SteppedText, MovesToTheNextMultipleWithinTheTypicalRange)
{
    using enum StepDirection;
    // Worked example with L, whose step is 10: from 38, Up rounds to the next multiple (40) and
    // Down to the previous one (30). From 40, which is already a multiple, each direction moves a
    // whole step. The nullopt cases expect no step at a range end or for unreadable text.
    const StepCase cases[] = {
        {"a default up", L, "38", Up, ",", "40"},
        {"a default down", L, "38", Down, ",", "30"},
        {"on a multiple, up", L, "40", Up, ",", "50"},
        {"on a multiple, down", L, "40", Down, ",", "30"},
        {"the separator in force", K, "0,5", Up, ",", "1"},
        {"a decimal written with a comma", P, "1", Up, ",", "1,2"},
        {"a decimal written with a point", P, "1", Up, ".", "1.2"},
        {"a decimal step with no rounding left over", P, "1,4", Up, ",", "1,6"},
        {"a value a hair above a multiple counts as on it", P, "2,2", Down, ",", "2"},
        {"the other locale's separator does not read", K, "0.5", Up, ",", std::nullopt},
        {"a text that does not read", L, "abc", Up, ",", std::nullopt},
        {"an empty box", L, "", Down, ",", std::nullopt},
        {"spaces around read as when typed", L, " 38 ", Up, ",", "40"},
        {"the range's low end, down", L, "10", Down, ",", std::nullopt},
        {"the range's low end, up", L, "10", Up, ",", "20"},
        {"below the range, up to its low end", L, "-1", Up, ",", "10"},
        {"below the range, down", mi, "0", Down, ",", std::nullopt},
        {"the range's high end, up", L, "100", Up, ",", std::nullopt},
        {"the range's high end, down", L, "100", Down, ",", "90"},
        {"above the range, down to its high end", L, "1e400", Down, ",", "100"},
        {"above the range, up", R, "250", Up, ",", std::nullopt},
        {"a low end off the step's multiples, down", K, "0,5", Down, ",", "0,1"},
        {"from the low end off the multiples, up", K, "0,1", Up, ",", "0,5"},
        {"a high end off the step's multiples", P, "2,45", Up, ",", "2,5"},
        {"N's top is TR's value", N, "7", Up, ",", std::nullopt, "7"},
        {"N's top is TR's value, beyond N's", N, "7", Up, ",", "8", "10"},
        {"N's top between multiples", N, "6,2", Up, ",", "6,5", "6,5"},
        {"N's top when TR does not read is TR's typical top", N, "14,5", Up, ",", "15", "abc"},
        {"N with TR under N's low end", N, "3", Down, ",", "1", "0,5"},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from the defaults keeps every other input readable, notably TR, which N's cases
        // read. Only the tested input, and TR when given, are then overwritten.
        InputTexts texts = defaults(c.separator);
        texts[static_cast<std::size_t>(c.input)] = c.text;
        // TR's override comes after the input's own text, so it wins if both name the same slot.
        if (c.tr)
            texts[static_cast<std::size_t>(TR)] = *c.tr;
        // The whole table goes in, not one text, because N's upper end is read from TR's slot.
        EXPECT_EQ(steppedText(c.input, texts, c.direction, c.separator), c.expected);
    }
}

// Up stops at 2,5, the range's high end, which is not a multiple of 0,2: 2,4 Up gives 2,5, then
// nothing. Down from 1 gives 0,8, the low end, then nothing.
TEST(SteppedText, WalksTheWholeRangeInExactDecimalsAndBack)
{
    // Thirteen steps of 0,2 from 0,8 end on 2,5 exactly as written, and back.
    InputTexts texts = defaults(",");
    const auto p = static_cast<std::size_t>(P);
    texts[p] = "0,8";
    std::string walked = texts[p];
    // Each step is written back into the table so the next call starts from it. The loop ends at
    // the first nullopt, the range end.
    while (const std::optional<std::string> next = steppedText(P, texts, StepDirection::Up, ",")) {
        texts[p] = *next;
        walked += " " + *next;
    }
    EXPECT_EQ(walked, "0,8 1 1,2 1,4 1,6 1,8 2 2,2 2,4 2,5");
    // The downward walk must retrace the same decimals and stop on the starting text, not on some
    // nearby value.
    while (const std::optional<std::string> next = steppedText(P, texts, StepDirection::Down, ","))
        texts[p] = *next;
    EXPECT_EQ(texts[p], "0,8");
}

}  // namespace
}  // namespace vadorim
