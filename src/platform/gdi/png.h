// Surfaces as PNG files, so that a screen can be looked at and compared.
#pragma once

#include <optional>
#include <string>

#include "platform/gdi/surface.h"

namespace gdi {

// Writes an 8-bit RGB PNG; false when the file cannot be written.
bool writePng(const Surface& surface, const std::string& path);
// Reads any PNG libpng can read, as opaque RGB; nothing when it cannot.
std::optional<Surface> readPng(const std::string& path);

}  // namespace gdi
