// The Menu Editor's list display: the indentation of its lines.
#pragma once

#include <cstddef>

#include "platform/win16.h"

// Makes `s` four spaces `n` times over (empty for n of 0 or less), cut to the buffer.
template <std::size_t N>
LPSTR strspace(char (&s)[N], INT n) {
    s[0] = '\0';
    for (INT i = 0; i < n; ++i) lstrcat(s, "    ");
    return s;
}
