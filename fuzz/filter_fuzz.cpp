// A program's filter list and the patterns in it come from outside: any bytes
// parse into at most kMostFileTypes pairs of non-empty texts, reading the list
// from a pointer stops at its end, and matching never fails and agrees with
// itself (a name matches itself, "*" and "*.*", and a list matches when one of
// its patterns does).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/commdlg/filter_list.h"
#include "platform/commdlg/wildcard.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "filter_fuzz: %s\n", what);
    std::abort();
}

std::string flippedCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

void checkFilterList(const std::string& block) {
    std::vector<commdlg::FileType> types = commdlg::parseFilterList(block);
    require(types.size() <= commdlg::kMostFileTypes, "too many pairs");
    std::size_t taken = 0;
    for (const commdlg::FileType& type : types) {
        require(!type.description.empty() && !type.patterns.empty(), "an empty text in a pair");
        require(type.description.find('\0') == std::string::npos &&
                    type.patterns.find('\0') == std::string::npos,
                "a NUL inside a text");
        taken += type.description.size() + type.patterns.size() + 2;
    }
    require(taken <= std::min(block.size(), commdlg::kLongestFilterList), "more text than the list held");

    // From a pointer, with nothing readable after the list's own end.
    std::vector<char> list(block.begin(), block.end());
    list.push_back('\0');
    list.push_back('\0');
    require(commdlg::readFilterList(list.data()) ==
                commdlg::parseFilterList(std::string_view(list.data(), list.size())),
            "a list read from a pointer differs");
}

void checkMatching(const std::string& name, const std::string& pattern) {
    bool one = commdlg::matchesPattern(name, pattern);
    (void)commdlg::matchesAnyPattern(name, pattern);
    if (name.empty()) {
        require(!one, "an empty name matched");
        return;
    }
    require(commdlg::matchesPattern(name, "*"), "a name did not match *");
    require(commdlg::matchesPattern(name, "*.*"), "a name did not match *.*");
    if (!commdlg::hasWildcards(name) && name.size() <= commdlg::kLongestPattern) {
        require(commdlg::matchesPattern(name, name), "a name did not match itself");
        require(commdlg::matchesPattern(flippedCase(name), name), "case mattered");
    }
    std::size_t split = pattern.size() / 2;
    std::string first = pattern.substr(0, split);
    std::string second = pattern.substr(split);
    require(commdlg::matchesAnyPattern(name, first + ";" + second) ==
                (commdlg::matchesAnyPattern(name, first) || commdlg::matchesAnyPattern(name, second)),
            "a list of patterns disagreed with its parts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(300);
    const std::string pattern = input.ConsumeRandomLengthString(300);
    const std::string block = input.ConsumeRemainingBytesAsString();
    checkFilterList(block);
    checkMatching(name, pattern);
    for (const commdlg::FileType& type : commdlg::parseFilterList(block))
        (void)commdlg::matchesAnyPattern(name, type.patterns);
    return 0;
}
