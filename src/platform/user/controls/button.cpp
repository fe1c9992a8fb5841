/*
 * Runs the Button window procedure over state kept per handle in a map, reset on WM_NCCREATE and
 * erased on WM_NCDESTROY. A mouse or space-bar press sets the pushed flag, and each change
 * invalidates the button so WM_PAINT redraws it. Letting go over the button runs click, which
 * updates automatic checks through BM_SETCHECK and then notifies the parent. Painting merges what
 * the style says (lookOf) with the stored state into a ButtonLook for paintButton. A press in
 * progress ends without a click on focus loss, on disabling or on WM_CANCELMODE.
 */
#include "platform/user/controls/button.h"

#include <map>
#include <vector>

#include "platform/gdi/device_contexts.h"
#include "platform/user/controls/button_painter.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/windows/windows.h"

namespace user::controls {

namespace {

// The low four style bits select the kind; every BS_ kind test masks with these.
constexpr LONG kKindBits = 0x000F;
// BM_GETSTATE reports these bits on top of the check value, which uses 0 to 2.
constexpr WORD kPushedState = 0x0004;
constexpr WORD kFocusState = 0x0008;
// The greyed check value, which setCheck keeps only for three-state boxes.
constexpr UINT kGreyed = 2;

struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;     // drawn pushed in
    bool mouseDown = false;  // the left button went down on it; it holds the capture
    // Set while the space bar is held; never set during a mouse press.
    bool spaceDown = false;
};

// stateOf uses operator[], so looking up a handle with no entry creates a default one.
std::map<HWND, ButtonState> states;

LONG styleOf(HWND button) { return GetWindowLong(button, GWL_STYLE); }
LONG kindBits(HWND button) { return styleOf(button) & kKindBits; }

ButtonKind kindOf(LONG style) {
    switch (style & kKindBits) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return ButtonKind::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return ButtonKind::RadioButton;
        case BS_GROUPBOX:
            return ButtonKind::GroupBox;
        default:
            return ButtonKind::Push;
    }
}

bool isThreeState(LONG style) {
    LONG kind = style & kKindBits;
    return kind == BS_3STATE || kind == BS_AUTO3STATE;
}

// Checking the class as well as the style bits keeps a control of another class with the same low
// style bits from being unchecked.
bool isAutoRadioButton(HWND window) {
    char className[16];
    return GetClassName(window, className, sizeof className) &&
           lstrcmpi(className, "Button") == 0 && kindBits(window) == BS_AUTORADIOBUTTON;
}

ButtonState& stateOf(HWND button) { return states[button]; }

void redraw(HWND button) { InvalidateRect(button, nullptr, FALSE); }

// Only a real change repaints, so repeated mouse moves on one side of the edge cost nothing.
void setPushed(HWND button, bool pushed) {
    ButtonState& state = stateOf(button);
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    redraw(button);
}

UINT dialogCode(LONG style) {
    switch (style & kKindBits) {
        case BS_PUSHBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
    }
}

// The siblings from the nearest control at or before this one that starts a
// group (WS_GROUP) up to the next that starts another, in the order they were made.
std::vector<HWND> groupOf(HWND control) {
    std::vector<HWND> siblings = childrenOf(GetParent(control));
    size_t at = 0;
    while (at < siblings.size() && siblings[at] != control) ++at;
    // A control not found among its parent's children forms a group by itself.
    if (at == siblings.size()) return {control};
    size_t first = at;
    while (first > 0 && !(styleOf(siblings[first]) & WS_GROUP)) --first;
    size_t last = at + 1;
    while (last < siblings.size() && !(styleOf(siblings[last]) & WS_GROUP)) ++last;
    return {siblings.begin() + static_cast<long>(first),
            siblings.begin() + static_cast<long>(last)};
}

