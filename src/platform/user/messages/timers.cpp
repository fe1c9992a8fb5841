/*
 * Keeps every task's timers in one list and turns them into WM_TIMER messages as they fall due.
 * SetTimer starts or restarts a timer through startTimer. The queue asks takeDueTimer only after
 * posted messages and paints, and the wait loop sleeps until nextTimerDue. A timer is known by its
 * window and id together; a windowless one gets an id from a counter.
 */
#include "platform/user/messages/timers.h"

#include <algorithm>
#include <vector>

#include "platform/machine/host.h"
#include "platform/kernel/tasks.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

// The system had room for only so many timers; programs were told to expect failure.
constexpr size_t kMaxTimers = 32;
// Nothing ticked faster than the PC's clock interrupt, 18.2 times a second.
constexpr UINT kShortestPeriod = 55;

// A timer with window 0 belongs to the task that set it and is told apart only by its
// system-chosen id; due is the host clock time of its next tick.
struct Timer {
    HWND window;
    UINT id;
    HTASK task;
    UINT period;
    uint32_t due;
    TIMERPROC callback;
};

std::vector<Timer> timers;
UINT nextWindowlessId = 1;

uint32_t now() { return host::installed() ? host::current().now() : 0; }

bool passes(UINT message, UINT filterMin, UINT filterMax) {
    return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

auto findTimer(HWND window, UINT id) {
    return std::find_if(timers.begin(), timers.end(),
                        [&](const Timer& t) { return t.window == window && t.id == id; });
}

void journal(const host::JournalEntry& entry) {
    if (host::installed()) host::current().journal(entry);
}

UINT startTimer(HWND window, UINT id, UINT elapse, TIMERPROC callback) {
    if (window && !find(window)) return 0;
    if (!window) {
        // A timer without a window is told apart by an id of the system's choosing.
        if (!callback) return 0;
        id = nextWindowlessId++;
        // The counter skips 0 when it wraps, since 0 would read as failure.
        if (nextWindowlessId == 0) nextWindowlessId = 1;
    }
    // Periods are rounded up, never down: SetTimer(w, 1, 10, 0) ticks every 55 ms, while 100 stays
    // 100.
    UINT period = std::max(elapse, kShortestPeriod);
    auto existing = findTimer(window, id);
    // Setting a timer that exists restarts it from now with the new period and callback, and takes
    // no new slot.
    if (existing != timers.end()) {
        existing->period = period;
        existing->due = now() + period;
        existing->callback = callback;
        // A window timer set with id 0 still answers 1, so the caller does not take it for
        // failure.
        return id ? id : 1;
    }
    if (timers.size() >= kMaxTimers) return 0;
    HTASK task = window ? find(window)->task : kernel::currentTask();
    timers.push_back({window, id, task, period, now() + period, callback});
    return id ? id : 1;
}

}  // namespace

std::optional<MSG> takeDueTimer(HTASK task, HWND window, UINT filterMin, UINT filterMax,
                                bool remove) {
    if (!passes(WM_TIMER, filterMin, filterMax)) return std::nullopt;
    uint32_t time = now();
    Timer* earliest = nullptr;
    for (Timer& timer : timers) {
        if (timer.task != task || host::clockEarlier(time, timer.due)) continue;
        if (window && timer.window != window) continue;
        // Of the timers already due, the one longest overdue goes first; on a tie the one earlier
        // in the list wins.
        if (!earliest || host::clockEarlier(timer.due, earliest->due)) earliest = &timer;
    }
    if (!earliest) return std::nullopt;
    MSG msg{earliest->window, WM_TIMER, earliest->id, 0, time, {}};
    // Ticks missed while the program was busy are not made up: one message, then the next period.
    if (remove) earliest->due = time + earliest->period;
    return msg;
}

// Looks at every task's timers, due or not, so the answer may already be in the past.
std::optional<uint32_t> nextTimerDue() {
    std::optional<uint32_t> earliest;
    for (const Timer& timer : timers)
        if (!earliest || host::clockEarlier(timer.due, *earliest)) earliest = timer.due;
    return earliest;
}

bool hasDueTimer(HTASK task) {
    uint32_t time = now();
    return std::any_of(timers.begin(), timers.end(),
                       [&](const Timer& t) { return t.task == task && !host::clockEarlier(time, t.due); });
}

TIMERPROC timerCallback(HWND window, UINT id) {
    auto timer = findTimer(window, id);
    return timer == timers.end() ? nullptr : timer->callback;
}

void killTimersOf(HWND window) {
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const Timer& t) { return t.window == window; }),
                 timers.end());
}

}  // namespace user

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC timerFunc) {
    UINT result = user::startTimer(window, id, elapse, timerFunc);
    // For a windowless timer the id logged is the one passed in; result holds the id chosen.
    user::journal(host::JournalEntry("timer")
                      .text("op", "set")
                      .number("hwnd", window)
                      .number("id", id)
                      .number("ms", elapse)
                      .number("result", result));
    return result;
}

BOOL KillTimer(HWND window, UINT id) {
    // Journaled before the lookup, so a kill of an unknown timer is logged too.
    user::journal(
        host::JournalEntry("timer").text("op", "kill").number("hwnd", window).number("id", id));
    auto timer = user::findTimer(window, id);
    if (timer == user::timers.end()) return FALSE;
    user::timers.erase(timer);
    return TRUE;
}
