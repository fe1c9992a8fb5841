// Input capture: while a menu is tracked or a window is moved with the mouse,
// every key and mouse event goes to that one tracker instead of to windows, as
// Windows' menu and move loops had the mouse captured and read the keyboard
// themselves.  Only one capture runs at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/win16.h"

namespace user::input {

struct Event {
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Move, Wheel };
    Kind kind;
    // The key, or the mouse button (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON); for the
    // wheel, the notches it turned, away from the person positive.
    INT key = 0;
    POINT at{};   // the cursor on the screen
};

class Capture {
public:
    virtual ~Capture() = default;
    virtual void take(const Event& event) = 0;
    virtual bool finished() const = 0;
    // When the capture wants to act with no input coming (a menu scrolling while
    // the pointer rests on its arrow), and the acting: the loop wakes it then.
    virtual std::optional<uint32_t> wakeAt() const { return std::nullopt; }
    virtual void wake() {}
};

// A modal loop: gives `capture` every input, starting with what is already
// queued for the running task, and dispatches every other message as the
// program's own loop would, until the capture is finished.  False when another
// capture runs (nothing happens then), or when the loop ended because the
// program is quitting or the session is over; the quit is left for the
// program's own loop.
bool runCaptured(Capture& capture);

bool capturing();

// When the running capture wants waking, for the wait for input; and the waking,
// once that time has come.
std::optional<uint32_t> captureWakeAt();
void wakeCaptureWhenDue();

// For the input routing: hands the event to the capture that runs; false when none does.
bool deliver(const Event& event);

// The running capture changed from outside its loop (a script command): lets
// the loop see it.
void captureChanged();

}  // namespace user::input
