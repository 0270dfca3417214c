// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as it opens: every control with its class, place, size, text and
// visibility, the window's own settings, the radio group and the tab order.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <map>

#include "window/ControlHelp.h"
#include "window/WindowPlacement.h"

#include "tests/window/WindowFixture.h"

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
    {"Hydrograph", "HydrographView", {207, 548, 613, 232}, nullptr},
    {"EquilibriumBox", "EquilibriumPanel", {828, 548, 330, 232}, nullptr},
    // The language selector, in the free corner under the irrigation count.
    {"LabelLanguage", "QLabel", {23, 569, 91, 13}, "Idioma / Language"},
    {"LanguageBox", "QComboBox", {118, 565, 82, 21}, nullptr},
    // The file menu, above the chart's right edge on the row of "Ligar".
    {"FileButton", "MenuButton", {1077, 65, 81, 25}, "Arquivo"},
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
    // The controls on the window; its popup menus are windows of their own.
    auto children = form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    children.removeIf([](QWidget *child) { return child->isWindow(); });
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
    // In points, so Qt scales it with the display.
    for (QWidget *widget : {static_cast<QWidget *>(&form), control("Edit4"), control("Label7")}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(widget->font().pointSizeF(), 8.0);
        EXPECT_EQ(widget->font().pixelSize(), -1);
    }
    EXPECT_EQ(form.backgroundRole(), QPalette::Button);
    EXPECT_TRUE(form.autoFillBackground());
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// Where every control stands, by name, in a window of the current size.
std::map<QString, QRect> placesOf(QWidget &form)
{
    std::map<QString, QRect> places;
    for (QWidget *child : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            places[child->objectName()] = child->geometry();
    return places;
}

// The cross-section takes the change in width and half the change in height;
// the strip under it, the head over time and the equilibrium panel, the other
// half: the head over time grows with it, the panel keeps its size at the
// right. The file button keeps above the chart's right edge. Nothing else
// moves.
TEST_F(LayoutTest, TheChartsTakeWhatTheWindowGainsOrLoses)
{
    const std::map<QString, QRect> atDefault = placesOf(form);
    struct Case {
        QSize size;
        QRect chart;
        QRect hydrograph;
        QRect panel;
    };
    const Case cases[] = {
        {{1500, 950}, {207, 145, 951 + 266, 390 + 82}, {207, 548 + 82, 613 + 266, 232 + 82}, {828 + 266, 548 + 82, 330, 232}},
        {{1234, 900}, {207, 145, 951, 390 + 57}, {207, 548 + 57, 613, 232 + 57}, {828, 548 + 57, 330, 232}},
        {{1300, 786}, {207, 145, 951 + 66, 390}, {207, 548, 613 + 66, 232}, {828 + 66, 548, 330, 232}},
        // The head over time keeps 180 pixels; the cross-section gives up the rest.
        {{1000, 640}, {207, 145, 951 - 234, 390 - 94}, {207, 548 - 94, 613 - 234, 180}, {828 - 234, 548 - 94, 330, 180}},
        {{1234, 786}, {207, 145, 951, 390}, {207, 548, 613, 232}, {828, 548, 330, 232}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()));
        form.resize(c.size);
        ASSERT_EQ(form.size(), c.size);
        const std::map<QString, QRect> now = placesOf(form);
        ASSERT_EQ(now.size(), atDefault.size());
        const std::map<QString, QRect> moved = {
            {QStringLiteral("Chart1"), c.chart}, {QStringLiteral("Hydrograph"), c.hydrograph},
            {QStringLiteral("EquilibriumBox"), c.panel},
            {QStringLiteral("FileButton"), QRect(c.chart.right() + 1 - 81, 65, 81, 25)}};
        for (const auto &[name, place] : atDefault) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(now.at(name), moved.count(name) ? moved.at(name) : place);
        }
        // The charts' pictures follow their new sizes.
        settle();
        EXPECT_EQ(chart()->viewport().size(), c.chart.size());
        EXPECT_EQ(control<QWidget>("Hydrograph")->size(), c.hydrograph.size());
    }
}

