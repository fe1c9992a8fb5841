#include "platform/kernel/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/profile/profile_cache.h"

namespace kernel {

namespace {

constexpr std::size_t kMaxName = PATH_MAX;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char lowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerCase);
    return lower;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && lowerCased(a) == lowerCased(b);
}

bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// The entry of `directory` that `name` means, as the DOS file system would
// find it: the exact spelling first, then any spelling (the first in sorted
// order, so that the choice does not depend on the directory's order).
std::optional<std::string> matchEntry(const std::string& directory, std::string_view name) {
    if (exists(directory + "/" + std::string(name))) return std::string(name);
    DIR* listing = ::opendir(directory.c_str());
    if (!listing) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(listing)) {
        std::string_view candidate(entry->d_name);
        if (sameIgnoringCase(candidate, name) && (!best || candidate < *best))
            best = std::string(candidate);
    }
    ::closedir(listing);
    return best;
}

std::vector<std::string_view> componentsOf(std::string_view path) {
    std::vector<std::string_view> components;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = begin;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        if (end > begin) components.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return components;
}

// Walks down from `root`, matching each component to an existing entry; once
// a component is missing, the rest cannot exist either and is lower-cased.
std::string resolveBelow(std::string root, std::string_view relative) {
    bool matching = true;
    for (std::string_view component : componentsOf(relative)) {
        std::string next;
        if (component == "." || component == "..") {
            next = std::string(component);
        } else if (std::optional<std::string> entry = matching ? matchEntry(root, component)
                                                                : std::nullopt) {
            next = *entry;
        } else {
            matching = false;
            next = lowerCased(component);
        }
        if (root.empty() || root.back() != '/') root += '/';
        root += next;
    }
    return root;
}

std::string driveRoot(char letter) {
    std::string key = std::string("drive.") + upperCase(letter);
    std::string root(profile::readValue("system.ini", "tivor", key).value_or(""));
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

bool hasDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

bool isBareName(std::string_view name) {
    return !hasDrive(name) && std::none_of(name.begin(), name.end(), isSeparator);
}

std::string resolveDosPath(std::string_view name) noexcept {
    try {
        if (name.empty() || name.size() > kMaxName || name.find('\0') != std::string_view::npos)
            return {};
        if (hasDrive(name)) {
            std::string root = driveRoot(name[0]);
            if (root.empty()) return {};
            return resolveBelow(std::move(root), name.substr(2));
        }
        if (isBareName(name)) return resolveBelow(windowsDirectory(), name);
        std::string path(name);
        std::replace(path.begin(), path.end(), '\\', '/');
        // Inside the Windows directory names match as on DOS, whatever the spelling:
        // a STARTUP.GRP copied from an old machine is found as startup.grp.
        std::string windows = windowsDirectory() + "/";
        if (path.size() > windows.size() && path.compare(0, windows.size(), windows) == 0)
            return resolveBelow(windowsDirectory(), std::string_view(path).substr(windows.size()));
        return path;
    } catch (...) {
        return {};
    }
}

}  // namespace kernel
