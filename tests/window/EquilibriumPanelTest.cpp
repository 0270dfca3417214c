// SPDX-License-Identifier: GPL-3.0-or-later
// The "Equilíbrio dinâmico" panel: the engine's figures in the user's decimal
// notation, the verdict in green or red words, the largest spacing and the
// text "Usar" types, rain mode and a check-day that never comes explained, a
// failing input's message in the panel, waterlogging said in red, and the
// stale answer greyed.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "window/EquilibriumPanel.h"

namespace vadorim::testing {
namespace {

using Outcome = SpacingLimit::Outcome;

// Builds a complete irrigation report for a test to start from. Only the second input text carries
// the separator ("0,5" or "0.5"), and the same separator is stored as the user's notation. The
// equilibrium either meets the check-day or misses it, and the spacing limit is found at 33.49 m.
// Each test changes only the fields it looks at.
AnalysisReport irrigationReport(std::string separator, bool meets)
{
    AnalysisReport report;
    report.inputs.texts = {"38", "0" + separator + "5", "10", "5", "7", "1", "1", "3"};
    report.inputs.decimalSeparator = separator;
    Equilibrium found;
    found.h0 = 0.49373;
    found.hBefore = 0.41071;
    // The check-day head follows the verdict, so a test can tell which report is on screen: 0.3301
    // when it meets and 0.42419 when it does not (shown as "0,424 m").
    found.hCheckDay = meets ? 0.3301 : 0.42419;
    // A third, which the panel rounds to "0,333 m" at three decimals.
    found.rootZone = 1.0 / 3;
    found.meets = meets;
    found.cyclesTo1mm = 14;
    report.equilibrium = found;
    report.spacing = SpacingLimit{Outcome::Found, 33.49};
    return report;
}

class EquilibriumPanelTest : public ::testing::Test {
protected:
    // Finds a label by object name. A missing label fails the current test but still returns an
    // empty string, so a table loop goes on to the other rows instead of dereferencing null.
    QString text(const char *name)
    {
        auto *label = panel.findChild<QLabel *>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    // Unlike text(), this returns nullptr for a missing label, and callers use it without a check.
    QLabel *label(const char *name) { return panel.findChild<QLabel *>(QLatin1String(name)); }
    QPushButton *use() { return panel.findChild<QPushButton *>(QStringLiteral("useSpacing")); }
    // The colour the label's palette gives text in the active state. It assumes the label exists.
    QColor colourOf(const char *name) { return label(name)->palette().color(QPalette::Active, QPalette::WindowText); }

    // gtest builds a fresh fixture for each TEST_F, so nothing shown in one test carries into
    // another.
    EquilibriumPanel panel;
};

// The panel's title is checked before any report, so it does not depend on showReport.
TEST_F(EquilibriumPanelTest, ShowsTheEngineFiguresWithTheirCaptions)
{
    EXPECT_EQ(panel.title(), QStringLiteral("Equilíbrio dinâmico"));
    panel.showReport(irrigationReport(",", false));
    struct Row {
        const char *caption;
        const char *captionText;
        const char *value;
        const char *valueText;
    };
    // Values are in comma notation at three decimals: 0.49373 gives "0,494 m" and 0.41071 gives
    // "0,411 m". The cycle count is a bare integer with no unit.
    const Row rows[] = {
        {"h0Caption", "h após a irrigação", "h0Value", "0,494 m"},
        {"hBeforeCaption", "h antes da irrigação", "hBeforeValue", "0,411 m"},
        {"hCheckDayCaption", "h no dia N", "hCheckDayValue", "0,424 m"},
        {"rootZoneCaption", "raízes (P/3)", "rootZoneValue", "0,333 m"},
        {"cyclesCaption", "irrigações até o equilíbrio (±1 mm)", "cyclesValue", "14"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(text(row.caption), QString::fromUtf8(row.captionText));
        EXPECT_EQ(text(row.value), QString::fromUtf8(row.valueText));
    }
    EXPECT_EQ(text("spacingText"), QStringLiteral("Maior espaçamento que atende: 33,49 m"));
    // A report with an equilibrium, no failure and no rain leaves the note empty.
    EXPECT_TRUE(text("note").isEmpty());
}

TEST_F(EquilibriumPanelTest, VerdictInGreenOrRedWords)
{
    struct Case {
        bool meets;
        const char *words;
        QColor colour;
    };
    // Both verdicts go through the same panel, so the second showReport must replace the first
    // one's words and colour.
    for (const Case &c : {Case{false, "Não atende", QColor(192, 0, 0)}, Case{true, "Atende", QColor(0, 128, 0)}}) {
        SCOPED_TRACE(c.words);
        panel.showReport(irrigationReport(",", c.meets));
        EXPECT_EQ(text("verdict"), QString::fromUtf8(c.words));
        EXPECT_EQ(colourOf("verdict"), c.colour);
        // And drawn so: the words' strokes are of that colour on screen.
        const QImage drawn = label("verdict")->grab().toImage();
        int strokes = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                strokes += QColor(drawn.pixel(x, y)) == c.colour;
        // Only pixels of exactly the verdict colour are counted, because antialiased edges blend
        // into other colours; more than 10 such pixels counts as drawn words.
        EXPECT_GT(strokes, 10);
    }
}

TEST_F(EquilibriumPanelTest, UsarTypesTheSpacingInTheUsersNotation)
{
    // The spy keeps every emission. takeLast removes the newest one, so each separator is checked
    // against its own click.
    QSignalSpy chosen(&panel, &EquilibriumPanel::spacingChosen);
    for (const char *separator : {",", "."}) {
        SCOPED_TRACE(separator);
        panel.showReport(irrigationReport(separator, false));
        ASSERT_TRUE(use()->isEnabled());
        use()->click();
        ASSERT_FALSE(chosen.isEmpty());
        // 33.49 comes back as "33", the report's separator, then "49". The notation follows the
        // separator stored in the report's inputs.
        EXPECT_EQ(chosen.takeLast().at(0).toString(), QStringLiteral("33") + QLatin1String(separator) + "49");
    }
}

TEST_F(EquilibriumPanelTest, SpacingOutcomes)
{
    struct Case {
        const char *name;
        SpacingLimit limit;
        const char *shown;
        bool usable;
        const char *typed;
    };
    // Only Found enables Usar and gives a text to type. LargestMeets at 100000 m is shown as "≥
    // 100 km", SmallestFails names the smallest spacing tried, and CheckDayNeverComes shows a
    // dash.
    const Case cases[] = {
        {"found", {Outcome::Found, 33.49}, "Maior espaçamento que atende: 33,49 m", true, "33,49"},
        {"every spacing", {Outcome::LargestMeets, 100000.0}, "Maior espaçamento que atende: ≥ 100 km", false, ""},
        {"none", {Outcome::SmallestFails, std::nullopt}, "Nenhum espaçamento atende, nem 0,25 m", false, ""},
        {"no check-day", {Outcome::CheckDayNeverComes, std::nullopt}, "Maior espaçamento que atende: —", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisReport report = irrigationReport(",", false);
        report.spacing = c.limit;
        panel.showReport(report);
        EXPECT_EQ(text("spacingText"), QString::fromUtf8(c.shown));
        EXPECT_EQ(use()->isEnabled(), c.usable);
        // spacingText() is the text Usar would type; it is empty in every case where the button is
        // disabled.
        EXPECT_EQ(panel.spacingText(), QString::fromUtf8(c.typed));
    }
}

// The note shows for a waterlogged report only, in red, whatever else the
// panel says, and goes with the next report that is not.
TEST_F(EquilibriumPanelTest, WaterloggingIsSaidInRed)
{
    auto *note = label("waterlogging");
    ASSERT_NE(note, nullptr);
    // isVisibleTo(&panel) asks whether the note would show if the panel were shown, so the test
    // works without showing a window.
    EXPECT_FALSE(note->isVisibleTo(&panel)) << "nothing to say before a report";
    struct Case {
        const char *name;
        bool rain;
        bool waterlogged;
    };
    // The order walks through every transition: hidden stays hidden, then shown, then still shown
    // in rain, then hidden again.
    for (const Case &c : {Case{"irrigation, below", false, false}, Case{"irrigation, at the surface", false, true},
                          Case{"rain, at the surface", true, true}, Case{"rain, below", true, false}}) {
        SCOPED_TRACE(c.name);
        AnalysisReport report = irrigationReport(",", false);
        report.inputs.rain = c.rain;
        report.equilibrium->rain = c.rain;
        // The soil surface is the same in every case, so only the waterlogged flag decides whether
        // the note shows.
        report.equilibrium->soilSurface = 1.0;
        report.equilibrium->waterlogged = c.waterlogged;
        panel.showReport(report);
        EXPECT_EQ(note->isVisibleTo(&panel), c.waterlogged);
        // Text and colour are set even while the note is hidden.
        EXPECT_EQ(note->text(), QStringLiteral("encharcamento: o lençol atinge a superfície"));
        EXPECT_EQ(colourOf("waterlogging"), QColor(192, 0, 0));
    }
    // A failing input has no heads, so nothing is waterlogged.
    AnalysisReport failed;
    // This report has only an equilibrium failure and no equilibrium at all.
    failed.equilibriumFailure = AnalysisError(AnalysisError::Kind::Input, "'abc' is not a valid floating point value");
    panel.showReport(failed);
    EXPECT_FALSE(note->isVisibleTo(&panel));
}

TEST_F(EquilibriumPanelTest, RainShowsWhatAppliesAndSaysWhy)
{
    AnalysisReport report = irrigationReport(",", true);
    report.inputs.rain = true;
    report.equilibrium->rain = true;
    report.equilibrium->h0 = 0.2;
    // Empty optionals are shown as a dash rather than a number.
    report.equilibrium->hBefore.reset();
    report.equilibrium->cyclesTo1mm.reset();
    panel.showReport(report);
    // In rain mode the h0 caption reads "chuva" where irrigation mode reads "irrigação".
    EXPECT_EQ(text("h0Caption"), QStringLiteral("h após a chuva"));
    EXPECT_EQ(text("h0Value"), QStringLiteral("0,200 m"));
    EXPECT_EQ(text("hBeforeValue"), QStringLiteral("—"));
    EXPECT_EQ(text("cyclesValue"), QStringLiteral("—"));
    EXPECT_EQ(text("hCheckDayValue"), QStringLiteral("0,330 m"));
    EXPECT_EQ(text("verdict"), QStringLiteral("Atende"));
    EXPECT_TRUE(text("note").startsWith(QStringLiteral("Chuva: uma só recarga"))) << text("note").toStdString();
}

TEST_F(EquilibriumPanelTest, ACheckDayThatNeverComesHasNoVerdict)
{
    AnalysisReport report = irrigationReport(",", false);
    // The N box is indexed by FormControls::Input::N. The spaces around " 9 " are gone in the
    // note's "(9)", and TR = 7 comes from the fifth text of irrigationReport.
    report.inputs.texts[std::size_t(FormControls::Input::N)] = " 9 ";
    report.equilibrium->hCheckDay.reset();
    report.equilibrium->meets.reset();
    report.spacing = SpacingLimit{Outcome::CheckDayNeverComes, std::nullopt};
    panel.showReport(report);
    EXPECT_EQ(text("hCheckDayValue"), QStringLiteral("—"));
    EXPECT_EQ(text("h0Value"), QStringLiteral("0,494 m"));
    // With no meets value, the verdict reads "Sem veredito" instead of either coloured word.
    EXPECT_EQ(text("verdict"), QStringLiteral("Sem veredito"));
    EXPECT_EQ(text("note"), QStringLiteral("O dia N (9) nunca chega: a irrigação vem antes (TR = 7)."));
    EXPECT_FALSE(use()->isEnabled());
}

TEST_F(EquilibriumPanelTest, AFailingInputIsSaidInThePanel)
{
    // A good report is shown first, so the failing one must clear its figures.
    panel.showReport(irrigationReport(",", false));
    AnalysisReport report;
    report.inputs = irrigationReport(",", false).inputs;
    report.equilibriumFailure =
        AnalysisError(AnalysisError::Kind::Input, "'abc' is not a valid floating point value", FormControls::Input::K);
    // The same failure is set for the spacing, yet the note expected below holds the message only
    // once.
    report.spacingFailure = report.equilibriumFailure;
    panel.showReport(report);
    EXPECT_EQ(text("note"), QStringLiteral("K: 'abc' is not a valid floating point value."));
    EXPECT_EQ(colourOf("note"), QColor(192, 0, 0));
    for (const char *value : {"h0Value", "hBeforeValue", "hCheckDayValue", "rootZoneValue", "cyclesValue", "verdict"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(text(value), QStringLiteral("—"));
    }
    EXPECT_FALSE(use()->isEnabled());

    // A spacing that fails for another reason is said too.
    report = irrigationReport(",", false);
    // With no spacing and a NotConverged failure, the note puts "Espaçamento: " before the message
    // and a period after it, even though the equilibrium figures are present.
    report.spacing.reset();
    report.spacingFailure = AnalysisError(AnalysisError::Kind::NotConverged, "sem equilíbrio em 10000 irrigações");
    panel.showReport(report);
    EXPECT_EQ(text("note"), QStringLiteral("Espaçamento: sem equilíbrio em 10000 irrigações."));
}

TEST_F(EquilibriumPanelTest, AStaleAnswerIsGreyedAndCannotBeUsed)
{
    panel.showReport(irrigationReport(",", false));
    // While computing, the value labels and Usar are disabled but the last report stays in place;
    // clearing the flag enables them again.
    panel.setComputing(true);
    EXPECT_FALSE(label("h0Value")->isEnabled());
    EXPECT_FALSE(label("verdict")->isEnabled());
    EXPECT_FALSE(use()->isEnabled());
    panel.setComputing(false);
    EXPECT_TRUE(label("h0Value")->isEnabled());
    // Usar comes back only because the last report's spacing outcome was Found.
    EXPECT_TRUE(use()->isEnabled());
}

TEST_F(EquilibriumPanelTest, FiguresAsTheUserTypesThem)
{
    struct Case {
        double value;
        int decimals;
        const char *separator;
        const char *text;
    };
    // 33.489999999 rounds to 33.49. 1234567.891 stays in fixed notation with no grouping. -0.5
    // keeps its sign and is padded to three decimals. 2.5e12 switches to exponent form with the
    // shortest digits. A non-ASCII separator is put in as given.
    const Case cases[] = {
        {33.49, 2, ",", "33,49"},         {33.489999999, 2, ".", "33.49"}, {0.42419, 3, ",", "0,424"},
        {100000, 2, ",", "100000,00"},    {1234567.891, 2, ",", "1234567,89"}, {-0.5, 3, ",", "-0,500"},
        {2.5e12, 3, ",", "2,5e+12"},      {0.25, 2, "٫", "0٫25"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EquilibriumPanel::figure(c.value, c.decimals, c.separator), QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace vadorim::testing
