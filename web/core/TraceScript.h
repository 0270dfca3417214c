// SPDX-License-Identifier: GPL-3.0-or-later
// A run description for vadorim-trace: the inputs and the mode the run starts
// with, its speed and length, and what the user does at given timer periods.
// One line each; blank lines and lines starting with # are skipped:
//
//   separator ,        the decimal separator (the rest of the line; default ",")
//   set L 38           an input's text at the start: the rest of the line after
//                      one space, where \\ is a backslash and \xHH any byte
//   rain               start in rain mode (the default is irrigation)
//   speed 10           ticks per timer event: 1, 2, 5, 10, 20, 50 or 100
//   periods 3000       how many 10 ms timer periods the run lasts
//   dialog 3           periods a report stays on screen before it is closed
//                      (default 0: closed before the next period)
//   analysis           also the analysis of the starting inputs
//   at 120 <action>    before period 120 (periods count from 1, at 10 ms
//                      each; at 1x with the timer running, period n runs tick n):
//                      set <input> <text>, type <input> <text> (a keystroke
//                      then the text), endtyping, rain, irrigation, ligar,
//                      desligar, nova, keep, clear, speed <ticks>
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormControls.h"

namespace vadorim::web {

class TraceScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TraceAction {
    enum class Kind { Set, Type, EndTyping, Rain, Irrigation, Ligar, Desligar, Nova, Keep, Clear, Speed };
    std::int64_t period = 0;
    Kind kind = Kind::Ligar;
    FormControls::Input input = FormControls::Input::L;  // Set and Type
    std::string text;                                    // Set and Type
    int ticks = 1;                                       // Speed
    std::string line;                                    // as written, for the trace
};

struct TraceScript {
    std::string separator = ",";
    std::vector<std::pair<FormControls::Input, std::string>> inputs;
    bool rain = false;
    int speed = 1;
    std::int64_t periods = 0;
    std::int64_t dialogPeriods = 0;
    bool analysis = false;
    // In the order of their periods; actions of one period keep their order.
    std::vector<TraceAction> actions;
};

// Throws TraceScriptError naming the line for anything it cannot read.
TraceScript readTraceScript(std::string_view text);

}  // namespace vadorim::web
