// The kinds of file a program offers in the Open dialog's "List Files of Type"
// box: its filter list, pairs of a description and a pattern list, each ended
// by a NUL, the whole ended by an empty string:
//     "Programs\0*.exe;*.com\0All Files (*.*)\0*.*\0\0"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace commdlg {

// The bounds of a filter list: no more is read, and no more pairs are taken.
inline constexpr std::size_t kLongestFilterList = 4096;
inline constexpr std::size_t kMostFileTypes = 32;

struct FileType {
    std::string description;  // "Programs"
    std::string patterns;     // "*.exe;*.com"

    bool operator==(const FileType&) const = default;
};

// The pairs in `block`: strings are read up to their NUL; an empty string ends
// the list, and so do the end of the block, kLongestFilterList bytes and
// kMostFileTypes pairs.  A description without its pattern list is dropped.
std::vector<FileType> parseFilterList(std::string_view block);

// The same from the program's pointer (null: no types), reading no byte past
// the list's end or past kLongestFilterList bytes.
std::vector<FileType> readFilterList(const char* filter);

}  // namespace commdlg
