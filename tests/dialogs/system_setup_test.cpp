// System Setup, from the Options menu: the WIN.INI load= and run= lines and the
// SYSTEM.INI shell= and TaskMan.exe= lines, shown and written back.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/session.h"

using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

TEST(SystemSetup, ShowsTheFourLinesAndWritesThemBackInOrder) {
    TemporaryDirectory windows;
    windows.write("win.ini", "[windows]\nload=clock.exe\nrun=notepad.exe\n");
    // The keys are stored as SHELL and lower-case taskman.exe, which checks that they are found
    // whatever their case.
    windows.write("system.ini", "[boot]\nSHELL=progman.exe\ntaskman.exe=taskman.exe\n");
    // `dlg-sel 62 0 -1` selects all of field 62 and DELETE empties it, so load= is written back
    // empty.
    auto result = runSession("start\nsys 24\ndlg-dump\ndlg-sel 62 0 -1\nkey DELETE\ndlg-text 61 write.exe\n"
                             "dlg-text 64 tvr\ndlg-click 1\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].text("name"), "SystemSetup");
    EXPECT_EQ(testing_support::dialogText(states[0], 61), "notepad.exe");
    EXPECT_EQ(testing_support::dialogText(states[0], 62), "clock.exe");
    EXPECT_EQ(testing_support::dialogText(states[0], 64), "progman.exe");
    EXPECT_EQ(testing_support::dialogText(states[0], 63), "taskman.exe");

    auto writes = select(result.journal, {{"ev", "profile"}});
    // Exactly four writes, in a fixed order, even for TaskMan.exe, which was left unchanged.
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_TRUE(writes[0].matches({{"file", "win.ini"}, {"section", "windows"}, {"key", "load"},
                                   {"value", ""}}));
    EXPECT_TRUE(writes[1].matches({{"file", "win.ini"}, {"section", "windows"}, {"key", "run"},
                                   {"value", "write.exe"}}));
    EXPECT_TRUE(writes[2].matches({{"file", "system.ini"}, {"section", "boot"}, {"key", "Shell"},
                                   {"value", "tvr"}}));
    EXPECT_TRUE(writes[3].matches({{"file", "system.ini"}, {"section", "boot"},
                                   {"key", "TaskMan.exe"}, {"value", "taskman.exe"}}));
    // The keys already there are the ones written, whatever their case; an
    // emptied line stays as an empty key.
    std::string win = windows.read("win.ini");
    EXPECT_NE(win.find("load=\n"), std::string::npos) << win;
    std::string system = windows.read("system.ini");
    // Lower-casing the whole file makes the comparison ignore key case. Equality then shows that
    // the existing keys were rewritten and no second key was added.
    for (char& c : system) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(system, "[boot]\nshell=tvr\ntaskman.exe=taskman.exe\n");
}

// No ini files exist here. OK still writes all four values empty, and the reads below show it
// created the files with empty load= and Shell= keys.
TEST(SystemSetup, MissingLinesShowEmptyAndOkWritesThemEmpty) {
    TemporaryDirectory windows;
    auto result = runSession("start\nsys 24\ndlg-dump\ndlg-click 1\n", windows.path());
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    for (int id : {61, 62, 63, 64}) EXPECT_EQ(testing_support::dialogText(states[0], id), "") << id;
    auto writes = select(result.journal, {{"ev", "profile"}, {"value", ""}});
    EXPECT_EQ(writes.size(), 4u);
    EXPECT_NE(windows.read("win.ini").find("load="), std::string::npos);
    EXPECT_NE(windows.read("system.ini").find("Shell="), std::string::npos);
}

TEST(SystemSetup, CancelWritesNothing) {
    TemporaryDirectory windows;
    const std::string before = "[windows]\nload=clock.exe\nrun=\n";
    windows.write("win.ini", before);
    auto result = runSession("start\nsys 24\ndlg-text 62 other.exe\ndlg-text 64 x\ndlg-click 2\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(select(result.journal, {{"ev", "profile"}}).empty());
    EXPECT_EQ(windows.read("win.ini"), before);
    // The end result is 1 even though Cancel was clicked.
    EXPECT_EQ(select(result.journal, {{"ev", "dialog"}, {"op", "end"}, {"result", 1}}).size(), 1u);
}
