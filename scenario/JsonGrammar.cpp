// SPDX-License-Identifier: GPL-3.0-or-later
// One pass over the text with a stack of the open objects and arrays (no
// recursion, so a file of a million '[' costs no stack), copying each token
// out in its standard form. Where each fault is reported follows the reader
// scenario files were always read with, byte for byte; the words are ours.

#include "scenario/JsonGrammar.h"

#include <clocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <vector>

#include "scenario/JsonString.h"
#include "text/TranslatableText.h"

namespace vadorim {

namespace {

constexpr std::size_t kDeepestNesting = 1024;  // objects and arrays, one inside another

// What is wrong where the reading stopped, as a scenario file's message
// detail: %1 is the line, %2 the column.
constexpr const char *kUnterminatedObject = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: um objeto não continua com “,”, uma chave entre aspas ou “}”");
constexpr const char *kMissingNameSeparator = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: falta “:” depois de uma chave");
constexpr const char *kUnterminatedArray = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: uma lista aberta com “[” não continua com “,” nem termina com “]”");
constexpr const char *kMissingValueSeparator = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: falta “,” entre dois valores de uma lista");
constexpr const char *kNoObject = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: o arquivo deve começar com “{”");
constexpr const char *kIllegalValue = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: aqui deveria vir um valor (um texto entre aspas, um número, true, false, null, um objeto ou uma lista)");
constexpr const char *kTerminationByNumber = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: o arquivo termina no meio de um número");
constexpr const char *kIllegalNumber = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: um valor que o JSON não aceita (um número mal escrito, ou uma palavra ou um texto sem aspas duplas)");
constexpr const char *kNumberOutOfRange = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: um número grande ou pequeno demais para o programa");
constexpr const char *kMissingObject = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: sobra uma vírgula antes de “}” ou “]”");
constexpr const char *kDeepNesting = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: mais de 1024 objetos e listas, um dentro do outro");
constexpr const char *kGarbageAtEnd = QT_TRANSLATE_NOOP(
    "Messages", "não é um arquivo JSON válido, na linha %1, coluna %2: há mais alguma coisa depois do fim do objeto");

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Why a number's text is refused, read with a point whatever the process's
// locale: not read whole (malformed), or a value that is not a finite double
// or vanished to zero (out of range); none when it reads.
const char *numberFault(std::string_view token, std::string_view mantissa)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (token.empty())
        return kIllegalNumber;
    const std::string text(token);
    char *end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cLocale);
    if (end != text.c_str() + text.size())
        return kIllegalNumber;
    if (!std::isfinite(value) || (value == 0 && mantissa.find_first_of("123456789") != std::string_view::npos))
        return kNumberOutOfRange;
    return nullptr;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    CheckedJson read()
    {
        if (text_.size() > kByteOrderMark.size() && text_.starts_with(kByteOrderMark))
            at_ = kByteOrderMark.size();
        const char token = nextToken();
        bool good = token == '{' || token == '[' ? open(token) : fail(kNoObject);
        while (good && !open_.empty())
            good = valueNext_ ? value() : afterValue();
        if (good && spaceAhead())
            good = fail(kGarbageAtEnd);
        if (!good)
            return {{}, fault_};
        return {std::move(out_), std::nullopt};
    }

