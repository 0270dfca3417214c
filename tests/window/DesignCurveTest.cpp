// SPDX-License-Identifier: GPL-3.0-or-later
// The design curve in the window: its button puts the curve in the head over
// time's place and back; the points drawn are vadorim-sim --curva's at the
// same inputs and range; the dot follows L as it is typed without the curve
// being computed again; an input changed while the curve is computed stops
// that computation and the curve drawn is the new inputs'; rain's words; what
// the chart says when points are missing; the chart saved holds the curve
// while it is shown.
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <charconv>

#include "window/AnalysisRunner.h"
#include "analysis/CurveRange.h"
#include "session/DesignCurveRequest.h"
#include "plot/DesignCurveView.h"
#include "window/EquilibriumPanel.h"
#include "window/FileMenu.h"
#include "plot/HydrographView.h"
#include "model/InputTable.h"
#include "translations/Language.h"
#include "window/RequestRunner.h"
#include "tests/sim/SimProcess.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

class DesignCurveWindowTest : public WindowFixture {
protected:
    QToolButton *curveButton() { return control<QToolButton>("CurveButton"); }
    DesignCurveView *curveView() { return control<DesignCurveView>("CurveChart"); }
    HydrographView *hydrograph() { return control<HydrographView>("Hydrograph"); }
    QString panelText(const char *name) { return control<QLabel>(name)->text(); }

    void showCurve()
    {
        if (!curveButton()->isChecked())
            QTest::mouseClick(curveButton(), Qt::LeftButton);
        ASSERT_TRUE(curveView()->isVisible());
    }

    // Waits until the panel and the curve both answer the inputs as they stand.
    ::testing::AssertionResult answered()
    {
        if (!QTest::qWaitFor([this] { return !form.analysis().computing() && !curveView()->computing(); }, 30000))
            return ::testing::AssertionFailure() << "the curve was not drawn";
        return ::testing::AssertionSuccess();
    }

    // Types `text` into a box as a user does: selects what it holds, then types.
    void typeInto(const char *box, const QString &text)
    {
        QLineEdit *field = edit(box);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    std::vector<QCPGraphData> drawn(QCPGraph *graph)
    {
        return std::vector<QCPGraphData>(graph->data()->constBegin(), graph->data()->constEnd());
    }

    // The curve the engine gives for the inputs in the boxes now, over the
    // range the window asked for.
    DesignCurve engineCurve()
    {
        const auto &report = form.designCurve().report();
        EXPECT_TRUE(report);
        return findDesignCurve(form.analysisInputs(), report->inputs.range);
    }

    void expectDrawnAs(const DesignCurve &curve)
    {
        std::vector<QCPGraphData> expected;
        for (const DesignCurvePoint &point : curve.points) {
            if (point.hCheckDay)
                expected.push_back(QCPGraphData(point.spacing, *point.hCheckDay));
        }
        const std::vector<QCPGraphData> points = drawn(curveView()->curveGraph());
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            ASSERT_EQ(points[k].key, expected[k].key) << k;
            ASSERT_EQ(points[k].value, expected[k].value) << k;
        }
    }
};

TEST_F(DesignCurveWindowTest, TheButtonPutsTheCurveInTheHeadOverTimesPlaceAndBack)
{
    // At the title row's left end, unchecked, the head over time in view.
    ASSERT_NE(curveButton(), nullptr);
    EXPECT_EQ(curveButton()->parentWidget(), hydrograph());
    EXPECT_TRUE(curveButton()->isVisible());
    EXPECT_TRUE(curveButton()->isCheckable());
    EXPECT_FALSE(curveButton()->isChecked());
    EXPECT_EQ(curveButton()->text(), QStringLiteral("Curva de projeto"));
    EXPECT_LE(curveButton()->x(), 4);
    EXPECT_LE(curveButton()->geometry().bottom(), 20);
    EXPECT_LT(curveButton()->geometry().right(), hydrograph()->width() / 2);
    EXPECT_FALSE(curveView()->isVisible());
    EXPECT_FALSE(form.designCurve().computing());

    // By mouse, and by its shortcut wherever the focus is, as in a box being typed into.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Step {
        const char *how;
        bool shown;
    };
    const Step steps[] = {{"click", true}, {"click", false}, {"Edit4", true}, {"Edit4", false}, {"Button1", true}};
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.how) + (step.shown ? " on" : " off"));
        if (std::string_view(step.how) == "click") {
            QTest::mouseClick(curveButton(), Qt::LeftButton);
        } else {
            control(step.how)->setFocus();
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::ALT | Qt::Key_C));
            // A shortcut presses the button and lets it go a moment later.
            ASSERT_TRUE(QTest::qWaitFor([&] { return curveButton()->isChecked() == step.shown; }, 2000));
            EXPECT_EQ(QApplication::focusWidget(), control(step.how)) << "the focus stays";
        }
        EXPECT_EQ(curveButton()->isChecked(), step.shown);
        EXPECT_EQ(curveView()->isVisible(), step.shown);
        // The curve covers the head over time exactly; the button stays on top.
        EXPECT_EQ(curveView()->geometry(), hydrograph()->rect());
        EXPECT_EQ(hydrograph()->childAt(curveButton()->geometry().center()), curveButton());
        // What the window shows there: the curve's chart, or the head over time.
        const QPoint middle = hydrograph()->rect().center();
        EXPECT_EQ(hydrograph()->childAt(middle), step.shown ? static_cast<QWidget *>(curveView()) : nullptr);
        // Computed only while shown.
        if (!step.shown) {
            EXPECT_FALSE(form.designCurve().computing());
        }
    }

    // The curve follows the strip when the window is resized.
    showCurve();
    form.resize(1500, 950);
    EXPECT_EQ(curveView()->geometry(), hydrograph()->rect());
    EXPECT_EQ(curveView()->size(), QSize(613 + 266, 232 + 82));
}

