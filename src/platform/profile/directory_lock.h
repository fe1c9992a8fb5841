// Our processes saving files in one directory take turns: each holds this lock
// from reading a file again to renaming its new version into place, so that
// no one replaces the file with a version made before another's save and so
// loses that save's keys.
//
// The lock is flock(2) on the directory itself, opened read-only: nothing new
// appears in the user's directory, a read-only directory can be locked as
// well, and the kernel lets go of a holder that dies.  It is advisory; other
// programs ignore it, and the check just before the rename still covers them.
#pragma once

#include <string>

namespace profile {

class DirectoryLock {
public:
    // Waits a bounded time.  Where the lock cannot be had by then (a holder
    // that hangs, a file system without locks, no such directory), nothing is
    // held and the caller goes on without it.
    explicit DirectoryLock(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace profile
