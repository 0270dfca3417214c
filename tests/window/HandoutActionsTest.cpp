// SPDX-License-Identifier: GPL-3.0-or-later
// The handout actions attached to the real window through its controls:
// scenarios to and from files (and on to vadorim-sim), the examples, the chart
// saved as PNG and PDF and printed, the shortcuts and the remembered folder.
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>

#include "ChartExport.h"
#include "HandoutActions.h"
#include "ScenarioExamples.h"
#include "ScenarioFile.h"
#include "SimProcess.h"
#include "WindowFixture.h"

namespace vadorim::testing {
namespace {

// The input boxes in the order of FormControls::Input. Index k is paired with inputName(Input(k))
// when the vadorim-sim options are built, so reordering this list breaks that pairing.
constexpr const char *kBoxes[] = {"Edit4", "Edit5", "Edit6", "Edit7", "Edit3", "Edit8", "Edit9", "Edit10"};

class HandoutActionsTest : public WindowFixture {
protected:
    HandoutActionsTest()
    {
        // Test mode points QStandardPaths locations at test folders, so anything the actions store
        // through them stays out of the user's real locations.
        QStandardPaths::setTestModeEnabled(true);
        std::array<QLineEdit *, FormControls::kInputCount> boxes{};
        for (std::size_t k = 0; k < boxes.size(); ++k)
            boxes[k] = edit(kBoxes[k]);
        // The hooks read the charts and the separator through lambdas at each call. Assigning
        // charts afterwards, or adding a chart later in a test, therefore changes what the next
        // export draws.
        actions = new HandoutActions(
            &form, handoutHooksFor(
                       boxes, control<QRadioButton>("RadioButton1"), control<QRadioButton>("RadioButton2"),
                       [this] { return charts; }, [this] { return form.simulation().decimalSeparator(); }));
        // Every message the actions would show is recorded with its title, so a test can count
        // failures and read their text.
        actions->setPresenter([this](const QString &title, const QString &text) { reports.push_back({title, text}); });
        charts = {chart()};
    }

    std::array<QString, FormControls::kInputCount> texts()
    {
        std::array<QString, FormControls::kInputCount> out;
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = edit(kBoxes[k])->text();
        return out;
    }

    bool rainChecked() { return control<QRadioButton>("RadioButton2")->isChecked(); }

    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Renders a PDF with pdftoppm; the size of its first page in pixels at 72 dpi.
    QSize rendered(const QString &pdf)
    {
        QProcess pdftoppm;
        // -singlefile writes only the first page, as page.png in the temporary folder; at 72 dpi
        // one PDF point becomes one pixel.
        pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                    QStringLiteral("-singlefile"), pdf, file("page")});
        EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (package poppler-utils) did not run";
        EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
        return QImage(file("page.png")).size();
    }

    // Every file a test writes goes into this folder, which QTemporaryDir removes when the fixture
    // is destroyed.
    QTemporaryDir dir;
    HandoutActions *actions = nullptr;
    // The charts an export stacks from top to bottom, read by the hook at each call.
    std::vector<QCustomPlot *> charts;
};

// The live bars' colour appears in the picture.
bool holdsColour(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

// Takes the brush colour of the first QCPBars among the plottables. With none, it records a test
// failure and returns an invalid colour.
QColor liveBarsColour(QCustomPlot *plot)
{
    for (int k = 0; k < plot->plottableCount(); ++k)
        if (auto *bars = qobject_cast<QCPBars *>(plot->plottable(k)))
            return bars->brush().color();
    ADD_FAILURE() << "no bars in the chart";
    return {};
}

// Eight inputs saved with rain mode to a scenario file must give vadorim-sim, over 900 ticks,
// exactly the output of the same values passed as options. Loading the file must then bring them
// back into the window.
TEST_F(HandoutActionsTest, ScenarioSavedFromTheWindowRunsTheSameInVadorimSim)
{
    const QString typed[] = {"25", number("0.8"), "12", "6", number("3.5"), number("0.7"), number("1.2"), "2"};
    for (std::size_t k = 0; k < std::size(typed); ++k)
        edit(kBoxes[k])->setText(typed[k]);
    clickRadio("RadioButton2");
    ASSERT_TRUE(actions->saveScenario(file("aula.vadorim.json")));

    // Both runs share the separator and tick count kept in common. The explicit run adds one
    // option per input, named by inputName, and the mode chuva; the file run adds only --cenario.
    std::vector<std::string> options{"--decimal-separator", form.simulation().decimalSeparator(), "--ticks", "900"};
    const std::vector<std::string> common = options;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        options.insert(options.end(), {"--" + std::string(inputName(FormControls::Input(k))), typed[k].toStdString()});
    options.insert(options.end(), {"--mode", "chuva"});
    std::vector<std::string> fromFile = common;
    fromFile.insert(fromFile.end(), {"--cenario", file("aula.vadorim.json").toStdString()});

    const SimResult expected = runSim(options);
    const SimResult result = runSim(fromFile);
    // The explicit run must succeed first, so the file run is never compared against a broken
    // reference.
    ASSERT_EQ(expected.status, 0) << expected.err;
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected.out);

    // And back into a window that had other texts and the other mode.
    for (const char *box : kBoxes)
        edit(box)->setText(QStringLiteral("1"));
    // With every box at 1 and RadioButton1 checked, the checks below pass only if opening the file
    // rewrites every box and the mode.
    clickRadio("RadioButton1");
    ASSERT_TRUE(actions->openScenario(file("aula.vadorim.json")));
    for (std::size_t k = 0; k < std::size(typed); ++k)
        EXPECT_EQ(texts()[k], typed[k]) << kBoxes[k];
    EXPECT_TRUE(rainChecked());
    // The window's tick reads what was loaded.
    form.Button1Click();
    tick(2);
    // Two ticks carry the loaded 25 of the first box into the state's L.
    EXPECT_EQ(form.simulation().state().L, 25.0);
    EXPECT_TRUE(reports.empty());
}

