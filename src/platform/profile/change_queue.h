// The kernel's change notifications (inotify) for the directories that hold
// profile files: one queue for the process, read without waiting.  The kernel
// queues an event inside the system call that makes the change, so a change
// finished before look() is among what look() reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

class FileWatch;

// One change in a watched directory, as the kernel reported it.
struct DirectoryEvent {
    int directory = -1;
    uint32_t mask = 0;
    uint32_t cookie = 0;
    // The entry the change was to; empty when it was to the directory itself.
    std::string_view name;
};

class ChangeQueue {
public:
    ChangeQueue() = default;
    ~ChangeQueue();
    ChangeQueue(const ChangeQueue&) = delete;
    ChangeQueue& operator=(const ChangeQueue&) = delete;

    // Reads what the kernel queued since the last look and tells every watch:
    // one system call when nothing happened.  Every profile service looks
    // first, so that a change finished before the call is seen.
    void look();

    // A watch on the directory at `path` (not through a symbolic link), for
    // the events in `mask`; -1 when none can be had.  Each watch taken is
    // given back with release().
    int watchDirectory(const std::string& path, uint32_t mask);
    void release(int directory);

    void subscribe(FileWatch* watch);
    void unsubscribe(FileWatch* watch);

    // Counts the inotify instances this process has had: a child after fork
    // makes its own (reading the parent's would take the parent's events),
    // and the watches taken from an older one are gone.
    uint64_t generation();

private:
    bool openQueue();
    // The host stops waiting on the queue as it closes.
    void closeQueue();
    void leaveParentsQueue();
    void tell(const DirectoryEvent& event);

    int fd_ = -1;
    // Tells without a read whether fd_ holds events.
    int readiness_ = -1;
    uint64_t forksSeen_ = 0;
    uint64_t generation_ = 0;
    // How many watches hold each directory.
    std::unordered_map<int, int> holders_;
    std::vector<FileWatch*> watches_;
};

}  // namespace profile
