// SPDX-License-Identifier: GPL-3.0-or-later
// The command line itself: bad options refused with status 2 and a message
// naming them, the two ways of giving a value, and the help text.
#include <gtest/gtest.h>

#include <sstream>

#include "model/DefaultInputs.h"
#include "model/InputTable.h"
#include "tests/sim/SimProcess.h"

namespace vadorim::testing {
namespace {

// Every case must end with status 2, write nothing to standard output, and name the offending
// argument on standard error. The cases cover an unknown option, a bare value with no option, an
// option with no value, mode values written in other case, counts that are negative, non-digit,
// exponent, empty, signed or too large, --every 0, malformed --at actions, and an --at tick of 0
// or past the run's last tick (11 with --ticks 10). They also cover separators other than one
// allowed character, --formato values in other case, and chart paths that are empty or cannot be
// created.
TEST(BadOptions, AreRefusedWithAMessageNamingThem)
{
    // Each case pairs an argument list with the text that the error message must contain.
    const struct {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"--bogus", "1"}, "--bogus"},
        {{"--l", "38"}, "--l"},
        {{"38"}, "38"},
        {{"--K"}, "--K"},
        {{"--mode", "seca"}, "--mode"},
        {{"--mode", "Chuva"}, "--mode"},
        {{"--ticks", "-1"}, "--ticks"},
        {{"--ticks", "abc"}, "--ticks"},
        {{"--ticks", "1e3"}, "--ticks"},
        {{"--ticks", ""}, "--ticks"},
        {{"--ticks", "99999999999999999999999"}, "--ticks"},
        {{"--every", "0"}, "--every"},
        {{"--every", "+5"}, "--every"},
        {{"--at", "5"}, "--at"},
        {{"--at", "x:ligar"}, "--at"},
        {{"--at", "0:ligar"}, "--at"},
        {{"--at", "5:desligar"}, "--at"},
        {{"--at", "5:Q=1"}, "--at"},
        {{"--at", "5:l=1"}, "--at"},
        {{"--at", "800:nova"}, "--at"},
        {{"--ticks", "10", "--at", "11:ligar"}, "--at"},
        {{"--decimal-separator", ";"}, "--decimal-separator"},
        {{"--decimal-separator", ",,"}, "--decimal-separator"},
        {{"--chart-out", ""}, "--chart-out"},
        {{"--formato", "xlsx"}, "--formato"},
        {{"--formato", "CSV"}, "--formato"},
        {{"--formato", ""}, "--formato"},
        {{"--formato"}, "--formato"},
        {{"--chart-out", "/nonexistent-dir/chart.csv"}, "--chart-out"},
    };
    for (const auto &c : cases) {
        // Each argument is wrapped in brackets so that an empty argument still shows in the trace,
        // as "[--ticks] [] ".
        std::string label;
        for (const std::string &arg : c.args)
            label += "[" + arg + "] ";
        SCOPED_TRACE(label);
        const SimResult result = runSim(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // A search rather than an exact match, so only the naming of the option is pinned, not the
        // wording around it.
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

// "--name value" and "--name=value" must give byte-identical output, and a value that starts with
// a dash, as "-0,5", is taken as the value of --K, not read as an option.
TEST(OptionValues, EqualsFormAndDashedValuesAreTakenAsTyped)
{
    // The comma separator is what lets "-0,5" parse as a number at all.
    const auto spaced = runSim({"--decimal-separator", ",", "--ticks", "5", "--K", "-0,5"});
    const auto joined = runSim({"--decimal-separator=,", "--ticks=5", "--K=-0,5"});
    // Only the spaced run is checked for success; the equality below then holds the joined run to
    // the same output.
    ASSERT_EQ(spaced.status, 0) << spaced.err;
    EXPECT_EQ(spaced.out, joined.out);
    // A negative conductivity: the reaction factor is negative from the first tick.
    EXPECT_LT(readDouble(tickRows(spaced)[0][kAlpha]), 0.0);
}

// Spaces around an input's text are accepted, and in an --at setting only the first '=' splits
// name from value, so "K=a=b" gives K the text "a=b".
TEST(OptionValues, AnInputTextMayHoldSpacesAndEqualsSigns)
{
    const SimResult spaced = runSim({"--decimal-separator", ",", "--ticks", "2", "--L", "  38 "});
    EXPECT_EQ(spaced.status, 0) << spaced.err;
    const SimResult equals = runSim({"--decimal-separator", ",", "--ticks", "2", "--at", "2:K=a=b"});
    // The whole standard error is pinned: the bad value is reported with its tick number and
    // nothing else is written there.
    EXPECT_EQ(equals.err, "tick 2: 'a=b' is not a valid floating point value\n");
}

// The help must start with the usage line and list each option indented by two spaces.
TEST(Help, DescribesEveryOptionInPortuguese)
{
    const SimResult result = runSim({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("Uso: vadorim-sim")) << result.out;
    for (const char *option : {"--L", "--K", "--R", "--mi", "--TR", "--D", "--P", "--N", "--mode", "--ticks",
                               "--at", "--decimal-separator", "--every", "--chart-out", "--analise", "--formato",
                               "--cenario", "--help", "--version"}) {
        SCOPED_TRACE(option);
        // The trailing space keeps "--D" from matching inside a longer option name, and "--L"
        // inside "--lang".
        EXPECT_NE(result.out.find(std::string("  ") + option + " "), std::string::npos);
    }
}

TEST(Help, GivesEachInputsDefaultInEitherLanguage)
{
    // The help is written, not made from the inputs' table: a default changed
    // there must be changed here too. Each language writes its own decimal mark.
    const struct {
        std::vector<std::string> args;
        const char *separator;
    } cases[] = {{{"--help"}, ","}, {{"--lang", "en", "--help"}, "."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.separator);
        const SimResult result = runSim(c.args);
        ASSERT_EQ(result.status, 0) << result.err;
        for (const InputInfo &info : kInputs) {
            SCOPED_TRACE(info.name);
            // Exactly one help line may start with an input's option, and that line must end with
            // its default in parentheses, written with the language's mark.
            const std::string option = "  --" + std::string(info.name) + " ";
            const std::string lastWords = "(" + defaultInputText(info.input, c.separator) + ")";
            std::istringstream lines(result.out);
            int found = 0;
            for (std::string line; std::getline(lines, line);) {
                if (line.starts_with(option)) {
                    ++found;
                    EXPECT_TRUE(line.ends_with(lastWords)) << line;
                }
            }
            EXPECT_EQ(found, 1);
        }
    }
}

// --version wins wherever it stands, before or after other options, even --analise: only the
// release line is printed, with status 0.
TEST(Version, NamesTheReleaseAndRunsNothing)
{
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--version"}, {"--ticks", "5", "--version"}, {"--version", "--analise"}}) {
        SCOPED_TRACE(args.size());
        const SimResult result = runSim(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "vadorim " VADORIM_RELEASE "\n");
        EXPECT_EQ(result.err, "");
    }
}

}  // namespace
}  // namespace vadorim::testing
