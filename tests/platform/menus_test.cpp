// Menus as a program builds them: created, filled, emptied and destroyed, the
// system menu every window gets, and the menus loaded by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/menus/menus.h"
#include "platform/user/windows/windows.h"
#include "support/session.h"
#include "test_program.h"

using testing_support::TemporaryDirectory;

namespace {

// Labels of a menu's items in order, read straight from the menu record; separators show as empty
// strings, and an unknown or destroyed handle yields an empty list rather than an error.
std::vector<std::string> texts(HMENU menu) {
    std::vector<std::string> result;
    if (const auto* record = user::menus::find(menu))
        for (const auto& item : record->items) result.push_back(item.text);
    return result;
}

// Item ids in order; a pop-up item's id is its sub-menu's handle, which is why the LoadMenu test
// blanks that slot before comparing.
std::vector<UINT> ids(HMENU menu) {
    std::vector<UINT> result;
    if (const auto* record = user::menus::find(menu))
        for (const auto& item : record->items) result.push_back(item.id);
    return result;
}

// Handle of the sub-menu at `index`, or 0 when the menu is unknown or the index is past its last
// item.
HMENU submenuAt(HMENU menu, size_t index) {
    const auto* record = user::menus::find(menu);
    return record && index < record->items.size() ? record->items[index].popup() : 0;
}

// File: Open 1, Save 2, a separator, Recent (Alpha 11, Beta 12), Exit 3.
struct FileMenu {
    HMENU top;
    HMENU recent;
};

// Positions in File are 0 Open, 1 Save, 2 separator, 3 Recent, 4 Exit; the DeleteMenu cases below
// index into exactly this order. Recent is made with CreateMenu, yet it is still accepted as a
// pop-up.
FileMenu fileMenu() {
    HMENU top = CreatePopupMenu();
    HMENU recent = CreateMenu();
    AppendMenu(recent, MF_STRING, 11, "Alpha");
    AppendMenu(recent, MF_STRING, 12, "Beta");
    AppendMenu(top, MF_STRING, 1, "&Open");
    AppendMenu(top, MF_STRING, 2, "&Save");
    AppendMenu(top, MF_SEPARATOR, 0, nullptr);
    AppendMenu(top, MF_POPUP, recent, "&Recent");
    AppendMenu(top, MF_STRING, 3, "E&xit");
    return {top, recent};
}

// Dereferences the window record without checking it, so callers must pass a live window.
HINSTANCE instanceOf(HWND window) { return user::find(window)->instance; }

// Runs `inside` with a window of the test program, in a session.
void withWindow(const std::function<void(HWND)>& inside) {
    // The temporary directory lives only as long as this run, and `inside` is called within it
    // while the window exists.
    TemporaryDirectory windows;
    test_program::run("start\n", windows.path(), inside);
}

}  // namespace

// Destroying File cascades to Recent; afterwards the dead handle counts -1 items, and a second
// destroy fails instead of acting twice.
TEST(Menus, DestroyingAMenuDestroysItsSubMenus) {
    FileMenu file = fileMenu();
    EXPECT_EQ(GetMenuItemCount(file.top), 5);
    EXPECT_EQ(GetMenuItemCount(file.recent), 2);
    EXPECT_TRUE(DestroyMenu(file.top));
    EXPECT_FALSE(IsMenu(file.top));
    EXPECT_FALSE(IsMenu(file.recent));
    EXPECT_EQ(GetMenuItemCount(file.top), -1);
    EXPECT_FALSE(DestroyMenu(file.top));
}

// Fifty creations after a free, and none hands back the freed value, so a stale handle cannot
// silently reach a newer menu.
TEST(Menus, AFreedHandleIsNotGivenStraightBack) {
    HMENU first = CreatePopupMenu();
    ASSERT_TRUE(DestroyMenu(first));
    std::vector<HMENU> later;
    for (int i = 0; i < 50; ++i) later.push_back(CreatePopupMenu());
    for (HMENU menu : later) {
        EXPECT_NE(menu, 0);
        EXPECT_NE(menu, first);
    }
    // The stale handle reaches nothing.
    EXPECT_FALSE(AppendMenu(first, MF_STRING, 1, "Lost"));
    for (HMENU menu : later) DestroyMenu(menu);
}

// Each refused append leaves File at its five items: a menu already parented, a cycle through
// Recent, File inside itself, and a number that is no menu.
TEST(Menus, ASubMenuHasOneParentAndNoCycles) {
    FileMenu file = fileMenu();
    HMENU other = CreatePopupMenu();
    EXPECT_FALSE(AppendMenu(other, MF_POPUP, file.recent, "Again"));  // already in File
    EXPECT_FALSE(AppendMenu(file.recent, MF_POPUP, file.top, "Loop"));  // File holds Recent
    EXPECT_FALSE(AppendMenu(file.top, MF_POPUP, file.top, "Itself"));
    EXPECT_FALSE(AppendMenu(file.top, MF_POPUP, 0x0FFF, "Nothing"));  // not a menu
    EXPECT_EQ(GetMenuItemCount(file.top), 5);
    // `other` has no parent yet, so this append succeeds, and from then on it is destroyed
    // together with File.
    EXPECT_TRUE(AppendMenu(file.top, MF_POPUP, other, "Other"));
    DestroyMenu(file.top);
    EXPECT_FALSE(IsMenu(other));
}

