// SPDX-License-Identifier: GPL-3.0-or-later
// Unit1: the main window Form1. It builds its controls from Unit1.ui, forwards
// its creation, its three buttons and its timer to the simulation, shows what a
// failing handler reports, and lets the simulation read and write its controls.
// Its words follow the language in use, switched live by its selector. Nothing
// of the physics lives here.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AnalysisReport.h"
#include "FailureReports.h"
#include "GrowingColumn.h"
#include "FormControls.h"
#include "Hydrograph.h"
#include "RunRecorder.h"
#include "Simulation.h"
#include "TChart.h"
#include "TickBatch.h"

namespace Ui {
class TForm1;
}
class QLineEdit;
class QTimer;
class QToolButton;
namespace vadorim {
class AnalysisRunner;
class HandoutActions;
}

class TForm1 : public QWidget, public vadorim::FormControls {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    vadorim::Simulation &simulation() { return simulation_; }
    const TChart &chartData() const { return chart_; }
    FailureReports &failureReports() { return reports_; }
    // The head over time of the run, as drawn below the cross-section.
    const Hydrograph &hydrographData() const { return hydrograph_; }
    // The analysis behind the "Equilíbrio dinâmico" panel.
    vadorim::AnalysisRunner &analysis() { return *analysis_; }
    // The inputs as they stand, as the analysis reads them.
    vadorim::AnalysisInputs analysisInputs() const;
    // Scenarios, the chart's picture and the data export, on the "Arquivo" button.
    vadorim::HandoutActions &handoutActions() { return *handouts_; }

    // Where the user's decimal separator is read, at creation and again when the
    // locale changes: userDecimalSeparator() unless replaced (tests).
    using SeparatorSource = std::function<QString()>;
    void setDecimalSeparatorSource(SeparatorSource source) { separatorSource_ = std::move(source); }

    // The controls as the simulation sees them.
    const std::string &inputText(Input input) const override;
    bool irrigationChecked() const override;
    bool rainChecked() const override;
    void checkIrrigation() override;
    void setTimeText(std::string_view text) override;
    void setCountText(std::string_view text) override;
    void setIrrigationControlsVisible(bool visible) override;
    void setTimerEnabled(bool enabled) override;

    // The client size the layout is drawn for.
    static constexpr QSize kDefaultClientSize{1234, 786};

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
    // Runs one handler; a failure is reported and its message returned.
    std::optional<std::string> run(void (vadorim::Simulation::*handler)());
    QLineEdit *inputBox(Input input) const;
    // A red frame and the message as tooltip while the box's text does not read.
    void showWhetherInputReads(Input input);
    void typedInto(QLineEdit *box);
    void endTyping();
    static void showOutput(QLineEdit *box, std::string_view text);
    void showHeldOutputs();
    void readLocale();
    void fitCaptions();
    // The selector shows the language in use.
    void showLanguage();
    // Every word of the window again, in the language now in use.
    void retranslate();
    // Centres the window in its screen's free area, smaller when it does not fit.
    void place();
    // One tick of a timer event's batch; false when it failed.
    bool tickOnce();
    void setUpClassroom();
    void inputsChanged();
    void showAnalysis(const vadorim::AnalysisReport &report);
    // The settled check-day head over the run, labelled in the language in use.
    void showEquilibriumLevel();
    // Puts the head over time and the equilibrium panel into the strip under the chart.
    void placeStrip(QSize size);
    void setUpHandouts();
    // The button's caption in the language in use.
    void showHandoutCaption();
    // The handout button stays above the chart's right edge.
    void placeHandoutButton();

    std::unique_ptr<Ui::TForm1> ui;
    TChart chart_;
    QTimer *Timer1;
    QTimer *typingPause_;
    QLineEdit *typingBox_ = nullptr;
    QMetaObject::Connection focusWatch_;
    FailureReports reports_;
    std::array<std::string, kInputCount> inputTexts_;
    std::array<QString, kInputCount> inputHelp_;
    std::array<QString, kInputCount> readFailures_;
    vadorim::Simulation simulation_;
    SeparatorSource separatorSource_;
    Hydrograph hydrograph_;
    vadorim::RunRecorder recorder_;
    vadorim::TickBatch batch_;
    vadorim::AnalysisRunner *analysis_ = nullptr;
    // The analysis on show, kept so its label can be worded again.
    std::optional<vadorim::AnalysisReport> shownAnalysis_;
    vadorim::HandoutActions *handouts_ = nullptr;
    QToolButton *handoutButton_ = nullptr;
    // While a batch of ticks runs, each output box keeps only the last text it
    // was given, shown once the batch is over (or a report comes): a hundred
    // texts laid out per timer event would cost more than the ticks.
    struct HeldOutput {
        bool held = false;
        std::string text;
    };
    bool batching_ = false;
    HeldOutput heldTime_;
    HeldOutput heldCount_;
    static void hold(HeldOutput &output, std::string_view text);
    // The part of the window that follows its size: cell 0 is the chart, cell
    // 1 the strip under it with the head over time and the equilibrium panel;
    // the two share the extra height.
    GrowingColumn column_{kDefaultClientSize};
    int stripCell_ = 0;
    QRect headChartAtDefault_;
    QRect panelAtDefault_;
    bool placed_ = false;
    bool framePlaced_ = false;
};
