// An edit field as a program sees it: the messages that read and change it,
// its limits, what it tells its parent, and how it looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "edit_field.h"

using edit_field::Field;
using edit_field::run;
using gdi::Rect;

namespace {

// Counts how often one notification code appears in a list such as Outcome::codes(). The tests
// here use it for EN_MAXTEXT, where each refusal adds one.
int countOf(const std::vector<WORD>& codes, UINT code) {
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

// Packs start into the low word and end into the high word, the lParam layout EM_SETSEL reads.
// range(5, 3) keeps that backward order; the field, not this helper, puts the ends in order.
LPARAM range(WORD start, WORD end) { return MAKELPARAM(start, end); }

// ------------------------------------------------------------ selection

TEST(EditMessages, SetSelClampsAndGetSelAnswersInOrder) {
    // One EM_SETSEL request on "hello world", which is 11 bytes: what was sent, the pair EM_GETSEL
    // must answer, and the text after the script types X over the selection.
    struct Case {
        const char* name;
        WORD start, end;
        WORD gotStart, gotEnd;
        const char* afterTyping;  // what typing "X" then makes of "hello world"
    };
    // Both ends are clamped to the text's length of 11, and the answer comes back low end first.
    // So 5, 3 reads as 3, 5 and X replaces "lo"; 20, 30 becomes 11, 11 and X is appended; 2, 40
    // becomes 2, 11, leaving "he" before X.
    const Case cases[] = {
        {"all", 0, 0xFFFF, 0, 11, "X"},
        {"a part", 3, 5, 3, 5, "helX world"},
        {"backwards", 5, 3, 3, 5, "helX world"},
        {"from the middle to the end", 4, 0xFFFF, 4, 11, "hellX"},
        {"an end past the text", 2, 40, 2, 11, "heX"},
        {"a start past the text", 20, 30, 11, 11, "hello worldX"},
        {"a caret alone", 6, 6, 6, 6, "hello Xworld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWORD answered = 0;
        LRESULT result = 0;
        Field field;
        field.text = "hello world";
        // run calls SetFocus before setup, so the EM_SETSEL below comes after whatever selection
        // the focus made, and it is the one the typed X replaces.
        field.focused = true;
        field.setup = [&](HWND edit) {
            result = SendMessage(edit, EM_SETSEL, 0, range(c.start, c.end));
            answered = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
        };
        auto outcome = run("type X", field);
        // EM_SETSEL's return is only required to be nonzero, not any particular value.
        EXPECT_NE(result, 0);
        EXPECT_EQ(LOWORD(answered), c.gotStart);
        EXPECT_EQ(HIWORD(answered), c.gotEnd);
        EXPECT_EQ(outcome.text, c.afterTyping);
    }
}

// A start of 0xFFFF drops the selection but keeps the caret where it was, ignoring the end sent
// with it. The first message selects 2..7 with the caret on 2, the end given. The second leaves 2,
// 2 rather than moving to the 0 it carries. run gives this field no focus, so nothing else touches
// the selection.
TEST(EditMessages, SetSelWithAStartOfMinusOneTakesTheSelectionAway) {
    DWORD answered = 0;
    Field field;
    field.text = "hello world";
    field.setup = [&](HWND edit) {
        SendMessage(edit, EM_SETSEL, 0, range(7, 2));  // the caret at 2
        SendMessage(edit, EM_SETSEL, 0, range(0xFFFF, 0));
        answered = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
    };
    run("", field);
    EXPECT_EQ(LOWORD(answered), 2);
    EXPECT_EQ(HIWORD(answered), 2);
}

// ------------------------------------------------------------ text

TEST(EditMessages, GetTextCopiesNoMoreThanTheBufferHolds) {
    // One WM_GETTEXT call on "hello world" with a given buffer size, the count it must return, and
    // the whole 12-byte buffer after it, with '#' marking bytes left untouched.
    struct Case {
        WPARAM size;
        LRESULT copied;
        std::string buffer;  // all 12 bytes afterwards
    };
    // The field writes at most size - 1 characters and then a terminator, and returns the
    // characters written. Size 0 writes nothing and size 1 only the terminator. Size 6 gives
    // "hello" and 5, size 11 cuts at "hello worl" and 10, and size 12 fits all 11 with the
    // terminator in the last byte.
    const Case cases[] = {
        {0, 0, std::string("############", 12)},    {1, 0, std::string("\0###########", 12)},
        {6, 5, std::string("hello\0######", 12)},   {11, 10, std::string("hello worl\0#", 12)},
        {12, 11, std::string("hello world\0", 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        char buffer[12];
        LRESULT copied = -1, length = -1;
        Field field;
        field.text = "hello world";
        field.setup = [&](HWND edit) {
            // The buffer is refilled inside setup, so each case starts from twelve '#' bytes and
            // any byte the call writes shows in the comparison.
            std::memset(buffer, '#', sizeof buffer);
            copied = SendMessage(edit, WM_GETTEXT, c.size, FarPointer(buffer));
            length = SendMessage(edit, WM_GETTEXTLENGTH, 0, 0);
        };
        run("", field);
        EXPECT_EQ(copied, c.copied);
        EXPECT_EQ(std::string(buffer, sizeof buffer), c.buffer);
        // WM_GETTEXTLENGTH reports the full 11, whatever buffer size the copy before it was given.
        EXPECT_EQ(length, 11);
    }
}

// Takes one field through EM_REPLACESEL, SetWindowText and EM_SETMODIFY in a single setup, saving
// what each step leaves so the checks can run after the program has closed. The notifications
// these calls cause are recorded because run installs its message hook before it calls setup.
TEST(EditMessages, ReplaceSelSetTextAndTheModifiedFlag) {
    struct Seen {
        LRESULT modifiedAtFirst = -1, afterReplace = -1, afterSetText = -1, afterSetModify = -1;
        std::string replaced, set;
        DWORD selectionAfterReplace = 0, selectionAfterSetText = 0;
    } seen;
    Field field;
    field.text = "hello world";
    field.setup = [&](HWND edit) {
        // Text given when the field is created does not count as a change, so the flag starts
        // FALSE.
        seen.modifiedAtFirst = SendMessage(edit, EM_GETMODIFY, 0, 0);
        SendMessage(edit, EM_SETSEL, 0, range(6, 11));
        // Replaces "world" at 6..11. The caret ends after the inserted text, at 6 + 5 = 11, and
        // the modified flag turns on.
        SendMessage(edit, EM_REPLACESEL, 0, FarPointer("there"));
        seen.replaced = edit_field::textOf(edit);
        seen.selectionAfterReplace = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
        seen.afterReplace = SendMessage(edit, EM_GETMODIFY, 0, 0);
        // New text from SetWindowText moves the selection to 0, 0 and clears the modified flag
        // again, as the checks below require.
        SetWindowText(edit, "fresh");
        seen.set = edit_field::textOf(edit);
        seen.selectionAfterSetText = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
        seen.afterSetText = SendMessage(edit, EM_GETMODIFY, 0, 0);
        // EM_SETMODIFY turns the flag back on and sends the parent nothing, so there are four
        // notifications in all, two for each change.
        SendMessage(edit, EM_SETMODIFY, TRUE, 0);
        seen.afterSetModify = SendMessage(edit, EM_GETMODIFY, 0, 0);
    };
    auto outcome = run("", field);
    EXPECT_EQ(seen.modifiedAtFirst, FALSE);
    EXPECT_EQ(seen.replaced, "hello there");
    EXPECT_EQ(seen.selectionAfterReplace, static_cast<DWORD>(MAKELONG(11, 11)));
    EXPECT_NE(seen.afterReplace, FALSE);
    EXPECT_EQ(seen.set, "fresh");
    EXPECT_EQ(seen.selectionAfterSetText, 0u);
    EXPECT_EQ(seen.afterSetText, FALSE);
    EXPECT_NE(seen.afterSetModify, FALSE);
    // Each change was told, the new text already in place.
    ASSERT_EQ(outcome.notifications.size(), 4u);
    // Each pair comes as EN_UPDATE then EN_CHANGE: the first pair is from the replacement and the
    // second from SetWindowText. Indexes 1 and 3 are their EN_CHANGEs.
    EXPECT_EQ(outcome.codes(), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(outcome.notifications[1].text, "hello there");
    EXPECT_EQ(outcome.notifications[3].text, "fresh");
}

// A program, not the keyboard, sends WM_CUT, WM_COPY, WM_CLEAR and WM_PASTE with "world" (6..11)
// selected. The journal shows what reached the session clipboard.
TEST(EditMessages, ProgramsCutCopyPasteAndClear) {
    struct Case {
        UINT message;
        const char* text;
        const char* clipboard;  // what the journal saw put there, "" for nothing
    };
    // Cut takes "world" out and puts it on the clipboard, copy only puts it there, and clear
    // removes it with no clipboard event. Paste puts in the "there" that the script placed on the
    // clipboard, which is the one event seen in that case.
    const Case cases[] = {
        {WM_CUT, "hello ", "world"},
        {WM_COPY, "hello world", "world"},
        {WM_CLEAR, "hello ", ""},
        {WM_PASTE, "hello there", "there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Field field;
        field.text = "hello world";
        // run is not asked to focus this field, so the selection set here stands until the handler
        // acts, and no "!" appears in any expected text.
        field.setup = [](HWND edit) { SendMessage(edit, EM_SETSEL, 0, range(6, 11)); };
        // A character typed at the window makes the program send the message to
        // its field, once the script has put its text on the clipboard.
        field.onParentMessage = [&c](HWND edit, UINT message, WPARAM, LPARAM) {
            if (message == WM_CHAR) SendMessage(edit, c.message, 0, 0);
        };
        std::string script = c.message == WM_PASTE ? "clipboard there\ntype !" : "type !";
        auto outcome = run(script, field);
        EXPECT_EQ(outcome.text, c.text);
        auto events = testing_support::select(outcome.journal, {{"ev", "clipboard"}});
        // A case with a clipboard text expects exactly one event carrying it; the other cases
        // expect none.
        ASSERT_EQ(events.size(), *c.clipboard ? 1u : 0u);
        if (!events.empty()) {
            EXPECT_EQ(events[0].text("text"), c.clipboard);
        }
    }
}

// ------------------------------------------------------------ limits

TEST(EditLimits, LimitTextStopsTypingPastingAndReplacing) {
    // One case of EM_LIMITTEXT set at the start. The limit counts bytes of the field's text, not
    // characters.
    struct Case {
        const char* name;
        WPARAM limit;
        const char* script;
        const char* replacement;  // sent with EM_REPLACESEL at the start, if any
        const char* text;
        int maxText;  // EN_MAXTEXT, once for every refusal
    };
    // Seven letters against a limit of 5 leave two refused keystrokes, so two EN_MAXTEXT. A paste
    // of ten digits after "ab" keeps three and counts as one refusal. With "de" selected, X
    // replaces two bytes and Y fills the fifth, so only Z is refused. A three-byte character after
    // "ab" needs 5 bytes: refused at limit 4, taken at limit 5. A paste or replacement keeps whole
    // characters only, stopping at the first that would pass the limit.
    const Case cases[] = {
        {"typing stops at the limit", 5, "type abcdefg", nullptr, "abcde", 2},
        {"a paste is cut to it", 5,
         "type ab\nclipboard 0123456789\ndown SHIFT\nkey INSERT\nup SHIFT", nullptr, "ab012", 1},
        {"a selection makes room", 5,
         "type abcde\ndown SHIFT\nkey LEFT\nkey LEFT\nup SHIFT\ntype XYZ", nullptr, "abcXY", 1},
        {"a replacement is cut to it", 4, "", "replacement", "repl", 1},
        {"within it nothing is refused", 20, "type abcdefg", nullptr, "abcdefg", 0},
        // A full field refuses a character that would not fit whole, rather
        // than keep a part of it.
        {"a character that would not fit whole is refused", 4, "type ab日", nullptr, "ab", 1},
        {"a character that fits whole goes in", 5, "type ab日", nullptr, "ab\xE6\x97\xA5", 0},
        {"a paste stops before a character that would not fit", 5,
         "clipboard Жук\ndown SHIFT\nkey INSERT\nup SHIFT", nullptr, "\xD0\x96\xD1\x83", 1},
        {"a replacement stops before one", 5, "", "日本", "\xE6\x97\xA5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        field.focused = true;
        field.setup = [&c](HWND edit) {
            // The limit is set before the replacement, so EM_REPLACESEL is cut to it too.
            SendMessage(edit, EM_LIMITTEXT, c.limit, 0);
            if (c.replacement) SendMessage(edit, EM_REPLACESEL, 0, FarPointer(c.replacement));
        };
        auto outcome = run(c.script, field);
        EXPECT_EQ(outcome.text, c.text);
        EXPECT_EQ(countOf(outcome.codes(), EN_MAXTEXT), c.maxText);
    }
}

// A limit of 0 stands for 30000 bytes. A 30010-byte replacement is cut to 30000, and the parent is
// told once.
TEST(EditLimits, NoLimitGivenMeansThirtyThousand) {
    std::string big(30010, 'x');
    LRESULT length = 0;
    Field field;
    field.setup = [&](HWND edit) {
        SendMessage(edit, EM_LIMITTEXT, 0, 0);
        SendMessage(edit, EM_REPLACESEL, 0, FarPointer(big.c_str()));
        length = SendMessage(edit, WM_GETTEXTLENGTH, 0, 0);
    };
    auto outcome = run("", field);
    EXPECT_EQ(length, 30000);
    EXPECT_EQ(countOf(outcome.codes(), EN_MAXTEXT), 1);
}

// ------------------------------------------------------------ notifications

TEST(EditNotifications, TheParentHearsOfFocusAndOfEveryChangeInOrder) {
    // The second field's id differs from kId, so its notifications stay out of the outcome, which
    // keeps only WM_COMMANDs carrying kId from the first field.
    constexpr WORD kOtherId = 43;
    Field field;
    // The second field sits at 10, 40 in the client area, which is screen 114..263 by 163..186.
    // The script's click at 130, 175 lands inside it and takes the focus from the first field.
    field.setup = [](HWND edit) {
        CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 40, 150, 24,
                     GetParent(edit), kOtherId, 0, nullptr);
    };
    // Into the field, two characters, then into the other field below it.
    auto outcome =
        run("click LBUTTON " + edit_field::at("") + "\ntype ab\nclick LBUTTON 130 175", field);
    // The focus notice comes first. Each typed character gives an EN_UPDATE then an EN_CHANGE, and
    // the kill-focus notice comes last, when the other field is clicked.
    EXPECT_EQ(outcome.codes(), (std::vector<WORD>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE,
                                                  EN_CHANGE, EN_KILLFOCUS}));
    std::vector<std::string> texts;
    for (const auto& n : outcome.notifications) texts.push_back(n.text);
    // Each notice carries the text the parent read as it arrived: "" at the focus, and "a" already
    // at the first EN_UPDATE, so the text has changed before either notice of the change.
    EXPECT_EQ(texts, (std::vector<std::string>{"", "a", "a", "ab", "ab", "ab"}));
    // The other field took the focus and said so, with its own id.
    bool otherHadFocus = false;
    // seenOf gives the WM_COMMANDs the window received, the other field's included, which the
    // outcome does not keep.
    for (const auto& seen : test_program::seenOf(WM_COMMAND))
        if (seen.wParam == kOtherId && HIWORD(static_cast<DWORD>(seen.lParam)) == EN_SETFOCUS)
            otherHadFocus = true;
    EXPECT_TRUE(otherHadFocus);
}

// Sets the caret at 3, then gives the focus through SetFocus. The focus selects the whole text,
// 0..11, in place of the caret.
TEST(EditMessages, ADialogGivesTheFocusAndFindsEverythingSelected) {
    LRESULT code = 0;
    DWORD selection = 0;
    Field field;
    field.text = "hello world";
    field.setup = [&](HWND edit) {
        // This is asked before the focus changes, and the answer must be exactly these three flags
        // and no others.
        code = SendMessage(edit, WM_GETDLGCODE, 0, 0);
        SendMessage(edit, EM_SETSEL, 0, range(3, 3));
        SetFocus(edit);
        selection = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
    };
    run("", field);
    EXPECT_EQ(code, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
    EXPECT_EQ(selection, static_cast<DWORD>(MAKELONG(0, 11)));
}

// ------------------------------------------------------------ the field's width

constexpr const char* kLongText = "the quick brown fox jumps over";

// The longest start of `text` that shows in `room` pixels with the caret after it.
std::string fittingStart(const std::string& text, int room) {
    // Adds characters one at a time while the width with the next character stays below room. A
    // character that would bring the width to exactly room is left out, keeping a column free for
    // the caret. Because the result is a prefix, it is what a field that cannot scroll keeps of
    // the text.
    std::string fits;
    for (char c : text) {
        if (gdi::textWidth(fits + c) >= room) break;
        fits += c;
    }
    return fits;
}

// Whether column x of the field's text line is all black: the caret.
bool caretAt(const gdi::Surface& picture, int x, const Field& field) {
    // The text line is centred in the field, so its top is half of what the font's height leaves
    // of the field's height. The caret counts as present only if all 16 pixels of column x from
    // that top are black.
    int top = (field.height - gdi::Font::system().metrics().height) / 2;
    return edit_field::count(picture, gdi::kBlack, {x, top, x + 1, top + 16}) == 16;
}

TEST(EditWidth, AFieldThatDoesNotScrollTakesOnlyWhatItShows) {
    Field field;
    // Without ES_AUTOHSCROLL the field cannot scroll, so it refuses text it has no room to show.
    field.style = WS_BORDER;
    field.width = 60;
    field.focused = true;
    // The room inside the field is its width less kTextLeft on each side: 60 - 6 = 54 pixels.
    const int room = 60 - 2 * edit_field::kTextLeft;
    std::string expected = fittingStart(kLongText, room);
    // The cases only test something if the text is too long to fit and yet more than a few
    // characters fit.
    ASSERT_LT(expected.size(), std::strlen(kLongText));
    ASSERT_GT(expected.size(), 3u);
    struct Case {
        const char* name;
        std::string script;
        int maxText;
    };
    // Typing is refused once for each character that does not fit, so the count is the number of
    // characters left over. A paste is a single refusal, however much of it is lost.
    const Case cases[] = {
        {"typing", std::string("type ") + kLongText,
         static_cast<int>(std::strlen(kLongText) - expected.size())},
        {"pasting", std::string("clipboard ") + kLongText + "\ndown SHIFT\nkey INSERT\nup SHIFT",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto outcome = run(c.script, field);
        EXPECT_EQ(outcome.text, expected);
        EXPECT_EQ(countOf(outcome.codes(), EN_MAXTEXT), c.maxText);
        // The caret shows right after the text.
        EXPECT_TRUE(
            caretAt(outcome.picture, edit_field::kTextLeft + gdi::textWidth(expected), field));
    }
}

TEST(EditWidth, AFieldThatScrollsKeepsTheCaretInView) {
    Field field;
    field.width = 60;
    field.focused = true;
    // The column just inside the right margin, 60 - 3 - 1 = 56, where the caret rests once the
    // text has scrolled to keep it in view.
    const int lastColumn = 60 - edit_field::kTextLeft - 1;
    struct Case {
        const char* name;
        std::string script;
        int caretColumn;
    };
    const Case cases[] = {
        {"typing on past the right edge", std::string("type ") + kLongText, lastColumn},
        {"home brings the start back", std::string("type ") + kLongText + "\nkey HOME",
         edit_field::kTextLeft},
        {"end goes back to the end", std::string("type ") + kLongText + "\nkey HOME\nkey END",
         lastColumn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto outcome = run(c.script, field);
        EXPECT_EQ(outcome.text, kLongText);
        EXPECT_EQ(countOf(outcome.codes(), EN_MAXTEXT), 0);
        EXPECT_TRUE(caretAt(outcome.picture, c.caretColumn, field));
        // Text is shown right up to the caret's side of the field.
        Rect nearCaret = c.caretColumn == lastColumn
                             ? Rect{lastColumn - 12, 0, lastColumn, field.height}
                             : Rect{c.caretColumn + 1, 0, c.caretColumn + 13, field.height};
        // More than 10 black pixels in the 12 columns beside the caret show that text is drawn
        // there: left of the caret when it is at the right edge, right of it after HOME.
        EXPECT_GT(edit_field::count(outcome.picture, gdi::kBlack, nearCaret), 10);
    }
}

// ------------------------------------------------------------ how it looks

TEST(EditLooks, WhiteWithABorderTheSelectionInNavyDisabledTextGrey) {
    // The selection colour, compared by value with the picture's pixels.
    constexpr gdi::Colour kNavy = 0x000080;
    struct Case {
        const char* name;
        LONG style;
        bool focused;
        bool disabled;
        bool border, navy, blackText, greyText;
    };
    // With the focus the whole text is selected, so it is navy with white letters. Without the
    // focus the text is black, and disabled it is dark grey. Without WS_BORDER the corners are not
    // black.
    const Case cases[] = {
        {"focused, all selected", WS_BORDER, true, false, true, true, false, false},
        {"without the focus", WS_BORDER, false, false, true, false, true, false},
        {"disabled", WS_BORDER, false, true, true, false, false, true},
        {"without a border", 0, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        field.style = c.style;
        field.text = "hello world";
        field.focused = c.focused;
        field.setup = [&c](HWND edit) {
            if (c.disabled) EnableWindow(edit, FALSE);
        };
        auto outcome = run("", field);
        const gdi::Surface& picture = outcome.picture;
        // The picture is cropped from the window's surface to the field's client rectangle, and it
        // must be exactly as wide as the field.
        ASSERT_EQ(picture.width(), field.width);
        EXPECT_EQ(picture.at(0, 0) == gdi::kBlack, c.border);
        EXPECT_EQ(picture.at(field.width - 1, field.height - 1) == gdi::kBlack, c.border);
        EXPECT_EQ(picture.at(1, 1), gdi::kWhite);
        int textWidth = gdi::textWidth("hello world");
        // Rows 4 to 20 across the text's width, where the letters and any selection are drawn.
        Rect text{edit_field::kTextLeft, 4, edit_field::kTextLeft + textWidth, 20};
        EXPECT_EQ(edit_field::count(picture, kNavy, text) > 0, c.navy);
        // More than 20 pixels of a colour are needed, so a few stray pixels do not count as text.
        EXPECT_EQ(edit_field::count(picture, gdi::kBlack, text) > 20, c.blackText);
        EXPECT_EQ(edit_field::count(picture, gdi::kDarkGrey, text) > 20, c.greyText);
        // White letters inside the navy.
        if (c.navy) {
            EXPECT_GT(edit_field::count(picture, gdi::kWhite, text), 20);
        }
        // Beyond the text the field is white, but for the caret after it.
        Rect after{edit_field::kTextLeft + textWidth + 1, 1, field.width - 1, field.height - 1};
        // The area starts one column past the caret's place, so every pixel in it, up to one pixel
        // inside the field's edge, must be white.
        EXPECT_EQ(edit_field::count(picture, gdi::kWhite, after), after.width() * after.height());
        // The caret shows only in the focused case.
        EXPECT_EQ(caretAt(picture, edit_field::kTextLeft + textWidth, field), c.focused);
    }
}

}  // namespace
