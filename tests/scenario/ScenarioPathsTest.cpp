// SPDX-License-Identifier: GPL-3.0-or-later
// Where a scenario is read from: only a regular file is opened, and anything
// else in its place (a folder, a named pipe, a socket, a device) is refused at
// once by what it is; a path that cannot be reached says why; no more is read
// than a scenario may hold, whatever the file or the stream claims.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "scenario/ScenarioFile.h"
#include "tests/sim/SpecialFiles.h"

namespace vadorim::testing {
namespace {

using Problem = ScenarioError::Problem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPromptly = 1s;

// The error reading `path` gives, within kPromptly; a read that blocks past
// it is let go by `release`.
std::optional<ScenarioError> refusalOf(const std::string &path, std::function<void()> release = [] {})
{
    const auto start = Clock::now();
    std::optional<ScenarioError> refusal;
    {
        HangGuard guard(kPromptly, std::move(release));
        try {
            readScenario(path);
            ADD_FAILURE() << path << " was read as a scenario";
        } catch (const ScenarioError &error) {
            refusal = error;
        }
        EXPECT_FALSE(guard.fired()) << path << ": the read blocked";
    }
    EXPECT_LT(Clock::now() - start, kPromptly) << path;
    return refusal;
}

const std::string kScenario =
    R"({"versao": 1, "modo": "chuva", "entradas": {"L": "38", "K": "0,5", "R": "10", "mi": "5", "TR": "7", "D": "1", "P": "1", "N": "3"}})";

class ScenarioPathsTest : public ::testing::Test {
protected:
    std::string file(const char *name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    std::string folder() const { return dir_.path().toStdString(); }

    std::string written(const char *name, const std::string &bytes) const
    {
        const std::string path = file(name);
        std::FILE *out = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        return path;
    }

    QTemporaryDir dir_;
};

TEST_F(ScenarioPathsTest, WhatIsNotARegularFileIsRefusedAtOnceByWhatItIs)
{
    const std::string fifo = file("pipe.vadorim.json");
    makeFifo(fifo);
    const std::string link = file("link.vadorim.json");
    std::filesystem::create_symlink(fifo, link);
    const std::string socketPath = file("socket.vadorim.json");
    const int socket = makeSocket(socketPath);
    // A pipe someone holds open for writing and never writes to: only closing
    // that writer would end a read of it.
    const std::string heldFifo = file("held.vadorim.json");
    makeFifo(heldFifo);
    int writer = ::open(heldFifo.c_str(), O_RDWR | O_CLOEXEC);

    const struct {
        std::string path;
        const char *says;
    } cases[] = {
        {folder(), "é uma pasta, não um arquivo"},
        {fifo, "é um pipe nomeado (FIFO), não um arquivo comum"},
        {link, "é um pipe nomeado (FIFO), não um arquivo comum"},
        {heldFifo, "é um pipe nomeado (FIFO), não um arquivo comum"},
        {socketPath, "é um socket, não um arquivo comum"},
        {"/dev/zero", "é um dispositivo de caracteres, não um arquivo comum"},
        {"/dev/null", "é um dispositivo de caracteres, não um arquivo comum"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto release = [&, path = c.path] {
            if (path == heldFifo) {
                ::close(writer);
                writer = -1;
            } else {
                releaseReaderOf(fifo);
            }
        };
        const auto refusal = refusalOf(c.path, release);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->problem(), Problem::Unreadable);
        EXPECT_EQ(refusal->path(), c.path);
        EXPECT_EQ(std::string(refusal->what()), "cenário '" + c.path + "': " + c.says);
    }
    if (writer >= 0)
        ::close(writer);
    ::close(socket);
}

TEST_F(ScenarioPathsTest, APathThatCannotBeReachedSaysWhy)
{
    const std::string plain = written("texto.txt", "L=38");
    const std::string loop = file("laco.vadorim.json");
    std::filesystem::create_symlink(file("volta.vadorim.json"), loop);
    std::filesystem::create_symlink(loop, file("volta.vadorim.json"));
    const std::string selfLoop = file("si.vadorim.json");
    std::filesystem::create_symlink(selfLoop, selfLoop);
    const std::string dangling = file("solto.vadorim.json");
    std::filesystem::create_symlink(file("sumiu.vadorim.json"), dangling);

    const struct {
        std::string path;
        Problem problem;
        const char *says;
    } cases[] = {
        {file("nao-existe.vadorim.json"), Problem::Missing, "o arquivo não existe"},
        {dangling, Problem::Missing, "o arquivo não existe"},
        {plain + "/aula.vadorim.json", Problem::Missing, "uma parte do caminho não é uma pasta"},
        {loop, Problem::Unreadable, "o caminho tem um laço de links simbólicos"},
        {selfLoop + "/aula.vadorim.json", Problem::Unreadable, "o caminho tem um laço de links simbólicos"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto refusal = refusalOf(c.path);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->problem(), c.problem);
        EXPECT_EQ(std::string(refusal->what()), "cenário '" + c.path + "': " + c.says);
    }
}

TEST_F(ScenarioPathsTest, PermissionDeniedIsNamedAsSuch)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not deny anything to root";
    const std::string locked = written("trancado.vadorim.json", kScenario);
    ::chmod(locked.c_str(), 0);
    const std::string closedFolder = file("fechada");
    std::filesystem::create_directory(closedFolder);
    const std::string inside = closedFolder + "/aula.vadorim.json";
    written("fechada/aula.vadorim.json", kScenario);
    ::chmod(closedFolder.c_str(), 0);

