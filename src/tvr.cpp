// The tvr command, as people and window-manager bindings run it.
//
// `tvr --menu` and `tvr --function NAME` only ask the copy of Tivor running in
// the session (running_copy.h) and end: this program holds nothing else, so it
// starts as fast as a program can, loads no library of the display's or of
// text's, and is gone before the menu is painted.  For everything else Tivor
// itself, the program tivor-session, takes this one's place with the same
// arguments: it is found beside this program (a build) or in ../lib/tivor
// (an installed Tivor).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "running_copy.h"

namespace {

// The folder this program was started from.
std::string ownFolder() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    path[length] = '\0';
    std::string folder(path);
    return folder.substr(0, folder.rfind('/'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--menu") == 0 || std::strcmp(argv[1], "--function") == 0)) {
        std::string error;
        auto request = running_copy::requestFor({argv + 1, argv + argc}, error);
        if (!request) {
            std::fprintf(stderr, "tvr: %s\nTry 'tvr --help' for more information.\n", error.c_str());
            return 2;
        }
        return running_copy::ask(*request);
    }
    std::string folder = ownFolder();
    std::string tried;
    for (const std::string& session : {folder + "/tivor-session", folder + "/../lib/tivor/tivor-session"}) {
        execv(session.c_str(), argv);
        if (!tried.empty()) tried += ", ";
        tried += session + ": " + std::strerror(errno);
    }
    std::fprintf(stderr, "tvr: cannot start Tivor (%s)\n", tried.c_str());
    return 2;
}
