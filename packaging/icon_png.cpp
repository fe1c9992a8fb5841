// tvr_iconpng ICON PNG SCALE: writes an icon pixel map as a PNG with its
// transparent pixels kept, each pixel made a SCALE x SCALE square, so that the
// desktop's menus can show the program's own icon.  Whole-number scaling keeps
// the hard edges a pixel map is drawn with.  Exits 1, writing nothing, when the
// map does not parse.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/png.h"
#include "platform/res/icon_map.h"

namespace {

constexpr int kMaxScale = 8;

std::vector<std::uint8_t> rgbaPixels(const res::IconImage& icon, int scale) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(icon.width * scale) * static_cast<size_t>(icon.height * scale) * 4);
    for (int y = 0; y < icon.height * scale; ++y)
        for (int x = 0; x < icon.width * scale; ++x) {
            std::uint8_t index = icon.at(x / scale, y / scale);
            if (index == res::kTransparent) {
                rgba.insert(rgba.end(), {0, 0, 0, 0});
                continue;
            }
            std::uint32_t colour = res::kVgaPalette[index];
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(colour >> 16),
                                     static_cast<std::uint8_t>(colour >> 8),
                                     static_cast<std::uint8_t>(colour), 0xFF});
        }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    int scale = argc == 4 ? std::atoi(argv[3]) : 0;
    if (scale < 1 || scale > kMaxScale) {
        std::fprintf(stderr, "usage: tvr_iconpng ICON PNG SCALE (1 to %d)\n", kMaxScale);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    res::IconMapResult result = res::parseIconMap(text);
    if (const auto* error = std::get_if<res::IconMapError>(&result)) {
        std::fprintf(stderr, "%s:%zu: %s\n", argv[1], error->line, error->message.c_str());
        return 1;
    }
    const auto& icon = std::get<res::IconImage>(result);
    if (!gdi::writePngWithAlpha(icon.width * scale, icon.height * scale, rgbaPixels(icon, scale),
                                argv[2])) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
