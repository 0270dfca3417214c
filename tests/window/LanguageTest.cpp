// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English beside Portuguese: the selector switches every word
// live and nothing else, the choice is remembered, --lang overrides it for one
// start, and Portuguese is the default.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "window/ControlHelp.h"
#include "window/AnalysisRunner.h"
#include "window/FileMenu.h"
#include "plot/HydrographView.h"
#include "translations/Language.h"
#include "window/LanguageChoice.h"
#include "plot/SeriesLegendItem.h"
#include "tests/window/WindowFixture.h"

// Texts in test failures as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vadorim::testing {
namespace {

// The keys whose words differ between two sets, for a readable failure.
std::vector<std::string> differences(const std::map<QString, QString> &a, const std::map<QString, QString> &b)
{
    std::vector<std::string> keys;
    for (const auto &[key, word] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second != word)
            keys.push_back(key.toStdString() + ": " + word.toStdString() + " / " +
                           (other == b.end() ? std::string("(none)") : other->second.toStdString()));
    }
    for (const auto &[key, word] : b) {
        if (!a.count(key))
            keys.push_back(key.toStdString() + ": (none) / " + word.toStdString());
    }
    return keys;
}

// Settings of the test's own, empty at the start of each test, and the
// window's language back to Portuguese after it. They live in a folder of
// this process's own, so tests run side by side never share them.
struct LanguageSettings {
    LanguageSettings()
    {
        static QTemporaryDir folder;
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings(QStringLiteral("Vadorim"), QStringLiteral("vadorim")).clear();
    }
    ~LanguageSettings()
    {
        useLanguage(Language::Portuguese);
        QSettings(QStringLiteral("Vadorim"), QStringLiteral("vadorim")).clear();
    }
};

// The words of one widget: its caption or title, its tooltip and accessible name.
void addWords(std::map<QString, QString> &words, const QString &name, QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        words[name + QStringLiteral(".text")] = label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        words[name + QStringLiteral(".text")] = button->text();
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        words[name + QStringLiteral(".title")] = box->title();
    words[name + QStringLiteral(".toolTip")] = widget->toolTip();
    words[name + QStringLiteral(".accessibleName")] = widget->accessibleName();
}

