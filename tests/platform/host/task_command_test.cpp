// The script's `task` command: another program, in a size state, perhaps with
// a dialog of its own open.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "support/script_line.h"
#include "support/session.h"

namespace {

// One script line and what parsing it should give: whether it is accepted, the module named, the
// ShowWindow command its window gets (1 normal, 2 minimized, 3 maximized) and whether the program
// opens a dialog of its own.
struct TaskLine {
    const char* line;
    bool valid;
    const char* module;
    int show;
    bool owning;
};

// Lets a failure name the script line itself.
void PrintTo(const TaskLine& c, std::ostream* os) { *os << c.line; }

class TaskCommandLine : public testing::TestWithParam<TaskLine> {};

}  // namespace

TEST_P(TaskCommandLine, IsReadFromTheScript) {
    const TaskLine& c = GetParam();
    // commandOf parses a single line into an optional command. An empty result means the line was
    // refused.
    auto command = testing_support::commandOf(c.line);
    ASSERT_EQ(command.has_value(), c.valid);
    if (!command) return;
    // An accepted line must come back as a TaskCommand and not some other kind of command.
    const auto* task = std::get_if<headless::TaskCommand>(&*command);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->moduleName, c.module);
    EXPECT_EQ(task->show, c.show);
    EXPECT_EQ(task->owning, c.owning);
}

// The size word is read regardless of case ("MAXIMIZED"), and normal is what you get without one.
// "owning" may only come last. An unknown word, "owning" before the size word, or any word after
// "owning" refuses the whole line.
INSTANTIATE_TEST_SUITE_P(
    Lines, TaskCommandLine,
    testing::Values(TaskLine{"task PROGMAN.EXE", true, "PROGMAN.EXE", 1, false},
                    TaskLine{"task A.EXE minimized", true, "A.EXE", 2, false},
                    TaskLine{"task A.EXE MAXIMIZED owning", true, "A.EXE", 3, true},
                    TaskLine{"task A.EXE normal owning", true, "A.EXE", 1, true},
                    TaskLine{"task A.EXE owning", true, "A.EXE", 1, true},
                    TaskLine{"task", false, "", 0, false},
                    TaskLine{"task A.EXE sideways", false, "", 0, false},
                    TaskLine{"task A.EXE owning minimized", false, "", 0, false},
                    TaskLine{"task A.EXE normal owning more", false, "", 0, false}),
    [](const testing::TestParamInfo<TaskLine>& info) {
        // The name keeps only the line's letters and digits: "task A.EXE minimized" becomes
        // "taskAEXEminimized", and a refused line gains "Refused".
        std::string name;
        for (const char* c = info.param.line; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name + (info.param.valid ? "" : "Refused");
    });

// The window comes up in its state, and an owning program's dialog after it.
TEST(TaskCommand, ShowsItsWindowInItsStateAndItsDialog) {
    // No start command: the session holds only the other program.
    auto result = testing_support::runSession("task BIG.EXE maximized owning\n");
    auto created = testing_support::select(result.journal, {{"ev", "window"}, {"op", "create"}});
    // One window for the program and one for its dialog, in that order.
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].text("text"), "BIG.EXE");
    EXPECT_EQ(created[1].text("text"), "BIG.EXE dialog");
    auto shows = testing_support::select(result.journal, {{"ev", "window"}, {"op", "show"}});
    ASSERT_EQ(shows.size(), 2u);
    // The program's window is shown maximized (3). The dialog is shown normal (1) whatever state
    // its owner is in.
    EXPECT_TRUE(shows[0].matches({{"hwnd", created[0].number("hwnd")}, {"cmd", 3}}));
    EXPECT_TRUE(shows[1].matches({{"hwnd", created[1].number("hwnd")}, {"cmd", 1}}));
}
