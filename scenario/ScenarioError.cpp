// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/ScenarioError.h"

namespace vadorim {

// The whole message: %1 takes the file's path and %2 the detail already filled with its own
// values.
const char *const ScenarioError::kMessage = QT_TRANSLATE_NOOP("Messages", "cenário '%1': %2");

// The base class is built first, so `detail` is filled into what() before it is moved into
// `detail_`.
ScenarioError::ScenarioError(Problem problem, const std::string &path, Message detail)
    : std::runtime_error(fillMessage(kMessage, {path, detail.filled()})),
      problem_(problem),
      path_(path),
      detail_(std::move(detail))
{
}

}  // namespace vadorim
