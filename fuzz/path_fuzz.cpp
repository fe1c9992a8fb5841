// Paths come from outside: menu records, group files, the Run dialog, dropped
// files.  Any bytes as a DOS path: the group reader's split keeps each part
// terminated inside its field, the Open dialog's split gives back the path
// when joined again, and resolving it never fails other than by "" and gives
// a Linux path: a bare name lives in the Windows directory, a drive path
// below its drive's directory.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "groups/fileclas.h"
#include "platform/commdlg/dos_names.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/paths.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "path_fuzz: %s\n", what);
    std::abort();
}

template <std::size_t N>
void requireTerminated(const char (&text)[N], const char* what) {
    require(std::memchr(text, '\0', N) != nullptr, what);
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// A Windows directory with a few entries to match and drive D: mapped to a
// folder of it.
const std::string& windowsDirectory() {
    static const std::string directory = [] {
        char pattern[] = "/tmp/tivor-path-fuzz-XXXXXX";
        require(::mkdtemp(pattern) != nullptr, "cannot make a temporary directory");
        std::string made = pattern;
        require(::mkdir((made + "/Drive").c_str(), 0700) == 0, "cannot make a folder");
        require(::mkdir((made + "/Drive/Sub").c_str(), 0700) == 0, "cannot make a folder");
        std::ofstream(made + "/Notes.TXT") << "x";
        std::ofstream(made + "/system.ini") << "[tivor]\ndrive.D=" << made << "/Drive\n";
        kernel::setWindowsDirectory(made);
        return made;
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& windows = windowsDirectory();
    const std::string path(reinterpret_cast<const char*>(data), size);

    char drive[3], dir[66], file[9], ext[5];
    INT flags = splitPath(path.c_str(), drive, dir, file, ext);
    requireTerminated(drive, "the drive is not terminated");
    requireTerminated(dir, "the directory is not terminated");
    requireTerminated(file, "the base name is not terminated");
    requireTerminated(ext, "the extension is not terminated");
    require((flags & ~0x1F) == 0, "flags outside the split's own");
    require(!(flags & SPLIT_DRIVE) == !drive[0], "the drive flag disagrees with the drive");
    require(!ext[0] || ext[0] == '.', "an extension that does not start with its dot");

    commdlg::SplitPath parts = commdlg::splitPath(path);
    require(std::string(parts.directory) + std::string(parts.name) == path,
            "the Open dialog's split lost or added bytes");

    const std::string resolved = kernel::resolveDosPath(path);
    if (!resolved.empty() && path.find('\0') == std::string::npos) {
        require(resolved.find('\\') == std::string::npos, "a DOS separator left in a Linux path");
        if (kernel::isBareName(path))
            require(startsWith(resolved, windows + "/") &&
                        resolved.find('/', windows.size() + 1) == std::string::npos,
                    "a bare name resolved outside the Windows directory");
        if (path.size() >= 2 && (path[0] == 'd' || path[0] == 'D') && path[1] == ':')
            require(startsWith(resolved, windows + "/Drive"), "a D: path left its drive");
    }
    return 0;
}
