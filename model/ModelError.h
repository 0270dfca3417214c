// A failure of the model: the tick ends where it happens and the window shows
// this message to the user.
#pragma once

#include <stdexcept>

namespace vadorim {

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The messages, exactly as the user reads them.
inline constexpr const char *kOverflowMessage = "Floating point overflow";
inline constexpr const char *kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char *kZeroDivideMessage = "Floating point division by zero";
inline constexpr const char *kSpacingTooLargeMessage = "Espaçamento L acima do máximo de 100000 m";

}  // namespace vadorim
