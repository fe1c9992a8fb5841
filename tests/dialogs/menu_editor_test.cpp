// The Menu Editor, from the Options menu: the records as an indented list, the
// selected one in the fields, and the commands that change tivor.ini at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"

using testing_support::dialogChecked;
using testing_support::dialogSelection;
using testing_support::dialogLines;
using testing_support::dialogText;
using testing_support::indexOf;
using testing_support::JournalEvent;
using testing_support::runSession;
using testing_support::select;
using testing_support::SessionResult;
using testing_support::TemporaryDirectory;

namespace {

// One menu line as menuIni writes it. show 0 writes no Show key at all.
struct Record {
    std::string title;
    std::string execute;
    int show = 0;  // 0: none stored
};

// A tivor.ini holding these records, record i with id i.
std::string menuIni(const std::vector<Record>& records, const std::string& process = "") {
    // Record i (counting from 1) gets id i, so Title and Execute keys match. For example, kSix's
    // third record gives "Title3=3,More" and "Execute3={".
    std::string titles = "[Titles]\n", actions = "[Actions]\n", shows = "[Show]\n";
    for (size_t i = 0; i < records.size(); ++i) {
        std::string n = std::to_string(i + 1);
        titles += "Title" + n + "=" + n + "," + records[i].title + "\n";
        actions += "Execute" + n + "=" + records[i].execute + "\n";
        // Only a nonzero show writes a Show key, so valueOf sees "(none)" for the others.
        if (records[i].show) shows += "Show" + n + "=" + std::to_string(records[i].show) + "\n";
    }
    // By default NextID equals the last id in use; five records give NextID=5, and the New
    // Sub-Menu test then sees ids 6 and 7. A non-empty process string replaces the whole section,
    // so it must carry its own "[Process]" header.
    std::string head = process.empty() ? "[Process]\nMaxIndex=" + std::to_string(records.size()) +
                                             "\nNextID=" + std::to_string(records.size()) + "\n"
                                       : process;
    return head + titles + actions + shows;
}

// Opens the editor on the menu and runs the script in it.
SessionResult edit(TemporaryDirectory& windows, const std::string& ini, const std::string& script) {
    // Overwrites tivor.ini on each call; "sys 27" is the Options command that opens the Menu
    // Editor.
    windows.write("tivor.ini", ini);
    return runSession("start\nsys 27\n" + script, windows.path());
}

// The editor's Edit menu opened with Alt+E, and the item chosen.
std::string editMenu(const std::string& item) {
    // MENU is held down while E is pressed, which is Alt+E.
    return "down MENU\nkey E\nup MENU\nchoose " + item + "\n";
}

// One dialog-state event per "dlg-dump" line, in the order the script dumps.
std::vector<JournalEvent> dumps(const SessionResult& result) {
    return select(result.journal, {{"ev", "dialog-state"}});
}

// Matches only a key that follows a newline and is followed by "=", so "Title1" never matches
// "Title10". A section header always precedes the keys, so the newline is there. It returns the
// rest of that line: for "\nTitle1=1,A\n", start is just past "Title1=" and the result is "1,A".
// Only the first match counts.
std::string valueOf(const TemporaryDirectory& windows, const std::string& key) {
    std::string text = windows.read("tivor.ini");
    size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "(none)";
    size_t start = at + key.size() + 2;
    return text.substr(start, text.find('\n', start) - start);
}

// Two sub-menus, one inside the other, so lines sit at depths 0, 1 and 2.
const std::vector<Record> kSix = {{"Tools", "{"},      {"Editor", "notepad.exe"},
                                  {"More", "{"},       {"About", "@About"},
                                  {"End of More", "}"}, {"End of Tools", "}"}};

}  // namespace

