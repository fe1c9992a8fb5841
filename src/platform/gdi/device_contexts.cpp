// Device contexts: a window's place on its top-level window's surface, with the
// objects and colours the program selected into it, and the Win16 drawing calls.
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/gdi/device_contexts.h"
#include "platform/gdi/text/font.h"
#include "platform/gdi/frame.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/res/icons.h"
#include "platform/user/windows/windows.h"

namespace gdi {

namespace {

// DC handles are taken from this range, 4096 of them; openDc returns 0 once every one is in use.
constexpr HDC kFirstDc = 0x2000;
constexpr HDC kLastDc = 0x2FFF;

// One open DC. Its brush, pen, font, colours and mode last until ReleaseDC or EndPaint erases it.
struct DeviceContext {
    HWND window = 0;
    Rect clip;  // in the window's own coordinates
    HBRUSH brush = 0;
    HPEN pen = 0;
    HFONT font = 0;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backColour = RGB(255, 255, 255);
    INT backMode = OPAQUE;
    // The current position that MoveTo sets and LineTo draws from and moves.
    POINT position{};
};

std::map<HDC, DeviceContext> contexts;

// The pointer stays valid until this handle's entry is erased, since std::map does not move its
// elements.
DeviceContext* findDc(HDC dc) {
    auto found = contexts.find(dc);
    return found == contexts.end() ? nullptr : &found->second;
}

struct Placement {
    HWND topLevel = 0;
    int x = 0;  // the window's corner on the top-level window's surface
    int y = 0;
    int width = 0;
    int height = 0;
};

// A child's rectangle is in its parent's client coordinates; a top-level window's
// program paints inside its frame and caption.
std::optional<Placement> placementOf(HWND handle) {
    const user::Window* window = user::find(handle);
    if (!window) return std::nullopt;
    Placement placement;
    Rect own = clientArea(*window);
    // A child's size comes from its rectangle, and a top-level window's from its client area,
    // since its program paints inside the frame.
    placement.width = (window->style & WS_CHILD) ? window->normal.right - window->normal.left
                                                 : own.width();
    placement.height = (window->style & WS_CHILD) ? window->normal.bottom - window->normal.top
                                                  : own.height();
    // Each child's corner is added as the loop climbs to the top-level window. A child at (10,20)
    // of a window whose client area starts at (4,30) on the surface ends at (14,50).
    while (window && (window->style & WS_CHILD)) {
        placement.x += window->normal.left;
        placement.y += window->normal.top;
        window = user::find(window->parent);
    }
    // A parent chain that ends in a missing window has no surface to paint on.
    if (!window) return std::nullopt;
    Rect client = clientArea(*window);
    placement.x += client.left;
    placement.y += client.top;
    placement.topLevel = window->handle;
    return placement;
}

// A painter for the context, or nothing when its window has gone.
std::optional<Painter> painterFor(const DeviceContext& dc) {
    auto placement = placementOf(dc.window);
    if (!placement) return std::nullopt;
    Surface* surface = windowSurface(placement->topLevel);
    if (!surface) return std::nullopt;
    // The clip is first cut to the window's own size, then moved by the window's corner onto the
    // surface. GetDC's wide clip with a 200x100 window at (14,50) becomes {14,50,214,150}. The
    // painter also gets that corner, so callers draw in window coordinates.
    Rect clip = intersect(dc.clip, {0, 0, placement->width, placement->height});
    clip = {clip.left + placement->x, clip.top + placement->y, clip.right + placement->x,
            clip.bottom + placement->y};
    return Painter(*surface, clip, placement->x, placement->y);
}

std::optional<Object> selected(HGDIOBJ handle) {
    auto object = findObject(handle);
    // A hollow object gives nothing, as an unknown handle does, so callers skip that part of the
    // drawing.
    if (!object || object->hollow) return std::nullopt;
    return object;
}

Rect toRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

HDC openDc(HWND window, const Rect& clip) {
    // A linear search for the lowest free handle. A new context starts with the stock white brush,
    // black pen and system font.
    for (HDC handle = kFirstDc; handle <= kLastDc; ++handle)
        if (!contexts.count(handle)) {
            DeviceContext dc;
            dc.window = window;
            dc.clip = clip;
            dc.brush = GetStockObject(WHITE_BRUSH);
            dc.pen = GetStockObject(BLACK_PEN);
            dc.font = GetStockObject(SYSTEM_FONT);
            contexts[handle] = dc;
            return handle;
        }
    return 0;
}

std::string_view counted(LPCSTR text, INT count) {
    if (!text) return {};
    // A negative count means the text runs to its NUL.
    if (count < 0) return text;
    return {text, static_cast<size_t>(count)};
}

void drawLine(HDC handle, const ShownText& shown, int x, int y) {
    DeviceContext* dc = findDc(handle);
    if (!dc) return;
    auto painter = painterFor(*dc);
    if (!painter) return;
    // Text is always measured and drawn with the system font, whatever font is selected.
    const Font& font = Font::system();
    // In opaque mode, a box as wide as the text and as tall as the font is filled with the back
    // colour before the text is drawn.
    if (dc->backMode == OPAQUE)
        painter->fillRect({x, y, x + layoutWidth(shown.characters), y + font.metrics().height},
                          fromColorRef(dc->backColour));
    painter->text(x, y, shown, fromColorRef(dc->textColour));
}

}  // namespace

std::optional<Painter> painterOf(HDC handle) {
    DeviceContext* dc = findDc(handle);
    if (!dc) return std::nullopt;
    return painterFor(*dc);
}

}  // namespace gdi

