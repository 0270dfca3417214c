// SPDX-License-Identifier: GPL-3.0-or-later
// Looks at the path with stat, opens it without waiting, looks again at what
// was opened, and reads in pieces until the end or one byte past the limit.
// Each refusal says what the path is or why it could not be reached.

#include "scenario/ScenarioBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "scenario/ScenarioError.h"

namespace vadorim {

namespace {

using Problem = ScenarioError::Problem;

constexpr std::size_t kReadPiece = 64 * 1024;  // bytes

[[noreturn]] void refuse(Problem problem, const std::string &path, const char *text,
                         std::vector<std::string> values = {})
{
    throw ScenarioError(problem, path, Message{text, std::move(values)});
}

void refuseUnlessRegular(mode_t mode, const std::string &path)
{
    if (const char *kind = otherKindOfFile(mode))
        refuse(Problem::Unreadable, path, kind);
}

// The path could not be looked at (`opening` false) or opened, for the
// reason `error`.
[[noreturn]] void refuseUnreachable(int error, const std::string &path, bool opening)
{
    switch (error) {
    case ENOENT:
        refuse(Problem::Missing, path, QT_TRANSLATE_NOOP("Messages", "o arquivo não existe"));
    case ENOTDIR:
        refuse(Problem::Missing, path, QT_TRANSLATE_NOOP("Messages", "uma parte do caminho não é uma pasta"));
    case EACCES:
        // stat needs only to pass through the folders; open needs to read the file too.
        if (opening)
            refuse(Problem::Unreadable, path, QT_TRANSLATE_NOOP("Messages", "permissão negada para ler o arquivo"));
        refuse(Problem::Unreadable, path,
               QT_TRANSLATE_NOOP("Messages", "permissão negada para entrar numa das pastas do caminho"));
    case ELOOP:
        refuse(Problem::Unreadable, path,
               QT_TRANSLATE_NOOP("Messages", "o caminho tem um laço de links simbólicos"));
    default:
        refuse(Problem::Unreadable, path, QT_TRANSLATE_NOOP("Messages", "não foi possível abrir: %1"),
               {std::strerror(error)});
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

const char *otherKindOfFile(mode_t mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return QT_TRANSLATE_NOOP("Messages", "é uma pasta, não um arquivo");
    if (S_ISFIFO(mode))
        return QT_TRANSLATE_NOOP("Messages", "é um pipe nomeado (FIFO), não um arquivo comum");
    if (S_ISSOCK(mode))
        return QT_TRANSLATE_NOOP("Messages", "é um socket, não um arquivo comum");
    if (S_ISCHR(mode))
        return QT_TRANSLATE_NOOP("Messages", "é um dispositivo de caracteres, não um arquivo comum");
    if (S_ISBLK(mode))
        return QT_TRANSLATE_NOOP("Messages", "é um dispositivo de blocos, não um arquivo comum");
    return QT_TRANSLATE_NOOP("Messages", "não é um arquivo comum");
}

std::string streamBytes(int fd, const std::string &name, std::size_t limit)
{
    std::string bytes;
    while (bytes.size() <= limit) {
        const std::size_t start = bytes.size();
        bytes.resize(start + std::min(kReadPiece, limit + 1 - start));
        const ssize_t got = ::read(fd, bytes.data() + start, bytes.size() - start);
        bytes.resize(start + std::size_t(std::max<ssize_t>(got, 0)));
        if (got > 0)
            continue;
        if (got == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        // A stream left non-blocking by whoever shares it: wait until it has bytes.
        if (error == EAGAIN || error == EWOULDBLOCK) {
            pollfd ready{fd, POLLIN, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        refuse(Problem::Unreadable, name, QT_TRANSLATE_NOOP("Messages", "não foi possível ler: %1"),
               {std::strerror(error)});
    }
    return bytes;
}

std::string regularFileBytes(const std::string &path, std::size_t limit)
{
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0)
        refuseUnreachable(errno, path, false);
    refuseUnlessRegular(found.st_mode, path);

    // Without waiting: should a pipe have taken the file's place since it was
    // looked at, the open returns at once and the check below refuses it. On
    // a regular file the flag changes nothing, so the reads need no clearing of it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        refuseUnreachable(errno, path, true);
    const FileDescriptor file(fd);
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        refuse(Problem::Unreadable, path, QT_TRANSLATE_NOOP("Messages", "não foi possível abrir: %1"),
               {std::strerror(errno)});
    refuseUnlessRegular(opened.st_mode, path);
    return streamBytes(file.get(), path, limit);
}

}  // namespace vadorim
