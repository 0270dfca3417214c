// One CSV row per tick: the two texts the window shows, the model state after
// the tick, whether the irrigation controls are visible and which snapshots
// the tick drew.
#pragma once

#include <cstdint>
#include <string_view>

namespace vadorim {

class CsvOutput;
class HeadlessControls;
struct TModelState;

// What the run noticed around one tick besides the state.
struct TickSnapshots {
    bool intervalDrawn = false;  // LF(TR)
    bool checkDayDrawn = false;  // LF (N)
};

void writeTickHeader(CsvOutput &out);
// `separator` is the decimal separator of the time the window shows.
void writeTickRow(CsvOutput &out, std::int64_t tick, const HeadlessControls &controls, const TModelState &state,
                  TickSnapshots snapshots, std::string_view separator);

}  // namespace vadorim
