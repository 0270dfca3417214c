// SPDX-License-Identifier: GPL-3.0-or-later
// The file menu attached to the real window through its controls:
// scenarios to and from files (and on to vadorim-sim), the examples, the chart
// saved as PNG and PDF and printed, the shortcuts and the remembered folder;
// what is not a scenario file refused at once.
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <random>

#include "window/ChartExport.h"
#include "window/FileMenu.h"
#include "scenario/ScenarioExamples.h"
#include "scenario/ScenarioFile.h"
#include "tests/sim/SimProcess.h"
#include "tests/sim/SpecialFiles.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

// The eight input boxes in FormControls input order, so kBoxes[k] is the box for input k; texts()
// and the scenario tests rely on this order.
constexpr const char *kBoxes[] = {"Edit4", "Edit5", "Edit6", "Edit7", "Edit3", "Edit8", "Edit9", "Edit10"};

class FileMenuTest : public WindowFixture {
protected:
    // actions points at the form's own file menu; the fixture does not own it.
    FileMenuTest() : actions(&form.fileMenu())
    {
        // Qt's test mode moves writable standard locations to test folders, so the folder the menu
        // remembers does not touch the user's real settings.
        QStandardPaths::setTestModeEnabled(true);
        // Reports are recorded with their title instead of opening a dialog.
        actions->setPresenter([this](const QString &title, const QString &text) { reports.push_back({title, text}); });
    }

    QCustomPlot *hydrograph() { return control<QCustomPlot>("Hydrograph"); }

    std::array<QString, FormControls::kInputCount> texts()
    {
        std::array<QString, FormControls::kInputCount> out;
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = edit(kBoxes[k])->text();
        return out;
    }

    // RadioButton2 is the mode the scenario test saves as "chuva".
    bool rainChecked() { return control<QRadioButton>("RadioButton2")->isChecked(); }

    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // Renders a PDF with pdftoppm; the size of its first page in pixels at 72 dpi.
    QSize rendered(const QString &pdf)
    {
        // pdftoppm with -singlefile writes page.png into the temporary folder. At 72 dpi, one
        // pixel is one PDF point. If the tool is missing or fails, the EXPECTs fail, and the image
        // of a missing file has an empty size.
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                    QStringLiteral("-singlefile"), pdf, file("page")});
        EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (package poppler-utils) did not run";
        EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
        return QImage(file("page.png")).size();
    }

    // The temporary folder and everything written into it are removed when the fixture is
    // destroyed.
    QTemporaryDir dir;
    FileMenu *actions;
};

