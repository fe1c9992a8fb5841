// The combo box: what it answers a program's messages, how a person drops its
// list and chooses a line with the mouse and the keyboard, types in its field,
// and what its parent is told; and the same field in a dialog, where Enter and
// Escape close the list before they close the dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "combo_box_fixture.h"

using namespace combo_box_fixture;

namespace {

// Turns a case's name into the std::string that each table's name generator must return to gtest,
// which uses it as the case's name.
std::string nameOf(const char* name) { return name; }

// ------------------------------------------------------------ the program's messages

constexpr WPARAM kMinusOne = 0xFFFF;
// Three one-letter lines that serve both as the lines a case starts with and as the lines it
// expects afterwards.
const std::vector<std::string> kAbc = {"a", "b", "c"};

// One program message sent to a filled combo box before an empty script runs. The defaults
// describe the common case: the five fruit lines, no line chosen, the list up, and the same lines,
// an empty field and no notifications afterwards. So each row sets only what its message changes.
struct MessageCase {
    const char* name;
    LONG style = kDropDown;
    std::vector<std::string> lines = kFruit;
    LRESULT selected = CB_ERR;  // chosen by the program before
    bool dropped = false;       // dropped by the program before
    UINT message = 0;
    WPARAM wParam = 0;
    // When `text` is set, lParam is a far pointer to it; otherwise `value` is sent as it stands.
    // AddWithoutTextFails leaves both unset, so CB_ADDSTRING gets an lParam of 0.
    const char* text = nullptr;  // lParam: a far pointer to it, or else `value`
    LPARAM value = 0;
    LRESULT result = 0;
    // Defaults to the fruit because most messages leave the lines alone; the rows that add,
    // insert, delete or reset give their own lists.
    std::vector<std::string> after = kFruit;
    std::string shown = "";  // the field's text after
    LRESULT selection = CB_ERR;
    bool droppedAfter = false;
    // The WM_COMMAND codes carrying kId that the parent got, collected across the whole run, so
    // codes caused by `dropped` count too.
    std::vector<UINT> codes = {};  // what the parent was told
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class ComboBoxMessages : public testing::TestWithParam<MessageCase> {};

// Sends the message from `prepare`, after the fixture has filled the box and applied `selected`,
// and keeps its answer. It then compares the lines, text, selection and dropped state read once
// the empty script has run.
TEST_P(ComboBoxMessages, AnswerLinesAndField) {
    const MessageCase& c = GetParam();
    LRESULT result = 0;
    Combo combo;
    combo.style = c.style;
    combo.lines = c.lines;
    combo.selected = c.selected;
    // Captures `c` and `result` by reference. That holds because `prepare` runs inside `run`
    // before `run` returns.
    combo.prepare = [&](HWND box) {
        // When a case starts dropped, CB_SHOWDROPDOWN comes before the message under test. Its
        // CBN_DROPDOWN then appears in that case's `codes`, even when the message itself tells
        // nothing.
        if (c.dropped) SendMessage(box, CB_SHOWDROPDOWN, TRUE, 0);
        result = SendMessage(box, c.message, c.wParam, c.text ? FarPointer(c.text) : c.value);
    };
    Ending ending = run(combo, "");
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ending.lines, c.after);
    EXPECT_EQ(ending.text, c.shown);
    EXPECT_EQ(ending.selection, c.selection);
    // The answer to CB_GETDROPPEDSTATE and the list window's visibility must agree, so a box that
    // only claims to be dropped fails.
    EXPECT_EQ(ending.dropped, c.droppedAfter);
    EXPECT_EQ(ending.listShown, c.droppedAfter);
    // A program hears nothing of what it did itself, but of a list it dropped.
    EXPECT_EQ(ending.codes, c.codes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxMessages,
    testing::Values(
        MessageCase{.name = "AddAppends", .lines = {"b", "a"}, .message = CB_ADDSTRING, .text = "c",
                    .result = 2, .after = {"b", "a", "c"}},
        MessageCase{.name = "SortedAddIgnoresCase", .style = kDropDown | CBS_SORT,
                    .lines = {"apple", "Cherry"}, .message = CB_ADDSTRING, .text = "banana",
                    .result = 1, .after = {"apple", "banana", "Cherry"}},
        MessageCase{.name = "AddWithoutTextFails", .lines = kAbc, .message = CB_ADDSTRING,
                    .result = CB_ERR, .after = kAbc},
        MessageCase{.name = "InsertBefore", .lines = {"a", "c"}, .message = CB_INSERTSTRING,
                    .wParam = 1, .text = "b", .result = 1, .after = kAbc},
        MessageCase{.name = "InsertMinusOneAppends", .lines = {"a", "b"},
                    .message = CB_INSERTSTRING, .wParam = kMinusOne, .text = "c", .result = 2,
                    .after = kAbc},
        MessageCase{.name = "InsertPastTheEndFails", .lines = {"a", "b"},
                    .message = CB_INSERTSTRING, .wParam = 3, .text = "z", .result = CB_ERR,
                    .after = {"a", "b"}},
        MessageCase{.name = "DeleteAnswersTheLinesLeft", .lines = kAbc,
                    .message = CB_DELETESTRING, .wParam = 1, .result = 2, .after = {"a", "c"}},
        MessageCase{.name = "DeleteOutOfRangeFails", .lines = kAbc, .message = CB_DELETESTRING,
                    .wParam = 3, .result = CB_ERR, .after = kAbc},
        MessageCase{.name = "ResetEmptiesTheListAndTheField", .selected = 1,
                    .message = CB_RESETCONTENT, .result = CB_OKAY, .after = {}},
        MessageCase{.name = "ResetADropDownList", .style = kDropDownList, .selected = 1,
                    .message = CB_RESETCONTENT, .result = CB_OKAY, .after = {}},
        MessageCase{.name = "Count", .message = CB_GETCOUNT, .result = 5},
        MessageCase{.name = "TextLength", .message = CB_GETLBTEXTLEN, .wParam = 3, .result = 7},
        MessageCase{.name = "TextLengthOutOfRange", .message = CB_GETLBTEXTLEN, .wParam = 5,
                    .result = CB_ERR},
        MessageCase{.name = "FindFromTheStartIgnoringCase", .message = CB_FINDSTRING,
                    .wParam = kMinusOne, .text = "c", .result = 2},
        MessageCase{.name = "FindAfterALine", .message = CB_FINDSTRING, .wParam = 2,
                    .text = "C", .result = 3},
        MessageCase{.name = "FindGoesRoundPastTheEnd", .message = CB_FINDSTRING, .wParam = 3,
                    .text = "ch", .result = 2},
        MessageCase{.name = "FindNothing", .message = CB_FINDSTRING, .wParam = kMinusOne,
                    .text = "x", .result = CB_ERR},
        MessageCase{.name = "NoLineChosen", .message = CB_GETCURSEL, .result = CB_ERR},
        MessageCase{.name = "ChosenLine", .selected = 3, .message = CB_GETCURSEL, .result = 3,
                    .shown = "Coconut", .selection = 3},
        MessageCase{.name = "SetCurSelShowsTheLineInTheField", .message = CB_SETCURSEL,
                    .wParam = 2, .result = 2, .shown = "Cherry", .selection = 2},
        MessageCase{.name = "SetCurSelShowsTheLineOfADropDownList", .style = kDropDownList,
                    .message = CB_SETCURSEL, .wParam = 4, .result = 4, .shown = "Date",
                    .selection = 4},
        MessageCase{.name = "SetCurSelMinusOneClears", .selected = 1, .message = CB_SETCURSEL,
                    .wParam = kMinusOne, .result = CB_ERR},
        MessageCase{.name = "SetCurSelPastTheEndClears", .selected = 1, .message = CB_SETCURSEL,
                    .wParam = 5, .result = CB_ERR},
        MessageCase{.name = "SetCurSelPastTheEndClearsADropDownList", .style = kDropDownList,
                    .selected = 1, .message = CB_SETCURSEL, .wParam = 5, .result = CB_ERR},
        MessageCase{.name = "SetTextPutsAnyTextInTheField", .selected = 1, .message = WM_SETTEXT,
                    .text = "Fig", .result = TRUE, .shown = "Fig", .selection = 1},
        MessageCase{.name = "SetTextOfADropDownListChoosesItsLine", .style = kDropDownList,
                    .message = WM_SETTEXT, .text = "coconut", .result = TRUE, .shown = "Coconut",
                    .selection = 3},
        MessageCase{.name = "SetTextOfADropDownListNotInTheList", .style = kDropDownList,
                    .selected = 1, .message = WM_SETTEXT, .text = "Fig", .result = CB_ERR,
                    .shown = "Banana", .selection = 1},
        MessageCase{.name = "SetTextOfADropDownListMustBeAWholeLine", .style = kDropDownList,
                    .selected = 1, .message = WM_SETTEXT, .text = "Co", .result = CB_ERR,
                    .shown = "Banana", .selection = 1},
        MessageCase{.name = "EditSelectionOfADropDownListIsNone", .style = kDropDownList,
                    .message = CB_GETEDITSEL, .result = CB_ERR},
        MessageCase{.name = "SetEditSelOfADropDownListFails", .style = kDropDownList,
                    .message = CB_SETEDITSEL, .value = MAKELPARAM(0, 2), .result = CB_ERR},
        MessageCase{.name = "LimitTextOfADropDownListFails", .style = kDropDownList,
                    .message = CB_LIMITTEXT, .wParam = 3, .result = CB_ERR},
        MessageCase{.name = "ShowDropDownDropsTheList", .message = CB_SHOWDROPDOWN,
                    .wParam = TRUE, .result = TRUE, .droppedAfter = true,
                    .codes = {CBN_DROPDOWN}},
        MessageCase{.name = "ShowDropDownFalseClosesIt", .dropped = true,
                    .message = CB_SHOWDROPDOWN, .wParam = FALSE, .result = TRUE,
                    .codes = {CBN_DROPDOWN, CBN_CLOSEUP}},
        MessageCase{.name = "ShowDropDownWhenDownChangesNothing", .dropped = true,
                    .message = CB_SHOWDROPDOWN, .wParam = TRUE, .result = TRUE,
                    .droppedAfter = true, .codes = {CBN_DROPDOWN}},
        MessageCase{.name = "DroppedState", .dropped = true, .message = CB_GETDROPPEDSTATE,
                    .result = TRUE, .droppedAfter = true, .codes = {CBN_DROPDOWN}},
        MessageCase{.name = "ClosedState", .message = CB_GETDROPPEDSTATE, .result = FALSE}),
    [](const auto& info) { return nameOf(info.param.name); });

TEST(ComboBox, TextIsCopiedNoFurtherThanTheBuffer) {
    for (LONG style : {kDropDown, kDropDownList}) {
        SCOPED_TRACE(style);
        // `missing` starts as "keep" so a CB_GETLBTEXT that fails can be seen to write nothing.
        char text[8], line[8], missing[8] = "keep";
        std::memset(text, 'X', sizeof text);
        std::memset(line, 'X', sizeof line);
        LRESULT textCopied = 0, textLength = 0, lineCopied = 0, noLine = 0;
        Combo combo;
        combo.style = style;
        combo.selected = 3;
        combo.prepare = [&](HWND box) {
            // The count of 4 includes the terminator, so three characters, "Coc", are copied and 3
            // is answered.
            textCopied = GetWindowText(box, text, 4);
            textLength = GetWindowTextLength(box);
            lineCopied = SendMessage(box, CB_GETLBTEXT, 2, FarPointer(line));
            noLine = SendMessage(box, CB_GETLBTEXT, 5, FarPointer(missing));
        };
        run(combo, "");
        EXPECT_EQ(textCopied, 3);
        EXPECT_EQ(std::string(text), "Coc");
        // text[3] holds the terminator; text[4] staying 'X' shows nothing was written beyond the
        // four bytes allowed.
        EXPECT_EQ(text[4], 'X');
        EXPECT_EQ(textLength, 7);
        EXPECT_EQ(lineCopied, 6);
        EXPECT_EQ(std::string(line), "Cherry");
        EXPECT_EQ(line[7], 'X');
        EXPECT_EQ(noLine, CB_ERR);
        EXPECT_STREQ(missing, "keep");
    }
}

// The Menu Editor's clipboard commands: the field's selection read with
// CB_GETEDITSEL, and replaced through the combo box's first child, the field.
struct ReplaceCase {
    // `start` and `end` are packed with MAKELPARAM for CB_SETEDITSEL. `selectionAfter` is the
    // caret as MAKELONG(start, end) once the insertion replaces the selection.
    const char* name;
    const char* text;
    WORD start, end;
    const char* insertion;
    std::string after;
    DWORD selectionAfter;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class ComboBoxField : public testing::TestWithParam<ReplaceCase> {};

// Sets the selection through the combo box and replaces it through its first child. The result
// shows that both work on the same text and selection.
TEST_P(ComboBoxField, ReplacesItsSelectionThroughItsChild) {
    const ReplaceCase& c = GetParam();
    DWORD selection = 0;
    LRESULT setResult = 0;
    Combo combo;
    combo.prepare = [&](HWND box) {
        SetWindowText(box, c.text);
        setResult = SendMessage(box, CB_SETEDITSEL, 0, MAKELPARAM(c.start, c.end));
        selection = static_cast<DWORD>(SendMessage(box, CB_GETEDITSEL, 0, 0));
        // GetWindow with GW_CHILD gives the box's first child, the field the clipboard commands
        // write to.
        SendMessage(GetWindow(box, GW_CHILD), EM_REPLACESEL, 0, FarPointer(c.insertion));
    };
    Ending ending = run(combo, "");
    EXPECT_EQ(setResult, TRUE);
    // CB_GETEDITSEL answers the start in the low word and the end in the high word, the same
    // packing as the request.
    EXPECT_EQ(selection, MAKELONG(c.start, c.end));
    EXPECT_EQ(ending.text, c.after);
    EXPECT_EQ(ending.editSelection, c.selectionAfter);
    // The list is not the field's business.
    EXPECT_EQ(ending.selection, CB_ERR);
    EXPECT_EQ(ending.lines, kFruit);
}

// In PasteOverTheSelection, "Run Notepad" has 4 to 11 replaced by "Write", giving "Run Write" with
// the caret at 4 + 5 = 9. PasteAtTheCaret inserts six characters at 3 and also ends at 9.
// CutTheSelection removes 0 to 4 and leaves the caret at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxField,
    testing::Values(ReplaceCase{"PasteOverTheSelection", "Run Notepad", 4, 11, "Write",
                                "Run Write", MAKELONG(9, 9)},
                    ReplaceCase{"PasteAtTheCaret", "Run", 3, 3, " Write", "Run Write",
                                MAKELONG(9, 9)},
                    ReplaceCase{"CutTheSelection", "Run Notepad", 0, 4, "", "Notepad",
                                MAKELONG(0, 0)}),
    [](const auto& info) { return nameOf(info.param.name); });

// ------------------------------------------------------------ a person with the mouse

struct PersonCase {
    // A script a person performs, with the state and notifications expected once it has run. Every
    // row shown here expects CBN_SETFOCUS first, whether the focus came from a click or from the
    // program.
    const char* name;
    std::string script;
    LONG style = kDropDown;
    LRESULT selected = CB_ERR;
    std::string shown = "";
    LRESULT selection = CB_ERR;
    bool dropped = false;
    std::vector<UINT> codes = {};
    // The keyboard rows set this so the keys reach the combo box. The SetFocus in setUp is then
    // heard by the parent as CBN_SETFOCUS.
    bool focused = false;  // the program gave it the focus first
};

void PrintTo(const PersonCase& c, std::ostream* out) { *out << c.name; }

// Keeps the default position and fruit lines. Points that a script computes with onButton(),
// onField() or onRow() and a default Combo therefore fall on this box.
Ending runPerson(const PersonCase& c) {
    Combo combo;
    combo.style = c.style;
    combo.selected = c.selected;
    combo.focused = c.focused;
    return run(combo, c.script);
}

// `listShown` is held to the same value as `dropped`, so the dropped state and the window on
// screen must agree.
void expectStory(const PersonCase& c, const Ending& ending) {
    EXPECT_EQ(ending.text, c.shown);
    EXPECT_EQ(ending.selection, c.selection);
    EXPECT_EQ(ending.dropped, c.dropped);
    EXPECT_EQ(ending.listShown, c.dropped);
    EXPECT_EQ(ending.codes, c.codes);
}

class ComboBoxMouse : public testing::TestWithParam<PersonCase> {};

TEST_P(ComboBoxMouse, DropsAndChooses) { expectStory(GetParam(), runPerson(GetParam())); }

// Differs from the default only in style. fieldOnScreen uses only x and y, so its points match the
// default box's; passing it names the style the row uses.
const Combo kDropDownListCombo{.style = kDropDownList};

// onRow(2) lands 41 pixels below the field's bottom: 1 for the border, 32 for two lines and 8 to
// reach the line's middle. Choosing the line already chosen sends no CBN_SELCHANGE. A line moved
// to with DOWN and then clicked is told once, by the key.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxMouse,
    testing::Values(
        PersonCase{.name = "TheButtonDropsTheList", .script = click(onButton()), .dropped = true,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN}},
        PersonCase{.name = "ALineClickedIsChosenAndTheListCloses",
                   .script = click(onButton()) + click(onRow(2)), .shown = "Cherry", .selection = 2,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}},
        PersonCase{.name = "TheButtonAgainClosesTheList",
                   .script = click(onButton()) + click(onButton()),
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}},
        PersonCase{.name = "TheLineAlreadyChosenIsNoChange",
                   .script = click(onButton()) + click(onRow(2)), .selected = 2, .shown = "Cherry",
                   .selection = 2, .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}},
        PersonCase{.name = "ALineChosenWithTheKeysAndThenClickedIsToldOnce",
                   .script = click(onButton()) + "key DOWN\n" + click(onRow(0)), .shown = "Apple",
                   .selection = 0,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}},
        PersonCase{.name = "PressedOnTheButtonAndLetGoOnALine",
                   .script = drag(onButton(), onRow(3)),
                   .shown = "Coconut", .selection = 3,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}},
        PersonCase{.name = "AClickInTheFieldLeavesTheListUp", .script = click(onField()),
                   .codes = {CBN_SETFOCUS}},
        PersonCase{.name = "AClickOnADropDownListDropsIt",
                   .script = click(onField(kDropDownListCombo)), .style = kDropDownList,
                   .dropped = true, .codes = {CBN_SETFOCUS, CBN_DROPDOWN}},
        PersonCase{.name = "ALineOfADropDownList",
                   .script = click(onField(kDropDownListCombo)) + click(onRow(3)),
                   .style = kDropDownList, .shown = "Coconut", .selection = 3,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}}),
    [](const auto& info) { return nameOf(info.param.name); });

