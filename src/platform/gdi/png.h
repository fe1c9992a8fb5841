// Surfaces as PNG files, so that a screen can be looked at and compared.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gdi/surface.h"

namespace gdi {

// Writes an 8-bit RGB PNG of the surface's device pixels; false when the file
// cannot be written.
bool writePng(const Surface& surface, const std::string& path);
// Writes 8-bit RGBA pixels, four bytes each, row by row from the top, so that a
// picture with see-through parts keeps them; false when the file cannot be
// written or `rgba` does not hold width x height pixels.
bool writePngWithAlpha(int width, int height, std::span<const std::uint8_t> rgba,
                       const std::string& path);
// Reads any PNG libpng can read, as opaque RGB at scale 1; nothing when it cannot.
std::optional<Surface> readPng(const std::string& path);

}  // namespace gdi
