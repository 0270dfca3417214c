// SPDX-License-Identifier: GPL-3.0-or-later
// The questions a drainage design asks of the model: what the water table
// settles to after many irrigations (the dynamic equilibrium), whether the
// check-day head then stays at or below the root-zone line, and the largest
// drain spacing for which it does. Every head here is produced by the tick's
// own arithmetic, so it equals what a run of the window shows at that cycle.
// Plain C++: the window and vadorim-sim ask, this answers, nothing prints.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/FormControls.h"
#include "model/Message.h"
#include "model/ModelConventions.h"

namespace vadorim {

// Everything an analysis reads: the eight input texts exactly as typed (in
// FormControls::Input order), the mode and the decimal separator they are
// read with, and the model's conventions. Equal inputs give equal results.
struct AnalysisInputs {
    std::array<std::string, FormControls::kInputCount> texts;
    bool rain = false;
    std::string decimalSeparator = ",";
    ModelConventions conventions;
    // Also asked: Hooghoudt's steady-state spacing, and the drain discharge
    // shown beside the transient answer. Off, the answer is the original's alone.
    bool withSteadyState = false;

    bool operator==(const AnalysisInputs &) const = default;
};

// Asked every 100,000 ticks or so during a long computation; returning true
// abandons it with AnalysisCancelled.
using CancelCheck = std::function<bool()>;
inline constexpr std::int64_t kCancelPollTicks = 100000;

// Where a computation gives up with AnalysisError::Kind::NotConverged: after
// this many cycles without the heads settling, or this many ticks in all
// (one evaluation of the spacing finder each). The ticks of a fall drained to
// 0, which are skipped rather than run, count all the same.
struct AnalysisLimits {
    std::int32_t maxCycles = 10000;
    std::int64_t maxTicks = 50000000;
};

// The heads have settled when h0 moves by at most this from one cycle to the next, m.
inline constexpr double kSettledChange = 1e-9;
// cyclesTo1mm counts the cycles until h0 lies within this of the settled h0, m.
inline constexpr double kNearSettled = 0.001;

// Why an analysis has no answer: its kind, the input when known, and the
// message as data (the model's own text for a failing input, which is English
// for the platform's number and arithmetic messages). what() is the message in
// the source language; a front end words message() in the user's.
class AnalysisError : public std::runtime_error {
public:
    enum class Kind {
        Input,         // an input failed to read or store; `input` names it when known
        NotConverged,  // a cap was reached before the heads settled, or one interval is longer than the tick cap
    };
    AnalysisError(Kind kind, Message message, std::optional<FormControls::Input> input = std::nullopt)
        : std::runtime_error(message.filled()), kind_(kind), input_(input), message_(std::move(message))
    {
    }
    AnalysisError(Kind kind, const std::string &message, std::optional<FormControls::Input> input = std::nullopt)
        : AnalysisError(kind, Message{message, {}}, input)
    {
    }
    Kind kind() const { return kind_; }
    std::optional<FormControls::Input> input() const { return input_; }
    const Message &message() const { return message_; }

private:
    Kind kind_;
    std::optional<FormControls::Input> input_;
    Message message_;
};

// The CancelCheck said stop. Not a failure: nobody wants the answer any more.
class AnalysisCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "analysis cancelled"; }
};

// Heads in metres above the drains.
struct Equilibrium {
    bool rain = false;
    // Irrigation: the settled head just after a recharge (h0*). Rain: the head
    // after the one rain (h0 of the first cycle).
    double h0 = 0;
    // Irrigation only: the settled head just before the next recharge (hb*).
    std::optional<double> hBefore;
    // The settled check-day head (hN*); rain: the check-day head of the one
    // fall. Empty when the check-day never comes (irrigation with N >= TR).
    std::optional<double> hCheckDay;
    // The root-zone line, P / 3, as the chart draws it.
    double rootZone = 0;
    // The soil surface: the drains' depth P as the tick read it, m above the drains.
    double soilSurface = 0;
    // The water table reaches the soil surface: some head above (h0, hBefore
    // or hCheckDay) is at or above soilSurface. The field is waterlogged.
    bool waterlogged = false;
    // hCheckDay <= rootZone; empty when the check-day never comes.
    std::optional<bool> meets;
    // Irrigation only: the first cycle whose h0 lies within 1 mm of h0*.
    std::optional<std::int32_t> cyclesTo1mm;
    // The largest drain discharge over the settled cycle (rain: over the fall
    // up to its check-day), mm/day: the drainage coefficient the pipes are
    // sized for. Worked out only when the inputs ask for the steady state
    // (withSteadyState); empty otherwise, or when it does not fit a double.
    std::optional<double> maxDischarge;
    // The depth below the drains the flow went through at this spacing, m: D
    // as typed, or the equivalent depth d' with its drain radius.
    double depthBelowDrains = 0;
    // Cycles and ticks run to reach the answer.
    std::int32_t cycles = 0;
    std::int64_t ticks = 0;
};

// Runs the tick from a fresh start ("Ligar" on a just-created window) with
// the inputs held fixed. Throws AnalysisError or AnalysisCancelled.
Equilibrium findEquilibrium(const AnalysisInputs &inputs, const CancelCheck &cancel = {});
// The same with other caps than the defaults.
Equilibrium findEquilibriumWithin(const AnalysisInputs &inputs, const AnalysisLimits &limits,
                                  const CancelCheck &cancel = {});

// The largest spacing meeting the criterion with the other seven inputs fixed.
struct SpacingLimit {
    enum class Outcome {
        Found,             // spacing holds the largest one that meets it
        LargestMeets,      // even 100000 m meets it (spacing is 100000)
        SmallestFails,     // not even 0.25 m meets it (no spacing)
        CheckDayNeverComes // no verdict at any spacing (no spacing)
    };
    Outcome outcome = Outcome::Found;
    // Metres, rounded down to the centimetre, so that its two-decimal text
    // typed into L's box meets the criterion.
    std::optional<double> spacing;
};

// Throws AnalysisError (a failing input other than L, or an evaluation that
// reached a cap; the tick cap's message names that spacing) or AnalysisCancelled.
SpacingLimit findLargestSpacing(const AnalysisInputs &inputs, const CancelCheck &cancel = {});
// The same with other caps than the defaults.
SpacingLimit findLargestSpacingWithin(const AnalysisInputs &inputs, const AnalysisLimits &limits,
                                      const CancelCheck &cancel = {});

// The search runs over whole centimetres from 0.25 m to 100000 m, m.
inline constexpr double kSmallestSpacing = 0.25;
inline constexpr double kLargestSpacing = 100000;

}  // namespace vadorim
