// SPDX-License-Identifier: GPL-3.0-or-later
// Failures reach the user once, in the application's words, and the run goes
// on once the input is corrected; no tick runs while a report is on screen.
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>

#include "window/ApplicationTitle.h"
#include "window/FailureReports.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using FailureReportsTest = WindowFixture;

// Five ticks after Button1Click give a running simulation whose time is recorded as the baseline.
TEST_F(FailureReportsTest, ARecurringFailureIsReportedOnceAndTheRunGoesOnWhenCorrected)
{
    form.Button1Click();
    tick(5);
    const double timeBefore = form.simulation().state().t;

    edit("Edit4")->setText(QStringLiteral("abc"));
    // Twenty failing ticks give exactly one report: a message that recurs is not shown again. The
    // timer stays active, but simulated time does not advance.
    tick(20);
    ASSERT_EQ(reports.size(), 1u);
    // The title comes from applicationTitle on the executable path, which is tested at the end of
    // this file.
    EXPECT_EQ(reports[0].title, applicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(reports[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(form.simulation().state().t, timeBefore);

    // Another failure with another message is reported at once.
    edit("Edit4")->setText(QStringLiteral("1e400"));
    tick(3);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].text, QStringLiteral("Floating point overflow."));

    // Corrected: the run goes on from where it stopped.
    edit("Edit4")->setText(QStringLiteral("38"));
    tick();
    EXPECT_GT(form.simulation().state().t, timeBefore);
    EXPECT_EQ(reports.size(), 2u);

    // After a good tick the same failure is news again.
    edit("Edit4")->setText(QStringLiteral("1e400"));
    // A successful tick clears the memory of the last message, so the same overflow is reported
    // again.
    tick(2);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].text, QStringLiteral("Floating point overflow."));
}

TEST_F(FailureReportsTest, NoTickRunsWhileAReportIsOnScreen)
{
    int ticksTriedDuringReport = 0;
    double timeDuringReport = -1;
    // The presenter runs synchronously while the report counts as showing. Inside it, the test
    // types a good Edit7 and calls Timer1Timer directly five times, as queued timer events would.
    form.failureReports().setPresenter([&](const QString &, const QString &text) {
        reports.push_back({{}, text});
        // The timer keeps firing while the box is up; those events must not tick.
        timeDuringReport = form.simulation().state().t;
        edit("Edit7")->setText(QStringLiteral("5"));
        for (int k = 0; k < 5; ++k, ++ticksTriedDuringReport)
            form.Timer1Timer();
        EXPECT_EQ(form.simulation().state().t, timeDuringReport);
        EXPECT_TRUE(form.failureReports().showing());
    });
    form.Button1Click();
    tick(3);
    // Edit7 at "0" makes the tick divide by zero.
    edit("Edit7")->setText(QStringLiteral("0"));
    tick();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QStringLiteral("Floating point division by zero."));
    // All five re-entrant calls ran without advancing time, and showing() is false once the
    // presenter has returned.
    EXPECT_EQ(ticksTriedDuringReport, 5);
    EXPECT_FALSE(form.failureReports().showing());
    // The box is closed: the corrected input lets the next tick through.
    tick();
    EXPECT_GT(form.simulation().state().t, timeDuringReport);
}

TEST_F(FailureReportsTest, AxisFailuresAreReportedWithTheirMessage)
{
    struct Case {
        const char *box;
        const char *text;
        const char *report;
    };
    // Negative Edit4 or Edit9 values give the axis message, and an empty Edit8 gives the parse
    // message with ''.
    const Case cases[] = {
        {"Edit4", "-5", "Axis Maximum Value must be >= Minimum."},
        {"Edit9", "-3", "Axis Maximum Value must be >= Minimum."},
        {"Edit8", "", "'' is not a valid floating point value."},
    };
    form.Button1Click();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        // Each case starts from a good run: the box is put back and one more tick runs before the
        // next case.
        reports.clear();
        edit(c.box)->setText(QString::fromUtf8(c.text));
        tick(2);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].text, QString::fromUtf8(c.report));
        edit(c.box)->setText(QStringLiteral("1"));
        edit("Edit4")->setText(QStringLiteral("38"));
        tick();
    }
}

TEST_F(FailureReportsTest, ReportsAndTooltipsAreInTheWindowsFont)
{
    // The box the default report shows, built the same way.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vadorim"), QStringLiteral("Floating point overflow."),
                    QMessageBox::Ok, &form);
    // "qt_msgbox_label" is the object name Qt gives a message box's text label.
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    auto *ok = box.findChild<QPushButton *>();
    ASSERT_NE(ok, nullptr);
    // QFontInfo compares the fonts as they were resolved, not as they were requested.
    const QFontInfo window(form.font());
    for (const QFont &font : {box.font(), text->font(), ok->font(), QToolTip::font()}) {
        const QFontInfo used(font);
        EXPECT_EQ(used.family(), window.family());
        EXPECT_EQ(used.pointSizeF(), window.pointSizeF());
    }
    EXPECT_EQ(form.font().family(), QStringLiteral("Tahoma"));
}

TEST(FailureReportTextTest, APeriodIsAddedAfterCharactersAboveTheFullStop)
{
    struct Case {
        const char *message;
        const char *text;
    };
    // The period is added only when the last character's code comes after '.'. ')' and '-' come
    // before it, so those lines stay as they are; a trailing '.' also stays, and an empty message
    // stays empty.
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'0,5' is not a valid floating point value", "'0,5' is not a valid floating point value."},
        {"Axis Maximum Value must be >= Minimum", "Axis Maximum Value must be >= Minimum."},
        {"Ends with a stop.", "Ends with a stop."},
        {"List index out of bounds (2)", "List index out of bounds (2)"},  // ')' comes before '.'
        {"ends in a dash -", "ends in a dash -"},
        {"Espaçamento acima do máximo de 100000 m", "Espaçamento acima do máximo de 100000 m."},
        {"acentuação", "acentuação."},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(FailureReports::reportText(c.message), QString::fromUtf8(c.text));
    }
}

TEST(ApplicationTitleTest, TitleComesFromTheExecutableName)
{
    struct Case {
        const char *path;
        const char *title;
    };
    // The title is the base name up to its first dot, with the first letter upper case and the
    // rest lower case: "MyApp.exe" gives "Myapp". Dots in folder names do not count. A name that
    // starts with a dot gives an empty title.
    const Case cases[] = {
        {"/usr/bin/vadorim", "Vadorim"},
        {"vadorim", "Vadorim"},
        {"C:/Programs/MyApp.exe", "Myapp"},
        {"/opt/VADORIM.tar.gz", "Vadorim"},
        {"/tmp/build/bin/window_tests", "Window_tests"},
        {"/a.b/run", "Run"},
        {"/x/.hidden", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(applicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title));
    }
}

}  // namespace
}  // namespace vadorim::testing
