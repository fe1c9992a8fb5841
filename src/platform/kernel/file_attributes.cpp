/*
 * Translates between Linux modes and DOS attribute words for FileGetAttributes and
 * FileSetAttributes, which resolve the DOS path and stat it. A set changes only permission bits,
 * and only when they differ. Both return -1 for a null or unresolvable path or a failed stat or
 * chmod.
 */
#include "platform/kernel/file_attributes.h"

#include <sys/stat.h>

#include <string>

#include "platform/kernel/paths.h"
#include "platform/win16.h"

namespace kernel {

namespace {

constexpr mode_t kAllWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool isHiddenName(std::string_view name) {
    // ".profile" counts as hidden, but "." and ".." do not.
    return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

std::string_view lastComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

int dosAttributes(mode_t mode, std::string_view name) {
    int attributes = 0;
    if (!(mode & S_IWUSR)) attributes |= ATTR_READONLY;
    if (isHiddenName(name)) attributes |= ATTR_HIDDEN;
    if (S_ISDIR(mode)) attributes |= ATTR_DIRECTORY;
    if (S_ISREG(mode)) attributes |= ATTR_ARCHIVE;
    return attributes;
}

mode_t modeForAttributes(mode_t mode, int attributes) {
    // Read-only clears all three write bits; otherwise the owner's is added, so 0444 becomes 0644.
    mode_t permissions = mode & 07777;
    if (attributes & ATTR_READONLY) return permissions & ~kAllWriteBits;
    return permissions | S_IWUSR;
}

}  // namespace kernel

INT FileGetAttributes(LPCSTR path) {
    if (!path) return -1;
    std::string resolved = kernel::resolveDosPath(path);
    struct stat status {};
    if (resolved.empty() || ::stat(resolved.c_str(), &status) != 0) return -1;
    return static_cast<INT>(kernel::dosAttributes(status.st_mode, kernel::lastComponent(resolved)));
}

INT FileSetAttributes(LPCSTR path, INT attributes) {
    if (!path) return -1;
    std::string resolved = kernel::resolveDosPath(path);
    struct stat status {};
    if (resolved.empty() || ::stat(resolved.c_str(), &status) != 0) return -1;
    mode_t wanted = kernel::modeForAttributes(status.st_mode, attributes);
    // Leave an unchanged file alone: its change time is the file's own history.
    if (wanted == (status.st_mode & 07777)) return 0;
    return ::chmod(resolved.c_str(), wanted) == 0 ? 0 : -1;
}
