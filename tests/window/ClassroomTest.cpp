// SPDX-License-Identifier: GPL-3.0-or-later
// What the window adds for the classroom, driven as a lecturer drives it: the
// head over time, one point per tick and a new one at "Nova simulação"; the
// "Equilíbrio dinâmico" panel with the engine's answer for the defaults,
// "Usar" typing the largest spacing into L until the panel says "Atende";
// "Velocidade" running ten ticks per timer event, a failure in the middle of a
// batch reported once; quick edits never showing an answer to stale texts;
// waterlogging said and the soil surface drawn; rain meeting at every spacing.
#include <QComboBox>
#include <QLabel>

#include "window/AnalysisRunner.h"
#include "window/EquilibriumPanel.h"
#include "window/FileMenu.h"
#include "plot/HydrographView.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

class ClassroomTest : public WindowFixture {
protected:
    EquilibriumPanel *panel() { return control<EquilibriumPanel>("EquilibriumBox"); }
    QString panelText(const char *name)
    {
        auto *label = panel()->findChild<QLabel *>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    QPushButton *use() { return panel()->findChild<QPushButton *>(QStringLiteral("useSpacing")); }
    QComboBox *speed() { return control<QComboBox>("SpeedBox"); }

    // Waits until the panel shows the answer for the inputs as they stand.
    ::testing::AssertionResult answered()
    {
        if (!QTest::qWaitFor([this] { return !form.analysis().computing(); }, 10000))
            return ::testing::AssertionFailure() << "the analysis did not answer";
        return ::testing::AssertionSuccess();
    }

    // The engine's own answer for the inputs in the boxes now.
    AnalysisInputs inputsNow()
    {
        AnalysisInputs inputs;
        for (int k = 0; k < FormControls::kInputCount; ++k)
            inputs.texts[std::size_t(k)] = form.inputText(static_cast<Input>(k));
        inputs.rain = form.rainChecked();
        inputs.decimalSeparator = form.simulation().decimalSeparator();
        return inputs;
    }

    QString metres(double head)
    {
        return EquilibriumPanel::figure(head, 3, form.simulation().decimalSeparator()) + QStringLiteral(" m");
    }

    void chooseSpeed(int ticksPerEvent)
    {
        const int index = speed()->findData(ticksPerEvent);
        ASSERT_GE(index, 0);
        speed()->setCurrentIndex(index);
    }
};

TEST_F(ClassroomTest, HeadOverTimeGetsOnePointPerTickAndStartsAgainAtNovaSimulacao)
{
    auto *view = control<HydrographView>("Hydrograph");
    ASSERT_NE(view, nullptr);
    ligarWithoutTimer();
    for (int k = 1; k <= 250; ++k) {
        tick();
        ASSERT_EQ(form.hydrographData().heads().pointCount(), std::uint64_t(k));
        ASSERT_EQ(form.hydrographData().heads().lastX(), runDayOfTick(k));
    }
    settle();
    EXPECT_EQ(view->headGraph()->dataCount(), 250);

    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    EXPECT_TRUE(form.hydrographData().heads().empty());
    EXPECT_TRUE(form.hydrographData().checkDays().empty());
    tick(3);
    EXPECT_EQ(form.hydrographData().heads().pointCount(), 3u);
    std::vector<double> days;
    form.hydrographData().heads().forEachPoint(0, [&days](HeadHistory::Point point) { days.push_back(point.x); });
    EXPECT_EQ(days.front(), 0.0);
}

TEST_F(ClassroomTest, PanelShowsTheEngineAnswerForTheDefaults)
{
    ASSERT_TRUE(answered());
    const Equilibrium expected = findEquilibrium(inputsNow());
    ASSERT_TRUE(expected.hBefore && expected.hCheckDay && expected.cyclesTo1mm);
    EXPECT_EQ(panelText("h0Value"), metres(expected.h0));
    EXPECT_EQ(panelText("hBeforeValue"), metres(*expected.hBefore));
    EXPECT_EQ(panelText("hCheckDayValue"), metres(*expected.hCheckDay));
    EXPECT_EQ(panelText("rootZoneValue"), metres(expected.rootZone));
    EXPECT_EQ(panelText("cyclesValue"), QString::number(*expected.cyclesTo1mm));
    EXPECT_EQ(panelText("verdict"), QStringLiteral("Não atende"));
    {
        // In red on the window, not only in the label's palette.
        auto *verdict = form.findChild<QLabel *>(QStringLiteral("verdict"));
        ASSERT_NE(verdict, nullptr);
        const QImage drawn = verdict->grab().toImage();
        int red = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                red += QColor(drawn.pixel(x, y)) == QColor(192, 0, 0);
        EXPECT_GT(red, 10);
    }
    EXPECT_EQ(panelText("spacingText"), QStringLiteral("Maior espaçamento que atende: ") + number("33.49") + " m");
    // The check-day head it settles to is drawn over the run, with its label.
    ASSERT_TRUE(form.hydrographData().equilibrium());
    EXPECT_EQ(form.hydrographData().equilibrium()->head, *expected.hCheckDay);
    EXPECT_EQ(form.hydrographData().equilibrium()->label, "equilíbrio no dia 3");
}

TEST_F(ClassroomTest, UsarWritesTheLargestSpacingIntoLAndThenItMeets)
{
    ASSERT_TRUE(answered());
    ASSERT_TRUE(use()->isEnabled());
    QTest::mouseClick(use(), Qt::LeftButton);
    EXPECT_EQ(edit("Edit4")->text(), number("33.49"));
    EXPECT_TRUE(form.analysis().computing());
    ASSERT_TRUE(answered());
    EXPECT_EQ(panelText("verdict"), QStringLiteral("Atende"));
}

TEST_F(ClassroomTest, SpeedOffersItsStepsWithOneTickADefault)
{
    ASSERT_EQ(speed()->count(), 7);
    const int steps[] = {1, 2, 5, 10, 20, 50, 100};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(speed()->itemData(k).toInt(), steps[k]);
        EXPECT_EQ(speed()->itemText(k), QString::number(steps[k]) + QString::fromUtf8("×"));
    }
    EXPECT_EQ(speed()->currentData().toInt(), 1);
    EXPECT_EQ(control<QLabel>("LabelSpeed")->text(), QStringLiteral("Velocidade"));
}

