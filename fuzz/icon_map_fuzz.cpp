// Any bytes as an icon map: parsing never fails other than by an error naming
// a line of the text, a picture has the size its rows say and only colours the
// palette has, and a picture written back as a map reads back the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/res/icon_map.h"

namespace {

using res::IconImage;
using res::IconMapError;

// Writes the description of the failed check to stderr and aborts, so the fuzzer records the input
// as a crash under that message.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "icon_map_fuzz: %s\n", what);
    std::abort();
}

// Counts newline-ended segments, plus a final segment with no newline, so a trailing newline opens
// no extra line: "a\nb" gives 2, "a\n" gives 1 (at goes 0 to 2 and the loop stops), and "" gives
// 0.
std::size_t lineCount(std::string_view text) {
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

// The picture as a map again, with a legend of our own letters.
std::string written(const IconImage& image) {
    // Letter i stands for pixel value i; the round trip below checks that the legend built from
    // these letters reads back to the same values.
    static constexpr char kLetters[] = "0123456789abcdef";
    static constexpr const char* kNames[] = {
        "black", "dark red", "dark green", "olive", "navy",    "dark magenta", "teal",  "light grey",
        "dark grey", "red",  "green",      "yellow", "blue",  "magenta",      "cyan",  "white"};
    std::string text = "# written back\n. = transparent\n";
    // Pairs kLetters[i] with kNames[i], so i = 10 writes the legend line "a = green".
    for (int i = 0; i < 16; ++i) text += std::string(1, kLetters[i]) + " = " + kNames[i] + "\n";
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t pixel = image.at(x, y);
            // kLetters has sixteen entries; the caller reaches this only after checking each pixel
            // against the palette size or kTransparent.
            text += pixel == res::kTransparent ? '.' : kLetters[pixel];
        }
        text += '\n';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::optional<res::IconSize> required;
    // A required size is passed only when the first byte says so, and each side is drawn from 0 to
    // 70, so sizes of zero reach the parser too.
    if (input.ConsumeBool())
        required = res::IconSize{input.ConsumeIntegralInRange(0, 70), input.ConsumeIntegralInRange(0, 70)};
    // Whatever bytes are left become the map text.
    const std::string text = input.ConsumeRemainingBytesAsString();

    res::IconMapResult result = res::parseIconMap(text, required);
    if (const auto* error = std::get_if<IconMapError>(&result)) {
        // One line past the last is allowed, so an error found at the end of the text can name the
        // line after it.
        require(error->line >= 1 && error->line <= lineCount(text) + 1, "an error names no line of the text");
        require(error->message.rfind("line " + std::to_string(error->line) + ":", 0) == 0,
                "an error message does not start with its line");
        require(error->message.size() < 200, "an error message grows with the input");
        return 0;
    }
    const IconImage& image = std::get<IconImage>(result);
    require(image.width >= 1 && image.width <= res::kMaxIconSide, "a picture is too narrow or too wide");
    require(image.height >= 1 && image.height <= res::kMaxIconSide, "a picture is too short or too tall");
    require(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height,
            "a picture's pixels do not fill it");
    // With no required size, any size within the limits above is accepted.
    if (required)
        require(image.width == required->width && image.height == required->height,
                "a picture of another size than required");
    for (std::uint8_t pixel : image.pixels)
        require(pixel < res::kVgaPalette.size() || pixel == res::kTransparent, "a colour not in the palette");

    // Reparses without a required size; pixels must match value for value, so the legend's letters
    // must map back to the same indices.
    res::IconMapResult again = res::parseIconMap(written(image));
    const auto* reread = std::get_if<IconImage>(&again);
    require(reread != nullptr, "a picture written back does not read");
    require(reread->width == image.width && reread->height == image.height && reread->pixels == image.pixels,
            "a picture written back reads otherwise");
    return 0;
}
