// Drag and drop: which windows take files dropped on them.
#include "platform/user/windows/windows.h"

void DragAcceptFiles(HWND window, BOOL accept) {
    user::Window* record = user::find(window);
    if (!record) return;
    if (accept)
        record->exStyle |= WS_EX_ACCEPTFILES;
    else
        record->exStyle &= ~WS_EX_ACCEPTFILES;
}
