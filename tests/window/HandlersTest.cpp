// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons and the timer through the real window: start, pause and resume,
// a new run while running, rain mode, and the decimal separator of the locale.
#include <QLabel>
#include <cstdlib>
#include <optional>

#include "userlocale/UserLocale.h"

#include "chart/Chart1Layout.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using HandlersTest = WindowFixture;

// Nothing runs before the first click: the timer is off, Edit2 is empty, Edit1 reads 3 and no
// failure has been reported.
TEST_F(HandlersTest, StartUpShowsOnlyTheDrainsAndMovesNothing)
{
    EXPECT_FALSE(timer()->isActive());
    EXPECT_TRUE(edit("Edit2")->text().isEmpty());
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("3"));
    const TChart &chart = form.chartData();
    // Every series that a run fills must be empty here; only the drain series is drawn when the
    // window is created.
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kRootZoneSeries, kCheckDaySeries})
        EXPECT_EQ(chart.SeriesList(index).Count(), 0u) << index;
    const TChartSeries &drains = chart.SeriesList(kDrainSeries);
    // Exactly two drain points are expected, at x 0 and x 38, so moving the drains means changing
    // both checks.
    ASSERT_EQ(drains.Count(), 2u);
    EXPECT_EQ(drains.XValues()[0], 0.0);
    EXPECT_EQ(drains.XValues()[1], 38.0);
    EXPECT_TRUE(reports.empty());
}

// Button1 starts the timer, Button2 stops it, and Button1 again resumes from the same time instead
// of from zero. Thirty ticks show 0.29 and one more after resuming shows 0.3, so each tick adds
// 0.01 and the box shows the time at which the tick began.
TEST_F(HandlersTest, LigarDesligarLigarContinuesTheTime)
{
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    EXPECT_TRUE(timer()->isActive());
    tick(30);
    EXPECT_EQ(edit("Edit2")->text(), number("0.29"));

    // Pausing writes nothing, so Edit2 keeps the text of the last tick.
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(edit("Edit2")->text(), number("0.29"));

    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    EXPECT_TRUE(timer()->isActive());
    tick();
    EXPECT_EQ(edit("Edit2")->text(), number("0.3"));
    // Once ticks have run, Edit1 reads 1 in place of its start-up 3.
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("1"));
    EXPECT_TRUE(reports.empty());
}

// No tick is forced here, so only the real timer can carry the simulated time to 0.05;
// QTRY_VERIFY_WITH_TIMEOUT processes events for up to 5000 ms while it waits.
TEST_F(HandlersTest, TheTimerItselfRunsTheTicks)
{
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(form.simulation().state().t >= 0.05, 5000);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_FALSE(edit("Edit2")->text().isEmpty());
}

// Button3 during a run clears the series of that run at once and keeps the timer going, while the
// drains stay.
TEST_F(HandlersTest, NovaSimulacaoWhileRunningStartsANewRunAtOnce)
{
    form.Button1Click();
    tick(50);
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    EXPECT_TRUE(timer()->isActive());
    const TChart &chart = form.chartData();
    for (std::size_t index : {kLiveSeries, kIntervalSeries, kRootZoneSeries, kCheckDaySeries})
        EXPECT_EQ(chart.SeriesList(index).Count(), 0u) << index;
    EXPECT_EQ(chart.SeriesList(kDrainSeries).Count(), 2u);
    // The boxes keep their texts until the next tick writes them.
    EXPECT_EQ(edit("Edit2")->text(), number("0.49"));

    // The first tick of the new run writes time 0, puts 153 points in the live series and sets
    // Edit1 to 1. Ten more ticks show 0.1, which matches 0.01 per tick counted again from zero.
    tick();
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("0"));
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("1"));
    EXPECT_EQ(chart.SeriesList(kLiveSeries).Count(), 153u);
    tick(10);
    EXPECT_EQ(edit("Edit2")->text(), number("0.1"));
}

