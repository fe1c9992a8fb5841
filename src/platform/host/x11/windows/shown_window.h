// One X window showing one of the platform's pictures: a minimized window's
// icon, an open window inside the window manager's frame, or a pop-up (a menu,
// or a window without a caption) that no window manager touches.  It sends
// only the pixels that changed and repaints from its copy when exposed.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/window_picture.h"
#include "platform/host/x11/connection.h"

namespace x11 {

enum class Look {
    Icon,    // undecorated, shaped to the icon and its title, skipped by task bars
    Framed,  // decorated by the window manager, owned by its owner's window
    Popup,   // override-redirect: menus and windows without a caption
};

class ShownWindow {
public:
    ShownWindow(const Connection& connection, Look look, const gdi::Rect& rect);
    ~ShownWindow();
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    Window id() const { return id_; }
    Look look() const { return look_; }
    // Where it is on the screen, as last placed here or reported moved, in
    // the platform's logical pixels; the X window is `scale` times as large.
    const gdi::Rect& rect() const { return rect_; }
    bool viewable() const { return viewable_; }
    bool mapRequested() const { return mapped_; }

    void place(const gdi::Rect& rect);
    void setVisible(bool visible);
    // Whether the window manager holds the window iconic (WM_STATE), and the
    // request that brings it back as it was.
    bool iconifiedByWindowManager() const;
    void showAgain();
    void setTitle(const std::string& text);
    void setOwner(Window owner);
    void setAbove(bool above);
    // Whether drag sources are told files may be dropped here (XDND).
    void setDropAware(bool aware);
    // Shows `picture` (the window's size), sending what changed since the last;
    // an icon is shaped to its opaque pixels and takes the mouse in the
    // `input` rectangles only.  Puts what changed since the last picture on
    // the screen, or all of it.
    void show(gdi::Picture picture, const std::vector<gdi::Rect>& input, bool whole = false);
    // An exposure of `area`, in device pixels: `serial` is the last request of
    // ours the server had done when it told us.
    void repaint(const gdi::Rect& area, unsigned long serial);
    // Lets go of the picture of a window that is not shown.
    void forgetPicture() { shown_ = {}; }
    // The arrow over the window, once the connection has made it.
    void showArrow();

    // What the server says happened to the window.
    void mapped(bool viewable) { viewable_ = viewable; }
    void reparented(Window parent);
    // Where the window manager (or anyone but us) has moved the window to, when
    // that is news: not an echo of an older move of ours, nor a place it
    // reported before.
    std::optional<gdi::Rect> movedByOthers(const XConfigureEvent& event);

private:
    void setSizeHints();
    void writeStates();
    void askForState(Atom state, bool add);

    const Connection& connection_;
    ::Display* display_;
    Look look_;
    Window id_ = 0;
    GC gc_ = nullptr;
    gdi::Rect rect_;
    gdi::Picture shown_;
    bool shaped_ = false;
    bool arrowShown_ = false;
    // The request that put the whole picture on the screen last.
    unsigned long wholePutAt_ = 0;
    std::vector<gdi::Rect> input_;
    bool mapped_ = false;
    bool viewable_ = false;
    bool framedByManager_ = false;
    std::optional<std::string> title_;
    Window owner_ = 0;
    bool above_ = false;
    bool dropAware_ = false;
    unsigned long lastMoveRequest_ = 0;
    std::optional<gdi::Rect> lastReported_;
};

}  // namespace x11