// Every word the window shows or tells: captions, tooltips, accessible
// names, the equilibrium panel's, both charts' titles and legends.
std::map<QString, QString> wordsOf(TForm1 &form, ChartView &chart)
{
    std::map<QString, QString> words;
    for (QWidget *widget : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        addWords(words, widget->objectName(), widget);
    if (auto *panel = form.findChild<QGroupBox *>(QStringLiteral("EquilibriumBox"))) {
        for (QWidget *part : panel->findChildren<QWidget *>())
            addWords(words, QStringLiteral("EquilibriumBox/") + part->objectName(), part);
    }
    words[QStringLiteral("LeftAxis")] = chart.yAxis->label();
    words[QStringLiteral("BottomAxis")] = chart.xAxis->label();
    for (std::size_t k = 0; k < chart.chart()->SeriesCount(); ++k)
        words[QStringLiteral("legend%1").arg(k)] = chart.legendEntry(k)->title();
    if (auto *head = form.findChild<HydrographView *>(QStringLiteral("Hydrograph"))) {
        words[QStringLiteral("Hydrograph.title")] = static_cast<QCPTextElement *>(head->plotLayout()->element(0, 0))->text();
        words[QStringLiteral("Hydrograph.xAxis")] = head->xAxis->label();
        words[QStringLiteral("Hydrograph.yAxis")] = head->yAxis->label();
        for (int k = 0; k < head->graphCount(); ++k)
            words[QStringLiteral("Hydrograph.legend%1").arg(k)] = head->graph(k)->name();
        words[QStringLiteral("Hydrograph.equilibriumLabel")] = head->equilibriumLabel()->text();
    }
    return words;
}

// Everything else: what the boxes hold, the mode, the run, the model's state
// and the chart data.
struct RunSnapshot {
    std::map<QString, QString> boxes;
    bool irrigation = false;
    bool timerActive = false;
    std::string separator;
    double t = 0, h0 = 0, ht = 0;
    int irrigations = 0;
    std::vector<std::vector<double>> series;
    std::array<double, 4> axes{};
    std::uint64_t headPoints = 0;
    double lastHeadDay = 0;
    std::optional<double> equilibriumHead;

    bool operator==(const RunSnapshot &) const = default;
};

RunSnapshot snapshotOf(TForm1 &form, const TChart &chart)
{
    RunSnapshot snapshot;
    for (QLineEdit *box : form.findChildren<QLineEdit *>())
        snapshot.boxes[box->objectName()] = box->text() + (box->isVisible() ? QString() : QStringLiteral(" hidden"));
    snapshot.irrigation = form.irrigationChecked();
    snapshot.timerActive = form.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive();
    snapshot.separator = form.simulation().decimalSeparator();
    const TModelState &state = form.simulation().state();
    snapshot.t = state.t;
    snapshot.h0 = state.h0;
    snapshot.ht = state.ht;
    snapshot.irrigations = state.IrrigationCount;
    for (std::size_t k = 0; k < chart.SeriesCount(); ++k) {
        const TChartSeries &series = chart.SeriesList(k);
        std::vector<double> values(series.XValues().begin(), series.XValues().end());
        values.insert(values.end(), series.YValues().begin(), series.YValues().end());
        snapshot.series.push_back(std::move(values));
    }
    snapshot.axes = {chart.LeftAxis.Minimum(), chart.LeftAxis.Maximum(), chart.BottomAxis.Minimum(),
                     chart.BottomAxis.Maximum()};
    const Hydrograph &head = form.hydrographData();
    snapshot.headPoints = head.heads().pointCount();
    snapshot.lastHeadDay = head.heads().empty() ? 0 : head.heads().lastX();
    if (head.equilibrium())
        snapshot.equilibriumHead = head.equilibrium()->head;
    return snapshot;
}

class LanguageTest : public WindowFixture {
protected:
    QComboBox *selector() { return control<QComboBox>("LanguageBox"); }

    // As the user picks it: the keyboard on the selector.
    void pick(Language language)
    {
        selector()->setFocus();
        const int target = selector()->findData(languageCode(language));
        ASSERT_GE(target, 0);
        while (selector()->currentIndex() != target)
            QTest::keyClick(selector(), selector()->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        // The words change at once; the charts take them at their next repaint.
        settle();
        settle();
    }

    LanguageSettings settings;
};

TEST_F(LanguageTest, OpensInPortugueseWithTheSelectorShowingIt)
{
    EXPECT_EQ(currentLanguage(), Language::Portuguese);
    EXPECT_EQ(selector()->currentText(), QStringLiteral("Português"));
    EXPECT_EQ(selector()->count(), 2);
    EXPECT_EQ(selector()->itemText(1), QStringLiteral("English"));
    EXPECT_EQ(control<QLabel>("LabelLanguage")->text(), QStringLiteral("Idioma / Language"));
    EXPECT_EQ(button("Button1")->text(), QStringLiteral("Ligar"));
}

TEST_F(LanguageTest, SwitchingChangesTheWordsAndNothingElse)
{
    // A run under way with a box typed into and the rain mode.
    edit("Edit5")->setText(number("0.7"));
    button("Button1")->click();
    tick(850);
    clickRadio("RadioButton2");
    tick(5);
    // A running timer keeps running through a switch.
    pick(Language::English);
    EXPECT_TRUE(timer()->isActive());
    pick(Language::Portuguese);
    // Paused, so that no timer event moves the run while the words change,
    // and the analysis of the inputs as they stand on show.
    button("Button2")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.analysis().computing(); }, 10000));
    settle();
    const std::map<QString, QString> portuguese = wordsOf(form, *chart());
    const RunSnapshot before = snapshotOf(form, form.chartData());

    pick(Language::English);
    EXPECT_EQ(currentLanguage(), Language::English);
    const std::map<QString, QString> english = wordsOf(form, *chart());
    EXPECT_EQ(snapshotOf(form, form.chartData()), before);

    const struct {
        const char *word;
        const char *portuguese;
        const char *english;
    } rows[] = {
        {"Button1.text", "Ligar", "Start"},
        {"Button2.text", "Desligar", "Stop"},
        {"Button3.text", "Nova simulação", "New simulation"},
        {"RadioButton1.text", "Irrigação", "Irrigation"},
        {"RadioButton2.text", "Chuva", "Rain"},
        {"Label2.text", "Tempo", "Time"},
        {"Label10.text", "N (dias)", "N (day)"},
        {"Label1.text", "N° de irrigações", "No. of irrigations"},
        {"LabelLanguage.text", "Idioma / Language", "Language / Idioma"},
        {"Edit4.toolTip", "Espaçamento entre drenos (m). Típico: 10 a 100 m",
         "Spacing between drains (m). Typical: 10 to 100 m"},
        {"Label7.toolTip", "Espaçamento entre drenos (m). Típico: 10 a 100 m",
         "Spacing between drains (m). Typical: 10 to 100 m"},
        {"Edit4.accessibleName", "Espaçamento entre drenos L (m)", "Drain spacing L (m)"},
        {"Chart1.accessibleName", "Perfil do lençol freático entre os drenos", "Water-table profile between the drains"},
        {"LeftAxis", "profundidade/altura (m)", "depth/height (m)"},
        {"BottomAxis", "Distância entre os drenos (m)", "Distance between the drains (m)"},
        {"legend2", "RAÍZES", "ROOTS"},
        {"legend4", "dreno", "drain"},
        {"legend0", "LF(t)", "LF(t)"},
        {"LabelSpeed.text", "Velocidade", "Speed"},
        {"EquilibriumBox.title", "Equilíbrio dinâmico", "Dynamic equilibrium"},
        {"EquilibriumBox/h0Caption.text", "h após a chuva", "h after the rain"},
        {"EquilibriumBox/verdict.text", "Atende", "Meets"},
        {"EquilibriumBox/useSpacing.text", "Usar", "Use"},
        {"Hydrograph.title", "Lençol no meio do espaçamento", "Mid-spacing water table"},
        {"Hydrograph.xAxis", "dias desde o início", "days since the start"},
        {"Hydrograph.legend2", "RAÍZES (P/3)", "ROOTS (P/3)"},
        // In rain the line is the one fall's check-day head, not an equilibrium.
        {"Hydrograph.equilibriumLabel", "h no dia 3 após a chuva", "h on day 3 after the rain"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(portuguese.at(QString::fromUtf8(row.word)), QString::fromUtf8(row.portuguese));
        EXPECT_EQ(english.at(QString::fromUtf8(row.word)), QString::fromUtf8(row.english));
    }
    // The panel's figures are the same, in the locale's notation.
    for (const char *figure : {"EquilibriumBox/h0Value.text", "EquilibriumBox/hCheckDayValue.text",
                               "EquilibriumBox/rootZoneValue.text"}) {
        SCOPED_TRACE(figure);
        EXPECT_TRUE(portuguese.at(QString::fromUtf8(figure)).endsWith(QStringLiteral(" m")));
        EXPECT_EQ(english.at(QString::fromUtf8(figure)), portuguese.at(QString::fromUtf8(figure)));
    }
    // Every caption and every tooltip has changed, but for the symbols that
    // read the same in both languages.
    int changed = 0;
    for (const auto &[key, word] : portuguese) {
        if (word != english.at(key)) {
            ++changed;
        } else if (!word.isEmpty()) {
            EXPECT_TRUE(key.endsWith(QStringLiteral(".text")) || key.contains(QStringLiteral("legend")))
                << key.toStdString() << " stayed " << word.toStdString();
        }
    }
    EXPECT_GT(changed, 40);
    // Captions are sized to their new text, and stand where they stood.
    for (QLabel *label : form.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->size(), label->sizeHint());
    }

    // The run goes on as it would have.
    tick(10);
    const RunSnapshot ranOn = snapshotOf(form, form.chartData());
    EXPECT_NE(ranOn, before);

    pick(Language::Portuguese);
    EXPECT_EQ(differences(wordsOf(form, *chart()), portuguese), std::vector<std::string>{});
    EXPECT_EQ(snapshotOf(form, form.chartData()), ranOn);
    EXPECT_TRUE(reports.empty());
}

