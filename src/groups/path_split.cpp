// The path split: drive, directory, base name and extension of a DOS path, each
// cut to the width of the field that keeps it.
#include <cstring>

#include "groups/fileclas.h"

namespace {

// Only this much of a path is looked at: longer paths did not exist under DOS.
constexpr int kLongestPath = 80;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasWildcard(LPCSTR text) { return std::strpbrk(text, "*?") != nullptr; }

// Copies `count` characters from `from` into `to`, keeping what fits.
template <std::size_t N>
void keep(char (&to)[N], LPCSTR from, int count) {
    int kept = count < static_cast<int>(N) - 1 ? count : static_cast<int>(N) - 1;
    std::memcpy(to, from, kept);
    to[kept] = '\0';
}

}  // namespace

INT splitPath(LPCSTR path, char (&drive)[3], char (&dir)[66], char (&file)[9], char (&ext)[5]) {
    drive[0] = dir[0] = file[0] = ext[0] = '\0';
    if (!path) return 0;
    while (*path == ' ') ++path;
    int length = 0;
    while (length < kLongestPath && path[length]) ++length;

    int start = 0;
    if (length >= 2 && path[1] == ':') {
        keep(drive, path, 2);
        start = 2;
    }
    int component = start;  // where the final component begins
    for (int i = start; i < length; ++i)
        if (isSeparator(path[i])) component = i + 1;

    LPCSTR name = path + component;
    int nameLength = length - component;
    bool dotsOnly = (nameLength == 1 && name[0] == '.') ||
                    (nameLength == 2 && name[0] == '.' && name[1] == '.');
    if (dotsOnly) {
        // "." and ".." name directories, never files.
        keep(dir, path + start, length - start);
    } else {
        keep(dir, path + start, component - start);
        int dot = nameLength;
        for (int i = nameLength - 1; i >= 0; --i) {
            if (name[i] == '.') {
                dot = i;
                break;
            }
        }
        keep(file, name, dot);
        keep(ext, name + dot, nameLength - dot);
    }

    INT flags = 0;
    if (hasWildcard(file) || hasWildcard(ext)) flags |= SPLIT_WILDCARDS;
    if (ext[0]) flags |= SPLIT_EXTENSION;
    if (file[0]) flags |= SPLIT_FILENAME;
    if (dir[0]) flags |= SPLIT_DIRECTORY;
    if (drive[0]) flags |= SPLIT_DRIVE;
    return flags;
}
