// The text --help prints: every option, the output columns and the exit
// statuses, in Portuguese like the rest of the program.
#pragma once

#include <string_view>

namespace vadorim {

std::string_view usageText();

}  // namespace vadorim
