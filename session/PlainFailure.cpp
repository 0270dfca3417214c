// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/PlainFailure.h"

#include "analysis/CycleRun.h"
#include "analysis/AnalysisMessages.h"
#include "chart/ChartError.h"
#include "model/DefaultInputs.h"
#include "model/InputTable.h"
#include "model/ModelError.h"
#include "model/NumberText.h"
#include "text/TranslatableText.h"

namespace vadorim {

namespace {

using Input = FormControls::Input;

// The platform's messages as the tick throws them (model/ModelError.h,
// chart/ChartError.h).
constexpr std::string_view kNotAFloatEnd = kNotAFloatSuffix;

// With a box, %1 is its caption and %2 the quote of its text.
constexpr const char *kEmptyBox = QT_TRANSLATE_NOOP("PlainMessages", "%1: a caixa está vazia; digite um número.");
constexpr const char *kNotANumber = QT_TRANSLATE_NOOP(
    "PlainMessages", "%1: “%2” não é um número. Use algarismos, o separador decimal “%3” e, se quiser, um expoente "
                     "como em 2e3.");
constexpr const char *kOtherSeparator = QT_TRANSLATE_NOOP(
    "PlainMessages", "%1: “%2” usa “%3” como separador decimal, mas o separador em uso é “%4”. Escreva “%5” ou "
                     "escolha “%3” em “Separador decimal”.");
constexpr const char *kOtherSeparatorAutomatic = QT_TRANSLATE_NOOP(
    "PlainMessages", "%1: “%2” usa “%3” como separador decimal, mas o separador em uso é “%4”, o do idioma do "
                     "navegador. Escreva “%5” ou escolha “%3” em “Separador decimal”.");
constexpr const char *kOutOfRange = QT_TRANSLATE_NOOP(
    "PlainMessages", "%1: “%2” está fora dos números que o programa lê (grande ou pequeno demais).");
constexpr const char *kTooLarge = QT_TRANSLATE_NOOP("PlainMessages", "%1: “%2” é grande demais para o cálculo.");
constexpr const char *kNotPositive = QT_TRANSLATE_NOOP("PlainMessages", "%1: deve ser maior que 0; “%2” não é.");
constexpr const char *kNegative = QT_TRANSLATE_NOOP("PlainMessages", "%1: não pode ser negativo; “%2” é.");
constexpr const char *kBarrierAboveSurface = QT_TRANSLATE_NOOP(
    "PlainMessages", "%1: “%2” põe a camada impermeável acima da superfície do solo; P + D deve ser pelo menos 0.");
constexpr const char *kOwnMessageOfBox = QT_TRANSLATE_NOOP("PlainMessages", "%1: %2.");

// Without a box.
constexpr const char *kOverflow = QT_TRANSLATE_NOOP(
    "PlainMessages", "Um resultado do cálculo ficou grande demais para o computador. Confira os valores das entradas.");
constexpr const char *kZeroDivide =
    QT_TRANSLATE_NOOP("PlainMessages", "O cálculo dividiu por zero. Confira os valores das entradas.");
constexpr const char *kInvalidOperation = QT_TRANSLATE_NOOP(
    "PlainMessages", "O cálculo ficou sem resultado (uma operação inválida). Confira os valores das entradas.");
constexpr const char *kAxisRange = QT_TRANSLATE_NOOP(
    "PlainMessages", "Os valores não cabem no gráfico: o máximo de um eixo ficou abaixo do mínimo. Confira L, P e D.");
constexpr const char *kOwnMessage = QT_TRANSLATE_NOOP("PlainMessages", "%1.");

constexpr const char *kBoxContext = "TForm1";  // the captions' context (model/InputTable.h)

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool onlySpaces(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// A number's form as parseFloat reads it, whatever its size: spaces, a sign,
// digits, the separator and digits (at least one character of the two), an
// exponent with any number of digits, spaces.
bool numberForm(std::string_view text, std::string_view separator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < n && isDigit(text[i]))
            ++i;
        return i - from;
    };
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool mantissa = digits() > 0;
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        digits();
        mantissa = true;
    }
    if (!mantissa)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        digits();
    }
    while (i < n && text[i] == ' ')
        ++i;
    return i == n;
}

bool reads(std::string_view text, std::string_view separator)
{
    try {
        parseFloat(text, separator);
        return true;
    } catch (const ModelError &) {
        return false;
    }
}

// `text` with every `from` written as `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (!from.empty() && text.substr(at).starts_with(from)) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

// The refusal of a field that cannot exist, when `input` alone makes it so
// (the analysis's rule, analysis/CycleRun.h): "deve ser maior que 0" or
// "não pode ser negativo"; none for a value the field may have, or a text
// that does not read.
const char *impossibleValue(Input input, const std::string &text, const std::string &separator)
{
    AnalysisInputs inputs;
    for (const InputInfo &info : kInputs)
        inputs.texts[std::size_t(info.input)] = defaultInputText(info.input, separator);
    inputs.texts[std::size_t(input)] = text;
    inputs.decimalSeparator = separator;
    try {
        checkFieldCanExist(inputs, true);
    } catch (const AnalysisError &refused) {
        return refused.message().text == mustNotBeNegative("").text ? kNegative : kNotPositive;
    }
    return nullptr;
}

