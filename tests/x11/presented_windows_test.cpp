// The platform's windows on a real display after they change: a window that
// had stayed the same for a while, then is drawn into, painted again, moved,
// minimized or retitled, shows on the screen what it is now, the very picture
// the headless screen would show.
#include <memory>
#include <string>

#include "platform/gdi/window_picture.h"
#include "platform/host/x11/session.h"
#include "platform/kernel/directories.h"
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

struct Change {
    const char* name;
    bool startsMinimized;
    void (*make)(HWND);
};

COLORREF paintColour = RGB(255, 0, 0);
HWND another = 0;

const Change kChanges[] = {
    {"DrawnIntoOutsideItsPainting", false,
     [](HWND window) {
         HDC dc = GetDC(window);
         RECT corner{0, 0, 50, 40};
         FillRect(dc, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         ReleaseDC(window, dc);
     }},
    {"PaintedAgainInAnotherColour", false,
     [](HWND window) {
         paintColour = RGB(0, 128, 0);
         InvalidateRect(window, nullptr, TRUE);
     }},
    {"Moved", false,
     [](HWND window) { SetWindowPos(window, 0, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
    {"Minimized", false, [](HWND window) { ShowWindow(window, SW_MINIMIZE); }},
    {"Resized", false,
     [](HWND window) { SetWindowPos(window, 0, 0, 0, 120, 140, SWP_NOMOVE | SWP_NOZORDER); }},
    // Its icon's title is no longer shown as the active window's.
    {"NoLongerActive", true, [](HWND) { SetActiveWindow(another); }},
};

// What the program saw, for the test to look at once it has ended.
struct Seen {
    bool shownAtFirst = false;
    bool pictureChanged = false;
    bool shownAfterTheChange = false;
} seen;

testing_support::VirtualDisplay* theDisplay = nullptr;
const Change* theChange = nullptr;

LRESULT paintedWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT all{0, 0, 400, 300};
    HBRUSH brush = CreateSolidBrush(paintColour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
}

constexpr gdi::Colour kDesktop = 0x123456;

// Whether the screen shows the window's picture: its pixels where it hides
// what lies beneath, and the desktop where it does not.
bool screenShows(HWND window) {
    auto picture = gdi::windowPicture(window);
    if (!picture) return false;
    gdi::Surface shown = theDisplay->grab(picture->rect);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            gdi::Colour expected = picture->isOpaque(x, y) ? picture->pixels.at(x, y) : kDesktop;
            if (shown.at(x, y) != expected) return false;
        }
    return true;
}

void tick(HWND, UINT, UINT, DWORD) {}

// Runs the program's messages for a while, or until the condition holds.
template <typename Condition>
bool pumpUntil(Condition condition, int ticks = 500) {
    UINT timer = SetTimer(0, 0, 20, tick);
    MSG msg;
    bool held = condition();
    for (int i = 0; !held && i < ticks && GetMessage(&msg, 0, 0, 0); ++i) {
        DispatchMessage(&msg);
        held = condition();
    }
    KillTimer(0, timer);
    return held;
}

INT changeAWindow(HINSTANCE instance, HINSTANCE, LPSTR, INT) {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = paintedWindow;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIcon(0, IDI_EXCLAMATION);
    windowClass.lpszClassName = "Painted";
    if (!RegisterClass(&windowClass)) return 1;
    HWND window = CreateWindow("Painted", "A picture", WS_POPUP, 60, 60, 160, 90, 0, 0, instance,
                               nullptr);
    if (!window) return 2;
    another = CreateWindow("Painted", "Another", WS_POPUP | WS_VISIBLE, 400, 40, 60, 40, 0, 0,
                           instance, nullptr);
    ShowWindow(window, theChange->startsMinimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    SetActiveWindow(window);
    seen.shownAtFirst = pumpUntil([&] { return screenShows(window); });
    // Long enough unchanged for every later wake-up to find nothing new in it.
    pumpUntil([] { return false; }, 10);
    auto before = gdi::windowPicture(window);
    auto changed = [&] {
        auto now = gdi::windowPicture(window);
        return before && now &&
               (now->pixels.pixels() != before->pixels.pixels() ||
                now->rect.left != before->rect.left || now->rect.top != before->rect.top);
    };
    theChange->make(window);
    // The change may wait for a message (a paint) to show in the picture.
    seen.pictureChanged = pumpUntil(changed);
    seen.shownAfterTheChange = pumpUntil([&] { return screenShows(window); });
    DestroyWindow(window);
    DestroyWindow(another);
    return 0;
}

class PresentedWindow : public OnDisplay, public testing::WithParamInterface<Change> {};

TEST_P(PresentedWindow, ShowsWhatItIsNowAfterItChanges) {
    theDisplay = &display();
    display().paintDesktop(kDesktop);
    theChange = &GetParam();
    paintColour = RGB(255, 0, 0);
    seen = {};
    std::string error;
    auto session = x11::Session::open(display().name(), error);
    ASSERT_TRUE(session) << error;
    kernel::setWindowsDirectory(windows.path());
    static int data = 0;
    kernel::ProgramImage image{"PICTURE.EXE", "picture", changeAWindow, &data, sizeof data};
    EXPECT_EQ(session->run(image, ""), 0);
    EXPECT_TRUE(seen.shownAtFirst);
    EXPECT_TRUE(seen.pictureChanged) << "the change changed nothing to see";
    EXPECT_TRUE(seen.shownAfterTheChange);
}

INSTANTIATE_TEST_SUITE_P(Changes, PresentedWindow, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
