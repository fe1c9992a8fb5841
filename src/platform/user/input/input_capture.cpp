#include "platform/user/input/input_capture.h"

#include <optional>

#include "platform/machine/host.h"
#include "platform/kernel/tasks.h"
#include "platform/user/input/input.h"

namespace user::input {

namespace {

Capture* running = nullptr;
HTASK runningTask = 0;
bool waiting = false;  // the loop is inside GetMessage, waiting for the host

bool isInput(UINT message) {
    return (message >= WM_KEYDOWN && message <= WM_SYSCHAR) ||
           (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

struct ButtonMessage {
    UINT message;
    INT button;
    Event::Kind kind;
};

constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, VK_LBUTTON, Event::Kind::ButtonDown},
    {WM_LBUTTONDBLCLK, VK_LBUTTON, Event::Kind::ButtonDown},
    {WM_LBUTTONUP, VK_LBUTTON, Event::Kind::ButtonUp},
    {WM_RBUTTONDOWN, VK_RBUTTON, Event::Kind::ButtonDown},
    {WM_RBUTTONDBLCLK, VK_RBUTTON, Event::Kind::ButtonDown},
    {WM_RBUTTONUP, VK_RBUTTON, Event::Kind::ButtonUp},
    {WM_MBUTTONDOWN, VK_MBUTTON, Event::Kind::ButtonDown},
    {WM_MBUTTONDBLCLK, VK_MBUTTON, Event::Kind::ButtonDown},
    {WM_MBUTTONUP, VK_MBUTTON, Event::Kind::ButtonUp},
    {WM_NCLBUTTONDOWN, VK_LBUTTON, Event::Kind::ButtonDown},
    {WM_NCLBUTTONDBLCLK, VK_LBUTTON, Event::Kind::ButtonDown},
    {WM_NCLBUTTONUP, VK_LBUTTON, Event::Kind::ButtonUp},
    {WM_NCRBUTTONDOWN, VK_RBUTTON, Event::Kind::ButtonDown},
    {WM_NCRBUTTONDBLCLK, VK_RBUTTON, Event::Kind::ButtonDown},
    {WM_NCRBUTTONUP, VK_RBUTTON, Event::Kind::ButtonUp},
    {WM_NCMBUTTONDOWN, VK_MBUTTON, Event::Kind::ButtonDown},
    {WM_NCMBUTTONDBLCLK, VK_MBUTTON, Event::Kind::ButtonDown},
    {WM_NCMBUTTONUP, VK_MBUTTON, Event::Kind::ButtonUp},
};

// Input queued before the capture began, as the event it was.  Characters made
// from keys are not events of their own.
std::optional<Event> eventFrom(const MSG& msg) {
    switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return Event{Event::Kind::KeyDown, static_cast<INT>(msg.wParam), msg.pt};
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return Event{Event::Kind::KeyUp, static_cast<INT>(msg.wParam), msg.pt};
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            return Event{Event::Kind::Move, 0, msg.pt};
        default:
            break;
    }
    for (const ButtonMessage& button : kButtonMessages)
        if (button.message == msg.message) return Event{button.kind, button.button, msg.pt};
    return std::nullopt;
}

// The loop waits inside GetMessage for a message of its task; when the capture
// finishes from outside, an empty message brings it out.
void wakeIfFinished() {
    if (!running || !waiting || !running->finished()) return;
    waiting = false;
    kernel::TaskSwitch loopTask(runningTask);
    PostMessage(0, WM_NULL, 0, 0);
}

}  // namespace

bool runCaptured(Capture& capture) {
    if (running) return false;
    running = &capture;
    runningTask = kernel::currentTask();
    struct Release {
        ~Release() {
            running = nullptr;
            waiting = false;
        }
    } release;
    while (!capture.finished()) {
        MSG msg{};
        waiting = true;
        BOOL more = GetMessage(&msg, 0, 0, 0);
        waiting = false;
        if (!more) {
            PostQuitMessage(static_cast<INT>(msg.wParam));
            return false;
        }
        if (!isInput(msg.message)) {
            DispatchMessage(&msg);
        } else if (auto event = eventFrom(msg)) {
            capture.take(*event);
        }
    }
    return true;
}

bool capturing() { return running != nullptr; }

std::optional<uint32_t> captureWakeAt() {
    if (!running || running->finished()) return std::nullopt;
    return running->wakeAt();
}

void wakeCaptureWhenDue() {
    auto at = captureWakeAt();
    if (!at || host::clockEarlier(millisecondsNow(), *at)) return;
    running->wake();
    wakeIfFinished();
}

// Once the capture has finished, keys typed ahead of the loop's end go where
// they would have gone without it; the mouse stays with it, so that the
// release of a click that closed a menu is not passed on.
bool deliver(const Event& event) {
    bool isKey = event.kind == Event::Kind::KeyDown || event.kind == Event::Kind::KeyUp;
    if (!running || (running->finished() && isKey)) return false;
    running->take(event);
    wakeIfFinished();
    return true;
}

void captureChanged() { wakeIfFinished(); }

}  // namespace user::input
