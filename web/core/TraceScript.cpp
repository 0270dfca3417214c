// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/TraceScript.h"

#include <algorithm>
#include <charconv>

#include "model/InputTable.h"
#include "scenario/JsonString.h"
#include "session/TickBatch.h"

namespace vadorim::web {

namespace {

// The longest run a description may ask for: 10^8 periods, about 11 days of a
// real timer, far beyond any test, yet no counter comes near overflowing.
constexpr std::int64_t kMostPeriods = 100'000'000;

[[noreturn]] void refuse(std::size_t line, const std::string &why)
{
    std::string message = "line ";
    message.append(std::to_string(line)).append(": ").append(why);
    throw TraceScriptError(message);
}

// `text` between single quotes, followed by `rest`.
std::string quoted(std::string_view text, std::string_view rest)
{
    std::string out = "'";
    out.append(text).append("'").append(rest);
    return out;
}

// The first word of `rest`, which is left holding what follows the one space after it.
std::string_view word(std::string_view &rest)
{
    // find gives npos when there is no space, and min turns that into the whole text; the second
    // min keeps remove_prefix within the text. For "at 120 ligar" this returns "at" and leaves
    // "120 ligar". Two spaces in a row give an empty next word, which the callers then refuse.
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view first = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return first;
}

std::int64_t wholeNumber(std::string_view text, std::int64_t lowest, std::int64_t highest, std::size_t line)
{
    std::int64_t value = 0;
    // from_chars takes no leading space or '+', so " 5" and "+5" are refused; the end check
    // refuses trailing text such as "5x", and an empty text fails to parse at all.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest) {
        std::string why = quoted(text, " is not a whole number from ");
        why.append(std::to_string(lowest)).append(" to ").append(std::to_string(highest));
        refuse(line, why);
    }
    return value;
}

int speedOf(std::string_view text, std::size_t line)
{
    // The range check comes first, so "300" is refused as out of range; a number inside the range
    // but not in the list, such as "3", is refused by the list check.
    const auto ticks = static_cast<int>(wholeNumber(text, 1, 100, line));
    const auto &speeds = TickBatch::kSpeeds;
    if (std::find(speeds.begin(), speeds.end(), ticks) == speeds.end())
        refuse(line, quoted(text, " is not a speed: 1, 2, 5, 10, 20, 50 or 100"));
    return ticks;
}

// A text as written: \\ is a backslash, \xHH the byte HH; any other backslash is refused.
std::string unescaped(std::string_view written, std::size_t line)
{
    std::string text;
    for (std::size_t k = 0; k < written.size(); ++k) {
        if (written[k] != '\\') {
            text += written[k];
            continue;
        }
        // The k + 1 bound refuses a lone backslash at the end of the text; "\\\\" becomes one
        // backslash, and the next character is skipped.
        if (k + 1 < written.size() && written[k + 1] == '\\') {
            text += '\\';
            ++k;
        } else if (k + 3 < written.size() && written[k + 1] == 'x' && hexDigit(written[k + 2]) >= 0 &&
                   hexDigit(written[k + 3]) >= 0) {
            // Two hex digits give 0 to 255, for example "\x41" gives 4 * 16 + 1 = 65; k moves past
            // the x and both digits.
            text += static_cast<char>(hexDigit(written[k + 2]) * 16 + hexDigit(written[k + 3]));
            k += 3;
        } else {
            refuse(line, "a backslash must start \\\\ or \\xHH");
        }
    }
    return text;
}

FormControls::Input inputOf(std::string_view name, std::size_t line)
{
    // The refusal lists the names the trace accepts, so a mistyped name such as "ml" is caught at
    // reading time, not during the run.
    const std::optional<FormControls::Input> input = inputNamed(name);
    if (!input)
        refuse(line, quoted(name, " is not an input (L, K, R, mi, TR, D, P, N)"));
    return *input;
}

TraceAction actionOf(std::string_view rest, std::size_t line)
{
    using Kind = TraceAction::Kind;
    TraceAction action;
    // The whole action is kept before word() takes the verb off, so the trace shows it as written,
    // for example "type mi 1,5".
    action.line = std::string(rest);
    const std::string_view verb = word(rest);
    const struct {
        std::string_view verb;
        Kind kind;
    } plain[] = {{"endtyping", Kind::EndTyping}, {"rain", Kind::Rain}, {"irrigation", Kind::Irrigation},
                 {"ligar", Kind::Ligar},         {"desligar", Kind::Desligar}, {"nova", Kind::Nova},
                 {"keep", Kind::Keep},           {"clear", Kind::Clear}};
    // A plain verb takes nothing after it: "ligar now" is refused, while "ligar " passes, since
    // word() drops the one space and leaves an empty rest.
    for (const auto &one : plain) {
        if (verb == one.verb) {
            if (!rest.empty())
                refuse(line, quoted(verb, " takes nothing after it"));
            action.kind = one.kind;
            return action;
        }
    }
    // For set and type the text is all that follows the input's name after one space, so it may
    // hold spaces or be empty.
    if (verb == "set" || verb == "type") {
        action.kind = verb == "set" ? Kind::Set : Kind::Type;
        action.input = inputOf(word(rest), line);
        action.text = unescaped(rest, line);
        return action;
    }
    if (verb == "speed") {
        action.kind = Kind::Speed;
        action.ticks = speedOf(rest, line);
        return action;
    }
    // refuse never returns, so no return is needed after it.
    refuse(line, quoted(verb, " is not an action"));
}

}  // namespace

TraceScript readTraceScript(std::string_view text)
{
    TraceScript script;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // The last line is read even without a final newline; lineNumber counts blank and comment
        // lines too, so each refusal names the line as it stands in the file.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view rest = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        // A line ending in CRLF loses its carriage return, so descriptions written on Windows read
        // the same.
        if (!rest.empty() && rest.back() == '\r')
            rest.remove_suffix(1);
        if (rest.empty() || rest.front() == '#')
            continue;

        const std::string_view keyword = word(rest);
        if (keyword == "separator") {
            script.separator = unescaped(rest, lineNumber);
        } else if (keyword == "set") {
            const FormControls::Input input = inputOf(word(rest), lineNumber);
            script.inputs.emplace_back(input, unescaped(rest, lineNumber));
        } else if (keyword == "rain" && rest.empty()) {
            script.rain = true;
        } else if (keyword == "analysis" && rest.empty()) {
            script.analysis = true;
        } else if (keyword == "speed") {
            script.speed = speedOf(rest, lineNumber);
        } else if (keyword == "periods") {
            // Zero periods is allowed: the run then only opens the window and writes its end line.
            script.periods = wholeNumber(rest, 0, kMostPeriods, lineNumber);
        } else if (keyword == "dialog") {
            script.dialogPeriods = wholeNumber(rest, 0, kMostPeriods, lineNumber);
        } else if (keyword == "at") {
            // An action's period starts at 1, because periods count from 1; "at 0 ligar" is
            // refused.
            const std::int64_t period = wholeNumber(word(rest), 1, kMostPeriods, lineNumber);
            TraceAction action = actionOf(rest, lineNumber);
            action.period = period;
            script.actions.push_back(std::move(action));
        } else {
            refuse(lineNumber, quoted(keyword, " is not understood here"));
        }
    }
    // Actions may be written in any period order; the stable sort puts them in period order, as
    // the trace run walks them, and keeps the written order within one period.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const TraceAction &a, const TraceAction &b) { return a.period < b.period; });
    return script;
}

}  // namespace vadorim::web
