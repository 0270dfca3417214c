// SPDX-License-Identifier: GPL-3.0-or-later
// "Últimos ciclos" and "Ver tudo" on the head over time, driven as a lecturer
// drives them: where they stand (the title row's right end, clear of the
// title and the legend, the left end free) in both languages and at a display
// scale's size; the last five intervals followed as the run goes on and as TR
// is typed; the whole run in rain mode; a zoomed range kept while the run
// goes on, until "Ver tudo", a double-click or a new run.
#include <QToolButton>
#include <QWheelEvent>

#include "window/DaysButtons.h"
#include "plot/HydrographView.h"
#include "translations/Language.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

class DaysButtonsTest : public WindowFixture {
protected:
    ~DaysButtonsTest() override { useLanguage(Language::Portuguese); }

    HydrographView *view() { return control<HydrographView>("Hydrograph"); }
    QToolButton *lastCycles() { return form.daysButtons().lastCyclesButton(); }
    QToolButton *wholeRun() { return form.daysButtons().wholeRunButton(); }
    const Hydrograph &data() { return form.hydrographData(); }
    double today() { return data().heads().lastX(); }

    // `events` timer events of 100 ticks: a day each.
    void runDays(int events)
    {
        tick(events);
        settle();
    }

    void click(QToolButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // The time axis as drawn.
    QCPRange shown() { return view()->xAxis->range(); }

    // Where the title's text is drawn: centred in the title element.
    QRect titleText()
    {
        auto *title = static_cast<QCPTextElement *>(view()->plotLayout()->element(0, 0));
        const QFontMetrics metrics(title->font());
        const int width = metrics.horizontalAdvance(title->text());
        const QRect inner = title->rect();
        return {inner.center().x() - width / 2, inner.top(), width, inner.height()};
    }
};

TEST_F(DaysButtonsTest, TheyStandAtTheRightEndOfTheTitleRowWithTheLeftEndFree)
{
    struct Case {
        const char *name;
        Language language;
        QSize client;
        const char *lastCyclesText;
        const char *wholeRunText;
    };
    const Case cases[] = {
        {"default size", Language::Portuguese, TForm1::kDefaultClientSize, "Últimos ciclos", "Ver tudo"},
        {"in English", Language::English, TForm1::kDefaultClientSize, "Last cycles", "Show all"},
        // The size the window takes on 1600 x 1000 at a display scale of 1.5:
        // the title moves left to keep clear of them.
        {"1066 x 666", Language::Portuguese, {1066, 666}, "Últimos ciclos", "Ver tudo"},
        {"1066 x 666 in English", Language::English, {1066, 666}, "Last cycles", "Show all"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useLanguage(c.language);
        form.resize(c.client);
        settle();
        settle();
        EXPECT_EQ(lastCycles()->text(), QString::fromUtf8(c.lastCyclesText));
        EXPECT_EQ(wholeRun()->text(), QString::fromUtf8(c.wholeRunText));
        EXPECT_FALSE(lastCycles()->toolTip().isEmpty());
        EXPECT_FALSE(wholeRun()->toolTip().isEmpty());

        const QRect row = view()->titleRow();
        const QRect buttons = form.daysButtons().geometry();
        EXPECT_EQ(form.daysButtons().parentWidget(), view());
        EXPECT_TRUE(form.daysButtons().isVisible());
        EXPECT_TRUE(row.contains(buttons));
        EXPECT_LE(view()->width() - 1 - buttons.right(), 6);
        EXPECT_GE(buttons.width(), lastCycles()->fontMetrics().horizontalAdvance(lastCycles()->text()) +
                                       wholeRun()->fontMetrics().horizontalAdvance(wholeRun()->text()));
        EXPECT_FALSE(buttons.intersects(titleText()));
        EXPECT_FALSE(buttons.intersects(view()->legend->outerRect()));
        // Left of the title stands only the design curve's button (its chart,
        // hidden, covers the whole view), clear of the title too.
        for (QWidget *child : view()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->objectName() == QLatin1String("CurveChart"))
                continue;
            if (child->objectName() == QLatin1String("CurveButton")) {
                EXPECT_LT(child->geometry().right(), titleText().left());
                EXPECT_TRUE(row.contains(child->geometry()));
                continue;
            }
            EXPECT_GT(child->geometry().left(), titleText().right()) << child->metaObject()->className();
        }
        // The buttons take no keyboard focus, so the window's tab order is as it was.
        EXPECT_EQ(lastCycles()->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(wholeRun()->focusPolicy(), Qt::NoFocus);
    }
    // At the default size, in Portuguese, the title stays centred on the chart.
    useLanguage(Language::Portuguese);
    form.resize(TForm1::kDefaultClientSize);
    settle();
    settle();
    EXPECT_LE(std::abs(titleText().center().x() - view()->width() / 2), 2);
}

TEST_F(DaysButtonsTest, LastCyclesShowsFiveIntervalsAndFollowsTheRunAndTheTypedInterval)
{
    auto *speed = control<QComboBox>("SpeedBox");
    speed->setCurrentIndex(speed->findData(100));
    ligarWithoutTimer();
    runDays(50);
    ASSERT_NEAR(today(), 49.99, 1e-9);
    EXPECT_EQ(shown().upper, 64);  // the whole run, as at the start

    click(lastCycles());
    EXPECT_EQ(data().daysMode(), DaysInView::Mode::LastCycles);
    // Five intervals of 7 days, ending at the current day (rounded up to 0.7 day).
    for (int day = 0; day < 12; ++day) {
        SCOPED_TRACE(today());
        EXPECT_NEAR(shown().size(), 35, 1e-9);
        EXPECT_GE(shown().upper, today());
        EXPECT_LT(shown().upper - today(), 0.7);
        runDays(1);
    }
    // TR typed during the run: five of the new interval from the next tick on.
    edit("Edit3")->setText(QStringLiteral("3"));
    runDays(1);
    EXPECT_NEAR(shown().size(), 15, 1e-9);
    EXPECT_GE(shown().upper, today());

    click(wholeRun());
    EXPECT_EQ(data().daysMode(), DaysInView::Mode::WholeRun);
    EXPECT_EQ(shown().lower, 0);
    EXPECT_EQ(shown().upper, data().days().upper());
}

TEST_F(DaysButtonsTest, InRainModeTheLastCyclesAreTheWholeRun)
{
    clickRadio("RadioButton2");
    ligarWithoutTimer();
    tick(2000);
    settle();
    click(lastCycles());
    EXPECT_EQ(data().daysMode(), DaysInView::Mode::LastCycles);
    EXPECT_EQ(shown().lower, 0);
    EXPECT_EQ(shown().upper, data().days().upper());
    EXPECT_GE(shown().upper, today());
}

TEST_F(DaysButtonsTest, AZoomedRangeStaysUntilShowAllADoubleClickOrANewRun)
{
    auto *speed = control<QComboBox>("SpeedBox");
    speed->setCurrentIndex(speed->findData(100));
    ligarWithoutTimer();
    runDays(20);
    const QPoint centre = view()->axisRect()->rect().center();
    struct Case {
        const char *name;
        std::function<void()> restore;
    };
    const Case cases[] = {
        {"Ver tudo", [this] { click(wholeRun()); }},
        {"a double-click", [&] { QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, centre); }},
        {"Nova simulação", [this] { QTest::mouseClick(button("Button3"), Qt::LeftButton); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        click(lastCycles());
        QWheelEvent in(centre, view()->mapToGlobal(centre), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view(), &in);
        settle();
        ASSERT_EQ(data().daysMode(), DaysInView::Mode::Chosen);
        const QCPRange zoomed = shown();
        runDays(40);  // the whole run's axis doubles meanwhile
        EXPECT_EQ(shown(), zoomed);
        c.restore();
        settle();
        EXPECT_EQ(data().daysMode(), DaysInView::Mode::WholeRun);
        EXPECT_EQ(shown().lower, data().days().lower());
        EXPECT_EQ(shown().upper, data().days().upper());
    }
}

}  // namespace
}  // namespace vadorim::testing
