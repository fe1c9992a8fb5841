#include "platform/profile/profile_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "platform/kernel/directories.h"
#include "platform/kernel/paths.h"
#include "platform/profile/change_queue.h"
#include "platform/profile/profile_file.h"

namespace profile {

namespace {

// What a bare name ("tivor.ini", as the program spells it) resolved to.
struct ResolvedName {
    std::string name;
    std::string windowsDirectory;
    ProfileFile* file = nullptr;
    // The file's watch covers every spelling of the name in the Windows
    // directory, so while it shows no change the name still means the file.
    uint64_t checkedAt = 0;
};

// Only the functions below reach the files, so they stay private to this file.
// The queue comes first: the files' watches hold on to it until they go.
struct OpenFiles {
    ChangeQueue changes;
    std::map<std::string, ProfileFile, std::less<>> byPath;
    // A program uses a few names, each many times: a short list is the
    // quickest to search.
    std::vector<ResolvedName> byName;
};

constexpr std::size_t kNamesKept = 16;

OpenFiles& openFiles() {
    static OpenFiles files;
    return files;
}

ProfileFile& fileAt(const std::string& path) {
    OpenFiles& files = openFiles();
    return files.byPath.try_emplace(path, path, files.changes).first->second;
}

std::vector<ResolvedName>::iterator knownName(std::string_view name) {
    std::vector<ResolvedName>& names = openFiles().byName;
    return std::find_if(names.begin(), names.end(),
                        [&](const ResolvedName& resolved) { return resolved.name == name; });
}

// The file a DOS name means now; null when the name cannot be resolved.
ProfileFile* fileNamed(std::string_view name) {
    OpenFiles& files = openFiles();
    files.changes.look();
    const std::string& windows = kernel::windowsDirectory();
    auto known = knownName(name);
    if (known != files.byName.end() && known->windowsDirectory == windows &&
        known->file->watch().unchangedSince(known->checkedAt))
        return known->file;

    // A drive letter's resolution reads SYSTEM.INI, through this function.
    std::string path = kernel::resolveDosPath(name);
    if (path.empty()) return nullptr;
    ProfileFile& file = fileAt(path);
    file.namedBy(name);
    if (!kernel::isBareName(name)) return &file;
    ResolvedName resolved{std::string(name), windows, &file, file.watch().changeCount()};
    known = knownName(name);
    if (known != files.byName.end()) {
        *known = std::move(resolved);
    } else {
        if (files.byName.size() == kNamesKept) files.byName.clear();
        files.byName.push_back(std::move(resolved));
    }
    return &file;
}

template <typename Names>
std::vector<std::string> copied(const Names& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

bool anyDirty() {
    for (auto& [path, file] : openFiles().byPath)
        if (file.dirty()) return true;
    return false;
}

}  // namespace

std::optional<std::string_view> readValue(std::string_view fileName, std::string_view section,
                                          std::string_view key) {
    ProfileFile* file = fileNamed(fileName);
    if (!file) return std::nullopt;
    return file->document().value(section, key);
}

std::vector<std::string> readKeyNames(std::string_view fileName, std::string_view section) {
    ProfileFile* file = fileNamed(fileName);
    if (!file) return {};
    return copied(file->document().keyNames(section));
}

std::vector<std::string> readSectionNames(std::string_view fileName) {
    ProfileFile* file = fileNamed(fileName);
    if (!file) return {};
    return copied(file->document().sectionNames());
}

bool writeEdit(std::string_view fileName, ProfileEdit edit) {
    ProfileFile* file = fileNamed(fileName);
    return file && file->apply(std::move(edit));
}

bool flushFile(std::string_view fileName) noexcept {
    std::string path = kernel::resolveDosPath(fileName);
    if (path.empty()) return false;
    try {
        OpenFiles& files = openFiles();
        auto found = files.byPath.find(path);
        if (found != files.byPath.end()) found->second.flush();
    } catch (...) {
        // Out of memory: the writes stay pending for the next flush.
    }
    return true;
}

bool saveFile(std::string_view fileName) noexcept {
    std::string path = kernel::resolveDosPath(fileName);
    if (path.empty()) return false;
    try {
        OpenFiles& files = openFiles();
        auto found = files.byPath.find(path);
        return found == files.byPath.end() || found->second.flush();
    } catch (...) {
        return false;
    }
}

std::vector<std::string> takeChangesByOthers() {
    std::vector<std::string> names;
    for (auto& [path, file] : openFiles().byPath)
        if (file.takeChangeByOthers()) names.push_back(file.programName());
    return names;
}

// A file that cannot be written stays as it was and keeps our changes in
// memory for the next try.  Nothing escapes: the message loop calls this.
void flushAll() {
    for (auto& [path, file] : openFiles().byPath) {
        try {
            if (file.dirty()) file.flush();
        } catch (...) {
            // As above; the other files still get their turn.
        }
    }
}

void forgetAll() {
    constexpr int kLastTries = 5;
    constexpr std::chrono::milliseconds kBetweenTries{20};
    flushAll();
    for (int tried = 1; tried < kLastTries && anyDirty(); ++tried) {
        std::this_thread::sleep_for(kBetweenTries);
        flushAll();
    }
    OpenFiles& files = openFiles();
    files.byName.clear();
    files.byPath.clear();
}

}  // namespace profile
