// The desktop menu, built from the records and popped up in sessions of the
// real program; what opened and what the shell was asked is read off the journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"

using testing_support::MenuItem;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// One record of tivor.ini; an empty workDir writes no WorkDir key.
struct Record {
    std::string title;
    std::string execute;
    std::string workDir{};
};

// tivor.ini holding these records, ids equal to indexes, and any further settings.
std::string menuIni(const std::vector<Record>& records, const std::string& more = "") {
    // Record i is written with id and index i + 1. A closing record with no title comes out as
    // "TitleN=N,".
    std::string titles, actions, dirs;
    for (size_t i = 0; i < records.size(); ++i) {
        std::string n = std::to_string(i + 1);
        titles += "Title" + n + "=" + n + "," + records[i].title + "\n";
        actions += "Execute" + n + "=" + records[i].execute + "\n";
        if (!records[i].workDir.empty()) dirs += "WorkDir" + n + "=" + records[i].workDir + "\n";
    }
    return "[Process]\nMaxIndex=" + std::to_string(records.size()) + "\n[Titles]\n" + titles +
           "[Actions]\n" + actions + "[WorkDir]\n" + dirs + more;
}

// The desktop menus that opened (menu events with Tivor's desktop menu: the
// system menu is told apart by its "&Desktop Menu" item).
std::vector<std::vector<MenuItem>> desktopMenus(const testing_support::Journal& journal) {
    std::vector<std::vector<MenuItem>> menus;
    // Only top-level items are checked for the system menu's item, and any menu that has it is
    // left out.
    for (const auto& event : select(journal, {{"ev", "menu"}})) {
        auto items = event.menuItems();
        bool systemMenu = false;
        for (const auto& item : items) systemMenu |= item.text == "&Desktop Menu";
        if (!systemMenu) menus.push_back(items);
    }
    return menus;
}

std::vector<std::string> texts(const std::vector<MenuItem>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) result.push_back(item.text);
    return result;
}

// Sessions that open the desktop menu through the system menu's command 33.
testing_support::SessionResult openMenu(const std::string& ini, const std::string& then = "dismiss\n") {
    // windows outlives runSession, which gets its path. The script starts, sends system command
    // 33, then runs the then steps.
    TemporaryDirectory windows;
    windows.write("tivor.ini", ini);
    return runSession("start\nsys 33\n" + then, windows.path());
}

// The flag bit the tests expect on an item that opens a sub-menu.
constexpr int64_t kPopup = 0x10;

}  // namespace

// An item's id is 100 plus its record's index: D is record 8, so its id is 108, while A is 102 and
// B is 104. Closing records add no item.
TEST(DesktopMenu, NestedSubMenus) {
    auto session = openMenu(menuIni({{"Tools", "{"}, {"A", "a.exe"}, {"More", "{"}, {"B", "b.exe"},
                                     {"", "}"}, {"C", "c.exe"}, {"", "}"}, {"D", "d.exe"}}));
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto menus = desktopMenus(session.journal);
    ASSERT_EQ(menus.size(), 1u);
    const auto& top = menus[0];
    ASSERT_EQ(texts(top), (std::vector<std::string>{"Tools", "D"}));
    EXPECT_TRUE(top[0].flags & kPopup);
    EXPECT_EQ(top[1].id, 108);
    ASSERT_EQ(texts(top[0].items), (std::vector<std::string>{"A", "More", "C"}));
    EXPECT_EQ(top[0].items[0].id, 102);
    EXPECT_EQ(texts(top[0].items[1].items), (std::vector<std::string>{"B"}));
    EXPECT_EQ(top[0].items[1].items[0].id, 104);
}

// A leading } has nothing to close and adds nothing. The - and | records become items of their
// own, marked by their flags, and B keeps id 105 as the fifth record.
TEST(DesktopMenu, ClosingBraceFirstIsIgnored) {
    auto session = openMenu(menuIni({{"", "}"}, {"A", "a.exe"}, {"-", "-"}, {"", "|"}, {"B", "@About"}}));
    auto menus = desktopMenus(session.journal);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].size(), 4u);
    EXPECT_EQ(menus[0][0].text, "A");
    EXPECT_TRUE(menus[0][1].flags & 0x800);  // separator
    EXPECT_TRUE(menus[0][2].flags & 0x20);   // column break
    EXPECT_EQ(menus[0][3].text, "B");
    EXPECT_EQ(menus[0][3].id, 105);
}

