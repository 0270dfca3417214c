// SPDX-License-Identifier: GPL-3.0-or-later
// "Exportar dados" on the real window: the inputs as typed and the mode,
// with the dialect's decimal mark; after a blank line the head over time as
// the chart holds it, one row per stored point with the model's own day,
// head, h0 and count; the equilibrium panel's answer after another; the same
// numbers in both dialects, the one offered following the decimal separator;
// a file written whole or not at all.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "window/AnalysisRunner.h"
#include "window/CsvFile.h"
#include "window/EquilibriumPanel.h"
#include "window/FileMenu.h"
#include "tests/window/WindowFixture.h"

namespace vadorim::testing {
namespace {

using Input = FormControls::Input;

// What the model held after one tick.
struct ModelRow {
    double day;
    double ht;
    double h0;
    std::int32_t irrigations;
};

// An exported file split into its tables at its blank lines, the fields as written.
struct ExportedFile {
    QByteArray bytes;
    bool byteOrderMark = false;
    std::vector<QStringList> inputs;    // the header first
    std::vector<QStringList> heads;     // the header first
    std::vector<QStringList> analysis;  // the header first
    std::vector<std::vector<QStringList>> more;  // any tables after those three
    int blankLines = 0;
};

ExportedFile readExport(const QString &path, QChar separator)
{
    ExportedFile read;
    QFile in(path);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    read.bytes = in.readAll();
    QByteArray body = read.bytes;
    read.byteOrderMark = body.startsWith("\xEF\xBB\xBF");
    if (read.byteOrderMark)
        body.remove(0, 3);
    EXPECT_TRUE(body.endsWith('\n'));
    QStringList lines = QString::fromUtf8(body).split(QLatin1Char('\n'));
    lines.removeLast();  // after the last line break
    std::vector<std::vector<QStringList>> tables(1);
    for (const QString &line : lines) {
        if (line.isEmpty()) {
            ++read.blankLines;
            tables.emplace_back();
            continue;
        }
        tables.back().push_back(line.split(separator));
    }
    tables.resize(std::max<std::size_t>(tables.size(), 3));
    read.inputs = tables[0];
    read.heads = tables[1];
    read.analysis = tables[2];
    read.more.assign(tables.begin() + 3, tables.end());
    return read;
}

// A field written as a number, with the dialect's decimal mark.
double numberIn(const QString &field, QChar decimalMark)
{
    bool read = false;
    const double value = QString(field).replace(decimalMark, QLatin1Char('.')).toDouble(&read);
    EXPECT_TRUE(read) << field.toStdString();
    return value;
}

class DataExportTest : public WindowFixture {
protected:
    DataExportTest()
    {
        QStandardPaths::setTestModeEnabled(true);
        actions().setPresenter([this](const QString &title, const QString &text) { reports.push_back({title, text}); });
        QObject::connect(&form, &TForm1::tickFinished, &form, [this](bool succeeded, const QString &) {
            if (!succeeded)
                return;
            const TModelState &s = form.simulation().state();
            model.push_back({runDayOfTick(form.simulation().runTicks()), s.ht, s.h0, s.IrrigationCount});
        });
    }

    FileMenu &actions() { return form.fileMenu(); }
    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // "Exportar dados" with `filter` chosen in the dialog.
    QString exportAs(const char *name, const QString &filter)
    {
        const QString path = file(name);
        actions().setFileChooser([filter, path](FileMenu::FileRequest &request) {
            request.selectedFilter = filter;
            return path;
        });
        actions().exportDataAction()->trigger();
        return path;
    }

    ::testing::AssertionResult answered()
    {
        if (!QTest::qWaitFor([this] { return !form.analysis().computing(); }, 10000))
            return ::testing::AssertionFailure() << "the analysis did not answer";
        return ::testing::AssertionSuccess();
    }

