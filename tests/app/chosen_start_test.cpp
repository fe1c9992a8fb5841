// What the user chose and cannot be started is said in a box over the window
// it was chosen from; what starts unasked with the session stays quiet.
#include <gtest/gtest.h>

#include <string>

#include "groups/group_file_builder.h"
#include "support/session.h"

using testing_support::GroupFileBuilder;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

struct ChosenCase {
    const char* name;
    const char* execute;  // the menu's one line, "Item"
    const char* script;   // after the start; "answer OK" is set aside first
    const char* owner;    // "icon", "dialog", or null for no box
    const char* text;
};

void PrintTo(const ChosenCase& c, std::ostream* os) { *os << c.name; }

class NotStarted : public testing::TestWithParam<ChosenCase> {};

std::string groupOfOneMissingProgram() {
    return GroupFileBuilder().name("Games").item({.name = "Mines", .command = "C:\\GAMES\\NOSUCH.EXE"}).build();
}

}  // namespace

TEST_P(NotStarted, IsSaidOverTheWindowItWasChosenFrom) {
    const ChosenCase& c = GetParam();
    TemporaryDirectory windows;
    windows.write("tivor.ini", std::string("[icon]\nstayput=1\nx=300\ny=300\n[Process]\nMaxIndex=1\n"
                                           "[Titles]\nTitle1=1,Item\n[Actions]\nExecute1=") +
                                   c.execute + "\n");
    windows.write("games.grp", groupOfOneMissingProgram());
    windows.write("startup.grp", groupOfOneMissingProgram());
    windows.write("win.ini", "[windows]\nload=nosuch.exe\nrun=nosuch.exe\n");
    auto result = runSession(std::string("answer OK\nstart\n") + c.script, windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;

    auto boxes = select(result.journal, {{"ev", "messagebox"}});
    if (!c.owner) {
        EXPECT_TRUE(boxes.empty()) << boxes.at(0).text("text");
        EXPECT_FALSE(select(result.journal, {{"ev", "shell"}}).empty()) << "nothing was tried";
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].matches({{"text", c.text}, {"caption", "Tivor"}}));
    std::string ownerClass = std::string(c.owner) == "icon" ? "TivorObjectClass" : "#32770";
    auto owners = select(result.journal, {{"ev", "window"}, {"op", "create"}, {"class", ownerClass}});
    ASSERT_FALSE(owners.empty());
    EXPECT_EQ(boxes[0].number("owner"), owners[0].number("hwnd"));
    // The platform's line on standard error stays.
    EXPECT_NE(result.errors.find("could not start"), std::string::npos) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotStarted,
    testing::Values(
        ChosenCase{"MenuLine", "nosuchprog -x", "sys 33\nchoose Item\n", "icon",
                   "Cannot start 'nosuchprog': not found"},
        ChosenCase{"RunDialog", "@Runit", "sys 33\nchoose Item\ndlg-text 61 nosuchprog a.txt\ndlg-click 1\n",
                   "dialog", "Cannot start 'nosuchprog': not found"},
        ChosenCase{"GroupDialog", "@Group games.grp", "sys 33\nchoose Item\ndlg-select 66 0\ndlg-click 1\n",
                   "dialog", "Cannot start 'NOSUCH.EXE': not found"},
        ChosenCase{"GroupRun", "@GroupRun games.grp", "sys 33\nchoose Item\n", "icon",
                   "Cannot start 'NOSUCH.EXE': not found"},
        ChosenCase{"DroppedFile", "x", "drop 310 310 C:\\NOSUCH.EXE\n", "icon",
                   "Cannot start 'C:\\NOSUCH.EXE': not found"},
        // As the shell, with nobody looking yet: WIN.INI's lines and the startup group.
        ChosenCase{"LoadRunAndStartupGroup", "x", "", nullptr, nullptr},
        ChosenCase{"InitWindowsAgain", "x", "sys 18\n", nullptr, nullptr}),
    [](const testing::TestParamInfo<ChosenCase>& info) { return info.param.name; });
