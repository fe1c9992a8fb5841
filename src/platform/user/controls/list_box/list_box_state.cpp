/*
 * Keeps one ListBox per window handle in a map and builds views from it. create overwrites
 * anything left for a reused handle, and find gives null once forget has run. viewOf builds the
 * view twice: first to learn the page size and horizontal range and clamp top and scrolledX to
 * them, then again so the look it paints carries the clamped scrolledX.
 */
#include "platform/user/controls/list_box/list_box_state.h"

#include <algorithm>
#include <map>

namespace user::controls::listbox {

namespace {

std::map<HWND, ListBox> listBoxes;

ListBoxLook lookOf(HWND window, const ListBox& box) {
    ListBoxLook look;
    look.style = styleOf(window);
    look.extent = box.extent;
    look.scrolledX = box.scrolledX;
    look.enabled = IsWindowEnabled(window) != FALSE;
    look.focused = GetFocus() == window;
    look.tabs = &box.tabs;
    look.pressedBar = box.bar;
    // An arrow is drawn pushed in only while the press that began on it lasts (Drag::Arrow) and
    // the cursor is still over it.
    look.pressedPart = box.drag == Drag::Arrow && box.overPart ? box.part : ScrollPart::None;
    return look;
}

}  // namespace

ListBox& create(HWND window) { return listBoxes[window] = ListBox{}; }

void forget(HWND window) { listBoxes.erase(window); }

ListBox* find(HWND window) {
    auto found = listBoxes.find(window);
    return found == listBoxes.end() ? nullptr : &found->second;
}

LONG styleOf(HWND window) { return GetWindowLong(window, GWL_STYLE); }
bool notifies(HWND window) { return (styleOf(window) & LBS_NOTIFY) != 0; }
void redraw(HWND window) { InvalidateRect(window, nullptr, FALSE); }

ListBoxView viewOf(HWND window, ListBox& box) {
    RECT client{};
    GetClientRect(window, &client);
    gdi::Rect area{client.left, client.top, client.right, client.bottom};
    {
        // The look copies scrolledX, so this first view sees the unclamped value; that is why a
        // second view is built after clamping.
        ListBoxView before(area, box.model, lookOf(window, box));
        box.model.setTop(box.model.top(), before.pageLines());
        // scrolledX is clamped into 0 through the horizontal bar's highest position, and is 0 when
        // there is no horizontal bar.
        box.scrolledX = std::clamp(box.scrolledX, 0, before.highestScrolledX());
    }
    return ListBoxView(area, box.model, lookOf(window, box));
}

std::optional<ScrollBar> barOf(HWND window, ListBox& box, Orientation orientation) {
    return viewOf(window, box).bar(orientation);
}

}  // namespace user::controls::listbox
