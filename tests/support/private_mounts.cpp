/*
 * Gives the calling process a mount namespace of its own, entered directly or, without privilege,
 * through a new user namespace whose root maps to the caller. It then mounts a sized tmpfs or a
 * read-only bind in it, or fills a file system to the last byte. enterPrivateMounts must succeed
 * first.
 */
#include "support/private_mounts.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace testing_support {

namespace {

bool writeProcFile(const char* path, const std::string& text) {
    int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// Root of a new user namespace, as which we may mount; our files stay ours.
bool enterUserNamespace() {
    // Read before unshare, since ids with no mapping show as the overflow id inside the new
    // namespace.
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // An unprivileged process may not write gid_map until setgroups is denied.
    return writeProcFile("/proc/self/setgroups", "deny") &&
           writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           writeProcFile("/proc/self/gid_map", "0 " + gid + " 1");
}

}  // namespace

bool enterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0 && !enterUserNamespace()) return false;
    // Otherwise our mounts would show in the namespace we came from.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool mountSmallDisk(const std::string& directory, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    return ::mount("tmpfs", directory.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

bool mountReadOnly(const std::string& directory) {
    // Binding the directory onto itself gives it a mount of its own, which the remount then makes
    // read-only; unmount drops it.
    return ::mount(directory.c_str(), directory.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, directory.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                   nullptr) == 0;
}

bool unmount(const std::string& directory) { return ::umount(directory.c_str()) == 0; }

bool fillDisk(const std::string& filler) {
    int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string chunk(4096, 'f');
    std::size_t size = chunk.size();
    // Smaller and smaller pieces, until not one byte more fits.
    for (;;) {
        ssize_t written = ::write(fd, chunk.data(), size);
        if (written > 0) continue;
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno != ENOSPC) break;
        if (size == 1) {
            ::close(fd);
            return true;
        }
        // From 4096, twelve halvings reach 1; ENOSPC or a zero-byte write shrinks the piece, and
        // only a refused one-byte write means full.
        size /= 2;
    }
    ::close(fd);
    return false;
}

}  // namespace testing_support
