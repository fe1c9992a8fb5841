// The clipboard: one text (CF_TEXT) shared with every program, kept by the host
// so that text copied elsewhere is what a program pastes here.
//
// A program opens the clipboard, empties it and hands it a global block, or asks
// it for one.  The clipboard holds at most one block, its own from the moment it
// is handed over or made; the program must not free it.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/machine/host.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/tasks.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

struct Clipboard {
    bool open = false;
    HWND openedBy = 0;  // may be 0: opened for the task rather than a window
    HTASK openTask = 0;
    bool emptied = false;  // emptied since it was opened, and nothing put on it yet
    HGLOBAL block = 0;     // the text's block, once handed over or asked for
};

Clipboard clipboard;

// A window that went away, or a task that ended, left the clipboard closed.
bool isOpen() {
    if (!clipboard.open) return false;
    bool openerGone =
        clipboard.openedBy ? !find(clipboard.openedBy) : !kernel::findTask(clipboard.openTask);
    if (openerGone) clipboard.open = false;
    return clipboard.open;
}

bool openedByThisTask() { return isOpen() && clipboard.openTask == kernel::currentTask(); }

std::string hostText() {
    return host::installed() ? host::current().clipboardText() : std::string();
}

void setHostText(const std::string& text) {
    if (host::installed()) host::current().setClipboardText(text);
}

// The text in a block: up to its first NUL, never past its end.
std::string textOf(HGLOBAL block) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return {};
    auto size = static_cast<size_t>(GlobalSize(block));
    std::string text(bytes, std::find(bytes, bytes + size, '\0'));
    GlobalUnlock(block);
    return text;
}

HGLOBAL blockHolding(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return 0;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    kernel::giveToSystem(block);
    return block;
}

void dropBlock() {
    if (clipboard.block) GlobalFree(clipboard.block);
    clipboard.block = 0;
}

}  // namespace

}  // namespace user

BOOL OpenClipboard(HWND owner) {
    using user::clipboard;
    if (owner && !user::find(owner)) return FALSE;
    HTASK task = kernel::currentTask();
    if (user::isOpen()) {
        bool sameOpener = clipboard.openedBy == owner && clipboard.openTask == task;
        return sameOpener ? TRUE : FALSE;
    }
    clipboard.open = true;
    clipboard.openedBy = owner;
    clipboard.openTask = task;
    clipboard.emptied = false;
    return TRUE;
}

BOOL CloseClipboard() {
    using user::clipboard;
    if (!user::openedByThisTask()) return FALSE;
    // Emptied and left empty: other programs see no text either.
    if (clipboard.emptied) user::setHostText("");
    clipboard.open = false;
    clipboard.emptied = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!user::openedByThisTask()) return FALSE;
    user::dropBlock();
    user::clipboard.emptied = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    using user::clipboard;
    if (!user::openedByThisTask() || format != CF_TEXT) return 0;
    // A block with nothing in it (or no block: data rendered later) is not taken.
    if (!GlobalLock(data)) return 0;
    GlobalUnlock(data);
    if (clipboard.block != data) user::dropBlock();
    clipboard.block = data;
    kernel::giveToSystem(data);
    clipboard.emptied = false;
    user::setHostText(user::textOf(data));
    return data;
}

HANDLE GetClipboardData(UINT format) {
    using user::clipboard;
    if (!user::openedByThisTask() || format != CF_TEXT || clipboard.emptied) return 0;
    std::string text = user::hostText();
    if (text.empty()) return 0;
    // Someone else may have put other text on it since the block was made.
    if (clipboard.block && user::textOf(clipboard.block) == text) return clipboard.block;
    user::dropBlock();
    clipboard.block = user::blockHolding(text);
    return clipboard.block;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    if (format != CF_TEXT) return FALSE;
    if (user::isOpen() && user::clipboard.emptied) return FALSE;
    return host::installed() && host::current().clipboardMayHoldText() ? TRUE : FALSE;
}
