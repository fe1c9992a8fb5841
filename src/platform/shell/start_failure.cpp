#include "platform/shell/start_failure.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace shell {

namespace {

std::string_view reasonFor(int result) {
    switch (result) {
        case 2: return "not found";
        case 3: return "path not found";
        case 5: return "access denied";
        case 8: return "out of memory";
        case 31: return "no program is associated with it";
        default: return "it could not be started";
    }
}

// Names come from menus and files: a control character in one must not reach
// the terminal or the session's log as one.
std::string printable(std::string_view text) {
    constexpr std::size_t kLongest = 200;
    std::string shown;
    for (char c : text.substr(0, kLongest)) {
        auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    if (text.size() > kLongest) shown += "...";
    return shown;
}

}  // namespace

void reportStartFailure(std::string_view what, int result) {
    std::string line = std::string(program_invocation_short_name) + ": could not start '" +
                       printable(what) + "': " + std::string(reasonFor(result)) + "\n";
    // One write, so that the line is never torn by another's.
    std::fputs(line.c_str(), stderr);
}

}  // namespace shell
