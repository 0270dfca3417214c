// SPDX-License-Identifier: GPL-3.0-or-later
// The run's failures told plainly: every bad text in every box, as the run
// really reports it, names that box and quotes at most 40 characters; each of
// the platform's messages and a number written with the other separator get
// their own plain words; the quote is cut on a character, never inside one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/DefaultInputs.h"
#include "model/InputTable.h"
#include "model/ModelError.h"
#include "session/PlainFailure.h"
#include "session/RunSession.h"
#include "text/Utf8Text.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// The characters of a UTF-8 text, or none when it is not UTF-8 whole.
std::optional<std::size_t> characters(const std::string &text)
{
    // A text that wellFormedUtf8 hands back changed is taken as not being whole UTF-8, and gets no
    // count.
    if (wellFormedUtf8(text) != text)
        return std::nullopt;
    // Counts characters, not bytes; the cases below show a two-byte letter counting one.
    return characterCount(text);
}

// The quote inside “ ” in a worded message.
std::string quoteIn(const std::string &worded)
{
    // The search for the closing mark starts at the opening one. If there is no opening mark, find
    // from npos also yields npos and the check below returns empty.
    const std::size_t open = worded.find("“");
    const std::size_t close = worded.find("”", open);
    if (open == std::string::npos || close == std::string::npos)
        return {};
    // The opening mark is three bytes in UTF-8, so the quote starts three bytes after it and ends
    // just before the closing mark.
    return worded.substr(open + 3, close - open - 3);
}

// A view that ignores every display call except two: it keeps each report in order and the last
// failing input.
class ReportView : public SessionView {
public:
    std::vector<std::string> reports;
    std::optional<Input> failing;
    void showTime(std::string_view) override {}
    void showCount(std::string_view) override {}
    void showIrrigationControls(bool) override {}
    void showIrrigationChecked() override {}
    void setTimerRunning(bool) override {}
    // Every message is kept, so a test can check that exactly one report came.
    void showReport(const std::string &message) override { reports.push_back(message); }
    // Each call overwrites `failing`; the message text given here is not kept.
    void showFailingInput(std::optional<Input> input, const std::string &) override { failing = input; }
};

// The default inputs with `text` in `input`, run at 100x until a report comes
// (400 events at most).
void runWith(RunSession &session, const ReportView &view, Input input, const std::string &text)
{
    // 100 ticks per timer event, so a failure arising from the tick is reached in fewer events.
    session.batch().setTicksPerEvent(100);
    // Every other box gets its default text with the "," separator, so only `input` can be at
    // fault.
    for (const InputInfo &other : kInputs)
        session.setInputText(other.input, other.input == input ? text : defaultInputText(other.input, ","));
    // The session is set up as a run goes: the form is created, then ligar, then timer events.
    session.formCreate();
    session.ligar();
    // The loop stops at the first report, or after 400 events if none comes.
    for (int event = 0; event < 400 && view.reports.empty(); ++event)
        session.timerEvent();
}

// As the page's session runs: a failure of the tick's arithmetic is laid on
// the input the field cannot have.
TEST(PlainFailure, EveryBadTextOfEveryBoxAsTheRunReportsItNamesItsBox)
{
    // Seven megabyte-long digits followed by "x": text that no double parses.
    const std::string megabyte(1 << 20, '7');
    const std::string badTexts[] = {"abc", "0", "-1", "1e400", megabyte + "x", ""};
    for (const InputInfo &info : kInputs) {
        for (const std::string &bad : badTexts) {
            SCOPED_TRACE(std::string(info.name) + " = " + bad.substr(0, 10));
            ReportView view;
            RunSession session(view, ",");
            // With this set, an overflow from the tick is laid on the box whose value the field
            // cannot have. The next test shows that the window's session leaves such an overflow
            // with no box.
            session.setBlameImpossibleField(true);  // as the page's session does
            runWith(session, view, info.input, bad);
            // A text that is not a number, or none a double holds, fails
            // wherever it is typed; the model decides what else fails: no
            // spacing, a negative one, no porosity, a conductivity no soil has.
            const bool refused = bad == "abc" || bad.empty() || bad == megabyte + "x" || bad == "1e400" ||
                                 (info.input == Input::L && (bad == "0" || bad == "-1")) ||
                                 (info.input == Input::K && bad == "-1") || (info.input == Input::mi && bad == "0");
            // Only refused texts must report, and exactly once. Other texts may run without any
            // report.
            if (refused) {
                ASSERT_EQ(view.reports.size(), 1u);
            }
            // A text the model accepts and that gives no report has nothing to word.
            if (view.reports.empty())
                continue;
            ASSERT_EQ(view.failing, info.input) << view.reports[0].substr(0, 80);
            // The facts in order: the first report, the failing box, the text as typed, the
            // separator, and false, as for a separator not taken from the browser.
            const PlainFailure plain = plainFailure({view.reports[0], view.failing, bad, ",", false});
            EXPECT_EQ(plain.box, info.input);
            const std::string worded = wordedPlainFailure(plain, {});
            // The plain words name the box by its caption, for every box and every bad text.
            EXPECT_TRUE(worded.starts_with(std::string(info.caption) + ": ")) << worded;
            // Neither the platform's "floating point" message nor the chart's "Axis" message may
            // leak into the plain words.
            EXPECT_EQ(worded.find("floating point"), std::string::npos) << worded;
            EXPECT_EQ(worded.find("Axis"), std::string::npos) << worded;
            EXPECT_LT(worded.size(), 300u) << "a quote of at most 40 characters";
            if (!bad.empty()) {
                // An empty text has no quote. A quote that is not whole UTF-8 counts as 99 and so
                // fails the bound.
                EXPECT_LE(characters(quoteIn(worded)).value_or(99), kQuoteLength) << worded;
            }
        }
    }
}