TEST_F(LayoutTest, TheWindowShrinksToFitALaptopScreenButNoFurther)
{
    const QSize smallest = form.minimumSize();
    // A 1366 x 768 screen with a panel and a title bar holds 1280 x 680.
    EXPECT_LE(smallest.width(), 1280);
    EXPECT_LE(smallest.height(), 680);
    form.resize(300, 200);
    EXPECT_EQ(form.size(), smallest);
    // Every control still inside the window, and the chart clear of the others.
    const QRect chartPlace = control("Chart1")->geometry();
    EXPECT_GT(chartPlace.height(), 150);
    for (const auto &[name, place] : placesOf(form)) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(form.rect().contains(place));
        if (name != QLatin1String("Chart1")) {
            EXPECT_FALSE(place.intersects(chartPlace));
        }
    }
}

TEST_F(LayoutTest, EveryControlIsExplainedNamedAndCaptioned)
{
    // The inputs' tooltips say the full name, the unit and a typical range.
    struct InputRow {
        const char *box;
        const char *caption;
        const char *toolTipStart;
    };
    const InputRow inputs[] = {
        {"Edit4", "Label7", "Espaçamento entre drenos (m). Típico: 10 a 100 m"},
        {"Edit5", "Label3", "Condutividade hidráulica do solo saturado (m/dia). Típico: 0,1 a 5"},
        {"Edit6", "Label4", "Lâmina de cada irrigação ou chuva (mm)"},
        {"Edit7", "Label5", "Porosidade drenável (%). Típico: 2 a 15"},
        {"Edit3", "Label6", "Turno de rega: dias entre irrigações"},
        {"Edit8", "Label8", "Profundidade da camada impermeável abaixo dos drenos (m)"},
        {"Edit9", "Label9", "Profundidade dos drenos (m). A linha RAÍZES fica a P/3 acima dos drenos"},
        {"Edit10", "Label10", "Dia de verificação: idade do lençol em que a curva LF (N) é desenhada (dias)"},
        {"Edit2", "Label2", "Tempo"},
        {"Edit1", "Label1", "Número de irrigações"},
    };
    for (const InputRow &row : inputs) {
        SCOPED_TRACE(row.box);
        QWidget *box = control(row.box);
        auto *caption = control<QLabel>(row.caption);
        EXPECT_TRUE(box->toolTip().startsWith(QString::fromUtf8(row.toolTipStart))) << box->toolTip().toStdString();
        EXPECT_EQ(caption->buddy(), box);
        EXPECT_EQ(caption->toolTip(), box->toolTip());
    }

    // Every control but the captions has a tooltip and an accessible name of its
    // own; every caption labels a box.
    QSet<QString> names;
    for (const ControlRow &row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget *widget = control(row.name);
        if (auto *caption = qobject_cast<QLabel *>(widget)) {
            EXPECT_NE(caption->buddy(), nullptr);
            continue;
        }
        EXPECT_FALSE(widget->toolTip().isEmpty());
        EXPECT_FALSE(widget->accessibleName().isEmpty());
        EXPECT_FALSE(names.contains(widget->accessibleName())) << widget->accessibleName().toStdString();
        names.insert(widget->accessibleName());
    }
    // The one control inside another: "Usar" in the equilibrium panel.
    auto *use = control<QPushButton>("useSpacing");
    EXPECT_FALSE(use->toolTip().isEmpty());
    EXPECT_FALSE(names.contains(use->accessibleName()));
    names.insert(use->accessibleName());
    EXPECT_EQ(names.size(), qsizetype(controlHelp().size()));
}

// The texts the layout writes on the controls and beside the boxes are those
// of the controls' table, which the page shows too: the two cannot drift.
TEST_F(LayoutTest, TheLayoutsTextsAreTheControlsTable)
{
    int checked = 0;
    for (const ControlHelp &row : controlHelp()) {
        if (!row.text)
            continue;
        SCOPED_TRACE(std::string(row.control));
        const QString expected = QCoreApplication::translate("TForm1", row.text);
        QWidget *shown = control(std::string(row.caption.empty() ? row.control : row.caption).c_str());
        if (auto *label = qobject_cast<QLabel *>(shown))
            EXPECT_EQ(label->text(), expected);
        else if (auto *button = qobject_cast<QAbstractButton *>(shown))
            EXPECT_EQ(button->text(), expected);
        else
            ADD_FAILURE() << "no text on " << shown->objectName().toStdString();
        ++checked;
    }
    // Ligar, Desligar, Nova simulação, the two modes, the time, the count, the
    // speed, the language and the eight boxes' captions.
    EXPECT_EQ(checked, 17);
}

