// SPDX-License-Identifier: GPL-3.0-or-later
// The file menu's actions: file dialogs that open in the last folder read from or
// written to (never a system folder), scenario files read whole before the
// window is touched, examples in the user's notation, the chart saved or
// printed through ChartExport, and the data written whole through CsvFile in
// the dialect chosen in the dialog.

#include "window/FileMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "window/ChartExport.h"
#include "window/CsvFile.h"
#include "translations/Language.h"
#include "scenario/ScenarioExamples.h"
#include "scenario/ScenarioFile.h"
#include "translations/Wording.h"

namespace vadorim {

namespace {

const QString kLastFolderKey = QStringLiteral("entregas/ultimaPasta");
const QString kSettingsOrganization = QStringLiteral("Vadorim");
const QString kSettingsApplication = QStringLiteral("vadorim");
constexpr double kMinimumPngScale = 2.0;

QString scenarioFilter()
{
    return FileMenu::tr("Cenário do Vadorim (*%1)").arg(QString::fromUtf8(kScenarioSuffix.data(), kScenarioSuffix.size()));
}

QString pngFilter()
{
    return FileMenu::tr("Imagem PNG (*.png)");
}

QString pdfFilter()
{
    return FileMenu::tr("Documento PDF (*.pdf)");
}

// Under /proc, /sys or /dev, by its path or by where its links lead. Their
// files are not files a user keeps: some block whoever reads them (a file
// dialog looking into /proc reads /proc/kmsg), so the dialogs never open there
// on their own.
bool isSystemFolder(const QString &folder)
{
    const auto under = [](const QString &path) {
        for (const QString &top : {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev")}) {
            if (path == top || path.startsWith(top + QLatin1Char('/')))
                return true;
        }
        return false;
    };
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return under(absolute) || under(QFileInfo(folder).canonicalFilePath());
}

// A folder a file dialog can list and start from.
bool isUsableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable() && !isSystemFolder(folder);
}

}  // namespace

QString FileMenu::planilhaFilter()
{
    return tr("Planilha: ponto e vírgula, vírgula decimal (*.csv)");
}

QString FileMenu::csvFilter()
{
    return tr("CSV: vírgula, ponto decimal (*.csv)");
}

FileMenu::FileMenu(QWidget *window, FileMenuHooks hooks)
    : QObject(window),
      window_(window),
      hooks_(std::move(hooks)),
      open_(new QAction(this)),
      saveScenario_(new QAction(this)),
      saveChart_(new QAction(this)),
      print_(new QAction(this)),
      exportData_(new QAction(this)),
      examples_(new QMenu(window)),
      menu_(new QMenu(window))
{
    chooseFile_ = [this](FileRequest &request) {
        const QString filters = request.filters.join(QStringLiteral(";;"));
        return request.save ? QFileDialog::getSaveFileName(window_, request.caption, request.folder, filters,
                                                           &request.selectedFilter)
                            : QFileDialog::getOpenFileName(window_, request.caption, request.folder, filters,
                                                           &request.selectedFilter);
    };
    present_ = [this](const QString &title, const QString &text) { QMessageBox::warning(window_, title, text); };
    printDialog_ = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, window_);
        return dialog.exec() == QDialog::Accepted;
    };

    open_->setShortcut(QKeySequence::Open);
    saveScenario_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveChart_->setShortcut(QKeySequence::Save);
    print_->setShortcut(QKeySequence::Print);
    exportData_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(open_, &QAction::triggered, this, &FileMenu::chooseAndOpen);
    connect(saveScenario_, &QAction::triggered, this, &FileMenu::chooseAndSaveScenario);
    connect(saveChart_, &QAction::triggered, this, &FileMenu::chooseAndSaveChart);
    connect(print_, &QAction::triggered, this, &FileMenu::print);
    connect(exportData_, &QAction::triggered, this, &FileMenu::chooseAndExport);

    const auto examples = scenarioExamples();
    for (std::size_t k = 0; k < examples.size(); ++k) {
        QAction *example = examples_->addAction(QString());
        connect(example, &QAction::triggered, this, [this, k] { loadExample(k); });
    }
    examples_->setToolTipsVisible(true);
    retranslate();

    menu_->addAction(open_);
    menu_->addAction(saveScenario_);
    menu_->addMenu(examples_);
    menu_->addSeparator();
    menu_->addAction(saveChart_);
    menu_->addAction(print_);
    menu_->addSeparator();
    menu_->addAction(exportData_);
    // Without a data hook there is nothing to export.
    exportData_->setEnabled(bool(hooks_.writeData));
    window->addActions({open_, saveScenario_, saveChart_, print_, exportData_});
    // Sees the window's language changes and every key before a text box does.
    qApp->installEventFilter(this);
}

