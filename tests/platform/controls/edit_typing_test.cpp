// An edit field in a person's hands: typing and the editing keys, the mouse,
// and the clipboard keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "edit_field.h"

using edit_field::at;
using edit_field::Field;
using edit_field::run;

namespace {

// Counts how often one notification code appears in a list. Here it counts EN_CHANGE, which comes
// once for each change of text.
int countOf(const std::vector<WORD>& codes, UINT code) {
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

// Collects the texts of every clipboard event in the journal, in order. This includes texts the
// script itself put there, so a paste case lists the pasted text once.
std::vector<std::string> clipboardTexts(const testing_support::Journal& journal) {
    std::vector<std::string> texts;
    for (const auto& event : testing_support::select(journal, {{"ev", "clipboard"}}))
        texts.push_back(event.text("text"));
    return texts;
}

// ------------------------------------------------------------ the keyboard

struct KeysCase {
    const char* name;
    const char* initial;  // the field has the focus, and so all of this selected
    const char* script;
    const char* text;
    // The selection as EM_GETSEL reports it when the window closes, start first.
    WORD start, end;
    int changes;  // EN_CHANGE, once for every change of text
};

// "hello" then two backspaces makes 5 + 2 = 7 changes. "one two" with "two" selected and erased
// makes 7 + 1 = 8, leaving "one " with the caret at 4. "one two three" plus X after control-left
// makes 14 changes, with the caret at 9. Positions are in bytes: the Cyrillic and CJK text is 13
// bytes but six typed characters, so six changes. In "nothing before the start or after the end",
// home only collapses the selection, so there are no changes.
const KeysCase kKeys[] = {
    {"typing into an empty field", "", "type hello world", "hello world", 11, 11, 11},
    {"typing replaces the text selected with the focus", "old text", "type new", "new", 3, 3, 3},
    {"backspace takes the character before the caret", "", "type hello\nkey BACK\nkey BACK", "hel",
     3, 3, 7},
    {"delete takes the character after it", "hello", "key HOME\nkey DELETE", "ello", 0, 0, 1},
    {"left moves the caret back", "", "type helo\nkey LEFT\ntype l", "hello", 4, 4, 5},
    {"home and end go to either end", "", "type bc\nkey HOME\ntype a\nkey END\ntype d", "abcd", 4,
     4, 4},
    {"shift and left select backwards", "", "type hello\ndown SHIFT\nkey LEFT\nkey LEFT\nup SHIFT",
     "hello", 3, 5, 5},
    {"typing replaces what shift selected", "",
     "type hello\ndown SHIFT\nkey LEFT\nkey LEFT\nup SHIFT\ntype p", "help", 4, 4, 6},
    {"shift and end select to the end", "hello world",
     "key HOME\nkey RIGHT\ndown SHIFT\nkey END\nup SHIFT", "hello world", 1, 11, 0},
    {"shift, home and delete clear the field", "hello world",
     "key END\ndown SHIFT\nkey HOME\nup SHIFT\nkey DELETE", "", 0, 0, 1},
    {"backspace takes the selection and no more", "",
     "type one two\ndown SHIFT\nkey LEFT\nkey LEFT\nkey LEFT\nup SHIFT\nkey BACK", "one ", 4, 4, 8},
    {"left ends a selection at its start", "hello world", "key LEFT\ntype >", ">hello world", 1, 1,
     1},
    {"right ends it at its end", "hello world", "key RIGHT\ntype <", "hello world<", 12, 12, 1},
    {"control and left go back a word", "",
     "type one two three\ndown CONTROL\nkey LEFT\nup CONTROL\ntype X", "one two Xthree", 9, 9, 14},
    {"control and right go on to the next word", "one two three",
     "key HOME\ndown CONTROL\nkey RIGHT\nup CONTROL\ntype X", "one Xtwo three", 5, 5, 1},
    {"tab, enter and escape type nothing", "", "type ab\nkey TAB\nkey RETURN\nkey ESCAPE", "ab", 2,
     2, 2},
    {"nothing before the start or after the end", "ab", "key HOME\nkey BACK\nkey END\nkey DELETE",
     "ab", 2, 2, 0},
    // A character of several bytes comes as that many WM_CHARs and goes in
    // whole, one change.
    {"a UTF-8 character is typed as its bytes and erased whole", "", "type café\nkey BACK\ntype e",
     "cafe", 4, 4, 6},
    {"the caret steps over a UTF-8 character whole", "", "type éa\nkey LEFT\nkey LEFT\ntype x",
     "x\xC3\xA9"
     "a",
     1, 1, 3},
    {"Cyrillic and CJK go in a character at a time", "", "type Жук 日本",
     "\xD0\x96\xD1\x83\xD0\xBA \xE6\x97\xA5\xE6\x9C\xAC", 13, 13, 6},
    {"backspace after a three-byte character takes it whole", "", "type a日\nkey BACK", "a", 1, 1,
     3},
    {"delete before a three-byte character takes it whole", "", "type 日本\nkey HOME\nkey DELETE",
     "\xE6\x9C\xAC", 0, 0, 3},
    {"right steps over a three-byte character", "", "type 日本\nkey HOME\nkey RIGHT\ntype x",
     "\xE6\x97\xA5x\xE6\x9C\xAC", 4, 4, 3},
    {"shift and left select a whole character", "", "type a日\ndown SHIFT\nkey LEFT\nup SHIFT",
     "a\xE6\x97\xA5", 1, 4, 2},
    {"shift, right and delete take whole characters", "",
     "type Жук\nkey HOME\ndown SHIFT\nkey RIGHT\nkey RIGHT\nup SHIFT\nkey DELETE", "\xD0\xBA",
     0, 0, 4},
    {"end and home pass multi-byte text", "", "type 日本\nkey HOME\ntype <\nkey END\ntype >",
     "<\xE6\x97\xA5\xE6\x9C\xAC>", 8, 8, 4},
    {"in Windows-1252 text every byte is a character", "caf\xE9s", "key END\nkey LEFT\nkey BACK",
     "cafs", 3, 3, 1},
};

// Lets googletest print a failing parameter by its name instead of its bytes.
void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class EditKeys : public testing::TestWithParam<KeysCase> {};

TEST_P(EditKeys, ChangeTheTextAndTheSelection) {
    const KeysCase& c = GetParam();
    Field field;
    field.text = c.initial;
    field.focused = true;
    auto outcome = run(c.script, field);
    EXPECT_EQ(outcome.text, c.text);
    EXPECT_EQ(outcome.start, c.start);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(countOf(outcome.codes(), EN_CHANGE), c.changes);
}

// testName turns each case's description into its test name by dropping everything but letters and
// digits and capitalizing each word, so "a UTF-8 character..." becomes "AUTF8Character...". The
// names must differ from case to case.
INSTANTIATE_TEST_SUITE_P(Editing, EditKeys, testing::ValuesIn(kKeys),
                         [](const auto& info) { return edit_field::testName(info.param.name); });

// ------------------------------------------------------------ the shortcuts of every desktop

// Control with a letter: A selects all, X, C and V cut, copy and paste, Z
// undoes; no letter is typed while Control is held.
struct ShortcutCase {
    const char* name;
    const char* initial;  // all of it selected, with the focus
    std::string script;
    const char* text;
    WORD start, end;
    std::vector<std::string> clipboard;  // what the journal saw put there
};

// Holds Control down around one key press per character: "QW" gives down CONTROL, key Q, key W, up
// CONTROL. The result ends without a newline, so a caller adding more lines must put one in first.
std::string withControl(const std::string& keys) {
    std::string script = "down CONTROL\n";
    for (char key : keys) script += std::string("key ") + key + "\n";
    return script + "up CONTROL";
}

// Control X on "hello world" cuts all of it, and undo brings it back still selected, 0..11, while
// the journal keeps the single cut. One control Z takes back the whole run "-world"; a second puts
// it back. Moving the caret with left and right closes a run, so only "two" is taken back. The
// letter case covers every letter but A, C, V, X and Z, and all ten digits.
const ShortcutCase kShortcuts[] = {
    {"control A then typing replaces the text", "hello world",
     "key END\ndown CONTROL\nkey A\nup CONTROL\ntype new", "new", 3, 3, {}},
    {"control A selects everything", "hello", "key END\ndown CONTROL\nkey A\nup CONTROL", "hello",
     0, 5, {}},
    {"control C copies the selection", "hello world", "down CONTROL\nkey C\nup CONTROL",
     "hello world", 0, 11, {"hello world"}},
    {"control X cuts it", "hello world", "down CONTROL\nkey X\nup CONTROL", "", 0, 0,
     {"hello world"}},
    {"control V pastes", "x", "clipboard pasted\nkey END\ndown CONTROL\nkey V\nup CONTROL",
     "xpasted", 7, 7, {"pasted"}},
    {"control A, C, then V elsewhere copies the whole field", "abc",
     "key END\ndown CONTROL\nkey A\nkey C\nup CONTROL\nkey END\ndown CONTROL\nkey V\nup CONTROL",
     "abcabc", 6, 6, {"abc"}},
    {"control Z takes back a run of typing at once", "hello",
     "key END\ntype -world\ndown CONTROL\nkey Z\nup CONTROL", "hello", 5, 5, {}},
    {"control Z twice puts it back", "hello",
     "key END\ntype -world\ndown CONTROL\nkey Z\nkey Z\nup CONTROL", "hello-world", 11, 11, {}},
    {"control Z takes back a cut", "hello world", "down CONTROL\nkey X\nkey Z\nup CONTROL",
     "hello world", 0, 11, {"hello world"}},
    {"control Z takes back a paste", "ab",
     "clipboard XY\nkey END\ndown CONTROL\nkey V\nkey Z\nup CONTROL", "ab", 2, 2, {"XY"}},
    {"control Z takes back only what followed a move of the caret", "",
     "type one\nkey LEFT\nkey RIGHT\ntype two\ndown CONTROL\nkey Z\nup CONTROL", "one", 3, 3, {}},
    {"control Z with nothing done changes nothing", "kept", "down CONTROL\nkey Z\nup CONTROL",
     "kept", 0, 4, {}},
    {"control with any other letter or a digit types nothing", "ab",
     "key END\n" + withControl("BDEFGIJKLMNOPQRSTUWY0123456789"), "ab", 2, 2, {}},
    {"control and shift with a letter type nothing either", "ab",
     "key END\ndown SHIFT\n" + withControl("QW") + "\nup SHIFT", "ab", 2, 2, {}},
};

void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

class EditShortcuts : public testing::TestWithParam<ShortcutCase> {};

// Checks the text, the selection and every clipboard text the journal saw, the script's own
// included.
TEST_P(EditShortcuts, DoWhatEveryDesktopDoes) {
    const ShortcutCase& c = GetParam();
    Field field;
    field.text = c.initial;
    field.focused = true;
    auto outcome = run(c.script, field);
    EXPECT_EQ(outcome.text, c.text);
    EXPECT_EQ(outcome.start, c.start);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(clipboardTexts(outcome.journal), c.clipboard);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditShortcuts, testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return edit_field::testName(info.param.name); });

// A timer on the window, set in setup, lets the program ask its questions after the script has
// typed. Its 50 ms fall within the script's wait of 100, and the check expects the three letters
// to be typed by then.
TEST(EditUndo, ProgramsAskWhetherAndUndo) {
    LRESULT before = -1, afterTyping = -1, undone = -1, afterSetText = -1;
    Field field;
    field.focused = true;
    field.onParentMessage = [&](HWND edit, UINT message, WPARAM id, LPARAM) {
        // onParentMessage sees every message to the window, so only timer 7 is handled; for
        // WM_TIMER the id comes in wParam.
        if (message != WM_TIMER || id != 7) return;
        afterTyping = SendMessage(edit, EM_CANUNDO, 0, 0);
        undone = SendMessage(edit, EM_UNDO, 0, 0);
        // Text set by the program ends the undo history, so EM_CANUNDO answers FALSE after it.
        SetWindowText(edit, "set");
        afterSetText = SendMessage(edit, EM_CANUNDO, 0, 0);
        // The timer is stopped at once, so the handler runs only on the first tick and no later
        // tick sets the text again.
        KillTimer(GetParent(edit), 7);
    };
    field.setup = [&](HWND edit) {
        before = SendMessage(edit, EM_CANUNDO, 0, 0);
        SetTimer(GetParent(edit), 7, 50, nullptr);
    };
    auto outcome = run("type abc\nwait 100", field);
    EXPECT_EQ(before, FALSE);
    EXPECT_EQ(afterTyping, TRUE);
    EXPECT_EQ(undone, TRUE);
    EXPECT_EQ(afterSetText, FALSE) << "new text from the program cannot be undone";
    EXPECT_EQ(outcome.text, "set");
}

// ------------------------------------------------------------ the mouse

TEST(EditMouse, ClicksDragsAndDoubleClicksSelect) {
    struct Case {
        const char* name;
        std::string script;
        const char* text;
        WORD start, end;
    };
    // A point 140 pixels into the 150-pixel field, past the end of "hello world", on the middle
    // row of its 24-pixel height.
    const std::string right = std::to_string(edit_field::kScreenLeft + 140) + " " +
                              std::to_string(edit_field::kScreenTop + 12);
    // A drag from after "hello wor" (9) back to after "he" (2) selects 2..9, so X replaces "llo
    // wor" and leaves the caret at 3. at("hello") lies on the boundary before the space, and a
    // double click there selects only the blank, 5..6.
    const Case cases[] = {
        {"a click puts the caret where it falls", "click LBUTTON " + at("hello") + "\ntype ,",
         "hello, world", 6, 6},
        {"a drag selects from the press to the release",
         "cursor " + at("he") + "\ndown LBUTTON\ncursor " + at("hello wor") + "\nup LBUTTON",
         "hello world", 2, 9},
        {"a drag to the left selects the same",
         "cursor " + at("hello wor") + "\ndown LBUTTON\ncursor " + at("he") +
             "\nup LBUTTON\ntype X",
         "heXld", 3, 3},
        {"a drag past the end selects to the end",
         "cursor " + at("he") + "\ndown LBUTTON\ncursor " + right + "\nup LBUTTON", "hello world",
         2, 11},
        {"shift and a click extend the selection",
         "click LBUTTON " + at("he") + "\ndown SHIFT\nclick LBUTTON " + at("hello w") +
             "\nup SHIFT",
         "hello world", 2, 7},
        {"a double click selects the word", "dblclick LBUTTON " + at("hello wo"), "hello world", 6,
         11},
        {"a double click on the first word", "dblclick LBUTTON " + at("h"), "hello world", 0, 5},
        {"a double click on a blank selects the blanks", "dblclick LBUTTON " + at("hello"),
         "hello world", 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This field is not given the focus, so the first notification can only come from the
        // script's mouse press, and it must be EN_SETFOCUS.
        Field field;
        field.text = "hello world";
        auto outcome = run(c.script, field);
        EXPECT_EQ(outcome.text, c.text);
        EXPECT_EQ(outcome.start, c.start);
        EXPECT_EQ(outcome.end, c.end);
        // The click gave the field the focus.
        ASSERT_FALSE(outcome.codes().empty());
        EXPECT_EQ(outcome.codes().front(), EN_SETFOCUS);
    }
}

// ------------------------------------------------------------ the clipboard keys

TEST(EditClipboardKeys, CutCopyAndPasteThroughTheSessionClipboard) {
    struct Case {
        const char* name;
        const char* initial;  // all selected, with the focus
        const char* script;
        const char* text;
        std::vector<std::string> clipboard;  // what the journal saw put there
    };
    // Shift with delete cuts, shift with insert pastes, and control with insert copies. In "cut
    // and paste move a word", control is released before delete, so shift with delete cuts
    // "world", which was selected backwards from the end. Copying with an empty selection records
    // nothing, leaving the script's "before" as the one event. A second copy of the same text
    // records no second event, and an empty clipboard pastes nothing.
    const Case cases[] = {
        {"control and insert copy the selection",
         "hello world",
         "down CONTROL\nkey INSERT\nup CONTROL",
         "hello world",
         {"hello world"}},
        {"shift and delete cut it",
         "hello world",
         "key END\ndown SHIFT\nkey LEFT\nkey LEFT\nkey LEFT\nkey LEFT\nkey LEFT\nkey DELETE\nup "
         "SHIFT",
         "hello ",
         {"world"}},
        {"shift and insert paste what another program copied",
         "",
         "clipboard pasted text\ntype [\ndown SHIFT\nkey INSERT\nup SHIFT\ntype ]",
         "[pasted text]",
         {"pasted text"}},
        {"a paste replaces the selection",
         "hello world",
         "clipboard bye\ndown SHIFT\nkey INSERT\nup SHIFT",
         "bye",
         {"bye"}},
        {"cut and paste move a word",
         "hello world",
         "key END\ndown CONTROL\ndown SHIFT\nkey LEFT\nup CONTROL\nkey DELETE\nup SHIFT\nkey "
         "HOME\ndown SHIFT\nkey INSERT\nup SHIFT",
         "worldhello ",
         {"world"}},
        {"copying nothing leaves the clipboard as it was",
         "hello",
         "clipboard before\nkey END\ndown CONTROL\nkey INSERT\nup CONTROL",
         "hello",
         {"before"}},
        {"copying the same text again is no change",
         "same",
         "down CONTROL\nkey INSERT\nkey INSERT\nup CONTROL",
         "same",
         {"same"}},
        {"pasting from an empty clipboard changes nothing",
         "kept",
         "key END\ndown SHIFT\nkey INSERT\nup SHIFT",
         "kept",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        field.text = c.initial;
        field.focused = true;
        auto outcome = run(c.script, field);
        EXPECT_EQ(outcome.text, c.text);
        EXPECT_EQ(clipboardTexts(outcome.journal), c.clipboard);
    }
}

TEST(EditClipboardKeys, APasteTakesTheFirstLineOfTheClipboard) {
    // Another program's copy of two lines, as a program that reads the
    // clipboard would find it.
    Field field;
    field.focused = true;
    // Fills the clipboard through the clipboard calls themselves before the script starts, with
    // text holding a CR LF line break. The 32-byte block holds the 13 characters and the
    // terminator.
    field.setup = [](HWND edit) {
        OpenClipboard(edit);
        EmptyClipboard();
        // GHND gives moveable, zero-filled memory, so the bytes past the copied string are zero.
        HGLOBAL block = GlobalAlloc(GHND, 32);
        std::strcpy(static_cast<char*>(GlobalLock(block)), "first\r\nsecond");
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    };
    auto outcome = run("down SHIFT\nkey INSERT\nup SHIFT", field);
    // Only the text before the line break goes in, and the caret ends after its 5 bytes.
    EXPECT_EQ(outcome.text, "first");
    EXPECT_EQ(outcome.start, 5);
}

}  // namespace
