/*
 * Finds the desktop files below each data directory's applications folder and reads them.
 * filesBelow walks one folder to a bounded depth, makes each relative path an ID by turning '/'
 * into '-', and sorts by path. desktopFiles merges the folders so the first directory to yield an
 * ID keeps it, and returns the files ordered by ID. readDesktopFile returns a file's whole text or
 * nothing.
 */
#include "import/desktop_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>

namespace applications {

namespace {

namespace fs = std::filesystem;

// readDesktopFile gives up once a file's text passes this many bytes (1 MiB).
constexpr std::size_t kLargestFile = 1 << 20;
// Deeper folders than this are no one's menu layout.
constexpr int kDeepestFolder = 8;

bool isDesktopFileName(const std::string& name) {
    constexpr std::string_view kExtension = ".desktop";
    // Something must come before ".desktop", so a file named just ".desktop" is passed over.
    return name.size() > kExtension.size() &&
           name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

// The folder's desktop files by ID, in the order of their paths, so that of
// two spellings of one ID ("a-b.desktop", "a/b.desktop") the same one always wins.
std::vector<DesktopFile> filesBelow(const fs::path& folder) {
    std::vector<DesktopFile> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    // An error opening or advancing ends the walk of this folder and keeps what was found; a
    // missing folder gives no files.
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Entries at this depth are still listed but not descended into.
        if (entry.depth() >= kDeepestFolder) entry.disable_recursion_pending();
        std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (!isDesktopFileName(name) || !entry->is_regular_file(typeError)) continue;
        std::string relative = entry->path().lexically_relative(folder).string();
        std::string id = relative;
        // For example "kde/org.foo.desktop" becomes the ID "kde-org.foo.desktop".
        std::replace(id.begin(), id.end(), '/', '-');
        files.push_back({std::move(id), entry->path().string()});
    }
    std::sort(files.begin(), files.end(),
              [](const DesktopFile& a, const DesktopFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace

std::vector<DesktopFile> desktopFiles(const std::vector<std::string>& dataDirectories) {
    std::map<std::string, DesktopFile> byId;
    for (const std::string& directory : dataDirectories)
        for (DesktopFile& file : filesBelow(fs::path(directory) / "applications"))
            byId.try_emplace(file.id, std::move(file));
    std::vector<DesktopFile> files;
    for (auto& [id, file] : byId) files.push_back(std::move(file));
    return files;
}

std::optional<std::string> readDesktopFile(const std::string& path) {
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    std::string text;
    char block[8192];
    bool failed = false;
    while (true) {
        ssize_t got = ::read(descriptor, block, sizeof block);
        // A read cut short by a signal is retried; any other error, or end of file, ends the loop.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        text.append(block, static_cast<std::size_t>(got));
        // Checked after appending, so up to one block past the limit is held before the file is
        // refused.
        if (text.size() > kLargestFile) {
            failed = true;
            break;
        }
    }
    ::close(descriptor);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace applications
