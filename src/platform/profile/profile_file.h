// One profile file as this process sees it: the file's newest text with our
// writes that are not on disk yet applied on top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/change_queue.h"
#include "platform/profile/file_snapshot.h"
#include "platform/profile/file_watch.h"
#include "platform/profile/ini_document.h"
#include "platform/profile/profile_edit.h"
#include "platform/profile/read_report.h"
#include "platform/profile/save_report.h"

namespace profile {

class ProfileFile {
public:
    // `changes` tells this file when to look at the disk again; it outlives the file.
    ProfileFile(std::string path, ChangeQueue& changes);
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // Looks at the disk first when the file may have changed, so that another
    // program's change is seen at once.  The caller has the queue look first.
    const IniDocument& document();
    // False when the names cannot be stored.  The caller has the queue look first.
    bool apply(ProfileEdit edit);

    bool dirty() const { return !pending_.empty(); }
    // Puts our writes on disk; on failure the file is left as it was, the
    // writes stay pending and the user is told (see SaveReport).
    bool flush();

    // Tells when the file, or what its path names, may have changed.
    FileWatch& watch() { return watch_; }

    // The name the program first gave the file ("tivor.ini"), for telling it
    // of changes others make.
    const std::string& programName() const { return programName_; }
    void namedBy(std::string_view name) {
        if (programName_.empty()) programName_ = name;
    }
    // Whether someone else has finished a change since the last time this said so.
    bool takeChangeByOthers() {
        uint64_t count = watch_.finishedChangesByOthers();
        if (count == toldOthers_) return false;
        toldOthers_ = count;
        return true;
    }

private:
    // Why the writes could not be saved, as an errno value (0 when they were).
    int save();
    void refresh();
    void reload();
    bool isStillCurrent();

    std::string path_;
    ChangeQueue& changes_;
    bool loaded_ = false;
    FileSnapshot disk_;
    IniDocument document_;
    std::vector<ProfileEdit> pending_;
    FileWatch watch_;
    SaveReport report_;
    ReadReport readReport_;
    // The watch's count when the cache was last known to match the disk.
    uint64_t checkedAt_ = 0;
    std::string programName_;
    uint64_t toldOthers_ = 0;
};

}  // namespace profile
