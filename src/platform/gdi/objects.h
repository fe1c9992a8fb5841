// Brushes, pens and fonts behind GDI object handles, stock or created.
#pragma once

#include <optional>

#include "platform/gdi/surface.h"
#include "platform/win16.h"

namespace gdi {

enum class ObjectKind { Brush, Pen, Font };

struct Object {
    ObjectKind kind = ObjectKind::Brush;
    bool hollow = false;  // the null brush and pen draw nothing
    Colour colour = 0;
};

// The object behind a handle, stock or created; a class background of
// COLOR_xxx + 1 counts as a brush of that system colour.
std::optional<Object> findObject(HGDIOBJ handle);
bool isStockObject(HGDIOBJ handle);

Colour fromColorRef(COLORREF colour);
// The standard Windows 3.1 colour scheme, as 0x00RRGGBB.
Colour systemColour(INT index);

}  // namespace gdi
