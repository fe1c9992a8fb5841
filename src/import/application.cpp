#include "import/application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "import/exec_line.h"
#include "import/execute_line_text.h"
#include "import/locale_names.h"
#include "import/menu_groups.h"
#include "import/menu_title.h"

namespace applications {

namespace {

// The longest id a record gets is 999, and its title value is "999,TITLE".
constexpr std::size_t kLongestTitle = kLongestMenuValue - 4;

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The first of the current desktops that either list names decides; with none
// named, an entry with an OnlyShowIn list is for other desktops.
bool isForThisDesktop(const DesktopEntry& entry, const std::vector<std::string>& desktops) {
    std::vector<std::string> only = entry.stringList("OnlyShowIn");
    std::vector<std::string> never = entry.stringList("NotShowIn");
    for (const std::string& desktop : desktops) {
        if (contains(only, desktop)) return true;
        if (contains(never, desktop)) return false;
    }
    return !entry.raw("OnlyShowIn");
}

bool isRunnable(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool isInstalled(const std::string& program, std::string_view searchPath) {
    if (program.front() == '/') return isRunnable(program);
    while (true) {
        std::size_t colon = searchPath.find(':');
        std::string directory(searchPath.substr(0, colon));
        if (isRunnable((directory.empty() ? "." : directory) + "/" + program)) return true;
        if (colon == std::string_view::npos) return false;
        searchPath.remove_prefix(colon + 1);
    }
}

// A work directory the platform takes as it is: absolute, with no DOS
// separator, that reads back from the profile as written.
bool isWritableDirectory(const std::string& directory) {
    if (directory.empty()) return true;
    if (directory.front() != '/' || directory.size() > kLongestMenuValue) return false;
    if (directory.find('\\') != std::string::npos) return false;
    for (char c : directory)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return readsBackAsWritten(directory);
}

Reading skipped(Skip reason) { return Reading{std::nullopt, reason}; }

}  // namespace

Reading readApplication(const std::string& id, const std::string& path, const DesktopEntry& entry,
                        const ImportEnvironment& environment) {
    if (!entry.found() || entry.string("Type") != "Application")
        return skipped(Skip::NotAnApplication);
    if (entry.boolean("Hidden") || entry.boolean("NoDisplay") ||
        !isForThisDesktop(entry, environment.currentDesktops))
        return skipped(Skip::Hidden);
    std::string tryExec = entry.string("TryExec").value_or("");
    if (!tryExec.empty() && !isInstalled(tryExec, environment.searchPath))
        return skipped(Skip::NotInstalled);

    Application application;
    application.id = id;
    std::string name =
        entry.localeString("Name", localeNames(environment.messagesLocale)).value_or("");
    application.title = menuTitle(name, kLongestTitle);
    ExecFields fields{name, entry.string("Icon").value_or(""), path};
    std::optional<std::vector<std::string>> arguments =
        execArguments(entry.string("Exec").value_or(""), fields);
    if (application.title.empty() || !arguments) return skipped(Skip::Invalid);
    // A program nowhere to be found is as good as not installed: stale
    // entries outlive what they started.
    if (!isInstalled(arguments->front(), environment.searchPath)) return skipped(Skip::NotInstalled);

    if (entry.boolean("Terminal"))
        arguments->insert(arguments->begin(), {"x-terminal-emulator", "-e"});
    std::optional<std::string> execute = executeLineFor(*arguments);
    application.workDirectory = entry.string("Path").value_or("");
    if (!execute || !isWritableDirectory(application.workDirectory))
        return skipped(Skip::Unwritable);
    application.execute = std::move(*execute);
    application.group = menuGroupFor(entry.stringList("Categories"));
    return Reading{std::move(application), Skip::Invalid};
}

}  // namespace applications
