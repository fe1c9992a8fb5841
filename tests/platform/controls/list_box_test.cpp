// The list box: what it answers a program's messages, how a person selects
// with the mouse and the keyboard, and what its parent is told.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "list_box_fixture.h"

using namespace list_box_fixture;

namespace {

// ------------------------------------------------------------ the program's messages

std::vector<std::string> linesOf(HWND list) {
    // Reads every line back in order: LB_GETCOUNT gives how many, then LB_GETTEXT copies each into
    // a zeroed 256-byte buffer. That is enough because the GetText test below shows at most 255
    // characters and a NUL are ever written.
    std::vector<std::string> lines;
    auto count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char buffer[256] = {};
        // The line's index goes in wParam and the buffer's address goes in lParam as a far
        // pointer, just as the table passes its text.
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), FarPointer(buffer));
        lines.emplace_back(buffer);
    }
    return lines;
}

// One row of the message table. It gives the style and starting lines of the list, the single
// message to send with its wParam and text, the answer expected, and the lines the list must hold
// afterwards.
struct MessageCase {
    const char* name;
    LONG style;
    std::vector<std::string> lines;
    UINT message;
    WPARAM wParam;
    const char* text;  // lParam: a far pointer to it, or 0
    // The answer SendMessage must return, such as an index, a count, LB_OKAY or LB_ERR.
    LRESULT result;
    // The lines read back with linesOf after the message. Rows that must not change the list
    // repeat their starting lines here.
    std::vector<std::string> after;
};

// Lets gtest name a failing row by its name instead of printing the struct's bytes.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class ListBoxMessages : public testing::TestWithParam<MessageCase> {};

