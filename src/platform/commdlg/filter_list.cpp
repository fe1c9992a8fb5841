#include "platform/commdlg/filter_list.h"

#include <optional>

namespace commdlg {

namespace {

// The NUL-ended string at `at`, moving past it; nothing when the block ends
// before its NUL.
std::optional<std::string_view> nextString(std::string_view block, std::size_t& at) {
    std::size_t end = block.find('\0', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view text = block.substr(at, end - at);
    at = end + 1;
    return text;
}

}  // namespace

std::vector<FileType> parseFilterList(std::string_view block) {
    block = block.substr(0, kLongestFilterList);
    std::vector<FileType> types;
    std::size_t at = 0;
    while (types.size() < kMostFileTypes) {
        std::optional<std::string_view> description = nextString(block, at);
        if (!description || description->empty()) break;
        std::optional<std::string_view> patterns = nextString(block, at);
        if (!patterns || patterns->empty()) break;
        types.push_back({std::string(*description), std::string(*patterns)});
    }
    return types;
}

std::vector<FileType> readFilterList(const char* filter) {
    if (!filter) return {};
    // The list ends at its first empty string: a NUL at the start or right after another.
    std::size_t length = 0;
    while (length < kLongestFilterList) {
        bool endsList = filter[length] == '\0' && (length == 0 || filter[length - 1] == '\0');
        ++length;
        if (endsList) break;
    }
    return parseFilterList(std::string_view(filter, length));
}

}  // namespace commdlg
