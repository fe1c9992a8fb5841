// Whether a profile file may have changed since we last looked, told by the
// kernel's change notifications instead of a look at the disk at every call.
// A watch covers the file's entry in its directory and, so that a directory
// renamed or replaced on the way is noticed too, each directory's entry in the
// one above it, up to the root.  Names match without regard to case, so that
// a new spelling of the file's name, which may now be the one a DOS name
// means, counts as a change as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/profile/change_queue.h"

namespace profile {

class FileWatch {
public:
    explicit FileWatch(ChangeQueue& queue) : queue_(queue) {}
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Watches `path`, or stays off where notifications cannot vouch for every
    // change: no inotify, a relative path or one through a symbolic link, a
    // file system that others change without this kernel knowing (NFS, SMB,
    // FUSE ...), a directory that is not there.  Starting counts as a change,
    // so that what was looked at before the watch began is looked at again.
    void start(const std::string& path);
    bool watching();
    // The path itself may name something else now (a directory on the way, or
    // the file's entry, was replaced): start again to watch what it names.
    bool lost() const { return lost_; }

    // The changes seen up to the last ChangeQueue::look().
    uint64_t changeCount() const { return changes_; }
    // Whether nothing can have changed since changeCount() gave `count`; never
    // while the watch is off.
    bool unchangedSince(uint64_t count) { return count == changes_ && watching(); }

    // The changes someone else has finished since the watch began: a file
    // written and closed or renamed into place, a directory on the way
    // replaced, or changes the kernel could not keep count of.  A write still
    // going on (the file open, modified) is counted once its writer closes
    // it; a file moved away or deleted, once one takes its place.  Our own
    // replacement is not counted.
    uint64_t finishedChangesByOthers() const { return byOthers_; }

    // Our own replacement of the file, renamed into place from the entry
    // `temporaryName` beside it, is no one else's change.
    void expectOwnRename(std::string temporaryName);

    // For the queue.
    void notice(const DirectoryEvent& event);

private:
    // The entry `name` in the watched `directory`.
    struct Link {
        int directory;
        std::string name;
    };

    void stop();
    bool isOwnRename(const DirectoryEvent& event);

    ChangeQueue& queue_;
    // From the root down; the last is the file's own entry.
    std::vector<Link> links_;
    bool on_ = false;
    bool lost_ = false;
    uint64_t generation_ = 0;
    uint64_t changes_ = 0;
    uint64_t byOthers_ = 0;
    std::string ownTemporary_;
    std::optional<uint32_t> ownCookie_;
};

}  // namespace profile
