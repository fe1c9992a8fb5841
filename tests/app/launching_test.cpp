// Starting programs from WIN.INI, the command line and dropped files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/captured_errors.h"
#include "support/session.h"

using testing_support::indexOf;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// Gathers the file of every shell event in journal order, so a test can compare the whole sequence
// of launches at once; an empty vector means nothing was started.
std::vector<std::string> filesOpened(const testing_support::Journal& journal) {
    std::vector<std::string> files;
    for (const auto& event : select(journal, {{"ev", "shell"}})) files.push_back(event.text("file"));
    return files;
}

}  // namespace

TEST(Launching, AsTheShellTheLoadAndRunLinesStartBeforeTheIconExists) {
    TemporaryDirectory windows;
    // The load line mixes commas and spaces, and the run line has blanks around and between its
    // commas; the four launches expected show that both separators split items and that empty
    // items are dropped.
    windows.write("win.ini", "[windows]\nload=a.exe,b.exe c.exe\nrun= ,clock.exe, \n");
    // There is no task line, so Tivor is the only task and runs as the shell; each program line
    // makes that name one that can be started.
    auto result = runSession("program a.exe\nprogram b.exe\nprogram c.exe\nprogram clock.exe\nstart\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 4u);
    EXPECT_EQ(filesOpened(result.journal),
              (std::vector<std::string>{"a.exe", "b.exe", "c.exe", "clock.exe"}));
    // Load items start with show 2 and the run item with show 1, which in Windows are
    // SW_SHOWMINIMIZED and SW_SHOWNORMAL; owner is 0 because no icon window exists yet.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shell[i].matches({{"owner", 0}, {"show", 2}, {"params", ""}, {"dir", ""}}));
    EXPECT_TRUE(shell[3].matches({{"owner", 0}, {"show", 1}}));
    // As with ShellExecute, a result above 32 means the start succeeded.
    EXPECT_GT(shell[0].number("result"), 32);
    int lastStart = indexOf(result.journal, {{"ev", "shell"}, {"file", "clock.exe"}});
    int iconCreated = indexOf(result.journal, {{"ev", "window"}, {"op", "create"},
                                               {"class", "TivorObjectClass"}});
    // The icon is created only after the last run item, clock.exe, was started.
    EXPECT_GT(iconCreated, lastStart);
}

// With PROGMAN.EXE already running Tivor is not the shell, so neither line is acted on at start.
TEST(Launching, WithOtherTasksRunningNothingIsStarted) {
    TemporaryDirectory windows;
    windows.write("win.ini", "[windows]\nload=a.exe\nrun=b.exe\n");
    auto result = runSession("task PROGMAN.EXE\nstart\n", windows.path());
    EXPECT_TRUE(filesOpened(result.journal).empty());
}

TEST(Launching, InitWindowsRunsTheLinesAgain) {
    TemporaryDirectory windows;
    windows.write("win.ini", "[windows]\nload=a.exe\nrun=b.exe\n");
    // System command 18 runs the lines even though another task is there, load items first and
    // then run items.
    auto result = runSession("task PROGMAN.EXE\nstart\nsys 18\n", windows.path());
    EXPECT_EQ(filesOpened(result.journal), (std::vector<std::string>{"a.exe", "b.exe"}));
}

TEST(Launching, CommandLineItemsAreOpenedOneByOne) {
    TemporaryDirectory windows;
    // Unlike the load line, the command line is split on spaces only: the comma stays inside
    // notes,draft.txt, and the leading, trailing and repeated spaces give no empty items.
    auto result = runSession("task PROGMAN.EXE\nstart  notes,draft.txt   report.txt \n", windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 2u);
    EXPECT_TRUE(shell[0].matches({{"file", "notes,draft.txt"}, {"show", 1}}));
    EXPECT_TRUE(shell[1].matches({{"file", "report.txt"}, {"show", 1}}));
    EXPECT_NE(shell[0].number("owner"), 0);  // the icon window exists by then
}

TEST(Launching, DroppedFilesAreOpenedInTheOrderDropped) {
    TemporaryDirectory windows;
    // The icon is held at 300,300, so the drop at 310,310 lands on it.
    windows.write("tivor.ini", "[icon]\nstayput=1\nx=300\ny=300\n");
    // b.txt is dropped before a.txt, and the launches keep that order rather than sorting it.
    auto result = runSession("task PROGMAN.EXE\nstart\ndrop 310 310 C:\\DOCS\\b.txt C:\\DOCS\\a.txt\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(filesOpened(result.journal),
              (std::vector<std::string>{"C:\\DOCS\\b.txt", "C:\\DOCS\\a.txt"}));
}

TEST(Launching, ADroppedNameLongerThanADosPathIsOpenedWhole) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[icon]\nstayput=1\nx=300\ny=300\n");
    // The name is longer than a DOS path and must reach the shell event unchanged, not cut.
    std::string path = "/home/someone/Documents/projects/2026/reports/quarterly/" + std::string(40, 'q') + ".txt";
    auto result = runSession("task PROGMAN.EXE\nstart\ndrop 310 310 " + path + "\n", windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(filesOpened(result.journal), (std::vector<std::string>{path}));
}

TEST(Launching, DocumentsOpenWithTheirAssociatedProgram) {
    TemporaryDirectory windows;
    // Associates .txt with notepad.exe; readme.txt is not a program, so a result above 32 shows
    // the association was used.
    windows.write("win.ini", "[Extensions]\ntxt=notepad.exe ^.txt\n");
    auto result = runSession("program notepad.exe\ntask PROGMAN.EXE\nstart readme.txt\n", windows.path());
    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_GT(shell[0].number("result"), 32);
}

TEST(Launching, WhatCouldNotBeStartedIsOneLineOnStandardErrorEach) {
    TemporaryDirectory windows;
    // nosuch.exe has no program line, and the empty Extensions section leaves .xyz unassociated;
    // each failure gives its own line on standard error while the exit status stays 0.
    windows.write("win.ini", "[windows]\nload=nosuch.exe\nrun=clock.exe\n[Extensions]\n");
    windows.write("notes.xyz", "a document no program is associated with\n");
    auto result = runSession("program clock.exe\nstart " + windows.file("notes.xyz") + "\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(testing_support::linesOf(result.errors),
              (std::vector<std::string>{
                  "tvr: could not start 'nosuch.exe': not found",
                  "tvr: could not start '" + windows.file("notes.xyz") +
                      "': no program is associated with it"}))
        << "clock.exe started and says nothing";
}
