// TrackPopupMenu worked by a person: script commands, keys and the mouse; the
// choice arriving afterwards; the rest of the program going on meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/menu_painter.h"
#include "platform/gdi/painter.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/menus/menu_tracking.h"
#include "support/session.h"
#include "platform/user/input/input.h"
#include "test_program.h"

using testing_support::select;
using testing_support::TemporaryDirectory;
using test_program::seenOf;
using test_program::state;

namespace {

// Open 101, Print 102 (grayed), a separator, Tools (Calculator 201, Clock 202,
// Notepad 203, Cards 204), "Salt & Vinegar" 104, a separator, Exit 103.
HMENU buildMenu() {
    // Item indices are 0 Open, 1 Print (grayed), 2 separator, 3 Tools, 4 Salt, 5 separator, 6
    // Exit. "&&" is a literal ampersand, and "&V" marks the mnemonic.
    HMENU tools = CreatePopupMenu();
    AppendMenu(tools, MF_STRING, 201, "&Calculator");
    AppendMenu(tools, MF_STRING, 202, "C&lock");
    AppendMenu(tools, MF_STRING, 203, "&Notepad");
    AppendMenu(tools, MF_STRING, 204, "&Cards");
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 101, "&Open");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 102, "&Print");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_POPUP, tools, "&Tools");
    AppendMenu(menu, MF_STRING, 104, "Salt && &Vinegar");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, 103, "E&xit\tAlt+F4");
    return menu;
}

// The menus' widths, as the platform measures text.
struct Widths {
    int top;
    int tools;
    int topHeight;
};

// Builds a throwaway menu, lays it out with the platform's own measuring, and destroys it again,
// so that click positions follow the text metrics rather than hard-coded widths.
Widths widths() {
    HMENU menu = buildMenu();
    const auto* record = user::menus::find(menu);
    Widths result{user::menus::layOut(*record).width,
                  user::menus::layOut(*user::menus::find(record->items[3].popup())).width,
                  user::menus::layOut(*record).height};
    DestroyMenu(menu);
    return result;
}

// Items are 18 pixels high and separators 8, inside a 1-pixel frame: with the
// menu at y 50, the middle of each item.
constexpr int kOpenY = 60, kSeparatorY = 91, kToolsY = 104, kExitY = 148;
// Using the same 18/8-pixel rule from y 50: Open spans 51..68 (middle 60), the first separator
// 87..94 (91), Tools 95..112 (104) and Exit 139..156 (148). Clock and Notepad fit a sub-menu whose
// first item lines up with Tools: Calculator at 104, Clock at 122, Notepad at 140.
constexpr int kClockY = 122, kNotepadY = 140;

// `result` starts at -1 so that a TrackPopupMenu that never ran is distinguishable from one that
// returned FALSE.
struct Opened {
    BOOL result = -1;
    // WM_COMMAND plus WM_SYSCOMMAND seen by the moment TrackPopupMenu returned; zero shows that
    // the choice is delivered only after the menu has closed.
    size_t commandsWhileOpen = 0;
    std::vector<bool> ticksWhileOpen;
    test_program::Outcome outcome;
};

// The program opens the menu `build` makes as soon as it runs, at `at` with
// `flags`; the script is what the person does meanwhile.
Opened openMenu(const std::string& script, UINT flags = 0, POINT at = {50, 50},
                HMENU (*build)(HWND) = [](HWND) { return buildMenu(); }) {
    // `opened` is captured by reference; that holds because the handler runs only inside
    // test_program::run, before this function returns.
    Opened opened;
    TemporaryDirectory windows;
    opened.outcome = test_program::run("start\n" + script, windows.path(), [&](HWND window) {
        HMENU menu = build(window);
        state().onMessage = [&, menu, flags, at](HWND hwnd, UINT message, WPARAM,
                                                  LPARAM) -> std::optional<LRESULT> {
            // Each tick records whether a menu was being tracked at that moment.
            if (message == WM_TIMER) opened.ticksWhileOpen.push_back(user::menus::isTracking());
            if (message != WM_USER) return std::nullopt;
            // Returns only when the menu closes; every case below expects TRUE, whether or not
            // anything was chosen.
            opened.result = TrackPopupMenu(menu, flags, at.x, at.y, 0, hwnd, nullptr);
            opened.commandsWhileOpen = seenOf(WM_COMMAND).size() + seenOf(WM_SYSCOMMAND).size();
            return 0;
        };
        PostMessage(window, WM_USER, 0, 0);
    });
    return opened;
}