// Neither an empty file nor MaxIndex=0 keeps the menu from opening; it opens with no items.
TEST(DesktopMenu, EmptyStoreGivesAnEmptyMenu) {
    for (const char* ini : {"", "[Process]\nMaxIndex=0\n"}) {
        auto session = openMenu(ini);
        auto menus = desktopMenus(session.journal);
        ASSERT_EQ(menus.size(), 1u) << ini;
        EXPECT_TRUE(menus[0].empty());
    }
}

TEST(DesktopMenu, TwentyFiveLevelsKeepTheLinesAfterTheRefusedLevels) {
    std::vector<Record> records;
    for (int k = 1; k <= 25; ++k) {
        records.push_back({"S" + std::to_string(k), "{"});
        records.push_back({"I" + std::to_string(k), "i.exe"});
    }
    for (int k = 1; k <= 25; ++k) records.push_back({"", "}"});
    records.push_back({"Tail", "tail.exe"});
    auto session = openMenu(menuIni(records));
    auto menus = desktopMenus(session.journal);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(texts(menus[0]), (std::vector<std::string>{"S1", "Tail"}));
    // Tail is record 2 × 25 + 25 + 1 = 76, so its id is 176.
    EXPECT_EQ(menus[0][1].id, 100 + 76);

    const std::vector<MenuItem>* level = &menus[0][0].items;
    // Each of the first 18 levels holds its item and the next sub-menu; after the loop, level
    // points at S19's items.
    for (int k = 1; k < 19; ++k) {
        ASSERT_EQ(level->size(), 2u) << "level " << k;
        EXPECT_EQ((*level)[0].text, "I" + std::to_string(k));
        EXPECT_EQ((*level)[1].text, "S" + std::to_string(k + 1));
        level = &(*level)[1].items;
    }
    // The deepest level there is takes the lines of the levels too deep to open.
    EXPECT_EQ(texts(*level),
              (std::vector<std::string>{"I19", "I20", "I21", "I22", "I23", "I24", "I25"}));
}

// Each choice closes the menu, so sys 33 opens it again before the next one. Runs of spaces
// collapse in params, and a trailing backslash comes off the directory. Show1=3 applies only to
// record 1; the others show as 1.
TEST(DesktopMenu, ChosenProgramLineGoesToTheShell) {
    auto session = openMenu(
        menuIni({{"Tools", "tools.exe  /x   /y", "C:\\TOOLS\\"}, {"Root", "root.exe", "C:\\"},
                 {"Plain", "plain.exe", ""}},
                "[Show]\nShow1=3\n"),
        "choose Tools\nsys 33\nchoose Root\nsys 33\nchoose Plain\n");
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto shell = select(session.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 3u);
    EXPECT_TRUE(shell[0].matches({{"verb", "open"}, {"file", "tools.exe"}, {"params", "/x /y"},
                                  {"dir", "C:\\TOOLS"}, {"show", 3}}));
    EXPECT_TRUE(shell[1].matches({{"file", "root.exe"}, {"dir", "C:"}, {"show", 1}}));
    EXPECT_TRUE(shell[2].matches({{"file", "plain.exe"}, {"params", ""}, {"dir", ""}}));
}

// The shell is still called, with an empty file, and the test wants a result of 32 or less.
TEST(DesktopMenu, EmptyExecuteLineAsksTheShellForNothingAndFails) {
    auto session = openMenu(menuIni({{"Nothing", ""}}), "choose Nothing\n");
    auto shell = select(session.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_EQ(shell[0].text("file"), "");
    EXPECT_LE(shell[0].number("result"), 32);
}

// Section and key are written in lower case. The session only starts, and the test wants exactly
// one exit event, with code 0.
TEST(DesktopMenu, TheLargestLineCountStillEnds) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[process]\nmaxindex=32767\n");
    auto result = runSession("start\n", windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(select(result.journal, {{"ev", "exit"}, {"code", 0}}).size(), 1u);
}
