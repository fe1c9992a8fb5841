// The twenty built-in functions' names as people see them (the Menu Editor's
// list, `tvr --function`'s help), and whether a name is one of them as
// runFunction matches it: the whole name, the case of A to Z ignored.  All of
// it here, so that `tvr --function` can check a name without the rest of Tivor.
#pragma once

inline constexpr const char* kFunctionNames[] = {
    "@About",          "@ClearAllWindows",    "@Close",          "@Group",
    "@GroupRun",       "@GroupStartUp",       "@ExitWindows",    "@ExitWindowsQuiet",
    "@Help",           "@InitWindows",        "@MaximizeAllWindows", "@MenuEditor",
    "@MinimizeAllWindows", "@Reboot",         "@RestartWindows", "@RestoreAllWindows",
    "@RunIt",          "@SaveScreen",         "@Setup",          "@SystemSetup",
};

// Whole-string comparison that ignores the case of the letters A to Z only.
inline bool sameFunctionName(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

inline bool isFunctionName(const char* name) {
    if (!name) return false;
    for (const char* known : kFunctionNames)
        if (sameFunctionName(name, known)) return true;
    return false;
}
