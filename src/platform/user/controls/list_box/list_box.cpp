// The list box's window procedure: the program's LB_ messages, focus, painting,
// and the person's input handed on to list_box_input.
#include "platform/user/controls/list_box/list_box.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/device_contexts.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/list_box/list_box_input.h"
#include "platform/user/controls/list_box/list_box_state.h"

namespace user::controls {

using namespace listbox;

namespace {

// More tab stops than any list needs are not read.
constexpr WPARAM kMostTabStops = 256;

// x is the low word of the packed point and y is the high word, each taken as an unsigned 16-bit
// value.
INT xOf(LPARAM point) { return static_cast<INT>(LOWORD(static_cast<DWORD>(point))); }
INT yOf(LPARAM point) { return static_cast<INT>(HIWORD(static_cast<DWORD>(point))); }

// Returns the line's final index, LB_ERR for a null text pointer or a refused index, or
// LB_ERRSPACE when the model is full. With `sorted`, the given index is ignored and the model
// chooses the place.
LRESULT insertLine(HWND window, ListBox& box, LPARAM text, int index, bool sorted) {
    const auto* bytes = static_cast<const char*>(FarAddress(text));
    if (!bytes) return LB_ERR;
    if (box.model.full()) return LB_ERRSPACE;
    std::string line(bytes, static_cast<size_t>(lstrlen(bytes)));
    if (sorted) index = box.model.sortedPlace(line);
    int placed = box.model.insert(index, std::move(line));
    if (placed == ListBoxModel::kNone) return LB_ERR;
    redraw(window);
    return placed;
}

// Returns the number of bytes copied, not counting the NUL. For example, a 300-byte line copies
// 255 bytes plus a NUL and returns 255, while LB_GETTEXTLEN still reports 300.
LRESULT copyLine(const ListBox& box, WPARAM index, LPARAM buffer) {
    auto* into = static_cast<char*>(FarAddress(buffer));
    if (!box.model.valid(index) || !into) return LB_ERR;
    std::string_view line = box.model.line(index);
    size_t length = std::min(line.size(), static_cast<size_t>(kListTextLimit - 1));
    std::memcpy(into, line.data(), length);
    into[length] = '\0';
    return static_cast<LRESULT>(length);
}

// A count of 0 with a null pointer gives an empty set of stops. At most kMostTabStops values are
// read, and the redraw happens only when the tabs accept the new set.
LRESULT setTabStops(HWND window, ListBox& box, WPARAM count, LPARAM stops) {
    const auto* given = static_cast<const INT*>(FarAddress(stops));
    if (count > 0 && !given) return FALSE;
    std::vector<int> units(given, given + std::min(count, kMostTabStops));
    if (!box.tabs.set(units)) return FALSE;
    redraw(window);
    return TRUE;
}

// `index` is wParam as an int; the 0xFFFF special cases test wParam itself.
LRESULT programMessage(HWND window, ListBox& box, UINT message, WPARAM wParam, LPARAM lParam) {
    ListBoxModel& model = box.model;
    int index = wParam;
    switch (message) {
        case LB_ADDSTRING:
            return insertLine(window, box, lParam, model.count(), (styleOf(window) & LBS_SORT) != 0);
        case LB_INSERTSTRING:
            // An index of 0xFFFF appends the line at the end.
            return insertLine(window, box, lParam, wParam == 0xFFFF ? model.count() : index, false);
        case LB_DELETESTRING:
            if (!model.remove(index)) return LB_ERR;
            redraw(window);
            // On success, returns the number of lines that remain.
            return model.count();
        case LB_RESETCONTENT:
            model.clear();
            // Emptying the list also returns the horizontal scroll to its left edge.
            box.scrolledX = 0;
            redraw(window);
            return LB_OKAY;
        case LB_SETCURSEL:
            // 0xFFFF clears the selection and still reports LB_ERR to the caller.
            if (wParam == 0xFFFF) {
                model.select(ListBoxModel::kNone);
                redraw(window);
                return LB_ERR;
            }
            if (!model.select(index)) return LB_ERR;
            model.scrollIntoView(index, viewOf(window, box).pageLines());
            redraw(window);
            return index;
        case LB_GETCURSEL:
            return model.selection() == ListBoxModel::kNone ? LB_ERR : model.selection();
        case LB_GETTEXT:
            return copyLine(box, wParam, lParam);
        case LB_GETTEXTLEN:
            return model.valid(index) ? static_cast<LRESULT>(model.line(index).size()) : LB_ERR;
        case LB_GETCOUNT:
            return model.count();
        case LB_GETTOPINDEX:
            // The view is built before the top is read; its result is not used here.
            viewOf(window, box);
            return model.top();
        case LB_SETTOPINDEX:
            if (!model.valid(index)) return LB_ERR;
            model.setTop(index, viewOf(window, box).pageLines());
            redraw(window);
            return LB_OKAY;
        case LB_FINDSTRING: {
            const auto* prefix = static_cast<const char*>(FarAddress(lParam));
            if (!prefix) return LB_ERR;
            // wParam gives the index the search starts from, and 0xFFFF passes kNone so the search
            // covers the whole list.
            int found = model.findPrefix(prefix, wParam == 0xFFFF ? ListBoxModel::kNone : index);
            return found == ListBoxModel::kNone ? LB_ERR : found;
        }
        case LB_SETTABSTOPS:
            return setTabStops(window, box, wParam, lParam);
        case LB_SETHORIZONTALEXTENT:
            // The view is rebuilt after storing the new extent, before the redraw.
            box.extent = wParam;
            viewOf(window, box);
            redraw(window);
            return 0;
        case LB_GETHORIZONTALEXTENT:
            return box.extent;
        default:
            return LB_ERR;
    }
}

// These must be exactly programMessage's cases. A message listed here but not handled there gets
// LB_ERR, and one handled there but not listed here goes to DefWindowProc instead.
bool isProgramMessage(UINT message) {
    switch (message) {
        case LB_ADDSTRING: case LB_INSERTSTRING: case LB_DELETESTRING: case LB_RESETCONTENT:
        case LB_SETCURSEL: case LB_GETCURSEL: case LB_GETTEXT: case LB_GETTEXTLEN:
        case LB_GETCOUNT: case LB_GETTOPINDEX: case LB_SETTOPINDEX: case LB_FINDSTRING:
        case LB_SETTABSTOPS: case LB_SETHORIZONTALEXTENT: case LB_GETHORIZONTALEXTENT:
            return true;
        default:
            return false;
    }
}

void paint(HWND window, ListBox& box) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    // EndPaint is still called when the DC has no painter, so BeginPaint is always paired with
    // EndPaint.
    if (auto painter = gdi::painterOf(dc)) viewOf(window, box).paint(*painter);
    EndPaint(window, &ps);
}

}  // namespace

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The box's state is created at WM_NCCREATE. Any message before that, or any message for which
    // find fails, goes straight to DefWindowProc.
    if (message == WM_NCCREATE) create(window);
    ListBox* box = find(window);
    if (!box) return DefWindowProc(window, message, wParam, lParam);
    if (isProgramMessage(message)) return programMessage(window, *box, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            // After the state is forgotten, WM_NCDESTROY still goes on to DefWindowProc.
            forget(window);
            break;
        case WM_PAINT:
            paint(window, *box);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painting covers every pixel
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_ENABLE:
            // Disabling the box lets go of any drag, capture or repeat timer it holds.
            if (!wParam) endDrag(window, *box);
            redraw(window);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            redraw(window);
            if (notifies(window))
                notifyParent(window, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // buttonDown takes no box because it looks the box up again after SetFocus, when the
            // parent may have acted on the focus notification.
            buttonDown(window, xOf(lParam), yOf(lParam), message == WM_LBUTTONDBLCLK);
            return 0;
        case WM_MOUSEMOVE:
            mouseMove(window, *box, xOf(lParam), yOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            buttonUp(window, *box);
            return 0;
        case WM_CANCELMODE:
            endDrag(window, *box);
            return 0;
        case WM_TIMER:
            if (wParam == kRepeatTimer) repeat(window, *box);
            return 0;
        case WM_KEYDOWN:
            keyDown(window, *box, wParam);
            return 0;
        case WM_CHAR:
            character(window, *box, wParam);
            return 0;
        case WM_VSCROLL:
            // The thumb position for SB_THUMBTRACK and SB_THUMBPOSITION comes from lParam's low
            // word, which is where scrollToThumb puts it.
            scrollVertically(window, *box, wParam, LOWORD(static_cast<DWORD>(lParam)));
            return 0;
        case WM_HSCROLL:
            scrollHorizontally(window, *box, wParam, LOWORD(static_cast<DWORD>(lParam)));
            return 0;
        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace user::controls