// The window frames only the box the tick names: K = -1 overflows with none.
TEST(PlainFailure, OnlyThePagesSessionLaysAnOverflowOnAnImpossibleField)
{
    // K = -1 is run under both sessions; only `page` decides whether the overflow is laid on a
    // box.
    for (const bool page : {false, true}) {
        SCOPED_TRACE(page ? "the page's session" : "the window's session");
        ReportView view;
        RunSession session(view, ",");
        session.setBlameImpossibleField(page);
        runWith(session, view, Input::K, "-1");
        // Either way the run reports exactly the overflow message.
        ASSERT_EQ(view.reports, std::vector<std::string>{kOverflowMessage});
        EXPECT_EQ(view.failing, page ? std::optional(Input::K) : std::nullopt);
    }
}

TEST(PlainFailure, WordsEachFailurePlainly)
{
    // The first entry of kInputs supplies the caption that the cases use for L.
    const std::string L = kInputs[0].caption;
    const std::string mi = inputInfo(Input::mi).caption;
    const std::string P = inputInfo(Input::P).caption;
    const struct {
        const char *label;
        FailureFacts facts;
        std::string worded;
    } cases[] = {
        {"a word", {"'abc' is not a valid floating point value", Input::mi, "abc", ",", false},
         mi + ": “abc” não é um número. Use algarismos, o separador decimal “,” e, se quiser, um expoente como em "
              "2e3."},
        {"an empty box", {"'' is not a valid floating point value", Input::L, "", ",", false},
         L + ": a caixa está vazia; digite um número."},
        {"spaces only", {"'  ' is not a valid floating point value", Input::L, "  ", ".", false},
         L + ": a caixa está vazia; digite um número."},
        {"a comma under a point chosen", {"'0,5' is not a valid floating point value", Input::mi, "0,5", ".", false},
         mi + ": “0,5” usa “,” como separador decimal, mas o separador em uso é “.”. Escreva “0.5” ou escolha “,” "
              "em “Separador decimal”."},
        {"a point under a comma from the browser",
         {"'0.5' is not a valid floating point value", Input::mi, "0.5", ",", true},
         mi + ": “0.5” usa “.” como separador decimal, mas o separador em uso é “,”, o do idioma do navegador. "
              "Escreva “0,5” ou escolha “.” em “Separador decimal”."},
        {"both separators: not a number", {"'1.000,5' is not a valid floating point value", Input::L, "1.000,5", ".", false},
         L + ": “1.000,5” não é um número. Use algarismos, o separador decimal “.” e, se quiser, um expoente como "
             "em 2e3."},
        {"beyond the wide format", {"'1e5000' is not a valid floating point value", Input::L, "1e5000", ",", false},
         L + ": “1e5000” está fora dos números que o programa lê (grande ou pequeno demais)."},
        {"too large for a double", {kOverflowMessage, Input::L, "1e400", ",", false},
         L + ": “1e400” é grande demais para o cálculo."},
        {"an overflow no box is behind", {kOverflowMessage, std::nullopt, "", ",", false},
         "Um resultado do cálculo ficou grande demais para o computador. Confira os valores das entradas."},
        {"a division by mi", {kZeroDivideMessage, Input::mi, "0", ",", false}, mi + ": deve ser maior que 0; “0” não é."},
        {"0/0 on L", {kInvalidOperationMessage, Input::L, "0,0", ",", false}, L + ": deve ser maior que 0; “0,0” não é."},
        {"an overflow laid on a conductivity no soil has", {kOverflowMessage, Input::K, "-1", ",", false},
         inputInfo(Input::K).caption + std::string(": deve ser maior que 0; “-1” não é.")},
        {"an overflow laid on a check-day before the start", {kOverflowMessage, Input::N, "-2", ".", false},
         inputInfo(Input::N).caption + std::string(": não pode ser negativo; “-2” é.")},
        {"a division no box is behind", {kZeroDivideMessage, std::nullopt, "", ",", false},
         "O cálculo dividiu por zero. Confira os valores das entradas."},
        {"an invalid operation no box is behind", {kInvalidOperationMessage, std::nullopt, "", ",", false},
         "O cálculo ficou sem resultado (uma operação inválida). Confira os valores das entradas."},
        {"a negative spacing", {"Axis Maximum Value must be >= Minimum", Input::L, "-1", ",", false},
         L + ": deve ser maior que 0; “-1” não é."},
        {"the barrier above the surface", {"Axis Maximum Value must be >= Minimum", Input::P, "-3", ",", false},
         P + ": “-3” põe a camada impermeável acima da superfície do solo; P + D deve ser pelo menos 0."},
        {"the barrier above the surface, by D", {"Axis Minimum Value must be <= Maximum", Input::D, "-2", ",", false},
         inputInfo(Input::D).caption + std::string(": “-2” põe a camada impermeável acima da superfície do solo; P + D "
                                                   "deve ser pelo menos 0.")},
        {"an axis no box is behind", {"Axis Maximum Value must be >= Minimum", std::nullopt, "", ",", false},
         "Os valores não cabem no gráfico: o máximo de um eixo ficou abaixo do mínimo. Confira L, P e D."},
        {"the program's own, of a box", {kSpacingTooLargeMessage, Input::L, "1e9", ",", false},
         L + ": Espaçamento L acima do máximo de 100000 m."},
        {"the program's own, alone", {kDrainRadiusNotPositiveMessage, std::nullopt, "", ",", false},
         "Raio do dreno r0 deve ser maior que 0."},
        {"a text quoted by the message alone", {"'x,y' is not a valid floating point value", std::nullopt, "", ",", false},
         "Entrada: “x,y” não é um número. Use algarismos, o separador decimal “,” e, se quiser, um expoente como em "
         "2e3."},
    };
    // The box is passed through unchanged. With the empty translator, the text must match word for
    // word.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const PlainFailure plain = plainFailure(c.facts);
        EXPECT_EQ(plain.box, c.facts.input);
        EXPECT_EQ(wordedPlainFailure(plain, {}), c.worded);
    }
}

