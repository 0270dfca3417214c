// SPDX-License-Identifier: GPL-3.0-or-later
// Enter presses "Ligar" from an edit box, a radio button or the chart; a
// focused button takes Enter itself; Enter with Shift, Ctrl or Alt does nothing.
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

class KeyboardTest : public WindowFixture {
protected:
    // Each test sends keys to the window, so it first waits for the form to become the active
    // window, since focus and key clicks only reach an active window.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&form)); }

    // Counts the clicks of each button while `press` runs.
    std::map<QString, int> clicksDuring(const std::function<void()> &press)
    {
        std::map<QString, int> clicks;
        std::vector<QMetaObject::Connection> links;
        for (const char *name : {"Button1", "Button2", "Button3"}) {
            QPushButton *b = button(name);
            // Each connection is kept so it can be removed after `press` returns, because the
            // lambda holds the local map by reference.
            links.push_back(QObject::connect(b, &QPushButton::clicked, &form,
                                             [&clicks, name] { ++clicks[QLatin1String(name)]; }));
        }
        press();
        for (const auto &link : links)
            QObject::disconnect(link);
        return clicks;
    }
};

// One row: the control given focus, the key and modifiers sent, and the button expected to be
// clicked.
struct EnterCase {
    const char *focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *pressed;  // the button Enter clicks, or nullptr for none
};

TEST_F(KeyboardTest, EnterPressesLigarUnlessAButtonHasTheFocus)
{
    const EnterCase cases[] = {
        {"Edit4", Qt::Key_Return, Qt::NoModifier, "Button1"},
        {"Edit2", Qt::Key_Return, Qt::NoModifier, "Button1"},
        {"Edit1", Qt::Key_Enter, Qt::KeypadModifier, "Button1"},
        {"RadioButton1", Qt::Key_Return, Qt::NoModifier, "Button1"},
        {"Chart1", Qt::Key_Return, Qt::NoModifier, "Button1"},
        {"Button2", Qt::Key_Return, Qt::NoModifier, "Button2"},
        {"Button3", Qt::Key_Return, Qt::NoModifier, "Button3"},
        {"Button1", Qt::Key_Return, Qt::NoModifier, "Button1"},
        {"Edit4", Qt::Key_Return, Qt::ShiftModifier, nullptr},
        {"Edit4", Qt::Key_Return, Qt::ControlModifier, nullptr},
        {"Edit5", Qt::Key_Return, Qt::AltModifier, nullptr},
    };
    for (const EnterCase &c : cases) {
        // Several rows share a focus control (Edit4 appears three times), so the trace also prints
        // the modifiers.
        SCOPED_TRACE(std::string(c.focus) + " modifiers " + std::to_string(int(c.modifiers)));
        QWidget *target = control(c.focus);
        target->setFocus();
        // Checks that focus really landed on the target before the key is sent.
        ASSERT_EQ(QApplication::focusWidget(), target);
        const auto clicks = clicksDuring([&] { QTest::keyClick(target, c.key, c.modifiers); });
        if (c.pressed) {
            // clicksDuring adds an entry only for a button that was clicked, so a size of 1 means
            // exactly one button fired; for example, Edit4 with Return should give only Button1.
            EXPECT_EQ(clicks.size(), 1u);
            EXPECT_EQ(clicks.count(QLatin1String(c.pressed)), 1u);
        } else {
            // Rows with Shift, Ctrl or Alt expect no button at all.
            EXPECT_TRUE(clicks.empty());
        }
    }
}

TEST_F(KeyboardTest, EnterInAnInputBoxStartsTheRun)
{
    control("Edit7")->setFocus();
    QTest::keyClick(control("Edit7"), Qt::Key_Return);
    // Return in Edit7 starts the run as Ligar would: the timer runs and NPending reads 1.
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(form.simulation().state().NPending, 1);
    // Enter on a focused "Desligar" stops it again.
    control("Button2")->setFocus();
    QTest::keyClick(control("Button2"), Qt::Key_Return);
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(KeyboardTest, TypedTextReachesTheSimulation)
{
    QLineEdit *spacing = edit("Edit4");
    spacing->selectAll();
    QTest::keyClicks(spacing, QStringLiteral("12"));
    // The form sees the typed text at once, but the model's L changes only after Return and one
    // tick; the chart's bottom axis then ends at 12.
    EXPECT_EQ(form.inputText(FormControls::Input::L), "12");
    QTest::keyClick(spacing, Qt::Key_Return);
    tick();
    EXPECT_EQ(form.simulation().state().L, 12.0);
    EXPECT_EQ(form.chartData().BottomAxis.Maximum(), 12.0);
}

}  // namespace
}  // namespace vadorim::testing
