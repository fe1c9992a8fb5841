// The window manager's tables: window classes, windows and their stacking order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace user {

struct WindowClass {
    std::string name;
    HINSTANCE instance = 0;  // 0 for the platform's own classes
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName;
};

struct Window {
    HWND handle = 0;
    HTASK task = 0;
    const WindowClass* windowClass = nullptr;
    WNDPROC procedure = nullptr;
    std::string text;
    LONG style = 0;
    DWORD exStyle = 0;
    HWND parent = 0;      // a child's parent, or a pop-up's owner
    WORD id = 0;          // a child's control id
    HMENU menuBar = 0;    // a top-level window's menu bar, or 0
    uint32_t created = 0; // creation order: among siblings the first made is on top
    HINSTANCE instance = 0;
    RECT normal{};       // where the window is when it is neither minimized nor maximized
    POINT iconPosition{};  // its icon's top-left corner while minimized
    bool iconPlaced = false;
    // A minimized top-level window owns its icon title (see icon_titles.h).
    HWND iconTitle = 0;
    bool isIconTitle = false;
    bool destroying = false;
    // What needs painting, in the window's own coordinates; empty when nothing does.
    RECT update{};
    bool eraseUpdate = false;
};

constexpr int kIconSize = 32;

// The window's record, or null for a handle that is not (or no longer) a window.
Window* find(HWND handle);
HWND desktop();

const WindowClass* findClass(std::string_view name, HINSTANCE instance);
const WindowClass* addClass(WindowClass windowClass);
bool removeClass(std::string_view name, HINSTANCE instance);
// A program's classes go when the program ends.
void removeClassesOf(HINSTANCE instance);

Window& addWindow(Window window);
void removeWindow(HWND handle);

bool isVisible(const Window& window);
// True while some part of the window waits to be painted.
bool needsPaint(const Window& window);
bool isMinimized(const Window& window);
bool isTopmost(const Window& window);
// Where the window is on the screen: its icon while minimized, else its rectangle.
RECT screenRect(const Window& window);
// Whether the point is on the window as a person sees it: its rectangle, and
// for an icon its title as well, which answers as the icon does.
bool showsAt(const Window& window, POINT point);

// Top-level windows, front first: topmost windows before the rest.
const std::vector<HWND>& stackingOrder();
void bringToTop(HWND handle);
void placeAfter(HWND handle, HWND after);
void setTopmost(HWND handle, bool topmost);

std::vector<HWND> windowsOfTask(HTASK task);
// A window's children, the topmost (first made) first.
std::vector<HWND> childrenOf(HWND parent);
bool isChild(const Window& window);
// The top-level window a window belongs to (itself when it is one).
HWND topLevelOf(HWND handle);
// Where the window's client area starts on the screen.
POINT clientOrigin(HWND handle);
// The size of its client area.
RECT clientRect(HWND handle);
std::vector<HWND> allWindows();

// The first free place in the row of icons along the bottom of the screen,
// for an icon with this title: moved up and in as far as the icon and its
// title need to lie wholly on the screen.
POINT nextIconPosition(std::string_view title);

}  // namespace user
