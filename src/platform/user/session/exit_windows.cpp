// Leaving Windows: every top-level window is asked first, and one refusal keeps
// the session going.  Once all agree, the session ends and every task with it.
#include <vector>

#include "platform/machine/host.h"
#include "platform/user/windows/windows.h"

BOOL ExitWindows(DWORD returnCode, UINT reserved) {
    (void)reserved;
    // Asking may create or destroy windows, so the list is taken first.
    const std::vector<HWND> windows = user::stackingOrder();
    std::vector<HWND> agreed;
    for (HWND window : windows) {
        if (!user::find(window)) continue;
        if (!SendMessage(window, WM_QUERYENDSESSION, 0, 0)) {
            // Those that already agreed learn that the session goes on.
            for (HWND other : agreed)
                if (user::find(other)) SendMessage(other, WM_ENDSESSION, FALSE, 0);
            return FALSE;
        }
        agreed.push_back(window);
    }
    for (HWND window : agreed)
        if (user::find(window)) SendMessage(window, WM_ENDSESSION, TRUE, 0);
    if (!host::installed()) return TRUE;
    host::current().journal(host::JournalEntry("exitwindows").number("code", returnCode));
    host::current().endSession(returnCode);
    return TRUE;
}
