// Window timers, ticking on the host's clock.
#pragma once

#include <optional>

#include "platform/win16.h"

namespace user {

// A WM_TIMER for the next timer of `task` that is due now and passes the filter;
// taking it schedules that timer's next tick.
std::optional<MSG> takeDueTimer(HTASK task, HWND window, UINT filterMin, UINT filterMax, bool remove);

// When the earliest timer of any task falls due.
std::optional<uint32_t> nextTimerDue();

// The tasks that have a timer due now.
bool hasDueTimer(HTASK task);

// A timer's callback function, if it was set with one.
TIMERPROC timerCallback(HWND window, UINT id);

void killTimersOf(HWND window);

}  // namespace user
