// A file's bytes together with the stamp they belong to.
#pragma once

#include <cstddef>
#include <string>

#include "platform/profile/file_stamp.h"

namespace profile {

// Larger files are not ours to rewrite: we leave them alone.
constexpr std::size_t kMaxProfileBytes = 16 * 1024 * 1024;

struct FileSnapshot {
    FileStamp stamp;
    // Trusted to change with the next edit (see StampClock).
    bool settled = false;
    // False when something is there that we could not read in full (no
    // permission, not a regular file, too large); such a file is never replaced.
    bool readable = true;
    // Why it is not readable, as an errno value.
    int error = 0;
    std::string text;
};

FileSnapshot readSnapshot(const std::string& path);

// Whether the file still is what `snapshot` says, comparing the bytes when the
// stamp alone cannot tell.  Settles the snapshot when it can.
bool stillCurrent(FileSnapshot& snapshot, const std::string& path);

}  // namespace profile
