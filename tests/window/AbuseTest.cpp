// SPDX-License-Identifier: GPL-3.0-or-later
// The window under abuse: while the timer runs, random texts are typed, pasted
// and set into the input boxes, the mode is switched, the three buttons and
// "Usar" are clicked and the speed is changed, for thousands of timer events;
// now and then the analysis is let answer the texts of the moment, and a file
// of random bytes is opened as a scenario (refused, nothing changed). Nothing
// may crash, each streak of failing
// ticks is reported at most once, and exactly once when it failed while the
// user was not typing; the boxes show the model's own figures after every good
// tick, and the run goes on once the inputs are valid again.
// The run is random but seeded: set VADORIM_ABUSE_SEED to replay a failure.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "window/AnalysisRunner.h"
#include "chart/Chart1Layout.h"
#include "window/FileMenu.h"
#include "model/DefaultInputs.h"
#include "model/NumberText.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

constexpr int kAbuseTicks = 6000;
constexpr int kRecoveryTicks = 50;

// The boxes of the eight inputs, in reading order.
constexpr const char *kInputBoxes[] = {"Edit4", "Edit5", "Edit6", "Edit7", "Edit3", "Edit8", "Edit9", "Edit10"};

std::uint64_t abuseSeed()
{
    if (const char *given = std::getenv("VADORIM_ABUSE_SEED"))
        return std::strtoull(given, nullptr, 10);
    return (std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
}

// Texts a user might type or paste into a box, from working values to garbage.
class AbuseTexts {
public:
    AbuseTexts(std::mt19937_64 &rng, QString separator) : rng_(rng), separator_(std::move(separator)) {}

    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    QString any(Input input)
    {
        switch (below(8)) {
        case 0: case 1: case 2: return working(input);
        case 3: case 4: return number();
        case 5: case 6: return odd();
        default: return garbage();
        }
    }

    // A value the model runs with, in the user's notation.
    QString working(Input input)
    {
        struct Range {
            double low, high;
        };
        static constexpr Range kRanges[] = {{0.2, 120}, {0.05, 5}, {0, 60}, {1, 45}, {-1, 12}, {0.1, 8}, {0.1, 4}, {-1, 9}};
        const Range range = kRanges[int(input)];
        const double value = std::uniform_real_distribution<double>(range.low, range.high)(rng_);
        return QString::number(value, 'f', below(4)).replace(QLatin1Char('.'), separator_);
    }

    // A number as typed, well formed or nearly so, across a huge range:
    // spaces, sign, digits, either separator, an exponent of up to four digits.
    QString number()
    {
        static const char *kSigns[] = {"", "", "", "-", "+"};
        QString text = QString(below(3) == 0 ? below(3) : 0, QLatin1Char(' '));
        text += QLatin1String(kSigns[below(5)]);
        text += digits(below(3) == 0 ? below(40) : below(6));
        if (chance(0.5)) {
            text += below(2) ? QStringLiteral(",") : QStringLiteral(".");
            text += digits(below(8));
        }
        if (chance(0.3)) {
            text += below(2) ? QLatin1Char('e') : QLatin1Char('E');
            text += QLatin1String(kSigns[below(5)]);
            text += QString::number(std::uniform_int_distribution<int>(0, 9999)(rng_) >> below(12));
        }
        text += QString(below(4) == 0 ? below(3) : 0, QLatin1Char(' '));
        return text;
    }

    // Texts at the edges of what converts, and well past them.
    QString odd()
    {
        static const QString kTexts[] = {
            QString(), QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("\t38"), QStringLiteral("38\t"),
            QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("+-1"), QStringLiteral("--1"), QStringLiteral("e5"),
            QStringLiteral("E"), QStringLiteral("1e"), QStringLiteral("1e+"), QStringLiteral("5E"), QStringLiteral("1e5000"),
            QStringLiteral("1e500"), QStringLiteral("1e499"), QStringLiteral("-1e400"), QStringLiteral("1e-5000"),
            QStringLiteral("1e-400"), QStringLiteral("NAN"), QStringLiteral("nan"), QStringLiteral("INF"),
            QStringLiteral("-INF"), QStringLiteral("Infinity"), QStringLiteral("0x10"), QStringLiteral("1,5"),
            QStringLiteral("1.5"), QStringLiteral("1.000,5"), QStringLiteral("1 000"), QStringLiteral(","),
            QStringLiteral("."), QStringLiteral(",e1"), QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("+0,0e-0"),
            QStringLiteral("1e308"), QStringLiteral("1.8e308"), QStringLiteral("-1.8e308"), QStringLiteral("4.9e-324"),
            QStringLiteral("9e18"), QStringLiteral("2.3e18"), QStringLiteral("1e19"), QStringLiteral("100000"),
            QStringLiteral("100000.125"), QStringLiteral("100001"), QStringLiteral("0.125"), QStringLiteral("0,1"),
            QStringLiteral("-0.1"), QStringLiteral("10.125"), QStringLiteral("10,375"), QStringLiteral("1e-310"),
            QStringLiteral("38 m"), QStringLiteral("38\n"), QStringLiteral("83/8"), QStringLiteral("\x01"),
            QString::fromUtf8("３８"), QString::fromUtf8("٣٨"), QString::fromUtf8("−5"), QString::fromUtf8("\u00a038"),
            QString::fromUtf8("💧"), QString::fromUtf8("38\u200b"), QString::fromUtf8("ação"),
            QString::fromUtf8("1\u0301"), QString::fromUtf8("\u202e83"), QString::fromUtf8("0\u066b5"),
            QString(1000, QLatin1Char('9')), QStringLiteral("-") + QString(1000, QLatin1Char('9')),
            QStringLiteral("0,") + QString(1000, QLatin1Char('0')) + QStringLiteral("1"),
            QStringLiteral("1") + QString(5000, QLatin1Char('0')), QString(40000, QLatin1Char('1')),
        };
        return kTexts[below(int(std::size(kTexts)))];
    }

    // Characters picked at random from digits, signs, separators, letters,
    // blanks and a few beyond ASCII.
    QString garbage()
    {
        static const QString kAlphabet =
            QString::fromUtf8("0123456789+-eE,.  \tabcxyzNIAF%$#'\"\\/()ç€ãµ½²∞−");
        QString text;
        for (int n = below(12); n > 0; --n)
            text += kAlphabet[below(int(kAlphabet.size()))];
        return text;
    }

private:
    QString digits(int count)
    {
        QString text;
        for (int k = 0; k < count; ++k)
            text += QLatin1Char(char('0' + below(10)));
        return text;
    }

    std::mt19937_64 &rng_;
    QString separator_;
};

class AbuseTest : public WindowFixture {
protected:
    struct Outcome {
        bool succeeded;
        QString failure;
        bool held;  // the user was typing: a report of this tick's failure waited
    };
    // A report and the tick whose failure it shows.
    struct Shown {
        QString text;
        std::size_t outcome;
    };
    static constexpr std::size_t kNone = std::size_t(-1);

    AbuseTest() : seed(abuseSeed()), rng(seed), texts(rng, QString::fromStdString(form.simulation().decimalSeparator()))
    {
        std::cout << "[ seed     ] VADORIM_ABUSE_SEED=" << seed << std::endl;
        form.fileMenu().setPresenter(
            [this](const QString &, const QString &text) { scenarioReports.push_back(text); });
        QObject::connect(&form, &TForm1::tickFinished, &form, [this](bool succeeded, const QString &failure) {
            outcomes.push_back({succeeded, failure, heldAtTick});
            if (!ourTick)
                ++strayTicks;
            // A batch's ticks follow one another: the next starts where this one ended.
            lastTickStart = tickStart;
            tickStart = form.simulation().state().t;
        });
        // A report comes during the tick that failed (the outcome not yet
        // recorded), or later, when a waiting report is let out: then it shows
        // the failure of the last tick.
        form.failureReports().setPresenter([this](const QString &title, const QString &text) {
            reports.push_back({title, text});
            const std::size_t outcome = ourTick ? outcomes.size() : outcomes.empty() ? kNone : outcomes.size() - 1;
            shown.push_back({text, outcome});
        });
    }

    // One timer event, as the timer delivers it while it runs. Returns false
    // when the timer is off, so no event comes.
    bool deliverTick()
    {
        if (!timer()->isActive())
            return false;
        ourTick = true;
        heldAtTick = form.failureReports().held();
        tickStart = form.simulation().state().t;
        const std::size_t before = outcomes.size();
        form.Timer1Timer();
        ourTick = false;
        // A timer event runs from one tick up to the speed's, fewer only when one fails.
        const std::size_t ran = outcomes.size() - before;
        EXPECT_GE(ran, 1u);
        EXPECT_LE(ran, std::size_t(speed()->currentData().toInt()));
        if (ran >= 1 && ran < std::size_t(speed()->currentData().toInt())) {
            EXPECT_FALSE(outcomes.back().succeeded) << "a batch cut short by a tick that went through";
        }
        return true;
    }

    QLineEdit *inputBox(Input input) { return edit(kInputBoxes[int(input)]); }
    QComboBox *speed() { return control<QComboBox>("SpeedBox"); }

    // Lets the analysis answer the texts of the moment, the timer held meanwhile
    // so that no tick runs behind the test's back. The answer on show must be
    // for the texts as they stand, never for texts typed over since.
    void letTheAnalysisAnswer()
    {
        const bool running = timer()->isActive();
        timer()->stop();
        // Some abused texts take the analysis to its cap: a second or two.
        const bool answered = QTest::qWaitFor([this] { return !form.analysis().computing(); }, 4000);
        if (running)
            timer()->start();
        if (!answered)
            return;
        ++analysisAnswers;
        ASSERT_TRUE(form.analysis().report());
        EXPECT_TRUE(form.analysis().report()->inputs == form.analysisInputs()) << "a stale answer is on show";
    }

    // Types `text` key by key into the box, one key event per character.
    static void typeKeys(QLineEdit *box, const QString &text)
    {
        for (qsizetype k = 0; k < text.size(); ++k) {
            const qsizetype width = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(k, width);
            k += width - 1;
            const QChar c = character[0];
            if (width == 1 && c.unicode() > 0x20 && c.unicode() < 0x7f)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }

    // Puts the mouse in the box, as a user does before typing.
    void clickInto(QLineEdit *box)
    {
        const QPoint where(1 + texts.below(std::max(1, box->width() - 2)), box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, where);
    }

    // One random thing a user does to an input box.
    void abuseBox()
    {
        const auto input = static_cast<Input>(texts.below(FormControls::kInputCount));
        QLineEdit *box = inputBox(input);
        const QString text = texts.any(input);
        // A hidden box (Edit3 in rain mode) cannot be reached by the user; only its text is set.
        if (!box->isVisible() || texts.below(3) == 0) {
            box->setText(text);
            return;
        }
        clickInto(box);
        switch (texts.below(6)) {
        case 0: {  // paste over everything, or where the cursor is
            QGuiApplication::clipboard()->setText(text);
            if (texts.chance(0.7))
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        case 1: {  // editing keys
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> kKeys[] = {
                {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier},
                {Qt::Key_End, Qt::NoModifier},       {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},  {Qt::Key_Return, Qt::NoModifier},
            };
            for (int n = 1 + texts.below(4); n > 0; --n) {
                const auto &[key, modifiers] = kKeys[texts.below(int(std::size(kKeys)))];
                QTest::keyClick(box, key, modifiers);
            }
            break;
        }
        default:  // typed over everything, or added to what is there
            if (texts.chance(0.7))
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            typeKeys(box, text.left(200));
            break;
        }
    }

    void restoreDefaults()
    {
        for (int k = 0; k < FormControls::kInputCount; ++k) {
            const auto input = static_cast<Input>(k);
            inputBox(input)->setText(
                QString::fromStdString(defaultInputText(input, form.simulation().decimalSeparator())));
        }
    }

    // One random user action, or one timer event.
    void act()
    {
        const int roll = texts.below(100);
        if (roll < 62) {
            ticksDelivered += deliverTick();
        } else if (roll < 76) {
            abuseBox();
        } else if (roll < 86) {
            const auto input = static_cast<Input>(texts.below(FormControls::kInputCount));
            inputBox(input)->setText(texts.working(input));
        } else if (roll < 88) {
            restoreDefaults();
        } else if (roll < 90) {
            clickRadio(texts.chance(0.5) ? "RadioButton1" : "RadioButton2");
        } else if (roll < 95) {
            QTest::mouseClick(button("Button1"), Qt::LeftButton);
        } else if (roll < 96) {
            QTest::mouseClick(button("Button2"), Qt::LeftButton);
        } else if (roll < 97) {
            QTest::mouseClick(button("Button3"), Qt::LeftButton);
        } else if (roll < 98) {
            const int choice = texts.below(4);
            if (choice == 3) {
                openRandomBytesAsScenario();
            } else if (choice == 0) {
                // "Velocidade", chosen from its list.
                speed()->setCurrentIndex(texts.below(speed()->count()));
            } else if (choice == 1) {
                // "Usar": does nothing while it is greyed.
                QTest::mouseClick(control<QPushButton>("useSpacing"), Qt::LeftButton);
            } else if (texts.chance(0.2)) {
                letTheAnalysisAnswer();
            }
        } else {
            // The queued chart repaint, without the event loop that would also
            // let the real timer fire.
            QCoreApplication::sendPostedEvents();
            chart()->repaint();
        }
    }

    // "Abrir cenário…" through the window's own action, on a file of random
    // bytes: it is refused with one message and no box, mode or timer changes.
    void openRandomBytesAsScenario()
    {
        std::string bytes(std::size_t(texts.below(4000)), '\0');
        for (char &byte : bytes)
            byte = char(texts.below(256));
        const QString path = scenarioDir.filePath(QStringLiteral("ruido.vadorim.json"));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes.data(), qint64(bytes.size()));
        }
        const auto shownNow = [this] {
            QStringList shown;
            for (QLineEdit *box : form.findChildren<QLineEdit *>())
                shown << box->objectName() + QLatin1Char('=') + box->text();
            shown << QString::number(control<QRadioButton>("RadioButton1")->isChecked())
                  << QString::number(control<QRadioButton>("RadioButton2")->isChecked())
                  << QString::number(timer()->isActive());
            return shown;
        };
        const QStringList before = shownNow();
        const std::size_t refusals = scenarioReports.size();
        form.fileMenu().setFileChooser([path](FileMenu::FileRequest &) { return path; });
        form.fileMenu().openScenarioAction()->trigger();
        ++scenariosOpened;
        EXPECT_EQ(scenarioReports.size(), refusals + 1);
        if (scenarioReports.size() > refusals) {
            EXPECT_TRUE(scenarioReports.back().contains(path)) << scenarioReports.back().toStdString();
        }
        EXPECT_EQ(shownNow(), before);
    }

    // What the boxes and the chart show after a good tick, against the model.
    ::testing::AssertionResult showsTheModel(double timeAtStart)
    {
        const TModelState &s = form.simulation().state();
        const std::string &separator = form.simulation().decimalSeparator();
        const auto qText = [](const NumberString &text) {
            return QString::fromUtf8(text.view().data(), qsizetype(text.view().size()));
        };
        const QString time = qText(formatFloat(timeAtStart, separator));
        const QString count = qText(formatInteger(s.IrrigationCount));
        const TChart &chart = form.chartData();
        const std::size_t points = std::size_t(s.StepCount) + 1;
        if (edit("Edit2")->text() != time)
            return ::testing::AssertionFailure() << "Edit2 shows " << edit("Edit2")->text().toStdString() << ", t was "
                                                 << time.toStdString();
        if (edit("Edit1")->text() != count)
            return ::testing::AssertionFailure() << "Edit1 shows " << edit("Edit1")->text().toStdString()
                                                 << ", count is " << count.toStdString();
        if (s.StepCount < 0 || chart.SeriesList(kLiveSeries).Count() != points ||
            chart.SeriesList(kRootZoneSeries).Count() != points)
            return ::testing::AssertionFailure() << "StepCount " << s.StepCount << " but LF(t) has "
                                                 << chart.SeriesList(kLiveSeries).Count() << " points and RAÍZES "
                                                 << chart.SeriesList(kRootZoneSeries).Count();
        if (chart.LeftAxis.Maximum() != s.P || chart.LeftAxis.Minimum() != -s.D || chart.BottomAxis.Maximum() != s.L)
            return ::testing::AssertionFailure() << "axes do not follow P, D and L";
        return ::testing::AssertionSuccess();
    }

    // The reports against the ticks: each shows the failure of a failing tick;
    // a streak of ticks failing with one message is reported at most once,
    // and, when one of its ticks failed while the user was not typing, by that
    // tick at the latest. Returns the number of streaks.
    std::size_t checkReports() const
    {
        struct Streak {
            std::size_t firstUnheld = kNone;
            std::size_t reportedAt = kNone;
            int reportCount = 0;
        };
        std::vector<Streak> streaks;
        std::vector<std::size_t> streakOf(outcomes.size(), kNone);
        for (std::size_t k = 0; k < outcomes.size(); ++k) {
            const Outcome &outcome = outcomes[k];
            if (outcome.succeeded)
                continue;
            if (k == 0 || outcomes[k - 1].succeeded || outcomes[k - 1].failure != outcome.failure)
                streaks.emplace_back();
            streakOf[k] = streaks.size() - 1;
            if (!outcome.held && streaks.back().firstUnheld == kNone)
                streaks.back().firstUnheld = k;
        }
        for (std::size_t r = 0; r < shown.size(); ++r) {
            SCOPED_TRACE("report " + std::to_string(r));
            const std::size_t k = shown[r].outcome;
            EXPECT_LT(k, outcomes.size());
            if (k >= outcomes.size())
                continue;
            EXPECT_FALSE(outcomes[k].succeeded) << "tick " << k;
            EXPECT_EQ(shown[r].text, FailureReports::reportText(outcomes[k].failure.toStdString())) << "tick " << k;
            if (streakOf[k] == kNone)
                continue;
            Streak &streak = streaks[streakOf[k]];
            ++streak.reportCount;
            streak.reportedAt = std::min(streak.reportedAt, k);
        }
        for (std::size_t n = 0; n < streaks.size(); ++n) {
            SCOPED_TRACE("streak " + std::to_string(n));
            EXPECT_LE(streaks[n].reportCount, 1);
            if (streaks[n].firstUnheld != kNone) {
                EXPECT_EQ(streaks[n].reportCount, 1);
                EXPECT_LE(streaks[n].reportedAt, streaks[n].firstUnheld);
            }
        }
        return streaks.size();
    }

    std::uint64_t seed;
    std::mt19937_64 rng;
    AbuseTexts texts;
    std::vector<Outcome> outcomes;
    std::vector<Shown> shown;
    bool heldAtTick = false;
    double tickStart = 0;      // the time at the start of the tick under way
    double lastTickStart = 0;  // the time at the start of the last tick that ran
    int analysisAnswers = 0;
    int ticksDelivered = 0;
    int strayTicks = 0;
    bool ourTick = false;
    QTemporaryDir scenarioDir;
    std::vector<QString> scenarioReports;
    int scenariosOpened = 0;
};

TEST_F(AbuseTest, RandomInputsModesAndButtonsNeitherCrashNorCorruptTheRun)
{
    SCOPED_TRACE("VADORIM_ABUSE_SEED=" + std::to_string(seed));
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    int goodTicks = 0;
    while (ticksDelivered < kAbuseTicks) {
        const std::size_t before = outcomes.size();
        act();
        if (outcomes.size() > before && outcomes.back().succeeded) {
            goodTicks += int(std::count_if(outcomes.begin() + std::ptrdiff_t(before), outcomes.end(),
                                           [](const Outcome &o) { return o.succeeded; }));
            // The boxes show the last tick's texts.
            ASSERT_TRUE(showsTheModel(lastTickStart)) << "after timer event " << ticksDelivered;
        }
    }
    EXPECT_EQ(strayTicks, 0);
    ASSERT_GE(outcomes.size(), std::size_t(ticksDelivered));
    letTheAnalysisAnswer();

    // The inputs valid again and a new run started (a head left beyond a double
    // by the abused run keeps that run failing; the new run starts flat): it
    // goes on, tick after tick.
    restoreDefaults();
    speed()->setCurrentIndex(0);
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    int advanced = 0;
    for (int k = 0; k < kRecoveryTicks; ++k) {
        const double timeAtStart = form.simulation().state().t;
        ASSERT_TRUE(deliverTick());
        const TModelState &s = form.simulation().state();
        ASSERT_TRUE(outcomes.back().succeeded)
            << outcomes.back().failure.toStdString() << " with t " << s.t << ", h0 " << s.h0 << ", ht " << s.ht
            << ", alpha " << s.alpha << ", Deq " << s.Deq << ", TR " << s.TR;
        ASSERT_TRUE(showsTheModel(timeAtStart));
        advanced += form.simulation().state().t > timeAtStart;
    }
    EXPECT_EQ(advanced, kRecoveryTicks);
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("1"));
    EXPECT_EQ(form.simulation().state().StepCount, 152);
    EXPECT_EQ(form.chartData().SeriesList(kLiveSeries).Count(), 153u);
    // The head over time started again with the new run: one point a tick.
    EXPECT_EQ(form.hydrographData().heads().pointCount(), std::uint64_t(kRecoveryTicks));
    QCoreApplication::sendPostedEvents();
    chart()->repaint();
    control("Hydrograph")->repaint();

    // Each failure streak reported once, unless it began and ended while the
    // user was typing, in which case its report may have been dropped.
    const std::size_t streaks = checkReports();
    const auto heldTicks = std::count_if(outcomes.begin(), outcomes.end(),
                                         [](const Outcome &o) { return !o.succeeded && o.held; });

    // The abuse did reach both kinds of tick, and failures while typing.
    std::cout << "[ abuse    ] " << ticksDelivered << " timer events, " << outcomes.size() << " ticks, " << goodTicks
              << " good, " << streaks << " failure streaks, " << heldTicks << " failing while typing, "
              << reports.size() << " reports, " << analysisAnswers << " analysis answers checked, "
              << scenariosOpened << " random scenario files refused" << std::endl;
    EXPECT_GT(goodTicks, 0);
    EXPECT_GT(streaks, 0u);
    EXPECT_GT(heldTicks, 0);
    EXPECT_GT(scenariosOpened, 0);
    EXPECT_EQ(scenarioReports.size(), std::size_t(scenariosOpened));
}

}  // namespace
}  // namespace vadorim::testing
