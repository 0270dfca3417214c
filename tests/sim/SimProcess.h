// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built vadorim-sim as a child process and hands back what it wrote
// and how it ended, with a small reader for its CSV output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vadorim::testing {

struct SimResult {
    int status = -1;  // exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs vadorim-sim with `args`. The environment is this process's with the
// locale variables replaced by `locale` (LC_ALL), so the default decimal
// separator does not depend on who runs the tests; an empty `locale` leaves
// every locale variable unset but those in `extraEnvironment`. The standard
// input is the file at `standardInput`.
SimResult runSim(const std::vector<std::string> &args, const std::string &locale = "C",
                 const std::vector<std::string> &extraEnvironment = {},
                 const std::string &standardInput = "/dev/null");

using CsvRecord = std::vector<std::string>;

// Splits CSV text into records, undoing RFC 4180 quoting; `separator` is the
// field separator (`;` in the planilha format).
std::vector<CsvRecord> parseCsv(std::string_view text, char separator = ',');

// The rows of a tick run, the header checked and dropped.
std::vector<CsvRecord> tickRows(const SimResult &result);

// A printed number read back with from_chars; fails the test when it does not read.
double readDouble(const std::string &text);

// A fresh temporary directory, removed with its files when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

std::string readFile(const std::string &path);

// Column positions of a tick row.
enum TickColumn : std::size_t {
    kTick, kTempo, kIrrigacoes, kT, kH0, kHt, kAlpha, kDeq, kStepCount, kNPending, kControlesVisiveis, kLfTr, kLfN,
    kDias,
    kTickColumnCount,
};

}  // namespace vadorim::testing
