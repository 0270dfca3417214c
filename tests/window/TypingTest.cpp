// SPDX-License-Identifier: GPL-3.0-or-later
// A box whose text does not read wears a red frame with the message as its
// tooltip; while the user types into the inputs the run's failure report waits
// for a pause, for the focus to leave the inputs or for Enter, so no keystroke
// is taken by the report's box, not even between two boxes.
#include <QElapsedTimer>
#include <QImage>

#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

class TypingTest : public WindowFixture {
protected:
    TypingTest() { EXPECT_TRUE(QTest::qWaitForWindowActive(&form)); }

    // Whether the box's own frame is drawn red: its left edge, half-way down.
    static bool framedRed(QLineEdit *box)
    {
        const QColor edge = box->grab().toImage().pixelColor(0, box->height() / 2);
        return edge.red() > 180 && edge.green() < 60 && edge.blue() < 60;
    }

    // Clicks into the box and types `keys` over its text, key by key.
    void typeOver(QLineEdit *box, const char *keys)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }
};

TEST_F(TypingTest, ARedFrameMarksABoxWhoseTextDoesNotReadUntilItReadsAgain)
{
    struct Case {
        const char *box;
        const char *text;
        const char *failure;  // nullptr: reads
    };
    const Case cases[] = {
        {"Edit9", "abc", "'abc' is not a valid floating point value."},
        {"Edit9", "1", nullptr},
        {"Edit4", "1e400", "Floating point overflow."},  // converts, but is no double
        {"Edit4", "38", nullptr},
        {"Edit3", "", "'' is not a valid floating point value."},
        {"Edit3", "0.5", nullptr},  // with the user's separator
        {"Edit10", "-", "'-' is not a valid floating point value."},
        {"Edit10", "-5", nullptr},  // reads, even though the run would refuse it
    };
    std::map<std::string, QString> explanations;
    for (const Case &c : cases)
        explanations[c.box] = edit(c.box)->toolTip();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
        QLineEdit *box = edit(c.box);
        box->setText(number(c.text));
        if (c.failure) {
            EXPECT_TRUE(framedRed(box));
            // The message first, the box's own help under it.
            EXPECT_EQ(box->toolTip(), QString::fromUtf8(c.failure) + QLatin1Char('\n') + explanations[c.box]);
        } else {
            EXPECT_FALSE(framedRed(box));
            EXPECT_EQ(box->toolTip(), explanations[c.box]);
        }
    }
    // Nothing was reported: the timer is off and no tick ran.
    EXPECT_TRUE(reports.empty());
}

TEST_F(TypingTest, AValueTheRunFailsOnFramesItsBoxUntilRetyped)
{
    struct Case {
        const char *box;
        const char *text;
        const char *report;
    };
    const Case cases[] = {
        {"Edit7", "0", "Floating point division by zero."},        // mi: nothing to divide by
        {"Edit4", "-5", "Axis Maximum Value must be >= Minimum."},  // L: the bottom axis turned around
        {"Edit9", "-3", "Axis Maximum Value must be >= Minimum."},  // P: the drains above the surface
    };
    form.Button1Click();
    tick(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        reports.clear();
        QLineEdit *box = edit(c.box);
        const QString help = box->toolTip();
        const QString good = box->text();
        box->setText(number(c.text));
        EXPECT_FALSE(framedRed(box));  // the text reads
        tick();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].text, QString::fromUtf8(c.report));  // the box's text is the run's own
        EXPECT_TRUE(framedRed(box));
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(c.report) + QLatin1Char('\n') + help);
        // No other box is framed.
        for (const char *other : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"}) {
            if (std::string_view(other) != c.box) {
                EXPECT_FALSE(framedRed(edit(other))) << other;
            }
        }
        box->setText(good);
        EXPECT_FALSE(framedRed(box));
        EXPECT_EQ(box->toolTip(), help);
        tick();
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(TypingTest, MinusFiveTypedIntoARunningRunKeepsBothKeysAndIsReportedAfterThePause)
{
    form.Button1Click();
    tick(5);
    const double timeBefore = form.simulation().state().t;
    QLineEdit *depth = edit("Edit9");

    typeOver(depth, "-");
    tick(3);
    EXPECT_TRUE(framedRed(depth));
    EXPECT_TRUE(reports.empty());
    // Longer than a pause in all, but never a pause between two keys.
    QTest::qWait(900);
    EXPECT_TRUE(reports.empty());
    QTest::keyClick(depth, '5');
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    tick(3);
    EXPECT_EQ(depth->text(), QStringLiteral("-5"));
    // "-5" reads, but the chart's axis refuses it: the box stays framed, now
    // for the run's failure rather than for its text.
    EXPECT_TRUE(framedRed(depth));
    EXPECT_TRUE(depth->toolTip().startsWith(QStringLiteral("Axis Maximum Value must be >= Minimum.\n")));
    EXPECT_EQ(form.simulation().state().t, timeBefore);
    EXPECT_TRUE(reports.empty());

    // The timer keeps ticking and failing; the report comes 1.5 s after the last key.
    qint64 reportedAfter = -1;
    form.failureReports().setPresenter([&](const QString &title, const QString &text) {
        reportedAfter = sinceLastKey.elapsed();
        reports.push_back({title, text});
    });
    QTRY_VERIFY_WITH_TIMEOUT(!reports.empty(), 4000);
    EXPECT_GE(reportedAfter, 1450);
    EXPECT_LE(reportedAfter, 2500);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QStringLiteral("Axis Maximum Value must be >= Minimum."));

    // Left alone, the bad text is not reported again.
    tick(20);
    QTest::qWait(50);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(depth->text(), QStringLiteral("-5"));
    EXPECT_EQ(form.simulation().state().t, timeBefore);
}

