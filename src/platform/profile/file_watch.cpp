#include "platform/profile/file_watch.h"

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <climits>
#include <cstdlib>

#include "platform/profile/ini_line.h"

namespace profile {

namespace {

// What a directory on the way is watched for: its entries coming and going.
// Not for changes to the entries themselves: to watch for those, the kernel
// visits every entry it holds of the directory (thousands in /tmp or a home
// directory), and on the way only names matter.
constexpr uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                  IN_DELETE_SELF | IN_MOVE_SELF | IN_EXCL_UNLINK;
// The changes to a file that leave it the same file.
constexpr uint32_t kContentEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB;
// The changes to a file's entry that leave a whole file there: written and
// closed, or renamed into place.  A file created or modified is still being
// written; one renamed away or deleted is mostly about to be replaced (an
// editor keeping the old one as a backup), and the new one is what counts.
constexpr uint32_t kFinishedEvents = IN_CLOSE_WRITE | IN_MOVED_TO;

constexpr uint32_t kZfsMagic = 0x2FC12FC1;

// File systems that only this kernel changes, so that it knows of every change.
bool isLocal(const std::string& directory) {
    struct statfs info {};
    if (::statfs(directory.c_str(), &info) != 0) return false;
    switch (static_cast<uint32_t>(info.f_type)) {
        case EXT4_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case kZfsMagic:
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
        case MSDOS_SUPER_MAGIC:
        case EXFAT_SUPER_MAGIC:
        case REISERFS_SUPER_MAGIC:
        case NILFS_SUPER_MAGIC: return true;
        default: return false;
    }
}

// Asked once the watches are in place, so that a link or a replacement made
// meanwhile is either seen here or reported by them.
bool namesItselfOnALocalFileSystem(const std::string& path, std::size_t slash) {
    std::string directory = slash == 0 ? "/" : path.substr(0, slash);
    char real[PATH_MAX];
    if (!::realpath(directory.c_str(), real) || directory != real) return false;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) return false;
    return isLocal(directory);
}

}  // namespace

FileWatch::~FileWatch() { stop(); }

void FileWatch::start(const std::string& path) {
    stop();
    lost_ = false;
    ++changes_;
    std::size_t last = path.rfind('/');
    if (path.empty() || path[0] != '/' || last == std::string::npos) return;
    std::string name = path.substr(last + 1);
    if (name.empty() || name == "." || name == "..") return;

    generation_ = queue_.generation();
    queue_.subscribe(this);
    // From the root down, so that a directory replaced before its watch began
    // is reported by the watch on the one above.
    for (std::size_t slash = 0; slash != std::string::npos;) {
        std::size_t next = path.find('/', slash + 1);
        bool holdsFile = next == std::string::npos;
        std::string directory = slash == 0 ? "/" : path.substr(0, slash);
        int watched =
            queue_.watchDirectory(directory, holdsFile ? kEntryEvents | kContentEvents : kEntryEvents);
        if (watched < 0) return stop();
        std::size_t length = holdsFile ? std::string::npos : next - slash - 1;
        links_.push_back({watched, path.substr(slash + 1, length)});
        slash = next;
    }
    if (!namesItselfOnALocalFileSystem(path, last)) return stop();
    on_ = true;
}

void FileWatch::stop() {
    if (generation_ == queue_.generation())
        for (const Link& link : links_) queue_.release(link.directory);
    links_.clear();
    on_ = false;
    ownTemporary_.clear();
    ownCookie_.reset();
    queue_.unsubscribe(this);
}

bool FileWatch::watching() { return on_ && !lost_ && generation_ == queue_.generation(); }

void FileWatch::expectOwnRename(std::string temporaryName) {
    ownTemporary_ = std::move(temporaryName);
    ownCookie_.reset();
}

bool FileWatch::isOwnRename(const DirectoryEvent& event) {
    if (ownTemporary_.empty()) return false;
    if ((event.mask & IN_MOVED_FROM) && event.name == ownTemporary_) {
        ownCookie_ = event.cookie;
        return true;
    }
    if ((event.mask & IN_MOVED_TO) && ownCookie_ == event.cookie &&
        event.name == links_.back().name) {
        ownTemporary_.clear();
        ownCookie_.reset();
        return true;
    }
    return false;
}

void FileWatch::notice(const DirectoryEvent& event) {
    if (!on_ || generation_ != queue_.generation()) return;
    if (event.mask & IN_Q_OVERFLOW) {
        lost_ = true;
        ++changes_;
        ++byOthers_;
        return;
    }
    for (std::size_t i = 0; i < links_.size(); ++i) {
        if (links_[i].directory != event.directory) continue;
        bool holdsFile = i + 1 == links_.size();
        if (holdsFile && isOwnRename(event)) return;
        // To the directory itself: moved, deleted, its attributes changed.
        if (event.name.empty()) {
            lost_ = true;
            ++changes_;
            ++byOthers_;
            return;
        }
        if (!sameName(event.name, links_[i].name)) continue;
        if (!holdsFile || !(event.mask & kContentEvents)) lost_ = true;
        ++changes_;
        if (!holdsFile || (event.mask & kFinishedEvents)) ++byOthers_;
        return;
    }
}

}  // namespace profile
