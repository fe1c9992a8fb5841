// The window manager iconifies one of the platform's framed windows (a task
// bar's minimize, a key binding): one with a minimize box is minimized as its
// own box would, the platform's way; one without comes straight back.
#include <string>

#include "x11/on_display.h"
#include "x11/program_inside.h"

namespace {

using testing_support::OnDisplay;
using testing_support::pumpUntil;

testing_support::VirtualDisplay* theDisplay = nullptr;

struct Seen {
    bool minimizableIsIconic = false;
    bool fixedStayedOpen = false;
};
Seen seen;

// Asks the window manager to iconify our window with this title, as a task bar does.
void iconifyFromOutside(const std::string& title) {
    auto shown = theDisplay->windowsNamed(title);
    if (!shown.empty()) theDisplay->xdotool({"windowminimize", std::to_string(shown.front().id)});
}

INT iconifiedFromOutside(HINSTANCE instance, HINSTANCE, LPSTR, INT) {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "Framed";
    if (!RegisterClass(&windowClass)) return 1;
    HWND minimizable = CreateWindow("Framed", "Minimizable", WS_OVERLAPPEDWINDOW, 100, 100, 200, 120, 0, 0,
                                    instance, nullptr);
    HWND fixed = CreateWindow("Framed", "Fixed", WS_POPUP | WS_CAPTION | WS_SYSMENU, 350, 100, 200, 120, 0, 0,
                              instance, nullptr);
    ShowWindow(minimizable, SW_SHOWNORMAL);
    ShowWindow(fixed, SW_SHOWNORMAL);
    if (!pumpUntil([] { return !theDisplay->windowsNamed("Minimizable").empty() &&
                               !theDisplay->windowsNamed("Fixed").empty(); }))
        return 2;

    iconifyFromOutside("Minimizable");
    seen.minimizableIsIconic = pumpUntil([&] { return IsIconic(minimizable) != FALSE; });

    iconifyFromOutside("Fixed");
    // Gone for a moment at most: shown again, and never minimized.
    pumpUntil([] { return theDisplay->windowsNamed("Fixed").empty(); }, 2000);
    seen.fixedStayedOpen = pumpUntil([&] { return !theDisplay->windowsNamed("Fixed").empty(); }) &&
                           !IsIconic(fixed);
    DestroyWindow(fixed);
    DestroyWindow(minimizable);
    return 0;
}

class IconifiedByTheWindowManager : public OnDisplay {};

TEST_F(IconifiedByTheWindowManager, AWindowWithAMinimizeBoxIsMinimizedAndOneWithoutComesBack) {
    theDisplay = &display();
    EXPECT_EQ(testing_support::runInside(display().name(), windows.path(), iconifiedFromOutside), 0);
    EXPECT_TRUE(seen.minimizableIsIconic) << "the platform did not minimize it";
    EXPECT_TRUE(seen.fixedStayedOpen) << "a window without a minimize box stayed iconified";
}

}  // namespace
