// Creating and destroying windows, and their text.
#include <string>

#include "platform/machine/host.h"
#include "platform/kernel/tasks.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/input/hot_keys.h"
#include "platform/user/windows/focus.h"
#include "platform/user/windows/icon_titles.h"
#include "platform/user/messages/messages.h"
#include "platform/user/windows/placement.h"
#include "platform/user/messages/timers.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

// Journal entries are written only when a host is installed.
void journal(const host::JournalEntry& entry) {
    if (host::installed()) host::current().journal(entry);
}

// Where an overlapped window goes when its creator leaves it to the system:
// cascaded from the top left, three quarters of the screen in size.
RECT defaultPlacement(INT x, INT y, INT width, INT height) {
    auto screen = screenRect(*find(desktop()));
    static int cascade = 0;
    if (x == CW_USEDEFAULT) {
        // Each default position steps 24 pixels down and right, through eight places (0, 24, …
        // 168), then starts again at 0, so the ninth window lands on the first. A given y is
        // replaced as well.
        INT step = static_cast<INT>(24 * (cascade++ % 8));
        x = step;
        y = step;
    }
    if (width == CW_USEDEFAULT) {
        // The size is three quarters of the screen, and a given height is replaced too. For
        // example, a 640×480 screen gives 480×360.
        width = static_cast<INT>(screen.right * 3 / 4);
        height = static_cast<INT>(screen.bottom * 3 / 4);
    }
    // For example, the second default window on that screen gets {24,24,504,384}.
    return {x, y, static_cast<INT>(x + width), static_cast<INT>(y + height)};
}

// When the session has ended, Windows ended every task outright: their windows
// vanish without being told, and nothing else happens on the way.
void discardTaskWindows(HTASK task) {
    // The windows receive no WM_DESTROY. Their timers, hot keys and queued messages are dropped,
    // so none outlives the handle.
    for (HWND handle : windowsOfTask(task)) {
        killTimersOf(handle);
        input::forgetHotKeysOf(handle);
        dropMessagesFor(handle);
        removeWindow(handle);
    }
    // Forget an active window that is gone, without telling anyone.
    if (!currentActive()) activate(0);
}

bool sessionEnded() { return host::installed() && host::current().sessionEnded(); }

// This is the task-end handler. In a live session each window is destroyed in turn, and find skips
// any window that was already destroyed along with its parent.
void destroyTaskWindows(HTASK task) {
    if (sessionEnded()) {
        discardTaskWindows(task);
    } else {
        for (HWND handle : windowsOfTask(task))
            if (find(handle)) DestroyWindow(handle);
    }
    // The task's queue and the classes registered with its instance go only after its windows, so
    // none of its windows is left with a removed class.
    dropQueueOf(task);
    if (const kernel::Task* record = kernel::findTask(task)) removeClassesOf(record->instance);
}

struct RegisterTaskEnd {
    // The handler is registered when this static object is constructed, during program start-up,
    // before any task can end.
    RegisterTaskEnd() { kernel::setTaskEndHandler(destroyTaskWindows); }
} registerTaskEnd;

}  // namespace

}  // namespace user

