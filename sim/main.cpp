// vadorim-sim: reads the options, runs the simulation and writes its CSV rows
// to standard output and, when asked, the chart to a file; or, with --analise,
// the analysis of the inputs. Exit status: 0 done, 1 a tick or the analysis
// failed or the output could not be written, 2 a bad option.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "AnalysisReport.h"
#include "ChartCsv.h"
#include "CsvOutput.h"
#include "SimOptions.h"
#include "SimRun.h"
#include "UsageText.h"
#include "UserLocale.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kRunFailed = 1;
constexpr int kBadOption = 2;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

int runProgram(int argc, char **argv)
{
    using namespace vadorim;

    SimOptions options;
    try {
        options = parseOptions({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    } catch (const OptionError &error) {
        std::fprintf(stderr, "vadorim-sim: %s\nUse vadorim-sim --help para ver as opções.\n", error.what());
        return kBadOption;
    }
    if (options.version) {
        std::fputs("vadorim " VADORIM_RELEASE "\n", stdout);
        return std::fflush(stdout) == 0 ? kSuccess : kRunFailed;
    }
    if (options.help) {
        const auto usage = usageText();
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return std::fflush(stdout) == 0 ? kSuccess : kRunFailed;
    }

    if (options.analysis) {
        const std::string separator = options.decimalSeparator ? *options.decimalSeparator : userDecimalSeparator();
        CsvOutput rows(stdout, "a saída padrão", options.format);
        return writeAnalysisReport(rows, stderr, options, separator) ? kSuccess : kRunFailed;
    }

    // Opened before the run, so a path that cannot be written is refused at once.
    std::unique_ptr<std::FILE, FileCloser> chartFile;
    if (options.chartOut) {
        chartFile.reset(std::fopen(options.chartOut->c_str(), "wb"));
        if (!chartFile) {
            std::fprintf(stderr, "vadorim-sim: --chart-out: não foi possível abrir '%s': %s\n",
                         options.chartOut->c_str(), std::strerror(errno));
            return kBadOption;
        }
    }

    const std::string separator = options.decimalSeparator ? *options.decimalSeparator : userDecimalSeparator();
    SimRun run(options, separator);
    std::optional<TickFailure> failure;
    std::string rowsError;
    try {
        CsvOutput rows(stdout, "a saída padrão", options.format);
        failure = run.run(rows);
        rows.flush();
    } catch (const OutputError &error) {
        // The rows are lost, but the chart the run reached is still written.
        rowsError = error.what();
    }

    if (chartFile) {
        const std::string name = "'" + *options.chartOut + "'";
        CsvOutput chart(chartFile.get(), name, options.format);
        writeChartCsv(chart, run.chart());
        chart.flush();
        if (std::fclose(chartFile.release()) != 0)
            throw OutputError("falha ao gravar " + name + ": " + std::strerror(errno));
    }

    if (!rowsError.empty()) {
        std::fprintf(stderr, "vadorim-sim: %s\n", rowsError.c_str());
        return kRunFailed;
    }
    if (failure) {
        std::fprintf(stderr, "tick %lld: %s\n", static_cast<long long>(failure->tick), failure->message.c_str());
        return kRunFailed;
    }
    return kSuccess;
}

}  // namespace

int main(int argc, char **argv)
{
    try {
        return runProgram(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "vadorim-sim: %s\n", error.what());
        return kRunFailed;
    }
}