// The live bars' colour appears in the picture.
bool holdsColour(const QImage &image, QColor colour)
{
    // Compares only RGB and ignores alpha; the search stops at the first match.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

QColor liveBarsColour(QCustomPlot *plot)
{
    // The first QCPBars among the plottables gives the bar colour; a chart without bars fails the
    // test and returns an invalid colour.
    for (int k = 0; k < plot->plottableCount(); ++k)
        if (auto *bars = qobject_cast<QCPBars *>(plot->plottable(k)))
            return bars->brush().color();
    ADD_FAILURE() << "no bars in the chart";
    return {};
}

TEST_F(FileMenuTest, ScenarioSavedFromTheWindowRunsTheSameInVadorimSim)
{
    // Texts with a decimal point go through number(); the others are typed as they are.
    const QString typed[] = {"25", number("0.8"), "12", "6", number("3.5"), number("0.7"), number("1.2"), "2"};
    for (std::size_t k = 0; k < std::size(typed); ++k)
        edit(kBoxes[k])->setText(typed[k]);
    clickRadio("RadioButton2");
    ASSERT_TRUE(actions->saveScenario(file("aula.vadorim.json")));

    // Both runs share the separator and 900 ticks. One run gets each input as "--name value" plus
    // "--mode chuva"; the other loads the saved file. Their outputs must match exactly.
    std::vector<std::string> options{"--decimal-separator", form.simulation().decimalSeparator(), "--ticks", "900"};
    const std::vector<std::string> common = options;
    for (int k = 0; k < FormControls::kInputCount; ++k)
        options.insert(options.end(), {"--" + std::string(inputName(FormControls::Input(k))), typed[k].toStdString()});
    options.insert(options.end(), {"--mode", "chuva"});
    std::vector<std::string> fromFile = common;
    fromFile.insert(fromFile.end(), {"--cenario", file("aula.vadorim.json").toStdString()});

    const SimResult expected = runSim(options);
    const SimResult result = runSim(fromFile);
    ASSERT_EQ(expected.status, 0) << expected.err;
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected.out);

    // And back into a window that had other texts and the other mode.
    for (const char *box : kBoxes)
        edit(box)->setText(QStringLiteral("1"));
    clickRadio("RadioButton1");
    ASSERT_TRUE(actions->openScenario(file("aula.vadorim.json")));
    for (std::size_t k = 0; k < std::size(typed); ++k)
        EXPECT_EQ(texts()[k], typed[k]) << kBoxes[k];
    EXPECT_TRUE(rainChecked());
    // The window's tick reads what was loaded.
    form.Button1Click();
    tick(2);
    // L is the first input, typed as 25 in Edit4.
    EXPECT_EQ(form.simulation().state().L, 25.0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(FileMenuTest, BadScenarioIsReportedAndChangesNothing)
{
    // The fixed seed makes the 3000 noise bytes the same on every run.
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
    // Random bytes, a missing file and a folder each give one report naming the path, and they
    // leave the texts and the mode as they were.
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

TEST_F(FileMenuTest, ExamplesLoadInTheWindowsNotation)
{
    const auto examples = scenarioExamples();
    const QList<QAction *> entries = actions->examplesMenu()->actions();
    // There is one menu entry per example, in the same order as scenarioExamples.
    ASSERT_EQ(std::size_t(entries.size()), examples.size());
    for (std::size_t k = 0; k < examples.size(); ++k) {
        SCOPED_TRACE(std::string(examples[k].name));
        EXPECT_EQ(entries[qsizetype(k)]->text().toStdString(), examples[k].name);
        EXPECT_FALSE(entries[qsizetype(k)]->toolTip().isEmpty());
        entries[qsizetype(k)]->trigger();
        // Rendering the example in the window's separator gives the texts the boxes must hold.
        const Scenario expected = exampleScenario(examples[k], form.simulation().decimalSeparator());
        for (std::size_t b = 0; b < expected.inputs.size(); ++b)
            EXPECT_EQ(texts()[b].toStdString(), expected.inputs[b]);
        EXPECT_EQ(rainChecked(), expected.rain);
        // Each loaded example must then run three ticks after Button3Click and Button1Click
        // without raising a report.
        form.Button3Click();
        form.Button1Click();
        tick(3);
        EXPECT_TRUE(reports.empty()) << (reports.empty() ? "" : reports[0].text.toStdString());
    }
}

// The band of `picture` from row `top` down, `size` high and wide.
QImage band(const QImage &picture, int top, QSize size)
{
    // The crop is anchored at the left edge and converted to RGB32, so equality compares only
    // pixel colours.
    return picture.copy(QRect(QPoint(0, top), size)).convertToFormat(QImage::Format_RGB32);
}

// Pixels dark enough to be text: a caption's band is not left blank.
int darkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    return dark;
}

TEST_F(FileMenuTest, SavedPngStacksTheCrossSectionOverTheHeadOverTimeAtTheRatio)
{
    form.Button1Click();
    tick(50);
    settle();
    const double scale = actions->pngScale();
    EXPECT_GE(scale, 2.0);
    const QColor bars = liveBarsColour(chart());

    // Both charts as the window shows them: the cross-section on top, the head
    // over time below it, each as QCustomPlot draws it at the ratio; the
    // caption's band under them, as wide, with its text.
    ASSERT_TRUE(actions->saveChart(file("grafico.png")));
    const QImage both(file("grafico.png"));
    // The rows taken by the two charts at the export scale. For example, charts 400 and 200 high
    // at scale 2 take 1200 rows, and every row below them belongs to the caption.
    const int charted = int((chart()->height() + hydrograph()->height()) * scale);
    ASSERT_EQ(both.width(), int(chart()->width() * scale));
    ASSERT_GT(both.height(), charted);
    const QImage top = band(both, 0, chart()->size() * scale);
    const QImage bottom = band(both, int(chart()->height() * scale), hydrograph()->size() * scale);
    EXPECT_TRUE(holdsColour(top, bars));
    // Each band must equal QCustomPlot's own toPixmap at the same scale, pixel for pixel.
    EXPECT_EQ(top, chart()->toPixmap(0, 0, scale).toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(bottom, hydrograph()->toPixmap(0, 0, scale).toImage().convertToFormat(QImage::Format_RGB32));
    const QImage caption = band(both, charted, QSize(both.width(), both.height() - charted));
    EXPECT_GT(darkPixels(caption), 200);

    // With the head over time hidden, the cross-section alone, the caption under it.
    hydrograph()->hide();
    ASSERT_TRUE(actions->saveChart(file("perfil.png")));
    const QImage alone(file("perfil.png"));
    EXPECT_EQ(alone.width(), int(chart()->width() * scale));
    ASSERT_GT(alone.height(), int(chart()->height() * scale));
    EXPECT_TRUE(holdsColour(alone, bars));
    EXPECT_EQ(band(alone, 0, chart()->size() * scale),
              chart()->toPixmap(0, 0, scale).toImage().convertToFormat(QImage::Format_RGB32));
    // The band right under the lone cross-section must equal the caption from the first save, so
    // the caption does not change when the head-over-time chart is hidden.
    EXPECT_EQ(band(alone, int(chart()->height() * scale), caption.size()), caption);
    EXPECT_TRUE(reports.empty());
}

TEST_F(FileMenuTest, SavedAndPrintedPdfsRender)
{
    form.Button1Click();
    tick(50);
    // Expected page sizes in points: the chart's width, with its height alone or added to the
    // head-over-time chart's height.
    const struct {
        const char *label;
        bool hydrographShown;
        QSize size;
    } cases[] = {{"both charts", true, QSize(chart()->width(), chart()->height() + hydrograph()->height())},
                 {"cross-section alone", false, chart()->size()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        hydrograph()->setVisible(c.hydrographShown);
        ASSERT_TRUE(actions->saveChart(file("grafico.pdf")));
        const QSize page = rendered(file("grafico.pdf"));
        // One point per screen pixel, give or take the rounding to whole
        // points; the caption's band under the charts.
        EXPECT_NEAR(page.width(), c.size.width(), 2);
        EXPECT_GT(page.height(), c.size.height() + 2);

        // printTo writes through a PDF printer at screen resolution, and the result must render to
        // a non-empty page.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file("impresso.pdf"));
        ASSERT_TRUE(actions->printTo(printer));
        EXPECT_FALSE(rendered(file("impresso.pdf")).isEmpty());
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(FileMenuTest, PrintOffersTheWideChartOnALandscapePageAndPrintsWhatTheDialogChose)
{
    std::vector<QPageLayout::Orientation> offered;
    bool accept = false;
    // The dialog stub records the offered orientation, sends output to a PDF file and accepts only
    // when accept is true. The first trigger is cancelled, so no file may appear.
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
    // The second trigger is the one accepted, so it is checked for landscape, and the rendered
    // page must be wider than it is tall.
    EXPECT_EQ(offered[1], QPageLayout::Landscape);
    const QSize page = rendered(file("impresso.pdf"));
    EXPECT_GT(page.width(), page.height());
    EXPECT_TRUE(reports.empty());
}

TEST_F(FileMenuTest, UnwritablePathIsReported)
{
    // "sem-pasta" does not exist in the temporary folder. JSON paths go through saveScenario and
    // the others through saveChart; each save fails with one report naming the path.
    for (const char *name : {"sem-pasta/grafico.png", "sem-pasta/grafico.pdf", "sem-pasta/aula.vadorim.json"}) {
        SCOPED_TRACE(name);
        reports.clear();
        const QString path = file(name);
        const bool saved = path.endsWith(QStringLiteral(".json")) ? actions->saveScenario(path) : actions->saveChart(path);
        EXPECT_FALSE(saved);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].text.contains(path)) << reports[0].text.toStdString();
    }
}

TEST_F(FileMenuTest, ShortcutsWorkWhereverTheFocusIsInTheWindow)
{
    // Shortcuts only reach an active window, so the test waits for one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    std::vector<FileMenu::FileRequest> requests;
    QString answer;
    // The stub records each request and returns answer; it is empty here, which cancels the
    // dialog.
    actions->setFileChooser([&](FileMenu::FileRequest &request) {
        requests.push_back(request);
        return answer;
    });
    int printDialogs = 0;
    actions->setPrintDialog([&](QPrinter &) {
        ++printDialogs;
        return false;
    });
    const struct {
        QKeySequence keys;
        const char *caption;  // of the file dialog; none for the print dialog
        bool save;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), "Abrir cenário", false},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Salvar cenário", true},
        {QKeySequence(Qt::CTRL | Qt::Key_S), "Salvar gráfico", true},
        {QKeySequence(Qt::CTRL | Qt::Key_E), "Exportar dados", true},
        {QKeySequence(Qt::CTRL | Qt::Key_P), nullptr, false},
    };
    // A text box that claims every key for its own editing, as a line edit
    // claims Ctrl+E (end of line) under X11's key bindings.
    struct ClaimsEveryKey : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Accepting ShortcutOverride is how a widget claims a key, which normally keeps
            // shortcuts from firing. Returning false lets the event go on. The window's shortcuts
            // must still work.
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            return false;
        }
    } claimsEveryKey;
    // The focus in an input box, as when typing; on the chart; on the menu's own button.
    for (const char *focused : {"Edit5", "Edit4 claiming every key", "Chart1", "SpeedBox", "FileButton"}) {
        // The object name is the text before the first space; only the "claiming" entry installs
        // the filter on Edit4.
        const std::string name = std::string(focused).substr(0, std::string(focused).find(' '));
        if (name != focused)
            control(name.c_str())->installEventFilter(&claimsEveryKey);
        control(name.c_str())->setFocus();
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(focused) + " " + c.keys.toString().toStdString());
            requests.clear();
            printDialogs = 0;
            // Keys go to whichever widget has the focus at that moment.
            QTest::keySequence(QApplication::focusWidget(), c.keys);
            if (!c.caption) {
                EXPECT_EQ(printDialogs, 1);
                EXPECT_TRUE(requests.empty());
                continue;
            }
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].caption, QString::fromUtf8(c.caption));
            EXPECT_EQ(requests[0].save, c.save);
            EXPECT_EQ(printDialogs, 0);
        }
    }
    EXPECT_TRUE(reports.empty());

    // A saved chart's folder is where the next dialog opens; the suffix comes from the type chosen.
    QDir(dir.path()).mkdir(QStringLiteral("aulas"));
    answer = file("aulas/figura");
    actions->setFileChooser([&](FileMenu::FileRequest &request) {
        requests.push_back(request);
        // Choosing the second filter picks PDF. Since the answer has no suffix, the menu must add
        // ".pdf".
        request.selectedFilter = request.filters.value(1);  // PDF
        return answer;
    });
    requests.clear();
    actions->saveChartAction()->trigger();
    EXPECT_TRUE(QFileInfo::exists(file("aulas/figura.pdf")));
    actions->openScenarioAction()->trigger();  // cancelled below: the answer is not a scenario
    ASSERT_EQ(requests.size(), 2u);
    // The second request opens in the folder of the chart saved just before.
    EXPECT_EQ(QDir(requests[1].folder), QDir(file("aulas")));
}

