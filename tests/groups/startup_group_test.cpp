// The startup group: run by Tivor as the shell, from the Options menu, and by
// "@GroupRun" for any group file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "groups/group_file_builder.h"
#include "support/session.h"

using testing_support::GroupFileBuilder;
using testing_support::indexOf;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// Three slots, the middle one empty; the second item's program lives elsewhere.
std::string startupGroup() {
    return GroupFileBuilder()
        .name("StartUp")
        .item({.name = "Clock", .command = "C:\\APPS\\CLOCK.EXE"})
        .emptySlot()
        .item({.name = "Notes", .command = "NOTEPAD.EXE"})
        .workDirectory(2, "D:\\TOOLS\\")
        .minimized(2)
        .build();
}

// Script lines prepended to the session's commands in the tests that expect or forbid these two
// items to start.
const char kPrograms[] = "program clock.exe\nprogram notepad.exe\n";

}  // namespace

TEST(StartupGroup, AsTheOnlyTaskItsItemsStartBeforeTheIcon) {
    TemporaryDirectory windows;
    // Named in upper case here and in lower case in the other tests.
    windows.write("STARTUP.GRP", startupGroup());
    auto result = runSession(std::string(kPrograms) + "start\n", windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 2u);
    // Owner 0: the items start before the icon window exists, which the journal order below
    // confirms. Show 1 and 2 are the normal and minimized states.
    EXPECT_TRUE(shell[0].matches({{"owner", 0}, {"file", "CLOCK.EXE"}, {"dir", "C:\\APPS"},
                                  {"params", ""}, {"show", 1}}));
    EXPECT_TRUE(shell[1].matches({{"owner", 0}, {"file", "D:\\TOOLS\\NOTEPAD.EXE"}, {"dir", ""},
                                  {"show", 2}}));
    int icon = indexOf(result.journal, {{"ev", "window"}, {"op", "create"},
                                        {"class", "TivorObjectClass"}});
    int lastItem = indexOf(result.journal, {{"ev", "shell"}, {"file", "D:\\TOOLS\\NOTEPAD.EXE"}});
    // The icon's creation comes after the last item's shell entry.
    EXPECT_GT(icon, lastItem);
}

TEST(StartupGroup, WithAnotherTaskRunningNothingStarts) {
    TemporaryDirectory windows;
    windows.write("startup.grp", startupGroup());
    // With PROGMAN.EXE already running, start runs no item.
    auto result = runSession(std::string(kPrograms) + "task PROGMAN.EXE\nstart\n", windows.path());
    EXPECT_TRUE(select(result.journal, {{"ev", "shell"}}).empty());
}

TEST(StartupGroup, OptionsMenuRunsItAgainWithTheIconAsOwner) {
    TemporaryDirectory windows;
    windows.write("startup.grp", startupGroup());
    // sys 12 after start runs the group from the Options menu; by then the icon window exists and
    // is the owner.
    auto result = runSession(std::string(kPrograms) + "task PROGMAN.EXE\nstart\nsys 12\n",
                             windows.path());
    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 2u);
    EXPECT_NE(shell[0].number("owner"), 0);
}

TEST(StartupGroup, MissingOrEmptyGroupStartsNothing) {
    // An empty file and, for nullptr, no file at all; neither start nor the menu command starts
    // anything.
    for (const char* content : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        TemporaryDirectory windows;
        if (content) windows.write("startup.grp", content);
        auto result = runSession("start\nsys 12\n", windows.path());
        EXPECT_TRUE(select(result.journal, {{"ev", "shell"}}).empty());
    }
}

// A named pipe where the startup group should be would wait for a writer
// forever; Tivor as the shell must not wait with it.
TEST(StartupGroup, APipeInItsPlaceHoldsNothingUp) {
    TemporaryDirectory windows;
    // Opening a FIFO for reading blocks until a writer appears; the session must still exit
    // normally and set its one timer.
    ASSERT_EQ(::mkfifo(windows.file("startup.grp").c_str(), 0600), 0);
    auto result = runSession("start\n", windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(select(result.journal, {{"ev", "shell"}}).empty());
    EXPECT_EQ(select(result.journal, {{"ev", "timer"}, {"op", "set"}}).size(), 1u);
}

TEST(StartupGroup, GroupRunStartsANamedGroup) {
    TemporaryDirectory windows;
    windows.write("main.grp", startupGroup());
    // Execute1 runs @GroupRun with the full path of main.grp and Execute2 runs @GroupRun with no
    // file; choosing Main then None yields only Main's two items.
    windows.write("tivor.ini", "[Process]\nMaxIndex=2\n[Titles]\nTitle1=1,Main\nTitle2=2,None\n"
                               "[Actions]\nExecute1=@GroupRun " + windows.file("main.grp") +
                                   "\nExecute2=@GroupRun\n");
    auto result = runSession("task PROGMAN.EXE\nstart\nsys 33\nchoose Main\nsys 33\nchoose None\n",
                             windows.path());
    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 2u);
    // Items start in slot order, so Clock comes first.
    EXPECT_EQ(shell[0].text("file"), "CLOCK.EXE");
}
