// SPDX-License-Identifier: GPL-3.0-or-later
// What a refused scenario says is true: a version that is a whole number but
// not this program's is called another version, and a key written twice in
// one object is refused by name rather than one of the two silently winning.
#include <gtest/gtest.h>

#include <string>

#include "scenario/RepeatedKeys.h"
#include "scenario/ScenarioFile.h"

namespace vadorim {
namespace {

using Problem = ScenarioError::Problem;

// The eight inputs a scenario needs, each as text and with a decimal comma in "0,5"; withVersion
// wraps them, and the repeated-key cases below splice them in after "entradas".
const std::string kInputs =
    R"({"L": "38", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"})";

// Puts `version` after "versao": without quotes, so it is read as whatever JSON it spells; it
// starts at column 12, since `{"versao": ` takes 11, so "1e400" spans columns 12 to 16 and is
// refused at 16, its last digit, while "-" is refused at 12.
std::string withVersion(const std::string &version)
{
    return R"({"versao": )" + version + R"(, "modo": "irrigacao", "entradas": )" + kInputs + "}";
}

// A version is read as a double first: each whole value other than 1 here, from -3e9 up to 2^53,
// is OtherVersion and is written out in full even past what an int holds, while a fraction, a
// non-number or a value as large as 1e16 is WrongType.
TEST(ScenarioWords, AWholeVersionThatIsNotOneIsCalledAnotherVersion)
{
    const std::string kNotJson = "não é um arquivo JSON válido, na linha 1, coluna ";
    const std::string kOutOfRange = "um número grande ou pequeno demais para o programa";
    const std::string kMalformed =
        "um valor que o JSON não aceita (um número mal escrito, ou uma palavra ou um texto sem aspas duplas)";
    const struct {
        const char *version;
        Problem problem;
        std::string says;
    } cases[] = {
        {"3e9", Problem::OtherVersion, "é da versão 3000000000 do formato; este programa lê a versão 1"},
        {"-3e9", Problem::OtherVersion, "é da versão -3000000000 do formato; este programa lê a versão 1"},
        {"2.0", Problem::OtherVersion, "é da versão 2 do formato; este programa lê a versão 1"},
        {"9007199254740992", Problem::OtherVersion,
         "é da versão 9007199254740992 do formato; este programa lê a versão 1"},
        // Past 2^53 a double no longer holds every whole number.
        {"1e16", Problem::WrongType, "o campo \"versao\" é grande demais para ser uma versão"},
        {"1e300", Problem::WrongType, "o campo \"versao\" é grande demais para ser uma versão"},
        {"1.5", Problem::WrongType, "o campo \"versao\" deve ser um número inteiro"},
        {"true", Problem::WrongType, "o campo \"versao\" deve ser um número inteiro"},
        // Read as a double: the nearest one to 2^53 + 1 is 2^53.
        {"9007199254740993", Problem::OtherVersion,
         "é da versão 9007199254740992 do formato; este programa lê a versão 1"},
        {"-0", Problem::OtherVersion, "é da versão 0 do formato; este programa lê a versão 1"},
        {".5", Problem::WrongType, "o campo \"versao\" deve ser um número inteiro"},
        {"4.9e-324", Problem::WrongType, "o campo \"versao\" deve ser um número inteiro"},
        // A number no double holds is no number at all.
        {"1e400", Problem::NotJson, kNotJson + "16: " + kOutOfRange},
        {"-1e400", Problem::NotJson, kNotJson + "17: " + kOutOfRange},
        {"1e-400", Problem::NotJson, kNotJson + "17: " + kOutOfRange},
        {"1e", Problem::NotJson, kNotJson + "13: " + kMalformed},
        {"-", Problem::NotJson, kNotJson + "12: " + kMalformed},
        {"+1", Problem::NotJson, kNotJson + "11: " + kMalformed},
        {"01", Problem::NotJson, kNotJson + "13: um objeto não continua com “,”, uma chave entre aspas ou “}”"},
    };
    // A case passes only if parsing throws and the whole message matches, with the file name given
    // to parseScenario as its prefix.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        try {
            parseScenario(withVersion(c.version), "aula.vadorim.json");
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError &error) {
            EXPECT_EQ(error.problem(), c.problem);
            EXPECT_EQ(std::string(error.what()), "cenário 'aula.vadorim.json': " + c.says);
        }
    }
    // Every spelling of exactly one passes: "1." and "1.e0", which strict JSON refuses, and
    // "10e-1", whose value is exactly 1.
    for (const char *one : {"1.0", "1.", "1E0", "10e-1", "0.1e1", "1.e0"})
        EXPECT_NO_THROW(parseScenario(withVersion(one), "aula.vadorim.json")) << one;
}

