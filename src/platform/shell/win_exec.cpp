// WinExec: a command line whose first word is the program and whose other words
// are its arguments, split as ShellExecute splits parameters and started
// directly, never through a command shell.  The words are passed as written;
// which of them are file names only the program knows.
#include <string>
#include <utility>
#include <vector>

#include "platform/machine/host.h"
#include "platform/shell/arguments.h"
#include "platform/shell/start_failure.h"
#include "platform/win16.h"

namespace {

constexpr UINT kFileNotFound = 2;

UINT start(LPCSTR commandLine, UINT show) {
    std::vector<std::string> words = shell::splitArguments(commandLine ? commandLine : "");
    if (words.empty() || words.front().empty()) return kFileNotFound;
    host::ProgramLaunch launch;
    launch.program = std::move(words.front());
    launch.arguments.assign(std::make_move_iterator(words.begin() + 1),
                            std::make_move_iterator(words.end()));
    launch.show = show;
    return static_cast<UINT>(host::current().startProgram(launch));
}

}  // namespace

UINT WinExec(LPCSTR commandLine, UINT showCommand) {
    if (!host::installed()) return kFileNotFound;
    UINT result = start(commandLine, showCommand);
    if (result <= 32) shell::reportStartFailure(commandLine ? commandLine : "", static_cast<int>(result));
    host::current().journal(host::JournalEntry("winexec")
                                .text("cmdline", commandLine ? commandLine : "")
                                .number("show", showCommand)
                                .number("result", result));
    return result;
}
