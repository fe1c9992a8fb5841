/*
 * Sends our 0x00RRGGBB surfaces to X windows and sets the windows' shapes. putPixels lends the
 * surface's own buffer to an XImage and sends the asked part unchanged when the visual lays pixels
 * out the same way. Otherwise putConverted builds a separate image, pixel by pixel, through
 * pixelFor and channel. shapeTo sets the bounding shape from the picture's opaque runs in device
 * pixels, and the input shape from logical rectangles scaled to device ones.
 */
#include "platform/host/x11/windows/pixels.h"

#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "platform/host/x11/windows/device_pixels.h"

namespace x11 {

namespace {

// The server takes our 0x00RRGGBB words as they are.
bool takesOurPixels(const Visual* visual, const XImage* image) {
    // The image is given native byte order, so 32 bits a pixel and these masks mean each word can
    // go through unchanged.
    return image->bits_per_pixel == 32 && visual->red_mask == 0xFF0000 &&
           visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
}

// One colour channel of ours moved into the visual's mask for it.
unsigned long channel(unsigned value, unsigned long mask) {
    if (!mask) return 0;
    int shift = std::countr_zero(mask);
    int bits = std::popcount(mask);
    // The 8-bit value is widened or cut to the mask's width, then shifted into place: 255 into the
    // 565 green mask 0x07E0 is 255 >> 2 = 0x3F, which shifted by 5 gives 0x07E0.
    unsigned long scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
    return (scaled << shift) & mask;
}

unsigned long pixelFor(const Visual* visual, gdi::Colour colour) {
    return channel((colour >> 16) & 0xFF, visual->red_mask) |
           channel((colour >> 8) & 0xFF, visual->green_mask) | channel(colour & 0xFF, visual->blue_mask);
}

void putConverted(const Connection& connection, Window window, GC gc, const gdi::Surface& pixels,
                  const gdi::Rect& area) {
    // The image is created without data so that bytes_per_line, which Xlib works out for this
    // depth, can size the zeroed buffer allocated below.
    XImage* image = XCreateImage(connection.display(), connection.visual(),
                                 static_cast<unsigned>(connection.depth()), ZPixmap, 0, nullptr,
                                 static_cast<unsigned>(area.width()),
                                 static_cast<unsigned>(area.height()), 32, 0);
    if (!image) return;
    image->data = static_cast<char*>(
        std::calloc(static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(area.height()), 1));
    if (image->data) {
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                XPutPixel(image, x, y,
                          pixelFor(connection.visual(), pixels.atDevice(area.left + x, area.top + y)));
        // The image holds only the part, so it is read from 0, 0 and lands at the part's corner in
        // the window.
        XPutImage(connection.display(), window, gc, image, 0, 0, area.left, area.top,
                  static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()));
    }
    XDestroyImage(image);  // frees the data as well
}

}  // namespace

void putPixels(const Connection& connection, Window window, GC gc, const gdi::Surface& pixels,
               const gdi::Rect& area) {
    // Clipping to the surface keeps every row and column that is read inside the surface's buffer.
    gdi::Rect part = gdi::intersect(area, pixels.deviceBounds());
    if (part.empty()) return;
    // The picture's own words, lent to Xlib for the one request.
    auto* words = const_cast<gdi::Colour*>(pixels.pixels().data());
    XImage* image = XCreateImage(connection.display(), connection.visual(),
                                 static_cast<unsigned>(connection.depth()), ZPixmap, 0,
                                 reinterpret_cast<char*>(words),
                                 static_cast<unsigned>(pixels.deviceWidth()),
                                 static_cast<unsigned>(pixels.deviceHeight()), 32,
                                 pixels.deviceWidth() * static_cast<int>(sizeof(gdi::Colour)));
    if (!image) return;
    // Our words are stored in the CPU's order; telling Xlib that order lets it read each one as
    // 0x00RRGGBB.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    bool direct = takesOurPixels(connection.visual(), image);
    if (direct)
        XPutImage(connection.display(), window, gc, image, part.left, part.top, part.left, part.top,
                  static_cast<unsigned>(part.width()), static_cast<unsigned>(part.height()));
    // Without this, XDestroyImage would free the surface's buffer along with the image.
    image->data = nullptr;  // still the picture's
    XDestroyImage(image);
    if (!direct) putConverted(connection, window, gc, pixels, part);
}

void shapeTo(const Connection& connection, Window window, const gdi::Picture& picture,
             const std::vector<gdi::Rect>& input) {
    ::Display* display = connection.display();
    if (picture.opaque.empty()) {
        // A zero (None) mask removes the bounding shape, so the whole window shows.
        XShapeCombineMask(display, window, ShapeBounding, 0, 0, 0, ShapeSet);
    } else {
        // Row by row, each run of opaque pixels.
        std::vector<XRectangle> runs;
        for (int y = 0; y < picture.pixels.deviceHeight(); ++y)
            for (int x = 0; x < picture.pixels.deviceWidth();) {
                if (!picture.isOpaque(x, y)) {
                    ++x;
                    continue;
                }
                int start = x;
                while (x < picture.pixels.deviceWidth() && picture.isOpaque(x, y)) ++x;
                // Each run is one row high: opaque pixels 2 to 5 on row 3 give {2, 3, 4, 1}. Rows
                // go downward and runs go left to right, which is the YXBanded order the call
                // below declares.
                runs.push_back({static_cast<short>(start), static_cast<short>(y),
                                static_cast<unsigned short>(x - start), 1});
            }
        XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, runs.data(),
                                static_cast<int>(runs.size()), ShapeSet, YXBanded);
    }
    std::vector<XRectangle> areas;
    for (const gdi::Rect& rect : input) {
        // Input rectangles are logical, so they are scaled to device pixels; a negative width or
        // height is clamped to 0 rather than wrapping round in the unsigned field.
        gdi::Rect device = toDevice(rect, connection.scale());
        areas.push_back({static_cast<short>(device.left), static_cast<short>(device.top),
                         static_cast<unsigned short>(std::max(device.width(), 0)),
                         static_cast<unsigned short>(std::max(device.height(), 0))});
    }
    XShapeCombineRectangles(display, window, ShapeInput, 0, 0, areas.data(), static_cast<int>(areas.size()),
                            ShapeSet, Unsorted);
}

}  // namespace x11