// The ini is empty. 69 is the record list, where -1 means no selection, and 57 is the function
// field offering 24 entries. Clicking 39 adds a record that is written to the file at once.
TEST(MenuEditor, OnAnEmptyMenuShowsNothingAndNewMenuItemMakesTheFirstRecord) {
    TemporaryDirectory windows;
    auto result = edit(windows, "", "dlg-dump\ndlg-click 39\ndlg-dump\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].text("name"), "MenuEditor");
    EXPECT_TRUE(dialogLines(states[0], 69).empty());
    EXPECT_EQ(dialogSelection(states[0], 69), -1);
    // The functions and line kinds are offered from the start, for the first lines.
    EXPECT_EQ(dialogLines(states[0], 57).size(), 24u);
    EXPECT_EQ(dialogLines(states[1], 69), std::vector<std::string>{"New Item"});
    EXPECT_EQ(dialogSelection(states[1], 69), 0);
    EXPECT_EQ(dialogLines(states[1], 57).size(), 24u);
    EXPECT_EQ(valueOf(windows, "Title1"), "1,New Item");
    EXPECT_EQ(valueOf(windows, "MaxIndex"), "1");
}

// Each level of sub-menu indents by four spaces. A closing line stands at the depth of its opening
// line, not of the lines inside it. The first record is selected and fills the title (54) and
// function (57) fields.
TEST(MenuEditor, ListsTheRecordsIndentedBySubMenuDepth) {
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni(kSix), "dlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogLines(states[0], 69),
              (std::vector<std::string>{"Tools", "    Editor", "    More", "        About",
                                        "    End of More", "End of Tools"}));
    EXPECT_EQ(dialogSelection(states[0], 69), 0);
    EXPECT_EQ(dialogLines(states[0], 57).size(), 24u);
    EXPECT_EQ(dialogLines(states[0], 57).back(), "} End SubMenu");
    // The first record in the fields.
    EXPECT_EQ(dialogText(states[0], 54), "Tools");
    EXPECT_EQ(dialogText(states[0], 57), "{ Begin Sub-Menu");
}

namespace {

// A raw tivor.ini and the list lines it must show.
struct ListCase {
    const char* name;
    std::string ini;
    std::vector<std::string> lines;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class MenuEditorList : public testing::TestWithParam<ListCase> {};

}  // namespace

TEST_P(MenuEditorList, ShowsEachRecordAsItsLine) {
    TemporaryDirectory windows;
    auto states = dumps(edit(windows, GetParam().ini, "dlg-dump\n"));
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogLines(states[0], 69), GetParam().lines);
}

