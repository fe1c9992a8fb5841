// The platform's windows and menus as X windows, kept in step at each wake-up:
// each visible top-level window and each open pop-up menu is an X window of its
// own at the same place on the screen, showing the same pixels the headless
// screen would.  Open windows with a caption are framed by the window manager
// (we show what lies inside the platform's own frame and caption), icons stand
// undecorated on the desktop, and menus are pop-ups holding the pointer and the
// keyboard while they track.  What the window manager does to our windows
// (moves, the close button, the focus) goes back to the platform.
#pragma once

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host/x11/connection.h"
#include "platform/gdi/window_picture.h"
#include "platform/host/x11/windows/shown_window.h"
#include "platform/win16.h"

namespace user {
struct Window;
}

namespace x11 {

class Presenter {
public:
    explicit Presenter(const Connection& connection);
    ~Presenter();

    // Creates, maps, unmaps, moves and repaints X windows to match the
    // platform; holds or lets go of the pointer and keyboard for menus.
    void present(Time lastInput);
    // Every window shown gets the arrow cursor, now that there is one.
    void showArrows();
    // While a menu wants the pointer and keyboard and someone else still holds
    // them, the host should come back soon to try again.
    bool grabPending() const;

    // Events on our windows; those on other windows are let be.
    void exposed(const XExposeEvent& event);
    void configured(const XConfigureEvent& event);
    void mapped(Window window, bool viewable, Time lastInput);
    void reparented(const XReparentEvent& event);
    void closeAsked(const XClientMessageEvent& event);
    // A property of one of ours changed (heard on framed windows only: an
    // icon's properties are anybody's to flood).
    void propertyChanged(const XPropertyEvent& event);
    void focused(const XFocusChangeEvent& event);

    // The platform window one of our X windows shows; 0 for any other window.
    HWND platformWindowOf(Window window);

private:
    struct Shown {
        uint32_t created = 0;  // which window the handle was, should the handle be reused
        std::unique_ptr<ShownWindow> window;
        POINT offset{};  // the platform window's corner less the X window's
        gdi::Rect rect;  // where the picture stands on the screen
        std::optional<gdi::PictureState> shows;  // what the picture shown was made from
    };

    // The window manager iconified one of ours, which it says in WM_STATE as
    // it unmaps the window.  The platform keeps its windows' show state: one
    // with a minimize box is minimized as its own minimize would, any other
    // (a dialog, the icon) is shown again at once, so that whatever the
    // window manager does to a dialog, its owner's icon stays on the desktop.
    void keepShown(HWND handle, Shown& shown);
    void presentWindow(HWND handle);
    void showPicture(HWND handle, const user::Window& window, Shown& shown);
    void presentMenus();
    void holdInput();
    void askFocus(ShownWindow& window, Time lastInput);
    // Ours showing a platform window, and which; null for any other window.
    Shown* shownFor(Window window, HWND* handle = nullptr);

    const Connection& connection_;
    std::map<HWND, Shown> windows_;
    std::vector<std::unique_ptr<ShownWindow>> menus_;
    // What each menu window shows, so that one that looks the same is not drawn again.
    std::vector<user::menus::OpenMenu> menusShown_;
    bool pointerHeld_ = false;
    bool keyboardHeld_ = false;
    HWND active_ = 0;
    HWND wantsFocus_ = 0;
};

}  // namespace x11