// ------------------------------------------------------------ a person at the keyboard

class ComboBoxKeys : public testing::TestWithParam<PersonCase> {};

TEST_P(ComboBoxKeys, ChooseDropAndClose) { expectStory(GetParam(), runPerson(GetParam())); }

// MENU is the Alt key, held down around the arrow key.
const std::string kAltDown = "down MENU\nkey DOWN\nup MENU\n";
const std::string kAltUp = "down MENU\nkey UP\nup MENU\n";

// With Banana chosen, two DOWNs move to Cherry and then Coconut, each told by a CBN_SELCHANGE. Up
// on the first line and down on the last tell nothing. Alt with F4 neither drops nor closes the
// list. With nothing chosen, the list dropped and two DOWNs, the choice reaches Banana, and Enter
// closes the list and keeps it.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxKeys,
    testing::Values(
        PersonCase{.name = "DownChoosesTheFirstLine", .script = "key DOWN\n", .shown = "Apple",
                   .selection = 0, .codes = {CBN_SETFOCUS, CBN_SELCHANGE}, .focused = true},
        PersonCase{.name = "DownChoosesTheNextLine", .script = "key DOWN\nkey DOWN\n",
                   .selected = 1, .shown = "Coconut", .selection = 3,
                   .codes = {CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELCHANGE}, .focused = true},
        PersonCase{.name = "UpChoosesTheLineBefore", .script = "key UP\n", .selected = 2,
                   .shown = "Banana", .selection = 1, .codes = {CBN_SETFOCUS, CBN_SELCHANGE},
                   .focused = true},
        PersonCase{.name = "UpOnTheFirstLineStays", .script = "key UP\n", .selected = 0,
                   .shown = "Apple", .selection = 0, .codes = {CBN_SETFOCUS}, .focused = true},
        PersonCase{.name = "DownOnTheLastLineStays", .script = "key DOWN\n", .selected = 4,
                   .shown = "Date", .selection = 4, .codes = {CBN_SETFOCUS}, .focused = true},
        PersonCase{.name = "F4DropsTheList", .script = "key F4\n", .dropped = true,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN}, .focused = true},
        PersonCase{.name = "F4AgainClosesIt", .script = "key F4\nkey F4\n",
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}, .focused = true},
        PersonCase{.name = "AltDownDropsTheList", .script = kAltDown, .dropped = true,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN}, .focused = true},
        PersonCase{.name = "AltUpClosesIt", .script = "key F4\n" + kAltUp,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}, .focused = true},
        PersonCase{.name = "AltF4IsNotF4", .script = "down MENU\nkey F4\nup MENU\n",
                   .codes = {CBN_SETFOCUS}, .focused = true},
        PersonCase{.name = "ArrowsChooseWhileTheListIsDownAndEnterClosesIt",
                   .script = "key F4\nkey DOWN\nkey DOWN\nkey RETURN\n", .shown = "Banana",
                   .selection = 1,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE,
                             CBN_CLOSEUP},
                   .focused = true},
        PersonCase{.name = "EscapeClosesIt", .script = "key F4\nkey ESCAPE\n",
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}, .focused = true},
        PersonCase{.name = "DownInADropDownList", .script = "key DOWN\nkey DOWN\n",
                   .style = kDropDownList, .shown = "Banana", .selection = 1,
                   .codes = {CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELCHANGE}, .focused = true},
        PersonCase{.name = "F4DropsADropDownList", .script = "key F4\n", .style = kDropDownList,
                   .dropped = true, .codes = {CBN_SETFOCUS, CBN_DROPDOWN}, .focused = true},
        PersonCase{.name = "EscapeClosesADropDownList", .script = kAltDown + "key ESCAPE\n",
                   .style = kDropDownList,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}, .focused = true}),
    [](const auto& info) { return nameOf(info.param.name); });

