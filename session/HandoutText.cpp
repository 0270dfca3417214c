// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/HandoutText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/DoubleChars.h"
#include "model/FormControls.h"
#include "chart/HydrographStyle.h"
#include "model/InputTable.h"
#include "model/Message.h"
#include "model/ModelError.h"
#include "model/NumberText.h"
#include "session/TextbookWords.h"
#include "text/Utf8Text.h"

namespace vadorim {

namespace {

using Input = FormControls::Input;

// Joins the parts of the answer line and the items of the inputs line.
constexpr std::string_view kSeparator = "; ";
// Shown in place of a figure or a spacing that has no value.
constexpr std::string_view kNone = "—";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEllipsis = 0x2026;

constexpr int kHeadDecimals = 3;     // millimetres, as the panel shows the heads
constexpr int kSpacingDecimals = 2;  // centimetres, as the finder rounds it

// The contexts of the words, the window's own, so one translation serves both.
constexpr const char *kCaption = "vadorim::HandoutCaption";
constexpr const char *kForm = "TForm1";
constexpr const char *kPanel = "EquilibriumPanel";

// The inputs as the window lists them, top to bottom, each under the label
// beside its box.
struct ShownInput {
    Input input;
    const char *label;
};
// The labels are only marked for extraction here; each is translated under the window's context
// when the inputs line is written, so the caption matches the window's own labels.
constexpr std::array<ShownInput, FormControls::kInputCount> kShownInputs{{
    {Input::L, QT_TRANSLATE_NOOP("TForm1", "L (m)")},
    {Input::K, QT_TRANSLATE_NOOP("TForm1", "K (m/d)")},
    {Input::R, QT_TRANSLATE_NOOP("TForm1", "R (mm)")},
    {Input::mi, QT_TRANSLATE_NOOP("TForm1", "mi (%)")},
    {Input::D, QT_TRANSLATE_NOOP("TForm1", "D (m)")},
    {Input::P, QT_TRANSLATE_NOOP("TForm1", "P (m)")},
    {Input::N, QT_TRANSLATE_NOOP("TForm1", "N (dias)")},
    {Input::TR, QT_TRANSLATE_NOOP("TForm1", "TR")},
}};

// ---- Characters --------------------------------------------------------

// The characters of `text`, each byte that starts no UTF-8 character read as
// U+FFFD on its own, as Qt reads such a text.
std::u32string decoded(std::string_view text)
{
    std::u32string out;
    // Reserved by byte count, which the number of decoded characters never exceeds.
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::optional<Utf8Char> c = utf8CharAt(text, at);
        // An invalid byte advances by exactly one, so the loop always moves forward: "a", 0xFF,
        // "b" decodes to a, U+FFFD, b.
        out += c ? c->code : kReplacement;
        at += c ? c->length : 1;
    }
    return out;
}

std::string encoded(std::u32string_view text)
{
    std::string out;
    // Only a lower bound: a character may need up to four bytes.
    out.reserve(text.size());
    for (const char32_t c : text)
        appendUtf8(out, c);
    return out;
}

// A control character (C0, DEL, C1) or a line or paragraph separator.
bool breaksTheLine(char32_t c)
{
    // Below 0x20 also covers tab, line feed and carriage return, so all of them become spaces in
    // `onOneLine`.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// White space as Qt trims it: tab to carriage return, the separators' categories, NEL.
bool isSpace(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string trimmed(std::string_view text)
{
    // Trimming works on code points, so a multi-byte space such as U+00A0 goes whole. Invalid
    // bytes come back as U+FFFD, even in the middle of the text.
    const std::u32string chars = decoded(text);
    std::size_t first = 0;
    std::size_t last = chars.size();
    // An all-space text ends with `first == last`, and so comes back empty.
    while (first < last && isSpace(chars[first]))
        ++first;
    while (last > first && isSpace(chars[last - 1]))
        --last;
    return encoded(std::u32string_view(chars).substr(first, last - first));
}

// `text` on one line of at most `longest` characters (UTF-16 units), the last
// of them "…" when it was longer; never half of a character outside the
// basic plane.
std::string onOneLine(std::string_view text, int longest)
{
    std::u32string chars = decoded(text);
    std::size_t units = 0;
    for (char32_t &c : chars) {
        // Line breakers become spaces before the count, so a text typed over two lines reads on
        // one.
        if (breaksTheLine(c))
            c = U' ';
        // Counts UTF-16 units: a character above U+FFFF takes two.
        units += c > 0xFFFF ? 2 : 1;
    }
    if (units > static_cast<std::size_t>(longest)) {
        // One unit is kept back for the ellipsis. Example: longest 5 and "abcdefg" (7 units) give
        // room 4, so the result is "abcd…".
        const std::size_t room = static_cast<std::size_t>(longest) - 1;
        std::size_t kept = 0;
        units = 0;
        for (; kept < chars.size(); ++kept) {
            const std::size_t width = chars[kept] > 0xFFFF ? 2 : 1;
            // A two-unit character that would cross `room` is dropped whole: "abc" plus one
            // character outside the basic plane plus "x", with longest 5, keeps "abc" and gives
            // "abc…".
            if (units + width > room)
                break;
            units += width;
        }
        chars.resize(kept);
        chars += kEllipsis;
    }
    return encoded(chars);
}

// ---- Words -------------------------------------------------------------

class Wording {
public:
    // `failureWords`, when given, words a failure of the analysis of `inputs`.
    explicit Wording(const Translator &translate, const PanelFailureWords *failureWords = nullptr,
                     const AnalysisInputs *inputs = nullptr)
        : translate_(translate), failureWords_(failureWords), inputs_(inputs)
    {
    }

    std::string operator()(const char *context, const char *text) const
    {
        return translatedText(translate_, context, text);
    }

    std::string message(const Message &message) const { return wordedMessage(message, translate_); }

    const Translator &translator() const { return translate_; }

    std::string failure(const AnalysisError &failure) const
    {
        // The caller's wording is used only when the pointer is set, the function it points to is
        // non-empty, and the inputs are known. Otherwise the failure is worded as the panel words
        // it.
        if (failureWords_ && *failureWords_ && inputs_)
            return (*failureWords_)(failure, *inputs_);
        return panelFailureText(failure, translate_);
    }

private:
    const Translator &translate_;
    const PanelFailureWords *failureWords_;
    const AnalysisInputs *inputs_;
};

// A period after a text whose last character comes after the full stop in
// character order, as the window's reports end.
std::string punctuated(std::string text)
{
    // Compared as unsigned, so a last byte of a multi-byte UTF-8 character counts as after '.'.
    // Thus "fim" becomes "fim.", while "fim." and "fim!" stay as they are.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string failureText(const Wording &words, const AnalysisError &failure)
{
    return words.failure(failure);
}

// A typed text as the caption shows it: on one line, of a bounded length.
std::string shownText(const Wording &words, const std::string &typed)
{
    // An empty result is replaced by the translated "(vazio)", so a blank box still shows in the
    // caption.
    std::string text = onOneLine(visibleText(typed), kLongestShownText);
    if (text.empty())
        return words(kCaption, QT_TRANSLATE_NOOP("vadorim::HandoutCaption", "(vazio)"));
    return text;
}

// A failure as the panel words it, kept to one line of a bounded length: it
// may quote a whole typed text.
std::string shownFailure(const Wording &words, const AnalysisError &failure)
{
    return onOneLine(failureText(words, failure), kLongestShownFailure);
}

std::string headText(double head, const std::string &separator)
{
    // Three decimals of a metre, so the head reads to the millimetre.
    return panelFigureText(head, kHeadDecimals, separator) + " m";
}

std::string spacingLine(const Wording &words, const SpacingLimit &limit, const std::string &separator)
{
    // Returns empty for CheckDayNeverComes and for Found without a value; each caller puts its own
    // fallback line in their place.
    switch (limit.outcome) {
    case SpacingLimit::Outcome::Found:
        if (!limit.spacing)
            return {};
        return fillMessage(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Maior espaçamento que atende: %1 m")),
                           {panelFigureText(*limit.spacing, kSpacingDecimals, separator)});
    case SpacingLimit::Outcome::LargestMeets:
        // Every spacing the search tries meets it: there is no largest one to type into L.
        return fillMessage(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Maior espaçamento que atende: ≥ %1 km")),
                           {panelFigureText(kLargestSpacing / 1000, 0, separator)});
    case SpacingLimit::Outcome::SmallestFails:
        return fillMessage(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Nenhum espaçamento atende, nem %1 m")),
                           {panelFigureText(kSmallestSpacing, kSpacingDecimals, separator)});
    case SpacingLimit::Outcome::CheckDayNeverComes:
        break;
    }
    return {};
}

std::string joined(const std::vector<std::string> &parts)
{
    std::string out;
    for (const std::string &part : parts) {
        // The separator goes before a part only once some text exists, so empty leading parts
        // leave no separator in front.
        if (!out.empty())
            out += kSeparator;
        out += part;
    }
    return out;
}

std::string inputsLine(const Wording &words, const AnalysisInputs &inputs)
{
    std::vector<std::string> items;
    for (const ShownInput &shown : kShownInputs)
        items.push_back(words(kForm, shown.label) + " = " + shownText(words, inputs.texts[std::size_t(shown.input)]));
    return fillMessage(words(kCaption, QT_TRANSLATE_NOOP("vadorim::HandoutCaption", "Entradas: %1")), {joined(items)});
}

std::string modeLine(const Wording &words, bool rain)
{
    // The words of the two mode buttons.
    const std::string mode = rain ? words(kForm, QT_TRANSLATE_NOOP("TForm1", "Chuva"))
                                  : words(kForm, QT_TRANSLATE_NOOP("TForm1", "Irrigação"));
    return fillMessage(words(kCaption, QT_TRANSLATE_NOOP("vadorim::HandoutCaption", "Modo: %1")), {mode});
}

// The panel's answer on one line, as the panel words its parts.
std::string answerLine(const Wording &words, const std::optional<AnalysisReport> &report)
{
    const std::string title = words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Equilíbrio dinâmico"));
    // A missing report and a cancelled one both mean the answer for these inputs is still awaited.
    if (!report || report->cancelled) {
        return fillMessage(
            words(kCaption, QT_TRANSLATE_NOOP("vadorim::HandoutCaption", "%1: ainda em cálculo para estas entradas")),
            {title});
    }
    if (!report->equilibrium) {
        const std::string why =
            report->equilibriumFailure ? shownFailure(words, *report->equilibriumFailure) : std::string();
        // When there is no failure, `why` is empty and the fill leaves a trailing space after ".
        // "; `trimmed` removes it.
        return trimmed(
            fillMessage(words(kCaption, QT_TRANSLATE_NOOP("vadorim::HandoutCaption", "%1: sem resposta. %2")),
                        {title, why}));
    }
    const Equilibrium &found = *report->equilibrium;
    const std::string &separator = report->inputs.decimalSeparator;
    std::vector<std::string> parts;
    // `meets` is three-valued: no value gives no verdict, true meets, false fails.
    if (!found.meets)
        parts.push_back(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Sem veredito")));
    else if (*found.meets)
        parts.push_back(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Atende")));
    else
        parts.push_back(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Não atende")));
    // The caption follows the mode the equilibrium was found in.
    const std::string h0Caption = found.rain ? words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "h após a chuva"))
                                             : words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "h após a irrigação"));
    parts.push_back(h0Caption + " = " + headText(found.h0, separator));
    parts.push_back(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "h no dia N")) + " = " +
                    (found.hCheckDay ? headText(*found.hCheckDay, separator) : std::string(kNone)));
    std::string spacing;
    // Precedence: the spacing limit's line, else its failure, else the dash line below.
    if (report->spacing) {
        spacing = spacingLine(words, *report->spacing, separator);
    } else if (report->spacingFailure) {
        spacing = fillMessage(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Espaçamento: %1")),
                              {shownFailure(words, *report->spacingFailure)});
    }
    // Also catches an empty `spacingLine`, as for CheckDayNeverComes.
    if (spacing.empty()) {
        spacing = fillMessage(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Maior espaçamento que atende: %1")),
                              {std::string(kNone)});
    }
    parts.push_back(spacing);
    // The steady-state figure and the discharge appear only when the steady state was asked for;
    // the discharge line is added even when the steady spacing failed.
    if (report->inputs.withSteadyState) {
        if (report->steady)
            parts.push_back(steadySpacingLine(*report->steady, separator, words.translator()));
        else if (report->steadyFailure)
            parts.push_back(shownFailure(words, *report->steadyFailure));
        parts.push_back(dischargeLine(found.maxDischarge, separator, words.translator()));
    }
    if (found.waterlogged)
        parts.push_back(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "encharcamento: o lençol atinge a superfície")));
    if (!found.hCheckDay) {
        parts.push_back(fillMessage(
            words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "O dia N (%1) nunca chega: a irrigação vem antes (TR = %2).")),
            {trimmed(shownText(words, report->inputs.texts[std::size_t(Input::N)])),
             trimmed(shownText(words, report->inputs.texts[std::size_t(Input::TR)]))}));
    }
    return title + ": " + joined(parts);
}