TEST_F(ClassroomTest, AtTenTimesOneTimerEventAdvancesTheTimeByATenthOfADay)
{
    chooseSpeed(10);
    ligarWithoutTimer();
    tick();
    EXPECT_EQ(form.simulation().runTicks(), 10);
    EXPECT_EQ(form.hydrographData().heads().pointCount(), 10u);
    // The boxes show the last tick's texts: its time at the start, 0.09 day.
    EXPECT_EQ(edit("Edit2")->text(), number("0.09"));
    EXPECT_NEAR(form.simulation().state().t, 0.1, 1e-12);
    tick();
    EXPECT_EQ(edit("Edit2")->text(), number("0.19"));
    EXPECT_NEAR(form.simulation().state().t, 0.2, 1e-12);
    // Back at one tick per event.
    chooseSpeed(1);
    tick();
    EXPECT_EQ(form.simulation().runTicks(), 21);
}

TEST_F(ClassroomTest, AFailureInTheMiddleOfABatchEndsItAndIsReportedOnce)
{
    chooseSpeed(10);
    ligarWithoutTimer();
    int ticksInEvent = 0;
    std::vector<bool> outcomes;
    QObject::connect(&form, &TForm1::tickFinished, &form, [&](bool succeeded, const QString &) {
        outcomes.push_back(succeeded);
        // The fifth tick of the second event meets a K that does not read.
        if (++ticksInEvent == 4 && outcomes.size() == 14)
            edit("Edit5")->setText(QStringLiteral("abc"));
    });
    tick();
    ASSERT_EQ(outcomes.size(), 10u);
    ticksInEvent = 0;
    tick();
    ASSERT_EQ(outcomes.size(), 15u);  // four good ticks, then the failing one ends the batch
    EXPECT_FALSE(outcomes.back());
    EXPECT_EQ(form.simulation().runTicks(), 14);
    ticksInEvent = 0;
    tick(3);
    EXPECT_EQ(outcomes.size(), 18u);  // each event ends at its first tick
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    // The failing input is said in the panel too, not in a second box.
    ASSERT_TRUE(answered());
    EXPECT_TRUE(panelText("note").contains(QStringLiteral("'abc' is not a valid floating point value")));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ClassroomTest, QuickEditsNeverShowAnAnswerForStaleTexts)
{
    ASSERT_TRUE(answered());
    int stale = 0;
    int answers = 0;
    QObject::connect(&form.analysis(), &AnalysisRunner::reportReady, &form, [&](const AnalysisReport &report) {
        ++answers;
        stale += !(report.inputs == inputsNow());
    });
    QLineEdit *spacing = edit("Edit4");
    spacing->setFocus();
    QTest::keyClick(spacing, Qt::Key_A, Qt::ControlModifier);
    const QString typed = number("20.5");
    for (qsizetype k = 0; k < typed.size(); ++k) {
        QTest::keyClicks(spacing, typed.mid(k, 1));
        // Sometimes the pause is over and a computation starts before the next key.
        QTest::qWait(k == 1 ? 260 : 40);
    }
    clickRadio("RadioButton2");
    QTest::qWait(120);
    clickRadio("RadioButton1");
    ASSERT_TRUE(answered());
    EXPECT_EQ(stale, 0);
    EXPECT_GE(answers, 1);
    const Equilibrium expected = findEquilibrium(inputsNow());
    EXPECT_EQ(panelText("hCheckDayValue"), metres(*expected.hCheckDay));
    EXPECT_EQ(form.analysis().report()->inputs, inputsNow());
}

