// A resource's name: text, matched without regard to case, or a 16-bit number,
// as a script gives it and as MAKEINTRESOURCE passes it.
#pragma once

#include <string>
#include <string_view>

#include "platform/win16.h"

namespace res {

struct ResourceName {
    bool isNumber = false;
    WORD number = 0;
    std::string text;

    static ResourceName fromText(std::string_view text);
    static ResourceName fromNumber(WORD number);
    // What a caller of LoadMenu or DialogBox passes: a pointer to text, or an
    // integer id smuggled in a pointer by MAKEINTRESOURCE.  Null matches nothing.
    static ResourceName fromArgument(LPCSTR name);

    bool matches(const ResourceName& other) const;
    // "HUT", or "#12" for a number, for messages.
    std::string describe() const;
};

bool sameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace res