std::string madeLine(const Wording &words, const std::string &version, const CalendarDate &date)
{
    //: The date's format: dd the day, MM the month, yyyy the year.
    const std::string format = words(kCaption, QT_TRANSLATE_NOOP("vadorim::HandoutCaption", "dd/MM/yyyy"));
    return fillMessage(words(kCaption, QT_TRANSLATE_NOOP("vadorim::HandoutCaption", "Feito com o Vadorim %1 em %2")),
                       {version, writtenDate(date, format)});
}

// ---- Figures -----------------------------------------------------------

// Adds one to the last digit of `digits` (digits and at most one point),
// carrying; a carry out of the first digit puts a 1 in front.
void roundUp(std::string &digits, std::size_t firstDigit)
{
    // `k-- > firstDigit` walks from the last character down to `firstDigit` without wrapping the
    // unsigned index. Example: "1.99" becomes "2.00".
    for (std::size_t k = digits.size(); k-- > firstDigit;) {
        if (digits[k] == '.')
            continue;
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
    // Reached only when every digit was 9: "99" becomes "00", then "100".
    digits.insert(firstDigit, 1, '1');
}

// `value` (finite) with `decimals` decimals, the exact digits rounded half away from zero.
std::string fixedAwayFromZero(double value, int decimals)
{
    // The exact expansion: a double below 1e9 has at most 1074 decimals.
    std::array<char, 1200> exact{};
    const auto written =
        doubleToChars(exact.data(), exact.data() + exact.size(), value, std::chars_format::fixed, 1074);
    const std::string_view all(exact.data(), static_cast<std::size_t>(written.ptr - exact.data()));
    const std::size_t point = all.find('.');
    // Truncates to `decimals` and lets the next exact digit decide the rounding. Example: 0.125
    // with two decimals becomes "0.12", then "0.13". The double 2.675 expands as 2.67499…, so it
    // gives "2.67".
    std::string text(all.substr(0, decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point));
    // The sign stays outside the rounding; raising the digits grows the magnitude, so -0.125 gives
    // "-0.13" (away from zero).
    const std::size_t firstDigit = text[0] == '-' ? 1 : 0;
    // With zero decimals, `point + 1` is the first decimal digit, so 2.5 gives "3".
    if (all[point + 1 + static_cast<std::size_t>(decimals)] >= '5')
        roundUp(text, firstDigit);
    return text;
}

// `value` (finite, not 0) with six significant digits in exponent form, the
// exact digits rounded half away from zero, trailing zeros dropped: 1.5e+09.
std::string exponentAwayFromZero(double value)
{
    // Five decimals in the mantissa make six significant digits.
    constexpr int kDecimals = 5;
    std::array<char, 1200> exact{};
    const auto written =
        doubleToChars(exact.data(), exact.data() + exact.size(), value, std::chars_format::scientific, 800);
    const std::string_view all(exact.data(), static_cast<std::size_t>(written.ptr - exact.data()));
    const std::size_t e = all.find('e');
    int exponent = 0;
    // A '+' is skipped for `from_chars`; a '-' is kept as the exponent's sign.
    std::from_chars(all.data() + e + (all[e + 1] == '+' ? 2 : 1), all.data() + all.size(), exponent);
    const std::size_t point = all.find('.');
    std::string mantissa(all.substr(0, point + 1 + kDecimals));
    const std::size_t firstDigit = mantissa[0] == '-' ? 1 : 0;
    if (all[point + 1 + kDecimals] >= '5') {
        roundUp(mantissa, firstDigit);
        // 9.99999 went up to 10.00000: one digit more before the point.
        if (mantissa[firstDigit + 2] == '.') {
            // Example: "9.99999" rounds to "10.00000". The point moves one place left to give
            // "1.000000", the extra zero is dropped to give "1.00000", and the exponent goes up by
            // one.
            mantissa.erase(firstDigit + 2, 1);
            mantissa.insert(firstDigit + 1, 1, '.');
            mantissa.pop_back();
            ++exponent;
        }
    }
    // Trailing zeros go, then a bare point: "1.50000" becomes "1.5".
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    const int magnitude = std::abs(exponent);
    std::string text = mantissa + (exponent < 0 ? "e-" : "e+");
    // The exponent always has at least two digits, as in e+09.
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

}  // namespace

std::string writtenDate(const CalendarDate &date, std::string_view format)
{
    const auto padded = [](int value, std::size_t width) {
        std::string digits = std::to_string(value);
        if (digits.size() < width)
            digits.insert(0, width - digits.size(), '0');
        return digits;
    };
    std::string out;
    for (std::size_t at = 0; at < format.size();) {
        const char c = format[at];
        // Reads one run of the same character. "d" and "dd", "M" and "MM", "yyyy" and "yy" are
        // filled in; any other run, such as "ddd" or "yyy", is copied as written.
        std::size_t run = 1;
        while (at + run < format.size() && format[at + run] == c)
            ++run;
        if (c == 'd' && run <= 2)
            out += padded(date.day, run);
        else if (c == 'M' && run <= 2)
            out += padded(date.month, run);
        else if (c == 'y' && run == 4)
            out += padded(date.year, 4);
        else if (c == 'y' && run == 2)
            out += padded(((date.year % 100) + 100) % 100, 2);
        else
            out.append(format.substr(at, run));
        at += run;
    }
    return out;
}

std::string panelFigureText(double value, int decimals, std::string_view decimalSeparator)
{
    std::string text;
    // Three forms: non-finite values in general form, magnitudes of 1e9 or more in exponent form,
    // and everything else in fixed form with exact half-away-from-zero rounding.
    if (!std::isfinite(value)) {
        char digits[16];
        const auto written = doubleToChars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
        text.assign(digits, written.ptr);
    } else if (std::fabs(value) >= 1e9) {
        text = exponentAwayFromZero(value);
    } else {
        // Zero is written without a sign, negative or not, as the window writes it.
        text = fixedAwayFromZero(value == 0 ? 0.0 : value, std::clamp(decimals, 0, 100));
    }
    std::string out;
    out.reserve(text.size() + decimalSeparator.size());
    // Every '.' becomes the separator, which may be longer than one character; this covers the
    // exponent form's point too.
    for (const char c : text) {
        if (c == '.')
            out += decimalSeparator;
        else
            out += c;
    }
    return out;
}

std::string roundedTimeText(std::string_view timeText, std::string_view decimalSeparator)
{
    try {
        // Two decimals. A text that does not parse under the separator (a ModelError) is returned
        // exactly as given.
        return panelFigureText(static_cast<double>(parseFloat(timeText, decimalSeparator)), 2, decimalSeparator);
    } catch (const ModelError &) {
        return std::string(timeText);
    }
}

std::string wordedMessage(const Message &message, const Translator &translate)
{
    // Only the message text is translated, under the messages' context; its values are filled in
    // as they are.
    return fillMessage(translatedText(translate, kMessagesContext, message.text.c_str()), message.values);
}

std::string panelFailureText(const AnalysisError &failure, const Translator &translate)
{
    std::string text = punctuated(Wording(translate).message(failure.message()));
    if (failure.input())
        text = std::string(inputName(*failure.input())) + ": " + text;
    return text;
}

PanelWords panelWords(const std::optional<AnalysisReport> &report, const Translator &translate,
                      const PanelFailureWords &failureWords)
{
    // The caller's failure wording gets the report's inputs; with no report it falls back to the
    // panel's.
    const Wording words(translate, &failureWords, report ? &report->inputs : nullptr);
    PanelWords panel;
    // The defaults fill every field with a caption or a dash, so a missing report still gives a
    // complete panel.
    panel.h0Caption = words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "h após a irrigação"));
    for (std::string *figure : {&panel.h0, &panel.hBefore, &panel.hCheckDay, &panel.rootZone, &panel.cycles})
        *figure = kNone;
    panel.verdictText = kNone;
    panel.spacingLine =
        fillMessage(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Maior espaçamento que atende: %1")),
                    {std::string(kNone)});
    if (!report)
        return panel;

    const std::string &separator = report->inputs.decimalSeparator;
    // Set whenever there is no equilibrium, whether or not a failure was recorded.
    panel.failed = !report->equilibrium;
    if (const std::optional<Equilibrium> &found = report->equilibrium) {
        if (found->rain)
            panel.h0Caption = words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "h após a chuva"));
        panel.h0 = headText(found->h0, separator);
        if (found->hBefore)
            panel.hBefore = headText(*found->hBefore, separator);
        if (found->hCheckDay)
            panel.hCheckDay = headText(*found->hCheckDay, separator);
        panel.rootZone = headText(found->rootZone, separator);
        if (found->cyclesTo1mm)
            panel.cycles = std::to_string(*found->cyclesTo1mm);
        panel.waterlogged = found->waterlogged;
        if (!found->meets) {
            panel.verdict = PanelWords::Verdict::NoVerdict;
            panel.verdictText = words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Sem veredito"));
        } else if (*found->meets) {
            panel.verdict = PanelWords::Verdict::Meets;
            panel.verdictText = words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Atende"));
        } else {
            panel.verdict = PanelWords::Verdict::Fails;
            panel.verdictText = words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Não atende"));
        }
        if (found->rain) {
            panel.notes.push_back(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel",
                                                                  "Chuva: uma só recarga, sem equilíbrio dinâmico nem "
                                                                  "irrigações seguintes; o veredito vale para o dia N "
                                                                  "após a chuva.")));
        }
        if (!found->hCheckDay) {
            panel.notes.push_back(fillMessage(
                words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel",
                                                "O dia N (%1) nunca chega: a irrigação vem antes (TR = %2).")),
                {trimmed(report->inputs.texts[std::size_t(Input::N)]),
                 trimmed(report->inputs.texts[std::size_t(Input::TR)])}));
        }
    } else if (report->equilibriumFailure) {
        panel.notes.push_back(failureText(words, *report->equilibriumFailure));
    }

    if (const std::optional<SpacingLimit> &limit = report->spacing) {
        if (std::string line = spacingLine(words, *limit, separator); !line.empty())
            panel.spacingLine = std::move(line);
        // Only a spacing found can be typed into L; when every spacing the
        // search tries meets, there is none.
        if (limit->outcome == SpacingLimit::Outcome::Found && limit->spacing)
            panel.spacingToUse = panelFigureText(*limit->spacing, kSpacingDecimals, separator);
    } else if (report->spacingFailure &&
               !(report->equilibriumFailure &&
                 std::string_view(report->equilibriumFailure->what()) == report->spacingFailure->what())) {
        // The same failing input stops both questions: its message is said once.
        panel.notes.push_back(
            fillMessage(words(kPanel, QT_TRANSLATE_NOOP("EquilibriumPanel", "Espaçamento: %1")),
                        {failureText(words, *report->spacingFailure)}));
    }
    // Textbook notes come last, after the mode, check-day, failure and spacing notes.
    for (std::string &line : textbookNotes(*report, translate))
        panel.notes.push_back(std::move(line));
    return panel;
}

