// SPDX-License-Identifier: GPL-3.0-or-later
// The run in one sentence: what it says before the first tick, in
// irrigation and in rain, with water over the surface and with a verdict,
// in the language and with the separator asked for.
#include <gtest/gtest.h>

#include <string>

#include "session/RunSummary.h"

namespace vadorim {
namespace {

TEST(RunSummary, SaysTheDayTheHeadTheIrrigationsAndTheVerdict)
{
    using Point = RunSummaryFacts::Point;
    const struct {
        const char *name;
        RunSummaryFacts facts;
        const char *separator;
        const char *text;
    } cases[] = {
        {"before the first tick", {}, ",", "A simulação ainda não começou."},
        {"irrigation, no answer yet", {Point{152.304, 0.42416617}, 22, false, ""}, ",",
         "Dia 152,30: h no meio do espaçamento = 0,424 m. Irrigações: 22."},
        {"with the verdict", {Point{7.0, 0.1}, 1, false, "Não atende"}, ".",
         "Dia 7.00: h no meio do espaçamento = 0.100 m. Irrigações: 1. Equilíbrio: Não atende."},
        {"rain counts no irrigations", {Point{3.5, 0.0}, std::nullopt, false, "Atende"}, ",",
         "Dia 3,50: h no meio do espaçamento = 0,000 m. Equilíbrio: Atende."},
        {"water over the surface", {Point{200.0, 1.58}, 33, true, "Não atende"}, ",",
         "Dia 200,00: h no meio do espaçamento = 1,580 m. Irrigações: 33. A água aflora na superfície. "
         "Equilíbrio: Não atende."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runSummaryText(c.facts, c.separator, {}), c.text);
    }
}

TEST(RunSummary, IsWordedByTheTranslatorItIsGiven)
{
    const Translator english = [](const char *context, const char *text) -> std::string {
        EXPECT_STREQ(context, kRunSummaryContext);
        const std::string source = text;
        if (source == "Dia %1: h no meio do espaçamento = %2 m.")
            return "Day %1: h at mid-spacing = %2 m.";
        if (source == "Irrigações: %1.")
            return "Irrigations: %1.";
        return source;
    };
    EXPECT_EQ(runSummaryText({RunSummaryFacts::Point{1.25, 0.3}, 2, false, ""}, ".", english),
              "Day 1.25: h at mid-spacing = 0.300 m. Irrigations: 2.");
}

}  // namespace
}  // namespace vadorim