// A letter typed in a drop-down list chooses the next line starting with it.
class DropDownListTyping : public testing::TestWithParam<PersonCase> {};

// Each letter searches from the line after the chosen one and wraps round, without regard to case.
TEST_P(DropDownListTyping, ChoosesByTheFirstLetter) {
    expectStory(GetParam(), runPerson(GetParam()));
}

// Builds a focused drop-down list row that types `text` and expects CBN_SETFOCUS followed by
// `changes` CBN_SELCHANGE codes.
PersonCase typed(const char* name, const char* text, LRESULT selected, const char* shown,
                 LRESULT selection, int changes) {
    PersonCase c{.name = name, .script = std::string("type ") + text + "\n",
                 .style = kDropDownList, .selected = selected, .shown = shown,
                 .selection = selection, .codes = {CBN_SETFOCUS}, .focused = true};
    // Appends `changes` copies, one for each letter that moved the choice.
    c.codes.insert(c.codes.end(), static_cast<size_t>(changes), CBN_SELCHANGE);
    return c;
}

// "cc" goes Cherry, Coconut (two changes); "ccc" wraps back to Cherry (three). From Date, "a"
// wraps round to Apple. With Banana chosen, "x" matches nothing, so the choice stays and nothing
// is told.
INSTANTIATE_TEST_SUITE_P(
    Table, DropDownListTyping,
    testing::Values(typed("ALetter", "c", CB_ERR, "Cherry", 2, 1),
                    typed("TheSameLetterAgainGoesOn", "cc", CB_ERR, "Coconut", 3, 2),
                    typed("AndRoundToTheFirst", "ccc", CB_ERR, "Cherry", 2, 3),
                    typed("WithoutRegardToCase", "D", CB_ERR, "Date", 4, 1),
                    typed("FromTheLineChosen", "a", 4, "Apple", 0, 1),
                    typed("ALetterNoLineStartsWith", "x", 1, "Banana", 1, 0)),
    [](const auto& info) { return nameOf(info.param.name); });

