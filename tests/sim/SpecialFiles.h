// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of scenario reading need to put in a scenario's place: a
// named pipe, a socket, and a guard for a read that must never block. After
// its time limit the guard does what releases a blocked reader (an end of file
// written into the pipe), so a read that regresses into blocking fails its
// test instead of hanging it.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace vadorim::testing {

inline void makeFifo(const std::string &path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path << ": " << std::strerror(errno);
}

// A listening Unix socket at `path`; the returned descriptor keeps it open.
inline int makeSocket(const std::string &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(path.size(), sizeof address.sun_path) << path;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0) << std::strerror(errno);
    EXPECT_EQ(::listen(fd, 1), 0) << std::strerror(errno);
    return fd;
}

// Opens the named pipe at `path` for writing and closes it again: a reader
// blocked opening it or reading from it sees the end of the file. Tried for
// a while, as the reader may not hold the pipe yet.
inline void releaseReaderOf(const std::string &path)
{
    for (int attempt = 0; attempt < 300; ++attempt) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Calls `release` once `limit` has passed, unless the guard ends first.
class HangGuard {
public:
    HangGuard(std::chrono::milliseconds limit, std::function<void()> release)
        : thread_([this, limit, release = std::move(release)] {
              std::unique_lock lock(mutex_);
              if (ended_.wait_for(lock, limit, [this] { return done_; }))
                  return;
              fired_ = true;
              lock.unlock();
              release();
          })
    {
    }

    ~HangGuard()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }

    HangGuard(const HangGuard &) = delete;
    HangGuard &operator=(const HangGuard &) = delete;

    // Whether the limit passed and the release was needed.
    bool fired()
    {
        const std::lock_guard lock(mutex_);
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

}  // namespace vadorim::testing
