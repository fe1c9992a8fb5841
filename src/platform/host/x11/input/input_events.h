// Keys, buttons and pointer moves on our windows, handed to the platform in
// screen coordinates as a person made them; the platform routes them itself.
#pragma once

#include <X11/Xlib.h>

#include "platform/host/x11/input/input_method.h"
#include "platform/host/x11/input/keymap.h"

namespace x11 {

class InputEvents {
public:
    // `scale`: device pixels of the screen to a logical pixel of the platform.
    InputEvents(const Keymap& keymap, InputMethod& method, int scale)
        : keymap_(keymap), method_(method), scale_(scale) {}

    void key(XKeyEvent& event, bool pressed);
    void button(const XButtonEvent& event, bool pressed);
    // Moves come in bursts; only the last of a burst is handed on, by flush().
    void motion(const XMotionEvent& event);
    void flush();

    // The server time of the latest input, for requests that ask for one.
    Time lastTime() const { return lastTime_; }
    // Input that went elsewhere (a hot key's press) still counts as the latest.
    void noteTime(Time time) { lastTime_ = time; }

private:
    // Where the pointer is on the screen, in device pixels.
    void moveTo(int deviceX, int deviceY);

    const Keymap& keymap_;
    InputMethod& method_;
    int scale_;
    bool motionPending_ = false;
    int motionX_ = 0;
    int motionY_ = 0;
    bool routed_ = false;
    int routedX_ = 0;
    int routedY_ = 0;
    Time lastTime_ = CurrentTime;
};

}  // namespace x11