TEST(WindowPlacementTest, OpensCentredWhereItFitsAndClampedWhereItDoesNot)
{
    const QSize wanted(1234, 786);
    const QSize minimum(960, 600);
    const QMargins frame(1, 30, 1, 1);
    struct Case {
        const char *screen;
        QRect available;
        QMargins frame;
        QRect client;
    };
    const Case cases[] = {
        // Room to spare: centred, at the default size.
        {"1920x1080", {0, 0, 1920, 1080}, {}, {343, 147, 1234, 786}},
        {"1920x1080 framed", {0, 0, 1920, 1080}, frame, {343, 161, 1234, 786}},
        {"second screen", {1920, 0, 1600, 1200}, {}, {1920 + 183, 207, 1234, 786}},
        // A laptop with a panel at the top: as tall as fits, the frame inside.
        {"1366x768 panel", {0, 28, 1366, 740}, frame, {66, 28 + 30, 1234, 740 - 31}},
        {"1366x768 bare", {0, 0, 1366, 768}, {}, {66, 0, 1234, 768}},
        // 1600 x 1000 at a display scale of 1.5: the whole screen.
        {"1066x666 scaled", {0, 0, 1066, 666}, {}, {0, 0, 1066, 666}},
        // Smaller than the smallest window: its top left stays on the screen.
        {"800x600", {0, 0, 800, 600}, frame, {1, 30, 960, 600}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        const QRect client = placeWindow(wanted, minimum, c.frame, c.available);
        EXPECT_EQ(client, c.client);
        const QRect outer = client.marginsAdded(c.frame);
        if (c.available.width() >= 960 + c.frame.left() + c.frame.right() &&
            c.available.height() >= 600 + c.frame.top() + c.frame.bottom()) {
            EXPECT_TRUE(c.available.contains(outer));
        }
        EXPECT_TRUE(c.available.contains(outer.topLeft()));
    }
}

TEST(WindowPlacementTest, AScaledScreenIsNeverExceededByADevicePixel)
{
    struct Case {
        QSize device;  // the screen, in device pixels
        qreal ratio;
    };
    const Case cases[] = {
        {{1600, 1000}, 1.5}, {{1366, 768}, 1.25}, {{1920, 1080}, 1.75},
        {{2560, 1440}, 1.5}, {{1599, 999}, 1.5},  {{1920, 1080}, 2.0},
        {{1366, 768}, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.device.width() << "x" << c.device.height() << " at " << c.ratio);
        // What the platform reports: the device size over the scale, rounded.
        const QRect reported(QPoint(0, 0), QSize(qRound(c.device.width() / c.ratio), qRound(c.device.height() / c.ratio)));
        const QRect fitted = deviceFitted(reported, c.ratio);
        EXPECT_EQ(fitted.topLeft(), reported.topLeft());
        // The window's device size, as it is rounded on screen, stays inside.
        EXPECT_LE(qRound(fitted.width() * c.ratio), c.device.width());
        EXPECT_LE(qRound(fitted.height() * c.ratio), c.device.height());
        // And no more than a logical pixel is given up.
        EXPECT_GE(fitted.width(), reported.width() - 1);
        EXPECT_GE(fitted.height(), reported.height() - 1);
        if (c.ratio == std::floor(c.ratio)) {
            EXPECT_EQ(fitted, reported);
        }
    }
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
                                 "Edit8",  "Edit9",   "Chart1",  "Edit10", "Button3", "Edit1", "SpeedBox",     "FileButton",
                                 "LanguageBox", "Button1"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // "Usar" takes its turn after the file button once the analysis has answered.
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
