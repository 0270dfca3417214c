// SPDX-License-Identifier: GPL-3.0-or-later
// vadorim-sim: reads the options, runs the simulation and writes its CSV rows
// to standard output and, when asked, the chart to a file; or, with --analise,
// the analysis of the inputs; or, with --curva, their design curve. Exit
// status: 0 done, 1 a tick, the analysis or a point of the curve failed or the
// output could not be written, 2 a bad option, inputs that --analise refuses
// as no field can have them, or a --cenario file that could not be read (only
// the last is not followed by the hint to --help).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "sim/AnalysisRows.h"
#include "analysis/CycleRun.h"
#include "translations/Language.h"
#include "translations/Wording.h"
#include "sim/ChartCsv.h"
#include "csv/CsvOutput.h"
#include "sim/CurveRows.h"
#include "sim/SimOptions.h"
#include "sim/SimRun.h"
#include "sim/UsageText.h"
#include "userlocale/UserLocale.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kRunFailed = 1;
constexpr int kBadOption = 2;

// A text of vadorim-sim's own in the language in use, in UTF-8.
std::string said(const char *text)
{
    return vadorim::translate("vadorim-sim", text).toStdString();
}

std::string standardOutput()
{
    return said(QT_TRANSLATE_NOOP("vadorim-sim", "a saída padrão"));
}

// A bad option: its message, then the hint to --help.
int refused(const vadorim::OptionError &error)
{
    std::fprintf(stderr, "vadorim-sim: %s\n%s\n", error.what(),
                 said(QT_TRANSLATE_NOOP("vadorim-sim", "Use vadorim-sim --help para ver as opções.")).c_str());
    return kBadOption;
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

int runProgram(int argc, char **argv)
{
    using namespace vadorim;

    // The language first, so every message after it is worded in it.
    const std::span<const char *const> args{argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)};
    SimOptions options;
    try {
        useLanguage(languageOption(args).value_or(Language::Portuguese));
        options = parseOptions(args);
    } catch (const ScenarioFileError &error) {
        std::fprintf(stderr, "vadorim-sim: %s\n", error.what());
        return kBadOption;
    } catch (const OptionError &error) {
        return refused(error);
    }
    if (options.version) {
        std::fputs("vadorim " VADORIM_RELEASE "\n", stdout);
        return std::fflush(stdout) == 0 ? kSuccess : kRunFailed;
    }
    if (options.help) {
        const std::string usage = said(usageText());
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return std::fflush(stdout) == 0 ? kSuccess : kRunFailed;
    }

    const std::string separator = options.decimalSeparator ? *options.decimalSeparator : userDecimalSeparator();
    try {
        options.conventions = conventionsOf(options, separator);
    } catch (const OptionError &error) {
        return refused(error);
    }

    if (options.analysis) {
        // Inputs of a field that cannot exist are refused as a bad option is:
        // the tick would run with them, but there is nothing to analyse.
        try {
            checkFieldCanExist(analysisInputsOf(options, separator), true);
        } catch (const AnalysisError &failure) {
            return refused(OptionError(worded(failure.message()).toStdString()));
        }
        CsvOutput rows(stdout, standardOutput(), options.format);
        return writeAnalysisReport(rows, stderr, options, separator) ? kSuccess : kRunFailed;
    }

    if (options.curve) {
        DesignCurveRange range;
        try {
            range = curveRange(*options.curve, separator);
        } catch (const OptionError &error) {
            return refused(error);
        }
        CsvOutput rows(stdout, standardOutput(), options.format);
        return writeCurveRows(rows, stderr, options, range, separator) ? kSuccess : kRunFailed;
    }

    // Opened before the run, so a path that cannot be written is refused at once.
    std::unique_ptr<std::FILE, FileCloser> chartFile;
    if (options.chartOut) {
        chartFile.reset(std::fopen(options.chartOut->c_str(), "wb"));
        if (!chartFile) {
            const int error = errno;
            std::fprintf(stderr, "vadorim-sim: %s\n",
                         fillMessage(said(QT_TRANSLATE_NOOP("vadorim-sim", "--chart-out: não foi possível abrir %1: %2")),
                                     {"'" + *options.chartOut + "'", std::strerror(error)})
                             .c_str());
            return kBadOption;
        }
    }

    SimRun run(options, separator);
    std::optional<TickFailure> failure;
    std::string rowsError;
    try {
        CsvOutput rows(stdout, standardOutput(), options.format);
        failure = run.run(rows);
        rows.flush();
    } catch (const OutputError &error) {
        // The rows are lost, but the chart the run reached is still written.
        rowsError = worded(error.message()).toStdString();
    }

    if (chartFile) {
        const std::string name = "'" + *options.chartOut + "'";
        CsvOutput chart(chartFile.get(), name, options.format);
        writeChartCsv(chart, run.chart());
        chart.flush();
        if (std::fclose(chartFile.release()) != 0)
            throw OutputError(name, std::strerror(errno));
    }

    if (!rowsError.empty()) {
        std::fprintf(stderr, "vadorim-sim: %s\n", rowsError.c_str());
        return kRunFailed;
    }
    if (failure) {
        std::fprintf(stderr, "tick %lld: %s\n", static_cast<long long>(failure->tick),
                     worded(failure->message).toStdString().c_str());
        return kRunFailed;
    }
    return kSuccess;
}

}  // namespace

int main(int argc, char **argv)
{
    try {
        return runProgram(argc, argv);
    } catch (const vadorim::OutputError &error) {
        std::fprintf(stderr, "vadorim-sim: %s\n", vadorim::worded(error.message()).toStdString().c_str());
        return kRunFailed;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "vadorim-sim: %s\n", error.what());
        return kRunFailed;
    }
}