// vadorim-sim --curva with the window's inputs, over the range the window chose.
std::vector<CsvRecord> simulatorCurve(const AnalysisInputs &inputs, const DesignCurveRange &range)
{
    const std::string &separator = inputs.decimalSeparator;
    std::vector<std::string> args{"--decimal-separator", separator};
    for (int k = 0; k < FormControls::kInputCount; ++k)
        args.insert(args.end(), {"--" + std::string(inputName(Input(k))), inputs.texts[std::size_t(k)]});
    if (inputs.rain)
        args.insert(args.end(), {"--mode", "chuva"});
    args.insert(args.end(), {"--curva", spacingAsTyped(range.first, separator) + ":" +
                                            spacingAsTyped(range.last, separator) + ":" +
                                            std::to_string(range.count)});
    const SimResult result = runSim(args);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<CsvRecord> rows = parseCsv(result.out);
    EXPECT_FALSE(rows.empty());
    if (!rows.empty())
        rows.erase(rows.begin());
    return rows;
}

TEST_F(DesignCurveWindowTest, ThePointsDrawnAreVadorimSimCurvaAtTheSameInputs)
{
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> typed;  // box, text with "." for the separator
        bool rain;
        DesignCurveRange range;  // chosen around L and the largest spacing
    };
    const Case cases[] = {
        // L 38, largest 33.49 m: a curve to 80 m in steps of 1 m.
        {"defaults", {}, false, {1, 80, 80}},
        {"other soil and interval", {{"Edit5", "1.2"}, {"Edit3", "10"}, {"Edit10", "4"}}, false, {}},
        {"rain", {}, true, {}},
    };
    showCurve();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[box, text] : c.typed)
            edit(box)->setText(number(text));
        if (c.rain)
            clickRadio("RadioButton2");
        ASSERT_TRUE(answered());
        const auto &report = form.designCurve().report();
        ASSERT_TRUE(report && report->curve);
        const AnalysisInputs inputs = form.analysisInputs();
        const auto &answer = *form.analysis().report();
        const std::optional<double> largest =
            answer.spacing && answer.spacing->outcome == SpacingLimit::Outcome::Found ? answer.spacing->spacing
                                                                                      : std::nullopt;
        EXPECT_EQ(report->inputs.range, chooseCurveRange(typedSpacing(inputs), largest));
        if (c.range.count > 0) {
            EXPECT_EQ(report->inputs.range, c.range);
        }
        EXPECT_EQ(report->curve->rain, c.rain);

        const std::vector<CsvRecord> rows = simulatorCurve(inputs, report->inputs.range);
        const std::vector<QCPGraphData> points = drawn(curveView()->curveGraph());
        ASSERT_EQ(points.size(), rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(k + 1));
            ASSERT_EQ(rows[k].size(), 3u);
            EXPECT_EQ(points[k].key, readDouble(rows[k][0]));
            EXPECT_EQ(points[k].value, readDouble(rows[k][1]));
        }
        // The root-zone line across the whole curve, at P / 3.
        const std::vector<QCPGraphData> roots = drawn(curveView()->rootZoneGraph());
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots.front().value, report->curve->rootZone);
        EXPECT_EQ(roots.back().key, report->inputs.range.last);
        EXPECT_EQ(curveView()->xAxis->range().upper, report->inputs.range.last);
        if (largest) {
            // Marked where the panel says, with its figure.
            EXPECT_TRUE(curveView()->largestSpacingLine()->visible());
            EXPECT_EQ(curveView()->largestSpacingLine()->start->coords().x(), *largest);
            EXPECT_TRUE(curveView()->largestSpacingLabel()->text().contains(
                EquilibriumPanel::figure(*largest, 2, inputs.decimalSeparator)));
            EXPECT_TRUE(panelText("spacingText").contains(EquilibriumPanel::figure(*largest, 2, inputs.decimalSeparator)));
        } else {
            EXPECT_FALSE(curveView()->largestSpacingLine()->visible());
        }
        EXPECT_FALSE(curveView()->noteLabel()->visible());
    }
}

