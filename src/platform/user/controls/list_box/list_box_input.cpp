/*
 * Handles what a person does to the list box: mouse presses on its lines and scroll bars, keys,
 * typed characters, and the SB_ requests that arrive as WM_VSCROLL and WM_HSCROLL. Scroll-bar
 * presses do not scroll the list directly; they send WM_VSCROLL or WM_HSCROLL to the window
 * itself, which listBoxProc hands back to scrollVertically or scrollHorizontally. A press records
 * what it holds in the box's drag, bar, part, grab, overPart and repeating fields. Later moves,
 * timer ticks and the button's release read those fields, and endDrag is the one place that clears
 * them. Selections go through choose, and chooseAndTell adds the LBN_SELCHANGE notice.
 */
#include "platform/user/controls/list_box/list_box_input.h"

#include "platform/user/controls/combo_box.h"

#include <algorithm>
#include <string_view>

#include "platform/gdi/text/font.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/control_classes.h"

namespace user::controls::listbox {

namespace {

// The first repeat of a held arrow or drag comes after 400 ms; repeat then re-arms the same timer
// at 100 ms for each later tick.
constexpr UINT kFirstRepeat = 400;
constexpr UINT kNextRepeat = 100;

// WM_TIMER carries no cursor position, so repeat reads the cursor itself and converts it to client
// coordinates.
POINT cursorInClient(HWND window) {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    return point;
}

// ------------------------------------------------------------ selection

// The selection a person makes: shown and scrolled into view.  True when it changed.
bool choose(HWND window, ListBox& box, int index) {
    // An invalid index changes nothing and returns false. A valid one is selected, scrolled into
    // view and redrawn even if it was already selected.
    if (!box.model.valid(index)) return false;
    bool changed = index != box.model.selection();
    box.model.select(index);
    box.model.scrollIntoView(index, viewOf(window, box).pageLines());
    redraw(window);
    return changed;
}

// The parent hears of it last, as it may do anything, even destroy the list.
void chooseAndTell(HWND window, ListBox& box, int index) {
    if (choose(window, box, index) && notifies(window)) notifyParent(window, LBN_SELCHANGE);
}

}  // namespace

// ------------------------------------------------------------ scrolling

void scrollVertically(HWND window, ListBox& box, WPARAM request, int thumb) {
    // `page` is the number of whole lines the list shows. For example, with top 10 and page 8,
    // SB_PAGEDOWN asks for top 18, and setTop is given both values.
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
        // Requests not listed here do nothing. SB_ENDSCROLL, sent by endDrag, is one of them.
        default: return;
    }
    box.model.setTop(target, page);
    // The box is redrawn only if setTop actually moved the top.
    if (box.model.top() != top) redraw(window);
}

// A line of horizontal scrolling is an average character; a page, the list's width.
void scrollHorizontally(HWND window, ListBox& box, WPARAM request, int thumb) {
    ListBoxView view = viewOf(window, box);
    int at = box.scrolledX;
    int line = gdi::Font::system().metrics().averageCharWidth;
    // The page is at least 1 pixel, so a zero-width list still moves on SB_PAGEUP and SB_PAGEDOWN.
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
    // Every target, the thumb's included, is clamped to the range 0 to highestScrolledX.
    box.scrolledX = std::clamp(target, 0, view.highestScrolledX());
    if (box.scrolledX != at) redraw(window);
}

namespace {

UINT scrollMessage(Orientation bar) { return bar == Orientation::Vertical ? WM_VSCROLL : WM_HSCROLL; }

// Only the arrow and page parts have a scroll request; the thumb and None return without sending
// anything.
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
    // The position goes into lParam's low word, cut to 16 bits.
    SendMessage(window, scrollMessage(bar), request, MAKELPARAM(static_cast<WORD>(position), 0));
}

// ------------------------------------------------------------ the mouse

void startRepeating(HWND window, ListBox& box) {
    // The guard stops repeated calls during a drag from restarting the 400 ms first delay on every
    // mouse move.
    if (box.repeating) return;
    box.repeating = true;
    SetTimer(window, kRepeatTimer, kFirstRepeat, nullptr);
}

}  // namespace

void endDrag(HWND window, ListBox& box) {
    if (box.drag == Drag::None) return;
    // The kind of drag is kept before it is cleared, so that SB_ENDSCROLL is sent only for arrow
    // and thumb drags. It is sent last, once the box's drag state is already reset.
    Drag drag = box.drag;
    box.drag = Drag::None;
    box.part = ScrollPart::None;
    if (box.repeating) KillTimer(window, kRepeatTimer);
    box.repeating = false;
    if (GetCapture() == window) ReleaseCapture();
    redraw(window);
    if (drag == Drag::Arrow || drag == Drag::Thumb)
        SendMessage(window, scrollMessage(box.bar), SB_ENDSCROLL, 0);
}

