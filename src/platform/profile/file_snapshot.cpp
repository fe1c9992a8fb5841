#include "platform/profile/file_snapshot.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace profile {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Nothing, with errno telling why, when the file cannot be read in full.
std::optional<std::string> readAll(int fd, std::size_t expected) {
    std::string text;
    text.reserve(expected);
    char chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(chunk, static_cast<std::size_t>(got));
        if (text.size() > kMaxProfileBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
    }
}

// One attempt; fails (nullopt) when the file changed while we read it.
std::optional<FileSnapshot> tryRead(const std::string& path) {
    FileSnapshot snapshot;
    StampClock clock;
    // Non-blocking, so that a FIFO put in the file's place cannot stop us.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        int error = errno;
        snapshot.stamp = FileStamp::ofPath(path);
        snapshot.readable = error == ENOENT || error == ENOTDIR;
        if (!snapshot.readable) snapshot.error = error;
        snapshot.settled = clock.settles(snapshot.stamp);
        return snapshot;
    }
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0) return std::nullopt;
    snapshot.stamp = FileStamp::of(before);
    if (!S_ISREG(before.st_mode) || static_cast<std::size_t>(before.st_size) > kMaxProfileBytes) {
        snapshot.readable = false;
        snapshot.error = S_ISDIR(before.st_mode) ? EISDIR : S_ISREG(before.st_mode) ? EFBIG : EINVAL;
        snapshot.settled = clock.settles(snapshot.stamp);
        return snapshot;
    }
    std::optional<std::string> text = readAll(fd.get(), static_cast<std::size_t>(before.st_size));
    if (!text) {
        snapshot.readable = false;
        snapshot.error = errno;
        return snapshot;
    }
    struct stat after {};
    if (::fstat(fd.get(), &after) != 0 || !(FileStamp::of(after) == snapshot.stamp))
        return std::nullopt;
    snapshot.text = std::move(*text);
    snapshot.settled = clock.settles(snapshot.stamp);
    return snapshot;
}

}  // namespace

FileSnapshot readSnapshot(const std::string& path) {
    constexpr int kAttempts = 5;
    for (int attempt = 1; attempt < kAttempts; ++attempt)
        if (std::optional<FileSnapshot> snapshot = tryRead(path)) return std::move(*snapshot);
    // Someone keeps writing it: what we cannot read consistently we must not
    // replace.
    FileSnapshot busy;
    busy.stamp = FileStamp::ofPath(path);
    busy.readable = false;
    busy.error = EAGAIN;
    return busy;
}

bool stillCurrent(FileSnapshot& snapshot, const std::string& path) {
    StampClock clock;
    FileStamp now = FileStamp::ofPath(path);
    if (!(now == snapshot.stamp)) return false;
    // What could not even be looked at (a link that leads round in a circle)
    // has no stamp to tell its changes by.
    if (!snapshot.readable && !snapshot.stamp.exists) return false;
    if (snapshot.settled) return true;
    if (!snapshot.readable) return false;
    std::optional<FileSnapshot> fresh = tryRead(path);
    if (!fresh || !(fresh->stamp == snapshot.stamp) || !fresh->readable ||
        fresh->text != snapshot.text)
        return false;
    snapshot.settled = clock.settles(snapshot.stamp);
    return true;
}

}  // namespace profile