TEST_F(DesignCurveWindowTest, TheDotFollowsTheSpacingTypedAtThePanelsHead)
{
    showCurve();
    ASSERT_TRUE(answered());
    const DesignCurveRequest first = form.designCurve().report()->inputs;
    const int stoppedBefore = form.designCurve().stoppedEarly();
    struct Case {
        const char *typed;
        bool computedAgain;  // twice the spacing or the largest one passes another round end
        bool firstRange;
    };
    const Case cases[] = {{"35", false, true}, {"21.5", false, true}, {"45", true, false}, {"38", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto("Edit4", number(c.typed));
        // While the panel computes the new head, the dot is not shown at the old one.
        EXPECT_TRUE(form.analysis().computing());
        EXPECT_TRUE(drawn(curveView()->currentGraph()).empty());
        EXPECT_EQ(form.designCurve().computing(), c.computedAgain);
        ASSERT_TRUE(answered());
        const Equilibrium settled = findEquilibrium(form.analysisInputs());
        const std::vector<QCPGraphData> dot = drawn(curveView()->currentGraph());
        ASSERT_EQ(dot.size(), 1u);
        EXPECT_EQ(dot[0].key, readInputText(number(c.typed).toStdString(), form.simulation().decimalSeparator()));
        EXPECT_EQ(dot[0].value, *settled.hCheckDay);
        // The panel's figure.
        EXPECT_EQ(panelText("hCheckDayValue"),
                  EquilibriumPanel::figure(dot[0].value, 3, form.simulation().decimalSeparator()) + QStringLiteral(" m"));
        EXPECT_EQ(form.designCurve().report()->inputs == first, c.firstRange);
        expectDrawnAs(engineCurve());
    }
    EXPECT_EQ(form.designCurve().stoppedEarly(), stoppedBefore);

    // A spacing that does not read: no dot, the curve around the largest spacing.
    typeInto("Edit4", QStringLiteral("abc"));
    ASSERT_TRUE(answered());
    EXPECT_TRUE(drawn(curveView()->currentGraph()).empty());
    EXPECT_EQ(form.designCurve().report()->inputs.range, chooseCurveRange(std::nullopt, 33.49));
}

TEST_F(DesignCurveWindowTest, AnInputChangedWhileComputingStopsItAndTheNewInputsCurveIsDrawn)
{
    showCurve();
    ASSERT_TRUE(answered());
    const DesignCurve defaults = engineCurve();
    // A soil that drains faster: the analysis first, then its curve.
    edit("Edit5")->setText(number("0.8"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.designCurve().running(); }, 20000));
    EXPECT_TRUE(curveView()->computing());
    EXPECT_TRUE(curveView()->computingLabel()->visible());
    EXPECT_EQ(curveView()->computingLabel()->text(), QStringLiteral("calculando…"));
    const int stoppedBefore = form.designCurve().stoppedEarly();
    // Retyped while that curve is computed: it stops, the answer never shows.
    edit("Edit5")->setText(number("0.6"));
    EXPECT_TRUE(curveView()->computing());
    ASSERT_TRUE(answered());
    EXPECT_EQ(form.designCurve().stoppedEarly(), stoppedBefore + 1);
    EXPECT_FALSE(curveView()->computingLabel()->visible());
    const auto &report = form.designCurve().report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->inputs, designCurveRequestFor(form.analysisInputs(), *form.analysis().report()));
    const DesignCurve now = engineCurve();
    expectDrawnAs(now);
    EXPECT_NE(now.points.back().hCheckDay, defaults.points.back().hCheckDay);

    // Hidden while computing: stopped, and shown again it is computed afresh.
    edit("Edit5")->setText(number("0.7"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.designCurve().running(); }, 20000));
    QTest::mouseClick(curveButton(), Qt::LeftButton);
    EXPECT_FALSE(form.designCurve().computing());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.designCurve().running(); }, 20000));
    EXPECT_EQ(form.designCurve().stoppedEarly(), stoppedBefore + 2);
    showCurve();
    ASSERT_TRUE(answered());
    expectDrawnAs(engineCurve());
}

