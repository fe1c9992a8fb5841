// The icon window: what calls up the menu, and the system menu's commands.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

using testing_support::indexOf;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// The icon is held at 300,300 so that clicks can find it; one menu line.
const std::string kHeldIcon = "[icon]\nstayput=1\nx=300\ny=300\n"
                              "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Editor\n"
                              "[Actions]\nExecute1=edit.exe\n";

// Each call gets a fresh Windows directory whose tivor.ini holds the held icon and the given
// [menu] lines, and the script always begins with "start".
testing_support::SessionResult session(const std::string& menuSettings, const std::string& script) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kHeldIcon + "[menu]\n" + menuSettings);
    return runSession("start\n" + script, windows.path());
}

// Desktop menus opened: menu events whose first item is the one menu line.
size_t desktopMenusOpened(const testing_support::SessionResult& result) {
    // Menus whose first item is not "Editor", such as the system menu, are not counted.
    size_t count = 0;
    for (const auto& event : select(result.journal, {{"ev", "menu"}})) {
        auto items = event.menuItems();
        if (!items.empty() && items[0].text == "Editor") ++count;
    }
    return count;
}

// One click case: settings are the [menu] lines, script is the input, and menus is how many
// desktop menus must open.
struct ClickCase {
    const char* name;
    const char* settings;
    const char* script;
    size_t menus;
};

// Lets gtest print a case by its name alone.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickOnIcon : public testing::TestWithParam<ClickCase> {};

}  // namespace

TEST_P(ClickOnIcon, OpensTheMenuWhenTheSettingsSaySo) {
    const ClickCase& c = GetParam();
    // "dismiss" is appended so that any menu the clicks opened is closed before the session ends.
    auto result = session(c.settings, std::string(c.script) + "dismiss\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(desktopMenusOpened(result), c.menus);
}

// Clicks at 310,310 land on the icon held at 300,300, and 316,340 land on its title. With
// doubleClick=1 a single right click opens nothing but a double click does. With doubleClick=2
// neither does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickOnIcon,
    testing::Values(
        ClickCase{"RightClick", "rightButton=1\n", "click RBUTTON 310 310\n", 1},
        ClickCase{"RightClickInDoubleClickMode", "rightButton=1\ndoubleClick=1\n",
                  "click RBUTTON 310 310\n", 0},
        ClickCase{"RightDoubleClickInDoubleClickMode", "rightButton=1\ndoubleClick=1\n",
                  "dblclick RBUTTON 310 310\n", 1},
        ClickCase{"RightButtonOff", "middleButton=1\n", "click RBUTTON 310 310\n", 0},
        ClickCase{"MiddleClick", "middleButton=1\n", "click MBUTTON 310 310\n", 1},
        ClickCase{"DoubleClickSettingTwo", "rightButton=1\ndoubleClick=2\n",
                  "click RBUTTON 310 310\ndismiss\ndblclick RBUTTON 310 310\n", 0},
        ClickCase{"ClickBesideTheIcon", "rightButton=1\n", "click RBUTTON 200 200\n", 0},
        // The title under the icon answers as the icon does.
        ClickCase{"RightClickOnTheTitle", "rightButton=1\n", "click RBUTTON 316 340\n", 1},
        ClickCase{"RightDoubleClickOnTheTitle", "rightButton=1\ndoubleClick=1\n",
                  "dblclick RBUTTON 316 340\n", 1}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST(IconWindow, DesktopTriggerWantsTheButtonHeldNotFreshlyPressed) {
    // The first tick sees the press (0x8001) and lets it pass; the next one, the
    // button held (0x8000), opens the menu at the cursor.
    auto once = session("leftButton=1\n", "cursor 100 100\ndown LBUTTON\nwait 650\n");
    // 650 ms of waiting lets only the first tick pass, so the held button has not yet opened
    // anything; 1300 ms reaches the second tick.
    EXPECT_EQ(desktopMenusOpened(once), 0u);
    auto twice = session("leftButton=1\n", "cursor 100 100\ndown LBUTTON\nwait 1300\n");
    ASSERT_EQ(desktopMenusOpened(twice), 1u);
    auto menu = select(twice.journal, {{"ev", "menu"}});
    // The desktop trigger opens the menu where the cursor is, not at a stored point.
    EXPECT_TRUE(menu.back().matches({{"x", 100}, {"y", 100}}));
    auto doubleClickMode =
        session("leftButton=1\ndoubleClick=1\n", "cursor 100 100\ndown LBUTTON\nwait 1300\n");
    // The same held left button opens nothing when the settings ask for a double click.
    EXPECT_EQ(desktopMenusOpened(doubleClickMode), 0u);
}

TEST(IconWindow, DesktopTriggerOnlyOverTheBareDesktop) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kHeldIcon + "[menu]\nleftButton=1\n");
    // The same press that opens the menu in the test above opens none once a PROGMAN.EXE task has
    // been started first.
    auto result = runSession("task PROGMAN.EXE\nstart\ncursor 100 100\ndown LBUTTON\nwait 1300\n",
                             windows.path());
    EXPECT_EQ(desktopMenusOpened(result), 0u);
}

