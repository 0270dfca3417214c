// SPDX-License-Identifier: GPL-3.0-or-later
// Scenario files: what is written reads back exactly, and every bad file gets
// a ScenarioError that names the file and says what is wrong with it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "scenario/ScenarioFile.h"

namespace vadorim {
namespace {

using Problem = ScenarioError::Problem;

// Gives each test a fresh temporary directory, so files written by one test never reach another.
class ScenarioFileTest : public ::testing::Test {
protected:
    // Builds a path inside the temporary directory; the file need not exist.
    std::string path(const char *name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }

    // Writes the given bytes unchanged and returns the path, so each bad-file case is read through
    // readScenario as from disk.
    std::string fileWith(const char *name, const std::string &bytes) const
    {
        const std::string where = path(name);
        QFile file(QString::fromStdString(where));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function returning a value;
        // a failed open is reported and the test goes on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return where;
    }

    QTemporaryDir dir_;
};

// Texts that must be kept verbatim: surrounding spaces, exponent form, a non-number, an empty
// text, a quote and a backslash that need JSON escapes, and multi-byte UTF-8.
Scenario sampleScenario()
{
    Scenario scenario;
    scenario.inputs = {"38", "0,5", " 10 ", "5e0", "abc", "", "1\"2\\3", "três é 3 ✓"};
    scenario.rain = true;
    return scenario;
}

// A valid file with one field replaced by `field` (a JSON member, or nothing).
std::string withField(const std::string &versionMember, const std::string &modeMember, const std::string &inputs)
{
    // An empty member is left out with its comma, e.g. withField("", mode, kGoodInputs) gives a
    // file with no "versao" key.
    std::string json = "{";
    if (!versionMember.empty())
        json += versionMember + ",";
    if (!modeMember.empty())
        json += modeMember + ",";
    return json + "\"entradas\": " + inputs + "}";
}

const std::string kGoodInputs =
    R"({"L": "38", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"})";

std::string inputsWithK(const std::string &k)
{
    // The same inputs as kGoodInputs with K's value spliced in as raw JSON, so K can be a number,
    // null or a malformed string.
    return R"({"L": "38", "K": )" + k + R"(, "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"})";
}

TEST_F(ScenarioFileTest, WrittenScenarioReadsBackExactly)
{
    const std::string where = path("aula.vadorim.json");
    // The same path is written for each mode, so the second write must replace the first file.
    for (const bool rain : {true, false}) {
        SCOPED_TRACE(rain);
        Scenario scenario = sampleScenario();
        scenario.rain = rain;
        writeScenario(where, scenario);
        EXPECT_EQ(readScenario(where), scenario);
    }
    // Texts of exactly the longest length, in characters of two bytes.
    Scenario longest;
    // Each of the eight texts gets kMaxInputTextLength copies of a two-byte letter, so the limit
    // must be counted in characters and not bytes.
    for (std::string &text : longest.inputs)
        for (std::size_t k = 0; k < kMaxInputTextLength; ++k)
            text += "ã";
    writeScenario(where, longest);
    EXPECT_EQ(readScenario(where), longest);
}

TEST_F(ScenarioFileTest, FileHoldsTheVersionTheModeAndTheEightTextsByName)
{
    const std::string json = scenarioJson(sampleScenario());
    const Scenario read = parseScenario(json, "x");
    EXPECT_EQ(read, sampleScenario());
    // The written JSON names each input by its key and writes rain as mode "chuva"; "TR" and "N"
    // carry the sample's fifth and eighth texts.
    for (const char *member : {"\"versao\": 1", "\"modo\": \"chuva\"", "\"L\": \"38\"", "\"K\": \"0,5\"",
                               "\"TR\": \"abc\"", "\"N\": \"três é 3 ✓\""}) {
        SCOPED_TRACE(member);
        EXPECT_NE(json.find(member), std::string::npos) << json;
    }
    // Hand-written files may order the fields as they like and add their own.
    const std::string reordered = R"({"entradas": )" + kGoodInputs +
                                  R"(, "comentario": "aula 3", "modo": "irrigacao", "versao": 1})";
    EXPECT_FALSE(parseScenario(reordered, "x").rain);
    // Nor does a byte-order mark from a Windows editor stop it.
    EXPECT_EQ(parseScenario("\xEF\xBB\xBF" + json, "x"), sampleScenario());
}

