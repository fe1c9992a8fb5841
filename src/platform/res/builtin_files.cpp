/*
 * Returns the built-in text of a file the resource script names, matching the name without regard
 * to case; only the hut icon is built in.
 */
#include <cctype>

#include "platform/res/builtin_script.h"

namespace res {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view builtinFile(std::string_view name) {
    if (sameName(name, "hut.icon")) return builtinHutIcon();
    return {};
}

}  // namespace res