// What a click does before the parent hears of it.
void click(HWND button) {
    LONG kind = kindBits(button);
    if (kind == BS_AUTOCHECKBOX) {
        // A greyed value of 2 counts as checked, so it becomes unchecked.
        SendMessage(button, BM_SETCHECK, stateOf(button).check ? BST_UNCHECKED : BST_CHECKED, 0);
    } else if (kind == BS_AUTO3STATE) {
        // Cycles unchecked, checked, greyed, then unchecked again.
        SendMessage(button, BM_SETCHECK, static_cast<WPARAM>((stateOf(button).check + 1) % 3), 0);
    } else if (kind == BS_AUTORADIOBUTTON) {
        // The others are cleared before this one is checked, so the group never shows two checked
        // at once.
        for (HWND other : groupOf(button))
            if (other != button && isAutoRadioButton(other))
                SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessage(button, BM_SETCHECK, BST_CHECKED, 0);
    }
    // The parent may destroy the button when told, so nothing comes after.
    notifyParent(button, BN_CLICKED);
}

bool over(HWND button, LPARAM clientPoint) {
    auto x = static_cast<INT>(LOWORD(static_cast<DWORD>(clientPoint)));
    auto y = static_cast<INT>(HIWORD(static_cast<DWORD>(clientPoint)));
    RECT client;
    GetClientRect(button, &client);
    // Half-open bounds: a point on the right or bottom edge is outside.
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

// The press ends without a click: the focus went elsewhere, the button was
// disabled, or the system cancelled the mouse.
void cancelPress(HWND button) {
    ButtonState& state = stateOf(button);
    // Capture is released only if this button holds it, so another window's capture is left alone.
    bool hadCapture = state.mouseDown && GetCapture() == button;
    state.mouseDown = false;
    state.spaceDown = false;
    if (hadCapture) ReleaseCapture();
    setPushed(button, false);
}

void mouseDown(HWND button) {
    SetFocus(button);
    // Taking the focus can run other windows' code, which may destroy the button or refuse the
    // focus; the press then does not start.
    if (!IsWindow(button) || GetFocus() != button) return;
    stateOf(button).mouseDown = true;
    // Capture keeps WM_LBUTTONUP coming here even when the mouse is released outside.
    SetCapture(button);
    setPushed(button, true);
}

void mouseUp(HWND button, LPARAM clientPoint) {
    ButtonState& state = stateOf(button);
    if (!state.mouseDown) return;
    state.mouseDown = false;
    if (GetCapture() == button) ReleaseCapture();
    bool clicked = over(button, clientPoint);
    // Unpushed before the click, so the button is drawn released when the parent hears of it.
    setPushed(button, false);
    if (clicked) click(button);
}

void spaceDown(HWND button) {
    ButtonState& state = stateOf(button);
    // Auto-repeated key-downs and a space pressed during a mouse press change nothing.
    if (state.spaceDown || state.mouseDown) return;
    state.spaceDown = true;
    setPushed(button, true);
}

void spaceUp(HWND button) {
    ButtonState& state = stateOf(button);
    if (!state.spaceDown) return;
    state.spaceDown = false;
    setPushed(button, false);
    // The click comes last because the parent may destroy the button.
    click(button);
}

// What the style alone says of the look.
ButtonLook lookOf(LONG style) {
    ButtonLook look;
    look.kind = kindOf(style);
    look.isDefault = (style & kKindBits) == BS_DEFPUSHBUTTON;
    look.textOnLeft = (style & BS_LEFTTEXT) != 0;
    return look;
}

void paint(HWND button) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(button, &paint);
    // Without a painter nothing is drawn, but EndPaint still pairs the BeginPaint.
    if (auto painter = gdi::painterOf(dc)) {
        const Window* window = find(button);
        const ButtonState& state = stateOf(button);
        ButtonLook look = lookOf(window->style);
        look.text = window->text;
        look.check = state.check;
        look.pushed = state.pushed;
        look.focused = GetFocus() == button;
        look.enabled = !(window->style & WS_DISABLED);
        RECT client;
        GetClientRect(button, &client);
        paintButton(*painter, client.right, client.bottom, look);
    }
    EndPaint(button, &paint);
}

