// The message queues: one per task, as in Windows 3.1.
#pragma once

#include <optional>
#include <string>

#include "platform/win16.h"

namespace user {

// Posts an input message to the queue of the window's task, stamped with the
// current time and cursor position.
// A key press may carry what the keyboard's layout types with it, for
// TranslateMessage (input.h, pressTyping).
void postInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
               std::optional<std::string> typed = std::nullopt);

// Takes the next message for the running task that passes the filter, without
// waiting.  Timer ticks that are due come after everything else.
std::optional<MSG> takeMessage(HWND window, UINT filterMin, UINT filterMax, bool remove);

void dropMessagesFor(HWND window);
void dropQueueOf(HTASK task);

}  // namespace user
