// SPDX-License-Identifier: GPL-3.0-or-later
// A failure of the model: the tick ends where it happens and the window shows
// this message to the user.
#pragma once

#include <stdexcept>
#include <string>

#include "model/FormControls.h"
#include "text/TranslatableText.h"

namespace vadorim {

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input whose text could not be read or stored, or a spacing out of range.
class InputError : public ModelError {
public:
    InputError(FormControls::Input input, const char *message) : ModelError(message), input_(input) {}
    InputError(FormControls::Input input, const std::string &message) : ModelError(message), input_(input) {}
    FormControls::Input input() const { return input_; }

private:
    FormControls::Input input_;
};

// The messages, exactly as the user reads them. The first three are the
// platform's and English in every language; the last is the program's own.
inline constexpr const char *kOverflowMessage = "Floating point overflow";
// A text that does not read as a number: "'<text>" and then this.
inline constexpr const char *kNotAFloatSuffix = "' is not a valid floating point value";
inline constexpr const char *kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char *kZeroDivideMessage = "Floating point division by zero";
inline constexpr const char *kSpacingTooLargeMessage =
    QT_TRANSLATE_NOOP("Messages", "Espaçamento L acima do máximo de 100000 m");

// The textbook conventions' own refusals, in the same style.
inline constexpr const char *kDrainRadiusNotPositiveMessage =
    QT_TRANSLATE_NOOP("Messages", "Raio do dreno r0 deve ser maior que 0");
inline constexpr const char *kDrainRadiusNotBelowDepthMessage =
    QT_TRANSLATE_NOOP("Messages", "Raio do dreno r0 deve ser menor que D");
inline constexpr const char *kNegativeDepthForEquivalentMessage =
    QT_TRANSLATE_NOOP("Messages", "D não pode ser negativo com a profundidade equivalente");
inline constexpr const char *kNoEquivalentDepthMessage =
    QT_TRANSLATE_NOOP("Messages", "Sem profundidade equivalente: L deve ser maior que e^1,15·r0");
inline constexpr const char *kNegativeDecayTimeMessage =
    QT_TRANSLATE_NOOP("Messages", "Rebaixamento pela série: alfa·t negativo");

}  // namespace vadorim