HDC GetDC(HWND window) {
    // The desktop and unknown windows get no DC (0).
    if (!user::find(window) || window == user::desktop()) return 0;
    // The clip spans the whole 16-bit range, so only the window's own size, applied in painterFor,
    // limits drawing.
    return gdi::openDc(window, {-0x8000, -0x8000, 0x7FFF, 0x7FFF});
}

// The window argument plays no part. The result is 1 only when the handle was open.
INT ReleaseDC(HWND, HDC dc) { return gdi::contexts.erase(dc) ? 1 : 0; }

void InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    user::Window* window = user::find(handle);
    if (!window) return;
    RECT whole{0, 0, static_cast<INT>(window->normal.right - window->normal.left),
               static_cast<INT>(window->normal.bottom - window->normal.top)};
    // A null rect means the whole window. An empty or inverted one changes nothing.
    RECT add = rect ? *rect : whole;
    if (add.right <= add.left || add.bottom <= add.top) return;
    RECT& update = window->update;
    // The update area is one rectangle. A window with nothing to paint takes the new one as it is;
    // otherwise the bounding box grows: {0,0,10,10} plus {20,20,30,30} gives {0,0,30,30}.
    if (!user::needsPaint(*window)) {
        update = add;
    } else {
        update = {std::min(update.left, add.left), std::min(update.top, add.top),
                  std::max(update.right, add.right), std::max(update.bottom, add.bottom)};
    }
    if (erase) window->eraseUpdate = true;
    // The parent paints beneath its children, so they are drawn again after it.
    if (window->style & WS_CLIPCHILDREN) return;
    for (HWND child : user::childrenOf(handle)) {
        const user::Window* record = user::find(child);
        if (!record || !user::isVisible(*record)) continue;
        const RECT& at = record->normal;
        // The area is cut to the child and moved into its coordinates. {0,0,50,50} over a child at
        // {40,10,80,30} gives {0,0,10,20}, and each child passes this on to its own children in
        // turn.
        RECT inChild{static_cast<INT>(std::max(add.left, at.left) - at.left),
                     static_cast<INT>(std::max(add.top, at.top) - at.top),
                     static_cast<INT>(std::min(add.right, at.right) - at.left),
                     static_cast<INT>(std::min(add.bottom, at.bottom) - at.top)};
        if (inChild.right > inChild.left && inChild.bottom > inChild.top)
            InvalidateRect(child, &inChild, erase);
    }
}