// Typing in the field of a drop-down combo box is news; a chosen line is not typing.
class ComboBoxTyping : public testing::TestWithParam<PersonCase> {};

// Each edit of the field is told as the pair in kEdited, while CB_GETCURSEL keeps the line last
// chosen even after the text no longer matches it.
TEST_P(ComboBoxTyping, TellsOfTheEdit) { expectStory(GetParam(), runPerson(GetParam())); }

// The two codes every edit of the field sends, in this order.
constexpr UINT kEdited[] = {CBN_EDITUPDATE, CBN_EDITCHANGE};

// "ab" is two edits and so two pairs. Backspace after END turns "Banana" into "Banan".
// ClickedThenTyped leaves the focus to the click. Control-X then Control-Z is a cut and an undo,
// two edits that end where they began. The three-byte character is added by one edit and removed
// whole by one BACK.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxTyping,
    testing::Values(
        PersonCase{.name = "EachCharacterTyped", .script = "type ab\n", .shown = "ab",
                   .codes = {CBN_SETFOCUS, kEdited[0], kEdited[1], kEdited[0], kEdited[1]},
                   .focused = true},
        PersonCase{.name = "TypingReplacesTheChosenLine", .script = "key DOWN\ntype x\n",
                   .shown = "x", .selection = 0,
                   .codes = {CBN_SETFOCUS, CBN_SELCHANGE, kEdited[0], kEdited[1]},
                   .focused = true},
        PersonCase{.name = "Backspace", .script = "key END\nkey BACK\n", .selected = 1,
                   .shown = "Banan", .selection = 1,
                   .codes = {CBN_SETFOCUS, kEdited[0], kEdited[1]}, .focused = true},
        PersonCase{.name = "ClickedThenTyped", .script = click(onField()) + "key END\ntype z\n",
                   .selected = 0, .shown = "Applez", .selection = 0,
                   .codes = {CBN_SETFOCUS, kEdited[0], kEdited[1]}},
        // The field is an edit field, with the shortcuts every desktop has.
        PersonCase{.name = "ControlAThenTypingReplacesAll",
                   .script = "key END\ndown CONTROL\nkey A\nup CONTROL\ntype x\n", .selected = 1,
                   .shown = "x", .selection = 1, .codes = {CBN_SETFOCUS, kEdited[0], kEdited[1]},
                   .focused = true},
        PersonCase{.name = "ControlWithALetterTypesNothing",
                   .script = "key END\ndown CONTROL\nkey Q\nkey B\nup CONTROL\n", .selected = 1,
                   .shown = "Banana", .selection = 1, .codes = {CBN_SETFOCUS}, .focused = true},
        PersonCase{.name = "ControlXThenControlZPutsItBack",
                   .script = "down CONTROL\nkey X\nkey Z\nup CONTROL\n", .selected = 1,
                   .shown = "Banana", .selection = 1,
                   .codes = {CBN_SETFOCUS, kEdited[0], kEdited[1], kEdited[0], kEdited[1]},
                   .focused = true},
        PersonCase{.name = "AThreeByteCharacterTypedAndErasedWhole",
                   .script = "key END\ntype \xE6\x97\xA5\nkey BACK\n", .selected = 1,
                   .shown = "Banana", .selection = 1,
                   .codes = {CBN_SETFOCUS, kEdited[0], kEdited[1], kEdited[0], kEdited[1]},
                   .focused = true}),
    [](const auto& info) { return nameOf(info.param.name); });