// wParams of every seen message of this kind, in arrival order.
std::vector<WPARAM> commands(UINT message = WM_COMMAND) {
    std::vector<WPARAM> result;
    for (const auto& seen : seenOf(message)) result.push_back(seen.wParam);
    return result;
}

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Script a person plays on the open menu, and the one command id expected afterwards; a chosen
// value of 0 expects no WM_COMMAND at all.
struct ChoiceCase {
    const char* name;
    std::string script;
    WPARAM chosen;  // 0: nothing
    UINT flags = 0;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class Choosing : public testing::TestWithParam<ChoiceCase> {};

// The menu opens at x 50, so Tools, opening to the right, starts at 50 + w.top; adding 20 lands
// inside it.
std::vector<ChoiceCase> choiceCases() {
    Widths w = widths();
    int x = 60;                       // well inside the top menu
    int toolsX = 50 + w.top + 20;     // well inside Tools, opened to the right
    // Keys move over grayed Print but skip separators. For example, Down three times goes Open,
    // Print, Tools; Right opens Tools on Calculator, and Left returns to Tools, so a further Down
    // reaches Salt, 104.
    return {
        {"ChooseByText", "choose Open\n", 101},
        {"ChooseIgnoresCaseAndAccelerator", "choose EXIT\n", 103},
        {"ChooseShowsDoubledAmpersandOnce", "choose salt & vinegar\n", 104},
        {"ChooseOpensSubMenu", "choose Tools\nchoose Notepad\n", 203},
        {"ChooseGrayedDoesNothing", "choose Print\ndismiss\n", 0},
        {"ChooseUnknownDoesNothing", "choose Save\ndismiss\n", 0},
        {"Dismiss", "dismiss\n", 0},
        {"DismissFromSubMenu", "choose Tools\ndismiss\n", 0},
        {"DownAndReturn", "key VK_DOWN\nkey VK_RETURN\n", 101},
        {"UpStartsAtTheEnd", "key VK_UP\nkey VK_RETURN\n", 103},
        {"DownWrapsRound", "key VK_UP\nkey VK_DOWN\nkey VK_RETURN\n", 101},
        {"ReturnOnGrayedDoesNothing", "key VK_DOWN\nkey VK_DOWN\nkey VK_RETURN\ndismiss\n", 0},
        {"DownSkipsSeparatorsReturnOpens",
         "key VK_DOWN\nkey VK_DOWN\nkey VK_DOWN\nkey VK_RETURN\nkey VK_RETURN\n", 201},
        {"RightOpensOnTheFirstItem",
         "key VK_DOWN\nkey VK_DOWN\nkey VK_DOWN\nkey VK_RIGHT\nkey VK_DOWN\nkey VK_RETURN\n", 202},
        {"LeftClosesTheSubMenu",
         "key VK_DOWN\nkey VK_DOWN\nkey VK_DOWN\nkey VK_RIGHT\nkey VK_LEFT\nkey VK_DOWN\n"
         "key VK_RETURN\n",
         104},
        {"MnemonicChooses", "key X\n", 103},
        {"MnemonicOpensSubMenu", "key T\nkey N\n", 203},
        // Tools opens on Calculator; C is shared with Cards, so it moves on, choosing nothing.
        {"SharedMnemonicMovesOn", "key T\nkey C\nkey VK_RETURN\n", 204},
        {"SharedMnemonicGoesRound", "key T\nkey C\nkey C\nkey VK_RETURN\n", 201},
        {"EscapeClosesOneLevel", "key T\nkey VK_ESCAPE\nkey O\n", 101},
        {"EscapeAtTheTopCancels", "key VK_ESCAPE\n", 0},
        {"ClickChooses", "click LBUTTON " + at(x, kOpenY) + "\n", 101},
        {"HoverOpensSubMenu", "cursor " + at(x, kToolsY) + "\nclick LBUTTON " + at(toolsX, kClockY) + "\n", 202},
        {"DragAndRelease",
         "cursor " + at(x, kOpenY) + "\ndown LBUTTON\ncursor " + at(x, kExitY) + "\nup LBUTTON\n", 103},
        {"ReleaseOutsideAfterDragCancels",
         "cursor " + at(x, kOpenY) + "\ndown LBUTTON\ncursor 600 20\nup LBUTTON\n", 0},
        {"ClickOnSeparatorKeepsItOpen", "click LBUTTON " + at(x, kSeparatorY) + "\nchoose Open\n", 101},
        {"ClickOutsideCancels", "click LBUTTON 600 20\nchoose Open\n", 0},
        {"OtherButtonIsNotTracked", "click RBUTTON " + at(x, kOpenY) + "\nchoose Exit\n", 103},
        {"RightButtonTrackedWhenAsked", "click RBUTTON " + at(x, kOpenY) + "\n", 101, TPM_RIGHTBUTTON},
    };
}

}  // namespace