TEST_F(ClassroomTest, AQuickToggleBackToTheSameModeLeavesTheEquilibriumLineDrawn)
{
    ASSERT_TRUE(answered());
    form.Button1Click();
    ASSERT_TRUE(form.hydrographData().equilibrium());
    const Hydrograph::Level before = *form.hydrographData().equilibrium();
    // "Chuva" then "Irrigação" again, well within the pause before computing.
    clickRadio("RadioButton2");
    EXPECT_FALSE(form.hydrographData().equilibrium());
    QTest::qWait(50);
    clickRadio("RadioButton1");
    EXPECT_FALSE(form.analysis().computing());
    QTest::qWait(300);
    ASSERT_TRUE(form.hydrographData().equilibrium());
    EXPECT_EQ(form.hydrographData().equilibrium()->head, before.head);
    EXPECT_EQ(form.hydrographData().equilibrium()->label, before.label);
    EXPECT_EQ(form.analysis().report()->inputs, inputsNow());
}

TEST_F(ClassroomTest, RainModeIsExplainedInThePanel)
{
    clickRadio("RadioButton2");
    ASSERT_TRUE(answered());
    EXPECT_EQ(panelText("h0Caption"), QStringLiteral("h após a chuva"));
    EXPECT_EQ(panelText("hBeforeValue"), QStringLiteral("—"));
    EXPECT_TRUE(panelText("note").startsWith(QStringLiteral("Chuva")));
}

