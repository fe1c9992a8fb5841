// Window classes: registered by programs, looked up by name without regard to case.
#include "platform/user/windows/windows.h"

ATOM RegisterClass(const WNDCLASS* wndClass) {
    // A class needs a non-empty name and a window procedure; without them the result is 0, the
    // atom that means failure.
    if (!wndClass || !wndClass->lpszClassName || !*wndClass->lpszClassName ||
        !wndClass->lpfnWndProc)
        return 0;
    user::WindowClass windowClass;
    windowClass.name = wndClass->lpszClassName;
    windowClass.instance = wndClass->hInstance;
    windowClass.style = wndClass->style;
    windowClass.procedure = wndClass->lpfnWndProc;
    windowClass.icon = wndClass->hIcon;
    windowClass.cursor = wndClass->hCursor;
    windowClass.background = wndClass->hbrBackground;
    // Following the usual Windows convention, a menu name below 0x10000 is an integer resource id
    // rather than a string, so only a real string is kept as the class's menu name.
    if (wndClass->lpszMenuName && reinterpret_cast<uintptr_t>(wndClass->lpszMenuName) >= 0x10000)
        windowClass.menuName = wndClass->lpszMenuName;
    const user::WindowClass* added = user::addClass(std::move(windowClass));
    // When addClass refuses the class (its result is null), the program gets 0 and no atom is used
    // up.
    if (!added) return 0;
    // Atoms are numbers from 0xC000 up, like registered names.
    static ATOM nextAtom = 0xC000;
    // Atoms count up from 0xC000, one for each class that is added. Once 0xFFFF is reached, every
    // later class gets 0xFFFF, so the number never wraps round to 0.
    return nextAtom == 0xFFFF ? nextAtom : nextAtom++;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
    if (!className) return FALSE;
    return user::removeClass(className, instance) ? TRUE : FALSE;
}

INT GetClassName(HWND window, LPSTR buffer, INT size) {
    const user::Window* record = user::find(window);
    if (!record || !buffer || size <= 0) return 0;
    // A window with no class reports an empty name. lstrcpyn copies at most size-1 characters and
    // ends the string, so the count returned is what was actually copied.
    lstrcpyn(buffer, record->windowClass ? record->windowClass->name.c_str() : "", size);
    return lstrlen(buffer);
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    for (HWND handle : user::stackingOrder()) {
        const user::Window* window = user::find(handle);
        // The desktop and icon titles are never matched, only ordinary windows, and the first
        // match in stacking order wins.
        if (!window || handle == user::desktop() || window->isIconTitle) continue;
        // A null className or windowName matches any window; both comparisons ignore case.
        if (className && (!window->windowClass || lstrcmpi(className, window->windowClass->name.c_str()) != 0))
            continue;
        if (windowName && lstrcmpi(windowName, window->text.c_str()) != 0) continue;
        return handle;
    }
    return 0;
}
