// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook conventions a lecturer can put in force instead of the original
// model's: which mean flow depth enters the reaction factor, whether the depth
// below the drains is taken as typed or as Hooghoudt's equivalent depth, and
// which decay curve the head follows. A plain value handed to the tick and to
// every analysis, never a switch kept anywhere else. Each default is the
// original model, so a default value changes nothing the tick computes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vadorim {

// The mean flow depth Deq of alpha = pi^2 K Deq / (mi/100 L^2), where D is the
// depth below the drains (as typed, or the equivalent depth d').
enum class MeanFlowDepth : std::uint8_t {
    HalfMeanHead,     // D + (h0 + ht)/2: the original model
    QuarterMeanHead,  // D + (h0 + ht)/4: Brazilian course notes (half the mean head)
    HalfStartHead,    // D + h0/2: the USBR Drainage Manual (d' + y0/2, y0 the head the fall starts from)
    DepthOnly,        // D: ILRI Publication 16 (the equivalent depth alone)
};

// The mid-spacing head over one fall, as a fraction of the head h0 it starts from.
enum class HeadDecay : std::uint8_t {
    SingleTerm,  // 1.16 e^(-alpha t): the original model, the series' first term rounded
    DummSeries,  // Dumm's full series for a fourth-degree parabola: exactly 1 at t = 0
};

// The drain radius the equivalent depth is worked out with when the user
// first chooses it, and the one the steady-state spacing takes when none was given, m.
inline constexpr double kDefaultDrainRadius = 0.1;

struct ModelConventions {
    MeanFlowDepth meanFlowDepth = MeanFlowDepth::HalfMeanHead;
    // Set: the depth below the drains is Moody's equivalent depth d' for a
    // drain of this radius r0 (m), worked out at each spacing. Unset: D as typed.
    std::optional<double> drainRadius;
    HeadDecay decay = HeadDecay::SingleTerm;

    bool operator==(const ModelConventions &) const = default;
    // Every choice the original's: the model computes exactly what it always did.
    bool isOriginal() const { return *this == ModelConventions{}; }
};

// The names scripts and scenario files use, and the formula a front end shows
// for each choice, in the order the enums list them.
struct MeanFlowDepthName {
    MeanFlowDepth value;
    std::string_view key;      // "soma-2"
    std::string_view formula;  // "D + (h0 + ht)/2"
};
inline constexpr std::array<MeanFlowDepthName, 4> kMeanFlowDepthNames{{
    {MeanFlowDepth::HalfMeanHead, "soma-2", "D + (h0 + ht)/2"},
    {MeanFlowDepth::QuarterMeanHead, "soma-4", "D + (h0 + ht)/4"},
    {MeanFlowDepth::HalfStartHead, "h0-2", "D + h0/2"},
    {MeanFlowDepth::DepthOnly, "zero", "D"},
}};

struct HeadDecayName {
    HeadDecay value;
    std::string_view key;      // "termo"
    std::string_view formula;  // "1,16·e^(−αt)"
};
inline constexpr std::array<HeadDecayName, 2> kHeadDecayNames{{
    {HeadDecay::SingleTerm, "termo", "1.16·e^(−αt)"},
    {HeadDecay::DummSeries, "serie", "(192/π⁵)·Σ (−1)^m (k²π² − 8)/k⁵ e^(−k²αt)"},
}};

const MeanFlowDepthName &nameOf(MeanFlowDepth value);
const HeadDecayName &nameOf(HeadDecay value);
std::optional<MeanFlowDepth> meanFlowDepthNamed(std::string_view key);
std::optional<HeadDecay> headDecayNamed(std::string_view key);

}  // namespace vadorim
