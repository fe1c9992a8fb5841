#include "platform/commdlg/wildcard.h"

#include <vector>

#include "platform/commdlg/dos_names.h"

namespace commdlg {

namespace {

bool sameLetter(char a, char b) { return lowerAscii(a) == lowerAscii(b); }

// A '?' at pattern[j] may match nothing when the name has reached the end of
// its part (a dot or the end) and only '?'s are left in the pattern's part.
bool questionMayVanish(std::string_view name, std::size_t i, std::string_view pattern,
                       std::size_t j) {
    if (i < name.size() && name[i] != '.') return false;
    for (std::size_t k = j; k < pattern.size() && pattern[k] != '.'; ++k)
        if (pattern[k] != '?') return false;
    return true;
}

// Whether name matches pattern, row by row over the name: reach[j] says that
// the name read so far matches the first j characters of the pattern.
bool glob(std::string_view name, std::string_view pattern) {
    const std::size_t m = pattern.size();
    std::vector<char> reach(m + 1, 0);
    std::vector<char> next(m + 1, 0);
    auto spread = [&](std::vector<char>& row, std::size_t i) {
        for (std::size_t j = 0; j < m; ++j) {
            if (!row[j]) continue;
            if (pattern[j] == '*' || (pattern[j] == '?' && questionMayVanish(name, i, pattern, j)))
                row[j + 1] = 1;
        }
    };
    reach[0] = 1;
    spread(reach, 0);
    for (std::size_t i = 0; i < name.size(); ++i) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (std::size_t j = 0; j < m; ++j) {
            if (!reach[j]) continue;
            if (pattern[j] == '*') {
                next[j] = 1;
                any = true;
            } else if (pattern[j] == '?' || sameLetter(pattern[j], name[i])) {
                next[j + 1] = 1;
                any = true;
            }
        }
        if (!any) return false;
        spread(next, i + 1);
        reach.swap(next);
    }
    return reach[m] != 0;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool hasWildcards(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty() || pattern.size() > kLongestPattern || name.empty()) return false;
    if (glob(name, pattern)) return true;
    if (name.find('.') != std::string_view::npos) return false;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        return glob(name, pattern.substr(0, pattern.size() - 2));
    if (pattern.back() == '.') return glob(name, pattern.substr(0, pattern.size() - 1));
    return false;
}

bool matchesAnyPattern(std::string_view name, std::string_view patterns) {
    while (true) {
        std::size_t end = patterns.find(';');
        std::string_view one = trimmed(patterns.substr(0, end));
        if (!one.empty() && matchesPattern(name, one)) return true;
        if (end == std::string_view::npos) return false;
        patterns.remove_prefix(end + 1);
    }
}

}  // namespace commdlg
