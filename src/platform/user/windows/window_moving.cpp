#include "platform/user/windows/window_moving.h"

#include <cstdlib>
#include <optional>

#include "platform/user/input/input.h"
#include "platform/user/input/input_capture.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/messages/messages.h"
#include "platform/user/windows/placement.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

// A press becomes a drag once the cursor has gone further than this.
constexpr int kDragDistance = 4;

POINT topLeftOf(HWND handle) {
    RECT rect = screenRect(*find(handle));
    return {rect.left, rect.top};
}

// Shows the window at `at` while it is being moved; it is told only once it is put down.
void placeAt(HWND handle, POINT at) {
    Window* window = find(handle);
    if (!window) return;
    if (isMinimized(*window)) {
        window->iconPosition = at;
        window->iconPlaced = true;
        return;
    }
    RECT& rect = window->normal;
    rect = {at.x, at.y, static_cast<INT>(at.x + rect.right - rect.left),
            static_cast<INT>(at.y + rect.bottom - rect.top)};
}

// Tells the window where it now is, as after any change of place; default
// processing turns this into WM_MOVE.
void notifyMoved(HWND handle) {
    RECT rect = screenRect(*find(handle));
    WINDOWPOS position{handle,
                       0,
                       rect.left,
                       rect.top,
                       static_cast<INT>(rect.right - rect.left),
                       static_cast<INT>(rect.bottom - rect.top),
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE};
    SendMessage(handle, WM_WINDOWPOSCHANGED, 0, FarPointer(&position));
}

class MoveTracker : public input::Capture {
public:
    enum class Mode {
        Press,    // the left button is down on the window; moving it far enough drags
        Command,  // the window follows the cursor until a click puts it down
    };

    MoveTracker(HWND window, POINT cursor, Mode mode)
        : window_(window), start_(topLeftOf(window)), grab_(cursor), mode_(mode),
          dragging_(mode == Mode::Command) {}

    void take(const input::Event& event) override {
        using Kind = input::Event::Kind;
        switch (event.kind) {
            case Kind::Move:
                follow(event.at);
                break;
            case Kind::ButtonDown:
                if (event.key == VK_LBUTTON) pressed_ = true;
                break;
            case Kind::ButtonUp:
                if (event.key == VK_LBUTTON && (mode_ == Mode::Press || pressed_)) done_ = true;
                break;
            case Kind::KeyDown:
                if (event.key == VK_ESCAPE) {
                    cancel();
                    // A drag with the button held still ends with its release.
                    if (mode_ == Mode::Command) done_ = true;
                } else if (event.key == VK_RETURN && mode_ == Mode::Command) {
                    done_ = true;
                }
                break;
            case Kind::KeyUp:
            case Kind::Wheel:
                break;
        }
    }

    bool finished() const override { return done_ || !find(window_); }

    void cancel() {
        cancelled_ = true;
        placeAt(window_, start_);
    }

    bool dragged() const { return dragging_; }

    // Put down somewhere new.
    bool moved() const {
        if (cancelled_ || !find(window_)) return false;
        POINT now = topLeftOf(window_);
        return now.x != start_.x || now.y != start_.y;
    }

private:
    void follow(POINT cursor) {
        if (cancelled_) return;
        int dx = cursor.x - grab_.x;
        int dy = cursor.y - grab_.y;
        if (!dragging_ && (std::abs(dx) > kDragDistance || std::abs(dy) > kDragDistance))
            dragging_ = true;
        if (dragging_)
            placeAt(window_, {static_cast<INT>(start_.x + dx), static_cast<INT>(start_.y + dy)});
    }

    HWND window_;
    POINT start_;
    POINT grab_;
    Mode mode_;
    bool dragging_;
    bool pressed_ = false;
    bool done_ = false;
    bool cancelled_ = false;
};

// A double click already queued behind the click belongs to the window.
bool doubleClickFollows(HWND handle) {
    auto next = takeMessage(handle, WM_NCLBUTTONDOWN, WM_NCMBUTTONDBLCLK, false);
    return next && next->message == WM_NCLBUTTONDBLCLK;
}

// The system menu opens above the icon, or below it when there is no room above.
void openSystemMenu(HWND handle) {
    HMENU menu = GetSystemMenu(handle, FALSE);
    const menus::Menu* record = menus::find(menu);
    if (!record) return;
    RECT icon = screenRect(*find(handle));
    int y = icon.top - menus::layOut(*record).height;
    if (y < 0) y = icon.bottom;
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON, icon.left, static_cast<INT>(y), 0, handle,
                   nullptr);
}

// The window follows a press of the left button until it comes up; nothing when
// the press came to nothing (the capture could not run, or the window went).
std::optional<MoveTracker> followPress(HWND handle, POINT pressedAt) {
    activate(handle);
    if (!find(handle)) return std::nullopt;
    MoveTracker tracker(handle, pressedAt, MoveTracker::Mode::Press);
    if (!input::runCaptured(tracker)) {
        if (find(handle)) tracker.cancel();
        return std::nullopt;
    }
    if (!find(handle)) return std::nullopt;
    if (tracker.moved()) notifyMoved(handle);
    return tracker;
}

}  // namespace

void trackIconPress(HWND handle, POINT pressedAt) {
    auto tracker = followPress(handle, pressedAt);
    if (tracker && !tracker->moved() && !tracker->dragged() && !doubleClickFollows(handle))
        openSystemMenu(handle);
}

void dragByCaption(HWND handle, POINT pressedAt) { followPress(handle, pressedAt); }

void moveWithMouse(HWND handle) {
    const Window* window = find(handle);
    if (!window || handle == desktop() || (window->style & WS_CHILD)) return;
    MoveTracker tracker(handle, input::cursorNow(), MoveTracker::Mode::Command);
    if (!input::runCaptured(tracker)) {
        if (find(handle)) tracker.cancel();
        return;
    }
    if (tracker.moved()) notifyMoved(handle);
}

}  // namespace user
