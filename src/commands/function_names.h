// The twenty built-in functions' names as people see them (the Menu Editor's
// list, `tvr --function`'s help), and whether a name is one of them as
// runFunction matches it: the whole name, the case of A to Z ignored.
#pragma once

#include "platform/win16.h"

inline constexpr LPCSTR kFunctionNames[] = {
    "@About",          "@ClearAllWindows",    "@Close",          "@Group",
    "@GroupRun",       "@GroupStartUp",       "@ExitWindows",    "@ExitWindowsQuiet",
    "@Help",           "@InitWindows",        "@MaximizeAllWindows", "@MenuEditor",
    "@MinimizeAllWindows", "@Reboot",         "@RestartWindows", "@RestoreAllWindows",
    "@RunIt",          "@SaveScreen",         "@Setup",          "@SystemSetup",
};

// Whole-string comparison that ignores the case of the letters A to Z only.
bool sameFunctionName(LPCSTR a, LPCSTR b);

bool isFunctionName(LPCSTR name);
