/*
 * Picks 1 or 2 as the drawing scale: a variable of exactly "1" or "2" decides, and otherwise the
 * resource text is scanned line by line for the first readable Xft.dpi entry, where 144 or more
 * gives 2.
 */
#include "platform/host/x11/windows/scale_choice.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace x11 {

namespace {

constexpr double kDenseDpi = 144;  // one and a half times the usual 96

// The value of Xft.dpi in the resource database; 0 when it is not there.
double xftDpi(std::string_view resources) {
    constexpr std::string_view kName = "Xft.dpi";
    while (!resources.empty()) {
        size_t end = resources.find('\n');
        std::string_view line = resources.substr(0, end);
        resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) continue;
        line.remove_prefix(start);
        if (line.substr(0, kName.size()) != kName) continue;
        line.remove_prefix(kName.size());
        size_t colon = line.find_first_not_of(" \t");
        // The name must be followed, after optional blanks, by a colon, so a longer name such as
        // "Xft.dpix" is skipped.
        if (colon == std::string_view::npos || line[colon] != ':') continue;
        std::string value(line.substr(colon + 1));
        char* after = nullptr;
        double dpi = std::strtod(value.c_str(), &after);
        // A value strtod cannot read is passed over and the search goes on to later lines.
        if (after != value.c_str()) return dpi;
    }
    return 0;
}

}  // namespace

int chosenScale(const char* variable, const char* resources) {
    if (variable) {
        std::string_view asked = variable;
        if (asked == "1") return 1;
        if (asked == "2") return 2;
    }
    if (resources && xftDpi(resources) >= kDenseDpi) return 2;
    return 1;
}

}  // namespace x11