TEST(PlainFailure, EachPartIsWordedInItsOwnContext)
{
    // Each translated part is prefixed with its context in brackets. The expected text shows the
    // sentence under PlainMessages, the caption under TForm1 and the program's own message under
    // Messages, with the quote as typed, never translated.
    const Translator tagged = [](const char *context, const char *text) {
        return "[" + std::string(context) + "]" + text;
    };
    const struct {
        FailureFacts facts;
        std::string worded;
    } cases[] = {
        // The caption under the window's context; the quote as typed.
        {{"'abc' is not a valid floating point value", Input::K, "abc", ",", false},
         "[PlainMessages][TForm1]Condutividade hidráulica K (m/dia): “abc” não é um número. Use algarismos, o "
         "separador decimal “,” e, se quiser, um expoente como em 2e3."},
        // A message of the program's own under the model's context.
        {{kSpacingTooLargeMessage, Input::L, "1e9", ",", false},
         "[PlainMessages][TForm1]Espaçamento entre drenos L (m): [Messages]Espaçamento L acima do máximo de 100000 m."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wordedPlainFailure(plainFailure(c.facts), tagged), c.worded);
}

TEST(PlainFailure, AQuoteKeepsFortyCharactersAndCutsOnACharacter)
{
    // Joins `count` copies of a piece; a piece of several bytes counts as one character per copy.
    const auto times = [](std::string_view piece, int count) {
        std::string text;
        for (int k = 0; k < count; ++k)
            text += piece;
        return text;
    };
    // The quote is cut by characters, not bytes: 41 letters keep 39 plus the ellipsis. With 38 "a"
    // and five "ç", 43 characters become 38 "a", one whole "ç" and "…".
    const struct {
        const char *label;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"short", "0,5", "0,5"},
        {"forty letters", times("a", 40), times("a", 40)},
        {"forty-one letters", times("a", 41), times("a", 39) + "…"},
        {"two-byte letters", times("é", 60), times("é", 39) + "…"},
        {"a two-byte letter across byte 39", times("a", 38) + times("ç", 5), times("a", 38) + "ç…"},
        {"four-byte characters", times("\xF0\x9F\x98\x80", 41), times("\xF0\x9F\x98\x80", 39) + "…"},
        {"forty two-byte letters", times("ã", 40), times("ã", 40)},
        {"a megabyte", std::string(1 << 20, '9'), times("9", 39) + "…"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string quoted = quotedText(c.text);
        EXPECT_EQ(quoted, c.quoted);
        // Every quote must be whole UTF-8 and no longer than kQuoteLength characters; a text that
        // is not whole UTF-8 counts as 99.
        EXPECT_LE(characters(quoted).value_or(99), kQuoteLength) << "UTF-8 whole, at most 40 characters";
    }
}

}  // namespace
}  // namespace vadorim::testing
