// The settings reload, driven in a headless session inside the test, so that it
// can be run again as the Setup dialog does and the fields it loads looked at.
#include <gtest/gtest.h>

#include <string>

#include "app/tvrclass.h"
#include "platform/host/headless/session.h"
#include "support/session.h"

using testing_support::indexOf;
using testing_support::parseJournal;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// Copy of Tivor taken right after the extra reload; the tests read its fields once the session is
// over, and each runInProcess overwrites it.
TivorObjectClass loaded;

// Starts Tivor as WinMain does, reloads the settings once more, keeps what the
// fields hold, and then runs the message loop until the session closes it.
INT startAndReloadAgain(HINSTANCE instance, HINSTANCE, LPSTR, INT) {
    Tivor.initApplication(instance);
    Tivor.wc.lpfnWndProc = MAINWNDPROC;
    // registerClass must succeed before initInstance is tried; if either fails the function
    // returns 1 with no copy taken, leaving loaded as the previous run left it.
    if (!Tivor.registerClass() || !Tivor.initInstance(instance)) return 1;
    Tivor.resetDesktopMenu();
    // Copied before the message loop, so whatever the loop and the close do to Tivor does not show
    // in the fields tested.
    loaded = Tivor;
    MSG msg{};
    Tivor.mainEventLoop(msg, 0, 0, 0);
    return 0;
}

testing_support::Journal runInProcess(const TemporaryDirectory& windows) {
    // The session runs startAndReloadAgain as the entry of TVR.EXE, given Tivor and its size.
    kernel::ProgramImage program{"TVR.EXE", "tvr", startAndReloadAgain, &Tivor, sizeof Tivor};
    std::string journal;
    headless::SessionOptions options;
    options.windowsDirectory = windows.path();
    // The script starts the program and waits 1300 ms; journal lines are appended to the string
    // and parsed once run returns.
    headless::Session session(headless::parseScript("start\nwait 1300\n"), options, program,
                              host::appendTo(journal));
    EXPECT_TRUE(session.run());
    return parseJournal(journal);
}

}  // namespace

TEST(SettingsReload, TwoReloadsLeaveOneTimer) {
    TemporaryDirectory windows;
    auto journal = runInProcess(windows);
    auto timers = select(journal, {{"ev", "timer"}});
    // Set, kill, set, kill: the second load kills the first load's timer before setting its own,
    // and the last kill comes at close.
    ASSERT_EQ(timers.size(), 4u);
    EXPECT_TRUE(timers[0].matches({{"op", "set"}, {"id", 1}, {"result", 1}}));
    EXPECT_TRUE(timers[1].matches({{"op", "kill"}, {"id", 1}}));
    EXPECT_TRUE(timers[2].matches({{"op", "set"}, {"id", 1}, {"result", 1}}));
    EXPECT_TRUE(timers[3].matches({{"op", "kill"}, {"id", 1}}));  // at close
    EXPECT_EQ(loaded.idTimer, 1);
}

// The [menu] text to load and the five fields expected from it.
struct ButtonCase {
    const char* menu;
    INT rightButton, middleButton, leftButton, doubleClick, mouseTrigger;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << '"' << c.menu << '"'; }

class MouseTrigger : public testing::TestWithParam<ButtonCase> {};

TEST_P(MouseTrigger, IsDerivedFromTheButtons) {
    const ButtonCase& c = GetParam();
    TemporaryDirectory windows;
    windows.write("tivor.ini", std::string("[menu]\n") + c.menu);
    runInProcess(windows);
    EXPECT_EQ(loaded.rightButton, c.rightButton);
    EXPECT_EQ(loaded.middleButton, c.middleButton);
    EXPECT_EQ(loaded.leftButton, c.leftButton);
    EXPECT_EQ(loaded.doubleClick, c.doubleClick);
    EXPECT_EQ(loaded.mouseTrigger, c.mouseTrigger);
}

// From these cases: a button counts only at value 1; left wins over middle and middle over right;
// no button gives 0; a value of 2 is still stored as read. Key names match regardless of case.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseTrigger,
    testing::Values(ButtonCase{"", 0, 0, 0, 0, 0},
                    ButtonCase{"rightButton=1\n", 1, 0, 0, 0, VK_RBUTTON},
                    ButtonCase{"RightButton=1\nMiddleButton=1\n", 1, 1, 0, 0, VK_MBUTTON},
                    ButtonCase{"leftbutton=1\nrightbutton=1\n", 1, 0, 1, 0, VK_LBUTTON},
                    ButtonCase{"leftButton=1\nmiddleButton=1\nrightButton=1\ndoubleClick=1\n", 1,
                               1, 1, 1, VK_LBUTTON},
                    ButtonCase{"leftButton=2\nrightButton=1\ndoubleClick=2\n", 1, 0, 2, 2,
                               VK_RBUTTON}),
    [](const testing::TestParamInfo<ButtonCase>& info) {
        // Names the cases Case0 to Case5 by their place in the list.
        return "Case" + std::to_string(info.index);
    });

TEST(SettingsReload, ReadsTheHotKeyAndItsModifiers) {
    TemporaryDirectory windows;
    // Section and key names in mixed case are still found, and values are kept as written, esc=2
    // included.
    windows.write("tivor.ini", "[MENU]\nHotkey=116\nshft=0\nAlt=1\nctrl=1\nesc=2\n");
    runInProcess(windows);
    EXPECT_EQ(loaded.hotKey, 116);
    EXPECT_EQ(loaded.hotKeyShft, 0);
    EXPECT_EQ(loaded.hotKeyAlt, 1);
    EXPECT_EQ(loaded.hotKeyCtrl, 1);
    EXPECT_EQ(loaded.hotKeyEsc, 2);
}

TEST(SettingsReload, MissingFileGivesTheDefaults) {
    TemporaryDirectory windows;
    runInProcess(windows);
    EXPECT_STREQ(loaded.szTitle, "Tivor Desktop Menu");
    // With no tivor.ini every field takes its default: -32768 for the icon place on both axes and
    // 650 ms for the timer.
    EXPECT_EQ(loaded.iconX, -32768);
    EXPECT_EQ(loaded.iconY, -32768);
    EXPECT_EQ(loaded.timerCycle, 650);
    EXPECT_EQ(loaded.hotKey, 0);
    EXPECT_EQ(loaded.iconStayOnTop, 0);
    EXPECT_EQ(loaded.iconStayPut, 0);
    EXPECT_EQ(loaded.iconHide, 0);
    EXPECT_EQ(loaded.isShell, 1);  // the only task in the session
}
