// SPDX-License-Identifier: GPL-3.0-or-later
// Scenario files (.vadorim.json): a format version, the eight input texts
// exactly as typed and the mode, as in
//   {"versao": 1, "modo": "irrigacao",
//    "entradas": {"L": "38", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"}}
// and, only when one is not the original model's, the conventions, each key
// optional:
//   "convencoes": {"profundidade_media": "soma-4", "raio_dreno": 0.1, "rebaixamento": "serie"}
// Reading checks everything before it hands a scenario back; every fault is a
// ScenarioError naming the file and the problem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scenario/Scenario.h"
#include "scenario/ScenarioError.h"

namespace vadorim {

inline constexpr int kScenarioVersion = 1;
inline constexpr std::int64_t kMaxScenarioBytes = 1024 * 1024;  // a scenario needs well under 10 KB
inline constexpr std::size_t kMaxInputTextLength = 1000;        // characters (code points) per input
inline constexpr std::string_view kScenarioSuffix = ".vadorim.json";

// Reads the scenario in the file at `path` (UTF-8). Only a regular file is
// opened, and no more of it is read than a scenario may hold, so a named pipe,
// a device or a folder is refused at once (see ScenarioBytes.h).
Scenario readScenario(const std::string &path);

// Reads the scenario from the open file `fd` (the standard input) up to its
// end, within the same limit; `name` names it in errors.
Scenario readScenarioStream(int fd, const std::string &name);

// The scenario held in `bytes`; `path` names them in errors.
Scenario parseScenario(std::string_view bytes, const std::string &path);

// Writes `scenario` to `path` whole or not at all: an existing file is only
// replaced once the new one is complete. A text too long to be read back is
// refused before anything is written.
void writeScenario(const std::string &path, const Scenario &scenario);

// The file's bytes: indented JSON in UTF-8, ending in a line break.
std::string scenarioJson(const Scenario &scenario);

// The file's bytes as writeScenario writes them to `path`, after the same
// check: a text too long to be read back is refused (ScenarioError naming
// `path`), so what is written always opens again.
std::string checkedScenarioJson(const Scenario &scenario, const std::string &path);

// The failure as the user reads it, in the language in use: `word` turns a
// message of the program's own into that language (the front end's
// translation, as for the model's messages), the detail first, then the whole.
template <typename Word>
std::string scenarioFailureText(const ScenarioError &error, Word word)
{
    return word(Message{ScenarioError::kMessage, {error.path(), word(error.detail())}});
}

}  // namespace vadorim
