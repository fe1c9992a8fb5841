#include "platform/host/x11/input/input_method.h"

#include <X11/Xlocale.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <clocale>
#include <vector>

#include "platform/machine/journal_entry.h"
#include "platform/user/menus/menu_tracking.h"

namespace x11 {

namespace {

constexpr XIMStyle kStyle = XIMPreeditNothing | XIMStatusNothing;

// The person's character type (LC_CTYPE) while the input method opens, so that
// their Compose table and input method server are found; the program itself
// stays in the C locale, its text being bytes that it reads itself.
class PersonsLocale {
public:
    PersonsLocale() {
        if (const char* now = std::setlocale(LC_CTYPE, nullptr)) previous_ = now;
        if (!std::setlocale(LC_CTYPE, "") || !XSupportsLocale()) std::setlocale(LC_CTYPE, "C");
    }
    ~PersonsLocale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
    PersonsLocale(const PersonsLocale&) = delete;
    PersonsLocale& operator=(const PersonsLocale&) = delete;

private:
    std::string previous_ = "C";
};

bool offersStyle(XIM method) {
    XIMStyles* styles = nullptr;
    if (XGetIMValues(method, XNQueryInputStyle, &styles, nullptr) != nullptr || !styles)
        return false;
    bool offered = false;
    for (unsigned short i = 0; i < styles->count_styles; ++i)
        if (styles->supported_styles[i] == kStyle) offered = true;
    XFree(styles);
    return offered;
}

// The input method XMODIFIERS names, else Xlib's own (dead keys and Compose).
XIM openMethod(::Display* display) {
    PersonsLocale locale;
    for (const char* modifiers : {"", "@im=none"}) {
        if (!XSetLocaleModifiers(modifiers)) continue;
        XIM method = XOpenIM(display, nullptr, nullptr, nullptr);
        if (method && offersStyle(method)) return method;
        if (method) XCloseIM(method);
    }
    return nullptr;
}

}  // namespace

std::string textOfSymbol(KeySym symbol) {
    // Unicode symbols are 0x01000000 plus the character (how a keycode is
    // remapped to type a character the keyboard lacks); Latin-1 ones are the
    // character itself.
    constexpr KeySym kUnicode = 0x01000000;
    std::string text;
    if (symbol >= kUnicode + 0xA0 && symbol <= kUnicode + 0x10FFFF) {
        char32_t c = static_cast<char32_t>(symbol - kUnicode);
        if (c < 0xD800 || c > 0xDFFF) host::appendUtf8(text, c);
    } else if ((symbol >= 0x20 && symbol <= 0x7E) || (symbol >= 0xA0 && symbol <= 0xFF)) {
        host::appendUtf8(text, static_cast<char32_t>(symbol));
    }
    return text;
}

InputMethod::InputMethod(::Display* display) : display_(display) {}

// Opened at the first key typed into a window of ours rather than at start:
// opening reads the locale's Compose table, some 8 ms and 0.7 MB that a
// session which only uses its menu never needs.  A menu reads keys by their
// symbols alone (arrows, Enter, Escape, a mnemonic letter), so keys under an
// open menu leave it closed.
bool InputMethod::wanted() const { return !user::menus::isTracking(); }

void InputMethod::openOnce() {
    if (tried_) return;
    tried_ = true;
    method_ = openMethod(display_);
    if (!method_) return;
    XIMCallback gone{reinterpret_cast<XPointer>(this), serverGone};
    XSetIMValues(method_, XNDestroyCallback, &gone, nullptr);
}

InputMethod::~InputMethod() {
    closeContext();
    if (method_) XCloseIM(method_);
}

void InputMethod::closeContext() {
    if (context_) XDestroyIC(context_);
    context_ = nullptr;
    window_ = None;
}

// An input method server that stops (ibus restarted) takes the method and
// its context with it: Xlib frees both, and they must not be used or freed
// again.  The next key opens the method afresh.
void InputMethod::serverGone(XIM, XPointer self, XPointer) {
    auto* method = reinterpret_cast<InputMethod*>(self);
    method->method_ = nullptr;
    method->context_ = nullptr;
    method->window_ = None;
    method->tried_ = false;
}

XIC InputMethod::contextFor(Window window) {
    if (!method_) return nullptr;
    if (context_ && window_ == window) return context_;
    // One context, moved along with the keyboard: a context's client window
    // is fixed once set, and windows of ours come and go.
    closeContext();
    context_ = XCreateIC(method_, XNInputStyle, kStyle, XNClientWindow, window, XNFocusWindow,
                         window, nullptr);
    if (!context_) return nullptr;
    window_ = window;
    // A server may need events of the window the program does not ask for.
    unsigned long wanted = 0;
    XWindowAttributes attributes{};
    if (XGetICValues(context_, XNFilterEvents, &wanted, nullptr) == nullptr && wanted &&
        XGetWindowAttributes(display_, window, &attributes))
        XSelectInput(display_, window, attributes.your_event_mask | static_cast<long>(wanted));
    XSetICFocus(context_);
    return context_;
}

bool InputMethod::filter(XEvent& event) {
    if (event.type == KeyPress || event.type == KeyRelease) {
        // A key let go after its menu closed opens nothing; nor does a key
        // that comes to the root window through a hot key's grab.
        if (!wanted() || event.xkey.window == event.xkey.root) return false;
        if (event.type == KeyPress) openOnce();
        if (!contextFor(event.xkey.window)) return false;
    }
    // The context follows its window's focus, so that a server shows its
    // state (or its candidates) only while the window has the keyboard.
    if ((event.type == FocusIn || event.type == FocusOut) && context_ &&
        event.xfocus.window == window_ && event.xfocus.mode != NotifyGrab &&
        event.xfocus.mode != NotifyUngrab) {
        if (event.type == FocusIn)
            XSetICFocus(context_);
        else
            XUnsetICFocus(context_);
    }
    // Our window gone: its context goes with it.
    if (event.type == DestroyNotify && event.xdestroywindow.window == window_ && context_)
        closeContext();
    return method_ && XFilterEvent(&event, None) == True;
}

std::string InputMethod::typed(XKeyEvent& event, KeySym& symbol) {
    symbol = NoSymbol;
    XIC context = nullptr;
    if (event.type == KeyPress && wanted() && event.window != event.root) {
        openOnce();
        context = contextFor(event.window);
    }
    if (!context) {
        // No input method: the key's symbol says what it types, in any alphabet
        // Unicode names; else what Xlib reads in Latin-1.
        char latin1[8] = {};
        int length = XLookupString(&event, latin1, sizeof latin1, &symbol, nullptr);
        std::string text = textOfSymbol(symbol);
        if (text.empty() && length == 1) host::appendUtf8(text, static_cast<unsigned char>(latin1[0]));
        return text;
    }
    std::vector<char> buffer(64);
    Status status = 0;
    int length = Xutf8LookupString(context, &event, buffer.data(), static_cast<int>(buffer.size()),
                                   &symbol, &status);
    if (status == XBufferOverflow) {
        buffer.resize(static_cast<size_t>(length));
        length = Xutf8LookupString(context, &event, buffer.data(),
                                   static_cast<int>(buffer.size()), &symbol, &status);
    }
    if (status != XLookupChars && status != XLookupBoth) return {};
    return std::string(buffer.data(), static_cast<size_t>(std::max(length, 0)));
}

}  // namespace x11
