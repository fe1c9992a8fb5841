#include "platform/profile/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <set>

#include "platform/kernel/file_attributes.h"
#include "platform/win16.h"

namespace profile {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp.";
constexpr long kLeftBehindAfterSeconds = 60;

std::string baseNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// As many links in a row as the kernel follows.
constexpr int kMostLinks = 40;

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // A write that takes nothing has found no room.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool isReadOnly(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 &&
           (kernel::dosAttributes(status.st_mode, baseNameOf(path)) & ATTR_READONLY) != 0;
}

void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary file of our own, removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        static unsigned counter = 0;
        std::string prefix = directoryOf(target) + "/." + baseNameOf(target) +
                             std::string(kTemporaryMark) + std::to_string(::getpid()) + ".";
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = prefix + std::to_string(++counter);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
    }
    ~TemporaryFile() {
        closeFile();
        if (!path_.empty() && !kept_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool closeFile() {
        if (fd_ < 0) return true;
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }
    void keep() { kept_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

// A temporary of ours that a process killed while it wrote left behind: its
// writer is gone, and it is old enough that no writer in another process
// namespace (where its number means nothing to us) can still be at work on it.
bool isLeftBehind(const std::string& directory, const std::string& name, std::string_view target) {
    if (!isTemporaryFor(name, target)) return false;
    std::size_t number = 1 + target.size() + kTemporaryMark.size();
    char* end = nullptr;
    long writer = std::strtol(name.c_str() + number, &end, 10);
    if (writer <= 0 || *end != '.' || ::kill(static_cast<pid_t>(writer), 0) == 0 || errno != ESRCH)
        return false;
    struct stat status {};
    return ::lstat((directory + "/" + name).c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           std::time(nullptr) - status.st_mtime > kLeftBehindAfterSeconds;
}

// Once a process, after its first replacement of a file: each crash in the
// middle of a save would otherwise leave one more file in the user's folder.
void removeLeftTemporaries(const std::string& target) {
    static std::set<std::string> swept;
    if (!swept.insert(target).second) return;
    const std::string directory = directoryOf(target);
    const std::string name = baseNameOf(target);
    DIR* entries = ::opendir(directory.c_str());
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries))
        if (isLeftBehind(directory, entry->d_name, name))
            ::unlink((directory + "/" + entry->d_name).c_str());
    ::closedir(entries);
}

}  // namespace

Replacement replaceFile(const std::string& path, std::string_view text,
                        const std::function<bool()>& stillCurrent, std::string* renamedFrom) {
    // errno is taken at once: the temporary's cleanup may change it.
    auto failed = [](int error) { return Replacement{ReplaceResult::Failed, error}; };
    std::optional<std::string> target = fileReplacedFor(path);
    if (!target) return failed(errno);
    if (isReadOnly(*target)) return failed(EACCES);
    TemporaryFile temporary(*target);
    if (!temporary.isOpen()) return failed(errno);

    struct stat old {};
    if (::stat(target->c_str(), &old) == 0 && ::fchmod(temporary.fd(), old.st_mode & 07777) != 0)
        return failed(errno);
    if (!writeAll(temporary.fd(), text) || ::fsync(temporary.fd()) != 0 || !temporary.closeFile())
        return failed(errno);

    if (!stillCurrent()) return {ReplaceResult::Overtaken};
    if (::rename(temporary.path().c_str(), target->c_str()) != 0) return failed(errno);
    temporary.keep();
    if (renamedFrom) *renamedFrom = baseNameOf(temporary.path());
    syncDirectory(directoryOf(*target));
    removeLeftTemporaries(*target);
    return {ReplaceResult::Replaced};
}

std::optional<std::string> fileReplacedFor(const std::string& path) {
    std::string current = path;
    for (int link = 0; link <= kMostLinks; ++link) {
        struct stat status {};
        // Whatever else stops us here stops the write too, which tells why.
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        char target[PATH_MAX];
        ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0) return std::nullopt;
        if (static_cast<std::size_t>(length) == sizeof target) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        std::string next(target, static_cast<std::size_t>(length));
        current = next.starts_with('/') ? next : directoryOf(current) + "/" + next;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool isTemporaryFor(std::string_view entryName, std::string_view targetName) {
    std::string prefix = std::string(".") + std::string(targetName) + std::string(kTemporaryMark);
    return entryName.size() > prefix.size() && entryName.substr(0, prefix.size()) == prefix;
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool makeDirectories(const std::string& directory) {
    auto isDirectory = [&] {
        struct stat status {};
        return ::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    };
    if (isDirectory()) return true;
    std::string parent = directoryOf(directory);
    if (parent != directory && !makeDirectories(parent)) return false;
    // Private, as configuration directories are.
    return ::mkdir(directory.c_str(), 0700) == 0 || (errno == EEXIST && isDirectory());
}

}  // namespace profile
