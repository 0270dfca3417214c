// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/InputCheck.h"

#include "model/Constants.h"
#include "chart/TChartAxis.h"
#include "model/TickSteps.h"

namespace vadorim {

namespace {

// The texts as the tick's reading sees them: the input boxes and nothing else
// of a window.
class TextBoxes final : public FormControls {
public:
    explicit TextBoxes(const InputTexts &texts) : texts_(texts) {}

    const std::string &inputText(Input input) const override { return texts_[static_cast<std::size_t>(input)]; }
    bool irrigationChecked() const override { return true; }
    bool rainChecked() const override { return false; }
    void checkIrrigation() override {}
    void setTimeText(std::string_view) override {}
    void setCountText(std::string_view) override {}
    void setIrrigationControlsVisible(bool) override {}
    void setTimerEnabled(bool) override {}

private:
    const InputTexts &texts_;
};

}  // namespace

void readInputsAsFirstTick(const InputTexts &texts, std::string_view decimalSeparator, TModelState &s,
                           std::optional<double> spacing, const ModelConventions &conventions)
{
    const TextBoxes boxes(texts);
    if (spacing) {
        storeSpacing(s, *spacing);
        readInputsAfterSpacing(boxes, decimalSeparator, s);
    } else {
        readInputs(boxes, decimalSeparator, s);
    }

    TModelState firstTick = s;
    updateReactionFactor(firstTick, conventions);

    // The chart of a window just created: both bottoms at 0 as loaded, the
    // surface at the 0 m of a state no input has reached yet and the spacing
    // at its default (Simulation::FormCreate).
    AxisRange left(0.0, 0.0);
    AxisRange bottom(0.0, kDefaultSpacing);
    setCrossSectionRanges(left, bottom, firstTick);
}

}  // namespace vadorim