// Three sources that cannot be read: random bytes, a missing file and a folder. Each must make
// openScenario return false, report once with the path in the text, and leave the boxes and the
// mode as they were.
TEST_F(HandoutActionsTest, BadScenarioIsReportedAndChangesNothing)
{
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string noise(3000, '\0');
    for (char &byte : noise)
        byte = char(std::uniform_int_distribution<int>(0, 255)(random));
    const QString randomFile = file("ruido.vadorim.json");
    {
        QFile out(randomFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(noise.data(), qint64(noise.size()));
    }
    const auto before = texts();
    for (const QString &path : {randomFile, file("nao-existe.vadorim.json"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        reports.clear();
        EXPECT_FALSE(actions->openScenario(path));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].text.contains(path)) << reports[0].text.toStdString();
        EXPECT_EQ(texts(), before);
        EXPECT_FALSE(rainChecked());
    }
}

// The examples menu lists scenarioExamples in order, each entry with a tooltip. Triggering an
// entry must write its inputs in the window's current separator and set its mode, and a fresh run
// from those values must tick three times with no report.
TEST_F(HandoutActionsTest, ExamplesLoadInTheWindowsNotation)
{
    const auto examples = scenarioExamples();
    const QList<QAction *> entries = actions->examplesMenu()->actions();
    ASSERT_EQ(std::size_t(entries.size()), examples.size());
    for (std::size_t k = 0; k < examples.size(); ++k) {
        SCOPED_TRACE(std::string(examples[k].name));
        EXPECT_EQ(entries[qsizetype(k)]->text().toStdString(), examples[k].name);
        EXPECT_FALSE(entries[qsizetype(k)]->toolTip().isEmpty());
        entries[qsizetype(k)]->trigger();
        const Scenario expected = exampleScenario(examples[k], form.simulation().decimalSeparator());
        for (std::size_t b = 0; b < expected.inputs.size(); ++b)
            EXPECT_EQ(texts()[b].toStdString(), expected.inputs[b]);
        EXPECT_EQ(rainChecked(), expected.rain);
        // Button3 then Button1 start a new run from the loaded values before the ticks.
        form.Button3Click();
        form.Button1Click();
        tick(3);
        EXPECT_TRUE(reports.empty()) << (reports.empty() ? "" : reports[0].text.toStdString());
    }
}

TEST_F(HandoutActionsTest, SavedPngHasTheChartsSizeTimesTheRatioAndTheLiveBars)
{
    form.Button1Click();
    tick(50);
    settle();
    // pngScale is the factor the saved image is enlarged by; at least 2 is required.
    EXPECT_GE(actions->pngScale(), 2.0);
    const QColor bars = liveBarsColour(chart());

    ASSERT_TRUE(actions->saveChart(file("grafico.png")));
    const QImage one(file("grafico.png"));
    // With one chart the image is that chart's pixel size times the scale; for example, a 400 by
    // 300 chart at scale 2 gives 800 by 600.
    EXPECT_EQ(one.size(), chart()->size() * actions->pngScale());
    EXPECT_TRUE(holdsColour(one, bars));

    // A second chart below the first, as the head-over-time chart will stand.
    QCustomPlot below;
    below.resize(300, 120);
    charts.push_back(&below);
    ASSERT_TRUE(actions->saveChart(file("dois.png")));
    const QImage two(file("dois.png"));
    // Stacked, the expected width stays the window chart's width and the heights add, so the
    // 120-pixel chart below adds 120 times the scale to the height.
    EXPECT_EQ(two.size(), QSize(chart()->width(), chart()->height() + 120) * actions->pngScale());
    EXPECT_TRUE(holdsColour(two, bars));
}

// For one and for two stacked charts, the saved PDF page rendered at 72 dpi must match stackedSize
// within 2 pixels, and printing to a PDF printer must give a page that renders.
TEST_F(HandoutActionsTest, SavedAndPrintedPdfsRender)
{
    form.Button1Click();
    tick(50);
    QCustomPlot below;
    below.resize(300, 120);
    const struct {
        const char *label;
        std::vector<QCustomPlot *> charts;
    } cases[] = {{"one chart", {chart()}}, {"two charts", {chart(), &below}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        charts = c.charts;
        const QSize size = stackedSize(charts);
        ASSERT_TRUE(actions->saveChart(file("grafico.pdf")));
        const QSize page = rendered(file("grafico.pdf"));
        // One point per screen pixel, give or take the rounding to whole points.
        EXPECT_NEAR(page.width(), size.width(), 2);
        EXPECT_NEAR(page.height(), size.height(), 2);

        // A PDF output file lets printTo run with no physical printer and no dialog.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file("impresso.pdf"));
        ASSERT_TRUE(actions->printTo(printer));
        EXPECT_FALSE(rendered(file("impresso.pdf")).isEmpty());
    }
    EXPECT_TRUE(reports.empty());
}

// The print dialog is replaced by a hook that records the orientation offered and aims the printer
// at a PDF file; returning false acts as cancel. The first call refuses, so no file may appear;
// the second accepts, and its page must be landscape and wider than tall.
TEST_F(HandoutActionsTest, PrintOffersTheWideChartOnALandscapePageAndPrintsWhatTheDialogChose)
{
    std::vector<QPageLayout::Orientation> offered;
    bool accept = false;
    actions->setPrintDialog([&](QPrinter &printer) {
        offered.push_back(printer.pageLayout().orientation());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file("impresso.pdf"));
        return accept;
    });
    actions->printAction()->trigger();  // cancelled
    EXPECT_FALSE(QFileInfo::exists(file("impresso.pdf")));
    accept = true;
    actions->printAction()->trigger();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], QPageLayout::Landscape);
    const QSize page = rendered(file("impresso.pdf"));
    EXPECT_GT(page.width(), page.height());
    EXPECT_TRUE(reports.empty());
}

