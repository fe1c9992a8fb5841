#include "platform/profile/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace profile {

namespace {

// A save holds the lock for one write and sync of a small file; a holder
// slower than this is stuck, and waiting longer would freeze the program.
constexpr std::chrono::milliseconds kPatience{1000};
// A writer saving key after key takes the lock back within a fraction of a
// millisecond of giving it up: a waiter that slept longer between tries
// would seldom find it free, and be kept out until its patience ran out.
constexpr std::chrono::milliseconds kNap{1};

}  // namespace

DirectoryLock::DirectoryLock(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() + kNap > deadline) break;
        std::this_thread::sleep_for(kNap);
    }
    ::close(fd);
}

DirectoryLock::~DirectoryLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace profile
