// The whole display's keys, buttons and pointer as GetAsyncKeyState and
// GetCursorPos give them: the server tells of every key and button going down
// or up anywhere, also while another program holds the keyboard, and through a
// left-handed mouse's mapping; the pointer is asked where it is only once it
// may have moved, so that looking when nothing has happened asks the server
// nothing.  A program placing the pointer moves no device: that is seen at the
// next key, button or move of the mouse.
// gtest first: Xlib's macros (None, Bool) would clash with its names.
#include "x11/on_display.h"
#include "x11/program_inside.h"

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/host/x11/connection.h"
#include "platform/host/x11/input/key_state.h"
#include "platform/host/x11/input/keymap.h"
#include "platform/host/x11/session.h"
#include "platform/kernel/directories.h"
#include "platform/user/input/input.h"

namespace {

using testing_support::OnDisplay;

class X11KeyState : public OnDisplay {
protected:
    void SetUp() override {
        OnDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        user::input::reset();
        std::string error;
        connection_ = x11::Connection::open(display().name(), error);
        ASSERT_TRUE(connection_) << error;
        ASSERT_GE(connection_->inputOpcode(), 0) << "the X server has no XInput 2.2";
        keymap_ = std::make_unique<x11::Keymap>(connection_->display());
    }

    void TearDown() override {
        keyState_.reset();
        keymap_.reset();
        connection_.reset();
        user::input::reset();
    }

    // Starts following the display, as the host does when it opens it.
    void start() { keyState_ = std::make_unique<x11::KeyState>(*connection_, *keymap_); }

    // Handles what the server has sent by now, as the host does at a wake-up.
    void wakeUp() {
        ::Display* d = connection_->display();
        XSync(d, False);
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == MappingNotify) {
                XRefreshKeyboardMapping(&event.xmapping);
                if (event.xmapping.request != MappingPointer) keymap_->reload();
                keyState_->mappingChanged(event.xmapping);
            } else {
                keyState_->take(event);
            }
        }
        keyState_->update();
    }

    // Wakes up until the key is down (or up), or the time is up.
    bool wakeUntil(INT key, bool down) {
        return eventually([&] {
            wakeUp();
            return user::input::isDown(key) == down;
        });
    }

    unsigned long requestsSoFar() const { return NextRequest(connection_->display()); }

    std::unique_ptr<x11::Connection> connection_;
    std::unique_ptr<x11::Keymap> keymap_;
    std::unique_ptr<x11::KeyState> keyState_;
};

TEST_F(X11KeyState, AKeyHeldIsDownUntilLetGoAndCountsOnceAsPressed) {
    start();
    display().xdotool({"keydown", "shift"});
    ASSERT_TRUE(wakeUntil(VK_SHIFT, true));
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0x8001u);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0x8000u);
    display().xdotool({"keyup", "shift"});
    ASSERT_TRUE(wakeUntil(VK_SHIFT, false));
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0u);
}

TEST_F(X11KeyState, AKeyTappedBetweenTwoLooksCountsAsPressedSinceTheLast) {
    start();
    display().xdotool({"key", "a", "keydown", "b"});
    ASSERT_TRUE(wakeUntil('B', true));
    EXPECT_EQ(GetAsyncKeyState('A'), 0x0001u);
    EXPECT_EQ(GetAsyncKeyState('A'), 0u);
    display().xdotool({"keyup", "b"});
}

// Another program holding the keyboard (as a menu of its own does) hides no key.
TEST_F(X11KeyState, KeysCountWhileAnotherProgramHoldsTheKeyboard) {
    ::Display* other = XOpenDisplay(display().name().c_str());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(XGrabKeyboard(other, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync,
                            CurrentTime),
              GrabSuccess);
    XSync(other, False);
    start();
    display().xdotool({"keydown", "ctrl"});
    EXPECT_TRUE(wakeUntil(VK_CONTROL, true));
    display().xdotool({"keyup", "ctrl"});
    EXPECT_TRUE(wakeUntil(VK_CONTROL, false));
    XCloseDisplay(other);
}

TEST_F(X11KeyState, KeysAndButtonsHeldBeforeTheStartAreDown) {
    display().xdotool({"keydown", "ctrl", "mousedown", "1"});
    start();
    EXPECT_TRUE(user::input::isDown(VK_CONTROL));
    EXPECT_TRUE(user::input::isDown(VK_LBUTTON));
    display().xdotool({"keyup", "ctrl", "mouseup", "1"});
    EXPECT_TRUE(wakeUntil(VK_CONTROL, false));
    EXPECT_TRUE(wakeUntil(VK_LBUTTON, false));
}

