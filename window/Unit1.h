// SPDX-License-Identifier: GPL-3.0-or-later
// Unit1: the main window Form1. It builds its controls from Unit1.ui and wires
// them to the run session: what the user types, clicks and presses goes to the
// session, and what the session shows (time, count, reports, the two charts)
// comes back to the widgets. Its words follow the language in use, switched
// live by its selector. Neither the physics nor the run's rules live here.
#pragma once

#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "session/AnalysisReport.h"
#include "window/FailureReports.h"
#include "window/GrowingColumn.h"
#include "window/ModelAction.h"
#include "session/RunSession.h"

namespace Ui {
class TForm1;
}
class DaysButtons;
class DesignCurveView;
class QLineEdit;
class QTimer;
class QToolButton;
namespace vadorim {
class AnalysisRunner;
class HandoutActions;
template <class Inputs, class Answer>
class RequestRunner;
struct DesignCurveRequest;
struct DesignCurveReport;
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
    using DesignCurveRunner = vadorim::RequestRunner<vadorim::DesignCurveRequest, vadorim::DesignCurveReport>;
    DesignCurveRunner &designCurve();
    // Scenarios, the chart's picture and the data export, on the "Arquivo" button.
    vadorim::HandoutActions &handoutActions() { return *handouts_; }
    // "Convenções do modelo…" in the "Arquivo" menu.
    ModelAction &modelAction() { return *modelAction_; }
    // The textbook conventions in force and whether the panel shows the steady state.
    ModelDialog::Choice modelChoice() const;
    // Puts `choice` in force from the next tick on, and asks the panel and the curve again.
    void setModelChoice(const ModelDialog::Choice &choice);
    // "Últimos ciclos" and "Ver tudo", in the head over time's title row.
    DaysButtons &daysButtons() { return *daysButtons_; }

    // Where the user's decimal separator is read, at creation and again when the
    // locale changes: userDecimalSeparator() unless replaced (tests).
    using SeparatorSource = std::function<QString()>;
    void setDecimalSeparatorSource(SeparatorSource source) { separatorSource_ = std::move(source); }

    // The inputs and the mode as the simulation reads them.
    const std::string &inputText(Input input) const { return session_.inputText(input); }
    bool irrigationChecked() const { return session_.irrigationChecked(); }
    bool rainChecked() const { return session_.rainChecked(); }

    // The client size the layout is drawn for.
    static constexpr QSize kDefaultClientSize{1234, 786};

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
    void setUpLayout();
    void setUpInputs();
    void setUpTypingHold();
    void setUpTimerAndButtons();
    void setUpLanguageBox();
    void setUpChart();

    QLineEdit *inputBox(Input input) const;
    bool isInputBox(const QWidget *widget) const;
    // A red frame and the message as tooltip while the box's text does not read.
    void showWhetherInputReads(Input input);
    void typedInto(QLineEdit *box);
    // The pause after the last keystroke is over.
    void typingPaused();
    void endTyping();
    static void showOutput(QLineEdit *box, std::string_view text);
    // The speed box shows the speed reached when batches fall short of it.
    void showReachedSpeed();
    static QString speedText(int speed, int reached = 0);
    void readLocale();
    void fitCaptions();
    // The selector shows the language in use.
    void showLanguage();
    // Every word of the window again, in the language now in use.
    void retranslate();
    // Centres the window in its screen's free area, smaller when it does not fit.
    void place();
    void setUpClassroom();
    // Comparing runs: "Comparar", "Limpar" and the reference's inputs.
    void setUpComparison();
    void showCompareEnabled();
    QString referenceLine() const;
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
    // The design curve's chart, its button, and the curve kept up to date while it shows.
    void setUpDesignCurve();
    void showCurveButtonWords();
    // Shows the design curve in place of the head over time, or the head over time again.
    void showDesignCurve(bool shown);
    bool designCurveShown() const;
    // Asks for the curve of the inputs as they stand, once the largest
    // spacing they give is known; nothing while the curve is not shown.
    void askForCurve();
    // The curve delivered, its notes worded in the language in use.
    void showCurve();
    // The largest spacing and the dot at L, from the analysis on hand.
    void showCurveMarks();
    void showWhetherCurveIsComputing();

    std::unique_ptr<Ui::TForm1> ui;
    vadorim::RunSession session_;
    QTimer *Timer1;
    QTimer *typingPause_;
    QMetaObject::Connection focusWatch_;
    FailureReports reports_;
    std::array<QString, kInputCount> inputHelp_;
    std::array<QString, kInputCount> readFailures_;
    // The box whose value made the run fail, with the failure's message.
    std::optional<std::pair<Input, std::string>> failingInput_;
    SeparatorSource separatorSource_;
    std::optional<std::chrono::microseconds> batchBudget_ = kDefaultBatchBudget;
    int speedShown_ = 0;     // the speed reached the speed box shows, 0 when none
    int speedBoxWidth_ = 0;  // the speed box's width as laid out
    vadorim::AnalysisRunner *analysis_ = nullptr;
    // The analysis on show, kept so its label can be worded again.
    std::optional<vadorim::AnalysisReport> shownAnalysis_;
    vadorim::HandoutActions *handouts_ = nullptr;
    QToolButton *handoutButton_ = nullptr;
    ModelAction *modelAction_ = nullptr;
    // The panel also shows Hooghoudt's spacing and the drain discharge.
    bool withSteadyState_ = false;
    DaysButtons *daysButtons_ = nullptr;
    // Over the head over time, the same size, while the curve button is checked.
    DesignCurveView *curveView_ = nullptr;
    QToolButton *curveButton_ = nullptr;
    std::unique_ptr<DesignCurveRunner> curves_;
    // No curve is asked for yet: the analysis of the inputs as they stand
    // (their largest spacing) is still being computed.
    bool curveWaitsForAnalysis_ = false;
    // The part of the window that follows its size: cell 0 is the chart, cell
    // 1 the strip under it with the head over time and the equilibrium panel;
    // the two share the extra height, and in a smaller window keep their floors.
    GrowingColumn column_{kDefaultClientSize};
    int stripCell_ = 0;
    QRect headChartAtDefault_;
    QRect panelAtDefault_;
    bool placed_ = false;
    bool framePlaced_ = false;
};
