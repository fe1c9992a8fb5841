#include "platform/profile/profile_file.h"

#include "platform/kernel/directories.h"
#include "platform/profile/atomic_file.h"

namespace profile {

namespace {

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

const IniDocument& ProfileFile::document() {
    refresh();
    return document_;
}

bool ProfileFile::apply(const ProfileEdit& edit) {
    refresh();
    switch (applyEdit(document_, edit)) {
        case EditResult::Refused: return false;
        case EditResult::Unchanged: return true;
        case EditResult::Changed: break;
    }
    pending_.push_back(edit);
    return true;
}

bool ProfileFile::flush() {
    if (pending_.empty()) return true;
    // Only the Windows directory is ours to create; elsewhere a missing
    // directory is the caller's mistake, as on DOS.
    std::string directory = directoryOf(path_);
    if (directory == kernel::windowsDirectory() && !makeDirectories(directory)) return false;

    // Each round merges what is on disk now; a writer racing us costs a round.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        refresh();
        if (!disk_.readable) return false;
        std::string text = document_.text();
        ReplaceResult result =
            replaceFile(path_, text, [this] { return stillCurrent(disk_, path_); });
        if (result == ReplaceResult::Failed) return false;
        if (result == ReplaceResult::Replaced) {
            pending_.clear();
            // The file is now what we wrote; its stamp is read again at the next
            // call, and compared by content until the clock has moved on.
            disk_.stamp = FileStamp::ofPath(path_);
            disk_.settled = false;
            disk_.text = std::move(text);
            return true;
        }
    }
    return false;
}

void ProfileFile::refresh() {
    if (loaded_ && stillCurrent(disk_, path_)) return;
    reload();
}

void ProfileFile::reload() {
    disk_ = readSnapshot(path_);
    loaded_ = true;
    document_ = IniDocument::parse(disk_.text);
    for (const ProfileEdit& edit : pending_) applyEdit(document_, edit);
}

}  // namespace profile
