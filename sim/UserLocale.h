// The decimal separator of the user's locale (LC_NUMERIC), the one the window
// would use when no separator is given on the command line.
#pragma once

#include <string>

namespace vadorim {

// "." when the locale cannot be loaded or names none.
std::string userDecimalSeparator();

}  // namespace vadorim
