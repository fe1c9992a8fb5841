// The shell's open action: a program is started with its parameters, a document
// with the program WIN.INI associates with its extension, else with the desktop's
// own opener.  Nothing ever goes through a command shell.
#include <sys/stat.h>

#include <string>

#include "platform/machine/host.h"
#include "platform/kernel/paths.h"
#include "platform/shell/arguments.h"
#include "platform/shell/association.h"
#include "platform/shell/start_failure.h"
#include "platform/win16.h"

namespace {

constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;

bool isDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A work directory that cannot be found leaves the child in ours rather than
// keep it from starting: old menus name directories this machine may not have.
std::string workDirectory(LPCSTR directory) {
    if (!directory || !*directory) return {};
    std::string path = kernel::resolveDosPath(directory);
    return isDirectory(path) ? path : std::string();
}

bool isOpenVerb(LPCSTR operation) { return !operation || lstrcmpi(operation, "open") == 0; }

int open(LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT show) {
    // Open is the only verb there is; another is a verb no file type has.
    if (!isOpenVerb(operation)) return kNoAssociation;
    if (!file || !*file) return kFileNotFound;
    host::Host& machine = host::current();
    host::ProgramLaunch launch;
    launch.directory = workDirectory(directory);
    launch.show = show;

    if (shell::isProgramName(file)) {
        launch.program = file;
        launch.arguments = shell::splitArguments(parameters ? parameters : "");
        return machine.startProgram(launch);
    }
    // A document's program is given the document alone; parameters are for programs.
    std::string document = kernel::resolveDosPath(file);
    if (document.empty()) return kFileNotFound;
    auto command = shell::associatedCommand(shell::extensionOf(file), document);
    if (!command) return machine.openDocument(document, launch.directory, show);
    launch.program = std::move(command->program);
    launch.arguments = std::move(command->arguments);
    return machine.startProgram(launch);
}

}  // namespace

HINSTANCE ShellExecute(HWND parent, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                       LPCSTR directory, INT showCommand) {
    if (!host::installed()) return kFileNotFound;
    int result = open(operation, file, parameters, directory, showCommand);
    if (result <= 32) shell::reportStartFailure(file ? file : "", result);
    host::current().journal(host::JournalEntry("shell")
                                .number("owner", parent)
                                .text("verb", operation ? operation : "")
                                .text("file", file ? file : "")
                                .text("params", parameters ? parameters : "")
                                .text("dir", directory ? directory : "")
                                .number("show", showCommand)
                                .number("result", result));
    return static_cast<HINSTANCE>(result);
}
