// Arranging the windows on the desktop: "@clearAllWindows", "@minimizeAllWindows",
// "@restoreAllWindows" and "@maximizeAllWindows", from the Options menu, on a
// desktop with a plain program, a minimized one, one with a dialog open, a
// minimized shell, and Tivor's own icon.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "support/session.h"

using testing_support::Journal;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

constexpr int kClose = 0x10;
constexpr int kMinimize = 0xF020;
constexpr int kMaximize = 0xF030;
constexpr int kRestore = 0xF120;

const char kDesktop[] =
    "task PLAIN.EXE\n"
    "task ICON.EXE minimized\n"
    "task OWNER.EXE normal owning\n"
    "task PROGMAN.EXE minimized\n"
    "start\n";

// Each message sent or posted to another program: its module, and the command
// (WM_CLOSE as its number).
std::multiset<std::pair<std::string, int64_t>> messagesTo(const Journal& journal) {
    std::multiset<std::pair<std::string, int64_t>> seen;
    for (const auto& event : select(journal, {{"ev", "message"}})) {
        bool close = event.text("msg") == "WM_CLOSE";
        seen.insert({event.text("module"), close ? kClose : event.number("wParam")});
        EXPECT_EQ(event.number("posted"), close ? 1 : 0);
    }
    return seen;
}

int64_t windowOf(const Journal& journal, const std::string& text) {
    auto created = select(journal, {{"ev", "window"}, {"op", "create"}, {"text", text}});
    return created.empty() ? 0 : created.front().number("hwnd");
}

// The show commands a window was given after Tivor had started.
std::vector<int64_t> showsAfterStart(const Journal& journal, int64_t hwnd) {
    std::vector<int64_t> shows;
    int start = testing_support::indexOf(journal, {{"ev", "timer"}, {"op", "set"}});
    for (size_t i = static_cast<size_t>(start) + 1; i < journal.size(); ++i)
        if (journal[i].matches({{"ev", "window"}, {"op", "show"}, {"hwnd", hwnd}}))
            shows.push_back(journal[i].number("cmd"));
    return shows;
}

struct ArrangeCase {
    const char* name;
    int command;               // the Options menu's id
    const char* systemIni;     // "" for none
    std::multiset<std::pair<std::string, int64_t>> messages;
    std::set<std::string> closed;  // the windows destroyed, by their text
};

void PrintTo(const ArrangeCase& c, std::ostream* os) { *os << c.name; }

class Arrange : public testing::TestWithParam<ArrangeCase> {};

}  // namespace

TEST_P(Arrange, ActsOnTheOwnersOfTopLevelWindows) {
    const ArrangeCase& c = GetParam();
    TemporaryDirectory windows;
    if (*c.systemIni) windows.write("system.ini", c.systemIni);
    auto result = runSession(std::string(kDesktop) + "sys " + std::to_string(c.command) + "\n" +
                                 "task LATER.EXE\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(messagesTo(result.journal), c.messages);

    // Closing happens before anything else does, once Tivor waits again.
    int later = testing_support::indexOf(result.journal, {{"ev", "task"}, {"module", "LATER.EXE"}});
    std::set<std::string> closed;
    for (const char* text : {"PLAIN.EXE", "ICON.EXE", "OWNER.EXE", "OWNER.EXE dialog", "PROGMAN.EXE"}) {
        int64_t hwnd = windowOf(result.journal, text);
        int gone = testing_support::indexOf(result.journal,
                                            {{"ev", "window"}, {"op", "destroy"}, {"hwnd", hwnd}});
        if (gone >= 0 && gone < later) closed.insert(text);
    }
    EXPECT_EQ(closed, c.closed);

    // Tivor itself is spared, and its own icon never opens.
    EXPECT_GT(testing_support::indexOf(result.journal, {{"ev", "exit"}}), later);
    int64_t icon = windowOf(result.journal, "Tivor Desktop Menu");
    for (int64_t show : showsAfterStart(result.journal, icon)) EXPECT_EQ(show, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arrange,
    testing::Values(
        ArrangeCase{"Minimize", 22, "",
                    {{"ICON.EXE", kMinimize}, {"OWNER.EXE", kMinimize}, {"PROGMAN.EXE", kMinimize}},
                    {}},
        ArrangeCase{"Restore", 23, "",
                    {{"ICON.EXE", kRestore}, {"OWNER.EXE", kRestore}, {"PROGMAN.EXE", kRestore}},
                    {}},
        ArrangeCase{"Maximize", 21, "",
                    {{"ICON.EXE", kMaximize}, {"OWNER.EXE", kMaximize}, {"PROGMAN.EXE", kMaximize}},
                    {}},
        ArrangeCase{"ClearWithoutAShell", 17, "[boot]\nshell=\n", {}, {}},
        ArrangeCase{"ClearWithoutSystemIni", 17, "", {}, {}},
        ArrangeCase{"ClearSparesTheShell", 17, "[boot]\nshell=progman.exe\n",
                    {{"ICON.EXE", kClose}, {"OWNER.EXE", kClose}},
                    {"ICON.EXE", "OWNER.EXE", "OWNER.EXE dialog"}},
        ArrangeCase{"ClearWithAShellThatDoesNotRun", 17, "[BOOT]\nSHELL=C:\\WINDOWS\\WINFILE.EXE\n",
                    {{"ICON.EXE", kClose}, {"OWNER.EXE", kClose}, {"PROGMAN.EXE", kClose}},
                    {"ICON.EXE", "OWNER.EXE", "OWNER.EXE dialog", "PROGMAN.EXE"}}),
    [](const testing::TestParamInfo<ArrangeCase>& info) { return info.param.name; });

// Restored and maximized windows open; a window that owns nothing stays as it was.
TEST(Arrange, MinimizedProgramsComeBackAndOwnerlessWindowsAreLeftAlone) {
    auto result = runSession(std::string(kDesktop) + "sys 23\n");
    const Journal& journal = result.journal;
    EXPECT_EQ(showsAfterStart(journal, windowOf(journal, "ICON.EXE")), std::vector<int64_t>{9});
    EXPECT_TRUE(showsAfterStart(journal, windowOf(journal, "PLAIN.EXE")).empty());

    result = runSession(std::string(kDesktop) + "sys 21\n");
    EXPECT_EQ(showsAfterStart(result.journal, windowOf(result.journal, "ICON.EXE")),
              std::vector<int64_t>{3});
    EXPECT_EQ(showsAfterStart(result.journal, windowOf(result.journal, "OWNER.EXE")),
              std::vector<int64_t>{3});
}
