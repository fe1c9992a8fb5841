/*
 * Keeps every window, every window class and the front-to-back order of top-level windows in
 * file-scope tables, and works out window geometry from them. The desktop entry is made or resized
 * on demand to match the host screen whenever it is looked up. The stacking list holds only
 * top-level windows that are not icon titles, with all topmost windows ahead of the rest;
 * addWindow, bringToTop, placeAfter and setTopmost each keep that split. Children are never
 * stacked and are ordered by creation count. Screen positions come from walking up the parents: a
 * child's normal rectangle is relative to its parent's client area, and a minimized top-level
 * window shows at its icon position.
 */
#include "platform/user/windows/windows.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <map>
#include <memory>

#include "platform/gdi/frame.h"
#include "platform/gdi/window_picture.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/machine/host.h"

namespace user {

namespace {

// The desktop's fixed handle lies below the range newHandle hands out, so no other window can take
// it.
constexpr HWND kDesktopHandle = 0x0001;
constexpr HWND kFirstWindowHandle = 0x0010;
constexpr int kIconSpacing = 76;
constexpr int kIconRowHeight = 64;

// A list keeps every class at the same address while others are added or erased, and windows point
// at their class.
std::list<WindowClass> classes;
// The map is keyed by handle, so a walk over it visits windows in handle order, not creation
// order.
std::map<HWND, Window> windows;
std::vector<HWND> stacking;
HWND nextHandle = kFirstWindowHandle;
// The creation count only grows: it tells a reused handle's new window from the old one and gives
// children their order.
uint32_t creations = 0;

// Class names match when they are equal apart from letter case: "Button" matches "BUTTON", and
// names of different length never match.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

Window& desktopWindow() {
    // Each call re-reads the host's screen size, or uses 640 by 480 when there is no host, so the
    // desktop rectangle follows any change of screen size.
    auto size = host::installed() ? host::current().screenSize() : host::ScreenSize{640, 480};
    RECT screen{0, 0, static_cast<INT>(size.width), static_cast<INT>(size.height)};
    auto found = windows.find(kDesktopHandle);
    if (found != windows.end()) {
        found->second.normal = screen;
        return found->second;
    }
    static const WindowClass desktopClass{"#32769", 0, 0, DefWindowProc, 0, 0, 0, ""};
    Window desktop;
    desktop.handle = kDesktopHandle;
    desktop.windowClass = &desktopClass;
    desktop.procedure = DefWindowProc;
    desktop.style = WS_VISIBLE;
    desktop.normal = screen;
    return windows[kDesktopHandle] = desktop;
}

HWND newHandle() {
    // The search starts after the last handle given out, skips handles still in use and wraps back
    // to kFirstWindowHandle on reaching HWND_NOTOPMOST, so a freed handle is reused only after a
    // wrap.
    while (nextHandle < kFirstWindowHandle || windows.count(nextHandle) ||
           nextHandle >= HWND_NOTOPMOST)
        nextHandle = nextHandle >= HWND_NOTOPMOST ? kFirstWindowHandle : nextHandle + 1;
    return nextHandle++;
}

void removeFromStacking(HWND handle) {
    stacking.erase(std::remove(stacking.begin(), stacking.end(), handle), stacking.end());
}

// Index of the first non-topmost window: topmost ones always come first.
size_t firstNormalIndex() {
    // Counts the topmost windows at the front: stacking {T1, T2, N1} gives 2, which is where a new
    // non-topmost window goes.
    size_t i = 0;
    while (i < stacking.size() && isTopmost(windows.at(stacking[i]))) ++i;
    return i;
}

// The icon at `at` moved the least that shows it and its title whole: a
// title of two lines hangs below the bottom row, a wide one past its slot.
POINT keptOnScreen(std::string_view title, POINT at, const RECT& screen) {
    gdi::Rect shown{at.x, at.y, at.x + kIconSize, at.y + kIconSize};
    if (!gdi::iconTitleLines(title).empty()) {
        gdi::Rect titled = gdi::iconTitleRect(title, at.x, at.y);
        shown = {std::min(shown.left, titled.left), shown.top, std::max(shown.right, titled.right),
                 std::max(shown.bottom, titled.bottom)};
    }
    // The right edge is checked before the left, so a shown area wider than the screen ends up
    // with its left edge on the screen. For example, if the shown area reaches 650 on a screen 640
    // wide, x moves left by 10.
    if (shown.bottom > screen.bottom) at.y = static_cast<INT>(at.y - (shown.bottom - screen.bottom));
    if (shown.right > screen.right) at.x = static_cast<INT>(at.x - (shown.right - screen.right));
    if (shown.left < screen.left) at.x = static_cast<INT>(at.x + (screen.left - shown.left));
    return at;
}

}  // namespace

Window* find(HWND handle) {
    // The desktop goes through desktopWindow so its rectangle is current; any other unknown handle
    // gives nullptr. Map entries do not move, so the pointer stays good until that window is
    // removed.
    if (handle == kDesktopHandle) return &desktopWindow();
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

HWND desktop() { return desktopWindow().handle; }

const WindowClass* findClass(std::string_view name, HINSTANCE instance) {
    // A program's own classes first, then the platform's global ones.
    for (const auto& windowClass : classes)
        if (windowClass.instance == instance && sameName(windowClass.name, name))
            return &windowClass;
    // Classes registered with instance 0 serve every program.
    for (const auto& windowClass : classes)
        if (windowClass.instance == 0 && sameName(windowClass.name, name)) return &windowClass;
    return nullptr;
}

const WindowClass* addClass(WindowClass windowClass) {
    // A name already registered for the same instance, in any letter case, is refused with
    // nullptr. The same name under another instance is accepted, and findClass then prefers the
    // instance's own class.
    for (const auto& existing : classes)
        if (existing.instance == windowClass.instance && sameName(existing.name, windowClass.name))
            return nullptr;
    classes.push_back(std::move(windowClass));
    return &classes.back();
}

void removeClassesOf(HINSTANCE instance) {
    classes.remove_if([&](const WindowClass& windowClass) {
        // Instance 0 never matches here, so global classes outlive every program.
        return windowClass.instance == instance && instance != 0;
    });
}

bool removeClass(std::string_view name, HINSTANCE instance) {
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        if (it->instance != instance || !sameName(it->name, name)) continue;
        // The class is kept while any window still points at it, since erasing it would leave that
        // pointer hanging.
        bool inUse = std::any_of(windows.begin(), windows.end(), [&](const auto& entry) {
            return entry.second.windowClass == &*it;
        });
        if (inUse) return false;
        classes.erase(it);
        return true;
    }
    return false;
}

Window& addWindow(Window window) {
    // Makes sure the desktop entry exists before the first real window is stored. The handle and
    // creation count passed in are replaced by new ones.
    desktopWindow();
    window.handle = newHandle();
    window.created = ++creations;
    HWND handle = window.handle;
    // An icon title is listed with its icon, not stacked of its own.
    bool stacked = (window.style & WS_CHILD) == 0 && !window.isIconTitle;
    Window& stored = windows[handle] = std::move(window);
    // The new window goes just behind the topmost windows, in front of every other window,
    // whatever its own topmost flag.
    if (stacked) stacking.insert(stacking.begin() + static_cast<long>(firstNormalIndex()), handle);
    return stored;
}

void removeWindow(HWND handle) {
    // The desktop is never removed.
    if (handle == kDesktopHandle) return;
    auto found = windows.find(handle);
    if (found == windows.end()) return;
    // A window's icon title goes with it; a title gone by itself leaves its icon without one.
    if (HWND title = found->second.iconTitle) removeWindow(title);
    if (found->second.isIconTitle)
        if (Window* owner = find(found->second.parent); owner && owner->iconTitle == handle)
            owner->iconTitle = 0;
    // The handle leaves the stacking list before its map entry is erased, so firstNormalIndex
    // never looks up a handle that is gone.
    removeFromStacking(handle);
    windows.erase(handle);
    // A later window given the same handle starts with a clean picture.
    gdi::forgetWindowSurface(handle);
}

bool isVisible(const Window& window) { return (window.style & WS_VISIBLE) != 0; }

bool needsPaint(const Window& window) {
    // An update rectangle with no width or no height, such as {0,0,0,0}, needs no painting.
    return window.update.right > window.update.left && window.update.bottom > window.update.top;
}
bool isMinimized(const Window& window) { return (window.style & WS_MINIMIZE) != 0; }
bool isTopmost(const Window& window) { return (window.exStyle & WS_EX_TOPMOST) != 0; }

RECT screenRect(const Window& window) {
    // With a parent client origin of (100,50), a child whose normal rectangle is {10,10,60,30}
    // shows at {110,60,160,80}.
    if (isChild(window)) {
        POINT origin = clientOrigin(window.parent);
        const RECT& r = window.normal;
        return {static_cast<INT>(origin.x + r.left), static_cast<INT>(origin.y + r.top),
                static_cast<INT>(origin.x + r.right), static_cast<INT>(origin.y + r.bottom)};
    }
    if (!isMinimized(window)) return window.normal;
    const POINT& at = window.iconPosition;
    // A minimized top-level window covers only its kIconSize square at the icon position, whatever
    // its normal rectangle is.
    return {at.x, at.y, static_cast<INT>(at.x + kIconSize), static_cast<INT>(at.y + kIconSize)};
}

bool showsAt(const Window& window, POINT point) {
    // Right and bottom edges are excluded. A minimized top-level window also counts as hit on its
    // icon title, which lies outside the icon square.
    auto within = [&](int left, int top, int right, int bottom) {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    };
    RECT r = screenRect(window);
    if (within(r.left, r.top, r.right, r.bottom)) return true;
    if (isChild(window) || !isMinimized(window)) return false;
    gdi::Rect title = gdi::iconTitleRect(window.text, r.left, r.top);
    return within(title.left, title.top, title.right, title.bottom);
}

const std::vector<HWND>& stackingOrder() { return stacking; }

void bringToTop(HWND handle) {
    Window* window = find(handle);
    // Children are stacked among their siblings, never among top-level windows.
    if (!window || handle == kDesktopHandle || isChild(*window)) return;
    removeFromStacking(handle);
    // A topmost window goes to the very front; any other window goes to the front of the
    // non-topmost group.
    size_t at = isTopmost(*window) ? 0 : firstNormalIndex();
    stacking.insert(stacking.begin() + static_cast<long>(at), handle);
}

void placeAfter(HWND handle, HWND after) {
    Window* window = find(handle);
    if (!window || handle == after || isChild(*window)) return;
    if (after == HWND_BOTTOM) {
        removeFromStacking(handle);
        stacking.push_back(handle);
        return;
    }
    auto afterPosition = std::find(stacking.begin(), stacking.end(), after);
    // If `after` is not stacked, nothing changes. Once `handle` is removed, `after` has to be
    // found again, because removing an earlier entry shifts it.
    if (afterPosition == stacking.end()) return;
    removeFromStacking(handle);
    afterPosition = std::find(stacking.begin(), stacking.end(), after);
    size_t at = static_cast<size_t>(afterPosition - stacking.begin()) + 1;
    // A window cannot be slipped among topmost windows unless it is one, nor below them if it is.
    size_t normal = firstNormalIndex();
    // With {T1, T2, N1} left after taking out N2, placing N2 after T1 gives 1, raised to 2: the
    // result is {T1, T2, N2, N1}.
    at = isTopmost(*window) ? std::min(at, normal) : std::max(at, normal);
    stacking.insert(stacking.begin() + static_cast<long>(at), handle);
}

void setTopmost(HWND handle, bool topmost) {
    Window* window = find(handle);
    if (!window || isChild(*window)) return;
    if (topmost)
        window->exStyle |= WS_EX_TOPMOST;
    else
        window->exStyle &= ~WS_EX_TOPMOST;
    // The flag changes first so that bringToTop places the window by its new state; a window
    // losing topmost lands at the front of the others.
    bringToTop(handle);
}

std::vector<HWND> windowsOfTask(HTASK task) {
    std::vector<HWND> result;
    for (const auto& [handle, window] : windows)
        if (window.task == task && handle != kDesktopHandle) result.push_back(handle);
    return result;
}

std::vector<HWND> childrenOf(HWND parent) {
    std::vector<const Window*> children;
    for (const auto& [handle, window] : windows)
        if (isChild(window) && window.parent == parent) children.push_back(&window);
    // Oldest first, so the order does not depend on the handles, which can be reused out of order.
    std::sort(children.begin(), children.end(),
              [](const Window* a, const Window* b) { return a->created < b->created; });
    std::vector<HWND> result;
    for (const Window* child : children) result.push_back(child->handle);
    return result;
}

bool isChild(const Window& window) { return (window.style & WS_CHILD) != 0; }

HWND topLevelOf(HWND handle) {
    const Window* window = find(handle);
    while (window && isChild(*window)) window = find(window->parent);
    return window ? window->handle : 0;
}

POINT clientOrigin(HWND handle) {
    const Window* window = find(handle);
    int x = 0, y = 0;
    while (window && isChild(*window)) {
        x += window->normal.left;
        y += window->normal.top;
        window = find(window->parent);
    }
    // A minimized window adds only its icon position, with no frame. Otherwise, a child at left 10
    // inside a top-level window at 100 whose client area starts 4 in gives x = 114.
    if (window && isMinimized(*window)) {
        x += window->iconPosition.x;
        y += window->iconPosition.y;
    } else if (window) {
        RECT outer = screenRect(*window);
        gdi::Rect client = gdi::clientArea(*window);
        x += outer.left + client.left;
        y += outer.top + client.top;
    }
    return {static_cast<INT>(x), static_cast<INT>(y)};
}

RECT clientRect(HWND handle) {
    const Window* window = find(handle);
    if (!window) return {};
    // A child's client rectangle is its whole size, since no frame is subtracted; a top-level
    // window's comes from gdi::clientArea.
    if (isChild(*window))
        return {0, 0, static_cast<INT>(window->normal.right - window->normal.left),
                static_cast<INT>(window->normal.bottom - window->normal.top)};
    gdi::Rect client = gdi::clientArea(*window);
    return {0, 0, static_cast<INT>(client.width()), static_cast<INT>(client.height())};
}

std::vector<HWND> allWindows() {
    std::vector<HWND> result;
    for (const auto& [handle, window] : windows)
        if (handle != kDesktopHandle) result.push_back(handle);
    return result;
}

POINT nextIconPosition(std::string_view title) {
    auto screen = screenRect(desktopWindow());
    // Icons sit in the bottom row, a quarter of the row's spare height below the row's top.
    INT y = static_cast<INT>(screen.bottom - kIconRowHeight + (kIconRowHeight - kIconSize) / 4);
    for (int slot = 0;; ++slot) {
        // Slot 0 centres the icon in the first kIconSpacing-wide slot at the screen's left edge;
        // each later slot is kIconSpacing further right.
        INT x = static_cast<INT>(slot * kIconSpacing + (kIconSpacing - kIconSize) / 2);
        POINT at = keptOnScreen(title, {x, y}, screen);
        // An icon already in the slot, wherever its own title moved it.
        bool taken = std::any_of(windows.begin(), windows.end(), [&](const auto& entry) {
            const Window& w = entry.second;
            return isMinimized(w) && w.iconPlaced && std::abs(w.iconPosition.x - x) < kIconSpacing / 2 &&
                   std::abs(w.iconPosition.y - y) < kIconRowHeight / 2;
        });
        // A slot counts as taken when any placed icon lies within half a slot of its unadjusted
        // position. When the next slot would pass the screen's right edge, this slot is returned
        // even if it is taken.
        if (!taken || x + kIconSpacing > screen.right) return at;
    }
}

}  // namespace user