// Both the answer and the lines are taken inside the callback that withList hands the list to, so
// each row sees a newly made list with only its own lines.
TEST_P(ListBoxMessages, AnswerAndLines) {
    const MessageCase& c = GetParam();
    LRESULT result = 0;
    std::vector<std::string> after;
    withList(c.style, c.lines, [&](HWND list) {
        // A row with no text sends an lParam of 0. The rows named "WithoutText" use this to check
        // that the list refuses with LB_ERR.
        result = SendMessage(list, c.message, c.wParam, c.text ? FarPointer(c.text) : 0);
        after = linesOf(list);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(after, c.after);
}

// The 16-bit form of -1 as a wParam. The rows show what it means to each message: search from the
// start for LB_FINDSTRING, append for LB_INSERTSTRING, and clear the selection for LB_SETCURSEL,
// which still answers LB_ERR.
constexpr WPARAM kMinusOne = 0xFFFF;
// Starting lines for the rows where only the answer matters, or where a failing message must leave
// the list as it was.
const std::vector<std::string> kAbc = {"a", "b", "c"};

// Worked examples. A sorted add compares without case, so "banana" lands between "apple" and
// "Cherry" at 1, and "FIG" goes after its equal "Fig", also at 1. LB_FINDSTRING begins after
// wParam and wraps: from 2, "b" skips "Cherry" and "Apple" and finds "Banana" at 1, and from 2 in
// three lines the start line itself, "Cherry", is tried last. LB_DELETESTRING answers the lines
// left, and inserting at index 2 of two lines appends while 3 fails.
INSTANTIATE_TEST_SUITE_P(
    Table, ListBoxMessages,
    testing::Values(
        MessageCase{"AddAppends", 0, {"b", "a"}, LB_ADDSTRING, 0, "c", 2, {"b", "a", "c"}},
        MessageCase{"AddToEmpty", 0, {}, LB_ADDSTRING, 0, "only", 0, {"only"}},
        MessageCase{"SortedAddIgnoresCase", LBS_SORT, {"Cherry", "apple"}, LB_ADDSTRING, 0,
                    "banana", 1, {"apple", "banana", "Cherry"}},
        MessageCase{"SortedAddGoesAfterItsEquals", LBS_SORT, {"Fig", "grape"}, LB_ADDSTRING, 0,
                    "FIG", 1, {"Fig", "FIG", "grape"}},
        MessageCase{"AddWithoutTextFails", 0, {"a"}, LB_ADDSTRING, 0, nullptr, LB_ERR, {"a"}},
        MessageCase{"InsertBefore", 0, {"a", "c"}, LB_INSERTSTRING, 1, "b", 1, {"a", "b", "c"}},
        MessageCase{"InsertMinusOneAppends", 0, {"a", "b"}, LB_INSERTSTRING, kMinusOne, "z", 2,
                    {"a", "b", "z"}},
        MessageCase{"InsertAtTheEnd", 0, {"a", "b"}, LB_INSERTSTRING, 2, "z", 2, {"a", "b", "z"}},
        MessageCase{"InsertDoesNotSort", LBS_SORT, {"a", "c"}, LB_INSERTSTRING, 0, "z", 0,
                    {"z", "a", "c"}},
        MessageCase{"InsertPastTheEndFails", 0, {"a", "b"}, LB_INSERTSTRING, 3, "z", LB_ERR,
                    {"a", "b"}},
        MessageCase{"DeleteAnswersTheLinesLeft", 0, kAbc, LB_DELETESTRING, 1, nullptr, 2,
                    {"a", "c"}},
        MessageCase{"DeleteOutOfRangeFails", 0, kAbc, LB_DELETESTRING, 3, nullptr, LB_ERR, kAbc},
        MessageCase{"ResetEmpties", 0, kAbc, LB_RESETCONTENT, 0, nullptr, LB_OKAY, {}},
        MessageCase{"Count", 0, kAbc, LB_GETCOUNT, 0, nullptr, 3, kAbc},
        MessageCase{"TextLength", 0, {"a", "banana"}, LB_GETTEXTLEN, 1, nullptr, 6, {"a", "banana"}},
        MessageCase{"TextLengthOutOfRange", 0, kAbc, LB_GETTEXTLEN, 3, nullptr, LB_ERR, kAbc},
        MessageCase{"FindFromTheStart", 0, {"Apple", "Banana", "blueberry", "Cherry"},
                    LB_FINDSTRING, kMinusOne, "b", 1, {"Apple", "Banana", "blueberry", "Cherry"}},
        MessageCase{"FindAfterAMatchIgnoringCase", 0, {"Apple", "Banana", "blueberry", "Cherry"},
                    LB_FINDSTRING, 1, "BL", 2, {"Apple", "Banana", "blueberry", "Cherry"}},
        MessageCase{"FindGoesRoundPastTheEnd", 0, {"Apple", "Banana", "blueberry", "Cherry"},
                    LB_FINDSTRING, 2, "b", 1, {"Apple", "Banana", "blueberry", "Cherry"}},
        MessageCase{"FindComesBackToTheStart", 0, {"Apple", "Banana", "Cherry"}, LB_FINDSTRING, 2,
                    "cher", 2, {"Apple", "Banana", "Cherry"}},
        MessageCase{"FindNothing", 0, {"Apple", "Banana"}, LB_FINDSTRING, kMinusOne, "x", LB_ERR,
                    {"Apple", "Banana"}},
        MessageCase{"FindALongerPrefixThanTheLine", 0, {"Ap"}, LB_FINDSTRING, kMinusOne, "Apple",
                    LB_ERR, {"Ap"}},
        MessageCase{"FindWithoutTextFails", 0, {"Apple"}, LB_FINDSTRING, kMinusOne, nullptr, LB_ERR,
                    {"Apple"}},
        MessageCase{"SelectAnswersTheIndex", 0, kAbc, LB_SETCURSEL, 1, nullptr, 1, kAbc},
        MessageCase{"SelectOutOfRangeFails", 0, kAbc, LB_SETCURSEL, 3, nullptr, LB_ERR, kAbc},
        MessageCase{"SelectMinusOneAnswersAnError", 0, kAbc, LB_SETCURSEL, kMinusOne, nullptr,
                    LB_ERR, kAbc},
        MessageCase{"NoSelection", 0, kAbc, LB_GETCURSEL, 0, nullptr, LB_ERR, kAbc},
        MessageCase{"TopIndexOutOfRangeFails", 0, kAbc, LB_SETTOPINDEX, 3, nullptr, LB_ERR, kAbc},
        MessageCase{"TopIndex", 0, kAbc, LB_SETTOPINDEX, 2, nullptr, LB_OKAY, kAbc},
        MessageCase{"DialogCode", 0, kAbc, WM_GETDLGCODE, 0, nullptr,
                    DLGC_WANTARROWS | DLGC_WANTCHARS, kAbc}),
    [](const auto& info) { return std::string(info.param.name); });

// A line as long as its length is always reported whole by LB_GETTEXTLEN, but LB_GETTEXT copies at
// most 255 characters and a NUL. For 300 characters the answer is 255, buffer[255] is NUL, and
// bytes 256 to 399 keep the 'X' they were filled with.
TEST(ListBox, GetTextCopiesTheLineAndItsNulButNeverPast256Bytes) {
    struct Case {
        // The line's length, the answer LB_GETTEXT must give, and how many 'q' characters must
        // land before the NUL.
        size_t length;
        LRESULT result;
        size_t copied;
    };
    const Case cases[] = {{5, 5, 5}, {255, 255, 255}, {256, 255, 255}, {300, 255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string line(c.length, 'q');
        char buffer[400];
        // Filling with 'X' makes any byte written past the NUL show up in the loop below.
        std::memset(buffer, 'X', sizeof buffer);
        LRESULT result = 0, length = 0;
        withList(0, {line}, [&](HWND list) {
            length = SendMessage(list, LB_GETTEXTLEN, 0, 0);
            result = SendMessage(list, LB_GETTEXT, 0, FarPointer(buffer));
        });
        EXPECT_EQ(length, static_cast<LRESULT>(c.length));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(std::string(buffer, c.copied), std::string(c.copied, 'q'));
        EXPECT_EQ(buffer[c.copied], '\0');
        // ASSERT ends the test at the first overwritten byte, so one overrun gives one failure
        // rather than one for every byte after it.
        for (size_t i = c.copied + 1; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 'X') << i;
    }
}

// An index past the only line, and a zero lParam with a valid index, both answer LB_ERR. Neither
// touches the buffer, which still reads "keep".
TEST(ListBox, GetTextOfNoLineWritesNothing) {
    char buffer[8] = "keep";
    LRESULT outOfRange = 0, noBuffer = 0;
    withList(0, {"a"}, [&](HWND list) {
        outOfRange = SendMessage(list, LB_GETTEXT, 1, FarPointer(buffer));
        noBuffer = SendMessage(list, LB_GETTEXT, 0, 0);
    });
    EXPECT_EQ(outOfRange, LB_ERR);
    EXPECT_EQ(noBuffer, LB_ERR);
    EXPECT_STREQ(buffer, "keep");
}

TEST(ListBox, TheSelectionStaysWithItsLine) {
    std::vector<LRESULT> selections;
    withList(0, {"a", "b", "c"}, [&](HWND list) {
        // Records the current selection at each point the trace checks, so the expected vector
        // below lines up with the calls to it.
        auto selection = [&] { selections.push_back(SendMessage(list, LB_GETCURSEL, 0, 0)); };
        SendMessage(list, LB_SETCURSEL, 1, 0);
        SendMessage(list, LB_INSERTSTRING, 0, FarPointer("first"));
        selection();  // "b" moved down
        SendMessage(list, LB_ADDSTRING, 0, FarPointer("last"));
        selection();  // after it: no change
        SendMessage(list, LB_DELETESTRING, 0, 0);
        selection();  // moved back up
        SendMessage(list, LB_DELETESTRING, 1, 0);
        selection();  // its line has gone
        SendMessage(list, LB_SETCURSEL, 0, 0);
        SendMessage(list, LB_SETCURSEL, kMinusOne, 0);
        selection();  // cleared
        SendMessage(list, LB_SETCURSEL, 1, 0);
        SendMessage(list, LB_SETCURSEL, 7, 0);
        selection();  // a bad index leaves it
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        selection();
    });
    EXPECT_EQ(selections, (std::vector<LRESULT>{2, 2, 1, LB_ERR, LB_ERR, 1, LB_ERR}));
}

// Tab stops are taken when there are none or when they rise strictly and are positive. They are
// refused when they fall (40, 10), repeat (10, 10), or are zero or negative. The second half shows
// that a count of 2 with no array is refused, and that the horizontal extent reads 0 until it is
// set and then reads back what was set.
TEST(ListBox, TabStopsAndHorizontalExtentAreTakenOrRefused) {
    struct Case {
        std::vector<INT> stops;
        BOOL result;
    };
    const Case cases[] = {{{}, TRUE}, {{20}, TRUE}, {{10, 40, 41}, TRUE},
                          {{40, 10}, FALSE}, {{10, 10}, FALSE}, {{0}, FALSE}, {{-4}, FALSE}};
    for (const Case& c : cases) {
        LRESULT result = 0;
        withList(LBS_USETABSTOPS, {"a"}, [&](HWND list) {
            // wParam carries the number of stops and lParam carries the array, or 0 when the list
            // of stops is empty.
            result = SendMessage(list, LB_SETTABSTOPS, static_cast<WPARAM>(c.stops.size()),
                                 c.stops.empty() ? 0 : FarPointer(c.stops.data()));
        });
        EXPECT_EQ(result, c.result) << c.stops.size();
    }
    LRESULT missing = 0, before = 0, after = 0;
    withList(WS_HSCROLL, {"a"}, [&](HWND list) {
        missing = SendMessage(list, LB_SETTABSTOPS, 2, 0);
        before = SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0);
        SendMessage(list, LB_SETHORIZONTALEXTENT, 400, 0);
        after = SendMessage(list, LB_GETHORIZONTALEXTENT, 0, 0);
    });
    EXPECT_EQ(missing, FALSE);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 400);
}

TEST(ListBox, AProgramsSelectionIsScrolledIntoViewAndNotTold) {
    // Five whole lines show at a time.
    std::vector<LRESULT> tops;
    Ending ending = runList(kStandard, kFruit, "", [&](HWND list) {
        auto top = [&] { tops.push_back(SendMessage(list, LB_GETTOPINDEX, 0, 0)); };
        SendMessage(list, LB_SETCURSEL, 9, 0);
        top();  // 9 is the last line shown
        SendMessage(list, LB_SETCURSEL, 7, 0);
        top();  // already shown
        SendMessage(list, LB_SETCURSEL, 2, 0);
        top();  // now the first
        SendMessage(list, LB_SETTOPINDEX, 10, 0);
        top();  // no further than a full last page
        SendMessage(list, LB_SETCURSEL, 11, 0);
        SendMessage(list, LB_DELETESTRING, 11, 0);
        SendMessage(list, LB_DELETESTRING, 10, 0);
        top();  // fewer lines, still a full page
    });
    EXPECT_EQ(tops, (std::vector<LRESULT>{5, 5, 2, 7, 5}));
    EXPECT_EQ(ending.selection, LB_ERR);
    EXPECT_TRUE(ending.codes.empty());
}

// ------------------------------------------------------------ a person

constexpr UINT S = LBN_SELCHANGE, D = LBN_DBLCLK, F = LBN_SETFOCUS, K = LBN_KILLFOCUS;
// Marks a case whose notifications are too many to list exactly. The test then skips comparing
// codes.
constexpr UINT kUncounted = 0xFFFF;

// One person's session on the kFruit list. It holds the style, the input script, the selection and
// top index expected at the end, and the notification codes the parent must receive, in order.
struct PersonCase {
    const char* name;
    LONG style;
    std::string script;
    LRESULT selection;
    LRESULT top;
    std::vector<UINT> codes;  // {kUncounted} when too many to list
    // An optional set-up given the list, for example to scroll it, focus it or select a line. It
    // is left empty when the script alone is enough.
    std::function<void(HWND)> prepare = {};
};

void PrintTo(const PersonCase& c, std::ostream* out) { *out << c.name; }

class ListBoxPerson : public testing::TestWithParam<PersonCase> {};

// Selection and top index are always checked, but codes are compared only when the case lists
// them.
TEST_P(ListBoxPerson, SelectsAndTheParentIsTold) {
    const PersonCase& c = GetParam();
    Ending ending = runList(c.style, kFruit, c.script, c.prepare);
    EXPECT_EQ(ending.selection, c.selection);
    EXPECT_EQ(ending.top, c.top);
    if (c.codes != std::vector<UINT>{kUncounted}) {
        EXPECT_EQ(ending.codes, c.codes);
    }
}

// A script line that clicks the left button on the given row. onRow chooses the point.
std::string click(int row) { return "click LBUTTON " + onRow(row) + "\n"; }
const std::string kPause = "wait 600\n";  // so that two clicks are not a double click

// Codes: F when the list takes the focus at the first click, S for each change of selection, D for
// a double click, and K when the focus leaves. Re-clicking the selected line adds no S. Page down
// moves four lines, a page less one: 0, then 4, then 8, with top 4 so that 8 is the last line
// shown. From 11 with top 7, page up goes to 7 and the top stays 7. Two downs from 4 reach 6 and
// scroll the top to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ListBoxPerson,
    testing::Values(
        PersonCase{"ClickSelects", kStandard, click(2), 2, 0, {F, S}},
        PersonCase{"ClickingTheSelectedLineChangesNothing", kStandard, click(2) + kPause + click(2),
                   2, 0, {F, S}},
        PersonCase{"ClickAnotherLine", kStandard, click(2) + kPause + click(4), 4, 0, {F, S, S}},
        PersonCase{"DoubleClick", kStandard, "dblclick LBUTTON " + onRow(3) + "\n", 3, 0,
                   {F, S, D}},
        PersonCase{"DragMovesTheSelection", kStandard,
                   "cursor " + onRow(1) + "\ndown LBUTTON\ncursor " + onRow(3) + "\nup LBUTTON\n", 3,
                   0, {F, S, S}},
        PersonCase{"DragBelowTheListScrolls", kStandard,
                   "cursor " + onRow(1) + "\ndown LBUTTON\ncursor " + at(40, 100) + "\nup LBUTTON\n",
                   5, 1, {F, S, S}},
        PersonCase{"HeldBelowTheListScrollsOn", kStandard,
                   "cursor " + onRow(1) + "\ndown LBUTTON\ncursor " + at(40, 100) +
                       "\nwait 3000\nup LBUTTON\n",
                   11, 7, {kUncounted}},
        PersonCase{"HeldAboveTheListScrollsBack", kStandard,
                   "cursor " + onRow(2) + "\ndown LBUTTON\ncursor " + at(40, -20) +
                       "\nwait 3000\nup LBUTTON\n",
                   0, 0, {kUncounted},
                   [](HWND list) { SendMessage(list, LB_SETTOPINDEX, 6, 0); }},
        PersonCase{"DownArrow", kStandard, click(0) + "key DOWN\nkey DOWN\n", 2, 0, {F, S, S, S}},
        PersonCase{"UpAtTheFirstLineStays", kStandard, click(0) + "key UP\n", 0, 0, {F, S}},
        PersonCase{"DownPastTheLastLineScrolls", kStandard,
                   click(4) + "key DOWN\nkey DOWN\n", 6, 2, {F, S, S, S}},
        PersonCase{"EndGoesToTheLastLine", kStandard, click(0) + "key END\n", 11, 7, {F, S, S}},
        PersonCase{"HomeGoesToTheFirst", kStandard, click(0) + "key END\nkey HOME\n", 0, 0,
                   {F, S, S, S}},
        PersonCase{"PageDownMovesAPageLessOne", kStandard, click(0) + "key NEXT\nkey NEXT\n", 8, 4,
                   {F, S, S, S}},
        PersonCase{"PageUp", kStandard, click(0) + "key END\nkey PRIOR\n", 7, 7, {F, S, S, S}},
        PersonCase{"TypedLetterJumps", kStandard, click(0) + "key G\n", 6, 2, {F, S, S}},
        PersonCase{"TypedLetterGoesRound", kStandard, click(0) + "key L\nkey L\nkey L\n", 9, 6,
                   {F, S, S, S, S}},
        PersonCase{"TypedLetterWithNoLine", kStandard, click(0) + "key Z\n", 0, 0, {F, S}},
        PersonCase{"KeysWithNothingSelectedStartAtTheFocusRectangle", kStandard, "key DOWN\n", 0,
                   0, {F, S}, [](HWND list) { SetFocus(list); }},
        PersonCase{"WithoutNotifyNothingIsTold", WS_BORDER | WS_VSCROLL,
                   click(2) + "key DOWN\n" + "dblclick LBUTTON " + onRow(1) + "\n", 1, 0, {}},
        PersonCase{"FocusLeavingIsTold", kStandard, click(2) + "task PROGMAN.EXE\n", 2, 0,
                   {F, S, K}},
        PersonCase{"AProgramsSelectionIsNotTold", kStandard, "", 4, 0, {},
                   [](HWND list) { SendMessage(list, LB_SETCURSEL, 4, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A character beyond ASCII arrives as its UTF-8 bytes one by one: the list
// looks for it whole, not for the lines whose first byte it shares (Б and Ж
// begin with the same byte).
TEST(ListBox, ATypedCharacterOfSeveralBytesFindsItsLine) {
    const std::vector<std::string> words = {"Арбуз", "Банан", "Вишня", "Груша", "Жасмин", "Жук", "ёж"};
    EXPECT_EQ(runList(kStandard, words, click(0) + "type Ж\n").selection, 4);
    EXPECT_EQ(runList(kStandard, words, click(0) + "type Ж\ntype Ж\n").selection, 5);
    EXPECT_EQ(runList(kStandard, words, click(0) + "type ё\n").selection, 6);
    EXPECT_EQ(runList(kStandard, words, click(0) + "type Я\n").selection, 0);
}

// The list has the focus only if it was clicked. Running with no script leaves it unfocused.
TEST(ListBox, AClickTakesTheFocus) {
    Ending clicked = runList(kStandard, kFruit, click(1));
    EXPECT_TRUE(clicked.focused);
    Ending untouched = runList(kStandard, kFruit, "");
    EXPECT_FALSE(untouched.focused);
}

// Row 3 lies below the only two lines. The click still takes the focus and tells F, but it selects
// nothing and so sends no S.
TEST(ListBox, AClickBelowTheLastLineSelectsNothing) {
    Ending ending = runList(kStandard, {"one", "two"}, click(3));
    EXPECT_EQ(ending.selection, LB_ERR);
    EXPECT_TRUE(ending.focused);
    EXPECT_EQ(ending.codes, std::vector<UINT>{F});
}

}  // namespace