void ValidateRect(HWND handle, const RECT*) {
    // The update region is kept as one rectangle, so any validation empties it.
    if (user::Window* window = user::find(handle)) {
        window->update = {};
        window->eraseUpdate = false;
    }
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
    user::Window* window = user::find(handle);
    if (!window || !paint) return 0;
    *paint = {};
    // The update area and its erase flag are read before ValidateRect clears both.
    paint->rcPaint = window->update;
    bool erase = window->eraseUpdate;
    ValidateRect(handle, nullptr);
    // The context is clipped to the area that needed painting.
    HDC dc = gdi::openDc(handle, gdi::toRect(paint->rcPaint));
    paint->hdc = dc;
    // fErase tells the program that the background is still to be erased.
    paint->fErase = erase && !SendMessage(handle, WM_ERASEBKGND, dc, 0);
    return dc;
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
    // The window argument is not used. The DC goes with the paint record's handle.
    if (paint) gdi::contexts.erase(paint->hdc);
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    auto found = gdi::findObject(object);
    if (!dc || !found) return 0;
    // Brushes and pens take their own slots; any other kind of object takes the font slot.
    HGDIOBJ* slot = found->kind == gdi::ObjectKind::Brush ? &dc->brush
                    : found->kind == gdi::ObjectKind::Pen ? &dc->pen
                                                          : &dc->font;
    HGDIOBJ previous = *slot;
    *slot = object;
    // The handle that was selected before, or 0 when the DC or object is unknown.
    return previous;
}

INT FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc || !rect) return 0;
    // The brush passed in is used, not the one selected, and a hollow brush draws nothing and
    // gives 0.
    auto object = gdi::selected(brush);
    auto painter = gdi::painterFor(*dc);
    if (!painter || !object || object->kind != gdi::ObjectKind::Brush) return 0;
    painter->fillRect(gdi::toRect(*rect), object->colour);
    return 1;
}

INT FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc || !rect) return 0;
    auto object = gdi::selected(brush);
    auto painter = gdi::painterFor(*dc);
    if (!painter || !object || object->kind != gdi::ObjectKind::Brush) return 0;
    painter->frameRect(gdi::toRect(*rect), object->colour);
    return 1;
}

BOOL Rectangle(HDC handle, INT left, INT top, INT right, INT bottom) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc) return FALSE;
    auto painter = gdi::painterFor(*dc);
    if (!painter) return FALSE;
    gdi::Rect rect{left, top, right, bottom};
    auto pen = gdi::selected(dc->pen);
    if (auto brush = gdi::selected(dc->brush)) {
        // With a pen, the fill stays inside the one-pixel outline: (0,0,10,10) fills {1,1,9,9}.
        // Without one, the whole rectangle is filled.
        gdi::Rect inside = pen ? gdi::Rect{left + 1, top + 1, right - 1, bottom - 1} : rect;
        painter->fillRect(inside, brush->colour);
    }
    if (pen) painter->frameRect(rect, pen->colour);
    return TRUE;
}

DWORD MoveTo(HDC handle, INT x, INT y) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc) return 0;
    POINT previous = dc->position;
    dc->position = {x, y};
    // x goes in the low word and y in the high word, each cut to 16 bits.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

BOOL LineTo(HDC handle, INT x, INT y) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc) return FALSE;
    auto painter = gdi::painterFor(*dc);
    if (!painter) return FALSE;
    // Without a usable pen nothing is drawn, but the position still moves to the end of the line.
    if (auto pen = gdi::selected(dc->pen))
        painter->line(dc->position.x, dc->position.y, x, y, pen->colour);
    dc->position = {x, y};
    return TRUE;
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc) return 0;
    // Returns the old colour; 0 when the DC is unknown.
    return std::exchange(dc->textColour, colour);
}

COLORREF SetBkColor(HDC handle, COLORREF colour) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc) return 0;
    return std::exchange(dc->backColour, colour);
}