struct Button {
    const char* name;
    const char* number;  // as xdotool presses it
    INT virtualKey;
    bool leftHanded;
};

const Button kButtons[] = {
    {"Left", "1", VK_LBUTTON, false},
    {"Middle", "2", VK_MBUTTON, false},
    {"Right", "3", VK_RBUTTON, false},
    {"LeftOfALeftHandedMouse", "1", VK_RBUTTON, true},
    {"RightOfALeftHandedMouse", "3", VK_LBUTTON, true},
};

class X11Buttons : public X11KeyState, public testing::WithParamInterface<Button> {};

TEST_P(X11Buttons, AButtonHeldIsDownUntilLetGo) {
    start();
    ::Display* d = connection_->display();
    if (GetParam().leftHanded) {
        unsigned char map[256];
        int buttons = XGetPointerMapping(d, map, sizeof map);
        ASSERT_GE(buttons, 3);
        std::swap(map[0], map[2]);
        ASSERT_EQ(XSetPointerMapping(d, map, buttons), MappingSuccess);
        wakeUp();
    }
    display().xdotool({"mousemove", "300", "200", "mousedown", GetParam().number});
    ASSERT_TRUE(wakeUntil(GetParam().virtualKey, true));
    EXPECT_EQ(GetAsyncKeyState(GetParam().virtualKey), 0x8001u);
    // The server sees the same button held.
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned held = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &x, &y, &held);
    unsigned expected = GetParam().virtualKey == VK_LBUTTON   ? Button1Mask
                        : GetParam().virtualKey == VK_MBUTTON ? Button2Mask
                                                              : Button3Mask;
    EXPECT_EQ(held & (Button1Mask | Button2Mask | Button3Mask), expected);
    display().xdotool({"mouseup", GetParam().number});
    EXPECT_TRUE(wakeUntil(GetParam().virtualKey, false));
}

INSTANTIATE_TEST_SUITE_P(Buttons, X11Buttons, testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// A move of the mouse (not a program placing the pointer: that moves no device).
void moveTheMouse(testing_support::VirtualDisplay& display) {
    display.xdotool({"mousemove_relative", "30", "20"});
}

TEST_F(X11KeyState, ThePointerIsAskedForOnlyOnceItMayHaveMoved) {
    display().xdotool({"mousemove", "40", "50"});
    start();
    EXPECT_EQ(user::input::cursor().x, 40);
    EXPECT_EQ(user::input::cursor().y, 50);

    // Nothing has happened: a wake-up and a look at the cursor ask nothing.
    wakeUp();
    unsigned long before = requestsSoFar();
    keyState_->update();
    keyState_->catchUpCursor();
    EXPECT_EQ(requestsSoFar(), before);

    moveTheMouse(display());
    auto [x, y] = display().pointer();
    ASSERT_NE(std::pair(x, y), std::pair(40, 50));
    EXPECT_TRUE(eventually([&] {
        wakeUp();
        keyState_->catchUpCursor();
        return user::input::cursor().x == x && user::input::cursor().y == y;
    }));
    before = requestsSoFar();
    keyState_->catchUpCursor();
    EXPECT_EQ(requestsSoFar(), before);
}

// A program asking GetCursorPos on the X11 host is told where the pointer is
// now, wherever the mouse took it.
POINT seenAt{};
testing_support::VirtualDisplay* theDisplay = nullptr;

void tick(HWND, UINT, UINT, DWORD) {}

INT lookAtTheCursor(HINSTANCE, HINSTANCE, LPSTR, INT) {
    UINT timer = SetTimer(0, 0, 20, tick);
    theDisplay->xdotool({"mousemove", "200", "150"});
    moveTheMouse(*theDisplay);
    auto [x, y] = theDisplay->pointer();
    MSG msg;
    for (int ticks = 0; ticks < 500 && GetMessage(&msg, 0, 0, 0); ++ticks) {
        DispatchMessage(&msg);
        GetCursorPos(&seenAt);
        if (seenAt.x == x && seenAt.y == y) break;
    }
    KillTimer(0, timer);
    return 0;
}

class X11Cursor : public OnDisplay {};

TEST_F(X11Cursor, GetCursorPosIsWhereThePointerIsNow) {
    theDisplay = &display();
    EXPECT_EQ(testing_support::runInside(display().name(), windows.path(), lookAtTheCursor), 0);
    auto [x, y] = display().pointer();
    EXPECT_NE(std::pair(x, y), std::pair(200, 150));
    EXPECT_EQ(seenAt.x, x);
    EXPECT_EQ(seenAt.y, y);
}

}  // namespace
