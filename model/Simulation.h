// The water-table simulation: the model state, the tick that advances it by
// 0.01 day, and what the window's creation and buttons do to the state and the
// chart. Front ends only forward their events here.
#pragma once

#include <string>
#include <string_view>

#include "FormControls.h"
#include "TModelState.h"

class TChart;
class TChartSeries;

namespace vadorim {

class Simulation {
public:
    // `chart` must hold Chart1's five series (see loadChart1).
    Simulation(TChart &chart, FormControls &controls, std::string decimalSeparator);

    // The user's decimal separator, used from the next conversion on.
    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
    const std::string &decimalSeparator() const { return decimalSeparator_; }

    // An input's text read as the tick reads it: converted with the decimal
    // separator, then stored as a double. Throws ModelError with the user's
    // message when it does not read.
    static double readInputText(std::string_view text, std::string_view decimalSeparator);

    const TModelState &state() const { return state_; }
    TModelState &state() { return state_; }

    // Window created: irrigation mode, timer off, head 0, chart emptied, drains placed.
    void FormCreate();
    // "Ligar": timer on, check-day snapshot re-armed.
    void Button1Click();
    // "Desligar": timer off.
    void Button2Click();
    // "Nova simulação": a fresh run from the current inputs.
    void Button3Click();
    // One tick. Throws ModelError or ChartError with the user's message; what the
    // tick changed before the failure stays changed, and the time does not advance.
    void Timer1Timer();

private:
    double readInput(FormControls::Input input, double &field);
    long double rechargeRise() const;
    void countRecharge();
    TChartSeries &series(std::size_t index);

    TChart &chart_;
    FormControls &controls_;
    std::string decimalSeparator_;
    TModelState state_;
};

}  // namespace vadorim
