// The icon the desktop's menus show for Tivor is the program's own HUT, drawn
// by tvr_iconpng from the pixel map the program itself shows, its see-through
// pixels kept see-through, at each size the package installs.
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/res/icon_map.h"
#include "support/session.h"

using testing_support::TemporaryDirectory;

// Passed to posix_spawn so that the tool runs with the test's own environment.
extern char** environ;

namespace {

const std::string kHutMap = std::string(TVR_SOURCE_DIR) + "/src/resources/hut.icon";

// Rows are stored one after another, with four bytes per pixel in the order red, green, blue,
// alpha.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    // The byte offset is (y*width + x)*4, so at width 32 the pixel (1,2) starts at byte 260; the
    // size_t casts keep the product out of int arithmetic.
    const std::uint8_t* at(int x, int y) const {
        return &bytes[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

// The format is set to RGBA only after the header has been read, so finish_read converts whatever
// the file stores; a row stride of 0 means the rows are packed; nullopt is returned if either step
// fails.
std::optional<RgbaPicture> readRgba(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    RgbaPicture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                        std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// The tool's exit status; its complaints go to the test's standard error.
int drawIcon(const std::string& map, const std::string& png, const std::string& scale) {
    // argv points into the strings held by words, so words must stay alive until the spawn
    // returns.
    std::vector<std::string> words = {TVR_ICONPNG, map, png, scale};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // -1 covers both a spawn that failed and a child that did not exit normally, for example one
    // killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

res::IconImage hut() {
    std::ifstream file(kHutMap, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto result = res::parseIconMap(text);
    // std::get throws if parsing yielded anything other than an image, which fails the test.
    return std::get<res::IconImage>(result);
}

class IconPng : public testing::TestWithParam<int> {};

TEST_P(IconPng, EveryPixelIsTheHutsOwnScaledWhole) {
    int scale = GetParam();
    TemporaryDirectory out;
    ASSERT_EQ(drawIcon(kHutMap, out.file("tivor.png"), std::to_string(scale)), 0);
    auto picture = readRgba(out.file("tivor.png"));
    ASSERT_TRUE(picture);
    res::IconImage map = hut();
    ASSERT_EQ(picture->width, map.width * scale);
    ASSERT_EQ(picture->height, map.height * scale);

    int seeThrough = 0;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            const std::uint8_t* pixel = picture->at(x, y);
            // Each output pixel comes from the map pixel (x/scale, y/scale): at scale 2, pixel
            // (5,3) comes from (2,1).
            std::uint8_t index = map.at(x / scale, y / scale);
            if (index == res::kTransparent) {
                ++seeThrough;
                ASSERT_EQ(pixel[3], 0) << "at " << x << "," << y;
                continue;
            }
            std::uint32_t colour = res::kVgaPalette[index];
            // Packs the red, green and blue bytes as 0xRRGGBB so they can be compared with the
            // palette entry.
            std::uint32_t drawn = (std::uint32_t{pixel[0]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[2];
            ASSERT_EQ(pixel[3], 0xFF) << "at " << x << "," << y;
            ASSERT_EQ(drawn, colour) << "at " << x << "," << y;
        }
    // The hut stands on ground that fills its lower rows: some pixels, not all,
    // let the desktop show through.
    EXPECT_GT(seeThrough, 0);
    EXPECT_LT(seeThrough, picture->width * picture->height);
}

INSTANTIATE_TEST_SUITE_P(AtEachInstalledSize, IconPng, testing::Values(1, 2));

TEST(IconPng, ABrokenMapStopsTheBuildAndWritesNothing) {
    TemporaryDirectory out;
    // The two pixel rows differ in width ("KK", then "K"); the tool must exit with 1 and create no
    // file.
    out.write("broken.icon", "K = black\nKK\nK\n");
    EXPECT_EQ(drawIcon(out.file("broken.icon"), out.file("tivor.png"), "1"), 1);
    EXPECT_FALSE(std::ifstream(out.file("tivor.png")).good());
}

}  // namespace