std::string referenceLine(const std::array<std::string, FormControls::kInputCount> &texts, bool rain,
                          const Translator &translate)
{
    const Wording words(translate);
    std::vector<std::string> inputs;
    // Follows `kShownOrder`, not the caption's `kShownInputs`. Each item is the input's
    // untranslated name, the trimmed text and the unit translated under the window's context,
    // joined by ", ".
    for (const Input input : kShownOrder) {
        const InputInfo &info = inputInfo(input);
        inputs.push_back(std::string(info.name) + " = " + trimmed(texts[std::size_t(input)]) + " " +
                         words(kForm, std::string(info.unit).c_str()));
    }
    std::string joinedInputs;
    for (const std::string &item : inputs)
        joinedInputs += (joinedInputs.empty() ? "" : ", ") + item;
    std::string line = fillMessage(words(kForm, QT_TRANSLATE_NOOP("TForm1", "referência: %1")), {joinedInputs});
    if (rain)
        line += words(kForm, QT_TRANSLATE_NOOP("TForm1", "; chuva"));
    return line;
}

std::optional<Hydrograph::Level> equilibriumLevel(const AnalysisReport &report, const Translator &translate)
{
    const std::optional<Equilibrium> &found = report.equilibrium;
    // There is no level to draw without an equilibrium or without a check-day head.
    if (!found || !found->hCheckDay)
        return std::nullopt;
    const Wording words(translate);
    const std::string checkDay = trimmed(report.inputs.texts[std::size_t(Input::N)]);
    // In rain mode, N fills the rain label's placeholder; under irrigation, N is appended to the
    // equilibrium prefix.
    const std::string label =
        found->rain ? fillMessage(words(hydrograph::kContext, hydrograph::kRainCheckDayLabel.data()), {checkDay})
                    : words(hydrograph::kContext, hydrograph::kEquilibriumPrefix.data()) + checkDay;
    return Hydrograph::Level{*found->hCheckDay, label};
}

std::vector<std::string> handoutCaptionLines(const CaptionFacts &facts, const Translator &translate)
{
    // Failures are worded with the report's inputs, while the inputs and mode lines use
    // `facts.inputs`, the inputs as they stand.
    const Wording words(translate, &facts.failureWords, facts.report ? &facts.report->inputs : nullptr);
    std::vector<std::string> lines{inputsLine(words, facts.inputs), modeLine(words, facts.inputs.rain)};
    // The model line appears only when `modelLine` gives one; the answer and "made with" lines
    // always close the caption, in that order.
    if (const std::optional<std::string> model =
            modelLine(facts.inputs.conventions, facts.inputs.decimalSeparator, translate))
        lines.push_back(*model);
    lines.push_back(answerLine(words, facts.report));
    lines.push_back(madeLine(words, facts.version, facts.date));
    return lines;
}

}  // namespace vadorim
