// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts a scenario file may be: each text that is not JSON is refused
// saying why and at which byte, word for word as such files always were; a
// document nested a million deep is refused at its 1025th level without
// costing any stack; and what these files have always let pass that strict
// JSON does not (control characters in a text, "1.", an escaped plain
// letter, half a surrogate pair) still reads as it always did.
#include <gtest/gtest.h>

#include <string>

#include "scenario/ScenarioFile.h"

namespace vadorim {
namespace {

using Problem = ScenarioError::Problem;
using namespace std::string_literals;

// A good scenario with `k` written between the quotes of the input K.
std::string withK(const std::string &k)
{
    return R"({"versao": 1, "modo": "irrigacao", "entradas": {"L": "38", "K": ")" + k +
           R"(", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"}})";
}

const std::string kGood = withK("0,5");

TEST(ScenarioJson, ATextThatIsNotJsonSaysWhyAndWhere)
{
    const std::string nestedInObject = R"({"versao": 1, "x": )" + std::string(1024, '[') + std::string(1024, ']') + "}";
    std::string objectsInObjects;
    for (int k = 0; k < 1025; ++k)
        objectsInObjects += R"({"a":)";
    const struct {
        const char *label;
        std::string json;
        std::string why;
    } cases[] = {
        // The document is one object or array, and nothing follows it.
        {"a bare number", "1", "illegal value no byte 1"},
        {"a bare text", R"("versao")", "illegal value no byte 1"},
        {"spaces only", " \n\t", "illegal value no byte 3"},
        {"a NUL before it", "\0{}"s, "illegal value no byte 1"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "illegal value no byte 4"},
        {"a NUL after it", kGood + '\0', "garbage at the end of the document no byte 134"},
        {"a NUL and more after it", kGood + "\0{}"s, "garbage at the end of the document no byte 134"},
        {"a comment after it", kGood + " // aula 3", "garbage at the end of the document no byte 135"},
        {"a form feed after it", kGood + "\f", "garbage at the end of the document no byte 134"},
        {"a second document", "{}{}", "garbage at the end of the document no byte 2"},
        // At most 1024 objects and arrays one inside another.
        {"1025 arrays", std::string(1025, '[') + std::string(1025, ']'), "too deeply nested document no byte 1025"},
        {"a megabyte of '['", std::string(kMaxScenarioBytes, '['), "too deeply nested document no byte 1025"},
        {"1024 arrays in the object", nestedInObject, "too deeply nested document no byte 1043"},
        {"1025 objects", objectsInObjects, "too deeply nested document no byte 5121"},
        {"1024 arrays cut short", std::string(1024, '['), "unterminated array no byte 1024"},
        // Separators and closings.
        {"no comma in an array", "[1 2]", "missing value separator no byte 4"},
        {"no colon", R"({"a" 1})", "missing name separator no byte 6"},
        {"no comma in an object", R"({"a": 1 "b": 2})", "unterminated object no byte 9"},
        {"a comma before the end of an object", R"({"a": 1,})", "object is missing after a comma no byte 9"},
        {"a comma before the end of an array", "[1,]", "object is missing after a comma no byte 4"},
        {"a comma for a value", R"({"a": ,})", "illegal value no byte 7"},
        {"an unquoted key", R"({a: 1})", "unterminated object no byte 2"},
        {"cut after a colon", R"({"a":)", "unterminated object no byte 5"},
        {"an array left open", "[", "unterminated array no byte 1"},
        {"a number at the end", "[1", "invalid termination by number no byte 2"},
        {"a literal at the end", "[null", "illegal value no byte 2"},
        {"a literal misspelt", "[nul]", "illegal value no byte 2"},
        {"a literal misspelt inside", "[nulx]", "illegal value no byte 5"},
        {"a capital literal", "[True]", "illegal number no byte 1"},
        {"a quote of the wrong kind", "['a']", "illegal number no byte 1"},
        // Strings.
        {"a string left open", R"({"versao)", "unterminated string no byte 9"},
        {"a backslash at the end", R"(["a\)", "unterminated string no byte 4"},
        {"an escape cut short", R"(["a\n\)", "invalid escape sequence no byte 6"},
        {"\\u with three digits", R"(["\u12"])", "invalid escape sequence no byte 6"},
        {"\\u with a letter past F", R"(["\u12G4"])", "invalid escape sequence no byte 6"},
        {"\\u near the end", R"(["\u1"])", "invalid escape sequence no byte 4"},
        {"Latin-1 in a text", withK("0\xE3" "5"), "invalid UTF8 string no byte 66"},
        {"Latin-1 in a key", "{\"\xE3\": 1}", "invalid UTF8 string no byte 2"},
        {"an overlong form", "[\"\xC0\xAF\"]", "invalid UTF8 string no byte 2"},
        {"a surrogate in UTF-8", "[\"\xED\xA0\x80\"]", "invalid UTF8 string no byte 2"},
        {"past U+10FFFF", "[\"\xF4\x90\x80\x80\"]", "invalid UTF8 string no byte 2"},
        {"a character cut short", "[\"\xE2\x82\"]", "invalid UTF8 string no byte 2"},
        {"bad UTF-8 after an escape", "[\"\\n\xFF\"]", "invalid UTF8 string no byte 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        try {
            parseScenario(c.json, "aula.vadorim.json");
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError &error) {
            EXPECT_EQ(error.problem(), Problem::NotJson);
            EXPECT_EQ(std::string(error.what()),
                      "cenário 'aula.vadorim.json': não é um arquivo JSON válido (" + c.why + ")");
        }
    }
}

TEST(ScenarioJson, WhatTheseFilesHaveAlwaysLetPassReadsTheSame)
{
    const struct {
        const char *label;
        std::string written;  // between the quotes of K
        std::string read;
    } cases[] = {
        {"a tab, a line feed and a DEL as they are", "0\t5\n\x7F", "0\t5\n\x7F"},
        {"a NUL as it is", "3\0" "8"s, "3\0" "8"s},
        {"an escaped NUL", R"(3\u00008)", "3\0" "8"s},
        {"an escape of a plain letter", R"(\a\x41)", "ax41"},
        {"an escape of a byte past ASCII", "\\\xE9", "\xC3\xA9"},  // its Latin-1 letter, é
        {"the standard escapes", R"(\"\\\/\b\f\n\r\t)", "\"\\/\b\f\n\r\t"},
        {"a surrogate pair", R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
        {"a high half alone", R"(a\ud800b)", "a?b"},
        {"a low half alone", R"(a\udc00)", "a?"},
        {"halves the wrong way round", R"(\ude00\ud83d)", "??"},
        {"a high half before a character", "\\ud83d\xF0\x9F\x98\x80", "?\xF0\x9F\x98\x80"},
        {"noncharacters", "\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBE\xEF\xBF\xBF"},
        {"the largest character", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        // A byte-order mark opening a text without escapes is no part of it.
        {"a byte-order mark first", "\xEF\xBB\xBF" "5", "5"},
        {"two byte-order marks first", "\xEF\xBB\xBF\xEF\xBB\xBF" "5", "\xEF\xBB\xBF" "5"},
        {"a byte-order mark inside", "5\xEF\xBB\xBF" "5", "5\xEF\xBB\xBF" "5"},
        {"a byte-order mark before an escape", "\xEF\xBB\xBF\\u0035", "\xEF\xBB\xBF" "5"},
        {"an escaped byte-order mark", R"(\ufeff5)", "\xEF\xBB\xBF" "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        try {
            EXPECT_EQ(parseScenario(withK(c.written), "x").input(FormControls::Input::K), c.read);
        } catch (const ScenarioError &error) {
            ADD_FAILURE() << error.what();
        }
    }

    // Numbers with no digits on one side of the point, and the smallest double.
    const std::string numbers = R"({"nota": [1., .5, -.5e1, 1.E2, 4.9e-324, 0e-999, -0], )" + withK("0,5").substr(1);
    EXPECT_NO_THROW(parseScenario(numbers, "x"));
    // The mark opens a value, never a key: the mode reads, the input is missing.
    std::string marked = withK("0,5");
    marked.replace(marked.find("\"irrigacao\""), 11, "\"\xEF\xBB\xBF" "chuva\"");
    EXPECT_TRUE(parseScenario(marked, "x").rain);
    marked.replace(marked.find("\"K\""), 3, "\"\xEF\xBB\xBFK\"");
    try {
        parseScenario(marked, "x");
        ADD_FAILURE() << "accepted";
    } catch (const ScenarioError &error) {
        EXPECT_EQ(error.problem(), Problem::MissingField) << error.what();
    }
}

}  // namespace
}  // namespace vadorim