// A limit of 4 lets only the first four letters of "Notepad" into the field.
TEST(ComboBox, LimitTextHoldsTheFieldToItsLength) {
    Combo combo;
    combo.focused = true;
    LRESULT limited = 0;
    // The limit is set in `prepare`, before any typing happens.
    combo.prepare = [&](HWND box) { limited = SendMessage(box, CB_LIMITTEXT, 4, 0); };
    Ending ending = run(combo, "type Notepad\n");
    EXPECT_EQ(limited, TRUE);
    EXPECT_EQ(ending.text, "Note");
}

// The focus coming and going is told for the combo box, not its field; a list
// left down goes up as the focus leaves.
class ComboBoxFocus : public testing::TestWithParam<PersonCase> {};

// Every case ends with the combo box's own CBN_SETFOCUS and CBN_KILLFOCUS, at most once each way.
// CBN_CLOSEUP comes before CBN_KILLFOCUS when the list was down.
TEST_P(ComboBoxFocus, IsToldOnceEachWay) { expectStory(GetParam(), runPerson(GetParam())); }

// In ClickedBackAndForthInTheCombo the focus passes between the field and the button inside one
// combo box, so only one CBN_SETFOCUS is told and no CBN_KILLFOCUS.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxFocus,
    testing::Values(
        PersonCase{.name = "ClickedAwayFromTheField", .script = click(onOther()),
                   .codes = {CBN_SETFOCUS, CBN_KILLFOCUS}, .focused = true},
        PersonCase{.name = "ClickedAwayFromADropDownList", .script = click(onOther()),
                   .style = kDropDownList, .codes = {CBN_SETFOCUS, CBN_KILLFOCUS},
                   .focused = true},
        PersonCase{.name = "ClickedAwayWithTheListDown",
                   .script = click(onButton()) + click(onOther()),
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP, CBN_KILLFOCUS}},
        PersonCase{.name = "ClickedAwayWithADropDownListDown",
                   .script = click(onButton(kDropDownListCombo)) + click(onOther()),
                   .style = kDropDownList,
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP, CBN_KILLFOCUS}},
        PersonCase{.name = "ClickedBackAndForthInTheCombo",
                   .script = click(onField()) + click(onButton()) + click(onButton()),
                   .codes = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}}),
    [](const auto& info) { return nameOf(info.param.name); });