// Every case, even a dismissal, expects TRUE, no command while the menu was open, and at most one
// command once it closed.
TEST_P(Choosing, TheChoiceArrivesAfterTheMenuHasClosed) {
    const ChoiceCase& c = GetParam();
    Opened opened = openMenu(c.script, c.flags);
    EXPECT_EQ(opened.result, TRUE);
    EXPECT_EQ(opened.commandsWhileOpen, 0u);
    EXPECT_EQ(commands(), c.chosen ? std::vector<WPARAM>{c.chosen} : std::vector<WPARAM>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, Choosing, testing::ValuesIn(choiceCases()),
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             return info.param.name;
                         });

// Right-aligned at 640, the top menu spans 640 - w.top to 640, leaving Tools no room on its right.
// Clicking at left - w.tools + 20 hits Notepad only if Tools opened to the left.
TEST(PopupMenu, ASubMenuWithNoRoomOnTheRightOpensOnTheLeft) {
    Widths w = widths();
    // Right-aligned on the screen's edge: the top menu ends at 640.
    int left = 640 - w.top;
    std::string script = "click LBUTTON " + at(left + 10, kToolsY) + "\nclick LBUTTON " +
                         at(left - w.tools + 20, kNotepadY) + "\n";
    Opened opened = openMenu(script, TPM_RIGHTALIGN, {640, 50});
    EXPECT_EQ(commands(), std::vector<WPARAM>{203});
}

