/*
 * Out-of-line forms of the name check: whole-string comparison folding only A to Z, and a scan of
 * the twenty built-in names.
 */
#include "commands/function_names.h"

bool sameFunctionName(LPCSTR a, LPCSTR b) {
    for (;; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
        // Reached only when both characters match, so a NUL here ends both strings at once.
        if (x == '\0') return true;
    }
}

bool isFunctionName(LPCSTR name) {
    if (!name) return false;
    for (LPCSTR known : kFunctionNames)
        if (sameFunctionName(name, known)) return true;
    return false;
}
