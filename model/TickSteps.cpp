// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TickSteps.h"

#include "model/EquivalentDepth.h"
#include "model/InputTable.h"
#include "model/ModelError.h"
#include "model/NumberText.h"
#include "chart/TChart.h"

#include <span>

namespace vadorim {

using Input = FormControls::Input;

namespace {

// L comes first and is stored with its step count; the rest are read in the
// table's order, each into its field.
static_assert(kInputs[0].input == Input::L && kInputs[0].field == &TModelState::L);
// The seven table entries after L as a span of fixed length; readInputsAfterSpacing walks it, and
// the static_assert above guarantees that index 0 really is L, which readInputs reads on its own.
constexpr auto kInputsAfterL = std::span(kInputs).subspan<1>();

// A text that converts but does not fit a double fails on storing, so the
// field keeps its previous value.
double readInput(const FormControls &controls, std::string_view decimalSeparator, Input input, double &field,
                 InputMemo *memo = nullptr)
{
    try {
        const std::string &text = controls.inputText(input);
        field = memo ? memo->read(input, text, decimalSeparator) : readInputText(text, decimalSeparator);
    } catch (const ModelError &failure) {
        // The ModelError is thrown again as an InputError for this input, with the same message,
        // so the caller learns which box failed.
        throw InputError(input, failure.what());
    }
    return field;
}

}  // namespace

double readInputText(std::string_view text, std::string_view decimalSeparator)
{
    return storeDouble(parseFloat(text, decimalSeparator));
}

double InputMemo::read(Input input, std::string_view text, std::string_view decimalSeparator)
{
    // The same text can read to another value, or fail, under another separator, so a change of
    // separator forgets every entry at once.
    if (decimalSeparator != separator_) {
        for (Entry &entry : entries_)
            entry.known = false;
        separator_.assign(decimalSeparator);
    }
    Entry &entry = entries_[std::size_t(input)];
    if (entry.known && entry.text == text)
        return entry.value;
    // The entry is marked unknown before converting: if readInputText throws, the old text can no
    // longer match, so a failing text is converted again and fails again.
    entry.known = false;
    entry.value = readInputText(text, decimalSeparator);
    entry.text.assign(text);
    entry.known = true;
    return entry.value;
}

void InputMemo::rememberSteps(double L, std::int32_t steps)
{
    // Only one spacing is kept; a new L replaces the last one.
    spacingKnown_ = true;
    spacing_ = L;
    steps_ = steps;
}

namespace {

// storeSpacing with the step count remembered for the last spacing.
void storeSpacing(TModelState &s, double L, InputMemo *memo)
{
    // On a hit the remembered count is reused without rounding again; on a miss the plain
    // storeSpacing computes it, and remembers it only if that did not throw.
    if (memo) {
        if (const std::optional<std::int32_t> steps = memo->stepsFor(L)) {
            s.L = L;
            s.StepCount = *steps;
            return;
        }
    }
    storeSpacing(s, L);
    if (memo)
        memo->rememberSteps(L, s.StepCount);
}

}  // namespace

void storeSpacing(TModelState &s, double L)
{
    s.L = L;
    std::int64_t steps = 0;
    try {
        // Rounding goes through roundToInt64, whose ModelError for a quotient beyond a 64-bit
        // integer is turned into an error on L. Example: L = 40 m gives 40 / 0.25 = 160 steps.
        steps = roundToInt64(L / kGridStep);
    } catch (const ModelError &failure) {
        throw InputError(Input::L, failure.what());
    }
    // s.L is already stored when this throws, so the state keeps the new spacing with the previous
    // step count.
    if (steps > kMaxStepCount)
        throw InputError(Input::L, kSpacingTooLargeMessage);
    s.StepCount = static_cast<std::int32_t>(steps);  // keeps the low 32 bits
}

void readInputs(const FormControls &controls, std::string_view decimalSeparator, TModelState &s, InputMemo *memo)
{
    // Reading into a copy of the current L leaves s.L unchanged when the text fails, and
    // storeSpacing runs only after a successful read.
    double L = s.L;
    readInput(controls, decimalSeparator, Input::L, L, memo);
    storeSpacing(s, L, memo);
    readInputsAfterSpacing(controls, decimalSeparator, s, memo);
}

void readInputsAfterSpacing(const FormControls &controls, std::string_view decimalSeparator, TModelState &s,
                            InputMemo *memo)
{
    for (const InputInfo &info : kInputsAfterL)
        readInput(controls, decimalSeparator, info.input, s.*info.field, memo);
}

std::optional<Input> inputBehindAxisRanges(const TModelState &s)
{
    // P < -D means the surface lies below the impermeable layer. Example: P = 1, D = -2 gives 1 <
    // 2 with P not negative and D negative, so D is blamed; P = -1, D = 0.5 gives -1 < -0.5 and P
    // is blamed.
    if (s.P < -s.D) {
        if (s.P >= 0 && s.D < 0)
            return Input::D;
        return Input::P;
    }
    // The left axis is set before the bottom one, so its fault is reported first.
    if (s.L < 0)
        return Input::L;
    return std::nullopt;
}

std::optional<Input> inputBehindReactionFactor(const TModelState &s)
{
    // Porosity is checked before spacing, so with both zero mi is blamed.
    if (s.mi == 0)
        return Input::mi;
    if (s.L == 0)
        return Input::L;
    return std::nullopt;
}

void setAxisRanges(TChart &chart, const TModelState &s)
{
    setCrossSectionRanges(chart.LeftAxis, chart.BottomAxis, s);
}

namespace {

// alpha t, the time Dumm's series is written in; it has no meaning below 0.
long double decayTime(const TModelState &s)
{
    // The product is taken in the wide format; a negative alpha or t makes it negative and is
    // refused.
    const long double tau = static_cast<long double>(s.alpha) * s.t;
    if (tau < 0)
        throw ModelError(kNegativeDecayTimeMessage);
    return tau;
}

}  // namespace

long double equivalentDepthBelowDrains(const TModelState &s, double drainRadius)
{
    // Written as !(x > 0) so that NaN is refused too.
    if (!(drainRadius > 0))
        throw ModelError(kDrainRadiusNotPositiveMessage);
    if (s.D < 0)
        throw InputError(Input::D, kNegativeDepthForEquivalentMessage);
    // A D of exactly 0 skips the comparison with the radius.
    if (s.D > 0 && drainRadius >= s.D)
        throw InputError(Input::D, kDrainRadiusNotBelowDepthMessage);
    // A spacing of 0, a negative one or NaN returns D unchanged.
    if (!(s.L > 0))
        return s.D;
    const std::optional<long double> depth = moodyEquivalentDepth(s.D, s.L, drainRadius);
    // An empty result means no d' exists at this spacing, which is blamed on L.
    if (!depth)
        throw InputError(Input::L, kNoEquivalentDepthMessage);
    return *depth;
}

double seriesFallingHead(const TModelState &s)
{
    // The ratio and h0 are multiplied in the wide format and rounded to a double once.
    return storeDouble(dummHeadRatio(decayTime(s)) * s.h0);
}

double drainDischarge(const TModelState &s, const ModelConventions &conventions)
{
    // Both drains' inflow per metre of drain, over the spacing it drains, in mm.
    const long double perHead = 2.0L * kPi * s.K * s.Deq * kMillimetresPerMetre;
    // The single term uses the head just stored in ht; the series instead scales h0 by the
    // discharge sum at alpha t. Both divide by L^2 taken in the wide format.
    if (conventions.decay == HeadDecay::SingleTerm)
        return storeDouble(checkedQuotient(perHead * s.ht, static_cast<long double>(s.L) * s.L));
    return storeDouble(
        checkedQuotient(perHead * s.h0 * dummDischargeSum(decayTime(s)), static_cast<long double>(s.L) * s.L));
}

}  // namespace vadorim
