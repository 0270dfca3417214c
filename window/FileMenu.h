// SPDX-License-Identifier: GPL-3.0-or-later
// The window's file menu ("Arquivo"): open and save a scenario, load an
// example, save the chart as PNG or PDF, print it (both with a caption under
// the chart saying what it shows), and export the data as CSV for a
// spreadsheet. The actions reach the window only through FileMenuHooks, so
// attaching them is a few lines: the hooks, the object, and the menu on a button.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "csv/CsvDialect.h"
#include "window/FileMenuHooks.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace vadorim {

class FileMenu : public QObject {
    Q_OBJECT
public:
    // What the file dialog is asked; the chooser returns the path, empty when cancelled.
    struct FileRequest {
        bool save = false;
        QString caption;
        QString folder;
        QStringList filters;
        QString selectedFilter;  // in and out
    };
    using FileChooser = std::function<QString(FileRequest &request)>;
    using Presenter = std::function<void(const QString &title, const QString &text)>;
    using PrintDialog = std::function<bool(QPrinter &printer)>;

    // The actions are added to `window`, so their shortcuts work in it.
    FileMenu(QWidget *window, FileMenuHooks hooks);

    QAction *openScenarioAction() const { return open_; }        // Ctrl+O
    QAction *saveScenarioAction() const { return saveScenario_; }  // Ctrl+Shift+S
    QAction *saveChartAction() const { return saveChart_; }      // Ctrl+S
    QAction *printAction() const { return print_; }              // Ctrl+P
    QAction *exportDataAction() const { return exportData_; }    // Ctrl+E
    QMenu *examplesMenu() const { return examples_; }
    // All of the above in one menu, for a button of the window.
    QMenu *menu() const { return menu_; }

    // Replaceable for tests: Qt's file dialog, a warning box, Qt's print dialog.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void setPresenter(Presenter presenter) { present_ = std::move(presenter); }
    void setPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }

    // The work behind the actions, with the file already chosen. Each reports
    // its failure through the presenter and returns whether it succeeded; a
    // scenario that cannot be read leaves the window as it was.
    bool openScenario(const QString &path);
    bool saveScenario(const QString &path);
    // The charts with the caption's lines under them.
    bool saveChart(const QString &path);  // .pdf as vectors, anything else PNG
    bool printTo(QPrinter &printer);
    bool exportData(const QString &path, const CsvDialect &dialect);
    void loadExample(std::size_t index);

    // The export's two file types, `planilha` first; the one offered first is
    // `planilha` under a decimal comma and `csv` otherwise.
    static QString planilhaFilter();
    static QString csvFilter();

    // The pixel ratio of saved PNGs: the screen's, and at least 2.
    double pngScale() const;

    // Every text of the actions and menus in the language in use; done again
    // on its own when the window's language changes.
    void retranslate();

protected:
    // Keeps the shortcuts working while a text box has the focus (see the .cpp).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks for a file, starting from the remembered folder.
    QString choose(FileRequest &request);
    // Where the file dialogs open: the folder of the last file read or written
    // through them while it is still a readable folder, otherwise the home
    // folder (the documents folder before anything was remembered).
    static QString rememberedFolder();
    // Remembers the folder of `path`, once a file was read from or written
    // there, unless it is under /proc, /sys or /dev.
    static void rememberFolderOf(const QString &path);
    void report(const QString &title, const QString &text);
    // The caption's lines as things stand; none without a caption hook.
    QStringList caption() const;
    void chooseAndOpen();
    void chooseAndSaveScenario();
    void chooseAndSaveChart();
    void print();
    void chooseAndExport();

    QWidget *window_;
    FileMenuHooks hooks_;
    FileChooser chooseFile_;
    Presenter present_;
    PrintDialog printDialog_;
    QAction *open_;
    QAction *saveScenario_;
    QAction *saveChart_;
    QAction *print_;
    QAction *exportData_;
    QMenu *examples_;
    QMenu *menu_;
};

}  // namespace vadorim
