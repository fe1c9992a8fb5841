#include "platform/kernel/modules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "platform/kernel/tasks.h"

namespace kernel {

namespace {

struct Module {
    std::string name;      // "TVR.EXE"
    std::string fileName;  // where it lives
};

std::map<HMODULE, Module>& modules() {
    static std::map<HMODULE, Module> table = [] {
        std::map<HMODULE, Module> builtIn;
        builtIn[0x0010] = {"KRNL386.EXE", "KRNL386.EXE"};
        builtIn[0x0011] = {"USER.EXE", "USER.EXE"};
        builtIn[0x0012] = {"GDI.EXE", "GDI.EXE"};
        return builtIn;
    }();
    return table;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Module names are matched with or without the ".EXE", and from a path by its base.
bool sameModule(const std::string& moduleName, std::string_view asked) {
    std::string wanted = upper(asked);
    if (auto slash = wanted.find_last_of("\\/:"); slash != std::string::npos)
        wanted = wanted.substr(slash + 1);
    if (wanted == moduleName) return true;
    auto dot = moduleName.rfind('.');
    return dot != std::string::npos && wanted == moduleName.substr(0, dot);
}

HMODULE findModule(std::string_view name) {
    for (const auto& [handle, module] : modules())
        if (sameModule(module.name, name)) return handle;
    return 0;
}

bool isLoaded(HMODULE module) {
    for (HTASK handle : allTasks())
        if (const auto* task = findTask(handle); task && task->module == module) return true;
    return false;
}

}  // namespace

HMODULE loadModule(const std::string& moduleName, const std::string& fileName) {
    if (HMODULE existing = findModule(moduleName)) {
        // A module no task uses was unloaded: loaded again, it comes from where it is now.
        if (existing >= kFirstProgramModule && !isLoaded(existing))
            modules()[existing].fileName = fileName;
        return existing;
    }
    HMODULE handle = kFirstProgramModule;
    while (modules().count(handle)) ++handle;
    modules()[handle] = {upper(moduleName), fileName};
    return handle;
}

std::string moduleNameForExecutable(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return upper(base) + ".EXE";
}

std::string moduleName(HMODULE module) {
    auto found = modules().find(module);
    return found == modules().end() ? std::string() : found->second.name;
}

}  // namespace kernel

// A module answers while it is loaded: the platform's own always, a program's
// while one of its tasks runs.
HMODULE GetModuleHandle(LPCSTR moduleName) {
    if (!moduleName) return 0;
    HMODULE module = kernel::findModule(moduleName);
    return module < kernel::kFirstProgramModule || kernel::isLoaded(module) ? module : 0;
}

// Takes an instance or a module handle, as Windows did.
INT GetModuleFileName(HINSTANCE instance, LPSTR fileName, INT size) {
    if (!fileName || size <= 0) return 0;
    HMODULE module = instance;
    for (HTASK handle : kernel::allTasks())
        if (const auto* task = kernel::findTask(handle); task && task->instance == instance)
            module = task->module;
    auto found = kernel::modules().find(module);
    if (found == kernel::modules().end()) {
        fileName[0] = '\0';
        return 0;
    }
    lstrcpyn(fileName, found->second.fileName.c_str(), size);
    return static_cast<INT>(lstrlen(fileName));
}
