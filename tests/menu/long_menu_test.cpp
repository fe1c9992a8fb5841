// A desktop menu of 999 lines on a 640x480 screen: it shows as tall as the
// screen and scrolls, and its last line can be reached and chosen with the
// scroll arrow, the wheel and the keys.  What was chosen is read off the journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"

using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

constexpr int kLines = 999;

struct Record {
    std::string title;
    std::string execute;
};

// Lines "Item 1" .. "Item 999", starting item1.exe .. item999.exe.
std::vector<Record> plainLines() {
    std::vector<Record> records;
    for (int i = 1; i <= kLines; ++i)
        records.push_back({"Item " + std::to_string(i), "item" + std::to_string(i) + ".exe"});
    return records;
}

std::string menuIni(const std::vector<Record>& records) {
    std::string titles, actions;
    for (size_t i = 0; i < records.size(); ++i) {
        std::string n = std::to_string(i + 1);
        titles += "Title" + n + "=" + n + "," + records[i].title + "\n";
        actions += "Execute" + n + "=" + records[i].execute + "\n";
    }
    return "[Process]\nMaxIndex=" + std::to_string(records.size()) + "\n[Titles]\n" + titles +
           "[Actions]\n" + actions;
}

std::string longMenuIni() { return menuIni(plainLines()); }

// The menu opens at the cursor, 100,100; kept on the 480-line screen, it runs
// from the top to the bottom.  Its down arrow lies in the strip at the bottom,
// and the last line, once scrolled to, just above that strip.
constexpr const char* kOpenTheMenu = "start\ncursor 100 100\nsys 33\n";
constexpr const char* kOnTheDownArrow = "cursor 130 472\n";
constexpr const char* kOnTheUpArrow = "cursor 130 6\n";
constexpr const char* kClickTheLastLine = "click LBUTTON 130 464\n";

std::string startedFile(const std::string& ini, const std::string& script) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", ini);
    auto session = runSession(script, windows.path());
    EXPECT_EQ(session.exitStatus, 0) << session.errors;
    auto shell = select(session.journal, {{"ev", "shell"}});
    if (shell.size() != 1) return "(" + std::to_string(shell.size()) + " programs started)";
    return shell[0].text("file");
}

std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line;
    return lines;
}

}  // namespace

TEST(LongMenu, ShowsAsTallAsTheScreen) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", longMenuIni());
    auto session = runSession(std::string(kOpenTheMenu) + "screenshot " + windows.file("menu.png") +
                                  " menu\ndismiss\n",
                              windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto shots = select(session.journal, {{"ev", "screenshot"}});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].number("height"), 480);
    EXPECT_GT(shots[0].number("width"), 0);
}

TEST(LongMenu, TheLastLineIsReachedAndChosenWithTheMouse) {
    struct Way {
        const char* name;
        std::string scrolling;
    };
    const Way ways[] = {
        {"resting on the down arrow", std::string(kOnTheDownArrow) + "wait 20000\n"},
        {"the wheel", "cursor 130 300\nwheel DOWN 400\n"},
        {"the wheel, a notch at a time", "cursor 130 300\n" + repeated("wheel DOWN\n", 340)},
        {"down, a little up, down again",
         std::string(kOnTheDownArrow) + "wait 20000\n" + kOnTheUpArrow + "wait 100\n" +
             kOnTheDownArrow + "wait 1000\n"},
    };
    for (const Way& way : ways)
        EXPECT_EQ(startedFile(longMenuIni(), kOpenTheMenu + way.scrolling + kClickTheLastLine),
                  "item999.exe")
            << way.name;
}

TEST(LongMenu, ScrollingBackToTheTopReachesTheFirstLine) {
    std::string toTheEnd = std::string(kOnTheDownArrow) + "wait 20000\n";
    EXPECT_EQ(startedFile(longMenuIni(), kOpenTheMenu + toTheEnd + kOnTheUpArrow +
                                             "wait 20000\nclick LBUTTON 130 16\n"),
              "item1.exe");
    EXPECT_EQ(startedFile(longMenuIni(), kOpenTheMenu + toTheEnd + "cursor 130 300\nwheel UP 400\n" +
                                             "click LBUTTON 130 16\n"),
              "item1.exe");
}

TEST(LongMenu, ArrowsDoNotChooseAndAClickOnThemKeepsTheMenuOpen) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", longMenuIni());
    auto session = runSession(std::string(kOpenTheMenu) + "click LBUTTON 130 472\nclick LBUTTON 130 6\n" +
                                  "screenshot " + windows.file("menu.png") + " menu\ndismiss\n",
                              windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    EXPECT_TRUE(select(session.journal, {{"ev", "shell"}}).empty());
    auto shots = select(session.journal, {{"ev", "screenshot"}});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].number("height"), 480);  // the menu was still open
}

TEST(LongMenu, TheLastLineIsReachedAndChosenWithTheKeys) {
    struct Way {
        const char* name;
        std::string keys;
    };
    const Way ways[] = {
        {"End", "key END\n"},
        {"Up from nothing highlighted goes round to the end", "key UP\n"},
        {"Home, then Up goes round", "key HOME\nkey UP\n"},
        {"Page Down until it stops", repeated("key NEXT\n", 60)},
        {"Page Down, Page Up, End", "key NEXT\nkey NEXT\nkey PRIOR\nkey END\n"},
        {"Down, round the whole menu and back", repeated("key DOWN\n", kLines * 2)},
    };
    for (const Way& way : ways)
        EXPECT_EQ(startedFile(longMenuIni(), kOpenTheMenu + way.keys + "key RETURN\n"),
                  "item999.exe")
            << way.name;
    EXPECT_EQ(startedFile(longMenuIni(), std::string(kOpenTheMenu) + "key END\nkey HOME\nkey RETURN\n"),
              "item1.exe");
}

// After the keys scrolled to the end, the line under the pointer is the last
// one: the mouse and the keys agree on what is shown.
TEST(LongMenu, TheKeysScrollWhatTheMouseFinds) {
    EXPECT_EQ(startedFile(longMenuIni(), std::string(kOpenTheMenu) + "key END\n" + kClickTheLastLine),
              "item999.exe");
}

TEST(LongMenu, ASubMenuAtTheEndOpensBesideItsLine) {
    // The last three records: a sub-menu "More" holding "Deep".
    auto records = plainLines();
    records[996] = {"More", "{"};
    records[997] = {"Deep", "deep.exe"};
    records[998] = {"", "}"};
    std::string ini = menuIni(records);
    EXPECT_EQ(startedFile(ini, std::string(kOpenTheMenu) + "key END\nkey RIGHT\nkey RETURN\n"),
              "deep.exe");
    // Pointed at with the mouse once scrolled there, it opens, and its line is chosen.
    EXPECT_EQ(startedFile(ini, std::string(kOpenTheMenu) + kOnTheDownArrow + "wait 20000\n" +
                                   "cursor 130 464\nchoose Deep\n"),
              "deep.exe");
}

TEST(LongMenu, ColumnsScrollTogether) {
    // A column break halfway: two columns, each taller than the screen.
    auto records = plainLines();
    records[499] = {"", "|"};
    std::string ini = menuIni(records);
    EXPECT_EQ(startedFile(ini, std::string(kOpenTheMenu) + "key END\nkey RETURN\n"), "item999.exe");
    EXPECT_EQ(startedFile(ini, std::string(kOpenTheMenu) + "key HOME\nkey RETURN\n"), "item1.exe");
}
