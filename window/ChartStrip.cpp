// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ChartStrip.h"

#include <QCoreApplication>
#include <QToolButton>
#include <algorithm>

#include "plot/ChartPainting.h"
#include "plot/DesignCurveView.h"
#include "plot/HydrographView.h"
#include "session/DesignCurveRequest.h"
#include "session/EngineAnalysis.h"
#include "session/RunSession.h"
#include "translations/Wording.h"
#include "window/AnalysisRunner.h"
#include "window/DaysButtons.h"
#include "window/EquilibriumPanel.h"
#include "window/RequestRunner.h"

namespace {

// The gap between a button in the title row and the end of the row, and how
// far the curve's title keeps from the curve button, in pixels.
constexpr int kTitleRowInset = 3;
constexpr int kTitleGap = 6;

void curveFailureInto(vadorim::DesignCurveReport &report, const vadorim::AnalysisError &failure)
{
    report.failure = failure;
}

}  // namespace

ChartStrip::ChartStrip(HydrographView &view, vadorim::RunSession &session, const vadorim::AnalysisRunner &analysis,
                       const std::optional<vadorim::AnalysisReport> &onShow, InputsNow inputsNow)
    : view_(view),
      analysis_(analysis),
      onShow_(onShow),
      inputsNow_(std::move(inputsNow)),
      daysButtons_(new DaysButtons(&view)),
      curveView_(new DesignCurveView(&view)),
      curveButton_(new QToolButton(&view))
{
    connect(daysButtons_, &DaysButtons::lastCyclesClicked, this, [&session] { session.hydrograph().showLastCycles(); });
    connect(daysButtons_, &DaysButtons::wholeRunClicked, this, [&session] { session.hydrograph().showWholeRun(); });

    // Made after the days' buttons, so it covers them while it shows.
    curveView_->setObjectName(QStringLiteral("CurveChart"));
    curveView_->setGeometry(view_.rect());
    curveView_->hide();

    // Out of the tab order, which the layout fixes; Alt+C toggles it from anywhere in the window.
    curveButton_->setObjectName(QStringLiteral("CurveButton"));
    curveButton_->setCheckable(true);
    curveButton_->setFocusPolicy(Qt::NoFocus);
    curveButton_->setFont(chartTextFont());
    showCurveButtonWords();
    connect(curveButton_, &QToolButton::toggled, this, &ChartStrip::showDesignCurve);
    connect(&view_, &QCustomPlot::afterLayout, this, &ChartStrip::placeTitleRow);

    curves_ = std::make_unique<DesignCurveRunner>(&vadorim::designCurveWithEngine, &curveFailureInto);
    curves_->onComputingChanged([this](bool) { showWhetherCurveIsComputing(); });
    curves_->onAnswer([this](const vadorim::DesignCurveReport &) { showCurve(); });
    // Connected after the window's own, so the analysis on show is already
    // the one these read.
    connect(&analysis_, &vadorim::AnalysisRunner::computingChanged, this, &ChartStrip::askForCurve);
    connect(&analysis_, &vadorim::AnalysisRunner::reportReady, this, &ChartStrip::askForCurve);
}

// The curve's computation, if one is still running, is stopped and waited for.
ChartStrip::~ChartStrip() = default;

void ChartStrip::showCurveButtonWords()
{
    curveButton_->setText(QCoreApplication::translate("TForm1", "Curva de projeto"));
    // Set after the text, which replaces a button's shortcut with its mnemonic.
    curveButton_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    curveButton_->setToolTip(QCoreApplication::translate(
        "TForm1", "Curva de projeto: a altura no dia N em equilíbrio para cada espaçamento, no "
                  "lugar do lençol ao longo do tempo; de novo, o lençol ao longo do tempo (Alt+C)"));
    curveButton_->setAccessibleName(QCoreApplication::translate("TForm1", "Curva de projeto"));
    // The button stays on top of whichever chart is shown; the curve's chart,
    // shown beneath it, keeps its own title as clear of it as the head over time does.
    curveButton_->raise();
    curveView_->reserveTitleEnds(kTitleRowInset + curveButton_->sizeHint().width() + kTitleGap, 0);
    placeTitleRow();
}

