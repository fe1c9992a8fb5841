#include "platform/profile/file_stamp.h"

#include <time.h>

namespace profile {

namespace {

constexpr int64_t kNsPerSecond = 1'000'000'000;

int64_t nanoseconds(const struct timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

}  // namespace

FileStamp FileStamp::of(const struct stat& status) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<uint64_t>(status.st_dev);
    stamp.inode = static_cast<uint64_t>(status.st_ino);
    stamp.size = static_cast<int64_t>(status.st_size);
    stamp.modifiedNs = nanoseconds(status.st_mtim);
    stamp.changedNs = nanoseconds(status.st_ctim);
    return stamp;
}

FileStamp FileStamp::ofPath(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return of(status);
}

StampClock::StampClock() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    startNs_ = nanoseconds(now);
}

bool StampClock::settles(const FileStamp& stamp) const {
    if (!stamp.exists) return true;
    // A file system that keeps whole seconds (or FAT's two) rounds times down,
    // so a later edit can carry the same time as an earlier one.
    int64_t granularity = stamp.changedNs % kNsPerSecond == 0 ? 2 * kNsPerSecond : 0;
    return stamp.changedNs + granularity < startNs_;
}

}  // namespace profile
