// Form1 as it opens: every control with its class, place, size, text and
// visibility, the window's own settings, the radio group and the tab order.
#include <QLabel>
#include <QScreen>

#include "WindowFixture.h"

namespace vadorim::testing {
namespace {

using LayoutTest = WindowFixture;

struct ControlRow {
    const char *name;
    const char *className;
    QRect geometry;
    const char *text;  // nullptr: no text to compare
};

const ControlRow kControls[] = {
    {"Label2", "QLabel", {31, 506, 32, 13}, "Tempo"},
    {"Label3", "QLabel", {24, 267, 35, 13}, "K (m/d)"},
    {"Label4", "QLabel", {24, 290, 34, 13}, "R (mm)"},
    {"Label5", "QLabel", {24, 308, 32, 13}, "mi (%)"},
    {"Label6", "QLabel", {36, 418, 13, 13}, "TR"},
    {"Label7", "QLabel", {33, 238, 24, 13}, "L (m)"},
    {"Label8", "QLabel", {23, 333, 26, 13}, "D (m)"},
    {"Label9", "QLabel", {23, 362, 25, 13}, "P (m)"},
    {"Label10", "QLabel", {23, 389, 37, 13}, "N (dias)"},
    {"Label1", "QLabel", {23, 535, 76, 13}, "N° de irrigações"},
    {"Chart1", "ChartView", {207, 145, 951, 390}, nullptr},
    {"Button1", "QPushButton", {24, 65, 75, 25}, "Ligar"},
    {"Edit2", "QLineEdit", {79, 505, 97, 21}, ""},
    {"Button2", "QPushButton", {129, 65, 73, 25}, "Desligar"},
    {"Edit3", "QLineEdit", {65, 415, 121, 21}, "7"},
    {"Edit4", "QLineEdit", {65, 237, 121, 21}, "38"},
    {"Edit5", "QLineEdit", {64, 264, 121, 21}, "0.5"},  // with the user's separator
    {"Edit6", "QLineEdit", {64, 287, 121, 21}, "10"},
    {"RadioButton1", "QRadioButton", {63, 139, 113, 25}, "Irrigação"},
    {"RadioButton2", "QRadioButton", {65, 115, 113, 25}, "Chuva"},
    {"Edit7", "QLineEdit", {64, 309, 121, 21}, "5"},
    {"Edit8", "QLineEdit", {63, 334, 121, 21}, "1"},
    {"Edit9", "QLineEdit", {64, 361, 121, 21}, "1"},
    {"Edit10", "QLineEdit", {64, 388, 121, 21}, "3"},
    {"Button3", "QPushButton", {232, 64, 97, 27}, "Nova simulação"},
    {"Edit1", "QLineEdit", {105, 532, 71, 21}, "3"},
    // Added for the classroom, in space the layout left free.
    {"LabelSpeed", "QLabel", {350, 70, 51, 13}, "Velocidade"},
    {"SpeedBox", "QComboBox", {408, 66, 61, 21}, nullptr},
    {"HeadChart", "HydrographView", {207, 548, 613, 232}, nullptr},
    {"EquilibriumBox", "EquilibriumPanel", {828, 548, 330, 232}, nullptr},
};

QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return {};
}

TEST_F(LayoutTest, EveryControlStandsWhereTheLayoutPutsIt)
{
    const auto children = form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children.size(), qsizetype(std::size(kControls)));
    for (const ControlRow &row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget *widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());
        EXPECT_EQ(widget->parentWidget(), &form);
        if (row.text) {
            EXPECT_EQ(textOf(widget), number(row.text));
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Captions size themselves to their text: the place is fixed, the
            // size follows the font that stands in for Tahoma.
            EXPECT_EQ(label->pos(), row.geometry.topLeft());
            EXPECT_EQ(label->size(), label->sizeHint());
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        } else {
            EXPECT_EQ(widget->geometry(), row.geometry);
        }
    }
}

TEST_F(LayoutTest, WindowKeepsItsCaptionSizeFontAndColour)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("Form1"));
    EXPECT_STREQ(form.metaObject()->className(), "TForm1");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vadorim"));
    EXPECT_EQ(form.size(), QSize(1234, 786));
    EXPECT_EQ(form.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(form.font().pixelSize(), 11);  // 8 points at 96 pixels per inch
    EXPECT_EQ(control("Edit4")->font().pixelSize(), 11);
    EXPECT_EQ(form.backgroundRole(), QPalette::Button);
    EXPECT_TRUE(form.autoFillBackground());
    // Sizeable, and the controls stay where they are when it is resized.
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    form.resize(1500, 900);
    EXPECT_EQ(control("Chart1")->geometry(), QRect(207, 145, 951, 390));
    EXPECT_EQ(control("Button3")->geometry(), QRect(232, 64, 97, 27));
}

TEST_F(LayoutTest, WindowOpensCentredOnItsScreen)
{
    const QPoint offset = form.geometry().center() - form.screen()->availableGeometry().center();
    // Within the few pixels a window frame may shift it by.
    EXPECT_LE(offset.manhattanLength(), 4);
}

TEST_F(LayoutTest, TimerIsAPreciseTenMillisecondTimerOffAtStart)
{
    EXPECT_EQ(timer()->interval(), 10);
    EXPECT_EQ(timer()->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(LayoutTest, LigarIsTheDefaultButton)
{
    EXPECT_TRUE(button("Button1")->isDefault());
    for (const char *name : {"Button1", "Button2", "Button3"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(button(name)->autoDefault());
    }
}

TEST_F(LayoutTest, RadioButtonsFormOneGroup)
{
    auto *irrigation = control<QRadioButton>("RadioButton1");
    auto *rain = control<QRadioButton>("RadioButton2");
    EXPECT_TRUE(irrigation->isChecked());
    EXPECT_FALSE(rain->isChecked());

    clickRadio("RadioButton2");
    EXPECT_TRUE(rain->isChecked());
    EXPECT_FALSE(irrigation->isChecked());
    // A click checks a radio button but never unchecks it.
    clickRadio("RadioButton2");
    EXPECT_TRUE(rain->isChecked());
    clickRadio("RadioButton1");
    EXPECT_TRUE(irrigation->isChecked());
    EXPECT_FALSE(rain->isChecked());
}

TEST_F(LayoutTest, TabVisitsTheControlsInTheirOrder)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), control("Button1"));
    const char *const order[] = {"Edit2",  "Button2", "Edit3",   "Edit4", "Edit5",   "Edit6",  "RadioButton1", "Edit7",
                                 "Edit8",  "Edit9",   "Chart1",  "Edit10", "Button3", "Edit1", "SpeedBox",     "Button1"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // "Usar" takes its turn after the speed once the analysis has answered.
        if (QApplication::focusWidget()->objectName() == QLatin1String("useSpacing"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
}

TEST_F(LayoutTest, TabStopsAtTheRainButtonWhenItIsChecked)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    control<QRadioButton>("RadioButton2")->setChecked(true);
    control("Edit6")->setFocus();
    QTest::keyClick(control("Edit6"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Edit7"));
}

}  // namespace
}  // namespace vadorim::testing
