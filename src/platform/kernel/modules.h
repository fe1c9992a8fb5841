// Modules: the programs and libraries the kernel knows by name.
#pragma once

#include <string>

#include "platform/win16.h"

namespace kernel {

// Handles below this are the platform's own modules.
constexpr HMODULE kFirstProgramModule = 0x0020;

// The module of that name ("TVR.EXE"), loaded on first use.  The platform's own
// modules (USER.EXE, GDI.EXE, KRNL386.EXE) are always there.
HMODULE loadModule(const std::string& moduleName, const std::string& fileName);

// "TVR" for a Linux executable named tvr: its base name upper-cased, plus ".EXE".
std::string moduleNameForExecutable(const std::string& path);

std::string moduleName(HMODULE module);

}  // namespace kernel
