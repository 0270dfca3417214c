// SPDX-License-Identifier: GPL-3.0-or-later
// The strip under the cross-section, as far as the head over time goes: the
// buttons over the ends of its title row ("Curva de projeto" at the left,
// "Últimos ciclos" and "Ver tudo" at the right), and the switch between the
// head over time and the design curve. The curve's chart is shown in the head
// over time's place (the same rectangle, over it); while it shows, the curve
// of the inputs as they stand is kept up to date off the window's thread, its
// range chosen around L and the largest spacing the analysis found. The
// largest spacing and the dot at L come from the analysis on hand, the dot at
// the panel's own hN*.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "session/AnalysisReport.h"

class DaysButtons;
class DesignCurveView;
class HydrographView;
class QCustomPlot;
class QToolButton;
namespace vadorim {
class AnalysisRunner;
class RunSession;
template <class Inputs, class Answer>
class RequestRunner;
struct DesignCurveRequest;
struct DesignCurveReport;
}

class ChartStrip : public QObject {
public:
    using DesignCurveRunner = vadorim::RequestRunner<vadorim::DesignCurveRequest, vadorim::DesignCurveReport>;
    using InputsNow = std::function<vadorim::AnalysisInputs()>;

    // Puts the buttons over `view`'s title row and the curve's chart over
    // `view`. `onShow` is the analysis the panel shows, none while it computes.
    ChartStrip(HydrographView &view, vadorim::RunSession &session, const vadorim::AnalysisRunner &analysis,
               const std::optional<vadorim::AnalysisReport> &onShow, InputsNow inputsNow);
    ~ChartStrip() override;

    DaysButtons &daysButtons() { return *daysButtons_; }
    DesignCurveView &curveView() { return *curveView_; }
    DesignCurveRunner &designCurve();
    bool designCurveShown() const;
    // The chart on show in the strip, the head over time or the design curve;
    // none while the strip is hidden.
    QCustomPlot *shownChart() const;

    // Asks for the curve of the inputs as they stand, once the largest
    // spacing they give is known; nothing while the curve is not shown.
    void askForCurve();
    // The buttons' words and the curve's notes in the language in use.
    void retranslate();

private:
    void showCurveButtonWords();
    // Shows the design curve in place of the head over time, or the head over time again.
    void showDesignCurve(bool shown);
    // The curve delivered, its notes worded in the language in use.
    void showCurve();
    // The largest spacing and the dot at L, from the analysis on hand.
    void showCurveMarks();
    void showWhetherCurveIsComputing();
    // Each button just inside its end of the title row, vertically centred on
    // it and no taller; the title keeps clear of them.
    void placeTitleRow();
    void keepTitleClear();

    HydrographView &view_;
    const vadorim::AnalysisRunner &analysis_;
    const std::optional<vadorim::AnalysisReport> &onShow_;
    InputsNow inputsNow_;
    DaysButtons *daysButtons_;
    // Over the head over time, the same size, while the curve button is checked.
    DesignCurveView *curveView_;
    QToolButton *curveButton_;
    std::unique_ptr<DesignCurveRunner> curves_;
    // No curve is asked for yet: the analysis of the inputs as they stand
    // (their largest spacing) is still being computed.
    bool curveWaitsForAnalysis_ = false;
    // What the head over time's title keeps clear of, at its left and right ends.
    std::pair<int, int> titleReserved_{0, 0};
};
