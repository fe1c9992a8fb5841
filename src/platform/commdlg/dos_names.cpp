/*
 * ASCII-only case changes, the order entries are listed in, and the splitting and joining of paths
 * in either DOS or Linux form.
 */
#include "platform/commdlg/dos_names.h"

#include <algorithm>

namespace commdlg {

std::string lowerCased(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

std::string upperCased(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upperAscii);
    return result;
}

// Case is ignored first, and a shorter name that is a prefix comes before. Only names equal but
// for case fall back to raw bytes, so "ABC" comes before "abc" and the order is total.
bool listedBefore(std::string_view a, std::string_view b) {
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        char left = lowerAscii(a[i]);
        char right = lowerAscii(b[i]);
        if (left != right) return static_cast<unsigned char>(left) < static_cast<unsigned char>(right);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool hasDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

SplitPath splitPath(std::string_view path) {
    std::size_t last = path.find_last_of("\\/");
    std::size_t cut = last == std::string_view::npos ? 0 : last + 1;
    // A path without separators can still start with a drive: "C:NAME" splits into "C:" and
    // "NAME".
    if (cut == 0 && hasDriveLetter(path)) cut = 2;
    return {path.substr(0, cut), path.substr(cut)};
}

std::string joinPath(std::string_view directory, std::string_view name) {
    std::string joined(directory);
    bool dosForm = hasDriveLetter(directory);
    // A bare "C:" gets no separator, so "C:" and "X" stay drive-relative as "C:X".
    bool needsSeparator = !joined.empty() && !isSeparator(joined.back()) &&
                          !(dosForm && joined.size() == 2);
    if (needsSeparator) joined += dosForm ? '\\' : '/';
    joined += name;
    return joined;
}

}  // namespace commdlg
