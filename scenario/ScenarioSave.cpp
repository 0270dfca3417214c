// SPDX-License-Identifier: GPL-3.0-or-later
// Follows the links to the file to replace, looks at what is there, writes a
// uniquely named file in the same folder (a rename only replaces within one
// file system), flushes it to disk and renames it over the old one. Any
// failure on the way removes the new file.

#include "scenario/ScenarioSave.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "scenario/ScenarioBytes.h"
#include "scenario/ScenarioError.h"

namespace vadorim {

namespace {

using Problem = ScenarioError::Problem;

constexpr int kMostLinksFollowed = 40;   // as the system follows them in a path
constexpr int kMostNamesTried = 100;     // for the new file, should others be taken

[[noreturn]] void refuse(const std::string &path, const std::string &reason)
{
    throw ScenarioError(Problem::Unwritable, path,
                        Message{QT_TRANSLATE_NOOP("Messages", "não foi possível gravar: %1"), {reason}});
}

[[noreturn]] void refuseForError(const std::string &path, int error)
{
    refuse(path, std::strerror(error));
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

struct Destination {
    std::string path;  // the file itself, links followed
    bool exists = false;
    struct stat status {};
};

// What `path` names once its links are followed: a file that is there, or
// the name a new one will take.
Destination destinationOf(const std::string &path)
{
    Destination destination{path};
    for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
        if (::lstat(destination.path.c_str(), &destination.status) != 0) {
            if (errno != ENOENT)
                refuseForError(path, errno);
            return destination;
        }
        if (!S_ISLNK(destination.status.st_mode)) {
            destination.exists = true;
            return destination;
        }
        std::vector<char> link(std::size_t(destination.status.st_size > 0 ? destination.status.st_size : 255) + 1);
        const ssize_t length = ::readlink(destination.path.c_str(), link.data(), link.size());
        if (length < 0)
            refuseForError(path, errno);
        const std::string target(link.data(), std::size_t(length));
        destination.path = target.starts_with('/') ? target : folderOf(destination.path) + "/" + target;
    }
    refuseForError(path, ELOOP);
}

// The new file, removed again unless it has taken the old one's place.
class NewFile {
public:
    NewFile(const std::string &path, const Destination &destination) : path_(path)
    {
        // Created as a new file would be (the umask applies), then given an
        // existing file's permissions.
        const mode_t mode = destination.exists ? (destination.status.st_mode & 07777) : 0666;
        const auto seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        for (int attempt = 0; attempt < kMostNamesTried && fd_ < 0; ++attempt) {
            name_ = destination.path + "." + suffix(seed + std::uint64_t(attempt) * 7919 + std::uint64_t(::getpid()));
            fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                refuseForError(path_, errno);
        }
        if (fd_ < 0)
            refuseForError(path_, EEXIST);
        if (destination.exists && ::fchmod(fd_, mode) != 0) {
            const int error = errno;
            ::close(fd_);
            ::unlink(name_.c_str());
            refuseForError(path_, error);
        }
    }

    ~NewFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!placed_)
            ::unlink(name_.c_str());
    }

    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail(written < 0 ? errno : EIO);
            bytes.remove_prefix(std::size_t(written));
        }
        // On disk before it replaces anything; a file system that cannot
        // flush (EINVAL) writes through anyway.
        if (::fsync(fd_) != 0 && errno != EINVAL)
            fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            fail(errno);
    }

    void replace(const std::string &destination)
    {
        if (::rename(name_.c_str(), destination.c_str()) != 0)
            fail(errno);
        placed_ = true;
    }

private:
    [[noreturn]] void fail(int error) { refuseForError(path_, error); }

    static std::string suffix(std::uint64_t seed)
    {
        static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::string text;
        for (int k = 0; k < 6; ++k) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            text += kLetters[(seed >> 33) % 36];
        }
        return text;
    }

    std::string path_;  // as the user named it, for messages
    std::string name_;
    int fd_ = -1;
    bool placed_ = false;
};

}  // namespace

void saveScenarioBytes(const std::string &path, std::string_view bytes)
{
    if (path.empty())
        refuseForError(path, ENOENT);
    const Destination destination = destinationOf(path);
    if (destination.exists) {
        if (S_ISDIR(destination.status.st_mode))
            refuse(path, "Filename refers to a directory");
        if (const char *kind = otherKindOfFile(destination.status.st_mode))
            throw ScenarioError(Problem::Unwritable, path, Message{kind, {}});
        if (::access(destination.path.c_str(), W_OK) != 0)
            refuse(path, "Existing file " + path + " is not writable");
    }
    NewFile file(path, destination);
    file.write(bytes);
    file.replace(destination.path);
}

}  // namespace vadorim
