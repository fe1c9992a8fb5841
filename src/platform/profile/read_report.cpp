#include "platform/profile/read_report.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string_view>

namespace profile {

namespace {

// Lines named one by one; past these, only how many more there are.
constexpr std::size_t kLinesNamed = 3;
constexpr std::size_t kLongestShown = 60;

// A line from a file, safe for a terminal or a log: control characters and
// bytes beyond ASCII are shown as '?'.
std::string shown(std::string_view text) {
    std::string result;
    for (char c : trimBlanks(text).substr(0, kLongestShown)) {
        auto byte = static_cast<unsigned char>(c);
        result += byte < 0x20 || byte >= 0x7F ? '?' : c;
    }
    if (trimBlanks(text).size() > kLongestShown) result += "...";
    return result;
}

}  // namespace

void ReadReport::read(const std::string& path, const std::string& text, const IniDocument& document) {
    std::size_t hash = std::hash<std::string>{}(text);
    if (looked_ && hash == toldOf_) return;
    looked_ = true;
    toldOf_ = hash;

    std::size_t unreadable = 0;
    bool inSection = false;
    const auto& lines = document.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const IniLine& line = lines[i];
        if (line.kind() == LineKind::Section) inSection = true;
        bool meaningless = line.kind() == LineKind::Other
                               ? !line.isBlank() && trimBlanks(line.text()).front() != ';'
                               : line.kind() == LineKind::Entry && !inSection;
        // DOS editors ended a file with Ctrl+Z; it says nothing to be told of.
        if (!meaningless || trimBlanks(line.text()) == "\x1a") continue;
        if (++unreadable > kLinesNamed) continue;
        std::string said = std::string(program_invocation_short_name) + ": " + path + ":" +
                           std::to_string(i + 1) + ": cannot read this line: " +
                           shown(line.text()) + "\n";
        std::fputs(said.c_str(), stderr);
    }
    if (unreadable > kLinesNamed) {
        std::string said = std::string(program_invocation_short_name) + ": " + path + ": " +
                           std::to_string(unreadable - kLinesNamed) + " more lines cannot be read\n";
        std::fputs(said.c_str(), stderr);
    }
}

}  // namespace profile
