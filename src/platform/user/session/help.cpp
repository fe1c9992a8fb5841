// Help: the host shows the help file; a program only ever asks.  Help with no
// file named is the program's own manual, wherever the host keeps it.  A named
// file that is not there is said in a box, as the help program said it.
#include <filesystem>
#include <string>

#include "platform/machine/host.h"
#include "platform/kernel/paths.h"
#include "platform/win16.h"

namespace {

// A help file's name may be anything a menu line holds: the box shows its start.
std::string shownName(const std::string& name) {
    constexpr size_t kLongest = 120;
    return name.size() > kLongest ? name.substr(0, kLongest) + "..." : name;
}

void sayHelpProblem(HWND window, const std::string& text) {
    MessageBox(window, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data) {
    if (!host::installed()) return FALSE;
    host::Host& machine = host::current();
    std::string named = helpFile ? helpFile : "";
    machine.journal(host::JournalEntry("winhelp").text("file", named).number("cmd", command).number("data", data));
    // Nothing of ours stays open for the program to close.
    if (command == HELP_QUIT) return TRUE;
    // A bare name is a file in the Windows directory, as for every file a program names.
    std::string path = named.empty() ? std::string() : kernel::resolveDosPath(named);
    std::error_code error;
    if (!named.empty() && (path.empty() || !std::filesystem::is_regular_file(path, error))) {
        sayHelpProblem(window, "Cannot find the help file '" + shownName(named) + "'.");
        return FALSE;
    }
    if (machine.openHelp(path, command, data)) return TRUE;
    sayHelpProblem(window, named.empty() ? std::string("Cannot open the manual: no program here shows it.")
                                         : "Cannot open the help file '" + shownName(named) + "'.");
    return FALSE;
}