// Same shape as ClickCase; the case name also chooses whether Ctrl+F5 is taken beforehand.
struct HotKeyCase {
    const char* name;
    const char* settings;
    const char* script;
    size_t menus;
};

void PrintTo(const HotKeyCase& c, std::ostream* os) { *os << c.name; }

class HotKey : public testing::TestWithParam<HotKeyCase> {};

TEST_P(HotKey, CtrlF5) {
    const HotKeyCase& c = GetParam();
    TemporaryDirectory windows;
    windows.write("tivor.ini", kHeldIcon + "[menu]\n" + c.settings);
    // Ctrl+F5 is held by another program in the cases that say "taken".
    std::string taken = std::string(c.name).find("Taken") != std::string::npos ? "taken VK_F5 ctrl\n" : "";
    // "taken" has to come before "start", so that Ctrl+F5 is already held when Tivor asks for it.
    auto result = runSession(taken + "start\ncursor 50 50\n" + c.script + "dismiss\n", windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(desktopMenusOpened(result), c.menus);
}

// The hot key opens the menu as it is pressed, before any tick (the clock
// never moves), as people press it: Ctrl, then F5, let go at once.  Taken by
// another program, it is looked for at each tick; Ctrl counts there while it
// is down, freshly pressed or not.
INSTANTIATE_TEST_SUITE_P(
    Cases, HotKey,
    testing::Values(
        HotKeyCase{"AtOnce", "hotKey=116\nctrl=1\n", "down VK_CONTROL\nkey VK_F5\nup VK_CONTROL\n", 1},
        HotKeyCase{"ShiftHeldToo", "hotKey=116\nctrl=1\n",
                   "down VK_CONTROL\ndown VK_SHIFT\nkey VK_F5\nwait 650\n", 0},
        HotKeyCase{"WithoutCtrl", "hotKey=116\nctrl=1\n", "key VK_F5\nwait 650\n", 0},
        HotKeyCase{"NoHotKey", "", "down VK_CONTROL\nkey VK_F5\nwait 650\n", 0},
        HotKeyCase{"TakenSeenAtTheTick", "hotKey=116\nctrl=1\n", "down VK_CONTROL\nkey VK_F5\nwait 650\n", 1},
        HotKeyCase{"TakenNotBeforeTheTick", "hotKey=116\nctrl=1\n", "down VK_CONTROL\nkey VK_F5\n", 0},
        HotKeyCase{"TakenWithShiftHeldToo", "hotKey=116\nctrl=1\n",
                   "down VK_CONTROL\ndown VK_SHIFT\nkey VK_F5\nwait 650\n", 0},
        // No combination says "with Esc held": that hot key is looked for at each tick.
        HotKeyCase{"WithEscAtTheTick", "hotKey=116\nesc=1\n", "down VK_ESCAPE\nkey VK_F5\nwait 650\n", 1},
        HotKeyCase{"WithEscNotBeforeTheTick", "hotKey=116\nesc=1\n", "down VK_ESCAPE\nkey VK_F5\n", 0},
        // A flag that is neither 0 nor 1 means the hot key never fires.
        HotKeyCase{"CtrlFlagTwo", "hotKey=116\nctrl=2\n", "down VK_CONTROL\nkey VK_F5\nwait 650\n", 0}),
    [](const testing::TestParamInfo<HotKeyCase>& info) { return info.param.name; });

TEST(IconWindow, ANewHotKeyFromSetupIsTakenAtOnceAndTheOldOneGivenBack) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kHeldIcon + "[menu]\nhotKey=116\nctrl=1\n");
    // Setup is opened with sys 26, the selection in its control 68 is changed, and OK is clicked.
    // Ctrl+F5 then Ctrl+F1 are pressed, and only the second should open the menu.
    auto result = runSession("start\nsys 26\ndlg-select 68 1\ndlg-click 1\ncursor 50 50\n"
                             "down VK_CONTROL\nkey VK_F5\nkey VK_F1\nup VK_CONTROL\ndismiss\n",
                             windows.path());
    std::vector<std::string> hotKeys;
    for (const auto& event : select(result.journal, {{"ev", "hotkey"}}))
        hotKeys.push_back(event.text("op") + " " + std::to_string(event.number("key")) + " " +
                          std::to_string(event.number("modifiers")));
    // Each hot key is given back once it is no longer used: F5 (116) with Ctrl (2) when setup
    // changes it, and F1 (112) when the session ends.
    EXPECT_EQ(hotKeys, (std::vector<std::string>{"take 116 2", "give 116 2", "take 112 2", "give 112 2"}));
    EXPECT_EQ(desktopMenusOpened(result), 1u);
}

