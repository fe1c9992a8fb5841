/*
 * Builds an ImportEnvironment from the process's environment variables and fills in the usual
 * defaults when a variable is unset or empty. The data directories keep the home data directory
 * first and then the system list, and relative entries are dropped.
 */
#include "import/import_environment.h"

#include <cstdlib>
#include <string_view>

namespace applications {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one are treated alike.
    return value ? value : "";
}

std::vector<std::string> splitAtColons(std::string_view list) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        std::size_t colon = list.find(':');
        // A colon at 0 marks an empty entry, which is skipped: "a::b" gives a and b, and a
        // trailing ':' adds nothing.
        if (colon != 0) parts.emplace_back(list.substr(0, colon));
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return parts;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

}  // namespace

ImportEnvironment ImportEnvironment::fromProcess() {
    ImportEnvironment environment;
    std::string dataHome = variable("XDG_DATA_HOME");
    // With HOME but no XDG_DATA_HOME this gives "$HOME/.local/share"; with neither, the empty
    // value fails isAbsolute and adds nothing.
    if (dataHome.empty() && !variable("HOME").empty())
        dataHome = variable("HOME") + "/.local/share";
    if (isAbsolute(dataHome)) environment.dataDirectories.push_back(dataHome);

    std::string dataDirs = variable("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    for (std::string& directory : splitAtColons(dataDirs))
        if (isAbsolute(directory)) environment.dataDirectories.push_back(std::move(directory));

    environment.currentDesktops = splitAtColons(variable("XDG_CURRENT_DESKTOP"));
    // The first non-empty variable wins; when all three are empty, messagesLocale stays empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.messagesLocale = variable(name);
        if (!environment.messagesLocale.empty()) break;
    }
    environment.searchPath = variable("PATH");
    if (environment.searchPath.empty()) environment.searchPath = "/usr/local/bin:/usr/bin:/bin";
    return environment;
}

}  // namespace applications
