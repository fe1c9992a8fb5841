// The stock brushes, pens and fonts every program may use without creating them,
// and the objects programs create.
#include <array>
#include <map>

#include "platform/gdi/objects.h"
#include "platform/win16.h"

namespace gdi {

namespace {

constexpr HGDIOBJ kFirstStockObject = 0x0400;
constexpr INT kLastStockObject = 16;
constexpr HGDIOBJ kFirstCreatedObject = 0x0500;
constexpr HGDIOBJ kLastCreatedObject = 0x1FFF;

const std::array<Object, kLastStockObject + 1> kStock{{
    {ObjectKind::Brush, false, 0xFFFFFF},  // WHITE_BRUSH
    {ObjectKind::Brush, false, 0xC0C0C0},  // LTGRAY_BRUSH
    {ObjectKind::Brush, false, 0x808080},  // GRAY_BRUSH
    {ObjectKind::Brush, false, 0x404040},  // DKGRAY_BRUSH
    {ObjectKind::Brush, false, 0x000000},  // BLACK_BRUSH
    {ObjectKind::Brush, true, 0},          // NULL_BRUSH
    {ObjectKind::Pen, false, 0xFFFFFF},    // WHITE_PEN
    {ObjectKind::Pen, false, 0x000000},    // BLACK_PEN
    {ObjectKind::Pen, true, 0},            // NULL_PEN
    {ObjectKind::Font, false, 0},          // 9 is not used by Windows
    {ObjectKind::Font, false, 0},          // OEM_FIXED_FONT
    {ObjectKind::Font, false, 0},          // ANSI_FIXED_FONT
    {ObjectKind::Font, false, 0},          // ANSI_VAR_FONT
    {ObjectKind::Font, false, 0},          // SYSTEM_FONT
    {ObjectKind::Font, false, 0},          // DEVICE_DEFAULT_FONT
    {ObjectKind::Font, false, 0},          // DEFAULT_PALETTE, kept as a harmless font
    {ObjectKind::Font, false, 0},          // SYSTEM_FIXED_FONT
}};

constexpr std::array<Colour, 21> kSystemColours{
    0xC0C0C0,  // scroll bar
    0x008080,  // desktop
    0x000080,  // active caption
    0xFFFFFF,  // inactive caption
    0xFFFFFF,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0xFFFFFF,  // application workspace
    0x000080,  // highlight
    0xFFFFFF,  // highlighted text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0x000000,  // inactive caption text
    0xFFFFFF,  // button highlight
};

std::map<HGDIOBJ, Object> created;

HGDIOBJ create(Object object) {
    for (HGDIOBJ handle = kFirstCreatedObject; handle <= kLastCreatedObject; ++handle)
        if (!created.count(handle)) {
            created[handle] = object;
            return handle;
        }
    return 0;
}

}  // namespace

Colour fromColorRef(COLORREF colour) {
    return (Colour{GetRValue(colour)} << 16) | (Colour{GetGValue(colour)} << 8) | GetBValue(colour);
}

Colour systemColour(INT index) {
    if (index < 0 || index >= static_cast<INT>(kSystemColours.size())) return 0;
    return kSystemColours[static_cast<size_t>(index)];
}

bool isStockObject(HGDIOBJ handle) {
    return handle >= kFirstStockObject && handle <= kFirstStockObject + kLastStockObject;
}

std::optional<Object> findObject(HGDIOBJ handle) {
    if (isStockObject(handle)) return kStock[static_cast<size_t>(handle - kFirstStockObject)];
    if (handle >= 1 && handle <= kSystemColours.size())
        return Object{ObjectKind::Brush, false, kSystemColours[handle - 1u]};
    auto found = created.find(handle);
    if (found == created.end()) return std::nullopt;
    return found->second;
}

}  // namespace gdi

HGDIOBJ GetStockObject(INT object) {
    if (object < 0 || object > gdi::kLastStockObject) return 0;
    return static_cast<HGDIOBJ>(gdi::kFirstStockObject + object);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return gdi::create({gdi::ObjectKind::Brush, false, gdi::fromColorRef(colour)});
}

HPEN CreatePen(INT style, INT, COLORREF colour) {
    // Every pen is drawn one pixel wide and solid; dashes are not needed yet.
    return gdi::create({gdi::ObjectKind::Pen, style == PS_NULL, gdi::fromColorRef(colour)});
}

BOOL DeleteObject(HGDIOBJ object) {
    // Stock objects are never deleted, as in Windows.
    return gdi::created.erase(object) ? TRUE : FALSE;
}

DWORD GetSysColor(INT index) {
    gdi::Colour colour = gdi::systemColour(index);
    return RGB(static_cast<BYTE>(colour >> 16), static_cast<BYTE>(colour >> 8),
               static_cast<BYTE>(colour));
}
