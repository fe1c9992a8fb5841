// Replacing a user's file so that a crash, at any moment, leaves either the old
// file or the new one, never a torn or empty one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

enum class ReplaceResult {
    Replaced,
    // `stillCurrent` said no just before the switch: nothing was changed.
    Overtaken,
    Failed,
};

struct Replacement {
    ReplaceResult result = ReplaceResult::Failed;
    // Why it failed, as an errno value.
    int error = 0;
};

// Writes `text` to a temporary file beside the file `path` names, syncs it,
// asks `stillCurrent` whether the file we are about to replace is still the
// one the text was made from, renames the temporary over it and syncs the
// directory.  Symbolic links are followed to the file they end at, which need
// not exist yet, so the links themselves stay.  A file whose DOS read-only
// attribute is set is not replaced (EACCES), although a rename would pass its
// permissions by.  The file keeps its permissions; a new one gets the usual
// ones for the user's umask.  When it is given, `renamedFrom` learns the
// temporary's name in its directory.
Replacement replaceFile(const std::string& path, std::string_view text,
                        const std::function<bool()>& stillCurrent,
                        std::string* renamedFrom = nullptr);

// The file a replacement of `path` writes: the end of its chain of symbolic
// links, or `path` itself.  Nothing when the chain does not end (ELOOP) or a
// link cannot be read.
std::optional<std::string> fileReplacedFor(const std::string& path);

// Whether a directory entry is one of our temporary files for `targetName`
// (left behind only when a process died while writing it).
bool isTemporaryFor(std::string_view entryName, std::string_view targetName);

// mkdir -p; true when the directory exists afterwards.
bool makeDirectories(const std::string& directory);

// The directory part of a path, "." for a bare name.
std::string directoryOf(const std::string& path);

}  // namespace profile