TEST_F(LanguageTest, FailuresAreWordedInTheLanguageInUseAndNotReportedAgainForIt)
{
    // A box that does not read: the platform's message, English in both.
    edit("Edit8")->setText(QStringLiteral("abc"));
    const QString unreadable = QStringLiteral("'abc' is not a valid floating point value.");
    // The message, with the box's own help under it in the language in use.
    EXPECT_EQ(edit("Edit8")->toolTip(), unreadable + QStringLiteral(
                                            "\nProfundidade da camada impermeável abaixo dos drenos (m). Típico: 0,5 a 10 m"));
    pick(Language::English);
    EXPECT_EQ(edit("Edit8")->toolTip(),
              unreadable + QStringLiteral("\nDepth of the impermeable layer below the drains (m). Typical: 0.5 to 10 m"));
    EXPECT_FALSE(edit("Edit8")->styleSheet().isEmpty());
    edit("Edit8")->setText(QStringLiteral("1"));
    EXPECT_EQ(edit("Edit8")->toolTip(), QStringLiteral("Depth of the impermeable layer below the drains (m). Typical: 0.5 to 10 m"));
    EXPECT_TRUE(edit("Edit8")->styleSheet().isEmpty());
    pick(Language::Portuguese);

    // The program's own message, in the language of the moment it is shown.
    edit("Edit4")->setText(QStringLiteral("200000"));
    button("Button1")->click();
    tick();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QStringLiteral("Espaçamento L acima do máximo de 100000 m."));
    // The same failure going on is not news because its words changed.
    pick(Language::English);
    tick(3);
    EXPECT_EQ(reports.size(), 1u);
    edit("Edit4")->setText(QStringLiteral("38"));
    tick();
    edit("Edit4")->setText(QStringLiteral("200000"));
    tick();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].text, QStringLiteral("Spacing L above the maximum of 100000 m."));
}