TEST_F(DesignCurveWindowTest, InRainTheCurveIsTheOneFallsCheckDayHeadAndSaysSo)
{
    struct Words {
        Language language;
        const char *title;
        const char *headAxis;
    };
    const Words rows[] = {
        {Language::Portuguese, "h no dia N após a chuva, por espaçamento", "h no dia N após a chuva (m)"},
        {Language::English, "h on day N after the rain, by spacing", "h on day N after the rain (m)"},
    };
    showCurve();
    EXPECT_EQ(curveView()->yAxis->label(), QStringLiteral("h no dia N em equilíbrio (m)"));
    clickRadio("RadioButton2");
    ASSERT_TRUE(answered());
    ASSERT_TRUE(form.designCurve().report()->curve);
    EXPECT_TRUE(form.designCurve().report()->curve->rain);
    expectDrawnAs(engineCurve());
    for (const Words &row : rows) {
        SCOPED_TRACE(row.title);
        useLanguage(row.language);
        settle();
        EXPECT_EQ(curveView()->title()->text(), QString::fromUtf8(row.title));
        EXPECT_EQ(curveView()->yAxis->label(), QString::fromUtf8(row.headAxis));
    }
    useLanguage(Language::Portuguese);
    settle();
    EXPECT_EQ(curveButton()->text(), QStringLiteral("Curva de projeto"));
    // Back to irrigation, back to the equilibrium's words.
    clickRadio("RadioButton1");
    EXPECT_EQ(curveView()->title()->text(), QStringLiteral("h no dia N em equilíbrio, por espaçamento"));
}

TEST_F(DesignCurveWindowTest, WithoutPointsTheChartSaysWhy)
{
    struct Case {
        const char *name;
        const char *box;
        const char *text;
        const char *note;
    };
    const Case cases[] = {
        {"K does not read", "Edit5", "abc", "K: 'abc' is not a valid floating point value."},
        {"the check-day never comes", "Edit10", "8", "nunca chega"},
    };
    showCurve();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = edit(c.box)->text();
        edit(c.box)->setText(QString::fromUtf8(c.text));
        ASSERT_TRUE(answered());
        EXPECT_TRUE(drawn(curveView()->curveGraph()).empty());
        EXPECT_TRUE(curveView()->noteLabel()->visible());
        EXPECT_TRUE(curveView()->noteLabel()->text().contains(QString::fromUtf8(c.note)))
            << curveView()->noteLabel()->text().toStdString();
        edit(c.box)->setText(before);
        ASSERT_TRUE(answered());
        EXPECT_FALSE(curveView()->noteLabel()->visible());
        EXPECT_FALSE(drawn(curveView()->curveGraph()).empty());
    }
}

TEST_F(DesignCurveWindowTest, TheChartSavedHoldsTheCurveWhileItIsShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileMenu &actions = form.fileMenu();
    const double scale = actions.pngScale();
    const auto bottomBand = [&](const QString &path) {
        const QImage saved(path);
        // The two charts, then the caption's band under them.
        EXPECT_EQ(saved.width(), int(chart()->width() * scale));
        EXPECT_GT(saved.height(), int((chart()->height() + hydrograph()->height()) * scale));
        return saved.copy(QRect(QPoint(0, int(chart()->height() * scale)), hydrograph()->size() * scale))
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto drawnAlone = [&](QCustomPlot *plot) {
        return plot->toPixmap(0, 0, scale).toImage().convertToFormat(QImage::Format_RGB32);
    };
    showCurve();
    ASSERT_TRUE(answered());
    ASSERT_TRUE(actions.saveChart(dir.filePath(QStringLiteral("curva.png"))));
    EXPECT_EQ(bottomBand(dir.filePath(QStringLiteral("curva.png"))), drawnAlone(curveView()));
    QTest::mouseClick(curveButton(), Qt::LeftButton);
    ASSERT_TRUE(actions.saveChart(dir.filePath(QStringLiteral("tempo.png"))));
    EXPECT_EQ(bottomBand(dir.filePath(QStringLiteral("tempo.png"))), drawnAlone(hydrograph()));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace vadorim::testing