// ------------------------------------------------------------ a scrollable list

// 24 lines, eight to the dropped list, which has a scroll bar down its right
// edge: arrows in its top and bottom 16 pixels.
constexpr int kBarX = kWidth - 8;

// `top` is the list's LB_GETTOPINDEX, the first of its 24 lines in view.
struct ScrollCase {
    const char* name;
    std::string script;
    LRESULT top;
    bool dropped;
    std::string shown;
    std::vector<UINT> codes;
};

void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

class ComboBoxScrolling : public testing::TestWithParam<ScrollCase> {};

// Every script here starts by clicking the button to drop the 24-line list. The clicks that follow
// land inside the dropped list.
TEST_P(ComboBoxScrolling, ScrollsWithoutClosing) {
    const ScrollCase& c = GetParam();
    Combo combo;
    combo.lines = manyLines();
    Ending ending = run(combo, click(onButton()) + c.script);
    EXPECT_EQ(ending.listTop, c.top);
    EXPECT_EQ(ending.dropped, c.dropped);
    EXPECT_EQ(ending.listShown, c.dropped);
    EXPECT_EQ(ending.text, c.shown);
    EXPECT_EQ(ending.codes, c.codes);
}

const std::string kDownArrow = click(onList(kBarX, kListHeight - 8));
// The codes of the box being dropped by the click, with nothing chosen since.
const std::vector<UINT> kDropped = {CBN_SETFOCUS, CBN_DROPDOWN};

INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxScrolling,
    testing::Values(
        ScrollCase{"TheDownArrow", kDownArrow + kDownArrow + kDownArrow, 3, true, "", kDropped},
        ScrollCase{"ThePageBelowTheThumb", click(onList(kBarX, 100)), 8, true, "", kDropped},
        // The thumb, taken 5 pixels into it, moved 63 of its 84 pixels of travel.
        ScrollCase{"TheThumbLetGoOverTheLines", drag(onList(kBarX, 20), onList(60, 83)), 12,
                   true, "", kDropped},
        ScrollCase{"ThenALineIsChosen", kDownArrow + kDownArrow + kDownArrow + click(onRow(1)), 3,
                   false, "Function 4",
                   {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}}),
    [](const auto& info) { return nameOf(info.param.name); });

// ------------------------------------------------------------ in a dialog

struct DialogCase {
    // `result` is the value the dialog ended with, IDOK or IDCANCEL, from dialogProc's EndDialog.
    const char* name;
    std::string script;
    INT result;
    size_t openAfter;  // the `dlg-dump`s that found the dialog still open
    std::vector<UINT> codes;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class ComboBoxInADialog : public testing::TestWithParam<DialogCase> {};

// Runs the script against the Function dialog. It checks how the dialog ended, how many dumps it
// lived through and what the combo box told it.
TEST_P(ComboBoxInADialog, EnterAndEscapeCloseTheListFirst) {
    const DialogCase& c = GetParam();
    DialogEnding ending = runDialog(c.script);
    EXPECT_EQ(ending.result, c.result);
    EXPECT_EQ(dumps(ending).size(), c.openAfter);
    EXPECT_EQ(ending.codes, c.codes);
}

// The list dropped, then the key, a look, the key again and another look.
std::string twice(const std::string& drop, const std::string& key) {
    // When the first key only closes the list, the first dump finds the dialog open and the second
    // key ends it. The second dump then finds nothing, which is why these rows expect one.
    return drop + key + "dlg-dump\n" + key + "dlg-dump\n";
}

// The list dropped and closed by the first key, then the focus lost as the second key ends the
// dialog.
const std::vector<UINT> kOpenedAndClosed = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP,
                                            CBN_KILLFOCUS};

