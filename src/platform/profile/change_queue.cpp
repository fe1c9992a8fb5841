#include "platform/profile/change_queue.h"

#include <pthread.h>
#include <sys/inotify.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/machine/watched_descriptors.h"
#include "platform/profile/file_watch.h"

namespace profile {

namespace {

// Counted in the child after fork, which shares its parent's inotify instances.
uint64_t forks = 0;

void noteFork() { ++forks; }

constexpr std::size_t kLargestEvent = sizeof(inotify_event) + NAME_MAX + 1;

}  // namespace

ChangeQueue::~ChangeQueue() { closeQueue(); }

bool ChangeQueue::openQueue() {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    readiness_ = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event interest {};
    interest.events = EPOLLIN;
    if (fd_ >= 0 && readiness_ >= 0 && ::epoll_ctl(readiness_, EPOLL_CTL_ADD, fd_, &interest) == 0) {
        // A change another program makes wakes the message loop, which tells
        // the program's windows (WM_WININICHANGE).
        host::watchDescriptor(fd_, [this] { look(); });
        return true;
    }
    closeQueue();
    return false;
}

void ChangeQueue::closeQueue() {
    if (fd_ >= 0) host::unwatchDescriptor(fd_);
    if (fd_ >= 0) ::close(fd_);
    if (readiness_ >= 0) ::close(readiness_);
    fd_ = readiness_ = -1;
}

void ChangeQueue::leaveParentsQueue() {
    if (forksSeen_ == forks) return;
    forksSeen_ = forks;
    closeQueue();
    holders_.clear();
    ++generation_;
}

uint64_t ChangeQueue::generation() {
    leaveParentsQueue();
    return generation_;
}

void ChangeQueue::look() {
    leaveParentsQueue();
    if (fd_ < 0) return;
    // Asking epoll costs less than asking the queue itself (a read, FIONREAD):
    // the kernel marks the queue ready as it adds the event.
    epoll_event ready {};
    if (::epoll_wait(readiness_, &ready, 1, 0) == 0) return;
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // Nothing queued (EAGAIN), or a queue we can no longer read: then
            // nothing it said can be trusted.
            if (got == 0 || errno != EAGAIN) tell(DirectoryEvent{-1, IN_Q_OVERFLOW, 0, {}});
            return;
        }
        for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(got);) {
            inotify_event header;
            std::memcpy(&header, buffer + at, sizeof header);
            const char* name = buffer + at + sizeof header;
            // The name is padded with NULs to its length.
            std::string_view entry(name, ::strnlen(name, header.len));
            tell(DirectoryEvent{header.wd, header.mask, header.cookie, entry});
            at += sizeof header + header.len;
        }
        // A read that left room for the largest event emptied the queue.
        if (static_cast<std::size_t>(got) + kLargestEvent <= sizeof buffer) return;
    }
}

void ChangeQueue::tell(const DirectoryEvent& event) {
    // The kernel has dropped this watch (its directory is gone): it is no
    // longer ours to give back.
    if (event.mask & IN_IGNORED) holders_.erase(event.directory);
    for (FileWatch* watch : watches_) watch->notice(event);
}

int ChangeQueue::watchDirectory(const std::string& path, uint32_t mask) {
    leaveParentsQueue();
    if (fd_ < 0) {
        static const bool forkNoted = ::pthread_atfork(nullptr, nullptr, noteFork) == 0;
        if (!forkNoted || !openQueue()) return -1;
    }
    // Adding to the mask, as another file may watch the same directory for more.
    int directory = ::inotify_add_watch(fd_, path.c_str(),
                                        mask | IN_MASK_ADD | IN_ONLYDIR | IN_DONT_FOLLOW);
    if (directory < 0) return -1;
    ++holders_[directory];
    return directory;
}

void ChangeQueue::release(int directory) {
    leaveParentsQueue();
    auto held = holders_.find(directory);
    if (held == holders_.end()) return;
    if (--held->second > 0) return;
    holders_.erase(held);
    ::inotify_rm_watch(fd_, directory);
}

void ChangeQueue::subscribe(FileWatch* watch) {
    if (std::find(watches_.begin(), watches_.end(), watch) == watches_.end())
        watches_.push_back(watch);
}

void ChangeQueue::unsubscribe(FileWatch* watch) {
    watches_.erase(std::remove(watches_.begin(), watches_.end(), watch), watches_.end());
}

}  // namespace profile
