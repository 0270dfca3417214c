// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a student might leave in an input box, drawn from a seeded generator so
// that a failing run can be repeated: sensible numbers for each input, numbers
// across the whole range of a double and beyond it, and plain garbage.
#pragma once

#include <random>
#include <string>

#include "model/FormControls.h"

namespace vadorim::testing {

class RandomTexts {
public:
    RandomTexts(std::uint64_t seed, char separator) : rng_(seed), separator_(separator) {}

    // The user changed the regional settings: numbers are written with this separator from now on.
    void setSeparator(char separator) { separator_ = separator; }

    // A text of any of the kinds below, mostly sensible ones.
    std::string anyText(FormControls::Input input);

    // A number in the range where a run of that input makes sense.
    std::string sensibleText(FormControls::Input input);
    // A number anywhere from 1e-330 to 1e330 in magnitude, in any notation.
    std::string wideText();
    // A number at an edge of the range of a double: near its largest or
    // smallest magnitude, or zero of either sign.
    std::string extremeText();
    // A value from a short list of edges for that input (tiny and huge
    // spacings, zero and near-zero factors, recharges at the top of the
    // range), so that runs of edges meet each other often.
    std::string edgeText(FormControls::Input input);
    // A number beyond the range of a double, or one whose exponent is too long.
    std::string beyondDoubleText();
    // Something that is not a number, or that only looks like one.
    std::string garbageText();

    bool chance(double probability) { return std::bernoulli_distribution(probability)(rng_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

private:
    std::string withSeparator(std::string text) const;
    std::string padded(std::string text);

    std::mt19937_64 rng_;
    char separator_;
};

}  // namespace vadorim::testing