    // Every exported head row against the model's tick it was recorded from.
    void expectRowsFromTheModel(const ExportedFile &exported, QChar decimalMark)
    {
        ASSERT_FALSE(exported.heads.empty());
        EXPECT_EQ(exported.heads[0], QStringList({"dias", "ht", "h0", "irrigacoes"}));
        double lastDay = -1;
        for (std::size_t r = 1; r < exported.heads.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const QStringList &row = exported.heads[r];
            ASSERT_EQ(row.size(), 4);
            const double day = numberIn(row[0], decimalMark);
            ASSERT_GT(day, lastDay);
            lastDay = day;
            // The day names the tick: 0.01 day each, the first at day 0.
            const auto tick = std::size_t(std::llround(day / 0.01));
            ASSERT_LT(tick, model.size());
            const ModelRow &expected = model[tick];
            EXPECT_EQ(day, expected.day);
            EXPECT_EQ(numberIn(row[1], decimalMark), expected.ht);
            EXPECT_EQ(numberIn(row[2], decimalMark), expected.h0);
            EXPECT_EQ(row[3].toInt(), expected.irrigations);
        }
    }

    QTemporaryDir dir;
    std::vector<ModelRow> model;
};

TEST_F(DataExportTest, TheFileOpensWithTheInputsAsTypedAndTheModeInTheDialectsNotation)
{
    const struct {
        const char *label;
        const char *separator;  // the user's, in which the defaults are typed
        bool planilha;
        bool rain;
        const char *conductivity;  // typed into K; none keeps the default
        std::string expected;      // the file up to the head table's header
        std::size_t ticksRun = 3;  // none when K does not read
    } cases[] = {
        {"planilha, decimal comma", ",", true, false, nullptr,
         "\xEF\xBB\xBF" "entrada;valor;unidade\nL;38;m\nK;0,5;m/dia\nR;10;mm\nmi;5;%\nTR;7;dias\nD;1;m\nP;1;m\n"
         "N;3;dias\nmodo;irrigacao;\n\ndias;ht;h0;irrigacoes\n"},
        {"csv, decimal comma, rain", ",", false, true, nullptr,
         "entrada,valor,unidade\nL,38,m\nK,0.5,m/dia\nR,10,mm\nmi,5,%\nTR,7,dias\nD,1,m\nP,1,m\n"
         "N,3,dias\nmodo,chuva,\n\ndias,ht,h0,irrigacoes\n"},
        {"planilha, decimal point", ".", true, false, " 1.25e-1 ",
         "\xEF\xBB\xBF" "entrada;valor;unidade\nL;38;m\nK;1,25e-1;m/dia\nR;10;mm\nmi;5;%\nTR;7;dias\nD;1;m\n"
         "P;1;m\nN;3;dias\nmodo;irrigacao;\n\ndias;ht;h0;irrigacoes\n"},
        {"csv, a text that does not read", ".", false, false, "0,5",
         "entrada,valor,unidade\nL,38,m\nK,\"0,5\",m/dia\nR,10,mm\nmi,5,%\nTR,7,dias\nD,1,m\nP,1,m\n"
         "N,3,dias\nmodo,irrigacao,\n\ndias,ht,h0,irrigacoes\n",
         0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        reports.clear();
        form.simulation().setDecimalSeparator(c.separator);
        actions().loadExample(0);  // the defaults, in the user's notation
        if (c.conductivity)
            edit("Edit5")->setText(QString::fromUtf8(c.conductivity));
        if (c.rain)
            clickRadio("RadioButton2");
        ligarWithoutTimer();
        tick(3);
        const QString path = file(("dados-" + std::to_string(++n) + ".csv").c_str());
        ASSERT_TRUE(actions().exportData(path, c.planilha ? kPlanilha : kCsv));
        const ExportedFile exported = readExport(path, QLatin1Char(c.planilha ? ';' : ','));
        EXPECT_EQ(exported.bytes.left(qsizetype(c.expected.size())).toStdString(), c.expected);
        // The tables after it as ever: one row per tick, the analysis's rows.
        EXPECT_EQ(exported.heads.size(), 1 + c.ticksRun);
        EXPECT_EQ(exported.analysis.size(), 8u);
        EXPECT_EQ(exported.blankLines, 2);
        // The run stopped at the text that does not read, and said so.
        EXPECT_EQ(reports.size(), c.ticksRun == 0 ? 1u : 0u);
    }
}

TEST_F(DataExportTest, AThousandTickRunIsExportedTickByTickWithThePanelsAnswerBelow)
{
    ligarWithoutTimer();
    tick(1000);
    ASSERT_EQ(model.size(), 1000u);
    // Ten days: the first irrigation interval and part of the second.
    EXPECT_EQ(model.front().irrigations, 1);
    EXPECT_EQ(model.back().irrigations, 2);
    ASSERT_TRUE(answered());

    const ExportedFile exported = readExport(exportAs("dados.csv", FileMenu::csvFilter()), QLatin1Char(','));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(exported.byteOrderMark);
    ASSERT_EQ(exported.heads.size(), 1 + model.size());
    EXPECT_EQ(exported.heads[1][0], QStringLiteral("0"));
    expectRowsFromTheModel(exported, QLatin1Char('.'));
    EXPECT_EQ(exported.blankLines, 2);

    // The second table holds what the panel shows.
    const std::optional<AnalysisReport> &report = form.analysis().report();
    ASSERT_TRUE(report && report->equilibrium && report->spacing);
    const Equilibrium &found = *report->equilibrium;
    ASSERT_TRUE(found.hBefore && found.hCheckDay && found.meets && found.cyclesTo1mm);
    ASSERT_EQ(exported.analysis.size(), 8u);
    EXPECT_EQ(exported.analysis[0], QStringList({"grandeza", "valor"}));
    std::map<QString, QString> values;
    for (std::size_t r = 1; r < exported.analysis.size(); ++r) {
        ASSERT_EQ(exported.analysis[r].size(), 2);
        values[exported.analysis[r][0]] = exported.analysis[r][1];
    }
    const struct {
        const char *name;
        double head;
    } heads[] = {{"h0_equilibrio", found.h0},
                 {"h_antes_irrigacao", *found.hBefore},
                 {"h_dia_N", *found.hCheckDay},
                 {"raizes", found.rootZone}};
    for (const auto &row : heads) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(numberIn(values[QString::fromUtf8(row.name)], QLatin1Char('.')), row.head);
    }
    EXPECT_EQ(values["atende"], QStringLiteral("nao"));  // the panel's "Não atende"
    EXPECT_EQ(values["ciclos_ate_1mm"], QString::number(*found.cyclesTo1mm));
    // The spacing "Usar" would type, in the file's notation.
    auto *panel = control<EquilibriumPanel>("EquilibriumBox");
    EXPECT_EQ(values["L_maximo"],
              QString(panel->spacingText()).replace(QString::fromStdString(form.simulation().decimalSeparator()), "."));
    EXPECT_EQ(values["L_maximo"], QStringLiteral("33.49"));
    EXPECT_TRUE(exported.more.empty());  // no run kept for comparison
}

// A run kept for comparison follows the run's own tables: its inputs as its
// last tick read them, then its heads, each table's first column naming it.
TEST_F(DataExportTest, AKeptRunFollowsWithItsOwnInputsAndHeads)
{
    ligarWithoutTimer();
    tick(300);
    const std::vector<ModelRow> kept = model;
    form.session().keepReference();
    edit("Edit4")->setText(QStringLiteral("25"));
    form.Button3Click();
    model.clear();
    tick(200);
    ASSERT_TRUE(answered());

    const ExportedFile exported = readExport(exportAs("comparada.csv", FileMenu::csvFilter()), QLatin1Char(','));
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(exported.heads.size(), 1 + model.size());
    ASSERT_EQ(exported.more.size(), 2u);
    const std::vector<QStringList> &inputs = exported.more[0];
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs[0], QStringList({"referencia_entrada", "valor", "unidade"}));
    EXPECT_EQ(inputs[1], QStringList({"L", "38", "m"}));
    EXPECT_EQ(exported.inputs[1], QStringList({"L", "25", "m"}));
    EXPECT_EQ(inputs.size(), exported.inputs.size());
    const std::vector<QStringList> &heads = exported.more[1];
    ASSERT_EQ(heads.size(), 1 + kept.size());
    EXPECT_EQ(heads[0], QStringList({"referencia_dias", "ht", "h0", "irrigacoes"}));
    for (std::size_t r = 1; r < heads.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(numberIn(heads[r][0], QLatin1Char('.')), kept[r - 1].day);
        EXPECT_EQ(numberIn(heads[r][1], QLatin1Char('.')), kept[r - 1].ht);
    }
}

TEST_F(DataExportTest, PlanilhaReadBackWithSemicolonAndCommaGivesTheCsvNumbers)
{
    ligarWithoutTimer();
    tick(1000);
    ASSERT_TRUE(answered());
    const ExportedFile csv = readExport(exportAs("dados.csv", FileMenu::csvFilter()), QLatin1Char(','));
    const ExportedFile planilha =
        readExport(exportAs("planilha.csv", FileMenu::planilhaFilter()), QLatin1Char(';'));
    EXPECT_TRUE(reports.empty());

    EXPECT_TRUE(planilha.byteOrderMark);
    EXPECT_FALSE(planilha.bytes.contains('.'));  // the decimal comma everywhere
    EXPECT_FALSE(csv.bytes.contains(';'));
    expectRowsFromTheModel(planilha, QLatin1Char(','));
    const struct {
        const char *table;
        const std::vector<QStringList> &fromCsv;
        const std::vector<QStringList> &fromPlanilha;
    } tables[] = {{"inputs", csv.inputs, planilha.inputs},
                  {"heads", csv.heads, planilha.heads},
                  {"analysis", csv.analysis, planilha.analysis}};
    for (const auto &t : tables) {
        SCOPED_TRACE(t.table);
        ASSERT_EQ(t.fromPlanilha.size(), t.fromCsv.size());
        ASSERT_GT(t.fromCsv.size(), 1u);
        EXPECT_EQ(t.fromPlanilha[0], t.fromCsv[0]);
        for (std::size_t r = 1; r < t.fromCsv.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            ASSERT_EQ(t.fromPlanilha[r].size(), t.fromCsv[r].size());
            for (qsizetype f = 0; f < t.fromCsv[r].size(); ++f) {
                const QString &plain = t.fromCsv[r][f];
                bool isNumber = false;
                const double value = plain.toDouble(&isNumber);
                if (isNumber)
                    EXPECT_EQ(numberIn(t.fromPlanilha[r][f], QLatin1Char(',')), value) << plain.toStdString();
                else
                    EXPECT_EQ(t.fromPlanilha[r][f], plain);
            }
        }
    }
}

TEST_F(DataExportTest, TheDialogOffersTheDialectOfTheDecimalSeparatorAndTheChoiceIsKept)
{
    const struct {
        const char *separator;
        int chosen;  // the filter picked in the dialog; -1 leaves the one offered
        bool planilha;
    } cases[] = {
        {",", -1, true}, {".", -1, false}, {",", 1, false}, {".", 0, true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " chosen " + std::to_string(c.chosen));
        form.simulation().setDecimalSeparator(c.separator);
        const QString name = QStringLiteral("dados-%1").arg(++n);  // no suffix typed
        std::vector<FileMenu::FileRequest> requests;
        actions().setFileChooser([&](FileMenu::FileRequest &request) {
            requests.push_back(request);
            if (c.chosen >= 0)
                request.selectedFilter = request.filters.value(c.chosen);
            return dir.filePath(name);
        });
        QTest::keySequence(edit("Edit4"), QKeySequence(Qt::CTRL | Qt::Key_E));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].caption, QStringLiteral("Exportar dados"));
        EXPECT_EQ(requests[0].filters, QStringList({FileMenu::planilhaFilter(), FileMenu::csvFilter()}));
        EXPECT_EQ(requests[0].selectedFilter, std::string_view(c.separator) == ","
                                                  ? FileMenu::planilhaFilter()
                                                  : FileMenu::csvFilter());
        const ExportedFile written = readExport(dir.filePath(name + ".csv"), QLatin1Char(c.planilha ? ';' : ','));
        EXPECT_EQ(written.byteOrderMark, c.planilha);
        ASSERT_FALSE(written.heads.empty());
        EXPECT_EQ(written.heads[0].size(), 4);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(DataExportTest, ALongRunExportsEveryStoredPointWithItsOwnTick)
{
    // Far more ticks than the history keeps stretches: it thins itself.
    const int index = control<QComboBox>("SpeedBox")->findData(100);
    ASSERT_GE(index, 0);
    control<QComboBox>("SpeedBox")->setCurrentIndex(index);
    ligarWithoutTimer();
    tick(400);
    ASSERT_EQ(model.size(), 40000u);
    const HeadHistory &heads = form.hydrographData().heads();
    ASSERT_GT(heads.pointsPerBucket(), 1u);
    std::size_t stored = 0;
    heads.forEachPoint(0, [&stored](const HeadHistory::Point &) { ++stored; });

    const ExportedFile exported = readExport(exportAs("longo.csv", FileMenu::csvFilter()), QLatin1Char(','));
    ASSERT_EQ(exported.heads.size(), 1 + stored);
    EXPECT_LT(stored, model.size());
    expectRowsFromTheModel(exported, QLatin1Char('.'));
    // Every peak and trough of the run is among them, with its own h0 and count.
    const auto byHead = [](const ModelRow &a, const ModelRow &b) { return a.ht < b.ht; };
    for (const ModelRow &extreme : {*std::max_element(model.begin(), model.end(), byHead),
                                    *std::min_element(model.begin(), model.end(), byHead)}) {
        SCOPED_TRACE(extreme.day);
        const bool found = std::any_of(exported.heads.begin() + 1, exported.heads.end(), [&](const QStringList &row) {
            return row[0].toDouble() == extreme.day && row[1].toDouble() == extreme.ht;
        });
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(exported.heads.back()[0].toDouble(), model.back().day);
}

TEST_F(DataExportTest, WithoutAnAnswerForTheInputsAsTheyStandTheAnalysisValuesAreEmpty)
{
    ligarWithoutTimer();
    tick(20);
    ASSERT_TRUE(answered());
    const struct {
        const char *label;
        const char *box;
        const char *text;
        bool waitForTheAnswer;
    } cases[] = {
        {"still computing", "Edit4", "30", false},
        {"a failing input", "Edit5", "abc", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        edit(c.box)->setText(QString::fromUtf8(c.text));
        if (c.waitForTheAnswer)
            ASSERT_TRUE(answered());
        else
            ASSERT_TRUE(form.analysis().computing());
        const ExportedFile exported =
            readExport(exportAs("dados.csv", FileMenu::csvFilter()), QLatin1Char(','));
        EXPECT_EQ(exported.heads.size(), 21u);
        ASSERT_EQ(exported.analysis.size(), 8u);
        for (std::size_t r = 1; r < exported.analysis.size(); ++r) {
            SCOPED_TRACE(exported.analysis[r][0].toStdString());
            EXPECT_EQ(exported.analysis[r].value(1, QStringLiteral("?")), QString());
        }
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(DataExportTest, AFailedExportIsReportedAndLeavesTheOldFileAsItWas)
{
    const QString old = file("dados.csv");
    {
        QFile out(old);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("antigo\n");
    }
    const auto content = [&old] {
        QFile in(old);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
    };

    // A folder that does not exist.
    const QString missing = file("sem-pasta/dados.csv");
    EXPECT_FALSE(actions().exportData(missing, kCsv));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, QStringLiteral("Exportar dados"));
    EXPECT_TRUE(reports[0].text.contains(missing)) << reports[0].text.toStdString();

    // A write failing half-way (a full disk): the old file stays, no leftovers.
    EXPECT_THROW(writeCsvFile(old, kCsv,
                              [](CsvOutput &out) {
                                  out.plain("novo");
                                  out.endRecord();
                                  out.flush();
                                  throw OutputError("dados.csv", "disco cheio");
                              }),
                 OutputError);
    EXPECT_EQ(content(), QByteArray("antigo\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"dados.csv"}));

    // And a good export then replaces it.
    ASSERT_TRUE(actions().exportData(old, kCsv));
    EXPECT_TRUE(content().startsWith("entrada,valor,unidade\nL,38,m\n"));
    EXPECT_TRUE(content().contains(",\n\ndias,ht,h0,irrigacoes\n"));
}

}  // namespace
}  // namespace vadorim::testing
