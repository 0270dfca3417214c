// SPDX-License-Identifier: GPL-3.0-or-later
// --cenario refuses what is not a scenario file at once and in true words: a
// named pipe, a folder or a device, standard input past the limit, a file's
// faults without the hint to --help, which only helps with a bad option; and a
// NUL in an input's text is shown in the message instead of cutting it short.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "scenario/ScenarioFile.h"
#include "tests/sim/SimProcess.h"
#include "tests/sim/SpecialFiles.h"

namespace vadorim::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The bound within which a refusal must come; a run that blocks, as on a FIFO, would exceed it.
constexpr auto kPromptly = 1s;
constexpr std::string_view kHelpHint = "Use vadorim-sim --help para ver as opções.";

std::string scenarioWith(const std::string &version, const std::string &l, const std::string &extra = {})
{
    return R"({"versao": )" + version + R"(, "modo": "irrigacao", "entradas": {"L": ")" + l +
           R"(", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3")" + extra + "}}";
}

class ScenarioRefusal : public ::testing::Test {
protected:
    // Writes the bytes in binary mode, so they reach the file unchanged, and returns the path; the
    // file is removed along with dir_.
    std::string written(const char *name, const std::string &bytes)
    {
        const std::string path = dir_.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TempDir dir_;
};

// Opening a FIFO for reading waits for a writer, so the program must tell these kinds of path
// apart before it tries to read them.
TEST_F(ScenarioRefusal, APipeAFolderAndADeviceAreRefusedAtOnceByWhatTheyAre)
{
    const std::string fifo = dir_.file("pipe.vadorim.json");
    makeFifo(fifo);
    const struct {
        std::string path;
        const char *says;
    } cases[] = {
        {fifo, "é um pipe nomeado (FIFO), não um arquivo comum"},
        {dir_.path(), "é uma pasta, não um arquivo"},
        {"/dev/zero", "é um dispositivo de caracteres, não um arquivo comum"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto start = Clock::now();
        SimResult result;
        {
            // The braces end the guard before the timing and message checks. fired() being true
            // means the run had to be released from the pipe.
            HangGuard guard(kPromptly, [&fifo] { releaseReaderOf(fifo); });
            result = runSim({"--cenario", c.path});
            EXPECT_FALSE(guard.fired()) << "vadorim-sim blocked";
        }
        EXPECT_LT(Clock::now() - start, kPromptly);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The message is pinned exactly: program name, option, the path in quotes, then the kind
        // of file it is.
        EXPECT_EQ(result.err, "vadorim-sim: --cenario: cenário '" + c.path + "': " + c.says + "\n");
    }
}

// "-" reads the scenario from standard input. Here standard input is the saved file, and the
// output must match a run that names that file.
TEST_F(ScenarioRefusal, StandardInputIsReadAsAFileWithinTheSameLimit)
{
    const std::string path = written("aula.vadorim.json", scenarioWith("1", "25"));
    const SimResult fromFile = runSim({"--ticks", "300", "--decimal-separator", ",", "--cenario", path});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    const SimResult fromInput = runSim({"--ticks", "300", "--decimal-separator", ",", "--cenario", "-"}, "C", {}, path);
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);

    const struct {
        const char *input;
        const char *says;
    } cases[] = {
        {"/dev/zero", "o arquivo passa de 1 MB e não é um cenário"},
        {"/dev/null", "o arquivo está vazio"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        const auto start = Clock::now();
        const SimResult result = runSim({"--cenario", "-"}, "C", {}, c.input);
        EXPECT_LT(Clock::now() - start, kPromptly);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, std::string("vadorim-sim: --cenario: cenário '-': ") + c.says + "\n");
    }
}

// The hint follows only command-line mistakes (unknown option, bad count, empty file name, a
// second --cenario). Faults in the file end with status 2 and no hint, and inputs that fail while
// running or analysing end with status 1 and no hint.
TEST_F(ScenarioRefusal, TheHelpHintFollowsABadOptionOnly)
{
    const std::string good = written("aula.vadorim.json", scenarioWith("1", "38"));
    const struct {
        const char *label;
        std::vector<std::string> args;
        int status;
        bool hint;
    } cases[] = {
        {"unknown option", {"--nada"}, 2, true},
        {"bad count", {"--ticks", "x"}, 2, true},
        {"no file name", {"--cenario", ""}, 2, true},
        {"two scenarios", {"--cenario", good, "--cenario", good}, 2, true},
        {"missing file", {"--cenario", dir_.file("nao-existe.vadorim.json")}, 2, false},
        {"not JSON", {"--cenario", written("texto.vadorim.json", "L=38")}, 2, false},
        {"repeated key", {"--cenario", written("dupla.vadorim.json", scenarioWith("1", "38", R"(, "K": "9")"))}, 2, false},
        {"other version", {"--cenario", written("v3e9.vadorim.json", scenarioWith("3e9", "38"))}, 2, false},
        {"failing tick", {"--L", "abc", "--ticks", "3"}, 1, false},
        {"failing analysis", {"--L", "abc", "--analise"}, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const SimResult result = runSim(c.args);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.err.find(kHelpHint) != std::string::npos, c.hint) << result.err;
    }
}

TEST_F(ScenarioRefusal, ANulInAnInputIsShownAndTheMessageGoesOn)
{
    const struct {
        std::string l;
        const char *shown;
    } cases[] = {
        {"3\\u00008", "'3\\08'"},
        {"\\u0000", "'\\0'"},
        {"38\\u0000", "'38\\0'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string path = written("nul.vadorim.json", scenarioWith("1", c.l));
        const SimResult run = runSim({"--ticks", "2", "--cenario", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string("tick 1: ") + c.shown + " is not a valid floating point value\n");
        const SimResult analysis = runSim({"--analise", "--cenario", path});
        EXPECT_EQ(analysis.status, 1);
        // The analysis message is searched, not matched whole, since only the shown value and its
        // ending are pinned there.
        EXPECT_NE(analysis.err.find(std::string(c.shown) + " is not a valid floating point value\n"), std::string::npos)
            << analysis.err;
    }
}

TEST_F(ScenarioRefusal, RefusalsAreWordedInTheLanguageChosen)
{
    const std::string fifo = dir_.file("pipe.vadorim.json");
    makeFifo(fifo);
    const std::string repeated = written("dupla.vadorim.json", scenarioWith("1", "38", R"(, "K": "9")"));
    const struct {
        std::string path;
        const char *english;
    } cases[] = {
        {fifo, "it is a named pipe (FIFO), not a regular file"},
        {repeated, "the key \"K\" appears twice in the same object"},
        {written("v3e9.vadorim.json", scenarioWith("3e9", "38")),
         "it is of version 3000000000 of the format; this program reads version 1"},
        // Not JSON: the program's own words, where an editor finds the fault.
        {written("ruim.vadorim.json", "{\n  \"versao\" 1}"),
         "it is not a valid JSON file, at line 2, column 12: “:” is missing after a key"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // A guard is set up for each case, though only the FIFO case can block.
        HangGuard guard(kPromptly, [&fifo] { releaseReaderOf(fifo); });
        // With --lang en every refusal is worded in English, including the version, which is
        // printed as the whole number 3000000000.
        const SimResult result = runSim({"--lang", "en", "--cenario", c.path});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "vadorim-sim: --cenario: scenario '" + c.path + "': " + c.english + "\n");
    }
}

}  // namespace
}  // namespace vadorim::testing
