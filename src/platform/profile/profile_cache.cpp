#include "platform/profile/profile_cache.h"

#include <map>

#include "platform/profile/profile_file.h"

namespace profile {

namespace {

// Only the cache's functions below reach the files, so the map stays private
// to this file.
std::map<std::string, ProfileFile, std::less<>>& openFiles() {
    static std::map<std::string, ProfileFile, std::less<>> files;
    return files;
}

ProfileFile& fileAt(const std::string& path) {
    return openFiles().try_emplace(path, path).first->second;
}

template <typename Names>
std::vector<std::string> copied(const Names& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace

std::optional<std::string> readValue(const std::string& path, std::string_view section,
                                     std::string_view key) {
    std::optional<std::string_view> value = fileAt(path).document().value(section, key);
    if (!value) return std::nullopt;
    return std::string(*value);
}

std::vector<std::string> readKeyNames(const std::string& path, std::string_view section) {
    return copied(fileAt(path).document().keyNames(section));
}

std::vector<std::string> readSectionNames(const std::string& path) {
    return copied(fileAt(path).document().sectionNames());
}

bool writeEdit(const std::string& path, const ProfileEdit& edit) {
    return fileAt(path).apply(edit);
}

void flushFile(const std::string& path) noexcept {
    try {
        auto found = openFiles().find(path);
        if (found != openFiles().end()) found->second.flush();
    } catch (...) {
        // Out of memory: the writes stay pending for the next flush.
    }
}

// A file that cannot be written stays as it was and keeps our changes in
// memory for the next try.  Nothing escapes: the message loop calls this.
void flushAll() {
    for (auto& [path, file] : openFiles()) {
        try {
            if (file.dirty()) file.flush();
        } catch (...) {
            // As above; the other files still get their turn.
        }
    }
}

void forgetAll() {
    flushAll();
    openFiles().clear();
}

}  // namespace profile
