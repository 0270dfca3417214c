// SPDX-License-Identifier: GPL-3.0-or-later
// Unit1: the main window Form1. It builds its controls from Unit1.ui and wires
// them to the run session: what the user types, clicks and presses goes to the
// session, and what the session shows (time, count, reports, the two charts)
// comes back to the widgets. Its parts do the work over its own controls: the
// input boxes, the speed box, the chart strip, the file menu and the
// placement. Its words follow the language in use, switched live by its
// selector. Neither the physics nor the run's rules live here.
#pragma once

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "session/AnalysisReport.h"
#include "session/RunSession.h"
#include "window/ChartStrip.h"
#include "window/ControlPlacement.h"
#include "window/FailureReports.h"
#include "window/ModelAction.h"

namespace Ui {
class TForm1;
}
class DaysButtons;
class InputBoxes;
class QTimer;
class QToolButton;
class SpeedBox;
namespace vadorim {
class AnalysisRunner;
class FileMenu;
}

class TForm1 : public QWidget, private vadorim::SessionView {
    Q_OBJECT
public:
    using Input = vadorim::FormControls::Input;
    static constexpr int kInputCount = vadorim::FormControls::kInputCount;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    vadorim::RunSession &session() { return session_; }
    vadorim::Simulation &simulation() { return session_.simulation(); }
    const TChart &chartData() const { return session_.chart(); }
    FailureReports &failureReports() { return reports_; }
    // The head over time of the run, as drawn below the cross-section.
    const Hydrograph &hydrographData() const { return session_.hydrograph(); }
    // The analysis behind the "Equilíbrio dinâmico" panel.
    vadorim::AnalysisRunner &analysis() { return *analysis_; }
    // The inputs as they stand, as the analysis reads them.
    vadorim::AnalysisInputs analysisInputs() const;
    // The design curve, computed while its chart is shown in place of the head over time.
    using DesignCurveRunner = ChartStrip::DesignCurveRunner;
    DesignCurveRunner &designCurve() { return strip_->designCurve(); }
    // Scenarios, the chart's picture and the data export, on the "Arquivo" button.
    vadorim::FileMenu &fileMenu() { return *fileMenu_; }
    // "Convenções do modelo…" in the "Arquivo" menu.
    ModelAction &modelAction() { return *modelAction_; }
    // "Mostrar o campo no gráfico" in the "Arquivo" menu: the soil, the roots,
    // the drain pipes and pooled water drawn under the chart's curves; off at start.
    QAction *fieldAction() const { return fieldAction_; }
    // The textbook conventions in force and whether the panel shows the steady state.
    ModelDialog::Choice modelChoice() const;
    // Puts `choice` in force from the next tick on, and asks the panel and the curve again.
    void setModelChoice(const ModelDialog::Choice &choice);
    // "Últimos ciclos" and "Ver tudo", in the head over time's title row.
    DaysButtons &daysButtons() { return strip_->daysButtons(); }

    // Where the user's decimal separator is read, at creation and again when the
    // locale changes: userDecimalSeparator() unless replaced (tests).
    using SeparatorSource = std::function<QString()>;
    void setDecimalSeparatorSource(SeparatorSource source) { separatorSource_ = std::move(source); }

    // The inputs and the mode as the simulation reads them.
    const std::string &inputText(Input input) const { return session_.inputText(input); }
    bool irrigationChecked() const { return session_.irrigationChecked(); }
    bool rainChecked() const { return session_.rainChecked(); }

    // The client size the layout is drawn for.
    static constexpr QSize kDefaultClientSize = ControlPlacement::kDefaultClientSize;

    // A timer event's batch of ticks stops once it has used this much of the
    // window thread's processor time, leaving the rest of the 10 ms period to
    // the window's other events. None: every batch runs whole (tests that
    // deliver the timer's events by hand and count their ticks).
    static constexpr std::chrono::microseconds kDefaultBatchBudget{8000};
    void setBatchBudget(std::optional<std::chrono::microseconds> budget) { batchBudget_ = budget; }

    // Places the window on its screen the first time it is shown.
    void setVisible(bool visible) override;

public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // One timer event: as many ticks as "Velocidade" says, then one repaint.
    void Timer1Timer();

signals:
    // After every tick that ran (none runs while a report is on screen):
    // whether it went through and, if not, the message it failed with. The
    // window does not listen to it; it lets a watcher follow the run tick by
    // tick, the failures that are not reported again included.
    void tickFinished(bool succeeded, const QString &failure);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the session shows, on the widgets.
    void showTime(std::string_view text) override;
    void showCount(std::string_view text) override;
    void showIrrigationControls(bool visible) override;
    void showIrrigationChecked() override;
    void setTimerRunning(bool running) override;
    void showReport(const std::string &message) override;
    void tickDone(bool succeeded, const std::string &failure) override;
    void showFailingInput(std::optional<Input> input, const std::string &message) override;
    void showReference() override;

    // The steps of building the window.
    void setUpFileMenu();
    void setUpModeAndButtons();
    // The "Equilíbrio dinâmico" panel, kept up to date by the analysis off the window's thread.
    void setUpAnalysis();
    // Comparing runs: "Comparar", "Limpar" and the reference's inputs.
    void setUpComparison();

    // Every word of the window again, in the language now in use.
    void retranslate();
    void showCompareEnabled();
    void inputsChanged();
    // The settled check-day head over the run, labelled in the language in use.
    void showEquilibriumLevel();

    std::unique_ptr<Ui::TForm1> ui;
    vadorim::RunSession session_;
    QTimer *Timer1;
    FailureReports reports_;
    SeparatorSource separatorSource_;
    std::optional<std::chrono::microseconds> batchBudget_ = kDefaultBatchBudget;
    vadorim::AnalysisRunner *analysis_ = nullptr;
    // The analysis on show, kept so its label can be worded again.
    std::optional<vadorim::AnalysisReport> shownAnalysis_;
    vadorim::FileMenu *fileMenu_ = nullptr;
    QToolButton *fileButton_ = nullptr;
    ModelAction *modelAction_ = nullptr;
    QAction *fieldAction_ = nullptr;
    // The panel also shows Hooghoudt's spacing and the drain discharge.
    bool withSteadyState_ = false;
    std::unique_ptr<InputBoxes> inputs_;
    std::unique_ptr<SpeedBox> speed_;
    std::unique_ptr<ChartStrip> strip_;
    std::unique_ptr<ControlPlacement> placement_;
    bool placed_ = false;
    bool framePlaced_ = false;
};
