/*
 * Keeps the Windows directory as an absolute path with no trailing slashes, read once from the
 * environment unless a session sets it, and copies it or its system folder out for
 * GetWindowsDirectory and GetSystemDirectory.
 */
#include "platform/kernel/directories.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/win16.h"

namespace kernel {

namespace {

std::string chosenDirectory;

// Absolute, so that it names the same directory wherever the program's
// children run, and its profile files can be watched for changes.
std::string withoutTrailingSeparator(std::string path) {
    std::error_code error;
    // If the path cannot be made absolute, it is kept relative.
    if (!path.empty() && path[0] != '/') {
        auto absolute = std::filesystem::absolute(path, error);
        if (!error) path = absolute.lexically_normal().string();
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string defaultWindowsDirectory() {
    if (const char* windir = std::getenv("TIVOR_WINDIR"); windir && *windir) return windir;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/tivor";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/tivor";
}

UINT copyOut(const std::string& value, LPSTR buffer, UINT size) {
    // A null or zero-size buffer only asks for the length, and nothing is written.
    if (!buffer || size == 0) return static_cast<UINT>(value.size());
    lstrcpyn(buffer, value.c_str(), static_cast<INT>(size > 0x7FFF ? 0x7FFF : size));
    // Windows returns the length needed when the buffer is too small.
    return static_cast<UINT>(value.size());
}

}  // namespace

const std::string& windowsDirectory() {
    // Empty means not yet chosen, so setWindowsDirectory("") makes the next call read the
    // environment again.
    if (chosenDirectory.empty())
        chosenDirectory = withoutTrailingSeparator(defaultWindowsDirectory());
    return chosenDirectory;
}

std::string systemDirectory() { return windowsDirectory() + "/system"; }

void setWindowsDirectory(const std::string& directory) {
    chosenDirectory = withoutTrailingSeparator(directory);
}

}  // namespace kernel

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    return kernel::copyOut(kernel::windowsDirectory(), buffer, size);
}

UINT GetSystemDirectory(LPSTR buffer, UINT size) {
    return kernel::copyOut(kernel::systemDirectory(), buffer, size);
}
