/*
 * Implements the static control's window procedure. The low four style bits pick the kind:
 * rectangle and frame kinds are filled or outlined, text kinds are wrapped and aligned, and
 * SS_ICON statics draw an icon kept for each window in a map. An icon static gets its icon at
 * WM_CREATE, loaded by its window text from the creating program's resources, and is resized to
 * fit it. The map entry is dropped at WM_NCCREATE and WM_NCDESTROY, so a reused handle starts with
 * no icon.
 */
#include "platform/user/controls/static_control.h"

#include <map>
#include <optional>
#include <string>

#include "platform/gdi/device_contexts.h"
#include "platform/gdi/text/font.h"
#include "platform/res/icons.h"
#include "platform/user/controls/text_lines.h"
#include "platform/user/windows/windows.h"

namespace user::controls {

namespace {

constexpr LONG kKindBits = 0x000F;

// The icon of each SS_ICON static.
std::map<HWND, HICON> icons;

// A static as big as its icon, where it stands.
void fitToIcon(HWND control, HICON icon) {
    const res::IconImage* image = res::iconImage(icon);
    if (!image) return;
    SetWindowPos(control, 0, 0, 0, static_cast<INT>(image->width), static_cast<INT>(image->height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HICON setIcon(HWND control, HICON icon) {
    // operator[] adds a null entry for a control that has none, so the first set returns 0.
    HICON previous = icons[control];
    icons[control] = icon;
    fitToIcon(control, icon);
    InvalidateRect(control, nullptr, TRUE);
    return previous;
}

void create(HWND control, LPARAM lParam) {
    const auto* create = static_cast<const CREATESTRUCT*>(FarAddress(lParam));
    // Statics of other kinds, and icon statics made with no name, get no icon here.
    if (!create || (create->style & kKindBits) != SS_ICON || !create->lpszName) return;
    // The icon comes from the resources of the program that made the static.
    setIcon(control, LoadIcon(create->hInstance, create->lpszName));
}

void paintText(gdi::Painter& painter, const Window& window, int width) {
    LONG kind = window.style & kKindBits;
    // Unless SS_NOPREFIX is set, & marks a mnemonic; the width is measured the same way it is
    // drawn, so alignment uses the width as shown.
    bool mnemonics = !(window.style & SS_NOPREFIX);
    std::vector<std::string> lines = staticTextLines(window.style, window.text, width);
    gdi::Colour colour = (window.style & WS_DISABLED) ? gdi::kDarkGrey : gdi::kBlack;
    int lineHeight = gdi::Font::system().metrics().height;
    int y = 0;
    for (const std::string& line : lines) {
        int lineWidth = gdi::textWidth(line, mnemonics);
        int x = 0;
        // A line wider than the window gets a negative x, e.g. 120 pixels of text centred in 100
        // starts at -10, cut off on both sides.
        if (kind == SS_CENTER) x = (width - lineWidth) / 2;
        if (kind == SS_RIGHT) x = width - lineWidth;
        painter.text(x, y, line, colour, mnemonics);
        y += lineHeight;
    }
}

struct Shape {
    gdi::Colour colour;
    bool filled;  // else a one-pixel frame, the inside left alone
};

// The rectangles and frames, in the black, grey and white of the standard scheme.
std::optional<Shape> shapeOf(LONG kind) {
    switch (kind) {
        case SS_BLACKRECT:
            return Shape{gdi::kBlack, true};
        case SS_GRAYRECT:
            return Shape{gdi::kDarkGrey, true};
        case SS_WHITERECT:
            return Shape{gdi::kWhite, true};
        case SS_BLACKFRAME:
            return Shape{gdi::kBlack, false};
        case SS_GRAYFRAME:
            return Shape{gdi::kDarkGrey, false};
        case SS_WHITEFRAME:
            return Shape{gdi::kWhite, false};
        default:
            return std::nullopt;
    }
}

void paint(HWND control) {
    PAINTSTRUCT paintStruct;
    // BeginPaint is always paired with EndPaint below, whether or not a painter and a window
    // record were found.
    HDC dc = BeginPaint(control, &paintStruct);
    auto painter = gdi::painterOf(dc);
    const Window* window = find(control);
    if (painter && window) {
        RECT client;
        GetClientRect(control, &client);
        gdi::Rect all{0, 0, client.right, client.bottom};
        LONG kind = window->style & kKindBits;
        if (auto shape = shapeOf(kind)) {
            if (shape->filled)
                painter->fillRect(all, shape->colour);
            else
                painter->frameRect(all, shape->colour);
        } else {
            // Each kind without a shape fills its client area white first, whether it then draws
            // text or an icon.
            painter->fillRect(all, gdi::kWhite);
            if (kind != SS_ICON)
                paintText(*painter, *window, client.right);
            else if (const res::IconImage* image = res::iconImage(icons[control]))
                painter->drawIcon(*image, 0, 0);
        }
    }
    EndPaint(control, &paintStruct);
}

}  // namespace

std::vector<std::string> staticTextLines(LONG style, std::string_view text, int width) {
    LONG kind = style & kKindBits;
    std::optional<int> wrapWidth;
    // Only the left, centre and right kinds get a wrap width; the others, SS_SIMPLE among them,
    // are split without one.
    if (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT) wrapWidth = width;
    std::vector<std::string> lines = textLines(text, wrapWidth, !(style & SS_NOPREFIX));
    // A simple static shows one line and no more.
    if (kind == SS_SIMPLE) lines.resize(1);
    return lines;
}

LRESULT staticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            icons.erase(control);
            break;
        case WM_CREATE:
            create(control, lParam);
            return 0;
        case WM_NCDESTROY:
            icons.erase(control);
            break;
        case WM_NCHITTEST:
            // HTTRANSPARENT passes the mouse on to the window beneath, so the static takes no
            // clicks.
            return HTTRANSPARENT;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_PAINT:
            paint(control);
            return 0;
        case WM_ENABLE:
            InvalidateRect(control, nullptr, TRUE);
            return 0;
        case WM_SETTEXT: {
            // The default procedure stores the new text first, and the invalidation then repaints
            // it.
            LRESULT result = DefWindowProc(control, message, wParam, lParam);
            InvalidateRect(control, nullptr, TRUE);
            return result;
        }
        case STM_SETICON:
            // Returns the previous icon; the new one also resizes the control to fit it.
            return setIcon(control, static_cast<HICON>(wParam));
        case STM_GETICON:
            // count is checked first, so asking never adds an entry to the map.
            return icons.count(control) ? icons[control] : 0;
        default:
            break;
    }
    return DefWindowProc(control, message, wParam, lParam);
}

}  // namespace user::controls