TEST(ScenarioWords, AKeyRepeatedInOneObjectIsFoundAsWritten)
{
    const struct {
        const char *label;
        std::string json;
        // nullopt when no single object holds a key twice.
        std::optional<std::string> repeated;
    } cases[] = {
        {"none", R"({"a": 1, "b": {"a": 2}, "c": [{"a": 3}, {"a": 4}]})", std::nullopt},
        {"top level", R"({"a": 1, "b": 2, "a": 3})", "a"},
        {"nested", R"({"a": {"x": 1, "y": [1, {"z": 1}], "x": 2}})", "x"},
        {"in an array's object", R"([{"a": 1}, {"a": 1, "a": 2}])", "a"},
        {"after a closed object", R"({"a": {"a": 1, "b": 2}, "b": 1, "b": 2})", "b"},
        {"an escape spelling the same key", R"({"K": 1, "\u004B": 2})", "\\u004B"},
        {"a surrogate pair and the character", "{\"\\ud83d\\ude00\": 1, \"\xF0\x9F\x98\x80\": 2}",
         "\xF0\x9F\x98\x80"},
        {"escaped quotes and backslashes", R"({"a\"b\\": 1, "a\u0022b\\": 2})", R"(a\u0022b\\)"},
        {"keys differing only after an escape", R"({"a\"": 1, "a\\": 2, "a\/": 3, "a/": 4})", "a/"},
        {"a value that looks like keys", R"({"a": "{\"b\": 1, \"b\": 2}", "c": "\"a\": 1"})", std::nullopt},
        {"a string value equal to a key", R"({"a": "a", "b": "a"})", std::nullopt},
        {"empty key twice", R"({"": 1, "": 2})", ""},
        {"NUL keys", R"({"\u0000": 1, "\u0000a": 2, "\u0000": 3})", "\\u0000"},
        {"lone surrogates", R"({"\ud800": 1, "\udc00": 2, "\ud800": 3})", "\\ud800"},
    };
    // In "after a closed object", the inner object's "a" and "b" are forgotten once it closes, so
    // only the outer "b" written twice is found.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(firstRepeatedKey(c.json), c.repeated);
    }
    // Cut short or not JSON at all, the text is never read past its end.
    for (const char *text : {"{\"a", "{\"a\\", "{\"a\\u00", "{\"a\": 1, \"a", "}}]]{", "\"\\\""})
        EXPECT_EQ(firstRepeatedKey(text), std::nullopt) << text;
}

// The repeated key is refused before any field is judged: a doubled "versao" gives DuplicateKey
// even though one of its values is 2, and the object under "nota", beside the scenario's own
// fields, is checked as well.
TEST(ScenarioWords, AScenarioWithARepeatedKeyIsRefusedNamingIt)
{
    const std::string longKey(200, 'x');
    const struct {
        const char *label;
        std::string json;
        std::string says;
    } cases[] = {
        {"a field", R"({"versao": 2, "modo": "chuva", "versao": 1, "entradas": )" + kInputs + "}",
         "a chave \"versao\" aparece duas vezes no mesmo objeto"},
        {"an input",
         R"({"versao": 1, "modo": "chuva", "entradas": {"L": "38", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3", "K": "9"}})",
         "a chave \"K\" aparece duas vezes no mesmo objeto"},
        {"a field of its own", R"({"nota": {"a\u0000": 1, "a\u0000": 2}, "versao": 1})",
         "a chave \"a\\u0000\" aparece duas vezes no mesmo objeto"},
        {"a long key", R"({")" + longKey + R"(": 1, ")" + longKey + R"(": 2})",
         "a chave \"" + std::string(60, 'x') + "…\" aparece duas vezes no mesmo objeto"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        try {
            parseScenario(c.json, "aula.vadorim.json");
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError &error) {
            // Each case must be DuplicateKey, whatever else in its text is right.
            EXPECT_EQ(error.problem(), Problem::DuplicateKey);
            EXPECT_EQ(std::string(error.what()), "cenário 'aula.vadorim.json': " + c.says);
        }
    }
}

}  // namespace
}  // namespace vadorim
