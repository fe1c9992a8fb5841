/*
 * Compares a rendered surface with a PNG kept under the source tree. When they differ, it writes
 * the actual picture and a difference picture into the test temporary directory. The file names
 * carry the process id, so runs in different processes write different files.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include "platform/gdi/png.h"

namespace testing_support {

gdi::Surface difference(const gdi::Surface& expected, const gdi::Surface& actual) {
    // The canvas covers both sizes and starts all red, so a pixel that only one picture has stays
    // red.
    gdi::Surface diff(std::max(expected.width(), actual.width()),
                      std::max(expected.height(), actual.height()), 0xFF0000);
    for (int y = 0; y < diff.height(); ++y)
        for (int x = 0; x < diff.width(); ++x)
            if (expected.bounds().contains(x, y) && actual.bounds().contains(x, y) &&
                expected.at(x, y) == actual.at(x, y))
                diff.set(x, y, ((actual.at(x, y) >> 2) & 0x3F3F3F) + 0xA0A0A0);
    return diff;
}

void expectMatchesGolden(const gdi::Surface& actual, const std::string& name) {
    std::string goldenPath = std::string(TVR_SOURCE_DIR) + "/tests/platform/golden/" + name + ".png";
    auto golden = gdi::readPng(goldenPath);
    std::string base = testing::TempDir() + name + "-" + std::to_string(getpid());
    if (!golden) {
        // A new picture: written out for a person to look at and keep.
        gdi::writePng(actual, base + "-actual.png");
        // FAIL() returns from this function, so the comparison below never runs without a golden
        // picture.
        FAIL() << "cannot read " << goldenPath << "\n  actual: " << base << "-actual.png";
    }
    // Sizes are checked first, so the pixel vectors are compared only for pictures of the same
    // shape.
    bool same = golden->width() == actual.width() && golden->height() == actual.height() &&
                golden->pixels() == actual.pixels();
    if (same) return;
    gdi::writePng(actual, base + "-actual.png");
    gdi::writePng(difference(*golden, actual), base + "-diff.png");
    ADD_FAILURE() << "the picture differs from " << goldenPath << "\n  actual: " << base
                  << "-actual.png\n  difference: " << base << "-diff.png";
}

}  // namespace testing_support
