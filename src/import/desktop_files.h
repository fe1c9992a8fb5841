// The desktop files installed under the data directories' applications/
// folders, each known by its desktop file ID.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace applications {

struct DesktopFile {
    // The path below applications/ with '/' turned into '-': "kde/calc.desktop"
    // is "kde-calc.desktop".
    std::string id;
    std::string path;
};

// Every *.desktop file below each directory's applications/ folder, searched
// down (links to folders are not followed), one per ID: the first directory
// in `dataDirectories` that has the ID wins.  Sorted by ID.
std::vector<DesktopFile> desktopFiles(const std::vector<std::string>& dataDirectories);

// The file's text; nothing when it cannot be read or is bigger than any
// desktop file needs to be.
std::optional<std::string> readDesktopFile(const std::string& path);

}  // namespace applications