TEST_F(LanguageTest, EveryCaptionStaysClearOfTheControlsInBothLanguages)
{
    for (Language language : {Language::Portuguese, Language::English}) {
        pick(language);
        SCOPED_TRACE(languageCode(language).toStdString());
        for (QLabel *caption : form.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(caption->objectName().toStdString());
            EXPECT_EQ(caption->size(), caption->sizeHint());
            for (QWidget *other : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (other != caption && other->isVisible()) {
                    EXPECT_FALSE(caption->geometry().intersects(other->geometry()))
                        << caption->text().toStdString() << " (to x " << caption->geometry().right() << ") runs into "
                        << other->objectName().toStdString() << " (from x " << other->x() << ")";
                }
            }
        }
    }
}

TEST_F(LanguageTest, TheChoiceIsRememberedAndPortugueseIsTheDefault)
{
    EXPECT_EQ(rememberedLanguage(), Language::Portuguese);
    pick(Language::English);
    EXPECT_EQ(rememberedLanguage(), Language::English);
    EXPECT_EQ(QSettings(QStringLiteral("Vadorim"), QStringLiteral("vadorim")).value(QStringLiteral("interface/idioma")),
              QStringLiteral("en"));
    pick(Language::Portuguese);
    EXPECT_EQ(rememberedLanguage(), Language::Portuguese);

    // Something else in the settings is no language: Portuguese.
    QSettings(QStringLiteral("Vadorim"), QStringLiteral("vadorim")).setValue(QStringLiteral("interface/idioma"),
                                                                          QStringLiteral("fr"));
    EXPECT_EQ(rememberedLanguage(), Language::Portuguese);
}

