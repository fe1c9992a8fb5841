/*
 * Builds resource names from text, numbers or the pointer arguments callers pass, and compares
 * them: text against text without regard to ASCII case, and number against number.
 */
#include "platform/res/resource_name.h"

#include <algorithm>
#include <cstdint>

namespace res {

namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return lowered(x) == lowered(y); });
}

ResourceName ResourceName::fromText(std::string_view text) {
    ResourceName name;
    name.text = std::string(text);
    return name;
}

ResourceName ResourceName::fromNumber(WORD number) {
    ResourceName name;
    name.isNumber = true;
    name.number = number;
    return name;
}

ResourceName ResourceName::fromArgument(LPCSTR name) {
    auto address = reinterpret_cast<uintptr_t>(name);
    // Pointers below 0x10000 are taken as MAKEINTRESOURCE ids, whose values fit in a WORD.
    if (address >= 0x10000) return fromText(name);
    // A null pointer is MAKEINTRESOURCE(0), which no script can name.
    return fromNumber(static_cast<WORD>(address));
}

bool ResourceName::matches(const ResourceName& other) const {
    if (isNumber != other.isNumber) return false;
    // Zero never matches, so a null argument finds nothing; text and numbers never match each
    // other, so the text "#12" is not the number 12.
    if (isNumber) return number == other.number && number != 0;
    return sameTextIgnoringCase(text, other.text);
}

std::string ResourceName::describe() const {
    if (!isNumber) return text;
    std::string name = "#";
    name += std::to_string(number);
    return name;
}

}  // namespace res
