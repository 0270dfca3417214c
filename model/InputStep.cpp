// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/InputStep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/InputTable.h"
#include "model/ModelError.h"
#include "model/NumberText.h"

namespace vadorim {

namespace {

// A step written as mantissa × 10^exponent, so that k steps are worked out as
// (k × mantissa) / 10^-exponent: exact integers divided once, the nearest
// double to the decimal, never a sum of rounded steps.
struct Step {
    double mantissa;
    int exponent;

    double value() const { return mantissa * std::pow(10.0, exponent); }
    double times(double k) const
    {
        return exponent < 0 ? k * mantissa / std::pow(10.0, -exponent) : k * mantissa * std::pow(10.0, exponent);
    }
};

Step stepOf(FormControls::Input input)
{
    const TypicalRange &range = inputInfo(input).typical;
    const double high = range.highInput ? inputInfo(*range.highInput).typical.high : range.high;
    const double tenth = (high - range.low) / 10;
    const int exponent = static_cast<int>(std::floor(std::log10(tenth)));
    const double scaled = tenth / std::pow(10.0, exponent);  // in [1, 10)
    // The nearest of 1, 2, 5 and 10 on a log scale.
    constexpr std::array<double, 4> kNice{1, 2, 5, 10};
    double best = kNice[0];
    for (double nice : kNice) {
        if (std::abs(std::log10(nice / scaled)) < std::abs(std::log10(best / scaled)))
            best = nice;
    }
    return best == 10 ? Step{1, exponent + 1} : Step{best, exponent};
}

std::optional<double> readValue(std::string_view text, std::string_view separator)
{
    try {
        return static_cast<double>(parseFloat(text, separator));
    } catch (const ModelError &) {
        return std::nullopt;
    }
}

}  // namespace

double inputStep(FormControls::Input input)
{
    return stepOf(input).value();
}

std::optional<std::string> steppedText(FormControls::Input input, const InputTexts &texts, StepDirection direction,
                                       std::string_view decimalSeparator)
{
    const std::optional<double> value = readValue(texts[static_cast<std::size_t>(input)], decimalSeparator);
    if (!value || std::isnan(*value))
        return std::nullopt;
    const TypicalRange &range = inputInfo(input).typical;
    const double low = range.low;
    double high = range.high;
    if (range.highInput) {
        const std::optional<double> top = readValue(texts[static_cast<std::size_t>(*range.highInput)], decimalSeparator);
        high = top && std::isfinite(*top) ? *top : inputInfo(*range.highInput).typical.high;
    }
    high = std::max(high, low);

    const Step step = stepOf(input);
    // A value a hair off a multiple of the step (0,3 read as 0.2999…) counts as on it.
    constexpr double kOnStep = 1e-9;
    const double v = *value;
    double next = 0;
    if (direction == StepDirection::Up) {
        if (v >= high)
            return std::nullopt;
        next = v < low ? low : std::min(step.times(std::floor(v / step.value() + kOnStep) + 1), high);
    } else {
        if (v <= low)
            return std::nullopt;
        next = v > high ? high : std::max(step.times(std::ceil(v / step.value() - kOnStep) - 1), low);
    }
    return std::string(formatFloat(next, decimalSeparator).view());
}

}  // namespace vadorim
