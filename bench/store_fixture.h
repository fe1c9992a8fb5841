// A Windows directory of the benchmarks' own, and the big menu they measure.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/directories.h"
#include "platform/profile/profile.h"

namespace bench_support {

class WindowsDirectory {
public:
    // mkdtemp replaces the XXXXXX with a unique name and creates the directory; the kernel is
    // pointed at `path_` either way.
    WindowsDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tivor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        kernel::setWindowsDirectory(path_);
    }
    ~WindowsDirectory() {
        // The profile layer forgets what it holds before the files under it are removed; removal
        // errors are ignored.
        profile::forgetAll();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    void writeTivorIni(const std::string& content) {
        // Forgetting first means the next profile read takes the new file rather than anything
        // held from the previous content.
        profile::forgetAll();
        std::ofstream(path_ + "/tivor.ini", std::ios::binary) << content;
    }

private:
    std::string path_;
};

// 999 records: nine items and ten sub-menus of 99 lines, as a big real menu might be.
inline std::string fullStore() {
    std::string titles, actions;
    int index = 0;
    auto add = [&](const std::string& title, const std::string& execute) {
        ++index;
        std::string n = std::to_string(index);
        titles += "Title" + n + "=" + n + "," + title + "\n";
        actions += "Execute" + n + "=" + execute + "\n";
    };
    // 9 items plus 10 sub-menus of a "{" opener, 97 items and an untitled "}" closer give 9 + 10 ×
    // 99 = 999 records, numbered 1 to 999.
    for (int i = 1; i <= 9; ++i) add("Program " + std::to_string(i), "prog.exe /" + std::to_string(i));
    for (int s = 1; s <= 10; ++s) {
        add("Group " + std::to_string(s), "{");
        for (int i = 1; i <= 97; ++i) add("Item " + std::to_string(i), "item.exe");
        add("", "}");
    }
    // MaxIndex and NextID are both the last index used, 999.
    return "[Process]\nMaxIndex=" + std::to_string(index) + "\nNextID=" + std::to_string(index) +
           "\n[Titles]\n" + titles + "[Actions]\n" + actions;
}

}  // namespace bench_support
