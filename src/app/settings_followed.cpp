// A reload waits while a dialog of ours is open (the icon window is disabled
// then): the Menu Editor and Setup work on the record in hand and the
// settings in Tivor's fields, which a reload would overwrite under them.  It
// comes when the dialog has closed.  The menu, while open, is never pulled
// away: the platform holds the news until it has closed.
#include "app/settings_followed.h"

#include "app/tvrclass.h"

namespace {

void reloadOrWait(HWND hWnd) {
    if (!IsWindowEnabled(hWnd)) {
        Tivor.reloadWaiting = 1;
        return;
    }
    Tivor.reloadWaiting = 0;
    Tivor.resetDesktopMenu();
}

}  // namespace

void profileChanged(HWND hWnd, LPARAM lParam) {
    auto name = static_cast<LPCSTR>(FarAddress(lParam));
    if (name && lstrcmpi(name, "tivor.ini") == 0) reloadOrWait(hWnd);
}

void iconWindowEnabled(HWND hWnd, WPARAM wParam) {
    if (wParam && Tivor.reloadWaiting == 1) reloadOrWait(hWnd);
}
