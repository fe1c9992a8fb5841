// Setup and the Menu Editor as a new user first sees them, at scale 1 and 2:
// every word of every control shows, as the golden images do.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/png.h"
#include "support/golden.h"
#include "support/session.h"

using testing_support::TemporaryDirectory;

namespace {

// A short menu, so that the editor's list shows a few lines of each kind.
const char kSettings[] =
    "[Process]\nMaxIndex=4\nNextID=5\n"
    "[Titles]\nTitle1=1,&Editor\nTitle2=2,-\nTitle3=3,&Accessories\nTitle4=4,\n"
    "[Actions]\nExecute1=gedit\nExecute2=-\nExecute3={\nExecute4=}\n";

struct PictureCase {
    const char* name;    // of the golden image
    int command;         // the Options menu's command that opens the dialog
    const char* scale;
};

class DialogPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(DialogPicture, MatchesTheGoldenImage) {
    const PictureCase& c = GetParam();
    TemporaryDirectory windows;
    windows.write("tivor.ini", kSettings);
    TemporaryDirectory out;
    std::string file = out.file("dialog.png");
    auto result = testing_support::runSession(
        "start\nsys " + std::to_string(c.command) + "\nscreenshot " + file + " dialog\n", windows.path(),
        {"--screen", "640x480", "--scale", c.scale});
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto picture = gdi::readPng(file);
    ASSERT_TRUE(picture) << "no picture of the dialog";
    testing_support::expectMatchesGolden(*picture, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    NewUser, DialogPicture,
    testing::Values(PictureCase{"setup", 26, "1"}, PictureCase{"setup-scale-2", 26, "2"},
                    PictureCase{"menu-editor", 27, "1"}, PictureCase{"menu-editor-scale-2", 27, "2"}),
    [](const testing::TestParamInfo<PictureCase>& info) {
        std::string name;
        for (const char* at = info.param.name; *at; ++at)
            if (*at != '-') name += *at;
        return name;
    });

}  // namespace