TEST(IconWindow, AHotKeyAnotherProgramHoldsIsSaidOnce) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kHeldIcon + "[menu]\nhotKey=116\nctrl=1\n");
    // Setup's OK reloads the settings, and asks for the hot key again.
    auto result = runSession("taken VK_F5 ctrl\nstart\nsys 26\ndlg-click 1\n", windows.path());
    ASSERT_EQ(result.exitStatus, 0);
    // Two requests for the key are made, at start and at Setup's OK, yet standard error holds
    // exactly one line.
    EXPECT_EQ(result.errors, "tvr: cannot take the hot key Ctrl+F5: another program holds it\n");
}

TEST(IconWindow, HotKeyOverAnotherWindowOpensAtTheStoredPoint) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kHeldIcon + "[menu]\nhotKey=116\nx=40\ny=60\n");
    // With a PROGMAN.EXE task started, the cursor at 150,150 is not over the bare desktop, so the
    // menu opens at the [menu] x and y instead.
    auto result = runSession("task PROGMAN.EXE\nstart\ncursor 150 150\nkey VK_F5\nwait 650\ndismiss\n",
                             windows.path());
    auto menus = select(result.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].matches({{"x", 40}, {"y", 60}}));
}

TEST(IconWindow, SystemMenuHasTivorsCommands) {
    // A left click on the icon opens its system menu, the only menu counted here.
    auto result = session("", "click LBUTTON 310 310\ndismiss\n");
    auto menus = select(result.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    auto items = menus[0].menuItems();
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(item.text);
    // Empty strings are separators, so the list keeps their places too.
    EXPECT_EQ(texts, (std::vector<std::string>{"&Move", "", "&Close\tAlt+F4", "", "S&witch To...",
                                               "", "&Desktop Menu", "Screen &Saver", "&Run", "",
                                               "&Options", "", "Exit Windows"}));
    ASSERT_EQ(items.size(), 13u);
    // Item 10 is "&Options", whose submenu has eight entries; its fifth, "Window Actions", has a
    // submenu of its own.
    const auto& options = items[10].items;
    ASSERT_EQ(options.size(), 8u);
    EXPECT_EQ(options[0].text, "&Setup");
    // Setup's id 26 is the same command the other tests send with "sys 26".
    EXPECT_EQ(options[0].id, 26);
    EXPECT_EQ(options[4].text, "Window Actions");
    EXPECT_EQ(options[4].items.size(), 11u);
    EXPECT_EQ(options[7].text, "&About Tivor...");
    EXPECT_EQ(options[7].id, 25);
}

TEST(IconWindow, DesktopMenuCommandFromTheSystemMenu) {
    // Choosing the entry by its text opens the same desktop menu a click would.
    auto result = session("", "click LBUTTON 310 310\nchoose Desktop Menu\ndismiss\n");
    EXPECT_EQ(desktopMenusOpened(result), 1u);
}

// question is the message box's expected text, and code is the expected exit code.
struct LeavingCase {
    const char* name;
    const char* script;
    const char* question;  // null: asked nothing
    int64_t code;          // -1: Windows not left
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingWindows : public testing::TestWithParam<LeavingCase> {};

TEST_P(LeavingWindows, AsksWhereItShould) {
    const LeavingCase& c = GetParam();
    auto result = session("", c.script);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto boxes = select(result.journal, {{"ev", "messagebox"}});
    if (c.question) {
        ASSERT_EQ(boxes.size(), 1u);
        // The box must also carry Tivor's caption and the given style.
        EXPECT_TRUE(boxes[0].matches({{"text", std::string(c.question)}, {"caption", "Tivor"},
                                      {"style", 0x31}}));
    } else {
        EXPECT_TRUE(boxes.empty());
    }
    auto left = select(result.journal, {{"ev", "exitwindows"}});
    if (c.code < 0) {
        EXPECT_TRUE(left.empty());
    } else {
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].number("code"), c.code);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingWindows,
    testing::Values(LeavingCase{"ExitConfirmed", "sys 15\n", "Exit Windows?", 0},
                    LeavingCase{"ExitCancelled", "answer CANCEL\nsys 15\n", "Exit Windows?", -1},
                    LeavingCase{"Quietly", "sys 14\n", nullptr, 0},
                    LeavingCase{"Restart", "sys 19\n", "Close and Restart Windows?", 0x42},
                    LeavingCase{"Reboot", "sys 20\n", "Reboot System?", 0x43},
                    LeavingCase{"RebootCancelled", "answer CANCEL\nsys 20\n", "Reboot System?", -1}),
    [](const testing::TestParamInfo<LeavingCase>& info) { return info.param.name; });

// Help asks for tivor.hlp when the Windows directory has one, else for Tivor's
// own manual (no file named).
TEST(IconWindow, HelpOpensTivorsHelpFileOrElseItsManual) {
    // Both cases run in separate Windows directories, so the help file written for one is absent
    // from the other.
    for (bool helpFileThere : {true, false}) {
        TemporaryDirectory windows;
        windows.write("tivor.ini", kHeldIcon);
        // Only the file's presence is checked, so its content is arbitrary.
        if (helpFileThere) windows.write("tivor.hlp", "?_");
        auto result = runSession("start\nsys 10\n", windows.path());
        auto help = select(result.journal, {{"ev", "winhelp"}});
        ASSERT_EQ(help.size(), 1u);
        // With no help file the request names no file, and in neither case is a message box shown.
        EXPECT_TRUE(help[0].matches({{"file", helpFileThere ? "tivor.hlp" : ""}, {"cmd", 3}, {"data", 0}}));
        EXPECT_TRUE(select(result.journal, {{"ev", "messagebox"}}).empty());
    }
}

TEST(IconWindow, ScreenSaverFromTheSystemMenu) {
    // The system menu command is sent directly, without opening the menu first.
    auto result = session("", "sys 0xF140\n");
    EXPECT_EQ(select(result.journal, {{"ev", "screensaver"}}).size(), 1u);
}

TEST(IconWindow, HeldIconIsPutBackAfterADrag) {
    auto result = session("rightButton=1\n",
                          "cursor 310 310\ndown LBUTTON\ncursor 400 350\nup LBUTTON\n"
                          "click RBUTTON 410 360\nclick RBUTTON 310 310\ndismiss\n");
    EXPECT_EQ(desktopMenusOpened(result), 1u);  // only where it was held
    auto saved = select(result.journal, {{"ev", "profile"}, {"section", "icon"}});
    // Two profile writes to [icon] put back x and y, both 300, the held position.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].text("value"), "300");
    EXPECT_EQ(saved[1].text("value"), "300");
}

TEST(IconWindow, FreeIconStaysWhereItWasDropped) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[menu]\nrightButton=1\n[Process]\nMaxIndex=1\n[Titles]\n"
                               "Title1=1,Editor\n[Actions]\nExecute1=edit.exe\n");
    // The file is read before the session so that it can be compared byte for byte afterwards.
    std::string before = windows.read("tivor.ini");
    // The first icon place is at 22,424; drag it up and to the right.
    auto result = runSession("start\ncursor 38 440\ndown LBUTTON\ncursor 138 340\nup LBUTTON\n"
                             "click RBUTTON 38 440\nclick RBUTTON 140 342\ndismiss\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    // Only the click at 140,342, inside the new place, opens a menu; the one at the old place
    // opens none.
    EXPECT_EQ(desktopMenusOpened(result), 1u);
    // A free icon's new place is never written to the profile, and tivor.ini stays unchanged.
    EXPECT_TRUE(select(result.journal, {{"ev", "profile"}}).empty());
    EXPECT_EQ(windows.read("tivor.ini"), before);
}
