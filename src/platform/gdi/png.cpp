/*
 * Moves surfaces to and from PNG files through libpng's simplified png_image API. The writers pack
 * pixels into byte rows and pass them to one shared helper that owns the file. The reader decodes
 * into RGB bytes and rebuilds a surface at scale 1.
 */
#include "platform/gdi/png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace gdi {

namespace {

// Lets File close the stream on every return path.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool writeImage(png_uint_32 format, int width, int height, const png_byte* bytes,
                const std::string& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // A row stride of 0 tells libpng the rows are packed, with no padding between them.
    bool written = png_image_write_to_stdio(&image, file.get(), 0, bytes, 0, nullptr) != 0;
    png_image_free(&image);
    // Flushing here makes a buffered write error fail the call; File closes the stream afterwards.
    return std::fflush(file.get()) == 0 && written;
}

}  // namespace

bool writePng(const Surface& surface, const std::string& path) {
    // An empty surface gives no file.
    if (surface.width() == 0 || surface.height() == 0) return false;
    std::vector<png_byte> rows;
    rows.reserve(surface.pixels().size() * 3);
    for (Colour pixel : surface.pixels()) {
        // Splits 0x00RRGGBB into R, G and B bytes, so 0x008080 gives 0x00, 0x80, 0x80. Device
        // pixels are written, so a scale-2 surface gives an image twice its logical size.
        rows.push_back(static_cast<png_byte>(pixel >> 16));
        rows.push_back(static_cast<png_byte>(pixel >> 8));
        rows.push_back(static_cast<png_byte>(pixel));
    }
    return writeImage(PNG_FORMAT_RGB, surface.deviceWidth(), surface.deviceHeight(), rows.data(),
                      path);
}

bool writePngWithAlpha(int width, int height, std::span<const std::uint8_t> rgba,
                       const std::string& path) {
    if (width <= 0 || height <= 0) return false;
    // A 2 x 3 image needs 24 bytes.
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    return writeImage(PNG_FORMAT_RGBA, width, height, rgba.data(), path);
}

std::optional<Surface> readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Setting the format after the header is read asks libpng to convert whatever the file holds
    // to 3-byte RGB.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rows(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Each pixel of the file is one of the surface's, whatever scale it was drawn at.
    Surface surface(static_cast<int>(image.width), static_cast<int>(image.height), 0xFFFFFF, 1);
    size_t i = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x, i += 3)
            surface.set(x, y, (Colour{rows[i]} << 16) | (Colour{rows[i + 1]} << 8) | rows[i + 2]);
    return surface;
}

}  // namespace gdi
