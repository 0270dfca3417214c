// SPDX-License-Identifier: GPL-3.0-or-later
// What a saved PDF and a printout carry, read back with poppler's tools:
// under the charts, the caption with the inputs as typed, the mode, the
// equilibrium panel's answer in its own figures (or that there is none yet),
// the version and the date, in the language in use; and no raster picture
// anywhere on the page, the legend and the check-day markers included.
#include <QDate>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "window/AnalysisRunner.h"
#include "window/ChartExport.h"
#include "window/FileMenu.h"
#include "model/InputTable.h"
#include "translations/Language.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

// One of poppler's tools run on `arguments`: what it printed.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString() << " (package poppler-utils) did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF's first page, or of `area` of it (points, from the top
// left), with every run of white space made one space.
QString pdfText(const QString &pdf, std::optional<QRect> area = std::nullopt)
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")};
    if (area) {
        for (const auto &[option, value] : {std::pair{"-x", area->x()}, std::pair{"-y", area->y()},
                                            std::pair{"-W", area->width()}, std::pair{"-H", area->height()}})
            arguments << QString::fromLatin1(option) << QString::number(value);
    }
    arguments << pdf << QStringLiteral("-");
    return poppler(QStringLiteral("pdftotext"), arguments).simplified();
}

// The raster pictures of a PDF as pdfimages lists them, one line each.
QStringList pdfPictures(const QString &pdf)
{
    QStringList lines = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Below its two header lines.
    return lines.mid(2);
}

// Restores Portuguese, the default, however the test ends.
struct EnglishWhileAlive {
    EnglishWhileAlive() { useLanguage(Language::English); }
    ~EnglishWhileAlive() { useLanguage(Language::Portuguese); }
};

class HandoutPdfTest : public WindowFixture {
protected:
    HandoutPdfTest()
    {
        QStandardPaths::setTestModeEnabled(true);
        actions().setPresenter([this](const QString &title, const QString &text) { reports.push_back({title, text}); });
    }

    FileMenu &actions() { return form.fileMenu(); }
    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString panelText(const char *label) { return control<QLabel>(label)->text(); }

    // Each input as the window shows it: the label beside its box, " = ", its text.
    QStringList windowInputs()
    {
        QStringList shown;
        for (const InputInfo &info : kInputs) {
            shown << control<QLabel>(std::string(info.label).c_str())->text() + QStringLiteral(" = ") +
                         edit(std::string(info.box).c_str())->text();
        }
        return shown;
    }

    ::testing::AssertionResult answered()
    {
        if (!QTest::qWaitFor([this] { return !form.analysis().computing(); }, 10000))
            return ::testing::AssertionFailure() << "the analysis did not answer";
        return ::testing::AssertionSuccess();
    }

    std::vector<QCustomPlot *> charts()
    {
        std::vector<QCustomPlot *> shown{chart()};
        if (auto *head = control<QCustomPlot>("Hydrograph"); head && !head->isHidden())
            shown.push_back(head);
        return shown;
    }

    // The chart saved as a PDF: the text of the band under the charts.
    QString savedCaption(const char *name)
    {
        const QString path = file(name);
        EXPECT_TRUE(actions().saveChart(path));
        const QSize charted = stackedSize(charts());
        return pdfText(path, QRect(0, charted.height(), charted.width(), 1000));
    }

    // The chart printed to a PDF file: the text of its page.
    QString printedText(const char *name)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file(name));
        EXPECT_TRUE(actions().printTo(printer));
        return pdfText(file(name));
    }

    // The dates a handout saved around now may carry, in `format`.
    static QStringList today(const QString &format)
    {
        const QDate now = QDate::currentDate();
        return {now.toString(format), now.addDays(-1).toString(format)};
    }

    QTemporaryDir dir;
};

// Every part of `expected` in `text`, each traced.
void expectParts(const QString &text, const QStringList &expected)
{
    for (const QString &part : expected)
        EXPECT_TRUE(text.contains(part)) << "missing \"" << part.toStdString() << "\" in: " << text.toStdString();
}