LRESULT setCheck(HWND button, WPARAM check) {
    LONG style = styleOf(button);
    ButtonKind kind = kindOf(style);
    // Push buttons and group boxes keep no check.
    if (kind != ButtonKind::CheckBox && kind != ButtonKind::RadioButton) return 0;
    // For example, a check of 5 gives 2 on a three-state box and 1 on a plain check box; radio
    // buttons never become greyed.
    UINT wanted = check == BST_UNCHECKED                    ? BST_UNCHECKED
                  : check >= kGreyed && isThreeState(style) ? kGreyed
                                                            : BST_CHECKED;
    ButtonState& state = stateOf(button);
    if (state.check != wanted) {
        state.check = wanted;
        redraw(button);
    }
    return 0;
}

LRESULT setStyle(HWND button, WPARAM style, LPARAM redrawNow) {
    // Keeps the high word of the style and replaces the low word: 0x50010000 with BS_DEFPUSHBUTTON
    // given gives 0x50010001.
    SetWindowLong(button, GWL_STYLE,
                  static_cast<LONG>((static_cast<DWORD>(styleOf(button)) & 0xFFFF0000UL) | style));
    // Only the low word of lParam decides whether to repaint.
    if (LOWORD(static_cast<DWORD>(redrawNow))) redraw(button);
    return 0;
}

LRESULT buttonState(HWND button) {
    const ButtonState& state = stateOf(button);
    // A checked, pushed, focused button gives 1 | 4 | 8 = 0x0D.
    WORD result = static_cast<WORD>(state.check);
    if (state.pushed) result |= kPushedState;
    if (GetFocus() == button) result |= kFocusState;
    return result;
}

}  // namespace

gdi::Rect buttonTextArea(LONG style, int width, int height) {
    return textArea(lookOf(style), width, height);
}

LRESULT buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read from the style on each message, so a BM_SETSTYLE change takes effect at once.
    bool groupBox = kindOf(styleOf(button)) == ButtonKind::GroupBox;
    switch (message) {
        case WM_NCCREATE:
            // A handle may come back for a new window: it starts afresh.
            states[button] = {};
            break;
        case WM_NCDESTROY:
            states.erase(button);
            break;
        case WM_NCHITTEST:
            // A group box lies over the controls it holds; the mouse goes through it.
            if (groupBox) return HTTRANSPARENT;
            break;
        case WM_GETDLGCODE:
            return dialogCode(styleOf(button));
        case WM_PAINT:
            paint(button);
            return 0;
        case WM_LBUTTONDOWN:
            // A group box never starts a press, so it never clicks.
            if (!groupBox) mouseDown(button);
            return 0;
        case WM_MOUSEMOVE:
            // While the mouse button is held, moving off the button unpushes it and moving back
            // pushes it again.
            if (stateOf(button).mouseDown) setPushed(button, over(button, lParam));
            return 0;
        case WM_LBUTTONUP:
            mouseUp(button, lParam);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && !groupBox) {
                spaceDown(button);
                return 0;
            }
            break;
        case WM_KEYUP:
            // No group box test is needed: spaceDown is never set for one, so spaceUp returns at
            // once.
            if (wParam == VK_SPACE) {
                spaceUp(button);
                return 0;
            }
            break;
        case WM_SETFOCUS:
            redraw(button);
            return 0;
        case WM_KILLFOCUS:
            // The press is dropped first, then the repaint removes the focus rectangle.
            cancelPress(button);
            redraw(button);
            return 0;
        case WM_CANCELMODE:
            cancelPress(button);
            return 0;
        case WM_ENABLE:
            // Only disabling cancels a press; both directions repaint because the text colour
            // changes.
            if (!wParam) cancelPress(button);
            redraw(button);
            return 0;
        case WM_SETTEXT: {
            // DefWindowProc stores the text first; the repaint that follows shows it.
            LRESULT result = DefWindowProc(button, message, wParam, lParam);
            redraw(button);
            return result;
        }
        case BM_GETCHECK:
            return stateOf(button).check;
        case BM_SETCHECK:
            return setCheck(button, wParam);
        case BM_GETSTATE:
            return buttonState(button);
        case BM_SETSTATE:
            // Changes only the pushed look; no click and no notification follow.
            setPushed(button, wParam != 0);
            return 0;
        case BM_SETSTYLE:
            return setStyle(button, wParam, lParam);
        default:
            break;
    }
    return DefWindowProc(button, message, wParam, lParam);
}

}  // namespace user::controls
