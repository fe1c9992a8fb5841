#include "platform/profile/profile_file.h"

#include <cerrno>
#include <optional>

#include "platform/kernel/directories.h"
#include "platform/profile/atomic_file.h"
#include "platform/profile/directory_lock.h"

namespace profile {

ProfileFile::ProfileFile(std::string path, ChangeQueue& changes)
    : path_(std::move(path)), changes_(changes), watch_(changes) {}

const IniDocument& ProfileFile::document() {
    refresh();
    return document_;
}

bool ProfileFile::apply(ProfileEdit edit) {
    refresh();
    switch (applyEdit(document_, edit)) {
        case EditResult::Refused: return false;
        case EditResult::Unchanged: return true;
        case EditResult::Changed: break;
    }
    pending_.push_back(std::move(edit));
    return true;
}

bool ProfileFile::flush() {
    if (pending_.empty()) return true;
    int error = save();
    if (!pending_.empty()) {
        report_.failed(path_, error);
        return false;
    }
    report_.succeeded();
    return true;
}

int ProfileFile::save() {
    // Only the Windows directory is ours to create; elsewhere a missing
    // directory is the caller's mistake, as on DOS.
    std::string directory = directoryOf(path_);
    if (directory == kernel::windowsDirectory() && !makeDirectories(directory)) return errno;

    std::optional<std::string> replaced = fileReplacedFor(path_);
    DirectoryLock lock(directoryOf(replaced ? *replaced : path_));
    // Each round merges what is on disk now; a writer racing us (one that
    // does not take the lock) costs a round.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        changes_.look();
        refresh();
        if (!disk_.readable) return disk_.error;
        std::string text = document_.text();
        std::string temporaryName;
        Replacement replacement =
            replaceFile(path_, text, [this] { return isStillCurrent(); }, &temporaryName);
        if (replacement.result == ReplaceResult::Failed) return replacement.error;
        if (replacement.result == ReplaceResult::Replaced) {
            pending_.clear();
            // Taken while we hold the lock, so it is the stamp of our text.
            // Should the watch say the file changed, its stamp is compared by
            // content until the clock has moved on.
            disk_.stamp = FileStamp::ofPath(path_);
            disk_.settled = false;
            disk_.text = std::move(text);
            if (watch_.watching()) {
                watch_.expectOwnRename(std::move(temporaryName));
            } else {
                // The directory may be new: watch it from now on.  What the
                // file was before the watch began is checked at the next call.
                watch_.start(path_);
            }
            return 0;
        }
    }
    return EAGAIN;
}

// Just before a flush replaces the file: whether it is still the one our text
// was made from.
bool ProfileFile::isStillCurrent() {
    changes_.look();
    if (watch_.unchangedSince(checkedAt_)) return true;
    uint64_t count = watch_.changeCount();
    if (!stillCurrent(disk_, path_)) return false;
    checkedAt_ = count;
    return true;
}

void ProfileFile::refresh() {
    if (loaded_ && watch_.unchangedSince(checkedAt_)) return;
    // What the path names may be new: watch that before looking at it.
    if (watch_.lost()) watch_.start(path_);
    checkedAt_ = watch_.changeCount();
    if (loaded_ && stillCurrent(disk_, path_)) return;
    reload();
}

void ProfileFile::reload() {
    if (!watch_.watching()) {
        watch_.start(path_);
        checkedAt_ = watch_.changeCount();
    }
    disk_ = readSnapshot(path_);
    loaded_ = true;
    document_ = IniDocument::parse(disk_.text);
    readReport_.read(path_, disk_.text, document_);
    for (const ProfileEdit& edit : pending_) applyEdit(document_, edit);
}

}  // namespace profile