// With the list up, the first key ends the dialog at once, so the one dump finds it closed and the
// count is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxInADialog,
    testing::Values(
        DialogCase{"EnterWithTheListDown", twice("key F4\n", "key RETURN\n"), IDOK, 1,
                   kOpenedAndClosed},
        DialogCase{"EscapeWithTheListDown", twice("key F4\n", "key ESCAPE\n"), IDCANCEL, 1,
                   kOpenedAndClosed},
        DialogCase{"EnterWithTheListDroppedByAltDown", twice(kAltDown, "key RETURN\n"), IDOK, 1,
                   kOpenedAndClosed},
        DialogCase{"EnterWithTheListUp", "key RETURN\ndlg-dump\n", IDOK, 0,
                   {CBN_SETFOCUS, CBN_KILLFOCUS}},
        DialogCase{"EscapeWithTheListUp", "key ESCAPE\ndlg-dump\n", IDCANCEL, 0,
                   {CBN_SETFOCUS, CBN_KILLFOCUS}}),
    [](const auto& info) { return nameOf(info.param.name); });

// Tab is the dialog's even while the list is down: the focus moves on, and
// the list goes up as it leaves.
TEST(ComboBoxInADialog, TabLeavesTheFieldForTheNextTabStop) {
    // The combo box is the first tab stop, so it holds the focus for the first dump. After F4 and
    // TAB, the OK button holds it.
    DialogEnding ending = runDialog("dlg-dump\nkey F4\nkey TAB\ndlg-dump\n");
    auto seen = dumps(ending);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].number("focus"), kId);
    EXPECT_EQ(seen[1].number("focus"), IDOK);
    EXPECT_EQ(ending.codes, kOpenedAndClosed);
}

// Reads the combo box's text, chosen line and edit selection from three dumps. The first follows
// two DOWNs, the second a line chosen by the script and the third its text and selection set by
// the script.
TEST(ComboBoxInADialog, TheScriptsDialogCommandsWorkItsField) {
    DialogEnding ending = runDialog(
        "key DOWN\nkey DOWN\ndlg-dump\n"
        "dlg-select 57 3\ndlg-dump\n"
        "dlg-text 57 Fig\ndlg-sel 57 1 2\ndlg-dump\n");
    auto seen = dumps(ending);
    ASSERT_EQ(seen.size(), 3u);
    struct Expected {
        std::string text;
        int64_t selection;
        std::vector<int64_t> editSelection;
    };
    const Expected expected[] = {{"Banana", 1, {0, 6}}, {"Coconut", 3, {0, 7}}, {"Fig", 3, {1, 2}}};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        const testing_support::JsonValue* field = nullptr;
        // Finds the dump's entry for kId among the dialog's controls; the LTEXT and the two
        // buttons are skipped.
        for (const auto& control : seen[i].nested.at("controls").array())
            if (control.member("id")->number() == kId) field = &control;
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->member("class")->text(), "ComboBox");
        EXPECT_EQ(field->member("text")->text(), expected[i].text);
        EXPECT_EQ(field->member("selection")->number(), expected[i].selection);
        std::vector<int64_t> editSelection;
        for (const auto& end : field->member("editsel")->array())
            editSelection.push_back(end.number());
        EXPECT_EQ(editSelection, expected[i].editSelection);
        EXPECT_EQ(field->member("lines")->array().size(), kFruit.size());
    }
    // Typing three letters is three edits; the lines chosen are no edits.
    std::vector<UINT> expectedCodes = {CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE};
    for (int i = 0; i < 3; ++i)
        expectedCodes.insert(expectedCodes.end(), {CBN_EDITUPDATE, CBN_EDITCHANGE});
    // CBN_KILLFOCUS is expected last, after the three edits.
    expectedCodes.push_back(CBN_KILLFOCUS);
    EXPECT_EQ(ending.codes, expectedCodes);
}

}  // namespace

// A drop-down list finds its line by the whole character typed, not by the
// first of its UTF-8 bytes, which Б and Ж share.
TEST(ComboBox, ADropDownListFindsALineByACharacterOfSeveralBytes) {
    // The designated initializers keep Combo's declaration order, skipping x and y. The two `run`
    // calls each start from Арбуз chosen in a new window.
    Combo combo{.style = kDropDownList, .lines = {"Арбуз", "Банан", "Жук"}, .selected = 0,
                .focused = true};
    EXPECT_EQ(run(combo, "type Ж\n").selection, 2);
    EXPECT_EQ(run(combo, "type Б\n").selection, 1);
}