class Plain {
public:
    explicit Plain(const FailureFacts &facts) : facts_(facts) {}

    PlainFailure of()
    {
        const std::string_view message = facts_.message;
        if (message.ends_with(kNotAFloatEnd) && message.starts_with('\''))
            return notAFloat(message.substr(1, message.size() - 1 - kNotAFloatEnd.size()));
        const bool arithmetic =
            message == kOverflowMessage || message == kZeroDivideMessage || message == kInvalidOperationMessage;
        if (arithmetic && facts_.input) {
            // A value no field can have, such as K = -1, is said as such.
            if (const char *impossible = impossibleValue(*facts_.input, facts_.boxText, facts_.decimalSeparator))
                return ofBox(impossible);
            // A value too large to compute with; the tick names a box for a
            // division only when it holds the 0 divided by, which no field may have.
            return ofBox(kTooLarge);
        }
        if (arithmetic)
            return alone(message == kOverflowMessage ? kOverflow
                         : message == kZeroDivideMessage ? kZeroDivide
                                                        : kInvalidOperation);
        if (message == kAxisMaximumMessage || message == kAxisMinimumMessage) {
            if (facts_.input == Input::L)
                return ofBox(kNotPositive);
            if (facts_.input)
                return ofBox(kBarrierAboveSurface);
            return alone(kAxisRange);
        }
        // A message of the program's own is already plain: it is worded as
        // the window words it, after the box's caption.
        if (facts_.input)
            return {facts_.input, {kOwnMessageOfBox, {caption(), facts_.message}}, {kBoxContext, kMessagesContext}};
        return {std::nullopt, {kOwnMessage, {facts_.message}}, {kMessagesContext}};
    }

private:
    std::string caption() const { return inputInfo(*facts_.input).caption; }

    PlainFailure ofBox(const char *text, std::vector<std::string> more = {}) const
    {
        std::vector<std::string> values{caption(), quotedText(facts_.boxText)};
        values.insert(values.end(), more.begin(), more.end());
        std::vector<const char *> contexts(values.size(), nullptr);
        contexts[0] = kBoxContext;
        return {facts_.input, {text, std::move(values)}, std::move(contexts)};
    }

    static PlainFailure alone(const char *text) { return {std::nullopt, {text, {}}, {}}; }

    // The text did not read as a number: the box's own, or the one the
    // message quotes when no box is named.
    PlainFailure notAFloat(std::string_view quoted)
    {
        if (!facts_.input)
            facts_.boxText = std::string(quoted);
        const std::string &text = facts_.boxText;
        const std::string &inForce = facts_.decimalSeparator;
        const std::string other = inForce == "," ? "." : ",";
        PlainFailure plain;
        if (onlySpaces(text))
            plain = ofBoxOrNot(kEmptyBox);
        else if (!reads(text, inForce) && reads(text, other))
            plain = ofBoxOrNot(facts_.separatorAutomatic ? kOtherSeparatorAutomatic : kOtherSeparator,
                               {other, inForce, quotedText(replaced(text, other, inForce))});
        else if (numberForm(text, inForce))
            plain = ofBoxOrNot(kOutOfRange);
        else
            plain = ofBoxOrNot(kNotANumber, {inForce});
        return plain;
    }

    // Without a box the caption gives way to the word "Entrada" (input).
    PlainFailure ofBoxOrNot(const char *text, std::vector<std::string> more = {}) const
    {
        if (facts_.input)
            return ofBox(text, std::move(more));
        std::vector<std::string> values{QT_TRANSLATE_NOOP("PlainMessages", "Entrada"), quotedText(facts_.boxText)};
        values.insert(values.end(), more.begin(), more.end());
        std::vector<const char *> contexts(values.size(), nullptr);
        contexts[0] = kPlainMessagesContext;
        return {std::nullopt, {text, std::move(values)}, std::move(contexts)};
    }

    FailureFacts facts_;
};

}  // namespace

bool platformMessage(std::string_view message)
{
    return (message.starts_with('\'') && message.ends_with(kNotAFloatEnd)) || message == kOverflowMessage ||
           message == kZeroDivideMessage || message == kInvalidOperationMessage || message == kAxisMaximumMessage ||
           message == kAxisMinimumMessage;
}

PlainFailure plainFailure(const FailureFacts &facts)
{
    return Plain(facts).of();
}

std::string wordedPlainFailure(const PlainFailure &failure, const Translator &translate)
{
    std::vector<std::string> values = failure.message.values;
    for (std::size_t k = 0; k < values.size() && k < failure.valueContexts.size(); ++k)
        if (failure.valueContexts[k])
            values[k] = translatedText(translate, failure.valueContexts[k], values[k].c_str());
    return fillMessage(translatedText(translate, kPlainMessagesContext, failure.message.text.c_str()), values);
}

std::string quotedText(std::string_view text)
{
    // The byte where each of the first kQuoteLength characters starts: a
    // character starts at any byte but a continuation byte (10xxxxxx).
    std::size_t characters = 0;
    std::size_t cut = text.size();
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        if (characters == kQuoteLength - 1)
            cut = at;
        if (++characters > kQuoteLength)
            return std::string(text.substr(0, cut)) + "…";
    }
    return std::string(text);
}

}  // namespace vadorim