TEST_F(ScenarioFileTest, FileIsWrittenByteForByte)
{
    Scenario scenario;
    // Texts go in the order L, K, R, mi, TR, D, P, N, as the expected JSON below maps each one to
    // its key.
    scenario.inputs = {"38",
                       "\xEF\xBB\xBF" "0,5",  // a byte-order mark first is no part of the text
                       "\t\n\r\b\f\x02\x1F\x7F\"\\/",
                       "três é 3 ✓ \xF0\x9F\x98\x80",
                       "",
                       "x\xEF\xBB\xBF",
                       "a\xE2\x82" "b\xFF",  // not UTF-8: each stray byte becomes U+FFFD
                       std::string(1, '\0')};
    scenario.rain = true;
    const std::string expected = "{\n"
                                 "    \"entradas\": {\n"
                                 "        \"D\": \"x\xEF\xBB\xBF\",\n"
                                 "        \"K\": \"0,5\",\n"
                                 "        \"L\": \"38\",\n"
                                 "        \"N\": \"\\u0000\",\n"
                                 "        \"P\": \"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\",\n"
                                 "        \"R\": \"\\t\\n\\r\\b\\f\\u0002\\u001f\x7F\\\"\\\\/\",\n"
                                 "        \"TR\": \"\",\n"
                                 "        \"mi\": \"três é 3 ✓ \xF0\x9F\x98\x80\"\n"
                                 "    },\n"
                                 "    \"modo\": \"chuva\",\n"
                                 "    \"versao\": 1\n"
                                 "}\n";
    EXPECT_EQ(scenarioJson(scenario), expected);
    const std::string where = path("aula.vadorim.json");
    writeScenario(where, scenario);
    // Reading back gives the normalised texts, not the ones set above, so the file is compared
    // with the parsed expected JSON.
    EXPECT_EQ(readScenario(where), parseScenario(expected, "x"));
    EXPECT_EQ(parseScenario(expected, "x").input(FormControls::Input::K), "0,5");
}

// The 1000-character limit applies after decoding: a leading byte-order mark does not count, each
// stray byte counts as one U+FFFD, so 600 cut-short pairs become 1200 characters and are refused.
TEST_F(ScenarioFileTest, TheLongestTextIsCountedInCharactersAsWritten)
{
    const struct {
        const char *label;
        std::string text;
        bool written;
    } cases[] = {
        {"1000 letters of two bytes", [] { std::string t; for (int k = 0; k < 1000; ++k) t += "ã"; return t; }(), true},
        {"1000 letters after a byte-order mark", "\xEF\xBB\xBF" + std::string(1000, 'x'), true},
        {"1001 letters", std::string(1001, 'x'), false},
        {"1000 stray bytes, each a U+FFFD", std::string(1000, '\xE3'), true},
        {"1001 stray bytes", std::string(1001, '\xE3'), false},
        {"600 characters cut short, two U+FFFD each", [] { std::string t; for (int k = 0; k < 600; ++k) t += "\xE2\x82"; return t; }(), false},
    };
    const std::string where = path("aula.vadorim.json");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Scenario scenario = sampleScenario();
        scenario.input(FormControls::Input::L) = c.text;
        // A write either succeeds and must read back, or throws TextTooLong; any other exception
        // escapes and fails the test.
        try {
            writeScenario(where, scenario);
            EXPECT_TRUE(c.written);
            EXPECT_NO_THROW(readScenario(where));
        } catch (const ScenarioError &error) {
            EXPECT_FALSE(c.written) << error.what();
            EXPECT_EQ(error.problem(), Problem::TextTooLong);
        }
    }
}

