// What keys type, through the display's input method (XIM): dead keys, Compose
// and input method servers work, and what comes out is UTF-8 whatever the
// locale.  With no input method at all, the keyboard's own symbols are still
// read as the characters they name.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace x11 {

class InputMethod {
public:
    explicit InputMethod(::Display* display);
    ~InputMethod();
    InputMethod(const InputMethod&) = delete;
    InputMethod& operator=(const InputMethod&) = delete;

    // Whether the input method took the event for itself (a dead key waiting
    // for the next, or its own traffic with the server): it is then not ours.
    // Every event passes here first, but keys, which hot keys see first.
    bool filter(XEvent& event);
    // What a key press types, in UTF-8, and the key's symbol.
    std::string typed(XKeyEvent& event, KeySym& symbol);

private:
    static void serverGone(XIM method, XPointer self, XPointer);
    bool wanted() const;
    void openOnce();
    // The input context that reads keys on `window`, made for it when the
    // keyboard moves there.
    XIC contextFor(Window window);
    void closeContext();

    ::Display* display_;
    bool tried_ = false;
    XIM method_ = nullptr;
    XIC context_ = nullptr;
    Window window_ = None;
};

// The text a key symbol names, in UTF-8: Latin-1 and Unicode symbols; empty
// for any other.
std::string textOfSymbol(KeySym symbol);

}  // namespace x11
