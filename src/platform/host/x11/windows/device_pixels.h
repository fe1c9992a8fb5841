// The X screen counts device pixels; the platform lays everything out in
// logical ones, `scale` device pixels each way to a logical pixel
// (gdi/display_scale.h).  Every place and size that crosses between the two
// (window geometry, the pointer, monitors, other programs' windows) goes
// through here.
#pragma once

#include "platform/gdi/surface.h"

namespace x11 {

inline int toDevice(int logical, int scale) { return logical * scale; }

// Rounded down, so that a device pixel falls in the logical pixel it is part of.
inline int toLogical(int device, int scale) {
    return device >= 0 ? device / scale : -((-device + scale - 1) / scale);
}

inline gdi::Rect toDevice(const gdi::Rect& logical, int scale) { return logical.scaledBy(scale); }

inline gdi::Rect toLogical(const gdi::Rect& device, int scale) {
    return {toLogical(device.left, scale), toLogical(device.top, scale),
            toLogical(device.right, scale), toLogical(device.bottom, scale)};
}

}  // namespace x11
