// tivor.ini changed by another program while Tivor runs on a real display:
// the next call of the menu shows what the file says now.
#include <cstdio>
#include <filesystem>
#include <string>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;
using testing_support::Process;

class SettingsFollowedOnDisplay : public OnDisplay {};

// Ticks a minute apart: nothing but the change itself can make Tivor look.
const std::string kIconAndButton = "[icon]\nstayput=1\nx=100\ny=100\n"
                                   "[menu]\nTimerCycle=60000\nrightButton=1\n";

}  // namespace

TEST_F(SettingsFollowedOnDisplay, AReplacedFileShowsItsNewLineAtTheNextClick) {
    auto tivor = startTivor(kIconAndButton + "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,&Old\n"
                            "[Actions]\nExecute1=touch old\n[WorkDir]\nWorkDir1=" + work.path() + "\n");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);

    // Written beside it and renamed into place, as an editor saves.
    windows.write("tivor.ini.new", kIconAndButton +
                                       "[Process]\nMaxIndex=2\n[Titles]\nTitle1=1,&Old\nTitle2=2,&New\n"
                                       "[Actions]\nExecute1=touch old\nExecute2=touch new\n"
                                       "[WorkDir]\nWorkDir1=" + work.path() + "\nWorkDir2=" + work.path() + "\n");
    std::filesystem::rename(windows.file("tivor.ini.new"), windows.file("tivor.ini"));

    ASSERT_TRUE(openDesktopMenu(*icon));
    display().xdotool({"key", "n"});
    EXPECT_TRUE(appears(work.file("new"))) << errorsOf(1);
    EXPECT_FALSE(std::filesystem::exists(work.file("old")));
}

// The README's first steps: Tivor running on an empty directory, the
// applications imported, a right click.
TEST_F(SettingsFollowedOnDisplay, AnImportOnAnEmptyDirectoryThenARightClickOpensTheMenu) {
    auto tivor = startTivor("");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);

    const std::string fixtures = TVR_SOURCE_DIR "/tests/import/fixtures";
    Process import({TVR_BINARY, "--import-applications"},
                   {"TIVOR_WINDIR=" + windows.path(), "XDG_DATA_HOME=" + fixtures + "/home",
                    "XDG_DATA_DIRS=" + fixtures + "/usr", "PATH=" + fixtures + "/bin:/usr/bin:/bin"},
                   work.file("import.err"));
    ASSERT_EQ(import.waitForExit(), 0) << work.read("import.err");

    EXPECT_TRUE(openDesktopMenu(*icon)) << errorsOf(1);
}