// The menu at 50,50 does not reach 290,190; that click only closes the menu, and neither button
// message reaches the window beneath it.
TEST(PopupMenu, ClickOutsideIsNotPassedToTheWindowBeneath) {
    // The test window spans 100..300 by 100..200; the menu ends before x 300.
    openMenu("click LBUTTON 290 190\n");
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(seenOf(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(seenOf(WM_LBUTTONUP).empty());
}

// The menu opens at 140,140 from the WM_LBUTTONDOWN handler, so the matching WM_LBUTTONUP at
// 150,150 falls on Open. The only command expected is Exit, from the script's choose.
TEST(PopupMenu, TheReleaseOfTheOpeningClickDoesNotChoose) {
    // The program opens the menu on a button press, under the cursor; the
    // release that follows, still over the first item, chooses nothing.
    TemporaryDirectory windows;
    HMENU menu = 0;
    test_program::run("start\nclick LBUTTON 150 150\nchoose Exit\n", windows.path(),
                      [&](HWND window) {
                          menu = buildMenu();
                          state().onMessage = [&](HWND hwnd, UINT message, WPARAM,
                                                  LPARAM) -> std::optional<LRESULT> {
                              if (message != WM_LBUTTONDOWN) return std::nullopt;
                              TrackPopupMenu(menu, 0, 140, 140, 0, hwnd, nullptr);
                              return 0;
                          };
                          (void)window;
                      });
    EXPECT_EQ(commands(), std::vector<WPARAM>{103});
}

// A 100 ms timer across a 350 ms wait gives three ticks, each arriving while the menu is still
// tracking.
TEST(PopupMenu, TimerTicksGoOnWhileTheMenuIsOpen) {
    Opened opened = openMenu("wait 350\nchoose Open\n", 0, {50, 50}, [](HWND window) {
        SetTimer(window, 1, 100, nullptr);
        return buildMenu();
    });
    EXPECT_EQ(opened.ticksWhileOpen, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(commands(), std::vector<WPARAM>{101});
}

// Keys typed faster than the menu closes (a display hands them over in one
// batch): the letter chooses, and the Enter after it reaches the window.
TEST(PopupMenu, KeysTypedAfterTheChoiceGoToTheWindow) {
    // `typed` is static and reset before each run, so the keys are pressed only on the first tick
    // of this run.
    TemporaryDirectory windows;
    static bool typed = false;
    typed = false;
    test_program::run("start\nwait 300\n", windows.path(), [](HWND window) {
        SetTimer(window, 1, 100, nullptr);
        state().onMessage = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // Both keys are pressed in one go on a tick while the menu tracks. O chooses Open by
            // its mnemonic, and the Return left over must arrive as the window's own WM_KEYDOWN.
            if (message == WM_TIMER && user::menus::isTracking() && !typed) {
                typed = true;
                for (INT key : {static_cast<INT>('O'), static_cast<INT>(VK_RETURN)}) {
                    user::input::press(key);
                    user::input::release(key);
                }
            }
            if (message != WM_USER) return std::nullopt;
            TrackPopupMenu(buildMenu(), 0, 50, 50, 0, hwnd, nullptr);
            return 0;
        };
        PostMessage(window, WM_USER, 0, 0);
    });
    EXPECT_EQ(commands(), std::vector<WPARAM>{101});
    std::vector<WPARAM> keys;
    for (const auto& seen : seenOf(WM_KEYDOWN)) keys.push_back(seen.wParam);
    EXPECT_EQ(keys, std::vector<WPARAM>{VK_RETURN});
}

// Items of a system menu, including a sub-menu added to it, arrive as WM_SYSCOMMAND; the added
// Setup keeps its id 26. Choosing Close sends SC_CLOSE, after which the program exits with code 7.
TEST(PopupMenu, ASystemMenuAndItsSubMenusSendSystemCommands) {
    auto systemMenu = [](HWND window) {
        HMENU menu = GetSystemMenu(window, FALSE);
        HMENU options = CreatePopupMenu();
        AppendMenu(options, MF_STRING, 26, "&Setup");
        AppendMenu(menu, MF_POPUP, options, "&Options");
        return menu;
    };
    openMenu("choose Options\nchoose Setup\n", 0, {50, 50}, systemMenu);
    EXPECT_TRUE(commands().empty());
    ASSERT_FALSE(commands(WM_SYSCOMMAND).empty());
    EXPECT_EQ(commands(WM_SYSCOMMAND).front(), 26);

    Opened closed = openMenu("choose Close\n", 0, {50, 50}, systemMenu);
    EXPECT_EQ(commands(WM_SYSCOMMAND), std::vector<WPARAM>{SC_CLOSE});
    auto exits = select(closed.outcome.journal, {{"ev", "exit"}});
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].number("code"), 7);
}