TEST_F(TypingTest, AWaitingReportComesAtOnceWhenTheFocusLeavesOrEnterIsPressed)
{
    struct Case {
        const char *how;
        std::function<void(QLineEdit *)> end;
    };
    const Case cases[] = {
        {"focus out of the inputs", [this](QLineEdit *) {
             control<QComboBox>("SpeedBox")->setFocus(Qt::TabFocusReason);
         }},
        {"Enter", [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_Return); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        reports.clear();
        form.Button1Click();
        QLineEdit *depth = edit("Edit9");
        typeOver(depth, "x");
        tick(4);
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(form.failureReports().waiting());
        c.end(depth);
        settle();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].text, QStringLiteral("'x' is not a valid floating point value."));
        EXPECT_EQ(depth->text(), QStringLiteral("x"));
        tick(3);
        EXPECT_EQ(reports.size(), 1u);
        depth->setText(QStringLiteral("1"));
        tick();
    }
}

TEST_F(TypingTest, MovingToAnotherBoxLosesNoKeystrokeToAWaitingReport)
{
    // "abc" in L, Tab, "0,7" in K, at 120 ms a key, the timer running.
    form.Button1Click();
    QLineEdit *spacing = edit("Edit4");
    QLineEdit *conductivity = edit("Edit5");
    const auto typeSlowly = [](QLineEdit *box, const QString &keys) {
        for (QChar key : keys) {
            QTest::keyClicks(box, QString(key));
            QTest::qWait(120);
        }
    };
    typeOver(spacing, "");
    typeSlowly(spacing, QStringLiteral("abc"));
    QTest::keyClick(spacing, Qt::Key_Tab);
    QTest::qWait(120);
    ASSERT_TRUE(conductivity->hasFocus());
    QTest::keyClick(conductivity, Qt::Key_A, Qt::ControlModifier);
    typeSlowly(conductivity, number("0.7"));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(conductivity->text(), number("0.7"));
    EXPECT_EQ(form.inputText(TForm1::Input::K), number("0.7").toStdString());
    // The pause after the last key lets the report out, once.
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), std::size_t(1), 4000);
    EXPECT_EQ(reports[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    QTest::qWait(100);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(conductivity->text(), number("0.7"));
}

TEST_F(TypingTest, AFailureMendedWhileTypingIsNeverReported)
{
    form.Button1Click();
    QLineEdit *depth = edit("Edit9");
    typeOver(depth, "-");
    tick(3);
    EXPECT_TRUE(form.failureReports().waiting());
    QTest::keyClick(depth, Qt::Key_Backspace);
    QTest::keyClicks(depth, QStringLiteral("2"));
    tick();
    EXPECT_FALSE(form.failureReports().waiting());
    QTest::qWait(1700);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(depth->text(), QStringLiteral("2"));
}

TEST_F(TypingTest, AFailureFromABoxSetWhileNobodyTypesIsReportedAtOnce)
{
    form.Button1Click();
    edit("Edit9")->setText(QStringLiteral("-5"));
    tick();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QStringLiteral("Axis Maximum Value must be >= Minimum."));
}

}  // namespace
}  // namespace vadorim::testing