// A "-" line shows as dashes and a "|" line as "|" whatever its title. Only the text before a
// second comma in a Title value shows. Ids "07" and "7" are separate keys, so Execute07 opens a
// sub-menu around Seven. After a "}" with no opening line, no later line is indented, not even
// after the "{".
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuEditorList,
    testing::Values(
        ListCase{"Separators", menuIni({{"a", "-"}, {"b", "|"}, {"c", "{"}, {"d", "-"}, {"e", "}"}}),
                 {"------------", "|", "c", "    ------------", "e"}},
        ListCase{"TitleWithAComma",
                 "[Process]\nMaxIndex=1\n[Titles]\nTitle1=3,Mail, news\n[Actions]\nExecute3=x\n",
                 {"Mail"}},
        ListCase{"IdWithALeadingZero",
                 "[Process]\nMaxIndex=2\n[Titles]\nTitle1=07,Clock\nTitle2=7,Seven\n"
                 "[Actions]\nExecute07={\nExecute7=x\n",
                 {"Clock", "    Seven"}},
        ListCase{"ClosingWithoutOpening", menuIni({{"a", "}"}, {"b", "x"}, {"c", "{"}, {"d", "y"}}),
                 {"a", "b", "c", "d"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

// Select C (index 2), name the new sub-menu Games and click 38. The opening and closing records go
// in after C and take ids 6 and 7. D and E move to positions 6 and 7 but keep their ids 4 and 5,
// and the selection moves to Games.
TEST(MenuEditor, NewSubMenuOpensAndClosesItAfterTheSelectedLine) {
    TemporaryDirectory windows;
    std::vector<Record> five = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}};
    auto result = edit(windows, menuIni(five),
                       "dlg-select 69 2\ndlg-text 54 Games\ndlg-click 38\ndlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogLines(states[0], 69),
              (std::vector<std::string>{"A", "B", "C", "Games", "End of Games", "D", "E"}));
    EXPECT_EQ(dialogSelection(states[0], 69), 3);
    EXPECT_EQ(valueOf(windows, "Title4"), "6,Games");
    EXPECT_EQ(valueOf(windows, "Execute6"), "{");
    EXPECT_EQ(valueOf(windows, "Title5"), "7,End of Games");
    EXPECT_EQ(valueOf(windows, "Execute7"), "}");
    EXPECT_EQ(valueOf(windows, "Title6"), "4,D");
    EXPECT_EQ(valueOf(windows, "Title7"), "5,E");
    EXPECT_EQ(valueOf(windows, "MaxIndex"), "7");
}

// Big stores Show 3, which checks button 72. Clicking 37 inserts a copy after it with new id 4 and
// the same program, but no Show4 is written. Selecting the copy then shows 71 checked instead of
// 72.
TEST(MenuEditor, DuplicateOfAMaximizedRecordReadsBackNormal) {
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a"}, {"Big", "big.exe", 3}, {"C", "c"}}),
                       "dlg-select 69 1\ndlg-dump\ndlg-click 37\ndlg-dump\ndlg-select 69 2\ndlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(dialogChecked(states[0], 72), 1);
    EXPECT_EQ(dialogLines(states[1], 69), (std::vector<std::string>{"A", "Big", "Big", "C"}));
    EXPECT_EQ(dialogSelection(states[1], 69), 2);
    EXPECT_EQ(valueOf(windows, "Title3"), "4,Big");
    EXPECT_EQ(valueOf(windows, "Execute4"), "big.exe");
    EXPECT_EQ(valueOf(windows, "Show4"), "(none)");
    EXPECT_EQ(dialogChecked(states[2], 71), 1);
    EXPECT_EQ(dialogChecked(states[2], 72), 0);
}

namespace {

// typing is the script run on record B before saving. execute is the value of the single Execute2
// write in the journal, and show is what Show2 holds afterwards.
struct SaveCase {
    const char* name;
    const char* typing;
    const char* execute;  // the execute line stored
    const char* show;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class MenuEditorSave : public testing::TestWithParam<SaveCase> {};

}  // namespace

// B starts with Show 2 and is selected, and 28 is the button that stores the fields. The ASSERT
// also proves Execute2 is written exactly once.
TEST_P(MenuEditorSave, StoresTheFieldsInTheSelectedRecord) {
    const SaveCase& c = GetParam();
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a.exe"}, {"B", "b.exe", 2}}),
                       std::string("dlg-select 69 1\n") + c.typing + "dlg-click 28\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto writes = select(result.journal, {{"ev", "profile"}, {"key", "Execute2"}});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].text("value"), c.execute);
    EXPECT_EQ(valueOf(windows, "Show2"), c.show);
    EXPECT_EQ(valueOf(windows, "Title2"), "2,New title");
}

// The stored line is the function field, a blank, then the program field. An empty program
// therefore leaves "{ Begin Sub-Menu " with its trailing blank. Checking 71 stores 1 and checking
// 73 stores 7, while the unchanged buttons keep B's 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuEditorSave,
    testing::Values(
        SaveCase{"AProgram", "dlg-text 54 New title\ndlg-text 55 xterm -e top\n", "xterm -e top", "2"},
        SaveCase{"BeginSubMenu", "dlg-text 54 New title\ndlg-text 55 \ndlg-text 57 { Begin Sub-Menu\n",
                 "{ Begin Sub-Menu ", "2"},
        SaveCase{"GroupWithAPath",
                 "dlg-text 54 New title\ndlg-text 57 @Group\ndlg-text 55 c:\\windows\\main.grp\n",
                 "@Group c:\\windows\\main.grp", "2"},
        SaveCase{"NormalChecked", "dlg-text 54 New title\ndlg-check 71 1\n", "b.exe", "1"},
        SaveCase{"MinimizedNotActive", "dlg-text 54 New title\ndlg-check 73 1\n", "b.exe", "7"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

// A show state with no button of its own leaves the buttons as the record
// before left them; saving then stores what they show.
TEST(MenuEditor, AShowStateWithoutAButtonKeepsTheButtonsOfTheRecordBefore) {
    // B's stored value 4 checks no button, so 72 stays checked from A. Saving B then writes A's 3
    // into Show2.
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a", 3}, {"B", "b", 4}}),
                       "dlg-select 69 1\ndlg-dump\ndlg-click 28\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogChecked(states[0], 72), 1);
    EXPECT_EQ(valueOf(windows, "Show2"), "3");
}

// Only a line the user picked is ever deleted.
TEST(MenuEditor, DeleteRemovesTheSelectedLineAndNothingWithoutOne) {
    // C is the last line; deleting it leaves no selection. The second click on 41 therefore has
    // nothing selected and removes nothing. A keeps its key and MaxIndex drops to 2.
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a"}, {"B", "b"}, {"C", "c"}}),
                       "dlg-select 69 2\ndlg-click 41\ndlg-dump\ndlg-click 41\ndlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(dialogLines(states[0], 69), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(dialogSelection(states[0], 69), -1) << "the last line went";
    EXPECT_EQ(dialogLines(states[1], 69), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(valueOf(windows, "Title1"), "1,A");
    EXPECT_EQ(valueOf(windows, "MaxIndex"), "2");
}

// A hand-edited NextID behind the ids in use: the new record takes an id no
// line uses, and no other line's program is touched.
TEST(MenuEditor, ANewRecordNeverTakesAnIdALineUses) {
    // NextID is 1 while ids 1 to 3 are in use. The new record goes in after the selected first
    // line and gets id 4, the first one no line uses, and NextID becomes 4. Execute2 still holding
    // b.exe shows the new record did not take id 2, and B moved to Title3 with its id.
    TemporaryDirectory windows;
    auto result = edit(windows,
                       menuIni({{"A", "a.exe"}, {"B", "b.exe"}, {"C", "c.exe"}},
                               "[Process]\nMaxIndex=3\nNextID=1\n"),
                       "dlg-click 39\n");
    EXPECT_EQ(valueOf(windows, "Title2"), "4,New Item");
    EXPECT_EQ(valueOf(windows, "Execute2"), "b.exe");
    EXPECT_EQ(valueOf(windows, "Title3"), "2,B");
    EXPECT_EQ(valueOf(windows, "NextID"), "4");
}

// Closing the editor rebuilds the desktop menu from the file.
TEST(MenuEditor, ClosingReloadsTheMenu) {
    // After a record is added, 2 closes the editor and "sys 33" opens the desktop menu. The last
    // menu event holds the rebuilt two items.
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a"}}), "dlg-click 39\ndlg-click 2\nsys 33\n");
    auto menus = select(result.journal, {{"ev", "menu"}});
    ASSERT_FALSE(menus.empty());
    auto items = menus.back().menuItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].text, "New Item");
}

// Alt+H opens the editor's Help menu, whose first item is "&Index\tF1". Choosing "About..." opens
// no second dialog, and the later dump shows the editor still open.
TEST(MenuEditor, TheHelpMenuDoesNothing) {
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a"}}),
                       "down MENU\nkey H\nup MENU\nchoose About...\ndlg-dump\n");
    auto menus = select(result.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].menuItems().front().text, "&Index\tF1");
    EXPECT_EQ(select(result.journal, {{"ev", "dialog"}, {"op", "open"}}).size(), 1u);
    EXPECT_EQ(dumps(result).size(), 1u) << "the editor is still open";
}

// Dropping two files on 55 keeps the first. Dropping on 56 keeps the file's directory with its
// trailing separator. Drops on the title field (54) and the list (69) change nothing.
TEST(MenuEditor, FilesDroppedOnTheProgramAndWorkDirectoryFields) {
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a"}}),
                       "dlg-drop 55 C:\\WINDOWS\\NOTEPAD.EXE D:\\OTHER.EXE\n"
                       "dlg-drop 56 C:\\WINDOWS\\NOTEPAD.EXE\n"
                       "dlg-drop 54 C:\\ELSE.EXE\ndlg-drop 69 C:\\ELSE.EXE\ndlg-dump\n"
                       "dlg-drop 56 /home/someone/projects/launchers/a-long-directory-name/tools/bin/tool\n"
                       "dlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(dialogText(states[0], 55), "C:\\WINDOWS\\NOTEPAD.EXE");
    EXPECT_EQ(dialogText(states[0], 56), "C:\\WINDOWS\\");
    EXPECT_EQ(dialogText(states[0], 54), "A");
    EXPECT_EQ(dialogLines(states[0], 69), std::vector<std::string>{"A"});
    // The whole directory, however long: a Linux path is not held to DOS's widths.
    EXPECT_EQ(dialogText(states[1], 56), "/home/someone/projects/launchers/a-long-directory-name/tools/bin/");
}

// Selecting 0 to 4 of "notepad" and cutting leaves "pad" and puts "note" on the clipboard.
// Selecting all of 57 (0 to -1) and pasting puts "note" there. Characters 1 to 3 of "Pad" copy
// "ad". Only the cut and the copy write clipboard events.
TEST(MenuEditor, CutCopyAndPasteWorkOnTheFieldLastUsed) {
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"Pad", "notepad"}}),
                       "dlg-sel 55 0 4\n" + editMenu("Cut") + "dlg-sel 57 0 -1\n" +
                           editMenu("Paste") + "dlg-sel 54 1 3\n" + editMenu("Copy") + "dlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogText(states[0], 55), "pad");
    EXPECT_EQ(dialogText(states[0], 57), "note");
    EXPECT_EQ(dialogText(states[0], 54), "Pad");
    auto clipboard = select(result.journal, {{"ev", "clipboard"}});
    ASSERT_EQ(clipboard.size(), 2u);
    EXPECT_EQ(clipboard[0].text("text"), "note");
    EXPECT_EQ(clipboard[1].text("text"), "ad");
}