namespace {

void pressBar(HWND window, ListBox& box, const ScrollBar& bar, int x, int y) {
    ScrollPart part = bar.hitTest(x, y);
    if (part == ScrollPart::None) return;
    SetCapture(window);
    box.bar = bar.orientation();
    box.part = part;
    if (part == ScrollPart::Thumb) {
        box.drag = Drag::Thumb;
        // `grab` is how far into the thumb the press landed. For example, with the thumb starting
        // at 40 and a press at 52, grab is 12; a later move to 80 places the thumb's start at 68.
        box.grab = bar.along(x, y) - bar.thumbStart();
        return;
    }
    box.drag = Drag::Arrow;
    // An arrow or page press scrolls once at once, shows as pressed, and then repeats on the
    // timer. A thumb press does none of this.
    box.overPart = true;
    redraw(window);
    startRepeating(window, box);
    scrollBy(window, box.bar, part);
}

// The line under the cursor while the button is held; past the top or bottom
// of the list, the next line that way, scrolling.
void dragSelection(HWND window, ListBox& box, int y) {
    if (box.model.count() == 0) return;
    ListBoxView view = viewOf(window, box);
    const gdi::Rect& list = view.list();
    int index;
    // Above the list, the wanted line is the one before the top; below the list, it is the first
    // line past the page. Both cases also start the repeat timer, and the clamp keeps the index
    // inside the list.
    if (y < list.top) {
        index = box.model.top() - 1;
        startRepeating(window, box);
    } else if (y >= list.bottom) {
        index = box.model.top() + view.pageLines();
        startRepeating(window, box);
    } else {
        index = view.lineAt(y);
        // A point inside the list but below its last line picks the last line.
        if (index == ListBoxModel::kNone) index = box.model.count() - 1;
    }
    chooseAndTell(window, box, std::clamp(index, 0, box.model.count() - 1));
}

}  // namespace

void buttonDown(HWND window, int x, int y, bool doubleClick) {
    ListBox* box = find(window);
    if (!box) return;
    ListBoxView view = viewOf(window, *box);
    // The vertical bar is tested before the horizontal one. A press on either bar never reaches
    // the selection code.
    for (Orientation o : {Orientation::Vertical, Orientation::Horizontal}) {
        const auto& bar = view.bar(o);
        if (bar && bar->rect().contains(x, y)) {
            pressBar(window, *box, *bar, x, y);
            return;
        }
    }
    if (!view.list().contains(x, y)) return;
    // A combo box's list leaves the focus in the combo box's field.
    if (GetFocus() != window && !isComboList(window)) {
        SetFocus(window);
        // Focus notifications reach the parent, which may have done anything.
        box = find(window);
        if (!box) return;
    }
    // The mouse is captured, and Selecting is set, even when the press is below the last line, so
    // that dragging afterwards still selects.
    SetCapture(window);
    box->drag = Drag::Selecting;
    int index = viewOf(window, *box).lineAt(y);
    if (index == ListBoxModel::kNone) return;
    bool changed = choose(window, *box, index);
    bool notify = notifies(window);
    if (changed && notify) notifyParent(window, LBN_SELCHANGE);
    // LBN_SELCHANGE may have destroyed the window, so LBN_DBLCLK is sent only if the window still
    // exists.
    if (doubleClick && notify && IsWindow(window)) notifyParent(window, LBN_DBLCLK);
}

void mouseMove(HWND window, ListBox& box, int x, int y) {
    switch (box.drag) {
        case Drag::Selecting:
            dragSelection(window, box, y);
            break;
        case Drag::Thumb:
            // The thumb follows the cursor minus `grab`, and each move sends SB_THUMBTRACK with
            // the position that thumb placement gives.
            if (auto bar = barOf(window, box, box.bar))
                scrollToThumb(window, box.bar, SB_THUMBTRACK,
                              bar->positionForThumbAt(bar->along(x, y) - box.grab));
            break;
        case Drag::Arrow: {
            std::optional<ScrollBar> bar = barOf(window, box, box.bar);
            // The box redraws only when the cursor crosses into or out of the pressed part, which
            // changes how that part is drawn.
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
    if (box.drag == Drag::Thumb) {
        // Dropping the thumb sends SB_THUMBPOSITION with the bar's current position before the
        // drag is ended.
        if (auto bar = barOf(window, box, box.bar))
            scrollToThumb(window, box.bar, SB_THUMBPOSITION, bar->position());
    }
    endDrag(window, box);
}

void repeat(HWND window, ListBox& box) {
    // The timer is re-armed each tick, which replaces the first 400 ms delay with 100 ms.
    SetTimer(window, kRepeatTimer, kNextRepeat, nullptr);
    POINT at = cursorInClient(window);
    if (box.drag == Drag::Selecting) {
        gdi::Rect list = viewOf(window, box).list();
        // Inside the list, mouse moves already do the selecting, so a tick selects only while the
        // cursor is above or below the list.
        if (at.y < list.top || at.y >= list.bottom) dragSelection(window, box, at.y);
        return;
    }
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
        case VK_LEFT: to = none ? from : from - 1; break;
        case VK_DOWN:
        case VK_RIGHT: to = none ? from : from + 1; break;
        case VK_PRIOR: to = from - std::max(1, page - 1); break;
        case VK_NEXT: to = from + std::max(1, page - 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = count - 1; break;
        default: return;
    }
    chooseAndTell(window, box, std::clamp(to, 0, count - 1));
}

// A typed character selects the next line that starts with it: a character
// beyond ASCII once all its bytes have come, so that Ж finds "Жук" and not
// every line whose first byte it shares.
void character(HWND window, ListBox& box, WPARAM code) {
    auto byte = static_cast<unsigned char>(code & 0xFF);
    // Control characters below space are ignored.
    if (byte < ' ') return;
    std::string typed = box.typing.take(byte);
    // `take` returns an empty string until the typed character is complete, and nothing is
    // searched before then.
    if (typed.empty()) return;
    // The search starts from the current selection, so typing the same character again moves on to
    // the next line that matches.
    int found = box.model.findPrefix(typed, box.model.selection());
    if (found != ListBoxModel::kNone) chooseAndTell(window, box, found);
}

}  // namespace user::controls::listbox