// Loads an example from the "Exemplos" menu, as a lecturer does.
void loadExample(TForm1 &form, const char *name)
{
    for (QAction *entry : form.fileMenu().examplesMenu()->actions()) {
        if (entry->text() == QString::fromUtf8(name)) {
            entry->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no example " << name;
}

// The defaults settle well below the soil surface: no note, and the surface
// line, drawn at P, stays off the head axis and out of the legend. Clay settles
// above it: the panel says so in red, and once the run's heads climb past it
// the line is in view with its legend entry.
TEST_F(ClassroomTest, WaterloggingIsSaidForClayAndNotForTheDefaults)
{
    auto *view = control<HydrographView>("Hydrograph");
    auto *note = panel()->findChild<QLabel *>(QStringLiteral("waterlogging"));
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(answered());
    EXPECT_FALSE(note->isVisibleTo(panel()));
    ligarWithoutTimer();
    tick(800);
    settle();
    ASSERT_TRUE(form.hydrographData().soilSurface());
    EXPECT_EQ(*form.hydrographData().soilSurface(), form.simulation().state().P);
    EXPECT_LT(form.hydrographData().headRange().upper(), *form.hydrographData().soilSurface());
    EXPECT_FALSE(view->legend->hasItemWithPlottable(view->soilSurfaceGraph()));

    loadExample(form, "Solo argiloso");
    ASSERT_TRUE(answered());
    ASSERT_TRUE(form.analysis().report()->equilibrium);
    EXPECT_TRUE(form.analysis().report()->equilibrium->waterlogged);
    EXPECT_TRUE(note->isVisibleTo(panel()));
    EXPECT_EQ(note->text(), QStringLiteral("encharcamento: o lençol atinge a superfície"));
    EXPECT_EQ(note->palette().color(QPalette::Active, QPalette::WindowText), QColor(192, 0, 0));
    // Whole within the panel at the window's size.
    settle();
    EXPECT_TRUE(panel()->contentsRect().contains(note->geometry())) << note->geometry().bottom();
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "the note is cut";

    form.Button3Click();
    ligarWithoutTimer();
    for (int k = 0; k < 20000 && form.hydrographData().headRange().upper() < 1.0; ++k)
        tick();
    settle();
    EXPECT_GE(form.hydrographData().headRange().upper(), *form.hydrographData().soilSurface());
    EXPECT_TRUE(view->soilSurfaceGraph()->visible());
    EXPECT_TRUE(view->legend->hasItemWithPlottable(view->soilSurfaceGraph()));
    EXPECT_EQ(view->soilSurfaceGraph()->name(), QStringLiteral("superfície (P)"));

    // Back to the defaults, the note goes again.
    loadExample(form, "Padrão");
    ASSERT_TRUE(answered());
    EXPECT_FALSE(note->isVisibleTo(panel()));
}

// Rain meets at every spacing: the answer says so in full, "Usar" has nothing
// to type, and the line over the run is the rain's check-day head, not an
// equilibrium.
TEST_F(ClassroomTest, RainMeetingAtEverySpacingIsSaidInFull)
{
    clickRadio("RadioButton2");
    ASSERT_TRUE(answered());
    ASSERT_TRUE(form.analysis().report()->spacing);
    ASSERT_EQ(form.analysis().report()->spacing->outcome, SpacingLimit::Outcome::LargestMeets);
    EXPECT_EQ(panelText("spacingText"), QStringLiteral("Maior espaçamento que atende: ≥ 100 km"));
    settle();
    auto *answer = panel()->findChild<QLabel *>(QStringLiteral("spacingText"));
    EXPECT_GE(answer->width(), answer->sizeHint().width()) << "the answer is cut";
    EXPECT_FALSE(use()->isEnabled());
    EXPECT_TRUE(panel()->spacingText().isEmpty());

    ASSERT_TRUE(form.hydrographData().equilibrium());
    EXPECT_EQ(form.hydrographData().equilibrium()->label, "h no dia 3 após a chuva");
    ligarWithoutTimer();
    tick(10);
    settle();
    auto *view = control<HydrographView>("Hydrograph");
    EXPECT_TRUE(view->legend->hasItemWithPlottable(view->equilibriumGraph()));
    EXPECT_FALSE(view->equilibriumGraph()->name().contains(QStringLiteral("equilíbrio")));
    EXPECT_FALSE(view->equilibriumLabel()->text().contains(QStringLiteral("equilíbrio")));
}

}  // namespace
}  // namespace vadorim::testing