// Choosing RadioButton2 and ticking hides Edit3, Edit1, Label6 and Label1, while the other inputs,
// the chart and the radio button that leads back stay shown.
TEST_F(HandlersTest, RainModeHidesTheIrrigationControls)
{
    clickRadio("RadioButton2");
    form.Button1Click();
    tick();
    for (const char *name : {"Edit3", "Edit1", "Label6", "Label1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(control(name)->isVisible());
    }
    for (const char *name : {"Edit4", "Edit2", "Label2", "Label7", "Chart1", "RadioButton1"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(control(name)->isVisible());
    }
    // Back to irrigation: they return with the next counted recharge, the
    // start of a new run here.
    clickRadio("RadioButton1");
    // A tick alone after switching back does not bring Edit3 back.
    tick();
    EXPECT_FALSE(control("Edit3")->isVisible());
    // Button3 starts a new run, and the first tick of that run shows the four controls again.
    form.Button3Click();
    tick();
    for (const char *name : {"Edit3", "Edit1", "Label6", "Label1"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(control(name)->isVisible());
    }
}

// One locale case: the separator the window is told to use, the default text expected for K, and a
// K typed in that notation.
struct SeparatorCase {
    QString separator;
    QString defaultK;
    QString typedK;  // K typed in this locale's notation
};

// A fresh window is switched to each separator by a LocaleChange event with a replaced separator
// source. The simulation must adopt the separator, and K typed as 0,25 or 0.25 must reach the
// state as 0.25 with no failure report.
TEST(WindowLocaleTest, DefaultsAndInputsFollowTheLocaleSeparator)
{
    const SeparatorCase cases[] = {
        {QStringLiteral(","), QStringLiteral("0,5"), QStringLiteral("0,25")},
        {QStringLiteral("."), QStringLiteral("0.5"), QStringLiteral("0.25")},
    };
    for (const SeparatorCase &c : cases) {
        SCOPED_TRACE(c.separator.toStdString());
        TForm1 form;
        std::vector<QString> reports;
        // The presenter collects failure texts instead of showing them, so a conversion that fails
        // leaves reports non-empty.
        form.failureReports().setPresenter([&](const QString &, const QString &text) { reports.push_back(text); });
        form.setDecimalSeparatorSource([&] { return c.separator; });
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers the event before it returns, so the check on the next line already
        // sees its effect.
        QCoreApplication::sendEvent(&form, &change);
        EXPECT_EQ(form.simulation().decimalSeparator(), c.separator.toStdString());

        // The defaults written at creation converted under the separator of that time;
        // a box typed in the new notation converts under the new one.
        auto *k = form.findChild<QLineEdit *>(QStringLiteral("Edit5"));
        k->setText(c.typedK);
        form.Button1Click();
        form.Timer1Timer();
        EXPECT_TRUE(reports.empty()) << (reports.empty() ? "" : reports.front().toStdString());
        EXPECT_EQ(form.simulation().state().K, 0.25);
    }
}

// With no locale change the default K box reads 0, then the user's separator, then 5. After two
// timer calls the state holds 0.5 and nothing has been reported.
TEST(WindowLocaleTest, DefaultInputsConvertUnderTheStartingLocale)
{
    TForm1 form;
    std::vector<QString> reports;
    form.failureReports().setPresenter([&](const QString &, const QString &text) { reports.push_back(text); });
    const QString separator = QString::fromStdString(userDecimalSeparator());
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("Edit5"))->text(), QStringLiteral("0") + separator + "5");
    form.Button1Click();
    form.Timer1Timer();
    form.Timer1Timer();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(form.simulation().state().K, 0.5);
}

// Sets the three locale variables for the life of the object and puts the
// process's own back afterwards.
class LocaleVariables {
public:
    // For LC_ALL, LC_NUMERIC and LANG in that order, a value that is set is kept in saved_. The
    // matching argument is then set, or the variable is removed when the argument is null.
    LocaleVariables(const char *all, const char *numeric, const char *lang)
    {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            if (const char *value = std::getenv(kNames[k]))
                saved_[k] = value;
            set(kNames[k], std::array{all, numeric, lang}[k]);
        }
    }
    // Each variable gets back its saved value, or is removed if it was unset before.
    ~LocaleVariables()
    {
        for (std::size_t k = 0; k < kNames.size(); ++k)
            set(kNames[k], saved_[k] ? saved_[k]->c_str() : nullptr);
    }
    // Copying is deleted so that only one object puts the saved values back.
    LocaleVariables(const LocaleVariables &) = delete;
    LocaleVariables &operator=(const LocaleVariables &) = delete;

private:
    static void set(const char *name, const char *value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr std::array<const char *, 3> kNames{"LC_ALL", "LC_NUMERIC", "LANG"};
    // An empty optional marks a variable that was unset when the object was made.
    std::array<std::optional<std::string>, 3> saved_;
};

// The window takes its separator by the rule vadorim-sim uses: LC_ALL, then
// LC_NUMERIC, then LANG, whether or not that locale is installed here.
TEST(WindowLocaleTest, NamedLocaleGivesTheSeparatorEvenWhenNotInstalled)
{
    // Each case gives LC_ALL, LC_NUMERIC and LANG, with null meaning unset, and K written in the
    // separator those variables should select.
    const struct {
        const char *all;
        const char *numeric;
        const char *lang;
        QString typedK;
    } cases[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", QStringLiteral("0,7")},
        {"", "", "pt_BR.UTF-8", QStringLiteral("0,7")},
        {nullptr, "C", "pt_BR.UTF-8", QStringLiteral("0.7")},
        {"de_DE.UTF-8", "C", "C", QStringLiteral("0,7")},
        {nullptr, nullptr, nullptr, QStringLiteral("0.7")},
    };
    // In order, the cases expect: LANG alone giving a comma; empty LC_ALL and LC_NUMERIC counted
    // as unset, so LANG still gives a comma; LC_NUMERIC=C winning over LANG for a dot; LC_ALL
    // winning over both C values for a comma; and nothing set giving a dot.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typedK.toStdString() + " under LANG=" + (c.lang ? c.lang : "(unset)"));
        // Declared before the form, so the window is built under these variables and is destroyed
        // before they are put back.
        const LocaleVariables locale(c.all, c.numeric, c.lang);
        TForm1 form;
        std::vector<QString> reports;
        form.failureReports().setPresenter([&](const QString &, const QString &text) { reports.push_back(text); });
        form.findChild<QLineEdit *>(QStringLiteral("Edit5"))->setText(c.typedK);
        form.Button1Click();
        form.Timer1Timer();
        EXPECT_TRUE(reports.empty()) << (reports.empty() ? "" : reports.front().toStdString());
        EXPECT_EQ(form.simulation().state().K, 0.7);
    }
}

}  // namespace
}  // namespace vadorim::testing
