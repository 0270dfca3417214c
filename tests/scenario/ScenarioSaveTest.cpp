// SPDX-License-Identifier: GPL-3.0-or-later
// Where a scenario is written: only a regular file is ever replaced (a folder,
// a named pipe or a socket in its place is refused and left as it was), a
// link is followed and stays a link, a file keeps its permissions, and a
// write that fails leaves the old file whole and no half-written one beside it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scenario/ScenarioFile.h"
#include "tests/sim/SpecialFiles.h"

namespace vadorim::testing {
namespace {

using Problem = ScenarioError::Problem;
namespace fs = std::filesystem;

Scenario sampleScenario()
{
    Scenario scenario;
    scenario.inputs = {"38", "0,5", "10", "5", "7", "1", "1", "3"};
    return scenario;
}

std::string contentsOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ScenarioSaveTest : public ::testing::Test {
protected:
    std::string file(const char *name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }

    std::string written(const char *name, const std::string &bytes) const
    {
        const std::string path = file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The names in the folder, so that a new file left behind shows.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto &entry : fs::directory_iterator(dir_.path().toStdString()))
            found.insert(entry.path().filename().string());
        return found;
    }

    // The refusal writing the sample scenario to `path` gives.
    static std::optional<ScenarioError> refusalOf(const std::string &path)
    {
        try {
            writeScenario(path, sampleScenario());
            ADD_FAILURE() << path << " was written";
        } catch (const ScenarioError &error) {
            return error;
        }
        return std::nullopt;
    }

    QTemporaryDir dir_;
};

TEST_F(ScenarioSaveTest, OnlyARegularFileIsReplaced)
{
    const std::string fifo = file("pipe.vadorim.json");
    makeFifo(fifo);
    const std::string socketPath = file("socket.vadorim.json");
    const int socket = makeSocket(socketPath);
    const std::string folder = file("pasta.vadorim.json");
    fs::create_directory(folder);
    const std::string linkToFifo = file("link.vadorim.json");
    fs::create_symlink(fifo, linkToFifo);

    const struct {
        std::string path;
        fs::file_type kind;  // what is there, and stays there
        const char *says;
    } cases[] = {
        {fifo, fs::file_type::fifo, "é um pipe nomeado (FIFO), não um arquivo comum"},
        {linkToFifo, fs::file_type::fifo, "é um pipe nomeado (FIFO), não um arquivo comum"},
        {socketPath, fs::file_type::socket, "é um socket, não um arquivo comum"},
        {folder, fs::file_type::directory, "não foi possível gravar: Filename refers to a directory"},
        {folder + "/", fs::file_type::directory, "não foi possível gravar: Filename refers to a directory"},
    };
    const std::set<std::string> before = names();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const auto refusal = refusalOf(c.path);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->problem(), Problem::Unwritable);
        EXPECT_EQ(std::string(refusal->what()), "cenário '" + c.path + "': " + c.says);
        EXPECT_EQ(fs::status(c.path).type(), c.kind);
    }
    EXPECT_TRUE(fs::is_symlink(linkToFifo));
    EXPECT_EQ(names(), before);
    ::close(socket);
}

TEST_F(ScenarioSaveTest, ALinkIsFollowedAndStaysALink)
{
    fs::create_directory(file("aulas"));
    const std::string target = written("aulas/aula.vadorim.json", "antigo");
    const std::string link = file("atalho.vadorim.json");
    fs::create_symlink("aulas/aula.vadorim.json", link);  // relative to the link's folder
    const std::string linkToLink = file("atalho2.vadorim.json");
    fs::create_symlink(link, linkToLink);
    const std::string dangling = file("nova.vadorim.json");
    fs::create_symlink("aulas/nova.vadorim.json", dangling);

    for (const std::string &path : {link, linkToLink}) {
        SCOPED_TRACE(path);
        fs::remove(target);
        std::ofstream(target) << "antigo";
        writeScenario(path, sampleScenario());
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(contentsOf(target), scenarioJson(sampleScenario()));
    }
    // A link to a file not there yet makes the file.
    writeScenario(dangling, sampleScenario());
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(contentsOf(file("aulas/nova.vadorim.json")), scenarioJson(sampleScenario()));

    // Links in a ring lead nowhere: refused, and left as they were.
    const std::string ring = file("anel.vadorim.json");
    fs::create_symlink(file("anel2.vadorim.json"), ring);
    fs::create_symlink(ring, file("anel2.vadorim.json"));
    const auto refusal = refusalOf(ring);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem(), Problem::Unwritable);
    EXPECT_EQ(std::string(refusal->what()),
              "cenário '" + ring + "': não foi possível gravar: " + std::strerror(ELOOP));
    EXPECT_TRUE(fs::is_symlink(ring));
}

TEST_F(ScenarioSaveTest, AFileKeepsItsPermissions)
{
    const mode_t umaskBefore = ::umask(022);
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
        SCOPED_TRACE(mode);
        const std::string path = written("aula.vadorim.json", "antigo");
        ::chmod(path.c_str(), mode);
        writeScenario(path, sampleScenario());
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, mode);
    }
    // A new file is made as any other: the umask takes its part.
    const std::string fresh = file("nova.vadorim.json");
    writeScenario(fresh, sampleScenario());
    struct stat made {};
    ASSERT_EQ(::stat(fresh.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, mode_t(0644));
    ::umask(umaskBefore);
}

TEST_F(ScenarioSaveTest, AFailedWriteKeepsTheOldFileWholeAndLeavesNothingBehind)
{
    const std::string path = written("aula.vadorim.json", "a aula de ontem");
    const std::set<std::string> before = names();

    // Files may grow no larger than a few bytes, as on a full disk: the write
    // fails part way (with EFBIG rather than the signal that would end the test).
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = limit;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto refusal = refusalOf(path);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->problem(), Problem::Unwritable);
    EXPECT_EQ(std::string(refusal->what()), "cenário '" + path + "': não foi possível gravar: " + std::strerror(EFBIG));
    EXPECT_EQ(contentsOf(path), "a aula de ontem");
    EXPECT_EQ(names(), before);

    // A write that succeeds leaves the one file too.
    writeScenario(path, sampleScenario());
    EXPECT_EQ(contentsOf(path), scenarioJson(sampleScenario()));
    EXPECT_EQ(names(), before);
}

TEST_F(ScenarioSaveTest, AFileThatMayNotBeWrittenIsLeftAlone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not deny anything to root";
    const std::string locked = written("trancado.vadorim.json", "antigo");
    ::chmod(locked.c_str(), 0444);
    const auto refusal = refusalOf(locked);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(std::string(refusal->what()), "cenário '" + locked + "': não foi possível gravar: Existing file " +
                                                locked + " is not writable");
    EXPECT_EQ(contentsOf(locked), "antigo");
}

}  // namespace
}  // namespace vadorim::testing