TEST_F(FileMenuTest, TheMenuButtonComesAfterTheSpeedAndOpensFromTheKeyboard)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto *button = control<QToolButton>("FileButton");
    ASSERT_EQ(button->menu(), actions->menu());
    // The expected order of the entries, with separators skipped; the last two entries belong to
    // the form.
    const QList<QAction *> expected = {actions->openScenarioAction(), actions->saveScenarioAction(),
                                       actions->examplesMenu()->menuAction(), actions->saveChartAction(),
                                       actions->printAction(), actions->exportDataAction(),
                                       form.modelAction().action(), form.fieldAction()};
    control("SpeedBox")->setFocus();
    // Tab from SpeedBox must land on the menu button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);

    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QList<QAction *> shown;
        bool opened = false;
        // The menu runs its own event loop while it is open: looked at and closed from there.
        QTimer::singleShot(0, &form, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                opened = true;
                for (QAction *action : menu->actions())
                    if (!action->isSeparator())
                        shown << action;
                menu->close();
            }
        });
        QTest::keyClick(button, key);
        QCoreApplication::processEvents();  // the check above, had no menu opened
        EXPECT_TRUE(opened);
        EXPECT_EQ(shown, expected);
        for (QAction *action : shown)
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    // Enter opened the menu; it did not reach the window as "Ligar".
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(form.simulation().runTicks(), 0);
}

