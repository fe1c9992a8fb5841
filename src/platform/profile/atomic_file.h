// Replacing a user's file so that a crash, at any moment, leaves either the old
// file or the new one, never a torn or empty one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace profile {

enum class ReplaceResult {
    Replaced,
    // `stillCurrent` said no just before the switch: nothing was changed.
    Overtaken,
    Failed,
};

// Writes `text` to a temporary file beside `path`, syncs it, asks
// `stillCurrent` whether the file we are about to replace is still the one the
// text was made from, renames the temporary over it and syncs the directory.
// A symbolic link is followed, so the link itself stays.  The file keeps its
// permissions; a new one gets the usual ones for the user's umask.  When it is
// given, `renamedFrom` learns the temporary's name in its directory.
ReplaceResult replaceFile(const std::string& path, std::string_view text,
                          const std::function<bool()>& stillCurrent,
                          std::string* renamedFrom = nullptr);

// Whether a directory entry is one of our temporary files for `targetName`
// (left behind only when a process died while writing it).
bool isTemporaryFor(std::string_view entryName, std::string_view targetName);

// mkdir -p; true when the directory exists afterwards.
bool makeDirectories(const std::string& directory);

}  // namespace profile