INT SetBkMode(HDC handle, INT mode) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    // Any mode other than TRANSPARENT or OPAQUE gives 0 and leaves the DC's mode as it was.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(dc->backMode, mode);
}

BOOL TextOut(HDC dc, INT x, INT y, LPCSTR text, INT count) {
    if (!gdi::findDc(dc)) return FALSE;
    // TextOut draws '&' as it is; only DrawText treats it as a prefix.
    gdi::drawLine(dc, gdi::shownText(gdi::counted(text, count), false), x, y);
    return TRUE;
}

INT DrawText(HDC handle, LPCSTR text, INT count, RECT* rect, UINT format) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    if (!dc || !rect) return 0;
    // '&' prefixes are handled unless DT_NOPREFIX is set. The text is laid out as one line
    // whatever the format says.
    gdi::ShownText shown = gdi::shownText(gdi::counted(text, count), !(format & DT_NOPREFIX));
    const gdi::Font& font = gdi::Font::system();
    int width = gdi::layoutWidth(shown.characters);
    int height = font.metrics().height;
    // With DT_CALCRECT, the size is measured into rect from its left and top corner, and nothing
    // is drawn.
    if (format & DT_CALCRECT) {
        rect->right = static_cast<INT>(rect->left + width);
        rect->bottom = static_cast<INT>(rect->top + height);
        return static_cast<INT>(height);
    }
    int x = rect->left;
    // Text 40 wide in a rect from 0 to 100 starts at 30 when centred, and at 60 when
    // right-aligned.
    if (format & DT_CENTER) x = (rect->left + rect->right - width) / 2;
    else if (format & DT_RIGHT) x = rect->right - width;
    int y = rect->top;
    // DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE; otherwise the text
    // starts at the top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = (rect->top + rect->bottom - height) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = rect->bottom - height;
    gdi::Rect saved = dc->clip;
    // The clip is narrowed to the rectangle for this one line, then put back, so the DC's clip is
    // the same after the call.
    if (!(format & DT_NOCLIP)) dc->clip = gdi::intersect(saved, gdi::toRect(*rect));
    gdi::drawLine(handle, shown, x, y);
    dc->clip = saved;
    return static_cast<INT>(height);
}

DWORD GetTextExtent(HDC dc, LPCSTR text, INT count) {
    if (!gdi::findDc(dc)) return 0;
    auto shown = gdi::shownText(gdi::counted(text, count), false);
    const gdi::Font& font = gdi::Font::system();
    // Width in the low word and height in the high word, each cut to 16 bits.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(gdi::layoutWidth(shown.characters)),
                                       static_cast<WORD>(font.metrics().height)));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    if (!gdi::findDc(dc) || !metrics) return FALSE;
    const gdi::FontMetrics& m = gdi::Font::system().metrics();
    *metrics = {};
    metrics->tmHeight = static_cast<INT>(m.height);
    metrics->tmAscent = static_cast<INT>(m.ascent);
    metrics->tmDescent = static_cast<INT>(m.descent);
    metrics->tmAveCharWidth = static_cast<INT>(m.averageCharWidth);
    metrics->tmMaxCharWidth = static_cast<INT>(m.maxCharWidth);
    metrics->tmWeight = FW_BOLD;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = 0x80;
    metrics->tmBreakChar = 0x20;
    metrics->tmPitchAndFamily = 0x22;  // variable pitch, swiss
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    return TRUE;
}

BOOL DrawIcon(HDC handle, INT x, INT y, HICON icon) {
    gdi::DeviceContext* dc = gdi::findDc(handle);
    const res::IconImage* image = res::iconImage(icon);
    if (!dc || !image) return FALSE;
    auto painter = gdi::painterFor(*dc);
    if (!painter) return FALSE;
    // The icon is placed at (x, y) in the window's coordinates and cut to the DC's clip by the
    // painter.
    painter->drawIcon(*image, x, y);
    return TRUE;
}
