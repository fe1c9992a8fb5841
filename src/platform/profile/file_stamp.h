// The identity of a file on disk at one moment: when it differs from the one
// we saw last, someone has changed the file.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace profile {

struct FileStamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;

    static FileStamp of(const struct stat& status);
    // The stamp of what is at `path` now (following links); a missing file has
    // the empty stamp.
    static FileStamp ofPath(const std::string& path);
};

// Read before looking at a file, this tells whether the stamp seen then can be
// trusted to change with the next edit.  File times come from a clock that
// ticks every few milliseconds, so an edit in the same tick as the one we saw
// may leave size and times as they were; such a stamp is "unsettled" and the
// caller compares the contents instead.
class StampClock {
public:
    StampClock();
    bool settles(const FileStamp& stamp) const;

private:
    int64_t startNs_;
};

}  // namespace profile
