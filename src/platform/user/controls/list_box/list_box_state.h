// What the list box keeps for each of its windows, and what both its input
// handling and its window procedure work with: the view as it stands.
#pragma once

#include <optional>

#include "platform/user/controls/list_box/list_box_model.h"
#include "platform/user/controls/list_box/list_box_view.h"
#include "platform/user/controls/scroll_bar.h"
#include "platform/user/controls/list_box/tab_stops.h"
#include "platform/user/controls/typed_bytes.h"
#include "platform/win16.h"

namespace user::controls::listbox {

// What the left button is doing since it went down.
enum class Drag { None, Selecting, Arrow, Thumb };

struct ListBox {
    ListBoxModel model;
    TabStops tabs;
    int extent = 0;     // LB_SETHORIZONTALEXTENT, in pixels
    int scrolledX = 0;  // pixels the lines are shifted left
    Drag drag = Drag::None;
    Orientation bar = Orientation::Vertical;  // the bar held (Arrow, Thumb)
    ScrollPart part = ScrollPart::None;       // the arrow or page area held
    bool overPart = false;                    // the cursor is still over it
    int grab = 0;                             // where along the thumb it was taken
    bool repeating = false;                   // the repeat timer runs
    TypedBytes typing;  // a typed character whose bytes are still arriving
};

// A fresh state for a window being made (a handle may be issued again).
ListBox& create(HWND window);
void forget(HWND window);
// Null for a window that is no list box (or no longer one).
ListBox* find(HWND window);

LONG styleOf(HWND window);
bool notifies(HWND window);
void redraw(HWND window);

// The view as it stands, the scroll positions first brought back inside their
// ranges (the window or its lines may have changed since).
ListBoxView viewOf(HWND window, ListBox& box);
// A copy: the view it comes from lasts no longer than the call.
std::optional<ScrollBar> barOf(HWND window, ListBox& box, Orientation orientation);

}  // namespace user::controls::listbox
