/*
 * Reads one directory with opendir and readdir and splits its entries into two lists:
 * sub-directories, and files that match a pattern list. Each entry is sorted into a list by stat,
 * folded to lower case in case-blind directories, then both lists are sorted and cut to length
 * before directory names are bracketed. directoryOfLine turns such a bracketed line back into a
 * name.
 */
#include "platform/commdlg/file_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/commdlg/dos_names.h"
#include "platform/commdlg/wildcard.h"

namespace commdlg {

namespace {

struct CloseListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
};

enum class EntryKind { File, Directory, Other };

EntryKind kindOf(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a directory lists as a directory; a link whose
    // target is gone fails here and is skipped as Other.
    if (::stat(path.c_str(), &status) != 0) return EntryKind::Other;
    if (S_ISDIR(status.st_mode)) return EntryKind::Directory;
    if (S_ISREG(status.st_mode)) return EntryKind::File;
    return EntryKind::Other;
}

// Sorted, each name once (two spellings of one name are one name when shown
// in lower case), and no longer than the list may be.
void settle(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return listedBefore(a, b); });
    // std::unique removes only neighbours, which is enough because the sort has put equal strings
    // side by side.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.size() > kMostListed) names.resize(kMostListed);
}

}  // namespace

Listing listDirectory(const Directory& directory, std::string_view patterns) {
    Listing listing;
    std::unique_ptr<DIR, CloseListing> entries(::opendir(directory.linuxPath().c_str()));
    if (entries) {
        const bool lower = directory.caseBlind();
        // "/home" gives "/home/", and "/" stays "/" so that no path starts "//".
        const std::string prefix = directory.linuxPath() == "/" ? "/" : directory.linuxPath() + "/";
        while (const dirent* entry = ::readdir(entries.get())) {
            std::string_view name(entry->d_name);
            // This also drops "." and "..". The way up comes back as "[..]" below, and only when
            // there is a parent.
            if (name.empty() || name.front() == '.') continue;
            EntryKind kind = kindOf(prefix + std::string(name));
            std::string shown = lower ? lowerCased(name) : std::string(name);
            if (kind == EntryKind::Directory)
                listing.directories.push_back(std::move(shown));
            else if (kind == EntryKind::File && matchesAnyPattern(name, patterns))
                listing.files.push_back(std::move(shown));
        }
    }
    settle(listing.files);
    settle(listing.directories);
    // Brackets go on after sorting, so they take no part in the order. "[..]" is inserted after
    // that, so it stays first.
    for (std::string& name : listing.directories) name = "[" + name + "]";
    if (directory.hasParent()) listing.directories.insert(listing.directories.begin(), "[..]");
    return listing;
}

std::string_view directoryOfLine(std::string_view line) {
    // A line needs at least three characters to hold a name between its brackets, so "[]" names
    // none.
    if (line.size() < 3 || line.front() != '[' || line.back() != ']') return {};
    return line.substr(1, line.size() - 2);
}

}  // namespace commdlg