// The function field holds "@Help" from the stored line. Characters 1 to 5 cut "Help" and leave
// "@".
TEST(MenuEditor, CutInTheFunctionFieldTakesItsSelection) {
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"Help", "@Help app.hlp"}}),
                       "dlg-sel 57 1 5\n" + editMenu("Cut") + "dlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogText(states[0], 57), "@");
    auto clipboard = select(result.journal, {{"ev", "clipboard"}});
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0].text("text"), "Help");
}

// Before the person has used an entry field, the clipboard commands do
// nothing: the editor filling the fields with the first line is no use of them.
TEST(MenuEditor, ClipboardCommandsNeedAFieldUsedFirst) {
    // "clipboard hello" itself writes the one clipboard event, so neither Paste nor Copy adds one,
    // and no field changes.
    for (bool emptyMenu : {true, false}) {
        SCOPED_TRACE(emptyMenu ? "an empty menu" : "a menu of one line");
        TemporaryDirectory windows;
        auto result = edit(windows, emptyMenu ? "" : menuIni({{"Pad", "notepad"}}),
                           "clipboard hello\n" + editMenu("Paste") + editMenu("Copy") + "dlg-dump\n");
        auto states = dumps(result);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(dialogText(states[0], 54), emptyMenu ? "" : "Pad");
        EXPECT_EQ(dialogText(states[0], 55), emptyMenu ? "" : "notepad");
        EXPECT_EQ(dialogText(states[0], 56), "");
        EXPECT_EQ(dialogText(states[0], 57), "");
        EXPECT_EQ(select(result.journal, {{"ev", "clipboard"}}).size(), 1u);
    }
}

