// What the Open dialog lists of a directory: its files that match the pattern
// list, and its sub-directories.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/commdlg/directory.h"

namespace commdlg {

// No more lines than this go into either list.
inline constexpr std::size_t kMostListed = 4096;

struct Listing {
    std::vector<std::string> files;        // "letter.txt"
    std::vector<std::string> directories;  // "[..]" first when there is a way up, then "[name]"
};

// Entries whose names start with '.' are hidden, as Windows hid its hidden
// files.  Both lists are sorted without regard to case; in a directory whose
// names match without regard to case they are shown in lower case, as
// Windows 3.1 showed them, and elsewhere as they are, since there the case is
// part of the name.
Listing listDirectory(const Directory& directory, std::string_view patterns);

// The directory a line of the directory list names ("[docs]" -> "docs",
// "[..]" -> ".."); "" for a line that names none.
std::string_view directoryOfLine(std::string_view line);

}  // namespace commdlg
