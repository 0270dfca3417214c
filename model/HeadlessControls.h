// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls without a window: plain fields that the simulation
// reads and writes. Used by the command-line front end, the tests and the
// benchmarks, so all of them run the very same tick as the window.
#pragma once

#include <array>
#include <string>

#include "model/FormControls.h"

namespace vadorim {

class HeadlessControls : public FormControls {
public:
    // Boxes at their default texts, irrigation mode, timer on as loaded.
    explicit HeadlessControls(std::string_view decimalSeparator);

    const std::string &inputText(Input input) const override { return inputs_[index(input)]; }
    void setInputText(Input input, std::string text) { inputs_[index(input)] = std::move(text); }

    bool irrigationChecked() const override { return irrigation_; }
    bool rainChecked() const override { return !irrigation_; }
    void checkIrrigation() override { irrigation_ = true; }
    void checkRain() { irrigation_ = false; }

    void setTimeText(std::string_view text) override { timeText_.assign(text); }
    void setCountText(std::string_view text) override { countText_.assign(text); }
    void setIrrigationControlsVisible(bool visible) override { irrigationControlsVisible_ = visible; }
    void setTimerEnabled(bool enabled) override { timerEnabled_ = enabled; }

    const std::string &timeText() const { return timeText_; }
    const std::string &countText() const { return countText_; }
    bool irrigationControlsVisible() const { return irrigationControlsVisible_; }
    bool timerEnabled() const { return timerEnabled_; }

private:
    static std::size_t index(Input input) { return static_cast<std::size_t>(input); }

    std::array<std::string, kInputCount> inputs_;
    bool irrigation_ = true;
    std::string timeText_;
    std::string countText_;
    bool irrigationControlsVisible_ = true;
    bool timerEnabled_ = true;
};

}  // namespace vadorim