// Typing in a field makes it the one last used, as a click on it does.
TEST(MenuEditor, TypingInAFieldMakesItTheOneThePasteGoesTo) {
    // The pasted text lands after the typed "x", giving "x/srv", and the program field is left
    // alone.
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"Pad", "notepad"}}),
                       "clipboard /srv\ndlg-text 56 x\n" + editMenu("Paste") + "dlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogText(states[0], 56), "x/srv");
    EXPECT_EQ(dialogText(states[0], 55), "notepad");
}

// 42 opens Browse and 2 cancels it. The program field is unchanged and keeps the focus.
TEST(MenuEditor, BrowseCancelledLeavesTheFieldWithTheFocus) {
    TemporaryDirectory windows;
    auto result = edit(windows, menuIni({{"A", "a.exe"}}), "dlg-click 42\ndlg-click 2\ndlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogText(states[0], 55), "a.exe");
    EXPECT_EQ(states[0].number("focus"), 55);
}

// system.ini maps drive C to the temporary directory, where tool.exe exists. The name is typed
// into 1152 of the browse dialog and OK (1) is pressed, and the program field receives the name in
// upper case.
TEST(MenuEditor, BrowseFillsTheProgramField) {
    TemporaryDirectory windows;
    windows.write("system.ini", "[tivor]\ndrive.C=" + windows.path() + "\n");
    windows.write("tool.exe", "");
    auto result = edit(windows, menuIni({{"A", "a.exe"}}),
                       "dlg-click 42\ndlg-text 1152 c:\\tool.exe\ndlg-click 1\ndlg-dump\n");
    auto states = dumps(result);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogText(states[0], 55), "C:\\TOOL.EXE");
}