bool FileMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A text box may claim a key for its own editing before the window's
    // shortcuts see it: under X11's key bindings Ctrl+E moves to the end of
    // the line. In this window the file menu's actions come first, so each of their
    // shortcuts works wherever the focus is; the claim is left unaccepted.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == window_) {
            const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
            for (const QAction *action : window_->actions())
                if (action->parent() == this && action->isEnabled() && action->shortcut() == pressed)
                    return true;
        }
    }
    // The words follow the language the window is switched to.
    if (watched == window_ && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void FileMenu::retranslate()
{
    open_->setText(tr("&Abrir cenário…"));
    saveScenario_->setText(tr("Sal&var cenário…"));
    saveChart_->setText(tr("&Salvar gráfico…"));
    print_->setText(tr("&Imprimir…"));
    exportData_->setText(tr("E&xportar dados…"));
    examples_->setTitle(tr("&Exemplos"));
    // The examples' names and lessons are the scenario table's Portuguese.
    const auto examples = scenarioExamples();
    const QList<QAction *> items = examples_->actions();
    for (std::size_t k = 0; k < examples.size() && k < std::size_t(items.size()); ++k) {
        const QString lesson = translate("ScenarioExamples", std::string(examples[k].lesson).c_str());
        items[qsizetype(k)]->setText(translate("ScenarioExamples", std::string(examples[k].name).c_str()));
        items[qsizetype(k)]->setToolTip(lesson);
        items[qsizetype(k)]->setStatusTip(lesson);
    }
}


double FileMenu::pngScale() const
{
    return std::max(kMinimumPngScale, window_->devicePixelRatioF());
}

void FileMenu::report(const QString &title, const QString &text)
{
    present_(title, text);
}

QStringList FileMenu::caption() const
{
    return hooks_.caption ? hooks_.caption() : QStringList();
}

QString FileMenu::choose(FileRequest &request)
{
    request.folder = rememberedFolder();
    return chooseFile_(request);
}

QString FileMenu::rememberedFolder()
{
    const QString folder = QSettings(kSettingsOrganization, kSettingsApplication).value(kLastFolderKey).toString();
    if (folder.isEmpty()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return isUsableFolder(documents) ? documents : QDir::homePath();
    }
    // A folder since removed, made unreadable, or stored by an older version
    // before the write into it had failed.
    return isUsableFolder(folder) ? folder : QDir::homePath();
}

void FileMenu::rememberFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!isSystemFolder(folder))
        QSettings(kSettingsOrganization, kSettingsApplication).setValue(kLastFolderKey, folder);
}

bool FileMenu::openScenario(const QString &path)
{
    Scenario scenario;
    try {
        scenario = readScenario(path.toStdString());
    } catch (const ScenarioError &error) {
        report(tr("Abrir cenário"), QString::fromStdString(scenarioFailureText(error, wordedUtf8)));
        return false;
    }
    hooks_.setScenario(scenario);
    return true;
}

bool FileMenu::saveScenario(const QString &path)
{
    try {
        writeScenario(path.toStdString(), hooks_.scenario());
    } catch (const ScenarioError &error) {
        report(tr("Salvar cenário"), QString::fromStdString(scenarioFailureText(error, wordedUtf8)));
        return false;
    }
    return true;
}

bool FileMenu::saveChart(const QString &path)
{
    const std::vector<QCustomPlot *> charts = hooks_.charts();
    try {
        if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
            saveChartsPdf(charts, caption(), path);
        else
            saveChartsPng(charts, caption(), path, pngScale());
    } catch (const ChartExportError &error) {
        report(tr("Salvar gráfico"), QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

bool FileMenu::printTo(QPrinter &printer)
{
    try {
        printCharts(hooks_.charts(), caption(), printer);
    } catch (const ChartExportError &error) {
        report(tr("Imprimir"), QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

bool FileMenu::exportData(const QString &path, const CsvDialect &dialect)
{
    if (!hooks_.writeData)
        return false;
    try {
        writeCsvFile(path, dialect, hooks_.writeData);
    } catch (const OutputError &error) {
        report(tr("Exportar dados"), QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

void FileMenu::loadExample(std::size_t index)
{
    const auto examples = scenarioExamples();
    if (index < examples.size())
        hooks_.setScenario(exampleScenario(examples[index], hooks_.decimalSeparator()));
}

void FileMenu::chooseAndOpen()
{
    FileRequest request{false, tr("Abrir cenário"), {}, {scenarioFilter()}, scenarioFilter()};
    const QString path = choose(request);
    if (!path.isEmpty() && openScenario(path))
        rememberFolderOf(path);
}

void FileMenu::chooseAndSaveScenario()
{
    FileRequest request{true, tr("Salvar cenário"), {}, {scenarioFilter()}, scenarioFilter()};
    QString path = choose(request);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        path += QString::fromUtf8(kScenarioSuffix.data(), kScenarioSuffix.size());
    if (saveScenario(path))
        rememberFolderOf(path);
}

void FileMenu::chooseAndSaveChart()
{
    FileRequest request{true, tr("Salvar gráfico"), {}, {pngFilter(), pdfFilter()}, pngFilter()};
    QString path = choose(request);
    if (path.isEmpty())
        return;
    // A name typed without a suffix takes the one of the type chosen in the dialog.
    if (QFileInfo(path).suffix().isEmpty())
        path += request.selectedFilter == pdfFilter() ? QStringLiteral(".pdf") : QStringLiteral(".png");
    if (saveChart(path))
        rememberFolderOf(path);
}

void FileMenu::chooseAndExport()
{
    const QString offered = hooks_.decimalSeparator() == "," ? planilhaFilter() : csvFilter();
    FileRequest request{true, tr("Exportar dados"), {}, {planilhaFilter(), csvFilter()}, offered};
    QString path = choose(request);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // A dialog that tells no type leaves the one offered.
    const QString chosen = request.selectedFilter.isEmpty() ? offered : request.selectedFilter;
    if (exportData(path, chosen == csvFilter() ? kCsv : kPlanilha))
        rememberFolderOf(path);
}

void FileMenu::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    // A wide picture is offered on a landscape page; the dialog may change it.
    const QSize size = handoutSize(hooks_.charts(), caption());
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (printDialog_(printer))
        printTo(printer);
}

}  // namespace vadorim
