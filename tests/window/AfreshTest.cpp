// SPDX-License-Identifier: GPL-3.0-or-later
// "Usar", an example and a scenario start a new run from a flat water table,
// as "Nova simulação" does, with the timer as it was; a text typed by hand
// carries the run on.
#include <QPushButton>
#include <QTemporaryDir>

#include "window/AnalysisRunner.h"
#include "window/EquilibriumPanel.h"
#include "window/FileMenu.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using AfreshTest = WindowFixture;

TEST_F(AfreshTest, UsarAnExampleAndAScenarioStartAfreshWhileATypedChangeCarriesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("aula.vadorim.json"));
    // Saves the form's current scenario to a temporary file, so that the "a scenario" case has a
    // file to open again later.
    ASSERT_TRUE(form.fileMenu().saveScenario(saved));

    struct Case {
        const char *name;
        std::function<void()> act;
        bool afresh;
    };
    // Each case pairs an action with whether it must restart the run (true) or let it carry on
    // from the 150 ticks already run (false).
    const Case cases[] = {
        {"a text typed by hand", [this] { edit("Edit5")->setText(number("0.7")); }, false},
        {"Usar",
         [this] {
             // The useSpacing button is checked to be enabled only after the analysis has stopped
             // computing, so the test waits up to 10 s for that first.
             ASSERT_TRUE(QTest::qWaitFor([this] { return !form.analysis().computing(); }, 10000));
             auto *use = control<EquilibriumPanel>("EquilibriumBox")->findChild<QPushButton *>(
                 QStringLiteral("useSpacing"));
             ASSERT_TRUE(use && use->isEnabled());
             QTest::mouseClick(use, Qt::LeftButton);
         },
         true},
        {"an example", [this] { form.fileMenu().loadExample(1); }, true},
        {"a scenario", [&] { ASSERT_TRUE(form.fileMenu().openScenario(saved)); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each action runs once with the timer stopped and once with it running, and the timer
        // must come out in the same state it went in.
        for (bool running : {false, true}) {
            SCOPED_TRACE(running ? "timer on" : "timer off");
            form.Button3Click();
            ligarWithoutTimer();
            tick(150);
            if (running)
                timer()->start();
            ASSERT_EQ(form.simulation().runTicks(), 150);
            c.act();
            // An ASSERT inside a lambda only returns from that lambda, so a fatal failure there
            // has to be caught here to end the test.
            if (::testing::Test::HasFatalFailure())
                return;
            EXPECT_EQ(timer()->isActive(), running);
            // Stopping the timer freezes the run for the checks below, and each pass then starts
            // with the timer off.
            timer()->stop();
            if (c.afresh) {
                EXPECT_EQ(form.simulation().runTicks(), 0);
                EXPECT_EQ(form.simulation().state().t, 0.0);
                EXPECT_EQ(form.simulation().state().h0, 0.0);
                EXPECT_EQ(form.hydrographData().heads().pointCount(), 0u);
            } else {
                // These are lower bounds, because a running timer may have added ticks while the
                // action ran.
                EXPECT_GE(form.simulation().runTicks(), 150);
                EXPECT_GE(form.hydrographData().heads().pointCount(), 150u);
            }
        }
    }
}

}  // namespace
}  // namespace vadorim::testing