// Results arrive in this order: a destroyed menu and the 0x7777 owner are refused at once, and a
// tick during tracking is refused. The WM_USER call's TRUE is pushed only after its menu closes,
// which is why it comes last.
TEST(PopupMenu, RefusedForAMenuThatIsNotOneOrWhileAnotherIsOpen) {
    std::vector<BOOL> results;
    TemporaryDirectory windows;
    test_program::run("start\nwait 100\ndismiss\n", windows.path(), [&](HWND window) {
        HMENU menu = buildMenu();
        HMENU gone = CreatePopupMenu();
        DestroyMenu(gone);
        results.push_back(TrackPopupMenu(gone, 0, 10, 10, 0, window, nullptr));
        results.push_back(TrackPopupMenu(menu, 0, 10, 10, 0, 0x7777, nullptr));
        SetTimer(window, 1, 100, nullptr);
        state().onMessage = [&, menu](HWND hwnd, UINT message, WPARAM,
                                      LPARAM) -> std::optional<LRESULT> {
            if (message == WM_TIMER) results.push_back(TrackPopupMenu(menu, 0, 10, 10, 0, hwnd, nullptr));
            if (message == WM_USER) results.push_back(TrackPopupMenu(menu, 0, 10, 10, 0, hwnd, nullptr));
            return std::nullopt;
        };
        PostMessage(window, WM_USER, 0, 0);
    });
    EXPECT_EQ(results, (std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE}));
    // After the run nothing is tracking, so dismissAll and chooseByText report failure.
    EXPECT_FALSE(user::menus::isTracking());
    EXPECT_FALSE(user::menus::dismissAll());
    EXPECT_FALSE(user::menus::chooseByText("Open"));
}

TEST(PopupMenu, JournaledOnceWithItsWholeTree) {
    // The builder parameter is a plain function pointer, so its lambda cannot capture; the handle
    // and window it produces are passed out through statics instead.
    static HMENU nested = 0;
    static HWND owner = 0;
    Opened opened = openMenu("choose Nested\nchoose Inner\n", 0, {50, 50}, [](HWND window) {
        owner = window;
        nested = CreatePopupMenu();
        AppendMenu(nested, MF_STRING, 21, "&Inner");
        HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 1, "&First\tF1");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_MENUBARBREAK, 0, nullptr);
        AppendMenu(menu, MF_POPUP, nested, "&Nested");
        AppendMenu(menu, MF_STRING | MF_GRAYED, 2, "Caf\xe9");  // Windows-1252
        return menu;
    });
    auto menus = select(opened.outcome.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].matches({{"owner", owner}, {"x", 50}, {"y", 50}}));
    auto items = menus[0].menuItems();
    ASSERT_EQ(items.size(), 5u);
    struct Expected {
        std::string text;
        int64_t id, flags;
    };
    std::vector<Expected> expected{{"&First\tF1", 1, MF_STRING},
                                   {"", 0, MF_SEPARATOR},
                                   {"", 0, MF_MENUBARBREAK},
                                   {"&Nested", nested, MF_POPUP},
                                   {"Caf\u00e9", 2, MF_GRAYED}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].text, expected[i].text) << i;
        EXPECT_EQ(items[i].id, expected[i].id) << i;
        EXPECT_EQ(items[i].flags, expected[i].flags) << i;
        // Only item 3, Nested, carries child items in the journaled tree.
        EXPECT_EQ(items[i].items.empty(), i != 3) << i;
    }
    ASSERT_EQ(items[3].items.size(), 1u);
    EXPECT_EQ(items[3].items[0].text, "&Inner");
    EXPECT_EQ(items[3].items[0].id, 21);
    EXPECT_EQ(commands(), std::vector<WPARAM>{21});
}

