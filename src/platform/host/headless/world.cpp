/*
 * Keeps the headless session's known programs and, in order, each launch recorded. Names are
 * reduced to an upper-cased base name without a trailing ".EXE", so addProgram and hasProgram
 * agree on any spelling of one program.
 */
#include "platform/host/headless/world.h"

#include <utility>

namespace headless {

namespace {

std::string upperCased(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string_view baseName(std::string_view path) {
    auto separator = path.find_last_of("\\/:");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool hasExtension(std::string_view name) { return name.find('.') != std::string_view::npos; }

// "notepad", "NOTEPAD.EXE" and "C:\WINDOWS\Notepad.exe" are all "NOTEPAD".
std::string programKey(std::string_view name) {
    std::string key = upperCased(baseName(name));
    constexpr std::string_view kExe = ".EXE";
    // The size check keeps a bare ".EXE" as ".EXE" instead of emptying it.
    if (key.size() > kExe.size() && key.ends_with(kExe)) key.resize(key.size() - kExe.size());
    return key;
}

}  // namespace

void World::addProgram(const std::string& name) {
    std::string key = programKey(name);
    // An empty key, from "" or a path ending in a separator such as "C:\", is never stored.
    if (!key.empty()) programs_.insert(std::move(key));
}

bool World::hasProgram(const std::string& name) const {
    std::string key = programKey(name);
    return !key.empty() && programs_.count(key) != 0;
}

std::string World::moduleNameOf(std::string_view program) {
    std::string name = upperCased(baseName(program));
    // Any dot counts as an extension: "edit.com" stays "EDIT.COM", while "edit" becomes
    // "EDIT.EXE".
    return hasExtension(name) ? name : name + ".EXE";
}

void World::recordLaunch(Launch launch) { launches_.push_back(std::move(launch)); }

}  // namespace headless