TEST(Menus, DestroyingASubMenuTakesItsItemFromTheParent) {
    FileMenu file = fileMenu();
    // Destroying Recent on its own removes its item from File; the remaining four entries include
    // the separator's empty label.
    EXPECT_TRUE(DestroyMenu(file.recent));
    EXPECT_EQ(texts(file.top), (std::vector<std::string>{"&Open", "&Save", "", "E&xit"}));
    DestroyMenu(file.top);
}

// Expected state after one DeleteMenu on a fresh File menu; `recent` is compared only while
// `recentExists` holds.
struct DeleteCase {
    const char* name;
    UINT position;
    UINT flags;
    BOOL result;
    std::vector<std::string> top;     // what File holds afterwards
    std::vector<std::string> recent;  // and Recent, while it exists
    bool recentExists;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteMenuCases : public testing::TestWithParam<DeleteCase> {};

// A new File menu is built for each case and destroyed at the end, so the cases cannot affect one
// another.
TEST_P(DeleteMenuCases, TakesTheRightItem) {
    const DeleteCase& c = GetParam();
    FileMenu file = fileMenu();
    EXPECT_EQ(DeleteMenu(file.top, c.position, c.flags), c.result);
    EXPECT_EQ(texts(file.top), c.top);
    EXPECT_EQ(IsMenu(file.recent) != 0, c.recentExists);
    if (c.recentExists) {
        EXPECT_EQ(texts(file.recent), c.recent);
    }
    DestroyMenu(file.top);
}

// By command, 2 removes Save, and 12 is found inside Recent, so the search reaches sub-menus. By
// position, 5 is past the last index (4), and 3 is Recent's item, whose deletion also destroys
// Recent.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteMenuCases,
    testing::Values(
        DeleteCase{"ByCommand", 2, MF_BYCOMMAND, TRUE,
                   {"&Open", "", "&Recent", "E&xit"}, {"Alpha", "Beta"}, true},
        DeleteCase{"ByCommandInsideASubMenu", 12, MF_BYCOMMAND, TRUE,
                   {"&Open", "&Save", "", "&Recent", "E&xit"}, {"Alpha"}, true},
        DeleteCase{"ByCommandUnknown", 99, MF_BYCOMMAND, FALSE,
                   {"&Open", "&Save", "", "&Recent", "E&xit"}, {"Alpha", "Beta"}, true},
        DeleteCase{"ByPosition", 2, MF_BYPOSITION, TRUE,
                   {"&Open", "&Save", "&Recent", "E&xit"}, {"Alpha", "Beta"}, true},
        DeleteCase{"ByPositionPastTheEnd", 5, MF_BYPOSITION, FALSE,
                   {"&Open", "&Save", "", "&Recent", "E&xit"}, {"Alpha", "Beta"}, true},
        DeleteCase{"APopUpItemTakesItsSubMenu", 3, MF_BYPOSITION, TRUE,
                   {"&Open", "&Save", "", "E&xit"}, {}, false}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

// Asking twice for one window returns the same handle. A second window gets a menu of its own, so
// editing that copy (removing Close) works on a different handle.
TEST(SystemMenu, IsTheStandardOneAndTheWindowsOwnCopy) {
    std::vector<std::string> itemTexts;
    std::vector<UINT> itemIds;
    HMENU first = 0, again = 0, other = 0;
    withWindow([&](HWND window) {
        first = GetSystemMenu(window, FALSE);
        again = GetSystemMenu(window, FALSE);
        itemTexts = texts(first);
        itemIds = ids(first);
        HWND second = CreateWindow("TestWindow", "Second", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0,
                                   instanceOf(window), nullptr);
        other = GetSystemMenu(second, FALSE);
        DeleteMenu(other, SC_CLOSE, MF_BYCOMMAND);
    });
    EXPECT_NE(first, 0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(itemTexts, (std::vector<std::string>{"&Restore", "&Move", "&Size", "Mi&nimize",
                                                   "Ma&ximize", "", "&Close\tAlt+F4", "",
                                                   "S&witch To..."}));
    EXPECT_EQ(itemIds, (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE,
                                          0, SC_CLOSE, 0, SC_TASKLIST}));
    EXPECT_NE(other, first);
}

// Reverting with TRUE destroys the edited copy, so `before` is no longer a menu. The next request
// builds a fresh standard menu: nine items again, against seven after the two deletions.
TEST(SystemMenu, RevertingGivesAFreshStandardCopy) {
    std::vector<std::string> changed, reverted;
    HMENU before = 0;
    BOOL stillThere = TRUE;
    withWindow([&](HWND window) {
        before = GetSystemMenu(window, FALSE);
        DeleteMenu(before, SC_SIZE, MF_BYCOMMAND);
        DeleteMenu(before, SC_MAXIMIZE, MF_BYCOMMAND);
        changed = texts(GetSystemMenu(window, FALSE));
        GetSystemMenu(window, TRUE);
        stillThere = IsMenu(before);
        reverted = texts(GetSystemMenu(window, FALSE));
    });
    EXPECT_EQ(changed.size(), 7u);
    EXPECT_FALSE(stillThere);
    EXPECT_EQ(reverted.size(), 9u);
}

// A loaded menu hung on the system menu becomes part of it, so DestroyWindow takes both away.
TEST(SystemMenu, GoesWithItsWindowAndItsSubMenusWithIt) {
    HMENU menu = 0, options = 0;
    BOOL menuLeft = TRUE, optionsLeft = TRUE;
    withWindow([&](HWND window) {
        menu = GetSystemMenu(window, FALSE);
        options = LoadMenu(0, "TivorMenu");
        AppendMenu(menu, MF_POPUP, options, "&Options");
        DestroyWindow(window);
        menuLeft = IsMenu(menu);
        optionsLeft = IsMenu(options);
    });
    EXPECT_NE(menu, 0);
    EXPECT_FALSE(menuLeft);
    EXPECT_FALSE(optionsLeft);
}

// The handles start at 1 so that reading 0 proves each call returned 0: a child window, a pop-up
// without WS_SYSMENU and the desktop have no system menu.
TEST(SystemMenu, OnlyWindowsWithOneHaveOne) {
    HMENU child = 1, plain = 1, desktop = 1;
    withWindow([&](HWND window) {
        HWND childWindow = CreateWindow("TestWindow", "", WS_CHILD | WS_SYSMENU, 0, 0, 10, 10,
                                        window, 0, instanceOf(window), nullptr);
        HWND plainWindow = CreateWindow("TestWindow", "", WS_POPUP, 0, 0, 10, 10, 0, 0,
                                        instanceOf(window), nullptr);
        ASSERT_NE(childWindow, 0);
        ASSERT_NE(plainWindow, 0);
        child = GetSystemMenu(childWindow, FALSE);
        plain = GetSystemMenu(plainWindow, FALSE);
        desktop = GetSystemMenu(GetDesktopWindow(), FALSE);
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(desktop, 0);
}

// The resource name matches in any case. Two different instance values (0 and 0x0200) are passed
// for this name in these tests.
TEST(LoadMenu, TivorMenuByAnyCase) {
    HMENU menu = LoadMenu(0x0200, "tivormenu");
    ASSERT_NE(menu, 0);
    EXPECT_EQ(texts(menu), (std::vector<std::string>{"&Setup", "Menu &Editor", "&System Setup", "",
                                                     "Window Actions", "", "&Help",
                                                     "&About Tivor..."}));
    std::vector<UINT> topIds = ids(menu);
    // Slot 4 holds Window Actions' handle, which differs on every load.
    topIds[4] = 0;  // the pop-up's handle
    EXPECT_EQ(topIds, (std::vector<UINT>{26, 27, 24, 0, 0, 0, 10, 25}));
    HMENU actions = submenuAt(menu, 4);
    EXPECT_EQ(texts(actions),
              (std::vector<std::string>{"&Init Windows", "Run &Startup Group", "", "&Close Windows",
                                        "Re&boot System", "Close Windows &Quietly", "",
                                        "Clear All Windows", "Maximize All Windows",
                                        "Minimize All Windows", "Restore All Windows"}));
    EXPECT_EQ(ids(actions), (std::vector<UINT>{18, 12, 0, 15, 20, 14, 0, 17, 21, 22, 23}));
    // Each load is a menu of its own.
    HMENU second = LoadMenu(0x0200, "TIVORMENU");
    EXPECT_NE(second, menu);
    DestroyMenu(menu);
    // Destroying the first load takes its Window Actions sub-menu with it but leaves the second,
    // independent load alive.
    EXPECT_FALSE(IsMenu(actions));
    EXPECT_TRUE(IsMenu(second));
    DestroyMenu(second);
}

// A longer name is not matched by its prefix; an integer resource id and a null name also yield 0.
TEST(LoadMenu, UnknownNamesGiveNothing) {
    EXPECT_EQ(LoadMenu(0x0200, "NoSuchMenu"), 0);
    EXPECT_EQ(LoadMenu(0x0200, "TivorMenuX"), 0);
    EXPECT_EQ(LoadMenu(0x0200, MAKEINTRESOURCE(1)), 0);
    EXPECT_EQ(LoadMenu(0x0200, nullptr), 0);
}