void ChartStrip::retranslate()
{
    showCurveButtonWords();
    // The days' buttons are worded once the window's own words are: the
    // title keeps clear of their new width after that.
    QMetaObject::invokeMethod(this, &ChartStrip::keepTitleClear, Qt::QueuedConnection);
    if (designCurveShown()) {
        showCurve();
        showCurveMarks();
    }
}

void ChartStrip::placeTitleRow()
{
    keepTitleClear();
    const QRect row = view_.titleRow();
    const auto place = [&row](QWidget *widget, bool left) {
        const QSize hint = widget->sizeHint();
        const int height = std::min(hint.height(), row.height());
        const int x = left ? row.left() + kTitleRowInset : row.right() + 1 - kTitleRowInset - hint.width();
        widget->setGeometry(x, row.top() + (row.height() - height) / 2, hint.width(), height);
    };
    place(curveButton_, true);
    place(daysButtons_, false);
}

void ChartStrip::keepTitleClear()
{
    const std::pair<int, int> wanted{curveButton_->sizeHint().width() + kTitleRowInset,
                                     daysButtons_->sizeHint().width() + kTitleRowInset};
    if (wanted == titleReserved_)
        return;
    titleReserved_ = wanted;
    view_.reserveTitleEnds(wanted.first, wanted.second);
}

ChartStrip::DesignCurveRunner &ChartStrip::designCurve()
{
    return *curves_;
}

bool ChartStrip::designCurveShown() const
{
    return curveButton_->isChecked();
}

QCustomPlot *ChartStrip::shownChart() const
{
    if (view_.isHidden())
        return nullptr;
    return designCurveShown() ? static_cast<QCustomPlot *>(curveView_) : &view_;
}

void ChartStrip::showDesignCurve(bool shown)
{
    curveView_->setVisible(shown);
    curveButton_->raise();
    askForCurve();
    if (shown)
        showCurve();
}

void ChartStrip::askForCurve()
{
    if (!designCurveShown()) {
        // Computed only while it is shown.
        curves_->withdraw();
        curveWaitsForAnalysis_ = false;
        return;
    }
    const vadorim::AnalysisInputs now = inputsNow_();
    const std::optional<vadorim::AnalysisReport> &answer = analysis_.report();
    const std::optional<vadorim::DesignCurveRequest> wanted =
        answer ? vadorim::designCurveRequestFor(now, *answer) : std::nullopt;
    curveWaitsForAnalysis_ = !wanted;
    if (wanted)
        curves_->request(*wanted);
    else
        curves_->withdraw();
    curveView_->setRain(now.rain);
    showCurveMarks();
    showWhetherCurveIsComputing();
}

void ChartStrip::showWhetherCurveIsComputing()
{
    curveView_->setComputing(curveWaitsForAnalysis_ || curves_->computing());
}

void ChartStrip::showCurve()
{
    const std::optional<vadorim::DesignCurveReport> &report = curves_->report();
    if (!report) {
        curveView_->setNote({});
        return;
    }
    QVector<QCPGraphData> points;
    if (report->curve) {
        // A spacing without a check-day head, failed or never reaching its
        // check-day, is left out of the line.
        for (const vadorim::DesignCurvePoint &point : report->curve->points) {
            if (point.hCheckDay)
                points.append(QCPGraphData(point.spacing, *point.hCheckDay));
        }
    }
    curveView_->setCurve(points, report->inputs.range.last,
                         report->curve ? std::optional(report->curve->rootZone) : std::nullopt);
    curveView_->setNote(QString::fromStdString(
        vadorim::designCurveNoteText(vadorim::designCurveNoteOf(*report), vadorim::translatorInUse())));
}

void ChartStrip::showCurveMarks()
{
    const vadorim::AnalysisInputs now = inputsNow_();
    // No dot while the panel is computing: no answer is on show then.
    const vadorim::DesignCurveMarks marks = vadorim::designCurveMarksFor(now, analysis_.report(), onShow_);
    curveView_->setLargestSpacing(
        marks.largest, marks.largest ? EquilibriumPanel::figure(*marks.largest, 2, now.decimalSeparator) : QString());
    curveView_->setCurrent(marks.dot ? std::optional(QPointF(marks.dot->spacing, marks.dot->head)) : std::nullopt);
}