// The sem-pasta folder is never created, so every save fails. The PNG, the PDF and the scenario
// must each return false and report once, naming the path.
TEST_F(HandoutActionsTest, UnwritablePathIsReported)
{
    for (const char *name : {"sem-pasta/grafico.png", "sem-pasta/grafico.pdf", "sem-pasta/aula.vadorim.json"}) {
        SCOPED_TRACE(name);
        reports.clear();
        const QString path = file(name);
        // The .json path goes to saveScenario and the others to saveChart, which writes PNG or PDF
        // by the suffix.
        const bool saved = path.endsWith(QStringLiteral(".json")) ? actions->saveScenario(path) : actions->saveChart(path);
        EXPECT_FALSE(saved);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].text.contains(path)) << reports[0].text.toStdString();
    }
}

// The file chooser is replaced by a hook that records each request. Ctrl+O must make one open
// request, and Ctrl+S and Ctrl+Shift+S one save request each, even with the focus in an input box;
// Print keeps the standard print shortcut.
TEST_F(HandoutActionsTest, ShortcutsAskForAFileFromTheLastFolderUsed)
{
    std::vector<HandoutActions::FileRequest> requests;
    QString answer;
    actions->setFileChooser([&](HandoutActions::FileRequest &request) {
        requests.push_back(request);
        return answer;
    });
    const struct {
        QKeySequence keys;
        bool save;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), false},
        {QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys.toString().toStdString());
        requests.clear();
        QTest::keySequence(edit("Edit5"), c.keys);  // the focus in an input box, as when typing
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].save, c.save);
    }
    EXPECT_EQ(actions->printAction()->shortcut(), QKeySequence(QKeySequence::Print));

    // A saved chart's folder is where the next dialog opens; the suffix comes from the type chosen.
    QDir(dir.path()).mkdir(QStringLiteral("aulas"));
    // The answer has no suffix and the hook picks the second filter, so the chart is written as
    // figura.pdf.
    answer = file("aulas/figura");
    actions->setFileChooser([&](HandoutActions::FileRequest &request) {
        requests.push_back(request);
        request.selectedFilter = request.filters.value(1);  // PDF
        return answer;
    });
    requests.clear();
    actions->saveChartAction()->trigger();
    EXPECT_TRUE(QFileInfo::exists(file("aulas/figura.pdf")));
    actions->openScenarioAction()->trigger();  // cancelled below: the answer is not a scenario
    ASSERT_EQ(requests.size(), 2u);
    // The open request, the second one recorded, must start in the folder of the chart just saved.
    EXPECT_EQ(QDir(requests[1].folder), QDir(file("aulas")));
}

}  // namespace
}  // namespace vadorim::testing
