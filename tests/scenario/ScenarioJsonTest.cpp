// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts a scenario file may be: each text that is not JSON is refused
// saying why, in the program's own words, and where (the line and the column
// of the byte where such files were always refused); a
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

// What a text that is not JSON is told, after "na linha L, coluna C: ".
const std::string kNoObject = "o arquivo deve começar com “{”";
const std::string kObjectGoesOn = "um objeto não continua com “,”, uma chave entre aspas ou “}”";
const std::string kNoColon = "falta “:” depois de uma chave";
const std::string kListLeftOpen = "uma lista aberta com “[” não continua com “,” nem termina com “]”";
const std::string kNoComma = "falta “,” entre dois valores de uma lista";
const std::string kNoValue =
    "aqui deveria vir um valor (um texto entre aspas, um número, true, false, null, um objeto ou uma lista)";
const std::string kEndsInNumber = "o arquivo termina no meio de um número";
const std::string kNotJsonValue =
    "um valor que o JSON não aceita (um número mal escrito, ou uma palavra ou um texto sem aspas duplas)";
const std::string kOutOfRange = "um número grande ou pequeno demais para o programa";
const std::string kCommaLeftOver = "sobra uma vírgula antes de “}” ou “]”";
const std::string kTooDeep = "mais de 1024 objetos e listas, um dentro do outro";
const std::string kSomethingAfter = "há mais alguma coisa depois do fim do objeto";
const std::string kTextLeftOpen = "um texto entre aspas não se fecha antes do fim do arquivo";
const std::string kBadEscape = "uma barra invertida “\\” seguida do que o JSON não aceita (escreva “\\\\” para uma barra)";
const std::string kNotUtf8 = "um texto que não está em UTF-8 (salve o arquivo em UTF-8)";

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
        int line;
        int column;  // in characters
    } cases[] = {
        // The document is one object or array, and nothing follows it.
        {"a bare number", "1", kNoObject, 1, 1},
        {"a bare text", R"("versao")", kNoObject, 1, 1},
        {"spaces only", " \n\t", kNoObject, 2, 1},
        {"a NUL before it", "\0{}"s, kNoObject, 1, 1},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{}", kNoObject, 1, 1},
        {"a NUL after it", kGood + '\0', kSomethingAfter, 1, 134},
        {"a NUL and more after it", kGood + "\0{}"s, kSomethingAfter, 1, 134},
        {"a comment after it", kGood + " // aula 3", kSomethingAfter, 1, 135},
        {"a form feed after it", kGood + "\f", kSomethingAfter, 1, 134},
        {"a second document", "{}{}", kSomethingAfter, 1, 2},
        // At most 1024 objects and arrays one inside another.
        {"1025 arrays", std::string(1025, '[') + std::string(1025, ']'), kTooDeep, 1, 1025},
        {"a megabyte of '['", std::string(kMaxScenarioBytes, '['), kTooDeep, 1, 1025},
        {"1024 arrays in the object", nestedInObject, kTooDeep, 1, 1043},
        {"1025 objects", objectsInObjects, kTooDeep, 1, 5121},
        {"1024 arrays cut short", std::string(1024, '['), kListLeftOpen, 1, 1024},
        // Separators and closings.
        {"no comma in an array", "[1 2]", kNoComma, 1, 4},
        {"no colon", R"({"a" 1})", kNoColon, 1, 6},
        {"no comma in an object", R"({"a": 1 "b": 2})", kObjectGoesOn, 1, 9},
        {"a comma before the end of an object", R"({"a": 1,})", kCommaLeftOver, 1, 9},
        {"a comma before the end of an array", "[1,]", kCommaLeftOver, 1, 4},
        {"a comma for a value", R"({"a": ,})", kNoValue, 1, 7},
        {"an unquoted key", R"({a: 1})", kObjectGoesOn, 1, 2},
        {"cut after a colon", R"({"a":)", kObjectGoesOn, 1, 5},
        {"an array left open", "[", kListLeftOpen, 1, 1},
        {"a number at the end", "[1", kEndsInNumber, 1, 2},
        {"a literal at the end", "[null", kNoValue, 1, 2},
        {"a literal misspelt", "[nul]", kNoValue, 1, 2},
        {"a literal misspelt inside", "[nulx]", kNoValue, 1, 5},
        {"a capital literal", "[True]", kNotJsonValue, 1, 1},
        {"a quote of the wrong kind", "['a']", kNotJsonValue, 1, 1},
        // Strings.
        {"a string left open", R"({"versao)", kTextLeftOpen, 1, 9},
        {"a backslash at the end", R"(["a\)", kTextLeftOpen, 1, 4},
        {"an escape cut short", R"(["a\n\)", kBadEscape, 1, 6},
        {"\\u with three digits", R"(["\u12"])", kBadEscape, 1, 6},
        {"\\u with a letter past F", R"(["\u12G4"])", kBadEscape, 1, 6},
        {"\\u near the end", R"(["\u1"])", kBadEscape, 1, 4},
        {"Latin-1 in a text", withK("0\xE3" "5"), kNotUtf8, 1, 66},
        {"Latin-1 in a key", "{\"\xE3\": 1}", kNotUtf8, 1, 2},
        {"an overlong form", "[\"\xC0\xAF\"]", kNotUtf8, 1, 2},
        {"a surrogate in UTF-8", "[\"\xED\xA0\x80\"]", kNotUtf8, 1, 2},
        {"past U+10FFFF", "[\"\xF4\x90\x80\x80\"]", kNotUtf8, 1, 2},
        {"a character cut short", "[\"\xE2\x82\"]", kNotUtf8, 1, 2},
        {"bad UTF-8 after an escape", "[\"\\n\xFF\"]", kNotUtf8, 1, 4},
        // Lines and columns as an editor counts them.
        {"on the third line, after two-byte letters", "{\n  \"a\": \"ç\",\n  \"çã\" 1}", kNoColon, 3, 8},
        {"after a byte-order mark", "\xEF\xBB\xBF[1 2]", kNoComma, 1, 4},
        {"a number too large", "[1e400]", kOutOfRange, 1, 6},
        {"a number that vanishes", "[\n1e-400]", kOutOfRange, 2, 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        try {
            parseScenario(c.json, "aula.vadorim.json");
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError &error) {
            EXPECT_EQ(error.problem(), Problem::NotJson);
            EXPECT_EQ(std::string(error.what()), "cenário 'aula.vadorim.json': não é um arquivo JSON válido, na linha " +
                                                     std::to_string(c.line) + ", coluna " + std::to_string(c.column) +
                                                     ": " + c.why);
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
