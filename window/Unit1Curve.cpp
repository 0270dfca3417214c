// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's design curve: a checkable button at the top left of the head over
// time puts the curve's chart in its place (the same rectangle, over it) and
// back. While the chart shows, the curve of the inputs as they stand is kept
// up to date off the window's thread, its range chosen around L and the
// largest spacing the analysis found; the largest spacing and the dot at L
// come from the analysis on hand, the dot at the panel's own hN*.
#include <QToolButton>
#include <algorithm>

#include "window/AnalysisRunner.h"
#include "plot/ChartPainting.h"
#include "session/DesignCurveRequest.h"
#include "plot/DesignCurveView.h"
#include "session/EngineAnalysis.h"
#include "window/EquilibriumPanel.h"
#include "plot/HydrographView.h"
#include "window/RequestRunner.h"
#include "window/Unit1.h"
#include "translations/Wording.h"
#include "ui_Unit1.h"

namespace {

// Where the button stands in the head over time's title row (its left end,
// as the view places it), and how far the curve's title keeps from it.
constexpr int kCurveButtonLeft = 3;
constexpr int kTitleGap = 6;

void curveFailureInto(vadorim::DesignCurveReport &report, const vadorim::AnalysisError &failure)
{
    report.failure = failure;
}

}  // namespace

void TForm1::setUpDesignCurve()
{
    curveView_ = new DesignCurveView(ui->HeadChart);
    curveView_->setObjectName(QStringLiteral("CurveChart"));
    curveView_->setGeometry(ui->HeadChart->rect());
    curveView_->hide();

    // Out of the tab order, which the layout fixes; Alt+C toggles it from anywhere in the window.
    curveButton_ = new QToolButton(ui->HeadChart);
    curveButton_->setObjectName(QStringLiteral("CurveButton"));
    curveButton_->setCheckable(true);
    curveButton_->setFocusPolicy(Qt::NoFocus);
    curveButton_->setFont(chartTextFont());
    showCurveButtonWords();
    connect(curveButton_, &QToolButton::toggled, this, &TForm1::showDesignCurve);

    curves_ = std::make_unique<DesignCurveRunner>(&vadorim::designCurveWithEngine, &curveFailureInto);
    curves_->onComputingChanged([this](bool) { showWhetherCurveIsComputing(); });
    curves_->onAnswer([this](const vadorim::DesignCurveReport &) { showCurve(); });
    // Connected after the classroom's own, so the analysis on show is already
    // the one these read.
    connect(analysis_, &vadorim::AnalysisRunner::computingChanged, this, &TForm1::askForCurve);
    connect(analysis_, &vadorim::AnalysisRunner::reportReady, this, &TForm1::askForCurve);
}

void TForm1::showCurveButtonWords()
{
    curveButton_->setText(tr("Curva de projeto"));
    // Set after the text, which replaces a button's shortcut with its mnemonic.
    curveButton_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    curveButton_->setToolTip(tr("Curva de projeto: a altura no dia N em equilíbrio para cada espaçamento, no "
                                "lugar do lençol ao longo do tempo; de novo, o lençol ao longo do tempo (Alt+C)"));
    curveButton_->setAccessibleName(tr("Curva de projeto"));
    // In the head over time's title row, at its left end, which keeps its
    // title clear of it; the curve's chart, shown beneath it in the same
    // place, keeps its own title as clear.
    ui->HeadChart->putInTitleRow(curveButton_, Qt::AlignLeft);
    curveButton_->raise();
    curveView_->reserveTitleEnds(kCurveButtonLeft + curveButton_->sizeHint().width() + kTitleGap, 0);
}

TForm1::DesignCurveRunner &TForm1::designCurve()
{
    return *curves_;
}

bool TForm1::designCurveShown() const
{
    return curveButton_ && curveButton_->isChecked();
}

void TForm1::showDesignCurve(bool shown)
{
    curveView_->setVisible(shown);
    // The button stays on top of whichever chart is shown.
    curveButton_->raise();
    askForCurve();
    if (shown)
        showCurve();
}

void TForm1::askForCurve()
{
    if (!curves_)
        return;
    if (!designCurveShown()) {
        // Computed only while it is shown.
        curves_->withdraw();
        curveWaitsForAnalysis_ = false;
        return;
    }
    const vadorim::AnalysisInputs now = analysisInputs();
    const std::optional<vadorim::AnalysisReport> &answer = analysis_->report();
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

void TForm1::showWhetherCurveIsComputing()
{
    curveView_->setComputing(curveWaitsForAnalysis_ || curves_->computing());
}

void TForm1::showCurve()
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

void TForm1::showCurveMarks()
{
    const vadorim::AnalysisInputs now = analysisInputs();
    // No dot while the panel is computing: no answer is on show then.
    const vadorim::DesignCurveMarks marks = vadorim::designCurveMarksFor(now, analysis_->report(), shownAnalysis_);
    curveView_->setLargestSpacing(
        marks.largest, marks.largest ? EquilibriumPanel::figure(*marks.largest, 2, now.decimalSeparator) : QString());
    curveView_->setCurrent(marks.dot ? std::optional(QPointF(marks.dot->spacing, marks.dot->head)) : std::nullopt);
}