    const struct {
        std::string path;
        const char *says;
    } cases[] = {
        {locked, "permissão negada para ler o arquivo"},
        {inside, "permissão negada para entrar numa das pastas do caminho"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto refusal = refusalOf(c.path);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->problem(), Problem::Unreadable);
        EXPECT_EQ(std::string(refusal->what()), "cenário '" + c.path + "': " + c.says);
    }
    ::chmod(closedFolder.c_str(), 0700);  // so that the folder can be removed
}

TEST_F(ScenarioPathsTest, AFileIsReadToItsEndNotToTheSizeItReports)
{
    // A file of /proc reports a size of 0 but has text: it is read, and found
    // not to be JSON, rather than taken for empty.
    const auto refusal = refusalOf("/proc/self/status");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem(), Problem::NotJson) << refusal->what();
    EXPECT_EQ(readScenario(written("aula.vadorim.json", kScenario)).rain, true);
}

// A stream that is never closed: its writer keeps sending until the reader
// goes away.
class EndlessStream {
public:
    EndlessStream()
    {
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_), 0);
        writer_ = std::thread([fd = ends_[1]] {
            const std::string piece(4096, ' ');
            while (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) > 0) {
            }
        });
    }
    ~EndlessStream()
    {
        ::shutdown(ends_[0], SHUT_RDWR);
        writer_.join();
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    int readEnd() const { return ends_[0]; }

private:
    int ends_[2] = {-1, -1};
    std::thread writer_;
};

TEST_F(ScenarioPathsTest, AStreamIsReadNoFurtherThanAScenarioMayHold)
{
    // A scenario piped in and closed reads as from its file.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ASSERT_EQ(::write(pipeEnds[1], kScenario.data(), kScenario.size()), ssize_t(kScenario.size()));
    ::close(pipeEnds[1]);
    EXPECT_EQ(readScenarioStream(pipeEnds[0], "-"), readScenario(written("aula.vadorim.json", kScenario)));
    ::close(pipeEnds[0]);

    // Endless bytes, from a device or from a writer that never stops, are
    // refused once the limit is passed.
    const int zeros = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    EndlessStream endless;
    for (const int fd : {zeros, endless.readEnd()}) {
        SCOPED_TRACE(fd == zeros ? "/dev/zero" : "endless writer");
        const auto start = Clock::now();
        try {
            readScenarioStream(fd, "-");
            ADD_FAILURE() << "read as a scenario";
        } catch (const ScenarioError &error) {
            EXPECT_EQ(error.problem(), Problem::TooLarge) << error.what();
            EXPECT_EQ(std::string(error.what()), "cenário '-': o arquivo passa de 1 MB e não é um cenário");
        }
        EXPECT_LT(Clock::now() - start, kPromptly);
    }
    ::close(zeros);
}

}  // namespace
}  // namespace vadorim::testing