TEST_F(FileMenuTest, APipeAFolderOrADeviceIsRefusedAtOnceAndTheWindowGoesOn)
{
    using namespace std::chrono_literals;
    // Opening a named pipe for reading blocks until a writer appears, so a read that does not
    // check the file type first would hang here.
    const QString fifo = file("pipe.vadorim.json");
    makeFifo(fifo.toStdString());
    const auto before = texts();
    const struct {
        QString path;
        const char *says;
    } cases[] = {
        {fifo, "é um pipe nomeado (FIFO), não um arquivo comum"},
        {dir.path(), "é uma pasta, não um arquivo"},
        {QStringLiteral("/dev/zero"), "é um dispositivo de caracteres, não um arquivo comum"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        reports.clear();
        // The chooser returns this case's path; c lives until the end of the iteration, while the
        // chooser is used.
        actions->setFileChooser([&c](FileMenu::FileRequest &) { return c.path; });
        const auto start = std::chrono::steady_clock::now();
        {
            // Should the read block, the pipe is ended after a second and the test fails.
            HangGuard guard(1s, [&fifo] { releaseReaderOf(fifo.toStdString()); });
            actions->openScenarioAction()->trigger();
            EXPECT_FALSE(guard.fired()) << "the window blocked reading it";
        }
        // Apart from the guard, the whole refusal must take less than one second.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].title, QStringLiteral("Abrir cenário"));
        // The report has the form "cenário '<path>': <reason>".
        EXPECT_EQ(reports[0].text, QStringLiteral("cenário '%1': %2").arg(c.path, QString::fromUtf8(c.says)));
        EXPECT_EQ(texts(), before);
    }
}

TEST_F(FileMenuTest, DialogsOpenWhereAFileWasLastReadOrWrittenNeverInASystemFolder)
{
    // The remembered folder is read and planted through these settings names and this key; Qt's
    // test mode keeps them away from the real settings.
    QSettings settings(QStringLiteral("Vadorim"), QStringLiteral("vadorim"));
    const QString folderKey = QStringLiteral("entregas/ultimaPasta");
    QString answer;
    std::vector<QString> folders;  // where each dialog opened
    actions->setFileChooser([&](FileMenu::FileRequest &request) {
        folders.push_back(request.folder);
        return answer;
    });
    // The folder the next dialog opens in (cancelled at once).
    const auto nextFolder = [&] {
        answer.clear();
        actions->openScenarioAction()->trigger();
        return folders.back();
    };
    const auto triggered = [&](QAction *action, const QString &path) {
        answer = path;
        action->trigger();
    };
    QDir(dir.path()).mkdir(QStringLiteral("aulas"));
    QDir(dir.path()).mkdir(QStringLiteral("outra"));
    ASSERT_TRUE(actions->saveScenario(file("outra/aula.vadorim.json")));

    triggered(actions->saveChartAction(), file("aulas/figura.png"));
    ASSERT_TRUE(QFileInfo::exists(file("aulas/figura.png")));
    // The saved chart's folder becomes the next dialog's folder.
    EXPECT_EQ(QDir(nextFolder()), QDir(file("aulas")));

    // A write or a read that failed, or one in a system folder, leaves the folder as it was.
    {
        QFile notJson(file("outra/texto.vadorim.json"));
        ASSERT_TRUE(notJson.open(QIODevice::WriteOnly));
        notJson.write("L=38\n");
    }
    const bool shmWritable = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    const QString inShm = QStringLiteral("/dev/shm/vadorim-%1.vadorim.json").arg(QCoreApplication::applicationPid());
    // Failed reads and writes keep the remembered folder. A successful save or read under /dev/shm
    // also keeps it, and whether that succeeds depends on /dev/shm being writable.
    const struct {
        const char *label;
        QAction *action;
        QString path;
        bool succeeds;
    } kept[] = {
        {"export into a missing folder", actions->exportDataAction(), file("sem-pasta/dados.csv"), false},
        {"scenario into /proc", actions->saveScenarioAction(), QStringLiteral("/proc/vadorim-aula.vadorim.json"), false},
        {"chart into /sys", actions->saveChartAction(), QStringLiteral("/sys/vadorim-figura.png"), false},
        {"a file that is no scenario", actions->openScenarioAction(), file("outra/texto.vadorim.json"), false},
        {"scenario written under /dev", actions->saveScenarioAction(), inShm, shmWritable},
        {"scenario read from under /dev", actions->openScenarioAction(), inShm, shmWritable},
    };
    for (const auto &c : kept) {
        SCOPED_TRACE(c.label);
        reports.clear();
        triggered(c.action, c.path);
        EXPECT_EQ(reports.empty(), c.succeeds);
        EXPECT_EQ(QDir(nextFolder()), QDir(file("aulas")));
    }
    // The scenario written under /dev/shm is removed so it does not outlive the test.
    QFile::remove(inShm);

    // A good read is remembered too.
    triggered(actions->openScenarioAction(), file("outra/aula.vadorim.json"));
    EXPECT_EQ(QDir(nextFolder()), QDir(file("outra")));

    // A remembered folder that can no longer be used gives way to the home
    // folder: removed since, not a folder, or a system folder stored by an
    // older version, directly or through a link.
    QFile::link(QStringLiteral("/proc"), file("proc-link"));
    // The list holds outra, which is removed just below; a file; /proc, /sys/kernel and /dev; and
    // a link to /proc. Each is stored and synced in turn, and each must send the next dialog to
    // the home folder.
    const QString unusable[] = {file("outra"), file("aulas/figura.png"), QStringLiteral("/proc"),
                                QStringLiteral("/sys/kernel"), QStringLiteral("/dev"), file("proc-link")};
    QDir(file("outra")).removeRecursively();
    for (const QString &folder : unusable) {
        SCOPED_TRACE(folder.toStdString());
        settings.setValue(folderKey, folder);
        settings.sync();
        EXPECT_EQ(QDir(nextFolder()), QDir::home());
    }
    // The planted key is removed so later tests start with no remembered folder.
    settings.remove(folderKey);
}

TEST_F(FileMenuTest, ANulInALoadedTextIsShownWholeInTheReport)
{
    {
        QFile out(file("nul.vadorim.json"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(R"({"versao": 1, "modo": "irrigacao", "entradas": {"L": "3\u00008", "K": "0,5", "R": "10",)"
                  R"( "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"}})");
    }
    ASSERT_TRUE(actions->openScenario(file("nul.vadorim.json")));
    EXPECT_EQ(edit("Edit4")->text(), QStringLiteral("3") + QChar(0) + QStringLiteral("8"));
    ligarWithoutTimer();
    tick(2);
    ASSERT_EQ(reports.size(), 1u);
    // The report is not cut at the NUL; it writes the NUL as a backslash followed by 0.
    EXPECT_EQ(reports[0].text, QStringLiteral("'3\\08' is not a valid floating point value."));
}

}  // namespace
}  // namespace vadorim::testing
