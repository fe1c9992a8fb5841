// Help: the host shows the help file; a program only ever asks.
#include <string>

#include "platform/host/host.h"
#include "platform/kernel/paths.h"
#include "platform/win16.h"

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data) {
    (void)window;
    if (!host::installed()) return FALSE;
    host::Host& machine = host::current();
    machine.journal(host::JournalEntry("winhelp")
                        .text("file", helpFile ? helpFile : "")
                        .number("cmd", command)
                        .number("data", data));
    // A bare name is a file in the Windows directory, as for every file a program names.
    std::string path = helpFile && *helpFile ? kernel::resolveDosPath(helpFile) : std::string();
    return machine.openHelp(path, command, data) ? TRUE : FALSE;
}
