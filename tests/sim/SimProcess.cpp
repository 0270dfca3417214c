// SPDX-License-Identifier: GPL-3.0-or-later
// Starts vadorim-sim with its output in temporary files, waits for it, and
// reads its CSV back for the tests.

#include "tests/sim/SimProcess.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, copied entry by entry into the child's environment in runSim.
extern char **environ;

namespace vadorim::testing {

namespace {

// The output must start with exactly this line. Its fourteen names follow the TickColumn order, so
// row[kH0] reads the h0 field.
constexpr std::string_view kHeader =
    "tick,tempo,irrigacoes,t,h0,ht,alpha,Deq,StepCount,NPending,controles_visiveis,lf_tr,lf_n,dias";

// vadorim-sim is built into the same directory as the test programs. Looked up
// beside the running test rather than compiled in, so no build's path ends up
// in the objects (and a second clone's build reuses them from the cache).
const std::string &simPath()
{
    // Computed once, on first use. read_symlink throws if /proc/self/exe cannot be read.
    static const std::string path =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vadorim-sim").string();
    return path;
}

bool isLocaleVariable(std::string_view entry)
{
    // The "LC_" prefix covers LC_ALL and every category variable; each match is dropped from the
    // child's environment.
    return entry.starts_with("LC_") || entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=") ||
           entry.starts_with("LOCPATH=");
}

}  // namespace

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vadorim-sim-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place in the string's buffer, so after success `pattern`
    // holds the created directory's path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::string &path)
{
    // Binary mode keeps the bytes exactly as written, which the tests compare in full.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

SimResult runSim(const std::vector<std::string> &args, const std::string &locale,
                 const std::vector<std::string> &extraEnvironment, const std::string &standardInput)
{
    // The out and err files live in a directory of their own for each run, removed when runSim
    // returns, after they have been read.
    TempDir dir;
    const std::string outPath = dir.file("out");
    const std::string errPath = dir.file("err");

    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        if (!isLocaleVariable(*entry))
            environment.emplace_back(*entry);
    }
    // LC_ALL is added after the filtering and before `extraEnvironment`, so an extra entry can set
    // further locale variables.
    if (!locale.empty())
        environment.push_back("LC_ALL=" + locale);
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());

    // argv[0] is the program's path. The const_cast only meets posix_spawn's signature, and the
    // strings stay alive until the child has started.
    std::vector<char *> argv{const_cast<char *>(simPath().c_str())};
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    // The pointers aim into `environment`'s strings, so that vector must not change before
    // posix_spawn runs.
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child's standard input, output and error are opened by the spawn itself; output and
    // error are created with mode 0600 and truncated.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, standardInput.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, simPath().c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);

    SimResult result;
    // On a failed start the test is failed and status stays -1, with empty out and err.
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << simPath();
        return result;
    }
    int waitStatus = 0;
    // Waits with no time limit. A child killed by a signal leaves status at -1.
    waitpid(child, &waitStatus, 0);
    if (WIFEXITED(waitStatus))
        result.status = WEXITSTATUS(waitStatus);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

// A character-by-character state machine. Inside quotes, a doubled quote gives one quote and a
// single one closes the quoting. Outside, the separator ends a field and '\n' ends both the field
// and the record. For example, `a,"x""y"\n` gives one record {"a", `x"y`}.
std::vector<CsvRecord> parseCsv(std::string_view text, char separator)
{
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (quoted) {
            if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
                field += '"';
                ++k;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
        } else if (c == '\n') {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    EXPECT_FALSE(quoted) << "unterminated quoted field";
    // fieldStarted stays set after a separator or a character, so text such as "a,b" with no final
    // line break, or one ending in a separator, is reported; a record on such an unended line is
    // not returned.
    EXPECT_FALSE(fieldStarted || !field.empty()) << "last record not ended by a line break";
    return records;
}

std::vector<CsvRecord> tickRows(const SimResult &result)
{
    EXPECT_TRUE(result.out.starts_with(std::string(kHeader) + "\n")) << result.out.substr(0, 200);
    std::vector<CsvRecord> rows = parseCsv(result.out);
    // The first record is dropped even when the header check above has failed.
    if (!rows.empty())
        rows.erase(rows.begin());
    for (const CsvRecord &row : rows)
        EXPECT_EQ(row.size(), static_cast<std::size_t>(kTickColumnCount));
    return rows;
}

double readDouble(const std::string &text)
{
    double value = 0;
    // from_chars ignores the locale and reads only a point as the decimal mark. "0,5" stops at the
    // comma and fails the full-length check below; after a failed read, 0 is returned.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "not a number: '" << text << "'";
    return value;
}

}  // namespace vadorim::testing
