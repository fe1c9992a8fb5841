#include "platform/user/messages/messages.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "platform/machine/host.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/tasks.h"
#include "platform/profile/profile.h"
#include "platform/user/input/input.h"
#include "platform/user/input/input_capture.h"
#include "platform/user/messages/from_outside.h"
#include "platform/user/messages/timers.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

struct Queued {
    MSG msg;
    bool input;  // from the keyboard or the mouse, rather than posted by a program
    input::KeysDown keysDown;  // an input message's keys as they were when it came
    std::optional<std::string> typed;  // what a key press types, when its layout says
};

struct Queue {
    std::deque<Queued> messages;
    std::optional<INT> quitCode;
};

std::map<HTASK, Queue> queues;

uint32_t now() { return host::installed() ? host::current().now() : 0; }

bool sessionEnded() { return host::installed() && host::current().sessionEnded(); }

bool passes(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
    if (window && msg.hwnd != window) return false;
    return (filterMin == 0 && filterMax == 0) ||
           (msg.message >= filterMin && msg.message <= filterMax);
}

// What a program of ours asks of another program's window is an effect on the
// outside world: closing it, or changing its size state.
void journalIfToAnotherProgram(HWND window, UINT message, WPARAM wParam, bool posted) {
    if (message != WM_CLOSE && message != WM_SYSCOMMAND) return;
    const Window* record = find(window);
    const kernel::Task* target = record ? kernel::findTask(record->task) : nullptr;
    const kernel::Task* sender = kernel::findTask(kernel::currentTask());
    if (!target || !target->foreign || !sender || sender->foreign || !host::installed()) return;
    host::current().journal(host::JournalEntry("message")
                                .number("to", window)
                                .text("module", kernel::moduleName(target->module))
                                .text("msg", message == WM_CLOSE ? "WM_CLOSE" : "WM_SYSCOMMAND")
                                .number("wParam", wParam)
                                .boolean("posted", posted));
}

HTASK taskOf(HWND window) {
    if (!window) return kernel::currentTask();
    const Window* record = find(window);
    return record ? record->task : 0;
}

// WM_PAINT is never queued: it is made while a window of the task needs painting,
// after its posted messages and before its timers, as Windows did.
// A hidden window is not painted; a child waits until its parent has painted beneath it.
bool readyToPaint(const Window& window) {
    if (!needsPaint(window) || !isVisible(window)) return false;
    for (const Window* up = isChild(window) ? find(window.parent) : nullptr; up;
         up = isChild(*up) ? find(up->parent) : nullptr)
        if (!isVisible(*up) || needsPaint(*up)) return false;
    return true;
}

std::optional<MSG> takePaint(HTASK task, HWND window, UINT filterMin, UINT filterMax) {
    for (HWND handle : allWindows()) {
        const Window* record = find(handle);
        if (!record || record->task != task || !readyToPaint(*record)) continue;
        MSG paint{handle, WM_PAINT, 0, 0, now(), {}};
        if (passes(paint, window, filterMin, filterMax)) return paint;
    }
    return std::nullopt;
}

std::optional<MSG> takeFrom(HTASK task, HWND window, UINT filterMin, UINT filterMax,
                            bool remove) {
    auto found = queues.find(task);
    if (found != queues.end()) {
        Queue& queue = found->second;
        for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it) {
            MSG msg = it->msg;
            // A key goes to the window that has the keyboard when it is read, as
            // Windows' system queue had it: keys typed ahead of a dialog moving
            // its focus follow the focus.
            if (it->input && msg.message >= WM_KEYDOWN && msg.message <= WM_SYSCHAR)
                if (HWND target = input::keyboardTarget(); target && taskOf(target) == task)
                    msg.hwnd = target;
            if (!passes(msg, window, filterMin, filterMax)) continue;
            if (remove && it->input) input::inputMessageRead(it->keysDown, msg, it->typed);
            if (remove) queue.messages.erase(it);
            return msg;
        }
        if (queue.quitCode && !window) {
            MSG quit{0, WM_QUIT, static_cast<WPARAM>(*queue.quitCode), 0, now(), {}};
            if (remove) queue.quitCode.reset();
            return quit;
        }
    }
    if (auto paint = takePaint(task, window, filterMin, filterMax)) return paint;
    return takeDueTimer(task, window, filterMin, filterMax, remove);
}

// The next timer tick, or sooner when the running capture wants waking.
std::optional<uint32_t> nextWake() {
    auto timer = nextTimerDue();
    auto capture = input::captureWakeAt();
    if (!timer || !capture) return timer ? timer : capture;
    return host::clockEarlier(*capture, *timer) ? capture : timer;
}

// The tasks with a window ready to paint, found in one look at every window:
// looking again for each task would cost tasks times windows at every wait,
// and another program's window that names no process is a task of its own.
std::set<HTASK> tasksWithPaint() {
    std::set<HTASK> tasks;
    for (HWND handle : allWindows())
        if (const Window* record = find(handle); record && readyToPaint(*record))
            tasks.insert(record->task);
    return tasks;
}

