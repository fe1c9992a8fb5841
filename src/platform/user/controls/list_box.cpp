// The list box's window procedure: the program's LB_ messages, the mouse on
// the lines and on the scroll bars, the keyboard, focus and painting.
//
// The scroll bars act as a window's own bars do: they send the list box
// WM_VSCROLL and WM_HSCROLL, which a program may send it as well.
#include "platform/user/controls/list_box.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/device_contexts.h"
#include "platform/gdi/font.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/list_box_model.h"
#include "platform/user/controls/list_box_view.h"
#include "platform/user/controls/tab_stops.h"

namespace user::controls {

namespace {

// A held arrow or page area repeats, first after a pause, then steadily; so does
// dragging a selection past the top or bottom of the list.
constexpr UINT kRepeatTimer = 1;
// Milliseconds: the first repeat waits kFirstRepeat, and repeat() then re-arms the timer with
// kNextRepeat for each later tick.
constexpr UINT kFirstRepeat = 400;
constexpr UINT kNextRepeat = 100;
// More tab stops than any list needs are not read.
constexpr WPARAM kMostTabStops = 256;

// What the held left button is doing: choosing lines, holding an arrow or page area, or dragging a
// thumb. It is None once endDrag has run.
enum class Drag { None, Selecting, Arrow, Thumb };

// The state of one list box window, kept in listBoxes from WM_NCCREATE until WM_NCDESTROY.
struct ListBox {
    ListBoxModel model;
    TabStops tabs;
    int extent = 0;     // LB_SETHORIZONTALEXTENT, in pixels
    int scrolledX = 0;  // pixels the lines are shifted left
    Drag drag = Drag::None;
    Orientation bar = Orientation::Vertical;  // the bar held (Arrow, Thumb)
    ScrollPart part = ScrollPart::None;       // the arrow or page area held
    bool overPart = false;                    // the cursor is still over it
    // The distance along the bar from the thumb's start to the point pressed, so the thumb keeps
    // that offset under the cursor while it is dragged.
    int grab = 0;                             // where along the thumb it was taken
    // True only between startRepeating's SetTimer and endDrag's KillTimer.
    bool repeating = false;
};

// Keyed by window handle. Pointers into a std::map stay valid while other entries come and go, but
// not once their own entry is erased.
std::map<HWND, ListBox> listBoxes;

ListBox* find(HWND window) {
    auto found = listBoxes.find(window);
    return found == listBoxes.end() ? nullptr : &found->second;
}

LONG styleOf(HWND window) { return GetWindowLong(window, GWL_STYLE); }
bool notifies(HWND window) { return (styleOf(window) & LBS_NOTIFY) != 0; }
void redraw(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// Client coordinates from the low and high words of lParam, each read as an unsigned 16-bit value.
INT xOf(LPARAM point) { return static_cast<INT>(LOWORD(static_cast<DWORD>(point))); }
INT yOf(LPARAM point) { return static_cast<INT>(HIWORD(static_cast<DWORD>(point))); }

// Gathers what the view draws with. A part shows pressed only while an arrow drag is on and the
// cursor is still over that part.
ListBoxLook lookOf(HWND window, const ListBox& box) {
    ListBoxLook look;
    look.style = styleOf(window);
    look.extent = box.extent;
    look.scrolledX = box.scrolledX;
    look.enabled = IsWindowEnabled(window) != FALSE;
    look.focused = GetFocus() == window;
    look.tabs = &box.tabs;
    look.pressedBar = box.bar;
    look.pressedPart = box.drag == Drag::Arrow && box.overPart ? box.part : ScrollPart::None;
    return look;
}

// The view as it stands, the scroll positions first brought back inside their
// ranges (the window or its lines may have changed since).
ListBoxView viewOf(HWND window, ListBox& box) {
    RECT client{};
    GetClientRect(window, &client);
    gdi::Rect area{client.left, client.top, client.right, client.bottom};
    {
        // This first view only supplies the page height and the horizontal limit for clamping. A
        // second view is built because the clamping changes the top line and scrolledX that this
        // one was made from.
        ListBoxView before(area, box.model, lookOf(window, box));
        box.model.setTop(box.model.top(), before.pageLines());
        box.scrolledX = std::clamp(box.scrolledX, 0, before.highestScrolledX());
    }
    return ListBoxView(area, box.model, lookOf(window, box));
}

// A copy: the view it comes from lasts no longer than the call.
std::optional<ScrollBar> barOf(HWND window, ListBox& box, Orientation orientation) {
    return viewOf(window, box).bar(orientation);
}

POINT cursorInClient(HWND window) {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    return point;
}

// ------------------------------------------------------------ selection

// The selection a person makes: shown and scrolled into view.  True when it changed.
bool choose(HWND window, ListBox& box, int index) {
    // An index the model does not accept leaves the selection alone and reports no change.
    if (!box.model.valid(index)) return false;
    bool changed = index != box.model.selection();
    box.model.select(index);
    // The line is brought into view using the page height of the view as it stands now.
    box.model.scrollIntoView(index, viewOf(window, box).pageLines());
    redraw(window);
    return changed;
}

// The parent hears of it last, as it may do anything, even destroy the list.
void chooseAndTell(HWND window, ListBox& box, int index) {
    // The parent is told only when the selection really changed, and only with LBS_NOTIFY.
    if (choose(window, box, index) && notifies(window)) notifyParent(window, LBN_SELCHANGE);
}

// ------------------------------------------------------------ scrolling

void scrollVertically(HWND window, ListBox& box, WPARAM request, int thumb) {
    // Works out the wanted top line from the request, then setTop, given the page, brings it
    // inside the range. For a top of 5 and a page of 8, SB_PAGEUP asks for -3.
    ListBoxView view = viewOf(window, box);
    int top = box.model.top(), page = view.pageLines();
    int target = top;
    switch (request) {
        case SB_LINEUP: target = top - 1; break;
        case SB_LINEDOWN: target = top + 1; break;
        case SB_PAGEUP: target = top - page; break;
        case SB_PAGEDOWN: target = top + page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: target = thumb; break;
        case SB_TOP: target = 0; break;
        case SB_BOTTOM: target = box.model.highestTop(page); break;
        // Other requests, SB_ENDSCROLL among them, change nothing.
        default: return;
    }
    box.model.setTop(target, page);
    // Redraws only when the top line moved, so repeats at either end of the range draw nothing.
    if (box.model.top() != top) redraw(window);
}

// A line of horizontal scrolling is an average character; a page, the list's width.
void scrollHorizontally(HWND window, ListBox& box, WPARAM request, int thumb) {
    ListBoxView view = viewOf(window, box);
    int at = box.scrolledX;
    int line = gdi::Font::system().metrics().averageCharWidth;
    // At least one pixel, so a page step always asks for some movement.
    int page = std::max(1, view.list().width());
    int target = at;
    switch (request) {
        case SB_LINEUP: target = at - line; break;
        case SB_LINEDOWN: target = at + line; break;
        case SB_PAGEUP: target = at - page; break;
        case SB_PAGEDOWN: target = at + page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: target = thumb; break;
        case SB_TOP: target = 0; break;
        case SB_BOTTOM: target = view.highestScrolledX(); break;
        default: return;
    }
    // Unlike the vertical case, the clamp is done here: between 0 and the most the extent allows.
    box.scrolledX = std::clamp(target, 0, view.highestScrolledX());
    if (box.scrolledX != at) redraw(window);
}

UINT scrollMessage(Orientation bar) { return bar == Orientation::Vertical ? WM_VSCROLL : WM_HSCROLL; }

// Turns a held arrow or page area into the request a scroll bar would send. It sends that request
// to this same window, so it takes the same WM_VSCROLL or WM_HSCROLL path as a program's message;
// the thumb and None send nothing.
void scrollBy(HWND window, Orientation bar, ScrollPart part) {
    WPARAM request = 0;
    switch (part) {
        case ScrollPart::LineUp: request = SB_LINEUP; break;
        case ScrollPart::LineDown: request = SB_LINEDOWN; break;
        case ScrollPart::PageUp: request = SB_PAGEUP; break;
        case ScrollPart::PageDown: request = SB_PAGEDOWN; break;
        default: return;
    }
    SendMessage(window, scrollMessage(bar), request, 0);
}

void scrollToThumb(HWND window, Orientation bar, WPARAM request, int position) {
    // The position goes in the low word of lParam, which is where WM_VSCROLL and WM_HSCROLL
    // handling read it.
    SendMessage(window, scrollMessage(bar), request, MAKELPARAM(static_cast<WORD>(position), 0));
}

// ------------------------------------------------------------ the mouse

void startRepeating(HWND window, ListBox& box) {
    // Only the first call of a drag starts the timer, with the longer pause; later calls leave it
    // running.
    if (box.repeating) return;
    box.repeating = true;
    SetTimer(window, kRepeatTimer, kFirstRepeat, nullptr);
}

void endDrag(HWND window, ListBox& box) {
    if (box.drag == Drag::None) return;
    // The drag is read and then cleared before capture is released and SB_ENDSCROLL is sent, so
    // any re-entry into this procedure finds no drag going on.
    Drag drag = box.drag;
    box.drag = Drag::None;
    box.part = ScrollPart::None;
    if (box.repeating) KillTimer(window, kRepeatTimer);
    box.repeating = false;
    if (GetCapture() == window) ReleaseCapture();
    redraw(window);
    // SB_ENDSCROLL goes out last, and only after an arrow or thumb drag, never after choosing
    // lines.
    if (drag == Drag::Arrow || drag == Drag::Thumb) SendMessage(window, scrollMessage(box.bar), SB_ENDSCROLL, 0);
}

// Captures the mouse for any part hit. A thumb press only records the grab offset and then waits
// for moves; an arrow or page area scrolls once straight away and starts the repeat timer.
void pressBar(HWND window, ListBox& box, const ScrollBar& bar, int x, int y) {
    ScrollPart part = bar.hitTest(x, y);
    if (part == ScrollPart::None) return;
    SetCapture(window);
    box.bar = bar.orientation();
    box.part = part;
    if (part == ScrollPart::Thumb) {
        box.drag = Drag::Thumb;
        // For a thumb starting at 40 that is pressed at 47, grab is 7.
        box.grab = bar.along(x, y) - bar.thumbStart();
        return;
    }
    box.drag = Drag::Arrow;
    box.overPart = true;
    redraw(window);
    startRepeating(window, box);
    scrollBy(window, box.bar, part);
}

// The line under the cursor while the button is held; past the top or bottom
// of the list, the next line that way, scrolling.
void dragSelection(HWND window, ListBox& box, int y) {
    // With no lines there is nothing to choose, and the clamp at the end needs at least one line.
    if (box.model.count() == 0) return;
    ListBoxView view = viewOf(window, box);
    const gdi::Rect& list = view.list();
    int index;
    if (y < list.top) {
        index = box.model.top() - 1;
        startRepeating(window, box);
    } else if (y >= list.bottom) {
        index = box.model.top() + view.pageLines();
        startRepeating(window, box);
    } else {
        index = view.lineAt(y);
        // Inside the list but below its last line, the last line is meant.
        if (index == ListBoxModel::kNone) index = box.model.count() - 1;
    }
    // The clamp keeps the targets above the first line and past the last one in range, so dragging
    // beyond either end stays on that end.
    chooseAndTell(window, box, std::clamp(index, 0, box.model.count() - 1));
}

void buttonDown(HWND window, int x, int y, bool doubleClick) {
    ListBox* box = find(window);
    if (!box) return;
    ListBoxView view = viewOf(window, *box);
    // The scroll bars are tested before the lines, the vertical bar first.
    for (Orientation o : {Orientation::Vertical, Orientation::Horizontal}) {
        const auto& bar = view.bar(o);
        if (bar && bar->rect().contains(x, y)) {
            pressBar(window, *box, *bar, x, y);
            return;
        }
    }
    // A press outside both the bars and the lines does nothing.
    if (!view.list().contains(x, y)) return;
    if (GetFocus() != window) {
        SetFocus(window);
        // Focus notifications reach the parent, which may have done anything.
        box = find(window);
        if (!box) return;
    }
    // Capture lets moves and the release outside the window still reach mouseMove and buttonUp.
    SetCapture(window);
    box->drag = Drag::Selecting;
    // A fresh view, since SetFocus may have led the parent to change the list.
    int index = viewOf(window, *box).lineAt(y);
    // A press below the last line starts a drag but selects nothing until the cursor moves.
    if (index == ListBoxModel::kNone) return;
    bool changed = choose(window, *box, index);
    bool notify = notifies(window);
    // LBS_NOTIFY is read once, before the first notification. The double click goes out only if
    // the parent left the window alive.
    if (changed && notify) notifyParent(window, LBN_SELCHANGE);
    if (doubleClick && notify && IsWindow(window)) notifyParent(window, LBN_DBLCLK);
}

void mouseMove(HWND window, ListBox& box, int x, int y) {
    switch (box.drag) {
        case Drag::Selecting:
            dragSelection(window, box, y);
            break;
        case Drag::Thumb:
            // Places the thumb so the grab point stays under the cursor, and sends SB_THUMBTRACK
            // with the position that puts it there.
            if (auto bar = barOf(window, box, box.bar))
                scrollToThumb(window, box.bar, SB_THUMBTRACK,
                              bar->positionForThumbAt(bar->along(x, y) - box.grab));
            break;
        case Drag::Arrow: {
            std::optional<ScrollBar> bar = barOf(window, box, box.bar);
            // The part shows pressed only while the cursor is over the part first pressed, and the
            // list redraws only when that changes.
            bool over = bar && bar->hitTest(x, y) == box.part;
            if (over != box.overPart) redraw(window);
            box.overPart = over;
            break;
        }
        case Drag::None:
            break;
    }
}

void buttonUp(HWND window, ListBox& box) {
    // Finishing a thumb drag sends SB_THUMBPOSITION with the bar's current position, before
    // endDrag sends SB_ENDSCROLL.
    if (box.drag == Drag::Thumb) {
        if (auto bar = barOf(window, box, box.bar))
            scrollToThumb(window, box.bar, SB_THUMBPOSITION, bar->position());
    }
    endDrag(window, box);
}

void repeat(HWND window, ListBox& box) {
    // Each tick re-arms the timer with the shorter period, so after the first pause the repeats
    // come every kNextRepeat.
    SetTimer(window, kRepeatTimer, kNextRepeat, nullptr);
    POINT at = cursorInClient(window);
    // While lines are being chosen, a tick scrolls only when the cursor is above or below the
    // list; inside it, moves alone do the choosing.
    if (box.drag == Drag::Selecting) {
        gdi::Rect list = viewOf(window, box).list();
        if (at.y < list.top || at.y >= list.bottom) dragSelection(window, box, at.y);
        return;
    }
    // A thumb drag does not repeat.
    if (box.drag != Drag::Arrow) return;
    std::optional<ScrollBar> bar = barOf(window, box, box.bar);
    // A held page area stops once the thumb has come to the cursor.
    if (bar && bar->hitTest(at.x, at.y) == box.part) scrollBy(window, box.bar, box.part);
}

// ------------------------------------------------------------ the keyboard

void keyDown(HWND window, ListBox& box, WPARAM key) {
    int count = box.model.count();
    if (count == 0) return;
    int page = viewOf(window, box).pageLines();
    int selection = box.model.selection();
    // With nothing selected, a move selects the line with the focus rectangle.
    int from = selection == ListBoxModel::kNone ? box.model.caret() : selection;
    bool none = selection == ListBoxModel::kNone;
    int to;
    switch (key) {
        case VK_UP:
        // With nothing selected, an arrow selects the caret line itself rather than the line next
        // to it.
        case VK_LEFT: to = none ? from : from - 1; break;
        case VK_DOWN:
        case VK_RIGHT: to = none ? from : from + 1; break;
        // A page key moves one line less than the page, so one line stays in sight: with 10 lines
        // a page it moves 9, and never fewer than 1.
        case VK_PRIOR: to = from - std::max(1, page - 1); break;
        case VK_NEXT: to = from + std::max(1, page - 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = count - 1; break;
        default: return;
    }
    // Home, End and every overshoot are clamped into the list, which holds at least one line by
    // this point.
    chooseAndTell(window, box, std::clamp(to, 0, count - 1));
}

// A typed character selects the next line that starts with it.
void character(HWND window, ListBox& box, WPARAM code) {
    // Only the low byte of the code counts, and control characters below a space are ignored.
    auto typed = static_cast<char>(code & 0xFF);
    if (static_cast<unsigned char>(typed) < ' ') return;
    // The current selection, or kNone, is passed as the place the search starts from.
    int found = box.model.findPrefix(std::string_view(&typed, 1), box.model.selection());
    if (found != ListBoxModel::kNone) chooseAndTell(window, box, found);
}

// ------------------------------------------------------------ the program's messages

LRESULT insertLine(HWND window, ListBox& box, LPARAM text, int index, bool sorted) {
    // The string is read through FarAddress. A null address is an error, and a full list answers
    // LB_ERRSPACE before anything is copied.
    const auto* bytes = static_cast<const char*>(FarAddress(text));
    if (!bytes) return LB_ERR;
    if (box.model.full()) return LB_ERRSPACE;
    std::string line(bytes, static_cast<size_t>(lstrlen(bytes)));
    // With LBS_SORT the given index is ignored and the sorted place is used instead.
    if (sorted) index = box.model.sortedPlace(line);
    int placed = box.model.insert(index, std::move(line));
    // An index the model rejects gives LB_ERR; otherwise the index where the line went is
    // returned.
    if (placed == ListBoxModel::kNone) return LB_ERR;
    redraw(window);
    return placed;
}

LRESULT copyLine(const ListBox& box, WPARAM index, LPARAM buffer) {
    auto* into = static_cast<char*>(FarAddress(buffer));
    if (!box.model.valid(index) || !into) return LB_ERR;
    std::string_view line = box.model.line(index);
    // At most kListTextLimit - 1 bytes are copied, so the terminating zero still fits in
    // kListTextLimit. The result is the count copied, not counting the zero.
    size_t length = std::min(line.size(), static_cast<size_t>(kListTextLimit - 1));
    std::memcpy(into, line.data(), length);
    into[length] = '\0';
    return static_cast<LRESULT>(length);
}

LRESULT setTabStops(HWND window, ListBox& box, WPARAM count, LPARAM stops) {
    const auto* given = static_cast<const INT*>(FarAddress(stops));
    // A count of zero with a null array passes an empty list to set; a nonzero count needs an
    // array.
    if (count > 0 && !given) return FALSE;
    // At most kMostTabStops entries are read, however large count is.
    std::vector<int> units(given, given + std::min(count, kMostTabStops));
    if (!box.tabs.set(units)) return FALSE;
    redraw(window);
    return TRUE;
}

LRESULT programMessage(HWND window, ListBox& box, UINT message, WPARAM wParam, LPARAM lParam) {
    ListBoxModel& model = box.model;
    // The index is wParam as an int. Where 0xFFFF, the 16-bit -1, means none or the end, wParam
    // itself is tested.
    int index = wParam;
    switch (message) {
        case LB_ADDSTRING:
            // LB_ADDSTRING appends, or with LBS_SORT puts the line in its sorted place.
            return insertLine(window, box, lParam, model.count(), (styleOf(window) & LBS_SORT) != 0);
        case LB_INSERTSTRING:
            return insertLine(window, box, lParam, wParam == 0xFFFF ? model.count() : index, false);
        case LB_DELETESTRING:
            if (!model.remove(index)) return LB_ERR;
            redraw(window);
            // Returns the number of lines left after the removal.
            return model.count();
        case LB_RESETCONTENT:
            model.clear();
            // Clearing the list also scrolls back to the left edge.
            box.scrolledX = 0;
            redraw(window);
            return LB_OKAY;
        case LB_SETCURSEL:
            // 0xFFFF clears the selection, and the message still returns LB_ERR.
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
            // The view is built only so the top line is clamped to the current size before it is
            // reported.
            viewOf(window, box);
            return model.top();
        case LB_SETTOPINDEX:
            if (!model.valid(index)) return LB_ERR;
            // setTop clamps using the page, so a valid index near the end may leave the top lower
            // than asked.
            model.setTop(index, viewOf(window, box).pageLines());
            redraw(window);
            return LB_OKAY;
        case LB_FINDSTRING: {
            const auto* prefix = static_cast<const char*>(FarAddress(lParam));
            if (!prefix) return LB_ERR;
            // 0xFFFF searches with no starting line.
            int found = model.findPrefix(prefix, wParam == 0xFFFF ? ListBoxModel::kNone : index);
            return found == ListBoxModel::kNone ? LB_ERR : found;
        }
        case LB_SETTABSTOPS:
            return setTabStops(window, box, wParam, lParam);
        case LB_SETHORIZONTALEXTENT:
            box.extent = wParam;
            // Rebuilt only to pull scrolledX back inside the range the new extent allows.
            viewOf(window, box);
            redraw(window);
            return 0;
        case LB_GETHORIZONTALEXTENT:
            return box.extent;
        default:
            return LB_ERR;
    }
}

// This must list every message programMessage handles. These messages reach it before the switch
// in listBoxProc, and it answers LB_ERR for any message it has no case for.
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
    // Painting is skipped when the DC gives no painter, but EndPaint is called either way.
    if (auto painter = gdi::painterOf(dc)) viewOf(window, box).paint(*painter);
    EndPaint(window, &ps);
}

}  // namespace

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The entry is made at WM_NCCREATE, and try_emplace leaves an existing entry unchanged.
    // Messages before that, or for windows with no entry, go to DefWindowProc.
    if (message == WM_NCCREATE) listBoxes.try_emplace(window);
    ListBox* box = find(window);
    if (!box) return DefWindowProc(window, message, wParam, lParam);
    if (isProgramMessage(message)) return programMessage(window, *box, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            // After the erase, box no longer points at anything; the break goes straight to
            // DefWindowProc without using it.
            listBoxes.erase(window);
            break;
        case WM_PAINT:
            paint(window, *box);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painting covers every pixel
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_ENABLE:
            // Disabling ends any drag, which releases capture and stops the timer.
            if (!wParam) endDrag(window, *box);
            redraw(window);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            redraw(window);
            // The redraw shows or removes the focus rectangle. The parent hears of focus changes
            // only with LBS_NOTIFY.
            if (notifies(window))
                notifyParent(window, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // buttonDown looks the box up itself, because the SetFocus inside it may run the
            // parent.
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
            // Timers with other ids are ignored.
            if (wParam == kRepeatTimer) repeat(window, *box);
            return 0;
        case WM_KEYDOWN:
            keyDown(window, *box, wParam);
            return 0;
        case WM_CHAR:
            character(window, *box, wParam);
            return 0;
        case WM_VSCROLL:
            // The thumb position is the low word of lParam, where scrollToThumb packs it.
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