private:
    bool fail(const char *what)
    {
        fault_ = JsonFault{what, at_};
        return false;
    }

    bool fail(const char *what, std::size_t at)
    {
        at_ = at;
        return fail(what);
    }

    // Skips spaces; true when a byte follows them.
    bool spaceAhead()
    {
        while (at_ < text_.size() && isSpace(text_[at_]))
            ++at_;
        return at_ < text_.size();
    }

    // The next byte after spaces, taken, when it is one of JSON's marks;
    // otherwise 0, the byte taken all the same (none at the end).
    char nextToken()
    {
        if (!spaceAhead())
            return 0;
        const char c = text_[at_++];
        return std::string_view("{}[]:,\"").find(c) != std::string_view::npos ? c : 0;
    }

    // After `bracket`: an object goes on to its first key, an array to its
    // first value, either may close at once.
    bool open(char bracket)
    {
        if (open_.size() == kDeepestNesting)
            return fail(kDeepNesting);
        open_.push_back(bracket);
        out_ += bracket;
        if (bracket == '{') {
            const char token = nextToken();
            if (token == '"')
                return member();
            if (token == '}')
                return close();
            return fail(kUnterminatedObject);
        }
        if (!spaceAhead())
            return fail(kUnterminatedArray);
        if (text_[at_] == ']') {
            ++at_;
            return close();
        }
        valueNext_ = true;
        return true;
    }

    bool close()
    {
        out_ += open_.back() == '{' ? '}' : ']';
        open_.pop_back();
        valueNext_ = false;
        return true;
    }

    // After the opening quote of a key: the key, its colon, and the start of its value.
    bool member()
    {
        if (!string(JsonStringRole::Key))
            return false;
        if (nextToken() != ':')
            return fail(kMissingNameSeparator);
        out_ += ':';
        if (!spaceAhead())
            return fail(kUnterminatedObject);
        valueNext_ = true;
        return true;
    }

    // After a value inside the innermost object or array: a comma and the
    // next member or value, or the closing bracket.
    bool afterValue()
    {
        const char token = nextToken();
        if (open_.back() == '{') {
            if (token == '}')
                return close();
            if (token != ',')
                return fail(kUnterminatedObject);
            out_ += ',';
            const char next = nextToken();
            if (next == '"')
                return member();
            return fail(next == '}' ? kMissingObject : kUnterminatedObject);
        }
        if (token == ']')
            return close();
        if (token != ',')
            return fail(spaceAhead() ? kMissingValueSeparator : kUnterminatedArray);
        out_ += ',';
        if (!spaceAhead())
            return fail(kUnterminatedArray);
        valueNext_ = true;
        return true;
    }

    // At the first byte of a value, spaces already skipped.
    bool value()
    {
        valueNext_ = false;
        const char c = text_[at_++];
        switch (c) {
        case 'n': return literal("null");
        case 't': return literal("true");
        case 'f': return literal("false");
        case '"': return string(JsonStringRole::Value);
        case '{':
        case '[': return open(c);
        case ',': return fail(kIllegalValue);
        case '}':
        case ']': return fail(kMissingObject);
        default: --at_; return number();
        }
    }

    // After the first letter of `word`; a byte at least must follow it.
    bool literal(std::string_view word)
    {
        if (text_.size() - at_ < word.size())
            return fail(kIllegalValue);
        for (std::size_t k = 1; k < word.size(); ++k)
            if (text_[at_++] != word[k])
                return fail(kIllegalValue);
        out_ += word;
        return true;
    }

    bool number()
    {
        const std::size_t size = text_.size();
        const auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < size && isDigit(text_[at_]))
                ++at_;
            return text_.substr(from, at_ - from);
        };
        const std::size_t start = at_;
        if (at_ < size && text_[at_] == '-')
            ++at_;
        const std::string_view sign = text_.substr(start, at_ - start);
        std::string_view whole;
        if (at_ < size && text_[at_] == '0')
            whole = text_.substr(at_++, 1);
        else
            whole = digits();
        bool point = false;
        std::string_view fraction;
        if (at_ < size && text_[at_] == '.') {
            point = true;
            ++at_;
            fraction = digits();
        }
        const std::size_t exponentStart = at_;
        if (at_ < size && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < size && (text_[at_] == '-' || text_[at_] == '+'))
                ++at_;
            digits();
        }
        if (at_ >= size)
            return fail(kTerminationByNumber);
        const std::string_view token = text_.substr(start, at_ - start);
        if (const char *fault = numberFault(token, text_.substr(start, exponentStart - start)))
            return fail(fault);

        out_ += sign;
        out_ += whole.empty() ? std::string_view("0") : whole;
        if (point) {
            out_ += '.';
            out_ += fraction.empty() ? std::string_view("0") : fraction;
        }
        out_ += text_.substr(exponentStart, at_ - exponentStart);
        return true;
    }

    // After the opening quote: the string up to its closing quote.
    bool string(JsonStringRole role)
    {
        JsonString read = readJsonString(text_, at_, role);
        if (read.fault)
            return fail(read.fault->what, read.fault->byte);
        out_ += read.standard;
        at_ = read.end;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string out_;
    std::vector<char> open_;  // the brackets of the objects and arrays being read, outermost first
    bool valueNext_ = false;  // a value starts at at_; otherwise one has just ended
    std::optional<JsonFault> fault_;
};

}  // namespace

JsonPlace jsonPlace(std::string_view text, std::size_t byte)
{
    JsonPlace place;
    const std::size_t before = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t from = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (std::size_t at = from; at < before; ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++place.column;
        }
    }
    return place;
}

CheckedJson checkedJson(std::string_view text)
{
    return Reader(text).read();
}

}  // namespace vadorim
