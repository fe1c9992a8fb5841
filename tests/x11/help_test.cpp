// Help on a real display: the icon's Options > Help opens tivor.hlp from the
// Windows directory with the desktop's opener, as any document is opened.
#include <cstdlib>
#include <filesystem>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

class Help : public OnDisplay {};

TEST_F(Help, OptionsHelpOpensTheHelpFileWithTheDesktopsOpener) {
    // The desktop's opener is a stand-in that writes down what it was asked to open.
    std::string opener = work.file("xdg-open");
    work.write("xdg-open", "#!/bin/sh\necho \"$1\" > \"" + work.file("opened") + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    std::string path = std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    setenv("PATH", (work.path() + ":" + path).c_str(), 1);
    windows.write("tivor.hlp", "help\n");

    auto tivor = startTivor("[icon]\nstayput=1\nx=200\ny=150\n");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    // A click on the icon opens its system menu: O opens Options, H is its Help.
    ASSERT_TRUE(openIconSystemMenu(*icon));
    display().xdotool({"key", "o"});
    pause(300);
    display().xdotool({"key", "h"});

    ASSERT_TRUE(appears(work.file("opened"))) << errorsOf(1);
    EXPECT_TRUE(eventually([&] { return work.read("opened") == windows.file("tivor.hlp") + "\n"; }))
        << work.read("opened");
}

}  // namespace
