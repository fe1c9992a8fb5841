// The file routines on numeric handles: DOS paths resolved to Linux paths, and
// DOS results (a handle, a count, a position, or -1).
#include "platform/kernel/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <string>

#include "platform/kernel/paths.h"
#include "platform/win16.h"

namespace {

constexpr UINT kAccessBits = 0x0003;
constexpr UINT kKnownFlags =
    kAccessBits | OPEN_CREATE | OPEN_TRUNCATE | OPEN_UNTRANSLATED;
// A count travels back in a 16-bit int, so one call moves at most this much.
constexpr UINT kLargestTransfer = 0x7FFF;

// The Linux open flags for DOS open flags, or -1 for flags that make no sense.
// Untranslated needs nothing: bytes always pass unchanged here.
int linuxFlags(UINT flags) {
    if (flags & ~kKnownFlags) return -1;
    int result = O_CLOEXEC;
    switch (flags & kAccessBits) {
    case 0:
    case OPEN_READONLY: result |= O_RDONLY; break;
    case OPEN_READWRITE: result |= O_RDWR; break;
    default: return -1;
    }
    if (flags & OPEN_CREATE) result |= O_CREAT;
    // Emptying a file one may not write to would destroy what the caller only
    // meant to read.
    if (flags & OPEN_TRUNCATE) {
        if ((result & O_ACCMODE) != O_RDWR) return -1;
        result |= O_TRUNC;
    }
    return result;
}

template <typename Call>
auto retryInterrupted(Call call) {
    decltype(call()) result;
    do result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

// Another spelling of the same file ("notes.txt" for "NOTES.TXT") is no clash.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

LONG asLong(off_t value) { return value < 0 || value > INT32_MAX ? -1 : static_cast<LONG>(value); }

}  // namespace

INT FileOpen(LPCSTR path, UINT flags) {
    if (!path) return -1;
    int openFlags = linuxFlags(flags);
    std::string resolved = kernel::resolveDosPath(path);
    if (openFlags == -1 || resolved.empty()) return -1;
    // Opened without waiting: a named pipe in a file's place would otherwise
    // hold the program until someone writes to it.
    int descriptor =
        retryInterrupted([&] { return ::open(resolved.c_str(), openFlags | O_NONBLOCK, 0666); });
    if (descriptor == -1) return -1;
    // DOS opened files only: a directory, a pipe or a device is not a file
    // whose bytes can be read and written at positions.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return -1;
    }
    std::optional<int> handle = kernel::addOpenFile(descriptor);
    if (!handle) {
        ::close(descriptor);
        return -1;
    }
    return static_cast<INT>(*handle);
}

INT FileClose(INT handle) {
    std::optional<int> descriptor = kernel::removeOpenFile(handle);
    if (!descriptor) return -1;
    // Linux releases the descriptor even when close reports an error, so it is
    // never retried.
    return ::close(*descriptor) == 0 ? 0 : -1;
}

INT FileRead(INT handle, void* buffer, UINT count) {
    std::optional<int> descriptor = kernel::descriptorOf(handle);
    if (!descriptor || (!buffer && count)) return -1;
    if (count > kLargestTransfer) count = kLargestTransfer;
    auto* bytes = static_cast<char*>(buffer);
    std::size_t total = 0;
    // A regular file gives everything at once; a pipe or terminal may not.
    while (total < count) {
        ssize_t got = retryInterrupted([&] { return ::read(*descriptor, bytes + total, count - total); });
        if (got == -1) return total ? static_cast<INT>(total) : -1;
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    return static_cast<INT>(total);
}

INT FileWrite(INT handle, const void* buffer, UINT count) {
    std::optional<int> descriptor = kernel::descriptorOf(handle);
    if (!descriptor || (!buffer && count)) return -1;
    // Writing nothing sets the file's length to the current position, as DOS
    // did: it is how a DOS program cut a file short.
    if (count == 0) {
        off_t here = ::lseek(*descriptor, 0, SEEK_CUR);
        if (here == -1 || retryInterrupted([&] { return ::ftruncate(*descriptor, here); }) != 0)
            return -1;
        return 0;
    }
    if (count > kLargestTransfer) count = kLargestTransfer;
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t total = 0;
    while (total < count) {
        ssize_t put = retryInterrupted([&] { return ::write(*descriptor, bytes + total, count - total); });
        if (put <= 0) return total ? static_cast<INT>(total) : -1;
        total += static_cast<std::size_t>(put);
    }
    return static_cast<INT>(total);
}

LONG FileSeek(INT handle, LONG offset, INT origin) {
    std::optional<int> descriptor = kernel::descriptorOf(handle);
    if (!descriptor) return -1;
    int whence = 0;
    switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return -1;
    }
    off_t before = ::lseek(*descriptor, 0, SEEK_CUR);
    off_t position = ::lseek(*descriptor, offset, whence);
    if (position == -1) return -1;
    // A position past what a 32-bit answer can say is refused, and undone.
    if (position > INT32_MAX) {
        ::lseek(*descriptor, before, SEEK_SET);
        return -1;
    }
    return static_cast<LONG>(position);
}

LONG FileLength(INT handle) {
    std::optional<int> descriptor = kernel::descriptorOf(handle);
    struct stat status {};
    if (!descriptor || ::fstat(*descriptor, &status) != 0) return -1;
    return asLong(status.st_size);
}

INT FileRename(LPCSTR from, LPCSTR to) {
    if (!from || !to) return -1;
    std::string source = kernel::resolveDosPath(from);
    std::string target = kernel::resolveDosPath(to);
    if (source.empty() || target.empty()) return -1;
    // DOS never renamed over an existing file, where Linux silently replaces it.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno == EEXIST) return sameFile(source, target) ? 0 : -1;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system that cannot refuse by itself: look first.
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0 && !sameFile(source, target)) return -1;
    return ::rename(source.c_str(), target.c_str()) == 0 ? 0 : -1;
}

INT FileDelete(LPCSTR path) {
    if (!path) return -1;
    std::string resolved = kernel::resolveDosPath(path);
    if (resolved.empty()) return -1;
    return ::unlink(resolved.c_str()) == 0 ? 0 : -1;
}
