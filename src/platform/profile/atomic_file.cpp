#include "platform/profile/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp.";

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the bytes really go: the end of a chain of symbolic links.
std::string finalTarget(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return path;
    return resolved;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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

}  // namespace

ReplaceResult replaceFile(const std::string& path, std::string_view text,
                          const std::function<bool()>& stillCurrent, std::string* renamedFrom) {
    std::string target = finalTarget(path);
    TemporaryFile temporary(target);
    if (!temporary.isOpen()) return ReplaceResult::Failed;

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && ::fchmod(temporary.fd(), old.st_mode & 07777) != 0)
        return ReplaceResult::Failed;
    if (!writeAll(temporary.fd(), text) || ::fsync(temporary.fd()) != 0 || !temporary.closeFile())
        return ReplaceResult::Failed;

    if (!stillCurrent()) return ReplaceResult::Overtaken;
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) return ReplaceResult::Failed;
    temporary.keep();
    if (renamedFrom) *renamedFrom = baseNameOf(temporary.path());
    syncDirectory(directoryOf(target));
    return ReplaceResult::Replaced;
}

bool isTemporaryFor(std::string_view entryName, std::string_view targetName) {
    std::string prefix = "." + std::string(targetName) + std::string(kTemporaryMark);
    return entryName.size() > prefix.size() && entryName.substr(0, prefix.size()) == prefix;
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