// `expected` computes the position from the menu's width and height, which are measured only at
// run time.
struct PlacementCase {
    const char* name;
    UINT flags;
    POINT at;
    // Where the menu opens, from its width w and height h.
    POINT (*expected)(int w, int h);
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, OpensWhereAskedAndStaysOnTheScreen) {
    const PlacementCase& c = GetParam();
    Widths w = widths();
    Opened opened = openMenu("dismiss\n", c.flags, c.at);
    auto menus = select(opened.outcome.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    POINT where = c.expected(w.top, w.topHeight);
    EXPECT_EQ(menus[0].number("x"), where.x);
    EXPECT_EQ(menus[0].number("y"), where.y);
}

// On the 640 by 480 screen, a menu at 630,470 is moved to 640 - w, 480 - h. Right-aligned at
// 20,-5, the menu would start at 20 - w and above the screen, so it is clamped to 0,0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    testing::Values(
        PlacementCase{"TopLeftAtThePoint", 0, {50, 60}, [](int, int) { return POINT{50, 60}; }},
        PlacementCase{"RightAligned", TPM_RIGHTALIGN, {300, 60},
                      [](int w, int) { return POINT{static_cast<INT>(300 - w), 60}; }},
        PlacementCase{"Centred", TPM_CENTERALIGN, {300, 60},
                      [](int w, int) { return POINT{static_cast<INT>(300 - w / 2), 60}; }},
        PlacementCase{"PastTheBottomRight", 0, {630, 470},
                      [](int w, int h) {
                          return POINT{static_cast<INT>(640 - w), static_cast<INT>(480 - h)};
                      }},
        PlacementCase{"PastTheTopLeft", TPM_RIGHTALIGN, {20, -5},
                      [](int, int) { return POINT{0, 0}; }}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// A menu is never wider than its monitor: a label too long for it is cut,
// and drawn ending in "…".
TEST(PopupMenu, ALabelTooLongForTheMonitorIsCutToFitIt) {
    // With no width limit the 100000-character label makes the layout wider than 640; with a limit
    // of 640 the width is exactly 640.
    const std::string endless(100000, 'x');
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 1, "&Short");
    AppendMenu(menu, MF_STRING, 2, endless.c_str());
    AppendMenu(menu, MF_STRING, 3, "&Open\tCtrl+O");
    const auto* record = user::menus::find(menu);
    EXPECT_GT(user::menus::layOut(*record).width, 640) << "the label would make it wider";
    EXPECT_EQ(user::menus::layOut(*record, 640).width, 640);
    DestroyMenu(menu);
    // A menu that fits is laid out as it always was.
    HMENU fitting = buildMenu();
    // A menu that already fits gets the same width with or without the limit.
    EXPECT_EQ(user::menus::layOut(*user::menus::find(fitting), 640).width, widths().top);
    DestroyMenu(fitting);

    // Opened in the middle of the 640-pixel screen, it fills the screen's width.
    Opened opened = openMenu("dismiss\n", 0, {300, 60}, [](HWND) {
        HMENU built = CreatePopupMenu();
        AppendMenu(built, MF_STRING, 1, std::string(100000, 'x').c_str());
        return built;
    });
    // A menu 640 wide on a 640-wide screen can only start at x 0, whatever point it was opened at.
    auto menus = select(opened.outcome.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number("x"), 0);
}

TEST(PopupMenu, ACutLabelEndsInAnEllipsisWithinItsRoom) {
    // The three UTF-8 bytes of "…", which a cut label must end with.
    const std::string ellipsis = "\xE2\x80\xA6";
    std::string cut = gdi::fittedLabel(std::string(500, 'x'), 200);
    ASSERT_GE(cut.size(), ellipsis.size());
    EXPECT_EQ(cut.substr(cut.size() - ellipsis.size()), ellipsis);
    EXPECT_LE(gdi::textWidth(cut, true), 200);
    // One more x would no longer fit in 200, so the cut keeps as many characters as fit.
    EXPECT_GT(gdi::textWidth("x" + cut, true), 200) << "as much as fits is kept";
    // A label that fits comes back unchanged, its "&" included.
    EXPECT_EQ(gdi::fittedLabel("&Open", 200), "&Open");
    // A label in the old code page comes out whole characters, in UTF-8.
    std::string latin = gdi::fittedLabel("Caf\xE9 " + std::string(500, 'x'), 100);
    // The single byte é becomes two UTF-8 bytes, so "Caf" plus é occupy the first five bytes,
    // whole characters only.
    EXPECT_EQ(latin.substr(0, 5), "Caf\xC3\xA9");
}