// While this task waits, the others' messages still get handled, as they would
// when Windows switched to them.  Their quit messages stay for their own loops.
bool dispatchForOtherTasks() {
    const std::set<HTASK> painting = tasksWithPaint();
    for (HTASK task : kernel::allTasks()) {
        if (task == kernel::currentTask()) continue;
        auto found = queues.find(task);
        bool hasMessage = found != queues.end() && !found->second.messages.empty();
        if (!hasMessage && !painting.count(task) && !hasDueTimer(task)) continue;
        if (auto msg = takeFrom(task, 0, 0, 0, true); msg && msg->message != WM_QUIT) {
            kernel::TaskSwitch running(task);
            DispatchMessage(&*msg);
            return true;
        }
    }
    return false;
}

}  // namespace

void postInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
               std::optional<std::string> typed) {
    const Window* record = find(window);
    if (!record || !record->task) return;
    queues[record->task].messages.push_back({{window, message, wParam, lParam, now(),
                                              input::cursor()},
                                             true, input::keysDownNow(), std::move(typed)});
}

std::optional<MSG> takeMessage(HWND window, UINT filterMin, UINT filterMax, bool remove) {
    return takeFrom(kernel::currentTask(), window, filterMin, filterMax, remove);
}

void dropMessagesFor(HWND window) {
    for (auto& [task, queue] : queues)
        queue.messages.erase(std::remove_if(queue.messages.begin(), queue.messages.end(),
                                            [&](const Queued& m) { return m.msg.hwnd == window; }),
                             queue.messages.end());
}

void dropQueueOf(HTASK task) { queues.erase(task); }

}  // namespace user

BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    if (!msg) return FALSE;
    for (;;) {
        // Once the session has ended, no task handles another message.
        if (user::sessionEnded()) {
            *msg = {0, WM_QUIT, 0, 0, user::now(), {}};
            return FALSE;
        }
        if (user::deliverProfileNews()) continue;
        if (auto taken = user::takeMessage(window, filterMin, filterMax, true)) {
            *msg = *taken;
            return msg->message != WM_QUIT;
        }
        if (user::dispatchForOtherTasks()) continue;
        if (user::deliverFromOutside()) continue;
        // About to wait for the user: what the program wrote must be on disk.
        profile::flushAll();
        if (!host::installed() || !host::current().wait(user::nextWake())) {
            // The session is over and nothing will come again: end the loop.
            *msg = {0, WM_QUIT, 0, 0, user::now(), {}};
            return FALSE;
        }
        user::input::wakeCaptureWhenDue();
    }
}

BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg || user::sessionEnded()) return FALSE;
    auto taken = user::takeMessage(window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
    if (!taken) {
        if (!(removeFlags & PM_NOYIELD)) user::dispatchForOtherTasks();
        return FALSE;
    }
    *msg = *taken;
    return TRUE;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HTASK task = user::taskOf(window);
    if (window && !user::find(window)) return FALSE;
    if (!task) return FALSE;
    user::journalIfToAnotherProgram(window, message, wParam, true);
    // A posted message comes before the input waiting in the queue, as Windows
    // kept the two apart: a key's character is read before the keys typed after it.
    auto& messages = user::queues[task].messages;
    auto firstInput = std::find_if(messages.begin(), messages.end(),
                                   [](const user::Queued& queued) { return queued.input; });
    messages.insert(firstInput,
                    {{window, message, wParam, lParam, user::now(), user::input::cursor()}, false, {},
                     std::nullopt});
    return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const user::Window* record = user::find(window);
    if (!record || !record->procedure) return 0;
    WNDPROC procedure = record->procedure;
    user::journalIfToAnotherProgram(window, message, wParam, false);
    kernel::TaskSwitch running(record->task);
    return procedure(window, message, wParam, lParam);
}

LONG DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER) {
        if (TIMERPROC callback = user::timerCallback(msg->hwnd, msg->wParam)) {
            callback(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
            return 0;
        }
    }
    if (!msg->hwnd) return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(INT exitCode) {
    user::queues[kernel::currentTask()].quitCode = exitCode;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    // A press whose layout types something else than the key would on its own
    // (Caps Lock, another alphabet, AltGr) gives that, a character, byte by byte.
    if (const std::string* typed = user::input::typedBy(*msg)) {
        for (char byte : *typed) PostMessage(msg->hwnd, WM_CHAR, static_cast<unsigned char>(byte), 1);
        return typed->empty() ? FALSE : TRUE;
    }
    char character = user::input::characterForKey(static_cast<INT>(msg->wParam),
                                                  (GetKeyState(VK_SHIFT) & 0x8000) != 0,
                                                  (GetKeyState(VK_CONTROL) & 0x8000) != 0);
    if (!character) return FALSE;
    UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    PostMessage(msg->hwnd, charMessage, static_cast<unsigned char>(character), msg->lParam);
    return TRUE;
}
