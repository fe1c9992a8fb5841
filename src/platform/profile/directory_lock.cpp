#include "platform/profile/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace profile {

namespace {

// A save holds the lock for one write and sync of a small file; a holder
// slower than this is stuck, and waiting longer would freeze the program.
constexpr std::chrono::milliseconds kPatience{1000};
constexpr std::chrono::milliseconds kLongestNap{16};

}  // namespace

DirectoryLock::DirectoryLock(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::chrono::milliseconds nap{1};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() + nap > deadline) break;
        std::this_thread::sleep_for(nap);
        nap = std::min(nap * 2, kLongestNap);
    }
    ::close(fd);
}

DirectoryLock::~DirectoryLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace profile