TEST_F(ScenarioFileTest, BadFilesAreRefusedWithTheFileAndTheProblem)
{
    const std::string version = R"("versao": 1)";
    const std::string mode = R"("modo": "irrigacao")";
    // Each case gives the raw file bytes, the expected problem and a piece of the Portuguese
    // message that must appear, such as the 1024 nesting limit or data after the object.
    const struct {
        const char *label;
        std::string bytes;
        Problem problem;
        const char *says;
    } cases[] = {
        {"empty", "", Problem::Empty, "vazio"},
        {"not JSON", "{versao: 1", Problem::NotJson, "JSON"},
        {"text", "L=38\nK=0,5\n", Problem::NotJson, "JSON"},
        {"truncated", scenarioJson(sampleScenario()).substr(0, 60), Problem::NotJson, "JSON"},
        {"invalid UTF-8", withField(version, mode, inputsWithK("\"0,5\xC3\x28\"")), Problem::NotJson, "JSON"},
        {"array", "[1, 2]", Problem::WrongType, "objeto"},
        {"bare number", "1", Problem::NotJson, "JSON"},  // Qt reads only objects and arrays at the top
        {"other version", withField(R"("versao": 2)", mode, kGoodInputs), Problem::OtherVersion, "versão 2"},
        {"version 0", withField(R"("versao": 0)", mode, kGoodInputs), Problem::OtherVersion, "versão 0"},
        {"version as text", withField(R"("versao": "1")", mode, kGoodInputs), Problem::WrongType, "versao"},
        {"fractional version", withField(R"("versao": 1.5)", mode, kGoodInputs), Problem::WrongType, "versao"},
        {"huge version", withField(R"("versao": 1e300)", mode, kGoodInputs), Problem::WrongType, "versao"},
        {"no version", withField("", mode, kGoodInputs), Problem::MissingField, "versao"},
        {"no mode", withField(version, "", kGoodInputs), Problem::MissingField, "modo"},
        {"unknown mode", withField(version, R"("modo": "seca")", kGoodInputs), Problem::WrongType, "modo"},
        {"mode as number", withField(version, R"("modo": 1)", kGoodInputs), Problem::WrongType, "modo"},
        {"no inputs", "{" + version + "," + mode + "}", Problem::MissingField, "entradas"},
        {"inputs as list", withField(version, mode, R"(["38"])"), Problem::WrongType, "entradas"},
        {"input missing", withField(version, mode, R"({"L": "38"})"), Problem::MissingField, "\"K\""},
        {"input as number", withField(version, mode, inputsWithK("0.5")), Problem::WrongType, "\"K\""},
        {"input null", withField(version, mode, inputsWithK("null")), Problem::WrongType, "\"K\""},
        {"input too long", withField(version, mode, inputsWithK("\"" + std::string(1001, '5') + "\"")),
         Problem::TextTooLong, "1000"},
        {"larger than 1 MB", withField(version, mode, kGoodInputs) + std::string(kMaxScenarioBytes, ' '),
         Problem::TooLarge, "1 MB"},
        {"a megabyte of '['", std::string(kMaxScenarioBytes, '['), Problem::NotJson, "mais de 1024 objetos e listas"},
        {"a NUL after the object", withField(version, mode, kGoodInputs) + '\0', Problem::NotJson, "depois do fim do objeto"},
        {"a bare text", "\"versao\"", Problem::NotJson, "JSON"},
    };
    // Every case writes to the same name, and fileWith replaces the previous bytes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string where = fileWith("bad.vadorim.json", c.bytes);
        try {
            readScenario(where);
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError &error) {
            EXPECT_EQ(error.problem(), c.problem) << error.what();
            EXPECT_EQ(error.path(), where);
            // Each message starts with "cenário '<path>': ", so the user sees which file was
            // refused.
            EXPECT_TRUE(std::string(error.what()).starts_with("cenário '" + where + "': ")) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

// Each path fails before any JSON is read: a file that does not exist, a directory, and a device.
TEST_F(ScenarioFileTest, PathsThatAreNotScenarioFilesAreRefused)
{
    const struct {
        std::string path;
        Problem problem;
    } cases[] = {
        {path("nao-existe.vadorim.json"), Problem::Missing},
        {dir_.path().toStdString(), Problem::Unreadable},
        {"/dev/zero", Problem::Unreadable},  // a device: refused before it is opened
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        try {
            readScenario(c.path);
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError &error) {
            EXPECT_EQ(error.problem(), c.problem) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos);
        }
    }
}

TEST_F(ScenarioFileTest, RandomBytesNeverPassForAScenario)
{
    // A fixed seed, so a failing run repeats with the same bytes.
    std::mt19937 random(20261212);
    for (int run = 0; run < 200; ++run) {
        std::string bytes(std::uniform_int_distribution<int>(1, 4000)(random), '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        // Some start like a scenario, to reach past the first byte.
        if (run % 2 == 1)
            bytes = scenarioJson(sampleScenario()).substr(0, bytes.size() % 150) + bytes;
        SCOPED_TRACE(run);
        // No run of random bytes may read as a scenario, and the refusal must be a ScenarioError
        // rather than any other exception.
        EXPECT_THROW(readScenario(fileWith("random.vadorim.json", bytes)), ScenarioError);
    }
}

TEST_F(ScenarioFileTest, WritingRefusesWhatCouldNotBeReadBackAndKeepsTheOldFile)
{
    const std::string where = path("aula.vadorim.json");
    // A good file is written first so the refused write can be shown to leave it intact.
    writeScenario(where, sampleScenario());

    Scenario tooLong = sampleScenario();
    // One text over the limit, at the key "P", which the message must name.
    tooLong.input(FormControls::Input::P) = std::string(1001, 'x');
    try {
        writeScenario(where, tooLong);
        ADD_FAILURE() << "written";
    } catch (const ScenarioError &error) {
        EXPECT_EQ(error.problem(), Problem::TextTooLong);
        EXPECT_NE(std::string(error.what()).find("\"P\""), std::string::npos) << error.what();
    }
    // The refused write left the earlier file as it was.
    EXPECT_EQ(readScenario(where), sampleScenario());

    // The parent folder does not exist, so the file cannot be created and the write reports
    // Unwritable with the path.
    const std::string nowhere = path("pasta-que-nao-existe/aula.vadorim.json");
    try {
        writeScenario(nowhere, sampleScenario());
        ADD_FAILURE() << "written";
    } catch (const ScenarioError &error) {
        EXPECT_EQ(error.problem(), Problem::Unwritable);
        EXPECT_NE(std::string(error.what()).find(nowhere), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace vadorim
