// Any bytes as a group file: the reader reads the header and every item slot to
// an end, never past a buffer, and every text it keeps is terminated inside its
// buffer.  Items are read, never started.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "groups/grpclass.h"

namespace {

// Every slot whose table entry lies inside the file is read, so that a file
// of many items that is slow to read shows as a slow input (the fuzzer's
// -timeout); slots past the file's end cannot hold an item.
INT slotsInFile(INT count, size_t size) {
    if (count <= 0) return 0;
    const size_t inFile = size / 2;
    return static_cast<INT>(static_cast<size_t>(count) < inFile ? count : inFile);
}

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "group_fuzz: %s\n", what);
    std::abort();
}

template <std::size_t N>
void requireTerminated(const char (&text)[N], const char* what) {
    require(std::memchr(text, '\0', N) != nullptr, what);
}

// One file for the whole run, rewritten for each input.  Its name is short
// enough for the 8.3 parts of a DOS path.
const std::string& groupPath() {
    static const std::string path = [] {
        char directory[] = "/tmp/grpfuzzXXXXXX";
        require(::mkdtemp(directory) != nullptr, "cannot make a temporary directory");
        return std::string(directory) + "/fuzz.grp";
    }();
    return path;
}

void writeGroup(const uint8_t* data, size_t size) {
    std::FILE* out = std::fopen(groupPath().c_str(), "wb");
    require(out != nullptr, "cannot write the temporary file");
    if (size > 0) require(std::fwrite(data, 1, size, out) == size, "short write");
    std::fclose(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeGroup(data, size);

    GroupFileClass group{};
    group.InitObject(0);
    group.SetFile(groupPath().c_str());
    group.OpenFile(0x8001);
    if (group.GetFileSize() > 0) {
        group.ReadInHeader();
        requireTerminated(group.alias, "the group name is not terminated");
        const INT count = group.GetItemCount();
        const INT slots = slotsInFile(count, size);
        for (INT index = 0; index < slots; ++index) {
            INT valid = group.ReadItem(index);
            require(valid == 0 || valid == 1, "ReadItem answered neither 0 nor 1");
            require(valid == group.ItemValid(), "ItemValid disagrees with ReadItem");
            if (!valid) continue;
            requireTerminated(group.ItemName, "an item name is not terminated");
            requireTerminated(group.ItemCommand, "a program is not terminated");
            requireTerminated(group.ItemIconPath, "an icon path is not terminated");
            requireTerminated(group.ItemParams, "parameters are not terminated");
            requireTerminated(group.ItemWorkDir, "a work directory is not terminated");
            // Parameters are what follows the stored command's first blanks.
            require(group.ItemParams[0] != ' ', "parameters start with a blank");
            require(group.ItemCmdShow == SW_SHOWNORMAL || group.ItemCmdShow == SW_SHOWMINIMIZED,
                    "an item has a show state the format cannot give");
        }
    }
    group.CloseFile();
    return 0;
}
