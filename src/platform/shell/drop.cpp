// Files dropped on a window: the drop is delivered to the window under the point
// that takes files (or, for a child, its nearest ancestor that does) and read back
// through its drop handle.
#include "platform/shell/drop.h"

#include "platform/shell/drop_handles.h"
#include "platform/user/windows/windows.h"

namespace {

constexpr UINT kCountQuery = 0xFFFF;
// The count must stay below the index that asks for it.
constexpr std::size_t kMostFiles = 4096;

bool acceptsFiles(const user::Window& window) { return (window.exStyle & WS_EX_ACCEPTFILES) != 0; }

HWND receiverAt(POINT at) {
    HWND handle = WindowFromPoint(at);
    while (handle && handle != user::desktop()) {
        const user::Window* window = user::find(handle);
        if (!window) return 0;
        if (acceptsFiles(*window)) return handle;
        // Only a child hands a drop up; an owned pop-up is a window of its own.
        if (!(window->style & WS_CHILD)) return 0;
        handle = window->parent;
    }
    return 0;
}

}  // namespace

namespace shell {

bool acceptsFilesAt(POINT at) { return receiverAt(at) != 0; }

bool dropFiles(POINT at, const std::vector<std::string>& files) {
    if (files.size() > kMostFiles) return false;
    HWND receiver = receiverAt(at);
    if (!receiver) return false;
    POINT origin = user::clientOrigin(receiver);
    Drop drop;
    drop.files = files;
    drop.point = {static_cast<INT>(at.x - origin.x), static_cast<INT>(at.y - origin.y)};
    LPARAM screenPoint = MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
    drop.inClient = SendMessage(receiver, WM_NCHITTEST, 0, screenPoint) == HTCLIENT;
    if (!user::find(receiver)) return false;
    HDROP handle = newDrop(std::move(drop));
    if (!handle) return false;
    if (PostMessage(receiver, WM_DROPFILES, handle, 0)) return true;
    releaseDrop(handle);
    return false;
}

}  // namespace shell

UINT DragQueryFile(HDROP handle, UINT index, LPSTR buffer, UINT size) {
    const shell::Drop* drop = shell::findDrop(handle);
    if (!drop) return 0;
    if (index == kCountQuery) return static_cast<UINT>(drop->files.size());
    if (index >= drop->files.size()) return 0;
    const std::string& name = drop->files[index];
    if (!buffer) return static_cast<UINT>(name.size() > 0xFFFF ? 0xFFFF : name.size());
    if (size == 0) return 0;
    std::size_t copied = name.size() < size ? name.size() : size - 1u;
    name.copy(buffer, copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
}

BOOL DragQueryPoint(HDROP handle, POINT* point) {
    const shell::Drop* drop = shell::findDrop(handle);
    if (!drop || !point) return FALSE;
    *point = drop->point;
    return drop->inClient ? TRUE : FALSE;
}

void DragFinish(HDROP handle) { shell::releaseDrop(handle); }
