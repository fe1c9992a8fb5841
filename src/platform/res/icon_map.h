// An icon kept as a text pixel map, so that it can be read and edited in any
// editor and reviewed as a diff.  The text is, in order:
//
//   comment lines starting with '#', and blank lines, in any number;
//   legend lines, one per character the picture uses:   R = red
//   the picture, one line per pixel row, one character per pixel.
//
// Colours are the sixteen of the standard VGA palette, named in words, plus
// "transparent".  Lines may end in CR LF.  Blank lines may follow the
// picture, nothing else may.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace res {

// The standard sixteen colours as 0x00RRGGBB, in the order a 4-bit device
// independent bitmap numbers them.
inline constexpr std::array<std::uint32_t, 16> kVgaPalette = {
    0x000000,  // 0 black
    0x800000,  // 1 dark red
    0x008000,  // 2 dark green
    0x808000,  // 3 dark yellow (olive)
    0x000080,  // 4 dark blue (navy)
    0x800080,  // 5 dark magenta
    0x008080,  // 6 dark cyan (teal)
    0xC0C0C0,  // 7 light grey
    0x808080,  // 8 dark grey
    0xFF0000,  // 9 red
    0x00FF00,  // 10 green
    0xFFFF00,  // 11 yellow
    0x0000FF,  // 12 blue
    0xFF00FF,  // 13 magenta
    0x00FFFF,  // 14 cyan
    0xFFFFFF,  // 15 white
};

// A pixel that lets the background show through.
inline constexpr std::uint8_t kTransparent = 0xFF;

// Larger than any icon Windows draws, small enough that a map is cheap.
inline constexpr int kMaxIconSide = 64;

struct IconImage {
    int width = 0;
    int height = 0;
    // Row by row from the top: a palette index, or kTransparent.
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

enum class IconMapFault {
    BadLegend,         // not "C = colour", an unknown colour, a character given twice
    UnknownCharacter,  // a pixel the legend does not name
    WrongLineLength,   // a row longer or shorter than the first, or than required
    WrongLineCount,    // no rows, too many, or not the height required
    TextAfterPicture,  // something other than blank lines after the picture
};

struct IconMapError {
    IconMapFault fault;
    std::size_t line;  // 1-based; one past the last line when the text ended too soon
    std::string message;
};

using IconMapResult = std::variant<IconImage, IconMapError>;

struct IconSize {
    int width;
    int height;
};

// Reads any text without throwing, in time and memory linear in its length.
// With `required`, a picture of another size is an error; without it, any
// size from 1 x 1 to kMaxIconSide square is accepted.
IconMapResult parseIconMap(std::string_view text, std::optional<IconSize> required = std::nullopt);

// The palette index a legend's colour name stands for, kTransparent for
// "transparent"; names match without regard to case or extra blanks.
std::optional<std::uint8_t> colourByName(std::string_view name);

}  // namespace res