TEST_F(HandoutPdfTest, TheCaptionUnderTheChartsSaysTheInputsTheModeAndThePanelsAnswerInItsFigures)
{
    const struct {
        const char *separator;
        bool rain;
        const char *conductivity;  // K's default text in that notation
        const char *verdict;
        const char *spacing;
    } cases[] = {
        {",", false, "0,5", "Não atende", "Maior espaçamento que atende: 33,49 m"},
        {".", false, "0.5", "Não atende", "Maior espaçamento que atende: 33.49 m"},
        {",", true, "0,5", "Atende", "Maior espaçamento que atende: ≥ 100 km"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.separator) + (c.rain ? " rain" : " irrigation"));
        // The defaults typed in the notation of the separator.
        form.simulation().setDecimalSeparator(c.separator);
        actions().loadExample(0);
        if (c.rain)
            clickRadio("RadioButton2");
        ligarWithoutTimer();
        tick(30);
        ASSERT_TRUE(answered());

        const QString caption = savedCaption("grafico.pdf");
        const QString mode = c.rain ? QStringLiteral("Chuva") : QStringLiteral("Irrigação");
        const QString made = QStringLiteral("Feito com o Vadorim %1 em ").arg(QStringLiteral(VADORIM_VERSION));
        const QStringList dates = today(QStringLiteral("dd/MM/yyyy"));
        expectParts(caption,
                    {QStringLiteral("Entradas: L (m) = 38; K (m/d) = %1; R (mm) = 10; mi (%) = 5; D (m) = 1; "
                                    "P (m) = 1; N (dias) = 3; TR = 7")
                         .arg(QString::fromUtf8(c.conductivity)),
                     QStringLiteral("Modo: ") + mode,
                     // The panel's own words and figures.
                     QStringLiteral("Equilíbrio dinâmico: %1; %2 = %3; h no dia N = %4; %5")
                         .arg(panelText("verdict"), panelText("h0Caption"), panelText("h0Value"),
                              panelText("hCheckDayValue"), panelText("spacingText")),
                     QString::fromUtf8(c.verdict) + QLatin1Char(';'), QString::fromUtf8(c.spacing)});
        EXPECT_TRUE(caption.contains(made + dates[0]) || caption.contains(made + dates[1])) << caption.toStdString();
        expectParts(caption, windowInputs());
        // Nothing of it above, among the charts.
        const QString page = pdfText(file("grafico.pdf"));
        EXPECT_EQ(page.count(QStringLiteral("Modo: ")), 1);

        // The printout carries the same lines.
        const QString printed = printedText("impresso.pdf");
        EXPECT_TRUE(printed.contains(caption)) << printed.toStdString();
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(HandoutPdfTest, WhileThereIsNoAnswerForTheInputsTheCaptionSaysSo)
{
    ASSERT_TRUE(answered());
    const struct {
        const char *label;
        const char *box;
        const char *text;
        bool waitForTheAnswer;
        const char *typed;
        const char *answer;
    } cases[] = {
        {"still computing", "Edit4", "30", false, "L (m) = 30;",
         "Equilíbrio dinâmico: ainda em cálculo para estas entradas"},
        {"a failing input", "Edit5", "abc", true, "K (m/d) = abc;",
         "Equilíbrio dinâmico: sem resposta. K: 'abc' is not a valid floating point value."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        edit(c.box)->setText(QString::fromUtf8(c.text));
        if (c.waitForTheAnswer)
            ASSERT_TRUE(answered());
        else
            ASSERT_TRUE(form.analysis().computing());
        const QString caption = savedCaption("grafico.pdf");
        expectParts(caption, {QString::fromUtf8(c.typed), QString::fromUtf8(c.answer)});
        // No figure of an answer to other inputs.
        EXPECT_FALSE(caption.contains(QStringLiteral("Maior espaçamento"))) << caption.toStdString();
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(HandoutPdfTest, ThePdfAndThePrintoutDrawEverythingAsVectorsTheLegendAndTheMarkersIncluded)
{
    // Twenty days at 100 ticks an event: the head over time has its check-day
    // markers and the cross-section all its curves.
    auto *speed = control<QComboBox>("SpeedBox");
    speed->setCurrentIndex(speed->findData(100));
    ligarWithoutTimer();
    tick(20);
    ASSERT_TRUE(answered());
    ASSERT_TRUE(actions().saveChart(file("grafico.pdf")));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("impresso.pdf"));
    ASSERT_TRUE(actions().printTo(printer));

    for (const char *name : {"grafico.pdf", "impresso.pdf"}) {
        SCOPED_TRACE(name);
        const QStringList pictures = pdfPictures(file(name));
        EXPECT_TRUE(pictures.isEmpty()) << pictures.join(QLatin1Char('\n')).toStdString();
        // The legends' titles are text on the page.
        expectParts(pdfText(file(name)), {QStringLiteral("LF(t) LF(TR) RAÍZES LF (N) dreno"), QStringLiteral("h(t)"),
                                          QStringLiteral("h no dia N"), QStringLiteral("RAÍZES (P/3)")});
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(HandoutPdfTest, TheCaptionSpeaksEnglishInAnEnglishWindow)
{
    form.simulation().setDecimalSeparator(".");
    actions().loadExample(0);
    ASSERT_TRUE(answered());
    QString caption;
    QStringList inputs;
    {
        EnglishWhileAlive english;
        settle();  // the window's words follow
        caption = savedCaption("graph.pdf");
        inputs = windowInputs();
    }
    expectParts(caption, inputs);
    expectParts(caption, {QStringLiteral("Inputs: L (m) = 38; K (m/d) = 0.5; R (mm) = 10; mi (%) = 5; D (m) = 1; "
                                         "P (m) = 1; N (day) = 3; TR = 7"),
                          QStringLiteral("Mode: Irrigation"),
                          QStringLiteral("Dynamic equilibrium: Does not meet; h after irrigation = 0.494 m; "
                                         "h on day N = 0.424 m; Largest spacing that meets it: 33.49 m")});
    const QString made = QStringLiteral("Made with Vadorim %1 on ").arg(QStringLiteral(VADORIM_VERSION));
    const QStringList dates = today(QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(caption.contains(made + dates[0]) || caption.contains(made + dates[1])) << caption.toStdString();
    EXPECT_FALSE(caption.contains(QStringLiteral("Entradas"))) << caption.toStdString();
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace vadorim::testing