HWND CreateWindow(LPCSTR className, LPCSTR windowName, LONG style, INT x, INT y, INT width,
                  INT height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    if (!className) return 0;
    // The built-in control classes are registered before the lookup, so a program can create them
    // by name.
    user::controls::registerControlClasses();
    const user::WindowClass* windowClass = user::findClass(className, instance);
    if (!windowClass) return 0;
    // A child window needs a parent that exists.
    if ((style & WS_CHILD) && !user::find(parent)) return 0;

    user::Window window;
    window.task = kernel::currentTask();
    window.windowClass = windowClass;
    window.procedure = windowClass->procedure;
    window.text = windowName ? windowName : "";
    // The window becomes visible, minimized or maximized only once it exists.
    window.style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    window.parent = parent;
    // A child's menu argument is its control id; a top-level window's, its menu bar.
    if (style & WS_CHILD)
        window.id = menu;
    else
        window.menuBar = menu;
    window.instance = instance;
    // Only the coordinates given as CW_USEDEFAULT are replaced; children get their rectangle the
    // same way.
    window.normal = user::defaultPlacement(x, y, width, height);
    HWND handle = user::addWindow(std::move(window)).handle;
    user::journal(host::JournalEntry("window")
                      .text("op", "create")
                      .number("hwnd", handle)
                      .text("class", windowClass->name)
                      .text("text", windowName ? windowName : ""));

    RECT rect = user::find(handle)->normal;
    // The creation message reports the placement actually chosen, taken from normal, rather than
    // the CW_USEDEFAULT values that were passed.
    CREATESTRUCT create{param,
                        instance,
                        menu,
                        parent,
                        static_cast<INT>(rect.bottom - rect.top),
                        static_cast<INT>(rect.right - rect.left),
                        rect.top,
                        rect.left,
                        style,
                        windowName,
                        className,
                        0};
    // If WM_NCCREATE answers FALSE or WM_CREATE answers -1, the window is destroyed and creation
    // fails.
    if (!SendMessage(handle, WM_NCCREATE, 0, FarPointer(&create)) ||
        SendMessage(handle, WM_CREATE, 0, FarPointer(&create)) == -1) {
        DestroyWindow(handle);
        return 0;
    }
    // The window's procedure may have destroyed the window during the creation messages.
    if (!user::find(handle)) return 0;
    // A minimized window is shown without being activated. A visible or maximized window is
    // activated, but only after creation has finished.
    if (style & WS_MINIMIZE)
        ShowWindow(handle, SW_SHOWMINNOACTIVE);
    else if (style & WS_MAXIMIZE)
        ShowWindow(handle, SW_SHOWMAXIMIZED);
    else if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    return handle;
}

BOOL DestroyWindow(HWND handle) {
    user::Window* window = user::find(handle);
    // The destroying flag makes a second call on the same window, such as one from its own
    // WM_DESTROY, return FALSE.
    if (!window || handle == user::desktop() || window->destroying) return FALSE;
    window->destroying = true;
    user::journal(host::JournalEntry("window").text("op", "destroy").number("hwnd", handle));
    // The order matters: the focus and capture are let go and the window is hidden before
    // WM_DESTROY, while the window can still be told about each of them.
    user::takeFocusFrom(handle);
    if (GetCapture() == handle) ReleaseCapture();
    user::setVisible(handle, false);
    SendMessage(handle, WM_DESTROY, 0, 0);
    user::takeIconTitle(handle);
    // Children are destroyed after their parent's WM_DESTROY and before its WM_NCDESTROY, each one
    // recursively in the same way.
    for (HWND child : user::allWindows()) {
        const user::Window* record = user::find(child);
        if (record && record->parent == handle) DestroyWindow(child);
    }
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    user::killTimersOf(handle);
    user::input::forgetHotKeysOf(handle);
    user::dropMessagesFor(handle);
    // The next window to activate is chosen while this one still exists, and it is passed over by
    // nextActivatable.
    if (user::currentActive() == handle) user::activate(user::nextActivatable(handle));
    user::removeWindow(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle) { return user::find(handle) ? TRUE : FALSE; }

HTASK GetWindowTask(HWND handle) {
    const user::Window* window = user::find(handle);
    return window ? window->task : 0;
}

void SetWindowText(HWND handle, LPCSTR text) {
    user::journal(host::JournalEntry("window").text("op", "text").number("hwnd", handle).text(
        "text", text ? text : ""));
    // The text goes through WM_SETTEXT, so a window's own procedure can act on it; null becomes an
    // empty string.
    SendMessage(handle, WM_SETTEXT, 0, FarPointer(text ? text : ""));
}

INT GetWindowText(HWND handle, LPSTR buffer, INT size) {
    if (!buffer || size <= 0) return 0;
    // The buffer starts out empty, so a window that answers WM_GETTEXT without writing anything
    // leaves an empty string.
    buffer[0] = '\0';
    return static_cast<INT>(SendMessage(handle, WM_GETTEXT, static_cast<WPARAM>(size),
                                        FarPointer(buffer)));
}

INT GetWindowTextLength(HWND handle) {
    return static_cast<INT>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}
