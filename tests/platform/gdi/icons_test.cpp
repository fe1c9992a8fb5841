// Icons by name: the stock ones, and the program's own from its resource script.
#include <gtest/gtest.h>

#include "platform/res/icons.h"

TEST(Icons, TheHutIsBuiltIntoTheProgram) {
    constexpr HINSTANCE kProgram = 0x0200;
    HICON hut = LoadIcon(kProgram, "HUT");
    ASSERT_NE(hut, 0);
    EXPECT_EQ(LoadIcon(kProgram, "hut"), hut);  // loaded once, found in any case
    const res::IconImage* image = res::iconImage(hut);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(image->at(0, 0), res::kTransparent);
    EXPECT_NE(image->at(16, 31), res::kTransparent);  // the water along the bottom
}

TEST(Icons, UnknownNamesAndStockIcons) {
    EXPECT_EQ(LoadIcon(0x0200, "NOSUCHICON"), 0);
    EXPECT_EQ(LoadIcon(0, "HUT"), 0);  // the system has no icon of that name
    HICON application = LoadIcon(0, IDI_APPLICATION);
    EXPECT_NE(application, 0);
    EXPECT_EQ(res::iconImage(application), nullptr);  // nothing to draw for it yet
    EXPECT_NE(LoadCursor(0, IDC_ARROW), 0);
    EXPECT_EQ(res::iconImage(0x7777), nullptr);
}