TEST_F(LanguageTest, TheCommandLineOverridesTheRememberedChoiceForOneStart)
{
    rememberLanguage(Language::English);
    const struct {
        QStringList arguments;
        std::optional<Language> language;
    } cases[] = {
        {{"vadorim"}, Language::English},
        {{"vadorim", "--lang", "pt"}, Language::Portuguese},
        {{"vadorim", "--lang=pt"}, Language::Portuguese},
        {{"vadorim", "--lang", "en"}, Language::English},
        {{"vadorim", "--lang", "pt", "--lang", "en"}, Language::English},
        {{"vadorim", "--lang", "de"}, std::nullopt},
        {{"vadorim", "--lang=PT"}, std::nullopt},
        {{"vadorim", "--lang"}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const StartLanguage start = startLanguage(c.arguments);
        EXPECT_EQ(start.language, c.language);
        if (!c.language) {
            EXPECT_TRUE(start.error.contains(QStringLiteral("não é um idioma (use pt ou en)")));
            EXPECT_TRUE(start.error.contains(QStringLiteral("is not a language (use pt or en)")));
        }
    }
    // A start does not change what is remembered.
    EXPECT_EQ(rememberedLanguage(), Language::English);
    rememberLanguage(Language::Portuguese);
    EXPECT_EQ(startLanguage({QStringLiteral("vadorim")}).language, Language::Portuguese);
}

TEST_F(LanguageTest, AWindowCreatedInEnglishOpensInEnglish)
{
    useLanguage(*startLanguage({QStringLiteral("vadorim"), QStringLiteral("--lang"), QStringLiteral("en")}).language);
    TForm1 english;
    english.show();
    auto *chartView = english.findChild<ChartView *>(QStringLiteral("Chart1"));
    ASSERT_NE(chartView, nullptr);
    const std::map<QString, QString> words = wordsOf(english, *chartView);
    EXPECT_EQ(words.at(QStringLiteral("Button1.text")), QStringLiteral("Start"));
    EXPECT_EQ(words.at(QStringLiteral("Label10.text")), QStringLiteral("N (day)"));
    EXPECT_EQ(words.at(QStringLiteral("legend2")), QStringLiteral("ROOTS"));
    EXPECT_EQ(words.at(QStringLiteral("LeftAxis")), QStringLiteral("depth/height (m)"));
    EXPECT_EQ(english.findChild<QComboBox *>(QStringLiteral("LanguageBox"))->currentText(), QStringLiteral("English"));
    // The numbers are the locale's, whatever the language.
    EXPECT_EQ(english.simulation().decimalSeparator(), form.simulation().decimalSeparator());
    EXPECT_EQ(english.findChild<QLineEdit *>(QStringLiteral("Edit5"))->text(), edit("Edit5")->text());
}

TEST_F(LanguageTest, TheFileMenuFollowsTheLanguage)
{
    auto *actions = new FileMenu(&form, {});
    EXPECT_EQ(actions->openScenarioAction()->text(), QStringLiteral("&Abrir cenário…"));
    EXPECT_EQ(actions->examplesMenu()->actions().at(1)->text(), QStringLiteral("Solo arenoso"));
    pick(Language::English);
    EXPECT_EQ(actions->openScenarioAction()->text(), QStringLiteral("&Open scenario…"));
    EXPECT_EQ(actions->saveChartAction()->text(), QStringLiteral("&Save chart…"));
    EXPECT_EQ(actions->printAction()->text(), QStringLiteral("&Print…"));
    EXPECT_EQ(actions->examplesMenu()->title(), QStringLiteral("&Examples"));
    const QAction *sandy = actions->examplesMenu()->actions().at(1);
    EXPECT_EQ(sandy->text(), QStringLiteral("Sandy soil"));
    EXPECT_TRUE(sandy->toolTip().startsWith(QStringLiteral("Sand drains fast"))) << sandy->toolTip().toStdString();
    // The shortcuts are the same keys.
    EXPECT_EQ(actions->openScenarioAction()->shortcut(), QKeySequence(QKeySequence::Open));
    // The window's own menu button and its export follow too.
    EXPECT_EQ(control<QToolButton>("FileButton")->text(), QStringLiteral("File"));
    EXPECT_EQ(form.fileMenu().exportDataAction()->text(), QStringLiteral("E&xport data…"));
    pick(Language::Portuguese);
    EXPECT_EQ(control<QToolButton>("FileButton")->text(), QStringLiteral("Arquivo"));
}

TEST(LanguageOnTheCommandLine, AnUnknownLanguageEndsTheProgramWithStatusTwo)
{
    // No display at all: the language is checked before the window is made.
    QProcess vadorim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    vadorim.setProcessEnvironment(environment);
    // The program is built beside the tests.
    vadorim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vadorim"), {QStringLiteral("--lang"), QStringLiteral("xx")});
    ASSERT_TRUE(vadorim.waitForFinished(30000));
    EXPECT_EQ(vadorim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vadorim.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(vadorim.readAllStandardError()),
              QStringLiteral("vadorim: --lang: 'xx' não é um idioma (use pt ou en) / is not a language (use pt or en)\n"));
}

}  // namespace
}  // namespace vadorim::testing
