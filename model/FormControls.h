// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as the model sees them. The tick reads its inputs and
// writes its outputs only through this, so it runs the same under the real
// window, a command-line front end or a test.
#pragma once

#include <string>
#include <string_view>

namespace vadorim {

class FormControls {
public:
    // The eight inputs, in the order the tick reads them; kInputs (InputTable.h)
    // describes each.
    enum class Input { L, K, R, mi, TR, D, P, N };
    static constexpr int kInputCount = 8;

    virtual ~FormControls() = default;

    // The text of an input's box (Edit4 for L, ...; kInputs names each box).
    // The reference stays valid until the box's text changes.
    virtual const std::string &inputText(Input input) const = 0;

    virtual bool irrigationChecked() const = 0;  // RadioButton1 "Irrigação"
    virtual bool rainChecked() const = 0;        // RadioButton2 "Chuva"
    // Checks RadioButton1; the group unchecks RadioButton2.
    virtual void checkIrrigation() = 0;

    virtual void setTimeText(std::string_view text) = 0;   // Edit2, elapsed days
    virtual void setCountText(std::string_view text) = 0;  // Edit1, irrigation count
    // Shows or hides Edit3, Edit1, Label6 and Label1, in that order.
    virtual void setIrrigationControlsVisible(bool visible) = 0;

    virtual void setTimerEnabled(bool enabled) = 0;  // Timer1
};

// The name of an input as the user knows it: "L", "K", ..., "N".
std::string_view inputName(FormControls::Input input);

}  // namespace vadorim
